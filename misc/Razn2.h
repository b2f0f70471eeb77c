// The voltage divider window: input voltage, output voltage and the total resistance (or the total
// series capacitance) in, the two divider elements out, for a resistive or a capacitive divider.
#pragma once

#include "framework/CalculatorWindow.h"

namespace kelvra {

class Razn2 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Razn2(QWidget* parent = nullptr);

protected:
    void calculate(int startValue) override;

private:
    // The last inputs and results, kept while the window is open.
    double uvx = 0;   // input voltage, V
    double uvyx = 0;  // output voltage, V
    double obsh = 0;  // total resistance or capacitance, in the user's unit
    double elem1 = 0; // R1 or C1, in the unit of the total
    double elem2 = 0; // R2 or C2
};

} // namespace kelvra
