#include "calc/command_line.h"

#include "calc/registry.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>

#include <algorithm>

namespace kelvra::cli {

namespace {

const QString kProgram = "kelvra-calc";

struct CommonOptions {
    QCommandLineOption help{{"h", "help"}, "Show the inputs of the calculator, or this help."};
    QCommandLineOption list{"list", "List the calculators."};
    QCommandLineOption text{"text", "Print aligned lines instead of JSON."};
    QCommandLineOption json{"json", "Read designs as JSON objects, one a line, from <file> (- for standard input).",
                            "file"};
    QCommandLineOption answer{"answer", "Answer to the next question of the design (repeat in order).", "answer"};
};

QString inputHelp(const InputDefinition& input) {
    QString help = input.help;
    if (!input.choices.empty()) {
        QStringList words;
        for (const Choice& choice : input.choices)
            words << choice.word;
        help += ": " + words.join(", ");
    }
    if (!input.defaultValue.isEmpty())
        help += " (default " + input.defaultValue + ")";
    if (input.optional)
        help += " (optional step)";
    return help;
}

void writeReport(QTextStream& out, const RunReport& report, bool text, bool compact) {
    if (text)
        out << reportText(report.json);
    else
        out << QJsonDocument(report.json).toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented).trimmed()
            << '\n';
}

QString listText() {
    qsizetype width = 0;
    for (const Calculator& c : calculators())
        width = std::max(width, c.name.size());
    QString text;
    for (const Calculator& c : calculators())
        text += c.name.leftJustified(width) + "  " + c.title + '\n';
    return text;
}

QString generalHelp(QCommandLineParser& parser) {
    return parser.helpText() + "\nCalculators (kelvra-calc <calculator> --help shows the inputs of one):\n" +
           listText() +
           "\nExit codes: 0 computed, 2 bad usage, 3 refused design, 4 a question left without an answer.\n";
}

// One design of a batch: a JSON object of inputs, with "calculator" when the command line names
// none and "answers" for the questions. Inputs given on the command line hold for every line that
// does not give its own.
RunReport runLine(const QByteArray& line, int lineNumber, const Calculator* fixed, const QJsonObject& shared) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    const QString where = QString("line %1: ").arg(lineNumber);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return usageReport(fixed ? fixed->name : QString(), {},
                           where + (document.isNull() ? error.errorString() : "a design is a JSON object"));
    QJsonObject given = document.object();
    const Calculator* calculator = fixed;
    if (given.contains("calculator")) {
        calculator = findCalculator(given.take("calculator").toString());
        if (!calculator)
            return usageReport({}, "calculator", where + "no such calculator");
    }
    if (!calculator)
        return usageReport({}, "calculator", where + "no calculator named");
    if (calculator == fixed)
        for (auto it = shared.begin(); it != shared.end(); ++it)
            if (!given.contains(it.key()))
                given.insert(it.key(), it.value());
    QStringList answers;
    const QJsonValue answerValue = given.take("answers");
    for (const QJsonValue& answer : answerValue.toArray())
        answers << (answer.isDouble() ? QString::number(answer.toDouble(), 'g', 17) : answer.toString());
    return execute(*calculator, given, answers);
}

int runBatch(QIODevice& source, const Calculator* calculator, const QJsonObject& shared, bool text, QTextStream& out) {
    int exitCode = kExitOk;
    int lineNumber = 0;
    bool first = true;
    while (!source.atEnd()) {
        const QByteArray line = source.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty())
            continue;
        const RunReport report = runLine(line, lineNumber, calculator, shared);
        if (text && !first)
            out << '\n';
        first = false;
        writeReport(out, report, text, true);
        exitCode = std::max(exitCode, report.exitCode);
    }
    return exitCode;
}

} // namespace

int runCommandLine(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err) {
    const Calculator* calculator = nullptr;
    if (arguments.size() > 1 && !arguments.at(1).startsWith('-')) {
        calculator = findCalculator(arguments.at(1));
        if (!calculator) {
            writeReport(out, usageReport(arguments.at(1), "calculator", "no such calculator; --list lists them"),
                        arguments.contains("--text"), false);
            return kExitBadUsage;
        }
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(calculator ? calculator->title + ".\n" + calculator->description
                                                : "Kelvra calculators on the command line: every computation of "
                                                  "the suite, with JSON output.");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const CommonOptions common;
    parser.addOption(common.help);
    parser.addOption(common.list);
    parser.addOption(common.text);
    parser.addOption(common.json);
    if (calculator && calculator->asksQuestions)
        parser.addOption(common.answer);
    if (calculator) {
        for (const InputDefinition& input : calculator->inputs)
            parser.addOption(
                QCommandLineOption(input.name, inputHelp(input), input.choices.empty() ? "number" : "choice"));
        parser.addPositionalArgument(calculator->name, "The calculator.");
    } else {
        parser.addPositionalArgument("calculator", "One of the calculators --list shows.");
    }

    const bool text = arguments.contains("--text");
    if (!parser.parse(arguments)) {
        writeReport(out, usageReport(calculator ? calculator->name : QString(), {}, parser.errorText()), text, false);
        return kExitBadUsage;
    }
    if (parser.isSet(common.help)) {
        out << (calculator ? parser.helpText() : generalHelp(parser));
        return kExitOk;
    }
    if (parser.isSet(common.list)) {
        out << listText();
        return kExitOk;
    }
    if (parser.positionalArguments().size() > (calculator ? 1 : 0)) {
        writeReport(out,
                    usageReport(calculator ? calculator->name : QString(), {},
                                "unexpected argument " + parser.positionalArguments().last()),
                    text, false);
        return kExitBadUsage;
    }
    QJsonObject given;
    if (calculator)
        for (const InputDefinition& input : calculator->inputs)
            if (parser.isSet(input.name))
                given.insert(input.name, parser.value(input.name));
    if (parser.isSet(common.json)) {
        const QString path = parser.value(common.json);
        if (path == "-")
            return runBatch(*in.device(), calculator, given, text, out);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            writeReport(out, usageReport({}, "json", "cannot read " + path + ": " + file.errorString()), text, false);
            return kExitBadUsage;
        }
        return runBatch(file, calculator, given, text, out);
    }
    if (!calculator) {
        err << generalHelp(parser);
        return kExitBadUsage;
    }
    const RunReport report =
        execute(*calculator, given, calculator->asksQuestions ? parser.values(common.answer) : QStringList());
    writeReport(out, report, text, false);
    return report.exitCode;
}

} // namespace kelvra::cli
