/*
 * Throws seeded random inputs at the mains transformer, cutoff angle search, rectifier, push-pull,
 * half-bridge and line transformer calculations, and checks that every number they report stays
 * finite whatever the input. Inputs draws every value, list choice and branch from one fixed-seed
 * generator, so a failing round repeats on every run. Each test builds its own Inputs and so
 * replays the same sequence from the start. Each test also counts designed against refused
 * outcomes and requires both at the end, so a calculation that refused every input could not pass
 * by reporting only zeros.
 */
#include "framework/number_rules.h"
#include "power/half_bridge_converter.h"
#include "power/line_transformer.h"
#include "power/mains_transformer.h"
#include "power/push_pull_converter.h"
#include "power/rectifier.h"
#include "power/transformer_cores.h"

#include <QTest>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

using namespace kelvra;

namespace {

// Rounds per test; with the fixed seed every run sees the same cases.
constexpr int rounds = 4000;

// Random field values: mostly positive numbers spread over the whole double range, with the
// extremes (tiny, huge, the limits of the type) and a few exact small values a limit may sit on.
class Inputs {
public:
    double next() {
        // Six draws in ten fall in 0.01 to 1000, the ordinary range; the other four go to the
        // tiny, huge, exact or limit cases. No branch yields NaN.
        switch (pick(10)) {
        case 0:
            // Reaches down to 1e-320, a subnormal value, so dividing by it can overflow to
            // infinity.
            return std::pow(10.0, uniform(-320, -3));
        case 1:
            // Reaches just under 1e308, where products and squares overflow.
            return std::pow(10.0, uniform(3, 308));
        case 2: {
            // Small exact values that a limit check may compare against with <= or <.
            constexpr std::array<double, 9> exact = {0.1, 0.5, 1, 1.5, 2, 3, 10, 155, 310};
            return exact[pick(exact.size())];
        }
        case 3: {
            // Largest finite, smallest normal, smallest subnormal, zero, a negative and infinity:
            // the inputs a refusal check has to catch.
            constexpr double lim[] = {std::numeric_limits<double>::max(),
                                      std::numeric_limits<double>::min(),
                                      std::numeric_limits<double>::denorm_min(),
                                      0.0,
                                      -1.0,
                                      std::numeric_limits<double>::infinity()};
            return lim[pick(std::size(lim))];
        }
        default:
            return std::pow(10.0, uniform(-2, 3));
        }
    }

    // n values, some of them then made equal to or swapped with another (inverted ranges).
    std::vector<double> many(std::size_t n) {
        std::vector<double> values(n);
        for (double& value : values)
            value = next();
        // One call in four copies the value at one random position into another, so two fields can
        // be equal; both picks may hit the same index and change nothing.
        if (n > 1 && pick(4) == 0)
            values[pick(n)] = values[pick(n)];
        // A separate one-in-four draw swaps two positions, so one call can both copy and swap.
        if (n > 1 && pick(4) == 0)
            std::swap(values[pick(n)], values[pick(n)]);
        return values;
    }

    template <std::size_t N>
    std::string_view text(const std::array<std::string_view, N>& items) {
        constexpr std::array<std::string_view, 3> strays = {"", "x", "1:16"};
        // One time in eight a string outside the list is returned, so lookups by item text also
        // meet empty and unknown text.
        return pick(8) == 0 ? strays[pick(strays.size())] : items[pick(N)];
    }

    // Uniform index in 0..n-1; n must be at least 1, since n - 1 would otherwise wrap to the
    // largest size_t.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

private:
    // Draws a decimal exponent; next() raises 10 to it, so values spread evenly over orders of
    // magnitude rather than over the linear range.
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }
    std::mt19937_64 rng_{20261215};
};

// True for an empty list; false as soon as one value is infinite or NaN.
bool allFinite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

// Item texts of the first four entries of rectifierCircuits, used as the circuit choices for
// Inputs::text.
std::array<std::string_view, 4> circuitItems() {
    std::array<std::string_view, 4> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = rectifierCircuits[i].item;
    return items;
}

} // namespace

class TestPowerFuzz : public QObject {
    Q_OBJECT
private slots:
    void mainsTransformer();
    void cutoffAngleSearch();
    void rectifier();
    void pushPullConverter();
    void halfBridgeConverter();
    void lineTransformer();
};

void TestPowerFuzz::mainsTransformer() {
    Inputs in;
    int designed = 0, refused = 0;
    for (int round = 0; round < rounds; ++round) {
        MainsTransformerState state;
        // One to eight windings go into a fresh state each round, and after each one the next
        // winding index must stay within mainsWindingCells.
        const std::size_t entries = 1 + in.pick(8);
        for (std::size_t e = 0; e < entries; ++e) {
            const auto v = in.many(3);
            const WindingEntry entry = enterMainsWinding(state, in.text(mainsCoreTypeItems),
                                                         in.text(mainsWindingCountItems), v[0], v[1], v[2]);
            // Checked after every entry, whether or not the entry was accepted.
            QVERIFY(allFinite({entry.overallPower_W, entry.recommendedSection_cm2, state.secondaryPowerSum_W,
                               state.recommendedSection_cm2, state.induction_T}));
            QVERIFY(state.nextWinding <= mainsWindingCells);
        }
        // One round in three passes the state's own recommended section, which gives the design a
        // chance to succeed; random sections also reach the refusals.
        const double section = in.pick(3) == 0 ? state.recommendedSection_cm2 : in.next();
        const MainsTransformerDesign design = designMainsTransformer(state, section);
        bool finite = allFinite({design.turnsPerVolt, design.mainsTurns, design.mainsCurrent_A,
                                 design.mainsWireDiameter_mm, design.mainsCurrentNominal_A});
        for (const MainsWindingDesign& winding : design.windings)
            finite =
                finite && allFinite({winding.voltage_V, winding.current_A, winding.turns, winding.wireDiameter_mm});
        QVERIFY(finite);
        (design.outcome == MainsDesignOutcome::Designed ? designed : refused)++;
    }
    QVERIFY(designed > 0 && refused > 0);
}

void TestPowerFuzz::cutoffAngleSearch() {
    Inputs in;
    int found = 0, notFound = 0;
    for (int round = 0; round < rounds; ++round) {
        // Half the values are scaled by 1e-2, moving the ordinary 0.01..1000 band to 0.0001..10 so
        // that more of them fall where an angle exists.
        const double lossParameterA = in.pick(2) == 0 ? in.next() : in.next() * 1e-2;
        const CutoffAngleSearch search = findCutoffAngle(lossParameterA);
        // The halving loop has to stop within 1100 steps for any input, zero, negatives and
        // infinity included.
        QVERIFY(search.halvings <= 1100);
        // Halving steps approach 64° from below; in doubles the last ones may round onto 64° itself.
        QVERIFY(search.angle_deg >= 0 && search.angle_deg <= 64);
        if (search.found) {
            const double theta = search.angle_rad;
            // When an angle is found, tan θ − θ must lie within 1 % of A, measured relative to A.
            QVERIFY(std::fabs(((std::tan(theta) - theta) - lossParameterA) / lossParameterA) <= 0.01);
            ++found;
        } else {
            ++notFound;
        }
    }
    QVERIFY(found > 0 && notFound > 0);
}

void TestPowerFuzz::rectifier() {
    Inputs in;
    const auto circuits = circuitItems();
    int designed = 0, refused = 0, characteristics = 0;
    for (int round = 0; round < rounds; ++round) {
        RectifierState state;
        // Three designs run on the same state, so later calls start from whatever earlier ones
        // left behind, refused or not.
        for (int start = 0; start < 3; ++start) {
            const auto v = in.many(3);
            // Arguments are voltage, ripple in percent and load current; ripples below 5 are
            // multiplied by 20 so most land at or above the 1 % minimum, e.g. 0.5 becomes 10,
            // while zero and negatives stay refused.
            const RectifierOutcome outcome = designRectifier(state, in.text(circuits), in.text(rectifierCoreItems),
                                                             v[0], v[1] < 5 ? v[1] * 20 : v[1], v[2]);
            (outcome == RectifierOutcome::Designed ? designed : refused)++;
            // Half the time the current is the stored load current times 0.1 + 1.9·k/10 with k
            // from 0 to 10, giving factors 0.1, 0.29, … up to 2; otherwise it is any random value.
            const double current = in.pick(2) == 0 ? state.loadCurrent_A * (0.1 + 1.9 * in.pick(11) / 10.0) : in.next();
            if (computeLoadCharacteristic(state, current) == LoadCharacteristicOutcome::Computed)
                ++characteristics;
            const RectifierResultSet set = rectifierResultSet(state);
            // Result set and state must stay finite after every call, refused ones included.
            QVERIFY(allFinite({set.windingVoltage_V, set.windingCurrent_A, set.peakDiodeCurrent_A,
                               set.averageDiodeCurrent_A, set.effectiveDiodeCurrent_A, set.capacitance_uF, set.power_W,
                               set.characteristicCurrent_A, set.characteristicVoltage_V}));
            QVERIFY(allFinite({state.totalResistance_Ohm, state.capacitance_F, state.characteristicVoltage_V}));
        }
    }
    QVERIFY(designed > 0 && refused > 0 && characteristics > 0);
}

void TestPowerFuzz::pushPullConverter() {
    Inputs in;
    int designed = 0, refused = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto v = in.many(7);
        // One round in eight takes a random efficiency; otherwise it is parsed from a listed
        // efficiency text, or from a stray text returned by Inputs::text.
        const double efficiency = in.pick(8) == 0 ? v[5] : val(in.text(pushPullEfficiencyItems));
        const PushPullStep1 step1 = designPushPullStep1({v[0], v[1], v[2], v[3], v[4], efficiency, v[6]});
        QVERIFY(allFinite({step1.peakCollectorVoltage_V, step1.outputPower_W, step1.supplyCurrent_A,
                           step1.peakCollectorCurrent_A, step1.baseCurrent_A, step1.baseCurrentWithMargin_A,
                           step1.period_s, step1.requiredSection_cm2}));
        // As in the mains test, one round in three passes exactly the required section.
        const double section = in.pick(3) == 0 ? step1.requiredSection_cm2 : in.next();
        const PushPullStep2 step2 = designPushPullStep2(step1, section, in.next());
        QVERIFY(allFinite({step2.r1_Ohm, step2.r2_Ohm, step2.w1Turns, step2.w2Turns, step2.w3Turns,
                           step2.w1WireDiameter_mm, step2.w2WireDiameter_mm, step2.w3WireDiameter_mm}));
        (step2.outcome == PushPullStep2Outcome::Designed ? designed : refused)++;
    }
    QVERIFY(designed > 0 && refused > 0);
}

void TestPowerFuzz::halfBridgeConverter() {
    Inputs in;
    int designed = 0, refused = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto v = in.many(6);
        const HalfBridgeStep1 step1 = designHalfBridgeStep1({v[0], v[1], v[2], v[3], v[4], v[5]});
        QVERIFY(allFinite({step1.frequency_Hz, step1.overallPower_W}));
        const auto areas = in.many(2);
        const HalfBridgeStep2 step2 = designHalfBridgeStep2(step1, areas[0], areas[1]);
        QVERIFY(allFinite({step2.corePower_W, step2.primaryVoltage_V, step2.w1Turns, step2.w2Turns,
                           step2.primaryCurrent_A, step2.w1WireDiameter_mm, step2.w2WireDiameter_mm}));
        // A design reported as done must carry a positive primary voltage, not merely a finite
        // one.
        if (step2.outcome == HalfBridgeStep2Outcome::Designed)
            QVERIFY(step2.primaryVoltage_V > 0);
        (step2.outcome == HalfBridgeStep2Outcome::Designed ? designed : refused)++;
    }
    QVERIFY(designed > 0 && refused > 0);
}

void TestPowerFuzz::lineTransformer() {
    Inputs in;
    int designed = 0, refused = 0;
    // Kept across rounds: when the drawn text names no ratio, the previous one, at first the
    // default-constructed ratio, is used.
    LineTransformerRatio ratio;
    for (int round = 0; round < rounds; ++round) {
        if (const auto chosen = lineTransformerRatio(in.text(lineTransformerRatioItems)))
            ratio = *chosen;
        const auto v = in.many(9);
        LineTransformerInputs inputs{ratio, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], std::nullopt};
        // Half the rounds leave throughPower_W empty, so designs run both with and without it.
        if (in.pick(2) == 0)
            inputs.throughPower_W = v[8];
        const LineTransformerDesign design = designLineTransformer(inputs);
        QVERIFY(allFinite({design.outputImpedance_Ohm, design.ringSection_cm2, design.lineImpedance_Ohm, design.turns,
                           design.lineLength_mm, design.wavelength_m}));
        // recommendedSection_cm2 is optional and is checked only when present.
        if (design.recommendedSection_cm2)
            QVERIFY(std::isfinite(*design.recommendedSection_cm2));
        (design.outcome == LineTransformerOutcome::Designed ? designed : refused)++;
    }
    QVERIFY(designed > 0 && refused > 0);
}

// QTEST_GUILESS_MAIN runs every private slot without a GUI application; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestPowerFuzz)
#include "test_power_fuzz.moc"
