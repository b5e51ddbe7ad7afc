/*
 * Blocks the caller for a given time, in a nested event loop on the application's thread and in a
 * plain sleep on another thread or without an application object.
 */
#include "platform/runtime/FwDelay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

void DelayMBS(double seconds)
{
    if (seconds <= 0)
        return;
    const qint64 ms = qint64(seconds * 1000.0);
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    // User input stays queued until the loop ends, so a click cannot start a handler mid-wait.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A timer may fire a little early; never return before the full wait.
    while (t.elapsed() < ms)
        QThread::msleep(1);
}
