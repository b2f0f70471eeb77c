// Start-up measurement without a command line: with KELVRA_STARTUP_REPORT set in its environment a
// program shows its main window, prints "shown <peak resident KiB>" once the window is on screen
// and painted, prints a few "name value" lines (the window system it ran on, what it found), and
// quits. `make bench` and the
// installation test start the real program this way.
#pragma once

#include <QString>

#include <utility>
#include <vector>

class QWidget;

namespace kelvra {

bool startupReportRequested();

// Shows the window, waits for it to be exposed and painted, prints the report and ends the event
// loop; the caller returns the event loop's result.
void reportWhenShown(QWidget& window, std::vector<std::pair<QString, QString>> details = {});

} // namespace kelvra
