#include "filters/active_filter.h"

#include "filters/component_value.h"

#include <cmath>

namespace kelvra {
namespace {

constexpr double pi = 3.14159265358979;

bool finitePositive(double x) { return std::isfinite(x) && x > 0; }

// A scale that leaves the double range came from the product f * R (or f * C); the more extreme of
// the two inputs (further from 1 in decades) is blamed.
ActiveFilterOutcome blameForOverflow(const ActiveFilterInput& in) {
    return std::fabs(std::log10(in.cutoffFrequency_Hz)) >= std::fabs(std::log10(in.fixedComponent))
               ? ActiveFilterOutcome::CutoffFrequencyCannotBeServed
               : ActiveFilterOutcome::FixedComponentCannotBeServed;
}

bool allFinite(const PrototypeCells& cells) {
    for (double x : cells)
        if (!std::isfinite(x))
            return false;
    return true;
}

// Equal resistors R, capacitors C(i) = k(i) / (2 pi f R): the prototype scaled to f.
void lowPass(ActiveFilterResult& r, const ActiveFilterInput& in) {
    const double resistance_ohm = 1000 * in.fixedComponent;
    r.capacitanceScale_F = 1 / (in.cutoffFrequency_Hz * (resistance_ohm * (2 * pi)));
    r.biasResistor_kOhm = roundComponent(in.fixedComponent * 1.67, 2);
    for (int i = 1; i <= r.order; ++i)
        r.capacitor_uF[i] = roundComponent((r.capacitanceScale_F * r.k[i]) * 1000000, 4);
}

// RC-CR transformation of the low-pass: every resistor becomes the capacitor C and every capacitor
// k(i) becomes a resistor 1 / k(i) in units of 1 / (2 pi f C), so the cutoff stays at f.
void highPass(ActiveFilterResult& r, const ActiveFilterInput& in) {
    const double capacitance_F = in.fixedComponent / 1000000;
    r.resistanceScale_ohm = 1 / (in.cutoffFrequency_Hz * (capacitance_F * (2 * pi)));
    for (int i = 1; i <= r.order; ++i) {
        r.resistor_ohm[i] = r.resistanceScale_ohm / r.k[i];
        r.resistor_kOhm[i] = roundComponent(r.resistor_ohm[i] / 1000, 2);
    }
}

} // namespace

ActiveFilterResult designActiveFilter(const ActiveFilterInput& input) {
    ActiveFilterResult result;
    result.order = input.order;
    if (!finitePositive(input.cutoffFrequency_Hz)) {
        result.outcome = ActiveFilterOutcome::CutoffFrequencyCannotBeServed;
        return result;
    }
    const ActiveCoefficientsResult coefficients = activeCoefficients(input.characteristic, input.order);
    if (coefficients.lookup != PrototypeLookup::Found) {
        result.outcome = ActiveFilterOutcome::OrderCannotBeServed;
        return result;
    }
    if (!finitePositive(input.fixedComponent)) {
        result.outcome = ActiveFilterOutcome::FixedComponentCannotBeServed;
        return result;
    }
    result.k = coefficients.k;
    if (input.kind == FilterKind::LowPass)
        lowPass(result, input);
    else
        highPass(result, input);

    const double scale = input.kind == FilterKind::LowPass ? result.capacitanceScale_F : result.resistanceScale_ohm;
    if (!finitePositive(scale) || !std::isfinite(result.biasResistor_kOhm) || !allFinite(result.capacitor_uF) ||
        !allFinite(result.resistor_ohm) || !allFinite(result.resistor_kOhm)) {
        const ActiveFilterOutcome blamed = blameForOverflow(input);
        result = ActiveFilterResult{};
        result.order = input.order;
        result.outcome = blamed;
        return result;
    }
    result.outcome = ActiveFilterOutcome::Designed;
    return result;
}

} // namespace kelvra
