// Linear circuits solved by modified nodal analysis: nodes joined by resistors, inductors and
// capacitors, ideal voltage and current sources against ground and ideal op-amps, solved one
// angular frequency at a time. The filter circuits and their frequency responses are built on it,
// and so is the analysis of the transmitter's pi-network.
//
//   Circuit c;
//   const int in = c.addNode(), out = c.addNode();
//   c.voltageSource(in, 1.0);
//   c.resistor(in, out, 1e3);
//   c.capacitor(out, kGround, 1e-6);
//   const std::complex<double> h = c.voltageAt(out, 2 * std::numbers::pi * 100.0);
#pragma once

#include <complex>
#include <utility>
#include <string>
#include <vector>

namespace kelvra {

using Complex = std::complex<double>;
inline constexpr int kGround = 0;

class Circuit {
public:
    // A new node; node 0 is ground and always exists.
    int addNode() { return ++nodeCount_; }
    int nodeCount() const { return nodeCount_; }

    // Elements between two existing nodes (kGround included): ohms, henries, farads.
    void resistor(int a, int b, double ohms);
    void inductor(int a, int b, double henries);
    void capacitor(int a, int b, double farads);

    // An ideal source holding the node at the given voltage against ground.
    void voltageSource(int node, Complex volts);

    // The resistors, inductors and capacitors in the order they were added, and their values (ohms,
    // henries, farads): a copy of a circuit with other part values is the same circuit rebuilt.
    int elementCount() const { return int(elements_.size()); }
    bool isResistor(int element) const { return elements_.at(element).kind == Kind::Resistor; }
    double elementValue(int element) const { return elements_.at(element).value; }
    void setElementValue(int element, double value) { elements_.at(element).value = value; }
    // An ideal source driving the given current from ground into the node.
    void currentSource(int node, Complex amps);

    // An ideal op-amp (nullor): its output sources whatever current keeps V(plus) == V(minus), its
    // inputs draw no current.
    void opAmp(int plus, int minus, int output);

    // All node voltages at the angular frequency w (rad/s), indexed by node, [kGround] = 0. A
    // circuit without a solution there (a floating node, an inductor at w = 0) gives NaN voltages.
    std::vector<Complex> solve(double w) const;
    Complex voltageAt(int node, double w) const { return solve(w)[node]; }

    // The node voltages at w and their derivatives with respect to w, from one factorisation.
    struct Solution {
        std::vector<Complex> voltage;
        std::vector<Complex> slope; // dV/dw
    };
    Solution solveWithSlope(double w) const;

    // The parts as lines of a SPICE netlist (R, L, C; voltage and current sources as AC sources of
    // their amplitude and phase; op-amps as voltage-controlled voltage sources of gain 1e6), each node named by
    // nodeNames[node] (ground "0").
    std::vector<std::string> spiceLines(const std::vector<std::string>& nodeNames) const;
    // The node the first voltage source holds, else the node the first current source drives;
    // ground when there is neither.
    int drivenNode() const;

private:
    enum class Kind { Resistor, Inductor, Capacitor };
    struct Element {
        Kind kind;
        int a, b;
        double value;
    };
    struct Source {
        int node;
        Complex volts;
    };
    struct OpAmp {
        int plus, minus, output;
    };

    void add(Kind kind, int a, int b, double value);
    // Solves at w; with slope, also dV/dw.
    Solution solveAt(double w, bool slope) const;
    void checkNode(int node) const;

    int nodeCount_ = 0;
    std::vector<Element> elements_;
    std::vector<Source> sources_;
    std::vector<std::pair<int, Complex>> currents_; // node, amps driven into it
    std::vector<OpAmp> opAmps_;
};

// The gain in decibels of a complex voltage ratio.
double decibels(Complex ratio);

} // namespace kelvra
