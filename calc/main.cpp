// kelvra-calc: the suite's calculators on the command line.
#include "calc/command_line.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    QTextStream in(&input);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = kelvra::cli::runCommandLine(QCoreApplication::arguments(), in, out, err);
    out.flush();
    err.flush();
    return code;
}
