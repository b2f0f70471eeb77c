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

double passBandGain_dB(const ResponseDesign& design) {
    double f = design.markedFrequency_Hz;
    if (design.shape == ResponseShape::LowPass)
        f /= 1000;
    else if (design.shape == ResponseShape::HighPass)
        f *= 1000;
    return decibels(design.circuit.transfer(f));
}

} // namespace kelvra
