#include "platform/desktop/KeyboardState.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputEvent>

namespace KeyboardState {

namespace {
std::optional<Qt::KeyboardModifiers> gEventKeys;
std::optional<Qt::KeyboardModifiers> gLiveKeys;
// The keys of the input event being delivered, or of the last one.
std::optional<Qt::KeyboardModifiers> gDelivered;

// Takes the keys from each input event as the application delivers it, so
// that a handler reads its own event's keys however the event arrived (the
// framework's own record follows only the window system's events).
class DeliveredKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel: gDelivered = static_cast<QInputEvent*>(event)->modifiers(); break;
        default: break;
        }
        return false;
    }
};

} // namespace

} // namespace KeyboardState

namespace {

// Runs as the application object is made: no event is delivered before.
void watchDeliveredEvents()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new KeyboardState::DeliveredKeys(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchDeliveredEvents)

namespace KeyboardState {

Qt::KeyboardModifiers OfEvent()
{
    if (gEventKeys)
        return *gEventKeys;
    if (gDelivered)
        return *gDelivered;
    return QGuiApplication::keyboardModifiers();
}

bool IsShiftDown() { return OfEvent().testFlag(Qt::ShiftModifier); }

bool IsAltDown() { return OfEvent().testFlag(Qt::AltModifier); }

Qt::KeyboardModifiers Live()
{
    if (gLiveKeys)
        return *gLiveKeys;
    return QGuiApplication::queryKeyboardModifiers();
}

void SetEventKeys(std::optional<Qt::KeyboardModifiers> keys) { gEventKeys = keys; }

void SetShiftDown(std::optional<bool> down)
{
    if (down)
        gEventKeys = *down ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::KeyboardModifiers();
    else
        gEventKeys.reset();
}

void SetLiveKeys(std::optional<Qt::KeyboardModifiers> keys) { gLiveKeys = keys; }

} // namespace KeyboardState
