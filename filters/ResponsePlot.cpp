#include "filters/ResponsePlot.h"
#include "filters/ResponsePlotUnits.h"

#include "filters/StandardPartsPanel.h"
#include "filters/spice_netlist.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QChart>
#include <QChartView>
#include <QDockWidget>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvra {

using namespace plot_units;

namespace {

QString markerName(ResponseShape shape) {
    return shape == ResponseShape::BandPass ? ResponsePlot::tr("Центральная частота")
                                            : ResponsePlot::tr("Частота среза");
}

constexpr double kHalfPower_dB = 3.0103;
constexpr double kFloor_dB = 120; // how far below the top of the gain axis its bottom may lie
// The window's size when the standard-parts panel first shows beside the plot.
constexpr int kWidthWithParts = 1180;
constexpr int kHeightWithParts = 600;

} // namespace

ResponsePlot::ResponsePlot(bool showsGroupDelay, ResponseViewServices services, QWidget* owner)
    : QMainWindow(owner, Qt::Window), showsGroupDelay_(showsGroupDelay), services_(std::move(services)) {
    setObjectName(QStringLiteral("ResponsePlot"));
    setAttribute(Qt::WA_DeleteOnClose);

    QMenu* file = menuBar()->addMenu(tr("Файл"));
    file->setObjectName(QStringLiteral("plotFile"));
    savePng_ = file->addAction(tr("Сохранить рисунок (PNG)"));
    savePng_->setObjectName(QStringLiteral("savePng"));
    connect(savePng_, &QAction::triggered, this, [this] { saveCommand(Saved::Picture); });
    saveCsv_ = file->addAction(tr("Сохранить таблицу (CSV)"));
    saveCsv_->setObjectName(QStringLiteral("saveCsv"));
    connect(saveCsv_, &QAction::triggered, this, [this] { saveCommand(Saved::Table); });
    saveCir_ = file->addAction(tr("Сохранить схему для SPICE (CIR)"));
    saveCir_->setObjectName(QStringLiteral("saveCir"));
    connect(saveCir_, &QAction::triggered, this, [this] { saveCommand(Saved::Netlist); });
    QAction* close = file->addAction(tr("Закрыть"));
    close->setObjectName(QStringLiteral("closePlot"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    QAction* help = menuBar()->addAction(tr("Справка"));
    help->setObjectName(QStringLiteral("plotHelp"));
    connect(help, &QAction::triggered, this, [this] {
        if (services_.showHelp)
            services_.showHelp();
    });

    buildChart();
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("note"));
    note_->setAlignment(Qt::AlignCenter);
    readout_ = new QLabel;
    readout_->setObjectName(QStringLiteral("readout"));
    layout->addWidget(note_);
    layout->addWidget(view_, 1);
    layout->addWidget(readout_);
    setCentralWidget(body);
    resize(760, 520);
    buildStandardParts();
    redraw();
}

void ResponsePlot::buildChart() {
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    frequencyAxis_ = new QLogValueAxis;
    frequencyAxis_->setBase(10);
    frequencyAxis_->setLabelFormat(QStringLiteral("%g"));
    frequencyAxis_->setMinorTickCount(8);
    gainAxis_ = new QValueAxis;
    gainAxis_->setTitleText(tr("Усиление, дБ"));
    gainAxis_->setLabelFormat(QStringLiteral("%.0f"));
    gainAxis_->setTickType(QValueAxis::TicksDynamic);
    gainAxis_->setTickAnchor(0);
    linearFrequencyAxis_ = new QValueAxis;
    linearFrequencyAxis_->setLabelFormat(QStringLiteral("%g"));
    linearFrequencyAxis_->setMinorTickCount(4);
    chart_->addAxis(frequencyAxis_, Qt::AlignBottom);
    chart_->addAxis(linearFrequencyAxis_, Qt::AlignBottom);
    chart_->addAxis(gainAxis_, Qt::AlignLeft);

    auto addSeries = [this](const QString& name, const QPen& pen, QValueAxis* y) {
        auto* series = new QLineSeries;
        series->setName(name);
        series->setPen(pen);
        chart_->addSeries(series);
        series->attachAxis(frequencyAxis_);
        series->attachAxis(y);
        return series;
    };
    gain_ = addSeries(tr("Усиление"), QPen(QColor(0, 70, 160), 2), gainAxis_);
    gain_->setObjectName(QStringLiteral("gain"));
    if (showsGroupDelay_) {
        delayAxis_ = new QValueAxis;
        chart_->addAxis(delayAxis_, Qt::AlignRight);
        delay_ = addSeries(tr("Групповая задержка"), QPen(QColor(0, 130, 60), 1.5), delayAxis_);
        delay_->setObjectName(QStringLiteral("delay"));
    }
    QPen dashed(QColor(180, 30, 30), 1, Qt::DashLine);
    marker_ = addSeries(QString(), dashed, gainAxis_);
    marker_->setObjectName(QStringLiteral("marker"));
    dashed.setColor(QColor(110, 110, 110));
    halfPower_ = addSeries(tr("−3 дБ"), dashed, gainAxis_);
    halfPower_->setObjectName(QStringLiteral("halfPower"));
    bandEdges_ = addSeries(tr("Заданная полоса"), QPen(QColor(200, 120, 0), 1, Qt::DotLine), gainAxis_);
    bandEdges_->setObjectName(QStringLiteral("bandEdges"));

    view_ = new QChartView(chart_);
    view_->setObjectName(QStringLiteral("chart"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMouseTracking(true);
    view_->viewport()->setMouseTracking(true);
    view_->viewport()->installEventFilter(this);
}

// The standard-parts panel docks at the right and stays there; it shows only for designs with parts.
void ResponsePlot::buildStandardParts() {
    partsPanel_ = new StandardPartsPanel(chart_, frequencyAxis_, gainAxis_);
    partsDock_ = new QDockWidget(tr("Стандартные номиналы"), this);
    partsDock_->setObjectName(QStringLiteral("standardPartsDock"));
    partsDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    partsDock_->setWidget(partsPanel_);
    addDockWidget(Qt::RightDockWidgetArea, partsDock_);
    partsDock_->hide();
    partsPanel_->chooseSeries(services_.series);
    partsPanel_->onSeriesChosen = services_.seriesChosen;
}

// A strip filter's plot spans half to one and a half times its centre frequency: on a log axis that
// is one labelled tick, so such spans get a linear axis. The series move to the axis in use.
QAbstractAxis* ResponsePlot::useFrequencyAxis(bool linear) {
    QAbstractAxis* used = linear ? static_cast<QAbstractAxis*>(linearFrequencyAxis_) : frequencyAxis_;
    QAbstractAxis* unused = linear ? static_cast<QAbstractAxis*>(frequencyAxis_) : linearFrequencyAxis_;
    for (QLineSeries* s : {gain_, delay_, marker_, halfPower_, bandEdges_}) {
        if (!s || s->attachedAxes().contains(used))
            continue;
        s->detachAxis(unused);
        s->attachAxis(used);
    }
    unused->setVisible(false);
    return used;
}

void ResponsePlot::setDesign(const ResponseDesign& design) {
    clearCurve();
    design_ = design;
    redraw();
}

namespace {

// A design whose span of frequencies leaves the range of numbers is not drawn.
bool drawable(const std::optional<ResponseDesign>& design) {
    if (!design)
        return false;
    const auto [from, to] = responseSpan(*design);
    return from > 0 && std::isfinite(to);
}

} // namespace

QString ResponsePlot::title() const {
    QString what;
    if (curve_) {
        what = curve_->title;
    } else if (design_ && design_->wording.pattern) {
        const TitleWording& wording = design_->wording;
        what = tr(wording.pattern);
        if (*wording.word)
            what = what.arg(tr(wording.word), QString::number(wording.order));
    } else if (design_) {
        what = QString::fromStdString(design_->title);
    }
    return what.isEmpty() ? tr("АЧХ") : tr("АЧХ — %1").arg(what);
}

QString ResponsePlot::withExtension(const QString& fileName, const QString& extension) {
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QLatin1Char('.') + extension;
}

void ResponsePlot::redraw() {
    if (curve_) {
        drawCurve();
        return;
    }
    setWindowTitle(title());
    chart_->setTitle(title());
    const bool shown = drawable(design_);
    note_->setText(design_ ? tr("Для этого расчета характеристику построить нельзя: частота вне диапазона чисел.")
                           : tr("Характеристика появится после расчета: задайте данные и нажмите «Старт»."));
    note_->setVisible(!shown);
    savePng_->setEnabled(shown);
    saveCsv_->setEnabled(shown);
    saveCir_->setEnabled(shown && !netlist().isEmpty());
    for (QAbstractAxis* axis : chart_->axes())
        axis->setVisible(shown);
    chart_->legend()->setVisible(shown);
    readout_->clear();
    if (!shown) {
        points_.clear();
        for (QLineSeries* s : {gain_, delay_, marker_, halfPower_, bandEdges_})
            if (s)
                s->clear();
        showStandardParts(nullptr, gain_, frequencyAxis_, 1, 0);
        return;
    }
    const double marked = design_->markedFrequency_Hz;
    const auto [from, to] = responseSpan(*design_);
    points_ = frequencyResponse(*design_, logSpacedFrequencies(from, to, kPoints));
    passBand_dB_ = passBandGain_dB(*design_);

    const Unit& f = unitFor(marked, kFrequencyUnits);
    QAbstractAxis* frequency = useFrequencyAxis(to / from < 10);
    frequency->setTitleText(tr("Частота, %1").arg(unitName(f)));
    frequency->setRange(from / f.scale, to / f.scale);
    if (frequency == linearFrequencyAxis_) {
        // Ticks at a round step (1, 2 or 5 times a power of ten), about eight across the span.
        const double rough = (to - from) / f.scale / 8;
        const double decade = std::pow(10.0, std::floor(std::log10(rough)));
        const double step = rough / decade < 1.5 ? decade : rough / decade < 3.5 ? 2 * decade : 5 * decade;
        linearFrequencyAxis_->setTickType(QValueAxis::TicksDynamic);
        linearFrequencyAxis_->setTickAnchor(0);
        linearFrequencyAxis_->setTickInterval(step);
    }

    if (!std::isfinite(passBand_dB_))
        passBand_dB_ = 0;
    double highest = passBand_dB_, lowest = passBand_dB_;
    for (const ResponsePoint& p : points_)
        if (std::isfinite(p.gain_dB)) {
            highest = std::max(highest, p.gain_dB);
            lowest = std::min(lowest, p.gain_dB);
        }
    const double top = std::ceil((highest + 3) / 10) * 10;
    const double bottom = std::max(std::floor(lowest / 10) * 10, top - kFloor_dB);
    gainAxis_->setRange(bottom, top);
    gainAxis_->setTickInterval(top - bottom > 60 ? 20 : 10);

    QList<QPointF> gain;
    gain.reserve(kPoints);
    for (const ResponsePoint& p : points_)
        gain.append({p.frequency_Hz / f.scale, std::isfinite(p.gain_dB) ? p.gain_dB : bottom});
    gain_->replace(gain);
    marker_->setName(markerName(design_->shape));
    marker_->replace({{marked / f.scale, bottom}, {marked / f.scale, top}});
    // The band edges asked for, as one bracket over the plot.
    QList<QPointF> edges;
    if (design_->bandEdges_Hz.size() == 2)
        for (double y : {bottom, top, top, bottom})
            edges.append({design_->bandEdges_Hz[edges.size() < 2 ? 0 : 1] / f.scale, y});
    bandEdges_->replace(edges);
    bandEdges_->setVisible(!edges.isEmpty());
    const double level = passBand_dB_ - kHalfPower_dB;
    halfPower_->replace({{from / f.scale, level}, {to / f.scale, level}});

    if (delay_) {
        // The delay where the signal passes sets the scale; spikes at the stop-band notches fall
        // outside it.
        double longest = 0;
        for (const ResponsePoint& p : points_)
            if (p.gain_dB > passBand_dB_ - 20 && std::isfinite(p.groupDelay_s))
                longest = std::max(longest, p.groupDelay_s);
        const Unit& d = unitFor(longest, kDelayUnits);
        delayAxis_->setTitleText(tr("Групповая задержка, %1").arg(unitName(d)));
        delayAxis_->setRange(0, longest > 0 ? longest * 1.25 / d.scale : 1);
        delayAxis_->applyNiceNumbers();
        QList<QPointF> delay;
        delay.reserve(kPoints);
        for (const ResponsePoint& p : points_)
            delay.append({p.frequency_Hz / f.scale, std::isfinite(p.groupDelay_s) ? p.groupDelay_s / d.scale : 0});
        delay_->replace(delay);
    }
    showStandardParts(design_->parts, gain_, frequency, f.scale, bottom);
}

void ResponsePlot::showStandardParts(std::shared_ptr<const PartsDesign> parts, QLineSeries* ideal,
                                     QAbstractAxis* frequencyAxis, double frequencyUnit_Hz, double bottom_dB) {
    const bool shown = partsPanel_->showDesign(std::move(parts), ideal, frequencyAxis, frequencyUnit_Hz, bottom_dB);
    if (shown && partsDock_->isHidden() && width() < kWidthWithParts)
        resize(kWidthWithParts, std::max(height(), kHeightWithParts));
    partsDock_->setVisible(shown);
}

void ResponsePlot::showReadout(double frequency_Hz) {
    if (curve_) {
        readout_->setText(curveReadout(frequency_Hz));
        return;
    }
    if (!drawable(design_) || !(frequency_Hz > 0))
        return;
    const ResponsePoint p = responseAt(*design_, frequency_Hz);
    QString text =
        tr("Частота %1,  усиление %2 дБ").arg(withUnit(frequency_Hz, kFrequencyUnits), readoutNumber(p.gain_dB));
    if (showsGroupDelay_)
        text += tr(",  групповая задержка %1").arg(withUnit(p.groupDelay_s, kDelayUnits));
    readout_->setText(text);
}

bool ResponsePlot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::MouseMove && (drawable(design_) || curve_)) {
        const QPointF scene = view_->mapToScene(static_cast<QMouseEvent*>(event)->position().toPoint());
        const QPointF inChart = chart_->mapFromScene(scene);
        if (chart_->plotArea().contains(inChart)) {
            const double marked = curve_ ? curve_->unitFrequency_Hz : design_->markedFrequency_Hz;
            const double scale = unitFor(marked, kFrequencyUnits).scale;
            showReadout(chart_->mapToValue(inChart, gain_).x() * scale);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QByteArray ResponsePlot::csv() const {
    if (curve_)
        return curveCsv();
    QByteArray text = "frequency_Hz,gain_dB,phase_deg,group_delay_s\r\n";
    for (const ResponsePoint& p : points_) {
        for (double v : {p.frequency_Hz, p.gain_dB, p.phase_deg})
            text += QByteArray::number(v, 'g', 10) + ',';
        text += QByteArray::number(p.groupDelay_s, 'g', 10) + "\r\n";
    }
    return text;
}

void ResponsePlot::refuseWrite(const QString& path, const QString& reason) {
    if (services_.refuseWrite)
        services_.refuseWrite(path, reason);
}

bool ResponsePlot::saveBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    refuseWrite(path, file.errorString());
    return false;
}

bool ResponsePlot::saveCsv(const QString& path) { return saveBytes(path, csv()); }

QByteArray ResponsePlot::netlist() const {
    if (curve_)
        return QByteArray::fromStdString(curve_->netlist);
    return design_ ? QByteArray::fromStdString(designNetlist(*design_)) : QByteArray();
}

bool ResponsePlot::saveNetlist(const QString& path) { return saveBytes(path, netlist()); }

bool ResponsePlot::savePng(const QString& path) {
    // The chart carries the title as its heading; the file carries it as its title too.
    QImage picture = view_->grab().toImage();
    picture.setText(QStringLiteral("Title"), title());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        refuseWrite(path, file.errorString());
        return false;
    }
    if (picture.save(&file, "PNG") && file.commit())
        return true;
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : tr("рисунок не записан");
    file.cancelWriting();
    refuseWrite(path, reason);
    return false;
}

void ResponsePlot::saveCommand(Saved saved) {
    if (!(drawable(design_) || !curveFrequencies_.empty()) || !services_.askFileName)
        return;
    struct Kind {
        QAction* action;
        const char* filter;
        const char* extension;
        bool (ResponsePlot::*save)(const QString&);
    };
    const Kind kinds[] = {{savePng_, QT_TR_NOOP("Рисунок PNG (*.png)"), "png", &ResponsePlot::savePng},
                          {saveCsv_, QT_TR_NOOP("Таблица CSV (*.csv)"), "csv", &ResponsePlot::saveCsv},
                          {saveCir_, QT_TR_NOOP("Схема для SPICE (*.cir)"), "cir", &ResponsePlot::saveNetlist}};
    const Kind& kind = kinds[int(saved)];
    if (!kind.action->isEnabled())
        return;
    if (const std::optional<QString> path = services_.askFileName(this, kind.action->text(), tr(kind.filter)))
        (this->*kind.save)(withExtension(*path, QString::fromUtf8(kind.extension)));
}

} // namespace kelvra
