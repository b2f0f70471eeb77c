// The cost of a Start: for each calculator, the time its computation takes over a set of example
// inputs (median) and over seeded random and extreme inputs of every kind (worst case), printed
// as a table against the goal of a median under 1 ms and a worst case under 50 ms, so that no input
// keeps a window busy.
#include "amplifiers/bipolar_amplifier.h"
#include "amplifiers/cutoff_angle_tables.h"
#include "amplifiers/fet_amplifier.h"
#include "amplifiers/pi_network.h"
#include "amplifiers/transistor_tables.h"
#include "amplifiers/tube_common_cathode.h"
#include "amplifiers/tube_common_grid.h"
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
#include "framework/number_rules.h"
#include "misc/combination_frequencies.h"
#include "misc/reactance.h"
#include "misc/voltage_divider.h"
#include "misc/zener_stabiliser.h"
#include "power/half_bridge_converter.h"
#include "power/line_transformer.h"
#include "power/mains_transformer.h"
#include "power/push_pull_converter.h"
#include "power/rectifier.h"
#include "power/transformer_cores.h"
#include "tests/fuzz_inputs.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kelvra;

namespace {

// Each example Start is timed this many times and all of those timings go into one pool for the
// median. A single slow timing therefore cannot move the median far.
constexpr int kRepeats = 101;     // timings of each example
// Each calculator's fuzz function is called this many times. Only the Start it returns is timed,
// because the argument of timeMs is built before the clock starts. Drawing inputs, running a stage
// 1 and answering earlier Pkontur limits therefore cost nothing in the worst-case column.
constexpr int kFuzzInputs = 3000; // random inputs per calculator
// The goal for the median over the example inputs, in milliseconds. main compares it with a strict
// less-than.
constexpr double kMedianGoalMs = 1;
// The goal for the worst single timing over the random inputs, in milliseconds. It is also
// compared strictly.
constexpr double kWorstGoalMs = 50;

// Keeps the optimiser from dropping a computation whose result is not used.
volatile double sink = 0;

using Start = std::function<void()>;

// One table row. window is the name printed in the first column. examples are fixed Starts that
// are timed kRepeats times each. fuzz turns the next values of a seeded source into one more Start
// whose time competes for the worst case.
struct Calculator {
    const char* window;
    std::vector<Start> examples;
    // Builds one Start from the next random inputs.
    std::function<Start(fuzz::InputSource&)> fuzz;
};

// Takes the steady clock around one call, so wall-clock adjustments cannot produce negative or
// inflated times. The result includes the std::function call, and for the Starts that copy a
// captured state, that copy as well.
double timeMs(const Start& start) {
    const auto begin = std::chrono::steady_clock::now();
    start();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

// Picks one value from a braced list. It relies on pick(n) giving an index from 0 to n-1, and each
// call consumes one draw from the source. For example, a list of four filtrations uses pick(4).
template <class T>
T pickOf(fuzz::InputSource& in, std::initializer_list<T> values) {
    return *(values.begin() + in.pick(static_cast<int>(values.size())));
}

// The same pick for the program's std::array tables, such as the tube cutoff angles and the
// rectifier circuits. The array size N is passed as the range of the pick.
template <class T, std::size_t N>
T pickOf(fuzz::InputSource& in, const std::array<T, N>& values) {
    return values[static_cast<std::size_t>(in.pick(static_cast<int>(N)))];
}

// A value of either sign, for the fields a window reads unchecked (bias and grid voltages).
double signedNext(fuzz::InputSource& in) {
    // The sign is drawn before the magnitude. Swapping the two statements would change every later
    // value that a given seed produces.
    const double sign = pickOf(in, {-1.0, 1.0});
    return sign * in.next();
}

// Looks up the transistor and the cutoff angle by name. If a lookup fails, value_or substitutes a
// default-constructed entry, so the timed design still runs rather than the benchmark stopping.
BipolarAmplifierInputs bipolarInputs(std::string_view type, double supply, double frequency, double power) {
    return {supply, frequency, power, findBipolarTransistor(type).value_or(BipolarTransistor{}),
            findBipolarCutoffAngle("90'").value_or(BipolarCutoffCoefficients{})};
}

// Same as bipolarInputs, for the field-effect transistor and its cutoff coefficients.
FetAmplifierInputs fetInputs(std::string_view type, double supply, double frequency, double power) {
    return {supply, frequency, power, findFieldEffectTransistor(type).value_or(FieldEffectTransistor{}),
            findFieldEffectCutoffAngle("90'").value_or(FieldEffectCutoffCoefficients{})};
}

// A Start of the Pkontur window: the inputs it refuses go no further than the check.
double startPiNetwork(const PiNetworkInputs& input) {
    // A refused input yields -1 and never builds a designer. Otherwise the outcome of the first
    // step is returned as a number, so that sink depends on the design.
    if (firstRefusedInput(input) != PiNetworkInput::None)
        return -1;
    PiNetworkDesigner designer;
    return static_cast<double>(designer.start(input));
}

// Runs only the first step and returns the designer in the state that step left. The examples
// below capture this designer once, outside the timing, and time just the answer.
PiNetworkDesigner startedPiNetwork(const PiNetworkInputs& input) {
    PiNetworkDesigner designer;
    designer.start(input);
    return designer;
}

// The step a Pkontur answer to a design limit runs; none where the design ends with the limit's
// explanation. The window asks for a new filtration until it lies in 10..60 dB and for a Q reserve
// until it lies in 1.3..1.8, so the answers are picked from those ranges.
using PiNetworkAnswer = std::function<PiNetworkOutcome(PiNetworkDesigner&)>;

// Both the filtration and the reserve are drawn before the switch, whatever the outcome. Every
// call therefore consumes the same draws, and the seeded sequence stays aligned. An empty function
// tells the caller that the outcome takes no answer.
PiNetworkAnswer piNetworkAnswer(PiNetworkOutcome outcome, fuzz::InputSource& in) {
    const double filtration = pickOf(in, {10.0, 25.0, 40.0, 60.0});
    const double reserve = pickOf(in, {1.3, 1.5, 1.8});
    const PiNetworkAnswer newFiltration = [filtration](PiNetworkDesigner& d) {
        return d.restartWithFiltration(filtration);
    };
    switch (outcome) {
    // A filtration that cannot be reached has only one answer, a new filtration from the picked
    // value.
    case PiNetworkOutcome::FiltrationNotReachable:
        return newFiltration;
    case PiNetworkOutcome::LowEfficiencyAtFiltrationQ:
        // For low efficiency at the filtration Q, an extra coin flip chooses between a new
        // filtration and accepting that Q, so both branches get timed.
        if (in.pick(2) == 0)
            return newFiltration;
        return [](PiNetworkDesigner& d) { return d.acceptFiltrationQ(); };
    // All three Q limits are answered with the picked reserve, which lies in 1.3..1.8.
    case PiNetworkOutcome::BelowCriticalQ:
    case PiNetworkOutcome::CloseToCriticalQ:
    case PiNetworkOutcome::ReserveNotReachable:
        return [reserve](PiNetworkDesigner& d) { return d.designWithReserve(reserve); };
    // Low efficiency at the minimum capacitance is answered only by accepting it.
    case PiNetworkOutcome::LowEfficiencyAtMinimumCapacitance:
        return [](PiNetworkDesigner& d) { return d.acceptMinimumCapacitance(); };
    default:
        return {};
    }
}

// Ten raw values in the field order listed above the Pkontur row. A braced list evaluates its
// elements left to right, so a seed always fills the fields in the same order.
PiNetworkInputs piNetworkInputs(fuzz::InputSource& in) {
    return {in.next(), in.next(), in.next(), in.next(), in.next(),
            in.next(), in.next(), in.next(), in.next(), in.next()};
}

CommonCathodeStage1Inputs commonCathodeInputs(fuzz::InputSource& in) {
    // The declarators are initialised in order, so P0, Iq, Ua, Ug2, Iem and Pdop take successive
    // draws. Kz comes from a fixed set and Us from a signed draw, then one cutoff angle from the
    // table.
    const double p0 = in.next(), iq = in.next(), ua = in.next(), ug2 = in.next(), iem = in.next(), pdop = in.next();
    // Kz is picked from fixed values rather than drawn, so it stays within the set the window
    // offers.
    const double kz = pickOf(in, {3.0, 5.0, 8.0, 10.0, 15.0, 20.0});
    const double us = signedNext(in);
    return {p0, iq, ua, ug2, iem, pdop, kz, us, pickOf(in, tubeCutoffAngles()).coefficients};
}

// The fields follow CommonGridStage1Inputs: Pdop, Iq, Ua, Ug2, then a signed Us. The braced list
// then draws P0, Pg1dop and Pg2dop in that order. Since Us can have either sign, both sides of the
// signed bias check are reached.
CommonGridStage1Inputs commonGridInputs(fuzz::InputSource& in) {
    const double pdop = in.next(), iq = in.next(), ua = in.next(), ug2 = in.next();
    const double us = signedNext(in);
    return {pdop, iq, ua, ug2, us, in.next(), in.next(), in.next()};
}

// Built once by main. The example states below are computed here, outside any timing, and captured
// by value into the Starts that need them.
std::vector<Calculator> calculators() {
    // The stage-1 inputs of the tube amplifiers' worked examples, and the stage-1 designs their
    // Start 2 works on.
    const CommonCathodeStage1Inputs commonCathode{
        500, 0.06, 1500, 400, 2, 250, 5, -65, findTubeCutoffAngle("90'").value_or(TubeCutoffCoefficients{})};
    // The stage-1 design is taken as computed here and passed unchanged to the stage-2 example.
    const CommonCathodeStage1Design commonCathodeStage1 = designCommonCathodeStage1(commonCathode).design;
    // With Pdop 250, Iq 0.06, Ua 1500, Ug2 300, Us -65, P0 500, Pg1dop 1 and Pg2dop 20, stage 1
    // gives Pq = 1500 x 0.06 = 90 W, Ia0 = 500 / 1500 = 0.333 A and Iamax = pi x 0.333 = 1.047 A.
    const CommonGridStage1Inputs commonGrid{250, 0.06, 1500, 300, -65, 500, 1, 20};
    const CommonGridStage1Design commonGridStage1 = designCommonGridStage1(commonGrid).design;
    // The states the second commands of the power windows work on: a designed rectifier, a mains
    // transformer with its winding entered, the converters' first steps.
    RectifierState rectifier;
    // A designed rectifier, so that the load-characteristic example starts from a state with a
    // load current.
    designRectifier(rectifier, "Мостовой", "Ленточный (ШЛ)", 12, 1, 1);
    MainsTransformerState mainsTransformer;
    enterMainsWinding(mainsTransformer, "Ш", "1 обм.", 220, 12, 2);
    // Step 1 of each converter is run here, so that only step 2 is timed in its example.
    const PushPullStep1 pushPull = designPushPullStep1({12, 1, 0.3, 20, 12, 0.8, 20});
    const HalfBridgeStep1 halfBridge = designHalfBridgeStep1({12, 5, 0.2, 50, 310, 1});
    LineTransformerInputs lineTransformer;
    lineTransformer.ratio = lineTransformerRatio("1:4").value_or(LineTransformerRatio{});
    lineTransformer.inputImpedance_Ohm = 50;
    lineTransformer.wireDiameter_mm = 0.5;
    lineTransformer.highFrequency_MHz = 30;
    lineTransformer.lowFrequency_MHz = 1.8;
    lineTransformer.outerDiameter_mm = 20;
    lineTransformer.innerDiameter_mm = 12;
    lineTransformer.height_mm = 6;
    lineTransformer.permeability = 400;
    lineTransformer.throughPower_W = 100;
    // The copy differs only in leaving the optional through power empty. It times the
    // line-transformer design without that input.
    LineTransformerInputs lineTransformerWithoutPower = lineTransformer;
    lineTransformerWithoutPower.throughPower_W.reset();

    return {
        // Inputs: P W, Ua V, f MHz, xi, Rn Ohm, theta deg, Qx, C0 pF, F dB, A dB.
        {"Pkontur",
         {[] {
              // Two Starts differ only in frequency, so the median covers more than one design
              // point.
              sink = startPiNetwork({1000, 1500, 3.6, 0.95, 50, 90, 250, 20, 40, 1.5});
          },
          [] {
              sink = startPiNetwork({1000, 1500, 14.175, 0.95, 50, 90, 250, 20, 40, 1.5});
          },
          // Each answer works on a copy of the designer as the first step left it.
          [designer = startedPiNetwork({1000, 1500, 3.6, 0.95, 50, 90, 20, 20, 50, 1.5})] {
              PiNetworkDesigner d = designer;
              sink = static_cast<double>(d.restartWithFiltration(30));
          },
          [designer = startedPiNetwork({1000, 1500, 3.6, 0.95, 50, 90, 30, 20, 40, 1.5})] {
              PiNetworkDesigner d = designer;
              sink = static_cast<double>(d.acceptFiltrationQ());
          },
          [designer = startedPiNetwork({1000, 1500, 3.6, 0.95, 79, 90, 150, 20, 20, 1.5})] {
              PiNetworkDesigner d = designer;
              sink = static_cast<double>(d.designWithReserve(1.5));
          },
          [designer = startedPiNetwork({30, 1000, 3.6, 0.95, 600, 100, 100, 200, 45, 1.5})] {
              PiNetworkDesigner d = designer;
              sink = static_cast<double>(d.acceptMinimumCapacitance());
          }},
         [](fuzz::InputSource& in) -> Start {
             // Few random sets pass the window's input check, so the inputs are drawn again (a
             // bounded number of times) until they do, and the design itself is reached.
             PiNetworkInputs input = piNetworkInputs(in);
             // Each redraw consumes ten values. The bound of 1000 keeps building from looping
             // forever on a source that never produces an accepted set.
             for (int draw = 0; draw < 1000 && firstRefusedInput(input) != PiNetworkInput::None; ++draw)
                 input = piNetworkInputs(in);
             // A set still refused after the redraws, or a lost coin flip, times the first Start
             // alone. The design steps after it are then skipped for this input.
             if (firstRefusedInput(input) != PiNetworkInput::None || in.pick(2) == 0)
                 return [input] { sink = startPiNetwork(input); };
             // A few answers to the design's limits; the last one is timed.
             PiNetworkDesigner designer;
             PiNetworkOutcome outcome = designer.start(input);
             // At most four answers are built. When answers reaches 3, the fourth is timed without
             // a further flip. The earlier answers are applied to the designer outside the timing,
             // and their outcomes choose the next answer.
             for (int answers = 0;; ++answers) {
                 const PiNetworkAnswer answer = piNetworkAnswer(outcome, in);
                 // An outcome with no answer ends the chain here, and the first Start of the same
                 // input is timed instead.
                 if (!answer)
                     return [input] { sink = startPiNetwork(input); };
                 if (answers == 3 || in.pick(2) == 0) {
                     // The timed Start copies the designer first, so the answer acts on the state
                     // the untimed answers left.
                     return [designer, answer] {
                         PiNetworkDesigner d = designer;
                         sink = static_cast<double>(answer(d));
                     };
                 }
                 // Applying the answer here, untimed, moves the designer on to the next limit.
                 outcome = answer(designer);
             }
         }},
        {"Tranbi",
         {[] { sink = static_cast<double>(designBipolarAmplifier(bipolarInputs("KT903", 24, 30, 10)).outcome); }},
         [](fuzz::InputSource& in) -> Start {
             // The transistor and cutoff angle stay fixed. Only supply, frequency and power are
             // drawn.
             const BipolarAmplifierInputs input = bipolarInputs("KT903", in.next(), in.next(), in.next());
             return [input] { sink = static_cast<double>(designBipolarAmplifier(input).outcome); };
         }},
        {"Tranpo",
         {[] { sink = static_cast<double>(designFetAmplifier(fetInputs("КП901", 28, 30, 2)).outcome); }},
         [](fuzz::InputSource& in) -> Start {
             // Same as Tranbi, for the field-effect transistor.
             const FetAmplifierInputs input = fetInputs("КП901", in.next(), in.next(), in.next());
             return [input] { sink = static_cast<double>(designFetAmplifier(input).outcome); };
         }},
        {"Lampk",
         {[commonCathode] { sink = static_cast<double>(designCommonCathodeStage1(commonCathode).outcome); },
          [commonCathode, commonCathodeStage1] {
              // The first element of the common-cathode stage-2 inputs is Ug1max, as the fuzz row
              // shows. Here that is 60, with 160 in the second field.
              sink =
                  static_cast<double>(designCommonCathodeStage2(commonCathode, commonCathodeStage1, {60, 160}).outcome);
          }},
         [](fuzz::InputSource& in) -> Start {
             // The stage-1 result is computed outside the timing. It decides whether a stage-2
             // Start can be built.
             const CommonCathodeStage1Inputs stage1 = commonCathodeInputs(in);
             const CommonCathodeStage1Result result = designCommonCathodeStage1(stage1);
             // Start 2 follows only a stage 1 that passed; otherwise the window waits for Start 1.
             if (result.outcome != CommonCathodeStage1Outcome::Passed || in.pick(2) == 0)
                 return [stage1] { sink = static_cast<double>(designCommonCathodeStage1(stage1).outcome); };
             // Ug1max is drawn with either sign, because the window reads the grid voltage
             // unchecked.
             const double ug1max = signedNext(in);
             const CommonCathodeStage2Inputs stage2{ug1max, in.next()};
             // The stage-1 design is captured by value, so the Start does not depend on the local
             // result.
             return [stage1, design = result.design, stage2] {
                 sink = static_cast<double>(designCommonCathodeStage2(stage1, design, stage2).outcome);
             };
         }},
        {"Lamps",
         {[commonGrid] { sink = static_cast<double>(designCommonGridStage1(commonGrid).outcome); },
          [commonGrid, commonGridStage1] {
              // The common-grid stage-2 inputs take the residual voltage first: Uost 160, Ug1max
              // 60. Uam = 1340 and Ukm = 60 + 65 = 125. Ia1 = 0.524 A gives P1 = 351 W and Pa =
              // 149 W, under 250. Pg2 = 12.6 + 5.9 = 18.5 W, under 20. Pg1 = 0.5 x 0.042 x 18 =
              // 0.38 W, under 1, so all checks pass.
              sink = static_cast<double>(designCommonGridStage2(commonGrid, commonGridStage1, {160, 60}).outcome);
          }},
         [](fuzz::InputSource& in) -> Start {
             // A stage 1 that is refused, or a lost coin flip, times stage 1 alone.
             const CommonGridStage1Inputs stage1 = commonGridInputs(in);
             const CommonGridStage1Result result = designCommonGridStage1(stage1);
             // Start 2 follows only a completed stage 1.
             if (result.outcome != CommonGridStage1Outcome::Passed || in.pick(2) == 0)
                 return [stage1] { sink = static_cast<double>(designCommonGridStage1(stage1).outcome); };
             // Uost is drawn before Ug1max, which is signed. Both stay in the field order of
             // CommonGridStage2Inputs.
             const double uost = in.next();
             const CommonGridStage2Inputs stage2{uost, signedNext(in)};
             return [stage1, design = result.design, stage2] {
                 sink = static_cast<double>(designCommonGridStage2(stage1, design, stage2).outcome);
             };
         }},
        {"Passfil",
         {[] {
              // element[0] goes into sink, so the optimiser keeps the design's result.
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
             // Kind, characteristic and order are picked from fixed lists. Impedance and frequency
             // are raw draws.
             const PassiveFilterInput input{
                 pickOf(in, {FilterKind::LowPass, FilterKind::HighPass}),
                 pickOf(in, {PassiveCharacteristic::Butterworth, PassiveCharacteristic::Chebyshev,
                             PassiveCharacteristic::Cauer}),
                 pickOf(in, {3, 5, 7, 9, 4}), in.next(), in.next()};
             return [input] { sink = designPassiveFilter(input).element[0]; };
         }},
        {"Aktivfnv",
         {[] {
              // The order of the result goes into sink, to keep the design from being dropped.
              sink = designActiveFilter({FilterKind::LowPass, ActiveCharacteristic::Butterworth, 4, 1000, 10}).order;
          },
          [] {
              sink = designActiveFilter({FilterKind::HighPass, ActiveCharacteristic::Chebyshev, 6, 300, 0.1}).order;
          },
          [] {
              sink = designActiveFilter({FilterKind::LowPass, ActiveCharacteristic::Bessel, 2, 3000, 4.7}).order;
          }},
         [](fuzz::InputSource& in) -> Start {
             // Same pattern as Passfil, with the active characteristics and their own order list.
             const ActiveFilterInput input{pickOf(in, {FilterKind::LowPass, FilterKind::HighPass}),
                                           pickOf(in, {ActiveCharacteristic::Bessel, ActiveCharacteristic::Butterworth,
                                                       ActiveCharacteristic::Chebyshev}),
                                           pickOf(in, {2, 4, 6, 8, 3}), in.next(), in.next()};
             return [input] { sink = designActiveFilter(input).order; };
         }},
        {"Aktivpf",
         {[] {
              // The outcome of the band-pass design goes into sink.
              sink = static_cast<double>(designBandPass({10, 1, 2, 10}).outcome);
          },
          [] {
              sink = static_cast<double>(designBandPass({1, 0.05, 10, 100}).outcome);
          }},
         [](fuzz::InputSource& in) -> Start {
             // All four inputs are raw draws, so refused values are timed as well as designs.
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
             // The characteristic and order are picked. The six dimensional inputs are raw draws
             // in field order.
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
             // The coil kind and mode are picked before the five dimensions. Each combination runs
             // the same CoilInput through computeCoil.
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
             // The core and the two values are drawn before the mode pick, so every case uses the
             // same draws. The permeability case uses only a, and b is simply unused.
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
              // Pot-core examples take the coefficient from the table. The fuzz row instead draws
              // a raw coefficient.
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
        {"Vyprjam",
         {[] {
              RectifierState state;
              sink = static_cast<double>(designRectifier(state, "Мостовой", "Ленточный (ШЛ)", 12, 1, 1));
          },
          [] {
              RectifierState state;
              sink = static_cast<double>(designRectifier(state, "С удвоением", "Тороидальный (ОЛ)", 300, 5, 0.1));
          },
          [] {
              RectifierState state;
              sink = static_cast<double>(designRectifier(state, "Двухполупериодный", "Ленточный (ПЛ)", 24, 2, 2));
          },
          [rectifier] {
              RectifierState state = rectifier;
              sink = static_cast<double>(computeLoadCharacteristic(state, 0.5));
          }},
         [](fuzz::InputSource& in) -> Start {
             // The circuit and core names come from the window's own item lists, so each name is
             // one the lookups know.
             const std::string_view circuit = pickOf(in, rectifierCircuits).item;
             const std::string_view core = pickOf(in, rectifierCoreItems);
             const double u0 = in.next(), ripple = in.next(), i0 = in.next();
             if (in.pick(2) == 0) {
                 return [=] {
                     RectifierState state;
                     sink = static_cast<double>(designRectifier(state, circuit, core, u0, ripple, i0));
                 };
             }
             // The rectifier is designed once outside the timing. Its load current scales the
             // drawn factor below.
             RectifierState designed;
             designRectifier(designed, circuit, core, u0, ripple, i0);
             // A multiple of the design's load current, so that some fall within the 0.1..2 I0 the
             // window accepts.
             const double current = designed.loadCurrent_A * in.next();
             // The state is copied on each run, because computeLoadCharacteristic takes it by
             // non-const reference.
             return [designed, current] {
                 RectifierState state = designed;
                 sink = static_cast<double>(computeLoadCharacteristic(state, current));
             };
         }},
        {"Trans",
         {[] {
              MainsTransformerState state;
              sink = enterMainsWinding(state, "Ш", "1 обм.", 220, 12, 2).overallPower_W;
          },
          [mainsTransformer] {
              MainsTransformerState state = mainsTransformer;
              sink = static_cast<double>(designMainsTransformer(state, 10).outcome);
          }},
         [](fuzz::InputSource& in) -> Start {
             // Core type and winding count come from the window's lists. The mains voltage,
             // winding voltage and current are raw draws.
             const std::string_view coreType = pickOf(in, mainsCoreTypeItems);
             const std::string_view windingCount = pickOf(in, mainsWindingCountItems);
             const double mains = in.next(), voltage = in.next(), current = in.next();
             if (in.pick(2) == 0) {
                 return [=] {
                     MainsTransformerState state;
                     sink = enterMainsWinding(state, coreType, windingCount, mains, voltage, current).overallPower_W;
                 };
             }
             // The winding is entered outside the timing. The Start copies this state before
             // designMainsTransformer, which takes it by reference.
             MainsTransformerState entered;
             enterMainsWinding(entered, coreType, windingCount, mains, voltage, current);
             const double section = in.next();
             return [entered, section] {
                 MainsTransformerState state = entered;
                 sink = static_cast<double>(designMainsTransformer(state, section).outcome);
             };
         }},
        {"Tvch",
         {[lineTransformer] { sink = static_cast<double>(designLineTransformer(lineTransformer).outcome); },
          [lineTransformerWithoutPower] {
              sink = static_cast<double>(designLineTransformer(lineTransformerWithoutPower).outcome);
          }},
         [](fuzz::InputSource& in) -> Start {
             LineTransformerInputs input;
             // A ratio name from the list. If the lookup fails, value_or falls back to a default
             // ratio.
             input.ratio = lineTransformerRatio(pickOf(in, lineTransformerRatioItems)).value_or(LineTransformerRatio{});
             input.inputImpedance_Ohm = in.next();
             input.wireDiameter_mm = in.next();
             input.highFrequency_MHz = in.next();
             input.lowFrequency_MHz = in.next();
             input.outerDiameter_mm = in.next();
             input.innerDiameter_mm = in.next();
             input.height_mm = in.next();
             input.permeability = in.next();
             // A coin flip leaves the optional through power empty on about half the draws,
             // covering both paths of the design.
             if (in.pick(2) == 0)
                 input.throughPower_W = in.next();
             return [input] { sink = static_cast<double>(designLineTransformer(input).outcome); };
         }},
        {"DCA",
         {[] {
              sink = static_cast<double>(designPushPullStep1({12, 1, 0.3, 20, 12, 0.8, 20}).outcome);
          },
          [pushPull] { sink = static_cast<double>(designPushPullStep2(pushPull, 0.5, 0.8).outcome); }},
         [](fuzz::InputSource& in) -> Start {
             // Six raw draws and one picked efficiency item, in the order of PushPullInputs.
             const PushPullInputs input{in.next(), in.next(), in.next(),
                                        in.next(), in.next(), val(pickOf(in, pushPullEfficiencyItems)),
                                        in.next()};
             // Step 1 is run outside the timing, and its result is captured for step 2.
             const PushPullStep1 step1 = designPushPullStep1(input);
             // Step 2 follows only a step 1 that succeeded.
             if (step1.outcome != PushPullStep1Outcome::Designed || in.pick(2) == 0)
                 return [input] { sink = static_cast<double>(designPushPullStep1(input).outcome); };
             const double section = in.next(), baseEmitter = in.next();
             return [=] { sink = static_cast<double>(designPushPullStep2(step1, section, baseEmitter).outcome); };
         }},
        {"AC",
         {[] {
              sink = static_cast<double>(designHalfBridgeStep1({12, 5, 0.2, 50, 310, 1}).outcome);
          },
          [halfBridge] { sink = static_cast<double>(designHalfBridgeStep2(halfBridge, 1.5, 1).outcome); }},
         [](fuzz::InputSource& in) -> Start {
             const HalfBridgeInputs input{in.next(), in.next(), in.next(), in.next(), in.next(), in.next()};
             // As for the push-pull converter, step 1 is untimed and decides whether step 2 is
             // reached.
             const HalfBridgeStep1 step1 = designHalfBridgeStep1(input);
             // Step 2 follows only a step 1 that succeeded.
             if (step1.outcome != HalfBridgeStep1Outcome::Designed || in.pick(2) == 0)
                 return [input] { sink = static_cast<double>(designHalfBridgeStep1(input).outcome); };
             const double windowArea = in.next(), section = in.next();
             return [=] { sink = static_cast<double>(designHalfBridgeStep2(step1, windowArea, section).outcome); };
         }},
        {"LCpar",
         {[] { sink = static_cast<double>(computeLcCircuit(LcUnknown::Capacitance, 10, 3.5).outcome); },
          [] { sink = static_cast<double>(computeLcCircuit(LcUnknown::Inductance, 100, 7).outcome); },
          [] { sink = static_cast<double>(computeLcCircuit(LcUnknown::Frequency, 470, 2.2).outcome); }},
         [](fuzz::InputSource& in) -> Start {
             // Which quantity is unknown is picked. The two given quantities are raw draws.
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
             // A coin flip chooses between the flat and the cylindrical capacitor, which have
             // different input structs.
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
             // Mixer output and variable frequency are picked. The three frequencies are raw
             // draws.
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
             // The Razn1 window holds two calculators, the zener stabiliser and the reactance, so
             // a coin flip chooses which one is timed.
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
             // The divider kind is picked. Its three values are raw draws.
             const DividerKind kind = pickOf(in, {DividerKind::Resistive, DividerKind::Capacitive});
             const double a = in.next();
             const double b = in.next();
             const double c = in.next();
             return [=] { sink = static_cast<double>(designVoltageDivider(kind, a, b, c).outcome); };
         }},
    };
}

// Takes the vector by value, so sorting leaves the caller's timings alone. For an even count it
// returns the upper of the two middle values, without averaging. Every row in calculators() has at
// least one example, so values is never empty here.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

// Runs the calculators in the order of the list. The exit status is always 0, so the printed table
// is the only result.
int main() {
    std::printf("Time of a Start's computation: median over example inputs (%d timings each),\n"
                "worst over %d seeded random and extreme inputs; goal: median < %g ms, worst < %g ms\n",
                kRepeats, kFuzzInputs, kMedianGoalMs, kWorstGoalMs);
    std::printf("  %-10s %12s %12s  %s\n", "window", "median, ms", "worst, ms", "goal");
    // Seeds start at 1 and rise by one per row. Each row's random inputs repeat from run to run,
    // but adding or reordering a row changes the seeds of the rows after it.
    std::uint64_t seed = 1;
    for (const Calculator& calculator : calculators()) {
        std::vector<double> times;
        for (const Start& example : calculator.examples) {
            for (int repeat = 0; repeat < kRepeats; ++repeat)
                times.push_back(timeMs(example));
        }
        // Each calculator gets its own source, so one row's draws do not depend on how many
        // another row consumed.
        fuzz::InputSource in(seed++);
        double worst = 0;
        for (int i = 0; i < kFuzzInputs; ++i)
            worst = std::max(worst, timeMs(calculator.fuzz(in)));
        const double typical = median(times);
        // A row meets its goal only when both figures are strictly below their limits. Otherwise
        // it prints MISSED.
        const bool met = typical < kMedianGoalMs && worst < kWorstGoalMs;
        std::printf("  %-10s %12.4f %12.4f  %s\n", calculator.window, typical, worst, met ? "met" : "MISSED");
    }
    return 0;
}
