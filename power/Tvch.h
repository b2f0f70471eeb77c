// The HF line-transformer window: a broadband transformer wound as a transmission line on a
// ferrite ring, from its impedance ratio, input impedance, band, wire and ring; and the chart
// window Tvg for choosing a twisted-wire line of the needed impedance.
#pragma once

#include "framework/CalculatorWindow.h"
#include "power/line_transformer.h"

#include <QPointer>
#include <QWidget>

namespace kelvra {

// The twisted-wire chart: characteristic impedance against wire diameter for three kinds of line.
// A window of its own, without commands; one at a time, released when closed.
class Tvg : public QWidget {
    Q_OBJECT
public:
    explicit Tvg(QWidget* parent = nullptr);
};

class Tvch : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Tvch(QWidget* parent = nullptr);

    // The chart window while it is open.
    Tvg* chart() const { return chart_; }

protected:
    void calculate(int startValue) override;

private:
    void kotra();
    void showChart();

    LineTransformerRatio ratio_; // of the last listed ratio the list's text matched
    LineTransformerInputs inputs_;
    LineTransformerDesign design_; // the last design shown
    QPointer<Tvg> chart_;
};

} // namespace kelvra
