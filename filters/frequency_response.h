// The frequency response of a filter circuit: gain, phase and group delay at frequencies spaced
// evenly on a logarithmic scale, and the span and reference level a plot of it uses.
#pragma once

#include "filters/coupled_line_filter.h"
#include "filters/filter_circuits.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelvra {

struct PartsDesign;

struct ResponsePoint {
    double frequency_Hz = 0;
    double gain_dB = 0;
    double phase_deg = 0;    // -180..180
    double groupDelay_s = 0; // -d(phase)/d(angular frequency)
};

// The response at one frequency.
ResponsePoint responseAt(const FilterCircuit& circuit, double frequency_Hz);

// count frequencies from from_Hz to to_Hz (both included), evenly spaced in their logarithm.
std::vector<double> logSpacedFrequencies(double from_Hz, double to_Hz, int count);

std::vector<ResponsePoint> frequencyResponse(const FilterCircuit& circuit, const std::vector<double>& frequencies_Hz);

enum class ResponseShape { LowPass, HighPass, BandPass };

// What a design is, worded so that each language of the plot can say it: a pattern marked for
// translation in the plot's context ("kelvra::ResponsePlot"), whose %1 is a word marked in the same
// context (the characteristic) and %2 the order.
struct TitleWording {
    const char* pattern = nullptr;
    const char* word = "";
    int order = 0;
};

// The wording filled in with its own texts, as the program's first language has them.
std::string filledTitle(const TitleWording& wording);

// A design as a plot shows it: its circuit, the requested cutoff or centre frequency, the shape
// that says where its pass band lies, and what the design is, in the words of the window that
// computed it (UTF-8, e.g. "Пассивный ФНЧ Чебышева, 7 порядок"), for the plot's title. A filter of
// coupled strip sections takes the circuit's place and brings the band edges it was designed for.
struct ResponseDesign {
    FilterCircuit circuit;
    double markedFrequency_Hz = 0;
    ResponseShape shape = ResponseShape::LowPass;
    std::string title;
    std::optional<CoupledLineFilter> coupledLines = std::nullopt;
    std::vector<double> bandEdges_Hz = {};
    // The design as its parts, for the curves and figures with standard parts; none for a design
    // without discrete parts.
    std::shared_ptr<const PartsDesign> parts = nullptr;
    // The title as words to translate; a design without a pattern is shown by `title` as it is.
    TitleWording wording = {};
};

// The response of a design at one frequency and at many.
ResponsePoint responseAt(const ResponseDesign& design, double frequency_Hz);
std::vector<ResponsePoint> frequencyResponse(const ResponseDesign& design, const std::vector<double>& frequencies_Hz);

// How far either side of the marked frequency a plot reaches: 20 times, well over a decade.
inline constexpr double kResponseSpan = 20;
// A strip filter repeats its pass band at three times its centre frequency (and has a spurious one
// near twice it), so its plot keeps to half to one and a half times the centre frequency.
inline constexpr double kStripResponseSpan = 0.5;

// The lowest and highest frequency a plot of the design shows.
std::pair<double, double> responseSpan(const ResponseDesign& design);

// The gain of the pass band that the -3 dB level is counted from: the gain far inside the pass
// band of a low- or high-pass filter (a thousandth or a thousand times the cutoff frequency), the
// gain at the centre frequency of a band-pass.
double passBandGain_dB(const ResponseDesign& design);

} // namespace kelvra
