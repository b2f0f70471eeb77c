#include "components/volume_capacitors.h"

#include "components/component_descriptions.h"

#include "framework/value_checks.h"

#include <cmath>

namespace kelvra {

namespace {

FlatCapacitorOutcome check(const FlatCapacitorInput& in) {
    using O = FlatCapacitorOutcome;
    if (!isPositiveFinite(in.plateArea_cm2))
        return O::PlateAreaInvalid;
    if (!(in.plates > 1) || !std::isfinite(in.plates))
        return O::FewerThanTwoPlates;
    if (!isPositiveFinite(in.permittivity))
        return O::PermittivityInvalid;
    if (!isPositiveFinite(in.thickness_mm))
        return O::ThicknessInvalid;
    return O::Computed;
}

CylindricalCapacitorOutcome check(const CylindricalCapacitorInput& in) {
    using O = CylindricalCapacitorOutcome;
    if (!isPositiveFinite(in.permittivity))
        return O::PermittivityInvalid;
    if (!isPositiveFinite(in.outerDiameter_mm))
        return O::OuterDiameterInvalid;
    if (!isPositiveFinite(in.innerDiameter_mm))
        return O::InnerDiameterInvalid;
    if (!(in.cylinders > 1) || !std::isfinite(in.cylinders))
        return O::FewerThanTwoCylinders;
    if (!isPositiveFinite(in.length_mm))
        return O::LengthInvalid;
    if (in.innerDiameter_mm >= in.outerDiameter_mm)
        return O::InnerNotBelowOuter;
    return O::Computed;
}

} // namespace

FlatCapacitorResult computeFlatCapacitor(const FlatCapacitorInput& input) {
    FlatCapacitorResult r;
    r.outcome = check(input);
    if (r.outcome != FlatCapacitorOutcome::Computed)
        return r;
    // Parallel plates C = eps0 * eps * S * (N - 1) / h: 0.885 pF for 1 cm^2 at 1 mm.
    const double c = 0.885 * input.permittivity * input.plateArea_cm2 * (input.plates - 1) / input.thickness_mm;
    if (!std::isfinite(c)) {
        r.outcome = FlatCapacitorOutcome::ResultOutOfRange;
        return r;
    }
    r.capacitance_pF = roundedAsShown(describe::kFlatCapacitor.result("capacitance"), c);
    return r;
}

CylindricalCapacitorResult computeCylindricalCapacitor(const CylindricalCapacitorInput& input) {
    CylindricalCapacitorResult r;
    r.outcome = check(input);
    if (r.outcome != CylindricalCapacitorOutcome::Computed)
        return r;
    // Coaxial capacitor C = 2 pi eps0 eps l / ln(D / d), l in mm; the calculator's constant for
    // 2 pi eps0 is 0.05 pF/mm (the exact value is 0.0556).
    const double logRatio = std::log(input.outerDiameter_mm / input.innerDiameter_mm);
    if (!(logRatio > 0)) { // D and d so close that their ratio rounds to 1
        r.outcome = CylindricalCapacitorOutcome::InnerNotBelowOuter;
        return r;
    }
    const double c = input.length_mm * (input.permittivity * 0.05) / logRatio;
    if (!std::isfinite(c)) {
        r.outcome = CylindricalCapacitorOutcome::ResultOutOfRange;
        return r;
    }
    r.capacitance_pF = roundedAsShown(describe::kCylindricalCapacitor.result("capacitance"), c);
    return r;
}

} // namespace kelvra
