#include "filters/bandpass.h"

#include "filters/component_value.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace kelvra {
BandPassResult designBandPass(const BandPassInput& input) {
    BandPassDesign d;
    d.centreFrequency_Hz = input.centreFrequency_kHz * 1000;
    d.bandWidth_Hz = input.bandWidth_kHz * 1000;
    d.q = d.centreFrequency_Hz / d.bandWidth_Hz;
    const double k = input.gain;
    if (!(2 * d.q * d.q > k))
        return {BandPassOutcome::BandTooWideForGain, {}};

    // Multiple-feedback band-pass with equal capacitors: R2 = Q / (pi f0 C), the centre gain is
    // R2 / (2 R1), and R3 = R1 K / (2Q^2 - K) sets the centre frequency f0 = 1/(2 pi C) sqrt((R1+R3)/(R1 R2 R3)).
    const double capacitance_F = input.capacitance_nF * 1e-9;
    d.r2_kOhm = d.q / (std::numbers::pi * d.centreFrequency_Hz * capacitance_F) / 1000;
    d.r1_kOhm = d.r2_kOhm / (k * 2);
    d.r3_kOhm = (d.r1_kOhm * k) / (d.q * d.q * 2 - k);

    for (const double x : {d.q, d.r1_kOhm, d.r2_kOhm, d.r3_kOhm})
        if (!std::isfinite(x))
            return {BandPassOutcome::ResultOutOfRange, {}};
    d.r1Shown_kOhm = roundComponent(d.r1_kOhm, 2);
    d.r2Shown_kOhm = roundComponent(d.r2_kOhm, 2);
    d.r3Shown_kOhm = roundComponent(d.r3_kOhm, 3);
    return {BandPassOutcome::Designed, d};
}

} // namespace kelvra
