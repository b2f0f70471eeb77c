// The voltage divider computation: worked examples of both kinds, the decimals that keep three
// significant digits, and every refusal in reading order.
#include "misc/voltage_divider.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::DividerKind)
Q_DECLARE_METATYPE(kelvra::DividerOutcome)

class TestVoltageDivider : public QObject {
    Q_OBJECT
private slots:
    void divides_data();
    void divides();
    void elementsRebuildTheRatioAndTheTotal_data();
    void elementsRebuildTheRatioAndTheTotal();
    void decimals_data();
    void decimals();
    void refuses_data();
    void refuses();
};

void TestVoltageDivider::divides_data() {
    QTest::addColumn<DividerKind>("kind");
    QTest::addColumn<double>("uin");
    QTest::addColumn<double>("uout");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("lower");
    QTest::addColumn<int>("upperDecimals");
    QTest::addColumn<int>("lowerDecimals");
    const auto R = DividerKind::Resistive;
    const auto C = DividerKind::Capacitive;
    QTest::newRow("12 V to 5 V across 10 kOhm") << R << 12.0 << 5.0 << 10.0 << 5.833 << 4.167 << 3 << 3;
    QTest::newRow("halving 1000 Ohm") << R << 10.0 << 5.0 << 1000.0 << 500.0 << 500.0 << 3 << 3;
    QTest::newRow("small output: R2 to three significant digits")
        << R << 1000.0 << 1.0 << 10.0 << 9.99 << 0.01 << 3 << 4;
    QTest::newRow("0.123 of 0.1 kOhm: 0.0123 kept to four decimals")
        << R << 1.0 << 0.123 << 0.1 << 0.0877 << 0.0123 << 4 << 4;
    QTest::newRow("capacitive 12 V to 5 V, 100 nF in series")
        << C << 12.0 << 5.0 << 100.0 << 171.429 << 240.0 << 3 << 3;
    QTest::newRow("capacitive halving: two of twice the total") << C << 10.0 << 5.0 << 47.0 << 94.0 << 94.0 << 3 << 3;
    QTest::newRow("capacitive tenth: C2 nine times C1") << C << 10.0 << 1.0 << 9.0 << 10.0 << 90.0 << 3 << 3;
}

void TestVoltageDivider::divides() {
    QFETCH(DividerKind, kind);
    QFETCH(double, uin);
    QFETCH(double, uout);
    QFETCH(double, total);
    const DividerResult r = designVoltageDivider(kind, uin, uout, total);
    QCOMPARE(r.outcome, DividerOutcome::Computed);
    QTEST(r.upper, "upper");
    QTEST(r.lower, "lower");
    QTEST(r.upperDecimals, "upperDecimals");
    QTEST(r.lowerDecimals, "lowerDecimals");
}

void TestVoltageDivider::elementsRebuildTheRatioAndTheTotal_data() {
    QTest::addColumn<DividerKind>("kind");
    QTest::addColumn<double>("uin");
    QTest::addColumn<double>("uout");
    QTest::addColumn<double>("total");
    for (const DividerKind kind : {DividerKind::Resistive, DividerKind::Capacitive}) {
        const char* name = kind == DividerKind::Resistive ? "resistive" : "capacitive";
        QTest::addRow("%s, 230 V to 3.3 V, 4700", name) << kind << 230.0 << 3.3 << 4700.0;
        QTest::addRow("%s, 1.5 V to 1.2 V, 2.2", name) << kind << 1.5 << 1.2 << 2.2;
        QTest::addRow("%s, 10 kV to 100 V, 1", name) << kind << 10000.0 << 100.0 << 1.0;
    }
}

// The divider made of the two elements divides the input voltage to the output voltage and adds
// up to the total (in series for both kinds): the answers are checked by circuit laws, not by the
// formulas that made them.
void TestVoltageDivider::elementsRebuildTheRatioAndTheTotal() {
    QFETCH(DividerKind, kind);
    QFETCH(double, uin);
    QFETCH(double, uout);
    QFETCH(double, total);
    const DividerResult r = designVoltageDivider(kind, uin, uout, total);
    QCOMPARE(r.outcome, DividerOutcome::Computed);
    // Impedances at any frequency: R itself, or 1/C up to a common factor.
    const double z1 = kind == DividerKind::Resistive ? r.upper : 1 / r.upper;
    const double z2 = kind == DividerKind::Resistive ? r.lower : 1 / r.lower;
    const double seriesTotal = kind == DividerKind::Resistive ? r.upper + r.lower : 1 / (z1 + z2);
    // Rounded to three significant digits or better: within 0.5 % of the exact divider.
    QVERIFY2(std::abs(uin * z2 / (z1 + z2) - uout) <= 0.005 * uout, qPrintable(QString::number(uin * z2 / (z1 + z2))));
    QVERIFY2(std::abs(seriesTotal - total) <= 0.005 * total, qPrintable(QString::number(seriesTotal)));
}

void TestVoltageDivider::decimals_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::newRow("5.8333: three") << 5.8333 << 3;
    QTest::newRow("1234.5: three") << 1234.5 << 3;
    QTest::newRow("0.5: three") << 0.5 << 3;
    QTest::newRow("0.099: four") << 0.099 << 4;
    QTest::newRow("0.01: four") << 0.01 << 4;
    QTest::newRow("0.000123: six") << 0.000123 << 6;
    QTest::newRow("1e-300: 302") << 1e-300 << 302;
}

void TestVoltageDivider::decimals() {
    QFETCH(double, value);
    QTEST(dividerDecimals(value), "decimals");
}

void TestVoltageDivider::refuses_data() {
    using O = DividerOutcome;
    QTest::addColumn<DividerKind>("kind");
    QTest::addColumn<double>("uin");
    QTest::addColumn<double>("uout");
    QTest::addColumn<double>("total");
    QTest::addColumn<DividerOutcome>("outcome");
    const double inf = std::numeric_limits<double>::infinity();
    const auto R = DividerKind::Resistive;
    const auto C = DividerKind::Capacitive;
    QTest::newRow("input voltage zero, read first") << R << 0.0 << -1.0 << 0.0 << O::InputVoltageInvalid;
    QTest::newRow("input voltage beyond the number range") << C << inf << 5.0 << 10.0 << O::InputVoltageInvalid;
    QTest::newRow("output voltage negative") << R << 12.0 << -5.0 << 10.0 << O::OutputVoltageInvalid;
    QTest::newRow("output equal to input") << R << 12.0 << 12.0 << 10.0 << O::OutputNotBelowInput;
    QTest::newRow("output above input, before the total") << C << 12.0 << 13.0 << 0.0 << O::OutputNotBelowInput;
    QTest::newRow("total zero") << R << 12.0 << 5.0 << 0.0 << O::TotalInvalid;
    QTest::newRow("total beyond the number range") << C << 12.0 << 5.0 << inf << O::TotalInvalid;
    QTest::newRow("C2 beyond the number range") << C << 1e300 << 1e-10 << 1e200 << O::ResultOutOfRange;
    QTest::newRow("R2 below the smallest number") << R << 1e300 << 1e-300 << 1e-300 << O::ResultOutOfRange;
}

void TestVoltageDivider::refuses() {
    QFETCH(DividerKind, kind);
    QFETCH(double, uin);
    QFETCH(double, uout);
    QFETCH(double, total);
    QTEST(designVoltageDivider(kind, uin, uout, total).outcome, "outcome");
}

QTEST_MAIN(TestVoltageDivider)
#include "test_voltage_divider.moc"
