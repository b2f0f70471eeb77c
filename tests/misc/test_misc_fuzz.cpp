// Random and extreme positive inputs to the frequency-planning, stabiliser, reactance and divider
// computations: each must return, with finite results or with an outcome.
#include "misc/combination_frequencies.h"
#include "misc/reactance.h"
#include "misc/voltage_divider.h"
#include "misc/zener_stabiliser.h"
#include "tests/fuzz_inputs.h"

#include <QTest>
#include <cmath>
#include <utility>

using namespace kelvra;

using fuzz::InputSource;
using fuzz::inputsText;

class TestMiscFuzz : public QObject {
    Q_OBJECT
private slots:
    void combinationFrequencies();
    void stabiliser();
    void reactance();
    void divider();
};

void TestMiscFuzz::combinationFrequencies() {
    InputSource in(21);
    int computed = 0;
    for (int i = 0; i < 4000; ++i) {
        double a = in.next();
        double b = in.next();
        double c = in.next();
        if (in.pick(2) == 0) { // mostly valid orderings too: c the largest
            c = std::max({a, b, c});
            if (in.pick(3) == 0)
                a = b;
        }
        const auto output = in.pick(2) == 0 ? MixerOutput::Sum : MixerOutput::Difference;
        const auto variable = in.pick(2) == 0 ? VariableFrequency::F1 : VariableFrequency::F2;
        const CombinationResult r = computeCombinationFrequencies(output, variable, a, b, c);
        const bool sound =
            r.outcome != CombinationOutcome::Computed ||
            (std::isfinite(r.outputLower_kHz) && std::isfinite(r.outputUpper_kHz) && std::isfinite(r.ratioLower) &&
             std::isfinite(r.ratioUpper) && r.outputRangeText.find("Inf") == std::string::npos &&
             r.outputRangeText.find("NaN") == std::string::npos);
        QVERIFY2(sound, qPrintable(inputsText({a, b, c})));
        computed += r.outcome == CombinationOutcome::Computed;
    }
    QVERIFY(computed > 400 && computed < 4000);
}

void TestMiscFuzz::stabiliser() {
    InputSource in(22);
    int computed = 0;
    for (int i = 0; i < 5000; ++i) {
        const ZenerStabiliserInput input{in.next(), in.next(), in.next(), in.next()};
        const ZenerStabiliserResult r = computeZenerStabiliser(input);
        QVERIFY2(r.outcome != ZenerStabiliserOutcome::Computed || std::isfinite(r.ballastResistance_kOhm),
                 qPrintable(inputsText(
                     {input.zenerCurrent_mA, input.loadCurrent_mA, input.inputVoltage_V, input.zenerVoltage_V})));
        computed += r.outcome == ZenerStabiliserOutcome::Computed;
    }
    QVERIFY(computed > 500 && computed < 5000);
}

void TestMiscFuzz::reactance() {
    InputSource in(23);
    int computed = 0;
    for (int i = 0; i < 5000; ++i) {
        const double frequency = in.next();
        const double value = in.next();
        const auto element = in.pick(2) == 0 ? ReactiveElement::Capacitor : ReactiveElement::Inductor;
        const auto unit = static_cast<FrequencyUnit>(in.pick(3));
        const ReactanceResult r = computeReactance(element, unit, frequency, value);
        QVERIFY2(r.outcome != ReactanceOutcome::Computed || std::isfinite(r.reactance),
                 qPrintable(inputsText({frequency, value})));
        computed += r.outcome == ReactanceOutcome::Computed;
    }
    QVERIFY(computed > 500 && computed < 5000);
}

// A computed divider has two positive finite elements, each with decimals that fit the rounding.
void TestMiscFuzz::divider() {
    InputSource in(24);
    int computed = 0;
    for (int i = 0; i < 5000; ++i) {
        double input = in.next();
        double output = in.next();
        if (in.pick(2) == 0 && output > input) // mostly dividers that divide
            std::swap(output, input);
        const double total = in.next();
        const auto kind = in.pick(2) == 0 ? DividerKind::Resistive : DividerKind::Capacitive;
        const DividerResult r = designVoltageDivider(kind, input, output, total);
        const bool sound =
            r.outcome != DividerOutcome::Computed ||
            (std::isfinite(r.upper) && std::isfinite(r.lower) && r.upper > 0 && r.lower > 0 && r.upperDecimals >= 3 &&
             r.lowerDecimals >= 3 && r.upperDecimals < 340 && r.lowerDecimals < 340);
        QVERIFY2(sound, qPrintable(inputsText({input, output, total})));
        computed += r.outcome == DividerOutcome::Computed;
    }
    QVERIFY(computed > 500 && computed < 5000);
}

QTEST_GUILESS_MAIN(TestMiscFuzz)
#include "test_misc_fuzz.moc"
