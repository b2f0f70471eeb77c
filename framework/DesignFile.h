// Design files: a design kept as a JSON object in the very form kelvra-calc reads,
// {"calculator": "<name>", "<input name>": value, ..., "answers": [...]}, with the inputs named
// as the calculator's description names them, numbers as JSON numbers and choices as their words,
// and "schema" for the version of the form. Written UTF-8 whole (a failed write leaves an earlier
// file as it was), extension .kelvra.json.
//
// The first part (reading, checking, writing) needs QtCore alone and is shared with kelvra-calc;
// the second binds a design to a calculator window's controls.
#pragma once

#include "framework/calculator_description.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <span>

class QMenu;
class QAction;

namespace kelvra {

class CalculatorWindow;

namespace design {

// The version of the form; a file of a later version is refused.
inline constexpr int kSchemaVersion = 1;
inline constexpr char kSchemaKey[] = "schema";
inline constexpr char kCalculatorKey[] = "calculator";
inline constexpr char kAnswersKey[] = "answers";
inline constexpr char kExtension[] = ".kelvra.json";

// The text of a design file: the object indented, "schema" set, ended by a line feed.
QByteArray fileText(const QJsonObject& design);

// Writes `bytes` to a new file that then takes the place of any file at path. False with the
// system's reason when it could not.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* reason);

// The result of reading a design file: the design and the description it is of, or the reason it
// was refused (the file and the reason in words, nothing else changed).
struct ReadDesign {
    QJsonObject design;
    const CalculatorDescription* description = nullptr;
    QString error;
};

// Reads and checks a design of one of `descriptions`: JSON, an object, of one of these
// calculators, a schema not later than this one, every key an input of the calculator (or
// "calculator", "schema", "answers"), a number where a number is due, a word of the choices
// where a choice is. The design holds the inputs under today's names and the choices as their
// words.
ReadDesign readDesign(const QByteArray& bytes, std::span<const CalculatorDescription* const> descriptions);
ReadDesign readDesignFile(const QString& path, std::span<const CalculatorDescription* const> descriptions);

// ---- the window side

// The design as the window holds it now: every input of the description the window has a control
// for in its present mode, numbers read by the window's number rule, the choices of its lists and
// options, the inputs it keeps itself and the answers of its last Start.
QJsonObject captureDesign(const CalculatorWindow& window, const CalculatorDescription& description);
// Fills the window with a design read by readDesign, as recent designs do: the window emptied as
// Esc does, then the options and lists, then the numbers; Start is not pressed.
void openDesign(CalculatorWindow& window, const CalculatorDescription& description, const QJsonObject& design);

// Adds "Открыть расчет…" and "Сохранить расчет…" to the window's file menu before `before`.
void addMenuItems(CalculatorWindow& window, QMenu* fileMenu, QAction* before);

} // namespace design
} // namespace kelvra
