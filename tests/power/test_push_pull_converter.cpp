/*
 * Checks the two-step push-pull converter design. Step 1 works out the core section and the
 * transistor currents from seven inputs. Step 2 takes step 1's result, a core section and a
 * base-emitter voltage and gives resistors, turns and wire diameters. The worked example pins the
 * numbers, table-driven rows check which outcome each bad or boundary input gets and that refused
 * results stay finite, and the remaining tests check the hand-off between the steps and how
 * frequency scales the design.
 */
#include "power/push_pull_converter.h"

#include "framework/number_rules.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace kelvra;

// Registers the outcome enums so QTest data columns and QFETCH can carry them.
Q_DECLARE_METATYPE(PushPullStep1Outcome)
Q_DECLARE_METATYPE(PushPullStep2Outcome)

namespace {

// 12 V / 1 A out, 0.3 T, 20 kHz, h21e 20, 12 V supply, 80 %: the window's worked example.
PushPullInputs exampleInputs() { return {12, 1, 0.3, 20, 12, 0.8, 20}; }

} // namespace

class TestPushPullConverter : public QObject {
    Q_OBJECT
private slots:
    void efficiencyItemsReadAsNumbers();
    void workedExample();
    void step1Refusals_data();
    void step1Refusals();
    void step2Refusals_data();
    void step2Refusals();
    void step2WithoutStep1();
    void higherFrequencyNeedsLessCore();
};

void TestPushPullConverter::efficiencyItemsReadAsNumbers() {
    // Expected numbers follow the list order; each listed text must parse to the number at the
    // same position.
    const double expected[] = {0.6, 0.7, 0.75, 0.8, 0.85, 0.9};
    for (std::size_t i = 0; i < pushPullEfficiencyItems.size(); ++i)
        QCOMPARE(val(pushPullEfficiencyItems[i]), expected[i]);
}

void TestPushPullConverter::workedExample() {
    const PushPullStep1 step1 = designPushPullStep1(exampleInputs());
    QCOMPARE(step1.outcome, PushPullStep1Outcome::Designed);
    // displayRounded drops trailing zeros: a section of 0.40 at two decimals shows as "0.4".
    QCOMPARE(displayRounded(step1.requiredSection_cm2, 2), std::string("0.4"));
    QCOMPARE(displayRounded(step1.peakCollectorCurrent_A, 2), std::string("1.82"));
    QCOMPARE(displayRounded(step1.peakCollectorVoltage_V, 0), std::string("30"));
    // The period is 1/f with f given in kHz: 1/(20 × 1000) s.
    QCOMPARE(step1.period_s, 1 / 20000.0);
    QCOMPARE(step1.outputPower_W, 12.0);

    const PushPullStep2 step2 = designPushPullStep2(step1, 0.5, 0.8);
    QCOMPARE(step2.outcome, PushPullStep2Outcome::Designed);
    // Resistors are compared as shown text; the turns and diameters below are compared as numbers.
    QCOMPARE(displayRounded(step2.r1_Ohm, 1), std::string("1090.9"));
    QCOMPARE(displayRounded(step2.r2_Ohm, 1), std::string("48.5"));
    QCOMPARE(step2.w1Turns, 9.0);
    QCOMPARE(step2.w2Turns, 12.0);
    QCOMPARE(step2.w3Turns, 4.1);
    QCOMPARE(step2.w1WireDiameter_mm, 0.81);
    QCOMPARE(step2.w2WireDiameter_mm, 0.6);
    QCOMPARE(step2.w3WireDiameter_mm, 0.19);
    QCOMPARE(step2.section_cm2, 0.5);
    QCOMPARE(step2.baseEmitterVoltage_V, 0.8);
}

void TestPushPullConverter::step1Refusals_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<PushPullStep1Outcome>("outcome");
    using O = PushPullStep1Outcome;
    const double inf = std::numeric_limits<double>::infinity();
    // field: 0 output voltage, 1 load current, 2 induction, 3 frequency, 4 supply, 5 efficiency, 6 gain
    QTest::newRow("output voltage 0") << 0 << 0.0 << O::OutputVoltageInvalid;
    QTest::newRow("load current negative") << 1 << -1.0 << O::LoadCurrentInvalid;
    QTest::newRow("induction 0") << 2 << 0.0 << O::InductionInvalid;
    QTest::newRow("frequency 0") << 3 << 0.0 << O::FrequencyInvalid;
    QTest::newRow("frequency infinite") << 3 << inf << O::FrequencyInvalid;
    QTest::newRow("supply 0") << 4 << 0.0 << O::SupplyVoltageInvalid;
    QTest::newRow("supply 1.5 V") << 4 << 1.5 << O::SupplyVoltageAtOrBelowDrop;
    // Refused at 2 V and designed at 2.001 V: the limit sits at 2 V, and 2 V itself counts as too
    // low.
    QTest::newRow("supply exactly 2 V") << 4 << 2.0 << O::SupplyVoltageAtOrBelowDrop;
    QTest::newRow("supply just above 2 V") << 4 << 2.001 << O::Designed;
    QTest::newRow("no efficiency chosen") << 5 << 0.0 << O::EfficiencyInvalid;
    QTest::newRow("gain 0") << 6 << 0.0 << O::CurrentGainInvalid;
    // Huge values probe overflow: a gain of 1e308 is refused, while an output voltage of 1e300 is
    // still designed.
    QTest::newRow("gain so large the base current vanishes") << 6 << 1e308 << O::CurrentGainInvalid;
    QTest::newRow("output voltage 1e300 still designs") << 0 << 1e300 << O::Designed;
    // 1e-320 kHz gives a period of 1/(1e-320 × 1000) = 1e317 s, beyond the largest double, so the
    // period becomes infinite and the frequency is refused.
    QTest::newRow("tiny frequency overflows the period") << 3 << 1e-320 << O::FrequencyInvalid;
}

void TestPushPullConverter::step1Refusals() {
    QFETCH(int, field);
    QFETCH(double, value);
    QFETCH(PushPullStep1Outcome, outcome);
    PushPullInputs inputs = exampleInputs();
    // The order of these pointers has to match the field numbers used in the data rows.
    double* fields[] = {&inputs.outputVoltage_V, &inputs.loadCurrent_A,   &inputs.saturationInduction_T,
                        &inputs.frequency_kHz,   &inputs.supplyVoltage_V, &inputs.efficiency,
                        &inputs.currentGain};
    *fields[field] = value;
    const PushPullStep1 step1 = designPushPullStep1(inputs);
    QCOMPARE(step1.outcome, outcome);
    for (double result : {step1.peakCollectorVoltage_V, step1.peakCollectorCurrent_A, step1.baseCurrent_A,
                          step1.period_s, step1.requiredSection_cm2})
        QVERIFY(std::isfinite(result));
    // A refused step 1 leaves the required section at 0, and step 2 will not continue from it.
    if (outcome != PushPullStep1Outcome::Designed) {
        QCOMPARE(step1.requiredSection_cm2, 0.0);
        QCOMPARE(designPushPullStep2(step1, 1, 0.8).outcome, PushPullStep2Outcome::NoStep1);
    }
}

void TestPushPullConverter::step2Refusals_data() {
    QTest::addColumn<double>("section");
    QTest::addColumn<double>("baseEmitter");
    QTest::addColumn<PushPullStep2Outcome>("outcome");
    using O = PushPullStep2Outcome;
    // The worked example's step 1 needs 0.4 cm², so 0.4 is the smallest section step 2 accepts.
    QTest::newRow("section 0.3 below the required 0.4") << 0.3 << 0.8 << O::SectionInvalid;
    QTest::newRow("section exactly the required 0.4") << 0.4 << 0.8 << O::Designed;
    QTest::newRow("section 0") << 0.0 << 0.8 << O::SectionInvalid;
    QTest::newRow("section infinite") << std::numeric_limits<double>::infinity() << 0.8 << O::SectionInvalid;
    QTest::newRow("Ube 0") << 0.5 << 0.0 << O::BaseEmitterVoltageInvalid;
    // With both inputs bad the section's outcome is reported, so the section is checked before the
    // base-emitter voltage.
    QTest::newRow("section checked first") << 0.0 << 0.0 << O::SectionInvalid;
    QTest::newRow("Ube so large R2 overflows") << 0.5 << 1e307 << O::BaseEmitterVoltageInvalid;
}

void TestPushPullConverter::step2Refusals() {
    QFETCH(double, section);
    QFETCH(double, baseEmitter);
    QFETCH(PushPullStep2Outcome, outcome);
    // Every row starts from the worked example's step 1 result.
    const PushPullStep2 step2 = designPushPullStep2(designPushPullStep1(exampleInputs()), section, baseEmitter);
    QCOMPARE(step2.outcome, outcome);
    for (double result : {step2.r1_Ohm, step2.r2_Ohm, step2.w1Turns, step2.w2Turns, step2.w3Turns})
        QVERIFY(std::isfinite(result));
}

void TestPushPullConverter::step2WithoutStep1() {
    PushPullInputs inputs = exampleInputs();
    // 2 V is the supply boundary that step 1 still refuses.
    inputs.supplyVoltage_V = 2;
    const PushPullStep1 refused = designPushPullStep1(inputs);
    QCOMPARE(refused.outcome, PushPullStep1Outcome::SupplyVoltageAtOrBelowDrop);
    QCOMPARE(designPushPullStep2(refused, 1, 0.8).outcome, PushPullStep2Outcome::NoStep1);
}

void TestPushPullConverter::higherFrequencyNeedsLessCore() {
    PushPullInputs inputs = exampleInputs();
    const PushPullStep1 at20 = designPushPullStep1(inputs);
    // Four times the frequency gives a quarter of the period.
    inputs.frequency_kHz = 80;
    const PushPullStep1 at80 = designPushPullStep1(inputs);
    // The section goes with the square root of the period, the collector turns with the period.
    QCOMPARE(roundHalfEven(at20.requiredSection_cm2 / at80.requiredSection_cm2, 9), 2.0);
    // Both designs take 1 cm², above both required sections, so only the period changes the turns.
    const PushPullStep2 turns20 = designPushPullStep2(at20, 1, 0.8);
    const PushPullStep2 turns80 = designPushPullStep2(at80, 1, 0.8);
    QVERIFY(turns80.w1Turns < turns20.w1Turns);
}

QTEST_GUILESS_MAIN(TestPushPullConverter)
#include "test_push_pull_converter.moc"
