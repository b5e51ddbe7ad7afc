/*
 * Gives upgrade tests an old profile library on disk together with controlled surroundings. SetUp
 * installs scripted prompts and a spy host; the test then calls make() to create the library and
 * install it as the program's own, and TearDown takes everything out again before the members are
 * destroyed. The spy notes window events and lets a hook act in the middle of a step, while the
 * real texts and profile rows still come from UpgradeHost. Other helpers insert old-style rows,
 * read results back as values or text, refuse chosen ALTER TABLE statements and record transaction
 * starts.
 */
#pragma once

#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/upgrade/DBUpgrade.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "profiles/UpgradeHost.h"
#include "records/profiles/CProfileOption.h"
#include "support/OldProfileLibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

// Records what the upgrade steps ask of their host; the options text is the
// program's own (UpgradeHost). Hooks let a test act at those moments.
class SpyUpgradeHost : public IUpgradeHost {
public:
    QStringList events; // "show:<title>", "repaint", "close"
    // Called after the event is noted but before a progress object exists, so a hook that throws
    // here leaves a "show" without a "close".
    std::function<void()> onShow;
    // Called before the real text is made; an exception thrown here reaches the upgrade step in
    // place of a result.
    std::function<void()> onOptions;

    std::unique_ptr<Progress> ShowProgress(const QString& title) override
    {
        events << QStringLiteral("show:") + title;
        if (onShow)
            onShow();
        // The progress object writes into this host's list by reference, so the host must outlive
        // it.
        return std::make_unique<SpyProgress>(events);
    }
    QString OptionsText(const QList<OptionRow>& rows) override
    {
        if (onOptions)
            onOptions();
        return UpgradeHost::Instance().OptionsText(rows);
    }
    std::unique_ptr<ProfileRow> LoadProfileRow(int64_t rowID, std::shared_ptr<SQLiteDatabase> db, const QString& table) override
    {
        return UpgradeHost::Instance().LoadProfileRow(rowID, std::move(db), table);
    }
    // Repaints are dropped so that tests don't depend on how often a step redraws its window.
    QStringList shownAndClosed() const
    {
        QStringList out;
        for (const QString& e : events)
            if (e != QLatin1String("repaint"))
                out << e;
        return out;
    }

private:
    class SpyProgress : public Progress {
    public:
        explicit SpyProgress(QStringList& events) : mEvents(events) {}
        // Records the close even when a step drops its window by an early return or an exception.
        ~SpyProgress() override { Close(); }
        void Repaint() override
        {
            if (!mClosed)
                mEvents << QStringLiteral("repaint");
        }
        void Close() override
        {
            // The flag keeps an explicit Close() followed by destruction down to one "close"
            // event.
            if (!mClosed)
                mEvents << QStringLiteral("close");
            mClosed = true;
        }

    private:
        QStringList& mEvents;
        bool mClosed = false;
    };
};

// A profile library of an older version in a temporary folder, installed as the
// program's library, with scripted prompts, a captured debug log and the spy host.
class ProfileUpgradeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        prompts = std::make_unique<ScriptedPrompts>();
        scopedPrompts = std::make_unique<ScopedPrompts>(*prompts);
        DBUpgrade::SetUpgradeHost(&host);
    }
    void TearDown() override
    {
        // Some tests never call make(), which leaves db null.
        if (db) {
            // Removes the authorizer, which holds a pointer to this fixture, while the connection
            // is still open.
            refuseAlters(0, 0);
            // The library is uninstalled before it is closed, so the program isn't left with a
            // closed connection.
            ProfileDBTools::SetProfileDB(nullptr);
            db->Close();
        }
        DBUpgrade::SetUpgradeHost(nullptr);
        // Must go before prompts, the object it was built on.
        scopedPrompts.reset();
    }

    QString path() const { return dir.filePath("FixtureProfiles.plib"); }

    // The library at `version`, connected and installed.
    void make(int version)
    {
        db = SQLiteDatabase::create(path());
        ASSERT_TRUE(db->CreateDatabase());
        QString error;
        // A failed ASSERT leaves only this helper, not the calling test, which would then go on
        // with a library that was never installed.
        ASSERT_TRUE(OldProfileLibrary::Create(*db, version, &error)) << error.toStdString();
        ProfileDBTools::SetProfileDB(db);
    }
    // Reopens the same file on a new connection. A test may already have closed the old one, so
    // uninstalling and closing can happen twice. An authorizer or trace set earlier does not carry
    // over.
    void reconnect()
    {
        ProfileDBTools::SetProfileDB(nullptr);
        db->Close();
        db = SQLiteDatabase::create(path());
        ASSERT_TRUE(db->Connect());
        ProfileDBTools::SetProfileDB(db);
    }

    void exec(const QString& sql)
    {
        ASSERT_TRUE(db->SQLExecute(sql)) << sql.toStdString() << ": " << db->ErrorMessage().toStdString();
    }

    static void put(DatabaseRecord& r, const QString& name, const QVariant& v)
    {
        // The variant's type decides how the value is stored. Only Int and LongLong count as
        // integers; a bool would fall through to the last branch and be stored as the text "true".
        if (v.isNull())
            r.NullColumn(name);
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            r.IntegerColumn(name, v.toLongLong());
        else if (v.typeId() == QMetaType::Double)
            r.DoubleColumn(name, v.toDouble());
        else
            r.Column(name, v.toString());
    }

    int64_t profile(const QString& name, const QList<std::pair<QString, QVariant>>& values = {})
    {
        DatabaseRecord r;
        r.Column("Name", name);
        for (const auto& [column, value] : values)
            put(r, column, value);
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(db->InsertRecord("FixtureProfiles", r)) << db->ErrorMessage().toStdString();
        // Read straight after the insert, before another one changes it. Parameter and option rows
        // refer to the profile by this ID.
        return db->LastRowID();
    }
    void parameter(int64_t profileID, int mode, int channel, const QString& text)
    {
        DatabaseRecord r;
        r.IntegerColumn("Parameters_ProfileID", profileID);
        r.IntegerColumn("Parameters_DMXMode", mode);
        r.IntegerColumn("Parameters_DMXChannel", channel);
        r.Column("Parameters_ParameterText", text);
        ASSERT_TRUE(db->InsertRecord("Parameters", r)) << db->ErrorMessage().toStdString();
    }
    // An option row and the option the upgrade should make of it.
    CProfileOption option(int64_t profileID, const QString& name, int64_t number, const QString& choice1, bool default2)
    {
        DatabaseRecord r;
        r.IntegerColumn("Option_ProfileRowID", profileID);
        r.Column("Option_Name", name);
        r.IntegerColumn("Option_Number", number);
        r.BooleanColumn("Option_IsDIPSwitch", true);
        r.Column("Option_Choice1", choice1);
        r.BooleanColumn("Option_Default2", default2);
        EXPECT_TRUE(db->InsertRecord("ProfileOptions", r)) << db->ErrorMessage().toStdString();
        CProfileOption o;
        o.Option_Name = name;
        o.Option_Number = number;
        o.Option_IsDIPSwitch = true;
        // The columns count from 1 and the arrays from 0: Option_Choice1 goes to slot 0 and
        // Option_Default2 to slot 1.
        o.Option_Choice[0] = choice1;
        o.Option_Default[1] = default2;
        return o;
    }

    QVariant value(const QString& sql)
    {
        QVariant v;
        db->SelectEach(sql, {}, [&](const SQLiteRow& row) {
            v = row.Value(0);
            // Stops after the first row. If no row arrives, v stays invalid and toInt() on it
            // gives 0, so a check for 0 can't tell the two apart.
            return false;
        });
        return v;
    }
    QStringList column(const QString& sql)
    {
        QStringList out;
        db->SelectEach(sql, {}, [&](const SQLiteRow& row) {
            // Writes NULL as a marker so that it can't be mistaken for an empty text.
            out << (row.IsNull(0) ? QStringLiteral("<null>") : row.Text(0));
            return true;
        });
        return out;
    }
    int64_t version() { return ProfileDBTools::GetProfileDatabaseVersion(); }
    QStringList columnNames(const QString& table)
    {
        QStringList names;
        for (const DBUpgrade::ColumnInfo& c : DBUpgrade::TableColumns(*db, table))
            names << c.name;
        return names;
    }
    // The schema and every row of every table, as text.
    QStringList dump()
    {
        // Sorting by name here and by rowid below makes two dumps of an unchanged library equal
        // line for line.
        QStringList out = column("SELECT sql FROM sqlite_master ORDER BY name");
        // The names are read completely before the queries on the tables start. They go into the
        // SQL unquoted and the rows are ordered by rowid, so a table needs a plain name and a
        // rowid.
        for (const QString& table : column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
            db->SelectEach("SELECT * FROM " + table + " ORDER BY rowid", {}, [&](const SQLiteRow& row) {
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
        QFile f(path());
        // An empty result can also mean that the file could not be opened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The debug lines that start or end a step.
    QStringList stepLines() const
    {
        QStringList out;
        for (const QString& l : log.lines())
            if (l.startsWith("ProfileDB - Updat"))
                out << l;
        return out;
    }
    static QStringList stepPair(int from)
    {
        // For from = 2 the pair reads "ProfileDB - Updating version 2 to version 3" and "ProfileDB
        // - Update version 2 to version 3 COMPLETE".
        const QString v = QString("version %1 to version %2").arg(from).arg(from + 1);
        return {"ProfileDB - Updating " + v, "ProfileDB - Update " + v + " COMPLETE"};
    }

    // From the `first`-th ALTER TABLE the library compiles, `count` are refused
    // (0: none; -1: all from there). A column that exists fails before the check
    // and is not counted.
    void refuseAlters(int first, int count)
    {
        // Each call starts a new count, so first is relative to this call and not to the start of
        // the test.
        alterFirst = first;
        alterCount = count;
        altersSeen = 0;
        auto lock = db->LockConnection();
        // SQLite calls back with this pointer while it compiles statements. A count of 0 removes
        // the callback altogether.
        sqlite3_set_authorizer(db->Handle(), count == 0 ? nullptr : &ProfileUpgradeFixture::authorize, this);
    }
    static int authorize(void* self, int action, const char*, const char*, const char*, const char*)
    {
        auto* f = static_cast<ProfileUpgradeFixture*>(self);
        if (action != SQLITE_ALTER_TABLE)
            return SQLITE_OK;
        const int n = ++f->altersSeen;
        // With first = 2 and count = 1, the first ALTER passes, the second is refused and the
        // third passes again, since 3 < 3 is false. With count = -1, everything from the second on
        // is refused.
        const bool refused = n >= f->alterFirst && (f->alterCount < 0 || n < f->alterFirst + f->alterCount);
        return refused ? SQLITE_DENY : SQLITE_OK;
    }

    // Savepoints the connection opened (the steps' inner transaction pairs).
    void traceBatches()
    {
        auto lock = db->LockConnection();
        // The callback stays on this connection until it closes. The lambda captures nothing, as a
        // C function pointer requires, so the fixture reaches it through the last argument.
        sqlite3_trace_v2(
            db->Handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* self, void*, void* x) {
                const QString sql = QString::fromUtf8(static_cast<const char*>(x));
                // A batch is a transaction of its own, or a savepoint inside another.
                if (sql.startsWith("SAVEPOINT") || sql.startsWith("BEGIN"))
                    static_cast<ProfileUpgradeFixture*>(self)->batches << sql;
                return 0;
            },
            this);
    }

    // Declared before db so that it is destroyed after it: the folder goes only once the fixture
    // has let go of the library.
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<ScopedPrompts> scopedPrompts;
    DebugLog::Capture log;
    SpyUpgradeHost host;
    // State shared between refuseAlters(), which sets it, and the static authorize(), which
    // reaches it through its self pointer.
    int alterFirst = 0, alterCount = 0, altersSeen = 0;
    QStringList batches;
};
