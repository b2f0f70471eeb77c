// The pot-core coil window driven through its real controls offscreen.
#include "ComponentWindowTest.h"
#include "components/Katbron.h"
#include "support/WindowCases.h"

#include <QAction>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>

using namespace kelvra;
using namespace kelvra::testing;
using Window = OpenWindow<Katbron>;

namespace {
// The six cores in list order. controlsAtCreation compares the whole list against this, so adding,
// removing or reordering a core in the window means changing this list too.
const QStringList kCores{"СБ-9а", "СБ-12а", "СБ-23-11а", "СБ-23-17а", "СБ-28а", "СБ-34а"};
}

// Each private slot is a Qt Test function. A slot ending in _data only adds rows, and the slot of
// the same name without the suffix runs once per row and reads it with QFETCH.
class TestKatbron : public QObject {
    Q_OBJECT
private slots:
    // The ru_RU row changes how numbers are formatted. Setting the process-wide default back to C
    // after every test function keeps a locale from one row out of the next one.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void workedExamples_data();
    void workedExamples();
    void refusals_data();
    void refusals();
    void optionLabels_data();
    void optionLabels();
    void escEmptiesBothFieldsAndKeepsTheCore();
    void startLeavesTheFocus();
    void controlsAtCreation();
    void staysUsableWhenResized();
};

namespace {

// Every worked example and refusal in this file is started by pressing Command1.
const CaseForm kForm{.start = QStringLiteral("Command1")};

// The core chosen from the list, or its name typed (an exact name: typed), then the option
// Opt1 (turns) or Opt2 (inductance) and the value.
WorkedExample example(const QString& core, bool typedName, int opt, const QString& value, const QString& locale,
                      const QString& shown) {
    // typedName picks how the core reaches the list: as typed text or as a chosen item. Rows with
    // true show that a name typed exactly as listed is accepted like a chosen one.
    const Entry coreEntry = typedName ? Entry{"sert", core} : chosen("sert", core);
    // results and shown are paired by position. vyx must show the answer, and sert must still show
    // the core after Start.
    return {.inputs = {coreEntry, chosen(QStringLiteral("Opt%1").arg(opt)), {"sart", value}},
            .results = {"vyx", "sert"},
            .shown = {shown, core},
            .locale = locale};
}

} // namespace

// For СБ-12а the rows give turns = 6.7 × √L and L = (n / 6.7)². So 100 uH gives 6.7 × 10 = 67
// turns, and 67 turns gives 10² = 100 uH. Turns are shown whole, for example 5.66 shows 6.
// Inductance keeps two decimals, for example 5.165 shows 5.17.
void TestKatbron::workedExamples_data() {
    QTest::addColumn<WorkedExample>("example");
    QTest::newRow("СБ-12а, 100 uH: 6.7 * 10 = 67 turns") << example("СБ-12а", false, 1, "100", "C", "67");
    QTest::newRow("СБ-12а, 67 turns: (67 / 6.7)^2 = 100 uH") << example("СБ-12а", false, 2, "67", "C", "100");
    QTest::newRow("СБ-23-11а, 2 uH: 5.66 shows 6") << example("СБ-23-11а", false, 1, "2", "C", "6");
    QTest::newRow("СБ-34а, 10 turns: 5.165 uH to 2 decimals") << example("СБ-34а", false, 2, "10", "C", "5.17");
    // The same core and value as the row above, formatted under ru_RU, so the decimal separator
    // shown is a comma.
    QTest::newRow("comma locale") << example("СБ-34а", false, 2, "10", "ru_RU", "5,17");
    QTest::newRow("typed exact name СБ-9а, 4 uH: 14.2 shows 14") << example("СБ-9а", true, 1, "4", "C", "14");
    QTest::newRow("typed exact name СБ-28а, 43 turns: 100 uH") << example("СБ-28а", true, 2, "43", "C", "100");
}

void TestKatbron::workedExamples() {
    QFETCH(WorkedExample, example);
    WindowDriver driver;
    Katbron* window = driver.open<Katbron>();
    // A freshly opened window must be waiting for input before anything is entered.
    QVERIFY(window && window->isWaiting());
    KELVRA_CASE(checkWorkedExample(driver, kForm, example));
    // Start reads the value but leaves its text as typed.
    QCOMPARE(driver.text("sart"), example.inputs.last().text);
    // startflag is back at 0 once the calculation has ended.
    QCOMPARE(window->startflag, 0);
}

namespace {

// With Opt2 (inductance) set, the list given a core (chosen, then retyped where `typedCore` is not
// empty) and the value typed. The value is emptied or nothing is; the list and the earlier result stay.
RefusalCase refusal(const QString& chosenCore, const QString& typedCore, const QString& value, bool valueEmptied) {
    // Opt2 is chosen first, so every refusal here reads the value as a number of turns.
    Entries inputs{chosen("Opt2")};
    if (!chosenCore.isEmpty())
        inputs << chosen("sert", chosenCore);
    if (!typedCore.isEmpty())
        inputs << Entry{"sert", typedCore};
    inputs << Entry{"sart", value};
    // vyx holds "earlier" in every refusal and must keep it. Only valueEmptied decides whether
    // sart is expected to be emptied.
    return {.inputs = inputs, .emptied = valueEmptied ? "sart" : "", .kept = {{"vyx", "earlier"}}};
}

} // namespace

// "1e999" does not parse as a finite double. "1e300" does parse, but (1e300 / 6.7)² is beyond the
// double range, so it is refused after the calculation. The lower-case row shows that a core name
// must match exactly, case included. The last row blames the value even with no core given, which
// shows that the value is checked first.
void TestKatbron::refusals_data() {
    QTest::addColumn<RefusalCase>("refusal");
    QTest::addColumn<QString>("listText");
    QTest::newRow("empty value") << refusal("СБ-12а", "", "", true) << "СБ-12а";
    QTest::newRow("value not a number") << refusal("СБ-12а", "", "abc", true) << "СБ-12а";
    QTest::newRow("value zero") << refusal("СБ-12а", "", "0", true) << "СБ-12а";
    QTest::newRow("value negative") << refusal("СБ-12а", "", "-5", true) << "СБ-12а";
    QTest::newRow("value beyond the number range") << refusal("СБ-12а", "", "1e999", true) << "СБ-12а";
    QTest::newRow("result beyond the number range") << refusal("СБ-12а", "", "1e300", true) << "СБ-12а";
    QTest::newRow("no core chosen") << refusal("", "", "100", false) << "";
    QTest::newRow("typed text names no core") << refusal("", "СБ-12", "100", false) << "СБ-12";
    QTest::newRow("chosen core retyped to no core") << refusal("СБ-12а", "СБ-99а", "100", false) << "СБ-99а";
    QTest::newRow("chosen core retyped in lower case") << refusal("СБ-12а", "сб-12а", "100", false) << "сб-12а";
    QTest::newRow("value checked before the core") << refusal("", "", "-1", true) << "";
}

void TestKatbron::refusals() {
    QFETCH(RefusalCase, refusal);
    QFETCH(QString, listText);
    WindowDriver driver;
    QVERIFY(driver.open<Katbron>());
    KELVRA_CASE(checkRefusal(driver, kForm, refusal));
    // A refused core leaves the list showing whatever text it was given, even a name that matches
    // no core.
    QCOMPARE(driver.text("sert"), listText);
}

// The texts set by an option click have leading spaces that the creation-time texts lack. QCOMPARE
// matches them exactly, so those spaces are part of what is checked.
void TestKatbron::optionLabels_data() {
    QTest::addColumn<int>("opt");
    QTest::addColumn<QString>("obt");
    QTest::addColumn<QString>("obt2");
    QTest::newRow("Opt2") << 2 << "                     Число витков"
                          << "Индуктивность катушки, мкГ";
    QTest::newRow("Opt1 after Opt2") << 1 << "Индуктивность катушки, мкГ"
                                     << "                   Число витков";
}

// An option renames the input and the result, plays no cue and keeps the typed value, which is
// then read with the other meaning.
void TestKatbron::optionLabels() {
    QFETCH(int, opt);
    QFETCH(QString, obt);
    QFETCH(QString, obt2);
    Window w;
    // Opt1 is checked at creation. The Opt1 row first switches to Opt2, so that Opt1 is entered
    // from the other option.
    if (opt == 1)
        w.click("Opt2");
    w.choose("sert", "СБ-12а");
    w.type("sart", "67");
    // Cues recorded so far are dropped, so only what the option click does is checked.
    w.scripted->clear();
    w.click(QStringLiteral("Opt%1").arg(opt));
    QCOMPARE(w.label("Obt")->text(), obt);
    QCOMPARE(w.label("obt2")->text(), obt2);
    QVERIFY(w.scripted->cues.isEmpty());
    QCOMPARE(w.text("sart"), QStringLiteral("67"));
    w.click("Command1");
    // The kept 67 is read with the new meaning. Under Opt1 it is 67 uH: 6.7 × √67 ≈ 54.8, which
    // shows 55. Under Opt2 it is 67 turns: (67 / 6.7)² = 100.
    QCOMPARE(w.text("vyx"), opt == 1 ? QStringLiteral("55") : QStringLiteral("100"));
}

void TestKatbron::escEmptiesBothFieldsAndKeepsTheCore() {
    Window w;
    w.choose("sert", "СБ-12а");
    w.type("sart", "100");
    w.click("Command1");
    // 6.7 × √100 = 67 turns, shown before Esc so that emptying vyx can be seen.
    QCOMPARE(w.text("vyx"), QStringLiteral("67"));
    w.scripted->clear();
    w.escIn("sart");
    QVERIFY(w.text("sart").isEmpty());
    QVERIFY(w.text("vyx").isEmpty());
    QCOMPARE(w.list("sert")->currentText(), QStringLiteral("СБ-12а"));
    // Esc puts the focus back on the core list rather than on the field it was pressed in.
    QVERIFY(w.list("sert")->hasFocus());
    QCOMPARE(w.scripted->cues, QList<Cue>{Cue::Clear});
    // The core is still in force after Esc.
    w.type("sart", "4");
    w.click("Command1");
    // 6.7 × √4 = 13.4, which shows 13. This is only the СБ-12а answer, so the core chosen before
    // Esc is still in use.
    QCOMPARE(w.text("vyx"), QStringLiteral("13"));
}

void TestKatbron::startLeavesTheFocus() {
    Window w;
    w.choose("sert", "СБ-12а");
    w.type("sart", "100");
    w.edit("sart")->setFocus();
    w.press("Command1");
    QCOMPARE(w.text("vyx"), QStringLiteral("67"));
    // Starting leaves the focus in the value field where it was before.
    QVERIFY(w.edit("sart")->hasFocus());
}

void TestKatbron::controlsAtCreation() {
    Window w;
    QCOMPARE(w.window->objectName(), QStringLiteral("Katbron"));
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    QCOMPARE(w.label("Label1")->text(), QStringLiteral("Расчет катушек на броневых карбонильных сердечниках"));
    QCOMPARE(w.label("Label2")->text(), QStringLiteral("Тип сердечника"));
    QCOMPARE(w.label("Obt")->text(), QStringLiteral("Индуктивность катушки, мкГ"));
    QCOMPARE(w.label("obt2")->text(), QStringLiteral("Число витков"));
    QCOMPARE(w.find<QGroupBox>("Frame1")->title(), QStringLiteral("Расчет"));
    QCOMPARE(w.find<QRadioButton>("Opt1")->text(), QStringLiteral("Витков"));
    QCOMPARE(w.find<QRadioButton>("Opt2")->text(), QStringLiteral("Индуктивности"));
    QVERIFY(w.find<QRadioButton>("Opt1")->isChecked());
    QCOMPARE(w.find<QPushButton>("Command1")->text(), QStringLiteral("Старт"));
    QComboBox* cores = w.list("sert");
    // The list must be editable, because the refusal rows type core names into it.
    QVERIFY(cores->isEditable());
    // No core is chosen when the window opens.
    QVERIFY(cores->currentText().isEmpty());
    QStringList items;
    for (int i = 0; i < cores->count(); ++i)
        items << cores->itemText(i);
    QCOMPARE(items, kCores);
    QVERIFY(!w.edit("sart")->isReadOnly());
    QVERIFY(w.edit("vyx")->isReadOnly());
    QCOMPARE(w.find<QMenu>("fl")->title(), QStringLiteral("Файл"));
    QCOMPARE(w.find<QAction>("exit")->text(), QStringLiteral("Выход"));
    QCOMPARE(w.find<QAction>("hlp")->text(), QStringLiteral("Справка"));
}

// The window can be resized and maximised; a larger window keeps every control where it was.
void TestKatbron::staysUsableWhenResized() {
    Window w;
    // Unequal minimum and maximum sizes mean the window can be resized, unlike the fixed-size
    // windows tested next to it.
    QVERIFY(w.window->minimumSize() != w.window->maximumSize());
    QVERIFY(w.window->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect start = w.edit("sart")->geometry();
    w.window->resize(w.window->width() + 200, w.window->height() + 100);
    // Pending events are processed so the resize has taken effect before the field's geometry is
    // read again.
    QCoreApplication::processEvents();
    QCOMPARE(w.edit("sart")->geometry(), start);
    w.choose("sert", "СБ-12а");
    w.type("sart", "100");
    w.click("Command1");
    // The calculation still gives 67 after the resize.
    QCOMPARE(w.text("vyx"), QStringLiteral("67"));
}

QTEST_MAIN(TestKatbron)
#include "test_Katbron.moc"
