#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CPresetData_PresetInfo;

// Base of the commands that replace one preset documentation entry whole:
// keeps the caller's changed record and the entry as the show held it when the
// command was made, writes the first on Execute and the second on Unexecute.
// Build it before the changed record is saved.
class CmdReplacePresetInfo : public CommandBase {
public:
    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CPresetData_PresetInfo> mNewPresetInfo;
    std::shared_ptr<CPresetData_PresetInfo> mOldPresetInfo;

protected:
    // `who` and `notUndone` frame the error text of an undo that finds the
    // stored copy unread.
    CmdReplacePresetInfo(const QString& actionText, std::shared_ptr<CPresetData_PresetInfo> record, const QString& who,
                         const QString& notUndone);

private:
    QString mWho;
    QString mNotUndone;
};
