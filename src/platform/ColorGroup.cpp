/*
 * Asks Appearance on every call which of two stored colours applies.
 */
#include "platform/ColorGroup.h"

#include "platform/Appearance.h"

QColor ColorGroup::Value() const { return Appearance::IsDarkMode() ? mDark : mLight; }
