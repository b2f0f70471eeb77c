// Design of an RF power amplifier stage on a bipolar transistor working with a cutoff angle: the
// collector circuit, the drive power and gain, and the input circuit, checked against the limits
// of the chosen transistor.
#pragma once

#include "amplifiers/cutoff_angle_tables.h"
#include "amplifiers/transistor_tables.h"

namespace kelvra {

struct BipolarAmplifierInputs {
    double supplyVoltage_V = 0;      // E
    double upperFrequency_MHz = 0;   // F
    double outputPower_W = 0;        // P1, oscillating power
    BipolarTransistor transistor;    // the record last found in the type list (zeros if none)
    BipolarCutoffCoefficients angle; // the coefficients last found in the angle list (zeros if none)
};

// Unrounded values; the decimals the window shows are given with each field.
struct BipolarAmplifierDesign {
    double collectorVoltageAmplitude_V = 0; // Uk1, 2 decimals
    double peakCollectorVoltage_V = 0;      // Ukm, 0 decimals
    double peakCollectorCurrent_A = 0;      // ikm, 2 decimals
    double collectorCurrentAmplitude_A = 0; // Ik1, first harmonic, 2 decimals
    double collectorDirectCurrent_A = 0;    // Ik0, 2 decimals
    double supplyPower_W = 0;               // P0, 1 decimal
    double collectorEfficiency = 0;         // eta, a fraction, 2 decimals
    double collectorDissipation_W = 0;      // Pk, 1 decimal
    double collectorLoadResistance_Ohm = 0; // Rk, 2 decimals
    double drivePower_W = 0;                // Pvoz, 2 decimals
    double powerGain = 0;                   // Kp, 0 decimals
    double inputCurrentAmplitude_A = 0;     // Ivx, 2 decimals
    double addedInputResistor_Ohm = 0;      // Rdop, 1 decimal
    double inputResistance_Ohm = 0;         // Rvx, 2 decimals
    double transistorDissipation_W = 0;     // Ptr, 1 decimal
    double voltageUtilisation = 0;          // xi, not shown
    double limitRatio = 0;                  // A of the reachability check, not shown
};

// In the order the checks are made. The design is complete only with Designed. "Not served"
// outcomes refuse an input the formulas cannot carry (servable range: servable_range.h).
enum class BipolarAmplifierOutcome {
    Designed,
    SupplyVoltageTooHigh,    // E >= 0.5 * ukmax (always so while no type was found)
    SupplyVoltageNotServed,  // E <= 0.5 V, nothing left above the fixed drop: field Napit
    CutoffAngleNotServed,    // no angle item was ever found (alfa1 is zero): list ubox
    ParametersUnreachable,   // A >= 1: the transistor cannot give this power at this supply
    OutputPowerNotServed,    // P1 below the servable range: field Kolpow
    CollectorVoltageTooHigh, // Ukm > ukmax (Ukm < 2E - 1 < ukmax once the first check passed)
    CollectorCurrentTooHigh, // ikm > ikmax
    FrequencyNotServed,      // F outside the servable range: field Hifi
};

struct BipolarAmplifierResult {
    BipolarAmplifierOutcome outcome = BipolarAmplifierOutcome::Designed;
    BipolarAmplifierDesign design;
};

BipolarAmplifierResult designBipolarAmplifier(const BipolarAmplifierInputs& inputs);

} // namespace kelvra
