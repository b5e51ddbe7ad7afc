#pragma once

#include "commands/CmdReplacePresetInfo.h"

#include <memory>

class CPresetData_PresetInfo;
class SQLiteDatabase;

// Any change of one preset entry ("Edit Preset"): writes the columns in which
// the caller's record differs from the stored row, photos included, and
// repaints the preset list. Build it before the changed record is saved; a
// connection given serves a worker that builds commands for the main thread.
class CmdEditPresetInfo : public CmdReplacePresetInfo {
public:
    explicit CmdEditPresetInfo(const std::shared_ptr<CPresetData_PresetInfo>& record,
                               std::shared_ptr<SQLiteDatabase> db = nullptr);

protected:
    void AfterWrite(const CPresetData_PresetInfo& written, bool undo) override;
};
