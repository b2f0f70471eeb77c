// The rectifier window: a mains rectifier with a capacitor input filter, from its circuit, core,
// rectified voltage, ripple and load current; one point of its load characteristic; and an
// eleven-cell memory of result sets written together to a text report.
#pragma once

#include "framework/CalculatorWindow.h"
#include "framework/result_memory.h"
#include "power/rectifier.h"

#include <string>
#include <vector>

namespace kelvra {

class Vyprjam : public CalculatorWindow {
    Q_OBJECT
public:
    using Memory = ResultMemory<RectifierResultSet, rectifierMemoryCells>;

    explicit Vyprjam(QWidget* parent = nullptr);

    // "Нагрузочная характеристика": the output voltage at the load current in tokn.
    void naghar();
    // "Запомнить": the current result set into the next memory cell.
    void store();
    // Writes every stored set to reportpath; the memory is emptied once the file is written.
    void filewrite();

    const Memory& memory() const { return memory_; }
    // The report lines of one stored set, without the closing line of underscores.
    static std::vector<std::string> linesOfSet(const RectifierResultSet& set, const std::string& decimalSeparator);

protected:
    void calculate(int startValue) override;

private:
    RectifierState state_;
    Memory memory_;
};

} // namespace kelvra
