#include "misc/reactance.h"

#include "framework/number_rules.h"
#include "framework/value_checks.h"

#include <array>
#include <cmath>

namespace kelvra {

namespace {

struct ReactanceRow {
    ReactiveElement element;
    FrequencyUnit unit;
    double constant; // Xc = constant / (C f); XL = L f constant
    int decimals;
};

// 1/(2 pi) * 10^6 ~ 160000 and 10^3/(2 pi) ~ 160 for the capacitor, 2 pi ~ 6.28 for the inductor,
// scaled to the units of each pair; mH at kHz gives 2 pi f L Ohm = 0.00628 f L kOhm.
constexpr std::array<ReactanceRow, 6> reactanceRows{{
    {ReactiveElement::Capacitor, FrequencyUnit::Hz, 160000, 0},
    {ReactiveElement::Capacitor, FrequencyUnit::kHz, 160, 0},
    {ReactiveElement::Capacitor, FrequencyUnit::MHz, 160, 3},
    {ReactiveElement::Inductor, FrequencyUnit::Hz, 6.28, 0},
    {ReactiveElement::Inductor, FrequencyUnit::kHz, 0.00628, 3},
    {ReactiveElement::Inductor, FrequencyUnit::MHz, 6.28, 0},
}};

const ReactanceRow& rowFor(ReactiveElement element, FrequencyUnit unit) {
    for (const ReactanceRow& row : reactanceRows)
        if (row.element == element && row.unit == unit)
            return row;
    return reactanceRows.front();
}

} // namespace

ReactanceResult computeReactance(ReactiveElement element, FrequencyUnit unit, double frequency, double elementValue) {
    ReactanceResult r;
    if (!isPositiveFinite(frequency)) {
        r.outcome = ReactanceOutcome::FrequencyInvalid;
        return r;
    }
    if (!isPositiveFinite(elementValue)) {
        r.outcome = ReactanceOutcome::ElementInvalid;
        return r;
    }
    const ReactanceRow& row = rowFor(element, unit);
    const double x = element == ReactiveElement::Capacitor ? row.constant / (elementValue * frequency)
                                                           : elementValue * frequency * row.constant;
    if (!std::isfinite(x)) {
        r.outcome = ReactanceOutcome::ResultOutOfRange;
        return r;
    }
    r.decimals = row.decimals;
    r.reactance = roundHalfEven(x, row.decimals);
    return r;
}

} // namespace kelvra
