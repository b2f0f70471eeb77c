// Marks texts for translation in code that does not use Qt: lupdate finds them by this name,
// and where Qt's own definition is absent the mark is the text itself.
#pragma once
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
