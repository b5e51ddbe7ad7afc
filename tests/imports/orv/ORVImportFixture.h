#pragma once

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"
#include "imports/DocContext.h"
#include "imports/orv/modORVImport.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A show database file as a new show has it: every table, the indexes and
// the version row (schema version 13).
inline std::shared_ptr<SQLiteDatabase> MakeShowFile(const QString& path)
{
    auto db = SQLiteDatabase::create(path);
    EXPECT_TRUE(db->CreateDatabase()) << path.toStdString();
    // Test files need no crash safety.
    db->SQLExecute(QStringLiteral("PRAGMA synchronous = OFF"));
    for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
        EXPECT_TRUE(db->SQLExecute(ShowDBSchema::CreateTableSQL(table))) << table.name.toStdString();
    for (const ShowDBSchema::Index& index : ShowDBSchema::Indexes())
        EXPECT_TRUE(db->SQLExecute(ShowDBSchema::CreateIndexSQL(index))) << index.name.toStdString();
    EXPECT_TRUE(db->SQLExecute(ShowDBSchema::VersionRowInsertSQL()));
    return db;
}

inline void Exec(SQLiteDatabase& db, const QString& sql)
{
    ASSERT_TRUE(db.SQLExecute(sql)) << sql.toStdString() << ": " << db.ErrorMessage().toStdString();
}

// Every row of the select, its columns joined by "|".
inline QStringList Rows(SQLiteDatabase& db, const QString& sql)
{
    QStringList out;
    auto rs = db.SQLSelect(sql);
    if (!rs)
        return {QStringLiteral("<failed: ") + db.ErrorMessage() + QStringLiteral(">")};
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        QStringList cols;
        for (int i = 1; i <= rs->ColumnCount(); ++i)
            cols << rs->IdxField(i)->StringValue();
        out << cols.join(QLatin1Char('|'));
    }
    return out;
}

inline QStringList TableRows(SQLiteDatabase& db, const QString& table)
{
    return Rows(db, QStringLiteral("SELECT * FROM \"") + table + QStringLiteral("\" ORDER BY rowID"));
}

// Every row of every table of a show database.
inline QStringList Snapshot(SQLiteDatabase& db)
{
    QStringList out;
    for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
        out << table.name + QStringLiteral(": ") + TableRows(db, table.name).join(QStringLiteral(" / "));
    return out;
}

inline QByteArray FileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The open show and another show document as its temporary copy, with a
// document context on the show, scripted prompts and the debug log captured.
class ORVImportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> show;
    std::shared_ptr<SQLiteDatabase> source;
    DocContext ctx;
    modORVImport::ImportSession session;
    ScriptedPrompts prompts;
    ScopedPrompts promptScope{prompts};
    DebugLog::Capture debug;

    void SetUp() override
    {
        show = MakeShowFile(dir.filePath(QStringLiteral("Show.orv")));
        source = MakeShowFile(dir.filePath(modORVImport::kImportTempFileName));
        ctx.db = show;
        session.mImportTempFile = source->DatabaseFile();
    }
    void TearDown() override
    {
        if (source)
            source->Close();
        if (show)
            show->Close();
    }

    // The import's result (true: failed).
    bool run(bool priorityReverse = false) { return modORVImport::ImportTables(session, ctx, priorityReverse); }

    QStringList logLines() const
    {
        QStringList lines = ctx.log->Text().split(QLatin1Char('\n'));
        lines.removeAll(QString());
        return lines;
    }
    QStringList attachedSchemas() { return Rows(*show, QStringLiteral("SELECT name FROM pragma_database_list")); }
};
