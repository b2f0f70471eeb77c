// The range of magnitudes the amplifier designs accept for a quantity they multiply or divide by.
// Inside it every product and quotient of the designs stays a finite double; outside it the
// quantity is far beyond any real stage, and the window refuses the field that supplied it.
#pragma once

#include <cmath>

namespace kelvra {

inline constexpr double kSmallestServableMagnitude = 1e-12;
inline constexpr double kLargestServableMagnitude = 1e12;

// A positive quantity the design divides by or multiplies with.
inline bool isServablePositive(double x) { return x >= kSmallestServableMagnitude && x <= kLargestServableMagnitude; }

// A signed quantity (a bias or grid voltage) that may also be zero.
inline bool isServableSigned(double x) { return std::abs(x) <= kLargestServableMagnitude; }

} // namespace kelvra
