// The standard-parts side of the АЧХ window: a series and a tolerance choice, the curve of the
// design built from the series values and the 5-95 % envelope of many builds within the tolerance,
// drawn into the window's chart beside the ideal curve, and the list of the parts (ideal beside
// standard values) with the figures of the response, their spread and the yield. The builds run on
// a worker thread, so the window stays responsive; a run that takes longer than a blink shows its
// progress.
#pragma once

#include "filters/frequency_response.h"
#include "filters/standard_parts.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QAreaSeries;
class QAbstractAxis;
class QChart;
class QComboBox;
class QLabel;
class QLineSeries;
class QProgressBar;
class QTableWidget;

namespace kelvra {

class StandardPartsPanel : public QWidget {
    Q_OBJECT
public:
    // Curves go into `chart` on the gain axis and the frequency axis of the design shown.
    StandardPartsPanel(QChart* chart, QAbstractAxis* frequencyAxis, QAbstractAxis* gainAxis, QWidget* parent = nullptr);
    ~StandardPartsPanel() override;

    // The parts of the design drawn now (nothing: no design, or one without parts); `ideal`, the
    // chart's curve of it as computed, on `frequencyAxis`, whose unit is frequencyUnit_Hz hertz; the
    // gain at the bottom of the gain axis. Says whether the design has parts.
    bool showDesign(std::shared_ptr<const PartsDesign> parts, QLineSeries* ideal, QAbstractAxis* frequencyAxis,
                    double frequencyUnit_Hz, double bottom_dB);

    // The choices as the lists make them; nothing means no series, no tolerance analysis.
    void chooseSeries(std::optional<ESeries> series);
    void chooseTolerance(std::optional<double> percent);
    void chooseYieldWindow(double percent);
    std::optional<ESeries> series() const { return series_; }
    std::optional<double> tolerance() const { return tolerance_; }

    // The series values of the shown design, or why there are none (an empty text when no series is
    // chosen).
    const std::optional<StandardValues>& standardValues() const { return standard_; }
    bool toleranceRunning() const { return watcher_.isRunning(); }
    const std::optional<ToleranceResult>& toleranceResult() const { return result_; }

    // Told of every series chosen in the list.
    std::function<void(std::optional<ESeries>)> onSeriesChosen;

signals:
    // A tolerance run has ended and its envelope, spread and yield are shown.
    void toleranceFinished();

private:
    void rebuild();
    void startTolerance();
    void toleranceDone();
    void showTable();
    void drawEnvelope();
    void clearCurves();

    QChart* chart_;
    QAbstractAxis* frequencyAxis_;
    QPointer<QLineSeries> ideal_; // a window's own curve goes with its lines
    QString idealName_;
    QComboBox* seriesList_ = nullptr;
    QComboBox* toleranceList_ = nullptr;
    QComboBox* windowList_ = nullptr;
    QLabel* note_ = nullptr;
    QTableWidget* parts_ = nullptr;
    QTableWidget* figures_ = nullptr;
    QLabel* yield_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLineSeries* standardCurve_ = nullptr;
    QLineSeries* lowEdge_ = nullptr;
    QLineSeries* highEdge_ = nullptr;
    QAreaSeries* envelope_ = nullptr;

    std::shared_ptr<const PartsDesign> design_;
    double frequencyUnit_ = 1;
    double bottom_ = -100;
    std::optional<ESeries> series_;
    std::optional<double> tolerance_;
    double window_ = kDefaultYieldWindowPercent;
    std::optional<StandardValues> standard_;
    ResponseFigures idealFigures_, standardFigures_;
    std::optional<ToleranceResult> result_;
    QFutureWatcher<ToleranceResult> watcher_;
    int generation_ = 0;
};

} // namespace kelvra
