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

namespace {

// The Latin letters typed for the Cyrillic letters of device and core names: the look-alikes, and П
// as P, which has none.
QString latinSpelling(const QString& name) {
    static const QString cyrillic = QString::fromUtf8("АВЕКМНОРСТХПаеокрсх");
    static const QString latin = QStringLiteral("ABEKMHOPCTXPaeokpcx");
    QString spelled = name;
    for (QChar& c : spelled)
        if (const qsizetype at = cyrillic.indexOf(c); at >= 0)
            c = latin.at(at);
    return spelled;
}

} // namespace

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
