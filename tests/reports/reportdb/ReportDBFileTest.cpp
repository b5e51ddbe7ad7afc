/*
 * Tests the life of a report file through CReportDBFile itself. Its constructor creates a file of
 * its own in the reports folder and copies the show's ProductionInfo into it, and its destructor
 * deletes that file. Everything it needs comes from the fixture's context, so no ReportDBDocument
 * is made here. The last test covers files that no object owns any more, which WorkingFolder
 * clears away when it is first used and no other program is running.
 */
#include "ReportDBTestSupport.h"

#include "db/SQLiteTransaction.h"
#include "platform/text/Dictionary.h"
#include "reports/reportdb/CReportDBFile.h"

#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <thread>

using namespace ORV_ReportDB;

namespace {

class ReportDBFileTest : public ReportDBTest {};

// Sorted by name with case respected, so "ReportDB-..." comes before "notes.txt" and lists can be
// compared directly.
QStringList Files(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

} // namespace

TEST_F(ReportDBFileTest, EveryObjectMakesItsOwnFileAndDeletesOnlyThatOne)
{
    // Held by pointer so that each object can be ended at a chosen moment while the others stay
    // open.
    auto first = std::make_unique<CReportDBFile>(context);
    auto second = std::make_unique<CReportDBFile>(context);
    auto designer = std::make_unique<CReportDBFile>(context, true);
    const QString a = first->GetDatabaseFile().NativePath();
    const QString b = second->GetDatabaseFile().NativePath();
    const QString d = designer->GetDatabaseFile().NativePath();
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith("ReportDB-"));
    // The 9 characters of the prefix and 32 more, 41 in all, that tell the files of several
    // objects apart.
    EXPECT_EQ(QFileInfo(a).fileName().size(), QString("ReportDB-").size() + 32);
    EXPECT_TRUE(QFileInfo(d).fileName().startsWith("ReportDB_Designer-"));
    // In "Orvane" of the per-user data folder, not in the folder of the show's working copies.
    EXPECT_EQ(QFileInfo(a).absolutePath(),
              QFileInfo(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Orvane").absoluteFilePath());
    EXPECT_FALSE(QFileInfo(a).absoluteFilePath().startsWith(QFileInfo(WorkingFolder::instance().Path()).absoluteFilePath()));
    EXPECT_EQ(Files(ReportsFolder()).size(), 3);
    EXPECT_TRUE(log.contains("CReportDBFile.Constructor - Report File: " + a));

    // Drops the constructors' lines, so the comparison below sees what the destructor logs and
    // nothing else.
    log.clear();
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_TRUE(QFileInfo::exists(b));
    EXPECT_TRUE(QFileInfo::exists(d));
    // The second object's connection must still answer after the first object has ended.
    EXPECT_TRUE(second->GetDatabase()->SQLSelect("SELECT * FROM ProductionInfo"));
    EXPECT_EQ(log.lines(), QStringList{"CReportDBFile.Destructor - Report database file deleted"});

    // A file that is already gone is passed over without a line.
    log.clear();
    // Closed first so that the file can be removed from under the object, leaving its destructor
    // nothing to delete.
    second->GetDatabase()->Close();
    QFile::remove(b);
    second.reset();
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(ReportDBFileTest, AnEmptyShowProductionInfoGivesOnePlaceholderRow)
{
    CReportDBFile file(context);
    const auto rows = Rows(file.GetDatabase(), "SELECT rowID, ImportFileName, Title, LogoImage FROM ProductionInfo");
    ASSERT_EQ(rows.size(), 1);
    // The placeholder carries this text alone of the columns read here; title and logo stay NULL.
    EXPECT_EQ(rows[0][1].toString(), "no import");
    EXPECT_TRUE(rows[0][2].isNull());
    EXPECT_TRUE(rows[0][3].isNull());
    EXPECT_TRUE(log.contains("No ProductionInfo exisists, creating empty record"));
    EXPECT_EQ(Columns(file.GetDatabase(), "ProductionInfo").size(), 52);
}

TEST_F(ReportDBFileTest, ProductionRowsAreCopiedByPositionWithTheirRowIDsAndTypes)
{
    const QByteArray logo = Jpeg(4, 4);
    // Row numbers 3 and 9 leave gaps on purpose: a copy that numbered its rows afresh would give 1
    // and 2. The source column names begin with "Production" and the report's do not, so names
    // cannot be what pairs them.
    Insert(show, "ProductionInfo",
           {{"rowID", 3}, {"ProductionTitle", "Hamlet"}, {"ProductionLogoImage", logo}, {"ProductionImportFileName", "a.csv"}});
    Insert(show, "ProductionInfo", {{"rowID", 9}, {"ProductionVenue", "Old Vic"}});
    CReportDBFile file(context);
    const auto rows = Rows(file.GetDatabase(), "SELECT rowID, Title, Venue, LogoImage, ImportFileName, typeof(LogoImage) "
                                               "FROM ProductionInfo ORDER BY rowID");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0].toLongLong(), 3);
    EXPECT_EQ(rows[0][1].toString(), "Hamlet");
    EXPECT_EQ(rows[0][3].toByteArray(), logo);
    // The logo must arrive as a blob; equal bytes alone would not show a change of storage type.
    EXPECT_EQ(rows[0][5].toString(), "blob");
    EXPECT_EQ(rows[0][4].toString(), "a.csv");
    EXPECT_EQ(rows[1][0].toLongLong(), 9);
    EXPECT_TRUE(rows[1][1].isNull());
    EXPECT_EQ(rows[1][2].toString(), "Old Vic");
    EXPECT_FALSE(log.contains("No ProductionInfo"));
}

TEST_F(ReportDBFileTest, TheCopyWorksWhileAnotherThreadHoldsAShowTransaction)
{
    Insert(show, "ProductionInfo", {{"ProductionTitle", "Hamlet"}});
    // The two flags form a handshake: the main thread waits until the transaction is open, and the
    // other thread keeps it open until the report file has been made and checked.
    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};
    std::thread other([&] {
        SQLiteTransaction tx(show);
        // Written on the same connection that the copy reads from, so the check below asks for
        // 'Hamlet' by name and does not count all rows.
        Insert(show, "ProductionInfo", {{"ProductionTitle", "Uncommitted"}});
        holding = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        tx.Rollback();
    });
    while (!holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
        // If the constructor waited for the transaction to end, the test would hang here, because
        // release is set only after this block.
        CReportDBFile file(context);
        EXPECT_FALSE(log.contains("Error"));
        EXPECT_GE(Rows(file.GetDatabase(), "SELECT Title FROM ProductionInfo WHERE Title = 'Hamlet'").size(), 1);
    }
    release = true;
    other.join();
}

TEST_F(ReportDBFileTest, WithoutAShowTheFileIsMadeButHasNoProductionInfo)
{
    context.showDB.reset();
    CReportDBFile file(context);
    ASSERT_TRUE(file.GetDatabase());
    EXPECT_TRUE(file.GetDatabaseFile().Exists());
    // SQLite's table_info gives no rows for a table that does not exist, so an empty list means
    // the table was never created.
    EXPECT_TRUE(Columns(file.GetDatabase(), "ProductionInfo").isEmpty());
}

TEST_F(ReportDBFileTest, AFileThatCannotBeMadeLeavesNoDatabase)
{
    // A file where the folder should be: nothing can be created in it.
    QDir().mkpath(WorkingFolder::instance().Path());
    // Opening for writing creates an ordinary file under the folder's name. Its presence is enough
    // to block the folder, so it is closed at once.
    QFile blocker(ReportsFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CReportDBFile file(context);
    EXPECT_FALSE(file.GetDatabase());
    // The failure is reported through the empty database pointer, the invalid file item and the
    // log; the constructor does not throw.
    EXPECT_FALSE(file.GetDatabaseFile().IsValid());
    EXPECT_TRUE(log.contains("CReportDBFile.Constructor - dbFolder.CreateAsFolder() failed error : "));
    file.PrepareReportDB(); // nothing to do, nothing raised
}

TEST_F(ReportDBFileTest, TheHandedOptionsAreEmptiedWhenTheObjectEnds)
{
    // The test keeps its own reference, so it can still look at the dictionary once the report
    // object is gone.
    auto options = std::make_shared<Dictionary>();
    options->SetValue("timecode_option_report_only_cues", true);
    {
        CReportDBFile file(context);
        file.SetReportOptions(options);
        file.SetConsoleDataFormat(4);
        EXPECT_EQ(options->Count(), 1);
    }
    // The report works on the very dictionary it was handed and clears it at its end, so a caller
    // that needs the values later must keep a copy.
    EXPECT_EQ(options->Count(), 0);
}

TEST_F(ReportDBFileTest, TheWorkingFolderRemovesLeftReportFilesWhenItIsFirstTakenAndNoOtherProgramRuns)
{
    {
        // Ending this object deletes its own file, but the copy made below has no owner and stays,
        // as after a crash.
        CReportDBFile kept(context);
        ASSERT_EQ(Files(ReportsFolder()).size(), 1);
        QFile::copy(kept.GetDatabaseFile().NativePath(), ReportsFolder() + "/ReportDB-LEFTBYACRASH");
    }
    // Has no report prefix and must survive every clearing.
    QFile other(ReportsFolder() + "/notes.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    ASSERT_EQ(Files(ReportsFolder()), (QStringList{"ReportDB-LEFTBYACRASH", "notes.txt"}));

    // Another program working in a private folder may still show that report.
    const QString instance = WorkingFolder::SharedPath() + "/Instance 999999";
    QDir().mkpath(instance);
    {
        // The held lock is what marks the instance folder as in use; the folder's presence alone
        // does not, as the second half shows.
        QLockFile running(instance + "/" + WorkingFolder::LockFileName());
        ASSERT_TRUE(running.tryLock(0));
        // The reset makes the next Path() call count as the first use, and that call does the
        // clearing.
        WorkingFolder::ResetForTests();
        WorkingFolder::instance().Path();
        EXPECT_EQ(Files(ReportsFolder()), (QStringList{"ReportDB-LEFTBYACRASH", "notes.txt"}));
    }

    // The lock went with the block above, so this time the leftover report is removed.
    WorkingFolder::ResetForTests();
    WorkingFolder::instance().Path();
    EXPECT_EQ(Files(ReportsFolder()), QStringList{"notes.txt"});
    CReportDBFile next(context);
    // The new report file and notes.txt.
    EXPECT_EQ(Files(ReportsFolder()).size(), 2);
}
