// The toroidal coil computation: worked examples of the three questions and the refused cores.
#include "components/toroid.h"

#include <QTest>
#include <cmath>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::ToroidOutcome)

namespace {
enum class Question { Turns, Inductance, Permeability };

ToroidAnswer ask(Question question, double given, double permeability, const ToroidCore& core) {
    switch (question) {
    case Question::Turns:
        return toroidTurns(given, permeability, core);
    case Question::Inductance:
        return toroidInductance(given, permeability, core);
    case Question::Permeability:
        break;
    }
    return toroidPermeability(given, core);
}
} // namespace

Q_DECLARE_METATYPE(Question)

class TestToroid : public QObject {
    Q_OBJECT
private slots:
    void computed_data();
    void computed();
    void refused_data();
    void refused();
    void turnsAndInductanceAreInverse();
};

void TestToroid::computed_data() {
    QTest::addColumn<Question>("question");
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("permeability");
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("inner");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("expected");
    QTest::newRow("turns for 10 uH on mu 2000")
        << Question::Turns << 10.0 << 2000.0 << 20.0 << 10.0 << 5.0 << std::sqrt(7.5);
    QTest::newRow("inductance of 3 turns") << Question::Inductance << 3.0 << 2000.0 << 20.0 << 10.0 << 5.0 << 12.0;
    QTest::newRow("permeability from 20 uH at 5 turns")
        << Question::Permeability << 20.0 << 0.0 << 20.0 << 10.0 << 5.0 << 1200.0;
    QTest::newRow("inductance of 5 turns on mu 100")
        << Question::Inductance << 5.0 << 100.0 << 20.0 << 10.0 << 5.0 << 5.0 / 3.0;
    QTest::newRow("thin ring, mu 1") << Question::Inductance << 100.0 << 1.0 << 10.5 << 10.0 << 1.0
                                     << 10000.0 * 0.5 / (20.5 * 2500.0);
}

void TestToroid::computed() {
    QFETCH(Question, question);
    QFETCH(double, given);
    QFETCH(double, permeability);
    QFETCH(double, outer);
    QFETCH(double, inner);
    QFETCH(double, height);
    QFETCH(double, expected);
    const ToroidAnswer answer = ask(question, given, permeability, {outer, inner, height});
    QCOMPARE(answer.outcome, ToroidOutcome::Computed);
    QVERIFY2(std::abs(answer.value - expected) <= 1e-12 * expected, qPrintable(QString::number(answer.value, 'g', 17)));
}

void TestToroid::refused_data() {
    QTest::addColumn<Question>("question");
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("permeability");
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("inner");
    QTest::addColumn<double>("height");
    QTest::addColumn<ToroidOutcome>("outcome");
    const auto noRing = ToroidOutcome::OuterDiameterNotAboveInner;
    for (auto [name, question] : {std::pair{"turns", Question::Turns}, std::pair{"inductance", Question::Inductance},
                                  std::pair{"permeability", Question::Permeability}}) {
        QTest::addRow("%s, D equal to d", name) << question << 10.0 << 2000.0 << 10.0 << 10.0 << 5.0 << noRing;
        QTest::addRow("%s, D below d", name) << question << 10.0 << 2000.0 << 8.0 << 10.0 << 5.0 << noRing;
    }
    QTest::newRow("inductance beyond the double range")
        << Question::Inductance << 1e200 << 1e200 << 20.0 << 10.0 << 5.0 << ToroidOutcome::ResultOutOfRange;
    QTest::newRow("permeability beyond the double range")
        << Question::Permeability << 1e300 << 0.0 << 20.0 << 10.0 << 1e-300 << ToroidOutcome::ResultOutOfRange;
}

void TestToroid::refused() {
    QFETCH(Question, question);
    QFETCH(double, given);
    QFETCH(double, permeability);
    QFETCH(double, outer);
    QFETCH(double, inner);
    QFETCH(double, height);
    QFETCH(ToroidOutcome, outcome);
    QCOMPARE(ask(question, given, permeability, {outer, inner, height}).outcome, outcome);
}

void TestToroid::turnsAndInductanceAreInverse() {
    const ToroidCore core{36.0, 23.0, 10.0};
    const ToroidAnswer turns = toroidTurns(47.0, 600.0, core);
    QCOMPARE(turns.outcome, ToroidOutcome::Computed);
    const ToroidAnswer inductance = toroidInductance(turns.value, 600.0, core);
    QVERIFY(std::abs(inductance.value - 47.0) < 1e-9);
    const ToroidAnswer permeability = toroidPermeability(toroidInductance(5.0, 600.0, core).value, core);
    QVERIFY(std::abs(permeability.value - 600.0) < 1e-9);
}

QTEST_GUILESS_MAIN(TestToroid)
#include "test_toroid.moc"
