/*
 * Turns a finished pi-network design into a solvable circuit and reports on it: the impedance the
 * anode sees at f0, the harmonic attenuation and levels, a normalised response, a SPICE netlist
 * and a parts list. builtPiNetwork fixes the rounded element values first, and every other
 * function works from that one BuiltPiNetwork. piNetworkCircuit builds the circuit.
 * PiNetworkCircuit solves it at one frequency, and PiNetworkResponse and analysePiNetwork query it
 * at f0 and at the other frequencies they need.
 */
#include "amplifiers/pi_network_analysis.h"

#include "amplifiers/cutoff_angle_tables.h"
#include "filters/spice_netlist.h"
#include "framework/number_rules.h"
#include "framework/translatable.h"

#include <cmath>
#include <cstdio>

namespace kelvra {
namespace {

constexpr double kTwoPi = 2 * 3.14159265358979323846;
// A harmonic this far below the first (some 1e-16 from the arithmetic) is one the pulse lacks.
constexpr double kAbsentHarmonic = 1e-9;
// The plotted span, half to six times f0, is shared by the response view and the parts design's
// linear range.
constexpr double kResponseFrom = 0.5, kResponseTo = 6;

// The text with each "%1" in it replaced by the figure.
std::string withFigure(std::string text, const std::string& figure) {
    // The search resumes after the inserted figure, so a figure that itself contains "%1" is not
    // replaced again.
    for (std::size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + figure.size()))
        text.replace(at, 2, figure);
    return text;
}

} // namespace

BuiltPiNetwork builtPiNetwork(const PiNetworkInputs& in, const PiNetworkDesign& d) {
    // Round half to even to the decimals the window shows: 0 for the capacitors, 2 for L1.
    return {.c1_pF = roundHalfEven(d.c1_pF, 0),
            .l1_uH = roundHalfEven(d.l1_uH, 2),
            .c2_pF = roundHalfEven(d.c2_pF, 0),
            .load_Ohm = in.loadResistance_Ohm,
            .frequency_MHz = in.frequency_MHz,
            .unloadedQ = in.unloadedQ,
            .cutoffAngle_deg = in.cutOffAngle_deg,
            .outputCapacitance_pF = in.outputCapacitance_pF};
}

FilterCircuit piNetworkCircuit(const BuiltPiNetwork& network) {
    FilterCircuit c;
    const int anode = c.net.addNode();
    const int coil = c.net.addNode();
    c.output = c.net.addNode();
    // Divided rather than multiplied, so that 2.42 uH is the double nearest 2.42e-6 H, as a netlist reads it.
    const double l1_H = network.l1_uH / 1e6;
    c.net.currentSource(anode, 1.0);
    c.net.capacitor(anode, kGround, network.c1_pF / 1e12);
    c.net.inductor(anode, coil, l1_H);
    // The coil's loss is fixed at its value at f0 and is not rescaled with frequency. For example,
    // with f0 = 10 MHz, L1 = 2.42 uH and Qx = 200, it is 152.05 / 200 ≈ 0.76 Ohm.
    c.net.resistor(coil, c.output, kTwoPi * network.frequency_MHz * 1e6 * l1_H / network.unloadedQ);
    c.net.capacitor(c.output, kGround, network.c2_pF / 1e12);
    c.net.resistor(c.output, kGround, network.load_Ohm);
    return c;
}

std::string piNetworkNetlist(const BuiltPiNetwork& network) {
    // The view's title, with a full stop for the decimals whatever the user's locale.
    char title[160];
    // The buffer holds 160 bytes, and each Cyrillic letter takes two of them in UTF-8; a longer
    // title is cut short by snprintf.
    std::snprintf(title, sizeof title, "П-контур: C1 %.0f пФ, L1 %.2f мкГ, C2 %.0f пФ, %.15g МГц", network.c1_pF,
                  network.l1_uH, network.c2_pF, network.frequency_MHz);
    const PiNetworkResponse response(network);
    const auto [from, to] = response.span_Hz();
    // The netlist's raw V(out) is in ohms, so the note gives Kelvra's 0 dB level as 20 lg|Zt(f0)|,
    // which lets the two plots be lined up.
    const double transferAtF0 = std::abs(PiNetworkCircuit(network).at(network.frequency_MHz * 1e6).transfer);
    char reference[120];
    std::snprintf(reference, sizeof reference, "Kelvra plots V(out) relative to its value at f0, %.3f dB.",
                  20 * std::log10(transferAtF0));
    const SpiceNotes notes{
        {"The anode is a current source of 1 A into node in: V(in) is the impedance the anode sees, V(out) the",
         "load voltage per ampere of anode current. R1 is the coil's loss, 2 pi f0 L1 / Qx.", reference},
        {"vm(in)"}};
    return spiceNetlist(piNetworkCircuit(network), title, {from, to, true}, notes);
}

PiNetworkCircuit::PiNetworkCircuit(const BuiltPiNetwork& network)
    : network_(network), circuit_(piNetworkCircuit(network)), anode_(circuit_.net.drivenNode()) {}

PiNetworkCircuit::Impedances PiNetworkCircuit::at(double frequency_Hz) const {
    // With 1 A driven into the anode, each node voltage in the solution equals an impedance in
    // ohms.
    const std::vector<Complex> v = circuit_.net.solve(kTwoPi * frequency_Hz);
    return {v[anode_], v[circuit_.output]};
}

PiNetworkAnalysis analysePiNetwork(const BuiltPiNetwork& network) {
    const PiNetworkCircuit circuit(network);
    const double f0 = network.frequency_MHz * 1e6;
    const PiNetworkCircuit::Impedances atF0 = circuit.at(f0);
    PiNetworkAnalysis analysis;
    analysis.inputResistance_Ohm = atF0.input.real();
    analysis.inputReactance_Ohm = atF0.input.imag();
    const double first = cosinePulseHarmonic(1, network.cutoffAngle_deg);
    for (int n = kFirstAnalysedHarmonic; n <= kLastAnalysedHarmonic; ++n) {
        PiNetworkHarmonic& h = analysis.harmonics[n - kFirstAnalysedHarmonic];
        h.number = n;
        // This is positive when n f0 reaches the load weaker than f0 does, per ampere of anode
        // current.
        h.attenuation_dB = 20 * std::log10(std::abs(atF0.transfer) / std::abs(circuit.at(n * f0).transfer));
        // When the first harmonic is not positive, the ratio is 0 and no level is set. For
        // example, an attenuation of 40 dB with a ratio of 0.25 gives -40 - 12.04 = -52.04 dBc.
        const double ratio = first > 0 ? std::fabs(cosinePulseHarmonic(n, network.cutoffAngle_deg)) / first : 0;
        if (ratio > kAbsentHarmonic)
            h.level_dBc = -h.attenuation_dB + 20 * std::log10(ratio);
    }
    return analysis;
}

PiNetworkResponse::PiNetworkResponse(const BuiltPiNetwork& network)
    : circuit_(network), transferAtF0_(std::abs(circuit_.at(network.frequency_MHz * 1e6).transfer)) {}

PiNetworkResponsePoint PiNetworkResponse::at(double frequency_Hz) const {
    const PiNetworkCircuit::Impedances z = circuit_.at(frequency_Hz);
    // The result is 0 dB at f0 itself, and negative where the network passes less.
    return {frequency_Hz, 20 * std::log10(std::abs(z.transfer) / transferAtF0_), std::abs(z.input)};
}

std::pair<double, double> PiNetworkResponse::span_Hz() const {
    const double f0 = circuit_.network().frequency_MHz * 1e6;
    return {kResponseFrom * f0, kResponseTo * f0};
}

PartsDesign piNetworkParts(const BuiltPiNetwork& network, const std::function<std::string(const char*)>& shown) {
    // With no translator given, each text is used as written.
    const auto say = [&shown](const char* text) { return shown ? shown(text) : std::string(text); };
    PartsDesign d;
    d.kind = PartsDesignKind::AnodeNetwork;
    const double f0 = network.frequency_MHz * 1e6;
    d.markedFrequency_Hz = f0;
    d.resistorsAreParts = false;
    d.drawsParts = true;
    d.linearFrom_Hz = kResponseFrom * f0;
    d.linearTo_Hz = kResponseTo * f0;
    const double c0 = network.outputCapacitance_pF;
    const std::string picofarads = say(QT_TRANSLATE_NOOP("kelvra::Pkontur", "пФ"));
    // The fitted C1 excludes the tube's C0: a design C1 of 120 pF with C0 = 15 pF gives a 105 pF
    // part. Values are in farads and henries, with a scale of 1e-12 or 1e-6 for display.
    d.parts = {{"C1", PartKind::Capacitor, (network.c1_pF - c0) * 1e-12, 1e-12, picofarads},
               {"L1", PartKind::Inductor, network.l1_uH * 1e-6, 1e-6, say(QT_TRANSLATE_NOOP("kelvra::Pkontur", "мкГ"))},
               {"C2", PartKind::Capacitor, network.c2_pF * 1e-12, 1e-12, picofarads}};
    if (c0 > 0)
        d.note =
            withFigure(say(QT_TRANSLATE_NOOP("kelvra::Pkontur",
                                             "C1 — конденсатор без начальной емкости ЭП %1 пФ: на аноде C1 + %1 пФ.")),
                       displayRounded(c0, 2));
    // The carrier is taken from the network as designed, so a rebuild with drawn values reads 0 dB
    // at f0 only if its parts reproduce the designed transfer.
    const double carrier = std::abs(PiNetworkCircuit(network).at(f0).transfer);
    d.build = [network, carrier](const std::vector<double>& v) {
        BuiltPiNetwork n = network;
        // With fewer than three drawn values, the network is rebuilt unchanged.
        if (v.size() >= 3) {
            // C0 is added back, since v[0] is only the fitted capacitor.
            n.c1_pF = network.outputCapacitance_pF + v[0] / 1e-12;
            n.l1_uH = v[1] / 1e-6;
            n.c2_pF = v[2] / 1e-12;
        }
        FilterCircuit circuit = piNetworkCircuit(n);
        circuit.outputScale = 1 / carrier;
        return circuit;
    };
    return d;
}

} // namespace kelvra
