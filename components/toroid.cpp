#include "components/toroid.h"

#include <cmath>

namespace kelvra {
namespace {

// L [µH] = µ · N² · h · (D − d) / (2500 · (D + d)), h, D, d in mm: the inductance of a
// rectangular-section toroid, µ0·µ·N²·h·ln(D/d)/(2π), with ln(D/d) taken as 2(D−d)/(D+d).
constexpr double kModelConstant = 2500.0;
// The same constant divided by 5², for the measurement taken with 5 turns.
constexpr double kFiveTurnConstant = 100.0;

bool isRing(const ToroidCore& core) { return core.outerDiameter_mm > core.innerDiameter_mm; }

ToroidAnswer answer(double value) {
    if (!std::isfinite(value))
        return {ToroidOutcome::ResultOutOfRange, 0};
    return {ToroidOutcome::Computed, value};
}

} // namespace

ToroidAnswer toroidTurns(double inductance_uH, double permeability, const ToroidCore& core) {
    if (!isRing(core))
        return {ToroidOutcome::OuterDiameterNotAboveInner, 0};
    const double sum = core.outerDiameter_mm + core.innerDiameter_mm;
    const double difference = core.outerDiameter_mm - core.innerDiameter_mm;
    return answer(std::sqrt(kModelConstant * inductance_uH * sum / (core.height_mm * difference * permeability)));
}

ToroidAnswer toroidInductance(double turns, double permeability, const ToroidCore& core) {
    if (!isRing(core))
        return {ToroidOutcome::OuterDiameterNotAboveInner, 0};
    const double sum = core.outerDiameter_mm + core.innerDiameter_mm;
    const double difference = core.outerDiameter_mm - core.innerDiameter_mm;
    return answer(core.height_mm * difference * permeability * (turns * turns) / (sum * kModelConstant));
}

ToroidAnswer toroidPermeability(double inductanceAt5Turns_uH, const ToroidCore& core) {
    if (!isRing(core))
        return {ToroidOutcome::OuterDiameterNotAboveInner, 0};
    const double sum = core.outerDiameter_mm + core.innerDiameter_mm;
    const double difference = core.outerDiameter_mm - core.innerDiameter_mm;
    return answer(sum * kFiveTurnConstant * inductanceAt5Turns_uH / (difference * core.height_mm));
}

} // namespace kelvra
