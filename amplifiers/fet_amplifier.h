// Design of an RF power amplifier stage on a field-effect transistor working with a cutoff angle:
// the drain circuit, the gate drive and input impedance, checked against the limits of the chosen
// transistor.
#pragma once

#include "amplifiers/cutoff_angle_tables.h"
#include "amplifiers/transistor_tables.h"

namespace kelvra {

struct FetAmplifierInputs {
    double supplyVoltage_V = 0;          // E
    double upperFrequency_MHz = 0;       // F
    double outputPower_W = 0;            // P1, oscillating power
    FieldEffectTransistor transistor;    // the record last found in the type list (zeros if none)
    FieldEffectCutoffCoefficients angle; // the coefficients last found in the angle list
};

// Unrounded values; the decimals the window shows are given with each field.
struct FetAmplifierDesign {
    double drainVoltageAmplitude_V = 0; // U1, 1 decimal
    double peakDrainVoltage_V = 0;      // Um, 1 decimal
    double peakDrainCurrent_A = 0;      // imax, 2 decimals
    double drainCurrentAmplitude_A = 0; // I1, first harmonic, 2 decimals
    double drainDirectCurrent_A = 0;    // I0, 2 decimals
    double supplyPower_W = 0;           // P0, 0 decimals
    double drainEfficiency = 0;         // eta, a fraction, 2 decimals
    double drainDissipation_W = 0;      // Pd, 0 decimals
    double loadResistance_Ohm = 0;      // Rn, 0 decimals
    double gateVoltageAmplitude_V = 0;  // Ug, 0 decimals
    double gateBias_V = 0;              // Eb, 0 decimals
    double peakGateVoltage_V = 0;       // Ugm, 0 decimals
    double gateCurrentAmplitude_A = 0;  // Ig, 2 decimals
    double inputResistance_Ohm = 0;     // Rvx, 0 decimals
    double inputReactance_Ohm = 0;      // Xvx, 0 decimals
    double drivePower_W = 0;            // Pvoz, 2 decimals
    double powerGain = 0;               // Kp, 0 decimals
    double transistorDissipation_W = 0; // Ptr, 1 decimal
    double limitRatio = 0;              // A of the reachability check, not shown
    double feedbackFactor = 0;          // M, not shown
};

// In the order the checks are made. The design is complete only with Designed. "Not served"
// outcomes refuse an input the formulas cannot carry (servable range: servable_range.h).
enum class FetAmplifierOutcome {
    Designed,
    SupplyVoltageTooHigh,   // E >= 0.8 * ukmax (always so while no type was found)
    SupplyVoltageNotServed, // E <= 0.5 V, nothing left above the fixed drop: field Napit
    CutoffAngleNotServed,   // no angle item was ever found (alfa1 is zero): list ubox
    ParametersUnreachable,  // A >= 1: the transistor cannot give this power at this supply
    OutputPowerNotServed,   // P1 below the servable range: field Kolpow
    DrainVoltageTooHigh,    // Um > ukmax
    DrainCurrentTooHigh,    // imax > ikmax
    FrequencyNotServed,     // F outside the servable range: field Hifi
};

struct FetAmplifierResult {
    FetAmplifierOutcome outcome = FetAmplifierOutcome::Designed;
    FetAmplifierDesign design;
};

FetAmplifierResult designFetAmplifier(const FetAmplifierInputs& inputs);

} // namespace kelvra
