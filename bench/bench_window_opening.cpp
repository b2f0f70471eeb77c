// Times the opening of every calculator window (built, shown and painted, then closed) in Russian
// and with the English translation installed, and prints the medians side by side with their
// ratio: the translation must cost no more than noise.
#include "framework/Language.h"
#include "framework/Platform.h"
#include "framework/QtPlatform.h"
#include "shell/WindowOpener.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 15;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The time to open and paint every window of the suite once, in milliseconds.
double openEveryWindow() {
    QElapsedTimer clock;
    clock.start();
    for (const kelvra::WindowOpener::Entry& entry : kelvra::WindowOpener::suiteWindows()) {
        QWidget* window = entry.create();
        window->show();
        window->grab();
        delete window;
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kelvra::installPlatform(std::make_unique<kelvra::QtPlatform>());
    const char* languages[] = {kelvra::kRussian, kelvra::kEnglish};
    std::vector<double> times[2];
    // One unmeasured round each; then the languages take turns.
    for (int run = -1; run < kRuns; ++run) {
        for (int k = 0; k < 2; ++k) {
            kelvra::installLanguage(QString::fromLatin1(languages[k]));
            const double ms = openEveryWindow();
            if (run >= 0)
                times[k].push_back(ms);
        }
    }
    const std::size_t windows = kelvra::WindowOpener::suiteWindows().size();
    std::printf("Opening all %zu calculator windows, medians of %d runs:\n", windows, kRuns);
    std::printf("  %-10s %9.1f ms\n", "Russian", median(times[0]));
    std::printf("  %-10s %9.1f ms\n", "English", median(times[1]));
    std::printf("  %-10s %9.3f x\n", "en / ru", median(times[1]) / median(times[0]));
    return 0;
}
