#pragma once

class QEvent;

// Focus events as a control's got-focus and lost-focus handlers take them.
namespace FocusEvents {

// True for the focus-out and focus-in that a menu or popup sends while it
// opens and closes: it takes the keys for a while, but the control keeps the
// focus, so a flag saying that the control has it stays as it is.
bool IsPopup(const QEvent& event);

} // namespace FocusEvents
