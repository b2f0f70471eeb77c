// The transmission of a filter of parallel-coupled microstrip sections as it would be etched: each
// section an edge-coupled pair of strips with its own even- and odd-mode impedances and effective
// permittivities at the frequency (filters/microstrip.h), one strip entering at one end and the
// other leaving at the far end, the two remaining strip ends open and loaded by the fringing
// capacitance of an open end; the sections in chain between equal source and load resistances.
#pragma once

#include "filters/circuit.h"
#include "filters/microstrip.h"

#include <vector>

namespace kelvra {

// The chain (ABCD) matrix of a two-port.
struct ChainMatrix {
    Complex a{1}, b{0}, c{0}, d{1};
};
ChainMatrix operator*(const ChainMatrix& left, const ChainMatrix& right);

struct CoupledLineSection {
    double width_mm = 0;
    double gap_mm = 0;
    double length_mm = 0;
};

struct Substrate {
    double thickness_mm = 0; // h
    double foil_mm = 0;      // t
    double permittivity = 1;
};

struct CoupledLineFilter {
    std::vector<CoupledLineSection> sections;
    Substrate substrate;
    double loadResistance_ohm = 50;

    // S21 at a frequency: the voltage across the load over half the source voltage, so that a
    // lossless match reads 0 dB.
    Complex transfer(double frequency_Hz) const;
    // The same at many frequencies; what does not change with frequency is worked out once.
    std::vector<Complex> transfers(const std::vector<double>& frequencies_Hz) const;

    // A section's frequency-independent values: its static pair, the open-end capacitance.
    struct PreparedSection {
        double u = 0, g = 0, length_m = 0, endCapacitance_F = 0;
        CoupledMicrostrip pair;
    };
    static PreparedSection prepare(const CoupledLineSection& section, const Substrate& substrate);
    static ChainMatrix chainAt(PreparedSection& section, const Substrate& substrate, double frequency_Hz);
};


// A coupled pair of even- and odd-mode impedances and electrical lengths (radians) between strip 1
// near end and strip 2 far end, the other two ends each loaded by endImpedance.
ChainMatrix coupledPairChain(double evenImpedance, double oddImpedance, double evenTheta, double oddTheta,
                             Complex endImpedance);

// One coupled section at a frequency, between its input (strip 1, near end) and output (strip 2,
// far end); the other two ends open.
ChainMatrix coupledSectionChain(const CoupledLineSection& section, const Substrate& substrate, double frequency_Hz);

} // namespace kelvra
