// Band-pass filter of parallel-coupled quarter-wave strip resonators: from the pass band, order,
// characteristic, load resistance and substrate, the admittance inverters, the even- and odd-mode
// impedances of the n + 1 coupled sections and the width, gap and length of each section, or the
// section that cannot be made and why; and the filter as shown, ready for its response.
#pragma once

#include "filters/coupled_line_filter.h"
#include "filters/coupled_section.h"
#include "filters/filter_tables.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvra {

struct StriplineFilterInput {
    std::optional<StriplineCharacteristic> characteristic; // nothing while neither option is chosen
    int order = 0;
    double loadResistance_ohm = 0;
    double lowerEdge_MHz = 0;
    double upperEdge_MHz = 0;
    double foilThickness_mm = 0;
    double substrateThickness_mm = 0;
    double permittivity = 0;
};

// Input outcomes come in the order the inputs are read.
enum class StriplineFilterOutcome {
    Designed,
    SectionCannotBeMade,      // a section breaks a limit (refusedSection, sectionOutcome say which)
    OrderCannotBeServed,      // not 2..9
    CharacteristicNotChosen,  // neither Butterworth nor Chebyshev chosen
    ChebyshevBelowThirdOrder, // Chebyshev of order 2 (message 9)
    LoadResistanceCannotBeServed,
    LowerEdgeCannotBeServed,
    UpperEdgeCannotBeServed,     // also when not above the lower edge
    FoilThicknessCannotBeServed, // also when t >= 4 h
    SubstrateThicknessCannotBeServed,
    PermittivityCannotBeServed // also below 1
};

struct StriplineSection {
    double width_mm = 0; // shown values, 2 decimals
    double gap_mm = 0;
    double length_mm = 0;
};

struct StriplineFilterResult {
    StriplineFilterOutcome outcome = StriplineFilterOutcome::OrderCannotBeServed;
    int order = 0;
    double lowerEdge_Hz = 0;
    double upperEdge_Hz = 0;
    double centreFrequency_Hz = 0;          // f0, arithmetic mean of the edges
    double inverseFractionalBandwidth = 0;  // f0 / (upper - lower)
    double centreFrequencyShown_MHz = 0;    // 3 decimals
    PrototypeCells g{};                     // g1..gn
    PrototypeCells inverter{};              // cell k: J(k, k+1), k = 0..n
    PrototypeCells evenModeImpedance_ohm{}; // cell k: section k, k = 0..n
    PrototypeCells oddModeImpedance_ohm{};
    std::vector<StriplineSection> sections; // sections 0..n; empty when a section cannot be made
    int refusedSection = -1;                // the first section that cannot be made, from 0
    CoupledSectionResult refusal;           // its synthesis, with the outcome that names the limit
};

StriplineFilterResult designStriplineFilter(const StriplineFilterInput& input);

// The message for a section that cannot be made: the section as the window numbers it (from 1), the
// limit and a remedy. Empty for any other outcome. Its texts are marked for translation in the
// window's context ("kelvra::Polosk"); `translate` gives each in the language shown, none keeps them.
using SourceTranslation = std::string (*)(const char* source);
std::string sectionRefusalText(const StriplineFilterResult& result, SourceTranslation translate = nullptr);

// The filter as shown (the rounded widths, gaps and lengths) between the load resistances.
CoupledLineFilter shownFilter(const StriplineFilterInput& input, const StriplineFilterResult& result);

} // namespace kelvra
