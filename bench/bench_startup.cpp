// Times start to main window shown, and peak memory, of the Kelvra program (the one given on the
// command line, else the one in the build folder), of a bare Qt window program and of the same bare
// window with one line of text, run in turns, and prints the medians side by side with Kelvra's
// ratios to the bare window. All three report their shown window through KELVRA_STARTUP_REPORT.
// Kelvra runs twice in each turn, in Russian and in English (KELVRA_LANGUAGE), so the cost of
// the English translation shows beside the Russian start.
// They run on the desktop's window system where there is one (DISPLAY or WAYLAND_DISPLAY), else on
// QT_QPA_PLATFORM if set, else offscreen; the platform used is printed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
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
    QString platform;
};

QProcessEnvironment probeEnvironment(const QString& language) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const bool desktop = !environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
                         !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (!desktop && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KELVRA_STARTUP_REPORT"), QStringLiteral("1"));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("KELVRA_LANGUAGE"), language);
    return environment;
}

std::optional<Sample> runOnce(const QString& program, const QStringList& arguments, const QString& language) {
    QProcess probe;
    probe.setProcessEnvironment(probeEnvironment(language));
    probe.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    probe.start(program, arguments);
    if (!probe.waitForStarted(10000))
        return std::nullopt;
    QByteArray output;
    while (!output.contains('\n') && probe.waitForReadyRead(30000))
        output += probe.readAllStandardOutput();
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!probe.waitForFinished(30000))
        probe.kill();
    output += probe.readAllStandardOutput();
    QMap<QByteArray, QByteArray> report;
    for (const QByteArray& line : output.split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank > 0)
            report.insert(line.left(blank), line.mid(blank + 1));
    }
    if (!output.startsWith("shown ") || !report.contains("shown"))
        return std::nullopt;
    return Sample{elapsed, report.value("shown").toDouble(), QString::fromUtf8(report.value("platform"))};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Program {
    const char* label;
    QString path;
    QStringList arguments;
    QString language;
    std::vector<double> times;
    std::vector<double> peaks;
    QString platform;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString kelvra =
        argc > 1 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath() : QStringLiteral(BUILT_KELVRA);
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_start");
    Program programs[] = {
        {"Kelvra", kelvra, {}, QStringLiteral("ru"), {}, {}, {}},
        {"bare Qt window", bare, {}, {}, {}, {}, {}},
        {"  with one text line", bare, {QStringLiteral("--text")}, {}, {}, {}, {}},
        {"Kelvra in English", kelvra, {}, QStringLiteral("en"), {}, {}, {}},
    };
    // One unmeasured start each fills the file cache; then the programs take turns, so a change in
    // the machine's load touches all alike.
    for (int run = -1; run < kRuns; ++run) {
        for (Program& program : programs) {
            const std::optional<Sample> sample = runOnce(program.path, program.arguments, program.language);
            if (!sample) {
                std::fprintf(stderr, "bench_startup: %s did not report its window shown\n", qPrintable(program.path));
                return 1;
            }
            program.platform = sample->platform;
            if (run < 0)
                continue;
            program.times.push_back(sample->startMs);
            program.peaks.push_back(sample->peakKiB);
        }
    }
    std::printf("%s\n", qPrintable(kelvra));
    std::printf("Start to main window shown and peak resident memory, medians of %d runs each, on the %s platform:\n",
                kRuns, qPrintable(programs[1].platform));
    std::vector<double> time;
    std::vector<double> peak;
    for (const Program& program : programs) {
        time.push_back(median(program.times));
        peak.push_back(median(program.peaks));
        std::printf("  %-22s %9.1f ms %9.0f KiB\n", program.label, time.back(), peak.back());
    }
    std::printf("  %-22s %9.2f x  %9.2f x\n", "Kelvra / bare window", time[0] / time[1], peak[0] / peak[1]);
    std::printf("  %-22s %9.2f x  %9.2f x\n", "English / Russian", time[3] / time[0], peak[3] / peak[0]);
    return 0;
}
