// Design of a broadband RF transformer wound as a transmission line on a ferrite ring: output
// impedance, characteristic impedance of the line, turns, ring section and the section
// recommended for the through power, refusing a line too long for the highest frequency.
#pragma once

#include "framework/translatable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kelvra {

// Impedance ratio list items, in list order.
inline constexpr std::array<std::string_view, 4> lineTransformerRatioItems = {"1:1", "1:4", "1:9", "4:9"};

// Text of the power field that means "no power given".
inline constexpr std::string_view noPowerText = QT_TRANSLATE_NOOP("kelvra::Tvch", "Нет");

struct LineTransformerRatio {
    double impedanceRatio = 0;    // 0 until a listed ratio has been chosen
    std::string voltageRatioText; // shown as the voltage ratio
};

// The ratio of a list text; nothing for a text that is none of the items (the window then keeps
// the ratio it had).
std::optional<LineTransformerRatio> lineTransformerRatio(std::string_view text);

// Whether the power field's text gives no power: "Нет" or empty.
bool meansNoPower(std::string_view powerText);

struct LineTransformerInputs {
    LineTransformerRatio ratio;
    double inputImpedance_Ohm = 0;
    double wireDiameter_mm = 0;
    double highFrequency_MHz = 0;
    double lowFrequency_MHz = 0;
    double outerDiameter_mm = 0;
    double innerDiameter_mm = 0;
    double height_mm = 0;
    double permeability = 0;
    std::optional<double> throughPower_W; // none when the power field says "Нет" or is empty
};

// In the order the inputs are checked.
enum class LineTransformerOutcome {
    Designed,
    RatioNotChosen,        // no listed ratio has been chosen yet
    InputImpedanceInvalid, // not positive, or the impedances overflow
    WireDiameterInvalid,
    HighFrequencyInvalid, // not positive, or the wavelength overflows
    LowFrequencyInvalid,  // not positive, or above the highest frequency
    OuterDiameterInvalid,
    InnerDiameterInvalid, // not positive, or not below the outer diameter
    HeightInvalid,        // not positive, or the ring section overflows
    PermeabilityInvalid,  // not positive, or turns or line length overflow
    PowerInvalid,         // not positive: the power field goes back to "Нет"
    LineTooLong,          // the line exceeds 0.15 wavelength at the highest frequency
};

struct LineTransformerDesign {
    LineTransformerOutcome outcome = LineTransformerOutcome::Designed;
    // Set from the power step on, so also with LineTooLong.
    std::optional<double> recommendedSection_cm2; // rounded to 2 decimals; none without a power
    double outputImpedance_Ohm = 0;               // unrounded
    double ringSection_cm2 = 0;                   // rounded to 2 decimals
    double lineImpedance_Ohm = 0;                 // rounded to whole ohms
    double turns = 0;                             // rounded to 1 decimal
    double lineLength_mm = 0;                     // rounded to 2 decimals
    double wavelength_m = 0;                      // at the highest frequency
};

LineTransformerDesign designLineTransformer(const LineTransformerInputs& inputs);

} // namespace kelvra
