/*
 * Checks the table of fixture list columns and how a view turns it into a grid. The first test
 * compares the table with a literal copy; the rest work on the view inside a RigViewWindow. A
 * comma-separated list of titles is read into one position per column key, SetNumColumns then sets
 * up the grid from those positions, and GetListColumnsAsString writes the titles back. So a test
 * reads a list or takes the default set, calls SetNumColumns, and looks at the grid after that.
 * The flag given to SetNumColumns chooses between the width properties and the table's reset
 * widths.
 */
#include "RigViewWindow.h"

#include "common/listsheet/ListSheet.h"
#include "rig/view/RigDataColumn.h"

#include <gtest/gtest.h>

namespace {

// The grid hands out its widths as one comma-separated string. Splitting an empty string gives a
// list with one empty entry, not an empty list.
QStringList gridWidths(const cntRigData& view) { return view.listFixture()->ColumnWidths().split(QLatin1Char(',')); }

QStringList gridHeadings(const cntRigData& view)
{
    // Reads what the grid displays, which can differ from the titles written by
    // GetListColumnsAsString: a user column is headed with the show's own name.
    QStringList headings;
    for (int64_t c = 0; c < view.listFixture()->Cols(); ++c)
        headings << view.listFixture()->Heading(c);
    return headings;
}

// The table pinned row by row: key, title, first field, widths and default
// position, in the order in which the grid's columns are set up.
TEST(RigDataColumnTable, HoldsTheFiftyNineColumnsInSetUpOrder)
{
    // The initial width is what a new view holds, the reset width is what SetNumColumns(true) puts
    // in its place, and a position of -1 leaves the column out of the default set.
    struct Row {
        const char* key;
        const char* title;
        const char* field;
        int initial, reset, position;
    };
    // Key, title and field are three separate names and may all differ: key Profile has title DMX
    // Mode and field DMXProfile. The positions that are not -1 must run from 0 to 12 without a gap
    // or a repeat, as they become the grid's column numbers.
    const Row expected[] = {
        {"Accessory", "Accessory", "Accessory", 60, 60, -1},
        {"Address", "Address", "DMXUniverse", 60, 60, 4},
        {"BAddress", "Beam Address", "BeamDMXUniverse", 60, 60, -1},
        {"Baffle", "Baffle", "Baffle", 60, 60, -1},
        {"Bay1Option", "Option Bay 1", "Bay1Option", 90, 90, 6},
        {"Bay2Option", "Option Bay 2", "Bay2Option", 90, 90, 7},
        {"CAddress", "Colour Address", "ColourDMXUniverse", 80, 60, -1},
        {"Channel", "Channel", "Channel", 70, 70, 0},
        {"CaseColour", "Case Colour", "CaseColour", 60, 60, -1},
        {"Circuit", "Circuit", "SupplyCircuit", 60, 60, -1},
        {"ConsoleID", "Console ID", "ConsoleID", 60, 60, -1},
        {"ConsoleFixtureProfile", "Console Fixture Profile", "ConsoleFixtureProfile", 100, 60, -1},
        {"ConsolePatchLayer", "Console Patch Layer", "ConsolePatchLayer", 60, 60, -1},
        {"DeviceType", "Device Type", "DeviceType", 60, 60, -1},
        {"ExternalID", "External ID", "ExternalID", 60, 60, -1},
        {"Filter", "Filter", "ColourFilter", 60, 60, -1},
        {"FixtureType", "Fixture Type", "FixtureType", 80, 90, 1},
        {"FixtureID", "Fixture ID", "FixtureID", 60, 60, -1},
        {"FixtureNumber", "Fixture Number", "FixtureNumber", 80, 60, -1},
        {"FixtureOptionState", "Fixture Options", "FixtureOptionState", 80, 60, -1},
        {"FixturePower", "Fixture Power", "FixturePower", 80, 80, -1},
        {"Frost", "Frost", "FrostInstalled", 60, 60, -1},
        {"GateGobo", "Gate Gobo", "GateGobo", 60, 60, -1},
        {"GoboColourLoad", "Gobo/Colour Load", "WheelLoad", 150, 150, 5},
        {"Mounting", "Mounting", "Mounting", 80, 60, -1},
        {"IAddress", "Intensity Address", "IntensityDMXUniverse", 100, 80, -1},
        {"InstrumentType", "Instrument Type", "InstrumentType", 60, 60, -1},
        {"InternalLens", "Internal Lens", "InternalLens", 85, 85, 9},
        {"Lamp", "Lamp", "Lamp", 60, 60, 10},
        {"LampPower", "Lamp Power", "LampPower", 80, 80, -1},
        {"Lens", "Lens", "FrontLens", 50, 60, 8},
        {"LocationX", "Location X", "LocationX", 60, 60, -1},
        {"LocationY", "Location Y", "LocationY", 60, 60, -1},
        {"LocationZ", "Location Z", "LocationZ", 60, 60, -1},
        {"MatchFlag", "Match Flag", "MatchFlag", 60, 60, -1},
        {"Name", "Label", "Name", 80, 80, -1},
        {"NumChans", "DMX Slots", "NumDMXChans", 80, 80, 12},
        {"Orientation", "Orientation", "Orientation", 60, 60, -1},
        {"Position", "Position", "Position", 60, 60, 2},
        {"Profile", "DMX Mode", "DMXProfile", 80, 80, 11},
        {"Purpose", "Purpose", "Purpose", 60, 60, -1},
        {"Repeater", "Repeater", "Repeater", 60, 60, -1},
        {"RepeaterPort", "Repeater Port", "RepeaterPort", 60, 60, -1},
        {"RotationX", "Rotation X", "RotationX", 60, 60, -1},
        {"RotationY", "Rotation Y", "RotationY", 60, 60, -1},
        {"RotationZ", "Rotation Z", "RotationZ", 60, 60, -1},
        {"SerialNumber", "Serial Number", "SerialNumber", 70, 70, -1},
        {"SupplyAddress", "Supply Address", "SupplyDMXUniverse", 60, 60, -1},
        {"System", "System", "DMXSystem", 50, 60, -1},
        {"SupplyMulti", "Multicore", "SupplyMulti", 50, 60, -1},
        {"SupplyMultiWay", "Multicore Way", "SupplyMultiWay", 60, 60, -1},
        {"UnitNum", "Unit Number", "UnitNumber", 42, 42, 3},
        {"User1", "User 1", "UserField1", 60, 60, -1},
        {"User2", "User 2", "UserField2", 60, 60, -1},
        {"User3", "User 3", "UserField3", 60, 60, -1},
        {"User4", "User 4", "UserField4", 60, 60, -1},
        {"User5", "User 5", "UserField5", 60, 60, -1},
        {"User6", "User 6", "UserField6", 60, 60, -1},
        {"Weight", "Weight", "Weight", 60, 60, -1},
    };
    const auto& table = RigDataColumn::All();
    // This has to stop the test on a mismatch, because the loop runs to the table's size and would
    // read past the end of the expected rows if the table had grown.
    ASSERT_EQ(table.size(), std::size(expected));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(table[i].key, QLatin1String(expected[i].key));
        EXPECT_EQ(table[i].title, QLatin1String(expected[i].title));
        // In the table itself the tag equals the title for every column, the user columns
        // included; a name set for the show changes the heading but not the tag.
        EXPECT_EQ(table[i].Tag(), QLatin1String(expected[i].title));
        // The first field alone is compared, so a change to later entries of a column's field list
        // has to be checked elsewhere.
        EXPECT_EQ(table[i].fields.value(0), QLatin1String(expected[i].field));
        EXPECT_EQ(table[i].initialWidth, expected[i].initial);
        EXPECT_EQ(table[i].resetWidth, expected[i].reset);
        EXPECT_EQ(table[i].defaultPosition, expected[i].position);
    }
}

// googletest builds a new fixture for every test, so positions and widths set in one test do not
// reach the next. The window must stay declared above the view, since the reference is bound from
// it and members are initialised in order of declaration.
class RigColumns : public ::testing::Test {
protected:
    RigViewWindow window;
    cntRigData& view = *window.view;
};

TEST_F(RigColumns, ANewViewStartsEmptyWithEveryPositionZeroAndInitialWidths)
{
    // Position 0 here does not mean that a column is shown first: nothing has been read yet.
    // Reading a list is what sets the columns it leaves out to -1.
    for (const RigDataColumn& c : RigDataColumn::All()) {
        EXPECT_EQ(view.MainColumn(c.key), 0) << c.key.toStdString();
        EXPECT_EQ(view.MainColumnWidth(c.key), c.initialWidth) << c.key.toStdString();
    }
    // An unknown key gives the same -1 as a hidden column, so a caller cannot tell the two apart
    // by the position.
    EXPECT_EQ(view.MainColumn(QStringLiteral("Bogus")), -1);
    EXPECT_TRUE(view.mFilterField.isEmpty());
    EXPECT_TRUE(view.mSortString.isEmpty());
    EXPECT_EQ(view.mMouseMode, 0);
    EXPECT_FALSE(view.mGridRigDataHasFocus);
    EXPECT_FALSE(view.mClickedInEditField);
    // No columns have been set up, so the list is empty although every position is 0. Qt treats a
    // null and an empty QString as equal here.
    EXPECT_EQ(view.GetListColumnsAsString(), QString());
}

TEST_F(RigColumns, ReadingAListPlacesRecognisedTitlesOnly)
{
    // Each case feeds text in and compares what is written back, which also shows the form a list
    // takes once it has been normalised.
    struct Case {
        const char* text;
        const char* shown; // the column list written back after set-up
    };
    // Unknown titles and empty entries are dropped without using up a position, so in the first
    // case Fixture Type gets 1, not 2. Spaces around a title and its case do not matter, a
    // repeated title keeps its first place, and DMX Profile is accepted as another name for DMX
    // Mode.
    const Case cases[] = {
        {"Channel,Bogus,Fixture Type,,", "Channel,Fixture Type"},
        {"Position,Nothing,Channel", "Position,Channel"},
        {" Channel,channel", "Channel"},
        {"DMX Profile", "DMX Mode"},
        {"User 2,Label,WEIGHT", "User 2,Label,Weight"},
        {"Channel,Lamp,Channel", "Channel,Lamp"},
        {"", ""},
        {"Nonsense", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same view serves all the cases, so each read has to replace the previous list in
        // full: the empty text comes after Channel,Lamp and must leave no column behind.
        view.SetCurrentColumnsFromString(QString::fromLatin1(c.text));
        view.SetNumColumns(false);
        EXPECT_EQ(view.GetListColumnsAsString(), QLatin1String(c.shown));
        // Empty parts are skipped so that an expected empty list counts as 0 columns; a plain
        // split would make it 1.
        EXPECT_EQ(view.listFixture()->Cols(), QString::fromLatin1(c.shown).split(',', Qt::SkipEmptyParts).size());
    }
    // SetNumColumns is left out this time: the positions are already there once the text has been
    // read, before the grid is touched.
    view.SetCurrentColumnsFromString(QStringLiteral("Channel,Bogus,Fixture Type,,"));
    int shown = 0;
    for (const RigDataColumn& c : RigDataColumn::All())
        shown += view.MainColumn(c.key) >= 0;
    // Exactly two positions of 0 or more means that the other 57 columns were hidden, including
    // those placed by earlier cases.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(view.MainColumn(QStringLiteral("Channel")), 0);
    EXPECT_EQ(view.MainColumn(QStringLiteral("FixtureType")), 1);
}

TEST_F(RigColumns, TheDefaultSetReadsBackToItself)
{
    view.SetDefaultColumns();
    view.SetNumColumns(false);
    const QString stored = view.GetListColumnsAsString();
    // The list runs in order of position, not in table order, and uses titles rather than keys:
    // key Profile appears as DMX Mode and key NumChans as DMX Slots.
    EXPECT_EQ(stored, QStringLiteral("Channel,Fixture Type,Position,Unit Number,Address,Gobo/Colour Load,Option Bay 1,"
                                     "Option Bay 2,Lens,Internal Lens,Lamp,DMX Mode,DMX Slots"));
    // Compared with the table afterwards, this covers the 46 hidden columns too, whose position
    // must come back as -1.
    view.SetCurrentColumnsFromString(stored);
    for (const RigDataColumn& c : RigDataColumn::All())
        EXPECT_EQ(view.MainColumn(c.key), c.defaultPosition) << c.key.toStdString();
}

TEST_F(RigColumns, WidthsComeFromTheWidthPropertiesOrTheirResetValues)
{
    view.SetDefaultColumns();
    view.SetNumColumns(false);
    // With false the width properties are used, which still hold the initial widths: 80 for
    // Fixture Type and 50 for Lens.
    EXPECT_EQ(gridWidths(view), QString("70,80,60,42,60,150,90,90,50,85,60,80,80").split(','));
    // The default set fills positions 0 to 12, so 13 and 14 add two columns at the right end
    // without leaving a gap.
    view.SetMainColumn(QStringLiteral("FixturePower"), 13);
    view.SetMainColumn(QStringLiteral("FixtureOptionState"), 14);
    // With true the reset widths take over: Fixture Type goes from 80 to 90, Lens from 50 to 60
    // and Fixture Options is set up at 60 instead of 80.
    view.SetNumColumns(true);
    EXPECT_EQ(gridWidths(view), QString("70,90,60,42,60,150,90,90,60,85,60,80,80,80,60").split(','));
    // The reset also writes the new width back to the property, so a later set-up with false would
    // keep 60.
    EXPECT_EQ(view.MainColumnWidth(QStringLiteral("Lens")), 60);
    // A hidden column's width property is left alone by a reset.
    EXPECT_EQ(view.MainColumnWidth(QStringLiteral("ConsoleFixtureProfile")), 100);
}

TEST_F(RigColumns, UserColumnsShowTheShowsNamesAndKeepTheirTags)
{
    // The name belongs to the show and affects the heading only. The stored list must keep the
    // title User 1, since that is what reading a list recognises.
    window.prefs->SetUserColumnName(1, QStringLiteral("Gel Frame"));
    view.SetCurrentColumnsFromString(QStringLiteral("Channel,User 1"));
    view.SetNumColumns(false);
    EXPECT_EQ(gridHeadings(view), (QStringList{"Channel", "Gel Frame"}));
    EXPECT_EQ(view.GetListColumnsAsString(), QStringLiteral("Channel,User 1"));
    // A shown user column is found by its tag as well as by its heading, and both give the same
    // grid column.
    EXPECT_EQ(view.GetFixturesListColumnByName(QStringLiteral("User 1")), 1);
    EXPECT_EQ(view.GetFixturesListColumnByName(QStringLiteral("Gel Frame")), 1);
    // Position is a real title but is not in this list, so it gives -1 just like the unknown name
    // below it.
    EXPECT_EQ(view.GetFixturesListColumnByName(QStringLiteral("Position")), -1);
    EXPECT_EQ(view.GetFixturesListColumnByName(QStringLiteral("Bogus")), -1);
}

TEST_F(RigColumns, StatusTextCountsOverlaps)
{
    view.DisplayStatus();
    // The count is set by hand; nothing in this test works out overlaps. The window keeps the text
    // from each DisplayStatus call, so the list shows both states in order.
    view.mDMXOverlapCount = 3;
    view.DisplayStatus();
    EXPECT_EQ(window.generalStatus, (QStringList{"No Errors.", "3 Overlapping DMX addresses."}));
    EXPECT_EQ(view.GetGeneralStatusText(), QStringLiteral("3 Overlapping DMX addresses."));
}

} // namespace
