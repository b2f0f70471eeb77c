// Random and extreme inputs for every amplifier design: each run must return, with finite results
// whenever it reports a design, or with an outcome. The generator is seeded, so runs repeat.
#include "amplifiers/bipolar_amplifier.h"
#include "amplifiers/fet_amplifier.h"
#include "amplifiers/tube_common_cathode.h"
#include "amplifiers/tube_common_grid.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace kelvra;

namespace {

using Limits = std::numeric_limits<double>;

// Fourteen boundary magnitudes: the smallest subnormal and smallest normal doubles, values near
// zero, adjacent values such as 0.5 and the next double above it, huge values, the largest double
// and infinity; all positive, with no NaN.
const std::vector<double> kExtremes{Limits::denorm_min(),
                                    Limits::min(),
                                    1e-300,
                                    1e-13,
                                    1e-12,
                                    0.5,
                                    std::nextafter(0.5, 1.0),
                                    1,
                                    2,
                                    1e12,
                                    1e13,
                                    1e300,
                                    Limits::max(),
                                    Limits::infinity()};

// Positive values: extremes, log-uniform over the whole double range, moderate values, or a value
// equal to one drawn before in the same case (so equal and swapped pairs come up).
class FuzzValues {
public:
    // Chooses one of four sources with equal odds; every branch returns a positive value, and each
    // draw, repeats included, is stored so later draws in the same case can repeat it.
    double positive() {
        double x = 0;
        switch (rng() % 4) {
        case 0:
            x = kExtremes[rng() % kExtremes.size()];
            break;
        case 1:
            // Exponent uniform in [-300, 300), so every decade of the double range is about
            // equally likely, e.g. unit() 0.5 gives 10^0 = 1.
            x = std::pow(10.0, -300 + 600 * unit());
            break;
        case 2:
            // Exponent in [-2, 4), giving moderate values from 0.01 up to about 10000.
            x = std::pow(10.0, -2 + 6 * unit());
            break;
        default:
            // The first draw of a case has nothing to repeat and yields 1.0.
            x = drawn.empty() ? 1.0 : drawn[rng() % drawn.size()];
            break;
        }
        drawn.push_back(x);
        return x;
    }
    // One call in eight returns exactly zero, which is not stored in drawn; otherwise a coin
    // chooses the sign of a positive() magnitude.
    double signedValue() {
        if (rng() % 8 == 0)
            return 0;
        return rng() % 2 ? positive() : -positive();
    }
    // Uniform enough for small counts; count must be nonzero, since taking a modulo by zero is
    // undefined.
    std::size_t index(std::size_t count) { return rng() % count; }
    // Called at the start of each case, so repeated values come only from the case being built.
    void newCase() { drawn.clear(); }

private:
    // Keeps the top 53 bits of the 64-bit draw and scales them by 2^-53, giving an exactly
    // representable double in [0, 1) on an even grid.
    double unit() { return double(rng() >> 11) * 0x1.0p-53; }
    // Fixed seed: every run draws the same sequence, so a failing case comes back on the next run;
    // each test builds its own generator.
    std::mt19937_64 rng{20261215};
    std::vector<double> drawn;
};

// False for any NaN or infinity among the values; an empty list counts as finite.
bool allFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Random cases per pairing of a transistor record with a cutoff record; the field-effect test runs
// ten times as many.
constexpr int kCasesPerTable = 200;
constexpr int kTubeCases = 200000;

} // namespace

class TestAmplifierFuzz : public QObject {
    Q_OBJECT
private slots:
    void bipolarAmplifier();
    void fetAmplifier();
    void commonCathode();
    void commonGrid();
};

void TestAmplifierFuzz::bipolarAmplifier() {
    // A default-constructed record is tested alongside the listed types; the angle list starts the
    // same way.
    std::vector<BipolarTransistor> types{BipolarTransistor{}};
    for (const auto& entry : bipolarTransistorTypes())
        types.push_back(entry.data);
    std::vector<BipolarCutoffCoefficients> angles{BipolarCutoffCoefficients{}};
    for (const auto& item : bipolarCutoffAngles())
        angles.push_back(item.coefficients);
    FuzzValues values;
    int designed = 0;
    // False when a design is reported with a result that is not finite.
    auto sound = [&](const BipolarAmplifierInputs& in) {
        const BipolarAmplifierResult r = designBipolarAmplifier(in);
        if (r.outcome != BipolarAmplifierOutcome::Designed)
            return true;
        ++designed;
        const BipolarAmplifierDesign& d = r.design;
        return allFinite({d.collectorVoltageAmplitude_V, d.peakCollectorVoltage_V, d.peakCollectorCurrent_A,
                          d.collectorCurrentAmplitude_A, d.collectorDirectCurrent_A, d.supplyPower_W,
                          d.collectorEfficiency, d.collectorDissipation_W, d.collectorLoadResistance_Ohm,
                          d.drivePower_W, d.powerGain, d.inputCurrentAmplitude_A, d.addedInputResistor_Ohm,
                          d.inputResistance_Ohm, d.transistorDissipation_W});
    };
    for (const BipolarTransistor& t : types) {
        for (const BipolarCutoffCoefficients& c : angles) {
            // Every ordered triple of extremes, 14 × 14 × 14 = 2744 runs per transistor and angle
            // pairing, before the random cases.
            for (double E : kExtremes)
                for (double F : kExtremes)
                    for (double P1 : kExtremes)
                        QVERIFY2(sound({E, F, P1, t, c}), "extreme bipolar inputs");
            for (int i = 0; i < kCasesPerTable; ++i) {
                values.newCase();
                QVERIFY2(sound({values.positive(), values.positive(), values.positive(), t, c}),
                         "random bipolar inputs");
            }
        }
    }
    // Makes sure the inputs actually reach the design path; without it, a calculator that refuses
    // everything would pass.
    QVERIFY(designed > 1000);
}

void TestAmplifierFuzz::fetAmplifier() {
    std::vector<FieldEffectTransistor> types{FieldEffectTransistor{}};
    for (const auto& entry : fieldEffectTransistorTypes())
        types.push_back(entry.data);
    std::vector<FieldEffectCutoffCoefficients> angles{FieldEffectCutoffCoefficients{}};
    for (const auto& item : fieldEffectCutoffAngles())
        angles.push_back(item.coefficients);
    FuzzValues values;
    int designed = 0;
    // False when a design is reported with a result that is not finite.
    auto sound = [&](const FetAmplifierInputs& in) {
        const FetAmplifierResult r = designFetAmplifier(in);
        if (r.outcome != FetAmplifierOutcome::Designed)
            return true;
        ++designed;
        const FetAmplifierDesign& d = r.design;
        return allFinite({d.drainVoltageAmplitude_V, d.peakDrainVoltage_V, d.peakDrainCurrent_A,
                          d.drainCurrentAmplitude_A, d.drainDirectCurrent_A, d.supplyPower_W, d.drainEfficiency,
                          d.drainDissipation_W, d.loadResistance_Ohm, d.gateVoltageAmplitude_V, d.gateBias_V,
                          d.peakGateVoltage_V, d.gateCurrentAmplitude_A, d.inputResistance_Ohm, d.inputReactance_Ohm,
                          d.drivePower_W, d.powerGain, d.transistorDissipation_W});
    };
    for (const FieldEffectTransistor& t : types) {
        for (const FieldEffectCutoffCoefficients& c : angles) {
            for (double E : kExtremes)
                for (double F : kExtremes)
                    for (double P1 : kExtremes)
                        QVERIFY2(sound({E, F, P1, t, c}), "extreme field-effect inputs");
            // 2000 random cases per pairing, against 200 for the bipolar test.
            for (int i = 0; i < kCasesPerTable * 10; ++i) {
                values.newCase();
                QVERIFY2(sound({values.positive(), values.positive(), values.positive(), t, c}),
                         "random field-effect inputs");
            }
        }
    }
    QVERIFY(designed > 1000);
}

void TestAmplifierFuzz::commonCathode() {
    std::vector<TubeCutoffCoefficients> angles{TubeCutoffCoefficients{}};
    for (const auto& item : tubeCutoffAngles())
        angles.push_back(item.coefficients);
    // Margins from a fixed list are used on odd cases; even cases use a signed random value, which
    // can be zero or negative.
    const std::vector<double> margins{0, 0.5, 1, 3, 5, 8, 10, 15, 20};
    FuzzValues values;
    int stage1Results = 0;
    int designed = 0;
    for (int i = 0; i < kTubeCases; ++i) {
        values.newCase();
        CommonCathodeStage1Inputs s1;
        s1.inputPower_W = values.positive();
        s1.quiescentCurrent_A = values.positive();
        s1.anodeVoltage_V = values.positive();
        s1.screenVoltage_V = values.positive();
        s1.emissionCurrent_A = values.positive();
        s1.permittedDissipation_W = values.positive();
        s1.driveMarginFactor = i % 2 ? margins[values.index(margins.size())] : values.signedValue();
        s1.biasVoltage_V = values.signedValue();
        s1.angle = angles[values.index(angles.size())];
        const CommonCathodeStage1Result r1 = designCommonCathodeStage1(s1);
        // EmissionExceeded still carries a first-stage design, so its values are checked for
        // finiteness, but only Passed goes on to stage two.
        if (r1.outcome != CommonCathodeStage1Outcome::Passed &&
            r1.outcome != CommonCathodeStage1Outcome::EmissionExceeded)
            continue;
        ++stage1Results;
        const CommonCathodeStage1Design& d1 = r1.design;
        QVERIFY(allFinite(
            {d1.quiescentDissipation_W, d1.anodeDirectCurrent_A, d1.peakAnodeCurrent_A, d1.anodeCurrentAmplitude_A}));
        if (r1.outcome != CommonCathodeStage1Outcome::Passed)
            continue;
        // Brace-initialised by field order: the first field takes a signed value, the second a
        // positive one.
        const CommonCathodeStage2Inputs s2{values.signedValue(), values.positive()};
        const CommonCathodeStage2Result r2 = designCommonCathodeStage2(s1, d1, s2);
        if (r2.outcome != CommonCathodeStage2Outcome::Designed)
            continue;
        ++designed;
        const CommonCathodeStage2Design& d = r2.design;
        QVERIFY2(allFinite({d.averageOutputPower_W,
                            d.averageInputPower_W,
                            d.averageDissipation_W,
                            d.peakDissipation_W,
                            d.outputPower_W,
                            d.anodeVoltageAmplitude_V,
                            d.anodeLoad_Ohm,
                            d.driveAmplitude_V,
                            d.gridDirectCurrent_A,
                            d.gridCurrentAmplitude_A,
                            d.gridDissipation_W,
                            d.drivePower_W,
                            d.efficiency,
                            d.gridLoadResistor_kOhm,
                            d.gridEquivalentResistance_kOhm,
                            d.powerGain,
                            d.intermodulationLevel_dB,
                            d.peakScreenCurrent_A,
                            d.screenDirectCurrent_A,
                            d.screenDissipation_W}),
                 "a designed common-cathode stage has a result that is not finite");
    }
    // Each minimum guards a different depth: enough first-stage results, and enough runs that
    // reach a full design.
    QVERIFY(stage1Results > 1000);
    QVERIFY(designed > 100);
}

void TestAmplifierFuzz::commonGrid() {
    FuzzValues values;
    int designed = 0;
    for (int i = 0; i < kTubeCases; ++i) {
        values.newCase();
        CommonGridStage1Inputs s1;
        s1.permittedAnodeDissipation_W = values.positive();
        s1.quiescentCurrent_A = values.positive();
        s1.anodeVoltage_V = values.positive();
        s1.screenVoltage_V = values.positive();
        s1.biasVoltage_V = values.signedValue();
        s1.inputPower_W = values.positive();
        s1.permittedGridDissipation_W = values.positive();
        s1.permittedScreenDissipation_W = values.positive();
        const CommonGridStage1Result r1 = designCommonGridStage1(s1);
        // Unlike the common-cathode test, only Passed continues, and there is no angle table to
        // draw from.
        if (r1.outcome != CommonGridStage1Outcome::Passed)
            continue;
        const CommonGridStage1Design& d1 = r1.design;
        QVERIFY(allFinite({d1.quiescentDissipation_W, d1.peakAnodeCurrent_A, d1.anodeDirectCurrent_A}));
        const CommonGridStage2Inputs s2{values.positive(), values.signedValue()};
        const CommonGridStage2Result r2 = designCommonGridStage2(s1, d1, s2);
        if (r2.outcome != CommonGridStage2Outcome::Designed)
            continue;
        ++designed;
        const CommonGridStage2Design& d = r2.design;
        QVERIFY2(allFinite({d.anodeDissipation_W, d.anodeVoltageAmplitude_V, d.anodeCurrentAmplitude_A,
                            d.cathodeDriveAmplitude_V, d.drivePower_W, d.inputResistance_Ohm, d.outputPower_W,
                            d.passedDrivePower_W, d.anodeLoad_Ohm, d.efficiency, d.screenDissipation_W,
                            d.gridDissipation_W}),
                 "a designed common-grid stage has a result that is not finite");
    }
    // Ensures at least some of the 200000 random cases come out as full designs, so the finiteness
    // check has something to test.
    QVERIFY(designed > 100);
}

// Runs without a GUI application, because only the calculation functions are called and no widgets
// are made.
QTEST_GUILESS_MAIN(TestAmplifierFuzz)
#include "test_amplifier_fuzz.moc"
