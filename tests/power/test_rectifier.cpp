/*
 * Checks the rectifier design: the circuit and core lookup tables, and the search for the cutoff
 * angle θ at which tan θ − θ meets the loss parameter A. It also checks designRectifier's
 * outcomes, the load characteristic and the rounding of the shown results. designRectifier writes
 * into a RectifierState that computeLoadCharacteristic and rectifierResultSet later read, so
 * several tests chain calls on one state and check what a refused call leaves in it. Item texts
 * are matched exactly, Cyrillic included, and ripple is entered in percent.
 */
#include "power/rectifier.h"
#include "power/transformer_cores.h"

#include "framework/number_rules.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace kelvra;

// Registers the outcome enums for QTest data columns and QFETCH.
Q_DECLARE_METATYPE(RectifierOutcome)
Q_DECLARE_METATYPE(LoadCharacteristicOutcome)

namespace {

// π to 14 decimals, used here to form A and the expected radians.
constexpr double pi = 3.14159265358979;

// Bridge on a ШЛ core, 12 V, 1 % ripple, 1 A: the window's worked example.
RectifierState exampleDesign() {
    RectifierState state;
    // The outcome is not checked here; workedExample confirms that these inputs design.
    designRectifier(state, "Мостовой", "Ленточный (ШЛ)", 12, 1, 1);
    return state;
}

} // namespace

class TestRectifier : public QObject {
    Q_OBJECT
private slots:
    void circuitTable_data();
    void circuitTable();
    void coreTable_data();
    void coreTable();
    void workedExample();
    void workedExampleSearch();
    void searchMeetsTheOnePercentTest_data();
    void searchMeetsTheOnePercentTest();
    void searchGivesUpWhereNoAngleServes_data();
    void searchGivesUpWhereNoAngleServes();
    void designRefusals_data();
    void designRefusals();
    void refusedDesignKeepsResultsButStoresWhatWasRead();
    void loadCharacteristicWorkedExample();
    void loadCharacteristicLimits_data();
    void loadCharacteristicLimits();
    void loadCharacteristicAtDesignCurrentGivesDesignVoltage_data();
    void loadCharacteristicAtDesignCurrentGivesDesignVoltage();
    void loadCharacteristicWithoutDesign();
    void resultSetRoundsAsShown();
};

void TestRectifier::circuitTable_data() {
    // Columns: pulses per period, resistance coefficient, diodes in series, voltage factor,
    // current factor and drawing number.
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("mph");
    QTest::addColumn<double>("kr");
    QTest::addColumn<double>("nd");
    QTest::addColumn<double>("ku");
    QTest::addColumn<double>("ki");
    QTest::addColumn<int>("drawing");
    QTest::newRow("half-wave") << "Однополупериодный" << 1.0 << 2.3 << 1.0 << 1.0 << 1.0 << 121;
    QTest::newRow("full-wave") << "Двухполупериодный" << 2.0 << 4.7 << 1.0 << 1.0 << 0.5 << 122;
    QTest::newRow("bridge") << "Мостовой" << 2.0 << 3.5 << 2.0 << 1.0 << 1 / std::sqrt(2.0) << 123;
    QTest::newRow("doubler") << "С удвоением" << 1.0 << 0.9 << 1.0 << 0.5 << std::sqrt(2.0) << 124;
}

void TestRectifier::circuitTable() {
    QFETCH(QString, item);
    QFETCH(double, mph);
    QFETCH(double, kr);
    QFETCH(double, nd);
    QFETCH(double, ku);
    QFETCH(double, ki);
    QFETCH(int, drawing);
    const RectifierCircuit* circuit = rectifierCircuit(item.toStdString());
    QVERIFY(circuit != nullptr);
    QCOMPARE(circuit->pulsesPerPeriod, mph);
    QCOMPARE(circuit->resistanceCoefficient, kr);
    QCOMPARE(circuit->diodesInSeries, nd);
    QCOMPARE(circuit->voltageFactor, ku);
    QCOMPARE(circuit->currentFactor, ki);
    QCOMPARE(circuit->drawing, drawing);
    // Lookup is exact: lower-casing the Cyrillic initial or appending a blank must find nothing.
    QVERIFY(rectifierCircuit(item.toLower().toStdString()) == nullptr);
    QVERIFY(rectifierCircuit((item + " ").toStdString()) == nullptr);
}

void TestRectifier::coreTable_data() {
    QTest::addColumn<QString>("item");
    // Expected number of wound legs; 0 marks a text the lookup must not find.
    QTest::addColumn<double>("legs");
    QTest::newRow("ПЛ strip core") << "Ленточный (ПЛ)" << 2.0;
    QTest::newRow("ШЛ strip core") << "Ленточный (ШЛ)" << 1.0;
    QTest::newRow("toroidal") << "Тороидальный (ОЛ)" << 1.0;
    QTest::newRow("nothing chosen") << "" << 0.0;
    // A Latin L stands in place of the Cyrillic Л.
    QTest::newRow("Latin letters in (ШЛ)") << "Ленточный (ШL)" << 0.0;
    QTest::newRow("no blank before bracket") << "Ленточный(ПЛ)" << 0.0;
}

void TestRectifier::coreTable() {
    QFETCH(QString, item);
    QFETCH(double, legs);
    const auto found = rectifierCoreWoundLegs(item.toStdString());
    QCOMPARE(found.has_value(), legs > 0);
    if (found)
        QCOMPARE(*found, legs);
}

void TestRectifier::workedExample() {
    RectifierState state;
    QCOMPARE(designRectifier(state, "Мостовой", "Ленточный (ШЛ)", 12, 1, 1), RectifierOutcome::Designed);
    // Winding about 0.932 Ω plus two diodes of about 0.467 Ω.
    QCOMPARE(roundHalfEven(state.totalResistance_Ohm, 3), 1.866);
    const RectifierResultSet shown = rectifierResultSet(state);
    // Shown values are rounded: winding voltage to one decimal, currents to three, capacitance to
    // whole microfarads and power to whole watts.
    QCOMPARE(shown.windingVoltage_V, 12.3);
    QCOMPARE(shown.windingCurrent_A, 1.529);
    QCOMPARE(shown.peakDiodeCurrent_A, 2.936);
    // Half of the 1 A load current.
    QCOMPARE(shown.averageDiodeCurrent_A, 0.5);
    QCOMPARE(shown.effectiveDiodeCurrent_A, 1.081);
    QCOMPARE(shown.capacitance_uF, 31597.0);
    // About 12.3 V × 1.529 A ≈ 18.8 W, shown as 19.
    QCOMPARE(shown.power_W, 19.0);
    // A ripple entered as 1 % is stored as the fraction 0.01.
    QCOMPARE(state.ripple, 0.01);
}

void TestRectifier::workedExampleSearch() {
    const RectifierState state = exampleDesign();
    // A = π·R·I0/(U0·m) with I0 = 1 A, U0 = 12 V and m = 2 pulses per period for the bridge: π ×
    // 1.866 / 24 ≈ 0.244.
    const double lossParameterA = pi * state.totalResistance_Ohm * 1 / (12 * 2);
    QCOMPARE(roundHalfEven(lossParameterA, 3), 0.244);
    const CutoffAngleSearch search = findCutoffAngle(lossParameterA);
    QVERIFY(search.found);
    QCOMPARE(search.angle_deg, 46.5);
    QCOMPARE(search.halvings, 6);
    QCOMPARE(search.angle_rad, pi * 46.5 / 180);
}

void TestRectifier::searchMeetsTheOnePercentTest_data() {
    QTest::addColumn<double>("lossParameterA");
    QTest::addColumn<double>("angle");
    // A is built from 32° itself, so the search's first angle already passes.
    QTest::newRow("first angle 32° meets it") << std::tan(pi * 32 / 180) - pi * 32 / 180 << 32.0;
    QTest::newRow("A 0.244, the worked example") << 0.244232 << 46.5;
    // An angle of −1 means any angle is accepted as long as the 1 % test holds.
    QTest::newRow("small A 1e-6") << 1e-6 << -1.0;
    QTest::newRow("small A 1e-12") << 1e-12 << -1.0;
    QTest::newRow("A 0.5") << 0.5 << -1.0;
    // tan 64° − 64° in radians is about 2.050 − 1.117 = 0.933, so 0.92 still lies below the top of
    // the search range.
    QTest::newRow("A 0.92, near the top") << 0.92 << -1.0;
}

void TestRectifier::searchMeetsTheOnePercentTest() {
    QFETCH(double, lossParameterA);
    QFETCH(double, angle);
    const CutoffAngleSearch search = findCutoffAngle(lossParameterA);
    QVERIFY(search.found);
    if (angle > 0)
        QCOMPARE(search.angle_deg, angle);
    const double theta = search.angle_rad;
    QVERIFY(std::fabs(((std::tan(theta) - theta) - lossParameterA) / lossParameterA) <= 0.01);
    // Here the angle must lie strictly inside 0 to 64°, unlike the fuzz test, which allows
    // rounding onto 64°.
    QVERIFY(search.angle_deg > 0 && search.angle_deg < 64);
    QCOMPARE(theta, pi * search.angle_deg / 180);
}

void TestRectifier::searchGivesUpWhereNoAngleServes_data() {
    QTest::addColumn<double>("lossParameterA");
    // Above 0.933, the largest value tan θ − θ reaches below 64°.
    QTest::newRow("A 0.95, above every angle below 64°") << 0.95;
    QTest::newRow("A 100") << 100.0;
    QTest::newRow("A 1e-100, below the precision of tan") << 1e-100;
    QTest::newRow("A 0") << 0.0;
    QTest::newRow("A negative") << -0.3;
    QTest::newRow("A infinite") << std::numeric_limits<double>::infinity();
}

void TestRectifier::searchGivesUpWhereNoAngleServes() {
    QFETCH(double, lossParameterA);
    const CutoffAngleSearch search = findCutoffAngle(lossParameterA);
    QVERIFY(!search.found);
    // Whatever the input, the search stops within 1100 halvings.
    QVERIFY(search.halvings <= 1100);
}

void TestRectifier::designRefusals_data() {
    QTest::addColumn<QString>("circuit");
    QTest::addColumn<QString>("core");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("ripple");
    QTest::addColumn<double>("current");
    QTest::addColumn<RectifierOutcome>("outcome");
    const double inf = std::numeric_limits<double>::infinity();
    using O = RectifierOutcome;
    const QString bridge = "Мостовой", core = "Ленточный (ШЛ)";
    QTest::newRow("no circuit") << "" << core << 12.0 << 1.0 << 1.0 << O::NoCircuit;
    QTest::newRow("no core") << bridge << "" << 12.0 << 1.0 << 1.0 << O::NoCore;
    QTest::newRow("voltage 0, code 5") << bridge << core << 0.0 << 1.0 << 1.0 << O::RectifiedVoltageNotPositive;
    QTest::newRow("voltage negative, code 5")
        << bridge << core << -12.0 << 1.0 << 1.0 << O::RectifiedVoltageNotPositive;
    // Ripple is in percent: 0.5 is refused and exactly 1 is accepted.
    QTest::newRow("ripple 0.5 %, code 6") << bridge << core << 12.0 << 0.5 << 1.0 << O::RippleBelowOnePercent;
    QTest::newRow("ripple exactly 1 %") << bridge << core << 12.0 << 1.0 << 1.0 << O::Designed;
    QTest::newRow("current 0, code 7") << bridge << core << 12.0 << 1.0 << 0.0 << O::LoadCurrentNotPositive;
    QTest::newRow("voltage checked before current")
        << bridge << core << 0.0 << 1.0 << 0.0 << O::RectifiedVoltageNotPositive;
    // Infinite inputs get out-of-range outcomes, distinct from the not-positive ones.
    QTest::newRow("voltage infinite") << bridge << core << inf << 1.0 << 1.0 << O::RectifiedVoltageOutOfRange;
    QTest::newRow("ripple infinite") << bridge << core << 12.0 << inf << 1.0 << O::RippleOutOfRange;
    QTest::newRow("current infinite") << bridge << core << 12.0 << 1.0 << inf << O::LoadCurrentOutOfRange;
    QTest::newRow("half-wave 1 V 1 A: no cutoff angle")
        << "Однополупериодный" << core << 1.0 << 1.0 << 1.0 << O::CutoffAngleNotFound;
    // Working designs for two of the other circuits, on the other two cores.
    QTest::newRow("doubler 300 V 0.1 A") << "С удвоением"
                                         << "Тороидальный (ОЛ)" << 300.0 << 5.0 << 0.1 << O::Designed;
    QTest::newRow("full-wave on ПЛ 24 V 2 A") << "Двухполупериодный"
                                              << "Ленточный (ПЛ)" << 24.0 << 2.0 << 2.0 << O::Designed;
}

void TestRectifier::designRefusals() {
    QFETCH(QString, circuit);
    QFETCH(QString, core);
    QFETCH(double, voltage);
    QFETCH(double, ripple);
    QFETCH(double, current);
    QFETCH(RectifierOutcome, outcome);
    RectifierState state;
    QCOMPARE(designRectifier(state, circuit.toStdString(), core.toStdString(), voltage, ripple, current), outcome);
    const bool designed = outcome == RectifierOutcome::Designed;
    // On a fresh state a refused design leaves the winding voltage and total resistance not
    // positive, while a design sets both positive.
    QCOMPARE(state.windingVoltage_V > 0, designed);
    QCOMPARE(state.totalResistance_Ohm > 0, designed);
    if (designed) {
        const RectifierResultSet set = rectifierResultSet(state);
        for (double value : {set.windingVoltage_V, set.windingCurrent_A, set.peakDiodeCurrent_A,
                             set.averageDiodeCurrent_A, set.effectiveDiodeCurrent_A, set.capacitance_uF, set.power_W})
            QVERIFY(std::isfinite(value) && value > 0);
        // The peak winding voltage lies above U0, and the diodes' peak above their mean current.
        QVERIFY(std::sqrt(2.0) * state.windingVoltage_V / state.voltageFactor > voltage);
        QVERIFY(state.peakDiodeCurrent_A > state.averageDiodeCurrent_A);
    }
}

void TestRectifier::refusedDesignKeepsResultsButStoresWhatWasRead() {
    RectifierState state = exampleDesign();
    const RectifierState before = state;
    QCOMPARE(designRectifier(state, "С удвоением", "Ленточный (ПЛ)", 20, 0.5, 3),
             RectifierOutcome::RippleBelowOnePercent);
    // The refused call still stores the doubler's pulses and voltage factor, the ПЛ core's two
    // wound legs and the voltage and current it read, but not the refused ripple, and the earlier
    // results stay as they were.
    QCOMPARE(state.pulsesPerPeriod, 1.0);
    QCOMPARE(state.voltageFactor, 0.5);
    QCOMPARE(state.woundLegs, 2.0);
    QCOMPARE(state.rectifiedVoltage_V, 20.0);
    QCOMPARE(state.loadCurrent_A, 3.0);
    QCOMPARE(state.ripple, before.ripple);
    QCOMPARE(state.totalResistance_Ohm, before.totalResistance_Ohm);
    QCOMPARE(state.windingVoltage_V, before.windingVoltage_V);
    QCOMPARE(state.capacitance_F, before.capacitance_F);

    // A failed cutoff angle search likewise keeps the previous results.
    RectifierState searchFailed = exampleDesign();
    QCOMPARE(designRectifier(searchFailed, "Однополупериодный", "Ленточный (ШЛ)", 1, 1, 1),
             RectifierOutcome::CutoffAngleNotFound);
    QCOMPARE(searchFailed.totalResistance_Ohm, before.totalResistance_Ohm);
    QCOMPARE(searchFailed.windingCurrent_A, before.windingCurrent_A);
}

void TestRectifier::loadCharacteristicWorkedExample() {
    RectifierState state = exampleDesign();
    QCOMPARE(computeLoadCharacteristic(state, 0.5), LoadCharacteristicOutcome::Computed);
    QCOMPARE(state.characteristicCurrent_A, 0.5);
    // Less current than the 1 A design gives more than the 12 V design voltage.
    QCOMPARE(displayRounded(state.characteristicVoltage_V, 1), std::string("13.7"));
    QCOMPARE(rectifierResultSet(state).characteristicVoltage_V, 13.7);
}

void TestRectifier::loadCharacteristicLimits_data() {
    QTest::addColumn<double>("current");
    QTest::addColumn<LoadCharacteristicOutcome>("outcome");
    using O = LoadCharacteristicOutcome;
    // The design current is 1 A, so these currents are also multiples of I0; both ends of 0.1 to 2
    // are accepted.
    QTest::newRow("exactly 0.1 x I0") << 0.1 << O::Computed;
    QTest::newRow("exactly 2 x I0") << 2.0 << O::Computed;
    QTest::newRow("below 0.1 x I0, code 8") << 0.099 << O::CurrentOutOfRange;
    QTest::newRow("above 2 x I0, code 8") << 2.001 << O::CurrentOutOfRange;
    QTest::newRow("zero, code 8") << 0.0 << O::CurrentOutOfRange;
}

void TestRectifier::loadCharacteristicLimits() {
    QFETCH(double, current);
    QFETCH(LoadCharacteristicOutcome, outcome);
    RectifierState state = exampleDesign();
    QCOMPARE(computeLoadCharacteristic(state, current), outcome);
    // The current is kept only with the voltage computed for it.
    QCOMPARE(state.characteristicCurrent_A, outcome == LoadCharacteristicOutcome::Computed ? current : 0.0);
    if (outcome == LoadCharacteristicOutcome::Computed) {
        // More current, more drop: the output stays below the no-load peak.
        QVERIFY(state.characteristicVoltage_V < std::sqrt(2.0) * state.windingVoltage_V);
        QVERIFY(state.characteristicVoltage_V > 0);
    } else {
        QCOMPARE(state.characteristicVoltage_V, 0.0);
    }
}

void TestRectifier::loadCharacteristicAtDesignCurrentGivesDesignVoltage_data() {
    QTest::addColumn<QString>("circuit");
    for (const RectifierCircuit& circuit : rectifierCircuits)
        QTest::newRow(std::string(circuit.item).c_str()) << QString::fromUtf8(circuit.item.data(), circuit.item.size());
}

void TestRectifier::loadCharacteristicAtDesignCurrentGivesDesignVoltage() {
    QFETCH(QString, circuit);
    RectifierState state;
    // Toroidal core, 48 V, 2 % ripple, 0.8 A.
    QCOMPARE(designRectifier(state, circuit.toStdString(), "Тороидальный (ОЛ)", 48, 2, 0.8),
             RectifierOutcome::Designed);
    QCOMPARE(computeLoadCharacteristic(state, 0.8), LoadCharacteristicOutcome::Computed);
    // At the design current the characteristic must give back the design voltage within 1e-9.
    QVERIFY(std::fabs(state.characteristicVoltage_V - 48.0) < 1e-9);
    // Half the current gives a higher output, twice the current a lower one.
    QCOMPARE(computeLoadCharacteristic(state, 0.4), LoadCharacteristicOutcome::Computed);
    const double atHalf = state.characteristicVoltage_V;
    QCOMPARE(computeLoadCharacteristic(state, 1.6), LoadCharacteristicOutcome::Computed);
    QVERIFY(atHalf > 48.0 && state.characteristicVoltage_V < 48.0);
}

void TestRectifier::loadCharacteristicWithoutDesign() {
    RectifierState opened;
    // A fresh state reports NoLoadCurrent and keeps the characteristic current at 0.
    QCOMPARE(computeLoadCharacteristic(opened, 0.5), LoadCharacteristicOutcome::NoLoadCurrent);
    QCOMPARE(opened.characteristicCurrent_A, 0.0);

    RectifierState failedFirst;
    QCOMPARE(designRectifier(failedFirst, "Мостовой", "Ленточный (ШЛ)", 12, 0.5, 1),
             RectifierOutcome::RippleBelowOnePercent);
    // A first design refused on ripple still stores the load current, so the result is NoDesign
    // rather than NoLoadCurrent.
    QCOMPARE(computeLoadCharacteristic(failedFirst, 0.5), LoadCharacteristicOutcome::NoDesign);

    RectifierState badVoltageStored = exampleDesign();
    QCOMPARE(designRectifier(badVoltageStored, "Мостовой", "Ленточный (ШЛ)", -5, 1, 1),
             RectifierOutcome::RectifiedVoltageNotPositive);
    // After a call refused on its −5 V, the characteristic reports NoDesign even though an earlier
    // design had succeeded.
    QCOMPARE(computeLoadCharacteristic(badVoltageStored, 0.5), LoadCharacteristicOutcome::NoDesign);

    RectifierState tooMuchLoss = exampleDesign();
    QCOMPARE(designRectifier(tooMuchLoss, "Мостовой", "Ленточный (ШЛ)", 1, 1, 1),
             RectifierOutcome::CutoffAngleNotFound);
    // The old design's resistance at the newly read 1 V: no angle serves.
    QCOMPARE(computeLoadCharacteristic(tooMuchLoss, 2), LoadCharacteristicOutcome::CutoffAngleNotFound);
}

void TestRectifier::resultSetRoundsAsShown() {
    RectifierState state;
    // Values are set by hand so that they sit on or near rounding ties.
    state.windingVoltage_V = 12.25;
    state.windingCurrent_A = 1.0005;
    state.peakDiodeCurrent_A = 2.0625;
    state.averageDiodeCurrent_A = 0.4375;
    state.effectiveDiodeCurrent_A = 1.2345678;
    state.capacitance_F = 0.0012345679;
    state.characteristicCurrent_A = 0.333;
    state.characteristicVoltage_V = 13.65;
    const RectifierResultSet set = rectifierResultSet(state);
    // 12.25 is exact in binary, so this true tie rounds half to even, down to 12.2.
    QCOMPARE(set.windingVoltage_V, 12.2);
    QCOMPARE(set.windingCurrent_A, 1.0);
    // 2.0625 and 0.4375 are exact ties at three decimals: 2.062 keeps the even 2, and 0.438 goes
    // up to the even 8.
    QCOMPARE(set.peakDiodeCurrent_A, 2.062);
    QCOMPARE(set.averageDiodeCurrent_A, 0.438);
    QCOMPARE(set.effectiveDiodeCurrent_A, 1.235);
    // 0.0012345679 F is 1234.5679 µF, shown as 1234, so microfarads are cut to whole units rather
    // than rounded to nearest.
    QCOMPARE(set.capacitance_uF, 1234.0);
    QCOMPARE(set.power_W, 12.0); // 12.25 x 1.0005, not 12.2 x 1
    QCOMPARE(set.characteristicCurrent_A, 0.333);
    // Compared with roundHalfEven itself, since 13.65 has no exact binary form and a literal would
    // fix which way it falls.
    QCOMPARE(set.characteristicVoltage_V, roundHalfEven(13.65, 1));
}

QTEST_GUILESS_MAIN(TestRectifier)
#include "test_rectifier.moc"
