#include "components/pot_core.h"

#include "components/component_descriptions.h"

#include <array>
#include <cmath>

namespace kelvra {

namespace {

// Carbonyl-iron pot cores of the list, in list order.
constexpr std::array<PotCore, 6> potCoreTable{{
    {"СБ-9а", 7.1},
    {"СБ-12а", 6.7},
    {"СБ-23-11а", 4},
    {"СБ-23-17а", 4.5},
    {"СБ-28а", 4.3},
    {"СБ-34а", 4.4},
}};

} // namespace

std::span<const PotCore> potCores() { return potCoreTable; }

std::optional<double> potCoreCoefficient(std::string_view name) {
    for (const PotCore& core : potCoreTable)
        if (core.name == name)
            return core.coefficient;
    return std::nullopt;
}

PotCoreResult computePotCore(PotCoreMode mode, double coreCoefficient, double value) {
    PotCoreResult result;
    if (!(value > 0) || !std::isfinite(value)) {
        result.outcome = PotCoreOutcome::ValueInvalid;
        return result;
    }
    if (!(coreCoefficient > 0) || !std::isfinite(coreCoefficient)) {
        result.outcome = PotCoreOutcome::CoreNotChosen;
        return result;
    }
    // N = k * sqrt(L), L in uH: the core's turns-to-inductance relation.
    const double raw = mode == PotCoreMode::Turns ? coreCoefficient * std::sqrt(value)
                                                  : (value / coreCoefficient) * (value / coreCoefficient);
    if (!std::isfinite(raw)) {
        result.outcome = PotCoreOutcome::ResultOutOfRange;
        return result;
    }
    if (mode == PotCoreMode::Turns)
        result.turns = roundedAsShown(describe::kPotCore.result("turns"), raw);
    else
        result.inductance_uH = roundedAsShown(describe::kPotCore.result("inductance"), raw);
    return result;
}

} // namespace kelvra
