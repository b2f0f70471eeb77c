// Passive LC ladder filters (low- and high-pass, odd order 3..9) for equal source and load
// resistance: scales the normalised prototype to the load resistance and cutoff frequency and gives
// the ladder elements and, for Cauer filters, the resonating capacitor of each even branch.
#pragma once

#include "filters/filter_tables.h"

namespace kelvra {

struct PassiveFilterInput {
    FilterKind kind = FilterKind::LowPass;
    PassiveCharacteristic characteristic = PassiveCharacteristic::Butterworth;
    int order = 0;
    double loadResistance_ohm = 0;
    double cutoffFrequency_kHz = 0;
};

enum class PassiveFilterOutcome {
    Designed,
    OrderCannotBeServed,          // not 3, 5, 7 or 9: blame the order list
    CauerBelowFifthOrder,         // Cauer of order 3 (message 10)
    LoadResistanceCannotBeServed, // not a finite positive value, or the element values overflow
    CutoffFrequencyCannotBeServed // not a finite positive value, or the element values overflow
};

struct PassiveFilterResult {
    PassiveFilterOutcome outcome = PassiveFilterOutcome::OrderCannotBeServed;
    int order = 0;
    double angularFrequency = 0;    // w, rad/ms (cutoff in kHz times 2 pi)
    double inductanceScale_uH = 0;  // lb = R / w * 1000
    double capacitanceScale_nF = 0; // cb = 1 / (R w) * 1000000
    // Cells 1..order. Low-pass: odd = shunt capacitors (nF, 3 decimals), even = series inductors
    // (uH, 1 decimal). High-pass: odd = series capacitors (nF), even = shunt inductors (uH).
    PrototypeCells element{};
    // Cauer only, even cells up to the order, nF, 1 decimal: low-pass, the capacitor across series
    // inductor k; high-pass, the capacitor in series with shunt inductor k.
    PrototypeCells resonatingCapacitor_nF{};
};

PassiveFilterResult designPassiveFilter(const PassiveFilterInput& input);

} // namespace kelvra
