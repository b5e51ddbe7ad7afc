/*
 * Fills the show's PresetData_PresetInfo table, runs CReportDBFile_PresetDoc on it and reads back
 * the PresetDoc_Preset and PresetDoc_Channel tables of the report file. Presets and channels share
 * the one source table: IsChannelEntry tells them apart, and a channel points to its preset by
 * PresetUUID. In the report the link is fk_Preset_ID, the preset's new row number. Two tests call
 * PrepareReportDB twice on one object, with a trigger added in between, to see how failed inserts
 * are handled and logged.
 */
#include "ReportDBTestSupport.h"

#include "photos/display/COffscreenPhoto.h"
#include "reports/reportdb/CReportDBFile_PresetDoc.h"

using namespace ORV_ReportDB;

namespace {

class PresetDocReportTest : public ReportDBTest {
protected:
    // PresetID becomes the row number as text, so a result such as "2" can be traced back to the
    // row that was added. The extra values go in after the defaults.
    void AddPreset(int rowID, const QString& uuid, int order, const ColumnValues& values = {})
    {
        ColumnValues all{{"rowID", rowID},
                         {"UUID", uuid},
                         {"IsChannelEntry", false},
                         {"PresetID", QString::number(rowID)},
                         {"PresetOrder", order}};
        all.append(values);
        Insert(show, "PresetData_PresetInfo", all);
    }
    // The PresetUUID decides which preset owns the channel. A PresetID passed in the extra values
    // is the channel's own copy and need not agree with the owner's.
    void AddChannel(int rowID, const QString& presetUUID, int channel, int fixture, const ColumnValues& values = {})
    {
        ColumnValues all{{"rowID", rowID},           {"UUID", QString("C%1").arg(rowID)}, {"IsChannelEntry", true},
                         {"PresetUUID", presetUUID}, {"ChannelNumber", channel},          {"FixtureNumber", fixture}};
        all.append(values);
        Insert(show, "PresetData_PresetInfo", all);
    }
};

} // namespace

TEST_F(PresetDocReportTest, PresetsInUseAndTheirChannelsAreWrittenInPresetOrder)
{
    // PresetOrder decides the report's row numbers: B (1) becomes row 1, A (2) row 2 and D (4) row
    // 3. C is marked unused and dropped, while A's NULL in that column counts as in use.
    AddPreset(1, "A", 2, {{"PresetUnused", QVariant()}, {"Priority", 0}, {"Notes", "wide"}});
    AddPreset(2, "B", 1, {{"PresetUnused", false}, {"Priority", 7}});
    AddPreset(3, "C", 3, {{"PresetUnused", true}});
    AddPreset(4, "D", 4, {{"PresetUnused", false}, {"Priority", 2}});
    AddChannel(10, "A", 101, 0, {{"PresetID", "12"}});
    AddChannel(11, "A", 102, 0, {{"PresetID", "12"}});
    // Neither of these two may reach the report: the first belongs to the unused preset, the
    // second to a UUID that no preset has.
    AddChannel(12, "C", 103, 0);
    AddChannel(13, "Z", 104, 0);
    CReportDBFile_PresetDoc report(context);
    report.PrepareReportDB();
    const auto db = report.GetDatabase();

    // Priority counts from 1 into the six names of the context, so 2 is the second name, "Tidy
    // Focus". 0 gives "Unassigned" and 7, past the end, "Undefined", yet the number itself is kept
    // in PriorityAsNumeric.
    EXPECT_EQ(
        Rows(db, "SELECT rowID, PresetID, Priority, PriorityAsNumeric, ChannelFixtureList FROM PresetDoc_Preset ORDER BY rowID"),
        (QList<QVariantList>{{1, "2", "Undefined", 7, "No Channels"},
                             {2, "1", "Unassigned", 0, "101>102"},
                             {3, "4", "Tidy Focus", 2, "No Channels"}}));
    // The key 2 is preset A's row in the report, not its row 1 in the show.
    EXPECT_EQ(Rows(db, "SELECT ChannelNumber, fk_Preset_ID, PresetID FROM PresetDoc_Channel ORDER BY rowID"),
              (QList<QVariantList>{{101, 2, "12"}, {102, 2, "12"}}));
    // The log names the PresetID stored with the channel, 12, although the owning preset's is 1.
    EXPECT_EQ(log.lines().filter("Preset: "), (QStringList{"Preset: 12 Channel: 101", "Preset: 12 Channel: 102"}));
    EXPECT_EQ(Value(db, "SELECT COUNT(*) FROM PresetDoc_Preset WHERE UUID IS NULL AND PresetRowID IS NULL AND "
                        "PresetIDAsNumeric IS NULL AND ChannelsUsePreset IS NULL")
                  .toLongLong(),
              3);
}

TEST_F(PresetDocReportTest, PhotosAreWrittenAgainAsJPEGAndEachGetsItsAnnotatedRendering)
{
    // Stored at a quality other than the encoder's default, so a copy of the bytes shows.
    const QByteArray plain = Jpeg(120, 90, Qt::blue, 95);
    const QByteArray annotatedSource = Jpeg(80, 60, Qt::green, 95);
    const QString drawing = "1\n80,60\n0,0,True"; // no shapes, but greyscale
    // Image1 has no drawing, Image2 has one, Image3 does not decode and Image4 is absent, which
    // covers the four ways a photo slot can be filled.
    AddPreset(1, "A", 1,
              {{"UseImage1", false},
               {"Image1", plain},
               {"Image2", annotatedSource},
               {"Image2VectorData", drawing},
               {"Image3", QByteArray("not a picture")},
               {"Image1Caption", "front"}});
    CReportDBFile_PresetDoc report(context);
    report.PrepareReportDB();
    const auto row = Rows(report.GetDatabase(), "SELECT Image1, Image1WithAnnotations, Image2, Image2WithAnnotations, Image3, "
                                                "Image3WithAnnotations, Image4, Image4WithAnnotations, Image1Caption, UseImage1 "
                                                "FROM PresetDoc_Preset")
                         .value(0);
    ASSERT_EQ(row.size(), 10);
    struct Case {
        // The position in the SELECT above, counted from 0.
        int column;
        QByteArray source;
        QSize size;
    };
    // Columns 0 and 1 both come from the plain photo, 2 and 3 both from the annotated one. Bytes
    // that differ from the source at an unchanged size show a fresh encoding without scaling.
    for (const Case& c : {Case{0, plain, {120, 90}}, Case{1, plain, {120, 90}}, Case{2, annotatedSource, {80, 60}},
                          Case{3, annotatedSource, {80, 60}}}) {
        const QByteArray stored = row[c.column].toByteArray();
        EXPECT_TRUE(stored.startsWith("\xff\xd8")) << c.column; // JPEG
        EXPECT_NE(stored, c.source) << c.column;
        EXPECT_EQ(Decoded(stored).size(), c.size) << c.column;
    }
    // No annotation text: the photo alone.
    EXPECT_EQ(Decoded(row[1]).pixelColor(60, 45).blue(), Decoded(row[0]).pixelColor(60, 45).blue());
    // The middle of the 80 by 60 photo. Pure green has red near 0 and green near 255, so near
    // equality can come only from the greyscale step; the margin of 8 allows for JPEG loss.
    const QColor centre = Decoded(row[3]).pixelColor(40, 30);
    EXPECT_NEAR(centre.red(), centre.green(), 8); // drawn through the greyscale adjustment
    // Undecodable bytes and a missing photo both end as NULL in the photo column and in its
    // annotated twin.
    EXPECT_TRUE(row[4].isNull());
    EXPECT_TRUE(row[5].isNull());
    EXPECT_TRUE(row[6].isNull());
    EXPECT_TRUE(row[7].isNull());
    EXPECT_EQ(row[8].toString(), "front");
    // UseImage1 is carried over as 0, but it did not keep Image1 from being written above.
    EXPECT_EQ(row[9].toLongLong(), 0);
}

TEST_F(PresetDocReportTest, ARefusedPresetLeavesItsChannelsRefusedByTheForeignKey)
{
    // The first run stores this pair normally, which is where the one channel row counted at the
    // end comes from.
    AddPreset(1, "A", 1);
    AddChannel(10, "A", 5, 0);
    CReportDBFile_PresetDoc report(context);
    report.PrepareReportDB();
    // A second run: its CREATE TABLEs fail, and a trigger refuses the preset row.
    ASSERT_TRUE(report.GetDatabase()->SQLExecute(
        "CREATE TRIGGER refuse BEFORE INSERT ON PresetDoc_Preset BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    log.clear();
    EXPECT_THROW(report.PrepareReportDB(), DatabaseException);
    // Table creation and row insertion log under two slightly different method names, and the
    // checks match that text literally.
    EXPECT_TRUE(log.contains("CReportDBFile_PresetDoc.PreparePresetDocReportDB - mDatabase PresetDoc_Preset Error: "));
    EXPECT_TRUE(log.contains("CReportDBFile_PresetDoc.PreparePresetFocReportDB - AddRow PresetDoc_Preset Error: refused"));
    EXPECT_TRUE(log.contains("CReportDBFile_PresetDoc.PreparePresetFocReportDB - AddRow PresetDoc_Channel Error: "));
    // Still the first run's row. The second run's channel had no stored preset to point to, so it
    // was refused and did not become a second row.
    EXPECT_EQ(Value(report.GetDatabase(), "SELECT COUNT(*) FROM PresetDoc_Channel").toLongLong(), 1);
}

TEST_F(PresetDocReportTest, EachInsertStandsByItselfWhenALaterOneUndoesItsOwnWork)
{
    AddPreset(1, "A", 1);
    AddPreset(2, "B", 2);
    AddPreset(3, "C", 3);
    CReportDBFile_PresetDoc report(context);
    report.PrepareReportDB();
    // A second run whose second preset row undoes its statement, and any enclosing transaction with it.
    ASSERT_TRUE(report.GetDatabase()->SQLExecute("CREATE TRIGGER undo AFTER INSERT ON PresetDoc_Preset WHEN NEW.PresetID = '2' "
                                                 "BEGIN SELECT RAISE(ROLLBACK, 'undone'); END"));
    log.clear();
    EXPECT_THROW(report.PrepareReportDB(), DatabaseException); // its CREATE TABLE failed
    // The first three are from the first run, the last two from the second. Had the inserts shared
    // a transaction, undoing "2" would have taken the second run's "1" with it.
    EXPECT_EQ(Rows(report.GetDatabase(), "SELECT PresetID FROM PresetDoc_Preset ORDER BY rowID"),
              (QList<QVariantList>{{"1"}, {"2"}, {"3"}, {"1"}, {"3"}}));
    EXPECT_TRUE(log.contains("CReportDBFile_PresetDoc.PreparePresetFocReportDB - AddRow PresetDoc_Preset Error: undone"));
    EXPECT_FALSE(log.contains("Committing changes"));
}

TEST_F(PresetDocReportTest, TheChannelListTakesFixtureNumbersAboveZeroAndJoinsRuns)
{
    struct Case {
        const char* name;
        QList<std::pair<int, int>> entries; // channel, fixture
        const char* expected;
    };
    // Neighbouring numbers join with ">", so 1, 2, 3, 5 gives "1>3,5". A fixture number above zero
    // replaces the channel, so 7 with fixture 101 is listed as 101, sorted after 8; fixture -3
    // falls back to channel 4. A repeated 6 is kept and does not form a run.
    const QList<Case> cases{{"no rows", {}, "No Channels"},
                            {"runs", {{1, 0}, {2, 0}, {3, 0}, {5, 0}}, "1>3,5"},
                            {"one", {{12, 0}}, "12"},
                            {"fixture and channel", {{7, 101}, {8, 0}}, "8,101"},
                            {"negative fixture", {{4, -3}}, "4"},
                            {"twice", {{6, 0}, {6, 0}}, "6,6"}};
    // Runs on across the cases, since all rows go into one table and need their own rowID. The
    // case name serves as the preset's UUID and keeps the groups apart.
    int row = 1;
    for (const Case& c : cases) {
        for (const auto& [channel, fixture] : c.entries)
            AddChannel(row++, c.name, channel, fixture);
    }
    CReportDBFile_PresetDoc report(context);
    // The string is built from the show's channel rows alone: no preset rows exist here and
    // PrepareReportDB has not been called.
    for (const Case& c : cases)
        EXPECT_EQ(report.BuildPresetChannelString(c.name), c.expected) << c.name;
    EXPECT_EQ(report.BuildPresetChannelString(""), "No Channels");
    EXPECT_EQ(report.GetReportType(), "preset_doc");
}
