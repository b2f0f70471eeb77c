// The power windows in English: a worked example, its lists chosen by their English entries,
// shows the digits the Russian window shows; a refusal shows the window's own message in English;
// a report is written with English labels and the same figures.
#include "power/AC.h"
#include "power/DCA.h"
#include "power/Trans.h"
#include "power/Tvch.h"
#include "power/Vyprjam.h"
#include "support/TestLanguage.h"
#include "support/WindowCases.h"
#include "support/WindowDriver.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

using Opener = CalculatorWindow* (*)(WindowDriver&);
template <class W>
CalculatorWindow* openAs(WindowDriver& driver) {
    return driver.open<W>();
}
Opener opener(const QString& window) {
    static const QHash<QString, Opener> openers{{"AC", &openAs<AC>},
                                                {"DCA", &openAs<DCA>},
                                                {"Trans", &openAs<Trans>},
                                                {"Tvch", &openAs<Tvch>},
                                                {"Vyprjam", &openAs<Vyprjam>}};
    return openers.value(window);
}

const QStringList kAcStep1{"Napit", "vyxnap", "toknag", "fpreob", "inas", "napnas"};
const QStringList kDcaStep1{"vyxnap", "toknag", "indnas", "chastpre", "stat", "Napit"};
const QStringList kDcaStep1Example{"12", "1", "0.3", "20", "20", "12"};
const QStringList kTvchInputs{"vsopt", "fnt", "fvt", "dipr", "ndit", "vdit", "vyst", "pront"};
const QStringList kTvchExample{"50", "1.8", "30", "0.5", "20", "12", "6", "400"};

QString n(const QString& value) { return QLatin1Char(' ') + value + QLatin1Char(' '); }
// A label and the blanks up to the fourth print zone, at column 42, where the values stand.
QString zone3(const QString& label) { return label.leftJustified(42); }

} // namespace

class TestPowerEnglish : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;

    bool open(const QString& window) {
        driver = std::make_unique<WindowDriver>();
        return opener(window)(*driver) != nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(installTestLanguage(QStringLiteral("en"))); }
    void cleanupTestCase() { uninstallTestLanguage(); }
    void cleanup() { driver.reset(); }

    // Each step started by its own button; the digits are those of the Russian window's worked
    // examples.
    void workedExamples_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<WorkedExample>>("steps");
        QTest::newRow("AC, both steps")
            << "AC"
            << QList<WorkedExample>{
                   {.inputs = typed(kAcStep1, {"310", "12", "5", "50", "0.2", "1"}),
                    .results = {"rasgab"},
                    .shown = {"78"},
                    .start = "strt1",
                    .cue = Cue::Clear,
                    .silentEntry = true},
                   {.inputs = typed({"pokna", "psech"}, {"1.5", "1"}),
                    .results = {"ww1", "wwd1", "ww2", "wwd2"},
                    .shown = {"38", "0.34", "3", "1.34"},
                    .start = "strt2",
                    .silentEntry = true}};
        QTest::newRow("DCA, both steps")
            << "DCA"
            << QList<WorkedExample>{{.inputs = typed(kDcaStep1, kDcaStep1Example) + Entries{chosen("kpol", "0.8")},
                                     .results = {"rasplo", "tokkol", "naptran"},
                                     .shown = {"0.4", "1.82", "30"},
                                     .start = "start1",
                                     .silentEntry = true},
                                    {.inputs = typed({"vodplo", "napnas"}, {"0.5", "0.8"}),
                                     .results = {"rr1", "rr2", "ww1", "ww2", "ww3", "wwd1", "wwd2", "wwd3"},
                                     .shown = {"1090.9", "48.5", "9", "12", "4.1", "0.81", "0.6", "0.19"},
                                     .start = "start2",
                                     .silentEntry = true}};
        QTest::newRow("Trans, one winding in a comma locale")
            << "Trans"
            << QList<WorkedExample>{
                   {.inputs = Entries{chosen("tipser", "Ш"), chosen("obmot", "1 wdg.")} +
                              typed({"obmotnap", "napr", "toki"}, {"220", "12", "2"}),
                    .results = {"power", "sechen"},
                    .shown = {"36", "1,7"},
                    .locale = "ru_RU",
                    .start = "wwod",
                    .cue = Cue::Clear},
                   {.inputs = typed({"okno"}, {"10"}),
                    .results = {"voltset", "tokset", "vitset", "dimset", "volt(1)", "tok(1)", "vit(1)", "dimm(1)"},
                    .shown = {"220", "0,12", "815", "0,2", "12", "2", "44", "0,85"},
                    .locale = "ru_RU",
                    .start = "start"}};
        QTest::newRow("Tvch")
            << "Tvch"
            << QList<WorkedExample>{{.inputs = Entries{chosen("ktst", "1:4")} + typed(kTvchInputs, kTvchExample) +
                                               Entries{{"powt", "100"}},
                                     .results = {"ktnt", "vitt", "vyxst", "volnt", "psecht", "secht"},
                                     .shown = {"1:2", "8.6", "200", "100", "0.24", "1"},
                                     .start = "Strt"}};
        QTest::newRow("Tvch without a power: the English word for none")
            << "Tvch"
            << QList<WorkedExample>{{.inputs = Entries{chosen("ktst", "1:4")} + typed(kTvchInputs, kTvchExample) +
                                               Entries{{"powt", "None"}},
                                     .results = {"vitt", "psecht", "secht"},
                                     .shown = {"8.6", "0.24", "None"},
                                     .start = "Strt"}};
        QTest::newRow("Vyprjam, bridge on a strip-wound ШЛ core")
            << "Vyprjam"
            << QList<WorkedExample>{
                   {.inputs = Entries{chosen("tipwyp", "Bridge"), chosen("tip", "Strip-wound (ШЛ)")} +
                              typed({"volt", "puls", "toknag"}, {"12", "1", "1"}),
                    .results = {"napob", "tokob", "tdmax", "tdsr", "tdef", "konfil", "power"},
                    .shown = {"12.3", "1.529", "2.936", "0.5", "1.081", "31597", "19"},
                    .start = "start"}};
    }
    void workedExamples() {
        QFETCH(QString, window);
        QFETCH(QList<WorkedExample>, steps);
        QVERIFY(open(window));
        for (const WorkedExample& step : steps)
            KELVRA_CASE(checkWorkedExample(*driver, {}, step));
    }

    void refusals_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<RefusalCase>("refusal");
        QTest::newRow("AC, half the supply not above the saturation voltage")
            << "AC"
            << RefusalCase{.inputs = typed(kAcStep1, {"2", "12", "5", "50", "0.2", "1"}),
                           .emptied = "Napit",
                           .message = "Half the supply voltage must be above the collector-emitter saturation "
                                      "voltage: otherwise no voltage is left across the primary winding. Increase "
                                      "the supply voltage!",
                           .start = "strt1",
                           .silentEntry = true};
        QTest::newRow("DCA, supply of 2 V")
            << "DCA"
            << RefusalCase{.inputs = typed(kDcaStep1, {"12", "1", "0.3", "20", "20", "2"}) +
                                     Entries{chosen("kpol", "0.8")},
                           .emptied = "Napit",
                           .message = "The supply voltage must be above 2 V: about 2 V drops across the saturated "
                                      "transistor. Increase the supply voltage!",
                           .start = "start1",
                           .silentEntry = true};
        QTest::newRow("Trans, Start before any winding")
            << "Trans"
            << RefusalCase{.inputs = typed({"okno"}, {"10"}),
                           .message = "Enter the windings first (button \"Enter data\")!",
                           .start = "start"};
        QTest::newRow("Tvch, a ratio never listed")
            << "Tvch"
            << RefusalCase{.inputs = Entries{{"ktst", "2:3"}} + typed(kTvchInputs, kTvchExample),
                           .emptied = "ktst",
                           .message = "There is no such transformation ratio in the list. Choose 1:1, 1:4, 1:9 or "
                                      "4:9!",
                           .start = "Strt"};
    }
    void refusals() {
        QFETCH(QString, window);
        QFETCH(RefusalCase, refusal);
        QVERIFY(open(window));
        KELVRA_CASE(checkRefusal(*driver, {}, refusal));
    }

    void reports_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<ReportCase>("report");
        QTest::newRow("DCA after step 1")
            << "DCA"
            << ReportCase{.inputs = typed(kDcaStep1, kDcaStep1Example) + Entries{chosen("kpol", "0.8")},
                          .save = "sv",
                          .lines = {"Voltage converter design",
                                    QString(36, '_'),
                                    zone3("Supply voltage, V - ") + n("12"),
                                    zone3("Output voltage, V - ") + n("12"),
                                    zone3("Load current, A - ") + n("1"),
                                    zone3("Conversion frequency, kHz - ") + n("20"),
                                    zone3("Peak collector current, A - ") + n("1.82"),
                                    "Peak emitter-base voltage, V - " + n("30"),
                                    zone3("Core cross-section, cm2 - "),
                                    zone3("Saturation induction, T - ") + n("0.3"),
                                    zone3("Resistor R1, Ohm - "),
                                    zone3("Resistor R2, Ohm - "),
                                    zone3("Winding W1, turns - "),
                                    zone3("Wire diameter W1, mm - "),
                                    zone3("Winding W2, turns - "),
                                    zone3("Wire diameter W2, mm - "),
                                    zone3("Winding W3, turns - "),
                                    zone3("Wire diameter W3, mm - ")},
                          .start = "start1"};
        const QString underscores(50, '_');
        QTest::newRow("Trans, one winding designed")
            << "Trans"
            << ReportCase{.inputs = Entries{chosen("tipser", "Ш"), chosen("obmot", "1 wdg.")} +
                                    typed({"obmotnap", "napr", "toki"}, {"220", "12", "2"}) +
                                    Entries{pressed("wwod")} + typed({"okno"}, {"10"}),
                          .save = "savf",
                          .lines = {zone3("Type of the core - ") + "Ш",
                                    zone3("Core cross-section, cm2 - ") + n("10"),
                                    underscores,
                                    zone3("Voltage of the mains winding, V - ") + n("220"),
                                    zone3("Mains winding current, A - ") + n("0.12"),
                                    zone3("Number of turns - ") + n("815"),
                                    zone3("Wire diameter, mm - ") + n("0.2"),
                                    underscores,
                                    zone3("Voltage of winding  1, V - ") + n("12"),
                                    zone3("Current of winding  1, A -") + n("2"),
                                    zone3("Number of turns - ") + n("44"),
                                    zone3("Wire diameter  1, mm - ") + n("0.85"),
                                    underscores},
                          .start = "start"};
    }
    void reports() {
        QFETCH(QString, window);
        QFETCH(ReportCase, report);
        QTemporaryDir folder;
        report.path = folder.filePath("report.txt");
        QVERIFY(open(window));
        KELVRA_CASE(checkReport(*driver, {}, report));
    }
};

QTEST_MAIN(TestPowerEnglish)
#include "test_power_english.moc"
