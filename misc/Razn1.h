// Two small calculators in one window: the ballast resistor of a zener-diode stabiliser, and the
// reactance of a capacitor or an inductor at a frequency in Hz, kHz or MHz. Each has its own Start
// button; one waiting point takes either.
#pragma once

#include "framework/CalculatorWindow.h"

namespace kelvra {

class Razn1 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Razn1(QWidget* parent = nullptr);

protected:
    Cycle cycle() override;
    void calculate(int startValue) override;

private:
    void stabiliser();
    void reactance();
    // Names the element, frequency and reactance fields for the options now selected.
    void nadpis();

    // The last inputs and results, kept while the window is open.
    double istab = 0; // zener current, mA
    double inag = 0;  // load current, mA
    double uin = 0;   // input voltage, V
    double ustab = 0; // zener voltage, V
    double rball = 0; // ballast resistor, kOhm
    double freq = 0;  // frequency in the unit chosen
    double elem = 0;  // capacitance or inductance in the unit its label names
    double xreak = 0; // reactance in the unit its label names
};

} // namespace kelvra
