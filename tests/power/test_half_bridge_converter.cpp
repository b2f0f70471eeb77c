/*
 * Checks the two half-bridge design steps as plain functions, with no window. Step 1 turns the six
 * inputs into an overall power and a frequency in Hz, or a refusal outcome. Step 2 takes that step
 * 1 result plus a window area and a section, and gives turns and wire diameters or its own
 * outcome. The worked example fixes the expected numbers. Data-driven rows push single inputs to
 * zero, negative, boundary and overflowing values, then check which outcome names the fault and
 * that the reported numbers stay finite.
 */
#include "power/half_bridge_converter.h"

#include "framework/number_rules.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace kelvra;

// Lets both outcome enums be used as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(HalfBridgeStep1Outcome)
Q_DECLARE_METATYPE(HalfBridgeStep2Outcome)

namespace {

// 12 V / 5 A out, 0.2 T, 50 kHz, 310 V supply, 1 V saturation: the window's worked example.
HalfBridgeInputs exampleInputs() { return {12, 5, 0.2, 50, 310, 1}; }

} // namespace

class TestHalfBridgeConverter : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void step1Refusals_data();
    void step1Refusals();
    void step2Outcomes_data();
    void step2Outcomes();
    void step2WithoutStep1();
};

// 12 V at 5 A with the example's other inputs gives 78 W overall, and the 50 kHz input comes back
// as 50000 Hz.
void TestHalfBridgeConverter::workedExample() {
    const HalfBridgeStep1 step1 = designHalfBridgeStep1(exampleInputs());
    QCOMPARE(step1.outcome, HalfBridgeStep1Outcome::Designed);
    QCOMPARE(step1.overallPower_W, 78.0);
    QCOMPARE(step1.frequency_Hz, 50000.0);

    // With a section of 1, a window area of 1 gives a core power of 66.7 W, which is below the 78
    // W needed; an area of 1.5 is enough.
    const HalfBridgeStep2 tooSmall = designHalfBridgeStep2(step1, 1, 1);
    QCOMPARE(tooSmall.outcome, HalfBridgeStep2Outcome::CorePowerTooLow);
    QCOMPARE(roundHalfEven(tooSmall.corePower_W, 1), 66.7);

    const HalfBridgeStep2 step2 = designHalfBridgeStep2(step1, 1.5, 1);
    QCOMPARE(step2.outcome, HalfBridgeStep2Outcome::Designed);
    // 154 V equals half the 310 V supply less the 1 V saturation drop.
    QCOMPARE(step2.primaryVoltage_V, 154.0);
    QCOMPARE(step2.w1Turns, 38.0); // 38.5 rounds to the even 38
    QCOMPARE(step2.w2Turns, 3.0);
    QCOMPARE(step2.w1WireDiameter_mm, 0.34);
    QCOMPARE(step2.w2WireDiameter_mm, 1.34);
}

void TestHalfBridgeConverter::step1Refusals_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<HalfBridgeStep1Outcome>("outcome");
    using O = HalfBridgeStep1Outcome;
    // field: 0 output voltage, 1 load current, 2 induction, 3 frequency, 4 supply, 5 saturation
    QTest::newRow("output voltage 0") << 0 << 0.0 << O::OutputVoltageInvalid;
    QTest::newRow("load current negative") << 1 << -5.0 << O::LoadCurrentInvalid;
    QTest::newRow("induction 0") << 2 << 0.0 << O::InductionInvalid;
    QTest::newRow("frequency 0") << 3 << 0.0 << O::FrequencyInvalid;
    // 1e306 kHz is 1e309 Hz, which is beyond the largest double, so the frequency is refused.
    QTest::newRow("frequency overflows in Hz") << 3 << 1e306 << O::FrequencyInvalid;
    QTest::newRow("supply 0") << 4 << 0.0 << O::SupplyVoltageInvalid;
    QTest::newRow("saturation 0") << 5 << 0.0 << O::SaturationVoltageInvalid;
    // The supply must exceed twice the saturation voltage. A saturation of 155 V against 310 V is
    // refused, and so is a 2 V supply against 1 V; a saturation of 154.99 V passes.
    QTest::newRow("saturation exactly half the supply") << 5 << 155.0 << O::SupplyVoltageAtOrBelowSaturationDrop;
    QTest::newRow("saturation above half the supply") << 5 << 200.0 << O::SupplyVoltageAtOrBelowSaturationDrop;
    QTest::newRow("supply exactly twice the saturation") << 4 << 2.0 << O::SupplyVoltageAtOrBelowSaturationDrop;
    QTest::newRow("saturation just below half the supply") << 5 << 154.99 << O::Designed;
    // 1e308 A at 12 V overflows the output power, and the overflow is blamed on the load current.
    QTest::newRow("output power overflows") << 1 << 1e308 << O::LoadCurrentInvalid;
}

void TestHalfBridgeConverter::step1Refusals() {
    QFETCH(int, field);
    QFETCH(double, value);
    QFETCH(HalfBridgeStep1Outcome, outcome);
    HalfBridgeInputs inputs = exampleInputs();
    // A row's index picks which input it overwrites, so the order of this table must match the
    // field list in the data comment.
    double* fields[] = {&inputs.outputVoltage_V, &inputs.loadCurrent_A,   &inputs.induction_T,
                        &inputs.frequency_kHz,   &inputs.supplyVoltage_V, &inputs.saturationVoltage_V};
    *fields[field] = value;
    const HalfBridgeStep1 step1 = designHalfBridgeStep1(inputs);
    QCOMPARE(step1.outcome, outcome);
    // The overall power must stay finite even when step 1 refuses.
    QVERIFY(std::isfinite(step1.overallPower_W));
    if (outcome == HalfBridgeStep1Outcome::Designed) {
        // Accepted rows must also pass step 2. With saturation at 154.99 V the primary voltage is
        // only 0.01 V, and it must still be positive.
        const HalfBridgeStep2 step2 = designHalfBridgeStep2(step1, 100, 100);
        QCOMPARE(step2.outcome, HalfBridgeStep2Outcome::Designed);
        QVERIFY(step2.primaryVoltage_V > 0);
    }
}

void TestHalfBridgeConverter::step2Outcomes_data() {
    QTest::addColumn<double>("windowArea");
    QTest::addColumn<double>("section");
    QTest::addColumn<HalfBridgeStep2Outcome>("outcome");
    using O = HalfBridgeStep2Outcome;
    QTest::newRow("window area 0") << 0.0 << 1.0 << O::WindowAreaInvalid;
    QTest::newRow("section 0") << 1.0 << 0.0 << O::SectionInvalid;
    // When both values are invalid, the window area is the one reported.
    QTest::newRow("window area checked first") << -1.0 << 0.0 << O::WindowAreaInvalid;
    // At a section of 1, an area of 1.17 gives exactly the 78 W overall power and is accepted;
    // 1.1699 falls short.
    QTest::newRow("core power exactly 78 W is accepted") << 1.17 << 1.0 << O::Designed;
    QTest::newRow("core power just below 78 W, code 11") << 1.1699 << 1.0 << O::CorePowerTooLow;
    // 1e300 by 1e300 overflows the core power, and the overflow is blamed on the section.
    QTest::newRow("core power overflows") << 1e300 << 1e300 << O::SectionInvalid;
    QTest::newRow("window area infinite") << std::numeric_limits<double>::infinity() << 1.0 << O::WindowAreaInvalid;
}

void TestHalfBridgeConverter::step2Outcomes() {
    QFETCH(double, windowArea);
    QFETCH(double, section);
    QFETCH(HalfBridgeStep2Outcome, outcome);
    const HalfBridgeStep1 step1 = designHalfBridgeStep1(exampleInputs());
    const HalfBridgeStep2 step2 = designHalfBridgeStep2(step1, windowArea, section);
    QCOMPARE(step2.outcome, outcome);
    if (outcome == HalfBridgeStep2Outcome::Designed)
        QCOMPARE(step2.corePower_W, 78.0);
    // These results must be finite on every outcome, refused ones included.
    for (double result : {step2.w1Turns, step2.w2Turns, step2.w1WireDiameter_mm, step2.corePower_W})
        QVERIFY(std::isfinite(result));
}

void TestHalfBridgeConverter::step2WithoutStep1() {
    HalfBridgeInputs inputs = exampleInputs();
    // A zero saturation voltage makes step 1 refuse, so step 2 must answer NoStep1 instead of
    // using that result's fields.
    inputs.saturationVoltage_V = 0;
    const HalfBridgeStep1 refused = designHalfBridgeStep1(inputs);
    QCOMPARE(designHalfBridgeStep2(refused, 1.5, 1).outcome, HalfBridgeStep2Outcome::NoStep1);
}

// Nothing here builds widgets, so a non-GUI application object is enough.
QTEST_GUILESS_MAIN(TestHalfBridgeConverter)
#include "test_half_bridge_converter.moc"
