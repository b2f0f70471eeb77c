// The active low- and high-pass filter window: a ladder of one to three op-amp sections of order 2
// to 6 with a Bessel, Butterworth or Chebyshev characteristic, from one fixed component value and
// the cutoff frequency; the other components in a grid of captions, a drawing and a report.
#pragma once

#include "filters/active_filter.h"
#include "framework/CalculatorWindow.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvra {

class ResponsePlotCommand;

class Aktivfnv : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Aktivfnv(QWidget* parent = nullptr);

    // The report as the window holds it now: type, characteristic and order as selected, the values
    // of the last successful calculation of the selected type. It is kept when a design is
    // computed; "Сохранить" writes the kept one.
    std::vector<std::string> reportLines() const;

protected:
    Cycle cycle() override;
    void calculate(int startValue) override;

private:
    FilterKind kind() const;
    void typeChosen(FilterKind chosen);
    void updateDrawing();

    double xar = 1; // characteristic: 1 Bessel, 2 Butterworth, 3 Chebyshev
    double nf = 0;  // order as the list gives it
    double fs = 0;  // cutoff frequency, Hz
    double nom = 0; // the fixed component as read: kOhm (low-pass) or uF (high-pass)
    // The last successful calculation of each type.
    std::optional<ActiveFilterResult> lowPass;
    std::optional<ActiveFilterResult> highPass;
    double lowPassNom = 0;
    double highPassNom = 0;
    // "АЧХ": the plot of the last computed design.
    ResponsePlotCommand* responsePlot_ = nullptr;
};

} // namespace kelvra
