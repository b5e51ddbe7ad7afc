/*
 * Checks how backup names are derived from a show's title, and that writing a copy of an open show
 * database either gives a complete file or leaves what was there. The fixture keeps a small
 * working database in a temporary folder and points the data folder into it as well. After a call
 * the tests look at the target's bytes and at the list of files beside it, so that leftovers show
 * too.
 */
#include "mainwindow/ShowDocumentFiles.h"
#include "common/WorkingFolder.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "support/FileSizeLimit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ShowDocumentFilesTest, AutoBackupNames)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // The first ".orv" is cut out wherever it stands and in either case, then "_bkup.orv" is
    // added: "a.orv.b.orv" becomes "a.b.orv" and then "a.b.orv_bkup.orv".
    for (const Case& c : {Case{"Gala.orv", "Gala_bkup.orv"}, Case{"a.orv.b.orv", "a.b.orv_bkup.orv"},
                          Case{"Gala.ORV", "Gala_bkup.orv"}, Case{"Gala", "Gala_bkup.orv"}})
        EXPECT_EQ(ShowDocumentFiles::AutoBackupName(c.in), c.out) << c.in;
}

TEST(ShowDocumentFilesTest, BackupCopyNames)
{
    struct Case {
        const char* title;
        const char* date;
        QTime time;
        const char* out;
    };
    // The first ".orv" goes, then dots left in the title and dots or slashes in the date turn into
    // dashes: "A.orv.orv" gives "A.orv" and then "A-orv". The hour is not padded but the minutes
    // are, so 9:05 is written 9_05 and midnight 0_00.
    for (const Case& c : {Case{"Hamlet.orv", "3/3/2024", QTime(9, 5), "Hamlet 3-3-2024 9_05.orv"},
                          Case{"Hamlet", "3/3/2024", QTime(14, 30), "Hamlet 3-3-2024 14_30.orv"},
                          Case{"Hamlet.ORV", "03.03.2024", QTime(9, 5), "Hamlet 03-03-2024 9_05.orv"},
                          Case{"Tour 2.5.orv", "3/3/2024", QTime(0, 0), "Tour 2-5 3-3-2024 0_00.orv"},
                          Case{"A.orv.orv", "1/1/2025", QTime(1, 1), "A-orv 1-1-2025 1_01.orv"}})
        EXPECT_EQ(ShowDocumentFiles::BackupCopyName(c.title, c.date, c.time), c.out) << c.title;
}

class WriteShowCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the reset, so that a working folder looked up afresh falls inside this test's
        // directory.
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
        WorkingFolder::ResetForTests();
        db = SQLiteDatabase::create(dir.path() + "/work.orv");
        ASSERT_TRUE(db->CreateDatabase());
        ASSERT_TRUE(db->SQLExecute("CREATE TABLE Systems(rowID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT)"));
        ASSERT_TRUE(db->SQLExecute("INSERT INTO Systems(Name) VALUES ('Main')"));
    }
    void TearDown() override { WorkingFolder::ResetForTests(); }
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Members are destroyed in reverse order, so the fixture gives up its database before the
    // folder is removed.
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
};

TEST_F(WriteShowCopyTest, CopyHoldsTheShowAndReplacesTheOldFile)
{
    const QString target = dir.path() + "/Show.orv";
    QFile old(target);
    old.open(QIODevice::WriteOnly);
    // These bytes are no database, so the connect and select below can succeed only if the file
    // was replaced.
    old.write("previous");
    old.close();
    QString reason;
    ASSERT_TRUE(ShowDocumentFiles::WriteShowCopy(*db, target, reason)) << reason.toStdString();
    auto copy = SQLiteDatabase::create(target);
    ASSERT_TRUE(copy->Connect());
    auto rs = copy->SQLSelect("SELECT Name FROM Systems");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Field("Name")->StringValue(), "Main");
    // Hidden files are listed as well, so a temporary or journal file left beside the copy fails
    // the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), (QStringList{"Show.orv", "work.orv"}));
}

TEST_F(WriteShowCopyTest, RefusedTargetsAreNeverWrittenAndAFailedCopyKeepsTheOldFile)
{
    const QString target = dir.path() + "/Show.orv";
    QFile old(target);
    old.open(QIODevice::WriteOnly);
    old.write("previous bytes");
    old.close();
    QString reason;
    int64_t code = -1;
    // The working copy itself and the working folder are never targets.
    EXPECT_FALSE(ShowDocumentFiles::WriteShowCopy(*db, db->DatabaseFile(), reason, &code));
    // The code started at -1, so 0 shows that the call set it; a copy that was begun and failed
    // gives another value, as checked further down.
    EXPECT_EQ(code, 0) << "refused before any copy";
    EXPECT_FALSE(ShowDocumentFiles::WriteShowCopy(*db, WorkingFolder::SharedPath() + "/x.orv", reason));
    EXPECT_EQ(reason, "A show cannot be saved into the program's working folder.");
    EXPECT_FALSE(ShowDocumentFiles::WriteShowCopy(*db, dir.path() + "/missing/Show.orv", reason));
    // Nor is a link that leads to either of them.
    for (const QString& to : {db->DatabaseFile(), WorkingFolder::SharedPath() + "/x.orv"}) {
        const QString link = dir.path() + "/Link.orv";
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(to, link));
        // Cleared so that the text compared below cannot be the one left by an earlier call.
        reason.clear();
        EXPECT_FALSE(ShowDocumentFiles::WriteShowCopy(*db, link, reason)) << to.toStdString();
        EXPECT_EQ(reason, "A show cannot be saved into the program's working folder.");
        QFile::remove(link);
    }
    // A copy that runs out of room part-way, as on a full disk, leaves the old
    // file as it was and nothing beside it.
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE Ballast (b BLOB)"));
    // Eight blobs of 65536 bytes make 524288 bytes, well over the limit of 65536 set below, so the
    // copy has to fail after it has started.
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(db->SQLExecute("INSERT INTO Ballast VALUES (zeroblob(65536))"));
    {
        FileSizeLimit full(64 * 1024);
        // Without a working limit the copy would succeed and the checks after it would mean
        // nothing.
        ASSERT_TRUE(full.Active());
        EXPECT_FALSE(ShowDocumentFiles::WriteShowCopy(*db, target, reason, &code));
    }
    EXPECT_NE(code, 0);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(bytesOf(target), "previous bytes");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), (QStringList{"Show.orv", "work.orv"}));
}

TEST_F(WriteShowCopyTest, OpenTransactionIsNeverSaved)
{
    ASSERT_TRUE(db->BeginTransaction());
    // The connection that is copied can see its own uncommitted row, so a copy taken now would
    // hold a row that the rollback then withdraws.
    db->SQLExecute("INSERT INTO Systems(Name) VALUES ('Half')");
    QString reason;
    EXPECT_FALSE(ShowDocumentFiles::WriteShowCopy(*db, dir.path() + "/Show.orv", reason));
    EXPECT_TRUE(reason.contains("busy"));
    db->Rollback();
}

} // namespace
