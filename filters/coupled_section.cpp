#include "filters/coupled_section.h"

#include "framework/number_rules.h"

#include <cmath>

namespace kelvra {
namespace {

constexpr double pi = 3.14159265358979;

bool finitePositive(double x) { return std::isfinite(x) && x > 0; }

CoupledSectionOutcome checkInput(const CoupledSectionInput& in) {
    if (!finitePositive(in.evenModeImpedance_ohm) || !finitePositive(in.oddModeImpedance_ohm))
        return CoupledSectionOutcome::ImpedanceCannotBeServed;
    if (!finitePositive(in.substrateThickness_mm))
        return CoupledSectionOutcome::SubstrateThicknessCannotBeServed;
    if (!finitePositive(in.foilThickness_mm) || !(std::log(4 * in.substrateThickness_mm / in.foilThickness_mm) > 0))
        return CoupledSectionOutcome::FoilThicknessCannotBeServed;
    if (!std::isfinite(in.permittivity) || in.permittivity < 1)
        return CoupledSectionOutcome::PermittivityCannotBeServed;
    if (!finitePositive(in.centreFrequency_Hz))
        return CoupledSectionOutcome::CentreFrequencyCannotBeServed;
    return CoupledSectionOutcome::Converged;
}

// Closed-form coupled-microstrip approximations (wide-strip parallel-plate term plus fringing terms,
// with a thick-strip correction 1.35 / ln(4h/t)); A = Z0 of free space / sqrt(er).
struct Constants {
    double a, b, c;
};

struct Trial {
    double width, gap, q;
};

// Odd-mode impedance of the trial geometry; a gap whose thick-strip log term is 0 makes that term
// unbounded, i.e. the impedance 0, which reads as an overshoot.
double oddModeImpedance(const Constants& k, double u, double q, double width, double gap, double t) {
    const double gapLog = std::log(4 * gap / (pi * t));
    if (gapLog == 0)
        return 0;
    return k.a / ((((u + 2 * q) + k.c) + 4 * k.b / (gap / width + 1)) + 1.35 / gapLog);
}

// The step search over the width: the even-mode impedance fixes the gap for each trial width, and
// the search stops where the odd-mode impedance matches within 1 %.
bool searchWidth(const CoupledSectionInput& in, const Constants& k, Trial& found, int& passes) {
    const double h = in.substrateThickness_mm;
    const double t = in.foilThickness_mm;
    double width = 0;
    double step = 0.01;
    int validPasses = 0;
    for (int pass = 1;; ++pass) {
        if (pass > coupledSectionPassLimit)
            return false;
        passes = pass;
        width = width + step;
        const double u = width / h;
        const double p = (u + 1) * (u + 1);
        const double q = k.b * (u - 1 / p);
        const double r = k.b / p;
        const double s = ((u + q) + 0.5 * k.b * u) - r + 1.5 * k.c;
        const double v = 0.5 * k.b * u + 0.5 * k.c;
        const double x = (k.a / in.evenModeImpedance_ohm - s) / v;
        // x = 0 means an infinite divisor z, i.e. a gap of 0: no positive gap on this pass.
        const double gap = x == 0 ? 0 : width / (4 * (1 / x - 1));
        double zc = 10000000000.0;
        if (gap > 0) {
            ++validPasses;
            zc = oddModeImpedance(k, u, q, width, gap, t);
            if (validPasses == 1)
                step = step / 10;
        }
        const double e = (zc - in.oddModeImpedance_ohm) / in.oddModeImpedance_ohm;
        if (std::fabs(e) <= 0.01) {
            found = {width, gap, q};
            return true;
        }
        if (!(e > 0)) {
            width = width - step;
            step = step / 10;
        }
    }
}

// Effective permittivity of the coupled pair from the partial capacitances (the sum in this order),
// then the quarter guided wavelength in mm.
double quarterWaveLength(const CoupledSectionInput& in, const Constants& k, const Trial& tr) {
    const double er = in.permittivity;
    const double h = in.substrateThickness_mm;
    const double t = in.foilThickness_mm;
    const double e1 = er / (299800000 * 376.6);
    const double e2 = (e1 * 2) * tr.q;
    const double e3 = ((8 * k.b) * e1) / (tr.gap / tr.width + 1);
    const double e4 = (e1 * tr.width) / h;
    const double e5 = (e1 * 2.7) / std::log((4 * h) / t);
    const double e6 = (e1 * 2.7) / std::log((4 * tr.gap) / (pi * t));
    const double e7 = e4 + 0.5 * e2 + 0.5 * e5 + 0.5 * e3 + 0.5 * e6;
    const double fill = 1 / (1 + ((e2 + e3) * (1.0 - 1 / std::sqrt(er))) / (e7 * 2));
    const double velocityFactor = 1 / std::sqrt(1 + fill * fill * (er - 1));
    return roundHalfEven(((300000000000 * velocityFactor) / in.centreFrequency_Hz) / 4, 2);
}

} // namespace

CoupledSectionResult synthesizeCoupledSection(const CoupledSectionInput& input) {
    CoupledSectionResult result;
    result.outcome = checkInput(input);
    if (result.outcome != CoupledSectionOutcome::Converged)
        return result;

    const double er = input.permittivity;
    const Constants k{376.6 / std::sqrt(er), (1.0 / 3) / std::sqrt(er),
                      1.35 / std::log(4 * input.substrateThickness_mm / input.foilThickness_mm)};
    Trial trial{};
    if (!searchWidth(input, k, trial, result.passes)) {
        result.outcome = CoupledSectionOutcome::SearchGaveUp;
        return result;
    }
    result.searchedWidth_mm = trial.width;
    result.searchedGap_mm = trial.gap;
    // The searched geometry itself: adding half a millimetre before rounding (a rounding idiom)
    // would show a gap of 0.059 mm as 0.56 mm and move an etched filter out of its band.
    result.width_mm = roundHalfEven(trial.width, 2);
    result.gap_mm = roundHalfEven(trial.gap, 2);
    result.length_mm = quarterWaveLength(input, k, trial);
    // A converged gap right at 4 S = pi t (log 0) or a velocity term that is no real number gives no
    // usable geometry; it is handled as a search that did not converge.
    if (!std::isfinite(result.width_mm) || !std::isfinite(result.gap_mm) || !std::isfinite(result.length_mm)) {
        const int passes = result.passes;
        result = CoupledSectionResult{};
        result.passes = passes;
        result.outcome = CoupledSectionOutcome::SearchGaveUp;
    }
    return result;
}

} // namespace kelvra
