// The combination-frequency window: for a mixer's lower frequency F1 and higher frequency F2, one
// of them a range, the range of the output (sum or difference) and the list of combination products
// that fall on the output somewhere in that range.
#pragma once

#include "framework/CalculatorWindow.h"

namespace kelvra {

class Komb : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Komb(QWidget* parent = nullptr);

protected:
    void calculate(int startValue) override;

private:
    // The three fields as last read, in screen order (kHz): with F1 variable the F1 range a..b and
    // F2 = c; with F2 variable F1 = a and the F2 range b..c.
    double a = 0;
    double b = 0;
    double c = 0;
};

} // namespace kelvra
