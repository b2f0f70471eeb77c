#include "components/lc_circuit.h"

#include "framework/number_rules.h"
#include "framework/value_checks.h"

#include <array>
#include <cmath>

namespace kelvra {

namespace {

struct LossBand {
    double from_MHz;       // the band holds from_MHz <= f
    double resistance;     // kOhm
    double resistance_Ohm; // the same in ohms, written out so no scaling adds a rounding error
};

// Typical loss resistances of practical circuits, highest band first.
constexpr std::array<LossBand, 4> lossBands{{
    {30, 0.043, 43},
    {4, 0.003, 3},
    {0.5, 0.016, 16},
    {0, 0.062, 62},
}};

const LossBand& lossBandOf(double frequency_MHz) {
    for (const LossBand& band : lossBands)
        if (frequency_MHz >= band.from_MHz)
            return band;
    return lossBands.back();
}

// Resonance f = 159 / sqrt(L * C), f in MHz, L in uH, C in pF (159 ~ 10^3 / (2 pi)).
constexpr double resonanceConstant = 159;

// Solves for the unknown and rounds it as it is kept; false when it has no usable value.
bool solveResonance(LcUnknown unknown, double first, double second, LcCircuitResult& r) {
    const auto squaredRatio = [](double f) { return (resonanceConstant / f) * (resonanceConstant / f); };
    switch (unknown) {
    case LcUnknown::Inductance:
        r.capacitance_pF = first;
        r.frequency_MHz = second;
        r.inductance_uH = roundHalfEven(squaredRatio(second) / first, 2);
        return isPositiveFinite(r.inductance_uH);
    case LcUnknown::Capacitance:
        r.inductance_uH = first;
        r.frequency_MHz = second;
        r.capacitance_pF = roundHalfEven(squaredRatio(second) / first, 2);
        return isPositiveFinite(r.capacitance_pF);
    case LcUnknown::Frequency:
        r.capacitance_pF = first;
        r.inductance_uH = second;
        r.frequency_MHz = roundHalfEven(resonanceConstant / std::sqrt(second * first), 3);
        return isPositiveFinite(r.frequency_MHz);
    }
    return false;
}

// Selectivity of a single circuit at detuning: generalised detuning X = Q * delta, with the
// response 1 / sqrt(1 + X^2), in decibels as the result label says.
double selectivity_dB(double frequency, double quality) {
    const double f1 = frequency - 0.1 * frequency;
    const double detuning = frequency - f1;
    const double delta = (1 + detuning / f1) * (detuning / f1);
    const double x = quality * delta;
    return 10 * std::log10(1 + x * x);
}

bool allFinite(const LcCircuitResult& r) {
    for (double v : {r.characteristicImpedance, r.quality, r.parallelResistance, r.bandwidth, r.selectivity_dB,
                     r.characteristicImpedance_Ohm, r.bandwidth_kHz})
        if (!std::isfinite(v))
            return false;
    return true;
}

LcCircuitResult refused(LcOutcome outcome) {
    LcCircuitResult r;
    r.outcome = outcome;
    return r;
}

} // namespace

double lcLossResistance(double frequency_MHz) { return lossBandOf(frequency_MHz).resistance; }

LcCircuitResult computeLcCircuit(LcUnknown unknown, double first, double second) {
    if (!isPositiveFinite(first))
        return refused(LcOutcome::FirstValueInvalid);
    if (!isPositiveFinite(second))
        return refused(LcOutcome::SecondValueInvalid);
    LcCircuitResult r;
    if (!solveResonance(unknown, first, second, r))
        return refused(LcOutcome::UnknownOutOfRange);
    const LossBand& band = lossBandOf(r.frequency_MHz);
    r.lossResistance = band.resistance;
    r.lossResistance_Ohm = band.resistance_Ohm;
    // rho = sqrt(L / C); Q = rho / r; parallel resonant resistance Q * rho, from the rounded values.
    r.characteristicImpedance = roundHalfEven(std::sqrt(r.inductance_uH / r.capacitance_pF), 3);
    r.quality = roundHalfEven(r.characteristicImpedance / r.lossResistance, 0);
    if (r.quality == 0)
        return refused(LcOutcome::QualityRoundsToZero);
    r.parallelResistance = roundHalfEven(r.quality * r.characteristicImpedance, 0);
    r.bandwidth = roundHalfEven(r.frequency_MHz / r.quality, 3);
    // rho kept to 3 decimals in kOhm is rho to whole ohms.
    r.characteristicImpedance_Ohm = roundHalfEven(r.characteristicImpedance * 1000, 0);
    r.bandwidth_kHz = roundHalfEven(r.frequency_MHz / r.quality * 1000, 0);
    r.selectivity_dB = roundHalfEven(selectivity_dB(r.frequency_MHz, r.quality), 0);
    if (!allFinite(r))
        return refused(LcOutcome::ResultOutOfRange);
    return r;
}

} // namespace kelvra
