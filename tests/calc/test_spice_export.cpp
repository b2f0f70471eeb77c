// The response view's "Сохранить схему для SPICE (CIR)" through the real widgets: typed into the
// real window offscreen, computed with Start, saved from the plot's File menu by the file dialog's
// answer; the file is the netlist kelvra-calc writes with --spice for the same inputs, byte for
// byte, in a locale whose decimal separator is a comma. The strip filter offers none.
#include "amplifiers/Pkontur.h"
#include "calc/command_line.h"
#include "calc/run.h"
#include "components/LCpar.h"
#include "filters/Aktivfnv.h"
#include "filters/Aktivpf.h"
#include "filters/Passfil.h"
#include "filters/Polosk.h"
#include "filters/ResponsePlot.h"
#include "filters/ResponsePlotCommand.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

using kelvra::testing::WindowDriver;

namespace {

// Checks that the response view's SPICE export writes the same netlist as kelvra-calc for the same
// inputs. Each Export row opens its window, plays its Steps and presses its start control, then
// opens the plot and triggers "saveCir", with the path taken from the scripted file dialog. The
// saved file is then compared byte for byte with the one runCommandLine writes in process for the
// row's arguments plus --spice. The driver's scripted platform carries the whole exchange:
// fileAnswers feeds the dialogs, and files and messages record what was shown. initTestCase must
// run first, because the locale and the plot maker it sets apply only to windows and plots created
// afterwards.
struct Step {
    char action; // 't' type, 'c' choose
    const char* control;
    const char* text;
};

// One design that can be both typed into a window and given to kelvra-calc. open builds the
// window, and steps are played in order before start is pressed. arguments leave out the program
// name and --spice, which runInProcess and the test add. title is matched only as a prefix with
// startsWith, so the Pkontur row gives just the head of its first line.
struct Export {
    const char* name;
    bool (*open)(WindowDriver&);
    std::vector<Step> steps;
    const char* start;
    QStringList arguments; // of kelvra-calc, for the same design
    const char* title;     // the netlist's first line
};

// Adapts driver.open<W> to the plain function pointer kept in Export, giving true only when the
// window was created.
template <class W>
bool openWindow(WindowDriver& driver) {
    return driver.open<W>() != nullptr;
}

// The table is a function-local static built on the first call, so the _data slot and the test
// slot see the same rows and the row indexes the _data slot stores stay valid.
const std::vector<Export>& exports() {
    static const std::vector<Export> rows{
        {"Passfil: high-pass Chebyshev 7",
         openWindow<kelvra::Passfil>,
         {{'c', "opfv", ""}, {'c', "opcheb", ""}, {'c', "porfil", "7"}, {'t', "sopnag", "75"}, {'t', "fsrez", "13.3"}},
         "strt",
         {"passive-filter", "--kind", "high-pass", "--characteristic", "chebyshev", "--order", "7",
          "--load-resistance-ohm", "75", "--cutoff-frequency-khz", "13.3"},
         "* Пассивный ФВЧ Чебышева, 7 порядок"},
        {"Aktivfnv: low-pass Butterworth 4",
         openWindow<kelvra::Aktivfnv>,
         {{'c', "Option2", ""}, {'t', "fsr", "1370"}, {'c', "porf", "4"}, {'t', "rekos", "4.7"}},
         "start",
         {"active-filter", "--characteristic", "butterworth", "--cutoff-frequency-hz", "1370", "--order", "4",
          "--resistance-kohm", "4.7"},
         "* Активный ФНЧ Баттерворта, 4 порядок"},
        {"Aktivpf: band-pass",
         openWindow<kelvra::Aktivpf>,
         {{'t', "fcentr", "2.2"}, {'t', "fpol", "0.37"}, {'t', "koper", "3"}, {'t', "kond", "4.7"}},
         "strt",
         {"band-pass-filter", "--centre-frequency-khz", "2.2", "--bandwidth-khz", "0.37", "--gain", "3",
          "--capacitance-nf", "4.7"},
         "* Активный полосовой фильтр"},
        {"Pkontur: 7.05 MHz, 777.77 W",
         openWindow<kelvra::Pkontur>,
         {{'t', "Powertext", "777.77"}, {'t', "Volttext", "1234"}, {'t', "Frectext", "7.05"}},
         "start",
         {"pi-network", "--output-power-w", "777.77", "--anode-voltage-v", "1234", "--frequency-mhz", "7.05",
          "--voltage-utilisation", "0.95", "--load-resistance-ohm", "50", "--cutoff-angle-deg", "90",
          "--unloaded-q", "250", "--output-capacitance-pf", "20", "--filtration-db", "40",
          "--band-edge-attenuation-db", "1.5"},
         "* П-контур: C1 "},
        {"LCpar: 123.4 pF at 9.87 MHz",
         openWindow<kelvra::LCpar>,
         {{'t', "data", "123.4"}, {'t', "data1", "9.87"}},
         "start",
         {"lc-circuit", "--capacitance-pf", "123.4", "--frequency-mhz", "9.87"},
         "* Колебательный контур: L 2.1 мкГ, C 123.4 пФ, r 3 Ом"},
    };
    return rows;
}

// Any action other than 't' is taken as a choice, and the start control is pressed only after
// every step has been played.
void play(WindowDriver& driver, const std::vector<Step>& steps, const char* start) {
    for (const Step& step : steps) {
        if (step.action == 't')
            driver.type(step.control, QString::fromUtf8(step.text));
        else
            driver.choose(step.control, QString::fromUtf8(step.text));
    }
    driver.press(start);
}

// Runs the command-line entry point in this process with an empty read-only stdin, capturing
// stdout and stderr in strings, with "kelvra-calc" prepended as the program name. out is flushed
// before printed is read because QTextStream buffers. Output that is not a JSON object leaves
// report empty, so key checks then fail rather than crash.
int runInProcess(const QStringList& arguments, QJsonObject* report) {
    QByteArray nothing;
    QBuffer input(&nothing);
    input.open(QIODevice::ReadOnly);
    QString printed, errors;
    QTextStream in(&input), out(&printed), err(&errors);
    const int exitCode = kelvra::cli::runCommandLine(QStringList{"kelvra-calc"} + arguments, in, out, err);
    out.flush();
    *report = QJsonDocument::fromJson(printed.toUtf8()).object();
    return exitCode;
}

// A file that cannot be opened reads as "<missing>", so comparing it with expected bytes fails
// visibly even when those bytes are empty.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Presses "achh" and returns the first ResponsePlot under the window, or null when none opened;
// callers QVERIFY the result.
kelvra::ResponsePlot* openPlot(WindowDriver& driver) {
    driver.press("achh");
    return driver.window()->findChild<kelvra::ResponsePlot*>();
}

} // namespace

class TestSpiceExport : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every other slot. The Russian locale makes the windows show decimal commas,
    // which the netlist checks below must not see. The plot maker makes ResponsePlotCommand build
    // a real ResponsePlot, which is where the "saveCir" and "saveCsv" actions are looked up.
    void initTestCase() {
        // The window shows its numbers with a decimal comma; the netlist keeps the full stop.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        kelvra::ResponsePlotCommand::usePlotMaker(
            [](bool groupDelay, kelvra::ResponseViewServices services, QWidget* owner) {
                return static_cast<kelvra::ResponseView*>(new kelvra::ResponsePlot(groupDelay, std::move(services), owner));
            });
    }

    // Each row carries only its index, and the test looks the Export up again in the same static
    // table.
    void viewSavesTheNetlistKelvraCalcWrites_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < exports().size(); ++i)
            QTest::newRow(exports()[i].name) << int(i);
    }
    void viewSavesTheNetlistKelvraCalcWrites() {
        QFETCH(int, row);
        const Export& e = exports()[std::size_t(row)];
        // The folder and everything saved in it are removed when the test returns.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        WindowDriver driver;
        QVERIFY(e.open(driver));
        play(driver, e.steps, e.start);
        // A refused input would have raised a message box, so an empty list shows that Start
        // computed a design.
        QVERIFY2(driver.platform().messages.isEmpty(), "the window refused the inputs");
        kelvra::ResponsePlot* plot = openPlot(driver);
        QVERIFY(plot);
        auto* save = plot->findChild<QAction*>("saveCir");
        QVERIFY(save);
        QCOMPARE(save->text(), QStringLiteral("Сохранить схему для SPICE (CIR)"));
        QVERIFY(save->isEnabled());

        // Named without an extension, the netlist gets ".cir".
        driver.platform().fileAnswers = {folder.filePath("design")};
        save->trigger();
        // Exactly one file dialog must have been shown, with the action's own text as its caption
        // and the CIR filter.
        QCOMPARE(driver.platform().files.size(), 1);
        QCOMPARE(driver.platform().files[0].caption, save->text());
        QCOMPARE(driver.platform().files[0].filter, QStringLiteral("Схема для SPICE (*.cir)"));
        QVERIFY(driver.platform().messages.isEmpty());
        const QByteArray saved = readAll(folder.filePath("design.cir"));
        QVERIFY2(saved.startsWith(QByteArray(e.title)), saved.left(200).constData());
        QVERIFY(saved.contains("\n.ac "));
        QVERIFY(saved.endsWith("\n.end\n"));
        // Parts and sweep written with full stops, whatever the locale.
        for (const QByteArray& line : saved.split('\n'))
            QVERIFY2(line.startsWith('*') || !line.contains(','), line.constData());

        // The same design through the command line: the exit code must be kExitOk, the report must
        // say netlist.written is true, and its file must equal the one the view saved.
        QJsonObject report;
        const QString written = folder.filePath("kelvra-calc.cir");
        QCOMPARE(runInProcess(e.arguments + QStringList{"--spice", written}, &report), int(kelvra::cli::kExitOk));
        QCOMPARE(report.value("netlist").toObject().value("written").toBool(), true);
        QCOMPARE(readAll(written), saved);
    }

    // A netlist that cannot be written is reported with its path and reason, as a picture's is.
    void aNetlistThatCannotBeWrittenIsReported() {
        WindowDriver driver;
        QVERIFY(driver.open<kelvra::LCpar>());
        // The window opened here is LCpar, so this relies on the last row of exports() staying the
        // LCpar row.
        play(driver, exports().back().steps, "start");
        kelvra::ResponsePlot* plot = openPlot(driver);
        QVERIFY(plot);
        QTemporaryDir folder;
        // The "removed" subfolder is never created, so the write fails. The one message must name
        // the path, and no file may appear there.
        const QString path = folder.filePath("removed/design.cir");
        driver.platform().fileAnswers = {path};
        plot->findChild<QAction*>("saveCir")->trigger();
        QCOMPARE(driver.platform().messages.size(), 1);
        QVERIFY2(driver.platform().messages[0].text.contains(path), qPrintable(driver.platform().messages[0].text));
        QVERIFY(!QFile::exists(path));
    }

    // The strip filter's coupled lines have no netlist: the view offers none and kelvra-calc refuses.
    void stripFilterOffersNoNetlist() {
        WindowDriver driver;
        QVERIFY(driver.open<kelvra::Polosk>());
        play(driver,
             {{'c', "Opt2", ""}, {'c', "pofil", "5"}, {'t', "sopnag", "75"}, {'t', "niz", "430"}, {'t', "verx", "450"},
              {'t', "tolfol", "0.035"}, {'t', "tolpod", "1.5"}, {'t', "dipro", "4.8"}},
             "strt");
        QVERIFY(driver.platform().messages.isEmpty());
        kelvra::ResponsePlot* plot = openPlot(driver);
        QVERIFY(plot);
        // hasDesign and an enabled CSV save show that a design was computed, so the disabled
        // "saveCir" is specific to the netlist and not to an empty plot.
        QVERIFY(plot->hasDesign());
        QVERIFY(plot->findChild<QAction*>("saveCsv")->isEnabled());
        QVERIFY(!plot->findChild<QAction*>("saveCir")->isEnabled());

        QTemporaryDir folder;
        const QString path = folder.filePath("strip.cir");
        QJsonObject report;
        // The command line refuses --spice for this design with kExitBadUsage, names "spice" as
        // the bad input with a reason containing "no circuit", and creates no file.
        QCOMPARE(runInProcess({"stripline-filter", "--characteristic", "chebyshev", "--order", "5",
                               "--load-resistance-ohm", "75", "--lower-edge-mhz", "430", "--upper-edge-mhz", "450",
                               "--foil-thickness-mm", "0.035", "--substrate-thickness-mm", "1.5", "--permittivity",
                               "4.8", "--spice", path},
                              &report),
                 int(kelvra::cli::kExitBadUsage));
        const QJsonObject error = report.value("error").toObject();
        QCOMPARE(error.value("input").toString(), QStringLiteral("spice"));
        QVERIFY2(error.value("reason").toString().contains("no circuit"), qPrintable(error.value("reason").toString()));
        QVERIFY(!QFile::exists(path));
    }

    // A refused design writes no netlist, and says so; an earlier file stays as it was.
    void aRefusedDesignWritesNoNetlist() {
        QTemporaryDir folder;
        const QString path = folder.filePath("earlier.cir");
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("* earlier\n");
        }
        QJsonObject report;
        // Order 99 is refused as a design, giving kExitRefused rather than a usage error.
        QCOMPARE(runInProcess({"passive-filter", "--order", "99", "--load-resistance-ohm", "50",
                               "--cutoff-frequency-khz", "1", "--spice", path},
                              &report),
                 int(kelvra::cli::kExitRefused));
        const QJsonObject told = report.value("netlist").toObject();
        // The default of true makes a missing "written" key fail the check instead of passing it
        // as false.
        QCOMPARE(told.value("written").toBool(true), false);
        QVERIFY(!told.value("reason").toString().isEmpty());
        // The earlier contents still being there shows the refused run never opened the path for
        // writing.
        QCOMPARE(readAll(path), QByteArray("* earlier\n"));
    }
};

// QTEST_MAIN supplies main for the slots, and the moc include is needed because Q_OBJECT is
// declared in a .cpp file.
QTEST_MAIN(TestSpiceExport)
#include "test_spice_export.moc"
