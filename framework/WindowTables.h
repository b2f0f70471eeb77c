// The tables besides the control table that a calculator window is written as: what the window is
// (WindowSetup), which inputs it reads and how they are checked (InputRead), how each outcome of its
// computation is refused (Refusal), and which results it shows (ShownResult).
#pragma once

#include "framework/Form.h"
#include "framework/calculator_description.h"
#include "framework/Platform.h"

#ifndef Q_MOC_RUN
#include "framework/Cycle.h"
#endif

namespace kelvra {

// Everything a window says about itself besides its controls.
struct WindowSetup {
    const char* name; // the window's objectName
    WindowFrame frame;
    const char* firstField;         // the focus after Esc
    const char* helpPage = nullptr; // its page of the help
    StartValues startValues{1};     // what the default cycle's waiting point accepts
    const char* fileMenu = "fl";    // the objectNames of the menu "Файл" and its "Выход"
    const char* exitItem = "ex";
};

// A message box: a code of the shared table, or a text of the window's own with its icon and title
// (a null title is the application title, an empty one a title bar without text). Neither: no box.
struct Message {
    int code = 0;
    const char* text = nullptr;
    MessageIcon icon = MessageIcon::None;
    const char* title = nullptr;
};

inline constexpr Message kMessage100{.code = 100};

// Where errsound stands relative to the message of a refusal.
enum class RefusalCue { BeforeMessage, AfterMessage, Only, None };

// How one outcome is refused: the field emptied (or none), the message, the cue, the focus.
template <class Outcome>
struct Refusal {
    Outcome outcome;
    const char* field = nullptr;
    Message message = kMessage100;
    RefusalCue cue = RefusalCue::BeforeMessage;
    const char* focus = nullptr;
};

// How a window refuses one outcome besides emptying the field its description names: the message,
// the cue and the focus, where they differ from the common refusal (message 100, errsound before it).
template <class Outcome>
struct RefusalStyle {
    Outcome outcome;
    Message message = kMessage100;
    RefusalCue cue = RefusalCue::BeforeMessage;
    const char* focus = nullptr;
};

// The check an input passes as it is read.
enum class InputCheck {
    Positive,    // the common check: greater than 0 (and a number)
    NonNegative, // 0 or more
    Finite,      // any number
    None,        // read, not checked
};

// One input read by the val rule into `into`, checked at once; a failed check refuses the field as
// the window's common refusal says.
struct InputRead {
    const char* field;
    double* into;
    InputCheck check = InputCheck::Positive;
};

// An input of the calculator's description, read from the control the description names.
struct DescribedRead {
    std::string_view input;
    double* into;
    InputCheck check = InputCheck::Positive;
};

// A result of the calculator's description, shown in its field with its decimals and form.
struct DescribedValue {
    std::string_view name;
    double value;
    std::string_view variant = {};
};

// A result shown in its field, rounded half to even to `decimals` (kUnrounded: as computed).
struct ShownResult {
    const char* field;
    double value;
    int decimals;
};
inline constexpr int kUnrounded = kAsComputed;

// Whether donesound plays before or after the results are written, or not at all.
enum class DoneCue { After, Before, None };

} // namespace kelvra
