// Opens the calculator windows behind the main window's commands. One table maps a command's
// objectName to the function that builds its window; a guarded pointer per command keeps each
// calculator window single, so a second command brings the open window back as it was.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

namespace kelvra {

class WindowOpener {
public:
    using Factory = std::function<QWidget*()>;
    struct Entry {
        QString command; // objectName of the button or menu item
        Factory create;  // builds the top-level calculator window
    };

    // The suite's own table of calculator windows.
    static const std::vector<Entry>& suiteWindows();

    explicit WindowOpener(std::vector<Entry> table = suiteWindows());

    bool canOpen(const QString& command) const;
    // Shows the command's window, building it first when it is not open; nullptr for an unknown command.
    QWidget* open(const QString& command);
    // The command's window while it is open, else nullptr.
    QWidget* openWindow(const QString& command) const;
    void closeAll();

private:
    const Entry* find(const QString& command) const;

    std::vector<Entry> table_;
    std::map<QString, QPointer<QWidget>> openWindows_;
};

// Shows a top-level window un-minimised, in front and active.
void bringToFront(QWidget* window);

} // namespace kelvra
