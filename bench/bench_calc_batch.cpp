// Batch speed of kelvra-calc: designs a second of one calculator read as JSON lines, against the
// goal of 10,000 a second. Each calculator's batch runs in-process (the command-line layer with its
// parsing and output, no process start); the stabiliser's batch, where the command line's own cost
// is all there is, also runs through the built program with its standard input and output, as a
// script runs it, and decides the exit status. The other rows show what a heavier design costs.
#include "calc/command_line.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr double kGoalPerSecond = 10000;
constexpr int kLines = 20000;

struct Batch {
    const char* calculator;
    QStringList shared; // options on the command line, holding for every line
    QByteArray (*line)(QRandomGenerator&);
};

QByteArray number(double x) { return QByteArray::number(x, 'g', 6); }

const Batch kBatches[] = {
    {"stabiliser",
     {"--zener-voltage-v", "5.1"},
     [](QRandomGenerator& r) {
         return "{\"input-voltage-v\": " + number(6 + r.bounded(20.0)) + ", \"zener-current-ma\": " +
                number(1 + r.bounded(20.0)) + ", \"load-current-ma\": " + number(1 + r.bounded(50.0)) + "}";
     }},
    {"toroid",
     {"--outer-diameter-mm", "20", "--inner-diameter-mm", "10", "--height-mm", "5"},
     [](QRandomGenerator& r) {
         return "{\"inductance-uh\": " + number(1 + r.bounded(500.0)) + ", \"permeability\": " +
                number(10 + r.bounded(2000.0)) + "}";
     }},
    {"lc-circuit",
     {},
     [](QRandomGenerator& r) {
         return "{\"capacitance-pf\": " + number(10 + r.bounded(1000.0)) + ", \"frequency-mhz\": " +
                number(1 + r.bounded(30.0)) + "}";
     }},
    {"rectifier",
     {"--circuit", "bridge", "--core-type", "shl"},
     [](QRandomGenerator& r) {
         return "{\"rectified-voltage-v\": " + number(5 + r.bounded(300.0)) + ", \"ripple-percent\": " +
                number(1 + r.bounded(10.0)) + ", \"load-current-a\": " + number(0.05 + r.bounded(3.0)) + "}";
     }},
    {"pi-network",
     {"--anode-voltage-v", "1500", "--voltage-utilisation", "0.95", "--load-resistance-ohm", "50",
      "--cutoff-angle-deg", "90", "--unloaded-q", "250", "--output-capacitance-pf", "20",
      "--band-edge-attenuation-db", "1.5", "--answer", "1.5"},
     [](QRandomGenerator& r) {
         return "{\"output-power-w\": " + number(100 + r.bounded(1500.0)) + ", \"frequency-mhz\": " +
                number(1.8 + r.bounded(28.0)) + ", \"filtration-db\": " + number(20 + r.bounded(35.0)) + "}";
     }},
};

QByteArray linesOf(const Batch& batch) {
    QRandomGenerator random(20261216);
    QByteArray lines;
    for (int i = 0; i < kLines; ++i)
        lines += batch.line(random) + '\n';
    return lines;
}

// Designs a second of the batch run in-process; the output is read back to count its lines.
double inProcess(const Batch& batch, const QByteArray& lines, int* answered) {
    QByteArray input = lines;
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    QString printed;
    QString errors;
    QTextStream in(&source);
    QTextStream out(&printed);
    QTextStream err(&errors);
    QElapsedTimer timer;
    timer.start();
    kelvra::cli::runCommandLine(QStringList{"kelvra-calc", batch.calculator, "--json", "-"} + batch.shared, in, out,
                                err);
    out.flush();
    const double seconds = timer.nsecsElapsed() / 1e9;
    *answered = int(printed.count(QLatin1Char('\n')));
    return kLines / seconds;
}

double throughProgram(const Batch& batch, const QByteArray& lines, int* answered) {
    QProcess program;
    QElapsedTimer timer;
    timer.start();
    program.start(QStringLiteral(KELVRA_CALC_PROGRAM), QStringList{batch.calculator, "--json", "-"} + batch.shared);
    if (!program.waitForStarted())
        return 0;
    program.write(lines);
    program.closeWriteChannel();
    QByteArray output;
    while (program.state() != QProcess::NotRunning || program.bytesAvailable() > 0) {
        program.waitForReadyRead(100);
        output += program.readAllStandardOutput();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    *answered = int(output.count('\n'));
    return kLines / seconds;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::printf("kelvra-calc batches of %d designs, goal %.0f designs/s\n", kLines, kGoalPerSecond);
    std::printf("%-28s %14s %10s  %s\n", "calculator", "designs/s", "answered", "goal");
    bool stabiliserMet = true;
    const auto report = [&stabiliserMet](const QString& name, double rate, int answered) {
        const bool met = rate >= kGoalPerSecond && answered == kLines;
        if (name.startsWith("stabiliser"))
            stabiliserMet = stabiliserMet && met;
        std::printf("%-28s %14.0f %10d  %s\n", qPrintable(name), rate, answered, met ? "met" : "below");
    };
    for (const Batch& batch : kBatches) {
        int answered = 0;
        const double rate = inProcess(batch, linesOf(batch), &answered);
        report(batch.calculator, rate, answered);
    }
    int answered = 0;
    const double rate = throughProgram(kBatches[0], linesOf(kBatches[0]), &answered);
    report("stabiliser, the program", rate, answered);
    return stabiliserMet ? 0 : 1;
}
