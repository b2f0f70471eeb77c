#include "filters/component_value.h"

#include "framework/number_rules.h"

#include <algorithm>
#include <cmath>

namespace kelvra {

double roundComponent(double value, int decimals) {
    if (value == 0 || !std::isfinite(value))
        return roundHalfEven(value, decimals);
    // The decade of the leading digit: 0.0412 -> -2, so three digits need 4 decimals.
    const int leadingDecade = int(std::floor(std::log10(std::fabs(value))));
    const int needed = kComponentSignificantDigits - 1 - leadingDecade;
    return roundHalfEven(value, std::max(decimals, needed));
}

} // namespace kelvra
