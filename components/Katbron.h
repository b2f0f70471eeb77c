// The pot-core coil window: turns for a wanted inductance, or the inductance of a number of turns,
// on one of the carbonyl-iron pot cores of its list.
#pragma once

#include "framework/CalculatorWindow.h"

namespace kelvra {

class Katbron : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Katbron(QWidget* parent = nullptr);

protected:
    void calculate(int startValue) override;

private:
    // The coefficient of the core named in sert; 0 while the text names no core.
    double kser = 0;
    double vvod = 0;   // sart: µH or turns, by option
    double rezult = 0; // the last result
};

} // namespace kelvra
