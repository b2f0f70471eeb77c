// How the filter calculators round a component value for showing: to the decimals of its field, but
// never to fewer than three significant digits, so a small capacitor or resistor is still shown as a
// value that can be bought and built (0.04123 nF at 1 decimal shows 0.0412, not 0).
#pragma once

namespace kelvra {

inline constexpr int kComponentSignificantDigits = 3;

// roundHalfEven to `decimals`, or to as many more decimals as keep three significant digits.
// Zero and values that are not finite are rounded as roundHalfEven rounds them.
double roundComponent(double value, int decimals);

} // namespace kelvra
