// The common-cathode tube amplifier window: stage 1 ("Старт 1") finds the anode current pulse from
// the input power, anode voltage, quiescent current and cutoff angle and checks it against the
// cathode emission; stage 2 ("Старт 2"), with the peak grid voltage and residual anode voltage the
// user reads off the tube's curves, gives the anode, grid and screen circuits, the averages for
// speech-like drive, the drive power, the gain and an intermodulation estimate.
#pragma once

#include "amplifiers/tube_common_cathode.h"
#include "framework/CalculatorWindow.h"

namespace kelvra {

class Lampk : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Lampk(QWidget* parent = nullptr);

    // The angle coefficients last found in ugol (as tabled, before the stage-1 correction).
    const TubeCutoffCoefficients& angle() const { return angle_; }

protected:
    Cycle cycle() override;

private:
    // What a stage ends in: the next waiting point of the cycle.
    enum class Next { Start1, Start2 };

    void opred();
    Next rasch1();
    Next rasch2();

    TubeCutoffCoefficients angle_{};
    CommonCathodeStage1Inputs stage1Inputs_{};
    CommonCathodeStage1Design stage1_{};
    CommonCathodeStage2Inputs stage2Inputs_{};
};

} // namespace kelvra
