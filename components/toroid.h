// A coil on a toroidal core of rectangular cross-section: turns for a wanted inductance, the
// inductance of a number of turns, and the permeability of an unknown core from the inductance
// measured with 5 turns.
#pragma once

namespace kelvra {

// Core dimensions in millimetres.
struct ToroidCore {
    double outerDiameter_mm = 0; // D
    double innerDiameter_mm = 0; // d
    double height_mm = 0;        // h
};

enum class ToroidOutcome {
    Computed,
    OuterDiameterNotAboveInner, // D <= d: no ring; the outer diameter (nardim) is to blame
    ResultOutOfRange,           // the inputs are so extreme that the answer is not a finite number
};

struct ToroidAnswer {
    ToroidOutcome outcome = ToroidOutcome::Computed;
    double value = 0; // turns, µH or relative permeability, unrounded
};

// Number of turns for inductance_uH on a core of the given relative permeability.
ToroidAnswer toroidTurns(double inductance_uH, double permeability, const ToroidCore& core);

// Inductance in µH of the given number of turns.
ToroidAnswer toroidInductance(double turns, double permeability, const ToroidCore& core);

// Relative permeability of a core on which 5 turns measured inductanceAt5Turns_uH.
ToroidAnswer toroidPermeability(double inductanceAt5Turns_uH, const ToroidCore& core);

} // namespace kelvra
