/*
 * Compares the calling thread with the thread the Qt application object belongs to.
 */
#include "reports/kit/layout/LayoutThreads.h"

#include <QCoreApplication>
#include <QThread>

namespace PAF_PrintKit {

bool OnLayoutMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace PAF_PrintKit
