// The planar capacitor window: the capacitance of a comb (interdigital) capacitor etched on a
// board substrate.
#pragma once

#include "framework/CalculatorWindow.h"

namespace kelvra {

class Cplan : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Cplan(QWidget* parent = nullptr);

protected:
    void calculate(int startValue) override;

private:
    // The last inputs and result, kept while the window is open.
    double epsp = 0; // relative permittivity of the substrate
    double wsec = 0; // section width, mm
    double gap = 0;  // gap between sections, mm
    double lsec = 0; // section length, mm
    double hsub = 0; // substrate thickness, mm
    double nsec = 0; // number of sections
    double cpl = 0;  // capacitance, pF
};

} // namespace kelvra
