// The passive LC filter window: low- or high-pass ladder of order 3, 5, 7 or 9 with a Butterworth,
// Chebyshev or Cauer characteristic, from the load resistance and the cutoff frequency; up to nine
// ladder elements and the Cauer resonating capacitors, a drawing of the ladder and a report.
#pragma once

#include "filters/filter_tables.h"
#include "framework/CalculatorWindow.h"

#include <string>
#include <vector>

namespace kelvra {

class ResponsePlotCommand;

class Passfil : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Passfil(QWidget* parent = nullptr);

    // The report as the window holds it now: the options and order as they stand, the element
    // fields as they show. It is kept when a design is computed; "Сохранить" writes the kept one.
    std::vector<std::string> reportLines() const;

protected:
    Cycle cycle() override;
    void calculate(int startValue) override;

private:
    FilterKind kind() const;
    PassiveCharacteristic characteristic() const;
    void risfil();
    // The order list was chosen, or a characteristic option became selected.
    void orderChosen();
    void characteristicChosen(PassiveCharacteristic chosen);
    // Cauer of order 3: errsound, message 10, and Butterworth selected in its place.
    void refuseCauerOfOrder3();
    // Greys every element label and empties every element field, then enables the labels of the
    // elements that the order (and Cauer) use.
    void deakt(bool cauer);

    double nf = 3; // the filter order: 3 until an order is chosen
    double rn = 0; // load resistance, ohm
    double fc = 0; // cutoff frequency, kHz
    // "АЧХ": the plot of the last computed design.
    ResponsePlotCommand* responsePlot_ = nullptr;
};

} // namespace kelvra
