#include "power/mains_transformer.h"
#include "power/transformer_cores.h"

#include "framework/number_rules.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace kelvra;

Q_DECLARE_METATYPE(WindingEntryOutcome)
Q_DECLARE_METATYPE(MainsDesignOutcome)

namespace {

// One winding of 12 V and 2 A on a Ш core at 220 V: the window's own worked example.
MainsTransformerState exampleState() {
    MainsTransformerState state;
    enterMainsWinding(state, "Ш", "1 обм.", 220, 12, 2);
    return state;
}

} // namespace

class TestMainsTransformer : public QObject {
    Q_OBJECT
private slots:
    void listTextsGiveNumbers_data();
    void listTextsGiveNumbers();
    void coreLoadingRows_data();
    void coreLoadingRows();
    void entryTakesRowOfThePlainSum_data();
    void entryTakesRowOfThePlainSum();
    void workedExample();
    void entryRefusals_data();
    void entryRefusals();
    void refusedEntryKeepsWhatWasRead();
    void entriesCountUpToTheDeclaredWindings();
    void storeTakesOneEntryBeyondFiveThenRefuses();
    void designRefusals_data();
    void designRefusals();
    void sectionExactlyRecommendedIsAccepted();
    void windingsNeverEnteredCountAsZero();
    void refusedEntryCellCountsAsNeverEntered();
    void storedLowMainsVoltageRefusesDesign();
};

void TestMainsTransformer::listTextsGiveNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("coreType");
    QTest::addColumn<int>("windingCount");
    QTest::newRow("Ш") << "Ш" << 1 << 0;
    QTest::newRow("ШЛ") << "ШЛ" << 2 << 0;
    QTest::newRow("П") << "П" << 3 << 0;
    QTest::newRow("ПЛ") << "ПЛ" << 4 << 0;
    QTest::newRow("ОЛ") << "ОЛ" << 5 << 0;
    QTest::newRow("lower case ш") << "ш" << 0 << 0;
    QTest::newRow("Latin O in OЛ") << "OЛ" << 0 << 0;
    QTest::newRow("trailing blank") << "Ш " << 0 << 0;
    QTest::newRow("nothing chosen") << "" << 0 << 0;
    QTest::newRow("1 обм.") << "1 обм." << 0 << 1;
    QTest::newRow("3 обм.") << "3 обм." << 0 << 3;
    QTest::newRow("5 обм.") << "5 обм." << 0 << 5;
    QTest::newRow("without full stop") << "2 обм" << 0 << 0;
    QTest::newRow("six windings") << "6 обм." << 0 << 0;
}

void TestMainsTransformer::listTextsGiveNumbers() {
    QFETCH(QString, text);
    QFETCH(int, coreType);
    QFETCH(int, windingCount);
    QCOMPARE(mainsCoreTypeNumber(text.toStdString()), coreType);
    QCOMPARE(mainsWindingCount(text.toStdString()), windingCount);
}

void TestMainsTransformer::coreLoadingRows_data() {
    QTest::addColumn<QString>("core");
    QTest::addColumn<double>("powerSum");
    QTest::addColumn<double>("induction");
    QTest::addColumn<double>("density");
    QTest::newRow("Ш at 10 W, first row") << "Ш" << 10.0 << 1.1 << 4.8;
    QTest::newRow("ШЛ just above 10 W") << "ШЛ" << 10.001 << 1.4 << 4.2;
    QTest::newRow("П at 20 W") << "П" << 20.0 << 1.2 << 4.8;
    QTest::newRow("ПЛ just above 20 W") << "ПЛ" << 20.5 << 1.55 << 4.1;
    QTest::newRow("ОЛ at 50 W") << "ОЛ" << 50.0 << 1.55 << 4.1;
    QTest::newRow("Ш just above 50 W") << "Ш" << 50.5 << 1.35 << 3.0;
    QTest::newRow("ШЛ at 100 W") << "ШЛ" << 100.0 << 1.6 << 3.0;
    QTest::newRow("П at 70 W") << "П" << 70.0 << 1.35 << 3.6;
    QTest::newRow("ШЛ at 150 W") << "ШЛ" << 150.0 << 1.5 << 2.5;
    QTest::newRow("П just above 100 W") << "П" << 100.5 << 1.3 << 2.9;
    QTest::newRow("ПЛ at 200 W") << "ПЛ" << 200.0 << 1.5 << 2.9;
    QTest::newRow("ОЛ just above 200 W") << "ОЛ" << 200.5 << 1.4 << 2.3;
    QTest::newRow("Ш at 500 W") << "Ш" << 500.0 << 1.15 << 2.0;
    QTest::newRow("ШЛ just above 500 W") << "ШЛ" << 500.5 << 1.3 << 1.6;
    QTest::newRow("П far above 500 W") << "П" << 1e6 << 1.1 << 2.0;
    QTest::newRow("tiny power, first row") << "ОЛ" << 1e-9 << 1.2 << 5.4;
}

void TestMainsTransformer::coreLoadingRows() {
    QFETCH(QString, core);
    QFETCH(double, powerSum);
    QFETCH(double, induction);
    QFETCH(double, density);
    const CoreLoading loading = mainsCoreLoading(mainsCoreTypeNumber(core.toStdString()), powerSum);
    QCOMPARE(loading.induction_T, induction);
    QCOMPARE(loading.currentDensity_A_per_mm2, density);
}

void TestMainsTransformer::entryTakesRowOfThePlainSum_data() {
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("induction");
    QTest::newRow("sum 10 W exactly takes the lower row") << 10.0 << 1.0 << 1.1;
    QTest::newRow("sum 8 W, overall 12 W, takes the first row") << 8.0 << 1.0 << 1.1;
    QTest::newRow("sum just above 10 W") << 10.0 << 1.01 << 1.2;
    QTest::newRow("sum 500 W exactly") << 250.0 << 2.0 << 1.15;
    QTest::newRow("sum just above 500 W") << 250.0 << 2.01 << 1.1;
}

void TestMainsTransformer::entryTakesRowOfThePlainSum() {
    QFETCH(double, voltage);
    QFETCH(double, current);
    QFETCH(double, induction);
    MainsTransformerState state;
    const WindingEntry entry = enterMainsWinding(state, "Ш", "1 обм.", 220, voltage, current);
    QCOMPARE(entry.outcome, WindingEntryOutcome::Entered);
    QCOMPARE(state.induction_T, induction);
}

void TestMainsTransformer::workedExample() {
    MainsTransformerState state;
    const WindingEntry entry = enterMainsWinding(state, "Ш", "1 обм.", 220, 12, 2);
    QCOMPARE(entry.outcome, WindingEntryOutcome::Entered);
    QCOMPARE(state.secondaryPowerSum_W, 24.0);
    QCOMPARE(state.induction_T, 1.35);
    QCOMPARE(state.currentDensity_A_per_mm2, 3.5);
    QCOMPARE(displayRounded(entry.overallPower_W, 1), std::string("36"));
    QCOMPARE(displayRounded(entry.recommendedSection_cm2, 1), std::string("1.7"));
    QVERIFY(entry.allEntered);
    QCOMPARE(state.nextWinding, 2);

    const MainsTransformerDesign design = designMainsTransformer(state, 10);
    QCOMPARE(design.outcome, MainsDesignOutcome::Designed);
    QCOMPARE(design.turnsPerVolt, 50 / 13.5);
    QCOMPARE(design.mainsTurns, 815.0);
    QCOMPARE(design.mainsCurrent_A, 0.12);
    QCOMPARE(design.mainsWireDiameter_mm, 0.2);
    QCOMPARE(design.windingCount, 1);
    QVERIFY(design.windings[1].entered);
    QCOMPARE(design.windings[1].voltage_V, 12.0);
    QCOMPARE(design.windings[1].current_A, 2.0);
    QCOMPARE(design.windings[1].turns, 44.0);
    QCOMPARE(design.windings[1].wireDiameter_mm, 0.85);
    QCOMPARE(state.section_cm2, 10.0);
}

void TestMainsTransformer::entryRefusals_data() {
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("count");
    QTest::addColumn<double>("mains");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("current");
    QTest::addColumn<WindingEntryOutcome>("outcome");
    const double inf = std::numeric_limits<double>::infinity();
    using O = WindingEntryOutcome;
    QTest::newRow("no core type") << ""
                                  << "1 обм." << 220.0 << 12.0 << 2.0 << O::NoCoreType;
    QTest::newRow("no winding count") << "Ш"
                                      << "" << 220.0 << 12.0 << 2.0 << O::NoWindingCount;
    QTest::newRow("mains 0.5 V") << "Ш"
                                 << "1 обм." << 0.5 << 12.0 << 2.0 << O::MainsVoltageInvalid;
    QTest::newRow("mains exactly 1 V") << "Ш"
                                       << "1 обм." << 1.0 << 12.0 << 2.0 << O::Entered;
    QTest::newRow("mains infinite") << "Ш"
                                    << "1 обм." << inf << 12.0 << 2.0 << O::MainsVoltageInvalid;
    QTest::newRow("winding 0.5 V") << "Ш"
                                   << "1 обм." << 220.0 << 0.5 << 2.0 << O::WindingVoltageInvalid;
    QTest::newRow("winding exactly 1 V") << "Ш"
                                         << "1 обм." << 220.0 << 1.0 << 2.0 << O::Entered;
    QTest::newRow("current 0") << "Ш"
                               << "1 обм." << 220.0 << 12.0 << 0.0 << O::WindingCurrentInvalid;
    QTest::newRow("current negative") << "Ш"
                                      << "1 обм." << 220.0 << 12.0 << -1.0 << O::WindingCurrentInvalid;
    QTest::newRow("tiny current accepted") << "Ш"
                                           << "1 обм." << 220.0 << 12.0 << 1e-9 << O::Entered;
    QTest::newRow("power overflows") << "Ш"
                                     << "1 обм." << 220.0 << 1e300 << 1e10 << O::WindingCurrentInvalid;
}

void TestMainsTransformer::entryRefusals() {
    QFETCH(QString, core);
    QFETCH(QString, count);
    QFETCH(double, mains);
    QFETCH(double, voltage);
    QFETCH(double, current);
    QFETCH(WindingEntryOutcome, outcome);
    MainsTransformerState state;
    const WindingEntry entry =
        enterMainsWinding(state, core.toStdString(), count.toStdString(), mains, voltage, current);
    QCOMPARE(entry.outcome, outcome);
    const bool entered = outcome == WindingEntryOutcome::Entered;
    QCOMPARE(state.nextWinding, entered ? 2 : 1);
    QCOMPARE(state.secondaryPowerSum_W, entered ? voltage * current : 0.0);
    QVERIFY(std::isfinite(entry.overallPower_W) && std::isfinite(entry.recommendedSection_cm2));
}

void TestMainsTransformer::refusedEntryKeepsWhatWasRead() {
    MainsTransformerState state = exampleState();
    const WindingEntry refused = enterMainsWinding(state, "ПЛ", "3 обм.", 110, 24, 0);
    QCOMPARE(refused.outcome, WindingEntryOutcome::WindingCurrentInvalid);
    QCOMPARE(state.coreType, 4);
    QCOMPARE(state.windingCount, 3);
    QCOMPARE(state.mainsVoltage_V, 110.0);
    QCOMPARE(state.windingVoltage_V[2], 24.0);
    QCOMPARE(state.windingCurrent_A[2], 0.0);
    QCOMPARE(state.nextWinding, 2);
    QCOMPARE(state.secondaryPowerSum_W, 24.0);
    QCOMPARE(state.induction_T, 1.35); // the row of the last successful entry

    const WindingEntry entered = enterMainsWinding(state, "ПЛ", "3 обм.", 110, 24, 1);
    QCOMPARE(entered.outcome, WindingEntryOutcome::Entered);
    QCOMPARE(state.windingCurrent_A[2], 1.0);
    QCOMPARE(state.secondaryPowerSum_W, 48.0);
    // The row is taken again with the core type of this entry.
    QCOMPARE(state.induction_T, 1.55);
    QCOMPARE(state.currentDensity_A_per_mm2, 4.1);
}

void TestMainsTransformer::entriesCountUpToTheDeclaredWindings() {
    MainsTransformerState state;
    QVERIFY(!enterMainsWinding(state, "Ш", "3 обм.", 220, 6, 1).allEntered);
    QCOMPARE(state.nextWinding, 2);
    QVERIFY(!enterMainsWinding(state, "Ш", "3 обм.", 220, 6, 1).allEntered);
    QVERIFY(enterMainsWinding(state, "Ш", "3 обм.", 220, 6, 1).allEntered);
    QCOMPARE(state.nextWinding, 4);
    QCOMPARE(state.secondaryPowerSum_W, 18.0);
}

void TestMainsTransformer::storeTakesOneEntryBeyondFiveThenRefuses() {
    MainsTransformerState state;
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(enterMainsWinding(state, "Ш", "5 обм.", 220, 2, 1).outcome, WindingEntryOutcome::Entered);
    QCOMPARE(state.secondaryPowerSum_W, 12.0);
    QCOMPARE(enterMainsWinding(state, "Ш", "5 обм.", 220, 2, 1).outcome, WindingEntryOutcome::WindingStoreFull);
    QCOMPARE(state.secondaryPowerSum_W, 12.0);
    QCOMPARE(state.nextWinding, 7);
    const MainsTransformerDesign design = designMainsTransformer(state, 10);
    QCOMPARE(design.outcome, MainsDesignOutcome::Designed);
    QCOMPARE(design.windingCount, 5);
}

void TestMainsTransformer::designRefusals_data() {
    QTest::addColumn<double>("section");
    QTest::addColumn<MainsDesignOutcome>("outcome");
    using O = MainsDesignOutcome;
    QTest::newRow("section 0") << 0.0 << O::SectionNotPositive;
    QTest::newRow("section negative") << -3.0 << O::SectionNotPositive;
    QTest::newRow("section 1.7 below the unrounded 1.71") << 1.7 << O::SectionBelowRecommended;
    QTest::newRow("section infinite") << std::numeric_limits<double>::infinity() << O::SectionOutOfRange;
    QTest::newRow("section 1.72 accepted") << 1.72 << O::Designed;
}

void TestMainsTransformer::designRefusals() {
    QFETCH(double, section);
    QFETCH(MainsDesignOutcome, outcome);
    MainsTransformerState state = exampleState();
    const MainsTransformerDesign design = designMainsTransformer(state, section);
    QCOMPARE(design.outcome, outcome);
    QCOMPARE(state.section_cm2, section);
}

void TestMainsTransformer::sectionExactlyRecommendedIsAccepted() {
    MainsTransformerState state = exampleState();
    QCOMPARE(designMainsTransformer(state, state.recommendedSection_cm2).outcome, MainsDesignOutcome::Designed);
    MainsTransformerState empty;
    QCOMPARE(designMainsTransformer(empty, 10).outcome, MainsDesignOutcome::NothingEntered);
}

void TestMainsTransformer::windingsNeverEnteredCountAsZero() {
    MainsTransformerState state;
    enterMainsWinding(state, "Ш", "3 обм.", 220, 12, 2);
    const MainsTransformerDesign design = designMainsTransformer(state, 10);
    QCOMPARE(design.outcome, MainsDesignOutcome::Designed);
    QCOMPARE(design.windingCount, 3);
    for (std::size_t k : {2u, 3u}) {
        QVERIFY(!design.windings[k].entered);
        QCOMPARE(design.windings[k].turns, 0.0);
        QCOMPARE(design.windings[k].wireDiameter_mm, 0.0);
    }
}

void TestMainsTransformer::refusedEntryCellCountsAsNeverEntered() {
    MainsTransformerState state;
    enterMainsWinding(state, "Ш", "2 обм.", 220, 12, 2);
    QCOMPARE(enterMainsWinding(state, "Ш", "2 обм.", 220, 5, -4).outcome, WindingEntryOutcome::WindingCurrentInvalid);
    const MainsTransformerDesign design = designMainsTransformer(state, 10);
    QCOMPARE(design.outcome, MainsDesignOutcome::Designed);
    QVERIFY(!design.windings[2].entered);
    QCOMPARE(design.windings[2].voltage_V, 0.0);
    QCOMPARE(design.windings[2].wireDiameter_mm, 0.0);
}

void TestMainsTransformer::storedLowMainsVoltageRefusesDesign() {
    MainsTransformerState state = exampleState();
    QCOMPARE(enterMainsWinding(state, "Ш", "1 обм.", 0, 12, 2).outcome, WindingEntryOutcome::MainsVoltageInvalid);
    QCOMPARE(designMainsTransformer(state, 10).outcome, MainsDesignOutcome::MainsVoltageInvalid);
}

QTEST_GUILESS_MAIN(TestMainsTransformer)
#include "test_mains_transformer.moc"
