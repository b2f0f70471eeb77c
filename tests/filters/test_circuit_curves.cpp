// The "АЧХ" of the pi-network and LC circuit windows, driven through the windows' real controls
// offscreen: the curve of the network or circuit just computed, its marks and labels, the table of
// figures under the plot, the saved table and the help page the plot opens.
#include "amplifiers/Pkontur.h"
#include "components/LCpar.h"
#include "filters/ResponsePlot.h"
#include "filters/ResponsePlotCommand.h"
#include "filters/ResponsePlotUnits.h"
#include "framework/HelpViewer.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QChart>
#include <QChartView>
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
