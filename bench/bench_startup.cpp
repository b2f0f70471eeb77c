// Times process start to main window shown, and peak memory, for Kelvra and for a bare Qt window
// program built the same way, and prints both side by side with their ratio.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kRuns = 15;

struct Sample {
    double startMs;
    long peakKiB;
};

std::optional<Sample> runProbe(const QString& program)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    probe.start(program, {});
    if (!probe.waitForStarted(10000))
        return std::nullopt;
    QByteArray output;
    while (!output.contains('\n') && probe.waitForReadyRead(30000))
        output += probe.readAllStandardOutput();
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    probe.waitForFinished(30000);
    const QList<QByteArray> words = output.trimmed().split(' ');
    if (words.size() != 2 || words[0] != "shown")
        return std::nullopt;
    return Sample{elapsed, words[1].toLong()};
}

struct Summary {
    double medianMs;
    long peakKiB;
};

std::optional<Summary> measure(const QString& program)
{
    std::vector<double> times;
    long peak = 0;
    runProbe(program);  // warms the file cache so every measured run starts alike
    for (int run = 0; run < kRuns; ++run) {
        const std::optional<Sample> sample = runProbe(program);
        if (!sample)
            return std::nullopt;
        times.push_back(sample->startMs);
        peak = std::max(peak, sample->peakKiB);
    }
    std::sort(times.begin(), times.end());
    return Summary{times[times.size() / 2], peak};
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    const std::optional<Summary> kelvra = measure(folder + QStringLiteral("/bench_kelvra_start"));
    const std::optional<Summary> bare = measure(folder + QStringLiteral("/bench_bare_start"));
    if (!kelvra || !bare) {
        std::fprintf(stderr, "bench_startup: a probe did not report its window shown\n");
        return 1;
    }
    std::printf("Start to main window shown (median of %d runs), peak resident memory:\n", kRuns);
    std::printf("  %-16s %9.1f ms %9ld KiB\n", "Kelvra", kelvra->medianMs, kelvra->peakKiB);
    std::printf("  %-16s %9.1f ms %9ld KiB\n", "bare Qt window", bare->medianMs, bare->peakKiB);
    std::printf("  %-16s %9.2f x  %9.2f x\n", "ratio", kelvra->medianMs / bare->medianMs,
                static_cast<double>(kelvra->peakKiB) / static_cast<double>(bare->peakKiB));
    return 0;
}
