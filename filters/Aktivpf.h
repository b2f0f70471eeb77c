// The active band-pass filter window: centre frequency, band width, gain and capacitance in; the
// three resistors of the multiple-feedback circuit and its quality factor out, with a report.
#pragma once

#include "framework/CalculatorWindow.h"

#include <string>
#include <vector>

namespace kelvra {

class ResponsePlotCommand;

class Aktivpf : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Aktivpf(QWidget* parent = nullptr);

    // The report of the last successful calculation, kept when it is computed.
    std::vector<std::string> reportLines() const;

protected:
    void calculate(int startValue) override;

private:
    void saveCommand();

    // The inputs as last read and the results of the last successful calculation.
    double f0 = 0;         // centre frequency: kHz as read, Hz once designed
    double bw = 0;         // pass-band width: kHz as read, Hz once designed
    double kp = 0;         // gain at the centre frequency
    double cn = 0;         // capacitance of each capacitor, nF
    double q = 0;          // quality factor
    double res1 = 0;       // kOhm, rounded as shown
    double res2 = 0;       // kOhm, rounded as shown
    double res3 = 0;       // kOhm, rounded as shown
    bool designed = false; // a calculation has succeeded since the window opened
    // "АЧХ": the plot of the last computed design.
    ResponsePlotCommand* responsePlot_ = nullptr;
};

} // namespace kelvra
