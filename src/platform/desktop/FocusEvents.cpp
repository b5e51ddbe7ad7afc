/*
 * Recognises popup focus changes; the type test must come first, as it makes the cast valid.
 */
#include "platform/desktop/FocusEvents.h"

#include <QFocusEvent>

namespace FocusEvents {

bool IsPopup(const QEvent& event)
{
    return (event.type() == QEvent::FocusIn || event.type() == QEvent::FocusOut)
           && static_cast<const QFocusEvent&>(event).reason() == Qt::PopupFocusReason;
}

} // namespace FocusEvents
