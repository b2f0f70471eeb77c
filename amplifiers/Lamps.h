// The common-grid tube amplifier window: stage 1 ("Старт 1") finds the anode current pulse of a
// 90 degree stage from the input power and anode voltage; stage 2 ("Старт 2"), with the residual
// anode voltage and peak grid voltage the user reads off the tube's curves, gives the anode circuit,
// the drive power and input resistance, and checks the anode, screen and control grid dissipations.
#pragma once

#include "amplifiers/tube_common_grid.h"
#include "framework/CalculatorWindow.h"

namespace kelvra {

class Lamps : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Lamps(QWidget* parent = nullptr);

protected:
    Cycle cycle() override;

private:
    bool stage1();
    // False while the window is to wait for Start 2 again.
    bool stage2();

    CommonGridStage1Inputs stage1Inputs_{};
    CommonGridStage1Design stage1_{};
    CommonGridStage2Inputs stage2Inputs_{};
};

} // namespace kelvra
