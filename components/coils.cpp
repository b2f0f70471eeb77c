#include "components/coils.h"

#include "components/coil_tables.h"
#include "framework/number_rules.h"
#include "framework/value_checks.h"

#include <cmath>

namespace kelvra {

namespace {

CoilResult refused(CoilOutcome outcome, int passes = 0) {
    CoilResult r;
    r.outcome = outcome;
    r.passes = passes;
    return r;
}

CoilOutcome checkInputs(CoilKind kind, CoilMode mode, const CoilInput& in) {
    if (kind != CoilKind::Printed && !isPositiveFinite(in.length_mm))
        return CoilOutcome::LengthInvalid;
    if (!isPositiveFinite(in.outerDiameter_mm))
        return CoilOutcome::OuterDiameterInvalid;
    if (kind != CoilKind::SingleLayer && !isPositiveFinite(in.innerDiameter_mm))
        return CoilOutcome::InnerDiameterInvalid;
    if (mode == CoilMode::Turns && kind != CoilKind::Printed && !isPositiveFinite(in.wireDiameter_mm))
        return CoilOutcome::WireDiameterInvalid;
    if (!isPositiveFinite(in.value))
        return CoilOutcome::ValueInvalid;
    if (kind != CoilKind::SingleLayer && in.innerDiameter_mm >= in.outerDiameter_mm)
        return CoilOutcome::InnerNotBelowOuter;
    return CoilOutcome::Computed;
}

// Constructive Q of a single-layer winding of this shape at the typical frequency of its
// inductance: Q = (l / Dn) * sqrt(f) * theta * 8.5 * (Dn / 10), Dn and l in mm.
void estimateQuality(double inductanceKey_uH, double length_mm, double diameter_mm, CoilResult& r) {
    const double theta = shapeCoefficient(diameter_mm / length_mm);
    const QualityBand& band = qualityBand(inductanceKey_uH);
    const double q = (length_mm / diameter_mm) * std::sqrt(band.rootValue) * theta * 8.5 * (diameter_mm / 10);
    r.qualityEstimated = true;
    r.quality = roundHalfEven(q, 0);
    r.qualityFrequency_MHz = band.frequency_MHz;
}

// Wheeler-type relation of a printed spiral: L = 10^-3 * ln(4 Dmean / depth) * N^(4/3) * 2.5 * Dmean,
// L in uH, dimensions in mm.
double printedInductance(double meanDiameter, double depth, double turns) {
    return 1e-3 * std::log(4 * meanDiameter / depth) * std::pow(std::pow(turns, 4), 1.0 / 3) * 2.5 * meanDiameter;
}

// Turns of a single-layer solenoid, L = Dn * N^2 / (1000 (l / Dn + 0.45)) solved for N, while
// the length follows the wire: 1.1 d per turn, in steps of 0.1 mm until it matches within 0.1 mm.
CoilResult singleLayerTurns(const CoilInput& in) {
    const double inductance = in.value;
    const double dn = in.outerDiameter_mm;
    const double wire = in.wireDiameter_mm;
    double length = in.length_mm;
    double turns = 0;
    double realLength = 0;
    int passes = 0;
    for (;;) {
        if (++passes > coilIterationPassLimit)
            return refused(CoilOutcome::IterationLimitReached, passes - 1);
        if (!(length > 0))
            return refused(CoilOutcome::LengthShrinksToZero, passes);
        turns = roundHalfEven(32 * std::sqrt((inductance / dn) * (length / dn + 0.45)), 0);
        realLength = roundHalfEven((wire + 0.1 * wire) * turns, 0);
        if (!allFinite({turns, realLength}))
            return refused(CoilOutcome::ResultOutOfRange, passes);
        if (turns == 0)
            return refused(CoilOutcome::TurnsRoundToZero, passes);
        if (length - 0.1 <= realLength && realLength <= length + 0.1)
            break;
        // One step per pass, towards the real length; a step is never undone within the pass.
        if (realLength > length)
            length = length + 0.1;
        else if (realLength < length)
            length = length - 0.1;
    }
    CoilResult r;
    r.passes = passes;
    r.turns = turns;
    r.lengthShown = true;
    r.length_mm = realLength;
    estimateQuality(inductance, length, dn, r);
    if (!std::isfinite(r.quality))
        return refused(CoilOutcome::ResultOutOfRange, passes);
    return r;
}

// Turns of a multilayer coil, L = Dm * N^2 / (1000 (0.375 + 1.25 t / Dm + 1.125 l / Dm)) solved
// for N, while the length moves in 0.1 mm steps until the depth the turns need (1.3 N d^2 / l)
// matches the winding depth within 0.2 mm.
CoilResult multilayerTurns(const CoilInput& in) {
    const double inductance = in.value;
    const double wire = in.wireDiameter_mm;
    const double meanDiameter = (in.outerDiameter_mm + in.innerDiameter_mm) / 2;
    const double depth = (in.outerDiameter_mm - in.innerDiameter_mm) / 2;
    double length = in.length_mm;
    double turns = 0;
    int passes = 0;
    int reversals = 0;
    int lastDirection = 0;
    for (;;) {
        if (++passes > coilIterationPassLimit)
            return refused(CoilOutcome::IterationLimitReached, passes - 1);
        if (!(length > 0))
            return refused(CoilOutcome::LengthShrinksToZero, passes);
        const double form = 1.125 * length / meanDiameter + 1.25 * depth / meanDiameter + 0.375;
        turns = roundHalfEven(32 * std::sqrt((inductance / meanDiameter) * form), 0);
        const double depthNeeded = 1.3 * turns * (wire * wire) / length;
        if (!allFinite({turns, depthNeeded}))
            return refused(CoilOutcome::ResultOutOfRange, passes);
        if (turns == 0)
            return refused(CoilOutcome::TurnsRoundToZero, passes);
        if (depth - 0.2 <= depthNeeded && depthNeeded <= depth + 0.2)
            break;
        const int direction = depthNeeded > depth ? 1 : -1;
        if (lastDirection != 0 && direction != lastDirection && ++reversals >= coilAlternationLimit)
            return refused(CoilOutcome::LengthAlternates, passes);
        lastDirection = direction;
        length = direction > 0 ? length + 0.1 : length - 0.1;
    }
    CoilResult r;
    r.passes = passes;
    r.turns = turns;
    r.lengthShown = true;
    r.length_mm = length;
    return r;
}

// Turns of a printed spiral: the count rises in steps of 0.1 up to 20 and the search stops one
// step after the first count whose inductance exceeds the wanted one.
CoilResult printedTurns(const CoilInput& in) {
    const double meanDiameter = (in.outerDiameter_mm + in.innerDiameter_mm) / 2;
    const double depth = (in.outerDiameter_mm - in.innerDiameter_mm) / 2;
    double count = 0;
    double inductanceAtCount = 0;
    int passes = 0;
    while (count <= 20) {
        ++passes;
        if (in.value < inductanceAtCount)
            break;
        inductanceAtCount = printedInductance(meanDiameter, depth, count);
        if (!std::isfinite(inductanceAtCount))
            return refused(CoilOutcome::ResultOutOfRange, passes);
        count = count + 0.1;
    }
    CoilResult r;
    r.passes = passes;
    r.turns = roundHalfEven(count, 1);
    return r;
}

CoilResult singleLayerInductance(const CoilInput& in) {
    const double dn = in.outerDiameter_mm;
    const double w = in.value;
    CoilResult r;
    r.inductance_uH = roundHalfEven(dn * (w * w) / (1000 * (in.length_mm / dn + 0.45)), 2);
    r.lengthShown = true;
    r.length_mm = in.length_mm;
    estimateQuality(r.inductance_uH, in.length_mm, dn, r);
    return r;
}

CoilResult multilayerInductance(const CoilInput& in) {
    const double meanDiameter = (in.outerDiameter_mm + in.innerDiameter_mm) / 2;
    const double depth = (in.outerDiameter_mm - in.innerDiameter_mm) / 2;
    const double w = in.value;
    CoilResult r;
    r.inductance_uH = roundHalfEven(
        meanDiameter * (w * w) / (1000 * (0.375 + 1.25 * depth / meanDiameter + 1.125 * in.length_mm / meanDiameter)),
        2);
    r.lengthShown = true;
    r.length_mm = in.length_mm;
    estimateQuality(r.inductance_uH, in.length_mm, in.outerDiameter_mm, r);
    return r;
}

CoilResult printedInductanceResult(const CoilInput& in) {
    const double meanDiameter = (in.outerDiameter_mm + in.innerDiameter_mm) / 2;
    const double depth = (in.outerDiameter_mm - in.innerDiameter_mm) / 2;
    CoilResult r;
    r.inductance_uH = roundHalfEven(printedInductance(meanDiameter, depth, in.value), 2);
    return r;
}

CoilResult dispatch(CoilKind kind, CoilMode mode, const CoilInput& in) {
    if (mode == CoilMode::Turns) {
        switch (kind) {
        case CoilKind::SingleLayer:
            return singleLayerTurns(in);
        case CoilKind::Multilayer:
            return multilayerTurns(in);
        case CoilKind::Printed:
            return printedTurns(in);
        }
    }
    switch (kind) {
    case CoilKind::SingleLayer:
        return singleLayerInductance(in);
    case CoilKind::Multilayer:
        return multilayerInductance(in);
    case CoilKind::Printed:
        return printedInductanceResult(in);
    }
    return refused(CoilOutcome::ResultOutOfRange);
}

} // namespace

CoilResult computeCoil(CoilKind kind, CoilMode mode, const CoilInput& input) {
    if (const CoilOutcome check = checkInputs(kind, mode, input); check != CoilOutcome::Computed)
        return refused(check);
    CoilResult r = dispatch(kind, mode, input);
    if (r.outcome == CoilOutcome::Computed && !allFinite({r.turns, r.inductance_uH, r.length_mm, r.quality}))
        return refused(CoilOutcome::ResultOutOfRange, r.passes);
    return r;
}

} // namespace kelvra
