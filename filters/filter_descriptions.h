// The filter calculators as kelvra-calc, their windows and their reports know them.
#pragma once

#include "filters/active_filter.h"
#include "filters/bandpass.h"
#include "filters/coupled_section.h"
#include "filters/passive_filter.h"
#include "filters/stripline_filter.h"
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

inline std::vector<ChoiceDescription> seriesChoices() {
    return {{"none", "none"}, {"E6", "E6"}, {"E12", "E12"}, {"E24", "E24"}, {"E48", "E48"}, {"E96", "E96"}, {"E192", "E192"}};
}

// The standard-parts inputs every filter of discrete parts ends with (kelvra-calc only: the
// windows choose the series and tolerance in their АЧХ view).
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
     .help = "Window around the ideal cutoff frequency (band-pass: centre frequency; pi-network: anode "
             "resistance) that counts a build as good, %",
     .defaultValue = "5"},
}};

// Figures of a low- or high-pass response: the ideal design's, the standard design's with its
// deviation, and the 5th and 95th percentile of the builds; frequencies to a hundredth of a hertz.
inline constexpr std::array<ResultDescription, 11> kLowHighPassFigures{{
    {"cutoff-ideal-hz", "Hz", 2},
    {"cutoff-standard-hz", "Hz", 2},
    {"cutoff-deviation-percent", "%", 2},
    {"ripple-ideal-db", "dB", 3},
    {"ripple-standard-db", "dB", 3},
    {"ripple-deviation-percent", "%", 2},
    {"cutoff-p5-hz", "Hz", 2},
    {"cutoff-p95-hz", "Hz", 2},
    {"ripple-p5-db", "dB", 3},
    {"ripple-p95-db", "dB", 3},
    {"yield-percent", "%", 1},
}};

// The type of a low- or high-pass filter, chosen in the windows by two options.
inline constexpr InputDescription kFilterKindInput{
    .name = "kind",
    .help = "Filter type",
    .kind = InputKind::Choice,
    .choices =
        [] {
            return std::vector<ChoiceDescription>{{"low-pass", "low-pass"}, {"high-pass", "high-pass"}};
        },
    .defaultValue = "low-pass"};

// The filter type as a window's two options choose it.
constexpr InputDescription filterKindInput(ChoiceList choices) {
    InputDescription kind = kFilterKindInput;
    kind.choices = choices;
    return kind;
}

// The passive LC ladder (window Passfil). Element k sits in the field el(k): the odd ones are the
// capacitors, the even ones the inductors, and a Cauer filter's resonating capacitor of inductor k
// sits in eld(k). The engine has rounded every element as it is shown.
inline constexpr std::array<InputDescription, 5> kPassiveFilterOwnInputs{{
    filterKindInput([] {
        return std::vector<ChoiceDescription>{{"low-pass", "low-pass", {}, "opfn"}, {"high-pass", "high-pass", {}, "opfv"}};
    }),
    {.name = "characteristic",
     .help = "Characteristic",
     .kind = InputKind::Choice,
     .choices =
         [] {
             return std::vector<ChoiceDescription>{
                 {"butterworth", "butterworth", {}, "opbat"},
                 {"chebyshev", "chebyshev", {}, "opcheb"},
                 {"cauer", "cauer", {}, "opka"}};
         },
     .defaultValue = "butterworth"},
    {"order", "Order: 3, 5, 7 or 9", "porfil"},
    {"load-resistance-ohm", "Load resistance, Ohm", "sopnag"},
    {"cutoff-frequency-khz", "Cutoff frequency, kHz", "fsrez"},
}};
inline constexpr auto kPassiveFilterInputs = joined(kPassiveFilterOwnInputs, kStandardPartInputs);
inline constexpr std::array<ResultDescription, 6> kPassiveParts{{
    {"c#", "nF", kAsComputed, "el(#)"},
    {"l#", "uH", kAsComputed, "el(#)"},
    {"c#-resonating", "nF", kAsComputed, "eld(#)"},
    {"c#-standard", "nF"},
    {"l#-standard", "uH"},
    {"c#-resonating-standard", "nF"},
}};
inline constexpr auto kPassiveFilterResults = joined(kPassiveParts, kLowHighPassFigures);
// An order that cannot be served empties nothing: it is chosen from a list.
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

// The active low- and high-pass filters (window Aktivfnv). The fixed component, the resistors of a
// low-pass or the capacitors of a high-pass filter, is typed in one field, rekos; the computed
// components sit in the grid cells koret(1) to koret(6), the low-pass bias resistor in rzt. The
// engine has rounded every component as it is shown.
inline constexpr FieldInMode kLowPass[] = {{"kind", "low-pass"}};
inline constexpr FieldInMode kHighPass[] = {{"kind", "high-pass"}};
inline constexpr std::array<InputDescription, 8> kActiveFilterOwnInputs{{
    filterKindInput([] {
        return std::vector<ChoiceDescription>{{"low-pass", "low-pass", {}, "per1"}, {"high-pass", "high-pass", {}, "per2"}};
    }),
    {.name = "characteristic",
     .help = "Characteristic (low-pass)",
     .kind = InputKind::Choice,
     .choices =
         [] {
             return std::vector<ChoiceDescription>{
                 {"bessel", "bessel", {}, "Option1"},
                 {"butterworth", "butterworth", {}, "Option2"},
                 {"chebyshev", "chebyshev", {}, "Option3"}};
         },
     .defaultValue = "bessel"},
    {"order", "Order, 2 to 6", "porf"},
    {"cutoff-frequency-hz", "Cutoff frequency, Hz", "fsr"},
    {.name = "resistance-kohm", .help = "Low-pass: the resistors, kOhm", .field = "rekos", .modes = kLowPass},
    {.name = "capacitance-uf", .help = "High-pass: the capacitors, uF", .field = "rekos", .modes = kHighPass},
    {.name = "resistor-kohm", .help = {}, .kind = InputKind::OldName, .renamedTo = "resistance-kohm"},
    {.name = "capacitor-uf", .help = {}, .kind = InputKind::OldName, .renamedTo = "capacitance-uf"},
}};
inline constexpr auto kActiveFilterInputs = joined(kActiveFilterOwnInputs, kStandardPartInputs);
inline constexpr std::array<ResultDescription, 8> kActiveParts{{
    // Low-pass: the bias resistor and the capacitors.
    {"r1", "kOhm", kAsComputed, "rzt"},
    {"c#", "uF", kAsComputed, "koret(#)"},
    // High-pass: the resistors.
    {"r#", "kOhm", kAsComputed, "koret(#)"},
    // The standard values: the fixed component typed, then the computed ones.
    {"resistance-standard", "kOhm"},
    {"capacitance-standard", "uF"},
    {"r1-standard", "kOhm"},
    {"c#-standard", "uF"},
    {"r#-standard", "kOhm"},
}};
inline constexpr auto kActiveFilterResults = joined(kActiveParts, kLowHighPassFigures);
// The fixed component is refused as the input the type gives it; the order empties nothing.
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

// The active band-pass filter with multiple feedback (window Aktivpf). The resistances are shown as
// the engine rounds them for building (BandPassDesign's rounded values).
inline constexpr std::array<InputDescription, 4> kBandPassFilterOwnInputs{{
    {"centre-frequency-khz", "Centre frequency, kHz", "fcentr"},
    {"bandwidth-khz", "Band width, kHz", "fpol"},
    {"gain", "Gain at the centre frequency", "koper"},
    {"capacitance-nf", "Each of the two capacitors, nF", "kond"},
}};
inline constexpr auto kBandPassFilterInputs = joined(kBandPassFilterOwnInputs, kStandardPartInputs);
inline constexpr ResultDescription kBandPassFilterResults[] = {
    {"r1", "kOhm", kAsComputed, "rt1"},
    {"r2", "kOhm", kAsComputed, "rt2"},
    {"r3", "kOhm", kAsComputed, "rt3"},
    {"q", "", kAsComputed, "dob"},
    {"r1-standard", "kOhm"},
    {"r2-standard", "kOhm"},
    {"r3-standard", "kOhm"},
    {"capacitance-standard", "nF"},
    {"centre-ideal-hz", "Hz", 2},
    {"centre-standard-hz", "Hz", 2},
    {"centre-deviation-percent", "%", 2},
    {"gain-ideal", "", 3},
    {"gain-standard", "", 3},
    {"gain-deviation-percent", "%", 2},
    {"bandwidth-ideal-hz", "Hz", 2},
    {"bandwidth-standard-hz", "Hz", 2},
    {"bandwidth-deviation-percent", "%", 2},
    {"centre-p5-hz", "Hz", 2},
    {"centre-p95-hz", "Hz", 2},
    {"gain-p5", "", 3},
    {"gain-p95", "", 3},
    {"bandwidth-p5-hz", "Hz", 2},
    {"bandwidth-p95-hz", "Hz", 2},
    {"yield-percent", "%", 1},
};
// Both are refused by messages of the window's own, with nothing emptied.
inline constexpr OutcomeDescription<BandPassOutcome> kBandPassFilterOutcomes[] = {
    {BandPassOutcome::BandTooWideForGain,
     "bandwidth-khz",
     {},
     "too wide for the gain: twice the squared Q must exceed the gain"},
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

// The band-pass filter of coupled stripline resonators (window Polosk). Section k (from 0) has
// its row of three fields: zw(k) the width, dw(k) the length, zaz(k) the gap, written in the
// sign-position form; the engine has rounded them as they are shown.
inline constexpr InputDescription kStriplineFilterInputs[] = {
    {.name = "characteristic",
     .help = "Characteristic",
     .kind = InputKind::Choice,
     .choices =
         [] {
             return std::vector<ChoiceDescription>{{"butterworth", "butterworth", {}, "Opt1"},
                                                   {"chebyshev", "chebyshev", {}, "Opt2"}};
         },
     .defaultValue = "butterworth"},
    {"order", "Order, 2 to 9", "pofil"},
    {"load-resistance-ohm", "Load resistance, Ohm", "sopnag"},
    {"lower-edge-mhz", "Lower edge of the pass band, MHz", "niz"},
    {"upper-edge-mhz", "Upper edge of the pass band, MHz", "verx"},
    {"foil-thickness-mm", "Foil thickness, mm", "tolfol"},
    {"substrate-thickness-mm", "Substrate thickness, mm", "tolpod"},
    {"permittivity", "Relative permittivity of the substrate", "dipro"},
};
inline constexpr ResultDescription kStriplineFilterResults[] = {
    {"centre-frequency", "MHz", kAsComputed, "centf"},
    {.name = "w#-width", .unit = "mm", .field = "zw(#)", .form = ResultForm::SignPosition},
    {.name = "w#-length", .unit = "mm", .field = "dw(#)", .form = ResultForm::SignPosition},
    {.name = "s#-gap", .unit = "mm", .field = "zaz(#)", .form = ResultForm::SignPosition},
};
// A section that cannot be made is refused after the centre frequency is shown, with a text naming
// the section and its limit (sectionRefusalText). kelvra-calc always has a characteristic.
inline constexpr OutcomeDescription<StriplineFilterOutcome> kStriplineFilterOutcomes[] = {
    {StriplineFilterOutcome::OrderCannotBeServed, "order", {}, "must be 2 to 9"},
    {StriplineFilterOutcome::CharacteristicNotChosen, "characteristic", {}, "must be chosen"},
    {StriplineFilterOutcome::ChebyshevBelowThirdOrder, "order", {}, "a Chebyshev filter needs order 3 or more"},
    {StriplineFilterOutcome::LoadResistanceCannotBeServed, "load-resistance-ohm", "sopnag", "cannot be served"},
    {StriplineFilterOutcome::LowerEdgeCannotBeServed, "lower-edge-mhz", "niz", "cannot be served"},
    {StriplineFilterOutcome::UpperEdgeCannotBeServed, "upper-edge-mhz", "verx", "must be above the lower edge"},
    {StriplineFilterOutcome::FoilThicknessCannotBeServed, "foil-thickness-mm", "tolfol",
     "must be less than four times the substrate thickness"},
    {StriplineFilterOutcome::SubstrateThicknessCannotBeServed, "substrate-thickness-mm", "tolpod", "cannot be served"},
    {StriplineFilterOutcome::PermittivityCannotBeServed, "permittivity", "dipro", "must be 1 or more"},
    {StriplineFilterOutcome::SectionCannotBeMade, {}, {}, {}, "section-cannot-be-made"},
};
inline constexpr CalculatorDescription kStriplineFilter{
    .name = "stripline-filter",
    .window = "Polosk",
    .title = "Band-pass filter of coupled stripline resonators",
    .about = "Width, length and gap of the n + 1 coupled sections.",
    .inputs = kStriplineFilterInputs,
    .results = kStriplineFilterResults,
};

// One coupled microstrip section of the stripline filter, on its own; no window shows it alone. A
// section that cannot be made is refused as the filter refuses its first section.
inline constexpr InputDescription kCoupledSectionInputs[] = {
    {"even-mode-impedance-ohm", "Even-mode impedance, Ohm"},
    {"odd-mode-impedance-ohm", "Odd-mode impedance, Ohm"},
    {"substrate-thickness-mm", "Substrate thickness, mm"},
    {"foil-thickness-mm", "Foil thickness, mm"},
    {"permittivity", "Relative permittivity of the substrate"},
    {"centre-frequency-mhz", "Centre frequency, MHz"},
    {.name = "bandwidth-mhz",
     .help = "Pass band the section serves, MHz; 0: length trimmed at the centre",
     .defaultValue = "0"},
};
// The engine has rounded them as the filter's sections are built and shown.
inline constexpr ResultDescription kCoupledSectionResults[] = {
    {"width", "mm"},
    {"gap", "mm"},
    {"length", "mm"},
};
inline constexpr OutcomeDescription<CoupledSectionOutcome> kCoupledSectionOutcomes[] = {
    {CoupledSectionOutcome::ImpedanceCannotBeServed, {}, {}, "an impedance cannot be served"},
    {CoupledSectionOutcome::SubstrateThicknessCannotBeServed, "substrate-thickness-mm", {}, "cannot be served"},
    {CoupledSectionOutcome::FoilThicknessCannotBeServed,
     "foil-thickness-mm",
     {},
     "must be less than four times the substrate thickness"},
    {CoupledSectionOutcome::PermittivityCannotBeServed, "permittivity", {}, "must be 1 or more"},
    {CoupledSectionOutcome::CentreFrequencyCannotBeServed, "centre-frequency-mhz", {}, "cannot be served"},
    {CoupledSectionOutcome::BandwidthCannotBeServed, "bandwidth-mhz", {}, "must be below twice the centre frequency"},
};
inline constexpr CalculatorDescription kCoupledSection{
    .name = "coupled-section",
    .window = {},
    .title = "One coupled microstrip section",
    .about = "Strip width and gap for an even- and odd-mode impedance, and the quarter-wave length.",
    .inputs = kCoupledSectionInputs,
    .results = kCoupledSectionResults,
};

} // namespace kelvra::describe
