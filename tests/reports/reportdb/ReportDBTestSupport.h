/*
 * ReportDBTest builds fresh databases for each test and hands them over in two ways: through the
 * context, for tests that construct report objects directly, and as the program's installed
 * libraries. ReportDBDocument adds the route through the current document, which
 * ORV_LoadReportJSON needs. Much of this is state of the whole process (the current document, the
 * libraries, the profile cache, the working folder and an environment variable), so SetUp and
 * TearDown must stay paired and tests cannot share a process at the same time. The static helpers
 * write typed rows and read results back as plain values.
 */
#pragma once

// A temporary show with the whole schema, in-memory profile and gobo
// libraries installed as the program's, a working folder of the test's own
// and a captured debug log, for the report database tests.

#include "commands/CDocumentPreferences.h"
#include "commands/IDocumentWindow.h"
#include "common/WorkingFolder.h"
#include "db/DatabaseRecord.h"
#include "db/GoboDBTools.h"
#include "db/LibraryDBSchema.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/IShowDBProvider.h"
#include "db/ShowDBSchema.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/DebugLog.h"
#include "records/rig/CPosition.h"
#include "records/profiles/ProfileCacheTools.h"
#include "reports/reportdb/ReportDBContext.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

using ColumnValues = QList<std::pair<QString, QVariant>>;

// The open show's window as the report database builder sees it: its
// connection, preferences, DMX system names and position list, registered as
// the current document while it lives.
class ReportDBDocument : public IDocumentWindow, public IShowDBProvider {
public:
    // Registers a bare pointer to itself in two places, so the object has to outlive every load
    // that relies on it.
    explicit ReportDBDocument(std::shared_ptr<SQLiteDatabase> db) : mDB(std::move(db))
    {
        preferences = std::make_shared<CDocumentPreferences>();
        IDocumentWindow::SetCurrent(this);
        ShowDBTools::SetShowDBProvider(this);
    }
    // Clears both registrations without restoring an earlier one, so a second document living at
    // the same time would be left unregistered too.
    ~ReportDBDocument() override
    {
        IDocumentWindow::SetCurrent(nullptr);
        ShowDBTools::SetShowDBProvider(nullptr);
    }

    CDocumentPreferencesPtr mDocumentPreferences() const override { return preferences; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr& p) override { preferences = p; }
    void SaveShowPreferences() override {}
    IRigDataView* viewRigData() override { return nullptr; }
    IPresetDocumentationView* viewPresetDocumentation() override { return nullptr; }
    // Systems 1 to 10 have names, such as "System 3"; 0, 11 and beyond give an empty string.
    QString DMXSystemName(int64_t system) const override
    {
        return system >= 1 && system <= 10 ? QStringLiteral("System %1").arg(system) : QString();
    }
    // Points at the member itself, so changes made through it show in the test's list, and the
    // pointer is good only while the document lives.
    std::vector<std::shared_ptr<CPosition>>* PositionsArray() override { return &positions; }
    // Leaves the positions alone unless a test sets onUpdate, which can fill them at the moment
    // the code under test asks for an update. The counter shows how often it asked.
    void UpdatePositionsArray(bool skipCounts) override
    {
        ++updates;
        if (onUpdate)
            onUpdate(skipCounts);
    }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return mDB; }

    CDocumentPreferencesPtr preferences;
    std::vector<std::shared_ptr<CPosition>> positions;
    std::function<void(bool)> onUpdate;
    int updates = 0;

private:
    std::shared_ptr<SQLiteDatabase> mDB;
};

class ReportDBTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept so that TearDown can put the variable back for whatever runs next in the process.
        mOldData = qgetenv("XDG_DATA_HOME");
        // Has to come before the working folder is reset and used, or its paths would lead to the
        // data folder of the user running the tests.
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
        WorkingFolder::ResetForTests();

        show = SQLiteDatabase::create(dir.filePath("show.orv"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, though TearDown still
        // runs.
        ASSERT_TRUE(show->CreateDatabase());
        for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
            ASSERT_TRUE(show->SQLExecute(ShowDBSchema::CreateTableSQL(table))) << show->ErrorMessage().toStdString();

        profiles = SQLiteDatabase::create();
        ASSERT_TRUE(profiles->CreateDatabase());
        ASSERT_TRUE(profiles->SQLExecute(ShowDBSchema::CreateTableSQL(LibraryDBSchema::FixtureProfiles())));
        ASSERT_TRUE(profiles->SQLExecute(ShowDBSchema::CreateTableSQL(LibraryDBSchema::WheelLoad())));
        ProfileDBTools::SetProfileDB(profiles);
        // Called after the library is installed, so the cache starts from this test's profiles.
        ProfileCacheTools::CreateProfileCache();

        gobos = SQLiteDatabase::create();
        ASSERT_TRUE(gobos->CreateDatabase());
        ASSERT_TRUE(gobos->SQLExecute(ShowDBSchema::CreateTableSQL(LibraryDBSchema::GoboLib())));
        GoboDBTools::SetGoboDB(gobos);

        context.showDB = show;
        context.profileDB = profiles;
        context.goboDB = gobos;
        // The order matters: a preset's priority is looked up by its place here, counted from 1,
        // so inserting a name shifts the meaning of those after it.
        context.priorityNames = {"Ignore", "Tidy Focus", "Tech Focus", "Special Focus", "Core Focus", "Urgent"};
    }

    // A class that overrides this must call it, or the shared pointers to this test's databases
    // stay installed for the next test.
    void TearDown() override
    {
        ProfileCacheTools::ClearProfileCache();
        ProfileDBTools::SetProfileDB(nullptr);
        GoboDBTools::SetGoboDB(nullptr);
        show->Close();
        WorkingFolder::ResetForTests();
        // A variable that was not set before comes back set but empty.
        qputenv("XDG_DATA_HOME", mOldData);
    }

    // The C++ type of each value chooses how it is stored: 5 goes in as an integer, "5" as text,
    // false as a boolean, a QByteArray as a blob and QVariant() as NULL. Write the literal in the
    // type the show would hold.
    static void Insert(const std::shared_ptr<SQLiteDatabase>& db, const QString& table, const ColumnValues& values)
    {
        DatabaseRecord r;
        for (const auto& [column, value] : values) {
            switch (value.typeId()) {
            case QMetaType::Bool: r.BooleanColumn(column, value.toBool()); break;
            case QMetaType::Int:
            case QMetaType::LongLong: r.IntegerColumn(column, value.toLongLong()); break;
            case QMetaType::Double: r.DoubleColumn(column, value.toDouble()); break;
            case QMetaType::QByteArray: r.BlobColumn(column, value.toByteArray()); break;
            // Types not listed above, unsigned integers among them, are passed on as text.
            default:
                if (value.isNull())
                    r.NullColumn(column);
                else
                    r.Column(column, value.toString());
            }
        }
        // In a helper a fatal assertion ends just the helper: the test is marked as failed but its
        // next lines still run.
        ASSERT_TRUE(db->InsertRecord(table, r)) << db->ErrorMessage().toStdString();
    }

    // The UUID is made from the name, so "Spot" gets "Spot-uuid" unless a test needs to refer to
    // another.
    void AddProfile(const QString& name, const ColumnValues& values = {})
    {
        ColumnValues all{{"Name", name}, {"Manufacturer", "Maker"}, {"UUID", name + "-uuid"}};
        all.append(values);
        Insert(profiles, "FixtureProfiles", all);
        // Without this the cache could go on answering from before the new row was added.
        ProfileCacheTools::ResetProfileCache();
    }

    // Every row of a select, each column by its stored value.
    static QList<QVariantList> Rows(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql)
    {
        QList<QVariantList> out;
        RecordSetPtr rs = db->SQLSelect(sql);
        // A failed select is recorded as a test failure but does not stop the test; the caller
        // gets an empty list and should check its size before indexing.
        EXPECT_TRUE(rs) << sql.toStdString() << ": " << db->ErrorMessage().toStdString();
        if (!rs)
            return out;
        for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
            QVariantList row;
            // IdxField counts columns from 1, while the returned row counts from 0: the first
            // selected column is row[0].
            for (int c = 1; c <= rs->ColumnCount(); ++c)
                row << rs->IdxField(c)->Value();
            out << row;
        }
        return out;
    }
    // No row and a NULL in the first column both come out as a null value; use Rows where the
    // difference matters.
    static QVariant Value(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql)
    {
        const QList<QVariantList> rows = Rows(db, sql);
        return rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
    }
    static QStringList Columns(const std::shared_ptr<SQLiteDatabase>& db, const QString& table)
    {
        QStringList names;
        // Each table_info row holds the column's number first and its name second, hence index 1.
        // The table name is joined in as it stands, so pass a plain one.
        for (const QVariantList& row : Rows(db, "PRAGMA table_info(" + table + ")"))
            names << row.value(1).toString();
        return names;
    }

    // A quality of -1 leaves the choice to Qt's encoder. Passing another one gives bytes that a
    // re-encoding at the default will not reproduce.
    static QByteArray Jpeg(int width, int height, QColor colour = Qt::red, int quality = -1)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", quality);
        return bytes;
    }
    // Bytes that are not a picture give a null image, which a size check will catch.
    static QImage Decoded(const QVariant& bytes) { return QImage::fromData(bytes.toByteArray()); }

    QString ReportsFolder() const { return WorkingFolder::ReportsPath(); }

    // Declared first so that it is destroyed last: the databases that may still have files open in
    // it go before the folder is removed.
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> show;
    std::shared_ptr<SQLiteDatabase> profiles;
    std::shared_ptr<SQLiteDatabase> gobos;
    ORV_ReportDB::ReportDBContext context;
    // Lives as long as the test object, so tests that compare the whole log clear it first or
    // count on nothing having been logged before.
    DebugLog::Capture log;

private:
    QByteArray mOldData;
};
