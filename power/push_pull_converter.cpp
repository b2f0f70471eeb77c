#include "power/push_pull_converter.h"

#include "framework/number_rules.h"
#include "framework/value_checks.h"

#include <cmath>

namespace kelvra {
namespace {

// Wire diameter in mm for a current in A at about 3.5 A/mm²: d = 0.6·√I.
double wireDiameter(double current_A) { return roundHalfEven(0.6 * std::sqrt(current_A), 2); }

PushPullStep1Outcome checkInputs(const PushPullInputs& in) {
    using O = PushPullStep1Outcome;
    if (!isPositiveFinite(in.outputVoltage_V))
        return O::OutputVoltageInvalid;
    if (!isPositiveFinite(in.loadCurrent_A))
        return O::LoadCurrentInvalid;
    if (!isPositiveFinite(in.saturationInduction_T))
        return O::InductionInvalid;
    if (!isPositiveFinite(in.frequency_kHz))
        return O::FrequencyInvalid;
    if (!isPositiveFinite(in.supplyVoltage_V))
        return O::SupplyVoltageInvalid;
    if (in.supplyVoltage_V <= pushPullTransistorDrop_V)
        return O::SupplyVoltageAtOrBelowDrop;
    if (!isPositiveFinite(in.efficiency))
        return O::EfficiencyInvalid;
    if (!isPositiveFinite(in.currentGain))
        return O::CurrentGainInvalid;
    return O::Designed;
}

} // namespace

PushPullStep1 designPushPullStep1(const PushPullInputs& inputs) {
    using O = PushPullStep1Outcome;
    const auto refuse = [](O outcome) {
        PushPullStep1 refused;
        refused.outcome = outcome;
        return refused;
    };
    if (const O outcome = checkInputs(inputs); outcome != O::Designed)
        return refuse(outcome);

    PushPullStep1 step;
    step.inputs = inputs;
    const double us = inputs.supplyVoltage_V;
    const double eta = inputs.efficiency;
    // The idle transistor sees twice the supply plus the switching overshoot.
    step.peakCollectorVoltage_V = 2.5 * us;
    step.outputPower_W = inputs.loadCurrent_A * inputs.outputVoltage_V;
    step.supplyCurrent_A = 1.1 * step.outputPower_W / ((us - pushPullTransistorDrop_V) * eta);
    step.peakCollectorCurrent_A = 1.1 * step.supplyCurrent_A;
    // Base current for saturation at the collector current, with 20 % margin for the divider.
    step.baseCurrent_A = step.supplyCurrent_A / inputs.currentGain;
    step.baseCurrentWithMargin_A = 1.2 * step.baseCurrent_A;
    step.period_s = 1 / (1000 * inputs.frequency_kHz);
    // Core section from the power a square-wave transformer core can pass at this period and induction.
    step.requiredSection_cm2 = 8 * std::sqrt(step.period_s * step.outputPower_W / (inputs.saturationInduction_T * eta));

    if (!std::isfinite(step.peakCollectorVoltage_V))
        return refuse(O::SupplyVoltageInvalid);
    if (!allFinite({step.outputPower_W, step.supplyCurrent_A, step.peakCollectorCurrent_A}) ||
        step.supplyCurrent_A == 0)
        return refuse(O::LoadCurrentInvalid);
    // The divider resistors go with 1/Ib: a vanishing base current leaves them unbounded.
    if (!allFinite({step.baseCurrent_A, step.baseCurrentWithMargin_A, 5 / step.baseCurrent_A}))
        return refuse(O::CurrentGainInvalid);
    if (!std::isfinite(step.period_s))
        return refuse(O::FrequencyInvalid);
    if (!std::isfinite(step.requiredSection_cm2))
        return refuse(O::InductionInvalid);
    return step;
}

PushPullStep2 designPushPullStep2(const PushPullStep1& step1, double section_cm2, double baseEmitterVoltage_V) {
    using O = PushPullStep2Outcome;
    const auto refuse = [](O outcome) {
        PushPullStep2 refused;
        refused.outcome = outcome;
        return refused;
    };
    if (step1.outcome != PushPullStep1Outcome::Designed)
        return refuse(O::NoStep1);
    if (section_cm2 <= 0 || section_cm2 < step1.requiredSection_cm2 || !std::isfinite(section_cm2))
        return refuse(O::SectionInvalid);
    if (!isPositiveFinite(baseEmitterVoltage_V))
        return refuse(O::BaseEmitterVoltageInvalid);

    const PushPullInputs& in = step1.inputs;
    const double us = in.supplyVoltage_V;
    const double ube = baseEmitterVoltage_V;
    const double ib = step1.baseCurrent_A;
    PushPullStep2 step;
    step.section_cm2 = section_cm2;
    step.baseEmitterVoltage_V = ube;
    // The divider drops five times Ube across R2 at the base current; R1 carries it from the supply.
    step.r2_Ohm = 5 * ube / ib;
    step.r1_Ohm = (us / ube) * 1.5 * step.r2_Ohm;
    // Faraday's law over a half period, flux swinging from −Bm to +Bm: w = U·T/(4·B·S), S in cm².
    const double windingVoltage = us - pushPullWindingDrop_V;
    step.w1Turns = roundHalfEven(step1.period_s * 2500 * windingVoltage / (section_cm2 * in.saturationInduction_T), 0);
    // Output and feedback windings in the voltage ratio, the output with 15 % for its losses.
    step.w2Turns = roundHalfEven(in.outputVoltage_V * 1.15 * step.w1Turns / windingVoltage, 0);
    step.w3Turns = roundHalfEven((ube + step.r2_Ohm * ib) * step.w1Turns / windingVoltage, 1);
    step.w1WireDiameter_mm = wireDiameter(step1.peakCollectorCurrent_A);
    step.w2WireDiameter_mm = wireDiameter(in.loadCurrent_A);
    step.w3WireDiameter_mm = wireDiameter(step1.baseCurrentWithMargin_A);

    if (!allFinite({step.w1Turns, step.w2Turns}))
        return refuse(O::SectionInvalid);
    if (!allFinite({step.r1_Ohm, step.r2_Ohm, step.w3Turns}))
        return refuse(O::BaseEmitterVoltageInvalid);
    return step;
}

} // namespace kelvra
