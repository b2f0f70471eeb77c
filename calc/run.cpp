#include "calc/run.h"

#include "framework/number_rules.h"

#include <QJsonDocument>

#include <cmath>

namespace kelvra::cli {

namespace {

// How a run ends early; caught by execute().
struct RunEnded {
    int exitCode;
    QString outcome;
    QJsonObject detail; // "error" or "question"
    QString detailKey;
};

} // namespace

Run::Run(const Calculator& calculator, QJsonObject given, QStringList answers)
    : calculator_(calculator), given_(std::move(given)), answers_(std::move(answers)) {}

const InputDefinition& Run::definition(const QString& name) const {
    for (const InputDefinition& input : calculator_.inputs)
        if (input.name == name)
            return input;
    qFatal("calculator %s reads an undeclared input %s", qPrintable(calculator_.name), qPrintable(name));
}

bool Run::given(const QString& name) const { return given_.contains(name); }

bool Run::anyGiven(const QStringList& names) const {
    for (const QString& name : names)
        if (given(name))
            return true;
    return false;
}

QString Run::rawText(const QString& name) {
    const InputDefinition& input = definition(name);
    if (!given_.contains(name)) {
        if (input.defaultValue.isEmpty())
            badUsage(name, "the input is required");
        return input.defaultValue;
    }
    const QJsonValue value = given_.value(name);
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isString())
        return value.toString().trimmed();
    badUsage(name, "give a number or a text");
}

double Run::number(const QString& name) {
    const QString text = rawText(name);
    bool ok = false;
    // A decimal comma is read as the windows read it.
    const double value = QString(text).replace(',', '.').toDouble(&ok);
    if (!ok)
        badUsage(name, QString("\"%1\" is not a number").arg(text));
    inputs_.insert(name, value);
    return value;
}

double Run::positive(const QString& name) {
    const double value = number(name);
    if (!(value > 0) || !std::isfinite(value))
        refuse(name, "must be a number greater than 0");
    return value;
}

QString Run::item(const QString& name) {
    const InputDefinition& input = definition(name);
    const QString text = rawText(name);
    for (const Choice& choice : input.choices) {
        if (text == choice.word || text == choice.item) {
            inputs_.insert(name, choice.word);
            return choice.item;
        }
    }
    QStringList words;
    for (const Choice& choice : input.choices)
        words << choice.word;
    badUsage(name, QString("\"%1\" is not one of: %2").arg(text, words.join(", ")));
}

void Run::show(const QString& name, double value, int decimals, const QString& unit) {
    const double shown = decimals == kShownAsComputed ? value : roundHalfEven(value, decimals);
    const std::string text = decimals == kShownAsComputed ? displayText(value) : displayRounded(value, decimals);
    QJsonObject result{{"name", name}, {"unit", unit}, {"text", QString::fromStdString(text)}};
    if (std::isfinite(shown))
        result.insert("value", shown);
    results_.append(result);
}

void Run::showText(const QString& name, const QString& text, const QString& unit) {
    results_.append(QJsonObject{{"name", name}, {"unit", unit}, {"text", text}});
}

void Run::refuse(const QString& input, const QString& reason, const QString& outcome) {
    QJsonObject error{{"reason", reason}};
    error.insert("input", input.isEmpty() ? QJsonValue() : QJsonValue(input));
    throw RunEnded{kExitRefused, outcome, error, "error"};
}

void Run::badUsage(const QString& input, const QString& reason) {
    QJsonObject error{{"reason", reason}};
    error.insert("input", input.isEmpty() ? QJsonValue() : QJsonValue(input));
    throw RunEnded{kExitBadUsage, "bad-usage", error, "error"};
}

QString Run::ask(const QString& id, const QString& text, const QStringList& choices) {
    QJsonObject question{{"id", id}, {"text", text}};
    if (!choices.isEmpty())
        question.insert("choices", QJsonArray::fromStringList(choices));
    if (answersUsed_ >= answers_.size())
        throw RunEnded{kExitUnanswered, "unanswered", question, "question"};
    const QString answer = answers_.at(answersUsed_++).trimmed();
    question.insert("answer", answer);
    questions_.append(question);
    if (!choices.isEmpty() && !choices.contains(answer))
        badUsage("answer", QString("\"%1\" does not answer %2: give one of %3").arg(answer, id, choices.join(", ")));
    return answer;
}

double Run::askNumber(const QString& id, const QString& text, double min, double max) {
    const QString answer = ask(id, text, {});
    bool ok = false;
    const double value = QString(answer).replace(',', '.').toDouble(&ok);
    if (!ok)
        badUsage("answer", QString("\"%1\" is not a number").arg(answer));
    if (!(value >= min && value <= max))
        refuse("answer", QString("%1 must lie from %2 to %3").arg(id).arg(min).arg(max));
    return value;
}

RunReport execute(const Calculator& calculator, const QJsonObject& given, const QStringList& answers) {
    Run run(calculator, given, answers);
    RunReport report;
    QJsonObject ending;
    QString endingKey;
    try {
        for (auto it = given.begin(); it != given.end(); ++it) {
            bool known = false;
            for (const InputDefinition& input : calculator.inputs)
                known = known || input.name == it.key();
            if (!known)
                run.badUsage(it.key(), "no such input of " + calculator.name);
        }
        calculator.compute(run);
    } catch (const RunEnded& ended) {
        report.exitCode = ended.exitCode;
        run.outcome_ = ended.outcome;
        ending = ended.detail;
        endingKey = ended.detailKey;
    }
    QJsonObject& json = report.json;
    json.insert("calculator", calculator.name);
    json.insert("inputs", run.inputs_);
    if (calculator.asksQuestions)
        json.insert("questions", run.questions_);
    json.insert("results", run.results_);
    for (auto it = run.extra_.begin(); it != run.extra_.end(); ++it)
        json.insert(it.key(), it.value());
    json.insert("outcome", run.outcome_);
    if (!endingKey.isEmpty())
        json.insert(endingKey, ending);
    return report;
}

RunReport usageReport(const QString& calculator, const QString& input, const QString& reason) {
    QJsonObject error{{"reason", reason}};
    error.insert("input", input.isEmpty() ? QJsonValue() : QJsonValue(input));
    QJsonObject json{{"outcome", "bad-usage"}, {"error", error}};
    json.insert("calculator", calculator.isEmpty() ? QJsonValue() : QJsonValue(calculator));
    return {json, kExitBadUsage};
}

namespace {

QString valueText(const QJsonValue& value) {
    if (value.isDouble())
        return QString::fromStdString(displayText(value.toDouble()));
    if (value.isString())
        return value.toString();
    if (value.isNull() || value.isUndefined())
        return "-";
    return QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

void appendAligned(QStringList& lines, const std::vector<std::pair<QString, QString>>& rows, const QString& indent) {
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    for (const auto& [name, text] : rows)
        lines << (indent + name.leftJustified(width) + "  " + text).trimmed().prepend(indent);
}

} // namespace

QString reportText(const QJsonObject& report) {
    QStringList lines;
    std::vector<std::pair<QString, QString>> head;
    head.emplace_back("calculator", valueText(report.value("calculator")));
    head.emplace_back("outcome", valueText(report.value("outcome")));
    appendAligned(lines, head, "");
    const QJsonObject inputs = report.value("inputs").toObject();
    if (!inputs.isEmpty()) {
        lines << "inputs:";
        std::vector<std::pair<QString, QString>> rows;
        for (auto it = inputs.begin(); it != inputs.end(); ++it)
            rows.emplace_back(it.key(), valueText(it.value()));
        appendAligned(lines, rows, "  ");
    }
    const QJsonArray questions = report.value("questions").toArray();
    if (!questions.isEmpty()) {
        lines << "questions:";
        std::vector<std::pair<QString, QString>> rows;
        for (const QJsonValue& q : questions)
            rows.emplace_back(q.toObject().value("id").toString(), q.toObject().value("answer").toString());
        appendAligned(lines, rows, "  ");
    }
    const QJsonArray results = report.value("results").toArray();
    if (!results.isEmpty()) {
        lines << "results:";
        std::vector<std::pair<QString, QString>> rows;
        for (const QJsonValue& r : results) {
            const QJsonObject result = r.toObject();
            const QString unit = result.value("unit").toString();
            rows.emplace_back(result.value("name").toString(),
                              result.value("text").toString() + (unit.isEmpty() ? QString() : " " + unit));
        }
        appendAligned(lines, rows, "  ");
    }
    for (const char* key : {"error", "question"}) {
        if (!report.contains(key))
            continue;
        lines << QString(key) + ":";
        const QJsonObject detail = report.value(key).toObject();
        std::vector<std::pair<QString, QString>> rows;
        for (auto it = detail.begin(); it != detail.end(); ++it)
            rows.emplace_back(it.key(), valueText(it.value()));
        appendAligned(lines, rows, "  ");
    }
    return lines.join('\n') + '\n';
}

} // namespace kelvra::cli
