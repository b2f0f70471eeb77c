#include "calc/registry.h"

namespace kelvra::cli {

const std::vector<Calculator>& calculators() {
    static const std::vector<Calculator> list = [] {
        std::vector<Calculator> all;
        addAmplifierCalculators(all);
        addFilterCalculators(all);
        addComponentCalculators(all);
        addPowerCalculators(all);
        addMiscCalculators(all);
        return all;
    }();
    return list;
}

const Calculator* findCalculator(const QString& name) {
    for (const Calculator& calculator : calculators())
        if (calculator.name == name)
            return &calculator;
    return nullptr;
}

} // namespace kelvra::cli
