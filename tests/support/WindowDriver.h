// The fixture of the window tests: installs the scripted platform, opens a calculator window
// offscreen and waits until it is active and its cycle waits, then types, chooses, presses and
// reads controls by their objectNames, as a user would through the real widgets.
#pragma once

#include "framework/CalculatorWindow.h"
#include "support/ScriptedPlatform.h"

#include <QPointer>
#include <QString>

namespace kelvra::testing {

class WindowDriver {
public:
    WindowDriver();
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    // Opens a new window of type W; nullptr when it did not become active and waiting.
    template <class W>
    W* open() {
        auto* window = new W;
        return showAndWait(window) ? window : nullptr;
    }
    // Shows a window built elsewhere (it becomes the driver's); false when it does not become
    // active and waiting.
    bool showAndWait(CalculatorWindow* window);

    CalculatorWindow* window() const { return window_; }
    ScriptedPlatform& platform() const { return *platform_; }

    // Empties a text box or the text of an editable list, then types `text` key by key.
    void type(const char* name, const QString& text);
    // A list: picks the entry with this text as a click would. An option button or check box: a
    // click (`entry` is not used).
    void choose(const char* name, const QString& entry = QString());
    // Clicks a button, or triggers a menu item, by its objectName.
    void press(const char* name);
    // A key press to the control that has the focus (or to the window).
    void key(Qt::Key key);
    // The text of a text box, list, label or multi-line box.
    QString text(const char* name) const;
    // The objectName of the control that has the focus.
    QString focused() const;
    QWidget* find(const char* name) const;

    // The next file-name dialog ends with the file `path` chosen: its folder opened, its name
    // typed, "Сохранить" pressed. A dialog still open after that is cancelled.
    void answerSaveDialog(const QString& path);
    // The next file-name dialog is cancelled.
    void cancelSaveDialog();

private:
    ScriptedPlatform* platform_ = nullptr;
    QPointer<CalculatorWindow> window_;
};

} // namespace kelvra::testing
