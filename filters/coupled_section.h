// Synthesis of one coupled microstrip section: the strip width and gap of an edge-coupled pair that
// realise a given even- and odd-mode impedance on a substrate, solved from the coupled-microstrip
// model (filters/microstrip.h) by a bounded two-variable Newton iteration, and the length: a quarter
// of the guided wavelength at the centre frequency, less the open-end extension of the strips, then
// trimmed so that the section is an inverter centred on the pass band.
#pragma once

namespace kelvra {

struct CoupledSectionInput {
    double evenModeImpedance_ohm = 0;
    double oddModeImpedance_ohm = 0;
    double substrateThickness_mm = 0; // h
    double foilThickness_mm = 0;      // t
    double permittivity = 0;          // relative permittivity of the substrate
    double centreFrequency_Hz = 0;
    double fractionalBandwidth = 0; // (upper - lower edge) / centre; 0: the section is centred on f0 alone
};

enum class CoupledSectionOutcome {
    Converged,
    ImpedanceCannotBeServed,          // an impedance that is not a finite positive value
    SubstrateThicknessCannotBeServed, // not a finite positive value
    FoilThicknessCannotBeServed,      // not finite positive, or t >= 4 h
    PermittivityCannotBeServed,       // not finite, or below 1 (no dielectric is slower than vacuum)
    CentreFrequencyCannotBeServed,    // not a finite positive value
    BandwidthCannotBeServed,          // a fractional bandwidth not in 0..2
    PermittivityOutsideModels,        // above the coupled-line model's range
    FrequencyOutsideModels,           // f h above the dispersion model's range
    NoSolution,                       // no width and gap give both impedances (odd mode not below even)
    GapBelowEtchLimit,                // the gap comes out narrower than can be etched
    WidthBelowEtchLimit,              // the strip comes out narrower than can be etched
    GapBelowModels,                   // S / h below the coupled-line model's range
    GapAboveModels,
    WidthBelowModels, // W / h below the coupled-line model's range
    WidthAboveModels,
};

// The narrowest strip and gap a board shop etches reliably in 35 um foil.
inline constexpr double kMinimumWidth_mm = 0.1;
inline constexpr double kMinimumGap_mm = 0.05;

// The Newton steps the width-and-gap solve may take before it reports what it reached.
inline constexpr int coupledSectionIterationLimit = 60;

struct CoupledSectionResult {
    CoupledSectionOutcome outcome = CoupledSectionOutcome::NoSolution;
    double width_mm = 0; // shown values, 2 decimals
    double gap_mm = 0;
    double length_mm = 0;
    double solvedWidth_mm = 0; // the solution before rounding; set also when it is refused
    double solvedGap_mm = 0;
    double solvedLength_mm = 0;
    double evenPermittivity = 0; // effective, at the centre frequency
    double oddPermittivity = 0;
    double openEndExtension_mm = 0;
    double quarterWaveLength_mm = 0; // the quarter wave at the mean permittivity less the open end
    int iterations = 0; // Newton steps taken
};

CoupledSectionResult synthesizeCoupledSection(const CoupledSectionInput& input);

} // namespace kelvra
