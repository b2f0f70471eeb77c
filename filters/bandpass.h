// Design of the second-order active band-pass filter with multiple feedback on one operational
// amplifier: R1 from the input to the junction, R3 from the junction to ground, two equal
// capacitors C from the junction to the inverting input and to the output, R2 from the output
// to the inverting input.
#pragma once

namespace kelvra {

struct BandPassInput {
    double centreFrequency_kHz = 0;
    double bandWidth_kHz = 0;
    double gain = 0;           // magnitude of the gain at the centre frequency
    double capacitance_nF = 0; // each of the two capacitors
};

struct BandPassDesign {
    double centreFrequency_Hz = 0;
    double bandWidth_Hz = 0;
    double q = 0; // quality factor, centre frequency / band width
    double r1_kOhm = 0;
    double r2_kOhm = 0;
    double r3_kOhm = 0;
    // The resistances as they are shown and built: R1 and R2 to 2 decimals, R3 to 3, each keeping
    // three significant digits where those decimals would show fewer (R3 at a high quality factor
    // is a fraction of an ohm's thousandth).
    double r1Shown_kOhm = 0;
    double r2Shown_kOhm = 0;
    double r3Shown_kOhm = 0;
};

// What a design came to. The inputs are positive finite numbers: the window refuses any other
// field as it reads it.
enum class BandPassOutcome {
    Designed,
    BandTooWideForGain, // 2Q^2 <= K: R3 would be negative or infinite
    ResultOutOfRange,   // a resistance beyond the range of numbers
};

struct BandPassResult {
    BandPassOutcome outcome = BandPassOutcome::Designed;
    BandPassDesign design; // valid only when outcome is Designed
};

BandPassResult designBandPass(const BandPassInput& input);

} // namespace kelvra
