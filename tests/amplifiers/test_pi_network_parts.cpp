// The pi-network as standard parts: C1 (the capacitor fitted beside the stage's output
// capacitance), L1 and C2 rounded to a series, the anode impedance and second-harmonic attenuation
// of the ideal and the rounded network against the closed form of a current-driven pi-network, the
// yield of builds within the window around the ideal anode resistance, and the repeatable
// Monte-Carlo of a seed.
#include "amplifiers/pi_network.h"
#include "amplifiers/pi_network_analysis.h"

#include <QTest>
#include <cmath>
#include <complex>
#include <numbers>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::ESeries)

namespace {

// P W, Ua V, f MHz, xi, Rn Ohm, theta deg, Qx, C0 pF, F dB, A dB: the pi-network window's presets.
BuiltPiNetwork presetNetworkAt(double frequency_MHz) {
    const PiNetworkInputs inputs{1000, 1500, frequency_MHz, 0.95, 50, 90, 250, 20, 40, 1.5};
    PiNetworkDesigner designer;
    designer.start(inputs);
    return builtPiNetwork(inputs, designer.design());
}

// A pi-network driven by one ampere at the anode, in closed form: Y1 = jwC1, Y2 = jwC2 + 1/Rn,
// Zs = r + jwL1 with r = 2 pi f0 L1 / Qx; Zt = 1 / (Y1 + Y2 + Y1 Y2 Zs), Zin = (1 + Y2 Zs) Zt.
struct ClosedForm {
    std::complex<double> input, transfer;
};
ClosedForm closedForm(double f0_Hz, double f_Hz, double c1_F, double l1_H, double c2_F, double load_Ohm, double q) {
    const double w = 2 * std::numbers::pi * f_Hz;
    const std::complex<double> y1(0, w * c1_F), y2(1 / load_Ohm, w * c2_F);
    const std::complex<double> zs(2 * std::numbers::pi * f0_Hz * l1_H / q, w * l1_H);
    const std::complex<double> zt = 1.0 / (y1 + y2 + y1 * y2 * zs);
    return {(1.0 + y2 * zs) * zt, zt};
}

ResponseFigures figuresOfValues(const PartsDesign& d, const std::vector<double>& values) {
    return responseFigures(d, d.build(values), figureFrequencies(d));
}

} // namespace

class TestPiNetworkParts : public QObject {
    Q_OBJECT
private slots:
    void roundedNetwork_data() {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<ESeries>("series");
        QTest::addColumn<QList<double>>("standard"); // C1 fitted pF, L1 uH, C2 pF
        QTest::addColumn<double>("withinPercent");
        // C1 83 - 20 = 63 pF to 62, L1 1.76 to 1.8, C2 303 to 300: Rin 1007.17 ohm against 979.73.
        QTest::newRow("14.175 MHz, E24") << 14.175 << ESeries::E24 << QList<double>{62, 1.8, 300} << 3.0;
        // C1 326 - 20 = 306 pF to 309, L1 6.94 to 6.98, C2 1192 to 1180: Rin 969.59 against 981.85.
        QTest::newRow("3.6 MHz, E96") << 3.6 << ESeries::E96 << QList<double>{309, 6.98, 1180} << 1.5;
    }
    // The parts rounded in the window's units, C1 without the stage's 20 pF; the figures of the ideal
    // and the rounded network are those of the closed form; the anode resistance of the rounded one
    // lies within a few per cent of the ideal, and its second harmonic moves by a fraction of a dB.
    void roundedNetwork() {
        QFETCH(double, frequency);
        QFETCH(ESeries, series);
        QFETCH(QList<double>, standard);
        QFETCH(double, withinPercent);
        const BuiltPiNetwork n = presetNetworkAt(frequency);
        const PartsDesign d = piNetworkParts(n);
        QCOMPARE(d.parts.size(), std::size_t(3));
        QCOMPARE(d.parts[0].name, std::string("C1"));
        QVERIFY(std::fabs(d.parts[0].value / d.parts[0].unitSize - (n.c1_pF - 20)) < 1e-9);
        const StandardValues s = roundToSeries(d, series);
        QCOMPARE(s.outcome, StandardOutcome::Rounded);
        for (std::size_t i = 0; i < 3; ++i)
            QVERIFY2(std::fabs(s.values[i] / d.parts[i].unitSize / standard[qsizetype(i)] - 1) < 1e-12,
                     qPrintable(QString::number(s.values[i] / d.parts[i].unitSize)));
        const double f0 = frequency * 1e6;
        ResponseFigures figures[2];
        for (int k = 0; k < 2; ++k) {
            const std::vector<double> v = k == 0 ? d.values() : s.values;
            figures[k] = figuresOfValues(d, v);
            const double c1 = v[0] + 20e-12;
            const ClosedForm atF0 = closedForm(f0, f0, c1, v[1], v[2], 50, 250);
            const ClosedForm at2f0 = closedForm(f0, 2 * f0, c1, v[1], v[2], 50, 250);
            QVERIFY(std::fabs(figures[k][FigureKind::AnodeResistance] / atF0.input.real() - 1) < 1e-9);
            QVERIFY(std::fabs(figures[k][FigureKind::AnodeReactance] - atF0.input.imag()) < 1e-6);
            const double attenuation = 20 * std::log10(std::abs(atF0.transfer) / std::abs(at2f0.transfer));
            QVERIFY2(std::fabs(figures[k][FigureKind::SecondHarmonicAttenuation] - attenuation) < 1e-9,
                     qPrintable(QString::number(figures[k][FigureKind::SecondHarmonicAttenuation], 'f', 6)));
        }
        // The ideal network is the one the window analyses.
        const PiNetworkAnalysis analysis = analysePiNetwork(n);
        QVERIFY(std::fabs(figures[0][FigureKind::AnodeResistance] - analysis.inputResistance_Ohm) < 1e-6);
        QVERIFY(std::fabs(figures[0][FigureKind::SecondHarmonicAttenuation] - analysis.harmonics[0].attenuation_dB) < 1e-9);
        const double deviation = deviationPercent(figures[1], figures[0], FigureKind::AnodeResistance);
        QVERIFY2(std::fabs(deviation) < withinPercent, qPrintable(QString::number(deviation)));
        const double moved = figures[1][FigureKind::SecondHarmonicAttenuation] - figures[0][FigureKind::SecondHarmonicAttenuation];
        QVERIFY2(moved != 0 && std::fabs(moved) < 1, qPrintable(QString::number(moved)));
        // The reactance's deviation is counted on the scale of the ideal resistance.
        QCOMPARE(deviationPercent(figures[1], figures[0], FigureKind::AnodeReactance),
                 (figures[1][FigureKind::AnodeReactance] - figures[0][FigureKind::AnodeReactance]) /
                     figures[0][FigureKind::AnodeResistance] * 100);
        QCOMPARE(figuresOf(d), (std::vector<FigureKind>{FigureKind::AnodeResistance, FigureKind::AnodeReactance,
                                                        FigureKind::SecondHarmonicAttenuation}));
        QCOMPARE(yieldFigure(d), FigureKind::AnodeResistance);
    }

    // The rounded 14.175 MHz network lies 2.8 % from the ideal anode resistance: nearly every build
    // of 1 % parts stays within 5 % of it, few builds of 20 % parts do, and the spread widens.
    void yieldFallsWithTheTolerance() {
        const PartsDesign d = piNetworkParts(presetNetworkAt(14.175));
        const std::vector<double> parts = roundToSeries(d, ESeries::E24).values;
        const double ideal = figuresOfValues(d, d.values())[FigureKind::AnodeResistance];
        const double standard = figuresOfValues(d, parts)[FigureKind::AnodeResistance];
        const ToleranceResult tight = toleranceAnalysis(d, parts, ideal, {.tolerancePercent = 1});
        const ToleranceResult loose = toleranceAnalysis(d, parts, ideal, {.tolerancePercent = 20});
        QCOMPARE(tight.builds, kDefaultBuilds);
        QVERIFY2(tight.yieldPercent >= 95, qPrintable(QString::number(tight.yieldPercent)));
        QVERIFY2(loose.yieldPercent < 30, qPrintable(QString::number(loose.yieldPercent)));
        const Spread t = tight[FigureKind::AnodeResistance], l = loose[FigureKind::AnodeResistance];
        QVERIFY(t.low < standard && standard < t.high);
        QVERIFY(l.low < t.low && l.high > t.high);
        // The envelope spans the plot from half to six times f0, evenly in frequency.
        QCOMPARE(tight.frequencies_Hz.front(), 0.5 * 14.175e6);
        QCOMPARE(tight.frequencies_Hz.back(), 6 * 14.175e6);
        QCOMPARE(int(tight.lowGain_dB.size()), kFigurePoints);
    }

    // Each build draws the three parts and rebuilds the network: the stage's own capacitance is
    // not drawn, and the coil's loss follows the inductance drawn (its Q stays).
    void buildsDrawThePartsOnly() {
        const BuiltPiNetwork n = presetNetworkAt(3.6);
        const PartsDesign d = piNetworkParts(n);
        QVERIFY(d.drawsParts);
        const FilterCircuit c = d.build({100e-12, 5e-6, 1000e-12});
        // C1 with the stage's 20 pF, L1, its loss 2 pi 3.6 MHz 5 uH / 250, C2 and the load.
        QCOMPARE(c.net.elementCount(), 5);
        QVERIFY(std::fabs(c.net.elementValue(0) - 120e-12) < 1e-24);
        QCOMPARE(c.net.elementValue(1), 5e-6);
        QVERIFY(std::fabs(c.net.elementValue(2) - 2 * std::numbers::pi * 3.6e6 * 5e-6 / 250) < 1e-12);
        QVERIFY(c.net.isResistor(4) && c.net.elementValue(4) == 50);
    }

    void monteCarloIsRepeatableForASeed() {
        const PartsDesign d = piNetworkParts(presetNetworkAt(7.05));
        const std::vector<double> parts = roundToSeries(d, ESeries::E24).values;
        const ToleranceInput input{.tolerancePercent = 5, .builds = 150, .seed = 27};
        const double reference = figuresOfValues(d, d.values())[FigureKind::AnodeResistance];
        const ToleranceResult a = toleranceAnalysis(d, parts, reference, input);
        const ToleranceResult b = toleranceAnalysis(d, parts, reference, input);
        QCOMPARE(a.lowGain_dB, b.lowGain_dB);
        QCOMPARE(a.yieldPercent, b.yieldPercent);
        for (FigureKind k : figuresOf(d)) {
            QCOMPARE(a[k].low, b[k].low);
            QCOMPARE(a[k].high, b[k].high);
        }
        ToleranceInput other = input;
        other.seed = 28;
        const ToleranceResult c = toleranceAnalysis(d, parts, reference, other);
        QVERIFY(c[FigureKind::AnodeResistance].low != a[FigureKind::AnodeResistance].low);
    }

    // A coil below the smallest made (1 nH) has no standard part.
    void valueOutsideTheSeriesIsRefused() {
        BuiltPiNetwork n = presetNetworkAt(3.6);
        n.l1_uH = 0.0005;
        const PartsDesign d = piNetworkParts(n);
        const StandardValues s = roundToSeries(d, ESeries::E12);
        QCOMPARE(s.outcome, StandardOutcome::ValueOutsideSeries);
        QCOMPARE(d.parts[std::size_t(s.blamedPart)].name, std::string("L1"));
    }
};

QTEST_APPLESS_MAIN(TestPiNetworkParts)
#include "test_pi_network_parts.moc"
