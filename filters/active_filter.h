// Active low- and high-pass filters of order 2..6 made of single-op-amp ladder sections (order 4, 5
// and 6 as cascades 2+2, 3+2 and 2+2+2): from the one fixed component value (all resistors of the
// low-pass, all capacitors of the high-pass) and the cutoff frequency, the remaining components.
#pragma once

#include "filters/filter_tables.h"

namespace kelvra {

struct ActiveFilterInput {
    FilterKind kind = FilterKind::LowPass;
    ActiveCharacteristic characteristic = ActiveCharacteristic::Bessel;
    int order = 0;
    double cutoffFrequency_Hz = 0;
    double fixedComponent = 0; // low-pass: resistor R, kOhm; high-pass: capacitor C, uF
};

enum class ActiveFilterOutcome {
    Designed,
    CutoffFrequencyCannotBeServed, // not a finite positive value, or the scale overflows
    OrderCannotBeServed,           // not 2..6
    FixedComponentCannotBeServed   // not a finite positive value, or the scale overflows
};

struct ActiveFilterResult {
    ActiveFilterOutcome outcome = ActiveFilterOutcome::OrderCannotBeServed;
    int order = 0;
    PrototypeCells k{}; // the coefficients used, cells 1..order

    // Low-pass.
    double capacitanceScale_F = 0; // cbase = 1 / (2 pi f R)
    double biasResistor_kOhm = 0;  // R1 = 1.67 R, 2 decimals
    PrototypeCells capacitor_uF{}; // C1..Cn, 4 decimals

    // High-pass.
    double resistanceScale_ohm = 0; // rbase = 1 / (2 pi f C)
    PrototypeCells resistor_ohm{};  // R1..Rn unrounded
    PrototypeCells resistor_kOhm{}; // R1..Rn as shown, 2 decimals
};

ActiveFilterResult designActiveFilter(const ActiveFilterInput& input);

} // namespace kelvra
