// The planar capacitor window driven through its real controls offscreen.
#include "ComponentWindowTest.h"
#include "support/WindowCases.h"
#include "components/Cplan.h"
#include "framework/DrawingBox.h"

#include <QAction>
#include <QMenu>

using namespace kelvra;
using namespace kelvra::testing;
using Window = testing::OpenWindow<Cplan>;

namespace {
// In the order of the window's reading: permittivity, width, gap, thickness, length, sections.
const QStringList kInputs{"diprot", "sekct", "zazt", "tolt", "dlint", "chist"};

// Start is clicked as a command, so the focus stays where the test put it.
const CaseForm kForm{.start = QStringLiteral("Command1"), .startKeepsFocus = true};

// Drives the planar capacitor window through its controls with a fresh OpenWindow fixture in every
// test. kInputs gives the six fields in a fixed order, and fill, typed() and the data columns all
// pair texts with names by that index. kForm tells the shared checks that Start is "Command1" and
// that the focus stays where the test put it. The tests cover worked results in both locales,
// which field a refused Start empties, how the substrate list fills the permittivity, Esc, and the
// controls as created.
void fill(Window& w, const QStringList& texts) {
    for (int i = 0; i < kInputs.size(); ++i)
        w.type(kInputs[i], texts[i]);
}
} // namespace

class TestCplan : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void refusals_data();
    void refusals();
    void substrateFillsThePermittivity_data();
    void substrateFillsThePermittivity();
    void typingASubstrateChangesNothing();
    void otherSubstrateLeavesThePermittivityToType();
    void escEmptiesEveryFieldAndFocusesTheSubstrate();
    void controlsAtCreation();
};

// inputs follow kInputs; an empty entry is not typed, so the permittivity set by the substrate
// choice stays in place.
void TestCplan::workedExamples_data() {
    QTest::addColumn<QString>("substrate");  // empty: the one at opening
    QTest::addColumn<QStringList>("inputs"); // the permittivity empty: as the substrate put it
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    // ca1 = 0.4989, ca0 = 0.4082, kl = 5.8: 54.450 pF.
    QTest::newRow("glass-fibre board, 10 sections") << "" << QStringList{"", "0.5", "0.5", "1.5", "10", "10"} << "C"
                                                    << "54.45";
    QTest::newRow("comma locale") << "" << QStringList{"", "0.5", "0.5", "1.5", "10", "10"} << "ru_RU"
                                  << "54,45";
    // kl * ca0 alone: 5.8 * 0.411875 = 2.388875.
    QTest::newRow("one section") << "" << QStringList{"", "0.5", "0.5", "1.5", "10", "1"} << "C"
                                 << "2.389";
    // 3.5 sections compute a result, while refusals turns 0.5 away with its own message, so the
    // section check is not a test for whole numbers.
    QTest::newRow("fraction of sections taken as it stands")
        << "Фторопласт 4" << QStringList{"", "1", "0.5", "1", "20", "3.5"} << "C"
        << "24.365";
    QTest::newRow("ferroelectric ceramic")
        << "Сегнетокерамика" << QStringList{"", "0.5", "0.5", "1.5", "10", "10"} << "C"
        << "42255.247";
    QTest::newRow("typed permittivity") << "" << QStringList{"3.5", "0.5", "0.5", "1.5", "10", "10"} << "C"
                                        << "42.246";
}

// The permittivity is read after the substrate choice and before any typing. When a row typed
// none, it is compared again after Start, which shows Start does not rewrite it.
void TestCplan::workedExamples() {
    QFETCH(QString, substrate);
    QFETCH(QStringList, inputs);
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    Window w;
    QVERIFY(w.waiting());
    if (!substrate.isEmpty())
        w.choose("tipdit", substrate);
    const QString permittivity = w.text("diprot");
    for (int i = 0; i < kInputs.size(); ++i) {
        if (!inputs[i].isEmpty())
            w.type(kInputs[i], inputs[i]);
    }
    QVERIFY(!w.text("diprot").isEmpty());
    // The focus is put on "sekct" before Start and is expected still to be there afterwards.
    KELVRA_CASE(checkWorkedExample(
        w.driver, kForm,
        {.inputs = {focusOn("sekct")}, .results = {"emk"}, .shown = {shown}, .locale = locale, .focus = "sekct"}));
    if (inputs[0].isEmpty())
        QCOMPARE(w.text("diprot"), permittivity);
}

// The checks go sections, length, gap, width, permittivity, thickness; the first failing one
// empties its field.
void TestCplan::refusals_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("blamed");
    QTest::addColumn<bool>("ownMessage");
    QTest::newRow("sections empty") << QStringList{"4.8", "0.5", "0.5", "1.5", "10", ""} << "chist" << false;
    QTest::newRow("sections negative") << QStringList{"4.8", "0.5", "0.5", "1.5", "10", "-3"} << "chist" << false;
    QTest::newRow("half a section") << QStringList{"4.8", "0.5", "0.5", "1.5", "10", "0.5"} << "chist" << true;
    QTest::newRow("length zero") << QStringList{"4.8", "0.5", "0.5", "1.5", "0", "10"} << "dlint" << false;
    QTest::newRow("gap text") << QStringList{"4.8", "0.5", "abc", "1.5", "10", "10"} << "zazt" << false;
    QTest::newRow("width negative") << QStringList{"4.8", "-0.5", "0.5", "1.5", "10", "10"} << "sekct" << false;
    QTest::newRow("permittivity empty") << QStringList{"", "0.5", "0.5", "1.5", "10", "10"} << "diprot" << false;
    QTest::newRow("thickness empty") << QStringList{"4.8", "0.5", "0.5", "", "10", "10"} << "tolt" << false;
    // Both sections and length are zero and sections is blamed, which pins the order the checks
    // run in.
    QTest::newRow("sections before length") << QStringList{"4.8", "0.5", "0.5", "1.5", "0", "0"} << "chist" << false;
    QTest::newRow("width before permittivity") << QStringList{"0", "0", "0.5", "1.5", "10", "10"} << "sekct" << false;
    // Both large values are typeable, yet the refusal blames the sections field, the first in the
    // check order.
    QTest::newRow("beyond the number range")
        << QStringList{"1e300", "0.5", "0.5", "1.5", "1e300", "10"} << "chist" << false;
}

void TestCplan::refusals() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, blamed);
    QFETCH(bool, ownMessage);
    Window w;
    // Every case expects the result field to keep the text "earlier". Only the half-section row is
    // matched on part of its own message ("секций"); the rest use Says::Exactly.
    KELVRA_CASE(checkRefusal(w.driver, kForm,
                             {.inputs = typed(kInputs, inputs),
                              .emptied = blamed,
                              .message = ownMessage ? QStringLiteral("секций") : QString(),
                              .kept = {{"emk", "earlier"}},
                              .says = ownMessage ? RefusalCase::Says::Part : RefusalCase::Says::Exactly}));
}

// Ten entries, the same count controlsAtCreation expects in the list. "Другой" maps to an empty
// permittivity.
void TestCplan::substrateFillsThePermittivity_data() {
    QTest::addColumn<QString>("substrate");
    QTest::addColumn<QString>("permittivity");
    const QList<QPair<QString, QString>> table{
        {"Оргстекло", "3.5"}, {"Полистирол", "2.5"},   {"Сегнетокерамика", "4500"},
        {"Слюда", "5.5"},     {"Стекло", "5"},         {"Стеклотекстолит", "4.8"},
        {"Тиконд", "100"},    {"Ультрафарфор", "8.3"}, {"Фторопласт 4", "2"},
        {"Другой", ""},
    };
    for (const auto& [substrate, permittivity] : table)
        QTest::newRow(qPrintable(substrate)) << substrate << permittivity;
}

void TestCplan::substrateFillsThePermittivity() {
    QFETCH(QString, substrate);
    QFETCH(QString, permittivity);
    Window w;
    // Typing "77" first shows that choosing a substrate overwrites whatever the field held.
    w.type("diprot", "77");
    w.choose("tipdit", substrate);
    QCOMPARE(w.text("diprot"), permittivity);
    QCOMPARE(w.list("tipdit")->currentText(), substrate);
}

void TestCplan::typingASubstrateChangesNothing() {
    Window w;
    w.type("diprot", "7");
    // Typing a name into the editable list's text changes its current text but does not fill the
    // permittivity, which keeps "7".
    w.typeInList("tipdit", "Слюда");
    QCOMPARE(w.list("tipdit")->currentText(), QStringLiteral("Слюда"));
    QCOMPARE(w.text("diprot"), QStringLiteral("7"));
}

// "Другой" empties the permittivity, so a Start without typing one is refused on it once the
// fields checked before it have passed.
void TestCplan::otherSubstrateLeavesThePermittivityToType() {
    Window w;
    w.choose("tipdit", "Другой");
    fill(w, {"", "0.5", "0.5", "1.5", "10", "10"});
    // Clearing the scripted record drops cues and messages from setup, so expectMessage100Only
    // counts only this Start.
    w.scripted->clear();
    w.press("Command1");
    w.expectMessage100Only();
    QVERIFY(w.text("diprot").isEmpty());
    // The sections field keeping "10" shows that only the blamed field is emptied.
    QCOMPARE(w.text("chist"), QStringLiteral("10"));
    w.type("diprot", "4.8");
    w.press("Command1");
    // With 4.8 typed, the same inputs give the 54.45 of the first worked example.
    QCOMPARE(w.text("emk"), QStringLiteral("54.45"));
}

void TestCplan::escEmptiesEveryFieldAndFocusesTheSubstrate() {
    Window w;
    w.choose("tipdit", "Слюда");
    fill(w, {"5.5", "0.5", "0.5", "1.5", "10", "10"});
    w.press("Command1");
    QVERIFY(!w.text("emk").isEmpty());
    w.scripted->clear();
    // Esc from a field that is not first still empties all six inputs and the result, keeps the
    // substrate choice, moves the focus to the list, and gives a single Clear cue.
    w.escIn("chist");
    for (const QString& name : kInputs + QStringList{"emk"})
        QVERIFY2(w.text(name).isEmpty(), qPrintable(name));
    QCOMPARE(w.list("tipdit")->currentText(), QStringLiteral("Слюда"));
    QCOMPARE(w.driver.focused(), QStringLiteral("tipdit"));
    QCOMPARE(w.scripted->cues, QList<Cue>{Cue::Clear});
}

void TestCplan::controlsAtCreation() {
    Window w;
    QCOMPARE(w.window->objectName(), QStringLiteral("Cplan"));
    QCOMPARE(w.label("Label1")->text(), QStringLiteral("Расчет планарных (гребенчатых)  конденсаторов)"));
    const QList<QPair<QString, QString>> labels{
        {"Label2", "Материал подложки"},    {"Label3", "Диэлектрическая проницаемость"},
        {"Label4", "Ширина секции, мм"},    {"Label5", "Ширина зазора, мм"},
        {"Label6", "Длина секции, мм"},     {"Label7", "Число секций"},
        {"Label8", "Толщина подложки, мм"}, {"Label9", "Емкость конденсатора, пф"},
    };
    for (const auto& [name, text] : labels)
        QCOMPARE(w.label(name)->text(), text);
    QComboBox* substrates = w.list("tipdit");
    QVERIFY(substrates->isEditable());
    QCOMPARE(substrates->currentText(), QStringLiteral("Стеклотекстолит"));
    QCOMPARE(substrates->count(), 10);
    QCOMPARE(w.text("diprot"), QStringLiteral("4.8"));
    QCOMPARE(w.find<DrawingBox>("Image1")->drawing(), 136);
    for (const QString& name : kInputs)
        QVERIFY2(!w.edit(name)->isReadOnly(), qPrintable(name));
    QVERIFY(w.edit("emk")->isReadOnly());
    QCOMPARE(w.find<QPushButton>("Command1")->text(), QStringLiteral("Старт"));
    QCOMPARE(w.find<QMenu>("fl")->title(), QStringLiteral("Файл"));
    QCOMPARE(w.find<QAction>("exit")->text(), QStringLiteral("Выход"));
    QCOMPARE(w.find<QAction>("hlp")->text(), QStringLiteral("Справка"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w.window->minimumSize(), w.window->maximumSize());
}

QTEST_MAIN(TestCplan)
#include "test_Cplan.moc"
