// What the amplifier window tests add to the window fixture: fields found by name (the text of an
// editable list included), labels found by the field they name, and the layout checks.
#pragma once

#include "framework/CalculatorWindow.h"
#include "support/WindowDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace amplifier_test {

inline QLineEdit* edit(QWidget* window, const QString& name) {
    if (auto* box = window->findChild<QComboBox*>(name))
        return box->lineEdit();
    return window->findChild<QLineEdit*>(name);
}

// The fixture's typing, for names held in tables of QStrings.
inline void type(kelvra::testing::WindowDriver& driver, const QString& name, const QString& text) {
    driver.type(qPrintable(name), text);
}

// The label whose buddy is the named control.
inline QLabel* labelOf(QWidget* window, const QString& name) {
    QWidget* field = window->findChild<QWidget*>(name);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == field)
            return label;
    }
    return nullptr;
}

// The label shows its whole text: it is as wide as its text wants, or wraps it within its height.
inline bool showsWholeText(const QLabel* label) {
    const QSize wanted =
        label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
    return wanted.width() <= label->width() && wanted.height() <= label->height();
}

// The window's outer frame fits a 1366 x 768 screen at the current scale.
inline bool fitsSmallScreen(const QWidget* window) {
    const QSize outer = window->frameGeometry().size();
    return outer.width() <= 1366 && outer.height() <= 768;
}

} // namespace amplifier_test
