// The filter calculators with discrete parts as kelvra-calc knows them: the passive LC ladder, the
// active low- and high-pass filter and the active band-pass filter, with the standard-parts inputs
// (series, tolerance, builds, seed, yield window) and their results.
#pragma once

#include "filters/active_filter.h"
#include "filters/bandpass.h"
#include "filters/passive_filter.h"
#include "framework/calculator_description.h"

#include <array>

namespace kelvra::describe {

// Two tables as one, for rows that several calculators share.
template <class Row, std::size_t A, std::size_t B>
constexpr std::array<Row, A + B> joined(const std::array<Row, A>& a, const std::array<Row, B>& b) {
    std::array<Row, A + B> all{};
    for (std::size_t i = 0; i < A; ++i)
        all[i] = a[i];
    for (std::size_t i = 0; i < B; ++i)
        all[A + i] = b[i];
    return all;
}

inline std::vector<ChoiceDescription> filterKinds() { return {{"low-pass", "low-pass"}, {"high-pass", "high-pass"}}; }
inline std::vector<ChoiceDescription> seriesChoices() {
    return {{"none", "none"}, {"E6", "E6"}, {"E12", "E12"}, {"E24", "E24"}, {"E48", "E48"}, {"E96", "E96"}, {"E192", "E192"}};
}

// The standard-parts inputs every calculator with parts ends with.
inline constexpr std::array<InputDescription, 5> kStandardPartInputs{{
    {.name = "series",
     .help = "Series of standard values, E6 ... E192: adds each part's standard value and the figures with them",
     .kind = InputKind::Choice,
     .choices = seriesChoices,
     .defaultValue = "none"},
    {.name = "tolerance-percent",
     .help = "With --series: tolerance of every part, %; adds the spread of the figures and the yield",
     .kind = InputKind::StepNumber},
    {.name = "runs", .help = "Builds of the tolerance analysis", .defaultValue = "500"},
    {.name = "seed", .help = "Seed of the tolerance analysis: the same seed gives the same builds", .defaultValue = "1"},
    {.name = "yield-window-percent",
     .help = "Window around the ideal cutoff (band-pass: centre) frequency that counts a build as good, %",
     .defaultValue = "5"},
}};

// Figures of a low- or high-pass response: the ideal design's, the standard design's with its
// deviation, and the 5th and 95th percentile of the builds.
inline constexpr std::array<ResultDescription, 11> kLowHighPassFigures{{
    {"cutoff-ideal-hz", "Hz"},
    {"cutoff-standard-hz", "Hz"},
    {"cutoff-deviation-percent", "%", 2},
    {"ripple-ideal-db", "dB", 3},
    {"ripple-standard-db", "dB", 3},
    {"ripple-deviation-percent", "%", 2},
    {"cutoff-p5-hz", "Hz"},
    {"cutoff-p95-hz", "Hz"},
    {"ripple-p5-db", "dB", 3},
    {"ripple-p95-db", "dB", 3},
    {"yield-percent", "%", 1},
}};

inline constexpr std::array<ResultDescription, 4> kPassiveParts{{
    {"c#", "nF"},
    {"l#", "uH"},
    {"c#-resonating", "nF"},
    {"c#-standard", "nF"},
}};
inline constexpr std::array<ResultDescription, 2> kPassiveStandardInductors{{
    {"l#-standard", "uH"},
    {"c#-resonating-standard", "nF"},
}};
inline constexpr auto kPassiveFilterResults = joined(joined(kPassiveParts, kPassiveStandardInductors), kLowHighPassFigures);

inline constexpr std::array<InputDescription, 5> kPassiveFilterOwnInputs{{
    {.name = "kind", .help = "Filter type", .kind = InputKind::Choice, .choices = filterKinds, .defaultValue = "low-pass"},
    {.name = "characteristic",
     .help = "Characteristic",
     .kind = InputKind::Choice,
     .choices = [] {
         return std::vector<ChoiceDescription>{
             {"butterworth", "butterworth"}, {"chebyshev", "chebyshev"}, {"cauer", "cauer"}};
     },
     .defaultValue = "butterworth"},
    {"order", "Order: 3, 5, 7 or 9", "porfil"},
    {"load-resistance-ohm", "Load resistance, Ohm", "sopnag"},
    {"cutoff-frequency-khz", "Cutoff frequency, kHz", "fsrez"},
}};
inline constexpr auto kPassiveFilterInputs = joined(kPassiveFilterOwnInputs, kStandardPartInputs);
inline constexpr OutcomeDescription<PassiveFilterOutcome> kPassiveFilterOutcomes[] = {
    {PassiveFilterOutcome::OrderCannotBeServed, "order", {}, "must be 3, 5, 7 or 9"},
    {PassiveFilterOutcome::CauerBelowFifthOrder, "order", {}, "a Cauer filter needs order 5 or more"},
    {PassiveFilterOutcome::LoadResistanceCannotBeServed, "load-resistance-ohm", "sopnag", "cannot be served"},
    {PassiveFilterOutcome::CutoffFrequencyCannotBeServed, "cutoff-frequency-khz", "fsrez", "cannot be served"},
};
inline constexpr CalculatorDescription kPassiveFilter{
    .name = "passive-filter",
    .window = "Passfil",
    .title = "Passive LC ladder low- or high-pass filter",
    .about = "Odd-order ladder for equal source and load resistance: capacitors c1, c3, ... and inductors "
             "l2, l4, ...; a Cauer filter adds the resonating capacitor of each inductor.",
    .inputs = kPassiveFilterInputs,
    .results = kPassiveFilterResults,
};

inline constexpr std::array<ResultDescription, 8> kActiveParts{{
    {"r1", "kOhm"},
    {"c#", "uF"},
    {"r#", "kOhm"},
    {"resistance-standard", "kOhm"},
    {"capacitance-standard", "uF"},
    {"r1-standard", "kOhm"},
    {"c#-standard", "uF"},
    {"r#-standard", "kOhm"},
}};
inline constexpr auto kActiveFilterResults = joined(kActiveParts, kLowHighPassFigures);

inline constexpr std::array<InputDescription, 8> kActiveFilterOwnInputs{{
    {.name = "kind", .help = "Filter type", .kind = InputKind::Choice, .choices = filterKinds, .defaultValue = "low-pass"},
    {.name = "characteristic",
     .help = "Characteristic (low-pass)",
     .kind = InputKind::Choice,
     .choices = [] {
         return std::vector<ChoiceDescription>{
             {"bessel", "bessel"}, {"butterworth", "butterworth"}, {"chebyshev", "chebyshev"}};
     },
     .defaultValue = "bessel"},
    {"order", "Order, 2 to 6", "porf"},
    {"cutoff-frequency-hz", "Cutoff frequency, Hz", "fsr"},
    {"resistance-kohm", "Low-pass: the resistors, kOhm", "rekos"},
    {"capacitance-uf", "High-pass: the capacitors, uF", "rekos"},
    {.name = "resistor-kohm", .help = {}, .kind = InputKind::OldName, .renamedTo = "resistance-kohm"},
    {.name = "capacitor-uf", .help = {}, .kind = InputKind::OldName, .renamedTo = "capacitance-uf"},
}};
inline constexpr auto kActiveFilterInputs = joined(kActiveFilterOwnInputs, kStandardPartInputs);
inline constexpr OutcomeDescription<ActiveFilterOutcome> kActiveFilterOutcomes[] = {
    {ActiveFilterOutcome::CutoffFrequencyCannotBeServed, "cutoff-frequency-hz", "fsr", "cannot be served"},
    {ActiveFilterOutcome::OrderCannotBeServed, "order", {}, "must be 2 to 6"},
    {ActiveFilterOutcome::FixedComponentCannotBeServed, {}, "rekos", "cannot be served"},
};
inline constexpr CalculatorDescription kActiveFilter{
    .name = "active-filter",
    .window = "Aktivfnv",
    .title = "Active low- or high-pass filter of order 2 to 6",
    .about = "Low-pass: all resistors equal (--resistance-kohm), the capacitors follow. High-pass: all "
             "capacitors equal (--capacitance-uf), the resistors follow.",
    .inputs = kActiveFilterInputs,
    .results = kActiveFilterResults,
};

inline constexpr ResultDescription kBandPassFilterResults[] = {
    {"r1", "kOhm", kAsComputed, "rt1"},
    {"r2", "kOhm", kAsComputed, "rt2"},
    {"r3", "kOhm", kAsComputed, "rt3"},
    {"q", "", kAsComputed, "dob"},
    {"r1-standard", "kOhm"},
    {"r2-standard", "kOhm"},
    {"r3-standard", "kOhm"},
    {"capacitance-standard", "nF"},
    {"centre-ideal-hz", "Hz"},
    {"centre-standard-hz", "Hz"},
    {"centre-deviation-percent", "%", 2},
    {"gain-ideal", ""},
    {"gain-standard", ""},
    {"gain-deviation-percent", "%", 2},
    {"bandwidth-ideal-hz", "Hz"},
    {"bandwidth-standard-hz", "Hz"},
    {"bandwidth-deviation-percent", "%", 2},
    {"centre-p5-hz", "Hz"},
    {"centre-p95-hz", "Hz"},
    {"gain-p5", ""},
    {"gain-p95", ""},
    {"bandwidth-p5-hz", "Hz"},
    {"bandwidth-p95-hz", "Hz"},
    {"yield-percent", "%", 1},
};
inline constexpr std::array<InputDescription, 4> kBandPassFilterOwnInputs{{
    {"centre-frequency-khz", "Centre frequency, kHz", "fcentr"},
    {"bandwidth-khz", "Band width, kHz", "fpol"},
    {"gain", "Gain at the centre frequency", "koper"},
    {"capacitance-nf", "Each of the two capacitors, nF", "kond"},
}};
inline constexpr auto kBandPassFilterInputs = joined(kBandPassFilterOwnInputs, kStandardPartInputs);
inline constexpr OutcomeDescription<BandPassOutcome> kBandPassFilterOutcomes[] = {
    {BandPassOutcome::BandTooWideForGain, "bandwidth-khz", {}, "too wide for the gain: twice the squared Q must exceed the gain"},
    {BandPassOutcome::ResultOutOfRange, {}, {}, "a resistance is beyond the range of numbers"},
};
inline constexpr CalculatorDescription kBandPassFilter{
    .name = "band-pass-filter",
    .window = "Aktivpf",
    .title = "Active band-pass filter with multiple feedback",
    .about = "R1, R2, R3 of the second-order band-pass filter on one operational amplifier.",
    .inputs = kBandPassFilterInputs,
    .results = kBandPassFilterResults,
};

} // namespace kelvra::describe
