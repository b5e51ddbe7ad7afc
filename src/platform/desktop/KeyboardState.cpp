#include "platform/desktop/KeyboardState.h"

#include <QGuiApplication>

namespace KeyboardState {

namespace {
std::optional<bool> gShiftDown;
}

bool IsShiftDown()
{
    if (gShiftDown)
        return *gShiftDown;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void SetShiftDown(std::optional<bool> down) { gShiftDown = down; }

} // namespace KeyboardState
