/*
 * Reads, checks and writes design files with QtCore alone. fileText lays a design out with
 * "calculator" and "schema" first. writeWhole puts the bytes in place only once they are all
 * written. readDesign parses the JSON, picks the description whose name matches "calculator",
 * checks "schema" and then every other key against that description's inputs, and builds a new
 * object of checked values. readDesignFile adds the file's path to any refusal. Every refusal is a
 * ReadDesign with an empty design, a null description and a reason in words.
 */
#include "framework/DesignFile.h"

#include "framework/number_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStringList>

#include <cmath>

namespace kelvra::design {

namespace {

// The string_view need not end in a null, so its size is passed explicitly.
QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Wraps a name in double quotes for the refusal messages.
QString quoted(const QString& text) { return QStringLiteral("\"") + text + QStringLiteral("\""); }

// Linear search by name; the first input with that name wins, and nullptr means the calculator has
// no such input.
const InputDescription* inputNamed(const CalculatorDescription& description, const QString& name) {
    for (const InputDescription& input : description.inputs)
        if (fromView(input.name) == name)
            return &input;
    return nullptr;
}

ReadDesign refused(const QString& reason) { return {{}, nullptr, reason}; }

// The word a choice input takes for `text`: its word, list text or the word of an earlier version.
QString choiceWord(const InputDescription& input, const QString& text) {
    // A match on the current word, the list text, or a non-empty oldWord all give back today's
    // word, so older files still read.
    for (const ChoiceDescription& choice : input.choices()) {
        const QString word = QString::fromStdString(choice.word);
        if (text == word || text == QString::fromStdString(choice.item) ||
            (!choice.oldWord.empty() && text == QString::fromStdString(choice.oldWord)))
            return word;
    }
    // Empty means no choice matched; checkInput turns that into a refusal that lists the valid
    // words.
    return {};
}

QStringList choiceWords(const InputDescription& input) {
    QStringList words;
    for (const ChoiceDescription& choice : input.choices())
        words << QString::fromStdString(choice.word);
    return words;
}

// Checks one input's value and puts it into `checked` under today's name; the reason when refused.
QString checkInput(const CalculatorDescription& description, const InputDescription& given, const QJsonValue& value,
                   QJsonObject& checked) {
    // An OldName input is checked and stored under the input it was renamed to; if no input has
    // that name, it keeps its own name.
    const InputDescription* input = &given;
    if (input->kind == InputKind::OldName)
        if (const InputDescription* now = inputNamed(description, fromView(input->renamedTo)))
            input = now;
    const QString name = fromView(input->name);
    if (input->choices) {
        // A word that is a number (a drive margin, a cutoff angle) may be given as a number.
        const QString text = value.isDouble() ? QString::fromStdString(displayText(value.toDouble()))
                                              : value.toString().trimmed();
        // Only a string or a number can name a choice; any other JSON type leaves the word empty
        // and is refused.
        const QString word = value.isString() || value.isDouble() ? choiceWord(*input, text) : QString();
        if (word.isEmpty())
            return QCoreApplication::translate("kelvra::DesignFile", "значение %1 не из списка: %2")
                .arg(quoted(name), choiceWords(*input).join(QStringLiteral(", ")));
        checked.insert(name, word);
        return {};
    }
    // Numeric inputs must be JSON numbers; a numeric string such as "2.5" is refused, not
    // converted.
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return QCoreApplication::translate("kelvra::DesignFile", "значение %1 не число").arg(quoted(name));
    checked.insert(name, value.toDouble());
    return {};
}

} // namespace

QByteArray fileText(const QJsonObject& design) {
    // A JSON object keeps its keys sorted; the calculator and the schema are written first, so
    // that a reader sees at once what the file is.
    QJsonObject inputs = design;
    // The calculator value is wrapped in a one-element array and written compactly, and the
    // brackets are cut off, so the name gets JSON escaping: for the name x, ["x"] becomes "x".
    const QJsonValue calculator = inputs.take(QLatin1String(kCalculatorKey));
    inputs.remove(QLatin1String(kSchemaKey));
    const QByteArray name = QJsonDocument(QJsonArray{calculator}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    const QByteArray head = "{\n    \"" + QByteArray(kCalculatorKey) + "\": " + name + ",\n    \"" +
                            QByteArray(kSchemaKey) + "\": " + QByteArray::number(kSchemaVersion);
    if (inputs.isEmpty())
        return head + "\n}\n";
    // The indented object without its opening brace.
    return head + ",\n" + QJsonDocument(inputs).toJson(QJsonDocument::Indented).mid(2);
}

// reason must not be null, since every failure writes through it.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* reason) {
    // Written beside the old file and put in its place only when whole.
    // Unbuffered, so that a disk that fills up fails the write itself rather than a late flush.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *reason = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        *reason = file.errorString();
        // Cancelling makes commit leave any existing file at path untouched.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

ReadDesign readDesign(const QByteArray& bytes, std::span<const CalculatorDescription* const> descriptions) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // The offset is given 1-based so the message counts characters from one.
    if (error.error != QJsonParseError::NoError)
        return refused(QCoreApplication::translate("kelvra::DesignFile", "это не JSON: %1 (знак %2)")
                           .arg(error.errorString())
                           .arg(error.offset + 1));
    if (!document.isObject())
        return refused(QCoreApplication::translate("kelvra::DesignFile", "в файле нет объекта JSON с расчетом"));
    const QJsonObject object = document.object();

    QStringList names;
    for (const CalculatorDescription* description : descriptions)
        names << quoted(fromView(description->name));
    const QJsonValue calculatorValue = object.value(QLatin1String(kCalculatorKey));
    if (!calculatorValue.isString())
        return refused(QCoreApplication::translate("kelvra::DesignFile", "не указан расчет (ключ \"calculator\")"));
    const CalculatorDescription* description = nullptr;
    // No break: if two descriptions share a name, the last one wins.
    for (const CalculatorDescription* candidate : descriptions)
        if (fromView(candidate->name) == calculatorValue.toString())
            description = candidate;
    if (!description)
        return refused(QCoreApplication::translate("kelvra::DesignFile", "это расчет %1, а окно считает %2")
                           .arg(quoted(calculatorValue.toString()),
                                names.join(QCoreApplication::translate("kelvra::DesignFile", " или "))));

    // A file without "schema" is read as the current version; an older version number is accepted
    // as it stands.
    if (object.contains(QLatin1String(kSchemaKey))) {
        const QJsonValue schema = object.value(QLatin1String(kSchemaKey));
        if (!schema.isDouble())
            return refused(
                QCoreApplication::translate("kelvra::DesignFile", "версия формата (ключ \"schema\") не число"));
        if (schema.toDouble() > kSchemaVersion)
            return refused(
                QCoreApplication::translate("kelvra::DesignFile",
                                            "файл записан более новой версией Kelvra (формат %1, эта версия читает %2)")
                    .arg(schema.toDouble())
                    .arg(kSchemaVersion));
    }

    // The checked design is rebuilt key by key, so "schema" and "id" are dropped and only the
    // checked values remain.
    QJsonObject checked{{QLatin1String(kCalculatorKey), calculatorValue}};
    // The keys come in sorted order, and the first bad key refuses the whole file.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if (key == QLatin1String(kCalculatorKey) || key == QLatin1String(kSchemaKey) || key == QStringLiteral("id"))
            continue;
        if (key == QLatin1String(kAnswersKey)) {
            if (!it.value().isArray())
                return refused(
                    QCoreApplication::translate("kelvra::DesignFile", "ответы (ключ \"answers\") не список"));
            // Answers are only checked to be a list; their items are copied unchecked.
            checked.insert(key, it.value());
            continue;
        }
        const InputDescription* input = inputNamed(*description, key);
        if (!input)
            return refused(QCoreApplication::translate("kelvra::DesignFile", "неизвестный параметр %1 расчета %2")
                               .arg(quoted(key), quoted(fromView(description->name))));
        if (const QString reason = checkInput(*description, *input, it.value(), checked); !reason.isEmpty())
            return refused(reason);
    }
    return {checked, description, {}};
}

ReadDesign readDesignFile(const QString& path, std::span<const CalculatorDescription* const> descriptions) {
    QFile file(path);
    ReadDesign read;
    if (!file.open(QIODevice::ReadOnly))
        read = refused(file.errorString());
    else
        read = readDesign(file.readAll(), descriptions);
    // Every refusal, whether from opening or from checking, gets the native path prefixed before
    // it is returned.
    if (!read.error.isEmpty())
        read.error = QCoreApplication::translate("kelvra::DesignFile", "Не удалось открыть расчет\n%1\n(%2)")
                         .arg(QDir::toNativeSeparators(path), read.error);
    return read;
}

} // namespace kelvra::design
