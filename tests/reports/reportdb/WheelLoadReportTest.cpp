/*
 * Checks the wheel load report database, in which loads own wheels and wheels own slots. A test
 * adds loads to the show and profiles or gobos to the libraries, then runs PrepareReportDB and
 * reads the tables back, or asks for one wheel picture or size directly. The show says what is
 * loaded, the profile supplies notes, layout and the default load to compare with, and the gobo
 * library supplies slot pictures. An unknown profile only leaves fields empty, while a column or
 * library that the drawing needs and cannot reach ends the report with NilObjectException.
 */
#include "ReportDBTestSupport.h"

#include "platform/runtime/OrvException.h"
#include "reports/reportdb/CReportDBFile_WheelLoad.h"

using namespace ORV_ReportDB;

namespace {

class WheelLoadReportTest : public ReportDBTest {
protected:
    // The Scanner profile gives sizes, notes and position counts for some wheels only, so tests
    // can also ask for wheels it says nothing about.
    void SetUp() override
    {
        ReportDBTest::SetUp();
        AddProfile("Scanner", {{"Wheel_DefaultLoad", "Default"},
                               {"Gobo_ViewNote1", "from the front"},
                               {"Colour_ViewNote2", "from the lamp"},
                               {"Gobo_PositionsWheel1", 8},
                               {"Colour_PositionsWheel2", 3},
                               {"Gobo_SizeWheel1", "37.5mm"},
                               {"Gobo_SizeWheel2", "M size"},
                               {"Effect_IsAnimationWheel1", true}});
        // This load goes into the profile library, not the show. The profile names it as its
        // default, and its only filled slot is gobo position 8.
        Insert(profiles, "WheelLoad",
               {{"WheelLoad_Name", "Default"},
                {"WheelLoad_ProfileName", "Scanner"},
                {"GoboLoad_Wh1_NumPositions", 8},
                {"GoboLoad_Wh1_Pos8_Man", "Rosco"},
                {"GoboLoad_Wh1_Pos8_ID", "77"},
                {"UUID", "DL"}});
    }

    // The load's name is the uuid plus " load". Fixtures refer to a load by that name, so "A" is
    // used by fixtures whose WheelLoad is "A load".
    void AddLoad(const QString& uuid, const QString& profile, const ColumnValues& values)
    {
        ColumnValues all{{"UUID", uuid}, {"WheelLoad_Name", uuid + " load"}, {"WheelLoad_ProfileName", profile}};
        all.append(values);
        Insert(show, "WheelLoad", all);
    }
};

} // namespace

TEST_F(WheelLoadReportTest, OnlyTheWheelsALoadUsesGetRowsWithTheirSlotsAndPicture)
{
    AddLoad("A", "Scanner",
            {{"ColourLoad_Wh2_NumPositions", 3},
             {"ColourLoad_Wh2_Pos1_Man", "Lee"},
             {"ColourLoad_Wh2_Pos1_ID", "106"},
             {"ColourLoad_Wh2_Pos1_Title", "Red"}});
    // The fixtures are added with channel 12 before 11. The channel list comes out sorted, with
    // the neighbours joined as "11>12", while the fixture numbers stay unsorted as "107,103".
    Insert(show, "Fixtures", {{"Channel", 12}, {"FixtureNumber", 107}, {"WheelLoad", "A load"}, {"FixtureType", "Scanner"}});
    Insert(show, "Fixtures", {{"Channel", 11}, {"FixtureNumber", 103}, {"WheelLoad", "A load"}, {"FixtureType", "Scanner"}});
    CReportDBFile_WheelLoad report(context);
    report.PrepareReportDB();
    const auto db = report.GetDatabase();
    EXPECT_EQ(Rows(db, "SELECT rowID, WheelLoad_Name, WheelLoad_ProfileName, WheelLoad_ChannelCount, WheelLoad_ChannelList, "
                       "WheelLoad_FixtureCount, WheelLoad_FixtureList, UUID FROM WheelLoad"),
              (QList<QVariantList>{{1, "A load", "Scanner", 2, "11>12", 2, "107,103", QVariant()}}));
    const auto wheels = Rows(db, "SELECT Wheel_Type, Wheel_Number, Wheel_NumPositions, Wheel_TypeName, Wheel_ViewNote, "
                                 "fk_WheelLoad_ID, Wheel_Image FROM WheelLoad_Wheel");
    ASSERT_EQ(wheels.size(), 1);
    // The only wheel row is colour wheel 2, the one wheel the load gives positions for; its note
    // comes from the profile's Colour_ViewNote2.
    EXPECT_EQ(wheels[0].mid(0, 6), (QVariantList{2, 2, 3, "Colour", "from the lamp", 1}));
    EXPECT_TRUE(wheels[0][6].toByteArray().startsWith("\x89PNG"));
    EXPECT_EQ(Decoded(wheels[0][6]).size(), QSize(1500, 1500));
    // All three positions get a row, and the unfilled ones hold empty text.
    EXPECT_EQ(
        Rows(db, "SELECT Slot_Position, Slot_Man, Slot_ID, Slot_Title, fk_Wheel_ID FROM WheelLoad_Slot ORDER BY slot_rowID"),
        (QList<QVariantList>{{1, "Lee", "106", "Red", 1}, {2, "", "", "", 1}, {3, "", "", "", 1}}));
}

TEST_F(WheelLoadReportTest, TheSlotStatesCompareWithTheProfilesDefaultLoad)
{
    // The default load has reference 77 once, at position 8. This load has it at 2 and 5: position
    // 2 uses up that one match and is DEFAULT_OTHER_POSITION, so 5 is left as
    // POSITION_NOT_DEFAULT. Position 1 is empty in both and counts as DEFAULT.
    AddLoad("A", "Scanner",
            {{"GoboLoad_Wh1_NumPositions", 8},
             {"GoboLoad_Wh1_Pos2_Man", "Rosco"},
             {"GoboLoad_Wh1_Pos2_ID", "77"},
             {"GoboLoad_Wh1_Pos5_Man", "Rosco"},
             {"GoboLoad_Wh1_Pos5_ID", "77"},
             {"EffectLoad_Wh1_NumPositions", 1}});
    AddLoad("B", "Ghost", {{"GoboLoad_Wh1_NumPositions", 2}});
    CReportDBFile_WheelLoad report(context);
    report.PrepareReportDB();
    const auto db = report.GetDatabase();
    const auto states = Rows(db, "SELECT s.Slot_Position, s.Slot_Default FROM WheelLoad_Slot s JOIN WheelLoad_Wheel w ON "
                                 "s.fk_Wheel_ID = w.wheel_rowID WHERE w.fk_WheelLoad_ID = 1 AND w.Wheel_Type = 1 ORDER BY "
                                 "s.Slot_Position");
    ASSERT_EQ(states.size(), 8);
    EXPECT_EQ(states[1][1].toString(), "DEFAULT_OTHER_POSITION");
    EXPECT_EQ(states[4][1].toString(), "POSITION_NOT_DEFAULT");
    EXPECT_EQ(states[0][1].toString(), "DEFAULT");
    // Type 3 is an effect wheel; it is called Animation because the profile sets
    // Effect_IsAnimationWheel1.
    EXPECT_EQ(Rows(db, "SELECT Wheel_TypeName, Wheel_Number FROM WheelLoad_Wheel WHERE Wheel_Type = 3"),
              (QList<QVariantList>{{"Animation", 1}}));

    // A profile the library lacks: no view notes, no states, the rest written.
    const auto ghost = Rows(db, "SELECT w.Wheel_ViewNote, s.Slot_Default, w.Wheel_Image FROM WheelLoad_Wheel w JOIN "
                                "WheelLoad_Slot s ON s.fk_Wheel_ID = w.wheel_rowID WHERE w.fk_WheelLoad_ID = 2");
    ASSERT_EQ(ghost.size(), 2);
    for (const QVariantList& r : ghost) {
        EXPECT_TRUE(r[0].isNull());
        EXPECT_TRUE(r[1].isNull());
        EXPECT_TRUE(r[2].isNull()); // no library layout, no picture
    }
}

TEST_F(WheelLoadReportTest, AProfileWithMorePositionsThanTheLoadTableEndsTheReportWithAFailure)
{
    // The show's load table has 20 positions a gobo wheel: position 21 has no column to read.
    AddProfile("Big", {{"Gobo_PositionsWheel1", 21}});
    AddLoad("A", "Big", {{"GoboLoad_Wh1_NumPositions", 21}});
    CReportDBFile_WheelLoad report(context);
    RecordSetPtr row = show->SQLSelect("SELECT * FROM WheelLoad");
    EXPECT_THROW(report.GetWheelImage(1, 1, row.get()), NilObjectException);
    EXPECT_THROW(report.PrepareReportDB(), NilObjectException);

    // All 32 positions of a colour wheel are read.
    AddProfile("Colours", {{"Colour_PositionsWheel1", 32}});
    AddLoad("B", "Colours", {{"ColourLoad_Wh1_NumPositions", 32}});
    // Load A is still in the table, so the row has to be picked by its UUID.
    row = show->SQLSelect("SELECT * FROM WheelLoad WHERE UUID = 'B'");
    EXPECT_EQ(report.GetWheelImage(2, 1, row.get()).size(), QSize(1500, 1500));
}

TEST_F(WheelLoadReportTest, AnUnreadableLayoutPictureIsNoPictureAndLogsNothing)
{
    // The data starts like a JPEG but holds no image. The space after \xd8 matters: without it the
    // b of "broken" would be read as another hex digit of the escape.
    AddProfile("Broken", {{"Gobo_PositionsWheel1", 4}, {"Gobo_WheelImage1", QByteArray("\xff\xd8 broken")}});
    AddLoad("A", "Broken", {{"GoboLoad_Wh1_NumPositions", 4}});
    AddLoad("B", "Broken", {{"GoboLoad_Wh1_NumPositions", 4}});
    CReportDBFile_WheelLoad report(context);
    report.PrepareReportDB();
    EXPECT_TRUE(log.lines().filter("CReportDBFile_WheelLoad.GetWheelImage").isEmpty());
    // COUNT of a column skips NULL, so 2 means that both wheels store a value that is not NULL.
    EXPECT_EQ(Value(report.GetDatabase(), "SELECT COUNT(Wheel_Image) FROM WheelLoad_Wheel").toLongLong(), 2);
}

TEST_F(WheelLoadReportTest, ALibraryGoboIsUsedOnlyWhenItFitsTheWheel)
{
    const QByteArray wheel = Jpeg(1000, 1000, Qt::white);
    const QByteArray mask = Jpeg(100, 100, Qt::black);
    AddProfile("Fit", {{"Gobo_PositionsWheel1", 4},
                       {"Gobo_WheelImage1", wheel},
                       {"Gobo_PositionMask1", mask},
                       {"Gobo_CentreToPositionPixels1", 300},
                       {"Gobo_OpenPosition1", 3},
                       {"Gobo_SizeWheel1", "37.5mm"}});
    AddLoad("A", "Fit", {{"GoboLoad_Wh1_NumPositions", 4}, {"GoboLoad_Wh1_Pos2_Man", "Rosco"}, {"GoboLoad_Wh1_Pos2_ID", "77"}});
    CReportDBFile_WheelLoad report(context);
    RecordSetPtr row = show->SQLSelect("SELECT * FROM WheelLoad");
    // Drawn while the gobo library has no matching entry, this picture is the baseline for the
    // comparisons below.
    const QImage empty = report.GetWheelImage(1, 1, row.get());
    ASSERT_EQ(empty.size(), QSize(1500, 1500));

    Insert(gobos, "GoboLib",
           {{"Manufacturer", "Rosco"},
            {"Reference1", "77"},
            {"Size1", "XL"},
            {"IsSquare", true},
            {"Image", Jpeg(100, 100, Qt::red)}});
    // Manufacturer and reference match, but XL does not fit the profile's 37.5mm, so the slot
    // stays as it was.
    EXPECT_EQ(report.GetWheelImage(1, 1, row.get()), empty) << "a gobo of another size is not shown";
    ASSERT_TRUE(gobos->SQLExecute("UPDATE GoboLib SET Size1 = '37.5'"));
    // "37.5" matches "37.5mm" without the unit. The same report object must find the changed
    // entry, so it may not reuse its earlier answer.
    EXPECT_NE(report.GetWheelImage(1, 1, row.get()), empty);
    // Without a gobo library a position with a reference cannot be looked up: the report ends with that failure.
    context.goboDB.reset();
    CReportDBFile_WheelLoad withoutGobos(context);
    EXPECT_THROW(withoutGobos.GetWheelImage(1, 1, row.get()), NilObjectException);
    EXPECT_THROW(withoutGobos.PrepareReportDB(), NilObjectException);
    // Only a position with a reference needs the library. With the reference cleared, the picture
    // can be drawn without one; the row is read again to pick up the change.
    ASSERT_TRUE(show->SQLExecute("UPDATE WheelLoad SET GoboLoad_Wh1_Pos2_ID = ''"));
    row = show->SQLSelect("SELECT * FROM WheelLoad");
    EXPECT_EQ(withoutGobos.GetWheelImage(1, 1, row.get()), empty) << "no reference, nothing to look up";
    // No load row, or a profile the library lacks: no picture.
    EXPECT_TRUE(report.GetWheelImage(1, 1, nullptr).isNull());
}

TEST_F(WheelLoadReportTest, ARoundGoboShowsInsideItsEllipseOnBlack)
{
    QImage source(100, 80, QImage::Format_RGB32);
    source.fill(Qt::red);
    // The false marks a gobo that is not square, which is masked to an ellipse. The ellipse stops
    // short of the edges: the corner (2, 2) is black, and so is (50, 3) at the top middle, while
    // the centre (50, 40) keeps its red. With true the source comes back unchanged.
    const QImage round = CReportDBFile_WheelLoad::SlotPicture(source, false);
    EXPECT_EQ(round.size(), QSize(100, 80));
    EXPECT_EQ(round.format(), QImage::Format_ARGB32);
    EXPECT_EQ(round.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(round.pixel(50, 3), qRgb(0, 0, 0));
    EXPECT_EQ(round.pixel(50, 40), qRgb(255, 0, 0));
    EXPECT_EQ(CReportDBFile_WheelLoad::SlotPicture(source, true), source);
    EXPECT_TRUE(CReportDBFile_WheelLoad::SlotPicture(QImage(), false).isNull());
    // At 8 pixels wide the margin leaves nothing of the ellipse, so even the centre (4, 20) is
    // black.
    QImage tiny(8, 40, QImage::Format_RGB32);
    tiny.fill(Qt::red);
    EXPECT_EQ(CReportDBFile_WheelLoad::SlotPicture(tiny, false).pixel(4, 20), qRgb(0, 0, 0));
}

TEST_F(WheelLoadReportTest, TheWheelSizeIsTheLibraryProfilesColumnOfThatWheel)
{
    CReportDBFile_WheelLoad report(context);
    // The first number picks the kind of wheel, 1 gobo, 2 colour, 3 effect, and the second the
    // wheel. A kind of 0, a size not given or an unknown profile gives empty text.
    EXPECT_EQ(report.GetWheelSize("Scanner", 1, 2), "M size");
    EXPECT_EQ(report.GetWheelSize("Scanner", 1, 1), "37.5mm");
    EXPECT_EQ(report.GetWheelSize("Scanner", 2, 4), "");
    EXPECT_EQ(report.GetWheelSize("Scanner", 0, 1), "");
    EXPECT_EQ(report.GetWheelSize("Ghost", 1, 1), "");
    // The apostrophe would end a quoted SQL string early if the name were put into the query
    // unescaped.
    AddProfile("O'Brien", {{"Effect_SizeWheel3", "small"}});
    EXPECT_EQ(report.GetWheelSize("O'Brien", 3, 3), "small");
}

TEST_F(WheelLoadReportTest, AShowWithoutLoadsGivesTheThreeEmptyTables)
{
    CReportDBFile_WheelLoad report(context);
    report.PrepareReportDB();
    for (const char* table : {"WheelLoad", "WheelLoad_Wheel", "WheelLoad_Slot"}) {
        // The columns prove that the table was created; the count then shows that it is empty.
        EXPECT_FALSE(Columns(report.GetDatabase(), table).isEmpty()) << table;
        EXPECT_EQ(Value(report.GetDatabase(), QString("SELECT COUNT(*) FROM ") + table).toLongLong(), 0) << table;
    }
}

TEST_F(WheelLoadReportTest, AGoboLibraryThatLacksAColumnTheDrawingReadsEndsTheReport)
{
    AddProfile("Fit", {{"Gobo_PositionsWheel1", 4}, {"Gobo_SizeWheel1", "37.5mm"}});
    AddLoad("A", "Fit", {{"GoboLoad_Wh1_NumPositions", 4}, {"GoboLoad_Wh1_Pos2_Man", "Rosco"}, {"GoboLoad_Wh1_Pos2_ID", "77"}});
    for (const char* column : {"IsFullField", "IsAColour", "IsSquare", "Image"}) {
        SCOPED_TRACE(column);
        const auto library = SQLiteDatabase::create();
        ASSERT_TRUE(library->CreateDatabase());
        ASSERT_TRUE(library->SQLExecute(ShowDBSchema::CreateTableSQL(LibraryDBSchema::GoboLib())));
        ASSERT_TRUE(library->SQLExecute(QStringLiteral("ALTER TABLE GoboLib DROP COLUMN ") + column))
            << library->ErrorMessage().toStdString();
        // The size has to fit the profile's 37.5mm, otherwise the gobo is turned down and its
        // picture is not drawn.
        ColumnValues gobo{{"Manufacturer", "Rosco"},
                          {"Reference1", "77"},
                          {"Size1", "37.5"},
                          {"IsSquare", true},
                          {"IsFullField", true},
                          {"IsAColour", true},
                          {"Image", Jpeg(100, 100, Qt::red)}};
        // The dropped column's value has to go too, or the insert itself would fail.
        gobo.removeIf([&](const auto& v) { return v.first == QLatin1String(column); });
        Insert(library, "GoboLib", gobo);
        // The library is swapped in before the report is built from this context.
        context.goboDB = library;
        CReportDBFile_WheelLoad report(context);
        EXPECT_THROW(report.PrepareReportDB(), NilObjectException);
    }
}
