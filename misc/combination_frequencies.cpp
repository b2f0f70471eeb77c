/*
 * Validates the three mixer frequencies and derives the output range and the span of F1/F2 ratios
 * from them. It then scans that span against the product windows of the chosen output. The label
 * views it returns point into the static tables of combination_tables.cpp, so they outlive the
 * call.
 */
#include "misc/combination_frequencies.h"

#include "misc/misc_descriptions.h"

#include "framework/number_rules.h"
#include "framework/value_checks.h"

#include <cmath>

namespace kelvra {

namespace {

// Output bounds and ratio bounds for each choice of output and variable frequency.
void setBounds(MixerOutput output, VariableFrequency variable, double a, double b, double c, double& lower,
               double& upper, CombinationResult& r) {
    // With F1 varying over a..b and F2 = c, the sum runs from a + c to b + c and the difference
    // from c - b to c - a; a = 100, b = 200, c = 400 give a sum of 500..600 and ratios of
    // 0.25..0.5.
    const bool f1Varies = variable == VariableFrequency::F1;
    if (output == MixerOutput::Sum) {
        lower = f1Varies ? a + c : a + b;
        upper = f1Varies ? b + c : a + c;
    } else {
        lower = f1Varies ? c - b : b - a;
        upper = c - a;
    }
    // a/c is the smallest ratio in both cases; the largest is the highest F1 over F2, or F1 over
    // the lowest F2.
    r.ratioLower = a / c;
    r.ratioUpper = f1Varies ? b / c : a / b;
}

// Each window is scanned afresh from r1, so the table order sets only the order of the labels; an
// r2 below r1 gives no sample and no hit.
bool sampleHits(const ProductWindow& window, double r1, double r2) {
    // Samples only rise, so the scan of a window may end once they pass its upper bound; this
    // finds the same hits as sampling on up to r2 and bounds the scan for any r2.
    for (double x = r1; x <= r2 && x <= window.upper; x = x + combinationScanStep)
        if (window.lower <= x && x <= window.upper)
            return true;
    return false;
}

} // namespace

std::vector<std::string_view> productLabelsHit(std::span<const ProductWindow> windows, double r1, double r2) {
    std::vector<std::string_view> labels;
    for (const ProductWindow& window : windows)
        if (sampleHits(window, r1, r2))
            labels.push_back(window.label);
    return labels;
}

std::string scanProductWindows(std::span<const ProductWindow> windows, double r1, double r2) {
    std::string products;
    for (std::string_view label : productLabelsHit(windows, r1, r2))
        products += label;
    return products;
}

CombinationResult computeCombinationFrequencies(MixerOutput output, VariableFrequency variable, double a, double b,
                                                double c) {
    CombinationResult r;
    // c is checked first because a and b are compared with it.
    if (!isPositiveFinite(c))
        r.outcome = CombinationOutcome::FixedEndInvalid;
    else if (!isPositiveFinite(a) || a > c)
        r.outcome = CombinationOutcome::FirstValueInvalid;
    else if (!isPositiveFinite(b) || b > c)
        r.outcome = CombinationOutcome::SecondValueInvalid;
    if (r.outcome != CombinationOutcome::Computed)
        return r;
    double lower = 0;
    double upper = 0;
    setBounds(output, variable, a, b, c, lower, upper, r);
    // a/b can overflow for a large F1 over a tiny F2, and a sum near the double limit can too; a
    // fresh result is returned so the ratios already written into r do not leak out.
    if (!std::isfinite(lower) || !std::isfinite(upper) || !std::isfinite(r.ratioUpper)) {
        CombinationResult refused;
        refused.outcome = CombinationOutcome::OutOfRange;
        return refused;
    }
    r.outputLower_kHz = roundedAsShown(describe::kCombinationFrequencies.result("output-lower"), lower);
    r.outputUpper_kHz = roundedAsShown(describe::kCombinationFrequencies.result("output-upper"), upper);
    r.outputRangeText = signPositionText(r.outputLower_kHz) + " -" + signPositionText(r.outputUpper_kHz);
    const auto windows = output == MixerOutput::Sum ? sumProductWindows() : differenceProductWindows();
    r.productLabels = productLabelsHit(windows, r.ratioLower, r.ratioUpper);
    // Joins the same string scanProductWindows would build, without scanning the windows a second
    // time.
    for (std::string_view label : r.productLabels)
        r.products += label;
    return r;
}

} // namespace kelvra
