// Times start to main window shown, and peak memory, of the Kelvra program (the one given on the
// command line, else the one in the build folder) and of a bare Qt window program, run in turns,
// and prints the medians side by side with their ratios. Both programs report their shown window
// through KELVRA_STARTUP_REPORT.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kRuns = 21;

struct Sample {
    double startMs;
    double peakKiB;
};

std::optional<Sample> runOnce(const QString& program) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KELVRA_STARTUP_REPORT"), QStringLiteral("1"));
    probe.setProcessEnvironment(environment);
    probe.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    probe.start(program, {});
    if (!probe.waitForStarted(10000))
        return std::nullopt;
    QByteArray output;
    while (!output.contains('\n') && probe.waitForReadyRead(30000))
        output += probe.readAllStandardOutput();
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!probe.waitForFinished(30000))
        probe.kill();
    const QList<QByteArray> words = output.left(output.indexOf('\n')).split(' ');
    if (words.size() != 2 || words[0] != "shown")
        return std::nullopt;
    return Sample{elapsed, words[1].toDouble()};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Program {
    const char* label;
    QString path;
    std::vector<double> times;
    std::vector<double> peaks;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString kelvra =
        argc > 1 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath() : QStringLiteral(BUILT_KELVRA);
    Program programs[] = {
        {"Kelvra", kelvra, {}, {}},
        {"bare Qt window", QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_start"), {}, {}},
    };
    // One unmeasured start each fills the file cache; then the two take turns, so a change in the
    // machine's load touches both alike.
    for (int run = -1; run < kRuns; ++run) {
        for (Program& program : programs) {
            const std::optional<Sample> sample = runOnce(program.path);
            if (!sample) {
                std::fprintf(stderr, "bench_startup: %s did not report its window shown\n", qPrintable(program.path));
                return 1;
            }
            if (run < 0)
                continue;
            program.times.push_back(sample->startMs);
            program.peaks.push_back(sample->peakKiB);
        }
    }
    std::printf("%s\n", qPrintable(kelvra));
    std::printf("Start to main window shown and peak resident memory, medians of %d runs each:\n", kRuns);
    double time[2];
    double peak[2];
    for (int i = 0; i < 2; ++i) {
        time[i] = median(programs[i].times);
        peak[i] = median(programs[i].peaks);
        std::printf("  %-16s %9.1f ms %9.0f KiB\n", programs[i].label, time[i], peak[i]);
    }
    std::printf("  %-16s %9.2f x  %9.2f x\n", "ratio", time[0] / time[1], peak[0] / peak[1]);
    return 0;
}
