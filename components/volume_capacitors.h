// Capacitance of two home-made capacitors: a stack of flat plates with a dielectric between them,
// and a cylindrical (coaxial) capacitor.
#pragma once

namespace kelvra {

struct FlatCapacitorInput {
    double permittivity = 0;  // relative permittivity of the dielectric
    double plates = 0;        // number of plates N
    double plateArea_cm2 = 0; // area of one plate S
    double thickness_mm = 0;  // dielectric thickness h
};

// Checks in the window's order; the comment names the field to empty.
enum class FlatCapacitorOutcome {
    Computed,
    PlateAreaInvalid,    // not a positive finite number: plot
    FewerThanTwoPlates,  // N <= 1 (or not a finite number): kolobt
    PermittivityInvalid, // diprot
    ThicknessInvalid,    // tolt
    ResultOutOfRange,    // the capacitance is beyond the range of numbers: plot
};

struct FlatCapacitorResult {
    FlatCapacitorOutcome outcome = FlatCapacitorOutcome::Computed;
    double capacitance_pF = 0; // rounded to whole pF
};

FlatCapacitorResult computeFlatCapacitor(const FlatCapacitorInput& input);

struct CylindricalCapacitorInput {
    double outerDiameter_mm = 0; // D, inner diameter of the outer cylinder
    double innerDiameter_mm = 0; // d, outer diameter of the inner cylinder
    double cylinders = 0;        // number of cylinders; checked, not part of the formula
    double length_mm = 0;        // l
    double permittivity = 0;
};

enum class CylindricalCapacitorOutcome {
    Computed,
    PermittivityInvalid,   // not a positive finite number: diprot
    OuterDiameterInvalid,  // vnut
    InnerDiameterInvalid,  // vnest
    FewerThanTwoCylinders, // kocilt
    LengthInvalid,         // dlicilt
    InnerNotBelowOuter,    // d >= D leaves no gap between the cylinders: vnest
    ResultOutOfRange,      // the capacitance is beyond the range of numbers: diprot
};

struct CylindricalCapacitorResult {
    CylindricalCapacitorOutcome outcome = CylindricalCapacitorOutcome::Computed;
    double capacitance_pF = 0; // rounded to whole pF
};

CylindricalCapacitorResult computeCylindricalCapacitor(const CylindricalCapacitorInput& input);

} // namespace kelvra
