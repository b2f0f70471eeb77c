// Design of the output transformer of a half-bridge converter fed from a rectified supply, in two
// steps: the overall power the transformer must carry, then, for the core actually used, the
// check that it can carry it and the turns and wires of the primary W1 and secondary W2.
#pragma once

namespace kelvra {

struct HalfBridgeInputs {
    double outputVoltage_V = 0;
    double loadCurrent_A = 0;
    double induction_T = 0; // working induction of the core
    double frequency_kHz = 0;
    double supplyVoltage_V = 0;
    double saturationVoltage_V = 0; // collector-emitter voltage of a saturated switch
};

// In the order the inputs are checked.
enum class HalfBridgeStep1Outcome {
    Designed,
    OutputVoltageInvalid,
    LoadCurrentInvalid, // not positive, or the power overflows
    InductionInvalid,
    FrequencyInvalid,
    SupplyVoltageInvalid, // not positive, or the primary current overflows
    SaturationVoltageInvalid,
    SupplyVoltageAtOrBelowSaturationDrop, // half the supply is not above the switch's drop
};

struct HalfBridgeStep1 {
    HalfBridgeStep1Outcome outcome = HalfBridgeStep1Outcome::Designed;
    HalfBridgeInputs inputs; // as given; step 2 works with these
    double frequency_Hz = 0;
    double overallPower_W = 0; // rounded to whole watts, as shown and as step 2 uses it
};

HalfBridgeStep1 designHalfBridgeStep1(const HalfBridgeInputs& inputs);

enum class HalfBridgeStep2Outcome {
    Designed,
    NoStep1,           // no successful step 1 to build on
    WindowAreaInvalid, // not positive or out of range
    SectionInvalid,    // not positive, or the core power or turns overflow
    CorePowerTooLow,   // the core carries less than the overall power: message 11
};

struct HalfBridgeStep2 {
    HalfBridgeStep2Outcome outcome = HalfBridgeStep2Outcome::Designed;
    double windowArea_cm2 = 0;
    double section_cm2 = 0;
    double corePower_W = 0; // the power the core can carry; also set with CorePowerTooLow
    double primaryVoltage_V = 0;
    double w1Turns = 0; // rounded to whole turns
    double w2Turns = 0; // rounded to whole turns, from the rounded W1
    double primaryCurrent_A = 0;
    double w1WireDiameter_mm = 0; // rounded to 2 decimals
    double w2WireDiameter_mm = 0; // rounded to 2 decimals
};

// Step 2 from the last successful step 1.
HalfBridgeStep2 designHalfBridgeStep2(const HalfBridgeStep1& step1, double windowArea_cm2, double section_cm2);

} // namespace kelvra
