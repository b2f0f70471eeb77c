// The mains transformer window: the secondary windings are entered one at a time ("Ввести
// данные"), each entry renewing the overall power and the recommended core section; "Старт" then
// gives the turns and wire of every winding for the core section available, in a results grid
// that a text report can hold.
#pragma once

#include "framework/CalculatorWindow.h"
#include "power/mains_transformer.h"

#include <string>
#include <vector>

namespace kelvra {

class Trans : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Trans(QWidget* parent = nullptr);

    // "Старт": the design for the section in okno, run at once outside the cycle.
    void design();
    // The report as the window holds it now, a value never computed written as an empty value;
    // kept after each winding entered and each design, and "Сохранить" writes the kept one.
    std::vector<std::string> reportLines() const;

    const MainsTransformerState& state() const { return state_; }

    // The windings entered, as winding-k-voltage-v and winding-k-current-a; a design file's windings
    // are entered again one by one, as "Ввести данные" enters them, after the earlier ones are
    // forgotten.
    void captureKeptInputs(QJsonObject& design) const override;
    void restoreKeptInputs(const QJsonObject& design) override;

protected:
    // One winding entry ("Ввести данные").
    void calculate(int startValue) override;

private:
    void showrows();
    void filewrite();

    MainsTransformerState state_;
    MainsTransformerDesign design_; // the last design shown
    bool mainsVoltageRead_ = false; // an entry has read the mains voltage
    bool sectionRead_ = false;      // "Старт" has read the section
    bool designed_ = false;
};

} // namespace kelvra
