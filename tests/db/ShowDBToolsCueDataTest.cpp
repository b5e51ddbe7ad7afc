/*
 * Tests the ShowDBTools queries for cue, preset and patch data by running them on a small seeded
 * show document and reading back rows, counts and reported events. The fixture seeds the tables
 * and registers an observer before a test body runs, so a delete leaves its trail there in call
 * order. Lookups are judged by the UUID they find, deletes by the rows left behind and by that
 * trail. The last test runs with no show open and without the fixture.
 */
#include "TestShowDocument.h"

#include "db/IShowDataDeleteObserver.h"
#include "db/RecordSet.h"
#include "db/ShowDBToolsCueData.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Records what the deletes show and log, as the main window would display it.
class RecordingObserver : public IShowDataDeleteObserver {
public:
    // The notice is recorded as its enum number, so expectations such as "show 0" depend on the
    // order of the enum's values.
    void ShowNotice(Notice n) override { events.append(QStringLiteral("show %1").arg(int(n))); }
    void CloseNotice(Notice n) override { events.append(QStringLiteral("close %1").arg(int(n))); }
    void LogImportText(const QString& text, bool always) override
    {
        // "keep": a line the log holds even while it keeps only errors.
        events.append((always ? QStringLiteral("keep ") : QStringLiteral("log ")) + text);
    }
    QStringList events;
};

class CueDataQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two rows share sequence Main and cue 5 and differ in Part, which makes the choice
        // between parts visible. A doubled apostrophe is SQL's escape, so the stored name is
        // Dave's List with one.
        doc.exec("INSERT INTO CueList (SequenceID, CueNumber, Part, Name, UUID) VALUES "
                 "('Main', '5', '1', 'Sunrise', 'Q5A'), ('Main', '5', '2', 'Sunrise part 2', 'Q5B'), "
                 "('Dave''s List', '1', '', 'Walk-in', 'QD1')");
        doc.exec("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, UUID) VALUES ('Dave''s List', '1', '', 'I1')");
        // The order with an empty name is there so that a lookup by an empty name has a row it
        // could wrongly find.
        doc.exec("INSERT INTO PresetOrder (Name, UUID) VALUES ('', 'PO0'), ('Act 1''s order', 'PO1')");
        doc.exec("INSERT INTO PresetData (Channel, PresetType, PresetID, PresetName, UUID) VALUES "
                 "(12, 'Focus Palette', '3', 'DSC', 'PD1'), (12, 'Color Palette', '3', 'Red', 'PD2')");
        // Five rows, a number the delete test counts on. Part is NULL, empty or 1 among them, and
        // the last two have channel 0, one with a fixture and one without.
        doc.exec("INSERT INTO CueData (Channel, Fixture, SequenceID, CueNumber, Part, UUID) VALUES "
                 "(12, 0, 'Main', '5', NULL, 'CD_NULLPART'), (12, 0, 'Main', '6', '', 'CD_EMPTYPART'), "
                 "(12, 0, 'Main', '7', '1', 'CD_PART1'), (0, 301, 'Main', '5', NULL, 'CD_FIX'), "
                 "(0, 0, 'Main', '8', NULL, 'CD_ZERO')");
        doc.exec("INSERT INTO Patch (DeviceGroup, Channel, Type) VALUES ('Layer 1', 1, 'A'), ('Layer 1', 2, 'A'), "
                 "('Stage''s Left', 3, 'B'), (NULL, 4, 'C')");
        // The tools are given a plain pointer to a member of this fixture, so TearDown has to
        // clear it before the fixture is destroyed.
        ShowDBTools::SetShowDataDeleteObserver(&observer);
    }
    void TearDown() override { ShowDBTools::SetShowDataDeleteObserver(nullptr); }
    int64_t count(const QString& sql) { return doc.db->SQLSelect(sql)->IdxField(1)->IntegerValue(); }
    // The text "none" stands for a null pointer, so expecting it also checks that a miss returns
    // null and not a set without rows.
    static QString uuidOf(const std::shared_ptr<RecordSet>& rs) { return rs ? rs->Field("UUID")->StringValue() : "none"; }

    TestShowDocument doc;
    RecordingObserver observer;
};

TEST_F(CueDataQueries, CueListLookupsMatchSequenceAndNumberOnly)
{
    EXPECT_EQ(ShowDBTools::GetCueName("Main", "5"), "Sunrise") << "the first part's row decides";
    EXPECT_EQ(ShowDBTools::GetCueName("Main", "99"), "");
    EXPECT_EQ(ShowDBTools::GetCueName("Dave's List", "1"), "Walk-in");
    EXPECT_EQ(ShowDBTools::GetCueUUIDText("Dave's List", "1"), "QD1");
    // Pasted between quotes, this key would close the text and add a condition that is true for
    // cue 1 of Dave's List. Compared as plain text it equals no sequence.
    EXPECT_EQ(ShowDBTools::GetCueUUIDText("x' OR '1'='1", "1"), "");
    EXPECT_EQ(ShowDBTools::GetCueInfoUUIDText("Dave's List", "1"), "I1");
    EXPECT_EQ(ShowDBTools::GetCueInfoUUIDText("Main", "5"), "");
}

TEST_F(CueDataQueries, PresetOrderAndPresetDataRows)
{
    EXPECT_EQ(ShowDBTools::GetPresetOrderUUIDText("Act 1's order"), "PO1");
    EXPECT_EQ(ShowDBTools::GetPresetOrderUUIDText(""), "") << "an empty name finds nothing, not the unnamed order";
    EXPECT_EQ(uuidOf(ShowDBTools::SelectPresetDataRow(12, "Color Palette", "3")), "PD2");
    EXPECT_EQ(uuidOf(ShowDBTools::SelectPresetDataRow(13, "Color Palette", "3")), "none");
}

TEST_F(CueDataQueries, CueDataForChannelAndFixtureFindRowsWithoutPart)
{
    struct Case {
        const char* key;
        const char* cue;
        const char* part;
        const char* expected;
    };
    // An empty part matches a NULL Part as well as an empty one, but not part 1: cue 7 asked for
    // without a part finds nothing. Keys arrive as text, and 12abc and 12.9 both read as 12.
    const QList<Case> channel = {
        {"12", "5", "", "CD_NULLPART"}, // grandMA1 and Whole Hog 2 data leave Part NULL
        {"12", "6", "", "CD_EMPTYPART"},  {"12", "7", "1", "CD_PART1"},
        {"12", "7", "", "none"},          {"12abc", "5", "", "CD_NULLPART"}, // the leading number of the text
        {"12.9", "5", "", "CD_NULLPART"}, {"", "8", "", "CD_ZERO"},          // no number reads as channel 0
        {"abc", "8", "", "CD_ZERO"},
    };
    for (const auto& c : channel) {
        SCOPED_TRACE(std::string(c.key) + "/" + c.cue + "/" + c.part);
        auto rs = ShowDBTools::SelectCueDataForChannel(c.key, "Main", c.cue, c.part);
        EXPECT_EQ(uuidOf(rs), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(uuidOf(ShowDBTools::SelectCueDataForFixture("301", "Main", "5", "")), "CD_FIX");
    EXPECT_EQ(uuidOf(ShowDBTools::SelectCueDataForFixture("301", "Main' --", "5", "")), "none");
}

TEST_F(CueDataQueries, DeletesRemoveExactlyTheNamedRowsAndReport)
{
    // The seed has no CueData for this sequence; with these two the table holds seven rows, and
    // five must remain.
    doc.exec("INSERT INTO CueData (SequenceID, UUID) VALUES ('Dave''s List', 'X1'), ('Dave''s List', 'X2')");
    EXPECT_TRUE(ShowDBTools::DeleteCueDataSequence("Dave's List"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData WHERE SequenceID = 'Dave''s List'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 5);
    // Comparing the whole list fixes the order: notice up, log line, notice down. The prefix "log"
    // shows the line was written with always set to false.
    EXPECT_EQ(observer.events, (QStringList{"show 0", "log ShowDBTools - Deleting sequence (CueData) Dave's List", "close 0"}));

    observer.events.clear();
    EXPECT_TRUE(ShowDBTools::DeleteCueListSequence("Dave's List"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList_CueInfo"), 1) << "documentation stays";
    EXPECT_EQ(observer.events.at(1), "log ShowDBTools - Deleting sequence (CueList) Dave's List");

    observer.events.clear();
    EXPECT_TRUE(ShowDBTools::DeletePresetDataOfType("Color Palette"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 1);
    EXPECT_EQ(observer.events, (QStringList{"show 1", "log ShowDBTools - Deleting Preset Data: Color Palette", "close 1"}));

    observer.events.clear();
    EXPECT_TRUE(ShowDBTools::DeletePatchData("Stage's Left"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 3);
    // A group without rows is no failure: the delete returns true and the count stays at 3.
    EXPECT_TRUE(ShowDBTools::DeletePatchData("No Such Group"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 3);
    // With no second argument, the name All Patch stands for the whole patch, and the odd capitals
    // show that letter case doesn't matter.
    EXPECT_TRUE(ShowDBTools::DeletePatchData("ALL patch"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 0) << "the whole patch, rows with a group and without";
    EXPECT_EQ(observer.events.last(), "close 2");
}

TEST_F(CueDataQueries, TheWholePatchGoesOnlyWhenAskedForNotByAGroupsName)
{
    doc.exec("INSERT INTO Patch (DeviceGroup, Channel) VALUES ('All Patch', 9)");
    const int64_t before = count("SELECT COUNT(*) FROM Patch");
    // The second argument decides here, not the name: false makes All Patch an ordinary group, so
    // one row of five goes. True empties the table even with an empty name.
    EXPECT_TRUE(ShowDBTools::DeletePatchData("All Patch", false));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), before - 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch WHERE DeviceGroup = 'All Patch'"), 0);
    EXPECT_TRUE(ShowDBTools::DeletePatchData("", true));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 0);
}

// A refused delete keeps every row and writes its failure line to the import log
// alone, a line that log may skip like the start line; the debug log gets nothing.
TEST_F(CueDataQueries, AFailedDeleteKeepsTheRowsAndLogsItsFailureToTheImportLogOnly)
{
    struct Case {
        const char* table;
        // Held as a function so that the delete runs after the trigger is in place and the events
        // are cleared.
        std::function<bool()> run;
        int notice;
        const char* startLine;
        const char* failure;
    };
    const QList<Case> cases = {
        {"CueData", [] { return ShowDBTools::DeleteCueDataSequence("Main"); }, 0,
         "ShowDBTools - Deleting sequence (CueData) Main", "ShowDBTools - Deleting Cue Data Sequence: Main"},
        {"CueList", [] { return ShowDBTools::DeleteCueListSequence("Main"); }, 0,
         "ShowDBTools - Deleting sequence (CueList) Main", "ShowDBTools - Deleting Cue List Sequence: Main"},
        {"PresetData", [] { return ShowDBTools::DeletePresetDataOfType("Focus Palette"); }, 1,
         "ShowDBTools - Deleting Preset Data: Focus Palette", "ShowDBTools - Deleting Preset Data: Focus Palette"},
        {"Patch", [] { return ShowDBTools::DeletePatchData("Layer 1"); }, 2, "ShowDBTools - Deleting Patch Data: Layer 1",
         "ShowDBTools - Deleting Patch Data: Layer 1"},
        {"Patch", [] { return ShowDBTools::DeletePatchData("All Patch"); }, 2, "ShowDBTools - Deleting Patch Data: All Patch",
         "ShowDBTools - Deleting Patch Data: All Patch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startLine);
        const QString table = QString::fromLatin1(c.table);
        // The trigger fires for a row about to be deleted and RAISE(ABORT) fails the statement
        // with the text "locked", so each case must name data the seed contains. The trigger keeps
        // one name, so it has to be dropped before the next turn creates it again.
        doc.exec("CREATE TRIGGER refuse BEFORE DELETE ON " + table + " BEGIN SELECT RAISE(ABORT, 'locked'); END");
        const int64_t rows = count("SELECT COUNT(*) FROM " + table);
        observer.events.clear();
        DebugLog::Capture log;
        EXPECT_FALSE(c.run());
        EXPECT_EQ(count("SELECT COUNT(*) FROM " + table), rows);
        const QString notice = QString::number(c.notice);
        EXPECT_EQ(observer.events,
                  (QStringList{"show " + notice, "log " + QString::fromLatin1(c.startLine),
                               "log " + QString::fromLatin1(c.failure) + " Failed Error: locked", "close " + notice}));
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
        doc.exec("DROP TRIGGER refuse");
    }
}

TEST(CueDataQueriesWithoutShow, EveryOneRaisesExceptAnEmptyOrderName)
{
    RecordingObserver observer;
    ShowDBTools::SetShowDataDeleteObserver(&observer);
    NoShowOpen none;
    // The empty name is answered before a show is needed, so this call returns where the others
    // raise.
    EXPECT_EQ(ShowDBTools::GetPresetOrderUUIDText(""), "");
    EXPECT_THROW(ShowDBTools::GetCueName("Main", "1"), NilObjectException);
    EXPECT_THROW(ShowDBTools::GetCueUUIDText("Main", "1"), NilObjectException);
    EXPECT_THROW(ShowDBTools::GetCueInfoUUIDText("Main", "1"), NilObjectException);
    EXPECT_THROW(ShowDBTools::GetPresetOrderUUIDText("x"), NilObjectException);
    EXPECT_THROW(ShowDBTools::SelectPresetDataRow(1, "x", "1"), NilObjectException);
    EXPECT_THROW(ShowDBTools::SelectCueDataForChannel("1", "x", "1", ""), NilObjectException);
    EXPECT_THROW(ShowDBTools::SelectCueDataForFixture("1", "x", "1", ""), NilObjectException);
    EXPECT_THROW(ShowDBTools::DeleteCueDataSequence("Main"), NilObjectException);
    EXPECT_THROW(ShowDBTools::DeleteCueListSequence("Main"), NilObjectException);
    EXPECT_THROW(ShowDBTools::DeletePresetDataOfType("x"), NilObjectException);
    EXPECT_THROW(ShowDBTools::DeletePatchData("All Patch"), NilObjectException);
    EXPECT_EQ(observer.events.count(QStringLiteral("show 0")), observer.events.count(QStringLiteral("close 0")))
        << "the notice closes when a delete ends early";
    ShowDBTools::SetShowDataDeleteObserver(nullptr);
}

} // namespace
