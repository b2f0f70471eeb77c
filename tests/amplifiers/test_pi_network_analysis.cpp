#include "amplifiers/cutoff_angle_tables.h"
#include "amplifiers/pi_network_analysis.h"
#include "framework/number_rules.h"

#include <QTest>
#include <cmath>
#include <complex>

using namespace kelvra;

namespace {

// P W, Ua V, f MHz, xi, Rn Ohm, theta deg, Qx, C0 pF, F dB, A dB: the pi-network window's presets.
PiNetworkInputs presetsAt(double frequency_MHz) { return {1000, 1500, frequency_MHz, 0.95, 50, 90, 250, 20, 40, 1.5}; }

// The preset design at 3.6 MHz as the window shows it: C1 326 pF, L1 6.94 uH, C2 1192 pF.
BuiltPiNetwork presetNetwork(double cutoffAngle_deg) {
    return {.c1_pF = 326, .l1_uH = 6.94, .c2_pF = 1192, .load_Ohm = 50, .frequency_MHz = 3.6, .unloadedQ = 250,
            .cutoffAngle_deg = cutoffAngle_deg};
}

} // namespace

class TestPiNetworkAnalysis : public QObject {
    Q_OBJECT
private slots:
    void anodeSeesTheDesignResistance_data();
    void anodeSeesTheDesignResistance();
    void harmonicAttenuationByHand_data();
    void harmonicAttenuationByHand();
    void cosinePulseHarmonics_data();
    void cosinePulseHarmonics();
    void secondHarmonicLevelIsTheAchievedFiltration();
    void harmonicsTheCurrentLacksHaveNoLevel_data();
    void harmonicsTheCurrentLacksHaveNoLevel();
    void responseIsReferredToTheCarrier();
};

// The two worked examples of the design: the network built from the values shown presents the
// equivalent resistance Re' (980.6 ohms at both frequencies) to the anode.
void TestPiNetworkAnalysis::anodeSeesTheDesignResistance_data() {
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("c1");
    QTest::addColumn<double>("l1");
    QTest::addColumn<double>("c2");
    QTest::newRow("3.6 MHz") << 3.6 << 326.0 << 6.94 << 1192.0;
    QTest::newRow("14.175 MHz") << 14.175 << 83.0 << 1.76 << 303.0;
}

void TestPiNetworkAnalysis::anodeSeesTheDesignResistance() {
    QFETCH(double, frequency);
    const PiNetworkInputs inputs = presetsAt(frequency);
    PiNetworkDesigner designer;
    QCOMPARE(designer.start(inputs), PiNetworkOutcome::Finished);
    const PiNetworkDesign& design = designer.design();
    QCOMPARE(roundHalfEven(design.equivalentResistance_Ohm, 1), 980.6);
    const BuiltPiNetwork network = builtPiNetwork(inputs, design);
    QTEST(network.c1_pF, "c1");
    QTEST(network.l1_uH, "l1");
    QTEST(network.c2_pF, "c2");
    const PiNetworkAnalysis analysis = analysePiNetwork(network);
    const std::complex<double> z(analysis.inputResistance_Ohm, analysis.inputReactance_Ohm);
    QVERIFY2(std::abs(z - design.equivalentResistance_Ohm) < 0.02 * design.equivalentResistance_Ohm,
             qPrintable(QStringLiteral("Zin = %1 %2j").arg(z.real()).arg(z.imag())));
}

// Worked by hand with Zt = 1 / (Y1 + Y2 + Y1 Y2 Zs), the transfer impedance of a pi-network driven
// by a current: Y1 = jwC1, Y2 = jwC2 + 1/Rn, Zs = r + jwL1, r = 2 pi 3.6 MHz 6.94 uH / 250 = 0.62792 ohm.
//   f0 = 3.6 MHz:  Y1 = 0.0073739j, Y2 = 0.02 + 0.026962j, Zs = 0.62792 + 156.979j,
//                  Zt = -155.329 - 152.604j, |Zt| = 217.749 ohm
//   2 f0:          Y1 = 0.014748j,  Y2 = 0.02 + 0.053925j, Zs = 0.62792 + 313.958j,
//                  Zt = -1.92165 + 4.75330j, |Zt| = 5.12705 ohm -> 20 lg(217.749 / 5.12705) = 32.562 dB
//   3 f0:          Y1 = 0.022122j,  Y2 = 0.02 + 0.080887j, Zs = 0.62792 + 470.937j,
//                  Zt = -0.325232 + 1.269109j, |Zt| = 1.310119 ohm -> 20 lg(217.749 / 1.310119) = 44.413 dB
void TestPiNetworkAnalysis::harmonicAttenuationByHand_data() {
    QTest::addColumn<int>("harmonic");
    QTest::addColumn<double>("attenuation");
    QTest::newRow("2 f0") << 2 << 32.562;
    QTest::newRow("3 f0") << 3 << 44.413;
}

void TestPiNetworkAnalysis::harmonicAttenuationByHand() {
    QFETCH(int, harmonic);
    QFETCH(double, attenuation);
    const PiNetworkAnalysis analysis = analysePiNetwork(presetNetwork(90));
    const PiNetworkHarmonic& h = analysis.harmonics[harmonic - kFirstAnalysedHarmonic];
    QCOMPARE(h.number, harmonic);
    QVERIFY2(std::fabs(h.attenuation_dB - attenuation) < 0.001, qPrintable(QString::number(h.attenuation_dB, 'f', 4)));
}

// Berg's coefficients of the cosine pulse as published to three decimals.
void TestPiNetworkAnalysis::cosinePulseHarmonics_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("harmonic");
    QTest::addColumn<double>("alpha");
    QTest::newRow("60, 0") << 60.0 << 0 << 0.218;
    QTest::newRow("60, 1") << 60.0 << 1 << 0.391;
    QTest::newRow("60, 2") << 60.0 << 2 << 0.276;
    QTest::newRow("60, 3") << 60.0 << 3 << 0.138;
    QTest::newRow("90, 0") << 90.0 << 0 << 0.318;
    QTest::newRow("90, 1") << 90.0 << 1 << 0.5;
    QTest::newRow("90, 2") << 90.0 << 2 << 0.212;
    QTest::newRow("90, 3") << 90.0 << 3 << 0.0;
    QTest::newRow("90, 4") << 90.0 << 4 << -0.042;
    QTest::newRow("120, 0") << 120.0 << 0 << 0.406;
    QTest::newRow("120, 1") << 120.0 << 1 << 0.536;
    QTest::newRow("120, 2") << 120.0 << 2 << 0.092;
    QTest::newRow("120, 3") << 120.0 << 3 << -0.046;
    QTest::newRow("180, 1") << 180.0 << 1 << 0.5;
    QTest::newRow("180, 2") << 180.0 << 2 << 0.0;
}

void TestPiNetworkAnalysis::cosinePulseHarmonics() {
    QFETCH(double, angle);
    QFETCH(int, harmonic);
    QFETCH(double, alpha);
    const double computed = cosinePulseHarmonic(harmonic, angle);
    QVERIFY2(std::fabs(computed - alpha) <= 0.0006, qPrintable(QString::number(computed, 'f', 5)));
}

// The level of the second harmonic in the load, -32.562 dB + 20 lg(0.2122 / 0.5) = -40.006 dBc at
// 90 degrees, is the suppression the design was made for (40 dB) and reports.
void TestPiNetworkAnalysis::secondHarmonicLevelIsTheAchievedFiltration() {
    PiNetworkDesigner designer;
    QCOMPARE(designer.start(presetsAt(3.6)), PiNetworkOutcome::Finished);
    const PiNetworkAnalysis analysis = analysePiNetwork(presetNetwork(90));
    const std::optional<double> level = analysis.harmonics[0].level_dBc;
    QVERIFY(level.has_value());
    QVERIFY2(std::fabs(*level - -40.006) < 0.001, qPrintable(QString::number(*level, 'f', 4)));
    QVERIFY(std::fabs(*level + designer.design().achievedFiltration_dB) < 0.1);
}

// A harmonic the anode current does not carry has no level, and nothing fails: at 0 degrees there
// is no pulse, at 180 degrees none from the second on, at 90 degrees no third or fifth.
void TestPiNetworkAnalysis::harmonicsTheCurrentLacksHaveNoLevel_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<QList<bool>>("hasLevel"); // harmonics 2 to 5
    QTest::newRow("0 degrees") << 0.0 << QList<bool>{false, false, false, false};
    QTest::newRow("180 degrees") << 180.0 << QList<bool>{false, false, false, false};
    QTest::newRow("90 degrees") << 90.0 << QList<bool>{true, false, true, false};
    QTest::newRow("60 degrees") << 60.0 << QList<bool>{true, true, true, true};
}

void TestPiNetworkAnalysis::harmonicsTheCurrentLacksHaveNoLevel() {
    QFETCH(double, angle);
    QFETCH(QList<bool>, hasLevel);
    const PiNetworkAnalysis analysis = analysePiNetwork(presetNetwork(angle));
    QVERIFY(std::isfinite(analysis.inputResistance_Ohm));
    for (int i = 0; i < int(analysis.harmonics.size()); ++i) {
        const PiNetworkHarmonic& h = analysis.harmonics[i];
        QVERIFY(std::isfinite(h.attenuation_dB));
        QCOMPARE(h.level_dBc.has_value(), hasLevel[i]);
        if (h.level_dBc)
            QVERIFY(std::isfinite(*h.level_dBc) && *h.level_dBc < -h.attenuation_dB + 1e-9);
    }
}

// The plotted transfer is 0 dB at f0 and falls by the harmonics' attenuation at their frequencies;
// the plotted |Zin| at f0 is the analysis's.
void TestPiNetworkAnalysis::responseIsReferredToTheCarrier() {
    const BuiltPiNetwork network = presetNetwork(90);
    const PiNetworkResponse response(network);
    const PiNetworkAnalysis analysis = analysePiNetwork(network);
    QCOMPARE(response.span_Hz().first, 1.8e6);
    QCOMPARE(response.span_Hz().second, 21.6e6);
    const PiNetworkResponsePoint carrier = response.at(3.6e6);
    QVERIFY(std::fabs(carrier.transfer_dB) < 1e-12);
    QVERIFY(std::fabs(carrier.inputImpedance_Ohm -
                      std::hypot(analysis.inputResistance_Ohm, analysis.inputReactance_Ohm)) < 1e-9);
    for (const PiNetworkHarmonic& h : analysis.harmonics)
        QVERIFY(std::fabs(response.at(h.number * 3.6e6).transfer_dB + h.attenuation_dB) < 1e-9);
}

QTEST_APPLESS_MAIN(TestPiNetworkAnalysis)
#include "test_pi_network_analysis.moc"
