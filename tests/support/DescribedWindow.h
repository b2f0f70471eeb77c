// Checks a window against the descriptions of the calculators it shows: every control a
// description names is there and of the right kind, and every result field the window fills is
// named by one of them, so a field renamed or added on one side only is seen at once.
#pragma once

#include "framework/calculator_description.h"
#include "support/ScriptedPlatform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace kelvra::testing {

inline QString viewText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The fields an outcome table empties.
template <class Outcome>
QStringList outcomeFields(std::span<const OutcomeDescription<Outcome>> rows) {
    QStringList fields;
    for (const OutcomeDescription<Outcome>& row : rows)
        if (!row.field.empty())
            fields << viewText(row.field);
    return fields;
}

inline bool isInputControl(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return !edit->isReadOnly();
    return qobject_cast<const QComboBox*>(widget) != nullptr;
}

inline bool isResultControl(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->isReadOnly();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->isReadOnly();
    return false;
}

// The checks, as QtTest comparisons, for `window` as it is when opened.
inline void checkDescribedWindow(const QWidget& window, const std::vector<const CalculatorDescription*>& described,
                                 const QStringList& outcomeFieldNames) {
    QSet<QString> resultFields;
    for (const CalculatorDescription* description : described) {
        QCOMPARE(viewText(description->window), window.objectName());
        for (const InputDescription& input : description->inputs) {
            if (input.kind == InputKind::Choice) {
                QVERIFY2(input.choices, input.name.data());
                bool known = input.defaultValue.empty();
                for (const ChoiceDescription& choice : input.choices())
                    known = known || choice.word == input.defaultValue;
                QVERIFY2(known, qPrintable("default of " + viewText(input.name)));
            }
            if (input.kind == InputKind::OldName || input.kind == InputKind::Replaced)
                QVERIFY2(!input.renamedTo.empty(), qPrintable(viewText(input.name)));
            // The option button of each word, and the choices and fields of each mode, are the
            // window's: a design file sets and reads them.
            if (input.choices)
                for (const ChoiceDescription& choice : input.choices()) {
                    if (choice.control.empty())
                        continue;
                    const auto* option = window.findChild<QAbstractButton*>(QString::fromStdString(choice.control));
                    QVERIFY2(option && option->isCheckable(), choice.control.c_str());
                }
            for (const FieldInMode& mode : input.modes) {
                const InputDescription& choice = description->input(mode.choice);
                bool known = false;
                for (const ChoiceDescription& word : choice.choices())
                    known = known || word.word == mode.word;
                QVERIFY2(known, qPrintable(viewText(input.name) + ": " + viewText(mode.word)));
                if (mode.field.empty())
                    continue;
                const auto* control = window.findChild<QWidget*>(viewText(mode.field));
                QVERIFY2(control && isInputControl(control), qPrintable("mode field " + viewText(mode.field)));
            }
            if (input.field.empty())
                continue;
            const auto* control = window.findChild<QWidget*>(viewText(input.field));
            QVERIFY2(control && isInputControl(control), qPrintable("input field " + viewText(input.field)));
        }
        for (const ResultDescription& result : description->results) {
            QVERIFY2(result.form != ResultForm::Rounded || result.decimals >= kDecimalsOfComputation,
                     qPrintable(viewText(result.name)));
            if (result.field.empty())
                continue;
            const auto* control = window.findChild<QWidget*>(viewText(result.field));
            QVERIFY2(control && isResultControl(control), qPrintable("result field " + viewText(result.field)));
            resultFields.insert(viewText(result.field));
        }
    }
    for (const QString& field : outcomeFieldNames) {
        const auto* control = window.findChild<QWidget*>(field);
        QVERIFY2(control && (isInputControl(control) || isResultControl(control)),
                 qPrintable("outcome field " + field));
    }
    // Every field the window writes a result into is described.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && isResultControl(control))
            QVERIFY2(resultFields.contains(control->objectName()),
                     qPrintable("undescribed result field " + control->objectName()));
    }
}

// A window, how to open it, the descriptions of the calculators it shows and the fields their
// outcomes empty.
struct DescribedWindowRow {
    const char* name;
    std::function<QWidget*()> open;
    std::vector<const CalculatorDescription*> described;
    std::function<QStringList()> outcomeFields;
};

inline void checkDescribedWindow(const DescribedWindowRow& row) {
    installScriptedPlatform();
    const std::unique_ptr<QWidget> window(row.open());
    checkDescribedWindow(*window, row.described, row.outcomeFields());
}

} // namespace kelvra::testing
