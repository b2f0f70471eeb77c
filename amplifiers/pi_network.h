// Design of the single-section pi-network (C1 at the tube, L1 in series, C2 at the load) of a
// tube transmitter's output stage: from power, anode voltage, frequency, cut-off angle, load and
// circuit data to the loaded Q, the elements C1, L1, C2 and the stage's currents, powers and
// efficiencies. The design runs in resumable steps; where it reaches a design limit it stops with
// an outcome, and the caller continues with the user's answer (a new filtration, a Q reserve,
// agreement to a low efficiency).
#pragma once

namespace kelvra {

// The value of pi the design works with, as the suite has always written it.
inline constexpr double kPiNetworkPi = 3.14159265358979;

struct PiNetworkInputs {
    double outputPower_W = 0;          // P, power into the load
    double anodeVoltage_V = 0;         // Ua
    double frequency_MHz = 0;          // f, working frequency
    double voltageUtilisation = 0;     // xi, anode voltage utilisation coefficient
    double loadResistance_Ohm = 0;     // Rn
    double cutOffAngle_deg = 0;        // theta, cut-off angle of the anode current
    double unloadedQ = 0;              // Qx, Q of the unloaded circuit
    double outputCapacitance_pF = 0;   // C0, the stage's own output capacitance
    double filtration_dB = 0;          // F, wanted suppression of the second harmonic
    double bandEdgeAttenuation_dB = 0; // A, allowed attenuation at the pass-band edges
};

// The first input, in reading order, that lies outside the range the design accepts.
enum class PiNetworkInput {
    None,
    OutputPower,         // below 1 W
    AnodeVoltage,        // below 1 V
    Frequency,           // not above 0
    VoltageUtilisation,  // not above 0
    LoadResistance,      // below 1 Ohm
    CutOffAngle,         // below 10 or above 180 degrees
    UnloadedQ,           // below 1
    OutputCapacitance,   // below 1 pF
    Filtration,          // below 1 dB
    BandEdgeAttenuation, // not above 0
};

PiNetworkInput firstRefusedInput(const PiNetworkInputs& inputs);

// Range of a new filtration typed in answer to a design limit, and of the Q reserve.
inline constexpr double kNewFiltrationMin_dB = 10;
inline constexpr double kNewFiltrationMax_dB = 60;
inline constexpr double kQReserveMin = 1.3;
inline constexpr double kQReserveMax = 1.8;
bool isAcceptedNewFiltration(double filtration_dB);
bool isAcceptedQReserve(double reserve);

enum class PiNetworkOutcome {
    Finished,                          // the design is complete
    FiltrationNotReachable,            // the filtration needs a loaded Q above Qx
    LowEfficiencyAtFiltrationQ,        // the filtration Q is above 0.2 Qx
    BelowCriticalQ,                    // the filtration Q is at or below the critical Q
    CloseToCriticalQ,                  // the filtration Q is within 1.3 times the critical Q
    ReserveNotReachable,               // the Q reserve needs a loaded Q the circuit cannot have
    NoCircuitAtMinimumCapacitance,     // around C1 = C0 + 10 pF the loaded Q exceeds Qx
    LowEfficiencyAtMinimumCapacitance, // around C1 = C0 + 10 pF the loaded Q is above 0.2 Qx
    NoSecondHarmonic,                  // cut-off angle of 180 degrees: nothing to filter
    FiltrationSearchUnsettled,         // the filtration search used up its passes
    ReserveIterationUnsettled,         // the critical-Q iteration used up its passes
    NumbersOutOfRange,                 // the inputs drive a value beyond the range of numbers
};

// Bounds on every iteration of the design, so that no input can keep it running.
struct PiNetworkPassLimits {
    int filtrationSearch = 100000;          // Q steps of the filtration search
    int reserveIteration = 1000;            // passes of the critical-Q iteration with a Q reserve
    int minimumCapacitanceIteration = 1000; // plain passes before the settling is bracketed
};

// The finished design, unrounded.
struct PiNetworkDesign {
    double loadedQ = 0;                   // QN
    double filtrationQ = 0;               // Qopt
    double criticalQ = 0;                 // the critical Q of the designed circuit
    double circuitEfficiency_percent = 0; // eta_p
    double stageEfficiency_percent = 0;   // eta_e, of the tube stage
    double totalEfficiency_percent = 0;
    double transformation = 0;           // kt
    double equivalentResistance_Ohm = 0; // Re'
    double c1_pF = 0;
    double c2_pF = 0;
    double l1_uH = 0;
    double achievedFiltration_dB = 0;
    double stageOutputPower_W = 0;     // P1
    double inputPower_W = 0;           // Pin
    double dissipatedPower_W = 0;      // Pd
    double directCurrent_A = 0;        // I0
    double firstHarmonicCurrent_A = 0; // I1
    double peakCurrent_A = 0;          // Imax
    double bandwidth_kHz = 0;          // B
    double k0 = 0, k1 = 0, k2 = 0;     // cosine-pulse coefficients
};

// The figures the explanations of an outcome quote.
struct PiNetworkFigures {
    double filtration_dB = 0;                 // F in force for this design
    double unloadedQ = 0;                     // Qx
    double frequency_MHz = 0;                 // f
    double filtrationQ = 0;                   // Qopt as the explanations show it
    double criticalQ = 0;                     // QK
    double reserve = 0;                       // KQ: obtained by the search, or entered
    double searchEfficiency_percent = 0;      // 100 eta of the last pass of the filtration search
    double circuitEfficiency_percent = 0;     // eta_p of the step that stopped
    double outputStageEfficiency_percent = 0; // "KK": eta_p xi 0.5 K1 / K0
    double loadedQ = 0;                       // QN
};

// One pi-network design, run step by step. The reserve KQ obtained or entered in one design stays
// in force for the next designs of the same designer.
class PiNetworkDesigner {
public:
    explicit PiNetworkDesigner(PiNetworkPassLimits limits = {});

    PiNetworkOutcome start(const PiNetworkInputs& inputs);        // from the beginning
    PiNetworkOutcome restartWithFiltration(double filtration_dB); // same inputs, another F
    PiNetworkOutcome acceptFiltrationQ();                         // agree with the filtration Q
    PiNetworkOutcome designWithReserve(double reserve);           // QN from the critical Q and KQ
    PiNetworkOutcome acceptMinimumCapacitance();                  // agree with the design at C0 + 10 pF

    const PiNetworkDesign& design() const { return design_; }
    const PiNetworkFigures& figures() const { return figures_; }
    // C1 of the last design that reached the minimum-capacitance check (0 before any).
    double minimumCheckC1_pF() const { return minimumCheckC1_pF_; }
    // Passes of the last filtration search.
    int searchPasses() const { return searchPasses_; }
    // The run quantities, for inspection.
    double equivalentAnodeResistance_Ohm() const { return re_; }
    double resistanceRatio() const { return n_; }
    double searchStartQ() const { return startQ_; }
    double firstCriticalQ() const { return firstCriticalQ_; }

private:
    struct Arms {
        double q1 = 0, q2 = 0, xc1 = 0, xl = 0;
    };

    PiNetworkOutcome runFromStep1();
    PiNetworkOutcome searchFiltrationQ();
    PiNetworkOutcome checkCriticalQ();
    bool settleReserveByHalving(double reserve, double qnA, double qnB);
    PiNetworkOutcome checkMinimumCapacitance();
    PiNetworkOutcome settleAtMinimumCapacitance();
    double loadArmSquared(double eta) const;
    bool settleMinimumCapacitanceByHalving();
    PiNetworkOutcome finish();
    double criticalQSquared(double kt, double eta) const;
    double kkPercent(double etaPercent) const;

    PiNetworkPassLimits limits_;
    PiNetworkInputs in_{};
    double filtration_dB_ = 0;
    // Quantities of the run.
    double cmin_ = 0, fp_ = 0, fu_ = 0, re_ = 0, n_ = 0, r_ = 0, g_ = 0, omega_ = 0;
    double k0_ = 0, k1_ = 0, k2_ = 0;
    double startQ_ = 0, firstCriticalQ_ = 0;
    // Working values passed from step to step.
    double qopt_ = 0, qk_ = 0, reserve_ = 0, eta_ = 0, s_ = 0;
    double qn_ = 0, kt_ = 0, reEq_ = 0, etaPercent_ = 0, reportedCriticalQ_ = 0;
    double c1_ = 0, qc_ = 0, aa_ = 0, xc2_ = 0;
    Arms arms_;
    bool searchHasArms_ = false;
    bool runReady_ = false;
    int searchPasses_ = 0;
    double minimumCheckC1_pF_ = 0;
    PiNetworkDesign design_;
    PiNetworkFigures figures_;
};

} // namespace kelvra
