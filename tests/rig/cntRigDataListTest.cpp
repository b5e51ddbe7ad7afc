/*
 * These tests check how the fixture list turns the show's records into grid rows: their order,
 * filtering, cell texts, changed-field markers and the red marking of overlapping DMX addresses.
 * Most insert fixtures, choose columns and rebuild the list, then read the grid back by row and
 * column. Filters are set here straight in the view's mFilterField and mFilterSelection, which
 * take effect at the next UpdateFixtureList. The overlap tests go through refresh, then compare
 * the cells with the count and the status text the view keeps.
 */
#include "RigShowFixture.h"
#include "support/UserInput.h"

#include "common/listsheet/ListMarker.h"
#include "db/RecordSet.h"
#include "platform/runtime/DebugLog.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

class RigList : public RigShowTest {};

TEST_F(RigList, SortingByPositionOrdersUnitNumbersByValue)
{
    // Compared as text these would come out as 10, 2, 9, which is also the order they are inserted
    // in. Only a comparison by value gives 2, 9, 10.
    for (const char* unit : {"10", "2", "9"})
        fixture({"UUID", "Position", "UnitNumber"}, {QStringLiteral("U%1").arg(unit), "Truss", unit});
    // Its unit number lies between the others, so A1 comes first only if the position is compared
    // before the number.
    fixture({"UUID", "Position", "UnitNumber"}, {"A1", "Alpha", "5"});
    columns("Position,Unit Number");
    // The index is looked up by name, so the test does not depend on where the entry stands in the
    // sort menu.
    view().popmSort()->setCurrentIndex(cntRigData::SortItems().indexOf("Position"));
    EXPECT_EQ(view().mSortString, QStringLiteral("Position, UnitNumber+0"));
    EXPECT_EQ(uuids(), (QStringList{"A1", "U2", "U9", "U10"}));
}

TEST_F(RigList, FiltersListExactlyTheMatchingRows)
{
    // The purposes are near misses of each other: F3 lacks the final "'s" and F4 differs from F1
    // only in case. Filtering for F1's text must find F1 alone, so the match is whole and
    // case-sensitive, and the quotes must not break the query.
    fixture({"UUID", "Purpose", "DMXUniverse", "ChangedFields"}, {"F1", "O'Brien's", 0, ""});
    fixture({"UUID", "Purpose", "DMXUniverse", "ChangedFields"}, {"F2", "Wash", QVariant(), "Channel:1"});
    fixture({"UUID", "Purpose", "DMXUniverse", "ChangedFields"}, {"F3", "O'Brien", 2, QVariant()});
    fixture({"UUID", "Purpose", "DMXUniverse", "ChangedFields"}, {"F4", "o'brien's", 1, "Purpose:2"});
    columns("Channel,Purpose");
    struct Case {
        const char* field;
        const char* value;
        QStringList rows;
    };
    // Three rules meet here. Universe 0 also matches NULL, so it lists F1 and F2. ChangedFields
    // ignores the value and lists fixtures whose field holds something, leaving out the empty F1
    // and the NULL F3. An empty field name means no filter at all.
    const Case cases[] = {
        {"Purpose", "O'Brien's", {"F1"}},    {"DMXUniverse", "0", {"F1", "F2"}}, {"DMXUniverse", "2", {"F3"}},
        {"ChangedFields", "", {"F2", "F4"}}, {"", "", {"F1", "F2", "F3", "F4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        view().mFilterField = c.field;
        view().mFilterSelection = c.value;
        view().UpdateFixtureList();
        QStringList got = uuids();
        got.sort();
        EXPECT_EQ(got, c.rows);
        // This method gives its own record set for the same filter and must agree with the grid on
        // the number of rows.
        auto second = view().SortAndFilterFixtureList1();
        ASSERT_TRUE(second);
        EXPECT_EQ(second->RecordCount(), int64_t(c.rows.size()));
    }
}

// A rebuild gives the horizontal position back, in pixels, as far as the grid's
// columns reach: a grid scrolled sideways stays where the user left it.
TEST_F(RigList, ARebuildKeepsTheSidewaysPositionAsFarAsTheColumnsReach)
{
    for (int i = 1; i <= 3; ++i)
        fixture({"UUID", "Channel"}, {QStringLiteral("F%1").arg(i), i});
    columns("Channel,Fixture Type,Position,Unit Number,Purpose,Address,Mounting,Lamp,Gobo/Colour Load,Option Bay 1,"
            "Option Bay 2,Lens,Internal Lens,DMX Mode,DMX Slots");
    view().UpdateFixtureList();
    // The window is shown and its events are processed before scrolling, so that the grid is laid
    // out and its scroll bar has a real range.
    window->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(grid().Cols(), 15);

    // Scrolled by the wheel: many pixels, more than the 15 columns.
    QWheelEvent wheel(QPointF(50, 50), grid().viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(-240, 0), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The horizontal delta of -240 is two usual wheel steps of 120 to the right. sendEvent returns
    // only after the grid has handled the event, so the position can be read at once.
    QCoreApplication::sendEvent(grid().viewport(), &wheel);
    const int64_t scrolled = grid().ScrollPositionX();
    // A position above 15 is needed to tell pixels from column numbers: if a rebuild limited it to
    // the column count, the comparison after the click would fail.
    ASSERT_GT(scrolled, grid().Cols());
    ClickButton(&view(), "bevlReSort");
    EXPECT_EQ(grid().ScrollPositionX(), scrolled);

    // Fewer columns: as far as they reach.
    const int64_t widest = grid().horizontalScrollBar()->maximum();
    // Starts from the far right, so the old position cannot fit once only three columns are left.
    // It must end at the new maximum rather than at 0 or at the old value.
    grid().ScrollPositionX(widest);
    columns("Channel,Fixture Type,Position");
    view().UpdateFixtureList();
    EXPECT_EQ(grid().ScrollPositionX(), grid().horizontalScrollBar()->maximum());
    EXPECT_LT(grid().ScrollPositionX(), widest);
}

// A new column choice rebuilds the rows whenever the show is open, also while
// the view is not on screen, so no row keeps the cells of the old columns.
TEST_F(RigList, ANewColumnChoiceRebuildsTheRowsAlsoWhileTheViewIsHidden)
{
    window->hide();
    fixture({"UUID", "Channel", "Position"}, {"F1", 7, "Truss"});
    columns("Channel");
    ASSERT_FALSE(view().isVisible());
    EXPECT_EQ(uuids(), QStringList{"F1"});
    // No UpdateFixtureList follows, so the choice of columns alone has to rebuild the row.
    // Swapping the two columns would leave the values under the wrong headings if it did not.
    columns("Position,Channel");
    ASSERT_EQ(grid().Rows(), 1);
    EXPECT_EQ(cell(0, "Position"), QStringLiteral("Truss"));
    EXPECT_EQ(cell(0, "Channel"), QStringLiteral("7"));
}

TEST_F(RigList, AFilterOnAColumnOutsideTheFilterListShowsNothing)
{
    fixture({"UUID"}, {"F1"});
    // A column name cannot be bound as an SQL parameter, so the field has to be a known one before
    // it is used in a query. An unknown field gives an empty list, not an unfiltered one.
    view().mFilterField = QStringLiteral("1=1; DROP TABLE Fixtures; --");
    view().UpdateFixtureList();
    EXPECT_EQ(grid().Rows(), 0);
    // The row coming back shows that the table was left intact.
    view().mFilterField.clear();
    view().UpdateFixtureList();
    EXPECT_EQ(grid().Rows(), 1);
}

TEST_F(RigList, AFailedFilteredQueryEmptiesTheGridWithoutALogLine)
{
    fixture({"UUID", "Purpose"}, {"F1", "Wash"});
    columns("Channel,Purpose");
    view().UpdateFixtureList();
    ASSERT_EQ(grid().Rows(), 1);
    // Lamp remains a field the list accepts as a filter, but the query on it now fails. This
    // reaches the failure path, unlike an unknown field.
    sql("ALTER TABLE Fixtures DROP COLUMN Lamp");
    // Capturing starts after the column is dropped, so only lines written by the rebuild count.
    DebugLog::Capture log;
    view().mFilterField = QStringLiteral("Lamp");
    view().mFilterSelection = QStringLiteral("HMI");
    view().UpdateFixtureList();
    EXPECT_EQ(grid().Rows(), 0);
    EXPECT_EQ(view().mGeneralStatusText, QStringLiteral("No Errors."));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('|').toStdString();
}

// Nothing in the program calls the grid refresh; it keeps the rows and their selection
// and writes only its one diagnostic line.
TEST_F(RigList, TheGridRefreshKeepsRowsAndSelectionAndOnlyLogs)
{
    fixture({"UUID", "Channel"}, {"F1", 1});
    fixture({"UUID", "Channel"}, {"F2", 2});
    view().UpdateFixtureList();
    // Rows count from 0, so this selects F2, the second of the two.
    grid().CellSelected(1, 0, true);
    DebugLog::Capture log;
    view().RefreshFixtureGrid();
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_TRUE(grid().CellSelected(1, 0));
    // The text is compared as it is logged, spelling included.
    EXPECT_EQ(log.lines(), QStringList{"Deprectaed Grid Selection Refresh action called"});
}

TEST_F(RigList, CellsShowTheFieldsInTheirColumnWording)
{
    // The two fixtures take opposite sides of each wording: zero against a number, empty against
    // filled. Zero is not worded alike everywhere: it is blank for a channel or repeater port,
    // "Unpatched" for an address and "0" for slots.
    fixture({"UUID", "Channel", "Baffle", "FixtureOptionState", "NumDMXChans", "RotationX", "SupplyDMXAddress", "UnitNumber",
             "RepeaterPort", "DMXAddress", "ChangedFields"},
            {"A", 0, 1, "", 0, 2.5, 0, "07A", 0, 0, "FixtureType:2,channel:4"});
    fixture({"UUID", "Channel", "Baffle", "FixtureOptionState", "NumDMXChans", "RotationX", "SupplyDMXAddress", "UnitNumber",
             "RepeaterPort", "DMXAddress", "ChangedFields"},
            {"B", 12, 0, "x", 16, 0.0, 0, "", 3, 0, "Channel:7"});
    columns("Channel,Baffle,Fixture Options,DMX Slots,Rotation X,Supply Address,Unit Number,Repeater Port,Address,Match Flag");
    // The expected texts are tied to row numbers, so A with channel 0 must come before B with
    // channel 12.
    view().popmSort()->setCurrentIndex(cntRigData::SortItems().indexOf("Channel"));
    ASSERT_EQ(uuids(), (QStringList{"A", "B"}));
    const QStringList a = {"", "Fitted", "Default", "0", "2.5", "Unpatched", "07A", "", "Unpatched", ""};
    const QStringList b = {"12", "", "Custom", "16", "0", "Unpatched", "", "3", "Unpatched", ""};
    for (int c = 0; c < a.size(); ++c) {
        EXPECT_EQ(grid().CellText(0, c), a[c]) << c;
        EXPECT_EQ(grid().CellText(1, c), b[c]) << c;
    }
    // The entry "channel:4" is found although its case differs from the column's name, and code 4
    // gives green. The FixtureType entry before it must not colour this cell.
    auto marker = grid().CellMarker(0, 0);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->MarkerColor, QColor(0, 255, 0));
    EXPECT_EQ(marker->Placement, 1);
    EXPECT_FALSE(grid().CellMarker(1, 0)); // code 7 names no changer
    modPreferences::pShowChangedFieldMarkers = false;
    view().UpdateFixtureList();
    EXPECT_FALSE(grid().CellMarker(0, 0));
}

TEST_F(RigList, ChangedFieldMarkersFollowTheChangerCode)
{
    struct Case {
        const char* changed;
        bool on;
        QColor colour; // invalid: no marker
    };
    // The field name must match as a whole, so "Chan:1" marks nothing, and codes 0 and 7 have no
    // colour. The last case repeats a valid entry with the preference off.
    const Case cases[] = {
        {"", true, QColor()},
        {"Channel:1", true, QColor(0, 0, 255)},
        {"FixtureType:2,channel:4", true, QColor(0, 255, 0)},
        {"Channel:7", true, QColor()},
        {"Channel:0", true, QColor()},
        {"Chan:1", true, QColor()},
        {"Channel:1", false, QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changed);
        // Set for each case because the preference is shared state that an earlier case or test
        // may have left off.
        modPreferences::pShowChangedFieldMarkers = c.on;
        auto marker = view().GetListFieldChangedMarker(QStringLiteral("Channel"), QString::fromLatin1(c.changed));
        if (!c.colour.isValid()) {
            EXPECT_FALSE(marker);
            continue;
        }
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->MarkerColor, c.colour);
    }
}

TEST_F(RigList, UUIDLookupFindsRowsAndAnswersTheRowCountWhenMissing)
{
    ListRow* row = nullptr;
    // With no rows the answer 0 is also the row count, so it does not mean that the first row was
    // found. The row pointer stays null.
    EXPECT_EQ(view().GetFixturesListRowForDB_UUID("X", row), 0);
    EXPECT_EQ(row, nullptr);
    patched("P1", 1, 1, 1, 1, 1);
    patched("P2", 1, 1, 5, 1, 2);
    refresh();
    EXPECT_EQ(view().GetFixturesListRowForDB_UUID("P2", row), 1);
    EXPECT_EQ(row, grid().Row(1));
    // A miss returns the row count, 2, and leaves the pointer at the row found before. Callers
    // must therefore compare the number with the row count and not rely on the pointer.
    EXPECT_EQ(view().GetFixturesListRowForDB_UUID("nope", row), 2);
    EXPECT_EQ(row, grid().Row(1));
    // The lookup ignores case: "p1" finds P1.
    EXPECT_EQ(view().GetFixturesListRowForDB_UUID("p1", row), 0);
    EXPECT_EQ(row, grid().Row(0));
}

struct Placed {
    const char* uuid;
    qint64 system, universe, address, slots;
};

// The count is of patch points in conflict, not of pairs: three fixtures on the same slots give 3.
struct OverlapCase {
    const char* name;
    std::vector<Placed> fixtures;
    std::vector<bool> red; // Address cell of each fixture, in channel order
    int count;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class RigOverlap : public RigShowTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(RigOverlap, MarksAndCountsPatchPointsSharingASlot)
{
    const OverlapCase& c = GetParam();
    // Gives the case with two systems its second one. The window's system array is built after the
    // insert, so that it can include the new row.
    sql("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'Tower')");
    window->BuildDMXSystemArray();
    // Rising channels keep the rows in the order of the case, so that entry i of the expected
    // marks belongs to row i.
    qint64 channel = 0;
    for (const Placed& f : c.fixtures)
        patched(f.uuid, f.system, f.universe, f.address, f.slots, ++channel);
    columns("Channel,Address");
    refresh();
    ASSERT_EQ(grid().Rows(), qint64(c.fixtures.size()));
    for (size_t i = 0; i < c.red.size(); ++i)
        EXPECT_EQ(red(qint64(i), "Address"), c.red[i]) << i;
    EXPECT_EQ(view().mDMXOverlapCount, c.count);
    EXPECT_EQ(view().GetGeneralStatusText(),
              c.count ? QString::number(c.count) + " Overlapping DMX addresses." : QStringLiteral("No Errors."));
    // The list fill marks the same cells as the check.
    view().UpdateFixtureList();
    for (size_t i = 0; i < c.red.size(); ++i)
        EXPECT_EQ(red(qint64(i), "Address"), c.red[i]) << i;
}

// A range runs from the address over its slots. In "shared" A covers 1 to 16 and B 10 to 25, so
// they meet; in "touching" A ends at 10 and B starts at 11. In "pastEnd" A would need slots 510 to
// 513, past the 512 of a universe, and is not held against B.
INSTANTIATE_TEST_SUITE_P(
    Cases, RigOverlap,
    ::testing::Values(OverlapCase{"shared", {{"A", 1, 1, 1, 16}, {"B", 1, 1, 10, 16}}, {true, true}, 2},
                      OverlapCase{"systems", {{"A", 1, 1, 1, 16}, {"B", 2, 1, 10, 16}}, {false, false}, 0},
                      OverlapCase{"touching", {{"A", 1, 1, 1, 10}, {"B", 1, 1, 11, 10}}, {false, false}, 0},
                      OverlapCase{"three", {{"A", 1, 1, 1, 4}, {"B", 1, 1, 1, 4}, {"C", 1, 1, 1, 4}}, {true, true, true}, 3},
                      OverlapCase{"pastEnd", {{"A", 1, 1, 510, 4}, {"B", 1, 1, 510, 1}}, {false, false}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigList, SupplyPointsOverlapInHiddenColumnsWithoutTouchingCells)
{
    fixture({"UUID", "DMXSystem", "SupplyDMXUniverse", "SupplyDMXAddress", "Channel"}, {"S1", 1, 1, 7, 1});
    fixture({"UUID", "DMXSystem", "SupplyDMXUniverse", "SupplyDMXAddress", "Channel"}, {"S2", 1, 1, 7, 2});
    columns("Channel,Address");
    refresh();
    // The count comes from the fixtures and not from the cells, so both supply points are counted
    // while their column is hidden.
    EXPECT_EQ(view().mDMXOverlapCount, 2);
    // A supply conflict must not colour the cell of the main address.
    EXPECT_FALSE(red(0, "Address"));
    columns("Channel,Supply Address");
    refresh();
    EXPECT_TRUE(red(0, "Supply Address"));
    EXPECT_TRUE(red(1, "Supply Address"));
    // Marking changes only the colour; the text still gives universe A and address 7.
    EXPECT_EQ(cell(0, "Supply Address"), QStringLiteral("A/7"));
}

} // namespace
