/*
 * Checks the field-effect transistor amplifier stage design against a worked example (КП901, 28 V,
 * 30 MHz, 90', 2 W) and against a table of inputs that should stop at each of its checks. Every
 * case builds inputs from a transistor type name and a cutoff angle name through inputsFor, runs
 * designFetAmplifier, and inspects the returned outcome and, for a Designed outcome, the design
 * figures. Beyond the figures as displayed, the tests pin the order of multiplications in the gate
 * current, the inclusive drain voltage and current limits, and relations that must hold between
 * results, such as the power balance.
 */
#include "amplifiers/fet_amplifier.h"
#include "framework/number_rules.h"
#include "support/ShownValues.h"

#include <QTest>

#include <cmath>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

using Outcome = FetAmplifierOutcome;

// Looks up the transistor and the cutoff angle by name and passes both to the shared stage
// builder, with the supply E in volts, the frequency F in MHz and the output power P1 in watts;
// the outcomes table expects unknown names to end at a design check rather than fail here.
FetAmplifierInputs inputsFor(const std::string& type, const std::string& angle, double E, double F, double P1) {
    return transistorStageInputs<FetAmplifierInputs>(findFieldEffectTransistor(type), findFieldEffectCutoffAngle(angle), E, F, P1);
}

// The worked example: КП901, 28 V, 30 MHz, 90 degrees, 2 W.
FetAmplifierInputs workedExample() { return inputsFor("КП901", "90'", 28, 30, 2); }

} // namespace

// Registers the outcome enum with Qt's meta-type system so it can be a QTest data column and be
// read back with QFETCH in outcomes.
Q_DECLARE_METATYPE(FetAmplifierOutcome)

class TestFetAmplifier : public QObject {
    Q_OBJECT
private slots:
    void workedExampleAsShown_data();
    void workedExampleAsShown();
    void workedExampleIntermediates();
    void gateCurrentProductOrder();
    void outcomes_data();
    void outcomes();
    void drainLimitsAreInclusive();
    void biasAtNinetyDegreesIsCutoffVoltage();
    void highInternalResistanceDropsOut();
};

// Each row carries a result, the number of decimals it is displayed with and the text it must read
// as at that count; the design runs once for the whole table.
void TestFetAmplifier::workedExampleAsShown_data() {
    addShownValueColumns();
    const FetAmplifierResult r = designFetAmplifier(workedExample());
    QCOMPARE(r.outcome, Outcome::Designed);
    const FetAmplifierDesign& d = r.design;
    QTest::newRow("U1") << d.drainVoltageAmplitude_V << 1 << "22.1";
    QTest::newRow("Um") << d.peakDrainVoltage_V << 1 << "49.6";
    QTest::newRow("imax") << d.peakDrainCurrent_A << 2 << "0.36";
    QTest::newRow("I1") << d.drainCurrentAmplitude_A << 2 << "0.18";
    QTest::newRow("I0") << d.drainDirectCurrent_A << 2 << "0.12";
    QTest::newRow("P0") << d.supplyPower_W << 0 << "3";
    // The efficiency is held as a fraction, so 0.63 rather than 63 percent.
    QTest::newRow("eta as a fraction") << d.drainEfficiency << 2 << "0.63";
    // Shown at zero decimals, Pd + P1 = P0 reads 1 + 2 = 3; outcomes checks the same balance on
    // the unrounded doubles.
    QTest::newRow("Pd") << d.drainDissipation_W << 0 << "1";
    QTest::newRow("Rn") << d.loadResistance_Ohm << 0 << "122";
    QTest::newRow("Ug") << d.gateVoltageAmplitude_V << 0 << "4";
    QTest::newRow("Eb") << d.gateBias_V << 0 << "1";
    QTest::newRow("Ugm") << d.peakGateVoltage_V << 0 << "5";
    QTest::newRow("Ig") << d.gateCurrentAmplitude_A << 2 << "0.02";
    QTest::newRow("Rvx") << d.inputResistance_Ohm << 0 << "17";
    QTest::newRow("Xvx") << d.inputReactance_Ohm << 0 << "9";
    QTest::newRow("Pvoz") << d.drivePower_W << 2 << "0.09";
    QTest::newRow("Kp") << d.powerGain << 0 << "22";
    // Ptr is drain dissipation plus drive power (checked in outcomes), so Pd, shown as 1, lies
    // near 1.2 W here.
    QTest::newRow("Ptr") << d.transistorDissipation_W << 1 << "1.3";
}

// Runs once per row of workedExampleAsShown_data, following QtTest's pairing of a slot with its
// _data function.
void TestFetAmplifier::workedExampleAsShown() { checkShownValue(); }

// Checks values that never reach the display: the limit ratio and feedback factor to four
// decimals, and the gap between peak and amplitude drain voltage, which is 27.5 V, 0.5 V under the
// 28 V supply; a 0.5 V supply is the one the outcomes table expects to go unserved.
void TestFetAmplifier::workedExampleIntermediates() {
    const FetAmplifierDesign d = designFetAmplifier(workedExample()).design;
    QCOMPARE(roundHalfEven(d.limitRatio, 4), 0.6347);
    QCOMPARE(roundHalfEven(d.feedbackFactor, 4), 1.9215);
    QCOMPARE(d.peakDrainVoltage_V - d.drainVoltageAmplitude_V, 27.5);
}

// The gate current is formed as M * 2 * pi * F * 10^6 * (czi * 10^-12) * (1 + Rn / rvn) *
// ((I1 / krut) * gamma1), left to right; the result must be that double exactly.
void TestFetAmplifier::gateCurrentProductOrder() {
    const FetAmplifierInputs in = workedExample();
    const FetAmplifierDesign d = designFetAmplifier(in).design;
    const FieldEffectTransistor& t = in.transistor;
    // The test expects the design to use this same literal pi; a pi differing in its last digits
    // would move the last bits of the product.
    const double pi = 3.14159265358979;
    const double Rn = d.loadResistance_Ohm;
    volatile double product = d.feedbackFactor; // one rounding per step, as written
    // Starting from feedbackFactor, the M of the formula above, each factor is applied in the
    // formula's left-to-right order; regrouping, for example multiplying 2 * pi first, could
    // change the last bit.
    product = product * 2;
    product = product * pi;
    product = product * in.upperFrequency_MHz;
    product = product * 1e6;
    // czi is held in pF and the frequency in MHz, hence the 1e-12 and 1e6 scalings.
    product = product * (t.czi * 1e-12);
    // The same factor (1 + Rn / rvn) by which highInternalResistanceDropsOut finds Ug exceeding I1
    // / (krut * gamma1).
    product = product * (1 + Rn / t.rvn);
    product = product * ((d.drainCurrentAmplitude_A / t.krut) * in.angle.gamma1);
    // double() reads the volatile value into a plain double for the comparison.
    QCOMPARE(d.gateCurrentAmplitude_A, double(product));
}

void TestFetAmplifier::outcomes_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("F");
    QTest::addColumn<double>("P1");
    QTest::addColumn<Outcome>("expected");
    QTest::newRow("worked example") << "КП901"
                                    << "90'" << 28.0 << 30.0 << 2.0 << Outcome::Designed;
    // Against the worked example only P1 changes, from 2 W to 10 W.
    QTest::newRow("10 W stops at the reachability check")
        << "КП901"
        << "90'" << 28.0 << 30.0 << 10.0 << Outcome::ParametersUnreachable;
    // 0.8 * 85 = 68 V, taking 85 V as the ukmax the row name implies; equality is expected to
    // count as too high.
    QTest::newRow("E equal to 0.8 ukmax is too high")
        << "КП901"
        << "90'" << 0.8 * 85 << 30.0 << 2.0 << Outcome::SupplyVoltageTooHigh;
    // 43 V is just above 42.5 V, half of 85 V, yet below 68 V, so the supply check passes and the
    // design completes.
    QTest::newRow("E above half of ukmax passes the 0.8 check") << "КП901"
                                                                << "90'" << 43.0 << 30.0 << 2.0 << Outcome::Designed;
    // 60 V stays under 68 V, so the supply check passes and the failure comes from the later peak
    // drain voltage check.
    QTest::newRow("peak drain voltage over ukmax") << "КП901"
                                                   << "90'" << 60.0 << 30.0 << 2.0 << Outcome::DrainVoltageTooHigh;
    QTest::newRow("peak drain current over ikmax") << "КП902"
                                                   << "90'" << 28.0 << 30.0 << 1.2 << Outcome::DrainCurrentTooHigh;
    // An empty type name is expected to end at the supply voltage check, as an over-limit supply
    // does, rather than with an outcome of its own.
    QTest::newRow("no type ever found") << ""
                                        << "90'" << 28.0 << 30.0 << 2.0 << Outcome::SupplyVoltageTooHigh;
    // KP901 in Latin letters differs from the Cyrillic КП901 and so matches no type.
    QTest::newRow("Latin KP901 is no type") << "KP901"
                                            << "90'" << 28.0 << 30.0 << 2.0 << Outcome::SupplyVoltageTooHigh;
    QTest::newRow("supply equal to the drop") << "КП901"
                                              << "90'" << 0.5 << 30.0 << 2.0 << Outcome::SupplyVoltageNotServed;
    QTest::newRow("no angle ever found") << "КП901"
                                         << "" << 28.0 << 30.0 << 2.0 << Outcome::CutoffAngleNotServed;
    // 1e-13 W, 1e-13 MHz and 1e13 MHz lie outside the ranges the design serves, and each is
    // expected to yield its own outcome.
    QTest::newRow("power below the servable range") << "КП901"
                                                    << "90'" << 28.0 << 30.0 << 1e-13 << Outcome::OutputPowerNotServed;
    QTest::newRow("frequency below the servable range") << "КП901"
                                                        << "90'" << 28.0 << 1e-13 << 2.0 << Outcome::FrequencyNotServed;
    QTest::newRow("frequency above the servable range") << "КП901"
                                                        << "90'" << 28.0 << 1e13 << 2.0 << Outcome::FrequencyNotServed;
    // The two other angles, 30' and 150', are shown designable on other types at higher powers.
    QTest::newRow("30 degrees") << "КП913"
                                << "30'" << 28.0 << 30.0 << 20.0 << Outcome::Designed;
    QTest::newRow("150 degrees") << "КП909"
                                 << "150'" << 28.0 << 30.0 << 25.0 << Outcome::Designed;
}

void TestFetAmplifier::outcomes() {
    QFETCH(QString, type);
    QFETCH(QString, angle);
    QFETCH(double, E);
    QFETCH(double, F);
    QFETCH(double, P1);
    QFETCH(Outcome, expected);
    // toStdString converts to UTF-8, so the Cyrillic names from the QString columns reach the
    // lookup as UTF-8 bytes.
    const FetAmplifierResult r = designFetAmplifier(inputsFor(type.toStdString(), angle.toStdString(), E, F, P1));
    QCOMPARE(r.outcome, expected);
    // Only a completed design has figures to check: the power balance and the transistor
    // dissipation are compared as doubles, the reactance and gain must be finite, and drive power
    // positive.
    if (expected == Outcome::Designed) {
        const FetAmplifierDesign& d = r.design;
        QCOMPARE(d.drainDissipation_W + P1, d.supplyPower_W);
        QCOMPARE(d.transistorDissipation_W, d.drainDissipation_W + d.drivePower_W);
        QVERIFY(std::isfinite(d.inputReactance_Ohm) && std::isfinite(d.powerGain));
        QVERIFY(d.drivePower_W > 0);
    }
}

// Um equal to ukmax and imax equal to ikmax pass; the next double above each fails.
void TestFetAmplifier::drainLimitsAreInclusive() {
    FetAmplifierInputs in = workedExample();
    const FetAmplifierDesign d = designFetAmplifier(in).design;
    // The computed peak itself as ukmax must still design.
    in.transistor.ukmax = d.peakDrainVoltage_V;
    QCOMPARE(designFetAmplifier(in).outcome, Outcome::Designed);
    // nextafter towards 0.0 gives the largest double below the peak, so the peak now exceeds the
    // limit by one step.
    in.transistor.ukmax = std::nextafter(d.peakDrainVoltage_V, 0.0);
    QCOMPARE(designFetAmplifier(in).outcome, Outcome::DrainVoltageTooHigh);

    in = workedExample();
    // in was reset above so the lowered ukmax cannot mask the current check; d from the unaltered
    // example still supplies the peak current.
    in.transistor.ikmax = d.peakDrainCurrent_A;
    QCOMPARE(designFetAmplifier(in).outcome, Outcome::Designed);
    in.transistor.ikmax = std::nextafter(d.peakDrainCurrent_A, 0.0);
    QCOMPARE(designFetAmplifier(in).outcome, Outcome::DrainCurrentTooHigh);
}

void TestFetAmplifier::biasAtNinetyDegreesIsCutoffVoltage() {
    // Runs every catalogue type at 20 V, 30 MHz and 0.1 W, expecting each to design and its gate
    // bias to match uots to within 1e-12 V at the 90' angle.
    for (const auto& entry : fieldEffectTransistorTypes()) {
        FetAmplifierInputs in = inputsFor(std::string(entry.type), "90'", 20, 30, 0.1);
        const FetAmplifierResult r = designFetAmplifier(in);
        QCOMPARE(r.outcome, Outcome::Designed);
        QVERIFY(std::abs(r.design.gateBias_V - entry.data.uots) < 1e-12);
    }
}

// With rvn = 100000 Ohm, Rn / rvn is below 1 %, and Ug exceeds I1 / (krut * gamma1) by just that share.
void TestFetAmplifier::highInternalResistanceDropsOut() {
    // Both types must have rvn large enough that share stays under 1 %; the first check confirms
    // that before the relation is tested.
    for (const char* type : {"КП908", "КП911"}) {
        const FetAmplifierInputs in = inputsFor(type, "90'", 28, 30, 0.5);
        const FetAmplifierResult r = designFetAmplifier(in);
        QCOMPARE(r.outcome, Outcome::Designed);
        // withoutRvn is the gate amplitude the relation gives when the Rn / rvn term is left out.
        const double withoutRvn = r.design.drainCurrentAmplitude_A / (in.transistor.krut * in.angle.gamma1);
        const double share = r.design.loadResistance_Ohm / in.transistor.rvn;
        QVERIFY(share < 0.01);
        // Ug / withoutRvn - 1 must equal Rn / rvn to within 1e-12, that is Ug = withoutRvn * (1 +
        // share).
        QVERIFY(std::abs(r.design.gateVoltageAmplitude_V / withoutRvn - 1 - share) < 1e-12);
    }
}

// QTEST_GUILESS_MAIN supplies a main that runs every private slot without a GUI application; the
// .moc include provides the Q_OBJECT code for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestFetAmplifier)
#include "test_fet_amplifier.moc"
