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


std::vector<Choice> withLatinSpellings(std::vector<Choice> choices) {
    for (Choice& choice : choices) {
        const QString spelled = latinSpelling(choice.item);
        if (spelled == choice.item || spelled == choice.word)
            continue;
        bool unique = true;
        for (const Choice& other : choices)
            unique = unique && (&other == &choice || latinSpelling(other.item) != spelled);
        if (unique)
            choice.alsoAccepted << spelled;
    }
    return choices;
}

const Calculator* findCalculator(const QString& name) {
    for (const Calculator& calculator : calculators())
        if (calculator.name == name)
            return &calculator;
    return nullptr;
}

} // namespace kelvra::cli
