#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

// The one row of the show database's VersionInfo table.
class CVersionInfo : public KE_ActiveRecord_Base {
    KE_RECORD(CVersionInfo)
public:
    int64_t ShowDatabaseVersion = 0;
    int64_t ConsoleDataDatabaseVersion = 0;
    int64_t ConsoleDataFormat = 0;
    QString ConsoleDataControlType;
    QString ConsoleDataImportLog;
    int64_t ProfileDatabaseVersion = 0;
    int64_t GoboDatabaseVersion = 0;
    int64_t ControlDatabaseVersion = 0;

    // The statement that creates the table, exactly as a new show database has it.
    static QString CreateTableSQL();
};
