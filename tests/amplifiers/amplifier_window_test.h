// What the amplifier window tests share: the window opened offscreen and waiting at its cycle,
// fields typed into as a user types, buttons clicked, labels found by the field they name.
#pragma once

#include "framework/CalculatorWindow.h"
#include "framework/ScriptedPlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace amplifier_test {

inline bool openAndWait(kelvra::CalculatorWindow* window) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    QCoreApplication::processEvents();
    return window->isWaiting();
}

inline QLineEdit* edit(QWidget* window, const QString& name) {
    if (auto* box = window->findChild<QComboBox*>(name))
        return box->lineEdit();
    return window->findChild<QLineEdit*>(name);
}

// Empties the field or list text and types `text` key by key.
inline void type(QWidget* window, const QString& name, const QString& text) {
    QLineEdit* field = edit(window, name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar ch : text) {
        // Key clicks carry Latin-1 only; a Cyrillic letter is typed as a key event with its text.
        if (ch.unicode() < 128) {
            QTest::keyClick(field, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

inline void click(QWidget* window, const QString& name) {
    QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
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
    const QSize wanted = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                            : label->sizeHint();
    return wanted.width() <= label->width() && wanted.height() <= label->height();
}

// The window's outer frame fits a 1366 x 768 screen at the current scale.
inline bool fitsSmallScreen(const QWidget* window) {
    const QSize outer = window->frameGeometry().size();
    return outer.width() <= 1366 && outer.height() <= 768;
}

} // namespace amplifier_test
