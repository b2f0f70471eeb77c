// Helpers of the filter window tests: the save command's file-name dialog played as a user would,
// and the report file read back.
#pragma once

#include "framework/Dialog.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace filterwindows {

inline kelvra::Dialog* openDialog() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<kelvra::Dialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// While the save command's dialog is open: `act` plays the user; a dialog still open afterwards is
// cancelled so the test never waits.
inline void whenDialogOpens(const std::function<void(kelvra::Dialog*)>& act) {
    QTimer::singleShot(0, [act] {
        if (kelvra::Dialog* dialog = openDialog())
            act(dialog);
        if (kelvra::Dialog* still = openDialog())
            still->reject();
    });
}

inline void nameAndSave(kelvra::Dialog* dialog, const QString& name) {
    dialog->findChild<QLineEdit*>("imf")->setText(name);
    QTest::mouseClick(dialog->findChild<QPushButton*>("savafile"), Qt::LeftButton);
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Report lines as a file holds them: each line ended by CR LF, UTF-8 here.
inline QByteArray crlfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

} // namespace filterwindows
