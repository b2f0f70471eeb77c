// The calculators of kelvra-calc, in the order --list shows them.
#pragma once

#include "calc/run.h"

#include <vector>

namespace kelvra::cli {

const std::vector<Calculator>& calculators();
const Calculator* findCalculator(const QString& name);

// Each subsystem adds its calculators.
void addAmplifierCalculators(std::vector<Calculator>& list);
void addFilterCalculators(std::vector<Calculator>& list);
void addComponentCalculators(std::vector<Calculator>& list);
void addPowerCalculators(std::vector<Calculator>& list);
void addMiscCalculators(std::vector<Calculator>& list);

// A calculator whose designs are circuits: --spice writes their netlist.
inline Calculator writingNetlist(Calculator calculator) {
    calculator.writesNetlist = true;
    return calculator;
}

// A number input that every run must give.
inline InputDefinition numberInput(const char* name, const char* help) { return {name, help, {}, {}, false}; }
// A number input of a later step, given together with the other inputs of that step or not at all.
inline InputDefinition stepInput(const char* name, const char* help) { return {name, help, {}, {}, true}; }
// A name of an earlier version, kept for one more version and listed apart in --help.
inline InputDefinition oldName(const char* name, const char* renamedTo) {
    return {name, QString("Old name of --") + renamedTo, {}, {}, true, renamedTo};
}
// The choices with the Latin spelling of each Cyrillic name accepted too (KT920A for KT920А, KP901
// for КП901), where that spelling names one choice only.
std::vector<Choice> withLatinSpellings(std::vector<Choice> choices);
inline InputDefinition choiceInput(const char* name, const char* help, std::vector<Choice> choices,
                                   const char* defaultValue = "") {
    return {name, help, std::move(choices), defaultValue, false};
}

} // namespace kelvra::cli
