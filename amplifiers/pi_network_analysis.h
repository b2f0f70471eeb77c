// What a designed pi-network does once built: the impedance it shows the tube at the working
// frequency, how much it attenuates the harmonics of the anode current on their way to the load,
// and the harmonics' level in the load against the carrier. The network is taken as the window
// shows it (C1 the total capacitance at the tube, L1 with its loss, C2 and the load) and driven by
// a current source at the anode.
#pragma once

#include "amplifiers/pi_network.h"
#include "filters/circuit.h"
#include "filters/filter_circuits.h"
#include "filters/standard_parts.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace kelvra {

// A pi-network as built from the values a design shows.
struct BuiltPiNetwork {
    double c1_pF = 0; // total capacitance at the tube, its output capacitance included
    double l1_uH = 0;
    double c2_pF = 0;
    double load_Ohm = 0;             // Rn
    double frequency_MHz = 0;        // f0, the working frequency
    double unloadedQ = 0;            // Qx: the coil's loss is 2 pi f0 L1 / Qx in series, at every frequency
    double cutoffAngle_deg = 0;      // of the anode current pulse
    double outputCapacitance_pF = 0; // C0, the tube's part of C1
};

// The network of a finished design with C1, C2 and L1 rounded as the window shows them (0, 0 and
// 2 decimals), so that what the window and the command line analyse is what the user reads.
BuiltPiNetwork builtPiNetwork(const PiNetworkInputs& inputs, const PiNetworkDesign& design);

inline constexpr int kFirstAnalysedHarmonic = 2;
inline constexpr int kLastAnalysedHarmonic = 5;

struct PiNetworkHarmonic {
    int number = 0;            // n, the harmonic of f0
    double attenuation_dB = 0; // 20 lg(|Zt(f0)| / |Zt(n f0)|), by the network alone
    // -attenuation + 20 lg(|alpha_n| / alpha_1): the level in the load against the carrier; none
    // where the anode current has no such harmonic (alpha_n = 0 at this cutoff angle).
    std::optional<double> level_dBc;
};

struct PiNetworkAnalysis {
    double inputResistance_Ohm = 0; // the impedance the anode sees at f0
    double inputReactance_Ohm = 0;
    std::array<PiNetworkHarmonic, kLastAnalysedHarmonic - kFirstAnalysedHarmonic + 1> harmonics{};
};

// The network as the circuit the analyses solve: one ampere into the anode (node in) through an
// ideal current source, C1 from there to ground, L1 and its loss resistance on to the load (node
// out, the output), C2 and Rn from there to ground. Its transfer is the load voltage per ampere.
FilterCircuit piNetworkCircuit(const BuiltPiNetwork& network);

// That circuit as a SPICE netlist, titled as the response view names the network, swept over the
// span its response is plotted on; V(in) is the impedance the anode sees.
std::string piNetworkNetlist(const BuiltPiNetwork& network);

// The network as a circuit: its input impedance and transfer impedance (load voltage per ampere of
// anode current) at any frequency.
class PiNetworkCircuit {
public:
    explicit PiNetworkCircuit(const BuiltPiNetwork& network);

    struct Impedances {
        Complex input;    // Zin, ohms
        Complex transfer; // Zt, ohms
    };
    Impedances at(double frequency_Hz) const;
    const BuiltPiNetwork& network() const { return network_; }

private:
    BuiltPiNetwork network_;
    FilterCircuit circuit_;
    int anode_ = 0;
};

PiNetworkAnalysis analysePiNetwork(const BuiltPiNetwork& network);

// One point of the network's response: the transfer relative to that at f0 and |Zin|.
struct PiNetworkResponsePoint {
    double frequency_Hz = 0;
    double transfer_dB = 0;
    double inputImpedance_Ohm = 0;
};

// The response over frequency, normalised to the transfer at f0.
class PiNetworkResponse {
public:
    explicit PiNetworkResponse(const BuiltPiNetwork& network);
    PiNetworkResponsePoint at(double frequency_Hz) const;
    // Half to six times f0: the carrier and the harmonics up to the fifth.
    std::pair<double, double> span_Hz() const;

private:
    PiNetworkCircuit circuit_;
    double transferAtF0_ = 0;
};

// The network as parts to buy, in pF and uH as the window shows them: the capacitor fitted as C1
// (the design's C1 less the stage's output capacitance C0, which the tube brings), L1 and C2. The
// load, C0 and the coil's Q are no parts; each build draws the three parts and rebuilds the
// network, so the coil's loss follows its inductance. Its response is the transfer relative to the
// ideal network's at f0, over the span of PiNetworkResponse. The units and the note are given
// through `shown`, which puts a text into the language it is shown in (none: as written here).
PartsDesign piNetworkParts(const BuiltPiNetwork& network, const std::function<std::string(const char*)>& shown = {});

} // namespace kelvra
