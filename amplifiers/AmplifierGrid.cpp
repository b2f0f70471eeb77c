#include "amplifiers/AmplifierGrid.h"

#include <QComboBox>

#include <map>

namespace kelvra {

const std::vector<const char*>& choiceItems(const InputDescription& input) {
    struct Items {
        std::vector<ChoiceDescription> choices;
        std::vector<const char*> texts;
    };
    static std::map<const InputDescription*, Items> lists;
    auto [at, added] = lists.try_emplace(&input);
    if (added) {
        at->second.choices = input.choices();
        for (const ChoiceDescription& choice : at->second.choices)
            at->second.texts.push_back(choice.item.c_str());
    }
    return at->second.texts;
}

void lookUpOnEveryChange(QComboBox* list, std::function<void()> lookup) {
    QObject::connect(list, &QComboBox::editTextChanged, list, [lookup] { lookup(); });
    QObject::connect(list, &QComboBox::activated, list, [lookup] { lookup(); });
}

} // namespace kelvra
