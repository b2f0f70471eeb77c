/*
 * Checks the two-stage common-grid tube design against its worked example. Stage 1 runs on the
 * worked inputs and must pass with the expected rounded figures. Stage 2 then takes stage 1's
 * design and the two curve readings and must reproduce every figure of the example. The remaining
 * cases each copy the worked inputs and change one thing: a lowered dissipation limit to see which
 * check stops stage 2, a limit set exactly at the reached value and one double below it, or a
 * single out-of-range input to see each refusal outcome.
 */
#include "amplifiers/tube_common_grid.h"
#include "framework/number_rules.h"
#include "support/ShownValues.h"

#include <QTest>

#include <cmath>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

using Stage1 = CommonGridStage1Outcome;
using Stage2 = CommonGridStage2Outcome;

// The worked example: 1500 V, 0.06 A, 500 W, 250 W, 1 W, 20 W, 300 V, bias -65 V.
CommonGridStage1Inputs workedStage1() {
    // Each test starts from a fresh copy of these inputs and alters at most one field, so a
    // changed outcome traces back to that field.
    CommonGridStage1Inputs in;
    in.anodeVoltage_V = 1500;
    in.quiescentCurrent_A = 0.06;
    in.inputPower_W = 500;
    in.permittedAnodeDissipation_W = 250;
    in.permittedGridDissipation_W = 1;
    in.permittedScreenDissipation_W = 20;
    in.screenVoltage_V = 300;
    // The bias is negative, so in stage 2 the cathode drive amplitude is 60 − (−65) = 125 V, the
    // peak grid voltage less the bias.
    in.biasVoltage_V = -65;
    return in;
}

// Read off the curves at the peak anode current: 160 V left on the anode, 60 V on the grid.
CommonGridStage2Inputs workedStage2() { return {160, 60}; }

// Stage 1 is rerun on the same s1 so that stage 2 always receives the design matching those
// inputs. Stage 1's outcome is not checked here; the stage-1 tests cover it.
CommonGridStage2Result runStage2(const CommonGridStage1Inputs& s1, const CommonGridStage2Inputs& s2) {
    // The stage-1 design is passed on together with the stage-1 inputs, because stage 2 reads the
    // permitted dissipations and voltages from s1.
    return designCommonGridStage2(s1, designCommonGridStage1(s1).design, s2);
}

} // namespace

// Both outcome enums appear as QTest data columns and in QFETCH, which needs them registered as
// metatypes.
Q_DECLARE_METATYPE(CommonGridStage1Outcome)
Q_DECLARE_METATYPE(CommonGridStage2Outcome)

class TestTubeCommonGrid : public QObject {
    Q_OBJECT
private slots:
    void workedExampleStage1_data();
    void workedExampleStage1();
    void workedExampleStage2_data();
    void workedExampleStage2();
    void gridDissipationAtPeakGridVoltage();
    void screenGridCheck();
    void noPositiveGridVoltageShowsNoGridDissipation();
    void limitsMetExactlyPass_data();
    void limitsMetExactlyPass();
    void stage1Refusals_data();
    void stage1Refusals();
    void stage2Refusals_data();
    void stage2Refusals();
};

// The QCOMPARE here aborts the data setup if stage 1 refuses, so the rows below only run on a
// passing design. Pq = 1500 V × 0.06 A = 90 W.
void TestTubeCommonGrid::workedExampleStage1_data() {
    addShownValueColumns();
    const CommonGridStage1Result r = designCommonGridStage1(workedStage1());
    QCOMPARE(r.outcome, Stage1::Passed);
    // Each row carries the computed value, the number of decimals to round it to, and the text it
    // must read, in the columns added by addShownValueColumns.
    QTest::newRow("Pq") << r.design.quiescentDissipation_W << 1 << "90";
    QTest::newRow("Iamax") << r.design.peakAnodeCurrent_A << 2 << "1.05";
    QTest::newRow("Ia0") << r.design.anodeDirectCurrent_A << 2 << "0.33";
}

void TestTubeCommonGrid::workedExampleStage1() { checkShownValue(); }

// Every value of the worked example, which passes all three dissipation checks.
void TestTubeCommonGrid::workedExampleStage2_data() {
    addShownValueColumns();
    const CommonGridStage2Result r = runStage2(workedStage1(), workedStage2());
    QCOMPARE(r.outcome, Stage2::Designed);
    const CommonGridStage2Design& d = r.design;
    QTest::newRow("Pa") << d.anodeDissipation_W << 1 << "149.2";
    // 1340 V is the 1500 V anode voltage less the 160 V residual read off the curves.
    QTest::newRow("Uam") << d.anodeVoltageAmplitude_V << 0 << "1340";
    QTest::newRow("Ia1") << d.anodeCurrentAmplitude_A << 2 << "0.52";
    // 125 V = 60 − (−65): the peak grid voltage less the bias.
    QTest::newRow("Ukm") << d.cathodeDriveAmplitude_V << 0 << "125";
    QTest::newRow("Pvoz") << d.drivePower_W << 0 << "39";
    QTest::newRow("Rvx") << d.inputResistance_Ohm << 2 << "202.32";
    QTest::newRow("P1") << d.outputPower_W << 0 << "351";
    QTest::newRow("Pproh") << d.passedDrivePower_W << 1 << "32.7";
    QTest::newRow("Ra") << d.anodeLoad_Ohm << 2 << "2797.94";
    QTest::newRow("eta") << d.efficiency << 2 << "0.7";
    QTest::newRow("Pg2") << d.screenDissipation_W << 2 << "18.49";
    // 0.5 × 0.04 × 1.05 × 0.3 × 60 ≈ 0.378, shown as 0.38. This equals the two-term form used in
    // gridDissipationAtPeakGridVoltage, because the bias terms +0.5·Ig1·65 and −0.5·Ig1·65 cancel.
    QTest::newRow("Pg1 = 0.5 * 0.04 * Iamax * 0.3 * Ug1max") << d.gridDissipation_W << 2 << "0.38";
}

void TestTubeCommonGrid::workedExampleStage2() { checkShownValue(); }

// The grid loss equals the common-cathode model's drive power into the grid less the power
// returned to the bias supply (0.38 W in the worked example); a grid rated 0.3 W refuses it, and
// the results computed before the check are those of the worked example all the same.
void TestTubeCommonGrid::gridDissipationAtPeakGridVoltage() {
    CommonGridStage1Inputs s1 = workedStage1();
    // 0.3 W is below the 0.38 W the design reaches, so the grid check must refuse while the other
    // two checks still pass.
    s1.permittedGridDissipation_W = 0.3;
    const CommonGridStage2Result r = runStage2(s1, workedStage2());
    QCOMPARE(r.outcome, Stage2::GridDissipationExceeded);
    QVERIFY(r.design.gridDissipationComputed);
    // Iamax is taken from the unchanged inputs; they differ from s1 only in the grid limit.
    const double Iamax = designCommonGridStage1(workedStage1()).design.peakAnodeCurrent_A;
    const double Ig1max = 0.04 * Iamax, Ukm = 60 - (-65);
    const double Ig1 = 0.3 * Ig1max, Ig0 = 0.5 * Ig1;
    // With Iamax ≈ 1.05: Ig1 ≈ 0.0126 and Ig0 ≈ 0.0063, giving 0.5 × 0.0126 × 125 − 0.0063 × 65 ≈
    // 0.788 − 0.410 = 0.378 W.
    QCOMPARE(r.design.gridDissipation_W, 0.5 * Ig1 * Ukm + Ig0 * (-65));
    QCOMPARE(displayRounded(r.design.screenDissipation_W, 2), std::string("18.49"));
    QCOMPARE(displayRounded(r.design.inputResistance_Ohm, 2), std::string("202.32"));
}

// With 5 W permitted on the screen grid, Pg2 = 18.49 W stops stage 2.
void TestTubeCommonGrid::screenGridCheck() {
    CommonGridStage1Inputs s1 = workedStage1();
    // 5 W is well under the 18.49 W reached, so the screen check stops stage 2 even though anode
    // and grid pass.
    s1.permittedScreenDissipation_W = 5;
    const CommonGridStage2Result r = runStage2(s1, workedStage2());
    QCOMPARE(r.outcome, Stage2::ScreenDissipationExceeded);
    QCOMPARE(displayRounded(r.design.screenDissipation_W, 2), std::string("18.49"));
}

void TestTubeCommonGrid::noPositiveGridVoltageShowsNoGridDissipation() {
    // Neither 0 V nor −20 V is positive. The drive amplitude Ug1max + 65 becomes 65 V and 45 V,
    // the design still completes, and no grid dissipation is computed.
    for (double Ug1max : {0.0, -20.0}) {
        const CommonGridStage2Result r = runStage2(workedStage1(), {160, Ug1max});
        QCOMPARE(r.outcome, Stage2::Designed);
        QVERIFY(!r.design.gridDissipationComputed);
        QCOMPARE(r.design.cathodeDriveAmplitude_V, Ug1max + 65);
    }
}

// Each row names which limit to set and the outcome expected once that limit is undercut.
void TestTubeCommonGrid::limitsMetExactlyPass_data() {
    QTest::addColumn<QString>("limit");
    QTest::addColumn<Stage2>("failure");
    QTest::newRow("Pa equal to Pdop") << "anode" << Stage2::AnodeDissipationExceeded;
    QTest::newRow("Pg2 equal to Pg2dop") << "screen" << Stage2::ScreenDissipationExceeded;
    QTest::newRow("Pg1 equal to Pg1dop") << "grid" << Stage2::GridDissipationExceeded;
}

// Each limit set to the value the design reaches passes; the next double below it fails.
void TestTubeCommonGrid::limitsMetExactlyPass() {
    QFETCH(QString, limit);
    QFETCH(Stage2, failure);
    CommonGridStage1Inputs s1 = workedStage1();
    const CommonGridStage2Design reached = runStage2(s1, workedStage2()).design;
    // Points at the one permitted field of s1 that this row changes, so the set-and-retry code
    // below serves all three limits.
    double* permitted = nullptr;
    double value = 0;
    if (limit == "anode") {
        permitted = &s1.permittedAnodeDissipation_W;
        value = reached.anodeDissipation_W;
    } else if (limit == "screen") {
        permitted = &s1.permittedScreenDissipation_W;
        value = reached.screenDissipation_W;
    } else {
        permitted = &s1.permittedGridDissipation_W;
        value = reached.gridDissipation_W;
    }
    *permitted = value;
    // A limit equal to the reached value passes, so each check refuses only values strictly above
    // its limit.
    QCOMPARE(runStage2(s1, workedStage2()).outcome, Stage2::Designed);
    *permitted = std::nextafter(value, 0.0);
    QCOMPARE(runStage2(s1, workedStage2()).outcome, failure);
}

void TestTubeCommonGrid::stage1Refusals_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<Stage1>("expected");
    // 1e13 lies beyond the accepted range while 1e12, the row "input power at the top of the
    // range", still passes.
    QTest::newRow("quiescent current huge") << "Iq" << 1e13 << Stage1::QuiescentCurrentNotServed;
    QTest::newRow("anode voltage tiny") << "Ua" << 1e-13 << Stage1::AnodeVoltageNotServed;
    QTest::newRow("screen voltage huge") << "Ug2" << 1e13 << Stage1::ScreenVoltageNotServed;
    QTest::newRow("bias huge") << "Us" << -1e13 << Stage1::BiasVoltageNotServed;
    // A zero or positive bias is not refused by stage 1.
    QTest::newRow("bias zero") << "Us" << 0.0 << Stage1::Passed;
    QTest::newRow("bias positive") << "Us" << 5.0 << Stage1::Passed;
    QTest::newRow("input power huge") << "P0" << 1e13 << Stage1::InputPowerNotServed;
    QTest::newRow("input power at the top of the range") << "P0" << 1e12 << Stage1::Passed;
}

void TestTubeCommonGrid::stage1Refusals() {
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(Stage1, expected);
    CommonGridStage1Inputs in = workedStage1();
    // A field name matching none of these leaves the worked inputs unchanged.
    if (field == "Iq")
        in.quiescentCurrent_A = value;
    else if (field == "Ua")
        in.anodeVoltage_V = value;
    else if (field == "Ug2")
        in.screenVoltage_V = value;
    else if (field == "Us")
        in.biasVoltage_V = value;
    else if (field == "P0")
        in.inputPower_W = value;
    QCOMPARE(designCommonGridStage1(in).outcome, expected);
}

void TestTubeCommonGrid::stage2Refusals_data() {
    QTest::addColumn<double>("Uost");
    QTest::addColumn<double>("Ug1max");
    QTest::addColumn<Stage2>("expected");
    // Ug1max equal to the −65 V bias gives a drive amplitude of 0 V, and −100 V gives −35 V; both
    // are refused as a peak grid voltage.
    QTest::newRow("Pvoz zero: Ug1max equal to the bias") << 160.0 << -65.0 << Stage2::PeakGridVoltageNotServed;
    QTest::newRow("drive negative") << 160.0 << -100.0 << Stage2::PeakGridVoltageNotServed;
    QTest::newRow("Ug1max beyond the range") << 160.0 << 1e13 << Stage2::PeakGridVoltageNotServed;
    // The residual anode voltage must stay below the 1500 V anode voltage; equal or above is
    // refused.
    QTest::newRow("residual equal to the anode voltage") << 1500.0 << 60.0 << Stage2::ResidualVoltageNotServed;
    QTest::newRow("residual above the anode voltage") << 1800.0 << 60.0 << Stage2::ResidualVoltageNotServed;
}

void TestTubeCommonGrid::stage2Refusals() {
    QFETCH(double, Uost);
    QFETCH(double, Ug1max);
    QFETCH(Stage2, expected);
    QCOMPARE(runStage2(workedStage1(), {Uost, Ug1max}).outcome, expected);
}

// Only calculations run here, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestTubeCommonGrid)
#include "test_tube_common_grid.moc"
