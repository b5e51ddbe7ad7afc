#include "platform/runtime/ModalWorkGuard.h"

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
