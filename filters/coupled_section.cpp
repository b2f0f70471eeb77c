#include "filters/coupled_section.h"

#include "filters/coupled_line_filter.h"
#include "filters/microstrip.h"
#include "framework/number_rules.h"

#include <array>
#include <cmath>

namespace kelvra {
namespace {

constexpr double kLightSpeed_mm_s = 299792458e3;

bool finitePositive(double x) { return std::isfinite(x) && x > 0; }

CoupledSectionOutcome checkInput(const CoupledSectionInput& in) {
    if (!finitePositive(in.evenModeImpedance_ohm) || !finitePositive(in.oddModeImpedance_ohm))
        return CoupledSectionOutcome::ImpedanceCannotBeServed;
    if (!finitePositive(in.substrateThickness_mm))
        return CoupledSectionOutcome::SubstrateThicknessCannotBeServed;
    if (!finitePositive(in.foilThickness_mm) || !(in.foilThickness_mm < 4 * in.substrateThickness_mm))
        return CoupledSectionOutcome::FoilThicknessCannotBeServed;
    if (!std::isfinite(in.permittivity) || in.permittivity < 1)
        return CoupledSectionOutcome::PermittivityCannotBeServed;
    if (!finitePositive(in.centreFrequency_Hz))
        return CoupledSectionOutcome::CentreFrequencyCannotBeServed;
    if (!(in.fractionalBandwidth >= 0 && in.fractionalBandwidth < 2))
        return CoupledSectionOutcome::BandwidthCannotBeServed;
    if (in.permittivity > kCoupledModelRange.maxPermittivity)
        return CoupledSectionOutcome::PermittivityOutsideModels;
    if (in.centreFrequency_Hz / 1e9 * in.substrateThickness_mm > kCoupledModelRange.maxFrequencyTimesHeight)
        return CoupledSectionOutcome::FrequencyOutsideModels;
    if (!(in.oddModeImpedance_ohm < in.evenModeImpedance_ohm))
        return CoupledSectionOutcome::NoSolution;
    return CoupledSectionOutcome::Converged;
}

// The solve runs on x = ln u, y = ln g within a box wider than the model's range, so that a target
// outside the range is still found there and named by the limit it breaks.
constexpr double kLowest = -4.6, kHighest = 4.6; // ln 0.01, ln 100
constexpr int kGrid = 12;
constexpr int kIterationLimit = coupledSectionIterationLimit;
constexpr double kTolerance = 1e-11; // on the logarithm of each impedance

using Vec = std::array<double, 2>;

struct Targets {
    double logEven, logOdd, permittivity;
};

Vec residual(const Targets& t, const Vec& p) {
    const CoupledMicrostrip c = coupledMicrostrip(std::exp(p[0]), std::exp(p[1]), t.permittivity, 0);
    return {std::log(c.evenImpedance_ohm) - t.logEven, std::log(c.oddImpedance_ohm) - t.logOdd};
}

double size(const Vec& r) { return std::isfinite(r[0]) && std::isfinite(r[1]) ? std::max(std::fabs(r[0]), std::fabs(r[1])) : HUGE_VAL; }

double clampToBox(double v) { return std::min(kHighest, std::max(kLowest, v)); }

// A start from the best point of a coarse grid over the box.
Vec gridStart(const Targets& t) {
    Vec best{0, 0};
    double bestSize = HUGE_VAL;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const Vec p{kLowest + (kHighest - kLowest) * (i + 0.5) / kGrid, kLowest + (kHighest - kLowest) * (j + 0.5) / kGrid};
            const double s = size(residual(t, p));
            if (s < bestSize) {
                bestSize = s;
                best = p;
            }
        }
    return best;
}

// Newton steps with a difference Jacobian, each step limited in size, kept in the box and halved
// until the residual falls. Ends converged, or at the point it could not improve.
bool solve(const Targets& t, Vec& p, int& iterations) {
    Vec r = residual(t, p);
    for (iterations = 0; iterations < kIterationLimit; ++iterations) {
        if (size(r) < kTolerance)
            return true;
        constexpr double d = 1e-6;
        const Vec rx = residual(t, {p[0] + d, p[1]}), ry = residual(t, {p[0], p[1] + d});
        const double a = (rx[0] - r[0]) / d, b = (ry[0] - r[0]) / d, c = (rx[1] - r[1]) / d, e = (ry[1] - r[1]) / d;
        const double det = a * e - b * c;
        if (!std::isfinite(det) || det == 0)
            return false;
        Vec step{-(e * r[0] - b * r[1]) / det, -(a * r[1] - c * r[0]) / det};
        const double longest = std::max(std::fabs(step[0]), std::fabs(step[1]));
        if (longest > 1)
            step = {step[0] / longest, step[1] / longest};
        bool improved = false;
        for (int halving = 0; halving < 30 && !improved; ++halving) {
            const Vec q{clampToBox(p[0] + step[0]), clampToBox(p[1] + step[1])};
            const Vec rq = residual(t, q);
            if (size(rq) < size(r)) {
                p = q;
                r = rq;
                improved = true;
            }
            step = {step[0] / 2, step[1] / 2};
        }
        if (!improved)
            return size(r) < kTolerance;
    }
    return size(r) < kTolerance;
}

// The limit a solved (or nearest) geometry breaks, the etching limits first.
CoupledSectionOutcome limitBroken(double width_mm, double gap_mm, double u, double g) {
    const CoupledModelRange& range = kCoupledModelRange;
    if (gap_mm < kMinimumGap_mm)
        return CoupledSectionOutcome::GapBelowEtchLimit;
    if (width_mm < kMinimumWidth_mm)
        return CoupledSectionOutcome::WidthBelowEtchLimit;
    if (g < range.minG)
        return CoupledSectionOutcome::GapBelowModels;
    if (g > range.maxG)
        return CoupledSectionOutcome::GapAboveModels;
    if (u < range.minU)
        return CoupledSectionOutcome::WidthBelowModels;
    if (u > range.maxU)
        return CoupledSectionOutcome::WidthAboveModels;
    return CoupledSectionOutcome::Converged;
}

// A quarter of the guided wavelength for the mean of the even- and odd-mode effective permittivities
// at the centre frequency (Kirschning and Jansen, 1984), less the open-end extension of a strip of
// the section's width (Kirschning, Jansen and Koster, 1981; the strip's own permittivity with the
// foil correction of Hammerstad and Jensen, 1980).
void quarterWave(const CoupledSectionInput& in, double u, double g, CoupledSectionResult& r) {
    const double h = in.substrateThickness_mm;
    const CoupledMicrostrip c = coupledMicrostrip(u, g, in.permittivity, in.centreFrequency_Hz / 1e9 * h);
    r.evenPermittivity = c.evenPermittivity;
    r.oddPermittivity = c.oddPermittivity;
    const double mean = (c.evenPermittivity + c.oddPermittivity) / 2;
    const MicrostripLine strip = singleMicrostrip(u, in.permittivity, in.foilThickness_mm / h);
    r.openEndExtension_mm = h * openEndExtension(u, in.permittivity, strip.effectivePermittivity);
    r.quarterWaveLength_mm = kLightSpeed_mm_s / (4 * in.centreFrequency_Hz * std::sqrt(mean)) - r.openEndExtension_mm;
}

// The quarter wave is exact only where both modes travel alike. On microstrip the odd mode is the
// faster, and a section of that length is a little off the inverter the design asks for, which
// detunes the resonators (ripple grows in narrow bands). At a quarter wave a coupled section's chain
// matrix has A = 0, and A changes sign symmetrically about the centre of the band; the length is
// trimmed until A at the two band edges is equal and opposite (A = 0 at f0 without a band), on the
// section as shown and with its open ends, by a bounded secant search from the quarter wave.
bool trimmedLength(const CoupledSectionInput& in, double width_mm, double gap_mm, double start_mm, double& length_mm) {
    const Substrate substrate{in.substrateThickness_mm, in.foilThickness_mm, in.permittivity};
    const double half = in.fractionalBandwidth / 2;
    auto balance = [&](double length) {
        const CoupledLineSection s{width_mm, gap_mm, length};
        if (!(half > 0))
            return coupledSectionChain(s, substrate, in.centreFrequency_Hz).a.real();
        return coupledSectionChain(s, substrate, in.centreFrequency_Hz * (1 - half)).a.real() +
               coupledSectionChain(s, substrate, in.centreFrequency_Hz * (1 + half)).a.real();
    };
    double x0 = start_mm, x1 = start_mm * 1.001;
    double b0 = balance(x0), b1 = balance(x1);
    for (int i = 0; i < 40; ++i) {
        if (std::fabs(x1 - x0) < 1e-9 * start_mm || b1 == 0) {
            length_mm = x1;
            return std::isfinite(x1) && std::fabs(x1 - start_mm) < 0.2 * start_mm;
        }
        const double x2 = x1 - b1 * (x1 - x0) / (b1 - b0);
        if (!std::isfinite(x2))
            return false;
        x0 = x1;
        b0 = b1;
        x1 = x2;
        b1 = balance(x1);
    }
    return false;
}

} // namespace

CoupledSectionResult synthesizeCoupledSection(const CoupledSectionInput& input) {
    CoupledSectionResult result;
    result.outcome = checkInput(input);
    if (result.outcome != CoupledSectionOutcome::Converged)
        return result;

    const Targets targets{std::log(input.evenModeImpedance_ohm), std::log(input.oddModeImpedance_ohm), input.permittivity};
    Vec p = gridStart(targets);
    const bool solved = solve(targets, p, result.iterations);
    const double u = std::exp(p[0]), g = std::exp(p[1]);
    const double h = input.substrateThickness_mm;
    result.solvedWidth_mm = u * h;
    result.solvedGap_mm = g * h;
    // Not solved inside the box: the answer lies beyond an edge of it, which names the limit.
    const CoupledSectionOutcome broken = limitBroken(result.solvedWidth_mm, result.solvedGap_mm, u, g);
    if (!solved) {
        result.outcome = broken != CoupledSectionOutcome::Converged ? broken : CoupledSectionOutcome::NoSolution;
        return result;
    }
    if (broken != CoupledSectionOutcome::Converged) {
        result.outcome = broken;
        return result;
    }
    quarterWave(input, u, g, result);
    result.width_mm = roundHalfEven(result.solvedWidth_mm, 2);
    result.gap_mm = roundHalfEven(result.solvedGap_mm, 2);
    if (!(result.quarterWaveLength_mm > 0) ||
        !trimmedLength(input, result.width_mm, result.gap_mm, result.quarterWaveLength_mm, result.solvedLength_mm) ||
        !(result.solvedLength_mm > 0)) {
        result = CoupledSectionResult{.outcome = CoupledSectionOutcome::NoSolution,
                                      .solvedWidth_mm = result.solvedWidth_mm,
                                      .solvedGap_mm = result.solvedGap_mm};
        return result;
    }
    result.length_mm = roundHalfEven(result.solvedLength_mm, 2);
    return result;
}

} // namespace kelvra
