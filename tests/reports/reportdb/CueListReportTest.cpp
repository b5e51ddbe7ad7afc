/*
 * Builds the cue list report database from a small show and checks the copied cues, the time texts
 * and the documentation rows with their photos. PrepareReportDB creates both tables, copies
 * CueList and fills its time columns, and looks up one documentation row for each cue. The tests
 * provoke failures by altering the show, or by running the preparation a second time on the same
 * report database. Whether a failure is raised or merely logged depends on the stage.
 */
#include "ReportDBTestSupport.h"

#include "platform/runtime/OrvException.h"
#include "reports/reportdb/CReportDBFile_CueList.h"

using namespace ORV_ReportDB;

namespace {

class CueListReportTest : public ReportDBTest {
protected:
    void AddCue(int rowID, const ColumnValues& values)
    {
        // The cue number is the row ID as text and Part is empty text, not NULL; sequence, number
        // and part are what a documentation row is matched on.
        ColumnValues all{{"rowID", rowID}, {"SequenceID", "1"}, {"CueNumber", QString::number(rowID)}, {"Part", ""}};
        all.append(values);
        Insert(show, "CueList", all);
    }
};

} // namespace

TEST_F(CueListReportTest, TheTimeTextsJoinDelayAndTimeAsTheConsolesShowThem)
{
    struct Case {
        const char* first;
        const char* second;
        const char* eos;
        const char* vx76;
    };
    // For Eos a first time of exactly "0" is left out, but "" and "0.0" are not: "0" and "5" give
    // "5", "0.0" and "3" give "0.0 3". Vx76 keeps the zero as "0/5" and drops its slash when the
    // second time is missing, so "1" and "" give "1".
    for (const Case& c : {Case{"2", "5", "2 5", "2/5"}, Case{"0", "5", "5", "0/5"}, Case{"", "3", " 3", "/3"},
                          Case{"0.0", "3", "0.0 3", "0.0/3"}, Case{"1", "", "1 ", "1"}}) {
        EXPECT_EQ(CReportDBFile_CueList::EosTimeText(c.first, c.second), c.eos) << c.first << "|" << c.second;
        EXPECT_EQ(CReportDBFile_CueList::Vx76CueTimeText(c.first, c.second), c.vx76) << c.first << "|" << c.second;
    }
}

TEST_F(CueListReportTest, TheCueListIsCopiedWithItsRowIDsAndTheSixTimeColumns)
{
    AddCue(1, {{"FocusDelay", "2"}, {"FocusTime", "5"}, {"FadeTime", "3"}});
    AddCue(2, {{"ColourTime", "3"}, {"FadeTime", "3"}, {"DownTime", "5"}, {"TimecodeRaw", 17}});
    // Row 7 keeps its number instead of becoming 3. Its down pair "0" and "4" gives "4", its up
    // pair "1 2"; Vx76CueTime joins FadeTime and DownTime, and with no fade that is "/4".
    AddCue(7, {{"OutdelayTime", "0"}, {"DownTime", "4"}, {"UpDelayTime", "1"}, {"UpTime", "2"}, {"DelayTime", "9"}});
    CReportDBFile_CueList report(context);
    report.PrepareReportDB();
    const auto db = report.GetDatabase();
    EXPECT_EQ(Columns(db, "CueList").size(), 64);
    // A pair without either time is a single space, the Eos joiner with nothing around it.
    EXPECT_EQ(Rows(db, "SELECT rowID, EOSFocusTime, EOSColorTime, EOSBeamTime, EOSUpTime, EOSDownTime, Vx76CueTime, "
                       "TimecodeRaw FROM CueList ORDER BY rowID"),
              (QList<QVariantList>{{1, "2 5", " ", " ", " ", " ", "3", QVariant()},
                                   {2, " ", " 3", " ", " ", " 5", "3/5", 17},
                                   {7, " ", " ", " ", "1 2", "4", "/4", QVariant()}}));
}

TEST_F(CueListReportTest, AnEmptyCueListGivesBothTablesAndNoCommitLine)
{
    CReportDBFile_CueList report(context);
    report.PrepareReportDB();
    EXPECT_EQ(Columns(report.GetDatabase(), "CueList").size(), 64);
    EXPECT_EQ(Columns(report.GetDatabase(), "CueList_CueInfo").size(), 40);
    EXPECT_TRUE(log.lines().filter("CReportDBFile_CueList").isEmpty());
}

TEST_F(CueListReportTest, EachDocumentedCueGetsItsFirstInfoRowWithThePhotosAsPNG)
{
    const QByteArray one = Jpeg(64, 48, Qt::red);
    const QByteArray three = Jpeg(40, 30, Qt::blue);
    // Begins with the first four bytes of a JPEG, then text, so it starts like a photo but does
    // not decode.
    const QByteArray broken = Jpeg(40, 30).left(4) + "not a picture";
    AddCue(1, {{"Part", ""}});
    AddCue(2, {{"Part", ""}});
    AddCue(3, {{"Part", ""}});
    Insert(show, "CueList_CueInfo",
           {{"SequenceID", "1"},
            {"CueNumber", "1"},
            {"Part", ""},
            {"Notes", "first"},
            {"CueNumberAsNumeric", 1.0},
            {"UseImage1", true},
            {"Image1", one},
            {"Image1UseReference", 1},
            {"Image2UseReference", 1},
            {"Image2Caption", "none here"},
            {"Image4", broken},
            {"Image3", three},
            {"Image3VectorData", "1\n40,30\n0,0,1"},
            {"UUID", "I1"}});
    // Same keys as the row above, so cue 1 has two candidates and the first wins.
    Insert(show, "CueList_CueInfo", {{"SequenceID", "1"}, {"CueNumber", "1"}, {"Part", ""}, {"Notes", "second"}});
    // "0" is no match for the empty part, and a NULL part matches nothing.
    Insert(show, "CueList_CueInfo", {{"SequenceID", "1"}, {"CueNumber", "2"}, {"Part", "0"}});
    Insert(show, "CueList_CueInfo", {{"SequenceID", "1"}, {"CueNumber", "3"}, {"Part", QVariant()}});
    CReportDBFile_CueList report(context);
    report.PrepareReportDB();
    const auto db = report.GetDatabase();

    const auto rows = Rows(db, "SELECT fk_CueListID, Notes, Image1, Image1WithAnnotation, Image2, Image2WithAnnotation, Image3, "
                               "Image3WithAnnotation, Image4, Image4WithAnnotation, typeof(Image1UseReference), "
                               "typeof(Image2UseReference), Image2Caption, UUID, UseImage1 FROM CueList_CueInfo");
    ASSERT_EQ(rows.size(), 1);
    const QVariantList& r = rows[0];
    EXPECT_EQ(r[0].toLongLong(), 1);
    EXPECT_EQ(r[1].toString(), "first");
    // Slot 1 has no annotation: its composed picture is the photo alone.
    for (const auto& [column, size] : {std::pair{2, QSize(64, 48)}, {3, QSize(64, 48)}, {6, QSize(40, 30)}, {7, QSize(40, 30)}}) {
        // The column numbers follow the SELECT: 2 and 3 are slot 1, 6 and 7 slot 3, photo first
        // and composed picture second.
        EXPECT_TRUE(r[column].toByteArray().startsWith("\x89PNG")) << column;
        EXPECT_EQ(Decoded(r[column]).size(), size) << column;
    }
    EXPECT_EQ(Decoded(r[3]).pixelColor(32, 24), Decoded(r[2]).pixelColor(32, 24));
    EXPECT_TRUE(r[4].isNull());
    EXPECT_TRUE(r[5].isNull());
    EXPECT_TRUE(r[8].isNull()) << "a photo that does not decode";
    EXPECT_TRUE(r[9].isNull());
    // Both flags were inserted as 1. Slot 1, which has a photo, comes out as text; slot 2, which
    // has none, stays an integer.
    EXPECT_EQ(r[10].toString(), "text");
    EXPECT_EQ(r[11].toString(), "integer");
    EXPECT_EQ(r[12].toString(), "none here");
    // The row's UUID "I1" is not carried over.
    EXPECT_TRUE(r[13].isNull());
    EXPECT_EQ(r[14].toLongLong(), 1);
    // One line each for cues 2 and 3, whose rows did not match.
    EXPECT_EQ(
        log.lines().filter("CReportDBFile_CueList.PrepareCueListReportDB - Getting CueList_CueInfo recordset was Nil").size(), 2);
}

TEST_F(CueListReportTest, AFailedTimingUpdateRaisesTheReportDatabasesOwnError)
{
    AddCue(1, {{"FadeTime", "3"}});
    CReportDBFile_CueList report(context);
    // The first run has to succeed, as it creates the CueList table that the trigger is put on.
    report.PrepareReportDB();
    // A second run whose timing update the report database refuses.
    ASSERT_TRUE(report.GetDatabase()->SQLExecute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON CueList BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    try {
        report.PrepareReportDB();
        FAIL() << "no error raised";
    } catch (const DatabaseException& e) {
        // The trigger's own text arrives without the prefix that a failed copy adds.
        EXPECT_EQ(e.message(), "refused");
    }
}

TEST_F(CueListReportTest, AFailingCueListCopyRaisesWithItsLoggedLine)
{
    AddCue(1, {});
    // The copy needs the show's Macro column, so renaming it makes the INSERT fail.
    ASSERT_TRUE(show->SQLExecute("ALTER TABLE CueList RENAME COLUMN Macro TO Macros"));
    CReportDBFile_CueList report(context);
    try {
        report.PrepareReportDB();
        FAIL() << "no error raised";
    } catch (const DatabaseException& e) {
        EXPECT_TRUE(e.message().startsWith(
            "CReportDBFile_CueList.PrepareCueListReportDB - INSERT INTO destinationDB.CueList from CueList Error: "));
        EXPECT_TRUE(log.contains(e.message()));
    }
    // The table was created before the copy failed, so it has all its columns but no cue.
    EXPECT_EQ(Columns(report.GetDatabase(), "CueList").size(), 64);
    EXPECT_EQ(Value(report.GetDatabase(), "SELECT COUNT(*) FROM CueList").toLongLong(), 0);
}

TEST_F(CueListReportTest, ADocumentationTableThatLacksAColumnEndsThePreparation)
{
    struct Case {
        const char* column;
        bool ends; // else each cue logs that it found no documentation
    };
    // The three matched columns are in the lookup itself: without one of them no cue finds its row.
    for (const Case& c : {Case{"Notes", true}, Case{"CueNumberAsNumeric", true}, Case{"UseImage2", true}, Case{"Image3", true},
                          Case{"Image4UseReference", true}, Case{"Part", false}}) {
        SCOPED_TRACE(c.column);
        const auto damaged = SQLiteDatabase::create();
        ASSERT_TRUE(damaged->CreateDatabase());
        // Each case gets a complete show schema of its own and then loses one column.
        for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
            ASSERT_TRUE(damaged->SQLExecute(ShowDBSchema::CreateTableSQL(table)));
        ASSERT_TRUE(damaged->SQLExecute(QStringLiteral("ALTER TABLE CueList_CueInfo DROP COLUMN ") + c.column))
            << damaged->ErrorMessage().toStdString();
        Insert(damaged, "CueList", {{"rowID", 1}, {"SequenceID", "1"}, {"CueNumber", "1"}, {"Part", ""}});
        ColumnValues info{{"SequenceID", "1"}, {"CueNumber", "1"}, {"Part", ""}, {"Notes", "notes"}, {"UseImage2", true}};
        // The inserted row must not name the dropped column, or the insert itself would fail.
        info.removeIf([&](const auto& v) { return v.first == QLatin1String(c.column); });
        Insert(damaged, "CueList_CueInfo", info);
        context.showDB = damaged;
        log.clear();
        CReportDBFile_CueList report(context);
        if (c.ends) {
            try {
                report.PrepareReportDB();
                FAIL() << "no error raised";
            } catch (const NilObjectException& e) {
                EXPECT_TRUE(e.message().contains(c.column)) << e.message().toStdString();
            }
        } else {
            // Without Part the lookup finds nothing, which is logged like a missing row and does
            // not stop the preparation.
            EXPECT_NO_THROW(report.PrepareReportDB());
            EXPECT_EQ(log.lines().filter("Getting CueList_CueInfo recordset was Nil").size(), 1);
        }
        EXPECT_EQ(Value(report.GetDatabase(), "SELECT COUNT(*) FROM CueList_CueInfo").toLongLong(), 0);
        // The cue is there in either outcome, as the cues are copied before the documentation is
        // looked up.
        EXPECT_EQ(Value(report.GetDatabase(), "SELECT COUNT(*) FROM CueList").toLongLong(), 1);
    }
}
