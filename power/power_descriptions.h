// The power calculators as kelvra-calc, their windows and their reports know them.
#pragma once

#include "framework/calculator_description.h"
#include "power/half_bridge_converter.h"
#include "power/line_transformer.h"
#include "power/mains_transformer.h"
#include "power/push_pull_converter.h"
#include "power/rectifier.h"
#include "power/transformer_cores.h"

namespace kelvra::describe {

// The mains transformer (window Trans). Each secondary winding is typed into the same two fields
// napr and toki in turn; kelvra-calc takes them as numbered inputs. The grid shows the mains
// winding in its own row and winding k in the cells numbered k.
inline constexpr InputDescription kMainsTransformerInputs[] = {
    {.name = "core-type",
     .help = "Core type",
     .field = "tipser",
     .kind = InputKind::Choice,
     .choices =
         [] {
             const char* const words[] = {"sh", "shl", "p", "pl", "ol"};
             std::vector<ChoiceDescription> choices;
             for (std::size_t i = 0; i < mainsCoreTypeItems.size(); ++i)
                 choices.push_back({words[i], std::string(mainsCoreTypeItems[i])});
             return choices;
         }},
    {"mains-voltage-v", "Mains voltage, V", "obmotnap"},
    {"windings", "Number of secondary windings, 1 to 5", "obmot"},
    {"winding-1-voltage-v", "Voltage of winding 1, V", "napr"},
    {"winding-1-current-a", "Current of winding 1, A", "toki"},
    {"winding-2-voltage-v", "Voltage of winding 2, V", "napr"},
    {"winding-2-current-a", "Current of winding 2, A", "toki"},
    {"winding-3-voltage-v", "Voltage of winding 3, V", "napr"},
    {"winding-3-current-a", "Current of winding 3, A", "toki"},
    {"winding-4-voltage-v", "Voltage of winding 4, V", "napr"},
    {"winding-4-current-a", "Current of winding 4, A", "toki"},
    {"winding-5-voltage-v", "Voltage of winding 5, V", "napr"},
    {"winding-5-current-a", "Current of winding 5, A", "toki"},
    {"core-section-cm2", "Section of the available core, cm2", "okno", InputKind::StepNumber},
};
inline constexpr ResultDescription kMainsTransformerResults[] = {
    {"overall-power", "W", 1, "power"},
    {"recommended-section", "cm2", 1, "sechen"},
    // The grid: the mains winding's voltage in whole volts, each secondary winding's voltage and
    // current as entered, then the turns and wires.
    {"mains-voltage", "V", 0, "voltset"},
    {"mains-turns", "", 0, "vitset"},
    {"mains-current", "A", 2, "tokset"},
    {"mains-wire-diameter", "mm", 2, "dimset"},
    {"winding-#-voltage", "V", kAsComputed, "volt(#)"},
    {"winding-#-current", "A", kAsComputed, "tok(#)"},
    {"winding-#-turns", "", 0, "vit(#)"},
    {"winding-#-wire-diameter", "mm", 2, "dimm(#)"},
};
// The voltage and current of a winding are refused as the winding being entered.
inline constexpr OutcomeDescription<WindingEntryOutcome> kMainsWindingEntryOutcomes[] = {
    {WindingEntryOutcome::NoCoreType, "core-type", {}, "no core type chosen"},
    {WindingEntryOutcome::NoWindingCount, "windings", {}, "must be 1 to 5"},
    {WindingEntryOutcome::MainsVoltageInvalid, "mains-voltage-v", "obmotnap", "must be at least 1 V"},
    {WindingEntryOutcome::WindingStoreFull, "windings", {}, "no more windings can be entered"},
    {WindingEntryOutcome::WindingVoltageInvalid, {}, "napr", "must be at least 1 V"},
    {WindingEntryOutcome::WindingCurrentInvalid, {}, "toki", "must be greater than 0"},
};
inline constexpr OutcomeDescription<MainsDesignOutcome> kMainsDesignOutcomes[] = {
    {MainsDesignOutcome::SectionNotPositive, "core-section-cm2", "okno", "must be greater than 0"},
    {MainsDesignOutcome::SectionBelowRecommended, "core-section-cm2", {}, "is below the recommended section"},
    {MainsDesignOutcome::NothingEntered, "windings", {}, "no winding has been entered"},
    {MainsDesignOutcome::MainsVoltageInvalid, "mains-voltage-v", "obmotnap", "must be at least 1 V"},
    {MainsDesignOutcome::SectionOutOfRange, "core-section-cm2", "okno", "is beyond the range of numbers"},
};
inline constexpr StepDescription kMainsTransformerSteps[] = {
    {"design", "With the section of the available core: the turns and wires of every winding.", "start"},
};
inline constexpr CalculatorDescription kMainsTransformer{
    .name = "mains-transformer",
    .window = "Trans",
    .title = "Mains transformer with up to five secondary windings",
    .about = "Overall power and recommended core section from the windings; with the section of the "
             "available core, the turns and wire diameters.",
    .inputs = kMainsTransformerInputs,
    .results = kMainsTransformerResults,
    .steps = kMainsTransformerSteps,
};

// The mains rectifier (window Vyprjam) with its load characteristic.
inline constexpr InputDescription kRectifierInputs[] = {
    {.name = "circuit",
     .help = "Rectifier circuit",
     .field = "tipwyp",
     .kind = InputKind::Choice,
     .choices =
         [] {
             const char* const words[] = {"half-wave", "full-wave", "bridge", "doubler"};
             std::vector<ChoiceDescription> choices;
             for (std::size_t i = 0; i < rectifierCircuits.size(); ++i)
                 choices.push_back({words[i], std::string(rectifierCircuits[i].item)});
             return choices;
         }},
    // The words of the mains transformer's core types; the earlier words are kept for one version.
    {.name = "core-type",
     .help = "Transformer core type",
     .field = "tip",
     .kind = InputKind::Choice,
     .choices =
         [] {
             const char* const words[] = {"pl", "shl", "ol"};
             const char* const oldWords[] = {"strip-pl", "strip-shl", "toroidal"};
             std::vector<ChoiceDescription> choices;
             for (std::size_t i = 0; i < rectifierCoreItems.size(); ++i)
                 choices.push_back({words[i], std::string(rectifierCoreItems[i]), oldWords[i]});
             return choices;
         }},
    {"rectified-voltage-v", "Rectified voltage, V", "volt"},
    {"ripple-percent", "Ripple, %", "puls"},
    {"load-current-a", "Load current, A", "toknag"},
    {"characteristic-current-a", "Load characteristic: another load current, A", "tokn", InputKind::StepNumber},
    {.name = "core", .help = {}, .kind = InputKind::OldName, .renamedTo = "core-type"},
};
inline constexpr ResultDescription kRectifierResults[] = {
    {"winding-voltage", "V", 1, "napob"},        {"winding-current", "A", 3, "tokob"},
    {"peak-diode-current", "A", 3, "tdmax"},     {"average-diode-current", "A", 3, "tdsr"},
    {"effective-diode-current", "A", 3, "tdef"}, {"capacitance", "uF", 0, "konfil"},
    {"transformer-power", "W", 0, "power"},      {"characteristic-voltage", "V", 1, "nap"},
};
// Missing choices and a cutoff angle not found empty no field (the window sounds its cue, or names
// the field to change by its focus).
inline constexpr OutcomeDescription<RectifierOutcome> kRectifierOutcomes[] = {
    {RectifierOutcome::NoCircuit, "circuit", {}, "no circuit chosen"},
    {RectifierOutcome::NoCore, "core-type", {}, "no core chosen"},
    {RectifierOutcome::RectifiedVoltageNotPositive, "rectified-voltage-v", "volt", "must be greater than 0"},
    {RectifierOutcome::RippleBelowOnePercent, "ripple-percent", "puls", "must be at least 1 %"},
    {RectifierOutcome::LoadCurrentNotPositive, "load-current-a", "toknag", "must be greater than 0"},
    {RectifierOutcome::RectifiedVoltageOutOfRange, "rectified-voltage-v", "volt", "is beyond the range of numbers"},
    {RectifierOutcome::RippleOutOfRange, "ripple-percent", "puls", "is beyond the range of numbers"},
    {RectifierOutcome::LoadCurrentOutOfRange, "load-current-a", "toknag", "is beyond the range of numbers"},
    {RectifierOutcome::CutoffAngleNotFound,
     "load-current-a",
     {},
     "the losses are too high: a higher rectified voltage or a lower load current is needed"},
};
// The window leaves a characteristic without a load current unanswered, and empties the current
// out of range itself after its message.
inline constexpr OutcomeDescription<LoadCharacteristicOutcome> kLoadCharacteristicOutcomes[] = {
    {LoadCharacteristicOutcome::NoLoadCurrent, "load-current-a", {}, "must be greater than 0"},
    {LoadCharacteristicOutcome::CurrentOutOfRange,
     "characteristic-current-a",
     {},
     "must lie from 0.1 to 2 times the load current"},
    {LoadCharacteristicOutcome::NoDesign, {}, {}, "no design to take the characteristic of"},
    {LoadCharacteristicOutcome::CutoffAngleNotFound,
     "characteristic-current-a",
     {},
     "the losses at this current are too high"},
};
inline constexpr StepDescription kRectifierSteps[] = {
    {"load-characteristic", "The output voltage at another load current.", "naghar"},
};
inline constexpr CalculatorDescription kRectifier{
    .name = "rectifier",
    .window = "Vyprjam",
    .title = "Mains rectifier with a capacitor input filter",
    .about = "Winding voltage and current, diode currents, filter capacitor and transformer power; with "
             "--characteristic-current-a, the output voltage at that load current too.",
    .inputs = kRectifierInputs,
    .results = kRectifierResults,
    .steps = kRectifierSteps,
};

// The self-oscillating push-pull converter (window DCA), in two steps.
inline constexpr InputDescription kPushPullConverterInputs[] = {
    {"output-voltage-v", "Output voltage, V", "vyxnap"},
    {"load-current-a", "Load current, A", "toknag"},
    {"saturation-induction-t", "Saturation induction of the core, T", "indnas"},
    {"frequency-khz", "Frequency, kHz", "chastpre"},
    {"supply-voltage-v", "Supply voltage, V", "Napit"},
    {"efficiency", "Efficiency: 0.6, 0.7, 0.75, 0.8, 0.85 or 0.9", "kpol"},
    {"current-gain", "Static current gain h21e of the transistors", "stat"},
    {"core-section-cm2", "Step 2: section of the core used, cm2", "vodplo", InputKind::StepNumber},
    {"base-emitter-voltage-v", "Step 2: base-emitter voltage, V", "napnas", InputKind::StepNumber},
};
inline constexpr ResultDescription kPushPullConverterResults[] = {
    {"peak-collector-voltage", "V", 0, "naptran"},
    {"peak-collector-current", "A", 2, "tokkol"},
    {"required-section", "cm2", 2, "rasplo"},
    {"r1", "Ohm", 1, "rr1"},
    {"r2", "Ohm", 1, "rr2"},
    {"w1-turns", "", 0, "ww1"},
    {"w2-turns", "", 0, "ww2"},
    {"w3-turns", "", 1, "ww3"},
    {"w1-wire-diameter", "mm", 2, "wwd1"},
    {"w2-wire-diameter", "mm", 2, "wwd2"},
    {"w3-wire-diameter", "mm", 2, "wwd3"},
};
inline constexpr OutcomeDescription<PushPullStep1Outcome> kPushPullStep1Outcomes[] = {
    {PushPullStep1Outcome::OutputVoltageInvalid, "output-voltage-v", "vyxnap", "must be greater than 0"},
    {PushPullStep1Outcome::LoadCurrentInvalid, "load-current-a", "toknag", "must be greater than 0"},
    {PushPullStep1Outcome::InductionInvalid, "saturation-induction-t", "indnas", "must be greater than 0"},
    {PushPullStep1Outcome::FrequencyInvalid, "frequency-khz", "chastpre", "must be greater than 0"},
    {PushPullStep1Outcome::SupplyVoltageInvalid, "supply-voltage-v", "Napit", "must be greater than 0"},
    {PushPullStep1Outcome::SupplyVoltageAtOrBelowDrop, "supply-voltage-v", "Napit", "must be above 2 V"},
    {PushPullStep1Outcome::EfficiencyInvalid, "efficiency", "kpol", "must be greater than 0"},
    {PushPullStep1Outcome::CurrentGainInvalid, "current-gain", "stat", "must be greater than 0"},
};
inline constexpr OutcomeDescription<PushPullStep2Outcome> kPushPullStep2Outcomes[] = {
    {PushPullStep2Outcome::NoStep1, {}, {}, "no first step to build on"},
    {PushPullStep2Outcome::SectionInvalid, "core-section-cm2", "vodplo", "must not be below the required section"},
    {PushPullStep2Outcome::BaseEmitterVoltageInvalid, "base-emitter-voltage-v", "napnas", "must be greater than 0"},
};
inline constexpr StepDescription kPushPullConverterSteps[] = {
    {"step-2", "With the section of the core used and the base-emitter voltage: resistors, turns and wires.", "start2"},
};
inline constexpr CalculatorDescription kPushPullConverter{
    .name = "push-pull-converter",
    .window = "DCA",
    .title = "Self-oscillating push-pull converter",
    .about = "Step 1: core section and transistor stress; step 2 (core section and base-emitter voltage): "
             "resistors, turns and wires.",
    .inputs = kPushPullConverterInputs,
    .results = kPushPullConverterResults,
    .steps = kPushPullConverterSteps,
};

// The output transformer of a half-bridge converter (window AC), in two steps. The core's power
// has no field of the window: a core too small is explained by a message.
inline constexpr InputDescription kHalfBridgeConverterInputs[] = {
    {"output-voltage-v", "Output voltage, V", "vyxnap"},
    {"load-current-a", "Load current, A", "toknag"},
    {"induction-t", "Working induction of the core, T", "inas"},
    {"frequency-khz", "Frequency, kHz", "fpreob"},
    {"supply-voltage-v", "Rectified supply voltage, V", "Napit"},
    {"saturation-voltage-v", "Saturation voltage of a switch, V", "napnas"},
    {"window-area-cm2", "Step 2: window area of the core, cm2", "pokna", InputKind::StepNumber},
    {"core-section-cm2", "Step 2: section of the core, cm2", "psech", InputKind::StepNumber},
};
inline constexpr ResultDescription kHalfBridgeConverterResults[] = {
    {"overall-power", "W", 0, "rasgab"},
    {"core-power", "W", 1},
    {"w1-turns", "", 0, "ww1"},
    {"w2-turns", "", 0, "ww2"},
    {"w1-wire-diameter", "mm", 2, "wwd1"},
    {"w2-wire-diameter", "mm", 2, "wwd2"},
};
inline constexpr OutcomeDescription<HalfBridgeStep1Outcome> kHalfBridgeStep1Outcomes[] = {
    {HalfBridgeStep1Outcome::OutputVoltageInvalid, "output-voltage-v", "vyxnap", "must be greater than 0"},
    {HalfBridgeStep1Outcome::LoadCurrentInvalid, "load-current-a", "toknag", "must be greater than 0"},
    {HalfBridgeStep1Outcome::InductionInvalid, "induction-t", "inas", "must be greater than 0"},
    {HalfBridgeStep1Outcome::FrequencyInvalid, "frequency-khz", "fpreob", "must be greater than 0"},
    {HalfBridgeStep1Outcome::SupplyVoltageInvalid, "supply-voltage-v", "Napit", "must be greater than 0"},
    {HalfBridgeStep1Outcome::SaturationVoltageInvalid, "saturation-voltage-v", "napnas", "must be greater than 0"},
    {HalfBridgeStep1Outcome::SupplyVoltageAtOrBelowSaturationDrop, "supply-voltage-v", "Napit",
     "half the supply must be above the switch's saturation voltage"},
};
// A core too small for the overall power is blamed on its section; the window empties both area
// fields (the section itself, the window area by this row).
inline constexpr OutcomeDescription<HalfBridgeStep2Outcome> kHalfBridgeStep2Outcomes[] = {
    {HalfBridgeStep2Outcome::NoStep1, {}, {}, "no first step to build on"},
    {HalfBridgeStep2Outcome::WindowAreaInvalid, "window-area-cm2", "pokna", "must be greater than 0"},
    {HalfBridgeStep2Outcome::SectionInvalid, "core-section-cm2", "psech", "must be greater than 0"},
    {HalfBridgeStep2Outcome::CorePowerTooLow, "core-section-cm2", "pokna",
     "the core carries less than the overall power", "core-too-small"},
};
inline constexpr StepDescription kHalfBridgeConverterSteps[] = {
    {"step-2", "With the window area and section of the core: the core's power, turns and wires.", "strt2"},
};
inline constexpr CalculatorDescription kHalfBridgeConverter{
    .name = "half-bridge-converter",
    .window = "AC",
    .title = "Output transformer of a half-bridge converter",
    .about = "Step 1: the overall power; step 2 (window area and section of the core): the core's power, "
             "turns and wires.",
    .inputs = kHalfBridgeConverterInputs,
    .results = kHalfBridgeConverterResults,
    .steps = kHalfBridgeConverterSteps,
};

// The transmission-line transformer (window Tvch). Without a through power the window writes its
// "no power" word where the recommended section would be.
inline constexpr InputDescription kLineTransformerInputs[] = {
    {.name = "ratio",
     .help = "Impedance ratio",
     .field = "ktst",
     .kind = InputKind::Choice,
     .choices =
         [] {
             std::vector<ChoiceDescription> choices;
             for (std::string_view ratio : lineTransformerRatioItems)
                 choices.push_back({std::string(ratio), std::string(ratio)});
             return choices;
         }},
    {"input-impedance-ohm", "Input impedance, Ohm", "vsopt"},
    {"wire-diameter-mm", "Wire diameter, mm", "dipr"},
    {"upper-frequency-mhz", "Highest frequency of the band, MHz", "fvt"},
    {"lower-frequency-mhz", "Lowest frequency of the band, MHz", "fnt"},
    {"outer-diameter-mm", "Outer diameter of the ring, mm", "ndit"},
    {"inner-diameter-mm", "Inner diameter of the ring, mm", "vdit"},
    {"height-mm", "Height of the ring, mm", "vyst"},
    {"permeability", "Relative permeability of the ferrite", "pront"},
    {"through-power-w", "Through power, W (leave out for none)", "powt", InputKind::StepNumber},
    {.name = "high-frequency-mhz", .help = {}, .kind = InputKind::OldName, .renamedTo = "upper-frequency-mhz"},
    {.name = "low-frequency-mhz", .help = {}, .kind = InputKind::OldName, .renamedTo = "lower-frequency-mhz"},
};
inline constexpr ResultDescription kLineTransformerResults[] = {
    {"output-impedance", "Ohm", kAsComputed, "vyxst"},
    {.name = "voltage-ratio", .unit = {}, .decimals = kAsComputed, .field = "ktnt", .form = ResultForm::Text},
    {"ring-section", "cm2", 2, "psecht"},
    {"line-impedance", "Ohm", 0, "volnt"},
    {"turns", "", 1, "vitt"},
    {"line-length", "mm", 2},
    {"recommended-section", "cm2", 2, "secht"},
    {.name = "recommended-section",
     .unit = {},
     .decimals = kAsComputed,
     .field = "secht",
     .form = ResultForm::Text,
     .text = noPowerText,
     .variant = "no-power"},
};
// A power refused empties no field: the window writes its "no power" word back into it.
inline constexpr OutcomeDescription<LineTransformerOutcome> kLineTransformerOutcomes[] = {
    {LineTransformerOutcome::RatioNotChosen, "ratio", "ktst", "no ratio chosen"},
    {LineTransformerOutcome::InputImpedanceInvalid, "input-impedance-ohm", "vsopt", "must be greater than 0"},
    {LineTransformerOutcome::WireDiameterInvalid, "wire-diameter-mm", "dipr", "must be greater than 0"},
    {LineTransformerOutcome::HighFrequencyInvalid, "upper-frequency-mhz", "fvt", "must be greater than 0"},
    {LineTransformerOutcome::LowFrequencyInvalid, "lower-frequency-mhz", "fnt",
     "must be greater than 0 and not above the highest frequency"},
    {LineTransformerOutcome::OuterDiameterInvalid, "outer-diameter-mm", "ndit", "must be greater than 0"},
    {LineTransformerOutcome::InnerDiameterInvalid, "inner-diameter-mm", "vdit",
     "must be greater than 0 and below the outer"},
    {LineTransformerOutcome::HeightInvalid, "height-mm", "vyst", "must be greater than 0"},
    {LineTransformerOutcome::PermeabilityInvalid, "permeability", "pront", "must be greater than 0"},
    {LineTransformerOutcome::PowerInvalid, "through-power-w", {}, "must be greater than 0"},
    {LineTransformerOutcome::LineTooLong,
     "upper-frequency-mhz",
     {},
     "the line exceeds 0.15 wavelength at the highest frequency",
     "line-too-long"},
};
inline constexpr CalculatorDescription kLineTransformer{
    .name = "line-transformer",
    .window = "Tvch",
    .title = "Broadband transmission-line transformer on a ferrite ring",
    .about = "Output and line impedance, turns, line length and ring section; with a through power, the "
             "section recommended for it.",
    .inputs = kLineTransformerInputs,
    .results = kLineTransformerResults,
};

} // namespace kelvra::describe
