// The volume capacitor window driven through its real controls offscreen.
#include "ComponentWindowTest.h"
#include "support/WindowCases.h"
#include "components/Cplos.h"

#include <QAction>
#include <QMenu>

using namespace kelvra;
using namespace kelvra::testing;
using Window = testing::OpenWindow<Cplos>;

namespace {
// Drives the volume capacitor window, which holds two calculators sharing one dielectric list and
// one permittivity field "diprot". The flat calculator reads kFlatInputs and writes "emkt" on
// "Command1"; the coaxial one reads kCylinderInputs and writes "kont" on "Command2". Both input
// lists begin with "diprot", so the tests take mid(1) whenever the permittivity should come from
// the dielectric choice. Every test builds a fresh window and checks worked results, refusals, the
// list-to-permittivity fill, Esc and the controls as created.
const QStringList kFlatInputs{"diprot", "kolobt", "plot", "tolt"};
const QStringList kCylinderInputs{"diprot", "vnut", "vnest", "kocilt", "dlicilt"};
const QStringList kDielectrics{"Бумага конден.", "Воздух",          "Капрон",       "Оргстекло", "Полистирол",
                               "Полиэтилен",     "Сегнетокерамика", "Слюда",        "Стекло",    "Стеклотекстолит",
                               "Тиконд",         "Ультрафарфор",    "Фторопласт 4", "Другой"};
// Matched to kDielectrics by index, 14 entries each; "Другой" pairs with an empty permittivity.
const QStringList kPermittivities{"3.5", "1", "4",   "3.5", "2.5", "2.3", "4500",
                                  "5.5", "5", "4.8", "100", "8.3", "2",   ""};

// Start is clicked as a command, so the focus stays where the test put it.
const CaseForm kForm{.startKeepsFocus = true};

// names and texts must have the same length; texts is indexed by the position in names.
void fill(Window& w, const QStringList& names, const QStringList& texts) {
    for (int i = 0; i < names.size(); ++i)
        w.type(names[i], texts[i]);
}
} // namespace

class TestCplos : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void refusals_data();
    void refusals();
    void dielectricFillsThePermittivity_data();
    void dielectricFillsThePermittivity();
    void typingADielectricChangesNothing();
    void escEmptiesEveryFieldAndFocusesTheDielectric();
    void controlsAtCreation();
};

// Each Start computes its own capacitor and leaves the other's result as it was.
void TestCplos::workedExamples_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("dielectric"); // empty: the one at opening, air
    QTest::addColumn<QStringList>("inputs"); // the frame's inputs after the permittivity
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    // Results here are shown as whole picofarads, so 8.85 pF reads "9", 203.55 reads "204" and
    // 7.21 reads "7".
    QTest::newRow("two plates of 10 cm2 in air, 1 mm: 8.85 pF") << "Command1"
                                                                << "" << QStringList{"2", "10", "1"} << "C"
                                                                << "9";
    QTest::newRow("ferroelectric ceramic, three plates") << "Command1"
                                                         << "Сегнетокерамика" << QStringList{"3", "2", "0.5"} << "C"
                                                         << "31860";
    QTest::newRow("polyethylene, 203.55 pF") << "Command1"
                                             << "Полиэтилен" << QStringList{"5", "5", "0.2"} << "C"
                                             << "204";
    // Thousands appear in the comma locale with no group separator, as "8850".
    QTest::newRow("thousands in a comma locale") << "Command1"
                                                 << "Тиконд" << QStringList{"2", "100", "1"} << "ru_RU"
                                                 << "8850";
    QTest::newRow("coaxial pair in air: 0.05 * 100 / ln 2 = 7.21 pF") << "Command2"
                                                                      << "" << QStringList{"10", "5", "2", "100"} << "C"
                                                                      << "7";
    QTest::newRow("kapron, D 15, d 5, three cylinders") << "Command2"
                                                        << "Капрон" << QStringList{"15", "5", "3", "50"} << "C"
                                                        << "9";
}

void TestCplos::workedExamples() {
    QFETCH(QString, start);
    QFETCH(QString, dielectric);
    QFETCH(QStringList, inputs);
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    Window w;
    QVERIFY(w.waiting());
    const bool flat = start == "Command1";
    const QStringList names = (flat ? kFlatInputs : kCylinderInputs).mid(1);
    const QString result = flat ? "emkt" : "kont";
    const QString other = flat ? "kont" : "emkt";
    // The other calculator's result is seeded with "earlier" and must still read so after this
    // Start.
    w.edit(other)->setText(QStringLiteral("earlier"));
    Entries entries;
    if (!dielectric.isEmpty())
        entries << chosen("tipdit", dielectric);
    // Inputs are the optional dielectric choice, then the frame's fields without the permittivity,
    // then focus on the first of them, which is where the focus is expected after Start.
    KELVRA_CASE(checkWorkedExample(w.driver, kForm,
                                   {.inputs = entries + typed(names, inputs) + Entries{focusOn(names.front())},
                                    .results = {result, other},
                                    .shown = {shown, "earlier"},
                                    .locale = locale,
                                    .focus = names.front(),
                                    .start = start}));
    // startflag must read 0 once the computation has finished.
    QCOMPARE(w.window->startflag, 0);
}

void TestCplos::refusals_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("inputs"); // the frame's inputs with the permittivity first
    QTest::addColumn<QString>("blamed");
    QTest::addColumn<bool>("ownMessage");
    QTest::newRow("plate area empty") << "Command1" << QStringList{"1", "2", "", "1"} << "plot" << false;
    QTest::newRow("one plate") << "Command1" << QStringList{"1", "1", "10", "1"} << "kolobt" << false;
    QTest::newRow("plates text") << "Command1" << QStringList{"1", "abc", "10", "1"} << "kolobt" << false;
    QTest::newRow("flat permittivity empty") << "Command1" << QStringList{"", "2", "10", "1"} << "diprot" << false;
    QTest::newRow("thickness zero") << "Command1" << QStringList{"1", "2", "10", "0"} << "tolt" << false;
    // With 0 plates and an area of -1, the area is blamed, so the area is checked before the
    // plates.
    QTest::newRow("area before plates") << "Command1" << QStringList{"1", "0", "-1", "1"} << "plot" << false;
    QTest::newRow("flat beyond the number range")
        << "Command1" << QStringList{"1e300", "2", "1e300", "1"} << "plot" << false;
    QTest::newRow("cylinder permittivity empty")
        << "Command2" << QStringList{"", "10", "5", "2", "100"} << "diprot" << false;
    QTest::newRow("outer diameter negative")
        << "Command2" << QStringList{"1", "-10", "5", "2", "100"} << "vnut" << false;
    QTest::newRow("inner diameter empty") << "Command2" << QStringList{"1", "10", "", "2", "100"} << "vnest" << false;
    QTest::newRow("one cylinder") << "Command2" << QStringList{"1", "10", "5", "1", "100"} << "kocilt" << false;
    QTest::newRow("length empty") << "Command2" << QStringList{"1", "10", "5", "2", ""} << "dlicilt" << false;
    // A coaxial capacitor whose diameters are equal or reversed is refused with its own message
    // containing "цилиндра", and the inner diameter is emptied.
    QTest::newRow("D equal to d") << "Command2" << QStringList{"1", "10", "10", "2", "100"} << "vnest" << true;
    QTest::newRow("D below d") << "Command2" << QStringList{"1", "5", "10", "2", "100"} << "vnest" << true;
    // Here the coaxial refusal falls on the permittivity, not on the first input of the check
    // order the way the flat frame's range row does.
    QTest::newRow("cylinder beyond the number range")
        << "Command2" << QStringList{"1e300", "10", "5", "2", "1e300"} << "diprot" << false;
}

void TestCplos::refusals() {
    QFETCH(QString, start);
    QFETCH(QStringList, inputs);
    QFETCH(QString, blamed);
    QFETCH(bool, ownMessage);
    Window w;
    const QStringList& names = start == "Command1" ? kFlatInputs : kCylinderInputs;
    // inputs include the permittivity first and are paired with the full list of the chosen frame.
    // Both results are expected still to read "earlier" after the refusal.
    KELVRA_CASE(checkRefusal(w.driver, kForm,
                             {.inputs = typed(names, inputs),
                              .emptied = blamed,
                              .message = ownMessage ? QStringLiteral("цилиндра") : QString(),
                              .kept = {{"emkt", "earlier"}, {"kont", "earlier"}},
                              .start = start,
                              .says = ownMessage ? RefusalCase::Says::Part : RefusalCase::Says::Exactly}));
}

void TestCplos::dielectricFillsThePermittivity_data() {
    QTest::addColumn<QString>("dielectric");
    QTest::addColumn<QString>("permittivity");
    for (int i = 0; i < kDielectrics.size(); ++i)
        QTest::newRow(qPrintable(kDielectrics[i])) << kDielectrics[i] << kPermittivities[i];
}

void TestCplos::dielectricFillsThePermittivity() {
    QFETCH(QString, dielectric);
    QFETCH(QString, permittivity);
    Window w;
    // Typing "77" first shows that choosing a dielectric overwrites the field, or empties it for
    // "Другой".
    w.type("diprot", "77");
    w.choose("tipdit", dielectric);
    QCOMPARE(w.text("diprot"), permittivity);
}

void TestCplos::typingADielectricChangesNothing() {
    Window w;
    w.typeInList("tipdit", "Слюда");
    QCOMPARE(w.list("tipdit")->currentText(), QStringLiteral("Слюда"));
    // "1" is the permittivity set at opening for air, so typing "Слюда" into the list's text left
    // it untouched.
    QCOMPARE(w.text("diprot"), QStringLiteral("1"));
}

void TestCplos::escEmptiesEveryFieldAndFocusesTheDielectric() {
    Window w;
    w.choose("tipdit", "Стекло");
    // Both frames are filled and both Starts pressed with glass, giving 44 in the flat result and
    // 36 in the coaxial one, so Esc has something to clear in each.
    fill(w, kFlatInputs.mid(1), {"2", "10", "1"});
    fill(w, kCylinderInputs.mid(1), {"10", "5", "2", "100"});
    w.press("Command1");
    w.press("Command2");
    QCOMPARE(w.text("emkt"), QStringLiteral("44"));
    QCOMPARE(w.text("kont"), QStringLiteral("36"));
    w.scripted->clear();
    w.escIn("dlicilt");
    // "diprot" sits in both input lists and is checked twice. Esc must empty every input of both
    // frames and both results.
    for (const QString& name : kFlatInputs + kCylinderInputs + QStringList{"emkt", "kont"})
        QVERIFY2(w.text(name).isEmpty(), qPrintable(name));
    QCOMPARE(w.list("tipdit")->currentText(), QStringLiteral("Стекло"));
    QCOMPARE(w.driver.focused(), QStringLiteral("tipdit"));
    QCOMPARE(w.scripted->cues, QList<Cue>{Cue::Clear});
    // After Esc the window is waiting again, with the dielectric kept and the focus on the list.
    QVERIFY(w.waiting());
}

void TestCplos::controlsAtCreation() {
    Window w;
    QCOMPARE(w.window->objectName(), QStringLiteral("Cplos"));
    const QList<QPair<QString, QString>> labels{
        {"Label1", "Расчет объемных конденсаторов "},
        {"Label2", "Тип диэлектрика"},
        {"Label3", "Диэлектрическая проницаемость"},
        {"Label4", "Расчет конденсаторов с плоскими обкладками"},
        {"Label5", "Количество обкладок"},
        {"Label6", "Толщина диэлектрика, мм."},
        {"Label7", "Площадь обкладок, кв.см."},
        {"Label8", "Емкость конденсатора, пФ"},
        {"Label9", "Расчет цилиндрических (коаксиальных) конденсаторов "},
        {"Label10", "Внутренний диаметр внешнего цилиндра, мм"},
        {"Label11", "Внешний диаметр внутреннего цилиндра, мм"},
        {"Label12", "Количество цилиндров (обкладок)"},
        {"Label13", "Длина цилиндров, мм"},
        {"Label14", "Емкость конденсатора, пФ"},
    };
    for (const auto& [name, text] : labels)
        QCOMPARE(w.label(name)->text(), text);
    QComboBox* dielectrics = w.list("tipdit");
    QVERIFY(dielectrics->isEditable());
    QCOMPARE(dielectrics->currentText(), QStringLiteral("Воздух"));
    QStringList items;
    for (int i = 0; i < dielectrics->count(); ++i)
        items << dielectrics->itemText(i);
    // The list's items must match kDielectrics in the same order, the order the fill table relies
    // on.
    QCOMPARE(items, kDielectrics);
    QCOMPARE(w.text("diprot"), QStringLiteral("1"));
    QVERIFY(w.edit("emkt")->isReadOnly());
    QVERIFY(w.edit("kont")->isReadOnly());
    QCOMPARE(w.find<QPushButton>("Command1")->text(), QStringLiteral("Старт"));
    QCOMPARE(w.find<QPushButton>("Command2")->text(), QStringLiteral("Старт"));
    QCOMPARE(w.find<QMenu>("fl")->title(), QStringLiteral("Файл"));
    QCOMPARE(w.find<QAction>("exit")->text(), QStringLiteral("Выход"));
    QCOMPARE(w.find<QAction>("hlp")->text(), QStringLiteral("Справка"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w.window->minimumSize(), w.window->maximumSize());
}

QTEST_MAIN(TestCplos)
#include "test_Cplos.moc"
