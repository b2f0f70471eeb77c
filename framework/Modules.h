// The program's loadable modules: parts that need large libraries (the audio system, the chart
// library) and are loaded the first time they are used, so those libraries cost the program's start
// nothing.
#pragma once

#include <QStringList>
#include <QtGlobal>

namespace kelvra {

// Where the module `name` is looked for: beside the program (the build folder), then in the installed
// module folder.
QStringList moduleCandidates(const QString& name);

// The file of the module `name` that would be loaded: the first candidate that exists, with the
// platform's suffix; empty when there is none.
QString moduleFile(const QString& name);

// The entry point `symbol` of the first of `candidates` that loads and has it; nullptr when none
// does. A loaded module stays loaded to the end of the process.
QFunctionPointer moduleEntry(const QStringList& candidates, const char* symbol);

} // namespace kelvra
