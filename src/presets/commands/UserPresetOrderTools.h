#pragma once

#include <QString>

class CommandBase;
class CPresetOrder;

// What the user order commands share: their record steps, which record a
// failure on the command, and the sort popup's rebuild.
namespace UserPresetOrderTools {

inline const QString kCustom = QStringLiteral("Custom");

void RebuildSortPopup(const QString& who, const QString& sortName);
// Saves the order; true when that inserted a row.
bool SaveOrder(CommandBase& command, CPresetOrder& order);
// Deletes the order's row; true when a row was removed.
bool DeleteOrder(CommandBase& command, CPresetOrder& order);

} // namespace UserPresetOrderTools
