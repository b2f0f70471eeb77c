#include "framework/RecentDesigns.h"

#include "framework/CalculatorWindow.h"
#include "framework/Language.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSettings>

namespace kelvra {

QSettings& kelvraSettings() {
    static QSettings settings(kelvraSettingsFile(), QSettings::IniFormat);
    return settings;
}

namespace recent {
namespace {

// A text box of the window that takes typing; the text of a list or spin box is their own state.
bool isTypedInput(const QLineEdit* box) {
    const QWidget* parent = box->parentWidget();
    return !box->isReadOnly() && !box->objectName().isEmpty() && !qobject_cast<const QComboBox*>(parent) &&
           !qobject_cast<const QAbstractSpinBox*>(parent);
}

QString groupOf(const QString& windowName) { return QStringLiteral("recent/") + windowName; }

QString summaryOf(const QWidget& window, const QJsonObject& inputs) {
    QStringList values;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (values.size() == 4)
            break;
        const QJsonValue value = inputs.value(control->objectName());
        if (value.isString() && !value.toString().trimmed().isEmpty())
            values << value.toString().trimmed();
    }
    return values.join(QStringLiteral("; "));
}

struct StartInProgress {
    QPointer<CalculatorWindow> window;
    bool finished = false;
};
StartInProgress& current() {
    static StartInProgress start;
    return start;
}

// The key beside a list's text that holds the place of its chosen entry.
const QLatin1String kEntrySuffix("@entry");

} // namespace

QJsonObject captureInputs(const QWidget& window) {
    QJsonObject inputs;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty())
            continue;
        if (const auto* box = qobject_cast<const QLineEdit*>(control); box && isTypedInput(box))
            inputs.insert(name, box->text());
        else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            inputs.insert(name, list->currentText());
            // A fixed list's entry by its place too: its text changes with the language of the
            // interface. An editable list holds what is typed, numbers and part names.
            if (!list->isEditable() && list->currentIndex() >= 0)
                inputs.insert(name + kEntrySuffix, list->currentIndex());
        }
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && button->isCheckable())
            inputs.insert(name, button->isChecked());
    }
    return inputs;
}

void restoreInputs(QWidget& window, const QJsonObject& inputs) {
    // As a user sets them: a click on an option or check box whose state differs, a choice from
    // each list, then typing; the window's handlers see the same signals.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QJsonValue value = inputs.value(button->objectName());
        if (button->isCheckable() && value.isBool() && value.toBool() != button->isChecked() &&
            (value.toBool() || !button->autoExclusive()))
            button->click();
    }
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        const QJsonValue value = inputs.value(list->objectName());
        if (!value.isString())
            continue;
        const int place = inputs.value(list->objectName() + kEntrySuffix).toInt(-1);
        const int at = place >= 0 && place < list->count() ? place : list->findText(value.toString(), Qt::MatchExactly);
        if (at >= 0) {
            list->setCurrentIndex(at);
            emit list->activated(at);
        } else if (list->isEditable()) {
            list->setEditText(value.toString());
        }
    }
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        const QJsonValue value = inputs.value(box->objectName());
        if (value.isString() && isTypedInput(box))
            box->setText(value.toString());
    }
}

QList<Design> designs(const QString& windowName) {
    QSettings& settings = kelvraSettings();
    QList<Design> list;
    if (settings.value(QStringLiteral("recent/version")).toInt() != kSchemaVersion)
        return list;
    const QJsonArray stored = QJsonDocument::fromJson(settings.value(groupOf(windowName)).toByteArray()).array();
    for (const QJsonValue& entry : stored) {
        const QJsonObject object = entry.toObject();
        const QDateTime time = QDateTime::fromString(object.value("time").toString(), Qt::ISODate);
        if (!time.isValid() || !object.value("inputs").isObject())
            continue;
        list.append({time, object.value("inputs").toObject(), object.value("summary").toString()});
    }
    return list;
}

namespace {

void store(const QString& windowName, const QList<Design>& list) {
    QJsonArray stored;
    for (const Design& design : list)
        stored.append(QJsonObject{{"time", design.time.toString(Qt::ISODate)},
                                  {"inputs", design.inputs},
                                  {"summary", design.summary}});
    QSettings& settings = kelvraSettings();
    settings.setValue(QStringLiteral("recent/version"), kSchemaVersion);
    settings.setValue(groupOf(windowName), QJsonDocument(stored).toJson(QJsonDocument::Compact));
    settings.sync();
}

// Keeps a design as the newest; the same inputs as the newest only renew its time.
void keep(const QString& windowName, const QJsonObject& inputs, const QString& summary,
                     const QDateTime& time) {
    QList<Design> list = designs(windowName);
    if (!list.isEmpty() && list.front().inputs == inputs)
        list.removeFirst();
    list.prepend({time, inputs, summary});
    while (list.size() > kKept)
        list.removeLast();
    store(windowName, list);
}

} // namespace

void clearAll() {
    QSettings& settings = kelvraSettings();
    settings.remove(QStringLiteral("recent"));
    settings.sync();
}

QMenu* addMenu(CalculatorWindow& window, QMenu* fileMenu, QAction* before) {
    auto* menu = new QMenu(QCoreApplication::translate("kelvra::RecentDesigns", "Недавние расчеты"), fileMenu);
    menu->setObjectName(QStringLiteral("recent"));
    menu->menuAction()->setObjectName(QStringLiteral("recent"));
    fileMenu->insertMenu(before, menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &window] {
        menu->clear();
        const QList<Design> list = designs(window.objectName());
        if (list.isEmpty()) {
            menu->addAction(QCoreApplication::translate("kelvra::RecentDesigns", "(нет)"))->setEnabled(false);
            return;
        }
        for (const Design& design : list) {
            const QString when = QLocale().toString(design.time.toLocalTime(), QStringLiteral("dd.MM.yyyy hh:mm"));
            const QString text = design.summary.isEmpty() ? when : design.summary + QStringLiteral("  —  ") + when;
            QAction* item = menu->addAction(text);
            const QJsonObject inputs = design.inputs;
            QObject::connect(item, &QAction::triggered, &window, [&window, inputs] {
                window.clearWindow();
                restoreInputs(window, inputs);
            });
        }
    });
    return menu;
}

void startBegins(CalculatorWindow* window) { current() = {window, false}; }

namespace {

void keepDesignOf(CalculatorWindow& window) {
    const QJsonObject inputs = captureInputs(window);
    keep(window.objectName(), inputs, summaryOf(window, inputs), QDateTime::currentDateTimeUtc());
}

} // namespace

void designFinished() {
    if (current().window) {
        current().finished = true;
        return;
    }
    // A command that computes at once, outside the cycle ("Старт" of the mains transformer), in
    // the window the user works in.
    if (auto* window = qobject_cast<CalculatorWindow*>(QApplication::activeWindow()))
        keepDesignOf(*window);
}

void startEnds() {
    const StartInProgress start = current();
    current() = {};
    if (start.window && start.finished)
        keepDesignOf(*start.window);
}

} // namespace recent
} // namespace kelvra
