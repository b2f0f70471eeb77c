// The field-effect-transistor power amplifier window: one of nine built-in transistor types, supply
// voltage, upper frequency, cutoff angle and output power give the drain circuit, the gate drive
// and input impedance, the drive power and gain of a stage working with a cutoff angle. Its close
// box closes it alone; only "Выход" brings the main window to the front.
#pragma once

#include "amplifiers/fet_amplifier.h"
#include "framework/CalculatorWindow.h"

namespace kelvra {

class Tranpo : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Tranpo(QWidget* parent = nullptr);

    // The data of the type and the angle last found in the lists (zeros until one is found).
    const FieldEffectTransistor& transistor() const { return transistor_; }
    const FieldEffectCutoffCoefficients& angle() const { return angle_; }

protected:
    void calculate(int startValue) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The list lookups, run on every change of the list's text and every click in it.
    void param();
    void opred();

    FieldEffectTransistor transistor_{};
    FieldEffectCutoffCoefficients angle_{};
    double E = 0;  // supply voltage, V
    double P1 = 0; // output power, W
    double F = 0;  // upper frequency, MHz
    bool exitChosen_ = false;
};

} // namespace kelvra
