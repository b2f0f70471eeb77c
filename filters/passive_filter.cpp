#include "filters/passive_filter.h"

#include "filters/component_value.h"

#include <cmath>

namespace kelvra {
namespace {

constexpr double pi = 3.14159265358979;

bool finitePositive(double x) { return std::isfinite(x) && x > 0; }

// Every element is g * cb, cb / g, g * lb or lb / g. When a scale or an element leaves the range of
// a double, the product or quotient of resistance and frequency did; the more extreme of the two
// inputs (further from 1 in decades) is the one to blame.
PassiveFilterOutcome blameForOverflow(const PassiveFilterInput& in) {
    return std::fabs(std::log10(in.cutoffFrequency_kHz)) >= std::fabs(std::log10(in.loadResistance_ohm))
               ? PassiveFilterOutcome::CutoffFrequencyCannotBeServed
               : PassiveFilterOutcome::LoadResistanceCannotBeServed;
}

bool allFinite(const PrototypeCells& cells) {
    for (double x : cells)
        if (!std::isfinite(x))
            return false;
    return true;
}

// Low-pass: the prototype's shunt C and series L scale directly.
void lowPassElements(PassiveFilterResult& r, const PassivePrototype& p, bool cauer) {
    for (int k = 1; k <= r.order; ++k) {
        if (k % 2 == 1) {
            r.element[k] = roundComponent(p.g[k] * r.capacitanceScale_nF, 3);
        } else {
            r.element[k] = roundComponent(p.g[k] * r.inductanceScale_uH, 1);
            if (cauer)
                r.resonatingCapacitor_nF[k] = roundComponent(p.resonatingCap[k] * r.capacitanceScale_nF, 1);
        }
    }
}

// High-pass: the low-pass to high-pass transformation s -> 1/s turns each C into an L of 1/C and
// each L into a C of 1/L; the Cauer branch (dual ladder) becomes shunt L(k) in series with 1/c'(k).
void highPassElements(PassiveFilterResult& r, const PassivePrototype& p, bool cauer) {
    for (int k = 1; k <= r.order; ++k) {
        if (k % 2 == 1) {
            r.element[k] = roundComponent(r.capacitanceScale_nF / p.g[k], 3);
        } else {
            r.element[k] = roundComponent(r.inductanceScale_uH / p.g[k], 1);
            if (cauer)
                r.resonatingCapacitor_nF[k] = roundComponent(r.capacitanceScale_nF / p.resonatingCap[k], 1);
        }
    }
}

} // namespace

PassiveFilterResult designPassiveFilter(const PassiveFilterInput& input) {
    PassiveFilterResult result;
    result.order = input.order;
    const PassivePrototypeResult prototype = passivePrototype(input.characteristic, input.order);
    if (prototype.lookup == PrototypeLookup::CauerBelowFifthOrder) {
        result.outcome = PassiveFilterOutcome::CauerBelowFifthOrder;
        return result;
    }
    if (prototype.lookup != PrototypeLookup::Found) {
        result.outcome = PassiveFilterOutcome::OrderCannotBeServed;
        return result;
    }
    if (!finitePositive(input.loadResistance_ohm)) {
        result.outcome = PassiveFilterOutcome::LoadResistanceCannotBeServed;
        return result;
    }
    if (!finitePositive(input.cutoffFrequency_kHz)) {
        result.outcome = PassiveFilterOutcome::CutoffFrequencyCannotBeServed;
        return result;
    }

    // Impedance and frequency scaling of a 1-ohm, 1-rad/s prototype: L = g R / w, C = g / (R w).
    result.angularFrequency = input.cutoffFrequency_kHz * (2 * pi);
    result.inductanceScale_uH = (input.loadResistance_ohm / result.angularFrequency) * 1000;
    result.capacitanceScale_nF = (1 / (input.loadResistance_ohm * result.angularFrequency)) * 1000000;
    if (!finitePositive(result.inductanceScale_uH) || !finitePositive(result.capacitanceScale_nF)) {
        const PassiveFilterOutcome blamed = blameForOverflow(input);
        result = PassiveFilterResult{};
        result.order = input.order;
        result.outcome = blamed;
        return result;
    }
    result.outcome = PassiveFilterOutcome::Designed;

    const bool cauer = input.characteristic == PassiveCharacteristic::Cauer;
    if (input.kind == FilterKind::LowPass)
        lowPassElements(result, prototype.prototype, cauer);
    else
        highPassElements(result, prototype.prototype, cauer);

    if (!allFinite(result.element) || !allFinite(result.resonatingCapacitor_nF)) {
        const PassiveFilterOutcome blamed = blameForOverflow(input);
        result = PassiveFilterResult{};
        result.order = input.order;
        result.outcome = blamed;
    }
    return result;
}

} // namespace kelvra
