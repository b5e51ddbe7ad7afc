/*
 * Adds the version table to a new show database, runs selects on the wrapped connection and logs
 * the stored versions. The base class reaches the schema and connection steps through overridden
 * hooks, while SQLSelect and LoadVersionInfo need mDatabase to be set first.
 */
#include "records/CShowDatabase.h"

#include "common/modAppGlobals.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "records/CVersionInfo.h"

void CShowDatabase::CreateDatabaseSchema(const std::shared_ptr<SQLiteDatabase>& connection)
{
    if (!connection)
        throw NilObjectException(QStringLiteral("CShowDatabase.CreateDatabaseSchema - no connection"));
    connection->SQLExecute(CVersionInfo::CreateTableSQL());
    // A failed statement is reported to the user but not thrown, so the caller carries on after
    // the message.
    if (DatabaseError())
        Prompts::instance().MsgBox(QStringLiteral("CShowDatabase.CreateDatabaseSchema - Show VersionInfo Database Error")
                                   + fw::EndOfLine() + DatabaseErrorMessage());
}

void CShowDatabase::DatabaseConnected(const std::shared_ptr<SQLiteDatabase>&) {}

bool CShowDatabase::ImplementsHook(const QString& hookName) const
{
    // Names must match exactly, including case. DatabaseConnected is reported as implemented
    // although its body is empty.
    return hookName == QLatin1String("CreateDatabaseSchema") || hookName == QLatin1String("DatabaseConnected");
}

std::shared_ptr<RecordSet> CShowDatabase::SQLSelect(const QString& sql)
{
    // Tested before the connection, so an empty text gives null even when no database is
    // connected.
    if (sql.isEmpty())
        return nullptr;
    if (!mDatabase)
        throw NilObjectException(QStringLiteral("CShowDatabase.SQLSelect - no connection"));
    return mDatabase->SQLSelect(sql);
}

void CShowDatabase::LoadVersionInfo()
{
    if (!mDatabase)
        throw NilObjectException(QStringLiteral("CShowDatabase.LoadVersionInfo - no connection"));
    CVersionInfo info(mDatabase, QStringLiteral("VersionInfo"));
    auto rs = mDatabase->SQLSelect(QStringLiteral("SELECT * FROM ") + QStringLiteral("VersionInfo"));
    // Without a row, or after a failed select, info keeps its initial values and those are logged.
    // Only one row is loaded, even if the table holds more.
    if (rs && rs->RecordCount() >= 1)
        info.LoadFromRecordSet(rs.get());
    auto line = [](const QString& text) { modAppGlobals::WriteDebugLog(text, true); };
    line(QStringLiteral("ShowDatabaseVersion = ") + QString::number(info.ShowDatabaseVersion));
    line(QStringLiteral("ConsoleDataDatabaseVersion = ") + QString::number(info.ConsoleDataDatabaseVersion));
    line(QStringLiteral("ConsoleDataFormat = ") + QString::number(info.ConsoleDataFormat));
    line(QStringLiteral("ConsoleDataControlType = ") + info.ConsoleDataControlType);
    line(QStringLiteral("ProfileDatabaseVersion = ") + QString::number(info.ProfileDatabaseVersion));
    line(QStringLiteral("GoboDatabaseVersion = ") + QString::number(info.GoboDatabaseVersion));
}
