// What a calculator is, written once and read by its window, by kelvra-calc and by its report: the
// inputs (command-line name with its unit, kind, the window control that holds it), the results
// (name, unit, decimals, the window field that shows it), the outcomes that refuse a design (the
// input and field refused, the reason in English) and the later steps. Plain data, like the
// window tables; each subsystem's engine holds the descriptions of its calculators.
//
// Adding a result: one row in the calculator's result table here, one field in the window's
// control table; the window writes it with showResults(description, {{"name", value}}) and
// kelvra-calc with run.show("name", value).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvra {

// Decimals of a result shown as computed, in the display form, not rounded.
inline constexpr int kAsComputed = -1;
// Decimals the computation gives together with the value, as they depend on its size; the window
// and kelvra-calc pass them with the value.
inline constexpr int kDecimalsOfComputation = -2;

// How the number of a result is written.
enum class ResultForm {
    Rounded,      // rounded half to even to `decimals`, in the display form
    SignPosition, // rounded, a blank before a value that is not negative, no zero before the point below 1
    Text,         // a text only; `text` when it is fixed, else the text the calculator gives
};

enum class InputKind {
    Number,     // a number every run gives
    StepNumber, // a number of a later step: given together with its step's inputs, or not at all
    Choice,     // one of a list of words
    OldName,    // a name of an earlier version, kept for one more version: `renamedTo` names the input now
    Replaced,   // an input of an earlier version that others replace, kept for one more version with its
                // own help: `renamedTo` says in words what replaces it
};

// A word accepted by a choice input and the list text of the window it stands for.
struct ChoiceDescription {
    std::string word;
    std::string item;
    std::string oldWord = {}; // the word of an earlier version, kept for one more version
    // The window's option button that stands for the word, where the window chooses by options
    // rather than from a list.
    std::string control = {};
};

// One mode in which an input applies: while the choice input `choice` stands at `word`. An input
// with such rows applies only where, for each choice the rows name, that choice stands at one of
// the words its rows give; it then sits in the `field` of the first row that matches and names one
// (else in the input's own field).
struct FieldInMode {
    std::string_view choice;
    std::string_view word;
    std::string_view field = {};
};
using ChoiceList = std::vector<ChoiceDescription> (*)();

struct InputDescription {
    std::string_view name;       // the command-line option without its dashes, the unit in the name
    std::string_view help;       // one line: what it is, with its unit
    std::string_view field = {}; // the window control holding it; empty where that depends on the mode
    InputKind kind = InputKind::Number;
    ChoiceList choices = nullptr;       // kind Choice
    std::string_view defaultValue = {}; // a choice taken when none is given
    std::string_view renamedTo = {};    // kind OldName
    bool latinSpellings = false;        // device names: kelvra-calc lists their Latin spelling too
    // The modes the input applies in, where the window holds it only in some (see FieldInMode);
    // empty: in every mode.
    std::span<const FieldInMode> modes = {};
};

struct ResultDescription {
    std::string_view name; // the command-line name; `#` stands for the number of a repeated result
    std::string_view unit; // SI-style unit text, empty for a pure number
    int decimals = kAsComputed;
    std::string_view field = {}; // the window field showing it; empty where it has none or it depends on the mode
    ResultForm form = ResultForm::Rounded;
    std::string_view text = {}; // form Text: the fixed text
    // Tells apart two ways of showing one result (e.g. "given": a value that was typed, shown as
    // it was read); empty for the usual one.
    std::string_view variant = {};
};

// A design refused for an outcome of the computation.
template <class Outcome>
struct OutcomeDescription {
    Outcome outcome;
    std::string_view input;  // the input refused; empty: the inputs together, or one that depends on the mode
    std::string_view field;  // the window field emptied; empty: none
    std::string_view reason; // for kelvra-calc, in English
    std::string_view name = "refused";
};

// A later step of the design (stage 2, the load characteristic), started by its own button.
struct StepDescription {
    std::string_view name;
    std::string_view about;
    std::string_view button = {}; // the window's button starting it
};

struct CalculatorDescription {
    std::string_view name;   // kelvra-calc's name of the calculator
    std::string_view window; // the window's objectName
    std::string_view title;  // what it computes, one line
    std::string_view about;  // more on its inputs and steps
    std::span<const InputDescription> inputs;
    std::span<const ResultDescription> results;
    std::span<const StepDescription> steps = {};

    // The rows by name; a name the description does not hold is a fault of the program and ends
    // it with a message naming the calculator and the name.
    const InputDescription& input(std::string_view inputName) const;
    const ResultDescription& result(std::string_view resultName, std::string_view variant = {}) const;
};

// `pattern` with its `#` replaced by `number` ("w#-width", 2 -> "w2-width").
std::string numberedName(std::string_view pattern, int number);

// A result rounded as its field shows it (as computed for kAsComputed); `decimals` stands for the
// row's where these are kDecimalsOfComputation.
double roundedAsShown(const ResultDescription& result, double value);
double roundedAsShown(const ResultDescription& result, double value, int decimals);

template <class Outcome>
const OutcomeDescription<Outcome>* findOutcome(std::span<const OutcomeDescription<Outcome>> table, Outcome outcome) {
    for (const OutcomeDescription<Outcome>& row : table)
        if (row.outcome == outcome)
            return &row;
    return nullptr;
}

} // namespace kelvra
