// The toroidal coil window driven through its real controls offscreen.
#include "components/Kattor.h"
#include "framework/Modul1.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowCases.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace kelvra;
using namespace kelvra::testing;

namespace {
// Input field names, in the order every row lists its texts. fill and typed pair names and texts
// by position, so each row's QStringList needs five entries in this order.
const QStringList kInputs{"detal", "detal1", "nardim", "vnudim", "vytor"};
// Every case in this file is started by pressing Command1.
const CaseForm kForm{.start = QStringLiteral("Command1")};
} // namespace

// init and cleanup run around every test function, so each one gets its own driver and a freshly
// opened window. The helpers find children by object name and return null for a name that is not
// present.
class TestKattor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void workedExamples_data();
    void workedExamples();
    void refusals_data();
    void refusals();
    void optionLabels_data();
    void optionLabels();
    void resultEmptiedWhenItsMeaningChanges();
    void switchingToPermeabilityKeepsTheFirstValue();
    void escEmptiesAllAndFocusesHeight();
    void controlsAtCreation();
    void resultBeyondTheNumberRange();

private:
    QLineEdit* edit(const QString& name) { return window->findChild<QLineEdit*>(name); }
    QRadioButton* option(int n) { return window->findChild<QRadioButton*>(QStringLiteral("Opt%1").arg(n)); }
    QString labelText(const QString& name) { return window->findChild<QLabel*>(name)->text(); }
    void fill(const QStringList& texts);
    // Start is pressed by a left mouse click on Command1, the same way a user starts it.
    void start() { QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton); }

    // The driver owns the scripted platform. scripted points into it, so it is valid only from
    // init until cleanup resets the driver.
    std::unique_ptr<WindowDriver> driver;
    ScriptedPlatform* scripted = nullptr;
    // A QPointer becomes null if the window is destroyed, so a window that failed to open fails in
    // init instead of crashing a later test.
    QPointer<Kattor> window;
};

void TestKattor::init() {
    driver = std::make_unique<WindowDriver>();
    scripted = &driver->platform();
    window = driver->open<Kattor>();
    QVERIFY(window);
}

// The driver closes the window and sets the C locale again.
void TestKattor::cleanup() { driver.reset(); }

// Each field is cleared before typing so no earlier text is left in front of the new one.
// keyClicks sends the text as key events, one character at a time. texts needs at least as many
// entries as kInputs.
void TestKattor::fill(const QStringList& texts) {
    for (int i = 0; i < kInputs.size(); ++i) {
        QLineEdit* field = edit(kInputs[i]);
        field->clear();
        QTest::keyClicks(field, texts[i]);
    }
}

// The rows use the formula noted below, with D = 20, d = 10 and h = 5: μ × 5 × 10/30 × 4E-4 =
// 1.333 at μ 2000. Turns for 10 uH: 10 / 1.333 = 7.5, and √7.5 = 2.74 shows 3. Inductance of 3
// turns: 1.333 × 9 = 12. In Opt3 the first field is the inductance at 5 turns, so μ = L / (25 ×
// 6.667E-4) = 60L: 20 gives 1200, and 20.01 gives 1200.6, which shows 1201.
void TestKattor::workedExamples_data() {
    QTest::addColumn<int>("opt");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("turns for 10 uH: root of 7.5 shows 3") << 1 << QStringList{"10", "2000", "20", "10", "5"} << "C"
                                                          << "3";
    QTest::newRow("inductance of 3 turns shows 12") << 2 << QStringList{"3", "2000", "20", "10", "5"} << "C"
                                                    << "12";
    // In Opt3 the second field is not read. Empty or "abc" both still give 1200.
    QTest::newRow("permeability with empty second field") << 3 << QStringList{"20", "", "20", "10", "5"} << "C"
                                                          << "1200";
    QTest::newRow("permeability ignores a bad second field") << 3 << QStringList{"20", "abc", "20", "10", "5"} << "C"
                                                             << "1200";
    QTest::newRow("permeability to a whole number") << 3 << QStringList{"20.01", "", "20", "10", "5"} << "C"
                                                    << "1201";
    // μ 100 with 5 turns: 100 × 25 × 6.667E-4 = 1.667, which shows 1.67.
    QTest::newRow("inductance to two decimals") << 2 << QStringList{"5", "100", "20", "10", "5"} << "C"
                                                << "1.67";
    QTest::newRow("comma locale") << 2 << QStringList{"5", "100", "20", "10", "5"} << "ru_RU"
                                  << "1,67";
    // "1,5" is read as 1.5 turns even under the C locale: 1.333 × 2.25 = 3.
    QTest::newRow("decimal comma in an input") << 2 << QStringList{"1,5", "2000", "20", "10", "5"} << "C"
                                               << "3";
    // L = 2000 * 47.5^2 * 5 mm * (20 - 10) / (20 + 10) * 4E-4 = 3008.33 uH, every digit shown.
    QTest::newRow("inductance of 47,5 turns shows all four integer digits")
        << 2 << QStringList{"47,5", "2000", "20", "10", "5"} << "C" << "3008.33";
    // (12.7 − 10) / 22.7 × 5 × 2000 × 4E-4 = 0.4758. Then 100 / 0.4758 = 210.2, and its root
    // 14.498 falls just below 14.5, so it shows 14.
    QTest::newRow("outer diameter 12,7 reads as 12.7") << 1 << QStringList{"100", "2000", "12,7", "10", "5"} << "C"
                                                       << "14";
}

void TestKattor::workedExamples() {
    QFETCH(int, opt);
    QFETCH(QStringList, inputs);
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    // The option is clicked and confirmed checked before anything is typed, so the inputs are read
    // in that mode.
    QTest::mouseClick(option(opt), Qt::LeftButton);
    QVERIFY(option(opt)->isChecked());
    KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                   {.inputs = typed(kInputs, inputs),
                                    .results = {"otvet"},
                                    .shown = {shown},
                                    .locale = locale,
                                    .focus = "vytor"}));
    // The whole text shows, in the form's type.
    auto* result = qobject_cast<ResultField*>(edit("otvet"));
    // qobject_cast gives null when otvet is not a ResultField. This check stops the width checks
    // below from dereferencing null.
    QVERIFY(result);
    // The answer's text must fit the room the field gives it. The failure message shows both
    // widths in pixels.
    QVERIFY2(result->textWidth() <= result->textRoom(),
             qPrintable(QStringLiteral("%1 px of text in %2 px").arg(result->textWidth()).arg(result->textRoom())));
    // The answer uses the same point size as the inputs.
    QCOMPARE(result->font().pointSizeF(), edit("detal")->font().pointSizeF());
    QCOMPARE(window->startflag, 0);
}

// Only the first failing field is blamed. In the "first failure only" row, the 0 in detal is
// refused, so the "x" in nardim is never blamed. D equal to d makes (D − d) / (D + d) zero, and D
// below d makes it negative. Every mode blames the outer diameter for both.
void TestKattor::refusals_data() {
    QTest::addColumn<int>("opt");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("blamed");
    QTest::newRow("first field empty") << 1 << QStringList{"", "2000", "20", "10", "5"} << "detal";
    QTest::newRow("first field text") << 2 << QStringList{"abc", "2000", "20", "10", "5"} << "detal";
    QTest::newRow("first field beyond the double range")
        << 2 << QStringList{"1e999", "2000", "20", "10", "5"} << "detal";
    QTest::newRow("permeability zero") << 1 << QStringList{"10", "0", "20", "10", "5"} << "detal1";
    QTest::newRow("outer diameter negative") << 2 << QStringList{"3", "2000", "-5", "10", "5"} << "nardim";
    // In Opt3 an empty second field passes, so the empty inner diameter is the first failure.
    QTest::newRow("inner diameter empty") << 3 << QStringList{"20", "", "20", "", "5"} << "vnudim";
    QTest::newRow("permeability beyond the double range")
        << 2 << QStringList{"3", "1e999", "20", "10", "5"} << "detal1";
    QTest::newRow("inner diameter beyond the double range")
        << 1 << QStringList{"10", "2000", "20", "1e999", "5"} << "vnudim";
    QTest::newRow("height negative") << 1 << QStringList{"10", "2000", "20", "10", "-5"} << "vytor";
    QTest::newRow("first failure only: detal before nardim")
        << 1 << QStringList{"0", "2000", "x", "10", "5"} << "detal";
    QTest::newRow("turns, D equal to d") << 1 << QStringList{"10", "2000", "10", "10", "5"} << "nardim";
    QTest::newRow("inductance, D equal to d") << 2 << QStringList{"3", "2000", "10", "10", "5"} << "nardim";
    QTest::newRow("permeability, D below d") << 3 << QStringList{"20", "", "8", "10", "5"} << "nardim";
}

void TestKattor::refusals() {
    QFETCH(int, opt);
    QFETCH(QStringList, inputs);
    QFETCH(QString, blamed);
    QTest::mouseClick(option(opt), Qt::LeftButton);
    // Every refusal must leave the earlier answer in otvet.
    KELVRA_CASE(checkRefusal(*driver, kForm,
                             {.inputs = typed(kInputs, inputs), .emptied = blamed, .kept = {{"otvet", "earlier"}}}));
}

void TestKattor::optionLabels_data() {
    QTest::addColumn<int>("opt");
    QTest::addColumn<QString>("detalt");
    QTest::addColumn<QString>("detalt1");
    QTest::addColumn<QString>("otvett");
    QTest::newRow("Opt2") << 2 << "Число витков"
                          << "Проницаемость"
                          << "Индуктивность, мкГ";
    QTest::newRow("Opt3") << 3 << "Индуктивность при 5 витках, мкГ"
                          << "-------------"
                          << "Проницаемость";
    QTest::newRow("Opt1 after Opt3") << 1 << "Индуктивность, мкГ"
                                     << "Проницаемость"
                                     << "Число витков катушки";
}

void TestKattor::optionLabels() {
    QFETCH(int, opt);
    QFETCH(QString, detalt);
    QFETCH(QString, detalt1);
    QFETCH(QString, otvett);
    // The Opt1 row starts from Opt3, because Opt1 is already checked at creation.
    if (opt == 1)
        QTest::mouseClick(option(3), Qt::LeftButton);
    edit("otvet")->setText(QStringLiteral("7"));
    scripted->clear();
    QTest::mouseClick(option(opt), Qt::LeftButton);
    QCOMPARE(labelText("detalt"), detalt);
    QCOMPARE(labelText("detalt1"), detalt1);
    QCOMPARE(labelText("otvett"), otvett);
    // The option click plays exactly one Clear cue and nothing else.
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    // A result under a label that now names another quantity would be a wrong result.
    QVERIFY(edit("otvet")->text().isEmpty());
}

void TestKattor::resultEmptiedWhenItsMeaningChanges() {
    QTest::mouseClick(option(3), Qt::LeftButton);
    fill({"34.65", "", "20", "10", "5"});
    start();
    // 34.65 × 60 = 2079, the permeability for 34.65 uH at 5 turns.
    QCOMPARE(edit("otvet")->text(), QStringLiteral("2079"));
    QTest::mouseClick(option(1), Qt::LeftButton);
    QCOMPARE(labelText("otvett"), QStringLiteral("Число витков катушки"));
    QVERIFY(edit("otvet")->text().isEmpty());
    // Only the answer is emptied. The first input keeps its text under its new meaning.
    QCOMPARE(edit("detal")->text(), QStringLiteral("34.65"));
}

void TestKattor::switchingToPermeabilityKeepsTheFirstValue() {
    fill({"20", "2000", "20", "10", "5"});
    QTest::mouseClick(option(3), Qt::LeftButton);
    // Entering Opt3 empties the second field but keeps the first. The calculation then gives 20 ×
    // 60 = 1200 without it.
    QVERIFY(edit("detal1")->text().isEmpty());
    QCOMPARE(edit("detal")->text(), QStringLiteral("20"));
    start();
    QCOMPARE(edit("otvet")->text(), QStringLiteral("1200"));
}

void TestKattor::escEmptiesAllAndFocusesHeight() {
    QTest::mouseClick(option(2), Qt::LeftButton);
    fill({"3", "2000", "20", "10", "5"});
    start();
    QCOMPARE(edit("otvet")->text(), QStringLiteral("12"));
    scripted->clear();
    // Esc is pressed in the first field. It must still empty every field and move the focus to the
    // height.
    QTest::keyClick(edit("detal"), Qt::Key_Escape);
    for (const QString& name : kInputs + QStringList{"otvet"})
        QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
    QVERIFY(edit("vytor")->hasFocus());
    // Esc leaves the chosen option as it was.
    QVERIFY(option(2)->isChecked());
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
}

void TestKattor::controlsAtCreation() {
    QCOMPARE(window->objectName(), QStringLiteral("Kattor"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    QVERIFY(option(1)->isChecked());
    QCOMPARE(labelText("Label1"), QStringLiteral("Расчет параметров катушек на тороидальном сердечнике"));
    QCOMPARE(labelText("Label5"), QStringLiteral("Наружный диаметр, мм."));
    QCOMPARE(labelText("Label6"), QStringLiteral("Внутренний диаметр, мм."));
    QCOMPARE(labelText("Label7"), QStringLiteral("Высота тора, мм."));
    QCOMPARE(labelText("detalt"), QStringLiteral("Индуктивность, мкГ"));
    QCOMPARE(labelText("detalt1"), QStringLiteral("Проницаемость"));
    QCOMPARE(labelText("otvett"), QStringLiteral("Число витков катушки"));
    QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Расчет"));
    QCOMPARE(option(1)->text(), QStringLiteral("Число витков"));
    QCOMPARE(option(2)->text(), QStringLiteral("Индуктивность"));
    QCOMPARE(option(3)->text(), QStringLiteral("Проницаемость"));
    QVERIFY(edit("otvet")->isReadOnly());
    for (const QString& name : kInputs + QStringList{"otvet"}) {
        QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
        // Every field, the answer included, centres its text.
        QCOMPARE(edit(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    for (const QString& name : kInputs)
        QVERIFY(!edit(name)->isReadOnly());
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("Старт"));
    QCOMPARE(window->findChild<QMenu*>(QStringLiteral("fl"))->title(), QStringLiteral("Файл"));
    // The exit action here is named ex. The other windows in this document use other names for it.
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("ex"))->text(), QStringLiteral("Выход"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("hlp"))->text(), QStringLiteral("Справка"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
}

// Inputs that each pass the common check but give an answer beyond the range of numbers: the
// error cue and message 100, no field emptied, the earlier answer kept.
void TestKattor::resultBeyondTheNumberRange() {
    QTest::mouseClick(option(2), Qt::LeftButton);
    // Each input passes alone, but in Opt2 μ × n² = 1e200 × 1e200 = 1e400 is beyond the double
    // range.
    const QStringList inputs{"1e200", "1e200", "20", "10", "5"};
    fill(inputs);
    edit("otvet")->setText(QStringLiteral("earlier"));
    scripted->clear();
    start();
    for (int i = 0; i < kInputs.size(); ++i)
        QCOMPARE(edit(kInputs[i])->text(), inputs[i]);
    QCOMPARE(edit("otvet")->text(), QStringLiteral("earlier"));
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
    QCOMPARE(scripted->messages.size(), 1);
    QCOMPARE(scripted->messages[0].text, Modul1::messageFor(100)->text);
    // After the error the window is waiting for input again.
    QVERIFY(window->isWaiting());
}

QTEST_MAIN(TestKattor)
#include "test_Kattor.moc"
