#include "support/WindowDriver.h"

#include "framework/Dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace kelvra::testing {
WindowDriver::WindowDriver() : platform_(&installScriptedPlatform()) {}

WindowDriver::~WindowDriver() {
    delete window_.data();
    QLocale::setDefault(QLocale::c());
}

bool WindowDriver::showAndWait(CalculatorWindow* window) {
    window_ = window;
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    QCoreApplication::processEvents();
    return window->isWaiting();
}

QWidget* WindowDriver::find(const char* name) const {
    return window_ ? window_->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}

void WindowDriver::type(const char* name, const QString& text) {
    QWidget* widget = find(name);
    QLineEdit* edit = qobject_cast<QLineEdit*>(widget);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        edit = box->lineEdit();
    if (!edit)
        qFatal("No text box named %s", name);
    edit->setFocus();
    edit->clear();
    for (const QChar ch : text) {
        // Key clicks carry Latin-1 only; any other letter (a Cyrillic type name) is typed as a key
        // event carrying its text.
        if (ch.unicode() < 128) {
            QTest::keyClick(edit, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

void WindowDriver::choose(const char* name, const QString& entry) {
    QWidget* widget = find(name);
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        const int index = box->findText(entry, Qt::MatchExactly);
        if (index < 0)
            qFatal("List %s has no entry %s", name, qPrintable(entry));
        box->setCurrentIndex(index);
        emit box->activated(index);
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    qFatal("Nothing to choose named %s", name);
}

void WindowDriver::press(const char* name) {
    if (auto* button = qobject_cast<QAbstractButton*>(find(name))) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    if (auto* action = window_ ? window_->findChild<QAction*>(QString::fromUtf8(name)) : nullptr) {
        action->trigger();
        return;
    }
    qFatal("No button or menu item named %s", name);
}

void WindowDriver::key(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window_.data(), key);
}

QString WindowDriver::text(const char* name) const {
    QWidget* widget = find(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->currentText();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    qFatal("No control with a text named %s", name);
}

QString WindowDriver::focused() const {
    QWidget* focus = QApplication::focusWidget();
    // The text box of an editable list stands for its list.
    if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

Dialog* shownSaveDialog() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Dialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

void whenSaveDialogOpens(std::function<void(Dialog*)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        if (Dialog* dialog = shownSaveDialog())
            act(dialog);
        if (Dialog* still = shownSaveDialog())
            still->reject();
    });
}

void nameAndSave(Dialog* dialog, const QString& name) {
    dialog->findChild<QLineEdit*>(QStringLiteral("imf"))->setText(name);
    QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("savafile")), Qt::LeftButton);
}

void answerSaveDialog(const QString& path) {
    const QFileInfo file(path);
    whenSaveDialogOpens([folder = file.absolutePath(), name = file.fileName()](Dialog* dialog) {
        dialog->setFolder(folder);
        nameAndSave(dialog, name);
    });
}

void cancelSaveDialog() {
    whenSaveDialogOpens([](Dialog* dialog) { dialog->reject(); });
}

} // namespace kelvra::testing
