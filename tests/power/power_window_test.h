// What the power windows' tests share: the window test fixture, addressed by the objectNames the
// tests keep in their tables.
#pragma once

#include "support/WindowCases.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace kelvra::testing {

class PowerWindowTest : public QObject {
protected:
    template <class W>
    W* openWith() {
        driver = std::make_unique<WindowDriver>();
        scripted = &driver->platform();
        return driver->open<W>();
    }
    void closeWindow() { driver.reset(); }

    QLineEdit* field(const QString& name) const { return qobject_cast<QLineEdit*>(driver->find(qPrintable(name))); }
    QString textOf(const QString& name) const { return driver->text(qPrintable(name)); }
    QString focusedName() const { return driver->focused(); }

    // Latin text is typed key by key; other text (the keyboard of the tests has no Cyrillic keys)
    // is typed in one insertion.
    void type(const QString& name, const QString& text) {
        bool latin = true;
        for (QChar c : text)
            latin = latin && c.unicode() < 0x80;
        if (latin) {
            driver->type(qPrintable(name), text);
            return;
        }
        QLineEdit* edit = field(name);
        QVERIFY2(edit, qPrintable(name));
        edit->setFocus();
        edit->clear();
        edit->insert(text);
    }
    // An empty item leaves nothing chosen in the list.
    void choose(const QString& name, const QString& item) {
        if (item.isEmpty()) {
            qobject_cast<QComboBox*>(driver->find(qPrintable(name)))->setCurrentIndex(-1);
            return;
        }
        driver->choose(qPrintable(name), item);
    }
    void press(const QString& name) { driver->press(qPrintable(name)); }
    // The save command `action` with its file-name dialog answered by `path`.
    void saveAs(const QString& action, const QString& path) { saveAndRead(*driver, action, path); }

    std::unique_ptr<WindowDriver> driver;
    ScriptedPlatform* scripted = nullptr;
};

} // namespace kelvra::testing
