// Capacitance of a planar comb (interdigital) capacitor etched on a board substrate, from the
// finger width, gap, length, substrate thickness and permittivity and the number of sections.
#pragma once

namespace kelvra {

struct PlanarCapacitorInput {
    double permittivity = 0;     // relative permittivity of the substrate
    double sectionWidth_mm = 0;  // finger width w
    double gap_mm = 0;           // gap s between neighbouring fingers
    double thickness_mm = 0;     // substrate thickness h
    double sectionLength_mm = 0; // finger length l
    double sections = 0;         // number of sections N; a fraction is taken as it stands
};

// Checks in the window's order; the comment names the field to empty.
enum class PlanarCapacitorOutcome {
    Computed,
    SectionsInvalid,      // not a positive finite number: chist
    FewerThanOneSection,  // 0 < N < 1: a comb needs at least one section: chist
    SectionLengthInvalid, // dlint
    GapInvalid,           // zazt
    SectionWidthInvalid,  // sekct
    PermittivityInvalid,  // diprot
    ThicknessInvalid,     // tolt
    ResultOutOfRange,     // the capacitance is beyond the range of numbers: chist
};

struct PlanarCapacitorResult {
    PlanarCapacitorOutcome outcome = PlanarCapacitorOutcome::Computed;
    double fingerPairCapacitance = 0; // ca1, per cm of length, unrounded
    double endCapacitance = 0;        // ca0, unrounded
    double lengthFactor = 0;          // kl = l[cm] * (eps + 1)
    double capacitance_pF = 0;        // rounded to 3 decimals
};

PlanarCapacitorResult computePlanarCapacitor(const PlanarCapacitorInput& input);

} // namespace kelvra
