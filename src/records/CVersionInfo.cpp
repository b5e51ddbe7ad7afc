/*
 * Ties the members of CVersionInfo to their columns and supplies the SQL that creates their table.
 * Both lists name the same eight columns, so a column added to one belongs in the other too.
 */
#include "records/CVersionInfo.h"

KE_FIELD_TABLE(CVersionInfo)
{
    f.int64("ShowDatabaseVersion", &CVersionInfo::ShowDatabaseVersion);
    f.int64("ConsoleDataDatabaseVersion", &CVersionInfo::ConsoleDataDatabaseVersion);
    f.int64("ConsoleDataFormat", &CVersionInfo::ConsoleDataFormat);
    f.text("ConsoleDataControlType", &CVersionInfo::ConsoleDataControlType);
    f.text("ConsoleDataImportLog", &CVersionInfo::ConsoleDataImportLog);
    f.int64("ProfileDatabaseVersion", &CVersionInfo::ProfileDatabaseVersion);
    f.int64("GoboDatabaseVersion", &CVersionInfo::GoboDatabaseVersion);
    f.int64("ControlDatabaseVersion", &CVersionInfo::ControlDatabaseVersion);
}

QString CVersionInfo::CreateTableSQL()
{
    // rowID is an integer primary key, which makes it SQLite's own row id; it has no field table
    // entry.
    return QStringLiteral(
        "CREATE TABLE VersionInfo ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,ShowDatabaseVersion Integer,"
        "ConsoleDataDatabaseVersion Integer,ConsoleDataFormat Integer,ConsoleDataControlType varchar,"
        "ConsoleDataImportLog varchar,ProfileDatabaseVersion Integer,GoboDatabaseVersion Integer,"
        "ControlDatabaseVersion Integer)");
}
