// The component windows in English: a worked example shows the digits the Russian window shows, a
// message of the window's own comes in English, and the captions an option sets on the way are
// English; the resonance-curve view of the LC circuit is English with the same figures.
#include "components/Cplan.h"
#include "components/Cplos.h"
#include "components/Katbron.h"
#include "components/Kattor.h"
#include "components/Katusod.h"
#include "components/LCpar.h"
#include "components/LCparResponse.h"
#include "components/lc_circuit.h"
#include "support/TestLanguage.h"
#include "support/WindowCases.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include <vector>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

using Open = CalculatorWindow* (*)(WindowDriver&);
template <class W>
CalculatorWindow* openWindow(WindowDriver& driver) {
    return driver.open<W>();
}

const CaseForm kClickedStart{.start = QStringLiteral("Command1")};
const CaseForm kCommandStart{.start = QStringLiteral("Command1"), .startKeepsFocus = true};

// A design computed in both languages. A list entry to choose is named by its Russian text; in
// English it is chosen by the window's translation of it.
struct Example {
    const char* name;
    Open open;
    CaseForm form;
    WorkedExample example;
};

// The figures are those of the windows' help pages and hand calculations:
// toroid N = sqrt(10 * 2500 * 30 / (2000 * 5 * 10)) = 2.74; L = 2000 * 9 * 5 * 10 / (2500 * 30) = 12;
// pot core (67 / 6.7)^2 = 100 uH; PTFE comb 24.365 pF; plates 0.885 * 10 / 1 = 8.85 pF;
// polystyrene coaxial 0.05 * 2.5 * 100 / ln 2 = 18.03 pF; single-layer coil of 64 turns
// 10 * 64^2 / (1000 * 2.45) = 16.72 uH, Q 171 at 5 MHz; 100 pF at 7 MHz: 5.16 uH, r 3 ohm, 17 kohm,
// Q 76, rho 227 ohm, 19 dB, 92 kHz; 50 pF with 2 uH: 159 / 10 = 15.9 MHz, rho 200 ohm, Q 67,
// 13 kohm, 237 kHz.
const std::vector<Example>& examples() {
    static const std::vector<Example> rows{
        {"Kattor turns",
         openWindow<Kattor>,
         kClickedStart,
         {.inputs = Entries{chosen("Opt1")} +
                    typed({"detal", "detal1", "nardim", "vnudim", "vytor"}, {"10", "2000", "20", "10", "5"}),
          .results = {"otvet"},
          .shown = {"3"}}},
        {"Kattor inductance",
         openWindow<Kattor>,
         kClickedStart,
         {.inputs = Entries{chosen("Opt2")} +
                    typed({"detal", "detal1", "nardim", "vnudim", "vytor"}, {"3", "2000", "20", "10", "5"}),
          .results = {"otvet"},
          .shown = {"12"}}},
        {"Katbron inductance",
         openWindow<Katbron>,
         kClickedStart,
         {.inputs = Entries{chosen("sert", "СБ-12а"), chosen("Opt2")} + typed({"sart"}, {"67"}),
          .results = {"vyx"},
          .shown = {"100"}}},
        {"Cplan PTFE from the list",
         openWindow<Cplan>,
         kCommandStart,
         {.inputs = Entries{chosen("tipdit", "Фторопласт 4")} +
                    typed({"sekct", "zazt", "tolt", "dlint", "chist"}, {"1", "0.5", "1", "20", "3.5"}),
          .results = {"emk", "diprot"},
          .shown = {"24.365", "2"}}},
        {"Cplos plates in air",
         openWindow<Cplos>,
         kCommandStart,
         {.inputs = typed({"kolobt", "plot", "tolt"}, {"2", "10", "1"}), .results = {"emkt"}, .shown = {"9"}}},
        {"Cplos polystyrene coaxial",
         openWindow<Cplos>,
         kCommandStart,
         {.inputs = Entries{chosen("tipdit", "Полистирол")} +
                    typed({"vnut", "vnest", "kocilt", "dlicilt"}, {"10", "5", "2", "100"}),
          .results = {"kont", "diprot"},
          .shown = {"18", "2.5"},
          .start = "Command2"}},
        {"Katusod single-layer inductance",
         openWindow<Katusod>,
         kClickedStart,
         {.inputs =
              Entries{chosen("Option1"), chosen("Opt2")} + typed({"dlkat", "diamkat", "inkat"}, {"20", "10", "64"}),
          .results = {"chivit", "redlin", "chast", "dobrot"},
          .shown = {"16.72", "20", "5", " 171"}}},
        {"LCpar L for 100 pF at 7 MHz",
         openWindow<LCpar>,
         {.start = QStringLiteral("start")},
         {.inputs = Entries{chosen("Opt1")} + typed({"data", "data1"}, {"100", "7"}),
          .results = {"detal", "chast", "soppos", "soppar", "dobrot", "xarsop", "selekt", "polos"},
          .shown = {"5.16", "7", "3", "17", "76", "227", "19", "92"}}},
        {"LCpar f of 50 pF and 2 uH",
         openWindow<LCpar>,
         {.start = QStringLiteral("start")},
         {.inputs = Entries{chosen("Opt3")} + typed({"data", "data1"}, {"50", "2"}),
          .results = {"detal", "chast", "soppos", "soppar", "dobrot", "xarsop", "selekt", "polos"},
          .shown = {"", "15.9", "3", "13", "67", "200", "18", "237"}}},
    };
    return rows;
}

// A refusal of the window's own, in English.
struct Refused {
    const char* name;
    Open open;
    CaseForm form;
    RefusalCase refusal;
};

const std::vector<Refused>& refusals() {
    static const std::vector<Refused> rows{
        {"Cplan half a section",
         openWindow<Cplan>,
         kCommandStart,
         {.inputs =
              typed({"diprot", "sekct", "zazt", "tolt", "dlint", "chist"}, {"4.8", "0.5", "0.5", "1.5", "10", "0.5"}),
          .emptied = "chist",
          .message = "The number of sections must be at least one! Increase the number of sections."}},
        {"Cplos d not below D",
         openWindow<Cplos>,
         kCommandStart,
         {.inputs = typed({"diprot", "vnut", "vnest", "kocilt", "dlicilt"}, {"1", "5", "10", "2", "100"}),
          .emptied = "vnest",
          .message = "The outer diameter of the inner cylinder must be less than the inner diameter of the outer "
                     "cylinder! Reduce the diameter of the inner cylinder.",
          .start = "Command2"}},
        {"Katusod less than half a turn",
         openWindow<Katusod>,
         kClickedStart,
         {.inputs = Entries{chosen("Option1"), chosen("Opt1")} +
                    typed({"dlkat", "diamkat", "dipro", "inkat"}, {"20", "10", "0.5", "1e-6"}),
          .emptied = "inkat",
          .message = "This inductance needs less than half a turn! Increase the inductance."}},
        {"Katusod Dv above Dn",
         openWindow<Katusod>,
         kClickedStart,
         {.inputs =
              Entries{chosen("Option3"), chosen("Opt2")} + typed({"diamkat", "diamkat1", "inkat"}, {"20", "20", "5"}),
          .emptied = "diamkat1",
          .message = "The inner diameter of the coil must be less than the outer one! Reduce the inner diameter."}},
        {"LCpar Q rounds to 0",
         openWindow<LCpar>,
         {.start = QStringLiteral("start")},
         {.inputs = Entries{chosen("Opt3")} + typed({"data", "data1"}, {"100000", "1"}),
          .message = "The Q of the circuit comes out as zero: the inductance is too small for this capacitance. "
                     "Increase the inductance or reduce the capacitance!"}},
    };
    return rows;
}

bool hasCyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

// The captions of the window's labels, buttons and frames that are still in Russian.
QStringList russianCaptions(const QWidget* window) {
    QStringList found;
    const auto note = [&found](const QWidget* widget, const QString& text) {
        if (widget->isVisible() && hasCyrillic(text))
            found << widget->objectName() + ": " + text;
    };
    for (const QLabel* label : window->findChildren<QLabel*>())
        note(label, label->text());
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        note(button, button->text());
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
        note(frame, frame->title());
    return found;
}

// The entries with a list entry named in Russian given as the window shows it in the language now installed.
Entries asShown(Entries entries, const char* context) {
    for (Entry& entry : entries)
        if (entry.step == Entry::Step::Choose && !entry.text.isEmpty())
            entry.text = QCoreApplication::translate(context, entry.text.toUtf8().constData());
    return entries;
}

} // namespace

class TestComponentsEnglish : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { uninstallTestLanguage(); }

    void sameDigitsInBothLanguages_data();
    void sameDigitsInBothLanguages();
    void ownRefusalsInEnglish_data();
    void ownRefusalsInEnglish();
    void resonanceCurveInEnglish();
};

void TestComponentsEnglish::sameDigitsInBothLanguages_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < examples().size(); ++i)
        QTest::newRow(examples()[i].name) << int(i);
}

// Run first in Russian, then in English, against the same figures; in English no caption the
// options set on the way is left in Russian.
void TestComponentsEnglish::sameDigitsInBothLanguages() {
    QFETCH(int, row);
    const Example& example = examples()[std::size_t(row)];
    for (const bool english : {false, true}) {
        if (english)
            QVERIFY(installTestLanguage(QStringLiteral("en")));
        WindowDriver driver;
        CalculatorWindow* window = example.open(driver);
        QVERIFY(window);
        WorkedExample shown = example.example;
        shown.inputs = asShown(shown.inputs, window->metaObject()->className());
        KELVRA_CASE(checkWorkedExample(driver, example.form, shown));
        if (english)
            QCOMPARE(russianCaptions(window), QStringList());
    }
}

void TestComponentsEnglish::ownRefusalsInEnglish_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < refusals().size(); ++i)
        QTest::newRow(refusals()[i].name) << int(i);
}

void TestComponentsEnglish::ownRefusalsInEnglish() {
    QFETCH(int, row);
    const Refused& refused = refusals()[std::size_t(row)];
    QVERIFY(installTestLanguage(QStringLiteral("en")));
    WindowDriver driver;
    QVERIFY(refused.open(driver));
    KELVRA_CASE(checkRefusal(driver, refused.form, refused.refusal));
}

// 100 pF at 7 MHz: the curve's resonance lies at 1000 / (2 pi sqrt(L C)) = 7.006406 MHz and its
// -3 dB band is r / (2 pi L) = 92.532 kHz wide, in either language.
void TestComponentsEnglish::resonanceCurveInEnglish() {
    const LcCircuitResult circuit = computeLcCircuit(LcUnknown::Inductance, 100, 7);
    const ResponseCurve russian = lcResponseCurve(circuit);
    QVERIFY(installTestLanguage(QStringLiteral("en")));
    const ResponseCurve english = lcResponseCurve(circuit);
    QStringList texts{english.title, english.levelAxisTitle, english.referenceName};
    for (const auto& line : english.lines)
        texts << line.name << line.unit;
    for (const auto& marker : english.markers)
        texts << marker.label;
    texts << english.figureColumns;
    for (const QStringList& figures : english.figureRows)
        texts << figures.first();
    for (const QString& text : texts)
        QVERIFY2(!hasCyrillic(text), qPrintable(text));
    QCOMPARE(english.figureRows.size(), russian.figureRows.size());
    for (qsizetype i = 0; i < english.figureRows.size(); ++i)
        QCOMPARE(english.figureRows[i].mid(1), russian.figureRows[i].mid(1));
    QCOMPARE(english.figureRows[0][1], QStringLiteral("7.006406"));
    QCOMPARE(english.figureRows[3][1], QStringLiteral("92.532"));
}

QTEST_MAIN(TestComponentsEnglish)
#include "test_components_english.moc"
