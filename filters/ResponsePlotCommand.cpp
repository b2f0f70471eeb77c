#include "filters/ResponsePlotCommand.h"

#include "framework/CalculatorWindow.h"
#include "framework/Modul1.h"
#include "framework/Modules.h"
#include "framework/Platform.h"

#include <QAction>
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
    refuse(QStringLiteral("Не удалось записать файл\n%1\n(%2)\nПроверьте имя файла, папку и права доступа.")
               .arg(path, reason));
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
    action_ = new QAction(QStringLiteral("АЧХ"), window);
    action_->setObjectName(QStringLiteral("achh"));
    window->menuBar()->insertAction(window->helpAction(), action_);
    connect(action_, &QAction::triggered, this, [this] { open(); });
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
            refuse(QStringLiteral("График АЧХ недоступен: не найден модуль kelvra_plot.\n"
                                  "Переустановите программу."));
            return nullptr;
        }
        plot_ = make(showsGroupDelay_, plotServices(helpPage_), window_);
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
