/*
 * Turns a design whose results are its parts into standard-parts results. It rounds each part to
 * the series given, shows the rounded values, and shows every figure of the ideal and the rounded
 * design side by side. When a tolerance is given it also shows the spread of the builds and their
 * yield. Everything is read and shown through the Run, where a refusal ends the run by exception.
 * The parts list must follow the design's parts in order, because one index serves both.
 */
#include "calc/standard_part_results.h"

#include "filters/component_value.h"

#include <cmath>

namespace kelvra::cli {

namespace {

// The five result names of one figure kind. run.show looks each one up in the calculator's
// description for its unit and decimals.
struct FigureNames {
    FigureKind kind;
    std::string_view ideal, standard, deviation, low, high;
};
constexpr FigureNames kFigureNames[] = {
    {FigureKind::Cutoff, "cutoff-ideal-hz", "cutoff-standard-hz", "cutoff-deviation-percent", "cutoff-p5-hz", "cutoff-p95-hz"},
    {FigureKind::Ripple, "ripple-ideal-db", "ripple-standard-db", "ripple-deviation-percent", "ripple-p5-db", "ripple-p95-db"},
    {FigureKind::Centre, "centre-ideal-hz", "centre-standard-hz", "centre-deviation-percent", "centre-p5-hz", "centre-p95-hz"},
    {FigureKind::Gain, "gain-ideal", "gain-standard", "gain-deviation-percent", "gain-p5", "gain-p95"},
    {FigureKind::Bandwidth, "bandwidth-ideal-hz", "bandwidth-standard-hz", "bandwidth-deviation-percent", "bandwidth-p5-hz",
     "bandwidth-p95-hz"},
    {FigureKind::AnodeResistance, "anode-resistance-ideal-ohm", "anode-resistance-standard-ohm",
     "anode-resistance-deviation-percent", "anode-resistance-p5-ohm", "anode-resistance-p95-ohm"},
    {FigureKind::AnodeReactance, "anode-reactance-ideal-ohm", "anode-reactance-standard-ohm",
     "anode-reactance-deviation-percent", "anode-reactance-p5-ohm", "anode-reactance-p95-ohm"},
    {FigureKind::SecondHarmonicAttenuation, "harmonic-2-attenuation-ideal-db", "harmonic-2-attenuation-standard-db",
     "harmonic-2-attenuation-deviation-percent", "harmonic-2-attenuation-p5-db", "harmonic-2-attenuation-p95-db"},
};
// A linear search of the table; a kind not listed gets the cutoff names of the first row.
const FigureNames& namesOf(FigureKind kind) {
    for (const FigureNames& n : kFigureNames)
        if (n.kind == kind)
            return n;
    return kFigureNames[0];
}

constexpr double kMostBuilds = 1e6;

} // namespace

// With --series: each part's standard value and the figures of the ideal and the standard design;
// with --tolerance-percent also the spread of the builds and the yield. The same seed gives the same
// numbers.
void showStandardParts(Run& run, const PartsDesign& design, const std::vector<PartResult>& parts) {
    // When the series item names no series, no standard-parts result is shown. A tolerance given
    // without a series is bad usage, which ends the run.
    const std::optional<ESeries> series = seriesNamed(run.item("series").toStdString());
    const bool tolerance = run.given("tolerance-percent");
    if (!series) {
        if (tolerance)
            run.badUsage("tolerance-percent", "needs --series");
        return;
    }
    const StandardValues standard = roundToSeries(design, *series);
    // A series that cannot round some part refuses the series input. The message names the part as
    // its result does (the numbered name cut at its last "-standard", so "x-standard-y" becomes
    // "x"), gives its value divided by unitSize into the result's unit, and the range parts are
    // made in, with a unit chosen by the part's kind.
    if (standard.outcome != StandardOutcome::Rounded) {
        // The part by its result's name and unit, as the other results name it.
        const std::size_t blamed = std::size_t(standard.blamedPart);
        const DesignPart& p = design.parts[blamed];
        const ResultDescription& row = run.calculator().described->result(parts[blamed].pattern);
        std::string name = numberedName(parts[blamed].pattern, parts[blamed].number);
        name.erase(name.rfind("-standard"));
        const PartRange range = partRange(p.kind);
        const char* unit = p.kind == PartKind::Resistor ? "Ohm" : p.kind == PartKind::Capacitor ? "F" : "H";
        run.refuse("series", QString("no standard value for %1 = %2 %3: parts are made from %4 to %5 %6")
                                 .arg(QString::fromStdString(name))
                                 .arg(p.value / p.unitSize, 0, 'g', 6)
                                 .arg(QString::fromUtf8(row.unit.data(), qsizetype(row.unit.size())))
                                 .arg(range.lowest, 0, 'g', 3)
                                 .arg(range.highest, 0, 'g', 3)
                                 .arg(unit));
    }
    // Stops at the shorter list; each standard value is shown in its result's unit.
    for (std::size_t i = 0; i < parts.size() && i < standard.values.size(); ++i)
        run.showNumbered(parts[i].pattern, parts[i].number,
                         roundComponent(standard.values[i] / design.parts[i].unitSize, 0));
    // Both designs are measured at the same frequencies, so each deviation compares like with
    // like.
    const std::vector<double> frequencies = figureFrequencies(design);
    const ResponseFigures ideal = responseFigures(design, design.build(design.values()), frequencies);
    const ResponseFigures built = responseFigures(design, design.build(standard.values), frequencies);
    for (FigureKind kind : figuresOf(design)) {
        const FigureNames& n = namesOf(kind);
        run.show(n.ideal, ideal[kind]);
        run.show(n.standard, built[kind]);
        run.show(n.deviation, deviationPercent(built, ideal, kind));
    }
    if (!tolerance)
        return;
    ToleranceInput input;
    input.tolerancePercent = run.positive("tolerance-percent");
    if (input.tolerancePercent >= 100)
        run.refuse("tolerance-percent", "must be below 100");
    // The build count is read as a number; being whole and at most kMostBuilds keeps the int
    // conversion below in range.
    const double builds = run.positive("runs");
    if (builds != std::floor(builds) || builds > kMostBuilds)
        run.refuse("runs", "must be a whole number up to 1000000");
    input.builds = int(builds);
    const double seed = run.number("seed");
    // The negated comparison also catches NaN. Every whole number up to 2^53 is exact in a double,
    // so the uint64 conversion keeps the seed as typed.
    if (!(seed >= 0) || seed != std::floor(seed) || seed > 9007199254740992.0)
        run.refuse("seed", "must be a whole number from 0 to 2^53");
    input.seed = std::uint64_t(seed);
    input.yieldWindowPercent = run.positive("yield-window-percent");
    // The yield is judged against the ideal design's value of the figure the design names for it.
    const ToleranceResult spread =
        toleranceAnalysis(design, standard.values, ideal[yieldFigure(design)], input);
    for (FigureKind kind : figuresOf(design)) {
        const FigureNames& n = namesOf(kind);
        run.show(n.low, spread[kind].low);
        run.show(n.high, spread[kind].high);
    }
    run.show("yield-percent", spread.yieldPercent);
}

} // namespace kelvra::cli
