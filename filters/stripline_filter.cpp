#include "filters/stripline_filter.h"

#include "framework/number_rules.h"

#include <cmath>

namespace kelvra {
namespace {

constexpr double pi = 3.14159265358979;

bool finitePositive(double x) { return std::isfinite(x) && x > 0; }

// The inputs in the order they are read; the first that cannot be served is named.
StriplineFilterOutcome checkInput(const StriplineFilterInput& in, StriplineFilterResult& r) {
    if (in.order < 2 || in.order > 9)
        return StriplineFilterOutcome::OrderCannotBeServed;
    if (!in.characteristic)
        return StriplineFilterOutcome::CharacteristicNotChosen;
    const StriplinePrototypeResult prototype = striplinePrototype(*in.characteristic, in.order);
    if (prototype.lookup == PrototypeLookup::ChebyshevBelowThirdOrder)
        return StriplineFilterOutcome::ChebyshevBelowThirdOrder;
    r.g = prototype.g;
    if (!finitePositive(in.loadResistance_ohm))
        return StriplineFilterOutcome::LoadResistanceCannotBeServed;
    if (!finitePositive(in.lowerEdge_MHz) || !std::isfinite(in.lowerEdge_MHz * 1000000))
        return StriplineFilterOutcome::LowerEdgeCannotBeServed;
    if (!finitePositive(in.upperEdge_MHz) || !(in.upperEdge_MHz > in.lowerEdge_MHz) ||
        !std::isfinite(in.upperEdge_MHz * 1000000))
        return StriplineFilterOutcome::UpperEdgeCannotBeServed;
    if (!finitePositive(in.foilThickness_mm))
        return StriplineFilterOutcome::FoilThicknessCannotBeServed;
    if (!finitePositive(in.substrateThickness_mm))
        return StriplineFilterOutcome::SubstrateThicknessCannotBeServed;
    // The thick-strip term of the section model, 1.35 / ln(4h/t), needs a foil thinner than 4h.
    if (!(std::log(4 * in.substrateThickness_mm / in.foilThickness_mm) > 0))
        return StriplineFilterOutcome::FoilThicknessCannotBeServed;
    if (!std::isfinite(in.permittivity) || in.permittivity < 1)
        return StriplineFilterOutcome::PermittivityCannotBeServed;
    return StriplineFilterOutcome::Designed;
}

// Admittance inverters of the parallel-coupled filter (quarter-wave coupled-line design equations)
// with g0 = 1 and the load-side value 1, and the even/odd-mode impedances Z0 (1 + J^2 +- J).
void inverters(StriplineFilterResult& r, double loadResistance_ohm) {
    const int n = r.order;
    const double halfBandwidth = (pi / r.inverseFractionalBandwidth) / 2;
    const double g0 = 1;
    r.inverter[0] = std::pow((pi / r.inverseFractionalBandwidth) / 2 / g0 / r.g[1], 0.5);
    r.inverter[n] = std::pow((pi / r.inverseFractionalBandwidth) / 2 / r.g[n] / 1, 0.5);
    for (int k = 1; k <= n - 1; ++k)
        r.inverter[k] = halfBandwidth / std::pow(r.g[k] * r.g[k + 1], 0.5);
    for (int k = 0; k <= n; ++k) {
        const double j = r.inverter[k];
        r.evenModeImpedance_ohm[k] = ((1 + j * j) + j) * loadResistance_ohm;
        r.oddModeImpedance_ohm[k] = ((1 + j * j) - j) * loadResistance_ohm;
    }
}

} // namespace

StriplineFilterResult designStriplineFilter(const StriplineFilterInput& input) {
    StriplineFilterResult result;
    result.order = input.order;
    result.outcome = checkInput(input, result);
    if (result.outcome != StriplineFilterOutcome::Designed)
        return result;

    result.upperEdge_Hz = input.upperEdge_MHz * 1000000;
    result.lowerEdge_Hz = input.lowerEdge_MHz * 1000000;
    result.centreFrequency_Hz = (result.upperEdge_Hz + result.lowerEdge_Hz) / 2;
    result.inverseFractionalBandwidth = result.centreFrequency_Hz / (result.upperEdge_Hz - result.lowerEdge_Hz);
    // Edges so close that their difference vanishes in Hz, or so large that their sum overflows.
    if (!std::isfinite(result.centreFrequency_Hz) || !std::isfinite(result.inverseFractionalBandwidth)) {
        result.outcome = StriplineFilterOutcome::UpperEdgeCannotBeServed;
        return result;
    }
    result.centreFrequencyShown_MHz = roundHalfEven(result.centreFrequency_Hz / 1000000, 3);
    inverters(result, input.loadResistance_ohm);
    // The inverters are bounded (the fractional bandwidth is below 2); only an extreme load
    // resistance takes the mode impedances out of the range of a double.
    for (int k = 0; k <= result.order; ++k)
        if (!finitePositive(result.evenModeImpedance_ohm[k]) || !finitePositive(result.oddModeImpedance_ohm[k])) {
            result.evenModeImpedance_ohm = {};
            result.oddModeImpedance_ohm = {};
            result.outcome = StriplineFilterOutcome::LoadResistanceCannotBeServed;
            return result;
        }

    for (int k = 0; k <= result.order; ++k) {
        const CoupledSectionResult section = synthesizeCoupledSection(
            {result.evenModeImpedance_ohm[k], result.oddModeImpedance_ohm[k], input.substrateThickness_mm,
             input.foilThickness_mm, input.permittivity, result.centreFrequency_Hz});
        if (section.outcome != CoupledSectionOutcome::Converged) {
            result.outcome = StriplineFilterOutcome::SectionSearchGaveUp;
            return result;
        }
        result.sections.push_back({section.width_mm, section.gap_mm, section.length_mm});
    }
    return result;
}

} // namespace kelvra
