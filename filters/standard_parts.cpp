/*
 * Turns a filter design into real parts and measures them. The ...Parts functions list each part's
 * value in SI units with its display unit, and store a build function that remakes the circuit
 * from a list of values. roundToSeries snaps those values to a standard series. responseFigures
 * samples a circuit's gain and derives cutoff and ripple, centre, gain and bandwidth, or the anode
 * figures. toleranceAnalysis repeats this over randomly scattered builds, gathering the 5th and
 * 95th percentiles and the share of builds whose deciding figure stays near a reference.
 */
#include "filters/standard_parts.h"

#include "framework/translatable.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kelvra {
namespace {

// The drop that defines every cutoff and band edge here: the level is the reference gain minus
// this.
constexpr double kHalfPower_dB = 3.0102999566398; // 10 log10 2
// crossing and peak stop at whichever comes first, this count or kLogTolerance.
constexpr int kRefineSteps = 60;                  // a bound on each search; they end far sooner
// A width of 1e-10 in ln f is a relative frequency error of about 1e-10.
constexpr double kLogTolerance = 1e-10;           // in the natural logarithm of the frequency

// Gain in dB at f; NaN where the circuit has no solution.
double gainAt(const FilterCircuit& c, double f) { return decibels(c.transfer(f)); }

// The frequency between inside (gain above level) and outside (below it) where the gain crosses
// level: regula falsi on the logarithm of the frequency (Illinois variant), which keeps the bracket.
double crossing(const FilterCircuit& c, double level, double inside, double insideGain, double outside,
                double outsideGain) {
    // The bracket lives in ln f, so the returned frequency is exp of its final midpoint.
    double a = std::log(inside), b = std::log(outside);
    double fa = insideGain - level, fb = outsideGain - level;
    int side = 0;
    for (int i = 0; i < kRefineSteps && std::fabs(b - a) > kLogTolerance; ++i) {
        // The secant root of the line through (a, fa) and (b, fb).
        double x = (a * fb - b * fa) / (fb - fa);
        // When that root is NaN, or lies on or outside the bracket, the midpoint is used instead.
        if (!(x > std::min(a, b) && x < std::max(a, b)))
            x = (a + b) / 2;
        const double fx = gainAt(c, std::exp(x)) - level;
        // A point where the circuit has no solution ends the search with NaN rather than a bracket
        // end.
        if (!std::isfinite(fx))
            return ResponseFigures::nan();
        // The new point replaces the end whose value has the same sign, so a sign change always
        // spans the bracket.
        if ((fx > 0) == (fa > 0)) {
            a = x;
            fa = fx;
            // Illinois step: when the same end moves twice running, the other end's value is
            // halved, pulling the next secant point toward it rather than creeping from one side.
            if (side == -1)
                fb /= 2;
            side = -1;
        } else {
            b = x;
            fb = fx;
            if (side == 1)
                fa /= 2;
            side = 1;
        }
    }
    return std::exp((a + b) / 2);
}

// The highest gain between two frequencies around a peak: golden-section search on the logarithm.
std::pair<double, double> peak(const FilterCircuit& c, double from, double to) {
    // r ≈ 0.618, so the probes sit at 0.382 and 0.618 of the interval and each step reuses one
    // gain and evaluates one new one.
    const double r = (std::sqrt(5.0) - 1) / 2;
    double a = std::log(from), b = std::log(to);
    double x1 = b - r * (b - a), x2 = a + r * (b - a);
    double g1 = gainAt(c, std::exp(x1)), g2 = gainAt(c, std::exp(x2));
    for (int i = 0; i < kRefineSteps && b - a > kLogTolerance; ++i) {
        // Keeps the side of the higher probe, so the search expects a single maximum between from
        // and to.
        if (g1 < g2) {
            a = x1;
            x1 = x2;
            g1 = g2;
            x2 = a + r * (b - a);
            g2 = gainAt(c, std::exp(x2));
        } else {
            b = x2;
            x2 = x1;
            g2 = g1;
            x1 = b - r * (b - a);
            g1 = gainAt(c, std::exp(x1));
        }
    }
    const double x = (a + b) / 2;
    // The gain is evaluated again at the final midpoint, not taken from a probe.
    return {std::exp(x), gainAt(c, std::exp(x))};
}

// The gain at a turn of the curve near the middle of three frequencies (the middle one the most
// extreme of them): successive parabolic interpolation on the logarithm of the frequency, a few
// steps, as the gain near a turn is close to a parabola.
constexpr int kTurnSteps = 3;
double turn(const FilterCircuit& c, double before, double gBefore, double at, double gAt, double after, double gAfter) {
    double x0 = std::log(before), x1 = std::log(at), x2 = std::log(after);
    double g0 = gBefore, g1 = gAt, g2 = gAfter;
    // Whether the turn is a maximum or a minimum is decided once, from the middle point against
    // the first.
    const bool highest = g1 >= g0;
    for (int i = 0; i < kTurnSteps; ++i) {
        // p and q are the terms of the parabola through the three points; when they are equal the
        // points lie on a line and there is no vertex.
        const double p = (x1 - x0) * (g1 - g2), q = (x1 - x2) * (g1 - g0);
        if (p - q == 0)
            break;
        const double x = x1 - ((x1 - x0) * p - (x1 - x2) * q) / (2 * (p - q));
        // Stops when the vertex leaves (x0, x2) or lands on the middle; these tests expect before
        // < at < after in frequency.
        if (!(x > x0 && x < x2) || x == x1)
            break;
        const double g = gainAt(c, std::exp(x));
        if (!std::isfinite(g))
            break;
        // A better point becomes the middle and the old middle the end on that side; a worse one
        // becomes the end on its own side. Either way the bracket narrows.
        const bool better = highest ? g > g1 : g < g1;
        if (better) {
            (x < x1 ? x2 : x0) = x1;
            (x < x1 ? g2 : g0) = g1;
            x1 = x;
            g1 = g;
        } else {
            (x < x1 ? x0 : x2) = x;
            (x < x1 ? g0 : g2) = g;
        }
    }
    // Returns the best gain found, which is gAt itself when no step succeeds.
    return g1;
}

void bandPassFigures(const FilterCircuit& c, const std::vector<double>& f, const std::vector<double>& g,
                     ResponseFigures& figures) {
    const int n = int(f.size());
    // top indexes the highest finite sample; when there is none, the figures are left as they
    // were.
    int top = -1;
    for (int i = 0; i < n; ++i)
        if (std::isfinite(g[i]) && (top < 0 || g[i] > g[top]))
            top = i;
    if (top < 0)
        return;
    // The search runs between the top sample's neighbours, clamped to the ends of the span.
    const auto [centre, centreGain] = peak(c, f[std::max(top - 1, 0)], f[std::min(top + 1, n - 1)]);
    figures[FigureKind::Centre] = centre;
    // The gain figure is a voltage ratio: 20 dB gives 10.
    figures[FigureKind::Gain] = std::pow(10.0, centreGain / 20);
    const double level = centreGain - kHalfPower_dB;
    int below = top;
    // Walks outward to the first sample below the level on each side; a NaN sample also stops the
    // walk, since any comparison with NaN is false.
    while (below >= 0 && g[below] >= level)
        --below;
    int above = top;
    while (above < n && g[above] >= level)
        ++above;
    // When either edge is off the span or at a NaN sample, the bandwidth is left unset.
    if (below < 0 || above >= n || !std::isfinite(g[below]) || !std::isfinite(g[above]))
        return;
    // When an edge sample is next to the top one, the refined peak serves as the inside end, since
    // the true peak may lie beyond that neighbour.
    const bool lowerNextToPeak = below + 1 >= top, upperNextToPeak = above - 1 <= top;
    const double lower = crossing(c, level, lowerNextToPeak ? centre : f[below + 1],
                                  lowerNextToPeak ? centreGain : g[below + 1], f[below], g[below]);
    const double upper = crossing(c, level, upperNextToPeak ? centre : f[above - 1],
                                  upperNextToPeak ? centreGain : g[above - 1], f[above], g[above]);
    // The bandwidth is in hertz, the difference of the two edges.
    figures[FigureKind::Bandwidth] = upper - lower;
}

void lowOrHighPassFigures(const PartsDesign& d, const FilterCircuit& c, const std::vector<double>& f,
                          const std::vector<double>& g, ResponseFigures& figures) {
    const int n = int(f.size());
    const bool low = d.shape == ResponseShape::LowPass;
    // The pass band is read a thousand times below a low-pass's marked frequency or above a
    // high-pass's; a 1 kHz low-pass is referred to its gain at 1 Hz.
    const double passBand = gainAt(c, low ? d.markedFrequency_Hz / 1000 : d.markedFrequency_Hz * 1000);
    if (!std::isfinite(passBand) || n < 2)
        return;
    const double level = passBand - kHalfPower_dB;
    // Walk from the pass-band end of the span to the first point below the level.
    const int first = low ? 0 : n - 1, step = low ? 1 : -1;
    int out = first;
    while (out >= 0 && out < n && std::isfinite(g[out]) && g[out] >= level)
        out += step;
    // No figure when the first sample is already below the level, when the whole span stays above
    // it, or when the walk stopped at a NaN.
    if (out == first || out < 0 || out >= n || !std::isfinite(g[out]))
        return;
    // out - step is the last sample still at or above the level, so adjacent samples bracket the
    // crossing.
    figures[FigureKind::Cutoff] = crossing(c, level, f[out - step], g[out - step], f[out], g[out]);
    if (!d.hasRipple)
        return;
    // Highest and lowest gain of the pass band: its far end and every turn of the curve inside it,
    // each turn refined between its neighbours.
    double highest = g[first], lowest = g[first];
    // Neighbours are taken by index in both walking directions, so f[i - 1] is always the lower
    // frequency, as turn expects. The bounds keep i between 1 and n - 2.
    for (int i = first + step; i != out - step && i != out; i += step) {
        const double before = g[i - 1], at = g[i], after = g[i + 1];
        // A sample is a turn when it is a local maximum or minimum against both neighbours; the
        // mixed >= and > count a flat pair only once.
        if ((at >= before && at > after) || (at <= before && at < after)) {
            const double extreme = turn(c, f[i - 1], before, f[i], at, f[i + 1], after);
            highest = std::max(highest, extreme);
            lowest = std::min(lowest, extreme);
        }
    }
    // Ripple in dB: the highest minus the lowest of the pass-band end sample and the refined
    // turns.
    figures[FigureKind::Ripple] = highest - lowest;
}

// The impedance the anode sees at f0 (volts per ampere of the driving current) and the attenuation
// of the second harmonic on its way to the load.
void anodeNetworkFigures(const PartsDesign& d, const FilterCircuit& c, ResponseFigures& figures) {
    // Solves the network at f0 and at 2 f0; the driven node's complex voltage at f0 serves as the
    // impedance.
    const double w0 = 2 * std::numbers::pi * d.markedFrequency_Hz;
    const std::vector<Complex> atF0 = c.net.solve(w0);
    const Complex input = atF0[std::size_t(c.net.drivenNode())];
    figures[FigureKind::AnodeResistance] = input.real();
    figures[FigureKind::AnodeReactance] = input.imag();
    const Complex second = c.net.solve(2 * w0)[std::size_t(c.output)];
    // The output level at f0 over the level at 2 f0, in dB, positive when the second harmonic
    // arrives weaker.
    figures[FigureKind::SecondHarmonicAttenuation] = 20 * std::log10(std::abs(atF0[std::size_t(c.output)]) / std::abs(second));
}

} // namespace

std::vector<double> PartsDesign::values() const {
    std::vector<double> v;
    v.reserve(parts.size());
    for (const DesignPart& p : parts)
        v.push_back(p.value);
    return v;
}

namespace {

// The resonating capacitor across (or in series with) inductor k, as the parts list names it; the
// names are texts of the parts panel, which shows them in its language.
std::string resonatingName(int k) {
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "EL2 доп."),
        QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "EL4 доп."),
        QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "EL6 доп."),
        QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "EL8 доп."),
    };
    // k / 2 - 1 maps 2, 4, 6, 8 to 0..3. Other even k, and k = 0, whose index wraps to a huge
    // unsigned value, get a name built at run time.
    const std::size_t at = std::size_t(k / 2 - 1);
    return k % 2 == 0 && at < std::size(kNames) ? kNames[at] : "EL" + std::to_string(k) + " доп.";
}

} // namespace

PartsDesign passiveFilterParts(const LadderValues& ladder, bool hasRipple, double cutoff_Hz) {
    PartsDesign d;
    d.shape = ladder.kind == FilterKind::LowPass ? ResponseShape::LowPass : ResponseShape::HighPass;
    d.markedFrequency_Hz = cutoff_Hz;
    d.hasRipple = hasRipple;
    d.resistorsAreParts = false;
    // Where each part's value goes: cell k of the elements, or of the resonating capacitors.
    std::vector<std::pair<bool, int>> places;
    // At most ten cells are listed, however high the order.
    for (int k = 1; k <= ladder.order && k <= 10; ++k) {
        const bool capacitor = k % 2 == 1;
        // Odd cells are capacitors shown in nF and even cells inductors shown in uH; value holds
        // farads or henries.
        const double unitSize = capacitor ? 1e-9 : 1e-6;
        d.parts.push_back({"EL" + std::to_string(k), capacitor ? PartKind::Capacitor : PartKind::Inductor,
                           ladder.element[std::size_t(k)] * unitSize, unitSize, capacitor ? "нФ" : "мкГ"});
        places.push_back({false, k});
        // A resonating capacitor is listed only where its value is positive, so list positions
        // depend on the design; places records them for build.
        if (!capacitor && ladder.resonating_nF[std::size_t(k)] > 0) {
            d.parts.push_back(
                {resonatingName(k), PartKind::Capacitor, ladder.resonating_nF[std::size_t(k)] * 1e-9, 1e-9, "нФ"});
            places.push_back({true, k});
        }
    }
    // build copies the ladder and overwrites only the cells that places names, converting back to
    // nF or uH; a short values list leaves the remaining cells at the design.
    d.build = [ladder, places](const std::vector<double>& values) {
        LadderValues v = ladder;
        for (std::size_t i = 0; i < places.size() && i < values.size(); ++i) {
            const auto [resonating, k] = places[i];
            if (resonating)
                v.resonating_nF[std::size_t(k)] = values[i] * 1e9;
            else
                v.element[std::size_t(k)] = values[i] * (k % 2 == 1 ? 1e9 : 1e6);
        }
        return ladderCircuit(v);
    };
    return d;
}

PartsDesign activeFilterParts(const CascadeValues& cascade, bool hasRipple, double cutoff_Hz) {
    PartsDesign d;
    const bool low = cascade.kind == FilterKind::LowPass;
    d.shape = low ? ResponseShape::LowPass : ResponseShape::HighPass;
    d.markedFrequency_Hz = cutoff_Hz;
    d.hasRipple = hasRipple;
    // Resistors are shown in kOhm and capacitors in uF; value holds ohms and farads.
    const DesignPart resistor{"R", PartKind::Resistor, 0, 1e3, "кОм"}, capacitor{"C", PartKind::Capacitor, 0, 1e-6, "мкФ"};
    auto part = [](DesignPart p, std::string name, double shownValue) {
        p.name = std::move(name);
        p.value = shownValue * p.unitSize;
        return p;
    };
    // A low-pass lists R, then R1, then C1..; a high-pass lists C, then R1... build reads values
    // in this same order.
    if (low) {
        d.parts.push_back(part(resistor, "R", cascade.fixedComponent));
        d.parts.push_back(part(resistor, "R1", cascade.biasResistor_kOhm));
    } else {
        d.parts.push_back(part(capacitor, "C", cascade.fixedComponent));
    }
    for (int k = 1; k <= cascade.order && k <= 10; ++k)
        d.parts.push_back(part(low ? capacitor : resistor, (low ? "C" : "R") + std::to_string(k), cascade.computed[std::size_t(k)]));
    d.build = [cascade, low](const std::vector<double>& values) {
        CascadeValues v = cascade;
        std::size_t i = 0;
        if (i < values.size())
            v.fixedComponent = values[i++] * (low ? 1e-3 : 1e6);
        if (low && i < values.size())
            v.biasResistor_kOhm = values[i++] * 1e-3;
        for (int k = 1; k <= v.order && i < values.size(); ++k)
            v.computed[std::size_t(k)] = values[i++] * (low ? 1e6 : 1e-3);
        return cascadeCircuit(v);
    };
    return d;
}

PartsDesign bandPassParts(double r1_kOhm, double r2_kOhm, double r3_kOhm, double capacitance_nF, double centre_Hz) {
    PartsDesign d;
    d.shape = ResponseShape::BandPass;
    d.markedFrequency_Hz = centre_Hz;
    d.parts = {{"R1", PartKind::Resistor, r1_kOhm * 1e3, 1e3, "кОм"},
               {"R2", PartKind::Resistor, r2_kOhm * 1e3, 1e3, "кОм"},
               {"R3", PartKind::Resistor, r3_kOhm * 1e3, 1e3, "кОм"},
               {"C", PartKind::Capacitor, capacitance_nF * 1e-9, 1e-9, "нФ"}};
    d.build = [](const std::vector<double>& v) {
        // Fewer than four values give an empty FilterCircuit.
        return v.size() < 4 ? FilterCircuit{} : bandPassCircuit(v[0] * 1e-3, v[1] * 1e-3, v[2] * 1e-3, v[3] * 1e9);
    };
    return d;
}

// Ranges in SI units; a value outside its kind's range fails roundToSeries.
PartRange partRange(PartKind kind) {
    switch (kind) {
    case PartKind::Resistor:
        return {0.01, 1e9}; // 10 mOhm .. 1 GOhm
    case PartKind::Capacitor:
        return {0.1e-12, 1}; // 0.1 pF .. 1 F
    case PartKind::Inductor:
        return {1e-9, 10}; // 1 nH .. 10 H
    }
    // Reached only for a kind value outside the three enumerators.
    return {0, 0};
}

// Stops at the first part whose value is NaN, outside its range or without a standard value: the
// values are cleared and that part's index is named. Otherwise values follow the order of parts.
StandardValues roundToSeries(const PartsDesign& design, ESeries series) {
    StandardValues s;
    for (std::size_t i = 0; i < design.parts.size(); ++i) {
        const DesignPart& p = design.parts[i];
        const PartRange range = partRange(p.kind);
        const std::optional<double> standard = nearestStandardValue(p.value, series);
        if (!(p.value >= range.lowest && p.value <= range.highest) || !standard) {
            s.outcome = StandardOutcome::ValueOutsideSeries;
            s.blamedPart = int(i);
            s.values.clear();
            return s;
        }
        s.values.push_back(*standard);
    }
    return s;
}

std::vector<FigureKind> figuresOf(const PartsDesign& design) {
    if (design.kind == PartsDesignKind::AnodeNetwork)
        return {FigureKind::AnodeResistance, FigureKind::AnodeReactance, FigureKind::SecondHarmonicAttenuation};
    if (design.shape == ResponseShape::BandPass)
        return {FigureKind::Centre, FigureKind::Gain, FigureKind::Bandwidth};
    if (design.hasRipple)
        return {FigureKind::Cutoff, FigureKind::Ripple};
    return {FigureKind::Cutoff};
}

// The figure on which toleranceAnalysis judges yield.
FigureKind yieldFigure(const PartsDesign& design) {
    if (design.kind == PartsDesignKind::AnodeNetwork)
        return FigureKind::AnodeResistance;
    return design.shape == ResponseShape::BandPass ? FigureKind::Centre : FigureKind::Cutoff;
}

std::vector<double> figureFrequencies(const PartsDesign& design, int points) {
    // A linear span set on the design overrides the logarithmic one. points <= 0 gives an empty
    // list, and one point gives linearFrom_Hz.
    if (design.linearTo_Hz > design.linearFrom_Hz) {
        std::vector<double> f(std::size_t(std::max(points, 0)));
        for (int i = 0; i < points; ++i) {
            const double t = points > 1 ? double(i) / (points - 1) : 0;
            f[std::size_t(i)] = design.linearFrom_Hz + t * (design.linearTo_Hz - design.linearFrom_Hz);
        }
        return f;
    }
    const double f = design.markedFrequency_Hz;
    return logSpacedFrequencies(f / kResponseSpan, f * kResponseSpan, points);
}

ResponseFigures responseFigures(const PartsDesign& design, const FilterCircuit& circuit,
                                const std::vector<double>& frequencies_Hz, std::vector<double>* gains_dB) {
    std::vector<double> local;
    // Gains go to the caller's vector when one is given, else to a local one; it is resized to the
    // frequency count and refilled either way.
    std::vector<double>& g = gains_dB ? *gains_dB : local;
    g.resize(frequencies_Hz.size());
    for (std::size_t i = 0; i < frequencies_Hz.size(); ++i)
        g[i] = gainAt(circuit, frequencies_Hz[i]);
    ResponseFigures figures;
    if (design.kind == PartsDesignKind::AnodeNetwork)
        anodeNetworkFigures(design, circuit, figures);
    else if (design.shape == ResponseShape::BandPass)
        bandPassFigures(circuit, frequencies_Hz, g, figures);
    else
        lowOrHighPassFigures(design, circuit, frequencies_Hz, g, figures);
    return figures;
}

// Signed percent of ideal; an ideal of zero gives an infinity or NaN.
double deviationPercent(double value, double ideal) { return (value - ideal) / ideal * 100; }

double deviationPercent(const ResponseFigures& value, const ResponseFigures& ideal, FigureKind kind) {
    // The reactance can be near zero, so its deviation is taken against the ideal resistance: 5
    // ohm against an ideal 0, with 50 ohm resistance, is 10 %.
    if (kind == FigureKind::AnodeReactance)
        return (value[kind] - ideal[kind]) / ideal[FigureKind::AnodeResistance] * 100;
    return deviationPercent(value[kind], ideal[kind]);
}

// Takes the vector by value because it sorts it, then interpolates between ranks: for five values
// and p = 95, position 3.8 gives the fourth value plus 0.8 of the step to the fifth.
double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return ResponseFigures::nan();
    std::sort(values.begin(), values.end());
    const double position = p / 100 * double(values.size() - 1);
    const std::size_t below = std::size_t(std::floor(position));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (position - double(below));
}

PartScatter::PartScatter(std::uint64_t seed) : engine_(seed) {}

// The top 53 bits of one draw give a double in [0, 1) exactly.
double PartScatter::next() { return double(engine_() >> 11) * 0x1.0p-53 * 2 - 1; }

ToleranceResult toleranceAnalysis(const PartsDesign& design, const std::vector<double>& standardValues,
                                  double reference, const ToleranceInput& input,
                                  const std::function<bool(int done)>& keepGoing) {
    ToleranceResult result;
    // The grid stays fixed for the run, so every build's gains line up by index.
    result.frequencies_Hz = figureFrequencies(design, input.points);
    const std::size_t points = result.frequencies_Hz.size();
    // When parts are not drawn, each build starts from this standard-value circuit.
    const FilterCircuit standard = design.build(standardValues);
    const double tolerance = input.tolerancePercent / 100;
    const FigureKind decides = yieldFigure(design);
    PartScatter scatter(input.seed);
    std::vector<double> gains;   // build after build, `points` values each
    std::array<std::vector<double>, kFigureKinds> figures;
    int within = 0;
    // Receives each build's gains, which are then appended to gains.
    std::vector<double> buildGains;
    std::vector<double> drawn(standardValues.size());
    for (int b = 0; b < input.builds; ++b) {
        FilterCircuit build = standard;
        // Either draw each listed part and rebuild through design.build, or scale every element of
        // the standard circuit in place, skipping resistors unless resistorsAreParts.
        if (design.drawsParts) {
            for (std::size_t i = 0; i < drawn.size(); ++i)
                drawn[i] = standardValues[i] * (1 + tolerance * scatter.next());
            build = design.build(drawn);
        } else {
            for (int e = 0; e < build.net.elementCount(); ++e)
                if (design.resistorsAreParts || !build.net.isResistor(e))
                    build.net.setElementValue(e, build.net.elementValue(e) * (1 + tolerance * scatter.next()));
        }
        const ResponseFigures f = responseFigures(design, build, result.frequencies_Hz, &buildGains);
        // gains is laid out build by build: build b's gain at frequency i is gains[b · points +
        // i].
        gains.insert(gains.end(), buildGains.begin(), buildGains.end());
        for (int k = 0; k < kFigureKinds; ++k)
            if (std::isfinite(f.value[std::size_t(k)]))
                figures[std::size_t(k)].push_back(f.value[std::size_t(k)]);
        // A build counts toward yield when its deciding figure lies within the window of
        // reference: a 1000 Hz reference with a 2 % window accepts 980..1020 Hz. A NaN figure
        // fails the test.
        if (std::fabs(f[decides] / reference - 1) <= input.yieldWindowPercent / 100)
            ++within;
        result.builds = b + 1;
        // keepGoing is asked after every build; a stop requested on the last build does not mark
        // the result stopped.
        if (keepGoing && !keepGoing(result.builds) && result.builds < input.builds) {
            result.stopped = true;
            break;
        }
    }
    // With no builds the result carries only its frequency grid.
    if (result.builds == 0)
        return result;
    std::vector<double> column(std::size_t(result.builds));
    for (std::size_t i = 0; i < points; ++i) {
        // For each frequency, the finite gains across builds are packed into column before the
        // percentiles are taken; a frequency with none gives NaN.
        std::size_t finite = 0;
        for (int b = 0; b < result.builds; ++b)
            if (const double g = gains[std::size_t(b) * points + i]; std::isfinite(g))
                column[finite++] = g;
        const std::vector<double> present(column.begin(), column.begin() + std::ptrdiff_t(finite));
        result.lowGain_dB.push_back(percentile(present, 5));
        result.highGain_dB.push_back(percentile(present, 95));
    }
    for (int k = 0; k < kFigureKinds; ++k)
        result.spread[std::size_t(k)] = {percentile(figures[std::size_t(k)], 5), percentile(figures[std::size_t(k)], 95)};
    // Yield is over the builds actually run, so a stopped run reports its share so far.
    result.yieldPercent = 100.0 * within / result.builds;
    return result;
}

} // namespace kelvra
