// The designs a calculator window computed last: every Start that ends with its results shown
// keeps the window's inputs, options and list choices, with the time, in a list of that window's
// last 20 designs, stored in the user's settings. "Файл" / "Недавние расчеты" lists them; choosing
// one empties the window as Esc does and fills the inputs and options as they were, without
// pressing Start. A window still opens empty.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

class QMenu;
class QAction;
class QSettings;
class QWidget;

namespace kelvra {

class CalculatorWindow;

// The settings file of the program (the user's configuration folder).
QSettings& kelvraSettings();

namespace recent {

inline constexpr int kKept = 20;
// The version of the stored form; entries of another version are dropped when read.
inline constexpr int kSchemaVersion = 1;

struct Design {
    QDateTime time;
    QJsonObject inputs; // control objectName: text (text boxes, lists) or true/false (options)
    QString summary;    // the first few values, for the menu
};

// What the user has set in a window: the text boxes one can type into, the option and check
// buttons, the lists.
QJsonObject captureInputs(const QWidget& window);
// Sets them again: options and lists first (their handlers relabel and lock fields), then the
// texts of the boxes that take typing.
void restoreInputs(QWidget& window, const QJsonObject& inputs);

// The window's designs, newest first.
QList<Design> designs(const QString& windowName);
// Forgets the designs of every window.
void clearAll();

// Adds "Недавние расчеты" to the file menu before `before`; its items are made when it opens.
QMenu* addMenu(CalculatorWindow& window, QMenu* fileMenu, QAction* before);

// A Start of `window` runs from begins to ends; a finished design (donesound) in between keeps
// the window's inputs.
void startBegins(CalculatorWindow* window);
void startEnds();
void designFinished();

} // namespace recent
} // namespace kelvra
