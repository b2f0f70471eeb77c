// The push-pull converter window: "Старт 1" gives the core section and transistor stress that the
// output needs, "Старт 2" the base divider, turns and wires for the core actually used; both steps
// can be written to a text report.
#pragma once

#include "framework/CalculatorWindow.h"
#include "power/push_pull_converter.h"

#include <string>
#include <vector>

namespace kelvra {

class DCA : public CalculatorWindow {
    Q_OBJECT
public:
    explicit DCA(QWidget* parent = nullptr);

    // The report of the last successful run of each step, a value of a step that never ran
    // written as an empty value; kept after each step, and "Сохранить" writes the kept one.
    std::vector<std::string> reportLines() const;

protected:
    Cycle cycle() override;

private:
    bool runStep1();
    bool runStep2();
    void filewrite();

    // The inputs as last read.
    double uout = 0;
    double iload = 0;
    double bm = 0;
    double fk = 0;
    double beta = 0;
    double us = 0;
    double eta = 0;
    double sc = 0;
    double ube = 0;
    // The last successful run of each step.
    PushPullStep1 step1_;
    PushPullStep2 step2_;
    bool haveStep1_ = false;
    bool haveStep2_ = false;
};

} // namespace kelvra
