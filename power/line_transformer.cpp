#include "power/line_transformer.h"

#include "framework/number_rules.h"
#include "framework/value_checks.h"

#include <cmath>

namespace kelvra {
namespace {

LineTransformerOutcome checkInputs(const LineTransformerInputs& in) {
    using O = LineTransformerOutcome;
    if (!(in.ratio.impedanceRatio > 0))
        return O::RatioNotChosen;
    if (!isPositiveFinite(in.inputImpedance_Ohm))
        return O::InputImpedanceInvalid;
    if (!isPositiveFinite(in.wireDiameter_mm))
        return O::WireDiameterInvalid;
    if (!isPositiveFinite(in.highFrequency_MHz))
        return O::HighFrequencyInvalid;
    if (!isPositiveFinite(in.lowFrequency_MHz) || in.lowFrequency_MHz > in.highFrequency_MHz)
        return O::LowFrequencyInvalid;
    if (!isPositiveFinite(in.outerDiameter_mm))
        return O::OuterDiameterInvalid;
    // The turns formula needs a ring of positive radial width.
    if (!isPositiveFinite(in.innerDiameter_mm) || in.innerDiameter_mm >= in.outerDiameter_mm)
        return O::InnerDiameterInvalid;
    if (!isPositiveFinite(in.height_mm))
        return O::HeightInvalid;
    if (!isPositiveFinite(in.permeability))
        return O::PermeabilityInvalid;
    if (in.throughPower_W && !isPositiveFinite(*in.throughPower_W))
        return O::PowerInvalid;
    return O::Designed;
}

} // namespace

std::optional<LineTransformerRatio> lineTransformerRatio(std::string_view text) {
    struct RatioRow {
        std::string_view item;
        double impedanceRatio;
        std::string_view voltageRatioText;
    };
    // The voltage ratio is the square root of the impedance ratio.
    constexpr std::array<RatioRow, 4> rows = {{
        {"1:1", 1, "1:1"},
        {"1:4", 4, "1:2"},
        {"1:9", 9, "1:3"},
        {"4:9", 2.25, "2:3"},
    }};
    for (const RatioRow& row : rows)
        if (row.item == text)
            return LineTransformerRatio{row.impedanceRatio, std::string(row.voltageRatioText)};
    return std::nullopt;
}

bool meansNoPower(std::string_view powerText) { return powerText.empty() || powerText == noPowerText; }

LineTransformerDesign designLineTransformer(const LineTransformerInputs& in) {
    using O = LineTransformerOutcome;
    const auto refuse = [](O outcome, std::optional<double> recommended = std::nullopt) {
        LineTransformerDesign refused;
        refused.outcome = outcome;
        refused.recommendedSection_cm2 = recommended;
        return refused;
    };
    if (const O outcome = checkInputs(in); outcome != O::Designed)
        return refuse(outcome);

    LineTransformerDesign design;
    // One square centimetre of ferrite section per 100 W.
    if (in.throughPower_W)
        design.recommendedSection_cm2 = roundHalfEven(*in.throughPower_W / 100, 2);
    const double rin = in.inputImpedance_Ohm;
    const double dk = in.outerDiameter_mm;
    const double dvk = in.innerDiameter_mm;
    const double hk = in.height_mm;
    design.outputImpedance_Ohm = in.ratio.impedanceRatio * rin;
    design.ringSection_cm2 = roundHalfEven((hk / 10) * (dk / 10 - dvk / 10) / 2, 2);
    // A line matches best at the geometric mean of the impedances it joins.
    design.lineImpedance_Ohm = roundHalfEven(std::sqrt(rin * design.outputImpedance_Ohm), 0);
    // Turns for a winding reactance of about 4·Rin at the lowest frequency, from the ring's
    // inductance L = 2·10⁻⁷·µ·H·ln(D/d)·w² with ln(D/d) ≈ 2(D−d)/(D+d).
    design.turns = roundHalfEven(
        std::sqrt(1600 * rin * (dk + dvk) / ((dk - dvk) * in.permeability * hk * in.lowFrequency_MHz)), 1);
    // One turn goes round the ring's section, plus 1 mm and four wire diameters for the leads.
    design.lineLength_mm = roundHalfEven(((dk - dvk) + 2 * hk + 1 + 4 * in.wireDiameter_mm) * design.turns, 2);
    design.wavelength_m = 300 / in.highFrequency_MHz;

    const std::optional<double> recommended = design.recommendedSection_cm2;
    if (!allFinite({design.outputImpedance_Ohm, design.lineImpedance_Ohm}))
        return refuse(O::InputImpedanceInvalid, recommended);
    if (!std::isfinite(design.ringSection_cm2))
        return refuse(O::HeightInvalid, recommended);
    if (!allFinite({design.turns, design.lineLength_mm}))
        return refuse(O::PermeabilityInvalid, recommended);
    if (!std::isfinite(design.wavelength_m))
        return refuse(O::HighFrequencyInvalid, recommended);
    // Beyond about 0.15 wavelength at the highest frequency the line's own phase shift spoils the
    // impedance transformation.
    if (design.lineLength_mm / 1000 > 0.15 * design.wavelength_m)
        return refuse(O::LineTooLong, recommended);
    return design;
}

} // namespace kelvra
