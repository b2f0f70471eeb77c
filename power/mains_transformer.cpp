#include "power/mains_transformer.h"

#include "framework/number_rules.h"
#include "power/transformer_cores.h"

#include <cmath>
#include <cstddef>

namespace kelvra {
namespace {

bool isValidVoltage(double volts) { return volts >= 1 && std::isfinite(volts); }

// Recommended core section of a mains transformer, cm²: 0.7 times the fourth root of the overall
// power in W (the root is taken twice). It is a lower limit for the section typed, and a small one:
// the common rule for mains cores asks for about the square root of the power.
double recommendedSection(double powerSum_W) { return 0.7 * std::sqrt(std::sqrt(1.5 * powerSum_W)); }

// Wire diameter in mm for a current in A at a current density in A/mm²: d = 2·√(I/(π·j)) ≈ 1.13·√(I/j).
double wireDiameter(double current_A, double density_A_per_mm2) {
    return roundHalfEven(1.13 * std::sqrt(current_A / density_A_per_mm2), 2);
}

bool isFinite(const MainsTransformerDesign& design) {
    bool finite = std::isfinite(design.turnsPerVolt) && std::isfinite(design.mainsTurns) &&
                  std::isfinite(design.mainsCurrentNominal_A) && std::isfinite(design.mainsCurrent_A) &&
                  std::isfinite(design.mainsWireDiameter_mm);
    for (const MainsWindingDesign& winding : design.windings)
        finite = finite && std::isfinite(winding.turns) && std::isfinite(winding.wireDiameter_mm);
    return finite;
}

} // namespace

WindingEntry enterMainsWinding(MainsTransformerState& state, std::string_view coreTypeText,
                               std::string_view windingCountText, double mainsVoltage_V, double windingVoltage_V,
                               double windingCurrent_A) {
    WindingEntry entry;
    const auto refuse = [&entry](WindingEntryOutcome outcome) {
        entry.outcome = outcome;
        return entry;
    };

    const int coreType = mainsCoreTypeNumber(coreTypeText);
    if (coreType == 0)
        return refuse(WindingEntryOutcome::NoCoreType);
    state.coreType = coreType;
    const int count = mainsWindingCount(windingCountText);
    if (count == 0)
        return refuse(WindingEntryOutcome::NoWindingCount);
    state.windingCount = count;
    state.mainsVoltage_V = mainsVoltage_V;
    if (!isValidVoltage(mainsVoltage_V))
        return refuse(WindingEntryOutcome::MainsVoltageInvalid);
    if (state.nextWinding >= mainsWindingCells)
        return refuse(WindingEntryOutcome::WindingStoreFull);

    const auto cell = static_cast<std::size_t>(state.nextWinding);
    state.windingVoltage_V[cell] = windingVoltage_V;
    state.windingCurrent_A[cell] = windingCurrent_A;
    if (!isValidVoltage(windingVoltage_V))
        return refuse(WindingEntryOutcome::WindingVoltageInvalid);
    if (!(windingCurrent_A > 0) || !std::isfinite(windingCurrent_A))
        return refuse(WindingEntryOutcome::WindingCurrentInvalid);

    const double powerSum = state.secondaryPowerSum_W + windingCurrent_A * windingVoltage_V;
    if (!std::isfinite(1.5 * powerSum))
        return refuse(WindingEntryOutcome::WindingCurrentInvalid);

    state.secondaryPowerSum_W = powerSum;
    // The overall power counts the losses and the mains winding: 1.5 times the secondary power.
    entry.overallPower_W = 1.5 * powerSum;
    state.recommendedSection_cm2 = recommendedSection(powerSum);
    entry.recommendedSection_cm2 = state.recommendedSection_cm2;
    const CoreLoading loading = mainsCoreLoading(coreType, powerSum);
    state.induction_T = loading.induction_T;
    state.currentDensity_A_per_mm2 = loading.currentDensity_A_per_mm2;
    ++state.nextWinding;
    entry.allEntered = state.nextWinding > state.windingCount;
    return entry;
}

MainsTransformerDesign designMainsTransformer(MainsTransformerState& state, double section_cm2) {
    const auto refuse = [](MainsDesignOutcome outcome) {
        MainsTransformerDesign refused;
        refused.outcome = outcome;
        return refused;
    };

    state.section_cm2 = section_cm2;
    if (!(section_cm2 > 0))
        return refuse(MainsDesignOutcome::SectionNotPositive);
    if (section_cm2 < state.recommendedSection_cm2)
        return refuse(MainsDesignOutcome::SectionBelowRecommended);
    if (!std::isfinite(section_cm2))
        return refuse(MainsDesignOutcome::SectionOutOfRange);
    if (state.nextWinding <= 1)
        return refuse(MainsDesignOutcome::NothingEntered);
    if (!isValidVoltage(state.mainsVoltage_V))
        return refuse(MainsDesignOutcome::MainsVoltageInvalid);

    MainsTransformerDesign design;
    const double powerSum = state.secondaryPowerSum_W;
    const double mainsVoltage = state.mainsVoltage_V;
    // Turns per volt at 50 Hz: w/U = 10⁴ / (4.44 · 50 · B · S) ≈ 45/(B·S), taken as 50/(B·S) for
    // the voltage lost in the windings.
    design.turnsPerVolt = 50 / (section_cm2 * state.induction_T);
    design.mainsTurns = roundHalfEven(design.turnsPerVolt * mainsVoltage, 0);
    design.mainsCurrentNominal_A = powerSum / mainsVoltage;
    design.mainsWireDiameter_mm = wireDiameter(design.mainsCurrentNominal_A, state.currentDensity_A_per_mm2);
    design.mainsCurrent_A = roundHalfEven(1.1 * (powerSum / mainsVoltage), 2);

    design.windingCount = state.windingCount;
    for (int k = 1; k <= state.windingCount; ++k) {
        MainsWindingDesign& winding = design.windings[static_cast<std::size_t>(k)];
        // A cell at or beyond the next winding number holds at most a refused entry.
        winding.entered = k < state.nextWinding;
        if (winding.entered) {
            winding.voltage_V = state.windingVoltage_V[static_cast<std::size_t>(k)];
            winding.current_A = state.windingCurrent_A[static_cast<std::size_t>(k)];
        }
        winding.turns = roundHalfEven(winding.voltage_V * design.turnsPerVolt, 0);
        winding.wireDiameter_mm = wireDiameter(winding.current_A, state.currentDensity_A_per_mm2);
    }
    if (!isFinite(design))
        return refuse(MainsDesignOutcome::SectionOutOfRange);
    return design;
}

} // namespace kelvra
