#include "power/rectifier.h"

#include "framework/number_rules.h"
#include "framework/value_checks.h"
#include "power/power_descriptions.h"
#include "power/transformer_cores.h"

#include <cmath>

namespace kelvra {
namespace {

constexpr double pi = 3.14159265358979;
constexpr double mainsFrequency_Hz = 50;
constexpr double coreInduction_T = 1.4;
constexpr double diodeForwardVoltage_V = 0.7;

} // namespace

const std::array<RectifierCircuit, 4> rectifierCircuits = {{
    {"Однополупериодный", 1, 2.3, 1, 1, 1, 121},
    {"Двухполупериодный", 2, 4.7, 1, 1, 0.5, 122},
    {"Мостовой", 2, 3.5, 2, 1, 1 / std::sqrt(2.0), 123},
    {"С удвоением", 1, 0.9, 1, 0.5, std::sqrt(2.0), 124},
}};

const RectifierCircuit* rectifierCircuit(std::string_view text) {
    for (const RectifierCircuit& circuit : rectifierCircuits)
        if (circuit.item == text)
            return &circuit;
    return nullptr;
}

CutoffAngleSearch findCutoffAngle(double lossParameterA) {
    CutoffAngleSearch search;
    if (!(lossParameterA > 0) || !std::isfinite(lossParameterA))
        return search;
    double angle = 32;
    double step = 32;
    // Each pass halves the step, so within about 1100 passes it no longer moves the angle (at the
    // latest when it underflows to 0) and the loop ends.
    for (;;) {
        const double theta = pi * angle / 180;
        const double relativeError = ((std::tan(theta) - theta) - lossParameterA) / lossParameterA;
        search.angle_deg = angle;
        search.angle_rad = theta;
        if (std::fabs(relativeError) <= 0.01) {
            search.found = true;
            return search;
        }
        step /= 2;
        ++search.halvings;
        const double next = relativeError > 0 ? angle - step : angle + step;
        if (next == angle)
            return search;
        angle = next;
    }
}

RectifierOutcome designRectifier(RectifierState& state, std::string_view circuitText, std::string_view coreText,
                                 double rectifiedVoltage_V, double ripplePercent, double loadCurrent_A) {
    const RectifierCircuit* circuit = rectifierCircuit(circuitText);
    if (circuit == nullptr)
        return RectifierOutcome::NoCircuit;
    state.pulsesPerPeriod = circuit->pulsesPerPeriod;
    state.resistanceCoefficient = circuit->resistanceCoefficient;
    state.diodesInSeries = circuit->diodesInSeries;
    state.voltageFactor = circuit->voltageFactor;
    state.currentFactor = circuit->currentFactor;
    const auto woundLegs = rectifierCoreWoundLegs(coreText);
    if (!woundLegs)
        return RectifierOutcome::NoCore;
    state.woundLegs = *woundLegs;

    const double u0 = rectifiedVoltage_V;
    const double i0 = loadCurrent_A;
    state.rectifiedVoltage_V = u0;
    state.loadCurrent_A = i0;
    if (u0 <= 0)
        return RectifierOutcome::RectifiedVoltageNotPositive;
    if (!std::isfinite(u0))
        return RectifierOutcome::RectifiedVoltageOutOfRange;
    if (ripplePercent < 1)
        return RectifierOutcome::RippleBelowOnePercent;
    if (!std::isfinite(ripplePercent))
        return RectifierOutcome::RippleOutOfRange;
    if (i0 <= 0)
        return RectifierOutcome::LoadCurrentNotPositive;
    if (!std::isfinite(i0))
        return RectifierOutcome::LoadCurrentOutOfRange;

    const double pk = ripplePercent / 100;
    state.ripple = pk;
    const double mph = state.pulsesPerPeriod;
    const double fB = coreInduction_T * mainsFrequency_Hz;
    // Winding resistance of a transformer designed for this load: r = kr·U0/(I0·f·B)·⁴√(f·B·s/(U0·I0)).
    const double rtr =
        state.resistanceCoefficient * u0 * std::pow((fB * std::fabs(state.woundLegs)) / (i0 * u0), 0.25) / (fB * i0);
    // Dynamic resistance of a silicon diode at its mean current.
    const double rd = (diodeForwardVoltage_V * mph) / (3 * i0);
    const double rsum = rtr + rd * state.diodesInSeries;
    // Loss parameter of a capacitor-input rectifier: tan θ − θ = π·r·I0/(m·U0).
    const double lossParameterA = pi * rsum * i0 / (u0 * mph);
    const CutoffAngleSearch search = findCutoffAngle(lossParameterA);
    if (!search.found)
        return RectifierOutcome::CutoffAngleNotFound;

    const double theta = search.angle_rad;
    const double conduction = std::sin(theta) - theta * std::cos(theta);
    const double peakFactorF = pi * (1 - std::cos(theta)) / conduction;
    const double voltageFactorB = 1 / (std::sqrt(2.0) * std::cos(theta));
    const double rmsFactorD =
        std::sqrt(pi * (theta * (1 + std::cos(2 * theta) / 2) - 0.75 * std::sin(2 * theta))) / conduction;

    const double u2 = state.voltageFactor * voltageFactorB * u0;
    const double idmax = peakFactorF * i0 / mph;
    const double idef = rmsFactorD * i0 / mph;
    const double idsr = i0 / mph;
    const double i2 = state.currentFactor * rmsFactorD * i0;
    // Filter capacitor for the ripple: the charge drawn between the pulses over the allowed swing.
    const double cf = i0 * (1 / mph + theta / pi) / (u0 * mainsFrequency_Hz * pk * mph * 2);
    const double noLoadPeak = std::sqrt(2.0) * u2 / state.voltageFactor;
    if (!allFinite({u2, noLoadPeak}))
        return RectifierOutcome::RectifiedVoltageOutOfRange;
    if (!allFinite({idmax, idef, idsr, i2, cf, 1e6 * cf, u2 * i2}))
        return RectifierOutcome::LoadCurrentOutOfRange;

    state.totalResistance_Ohm = rsum;
    state.windingVoltage_V = u2;
    state.windingCurrent_A = i2;
    state.peakDiodeCurrent_A = idmax;
    state.averageDiodeCurrent_A = idsr;
    state.effectiveDiodeCurrent_A = idef;
    state.capacitance_F = cf;
    // A load characteristic belongs to the design it was computed for.
    state.characteristicCurrent_A = 0;
    state.characteristicVoltage_V = 0;
    return RectifierOutcome::Designed;
}

LoadCharacteristicOutcome computeLoadCharacteristic(RectifierState& state, double loadCurrent_A) {
    const double i0 = state.loadCurrent_A;
    if (!(i0 > 0) || !std::isfinite(i0))
        return LoadCharacteristicOutcome::NoLoadCurrent;
    if (loadCurrent_A < 0.1 * i0 || loadCurrent_A > 2 * i0)
        return LoadCharacteristicOutcome::CurrentOutOfRange;

    const double u0 = state.rectifiedVoltage_V;
    const double mph = state.pulsesPerPeriod;
    const double ku = state.voltageFactor;
    const bool designed = state.totalResistance_Ohm > 0 && state.windingVoltage_V > 0;
    if (!designed || !(u0 > 0) || !std::isfinite(u0) || !(mph > 0) || !(ku > 0))
        return LoadCharacteristicOutcome::NoDesign;

    const double noLoadPeak = std::sqrt(2.0) * state.windingVoltage_V / ku;
    const double lossParameterA = state.totalResistance_Ohm * loadCurrent_A * pi / (u0 * mph);
    const CutoffAngleSearch search = findCutoffAngle(lossParameterA);
    if (!search.found)
        return LoadCharacteristicOutcome::CutoffAngleNotFound;
    // The capacitor charges to the peak winding voltage less the drop over the conduction angle.
    const double outputVoltage = std::cos(search.angle_rad) * noLoadPeak;
    if (!std::isfinite(outputVoltage))
        return LoadCharacteristicOutcome::NoDesign;
    // The current and its voltage are kept together, so the memory never pairs a refused current
    // with the voltage of another.
    state.characteristicCurrent_A = loadCurrent_A;
    state.characteristicVoltage_V = outputVoltage;
    return LoadCharacteristicOutcome::Computed;
}

RectifierResultSet rectifierResultSet(const RectifierState& state) {
    const auto shown = [](std::string_view name, double value) {
        return roundedAsShown(describe::kRectifier.result(name), value);
    };
    RectifierResultSet set;
    set.windingVoltage_V = shown("winding-voltage", state.windingVoltage_V);
    set.windingCurrent_A = shown("winding-current", state.windingCurrent_A);
    set.peakDiodeCurrent_A = shown("peak-diode-current", state.peakDiodeCurrent_A);
    set.averageDiodeCurrent_A = shown("average-diode-current", state.averageDiodeCurrent_A);
    set.effectiveDiodeCurrent_A = shown("effective-diode-current", state.effectiveDiodeCurrent_A);
    // The capacitance is cut down to whole microfarads, not rounded.
    set.capacitance_uF = std::floor(1e6 * state.capacitance_F);
    set.power_W = shown("transformer-power", state.windingVoltage_V * state.windingCurrent_A);
    set.characteristicCurrent_A = state.characteristicCurrent_A;
    set.characteristicVoltage_V = shown("characteristic-voltage", state.characteristicVoltage_V);
    return set;
}

} // namespace kelvra
