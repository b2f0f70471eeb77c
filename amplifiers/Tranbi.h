// The bipolar-transistor power amplifier window: one of 44 built-in transistor types, supply
// voltage, upper frequency, cutoff angle and output power give the collector circuit, the drive
// power and gain, and the input circuit of a stage working with a cutoff angle.
#pragma once

#include "amplifiers/bipolar_amplifier.h"
#include "framework/CalculatorWindow.h"

namespace kelvra {

class Tranbi : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Tranbi(QWidget* parent = nullptr);

    // The data of the type and the angle last found in the lists (zeros until one is found).
    const BipolarTransistor& transistor() const { return transistor_; }
    const BipolarCutoffCoefficients& angle() const { return angle_; }

protected:
    void calculate(int startValue) override;

private:
    // The list lookups, run on every change of the list's text and every click in it.
    void param();
    void opred();

    BipolarTransistor transistor_{};
    BipolarCutoffCoefficients angle_{};
    double E = 0;  // supply voltage, V
    double P1 = 0; // output power, W
    double F = 0;  // upper frequency, MHz
};

} // namespace kelvra
