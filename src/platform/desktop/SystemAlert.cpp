/*
 * Counts each alert before passing it to QApplication; the count is a plain unlocked global.
 */
#include "platform/desktop/SystemAlert.h"

#include <QApplication>

namespace SystemAlert {

namespace {
int64_t gCount = 0;
}

void Beep()
{
    ++gCount;
    QApplication::beep();
}

int64_t Count() { return gCount; }

void ResetCount() { gCount = 0; }

} // namespace SystemAlert
