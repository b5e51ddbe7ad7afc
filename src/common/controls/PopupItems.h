#pragma once

#include <QString>

class QComboBox;

// Finding a popup menu's row by its text, as every window and dialog of the
// program selects a row from a stored text. The application object offers it as
// its GetPopupItem; code below the application layer calls it here. Main thread only.
namespace PopupItems {

// The last row whose text equals `text`, letter case ignored, or -1 (also for a
// popup without rows). Every row is compared and nothing is selected. No popup
// raises the nil-object exception.
int GetPopupItem(const QComboBox* popup, const QString& text);

} // namespace PopupItems
