#pragma once

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"
#include "imports/DocContext.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A show database with the whole schema and its version row, in memory, and
// a document context on it; prompts are scripted.
class ImportShowTest : public ::testing::Test {
protected:
    std::shared_ptr<SQLiteDatabase> show = SQLiteDatabase::create();
    DocContext ctx;
    ScriptedPrompts prompts;
    ScopedPrompts promptScope{prompts};
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(show->CreateDatabase());
        for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
            ASSERT_TRUE(show->SQLExecute(ShowDBSchema::CreateTableSQL(table))) << table.name.toStdString();
        ASSERT_TRUE(show->SQLExecute(ShowDBSchema::VersionRowInsertSQL()));
        ctx.db = show;
    }
    void sql(const QString& text) { ASSERT_TRUE(show->SQLExecute(text)) << text.toStdString(); }
    int64_t count(const QString& sqlText)
    {
        auto rs = show->SQLSelect(sqlText);
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->IntegerValue() : -1;
    }
    // Every row of the select, its columns joined by "|".
    QStringList rows(const QString& sqlText)
    {
        QStringList out;
        auto rs = show->SQLSelect(sqlText);
        if (!rs)
            return {QStringLiteral("<failed>")};
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList cols;
            for (int i = 1; i <= rs->ColumnCount(); ++i)
                cols << rs->IdxField(i)->StringValue();
            out << cols.join(QLatin1Char('|'));
        }
        return out;
    }
    // Every row of every table, to compare a show before and after.
    QStringList snapshot()
    {
        QStringList out;
        for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
            out << table.name + QStringLiteral(":") + rows(QStringLiteral("SELECT * FROM \"") + table.name + "\"").join(";");
        return out;
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

// The same show in a file, as the program keeps its working copy, so another
// connection (support/HeldRead.h) can hold a read on it across a commit.
class ImportShowFileTest : public ImportShowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        NewShow();
    }
    // A new show file with the whole schema, for the next case of a table.
    void NewShow()
    {
        show = SQLiteDatabase::create(dir.filePath(QStringLiteral("show%1.orv").arg(++mShows)));
        ImportShowTest::SetUp();
    }

private:
    int mShows = 0;
};
