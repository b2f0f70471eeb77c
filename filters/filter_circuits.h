// The circuits of the filter designs as their drawings show them, built from the component values
// the windows show (rounded as shown), so that their response is that of the filter a user builds.
// Ideal op-amps, lossless L and C.
#pragma once

#include "filters/circuit.h"
#include "filters/filter_tables.h"

#include <utility>

namespace kelvra {

// A filter circuit driven by a 1 V source; its transfer is the output voltage times outputScale.
struct FilterCircuit {
    Circuit net;
    int output = kGround;
    // 2 for the doubly terminated ladder, so that all power delivered to the load reads 0 dB.
    double outputScale = 1;

    Complex transfer(double frequency_Hz) const;
    // The transfer and its derivative with respect to the angular frequency, per rad/s.
    std::pair<Complex, Complex> transferWithSlope(double frequency_Hz) const;
};

// The doubly terminated LC ladder with equal source and load resistance. Cells 1..order of
// element: low-pass, odd = shunt capacitor (nF), even = series inductor (uH); high-pass, odd =
// series capacitor (nF), even = shunt inductor (uH). A positive resonating capacitor (nF) of an
// even cell makes it a Cauer branch: across the series inductor (low-pass), in series with the shunt
// inductor (high-pass).
struct LadderValues {
    FilterKind kind = FilterKind::LowPass;
    int order = 0;
    double resistance_ohm = 0;
    PrototypeCells element{};
    PrototypeCells resonating_nF{};
};
FilterCircuit ladderCircuit(const LadderValues& values);

// The cascade of single-op-amp ladder sections (order 4, 5, 6 as 2+2, 3+2, 2+2+2). Low-pass
// section of m capacitors: the fixed resistor R into ladder nodes with shunt C1..C(m-1), R into the
// inverting input, Cm from there to the output, R from the output back to the last ladder node,
// the bias resistor at the non-inverting input. High-pass: R and C exchanged, the section's last
// resistor also at the non-inverting input. computed holds C1..Cn in uF (low-pass) or R1..Rn in kOhm
// (high-pass); fixedComponent is R in kOhm (low-pass) or C in uF (high-pass).
struct CascadeValues {
    FilterKind kind = FilterKind::LowPass;
    int order = 0;
    double fixedComponent = 0;
    double biasResistor_kOhm = 0;
    PrototypeCells computed{};
};
FilterCircuit cascadeCircuit(const CascadeValues& values);

// The multiple-feedback band-pass: R1 from the input to the junction, R3 from the junction to
// ground, C from the junction to the inverting input and to the output, R2 from the output to the
// inverting input and from the non-inverting input to ground.
FilterCircuit bandPassCircuit(double r1_kOhm, double r2_kOhm, double r3_kOhm, double capacitance_nF);

} // namespace kelvra
