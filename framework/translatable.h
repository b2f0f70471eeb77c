// Marks a text for translation where Qt is not at hand: the computations name texts a window
// shows (descriptions, choice words, report headings) as QT_TRANSLATE_NOOP(context, text), which
// leaves the text as it is here and lets lupdate find it; the window that shows it translates it
// with the same context.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
