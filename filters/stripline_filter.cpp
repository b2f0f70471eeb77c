#include "filters/stripline_filter.h"

#include "framework/number_rules.h"

#include <algorithm>
#include <cmath>
#include <string_view>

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
    // A foil of four substrate thicknesses or more is no strip on a substrate.
    if (!(in.foilThickness_mm < 4 * in.substrateThickness_mm))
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
             input.foilThickness_mm, input.permittivity, result.centreFrequency_Hz,
             (result.upperEdge_Hz - result.lowerEdge_Hz) / result.centreFrequency_Hz});
        if (section.outcome != CoupledSectionOutcome::Converged) {
            result.outcome = StriplineFilterOutcome::SectionCannotBeMade;
            result.refusedSection = k;
            result.refusal = section;
            result.sections.clear();
            return result;
        }
        result.sections.push_back({section.width_mm, section.gap_mm, section.length_mm});
    }
    return result;
}

namespace {

struct RefusalWording {
    CoupledSectionOutcome outcome;
    std::string_view what;   // after "Отрезок Wn: "
    std::string_view remedy; // the advice that ends the message
};

// The gap and the width come with their value and limit; the model limits are counted in
// substrate thicknesses.
constexpr RefusalWording kWordings[] = {
    {CoupledSectionOutcome::GapBelowEtchLimit, "зазор S%n получается%v мм, это меньше%l мм",
     "Уменьшите ширину полосы пропускания или возьмите более толстую подложку !"},
    {CoupledSectionOutcome::WidthBelowEtchLimit, "ширина W%n получается%w мм, это меньше%l мм",
     "Уменьшите сопротивление нагрузки или возьмите более толстую подложку !"},
    {CoupledSectionOutcome::GapBelowModels, "зазор S%n получается%v мм, меньше .1 толщины подложки: "
                                            "формулы связанных линий здесь неприменимы",
     "Уменьшите ширину полосы пропускания !"},
    {CoupledSectionOutcome::GapAboveModels, "зазор S%n получается%v мм, больше 10 толщин подложки: "
                                            "формулы связанных линий здесь неприменимы",
     "Расширьте полосу пропускания !"},
    {CoupledSectionOutcome::WidthBelowModels, "ширина W%n получается%w мм, меньше .1 толщины подложки: "
                                              "формулы связанных линий здесь неприменимы",
     "Уменьшите сопротивление нагрузки или возьмите более толстую подложку !"},
    {CoupledSectionOutcome::WidthAboveModels, "ширина W%n получается%w мм, больше 10 толщин подложки: "
                                              "формулы связанных линий здесь неприменимы",
     "Увеличьте сопротивление нагрузки !"},
    {CoupledSectionOutcome::NoSolution, "не найдены ширина и зазор для сопротивлений%e и%o Ом",
     "Измените полосу пропускания, сопротивление нагрузки или подложку !"},
    {CoupledSectionOutcome::PermittivityOutsideModels, "проницаемость больше 18: формулы связанных линий неприменимы",
     "Возьмите подложку с меньшей проницаемостью !"},
    {CoupledSectionOutcome::FrequencyOutsideModels, "произведение частоты на толщину подложки больше 25 ГГц*мм: "
                                                    "формулы дисперсии неприменимы",
     "Возьмите более тонкую подложку !"},
};

std::string number(double x, int decimals) { return signPositionText(roundHalfEven(x, decimals)); }

} // namespace

std::string sectionRefusalText(const StriplineFilterResult& r) {
    if (r.outcome != StriplineFilterOutcome::SectionCannotBeMade)
        return {};
    const int k = r.refusedSection;
    const CoupledSectionResult& s = r.refusal;
    // An outcome without a wording of its own is a section with no solution.
    const bool worded = std::any_of(std::begin(kWordings), std::end(kWordings),
                                    [&](const RefusalWording& w) { return w.outcome == s.outcome; });
    for (const RefusalWording& w : kWordings) {
        if (w.outcome != (worded ? s.outcome : CoupledSectionOutcome::NoSolution))
            continue;
        const bool gap = s.outcome == CoupledSectionOutcome::GapBelowEtchLimit;
        std::string text;
        for (std::size_t i = 0; i < w.what.size(); ++i) {
            if (w.what[i] != '%' || i + 1 == w.what.size()) {
                text += w.what[i];
                continue;
            }
            switch (w.what[++i]) {
            case 'n': text += std::to_string(k + 1); break;
            case 'v': text += number(s.solvedGap_mm, 3); break;
            case 'w': text += number(s.solvedWidth_mm, 3); break;
            case 'l': text += number(gap ? kMinimumGap_mm : kMinimumWidth_mm, 2); break;
            case 'e': text += number(r.evenModeImpedance_ohm[k], 2); break;
            case 'o': text += number(r.oddModeImpedance_ohm[k], 2); break;
            default: text += w.what[i];
            }
        }
        return "Отрезок W" + std::to_string(k + 1) + " выполнить нельзя: " + text + " ! " + std::string(w.remedy);
    }
    return {};
}

CoupledLineFilter shownFilter(const StriplineFilterInput& input, const StriplineFilterResult& result) {
    CoupledLineFilter filter;
    filter.substrate = {input.substrateThickness_mm, input.foilThickness_mm, input.permittivity};
    filter.loadResistance_ohm = input.loadResistance_ohm;
    for (const StriplineSection& s : result.sections)
        filter.sections.push_back({s.width_mm, s.gap_mm, s.length_mm});
    return filter;
}

} // namespace kelvra
