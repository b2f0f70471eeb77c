// Synthesis of one coupled microstrip section: the strip width and gap that realise a given even-
// and odd-mode impedance on a substrate, found by a bounded step search over the width, and the
// quarter-wave length at the centre frequency from the effective permittivity of the pair.
#pragma once

namespace kelvra {

struct CoupledSectionInput {
    double evenModeImpedance_ohm = 0;
    double oddModeImpedance_ohm = 0;
    double substrateThickness_mm = 0; // h
    double foilThickness_mm = 0;      // t
    double permittivity = 0;          // relative permittivity of the substrate
    double centreFrequency_Hz = 0;
};

enum class CoupledSectionOutcome {
    Converged,
    SearchGaveUp,                     // no match within the pass limit, or no finite geometry
    ImpedanceCannotBeServed,          // an impedance that is not a finite positive value
    SubstrateThicknessCannotBeServed, // not a finite positive value
    FoilThicknessCannotBeServed,      // not finite positive, or t >= 4 h (the fringing term needs 4h/t > 1)
    PermittivityCannotBeServed,       // not finite, or below 1 (no dielectric is slower than vacuum)
    CentreFrequencyCannotBeServed     // not a finite positive value
};

struct CoupledSectionResult {
    CoupledSectionOutcome outcome = CoupledSectionOutcome::SearchGaveUp;
    double width_mm = 0;         // shown width: the searched width, 2 decimals
    double gap_mm = 0;           // shown gap: the searched gap, 2 decimals
    double length_mm = 0;        // shown length: the quarter guided wavelength, 2 decimals
    double searchedWidth_mm = 0; // the converged trial width
    double searchedGap_mm = 0;   // the converged trial gap
    int passes = 0;              // passes the search ran
};

constexpr int coupledSectionPassLimit = 10000;

CoupledSectionResult synthesizeCoupledSection(const CoupledSectionInput& input);

} // namespace kelvra
