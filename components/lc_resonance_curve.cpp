/*
 * Models the resonance of an LC circuit numerically: magnitude evaluates the coil (r plus jωL)
 * against the capacitor with complex arithmetic, and the constructor locates the peak by
 * golden-section search and then each half-power edge by bisection, both in the logarithm of
 * frequency. The peak frequency, peak magnitude and band are fixed at construction, and span_Hz
 * and spanIsLinear choose the plot range from them. lcCircuitNetlist builds both connections from
 * one result and sweeps the netlist over the parallel curve's span.
 */
#include "components/lc_resonance_curve.h"

#include "filters/spice_netlist.h"

#include <cmath>
#include <cstdio>
#include <complex>

namespace kelvra {
namespace {

constexpr double kTwoPi = 2 * 3.14159265358979323846;
constexpr int kSearchPasses = 200; // golden-section and bisection steps, far past double precision
constexpr double kEdgeReach = 1000; // how far from the peak a band edge is looked for, as a ratio
constexpr double kSpanBandwidths = 5;
constexpr double kLogSpan = 20;

} // namespace

// Microhenries and picofarads are scaled to henries and farads here, so magnitude works in ohms
// and amperes.
LcResonanceCurve::LcResonanceCurve(LcConnection connection, double inductance_uH, double capacitance_pF,
                                   double lossResistance_Ohm)
    : connection_(connection), l_H_(inductance_uH * 1e-6), c_F_(capacitance_pF * 1e-12), r_Ohm_(lossResistance_Ohm) {
    // Order matters: level_dB divides by peakMagnitude_ and halfPowerEdge starts from peak_Hz_, so
    // both must be set before the edges are sought.
    peak_Hz_ = findPeak();
    peakMagnitude_ = magnitude(peak_Hz_);
    const std::optional<double> lower = halfPowerEdge(peak_Hz_ / kEdgeReach);
    const std::optional<double> upper = halfPowerEdge(peak_Hz_ * kEdgeReach);
    // A band is kept only when both edges are found; otherwise band_ stays empty and the span
    // falls back to logarithmic.
    if (lower && upper)
        band_ = LcBand{*lower, *upper};
}

LcResonanceCurve::LcResonanceCurve(LcConnection connection, const LcCircuitResult& result)
    : LcResonanceCurve(connection, result.inductance_uH, result.capacitance_pF, result.lossResistance_Ohm) {}

double LcResonanceCurve::magnitude(double frequency_Hz) const {
    const double w = kTwoPi * frequency_Hz;
    const std::complex<double> coil(r_Ohm_, w * l_H_);
    const std::complex<double> capacitor(0, -1 / (w * c_F_));
    // In series the current for 1 V is 1 / |Zcoil + Zcap|; at resonance the reactances cancel,
    // leaving r, so r = 16 ohms gives 0.0625 A.
    if (connection_ == LcConnection::Series)
        return 1 / std::abs(coil + capacitor);
    // The parallel impedance is the product over the sum of the two branches.
    return std::abs(coil * capacitor / (coil + capacitor));
}

double LcResonanceCurve::level_dB(double frequency_Hz) const {
    return 20 * std::log10(magnitude(frequency_Hz) / peakMagnitude_);
}

// The curve rises to one peak near 1 / (2 pi sqrt(LC)) and falls beyond it; a golden-section
// search in the logarithm of frequency, a quarter to four times that, finds it.
double LcResonanceCurve::findPeak() const {
    // f0 is only the search's starting guess; for example, L = 1 uH and C = 100 pF give sqrt(LC) =
    // 1e-8 and f0 ≈ 15.9 MHz.
    const double f0 = 1 / (kTwoPi * std::sqrt(l_H_ * c_F_));
    const double golden = (std::sqrt(5.0) - 1) / 2;
    double a = std::log(f0 / 4), b = std::log(f0 * 4);
    double x1 = b - golden * (b - a), x2 = a + golden * (b - a);
    double m1 = magnitude(std::exp(x1)), m2 = magnitude(std::exp(x2));
    // The peak stays within [a, b]; each pass shrinks the interval by the golden ratio and reuses
    // one interior point, so only one new magnitude is evaluated per pass.
    for (int pass = 0; pass < kSearchPasses && b - a > 1e-15; ++pass) {
        if (m1 < m2) {
            a = x1;
            x1 = x2;
            m1 = m2;
            x2 = a + golden * (b - a);
            m2 = magnitude(std::exp(x2));
        } else {
            b = x2;
            x2 = x1;
            m2 = m1;
            x1 = b - golden * (b - a);
            m1 = magnitude(std::exp(x1));
        }
    }
    return std::exp((a + b) / 2);
}

// Bisection in the logarithm of frequency between the peak and a frequency where the curve has
// fallen by more than 3 dB; none when it has not fallen that far there.
std::optional<double> LcResonanceCurve::halfPowerEdge(double towards_Hz) const {
    const auto below = [this](double f) { return level_dB(f) < -kHalfPowerDrop_dB; };
    // If the curve has not fallen 3 dB by towards_Hz, there is no bracket to bisect, so that edge
    // is absent.
    if (!below(towards_Hz))
        return std::nullopt;
    double inside = std::log(peak_Hz_), outside = std::log(towards_Hz);
    for (int pass = 0; pass < kSearchPasses && std::fabs(outside - inside) > 1e-15; ++pass) {
        const double middle = (inside + outside) / 2;
        (below(std::exp(middle)) ? outside : inside) = middle;
    }
    return std::exp((inside + outside) / 2);
}

FilterCircuit lcResonanceCircuits(LcCircuitValues values) {
    const double l_H = values.inductance_uH / 1e6, c_F = values.capacitance_pF / 1e12;
    FilterCircuit c;
    c.output = c.net.addNode();
    const int parallelCoil = c.net.addNode();
    // The 1 A source makes V(out) numerically equal to the parallel impedance, with r in the coil
    // branch and C directly across out.
    c.net.currentSource(c.output, 1.0);
    c.net.inductor(c.output, parallelCoil, l_H);
    c.net.resistor(parallelCoil, kGround, values.lossResistance_Ohm);
    c.net.capacitor(c.output, kGround, c_F);
    const int input = c.net.addNode(), seriesCoil = c.net.addNode(), seriesCapacitor = c.net.addNode();
    c.net.voltageSource(input, 1.0);
    c.net.inductor(input, seriesCoil, l_H);
    c.net.resistor(seriesCoil, seriesCapacitor, values.lossResistance_Ohm);
    c.net.capacitor(seriesCapacitor, kGround, c_F);
    return c;
}

std::string lcCircuitNetlist(const LcCircuitResult& result) {
    const LcCircuitValues values{result.inductance_uH, result.capacitance_pF, result.lossResistance_Ohm};
    // The view's title, with a full stop for the decimals whatever the user's locale.
    char title[200];
    std::snprintf(title, sizeof title, "Колебательный контур: L %.15g мкГ, C %.15g пФ, r %.15g Ом", values.inductance_uH,
                  values.capacitance_pF, values.lossResistance_Ohm);
    const LcResonanceCurve parallel(LcConnection::Parallel, result);
    const LcResonanceCurve series(LcConnection::Series, result);
    char peaks[200];
    // The curves are plotted relative to their peaks, so their absolute peak levels are given in
    // the notes.
    std::snprintf(peaks, sizeof peaks, "Kelvra plots both relative to their peaks: %.3f dB re 1 ohm and %.3f dB re 1 A.",
                  20 * std::log10(parallel.magnitude(parallel.peakFrequency_Hz())),
                  20 * std::log10(series.magnitude(series.peakFrequency_Hz())));
    const SpiceNotes notes{{"The parallel circuit L1, R1, C1 at node out is fed 1 A by I1: V(out) is its impedance.",
                            "The series circuit L2, R2, C2 is held at 1 V by V1 at node in: i(V1) is its current.",
                            "R1 and R2 are the coil's loss resistance.", peaks},
                           {"db(i(v1))"}};
    // Both circuits are swept over the parallel curve's span.
    const auto [from, to] = parallel.span_Hz();
    return spiceNetlist(lcResonanceCircuits(values), title, {from, to, parallel.spanIsLinear()}, notes);
}

bool LcResonanceCurve::spanIsLinear() const {
    // Linear only if peak − 5 × width stays above half the peak; for example, a 10 MHz peak with a
    // 100 kHz band gives 9.5 to 10.5 MHz.
    return band_ && kSpanBandwidths * band_->width_Hz() < peak_Hz_ / 2;
}

std::pair<double, double> LcResonanceCurve::span_Hz() const {
    if (spanIsLinear()) {
        const double reach = kSpanBandwidths * band_->width_Hz();
        return {peak_Hz_ - reach, peak_Hz_ + reach};
    }
    return {peak_Hz_ / kLogSpan, peak_Hz_ * kLogSpan};
}

} // namespace kelvra
