/*
 * Builds a show database of a chosen old version for each test and gives the tests short ways to
 * change it and read it back. SetUp registers the steps and the spy host, make() then creates the
 * show, and the helpers work on its connection through db(), so make() has to come first. Prompts
 * and log lines are collected in members from construction on and add up over the whole test, even
 * when make() is called again. Comparing dump() before and after a run is how the tests show that
 * nothing was changed.
 */
#pragma once

#include "ProfileUpgradeFixture.h"
#include "TestShowDocument.h"

#include "db/DatabaseRecord.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBToolsUpgrade.h"
#include "db/upgrade/DBUpgrade.h"
#include "db/upgrade/ShowDBToolsUpgradeSteps.h"
#include "platform/runtime/DebugLog.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/HookedPrompts.h"
#include "support/OldShowDocument.h"
#include "support/ShowSchemaComparison.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A show of an older version in a temporary folder, open as the show, with the
// program's steps registered, scripted prompts, a captured debug log and the
// spy upgrade host.
class ShowUpgradeFixture : public ::testing::Test {
protected:
    // Registering before each test also puts back steps that an earlier test replaced.
    void SetUp() override
    {
        ShowDBTools::RegisterUpgradeSteps();
        DBUpgrade::SetUpgradeHost(&host);
    }
    void TearDown() override
    {
        // The host is handed over as a plain pointer to a member, so it is withdrawn before the
        // fixture is destroyed.
        DBUpgrade::SetUpgradeHost(nullptr);
        // doc stays null until make() has run.
        if (doc)
            doc->db->Close();
    }

    // The show at `version`, connected and open.
    void make(int version)
    {
        doc.reset(); // before the next one registers itself as the open show
        doc = std::make_unique<TestShowDocument>(false, QStringLiteral("Old.orv"));
        // A failed ASSERT leaves only make(), not the test that called it; the same goes for
        // exec().
        ASSERT_TRUE(doc->db->CreateDatabase());
        QString error;
        ASSERT_TRUE(OldShowDocument::Create(*doc->db, version, &error)) << error.toStdString();
    }
    // Follows doc->db on each call, so it also works after a test has put a new connection there.
    SQLiteDatabase& db() { return *doc->db; }

    void exec(const QString& sql)
    {
        ASSERT_TRUE(db().SQLExecute(sql)) << sql.toStdString() << ": " << db().ErrorMessage().toStdString();
    }
    // Inserts a row of these columns; its rowID.
    int64_t insert(const QString& table, const QList<std::pair<QString, QVariant>>& values)
    {
        // The type of the QVariant picks the kind of column. Whatever is not null, an integer or
        // bytes goes in as text, doubles included: 12.5 is passed as "12.5".
        DatabaseRecord r;
        for (const auto& [column, value] : values) {
            if (value.isNull())
                r.NullColumn(column);
            else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
                r.IntegerColumn(column, value.toLongLong());
            else if (value.typeId() == QMetaType::QByteArray)
                r.BlobColumn(column, value.toByteArray());
            else
                r.Column(column, value.toString());
        }
        // A refused insert is recorded as a failure but does not stop the test, and the rowID
        // returned is then not that of a new row.
        EXPECT_TRUE(db().InsertRecord(table, r)) << table.toStdString() << ": " << db().ErrorMessage().toStdString();
        return db().LastRowID();
    }

    // The first column of the first row; returning false ends the select there. Without a row the
    // result is an invalid QVariant, for which isNull() is true just as for a NULL cell.
    QVariant value(const QString& sql)
    {
        QVariant v;
        db().SelectEach(sql, {}, [&](const SQLiteRow& row) {
            v = row.Value(0);
            return false;
        });
        return v;
    }
    QStringList column(const QString& sql)
    {
        QStringList out;
        db().SelectEach(sql, {}, [&](const SQLiteRow& row) {
            // NULL gets a text of its own, so that it differs from an empty string.
            out << (row.IsNull(0) ? QStringLiteral("<null>") : row.Value(0).toString());
            return true;
        });
        return out;
    }
    // ShowDatabaseVersion, ProfileDatabaseVersion, GoboDatabaseVersion of row 1.
    QList<int64_t> versions()
    {
        // Stays empty if row 1 is missing; callers that use value(0) then get 0.
        QList<int64_t> out;
        db().SelectEach("SELECT ShowDatabaseVersion, ProfileDatabaseVersion, GoboDatabaseVersion FROM VersionInfo "
                        "WHERE rowID = 1",
                        {}, [&](const SQLiteRow& row) {
                            out << row.Integer(0) << row.Integer(1) << row.Integer(2);
                            return false;
                        });
        return out;
    }
    bool hasColumn(const QString& table, const QString& name) { return DBUpgrade::MissingColumns(db(), table, {name}).isEmpty(); }
    // Lower case: SQLite reports some declared types in upper case.
    QString declaredType(const QString& table, const QString& name)
    {
        for (const DBUpgrade::ColumnInfo& c : DBUpgrade::TableColumns(db(), table))
            if (c.name.compare(name, Qt::CaseInsensitive) == 0)
                return c.type.toLower();
        return {};
    }
    // The schema and every row of every table, as text.
    QStringList dump()
    {
        // Sorting by name, and the rows by rowid, makes two dumps of the same content equal line
        // by line.
        QStringList out = column("SELECT sql FROM sqlite_master ORDER BY name");
        for (const QString& table : column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
            db().SelectEach("SELECT * FROM " + table + " ORDER BY rowid", {}, [&](const SQLiteRow& row) {
                QStringList cells;
                for (int i = 0; i < row.ColumnCount(); ++i)
                    cells << (row.IsNull(i) ? QStringLiteral("<null>") : row.Value(i).toString());
                out << table + ": " + cells.join('|');
                return true;
            });
        return out;
    }
    QByteArray fileBytes()
    {
        QFile f(doc->path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The debug lines that start or end a step.
    QStringList stepLines() const
    {
        QStringList out;
        // The shortened prefix matches "Updating" and "Update", and so also the NOT STORED line of
        // the driver.
        for (const QString& l : log.lines())
            if (l.startsWith("ShowDB - Updat"))
                out << l;
        return out;
    }
    // stepPair(3) gives "ShowDB - Updating version 3 to version 4" and "ShowDB - Update version 3
    // to version 4 COMPLETE"; `ok` changes only the ending of the second.
    static QStringList stepPair(int from, bool ok = true)
    {
        const QString v = QString("version %1 to version %2").arg(from).arg(from + 1);
        return {"ShowDB - Updating " + v, "ShowDB - Update " + v + (ok ? " COMPLETE" : " ENCOUNTERED ERRORS")};
    }
    // Exactly 32 upper-case hex digits; hyphens or lower case do not pass.
    static bool isUUID(const QString& s) { return QRegularExpression("^[0-9A-F]{32}$").match(s).hasMatch(); }
    // Every value of the table's UUID column is a key of its own.
    void expectUniqueKeys(const QString& table)
    {
        // A NULL key arrives as "<null>" and fails the check below; an empty table passes.
        const QStringList keys = column("SELECT UUID FROM " + table + " ORDER BY rowID");
        for (const QString& k : keys)
            EXPECT_TRUE(isUUID(k)) << table.toStdString() << ": " << k.toStdString();
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size()) << table.toStdString();
    }

    std::unique_ptr<TestShowDocument> doc;
    HookedPrompts prompts;
    // Built from `prompts`, so it must be declared after it; it is then also destroyed first.
    ScopedPrompts scopedPrompts{prompts};
    DebugLog::Capture log;
    SpyUpgradeHost host;
};
