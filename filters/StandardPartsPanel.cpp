/*
 * Lets the user round a parts design to a series of standard values, draws the rounded circuit's
 * response dashed over the ideal curve on a shared chart, and runs a tolerance analysis on a
 * worker thread whose 5–95 % spread is drawn as a shaded band. The owner hands over the design,
 * the ideal series, the axis and the frequency scale through showDesign, and the three combo boxes
 * call chooseSeries, chooseTolerance and chooseYieldWindow. Each of these ends in rebuild, which
 * cancels any running analysis, recomputes the ideal and standard figures, redraws the curve and
 * tables, and starts a new analysis when a tolerance is chosen and rounding succeeded. The watcher
 * feeds the progress bar, and toleranceDone stores the result, draws the band and fills the
 * percentile rows.
 */
#include "filters/StandardPartsPanel.h"

#include "filters/ResponsePlotUnits.h"

#include <QAreaSeries>
#include <QChart>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QProgressBar>
#include <QPromise>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <cmath>
#include <numbers>

namespace kelvra {
namespace {

// How long a tolerance run may take before its progress is shown.
constexpr int kBlink_ms = 150;
// Points of the standard-value curve, as many as the ideal curve has.
constexpr int kCurvePoints = 500;
// Room for three figures side by side.
constexpr int kPanelWidth = 430;

struct Prefix {
    double size;
    const char* name;
};
// Must stay in ascending size: engineering keeps the last prefix the value reaches.
constexpr Prefix kPrefixes[] = {{1e-12, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "п")},
                                {1e-9, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "н")},
                                {1e-6, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "мк")},
                                {1e-3, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "м")},
                                {1, ""},
                                {1e3, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "к")},
                                {1e6, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "М")},
                                {1e9, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Г")}};

// The panel's texts that come as data: prefixes, units, part names and figure names.
QString translated(const char* text) { return *text ? StandardPartsPanel::tr(text) : QString(); }
// An empty name, as the prefix of the unit scale has, skips the lookup and yields no text.
QString translated(const std::string& text) { return translated(text.c_str()); }

// The units the windows show their parts in (DesignPart::unit); a unit not listed shows as it is.
[[maybe_unused]] constexpr const char* kPartUnits[] = {
    QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Ом"),  QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "кОм"),
    QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "пФ"),  QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "нФ"),
    QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "мкФ"), QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "мкГ"),
};

// A value with the prefix that keeps its number from 1 to 1000 where it can.
QString engineering(double value, const char* unit, int digits = 4) {
    // Starts at the smallest prefix, so a value below 1e-12, zero included, is shown in "п" rather
    // than matching nothing.
    const Prefix* chosen = &kPrefixes[0];
    for (const Prefix& p : kPrefixes)
        if (std::fabs(value) >= p.size * 0.9999999)
            chosen = &p;
    return plot_units::shownLocale().toString(value / chosen->size, 'g', digits) + ' ' + translated(chosen->name) +
           translated(unit);
}

// The bare SI unit of a kind, used with engineering for the limits of manufactured parts; a kind
// outside the switch gets no unit.
const char* baseUnit(PartKind kind) {
    switch (kind) {
    case PartKind::Resistor:
        return QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Ом");
    case PartKind::Capacitor:
        return QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Ф");
    case PartKind::Inductor:
        return QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Гн");
    }
    return "";
}

// A part's value in the unit its window shows it in.
QString partValue(const DesignPart& part, double value) {
    // Divides by the part's own unit size so the value reads in the same unit as in its window,
    // with up to six significant digits.
    return plot_units::shownLocale().toString(value / part.unitSize, 'g', 6) + ' ' + translated(part.unit);
}

struct FigureText {
    FigureKind kind;
    const char* name;
};
constexpr FigureText kFigureNames[] = {
    {FigureKind::Cutoff, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Частота\nсреза −3 дБ")},
    {FigureKind::Ripple, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Неравно-\nмерность")},
    {FigureKind::Centre, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Центральная\nчастота")},
    {FigureKind::Gain, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Коэффициент\nпередачи")},
    {FigureKind::Bandwidth, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Полоса\n−3 дБ")},
    {FigureKind::AnodeResistance, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Rвх\nна f0")},
    {FigureKind::AnodeReactance, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Xвх\nна f0")},
    {FigureKind::SecondHarmonicAttenuation, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Ослабление\n2f")},
};
// The rows of the figures table.
enum FigureRow { IdealRow, StandardRow, DeviationRow, LowRow, HighRow, FigureRows };

// A kind missing from kFigureNames gets an empty column header.
QString figureName(FigureKind kind) {
    for (const FigureText& f : kFigureNames)
        if (f.kind == kind)
            return translated(f.name);
    return {};
}

QString figureValue(FigureKind kind, double value) {
    // A figure that could not be computed shows a dash instead of "nan" or "inf".
    if (!std::isfinite(value))
        return QStringLiteral("—");
    switch (kind) {
    case FigureKind::Ripple:
        return plot_units::shownLocale().toString(value, 'f', 3) + StandardPartsPanel::tr(" дБ");
    case FigureKind::Gain:
        return plot_units::shownLocale().toString(value, 'f', 3);
    case FigureKind::AnodeResistance:
    case FigureKind::AnodeReactance:
        return plot_units::shownLocale().toString(value, 'f', 1) + StandardPartsPanel::tr(" Ом");
    case FigureKind::SecondHarmonicAttenuation:
        return plot_units::shownLocale().toString(value, 'f', 2) + StandardPartsPanel::tr(" дБ");
    default:
        // The remaining kinds are frequencies, such as cutoff, centre and bandwidth, shown with
        // five significant digits and a prefix.
        return engineering(value, QT_TRANSLATE_NOOP("kelvra::StandardPartsPanel", "Гц"), 5);
    }
}

QString deviationText(const ResponseFigures& value, const ResponseFigures& ideal, FigureKind kind) {
    const double d = deviationPercent(value, ideal, kind);
    if (!std::isfinite(d))
        return QStringLiteral("—");
    // Only positive deviations get a "+" written; negatives carry their own minus, and zero shows
    // bare, so 1.234 reads "+1.23" and -0.5 reads "-0.50".
    return (d > 0 ? QStringLiteral("+") : QString()) + plot_units::shownLocale().toString(d, 'f', 2);
}

QString percentText(double percent) {
    // Up to three significant digits: 0.5 reads "±0.5 %", 10 reads "±10 %".
    return QStringLiteral("±") + plot_units::shownLocale().toString(percent, 'g', 3) + QStringLiteral(" %");
}

// A read-only table without selection or row numbers; columns fit their contents and the last one
// takes the spare width.
QTableWidget* table(const char* name, const QStringList& headings) {
    auto* t = new QTableWidget(0, int(headings.size()));
    t->setObjectName(QString::fromUtf8(name));
    t->setHorizontalHeaderLabels(headings);
    t->verticalHeader()->setVisible(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void setRow(QTableWidget* t, int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        // The first column holds a name and sits left; the others hold numbers and sit right.
        item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(row, c, item);
    }
}

// Hides or shows the series together with its legend markers, so a hidden curve leaves no empty
// legend entry.
void showInLegend(QChart* chart, QAbstractSeries* series, bool shown) {
    for (QLegendMarker* m : chart->legend()->markers(series))
        m->setVisible(shown);
    series->setVisible(shown);
}

} // namespace

// Builds the choice boxes, the tables, the yield line and the progress bar, adds the standard
// curve and the spread band to the owner's chart on its axes, and wires the boxes and the watcher.
StandardPartsPanel::StandardPartsPanel(QChart* chart, QAbstractAxis* frequencyAxis, QAbstractAxis* gainAxis,
                                       QWidget* parent)
    : QWidget(parent), chart_(chart), frequencyAxis_(frequencyAxis) {
    setObjectName(QStringLiteral("standardPartsPanel"));
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QFormLayout;
    seriesList_ = new QComboBox;
    seriesList_->setObjectName(QStringLiteral("series"));
    seriesList_->addItem(tr("нет"));
    for (ESeries s : allSeries())
        seriesList_->addItem(QString::fromUtf8(seriesName(s)));
    toleranceList_ = new QComboBox;
    toleranceList_->setObjectName(QStringLiteral("tolerance"));
    toleranceList_->addItem(tr("нет"));
    for (double t : kToleranceChoicesPercent)
        toleranceList_->addItem(percentText(t), t);
    windowList_ = new QComboBox;
    windowList_->setObjectName(QStringLiteral("yieldWindow"));
    for (double w : kToleranceChoicesPercent)
        windowList_->addItem(percentText(w), w);
    // The yield window is chosen by its value in the list, not by position.
    windowList_->setCurrentIndex(windowList_->findData(kDefaultYieldWindowPercent));
    choices->addRow(tr("Ряд номиналов"), seriesList_);
    choices->addRow(tr("Допуск элементов"), toleranceList_);
    choices->addRow(tr("Окно выхода годных"), windowList_);
    layout->addLayout(choices);

    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("partsNote"));
    note_->setWordWrap(true);
    parts_ = table("standardParts", {tr("Элемент"), tr("Расчет"), tr("Номинал")});
    // One column per figure; the rows: ideal, standard, deviation, and the 5th and 95th percentile.
    figures_ = table("figures", {});
    // Rows are indexed by FigureRow; FigureRows is their count, five.
    figures_->setRowCount(FigureRows);
    figures_->setVerticalHeaderLabels(
        {tr("Расчет"), tr("Номинал"), tr("Откл., %"), tr("Разброс 5 %"), tr("Разброс 95 %")});
    figures_->verticalHeader()->setVisible(true);
    figures_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    figures_->horizontalHeader()->setStretchLastSection(false); // the last column no wider than its share
    // Its height is fitted to the five rows and its columns share the width: no scroll bars,
    // which would hide the last row and column of a table laid out before it was shown.
    figures_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figures_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    yield_ = new QLabel;
    yield_->setObjectName(QStringLiteral("yield"));
    yield_->setWordWrap(true);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("toleranceProgress"));
    progress_->setFormat(tr("Сборки: %v из %m"));
    progress_->hide();
    setMinimumWidth(kPanelWidth);
    layout->addWidget(note_);
    layout->addWidget(parts_, 1);
    layout->addWidget(figures_);
    layout->addWidget(yield_);
    layout->addWidget(progress_);

    // Both the curve and the band go on the same frequency and gain axes as the ideal curve.
    auto attach = [&](QAbstractSeries* s) {
        chart_->addSeries(s);
        s->attachAxis(frequencyAxis);
        s->attachAxis(gainAxis);
    };
    lowEdge_ = new QLineSeries(this);
    highEdge_ = new QLineSeries(this);
    // The band fills between the high and low edge lines, which are parented to the panel; the
    // band itself and the standard curve are handed to the chart by addSeries.
    envelope_ = new QAreaSeries(highEdge_, lowEdge_);
    envelope_->setObjectName(QStringLiteral("spread"));
    envelope_->setColor(QColor(250, 150, 30, 110));
    envelope_->setBorderColor(QColor(220, 120, 20, 200));
    attach(envelope_);
    standardCurve_ = new QLineSeries;
    standardCurve_->setObjectName(QStringLiteral("standardGain"));
    // Dashed, so that the ideal curve shows where the two lie on each other.
    standardCurve_->setPen(QPen(QColor(200, 30, 30), 2, Qt::DashLine));
    attach(standardCurve_);
    // Starts with both new series empty and out of the legend until there is something to draw.
    clearCurves();

    connect(seriesList_, &QComboBox::activated, this, [this](int index) {
        // Item 0 is "нет", so item i stands for allSeries()[i - 1].
        chooseSeries(index == 0 ? std::nullopt : std::optional<ESeries>(allSeries()[std::size_t(index - 1)]));
        if (onSeriesChosen)
            onSeriesChosen(series_);
    });
    connect(toleranceList_, &QComboBox::activated, this, [this](int index) {
        chooseTolerance(index == 0 ? std::nullopt : std::optional<double>(toleranceList_->itemData(index).toDouble()));
    });
    connect(windowList_, &QComboBox::activated, this,
            [this](int index) { chooseYieldWindow(windowList_->itemData(index).toDouble()); });
    // The range comes from the worker's setProgressRange(0, builds), so the bar counts builds
    // done.
    connect(&watcher_, &QFutureWatcher<ToleranceResult>::progressRangeChanged, progress_, &QProgressBar::setRange);
    connect(&watcher_, &QFutureWatcher<ToleranceResult>::progressValueChanged, progress_, &QProgressBar::setValue);
    connect(&watcher_, &QFutureWatcher<ToleranceResult>::finished, this, &StandardPartsPanel::toleranceDone);
    // Tolerance and window only matter for rounded values, so they stay disabled until a series is
    // chosen.
    toleranceList_->setEnabled(false);
    windowList_->setEnabled(false);
}

// Cancelling makes the worker's callback return false so the analysis stops early, and waiting
// keeps the thread from outliving the panel.
StandardPartsPanel::~StandardPartsPanel() {
    if (watcher_.isRunning()) {
        watcher_.cancel();
        watcher_.waitForFinished();
    }
}

bool StandardPartsPanel::showDesign(std::shared_ptr<const PartsDesign> parts, QLineSeries* ideal,
                                    QAbstractAxis* frequencyAxis, double frequencyUnit_Hz, double bottom_dB) {
    // On a new ideal series the old one gets back its own name, and the new one's name is kept so
    // clearCurves can restore it after it is renamed "Расчетные значения".
    if (ideal_ != ideal) {
        if (ideal_)
            ideal_->setName(idealName_);
        ideal_ = ideal;
        idealName_ = ideal ? ideal->name() : QString();
    }
    // A null axis keeps the present one; a new one is moved onto both the curve and the band.
    if (frequencyAxis && frequencyAxis != frequencyAxis_) {
        for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(standardCurve_), static_cast<QAbstractSeries*>(envelope_)}) {
            s->detachAxis(frequencyAxis_);
            s->attachAxis(frequencyAxis);
        }
        frequencyAxis_ = frequencyAxis;
    }
    design_ = std::move(parts);
    frequencyUnit_ = frequencyUnit_Hz;
    bottom_ = bottom_dB;
    rebuild();
    // Tells the caller whether there is a design for the panel to show.
    return design_ != nullptr;
}

void StandardPartsPanel::chooseSeries(std::optional<ESeries> series) {
    series_ = series;
    // The box index is the series' enum value plus one, item 0 being "нет".
    seriesList_->setCurrentIndex(series ? int(*series) + 1 : 0);
    toleranceList_->setEnabled(series.has_value());
    windowList_->setEnabled(series.has_value());
    rebuild();
}

void StandardPartsPanel::chooseTolerance(std::optional<double> percent) {
    tolerance_ = percent;
    // No tolerance selects item 0, "нет".
    toleranceList_->setCurrentIndex(percent ? toleranceList_->findData(*percent) : 0);
    rebuild();
}

void StandardPartsPanel::chooseYieldWindow(double percent) {
    window_ = percent;
    windowList_->setCurrentIndex(windowList_->findData(percent));
    rebuild();
}

// Empties the standard curve and the band and takes both out of the legend; the ideal curve gets
// its own name back.
void StandardPartsPanel::clearCurves() {
    standardCurve_->clear();
    lowEdge_->clear();
    highEdge_->clear();
    showInLegend(chart_, standardCurve_, false);
    showInLegend(chart_, envelope_, false);
    if (ideal_)
        ideal_->setName(idealName_);
}

// Everything shown follows the design and the three choices: a change stops a run in progress.
void StandardPartsPanel::rebuild() {
    // The generation marks which run a delayed progress timer belongs to; a cancelled run is not
    // waited for, and its late signals are dropped by toleranceDone and the generation check.
    ++generation_;
    if (watcher_.isRunning())
        watcher_.cancel();
    progress_->hide();
    result_.reset();
    standard_.reset();
    clearCurves();
    note_->setText(design_ ? QString::fromStdString(design_->note) : QString());
    if (!design_) {
        showTable();
        return;
    }
    // The frequencies the figures are measured at depend on the design; the ideal figures come
    // from the circuit built with the computed values.
    const std::vector<double> frequencies = figureFrequencies(*design_);
    idealFigures_ = responseFigures(*design_, design_->build(design_->values()), frequencies);
    standardFigures_ = {};
    if (series_) {
        standard_ = roundToSeries(*design_, *series_);
        // Only a fully rounded set gives figures and a curve; otherwise the note names the part
        // that could not be rounded.
        if (standard_->outcome == StandardOutcome::Rounded) {
            const FilterCircuit circuit = design_->build(standard_->values);
            standardFigures_ = responseFigures(*design_, circuit, frequencies);
            QList<QPointF> curve;
            for (const ResponsePoint& p : frequencyResponse(circuit, figureFrequencies(*design_, kCurvePoints)))
                curve.append({p.frequency_Hz / frequencyUnit_, std::isfinite(p.gain_dB) ? p.gain_dB : bottom_});
            standardCurve_->replace(curve);
            standardCurve_->setName(tr("Номиналы %1").arg(QString::fromUtf8(seriesName(*series_))));
            showInLegend(chart_, standardCurve_, true);
            if (ideal_)
                ideal_->setName(tr("Расчетные значения"));
        } else {
            // The note names the part's computed value and the range of manufactured parts in bare
            // SI units with prefixes.
            const DesignPart& p = design_->parts[std::size_t(standard_->blamedPart)];
            const PartRange range = partRange(p.kind);
            note_->setText(tr("Стандартный номинал для %1 = %2 подобрать нельзя: значение вне "
                              "диапазона выпускаемых элементов (%3 … %4).")
                               .arg(translated(p.name), partValue(p, p.value),
                                    engineering(range.lowest, baseUnit(p.kind)),
                                    engineering(range.highest, baseUnit(p.kind))));
        }
    }
    showTable();
    // The analysis scatters the standard values, so it needs a chosen tolerance and a rounded set.
    if (tolerance_ && standard_ && standard_->outcome == StandardOutcome::Rounded)
        startTolerance();
}

void StandardPartsPanel::startTolerance() {
    // Copies for the worker: the lambda captures these by value and never reads the panel's
    // members, which a later rebuild may change while it runs.
    const std::shared_ptr<const PartsDesign> design = design_;
    const std::vector<double> values = standard_->values;
    // The yield is judged against the ideal design's value of the figure that decides it.
    const double reference = idealFigures_[yieldFigure(*design)];
    const ToleranceInput input{.tolerancePercent = *tolerance_, .yieldWindowPercent = window_};
    watcher_.setFuture(QtConcurrent::run([design, values, reference, input](QPromise<ToleranceResult>& promise) {
        promise.setProgressRange(0, input.builds);
        // The callback reports builds done and returns false once cancelled, which tells
        // toleranceAnalysis to stop.
        ToleranceResult r = toleranceAnalysis(*design, values, reference, input, [&promise](int done) {
            promise.setProgressValue(done);
            return !promise.isCanceled();
        });
        // A stopped run adds no result, which toleranceDone reads as nothing to show.
        if (!r.stopped)
            promise.addResult(std::move(r));
    }));
    yield_->setText(tr("Идет расчет разброса…"));
    // The bar appears only for runs still going after kBlink_ms, and only if no rebuild has
    // started a newer run since.
    QTimer::singleShot(kBlink_ms, this, [this, generation = generation_] {
        if (generation == generation_ && watcher_.isRunning())
            progress_->show();
    });
}

void StandardPartsPanel::toleranceDone() {
    // A cancelled or stopped run leaves the table and band as rebuild cleared them.
    if (watcher_.isCanceled() || watcher_.future().resultCount() == 0)
        return;
    result_ = watcher_.result();
    progress_->hide();
    drawEnvelope();
    showTable();
    emit toleranceFinished();
}

// Draws the band from the 5th and 95th percentile gains at each analysed frequency.
void StandardPartsPanel::drawEnvelope() {
    QList<QPointF> low, high;
    for (std::size_t i = 0; i < result_->frequencies_Hz.size(); ++i) {
        const double f = result_->frequencies_Hz[i] / frequencyUnit_;
        const double a = result_->lowGain_dB[i], b = result_->highGain_dB[i];
        // Non-finite gains and gains below the floor are pinned to bottom_, so the band never
        // reaches below the plot.
        low.append({f, std::isfinite(a) ? std::max(a, bottom_) : bottom_});
        high.append({f, std::isfinite(b) ? std::max(b, bottom_) : bottom_});
    }
    lowEdge_->replace(low);
    highEdge_->replace(high);
    envelope_->setName(tr("Разброс 5–95 %, допуск %1").arg(percentText(*tolerance_)));
    showInLegend(chart_, envelope_, true);
}

// Refills both tables and the yield line from the current state; with no design everything stays
// empty.
void StandardPartsPanel::showTable() {
    parts_->setRowCount(0);
    figures_->setColumnCount(0);
    yield_->clear();
    if (!design_)
        return;
    // The standard and deviation cells stay empty unless rounding succeeded, and the percentile
    // cells stay empty until a result exists.
    const bool rounded = standard_ && standard_->outcome == StandardOutcome::Rounded;
    parts_->setRowCount(int(design_->parts.size()));
    for (std::size_t i = 0; i < design_->parts.size(); ++i) {
        const DesignPart& p = design_->parts[i];
        setRow(parts_, int(i),
               {translated(p.name), partValue(p, p.value), rounded ? partValue(p, standard_->values[i]) : QString()});
    }
    // One column per figure the design reports, in that order.
    const std::vector<FigureKind> kinds = figuresOf(*design_);
    figures_->setColumnCount(int(kinds.size()));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const FigureKind k = kinds[i];
        figures_->setHorizontalHeaderItem(int(i), new QTableWidgetItem(figureName(k)));
        const QString cells[FigureRows] = {
            figureValue(k, idealFigures_[k]),
            rounded ? figureValue(k, standardFigures_[k]) : QString(),
            rounded ? deviationText(standardFigures_, idealFigures_, k) : QString(),
            result_ ? figureValue(k, (*result_)[k].low) : QString(),
            result_ ? figureValue(k, (*result_)[k].high) : QString(),
        };
        for (int r = 0; r < FigureRows; ++r) {
            auto* item = new QTableWidgetItem(cells[r]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            figures_->setItem(r, int(i), item);
        }
    }
    // All five rows in sight, without a scroll bar.
    figures_->resizeRowsToContents();
    // Header height plus the five rows plus both frame edges, so every row shows without a scroll
    // bar.
    figures_->setFixedHeight(figures_->horizontalHeader()->sizeHint().height() + figures_->verticalHeader()->length() +
                             2 * figures_->frameWidth());
    if (result_) {
        const FigureKind decides = yieldFigure(*design_);
        // The figure that decides the yield picks the wording; any kind other than Centre or
        // AnodeResistance reads as the cutoff frequency.
        const QString by = decides == FigureKind::Centre            ? tr("центральной частоты")
                           : decides == FigureKind::AnodeResistance ? tr("Rвх на f0")
                                                                    : tr("частоты среза");
        yield_->setText(
            tr("Выход годных: %1 % сборок (отклонение %2 не более %3; %4 сборок, допуск %5)")
                .arg(plot_units::shownLocale().toString(result_->yieldPercent, 'f', 1), by, percentText(window_))
                .arg(result_->builds)
                .arg(percentText(*tolerance_)));
    }
}

} // namespace kelvra
