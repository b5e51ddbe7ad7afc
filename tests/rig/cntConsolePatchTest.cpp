#include "rig/console/cntConsolePatch.h"

#include "common/listsheet/ListBoxAltRows.h"
#include "db/RecordSet.h"
#include "db/TestShowDocument.h"
#include "platform/runtime/OrvException.h"
#include "records/console/CConsoleFixtureProfile.h"
#include "rig/console/ConsolePatchColumnSets.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// One Patch row whose every text column holds its own name, so a cell shows which
// column filled it; the integers are distinct numbers.
void InsertNamedPatchRow(SQLiteDatabase& db)
{
    ASSERT_TRUE(db.SQLExecute(
        "INSERT INTO Patch (Channel, Fixture, FixtureTypeID, Type, Name, DeviceGroup, DMXAddress, DMXUniverse, Swap, "
        "DMXPanInv, DMXTiltInv, FuncPan, FuncTilt, Colour, Master, LocationX, LocationY, LocationZ, RotationX, RotationY, "
        "RotationZ, TypeOption, PatchNote, Tag, ControlDMXUniverse, ControlDMXAddress, ControlHost, IntensityDMXUniverse, "
        "IntensityDMXAddress, IntensityHost, Preheat, DimmerCurve, Location, MediaServer, TypeManufacturer, TypeShortName, "
        "ProportionalPatchIntensity) VALUES (101, 5, 7, ' Type ', 'Name', 'DeviceGroup', 'DMXAddress', 'DMXUniverse', "
        "'Swap', 'DMXPanInv', 'DMXTiltInv', 'FuncPan', 'FuncTilt', 'Colour', 'Master', 'LocationX', 'LocationY', "
        "'LocationZ', 'RotationX', 'RotationY', 'RotationZ', 'TypeOption', 'PatchNote', 'Tag', 'ControlDMXUniverse', "
        "'ControlDMXAddress', 'ControlHost', 'IntensityDMXUniverse', 'IntensityDMXAddress', 'IntensityHost', 'Preheat', "
        "'DimmerCurve', 'Location', 'MediaServer', 'TypeManufacturer', 'TypeShortName', 'ProportionalPatchIntensity')"));
}

struct ViewFixture {
    TestShowDocument doc;
    int64_t format = 1;
    cntConsolePatch view;
    ViewFixture()
    {
        view.SetConsoleDataFormatSource([this] { return format; });
    }
    QStringList Headings() const
    {
        QStringList out;
        for (int64_t c = 0; c < view.listPatch()->ColumnCount(); ++c)
            out << view.listPatch()->Heading(c);
        return out;
    }
    QStringList Row(int64_t row) const
    {
        QStringList out;
        for (int64_t c = 0; c < view.listPatch()->ColumnCount(); ++c)
            out << view.listPatch()->Cell(row, c);
        return out;
    }
};

struct FormatCase {
    int64_t format;
    int columns;
    const char* widths;
    QStringList headings;
    // heading -> cell text of the named row
    QList<QPair<const char*, const char*>> cells;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << "format " << c.format; }

class ConsolePatchFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ConsolePatchFormats, LayOutTheColumnSetAndFillEachCellFromItsOwnColumn)
{
    const FormatCase& c = GetParam();
    ViewFixture f;
    f.format = c.format;
    InsertNamedPatchRow(*f.doc.db);
    f.view.UpdatePatchList();

    EXPECT_EQ(f.view.listPatch()->ColumnCount(), c.columns);
    EXPECT_EQ(f.view.listPatch()->ColumnWidths(), c.widths);
    EXPECT_EQ(f.Headings(), c.headings);
    ASSERT_EQ(f.view.listPatch()->ListCount(), 1);
    const QStringList row = f.Row(0);
    for (const auto& [heading, text] : c.cells) {
        const int index = c.headings.indexOf(heading);
        ASSERT_GE(index, 0) << heading;
        EXPECT_EQ(row[index], text) << heading;
    }
}

const char* const k20 = "60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60";

INSTANTIATE_TEST_SUITE_P(
    Formats, ConsolePatchFormats,
    ::testing::Values(
        FormatCase{1,
                   20,
                   k20,
                   {"Channel", "Fixture",    "Type",        "Name",     "Device Group", "DMX Address", "DMX Universe",
                    "Swap",    "Pan Invert", "Tilt Invert", "Pan Func", "Tilt Func",    "Colour",      "Master",
                    "Loc X",   "Loc Y",      "Loc Z",       "Rot X",    "Rot Y",        "Rot Z"},
                   {{"Channel", "101"},
                    {"Fixture", "5"},
                    {"Type", " Type "},
                    {"Device Group", "DeviceGroup"},
                    {"Pan Func", "FuncPan"},
                    {"Rot Z", "RotationZ"}}},
        FormatCase{3,
                   4,
                   "60,150,150,100",
                   {"Channel", "Type", "Name", "DMX Address"},
                   {{"Channel", "101"}, {"Name", "Name"}, {"DMX Address", "DMXAddress"}}},
        FormatCase{4,
                   18,
                   k20,
                   {"Channel", "Fixture", "Type", "Type ID", "Name", "Layer", "DMX Address", "Swap", "Pan Invert", "Tilt Invert",
                    "Colour", "Master", "Loc X", "Loc Y", "Loc Z", "Rot X", "Rot Y", "Rot Z"},
                   {{"Type ID", "7"}, {"Layer", "DeviceGroup"}, {"Master", "Master"}}},
        FormatCase{5,
                   14,
                   "60,100,60,100,100,100,100,100,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60",
                   {"Channel", "Manufacturer", "Type", "Note", "Control Univ", "Control Addr", "Control Host", "Dimmer Univ",
                    "Dimmer Addr", "Dimmer Host", "Swap", "Pan Invert", "Tilt Invert", "Intensity"},
                   {{"Note", "Name"},
                    {"Intensity", "ProportionalPatchIntensity"},
                    {"Dimmer Host", "IntensityHost"},
                    {"Manufacturer", "TypeManufacturer"}}},
        FormatCase{6,
                   27,
                   "60,100,60,100,100,100,100,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60",
                   {"Channel",     "Type",        "Type ID",     "Control Univ", "Control Addr", "Control Host", "Dimmer Univ",
                    "Dimmer Addr", "Dimmer Host", "Swap",        "Pan Invert",   "Tilt Invert",  "Preheat",      "Curve",
                    "Loc X",       "Loc Y",       "Loc Z",       "Tilt",         "Rotate",       "Spin",         "Note",
                    "Location",    "Tag",         "MediaServer", "Manufacturer", "Short Name",   "Option"},
                   {{"Tilt", "RotationX"},
                    {"Rotate", "RotationY"},
                    {"Spin", "RotationZ"},
                    {"Tilt Invert", "DMXTiltInv"},
                    {"Note", "PatchNote"},
                    {"Curve", "DimmerCurve"},
                    {"Option", "TypeOption"}}},
        FormatCase{
            7,
            18,
            k20,
            {"Stage", "Channel", "Fixture", "Type", "Type ID", "Mode", "Name", "Layer", "Class", "DMX Address", "Pan Invert",
             "Tilt Invert", "Loc X", "Loc Y", "Loc Z", "Rot X", "Rot Y", "Rot Z"},
            {{"Stage", "DeviceGroup"}, {"Layer", "PatchNote"}, {"Mode", "TypeOption"}, {"Class", "Tag"}, {"Channel", "101"}}}));

TEST(ConsolePatchList, NullIntegersShowZeroAndNullTextsShowEmpty)
{
    ViewFixture f;
    f.format = 4;
    ASSERT_TRUE(f.doc.db->SQLExecute("INSERT INTO Patch (Type) VALUES ('Spot')"));
    f.view.UpdatePatchList();
    ASSERT_EQ(f.view.listPatch()->ListCount(), 1);
    EXPECT_EQ(f.Row(0).mid(0, 5), QStringList({"0", "0", "Spot", "0", ""}));
}

TEST(ConsolePatchList, AFormatWithoutAColumnSetKeepsTheLayoutAndGivesBlankRows)
{
    ViewFixture f;
    f.format = 1;
    InsertNamedPatchRow(*f.doc.db);
    f.view.UpdatePatchList();
    f.format = 3;
    f.view.UpdatePatchList();
    ASSERT_EQ(f.view.listPatch()->ColumnCount(), 4);

    for (int64_t format : {2, 0, 99}) {
        f.format = format;
        f.view.UpdatePatchList();
        EXPECT_EQ(f.Headings(), QStringList({"Channel", "Type", "Name", "DMX Address"})) << format;
        ASSERT_EQ(f.view.listPatch()->ListCount(), 1) << format;
        EXPECT_EQ(f.Row(0), QStringList({"", "", "", ""})) << format;
    }
}

TEST(ConsolePatchList, AnEmptyPatchOrNoRecordSetLeavesAnEmptyLaidOutList)
{
    ViewFixture f;
    f.format = 5;
    f.view.UpdatePatchList();
    EXPECT_EQ(f.view.listPatch()->ColumnCount(), 14);
    EXPECT_EQ(f.view.listPatch()->ListCount(), 0);

    f.format = 6;
    f.view.PopulateListbox(nullptr);
    EXPECT_EQ(f.view.listPatch()->ColumnCount(), 27);
    EXPECT_EQ(f.view.listPatch()->ListCount(), 0);
}

TEST(ConsolePatchList, AColumnMissingFromPatchGoesToTheCallerAndLeavesTheListEmpty)
{
    ViewFixture f;
    f.format = 6;
    InsertNamedPatchRow(*f.doc.db);
    f.view.UpdatePatchList();
    ASSERT_EQ(f.view.listPatch()->ListCount(), 1);
    ASSERT_TRUE(f.doc.db->SQLExecute("ALTER TABLE Patch DROP COLUMN MediaServer"));

    try {
        f.view.UpdatePatchList();
        ADD_FAILURE() << "no failure";
    } catch (const NilObjectException& e) {
        EXPECT_EQ(e.message(), "Patch has no column MediaServer");
    }
    EXPECT_EQ(f.view.listPatch()->ListCount(), 0);

    auto rs = f.doc.db->SQLSelect("SELECT * FROM Patch");
    EXPECT_THROW(f.view.PopulateListbox(rs.get()), NilObjectException);
}

TEST(ConsolePatchList, WithoutAShowWindowTheFillRaisesNilObjectWithTheListEmptied)
{
    TestShowDocument doc;
    cntConsolePatch view;
    EXPECT_THROW(view.PopulateListbox(nullptr), NilObjectException);
    EXPECT_EQ(view.listPatch()->ListCount(), 0);
}

void AddProfile(const std::shared_ptr<SQLiteDatabase>& db, bool compound, QList<int64_t> positions, const QString& type = "Spot")
{
    CConsoleFixtureProfile p(db, "Console_FixtureProfiles");
    p.Title = "T";
    p.ConsoleFixtureType = type;
    p.NumberOfParameters = 4;
    p.IsCompound = compound;
    p.CompoundFixture = positions.value(0);
    p.CompoundIntensity = positions.value(1);
    p.CompoundColour = positions.value(2);
    p.CompoundBeam = positions.value(3);
    p.CompoundSupply = positions.value(4);
    if (!compound && !positions.isEmpty()) {
        p.PatchPointTypeIntensity = "Dim";
        p.PatchPointNameIntensity = "Main";
    }
    p.Save();
    ASSERT_FALSE(p.Error()) << p.ErrorMessage().toStdString();
}

TEST(ConsoleFixtureProfileList, ShowsPositionsOrPatchPointTextsWithTheUUIDAsRowTag)
{
    ViewFixture f;
    AddProfile(f.doc.db, true, {3, 0, -1, 2, 0});
    AddProfile(f.doc.db, false, {});
    AddProfile(f.doc.db, false, {9}, "Wash");
    f.view.InitView();

    FwListBox* list = f.view.listConsoleProfiles();
    ASSERT_EQ(list->ListCount(), 3);
    auto cells = [&](int64_t row) {
        QStringList out;
        for (int c = 0; c < 10; ++c)
            out << list->Cell(row, c);
        return out;
    };
    EXPECT_EQ(cells(0), QStringList({"T", "Spot", "4", "", "", "3", "", "", "2", ""}));
    EXPECT_EQ(cells(1), QStringList({"T", "Spot", "4", "", "", "/", "/", "/", "/", "/"}));
    EXPECT_EQ(cells(2).mid(5), QStringList({"/", "Dim/Main", "/", "/", "/"}));

    auto rs = f.doc.db->SQLSelect("SELECT UUID FROM Console_FixtureProfiles ORDER BY rowID");
    for (int64_t row = 0; row < 3; ++row, rs->MoveNext())
        EXPECT_EQ(list->RowTag(row).toString(), rs->FieldText("UUID"));
    EXPECT_EQ(list->ListIndex(), -1);
}

TEST(ConsoleFixtureProfileList, ButtonsFollowInitViewAndTheSelection)
{
    ViewFixture f;
    AddProfile(f.doc.db, false, {});
    auto enabled = [&] {
        return QList<bool>{f.view.bevlAddProfile()->isEnabled(), f.view.bevlRemoveProfile()->isEnabled(),
                           f.view.bevlEditProfile()->isEnabled()};
    };
    EXPECT_EQ(enabled(), (QList<bool>{false, false, false}));
    EXPECT_EQ(f.view.listConsoleProfiles()->ColumnCount(), 10);
    EXPECT_EQ(f.view.listConsoleProfiles()->Heading(9), "Supply");
    for (FwListBox* list : {static_cast<FwListBox*>(f.view.listPatch()), f.view.listConsoleProfiles()}) {
        EXPECT_TRUE(list->HasBorder()) << list->objectName().toStdString();
        EXPECT_TRUE(list->ColumnsResizable()) << list->objectName().toStdString();
    }
    // Columns past the list's width are reached with the scroll bar, which the profiles list has not.
    EXPECT_TRUE(f.view.listPatch()->HasHorizontalScrollbar());
    EXPECT_FALSE(f.view.listConsoleProfiles()->HasHorizontalScrollbar());
    EXPECT_EQ(f.view.listPatch()->GridLinesVertical(), FwListBox::GridThinDotted);
    EXPECT_EQ(f.view.listConsoleProfiles()->GridLinesVertical(), FwListBox::GridDefault);

    f.view.InitView();
    EXPECT_EQ(enabled(), (QList<bool>{true, false, false}));
    f.view.listConsoleProfiles()->ListIndex(0);
    EXPECT_EQ(enabled(), (QList<bool>{true, true, true}));
    f.view.listConsoleProfiles()->ListIndex(-1);
    EXPECT_EQ(enabled(), (QList<bool>{true, false, false}));

    // A refill drops the selection, and the buttons with it; "+" stays.
    f.view.listConsoleProfiles()->ListIndex(0);
    f.view.UserActionDispatch("Command Display Console Profile List");
    EXPECT_EQ(enabled(), (QList<bool>{true, false, false}));
    f.view.UserActionDispatch("no such command");
    EXPECT_EQ(enabled(), (QList<bool>{true, false, false}));
}

} // namespace

#include "RigShowFixture.h"

#include <QGroupBox>

namespace {

// The patch page as the main window shows it: its list follows every edge of the page
// and the profile box keeps its height 20 above the bottom as the window is resized.
TEST_F(RigShowTest, ThePatchPageFollowsTheWindowsSize)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->UserActionDispatch(QStringLiteral("Toolbutton PatchData"), QString());
    cntConsolePatch& page = *window->viewConsolePatch();
    ASSERT_TRUE(page.isVisible());
    int lastWidth = page.width();
    for (const QSize size : {QSize(1100, 760), QSize(1400, 900)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        const int w = page.width(), h = page.height();
        EXPECT_NE(w, lastWidth);
        lastWidth = w;
        EXPECT_EQ(page.listPatch()->geometry(), QRect(20, 14, w - 40, h - 14 - 201)) << size.width();
        EXPECT_EQ(page.grpbConsoleProfiles()->geometry(), QRect(20, h - 20 - 169, w - 40, 169)) << size.width();
    }
    // The view declares no events of its own.
    EXPECT_FALSE(page.IsEventImplemented(QStringLiteral("Open")));
}

} // namespace
