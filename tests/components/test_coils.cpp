/*
 * Checks computeCoil with no window, together with its two tables: shapeCoefficient, a step
 * function of the ratio Dn / l, and qualityBand, which picks a root value and a frequency by
 * inductance for the quality estimate. computeCoil takes a coil kind, a mode saying whether turns
 * or inductance is the unknown, and a CoilInput. In turns mode, single-layer and multilayer coils
 * settle on a length in 0.1 mm steps counted as passes. Each refusal row expects zero turns and
 * inductance, no quality estimate and no more passes than coilIterationPassLimit.
 */
#include "components/coil_tables.h"
#include "components/coils.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::CoilKind)
Q_DECLARE_METATYPE(kelvra::CoilMode)
Q_DECLARE_METATYPE(kelvra::CoilOutcome)
Q_DECLARE_METATYPE(kelvra::CoilInput)

namespace {

// Aggregate initialisation: length, outer diameter, inner diameter, wire diameter, then the given
// turns or inductance.
CoilInput coil(double length, double outer, double inner, double wire, double value) {
    return CoilInput{length, outer, inner, wire, value};
}

} // namespace

class TestCoils : public QObject {
    Q_OBJECT
private slots:
    void shapeCoefficients_data();
    void shapeCoefficients();
    void qualityBands_data();
    void qualityBands();
    void computes_data();
    void computes();
    void multilayerStopsInsideTolerance();
    void refuses_data();
    void refuses();
};

void TestCoils::shapeCoefficients_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("theta");
    // Each step includes its lower edge: 0.2 opens the 2.0 row while 0.19 falls to 1.8, and 0.449
    // still gives 3.5 where 0.45 gives 4.
    QTest::newRow("below 0.2") << 0.19 << 1.8;
    QTest::newRow("0.2 opens its row") << 0.2 << 2.0;
    QTest::newRow("0.25") << 0.25 << 2.5;
    // 10 / 34.9 = 0.287 lies between 0.25 and 0.3, so theta is 2.5. This is the Dn / l of the
    // single-layer turns example below.
    QTest::newRow("0.287 of the turns example") << 10 / 34.9 << 2.5;
    QTest::newRow("0.3") << 0.3 << 3.0;
    QTest::newRow("0.35") << 0.35 << 3.5;
    QTest::newRow("just below 0.45") << 0.449 << 3.5;
    QTest::newRow("0.45") << 0.45 << 4.0;
    QTest::newRow("0.5 of the inductance example") << 0.5 << 4.5;
    QTest::newRow("0.6") << 0.6 << 5.0;
    QTest::newRow("0.75") << 0.75 << 5.5;
    QTest::newRow("0.85") << 0.85 << 6.0;
    QTest::newRow("0.95") << 0.95 << 6.5;
    QTest::newRow("just below 1") << 0.999 << 6.5;
    QTest::newRow("1") << 1.0 << 7.0;
    QTest::newRow("1.3") << 1.3 << 8.0;
    QTest::newRow("1.5") << 1.5 << 9.0;
    QTest::newRow("1.7") << 1.7 << 10.0;
    QTest::newRow("just below 2") << 1.999 << 10.0;
    // From 2 upward, theta stays at 12 however large the ratio.
    QTest::newRow("2 and above") << 2.0 << 12.0;
    QTest::newRow("far above") << 500.0 << 12.0;
}

void TestCoils::shapeCoefficients() {
    QFETCH(double, ratio);
    QFETCH(double, theta);
    QCOMPARE(shapeCoefficient(ratio), theta);
}

void TestCoils::qualityBands_data() {
    QTest::addColumn<double>("inductance");
    QTest::addColumn<double>("root");
    QTest::addColumn<double>("frequency");
    // Band edges belong to the higher band: exactly 200 uH is in the top band, 199.99 in the next
    // one down.
    QTest::newRow("200 exactly") << 200.0 << 1.0 << 1.0;
    QTest::newRow("just below 200") << 199.99 << 5.0 << 5.0;
    QTest::newRow("10 exactly") << 10.0 << 5.0 << 5.0;
    QTest::newRow("just below 10") << 9.99 << 30.0 << 30.0;
    QTest::newRow("3 exactly") << 3.0 << 30.0 << 30.0;
    QTest::newRow("just below 3") << 2.99 << 70.0 << 70.0;
    QTest::newRow("0.7 exactly") << 0.7 << 70.0 << 70.0;
    // The only band where the root value and the frequency differ: 10 under the root, 150 MHz
    // reported.
    QTest::newRow("below 0.7: root of 10, 150 shown") << 0.69 << 10.0 << 150.0;
}

void TestCoils::qualityBands() {
    QFETCH(double, inductance);
    QFETCH(double, root);
    QFETCH(double, frequency);
    const QualityBand& band = qualityBand(inductance);
    QCOMPARE(band.rootValue, root);
    QCOMPARE(band.frequency_MHz, frequency);
}

void TestCoils::computes_data() {
    QTest::addColumn<CoilKind>("kind");
    QTest::addColumn<CoilMode>("mode");
    QTest::addColumn<CoilInput>("input");
    // Only the unknown of the chosen mode is filled, so turns is 0 in inductance rows and
    // inductance is 0 in turns rows.
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("inductance");
    QTest::addColumn<bool>("lengthShown");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("estimated");
    QTest::addColumn<double>("quality");
    QTest::addColumn<double>("frequency");
    // Settles at l = 34.9 mm: 64 turns, 35 mm; Dn / l = 0.287 -> theta 2.5;
    // Q = 3.49 * sqrt(5) * 2.5 * 8.5 = 165.8 at 5 MHz.
    QTest::newRow("single-layer turns, 10 uH on 10 mm, d 0.5")
        << CoilKind::SingleLayer << CoilMode::Turns << coil(20, 10, 0, 0.5, 10) << 64.0 << 0.0 << true << 35.0 << true
        << 166.0 << 5.0;
    // 10 * 4096 / (1000 * 2.45) = 16.72; Q = 2 * sqrt(5) * 4.5 * 8.5 = 171.1.
    QTest::newRow("single-layer inductance, 64 turns")
        << CoilKind::SingleLayer << CoilMode::Inductance << coil(20, 10, 0, 0, 64) << 0.0 << 16.72 << true << 20.0
        << true << 171.0 << 5.0;
    // Dn x w^2 = 8.8 x 38025 first: 117.97499999999999 rounds down; 8.8 x 195 x 195 would give
    // 117.97500000000001 and 117.98. dl = 0.419 -> theta 3.5; Q = 2.386 * sqrt(5) * 3.5 * 8.5 * 0.88.
    QTest::newRow("single-layer inductance squares the turns first")
        << CoilKind::SingleLayer << CoilMode::Inductance << coil(21, 8.8, 0, 0, 195) << 0.0 << 117.97 << true << 21.0
        << true << 140.0 << 5.0;
    // Dm 15, depth 5: settles at l = 1.9 mm with 80 turns needing 4.93 mm of depth.
    QTest::newRow("multilayer turns, 100 uH") << CoilKind::Multilayer << CoilMode::Turns << coil(20, 20, 10, 0.3, 100)
                                              << 80.0 << 0.0 << true << 1.9 << false << 0.0 << 0.0;
    // 15 * 6400 / (1000 * (0.375 + 0.41667 + 1.5)) = 41.89; Dn / l = 1 -> theta 7;
    // Q = 1 * sqrt(5) * 7 * 8.5 * 2 = 266.1.
    QTest::newRow("multilayer inductance, 80 turns, no wire diameter")
        << CoilKind::Multilayer << CoilMode::Inductance << coil(20, 20, 10, 0, 80) << 0.0 << 41.89 << true << 20.0
        << true << 266.0 << 5.0;
    // L(n) = 1e-3 ln 8 * n^(4/3) * 50 exceeds 1 uH first at n = 5.5; one step beyond is shown.
    QTest::newRow("printed turns, 1 uH, no length and no wire")
        << CoilKind::Printed << CoilMode::Turns << coil(0, 30, 10, 0, 1) << 5.6 << 0.0 << false << 0.0 << false << 0.0
        << 0.0;
    // However large the requested inductance, the shown turn count stops at 20.
    QTest::newRow("printed turns beyond the count of 20 show 20")
        << CoilKind::Printed << CoilMode::Turns << coil(0, 30, 10, 0, 1e6) << 20.0 << 0.0 << false << 0.0 << false
        << 0.0 << 0.0;
    // L(5) = 1e-3 * ln 8 * 5^(4/3) * 50 = 2.079e-3 * 8.55 * 50 = 0.889, shown to two decimals.
    QTest::newRow("printed inductance, 5 turns: 0.889")
        << CoilKind::Printed << CoilMode::Inductance << coil(0, 30, 10, 0, 5) << 0.0 << 0.89 << false << 0.0 << false
        << 0.0 << 0.0;
}

void TestCoils::computes() {
    QFETCH(CoilKind, kind);
    QFETCH(CoilMode, mode);
    QFETCH(CoilInput, input);
    QFETCH(double, length);
    const CoilResult r = computeCoil(kind, mode, input);
    // The outcome is checked first, so a refusal fails here rather than on some zero field.
    QCOMPARE(r.outcome, CoilOutcome::Computed);
    QTEST(r.turns, "turns");
    QTEST(r.inductance_uH, "inductance");
    QTEST(r.lengthShown, "lengthShown");
    QCOMPARE(r.length_mm, length); // fuzzy compare: the settled length carries the 0.1 steps
    QTEST(r.qualityEstimated, "estimated");
    QTEST(r.quality, "quality");
    QTEST(r.qualityFrequency_MHz, "frequency");
}

void TestCoils::multilayerStopsInsideTolerance() {
    const CoilInput in = coil(20, 20, 10, 0.3, 100);
    const CoilResult r = computeCoil(CoilKind::Multilayer, CoilMode::Turns, in);
    QCOMPARE(r.outcome, CoilOutcome::Computed);
    // The winding depth available is (Dn - Dv) / 2 = (20 - 10) / 2 = 5 mm.
    const double depth = 5;
    // At l = 1.9 mm: 1.3 * 80 * 0.09 / 1.9 = 4.93 mm, within the 0.2 mm tolerance of 5.
    const double needed = 1.3 * r.turns * 0.3 * 0.3 / r.length_mm;
    QVERIFY(std::fabs(needed - depth) <= 0.2);
    // One step longer, where the iteration came from, the depth needed was still outside.
    const double before = 1.3 * r.turns * 0.3 * 0.3 / (r.length_mm + 0.1);
    // At 2.0 mm the same gives 9.36 / 2 = 4.68, 0.32 short, so the search could not stop one step
    // earlier.
    QVERIFY(std::fabs(before - depth) > 0.2);
    QCOMPARE(r.passes, 182); // 20 mm down to 1.9 mm in 0.1 mm steps
}

void TestCoils::refuses_data() {
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<CoilKind>("kind");
    QTest::addColumn<CoilMode>("mode");
    QTest::addColumn<CoilInput>("input");
    QTest::addColumn<CoilOutcome>("outcome");
    QTest::newRow("length zero") << CoilKind::SingleLayer << CoilMode::Turns << coil(0, 10, 0, 0.5, 10)
                                 << CoilOutcome::LengthInvalid;
    QTest::newRow("outer diameter negative")
        << CoilKind::Printed << CoilMode::Turns << coil(0, -1, 10, 0, 1) << CoilOutcome::OuterDiameterInvalid;
    // Single-layer rows above pass 0 for the inner diameter and still compute; the multilayer kind
    // refuses it.
    QTest::newRow("inner diameter empty, multilayer")
        << CoilKind::Multilayer << CoilMode::Inductance << coil(20, 20, 0, 0, 80) << CoilOutcome::InnerDiameterInvalid;
    // The wire diameter is refused here in turns mode, while inductance-mode rows above leave it
    // at 0 and compute.
    QTest::newRow("wire empty, single-layer turns")
        << CoilKind::SingleLayer << CoilMode::Turns << coil(20, 10, 0, 0, 10) << CoilOutcome::WireDiameterInvalid;
    // An infinite value counts as an invalid input, not as a huge one.
    QTest::newRow("value overflowed") << CoilKind::SingleLayer << CoilMode::Inductance << coil(20, 10, 0, 0, inf)
                                      << CoilOutcome::ValueInvalid;
    QTest::newRow("printed Dv equal to Dn")
        << CoilKind::Printed << CoilMode::Inductance << coil(0, 20, 20, 0, 5) << CoilOutcome::InnerNotBelowOuter;
    QTest::newRow("multilayer Dv above Dn")
        << CoilKind::Multilayer << CoilMode::Turns << coil(20, 10, 20, 0.3, 100) << CoilOutcome::InnerNotBelowOuter;
    // 1e-6 uH needs well under half a turn, which rounds to 0 turns.
    QTest::newRow("single-layer: less than half a turn")
        << CoilKind::SingleLayer << CoilMode::Turns << coil(20, 10, 0, 0.5, 1e-6) << CoilOutcome::TurnsRoundToZero;
    // With 0.01 mm wire, the needed depth 1.3 n d^2 / l stays short of 5 mm until the stepped
    // length reaches zero.
    QTest::newRow("multilayer: thin wire drives the length to zero")
        << CoilKind::Multilayer << CoilMode::Turns << coil(20, 20, 10, 0.01, 100) << CoilOutcome::LengthShrinksToZero;
    QTest::newRow("multilayer: deep winding on a short coil alternates")
        << CoilKind::Multilayer << CoilMode::Turns << coil(1, 20, 2, 0.5, 1) << CoilOutcome::LengthAlternates;
    QTest::newRow("single-layer: 10 mH would need some 31 m")
        << CoilKind::SingleLayer << CoilMode::Turns << coil(20, 10, 0, 0.5, 1e4) << CoilOutcome::IterationLimitReached;
    // An outer diameter of 1e-300 against a value of 1e300 uH drives the turn count past the
    // double range.
    QTest::newRow("single-layer turns beyond range")
        << CoilKind::SingleLayer << CoilMode::Turns << coil(20, 1e-300, 0, 0.5, 1e300) << CoilOutcome::ResultOutOfRange;
    QTest::newRow("printed inductance beyond range")
        << CoilKind::Printed << CoilMode::Inductance << coil(0, 30, 10, 0, 1e300) << CoilOutcome::ResultOutOfRange;
}

void TestCoils::refuses() {
    QFETCH(CoilKind, kind);
    QFETCH(CoilMode, mode);
    QFETCH(CoilInput, input);
    QFETCH(CoilOutcome, outcome);
    const CoilResult r = computeCoil(kind, mode, input);
    QCOMPARE(r.outcome, outcome);
    QCOMPARE(r.turns, 0.0);
    QCOMPARE(r.inductance_uH, 0.0);
    QVERIFY(!r.qualityEstimated);
    // Refused searches also end within coilIterationPassLimit, each with an outcome of its own.
    QVERIFY(r.passes <= coilIterationPassLimit);
}

// Only plain functions are called, so QTEST_GUILESS_MAIN sets up just a QCoreApplication.
QTEST_GUILESS_MAIN(TestCoils)
#include "test_coils.moc"
