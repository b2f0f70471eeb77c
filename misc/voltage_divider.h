// A resistive or capacitive voltage divider: the two elements that divide an input voltage down to
// an output voltage, for a given total resistance or total (series) capacitance.
#pragma once

namespace kelvra {

enum class DividerKind { Resistive, Capacitive };

// Checks in the window's order; the comment names the field to empty.
enum class DividerOutcome {
    Computed,
    InputVoltageInvalid,  // not a positive finite number: Vvxt
    OutputVoltageInvalid, // Vvyxt
    OutputNotBelowInput,  // the output voltage is not below the input voltage: Vvyxt
    TotalInvalid,         // Obrt
    ResultOutOfRange,     // an element is beyond the range of numbers: no field
};

struct DividerResult {
    DividerOutcome outcome = DividerOutcome::Computed;
    // R1 and R2, or C1 and C2, in the unit the total was given in, each rounded to `decimals`.
    double upper = 0; // R1 (C1), from the input to the output
    double lower = 0; // R2 (C2), across the output
    int upperDecimals = 0;
    int lowerDecimals = 0;
};

// The decimals that show at least three significant digits of a positive value, and never fewer
// than three (5.8333 -> 3, 0.012345 -> 4).
int dividerDecimals(double value);

// Resistive: R1 = Rtot (1 - k), R2 = Rtot k. Capacitive, output across C2, Ctot the series total
// of C1 and C2: C1 = Ctot / (1 - k), C2 = Ctot / k. Here k = Uout / Uin.
DividerResult designVoltageDivider(DividerKind kind, double inputVoltage, double outputVoltage, double total);

} // namespace kelvra
