// The "АЧХ" plot of the filter windows driven through the windows' real controls offscreen: the
// menu item and its one modeless plot window, the empty plot before a Start, the plot following each
// Start, the Cauer notches, the cursor readout and the curve saved as CSV and PNG.
#include "filters/Aktivfnv.h"
#include "filters/Aktivpf.h"
#include "filters/Passfil.h"
#include "filters/Polosk.h"
#include "filters/ResponsePlot.h"
#include "filters/ResponsePlotCommand.h"
#include "framework/HelpViewer.h"
#include "framework/Modul1.h"
#include "framework/number_rules.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <cmath>
#include <memory>
#include <numbers>

using namespace kelvra;
using kelvra::testing::answerSaveDialog;
using kelvra::testing::WindowDriver;

namespace {

// A user's steps in a window: "type <field> <text>", "choose <control> [<entry>]", "press <control>".
void play(WindowDriver& driver, const QStringList& steps) {
    for (const QString& step : steps) {
        const QStringList word = step.split(' ');
        const QByteArray name = word[1].toUtf8();
        if (word[0] == "type")
            driver.type(name.constData(), word.value(2));
        else if (word[0] == "choose")
            driver.choose(name.constData(), word.value(2));
        else
            driver.press(name.constData());
    }
}

CalculatorWindow* openWindow(WindowDriver& driver, const QString& name) {
    if (name == "Passfil")
        return driver.open<Passfil>();
    if (name == "Aktivfnv")
        return driver.open<Aktivfnv>();
    if (name == "Polosk")
        return driver.open<Polosk>();
    return driver.open<Aktivpf>();
}

// A curve of the plot's chart by its objectName, nullptr when the chart has none of that name.
QLineSeries* series(ResponsePlot* plot, const char* name) {
    for (QAbstractSeries* s : plot->chartView()->chart()->series())
        if (s->objectName() == QLatin1String(name))
            return qobject_cast<QLineSeries*>(s);
    return nullptr;
}

// The gain where the drawn curve crosses frequency f, read between the two points around it.
double drawnGainAt(const std::vector<ResponsePoint>& points, double f) {
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].frequency_Hz >= f) {
            const ResponsePoint &a = points[i - 1], &b = points[i];
            const double t = std::log(f / a.frequency_Hz) / std::log(b.frequency_Hz / a.frequency_Hz);
            return a.gain_dB + t * (b.gain_dB - a.gain_dB);
        }
    return NAN;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QStringList kPassfilButterworth{"choose opfn",    "choose porfil 3", "choose opbat",
                                      "type sopnag 50", "type fsrez 100",  "press strt"};
const QStringList kAktivpfDesign{"type fcentr 10", "type fpol 2", "type koper 4", "type kond 10", "press strt"};

} // namespace

class TestResponsePlot : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;
    QTemporaryDir folder;

    ResponsePlot* openPlot() {
        driver->press("achh");
        return driver->window()->findChild<ResponsePlot*>();
    }

private slots:
    // The windows make their plots with the plot window linked into this test, so the test reaches
    // the plot's own members.
    void initTestCase() {
        ResponsePlotCommand::usePlotMaker([](bool groupDelay, ResponseViewServices services, QWidget* owner) {
            return static_cast<ResponseView*>(new ResponsePlot(groupDelay, std::move(services), owner));
        });
    }
    void cleanup() { driver.reset(); }

    // The module the program loads at the first "АЧХ" makes the same window.
    void striplineFilterShowsItsBand();
    void moduleMakesThePlot() {
        QLibrary module(QStringLiteral(BUILT_PLOT_MODULE));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        const auto make = reinterpret_cast<CreateResponseViewFunction>(module.resolve(kCreateResponseViewSymbol));
        QVERIFY(make);
        std::unique_ptr<ResponseView> view(make(false, {}, nullptr));
        view->setDesign({bandPassCircuit(1, 1, 1, 1), 1000, ResponseShape::BandPass, "Активный полосовой фильтр"});
        QMainWindow* window = view->window();
        QCOMPARE(window->objectName(), QStringLiteral("ResponsePlot"));
        QCOMPARE(window->windowTitle(), QStringLiteral("АЧХ — Активный полосовой фильтр"));
        QVERIFY(window->findChild<QLabel*>("note")->isHidden());
        QVERIFY(window->findChild<QAction*>("saveCsv")->isEnabled());
    }

    void menuItemOpensOneEmptyPlot_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("groupDelay");
        QTest::newRow("Passfil") << "Passfil" << true;
        QTest::newRow("Aktivfnv") << "Aktivfnv" << false;
        QTest::newRow("Aktivpf") << "Aktivpf" << false;
        QTest::newRow("Polosk") << "Polosk" << false;
    }
    // "АЧХ" stands between "Файл" and "Справка"; it opens one modeless plot window titled "АЧХ",
    // empty with a note until the first Start, and opens the same one again.
    void menuItemOpensOneEmptyPlot() {
        QFETCH(QString, window);
        QFETCH(bool, groupDelay);
        driver = std::make_unique<WindowDriver>();
        CalculatorWindow* calculator = openWindow(*driver, window);
        QVERIFY(calculator);
        QStringList items;
        for (QAction* item : calculator->menuBar()->actions())
            items << item->text();
        QCOMPARE(items, (QStringList{"Файл", "АЧХ", "Справка"}));
        QVERIFY(!calculator->findChild<ResponsePlot*>());

        ResponsePlot* plot = openPlot();
        QVERIFY(plot);
        QVERIFY(plot->isVisible());
        QVERIFY(plot->isWindow());
        QVERIFY(!plot->isModal());
        QCOMPARE(plot->windowTitle(), QStringLiteral("АЧХ"));
        QVERIFY(!plot->hasDesign());
        QVERIFY(plot->findChild<QLabel*>("note")->isVisible());
        QCOMPARE(series(plot, "gain")->count(), 0);
        QVERIFY(!plot->findChild<QAction*>("savePng")->isEnabled());
        QVERIFY(!plot->findChild<QAction*>("saveCsv")->isEnabled());
        QCOMPARE(series(plot, "delay") != nullptr, groupDelay);

        QCOMPARE(openPlot(), plot);
        QCOMPARE(calculator->findChildren<ResponsePlot*>().size(), 1);
        // The window's own work goes on with the plot open.
        QVERIFY(calculator->isWaiting());
    }

    void plotFollowsEachStart_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<double>("firstMarked_Hz");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<double>("secondMarked_Hz");
        QTest::addColumn<double>("passBand_dB");
        QTest::addColumn<double>("markedBelowPassBand_dB");
        QTest::addColumn<double>("tolerance_dB");
        QTest::newRow("Passfil Butterworth low-pass, then high-pass at 2 kHz")
            << "Passfil" << kPassfilButterworth << 100e3 << QStringList{"choose opfv", "type fsrez 2", "press strt"}
            << 2e3 << 0.0 << 3.0103 << 0.05;
        QTest::newRow("Aktivfnv Butterworth 2 low-pass, then 4th order high-pass at 50 Hz")
            << "Aktivfnv" << QStringList{"choose per1",   "choose Option2", "choose porf 2",
                                         "type rekos 10", "type fsr 1000",  "press start"}
            << 1000.0 << QStringList{"choose per2", "choose porf 4", "type rekos 0.1", "type fsr 50", "press start"}
            << 50.0 << 0.0 << 3.0103 << 0.25;
        QTest::newRow("Aktivpf gain 4 at 10 kHz, then at 1 kHz")
            << "Aktivpf" << kAktivpfDesign << 10e3
            << QStringList{"type fcentr 1", "type fpol 0.1", "type kond 47", "press strt"} << 1e3
            << 20 * std::log10(4.0) << 0.0 << 0.1;
    }
    // Each Start redraws the open plot: 500 points a span of 20 times either side of the requested
    // frequency, that frequency marked, the -3 dB level 3 dB under the pass band, and the gain there
    // as the design promises (Butterworth 3 dB down at the cutoff, the band-pass gain K at f0).
    void plotFollowsEachStart() {
        QFETCH(QString, window);
        QFETCH(QStringList, first);
        QFETCH(double, firstMarked_Hz);
        QFETCH(QStringList, second);
        QFETCH(double, secondMarked_Hz);
        QFETCH(double, passBand_dB);
        QFETCH(double, markedBelowPassBand_dB);
        QFETCH(double, tolerance_dB);
        driver = std::make_unique<WindowDriver>();
        QVERIFY(openWindow(*driver, window));
        ResponsePlot* plot = openPlot();
        QVERIFY(plot);
        int round = 0;
        for (const auto& [steps, marked] : {std::pair{first, firstMarked_Hz}, std::pair{second, secondMarked_Hz}}) {
            play(*driver, steps);
            QCOMPARE(driver->platform().cues.last(), Cue::Done);
            const std::vector<ResponsePoint>& points = plot->points();
            QCOMPARE(int(points.size()), ResponsePlot::kPoints);
            QCOMPARE(series(plot, "gain")->count(), ResponsePlot::kPoints);
            QVERIFY(std::fabs(points.front().frequency_Hz / (marked / 20) - 1) < 1e-12);
            QVERIFY(std::fabs(points.back().frequency_Hz / (marked * 20) - 1) < 1e-12);
            QVERIFY(!plot->findChild<QLabel*>("note")->isVisible());
            // Drawn in a unit of its own: the marker stands 20 times above the curve's first point.
            const QLineSeries* marker = series(plot, "marker");
            QCOMPARE(marker->count(), 2);
            QVERIFY(std::fabs(marker->at(0).x() / series(plot, "gain")->at(0).x() / 20 - 1) < 1e-9);
            const double level = series(plot, "halfPower")->at(0).y();
            QVERIFY2(std::fabs(level - (passBand_dB - 3.0103)) < tolerance_dB, qPrintable(QString::number(level)));
            const double atMarked = drawnGainAt(points, marked);
            QVERIFY2(std::fabs(atMarked - (passBand_dB - markedBelowPassBand_dB)) < tolerance_dB,
                     qPrintable(QStringLiteral("round %1: %2 dB at %3 Hz").arg(round).arg(atMarked).arg(marked)));
            ++round;
        }
    }

    void cauerNotchesBeyondTheCutoff_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cutoff_kHz");
        QTest::newRow("low-pass, 10 kHz") << "opfn"
                                          << "10";
        QTest::newRow("high-pass, 10 kHz") << "opfv"
                                           << "10";
        QTest::newRow("low-pass, 455 kHz") << "opfn"
                                           << "455";
        QTest::newRow("high-pass, 1 kHz") << "opfv"
                                          << "1";
    }
    // The Cauer ladder of order 5 has two notches, both on the stop-band side of the cutoff: beside
    // the 0.1 dB ripple of the pass band the drawn gain has exactly two dips, there, each within a point of the resonance of EL2 with its
    // capacitor and of EL4 with its, and 50 dB or more down; the group delay is drawn too.
    void cauerNotchesBeyondTheCutoff() {
        QFETCH(QString, kind);
        QFETCH(QString, cutoff_kHz);
        driver = std::make_unique<WindowDriver>();
        QVERIFY(openWindow(*driver, "Passfil"));
        play(*driver, {"choose " + kind, "choose porfil 5", "choose opka", "type sopnag 50", "type fsrez " + cutoff_kHz,
                       "press strt"});
        ResponsePlot* plot = openPlot();
        QVERIFY(plot && plot->hasDesign());
        const bool lowPass = kind == "opfn";
        const double fc = val(cutoff_kHz.toStdString()) * 1000;
        std::vector<double> notches;
        for (const char* k : {"2", "4"}) {
            const double l = val(driver->text(qPrintable(QStringLiteral("el(%1)").arg(k))).toStdString()) * 1e-6;
            const double c = val(driver->text(qPrintable(QStringLiteral("eld(%1)").arg(k))).toStdString()) * 1e-9;
            notches.push_back(1 / (2 * std::numbers::pi * std::sqrt(l * c)));
        }
        const QList<QPointF> drawn = series(plot, "gain")->points();
        const std::vector<ResponsePoint>& points = plot->points();
        const double step = points[1].frequency_Hz / points[0].frequency_Hz;
        std::vector<double> dips;
        for (int i = 1; i + 1 < drawn.size(); ++i)
            if (drawn[i].y() < -1 && drawn[i].y() < drawn[i - 1].y() && drawn[i].y() < drawn[i + 1].y()) {
                const double f = points[i].frequency_Hz;
                QVERIFY2(lowPass ? f > fc : f < fc, qPrintable(QStringLiteral("dip at %1 Hz").arg(f)));
                QVERIFY2(drawn[i].y() <= -50, qPrintable(QString::number(drawn[i].y())));
                dips.push_back(f);
            }
        QCOMPARE(int(dips.size()), 2);
        std::sort(notches.begin(), notches.end());
        for (int n = 0; n < 2; ++n)
            QVERIFY2(dips[n] / notches[n] <= step && notches[n] / dips[n] <= step,
                     qPrintable(QStringLiteral("dip %1 Hz, notch %2 Hz").arg(dips[n]).arg(notches[n])));
        QCOMPARE(series(plot, "delay")->count(), ResponsePlot::kPoints);
    }

    // The mouse over the plot reads out the frequency under it and the gain there.
    void cursorReadsOutFrequencyAndGain() {
        driver = std::make_unique<WindowDriver>();
        QVERIFY(openWindow(*driver, "Passfil"));
        play(*driver, kPassfilButterworth);
        ResponsePlot* plot = openPlot();
        QVERIFY(plot);
        QLabel* readout = plot->findChild<QLabel*>("readout");
        QVERIFY(readout->text().isEmpty());
        QChartView* view = plot->chartView();
        QLineSeries* gain = series(plot, "gain");
        // Where the curve crosses the cutoff, 100 kHz (the plot is drawn in kHz).
        const QPointF inChart = view->chart()->mapToPosition(QPointF(100, -3), gain);
        const QPoint at = view->mapFromScene(view->chart()->mapToScene(inChart));
        // To the plot's own window: it opens over its filter window, and a move by the cursor's
        // position would reach whichever of the two the offscreen screen finds first.
        QTest::mouseMove(plot->windowHandle(), view->viewport()->mapTo(plot, at));
        const QRegularExpression form(
            QStringLiteral("^Частота (\\S+) кГц,  усиление (\\S+) дБ,  групповая задержка (\\S+) мкс$"));
        const QRegularExpressionMatch m = form.match(readout->text());
        QVERIFY2(m.hasMatch(), qPrintable(readout->text()));
        const double f = m.captured(1).toDouble() * 1e3;
        QVERIFY2(std::fabs(f / 100e3 - 1) < 0.02, qPrintable(readout->text()));
        const double want = drawnGainAt(plot->points(), f);
        QVERIFY2(std::fabs(m.captured(2).toDouble() - want) < 0.05, qPrintable(readout->text()));
        QVERIFY(m.captured(3).toDouble() > 0);
    }

    // "Сохранить таблицу (CSV)": a header, then frequency, gain, phase and group delay of each drawn
    // point, CR LF line ends; "Сохранить рисунок (PNG)": the chart as a picture.
    void savesTheCurveAsCsvAndPng() {
        QVERIFY(folder.isValid());
        driver = std::make_unique<WindowDriver>();
        QVERIFY(openWindow(*driver, "Aktivpf"));
        play(*driver, kAktivpfDesign);
        ResponsePlot* plot = openPlot();
        QVERIFY(plot);
        // Named without an extension, the table gets ".csv".
        const QString csvPath = folder.filePath("response.csv");
        driver->platform().fileAnswers = {folder.filePath("response")};
        plot->findChild<QAction*>("saveCsv")->trigger();
        QCOMPARE(driver->platform().files.size(), 1);
        QCOMPARE(driver->platform().files[0].caption, QStringLiteral("Сохранить таблицу (CSV)"));
        QCOMPARE(driver->platform().files[0].filter, QStringLiteral("Таблица CSV (*.csv)"));
        const QByteArray text = readAll(csvPath);
        QVERIFY(text.endsWith("\r\n"));
        const QList<QByteArray> lines = text.chopped(2).split('\n');
        QCOMPARE(lines.size(), 1 + ResponsePlot::kPoints);
        QCOMPARE(lines[0], QByteArray("frequency_Hz,gain_dB,phase_deg,group_delay_s\r"));
        const std::vector<ResponsePoint>& points = plot->points();
        double peakGain = -1e300, peakFrequency = 0;
        for (int i = 1; i < lines.size(); ++i) {
            QVERIFY2(i == lines.size() - 1 || lines[i].endsWith('\r'), qPrintable(QString::number(i)));
            const QList<QByteArray> cells = lines[i].trimmed().split(',');
            QCOMPARE(cells.size(), 4);
            const ResponsePoint& p = points[i - 1];
            const double want[] = {p.frequency_Hz, p.gain_dB, p.phase_deg, p.groupDelay_s};
            for (int c = 0; c < 4; ++c) {
                bool ok = false;
                const double v = cells[c].toDouble(&ok);
                QVERIFY2(ok && std::fabs(v - want[c]) <= 1e-9 * std::fabs(want[c]), lines[i].constData());
            }
            if (p.gain_dB > peakGain) {
                peakGain = p.gain_dB;
                peakFrequency = p.frequency_Hz;
            }
        }
        QCOMPARE(lines[1].split(',')[0].toDouble(), 500.0);
        QCOMPARE(lines.last().split(',')[0].toDouble(), 200000.0);
        // The band-pass of gain 4 at 10 kHz peaks there.
        QVERIFY2(std::fabs(peakFrequency / 10e3 - 1) < 0.01, qPrintable(QString::number(peakFrequency)));
        QVERIFY2(std::fabs(peakGain - 20 * std::log10(4.0)) < 0.1, qPrintable(QString::number(peakGain)));

        const QString pngPath = folder.filePath("response.png");
        driver->platform().fileAnswers = {folder.filePath("response")};
        plot->findChild<QAction*>("savePng")->trigger();
        QCOMPARE(driver->platform().files.size(), 2);
        QCOMPARE(driver->platform().files[1].filter, QStringLiteral("Рисунок PNG (*.png)"));
        // The second dialog opens in the folder of the first file.
        QCOMPARE(QDir(driver->platform().files[1].folder), QDir(folder.path()));
        const QImage picture(pngPath);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), plot->chartView()->grab().toImage().size());
        // The picture carries the title, as its heading and as the file's title.
        QCOMPARE(picture.text(QStringLiteral("Title")), QStringLiteral("АЧХ — Активный полосовой фильтр"));
        QCOMPARE(plot->chartView()->chart()->title(), QStringLiteral("АЧХ — Активный полосовой фильтр"));
    }

    // A name with an extension of its own keeps it; a cancelled dialog writes nothing.
    void fileNamesGetTheirExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "/tmp/curve" << "csv" << "/tmp/curve.csv";
        QTest::newRow("its own extension") << "/tmp/curve.txt" << "csv" << "/tmp/curve.txt";
        QTest::newRow("the type's extension") << "/tmp/curve.png" << "png" << "/tmp/curve.png";
        QTest::newRow("a dot in a folder name") << "/tmp/a.b/curve" << "png" << "/tmp/a.b/curve.png";
        QTest::newRow("cancelled") << "" << "png" << "";
    }
    void fileNamesGetTheirExtension() {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, written);
        QCOMPARE(ResponsePlot::withExtension(name, extension), written);
    }
    void cancelledSaveWritesNothing() {
        QVERIFY(folder.isValid());
        driver = std::make_unique<WindowDriver>();
        QVERIFY(openWindow(*driver, "Aktivpf"));
        play(*driver, kAktivpfDesign);
        ResponsePlot* plot = openPlot();
        const int before = int(QDir(folder.path()).entryList(QDir::Files).size());
        driver->platform().clear();
        plot->findChild<QAction*>("saveCsv")->trigger();
        QCOMPARE(driver->platform().files.size(), 1);
        QCOMPARE(int(QDir(folder.path()).entryList(QDir::Files).size()), before);
        QVERIFY(driver->platform().messages.isEmpty());
    }

    void titleNamesTheDesign_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("title");
        QTest::newRow("Passfil") << "Passfil"
                                 << QStringList{"choose opfn",    "choose porfil 7", "choose opcheb",
                                                "type sopnag 50", "type fsrez 100",  "press strt"}
                                 << "АЧХ — Пассивный ФНЧ Чебышева, 7 порядок";
        QTest::newRow("Passfil high-pass Cauer")
            << "Passfil"
            << QStringList{"choose opfv", "choose porfil 5", "choose opka", "type sopnag 75", "type fsrez 10", "press strt"}
            << "АЧХ — Пассивный ФВЧ Кауэра, 5 порядок";
        QTest::newRow("Aktivfnv") << "Aktivfnv"
                                  << QStringList{"choose per2",     "choose Option3", "choose porf 4",
                                                 "type rekos 0.01", "type fsr 300",   "press start"}
                                  << "АЧХ — Активный ФВЧ Чебышева, 4 порядок";
        QTest::newRow("Aktivpf") << "Aktivpf" << kAktivpfDesign << "АЧХ — Активный полосовой фильтр";
    }
    // The title names the design drawn, and follows the next Start, not the options clicked since.
    void titleNamesTheDesign() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, title);
        driver = std::make_unique<WindowDriver>();
        QVERIFY(openWindow(*driver, window));
        ResponsePlot* plot = openPlot();
        play(*driver, steps);
        QCOMPARE(plot->windowTitle(), title);
        QCOMPARE(plot->chartView()->chart()->title(), title);
        if (window == "Passfil") {
            driver->choose("opbat");
            QCOMPARE(plot->windowTitle(), title);
        }
    }

    void escapeAndCtrlWClose_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void escapeAndCtrlWClose() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        driver = std::make_unique<WindowDriver>();
        CalculatorWindow* calculator = openWindow(*driver, "Passfil");
        QVERIFY(calculator);
        QPointer<ResponsePlot> plot = openPlot();
        plot->activateWindow();
        QTRY_VERIFY(plot->isActiveWindow());
        QTest::keyClick(plot->chartView(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!plot);
        // The filter window stays open, its cycle waiting.
        QVERIFY(calculator->isVisible());
        QVERIFY(calculator->isWaiting());
    }

    // "Справка" of the plot opens the page about the plot (in the built-in viewer, as on a desktop
    // without a viewer for the help file).
    void helpOpensThePlotPage() {
        driver = std::make_unique<WindowDriver>();
        QVERIFY(openWindow(*driver, "Passfil"));
        ResponsePlot* plot = openPlot();
        driver->platform().clear();
        driver->platform().openResult = false;
        plot->findChild<QAction*>("plotHelp")->trigger();
        QCOMPARE(driver->platform().documents.size(), 1);
        QVERIFY(HelpViewer::instance());
        QCOMPARE(HelpViewer::instance()->browser()->source(), QUrl(QStringLiteral("qrc:/help/achh.htm")));
        delete HelpViewer::instance();
    }

    void designBeyondTheNumbersIsNotDrawn_data() {
        QTest::addColumn<double>("marked_Hz");
        QTest::newRow("above") << 1e308;
        QTest::newRow("below") << 1e-323;
        QTest::newRow("not a number") << double(NAN);
    }
    // A design whose frequency span leaves the range of numbers leaves the plot empty with a note
    // saying so, and nothing to save.
    void designBeyondTheNumbersIsNotDrawn() {
        QFETCH(double, marked_Hz);
        ResponsePlot plot(false, {}, nullptr);
        plot.setDesign({bandPassCircuit(1, 1, 1, 1), marked_Hz, ResponseShape::BandPass, ""});
        QLabel* note = plot.findChild<QLabel*>("note");
        QVERIFY(!note->isHidden());
        QVERIFY2(note->text().contains("нельзя"), qPrintable(note->text()));
        QVERIFY(plot.points().empty());
        QCOMPARE(series(&plot, "gain")->count(), 0);
        QVERIFY(!plot.findChild<QAction*>("saveCsv")->isEnabled());
        plot.setDesign({bandPassCircuit(1, 1, 1, 1), 1000, ResponseShape::BandPass, ""});
        QVERIFY(note->isHidden());
        QCOMPARE(int(plot.points().size()), ResponsePlot::kPoints);
    }

    // A file that cannot be written: errsound and a message that names it.
    void unwritableFileIsReported() {
        driver = std::make_unique<WindowDriver>();
        QVERIFY(openWindow(*driver, "Aktivpf"));
        play(*driver, kAktivpfDesign);
        ResponsePlot* plot = openPlot();
        driver->platform().clear();
        const QString path = folder.filePath("no such folder/response.csv");
        QVERIFY(!plot->saveCsv(path));
        QCOMPARE(driver->platform().cues, QList<Cue>{Cue::Error});
        QCOMPARE(driver->platform().messages.size(), 1);
        QVERIFY(driver->platform().messages[0].text.contains(path));
    }

    // Without the plot module (none lies beside this test or in an installed module folder): errsound,
    // a message naming the module, and no plot window.
    void missingModuleIsReported() {
        ResponsePlotCommand::usePlotMaker(nullptr);
        driver = std::make_unique<WindowDriver>();
        CalculatorWindow* calculator = openWindow(*driver, "Aktivpf");
        QVERIFY(calculator);
        driver->platform().clear();
        driver->press("achh");
        QCOMPARE(driver->platform().cues, QList<Cue>{Cue::Error});
        QCOMPARE(driver->platform().messages.size(), 1);
        QVERIFY(driver->platform().messages[0].text.contains("kelvra_plot"));
        QVERIFY(!calculator->findChild<QMainWindow*>("ResponsePlot"));
        initTestCase();
    }
};

// The stripline filter of the worked example (Butterworth 3, 50 ohm, 950 to 1050 MHz on 1.5 mm
// FR4): the plot spans 500 to 1500 MHz, brackets the band asked for, passes f0 with under 0.5 dB
// loss and crosses -3 dB within 1 % of f0 of each asked edge; the curve goes to CSV.
void TestResponsePlot::striplineFilterShowsItsBand() {
    driver = std::make_unique<WindowDriver>();
    QVERIFY(openWindow(*driver, "Polosk"));
    ResponsePlot* plot = openPlot();
    QVERIFY(plot);
    play(*driver, {"choose Opt1", "choose pofil 3", "type niz 950", "type verx 1050", "type tolfol 0.035",
                   "type tolpod 1.5", "type sopnag 50", "type dipro 4.8", "press strt"});
    QCOMPARE(driver->platform().cues.last(), Cue::Done);
    const std::vector<ResponsePoint>& points = plot->points();
    QCOMPARE(int(points.size()), ResponsePlot::kPoints);
    QVERIFY(std::fabs(points.front().frequency_Hz / 500e6 - 1) < 1e-12);
    QVERIFY(std::fabs(points.back().frequency_Hz / 1500e6 - 1) < 1e-12);
    const QLineSeries* edges = series(plot, "bandEdges");
    QVERIFY(edges && edges->isVisible());
    QCOMPARE(edges->count(), 4);
    QCOMPARE(edges->at(0).x(), 0.95); // GHz, the unit of a 1 GHz plot
    QCOMPARE(edges->at(3).x(), 1.05);
    QVERIFY(drawnGainAt(points, 1e9) > -0.5);
    double lower = 0, upper = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const bool above = points[i].gain_dB > -3.0103, wasAbove = points[i - 1].gain_dB > -3.0103;
        if (above && !wasAbove && lower == 0)
            lower = points[i].frequency_Hz;
        if (!above && wasAbove)
            upper = points[i - 1].frequency_Hz;
    }
    QVERIFY2(std::fabs(lower - 950e6) < 10e6 && std::fabs(upper - 1050e6) < 10e6,
             qPrintable(QStringLiteral("%1 %2").arg(lower).arg(upper)));
    QCOMPARE(plot->csv().count("\r\n"), ResponsePlot::kPoints + 1);
    // A span of three to one is drawn on a linear frequency axis, which labels more than one tick;
    // the filters that span decades keep the log axis.
    const auto frequencyAxis = [](ResponsePlot* p) -> QAbstractAxis* {
        for (QAbstractAxis* axis : series(p, "gain")->attachedAxes())
            if (axis->alignment() == Qt::AlignBottom)
                return axis;
        return nullptr;
    };
    QVERIFY(frequencyAxis(plot));
    QCOMPARE(frequencyAxis(plot)->type(), QAbstractAxis::AxisTypeValue);
    QVERIFY(frequencyAxis(plot)->isVisible());
    // The other filters' plots bracket no band.
    driver = std::make_unique<WindowDriver>();
    QVERIFY(openWindow(*driver, "Passfil"));
    ResponsePlot* ladder = openPlot();
    play(*driver, kPassfilButterworth);
    QVERIFY(!series(ladder, "bandEdges")->isVisible());
    QCOMPARE(frequencyAxis(ladder)->type(), QAbstractAxis::AxisTypeLogValue);
}

QTEST_MAIN(TestResponsePlot)
#include "test_ResponsePlot.moc"
