// The component calculators as kelvra-calc, their windows and their reports know them.
#pragma once

#include "components/lc_circuit.h"
#include "framework/calculator_description.h"

namespace kelvra::describe {

// The resonant LC circuit (window LCpar). The two known values sit in the fields data and data1
// in an order set by the unknown, so the inputs name no field; the unknown's result shares the
// field detal.
inline constexpr InputDescription kLcCircuitInputs[] = {
    {.name = "unknown",
     .help = "The unknown",
     .kind = InputKind::Choice,
     .choices = [] {
         return std::vector<ChoiceDescription>{
             {"inductance", "inductance"}, {"capacitance", "capacitance"}, {"frequency", "frequency"}};
     },
     .defaultValue = "inductance"},
    {"inductance-uh", "Inductance, uH (unknown capacitance or frequency)"},
    {"capacitance-pf", "Capacitance, pF (unknown inductance or frequency)"},
    {"frequency-mhz", "Resonant frequency, MHz (unknown inductance or capacitance)"},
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

} // namespace kelvra::describe
