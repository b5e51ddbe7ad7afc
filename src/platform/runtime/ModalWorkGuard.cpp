#include "platform/runtime/ModalWorkGuard.h"

#include "platform/runtime/DebugLog.h"

#include <QCoreApplication>
#include <QThread>
#include <stdexcept>

namespace {

int gHolds = 0;

void requireMainThread()
{
    // A hold from a worker would guard nothing the main thread checks in order.
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        throw std::logic_error("ModalWorkGuard is held on the main thread only");
}

} // namespace

ModalWorkGuard::ModalWorkGuard()
{
    requireMainThread();
    ++gHolds;
}

ModalWorkGuard::~ModalWorkGuard() { --gHolds; }

bool ModalWorkGuard::IsHeld() { return gHolds > 0; }

QString ModalWorkGuard::RefusalLogLine(const QString& who)
{
    return who + QStringLiteral(" refused: a dialog is working on the show.");
}

bool ModalWorkGuard::Refuses(const QString& who)
{
    if (!IsHeld())
        return false;
    DebugLog::write(RefusalLogLine(who));
    return true;
}
