/*
 * Shows the main window and, once its first expose has been painted, prints peak resident memory,
 * the platform name and the caller's name/value pairs to standard output, then quits the event
 * loop. reportWhenShown creates the native window, installs a ShownWatcher on it as an event
 * filter, shows the window and tries to report at once. Each later Expose event retries one loop
 * turn later. The reported_ flag lets the report run at most once, however many exposes arrive.
 */
#include "shell/StartupReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <sys/resource.h>

namespace kelvra {

namespace {

class ShownWatcher : public QObject {
public:
    // Parented to the QWindow, so the watcher is deleted along with the native window.
    ShownWatcher(QWindow* window, std::vector<std::pair<QString, QString>> details)
        : QObject(window), window_(window), details_(std::move(details)) {}

    // A widget window paints itself while it handles its expose event, so the report waits for
    // the event loop's next turn, after the paint.
    void reportOnceExposed() {
        if (reported_ || !window_->isExposed())
            return;
        reported_ = true;
        QTimer::singleShot(0, this, [this] { report(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Deferred so that exposure is checked after the window has handled this event and
        // painted.
        if (watched == window_ && event->type() == QEvent::Expose)
            QTimer::singleShot(0, this, [this] { reportOnceExposed(); });
        // Returning false still delivers the expose to the window, which must paint.
        return false;
    }

private:
    void report() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // ru_maxrss is the peak resident set size, the KiB figure of the "shown" line.
        std::printf("shown %ld\n", usage.ru_maxrss);
        std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
        for (const auto& [name, value] : details_)
            std::printf("%s %s\n", qPrintable(name), qPrintable(value));
        std::fflush(stdout);
        // Makes the caller's QApplication::exec() return.
        QCoreApplication::quit();
    }

    QWindow* window_;
    std::vector<std::pair<QString, QString>> details_;
    bool reported_ = false;
};

} // namespace

bool startupReportRequested() { return !qEnvironmentVariableIsEmpty("KELVRA_STARTUP_REPORT"); }

void reportWhenShown(QWidget& window, std::vector<std::pair<QString, QString>> details) {
    // winId() forces the native window to exist, so windowHandle() below is not null.
    window.winId();
    auto* watcher = new ShownWatcher(window.windowHandle(), std::move(details));
    window.windowHandle()->installEventFilter(watcher);
    window.show();
    // Covers a window that is already exposed when show() returns; otherwise a later Expose
    // triggers the report.
    watcher->reportOnceExposed();
}

} // namespace kelvra
