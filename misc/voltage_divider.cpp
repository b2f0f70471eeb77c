/*
 * Checks the divider inputs in the window's order and works out the two elements from the ratio k
 * = Uout / Uin. Each element is then rounded to a number of decimals set by its own size.
 */
#include "misc/voltage_divider.h"

#include "framework/number_rules.h"
#include "framework/value_checks.h"

#include <algorithm>
#include <cmath>

namespace kelvra {

namespace {

DividerOutcome check(double inputVoltage, double outputVoltage, double total) {
    if (!isPositiveFinite(inputVoltage))
        return DividerOutcome::InputVoltageInvalid;
    if (!isPositiveFinite(outputVoltage))
        return DividerOutcome::OutputVoltageInvalid;
    // Refusing Uout >= Uin keeps 1 - k above 0, so R1 stays positive and C1 finite.
    if (outputVoltage >= inputVoltage)
        return DividerOutcome::OutputNotBelowInput;
    if (!isPositiveFinite(total))
        return DividerOutcome::TotalInvalid;
    return DividerOutcome::Computed;
}

} // namespace

// Needs a positive value; designVoltageDivider calls it only after its positivity check.
int dividerDecimals(double value) {
    // For 150 the leading power is 2, giving max(3, 0) = 3; for 0.00123 it is -3, giving 5.
    const int leadingDigitPower = static_cast<int>(std::floor(std::log10(value)));
    return std::max(3, 2 - leadingDigitPower);
}

DividerResult designVoltageDivider(DividerKind kind, double inputVoltage, double outputVoltage, double total) {
    DividerResult r;
    r.outcome = check(inputVoltage, outputVoltage, total);
    if (r.outcome != DividerOutcome::Computed)
        return r;
    const double k = outputVoltage / inputVoltage;
    // With Uin = 10 V and Uout = 2.5 V, k = 0.25; a total of 1000 gives R1 = 750 and R2 = 250, and
    // a total of 1 gives C1 = 1.333 and C2 = 4, whose series value is 1.
    const double upper = kind == DividerKind::Resistive ? total * (1 - k) : total / (1 - k);
    const double lower = kind == DividerKind::Resistive ? total * k : total / k;
    // Extreme ratios can overflow an element or underflow it to nothing; neither is a divider.
    if (!isPositiveFinite(upper) || !isPositiveFinite(lower)) {
        r.outcome = DividerOutcome::ResultOutOfRange;
        return r;
    }
    r.upperDecimals = dividerDecimals(upper);
    r.lowerDecimals = dividerDecimals(lower);
    r.upper = roundHalfEven(upper, r.upperDecimals);
    r.lower = roundHalfEven(lower, r.lowerDecimals);
    return r;
}

} // namespace kelvra
