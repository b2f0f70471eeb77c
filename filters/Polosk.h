// The stripline band-pass filter window: parallel-coupled quarter-wave strip resonators on a
// substrate, from the pass band, order, characteristic, load and substrate; the centre frequency
// and the width, length and gap of each coupled section, a layout drawing and a report; "АЧХ" plots
// the response of the filter as shown.
#pragma once

#include "framework/CalculatorWindow.h"

#include <string>
#include <vector>

namespace kelvra {

class ResponsePlotCommand;

class Polosk : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Polosk(QWidget* parent = nullptr);

    // The report as the window holds it now: the inputs as the last Start read them, the result
    // rows as they stand. It is kept when a design is computed; "Сохранить" writes the kept one.
    std::vector<std::string> reportLines() const;

protected:
    Cycle cycle() override;
    void calculate(int startValue) override;

private:
    // Chebyshev of order 2: errsound, message 9, and Butterworth selected in its place.
    void refuseChebyshevOfOrder2();
    void clearRows();

    double nf = 0;   // order
    double rn = 0;   // load resistance, ohm
    double fniz = 0; // band edges, MHz as read
    double fverx = 0;
    double tf = 0;     // foil thickness, mm
    double hs = 0;     // substrate thickness, mm
    double er = 0;     // relative permittivity
    // The characteristic's word of the report and the plot's title (a text of the plot), once a
    // Start has chosen its table.
    const char* xname = nullptr;
    ResponsePlotCommand* responsePlot_ = nullptr;
    std::vector<std::string> rowTexts_; // the section rows' names and label texts
};

} // namespace kelvra
