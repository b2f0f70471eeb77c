// The checks every computation makes before it uses an input or hands back a result: formulas divide
// by their inputs and take roots and logarithms of them, and no result may reach a field as inf or nan.
#pragma once

#include <cmath>
#include <initializer_list>

namespace kelvra {

// Greater than 0 and finite (a field text beyond the double range reads as infinity).
inline bool isPositiveFinite(double x) { return x > 0 && std::isfinite(x); }

// True when no value is infinite or not a number.
inline bool allFinite(std::initializer_list<double> values) {
    for (const double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace kelvra
