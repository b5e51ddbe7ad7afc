#pragma once

#include "commands/CmdReplacePresetInfo.h"

#include <QStringList>
#include <memory>

class CPresetData_PresetInfo;
class SQLiteDatabase;

// Any change of one channel entry ("Edit Channel Note Text"): writes the
// columns in which the caller's record differs from the stored row, photos
// included, and refreshes nothing (its group does). Build it before the
// changed record is saved; a connection given serves a worker.
class CmdEditPresetChannel : public CmdReplacePresetInfo {
public:
    explicit CmdEditPresetChannel(const std::shared_ptr<CPresetData_PresetInfo>& record,
                                  std::shared_ptr<SQLiteDatabase> db = nullptr);
    // Writes exactly `columns` of the entry (stored field names) and keeps only
    // those for undo, whatever else the record holds: a copy onto many entries
    // then neither reads nor rewrites the photos it does not place.
    CmdEditPresetChannel(const std::shared_ptr<CPresetData_PresetInfo>& record, const QStringList& columns,
                         std::shared_ptr<SQLiteDatabase> db = nullptr);
};
