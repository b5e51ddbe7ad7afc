/*
 * Chooses between the two colours afresh on each read, caching nothing.
 */
#include "platform/graphics/ColorGroup.h"

#include "platform/graphics/Appearance.h"

QColor ColorGroup::Value() const { return Appearance::IsDarkMode() ? mDark : mLight; }
