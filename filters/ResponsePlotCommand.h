// The menu item "АЧХ" of a filter window (between "Файл" and "Справка"): opens the window's one
// frequency-response plot, modeless, or brings it to the front; the plot follows every design the
// window computes.
#pragma once

#include "filters/ResponseView.h"

#include <QObject>
#include <QPointer>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMainWindow;

namespace kelvra {

class CalculatorWindow;

class ResponsePlotCommand : public QObject {
    Q_OBJECT
public:
    // The plot's "Справка" opens helpPage.
    ResponsePlotCommand(CalculatorWindow* window, bool showsGroupDelay, QString helpPage = QStringLiteral("achh.htm"));

    // The design the window has just computed.
    void follow(ResponseDesign design);
    // The curve of its own circuit a window has just computed.
    void follow(ResponseCurve curve);
    // Opens the plot or brings it to the front. Without the plot module: errsound, a message, and
    // nullptr.
    ResponseView* open();
    // The plot while its window is open.
    ResponseView* plot() const { return plotWindow_ ? plot_ : nullptr; }
    QAction* action() const { return action_; }

    // The series of standard values last chosen in the plot, nothing before any.
    std::optional<ESeries> series() const { return series_; }
    // The lines the window's report gains for that series: the standard value of each part of the
    // last design, in the window's units; none without a series or a design with parts.
    std::vector<std::string> standardPartLines() const;

    // Plots are made by the module kelvra_plot, loaded at the first "АЧХ"; a program that has the
    // plot window linked in (the tests) gives its own maker.
    static void usePlotMaker(CreateResponseViewFunction maker);

private:
    CalculatorWindow* window_;
    bool showsGroupDelay_;
    QAction* action_ = nullptr;
    QString helpPage_;
    std::optional<ResponseDesign> design_;
    std::optional<ESeries> series_;
    std::optional<ResponseCurve> curve_;
    QPointer<QMainWindow> plotWindow_;
    ResponseView* plot_ = nullptr;
};

} // namespace kelvra
