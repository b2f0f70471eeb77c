// What the component window tests share: a window opened offscreen on the scripted platform, and
// typing, choosing and pressing through its controls by their names.
#pragma once

#include "framework/CalculatorWindow.h"
#include "framework/Modul1.h"
#include "framework/ScriptedPlatform.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace kelvra::testing {

template <class Window>
class OpenWindow {
public:
    OpenWindow() {
        scripted = &installScriptedPlatform();
        window = new Window;
        window->show();
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window))
            QCoreApplication::processEvents();
    }
    ~OpenWindow() { delete window; }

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
    void type(const QString& name, const QString& text) const {
        QLineEdit* field = edit(name);
        field->clear();
        typeKeys(field, text);
    }
    // Types into the text of an editable list.
    void typeInList(const QString& name, const QString& text) const {
        QLineEdit* field = list(name)->lineEdit();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        typeKeys(field, text);
    }
    // Chooses the entry `item` from the open list, as a click in the list would.
    void choose(const QString& name, const QString& item) const {
        QComboBox* box = list(name);
        const int row = box->findText(item, Qt::MatchExactly);
        QVERIFY2(row >= 0, qPrintable(item));
        box->showPopup();
        QAbstractItemView* view = box->view();
        view->setCurrentIndex(view->model()->index(row, 0));
        QTest::keyClick(view, Qt::Key_Return);
    }
    void click(const QString& name) const { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    // Presses a button without moving the focus to it.
    void press(const QString& name) const { find<QPushButton>(name)->click(); }
    void escIn(const QString& name) const { QTest::keyClick(find<QWidget>(name), Qt::Key_Escape); }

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

    ScriptedPlatform* scripted = nullptr;
    QPointer<Window> window;
};

} // namespace kelvra::testing
