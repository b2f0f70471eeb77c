#include "filters/ResponsePlotCommand.h"

#include "filters/component_value.h"
#include "filters/standard_parts.h"
#include "framework/CalculatorWindow.h"
#include "framework/Modul1.h"
#include "framework/Modules.h"
#include "framework/Platform.h"
#include "framework/ReportFile.h"
#include "framework/report_line.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>

namespace kelvra {
namespace {

CreateResponseViewFunction givenMaker = nullptr;

CreateResponseViewFunction plotMaker() {
    if (givenMaker)
        return givenMaker;
    static const auto moduleMaker = reinterpret_cast<CreateResponseViewFunction>(
        moduleEntry(moduleCandidates(QStringLiteral("kelvra_plot")), kCreateResponseViewSymbol));
    return moduleMaker;
}

// errsound, then the message in a box with the program's title.
void refuse(const QString& message) {
    Modul1::errsound();
    platform().showMessage(message, MessageIcon::Stop, QString::fromUtf8(kApplicationTitle));
}

void refuseWrite(const QString& path, const QString& reason) {
    refuse(ResponsePlotCommand::tr("Не удалось записать файл\n%1\n(%2)\nПроверьте имя файла, папку и права доступа.")
               .arg(path, reason));
}

// The units of the parts as the report writes them (DesignPart::unit); a unit not listed is written
// as it is. The report keeps to letters every code page of its file holds.
[[maybe_unused]] constexpr const char* kReportUnits[] = {
    QT_TRANSLATE_NOOP("kelvra::ResponsePlotCommand", "Ом"),  QT_TRANSLATE_NOOP("kelvra::ResponsePlotCommand", "кОм"),
    QT_TRANSLATE_NOOP("kelvra::ResponsePlotCommand", "пФ"),  QT_TRANSLATE_NOOP("kelvra::ResponsePlotCommand", "нФ"),
    QT_TRANSLATE_NOOP("kelvra::ResponsePlotCommand", "мкФ"), QT_TRANSLATE_NOOP("kelvra::ResponsePlotCommand", "мкГ"),
};

std::string reportText(const QString& text) { return text.toStdString(); }

// A part's name as the parts panel shows it.
std::string partName(const DesignPart& part) {
    return QCoreApplication::translate("kelvra::StandardPartsPanel", part.name.c_str()).toStdString();
}

ResponseViewServices plotServices(const QString& helpPage) {
    return {
        .showHelp = [helpPage] { CalculatorWindow::openHelp(helpPage); },
        .askFileName = [](QWidget* owner, const QString& caption, const QString& filter) -> std::optional<QString> {
            // The dialog opens where the last picture or table went.
            static QString lastFolder = QDir::homePath();
            const QString path = platform().saveFileName(owner, caption, lastFolder, filter);
            if (path.isEmpty())
                return std::nullopt;
            lastFolder = QFileInfo(path).absolutePath();
            return path;
        },
        .refuseWrite = refuseWrite,
    };
}

} // namespace

void ResponsePlotCommand::usePlotMaker(CreateResponseViewFunction maker) { givenMaker = maker; }

ResponsePlotCommand::ResponsePlotCommand(CalculatorWindow* window, bool showsGroupDelay, QString helpPage)
    : QObject(window), window_(window), showsGroupDelay_(showsGroupDelay), helpPage_(std::move(helpPage)) {
    action_ = new QAction(tr("АЧХ"), window);
    action_->setObjectName(QStringLiteral("achh"));
    window->menuBar()->insertAction(window->helpAction(), action_);
    connect(action_, &QAction::triggered, this, [this] { open(); });
    window->setReportAddition([this] { return standardPartLines(); });
}

std::vector<std::string> ResponsePlotCommand::standardPartLines() const {
    if (!series_ || !design_ || !design_->parts)
        return {};
    const PartsDesign& parts = *design_->parts;
    const std::string series = seriesName(*series_);
    const StandardValues standard = roundToSeries(parts, *series_);
    if (standard.outcome != StandardOutcome::Rounded)
        return renderReport(
            {{reportText(tr("Стандартные номиналы (ряд %1) подобрать нельзя: %2 вне диапазона "
                            "выпускаемых элементов")
                             .arg(QString::fromStdString(series),
                                  QString::fromStdString(partName(parts.parts[std::size_t(standard.blamedPart)]))))}},
            reportDecimalSeparator());
    std::vector<ReportRow> rows{{reportText(tr("Стандартные номиналы (ряд %1)").arg(QString::fromStdString(series)))}};
    for (std::size_t i = 0; i < parts.parts.size(); ++i) {
        const DesignPart& p = parts.parts[i];
        // Three significant digits hold every series value; the unit's division leaves no tail.
        rows.push_back({partName(p) + ", " + reportText(tr(p.unit.c_str())) + " - ", zone,
                        roundComponent(standard.values[i] / p.unitSize, 0)});
    }
    return renderReport(rows, reportDecimalSeparator());
}

void ResponsePlotCommand::follow(ResponseDesign design) {
    curve_.reset();
    design_ = std::move(design);
    if (ResponseView* view = plot())
        view->setDesign(*design_);
}

void ResponsePlotCommand::follow(ResponseCurve curve) {
    design_.reset();
    curve_ = std::move(curve);
    if (ResponseView* view = plot())
        view->setCurve(*curve_);
}

ResponseView* ResponsePlotCommand::open() {
    if (!plot()) {
        const CreateResponseViewFunction make = plotMaker();
        if (!make) {
            refuse(tr("График АЧХ недоступен: не найден модуль kelvra_plot.\n"
                      "Переустановите программу."));
            return nullptr;
        }
        ResponseViewServices services = plotServices(helpPage_);
        services.series = series_;
        services.seriesChosen = [this](std::optional<ESeries> series) { series_ = series; };
        plot_ = make(showsGroupDelay_, std::move(services), window_);
        plotWindow_ = plot_->window();
        if (design_)
            plot_->setDesign(*design_);
        if (curve_)
            plot_->setCurve(*curve_);
    }
    plotWindow_->show();
    plotWindow_->raise();
    plotWindow_->activateWindow();
    return plot_;
}

} // namespace kelvra
