#include "components/lc_resonance_curve.h"

#include <QTest>
#include <cmath>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::LcConnection)

namespace {

constexpr double kTwoPi = 2 * 3.14159265358979323846;

double resonance_Hz(double l_uH, double c_pF) { return 1 / (kTwoPi * std::sqrt(l_uH * 1e-6 * c_pF * 1e-12)); }

bool within(double value, double expected, double relative) {
    return std::fabs(value - expected) <= relative * std::fabs(expected);
}

} // namespace

class TestLcResonanceCurve : public QObject {
    Q_OBJECT
private slots:
    void seriesCircuitByTheTextbook_data();
    void seriesCircuitByTheTextbook();
    void parallelCircuitPeaksAtResonanceWithWidthF0OverQ_data();
    void parallelCircuitPeaksAtResonanceWithWidthF0OverQ();
    void curveOfTheShownCircuit_data();
    void curveOfTheShownCircuit();
    void lowQParallelCircuitHasNoLowerEdge();
};

// A series R-L-C circuit: the current peaks at f0 = 1 / (2 pi sqrt(LC)), its half-power band is
// exactly r / (2 pi L) = f0 / Q wide and its edges lie symmetrically in the logarithm (f1 f2 = f0^2).
void TestLcResonanceCurve::seriesCircuitByTheTextbook_data() {
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("r");
    QTest::newRow("5.16 uH, 100 pF, 3 ohms (Q 75.7)") << 5.16 << 100.0 << 3.0;
    QTest::newRow("100 uH, 1000 pF, 62 ohms (Q 5.1)") << 100.0 << 1000.0 << 62.0;
    QTest::newRow("0.1 uH, 10 pF, 43 ohms (Q 2.3)") << 0.1 << 10.0 << 43.0;
}

void TestLcResonanceCurve::seriesCircuitByTheTextbook() {
    QFETCH(double, l);
    QFETCH(double, c);
    QFETCH(double, r);
    const LcResonanceCurve curve(LcConnection::Series, l, c, r);
    const double f0 = resonance_Hz(l, c);
    QVERIFY(within(curve.peakFrequency_Hz(), f0, 1e-7));
    QVERIFY(std::fabs(curve.level_dB(f0)) < 1e-9);
    QVERIFY(curve.halfPowerBand().has_value());
    const LcBand band = *curve.halfPowerBand();
    QVERIFY2(within(band.width_Hz(), r / (kTwoPi * l * 1e-6), 1e-7), qPrintable(QString::number(band.width_Hz())));
    QVERIFY(within(band.lower_Hz * band.upper_Hz, f0 * f0, 1e-7));
    QVERIFY(std::fabs(curve.level_dB(band.upper_Hz) + 3.0103) < 1e-4);
}

// A parallel circuit whose coil carries the loss r in series: |Z| peaks at f0 and its half-power
// band is f0 / Q wide (Q = 2 pi f0 L / r), both to within about 1 / Q^2.
void TestLcResonanceCurve::parallelCircuitPeaksAtResonanceWithWidthF0OverQ_data() {
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("Q 75.7") << 5.16 << 100.0 << 3.0 << 0.001;
    QTest::newRow("Q 252") << 25.0 << 100.0 << 1.98 << 0.0001;
    QTest::newRow("Q 20") << 10.0 << 250.0 << 10.0 << 0.01;
}

void TestLcResonanceCurve::parallelCircuitPeaksAtResonanceWithWidthF0OverQ() {
    QFETCH(double, l);
    QFETCH(double, c);
    QFETCH(double, r);
    QFETCH(double, tolerance);
    const LcResonanceCurve curve(LcConnection::Parallel, l, c, r);
    const double f0 = resonance_Hz(l, c);
    const double q = kTwoPi * f0 * l * 1e-6 / r;
    QVERIFY2(within(curve.peakFrequency_Hz(), f0, tolerance / q), qPrintable(QString::number(curve.peakFrequency_Hz())));
    QVERIFY(curve.halfPowerBand().has_value());
    QVERIFY2(within(curve.halfPowerBand()->width_Hz(), f0 / q, tolerance),
             qPrintable(QString::number(curve.halfPowerBand()->width_Hz())));
    // At resonance the parallel circuit is the resistance rho^2 / r = Q rho.
    QVERIFY(within(curve.magnitude(curve.peakFrequency_Hz()), q * std::sqrt(l * 1e-6 / (c * 1e-12)), tolerance));
}

// The circuit window's example, 100 pF at 7 MHz: L = 5.16 uH, r = 3 ohms, shown Q 76 and bandwidth
// 7 MHz / 76 = 92 kHz. The window relates f, L and C by 159 rather than 1000 / (2 pi) = 159.155,
// so the circuit of the shown L and C resonates 0.1 % above the shown frequency, at 7.0064 MHz;
// its own Q, 2 pi 7.0064 MHz 5.16 uH / 3 ohms = 75.72, makes the curve 92.53 kHz wide.
void TestLcResonanceCurve::curveOfTheShownCircuit_data() {
    QTest::addColumn<LcConnection>("connection");
    QTest::newRow("parallel") << LcConnection::Parallel;
    QTest::newRow("series") << LcConnection::Series;
}

void TestLcResonanceCurve::curveOfTheShownCircuit() {
    QFETCH(LcConnection, connection);
    const LcCircuitResult shown = computeLcCircuit(LcUnknown::Inductance, 100, 7);
    QCOMPARE(shown.outcome, LcOutcome::Computed);
    QCOMPARE(shown.quality, 76.0);
    const LcResonanceCurve curve(connection, shown);
    QVERIFY(within(curve.peakFrequency_Hz(), 7e6, 0.002));
    QVERIFY(std::fabs(curve.peakFrequency_Hz() - 7.0064e6) < 100);
    QVERIFY(curve.halfPowerBand().has_value());
    const double width = curve.halfPowerBand()->width_Hz();
    QVERIFY2(std::fabs(width - 92530) < 20, qPrintable(QString::number(width)));
    QVERIFY(within(width, 7e6 / 76, 0.01));
    QVERIFY(curve.spanIsLinear());
    QVERIFY(within(curve.span_Hz().second - curve.span_Hz().first, 10 * width, 1e-12));
}

// With a Q below 1 the parallel circuit's |Z| never falls to half power below its peak (it tends to
// r at 0 Hz): the curve has no band, and a plot spans decades.
void TestLcResonanceCurve::lowQParallelCircuitHasNoLowerEdge() {
    const LcResonanceCurve curve(LcConnection::Parallel, 0.1, 1000, 43); // rho = 10 ohms, Q 0.23
    QVERIFY(!curve.halfPowerBand().has_value());
    QVERIFY(!curve.spanIsLinear());
    QVERIFY(std::isfinite(curve.level_dB(curve.span_Hz().first)));
    QCOMPARE(curve.span_Hz().second / curve.span_Hz().first, 400.0);
}

QTEST_APPLESS_MAIN(TestLcResonanceCurve)
#include "test_lc_resonance_curve.moc"
