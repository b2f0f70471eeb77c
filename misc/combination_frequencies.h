// Frequency planning of a mixer: for a lower frequency F1 and a higher frequency F2 (one of them
// a range), the range of the output (sum or difference) and the list of combination products
// that coincide with the output somewhere in that range.
#pragma once

#include "misc/combination_tables.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvra {

enum class MixerOutput { Sum, Difference };
enum class VariableFrequency { F1, F2 };

// Which check refused the run. Whichever value is at fault, the window empties F1t.
enum class CombinationOutcome {
    Computed,
    FixedEndInvalid,    // c (F2t) is not a positive finite number
    FirstValueInvalid,  // a (F1t) is not positive, not finite, or above c
    SecondValueInvalid, // b (Fobt) is not positive, not finite, or above c
    OutOfRange,         // an output bound or F1/F2 is beyond the range of numbers
};

struct CombinationResult {
    CombinationOutcome outcome = CombinationOutcome::Computed;
    double outputLower_kHz = 0;                  // rounded to whole kHz
    double outputUpper_kHz = 0;                  // rounded to whole kHz
    double ratioLower = 0;                       // r1, the first F1/F2 sampled
    double ratioUpper = 0;                       // r2, the last F1/F2 that may be sampled
    std::string outputRangeText;                 // the two bounds in sign-position form joined by " -"
    std::string products;                        // the labels of the windows hit, in table order
    std::vector<std::string_view> productLabels; // the same labels one by one
};

// Ratio step of the scan, added to the running value each time.
inline constexpr double combinationScanStep = 0.0005;

// Samples r1, r1 + step, ... up to r2 against each window in turn and joins the labels of the
// windows that a sample falls into (each label at most once, in table order).
std::string scanProductWindows(std::span<const ProductWindow> windows, double r1, double r2);
// The labels that scan joins, one by one.
std::vector<std::string_view> productLabelsHit(std::span<const ProductWindow> windows, double r1, double r2);

// a, b, c are the three fields in screen order: with F1 variable the F1 range a..b and F2 = c;
// with F2 variable F1 = a and the F2 range b..c (kHz).
CombinationResult computeCombinationFrequencies(MixerOutput output, VariableFrequency variable, double a, double b,
                                                double c);

} // namespace kelvra
