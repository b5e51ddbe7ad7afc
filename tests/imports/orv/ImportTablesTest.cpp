/*
 * Runs the import of whole sections from a document file into a show and checks the rows, log
 * lines, session fields and connection afterwards. A test fills `show` and `source`, sets the
 * session's choices and calls `run()`, which returns true when the import failed. The import
 * attaches the file named by `mImportTempFile`, empties the chosen sections, copies or merges
 * their tables, commits and detaches. Removals and copies share one transaction, so most failure
 * tests compare a snapshot of the show from before with one from after. They also check that only
 * `main` is attached and no transaction is left open.
 */
#include "ORVImportFixture.h"

#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "imports/ConsoleDataOps.h"
#include "imports/orv/modORVImport.h"
#include "support/HeldRead.h"
#include "support/RefusedSteps.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QImage>
#include <optional>
#include <sqlite3.h>

namespace {

using modORVImport::ImportSession;
using modORVImport::TableStep;

// Turns a pointer to a session choice into a readable word for the comparison of steps. Member
// pointers have no printable value, so they are looked up by equality, and a choice missing from
// the table gives "?" and makes the comparison fail visibly.
QString choiceName(bool ImportSession::*choice)
{
    const std::pair<bool ImportSession::*, const char*> names[] = {
        {&ImportSession::mImportRigData, "RigData"},
        {&ImportSession::mImportWheelLoads, "WheelLoads"},
        {&ImportSession::mImportPresetDocumentation, "PresetDocumentation"},
        {&ImportSession::mImportCueListInfo, "CueListInfo"},
        {&ImportSession::mImportReportTemplates, "ReportTemplates"},
        {&ImportSession::mImportPreferences, "Preferences"},
        {&ImportSession::mImportConsoleFixtureProfiles, "ConsoleFixtureProfiles"},
        {&ImportSession::mImportProductionInfo, "ProductionInfo"},
        {&ImportSession::mImportConsoleData, "ConsoleData"},
    };
    for (const auto& [member, name] : names)
        if (member == choice)
            return QString::fromLatin1(name);
    return QStringLiteral("?");
}

TEST(ORVImportSteps, EveryTableStepHasItsSectionFormAndTexts)
{
    // Each step is flattened to one line of text, and the two lists are compared position by
    // position. The order in which the tables are copied is therefore checked along with the
    // texts.
    QStringList actual;
    for (const TableStep& step : modORVImport::TableSteps()) {
        // `CopyForm` steps belong to a plain replacement and `MergeForm` steps to a merge, while
        // `Any` steps run in both. That is how `PresetData_PresetInfo` can appear twice in the
        // list.
        const char* form = step.form == TableStep::Form::Any ? "any" : step.form == TableStep::Form::CopyForm ? "copy" : "merge";
        // Passing all texts to one `arg` call replaces the markers in a single pass, so a percent
        // sign inside a step's text could not be taken for a marker.
        actual << QStringLiteral("%1 %2 %3 %4 | %5 | %6 | %7")
                      .arg(choiceName(step.choice), step.table,
                           step.kind == TableStep::Kind::Merge ? QStringLiteral("merge") : QStringLiteral("copy"),
                           QString::fromLatin1(form), step.debugText, step.errorText, step.successText);
    }
    // These texts do not follow one pattern: the merge's error text has no "Import Show - " in
    // front, and only some success texts end with a full stop. They are therefore written out one
    // by one.
    QStringList expected{
        "RigData Fixtures copy any | Failed to copy Rig Data (Fixtures): | Import Show - ERROR Failed to copy Rig Data "
        "(Fixtures): | Import Show - Imported Rig Data (Fixtures)",
        "RigData Profile_FixtureProfiles copy any | Failed to copy Rig Data (Profile_FixtureProfiles): | Import Show - "
        "ERROR Failed to copy Rig Data (Profile_FixtureProfiles): | Import Show - Imported Rig Data "
        "(Profile_FixtureProfiles)",
        "RigData Profile_WheelLoad copy any | Failed to copy Rig Data (Profile_WheelLoad): | Import Show - ERROR Failed "
        "to copy Rig Data (Profile_WheelLoad): | Import Show - Imported Rig Data (Profile_WheelLoad)",
        "WheelLoads WheelLoad copy any | Failed to copy Wheel Loads (WheelLoad): | Import Show - ERROR Failed to copy "
        "Wheel Loads (WheelLoad): | Import Show - Imported Wheel Loads (WheelLoad)",
        "WheelLoads Gobo_GoboLib copy any | Failed to copy Wheel Loads (Gobo_GoboLib): | Import Show - ERROR Failed to "
        "copy Wheel Loads (Gobo_GoboLib): | Import Show - Imported Wheel Loads (Gobo_GoboLib)",
        "PresetDocumentation PresetData_PresetInfo copy copy | Failed to copy Preset Documentation Data "
        "(PresetData_PresetInfo): | Import Show - ERROR Failed to copy Preset Documentation Data "
        "(PresetData_PresetInfo): | Import Show - Imported Preset Documentation Data (PresetData_PresetInfo)",
        "PresetDocumentation PresetData_PresetInfo merge merge | Failed to merge Preset Documentation Data "
        "(PresetData_PresetInfo): | ERROR Failed to merge Preset Documentation Data (PresetData_PresetInfo): | Import "
        "Show - Imported (Merge) Preset Documentation Data (PresetData_PresetInfo)",
        "PresetDocumentation PresetOrder copy copy | Failed to copy Preset Documentation Data (PresetOrder): | Import "
        "Show - ERROR Failed to copy Preset Documentation Data (PresetOrder): | Import Show - Imported Preset "
        "Documentation Data (PresetOrder)",
        "CueListInfo CueList_CueInfo copy any | Failed to copy Cue List Info (CueList_CueInfo): | Import Show - ERROR "
        "Failed to copyCue List Info (CueList_CueInfo): | Import Show - Imported Cue List Info (CueList_CueInfo).",
        "ReportTemplates ReportTemplates copy any | Failed to copy Document Report Templates (ReportTemplates): | Import "
        "Show - ERROR Failed to copy Document Report Templates (ReportTemplates): | Import Show - Imported Document "
        "Report Templates (ReportTemplates).",
        "Preferences ShowPreferences copy any | Failed to copy Document Preferences (ShowPreferences): | Import Show - "
        "ERROR Failed to copy Document Preferences (ShowPreferences): | Import Show - Imported Document Preferences "
        "(ShowPreferences).",
        "ConsoleFixtureProfiles Console_FixtureProfiles copy any | Failed to copy Console Fixture Profiles "
        "(Console_FixtureProfiles): | Import Show - ERROR Failed to copy Console Fixture Profiles "
        "(Console_FixtureProfiles): | Import Show - Imported Console Fixture Profiles (Console_FixtureProfiles).",
        "ProductionInfo ProductionInfo copy any | Failed to copy Production Information (ProductionInfo): | Import Show "
        "- ERROR Failed to copy Production Information (ProductionInfo): | Import Show - Imported Production "
        "Information (ProductionInfo).",
    };
    // The console tables do share a pattern, and a single `arg` fills each `%1` in it with the
    // table's name.
    for (const char* table : {"CueData", "CueList", "PresetData", "Patch", "Groups", "RigCheck", "MA2_Effect", "MA2_EffectData",
                              "MA2_EffectLine", "MA2_Form", "TimecodeList", "FixtureTypes"})
        expected << QStringLiteral("ConsoleData %1 copy any | Failed to copy Console Data (%1): | Import Show - ERROR "
                                   "Failed to copy Console Data (%1): | Import Show - Imported Console Data (%1).")
                        .arg(QString::fromLatin1(table));
    // The texts end with the blank after the colon; the comparison above joins with " | ".
    for (const TableStep& step : modORVImport::TableSteps()) {
        // The import puts the reason straight after these texts, so the blank after the colon is
        // part of the text and must stay.
        EXPECT_TRUE(step.debugText.endsWith(QStringLiteral(": "))) << step.debugText.toStdString();
        EXPECT_TRUE(step.errorText.endsWith(QStringLiteral(": "))) << step.errorText.toStdString();
    }
    // A text ending in ": " followed by the separator " | " gives a colon, two blanks and a bar.
    // One blank is dropped here so that the line matches the expected form.
    for (QString& line : actual)
        line.replace(QStringLiteral(":  |"), QStringLiteral(": |"));
    EXPECT_EQ(actual, expected);
}

// Encodes a small image of one colour as JPEG data, for an image column whose bytes are later
// compared exactly.
QByteArray jpeg(Qt::GlobalColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

class ImportTables : public ORVImportTest {
protected:
    // A show, a document and a session of their own, for the n-th case of a table.
    void newShowAndDocument(int n)
    {
        // All cases of a test share one temporary directory, so `n` must differ from case to case
        // or two of them would work on the same file.
        show = MakeShowFile(dir.filePath(QStringLiteral("Show%1.orv").arg(n)));
        source = MakeShowFile(dir.filePath(QStringLiteral("Document%1.orv").arg(n)));
        // The fresh context drops the console format and the other values an earlier case left
        // behind. The database has to be set after this, since the assignment replaces the whole
        // context.
        ctx = DocContext();
        ctx.db = show;
        session = ImportSession();
        // The import opens the document by this path, not through the `source` connection.
        session.mImportTempFile = source->DatabaseFile();
    }
    // Adds one `Fixtures` row for each given key, and one row under a fixed key to each of the two
    // profile tables and to `WheelLoad`. Because of the fixed keys it can be called only once for
    // a database. `WheelLoad` belongs to another section than the rest, which lets a test see
    // whether a rig import leaves it alone.
    void fillRigData(SQLiteDatabase& db, const QString& tag, std::initializer_list<int> rowIDs)
    {
        for (int id : rowIDs)
            Exec(db, QStringLiteral("INSERT INTO Fixtures (rowID, Channel, Name, UUID) VALUES (%1, %1, '%2', '%2%1')")
                         .arg(id)
                         .arg(tag));
        Exec(db, QStringLiteral("INSERT INTO Profile_FixtureProfiles (rowID, Name) VALUES (5, '%1 Spot')").arg(tag));
        Exec(db, QStringLiteral("INSERT INTO Profile_WheelLoad (rowID, WheelLoad_Name) VALUES (2, '%1 default')").arg(tag));
        Exec(db, QStringLiteral("INSERT INTO WheelLoad (rowID, WheelLoad_Name) VALUES (4, '%1 load')").arg(tag));
    }
};

TEST_F(ImportTables, RigDataReplacesTheRigAndTheShowsProfilesKeysIncludedAndNothingElse)
{
    fillRigData(*source, QStringLiteral("SRC"), {3, 8});
    fillRigData(*show, QStringLiteral("SHOW"), {1});
    Exec(*show, QStringLiteral("INSERT INTO Positions (PositionName, UUID) VALUES ('FOH', 'POS1')"));
    Exec(*show, QStringLiteral("UPDATE VersionInfo SET ConsoleDataFormat = 2, ConsoleDataControlType = 'intensity'"));
    Exec(*source, QStringLiteral("UPDATE VersionInfo SET ConsoleDataFormat = 3, ConsoleDataControlType = 'tracking'"));
    // The values are set here as the document check would have left them. Since console data is
    // not chosen, the import must not write them to the show.
    session.mImportConsoleDataFormat = 3;
    session.mImportConsoleDataControlType = QStringLiteral("tracking");
    const QStringList positions = TableRows(*show, QStringLiteral("Positions"));
    const QStringList wheelLoads = TableRows(*show, QStringLiteral("WheelLoad"));
    session.mImportRigData = true;

    EXPECT_FALSE(run());
    // The removals are told first and the copies after them, each group in the order of its
    // tables.
    EXPECT_EQ(logLines(),
              (QStringList{"Deleted all Rig data.", "Deleted all document fixture profiles.",
                           "Deleted all document fixture profile wheel loads.", "Import Show - Imported Rig Data (Fixtures)",
                           "Import Show - Imported Rig Data (Profile_FixtureProfiles)",
                           "Import Show - Imported Rig Data (Profile_WheelLoad)"}));
    for (const char* table : {"Fixtures", "Profile_FixtureProfiles", "Profile_WheelLoad"})
        EXPECT_EQ(TableRows(*show, QString::fromLatin1(table)), TableRows(*source, QString::fromLatin1(table))) << table;
    // The document's keys 3 and 8 arrive unchanged and the show's row 1 is gone, so this is a
    // replacement and not an addition.
    EXPECT_EQ(Rows(*show, "SELECT rowID FROM Fixtures ORDER BY rowID"), (QStringList{"3", "8"}));
    EXPECT_EQ(TableRows(*show, QStringLiteral("Positions")), positions);
    EXPECT_EQ(TableRows(*show, QStringLiteral("WheelLoad")), wheelLoads);
    // The show keeps its own format 2 although the session holds 3, because the format travels
    // with the console data only.
    EXPECT_EQ(Rows(*show, "SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"2|intensity"});
    EXPECT_EQ(attachedSchemas(), QStringList{"main"});
    EXPECT_EQ(show->TransactionDepth(), 0);
}

TEST_F(ImportTables, ConsoleDataReplacesTheTwelveTablesUnderTheirKeysAndTakesTheDocumentsFormat)
{
    Exec(*source, "INSERT INTO CueData (rowID, Channel, CueNumber) VALUES (57, 1, '10'), (58, 2, '10')");
    Exec(*source, "INSERT INTO CueList (rowID, SequenceID, CueNumber) VALUES (3, '1', '10')");
    Exec(*source, "INSERT INTO Patch (rowID, Channel) VALUES (9, 101)");
    Exec(*source, "INSERT INTO RigCheck (rowID, SequenceID, FromCue, ToCue, UUID) VALUES (1, '1', 1, 5, 'RCSRC')");
    Exec(*source, "INSERT INTO TimecodeList (rowID, TCName) VALUES (1, 'Act 1')");
    Exec(*source, "INSERT INTO MA2_Effect (rowID) VALUES (4)");
    Exec(*show, "INSERT INTO CueData (rowID, Channel, CueNumber) VALUES (1, 7, '1')");
    // This table has no copy step. It is emptied with the console data, which is why there are
    // thirteen removals for twelve copied tables.
    Exec(*show, "INSERT INTO PresetData_LastImport (rowID) VALUES (1)");
    // Both shows hold rig check and timecode list rows under key 1.
    Exec(*show, "INSERT INTO RigCheck (rowID, SequenceID, FromCue, ToCue, UUID) VALUES (1, '2', 3, 4, 'RCSHOW')");
    Exec(*show, "INSERT INTO TimecodeList (rowID, TCName) VALUES (1, 'Old')");
    Exec(*show, "UPDATE VersionInfo SET ConsoleDataFormat = 2, ConsoleDataControlType = 'intensity'");
    session.mImportConsoleDataFormat = 4;
    session.mImportConsoleDataControlType = QStringLiteral("tracking");
    session.mImportConsoleData = true;

    EXPECT_FALSE(run());
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 13 + 12) << lines.join('\n').toStdString();
    for (const QString& line : lines.mid(0, 13))
        EXPECT_TRUE(line.startsWith(QStringLiteral("Deleted all "))) << line.toStdString();
    EXPECT_EQ(lines.at(11), "Deleted all Rig Check data (RigCheck).");
    EXPECT_EQ(lines.at(12), "Deleted all Timecode Lists (TimecodeList).");
    QStringList copied;
    const QStringList tables{"CueData",    "CueList",        "PresetData",     "Patch",    "Groups",       "RigCheck",
                             "MA2_Effect", "MA2_EffectData", "MA2_EffectLine", "MA2_Form", "TimecodeList", "FixtureTypes"};
    for (const QString& table : tables)
        copied << QStringLiteral("Import Show - Imported Console Data (") + table + QStringLiteral(").");
    EXPECT_EQ(lines.mid(13), copied);
    // Several of these tables are empty in the document and must end up empty in the show too, so
    // an empty source table still replaces what was there.
    for (const QString& table : tables)
        EXPECT_EQ(TableRows(*show, table), TableRows(*source, table)) << table.toStdString();
    EXPECT_EQ(Rows(*show, "SELECT rowID FROM CueData WHERE Channel = 1"), QStringList{"57"});
    EXPECT_TRUE(TableRows(*show, QStringLiteral("PresetData_LastImport")).isEmpty());
    EXPECT_EQ(Rows(*show, "SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"4|tracking"});
    // The open show's context has to follow the stored values. Otherwise the program would go on
    // working with format 2 while the file says 4.
    EXPECT_EQ(ctx.consoleDataFormat, 4);
    EXPECT_EQ(ctx.consoleControlType, "tracking");
}

// Each of the later sections alone: its removal's lines once they are stored,
// then its copy's; its tables hold the document's rows (a table only emptied
// holds none), and the rest of the show is as it was.
TEST_F(ImportTables, EachLaterSectionReplacesItsTablesWithTheDocuments)
{
    // One section with the tables it touches. `copied` and `emptied` must together name all of
    // them, because the rest of the show is expected to stay unchanged.
    struct Case {
        const char* name;
        bool ImportSession::*choice;
        QStringList copied;
        QStringList emptied; // emptied, not copied
        QStringList lines;
    };
    // The cue list information is the one section here with a table that is only emptied:
    // `CueList_AutoPhoto` is removed, and the document's rows for it are not taken over.
    const Case cases[] = {
        {"cue list info",
         &ImportSession::mImportCueListInfo,
         {"CueList_CueInfo"},
         {"CueList_AutoPhoto"},
         {"Deleted all Cue List Info (CueList_CueInfo).", "Deleted all Cue List Info (CueList_AutoPhoto).",
          "Import Show - Imported Cue List Info (CueList_CueInfo)."}},
        {"report templates",
         &ImportSession::mImportReportTemplates,
         {"ReportTemplates"},
         {},
         {"Deleted all Document Report Templates (ReportTemplates).",
          "Import Show - Imported Document Report Templates (ReportTemplates)."}},
        {"preferences",
         &ImportSession::mImportPreferences,
         {"ShowPreferences"},
         {},
         {"Deleted all Document Preferences (ShowPreferences).",
          "Import Show - Imported Document Preferences (ShowPreferences)."}},
        {"console fixture profiles",
         &ImportSession::mImportConsoleFixtureProfiles,
         {"Console_FixtureProfiles"},
         {},
         {"Deleted all Console Fixture Profiles (Console_FixtureProfiles).",
          "Import Show - Imported Console Fixture Profiles (Console_FixtureProfiles)."}},
        {"production information",
         &ImportSession::mImportProductionInfo,
         {"ProductionInfo"},
         {},
         {"Deleted all production info (ProductionInfo).", "Import Show - Imported Production Information (ProductionInfo)."}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        newShowAndDocument(n);
        // The show gets key 1 and the document key 7, so a row that was left behind can be told
        // from one that was copied. Emptied tables are filled in the document too, to show that
        // their rows do not come across.
        for (const QString& table : c.copied + c.emptied) {
            Exec(*show, QStringLiteral("INSERT INTO \"%1\" (rowID) VALUES (1)").arg(table));
            Exec(*source, QStringLiteral("INSERT INTO \"%1\" (rowID) VALUES (7)").arg(table));
        }
        // Rig rows give the show something outside the chosen section that could be lost by
        // mistake.
        fillRigData(*show, QStringLiteral("SHOW"), {1});
        QStringList before = Snapshot(*show);
        session.*c.choice = true;

        EXPECT_FALSE(run());
        EXPECT_EQ(logLines(), c.lines);
        for (const QString& table : c.copied)
            EXPECT_EQ(TableRows(*show, table), TableRows(*source, table)) << table.toStdString();
        for (const QString& table : c.emptied)
            EXPECT_TRUE(TableRows(*show, table).isEmpty()) << table.toStdString();
        QStringList after = Snapshot(*show);
        for (const QString& table : c.copied + c.emptied) {
            // Snapshot lines start with the table's name and ": ". Including the colon keeps lines
            // of another table whose name merely begins the same way. What remains after dropping
            // the section's own tables must be equal on both sides.
            const QString prefix = table + QStringLiteral(": ");
            before.removeIf([&](const QString& line) { return line.startsWith(prefix); });
            after.removeIf([&](const QString& line) { return line.startsWith(prefix); });
        }
        EXPECT_EQ(after, before);
    }
}

// The sections are emptied inside the copies' transaction: a failed copy takes
// every copy and every removal back, and the show is as it was.
TEST_F(ImportTables, ALaterTableThatFailsTakesEveryCopyAndRemovalBack)
{
    fillRigData(*source, QStringLiteral("SRC"), {3});
    fillRigData(*show, QStringLiteral("SHOW"), {1});
    Exec(*show, QStringLiteral("INSERT INTO Positions (PositionName, UUID) VALUES ('FOH', 'POS1')"));
    Exec(*show, QStringLiteral("INSERT INTO WheelLoad (rowID, WheelLoad_Name) VALUES (1, 'mine')"));
    // The show still has the column, so the copy's SELECT names it and the document refuses.
    // `WheelLoad` comes after the three rig tables, which have been copied by then and have to be
    // taken back.
    Exec(*source, "ALTER TABLE WheelLoad DROP COLUMN WheelLoad_Name");
    const QStringList before = Snapshot(*show);
    session.mImportRigData = true;
    session.mImportWheelLoads = true;

    EXPECT_TRUE(run());
    const QString reason = QStringLiteral("no such column: WheelLoad_Name");
    // No line tells of the rig tables that had already gone in, since success is reported only for
    // what was stored. The closing line says that nothing was.
    EXPECT_EQ(logLines(), (QStringList{"Import Show - ERROR Failed to copy Wheel Loads (WheelLoad): " + reason,
                                       "Import Show - ERROR " + ConsoleDataOps::NothingStoredText()}));
    EXPECT_TRUE(debug.lines().contains("Failed to copy Wheel Loads (WheelLoad): " + reason))
        << debug.lines().join('\n').toStdString();
    EXPECT_EQ(Snapshot(*show), before);
    EXPECT_TRUE(session.mImportKeptOut);
    EXPECT_TRUE(session.mImportTakenBack);
    // The session holds the bare database text, while the log and the debug output put the step's
    // own text in front of it.
    EXPECT_EQ(session.mImportKeptOutReason, reason);
    EXPECT_EQ(attachedSchemas(), QStringList{"main"});
    EXPECT_EQ(show->TransactionDepth(), 0);
}

TEST_F(ImportTables, AFailedCommitIsLoggedRolledBackAndTheNextImportAttachesAgain)
{
    fillRigData(*source, QStringLiteral("SRC"), {3});
    fillRigData(*show, QStringLiteral("SHOW"), {1});
    // A deferred constraint that the copy breaks makes the commit fail.
    Exec(*show, "PRAGMA foreign_keys = ON");
    // The trigger writes a child row that points at parent 42, and the parent table is empty.
    // Because the constraint is deferred, SQLite accepts the row during the copy and objects only
    // at the commit, so the copy itself succeeds and the commit is the step that fails.
    Exec(*show, "CREATE TABLE test_parent (id integer PRIMARY KEY)");
    Exec(*show, "CREATE TABLE test_child (parent integer REFERENCES test_parent(id) DEFERRABLE INITIALLY DEFERRED)");
    Exec(*show, "CREATE TRIGGER break_commit AFTER INSERT ON Fixtures BEGIN INSERT INTO test_child VALUES (42); END");
    Exec(*show, QStringLiteral("INSERT INTO Positions (PositionName, UUID) VALUES ('FOH', 'POS1')"));
    const QStringList positions = TableRows(*show, QStringLiteral("Positions"));
    session.mImportRigData = true;

    const QStringList fixtures = TableRows(*show, QStringLiteral("Fixtures"));

    EXPECT_TRUE(run());
    const QString reason = QStringLiteral("FOREIGN KEY constraint failed");
    // The commit has an error text of its own and is not blamed on a table.
    EXPECT_EQ(logLines(), (QStringList{"Import Show - ERROR Failed to commit Import: " + reason,
                                       "Import Show - ERROR " + ConsoleDataOps::NothingStoredText()}));
    EXPECT_TRUE(debug.lines().contains("Failed to commit Import: " + reason));
    EXPECT_TRUE(session.mImportTakenBack);
    // A refused commit can leave the transaction open on the show's connection:
    // it is rolled back, so the next writes of the show are not held in it.
    EXPECT_EQ(show->TransactionDepth(), 0);
    EXPECT_EQ(TableRows(*show, QStringLiteral("Fixtures")), fixtures);
    EXPECT_EQ(TableRows(*show, QStringLiteral("Positions")), positions);
    EXPECT_EQ(attachedSchemas(), QStringList{"main"});

    Exec(*show, "DROP TRIGGER break_commit");
    ctx.log->TakeText();
    // With the trigger gone the same session imports normally. SQLite refuses to attach a second
    // database under a name still in use, so this also shows that the first run let go of the
    // document.
    EXPECT_FALSE(run());
    EXPECT_EQ(TableRows(*show, QStringLiteral("Fixtures")), TableRows(*source, QStringLiteral("Fixtures")));
}

// A show that runs out of room while the copies go in (a full disk): the
// removals go back with the copies, and the show is as it was.
TEST_F(ImportTables, AShowThatRunsOutOfRoomMidCopyKeepsItsRows)
{
    fillRigData(*show, QStringLiteral("SHOW"), {1, 2});
    // Keys 10 to 3000 make 2991 rows with a name of 300 characters each, close to 900,000 bytes.
    // That cannot fit into four further pages, even at SQLite's largest page size of 65,536 bytes.
    Exec(*source, "WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                  "INSERT INTO Fixtures (rowID, Channel, Name) SELECT i, i, printf('%0300d', i) FROM n");
    const QStringList before = Snapshot(*show);
    const QString pages = Rows(*show, "PRAGMA page_count").value(0);
    // The limit is set from the present size of the file, so the import can start and runs out of
    // pages only while rows are being copied.
    Exec(*show, QStringLiteral("PRAGMA max_page_count = %1").arg(pages.toLongLong() + 4));
    session.mImportRigData = true;

    EXPECT_TRUE(run());
    // The limit belongs to the connection and would otherwise hold for later writes as well.
    Exec(*show, "PRAGMA max_page_count = 1073741823");
    const QStringList lines = logLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.join('\n').contains("database or disk is full")) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.last(), "Import Show - ERROR " + ConsoleDataOps::NothingStoredText());
    // The removals had succeeded inside the transaction before the disk was full. Their lines must
    // not appear, because the rollback brought the rows back.
    EXPECT_FALSE(lines.join('\n').contains("Deleted all")) << lines.join('\n').toStdString();
    EXPECT_TRUE(session.mImportKeptOut);
    EXPECT_EQ(Snapshot(*show), before);
    EXPECT_EQ(show->TransactionDepth(), 0);
    EXPECT_EQ(attachedSchemas(), QStringList{"main"});
}

// Rows that only make sense with the rows they point at (a cue's data and its
// cue, an effect and its lines and data, a preset and its channel entries, a
// cue's information): one row the show refuses of any of them, or every row of
// one table, takes the whole file back, so no copied row stands without the
// row it belongs to and the show keeps what it held.
TEST_F(ImportTables, ARefusedRowOfRowsThatGoTogetherTakesTheWholeFileBack)
{
    // A refusal by the show during the copy. `trigger` is the rest of a CREATE TRIGGER statement
    // after "BEFORE INSERT ON", and `merge` chooses between replacing and merging the preset
    // documentation.
    struct Case {
        const char* name;
        const char* trigger; // BEFORE INSERT ON ...
        bool merge = false;
    };
    // Without a WHEN clause the trigger refuses every row of the table. The others pick out single
    // rows, so rows of the same table that were accepted before the refusal have to be taken back
    // as well.
    const Case cases[] = {
        {"every cue list", "CueList"},
        {"one sequence's cue list", "CueList WHEN NEW.SequenceID = '2'"},
        {"one cue's data", "CueData WHEN NEW.SequenceID = '2' AND NEW.Channel = 2"},
        {"one cue's information", "CueList_CueInfo WHEN NEW.SequenceID = '2'"},
        {"one effect line", "MA2_EffectLine WHEN NEW.EffectLine_Number = 2"},
        {"one effect's data", "MA2_EffectData WHEN NEW.EffectData_Line = 2"},
        {"one copied channel entry", "PresetData_PresetInfo WHEN NEW.IsChannelEntry = 1 AND NEW.ChannelNumber = 2"},
        {"one merged channel entry", "PresetData_PresetInfo WHEN NEW.IsChannelEntry = 1 AND NEW.ChannelNumber = 2", true},
        {"one patch row", "Patch WHEN NEW.Channel = 12"},
    };
    int n = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newShowAndDocument(++n);
        // Both databases get the same structure of rows and differ in the tag inside their texts.
        // The snapshot can therefore tell the show's rows from copied ones even where cue and
        // channel numbers agree.
        for (SQLiteDatabase* db : {show.get(), source.get()}) {
            const QString tag = db == show.get() ? QStringLiteral("SHOW") : QStringLiteral("SRC");
            Exec(*db, QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, UUID) VALUES ('1', '1', '%1 1/1'), "
                                     "('2', '1', '%1 2/1'), ('2', '2', '%1 2/2')")
                          .arg(tag));
            // Joining the three cues with the numbers 1 and 2 gives six rows, such as "SRC 2/1/2"
            // for sequence 2, cue 1, channel 2.
            Exec(*db, QStringLiteral("INSERT INTO CueData (SequenceID, CueNumber, Channel, UUID) SELECT SequenceID, "
                                     "CueNumber, c.n, UUID || '/' || c.n FROM CueList, (SELECT 1 AS n UNION SELECT 2) c"));
            Exec(*db, QStringLiteral("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Notes, UUID) SELECT SequenceID, "
                                     "CueNumber, '%1', 'I' || UUID FROM CueList")
                          .arg(tag));
            Exec(*db, QStringLiteral("INSERT INTO MA2_Effect (Effect_Number, Effect_Name, UUID) VALUES ('1', '%1', "
                                     "'%1 E')")
                          .arg(tag));
            Exec(*db, QStringLiteral("INSERT INTO MA2_EffectLine (Effect_Number, EffectLine_Number, UUID) VALUES ('1', 1, "
                                     "'%1 L1'), ('1', 2, '%1 L2')")
                          .arg(tag));
            Exec(*db, QStringLiteral("INSERT INTO MA2_EffectData (Effect_Number, EffectData_Line, UUID) VALUES ('1', 1, "
                                     "'%1 D1'), ('1', 2, '%1 D2')")
                          .arg(tag));
            Exec(*db, QStringLiteral("INSERT INTO PresetData_PresetInfo (IsChannelEntry, PresetID, PresetIDAsNumeric, "
                                     "PresetType, UUID) VALUES (0, '1', 1, 'Colour', '%1 P')")
                          .arg(tag));
            // Channel entries live in the same table as the presets and point at theirs through
            // `PresetUUID`. These two belong to the preset inserted just before.
            Exec(*db, QStringLiteral("INSERT INTO PresetData_PresetInfo (IsChannelEntry, ChannelNumber, PresetUUID, UUID) "
                                     "VALUES (1, 1, '%1 P', '%1 C1'), (1, 2, '%1 P', '%1 C2')")
                          .arg(tag));
            // The show patches channels 1 and 2 and the document 11 and 12, so a trigger on
            // channel 12 can meet only a row from the document.
            Exec(*db, QStringLiteral("INSERT INTO Patch (Channel, UUID) VALUES (%1, '%2 A'), (%3, '%2 B')")
                          .arg(db == show.get() ? 1 : 11)
                          .arg(tag)
                          .arg(db == show.get() ? 2 : 12));
        }
        // The trigger is created after the show has been filled. The show's own rows match several
        // of the conditions and would have been refused too.
        Exec(*show, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(QString::fromLatin1(c.trigger)));
        const QStringList before = Snapshot(*show);
        // All three sections are chosen in each case, so a refusal in one of them has to undo the
        // other two as well.
        session.mImportConsoleData = true;
        session.mImportCueListInfo = true;
        session.mImportPresetDocumentation = true;
        session.mImportPresetDocumentationMerge = c.merge;

        EXPECT_TRUE(run());
        const QStringList lines = logLines();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), "Import Show - ERROR " + ConsoleDataOps::NothingStoredText());
        // The trigger's text is the end of the first line, whichever table it came from, which
        // lets one check serve all cases.
        EXPECT_TRUE(lines.first().endsWith(QStringLiteral("refused"))) << lines.join('\n').toStdString();
        EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("Deleted all"))) << lines.join('\n').toStdString();
        EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("Imported"))) << lines.join('\n').toStdString();
        EXPECT_TRUE(session.mImportTakenBack);
        EXPECT_TRUE(session.mImportKeptOutReason.endsWith(QStringLiteral("refused")))
            << session.mImportKeptOutReason.toStdString();
        EXPECT_EQ(Snapshot(*show), before);
        EXPECT_EQ(show->TransactionDepth(), 0);
        EXPECT_EQ(attachedSchemas(), QStringList{"main"});
    }
}

// Goes through three situations with no work to do: no section chosen, a document file that does
// not exist and no open show. Each returns false, the same as a successful import, and writes
// nothing to the log, so a caller cannot tell them from success by the result.
TEST_F(ImportTables, NothingChosenOrNothingToWorkOnDoesNothing)
{
    fillRigData(*show, QStringLiteral("SHOW"), {1});
    const QStringList before = Snapshot(*show);
    // The merge option alone chooses no section.
    session.mImportPresetDocumentationMerge = true;
    EXPECT_FALSE(run());
    session.mImportRigData = true;
    // From here on a section is chosen, so it is the missing file alone that stops the import.
    session.mImportTempFile = dir.filePath(QStringLiteral("missing.orv"));
    EXPECT_FALSE(run());
    session.mImportTempFile = source->DatabaseFile();
    // The file exists again and only the show is missing.
    ctx.db = nullptr;
    EXPECT_FALSE(run());
    ctx.db = show;
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_EQ(Snapshot(*show), before);
    EXPECT_EQ(attachedSchemas(), QStringList{"main"});
}

// An open transaction does not stop the import: its copies run as a level
// inside it and are kept there.
TEST_F(ImportTables, AnOpenTransactionTakesTheImportInside)
{
    fillRigData(*source, QStringLiteral("SRC"), {3});
    fillRigData(*show, QStringLiteral("SHOW"), {1});
    session.mImportRigData = true;
    // The outer transaction is open before the import starts, which therefore has to nest inside
    // it.
    SQLiteTransaction other(show);
    ASSERT_TRUE(other.Began());
    EXPECT_FALSE(run());
    EXPECT_EQ(TableRows(*show, QStringLiteral("Fixtures")), TableRows(*source, QStringLiteral("Fixtures")));
    // The import has closed its own level and left the outer one open. The rows can already be
    // read on this connection, but they become lasting only with the commit that follows.
    EXPECT_EQ(show->TransactionDepth(), 1);
    EXPECT_TRUE(other.Commit());
    EXPECT_EQ(TableRows(*show, QStringLiteral("Fixtures")), TableRows(*source, QStringLiteral("Fixtures")));
}

TEST_F(ImportTables, AFailedAttachIsLoggedAndLeavesTheShowAsItWas)
{
    fillRigData(*show, QStringLiteral("SHOW"), {1});
    const QStringList before = Snapshot(*show);
    QFile notADatabase(dir.filePath(QStringLiteral("notes.orv")));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    // The content must not be empty: SQLite would attach a file of no length as an empty database.
    // Bytes without a database header make the attach fail.
    notADatabase.write(QByteArray(4096, 'x'));
    notADatabase.close();
    session.mImportTempFile = notADatabase.fileName();
    session.mImportRigData = true;

    EXPECT_TRUE(run());
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    // Only the start is compared, since the rest of the line is the reason given by the database.
    EXPECT_TRUE(lines.first().startsWith("Failed to attach import database to the show database: "));
    EXPECT_EQ(lines.last(), "Import Show - ERROR " + ConsoleDataOps::NothingStoredText());
    EXPECT_TRUE(debug.lines().contains("Failed to attach import database to the show database."));
    EXPECT_EQ(Snapshot(*show), before);
    EXPECT_TRUE(session.mImportKeptOut);
    // A document that could not be attached still leaves a reason in the session, so the caller
    // has something to show.
    EXPECT_FALSE(session.mImportKeptOutReason.isEmpty());
    EXPECT_EQ(attachedSchemas(), QStringList{"main"});
    EXPECT_EQ(show->TransactionDepth(), 0);
}

TEST_F(ImportTables, AConsoleFormatNoViewKnowsIsStoredAsTheDocumentGivesIt)
{
    Exec(*source, "INSERT INTO CueData (rowID, Channel) VALUES (57, 1)");
    Exec(*show, "INSERT INTO CueData (rowID, Channel) VALUES (1, 7)");
    Exec(*show, "UPDATE VersionInfo SET ConsoleDataFormat = 2, ConsoleDataControlType = 'intensity'");
    session.mImportConsoleData = true;
    // Format 9 is passed through unchanged: the import neither refuses it nor replaces it with the
    // show's old value 2.
    session.mImportConsoleDataFormat = 9;
    session.mImportConsoleDataControlType = QStringLiteral("tracking");
    EXPECT_FALSE(run());
    EXPECT_FALSE(logLines().join('\n').contains("ERROR")) << logLines().join('\n').toStdString();
    EXPECT_EQ(Rows(*show, "SELECT rowID, Channel FROM CueData"), QStringList{"57|1"});
    EXPECT_EQ(Rows(*show, "SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"9|tracking"});
}

// ---- the preset documentation merge ----

struct MergeCase {
    const char* name;
    // Decides between presets of the same number. True puts the lower `Priority` value first,
    // false the higher one; presets with different numbers are not affected.
    bool priorityReverse;
    // The show's preset entries by PresetOrder after the merge, source entries
    // named "new <source UUID>".
    QStringList order;
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

// Adds helpers for presets and their channel entries to the table fixture. Tests with parameters
// use `GetParam()`, while the TEST_F tests on the same class must not call it.
class PresetMerge : public ImportTables, public ::testing::WithParamInterface<MergeCase> {
protected:
    // Inserts one preset whose name equals its UUID. The merge gives added presets a new UUID but
    // keeps the name, so the name still tells which source entry a row came from. An empty photo
    // or UUID is stored as NULL.
    void preset(SQLiteDatabase& db, const QString& uuid, double number, int priority, int order, const QByteArray& photo = {})
    {
        auto stmt = db.Prepare(QStringLiteral(
            "INSERT INTO PresetData_PresetInfo (IsChannelEntry, PresetID, PresetIDAsNumeric, PresetType, Priority, "
            "PresetOrder, PresetName, Image1, UUID) VALUES (0, ?, ?, 'Color', ?, ?, ?, ?, ?)"));
        ASSERT_TRUE(
            stmt
            && stmt->SQLExecute({QString::number(number), number, priority, order, uuid,
                                 photo.isEmpty() ? QVariant() : QVariant(photo), uuid.isEmpty() ? QVariant() : QVariant(uuid)}))
            << db.ErrorMessage().toStdString();
    }
    // A source whose entries lack `column`: the merge raises, and the import
    // takes that as the merge's failure and rolls back.
    void expectRaisedMergeFails(const char* column)
    {
        expectMergeFailsAfter(QStringLiteral("ALTER TABLE PresetData_PresetInfo DROP COLUMN ") + QString::fromLatin1(column));
    }
    // The merge raises once the document is changed so: the import fails
    // under the merge's name and takes nothing of it.
    void expectMergeFailsAfter(const QString& sourceChange)
    {
        // One preset in the show and two in the document are stored before the change, because the
        // inserts need the columns that the change may remove.
        preset(*show, "SHOWA", 1, 1, 5);
        preset(*source, "SRC1", 2, 1, 1);
        preset(*source, "SRC2", 3, 1, 2);
        Exec(*source, sourceChange);
        const QStringList before = Snapshot(*show);
        session.mImportPresetDocumentation = true;
        session.mImportPresetDocumentationMerge = true;

        EXPECT_TRUE(run());
        // The reason here is the name of the merge function and not a database text, which is how
        // a raised failure differs in the log from one that the merge reports itself.
        EXPECT_EQ(logLines(), (QStringList{"ERROR Failed to merge Preset Documentation Data (PresetData_PresetInfo): "
                                           "modORVImport.MergePresetData_PresetInfo",
                                           "Import Show - ERROR " + ConsoleDataOps::NothingStoredText()}));
        EXPECT_EQ(Snapshot(*show), before);
        EXPECT_EQ(attachedSchemas(), QStringList{"main"});
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
    // Inserts a channel entry into the same table as the presets, with `IsChannelEntry` set to 1
    // and `presetUUID` naming the preset it belongs to.
    void channel(SQLiteDatabase& db, const QString& uuid, const QString& presetUUID, int number)
    {
        Exec(db, QStringLiteral("INSERT INTO PresetData_PresetInfo (IsChannelEntry, ChannelNumber, PresetUUID, UUID) "
                                "VALUES (1, %1, '%2', '%3')")
                     .arg(number)
                     .arg(presetUUID, uuid));
    }
};

TEST_P(PresetMerge, AddsTheDocumentsPresetsUnderNewKeysAndRenumbersTheShowsOrder)
{
    const MergeCase& c = GetParam();
    const QByteArray photo = jpeg(Qt::red);
    // The show's orders 5 and 9 leave gaps, so the result 1 to 4 proves that the show's own
    // presets are numbered anew and not just followed by the added ones.
    preset(*show, "SHOWA", 1, 1, 5);
    preset(*show, "SHOWB", 3, 0, 9);
    channel(*show, "SHOWA1", "SHOWA", 11);
    Exec(*show, "INSERT INTO PresetOrder (Name, PresetList, UUID) VALUES ('Mine', 'SHOWB,SHOWA', 'ORDER1')");
    preset(*source, "SRC1", 2, 1, 1, photo);
    preset(*source, "SRC2", 1, 2, 2);
    preset(*source, QString(), 4, 0, 3); // no UUID: skipped
    channel(*source, "SRC1C1", "SRC1", 21);
    channel(*source, "SRC1C2", "SRC1", 22);
    channel(*source, "SRC2C1", "SRC2", 23);
    Exec(*source, "INSERT INTO PresetOrder (Name, UUID) VALUES ('Theirs', 'ORDER2')");
    const QStringList presetOrder = TableRows(*show, QStringLiteral("PresetOrder"));
    session.mImportPresetDocumentation = true;
    session.mImportPresetDocumentationMerge = true;

    EXPECT_FALSE(run(c.priorityReverse));
    // A merge writes this line alone: nothing is deleted first, and the document's `PresetOrder`
    // table is not copied.
    EXPECT_EQ(logLines(), QStringList{"Import Show - Imported (Merge) Preset Documentation Data (PresetData_PresetInfo)"});
    EXPECT_TRUE(debug.lines().contains("modORVImport.MergePresetData_PresetInfo - sourcePresetUUID was empty"));

    // The added entries are told apart by their names (a copied column) and their numbers.
    QStringList order;
    for (const QString& row :
         Rows(*show, "SELECT PresetName, UUID, PresetOrder FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 "
                     "ORDER BY PresetOrder")) {
        // The fields are name, UUID and order. For the show's own presets name and UUID are equal,
        // giving "SHOWA=1"; an added one has a new UUID and becomes "new SRC2=2".
        const QStringList f = row.split('|');
        order << (f[0] == f[1] ? f[0] : QStringLiteral("new ") + f[0]) + QStringLiteral("=") + f[2];
    }
    EXPECT_EQ(order, c.order);
    const QStringList sourceUUIDs = Rows(*source, "SELECT UUID FROM PresetData_PresetInfo WHERE UUID IS NOT NULL");
    // The added rows are found by the names of the presets and by channel numbers above 20, since
    // the show's own entry is channel 11. None of them may carry a UUID from the document.
    for (const QString& uuid : Rows(*show, "SELECT UUID FROM PresetData_PresetInfo WHERE PresetName LIKE 'SRC%' OR "
                                           "ChannelNumber > 20"))
        EXPECT_FALSE(sourceUUIDs.contains(uuid)) << uuid.toStdString();
    // New channel entries follow their new preset; the show's own keeps its preset.
    EXPECT_EQ(Rows(*show, "SELECT c.ChannelNumber, p.PresetName FROM PresetData_PresetInfo c JOIN PresetData_PresetInfo p "
                          "ON p.UUID = c.PresetUUID AND p.IsChannelEntry = 0 WHERE c.IsChannelEntry = 1 "
                          "ORDER BY c.ChannelNumber"),
              (QStringList{"11|SHOWA", "21|SRC1", "22|SRC1", "23|SRC2"}));
    // The show's two presets and one channel entry, plus two presets and three channel entries
    // from the document, make eight. The preset without a UUID is not among them.
    EXPECT_EQ(Rows(*show, "SELECT COUNT(*) FROM PresetData_PresetInfo"), QStringList{"8"});
    // The photo is read as a blob and compared byte for byte, so the merge must pass it on without
    // encoding it again. `IdxField` counts columns from 1.
    auto rs = show->SQLSelect("SELECT Image1 FROM PresetData_PresetInfo WHERE PresetName = 'SRC1'");
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    EXPECT_EQ(rs->IdxField(1)->BlobValue(), photo);
    // The show's user sort lists presets by UUID. It stays valid unchanged because the merge
    // leaves the UUIDs of the show's own presets alone.
    EXPECT_EQ(TableRows(*show, QStringLiteral("PresetOrder")), presetOrder);
}

// Presets are ordered by number first, giving 1 for SHOWA and SRC2, 2 for SRC1 and 3 for SHOWB.
// Only the tie at number 1 depends on the priority: SHOWA has 1 and SRC2 has 2, so SHOWA leads
// when lower comes first and SRC2 when higher does. SHOWB stays last in both cases although its
// priority is 0.
INSTANTIATE_TEST_SUITE_P(
    ByPriorityDirection, PresetMerge,
    ::testing::Values(MergeCase{"LowerPriorityFirst", true, {"SHOWA=1", "new SRC2=2", "new SRC1=3", "SHOWB=4"}},
                      MergeCase{"HigherPriorityFirst", false, {"new SRC2=1", "SHOWA=2", "new SRC1=3", "SHOWB=4"}}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST_F(PresetMerge, AFailedPresetSaveRollsTheImportBackWithTheMergesText)
{
    preset(*show, "SHOWA", 1, 1, 5);
    preset(*source, "SRC1", 2, 1, 1);
    channel(*source, "SRC1C1", "SRC1", 21);
    // Only presets are refused, and channel entries would be accepted. The failure therefore comes
    // from saving the preset itself.
    Exec(*show, "CREATE TRIGGER no_presets BEFORE INSERT ON PresetData_PresetInfo WHEN NEW.IsChannelEntry = 0 "
                "BEGIN SELECT RAISE(ABORT, 'no new presets'); END");
    const QStringList before = Snapshot(*show);
    session.mImportPresetDocumentation = true;
    session.mImportPresetDocumentationMerge = true;

    EXPECT_TRUE(run());
    // The merge reports this failure with its own words in front of the trigger's text, and the
    // import adds the step's error text before both.
    EXPECT_EQ(logLines(), (QStringList{"ERROR Failed to merge Preset Documentation Data (PresetData_PresetInfo): "
                                       "Saving preset error -no new presets",
                                       "Import Show - ERROR " + ConsoleDataOps::NothingStoredText()}));
    EXPECT_TRUE(debug.lines().contains("modORVImport.MergePresetData_PresetInfo presetObject.Save() error - no new presets"));
    EXPECT_TRUE(debug.lines().contains(
        "Failed to merge Preset Documentation Data (PresetData_PresetInfo): Saving preset error -no new presets"));
    EXPECT_EQ(Snapshot(*show), before);
}

// Without `Notes` the presets can still be selected, but loading one of them fails.
TEST_F(PresetMerge, AnEntryThatCannotBeLoadedFailsTheImportUnderTheMergesNameAndRollsItBack) { expectRaisedMergeFails("Notes"); }

TEST_F(PresetMerge, AQueryTheDatabaseRefusesFailsTheImportUnderTheMergesNameAndRollsItBack)
{
    // The merge selects its rows by this column, so its query is refused before an entry is
    // loaded.
    expectRaisedMergeFails("IsChannelEntry");
}

TEST_F(PresetMerge, ADocumentWithoutTheTableFailsTheImportUnderTheMergesNameAndRollsItBack)
{
    // Here there is no table left to query, and the result must be the same failure with the same
    // rollback.
    expectMergeFailsAfter(QStringLiteral("DROP TABLE PresetData_PresetInfo"));
}

TEST_F(PresetMerge, WithoutMergeThePresetDocumentationIsReplacedWithItsUserSorts)
{
    preset(*show, "SHOWA", 1, 1, 5);
    Exec(*show, "INSERT INTO PresetOrder (Name, UUID) VALUES ('Mine', 'ORDER1')");
    preset(*source, "SRC1", 2, 1, 7, jpeg(Qt::blue));
    // The sort refers to the preset by the UUID "SRC1". A plain copy keeps UUIDs, unlike the
    // merge, so the reference still holds in the show and the table can be taken over with the
    // presets.
    Exec(*source, "INSERT INTO PresetOrder (rowID, Name, PresetList, UUID) VALUES (6, 'Theirs', 'SRC1', 'ORDER2')");
    session.mImportPresetDocumentation = true;

    EXPECT_FALSE(run());
    // Both tables are emptied before either is filled.
    EXPECT_EQ(logLines(), (QStringList{"Deleted all Preset Documentation (PresetData_PresetInfo).",
                                       "Deleted all Preset Documentation (PresetOrder).",
                                       "Import Show - Imported Preset Documentation Data (PresetData_PresetInfo)",
                                       "Import Show - Imported Preset Documentation Data (PresetOrder)"}));
    for (const char* table : {"PresetData_PresetInfo", "PresetOrder"})
        EXPECT_EQ(TableRows(*show, QString::fromLatin1(table)), TableRows(*source, QString::fromLatin1(table))) << table;
}

} // namespace

// A removal the show refuses, by a trigger on one of its tables or by another
// program's read holding back the import's commit (held across the whole
// import, or let go right after the refusal, so that the later steps would go
// through): every removal is taken back, those of the sections before it
// included, so every chosen section keeps its rows; the lines tell why, no
// "Deleted all" line stands for a removal the show does not hold, the file is
// kept out and nothing waits on the connection. Once the show takes writes
// again, the next import copies every row once.
TEST_F(ImportTables, ARefusedRemovalKeepsTheFileOutAndTheNextImportCopiesOnce)
{
    // What refuses the removal. A trigger fails the DELETE statement itself, while a read on the
    // file lets the statements through and blocks the commit.
    enum class By { Trigger, HeldRead, ReadEndingAfterIt };
    // Both choices include the rig, so there is an earlier section whose removals have to come
    // back when a later one is refused.
    enum class Chosen { RigAndWheelLoads, RigAndPresetDocumentation };
    struct Case {
        const char* name;
        By by;
        const char* refusedTable; // the trigger's
        Chosen chosen;
        // The lines the import writes, each followed by the reason.
        QStringList lines;
        const char* reason;
    };
    const QString deleteFrom = QStringLiteral(" - ERROR - DELETE FROM ");
    // A read held across the import holds back its one commit, the removals' with the copies'.
    const QString commit = QStringLiteral("Import Show - ERROR Failed to commit Import: ");
    // When the commit is refused, each removal it held is told as an error of its own after the
    // commit's line, in the order in which the removals ran.
    const QStringList refusedRigAndWheelLoads{commit,
                                              "ERROR Deleting Rig data - ",
                                              "ERROR Deleting document fixture profiles - ",
                                              "ERROR Deleting document fixture profile wheel loads - ",
                                              "ERROR Deleting Wheel Loads - ",
                                              "ERROR Deleting document  gobos/colours - "};
    // The trigger cases expect one line, for the statement that was refused, because the import
    // stops there. The read cases expect the commit's line and one for each removal. The log must
    // hold these lines plus one closing line.
    const Case cases[] = {
        {"a trigger refusing the first section's delete",
         By::Trigger,
         "Fixtures",
         Chosen::RigAndWheelLoads,
         {"ERROR Deleting Rig data" + deleteFrom + "Fixtures Code: "},
         "refused"},
        // The rig's removals went through before it: they are taken back too.
        {"a trigger refusing a later section's delete",
         By::Trigger,
         "PresetData_PresetInfo",
         Chosen::RigAndPresetDocumentation,
         {"ERROR Deleting Preset Documentation (PresetData_PresetInfo)" + deleteFrom + "PresetData_PresetInfo Code: "},
         "refused"},
        {"a read held across the removals' commit", By::HeldRead, nullptr, Chosen::RigAndWheelLoads, refusedRigAndWheelLoads,
         "database is locked"},
        {"a read held across the commit of a rig and preset removal",
         By::HeldRead,
         nullptr,
         Chosen::RigAndPresetDocumentation,
         {commit, "ERROR Deleting Rig data - ", "ERROR Deleting document fixture profiles - ",
          "ERROR Deleting document fixture profile wheel loads - ",
          "ERROR Deleting Preset Documentation (PresetData_PresetInfo) - ",
          "ERROR Deleting Preset Documentation (PresetOrder) - "},
         "database is locked"},
        {"a read that ends after the refused commit", By::ReadEndingAfterIt, nullptr, Chosen::RigAndWheelLoads,
         refusedRigAndWheelLoads, "database is locked"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A show and a document of their own for each case.
        ++n;
        newShowAndDocument(n);
        fillRigData(*source, QStringLiteral("SRC"), {3});
        fillRigData(*show, QStringLiteral("SHOW"), {1});
        // Both databases get a preset and a sort that names it by UUID, such as "SHOWP1", so the
        // second choice of sections has rows to lose and rows to copy.
        for (auto [db, tag] : {std::pair{source.get(), "SRC"}, std::pair{show.get(), "SHOW"}}) {
            Exec(*db, QStringLiteral("INSERT INTO PresetData_PresetInfo (IsChannelEntry, PresetID, PresetName, UUID) "
                                     "VALUES (0, '1', '%1 red', '%1P1')")
                          .arg(QLatin1String(tag)));
            Exec(*db, QStringLiteral("INSERT INTO PresetOrder (Name, PresetList, UUID) VALUES ('%1 sort', '%1P1', '%1O1')")
                          .arg(QLatin1String(tag)));
        }
        session.mImportRigData = true;
        session.mImportWheelLoads = c.chosen == Chosen::RigAndWheelLoads;
        session.mImportPresetDocumentation = c.chosen == Chosen::RigAndPresetDocumentation;
        // The tables that must equal the document's after the second run, for whichever pair of
        // sections the case chose.
        const QStringList chosenTables
            = c.chosen == Chosen::RigAndWheelLoads
                  ? QStringList{"Fixtures", "Profile_FixtureProfiles", "Profile_WheelLoad", "WheelLoad", "Gobo_GoboLib"}
                  : QStringList{"Fixtures", "Profile_FixtureProfiles", "Profile_WheelLoad", "PresetData_PresetInfo",
                                "PresetOrder"};
        const QStringList before = Snapshot(*show);
        // Makes sure that the show has a sort at all. Comparing snapshots would prove little for a
        // table that was empty from the start.
        ASSERT_FALSE(TableRows(*show, QStringLiteral("PresetOrder")).isEmpty());
        {
            // The reader exists only in the cases that need one, and the enclosing block ends it
            // after the import. A read still held would block the second run as well.
            std::optional<HeldRead> reader;
            if (c.by == By::Trigger) {
                RefusedSteps::Refuse(*show, RefusedSteps::Refusal::Write, QString::fromLatin1(c.refusedTable),
                                     QStringLiteral("DELETE"));
            } else {
                reader.emplace(*show);
                // The read ends after the first refusal, so a repeated commit could succeed. The
                // import must still treat the file as kept out and not store the copies after the
                // removals were reported as refused.
                if (c.by == By::ReadEndingAfterIt)
                    reader->EndAfterRefusals(1);
            }
            EXPECT_TRUE(run());
        }
        // Called for each kind of refusal, so that nothing set up for the first run stands in the
        // way of the second.
        RefusedSteps::Lift(*show);
        const QStringList lines = logLines();
        ASSERT_EQ(lines.size(), c.lines.size() + 1) << lines.join('\n').toStdString();
        for (qsizetype i = 0; i < c.lines.size(); ++i) {
            // Only the start and the end of a line are fixed, and whatever the database puts
            // between them is left open.
            EXPECT_TRUE(lines.at(i).startsWith(c.lines.at(i))) << lines.at(i).toStdString();
            EXPECT_TRUE(lines.at(i).endsWith(QLatin1String(c.reason))) << lines.at(i).toStdString();
        }
        // A refused removal closes with the text for a file kept out, while a refused copy closes
        // with `NothingStoredText`.
        EXPECT_EQ(lines.last(), "Import Show - ERROR " + ConsoleDataOps::FileKeptOutText());
        EXPECT_EQ(Snapshot(*show), before);
        EXPECT_TRUE(session.mImportKeptOut);
        EXPECT_EQ(show->TransactionDepth(), 0);
        EXPECT_EQ(attachedSchemas(), QStringList{"main"});

        ctx.log->TakeText();
        // The field is cleared by hand so that the check after the second run shows what that run
        // did.
        session.mImportKeptOut = false;
        EXPECT_FALSE(run());
        EXPECT_FALSE(session.mImportKeptOut);
        // Equal rows mean that the document's rows are there exactly once: leftovers of the first
        // attempt would show as extra rows or make the copy fail on its keys.
        for (const QString& table : chosenTables)
            EXPECT_EQ(TableRows(*show, table), TableRows(*source, table)) << table.toStdString();
    }
}

// A show that will not take the document's console (a trigger on the format)
// keeps the file out before anything is removed, also for a document that
// names no console, whose format the copy writes all the same; the sections
// chosen with the console data stay as they were.
TEST_F(ImportTables, AShowRefusingTheDocumentsConsoleKeepsTheFileOutWithNothingRemoved)
{
    int n = 0;
    for (const int64_t format : {int64_t(3), int64_t(0)}) {
        SCOPED_TRACE(format);
        newShowAndDocument(++n);
        fillRigData(*source, QStringLiteral("SRC"), {3});
        fillRigData(*show, QStringLiteral("SHOW"), {1});
        Exec(*source, "INSERT INTO Patch (rowID, Channel) VALUES (9, 101)");
        Exec(*show, "INSERT INTO Patch (rowID, Channel) VALUES (1, 7)");
        Exec(*show, "UPDATE VersionInfo SET ConsoleDataFormat = 6, ConsoleDataControlType = 'tracking'");
        // SQLite fires this trigger whenever an UPDATE names the column, even if the value stays
        // the same. It is created after the show's own format has been set, since it would refuse
        // that update too.
        Exec(*show, "CREATE TRIGGER fixed BEFORE UPDATE OF ConsoleDataFormat ON VersionInfo "
                    "BEGIN SELECT RAISE(ABORT, 'fixed'); END");
        const QStringList before = Snapshot(*show);
        // The rig is chosen as well, to show that a refused console format holds back sections
        // that do not depend on it.
        session.mImportRigData = session.mImportConsoleData = true;
        session.mImportConsoleDataFormat = format;
        session.mImportConsoleDataControlType = QStringLiteral("tracking");

        EXPECT_TRUE(run());
        EXPECT_TRUE(session.mImportKeptOut);
        // This field separates a refused console from other reasons for keeping the file out, for
        // which `mImportKeptOut` alone is set.
        EXPECT_TRUE(session.mImportConsoleKeptOut);
        EXPECT_EQ(session.mImportKeptOutReason, "Unable to change console format. - fixed");
        // No removal or table is named in the log, because the format is tried before either is
        // touched.
        EXPECT_EQ(logLines(), (QStringList{"Import Show - ERROR " + ConsoleDataOps::ConsoleKeptOutText(),
                                           "Import Show - ERROR Unable to change console format. - fixed"}));
        EXPECT_EQ(Snapshot(*show), before);
        EXPECT_EQ(show->TransactionDepth(), 0);
        EXPECT_EQ(attachedSchemas(), QStringList{"main"});
    }
}

// Another program reads the show file from the copies on, past the commit:
// the commit it holds back is told and rolled back on this, the main thread,
// so nothing of the copy is left for a later commit, and the removals it held
// back with them are told as refused: the show is as it was.
TEST_F(ImportTables, ACommitTheShowRefusesIsToldAndTakesTheRemovalsBackWithTheCopies)
{
    fillRigData(*source, QStringLiteral("SRC"), {3});
    fillRigData(*show, QStringLiteral("SHOW"), {1});
    const QStringList before = Snapshot(*show);
    session.mImportRigData = true;
    {
        // Created without starting its read, which the hook below begins. It is declared outside
        // the inner block because the hook keeps a pointer to it during the whole import.
        HeldRead reader(*show, HeldRead::Later{});
        // The read begins with the first copied row, once the removals have gone in.
        auto beginRead = [](void* read, int op, const char*, const char* table, sqlite3_int64) {
            // Checking the operation as well as the table keeps the removal of the show's rig from
            // starting the read too early. The document has one fixture row, so the read is begun
            // once.
            if (op == SQLITE_INSERT && qstrcmp(table, "Fixtures") == 0)
                static_cast<HeldRead*>(read)->Begin();
        };
        {
            // SQLite allows one update hook for a connection, set here under the connection's
            // lock. The inner block gives the lock back before the import needs the connection.
            auto lock = show->LockConnection();
            sqlite3_update_hook(show->Handle(), beginRead, &reader);
        }
        EXPECT_TRUE(run());
        auto lock = show->LockConnection();
        // The hook is removed before the block ends, since it would otherwise point at a reader
        // that no longer exists.
        sqlite3_update_hook(show->Handle(), nullptr, nullptr);
    }
    const QString locked = QStringLiteral(" - database is locked");
    // The commit is told first, then the three removals of the rig section, each with the same
    // reason. The copied tables get no line of their own.
    EXPECT_EQ(logLines(), (QStringList{"Import Show - ERROR Failed to commit Import: database is locked",
                                       "ERROR Deleting Rig data" + locked, "ERROR Deleting document fixture profiles" + locked,
                                       "ERROR Deleting document fixture profile wheel loads" + locked,
                                       "Import Show - ERROR " + ConsoleDataOps::FileKeptOutText()}));
    EXPECT_TRUE(session.mImportKeptOut);
    // Unlike a commit refused by a constraint, this one counts as refused removals. The file is
    // kept out, but the import is not marked as taken back.
    EXPECT_FALSE(session.mImportTakenBack);
    EXPECT_EQ(Snapshot(*show), before);
    EXPECT_EQ(show->TransactionDepth(), 0);
    EXPECT_EQ(attachedSchemas(), QStringList{"main"});
}
