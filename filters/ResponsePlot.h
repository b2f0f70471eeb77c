// The frequency response of a filter window's last computed design: gain in dB over a logarithmic
// frequency axis (and, for the LC ladders, the group delay on a second axis), the requested cutoff
// or centre frequency and the -3 dB level marked, a readout of the curve under the mouse, and the
// curve saved as PNG or CSV and its circuit as a SPICE netlist. It is the window of the module kelvra_plot (filters/ResponseView.h).
#pragma once

#include "filters/ResponseView.h"

#include <QMainWindow>
#include <memory>
#include <optional>
#include <vector>

class QAbstractAxis;
class QAction;
class QDockWidget;
class QGraphicsSimpleTextItem;
class QTableWidget;
class QLabel;
class QChart;
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace kelvra {

class StandardPartsPanel;

class ResponsePlot : public QMainWindow, public ResponseView {
    Q_OBJECT
public:
    // Points of the drawn curve, evenly spaced in the logarithm of frequency.
    static constexpr int kPoints = 500;

    ResponsePlot(bool showsGroupDelay, ResponseViewServices services, QWidget* owner);

    QMainWindow* window() override { return this; }
    void setDesign(const ResponseDesign& design) override;
    void setCurve(const ResponseCurve& curve) override;
    bool hasDesign() const { return design_.has_value() || curve_.has_value(); }
    // The drawn curve: frequency, gain, phase and group delay of each point.
    const std::vector<ResponsePoint>& points() const { return points_; }

    // The curve as CSV: a header line, then one line per point, CR LF ends.
    QByteArray csv() const;
    // Write the picture or the curve; false (after the owner's report of the file) when the file
    // cannot be written.
    bool savePng(const QString& path);
    bool saveCsv(const QString& path);
    // The circuit drawn as a SPICE netlist; empty where the view has no circuit to give (a strip
    // filter, no design yet).
    QByteArray netlist() const;
    bool saveNetlist(const QString& path);

    // The name with ".extension" added when it has no extension of its own.
    static QString withExtension(const QString& fileName, const QString& extension);
    // "АЧХ — " and what the design is, or "АЧХ" before a design: the window's title, the chart's
    // heading and the title stored in a saved picture.
    QString title() const;

    // The readout line for the frequency under the mouse.
    void showReadout(double frequency_Hz);

    QChartView* chartView() const { return view_; }
    // The standard-parts side of the window, shown beside the plot for designs with parts.
    StandardPartsPanel* standardParts() const { return partsPanel_; }

    // A window's own curve (setCurve): the drawn frequencies, and the values of each line at them.
    const std::vector<double>& curveFrequencies() const { return curveFrequencies_; }
    const std::vector<std::vector<double>>& curveValues() const { return curveValues_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Drawing a window's own curve; ResponsePlotCurve.cpp.
    void drawCurve();
    void clearCurve();
    void placeCurveLabels();
    QString curveReadout(double frequency_Hz) const;
    QByteArray curveCsv() const;

    void buildChart();
    void buildStandardParts();
    // The standard-parts panel for the parts of the design or curve drawn (none: the panel hides),
    // whose computed curve is `ideal` on `frequencyAxis`.
    void showStandardParts(std::shared_ptr<const PartsDesign> parts, QLineSeries* ideal, QAbstractAxis* frequencyAxis,
                           double frequencyUnit_Hz, double bottom_dB);
    void redraw();
    QAbstractAxis* useFrequencyAxis(bool linear);
    enum class Saved { Picture, Table, Netlist };
    void saveCommand(Saved saved);
    bool saveBytes(const QString& path, const QByteArray& bytes);
    void refuseWrite(const QString& path, const QString& reason);

    bool showsGroupDelay_;
    ResponseViewServices services_;
    std::optional<ResponseDesign> design_;
    double passBand_dB_ = 0;
    std::vector<ResponsePoint> points_;

    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLineSeries* gain_ = nullptr;
    QLineSeries* delay_ = nullptr;
    QLineSeries* marker_ = nullptr;
    QLineSeries* halfPower_ = nullptr;
    QLineSeries* bandEdges_ = nullptr; // the band edges a strip filter was designed for
    QLogValueAxis* frequencyAxis_ = nullptr;       // spans of a decade and more
    QValueAxis* linearFrequencyAxis_ = nullptr;    // narrower spans, where a log axis would label one tick
    QValueAxis* gainAxis_ = nullptr;
    QValueAxis* delayAxis_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* readout_ = nullptr;
    QAction* savePng_ = nullptr;
    QAction* saveCsv_ = nullptr;
    QAction* saveCir_ = nullptr;
    QDockWidget* partsDock_ = nullptr;
    StandardPartsPanel* partsPanel_ = nullptr;

    // A window's own curve and what draws it.
    std::optional<ResponseCurve> curve_;
    std::vector<double> curveFrequencies_;
    std::vector<std::vector<double>> curveValues_;
    std::vector<QLineSeries*> curveSeries_; // the lines, markers, band and reference level
    std::vector<QGraphicsSimpleTextItem*> curveLabels_;
    QValueAxis* curveSecondAxis_ = nullptr;
    QTableWidget* figures_ = nullptr;
};

} // namespace kelvra
