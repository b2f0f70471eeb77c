#include "components/planar_capacitor.h"

#include "framework/number_rules.h"

#include <cmath>

namespace kelvra {

namespace {

bool positiveFinite(double x) { return x > 0 && std::isfinite(x); }

PlanarCapacitorOutcome check(const PlanarCapacitorInput& in) {
    using O = PlanarCapacitorOutcome;
    if (!positiveFinite(in.sections))
        return O::SectionsInvalid;
    // Below one section the end term's 2N - 1 reaches zero and the finger term turns negative.
    if (in.sections < 1)
        return O::FewerThanOneSection;
    if (!positiveFinite(in.sectionLength_mm))
        return O::SectionLengthInvalid;
    if (!positiveFinite(in.gap_mm))
        return O::GapInvalid;
    if (!positiveFinite(in.sectionWidth_mm))
        return O::SectionWidthInvalid;
    if (!positiveFinite(in.permittivity))
        return O::PermittivityInvalid;
    if (!positiveFinite(in.thickness_mm))
        return O::ThicknessInvalid;
    return O::Computed;
}

} // namespace

PlanarCapacitorResult computePlanarCapacitor(const PlanarCapacitorInput& input) {
    PlanarCapacitorResult r;
    r.outcome = check(input);
    if (r.outcome != PlanarCapacitorOutcome::Computed)
        return r;
    // Empirical comb-capacitor fit, dimensions in cm, capacitance in pF.
    const double h = input.thickness_mm / 10;
    const double l = input.sectionLength_mm / 10;
    const double w = input.sectionWidth_mm / 10;
    const double s = input.gap_mm / 10;
    const double n = input.sections;
    const double ca1 = 0.614 * std::pow(h / s, 0.25) * std::pow(w / h, 0.439);
    const double ca0 = (w + s) * (0.775 * w / (2 * n - 1)) + 0.408;
    const double kl = l * (input.permittivity + 1);
    const double cpl = kl * (ca0 + (n - 1) * (2 * ca1));
    if (!std::isfinite(cpl)) {
        r.outcome = PlanarCapacitorOutcome::ResultOutOfRange;
        return r;
    }
    r.fingerPairCapacitance = ca1;
    r.endCapacitance = ca0;
    r.lengthFactor = kl;
    r.capacitance_pF = roundHalfEven(cpl, 3);
    return r;
}

} // namespace kelvra
