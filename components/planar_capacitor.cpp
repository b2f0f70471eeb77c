#include "components/planar_capacitor.h"

#include "components/component_descriptions.h"

#include "framework/value_checks.h"

#include <cmath>

namespace kelvra {

namespace {

PlanarCapacitorOutcome check(const PlanarCapacitorInput& in) {
    using O = PlanarCapacitorOutcome;
    if (!isPositiveFinite(in.sections))
        return O::SectionsInvalid;
    // Below one section the end term's 2N - 1 reaches zero and the finger term turns negative.
    if (in.sections < 1)
        return O::FewerThanOneSection;
    if (!isPositiveFinite(in.sectionLength_mm))
        return O::SectionLengthInvalid;
    if (!isPositiveFinite(in.gap_mm))
        return O::GapInvalid;
    if (!isPositiveFinite(in.sectionWidth_mm))
        return O::SectionWidthInvalid;
    if (!isPositiveFinite(in.permittivity))
        return O::PermittivityInvalid;
    if (!isPositiveFinite(in.thickness_mm))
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
    r.capacitance_pF = roundedAsShown(describe::kPlanarCapacitor.result("capacitance"), cpl);
    return r;
}

} // namespace kelvra
