// The resonance curve of an LC circuit built from the inductance and capacitance the circuit
// window shows, with the loss resistance of its band in series with the coil: for the parallel
// circuit the magnitude of its impedance, for the series circuit the current a unit voltage drives
// through it, both in decibels relative to their peak. From the curve come the frequency of its
// peak and the band within 3 dB (half power) of it.
#pragma once

#include "components/lc_circuit.h"
#include "filters/filter_circuits.h"

#include <optional>
#include <string>
#include <utility>

namespace kelvra {

enum class LcConnection { Parallel, Series };

struct LcBand {
    double lower_Hz = 0;
    double upper_Hz = 0;
    double width_Hz() const { return upper_Hz - lower_Hz; }
};

// Half power: 20 lg(1 / sqrt 2).
inline constexpr double kHalfPowerDrop_dB = 3.0102999566398120;

// The inductance, capacitance and loss resistance a curve is drawn for.
struct LcCircuitValues {
    double inductance_uH = 0;
    double capacitance_pF = 0;
    double lossResistance_Ohm = 0;
};

class LcResonanceCurve {
public:
    LcResonanceCurve(LcConnection connection, double inductance_uH, double capacitance_pF, double lossResistance_Ohm);
    // The circuit a computed result describes.
    LcResonanceCurve(LcConnection connection, const LcCircuitResult& result);

    // |Z| in ohms (parallel) or |I| in amperes for one volt (series).
    double magnitude(double frequency_Hz) const;
    // Relative to the peak, dB (0 at the peak, negative elsewhere).
    double level_dB(double frequency_Hz) const;

    double peakFrequency_Hz() const { return peak_Hz_; }
    // The frequencies either side of the peak where the curve is 3 dB below it; none where it does
    // not fall that far on one side (a parallel circuit of very low Q keeps |Z| up towards 0 Hz).
    const std::optional<LcBand>& halfPowerBand() const { return band_; }
    // What a plot shows: five bandwidths either side of the peak on a linear axis where that stays
    // well above 0 Hz, else a twentieth to twenty times the peak frequency on a logarithmic one.
    std::pair<double, double> span_Hz() const;
    bool spanIsLinear() const;

private:
    double findPeak() const;
    std::optional<double> halfPowerEdge(double towards_Hz) const;

    LcConnection connection_;
    double l_H_, c_F_, r_Ohm_;
    double peak_Hz_ = 0, peakMagnitude_ = 0;
    std::optional<LcBand> band_;
};

// The two circuits the curves describe, side by side in one circuit for a circuit simulator, with
// r in series with the coil in both: the parallel circuit at node out (the output) fed one ampere
// by a current source, so that V(out) is its impedance; the series circuit from node in, held at
// one volt by a voltage source, whose current is the series curve's.
FilterCircuit lcResonanceCircuits(LcCircuitValues values);

// Those circuits as a SPICE netlist titled as the response view names the circuit, swept over the
// span the curves are plotted on; it prints the series circuit's current as db(i(v1)).
std::string lcCircuitNetlist(const LcCircuitResult& result);

} // namespace kelvra
