/*
 * Checks the timecode report database, in which lists own tracks and tracks own events. A test
 * writes the show's lists as tagged, tab-separated text, sets the console format, runs
 * PrepareReportDB and reads the rows and their linking keys back. Format 4 takes tracks from the
 * text, format 3 puts a list's events under one track of its own making, and format 1 leaves both
 * tables empty. The write errors provoked here end in the log and do not stop the build.
 */
#include "ReportDBTestSupport.h"

#include "platform/text/Dictionary.h"
#include "reports/reportdb/CReportDBFile_Timecode.h"

#include <thread>

using namespace ORV_ReportDB;

namespace {

class TimecodeReportTest : public ReportDBTest {
protected:
    // An event list from entries of tab-separated fields, each ended by CR LF.
    static QString Events(const QList<QStringList>& entries)
    {
        QString text;
        for (const QStringList& e : entries)
            text += e.join('\t') + "\r\n";
        return text;
    }
    // The list index is ten times the number, so a report that mixes up the two columns fails:
    // list 2 has index 20.
    void AddList(const QString& uuid, int number, const QString& events, const ColumnValues& values = {})
    {
        ColumnValues all{
            {"UUID", uuid}, {"TCName", uuid + " list"}, {"TCNumber", number}, {"TCIndex", number * 10}, {"TCEventList", events}};
        all.append(values);
        Insert(show, "TimecodeList", all);
    }
    // Format and options have to be set before PrepareReportDB, which reads them while it builds.
    // Without onlyCues no options object is set at all.
    std::unique_ptr<CReportDBFile_Timecode> Prepared(int64_t format, bool onlyCues = false)
    {
        auto report = std::make_unique<CReportDBFile_Timecode>(context);
        report->SetConsoleDataFormat(format);
        if (onlyCues) {
            auto options = std::make_shared<Dictionary>();
            options->SetValue("timecode_option_report_only_cues", true);
            report->SetReportOptions(options);
        }
        report->PrepareReportDB();
        return report;
    }
};

const QStringList kTrack{"[TRACK]", "1", "Exec 1.1", "Yes", "No"};
// The last three fields are the cue number, the cue name and the sequence. Sequence 7 gets no
// column in the report; it serves the actions that follow this cue.
const QStringList kCue{"[CUE]", "1", "2", "00:00:01:00", "Go", "1", "3", "Opening 5", "5", "Opening", "7"};
// An action names only a step, here 3, and no sequence. It borrows the sequence of the cue before
// it, so it is looked up as cue index 3 in sequence 7.
const QStringList kAction{"[ACTION]", "1", "3", "00:00:02:00", "Goto", "1", "3", "2"};
const QStringList kFader{"[FADER]", "1", "4", "00:00:03:00", "Master", "50"};

} // namespace

TEST_F(TimecodeReportTest, GrandMA2ListsGiveTracksAndEventsAndActionsFindTheirCue)
{
    Insert(show, "CueList", {{"SequenceIndex", 7}, {"CueIndex", 3}, {"CueNumber", "5"}, {"Part", "1"}, {"Name", "B"}});
    // Both rows share sequence 7 and index 3. The one without a part supplies the name, although
    // it was inserted second.
    Insert(show, "CueList", {{"SequenceIndex", 7}, {"CueIndex", 3}, {"CueNumber", "5"}, {"Part", ""}, {"Name", "Opening"}});
    // The last entry has 10 fields where a full cue has 11, and it leaves no event row.
    AddList("B", 2, Events({kTrack, kCue, kAction, kFader, {"[CUE]", "1", "2", "3", "4", "5", "6", "7", "8", "9"}}));
    AddList("A", 1, "", {{"TCEnabled", true}, {"TCFPS", "25 FPS"}});
    auto report = Prepared(4);
    const auto db = report->GetDatabase();
    // B was inserted first but becomes row 2, so report rows do not follow the order of insertion.
    EXPECT_EQ(Rows(db, "SELECT rowID, ListName, ListNumber, ListIndex, ListEnabled, ListFPS FROM TimecodeList ORDER BY rowID"),
              (QList<QVariantList>{{1, "A list", 1, 10, "Yes", "25 FPS"}, {2, "B list", 2, 20, "No", ""}}));
    EXPECT_EQ(Rows(db, "SELECT fk_TCList_ID, TrackIndex, TrackExecutor, TrackActive, TrackMuted FROM Track"),
              (QList<QVariantList>{{2, 1, "Exec 1.1", "Yes", "No"}}));
    // Brackets mark a cue found by lookup: the action shows (5) and (Opening), the cue itself 5
    // and Opening.
    EXPECT_EQ(Rows(db, "SELECT EventType, EventSubTrackIndex, EventIndex, EventTimecode, EventCommand, EventPressed, EventStep, "
                       "EventAction, EventActionLabel, EventFadeOverWrite, fk_TCTrack_ID FROM Event ORDER BY event_rowID"),
              (QList<QVariantList>{
                  {"Cue", 1, 2, "00:00:01:00", "Go", "1", "3", "5", "Opening", QVariant(), 1},
                  {"Action", 1, 3, "00:00:02:00", "Goto", "1", "3", "(5)", "(Opening)", "2", 1},
                  {"Master", 1, 4, "00:00:03:00", "Master", QVariant(), QVariant(), "50", QVariant(), QVariant(), 1}}));
}

TEST_F(TimecodeReportTest, OnlyCuesDropsTheOtherEventsButKeepsTracks)
{
    AddList("A", 1, Events({kTrack, kCue, kAction, kFader}));
    auto report = Prepared(4, true);
    // Actions count as cues for this option; only the fader event is dropped.
    EXPECT_EQ(Rows(report->GetDatabase(), "SELECT EventType FROM Event ORDER BY event_rowID"),
              (QList<QVariantList>{{"Cue"}, {"Action"}}));
    EXPECT_EQ(Value(report->GetDatabase(), "SELECT COUNT(*) FROM Track").toLongLong(), 1);
}

TEST_F(TimecodeReportTest, AnEventBeforeTheFirstTrackIsRefusedAndAnActionWithoutACueIsNotLookedUp)
{
    // The first action has no track to belong to and leaves one log line instead of a row. The
    // second has a track but no cue before it, so its action fields stay NULL.
    AddList("A", 1, Events({kAction, kTrack, kAction}));
    auto report = Prepared(4);
    EXPECT_EQ(log.lines().filter("CReportDBFile_Timecode.PrepareTimecodeReportDB AddRow (Event) - mDatabase Error: ").size(), 1);
    EXPECT_EQ(Rows(report->GetDatabase(), "SELECT EventAction, EventActionLabel FROM Event"),
              (QList<QVariantList>{{QVariant(), QVariant()}}));
}

TEST_F(TimecodeReportTest, AFailedCreateOfTheListTableIsLoggedAndTheBuildGoesOn)
{
    AddList("A", 1, "");
    auto report = Prepared(4);
    // A second run over a view of the table's name: its CREATE TABLE fails and so does the list's row.
    const auto db = report->GetDatabase();
    ASSERT_TRUE(db->SQLExecute("DROP TABLE TimecodeList"));
    ASSERT_TRUE(db->SQLExecute("CREATE VIEW TimecodeList AS SELECT 1 AS rowID"));
    // The log is emptied so that the counts below cover the second run alone.
    log.clear();
    EXPECT_NO_THROW(report->PrepareReportDB());
    EXPECT_EQ(log.lines().filter("CReportDBFile_Timecode.PrepareTimecodeReportDB TimecodeList - mDatabase Error: ").size(), 1);
    EXPECT_EQ(
        log.lines().filter("CReportDBFile_Timecode.PrepareTimecodeReportDB AddRow (TimecodeList) - mDatabase Error: ").size(), 1);
}

TEST_F(TimecodeReportTest, EosListsHaveOneTrackAndCueListTexts)
{
    // The two fields before the label are cue list and cue: 2 and 5 give "Cue 2/5", while list 1
    // is left out, so 1 and 6 give "Cue 6". The [TRACK] entry adds nothing, as this format has its
    // own single track.
    AddList("A", 1,
            Events({{"[CUE]", "1", "Timecode", "01:00:00:00", "2024-01-01", "2", "5", "Top"},
                    {"[CUE]", "2", "Timecode", "01:00:05:00", "", "1", "6", "Next"},
                    {"[SUB]", "3", "Timecode", "01:00:06:00", "", "Sub 1 Full", "Fade"},
                    {"[TRACK]", "1", "x", "y", "z"}}));
    auto report = Prepared(3);
    const auto db = report->GetDatabase();
    EXPECT_EQ(Rows(db, "SELECT fk_TCList_ID, TrackIndex, TrackExecutor FROM Track"), (QList<QVariantList>{{1, 1, ""}}));
    EXPECT_EQ(Rows(db, "SELECT EventType, EventSubTrackIndex, EventIndex, EventAction, EventActionLabel, EventDate, "
                       "fk_TCTrack_ID FROM Event ORDER BY event_rowID"),
              (QList<QVariantList>{{"Cue", 0, 1, "Cue 2/5", "Top", "2024-01-01", 1},
                                   {"Cue", 0, 2, "Cue 6", "Next", "", 1},
                                   {"Sub", 0, 3, "Sub 1 Full", "Fade", "", 1}}));
}

TEST_F(TimecodeReportTest, AnotherConsoleGivesTheListRowsOnly)
{
    AddList("A", 1, Events({kTrack, kCue}));
    auto report = Prepared(1);
    EXPECT_EQ(Value(report->GetDatabase(), "SELECT COUNT(*) FROM TimecodeList").toLongLong(), 1);
    EXPECT_EQ(Value(report->GetDatabase(), "SELECT COUNT(*) FROM Track").toLongLong(), 0);
    EXPECT_EQ(Value(report->GetDatabase(), "SELECT COUNT(*) FROM Event").toLongLong(), 0);
}

TEST_F(TimecodeReportTest, TheCueLookupAsksTheShowEachTime)
{
    Insert(show, "CueList", {{"SequenceIndex", 7}, {"CueIndex", 3}, {"CueNumber", "5"}, {"Part", ""}, {"Name", "Opening"}});
    CReportDBFile_Timecode report(context);
    QString number = "kept";
    QString name = "kept";
    // An empty sequence or an unknown index returns false and leaves both output strings as they
    // were.
    EXPECT_FALSE(report.GetCueFromSequence("", "3", number, name));
    EXPECT_FALSE(report.GetCueFromSequence("7", "4", number, name));
    EXPECT_EQ(number, "kept");
    EXPECT_TRUE(report.GetCueFromSequence("7", "3", number, name));
    EXPECT_EQ(number, "5");
    EXPECT_EQ(name, "Opening");
    // The second lookup must see this change, so results may not be cached between calls.
    ASSERT_TRUE(show->SQLExecute("UPDATE CueList SET Name = 'Changed'"));
    EXPECT_TRUE(report.GetCueFromSequence("7", "3", number, name));
    EXPECT_EQ(name, "Changed");
}

TEST_F(TimecodeReportTest, APreparationOnTheReportThreadLinksTracksAndEventsToTheirRows)
{
    // The page builds the object on the main thread (its production row is the
    // report file's first insert) and fills it on its preparation thread.
    AddList("A", 1, Events({kTrack, kCue, kFader}));
    auto report = std::make_unique<CReportDBFile_Timecode>(context);
    report->SetConsoleDataFormat(4);
    std::thread preparation([&] { report->PrepareReportDB(); });
    // The join has to come before the reads below, as the thread works on the same report object.
    preparation.join();
    const auto db = report->GetDatabase();
    EXPECT_EQ(Rows(db, "SELECT track_rowID, fk_TCList_ID FROM Track"), (QList<QVariantList>{{1, 1}}));
    EXPECT_EQ(Rows(db, "SELECT EventType, fk_TCTrack_ID FROM Event ORDER BY event_rowID"),
              (QList<QVariantList>{{"Cue", 1}, {"Master", 1}}));
    EXPECT_TRUE(log.lines().filter("AddRow").isEmpty()) << log.lines().join('\n').toStdString();
}
