// One run of a command-line calculator: the inputs it was given (from options or a JSON line), the
// answers to its questions, and what it produced: the results with their units, the outcome, and
// the exit code. Reading an input, refusing one and asking a question end the run by exception, so
// a calculator is written top to bottom like the window it mirrors.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace kelvra::cli {

enum ExitCode {
    kExitOk = 0,
    kExitBadUsage = 2,   // unknown calculator or input, a missing input, a value that is no number
    kExitRefused = 3,    // the design refused an input or could not be completed
    kExitUnanswered = 4, // a question of the design had no answer left
};

// A word accepted by a choice input, and the list text of the window it stands for.
struct Choice {
    QString word;
    QString item;
};

struct InputDefinition {
    QString name; // option name without the dashes, units in the name
    QString help;
    std::vector<Choice> choices; // empty for a number
    QString defaultValue;        // used when the input is not given; empty: the input is required
    bool optional = false;       // may be left out altogether (a later step of the design)
};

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

    // A result rounded half to even to `decimals` as the window shows it (kShownAsComputed: as
    // computed, in the display form).
    void show(const QString& name, double value, int decimals, const QString& unit);
    void showText(const QString& name, const QString& text, const QString& unit = {});
    void note(const QString& key, const QJsonValue& value) { extra_.insert(key, value); }

    [[noreturn]] void refuse(const QString& input, const QString& reason, const QString& outcome = "refused");
    [[noreturn]] void badUsage(const QString& input, const QString& reason);

    // The next answer for a question; with no answer left the run ends with the question.
    QString ask(const QString& id, const QString& text, const QStringList& choices);
    double askNumber(const QString& id, const QString& text, double min, double max);

    void setOutcome(const QString& outcome) { outcome_ = outcome; }

    const Calculator& calculator() const { return calculator_; }

private:
    friend RunReport execute(const Calculator&, const QJsonObject&, const QStringList&);
    const InputDefinition& definition(const QString& name) const;
    QString rawText(const QString& name);

    const Calculator& calculator_;
    QJsonObject given_;
    QStringList answers_;
    int answersUsed_ = 0;
    QJsonObject inputs_;
    QJsonArray results_;
    QJsonArray questions_;
    QJsonObject extra_;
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
};

// The whole run: the JSON object and the exit code.
struct RunReport {
    QJsonObject json;
    int exitCode = kExitOk;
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

} // namespace kelvra::cli
