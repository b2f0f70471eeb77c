// One run of a command-line calculator: the inputs it was given (from options or a JSON line), the
// answers to its questions, and what it produced: the results with their units, the outcome, and
// the exit code. Reading an input, refusing one and asking a question end the run by exception, so
// a calculator is written top to bottom like the window it mirrors.
#pragma once

#include "framework/calculator_description.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace kelvra::cli {

enum ExitCode {
    kExitOk = 0,
    kExitBadUsage = 2,   // unknown calculator or input, a missing input, a value that is no number
    kExitRefused = 3,    // the design refused an input or could not be completed
    kExitUnanswered = 4, // a question of the design had no answer left
};

// A word accepted by a choice input, and the list text of the window it stands for. `alsoAccepted`
// holds other spellings (the Latin look-alike of a Cyrillic name); `oldWord` the word of an earlier
// version, kept for one more version.
struct Choice {
    QString word;
    QString item;
    QStringList alsoAccepted = {};
    QString oldWord = {};
};

struct InputDefinition {
    QString name; // option name without the dashes, units in the name
    QString help;
    std::vector<Choice> choices; // empty for a number
    QString defaultValue;        // used when the input is not given; empty: the input is required
    bool optional = false;       // may be left out altogether (a later step of the design)
    // Set for a name of an earlier version, kept for one more version: the input now to give. When
    // it names an input of the calculator the value given is moved there.
    QString renamedTo = {};
};

// Reads a number typed on the command line or given as a JSON text: a sign, digits with one full
// stop or one decimal comma, an exponent; nothing else. A comma before exactly three digits reads
// like a thousands separator and is refused as ambiguous. False with the reason when the text is no
// finite number.
bool readStrictNumber(const QString& text, double* value, QString* reason);

// A device or core name with each Cyrillic letter that has a Latin look-alike written in Latin
// (and П as P, which has none): the spelling typed on a Latin keyboard.
QString latinSpelling(const QString& name);

struct Calculator;
struct RunReport;
RunReport execute(const Calculator& calculator, const QJsonObject& given, const QStringList& answers);

class Run {
public:
    Run(const Calculator& calculator, QJsonObject given, QStringList answers);

    // A number input; one not given takes its default, or ends the run as bad usage.
    double number(const QString& name);
    // A number input that must be greater than 0 (the common check of the windows).
    double positive(const QString& name);
    // The list text of a choice input.
    QString item(const QString& name);
    bool given(const QString& name) const;
    // True when any of the inputs is given; then all of them are required.
    bool anyGiven(const QStringList& names) const;
    // Notes as missing every one of these inputs that is not given, so that all missing inputs are
    // named at once, before the run reads them.
    void expect(const QStringList& names);
    // Notes a missing input described in words (one of several options).
    void noteMissing(const QString& description);
    // Ends the run as bad usage naming every missing input, when any is missing.
    void endIfMissing();

    // A result rounded half to even to `decimals` as the window shows it (kShownAsComputed: as
    // computed, in the display form).
    void show(const QString& name, double value, int decimals, const QString& unit);
    // A result whose number is shown in sign-position form: a blank before a value that is not
    // negative, no zero before the point below 1 (the window's texts of a few results).
    void showSigned(const QString& name, double value, const QString& unit);
    // A result shown as a text only; its value is null.
    void showText(const QString& name, const QString& text, const QString& unit = {});
    void note(const QString& key, const QJsonValue& value) { extra_.insert(key, value); }
    // The SPICE netlist of the computed circuit, for --spice; kept only when the run completes.
    void setNetlist(std::string netlist) { netlist_ = std::move(netlist); }

    // A result of the calculator's description, with its unit, decimals and form.
    void show(std::string_view name, double value, std::string_view variant = {});
    // The same for a result whose decimals the computation gives (kDecimalsOfComputation).
    void showWithDecimals(std::string_view name, double value, int decimals, std::string_view variant = {});
    // A repeated result: the description's `#` in its name replaced by `number`.
    void showNumbered(std::string_view pattern, int number, double value);
    // A text result of the description: its fixed text, or `text` where the calculator gives it.
    void showTextResult(std::string_view name, const QString& text = {});

    [[noreturn]] void refuse(const QString& input, const QString& reason, const QString& outcome = "refused");
    [[noreturn]] void badUsage(const QString& input, const QString& reason);

    // The next answer for a question; with no answer left the run ends with the question.
    QString ask(const QString& id, const QString& text, const QStringList& choices);
    double askNumber(const QString& id, const QString& text, double min, double max);

    void setOutcome(const QString& outcome) {
        endIfMissing();
        outcome_ = outcome;
    }

    const Calculator& calculator() const { return calculator_; }

private:
    friend RunReport execute(const Calculator&, const QJsonObject&, const QStringList&);
    const InputDefinition& definition(const QString& name) const;
    // The text of an input, or an empty text for a required input not given (noted as missing).
    QString rawText(const QString& name, bool* missing);
    void addResult(const QString& name, const QString& text, const QJsonValue& shown, const QJsonValue& full,
                   const QString& unit);

    const Calculator& calculator_;
    QJsonObject given_;
    QStringList answers_;
    int answersUsed_ = 0;
    QJsonObject inputs_;
    QJsonArray results_;
    QJsonObject values_; // result name: full-precision number, null for a text
    QStringList missing_;
    QJsonArray questions_;
    QJsonObject extra_;
    std::string netlist_;
    QString outcome_ = "computed";
};

inline constexpr int kShownAsComputed = -1;

struct Calculator {
    QString name;
    QString title;       // what it computes, one line
    QString description; // more on its inputs and steps, for --help
    std::vector<InputDefinition> inputs;
    void (*compute)(Run&) = nullptr;
    bool asksQuestions = false;
    const CalculatorDescription* described = nullptr; // the description it was made of
    bool writesNetlist = false; // its design is a circuit that --spice writes
};

// A calculator of kelvra-calc made of its description (name, texts, inputs) and the lines that
// run it.
Calculator describedCalculator(const CalculatorDescription& description, void (*compute)(Run&),
                               bool asksQuestions = false);

// The whole run: the JSON object and the exit code.
struct RunReport {
    QJsonObject json;
    int exitCode = kExitOk;
    std::string netlist; // of a completed design of a calculator that writes one
};

RunReport execute(const Calculator& calculator, const QJsonObject& given, const QStringList& answers);

// A report for bad usage before any calculator could run.
RunReport usageReport(const QString& calculator, const QString& input, const QString& reason);

// The report as aligned lines.
QString reportText(const QJsonObject& report);

// Refuses the input named for an outcome found in the table.
template <class Outcome>
struct OutcomeRefusal {
    Outcome outcome;
    const char* input; // nullptr: the inputs together
    const char* reason;
    const char* name = "refused";
};

template <class Outcome, std::size_t N>
void refuseOutcome(Run& run, Outcome outcome, const OutcomeRefusal<Outcome> (&table)[N]) {
    for (const OutcomeRefusal<Outcome>& row : table)
        if (row.outcome == outcome)
            run.refuse(row.input ? QString::fromUtf8(row.input) : QString(), QString::fromUtf8(row.reason),
                       QString::fromUtf8(row.name));
}

// The input that holds a window field in the mode of a run, for outcomes whose description names
// the field only.
struct FieldInput {
    std::string_view field;
    QString input;
};

// Refuses an outcome as the description's row says. A row naming a field but no input (the field
// holds another input in each mode) refuses the input `inputs` gives for that field; a row naming
// neither refuses the input `inputs` gives for the empty field, or none.
template <class Outcome>
void refuseOutcome(Run& run, Outcome outcome, std::span<const OutcomeDescription<Outcome>> table,
                   std::initializer_list<FieldInput> inputs = {}) {
    const OutcomeDescription<Outcome>* row = findOutcome(table, outcome);
    if (!row)
        return;
    QString input = QString::fromUtf8(row->input.data(), qsizetype(row->input.size()));
    // A pair with an empty field gives the input of a row that names neither (both depend on the mode).
    if (input.isEmpty())
        for (const FieldInput& pair : inputs)
            if (pair.field == row->field)
                input = pair.input;
    run.refuse(input, QString::fromUtf8(row->reason.data(), qsizetype(row->reason.size())),
               QString::fromUtf8(row->name.data(), qsizetype(row->name.size())));
}

} // namespace kelvra::cli
