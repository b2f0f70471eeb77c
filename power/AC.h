// The half-bridge converter window: "Старт 1" gives the overall power of the output transformer,
// "Старт 2" checks that the core actually used can carry it and gives the turns and wires of its
// primary and secondary.
#pragma once

#include "framework/CalculatorWindow.h"
#include "power/half_bridge_converter.h"

namespace kelvra {

class AC : public CalculatorWindow {
    Q_OBJECT
public:
    explicit AC(QWidget* parent = nullptr);

protected:
    Cycle cycle() override;

private:
    bool runStep1();
    bool runStep2();

    // The inputs as last read.
    double uout = 0;
    double iload = 0;
    double bm = 0;
    double fk = 0; // kHz as typed
    double us = 0;
    double ucesat = 0;
    double so = 0;
    double sc = 0;
    HalfBridgeStep1 step1_; // the last successful step 1, which step 2 builds on
};

} // namespace kelvra
