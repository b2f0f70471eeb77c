// The measurement of the centre frequency, quality factor and centre gain of the drawn
// multiple-feedback band-pass circuit with an ideal op-amp, solved by nodal analysis.
#pragma once

#include "filters/filter_circuits.h"

#include <cmath>
#include <numbers>

namespace mfb {

// Band-pass response of the drawn circuit built from resistances in ohms and the capacitance in farads.
struct MfbCircuit {
    kelvra::FilterCircuit circuit;

    MfbCircuit(double r1, double r2, double r3, double c)
        : circuit(kelvra::bandPassCircuit(r1 * 1e-3, r2 * 1e-3, r3 * 1e-3, c * 1e9)) {}
    kelvra::Complex gain(double w) const { return circuit.transfer(w / (2 * std::numbers::pi)); }

    // Bisection in the logarithm of w over [lo, hi] for the root of the sign change of f.
    template <typename F>
    static double bisect(double lo, double hi, F f) {
        const bool loSign = f(lo) > 0;
        for (int pass = 0; pass < 200; ++pass) {
            const double mid = std::sqrt(lo * hi);
            (f(mid) > 0) == loSign ? lo = mid : hi = mid;
        }
        return std::sqrt(lo * hi);
    }
};

struct Measured {
    double centre_Hz, q, gain;
};

inline double relativeError(double actual, double expected) { return std::fabs(actual / expected - 1); }

// Relative error bound of f0, Q and K when the resistances are shown rounded: each of the three
// depends on the resistances with sensitivities of at most 1.
inline double roundingBound(double r1_kOhm, double r2_kOhm, double r3_kOhm) {
    return 0.005 / r1_kOhm + 0.005 / r2_kOhm + 0.0005 / r3_kOhm;
}

inline Measured measure(const MfbCircuit& c, double nominalCentre_Hz) {
    const double w0 = 2 * std::numbers::pi * nominalCentre_Hz;
    // At the centre the inverting band-pass is purely real (phase 180 degrees).
    const double wc = MfbCircuit::bisect(w0 / 3, w0 * 3, [&](double w) { return c.gain(w).imag(); });
    const double peak = std::abs(c.gain(wc));
    const auto belowHalfPower = [&](double w) { return std::abs(c.gain(w)) - peak / std::sqrt(2.0); };
    const double wLow = MfbCircuit::bisect(wc / 1000, wc, belowHalfPower);
    const double wHigh = MfbCircuit::bisect(wc, wc * 1000, belowHalfPower);
    return {wc / (2 * std::numbers::pi), wc / (wHigh - wLow), peak};
}

} // namespace mfb
