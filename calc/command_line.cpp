#include "calc/command_line.h"

#include "calc/registry.h"
#include "framework/DesignFile.h"
#include "framework/number_rules.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

namespace kelvra::cli {

namespace {

const QString kProgram = "kelvra-calc";

// The calculators whose designs --spice writes, for its help and its refusal.
QString netlistCalculators() {
    QStringList names;
    for (const Calculator& c : calculators())
        if (c.writesNetlist)
            names << c.name;
    return names.join(", ");
}

struct CommonOptions {
    QCommandLineOption help{{"h", "help"}, "Show the inputs of the calculator, or this help."};
    QCommandLineOption version{"version", "Show the version of kelvra-calc."};
    QCommandLineOption list{"list", "List the calculators."};
    QCommandLineOption text{"text", "Print aligned lines instead of JSON."};
    QCommandLineOption json{"json",
                            "Read designs as JSON objects, one a line, from <file> (- for standard input); a file "
                            "holding one JSON object over several lines, such as a design file, is one design.",
                            "file"};
    QCommandLineOption save{"save",
                            "Write the design computed (the inputs read and the answers used) to <file> as a design "
                            "file, which the calculator's window opens.",
                            "file"};
    QCommandLineOption answer{"answer",
                              "Answer to the next question of the design (repeat in order); with --json, for "
                              "every line that gives no \"answers\".",
                              "answer"};
    QCommandLineOption spice{"spice",
                             "Write the SPICE netlist of the computed circuit to <file>, ready for ngspice -b (" +
                                 netlistCalculators() + ").",
                             "file"};
};

// The options that take no value; every other option is followed by its value.
const QStringList kFlags{"-h", "--help", "-help", "--version", "-version", "--list", "-list", "--text", "-text"};

QString choiceText(const Choice& choice) {
    return choice.alsoAccepted.isEmpty() ? choice.word : choice.word + " (" + choice.alsoAccepted.join(", ") + ")";
}

QString inputHelp(const InputDefinition& input) {
    QString help = input.help;
    if (!input.choices.empty()) {
        QStringList words;
        for (const Choice& choice : input.choices)
            words << choiceText(choice);
        help += ": " + words.join(", ");
    }
    if (!input.defaultValue.isEmpty())
        help += " (default " + input.defaultValue + ")";
    if (input.optional)
        help += " (optional)";
    return help;
}

// The names of an earlier version still accepted, for the end of a calculator's help.
QString oldNamesHelp(const Calculator& calculator) {
    QString text;
    for (const InputDefinition& input : calculator.inputs) {
        if (input.renamedTo.isEmpty())
            continue;
        bool moved = false;
        for (const InputDefinition& other : calculator.inputs)
            moved = moved || other.name == input.renamedTo;
        text += "  --" + input.name + "  now " + (moved ? "--" + input.renamedTo : input.renamedTo) + "\n";
    }
    for (const InputDefinition& input : calculator.inputs)
        for (const Choice& choice : input.choices)
            if (!choice.oldWord.isEmpty())
                text += "  --" + input.name + " " + choice.oldWord + "  now " + choice.word + "\n";
    return text.isEmpty() ? QString()
                          : "\nOld names, accepted in this version and gone in the next one:\n" + text;
}

const QString kNumbersHelp =
    "\nNumbers: digits with a full stop or a decimal comma (1.5 or 1,5) and an exponent (2.2e-3); no "
    "thousands separators (1,000 is refused as ambiguous), no nan or inf. The unit is part of each "
    "option's name; options without one take a pure number (--total of voltage-divider takes any unit).\n"
    "\nOutput: results holds each result as the window shows it: text exactly as the window's field "
    "(leading blanks included) and value, the shown rounding; values maps each result name to the "
    "number as computed, at full precision (null for a result that is a text only, such as \"---\").\n";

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
           listText() + kNumbersHelp +
           "\nBatches (--json): one JSON object a line, with the option names as keys, \"calculator\" where "
           "the command line names none, \"answers\": [...] for the questions and \"id\" (any JSON value, "
           "echoed). Output line N answers input line N: a blank or broken line gives an error; every "
           "output of a batch carries its \"line\". A file holding one JSON object over several lines (a "
           "design file, *.kelvra.json) is one design; its \"schema\" is the version of the design file "
           "and is not an input.\n"
           "\nDesign files (--save): the design computed, or refused, as a JSON object of the batch form, "
           "which the calculator's window opens with \"Файл\" / \"Открыть расчет…\".\n"
           "\nExit codes: 0 computed, 2 bad usage (or a --spice file that cannot be written), 3 refused design, 4 a question left without an answer.\n";
}

struct Shared {
    const Calculator* calculator = nullptr;
    QJsonObject inputs;  // given on the command line
    QStringList answers; // given on the command line
};

// One design of a batch: a JSON object of inputs, with "calculator" when the command line names
// none, "answers" for the questions and "id" to be echoed. Inputs and answers given on the command
// line hold for every line that does not give its own.
RunReport runLine(const QByteArray& line, const Shared& shared) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    const QString calculatorName = shared.calculator ? shared.calculator->name : QString();
    if (line.isEmpty())
        return usageReport(calculatorName, {}, "the line is blank: give a design as a JSON object");
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return usageReport(calculatorName, {}, document.isNull() ? error.errorString() : "a design is a JSON object");
    QJsonObject given = document.object();
    const QJsonValue id = given.take("id");
    given.remove(QLatin1String(design::kSchemaKey));
    const Calculator* calculator = shared.calculator;
    if (given.contains("calculator")) {
        calculator = findCalculator(given.take("calculator").toString());
        if (!calculator)
            return usageReport({}, "calculator", "no such calculator");
    }
    if (!calculator)
        return usageReport({}, "calculator", "no calculator named");
    if (calculator == shared.calculator)
        for (auto it = shared.inputs.begin(); it != shared.inputs.end(); ++it)
            if (!given.contains(it.key()))
                given.insert(it.key(), it.value());
    QStringList answers = shared.answers;
    if (given.contains("answers")) {
        answers.clear();
        for (const QJsonValue& answer : given.take("answers").toArray())
            answers << (answer.isDouble() ? QString::number(answer.toDouble(), 'g', 17) : answer.toString());
    }
    RunReport report = execute(*calculator, given, answers);
    if (!id.isUndefined())
        report.json.insert("id", id);
    return report;
}

// The design of a run: its calculator, the inputs it read (numbers and words) and the answers it used,
// a number where the question asked for one.
QJsonObject designOf(const RunReport& report) {
    QJsonObject design{{design::kCalculatorKey, report.json.value("calculator")}};
    const Calculator* calculator = findCalculator(report.json.value("calculator").toString());
    const QJsonObject inputs = report.json.value("inputs").toObject();
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        // A choice is written as its word, also where the word is a number (a drive margin).
        bool choice = false;
        for (const InputDefinition& input : calculator ? calculator->inputs : std::vector<InputDefinition>{})
            choice = choice || (input.name == it.key() && !input.choices.empty());
        design.insert(it.key(), choice && it.value().isDouble()
                                    ? QJsonValue(QString::fromStdString(displayText(it.value().toDouble())))
                                    : it.value());
    }
    if (report.json.contains("questions")) {
        QJsonArray answers;
        for (const QJsonValue& question : report.json.value("questions").toArray()) {
            const QString answer = question.toObject().value("answer").toString();
            double value = 0;
            QString reason;
            if (!question.toObject().contains("choices") && readStrictNumber(answer, &value, &reason))
                answers.append(value);
            else
                answers.append(answer);
        }
        design.insert(design::kAnswersKey, answers);
    }
    return design;
}

// --save: the design of a run that computed or refused it; nothing for bad usage or a question
// left unanswered.
int saveDesign(const QString& path, const RunReport& report, int designs, QTextStream& err) {
    if (designs != 1) {
        err << "kelvra-calc: --save writes one design; the batch held " << designs << ", no file written\n";
        return kExitBadUsage;
    }
    if (report.exitCode != kExitOk && report.exitCode != kExitRefused) {
        err << "kelvra-calc: nothing was designed, " << path << " not written\n";
        return report.exitCode;
    }
    QString reason;
    if (!design::writeWhole(path, design::fileText(designOf(report)), &reason)) {
        err << "kelvra-calc: cannot write " << path << ": " << reason << '\n';
        return kExitBadUsage;
    }
    return report.exitCode;
}

int runBatch(QIODevice& source, const Shared& shared, bool text, QTextStream& out, RunReport* last = nullptr,
             int* designs = nullptr) {
    int exitCode = kExitOk;
    int lineNumber = 0;
    while (!source.atEnd()) {
        const QByteArray raw = source.readLine();
        if (raw.isEmpty()) // the end of a stream that atEnd() could not foresee
            break;
        const QByteArray line = raw.trimmed();
        ++lineNumber;
        RunReport report = runLine(line, shared);
        report.json.insert("line", lineNumber);
        if (report.json.contains("error")) {
            QJsonObject error = report.json.value("error").toObject();
            error.insert("line", lineNumber);
            error.insert("reason", QString("line %1: %2").arg(lineNumber).arg(error.value("reason").toString()));
            report.json.insert("error", error);
        }
        if (text && lineNumber > 1)
            out << '\n';
        writeReport(out, report, text, true);
        exitCode = std::max(exitCode, report.exitCode);
        if (last)
            *last = report;
    }
    if (designs)
        *designs = lineNumber;
    return exitCode;
}

// Why --spice cannot be served, or nothing when it can.
QString netlistRefusal(const Calculator* calculator, bool batch) {
    if (batch)
        return "--spice writes the netlist of one design: give its inputs as options, not with --json";
    if (!calculator)
        return "--spice needs a calculator";
    if (!calculator->writesNetlist)
        return calculator->name + " computes no circuit to write as a SPICE netlist; --spice serves " +
               netlistCalculators();
    return {};
}

// Writes the netlist of a completed design whole, leaving an earlier file as it was when the
// write fails; the report tells which happened under "netlist".
void writeNetlist(const QString& path, RunReport& report) {
    QJsonObject told{{"file", path}};
    if (report.exitCode != kExitOk || report.netlist.empty()) {
        told.insert("written", false);
        told.insert("reason", "the design was not completed, so there is no circuit to write");
        report.json.insert("netlist", told);
        return;
    }
    QSaveFile file(path);
    const QByteArray bytes = QByteArray::fromStdString(report.netlist);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit();
    told.insert("written", written);
    if (!written) {
        told.insert("reason", "cannot write " + path + ": " + file.errorString());
        report.exitCode = kExitBadUsage;
    }
    report.json.insert("netlist", told);
}

// A file of several lines that is one JSON object as a whole (an indented design file) is one
// design; any other file is read a line at a time.
int runFile(QFile& file, const Shared& shared, bool text, QTextStream& out, RunReport* last, int* designs) {
    const QByteArray content = file.readAll();
    QJsonParseError error;
    const QJsonDocument whole = QJsonDocument::fromJson(content, &error);
    QBuffer source;
    if (content.trimmed().contains('\n') && error.error == QJsonParseError::NoError && whole.isObject())
        source.setData(QJsonDocument(whole.object()).toJson(QJsonDocument::Compact));
    else
        source.setData(content);
    source.open(QIODevice::ReadOnly);
    return runBatch(source, shared, text, out, last, designs);
}

// The calculator may stand anywhere among the arguments: it is the first argument that is neither
// an option nor an option's value. Returns its position, or 0 for none.
qsizetype calculatorPosition(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == "--") // everything after it is positional
            return i + 1 < arguments.size() ? i + 1 : 0;
        if (!argument.startsWith('-') || argument == "-")
            return i;
        if (!kFlags.contains(argument) && !argument.contains('='))
            ++i; // the option's value
    }
    return 0;
}

} // namespace

int runCommandLine(const QStringList& givenArguments, QTextStream& in, QTextStream& out, QTextStream& err) {
    QStringList arguments = givenArguments;
    const bool text = arguments.contains("--text") || arguments.contains("-text");
    const Calculator* calculator = nullptr;
    if (const qsizetype at = calculatorPosition(arguments); at > 0) {
        calculator = findCalculator(arguments.at(at));
        if (!calculator) {
            writeReport(out, usageReport(arguments.at(at), "calculator", "no such calculator; --list lists them"),
                        text, false);
            return kExitBadUsage;
        }
        arguments.removeAt(at);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(calculator ? calculator->title + ".\n" + calculator->description
                                                : "Kelvra calculators on the command line: every computation of "
                                                  "the suite, with JSON output.");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const CommonOptions common;
    for (const QCommandLineOption& option :
         {common.help, common.version, common.list, common.text, common.json, common.spice, common.save})
        parser.addOption(option);
    if (!calculator || calculator->asksQuestions)
        parser.addOption(common.answer);
    if (calculator) {
        for (const InputDefinition& input : calculator->inputs) {
            QCommandLineOption option(input.name, inputHelp(input), input.choices.empty() ? "number" : "choice");
            if (!input.renamedTo.isEmpty())
                option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        parser.addPositionalArgument(calculator->name, "The calculator (anywhere among the arguments).");
    } else {
        parser.addPositionalArgument("calculator", "One of the calculators --list shows, anywhere among the arguments.");
    }

    if (!parser.parse(arguments)) {
        writeReport(out, usageReport(calculator ? calculator->name : QString(), {}, parser.errorText()), text, false);
        return kExitBadUsage;
    }
    if (parser.isSet(common.help)) {
        out << (calculator ? parser.helpText() + oldNamesHelp(*calculator) + kNumbersHelp : generalHelp(parser));
        return kExitOk;
    }
    if (parser.isSet(common.version)) {
        out << kProgram << ' ' << KELVRA_VERSION << '\n';
        return kExitOk;
    }
    if (parser.isSet(common.list)) {
        out << listText();
        return kExitOk;
    }
    if (!parser.positionalArguments().isEmpty()) {
        writeReport(out,
                    usageReport(calculator ? calculator->name : QString(), {},
                                "unexpected argument " + parser.positionalArguments().first()),
                    text, false);
        return kExitBadUsage;
    }
    const bool netlist = parser.isSet(common.spice);
    if (const QString refusal = netlistRefusal(calculator, parser.isSet(common.json)); netlist && !refusal.isEmpty()) {
        writeReport(out, usageReport(calculator ? calculator->name : QString(), "spice", refusal), text, false);
        return kExitBadUsage;
    }
    Shared shared;
    shared.calculator = calculator;
    if (calculator)
        for (const InputDefinition& input : calculator->inputs)
            if (parser.isSet(input.name))
                shared.inputs.insert(input.name, parser.value(input.name));
    if (!calculator || calculator->asksQuestions)
        shared.answers = parser.values(common.answer);
    const bool saving = parser.isSet(common.save);
    if (parser.isSet(common.json)) {
        const QString path = parser.value(common.json);
        RunReport last;
        int designs = 0;
        int exitCode = kExitOk;
        if (path == "-") {
            exitCode = runBatch(*in.device(), shared, text, out, &last, &designs);
        } else {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                writeReport(out, usageReport({}, "json", "cannot read " + path + ": " + file.errorString()), text,
                            false);
                return kExitBadUsage;
            }
            exitCode = runFile(file, shared, text, out, &last, &designs);
        }
        if (!saving)
            return exitCode;
        out.flush();
        return std::max(exitCode, saveDesign(parser.value(common.save), last, designs, err));
    }
    if (!calculator) {
        if (parser.isSet(common.answer)) {
            writeReport(out, usageReport({}, "answer", "--answer needs a calculator, or --json with designs"), text,
                        false);
            return kExitBadUsage;
        }
        err << generalHelp(parser);
        return kExitBadUsage;
    }
    RunReport report = execute(*calculator, shared.inputs, shared.answers);
    if (netlist)
        writeNetlist(parser.value(common.spice), report);
    writeReport(out, report, text, false);
    if (saving)
        return saveDesign(parser.value(common.save), report, 1, err);
    return report.exitCode;
}

} // namespace kelvra::cli
