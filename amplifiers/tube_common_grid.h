// Two-stage design of a tetrode or pentode RF power amplifier with grounded grid (drive on the
// cathode) at a 90 degree cutoff angle: stage 1 finds the anode current pulse; stage 2, with the
// residual anode voltage and peak grid voltage read off the tube's curves, gives the anode circuit,
// the drive and input resistance, and checks the anode and grid dissipations.
#pragma once

namespace kelvra {

struct CommonGridStage1Inputs {
    double permittedAnodeDissipation_W = 0;  // Pdop
    double quiescentCurrent_A = 0;           // Iq
    double anodeVoltage_V = 0;               // Ua
    double screenVoltage_V = 0;              // Ug2
    double biasVoltage_V = 0;                // Us, control grid, normally negative
    double inputPower_W = 0;                 // P0, DC input power
    double permittedGridDissipation_W = 0;   // Pg1dop, control grid
    double permittedScreenDissipation_W = 0; // Pg2dop
};

struct CommonGridStage1Design {
    double quiescentDissipation_W = 0; // Pq, 1 decimal
    double peakAnodeCurrent_A = 0;     // Iamax, 2 decimals
    double anodeDirectCurrent_A = 0;   // Ia0, 2 decimals
};

enum class CommonGridStage1Outcome {
    Passed,                    // wait for Start 2
    QuiescentCurrentNotServed, // Iq outside the servable range: field Tokpok
    AnodeVoltageNotServed,     // Ua outside the servable range: field Napan
    ScreenVoltageNotServed,    // Ug2 outside the servable range: field Naset2
    BiasVoltageNotServed,      // |Us| beyond the servable range: field Smes
    InputPowerNotServed,       // P0 outside the servable range: field Podpow
};

struct CommonGridStage1Result {
    CommonGridStage1Outcome outcome = CommonGridStage1Outcome::Passed;
    CommonGridStage1Design design;
};

struct CommonGridStage2Inputs {
    double residualAnodeVoltage_V = 0; // Uost, read off the curves at Iamax
    double peakGridVoltage_V = 0;      // Ug1max, read off the curves at Iamax
};

struct CommonGridStage2Design {
    double anodeDissipation_W = 0;        // Pa, 1 decimal
    double anodeVoltageAmplitude_V = 0;   // Uam, 0 decimals
    double anodeCurrentAmplitude_A = 0;   // Ia1, 2 decimals
    double cathodeDriveAmplitude_V = 0;   // Ukm, 0 decimals
    double drivePower_W = 0;              // Pvoz, 0 decimals
    double inputResistance_Ohm = 0;       // Rvx, 2 decimals
    double outputPower_W = 0;             // P1, 0 decimals
    double passedDrivePower_W = 0;        // Pproh, drive power passed into the load, 1 decimal
    double anodeLoad_Ohm = 0;             // Ra, 2 decimals
    double efficiency = 0;                // eta, a fraction, 2 decimals
    double screenDissipation_W = 0;       // Pg2, 2 decimals
    bool gridDissipationComputed = false; // false when Ug1max <= 0: the window shows "---"
    double gridDissipation_W = 0;         // Pg1, 2 decimals, when computed
};

// In the order the checks are made. The design is complete only with Designed.
enum class CommonGridStage2Outcome {
    Designed,
    PeakGridVoltageNotServed,  // |Ug1max| beyond the servable range, or Ukm = Ug1max - Us not
                               // positive (no drive, Pvoz would be zero): field Maxset1
    ResidualVoltageNotServed,  // Uam = Ua - Uost not positive: field Ostnap
    AnodeDissipationExceeded,  // Pdop < Pa
    ScreenDissipationExceeded, // Pg2dop < Pg2
    GridDissipationExceeded,   // Pg1dop < Pg1 (checked only when Ug1max > 0)
};

struct CommonGridStage2Result {
    CommonGridStage2Outcome outcome = CommonGridStage2Outcome::Designed;
    CommonGridStage2Design design;
};

CommonGridStage1Result designCommonGridStage1(const CommonGridStage1Inputs& inputs);

// Uses the inputs and results of the last completed stage 1.
CommonGridStage2Result designCommonGridStage2(const CommonGridStage1Inputs& stage1Inputs,
                                              const CommonGridStage1Design& stage1,
                                              const CommonGridStage2Inputs& inputs);

} // namespace kelvra
