#pragma once

#include <QString>

class CommandBase;
class CPresetOrder;

// What the user order commands share: their record steps, which record a
// failure on the command, and the sort popup's rebuild.
namespace UserPresetOrderTools {

inline const QString kCustom = QStringLiteral("Custom");

void RebuildSortPopup(const QString& who, const QString& sortName);
// Saves the order (over the row of its UUID when the show holds one), or
// deletes its row; a failure is recorded on the command.
void SaveOrder(CommandBase& command, CPresetOrder& order);
void DeleteOrder(CommandBase& command, CPresetOrder& order);

} // namespace UserPresetOrderTools
