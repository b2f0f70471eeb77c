// The volume capacitor window: the capacitance of a stack of flat plates and of a cylindrical
// (coaxial) capacitor, with one dielectric for both and a Start command each.
#pragma once

#include "framework/CalculatorWindow.h"

namespace kelvra {

class Cplos : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Cplos(QWidget* parent = nullptr);

protected:
    void calculate(int startValue) override;

private:
    void calculateFlat();
    void calculateCylindrical();

    // The last inputs and results, kept while the window is open.
    double epsv = 0;  // relative permittivity
    double nob = 0;   // plates
    double sob = 0;   // plate area, cm²
    double hd = 0;    // dielectric thickness, mm
    double dout = 0;  // inner diameter of the outer cylinder, mm
    double din = 0;   // outer diameter of the inner cylinder, mm
    double ncyl = 0;  // cylinders
    double lcyl = 0;  // cylinder length, mm
    double cflat = 0; // pF
    double ccyl = 0;  // pF
};

} // namespace kelvra
