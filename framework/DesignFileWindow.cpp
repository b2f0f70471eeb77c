// The window side of design files: which control holds each input of a description in the
// window's present mode, and the "Файл" commands that open and save a design.
#include "framework/CalculatorWindow.h"
#include "framework/DesignFile.h"
#include "framework/Modul1.h"
#include "framework/Platform.h"
#include "framework/RecentDesigns.h"
#include "framework/number_rules.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

#include <cmath>
#include <map>

namespace kelvra::design {

namespace {

QString filter() { return QCoreApplication::translate("kelvra::DesignFile", "Расчет Kelvra (*.kelvra.json)"); }

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A choice's list entry as the window shows it, in the language of the interface.
QString shownItem(const QWidget& window, const ChoiceDescription& choice) {
    return QCoreApplication::translate(window.metaObject()->className(), choice.item.c_str());
}

// The word each choice stands at, by the choice's name; no entry: none chosen.
using Words = std::map<QString, QString>;

bool hasWindowForm(const InputDescription& input) {
    if (!input.choices)
        return false;
    if (!input.field.empty())
        return true;
    for (const ChoiceDescription& choice : input.choices())
        if (!choice.control.empty())
            return true;
    return false;
}

// Whether the input applies while the choices stand at `words`, and the field holding it then.
bool appliesIn(const InputDescription& input, const Words& words, QString* field) {
    *field = fromView(input.field);
    if (input.modes.empty())
        return true;
    std::map<QString, bool> matched;
    for (const FieldInMode& row : input.modes) {
        const QString choice = fromView(row.choice);
        const auto word = words.find(choice);
        const bool match = word != words.end() && word->second == fromView(row.word);
        matched[choice] = matched[choice] || match;
    }
    for (const auto& [choice, match] : matched)
        if (!match)
            return false;
    for (const FieldInMode& row : input.modes) {
        const auto word = words.find(fromView(row.choice));
        if (!row.field.empty() && word != words.end() && word->second == fromView(row.word)) {
            *field = fromView(row.field);
            break;
        }
    }
    return true;
}

QString controlText(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentText();
    return {};
}

// The word the window's list or options give a choice; empty where none is chosen or the list's
// text is none of the choices.
QString windowWord(const QWidget& window, const InputDescription& input) {
    const std::vector<ChoiceDescription> choices = input.choices();
    if (!input.field.empty()) {
        const QString text = controlText(window.findChild<QWidget*>(fromView(input.field))).trimmed();
        for (const ChoiceDescription& choice : choices)
            if (text == shownItem(window, choice) || text == QString::fromStdString(choice.item) ||
                text == QString::fromStdString(choice.word))
                return QString::fromStdString(choice.word);
        return {};
    }
    for (const ChoiceDescription& choice : choices) {
        if (choice.control.empty())
            continue;
        const auto* button = window.findChild<QAbstractButton*>(QString::fromStdString(choice.control));
        if (button && button->isChecked())
            return QString::fromStdString(choice.word);
    }
    return {};
}

Words windowWords(const QWidget& window, const CalculatorDescription& description) {
    Words words;
    for (const InputDescription& input : description.inputs)
        if (hasWindowForm(input))
            if (const QString word = windowWord(window, input); !word.isEmpty())
                words[fromView(input.name)] = word;
    return words;
}

// The text a field gets for a number: a list's entry of that value where it has one, else the
// display form with the locale's decimal separator.
QString numberText(const QWidget* control, double value) {
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        for (int k = 0; k < list->count(); ++k)
            if (val(list->itemText(k).toStdString()) == value)
                return list->itemText(k);
    return QString::fromStdString(displayText(value, QLocale().decimalPoint().toStdString()));
}

} // namespace

QJsonObject captureDesign(const CalculatorWindow& window, const CalculatorDescription& description) {
    QJsonObject design{{QLatin1String(kCalculatorKey), fromView(description.name)}};
    const Words words = windowWords(window, description);
    for (const InputDescription& input : description.inputs) {
        const QString name = fromView(input.name);
        if (input.kind == InputKind::OldName || input.kind == InputKind::Replaced)
            continue;
        if (input.choices) {
            if (const auto word = words.find(name); word != words.end())
                design.insert(name, word->second);
            continue;
        }
        QString field;
        if (!appliesIn(input, words, &field) || field.isEmpty())
            continue;
        const QWidget* control = window.findChild<QWidget*>(field);
        if (!control)
            continue;
        const QString text = controlText(control);
        // A later step's input left empty is a step not taken.
        if (input.kind == InputKind::StepNumber && text.trimmed().isEmpty())
            continue;
        const double value = val(text.toStdString());
        design.insert(name, std::isfinite(value) ? QJsonValue(value) : QJsonValue(text));
    }
    window.captureKeptInputs(design);
    if (const QJsonArray answers = window.designAnswers(); !answers.isEmpty())
        design.insert(QLatin1String(kAnswersKey), answers);
    return design;
}

void openDesign(CalculatorWindow& window, const CalculatorDescription& description, const QJsonObject& design) {
    // The choices as the file gives them; those it leaves out as the inputs it gives imply (the
    // options of the element and unit that a reactance input's name stands for), else their default.
    Words words;
    for (const InputDescription& input : description.inputs)
        if (input.choices && design.value(fromView(input.name)).isString())
            words[fromView(input.name)] = design.value(fromView(input.name)).toString();
    for (const InputDescription& input : description.inputs) {
        if (input.choices || !design.contains(fromView(input.name)))
            continue;
        std::map<QString, QStringList> allowed;
        for (const FieldInMode& row : input.modes)
            allowed[fromView(row.choice)] << fromView(row.word);
        for (const auto& [choice, list] : allowed)
            if (list.size() == 1 && !words.count(choice))
                words[choice] = list.front();
    }
    for (const InputDescription& input : description.inputs)
        if (input.choices && !input.defaultValue.empty() && !words.count(fromView(input.name)))
            words[fromView(input.name)] = fromView(input.defaultValue);

    QJsonObject controls;
    for (const InputDescription& input : description.inputs) {
        if (!hasWindowForm(input))
            continue;
        const auto word = words.find(fromView(input.name));
        if (word == words.end())
            continue;
        for (const ChoiceDescription& choice : input.choices()) {
            if (QString::fromStdString(choice.word) != word->second)
                continue;
            if (!input.field.empty())
                controls.insert(fromView(input.field), shownItem(window, choice));
            else if (!choice.control.empty())
                controls.insert(QString::fromStdString(choice.control), true);
        }
    }
    for (const InputDescription& input : description.inputs) {
        const QJsonValue value = design.value(fromView(input.name));
        QString field;
        if (input.choices || !value.isDouble() || !appliesIn(input, words, &field) || field.isEmpty())
            continue;
        if (const QWidget* control = window.findChild<QWidget*>(field))
            controls.insert(field, numberText(control, value.toDouble()));
    }
    window.setCurrentDesign(&description);
    window.clearWindow();
    // Set as the user sets them, every list and option as it stands unless the design sets it, so
    // that a list's own handler (a material filling its permittivity) has run before the design's
    // texts are typed over it.
    QJsonObject inputs = recent::captureInputs(window);
    for (auto it = controls.begin(); it != controls.end(); ++it)
        inputs.insert(it.key(), it.value());
    recent::restoreInputs(window, inputs);
    window.restoreKeptInputs(design);
}

namespace {

QString& lastFolder() {
    static QString folder;
    return folder;
}

void refuse(const QString& message) {
    Modul1::errsound();
    platform().showMessage(message, MessageIcon::Stop, QString::fromUtf8(kApplicationTitle));
}

void openCommand(CalculatorWindow& window) {
    const QString path = platform().openFileName(
        &window, QCoreApplication::translate("kelvra::DesignFile", "Открыть расчет"), lastFolder(), filter());
    if (path.isEmpty())
        return;
    lastFolder() = QFileInfo(path).absolutePath();
    const std::vector<const CalculatorDescription*> descriptions = window.designDescriptions();
    const ReadDesign read = readDesignFile(path, descriptions);
    if (!read.error.isEmpty()) {
        refuse(read.error);
        return;
    }
    openDesign(window, *read.description, read.design);
}

void saveCommand(CalculatorWindow& window) {
    const CalculatorDescription* description = window.currentDesign();
    if (!description)
        return;
    QString path = platform().saveFileName(
        &window, QCoreApplication::translate("kelvra::DesignFile", "Сохранить расчет"), lastFolder(), filter());
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(kExtension), Qt::CaseInsensitive))
        path += QLatin1String(kExtension);
    lastFolder() = QFileInfo(path).absolutePath();
    QString reason;
    if (!writeWhole(path, fileText(captureDesign(window, *description)), &reason))
        refuse(QCoreApplication::translate(
                   "kelvra::DesignFile",
                   "Не удалось записать файл расчета\n%1\n(%2)\nПроверьте имя файла, папку и права доступа.")
                   .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

void addMenuItems(CalculatorWindow& window, QMenu* fileMenu, QAction* before) {
    auto* open = new QAction(QCoreApplication::translate("kelvra::DesignFile", "Открыть расчет…"), fileMenu);
    open->setObjectName(QStringLiteral("openDesign"));
    fileMenu->insertAction(before, open);
    QObject::connect(open, &QAction::triggered, &window, [&window] { openCommand(window); });
    auto* save = new QAction(QCoreApplication::translate("kelvra::DesignFile", "Сохранить расчет…"), fileMenu);
    save->setObjectName(QStringLiteral("saveDesign"));
    fileMenu->insertAction(before, save);
    QObject::connect(save, &QAction::triggered, &window, [&window] { saveCommand(window); });
}

} // namespace kelvra::design
