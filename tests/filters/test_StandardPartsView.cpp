// The standard-parts side of the "АЧХ" window, driven through the filter windows offscreen: the
// series list rounds the last design's parts (checked against hand-rounded values) and draws their
// curve beside the ideal one, the tolerance list runs the builds off the window's thread and draws
// their envelope with the spread and the yield, a value no part is made in is explained, and the
// window's report gains the standard values.
#include "filters/Aktivfnv.h"
#include "filters/Aktivpf.h"
#include "filters/Passfil.h"
#include "filters/ResponsePlot.h"
#include "filters/ResponsePlotCommand.h"
#include "filters/StandardPartsPanel.h"
#include "filters/passive_filter.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowDriver.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace kelvra;
using kelvra::testing::WindowDriver;

namespace {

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
    return driver.open<Aktivpf>();
}

QAbstractSeries* chartSeries(ResponsePlot* plot, const char* name) {
    for (QAbstractSeries* s : plot->chartView()->chart()->series())
        if (s->objectName() == QLatin1String(name))
            return s;
    return nullptr;
}

// Chooses the entry of a list in the plot as a click on it does.
void chooseIn(ResponsePlot* plot, const char* list, const QString& entry) {
    auto* box = plot->findChild<QComboBox*>(list);
    QVERIFY(box);
    const int index = box->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QStringList column(QTableWidget* table, int c) {
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r)
        cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return cells;
}

// The figures table's row: one cell per figure (rows: ideal, standard, deviation, 5 %, 95 %).
QStringList row(QTableWidget* table, int r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return cells;
}

// Butterworth order 5 at 1 kHz, 50 ohm: cb = 3183.1 nF, lb = 7957.7 uH, so EL1 = EL5 = 1967 nF,
// EL2 = EL4 = 12876 uH, EL3 = 6366 nF.
const QStringList kPassfilButterworth5{"choose opfn",    "choose porfil 5", "choose opbat",
                                       "type sopnag 50", "type fsrez 1",    "press strt"};

} // namespace

class TestStandardPartsView : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;

    ResponsePlot* openPlot() {
        driver->press("achh");
        return driver->window()->findChild<ResponsePlot*>();
    }

    // The passive Butterworth example computed, its plot open with the E24 series chosen.
    ResponsePlot* butterworthInE24() {
        driver = std::make_unique<WindowDriver>();
        openWindow(*driver, "Passfil");
        ResponsePlot* plot = openPlot();
        play(*driver, kPassfilButterworth5);
        chooseIn(plot, "series", "E24");
        return plot;
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        ResponsePlotCommand::usePlotMaker([](bool groupDelay, ResponseViewServices services, QWidget* owner) {
            return static_cast<ResponseView*>(new ResponsePlot(groupDelay, std::move(services), owner));
        });
    }
    void cleanup() { driver.reset(); }

    void seriesRoundsTheLastDesign_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("standard");
        QTest::newRow("Passfil Butterworth 5, E24")
            << "Passfil" << kPassfilButterworth5 << "E24" << QStringList{"EL1", "EL2", "EL3", "EL4", "EL5"}
            << QStringList{"2000 нФ", "13000 мкГ", "6200 нФ", "13000 мкГ", "2000 нФ"};
        // R1 = 16.7 kOhm, C1 = 0.0337 uF, C2 = 0.0075 uF (the window's worked example).
        QTest::newRow("Aktivfnv Butterworth 2, E12")
            << "Aktivfnv"
            << QStringList{"choose per1", "choose Option2", "choose porf 2", "type rekos 10", "type fsr 1000", "press start"}
            << "E12" << QStringList{"R", "R1", "C1", "C2"} << QStringList{"10 кОм", "18 кОм", "0.033 мкФ", "0.0082 мкФ"};
        // f0 10 kHz, width 1 kHz, K 1, 10 nF: R2 = 2Q/(w0 C) = 31.83 kOhm, R1 = 15.92, R3 = 0.0794.
        QTest::newRow("Aktivpf, E6")
            << "Aktivpf" << QStringList{"type fcentr 10", "type fpol 1", "type koper 1", "type kond 10", "press strt"}
            << "E6" << QStringList{"R1", "R2", "R3", "C"} << QStringList{"15 кОм", "33 кОм", "0.068 кОм", "10 нФ"};
    }
    // The parts listed with their series values, the standard curve drawn over the same span as the
    // ideal one, and the figures of both side by side.
    void seriesRoundsTheLastDesign() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, series);
        QFETCH(QStringList, names);
        QFETCH(QStringList, standard);
        driver = std::make_unique<WindowDriver>();
        QVERIFY(openWindow(*driver, window));
        ResponsePlot* plot = openPlot();
        QVERIFY(plot->findChild<QDockWidget*>("standardPartsDock")->isHidden());
        play(*driver, steps);
        QVERIFY(plot->findChild<QDockWidget*>("standardPartsDock")->isVisible());
        QCOMPARE(static_cast<QLineSeries*>(chartSeries(plot, "standardGain"))->count(), 0);
        chooseIn(plot, "series", series);
        auto* parts = plot->findChild<QTableWidget*>("standardParts");
        QCOMPARE(column(parts, 0), names);
        QCOMPARE(column(parts, 2), standard);
        auto* curve = static_cast<QLineSeries*>(chartSeries(plot, "standardGain"));
        QCOMPARE(curve->count(), ResponsePlot::kPoints);
        QVERIFY(curve->isVisible());
        QCOMPARE(curve->name(), "Номиналы " + series);
        auto* ideal = static_cast<QLineSeries*>(chartSeries(plot, "gain"));
        QCOMPARE(curve->at(0).x(), ideal->at(0).x());
        QCOMPARE(curve->at(curve->count() - 1).x(), ideal->at(ideal->count() - 1).x());
        auto* figures = plot->findChild<QTableWidget*>("figures");
        QVERIFY(figures->columnCount() >= 1);
        for (const QString& cell : row(figures, 0) + row(figures, 1) + row(figures, 2))
            QVERIFY2(!cell.isEmpty() && cell != "—", qPrintable(cell));
        // The choice outlives the plot: a plot opened again starts with it.
        plot->close();
        QTRY_VERIFY(!driver->window()->findChild<ResponsePlot*>());
        plot = openPlot();
        QCOMPARE(plot->findChild<QComboBox*>("series")->currentText(), series);
        QCOMPARE(column(plot->findChild<QTableWidget*>("standardParts"), 2), standard);
    }

    // The builds run on a worker: choosing a tolerance returns at once with no result, the result
    // arrives through the event loop, and it is the engine's result for the same seed, to the digit.
    void toleranceRunsBesideTheWindow() {
        ResponsePlot* plot = butterworthInE24();
        StandardPartsPanel* panel = plot->standardParts();
        QSignalSpy finished(panel, &StandardPartsPanel::toleranceFinished);
        chooseIn(plot, "tolerance", "±20 %");
        QVERIFY(!panel->toleranceResult());
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.count(), 1);
        const ToleranceResult& shown = *panel->toleranceResult();
        QCOMPARE(shown.builds, kDefaultBuilds);

        const PassiveFilterResult r = designPassiveFilter({FilterKind::LowPass, PassiveCharacteristic::Butterworth, 5, 50, 1});
        const PartsDesign d = passiveFilterParts({FilterKind::LowPass, 5, 50, r.element, {}}, false, 1000);
        const double ideal = responseFigures(d, d.build(d.values()), figureFrequencies(d))[FigureKind::Cutoff];
        const ToleranceResult engine =
            toleranceAnalysis(d, roundToSeries(d, ESeries::E24).values, ideal, {.tolerancePercent = 20});
        QCOMPARE(shown.yieldPercent, engine.yieldPercent);
        QCOMPARE(shown.lowGain_dB, engine.lowGain_dB);

        auto* envelope = static_cast<QAreaSeries*>(chartSeries(plot, "spread"));
        QVERIFY(envelope->isVisible());
        QCOMPARE(envelope->upperSeries()->count(), kFigurePoints);
        QCOMPARE(envelope->lowerSeries()->count(), kFigurePoints);
        const QString yield = plot->findChild<QLabel*>("yield")->text();
        QVERIFY2(yield.contains(QLocale().toString(engine.yieldPercent, 'f', 1) + " %"), qPrintable(yield));
        for (const QString& cell : row(plot->findChild<QTableWidget*>("figures"), 3) + row(plot->findChild<QTableWidget*>("figures"), 4))
            QVERIFY2(!cell.isEmpty() && cell != "—", qPrintable(cell));

        // No series, no tolerance: the envelope and the standard curve go.
        chooseIn(plot, "series", "нет");
        QVERIFY(!envelope->isVisible());
        QVERIFY(!chartSeries(plot, "standardGain")->isVisible());
        QVERIFY(!panel->toleranceResult());
    }

    // A new choice while the builds run drops that run: only the run of the last choice reports.
    void newChoiceDropsTheRunningBuilds() {
        ResponsePlot* plot = butterworthInE24();
        StandardPartsPanel* panel = plot->standardParts();
        QSignalSpy finished(panel, &StandardPartsPanel::toleranceFinished);
        chooseIn(plot, "tolerance", "±20 %");
        chooseIn(plot, "tolerance", "±1 %");
        QVERIFY(finished.wait(60000));
        QCOMPARE(panel->tolerance(), std::optional<double>(1));
        QVERIFY2(panel->toleranceResult()->yieldPercent > 99, qPrintable(QString::number(panel->toleranceResult()->yieldPercent)));
        QCOMPARE(finished.count(), 1);
    }

    // 50 ohm at 1 THz: EL1 is 0.003 pF, smaller than any capacitor made.
    void valueNoPartIsMadeInIsExplained() {
        driver = std::make_unique<WindowDriver>();
        QVERIFY(openWindow(*driver, "Passfil"));
        ResponsePlot* plot = openPlot();
        play(*driver, {"choose opfn", "choose porfil 3", "choose opbat", "type sopnag 50", "type fsrez 1e9", "press strt"});
        chooseIn(plot, "series", "E12");
        const QString note = plot->findChild<QLabel*>("partsNote")->text();
        QVERIFY2(note.startsWith("Стандартный номинал для EL1 = ") && note.contains("подобрать нельзя") &&
                     note.contains("0.1 пФ … 1 Ф"),
                 qPrintable(note));
        QVERIFY(!chartSeries(plot, "standardGain")->isVisible());
        QVERIFY(!plot->findChild<QComboBox*>("tolerance")->isEnabled() || !plot->standardParts()->toleranceRunning());
        QCOMPARE(driver->window()->reportToWrite().back(),
                 std::string("Стандартные номиналы (ряд E12) подобрать нельзя: EL1 вне диапазона выпускаемых элементов"));
    }

    // The report of the window: its own lines as before, then, with a series chosen in the plot,
    // the series and each part's standard value in the window's unit.
    void reportGainsTheStandardValues() {
        driver = std::make_unique<WindowDriver>();
        CalculatorWindow* window = openWindow(*driver, "Passfil");
        ResponsePlot* plot = openPlot();
        play(*driver, kPassfilButterworth5);
        const std::vector<std::string> own = window->reportToWrite();
        chooseIn(plot, "series", "E24");
        std::vector<std::string> lines = window->reportToWrite();
        QCOMPARE(lines.size(), own.size() + 6);
        QVERIFY(std::equal(own.begin(), own.end(), lines.begin()));
        const std::string pad(4, ' ');
        QCOMPARE(lines[own.size()], std::string("Стандартные номиналы (ряд E24)"));
        QCOMPARE(lines[own.size() + 1], "EL1, нФ - " + pad + " 2000 ");
        QCOMPARE(lines[own.size() + 2], "EL2, мкГ - " + std::string(3, ' ') + " 13000 ");
        QCOMPARE(lines[own.size() + 3], "EL3, нФ - " + pad + " 6200 ");
        chooseIn(plot, "series", "нет");
        QCOMPARE(window->reportToWrite(), own);
    }
};

QTEST_MAIN(TestStandardPartsView)
#include "test_StandardPartsView.moc"
