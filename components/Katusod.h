// The air-core coil window: single-layer, multilayer and printed spiral coils, turns for a wanted
// inductance or the inductance of given turns, with an estimate of the coil's constructive Q.
#pragma once

#include "framework/CalculatorWindow.h"

namespace kelvra {

class Katusod : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Katusod(QWidget* parent = nullptr);

protected:
    Cycle cycle() override;
    void calculate(int startValue) override;

private:
    void showDrawing(int number);

    // The last inputs, kept while the window is open.
    double lkat = 0; // winding length l, mm
    double dn = 0;   // outer diameter Dn, mm
    double dv = 0;   // inner diameter Dv, mm
    double dpr = 0;  // wire diameter d, mm
    double xin = 0;  // wanted inductance, µH, or turns
};

} // namespace kelvra
