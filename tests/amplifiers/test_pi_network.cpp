/*
 * Exercises PiNetworkDesigner, a stateful dialogue that designs an output Pi network from ten
 * inputs: start returns an outcome, and an outcome that asks a question is answered by one of four
 * methods, each returning the next outcome. Tests drive it from the presets, altered per field
 * through presetsWith and the Field enum, and afterwards read design(), figures() and the search
 * counters. runScript turns a space-separated answer script into the list of outcome names, so a
 * whole dialogue compares as one QStringList. Pass limits given to the constructor cut iterations
 * short, and the free input checks are tested on their own.
 */
#include "amplifiers/pi_network.h"
#include "framework/number_rules.h"

#include <QTest>
#include <cmath>
#include <limits>

// Both enums are registered so they can be QTest data columns read back with QFETCH.
Q_DECLARE_METATYPE(kelvra::PiNetworkOutcome)
Q_DECLARE_METATYPE(kelvra::PiNetworkInput)

using namespace kelvra;

namespace {

// P W, Ua V, f MHz, xi, Rn Ohm, theta deg, Qx, C0 pF, F dB, A dB: the window's presets.
const QList<double> kPresets{1000, 1500, 3.6, 0.95, 50, 90, 250, 20, 40, 1.5};

// kPresets above lists the ten values in the order of the Field enum, and inputsFrom braces them
// into PiNetworkInputs in that same order, so any list given here needs all ten entries.
PiNetworkInputs inputsFrom(const QList<double>& v) {
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
}

// Copies the presets and overwrites each given index, normally a Field enumerator; a later pair
// for the same index wins.
QList<double> presetsWith(std::initializer_list<std::pair<int, double>> changes) {
    QList<double> v = kPresets;
    for (auto [index, value] : changes)
        v[index] = value;
    return v;
}

// Enumerator values 0 to 9 are the positions in kPresets and in every ten-value input list below.
enum Field { P, Ua, Freq, Xi, Rn, Theta, Qx, C0, Filtr, Atten };

// These strings are the expected entries of the outcomes tables, so a renamed string must be
// changed there too; a value outside the enumerators maps to "?".
QString outcomeName(PiNetworkOutcome o) {
    switch (o) {
    case PiNetworkOutcome::Finished:
        return "finished";
    case PiNetworkOutcome::FiltrationNotReachable:
        return "filtration unreachable";
    case PiNetworkOutcome::LowEfficiencyAtFiltrationQ:
        return "low efficiency";
    case PiNetworkOutcome::BelowCriticalQ:
        return "below critical Q";
    case PiNetworkOutcome::CloseToCriticalQ:
        return "close to critical Q";
    case PiNetworkOutcome::ReserveNotReachable:
        return "reserve unreachable";
    case PiNetworkOutcome::NoCircuitAtMinimumCapacitance:
        return "no circuit at C min";
    case PiNetworkOutcome::LowEfficiencyAtMinimumCapacitance:
        return "low efficiency at C min";
    case PiNetworkOutcome::NoSecondHarmonic:
        return "no second harmonic";
    case PiNetworkOutcome::FiltrationSearchUnsettled:
        return "search unsettled";
    case PiNetworkOutcome::ReserveIterationUnsettled:
        return "reserve unsettled";
    case PiNetworkOutcome::NumbersOutOfRange:
        return "out of range";
    }
    return "?";
}

// Runs a design and then the answers of a script ("accept", "reserve:1.3", "minimum",
// "filtration:30"), collecting every outcome.
QStringList runScript(PiNetworkDesigner& designer, const QList<double>& inputs, const QString& script) {
    // The first entry is the outcome of start, so the list has one more entry than the script has
    // answers.
    QStringList outcomes{outcomeName(designer.start(inputsFrom(inputs)))};
    for (const QString& answer : script.split(' ', Qt::SkipEmptyParts)) {
        const QString command = answer.section(':', 0, 0);
        const double value = answer.section(':', 1, 1).toDouble();
        PiNetworkOutcome o = PiNetworkOutcome::NumbersOutOfRange;
        if (command == "accept")
            o = designer.acceptFiltrationQ();
        else if (command == "reserve")
            o = designer.designWithReserve(value);
        else if (command == "minimum")
            o = designer.acceptMinimumCapacitance();
        else if (command == "filtration")
            o = designer.restartWithFiltration(value);
        else
            qFatal("unknown answer %s", qPrintable(answer));
        outcomes << outcomeName(o);
    }
    return outcomes;
}

// Returns false as soon as any listed result is infinite or NaN; fields outside this list are not
// checked.
bool designIsFinite(const PiNetworkDesign& d) {
    for (double v : {d.loadedQ,
                     d.filtrationQ,
                     d.criticalQ,
                     d.circuitEfficiency_percent,
                     d.stageEfficiency_percent,
                     d.totalEfficiency_percent,
                     d.transformation,
                     d.equivalentResistance_Ohm,
                     d.c1_pF,
                     d.c2_pF,
                     d.l1_uH,
                     d.achievedFiltration_dB,
                     d.stageOutputPower_W,
                     d.inputPower_W,
                     d.dissipatedPower_W,
                     d.directCurrent_A,
                     d.firstHarmonicCurrent_A,
                     d.peakCurrent_A,
                     d.bandwidth_kHz,
                     d.k0,
                     d.k1,
                     d.k2}) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

} // namespace

class TestPiNetwork : public QObject {
    Q_OBJECT
private slots:
    void presetRunQuantities();
    void workedExamples_data();
    void workedExamples();
    void coefficients_data();
    void coefficients();
    void outcomes_data();
    void outcomes();
    void outcomeFigures();
    void reserveHalvingMeetsThePlainIteration_data();
    void reserveHalvingMeetsThePlainIteration();
    void newFiltrationReplacesOnlyF();
    void minimumCapacitanceRedesign();
    void unitTransformationIsTheLimitOfItsNeighbours();
    void swingingMinimumCapacitanceIterationSettles();
    void filtrationQAtTheFirstCriticalQ_data();
    void filtrationQAtTheFirstCriticalQ();
    void acceptanceWithoutSearchArmsAsksForReserve();
    void criticalQOfANetworkWithoutLimit();
    void everyDialoguePathEndsFinite();
    void inputChecks_data();
    void inputChecks();
    void inputBoxRanges_data();
    void inputBoxRanges();
};

void TestPiNetwork::presetRunQuantities() {
    PiNetworkDesigner designer;
    QCOMPARE(designer.start(inputsFrom(kPresets)), PiNetworkOutcome::Finished);
    // (0.95 * 1500)^2 / (2 * 1000) = 1015.3125 Ohm, and over the 50 Ohm load the ratio is
    // 20.30625; both compare as exact doubles.
    QCOMPARE(designer.equivalentAnodeResistance_Ohm(), 1015.3125);
    QCOMPARE(designer.resistanceRatio(), 20.30625);
    QCOMPARE(roundHalfEven(designer.searchStartQ(), 2), 7.07);
    QCOMPARE(roundHalfEven(designer.firstCriticalQ(), 2), 4.25);
    // 24 search passes settle on a filtration Q of about 8.54, against a first critical Q of about
    // 4.25.
    QCOMPARE(designer.searchPasses(), 24);
    QCOMPARE(roundHalfEven(designer.design().filtrationQ, 4), 8.5368);
    QCOMPARE(roundHalfEven(designer.design().criticalQ, 4), 4.2359);
    // The filtration Q lies above 1.3 QK and C1 above C0 + 10 pF: no redesign.
    QVERIFY(designer.design().filtrationQ > 1.3 * designer.design().criticalQ);
    QCOMPARE(designer.design().loadedQ, designer.design().filtrationQ);
    // C1 at 326.2 pF is far above C0 + 10 = 30 pF, so the minimum capacitance redesign does not
    // apply.
    QCOMPARE(roundHalfEven(designer.design().c1_pF, 1), 326.2);
}

// The results at the decimals the window shows them.
void TestPiNetwork::workedExamples_data() {
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QList<double>>("expected");
    // C1, C2, L1, QN, Qopt, QK, eta_p, eta_e, total, kt, Re', F, P1, Pin, Pd, I1, I0, Imax, B
    QTest::newRow("presets at 3.6 MHz") << 3.6 << QList<double>{326,   1192,  6.94,  9,     9,     4,      97,
                                                                75,    72,    19.61, 980.6, 40,    1035.4, 1387.6,
                                                                352.3, 1.453, 0.925, 2.906, 270.86};
    // 14.175 / 3.6 = 3.9375: the capacitances and the inductance shrink by that factor (326 to 83,
    // 6.94 to 1.76), the bandwidth grows by it (270.86 to 1066.5), and every other result stays
    // the same.
    QTest::newRow("presets at 14.175 MHz")
        << 14.175 << QList<double>{83,    303, 1.76,   9,      9,     4,     97,    75,    72,    19.61,
                                   980.6, 40,  1035.4, 1387.6, 352.3, 1.453, 0.925, 2.906, 1066.5};
}

void TestPiNetwork::workedExamples() {
    QFETCH(double, frequency);
    QFETCH(QList<double>, expected);
    PiNetworkDesigner designer;
    QCOMPARE(designer.start(inputsFrom(presetsWith({{Freq, frequency}}))), PiNetworkOutcome::Finished);
    const PiNetworkDesign& d = designer.design();
    const QList<std::pair<double, int>> shown{{d.c1_pF, 0},
                                              {d.c2_pF, 0},
                                              {d.l1_uH, 2},
                                              {d.loadedQ, 0},
                                              {d.filtrationQ, 0},
                                              {d.criticalQ, 0},
                                              {d.circuitEfficiency_percent, 0},
                                              {d.stageEfficiency_percent, 0},
                                              {d.totalEfficiency_percent, 0},
                                              {d.transformation, 2},
                                              {d.equivalentResistance_Ohm, 1},
                                              {d.achievedFiltration_dB, 0},
                                              {d.stageOutputPower_W, 1},
                                              {d.inputPower_W, 1},
                                              {d.dissipatedPower_W, 1},
                                              {d.firstHarmonicCurrent_A, 3},
                                              {d.directCurrent_A, 3},
                                              {d.peakCurrent_A, 3},
                                              {d.bandwidth_kHz, 2}};
    // Both lists must hold the same 19 results in the same order, so a new result needs an entry
    // in both.
    QCOMPARE(shown.size(), expected.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // The rounded value is compared with == against the literal; the message gives the index,
        // the raw value to 12 significant digits and what it rounded to.
        QVERIFY2(roundHalfEven(shown[i].first, shown[i].second) == expected[i],
                 qPrintable(QString("result %1: %2 rounds to %3, expected %4")
                                .arg(i)
                                .arg(shown[i].first, 0, 'g', 12)
                                .arg(roundHalfEven(shown[i].first, shown[i].second))
                                .arg(expected[i])));
    }
}

// The shown coefficients are the textbook (Berg) ones referred to the peak current.
void TestPiNetwork::coefficients_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("alpha0");
    QTest::addColumn<double>("alpha1");
    QTest::addColumn<double>("alpha2");
    QTest::newRow("90 degrees: 1/pi, 1/2, 2/(3 pi)") << 90.0 << 0.318 << 0.5 << 0.212;
    QTest::newRow("120 degrees") << 120.0 << 0.406 << 0.536 << 0.092;
    QTest::newRow("60 degrees") << 60.0 << 0.218 << 0.391 << 0.276;
}

void TestPiNetwork::coefficients() {
    QFETCH(double, angle);
    QFETCH(double, alpha0);
    QFETCH(double, alpha1);
    QFETCH(double, alpha2);
    PiNetworkDesigner designer;
    // A high Qx keeps every angle clear of the efficiency dialogues; wide angles filter the second
    // harmonic so well that the critical Q decides, with a reserve.
    PiNetworkOutcome o = designer.start(inputsFrom(presetsWith({{Theta, angle}, {Qx, 1000}})));
    // Only the close-to-critical question gets an answer; any other question leaves o unequal to
    // Finished and fails the comparison.
    if (o == PiNetworkOutcome::CloseToCriticalQ)
        o = designer.designWithReserve(1.5);
    QCOMPARE(o, PiNetworkOutcome::Finished);
    const PiNetworkDesign& d = designer.design();
    // Each coefficient is compared with its alpha column at three decimals.
    QCOMPARE(roundHalfEven(d.k0, 3), alpha0);
    QCOMPARE(roundHalfEven(d.k1, 3), alpha1);
    QCOMPARE(roundHalfEven(d.k2, 3), alpha2);
    // Imax is the peak of the pulse: I1 = alpha1 Imax, I0 = alpha0 Imax.
    QVERIFY(std::fabs(d.peakCurrent_A * d.k1 - d.firstHarmonicCurrent_A) < 1e-12);
    QVERIFY(std::fabs(d.peakCurrent_A * d.k0 - d.directCurrent_A) < 1e-12);
}

void TestPiNetwork::outcomes_data() {
    QTest::addColumn<QList<double>>("inputs");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("presets finish at once") << kPresets << "" << QStringList{"finished"};
    QTest::newRow("filtration unreachable without a search: start Q above Qx")
        << presetsWith({{Qx, 5}}) << "" << QStringList{"filtration unreachable"};
    QTest::newRow("filtration unreachable from the search: Q reaches Qx before the filtration")
        << QList<double>{80, 24, 7.05, 0.95, 100, 100, 30, 60, 45, 2.5} << "" << QStringList{"filtration unreachable"};
    QTest::newRow("low efficiency then agree")
        << presetsWith({{Qx, 30}}) << "accept" << QStringList{"low efficiency", "finished"};
    // Qx 20 cannot reach 50 dB; lowering F to 30 dB reaches a Q that costs efficiency, and the
    // script ends with that question still open.
    QTest::newRow("filtration unreachable then a lower F gives low efficiency")
        << presetsWith({{Qx, 20}, {Filtr, 50}}) << "filtration:30"
        << QStringList{"filtration unreachable", "low efficiency"};
    QTest::newRow("below critical Q then a reserve") << presetsWith({{Rn, 79}, {Qx, 150}, {Filtr, 20}}) << "reserve:1.5"
                                                     << QStringList{"below critical Q", "finished"};
    QTest::newRow("close to critical Q then a reserve")
        << presetsWith({{Rn, 44}, {Qx, 150}, {Filtr, 20}}) << "reserve:1.5"
        << QStringList{"close to critical Q", "finished"};
    QTest::newRow("reserve unreachable: QN above what Qx allows")
        << QList<double>{1000, 18, 3.6, 0.85, 75, 90, 30, 25, 50, 1} << "reserve:1.3"
        << QStringList{"below critical Q", "reserve unreachable"};
    // No answer is needed: the first outcome is already a final one.
    QTest::newRow("no circuit at C min directly") << QList<double>{10, 1200, 10.125, 0.95, 300, 120, 100, 1000, 55, 2}
                                                  << "" << QStringList{"no circuit at C min"};
    QTest::newRow("low efficiency at C min then agree")
        << QList<double>{30, 1000, 3.6, 0.95, 600, 100, 100, 200, 45, 1.5} << "minimum"
        << QStringList{"low efficiency at C min", "finished"};
    // The same inputs recur in swingingMinimumCapacitanceIterationSettles, which checks the
    // figures of the second question.
    QTest::newRow("low efficiency, agree, then low efficiency at C min from a swinging iteration, agree")
        << QList<double>{600, 800, 21.225, 1, 600, 100, 30, 200, 40, 1.5} << "accept minimum"
        << QStringList{"low efficiency", "low efficiency at C min", "finished"};
    QTest::newRow("180 degrees has no second harmonic")
        << presetsWith({{Theta, 180}}) << "" << QStringList{"no second harmonic"};
    // P 1 W with Ua 1e200 V puts (xi Ua)^2 / 2P, about 4.5e399, beyond the double range.
    QTest::newRow("anode resistance beyond the number range")
        << presetsWith({{P, 1}, {Ua, 1e200}}) << "" << QStringList{"out of range"};
}

void TestPiNetwork::outcomes() {
    QFETCH(QList<double>, inputs);
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    PiNetworkDesigner designer;
    QCOMPARE(runScript(designer, inputs, script), expected);
    // Finite results are required only where the dialogue ends in finished.
    if (expected.last() == "finished")
        QVERIFY(designIsFinite(designer.design()));
}

// The figures the explanations quote, and the pass limits with their own outcomes.
void TestPiNetwork::outcomeFigures() {
    PiNetworkDesigner designer;
    QCOMPARE(designer.start(inputsFrom(presetsWith({{Qx, 30}}))), PiNetworkOutcome::LowEfficiencyAtFiltrationQ);
    const PiNetworkFigures& f = designer.figures();
    // A Q above 0.2 * 30 = 6 means (30 - Q) / 30, the efficiency checked next in percent, is below
    // 80 %.
    QVERIFY(f.filtrationQ > 0.2 * 30);
    QCOMPARE(f.circuitEfficiency_percent, (30 - f.filtrationQ) * 100 / 30);
    // K1/K0 = pi/2 at 90 degrees.
    QVERIFY(std::fabs(f.outputStageEfficiency_percent - f.circuitEfficiency_percent * 0.95 * 0.5 * kPiNetworkPi / 2) <
            1e-9);

    // The first pass limit caps the filtration search: ten passes against the 24 the presets need,
    // and searchPasses then reports the cap.
    PiNetworkDesigner shortSearch(PiNetworkPassLimits{10, 1000, 1000});
    QCOMPARE(shortSearch.start(inputsFrom(kPresets)), PiNetworkOutcome::FiltrationSearchUnsettled);
    QCOMPARE(shortSearch.searchPasses(), 10);

    // The plain critical-Q iteration creeps towards its solution from one side here, so two
    // passes do not bracket it.
    PiNetworkDesigner shortReserve(PiNetworkPassLimits{100000, 2, 1000});
    const QList<double> creeping{40, 15, 14.175, 0.75, 600, 100, 200, 30, 50, 1};
    QCOMPARE(runScript(shortReserve, creeping, "reserve:1.3"), (QStringList{"below critical Q", "reserve unsettled"}));
    PiNetworkDesigner fullReserve;
    // With the default limits the same dialogue finishes.
    QCOMPARE(runScript(fullReserve, creeping, "reserve:1.3").last(), QString("finished"));
}

// With kt >= 1 the critical-Q iteration of a Q reserve swings around its solution; cut off after
// two passes, it halves the bracket of its last two loaded Qs and lands on the circuit that the
// full iteration settles on.
void TestPiNetwork::reserveHalvingMeetsThePlainIteration_data() {
    QTest::addColumn<QList<double>>("inputs");
    QTest::addColumn<double>("reserve");
    QTest::newRow("below critical Q, KQ 1.5") << presetsWith({{Rn, 79}, {Qx, 150}, {Filtr, 20}}) << 1.5;
    QTest::newRow("close to critical Q, KQ 1.3") << presetsWith({{Rn, 44}, {Qx, 150}, {Filtr, 20}}) << 1.3;
    QTest::newRow("close to critical Q, KQ 1.8") << presetsWith({{Rn, 44}, {Qx, 150}, {Filtr, 20}}) << 1.8;
}

void TestPiNetwork::reserveHalvingMeetsThePlainIteration() {
    QFETCH(QList<double>, inputs);
    QFETCH(double, reserve);
    PiNetworkDesigner plain;
    plain.start(inputsFrom(inputs));
    QCOMPARE(plain.designWithReserve(reserve), PiNetworkOutcome::Finished);
    // transformation >= 1 is checked first because the swinging described above is claimed only
    // for that case.
    QVERIFY(plain.design().transformation >= 1);
    PiNetworkDesigner halved(PiNetworkPassLimits{100000, 2, 1000});
    halved.start(inputsFrom(inputs));
    QCOMPARE(halved.designWithReserve(reserve), PiNetworkOutcome::Finished);
    // Pointers to members let one loop compare the same field of both designs, each to a relative
    // 1e-4.
    for (auto field : {&PiNetworkDesign::loadedQ, &PiNetworkDesign::criticalQ, &PiNetworkDesign::c1_pF,
                       &PiNetworkDesign::c2_pF, &PiNetworkDesign::l1_uH}) {
        const double a = plain.design().*field, b = halved.design().*field;
        QVERIFY2(std::fabs(a - b) < 1e-4 * std::fabs(a), qPrintable(QString("%1 vs %2").arg(a).arg(b)));
    }
    QVERIFY(designIsFinite(halved.design()));
}

void TestPiNetwork::newFiltrationReplacesOnlyF() {
    PiNetworkDesigner designer;
    QCOMPARE(designer.start(inputsFrom(presetsWith({{Filtr, 55}, {Qx, 30}}))),
             PiNetworkOutcome::FiltrationNotReachable);
    // figures() reports the filtration in use: 55 dB before the restart and 40 dB after.
    QCOMPARE(designer.figures().filtration_dB, 55.0);
    QCOMPARE(designer.restartWithFiltration(40), PiNetworkOutcome::LowEfficiencyAtFiltrationQ);
    QCOMPARE(designer.figures().filtration_dB, 40.0);
    QCOMPARE(designer.acceptFiltrationQ(), PiNetworkOutcome::Finished);
    // Preset F is already 40 dB, so a designer started directly with only Qx 30 must match the
    // restarted one, compared through C1 and bandwidth.
    PiNetworkDesigner direct;
    QCOMPARE(direct.start(inputsFrom(presetsWith({{Qx, 30}}))), PiNetworkOutcome::LowEfficiencyAtFiltrationQ);
    QCOMPARE(direct.acceptFiltrationQ(), PiNetworkOutcome::Finished);
    QCOMPARE(designer.design().c1_pF, direct.design().c1_pF);
    QCOMPARE(designer.design().bandwidth_kHz, direct.design().bandwidth_kHz);
}

void TestPiNetwork::minimumCapacitanceRedesign() {
    PiNetworkDesigner designer;
    const QList<double> inputs{30, 600, 21.225, 1, 300, 100, 150, 25, 50, 1};
    QCOMPARE(designer.start(inputsFrom(inputs)), PiNetworkOutcome::Finished);
    // C0 25 pF: the design lifts C1 to exactly C0 + 10 = 35 pF, the value minimumCheckC1_pF also
    // reports.
    QCOMPARE(designer.design().c1_pF, 25.0 + 10);
    QCOMPARE(designer.minimumCheckC1_pF(), 35.0);
    // Around the raised C1 the loaded Q exceeds the filtration Q and settles with eta.
    const PiNetworkDesign& d = designer.design();
    QVERIFY(d.loadedQ > d.filtrationQ);
    // (150 - QN) / 150 in percent, with Qx 150, must match the circuit efficiency to 0.01 %.
    QVERIFY(std::fabs((150 - d.loadedQ) / 150 * 100 - d.circuitEfficiency_percent) < 1e-2);
    QVERIFY(designIsFinite(d));
}

// Re = (0.75 * 800)^2 / 1200 = 300 Ohm = Rn: the arm formulas' divisor n - 1 is zero.
void TestPiNetwork::unitTransformationIsTheLimitOfItsNeighbours() {
    PiNetworkDesigner unit;
    // P 600 W, Ua 800 V, xi 0.75 and Rn 300 Ohm give a resistance ratio of exactly 1.
    QCOMPARE(unit.start(inputsFrom(presetsWith({{P, 600}, {Ua, 800}, {Xi, 0.75}, {Rn, 300}}))),
             PiNetworkOutcome::Finished);
    QCOMPARE(unit.resistanceRatio(), 1.0);
    QVERIFY(designIsFinite(unit.design()));
    // Loads 0.01 Ohm either side must land within a relative 1e-3 of the unit case for C1, C2, L1
    // and QN, so the n = 1 case shows no jump.
    for (double rn : {299.99, 300.01}) {
        PiNetworkDesigner near;
        QCOMPARE(near.start(inputsFrom(presetsWith({{P, 600}, {Ua, 800}, {Xi, 0.75}, {Rn, rn}}))),
                 PiNetworkOutcome::Finished);
        for (auto field :
             {&PiNetworkDesign::c1_pF, &PiNetworkDesign::c2_pF, &PiNetworkDesign::l1_uH, &PiNetworkDesign::loadedQ}) {
            const double a = unit.design().*field, b = near.design().*field;
            QVERIFY2(std::fabs(a - b) < 1e-3 * std::fabs(a), qPrintable(QString("%1 vs %2").arg(a).arg(b)));
        }
    }
}

// QN = eta (qc + q2(eta)), eta = (Qx - QN)/Qx swings between two values here; the design still
// finds the self-consistent loaded Q.
void TestPiNetwork::swingingMinimumCapacitanceIterationSettles() {
    PiNetworkDesigner designer;
    const QList<double> inputs{600, 800, 21.225, 1, 600, 100, 30, 200, 40, 1.5};
    // The script stops at the second question so its figures can be read before answering.
    QCOMPARE(runScript(designer, inputs, "accept"), (QStringList{"low efficiency", "low efficiency at C min"}));
    const double qn = designer.figures().loadedQ;
    const double etaPercent = designer.figures().circuitEfficiency_percent;
    // QN lies between 0.2 Qx = 6 and Qx = 30, and (30 - QN) / 30 matches the quoted efficiency to
    // 1e-6 percent.
    QVERIFY(qn > 0.2 * 30 && qn < 30);
    QVERIFY(std::fabs((30 - qn) / 30 * 100 - etaPercent) < 1e-6);
    QCOMPARE(designer.acceptMinimumCapacitance(), PiNetworkOutcome::Finished);
    // C1 ends at C0 + 10 = 210 pF, and the accepted design keeps exactly the loaded Q the question
    // quoted.
    QCOMPARE(designer.design().c1_pF, 210.0);
    QCOMPARE(designer.design().loadedQ, qn);
    QVERIFY(designIsFinite(designer.design()));
}

// The search goes up by 1 from the first critical Q, back down ten steps of 0.1 and stops at the
// critical Q, landing within rounding noise of the first QK. The comparison is exact, on either side.
void TestPiNetwork::filtrationQAtTheFirstCriticalQ_data() {
    QTest::addColumn<double>("load");
    QTest::addColumn<PiNetworkOutcome>("expected");
    // Both loads share Qx 150 and F 20 dB; only the side of QK on which the search lands differs.
    QTest::newRow("79 Ohm lands just below: below critical Q") << 79.0 << PiNetworkOutcome::BelowCriticalQ;
    QTest::newRow("44 Ohm lands just above: close to critical Q") << 44.0 << PiNetworkOutcome::CloseToCriticalQ;
}

void TestPiNetwork::filtrationQAtTheFirstCriticalQ() {
    QFETCH(double, load);
    QFETCH(PiNetworkOutcome, expected);
    const auto inputs = inputsFrom(presetsWith({{Rn, load}, {Qx, 150}, {Filtr, 20}}));
    // Two runs on fresh designers must give the same outcome, so the landing side is repeatable.
    for (int run = 0; run < 2; ++run) {
        PiNetworkDesigner designer;
        QCOMPARE(designer.start(inputs), expected);
        // The walk described above takes exactly 11 search passes.
        QCOMPARE(designer.searchPasses(), 11);
        // The explanation quotes the start value before it was raised to QK.
        QCOMPARE(designer.figures().filtrationQ, designer.searchStartQ());
        QVERIFY(designer.searchStartQ() < designer.firstCriticalQ());
        QCOMPARE(designer.figures().criticalQ, designer.firstCriticalQ());
    }
}

void TestPiNetwork::acceptanceWithoutSearchArmsAsksForReserve() {
    // n = 10000 and Qx = 100000: the very first Q tried is already at the critical Q.
    PiNetworkDesigner designer;
    // (0.95 * 150000)^2 / 2000 = 10153125 Ohm over a load of 1015.3125 Ohm gives n = 10000.
    QCOMPARE(designer.start(inputsFrom(presetsWith({{Ua, 150000}, {Rn, 1015.3125}, {Qx, 100000}, {Filtr, 20}}))),
             PiNetworkOutcome::CloseToCriticalQ);
    QCOMPARE(designer.searchPasses(), 1);
    // Accepting the filtration Q leads on to the below-critical question instead of finishing, so
    // a reserve is still asked for.
    QCOMPARE(designer.acceptFiltrationQ(), PiNetworkOutcome::BelowCriticalQ);
}

// kt eta < 1 with kt >= 1 at the minimum capacitance: no Q is too low, the critical Q is 0.
void TestPiNetwork::criticalQOfANetworkWithoutLimit() {
    PiNetworkDesigner designer;
    const QList<double> inputs{200, 600, 28.85, 0.7, 300, 90, 100, 200, 40, 1.5};
    // This network reaches the minimum capacitance question at once, and accepting it finishes.
    QCOMPARE(runScript(designer, inputs, "minimum"), (QStringList{"low efficiency at C min", "finished"}));
    QVERIFY(designer.design().transformation >= 1);
    QVERIFY(designer.design().transformation * designer.design().circuitEfficiency_percent / 100 < 1);
    QCOMPARE(designer.design().criticalQ, 0.0);
    QVERIFY(designIsFinite(designer.design()));
}

// Every combination class of the window's lists, answered as a user could, ends in a designed
// outcome with finite results; no outcome is a pass limit.
void TestPiNetwork::everyDialoguePathEndsFinite() {
    // 3^8 * 2^2 = 26244 input combinations, each run with reserves 1.3 and 1.8, make 52488
    // dialogues.
    const QList<double> powers{5, 100, 1200}, voltages{12, 600, 2000}, capacities{10, 200, 1000}, loads{50, 300, 600},
        angles{150, 90, 60}, qs{10, 30, 300}, utilisations{0.7, 1.05}, frequencies{1.88, 14.175, 28.85},
        filtrations{20, 40, 55}, attenuations{0.5, 5};
    int designs = 0;
    for (double p : powers)
        for (double ua : voltages)
            for (double c0 : capacities)
                for (double rn : loads)
                    for (double th : angles)
                        for (double qx : qs)
                            for (double xi : utilisations)
                                for (double f : frequencies)
                                    for (double fl : filtrations)
                                        for (double a : attenuations) {
                                            for (double reserve : {1.3, 1.8}) {
                                                PiNetworkDesigner designer;
                                                PiNetworkOutcome o =
                                                    designer.start({p, ua, f, xi, rn, th, qx, c0, fl, a});
                                                // Up to three answers are given, one per question
                                                // met; an outcome that asks nothing passes through
                                                // the loop unchanged.
                                                for (int answer = 0; answer < 3; ++answer) {
                                                    if (o == PiNetworkOutcome::LowEfficiencyAtFiltrationQ)
                                                        o = designer.acceptFiltrationQ();
                                                    else if (o == PiNetworkOutcome::BelowCriticalQ ||
                                                             o == PiNetworkOutcome::CloseToCriticalQ)
                                                        o = designer.designWithReserve(reserve);
                                                    else if (o == PiNetworkOutcome::LowEfficiencyAtMinimumCapacitance)
                                                        o = designer.acceptMinimumCapacitance();
                                                }
                                                // Only Finished or one of three final refusals may
                                                // remain; a pass-limit outcome or a question still
                                                // open fails with the outcome's name.
                                                QVERIFY2(o == PiNetworkOutcome::Finished ||
                                                             o == PiNetworkOutcome::FiltrationNotReachable ||
                                                             o == PiNetworkOutcome::ReserveNotReachable ||
                                                             o == PiNetworkOutcome::NoCircuitAtMinimumCapacitance,
                                                         qPrintable(outcomeName(o)));
                                                if (o == PiNetworkOutcome::Finished) {
                                                    ++designs;
                                                    const PiNetworkDesign& d = designer.design();
                                                    QVERIFY(designIsFinite(d));
                                                    QVERIFY(d.c1_pF > 0 && d.c2_pF > 0 && d.l1_uH > 0 && d.loadedQ > 0);
                                                }
                                            }
                                        }
    // More than 1000 runs must finish, so the test cannot pass by refusing almost every input.
    QVERIFY(designs > 1000);
}

void TestPiNetwork::inputChecks_data() {
    QTest::addColumn<QList<double>>("inputs");
    QTest::addColumn<PiNetworkInput>("refused");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("presets") << kPresets << PiNetworkInput::None;
    // Each bound is shown by one accepted and one refused value: power 1 W against 0.99, load 1
    // Ohm against 0.5, angle 10 and 180 against 5 and 181.
    QTest::newRow("power 1 accepted") << presetsWith({{P, 1}}) << PiNetworkInput::None;
    QTest::newRow("power 0.99") << presetsWith({{P, 0.99}}) << PiNetworkInput::OutputPower;
    QTest::newRow("anode voltage 0") << presetsWith({{Ua, 0}}) << PiNetworkInput::AnodeVoltage;
    QTest::newRow("frequency 0") << presetsWith({{Freq, 0}}) << PiNetworkInput::Frequency;
    QTest::newRow("frequency tiny accepted") << presetsWith({{Freq, 1e-6}}) << PiNetworkInput::None;
    QTest::newRow("utilisation -1") << presetsWith({{Xi, -1}}) << PiNetworkInput::VoltageUtilisation;
    QTest::newRow("load 0.5") << presetsWith({{Rn, 0.5}}) << PiNetworkInput::LoadResistance;
    QTest::newRow("load 1 accepted") << presetsWith({{Rn, 1}}) << PiNetworkInput::None;
    QTest::newRow("cut-off angle 5") << presetsWith({{Theta, 5}}) << PiNetworkInput::CutOffAngle;
    QTest::newRow("cut-off angle 10 accepted") << presetsWith({{Theta, 10}}) << PiNetworkInput::None;
    QTest::newRow("cut-off angle 180 accepted") << presetsWith({{Theta, 180}}) << PiNetworkInput::None;
    QTest::newRow("cut-off angle 181") << presetsWith({{Theta, 181}}) << PiNetworkInput::CutOffAngle;
    QTest::newRow("unloaded Q 0.5") << presetsWith({{Qx, 0.5}}) << PiNetworkInput::UnloadedQ;
    QTest::newRow("capacitance 0") << presetsWith({{C0, 0}}) << PiNetworkInput::OutputCapacitance;
    QTest::newRow("filtration 0.5") << presetsWith({{Filtr, 0.5}}) << PiNetworkInput::Filtration;
    QTest::newRow("attenuation 0") << presetsWith({{Atten, 0}}) << PiNetworkInput::BandEdgeAttenuation;
    // An infinite power, as an overflowed entry reads, is refused like one that is too small.
    QTest::newRow("overflowed power") << presetsWith({{P, inf}}) << PiNetworkInput::OutputPower;
    // Rn comes before Qx in the input order, so with both at 0 the load is the one reported.
    QTest::newRow("first failing input wins") << presetsWith({{Qx, 0}, {Rn, 0}}) << PiNetworkInput::LoadResistance;
}

void TestPiNetwork::inputChecks() {
    QFETCH(QList<double>, inputs);
    QFETCH(PiNetworkInput, refused);
    QCOMPARE(firstRefusedInput(inputsFrom(inputs)), refused);
}

void TestPiNetwork::inputBoxRanges_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("filtrationAccepted");
    QTest::addColumn<bool>("reserveAccepted");
    // 0 stands for a cancelled box and is refused by both checks.
    QTest::newRow("cancelled box reads 0") << 0.0 << false << false;
    // A new filtration is accepted from 10 to 60 and a reserve from 1.3 to 1.8, both ends
    // included; no tested value passes both checks.
    QTest::newRow("9") << 9.0 << false << false;
    QTest::newRow("10") << 10.0 << true << false;
    QTest::newRow("60") << 60.0 << true << false;
    QTest::newRow("61") << 61.0 << false << false;
    QTest::newRow("1.2") << 1.2 << false << false;
    QTest::newRow("1.3") << 1.3 << false << true;
    QTest::newRow("1.8") << 1.8 << false << true;
    QTest::newRow("1.9") << 1.9 << false << false;
}

void TestPiNetwork::inputBoxRanges() {
    QFETCH(double, value);
    QFETCH(bool, filtrationAccepted);
    QFETCH(bool, reserveAccepted);
    QCOMPARE(isAcceptedNewFiltration(value), filtrationAccepted);
    QCOMPARE(isAcceptedQReserve(value), reserveAccepted);
}

// A main that runs every private slot without a GUI application; the .moc include provides the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPiNetwork)
#include "test_pi_network.moc"
