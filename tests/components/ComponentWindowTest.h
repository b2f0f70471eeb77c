// What the component window tests share: a window opened offscreen on the scripted platform, and
// typing, choosing and pressing through its controls by their names.
#pragma once

#include "framework/CalculatorWindow.h"
#include "framework/Modul1.h"
#include "support/WindowDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace kelvra::testing {

// The window fixture with the names as QString and a few steps of these windows' own: typing
// Cyrillic core names into a list, pressing Start without moving the focus, Esc in a named field.
template <class Window>
class OpenWindow {
public:
    OpenWindow() : scripted(&driver.platform()), window(driver.open<Window>()) {}

    bool waiting() const { return window && window->isWaiting(); }

    QLineEdit* edit(const QString& name) const { return find<QLineEdit>(name); }
    QComboBox* list(const QString& name) const { return find<QComboBox>(name); }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }
    QString text(const QString& name) const { return edit(name)->text(); }

    // Types `text` into an emptied field as the user would, one key event per character (Cyrillic
    // letters too, which QTest's key names do not cover).
    static void typeKeys(QWidget* field, const QString& text) {
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    void type(const QString& name, const QString& text) { driver.type(name.toUtf8().constData(), text); }
    // Types into the text of an editable list.
    void typeInList(const QString& name, const QString& text) const {
        QLineEdit* field = list(name)->lineEdit();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        typeKeys(field, text);
    }
    // Chooses the entry `item` from a list, as a click in the list would.
    void choose(const QString& name, const QString& item) { driver.choose(name.toUtf8().constData(), item); }
    void click(const QString& name) { driver.press(name.toUtf8().constData()); }
    // Presses a button without moving the focus to it.
    void press(const QString& name) const { find<QPushButton>(name)->click(); }
    void escIn(const QString& name) {
        find<QWidget>(name)->setFocus();
        driver.key(Qt::Key_Escape);
    }

    // The one message box of the last command and its error cue, and the field it emptied.
    void expectMessage100Only() const {
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].text, Modul1::messageFor(100)->text);
    }

    template <class W>
    W* find(const QString& name) const {
        W* widget = window->template findChild<W*>(name);
        if (!widget)
            qFatal("No control %s", qPrintable(name));
        return widget;
    }

    WindowDriver driver;
    ScriptedPlatform* scripted;
    QPointer<Window> window;
};

} // namespace kelvra::testing
