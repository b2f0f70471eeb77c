/*
 * Builds the circuits of the ladder, op-amp cascade and multiple-feedback band-pass designs as
 * Circuit netlists, each driven by a 1 V source at its first node. Each builder fills a
 * FilterCircuit's net and output node, and the ladder builder also sets outputScale. transfer and
 * transferWithSlope then solve that net at the angular frequency 2π·f and scale the output node's
 * voltage. Values arrive in nF, uH, uF or kOhm and are converted to SI units as each part is
 * added.
 */
#include "filters/filter_circuits.h"

#include <numbers>
#include <vector>

namespace kelvra {
namespace {

// Capacitors in each op-amp section of the cascade.
std::vector<int> cascadeSections(int order) {
    // Order 4 splits as 2+2, 5 as 3+2 and 6 as 2+2+2; any other order is one section holding all
    // its capacitors.
    switch (order) {
    case 4:
        return {2, 2};
    case 5:
        return {3, 2};
    case 6:
        return {2, 2, 2};
    default:
        return {order};
    }
}

} // namespace

Complex FilterCircuit::transfer(double frequency_Hz) const {
    return outputScale * net.voltageAt(output, 2 * std::numbers::pi * frequency_Hz);
}

std::pair<Complex, Complex> FilterCircuit::transferWithSlope(double frequency_Hz) const {
    const Circuit::Solution s = net.solveWithSlope(2 * std::numbers::pi * frequency_Hz);
    return {outputScale * s.voltage[output], outputScale * s.slope[output]};
}

FilterCircuit ladderCircuit(const LadderValues& v) {
    FilterCircuit f;
    Circuit& c = f.net;
    const bool lowPass = v.kind == FilterKind::LowPass;
    const int source = c.addNode();
    c.voltageSource(source, 1.0);
    int node = c.addNode();
    c.resistor(source, node, v.resistance_ohm);
    // The loop stops at order or at the end of the cell table, whichever comes first, and cell 0
    // is never used.
    for (int k = 1; k <= v.order && k < int(v.element.size()); ++k) {
        const double capacitance = v.element[k] * 1e-9;
        const double inductance = v.element[k] * 1e-6;
        const double resonating = v.resonating_nF[k] * 1e-9;
        // For a low-pass filter, k=1 gives (false)==true, which is false, so a shunt capacitor;
        // k=2 gives a series inductor. For a high-pass filter the roles swap: odd cells are series
        // capacitors, even cells are shunt inductors.
        const bool seriesBranch = (k % 2 == 0) == lowPass;
        if (!seriesBranch && lowPass) {
            c.capacitor(node, kGround, capacitance);
        } else if (!seriesBranch) {
            if (resonating > 0) {
                const int middle = c.addNode();
                c.inductor(node, middle, inductance);
                c.capacitor(middle, kGround, resonating);
            } else {
                c.inductor(node, kGround, inductance);
            }
        } else {
            const int next = c.addNode();
            if (lowPass) {
                c.inductor(node, next, inductance);
                if (resonating > 0)
                    c.capacitor(node, next, resonating);
            } else {
                c.capacitor(node, next, capacitance);
            }
            node = next;
        }
    }
    // The load equals the source resistance, so a lossless match leaves 0.5 V at the output; the
    // factor 2 below turns that into 1, which reads 0 dB.
    c.resistor(node, kGround, v.resistance_ohm);
    f.output = node;
    f.outputScale = 2;
    return f;
}

FilterCircuit cascadeCircuit(const CascadeValues& v) {
    FilterCircuit f;
    Circuit& c = f.net;
    const bool lowPass = v.kind == FilterKind::LowPass;
    // The fixed part converts kOhm to ohm for a low-pass filter, or uF to F for a high-pass
    // filter.
    const double fixed = lowPass ? v.fixedComponent * 1e3 : v.fixedComponent * 1e-6;
    auto series = [&](int a, int b) {
        if (lowPass)
            c.resistor(a, b, fixed);
        else
            c.capacitor(a, b, fixed);
    };
    auto computed = [&](int a, int b, int i) {
        if (lowPass)
            c.capacitor(a, b, v.computed[i] * 1e-6);
        else
            c.resistor(a, b, v.computed[i] * 1e3);
    };
    int in = c.addNode();
    c.voltageSource(in, 1.0);
    int element = 1;
    for (int m : cascadeSections(v.order)) {
        int node = c.addNode();
        series(in, node);
        computed(node, kGround, element++);
        // A section of m capacitors has m-1 shunt elements on its ladder and one feedback element
        // at 455. element runs on across sections, so order 5 uses elements 1–3 and then 4–5.
        for (int j = 1; j <= m - 2; ++j) {
            const int next = c.addNode();
            series(node, next);
            computed(next, kGround, element++);
            node = next;
        }
        const int inverting = c.addNode(), plus = c.addNode(), out = c.addNode();
        series(node, inverting);
        computed(inverting, out, element);
        series(out, node);
        if (lowPass)
            c.resistor(plus, kGround, v.biasResistor_kOhm * 1e3);
        else
            computed(plus, kGround, element);
        ++element;
        c.opAmp(plus, inverting, out);
        in = out;
    }
    f.output = in;
    return f;
}

FilterCircuit bandPassCircuit(double r1_kOhm, double r2_kOhm, double r3_kOhm, double capacitance_nF) {
    FilterCircuit f;
    Circuit& c = f.net;
    const double capacitance = capacitance_nF * 1e-9;
    const int in = c.addNode(), junction = c.addNode(), minus = c.addNode(), plus = c.addNode();
    f.output = c.addNode();
    c.voltageSource(in, 1.0);
    c.resistor(in, junction, r1_kOhm * 1e3);
    c.resistor(junction, kGround, r3_kOhm * 1e3);
    c.capacitor(junction, minus, capacitance);
    c.capacitor(junction, f.output, capacitance);
    c.resistor(f.output, minus, r2_kOhm * 1e3);
    c.resistor(plus, kGround, r2_kOhm * 1e3);
    c.opAmp(plus, minus, f.output);
    return f;
}

} // namespace kelvra
