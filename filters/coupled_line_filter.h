// The transmission of a filter of parallel-coupled microstrip sections as it would be etched: each
// section an edge-coupled pair of strips with its own even- and odd-mode impedances and effective
// permittivities at the frequency (filters/microstrip.h), one strip entering at one end and the
// other leaving at the far end, the two remaining strip ends open and loaded by the fringing
// capacitance of an open end; the sections in chain between equal source and load resistances.
#pragma once

#include "filters/circuit.h"

#include <vector>

namespace kelvra {

struct CoupledLineSection {
    double width_mm = 0;
    double gap_mm = 0;
    double length_mm = 0;
};

struct CoupledLineFilter {
    std::vector<CoupledLineSection> sections;
    double substrateThickness_mm = 0;
    double foilThickness_mm = 0;
    double permittivity = 1;
    double loadResistance_ohm = 50;

    // S21 at a frequency: the voltage across the load over half the source voltage, so that a
    // lossless match reads 0 dB.
    Complex transfer(double frequency_Hz) const;
};

// The chain (ABCD) matrix of a two-port.
struct ChainMatrix {
    Complex a{1}, b{0}, c{0}, d{1};
};
ChainMatrix operator*(const ChainMatrix& left, const ChainMatrix& right);

// One coupled section between its input (strip 1, near end) and output (strip 2, far end), the
// other two ends each loaded by endImpedance. theta: electrical lengths of the two modes, radians.
ChainMatrix coupledSectionChain(double evenImpedance, double oddImpedance, double evenTheta, double oddTheta,
                                Complex endImpedance);

} // namespace kelvra
