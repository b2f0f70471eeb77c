// Coil on a pot (armoured) carbonyl-iron core: turns for a wanted inductance, or the inductance of
// a given number of turns, through the core's single coefficient k of N = k * sqrt(L[uH]).
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kelvra {

struct PotCore {
    std::string_view name; // list item text, exactly as the list shows it
    double coefficient;    // k in N = k * sqrt(L[uH])
};

// The six core sizes in list order.
std::span<const PotCore> potCores();

// The coefficient of the core whose name matches exactly (case-sensitive); none for other text.
std::optional<double> potCoreCoefficient(std::string_view name);

enum class PotCoreMode { Turns, Inductance };

// Which check refused the run; the field to empty is named in the comment.
enum class PotCoreOutcome {
    Computed,
    ValueInvalid,     // the value (sart) is not a positive finite number: empty sart
    CoreNotChosen,    // no core coefficient yet, or not positive: nothing is emptied
    ResultOutOfRange, // the result is beyond the range of numbers: empty sart
};

struct PotCoreResult {
    PotCoreOutcome outcome = PotCoreOutcome::Computed;
    double turns = 0;         // Turns mode: rounded to whole turns
    double inductance_uH = 0; // Inductance mode: rounded to 2 decimals
};

// value is the inductance in uH (Turns mode) or the number of turns (Inductance mode);
// coreCoefficient is 0 while no core has been chosen.
PotCoreResult computePotCore(PotCoreMode mode, double coreCoefficient, double value);

} // namespace kelvra
