#include "filters/stripline_filter.h"

#include "framework/number_rules.h"
#include "framework/translatable.h"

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
    const char* what;   // the limit, in the message's %t
    const char* remedy; // the advice that ends the message, its %r
};

// The gap and the width come with their value and limit; the model limits are counted in
// substrate thicknesses.
constexpr RefusalWording kWordings[] = {
    {CoupledSectionOutcome::GapBelowEtchLimit,
     QT_TRANSLATE_NOOP("kelvra::Polosk", "зазор S%n получается%v мм, это меньше%l мм"),
     QT_TRANSLATE_NOOP("kelvra::Polosk", "Уменьшите ширину полосы пропускания или возьмите более толстую подложку !")},
    {CoupledSectionOutcome::WidthBelowEtchLimit,
     QT_TRANSLATE_NOOP("kelvra::Polosk", "ширина W%n получается%w мм, это меньше%l мм"),
     QT_TRANSLATE_NOOP("kelvra::Polosk", "Уменьшите сопротивление нагрузки или возьмите более толстую подложку !")},
    {CoupledSectionOutcome::GapBelowModels,
     QT_TRANSLATE_NOOP(
         "kelvra::Polosk",
         "зазор S%n получается%v мм, меньше .1 толщины подложки: формулы связанных линий здесь неприменимы"),
     QT_TRANSLATE_NOOP("kelvra::Polosk", "Уменьшите ширину полосы пропускания !")},
    {CoupledSectionOutcome::GapAboveModels,
     QT_TRANSLATE_NOOP(
         "kelvra::Polosk",
         "зазор S%n получается%v мм, больше 10 толщин подложки: формулы связанных линий здесь неприменимы"),
     QT_TRANSLATE_NOOP("kelvra::Polosk", "Расширьте полосу пропускания !")},
    {CoupledSectionOutcome::WidthBelowModels,
     QT_TRANSLATE_NOOP(
         "kelvra::Polosk",
         "ширина W%n получается%w мм, меньше .1 толщины подложки: формулы связанных линий здесь неприменимы"),
     QT_TRANSLATE_NOOP("kelvra::Polosk", "Уменьшите сопротивление нагрузки или возьмите более толстую подложку !")},
    {CoupledSectionOutcome::WidthAboveModels,
     QT_TRANSLATE_NOOP(
         "kelvra::Polosk",
         "ширина W%n получается%w мм, больше 10 толщин подложки: формулы связанных линий здесь неприменимы"),
     QT_TRANSLATE_NOOP("kelvra::Polosk", "Увеличьте сопротивление нагрузки !")},
    {CoupledSectionOutcome::NoSolution,
     QT_TRANSLATE_NOOP("kelvra::Polosk", "не найдены ширина и зазор для сопротивлений%e и%o Ом"),
     QT_TRANSLATE_NOOP("kelvra::Polosk", "Измените полосу пропускания, сопротивление нагрузки или подложку !")},
    {CoupledSectionOutcome::PermittivityOutsideModels,
     QT_TRANSLATE_NOOP("kelvra::Polosk", "проницаемость больше 18: формулы связанных линий неприменимы"),
     QT_TRANSLATE_NOOP("kelvra::Polosk", "Возьмите подложку с меньшей проницаемостью !")},
    {CoupledSectionOutcome::FrequencyOutsideModels,
     QT_TRANSLATE_NOOP("kelvra::Polosk",
                       "произведение частоты на толщину подложки больше 25 ГГц*мм: формулы дисперсии неприменимы"),
     QT_TRANSLATE_NOOP("kelvra::Polosk", "Возьмите более тонкую подложку !")},
};
// The whole message: the section, the limit (%t) and the remedy (%r).
constexpr const char* kSectionRefusal = QT_TRANSLATE_NOOP("kelvra::Polosk", "Отрезок W%n выполнить нельзя: %t ! %r");

std::string number(double x, int decimals) { return signPositionText(roundHalfEven(x, decimals)); }

} // namespace

std::string sectionRefusalText(const StriplineFilterResult& r, SourceTranslation translate) {
    if (r.outcome != StriplineFilterOutcome::SectionCannotBeMade)
        return {};
    const int k = r.refusedSection;
    const CoupledSectionResult& s = r.refusal;
    // An outcome without a wording of its own is a section with no solution.
    const bool worded = std::any_of(std::begin(kWordings), std::end(kWordings),
                                    [&](const RefusalWording& w) { return w.outcome == s.outcome; });
    const RefusalWording* wording = nullptr;
    for (const RefusalWording& w : kWordings)
        if (!wording && w.outcome == (worded ? s.outcome : CoupledSectionOutcome::NoSolution))
            wording = &w;
    if (!wording)
        return {};
    auto shown = [translate](const char* source) { return translate ? translate(source) : std::string(source); };
    const bool gap = s.outcome == CoupledSectionOutcome::GapBelowEtchLimit;
    // Fills the %-codes of a text; the limit and the remedy are texts of their own.
    auto filled = [&](const std::string& pattern, auto& self) -> std::string {
        std::string text;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] != '%' || i + 1 == pattern.size()) {
                text += pattern[i];
                continue;
            }
            switch (pattern[++i]) {
            case 'n':
                text += std::to_string(k + 1);
                break;
            case 'v':
                text += number(s.solvedGap_mm, 3);
                break;
            case 'w':
                text += number(s.solvedWidth_mm, 3);
                break;
            case 'l':
                text += number(gap ? kMinimumGap_mm : kMinimumWidth_mm, 2);
                break;
            case 'e':
                text += number(r.evenModeImpedance_ohm[k], 2);
                break;
            case 'o':
                text += number(r.oddModeImpedance_ohm[k], 2);
                break;
            case 't':
                text += self(shown(wording->what), self);
                break;
            case 'r':
                text += shown(wording->remedy);
                break;
            default:
                text += pattern[i];
            }
        }
        return text;
    };
    return filled(shown(kSectionRefusal), filled);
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
