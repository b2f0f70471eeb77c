/*
 * Writes a FilterCircuit as SPICE text. spiceNetlist names the nodes and asks Circuit::spiceLines
 * for one line per element, voltage source, current source and op-amp. It wraps those lines in
 * comment lines, an .ac sweep and a print line. designNetlist and plottedSweep fit the sweep to a
 * design's plotted span, and spiceNumber writes each real value.
 */
#include "filters/spice_netlist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace kelvra {

std::string spiceNumber(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    // std::to_chars with no format gives the shortest text that reads back as the same double; if
    // it fails for lack of room, "0" is written.
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

// Lives with the netlist writer: the only reader of the circuit's parts from outside the solver.
std::vector<std::string> Circuit::spiceLines(const std::vector<std::string>& nodeNames) const {
    // at() throws std::out_of_range when a part names a node beyond the name list, rather than
    // reading past it.
    const auto name = [&nodeNames](int node) { return nodeNames.at(std::size_t(node)); };
    std::vector<std::string> lines;
    // int(e.kind) indexes both counts and kLetters, so kinds 0, 1 and 2 are numbered separately as
    // R1.., L1.. and C1...
    int counts[3] = {0, 0, 0};
    for (const Element& e : elements_) {
        static constexpr char kLetters[] = {'R', 'L', 'C'};
        const int k = int(e.kind);
        lines.push_back(kLetters[k] + std::to_string(++counts[k]) + ' ' + name(e.a) + ' ' + name(e.b) + ' ' +
                        spiceNumber(e.value));
    }
    int sources = 0;
    for (const Source& s : sources_) {
        // std::arg gives radians in (-pi, pi], while SPICE's AC phase is in degrees.
        const double phase_deg = std::arg(s.volts) * 180 / 3.14159265358979323846;
        lines.push_back("V" + std::to_string(++sources) + ' ' + name(s.node) + " 0 DC 0 AC " +
                        spiceNumber(std::abs(s.volts)) + ' ' + spiceNumber(phase_deg));
    }
    int currents = 0;
    for (const auto& [node, amps] : currents_) {
        const double phase_deg = std::arg(amps) * 180 / 3.14159265358979323846;
        // SPICE's current source drives its current out of its second node: from ground into the node.
        lines.push_back("I" + std::to_string(++currents) + " 0 " + name(node) + " DC 0 AC " + spiceNumber(std::abs(amps)) +
                        ' ' + spiceNumber(phase_deg));
    }
    // Each op-amp becomes an E source from its output to ground, driven by plus minus minus with
    // gain 1e6.
    int amplifiers = 0;
    for (const OpAmp& o : opAmps_)
        lines.push_back("E" + std::to_string(++amplifiers) + ' ' + name(o.output) + " 0 " + name(o.plus) + ' ' +
                        name(o.minus) + " 1e6");
    return lines;
}

// The node of the first voltage source, else of the first current source, else kGround when the
// circuit has no source.
int Circuit::drivenNode() const {
    if (!sources_.empty())
        return sources_.front().node;
    return currents_.empty() ? kGround : currents_.front().first;
}

std::string spiceNetlist(const FilterCircuit& circuit, const std::string& title, const SpiceSweep& sweep,
                         const SpiceNotes& notes) {
    const int input = circuit.net.drivenNode();
    std::vector<std::string> names{"0"};
    // Node 0 is ground, named "0". The output test comes first, so a node that is both driven and
    // output is named "out".
    for (int node = 1; node <= circuit.net.nodeCount(); ++node)
        names.push_back(node == circuit.output ? "out" : node == input ? "in" : "n" + std::to_string(node));

    const std::vector<std::string> parts = circuit.net.spiceLines(names);
    std::string text = "* " + title + "\n";
    text += "* Written by Kelvra. Source at node in, load at node out; values in ohms, henries, farads.\n";
    // The comparison is exact, so any scale other than exactly 1 adds the note.
    if (circuit.outputScale != 1)
        text += "* Kelvra's response is " + spiceNumber(circuit.outputScale) +
                " times V(out), so that a load taking all the source's power reads 0 dB.\n";
    // The op-amp note appears only when some part line starts with E, that is, when the circuit
    // has at least one op-amp.
    if (std::any_of(parts.begin(), parts.end(), [](const std::string& part) { return part.front() == 'E'; }))
        text += "* Op-amps are voltage-controlled voltage sources of gain 1e6.\n";
    for (const std::string& comment : notes.comments)
        text += "* " + comment + "\n";
    for (const std::string& part : parts)
        text += part + "\n";
    // A linear sweep uses the total point count and a logarithmic one the points per decade; both
    // use the same from and to.
    if (sweep.linear)
        text += ".ac lin " + std::to_string(sweep.points) + ' ' + spiceNumber(sweep.from_Hz) + ' ' +
                spiceNumber(sweep.to_Hz) + "\n";
    else
        text += ".ac dec " + std::to_string(sweep.pointsPerDecade) + ' ' + spiceNumber(sweep.from_Hz) + ' ' +
                spiceNumber(sweep.to_Hz) + "\n";
    text += ".print ac vdb(out) vp(out)";
    for (const std::string& quantity : notes.printed)
        text += ' ' + quantity;
    text += "\n";
    text += ".end\n";
    return text;
}

std::string designNetlist(const ResponseDesign& design) {
    // A design with coupledLines gets an empty string; for the others the notes stay at their
    // defaults.
    return design.coupledLines ? std::string() : spiceNetlist(design.circuit, design.title, plottedSweep(design));
}

SpiceSweep plottedSweep(const ResponseDesign& design) {
    const auto [from, to] = responseSpan(design);
    SpiceSweep sweep{from, to};
    // The sweep is linear only when coupledLines is set, and designNetlist writes no netlist then,
    // so its netlists always sweep by decade.
    sweep.linear = design.coupledLines.has_value();
    return sweep;
}

} // namespace kelvra
