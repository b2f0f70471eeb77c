// The command line of kelvra-calc: which calculator, its inputs as options or as JSON lines, the
// answers, and the output form. Streams are parameters so the whole program can be driven in-process.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace kelvra::cli {

// Runs the command line (arguments[0] is the program) and returns the exit code. `in` reads from a
// device: the batch lines are read from it whole.
int runCommandLine(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);

} // namespace kelvra::cli
