// The circuit analysis and frequency response of the filter circuits on circuits whose response is
// known in closed form: the RC low-pass, second-order Butterworth ladders and cascades, the
// multiple-feedback band-pass at its centre, and the group delay.
#include "filters/active_filter.h"
#include "filters/bandpass.h"
#include "filters/frequency_response.h"

#include <QTest>
#include <cmath>
#include <numbers>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::FilterKind)

namespace {

constexpr double pi = std::numbers::pi;
constexpr double halfPower_dB = -3.0102999566398; // 10 log10(1/2)

FilterCircuit rcLowPass(double ohms, double farads) {
    FilterCircuit f;
    const int in = f.net.addNode();
    f.output = f.net.addNode();
    f.net.voltageSource(in, 1.0);
    f.net.resistor(in, f.output, ohms);
    f.net.capacitor(f.output, kGround, farads);
    return f;
}

// The doubly terminated second-order Butterworth ladder, g1 = g2 = sqrt 2, scaled to R and fc.
LadderValues butterworthLadder(FilterKind kind, double ohms, double cutoff_Hz) {
    const double w = 2 * pi * cutoff_Hz, g = std::numbers::sqrt2;
    LadderValues v{kind, 2, ohms, {}, {}};
    if (kind == FilterKind::LowPass) {
        v.element[1] = g / (ohms * w) * 1e9; // shunt C, nF
        v.element[2] = g * ohms / w * 1e6;   // series L, uH
    } else {
        v.element[1] = 1 / (g * ohms * w) * 1e9; // series C, nF
        v.element[2] = ohms / (g * w) * 1e6;     // shunt L, uH
    }
    return v;
}

} // namespace

class TestFrequencyResponse : public QObject {
    Q_OBJECT
private slots:
    void rcLowPassHalfPowerAtItsCorner_data() {
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("farads");
        QTest::newRow("1 kOhm, 1 uF") << 1e3 << 1e-6;
        QTest::newRow("50 ohm, 3.3 nF") << 50.0 << 3.3e-9;
        QTest::newRow("2.2 MOhm, 10 pF") << 2.2e6 << 10e-12;
    }
    // At 1/(2 pi RC): -3.01 dB, -45 degrees, delay RC/2; a decade above, 1/sqrt(101).
    void rcLowPassHalfPowerAtItsCorner() {
        QFETCH(double, ohms);
        QFETCH(double, farads);
        const FilterCircuit rc = rcLowPass(ohms, farads);
        const double tau = ohms * farads, corner = 1 / (2 * pi * tau);
        const ResponsePoint p = responseAt(rc, corner);
        QVERIFY2(std::fabs(p.gain_dB - halfPower_dB) < 1e-9, qPrintable(QString::number(p.gain_dB, 'g', 12)));
        QVERIFY2(std::fabs(p.phase_deg + 45) < 1e-7, qPrintable(QString::number(p.phase_deg, 'g', 12)));
        QVERIFY2(std::fabs(p.groupDelay_s / (tau / 2) - 1) < 1e-6, qPrintable(QString::number(p.groupDelay_s / tau)));
        const double decadeAbove = responseAt(rc, 10 * corner).gain_dB;
        QVERIFY2(std::fabs(decadeAbove - 10 * std::log10(1.0 / 101)) < 1e-9, qPrintable(QString::number(decadeAbove)));
    }

    void butterworthLadderAtItsCutoff_data() {
        QTest::addColumn<FilterKind>("kind");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("cutoff_Hz");
        QTest::newRow("low-pass 50 ohm, 1 MHz") << FilterKind::LowPass << 50.0 << 1e6;
        QTest::newRow("low-pass 600 ohm, 3 kHz") << FilterKind::LowPass << 600.0 << 3e3;
        QTest::newRow("high-pass 50 ohm, 1 MHz") << FilterKind::HighPass << 50.0 << 1e6;
        QTest::newRow("high-pass 75 ohm, 100 kHz") << FilterKind::HighPass << 75.0 << 1e5;
    }
    // The exact second-order Butterworth ladder: 0 dB deep in the pass band (all power reaches the
    // load), -3.01 dB at the cutoff, 1/(1 + x^4) in power around it.
    void butterworthLadderAtItsCutoff() {
        QFETCH(FilterKind, kind);
        QFETCH(double, ohms);
        QFETCH(double, cutoff_Hz);
        const ResponseDesign design{ladderCircuit(butterworthLadder(kind, ohms, cutoff_Hz)), cutoff_Hz,
                                    kind == FilterKind::LowPass ? ResponseShape::LowPass : ResponseShape::HighPass, ""};
        QVERIFY2(std::fabs(passBandGain_dB(design)) < 1e-6, qPrintable(QString::number(passBandGain_dB(design))));
        const double atCutoff = responseAt(design.circuit, cutoff_Hz).gain_dB;
        QVERIFY2(std::fabs(atCutoff - halfPower_dB) < 1e-9, qPrintable(QString::number(atCutoff, 'g', 12)));
        for (double x : {0.2, 0.5, 2.0, 5.0}) {
            const double f = kind == FilterKind::LowPass ? cutoff_Hz * x : cutoff_Hz / x;
            const double want = -10 * std::log10(1 + std::pow(x, 4));
            QVERIFY2(std::fabs(responseAt(design.circuit, f).gain_dB - want) < 1e-9, qPrintable(QString::number(x)));
        }
    }

    void butterworthCascadeAtItsCutoff_data() {
        QTest::addColumn<FilterKind>("kind");
        QTest::addColumn<double>("fixed");
        QTest::addColumn<double>("cutoff_Hz");
        QTest::newRow("low-pass 10 kOhm, 1 kHz") << FilterKind::LowPass << 10.0 << 1e3;
        QTest::newRow("low-pass 4.7 kOhm, 50 Hz") << FilterKind::LowPass << 4.7 << 50.0;
        QTest::newRow("high-pass 10 nF, 1 kHz") << FilterKind::HighPass << 0.01 << 1e3;
        QTest::newRow("high-pass 0.1 uF, 300 Hz") << FilterKind::HighPass << 0.1 << 300.0;
    }
    // The designed second-order Butterworth op-amp section: unit gain in the pass band, -3.01 dB
    // at the cutoff (the values rounded as shown move it by hundredths of a dB at most).
    void butterworthCascadeAtItsCutoff() {
        QFETCH(FilterKind, kind);
        QFETCH(double, fixed);
        QFETCH(double, cutoff_Hz);
        const ActiveFilterResult r = designActiveFilter({kind, ActiveCharacteristic::Butterworth, 2, cutoff_Hz, fixed});
        QCOMPARE(r.outcome, ActiveFilterOutcome::Designed);
        const bool lowPass = kind == FilterKind::LowPass;
        const ResponseDesign design{
            cascadeCircuit({kind, 2, fixed, r.biasResistor_kOhm, lowPass ? r.capacitor_uF : r.resistor_kOhm}),
            cutoff_Hz, lowPass ? ResponseShape::LowPass : ResponseShape::HighPass, ""};
        const double reference = passBandGain_dB(design);
        QVERIFY2(std::fabs(reference) < 1e-5, qPrintable(QString::number(reference)));
        const double atCutoff = responseAt(design.circuit, cutoff_Hz).gain_dB - reference;
        QVERIFY2(std::fabs(atCutoff - halfPower_dB) < 0.05, qPrintable(QString::number(atCutoff, 'g', 12)));
    }

    void bandPassPeaksAtItsCentreWithItsGain_data() {
        QTest::addColumn<double>("centre_kHz");
        QTest::addColumn<double>("width_kHz");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("capacitance_nF");
        QTest::newRow("1 kHz, 0.1 kHz, K 1, 10 nF") << 1.0 << 0.1 << 1.0 << 10.0;
        QTest::newRow("10 kHz, 2 kHz, K 4, 1 nF") << 10.0 << 2.0 << 4.0 << 1.0;
        QTest::newRow("0.05 kHz, 0.01 kHz, K 20, 100 nF") << 0.05 << 0.01 << 20.0 << 100.0;
    }
    // Built from the unrounded resistances: gain K at f0, in antiphase, below K either side, and
    // 3 dB down at the edges of the requested band.
    void bandPassPeaksAtItsCentreWithItsGain() {
        QFETCH(double, centre_kHz);
        QFETCH(double, width_kHz);
        QFETCH(double, gain);
        QFETCH(double, capacitance_nF);
        const BandPassResult r = designBandPass({centre_kHz, width_kHz, gain, capacitance_nF});
        QCOMPARE(r.outcome, BandPassOutcome::Designed);
        const BandPassDesign& d = r.design;
        const ResponseDesign design{bandPassCircuit(d.r1_kOhm, d.r2_kOhm, d.r3_kOhm, capacitance_nF),
                                    d.centreFrequency_Hz, ResponseShape::BandPass, ""};
        const ResponsePoint centre = responseAt(design.circuit, d.centreFrequency_Hz);
        QVERIFY2(std::fabs(centre.gain_dB - 20 * std::log10(gain)) < 1e-6, qPrintable(QString::number(centre.gain_dB)));
        QVERIFY2(std::fabs(std::fabs(centre.phase_deg) - 180) < 1e-4, qPrintable(QString::number(centre.phase_deg)));
        QCOMPARE(passBandGain_dB(design), centre.gain_dB);
        for (double x : {0.99, 1.01, 0.5, 2.0})
            QVERIFY(responseAt(design.circuit, d.centreFrequency_Hz * x).gain_dB < centre.gain_dB);
        // The 3 dB edges f0 (sqrt(1 + 1/4Q^2) -+ 1/2Q) lie the band width apart.
        const double q = d.q, root = std::sqrt(1 + 1 / (4 * q * q));
        for (double edge : {root - 1 / (2 * q), root + 1 / (2 * q)}) {
            const double loss = responseAt(design.circuit, d.centreFrequency_Hz * edge).gain_dB - centre.gain_dB;
            QVERIFY2(std::fabs(loss - halfPower_dB) < 1e-6, qPrintable(QString::number(loss)));
        }
    }

    // The second-order Butterworth low-pass delays low frequencies by sqrt 2 / wc.
    void groupDelayOfButterworthLadder() {
        const double fc = 1e6;
        const FilterCircuit ladder = ladderCircuit(butterworthLadder(FilterKind::LowPass, 50, fc));
        const double delay = responseAt(ladder, fc / 1000).groupDelay_s;
        QVERIFY2(std::fabs(delay * 2 * pi * fc / std::numbers::sqrt2 - 1) < 1e-5, qPrintable(QString::number(delay)));
        // The delay sqrt2 (1 + x^2) / (1 + x^4) / wc comes back to sqrt 2 / wc at the cutoff.
        const double atCutoff = responseAt(ladder, fc).groupDelay_s;
        QVERIFY2(std::fabs(atCutoff * 2 * pi * fc / (std::numbers::sqrt2)-1) < 1e-5,
                 qPrintable(QString::number(atCutoff * 2 * pi * fc)));
    }

    void logSpacedFrequencies_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("count");
        QTest::newRow("two decades, 500 points") << 10.0 << 1000.0 << 500;
        QTest::newRow("20 times either side of 1 MHz") << 5e4 << 2e7 << 101;
        QTest::newRow("two points") << 1.0 << 2.0 << 2;
    }
    // Both ends exactly, every step the same ratio.
    void logSpacedFrequencies() {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, count);
        const std::vector<double> f = kelvra::logSpacedFrequencies(from, to, count);
        QCOMPARE(int(f.size()), count);
        QCOMPARE(f.front(), from);
        QCOMPARE(f.back(), to);
        const double ratio = std::pow(to / from, 1.0 / (count - 1));
        for (int i = 1; i < count; ++i)
            QVERIFY2(std::fabs(f[i] / f[i - 1] / ratio - 1) < 1e-12, qPrintable(QString::number(i)));
    }

    // A node that nothing ties to the rest has no voltage: the solution says so rather than
    // inventing one.
    void floatingNodeHasNoSolution() {
        Circuit c;
        const int in = c.addNode(), floating = c.addNode();
        c.voltageSource(in, 1.0);
        c.capacitor(floating, floating, 1e-9);
        const std::vector<Complex> v = c.solve(1000);
        QVERIFY(std::isnan(v[floating].real()));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.resistor(in, 7, 1.0));
    }
};

QTEST_GUILESS_MAIN(TestFrequencyResponse)
#include "test_frequency_response.moc"
