// The pi-network window driven through its real controls offscreen, with the desktop's boxes and
// cues answered and recorded by the scripted platform.
#include "amplifiers/Pkontur.h"
#include "amplifiers/pi_network.h"
#include "framework/Dialog.h"
#include "framework/DrawingBox.h"
#include "framework/number_rules.h"
#include "framework/result_memory.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowCases.h"
#include "support/WindowDriver.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

// Drives the Pkontur window offscreen through its own combo boxes, buttons and menu actions, and
// checks what it shows against a PiNetworkDesigner run on the same inputs. Before each test, init
// opens a fresh window through WindowDriver and clears the ScriptedPlatform. That platform records
// cues, message boxes, input boxes and opened documents, and it hands back queued input-box
// answers. cleanup drops the driver. The helpers type texts into named combo boxes, click a button
// only when it is visible and enabled, and recognise a waiting question by three signs: its answer
// buttons, the visible Obyav box and a disabled Start. Data-driven tests pass inputs as
// "name=text" rows.
const QStringList kComboNames{"Powertext", "Volttext",   "Frectext",   "Koeftext",  "Soptext",
                              "Ugoltext",  "Dobrottext", "Emkosttext", "Filtrtext", "oslab"};

// The 23 read-only result fields. Their order pairs index by index with the captions in
// resultLabels_data and with the value and decimals list in resultsAtTheirDecimals, and both of
// those check the sizes against this list. An entry added here must therefore be added at the same
// place in both.
const QStringList kResultNames{"Wyxnag", "Wyxep",  "Podpower", "Powras",  "Tokmaxt", "Topert", "Tokt",  "Vxodsop",
                               "Filttt", "Polost", "Dobrott",  "Dopoptt", "Dopkrt",  "KPDP",   "KPDEP", "SumKPD",
                               "Transt", "Kok0t",  "Kok1t",    "Kok2t",   "C1t",     "C2t",    "Indukt"};

// Formats a figure as the explanations quote it: rounded half-to-even to the given decimals, then
// written by signPositionText. The tests show 8.024 at two decimals quoted as " 8.02", with a
// blank in the sign's place, and a value below one quoted as " .71", without its leading zero.
QString num(double x, int decimals) { return QString::fromStdString(signPositionText(roundHalfEven(x, decimals))); }

// The engine's view of the same inputs, for the figures an explanation quotes.
PiNetworkInputs inputsOf(const QMap<QString, QString>& combos) {
    // Starts from the window's presets as numbers, so a map that names only the changed boxes
    // still yields a full input set. The cut-off angle preset is the number 90 here, although its
    // box shows the text "90 ".
    QMap<QString, double> v{{"Powertext", 1000}, {"Volttext", 1500}, {"Frectext", 3.6},   {"Koeftext", 0.95},
                            {"Soptext", 50},     {"Ugoltext", 90},   {"Dobrottext", 250}, {"Emkosttext", 20},
                            {"Filtrtext", 40},   {"oslab", 1.5}};
    // Each given text replaces its preset after parsing with val, so a row such as {"Frectext",
    // "3"} changes only the frequency.
    for (auto it = combos.begin(); it != combos.end(); ++it)
        v[it.key()] = val(it.value().toStdString());
    // Positional aggregate in kComboNames order: power, voltage, frequency, coefficient, load,
    // angle, unloaded Q, capacitance, filtration, attenuation. This must follow the member order
    // of PiNetworkInputs.
    return {v["Powertext"], v["Volttext"],   v["Frectext"],   v["Koeftext"],  v["Soptext"],
            v["Ugoltext"],  v["Dobrottext"], v["Emkosttext"], v["Filtrtext"], v["oslab"]};
}

// Start clicked; the inputs are editable lists holding their presets.
const CaseForm kForm{.start = QStringLiteral("start")};

// Combo texts given as "name=text" rows of a test table.
QMap<QString, QString> combosFrom(const QStringList& pairs) {
    // Splits each row at its first '=', so "Filtrtext=55" maps Filtrtext to "55" and any later '='
    // stays in the text. A row without '=' maps to an empty text. A name given twice keeps the
    // text of its last row.
    QMap<QString, QString> combos;
    for (const QString& pair : pairs)
        combos[pair.section('=', 0, 0)] = pair.section('=', 1);
    return combos;
}

} // namespace

// Each test slot runs against its own window: init opens one and cleanup destroys the driver that
// owns it. startflag, the memory cells and the shown results therefore start fresh in every test.
class TestPkontur : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithPresetsMaximised();
    void inputsAsListed_data();
    void inputsAsListed();
    void resultLabels_data();
    void resultLabels();
    void presetsFinishWithoutDialogue_data();
    void presetsFinishWithoutDialogue();
    void resultsAtTheirDecimals();
    void typedTextIsReadAsTyped();
    void rangeRefusalsGiveOnlyErrsound_data();
    void rangeRefusalsGiveOnlyErrsound();
    void filtrationNotReachableYesAsksNewF();
    void filtrationNotReachableNoGivesTwoSectionMessage();
    void lowEfficiencyThreeChoices_data();
    void lowEfficiencyThreeChoices();
    void belowCriticalQAcknowledgedAsksReserve();
    void closeToCriticalQText();
    void threeChoicesAfterAnAcknowledgement();
    void reserveNotReachable();
    void noCircuitAtMinimumCapacitance();
    void lowEfficiencyAtMinimumCapacitance_data();
    void lowEfficiencyAtMinimumCapacitance();
    void refusedDesignExplainsAndKeepsResults_data();
    void refusedDesignExplainsAndKeepsResults();
    void inputBoxBoundaries_data();
    void inputBoxBoundaries();
    void questionShowsWhole_data();
    void questionShowsWhole();
    void escInAnyState_data();
    void escInAnyState();
    void memoryAndSaveUsableWhileAQuestionWaits();
    void helpAndSaveWhileAQuestionWaits();
    void memoryTakesEachValueFromItsSource();
    void memoryFullAtThe22ndStore();
    void reportTextIsExact();
    void saveCommandWritesTheReport();
    void activationAfterAnotherWindowRestarts();
    void exitWhileAQuestionWaits();
    void layoutFitsASmallScreen();
    void smallScreenScrollsTheForm();

private:
    // Finds the child by object name. findChild returns nullptr when no child has that name, and
    // most callers dereference the result directly.
    QComboBox* combo(const QString& name) const { return window->findChild<QComboBox*>(name); }
    QLineEdit* field(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    QPushButton* button(const QString& name) const { return window->findChild<QPushButton*>(name); }
    // The multi-line box that holds every explanation and question text. It is hidden while the
    // window simply waits for Start.
    QPlainTextEdit* obyav() const { return window->findChild<QPlainTextEdit*>("Obyav"); }
    void setInputs(const QMap<QString, QString>& combos);
    void pressStart(const QMap<QString, QString>& combos = {});
    void click(const QString& name);
    // True when the answer buttons match the list, the explanation box is visible and Start is
    // disabled.
    bool questionShown(const QStringList& visibleButtons) const;
    bool buttonsShown(const QStringList& visibleButtons) const;

    // Owns the window and the scripted platform. Resetting it in cleanup ends both.
    std::unique_ptr<WindowDriver> driver;
    // Points into the driver's platform and is reassigned in every init.
    ScriptedPlatform* scripted = nullptr;
    // Guarded pointer: it reads null once the window object is deleted, which
    // exitWhileAQuestionWaits relies on.
    QPointer<Pkontur> window;
};

// Runs once before all tests. The C locale makes the default number format use a decimal point;
// the comma row of presetsFinishWithoutDialogue asks for ru_RU in its own data.
void TestPkontur::initTestCase() { QLocale::setDefault(QLocale::c()); }

void TestPkontur::init() {
    driver = std::make_unique<WindowDriver>();
    window = driver->open<Pkontur>();
    QVERIFY(window);
    scripted = &driver->platform();
    // Records are cleared after the window opens, so each test counts only the cues, boxes and
    // documents caused by its own steps.
    scripted->clear();
}

void TestPkontur::cleanup() { driver.reset(); }

// Sets only the edit text, without picking a list entry. Texts outside the list, empty texts and
// non-numbers therefore reach the window exactly as typed.
void TestPkontur::setInputs(const QMap<QString, QString>& combos) {
    for (auto it = combos.begin(); it != combos.end(); ++it)
        combo(it.key())->setEditText(it.value());
}

// An empty map presses Start on whatever the boxes show: the presets in a fresh window, or the
// texts left there by an earlier call.
void TestPkontur::pressStart(const QMap<QString, QString>& combos) {
    setInputs(combos);
    click("start");
}

void TestPkontur::click(const QString& name) {
    QPushButton* b = button(name);
    // A hidden or disabled button is never clicked, so an expected question that did not appear
    // fails here under the button's name. A QVERIFY2 failure returns from click only; the calling
    // test goes on but is already marked failed.
    QVERIFY2(b && b->isVisible() && b->isEnabled(), qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Checks all three answer buttons: the listed ones must be visible and the others hidden. An empty
// list means none is shown. Start is not examined here.
bool TestPkontur::buttonsShown(const QStringList& visibleButtons) const {
    for (const char* name : {"yes", "dopol", "no"}) {
        if (button(name)->isVisible() != visibleButtons.contains(name))
            return false;
    }
    return true;
}

bool TestPkontur::questionShown(const QStringList& visibleButtons) const {
    // All three signs must hold together, so an explanation shown with Start still enabled does
    // not count as a waiting question.
    return buttonsShown(visibleButtons) && obyav()->isVisible() && !button("start")->isEnabled();
}

void TestPkontur::opensWithPresetsMaximised() {
    QCOMPARE(window->objectName(), QString("Pkontur"));
    // Maximised, yet without a maximise button hint in its flags.
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Presets in kComboNames order. The cut-off angle text keeps a trailing blank, unlike its list
    // entry "90".
    const QStringList presets{"1000", "1500", "3.6", "0.95", "50", "90 ", "250", "20", "40", "1.5"};
    for (int i = 0; i < kComboNames.size(); ++i) {
        QComboBox* box = combo(kComboNames[i]);
        QVERIFY2(box && box->isEditable(), qPrintable(kComboNames[i]));
        QCOMPARE(box->currentText(), presets[i]);
    }
    for (const QString& name : kResultNames) {
        // Each result field must exist, be read-only and be empty until the first Start.
        QVERIFY2(field(name) && field(name)->isReadOnly() && field(name)->text().isEmpty(), qPrintable(name));
    }
    // Spot checks of a tooltip, the title, the memory-cell caption and the two command buttons
    // against their exact texts, including the double blank in the title.
    QCOMPARE(field("Kok0t")->toolTip(),
             QString("Коэффициент разложения косинусоидального импульса для постоянной состовляющей"));
    QCOMPARE(window->findChild<QLabel*>("Zagolovok")->text(),
             QString("Расчет выходного каскада передатчика с однозвенным  П-контуром"));
    QCOMPARE(window->findChild<QLabel*>("wrtl")->text(), QString("№ячейки"));
    QCOMPARE(button("start")->text(), QString("СТАРТ"));
    QCOMPARE(button("writ")->text(), QString("Запомнить"));
    // Start is enabled and is the default button, so Enter presses it.
    QVERIFY(button("start")->isEnabled() && button("start")->isDefault());
    QVERIFY(!obyav()->isVisible() && !button("yes")->isVisible() && !button("dopol")->isVisible() &&
            !button("no")->isVisible());
    auto* drawing = window->findChild<DrawingBox*>("Image1");
    // Picture 116 is expected only when its resource file exists; otherwise the box reports 0. The
    // test therefore passes both with and without the picture resources.
    QCOMPARE(drawing->drawing(), QFile::exists(DrawingBox::resourcePath(116)) ? 116 : 0);
    const QStringList marks{"C1", "L1", "C2"};
    // The labels ob1 to ob3, children of the drawing, carry the marks C1, L1 and C2 in that order.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(drawing->findChild<QLabel*>(QString("ob%1").arg(i + 1))->text(), marks[i]);
    // The menu and its three actions, found by object name, with their captions.
    QVERIFY(window->findChild<QMenu*>("Menu"));
    QCOMPARE(window->findChild<QAction*>("save1")->text(), QString("Сохранить"));
    QCOMPARE(window->findChild<QAction*>("exit1")->text(), QString("Выход"));
    QCOMPARE(window->findChild<QAction*>("hlp")->text(), QString("Справка"));
}

// One row per input box: its object name, its caption label's name, the caption text, the text it
// opens with, and its list entries in order.
void TestPkontur::inputsAsListed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("power") << "Powertext"
                           << "Power"
                           << "Мощность Вт"
                           << "1000" << QStringList{"5",   "10",  "20",  "30",  "40",  "60",   "80",
                                                    "100", "200", "400", "600", "800", "1000", "1200"};
    QTest::newRow("anode voltage") << "Volttext"
                                   << "Volt"
                                   << "Напряжение анода В"
                                   << "1500" << QStringList{"12",  "15",  "18",   "24",   "27",   "36",   "40",
                                                            "600", "800", "1000", "1200", "1500", "1800", "2000"};
    QTest::newRow("output capacitance") << "Emkosttext"
                                        << "Emkost"
                                        << "Начальная емкость ЭП"
                                        << "20" << QStringList{"10", "15", "20",  "25",  "30",  "40",
                                                               "50", "60", "100", "200", "500", "1000"};
    QTest::newRow("load") << "Soptext"
                          << "Soprot"
                          << "Сопротивление нагрузки, Ом"
                          << "50" << QStringList{"50", "75", "100", "300", "600"};
    // The opening text "90 " is not among the entries; the list shows "90" without the blank.
    QTest::newRow("cut-off angle, with a trailing blank")
        << "Ugoltext"
        << "Ugol"
        << "Угол отсечки, градусов"
        << "90 " << QStringList{"180", "150", "120", "100", "90", "70", "60"};
    QTest::newRow("unloaded Q") << "Dobrottext"
                                << "Dobrot"
                                << "Добротность ненагруженного контура"
                                << "250" << QStringList{"10", "20", "30", "100", "150", "200", "250", "300"};
    QTest::newRow("voltage utilisation") << "Koeftext"
                                         << "Koef"
                                         << "Коэффициент VA"
                                         << "0.95"
                                         << QStringList{"0.7", "0.75", "0.8", "0.85", "0.9", "0.95", "1", "1.05"};
    QTest::newRow("frequency") << "Frectext"
                               << "Frec"
                               << "Частота МГц"
                               << "3.6" << QStringList{"1.88",   "3.6",    "7.05",   "10.125", "14.175",
                                                       "18.118", "21.225", "24.840", "28.850"};
    QTest::newRow("filtration") << "Filtrtext"
                                << "Filtr"
                                << "Коэффициент фильтрации"
                                << "40" << QStringList{"20", "25", "30", "35", "40", "45", "50", "55"};
    // The attenuation box is named oslab and its caption oslabt, outside the "...text" pattern of
    // the other inputs.
    QTest::newRow("band-edge attenuation")
        << "oslab"
        << "oslabt"
        << "Ослабление по краям ПП, дБ"
        << "1.5" << QStringList{"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0"};
}

void TestPkontur::inputsAsListed() {
    QFETCH(QString, name);
    QFETCH(QString, labelName);
    QFETCH(QString, label);
    QFETCH(QString, initial);
    QFETCH(QStringList, entries);
    QComboBox* box = combo(name);
    QVERIFY(box);
    // The caption is found by its own object name here, while resultLabels finds result captions
    // through buddies.
    QCOMPARE(window->findChild<QLabel*>(labelName)->text(), label);
    QCOMPARE(box->currentText(), initial);
    QStringList listed;
    // Collects every entry in list order, so both a missing and a reordered entry fail the
    // comparison.
    for (int i = 0; i < box->count(); ++i)
        listed << box->itemText(i);
    QCOMPARE(listed, entries);
    // Picking an entry and typing leave the list as it is.
    box->setCurrentIndex(0);
    box->setEditText("7");
    // The count after typing "7" must equal the table's size, so the typed text was not added as a
    // new entry.
    QCOMPARE(box->count(), entries.size());
}

void TestPkontur::resultLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    // Captions in kResultNames order; row i pairs field kResultNames[i] with labels[i]. Several
    // captions keep double blanks, and the comparison is exact.
    const QStringList labels{"Мощность на нагрузке, Вт",
                             "Мощность на выходе ЭП, Вт",
                             "Подводимая мощность, Вт",
                             "Рассеиваемая мощность, Вт",
                             "Максимальный  импульс тока, А",
                             "Ток первой гармоники, А",
                             "Постоянный  ток ЭП, А",
                             "Эквивалентное сопротивление, Ом",
                             "Коэффициент фильтрации, дБ",
                             "Ширина рабочей полосы, кГц",
                             "Добротность нагруженного контура",
                             "Добротность оптимального контура",
                             "Критическая добротность",
                             "КПД П-контура, %",
                             "КПД ЭП, %",
                             "Полный суммарный КПД, %",
                             "Коэффициент трансформации",
                             "Коэффициент К0",
                             "Коэффициент К1",
                             "Коэффициент К2",
                             "Емкость С1, пФ",
                             "Емкость С2, пФ",
                             "Индуктивность L1, мкГ"};
    for (int i = 0; i < kResultNames.size(); ++i)
        QTest::newRow(qPrintable(kResultNames[i])) << kResultNames[i] << labels[i];
}

void TestPkontur::resultLabels() {
    QFETCH(QString, name);
    QFETCH(QString, label);
    QLineEdit* result = field(name);
    QVERIFY(result && result->isReadOnly());
    QLabel* caption = nullptr;
    // The caption is found through its buddy link, not its name. If several labels point at the
    // same field, the last one found is checked.
    for (QLabel* candidate : window->findChildren<QLabel*>()) {
        if (candidate->buddy() == result)
            caption = candidate;
    }
    QVERIFY(caption);
    QCOMPARE(caption->text(), label);
    // The label stands to the left of its field, on its line.
    QVERIFY(caption->geometry().right() < result->geometry().left());
    // A band across the whole form, as tall as the field and at its y, must cross the caption, so
    // the caption shares at least part of the field's row.
    QVERIFY(caption->geometry().intersects(QRect(0, result->y(), 10000, result->height())));
}

// The presets compute without a question; a comma locale shows the decimal comma.
void TestPkontur::presetsFinishWithoutDialogue_data() {
    QTest::addColumn<WorkedExample>("example");
    // Expected texts of all 23 results for the untouched presets. The size check just below ties
    // this table to kResultNames.
    const QMap<QString, QString> presets{
        {"C1t", "326"},       {"C2t", "1192"},     {"Indukt", "6.94"}, {"Dobrott", "9"},     {"Dopoptt", "9"},
        {"Dopkrt", "4"},      {"KPDP", "97"},      {"KPDEP", "75"},    {"SumKPD", "72"},     {"Transt", "19.61"},
        {"Vxodsop", "980.6"}, {"Filttt", "40"},    {"Wyxnag", "1000"}, {"Wyxep", "1035.4"},  {"Podpower", "1387.6"},
        {"Powras", "352.3"},  {"Topert", "1.453"}, {"Tokt", "0.925"},  {"Tokmaxt", "2.906"}, {"Polost", "270.86"},
        {"Kok0t", "0.318"},   {"Kok1t", "0.5"},    {"Kok2t", "0.212"}};
    QCOMPARE(presets.size(), kResultNames.size());
    // keys() and values() of one QMap come in the same key order, so each result name stays paired
    // with its expected text.
    QTest::newRow("presets") << WorkedExample{.results = presets.keys(), .shown = presets.values()};
    // Only the frequency changes. Under ru_RU the window writes decimal commas, for example 1,76
    // for L1 and 1066,5 for the band.
    QTest::newRow("14.175 MHz, comma locale")
        << WorkedExample{.inputs = {{"Frectext", "14.175"}},
                         .results = {"C1t", "C2t", "Indukt", "Polost"},
                         .shown = {"83", "303", "1,76", "1066,5"},
                         .locale = "ru_RU"};
}

void TestPkontur::presetsFinishWithoutDialogue() {
    QFETCH(WorkedExample, example);
    KELVRA_CASE(checkWorkedExample(*driver, kForm, example));
    // The design finished with no question: no input box was asked, the explanation stays hidden
    // and Start stays usable.
    QVERIFY(scripted->inputs.isEmpty());
    QVERIFY(!obyav()->isVisible());
    QVERIFY(button("start")->isEnabled());
}

// Every result at its own number of decimals, for inputs whose results are not round.
void TestPkontur::resultsAtTheirDecimals() {
    // 777.77 W and 1234 V at 7.05 MHz give results that are not round, so a field shown with the
    // wrong number of decimals differs in text.
    const QMap<QString, QString> inputs{{"Powertext", "777.77"}, {"Volttext", "1234"}, {"Frectext", "7.05"}};
    pressStart(inputs);
    PiNetworkDesigner engine;
    // The engine run on the same inputs must finish without a question too. Its design supplies
    // the expected figures.
    QCOMPARE(engine.start(inputsOf(inputs)), PiNetworkOutcome::Finished);
    const PiNetworkDesign& d = engine.design();
    // Pairs of value and decimals in kResultNames order. The first entry is the typed power
    // itself, at one decimal: 777.77 becomes 777.8, which is also checked literally after the
    // loop.
    const QList<std::pair<double, int>> shown{{777.77, 1},
                                              {d.stageOutputPower_W, 1},
                                              {d.inputPower_W, 1},
                                              {d.dissipatedPower_W, 1},
                                              {d.peakCurrent_A, 3},
                                              {d.firstHarmonicCurrent_A, 3},
                                              {d.directCurrent_A, 3},
                                              {d.equivalentResistance_Ohm, 1},
                                              {d.achievedFiltration_dB, 0},
                                              {d.bandwidth_kHz, 2},
                                              {d.loadedQ, 0},
                                              {d.filtrationQ, 0},
                                              {d.criticalQ, 0},
                                              {d.circuitEfficiency_percent, 0},
                                              {d.stageEfficiency_percent, 0},
                                              {d.totalEfficiency_percent, 0},
                                              {d.transformation, 2},
                                              {d.k0, 3},
                                              {d.k1, 3},
                                              {d.k2, 3},
                                              {d.c1_pF, 0},
                                              {d.c2_pF, 0},
                                              {d.l1_uH, 2}};
    QCOMPARE(shown.size(), kResultNames.size());
    // Every field must read exactly as displayRounded writes its figure at its decimals.
    for (int i = 0; i < kResultNames.size(); ++i)
        QCOMPARE(field(kResultNames[i])->text(),
                 QString::fromStdString(displayRounded(shown[i].first, shown[i].second)));
    QCOMPARE(field("Wyxnag")->text(), QString("777.8"));
}

void TestPkontur::typedTextIsReadAsTyped() {
    // "3" is the start of the list entry "3.6" but is not completed into it.
    QComboBox* frequency = combo("Frectext");
    // The whole edit text is selected before typing, so the typed "3" replaces "3.6" the way a
    // user would.
    frequency->setFocus();
    frequency->lineEdit()->selectAll();
    QTest::keyClicks(frequency->lineEdit(), "3");
    // The box shows "3" after typing, with no completion to the list entry.
    QCOMPARE(frequency->currentText(), QString("3"));
    click("start");
    PiNetworkDesigner engine;
    // Expected C1 comes from the engine at 3 MHz. It must differ from the preset's 326, so the
    // test would notice if 3.6 had been used instead.
    QCOMPARE(engine.start(inputsOf({{"Frectext", "3"}})), PiNetworkOutcome::Finished);
    QCOMPARE(field("C1t")->text(), QString::fromStdString(displayRounded(engine.design().c1_pF, 0)));
    QVERIFY(field("C1t")->text() != QString("326"));
}

// After the presets' design, one input out of its range: the error cue alone, nothing emptied, the
// earlier results kept.
void TestPkontur::rangeRefusalsGiveOnlyErrsound_data() {
    QTest::addColumn<RefusalCase>("refusal");
    // Every row changes one box. The shared check first sees C1 at 326 from the preset design,
    // then expects the bad text to bring no message and to leave that C1 in place.
    const auto refusal = [](const QString& comboName, const QString& text) {
        return RefusalCase{.inputs = {{comboName, text}},
                           .says = RefusalCase::Says::NoMessage,
                           .firstResults = {"C1t"},
                           .firstShown = {"326"}};
    };
    QTest::newRow("cut-off angle 5") << refusal("Ugoltext", "5");
    QTest::newRow("load 0.5") << refusal("Soptext", "0.5");
    // Text that does not parse as a number is refused the same way as a number out of range.
    QTest::newRow("power not a number") << refusal("Powertext", "abc");
    QTest::newRow("frequency 0") << refusal("Frectext", "0");
    QTest::newRow("attenuation empty") << refusal("oslab", "");
    // 200 lies beyond 180 and is refused silently. 180 itself gets an explanation in
    // refusedDesignExplainsAndKeepsResults.
    QTest::newRow("cut-off angle beyond 180") << refusal("Ugoltext", "200");
    // 1e999 does not fit a double, and it is refused silently like the other rows.
    QTest::newRow("filtration overflowing") << refusal("Filtrtext", "1e999");
}

void TestPkontur::rangeRefusalsGiveOnlyErrsound() {
    QFETCH(RefusalCase, refusal);
    KELVRA_CASE(checkRefusal(*driver, kForm, refusal));
    // After a refusal no question is open and Start can be pressed again at once.
    QVERIFY(!obyav()->isVisible());
    QVERIFY(button("start")->isEnabled());
}

void TestPkontur::filtrationNotReachableYesAsksNewF() {
    // A filtration of 55 dB with an unloaded Q of 30 cannot be met. The window asks whether to
    // lower F, with one error cue, and marks the yes button as the default.
    pressStart({{"Filtrtext", "55"}, {"Dobrottext", "30"}});
    QVERIFY(questionShown({"yes", "no"}));
    QCOMPARE(button("yes")->text(), QString("Да"));
    QCOMPARE(button("no")->text(), QString("Нет"));
    QVERIFY(button("yes")->isDefault());
    QCOMPARE(obyav()->toPlainText(),
             QString("Для заданного коэффициента фильтрации равного  55дБ П-контур не выполним, так как "
                     "требуемое при этом значение QH нагруженного П-контура превышает его добротность в "
                     "режиме холостого хода QX= 30 Уменьшить коэффициент фильтрации ?"));
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
    // 9 and 61 and a cancelled box are asked again; 40 is taken, then the efficiency question comes.
    scripted->inputAnswers = QStringList{"9", "61", "", "40"};
    click("yes");
    // Four input boxes in all, each with the 10 to 60 prompt, no title and no default text.
    QCOMPARE(scripted->inputs.size(), 4);
    for (const AskedInput& asked : scripted->inputs) {
        QCOMPARE(asked.prompt, QString("Введите новое значение коэффициента фильтрации (10 - 60)"));
        QVERIFY(asked.title.isEmpty() && asked.defaultText.isEmpty());
    }
    // With F at 40 and Q at 30, the design goes on to the low-efficiency question with its three
    // buttons.
    QVERIFY(questionShown({"yes", "dopol", "no"}));
    // Choosing 1 accepts the efficiency. The results fill, the efficiency question adds a second
    // error cue, and Done closes the cycle.
    click("yes");
    QCOMPARE(field("C1t")->text().isEmpty(), false);
    QCOMPARE(scripted->cues, (QList<Cue>{Cue::Error, Cue::Error, Cue::Done}));
    // The new F served this design only: the combo box still shows what the user typed.
    QCOMPARE(combo("Filtrtext")->currentText(), QString("55"));
    QVERIFY(!obyav()->isVisible() && button("start")->isEnabled());
}

void TestPkontur::filtrationNotReachableNoGivesTwoSectionMessage() {
    pressStart({{"Filtrtext", "55"}, {"Dobrottext", "30"}});
    // Declining a lower F ends the cycle with one untitled warning box and no input box. No
    // results appear, and the window waits for Start with the explanation hidden.
    click("no");
    QCOMPARE(scripted->messages.size(), 1);
    QCOMPARE(scripted->messages[0].text, QString("Примените двухзвенный П-контур !"));
    QCOMPARE(scripted->messages[0].icon, MessageIcon::Warning);
    QVERIFY(scripted->messages[0].title.isEmpty());
    QVERIFY(scripted->inputs.isEmpty());
    QVERIFY(!obyav()->isVisible() && !button("yes")->isVisible());
    QVERIFY(button("start")->isEnabled() && window->isWaiting());
    QVERIFY(field("C1t")->text().isEmpty());
}

void TestPkontur::lowEfficiencyThreeChoices_data() {
    // Columns: the button clicked, the answers the scripted input boxes return, whether the
    // results fill, how many message boxes appear, and whether an Ok acknowledgement comes
    // between.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("messages");
    QTest::addColumn<bool>("acknowledge");
    QTest::newRow("1 agrees") << "yes" << QStringList{} << true << 0 << false;
    // At F = 10 the filtration Q falls below the critical Q: acknowledged, then a reserve of 1.5.
    QTest::newRow("2 lowers F to 10") << "dopol" << QStringList{"10", "1.5"} << true << 0 << true;
    // Choice 3 ends with the two-section warning, leaves no results and ends on an error cue.
    QTest::newRow("3 two sections") << "no" << QStringList{} << false << 1 << false;
}

void TestPkontur::lowEfficiencyThreeChoices() {
    QFETCH(QString, choice);
    QFETCH(QStringList, answers);
    QFETCH(bool, finished);
    QFETCH(int, messages);
    QFETCH(bool, acknowledge);
    // An unloaded Q of 30 with the preset F of 40 leads to the three-choice low-efficiency
    // question.
    const QMap<QString, QString> inputs{{"Dobrottext", "30"}};
    pressStart(inputs);
    QVERIFY(questionShown({"yes", "dopol", "no"}));
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
    // The three answer buttons are relabelled 1, 2 and 3 for this question.
    QCOMPARE(button("yes")->text(), QString("1"));
    QCOMPARE(button("dopol")->text(), QString("2"));
    QCOMPARE(button("no")->text(), QString("3"));
    PiNetworkDesigner engine;
    engine.start(inputsOf(inputs));
    const PiNetworkFigures& f = engine.figures();
    // The expected text uses the engine's figures in the window's number format and keeps the
    // literal runs of 50, 78 and 30 blanks, along with the joined word "Однакоиз-за".
    const QString expected = "Для обеспечения заданного коэффициента фильтрации добротность QH нагруженного "
                             "П-контура составила " +
                             num(f.filtrationQ, 2) +
                             ". Однакоиз-за столь высокой "
                             "добротности КПД П-контура и передатчика в целом получаются чрезвычайно низкими  КП=" +
                             num(f.circuitEfficiency_percent, 2) + "% и КК=" + num(f.outputStageEfficiency_percent, 2) +
                             "%. Вы можете: " + QString(50, ' ') + " 1.Согласиться с полученным КПД   " +
                             QString(78, ' ') + "2.Допустить меньшее значение коэффициента фильтрации " +
                             QString(30, ' ') + "3.Усложнить схему выходного каскада передатчика.";
    QCOMPARE(obyav()->toPlainText(), expected);
    QVERIFY(expected.contains("составила  8.02. Однако")); // 8.024 rounded, sign-position blank
    // The runs of blanks put each choice at the start of a line of the box.
    QCoreApplication::processEvents();
    const QTextBlock block = obyav()->document()->firstBlock();
    for (const char* choice : {"1.Согласиться", "2.Допустить", "3.Усложнить"}) {
        const int at = int(block.text().indexOf(QString::fromUtf8(choice)));
        QVERIFY(block.layout()->lineCount() > 3);
        // Each choice begins a layout line: the line that holds the choice's position starts
        // exactly there.
        QCOMPARE(block.layout()->lineForTextPosition(at).textStart(), at);
    }
    scripted->inputAnswers = answers;
    click(choice);
    // Only row 2 reaches the Ok acknowledgement between the two input boxes.
    if (acknowledge) {
        QVERIFY(questionShown({"dopol"}));
        QCOMPARE(button("dopol")->text(), QString("Ok"));
        click("dopol");
    }
    // Every queued answer was consumed: none for choices 1 and 3, the new F and the reserve for
    // choice 2.
    QCOMPARE(scripted->inputs.size(), answers.size());
    QCOMPARE(field("C1t")->text().isEmpty(), !finished);
    QCOMPARE(scripted->messages.size(), messages);
    QCOMPARE(scripted->cues.last(), finished ? Cue::Done : Cue::Error);
    QVERIFY(!obyav()->isVisible() && button("start")->isEnabled());
    // Whatever F the input box received, the combo box keeps the preset text 40.
    QCOMPARE(combo("Filtrtext")->currentText(), QString("40"));
}

void TestPkontur::belowCriticalQAcknowledgedAsksReserve() {
    // A 79 ohm load, Q 150 and F 20 need a loaded Q below the critical Q of 3.33. The window shows
    // an acknowledgement whose only button, dopol, reads Ok.
    const QMap<QString, QString> inputs{{"Soptext", "79"}, {"Dobrottext", "150"}, {"Filtrtext", "20"}};
    pressStart(inputs);
    QVERIFY(questionShown({"dopol"}));
    QCOMPARE(button("dopol")->text(), QString("Ok"));
    PiNetworkDesigner engine;
    QCOMPARE(engine.start(inputsOf(inputs)), PiNetworkOutcome::BelowCriticalQ);
    QCOMPARE(obyav()->toPlainText(),
             "Для получения необходимого коэффициента фильтрации требуемая добротность П-контура "
             "получается меньшей, чем критическое значение QK,равное " +
                 num(engine.figures().criticalQ, 2) +
                 ". Такой П-контур невыполним. Поэтому необходимо увеличить QH до значения QH=QK+KQ, где "
                 "KQ=1,3...1,8 коэффициент запаса по добротности. При этом следует иметь в виду, что с "
                 "возрастанием добротности QH уменьшаются КПД П-контура и ширина его полосы пропускания.");
    QVERIFY(obyav()->toPlainText().contains("равное  3.33."));
    // Start is no answer here: 1 waits in startflag untaken.
    window->setStartFlag(1);
    QVERIFY(questionShown({"dopol"}));
    // 1.2 and 1.9 lie outside 1.3 to 1.8 and are asked again; 1.8 is taken and the design
    // finishes.
    scripted->inputAnswers = QStringList{"1.2", "1.9", "1.8"};
    click("dopol");
    QCOMPARE(scripted->inputs.size(), 3);
    // The reserve prompt with its range and no title.
    QCOMPARE(scripted->inputs[0].prompt, QString("Введите новое значение запаса по добротности (1.3-1.8)"));
    QVERIFY(scripted->inputs[0].title.isEmpty());
    QVERIFY(!field("C1t")->text().isEmpty());
    // Besides the question's error cue only Done sounds, so the refused reserve answers give no
    // cue.
    QCOMPARE(scripted->cues, (QList<Cue>{Cue::Error, Cue::Done}));
}

void TestPkontur::closeToCriticalQText() {
    // A 44 ohm load with the same Q and F gives the close-to-critical outcome instead.
    const QMap<QString, QString> inputs{{"Soptext", "44"}, {"Dobrottext", "150"}, {"Filtrtext", "20"}};
    pressStart(inputs);
    QVERIFY(questionShown({"dopol"}));
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
    PiNetworkDesigner engine;
    QCOMPARE(engine.start(inputsOf(inputs)), PiNetworkOutcome::CloseToCriticalQ);
    const PiNetworkFigures& f = engine.figures();
    // The search stopped at the critical Q: the start value is quoted, with no reserve yet (KQ 0).
    const QString expected =
        "Для обеспечения заданного коэффициента фильтрации добротность П-контура составила " + num(f.filtrationQ, 2) +
        ". Однако QH получается в данном случае близкой к критическому значению QK, равному " + num(f.criticalQ, 2) +
        ". В результате этого режим работы выходного каскада может оказаться нестабильным из-за повышенной "
        "чувствительности параметров П-контура к изменениям реактивной состовляющей входного сопротивления "
        "фидера антенны. Что-бы повысить устойчивость П-контура нужно увеличить QH до значения QH=QK*KQ, где "
        "KQ=1,3...1,8 коэффициент запаса добротности. При этом следует иметь в виду, что с возрастанием "
        "добротности QH уменьшаются КПД П-контура  и ширина его полосы пропускания. В данном случае имеем :KQ= 0"
        " и КПД КП=" +
        num(f.searchEfficiency_percent, 2) + "%";
    QCOMPARE(obyav()->toPlainText(), expected);
    // A Q below one is quoted without its leading zero after the sign blank, as " .71".
    QVERIFY(expected.contains("составила  .71. Однако"));
    // The reserve entered now is what the next explanation of this cycle quotes.
    scripted->inputAnswers = QStringList{"1.5"};
    click("dopol");
    QVERIFY(!field("C1t")->text().isEmpty());
    // The same inputs again bring the same outcome, now quoting KQ 1.5 instead of 0.
    pressStart(inputs);
    QVERIFY(obyav()->toPlainText().contains("имеем :KQ= 1.5 и КПД"));
}

void TestPkontur::threeChoicesAfterAnAcknowledgement() {
    // An Ok acknowledgement is answered first, which relabels dopol as Ok.
    pressStart({{"Soptext", "44"}, {"Dobrottext", "150"}, {"Filtrtext", "20"}});
    scripted->inputAnswers = QStringList{"1.5"};
    click("dopol");
    pressStart({{"Soptext", "50"}, {"Dobrottext", "30"}, {"Filtrtext", "40"}});
    // A later three-choice question must give the buttons back their labels 1, 2 and 3.
    QVERIFY(questionShown({"yes", "dopol", "no"}));
    QCOMPARE(button("yes")->text(), QString("1"));
    QCOMPARE(button("dopol")->text(), QString("2"));
    QCOMPARE(button("no")->text(), QString("3"));
}

void TestPkontur::reserveNotReachable() {
    // An 18 V anode, Q 30 and F 50 lead to a first question that the dopol answer settles with a
    // reserve of 1.3.
    const QMap<QString, QString> inputs{{"Powertext", "1000"}, {"Volttext", "18"},   {"Koeftext", "0.85"},
                                        {"Soptext", "75"},     {"Dobrottext", "30"}, {"Emkosttext", "25"},
                                        {"Filtrtext", "50"},   {"oslab", "1"}};
    pressStart(inputs);
    scripted->inputAnswers = QStringList{"1.3"};
    click("dopol");
    // The reserve of 1.3 cannot be met within QX 30. A yes/no question with the Да label asks
    // whether to lower the reserve.
    QVERIFY(questionShown({"yes", "no"}));
    QCOMPARE(button("yes")->text(), QString("Да"));
    QCOMPARE(obyav()->toPlainText(),
             QString("Для заданного коэффициента запаса по добротности равного KQ= 1.3 П-контур не выполним, "
                     "так как требуемое при этом значение QH нагруженного П-контура превышает его добротность "
                     "в режиме холостого хода QX= 30Уменьшить коэффициент запаса по добротности?"));
    // Yes asks for the reserve again; the same reserve fails again; no ends with two sections.
    scripted->inputAnswers = QStringList{"1.3"};
    click("yes");
    // Two input boxes in all, both answered 1.3. The second failure brings back the same yes/no
    // question.
    QCOMPARE(scripted->inputs.size(), 2);
    QVERIFY(questionShown({"yes", "no"}));
    click("no");
    QCOMPARE(scripted->messages.size(), 1);
    QCOMPARE(scripted->messages[0].text, QString("Примените двухзвенный П-контур !"));
    // Three error cues: one for the first question and one for each failed reserve. The final no
    // adds no cue.
    QCOMPARE(scripted->cues, (QList<Cue>{Cue::Error, Cue::Error, Cue::Error}));
    QVERIFY(button("start")->isEnabled());
}

void TestPkontur::noCircuitAtMinimumCapacitance() {
    // The preset design runs first, so C1 shows 326 before the failing Start.
    pressStart();
    scripted->clear();
    pressStart({{"Powertext", "10"},
                {"Volttext", "1200"},
                {"Frectext", "10.125"},
                {"Soptext", "300"},
                {"Ugoltext", "120"},
                {"Dobrottext", "100"},
                {"Emkosttext", "1000"},
                {"Filtrtext", "55"},
                {"oslab", "2"}});
    // The quoted frequency is 10.12 for 10.125, rounded to two decimals.
    QCOMPARE(obyav()->toPlainText(),
             QString("Для номинальной частоты  10.12МГц при заданной минимально допустимой емкости схемы "
                     "П-контур не выполним, так как требуемое при этом значение QH нагруженного П-контура "
                     "превышает его добротность в режиме холостого хода QX= 100"));
    // Only the explanation appears, with no answer buttons. The warning box follows at once and
    // the earlier results stay on show.
    QVERIFY(obyav()->isVisible() && !button("yes")->isVisible() && !button("dopol")->isVisible());
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
    QCOMPARE(scripted->messages.size(), 1);
    QCOMPARE(scripted->messages[0].text, QString("Примените двухзвенный П-контур !"));
    QCOMPARE(field("C1t")->text(), QString("326"));
    // The cycle has ended: Start is enabled and the window waits for it.
    QVERIFY(button("start")->isEnabled() && window->isWaiting());
    // The next Start hides the explanation.
    pressStart({{"Powertext", "1000"},
                {"Volttext", "1500"},
                {"Frectext", "3.6"},
                {"Soptext", "50"},
                {"Ugoltext", "90"},
                {"Dobrottext", "250"},
                {"Emkosttext", "20"},
                {"Filtrtext", "40"},
                {"oslab", "1.5"}});
    // The next finished Start hides the explanation again.
    QVERIFY(!obyav()->isVisible());
}

void TestPkontur::lowEfficiencyAtMinimumCapacitance_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("c1");
    // Yes redesigns around C0 plus 10 pF: with C0 at 200 pF, C1 becomes 210.
    QTest::newRow("yes designs around C0 + 10") << "yes"
                                                << "210";
    // No leaves C1 empty, because this window finished no design before.
    QTest::newRow("no leaves the results") << "no"
                                           << "";
}

void TestPkontur::lowEfficiencyAtMinimumCapacitance() {
    QFETCH(QString, answer);
    QFETCH(QString, c1);
    // 30 W, 1000 V, 600 ohm, Q 100 and C0 200 pF at the preset 3.6 MHz reach the low-efficiency
    // question at minimum capacitance.
    const QMap<QString, QString> inputs{{"Powertext", "30"}, {"Volttext", "1000"},  {"Soptext", "600"},
                                        {"Ugoltext", "100"}, {"Dobrottext", "100"}, {"Emkosttext", "200"},
                                        {"Filtrtext", "45"}};
    pressStart(inputs);
    QVERIFY(questionShown({"yes", "no"}));
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
    PiNetworkDesigner engine;
    QCOMPARE(engine.start(inputsOf(inputs)), PiNetworkOutcome::LowEfficiencyAtMinimumCapacitance);
    const PiNetworkFigures& f = engine.figures();
    // The text keeps its stray apostrophe before "схемы" and ends at "согласиться с  полученным
    // КПД" with no list of choices.
    QCOMPARE(obyav()->toPlainText(),
             "Для номинальной частоты  3.6МГц при заданной минимально допустимой емкости 'схемы добротность "
             "нагруженного П-контура составила " +
                 num(f.loadedQ, 2) +
                 ". Однако из-за столь высокой добротности "
                 "КПД П-контура и передатчика в целом получаются чрезвычайно низкими  КП=" +
                 num(f.circuitEfficiency_percent, 2) + "% и КК=" + num(f.outputStageEfficiency_percent, 2) +
                 "%. Вы можете: согласиться с  полученным КПД");
    click(answer);
    QCOMPARE(field("C1t")->text(), c1);
    QVERIFY(!obyav()->isVisible() && button("start")->isEnabled());
    // Neither answer brings a message box.
    QVERIFY(scripted->messages.isEmpty());
    // The memory takes C1 from the last finished design only: "Нет" finishes none.
    click("writ");
    // After yes, the store takes C1 210 and the C2 on show rounded to whole pF. After no, the set
    // holds zeros, because no design finished.
    QCOMPARE(window->memory().cell(0).c1_pF, c1.isEmpty() ? 0.0 : 210.0);
    QCOMPARE(window->memory().cell(0).c2_pF,
             c1.isEmpty() ? 0.0 : roundHalfEven(val(field("C2t")->text().toStdString()), 0));
}

void TestPkontur::refusedDesignExplainsAndKeepsResults_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("explanation");
    // 180 degrees passes the range check but brings an explanation instead of a design.
    QTest::newRow("cut-off angle 180")
        << QStringList{"Ugoltext=180"}
        << "При угле отсечки 180 градусов анодный ток не содержит второй гармоники, и расчет П-контура по ее "
           "подавлению теряет смысл. Выберите угол отсечки меньше 180 градусов.";
    // 1 W at 1e200 V drives the figures past what a double can hold.
    QTest::newRow("anode resistance beyond the number range")
        << QStringList{"Powertext=1", "Volttext=1e200"}
        << "При заданных исходных данных величины расчета выходят за пределы представимых чисел. Проверьте "
           "исходные данные.";
}

void TestPkontur::refusedDesignExplainsAndKeepsResults() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, explanation);
    // The preset design runs first, so C1 326 is on show to be kept.
    pressStart();
    scripted->clear();
    const QMap<QString, QString> combos = combosFrom(inputs);
    pressStart(combos);
    QVERIFY(obyav()->isVisible());
    QCOMPARE(obyav()->toPlainText(), explanation);
    // The explanation is shown with no answer buttons, one error cue and no message box, and the
    // window then waits for Start.
    QVERIFY(buttonsShown({}));
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
    QVERIFY(scripted->messages.isEmpty());
    QCOMPARE(field("C1t")->text(), QString("326"));
    QVERIFY(button("start")->isEnabled() && window->isWaiting());
}

// The new value is asked again until it lies in its range; a spare answer after the boundary
// value shows that the boundary itself was taken.
void TestPkontur::inputBoxBoundaries_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("prompt");
    // The rows reuse the inputs of the three-choice question and of the below-critical
    // acknowledgement.
    const QStringList lowEfficiency{"Dobrottext=30"};
    const QStringList belowCritical{"Soptext=79", "Dobrottext=150", "Filtrtext=20"};
    const QString filtration = "Введите новое значение коэффициента фильтрации (10 - 60)";
    const QString reserve = "Введите новое значение запаса по добротности (1.3-1.8)";
    // The third answer is spare and must remain queued, which proves the boundary value before it
    // was taken.
    QTest::newRow("filtration: 9 refused, 10 taken") << lowEfficiency << QStringList{"9", "10", "40"} << filtration;
    QTest::newRow("filtration: 61 refused, 60 taken") << lowEfficiency << QStringList{"61", "60", "40"} << filtration;
    QTest::newRow("filtration: cancel refused, 10 taken") << lowEfficiency << QStringList{"", "10", "40"} << filtration;
    QTest::newRow("reserve: 1.2 refused, 1.3 taken") << belowCritical << QStringList{"1.2", "1.3", "1.5"} << reserve;
    QTest::newRow("reserve: 1.9 refused, 1.8 taken") << belowCritical << QStringList{"1.9", "1.8", "1.5"} << reserve;
}

void TestPkontur::inputBoxBoundaries() {
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, answers);
    QFETCH(QString, prompt);
    const QMap<QString, QString> combos = combosFrom(inputs);
    pressStart(combos);
    // The combo text is noted before the dialogue, to show later that no entered value changes it.
    const QString filtrationText = combo("Filtrtext")->currentText();
    scripted->inputAnswers = answers;
    // "2" lowers the filtration in the three-choice question and acknowledges the critical Q.
    click("dopol");
    // Exactly two boxes are asked: the refused value and the boundary.
    QCOMPARE(scripted->inputs.size(), 2);
    // Only the spare answer is left in the queue.
    QCOMPARE(scripted->inputAnswers, QStringList{answers.last()});
    for (const AskedInput& asked : scripted->inputs) {
        QCOMPARE(asked.prompt, prompt);
        QVERIFY(asked.title.isEmpty() && asked.defaultText.isEmpty());
    }
    // The combo box still shows its text from before the dialogue.
    QCOMPARE(combo("Filtrtext")->currentText(), filtrationText);
}

void TestPkontur::questionShowsWhole_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("yes/no question") << QStringList{"Filtrtext=55", "Dobrottext=30"} << QStringList{"yes", "no"};
    QTest::newRow("three choices") << QStringList{"Dobrottext=30"} << QStringList{"yes", "dopol", "no"};
    QTest::newRow("acknowledgement") << QStringList{"Soptext=79", "Dobrottext=150", "Filtrtext=20"}
                                     << QStringList{"dopol"};
}

// A question shows whole in its area: nothing to scroll, its text's height within the area; the
// area keeps its place and width, and no other control moves.
void TestPkontur::questionShowsWhole() {
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, buttons);
    QHash<QWidget*, QRect> places;
    // Records every other direct child of the explanation's parent before Start, to check
    // afterwards that nothing else moved.
    for (QWidget* control : obyav()->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != obyav())
            places.insert(control, control->geometry());
    const QRect area = obyav()->geometry();
    pressStart(combosFrom(inputs));
    QVERIFY(questionShown(buttons));
    QPlainTextEdit* question = obyav();
    // No vertical scroll range, so the whole question is visible.
    QCOMPARE(question->verticalScrollBar()->maximum(), 0);
    QTextDocument* document = question->document();
    qreal text = 0;
    int lines = 0;
    // Adds up the laid-out heights of all blocks and counts their lines.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        text += document->documentLayout()->blockBoundingRect(block).height();
        lines += block.layout()->lineCount();
    }
    // More than three lines, so a question that fits on one line could not pass this check.
    QVERIFY2(lines > 3, qPrintable(QString::number(lines)));
    // The text plus the document margin at top and bottom fits within the viewport's height.
    QVERIFY2(text + 2 * document->documentMargin() <= question->viewport()->height(),
             qPrintable(QStringLiteral("%1 px of text in %2 px").arg(text).arg(question->viewport()->height())));
    QCOMPARE(question->geometry().topLeft(), area.topLeft());
    QCOMPARE(question->width(), area.width());
    // The box grows only downward to show the question and stays inside its parent.
    QVERIFY(question->height() > area.height());
    QVERIFY(question->parentWidget()->rect().contains(question->geometry()));
    for (auto it = places.begin(); it != places.end(); ++it)
        QCOMPARE(it.key()->geometry(), it.value());
}

// Esc empties every text box, keeps the combo boxes and the shown or hidden dialogue area, moves
// the focus to the power field and waits for Start again; an answer button still shown then acts
// as a Start command when it writes 1, and is ignored otherwise.
void TestPkontur::escInAnyState_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("buttons");
    // The first row has no question, so the last check presses Start itself.
    QTest::newRow("waiting for Start") << QStringList{} << QStringList{};
    QTest::newRow("yes/no question") << QStringList{"Filtrtext=55", "Dobrottext=30"} << QStringList{"yes", "no"};
    QTest::newRow("three choices") << QStringList{"Dobrottext=30"} << QStringList{"yes", "dopol", "no"};
    QTest::newRow("acknowledgement") << QStringList{"Soptext=79", "Dobrottext=150", "Filtrtext=20"}
                                     << QStringList{"dopol"};
}

void TestPkontur::escInAnyState() {
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, buttons);
    // A preset design and one store come first, so Esc has results and the cell number in writt to
    // empty.
    pressStart();
    click("writ");
    const QMap<QString, QString> combos = combosFrom(inputs);
    pressStart(combos);
    const bool dialogue = !buttons.isEmpty();
    QCOMPARE(dialogue ? questionShown(buttons) : button("start")->isEnabled(), true);
    const QString explanation = obyav()->toPlainText();
    // cycleStarts counts restarts of the wait for Start; Esc must add exactly one.
    const int starts = window->cycleStarts();
    scripted->clear();

    combo("Koeftext")->setFocus();
    // Esc is pressed in another combo box's edit line. It gives one Clear cue and moves the focus
    // to power.
    QTest::keyClick(combo("Koeftext")->lineEdit(), Qt::Key_Escape);
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    QCOMPARE(window->cycleStarts(), starts + 1);
    QVERIFY(combo("Powertext")->hasFocus());
    // All 23 results and the cell number in writt are emptied.
    for (const QString& name : kResultNames + QStringList{"writt"})
        QVERIFY2(field(name)->text().isEmpty(), qPrintable(name));
    QVERIFY(obyav()->toPlainText().isEmpty());
    QCOMPARE(obyav()->isVisible(), dialogue);
    QVERIFY(buttonsShown(buttons));
    // The combo texts typed before Esc stay as they were.
    for (auto it = combos.begin(); it != combos.end(); ++it)
        QCOMPARE(combo(it.key())->currentText(), it.value());
    QVERIFY(button("start")->isEnabled() && button("start")->isDefault() && window->isWaiting());

    if (buttons.contains("yes")) {
        // "Да" or "1" writes 1: the same inputs are designed again and the same question comes.
        click("yes");
        QVERIFY(questionShown(buttons));
        QCOMPARE(obyav()->toPlainText(), explanation);
    } else if (dialogue) {
        // "Ok" writes 2, which waiting for Start leaves untaken.
        click("dopol");
        // startflag holds 2 after Ok. The explanation stays empty and Start stays enabled.
        QCOMPARE(window->startflag, 2);
        QVERIFY(obyav()->toPlainText().isEmpty() && button("start")->isEnabled());
    } else {
        click("start");
        // In the plain waiting state, Start designs the presets again.
        QCOMPARE(field("C1t")->text(), QString("326"));
    }
}

void TestPkontur::memoryAndSaveUsableWhileAQuestionWaits() {
    pressStart();
    // A finished preset design comes first, then Q 30 opens the three-choice question.
    pressStart({{"Dobrottext", "30"}});
    QVERIFY(questionShown({"yes", "dopol", "no"}));
    QVERIFY(!button("start")->isEnabled());
    click("writ");
    // The first cell is numbered " 0", with the sign blank. After storing, the focus goes to power
    // and the question stays open.
    QCOMPARE(field("writt")->text(), QString(" 0"));
    QVERIFY(combo("Powertext")->hasFocus());
    QVERIFY(window->findChild<QAction*>("save1")->isEnabled());
    QVERIFY(questionShown({"yes", "dopol", "no"}));
    // The first stored set: f, Ua and P of the last Start, the rest of the preset design.
    const Pkontur::StoredSet& set = window->memory().cell(0);
    // These match the preset design's shown results, such as C1 326, C2 1192 and L1 6.94.
    QCOMPARE(set.frequency_MHz, 3.6);
    QCOMPARE(set.anodeVoltage_V, 1500.0);
    QCOMPARE(set.outputPower_W, 1000.0);
    QCOMPARE(set.c1_pF, 326.0);
    QCOMPARE(set.c2_pF, 1192.0);
    QCOMPARE(set.l1_uH, 6.94);
    QCOMPARE(set.peakCurrent_A, 2.906);
    QCOMPARE(set.directCurrent_A, 0.925);
    QCOMPARE(set.inputPower_W, 1387.6);
    QCOMPARE(set.dissipatedPower_W, 352.3);
}

void TestPkontur::helpAndSaveWhileAQuestionWaits() {
    pressStart();
    click("writ");
    pressStart({{"Filtrtext", "55"}, {"Dobrottext", "30"}});
    QVERIFY(questionShown({"yes", "no"}));
    // Help goes through the platform as one opened document, the help file, while the question
    // stays.
    window->findChild<QAction*>("hlp")->trigger();
    QCOMPARE(scripted->documents.size(), 1);
    QVERIFY(scripted->documents[0].toString().endsWith("KelvraHelp.chm"));
    QVERIFY(questionShown({"yes", "no"}));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Queues the file name that the save dialog will return.
    testing::answerSaveDialog(QDir(dir.path()).filePath("waiting.txt"));
    window->findChild<QAction*>("save1")->trigger();
    QFile file(QDir(dir.path()).filePath("waiting.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Twenty-one newline characters: ten data lines, ten analysis lines and the rule.
    QCOMPARE(file.readAll().count('\n'), 21); // the set's ten lines, ten of its analysis, the rule
    // Saving empties the memory.
    QCOMPARE(window->memory().cellcount(), 0);
    // The answer buttons are still there and "Да" still acts: as the answer when the question
    // still waits (a new F, then the efficiency question), or as a Start when the window's
    // activation after the file-name dialog restarted the cycle (the same question again).
    QVERIFY(buttonsShown({"yes", "no"}) && obyav()->isVisible());
    scripted->inputAnswers = QStringList{"40"};
    click("yes");
    const bool answered = scripted->inputs.size() == 1 && questionShown({"yes", "dopol", "no"});
    const bool restarted = scripted->inputs.isEmpty() && questionShown({"yes", "no"});
    // Exactly one outcome must hold. Which one depends on whether the window's activation
    // restarted the cycle.
    QVERIFY(answered || restarted);
}

// Every value comes from the last finished design: a Start whose inputs are refused, or a design
// that stops at a question answered "Нет", changes nothing the memory takes.
void TestPkontur::memoryTakesEachValueFromItsSource() {
    pressStart();
    // A cut-off angle of 5 is refused, so this Start's power, voltage and frequency must not reach
    // the memory.
    pressStart({{"Powertext", "30"}, {"Volttext", "1000"}, {"Frectext", "7.047"}, {"Ugoltext", "5"}});
    QCOMPARE(scripted->cues.last(), Cue::Error);
    click("writ");
    const Pkontur::StoredSet& refused = window->memory().cell(0);
    QCOMPARE(refused.frequency_MHz, 3.6);
    QCOMPARE(refused.anodeVoltage_V, 1500.0);
    QCOMPARE(refused.outputPower_W, 1000.0);
    QCOMPARE(refused.c1_pF, 326.0);
    QCOMPARE(refused.c2_pF, 1192.0);
    QCOMPARE(refused.l1_uH, 6.94);
    QCOMPARE(refused.peakCurrent_A, 2.906);

    // Redesigned around C0 + 10 pF, then not agreed to: no design finished, so nothing changes.
    pressStart({{"Powertext", "30"},
                {"Volttext", "1000"},
                {"Frectext", "3.6"},
                {"Soptext", "600"},
                {"Ugoltext", "100"},
                {"Dobrottext", "100"},
                {"Emkosttext", "200"},
                {"Filtrtext", "45"}});
    QVERIFY(questionShown({"yes", "no"}));
    click("no");
    click("writ");
    const Pkontur::StoredSet& declined = window->memory().cell(1);
    QCOMPARE(declined.frequency_MHz, 3.6);
    QCOMPARE(declined.anodeVoltage_V, 1500.0);
    QCOMPARE(declined.c1_pF, 326.0);
    QCOMPARE(declined.c2_pF, 1192.0);
    QCOMPARE(declined.directCurrent_A, 0.925);
    QCOMPARE(declined.inputPower_W, 1387.6);
    QCOMPARE(declined.dissipatedPower_W, 352.3);
    // The second cell is numbered " 1".
    QCOMPARE(field("writt")->text(), QString(" 1"));
}

void TestPkontur::memoryFullAtThe22ndStore() {
    // Nothing computed yet: every value of the set is 0.
    click("writ");
    const Pkontur::StoredSet& first = window->memory().cell(0);
    QCOMPARE(first.frequency_MHz + first.c1_pF + first.l1_uH + first.outputPower_W, 0.0);
    // Twenty more stores fill cells 1 to 20: 21 sets, one cue each, with writt showing the last
    // number, 20.
    for (int i = 1; i < 21; ++i)
        click("writ");
    QCOMPARE(field("writt")->text(), QString(" 20"));
    QCOMPARE(window->memory().cellcount(), 21);
    QVERIFY(scripted->messages.isEmpty());
    QCOMPARE(scripted->cues.size(), 21);
    // The 22nd store is refused with an untitled warning and a Clear cue. The count and the shown
    // number stay.
    click("writ");
    QCOMPARE(scripted->messages.size(), 1);
    QCOMPARE(scripted->messages[0].text,
             QString("Все ячейки памяти заполнены!  Сохраните файл и пересчитайте результаты снова! "));
    QCOMPARE(scripted->messages[0].icon, MessageIcon::Warning);
    QVERIFY(scripted->messages[0].title.isEmpty());
    QCOMPARE(scripted->cues.size(), 22);
    QCOMPARE(scripted->cues.last(), Cue::Clear);
    QCOMPARE(field("writt")->text(), QString(" 20"));
    QCOMPARE(window->memory().cellcount(), 21);
}

void TestPkontur::reportTextIsExact() {
    pressStart();
    click("writ");
    // The second set is computed at 14.175 MHz, which the report writes as 14.18.
    pressStart({{"Frectext", "14.175"}});
    click("writ");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // filewrite writes to reportpath, so setting it directly avoids the save dialog.
    reportpath = dir.filePath("report.txt");
    window->filewrite();
    QFile file(reportpath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    auto block = [](const QStringList& values) {
        const QStringList texts{"Частота, МГц - ",
                                "Напряжение анода, В - ",
                                "Ток максимальный, А - ",
                                "Ток постоянный, А- ",
                                "Мощность выходная, Вт - ",
                                "Мощность подводимая, Вт - ",
                                "Мощность рассеиваемая, Вт - ",
                                "Емкость С1, Пф - ",
                                "Емкость С2, Пф - ",
                                "индуктивность L1, мкГ - "};
        QString lines;
        for (int i = 0; i < texts.size(); ++i)
            lines += texts[i].leftJustified(28) + " " + values[i] + " \r\n"; // every value at column 29
        return lines;
    };
    // The analysis of the network built from the shown values follows, its values at column 29
    // too; at a cut-off angle of 90 degrees the anode current has no third or fifth harmonic.
    auto analysis = [](const QStringList& values) {
        const QStringList texts{"Rвх на f0, Ом - ",    "Xвх на f0, Ом - ",    "Ослабление 2f, дБ - ", "Ослабление 3f, дБ - ",
                                "Ослабление 4f, дБ - ", "Ослабление 5f, дБ - ", "Уровень 2f, дБн - ",   "Уровень 3f, дБн - ",
                                "Уровень 4f, дБн - ",   "Уровень 5f, дБн - "};
        QString lines;
        for (int i = 0; i < texts.size(); ++i)
            lines += texts[i].leftJustified(28) + values[i] + "\r\n";
        // A rule of 50 underscores closes each set.
        return lines + QString(50, '_') + "\r\n";
    };
    // Both sets appear in storing order, each followed by its analysis.
    QCOMPARE(text, block({"3.6", "1500", "2.906", "0.925", "1000", "1387.6", "352.3", "326", "1192", "6.94"}) +
                       analysis({" 981.8 ", " 1.1 ", " 32.6 ", " 44.4 ", " 52.3 ", " 58.3 ", "-40 ",
                                 "нет в токе анода", "-73.7 ", "нет в токе анода"}) +
                       block({"14.18", "1500", "2.906", "0.925", "1000", "1387.6", "352.3", "83", "303", "1.76"}) +
                       analysis({" 979.7 ", "-5 ", " 32.6 ", " 44.4 ", " 52.3 ", " 58.3 ", "-40 ",
                                 "нет в токе анода", "-73.7 ", "нет в токе анода"}));
    // Written sets leave the memory: a second report writes nothing (the file keeps the first), and
    // the next store fills cell 0 again.
    QCOMPARE(window->memory().cellcount(), 0);
    file.close();
    // A second filewrite with the memory empty leaves the file's text as it was.
    window->filewrite();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), text);
    click("writ");
    // The next store fills cell 0 again.
    QCOMPARE(field("writt")->text(), QString(" 0"));
}

void TestPkontur::saveCommandWritesTheReport() {
    pressStart();
    click("writ");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    testing::answerSaveDialog(QDir(dir.path()).filePath("pk.txt"));
    window->findChild<QAction*>("save1")->trigger();
    // The save command points reportpath at the chosen file.
    QCOMPARE(QDir::cleanPath(reportpath), QDir(dir.path()).filePath("pk.txt"));
    QFile file(reportpath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Twenty-one lines ending in LF split into 22 parts, the last one empty. Each line keeps its
    // CR.
    QCOMPARE(lines.size(), 22); // ten lines, ten of the analysis and the rule, each ended by CR LF
    // The caption is padded to 28 characters and a blank follows, so 326 starts at column 29.
    QCOMPARE(lines[7], QByteArray("Емкость С1, Пф -             326 \r"));
    QCOMPARE(lines[10], QByteArray("Rвх на f0, Ом -              981.8 \r"));
    QCOMPARE(lines[20], QByteArray("__________________________________________________\r"));
    QCOMPARE(window->memory().cellcount(), 0);
}

void TestPkontur::activationAfterAnotherWindowRestarts() {
    pressStart({{"Filtrtext", "55"}, {"Dobrottext", "30"}});
    QVERIFY(questionShown({"yes", "no"}));
    const int starts = window->cycleStarts();
    // Activating another window and then this one restarts the wait for Start exactly once.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();
    QCOMPARE(window->cycleStarts(), starts + 1);
    QVERIFY(button("start")->isEnabled() && window->isWaiting());
    // The answer buttons stay shown after the restart.
    QVERIFY(button("yes")->isVisible());
    // "Нет" writes 3, which the waiting point for Start ignores.
    click("no");
    // startflag keeps 3, and no two-section message appears.
    QCOMPARE(window->startflag, 3);
    QVERIFY(scripted->messages.isEmpty());
}

void TestPkontur::exitWhileAQuestionWaits() {
    pressStart({{"Filtrtext", "55"}, {"Dobrottext", "30"}});
    QVERIFY(questionShown({"yes", "no"}));
    window->findChild<QAction*>("exit1")->trigger();
    // Deferred deletions are delivered, so the window can be gone before the QPointer is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    // Exiting with a question open brings no message box.
    QVERIFY(scripted->messages.isEmpty());
}

void TestPkontur::layoutFitsASmallScreen() {
    // The form keeps its size and is centred in the maximised window; with the menu bar it needs
    // less than a 1366 x 768 screen leaves after the title bar and a task bar.
    QWidget* canvas = combo("Powertext")->parentWidget();
    // 80 pixels are left for the title bar and a task bar.
    QVERIFY(canvas->width() <= 1366 && canvas->height() + window->menuWidget()->sizeHint().height() <= 768 - 80);
    const QRect area = canvas->rect();
    QList<QWidget*> controls;
    for (const QString& name : kComboNames + kResultNames + QStringList{"writt"})
        controls << (name.endsWith("text") || name == "oslab" ? static_cast<QWidget*>(combo(name)) : field(name));
    for (const char* name : {"start", "writ", "yes", "dopol", "no"})
        controls << button(name);
    controls << obyav() << window->findChild<DrawingBox*>("Image1");
    for (QWidget* w : controls) {
        QVERIFY2(area.contains(w->geometry()), qPrintable(w->objectName()));
        // No two controls may overlap, and each must lie inside the form.
        for (QWidget* other : controls) {
            if (other != w)
                QVERIFY2(!w->geometry().intersects(other->geometry()),
                         qPrintable(w->objectName() + " overlaps " + other->objectName()));
        }
    }
    // Every result label stays beside its field and inside the form.
    for (QLabel* label : canvas->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(area.contains(label->geometry()), qPrintable(label->text()));
        // A word-wrapped label must be tall enough for its text at its own width.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height() || !label->wordWrap(),
                 qPrintable(label->text()));
        for (QWidget* w : controls)
            QVERIFY2(!label->geometry().intersects(w->geometry()),
                     qPrintable(label->text() + " over " + w->objectName()));
    }
}

void TestPkontur::smallScreenScrollsTheForm() {
    // A window smaller than the form (a small screen at a large display scale) scrolls it.
    window->setWindowState(Qt::WindowNoState);
    window->resize(600, 400);
    QCoreApplication::processEvents();
    auto* scroller = qobject_cast<QScrollArea*>(window->centralWidget());
    QVERIFY(scroller);
    // Both scroll bars get a range, so the whole form can still be reached.
    QVERIFY(scroller->verticalScrollBar()->maximum() > 0 && scroller->horizontalScrollBar()->maximum() > 0);
    // The scroll area itself never takes the focus.
    QCOMPARE(scroller->focusPolicy(), Qt::NoFocus);
}

// Creates the application object and runs every private slot in declaration order. The moc include
// supplies the meta-object for this class, which is defined in the .cpp file.
QTEST_MAIN(TestPkontur)
#include "test_pkontur.moc"
