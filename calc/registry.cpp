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

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

Calculator describedCalculator(const CalculatorDescription& description, void (*compute)(Run&), bool asksQuestions) {
    Calculator calculator{fromView(description.name), fromView(description.title), fromView(description.about), {},
                          compute, asksQuestions, &description};
    for (const InputDescription& input : description.inputs) {
        InputDefinition definition{fromView(input.name), fromView(input.help), {}, fromView(input.defaultValue),
                                   input.kind == InputKind::StepNumber || input.kind == InputKind::OldName,
                                   fromView(input.renamedTo)};
        if (input.kind == InputKind::OldName)
            definition.help = "Old name of --" + definition.renamedTo;
        if (input.choices) {
            for (const ChoiceDescription& choice : input.choices())
                definition.choices.push_back({QString::fromStdString(choice.word), QString::fromStdString(choice.item)});
            if (input.latinSpellings)
                definition.choices = withLatinSpellings(std::move(definition.choices));
        }
        calculator.inputs.push_back(std::move(definition));
    }
    return calculator;
}

const Calculator* findCalculator(const QString& name) {
    for (const Calculator& calculator : calculators())
        if (calculator.name == name)
            return &calculator;
    return nullptr;
}

} // namespace kelvra::cli
