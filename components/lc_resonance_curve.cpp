#include "components/lc_resonance_curve.h"

#include <cmath>
#include <complex>

namespace kelvra {
namespace {

constexpr double kTwoPi = 2 * 3.14159265358979323846;
constexpr int kSearchPasses = 200; // golden-section and bisection steps, far past double precision
constexpr double kEdgeReach = 1000; // how far from the peak a band edge is looked for, as a ratio
constexpr double kSpanBandwidths = 5;
constexpr double kLogSpan = 20;

} // namespace

LcResonanceCurve::LcResonanceCurve(LcConnection connection, double inductance_uH, double capacitance_pF,
                                   double lossResistance_Ohm)
    : connection_(connection), l_H_(inductance_uH * 1e-6), c_F_(capacitance_pF * 1e-12), r_Ohm_(lossResistance_Ohm) {
    peak_Hz_ = findPeak();
    peakMagnitude_ = magnitude(peak_Hz_);
    const std::optional<double> lower = halfPowerEdge(peak_Hz_ / kEdgeReach);
    const std::optional<double> upper = halfPowerEdge(peak_Hz_ * kEdgeReach);
    if (lower && upper)
        band_ = LcBand{*lower, *upper};
}

LcResonanceCurve::LcResonanceCurve(LcConnection connection, const LcCircuitResult& result)
    : LcResonanceCurve(connection, result.inductance_uH, result.capacitance_pF, result.lossResistance_Ohm) {}

double LcResonanceCurve::magnitude(double frequency_Hz) const {
    const double w = kTwoPi * frequency_Hz;
    const std::complex<double> coil(r_Ohm_, w * l_H_);
    const std::complex<double> capacitor(0, -1 / (w * c_F_));
    if (connection_ == LcConnection::Series)
        return 1 / std::abs(coil + capacitor);
    return std::abs(coil * capacitor / (coil + capacitor));
}

double LcResonanceCurve::level_dB(double frequency_Hz) const {
    return 20 * std::log10(magnitude(frequency_Hz) / peakMagnitude_);
}

// The curve rises to one peak near 1 / (2 pi sqrt(LC)) and falls beyond it; a golden-section
// search in the logarithm of frequency, a quarter to four times that, finds it.
double LcResonanceCurve::findPeak() const {
    const double f0 = 1 / (kTwoPi * std::sqrt(l_H_ * c_F_));
    const double golden = (std::sqrt(5.0) - 1) / 2;
    double a = std::log(f0 / 4), b = std::log(f0 * 4);
    double x1 = b - golden * (b - a), x2 = a + golden * (b - a);
    double m1 = magnitude(std::exp(x1)), m2 = magnitude(std::exp(x2));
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
    if (!below(towards_Hz))
        return std::nullopt;
    double inside = std::log(peak_Hz_), outside = std::log(towards_Hz);
    for (int pass = 0; pass < kSearchPasses && std::fabs(outside - inside) > 1e-15; ++pass) {
        const double middle = (inside + outside) / 2;
        (below(std::exp(middle)) ? outside : inside) = middle;
    }
    return std::exp((inside + outside) / 2);
}

bool LcResonanceCurve::spanIsLinear() const {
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
