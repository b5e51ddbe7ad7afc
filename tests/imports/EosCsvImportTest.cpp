/*
 * Runs EOS csv text through EosCsvImport against a show database and checks the rows left in the
 * show, the lines logged and the Outcome returned. Most tests write the bytes to a file, call
 * ImportEOScsvFile and read the tables back with SQL, while some call single steps of the importer
 * on state they set by hand. Later tests make the show refuse a step with triggers, a page limit,
 * a thrown exception or a second reader, and check that it ends with a consistent set of rows and
 * a log that matches them. The tests share the fixture's show, ctx and progress. Triggers, hooks
 * and log sinks outlive an import, so a test has to lift its own before the next case runs.
 */
#include "ShowFixture.h"

#include "common/progress/ImportProgressState.h"
#include "imports/eos/CEOSLabelCache.h"
#include "imports/eos/EosCsvImport.h"
#include "imports/eos/thrdImportEOSCSV.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "presets/data/PresetLastImport.h"
#include "support/HeldRead.h"
#include "support/RefusedSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <thread>

using EOS_CONSOLE::EosCsvImport;
using Outcome = EosCsvImport::Outcome;

namespace {

// Gives a test one ImportProgressState for its whole length. A second import through the helper
// therefore writes to the same log, and a test that needs the lines of one run alone makes its own
// state.
class EosImport : public ImportShowTest {
protected:
    ImportProgressState progress;

    void SetUp() override
    {
        ImportShowTest::SetUp();
        // The preset snapshot is a callback in the context, not a call built into the importer.
        // Later tests use that to swap in one that also begins a read, or one that throws, at
        // exactly this step.
        ctx.buildPresetLastImport = [](const std::shared_ptr<SQLiteDatabase>& db) { BuildPresetLastImport(db); };
    }
    // Builds a new importer for each call, so column maps, fixture types and name tables start
    // empty every time. With replace false the import merges. The constructor's third argument is
    // left out, so submasters are not taken as cues here.
    Outcome import(const QByteArray& bytes, bool replace = false, const QString& name = QStringLiteral("show.csv"))
    {
        EosCsvImport importer(ctx, &progress);
        return importer.ImportEOScsvFile(writeFile(name, bytes), replace);
    }
    // Empty lines are dropped, so last() is the last line with text and not the empty piece after
    // the closing newline.
    QStringList log() const { return progress.LogTextSoFar().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // Puts one recognisable row in each of six tables. Channel 99 stands in no file imported over
    // this seed, so a Patch row with 99 afterwards is one the show kept, and its absence means
    // that the removal ran.
    void seedShow()
    {
        sql("INSERT INTO Patch (Channel, Type, UUID) VALUES (99, 'Old', 'P1')");
        sql("INSERT INTO CueList (SequenceID, CueNumber, UUID) VALUES ('1', '1', 'C1')");
        sql("INSERT INTO CueData (SequenceID, CueNumber, Channel) VALUES ('1', '1', 99)");
        sql("INSERT INTO PresetData (PresetType, PresetID, PresetName, Channel) VALUES ('Preset', '4', 'Warm', 99)");
        sql("INSERT INTO Groups (GroupID, GroupName) VALUES ('1', 'All')");
        sql("INSERT INTO MA2_Effect (Effect_Number) VALUES ('2')");
    }
};

// The three rows hold the awkward cases: a fraction, a negative fraction and a word where the
// channel number belongs, a comma inside quotes, a single blank line between rows, and a second
// row that ends before its LABEL field.
const QByteArray kChannels = "START_CHANNELS\n"
                             "CHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n"
                             "12.7,Spot,1/1,\"Left, high\"\n"
                             "\n"
                             "-3.5,Wash,2/10\n"
                             "Full,Dim,5,Centre\n"
                             "END_CHANNELS\n";

} // namespace

TEST(EosHeaderParsing, FillsTheColumnMapAndLogsUnknownNames)
{
    DocContext ctx;
    ImportProgressState progress;
    EosCsvImport importer(ctx, &progress);

    // The result counts the fields of the line and not the names it knew: XYZ fills no column but
    // still makes it 3.
    EXPECT_EQ(importer.ProcessChannelsHeader("CHANNEL,LABEL,XYZ"), 3);
    const auto& c = importer.State().mChannelsColumns;
    EXPECT_EQ(c.CHANNEL, 0);
    EXPECT_EQ(c.LABEL, 1);
    // A column the header does not name stays at -1. Zero could not serve for that, because 0 is
    // the position of the first field, here CHANNEL.
    for (int64_t other : {c.FIXTURE_TYPE, c.ADDRESS, c.PROPORTION, c.CURVE})
        EXPECT_EQ(other, -1);
    EXPECT_EQ(progress.LogTextSoFar(), "ProcessChannelsHeader : Unknown field - XYZ\n");

    // The last of a repeated name wins; names match in any letter case.
    EXPECT_EQ(importer.ProcessTargetsHeader("TARGET_TYPE,TARGET_ID,LABEL,label_x,PART_NUMBER,label"), 6);
    // LABEL stands at positions 2 and 5, and the lower case one at 5 is kept. The unknown label_x
    // between them still takes position 3, so PART_NUMBER is found at 4.
    const auto& t = importer.State().mTargetsColumns;
    EXPECT_EQ(t.LABEL, 5);
    EXPECT_EQ(t.PART_NUMBER, 4);
    EXPECT_EQ(t.TIME_DATA, -1);
    EXPECT_TRUE(progress.LogTextSoFar().endsWith("ProcessTargetsHeader : Unknown field - label_x\n"));

    // An empty header counts as no fields at all, not as one empty field, and leaves the columns
    // unset.
    EXPECT_EQ(importer.ProcessLevelsHeader(""), 0);
    EXPECT_EQ(importer.State().mLevelsColumns.LEVEL, -1);
}

TEST_F(EosImport, ChannelsBecomeTheConsolePatch)
{
    // The three leading bytes are a UTF-8 byte order mark. If it were read as text, the first line
    // would no longer equal START_CHANNELS and the file would seem to hold no section.
    ASSERT_EQ(import("\xEF\xBB\xBF" + kChannels), Outcome::Stored);

    // Channel numbers are cut toward zero, 12.7 to 12 and -3.5 to -3, and a word such as Full
    // reads as 0. The quoted comma stays inside the label, the missing LABEL reads as empty, and
    // the blank line adds no row.
    EXPECT_EQ(rows("SELECT Channel, Type, DMXAddress, Name FROM Patch ORDER BY rowid"),
              (QStringList{"12|Spot|1/1|Left, high", "-3|Wash|2/10|", "0|Dim|5|Centre"}));
    // An identifier here is 32 characters long, so it has no hyphens, and each row must get one of
    // its own.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT UUID) FROM Patch WHERE length(UUID) = 32"), 3);
    const QStringList lines = log();
    EXPECT_TRUE(lines.contains("File has CHANNELS data."));
    EXPECT_TRUE(lines.contains("CHANNELS data has 4 fields."));
    EXPECT_TRUE(lines.contains("CHANNELS data has processed 3 records."));
    EXPECT_TRUE(lines.last().startsWith("Import took : ")) << lines.last().toStdString();
    EXPECT_EQ(progress.TotalProgressMaximum(), 6);
    EXPECT_EQ(progress.TotalProgressValue(), 3);
    // The rebuild of tracked levels is the last step to name itself, and it runs even though this
    // file brings no levels. A finished rebuild takes the step bar back to 0, which the next line
    // checks.
    EXPECT_EQ(progress.Line2(), "Rebuilding Tracked Intensity");
    EXPECT_EQ(progress.ProgressMaximum(), 0);
}

TEST_F(EosImport, ChannelNumbersAreTheDecimalNumberAtTheirStart)
{
    // No blank is skipped and no &h form or exponent is read.
    ASSERT_EQ(import("START_CHANNELS\nCHANNEL,LABEL\n 7,Blank\n&h10,Hex\n1e3,Exp\n+4,Plus\n9x,Text\nEND_CHANNELS\n"),
              Outcome::Stored);
    // Reading stops at the first character that does not belong to a plain number: 1e3 gives 1 and
    // 9x gives 9. Where nothing can be read from the start, as with a leading blank or &h10, the
    // channel becomes 0 and the row is still stored.
    EXPECT_EQ(rows("SELECT Channel, Name FROM Patch ORDER BY rowid"),
              (QStringList{"0|Blank", "0|Hex", "1|Exp", "4|Plus", "9|Text"}));
}

TEST_F(EosImport, SectionFramingRules)
{
    struct Case {
        const char* what;
        QByteArray file;
        QStringList patch;
    };
    // A single blank line is skipped, as kChannels shows, but the second of two in a row counts as
    // a row with channel 0. The first case also writes its markers in lower case. The last one
    // ends its lines with CR LF, and the CR must not end up in the label.
    const Case cases[] = {
        {"two blank lines: the second is an empty row",
         "start_channels\nCHANNEL,LABEL\n1,a\n\n\n2,b\nend_channels\n",
         {"1|a", "0|", "2|b"}},
        {"lines before the marker and an indented marker are passed over",
         "junk\n START_CHANNELS\nSTART_CHANNELS\nCHANNEL\n7\nEND_CHANNELS\n",
         {"7|"}},
        {"short rows read empty fields", "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,LABEL\r\n5\r\nEND_CHANNELS\r\n", {"5|"}},
    };
    for (const Case& c : cases) {
        // Empties the patch so that the rows compared are the ones this case brought.
        sql("DELETE FROM Patch");
        EXPECT_EQ(import(c.file), Outcome::Stored) << c.what;
        EXPECT_EQ(rows("SELECT Channel, Name FROM Patch ORDER BY rowid"), c.patch) << c.what;
    }
}

TEST_F(EosImport, MergeReplacesThePatchOnlyWhenTheFileBringsRows)
{
    seedShow();
    // Both sections are complete but hold no rows. The patch is removed when the first channel row
    // arrives, not when the section starts, so a header alone must leave channel 99 in place.
    ASSERT_EQ(import("START_CHANNELS\nCHANNEL,LABEL\nEND_CHANNELS\nSTART_SHOWCONTROL\nTARGET_TYPE\nEND_SHOWCONTROL\n"),
              Outcome::Stored);
    EXPECT_EQ(rows("SELECT Channel FROM Patch"), QStringList{"99"});
    for (const char* table : {"CueList", "CueData", "PresetData", "Groups", "MA2_Effect"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ") + table), 1) << table;

    // Now rows do arrive, so the old patch goes and the three new rows stand alone. A merge
    // touches just what its sections bring: the cue list has no part in this file and keeps its
    // row.
    ASSERT_EQ(import(kChannels), Outcome::Stored);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch WHERE Channel = 99"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 1);
}

TEST_F(EosImport, ReplaceClearsTheConsoleDataAndKeepsThePresetSnapshot)
{
    seedShow();
    ASSERT_EQ(import(kChannels, true), Outcome::Stored);
    // The file holds nothing but CHANNELS, yet a replace clears the tables of the other sections
    // too. That is the difference from the merge test, where the same file leaves the cue list
    // alone.
    for (const char* table : {"CueList", "CueData", "PresetData", "Groups", "MA2_Effect"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ") + table), 0) << table;
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 3);
    // The old preset can be found here although PresetData is empty by now, so the snapshot has to
    // be taken before the presets are removed. Swapping those two steps would leave an empty
    // snapshot.
    EXPECT_EQ(rows("SELECT PresetType, PresetID, PresetName FROM PresetData_LastImport"), QStringList{"Preset|4|Warm"});
    // The time of the import differs from run to run, so the pattern checks its shape alone: two
    // slashes, a blank and a colon.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_LastImport WHERE ImportDateTime LIKE '%/%/% %:%'"), 1);
    const QStringList lines = log();
    EXPECT_TRUE(lines.contains("Replace Import Mode."));
    EXPECT_TRUE(lines.contains("Deleted all EOS console group data."));
    EXPECT_TRUE(lines.contains("Deleted all EOS console effect data."));
}

TEST_F(EosImport, LevelsNeedThePatchFixturesAndTargets)
{
    seedShow();
    // Neither CHANNELS nor FIXTURES nor TARGETS came before these levels, so both requirements
    // fail. Both are reported in one run, and the seeded cue data stays because the section is
    // given up before it removes anything.
    ASSERT_EQ(import("START_LEVELS\nTARGET_TYPE,CHANNEL,LEVEL\n1,1,50\nEND_LEVELS\n"), Outcome::Stored);
    const QStringList lines = log();
    const auto patchLine = lines.indexOf("ERROR: LEVELS can not be imported unless the PATCH & FIXTURES data is imported.");
    const auto targetsLine = lines.indexOf("ERROR: LEVELS can not be imported unless the TARGETS data is imported.");
    // indexOf gives -1 for a line that is absent. Once patchLine is known to be 0 or more, a
    // greater targetsLine proves both that the second error is there and that it follows the
    // first.
    ASSERT_GE(patchLine, 0);
    EXPECT_GT(targetsLine, patchLine);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 1);
}

TEST_F(EosImport, AFileThatCannotBeReadLeavesTheShowAsItWas)
{
    seedShow();
    const QStringList before = snapshot();
    EosCsvImport importer(ctx, &progress);
    // Replace mode is the harder test here: the file must prove readable before the show's data is
    // cleared. A file name that leads nowhere gives Unreadable, while an empty name gives NoFile.
    EXPECT_EQ(importer.ImportEOScsvFile(dir.filePath("gone.csv"), true), Outcome::Unreadable);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(progress.LogTextSoFar().contains("ERROR: Unable to open the EOS csv file - gone.csv"));
}

// A file that brings no section (an empty file, a header line alone, some
// other CSV file) is refused before anything is removed, in either mode.
TEST_F(EosImport, AFileWithoutSectionsIsRefusedAndLeavesTheShowAsItWas)
{
    seedShow();
    const QStringList before = snapshot();
    // The second file is what a CHANNELS section looks like without its markers. The markers
    // decide, not the column names, so it counts as holding no section, just like the foreign csv
    // and the empty file.
    const std::pair<const char*, QByteArray> files[] = {
        {"empty file", ""},
        {"header line only", "CHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n"},
        {"another CSV file", "Name,Address\nSpot 1,1/1\nSpot 2,1/17\n"},
    };
    for (const auto& [what, bytes] : files) {
        for (const bool replace : {true, false}) {
            SCOPED_TRACE(std::string(what) + (replace ? " (replace)" : " (merge)"));
            // A state for each run, so that the error line has to come from this run and not from
            // an earlier pass of the loops.
            ImportProgressState state;
            EosCsvImport importer(ctx, &state);
            EXPECT_EQ(importer.ImportEOScsvFile(writeFile("plain.csv", bytes), replace), Outcome::Damaged);
            EXPECT_EQ(snapshot(), before);
            EXPECT_TRUE(state.LogTextSoFar().contains("ERROR: The EOS csv file is damaged and was not imported - plain.csv, "
                                                      "the file holds no EOS csv sections.\n"))
                << state.LogTextSoFar().toStdString();
            // The line with the time taken marks a run that got to its end, so a refused file must
            // not have it.
            EXPECT_FALSE(state.LogTextSoFar().contains("Import took"));
        }
    }
}

// Two preconditions are checked on their own: a context without a database, and an empty file
// name. The first is tried with a good file, so the missing database is the one thing that can
// stop it.
TEST_F(EosImport, NoDatabaseOrNoFile)
{
    DocContext none;
    EosCsvImport withoutDb(none, &progress);
    EXPECT_EQ(withoutDb.ImportEOScsvFile(writeFile("a.csv", kChannels), true), Outcome::NoDatabase);
    // Comparing the whole log, and not searching in it, shows that the import stopped at this
    // check and reported nothing further.
    EXPECT_EQ(progress.LogTextSoFar(), "ERROR: ImportEOScsvFile recieved a nil database.\n");

    EosCsvImport withoutFile(ctx, &progress);
    EXPECT_EQ(withoutFile.ImportEOScsvFile(QString(), true), Outcome::NoFile);
    // Without a progress state the import runs silently.
    EosCsvImport silent(ctx, nullptr);
    EXPECT_EQ(silent.ImportEOScsvFile(writeFile("b.csv", kChannels), false), Outcome::Stored);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 3);
}

TEST(ImportProgressStateTest, StoresTheLatestValuesAndOneLinePerLogCall)
{
    ImportProgressState state;
    EXPECT_FALSE(state.finished.load());
    EXPECT_FALSE(state.failed.load());
    // Each call adds its text and a newline, so an empty text still makes a line. A, B and the
    // empty string give three newlines in all.
    state.LogText("A");
    state.LogText("B");
    state.LogText("");
    EXPECT_EQ(state.LogTextSoFar(), "A\nB\n\n");
    for (int n = 1; n <= 10; ++n)
        state.SetProgressValue(n);
    // Values and captions are overwritten, not queued: a reader that polls rarely sees the latest
    // one, here 10, and misses those between.
    EXPECT_EQ(state.ProgressValue(), 10);
    state.SetLine2("x");
    state.SetLine2("y");
    EXPECT_EQ(state.Line2(), "y");
    EXPECT_EQ(state.Line1(), "");
}

namespace {

// Slots count from 1 up to the stored parameter count, and entry 0 is skipped. The type is an
// index into the same table as FindFixtureTypeIndex returns, where 0 means not found.
QStringList slotsOf(const EOS_CONSOLE::EosImportContext& state, int64_t type)
{
    QStringList out;
    for (int64_t k = 1; k <= state.mFixtureTypeParameterCounts[type]; ++k)
        out << state.mFixtureTypeParameters[size_t(type)][size_t(k)];
    return out;
}

} // namespace

TEST(EosFixtureTypes, IntensityParametersGoFirst)
{
    struct Case {
        QStringList rows;
        QStringList slots;
    };
    // Intensity parameters move to the front whatever their letter case, and the others keep their
    // order behind them. Pan, Tilt, intens becomes intens, Pan, Tilt. A second Intens is kept as a
    // slot of its own and not merged with the first.
    const Case cases[] = {
        {{"Intens", "Pan", "Tilt"}, {"Intens", "Pan", "Tilt"}},
        {{"Pan", "Tilt", "intens"}, {"intens", "Pan", "Tilt"}},
        {{"Intens", "Pan", "Intens"}, {"Intens", "Intens", "Pan"}},
    };
    for (const Case& c : cases) {
        DocContext ctx;
        EosCsvImport importer(ctx, nullptr);
        // Pan is sent under Spot and the other parameters under SPOT. Both spellings must land in
        // one table entry, otherwise the slots would be split over two types and the comparison
        // below would fail.
        for (const QString& row : c.rows)
            importer.ReadFixturesData(row == "Pan" ? "Spot" : "SPOT", row);
        EXPECT_EQ(importer.FindFixtureTypeIndex("spot"), 1);
        // The entry keeps the spelling of the row that created it. In the case that begins with
        // Pan that is Spot, in the two that begin with Intens it is SPOT.
        EXPECT_EQ(importer.State().mFixtureTypeNames[1], c.rows.first() == "Pan" ? "Spot" : "SPOT");
        EXPECT_EQ(slotsOf(importer.State(), 1), c.slots) << c.rows.join(",").toStdString();
    }
}

TEST(EosFixtureTypes, LimitsDropTheExcessWithAnError)
{
    DocContext ctx;
    ImportProgressState progress;
    EosCsvImport importer(ctx, &progress);
    // A type holds 100 parameters, so P101 is dropped with an error and the count stays at 100.
    for (int k = 1; k <= 101; ++k)
        importer.ReadFixturesData("Big", QStringLiteral("P%1").arg(k));
    EXPECT_EQ(importer.State().mFixtureTypeParameterCounts[1], 100);
    // Big already holds entry 1, so T2 to T200 fill entries 2 to 200 and T201 finds the table
    // full. Its lookup then gives 0, the answer for a type that is not there.
    for (int n = 2; n <= 201; ++n)
        importer.ReadFixturesData(QStringLiteral("T%1").arg(n), "Intens");
    EXPECT_EQ(importer.FindFixtureTypeIndex("T200"), 200);
    EXPECT_EQ(importer.FindFixtureTypeIndex("T201"), 0);
    // An intensity parameter would go to the front of the slots, but a full type refuses it as
    // well and pushes nothing out. This is the second of the two parameter errors counted below.
    importer.ReadFixturesData("Big", "Intens");
    const QString log = progress.LogTextSoFar();
    EXPECT_EQ(log.count("ERROR: ReadFixturesData : kMAX_CUE_PARAMETERS Reached."), 2);
    EXPECT_EQ(log.count("ERROR: ReadFixturesData : kMAX_FIXTURE_TYPES Reached."), 1);
    EXPECT_TRUE(log.startsWith("Fixtue_Type_Name - Big Added.\n"));
}

TEST_F(EosImport, ChannelTypesComeFromThePatch)
{
    EosCsvImport importer(ctx, &progress);
    for (const char* p : {"Intens", "Zoom"})
        importer.ReadFixturesData("A", p);
    importer.ReadFixturesData("B", "Pan");
    importer.ReadFixturesData("B", "Intens");
    // Channel 1 has the same type twice in different letter case, channel 2 has A, B and A again,
    // and channel 3 has two types that were never read as fixtures. That covers one type, a
    // combination with a repeat, and a combination with unknown parts.
    sql("INSERT INTO Patch (Channel, Type) VALUES (1, 'A'), (1, 'a'), (2, 'A'), (2, 'B'), (2, 'A'), (3, 'C'), (3, 'D')");

    EXPECT_EQ(importer.GetChannelFixtureType(1), "A");
    EXPECT_EQ(importer.GetChannelFixtureType(9), "");
    // Distinct types are joined in the order met, each with an underscore before it, and the
    // repeated A is left out. The combination is entered in the table as a type of its own, at 3
    // after A and B.
    EXPECT_EQ(importer.GetChannelFixtureType(2), "_A_B");
    const int64_t combined = importer.FindFixtureTypeIndex("_A_B");
    ASSERT_EQ(combined, 3);
    // A brings Intens and Zoom, B brings Intens and Pan. B's Intens goes in front with A's, which
    // gives Intens, Intens, Zoom, Pan: a slot for each part's intensity.
    EXPECT_EQ(slotsOf(importer.State(), combined), (QStringList{"Intens", "Intens", "Zoom", "Pan"}));
    // Asking again must find the entry made before. The log count after it proves that the
    // combination was added once and not once per call.
    EXPECT_EQ(importer.GetChannelFixtureType(2), "_A_B");
    EXPECT_EQ(progress.LogTextSoFar().count("Fixtue_Type_Name - _A_B Added."), 1);

    // Parts the table does not hold give a type that is never registered.
    EXPECT_EQ(importer.GetChannelFixtureType(3), "_C_D");
    EXPECT_EQ(importer.FindFixtureTypeIndex("_C_D"), 0);
    EXPECT_TRUE(progress.LogTextSoFar().contains("ERROR: ERROR - Did not get fixture type :C\n"));
    // An empty name matches the highest unused entry, which has no parameters.
    EXPECT_EQ(importer.FindFixtureTypeIndex(""), 200);
}

TEST_F(EosImport, FixturesSectionFillsTheTable)
{
    // A LEVELS section with a header and no rows is enough to set off the check of what must come
    // before it, so no level data is needed to see which requirement is still open.
    ASSERT_EQ(import(kChannels
                     + "START_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\nSpot,Pan\nSpot,Tilt\n"
                       "Spot,Intens\nWash,Intens\nEND_FIXTURES\n"
                       "START_LEVELS\nTARGET_TYPE\nEND_LEVELS\n"),
              Outcome::Stored);
    const QStringList lines = log();
    EXPECT_TRUE(lines.contains("FIXTURES data has 2 fields."));
    EXPECT_TRUE(lines.contains("Fixtue_Type_Name - Wash Added."));
    // Patch and fixtures are in; only the missing targets hold the levels back.
    EXPECT_FALSE(lines.contains("ERROR: LEVELS can not be imported unless the PATCH & FIXTURES data is imported."));
    EXPECT_TRUE(lines.contains("ERROR: LEVELS can not be imported unless the TARGETS data is imported."));
}

namespace {

// A pending group of `n` slots on channel 7 of target `id`.
void pend(EOS_CONSOLE::EosImportContext& s, const QString& id, int64_t list, int n)
{
    // The save methods look at this flag first: it says that a group of slots is waiting to be
    // stored, and saving clears it. A group without it would be passed over.
    s.mTargetPending = true;
    s.mChannel = 7;
    s.mFixtureType = "Spot";
    s.mTargetID = id;
    s.mTargetListNumber = list;
    s.mNumParameters = n;
    // Slots count from 1. Slot 1 always holds a palette reference marked as nested, and slot k
    // above it holds the plain value k times 10, so slot 100 must come back as 1000.
    for (int k = 1; k <= n; ++k) {
        s.mParameterNames[k] = QStringLiteral("N%1").arg(k);
        s.mParameterValues[k] = k == 1 ? QStringLiteral("FP 12") : QStringLiteral("%1").arg(k * 10);
        s.mParameterNested[k] = k == 1 ? "true" : "false";
    }
}

} // namespace

TEST_F(EosImport, PresetsAndPalettesBecomePresetDataRows)
{
    EosCsvImport importer(ctx, &progress);
    auto& s = importer.MutableState();
    // The name tables are optional members, and they have to be created before a name can go in.
    // The other palette kinds are left without one here, so a label lookup for them has no table
    // to use.
    s.mPresetNames.emplace();
    s.mPresetNames->insert("12.5", "Front");
    s.mFocusPaletteNames.emplace();
    s.mFocusPaletteNames->insert("3", "Centre");

    // The id is kept as text for PresetID and cut to a whole number for PresetIDNumber, so 12.5 is
    // stored as both 12.5 and 12. The name is looked up by the text.
    pend(s, "12.5", 0, 2);
    importer.SaveEOSPreset();
    importer.SaveEOSPreset(); // nothing pending any more
    pend(s, "3", 2, 1);
    importer.SaveEOSPalette();
    // List 5 belongs to no known palette kind. The row is still written, with an empty type and
    // name, and its 100 slots reach the highest slot column of the table.
    pend(s, "8", 5, 100);
    importer.SaveEOSPalette();
    // A group with channel 0 and no slots gives no row, but it must still be taken off the waiting
    // list, or it would be saved again with the next target.
    pend(s, "9", 0, 0);
    s.mChannel = 0;
    importer.SaveEOSPreset();
    EXPECT_FALSE(s.mTargetPending);

    // Presets store the nested marks, true and false in the first row. Palettes leave those
    // columns empty although the same marks were set, as the two other rows show.
    EXPECT_EQ(rows("SELECT Channel, FixtureType, PresetID, PresetIDNumber, PresetName, PresetType, NumParameters, "
                   "ParameterName1, ParameterValue1, ParameterNested1, ParameterValue2, ParameterNested2, "
                   "ParameterName3 FROM PresetData ORDER BY rowid"),
              (QStringList{"7|Spot|12.5|12|Front|Preset|2|N1|FP 12|true|20|false|",
                           "7|Spot|3|3|Centre|Focus Palette|1|N1|FP 12||||", "7|Spot|8|8|||100|N1|FP 12||20||N3"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData WHERE ParameterValue100 = '1000'"), 1);

    // Each deletion takes only its own kind; with none to take it logs nothing.
    sql("INSERT INTO PresetData (PresetType, Channel) VALUES ('Beam Palette', 1), ('Other', 2)");
    // Five rows stand here: the three saved above, the Beam Palette and Other. Removing the
    // presets leaves four. The palettes then take the Focus and Beam rows, and the row with an
    // empty type and Other belong to neither kind and stay.
    importer.DeleteAllEOSPresets();
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 4);
    importer.DeleteAllEOSPresets();
    importer.DeleteAllEOSPalettes();
    EXPECT_EQ(rows("SELECT PresetID FROM PresetData WHERE Channel = 7"), QStringList{"8"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData WHERE Channel = 2"), 1);
    EXPECT_EQ(progress.LogTextSoFar(), "Deleted all EOS console preset data.\nDeleted all EOS console palette data.\n");
}

namespace {

// The target lines in the tests below are written by position, so a change to the order of these
// columns shifts the meaning of all of them.
const QByteArray kTargetsHeader = "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_DCID,PART_NUMBER,LABEL,TIME_DATA,"
                                  "DOWN_TIME,LOOP,MARK,MODE,CUE_NOTES\n";

QByteArray targets(const QByteArray& lines) { return "START_TARGETS\n" + kTargetsHeader + lines + "END_TARGETS\n"; }

// Divisions and channel entries are two lists that run in step: entry i of one belongs to entry i
// of the other. A group with channels 1 and 4 in two divisions reads 1:C1 2:C4.
QString groupText(const CGroup& group)
{
    QStringList out;
    for (size_t i = 0; i < group.Divisions().size(); ++i)
        out << QString::number(group.Divisions()[i]) + ":" + group.ChanFixList().at(qsizetype(i));
    return out.join(' ');
}

} // namespace

TEST_F(EosImport, TargetsBecomeCueListRowsAndNameTables)
{
    // The first field picks the kind of target: 1 a cue, 2 a submaster, 3 a palette whose list
    // tells which, 4 a preset, 5 a group, 10 an effect, 13 a macro. The last line has more fields
    // than the header and is not stored, which is why three cue records are counted and not four.
    ASSERT_EQ(import(targets("1,2,5,D1,1,Open,3.5,4,2,M,Q,note\n"
                             "1,2,5,D2,2,Open b,7,,,,,\n"
                             "1,2.5,1.5,D3,,Half,,,,,,\n"
                             "4,,3,,,A,,,,,,\n"
                             "4,,3,,,B,,,,,,\n"
                             "3,1,1,,,Warm,,,,,,\n"
                             "3,5,1,,,Odd,,,,,,\n"
                             "3,1.5,2,,,Between,,,,,,\n"
                             "5,,1,,,All,(1 2) 3 (4),,,,,\n"
                             "10,,12.7,,,Wave,,,,,,\n"
                             "13,,4,,,Go,,,,,,\n"
                             "2,,7,,,Sub,,,,,,\n"
                             "1,1,1,,,x,,,,,,,,,,,,,,,,,\n"),
                     true),
              Outcome::Stored);
    // One field can fill several columns: TIME_DATA 3.5 goes to FadeTime and UpTime, DOWN_TIME 4
    // to DownTime and OutfadeTime, LOOP 2 to Loop and LoopCount. Parts 1 and 2 of cue 5 stay two
    // rows. List 2.5 keeps its text and gets the index 2.
    EXPECT_EQ(rows("SELECT SequenceID, SequenceIndex, CueNumber, CueNumberAsNumeric, Console_UID, Name, Part, "
                   "FadeTime, UpTime, DownTime, OutfadeTime, Loop, LoopCount, MIB, Mode, InfoText FROM CueList "
                   "ORDER BY rowid"),
              (QStringList{"2|2|5|5|D1|Open|1|3.5|3.5|4|4|2|2|M|Q|note", "2|2|5|5|D2|Open b|2|7|7|||||||",
                           "2.5|2|1.5|1.5|D3|Half||||||||||"}));
    EXPECT_EQ(count("SELECT COUNT(DISTINCT UUID) FROM CueList"), 3);

    const QStringList lines = log();
    const auto first = lines.indexOf("TARGETS data has processed 3 cue records.");
    ASSERT_GE(first, 0);
    // Taking nine lines in a row checks their order as well as their numbers. Both labels of
    // preset 3 count, although they share an id. Palette lists 5 and 1.5 match no kind and count
    // nowhere, and the submaster line stays at 0 because this importer does not take submasters.
    EXPECT_EQ(lines.mid(first, 9),
              (QStringList{"TARGETS data has processed 3 cue records.", "TARGETS data has processed 2 preset entries.",
                           "TARGETS data has processed 1 intensity palette entries.",
                           "TARGETS data has processed 0 focus palette entries.",
                           "TARGETS data has processed 0 colour palette entries.",
                           "TARGETS data has processed 0 beam palette entries.", "TARGETS data has processed 1 group entries.",
                           "TARGETS data has processed 1 effect entries.", "TARGETS data has processed 0 submaster entries."}));
}

TEST_F(EosImport, TargetTypesAreComparedAsTheWholeNumberTheyRead)
{
    // The type is compared as a number that must be whole: 10 and 10.0 are both effects, while
    // 10.5, 1.5 and 5.5 are nothing at all. They are not cut to 10, 1 and 5, or a cue and a group
    // would appear below.
    ASSERT_EQ(import(targets("10,,12,,,Chase,,,,,,\n"
                             "10.5,,13,,,HalfType,,,,,,\n"
                             "10.0,,3.7,,,Point,,,,,,\n"
                             "1.5,1,1,,,NoCue,,,,,,\n"
                             "5.5,,1,,,NoGroup,1 2,,,,,\n"),
                     true),
              Outcome::Stored);
    // The id is treated differently from the type: 3.7 is accepted, kept as text and cut to 3 for
    // the numeric column.
    EXPECT_EQ(rows("SELECT Effect_Number || '|' || Effect_NumberAsNumeric || '|' || Effect_Name FROM MA2_Effect ORDER BY rowid"),
              (QStringList{"12|12|Chase", "3.7|3|Point"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Groups"), 0);
    EXPECT_TRUE(log().contains("Effects Added : 2"));
}

TEST_F(EosImport, SubmastersFormTheirOwnCueListWhenChosen)
{
    seedShow();
    // The third argument turns submasters into cues of a list named SUBS, whose index 65535 keeps
    // it apart from the numbered lists. Its rows take the time but leave mode and notes empty,
    // although the line gives Q and n.
    EosCsvImport importer(ctx, &progress, true);
    ASSERT_EQ(importer.ImportEOScsvFile(writeFile("subs.csv", targets("2,,7,,,Sub,2,,,,Q,n\n1,1,1,,,Cue,,,,,,\n")), false),
              Outcome::Stored);
    // The first submaster clears the cue data once; the cue that follows clears nothing more.
    EXPECT_EQ(rows("SELECT SequenceID, SequenceIndex, CueNumber, Name, FadeTime, Mode, InfoText FROM CueList "
                   "ORDER BY rowid"),
              (QStringList{"SUBS|65535|7|Sub|2||", "1|1|1|Cue|||"}));
    // The seeded cue data goes together with the cue lists, even though this file has no levels to
    // put in its place. The preset checked below has no target line here and stays.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0);
    EXPECT_TRUE(log().contains("TARGETS data has processed 1 submaster entries."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 1);
}

TEST_F(EosImport, MergeClearsPresetsAndPalettesBeforeTheirFirstLine)
{
    seedShow();
    sql("INSERT INTO PresetData (PresetType, PresetID, Channel) VALUES ('Focus Palette', '2', 5)");
    // A palette line of an unknown list still counts as the first palette line, so the old Focus
    // Palette is removed. Presets are a separate kind: Warm stays, and no snapshot is taken yet.
    ASSERT_EQ(import(targets("3,5,1,,,Odd,,,,,,\n")), Outcome::Stored);
    EXPECT_EQ(rows("SELECT PresetType FROM PresetData ORDER BY rowid"), QStringList{"Preset"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_LastImport"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 1);

    // The first preset line takes the snapshot and removes Warm, and the second finds that done,
    // so the deletion is logged once. PresetData is empty afterwards because a target line gives
    // no more than a name: the rows themselves come from LEVELS.
    ASSERT_EQ(import(targets("4,,3,,,A,,,,,,\n4,,4,,,B,,,,,,\n")), Outcome::Stored);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 0);
    EXPECT_EQ(rows("SELECT PresetType, PresetID, PresetName FROM PresetData_LastImport"), QStringList{"Preset|4|Warm"});
    EXPECT_EQ(progress.LogTextSoFar().count("Deleted all EOS console preset data."), 1);
}

TEST(EosGroups, ChannelListsGiveChannelsByDivision)
{
    struct Case {
        const char* list;
        const char* channels;
    };
    // Brackets number the divisions: in (1 2) 3 (4) the 3 outside them stays in division 1 and the
    // next bracket opens division 2. A range counts down as well as up. Its end is cut to a whole
    // number, so 1>3.9 stops at 3, while the single channel 12.5 keeps its fraction.
    const Case cases[] = {
        {"1>3 7", "1:C1 1:C2 1:C3 1:C7"},
        {"(1 2)(5>6)", "1:C1 1:C2 2:C5 2:C6"},
        {"(1 2) 3 (4)", "1:C1 1:C2 1:C3 2:C4"},
        {"5>3", "1:C5 1:C4 1:C3"},
        {"2>2", "1:C2"},
        {"1>3.9", "1:C1 1:C2 1:C3"},
        {"1  12.5", "1:C1 1:C12.5"},
        {"", ""},
        {"9999998>9999999", "1:C9999998 1:C9999999"},
        {"1>99999999 4", "1:C4"},
        {"1>100001", ""},
    };
    for (const Case& c : cases) {
        DocContext ctx;
        ImportProgressState progress;
        EosCsvImport importer(ctx, &progress);
        CGroup group;
        group.GroupID = "3";
        importer.AddGroupChannels(group, c.list);
        EXPECT_EQ(groupText(group), c.channels) << c.list;
        // Two lists are refused. The range 1>100001 fails by its length, since much higher numbers
        // pass in 9999998>9999999, which has one nine too few to match the text searched for.
        // After a refusal the rest of the list is still read, so 4 is kept in the other list.
        const bool refused = QString(c.list).contains("99999999") || QString(c.list) == "1>100001";
        EXPECT_EQ(progress.LogTextSoFar().startsWith("ERROR: Group : (ID: 3) channel range refused - "), refused) << c.list;
    }
}

namespace {

// Level lines are written by position as well. The last three fields describe a reference in place
// of a plain level: its type, its list and its id.
const QByteArray kLevelsHeader = "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,"
                                 "PARAMETER_TYPE_AS_TEXT,LEVEL,LEVEL_REFERENCE_TYPE,LEVEL_REFERENCE_LIST_NUMBER,"
                                 "LEVEL_REFERENCE_ID\n";

// A show of two spots (channels 1 and 2), a channel of an unknown type (3),
// labelled presets and palettes, and the given level lines.
QByteArray levelsShow(const QByteArray& levelLines)
{
    // The order of the sections matters, because LEVELS asks for patch, fixtures and targets
    // first. Intens is listed last but moves to the front, so the slots of Spot are Intens 1, Pan
    // 2 and Tilt 3, which the expected rows rely on.
    return "START_CHANNELS\nCHANNEL,FIXTURE_TYPE\n1,Spot\n2,Spot\n3,Mystery\nEND_CHANNELS\n"
           "START_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\nSpot,Pan\nSpot,Tilt\nSpot,Intens\n"
           "END_FIXTURES\n"
           + targets("1,1,1,,,One,,,,,,\n4,,7,,,Seven,,,,,,\n3,1,3,,,Bright,,,,,,\n3,2,12,,,Centre,,,,,,\n") + "START_LEVELS\n"
           + kLevelsHeader + levelLines + "END_LEVELS\n";
}

} // namespace

TEST_F(EosImport, LevelsBecomeCueDataRows)
{
    // The lines change cue, list and channel in a mixed order. The type 5 line in the middle of
    // channel 1 must not end its row, so Tilt still joins it. The later Pan 99 comes back to a row
    // already saved, changes its slot 2 from 10 to 99 and adds no second row.
    ASSERT_EQ(import(levelsShow("1,1,1,1,1,Pan,10,,,\n"
                                "1,1,1,1,1,Intens,75,3,1,3\n"
                                "5,,9,,1,Intens,1,,,\n"
                                "1,1,1,1,1,Tilt,20,,,\n"
                                "1,1,1,1,2,Intens,40,,,\n"
                                "1,2,1,1,2,Intens,30,,,\n"
                                "1,1,1,1,1,Pan,99,,,\n"
                                "1,1,1,1,3,Pan,5,,,\n"
                                "1,1,2,1,1,Zoom,5,,,\n"),
                     true),
              Outcome::Stored);
    // A plain level goes to the preset column, like 40 for channel 2. A reference takes that
    // column, IP 3, and moves the level 75 to the value column. In the last row Zoom is no
    // parameter of Spot, so its slots stay empty, and the tracked level 75 comes from cue 1.
    EXPECT_EQ(rows("SELECT SequenceID, SequenceIndex, CueNumber, CueNumberAsNumeric, Part, Channel, FixtureType, "
                   "NumParameters, DimmerParameterNumber, ParameterName1, ParameterPreset1, ParameterValue1, "
                   "ParameterName2, ParameterPreset2, ParameterPreset3, DimmerLevelTracked FROM CueData ORDER BY rowid"),
              (QStringList{"1|1|1|1|1|1|Spot|3|1|Intens|IP 3|75|Pan|99|20|75", "1|1|1|1|1|2|Spot|3|1|Intens|40||Pan|||40",
                           "2|2|1|1|1|2|Spot|3|1|Intens|30||Pan|||30", "1|1|1|1|1|3|Mystery|0|0|||||||0",
                           "1|1|2|2|1|1|Spot|3|1|Intens|||Pan|||75"}));
    const QStringList lines = log();
    EXPECT_TRUE(lines.contains("Recently Saved Channel: 1 Cue: 1 Part: 1"));
    // The channel of a type the show does not know is stored without slots, and says nothing.
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains("Mystery")) << line.toStdString();
    EXPECT_TRUE(lines.contains("LEVELS data has 10 fields."));
}

TEST_F(EosImport, LevelsOfPresetsAndPalettesBecomePresetData)
{
    // Reference type 3 with list 2 and id 12 reads as FP 12 and is marked nested. Type 4 with id 2
    // reads as Preset 2 and is not. Type 3 with list 5 matches no palette kind, so the value of
    // channel 2 stays empty and not even its level 60 is kept.
    ASSERT_EQ(import(levelsShow("4,,7,,1,Pan,3,3,2,12\n"
                                "4,,7,,1,Tilt,4,4,,2\n"
                                "4,,7,,1,Intens,50,,,\n"
                                "4,,7,,2,Intens,60,3,5,1\n"
                                "3,1,3,,1,Intens,80,,,\n"),
                     true),
              Outcome::Stored);
    EXPECT_EQ(rows("SELECT PresetType, PresetID, PresetName, Channel, ParameterName1, ParameterValue1, "
                   "ParameterNested1, ParameterValue2, ParameterNested2, ParameterValue3, ParameterNested3 "
                   "FROM PresetData ORDER BY rowid"),
              (QStringList{"Preset|7|Seven|1|Intens|50|false|FP 12|true|Preset 2|false",
                           "Preset|7|Seven|2|Intens||false||false||false", "Intensity Palette|3|Bright|1|Intens|80|||||"}));
}

TEST_F(EosImport, SubmasterLevelsOnlyWhenImportedAsCues)
{
    // The repeated first line tests that the same level twice gives one row. The last line returns
    // to the submaster after a cue has come between.
    const QByteArray file = levelsShow("2,9,4,1,1,Intens,70,,,\n2,9,4,1,1,Intens,70,,,\n1,1,1,1,1,Intens,5,,,\n"
                                       "2,9,4,1,1,Pan,1,,,\n");
    ASSERT_EQ(import(file, true), Outcome::Stored);
    EXPECT_EQ(rows("SELECT SequenceID FROM CueData"), QStringList{"1"});

    // Now the submaster lines count. Coming back to a submaster makes a second row, unlike cues,
    // where the saved row is changed. That row has no intensity text of its own, and its tracked
    // level 70 comes from the first.
    EosCsvImport importer(ctx, &progress, true);
    ASSERT_EQ(importer.ImportEOScsvFile(writeFile("subs.csv", file), true), Outcome::Stored);
    // The rebuild carries the submaster's level through its own cue list.
    EXPECT_EQ(rows("SELECT SequenceID, SequenceIndex, CueNumber, ParameterPreset1, DimmerLevelTracked FROM CueData "
                   "ORDER BY rowid"),
              (QStringList{"SUBS|65535|4|70|70", "1|1|1|5|5", "SUBS|65535|4||70"}));
}

TEST_F(EosImport, TrackedIntensityFollowsEachCueListInCueOrder)
{
    // Channel, list, cue, part, dimmer slot, slot 2's preset and value texts, stored tracked level.
    sql("INSERT INTO CueData (Channel, SequenceID, CueNumberAsNumeric, Part, DimmerParameterNumber, "
        "ParameterPreset2, ParameterValue2, DimmerLevelTracked) VALUES "
        "(1, '1', 4, '1', 2, '', '', 9), (1, '1', 3, '1', 2, 'IP 2', '80', 9), (1, '1', 1, '1', 2, '50', '', 9), "
        "(1, '1', 2, '1', 2, '', '', 9), (1, '2', 1, '1', 2, '', '', 9), (1, '2', 2, '1', 0, '70', '', 9), "
        "(1, '2', 3, '2', 2, 'Full', '', 9), (1, '2', 3, '10', 2, 'ip 4', '30', 9), (1, '2', 4, '1', 2, 'cp 1', '', 9), "
        "(2, '1', 1, '1', 2, '12.5%', '', 9)");
    // All rows start with the tracked level 9, which no text here leads to, so a 9 afterwards
    // marks a row the rebuild did not write. The rows also went in with cue 4 first, so going by
    // insertion order would give wrong levels.
    EosCsvImport importer(ctx, &progress);
    importer.RebuildTrackIntensity();
    // In list 1 the cues run 50, empty, IP 2 with 80, empty, which gives 50, 50, 80, 80. List 2
    // starts again from 0 and does not inherit 80. Its cue 2 has no dimmer slot and keeps 9. The
    // lower case ip 4 takes 30 from its value text, the word Full reads as 0, and 12.5% gives
    // 12.5.
    EXPECT_EQ(rows("SELECT Channel, SequenceID, CueNumberAsNumeric, Part, DimmerLevelTracked FROM CueData "
                   "ORDER BY Channel, SequenceID, CueNumberAsNumeric, Part"),
              (QStringList{"1|1|1|1|50", "1|1|2|1|50", "1|1|3|1|80", "1|1|4|1|80", "1|2|1|1|0", "1|2|2|1|9", "1|2|3|10|30",
                           "1|2|3|2|0", "1|2|4|1|0", "2|1|1|1|12.5"}));
    EXPECT_EQ(progress.ProgressMaximum(), 0);
}

// The step bar counts channels, also one with no intensity slot in any row. A
// failure midway comes out under the rebuild's own name, leaves the bar where
// it stood and keeps the rows rebuilt before it.
TEST_F(EosImport, ARebuildThatFailsKeepsTheRowsRebuiltBeforeIt)
{
    // Five channels: 1 has a level to carry on, 2 has no intensity slot, 3 is in two lists, 4 is
    // the one to be refused and 5 comes after it. The starting level 9 again marks rows that were
    // not written.
    sql("INSERT INTO CueData (Channel, SequenceID, CueNumberAsNumeric, Part, DimmerParameterNumber, "
        "ParameterPreset1, DimmerLevelTracked) VALUES "
        "(1, '1', 1, '1', 1, '50', 9), (1, '1', 2, '1', 1, '', 9), (2, '1', 1, '1', 0, '70', 9), "
        "(3, '1', 1, '1', 1, '30', 9), (3, '2', 1, '1', 1, '', 9), (4, '1', 1, '1', 1, '20', 9), (5, '1', 1, '1', 1, '10', 9)");
    // RAISE(ABORT) undoes the one refused statement and leaves the transaction open. Alone it
    // would just be logged, so the sink below turns that log line into an exception to break the
    // rebuild off.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON CueData WHEN NEW.Channel = 4 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The debug log is the platform service that raises here.
    const DebugLog::Sink previous = DebugLog::setSink([](const QString& line) {
        // Throws for the rebuild's own error line and lets other lines pass, so the failure comes
        // at channel 4 and nowhere earlier.
        if (line.startsWith(QLatin1String("RebuildTrackIntensity - Error : ")))
            throw DatabaseException(line);
    });
    EosCsvImport importer(ctx, &progress);
    QString message;
    try {
        importer.RebuildTrackIntensity();
    } catch (const OrvException& e) {
        message = e.message();
    }
    // The sink belongs to the whole process. It is put back before the checks and before the
    // second rebuild.
    DebugLog::setSink(previous);
    EXPECT_EQ(message, "EOS_CONSOLE.RebuildTrackIntensity");
    // The bar was set to 5 for the five channels and stands at 3: channels 1, 2 and 3 were
    // finished, the one without an intensity slot included. A rebuild that succeeds would have
    // taken both numbers back to 0.
    EXPECT_EQ(progress.ProgressMaximum(), 5);
    EXPECT_EQ(progress.ProgressValue(), 3);
    // Channel 1 carries 50 on to cue 2, and list 2 of channel 3 starts from 0. Channel 2 keeps 9
    // for want of a slot, channel 4 because its update was refused, and channel 5 because it was
    // not reached.
    EXPECT_EQ(rows("SELECT Channel, SequenceID, DimmerLevelTracked FROM CueData ORDER BY rowid"),
              (QStringList{"1|1|50", "1|1|50", "2|1|9", "3|1|30", "3|2|0", "4|1|9", "5|1|9"}));
    EXPECT_EQ(show->TransactionDepth(), 0);

    // With the trigger gone a second call finishes the work, so the failed one left nothing behind
    // that stands in its way.
    sql("DROP TRIGGER refuse");
    importer.RebuildTrackIntensity();
    EXPECT_EQ(rows("SELECT DimmerLevelTracked FROM CueData WHERE Channel >= 4 ORDER BY rowid"), (QStringList{"20", "10"}));
    EXPECT_EQ(progress.ProgressMaximum(), 0);
    EXPECT_EQ(progress.ProgressValue(), 0);
}

namespace {

QByteArray showControl(const QByteArray& rows, bool endMarker = true)
{
    return "START_SHOWCONTROL\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,PART_NUMBER,LABEL,TIME_ADDRESS,DATE,TRIGGER,"
           "ACTION\n"
           + rows + (endMarker ? "END_SHOWCONTROL\n" : "");
}

} // namespace

TEST_F(EosImport, ShowControlSetsCueTimecodesAndBuildsTimecodeLists)
{
    seedShow();
    sql("INSERT INTO CueList (SequenceID, CueNumber, Name) VALUES ('3', '7.5', 'Storm'), ('1', '15', ''), "
        "('SUBS', '5', 'Sub five')");
    // The first line comes before a list was opened by an entry with id 0: it sets the timecode of
    // cue 15 but joins no list. Cue 15 without a list means list 1. The type 27 line is passed
    // over, so 8 of the 9 lines are counted.
    ASSERT_EQ(import(targets("13,,12,,,Blackout,,,,,,\n")
                     + showControl("28,1,1,,,00:00:01:00,,,Cue 15\n"
                                   "28,1,0,,Act 1,,,Timecode,Go\n"
                                   "28,1,1,,Ev,01:00:00:00,d,TC,cue 3 / 7.5\n"
                                   "28,1,2,,Ev2,01:00:05:00,d,TC,Cue 9/9\n"
                                   "28,1,3,,,01:00:06:00,d,TC,Sub 5\n"
                                   "28,1,4,,,01:00:07:00,d,TC,Macro  12\n"
                                   "28,1,5,,x,01:00:08:00,d,TC,Blink\n"
                                   "27,1,6,,x,01:00:09:00,d,TC,Cue 15\n"
                                   "28,2,0,,Act 2,,,MIDI,Run\n")),
              Outcome::Stored);
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber, Timecode FROM CueList WHERE Timecode <> '' ORDER BY rowid"),
              (QStringList{"3|7.5|01:00:00:00", "1|15|00:00:01:00"}));
    // Each event of a list ends in CR LF, the last one too, and its fields are parted by tabs.
    const QString cr = "\r\n";
    // An event takes its name from the show: cue 7.5 is called Storm there, not Ev, and macro 12
    // is Blackout from the TARGETS line. Cue 9/9 does not exist, so its label Ev2 stands in. Blink
    // is no known action and gets a log line but no event, so the macro is number 4. Act 2 is
    // stored with no events.
    EXPECT_EQ(rows("SELECT TCNumber, TCIndex, TCName, TCSync, TCEventList FROM TimecodeList ORDER BY rowid"),
              (QStringList{"1|1|Act 1|Go(Timecode)|[CUE]\t1\tTC\t01:00:00:00\td\t3\t7.5\tStorm" + cr
                               + "[CUE]\t2\tTC\t01:00:05:00\td\t9\t9\tEv2" + cr + "[SUB]\t3\tTC\t01:00:06:00\td\tSub 5\tSub five"
                               + cr + "[MACRO]\t4\tTC\t01:00:07:00\td\tMacro 12\tBlackout" + cr,
                           "2|2|Act 2|Run(MIDI)|"}));
    const QStringList lines = log();
    EXPECT_TRUE(lines.contains("Assigned Timecode to Cue: 3/7.5"));
    EXPECT_TRUE(lines.contains("Unable to find Cue: 9/9 to assign timecode to."));
    EXPECT_TRUE(lines.contains("Show Control TC: 01:00:08:00 Action : Blink"));
    EXPECT_TRUE(lines.contains("SHOWCONTROL data has processed 8 records."));
    EXPECT_TRUE(lines.contains("Show Control List : (ID: 2) Act 2"));
    EXPECT_TRUE(lines.contains("Show Control Lists Added : 2"));
    // A merge of show control alone keeps the show's cue data and patch.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 1);
}

TEST_F(EosImport, TheLabelCacheIsRefilledAsAWhole)
{
    // The cache hangs in the context, so the importer on the worker thread and the loop on this
    // thread use the same one. The two old labels give the reader a number to see before the
    // refill.
    ctx.eosLabelCache = std::make_shared<EOS_CONSOLE::CEOSLabelCache>();
    ctx.eosLabelCache->AddLabel("Preset 1", "Old");
    ctx.eosLabelCache->AddLabel("Preset 2", "Older");
    QByteArray presets, levels;
    // Forty presets on two channels each, and the Bright palette added below, make 41 distinct
    // labels. Two channels per preset check that a label is counted once and not once per stored
    // row.
    for (int n = 1; n <= 40; ++n) {
        presets += "4,," + QByteArray::number(n) + ",,,P" + QByteArray::number(n) + ",,,,,,\n";
        for (int ch = 1; ch <= 2; ++ch)
            levels += "4,," + QByteArray::number(n) + ",," + QByteArray::number(ch) + ",Intens,50,,,\n";
    }
    const QByteArray file = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE\n1,Spot\n2,Spot\nEND_CHANNELS\n"
                            "START_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\nSpot,Intens\nEND_FIXTURES\n"
                            + targets(presets + "3,1,3,,,Bright,,,,,,\n") + "START_LEVELS\n" + kLevelsHeader + levels
                            + "3,1,3,,1,Intens,80,,,\n" + "END_LEVELS\n";
    const QString path = writeFile("labels.csv", file);

    std::atomic<bool> done{false};
    Outcome outcome = Outcome::NoFile;
    // The import runs on its own thread so that this one can look at the cache while it is being
    // filled. The outcome is a plain variable: it is written before done is set and read after the
    // join, which gives the order needed without a lock.
    std::thread worker([&] {
        EosCsvImport importer(ctx, nullptr);
        outcome = importer.ImportEOScsvFile(path, true);
        done.store(true);
    });
    while (!done.load()) {
        const int seen = ctx.eosLabelCache->Count();
        // A count between 2 and 41, or 0, would mean that the cache was cleared or filled in place
        // where a reader can see it. The new labels must come in as one exchange.
        ASSERT_TRUE(seen == 2 || seen == 41) << seen;
    }
    worker.join();
    ASSERT_EQ(outcome, Outcome::Stored);
    EXPECT_EQ(ctx.eosLabelCache->Count(), 41);
    EXPECT_EQ(ctx.eosLabelCache->GetLabel("IP 3"), "Bright");
    EXPECT_EQ(ctx.eosLabelCache->GetLabel("Preset 1"), "P1");
    // An unknown label comes back as the key that was asked for, so a caller gets readable text
    // and no empty string.
    EXPECT_EQ(ctx.eosLabelCache->GetLabel("IP 99"), "IP 99");
}

namespace {

// A small show with every section, one line per row (the line numbers below count on it).
const QByteArray kWholeShow = "START_CHANNELS\n"                                           // 1
                              "CHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n"                       // 2
                              "1,Spot,1/1,Left\n"                                          // 3
                              "2,Spot,1/21,Right\n"                                        // 4
                              "END_CHANNELS\n"                                             // 5
                              "START_FIXTURES\n"                                           // 6
                              "FIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\n"              // 7
                              "Spot,Intens\n"                                              // 8
                              "Spot,Pan\n"                                                 // 9
                              "END_FIXTURES\n"                                             // 10
                              "START_TARGETS\n"                                            // 11
                              "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n" // 12
                              "1,1,1,Open,3\n"                                             // 13
                              "1,1,2,Close,5\n"                                            // 14
                              "4,,7,Warm,\n"                                               // 15
                              "5,,3,Front,1 2\n"                                           // 16
                              "10,,4,Wave,\n"                                              // 17
                              "END_TARGETS\n"                                              // 18
                              "START_LEVELS\n"                                             // 19
                              "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,"
                              "PARAMETER_TYPE_AS_TEXT,LEVEL\n"                                               // 20
                              "1,1,1,1,1,Intens,75\n"                                                        // 21
                              "1,1,1,1,2,Pan,40\n"                                                           // 22
                              "1,1,2,1,1,Intens,10\n"                                                        // 23
                              "4,,7,,1,Intens,50\n"                                                          // 24
                              "END_LEVELS\n"                                                                 // 25
                              "START_SHOWCONTROL\n"                                                          // 26
                              "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_ADDRESS,TRIGGER,ACTION\n" // 27
                              "28,1,0,Act 1,,Timecode,Go\n"                                                  // 28
                              "28,1,1,,01:00:00:00,TC,Cue 1\n"                                               // 29
                              "END_SHOWCONTROL\n";                                                           // 30

// The file up to `keep` bytes into the line that starts with `line`.
QByteArray cutInside(const QByteArray& line, qsizetype keep) { return kWholeShow.left(kWholeShow.indexOf(line) + keep); }

// The file with one byte of `line` changed by `mask` at `at`.
QByteArray flipped(const QByteArray& line, qsizetype at, char mask)
{
    QByteArray bytes = kWholeShow;
    // The position counts from the first place where the text occurs, so the text has to be in the
    // file. A mask of 0x01 turns the S at the end of END_TARGETS, 0x53, into R, 0x52, and the
    // marker is no marker any more.
    bytes[bytes.indexOf(line) + at] = char(bytes[bytes.indexOf(line) + at] ^ mask);
    return bytes;
}

} // namespace

TEST_F(EosImport, AFileCutShortIsRefusedWholeAndNamesItsSectionAndLine)
{
    // Stores the whole file first, so that the show has rows in all these tables and a damaged
    // copy that removed or doubled some would show in the snapshot.
    ASSERT_EQ(import(kWholeShow, true), Outcome::Stored);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TimecodeList"), 1);
    const QStringList before = snapshot();
    const struct {
        const char* what;
        QByteArray file;
        const char* where;
    } cases[] = {
        {"cut inside CHANNELS", cutInside("2,Spot", 4), "CHANNELS section, line 4: the file ends before END_CHANNELS"},
        {"cut inside FIXTURES", cutInside("Spot,Pan", 6), "FIXTURES section, line 9: the file ends before END_FIXTURES"},
        {"cut inside TARGETS", cutInside("1,1,2,Close", 3), "TARGETS section, line 14: the file ends before END_TARGETS"},
        {"cut inside LEVELS", cutInside("1,1,1,1,2,Pan", 12), "LEVELS section, line 22: the file ends before END_LEVELS"},
        {"cut after a whole LEVELS row", cutInside("4,,7,,1", 18), "LEVELS section, line 24: the file ends before END_LEVELS"},
        {"cut inside SHOWCONTROL", cutInside("28,1,1,", 13),
         "SHOWCONTROL section, line 29: the file ends before END_SHOWCONTROL"},
        {"a bit of END_TARGETS", flipped("END_TARGETS", 10, 0x01), "TARGETS section, line 19: START_LEVELS before END_TARGETS"},
        {"a bit of END_CHANNELS", flipped("END_CHANNELS", 11, 0x01),
         "CHANNELS section, line 6: START_FIXTURES before END_CHANNELS"},
    };
    for (const auto& c : cases) {
        // Both modes are tried because they remove rows at different moments, a replace for the
        // whole console and a merge section by section. The check of the file has to come before
        // either.
        for (const bool replace : {true, false}) {
            ImportProgressState state;
            EosCsvImport importer(ctx, &state);
            EXPECT_EQ(importer.ImportEOScsvFile(writeFile("show.csv", c.file), replace), Outcome::Damaged) << c.what;
            EXPECT_TRUE(snapshot() == before) << c.what << (replace ? " (replace)" : " (merge)");
            EXPECT_TRUE(state.LogTextSoFar().contains(
                QStringLiteral("ERROR: The EOS csv file is damaged and was not imported - show.csv, ") + c.where + ".\n"))
                << c.what << "\n"
                << state.LogTextSoFar().toStdString();
            EXPECT_FALSE(state.LogTextSoFar().contains("Import took")) << c.what;
        }
    }
    // SQLite does not allow BEGIN inside an open transaction, so this pair succeeds only if the
    // refused imports left none behind.
    EXPECT_TRUE(show->SQLExecute("BEGIN"));
    EXPECT_TRUE(show->SQLExecute("ROLLBACK"));
}

// Damage inside a file that is whole is read as the sections read it: a
// start marker that is not one leaves its section unread.
TEST_F(EosImport, DamageInsideAWholeFileIsReadAsItStands)
{
    // The first flip makes START_LEVELR, so the levels are skipped and CueData stays empty while
    // the cue lists are stored. The second turns the digit 1 into the control code 0x11, and the
    // third turns a 7 into byte 0xB7. Both spoil one field, and the number of rows stays the same.
    const struct {
        const char* what;
        QByteArray file;
        int64_t patch, cueData;
    } cases[] = {
        {"a bit of START_LEVELS", flipped("START_LEVELS", 11, 0x01), 2, 0},
        {"a channel number turned control code", flipped("1,Spot,1/1", 0, 0x20), 2, 3},
        {"high bit of a level", flipped("1,1,1,1,1,Intens,75", 17, char(0x80)), 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(import(c.file, true), Outcome::Stored);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), c.patch);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), c.cueData);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 2);
    }
}

TEST_F(EosImport, ALabelInAnotherCodePageStillImports)
{
    QByteArray file = kWholeShow;
    // Byte 0xE9 followed by a plain letter is not valid UTF-8. The literal is split after it
    // because f is a hexadecimal digit: written together, the compiler would read it as part of
    // the escape.
    file.replace("1,Spot,1/1,Left\n", "1,Spot,1/1,L\xe9"
                                      "ft\n");
    file.replace("1,1,1,Open,3\n", "1,1,1,Op\xe9"
                                   "n,3\n");
    ImportProgressState state;
    EosCsvImport importer(ctx, &state);
    EXPECT_EQ(importer.ImportEOScsvFile(writeFile("show.csv", file), true), Outcome::Stored)
        << state.LogTextSoFar().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 3);
}

// A write the show refuses is logged as its step logs it, and the import goes
// on: every other row of the file is stored.
TEST_F(EosImport, ARefusedWriteIsLoggedAndTheImportGoesOn)
{
    // Cue 3 comes before the cue it tracks from, so the tracked levels the rows
    // were written with must be put right afterwards: the update really runs.
    QByteArray unordered = kWholeShow;
    unordered.replace("1,1,2,Close,5\n", "1,1,2,Close,5\n1,1,3,Later,5\n");
    // Channel 1 gets a Pan row in cue 3 before its intensity is known. Cue 1 then brings 75 and
    // cue 2 brings 10, so cue 3 has to be changed to 10 by the rebuild, and that is the update the
    // last case refuses.
    unordered.replace("1,1,1,1,1,Intens,75\n", "1,1,3,1,1,Pan,20\n1,1,1,1,1,Intens,75\n");
    struct Case {
        const char* what;
        const char* refuse; // BEFORE ... ON ...: the trigger's event, table and condition
        QByteArray file;
        bool replace;
        const char* line;   // what the run's log holds, or the debug log for the rebuild
        const char* stored; // a count of what the show holds afterwards
        int64_t expected;
    };
    // Each case refuses one kind of write and counts what is left: one of two patch rows, one of
    // two cues, two of three cue level rows. The refused presets leave all three cue rows alone.
    // In the last case the rows are stored and just the update of their tracked level fails, so
    // all four stand.
    const Case cases[] = {
        {"a patch row", "INSERT ON Patch WHEN NEW.Channel = 2", kWholeShow, true,
         "ERROR: Channels : InsertRecord Failed - refused by the show", "SELECT COUNT(*) FROM Patch", 1},
        {"a cue row", "INSERT ON CueList WHEN NEW.CueNumber = '2'", kWholeShow, true,
         "ERROR: Targets/Cue : InsertRecord Failed - refused by the show", "SELECT COUNT(*) FROM CueList", 1},
        {"a cue level row", "INSERT ON CueData WHEN NEW.CueNumber = '2'", kWholeShow, true, "ERROR: refused by the show",
         "SELECT COUNT(*) FROM CueData", 2},
        {"a preset level row", "INSERT ON PresetData", kWholeShow, false, "ERROR: refused by the show",
         "SELECT COUNT(*) FROM CueData", 3},
        {"a show control list", "INSERT ON TimecodeList", kWholeShow, true,
         "Show Control List Save Object Error: refused by the show", "SELECT COUNT(*) FROM TimecodeList", 0},
        {"a cue's timecode", "UPDATE ON CueList", kWholeShow, true, "Unable to modify Cue: 1/1 - refused by the show",
         "SELECT COUNT(*) FROM CueList WHERE Timecode <> ''", 0},
        {"a tracked level", "UPDATE ON CueData", unordered, true, "RebuildTrackIntensity - Error : refused by the show",
         "SELECT COUNT(*) FROM CueData", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* table : {"Patch", "CueList", "CueData", "PresetData", "Groups", "MA2_Effect", "TimecodeList"})
            sql(QStringLiteral("DELETE FROM ") + table);
        seedShow();
        // Comes after seedShow, because some of these triggers, such as the one on all PresetData
        // inserts, would refuse the seed's own rows.
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 BEGIN SELECT RAISE(ABORT, 'refused by the show'); END")
                .arg(QLatin1String(c.refuse)));
        // Takes out what earlier work wrote to the document log, so the text read below belongs to
        // this run.
        ctx.log->TakeText();
        DebugLog::Capture debugLog;
        ImportProgressState state;
        EosCsvImport importer(ctx, &state);
        EXPECT_EQ(importer.ImportEOScsvFile(writeFile("show.csv", c.file), c.replace), Outcome::Stored);
        sql("DROP TRIGGER refuse");
        // The steps report in different places: the run log, the document log, the debug log or a
        // message box. All four are joined so that one search serves every case.
        const QString shown
            = state.LogTextSoFar() + ctx.log->Text() + debugLog.lines().join('\n') + prompts.messages().join('\n');
        EXPECT_TRUE(shown.contains(QLatin1String(c.line))) << shown.toStdString();
        EXPECT_TRUE(state.LogTextSoFar().contains("Import took : ")) << state.LogTextSoFar().toStdString();
        EXPECT_EQ(count(QString::fromLatin1(c.stored)), c.expected);
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// A removal of the rows the file replaces that the show refuses keeps the
// whole file out, in either mode: imported beside the old rows, the file's
// would stand twice. The removal's own failure line is where its step puts it,
// one error line of the run says the file was not imported and why, and no
// line tells a removal or a count as if the show held it.
TEST_F(EosImport, ARefusedRemovalKeepsTheFileOut)
{
    // A merge removes palettes when their first target line arrives, and kWholeShow has none. The
    // added Focus Palette line makes the palette case reach its removal.
    QByteArray withPalette = kWholeShow;
    withPalette.replace("END_TARGETS\n", "3,2,1,Pal,\nEND_TARGETS\n");
    struct Case {
        const char* what;
        bool replace;
        const char* refuse; // BEFORE DELETE ON ...: the trigger's table and condition
        QByteArray file;
        const char* own;  // the removal's own failure line (run log, document log or box)
        const char* rows; // as the run's error line names them
    };
    // The own text is the message of the step that failed, and rows is the name used in the run's
    // closing error. Cue lists and cue data fail with different messages but share one name. For
    // presets and palettes of a merge the step shows the database message alone.
    const Case cases[] = {
        {"the cue lists of a replace", true, "CueList", kWholeShow, "ERROR Deleting console Cue List data - ",
         "console Cue data"},
        {"the cue data of a replace", true, "CueData", kWholeShow, "ERROR Deleting console Cue data - ", "console Cue data"},
        {"the presets of a replace", true, "PresetData", kWholeShow, "ERROR Deleting console Preset data - ",
         "console Preset data"},
        {"the patch of a replace", true, "Patch", kWholeShow, "ERROR Deleting console Patch data - ", "console Patch data"},
        {"the groups of a replace", true, "Groups", kWholeShow, "Deleting Group Data Error - refused by the show",
         "EOS console group data"},
        {"the effects of a replace", true, "MA2_Effect", kWholeShow, "Deleting Effect Data Error - refused by the show",
         "EOS console effect data"},
        {"the patch of a merge", false, "Patch", kWholeShow, "ERROR Deleting console Patch data - ", "console Patch data"},
        {"the cue data of a merge", false, "CueData", kWholeShow, "ERROR Deleting console Cue data - ", "console Cue data"},
        {"the presets of a merge", false, "PresetData WHEN OLD.PresetType = 'Preset'", kWholeShow, "refused by the show",
         "EOS console preset data"},
        {"the palettes of a merge", false, "PresetData WHEN OLD.PresetType <> 'Preset'", withPalette, "refused by the show",
         "EOS console palette data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* table :
             {"Patch", "CueList", "CueData", "PresetData", "PresetData_LastImport", "Groups", "MA2_Effect", "TimecodeList"})
            sql(QStringLiteral("DELETE FROM ") + table);
        seedShow();
        // A row trigger fires for rows that exist. Without a palette in the show there would be
        // nothing to delete and nothing to refuse.
        sql("INSERT INTO PresetData (PresetType, PresetID, Channel) VALUES ('Focus Palette', '2', 99)");
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'refused by the show'); END")
                .arg(QLatin1String(c.refuse)));
        const QStringList before = snapshot();
        ctx.log->TakeText();
        prompts.clear();
        ImportProgressState state;
        EosCsvImport importer(ctx, &state);
        // NotStored, where a refused insert in the test above still gives Stored: losing a single
        // new row is acceptable, keeping old rows beside the new ones is not.
        EXPECT_EQ(importer.ImportEOScsvFile(writeFile("show.csv", c.file), c.replace), Outcome::NotStored);
        EXPECT_EQ(show->TransactionDepth(), 0);
        EXPECT_EQ(snapshot(), before);
        sql("DROP TRIGGER refuse");
        const QString log = state.LogTextSoFar();
        const QString shown = log + ctx.log->Text() + prompts.messages().join('\n');
        EXPECT_TRUE(shown.contains(QLatin1String(c.own))) << shown.toStdString();
        // The search respects letter case, so Deleting Group Data Error does not count. One match
        // means that steps which begin their own message with ERROR must have written it
        // elsewhere, in the document log or a box.
        const QStringList errors = log.split('\n').filter("ERROR");
        ASSERT_EQ(errors.size(), 1) << log.toStdString();
        EXPECT_TRUE(errors.first().startsWith(QStringLiteral("ERROR: The EOS csv file was not imported - show.csv, the show "
                                                             "refused to remove the ")
                                              + c.rows + " it replaces: "))
            << errors.first().toStdString();
        EXPECT_TRUE(errors.first().endsWith("refused by the show.")) << errors.first().toStdString();
        // Other removals may have gone through before the refused one. They were taken back with
        // it, so their lines must not appear either.
        EXPECT_FALSE(shown.contains("Deleted all")) << shown.toStdString();
        EXPECT_FALSE(log.contains("Import took")) << log.toStdString();
    }
}

namespace {

// Calls `atFirst` at the run's first cue level row, and counts them.
struct CueLevelInserts {
    int count = 0;
    std::function<void()> atFirst;
};

// Has the form SQLite asks of an update hook, and data is the CueLevelInserts given when it was
// registered. SQLite forbids changing the calling connection from inside a hook, so atFirst must
// keep its hands off the show.
void countCueLevelInsert(void* data, int op, const char*, const char* table, sqlite3_int64)
{
    auto* inserts = static_cast<CueLevelInserts*>(data);
    // The order of the conditions matters. The count goes up for CueData inserts alone, and before
    // atFirst is looked at, so it also counts when no action is set. The first insert compares 0
    // and makes it 1, and the second compares 1 and does nothing more.
    if (op == SQLITE_INSERT && std::strcmp(table, "CueData") == 0 && inserts->count++ == 0 && inserts->atFirst)
        inserts->atFirst();
}

// Every later read of the file open at `path` fails, as on a drive that went
// away: its descriptor comes to be one that may only write (the size it
// reports stays the file's).
void breakReadsOf(const QString& path)
{
    // The links under /proc/self/fd give the resolved path, so the name has to be resolved as
    // well. With a symbolic link in the path the two would not match and no descriptor would be
    // found.
    const QByteArray name = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& entry : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(entry)).constData(), target, sizeof target);
        // readlink does not end its result with a zero byte, so the name is built from the
        // returned length. Entries that cannot be read or lead to another file are passed over.
        if (n <= 0 || QByteArray(target, int(n)) != name)
            continue;
        // Opened without truncation, so the file keeps its bytes and its size.
        const int writeOnly = ::open(name.constData(), O_WRONLY);
        ASSERT_GE(writeOnly, 0);
        // dup2 puts the write-only descriptor under the number the reader already holds. The
        // reader notices nothing until its next read, which then fails. Data it has in its buffer
        // can still be used, which is why the file is padded for this case.
        ASSERT_GE(::dup2(writeOnly, entry.toInt()), 0);
        ::close(writeOnly);
    }
}

} // namespace

// A failure that breaks the import off inside LEVELS, once it has written cue
// data, or a commit the show takes back after LEVELS, in either mode: the show
// keeps its own cue lists and cue data whole, and its presets, groups and
// effects, never the file's cue lists without their cue data. The patch that
// CHANNELS read before TARGETS stays, with its removal, where the show still
// holds it (the removals of a replace wait for their rows). The log names what
// was read but is not stored, and tells no removal the show does not hold.
TEST_F(EosImport, AFailureInsideLevelsKeepsTheShowsCueListsAndCueData)
{
    // Reads go on past the file's first buffer, to the lines after the first cue level row.
    QByteArray padded = kWholeShow;
    QByteArray ignored;
    // Three thousand lines of 17 bytes add 51,000 bytes before END_LEVELS. LEVELS passes over
    // lines of type 5, so they change no expected row and serve only to keep the reader reading.
    for (int i = 0; i < 3000; ++i)
        ignored += "5,,3,,1,Intens,0\n";
    padded.replace("END_LEVELS\n", ignored + "END_LEVELS\n");
    // Its third cue level row names a channel past the tracked ones, which the debug log tells.
    QByteArray farChannel = kWholeShow;
    farChannel.replace("4,,7,,1,Intens,50\n", "1,1,2,1,10000000,Intens,5\n4,,7,,1,Intens,50\n");
    // The faults differ in what is left of the transaction. After a failed read or an exception it
    // is still open, so the section can go back alone and the patch can be committed. When the
    // database ends the transaction, or the commit fails, the patch is lost as well.
    enum class Fault { Unreadable, EndedByTheShow, PlatformRaises, CommitTakenBack };
    struct Case {
        const char* what;
        Fault fault;
        QByteArray file;
        const char* raised; // how the failure's message begins; none: the run ends
        bool patchStays;
        const char* told; // the log line, up to the sections it names as not stored
    };
    // The message of the failure and the log line are separate. Three of the faults leave the
    // import as an exception, while a commit taken back ends it in the normal way with an Outcome,
    // which is why that case has no raised text.
    const Case cases[] = {
        {"the file fails to read", Fault::Unreadable, padded, "Unable to read ", true, "ERROR: Import : Failure - not stored: "},
        {"a trigger ends the transaction", Fault::EndedByTheShow, kWholeShow, "the database ended the import's transaction",
         false, "ERROR: Import : Commit Error - not stored: "},
        {"the debug log raises", Fault::PlatformRaises, farChannel, "EOS_CONSOLE.SaveCueLevels - Channel 10000000 ", true,
         "ERROR: Import : Failure - not stored: "},
        {"the commit is taken back", Fault::CommitTakenBack, kWholeShow, nullptr, false,
         "ERROR: Import : Commit Error - FOREIGN KEY constraint failed - not stored: "},
    };
    for (const Case& c : cases) {
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (replace ? " (replace)" : " (merge)"));
            for (const char* table :
                 {"Patch", "CueList", "CueData", "PresetData", "PresetData_LastImport", "Groups", "MA2_Effect", "TimecodeList"})
                sql(QStringLiteral("DELETE FROM ") + table);
            seedShow();
            const QStringList before = snapshot();
            ctx.log->TakeText();
            const QString path = writeFile("show.csv", c.file);
            CueLevelInserts inserts;
            if (c.fault == Fault::Unreadable)
                inserts.atFirst = [&] { breakReadsOf(path); };
            // RAISE(ROLLBACK) ends the whole transaction and not just the statement, as ABORT
            // would. The condition on cue 2 lets the rows of cue 1 in first, so cue data has been
            // written when it strikes.
            if (c.fault == Fault::EndedByTheShow)
                sql("CREATE TRIGGER refuse BEFORE INSERT ON CueData WHEN NEW.CueNumber = '2' BEGIN "
                    "SELECT RAISE(ROLLBACK, 'refused by the show'); END");
            if (c.fault == Fault::CommitTakenBack)
                RefusedSteps::Refuse(*show, RefusedSteps::Refusal::Commit, QStringLiteral("CueData"), QStringLiteral("INSERT"));
            DebugLog::Sink previous;
            // Throws from inside the importer's own debug message about the channel number, which
            // brings the exception up in the middle of a level row.
            if (c.fault == Fault::PlatformRaises)
                previous = DebugLog::setSink([](const QString& line) {
                    if (line.contains(QLatin1String("exceeds maximum allowed channel number")))
                        throw DatabaseException(line);
                });
            {
                // The hook belongs to the connection, so it is set while the connection is locked.
                // The block gives the lock back before the import starts.
                auto lock = show->LockConnection();
                sqlite3_update_hook(show->Handle(), &countCueLevelInsert, &inserts);
            }
            ImportProgressState state;
            EosCsvImport importer(ctx, &state);
            // Stays empty when the import throws, so an outcome left over from nowhere cannot be
            // mistaken for a result.
            std::optional<Outcome> outcome;
            QString raised;
            try {
                outcome = importer.ImportEOScsvFile(path, replace);
            } catch (const OrvException& e) {
                raised = e.message();
            }
            if (c.raised)
                EXPECT_TRUE(raised.startsWith(QLatin1String(c.raised))) << raised.toStdString();
            else
                EXPECT_EQ(outcome, Outcome::NotStored);
            {
                // Must come before the end of this pass: the hook holds the address of a local
                // object, and later inserts, such as those of the next seed, would call it with
                // that address.
                auto lock = show->LockConnection();
                sqlite3_update_hook(show->Handle(), nullptr, nullptr);
            }
            if (c.fault == Fault::PlatformRaises)
                DebugLog::setSink(previous);
            if (c.fault == Fault::EndedByTheShow)
                sql("DROP TRIGGER refuse");
            if (c.fault == Fault::CommitTakenBack)
                RefusedSteps::Lift(*show);
            EXPECT_EQ(show->TransactionDepth(), 0);
            // Shows that the fault struck after cue data had been written. Had the import stopped
            // earlier, the unchanged show would prove nothing about LEVELS.
            EXPECT_GT(inserts.count, 0);

            const bool keepsPatch = c.patchStays;
            QStringList after = snapshot();
            // The patch kept went in with the show's console and the file's name.
            const QRegularExpression withoutKept(keepsPatch ? "^(?!Patch:|VersionInfo:|ProductionInfo:)" : "");
            // With the patch kept, three tables legitimately differ from before: the patch, the
            // console format and the file name. They are checked by their new content here and
            // filtered out of both snapshots, so that the comparison below covers the rest.
            if (keepsPatch) {
                EXPECT_EQ(rows("SELECT Channel, Type, DMXAddress, Name FROM Patch ORDER BY Channel"),
                          (QStringList{"1|Spot|1/1|Left", "2|Spot|1/21|Right"}));
                EXPECT_EQ(rows("SELECT ConsoleDataFormat || '|' || ConsoleDataControlType FROM VersionInfo"),
                          QStringList{"3|tracking"});
                EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"show.csv"});
                after = after.filter(withoutKept);
            }
            EXPECT_EQ(after.join('\n'), before.filter(withoutKept).join('\n'));
            QStringList notStored;
            if (!keepsPatch)
                notStored << "CHANNELS";
            // TARGETS is lost in all cases, because its cue lists may not stand without their cue
            // data. LEVELS is named only when the commit fails, since in the other cases it broke
            // off and was never a finished section.
            notStored << "TARGETS";
            if (c.fault == Fault::CommitTakenBack)
                notStored << "LEVELS";
            const QString log = state.LogTextSoFar();
            EXPECT_TRUE(log.contains(QLatin1String(c.told) + notStored.join(", ") + ".\n")) << log.toStdString();
            // Two faults lose the whole file, but the closing line belongs to the run that ends
            // normally. The one the database ended leaves by its exception and does not write it.
            EXPECT_EQ(log.contains("Nothing of this file is stored."), c.fault == Fault::CommitTakenBack) << log.toStdString();
            EXPECT_FALSE(log.contains("Import took")) << log.toStdString();
            // The patch removal is stored with its patch; no other removal is.
            EXPECT_EQ(ctx.log->Text(), keepsPatch ? QStringLiteral("Deleted all console Patch data.\n") : QString());
            EXPECT_FALSE(log.contains("Deleted all")) << log.toStdString();
        }
    }
}

// A full disk refuses rows midway: what the section's line counts is what the
// show holds, and no row is written once SQLite has ended the transaction.
TEST_F(EosImport, AFullDiskStoresOnlyWhatItCounts)
{
    QByteArray big = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,LABEL\n";
    // The labels alone come to 360,000 bytes, more than two database pages of any size can hold,
    // so the disk is certain to fill up inside the section.
    for (int channel = 1; channel <= 3000; ++channel)
        big += QByteArray::number(channel) + ",Spot," + QByteArray(120, 'x') + "\n";
    big += "END_CHANNELS\n";
    const QString path = writeFile("large.csv", big);
    for (const bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "replace" : "merge");
        sql("DELETE FROM Patch");
        // Imitates a full disk by letting the database grow by two pages from its present size.
        // SQLite then fails the insert with its full error.
        sql(QStringLiteral("PRAGMA max_page_count = %1").arg(count("PRAGMA page_count") + 2));
        ImportProgressState state;
        // Uses the thread class the program would use, so the test also covers a run that fails
        // away from the main thread. Wait gives up after 60 seconds.
        thrdImportEOSCSV thread(&state);
        ASSERT_TRUE(thread.ProcessFile(path, ctx, replace, false));
        ASSERT_TRUE(thread.Wait(60000));
        // Raises the limit again before the checks, and so that the next mode starts with room.
        sql("PRAGMA max_page_count = 1073741823");
        const QString log = state.LogTextSoFar();
        EXPECT_TRUE(log.contains("full")) << log.toStdString();
        // The fifth word of the line is the number of records, since section counts from 0. If the
        // section was broken off there is no such line, and the show must then hold no patch rows.
        const QStringList processed = log.split('\n').filter("CHANNELS data has processed ");
        EXPECT_EQ(processed.isEmpty() ? 0 : processed.first().section(' ', 4, 4).toLongLong(),
                  count("SELECT COUNT(*) FROM Patch"))
            << log.toStdString();
        // The removal of the patch waited for its rows, and went back with the
        // section the disk broke off: no line tells it, and a replace removed
        // nothing else.
        EXPECT_FALSE((ctx.log->Text() + log).contains("Deleted all")) << log.toStdString();
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// A deletion the show refuses on the import thread reaches the user as a
// message box on the main thread, and keeps the file out.
TEST_F(EosImport, ARefusedPresetDeletionOnTheImportThreadIsShownInAMessageBox)
{
    // The seeded preset Warm gives the trigger a row to refuse. The patch is replaced earlier in
    // the same run, which the check on channel 99 uses.
    seedShow();
    sql("CREATE TRIGGER refuse BEFORE DELETE ON PresetData BEGIN SELECT RAISE(ABORT, 'preset rows are locked'); END");
    ctx.log->TakeText();
    ImportProgressState state;
    thrdImportEOSCSV thread(&state);
    ASSERT_TRUE(thread.ProcessFile(writeFile("show.csv", kWholeShow), ctx, false, false));
    ASSERT_TRUE(thread.Wait(60000));
    // The request for the box comes from the import thread and waits in the main thread's event
    // queue. Until the events are processed the list of messages is empty.
    QCoreApplication::processEvents();
    sql("DROP TRIGGER refuse");
    EXPECT_EQ(prompts.messages(), QStringList{"preset rows are locked"});
    EXPECT_EQ(thread.Outcome(), Outcome::NotStored);
    EXPECT_FALSE(state.LogTextSoFar().contains("Deleted all EOS console preset data."));
    EXPECT_TRUE(state.LogTextSoFar().contains("ERROR: The EOS csv file was not imported - show.csv, the show refused to "
                                              "remove the EOS console preset data it replaces: preset rows are locked."))
        << state.LogTextSoFar().toStdString();
    // CHANNELS came before the refused deletion and had already put its rows in. They went back
    // together, so the old patch is there again.
    EXPECT_EQ(rows("SELECT Channel FROM Patch"), QStringList{"99"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData WHERE PresetName = 'Warm'"), 1);
}

namespace {

// The count lines of the group and effect storage, as the import log has them.
QStringList countLines(const QString& log) { return log.split('\n').filter(QRegularExpression("^(Groups|Effects) Added : ")); }

} // namespace

TEST_F(EosImport, TheGroupAndEffectCountsNameWhatTheShowStored)
{
    // Three groups and two effects, so that refusing the second of each shows the steps going on:
    // the third group is stored after the refused one.
    const QByteArray three = targets("5,,1,,,Front,1 2,,,,,\n5,,2,,,Back,3,,,,,\n5,,3,,,Side,4,,,,,\n"
                                     "10,,1,,,Wave,,,,,,\n10,,2,,,Chase,,,,,,\n");
    struct Case {
        const char* what;
        QByteArray file;
        const char* refuse; // a trigger's table and condition, or none
        QStringList lines;  // the group and effect lines of the log
        QStringList groups; // GroupID:GroupName afterwards
    };
    // A refused row gets an error line in the place of its own line and is left out of the total,
    // 2 of 3 groups or 1 of 2 effects. With nothing in the file both totals are still written, as
    // 0.
    const Case cases[] = {
        {"no groups or effects in the file", kChannels, nullptr, {"Groups Added : 0", "Effects Added : 0"}, {}},
        {"all stored",
         three,
         nullptr,
         {"Group : (ID: 1) Front", "Group : (ID: 2) Back", "Group : (ID: 3) Side", "Groups Added : 3", "Effect : (ID: 1) Wave",
          "Effect : (ID: 2) Chase", "Effects Added : 2"},
         {"1:Front", "2:Back", "3:Side"}},
        {"the second group refused",
         three,
         "Groups WHEN NEW.GroupID = '2'",
         {"Group : (ID: 1) Front", "Group Save Object Error: refused by the show", "Group : (ID: 3) Side", "Groups Added : 2",
          "Effect : (ID: 1) Wave", "Effect : (ID: 2) Chase", "Effects Added : 2"},
         {"1:Front", "3:Side"}},
        {"the second effect refused",
         three,
         "MA2_Effect WHEN NEW.Effect_Number = '2'",
         {"Group : (ID: 1) Front", "Group : (ID: 2) Back", "Group : (ID: 3) Side", "Groups Added : 3", "Effect : (ID: 1) Wave",
          "Effect Save Object Error: refused by the show", "Effects Added : 1"},
         {"1:Front", "2:Back", "3:Side"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No tables need clearing between cases, since the replace removes the seed and the rows
        // of the case before. The seed has to go in ahead of the trigger: its own effect is number
        // 2, which the last case refuses.
        seedShow();
        if (c.refuse)
            sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused by the show'); END")
                    .arg(QLatin1String(c.refuse)));
        ImportProgressState state;
        EosCsvImport importer(ctx, &state);
        EXPECT_EQ(importer.ImportEOScsvFile(writeFile("show.csv", c.file), true), Outcome::Stored);
        if (c.refuse)
            sql("DROP TRIGGER refuse");
        const QStringList lines = state.LogTextSoFar().split('\n');
        EXPECT_EQ(lines.filter(QRegularExpression("^(Group|Effect)")), c.lines);
        EXPECT_EQ(rows("SELECT GroupID || ':' || GroupName FROM Groups ORDER BY rowid"), c.groups);
        // Both totals are written once per run, also when one of the rows was refused.
        EXPECT_EQ(countLines(state.LogTextSoFar()).size(), 2);
    }
}

namespace {

// The show in a file, so that another program can read it while the import runs.
class EosImportHeldRead : public EosImport {
protected:
    void SetUp() override
    {
        // The database is made as a file before the base set-up runs, so that the seed and the
        // imports work on it. A second connection needs a file it can open.
        show = SQLiteDatabase::create(dir.filePath(QStringLiteral("show.orv")));
        EosImport::SetUp();
    }
    // Empties all tables of the schema but VersionInfo, seeds again and drops the collected log
    // text, so that cases can follow each other on the same file.
    void reseed()
    {
        for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
            if (table.name != QLatin1String("VersionInfo"))
                sql(QStringLiteral("DELETE FROM \"") + table.name + QLatin1Char('"'));
        seedShow();
        ctx.log->TakeText();
    }
    // The imported console data, without the UUIDs each run makes anew.
    QStringList consoleData()
    {
        // The patch rows must stay first in the list: the last test skips them by their number to
        // compare the rest. Sorting by keys and not by rowid makes two runs comparable when their
        // rows went in in another order.
        return rows("SELECT Channel, Type, DMXAddress, Name FROM Patch ORDER BY Channel")
               + rows("SELECT SequenceID, CueNumber, Name, Timecode FROM CueList ORDER BY SequenceID, CueNumber")
               + rows("SELECT SequenceID, CueNumber, Channel, FixtureType, NumParameters, ParameterPreset1, "
                      "ParameterPreset2, DimmerLevelTracked FROM CueData ORDER BY SequenceID, CueNumber, Channel")
               + rows("SELECT PresetType, PresetID, PresetName, Channel, FixtureType, NumParameters, ParameterValue1 "
                      "FROM PresetData ORDER BY PresetID, Channel")
               + rows("SELECT GroupID, GroupName FROM Groups ORDER BY GroupID")
               + rows("SELECT Effect_Number FROM MA2_Effect ORDER BY Effect_Number")
               + rows("SELECT TCName, TCEventList FROM TimecodeList");
    }
};

} // namespace

namespace {

// Begins the held read at the show's first cue level row: after TARGETS has
// handed its cue lists on, before LEVELS ends.
void beginAtFirstCueLevel(void* read, int op, const char*, const char* table, sqlite3_int64)
{
    // Runs for each CueData insert and keeps no count of its own. The read is taken on the other
    // connection, so the hook changes nothing on the one that called it.
    if (op == SQLITE_INSERT && std::strcmp(table, "CueData") == 0)
        static_cast<HeldRead*>(read)->Begin();
}

} // namespace

// Another program holds a read on the show file while the import writes: every
// commit is refused until it lets go. The removals, CHANNELS, TARGETS and
// LEVELS go in with one commit; the rows of a refused commit stay kept and go
// in whole with the next commit that succeeds; held to the end, the import
// takes them back and says so. Wherever the read begins, the show ends with the
// file's patch, cue lists and cue data, or with its own.
TEST_F(EosImportHeldRead, ARefusedCommitStoresTheFileWholeOrTellsWhatWasNotStored)
{
    enum class Ends { Whole, AsBefore };
    enum class Begins { AtStart, AtTheFirstPreset, AtTheFirstCueLevel };
    // A case gives the moment the read begins and how many refusals it lasts. The number of
    // refused commits is checked too, so a commit added to or dropped from the import shows up
    // here even when the rows come out right.
    struct Case {
        const char* what;
        bool replace;
        Begins begins;
        int letGoAfter; // refusals before the other program ends its read; 0: it outlasts the import
        int refusals;
        Ends ends;
        const char* told; // in the run's log
    };
    const char* const kStoredLater = "Stored with a later commit after a refused one: ";
    // The removals of a replace wait for their rows: no step of their own.
    const char* const kNotStored
        = "ERROR: Import : Commit Error - database is locked - not stored: CHANNELS, TARGETS, LEVELS, Groups, Effects, "
          "SHOWCONTROL, Show Control Lists, Tracked Intensity.";
    // Held to the end, a merge meets 5 refused commits and a replace 7, the two extra being the
    // first group and the first effect. Letting go after n refusals makes commit n + 1 store
    // everything kept so far, and the line told names those steps.
    const Case cases[] = {
        {"merge, refused up to LEVELS", false, Begins::AtStart, 1, 1, Ends::Whole,
         "Stored with a later commit after a refused one: CHANNELS, TARGETS, LEVELS, Groups, Effects."},
        {"merge, refused up to SHOWCONTROL", false, Begins::AtStart, 2, 2, Ends::Whole, "Groups, Effects, SHOWCONTROL."},
        {"merge, refused up to the show control lists", false, Begins::AtStart, 3, 3, Ends::Whole,
         "SHOWCONTROL, Show Control Lists."},
        {"merge, refused up to the rebuild", false, Begins::AtStart, 4, 4, Ends::Whole, "Show Control Lists, Tracked Intensity."},
        {"merge, held to the end", false, Begins::AtStart, 0, 5, Ends::AsBefore, kNotStored},
        {"merge, read from TARGETS on, let go", false, Begins::AtTheFirstPreset, 1, 1, Ends::Whole,
         "refused one: CHANNELS, TARGETS, LEVELS, Groups, Effects."},
        {"merge, read from TARGETS on, held to the end", false, Begins::AtTheFirstPreset, 0, 5, Ends::AsBefore, kNotStored},
        {"merge, read from LEVELS on, let go", false, Begins::AtTheFirstCueLevel, 1, 1, Ends::Whole,
         "refused one: CHANNELS, TARGETS, LEVELS, Groups, Effects."},
        {"merge, read from LEVELS on, held to the end", false, Begins::AtTheFirstCueLevel, 0, 5, Ends::AsBefore, kNotStored},
        // The first group of a replace goes in with its removal, in a commit of
        // its own, and so does the first effect.
        {"replace, refused up to LEVELS", true, Begins::AtStart, 1, 1, Ends::Whole,
         "Stored with a later commit after a refused one: CHANNELS, TARGETS, LEVELS."},
        {"replace, refused up to the first group", true, Begins::AtStart, 2, 2, Ends::Whole,
         "Stored with a later commit after a refused one: CHANNELS, TARGETS, LEVELS, Groups."},
        {"replace, held to the end", true, Begins::AtStart, 0, 7, Ends::AsBefore, kNotStored},
        {"replace, read from LEVELS on, let go", true, Begins::AtTheFirstCueLevel, 1, 1, Ends::Whole,
         "refused one: CHANNELS, TARGETS, LEVELS."},
        {"replace, read from LEVELS on, held to the end", true, Begins::AtTheFirstCueLevel, 0, 7, Ends::AsBefore, kNotStored},
    };
    // What each mode stores, and the removal lines of the document's log and
    // of the run's log, when nobody else reads the file.
    struct Reference {
        QStringList data;
        QString removalLines;
        QStringList runRemovalLines;
        QStringList writtenLines;
    } reference[2];
    // The run's lines that tell rows it added or changed, in no set order:
    // those of refused commits come once their rows are stored.
    auto writtenLines = [](const QString& log) {
        // Picks the lines that tell of stored rows. The SHOWCONTROL count is left out again
        // because it counts lines read and not rows: an action such as Blink is counted although
        // it stores nothing. Sorting removes the order, which a delayed commit changes.
        static const QRegularExpression told(
            "data has processed .* (records|entries)\\.$|^Fixtue_Type_Name - |^(Group|Effect|Show Control List) : "
            "|^(Groups|Effects|Show Control Lists) Added : |^Assigned Timecode to Cue: ");
        QStringList lines = log.split('\n').filter(told).filter(QRegularExpression("^(?!SHOWCONTROL)"));
        lines.sort();
        return lines;
    };
    // Runs both modes once with nobody else reading. The results are the measure for the cases
    // below, stored under the mode itself as index: 0 for a merge, 1 for a replace.
    for (const bool replace : {false, true}) {
        reseed();
        ImportProgressState state;
        EosCsvImport importer(ctx, &state);
        ASSERT_EQ(importer.ImportEOScsvFile(writeFile("show.csv", kWholeShow), replace), Outcome::Stored);
        reference[replace] = {consoleData(), ctx.log->Text(), state.LogTextSoFar().split('\n').filter("Deleted all"),
                              writtenLines(state.LogTextSoFar())};
        EXPECT_FALSE(state.LogTextSoFar().contains(QLatin1String(kStoredLater)));
    }
    // Makes sure that the reference holds real lines. If these lists were empty, the comparisons
    // below would agree without showing anything.
    ASSERT_TRUE(reference[0].removalLines.contains("Deleted all console Patch data."));
    ASSERT_TRUE(reference[0].removalLines.contains("Deleted all console Cue data."));
    ASSERT_EQ(reference[0].runRemovalLines, QStringList{"Deleted all EOS console preset data."});
    ASSERT_EQ(reference[1].runRemovalLines,
              (QStringList{"Deleted all EOS console group data.", "Deleted all EOS console effect data."}));
    ASSERT_TRUE(reference[0].writtenLines.contains("CHANNELS data has processed 2 records."));
    ASSERT_TRUE(reference[0].writtenLines.contains("Fixtue_Type_Name - Spot Added."));
    ASSERT_TRUE(reference[0].writtenLines.contains("Groups Added : 1"));
    ASSERT_TRUE(reference[0].writtenLines.contains("Assigned Timecode to Cue: 1/1"));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reseed();
        const QString shown = snapshot().join('\n');
        std::optional<HeldRead> reader;
        // Prepares the reader without starting its read, because the hook needs an object to point
        // at before the import runs.
        if (c.begins == Begins::AtTheFirstCueLevel)
            reader.emplace(*show, HeldRead::Later{});
        // Starts the read at once if there is no reader yet. For one that was prepared it sets
        // just the number of refusals to wait for, and the hook starts it later. With letGoAfter
        // at 0 the read lasts until reset.
        auto hold = [&] {
            if (!reader)
                reader.emplace(*show);
            if (c.letGoAfter > 0)
                reader->EndAfterRefusals(c.letGoAfter);
        };
        // The snapshot is taken at the first preset line of TARGETS, which makes it a handy place
        // to start a read there. The callback refers to locals of this pass, and the next pass
        // replaces it before it imports.
        ctx.buildPresetLastImport = [&](const std::shared_ptr<SQLiteDatabase>& db) {
            BuildPresetLastImport(db);
            if (c.begins == Begins::AtTheFirstPreset && !reader)
                hold();
        };
        if (c.begins == Begins::AtStart)
            hold();
        if (c.begins == Begins::AtTheFirstCueLevel) {
            hold();
            auto lock = show->LockConnection();
            // The hook gets the address of the reader inside the optional. It stays good until
            // reset, so the hook has to be removed before that, as is done after the import.
            sqlite3_update_hook(show->Handle(), &beginAtFirstCueLevel, &*reader);
        }
        ImportProgressState state;
        EosCsvImport importer(ctx, &state);
        // A run the show holds nothing of says so.
        EXPECT_EQ(importer.ImportEOScsvFile(writeFile("show.csv", kWholeShow), c.replace),
                  c.ends == Ends::AsBefore ? Outcome::NotStored : Outcome::Stored);
        {
            auto lock = show->LockConnection();
            sqlite3_update_hook(show->Handle(), nullptr, nullptr);
        }
        // Proves that the planned moment came: if the snapshot step had not been called, no reader
        // would exist and the case would have tested an undisturbed import.
        ASSERT_TRUE(reader.has_value());
        EXPECT_EQ(reader->Refusals(), c.refusals);
        // Ends a read that is still held, after its refusals have been counted, so that the checks
        // below look at a show nobody holds.
        reader.reset();
        EXPECT_EQ(show->TransactionDepth(), 0);
        const QString log = state.LogTextSoFar();
        EXPECT_TRUE(log.contains(QLatin1String(c.told))) << log.toStdString();
        // A run that met refused commits still gets to its end and says how long it took, even if
        // nothing was stored. In this it differs from a run broken off by a failure.
        EXPECT_TRUE(log.trimmed().section('\n', -1).startsWith("Import took : ")) << log.toStdString();
        switch (c.ends) {
        case Ends::Whole:
            // The late commit must give the same data as the undisturbed run in the same mode,
            // with no row missing and none twice.
            EXPECT_EQ(consoleData().join('\n'), reference[c.replace].data.join('\n'));
            // The removals were stored, and their lines tell so.
            EXPECT_EQ(ctx.log->Text(), reference[c.replace].removalLines);
            EXPECT_EQ(log.split('\n').filter("Deleted all"), reference[c.replace].runRemovalLines);
            EXPECT_EQ(writtenLines(log), reference[c.replace].writtenLines) << log.toStdString();
            EXPECT_FALSE(log.contains("not stored")) << log.toStdString();
            EXPECT_FALSE(log.contains("Nothing of this file is stored.")) << log.toStdString();
            break;
        case Ends::AsBefore:
            // The whole snapshot is compared here and not just the console data, since nothing was
            // written that could bring new identifiers.
            EXPECT_EQ(snapshot().join('\n'), shown);
            // No line tells a removal or a row the show does not hold, and the
            // end of the log says that nothing of the file was stored.
            EXPECT_FALSE((ctx.log->Text() + log).contains("Deleted all")) << (ctx.log->Text() + log).toStdString();
            EXPECT_FALSE(log.contains(QLatin1String(kStoredLater))) << log.toStdString();
            EXPECT_EQ(writtenLines(log), QStringList()) << log.toStdString();
            EXPECT_TRUE(log.contains(QLatin1String(c.told) + QStringLiteral("\nNothing of this file is stored.\n")))
                << log.toStdString();
            break;
        }
    }
}

// A failure ends the import inside TARGETS: its own rows go back with its
// level, while the patch that a refused commit kept before it was told as
// stored and goes in now, or is told lost when the file is still held.
TEST_F(EosImportHeldRead, AFailureAfterARefusedCommitEndsWhatWasKept)
{
    for (const bool letGo : {true, false}) {
        SCOPED_TRACE(letGo ? "let go after the refusal" : "held to the end");
        reseed();
        const QStringList before = consoleData();
        // Fails at the first preset line. By then TARGETS has removed the old cue data and written
        // its cues, so there is work to take back, while CHANNELS is finished and waits for its
        // commit.
        ctx.buildPresetLastImport
            = [](const std::shared_ptr<SQLiteDatabase>&) { throw OrvException(QStringLiteral("snapshot failed")); };
        {
            // The block ends the read before the tables are checked. With letGo the first commit
            // is refused and the one made after the failure succeeds. Without it that one is
            // refused too and the patch is lost.
            HeldRead reader(*show);
            if (letGo)
                reader.EndAfterRefusals(1);
            ImportProgressState state;
            EosCsvImport importer(ctx, &state);
            // The failure itself must still reach the caller, even though the import has kept rows
            // to settle on its way out.
            EXPECT_THROW(importer.ImportEOScsvFile(writeFile("show.csv", kWholeShow), false), OrvException);
            EXPECT_EQ(show->TransactionDepth(), 0);
            EXPECT_TRUE(state.LogTextSoFar().contains(
                letGo ? "Stored with a later commit after a refused one: CHANNELS."
                      : "ERROR: Import : Commit Error - database is locked - not stored: CHANNELS."))
                << state.LogTextSoFar().toStdString();
        }
        // The cue data removal of TARGETS went back with it, and its lines with it.
        EXPECT_EQ(rows("SELECT Channel FROM Patch ORDER BY Channel"), letGo ? (QStringList{"1", "2"}) : QStringList{"99"});
        // Leaves out the patch rows on both sides: as many as the show holds now, 2 or 1, and the
        // single seeded one before. What remains, cue lists, cue data, presets, groups and
        // effects, must be the seed's.
        EXPECT_EQ(consoleData().mid(count("SELECT COUNT(*) FROM Patch")).join('\n'), before.mid(1).join('\n'));
        EXPECT_EQ(ctx.log->Text(), letGo ? QStringLiteral("Deleted all console Patch data.\n") : QString());
    }
}
