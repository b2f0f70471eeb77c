// The suite's number rules: how field text becomes a number (val), how results are rounded
// (exact halves to even) and how a number becomes text (display form, sign-position form).
#pragma once

#include <string>
#include <string_view>

namespace kelvra {

// Field text to number. Blanks, tabs and line feeds are skipped anywhere; an optional sign, digits
// with at most one decimal separator (a full stop or a comma) and an optional E exponent are read up to the first character that
// cannot continue the number; "&H"/"&O" introduce hexadecimal/octal integers; no number gives 0.
// Never throws; a value beyond the double range gives +-infinity.
double val(std::string_view text);

// The nearest multiple of 10^-decimals, an exact half going to the even neighbour. The half is
// judged on the exact binary value: 2.5 -> 2, but 2.675 (stored as 2.67499...) -> 2.67.
double roundHalfEven(double x, int decimals);

// Shortest general form with at most 15 significant digits, no trailing zeros, the given decimal
// separator, and a decimal exponent (1E+15) from 1E15 in magnitude on. Never "-0".
std::string displayText(double x, std::string_view decimalSeparator = ".");

// roundHalfEven followed by displayText.
std::string displayRounded(double x, int decimals, std::string_view decimalSeparator = ".");

// Blank or minus sign, then the 15-digit form with a full stop; no zero before the point below 1
// (0.56 -> " .56", -0.5 -> "-.5").
std::string signPositionText(double x);

} // namespace kelvra
