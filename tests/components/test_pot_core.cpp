#include "components/pot_core.h"

#include <QTest>
#include <limits>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::PotCoreMode)
Q_DECLARE_METATYPE(kelvra::PotCoreOutcome)

class TestPotCore : public QObject {
    Q_OBJECT
private slots:
    void coreTable_data();
    void coreTable();
    void lookupIsExact_data();
    void lookupIsExact();
    void computes_data();
    void computes();
    void refuses_data();
    void refuses();
};

void TestPotCore::coreTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("coefficient");
    QTest::newRow("СБ-9а") << "СБ-9а" << 7.1;
    QTest::newRow("СБ-12а") << "СБ-12а" << 6.7;
    QTest::newRow("СБ-23-11а") << "СБ-23-11а" << 4.0;
    QTest::newRow("СБ-23-17а") << "СБ-23-17а" << 4.5;
    QTest::newRow("СБ-28а") << "СБ-28а" << 4.3;
    QTest::newRow("СБ-34а") << "СБ-34а" << 4.4;
}

void TestPotCore::coreTable() {
    QFETCH(QString, name);
    QFETCH(double, coefficient);
    const auto k = potCoreCoefficient(name.toStdString());
    QVERIFY(k.has_value());
    QCOMPARE(*k, coefficient);
    QCOMPARE(potCores().size(), std::size_t{6});
}

void TestPotCore::lookupIsExact_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin C and a") << "CБ-12a";
    QTest::newRow("lower case") << "сб-12а";
    QTest::newRow("trailing blank") << "СБ-12а ";
    QTest::newRow("empty") << "";
    QTest::newRow("unknown size") << "СБ-14а";
}

void TestPotCore::lookupIsExact() {
    QFETCH(QString, text);
    QVERIFY(!potCoreCoefficient(text.toStdString()).has_value());
}

void TestPotCore::computes_data() {
    QTest::addColumn<QString>("core");
    QTest::addColumn<PotCoreMode>("mode");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("СБ-12а 100 uH gives 67 turns") << "СБ-12а" << PotCoreMode::Turns << 100.0 << 67.0;
    QTest::newRow("СБ-12а 67 turns give 100 uH") << "СБ-12а" << PotCoreMode::Inductance << 67.0 << 100.0;
    QTest::newRow("СБ-23-11а 2 uH: 5.66 shows 6 turns") << "СБ-23-11а" << PotCoreMode::Turns << 2.0 << 6.0;
    QTest::newRow("exact half 6.5 turns goes to even 6") << "СБ-23-11а" << PotCoreMode::Turns << 2.640625 << 6.0;
    QTest::newRow("СБ-9а 10 turns: 1.98373 uH to 2 decimals") << "СБ-9а" << PotCoreMode::Inductance << 10.0 << 1.98;
}

void TestPotCore::computes() {
    QFETCH(QString, core);
    QFETCH(PotCoreMode, mode);
    QFETCH(double, value);
    QFETCH(double, expected);
    const PotCoreResult r = computePotCore(mode, *potCoreCoefficient(core.toStdString()), value);
    QCOMPARE(r.outcome, PotCoreOutcome::Computed);
    QCOMPARE(mode == PotCoreMode::Turns ? r.turns : r.inductance_uH, expected);
}

void TestPotCore::refuses_data() {
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<PotCoreMode>("mode");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<double>("value");
    QTest::addColumn<PotCoreOutcome>("outcome");
    QTest::newRow("zero value") << PotCoreMode::Turns << 6.7 << 0.0 << PotCoreOutcome::ValueInvalid;
    QTest::newRow("negative value") << PotCoreMode::Turns << 6.7 << -5.0 << PotCoreOutcome::ValueInvalid;
    QTest::newRow("overflowed value") << PotCoreMode::Inductance << 6.7 << inf << PotCoreOutcome::ValueInvalid;
    QTest::newRow("value checked before the core") << PotCoreMode::Turns << 0.0 << 0.0 << PotCoreOutcome::ValueInvalid;
    QTest::newRow("no core chosen") << PotCoreMode::Turns << 0.0 << 100.0 << PotCoreOutcome::CoreNotChosen;
    QTest::newRow("inductance beyond range")
        << PotCoreMode::Inductance << 1e-10 << 1e300 << PotCoreOutcome::ResultOutOfRange;
}

void TestPotCore::refuses() {
    QFETCH(PotCoreMode, mode);
    QFETCH(double, coefficient);
    QFETCH(double, value);
    QFETCH(PotCoreOutcome, outcome);
    const PotCoreResult r = computePotCore(mode, coefficient, value);
    QCOMPARE(r.outcome, outcome);
    QCOMPARE(r.turns, 0.0);
    QCOMPARE(r.inductance_uH, 0.0);
}

QTEST_GUILESS_MAIN(TestPotCore)
#include "test_pot_core.moc"
