#pragma once

#include "commands/CmdReplacePresetInfo.h"

#include <memory>

class CPresetData_PresetInfo;
class SQLiteDatabase;

// The change of the notes of the preset shown in the information area ("Edit Preset Note Text"): writes the columns, photos
// aside, in which the caller's record differs from the stored row, then shows the written state in the preset documentation view.
// Build it before the changed record is saved; a connection given serves a worker.
class CmdEditPresetNote : public CmdReplacePresetInfo {
public:
    explicit CmdEditPresetNote(const std::shared_ptr<CPresetData_PresetInfo>& record,
                               std::shared_ptr<SQLiteDatabase> db = nullptr);

protected:
    void AfterWrite(const CPresetData_PresetInfo& written, bool undo) override;
};
