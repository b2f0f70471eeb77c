/*
 * Computes gain, phase and group delay of a filter design over a list of frequencies. A lumped
 * circuit gives each point from its transfer and that transfer's derivative. A coupled-strip
 * filter is evaluated in one batch at two frequencies straddling each point. The ResponseDesign
 * overloads pick the strip path whenever coupledLines is set, and they also supply the plot span
 * and the pass-band reference gain.
 */
#include "filters/frequency_response.h"

#include <cmath>
#include <numbers>

namespace kelvra {
// The group delay is -d(arg H)/dw = -Im(H'/H), H' taken from the circuit's own derivative.
ResponsePoint responseAt(const FilterCircuit& circuit, double frequency_Hz) {
    const auto [h, slope] = circuit.transferWithSlope(frequency_Hz);
    ResponsePoint p;
    p.frequency_Hz = frequency_Hz;
    p.gain_dB = decibels(h);
    p.phase_deg = std::arg(h) * 180 / std::numbers::pi;
    p.groupDelay_s = -(slope / h).imag();
    return p;
}

std::vector<double> logSpacedFrequencies(double from_Hz, double to_Hz, int count) {
    std::vector<double> f;
    if (count < 1)
        return f;
    f.reserve(count);
    // Spacing is linear in the logarithm, so 10 to 1000 Hz with count 3 gives 10, 100, 1000; with
    // count 1 the step is 0 and the single point is from_Hz.
    const double first = std::log(from_Hz), step = count > 1 ? (std::log(to_Hz) - first) / (count - 1) : 0;
    for (int i = 0; i < count; ++i)
        f.push_back(i == count - 1 && count > 1 ? to_Hz : std::exp(first + step * i));
    return f;
}

std::vector<ResponsePoint> frequencyResponse(const FilterCircuit& circuit, const std::vector<double>& frequencies_Hz) {
    std::vector<ResponsePoint> points;
    points.reserve(frequencies_Hz.size());
    for (double f : frequencies_Hz)
        points.push_back(responseAt(circuit, f));
    return points;
}

namespace {

// The group delay of a strip filter from its phase either side of each frequency; their mean is the
// transfer at the frequency to within (relative step)^2.
constexpr double kDelayStep = 1e-6;

std::vector<ResponsePoint> stripResponse(const CoupledLineFilter& filter, const std::vector<double>& frequencies_Hz) {
    std::vector<double> either;
    // Frequencies go in pairs, below then above, so h[2i] and h[2i+1] belong to frequencies_Hz[i].
    either.reserve(2 * frequencies_Hz.size());
    for (double f : frequencies_Hz) {
        either.push_back(f * (1 - kDelayStep));
        either.push_back(f * (1 + kDelayStep));
    }
    const std::vector<Complex> h = filter.transfers(either);
    std::vector<ResponsePoint> points;
    points.reserve(frequencies_Hz.size());
    for (std::size_t i = 0; i < frequencies_Hz.size(); ++i) {
        const Complex below = h[2 * i], above = h[2 * i + 1], mean = (below + above) / 2.0;
        ResponsePoint p;
        p.frequency_Hz = frequencies_Hz[i];
        p.gain_dB = decibels(mean);
        p.phase_deg = std::arg(mean) * 180 / std::numbers::pi;
        // The phase of above/below over the angular width 2 pi f times 2 kDelayStep; taking the
        // ratio's argument keeps the small difference clear of the ±180° wrap.
        p.groupDelay_s = -std::arg(above / below) / (2 * std::numbers::pi * frequencies_Hz[i] * 2 * kDelayStep);
        points.push_back(p);
    }
    return points;
}

} // namespace

ResponsePoint responseAt(const ResponseDesign& design, double frequency_Hz) {
    return design.coupledLines ? stripResponse(*design.coupledLines, {frequency_Hz}).front()
                               : responseAt(design.circuit, frequency_Hz);
}

std::vector<ResponsePoint> frequencyResponse(const ResponseDesign& design, const std::vector<double>& frequencies_Hz) {
    return design.coupledLines ? stripResponse(*design.coupledLines, frequencies_Hz)
                               : frequencyResponse(design.circuit, frequencies_Hz);
}

std::pair<double, double> responseSpan(const ResponseDesign& design) {
    const double f = design.markedFrequency_Hz;
    if (design.coupledLines)
        return {f * (1 - kStripResponseSpan), f * (1 + kStripResponseSpan)};
    // A marked 1 kHz gives 50 Hz to 20 kHz, or 500 Hz to 1.5 kHz for a strip filter.
    return {f / kResponseSpan, f * kResponseSpan};
}

std::string filledTitle(const TitleWording& wording) {
    if (!wording.pattern)
        return {};
    std::string title;
    for (const char* c = wording.pattern; *c; ++c) {
        // c[1] is read only after c[0] is a nonzero '%', so at worst it is the terminator; a '%'
        // followed by any other character is copied as it is.
        if (c[0] == '%' && c[1] == '1')
            title += wording.word;
        else if (c[0] == '%' && c[1] == '2')
            title += std::to_string(wording.order);
        else {
            title += *c;
            continue;
        }
        // Skips the digit after a replaced '%1' or '%2'.
        ++c;
    }
    return title;
}

double passBandGain_dB(const ResponseDesign& design) {
    double f = design.markedFrequency_Hz;
    if (design.coupledLines)
        return decibels(design.coupledLines->transfer(f));
    // A lumped band-pass keeps the marked frequency unchanged.
    if (design.shape == ResponseShape::LowPass)
        f /= 1000;
    else if (design.shape == ResponseShape::HighPass)
        f *= 1000;
    return decibels(design.circuit.transfer(f));
}

} // namespace kelvra
