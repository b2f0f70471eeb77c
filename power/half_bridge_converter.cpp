#include "power/half_bridge_converter.h"

#include "framework/number_rules.h"
#include "framework/value_checks.h"

#include <cmath>

namespace kelvra {
namespace {

// Wire diameter in mm for a current in A at about 3.5 A/mm²: d = 0.6·√I.
double wireDiameter(double current_A) { return roundHalfEven(0.6 * std::sqrt(current_A), 2); }

// The primary current at 80 % efficiency, drawn from the full supply.
double primaryCurrent(double overallPower_W, double supplyVoltage_V) {
    return overallPower_W / (0.8 * supplyVoltage_V);
}

} // namespace

HalfBridgeStep1 designHalfBridgeStep1(const HalfBridgeInputs& inputs) {
    using O = HalfBridgeStep1Outcome;
    const auto refuse = [](O outcome) {
        HalfBridgeStep1 refused;
        refused.outcome = outcome;
        return refused;
    };
    if (!isPositiveFinite(inputs.outputVoltage_V))
        return refuse(O::OutputVoltageInvalid);
    if (!isPositiveFinite(inputs.loadCurrent_A))
        return refuse(O::LoadCurrentInvalid);
    if (!isPositiveFinite(inputs.induction_T))
        return refuse(O::InductionInvalid);
    const double frequency_Hz = 1000 * inputs.frequency_kHz;
    if (!isPositiveFinite(frequency_Hz))
        return refuse(O::FrequencyInvalid);
    if (!isPositiveFinite(inputs.supplyVoltage_V))
        return refuse(O::SupplyVoltageInvalid);
    if (!isPositiveFinite(inputs.saturationVoltage_V))
        return refuse(O::SaturationVoltageInvalid);
    // The primary sees half the supply less the saturated switch; nothing is left at or below it.
    if (inputs.supplyVoltage_V / 2 <= inputs.saturationVoltage_V)
        return refuse(O::SupplyVoltageAtOrBelowSaturationDrop);

    HalfBridgeStep1 step;
    step.inputs = inputs;
    step.frequency_Hz = frequency_Hz;
    // Overall power of a transformer with a rectified secondary: 1.3 times the load power.
    step.overallPower_W = roundHalfEven(1.3 * (inputs.outputVoltage_V * inputs.loadCurrent_A), 0);
    if (!std::isfinite(step.overallPower_W))
        return refuse(O::LoadCurrentInvalid);
    if (!std::isfinite(primaryCurrent(step.overallPower_W, inputs.supplyVoltage_V)))
        return refuse(O::SupplyVoltageInvalid);
    return step;
}

HalfBridgeStep2 designHalfBridgeStep2(const HalfBridgeStep1& step1, double windowArea_cm2, double section_cm2) {
    using O = HalfBridgeStep2Outcome;
    const auto refuse = [](O outcome) {
        HalfBridgeStep2 refused;
        refused.outcome = outcome;
        return refused;
    };
    if (step1.outcome != HalfBridgeStep1Outcome::Designed)
        return refuse(O::NoStep1);
    if (!isPositiveFinite(windowArea_cm2))
        return refuse(O::WindowAreaInvalid);
    if (!isPositiveFinite(section_cm2))
        return refuse(O::SectionInvalid);

    const HalfBridgeInputs& in = step1.inputs;
    HalfBridgeStep2 step;
    step.windowArea_cm2 = windowArea_cm2;
    step.section_cm2 = section_cm2;
    // Overall power a ferrite core carries: P = B·f·Sc·So/150 (W, T, Hz, cm²).
    step.corePower_W = in.induction_T * step1.frequency_Hz * section_cm2 * windowArea_cm2 / 150;
    if (!std::isfinite(step.corePower_W))
        return refuse(O::SectionInvalid);
    if (step.corePower_W < step1.overallPower_W) {
        HalfBridgeStep2 refused = refuse(O::CorePowerTooLow);
        refused.corePower_W = step.corePower_W;
        return refused;
    }

    step.primaryVoltage_V = in.supplyVoltage_V / 2 - in.saturationVoltage_V;
    // Faraday's law over a half period, flux swinging from −B to +B: w = U/(4·f·B·S), S in cm².
    step.w1Turns = roundHalfEven(2500 * step.primaryVoltage_V / (section_cm2 * in.induction_T * step1.frequency_Hz), 0);
    step.w2Turns = roundHalfEven(in.outputVoltage_V * step.w1Turns / step.primaryVoltage_V, 0);
    step.primaryCurrent_A = primaryCurrent(step1.overallPower_W, in.supplyVoltage_V);
    step.w1WireDiameter_mm = wireDiameter(step.primaryCurrent_A);
    step.w2WireDiameter_mm = wireDiameter(in.loadCurrent_A);
    if (!allFinite({step.w1Turns, step.w2Turns}))
        return refuse(O::SectionInvalid);
    return step;
}

} // namespace kelvra
