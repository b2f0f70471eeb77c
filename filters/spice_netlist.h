// A filter circuit as a SPICE netlist for a circuit simulator: the circuit as the response view
// shows it, its source at node "in", its load at node "out", an AC sweep over the plotted span and
// a print of the output's level and phase, ready for `ngspice -b`.
#pragma once

#include "filters/frequency_response.h"

#include <string>
#include <vector>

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

// What a netlist says beyond its parts: comment lines on what its nodes and sources stand for, and
// quantities printed after V(out)'s level and phase (ngspice's forms, e.g. "vm(in)", "db(i(v1))").
struct SpiceNotes {
    std::vector<std::string> comments;
    std::vector<std::string> printed;
};

// The netlist of a filter circuit, its first line the title naming the design. The source is the
// circuit's first voltage source, else its first current source; the output node is named "out"
// and the source's node "in". Lines end with a line feed.
std::string spiceNetlist(const FilterCircuit& circuit, const std::string& title, const SpiceSweep& sweep,
                         const SpiceNotes& notes = {});

// The netlist of a design as its plot shows it, over the plotted span; empty for a filter of
// coupled strip sections, which has no such circuit.
std::string designNetlist(const ResponseDesign& design);

// The sweep of a design's plot: its span, logarithmic (linear for a strip filter's narrow span).
SpiceSweep plottedSweep(const ResponseDesign& design);

// A real number as a netlist writes it: enough digits to give back the same double.
std::string spiceNumber(double value);

} // namespace kelvra
