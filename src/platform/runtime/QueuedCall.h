#pragma once

#include <QMetaObject>
#include <QObject>
#include <utility>

// The one way a thread hands work to another thread's event loop: `call` runs
// on `receiver`'s thread at a later turn of its loop, and is dropped with the
// receiver if that goes first. A worker reaches the main thread only through
// here (or a field the main thread polls).
//
// The call object is made on the sending thread and run on the receiving one
// after it went through Qt's event queue, whose lock ThreadSanitizer cannot see
// (Qt is not instrumented); scripts/tsan.supp names this function, so every
// hand-over, wherever its caller moves, keeps that one suppression. The name is
// unqualified and unlike any other because the sanitizer's stacks give an
// inlined template by its bare name.
template <typename F>
void PostQueuedCall(QObject* receiver, F&& call)
{
    QMetaObject::invokeMethod(receiver, std::forward<F>(call), Qt::QueuedConnection);
}
