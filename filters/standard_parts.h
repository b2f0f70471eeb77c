// From ideal component values to parts that can be bought: a computed filter or matching network
// as a list of parts, its components rounded to an E series, the figures of the response the
// rounded circuit gives beside those of the ideal one, and what the parts' tolerance does to them
// (a seeded Monte-Carlo of many builds: the spread of the response and the figures, and the yield).
#pragma once

#include "filters/frequency_response.h"
#include "filters/standard_values.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kelvra {

enum class PartKind { Resistor, Capacitor, Inductor };

struct DesignPart {
    std::string name; // as the window labels the part: "EL3", "R1", "C"
    PartKind kind = PartKind::Resistor;
    double value = 0; // ohms, farads or henries
    // The unit the window shows the part in: its size in ohms, farads or henries, and its name.
    double unitSize = 1;
    std::string unit;
};

// What a design's figures describe: a filter's response, or a tube's anode network, driven by one
// ampere at its input node with its load at the output (the impedance the anode sees at the marked
// frequency and the attenuation of the second harmonic).
enum class PartsDesignKind { Filter, AnodeNetwork };

// A computed design as its parts. Its circuit is rebuilt from any set of values of the parts, in
// the order of `parts`.
struct PartsDesign {
    std::vector<DesignPart> parts;
    PartsDesignKind kind = PartsDesignKind::Filter;
    ResponseShape shape = ResponseShape::LowPass;
    double markedFrequency_Hz = 0;
    bool hasRipple = false; // Chebyshev and Cauer: the ripple is one of the figures
    // The LC ladder's resistors are its source and load, not parts with a tolerance.
    bool resistorsAreParts = true;
    // How a build of the tolerance analysis draws its values: each element of the built circuit on
    // its own (an active filter's fixed resistors are several parts of one value), or, when set,
    // each part, the circuit rebuilt from them (a part that sets more than its own element, as a
    // coil's inductance sets its loss, or one beside a fixed capacitance that is no part).
    bool drawsParts = false;
    // The span of the curves and figures evenly spaced in frequency, from..to in hertz; none: the
    // filters' span, kResponseSpan either side of the marked frequency, spaced on a log scale.
    double linearFrom_Hz = 0, linearTo_Hz = 0;
    // What the parts list needs said beside it, in the window's words (UTF-8); may be empty.
    std::string note;
    std::function<FilterCircuit(const std::vector<double>& values)> build;

    std::vector<double> values() const;
};

// The passive LC ladder: EL1..ELn (odd nF, even uH as the window shows them) and, for Cauer, the
// resonating capacitors "ELk доп.".
PartsDesign passiveFilterParts(const LadderValues& ladder, bool hasRipple, double cutoff_Hz);
// The active ladder cascade: the fixed component (R or C), the bias resistor R1 of the low-pass,
// and C1..Cn (low-pass) or R1..Rn (high-pass).
PartsDesign activeFilterParts(const CascadeValues& cascade, bool hasRipple, double cutoff_Hz);
// The multiple-feedback band-pass: R1, R2, R3 and the capacitance C of its two capacitors.
PartsDesign bandPassParts(double r1_kOhm, double r2_kOhm, double r3_kOhm, double capacitance_nF, double centre_Hz);

// The values parts are made in, for each kind of part; a value outside has no standard part.
struct PartRange {
    double lowest;
    double highest;
};
PartRange partRange(PartKind kind);

enum class StandardOutcome { Rounded, ValueOutsideSeries };
struct StandardValues {
    StandardOutcome outcome = StandardOutcome::Rounded;
    std::vector<double> values; // the series value of each part, in the order of the parts
    int blamedPart = -1;        // ValueOutsideSeries: the first part outside its range
};
// Every part rounded to the nearest value of the series.
StandardValues roundToSeries(const PartsDesign& design, ESeries series);

// The figures that describe a response. Low- and high-pass: the -3 dB frequency below the pass
// band's gain, and the ripple (highest minus lowest gain in the pass band) where it has one.
// Band-pass: the centre frequency (the peak), the gain there as a ratio, the -3 dB band width.
// Anode network: the resistance and reactance the anode sees at the marked frequency (ohms), and
// the attenuation of the second harmonic, 20 lg(|Zt(f0)| / |Zt(2 f0)|) of the transfer impedance.
enum class FigureKind { Cutoff, Ripple, Centre, Gain, Bandwidth, AnodeResistance, AnodeReactance, SecondHarmonicAttenuation };
inline constexpr int kFigureKinds = 8;
struct ResponseFigures {
    std::array<double, kFigureKinds> value = filled();
    double operator[](FigureKind kind) const { return value[std::size_t(kind)]; }
    double& operator[](FigureKind kind) { return value[std::size_t(kind)]; }
    static constexpr double nan() { return std::numeric_limits<double>::quiet_NaN(); }
    static constexpr std::array<double, kFigureKinds> filled() {
        std::array<double, kFigureKinds> all{};
        all.fill(nan());
        return all;
    }
};

// The figures of a design, in the order they are listed.
std::vector<FigureKind> figuresOf(const PartsDesign& design);
// The figure whose window decides the yield: the band-pass centre frequency, the anode network's
// resistance, else the cutoff.
FigureKind yieldFigure(const PartsDesign& design);

// Frequencies the figures and the tolerance spread are computed at: the span of the plot.
inline constexpr int kFigurePoints = 200;
std::vector<double> figureFrequencies(const PartsDesign& design, int points = kFigurePoints);

// The figures of one circuit of the design (the ideal one, the standard one, one build), found on
// the frequencies given and refined between them. The gains (dB) at those frequencies go to
// `gains_dB` when it is given.
ResponseFigures responseFigures(const PartsDesign& design, const FilterCircuit& circuit,
                                const std::vector<double>& frequencies_Hz, std::vector<double>* gains_dB = nullptr);

// (value - ideal) / ideal in percent.
double deviationPercent(double value, double ideal);
// The deviation of one figure in percent: of its ideal value, but the anode reactance's (ideally
// near zero) of the ideal anode resistance, the scale it detunes the network on.
double deviationPercent(const ResponseFigures& value, const ResponseFigures& ideal, FigureKind kind);

inline constexpr int kDefaultBuilds = 500;
inline constexpr double kDefaultYieldWindowPercent = 5;
inline constexpr double kToleranceChoicesPercent[] = {1, 2, 5, 10, 20};

struct ToleranceInput {
    double tolerancePercent = 5; // every part uniform within +- this
    int builds = kDefaultBuilds;
    std::uint64_t seed = 1;
    double yieldWindowPercent = kDefaultYieldWindowPercent;
    int points = kFigurePoints;
};

struct Spread {
    double low = ResponseFigures::nan();  // 5th percentile
    double high = ResponseFigures::nan(); // 95th percentile
};

struct ToleranceResult {
    int builds = 0; // builds analysed; fewer than asked when stopped
    bool stopped = false;
    std::vector<double> frequencies_Hz;
    std::vector<double> lowGain_dB, highGain_dB; // 5th and 95th percentile of the gain at each frequency
    std::array<Spread, kFigureKinds> spread;
    double yieldPercent = ResponseFigures::nan();
    const Spread& operator[](FigureKind kind) const { return spread[std::size_t(kind)]; }
};

// The p-th percentile (0..100) of the values, linear between order statistics; NaN when empty.
double percentile(std::vector<double> values, double p);

// A uniform number in [-1, 1) from the generator: its sequence is fixed by the standard, and so is
// this mapping of it, so a seed gives the same builds on every system.
class PartScatter {
public:
    explicit PartScatter(std::uint64_t seed);
    double next();

private:
    std::mt19937_64 engine_;
};

// Monte-Carlo of the standard-value design: `builds` circuits, each part drawn uniform within its
// tolerance. The yield is the share of builds whose yield figure lies within the window around
// `reference` (the ideal design's figure). keepGoing is asked after each build with the number
// done; false stops the run with what it has.
ToleranceResult toleranceAnalysis(const PartsDesign& design, const std::vector<double>& standardValues,
                                  double reference, const ToleranceInput& input,
                                  const std::function<bool(int done)>& keepGoing = {});

} // namespace kelvra
