// Resonance of an LC circuit: the unknown one of L, C and f from the other two, then the
// characteristic impedance, the unloaded Q from a loss resistance chosen by frequency band, the
// resonant resistances, the bandwidth and the selectivity at 10 per cent detuning.
#pragma once

namespace kelvra {

enum class LcUnknown {
    Inductance,  // known: first = C (pF), second = f (MHz)
    Capacitance, // known: first = L (uH), second = f (MHz)
    Frequency,   // known: first = C (pF), second = L (uH)
};

// Which check refused the run; the comment names the field to empty (data = first value,
// data1 = second value).
enum class LcOutcome {
    Computed,
    FirstValueInvalid,   // not a positive finite number: data
    SecondValueInvalid,  // not a positive finite number: data1
    UnknownOutOfRange,   // the unknown rounds to 0 or is beyond the range of numbers: data
    QualityRoundsToZero, // rho / r rounds to 0, so the bandwidth has no value: data
    ResultOutOfRange,    // a derived value is beyond the range of numbers: data
};

// With L in uH and C in pF the impedances come out in kOhm and the bandwidth in MHz; the window
// shows the loss resistance and the characteristic impedance in ohms and the bandwidth in kHz, as
// its labels name them, so those three are also given in these units.
struct LcCircuitResult {
    LcOutcome outcome = LcOutcome::Computed;
    double inductance_uH = 0;               // as entered, or computed and rounded to 2 decimals
    double capacitance_pF = 0;              // as entered, or computed and rounded to 2 decimals
    double frequency_MHz = 0;               // as entered, or computed and rounded to 3 decimals
    double lossResistance = 0;              // r of the frequency band, unrounded
    double characteristicImpedance = 0;     // rho, rounded to 3 decimals
    double quality = 0;                     // Q, rounded to whole units
    double parallelResistance = 0;          // Q * rho, rounded to whole units
    double bandwidth = 0;                   // f / Q, rounded to 3 decimals
    double selectivity_dB = 0;              // at 10 % detuning, rounded to whole decibels
    double lossResistance_Ohm = 0;          // r in ohms, unrounded
    double characteristicImpedance_Ohm = 0; // rho in ohms, rounded to whole ohms
    double bandwidth_kHz = 0;               // f / Q in kHz, rounded to whole kHz
};

// The loss resistance r of the band the frequency (MHz) falls in.
double lcLossResistance(double frequency_MHz);

LcCircuitResult computeLcCircuit(LcUnknown unknown, double first, double second);

} // namespace kelvra
