// Shared by the two start-up probes: waits until a shown window is on screen, then prints the
// probe's peak resident memory and ends the process, so the driver can time start to window shown.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <sys/resource.h>

inline int reportWhenShown(QWidget& window)
{
    window.show();
    // Bounded: a platform that never exposes the window still ends the probe.
    for (int pass = 0; pass < 10000 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++pass)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("shown %ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    return 0;
}
