// Design of a mains transformer with one mains winding and up to five secondary windings: the
// windings are entered one at a time (each entry renews the overall power, the recommended core
// section and the core loading), then the section of the available core gives the turns and wire
// diameters of every winding.
#pragma once

#include <array>
#include <string_view>

namespace kelvra {

// Winding numbers 0..6 have a cell; cell 0 is never used, 1..5 are the windings the list allows
// and 6 takes one entry beyond the largest count.
inline constexpr int mainsWindingCells = 7;

// Everything the entries build up while the window is open (nothing of it is reset by a new
// design). The computations below update it as the window's state.
struct MainsTransformerState {
    int coreType = 0;               // 1..5 in the order of mainsCoreTypeItems, 0 before any choice
    int windingCount = 0;           // number of secondary windings, 1..5
    int nextWinding = 1;            // number of the winding the next entry fills
    double secondaryPowerSum_W = 0; // sum of voltage x current of the entered windings
    double mainsVoltage_V = 0;
    std::array<double, mainsWindingCells> windingVoltage_V{};
    std::array<double, mainsWindingCells> windingCurrent_A{};
    double induction_T = 0;              // from the core loading table
    double currentDensity_A_per_mm2 = 0; // from the core loading table
    double recommendedSection_cm2 = 0;   // unrounded
    double section_cm2 = 0;              // of the available core, as last given
};

enum class WindingEntryOutcome {
    Entered,
    NoCoreType,            // no core type chosen
    NoWindingCount,        // no number of windings chosen
    MainsVoltageInvalid,   // below 1 V or out of range
    WindingStoreFull,      // every cell up to winding 6 is filled; nothing is stored
    WindingVoltageInvalid, // below 1 V or out of range
    WindingCurrentInvalid, // not positive, or the power it adds is out of range
};

struct WindingEntry {
    WindingEntryOutcome outcome = WindingEntryOutcome::Entered;
    double overallPower_W = 0;         // 1.5 x the power sum; shown with 1 decimal
    double recommendedSection_cm2 = 0; // shown with 1 decimal
    bool allEntered = false;           // the next winding number is beyond the declared count
};

// One entry of a secondary winding. Values read before a failing check stay stored, as the
// window's fields do: the core type, the count, the mains voltage and the winding's own cell.
WindingEntry enterMainsWinding(MainsTransformerState& state, std::string_view coreTypeText,
                               std::string_view windingCountText, double mainsVoltage_V, double windingVoltage_V,
                               double windingCurrent_A);

enum class MainsDesignOutcome {
    Designed,
    SectionNotPositive,      // the section typed is 0 or less
    SectionBelowRecommended, // below the unrounded recommended section
    NothingEntered,          // no winding has been entered yet, so no core loading is known
    MainsVoltageInvalid,     // the mains voltage stored by a failed entry is below 1 V
    SectionOutOfRange,       // the section is not a usable number or the turns overflow
};

struct MainsWindingDesign {
    bool entered = false; // a winding never entered counts as 0 V and 0 A
    double voltage_V = 0;
    double current_A = 0;
    double turns = 0;           // rounded to whole turns
    double wireDiameter_mm = 0; // rounded to 2 decimals
};

struct MainsTransformerDesign {
    MainsDesignOutcome outcome = MainsDesignOutcome::Designed;
    double turnsPerVolt = 0;
    double mainsTurns = 0;            // rounded to whole turns
    double mainsCurrentNominal_A = 0; // without margin; sets the mains wire
    double mainsCurrent_A = 0;        // with 10 % margin, rounded to 2 decimals
    double mainsWireDiameter_mm = 0;  // rounded to 2 decimals
    int windingCount = 0;
    std::array<MainsWindingDesign, mainsWindingCells> windings{}; // 1..windingCount are used
};

// The design for the available core section; the section is stored in the state even when the
// design is refused.
MainsTransformerDesign designMainsTransformer(MainsTransformerState& state, double section_cm2);

} // namespace kelvra
