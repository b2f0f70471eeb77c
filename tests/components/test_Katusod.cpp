// The air-core coil window driven through its real controls offscreen.
#include "ComponentWindowTest.h"
#include "support/WindowCases.h"
#include "components/Katusod.h"
#include "framework/DrawingBox.h"

#include <QAction>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>

using namespace kelvra;
using namespace kelvra::testing;
using Window = testing::OpenWindow<Katusod>;

namespace {
// Input and result field names, in the order the rows list their texts.
const QStringList kInputs{"dlkat", "diamkat", "diamkat1", "dipro", "inkat"};
const QStringList kResults{"chivit", "redlin", "chast", "dobrot"};
// An empty entry at index 0 lets a row's option number index these lists directly. Coil 1, 2 and 3
// are single-layer, multilayer and printed. Mode 1 is turns and mode 2 is inductance.
const QStringList kCoilOptions{"", "Option1", "Option2", "Option3"};
const QStringList kModeOptions{"", "Opt1", "Opt2"};

// Every case in this file is started by pressing Command1.
const CaseForm kForm{.start = QStringLiteral("Command1")};

// Types the texts into the inputs in kInputs order. texts needs at least five entries.
void fill(Window& w, const QStringList& texts) {
    for (int i = 0; i < kInputs.size(); ++i)
        w.type(kInputs[i], texts[i]);
}
} // namespace

// Each private slot is a Qt Test function. A _data slot only adds rows for the slot of the same
// name without the suffix.
class TestKatusod : public QObject {
    Q_OBJECT
private slots:
    // Setting the default locale back to C after each test function keeps the ru_RU rows from
    // changing how the next test formats numbers.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void workedExamples_data();
    void workedExamples();
    void refusals_data();
    void refusals();
    void coilOptions_data();
    void coilOptions();
    void modeOptions_data();
    void modeOptions();
    void cycleStartShowsTheSingleLayerCoil();
    void escEmptiesEveryFieldAndFocusesTheLength();
    void controlsAtCreation();
};

// Each coil in each mode. dobrot and chast hold "earlier" before the Start, so a case where no
// estimate is made shows that they are emptied (the printed coil's inductance marks it "---").
void TestKatusod::workedExamples_data() {
    QTest::addColumn<int>("coil");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("inputs"); // in the order of kInputs
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("shown"); // in the order of kResults
    // Settles at l = 34.9 mm with 64 turns and 35 mm; Q = 3.49 * sqrt(5) * 2.5 * 8.5 = 165.8.
    QTest::newRow("single-layer turns, 10 uH")
        << 1 << 1 << QStringList{"20", "10", "", "0.5", "10"} << "C" << QStringList{"64", "35", "5", " 166"};
    // 10 * 64^2 / (1000 * 2.45) = 16.72; Dn / l = 0.5 -> theta 4.5; Q = 2 * sqrt(5) * 4.5 * 8.5.
    QTest::newRow("single-layer inductance, 64 turns")
        << 1 << 2 << QStringList{"20", "10", "", "", "64"} << "C" << QStringList{"16.72", "20", "5", " 171"};
    // The same case as the row above under ru_RU: inductance shows a decimal comma.
    QTest::newRow("comma locale") << 1 << 2 << QStringList{"20", "10", "", "", "64"} << "ru_RU"
                                  << QStringList{"16,72", "20", "5", " 171"};
    // Dm 15, depth 5: settles at l = 1.9 mm with 80 turns; no estimate.
    QTest::newRow("multilayer turns, 100 uH")
        << 2 << 1 << QStringList{"20", "20", "10", "0.3", "100"} << "C" << QStringList{"80", "1.9", "", ""};
    // 15 * 6400 / (1000 * 2.29167) = 41.89; Dn / l = 1 -> theta 7; Q = sqrt(5) * 7 * 8.5 * 2 = 266.
    QTest::newRow("multilayer inductance, no wire diameter")
        << 2 << 2 << QStringList{"20", "20", "10", "", "80"} << "C" << QStringList{"41.89", "20", "5", " 266"};
    // 1e-3 ln 8 * n^(4/3) * 50 first exceeds 1 uH at n = 5.5; one step beyond is shown.
    QTest::newRow("printed turns, no length and no wire")
        << 3 << 1 << QStringList{"", "30", "10", "", "1"} << "C" << QStringList{"5.6", "", "", ""};
    // A zero length on the printed coil gives the same 5.6 turns as an empty one.
    QTest::newRow("printed turns, zero length")
        << 3 << 1 << QStringList{"0", "30", "10", "", "1"} << "C" << QStringList{"5.6", "", "", ""};
    // The printed coil's turns stop at 20, even for a value as large as 1e6 uH.
    QTest::newRow("printed turns past the count of 20 show 20")
        << 3 << 1 << QStringList{"", "30", "10", "", "1e6"} << "C" << QStringList{"20", "", "", ""};
    // The printed inductance row empties redlin and chast, and dobrot shows "---" instead of an
    // estimate.
    QTest::newRow("printed inductance, 5 turns")
        << 3 << 2 << QStringList{"", "30", "10", "", "5"} << "C" << QStringList{"0.89", "", "", "---"};
    // 8.8 * 195^2 / (1000 * (21 / 8.8 + 0.45)) = 117.975 less a little: 117.97.
    QTest::newRow("single-layer inductance at a rounding edge")
        << 1 << 2 << QStringList{"21", "8.8", "", "", "195"} << "C" << QStringList{"117.97", "21", "5", " 140"};
}

void TestKatusod::workedExamples() {
    QFETCH(int, coil);
    QFETCH(int, mode);
    QFETCH(QStringList, inputs);
    QFETCH(QString, locale);
    QFETCH(QStringList, shown);
    Window w;
    // A freshly opened window must be waiting for input.
    QVERIFY(w.waiting());
    // Results the design does not give are emptied.
    w.edit("dobrot")->setText(QStringLiteral("earlier"));
    w.edit("chast")->setText(QStringLiteral("earlier"));
    KELVRA_CASE(checkWorkedExample(
        w.driver, kForm,
        {.inputs = Entries{chosen(kCoilOptions[coil]), chosen(kModeOptions[mode])} + typed(kInputs, inputs),
         .results = kResults,
         .shown = shown,
         .locale = locale,
         .focus = "dlkat"}));
}

// Rows with ownMessage true expect the window's own message. The others expect message 100
// exactly. Only the first failing field is blamed: in "first failure only", the length -2 is
// blamed, not the value 0.
void TestKatusod::refusals_data() {
    QTest::addColumn<int>("coil");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("blamed");
    QTest::addColumn<bool>("ownMessage"); // else message 100
    QTest::newRow("length empty") << 1 << 1 << QStringList{"", "10", "", "0.5", "10"} << "dlkat" << false;
    QTest::newRow("length zero, multilayer") << 2 << 2 << QStringList{"0", "20", "10", "", "80"} << "dlkat" << false;
    QTest::newRow("outer diameter text") << 1 << 2 << QStringList{"20", "abc", "", "", "64"} << "diamkat" << false;
    QTest::newRow("outer diameter negative, printed")
        << 3 << 1 << QStringList{"", "-1", "10", "", "1"} << "diamkat" << false;
    QTest::newRow("inner diameter empty, multilayer")
        << 2 << 2 << QStringList{"20", "20", "", "", "80"} << "diamkat1" << false;
    QTest::newRow("inner diameter zero, printed")
        << 3 << 2 << QStringList{"", "30", "0", "", "5"} << "diamkat1" << false;
    QTest::newRow("wire empty, single-layer turns")
        << 1 << 1 << QStringList{"20", "10", "", "", "10"} << "dipro" << false;
    QTest::newRow("wire negative, multilayer turns")
        << 2 << 1 << QStringList{"20", "20", "10", "-0.3", "100"} << "dipro" << false;
    QTest::newRow("value empty") << 1 << 2 << QStringList{"20", "10", "", "", ""} << "inkat" << false;
    QTest::newRow("value beyond the number range")
        << 1 << 2 << QStringList{"20", "10", "", "", "1e999"} << "inkat" << false;
    QTest::newRow("first failure only: length before value")
        << 1 << 1 << QStringList{"-2", "10", "", "0.5", "0"} << "dlkat" << false;
    QTest::newRow("printed Dv equal to Dn") << 3 << 2 << QStringList{"", "20", "20", "", "5"} << "diamkat1" << true;
    QTest::newRow("multilayer Dv above Dn")
        << 2 << 1 << QStringList{"20", "10", "20", "0.3", "100"} << "diamkat1" << true;
    // 1e-6 uH would need less than half a turn, so the value is refused with the window's own
    // message.
    QTest::newRow("less than half a turn") << 1 << 1 << QStringList{"20", "10", "", "0.5", "1e-6"} << "inkat" << true;
    QTest::newRow("thin wire drives the length to zero")
        << 2 << 1 << QStringList{"20", "20", "10", "0.01", "100"} << "dipro" << true;
    QTest::newRow("deep winding on a short coil alternates")
        << 2 << 1 << QStringList{"1", "20", "2", "0.5", "1"} << "dipro" << true;
    QTest::newRow("10 mH would need some 31 m")
        << 1 << 1 << QStringList{"20", "10", "", "0.5", "1e4"} << "inkat" << true;
    QTest::newRow("turns beyond the number range")
        << 1 << 1 << QStringList{"20", "1e-300", "", "0.5", "1e300"} << "dlkat" << false;
    QTest::newRow("printed inductance beyond the number range")
        << 3 << 2 << QStringList{"", "30", "10", "", "1e300"} << "diamkat" << false;
}

void TestKatusod::refusals() {
    QFETCH(int, coil);
    QFETCH(int, mode);
    QFETCH(QStringList, inputs);
    QFETCH(QString, blamed);
    QFETCH(bool, ownMessage);
    Window w;
    // All four results hold "earlier" before Start and must still hold it after the refusal.
    KELVRA_CASE(checkRefusal(
        w.driver, kForm,
        {.inputs = Entries{chosen(kCoilOptions[coil]), chosen(kModeOptions[mode])} + typed(kInputs, inputs),
         .emptied = blamed,
         .kept = typed(kResults, QStringList(kResults.size(), QStringLiteral("earlier"))),
         .says = ownMessage ? RefusalCase::Says::OwnMessage : RefusalCase::Says::Exactly}));
}

// A coil option: the drawing, which labels are enabled, which fields it empties.
void TestKatusod::coilOptions_data() {
    // before defaults to 1, the coil checked at creation, so no click is made for it. Moving to
    // multilayer empties nothing. Moving to printed empties dipro, redlin and chast and disables
    // their labels. Moving back to single-layer empties only diamkat1.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("coil");
    QTest::addColumn<int>("drawing");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("multilayer") << 1 << 2 << 110 << QStringList{"diamkatt1", "dlkatt", "redlint", "chastt", "diprot"}
                                << QStringList{} << QStringList{}
                                << QStringList{"dlkat", "diamkat", "diamkat1", "dipro", "inkat", "redlin", "chast"};
    QTest::newRow("printed") << 1 << 3 << 112 << QStringList{"diamkatt1"}
                             << QStringList{"dlkatt", "diprot", "redlint", "chastt"}
                             << QStringList{"dipro", "redlin", "chast"}
                             << QStringList{"dlkat", "diamkat", "diamkat1", "inkat"};
    QTest::newRow("single-layer after printed")
        << 3 << 1 << 111 << QStringList{"dlkatt", "chastt", "diprot", "redlint"} << QStringList{"diamkatt1"}
        << QStringList{"diamkat1"} << QStringList{"dlkat", "diamkat", "dipro", "inkat", "redlin", "chast"};
}

void TestKatusod::coilOptions() {
    QFETCH(int, before);
    QFETCH(int, coil);
    QFETCH(int, drawing);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, emptied);
    QFETCH(QStringList, kept);
    Window w;
    if (before != 1)
        w.click(kCoilOptions[before]);
    // Every input plus redlin and chast get "7", so emptied fields can be told apart from kept
    // ones.
    for (const QString& name : kInputs + QStringList{"redlin", "chast"})
        w.edit(name)->setText(QStringLiteral("7"));
    w.scripted->clear();
    w.click(kCoilOptions[coil]);
    // The drawing is checked by the id DrawingBox reports for each coil option.
    QCOMPARE(w.find<DrawingBox>("Image1")->drawing(), drawing);
    for (const QString& name : enabled)
        QVERIFY2(w.label(name)->isEnabled(), qPrintable(name));
    for (const QString& name : disabled)
        QVERIFY2(!w.label(name)->isEnabled(), qPrintable(name));
    for (const QString& name : emptied)
        QVERIFY2(w.text(name).isEmpty(), qPrintable(name));
    for (const QString& name : kept)
        QCOMPARE(w.text(name), QStringLiteral("7"));
    // The coil click plays exactly one Clear cue.
    QCOMPARE(w.scripted->cues, QList<Cue>{Cue::Clear});
}

// The label texts include their inner and trailing spaces, and QCOMPARE checks them exactly.
void TestKatusod::modeOptions_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("inkatt");
    QTest::addColumn<QString>("chivitt");
    QTest::addColumn<bool>("wireOpen");
    QTest::newRow("inductance") << 2 << "Число витков "
                                << "Индуктивность,       мкГ" << false;
    QTest::newRow("turns after inductance") << 1 << "Индуктивность, мкГ"
                                            << "Число витков" << true;
}

// The mode renames the value and the result, locks or unlocks the wire diameter and sounds
// clearsound; the turns or inductance shown before is emptied with its label.
void TestKatusod::modeOptions() {
    QFETCH(int, mode);
    QFETCH(QString, inkatt);
    QFETCH(QString, chivitt);
    QFETCH(bool, wireOpen);
    Window w;
    // The turns row starts from inductance, because Opt1 is checked at creation.
    if (mode == 1)
        w.click("Opt2");
    w.edit("chivit")->setText(QStringLiteral("64"));
    w.scripted->clear();
    w.click(kModeOptions[mode]);
    QCOMPARE(w.label("inkatt")->text(), inkatt);
    QCOMPARE(w.label("chivitt")->text(), chivitt);
    QCOMPARE(w.label("diprot")->isEnabled(), wireOpen);
    // In inductance mode the wire diameter field becomes read-only. Its label and the real-length
    // label are disabled with it.
    QCOMPARE(w.edit("dipro")->isReadOnly(), !wireOpen);
    QCOMPARE(w.label("redlint")->isEnabled(), wireOpen);
    QVERIFY(w.text("chivit").isEmpty());
    QCOMPARE(w.scripted->cues, QList<Cue>{Cue::Clear});
}

void TestKatusod::cycleStartShowsTheSingleLayerCoil() {
    Window w;
    w.click("Option2");
    // Choosing the multilayer coil shows drawing 110.
    QCOMPARE(w.find<DrawingBox>("Image1")->drawing(), 110);
    w.escIn("dlkat");
    // Esc in the length field shows drawing 111, the one shown at creation, while Option2 stays
    // checked.
    QCOMPARE(w.find<DrawingBox>("Image1")->drawing(), 111);
    QVERIFY(w.find<QRadioButton>("Option2")->isChecked());
    // The multilayer coil is still computed.
    fill(w, {"20", "20", "10", "", "80"});
    w.click("Opt2");
    w.click("Command1");
    // 41.89 is the multilayer inductance from the worked examples, so the multilayer coil is still
    // used after Esc.
    QCOMPARE(w.text("chivit"), QStringLiteral("41.89"));
}

void TestKatusod::escEmptiesEveryFieldAndFocusesTheLength() {
    Window w;
    fill(w, {"20", "10", "", "0.5", "10"});
    w.click("Command1");
    // The single-layer turns row gives 64, shown before Esc so its emptying can be seen.
    QCOMPARE(w.text("chivit"), QStringLiteral("64"));
    w.scripted->clear();
    w.escIn("inkat");
    for (const QString& name : kInputs + kResults)
        QVERIFY2(w.text(name).isEmpty(), qPrintable(name));
    // Esc pressed in the value field still moves the focus to the length.
    QVERIFY(w.edit("dlkat")->hasFocus());
    QCOMPARE(w.scripted->cues, QList<Cue>{Cue::Clear});
    // After Esc the window is waiting for input again.
    QVERIFY(w.waiting());
}

void TestKatusod::controlsAtCreation() {
    Window w;
    QCOMPARE(w.window->objectName(), QStringLiteral("Katusod"));
    QCOMPARE(w.label("Label1")->text(), QStringLiteral("Расчет основных типов  катушек."));
    QCOMPARE(w.find<QGroupBox>("Frame1")->title(), QStringLiteral("Катушка"));
    QCOMPARE(w.find<QGroupBox>("Frame2")->title(), QStringLiteral("Считать"));
    const QList<QPair<QString, QString>> captions{
        {"Option1", "Однослойная"}, {"Option2", "Многослойная"}, {"Option3", "Печатная"},
        {"Opt1", "Число витков"},   {"Opt2", "Индуктивность"},
    };
    for (const auto& [name, text] : captions)
        QCOMPARE(w.find<QRadioButton>(name)->text(), text);
    QVERIFY(w.find<QRadioButton>("Option1")->isChecked());
    QVERIFY(w.find<QRadioButton>("Opt1")->isChecked());
    const QList<QPair<QString, QString>> labels{
        {"dlkatt", "Длина катушки L,         мм."},
        {"diamkatt", "Диаметр катушки наружный Dn, мм."},
        {"diamkatt1", "Диаметр катушки внутренний Dv, мм."},
        {"inkatt", "Индуктивность, мкГ"},
        {"diprot", "Диаметр провода, мм."},
        {"chivitt", "Число витков катушки"},
        {"redlint", "Реальная длина катушки, мм."},
        {"chastt", "На частоте, МГц"},
        {"dobrott", "Теоретическая конструктивная добротность катушки "},
    };
    for (const auto& [name, text] : labels)
        QCOMPARE(w.label(name)->text(), text);
    // The inner diameter label starts disabled while the single-layer coil is checked. The
    // multilayer option enables it.
    QVERIFY(!w.label("diamkatt1")->isEnabled());
    // 111 is the drawing shown at creation, with Option1 checked.
    QCOMPARE(w.find<DrawingBox>("Image1")->drawing(), 111);
    for (const QString& name : kInputs)
        QVERIFY2(!w.edit(name)->isReadOnly(), qPrintable(name));
    for (const QString& name : kResults)
        QVERIFY2(w.edit(name)->isReadOnly(), qPrintable(name));
    QCOMPARE(w.find<QPushButton>("Command1")->text(), QStringLiteral("Старт"));
    QCOMPARE(w.find<QMenu>("fl")->title(), QStringLiteral("Файл"));
    QCOMPARE(w.find<QAction>("exitkat")->text(), QStringLiteral("Выход"));
    QCOMPARE(w.find<QAction>("hlp")->text(), QStringLiteral("Справка"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w.window->minimumSize(), w.window->maximumSize());
}

QTEST_MAIN(TestKatusod)
#include "test_Katusod.moc"
