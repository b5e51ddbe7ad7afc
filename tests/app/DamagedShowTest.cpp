/*
 * Puts crashed, damaged and incomplete databases in front of start-up recovery and of opening a
 * show, and checks what the user is told and which files remain. Helpers prepare the files through
 * SQLiteDatabase or as raw bytes; the fixture then places them as a left-over in the working
 * folder, for app.CheckForTempFile, or as a saved show, for openShow. Answers are queued in
 * prompts before the call that asks for them. Results are read back from prompts, the log, the
 * file bytes and the working folder, where the expected rest is the lock file.
 */
#include "AppTestFixture.h"

#include "db/DatabaseField.h"
#include "db/GoboDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "common/listsheet/ListSheet.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/runtime/CrashFile.h"
#include "platform/runtime/DebugLog.h"
#include "platform/text/FwText.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "production/BugReporter.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The first column of the first row, as text; the error message when the select fails.
QString textOf(const QString& path, const QString& sql)
{
    // Opens and closes a connection of its own. Failures come back as text, which makes a
    // comparison with the expected value fail with the reason in it.
    auto db = SQLiteDatabase::create(path);
    if (!db->Connect())
        return db->ErrorMessage();
    auto rs = db->SQLSelect(sql);
    // Fields count from 1. A select that works but finds no row gives an empty string; the value
    // is taken before the database is closed.
    const QString value = !rs ? db->ErrorMessage() : rs->RecordCount() > 0 ? rs->IdxField(1)->StringValue() : QString();
    db->Close();
    return value;
}

// SQLite looks for a database's rollback journal under exactly this name beside it, so a journal
// follows its database only when it is renamed along with it.
QString journalOf(const QString& path) { return path + "-journal"; }

// Leaves at `copyTo` what a crash in the middle of a large write leaves: the
// database with pages of an unfinished transaction spilled into it, and its
// hot journal. The committed state holds 10 rows in Scenes.
void copyDuringLargeWrite(const QString& source, const QString& copyTo)
{
    auto db = SQLiteDatabase::create(source);
    ASSERT_TRUE(db->CreateDatabase());
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE VersionInfo (ShowDatabaseVersion integer)"));
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE Scenes (Body blob)"));
    // Committed at once, since no transaction is open yet: these 10 rows are what a rollback must
    // lead back to.
    ASSERT_TRUE(db->SQLExecute("INSERT INTO Scenes (Body) SELECT randomblob(500) FROM "
                               "(WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 10) SELECT x FROM n)"));
    // A cache of 10 pages cannot hold the write that follows, 2000 rows of 1000 bytes, so SQLite
    // spills changed pages into the file before any commit.
    ASSERT_TRUE(db->SQLExecute("PRAGMA cache_size = 10"));
    ASSERT_TRUE(db->BeginTransaction());
    ASSERT_TRUE(
        db->SQLExecute("INSERT INTO Scenes (Body) SELECT randomblob(1000) FROM "
                       "(WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000) SELECT x FROM n)"));
    // Without spilled pages the copy would equal the committed state, and a recovery that ignored
    // the journal would pass unnoticed.
    ASSERT_TRUE(QFileInfo(source).size() > 1000000) << "pages of the open transaction reached the file";
    ASSERT_TRUE(QFileInfo::exists(journalOf(source)));
    // Both files are copied while the transaction is open. After the rollback the pages are
    // restored and the journal is no longer hot, so the pair could not be had later.
    TestFiles::Write(copyTo, TestFiles::Bytes(source));
    TestFiles::Write(journalOf(copyTo), TestFiles::Bytes(journalOf(source)));
    ASSERT_TRUE(db->Rollback());
    db->Close();
}

class DamagedShowTest : public AppTestFixture {
protected:
    // A saved show opened as the user would, with no launch window left.
    void openShow(const QString& path)
    {
        if (windLaunch* l = launchWindow())
            l->close();
        prompts.clear();
        app.DoOpenDocument(FolderItem(path), false);
    }
    // A saved show with a rig large enough that the last fifth of the file
    // holds nothing but its rows: overwriting that tail leaves the schema and
    // VersionInfo readable, so the show connects and reads as version 13.
    QString makeShowWithALargeRig(const QString& name)
    {
        const QString show = makeSavedShow(name);
        auto db = SQLiteDatabase::create(show);
        // ASSERT_TRUE needs a void function, so this helper, which returns the path, uses
        // EXPECT_TRUE.
        EXPECT_TRUE(db->Connect());
        EXPECT_TRUE(
            db->SQLExecute("INSERT INTO Fixtures (UUID, Channel, FixtureType, Name) SELECT hex(randomblob(16)), x, 'Spot', "
                           "printf('Fixture %d of a rig long enough to fill many pages', x) FROM "
                           "(WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 3000) SELECT x FROM n)"));
        // Closed before the path is handed out, because the caller goes on to read and overwrite
        // the file as raw bytes.
        db->Close();
        return show;
    }
    QString workingPath(const QString& name) const { return workingFolder() + "/" + name; }
    QStringList leftInWorkingFolder() const
    {
        // Hidden files count as well, so a dot file left behind is not missed.
        QStringList left = QDir(workingFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        // This run's crash file is there from start-up on.
        left.removeAll(QFileInfo(CrashFile::Path()).fileName());
        return left;
    }
    DebugLog::Capture log;
};

// ---- left-over working copies ----

TEST_F(DamagedShowTest, ACopyLeftWithItsJournalIsRecoveredAsItWasBeforeTheWrite)
{
    const QString copy = workingPath("Gala.orv");
    // The source database lies outside the working folder, so that recovery finds the copy and its
    // journal alone.
    copyDuringLargeWrite(home.path() + "/running.orv", copy);
    const QString dest = showPath("Recovered_Gala.orv");
    prompts.answerDialog(Prompts::Button::Action);
    prompts.answerFile(dest);
    app.CheckForTempFile();

    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_FALSE(prompts.shown().first().text.contains("damaged")) << prompts.shown().first().text.toStdString();
    EXPECT_EQ(textOf(dest, "PRAGMA integrity_check"), "ok");
    // The unfinished transaction had added 2000 rows, so 10 shows that its pages were rolled back
    // and not kept.
    EXPECT_EQ(textOf(dest, "SELECT count(*) FROM Scenes"), "10");
    EXPECT_FALSE(QFile::exists(journalOf(dest)));
    EXPECT_EQ(leftInWorkingFolder(), QStringList{WorkingFolder::LockFileName()});
}

TEST_F(DamagedShowTest, ADamagedCopyIsOfferedLikeAnyOtherAndItsJournalGoesWithIt)
{
    const QString copy = workingPath("Gala.orv");
    {
        auto db = SQLiteDatabase::create(copy);
        ASSERT_TRUE(db->CreateDatabase());
        ASSERT_TRUE(db->SQLExecute("CREATE TABLE VersionInfo (ShowDatabaseVersion integer); CREATE TABLE Scenes (Body blob)"));
        ASSERT_TRUE(
            db->SQLExecute("INSERT INTO Scenes (Body) SELECT randomblob(900) FROM "
                           "(WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 200) SELECT x FROM n)"));
        db->Close();
    }
    QByteArray damaged = TestFiles::Bytes(copy);
    // Integer division fixes the length: of 1003 bytes the last 200 are replaced by 200 others, so
    // the file keeps its size and its intact start.
    damaged.replace(damaged.size() - damaged.size() / 5, damaged.size() / 5, QByteArray(damaged.size() / 5, '\xA5'));
    TestFiles::Write(copy, damaged);
    // An empty journal is not hot, so SQLite has nothing to roll back from it; it and the text in
    // -shm only serve to show that the side files travel with the copy.
    TestFiles::Write(journalOf(copy), "");
    TestFiles::Write(copy + "-shm", "the index that belongs to it");
    const QString dest = showPath("Recovered_Gala.orv");
    prompts.answerDialog(Prompts::Button::Action);
    prompts.answerFile(dest);
    app.CheckForTempFile();

    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().first().text, "An unsaved file has been found.\nWould you like to save it ?\nFile : Gala.orv");
    EXPECT_FALSE(log.contains("damaged")) << log.lines().join('|').toStdString();
    EXPECT_EQ(TestFiles::Bytes(dest), damaged) << "a damaged copy is kept as it was";
    EXPECT_TRUE(QFile::exists(journalOf(dest)));
    EXPECT_EQ(TestFiles::Bytes(dest + "-shm"), "the index that belongs to it");
    EXPECT_EQ(leftInWorkingFolder(), QStringList{WorkingFolder::LockFileName()});
}

TEST_F(DamagedShowTest, ACopyNotSavedGoesToTheTrashWithItsJournal)
{
    const QString copy = workingPath("Gala.orv");
    TestFiles::Write(copy, "");
    TestFiles::Write(journalOf(copy), "");
    prompts.answerDialog(Prompts::Button::Cancel);
    app.CheckForTempFile();
    EXPECT_EQ(leftInWorkingFolder(), QStringList{WorkingFolder::LockFileName()});
    const QString trash = home.path() + "/data/Trash/files/";
    EXPECT_TRUE(QFile::exists(trash + "Gala.orv"));
    EXPECT_TRUE(QFile::exists(trash + "Gala.orv-journal"));
}

TEST_F(DamagedShowTest, AShowOpenedBesideAStaleJournalOfItsNameGetsASoundWorkingCopy)
{
    start();
    const QString show = makeSavedShow("Gala.orv");
    const QByteArray before = TestFiles::Bytes(show);
    // The stale journal of an earlier run's copy of another show of that name.
    copyDuringLargeWrite(home.path() + "/other.orv", home.path() + "/crashed.orv");
    // Laid where the working copy of the show about to be opened will get its journal. If it
    // stayed, SQLite could take it for that copy's own and write pages of the other database into
    // it.
    TestFiles::Write(journalOf(workingPath("Gala.orv")), TestFiles::Bytes(journalOf(home.path() + "/crashed.orv")));

    openShow(show);
    ASSERT_TRUE(app.mDocument);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    // Asked on the document's own connection, so it is the working copy that is checked, not the
    // saved show.
    auto rs = app.mDocument->ShowDB()->SQLSelect("PRAGMA integrity_check");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "ok");
    EXPECT_FALSE(QFile::exists(journalOf(workingPath("Gala.orv"))));
    EXPECT_EQ(TestFiles::Bytes(show), before);
}

// ---- opening damaged and incomplete shows ----

QByteArray overwriteTail(const QByteArray& b)
{
    QByteArray d = b;
    // For 1000 bytes from is 800. Each byte then depends on its position: i = 800 gives 5600, low
    // byte 0xE0, and with 0xA5 that makes 0x45; i = 801 makes 0x42. The size does not change.
    const qsizetype from = d.size() - d.size() / 5;
    for (qsizetype i = from; i < d.size(); ++i)
        d[i] = char(0xA5 ^ (i * 7));
    return d;
}

struct DamageCase {
    const char* name;
    bool largeRig;
    // Gets the bytes of the whole saved show and returns those to write in its place.
    std::function<QByteArray(const QByteArray&)> damage;
};

// GoogleTest finds PrintTo by the parameter's type, so it must stay in the same namespace; without
// it failures would print the struct as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileOpen : public DamagedShowTest, public ::testing::WithParamInterface<DamageCase> {};

// Opened through File > Open with another show open: one message, the user's
// file untouched, no working copy and no show left, the launch window back.
TEST_P(DamagedFileOpen, IsRefusedWithOneMessageAndLeavesNothingBehind)
{
    const DamageCase& c = GetParam();
    start();
    const QString show = c.largeRig ? makeShowWithALargeRig("Gala.orv") : makeSavedShow("Gala.orv");
    TestFiles::Write(show, c.damage(TestFiles::Bytes(show)));
    if (c.largeRig) {
        // What made the show open as an empty one: it connects and names its version.
        const QString look = home.path() + "/look.orv";
        // A copy is examined, so that no connection of the test touches the file whose bytes are
        // compared.
        ASSERT_TRUE(QFile::copy(show, look));
        EXPECT_EQ(textOf(look, "SELECT ShowDatabaseVersion FROM VersionInfo WHERE rowID = 1"), "13");
        // The version row reads well although the pages behind it are broken, so reading the
        // version is not enough to find this damage.
        EXPECT_NE(textOf(look, "PRAGMA quick_check"), "ok");
    }
    const QByteArray damaged = TestFiles::Bytes(show);
    openShow(makeSavedShow("Other.orv"));
    ASSERT_TRUE(app.mDocument);
    prompts.clear();

    prompts.answerFile(show);
    EXPECT_TRUE(MenuHandlerTable::Application().Run(QStringLiteral("FileOpenShow")));
    EXPECT_FALSE(app.mDocument);
    EXPECT_EQ(prompts.messages(), QStringList{"The show document \"Gala.orv\" is damaged and cannot be opened." + fw::EndOfLine()
                                              + "The file has not been changed."});
    EXPECT_TRUE(log.contains("App.DoOpenDocument - damaged show " + show + " : ")) << log.lines().join('|').toStdString();
    EXPECT_EQ(TestFiles::Bytes(show), damaged) << "the user's file is untouched";
    EXPECT_EQ(leftInWorkingFolder(), QStringList{WorkingFolder::LockFileName()});
    EXPECT_TRUE(launchWindow());
}

// Each name becomes the end of a test name, such as
// Files/DamagedFileOpen.IsRefusedWithOneMessageAndLeavesNothingBehind/cut, so it may hold letters,
// digits and underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Files, DamagedFileOpen,
                         ::testing::Values(DamageCase{"cut", false, [](const QByteArray& b) { return b.left(b.size() / 2); }},
                                           DamageCase{"overwrittenTail", false, overwriteTail},
                                           DamageCase{"overwrittenRowsOfAVersion13Show", true, overwriteTail}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A file that is no database at all is not taken for a damaged show: it fails
// to connect, as any file the database cannot open does.
TEST_F(DamagedShowTest, AFileThatIsNoDatabaseFailsToConnectAndLeavesNothingBehind)
{
    start();
    const QString show = makeSavedShow("Gala.orv");
    TestFiles::Write(show, "Gala: a show list, as text\n");

    openShow(show);
    EXPECT_FALSE(app.mDocument);
    // Asserted first, because first() and last() must not be called on an empty list.
    ASSERT_EQ(prompts.messages().size(), 2) << prompts.messages().join('|').toStdString();
    // 26 is SQLITE_NOTADB, which SQLite returns when the file does not begin with a database
    // header.
    EXPECT_EQ(prompts.messages().first(),
              "Show Database Error: 26" + fw::EndOfLine() + fw::EndOfLine() + "file is not a database");
    EXPECT_EQ(prompts.messages().last(), "Unable to load Show Document.");
    EXPECT_TRUE(log.contains("App.OpenDocument: FAILED to connect to file DB. Error: file is not a database"))
        << log.lines().join('|').toStdString();
    EXPECT_FALSE(log.contains("damaged show"));
    EXPECT_EQ(TestFiles::Bytes(show), "Gala: a show list, as text\n");
    EXPECT_EQ(leftInWorkingFolder(), QStringList{WorkingFolder::LockFileName()});
}

struct IncompleteCase {
    const char* name;
    std::function<void(const QString& show)> strip;
    // The complete list of messages expected; an empty list means the show must open in silence.
    QStringList messages;
};

void PrintTo(const IncompleteCase& c, std::ostream* os) { *os << c.name; }

class IncompleteShowOpen : public DamagedShowTest, public ::testing::WithParamInterface<IncompleteCase> {};

TEST_P(IncompleteShowOpen, OpensAsItIsWithNoTableAdded)
{
    const IncompleteCase& c = GetParam();
    start();
    const QString show = makeSavedShow("Gala.orv");
    c.strip(show);
    const QByteArray before = TestFiles::Bytes(show);

    openShow(show);
    ASSERT_TRUE(app.mDocument);
    EXPECT_TRUE(app.mDocument->isVisible());
    EXPECT_EQ(prompts.messages(), c.messages);
    // Reads the working copy through a second connection. Both cases lack Fixtures, one by
    // dropping it and one by having no table, so a 1 would mean that opening had created it.
    EXPECT_EQ(textOf(app.mDocument->ShowDB()->DatabaseFile(), "SELECT count(*) FROM sqlite_master WHERE name = 'Fixtures'"), "0");
    EXPECT_FALSE(app.mDocument->ContentsChanged());
    EXPECT_EQ(TestFiles::Bytes(show), before);
}

INSTANTIATE_TEST_SUITE_P(Files, IncompleteShowOpen,
                         ::testing::Values(IncompleteCase{"currentShowWithoutTwoTables",
                                                          [](const QString& show) {
                                                              auto db = SQLiteDatabase::create(show);
                                                              ASSERT_TRUE(db->Connect());
                                                              ASSERT_TRUE(db->SQLExecute(
                                                                  "DROP TABLE ShowPreferences; DROP TABLE Fixtures"));
                                                              db->Close();
                                                          },
                                                          {}},
                                           // An empty file is a database without a single table.
                                           IncompleteCase{"zeroBytes",
                                                          [](const QString& show) { TestFiles::Write(show, QByteArray()); },
                                                          {"Was not able to get version information." + fw::EndOfLine()
                                                           + "The Show document may be corrupt."}}),
                         [](const ::testing::TestParamInfo<IncompleteCase>& info) { return std::string(info.param.name); });

TEST_F(DamagedShowTest, AShowOpenedWithoutTheGoboLibrarySaysWhichLibraryWasNotMatched)
{
    start();
    const QString show = makeSavedShow("Gala.orv");
    // Closed while GoboDB() still gives the handle, then unset, so that opening the show finds no
    // library.
    GoboDBTools::GoboDB()->Close();
    GoboDBTools::SetGoboDB(nullptr);

    openShow(show);
    ASSERT_TRUE(app.mDocument);
    EXPECT_EQ(prompts.messages(), QStringList{"The show's gobos and profiles could not be matched with the library, "
                                              "because it is not open: GoboLibrary.glib"});
    EXPECT_TRUE(log.contains("App.DoOpenDocument - gobos and profiles not reconciled, library not open: GoboLibrary.glib"));
}

// A show whose preset table lost two columns of the entry record: the preset
// list shows what it reads, and clicking a row, whose entry cannot be loaded,
// ends in the program's bug report naming the failure instead of ending the
// process; the user's show file is not touched.
TEST_F(DamagedShowTest, APresetEntryWithMissingColumnsIsReportedWhenItsRowIsClicked)
{
    start();
    const QString show = makeSavedShow("Gala.orv");
    {
        auto db = SQLiteDatabase::create(show);
        ASSERT_TRUE(db->Connect());
        ASSERT_TRUE(db->SQLExecute("INSERT INTO PresetData_PresetInfo (UUID, PresetType, PresetID, PresetName, "
                                   "IsChannelEntry, PresetOrder) VALUES ('P1', 'Focus', '1', 'Wash', 0, 1)"));
        ASSERT_TRUE(db->SQLExecute("ALTER TABLE PresetData_PresetInfo DROP COLUMN FieldData6"));
        ASSERT_TRUE(db->SQLExecute("ALTER TABLE PresetData_PresetInfo DROP COLUMN Image4VectorData"));
        db->Close();
    }
    const QByteArray before = TestFiles::Bytes(show);
    QStringList reasons;
    // Takes the user's part at the modal report: it notes the reason and cancels, so the test does
    // not wait there.
    BugReporter::SetModalHook([&](BugReporter& report) {
        reasons << report.Reason()->text();
        report.CancelButton()->click();
    });

    openShow(show);
    ASSERT_TRUE(app.mDocument);
    app.mDocument->UserActionDispatch(QStringLiteral("Change View to PresetDocumentation"));
    ListSheet* list = app.mDocument->PresetDocumentationView()->listPresets();
    ASSERT_EQ(list->Rows(), 1);
    EXPECT_EQ(list->Cell(0, 2), "Wash");
    // The name column is the third, so its left edge is the sum of the two before it: widths 20,
    // 60 and 100 put the click at x = 130, half a row down in the first row.
    const int64_t nameLeft = list->WidthActual(0) + list->WidthActual(1);
    const QPoint name(int(nameLeft + list->WidthActual(2) / 2), int(list->RowHeight() / 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, name);

    EXPECT_EQ(reasons, QStringList{BugReporter::kReasonException() + " NilObjectException"});
    EXPECT_EQ(exitCodes, QList<int>{1});
    const QStringList lines = log.lines();
    // Matches a whole line, not a part of one. The line after it names the action during which the
    // exception arose; value() gives an empty string past the end, so a missing line fails the
    // check without an index error.
    const qsizetype type = lines.indexOf("NilObjectException");
    ASSERT_GE(type, 0) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.value(type + 1).startsWith(
        "cntPresetDocumentation.UserActionDispatch inActionString= Presets List Selection Changed"))
        << lines.value(type + 1).toStdString();
    EXPECT_EQ(TestFiles::Bytes(show), before);
}

} // namespace
