// The shared module of the calculator windows: the three sound cues and the shared message table
// shown by code.
#pragma once

#include "framework/Platform.h"

#include <QString>
#include <optional>

namespace kelvra {

inline constexpr char kApplicationTitle[] = "Kelvra";
inline constexpr char kCommonCaption[] = "Kelvra from TAMIQ  QQ0ZZ ";

namespace Modul1 {

// The code of the message that showmsg shows; set by the caller right before showmsg.
extern int msgcode;

void errsound();   // invalid input or refused action
void donesound();  // a calculation has finished and its results are shown
void clearsound(); // the window was emptied, an option switched, a result set stored

// Shows the box of the current msgcode and returns when it is closed; an unknown code shows nothing.
void showmsg();

struct Message {
    QString text;
    MessageIcon icon;
    QString title;
};

// The entry of the shared table for a code, if there is one.
std::optional<Message> messageFor(int code);

} // namespace Modul1
} // namespace kelvra
