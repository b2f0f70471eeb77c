// How long the stripline band-pass filter takes: the design of a ninth-order filter (twenty width
// and gap solves and length trims) and the 500-point response of the filter as shown, each against
// its 20 ms goal. Median and slowest of many runs of each of a few designs.
#include "filters/frequency_response.h"
#include "filters/stripline_filter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Each design and each response is timed this many times. With 40 sorted runs, the median taken
// below is index 20, the upper of the two middle values.
constexpr int kRuns = 40;
constexpr int kPoints = 500;
constexpr double kGoal_ms = 20;

// Converts through a double-based millisecond duration, so sub-millisecond times keep their
// fraction instead of being truncated to whole milliseconds.
double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Spread {
    double median, slowest;
};

template <class Work>
Spread timed(Work work) {
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i) {
        const Clock::time_point start = Clock::now();
        work();
        runs.push_back(ms(Clock::now() - start));
    }
    std::sort(runs.begin(), runs.end());
    return {runs[runs.size() / 2], runs.back()};
}

} // namespace

int main() {
    using namespace kelvra;
    struct Case {
        const char* name;
        StriplineFilterInput input;
    };
    const Case cases[] = {
        {"Chebyshev 9, 2350-2450 MHz, alumina 0.635 mm",
         {StriplineCharacteristic::Chebyshev, 9, 50, 2350, 2450, 0.035, 0.635, 9.8}},
        {"Butterworth 9, 970-1030 MHz, FR4 0.8 mm", {StriplineCharacteristic::Butterworth, 9, 50, 970, 1030, 0.035, 0.8, 4.8}},
        {"Chebyshev 9, 4900-5100 MHz, 3.38 0.508 mm",
         {StriplineCharacteristic::Chebyshev, 9, 50, 4900, 5100, 0.035, 0.508, 3.38}},
    };
    std::printf("Stripline filter, %d runs each (median / slowest, ms)\n", kRuns);
    bool met = true;
    for (const Case& c : cases) {
        StriplineFilterResult result;
        // Every run redoes the whole design. The assignment inside the lambda keeps the last run's
        // result for the checks and the response below.
        const Spread design = timed([&] { result = designStriplineFilter(c.input); });
        // A refused design is reported with its section refusal text and counts as a miss. Its
        // response is never timed.
        if (result.outcome != StriplineFilterOutcome::Designed) {
            std::printf("%-46s not designed: %s\n", c.name, sectionRefusalText(result).c_str());
            met = false;
            continue;
        }
        const ResponseDesign shown{.circuit = {},
                                   .markedFrequency_Hz = result.centreFrequency_Hz,
                                   .shape = ResponseShape::BandPass,
                                   .title = c.name,
                                   .coupledLines = shownFilter(c.input, result),
                                   .bandEdges_Hz = {result.lowerEdge_Hz, result.upperEdge_Hz}};
        const auto [from, to] = responseSpan(shown);
        // The response timing adds the gain at point kPoints/2 (index 250) into sink, so each
        // computed response is read.
        double sink = 0;
        const Spread response = timed([&] {
            const std::vector<ResponsePoint> points = frequencyResponse(shown, logSpacedFrequencies(from, to, kPoints));
            sink += points[kPoints / 2].gain_dB;
        });
        (void)sink;
        // Only medians are judged against kGoal_ms. A slow outlier shows in the printout but does
        // not fail the run.
        met = met && design.median < kGoal_ms && response.median < kGoal_ms;
        std::printf("%-46s design %6.2f / %6.2f  response %6.2f / %6.2f  %s (%.3f dB at f0)\n", c.name, design.median,
                    design.slowest, response.median, response.slowest,
                    design.median < kGoal_ms && response.median < kGoal_ms ? "under 20 ms" : "OVER 20 ms",
                    responseAt(shown, result.centreFrequency_Hz).gain_dB);
    }
    // The exit status is 0 only when every case was designed and both of its medians stayed under
    // the goal.
    return met ? 0 : 1;
}
