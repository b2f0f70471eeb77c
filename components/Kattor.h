// The toroidal coil window: turns for a wanted inductance, inductance of a number of turns, or the
// permeability of an unknown core, for a ring core given by its diameters and height.
#pragma once

#include "framework/CalculatorWindow.h"

namespace kelvra {

class Kattor : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Kattor(QWidget* parent = nullptr);

protected:
    void calculate(int startValue) override;

private:
    // The last inputs and results, kept while the window is open.
    double vhod = 0;  // detal: µH, turns or µH at 5 turns, by option
    double mu = 0;    // detal1: relative permeability
    double dnar = 0;  // outer diameter D, mm
    double dvnu = 0;  // inner diameter d, mm
    double htor = 0;  // ring height h, mm
    double nvit = 0;  // turns
    double lind = 0;  // inductance, µH
    double mures = 0; // permeability
};

} // namespace kelvra
