/*
 * Tests designBipolarAmplifier on inputs built from the transistor and cutoff-angle tables. It
 * checks the rounded figures of the worked example, how those figures relate, the limit ratio A,
 * which outcome each kind of bad input produces and in which order the checks apply, and the
 * inclusive collector current limit. Two further properties are checked over every listed type.
 * inputsFor passes the table lookups, found or not, to transistorStageInputs, so rows with an
 * empty type or angle test what a missing entry leads to.
 */
#include "amplifiers/bipolar_amplifier.h"
#include "framework/number_rules.h"
#include "support/ShownValues.h"

#include <QTest>

#include <cmath>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

using Outcome = BipolarAmplifierOutcome;

BipolarAmplifierInputs inputsFor(const std::string& type, const std::string& angle, double E, double F, double P1) {
    return transistorStageInputs<BipolarAmplifierInputs>(findBipolarTransistor(type), findBipolarCutoffAngle(angle), E, F, P1);
}

// The worked example: KT903, 24 V, 30 MHz, 90 degrees, 10 W.
BipolarAmplifierInputs workedExample() { return inputsFor("KT903", "90'", 24, 30, 10); }

} // namespace

// Registers the outcome enum so it can be a QTest data column.
Q_DECLARE_METATYPE(BipolarAmplifierOutcome)

class TestBipolarAmplifier : public QObject {
    Q_OBJECT
private slots:
    void workedExampleAsShown_data();
    void workedExampleAsShown();
    void workedExampleIntermediates();
    void limitRatio_data();
    void limitRatio();
    void outcomes_data();
    void outcomes();
    void collectorCurrentLimitIsInclusive();
    void collectorVoltageStaysBelowLimitWhileSupplyCheckHolds();
    void powerBalanceHoldsForEveryTypeAndAngle();
};

void TestBipolarAmplifier::workedExampleAsShown_data() {
    // Each row gives a design value, the decimals to round it to, and the expected text. The
    // figures agree with each other: 10 W over the 1.57 W drive is about 6.37, shown as 6, and 6.8
    // W of collector dissipation plus the 10 W output gives the 16.8 W supply power.
    addShownValueColumns();
    const BipolarAmplifierResult r = designBipolarAmplifier(workedExample());
    QCOMPARE(r.outcome, Outcome::Designed);
    const BipolarAmplifierDesign& d = r.design;
    QTest::newRow("Uk1") << d.collectorVoltageAmplitude_V << 2 << "17.92";
    // At no decimals: 17.92 + 23.5 = 41.42, shown as 41, the relation workedExampleIntermediates
    // checks.
    QTest::newRow("Ukm") << d.peakCollectorVoltage_V << 0 << "41";
    QTest::newRow("ikm") << d.peakCollectorCurrent_A << 2 << "2.23";
    QTest::newRow("Ik1") << d.collectorCurrentAmplitude_A << 2 << "1.12";
    QTest::newRow("Ik0") << d.collectorDirectCurrent_A << 2 << "0.71";
    QTest::newRow("P0") << d.supplyPower_W << 1 << "16.8";
    QTest::newRow("eta as a fraction") << d.collectorEfficiency << 2 << "0.6";
    QTest::newRow("Pk") << d.collectorDissipation_W << 1 << "6.8";
    QTest::newRow("Rk") << d.collectorLoadResistance_Ohm << 2 << "16.06";
    QTest::newRow("Pvoz") << d.drivePower_W << 2 << "1.57";
    QTest::newRow("Kp as a whole number") << d.powerGain << 0 << "6";
    QTest::newRow("Ivx") << d.inputCurrentAmplitude_A << 2 << "1.03";
    QTest::newRow("Rdop") << d.addedInputResistor_Ohm << 1 << "14.2";
    QTest::newRow("Rvx") << d.inputResistance_Ohm << 2 << "2.45";
    // 1.57 + 6.8 = 8.37, shown as 8.4, the sum the power-balance test checks.
    QTest::newRow("Ptr") << d.transistorDissipation_W << 1 << "8.4";
}

void TestBipolarAmplifier::workedExampleAsShown() { checkShownValue(); }

void TestBipolarAmplifier::workedExampleIntermediates() {
    const BipolarAmplifierDesign d = designBipolarAmplifier(workedExample()).design;
    // The design works from the supply less the 0.5 V drop: Ukm = Uk1 + 23.5.
    QCOMPARE(d.peakCollectorVoltage_V - d.collectorVoltageAmplitude_V, 23.5);
    // With E' = 23.5, the shown 17.92 means a utilisation of about 0.763.
    QCOMPARE(d.collectorVoltageAmplitude_V, d.voltageUtilisation * 23.5);
}

// A = 8 rnas P1 / (alfa1 E'^2), reported also when it refuses the design.
void TestBipolarAmplifier::limitRatio_data() {
    QTest::addColumn<double>("P1");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Outcome>("expected");
    // For KT903 at 90' (rnas 2.5, alfa1 0.5, E' 23.5): 8 * 2.5 * 10 / (0.5 * 23.5^2) = 200 /
    // 276.125 ≈ 0.7243. At 50 W the same gives ≈ 3.62, which is refused but still reported.
    QTest::newRow("10 W") << 10.0 << 4 << "0.7243" << Outcome::Designed;
    QTest::newRow("50 W") << 50.0 << 2 << "3.62" << Outcome::ParametersUnreachable;
}

void TestBipolarAmplifier::limitRatio() {
    QFETCH(double, P1);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    QFETCH(Outcome, expected);
    const BipolarAmplifierResult r = designBipolarAmplifier(inputsFor("KT903", "90'", 24, 30, P1));
    QCOMPARE(r.outcome, expected);
    QCOMPARE(QString::fromStdString(displayRounded(r.design.limitRatio, decimals)), shown);
}

void TestBipolarAmplifier::outcomes_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("F");
    QTest::addColumn<double>("P1");
    QTest::addColumn<Outcome>("expected");
    QTest::newRow("worked example") << "KT903"
                                    << "90'" << 24.0 << 30.0 << 10.0 << Outcome::Designed;
    QTest::newRow("50 W is beyond the KT903 at 24 V")
        << "KT903"
        << "90'" << 24.0 << 30.0 << 50.0 << Outcome::ParametersUnreachable;
    // The KT903's ukmax is 80, so 40 V is refused and 39.99 V passes: the limit excludes exactly
    // half.
    QTest::newRow("E exactly half of ukmax is too high")
        << "KT903"
        << "90'" << 40.0 << 30.0 << 10.0 << Outcome::SupplyVoltageTooHigh;
    QTest::newRow("E just below half of ukmax passes") << "KT903"
                                                       << "90'" << 39.99 << 30.0 << 10.0 << Outcome::Designed;
    // 8 * 2.5 * 10 / (0.5 * 20^2) is exactly 1.
    QTest::newRow("A exactly 1 is refused") << "KT903"
                                            << "90'" << 20.5 << 30.0 << 10.0 << Outcome::ParametersUnreachable;
    QTest::newRow("A just below 1 passes") << "KT903"
                                           << "90'" << 20.5 << 30.0 << 9.999 << Outcome::Designed;
    // At 39 V and 34 W, A = 8 * 2.5 * 34 / (0.5 * 38.5^2) ≈ 0.92 passes. The refusal therefore
    // comes from the peak current exceeding the KT903's ikmax of 5.
    QTest::newRow("peak collector current over ikmax")
        << "KT903"
        << "90'" << 39.0 << 30.0 << 34.0 << Outcome::CollectorCurrentTooHigh;
    // With no type the outcome is SupplyVoltageTooHigh even at 0.3 V. That is below the 0.5 V
    // drop, which otherwise gives SupplyVoltageNotServed, so the too-high check comes first.
    QTest::newRow("no type ever found, usual supply") << ""
                                                      << "90'" << 24.0 << 30.0 << 10.0 << Outcome::SupplyVoltageTooHigh;
    QTest::newRow("no type ever found, tiny supply") << ""
                                                     << "90'" << 0.3 << 30.0 << 10.0 << Outcome::SupplyVoltageTooHigh;
    QTest::newRow("supply equal to the drop") << "KT903"
                                              << "90'" << 0.5 << 30.0 << 10.0 << Outcome::SupplyVoltageNotServed;
    QTest::newRow("supply below the drop") << "KT903"
                                           << "90'" << 0.2 << 30.0 << 10.0 << Outcome::SupplyVoltageNotServed;
    QTest::newRow("no angle ever found") << "KT903"
                                         << "" << 24.0 << 30.0 << 10.0 << Outcome::CutoffAngleNotServed;
    // Output power and frequency have a servable range: 1e-12 W and 1e12 MHz pass at the edges,
    // and values ten times beyond them fail.
    QTest::newRow("power below the servable range") << "KT903"
                                                    << "90'" << 24.0 << 30.0 << 1e-13 << Outcome::OutputPowerNotServed;
    QTest::newRow("power at the bottom of the range") << "KT903"
                                                      << "90'" << 24.0 << 30.0 << 1e-12 << Outcome::Designed;
    QTest::newRow("frequency below the servable range")
        << "KT903"
        << "90'" << 24.0 << 1e-13 << 10.0 << Outcome::FrequencyNotServed;
    QTest::newRow("frequency above the servable range") << "KT903"
                                                        << "90'" << 24.0 << 1e13 << 10.0 << Outcome::FrequencyNotServed;
    QTest::newRow("frequency at the top of the range") << "KT903"
                                                       << "90'" << 24.0 << 1e12 << 10.0 << Outcome::Designed;
    // At 1e13 MHz and 50 W both checks would refuse. ParametersUnreachable wins, so the A check
    // comes before the frequency check.
    QTest::newRow("power check comes before the frequency")
        << "KT903"
        << "90'" << 24.0 << 1e13 << 50.0 << Outcome::ParametersUnreachable;
}

void TestBipolarAmplifier::outcomes() {
    QFETCH(QString, type);
    QFETCH(QString, angle);
    QFETCH(double, E);
    QFETCH(double, F);
    QFETCH(double, P1);
    QFETCH(Outcome, expected);
    const BipolarAmplifierResult r =
        designBipolarAmplifier(inputsFor(type.toStdString(), angle.toStdString(), E, F, P1));
    QCOMPARE(r.outcome, expected);
    // Every designed row, including those at the edges of the servable ranges, must give a finite
    // gain and a finite, positive input resistance.
    if (expected == Outcome::Designed) {
        QVERIFY(std::isfinite(r.design.powerGain));
        QVERIFY(std::isfinite(r.design.inputResistance_Ohm));
        QVERIFY(r.design.inputResistance_Ohm > 0);
    }
}

// ikm equal to ikmax passes; the smallest step above it fails.
void TestBipolarAmplifier::collectorCurrentLimitIsInclusive() {
    BipolarAmplifierInputs in = inputsFor("KT903", "90'", 39, 30, 30);
    // Only ikm is taken from this call and its outcome is not checked, so the design must carry
    // ikm whichever outcome it gives.
    const double ikm = designBipolarAmplifier(in).design.peakCollectorCurrent_A;
    in.transistor.ikmax = ikm;
    QCOMPARE(designBipolarAmplifier(in).outcome, Outcome::Designed);
    // nextafter towards 0 gives the largest double below ikm, the smallest possible step under the
    // limit.
    in.transistor.ikmax = std::nextafter(ikm, 0.0);
    QCOMPARE(designBipolarAmplifier(in).outcome, Outcome::CollectorCurrentTooHigh);
}

// Ukm = Uk1 + E' <= 2 * E' = 2 * E - 1, so while E < 0.5 * ukmax the collector voltage check cannot
// fail; the highest supply the first check lets through shows the margin.
void TestBipolarAmplifier::collectorVoltageStaysBelowLimitWhileSupplyCheckHolds() {
    for (const auto& entry : bipolarTransistorTypes()) {
        // The supply of 0 is replaced below. 1e-6 W keeps A far from 1, so only the voltage checks
        // matter.
        BipolarAmplifierInputs in = inputsFor(std::string(entry.type), "90'", 0, 30, 1e-6);
        // The largest double below half of ukmax, the highest supply that passes the too-high
        // check.
        in.supplyVoltage_V = std::nextafter(0.5 * entry.data.ukmax, 0.0);
        const BipolarAmplifierResult r = designBipolarAmplifier(in);
        QCOMPARE(r.outcome, Outcome::Designed);
        QVERIFY(r.design.peakCollectorVoltage_V < entry.data.ukmax);
        // The lower bound needs Uk1 to be nearly all of E', bringing the collector voltage within
        // about 1 V of ukmax, the margin the 2E - 1 bound leaves.
        QVERIFY(r.design.peakCollectorVoltage_V > entry.data.ukmax - 1.0001);
    }
}

// The supply power splits into output and collector dissipation, the efficiency stays below 1
// and the stage input resistance is Rdop in parallel with the transistor's own.
void TestBipolarAmplifier::powerBalanceHoldsForEveryTypeAndAngle() {
    for (const auto& type : bipolarTransistorTypes()) {
        for (const auto& angle : bipolarCutoffAngles()) {
            BipolarAmplifierInputs in;
            in.transistor = type.data;
            in.angle = angle.coefficients;
            // 30% of ukmax stays under the half-ukmax limit, ft / 10 stays inside the frequency
            // range, and 0.01 W is meant to keep A below 1. Every type and angle pair must
            // therefore design.
            in.supplyVoltage_V = 0.3 * type.data.ukmax;
            in.upperFrequency_MHz = type.data.ft / 10;
            in.outputPower_W = 0.01;
            const BipolarAmplifierResult r = designBipolarAmplifier(in);
            QCOMPARE(r.outcome, Outcome::Designed);
            const BipolarAmplifierDesign& d = r.design;
            QCOMPARE(d.collectorDissipation_W + in.outputPower_W, d.supplyPower_W);
            QVERIFY(d.collectorEfficiency > 0 && d.collectorEfficiency <= 1);
            // A resistance in parallel with another is always below either alone, so Rvx must be
            // below Rdop.
            QVERIFY(d.inputResistance_Ohm < d.addedInputResistor_Ohm);
            QCOMPARE(d.transistorDissipation_W, d.drivePower_W + d.collectorDissipation_W);
        }
    }
}

// Runs without a GUI application, since only the calculation is tested.
QTEST_GUILESS_MAIN(TestBipolarAmplifier)
#include "test_bipolar_amplifier.moc"
