// The tolerance analysis of a ninth-order LC ladder against its goal: 500 builds at 200 points in
// under 200 ms on one core (the analysis runs on one worker thread). Each characteristic's ladder
// is analysed several times in E24 at 5 % tolerance; the median and the slowest run are reported.
// The pi-network of the transmitter window's presets is analysed the same way (each build rebuilds
// the network from its three parts), held to the same goal.
#include "amplifiers/pi_network.h"
#include "amplifiers/pi_network_analysis.h"
#include "filters/passive_filter.h"
#include "filters/standard_parts.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 9;
constexpr double kGoal_ms = 200;

// The median and slowest of kRuns analyses of the design in E24 at 5 %, and the yield; printed
// under the name, true when the median meets the goal.
bool timeAnalysis(const char* name, const kelvra::PartsDesign& d) {
    using namespace kelvra;
    const std::vector<double> parts = roundToSeries(d, ESeries::E24).values;
    const double ideal = responseFigures(d, d.build(d.values()), figureFrequencies(d))[yieldFigure(d)];
    std::vector<double> times;
    double yield = 0;
    for (int i = 0; i < kRuns; ++i) {
        const Clock::time_point start = Clock::now();
        const ToleranceResult t = toleranceAnalysis(d, parts, ideal, {.tolerancePercent = 5});
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        yield = t.yieldPercent;
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("%-18s %d parts  %7.1f / %7.1f  yield %5.1f %%  %s\n", name, int(d.parts.size()), median, times.back(),
                yield, median < kGoal_ms ? "under 200 ms" : "OVER 200 ms");
    return median < kGoal_ms;
}

} // namespace

int main() {
    using namespace kelvra;
    struct Case {
        const char* name;
        PassiveCharacteristic characteristic;
    };
    const Case cases[] = {{"Butterworth", PassiveCharacteristic::Butterworth},
                          {"Chebyshev 0.1 dB", PassiveCharacteristic::Chebyshev},
                          {"Cauer 0.1 dB", PassiveCharacteristic::Cauer}};
    std::printf("Tolerance analysis, 9th-order LC low-pass, E24, 5 %%: %d builds at %d points, %d runs each "
                "(median / slowest, ms)\n",
                kDefaultBuilds, kFigurePoints, kRuns);
    bool met = true;
    for (const Case& c : cases) {
        const PassiveFilterResult r = designPassiveFilter({FilterKind::LowPass, c.characteristic, 9, 50, 1000});
        const bool cauer = c.characteristic == PassiveCharacteristic::Cauer;
        const PartsDesign d =
            passiveFilterParts({FilterKind::LowPass, 9, 50, r.element, cauer ? r.resonatingCapacitor_nF : PrototypeCells{}},
                               c.characteristic != PassiveCharacteristic::Butterworth, 1e6);
        met = timeAnalysis(c.name, d) && met;
    }
    // The pi-network at 3.6 MHz: C1 326 pF (306 pF fitted), L1 6.94 uH, C2 1192 pF.
    const PiNetworkInputs presets{1000, 1500, 3.6, 0.95, 50, 90, 250, 20, 40, 1.5};
    PiNetworkDesigner designer;
    designer.start(presets);
    met = timeAnalysis("Pi-network 3.6 MHz", piNetworkParts(builtPiNetwork(presets, designer.design()))) && met;
    return met ? 0 : 1;
}
