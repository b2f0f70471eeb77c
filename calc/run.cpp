#include "calc/run.h"

#include "framework/number_rules.h"

#include <QJsonDocument>
#include <QRegularExpression>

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

void Run::expect(const QStringList& names) {
    for (const QString& name : names)
        if (!given(name) && definition(name).defaultValue.isEmpty())
            noteMissing(name);
}

void Run::noteMissing(const QString& description) {
    if (!missing_.contains(description))
        missing_ << description;
}

void Run::endIfMissing() {
    if (missing_.isEmpty())
        return;
    QJsonObject error{{"input", missing_.first()},
                      {"reason", (missing_.size() == 1 ? "the input is required: " : "the inputs are required: ") +
                                     missing_.join(", ")},
                      {"missing", QJsonArray::fromStringList(missing_)}};
    results_ = {};
    values_ = {};
    throw RunEnded{kExitBadUsage, "bad-usage", error, "error"};
}

QString Run::rawText(const QString& name, bool* missing) {
    const InputDefinition& input = definition(name);
    *missing = false;
    if (!given_.contains(name)) {
        if (input.defaultValue.isEmpty()) {
            // The run goes on reading, so that every missing input is named at once.
            noteMissing(name);
            *missing = true;
        }
        return input.defaultValue;
    }
    const QJsonValue value = given_.value(name);
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isString())
        return value.toString().trimmed();
    badUsage(name, "give a number or a text");
}

bool readStrictNumber(const QString& text, double* value, QString* reason) {
    static const QRegularExpression form(QStringLiteral("^[+-]?(?:\\d+(?:[.,]\\d*)?|[.,]\\d+)(?:[eE][+-]?\\d+)?$"));
    static const QRegularExpression grouping(QStringLiteral("^[+-]?[1-9]\\d*,\\d{3}(?:[eE]|$)"));
    if (!form.match(text).hasMatch()) {
        *reason = QString("\"%1\" is not a number").arg(text);
        return false;
    }
    if (grouping.match(text).hasMatch()) {
        *reason = QString("\"%1\" is ambiguous: a comma before three digits reads as a thousands separator; "
                          "write the number without it, or with a full stop for the decimals")
                      .arg(text);
        return false;
    }
    *value = QString(text).replace(',', '.').toDouble();
    if (!std::isfinite(*value)) {
        *reason = QString("\"%1\" is beyond the range of numbers").arg(text);
        return false;
    }
    return true;
}

double Run::number(const QString& name) {
    bool missing = false;
    const QString text = rawText(name, &missing);
    if (missing)
        return 1; // stands in for the missing input until every input is read
    double value = 0;
    QString reason;
    if (!readStrictNumber(text, &value, &reason))
        badUsage(name, reason);
    inputs_.insert(name, value);
    return value;
}

double Run::positive(const QString& name) {
    const double value = number(name);
    if (!(value > 0) || !std::isfinite(value))
        refuse(name, "must be a number greater than 0");
    return value;
}

QString latinSpelling(const QString& name) {
    static const QString cyrillic = QString::fromUtf8("АВЕКМНОРСТХПаеокрсх");
    static const QString latin = QStringLiteral("ABEKMHOPCTXPaeokpcx");
    QString spelled = name;
    for (QChar& c : spelled)
        if (const qsizetype at = cyrillic.indexOf(c); at >= 0)
            c = latin.at(at);
    return spelled;
}

namespace {

bool accepts(const Choice& choice, const QString& text) {
    return text == choice.word || text == choice.item || choice.alsoAccepted.contains(text) ||
           (!choice.oldWord.isEmpty() && text == choice.oldWord);
}

} // namespace

QString Run::item(const QString& name) {
    const InputDefinition& input = definition(name);
    bool missing = false;
    const QString text = rawText(name, &missing);
    if (missing)
        return input.choices.front().item;
    for (const Choice& choice : input.choices) {
        if (accepts(choice, text)) {
            inputs_.insert(name, choice.word);
            return choice.item;
        }
    }
    // Latin and Cyrillic look-alikes mixed in any way name the one choice they spell.
    const QString spelled = latinSpelling(text);
    const Choice* match = nullptr;
    int matches = 0;
    for (const Choice& choice : input.choices)
        if (latinSpelling(choice.item) == spelled) {
            match = &choice;
            ++matches;
        }
    if (matches == 1) {
        inputs_.insert(name, match->word);
        return match->item;
    }
    QStringList words;
    for (const Choice& choice : input.choices)
        words << choice.word;
    badUsage(name, QString("\"%1\" is not one of: %2").arg(text, words.join(", ")));
}

void Run::addResult(const QString& name, const QString& text, const QJsonValue& shown, const QJsonValue& full,
                    const QString& unit) {
    endIfMissing();
    QJsonObject result{{"name", name}, {"unit", unit}, {"text", text}};
    if (!shown.isNull())
        result.insert("value", shown);
    results_.append(result);
    values_.insert(name, full);
}

namespace {

QJsonValue finiteOrNull(double x) { return std::isfinite(x) ? QJsonValue(x) : QJsonValue(); }

} // namespace

void Run::show(const QString& name, double value, int decimals, const QString& unit) {
    const double shown = decimals == kShownAsComputed ? value : roundHalfEven(value, decimals);
    const std::string text = decimals == kShownAsComputed ? displayText(value) : displayRounded(value, decimals);
    addResult(name, QString::fromStdString(text), finiteOrNull(shown), finiteOrNull(value), unit);
}

void Run::showSigned(const QString& name, double value, const QString& unit) {
    addResult(name, QString::fromStdString(signPositionText(value)), finiteOrNull(value), finiteOrNull(value), unit);
}

void Run::showText(const QString& name, const QString& text, const QString& unit) {
    addResult(name, text, QJsonValue(), QJsonValue(), unit);
}

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

void Run::show(std::string_view name, double value, std::string_view variant) {
    const ResultDescription& result = calculator_.described->result(name, variant);
    switch (result.form) {
    case ResultForm::Rounded:
        show(fromView(name), value, result.decimals, fromView(result.unit));
        break;
    case ResultForm::SignPosition:
        showSigned(fromView(name), roundedAsShown(result, value), fromView(result.unit));
        break;
    case ResultForm::Text:
        showText(fromView(name), fromView(result.text), fromView(result.unit));
        break;
    }
}

void Run::showWithDecimals(std::string_view name, double value, int decimals, std::string_view variant) {
    const ResultDescription& result = calculator_.described->result(name, variant);
    const int shown = result.decimals == kDecimalsOfComputation ? decimals : result.decimals;
    show(fromView(name), value, shown, fromView(result.unit));
}

void Run::showNumbered(std::string_view pattern, int number, double value) {
    const ResultDescription& result = calculator_.described->result(pattern);
    const QString name = QString::fromStdString(numberedName(pattern, number));
    if (result.form == ResultForm::SignPosition)
        showSigned(name, roundedAsShown(result, value), fromView(result.unit));
    else
        show(name, value, result.decimals, fromView(result.unit));
}

void Run::showTextResult(std::string_view name, const QString& text) {
    const ResultDescription& result = calculator_.described->result(name);
    showText(fromView(name), text.isEmpty() ? fromView(result.text) : text, fromView(result.unit));
}

void Run::refuse(const QString& input, const QString& reason, const QString& outcome) {
    endIfMissing();
    QJsonObject error{{"reason", reason}};
    error.insert("input", input.isEmpty() ? QJsonValue() : QJsonValue(input));
    throw RunEnded{kExitRefused, outcome, error, "error"};
}

void Run::badUsage(const QString& input, const QString& reason) {
    // Bad usage designs nothing: results of an earlier step are not kept.
    results_ = {};
    values_ = {};
    QJsonObject error{{"reason", reason}};
    error.insert("input", input.isEmpty() ? QJsonValue() : QJsonValue(input));
    throw RunEnded{kExitBadUsage, "bad-usage", error, "error"};
}

QString Run::ask(const QString& id, const QString& text, const QStringList& choices) {
    endIfMissing();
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
    double value = 0;
    QString reason;
    if (!readStrictNumber(answer, &value, &reason))
        badUsage("answer", reason);
    if (!(value >= min && value <= max))
        refuse("answer", QString("%1 must lie from %2 to %3").arg(id).arg(min).arg(max));
    return value;
}

namespace {

const InputDefinition* inputNamed(const Calculator& calculator, const QString& name) {
    for (const InputDefinition& input : calculator.inputs)
        if (input.name == name)
            return &input;
    return nullptr;
}

} // namespace

// The inputs given under a name of an earlier version move to their present name.
static QJsonObject presentNames(const Calculator& calculator, const QJsonObject& given, QString* clash) {
    QJsonObject renamed = given;
    for (auto it = given.begin(); it != given.end(); ++it) {
        const InputDefinition* input = inputNamed(calculator, it.key());
        if (!input || input->renamedTo.isEmpty() || !inputNamed(calculator, input->renamedTo))
            continue;
        if (given.contains(input->renamedTo)) {
            *clash = it.key();
            continue;
        }
        renamed.remove(it.key());
        renamed.insert(input->renamedTo, it.value());
    }
    return renamed;
}

RunReport execute(const Calculator& calculator, const QJsonObject& givenAsNamed, const QStringList& answers) {
    QString clash;
    const QJsonObject given = presentNames(calculator, givenAsNamed, &clash);
    Run run(calculator, given, answers);
    RunReport report;
    QJsonObject ending;
    QString endingKey;
    try {
        for (auto it = given.begin(); it != given.end(); ++it)
            if (!inputNamed(calculator, it.key()))
                run.badUsage(it.key(), "no such input of " + calculator.name);
        if (!clash.isEmpty())
            run.badUsage(clash, "given twice: under its old name and as --" +
                                    inputNamed(calculator, clash)->renamedTo);
        calculator.compute(run);
        run.endIfMissing();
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
    json.insert("values", run.values_);
    for (auto it = run.extra_.begin(); it != run.extra_.end(); ++it)
        json.insert(it.key(), it.value());
    json.insert("outcome", run.outcome_);
    if (!endingKey.isEmpty())
        json.insert(endingKey, ending);
    if (report.exitCode == kExitOk)
        report.netlist = std::move(run.netlist_);
    return report;
}

RunReport usageReport(const QString& calculator, const QString& input, const QString& reason) {
    QJsonObject error{{"reason", reason}};
    error.insert("input", input.isEmpty() ? QJsonValue() : QJsonValue(input));
    // The same keys as a run's report, so that a script reads every output alike.
    QJsonObject json{{"outcome", "bad-usage"}, {"error", error}, {"results", QJsonArray()}, {"values", QJsonObject()}};
    json.insert("calculator", calculator.isEmpty() ? QJsonValue() : QJsonValue(calculator));
    return {json, kExitBadUsage, {}};
}

namespace {

QString valueText(const QJsonValue& value) {
    if (value.isDouble())
        return QString::fromStdString(displayText(value.toDouble()));
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool() ? "yes" : "no";
    if (value.isNull() || value.isUndefined())
        return "-";
    return QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

void appendAligned(QStringList& lines, const std::vector<std::pair<QString, QString>>& rows, const QString& indent) {
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    // The text stands as it is, leading blanks included; only an empty text leaves no blanks behind.
    for (const auto& [name, text] : rows)
        lines << (text.isEmpty() ? indent + name : indent + name.leftJustified(width) + "  " + text);
}

} // namespace

QString reportText(const QJsonObject& report) {
    QStringList lines;
    std::vector<std::pair<QString, QString>> head;
    head.emplace_back("calculator", valueText(report.value("calculator")));
    if (report.contains("line"))
        head.emplace_back("line", valueText(report.value("line")));
    if (report.contains("id"))
        head.emplace_back("id", report.value("id").isString()
                                    ? QString::fromUtf8(QJsonDocument(QJsonArray{report.value("id")})
                                                            .toJson(QJsonDocument::Compact))
                                          .chopped(1)
                                          .mid(1)
                                    : valueText(report.value("id")));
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
    for (const char* key : {"error", "question", "netlist"}) {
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
