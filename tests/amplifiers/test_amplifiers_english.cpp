// The amplifier windows in English: a worked example shows the digits the Russian window shows (the
// decimal separator still following the locale), a refusal gives its message in English, and the
// pi-network's dialogue and report speak English with the same figures.
#include "amplifiers/Lampk.h"
#include "amplifiers/Lamps.h"
#include "amplifiers/Pkontur.h"
#include "amplifiers/Tranbi.h"
#include "amplifiers/Tranpo.h"
#include "framework/Dialog.h"
#include "support/TestLanguage.h"
#include "support/WindowCases.h"

#include <QHash>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

using Opener = CalculatorWindow* (*)(WindowDriver&);
// Instantiated once per window class below, so each entry of kWindows is a plain function pointer
// of type Opener and a test can pick its window by name from a data column.
template <class W>
CalculatorWindow* opened(WindowDriver& driver) {
    return driver.open<W>();
}
// Keys are the names used in the window column of the data rows. open() looks the name up here, so
// every name a row uses must be a key.
const QHash<QString, Opener> kWindows{{"Tranbi", &opened<Tranbi>},
                                      {"Tranpo", &opened<Tranpo>},
                                      {"Lampk", &opened<Lampk>},
                                      {"Lamps", &opened<Lamps>},
                                      {"Pkontur", &opened<Pkontur>}};

// Input names in the order their values are typed. In the Tranbi and Tranpo rows the values are
// the type, supply voltage, frequency, cutoff angle and power, e.g. KT903, 24, 30, 90', 10.
const QStringList kTransistorInputs{"tranbox", "Napit", "Hifi", "ubox", "Kolpow"};
// Stage-one input names of the two tube windows, paired position by position with the values typed
// into them.
const QStringList kLampkStage1{"Power", "napan", "ugol", "pokoy", "smes", "tip", "naset2", "eman", "doppow"};
const QStringList kLampsStage1{"Napan", "Podpow", "Doppow", "Powset1", "Powset2", "Naset2", "Smes", "Tokpok"};
// Stage-one values shared by the Lamps rows. The first, 1500, goes into Napan, which the
// residual-voltage refusal compares Ostnap against.
const QStringList kLampsWorkedStage1{"1500", "500", "250", "1", "20", "300", "-65", "0.06"};

} // namespace

class TestAmplifiersEnglish : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void workedExample_data();
    void workedExample();
    void refusal_data();
    void refusal();
    void pkonturDialogue_data();
    void pkonturDialogue();
    void pkonturReport();

private:
    // Each call makes a new WindowDriver, destroying any earlier one, and reports whether a window
    // came back. The name must be a key of kWindows: for any other name value() returns a null
    // Opener.
    bool open(const QString& window) {
        driver = std::make_unique<WindowDriver>();
        return kWindows.value(window)(*driver) != nullptr;
    }
    // Owns the driver, and through it the open window, for the current test function; cleanup()
    // releases it.
    std::unique_ptr<WindowDriver> driver;
};

// Installs the English translation once for the whole run. If this QVERIFY fails, none of the test
// functions run.
void TestAmplifiersEnglish::initTestCase() { QVERIFY(installTestLanguage(QStringLiteral("en"))); }

void TestAmplifiersEnglish::cleanupTestCase() { uninstallTestLanguage(); }

// Each test starts in the C locale, whose decimal separator is a dot. Rows that give .locale as
// ru_RU expect commas instead, e.g. "17,92" for "17.92".
void TestAmplifiersEnglish::init() { QLocale::setDefault(QLocale::c()); }

// The window is released first, then the locale is reset, so no locale a row switched to carries
// into the next test function.
void TestAmplifiersEnglish::cleanup() {
    driver.reset();
    QLocale::setDefault(QLocale::c());
}

// The worked examples of the Russian windows, their results as the Russian windows show them.
void TestAmplifiersEnglish::workedExample_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("start");
    QTest::addColumn<WorkedExample>("example");
    // The five bipolar result fields, read in this order against .shown. Their worked-example
    // figures 17.92, 41, 0.6, 6 and 2.45 equal the Uk1, Ukm, eta, Kp and Rvx rows of the bipolar
    // design test for the same inputs.
    const QStringList bipolar{"txtAmpkol", "txtMaxkolnap", "txtKpd", "txtUsil", "txtVxodsop"};
    QTest::newRow("Tranbi KT903") << "Tranbi"
                                  << "strt"
                                  << WorkedExample{.inputs =
                                                       typed(kTransistorInputs, {"KT903", "24", "30", "90'", "10"}),
                                                   .results = bipolar,
                                                   .shown = {"17.92", "41", "0.6", "6", "2.45"}};
    // Same inputs and digits as the row above; only the separator changes with the locale.
    QTest::newRow("Tranbi comma locale") << "Tranbi"
                                         << "strt"
                                         << WorkedExample{
                                                .inputs = typed(kTransistorInputs, {"KT903", "24", "30", "90'", "10"}),
                                                .results = bipolar,
                                                .shown = {"17,92", "41", "0,6", "6", "2,45"},
                                                .locale = QStringLiteral("ru_RU")};
    QTest::newRow("Tranpo КП901") << "Tranpo"
                                  << "strt"
                                  << WorkedExample{.inputs =
                                                       typed(kTransistorInputs, {"КП901", "28", "30", "90'", "2"}),
                                                   .results = {"txtNapgar", "txtMaxnapst", "txtNag", "txtUsil"},
                                                   .shown = {"22.1", "49.6", "122", "22"}};
    QTest::newRow("Lampk stage 1") << "Lampk"
                                   << "strt1"
                                   << WorkedExample{.inputs = typed(kLampkStage1, {"500", "1500", "90'", "0.06", "-65",
                                                                                   "5", "400", "2", "250"}),
                                                    .results = {"txtPowras", "txtTokapos", "txtTokamax", "txtTokgaran"},
                                                    .shown = {"300", "0.33", "1.03", "0.52"}};
    // Stage two needs stage one computed first. The stage-one values are typed, Command1 is
    // pressed, the two stage-two inputs are typed, and the row's start button Command2 then
    // computes the results.
    QTest::newRow("Lamps stage 2") << "Lamps"
                                   << "Command2"
                                   << WorkedExample{
                                          .inputs = typed(kLampsStage1, kLampsWorkedStage1)
                                                    << pressed("Command1")
                                                    << typed({"Ostnap", "Maxset1"}, {"160", "60"}),
                                          .results = {"txtAmpkat", "txtPowvoz", "txtSopvx", "txtPowotd", "txtKPD"},
                                          .shown = {"125", "39", "202.32", "351", "0.7"}};
    const QStringList piNetwork{"C1t", "C2t", "Indukt", "Vxodsop", "Polost"};
    // No inputs: the figures come from the values the window starts with.
    QTest::newRow("Pkontur presets") << "Pkontur"
                                     << "start"
                                     << WorkedExample{.results = piNetwork,
                                                      .shown = {"326", "1192", "6.94", "980.6", "270.86"}};
    // Only the frequency changes. The fourth figure stays 980.6, while the other four differ from
    // the presets row.
    QTest::newRow("Pkontur comma locale") << "Pkontur"
                                          << "start"
                                          << WorkedExample{.inputs = typed({"Frectext"}, {"14.175"}),
                                                           .results = piNetwork,
                                                           .shown = {"83", "303", "1,76", "980,6", "1066,5"},
                                                           .locale = QStringLiteral("ru_RU")};
}

void TestAmplifiersEnglish::workedExample() {
    QFETCH(QString, window);
    QFETCH(QString, start);
    QFETCH(WorkedExample, example);
    QVERIFY(open(window));
    KELVRA_CASE(checkWorkedExample(*driver, CaseForm{.start = start}, example));
}

void TestAmplifiersEnglish::refusal_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("start");
    QTest::addColumn<RefusalCase>("refusal");
    // 40 V is exactly half of the KT903's ukmax of 80 in the transistor table, and a supply at or
    // above half is refused. Focus then goes back to the supply box Napit.
    QTest::newRow("Tranbi supply too high")
        << "Tranbi"
        << "strt"
        << RefusalCase{.inputs = typed(kTransistorInputs, {"KT903", "40", "30", "90'", "10"}),
                       .message = QStringLiteral("The supply voltage is too high! Enter another value."),
                       .focus = QStringLiteral("Napit")};
    // 45' is not a listed angle, as the table tests also check, so the angle box is emptied and
    // receives focus.
    QTest::newRow("Tranpo angle not found")
        << "Tranpo"
        << "strt"
        << RefusalCase{.inputs = typed(kTransistorInputs, {"КП901", "28", "30", "45'", "2"}),
                       .emptied = "ubox",
                       .message =
                           QStringLiteral("The cutoff angle is not in the list! Choose a cutoff angle from the list."),
                       .focus = QStringLiteral("ubox")};
    // Same values as the Lampk worked example except the quiescent current, which is 0.35 instead
    // of 0.06.
    QTest::newRow("Lampk quiescent current")
        << "Lampk"
        << "strt1"
        << RefusalCase{.inputs = typed(kLampkStage1, {"500", "1500", "90'", "0.35", "-65", "5", "400", "2", "250"}),
                       .emptied = "pokoy",
                       .message = QStringLiteral("The quiescent current is too high: it must be below 1.05 of the "
                                                 "anode direct current (DC input power / anode voltage)! Lower the "
                                                 "quiescent current."),
                       .focus = QStringLiteral("pokoy")};
    // Ostnap is set to 1500, equal to the anode voltage typed into Napan. Equal is refused: the
    // residual voltage must be strictly below the anode voltage.
    QTest::newRow("Lamps residual voltage")
        << "Lamps"
        << "Command2"
        << RefusalCase{.inputs = typed(kLampsStage1, kLampsWorkedStage1)
                                 << pressed("Command1") << typed({"Ostnap", "Maxset1"}, {"1500", "60"}),
                       .emptied = "Ostnap",
                       .message =
                           QStringLiteral("The residual anode voltage must be below the anode voltage! Change it.")};
    // Napan is left empty and Command1 pressed. Only the emptied box is given, with no .message or
    // .focus.
    QTest::newRow("common message") << "Lamps"
                                    << "Command1"
                                    << RefusalCase{.inputs = typed(kLampsStage1,
                                                                   {"", "500", "250", "1", "20", "300", "-65", "0.06"}),
                                                   .emptied = "Napan"};
}

void TestAmplifiersEnglish::refusal() {
    QFETCH(QString, window);
    QFETCH(QString, start);
    QFETCH(RefusalCase, refusal);
    QVERIFY(open(window));
    KELVRA_CASE(checkRefusal(*driver, CaseForm{.start = start}, refusal));
}

// A design limit is explained in the dialogue area with the figures the Russian text quotes, and
// answered with English buttons; "No" to a filtration out of reach advises two sections in a box.
void TestAmplifiersEnglish::pkonturDialogue_data() {
    // Entries typed into the Pkontur window before start is pressed.
    QTest::addColumn<Entries>("inputs");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QStringList>("buttons"); // the answer buttons shown, by their texts
    QTest::addColumn<QString>("message");     // the box after "No"; empty: no answer given
    QTest::newRow("filtration out of reach")
        << typed({"Filtrtext", "Dobrottext"}, {"55", "30"})
        << QStringLiteral("For the given filtration of 55 dB the pi-network cannot be built, since the loaded Q (QH) "
                          "it needs exceeds the unloaded Q of the circuit QX= 30 Lower the filtration?")
        << QStringList{"Yes", "No"} << QStringLiteral("Use a two-section pi-network!");
    // No buttons and no message, so only the explanation is checked and the slot returns before
    // pressing No.
    QTest::newRow("no second harmonic at 180 degrees")
        << typed({"Ugoltext"}, {"180"})
        << QStringLiteral("At a cutoff angle of 180 degrees the anode current has no second harmonic, so designing "
                          "the pi-network for its suppression makes no sense. Choose a cutoff angle below 180 degrees.")
        << QStringList{} << QString();
}

void TestAmplifiersEnglish::pkonturDialogue() {
    QFETCH(Entries, inputs);
    QFETCH(QString, explanation);
    QFETCH(QStringList, buttons);
    QFETCH(QString, message);
    QVERIFY(open(QStringLiteral("Pkontur")));
    enter(*driver, inputs);
    // Clears any platform messages recorded while typing, so the count after No covers only this
    // run.
    driver->platform().clear();
    driver->press("start");
    QCOMPARE(driver->text("Obyav"), explanation);
    QStringList shown;
    // Buttons are collected in the order yes, dopol, no, and only while visible. The first row
    // therefore expects dopol hidden and the Yes and No texts in English.
    for (const char* answer : {"yes", "dopol", "no"}) {
        if (driver->find(answer)->isVisible())
            shown << driver->text(answer);
    }
    QCOMPARE(shown, buttons);
    // Rows without a box message stop here; No is pressed only where an answer is expected.
    if (message.isEmpty())
        return;
    driver->press("no");
    // Exactly one box must follow No, and it must carry the two-section advice.
    QCOMPARE(driver->platform().messages.size(), 1);
    QCOMPARE(driver->platform().messages[0].text, message);
}

// A stored set is written with English labels and the figures of the Russian report.
void TestAmplifiersEnglish::pkonturReport() {
    QVERIFY(open(QStringLiteral("Pkontur")));
    // start computes the design from the preset values and writ stores the set; the report is then
    // written from that stored set.
    driver->press("start");
    driver->press("writ");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // reportpath names the file that filewrite writes and this test reads back, so it is set to a
    // fresh temporary file first. The directory and file are removed when dir goes out of scope.
    reportpath = dir.filePath("report.txt");
    // The window was opened as Pkontur, so the cast matches its real type.
    static_cast<Pkontur*>(driver->window())->filewrite();
    const QStringList labels{
        "Frequency, MHz - ",     "Anode voltage, V - ",   "Peak current, A - ",     "Direct current, A- ",
        "Output power, W - ",    "DC input power, W - ",  "Dissipated power, W - ", "Capacitance C1, pF - ",
        "Capacitance C2, pF - ", "Inductance L1, uH - ",  "Rin at f0, Ohm - ",      "Xin at f0, Ohm - ",
        "Attenuation 2f, dB - ", "Attenuation 3f, dB - ", "Attenuation 4f, dB - ",  "Attenuation 5f, dB - ",
        "Level 2f, dBc - ",      "Level 3f, dBc - ",      "Level 4f, dBc - ",       "Level 5f, dBc - "};
    // One value per label at the same index. Two of the harmonic levels are the text "not in anode
    // current" instead of a figure.
    const QStringList values{" 3.6 ",   " 1500 ",
                             " 2.906 ", " 0.925 ",
                             " 1000 ",  " 1387.6 ",
                             " 352.3 ", " 326 ",
                             " 1192 ",  " 6.94 ",
                             " 981.8 ", " 1.1 ",
                             " 32.6 ",  " 44.4 ",
                             " 52.3 ",  " 58.3 ",
                             "-40 ",    "not in anode current",
                             "-73.7 ",  "not in anode current"};
    QStringList lines;
    // leftJustified(28) pads each label with blanks to 28 characters and does not cut it, and
    // every label here is shorter than that.
    for (qsizetype i = 0; i < labels.size(); ++i)
        lines << labels[i].leftJustified(28) + values[i]; // every value at column 29
    // The report ends with a line of 50 underscores.
    lines << QString(50, '_');
    QCOMPARE(readAll(reportpath), crlfLines(lines));
}

// QTEST_MAIN runs the slots with a GUI application, which the windows need.
QTEST_MAIN(TestAmplifiersEnglish)
#include "test_amplifiers_english.moc"
