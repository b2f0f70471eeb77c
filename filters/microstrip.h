// Closed-form models of microstrip on a substrate: the single strip (impedance and effective
// permittivity with the foil-thickness correction), the edge-coupled pair of equal strips (even- and
// odd-mode impedances and effective permittivities, the permittivities with their frequency
// dispersion) and the length by which an open end lengthens a strip. Dimensions are normalised to
// the substrate height h: u = W / h, g = S / h, tOverH = t / h.
#pragma once

namespace kelvra {

struct MicrostripLine {
    double impedance_ohm = 0;
    double effectivePermittivity = 0;
};

// Hammerstad and Jensen (1980); tOverH = 0 for a strip of no thickness. Stated accuracy 0.2 % for
// 0.01 <= u <= 100 and permittivities up to 128 (0.01 <= u <= 100 also with the foil correction).
MicrostripLine singleMicrostrip(double u, double permittivity, double tOverH);

struct CoupledMicrostrip {
    double evenImpedance_ohm = 0;
    double oddImpedance_ohm = 0;
    double evenPermittivity = 0; // effective, at the frequency asked for
    double oddPermittivity = 0;
    double staticEvenPermittivity = 0;
    double staticOddPermittivity = 0;
};

// Kirschning and Jansen (1984), strips of no thickness: the quasi-static impedances and the
// effective permittivities at frequency f (frequencyTimesHeight = f in GHz times h in mm, 0 for the
// static values). Their stated range: 0.1 <= u <= 10, 0.1 <= g <= 10, 1 <= er <= 18, f h up to
// 25 GHz mm; within it the impedances agree with full-wave results to about 1 %.
CoupledMicrostrip coupledMicrostrip(double u, double g, double permittivity, double frequencyTimesHeight);
// The effective permittivities of the same pair at another frequency, from its static values.
void disperse(CoupledMicrostrip& pair, double u, double g, double permittivity, double frequencyTimesHeight);

struct CoupledModelRange {
    double minU = 0.1, maxU = 10;
    double minG = 0.1, maxG = 10;
    double maxPermittivity = 18;
    double maxFrequencyTimesHeight = 25; // GHz mm
};
inline constexpr CoupledModelRange kCoupledModelRange{};

// The open-end extension Δl / h of a strip: Kirschning, Jansen and Koster (1981), stated accuracy
// 2.5 % for 0.01 <= u <= 100 and permittivities up to 50; effectivePermittivity is the strip's own
// (static) value.
double openEndExtension(double u, double permittivity, double effectivePermittivity);

} // namespace kelvra
