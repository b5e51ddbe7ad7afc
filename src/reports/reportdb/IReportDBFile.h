#pragma once

#include "platform/files/FolderItem.h"

#include <QString>
#include <cstdint>
#include <memory>

class Dictionary;
class SQLiteDatabase;

namespace ORV_ReportDB {

// One temporary report database, whatever its report type: the report page,
// the designers and the template loader hold it through this interface. It is
// made on the main thread, prepared once (PrepareReportDB) on a worker, then
// read on the main thread; releasing the last holder deletes its file.
class IReportDBFile {
public:
    virtual ~IReportDBFile() = default;

    // The report database; null when it could not be made.
    virtual std::shared_ptr<SQLiteDatabase> GetDatabase() const = 0;
    // Its file; an invalid item whenever GetDatabase gives none.
    virtual FolderItem GetDatabaseFile() const = 0;
    // "rig_data", "cue_list", "wheel_load", "positions", "preset_doc",
    // "channel_usage" or "timecode".
    virtual QString GetReportType() const = 0;
    // Fills the report type's tables from the show. Raises a DatabaseException
    // when the type's first table or its bulk copy failed (after every step has
    // run and logged), and ReportDBCancelled when the run was cancelled.
    virtual void PrepareReportDB() = 0;
    virtual void SetConsoleDataFormat(int64_t format) = 0;
    // Keeps the caller's dictionary itself (not a copy); the object empties it
    // when it ends.
    virtual void SetReportOptions(const std::shared_ptr<Dictionary>& options) = 0;
};

using IReportDBFilePtr = std::shared_ptr<IReportDBFile>;

} // namespace ORV_ReportDB
