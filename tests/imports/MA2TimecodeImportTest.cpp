/*
 * Runs the grandMA2 timecode import thread over small XML files and checks the log and the
 * TimecodeList table afterwards. The fixture fills the table with five old lists, and its run
 * helper starts a thread on a file, waits for its end and returns the lines logged. An import
 * replaces the lists of the show: the old ones are deleted first, then each list of the file is
 * saved and logged, and a total ends the log. The failure tests show which of these steps have
 * already taken effect when a later one goes wrong.
 */
#include "ShowFixture.h"

#include "imports/ma2/MA2ImportProgress.h"
#include "imports/ma2/MA2ParseSession.h"
#include "imports/ma2/thrdImportMA2Timecode.h"
#include "platform/runtime/DebugLog.h"

#include <QDir>
#include <QFile>

using namespace modMA2;

namespace {

const QString kSeparator = QStringLiteral("----------------------------------");

class MA2TimecodeImport : public ImportShowTest {
protected:
    // Declared before the session, which keeps a pointer to it: members are destroyed in reverse
    // order, so the session goes first.
    MA2ImportProgress progress;
    std::unique_ptr<MA2ParseSession> session;

    void SetUp() override
    {
        ImportShowTest::SetUp();
        session = std::make_unique<MA2ParseSession>(show, &progress, std::make_shared<ProductionInfoWriter>(ctx));
        session->MA2_ModuleInitilse(&progress);
        // Old lists with numbers 1 to 5 make it visible whether an import removes all of them or
        // just those whose numbers it brings.
        for (int n = 1; n <= 5; ++n)
            sql(QStringLiteral("INSERT INTO TimecodeList (TCName, TCNumber, UUID) VALUES ('old %1', %1, 'U%1')").arg(n));
    }
    // Runs one timecode thread over the file to its end; answers its log lines.
    QStringList run(const QString& path, bool expectFailure = false)
    {
        // Discards the lines logged before this run, so the result holds this file's lines only.
        progress.TakeLines();
        thrdImportMA2Timecode thread(*session, ctx, &progress);
        thread.ProcessFile(path);
        // The wait is bounded, so a thread that hangs fails the next check instead of blocking the
        // whole test program.
        thread.Wait(10000);
        EXPECT_TRUE(thread.IsThreadFinished());
        EXPECT_EQ(thread.Failed(), expectFailure);
        QStringList lines;
        for (const auto& line : progress.Lines())
            lines << line.text;
        return lines;
    }
    QString xml(const QString& name, const QString& body)
    {
        // The declaration names no encoding, and XML then defaults to UTF-8, which is what is
        // written.
        return writeFile(
            name,
            (QStringLiteral("<?xml version=\"1.0\"?><MA><Info showfile=\"Show\"/>") + body + QStringLiteral("</MA>")).toUtf8());
    }
    QStringList oldRows() { return {"old 1|1", "old 2|2", "old 3|3", "old 4|4", "old 5|5"}; }
    QStringList listRows() { return rows("SELECT TCName, TCNumber FROM TimecodeList ORDER BY TCNumber"); }
    // SQLite does not nest transactions, so beginning one fails if the import left its own open on
    // the show's connection. The rollback leaves the data as it was.
    void expectConnectionFree()
    {
        ASSERT_TRUE(show->BeginTransaction());
        ASSERT_TRUE(show->Rollback());
    }
};

// The lines of `log` that are in `wanted`, in the order logged.
QStringList only(const QStringList& log, const QStringList& wanted)
{
    // Lets a test compare order and number of the lines it cares about while other lines may stand
    // between them.
    QStringList out;
    for (const QString& line : log)
        if (wanted.contains(line))
            out << line;
    return out;
}

TEST_F(MA2TimecodeImport, AFileReplacesEveryListOfTheShowAndLogsEachList)
{
    const QString path = xml("song.xml", "<Timecode index=\"2\" name=\"Song\" frame_format=\"25 FPS\" sync_mode=\"Internal\">"
                                         "<Track index=\"0\" active=\"1\" muted=\"0\"><Object name=\"Exec 1\"/></Track>"
                                         "</Timecode>");
    const QStringList log = run(path);
    const QStringList expected{kSeparator, "Importing Timecode file - song.xml",
                               "Import Timecode conflict - Deleting Timecode Data", "Timecode List : (ID: 3) Song",
                               "Timecode Lists Added : 1"};
    EXPECT_EQ(only(log, expected), expected);
    EXPECT_EQ(log.last(), "Timecode Lists Added : 1");
    // File index 2 is kept as TCIndex and stored one higher as TCNumber. The single row also
    // proves that the old lists with other numbers are gone.
    EXPECT_EQ(rows("SELECT TCName, TCIndex, TCNumber, TCFPS, TCSync, Console_UID IS NULL, length(UUID) FROM TimecodeList"),
              QStringList{"Song|2|3|25 FPS|Internal|1|32"});
    // Each track is one line of tab-separated fields: index, name of its object, active and muted,
    // closed by CR LF.
    EXPECT_EQ(rows("SELECT TCEventList FROM TimecodeList"), QStringList{"[TRACK]\t0\tExec 1\t1\t0\r\n"});
    EXPECT_EQ(progress.state.Line2(), "Saving Timecode Lists...");
}

TEST_F(MA2TimecodeImport, ListsAreSavedInFileOrderAndIndexZeroIsLoggedAsOne)
{
    // With an empty table there is no conflict, so the deleting line must not appear.
    sql("DELETE FROM TimecodeList");
    const QStringList log = run(xml("two.xml", "<Timecode index=\"0\" name=\"A\"/><Timecode index=\"4\" name=\"B\"/>"));
    EXPECT_FALSE(log.contains("Import Timecode conflict - Deleting Timecode Data"));
    EXPECT_EQ(log.filter("Timecode List : "), (QStringList{"Timecode List : (ID: 1) A", "Timecode List : (ID: 5) B"}));
    EXPECT_EQ(log.last(), "Timecode Lists Added : 2");
    EXPECT_EQ(listRows(), (QStringList{"A|1", "B|5"}));
}

// The import dialog passes over a file it cannot read as XML before any
// thread starts; a thread handed one anyway deletes the old lists and adds none.
TEST_F(MA2TimecodeImport, AFileThatIsNotXMLDeletesTheOldListsAndAddsNone)
{
    // The run expects no failure here: text that is not XML ends the thread normally with a total
    // of 0.
    const QStringList log = run(writeFile("broken.xml", QByteArray("this is <not xml")));
    EXPECT_TRUE(log.contains("Import Timecode conflict - Deleting Timecode Data"));
    EXPECT_EQ(log.last(), "Timecode Lists Added : 0");
    EXPECT_TRUE(listRows().isEmpty());
    expectConnectionFree();
}

TEST_F(MA2TimecodeImport, AFileThatCannotBeOpenedEndsTheThreadAfterTheOldListsAreDeleted)
{
    QString path = xml("locked.xml", "<Timecode index=\"0\" name=\"A\"/>");
    // Taking away all permissions makes the file exist but refuse to open, unlike a missing file,
    // for which no thread work starts.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly)) {
        // Running with rights that read a file of mode 000: a folder of that
        // name cannot be read as a file either.
        probe.close();
        path = dir.filePath("folder.xml");
        ASSERT_TRUE(QDir().mkpath(path));
    }
    const QStringList log = run(path, true);
    // The log ends with the name of the failing method instead of a total.
    EXPECT_EQ(log.last(), "thrdImportMA2Timecode.Run");
    EXPECT_TRUE(log.contains("Import Timecode conflict - Deleting Timecode Data"));
    EXPECT_TRUE(listRows().isEmpty());
    expectConnectionFree();
}

TEST_F(MA2TimecodeImport, AFailedConflictTestLogsItsSelectAndDeletesNothing)
{
    // With the table renamed, the select that looks for old lists fails. The rows stay readable
    // under the new name to prove that none were deleted.
    sql("ALTER TABLE TimecodeList RENAME TO TimecodeListKept");
    DebugLog::Capture debug;
    const QStringList log = run(xml("one.xml", "<Timecode index=\"0\" name=\"A\"/>"));
    EXPECT_FALSE(log.contains("Import Timecode conflict - Deleting Timecode Data"));
    EXPECT_TRUE(debug.contains("ERROR SQLSelect : SELECT * FROM TimecodeList ErrorCode : 1 Message: no such table: TimecodeList"))
        << debug.lines().join('|').toStdString();
    EXPECT_EQ(rows("SELECT TCName, TCNumber FROM TimecodeListKept ORDER BY TCNumber"), oldRows());
}

// Well-formed XML without a Timecode element ends like a file that is not XML: the old lists go
// and nothing replaces them.
TEST_F(MA2TimecodeImport, AnExportWithoutTimecodeShowsLeavesNoLists)
{
    const QStringList log = run(xml("empty.xml", ""));
    EXPECT_TRUE(log.contains("Import Timecode conflict - Deleting Timecode Data"));
    EXPECT_EQ(log.last(), "Timecode Lists Added : 0");
    EXPECT_TRUE(listRows().isEmpty());
}

TEST_F(MA2TimecodeImport, ARefusedListIsLoggedAndTheOthersAreSaved)
{
    // The trigger refuses one row by name, so the failure falls in the middle of the file, with a
    // list before it and one after it.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON TimecodeList WHEN NEW.TCName = 'Bad' BEGIN SELECT RAISE(ABORT, 'no lists "
        "named Bad'); END");
    const QStringList log = run(xml("bad.xml", "<Timecode index=\"0\" name=\"Good\"/><Timecode index=\"1\" name=\"Bad\"/>"
                                               "<Timecode index=\"2\" name=\"Good too\"/>"));
    // The filter also catches the error line and the total. The refused list has the error in
    // place of its own (ID: 2) line and is not counted, so the total is 2.
    EXPECT_EQ(log.filter("Timecode List"),
              (QStringList{"Timecode List : (ID: 1) Good", "Timecode List Save Object Error: no lists named Bad",
                           "Timecode List : (ID: 3) Good too", "Timecode Lists Added : 2"}));
    EXPECT_EQ(listRows(), (QStringList{"Good|1", "Good too|3"}));
    expectConnectionFree();
}

TEST_F(MA2TimecodeImport, AMissingFileStartsNothing)
{
    const QStringList log = run(dir.filePath("gone.xml"));
    // Not even the separator is logged, and the old lists survive because the deletion is never
    // reached.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(listRows(), oldRows());
}

} // namespace
