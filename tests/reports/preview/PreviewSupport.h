#pragma once

#include "reports/UserSteps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace previewtest {

// Serves the main thread's events until the condition holds or the time is up;
// answers the condition.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    return usersteps::Until(condition, timeoutMs);
}

// Serves the main thread's events for a while.
inline void Serve(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

} // namespace previewtest
