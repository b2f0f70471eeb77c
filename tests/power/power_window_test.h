// What the power windows' tests share: a window opened offscreen with the scripted platform,
// typing into fields and choosing list items by objectName, and the save command's file-name
// dialog answered as the user would.
#pragma once

#include "framework/Dialog.h"
#include "framework/ScriptedPlatform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace kelvra::testing {

template <class Window>
Window* openWindow() {
    auto* window = new Window;
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window not active");
    QCoreApplication::processEvents();
    return window;
}

inline QLineEdit* field(QWidget* window, const QString& name) { return window->findChild<QLineEdit*>(name); }

inline QString textOf(QWidget* window, const QString& name) {
    if (auto* edit = field(window, name))
        return edit->text();
    if (auto* box = window->findChild<QComboBox*>(name))
        return box->currentText();
    if (auto* label = window->findChild<QLabel*>(name))
        return label->text();
    return QStringLiteral("<no control %1>").arg(name);
}

inline void type(QWidget* window, const QString& name, const QString& text) {
    QLineEdit* edit = field(window, name);
    QVERIFY2(edit, qPrintable(name));
    edit->clear();
    // Key clicks carry Latin text only; other text is typed in one insertion.
    bool latin = true;
    for (QChar c : text)
        latin = latin && c.unicode() < 0x80;
    if (latin)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
}

// Chooses the item as a click in the list would; an empty text leaves nothing chosen.
inline void choose(QWidget* window, const QString& name, const QString& item) {
    auto* box = window->findChild<QComboBox*>(name);
    QVERIFY2(box, qPrintable(name));
    const int index = box->findText(item);
    QVERIFY2(item.isEmpty() || index >= 0, qPrintable(item));
    box->setCurrentIndex(index);
    if (index >= 0)
        emit box->activated(index);
}

inline void press(QWidget* window, const QString& name) {
    auto* button = window->findChild<QPushButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QWidget* focused() { return QApplication::focusWidget(); }
inline QString focusedName() { return focused() ? focused()->objectName() : QString(); }

inline Dialog* openDialog() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Dialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Triggers the save command `action` and answers its dialog with `path` (a dialog still open
// afterwards is cancelled, so a test never waits).
inline void saveAs(QWidget* window, const QString& action, const QString& path) {
    QTimer::singleShot(0, [path] {
        if (Dialog* dialog = openDialog()) {
            dialog->setFolder(QFileInfo(path).absolutePath());
            dialog->findChild<QLineEdit*>("imf")->setText(QFileInfo(path).fileName());
            QTest::mouseClick(dialog->findChild<QPushButton*>("savafile"), Qt::LeftButton);
        }
        if (Dialog* still = openDialog())
            still->reject();
    });
    auto* save = window->findChild<QAction*>(action);
    QVERIFY2(save, qPrintable(action));
    save->trigger();
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Report lines as a file holds them, each ended by CR LF.
inline QByteArray reportText(const QStringList& lines) {
    QByteArray text;
    for (const QString& line : lines)
        text += line.toUtf8() + "\r\n";
    return text;
}

} // namespace kelvra::testing
