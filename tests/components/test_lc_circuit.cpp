#include "components/lc_circuit.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::LcUnknown)
Q_DECLARE_METATYPE(kelvra::LcOutcome)

class TestLcCircuit : public QObject {
    Q_OBJECT
private slots:
    void solvesAndDerives_data();
    void solvesAndDerives();
    void lossResistanceBands_data();
    void lossResistanceBands();
    void selectivityInDecibels();
    void valuesInTheLabelsUnits_data();
    void valuesInTheLabelsUnits();
    void refuses_data();
    void refuses();
};

void TestLcCircuit::solvesAndDerives_data() {
    QTest::addColumn<LcUnknown>("unknown");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("rho");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("parallel");
    QTest::addColumn<double>("bandwidth");
    QTest::addColumn<double>("selectivity");
    // 100 pF at 7 MHz: L = 25281 / 4900 = 5.16 uH; selectivity 10 log10(1 + X^2) = 19 dB.
    QTest::newRow("inductance for 100 pF at 7 MHz") << LcUnknown::Inductance << 100.0 << 7.0 << 5.16 << 100.0 << 7.0
                                                    << 0.003 << 0.227 << 76.0 << 17.0 << 0.092 << 19.0;
    QTest::newRow("frequency of 100 pF and 5.16 uH agrees") << LcUnknown::Frequency << 100.0 << 5.16 << 5.16 << 100.0
                                                            << 7.0 << 0.003 << 0.227 << 76.0 << 17.0 << 0.092 << 19.0;
    // C = 25281 / 49 / 5.16 = 99.988 -> 99.99 pF; rho = sqrt(5.16 / 99.99) = 0.22717 -> 0.227.
    QTest::newRow("capacitance for 5.16 uH at 7 MHz agrees") << LcUnknown::Capacitance << 5.16 << 7.0 << 5.16 << 99.99
                                                             << 7.0 << 0.003 << 0.227 << 76.0 << 17.0 << 0.092 << 19.0;
}

void TestLcCircuit::solvesAndDerives() {
    QFETCH(LcUnknown, unknown);
    QFETCH(double, first);
    QFETCH(double, second);
    const LcCircuitResult res = computeLcCircuit(unknown, first, second);
    QCOMPARE(res.outcome, LcOutcome::Computed);
    QTEST(res.inductance_uH, "l");
    QTEST(res.capacitance_pF, "c");
    QTEST(res.frequency_MHz, "f");
    QTEST(res.lossResistance, "r");
    QTEST(res.characteristicImpedance, "rho");
    QTEST(res.quality, "q");
    QTEST(res.parallelResistance, "parallel");
    QTEST(res.bandwidth, "bandwidth");
    QTEST(res.selectivity_dB, "selectivity");
}

void TestLcCircuit::lossResistanceBands_data() {
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("resistance");
    QTest::newRow("just below 0.5") << 0.499 << 0.062;
    QTest::newRow("0.5 opens the second band") << 0.5 << 0.016;
    QTest::newRow("just below 4") << 3.999 << 0.016;
    QTest::newRow("4 opens the third band") << 4.0 << 0.003;
    QTest::newRow("just below 30") << 29.999 << 0.003;
    QTest::newRow("30 opens the top band") << 30.0 << 0.043;
    QTest::newRow("far above") << 1e4 << 0.043;
}

void TestLcCircuit::lossResistanceBands() {
    QFETCH(double, frequency);
    QFETCH(double, resistance);
    QCOMPARE(lcLossResistance(frequency), resistance);
    // The band follows the frequency the circuit works with (here as entered).
    const LcCircuitResult res = computeLcCircuit(LcUnknown::Inductance, 100, frequency);
    if (res.outcome == LcOutcome::Computed)
        QCOMPARE(res.lossResistance, resistance);
}

void TestLcCircuit::selectivityInDecibels() {
    // X = Q * (1 + 0.1/0.9) * (0.1/0.9) for 10 % detuning; with Q = 76, X^2 = 88.04.
    const LcCircuitResult res = computeLcCircuit(LcUnknown::Inductance, 100, 7);
    const double delta = (1 + 0.7 / 6.3) * (0.7 / 6.3);
    const double x = res.quality * delta;
    // Decibels, as the result label says: 10 log10(89.04) = 19.496 -> 19 (the natural logarithm
    // would give 45).
    QCOMPARE(res.selectivity_dB, std::round(10 * std::log10(1 + x * x)));
    QCOMPARE(res.selectivity_dB, 19.0);
}

void TestLcCircuit::valuesInTheLabelsUnits_data() {
    QTest::addColumn<LcUnknown>("unknown");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("rOhm");
    QTest::addColumn<double>("rhoOhm");
    QTest::addColumn<double>("bandwidthKHz");
    // rho 0.227 kOhm, Q 76, f / Q = 0.0921 MHz.
    QTest::newRow("100 pF at 7 MHz") << LcUnknown::Inductance << 100.0 << 7.0 << 3.0 << 227.0 << 92.0;
    // L = 530^2 / 100 = 2809 uH, rho = 5.3 kOhm, Q = 5.3 / 0.062 = 85.5 -> 85, 0.3 / 85 MHz = 3.53 kHz.
    QTest::newRow("lowest band") << LcUnknown::Inductance << 100.0 << 0.3 << 62.0 << 5300.0 << 4.0;
    // f = 159 / 10 = 15.9 MHz, rho = 0.2 kOhm, Q = 66.7 -> 67, 15.9 / 67 MHz = 237.3 kHz.
    QTest::newRow("frequency of 50 pF and 2 uH") << LcUnknown::Frequency << 50.0 << 2.0 << 3.0 << 200.0 << 237.0;
    // L = 3.533^2 / 10 = 1.25 uH, rho = 0.354 kOhm, Q = 8.2 -> 8, 45 / 8 MHz = 5625 kHz.
    QTest::newRow("top band") << LcUnknown::Inductance << 10.0 << 45.0 << 43.0 << 354.0 << 5625.0;
    // 0.5 MHz opens the second band: L = 1011.24 uH, rho = 3.18 kOhm, Q = 199, 2.5 kHz.
    QTest::newRow("second band") << LcUnknown::Inductance << 100.0 << 0.5 << 16.0 << 3180.0 << 3.0;
}

// The loss resistance and the characteristic impedance in ohms and the bandwidth in kHz are the
// kOhm and MHz values scaled, to whole ohms and kHz.
void TestLcCircuit::valuesInTheLabelsUnits() {
    QFETCH(LcUnknown, unknown);
    QFETCH(double, first);
    QFETCH(double, second);
    const LcCircuitResult res = computeLcCircuit(unknown, first, second);
    QCOMPARE(res.outcome, LcOutcome::Computed);
    QTEST(res.lossResistance_Ohm, "rOhm");
    QTEST(res.characteristicImpedance_Ohm, "rhoOhm");
    QTEST(res.bandwidth_kHz, "bandwidthKHz");
    QCOMPARE(res.lossResistance_Ohm, res.lossResistance * 1000);
}

void TestLcCircuit::refuses_data() {
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<LcUnknown>("unknown");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<LcOutcome>("outcome");
    QTest::newRow("first zero") << LcUnknown::Inductance << 0.0 << 7.0 << LcOutcome::FirstValueInvalid;
    QTest::newRow("first negative, second too") << LcUnknown::Frequency << -5.0 << -1.0 << LcOutcome::FirstValueInvalid;
    QTest::newRow("first overflowed") << LcUnknown::Inductance << inf << 7.0 << LcOutcome::FirstValueInvalid;
    QTest::newRow("second zero") << LcUnknown::Capacitance << 5.0 << 0.0 << LcOutcome::SecondValueInvalid;
    QTest::newRow("inductance rounds to 0") << LcUnknown::Inductance << 1e9 << 100.0 << LcOutcome::UnknownOutOfRange;
    QTest::newRow("capacitance rounds to 0") << LcUnknown::Capacitance << 1e9 << 100.0 << LcOutcome::UnknownOutOfRange;
    QTest::newRow("frequency rounds to 0") << LcUnknown::Frequency << 1e9 << 1e9 << LcOutcome::UnknownOutOfRange;
    QTest::newRow("inductance beyond range")
        << LcUnknown::Inductance << 1e-300 << 1e-10 << LcOutcome::UnknownOutOfRange;
    // rho = sqrt(0.01 / 1e6) = 0.0001 -> 0.000: Q = 0 and the bandwidth f / Q has no value.
    QTest::newRow("small L against large C") << LcUnknown::Frequency << 1e6 << 0.01 << LcOutcome::QualityRoundsToZero;
    QTest::newRow("Q below one half in the lowest band")
        << LcUnknown::Inductance << 1e6 << 0.1 << LcOutcome::QualityRoundsToZero;
    QTest::newRow("parallel resistance beyond range")
        << LcUnknown::Frequency << 1e-300 << 1e300 << LcOutcome::ResultOutOfRange;
}

void TestLcCircuit::refuses() {
    QFETCH(LcUnknown, unknown);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(LcOutcome, outcome);
    const LcCircuitResult res = computeLcCircuit(unknown, first, second);
    QCOMPARE(res.outcome, outcome);
    QCOMPARE(res.quality, 0.0);
    QCOMPARE(res.bandwidth, 0.0);
}

QTEST_GUILESS_MAIN(TestLcCircuit)
#include "test_lc_circuit.moc"
