// The miscellaneous calculators as kelvra-calc, their windows and their reports know them.
#pragma once

#include "framework/calculator_description.h"
#include "misc/combination_frequencies.h"
#include "misc/reactance.h"
#include "misc/voltage_divider.h"
#include "misc/zener_stabiliser.h"

#include <vector>

namespace kelvra::describe {

// The combination frequencies of a mixer (window Komb). The fields F1t, Fobt and F2t hold the F1
// range and F2, or F1 and the F2 range, by the variable frequency.
inline constexpr FieldInMode kF1Variable[] = {{"variable", "f1"}};
inline constexpr FieldInMode kF2Variable[] = {{"variable", "f2"}};
inline constexpr InputDescription kCombinationFrequenciesInputs[] = {
    {.name = "output",
     .help = "Output frequency",
     .kind = InputKind::Choice,
     .choices =
         [] {
             return std::vector<ChoiceDescription>{{"sum", "sum", {}, "Optsl"},
                                                   {"difference", "difference", {}, "Optvych"}};
         },
     .defaultValue = "difference"},
    {.name = "variable",
     .help = "The frequency given as a range",
     .kind = InputKind::Choice,
     .choices =
         [] {
             return std::vector<ChoiceDescription>{{"f1", "f1", {}, "OptF1"}, {"f2", "f2", {}, "OptF2"}};
         },
     .defaultValue = "f1"},
    {.name = "f1-from-khz", .help = "F1 variable: lowest F1, kHz", .field = "F1t", .modes = kF1Variable},
    {.name = "f1-to-khz", .help = "F1 variable: highest F1, kHz", .field = "Fobt", .modes = kF1Variable},
    {.name = "f2-khz", .help = "F1 variable: F2, kHz", .field = "F2t", .modes = kF1Variable},
    {.name = "f1-khz", .help = "F2 variable: F1, kHz", .field = "F1t", .modes = kF2Variable},
    {.name = "f2-from-khz", .help = "F2 variable: lowest F2, kHz", .field = "Fobt", .modes = kF2Variable},
    {.name = "f2-to-khz", .help = "F2 variable: highest F2, kHz", .field = "F2t", .modes = kF2Variable},
};
// The window shows the output range as one text; its bounds are kelvra-calc's alone.
inline constexpr ResultDescription kCombinationFrequenciesResults[] = {
    {"output-lower", "kHz", 0},
    {"output-upper", "kHz", 0},
    {.name = "output-range", .unit = "kHz", .field = "Fv", .form = ResultForm::Text},
    {.name = "products", .unit = "", .field = "Infk", .form = ResultForm::Text},
};
// The window empties F1t whichever value is at fault. The values are refused under the names the
// variable frequency gives them; `#` in a reason stands for the name of the fixed end (F2t).
inline constexpr OutcomeDescription<CombinationOutcome> kCombinationFrequenciesOutcomes[] = {
    {CombinationOutcome::FixedEndInvalid, {}, "F1t", "must be a number greater than 0"},
    {CombinationOutcome::FirstValueInvalid, {}, "F1t", "must be greater than 0 and not above #"},
    {CombinationOutcome::SecondValueInvalid, {}, "F1t", "must be greater than 0 and not above #"},
    {CombinationOutcome::OutOfRange, {}, "F1t", "the output frequency is beyond the range of numbers"},
};
inline constexpr CalculatorDescription kCombinationFrequencies{
    .name = "combination-frequencies",
    .window = "Komb",
    .title = "Combination frequencies of a mixer",
    .about = "The output range (sum or difference) and the combination products that fall on it. With F1 "
             "variable give --f1-from-khz, --f1-to-khz and --f2-khz; with F2 variable --f1-khz, "
             "--f2-from-khz and --f2-to-khz. F2 must be above F1.",
    .inputs = kCombinationFrequenciesInputs,
    .results = kCombinationFrequenciesResults,
};

// The ballast resistor of a zener-diode stabiliser (window Razn1, its first start button).
inline constexpr InputDescription kStabiliserInputs[] = {
    {"zener-current-ma", "Current through the zener diode, mA", "tstab"},
    {"load-current-ma", "Load current, mA", "tnag"},
    {"input-voltage-v", "Input voltage, V", "uvx"},
    {"zener-voltage-v", "Zener voltage, V", "ust"},
};
inline constexpr ResultDescription kStabiliserResults[] = {
    {"ballast-resistance", "kOhm", 3, "rez"},
};
// The inputs are checked as they are read; what is left is a resistance beyond the range of numbers.
inline constexpr OutcomeDescription<ZenerStabiliserOutcome> kStabiliserOutcomes[] = {
    {ZenerStabiliserOutcome::ZenerCurrentInvalid, "zener-current-ma", "tstab", "must be a number greater than 0"},
    {ZenerStabiliserOutcome::LoadCurrentInvalid, "load-current-ma", "tnag", "must be a number greater than 0"},
    {ZenerStabiliserOutcome::InputVoltageInvalid, "input-voltage-v", "uvx", "must be a number greater than 0"},
    {ZenerStabiliserOutcome::ZenerVoltageInvalid, "zener-voltage-v", "ust", "must be a number greater than 0"},
    {ZenerStabiliserOutcome::ResultOutOfRange, "zener-current-ma", "tstab",
     "the resistance is beyond the range of numbers"},
};
inline constexpr CalculatorDescription kStabiliser{
    .name = "stabiliser",
    .window = "Razn1",
    .title = "Ballast resistor of a zener-diode stabiliser",
    .about = "The ballast resistance; negative when the input voltage is below the zener voltage.",
    .inputs = kStabiliserInputs,
    .results = kStabiliserResults,
};

// The reactance of a capacitor or an inductor (window Razn1, its second start button). The field
// chast holds the frequency and det the element value, each in the unit its name carries; the
// options of the window choose the pair. The inputs of the earlier version, an element, a unit and
// two bare values, are kept for one more version.
// The window chooses the element and the frequency unit by options, the old element and
// frequency-unit inputs; each of today's inputs stands for one pair of them.
inline constexpr FieldInMode kInHz[] = {{"frequency-unit", "hz"}};
inline constexpr FieldInMode kInKhz[] = {{"frequency-unit", "khz"}};
inline constexpr FieldInMode kInMhz[] = {{"frequency-unit", "mhz"}};
inline constexpr FieldInMode kMicrofarads[] = {{"element", "capacitor"}, {"frequency-unit", "hz"}, {"frequency-unit", "khz"}};
inline constexpr FieldInMode kPicofarads[] = {{"element", "capacitor"}, {"frequency-unit", "mhz"}};
inline constexpr FieldInMode kHenries[] = {{"element", "inductor"}, {"frequency-unit", "hz"}};
inline constexpr FieldInMode kMillihenries[] = {{"element", "inductor"}, {"frequency-unit", "khz"}};
inline constexpr FieldInMode kMicrohenries[] = {{"element", "inductor"}, {"frequency-unit", "mhz"}};
inline constexpr InputDescription kReactanceInputs[] = {
    {.name = "frequency-hz", .help = "Frequency, Hz", .field = "chast", .kind = InputKind::StepNumber, .modes = kInHz},
    {.name = "frequency-khz", .help = "Frequency, kHz", .field = "chast", .kind = InputKind::StepNumber, .modes = kInKhz},
    {.name = "frequency-mhz", .help = "Frequency, MHz", .field = "chast", .kind = InputKind::StepNumber, .modes = kInMhz},
    {.name = "capacitance-uf",
     .help = "Capacitance, uF (Hz, kHz)",
     .field = "det",
     .kind = InputKind::StepNumber,
     .modes = kMicrofarads},
    {.name = "capacitance-pf",
     .help = "Capacitance, pF (MHz)",
     .field = "det",
     .kind = InputKind::StepNumber,
     .modes = kPicofarads},
    {.name = "inductance-h", .help = "Inductance, H (Hz)", .field = "det", .kind = InputKind::StepNumber, .modes = kHenries},
    {.name = "inductance-mh",
     .help = "Inductance, mH (kHz)",
     .field = "det",
     .kind = InputKind::StepNumber,
     .modes = kMillihenries},
    {.name = "inductance-uh",
     .help = "Inductance, uH (MHz)",
     .field = "det",
     .kind = InputKind::StepNumber,
     .modes = kMicrohenries},
    {.name = "element",
     .help = "Old: the element",
     .kind = InputKind::Replaced,
     .choices =
         [] {
             return std::vector<ChoiceDescription>{{"capacitor", "capacitor", {}, "Opt1"},
                                                   {"inductor", "inductor", {}, "Opt2"}};
         },
     .defaultValue = "capacitor",
     .renamedTo = "a capacitance or inductance option"},
    {.name = "frequency-unit",
     .help = "Old: the unit of --frequency",
     .kind = InputKind::Replaced,
     .choices =
         [] {
             return std::vector<ChoiceDescription>{
                 {"hz", "hz", {}, "Op1"}, {"khz", "khz", {}, "Op2"}, {"mhz", "mhz", {}, "Op3"}};
         },
     .defaultValue = "hz",
     .renamedTo = "the unit in the frequency option's name"},
    {.name = "frequency",
     .help = "Old: frequency in the unit chosen",
     .kind = InputKind::Replaced,
     .renamedTo = "frequency-hz, frequency-khz or frequency-mhz"},
    {.name = "element-value",
     .help = "Old: capacitance or inductance",
     .kind = InputKind::Replaced,
     .renamedTo = "capacitance-uf, capacitance-pf, inductance-h, inductance-mh or inductance-uh"},
};
// The decimals depend on the size of the reactance; a capacitor in MHz and an inductor in kHz give
// it in kOhm.
inline constexpr ResultDescription kReactanceResults[] = {
    {"reactance", "Ohm", kDecimalsOfComputation, "rr1"},
    {.name = "reactance", .unit = "kOhm", .decimals = kDecimalsOfComputation, .field = "rr1", .variant = "kilo"},
};
// The frequency and the element value are refused under the names they were given.
inline constexpr OutcomeDescription<ReactanceOutcome> kReactanceOutcomes[] = {
    {ReactanceOutcome::FrequencyInvalid, {}, "chast", "must be a number greater than 0"},
    {ReactanceOutcome::ElementInvalid, {}, "det", "must be a number greater than 0"},
    {ReactanceOutcome::ResultOutOfRange, {}, "chast", "the reactance is beyond the range of numbers"},
};
inline constexpr CalculatorDescription kReactance{
    .name = "reactance",
    .window = "Razn1",
    .title = "Reactance of a capacitor or an inductor",
    .about = "Give one frequency and one element value; the units pair as in the window: a capacitance in uF "
             "with Hz or kHz, in pF with MHz; an inductance in H with Hz, mH with kHz, uH with MHz. The "
             "reactance is in Ohm, or kOhm for a capacitor in MHz and an inductor in kHz.",
    .inputs = kReactanceInputs,
    .results = kReactanceResults,
};

// The resistive or capacitive voltage divider (window Razn2).
inline constexpr InputDescription kVoltageDividerInputs[] = {
    {.name = "kind",
     .help = "Divider",
     .kind = InputKind::Choice,
     .choices =
         [] {
             return std::vector<ChoiceDescription>{{"resistive", "resistive", {}, "Option1"},
                                                   {"capacitive", "capacitive", {}, "Option2"}};
         },
     .defaultValue = "resistive"},
    {"input-voltage-v", "Input voltage, V", "Vvxt"},
    {"output-voltage-v", "Output voltage, V", "Vvyxt"},
    {"total", "Total resistance, or total series capacitance, in any unit", "Obrt"},
};
// The elements are in the unit of the total, with the decimals their size asks for.
inline constexpr ResultDescription kVoltageDividerResults[] = {
    {"r1", "as total", kDecimalsOfComputation, "R1t"},
    {"r2", "as total", kDecimalsOfComputation, "R2t"},
    {"c1", "as total", kDecimalsOfComputation, "R1t"},
    {"c2", "as total", kDecimalsOfComputation, "R2t"},
};
// Elements beyond the range of numbers come from the inputs together and empty none of them.
inline constexpr OutcomeDescription<DividerOutcome> kVoltageDividerOutcomes[] = {
    {DividerOutcome::InputVoltageInvalid, "input-voltage-v", "Vvxt", "must be a number greater than 0"},
    {DividerOutcome::OutputVoltageInvalid, "output-voltage-v", "Vvyxt", "must be a number greater than 0"},
    {DividerOutcome::OutputNotBelowInput, "output-voltage-v", "Vvyxt", "must be below the input voltage"},
    {DividerOutcome::TotalInvalid, "total", "Obrt", "must be a number greater than 0"},
    {DividerOutcome::ResultOutOfRange, {}, {}, "an element is beyond the range of numbers"},
};
inline constexpr CalculatorDescription kVoltageDivider{
    .name = "voltage-divider",
    .window = "Razn2",
    .title = "Resistive or capacitive voltage divider",
    .about = "R1 (C1) from the input to the output and R2 (C2) across the output, in the unit of the total.",
    .inputs = kVoltageDividerInputs,
    .results = kVoltageDividerResults,
};

} // namespace kelvra::describe
