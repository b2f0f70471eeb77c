// The fixture of the window tests: installs the scripted platform, opens a calculator window
// offscreen and waits until it is active and its cycle waits, then types, chooses, presses and
// reads controls by their objectNames, as a user would through the real widgets.
#pragma once

#include "framework/CalculatorWindow.h"
#include "support/ScriptedPlatform.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace kelvra {
class Dialog;
}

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

private:
    ScriptedPlatform* platform_ = nullptr;
    QPointer<CalculatorWindow> window_;
};

// The file-name dialog while it is shown, else nullptr.
Dialog* shownSaveDialog();
// The file-name dialog that the next save command opens, played as the user would. `act` runs
// while it is open; a dialog still open afterwards is cancelled, so a test never waits on it.
void whenSaveDialogOpens(std::function<void(Dialog*)> act);
// Types `name` into the dialog's name field and presses "Сохранить".
void nameAndSave(Dialog* dialog, const QString& name);
// The next dialog ends with the file `path`: its folder opened, its name typed, "Сохранить".
void answerSaveDialog(const QString& path);
// The next dialog is cancelled.
void cancelSaveDialog();

} // namespace kelvra::testing
