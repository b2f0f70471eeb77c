// The "АЧХ" of the pi-network and LC circuit windows, driven through the windows' real controls
// offscreen: the curve of the network or circuit just computed, its marks and labels, the table of
// figures under the plot, the saved table and the help page the plot opens; the pi-network's
// standard parts beside the plot and in the window's report.
#include "amplifiers/Pkontur.h"
#include "components/LCpar.h"
#include "filters/ResponsePlot.h"
#include "filters/ResponsePlotCommand.h"
#include "filters/ResponsePlotUnits.h"
#include "filters/StandardPartsPanel.h"
#include "framework/HelpViewer.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QSignalSpy>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QTableWidget>
#include <QTextBrowser>
#include <QValueAxis>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace kelvra;
using kelvra::testing::WindowDriver;

namespace {

QStringList rowOf(const QTableWidget* table, int row) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << (table->item(row, c) ? table->item(row, c)->text() : QString());
    return cells;
}

QStringList markerLabels(const ResponsePlot* plot) {
    QStringList labels;
    const auto items = plot->chartView()->scene()->items(Qt::AscendingOrder);
    for (const QGraphicsItem* item : items)
        if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item); text && text->isVisible())
            labels << text->text();
    return labels;
}

template <typename T>
T* chartPart(const ResponsePlot* plot, const QString& name) {
    QChart* chart = plot->chartView()->chart();
    for (QAbstractAxis* axis : chart->axes())
        if (axis->objectName() == name)
            return qobject_cast<T*>(axis);
    for (QAbstractSeries* series : chart->series())
        if (series->objectName() == name)
            return qobject_cast<T*>(series);
    return nullptr;
}

} // namespace

class TestCircuitCurves : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowDriver> driver;

    ResponsePlot* openPlot() {
        driver->press("achh");
        return driver->window()->findChild<ResponsePlot*>();
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        ResponsePlotCommand::usePlotMaker([](bool groupDelay, ResponseViewServices services, QWidget* owner) {
            return static_cast<ResponseView*>(new ResponsePlot(groupDelay, std::move(services), owner));
        });
    }
    void cleanup() { driver.reset(); }

    // The preset design: the transfer from 1.8 to 21.6 MHz, 0 dB at 3.6 MHz, the harmonics marked
    // with their level, |Zin| on a second axis, and the analysis in the table.
    void piNetworkResponse() {
        driver = std::make_unique<WindowDriver>();
        QVERIFY(driver->open<Pkontur>());
        driver->press("start");
        QCOMPARE(driver->text("C1t"), QStringLiteral("326"));
        ResponsePlot* plot = openPlot();
        QVERIFY(plot);
        QCOMPARE(plot->windowTitle(), QStringLiteral("АЧХ — П-контур: C1 326 пФ, L1 6.94 мкГ, C2 1192 пФ, 3.6 МГц"));
        const std::vector<double>& f = plot->curveFrequencies();
        QCOMPARE(int(f.size()), ResponsePlot::kPoints);
        QCOMPARE(f.front(), 1.8e6);
        QCOMPARE(f.back(), 21.6e6);
        // 3.6 MHz lies on the evenly spaced points: (3.6 - 1.8) / 19.8 * 499 = 45.36 ... so check near it.
        const auto& values = plot->curveValues();
        for (size_t i = 0; i < f.size(); ++i)
            if (std::fabs(f[i] - 3.6e6) < 0.03e6)
                QVERIFY(std::fabs(values[i][0]) < 0.5);
        auto* second = chartPart<QValueAxis>(plot, "secondAxis");
        QVERIFY(second && second->isVisible());
        QCOMPARE(second->titleText(), QStringLiteral("|Zвх|, Ом"));
        const QStringList labels = markerLabels(plot);
        for (const QString& label : {QStringLiteral("f0"), QStringLiteral("2f: -40.0 дБн"), QStringLiteral("3f: нет в токе"),
                                     QStringLiteral("4f: -73.7 дБн"), QStringLiteral("5f: нет в токе")})
            QVERIFY2(labels.contains(label), qPrintable(labels.join(" | ")));
        auto* table = plot->findChild<QTableWidget*>("figures");
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(rowOf(table, 0), (QStringList{"Частота, МГц", "3.6", "7.2", "10.8", "14.4", "18"}));
        QCOMPARE(rowOf(table, 1), (QStringList{"Сопротивление для анода, Ом", "981.8 + j1.1", "", "", "", ""}));
        QCOMPARE(rowOf(table, 2), (QStringList{"Ослабление П-контуром, дБ", "—", "32.6", "44.4", "52.3", "58.3"}));
        QCOMPARE(rowOf(table, 3),
                 (QStringList{"Уровень в нагрузке, дБн", "0.0", "-40.0", "нет в токе", "-73.7", "нет в токе"}));
        const QByteArray csv = plot->csv();
        QVERIFY(csv.startsWith("frequency_Hz,transfer_dB,input_impedance_ohm\r\n1800000,"));
        QCOMPARE(csv.count("\r\n"), ResponsePlot::kPoints + 1);
        // The plot's "Справка" opens the window's own page, where the plot is described (in the
        // built-in viewer, as on a desktop without a viewer for the help file).
        driver->platform().clear();
        driver->platform().openResult = false;
        plot->findChild<QAction*>("plotHelp")->trigger();
        QCOMPARE(driver->platform().documents.size(), 1);
        QVERIFY(HelpViewer::instance());
        QCOMPARE(HelpViewer::instance()->browser()->source(), QUrl(QStringLiteral("qrc:/help/pkontur.htm")));
        delete HelpViewer::instance();
    }

    // A new design redraws the open plot: at 14.175 MHz the span is 7.0875 to 85.05 MHz.
    void piNetworkPlotFollowsTheNextDesign() {
        driver = std::make_unique<WindowDriver>();
        QVERIFY(driver->open<Pkontur>());
        driver->press("start");
        ResponsePlot* plot = openPlot();
        driver->type("Frectext", QStringLiteral("14.175"));
        driver->press("start");
        QCOMPARE(driver->text("C1t"), QStringLiteral("83"));
        QCOMPARE(plot->curveFrequencies().front(), 7.0875e6);
        QCOMPARE(plot->curveFrequencies().back(), 85.05e6);
        QCOMPARE(rowOf(plot->findChild<QTableWidget*>("figures"), 1)[1], QStringLiteral("979.7 − j5.0"));
    }

    // The preset design at 14.175 MHz in E24: C1 83 - 20 = 63 pF (the stage brings 20 pF) to 62,
    // L1 1.76 to 1.8 uH, C2 303 to 300 pF; the anode then sees 1007.2 ohm, 2.80 % above the 979.7
    // ohm of the ideal network (the closed form of the current-driven pi-network). The standard
    // curve is drawn over the plot's span beside the transfer, 1 % parts keep nearly every build
    // within 5 % of the ideal, and "Запомнить" stores the standard values with the set.
    void piNetworkStandardParts() {
        driver = std::make_unique<WindowDriver>();
        QVERIFY(driver->open<Pkontur>());
        ResponsePlot* plot = openPlot();
        QVERIFY(plot->findChild<QDockWidget*>("standardPartsDock")->isHidden());
        driver->type("Frectext", QStringLiteral("14.175"));
        driver->press("start");
        QCOMPARE(driver->text("C1t"), QStringLiteral("83"));
        QVERIFY(plot->findChild<QDockWidget*>("standardPartsDock")->isVisible());
        StandardPartsPanel* panel = plot->standardParts();
        auto* series = panel->findChild<QComboBox*>("series");
        series->setCurrentIndex(series->findText("E24"));
        emit series->activated(series->currentIndex());
        auto* parts = panel->findChild<QTableWidget*>("standardParts");
        QStringList names, ideal, standard;
        for (int r = 0; r < parts->rowCount(); ++r) {
            names << parts->item(r, 0)->text();
            ideal << parts->item(r, 1)->text();
            standard << parts->item(r, 2)->text();
        }
        QCOMPARE(names, (QStringList{"C1", "L1", "C2"}));
        QCOMPARE(ideal, (QStringList{"63 пФ", "1.76 мкГ", "303 пФ"}));
        QCOMPARE(standard, (QStringList{"62 пФ", "1.8 мкГ", "300 пФ"}));
        QVERIFY(panel->findChild<QLabel*>("partsNote")->text().contains("начальной емкости ЭП 20 пФ"));
        auto* figures = panel->findChild<QTableWidget*>("figures");
        QCOMPARE(figures->columnCount(), 3);
        QCOMPARE(figures->item(0, 0)->text(), QStringLiteral("979.7 Ом"));
        QCOMPARE(figures->item(1, 0)->text(), QStringLiteral("1007.2 Ом"));
        QCOMPARE(figures->item(2, 0)->text(), QStringLiteral("+2.80"));
        QCOMPARE(figures->item(1, 2)->text(), QStringLiteral("32.74 дБ"));
        auto* curve = chartPart<QLineSeries>(plot, "standardGain");
        auto* transfer = chartPart<QLineSeries>(plot, "curve0");
        QVERIFY(curve && curve->isVisible() && transfer);
        QCOMPARE(curve->count(), ResponsePlot::kPoints);
        QCOMPARE(curve->at(0).x(), transfer->at(0).x());
        QCOMPARE(curve->at(curve->count() - 1).x(), transfer->at(transfer->count() - 1).x());
        QCOMPARE(transfer->name(), QStringLiteral("Расчетные значения"));

        QSignalSpy finished(panel, &StandardPartsPanel::toleranceFinished);
        auto* tolerance = panel->findChild<QComboBox*>("tolerance");
        tolerance->setCurrentIndex(tolerance->findText("±1 %"));
        emit tolerance->activated(tolerance->currentIndex());
        QVERIFY(finished.wait(60000));
        QVERIFY2(panel->toleranceResult()->yieldPercent >= 95, qPrintable(QString::number(panel->toleranceResult()->yieldPercent)));
        QVERIFY(panel->findChild<QLabel*>("yield")->text().contains("Rвх на f0"));

        driver->press("writ");
        auto* window = static_cast<Pkontur*>(driver->window());
        const std::vector<std::string> lines = Pkontur::linesOfSet(window->memory().cell(0), ".");
        const std::vector<std::string> tail(lines.end() - 4, lines.end());
        QCOMPARE(tail, (std::vector<std::string>{"Стандартные номиналы (ряд E24), C1 без начальной емкости ЭП:",
                                                 "Номинал C1, пФ - " + std::string(11, ' ') + " 62 ",
                                                 "Номинал L1, мкГ - " + std::string(10, ' ') + " 1.8 ",
                                                 "Номинал C2, пФ - " + std::string(11, ' ') + " 300 "}));
        // The series chosen no more, the next set is stored with its own lines only.
        series->setCurrentIndex(0);
        emit series->activated(0);
        driver->press("writ");
        QCOMPARE(Pkontur::linesOfSet(window->memory().cell(1), ".").size(), lines.size() - 4);
    }

    // 100 pF at 7 MHz: L 5.16 uH and r 3 ohms; both curves peak at 7.0064 MHz, 92.532 kHz wide at
    // -3 dB, drawn five widths either side on a linear axis.
    void lcResonanceCurve() {
        driver = std::make_unique<WindowDriver>();
        QVERIFY(driver->open<LCpar>());
        driver->type("data", QStringLiteral("100"));
        driver->type("data1", QStringLiteral("7"));
        driver->press("start");
        QCOMPARE(driver->text("detal"), QStringLiteral("5.16"));
        ResponsePlot* plot = openPlot();
        QVERIFY(plot);
        QCOMPARE(plot->windowTitle(), QStringLiteral("АЧХ — Колебательный контур: L 5.16 мкГ, C 100 пФ, r 3 Ом"));
        const std::vector<double>& f = plot->curveFrequencies();
        QVERIFY(std::fabs((f.back() - f.front()) - 10 * 92532) < 10);
        QVERIFY(std::fabs((f.back() + f.front()) / 2 - 7.00641e6) < 10);
        double highest = -1e9;
        for (const std::vector<double>& v : plot->curveValues()) {
            QCOMPARE(int(v.size()), 2);
            QVERIFY(v[0] <= 1e-9 && v[1] <= 1e-9);
            highest = std::max(highest, v[0]);
        }
        QVERIFY(highest > -0.01);
        QVERIFY(markerLabels(plot).contains(QStringLiteral("fр = 7.006406 МГц")));
        auto* reference = chartPart<QLineSeries>(plot, "referenceLevel");
        QVERIFY(reference && reference->count() == 2 && std::fabs(reference->at(0).y() + 3.0103) < 1e-4);
        auto* table = plot->findChild<QTableWidget*>("figures");
        QVERIFY(table && table->isVisible());
        QCOMPARE(rowOf(table, 0), (QStringList{"Резонансная частота, МГц", "7.006406", "7.006406"}));
        QCOMPARE(rowOf(table, 3), (QStringList{"Полоса пропускания по уровню −3 дБ, кГц", "92.532", "92.532"}));
        QVERIFY(plot->csv().startsWith("frequency_Hz,parallel_dB,series_dB\r\n"));
    }

    // The readout at the peak of a curve in dB re its peak, a hair below 0: it reads 0, never -0.
    void readoutNeverReadsMinusZero() {
        using kelvra::plot_units::readoutNumber;
        QCOMPARE(readoutNumber(-0.0004), readoutNumber(0.0));
        QCOMPARE(readoutNumber(-1e-12), readoutNumber(0.0));
        QVERIFY(readoutNumber(-0.0006).startsWith('-'));
        QVERIFY(readoutNumber(-250.04).startsWith('-'));
    }
};

QTEST_MAIN(TestCircuitCurves)
#include "test_circuit_curves.moc"
