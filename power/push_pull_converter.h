// Design of a self-oscillating push-pull converter (two bipolar transistors, base divider R1-R2,
// transformer with a centre-tapped collector winding W1, output winding W2 and centre-tapped
// feedback winding W3), in two steps: the core section and transistor stress it needs, then the
// resistors, turns and wires for the core actually used.
#pragma once

#include <array>
#include <string_view>

namespace kelvra {

// Efficiencies offered by the efficiency list; the window reads the chosen text as a number.
inline constexpr std::array<std::string_view, 6> pushPullEfficiencyItems = {"0.6", "0.7", "0.75", "0.8", "0.85", "0.9"};

// Voltage lost across a saturated transistor in the input-current estimate, and the one in the
// collector-winding turns; a supply at or below them cannot drive the converter.
inline constexpr double pushPullTransistorDrop_V = 2;
inline constexpr double pushPullWindingDrop_V = 1.5;

struct PushPullInputs {
    double outputVoltage_V = 0;
    double loadCurrent_A = 0;
    double saturationInduction_T = 0;
    double frequency_kHz = 0;
    double supplyVoltage_V = 0;
    double efficiency = 0;
    double currentGain = 0; // static h21e of the transistors
};

// In the order the inputs are checked.
enum class PushPullStep1Outcome {
    Designed,
    OutputVoltageInvalid,
    LoadCurrentInvalid, // not positive, or the power or currents overflow
    InductionInvalid,
    FrequencyInvalid,
    SupplyVoltageInvalid,       // not positive or out of range
    SupplyVoltageAtOrBelowDrop, // 2 V or less: nothing is left over the saturated transistor
    EfficiencyInvalid,
    CurrentGainInvalid, // not positive, or the base current is out of range
};

struct PushPullStep1 {
    PushPullStep1Outcome outcome = PushPullStep1Outcome::Designed;
    PushPullInputs inputs;             // as given; step 2 works with these
    double peakCollectorVoltage_V = 0; // shown with 0 decimals
    double outputPower_W = 0;
    double supplyCurrent_A = 0;
    double peakCollectorCurrent_A = 0; // shown with 2 decimals
    double baseCurrent_A = 0;
    double baseCurrentWithMargin_A = 0;
    double period_s = 0;
    double requiredSection_cm2 = 0; // unrounded; shown with 2 decimals
};

PushPullStep1 designPushPullStep1(const PushPullInputs& inputs);

enum class PushPullStep2Outcome {
    Designed,
    NoStep1,                   // no successful step 1 to build on
    SectionInvalid,            // not positive, below the required section, or turns overflow
    BaseEmitterVoltageInvalid, // not positive, or the resistors overflow
};

struct PushPullStep2 {
    PushPullStep2Outcome outcome = PushPullStep2Outcome::Designed;
    double section_cm2 = 0;
    double baseEmitterVoltage_V = 0;
    double r1_Ohm = 0;            // shown with 1 decimal
    double r2_Ohm = 0;            // shown with 1 decimal
    double w1Turns = 0;           // each half, rounded to whole turns
    double w2Turns = 0;           // rounded to whole turns
    double w3Turns = 0;           // each half, rounded to 1 decimal
    double w1WireDiameter_mm = 0; // each rounded to 2 decimals
    double w2WireDiameter_mm = 0;
    double w3WireDiameter_mm = 0;
};

// Step 2 from the last successful step 1.
PushPullStep2 designPushPullStep2(const PushPullStep1& step1, double section_cm2, double baseEmitterVoltage_V);

} // namespace kelvra
