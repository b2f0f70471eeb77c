/*
 * Tests a two-stage design of a common-cathode tube amplifier stage against a worked example, its
 * pass/fail limits and its refusals of unusable inputs. Stage 1 turns powers, voltages, currents,
 * a drive margin factor kz and a cutoff-angle table entry into a design and an outcome. Stage 2
 * takes those same stage-1 inputs, the stage-1 design and two values read off the tube curves, and
 * yields the output, grid and screen figures. Each worked-example row carries a computed value, a
 * number of decimals and the text it should display, which the matching test function then checks.
 */
#include "amplifiers/tube_common_cathode.h"
#include "framework/number_rules.h"
#include "support/ShownValues.h"

#include <QTest>

#include <cmath>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

using Stage1 = CommonCathodeStage1Outcome;
using Stage2 = CommonCathodeStage2Outcome;

// The worked example: 500 W, 0.06 A, 1500 V, 400 V, 2 A, 250 W, kz 5, "90'", bias -65 V.
CommonCathodeStage1Inputs workedStage1() {
    // Each test starts from these inputs and changes at most one or two fields, so a refusal can
    // be traced to the field that was changed.
    CommonCathodeStage1Inputs in;
    in.inputPower_W = 500;
    in.quiescentCurrent_A = 0.06;
    in.anodeVoltage_V = 1500;
    in.screenVoltage_V = 400;
    in.emissionCurrent_A = 2;
    in.permittedDissipation_W = 250;
    in.driveMarginFactor = 5;
    in.biasVoltage_V = -65;
    // The "90'" entry supplies a tabled alfa0 of 0.32, which the correction test below relies on.
    in.angle = findTubeCutoffAngle("90'").value();
    return in;
}

// Read off the curves at the peak anode current: 60 V on the grid, 160 V left on the anode.
CommonCathodeStage2Inputs workedStage2() { return {60, 160}; }

} // namespace

// Declaring the outcome enums as metatypes lets QTest data columns hold Stage1 and Stage2 values.
Q_DECLARE_METATYPE(CommonCathodeStage1Outcome)
Q_DECLARE_METATYPE(CommonCathodeStage2Outcome)

class TestTubeCommonCathode : public QObject {
    Q_OBJECT
private slots:
    void workedExampleStage1_data();
    void workedExampleStage1();
    void workedExampleStage2_data();
    void workedExampleStage2();
    void emissionCheck();
    void anodeDissipationCheck();
    void limitsMetExactlyPass();
    void stage1Refusals_data();
    void stage1Refusals();
    void stage2Refusals_data();
    void stage2Refusals();
    void biasOfZeroOrAboveIsAccepted_data();
    void biasOfZeroOrAboveIsAccepted();
    void correctionAppliesOnceToTheTabledCoefficient();
    void intermodulationBands_data();
    void intermodulationBands();
};

void TestTubeCommonCathode::workedExampleStage1_data() {
    addShownValueColumns();
    // The design is built once in the data function, and every row reads a field of that single
    // result.
    const CommonCathodeStage1Result r = designCommonCathodeStage1(workedStage1());
    QCOMPARE(r.outcome, Stage1::Passed);
    QTest::newRow("Pq") << r.design.quiescentDissipation_W << 1 << "300";
    // Ia0 = P0 / Ua = 500 / 1500 = 0.333, displayed to two places as 0.33.
    QTest::newRow("Ia0") << r.design.anodeDirectCurrent_A << 2 << "0.33";
    // With k = 0.06 and the corrected alfa0 of 0.323168, Ia0 / alfa0 = 0.333 / 0.323 = 1.031,
    // displayed as 1.03.
    QTest::newRow("Iamax") << r.design.peakAnodeCurrent_A << 2 << "1.03";
    QTest::newRow("Ia1") << r.design.anodeCurrentAmplitude_A << 2 << "0.52";
}

void TestTubeCommonCathode::workedExampleStage1() { checkShownValue(); }

void TestTubeCommonCathode::workedExampleStage2_data() {
    addShownValueColumns();
    const CommonCathodeStage1Inputs s1 = workedStage1();
    // Stage 2 must be given the same inputs the stage-1 design was built from, since it reads
    // both.
    const CommonCathodeStage1Design stage1 = designCommonCathodeStage1(s1).design;
    const CommonCathodeStage2Result r = designCommonCathodeStage2(s1, stage1, workedStage2());
    QCOMPARE(r.outcome, Stage2::Designed);
    const CommonCathodeStage2Design& d = r.design;
    QTest::newRow("P1s") << d.averageOutputPower_W << 0 << "42";
    QTest::newRow("P0s") << d.averageInputPower_W << 0 << "199";
    QTest::newRow("Pas") << d.averageDissipation_W << 0 << "156";
    QTest::newRow("Pa") << d.peakDissipation_W << 0 << "154";
    QTest::newRow("P1") << d.outputPower_W << 0 << "346";
    // 1340 equals the 1500 V anode voltage less the 160 V residual read from the curves.
    QTest::newRow("Uam") << d.anodeVoltageAmplitude_V << 0 << "1340";
    QTest::newRow("Ra") << d.anodeLoad_Ohm << 0 << "2598";
    // Ugm = Ug1max - Us = 60 - (-65) = 125 V.
    QTest::newRow("Ugm") << d.driveAmplitude_V << 0 << "125";
    QTest::newRow("Ig0") << d.gridDirectCurrent_A << 4 << "0.0062";
    QTest::newRow("Ig1") << d.gridCurrentAmplitude_A << 4 << "0.0124";
    // Pg = Pvoz / kz = 3.9 / 5 = 0.78 W, and adding Ig0 * Us = 0.0062 * -65 = -0.40 W gives about
    // 0.38, shown as 0.4.
    QTest::newRow("Pg1") << d.gridDissipation_W << 1 << "0.4";
    QTest::newRow("Pvoz") << d.drivePower_W << 1 << "3.9";
    QTest::newRow("eta") << d.efficiency << 2 << "0.69";
    QTest::newRow("Rg") << d.gridLoadResistor_kOhm << 2 << "2.52";
    QTest::newRow("Req") << d.gridEquivalentResistance_kOhm << 2 << "10.1";
    QTest::newRow("Kp") << d.powerGain << 1 << "89.3";
    // Rounding to 15 places still yields exactly -35, so the level is a band value and not a
    // computed fraction; x = 5.33 lies in the band from 4 up to 7.5.
    QTest::newRow("level, shown unrounded") << d.intermodulationLevel_dB << 15 << "-35";
    QTest::newRow("x") << d.distortionFigure << 2 << "5.33";
    QTest::newRow("Ig2max") << d.peakScreenCurrent_A << 2 << "0.19";
    QTest::newRow("Ig20") << d.screenDirectCurrent_A << 2 << "0.04";
    QTest::newRow("Pg2") << d.screenDissipation_W << 1 << "16.8";
}

void TestTubeCommonCathode::workedExampleStage2() { checkShownValue(); }

// With 1 A of emission, 1.18 * Iamax = 1.22 A is too much; the stage-1 results are shown anyway.
void TestTubeCommonCathode::emissionCheck() {
    CommonCathodeStage1Inputs in = workedStage1();
    in.emissionCurrent_A = 1;
    const CommonCathodeStage1Result r = designCommonCathodeStage1(in);
    QCOMPARE(r.outcome, Stage1::EmissionExceeded);
    // Even when the outcome is EmissionExceeded, the design fields still hold the full stage-1
    // results.
    QCOMPARE(displayRounded(r.design.peakAnodeCurrent_A, 2), std::string("1.03"));
    QCOMPARE(displayRounded(r.design.anodeCurrentAmplitude_A, 2), std::string("0.52"));
    // 1.18 * 1.031 = 1.217, which rounds to 1.22 and is above the 1 A of emission set here.
    QCOMPARE(roundHalfEven(1.18 * r.design.peakAnodeCurrent_A, 2), 1.22);
}

// With 100 W permitted on the anode, Pa = 154 W stops stage 2.
void TestTubeCommonCathode::anodeDissipationCheck() {
    CommonCathodeStage1Inputs s1 = workedStage1();
    s1.permittedDissipation_W = 100;
    const CommonCathodeStage1Result stage1 = designCommonCathodeStage1(s1);
    QCOMPARE(stage1.outcome, Stage1::Passed);
    const CommonCathodeStage2Result r = designCommonCathodeStage2(s1, stage1.design, workedStage2());
    QCOMPARE(r.outcome, Stage2::AnodeDissipationExceeded);
    // Raising the permitted dissipation does not change Pa, which stays at 154 W; only the outcome
    // depends on the limit.
    QCOMPARE(roundHalfEven(r.design.peakDissipation_W, 0), 154.0);
}

// 1.18 * Iamax equal to Iem passes, and so does Pa equal to Pdop; the next double fails.
void TestTubeCommonCathode::limitsMetExactlyPass() {
    CommonCathodeStage1Inputs s1 = workedStage1();
    const CommonCathodeStage1Design stage1 = designCommonCathodeStage1(s1).design;
    const double Iamax = stage1.peakAnodeCurrent_A;
    // The emission is set to exactly the computed demand, so the check must accept equality.
    s1.emissionCurrent_A = Iamax + 0.18 * Iamax;
    QCOMPARE(designCommonCathodeStage1(s1).outcome, Stage1::Passed);
    // One representable double below the demand, toward zero, must already fail.
    s1.emissionCurrent_A = std::nextafter(s1.emissionCurrent_A, 0.0);
    QCOMPARE(designCommonCathodeStage1(s1).outcome, Stage1::EmissionExceeded);

    s1 = workedStage1();
    // The stage-1 design built at the start is reused here, because emission does not enter stage
    // 2.
    const double Pa = designCommonCathodeStage2(s1, stage1, workedStage2()).design.peakDissipation_W;
    s1.permittedDissipation_W = Pa;
    QCOMPARE(designCommonCathodeStage2(s1, stage1, workedStage2()).outcome, Stage2::Designed);
    // Only the permitted dissipation moves, to the next double below Pa, so the anode check must
    // be inclusive at Pa.
    s1.permittedDissipation_W = std::nextafter(Pa, 0.0);
    QCOMPARE(designCommonCathodeStage2(s1, stage1, workedStage2()).outcome, Stage2::AnodeDissipationExceeded);
}

void TestTubeCommonCathode::stage1Refusals_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<Stage1>("expected");
    // Every kz row changes only the drive margin factor, and at 1 and below each one is refused.
    QTest::newRow("kz 1 divides Req by zero") << "kz" << 1.0 << Stage1::DriveMarginNotServed;
    QTest::newRow("kz 0 (list text deleted)") << "kz" << 0.0 << Stage1::DriveMarginNotServed;
    QTest::newRow("kz 0.5 cancels Rg + R2") << "kz" << 0.5 << Stage1::DriveMarginNotServed;
    QTest::newRow("kz negative") << "kz" << -3.0 << Stage1::DriveMarginNotServed;
    QTest::newRow("kz just above 1") << "kz" << 1.000001 << Stage1::Passed;
    // A huge factor is refused even though it is above 1, so kz also has an upper bound.
    QTest::newRow("kz beyond the range") << "kz" << 1e13 << Stage1::DriveMarginNotServed;
    // A default-constructed coefficient set stands for an angle lookup that found nothing.
    QTest::newRow("no angle ever found") << "angle" << 0.0 << Stage1::CutoffAngleNotServed;
    // k = Iq / (3 * Ia0) reaches 0.35 at Iq = 1.05 * 500 / 1500 = 0.35 A.
    QTest::newRow("quiescent ratio 0.35") << "Iq" << 0.35 << Stage1::QuiescentCurrentNotServed;
    // Iq = 2 A gives k = 2 / (3 * 0.333) = 2.0, well above the limit.
    QTest::newRow("quiescent ratio above 1") << "Iq" << 2.0 << Stage1::QuiescentCurrentNotServed;
    // Iq = 0.3499 gives k = 0.3499, just under 0.35, so the bound at 0.35 is itself refused.
    QTest::newRow("quiescent ratio just under 0.35") << "Iq" << 0.3499 << Stage1::Passed;
    QTest::newRow("input power tiny") << "P0" << 1e-13 << Stage1::InputPowerNotServed;
    QTest::newRow("input power huge") << "P0" << 1e13 << Stage1::InputPowerNotServed;
    QTest::newRow("anode voltage huge") << "Ua" << 1e13 << Stage1::AnodeVoltageNotServed;
    QTest::newRow("screen voltage huge") << "Ug2" << 1e13 << Stage1::ScreenVoltageNotServed;
    QTest::newRow("bias huge") << "Us" << -1e13 << Stage1::BiasVoltageNotServed;
}

void TestTubeCommonCathode::stage1Refusals() {
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(Stage1, expected);
    CommonCathodeStage1Inputs in = workedStage1();
    // The row names one field, and only that field is overwritten; all other inputs keep their
    // worked values.
    if (field == "kz")
        in.driveMarginFactor = value;
    else if (field == "angle")
        in.angle = TubeCutoffCoefficients{};
    else if (field == "Iq")
        in.quiescentCurrent_A = value;
    else if (field == "P0")
        in.inputPower_W = value;
    else if (field == "Ua")
        in.anodeVoltage_V = value;
    else if (field == "Ug2")
        in.screenVoltage_V = value;
    else if (field == "Us")
        in.biasVoltage_V = value;
    QCOMPARE(designCommonCathodeStage1(in).outcome, expected);
}

void TestTubeCommonCathode::stage2Refusals_data() {
    QTest::addColumn<double>("Ug1max");
    QTest::addColumn<double>("Uost");
    QTest::addColumn<Stage2>("expected");
    // Ugm = Ug1max - Us = -65 - (-65) = 0, and a zero drive amplitude is refused.
    QTest::newRow("Ugm zero: Ug1max equal to the bias") << -65.0 << 160.0 << Stage2::PeakGridVoltageNotServed;
    // -80 - (-65) gives Ugm = -15 V.
    QTest::newRow("Ugm negative") << -80.0 << 160.0 << Stage2::PeakGridVoltageNotServed;
    QTest::newRow("Ug1max beyond the range") << 1e13 << 160.0 << Stage2::PeakGridVoltageNotServed;
    // A grid peak of 0 V against a bias of -65 V still gives Ugm = 65 V, which is accepted.
    QTest::newRow("Ug1max zero still drives") << 0.0 << 160.0 << Stage2::Designed;
    // The residual anode voltage must be strictly below the 1500 V anode voltage; equality is
    // refused.
    QTest::newRow("residual equal to the anode voltage") << 60.0 << 1500.0 << Stage2::ResidualVoltageNotServed;
    QTest::newRow("residual above the anode voltage") << 60.0 << 2000.0 << Stage2::ResidualVoltageNotServed;
}

void TestTubeCommonCathode::stage2Refusals() {
    QFETCH(double, Ug1max);
    QFETCH(double, Uost);
    QFETCH(Stage2, expected);
    const CommonCathodeStage1Inputs s1 = workedStage1();
    const CommonCathodeStage1Design stage1 = designCommonCathodeStage1(s1).design;
    const CommonCathodeStage2Result r = designCommonCathodeStage2(s1, stage1, {Ug1max, Uost});
    QCOMPARE(r.outcome, expected);
}

void TestTubeCommonCathode::biasOfZeroOrAboveIsAccepted_data() {
    QTest::addColumn<double>("bias");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("positive") << 10.0;
    QTest::newRow("negative") << -65.0;
}

// Ugm = Ug1max - Us and Pg1 = Pg + Ig0 * Us follow the bias whatever its sign.
void TestTubeCommonCathode::biasOfZeroOrAboveIsAccepted() {
    QFETCH(double, bias);
    CommonCathodeStage1Inputs s1 = workedStage1();
    s1.biasVoltage_V = bias;
    const CommonCathodeStage1Result stage1 = designCommonCathodeStage1(s1);
    QCOMPARE(stage1.outcome, Stage1::Passed);
    const CommonCathodeStage2Result r = designCommonCathodeStage2(s1, stage1.design, workedStage2());
    QCOMPARE(r.outcome, Stage2::Designed);
    // With the worked peak of 60 V, a bias of 10 gives 50 and a bias of -65 gives 125, compared
    // exactly.
    QCOMPARE(r.design.driveAmplitude_V, 60 - bias);
    // Dividing the drive power by kz recovers Pg, so the grid dissipation can be checked against
    // Pg + Ig0 * Us.
    const double Pg = r.design.drivePower_W / s1.driveMarginFactor;
    // A 1e-12 tolerance is used here instead of an exact comparison.
    QVERIFY(std::abs(r.design.gridDissipation_W - (Pg + r.design.gridDirectCurrent_A * bias)) < 1e-12);
}

// The correction alfa0 + 0.88 * k^2 is made on the tabled value each time, never on a corrected one.
void TestTubeCommonCathode::correctionAppliesOnceToTheTabledCoefficient() {
    const CommonCathodeStage1Inputs in = workedStage1();
    const CommonCathodeStage1Design first = designCommonCathodeStage1(in).design;
    const CommonCathodeStage1Design second = designCommonCathodeStage1(in).design;
    // k = 0.06 / (3 * 0.333) = 0.06 for the worked inputs.
    const double k = 0.06 / (3 * (500.0 / 1500));
    QCOMPARE(first.quiescentRatio, k);
    // 0.32 + 0.88 * 0.0036 = 0.323168.
    QCOMPARE(first.correctedAlfa0, 0.32 + 0.88 * (k * k));
    // Two calls with the same inputs give the same corrected value, so nothing accumulates from
    // one call to the next.
    QCOMPARE(second.correctedAlfa0, first.correctedAlfa0);
    // The tabled value in the inputs is still 0.32 after both designs are built.
    QCOMPARE(in.angle.alfa0, 0.32);
}

void TestTubeCommonCathode::intermodulationBands_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("level");
    // The bands are x below 2 at -50, then 2 to 4 at -40, 4 to 7.5 at -35, 7.5 to 12.5 at -29,
    // 12.5 to 17.5 at -25, and 17.5 or more at -22; each lower edge is inclusive.
    QTest::newRow("negative figure") << -5.0 << -50.0;
    QTest::newRow("just under 2") << 1.9999 << -50.0;
    QTest::newRow("2") << 2.0 << -40.0;
    // Each value just below an edge must still get the band below that edge, with no x left
    // outside every band.
    QTest::newRow("former gap above 3.999") << 3.9995 << -40.0;
    QTest::newRow("4") << 4.0 << -35.0;
    QTest::newRow("worked example 5.33") << 5.3333 << -35.0;
    QTest::newRow("former gap above 7.4999") << 7.49995 << -35.0;
    QTest::newRow("7.5") << 7.5 << -29.0;
    QTest::newRow("former gap above 12.4999") << 12.49995 << -29.0;
    QTest::newRow("12.5") << 12.5 << -25.0;
    QTest::newRow("former gap above 17.4999") << 17.49995 << -25.0;
    QTest::newRow("17.5, formerly in no band") << 17.5 << -22.0;
    QTest::newRow("large") << 1000.0 << -22.0;
}

void TestTubeCommonCathode::intermodulationBands() {
    QFETCH(double, x);
    QFETCH(double, level);
    // The level is compared exactly, since each band returns a fixed constant.
    QCOMPARE(intermodulationLevel(x), level);
}

// The tests run without a GUI application object, because only computed numbers are checked.
QTEST_GUILESS_MAIN(TestTubeCommonCathode)
#include "test_tube_common_cathode.moc"
