// The combination-frequency window driven through its real controls offscreen.
#include "framework/Modul1.h"
#include "misc/Komb.h"
#include "support/WindowCases.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QTextOption>
#include <memory>

using namespace kelvra;
using namespace kelvra::testing;

namespace {
// The order in which fill() and the rows' frequency lists use the fields: with OptF1 they hold
// F1's start and end and then F2; with OptF2, F1 and then F2's start and end, as
// variableFrequencyLabels shows.
const QStringList kInputs{"F1t", "Fobt", "F2t"};
// Only the start button is named; the other form settings keep their defaults.
const CaseForm kForm{.start = QStringLiteral("start")};

// Product lists as the window shows them.
const QString kSumHalf =
    QStringLiteral(" [3-го порядка 3F1, 2F2-F1] [6-го порядка 5F1-F2, 3F2-3F1] [9-го порядка 4F2-5F1]");
const QString kDifferenceHalf =
    QStringLiteral(" [4-го порядка 3F1-F2] [5-го порядка 2F2-3F1] [7-го порядка 5F1-2F2] [8-го порядка 3F2-5F1]");
const QString kSumOne = QStringLiteral(" [2-го порядка 2F1, 2F2] [4-го порядка 3F1-f2, 3F2-F1] [5-го порядка 4F2-F1] "
                                       "[6-го пордка 4F1-2F2] [8-го порядка 5F1-3F2, 5F2-3F1]");
const QString kDifferenceOne =
    QStringLiteral(" [4-го порядка 2F2-2F1] [6-го порядка 3F2-3F1] [8-го порядка 4F2-4F1] [10-го порядка 5F2-5F1]");
// It alone lacks a leading space, so kDifferenceFifth + kDifferenceQuarter puts exactly one space
// between the two windows.
const QString kDifferenceFifth = QStringLiteral("[4-го порядка 4F1] [8-го порядка 2F2-6F1]");
const QString kDifferenceQuarter = QStringLiteral(" [3-го порядка 3F1] [7-го порядка 2F2-5F1]");
const QString kSumThird = QStringLiteral(" [4-го порядка 4F1, 2F-2F1] [8-го порядка 3F2-5F1]");
} // namespace

class TestKomb : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void workedExamples_data();
    void workedExamples();
    void refusals_data();
    void refusals();
    void variableFrequencyLabels_data();
    void variableFrequencyLabels();
    void escEmptiesTheFiveFields();
    void controlsAtCreation();
    void enterVisitsTheControlsInOrder();

private:
    QLineEdit* edit(const QString& name) { return window->findChild<QLineEdit*>(name); }
    QPlainTextEdit* products() { return window->findChild<QPlainTextEdit*>(QStringLiteral("Infk")); }
    QRadioButton* option(const QString& name) { return window->findChild<QRadioButton*>(name); }
    QString labelText(const QString& name) { return driver->text(qPrintable(name)); }
    // texts needs at least as many entries as kInputs; each goes through the driver into the field
    // at the same position.
    void fill(const QStringList& texts) {
        for (int i = 0; i < kInputs.size(); ++i)
            driver->type(qPrintable(kInputs[i]), texts[i]);
    }
    void start() { driver->press("start"); }

    // init rebuilds driver and window before every test function run, once per data row, and
    // cleanup resets the driver, so nothing carries over between rows; window and scripted are
    // reassigned only in init.
    std::unique_ptr<WindowDriver> driver;
    ScriptedPlatform* scripted = nullptr;
    Komb* window = nullptr;
};

void TestKomb::init() {
    driver = std::make_unique<WindowDriver>();
    window = driver->open<Komb>();
    QVERIFY(window);
    // scripted points into the driver and is valid only until cleanup resets it.
    scripted = &driver->platform();
}

void TestKomb::cleanup() { driver.reset(); }

namespace {

// A design of the given output and variable frequency, with F1t, Fobt and F2t typed.
Entries design(const char* output, const char* variable, const QStringList& frequencies) {
    // The output option comes first and the variable one second; workedExamples reads inputs[0]
    // and inputs[1] as the options and the rest as typed fields.
    return Entries{chosen(output), chosen(variable)} + typed(kInputs, frequencies);
}

// The output range and the product list replace those of an earlier design, an empty list too; the
// inputs keep their texts.
WorkedExample example(const char* output, const char* variable, const QStringList& frequencies, const QString& range,
                      const QString& list) {
    return {.inputs = design(output, variable, frequencies),
            .results = {"Fv", "Infk"},
            .shown = {range, list},
            .earlier = {{"Infk", "earlier"}}};
}

} // namespace

void TestKomb::workedExamples_data() {
    QTest::addColumn<WorkedExample>("example");
    // Sum ranges add F2 to F1's bounds: 450 to 550 with F2 1000 gives " 1450 - 1550". Difference
    // ranges subtract: with F1 variable, F2 minus F1's end then minus its start, so 200 to 250
    // against 1000 gives " 750 - 800"; with F2 variable, F2's start then end minus F1, so 900 to
    // 1000 against 1000 gives "-100 - 0". A non-negative bound carries a leading space where a
    // minus sign would stand.
    QTest::newRow("sum, F1 fixed at 1000, F2 2000")
        << example("Optsl", "OptF1", {"1000", "1000", "2000"}, " 3000 - 3000", kSumHalf);
    QTest::newRow("difference, F1 fixed at 1000, F2 2000")
        << example("Optvych", "OptF1", {"1000", "1000", "2000"}, " 1000 - 1000", kDifferenceHalf);
    QTest::newRow("sum, F1 450 to 550, F2 1000")
        << example("Optsl", "OptF1", {"450", "550", "1000"}, " 1450 - 1550", kSumHalf);
    QTest::newRow("sum, F1 equal to F2")
        << example("Optsl", "OptF1", {"1500", "1500", "1500"}, " 3000 - 3000", kSumOne);
    QTest::newRow("difference, F1 equal to F2")
        << example("Optvych", "OptF1", {"1500", "1500", "1500"}, " 0 - 0", kDifferenceOne);
    QTest::newRow("difference, F1 from a fifth to a quarter of F2: two windows in table order")
        << example("Optvych", "OptF1", {"200", "250", "1000"}, " 750 - 800", kDifferenceFifth + kDifferenceQuarter);
    // 501 against 1000 is a ratio of 0.501, and the list is still kSumHalf, the same as for 450 to
    // 550.
    QTest::newRow("ratio exactly on a window's upper bound counts")
        << example("Optsl", "OptF1", {"501", "501", "1000"}, " 1501 - 1501", kSumHalf);
    QTest::newRow("sum, F2 variable 3000 to 3000, F1 1000")
        << example("Optsl", "OptF2", {"1000", "3000", "3000"}, " 4000 - 4000", kSumThird);
    QTest::newRow("difference, F2 variable 1000 to 1001, F1 300: nothing falls on the output")
        << example("Optvych", "OptF2", {"300", "1000", "1001"}, " 700 - 701", QString());
    QTest::newRow("difference, F2 range starting below F1: negative lower bound")
        << example("Optvych", "OptF2", {"1000", "900", "1000"}, "-100 - 0", kDifferenceOne);
    QTest::newRow("F1 range backwards: range reversed, list empty")
        << example("Optsl", "OptF1", {"550", "450", "1000"}, " 1550 - 1450", QString());
    // 0.5 + 1000 = 1000.5 rounds to 1000 and 1.5 + 1000 = 1001.5 to 1002, the even neighbour each
    // time.
    QTest::newRow("bounds rounded to whole kHz, halves to even")
        << example("Optsl", "OptF1", {"0.5", "1.5", "1000"}, " 1000 - 1002", QString());
}

void TestKomb::workedExamples() {
    QFETCH(WorkedExample, example);
    KELVRA_CASE(checkWorkedExample(*driver, kForm, example));
    // After the calculation both chosen options stay checked and every typed field keeps its text.
    QVERIFY(option(example.inputs[0].field)->isChecked() && option(example.inputs[1].field)->isChecked());
    for (qsizetype i = 2; i < example.inputs.size(); ++i)
        QCOMPARE(edit(example.inputs[i].field)->text(), example.inputs[i].text);
    // startflag must read 0 after a completed calculation.
    QCOMPARE(window->startflag, 0);
}

namespace {

// Whichever value fails, F1t is emptied; the other fields and the earlier results stay.
RefusalCase refusal(const char* variable, const QStringList& frequencies) {
    return {.inputs = design("Optsl", variable, frequencies),
            .emptied = "F1t",
            .kept = {{"Fv", " 1 - 2"}, {"Infk", "earlier"}}};
}

} // namespace

void TestKomb::refusals_data() {
    QTest::addColumn<RefusalCase>("refusal");
    QTest::newRow("F2t empty") << refusal("OptF1", {"1000", "1000", ""});
    // F1t holds text too; since every refusal empties F1t, this row passes whichever of the two is
    // rejected.
    QTest::newRow("F2t negative, read first") << refusal("OptF1", {"abc", "0", "-2000"});
    // 1e999 cannot be held by a double and is refused like text.
    QTest::newRow("F2t beyond the number range") << refusal("OptF1", {"1000", "1000", "1e999"});
    QTest::newRow("F1t above F2t") << refusal("OptF1", {"2001", "1000", "2000"});
    QTest::newRow("F1t text") << refusal("OptF2", {"abc", "1000", "2000"});
    QTest::newRow("F1t zero") << refusal("OptF1", {"0", "1000", "2000"});
    // 2000.5 against 2000 shows that fractions count in the comparison with F2t.
    QTest::newRow("Fobt above F2t") << refusal("OptF1", {"1000", "2000.5", "2000"});
    QTest::newRow("Fobt empty") << refusal("OptF2", {"1000", "", "2000"});
    QTest::newRow("Fobt negative") << refusal("OptF2", {"1000", "-1", "2000"});
    // Each value fits a double, but F1t + F2t = 2.7e308 already exceeds the largest double, about
    // 1.8e308.
    QTest::newRow("sum beyond the number range") << refusal("OptF1", {"1e308", "1.5e308", "1.7e308"});
}

void TestKomb::refusals() {
    QFETCH(RefusalCase, refusal);
    KELVRA_CASE(checkRefusal(*driver, kForm, refusal));
}

void TestKomb::variableFrequencyLabels_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("labels"); // F1l, Fobl, F2l
    QTest::newRow("F2 variable") << QStringList{"OptF2"}
                                 << QStringList{"Частота F1, кГц", "Частота F2, кГц начальная",
                                                "Частота F2, кГц конечная"};
    // OptF1 is the option checked at creation, so clicking back to it restores the creation
    // labels.
    QTest::newRow("F2 then F1 variable") << QStringList{"OptF2", "OptF1"}
                                         << QStringList{"Частота F1, кГц начальная", "Частота F1, кГц конечная",
                                                        "Частота F2, кГц"};
    QTest::newRow("the output options rename nothing")
        << QStringList{"OptF2", "Optsl", "Optvych"}
        << QStringList{"Частота F1, кГц", "Частота F2, кГц начальная", "Частота F2, кГц конечная"};
}

void TestKomb::variableFrequencyLabels() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, labels);
    // The fields and Fv are filled first so the test shows that option clicks leave them as they
    // were.
    const QStringList typed{"1000", "900", "2000"};
    fill(typed);
    edit("Fv")->setText(QStringLiteral(" 1 - 2"));
    // Cleared so the checks below see only what the clicks produced: neither a sound cue nor a
    // message.
    scripted->clear();
    for (const QString& name : clicks)
        driver->choose(qPrintable(name));
    QCOMPARE(labelText("F1l"), labels[0]);
    QCOMPARE(labelText("Fobl"), labels[1]);
    QCOMPARE(labelText("F2l"), labels[2]);
    for (int i = 0; i < kInputs.size(); ++i)
        QCOMPARE(edit(kInputs[i])->text(), typed[i]);
    QCOMPARE(edit("Fv")->text(), QStringLiteral(" 1 - 2"));
    QVERIFY(scripted->cues.isEmpty());
    QVERIFY(scripted->messages.isEmpty());
}

void TestKomb::escEmptiesTheFiveFields() {
    driver->choose("OptF2");
    driver->choose("Optsl");
    fill({"1000", "3000", "3000"});
    // A calculation first, so Esc has a product list to empty.
    start();
    QCOMPARE(products()->toPlainText(), kSumThird);
    // Esc must add exactly one to cycleStarts(), checked at the end.
    const int startsBefore = window->cycleStarts();
    scripted->clear();
    // Focus starts in F2t, so landing in F1t afterwards comes from Esc.
    edit("F2t")->setFocus();
    driver->key(Qt::Key_Escape);
    for (const QString& name : kInputs + QStringList{"Fv"})
        QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
    QVERIFY(products()->toPlainText().isEmpty());
    QCOMPARE(driver->focused(), QStringLiteral("F1t"));
    // The options stay chosen and F2l keeps the F2-variable wording; only the text fields are
    // emptied.
    QVERIFY(option("OptF2")->isChecked());
    QVERIFY(option("Optsl")->isChecked());
    QCOMPARE(labelText("F2l"), QStringLiteral("Частота F2, кГц конечная"));
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    QCOMPARE(window->cycleStarts(), startsBefore + 1);
}

void TestKomb::controlsAtCreation() {
    QCOMPARE(window->objectName(), QStringLiteral("Komb"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    QCOMPARE(labelText("Label1"), QStringLiteral("Расчет комбинационных частот преобразования"));
    QCOMPARE(labelText("Label2"), QStringLiteral("ВНИМАНИЕ ! Частота F2 должна быть больше частоты F1 !"));
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("Label1"))->font().bold());
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("Label2"))->font().bold());
    QCOMPARE(labelText("F1l"), QStringLiteral("Частота F1, кГц начальная"));
    QCOMPARE(labelText("Fobl"), QStringLiteral("Частота F1, кГц конечная"));
    QCOMPARE(labelText("F2l"), QStringLiteral("Частота F2, кГц"));
    QCOMPARE(labelText("Label3"), QStringLiteral("Выходная частота, кГц"));
    QCOMPARE(labelText("Label4"), QStringLiteral("Комбинационные составляющие взаимодействия частот F1 и F2"));
    QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Действие"));
    QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("Frame2"))->title(), QStringLiteral("Частоты"));
    QCOMPARE(option("Optsl")->text(), QStringLiteral("Сложение частот"));
    QCOMPARE(option("Optvych")->text(), QStringLiteral("Вычитание частот"));
    QCOMPARE(option("OptF1")->text(), QStringLiteral("F1 переменная"));
    QCOMPARE(option("OptF2")->text(), QStringLiteral("F2 переменная"));
    // Optvych and OptF1 are the defaults, one per group.
    QVERIFY(option("Optvych")->isChecked());
    QVERIFY(option("OptF1")->isChecked());
    QVERIFY(!option("Optsl")->isChecked());
    QVERIFY(!option("OptF2")->isChecked());
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("start"))->text(), QStringLiteral("Старт"));
    for (const QString& name : kInputs + QStringList{"Fv"}) {
        QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
        // alignment() also holds vertical flags, so only the horizontal-centre bit is compared.
        QCOMPARE(edit(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    QVERIFY(edit("Fv")->isReadOnly());
    QVERIFY(products()->isReadOnly());
    QCOMPARE(products()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(products()->document()->defaultTextOption().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(window->findChild<QMenu*>(QStringLiteral("fl"))->title(), QStringLiteral("Файл"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("ex"))->text(), QStringLiteral("Выход"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("hlp"))->text(), QStringLiteral("Справка"));
}

// Enter moves on like Tab (one stop in each option group), through the inputs, the options and
// Start, typing nothing.
void TestKomb::enterVisitsTheControlsInOrder() {
    // Optsl and OptF1 are the single stops of the output and variable groups; Optvych and OptF2
    // are never reached.
    const QStringList order{"F1t", "Fobt", "F2t", "Optsl", "OptF1", "start"};
    edit("F1t")->setFocus();
    // Each control's focus is checked before Return is pressed on it; the last, start, is checked
    // after the loop, and Return is never pressed while it has focus.
    for (int i = 0; i + 1 < order.size(); ++i) {
        QVERIFY2(window->findChild<QWidget*>(order[i])->hasFocus(),
                 qPrintable(order[i] + " / " + QApplication::focusWidget()->objectName()));
        driver->key(Qt::Key_Return);
    }
    QVERIFY(window->findChild<QWidget*>(order.last())->hasFocus());
    for (const QString& name : kInputs)
        QVERIFY(edit(name)->text().isEmpty());
    QVERIFY(window->isWaiting());
}

QTEST_MAIN(TestKomb)
#include "test_Komb.moc"
