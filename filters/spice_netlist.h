// A filter circuit as a SPICE netlist for a circuit simulator: the circuit as the response view
// shows it, its source at node "in", its load at node "out", an AC sweep over the plotted span and
// a print of the output's level and phase, ready for `ngspice -b`.
#pragma once

#include "filters/frequency_response.h"

#include <string>

namespace kelvra {

// The sweep of the .ac line: from..to, logarithmic with pointsPerDecade points a decade, or
// linear with `points` points.
struct SpiceSweep {
    double from_Hz = 0;
    double to_Hz = 0;
    bool linear = false;
    int pointsPerDecade = 50;
    int points = 201;
};

// The netlist of a filter circuit, its first line the title naming the design. The source is the
// circuit's voltage source; the output node is named "out" and the source's node "in". Lines end
// with a line feed.
std::string spiceNetlist(const FilterCircuit& circuit, const std::string& title, const SpiceSweep& sweep);

// The sweep of a design's plot: its span, logarithmic (linear for a strip filter's narrow span).
SpiceSweep plottedSweep(const ResponseDesign& design);

// A real number as a netlist writes it: enough digits to give back the same double.
std::string spiceNumber(double value);

} // namespace kelvra
