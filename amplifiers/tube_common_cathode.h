// Two-stage design of a tetrode or pentode RF power amplifier with grounded cathode: stage 1 finds
// the anode current pulse from the input power and checks it against the cathode emission; stage 2,
// with the peak grid voltage and residual anode voltage read off the tube's curves, gives the anode,
// grid and screen circuits, the averages for speech-like drive and an intermodulation estimate.
#pragma once

#include "amplifiers/cutoff_angle_tables.h"

namespace kelvra {

struct CommonCathodeStage1Inputs {
    double inputPower_W = 0;           // P0, DC input power
    double quiescentCurrent_A = 0;     // Iq
    double anodeVoltage_V = 0;         // Ua
    double screenVoltage_V = 0;        // Ug2
    double emissionCurrent_A = 0;      // Iem, peak cathode emission
    double permittedDissipation_W = 0; // Pdop, anode
    double driveMarginFactor = 0;      // kz
    double biasVoltage_V = 0;          // Us, control grid, normally negative
    TubeCutoffCoefficients angle;      // as tabled for the last item found (zeros if none)
};

struct CommonCathodeStage1Design {
    double quiescentDissipation_W = 0;  // Pq, 1 decimal
    double anodeDirectCurrent_A = 0;    // Ia0, 2 decimals
    double peakAnodeCurrent_A = 0;      // Iamax, 2 decimals
    double anodeCurrentAmplitude_A = 0; // Ia1, first harmonic, 2 decimals
    double quiescentRatio = 0;          // k = Iq / (3 * Ia0), not shown
    double correctedAlfa0 = 0;          // alfa0 + 0.88 * k^2, not shown
};

enum class CommonCathodeStage1Outcome {
    Passed,                    // wait for Start 2
    InputPowerNotServed,       // P0 outside the servable range: field Power
    AnodeVoltageNotServed,     // Ua outside the servable range: field napan
    QuiescentCurrentNotServed, // k >= 0.35, the average efficiency would not be positive: pokoy
    ScreenVoltageNotServed,    // Ug2 outside the servable range: field naset2
    DriveMarginNotServed,      // kz <= 1 or beyond the servable range: list tip
    BiasVoltageNotServed,      // |Us| beyond the servable range: field smes
    CutoffAngleNotServed,      // no angle item was ever found (alfa1 is zero): list ugol
    EmissionExceeded,          // 1.18 * Iamax > Iem; the stage-1 results are shown all the same
};

struct CommonCathodeStage1Result {
    CommonCathodeStage1Outcome outcome = CommonCathodeStage1Outcome::Passed;
    CommonCathodeStage1Design design;
};

struct CommonCathodeStage2Inputs {
    double peakGridVoltage_V = 0;      // Ug1max, read off the curves at Iamax
    double residualAnodeVoltage_V = 0; // Uost, read off the curves at Iamax
};

struct CommonCathodeStage2Design {
    double averageOutputPower_W = 0;          // P1s, 0 decimals
    double averageInputPower_W = 0;           // P0s, 0 decimals
    double averageDissipation_W = 0;          // Pas, 0 decimals
    double peakDissipation_W = 0;             // Pa, 0 decimals
    double outputPower_W = 0;                 // P1, 0 decimals
    double anodeVoltageAmplitude_V = 0;       // Uam, 0 decimals
    double anodeLoad_Ohm = 0;                 // Ra, 0 decimals
    double driveAmplitude_V = 0;              // Ugm, 0 decimals
    double gridDirectCurrent_A = 0;           // Ig0, 4 decimals
    double gridCurrentAmplitude_A = 0;        // Ig1, 4 decimals
    double gridDissipation_W = 0;             // Pg1, 1 decimal
    double drivePower_W = 0;                  // Pvoz, 1 decimal
    double efficiency = 0;                    // eta, a fraction, 2 decimals
    double gridLoadResistor_kOhm = 0;         // Rg, 2 decimals
    double gridEquivalentResistance_kOhm = 0; // Req, 2 decimals
    double powerGain = 0;                     // Kp, 1 decimal
    double intermodulationLevel_dB = 0;       // whole number, shown as it is
    double peakScreenCurrent_A = 0;           // Ig2max, 2 decimals
    double screenDirectCurrent_A = 0;         // Ig20, 2 decimals
    double screenDissipation_W = 0;           // Pg2, 1 decimal
    double distortionFigure = 0;              // x, the input of the level table, not shown
};

enum class CommonCathodeStage2Outcome {
    Designed,
    PeakGridVoltageNotServed, // |Ug1max| beyond the servable range, or Ugm = Ug1max - Us not
                              // positive (no drive): field maxs1
    ResidualVoltageNotServed, // Uam = Ua - Uost not positive: field mina
    AnodeDissipationExceeded, // Pdop < Pa; no stage-2 result is shown
};

struct CommonCathodeStage2Result {
    CommonCathodeStage2Outcome outcome = CommonCathodeStage2Outcome::Designed;
    CommonCathodeStage2Design design;
};

CommonCathodeStage1Result designCommonCathodeStage1(const CommonCathodeStage1Inputs& inputs);

// Uses the inputs and results of the last stage 1 that passed.
CommonCathodeStage2Result designCommonCathodeStage2(const CommonCathodeStage1Inputs& stage1Inputs,
                                                    const CommonCathodeStage1Design& stage1,
                                                    const CommonCathodeStage2Inputs& inputs);

// Third-order intermodulation level, dB, for a distortion figure x: contiguous bands.
double intermodulationLevel(double distortionFigure);

} // namespace kelvra
