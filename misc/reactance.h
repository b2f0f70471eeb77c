// Reactance of a capacitor or an inductor at a frequency given in Hz, kHz or MHz, in the units
// the calculator pairs with each frequency unit.
#pragma once

namespace kelvra {

enum class ReactiveElement { Capacitor, Inductor };
enum class FrequencyUnit { Hz, kHz, MHz };

// Units of each pair (element value / reactance):
//   capacitor: Hz and kHz: uF / Ohm, MHz: pF / kOhm;
//   inductor: Hz: H / Ohm, kHz: mH / kOhm, MHz: uH / Ohm.

// Checks in the window's order; the comment names the field to empty.
enum class ReactanceOutcome {
    Computed,
    FrequencyInvalid, // not a positive finite number: chast
    ElementInvalid,   // det
    ResultOutOfRange, // the reactance is beyond the range of numbers: chast
};

struct ReactanceResult {
    ReactanceOutcome outcome = ReactanceOutcome::Computed;
    double reactance = 0; // rounded to the decimals of the pair
    int decimals = 0;     // 0, or 3 for a capacitor in MHz and an inductor in kHz
};

ReactanceResult computeReactance(ReactiveElement element, FrequencyUnit unit, double frequency, double elementValue);

} // namespace kelvra
