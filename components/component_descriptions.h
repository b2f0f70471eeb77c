// The component calculators as kelvra-calc, their windows and their reports know them.
#pragma once

#include "components/coils.h"
#include "components/lc_circuit.h"
#include "components/planar_capacitor.h"
#include "components/pot_core.h"
#include "components/toroid.h"
#include "components/volume_capacitors.h"
#include "framework/calculator_description.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvra::describe {

// The resonant LC circuit (window LCpar). The two known values sit in the fields data and data1
// in an order set by the unknown, so the inputs name no field; the unknown's result shares the
// field detal.
inline constexpr FieldInMode kLcInductanceFields[] = {{"unknown", "capacitance", "data"}, {"unknown", "frequency", "data1"}};
inline constexpr FieldInMode kLcCapacitanceFields[] = {{"unknown", "inductance", "data"}, {"unknown", "frequency", "data"}};
inline constexpr FieldInMode kLcFrequencyFields[] = {{"unknown", "inductance", "data1"}, {"unknown", "capacitance", "data1"}};
inline constexpr InputDescription kLcCircuitInputs[] = {
    {.name = "unknown",
     .help = "The unknown",
     .kind = InputKind::Choice,
     .choices = [] {
         return std::vector<ChoiceDescription>{
             {"inductance", "inductance", {}, "Opt1"},
             {"capacitance", "capacitance", {}, "Opt2"},
             {"frequency", "frequency", {}, "Opt3"}};
     },
     .defaultValue = "inductance"},
    {.name = "inductance-uh",
     .help = "Inductance, uH (unknown capacitance or frequency)",
     .modes = kLcInductanceFields},
    {.name = "capacitance-pf",
     .help = "Capacitance, pF (unknown inductance or frequency)",
     .modes = kLcCapacitanceFields},
    {.name = "frequency-mhz",
     .help = "Resonant frequency, MHz (unknown inductance or capacitance)",
     .modes = kLcFrequencyFields},
};
inline constexpr ResultDescription kLcCircuitResults[] = {
    {"inductance", "uH", 2, "detal"},
    {"capacitance", "pF", 2, "detal"},
    {"frequency", "MHz", 3, "chast"},
    // A frequency given is shown as it was read.
    {.name = "frequency", .unit = "MHz", .decimals = kAsComputed, .field = "chast", .variant = "given"},
    {"series-resonant-resistance", "Ohm", kAsComputed, "soppos"},
    {"characteristic-impedance", "Ohm", 0, "xarsop"},
    {"quality", "", 0, "dobrot"},
    {"parallel-resonant-resistance", "kOhm", 0, "soppar"},
    {"bandwidth", "kHz", 0, "polos"},
    {"selectivity", "dB", 0, "selekt"},
    // From the resonance curve of the parallel circuit of the shown L and C (the АЧХ's table).
    {"bandwidth-3db-khz", "kHz", 3},
};
// The known values are refused as the first or the second by the mode; a Q that rounds to 0 is
// explained, not blamed on one field.
inline constexpr OutcomeDescription<LcOutcome> kLcCircuitOutcomes[] = {
    {LcOutcome::FirstValueInvalid, {}, "data", "must be a number greater than 0"},
    {LcOutcome::SecondValueInvalid, {}, "data1", "must be a number greater than 0"},
    {LcOutcome::UnknownOutOfRange, {}, "data", "the result is beyond the range of numbers"},
    {LcOutcome::QualityRoundsToZero, {}, {}, "the Q comes out as 0: the inductance is too small for this capacitance"},
    {LcOutcome::ResultOutOfRange, {}, "data", "the result is beyond the range of numbers"},
};
inline constexpr CalculatorDescription kLcCircuit{
    .name = "lc-circuit",
    .window = "LCpar",
    .title = "Resonant LC circuit",
    .about = "The unknown of L, C and f from the other two, with the impedances, Q, bandwidth and selectivity.",
    .inputs = kLcCircuitInputs,
    .results = kLcCircuitResults,
};

// The coil on a toroidal core (window Kattor). The first field detal holds the wanted inductance,
// the turns or the inductance measured with 5 turns by the option; detal1 the permeability.
inline constexpr FieldInMode kInModeTurns[] = {{"mode", "turns"}};
inline constexpr FieldInMode kInModeInductance[] = {{"mode", "inductance"}};
inline constexpr FieldInMode kInModePermeability[] = {{"mode", "permeability"}};
inline constexpr FieldInMode kToroidPermeabilityModes[] = {{"mode", "turns"}, {"mode", "inductance"}};
inline constexpr InputDescription kToroidInputs[] = {
    {.name = "mode",
     .help = "What to compute",
     .kind = InputKind::Choice,
     .choices =
         [] {
             return std::vector<ChoiceDescription>{
                 {"turns", "turns", {}, "Opt1"},
                 {"inductance", "inductance", {}, "Opt2"},
                 {"permeability", "permeability", {}, "Opt3"}};
         },
     .defaultValue = "turns"},
    {.name = "inductance-uh", .help = "Mode turns: wanted inductance, uH", .field = "detal", .modes = kInModeTurns},
    {.name = "turns", .help = "Mode inductance: number of turns", .field = "detal", .modes = kInModeInductance},
    {.name = "inductance-at-5-turns-uh",
     .help = "Mode permeability: inductance measured with 5 turns, uH",
     .field = "detal",
     .modes = kInModePermeability},
    {.name = "permeability",
     .help = "Relative permeability of the core (modes turns and inductance)",
     .field = "detal1",
     .modes = kToroidPermeabilityModes},
    {"outer-diameter-mm", "Outer diameter, mm", "nardim"},
    {"inner-diameter-mm", "Inner diameter, mm", "vnudim"},
    {"height-mm", "Height of the ring, mm", "vytor"},
};
// The one result field otvet shows the result of the option chosen.
inline constexpr ResultDescription kToroidResults[] = {
    {"turns", "", 0, "otvet"},
    {"inductance", "uH", 2, "otvet"},
    {"permeability", "", 0, "otvet"},
};
// A result too large for any number comes from the inputs together and empties no field.
inline constexpr OutcomeDescription<ToroidOutcome> kToroidOutcomes[] = {
    {ToroidOutcome::OuterDiameterNotAboveInner, "outer-diameter-mm", "nardim",
     "must be greater than the inner diameter"},
    {ToroidOutcome::ResultOutOfRange, {}, {}, "the result is beyond the range of numbers"},
};
inline constexpr CalculatorDescription kToroid{
    .name = "toroid",
    .window = "Kattor",
    .title = "Coil on a toroidal core",
    .about = "Turns for an inductance, the inductance of a number of turns, or the permeability of an "
             "unknown core from the inductance measured with 5 turns.",
    .inputs = kToroidInputs,
    .results = kToroidResults,
};

// The cores of the pot-core table: the Latin spelling of each Cyrillic name (СБ-9а is SB-9a) is
// its word on the command line.
inline std::vector<ChoiceDescription> potCoreChoices() {
    std::vector<ChoiceDescription> choices;
    for (const PotCore& core : potCores()) {
        std::string latin(core.name);
        for (const auto& [cyrillic, spelled] : {std::pair<std::string_view, std::string_view>{"СБ", "SB"}, {"а", "a"}})
            for (std::size_t at = latin.find(cyrillic); at != std::string::npos; at = latin.find(cyrillic, at))
                latin.replace(at, cyrillic.size(), spelled);
        choices.push_back({latin, std::string(core.name)});
    }
    return choices;
}

// The coil on a carbonyl-iron pot core (window Katbron). The field sart holds the inductance or
// the turns by the option.
inline constexpr InputDescription kPotCoreInputs[] = {
    {.name = "core", .help = "Core", .field = "sert", .kind = InputKind::Choice, .choices = potCoreChoices},
    {.name = "mode",
     .help = "What to compute",
     .kind = InputKind::Choice,
     .choices =
         [] {
             return std::vector<ChoiceDescription>{{"turns", "turns", {}, "Opt1"},
                                                   {"inductance", "inductance", {}, "Opt2"}};
         },
     .defaultValue = "turns"},
    {.name = "inductance-uh", .help = "Mode turns: wanted inductance, uH", .field = "sart", .modes = kInModeTurns},
    {.name = "turns", .help = "Mode inductance: number of turns", .field = "sart", .modes = kInModeInductance},
};
inline constexpr ResultDescription kPotCoreResults[] = {
    {"turns", "", 0, "vyx"},
    {"inductance", "uH", 2, "vyx"},
};
// A text of the core list that names no core empties nothing: the core is to be chosen, not the
// value retyped. kelvra-calc takes only the cores of its list.
inline constexpr OutcomeDescription<PotCoreOutcome> kPotCoreOutcomes[] = {
    {PotCoreOutcome::ValueInvalid, {}, "sart", "must be a number greater than 0"},
    {PotCoreOutcome::CoreNotChosen, "core", {}, "names no core of the list"},
    {PotCoreOutcome::ResultOutOfRange, {}, "sart", "the result is beyond the range of numbers"},
};
inline constexpr CalculatorDescription kPotCore{
    .name = "pot-core",
    .window = "Katbron",
    .title = "Coil on a carbonyl-iron pot core",
    .about = "Turns for an inductance, or the inductance of a number of turns.",
    .inputs = kPotCoreInputs,
    .results = kPotCoreResults,
};

// The air-core coils (window Katusod): single-layer, multilayer and printed. The field inkat holds
// the inductance or the turns by the option.
inline constexpr FieldInMode kWoundCoil[] = {{"kind", "single-layer"}, {"kind", "multilayer"}};
inline constexpr FieldInMode kCoilOfTwoDiameters[] = {{"kind", "multilayer"}, {"kind", "printed"}};
inline constexpr FieldInMode kWoundCoilTurns[] = {{"kind", "single-layer"}, {"kind", "multilayer"}, {"mode", "turns"}};
inline constexpr InputDescription kCoilInputs[] = {
    {.name = "kind",
     .help = "Coil",
     .kind = InputKind::Choice,
     .choices =
         [] {
             return std::vector<ChoiceDescription>{
                 {"single-layer", "single-layer", {}, "Option1"},
                 {"multilayer", "multilayer", {}, "Option2"},
                 {"printed", "printed", {}, "Option3"}};
         },
     .defaultValue = "single-layer"},
    {.name = "mode",
     .help = "What to compute",
     .kind = InputKind::Choice,
     .choices =
         [] {
             return std::vector<ChoiceDescription>{{"turns", "turns", {}, "Opt1"},
                                                   {"inductance", "inductance", {}, "Opt2"}};
         },
     .defaultValue = "turns"},
    {.name = "length-mm", .help = "Winding length, mm (not for a printed coil)", .field = "dlkat", .modes = kWoundCoil},
    {"outer-diameter-mm", "Outer diameter (the diameter of a single-layer coil), mm", "diamkat"},
    {.name = "inner-diameter-mm",
     .help = "Inner diameter, mm (multilayer and printed coil)",
     .field = "diamkat1",
     .modes = kCoilOfTwoDiameters},
    {.name = "wire-diameter-mm",
     .help = "Wire diameter, mm (mode turns, wound coils)",
     .field = "dipro",
     .modes = kWoundCoilTurns},
    {.name = "inductance-uh", .help = "Mode turns: wanted inductance, uH", .field = "inkat", .modes = kInModeTurns},
    {.name = "turns", .help = "Mode inductance: number of turns", .field = "inkat", .modes = kInModeInductance},
};
// A printed coil's turns have one decimal. The multilayer length is reached by steps of 0.1 mm,
// each adding its binary rounding error: shown to micrometres, 20 mm less 181 steps reads 1.9 and
// not 1.89999999999999. The Q estimate is written in sign-position form; a printed coil's
// inductance comes with no estimate, marked "---".
inline constexpr ResultDescription kCoilResults[] = {
    {"turns", "", 0, "chivit"},
    {.name = "turns", .unit = "", .decimals = 1, .field = "chivit", .variant = "printed"},
    {"inductance", "uH", 2, "chivit"},
    {"length", "mm", kAsComputed, "redlin"},
    {.name = "length", .unit = "mm", .decimals = 6, .field = "redlin", .variant = "stepped"},
    {.name = "quality", .unit = "", .field = "dobrot", .form = ResultForm::SignPosition},
    {.name = "quality",
     .unit = "",
     .field = "dobrot",
     .form = ResultForm::Text,
     .text = "---",
     .variant = "not-estimated"},
    {"quality-frequency", "MHz", kAsComputed, "chast"},
};
// The wanted inductance or the turns are refused under the name the mode gives them; a result
// beyond the range of numbers blames the value on the command line and empties the first
// dimension the coil uses in the window.
inline constexpr OutcomeDescription<CoilOutcome> kCoilOutcomes[] = {
    {CoilOutcome::LengthInvalid, "length-mm", "dlkat", "must be a number greater than 0"},
    {CoilOutcome::OuterDiameterInvalid, "outer-diameter-mm", "diamkat", "must be a number greater than 0"},
    {CoilOutcome::InnerDiameterInvalid, "inner-diameter-mm", "diamkat1", "must be a number greater than 0"},
    {CoilOutcome::WireDiameterInvalid, "wire-diameter-mm", "dipro", "must be a number greater than 0"},
    {CoilOutcome::ValueInvalid, {}, "inkat", "must be a number greater than 0"},
    {CoilOutcome::InnerNotBelowOuter, "inner-diameter-mm", "diamkat1", "must be below the outer diameter"},
    {CoilOutcome::TurnsRoundToZero, {}, "inkat", "the inductance needs less than half a turn"},
    {CoilOutcome::LengthShrinksToZero, "wire-diameter-mm", "dipro", "the wire is too thin to fill any length"},
    {CoilOutcome::LengthAlternates, "wire-diameter-mm", "dipro", "the winding length does not settle for this wire"},
    {CoilOutcome::IterationLimitReached, {}, "inkat", "the winding length would run beyond any coil"},
    {CoilOutcome::ResultOutOfRange, {}, {}, "a result is beyond the range of numbers"},
};
inline constexpr CalculatorDescription kCoil{
    .name = "coil",
    .window = "Katusod",
    .title = "Air-core coil: single-layer, multilayer or printed",
    .about = "Turns for an inductance, or the inductance of a number of turns, with the constructive Q.",
    .inputs = kCoilInputs,
    .results = kCoilResults,
};

// The planar comb capacitor (window Cplan).
inline constexpr InputDescription kPlanarCapacitorInputs[] = {
    {"permittivity", "Relative permittivity of the substrate", "diprot"},
    {"finger-width-mm", "Finger width, mm", "sekct"},
    {"gap-mm", "Gap between fingers, mm", "zazt"},
    {"substrate-thickness-mm", "Substrate thickness, mm", "tolt"},
    {"finger-length-mm", "Finger length, mm", "dlint"},
    {"sections", "Number of sections", "chist"},
};
inline constexpr ResultDescription kPlanarCapacitorResults[] = {
    {"capacitance", "pF", 3, "emk"},
};
inline constexpr OutcomeDescription<PlanarCapacitorOutcome> kPlanarCapacitorOutcomes[] = {
    {PlanarCapacitorOutcome::SectionsInvalid, "sections", "chist", "must be a number greater than 0"},
    {PlanarCapacitorOutcome::FewerThanOneSection, "sections", "chist", "a comb needs at least one section"},
    {PlanarCapacitorOutcome::SectionLengthInvalid, "finger-length-mm", "dlint", "must be a number greater than 0"},
    {PlanarCapacitorOutcome::GapInvalid, "gap-mm", "zazt", "must be a number greater than 0"},
    {PlanarCapacitorOutcome::SectionWidthInvalid, "finger-width-mm", "sekct", "must be a number greater than 0"},
    {PlanarCapacitorOutcome::PermittivityInvalid, "permittivity", "diprot", "must be a number greater than 0"},
    {PlanarCapacitorOutcome::ThicknessInvalid, "substrate-thickness-mm", "tolt", "must be a number greater than 0"},
    {PlanarCapacitorOutcome::ResultOutOfRange, "sections", "chist", "the capacitance is beyond the range of numbers"},
};
inline constexpr CalculatorDescription kPlanarCapacitor{
    .name = "planar-capacitor",
    .window = "Cplan",
    .title = "Planar comb capacitor on a board",
    .about = "Capacitance of an interdigital capacitor etched on a substrate.",
    .inputs = kPlanarCapacitorInputs,
    .results = kPlanarCapacitorResults,
};

// The capacitor of flat plates (window Cplos, its first start button).
inline constexpr InputDescription kFlatCapacitorInputs[] = {
    {"permittivity", "Relative permittivity of the dielectric", "diprot"},
    {"plates", "Number of plates", "kolobt"},
    {"plate-area-cm2", "Area of one plate, cm2", "plot"},
    {"thickness-mm", "Dielectric thickness, mm", "tolt"},
};
inline constexpr ResultDescription kFlatCapacitorResults[] = {
    {"capacitance", "pF", 0, "emkt"},
};
inline constexpr OutcomeDescription<FlatCapacitorOutcome> kFlatCapacitorOutcomes[] = {
    {FlatCapacitorOutcome::PlateAreaInvalid, "plate-area-cm2", "plot", "must be a number greater than 0"},
    {FlatCapacitorOutcome::FewerThanTwoPlates, "plates", "kolobt", "a capacitor needs at least two plates"},
    {FlatCapacitorOutcome::PermittivityInvalid, "permittivity", "diprot", "must be a number greater than 0"},
    {FlatCapacitorOutcome::ThicknessInvalid, "thickness-mm", "tolt", "must be a number greater than 0"},
    {FlatCapacitorOutcome::ResultOutOfRange, "plate-area-cm2", "plot",
     "the capacitance is beyond the range of numbers"},
};
inline constexpr CalculatorDescription kFlatCapacitor{
    .name = "flat-capacitor",
    .window = "Cplos",
    .title = "Capacitor of flat plates",
    .about = "Capacitance of a stack of plates with a dielectric between them.",
    .inputs = kFlatCapacitorInputs,
    .results = kFlatCapacitorResults,
};

// The cylindrical capacitor (window Cplos, its second start button).
inline constexpr InputDescription kCylindricalCapacitorInputs[] = {
    {"outer-diameter-mm", "Inner diameter of the outer cylinder, mm", "vnut"},
    {"inner-diameter-mm", "Outer diameter of the inner cylinder, mm", "vnest"},
    {"cylinders", "Number of cylinders", "kocilt"},
    {"length-mm", "Length, mm", "dlicilt"},
    {"permittivity", "Relative permittivity of the dielectric", "diprot"},
};
inline constexpr ResultDescription kCylindricalCapacitorResults[] = {
    {"capacitance", "pF", 0, "kont"},
};
inline constexpr OutcomeDescription<CylindricalCapacitorOutcome> kCylindricalCapacitorOutcomes[] = {
    {CylindricalCapacitorOutcome::PermittivityInvalid, "permittivity", "diprot", "must be a number greater than 0"},
    {CylindricalCapacitorOutcome::OuterDiameterInvalid, "outer-diameter-mm", "vnut", "must be a number greater than 0"},
    {CylindricalCapacitorOutcome::InnerDiameterInvalid, "inner-diameter-mm", "vnest",
     "must be a number greater than 0"},
    {CylindricalCapacitorOutcome::FewerThanTwoCylinders, "cylinders", "kocilt",
     "a capacitor needs at least two cylinders"},
    {CylindricalCapacitorOutcome::LengthInvalid, "length-mm", "dlicilt", "must be a number greater than 0"},
    {CylindricalCapacitorOutcome::InnerNotBelowOuter, "inner-diameter-mm", "vnest", "must be below the outer diameter"},
    {CylindricalCapacitorOutcome::ResultOutOfRange, "permittivity", "diprot",
     "the capacitance is beyond the range of numbers"},
};
inline constexpr CalculatorDescription kCylindricalCapacitor{
    .name = "cylindrical-capacitor",
    .window = "Cplos",
    .title = "Cylindrical (coaxial) capacitor",
    .about = "Capacitance of coaxial cylinders.",
    .inputs = kCylindricalCapacitorInputs,
    .results = kCylindricalCapacitorResults,
};

} // namespace kelvra::describe
