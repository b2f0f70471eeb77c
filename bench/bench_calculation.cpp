// The cost of a Start: for each calculator, the time its computation takes over a set of example
// inputs (median) and over seeded random and extreme inputs of every kind (worst case), printed
// as a table against the goal of a median under 1 ms and a worst case under 50 ms, so that no input
// keeps a window busy.
#include "amplifiers/bipolar_amplifier.h"
#include "amplifiers/cutoff_angle_tables.h"
#include "amplifiers/fet_amplifier.h"
#include "amplifiers/transistor_tables.h"
#include "components/coils.h"
#include "components/lc_circuit.h"
#include "components/planar_capacitor.h"
#include "components/pot_core.h"
#include "components/toroid.h"
#include "components/volume_capacitors.h"
#include "filters/active_filter.h"
#include "filters/bandpass.h"
#include "filters/passive_filter.h"
#include "filters/stripline_filter.h"
#include "misc/combination_frequencies.h"
#include "misc/reactance.h"
#include "misc/voltage_divider.h"
#include "misc/zener_stabiliser.h"
#include "tests/fuzz_inputs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kelvra;

namespace {

constexpr int kRepeats = 101;     // timings of each example
constexpr int kFuzzInputs = 3000; // random inputs per calculator
constexpr double kMedianGoalMs = 1;
constexpr double kWorstGoalMs = 50;

// Keeps the optimiser from dropping a computation whose result is not used.
volatile double sink = 0;

using Start = std::function<void()>;

struct Calculator {
    const char* window;
    std::vector<Start> examples;
    // Builds one Start from the next random inputs.
    std::function<Start(fuzz::InputSource&)> fuzz;
};

double timeMs(const Start& start) {
    const auto begin = std::chrono::steady_clock::now();
    start();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

template <class T>
T pickOf(fuzz::InputSource& in, std::initializer_list<T> values) {
    return *(values.begin() + in.pick(static_cast<int>(values.size())));
}

BipolarAmplifierInputs bipolarInputs(std::string_view type, double supply, double frequency, double power) {
    return {supply, frequency, power, findBipolarTransistor(type).value_or(BipolarTransistor{}),
            findBipolarCutoffAngle("90'").value_or(BipolarCutoffCoefficients{})};
}

FetAmplifierInputs fetInputs(std::string_view type, double supply, double frequency, double power) {
    return {supply, frequency, power, findFieldEffectTransistor(type).value_or(FieldEffectTransistor{}),
            findFieldEffectCutoffAngle("90'").value_or(FieldEffectCutoffCoefficients{})};
}

std::vector<Calculator> calculators() {
    return {
        {"Tranbi",
         {[] { sink = static_cast<double>(designBipolarAmplifier(bipolarInputs("KT903", 24, 30, 10)).outcome); }},
         [](fuzz::InputSource& in) -> Start {
             const BipolarAmplifierInputs input = bipolarInputs("KT903", in.next(), in.next(), in.next());
             return [input] { sink = static_cast<double>(designBipolarAmplifier(input).outcome); };
         }},
        {"Tranpo",
         {[] { sink = static_cast<double>(designFetAmplifier(fetInputs("КП901", 28, 30, 2)).outcome); }},
         [](fuzz::InputSource& in) -> Start {
             const FetAmplifierInputs input = fetInputs("КП901", in.next(), in.next(), in.next());
             return [input] { sink = static_cast<double>(designFetAmplifier(input).outcome); };
         }},
        {"Passfil",
         {[] {
              sink = designPassiveFilter({FilterKind::LowPass, PassiveCharacteristic::Butterworth, 5, 50, 1000})
                         .element[0];
          },
          [] {
              sink =
                  designPassiveFilter({FilterKind::HighPass, PassiveCharacteristic::Chebyshev, 7, 75, 3500}).element[0];
          },
          [] {
              sink = designPassiveFilter({FilterKind::LowPass, PassiveCharacteristic::Cauer, 9, 50, 14000}).element[0];
          }},
         [](fuzz::InputSource& in) -> Start {
             const PassiveFilterInput input{
                 pickOf(in, {FilterKind::LowPass, FilterKind::HighPass}),
                 pickOf(in, {PassiveCharacteristic::Butterworth, PassiveCharacteristic::Chebyshev,
                             PassiveCharacteristic::Cauer}),
                 pickOf(in, {3, 5, 7, 9, 4}), in.next(), in.next()};
             return [input] { sink = designPassiveFilter(input).element[0]; };
         }},
        {"Aktivfnv",
         {[] {
              sink = designActiveFilter({FilterKind::LowPass, ActiveCharacteristic::Butterworth, 4, 1000, 10}).order;
          },
          [] {
              sink = designActiveFilter({FilterKind::HighPass, ActiveCharacteristic::Chebyshev, 6, 300, 0.1}).order;
          },
          [] {
              sink = designActiveFilter({FilterKind::LowPass, ActiveCharacteristic::Bessel, 2, 3000, 4.7}).order;
          }},
         [](fuzz::InputSource& in) -> Start {
             const ActiveFilterInput input{pickOf(in, {FilterKind::LowPass, FilterKind::HighPass}),
                                           pickOf(in, {ActiveCharacteristic::Bessel, ActiveCharacteristic::Butterworth,
                                                       ActiveCharacteristic::Chebyshev}),
                                           pickOf(in, {2, 4, 6, 8, 3}), in.next(), in.next()};
             return [input] { sink = designActiveFilter(input).order; };
         }},
        {"Aktivpf",
         {[] {
              sink = static_cast<double>(designBandPass({10, 1, 2, 10}).outcome);
          },
          [] {
              sink = static_cast<double>(designBandPass({1, 0.05, 10, 100}).outcome);
          }},
         [](fuzz::InputSource& in) -> Start {
             const BandPassInput input{in.next(), in.next(), in.next(), in.next()};
             return [input] { sink = static_cast<double>(designBandPass(input).outcome); };
         }},
        {"Polosk",
         {[] {
              sink = static_cast<double>(
                  designStriplineFilter({StriplineCharacteristic::Butterworth, 3, 50, 1000, 1100, 0.035, 1.5, 4.5})
                      .outcome);
          },
          [] {
              sink = static_cast<double>(
                  designStriplineFilter({StriplineCharacteristic::Chebyshev, 5, 50, 2300, 2500, 0.018, 1, 2.8})
                      .outcome);
          }},
         [](fuzz::InputSource& in) -> Start {
             const StriplineFilterInput input{
                 pickOf(in, {StriplineCharacteristic::Butterworth, StriplineCharacteristic::Chebyshev}),
                 pickOf(in, {2, 3, 5, 7, 9}),
                 in.next(),
                 in.next(),
                 in.next(),
                 in.next(),
                 in.next(),
                 in.next()};
             return [input] { sink = static_cast<double>(designStriplineFilter(input).outcome); };
         }},
        {"Katusod",
         {[] {
              sink = computeCoil(CoilKind::SingleLayer, CoilMode::Turns, {20, 10, 0, 0.5, 5}).turns;
          },
          [] {
              sink = computeCoil(CoilKind::Multilayer, CoilMode::Turns, {10, 20, 8, 0.2, 200}).turns;
          },
          [] {
              sink = computeCoil(CoilKind::Printed, CoilMode::Inductance, {0, 30, 10, 0, 8}).turns;
          }},
         [](fuzz::InputSource& in) -> Start {
             const CoilKind kind = pickOf(in, {CoilKind::SingleLayer, CoilKind::Multilayer, CoilKind::Printed});
             const CoilMode mode = pickOf(in, {CoilMode::Turns, CoilMode::Inductance});
             const CoilInput input{in.next(), in.next(), in.next(), in.next(), in.next()};
             return [kind, mode, input] { sink = computeCoil(kind, mode, input).turns; };
         }},
        {"Kattor",
         {[] {
              sink = toroidTurns(10, 2000, {20, 10, 7}).value;
          },
          [] {
              sink = toroidInductance(12, 100, {10, 6, 4}).value;
          },
          [] {
              sink = toroidPermeability(3, {16, 8, 6}).value;
          }},
         [](fuzz::InputSource& in) -> Start {
             const ToroidCore core{in.next(), in.next(), in.next()};
             const double a = in.next();
             const double b = in.next();
             switch (in.pick(3)) {
             case 0:
                 return [=] { sink = toroidTurns(a, b, core).value; };
             case 1:
                 return [=] { sink = toroidInductance(a, b, core).value; };
             default:
                 return [=] { sink = toroidPermeability(a, core).value; };
             }
         }},
        {"Katbron",
         {[] {
              sink = static_cast<double>(computePotCore(PotCoreMode::Turns, potCores()[0].coefficient, 100).outcome);
          },
          [] {
              sink =
                  static_cast<double>(computePotCore(PotCoreMode::Inductance, potCores()[3].coefficient, 40).outcome);
          }},
         [](fuzz::InputSource& in) -> Start {
             const PotCoreMode mode = pickOf(in, {PotCoreMode::Turns, PotCoreMode::Inductance});
             const double coefficient = in.next();
             const double value = in.next();
             return [=] { sink = static_cast<double>(computePotCore(mode, coefficient, value).outcome); };
         }},
        {"LCpar",
         {[] { sink = static_cast<double>(computeLcCircuit(LcUnknown::Capacitance, 10, 3.5).outcome); },
          [] { sink = static_cast<double>(computeLcCircuit(LcUnknown::Inductance, 100, 7).outcome); },
          [] { sink = static_cast<double>(computeLcCircuit(LcUnknown::Frequency, 470, 2.2).outcome); }},
         [](fuzz::InputSource& in) -> Start {
             const LcUnknown unknown =
                 pickOf(in, {LcUnknown::Inductance, LcUnknown::Capacitance, LcUnknown::Frequency});
             const double first = in.next();
             const double second = in.next();
             return [=] { sink = static_cast<double>(computeLcCircuit(unknown, first, second).outcome); };
         }},
        {"Cplan",
         {[] {
              sink = static_cast<double>(computePlanarCapacitor({4.5, 0.5, 0.2, 1.5, 5, 10}).outcome);
          },
          [] {
              sink = static_cast<double>(computePlanarCapacitor({9.8, 0.1, 0.1, 0.5, 2, 4}).outcome);
          }},
         [](fuzz::InputSource& in) -> Start {
             const PlanarCapacitorInput input{in.next(), in.next(), in.next(), in.next(), in.next(), in.next()};
             return [input] { sink = static_cast<double>(computePlanarCapacitor(input).outcome); };
         }},
        {"Cplos",
         {[] {
              sink = static_cast<double>(computeFlatCapacitor({2.2, 5, 4, 0.5}).outcome);
          },
          [] {
              sink = static_cast<double>(computeCylindricalCapacitor({10, 8, 1, 50, 2.2}).outcome);
          }},
         [](fuzz::InputSource& in) -> Start {
             if (in.pick(2) == 0) {
                 const FlatCapacitorInput input{in.next(), in.next(), in.next(), in.next()};
                 return [input] { sink = static_cast<double>(computeFlatCapacitor(input).outcome); };
             }
             const CylindricalCapacitorInput input{in.next(), in.next(), in.next(), in.next(), in.next()};
             return [input] { sink = static_cast<double>(computeCylindricalCapacitor(input).outcome); };
         }},
        {"Komb",
         {[] {
              sink =
                  computeCombinationFrequencies(MixerOutput::Sum, VariableFrequency::F1, 1000, 2000, 4000).ratioLower;
          },
          [] {
              sink = computeCombinationFrequencies(MixerOutput::Difference, VariableFrequency::F2, 5000, 5500, 9000)
                         .ratioLower;
          }},
         [](fuzz::InputSource& in) -> Start {
             const MixerOutput output = pickOf(in, {MixerOutput::Sum, MixerOutput::Difference});
             const VariableFrequency variable = pickOf(in, {VariableFrequency::F1, VariableFrequency::F2});
             const double a = in.next();
             const double b = in.next();
             const double c = in.next();
             return [=] { sink = computeCombinationFrequencies(output, variable, a, b, c).ratioLower; };
         }},
        {"Razn1",
         {[] {
              sink = computeZenerStabiliser({10, 50, 15, 9}).ballastResistance_kOhm;
          },
          [] { sink = computeReactance(ReactiveElement::Capacitor, FrequencyUnit::kHz, 1000, 0.01).reactance; },
          [] { sink = computeReactance(ReactiveElement::Inductor, FrequencyUnit::MHz, 7, 2.2).reactance; }},
         [](fuzz::InputSource& in) -> Start {
             if (in.pick(2) == 0) {
                 const ZenerStabiliserInput input{in.next(), in.next(), in.next(), in.next()};
                 return [input] { sink = computeZenerStabiliser(input).ballastResistance_kOhm; };
             }
             const ReactiveElement element = pickOf(in, {ReactiveElement::Capacitor, ReactiveElement::Inductor});
             const FrequencyUnit unit = pickOf(in, {FrequencyUnit::Hz, FrequencyUnit::kHz, FrequencyUnit::MHz});
             const double frequency = in.next();
             const double value = in.next();
             return [=] { sink = computeReactance(element, unit, frequency, value).reactance; };
         }},
        {"Razn2",
         {[] { sink = static_cast<double>(designVoltageDivider(DividerKind::Resistive, 12, 5, 10).outcome); },
          [] { sink = static_cast<double>(designVoltageDivider(DividerKind::Capacitive, 100, 10, 1000).outcome); }},
         [](fuzz::InputSource& in) -> Start {
             const DividerKind kind = pickOf(in, {DividerKind::Resistive, DividerKind::Capacitive});
             const double a = in.next();
             const double b = in.next();
             const double c = in.next();
             return [=] { sink = static_cast<double>(designVoltageDivider(kind, a, b, c).outcome); };
         }},
    };
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main() {
    std::printf("Time of a Start's computation: median over example inputs (%d timings each),\n"
                "worst over %d seeded random and extreme inputs; goal: median < %g ms, worst < %g ms\n",
                kRepeats, kFuzzInputs, kMedianGoalMs, kWorstGoalMs);
    std::printf("  %-10s %12s %12s  %s\n", "window", "median, ms", "worst, ms", "goal");
    std::uint64_t seed = 1;
    for (const Calculator& calculator : calculators()) {
        std::vector<double> times;
        for (const Start& example : calculator.examples) {
            for (int repeat = 0; repeat < kRepeats; ++repeat)
                times.push_back(timeMs(example));
        }
        fuzz::InputSource in(seed++);
        double worst = 0;
        for (int i = 0; i < kFuzzInputs; ++i)
            worst = std::max(worst, timeMs(calculator.fuzz(in)));
        const double typical = median(times);
        const bool met = typical < kMedianGoalMs && worst < kWorstGoalMs;
        std::printf("  %-10s %12.4f %12.4f  %s\n", calculator.window, typical, worst, met ? "met" : "MISSED");
    }
    return 0;
}
