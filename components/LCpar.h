// The LC circuit window: the unknown one of inductance, capacitance and resonant frequency from the
// other two, and the circuit's characteristic impedance, unloaded Q, resonant resistances,
// bandwidth and selectivity.
#pragma once

#include "framework/CalculatorWindow.h"

namespace kelvra {

class ResponsePlotCommand;

class LCpar : public CalculatorWindow {
    Q_OBJECT
public:
    explicit LCpar(QWidget* parent = nullptr);

protected:
    void calculate(int startValue) override;

private:
    // The last circuit, kept while the window is open.
    double first = 0;       // data: C (pF), or L (µH) when the capacitance is unknown
    double second = 0;      // data1: f (MHz), or L (µH) when the frequency is unknown
    double lkon = 0;        // L, µH
    double ckon = 0;        // C, pF
    double fkon = 0;        // f, MHz
    double rpot = 0;        // loss resistance, ohms
    double rho = 0;         // characteristic impedance, ohms
    double qkon = 0;        // unloaded Q
    double bandwidth = 0;   // kHz
    double selectivity = 0; // dB at 10 % detuning
    ResponsePlotCommand* responsePlot_ = nullptr; // "АЧХ": the resonance curve of the last circuit
};

} // namespace kelvra
