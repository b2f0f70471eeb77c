// The plot of a window's own curve (ResponseView::setCurve): its lines, their second axis, the
// labelled markers, the reference level and the table of figures under the chart.
#include "filters/ResponsePlot.h"
#include "filters/ResponsePlotUnits.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace kelvra {

using namespace plot_units;

namespace {

constexpr double kCurveFloor_dB = 120; // how far below the top of the level axis its bottom may lie
const QColor kLineColours[] = {QColor(0, 70, 160), QColor(0, 130, 60), QColor(150, 60, 150)};

QPen markerPen(ResponseCurve::Marker::Kind kind) {
    switch (kind) {
    case ResponseCurve::Marker::Kind::Main:
        return QPen(QColor(180, 30, 30), 1, Qt::DashLine);
    case ResponseCurve::Marker::Kind::Harmonic:
        return QPen(QColor(200, 120, 0), 1, Qt::DashLine);
    case ResponseCurve::Marker::Kind::BandEdge:
        break;
    }
    return QPen(QColor(200, 120, 0), 1, Qt::DotLine);
}

std::vector<double> spacedFrequencies(const ResponseCurve& curve, int count) {
    std::vector<double> f(count);
    for (int i = 0; i < count; ++i) {
        const double t = count > 1 ? double(i) / (count - 1) : 0;
        f[i] = curve.linearFrequency ? curve.from_Hz + t * (curve.to_Hz - curve.from_Hz)
                                     : curve.from_Hz * std::pow(curve.to_Hz / curve.from_Hz, t);
    }
    return f;
}

} // namespace

void ResponsePlot::setCurve(const ResponseCurve& curve) {
    design_.reset();
    curve_ = curve;
    redraw();
}

// Removes what a curve added, so a filter design draws on a plot as it was built.
void ResponsePlot::clearCurve() {
    curve_.reset();
    curveFrequencies_.clear();
    curveValues_.clear();
    for (QLineSeries* s : curveSeries_) {
        chart_->removeSeries(s);
        delete s;
    }
    curveSeries_.clear();
    for (QGraphicsSimpleTextItem* label : curveLabels_)
        delete label;
    curveLabels_.clear();
    if (curveSecondAxis_) {
        chart_->removeAxis(curveSecondAxis_);
        delete curveSecondAxis_;
        curveSecondAxis_ = nullptr;
    }
    if (figures_)
        figures_->hide();
    gainAxis_->setTitleText(tr("Усиление, дБ"));
    for (QLineSeries* s : {gain_, delay_, marker_, halfPower_, bandEdges_})
        if (s)
            s->setVisible(true);
}

// A new curve reuses the series, labels and table items of the one before where it has as many,
// as creating chart series costs more than drawing them.
void ResponsePlot::drawCurve() {
    const ResponseCurve& curve = *curve_;
    curveFrequencies_.clear();
    curveValues_.clear();
    setWindowTitle(title());
    chart_->setTitle(title());
    note_->setVisible(false);
    readout_->clear();
    points_.clear();
    for (QLineSeries* s : {gain_, delay_, marker_, halfPower_, bandEdges_})
        if (s) {
            s->clear();
            s->setVisible(false);
        }
    if (delayAxis_)
        delayAxis_->setVisible(false);
    const bool shown = curve.from_Hz > 0 && curve.to_Hz > curve.from_Hz && std::isfinite(curve.to_Hz) &&
                       curve.valuesAt && !curve.lines.empty();
    savePng_->setEnabled(shown);
    saveCsv_->setEnabled(shown);
    saveCir_->setEnabled(shown && !curve.netlist.empty());
    chart_->legend()->setVisible(shown);
    if (!shown) {
        for (QAbstractAxis* axis : chart_->axes())
            axis->setVisible(false);
        showStandardParts(nullptr, gain_, frequencyAxis_, 1, 0);
        return;
    }

    curveFrequencies_ = spacedFrequencies(curve, kPoints);
    curveValues_.reserve(curveFrequencies_.size());
    for (double f : curveFrequencies_)
        curveValues_.push_back(curve.valuesAt(f));

    const Unit& unit = unitFor(curve.unitFrequency_Hz > 0 ? curve.unitFrequency_Hz : curve.from_Hz, kFrequencyUnits);
    QAbstractAxis* frequency = useFrequencyAxis(curve.linearFrequency);
    frequency->setVisible(true);
    gainAxis_->setVisible(true);
    frequency->setTitleText(tr("Частота, %1").arg(unitName(unit)));
    frequency->setRange(curve.from_Hz / unit.scale, curve.to_Hz / unit.scale);
    if (curve.linearFrequency) {
        const double rough = (curve.to_Hz - curve.from_Hz) / unit.scale / 8;
        const double decade = std::pow(10.0, std::floor(std::log10(rough)));
        const double step = rough / decade < 1.5 ? decade : rough / decade < 3.5 ? 2 * decade : 5 * decade;
        linearFrequencyAxis_->setTickType(QValueAxis::TicksDynamic);
        linearFrequencyAxis_->setTickAnchor(0);
        linearFrequencyAxis_->setTickInterval(step);
    }

    // The level axis spans the lines drawn on it in round tens; the second axis from 0 to a little
    // above the largest value of its lines.
    double highest = curve.referenceLevel_dB.value_or(0), lowest = highest, largest = 0;
    for (const std::vector<double>& values : curveValues_)
        for (size_t i = 0; i < curve.lines.size() && i < values.size(); ++i) {
            if (!std::isfinite(values[i]))
                continue;
            if (curve.lines[i].onSecondAxis) {
                largest = std::max(largest, values[i]);
            } else {
                highest = std::max(highest, values[i]);
                lowest = std::min(lowest, values[i]);
            }
        }
    const double top = std::ceil((highest + 3) / 10) * 10;
    const double bottom = std::max(std::floor(lowest / 10) * 10, top - kCurveFloor_dB);
    gainAxis_->setTitleText(curve.levelAxisTitle);
    gainAxis_->setRange(bottom, top);
    gainAxis_->setTickInterval(top - bottom > 60 ? 20 : 10);
    const bool secondAxis = !curve.secondAxisTitle.isEmpty();
    if (secondAxis) {
        if (!curveSecondAxis_) {
            curveSecondAxis_ = new QValueAxis;
            curveSecondAxis_->setObjectName(QStringLiteral("secondAxis"));
            curveSecondAxis_->setLabelFormat(QStringLiteral("%g"));
            chart_->addAxis(curveSecondAxis_, Qt::AlignRight);
        }
        curveSecondAxis_->setTitleText(curve.secondAxisTitle);
        curveSecondAxis_->setRange(0, largest > 0 ? largest * 1.1 : 1);
        curveSecondAxis_->applyNiceNumbers();
        curveSecondAxis_->setVisible(true);
    } else if (curveSecondAxis_) {
        curveSecondAxis_->setVisible(false);
    }

    size_t used = 0;
    auto addSeries = [&](const QString& name, const QPen& pen, QValueAxis* y, const QList<QPointF>& points) {
        QLineSeries* series = nullptr;
        if (used < curveSeries_.size()) {
            series = curveSeries_[used];
            const QList<QAbstractAxis*> axes = series->attachedAxes();
            if (!axes.contains(frequency) || !axes.contains(y)) {
                for (QAbstractAxis* axis : axes)
                    series->detachAxis(axis);
                series->attachAxis(frequency);
                series->attachAxis(y);
            }
        } else {
            series = new QLineSeries;
            chart_->addSeries(series);
            series->attachAxis(frequency);
            series->attachAxis(y);
            curveSeries_.push_back(series);
        }
        ++used;
        if (series->name() != name)
            series->setName(name);
        if (series->pen() != pen)
            series->setPen(pen);
        series->replace(points);
        return series;
    };
    // Set every time: an entry of a chart not yet shown reads as hidden whatever it was set to,
    // so comparing first left the markers' entries in the legend as empty squares.
    auto showInLegend = [this](QLineSeries* series, bool shown) {
        for (QLegendMarker* m : chart_->legend()->markers(series))
            m->setVisible(shown);
    };
    for (size_t i = 0; i < curve.lines.size(); ++i) {
        const ResponseCurve::Line& line = curve.lines[i];
        QValueAxis* y = line.onSecondAxis && secondAxis ? curveSecondAxis_ : gainAxis_;
        QList<QPointF> points;
        points.reserve(kPoints);
        for (size_t p = 0; p < curveFrequencies_.size(); ++p) {
            const double v = i < curveValues_[p].size() ? curveValues_[p][i] : NAN;
            points.append({curveFrequencies_[p] / unit.scale, std::isfinite(v) ? v : (y == gainAxis_ ? bottom : 0)});
        }
        // A further line on the level axis is dashed, so that it shows where it runs on the first.
        QPen pen(kLineColours[i % std::size(kLineColours)], i == 0 ? 2 : 1.5);
        if (i > 0 && y == gainAxis_)
            pen.setStyle(Qt::DashLine);
        QLineSeries* series = addSeries(line.name, pen, y, points);
        series->setObjectName(QStringLiteral("curve%1").arg(i));
        showInLegend(series, true);
    }
    if (curve.referenceLevel_dB) {
        const double level = *curve.referenceLevel_dB;
        QLineSeries* reference =
            addSeries(curve.referenceName, QPen(QColor(110, 110, 110), 1, Qt::DashLine), gainAxis_,
                      {{curve.from_Hz / unit.scale, level}, {curve.to_Hz / unit.scale, level}});
        reference->setObjectName(QStringLiteral("referenceLevel"));
        showInLegend(reference, true);
    }
    size_t labelled = 0;
    for (const ResponseCurve::Marker& marker : curve.markers) {
        const double x = marker.frequency_Hz / unit.scale;
        QLineSeries* line = addSeries(QString(), markerPen(marker.kind), gainAxis_, {{x, bottom}, {x, top}});
        line->setObjectName(QStringLiteral("curveMarker"));
        showInLegend(line, false);
        if (marker.label.isEmpty())
            continue;
        if (labelled == curveLabels_.size())
            curveLabels_.push_back(new QGraphicsSimpleTextItem(chart_));
        QGraphicsSimpleTextItem* label = curveLabels_[labelled++];
        label->setText(marker.label);
        label->setBrush(markerPen(marker.kind).color().darker(130));
        label->setData(0, x);
    }
    while (curveSeries_.size() > used) {
        chart_->removeSeries(curveSeries_.back());
        delete curveSeries_.back();
        curveSeries_.pop_back();
    }
    while (curveLabels_.size() > labelled) {
        delete curveLabels_.back();
        curveLabels_.pop_back();
    }
    connect(chart_, &QChart::plotAreaChanged, this, &ResponsePlot::placeCurveLabels, Qt::UniqueConnection);
    placeCurveLabels();

    if (!curve.figureRows.isEmpty()) {
        if (!figures_) {
            figures_ = new QTableWidget(this);
            figures_->setObjectName(QStringLiteral("figures"));
            figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
            figures_->setSelectionMode(QAbstractItemView::NoSelection);
            figures_->verticalHeader()->hide();
            figures_->setFocusPolicy(Qt::NoFocus);
            static_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(2, figures_);
        }
        if (figures_->columnCount() != curve.figureColumns.size() || figures_->rowCount() != curve.figureRows.size()) {
            figures_->setColumnCount(int(curve.figureColumns.size()));
            figures_->setRowCount(int(curve.figureRows.size()));
        }
        for (int c = 0; c < figures_->columnCount(); ++c) {
            if (!figures_->horizontalHeaderItem(c))
                figures_->setHorizontalHeaderItem(c, new QTableWidgetItem);
            if (figures_->horizontalHeaderItem(c)->text() != curve.figureColumns[c])
                figures_->horizontalHeaderItem(c)->setText(curve.figureColumns[c]);
        }
        for (int r = 0; r < curve.figureRows.size(); ++r)
            for (int c = 0; c < figures_->columnCount(); ++c) {
                QTableWidgetItem* item = figures_->item(r, c);
                if (!item) {
                    item = new QTableWidgetItem;
                    item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
                    figures_->setItem(r, c, item);
                }
                if (item->text() != curve.figureRows[r].value(c))
                    item->setText(curve.figureRows[r].value(c));
            }
        // One line a row, the names in a column as wide as they need, the figures sharing the rest.
        figures_->setWordWrap(false);
        figures_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        figures_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        const int rowHeight = figures_->fontMetrics().height() + 8;
        figures_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        figures_->verticalHeader()->setDefaultSectionSize(rowHeight);
        const int height = figures_->horizontalHeader()->sizeHint().height() + rowHeight * figures_->rowCount() +
                           2 * figures_->frameWidth();
        figures_->setFixedHeight(height);
        // The chart keeps the room it has without the table.
        if (!figures_->isVisible())
            resize(width(), this->height() + height);
        figures_->show();
    }
    // The first line is the one the parts' curves are drawn beside.
    showStandardParts(curve.parts, curveSeries_.front(), frequency, unit.scale, bottom);
}

// Each marker's label stands at the top of the plot area, centred on its marker and kept inside
// the chart; labels that would overlap the one before move a line down.
void ResponsePlot::placeCurveLabels() {
    if (curveSeries_.empty())
        return;
    const QRectF area = chart_->plotArea();
    QLineSeries* reference = curveSeries_.front();
    qreal previousRight = -1e9, previousTop = 0;
    for (QGraphicsSimpleTextItem* label : curveLabels_) {
        const double x = label->data(0).toDouble();
        const QPointF at = chart_->mapToPosition(QPointF(x, 0), reference);
        const QRectF box = label->boundingRect();
        const qreal left = std::clamp(at.x() - box.width() / 2, area.left(), area.right() - box.width());
        qreal top = area.top() + 2;
        if (left < previousRight + 4 && previousTop == top)
            top += box.height();
        label->setPos(left, top);
        previousRight = left + box.width();
        previousTop = top;
    }
}

QString ResponsePlot::curveReadout(double frequency_Hz) const {
    if (!curve_ || curveFrequencies_.empty() || !(frequency_Hz > 0))
        return QString();
    const std::vector<double> values = curve_->valuesAt(frequency_Hz);
    QString text = tr("Частота %1").arg(withUnit(frequency_Hz, kFrequencyUnits));
    for (size_t i = 0; i < curve_->lines.size() && i < values.size(); ++i)
        text += QStringLiteral(",  %1 %2 %3")
                    .arg(curve_->lines[i].name, readoutNumber(values[i]), curve_->lines[i].unit);
    return text;
}

QByteArray ResponsePlot::curveCsv() const {
    QByteArray text = "frequency_Hz";
    for (const ResponseCurve::Line& line : curve_->lines)
        text += ',' + line.csvColumn.toUtf8();
    text += "\r\n";
    for (size_t p = 0; p < curveFrequencies_.size(); ++p) {
        text += QByteArray::number(curveFrequencies_[p], 'g', 10);
        for (double v : curveValues_[p])
            text += ',' + QByteArray::number(v, 'g', 10);
        text += "\r\n";
    }
    return text;
}

} // namespace kelvra
