// The click patch: what it writes, what it leaves alone, and how its undo
// keeps the slot occupancy exact even after a refused write.

#include "CommandsTestSupport.h"

#include "commands/CmdClickPatch.h"
#include "common/preferences/modPreferences.h"

namespace {

using Occupancy = std::map<std::pair<int64_t, int64_t>, int>;

// Shared ground for the click patch tests: an unpatched fixture in a known state, the expected
// slot counts and the number of overlap checks. Occupancy maps a universe and slot to how many
// times that slot is taken, so a slot counted twice or freed too often shows up as a difference.
class CmdClickPatchTest : public CommandsTest {
public:
    TestProfileLibrary profiles;

    // A shown fixture of 20 slots in system 1, not patched.
    QString unpatchedFixture()
    {
        // ChangedFields starts with an entry of its own, so the tests can see that a patch keeps
        // it and that an undo restores the exact string.
        auto f = shownFixture();
        show.exec("UPDATE Fixtures SET DMXUniverse = 0, DMXAddress = 0, ChangedFields = 'Purpose:2' WHERE UUID = '" + f->UUID
                  + "'");
        return f->UUID;
    }
    FakePatchSystem& system1() { return *window.systems[1]; }
    static Occupancy slots(int64_t universe, int64_t from, int64_t count)
    {
        // Counts each slot once, the last being from + count - 1: slots(1, 1, 20) covers slots 1
        // to 20 of universe 1.
        Occupancy o;
        for (int64_t s = from; s < from + count; ++s)
            o[{universe, s}] = 1;
        return o;
    }
    int rechecks() const { return int(window.rig.calls.count("UpdateDMXAddressColumn")); }
};

TEST_F(CmdClickPatchTest, PatchesAnUnpatchedFixtureAndUndoLeavesItAsItWas)
{
    const QString uuid = unpatchedFixture();
    ListRow* row = window.rig.row(uuid);
    const int64_t col = window.rig.col("Address");
    // A marker in a colour the command does not use. The undo is later checked to put back this
    // very object, not an equal one.
    auto earlier = std::make_shared<ListMarker>(QColor(9, 9, 9), 1);
    row->CellText(col, "Unpatched");
    row->CellMarker(col, earlier);
    const QStringList before = snapshot();

    // After the UUID come address, universe and patch point. The last argument decides the marker
    // colour: 1 gives blue here, and 3 gives cyan in the test with hidden markers.
    CommandHistory::ExecuteCommand(std::make_shared<CmdClickPatch>(uuid, 1, 1, 0, 1));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("").toStdString();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Click Patch Address");
    EXPECT_EQ(column(uuid, "DMXUniverse") + "/" + column(uuid, "DMXAddress"), "1/1");
    // The existing entry keeps its place and the two patch columns are appended behind it.
    EXPECT_EQ(column(uuid, "ChangedFields"), "Purpose:2,DMXAddress:1,DMXUniverse:1");
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20));
    EXPECT_EQ(window.cache.entries, QStringList{uuid + " 1/1"});
    // The cell shows the universe as a letter, so universe 1 and address 1 read A/1.
    EXPECT_EQ(row->CellText(col), "A/1");
    ASSERT_NE(row->CellMarker(col), nullptr);
    EXPECT_EQ(row->CellMarker(col)->MarkerColor, QColor(0, 0, 255));
    EXPECT_EQ(rechecks(), 1);

    CommandHistory::UndoCommand();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("").toStdString();
    EXPECT_EQ(snapshot(), before); // ChangedFields byte for byte
    EXPECT_TRUE(system1().occupancy.empty());
    // The undo passes the old 0/0 to the cache as a further entry, so the cache does not go on
    // holding 1/1.
    EXPECT_EQ(window.cache.entries.last(), uuid + " 0/0");
    EXPECT_EQ(row->CellText(col), "Unpatched");
    EXPECT_EQ(row->CellMarker(col), earlier);
    EXPECT_EQ(rechecks(), 2);

    // Redo reads the row afresh and lands where the first execute did.
    CommandHistory::RedoCommand();
    EXPECT_EQ(column(uuid, "DMXUniverse") + "/" + column(uuid, "DMXAddress"), "1/1");
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20));
}

TEST_F(CmdClickPatchTest, WritesOnlyThePatchColumnsAndTheChangedFields)
{
    const QString uuid = unpatchedFixture();
    // Any write of another column of the row is refused.
    show.exec("CREATE TRIGGER whole_row BEFORE UPDATE OF Purpose, Channel, NumDMXChans ON Fixtures "
              "BEGIN SELECT RAISE(ABORT, 'whole row written'); END");
    // SQLite fires an UPDATE OF trigger when a listed column is named in the SET clause, even if
    // its value stays the same. Saving the whole record would therefore fail here in either
    // direction.
    CmdClickPatch cmd(uuid, 5, 2, 0, 1);
    cmd.Execute();
    EXPECT_FALSE(cmd.DidErrorOccur()) << cmd.GetErrorMsg().toStdString();
    cmd.Unexecute();
    EXPECT_FALSE(cmd.DidErrorOccur()) << cmd.GetErrorMsg().toStdString();
    EXPECT_EQ(column(uuid, "DMXAddress"), "0");
}

TEST_F(CmdClickPatchTest, ARefusedWriteMovesNothingAndLeavesNoUndoToCountAnything)
{
    const QString uuid = unpatchedFixture();
    show.exec("UPDATE Fixtures SET DMXUniverse = 1, DMXAddress = 1 WHERE UUID = '" + uuid + "'");
    // The row was patched by plain SQL, which does not touch the slot counts, so they are brought
    // into line by hand. The cell text below is set for the same reason.
    system1().Patch(1, 1, 20);
    ListRow* row = window.rig.row(uuid);
    row->CellText(window.rig.col("Address"), "A/1");
    refuseWrites("Fixtures");
    const QStringList before = snapshot();

    // Had the write succeeded, the fixture would have left slots 1 to 20 of universe 1 for 101 to
    // 120 of universe 2. The counts, the cache and the cell may move only once the row has been
    // written.
    CommandHistory::ExecuteCommand(std::make_shared<CmdClickPatch>(uuid, 101, 2, 0, 1));
    EXPECT_EQ(errors, QStringList{"Unable to set Address for fixtures. DB Error : refused\n"});
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20));
    EXPECT_TRUE(window.cache.entries.isEmpty());
    EXPECT_EQ(row->CellText(window.rig.col("Address")), "A/1");
    EXPECT_EQ(rechecks(), 1); // the overlaps are re-checked all the same

    // Refused whole, the click is not recorded: no undo frees a slot the
    // refused write never took.
    EXPECT_FALSE(CommandHistory::CanUndo());
    errors.clear();
    CommandHistory::UndoCommand();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(rechecks(), 1);
}

TEST_F(CmdClickPatchTest, AnUnknownFixtureIsReportedAndNothingIsWritten)
{
    // Gives the show a real row, so that a write to the wrong fixture would change the snapshot.
    unpatchedFixture();
    const QStringList before = snapshot();
    CmdClickPatch cmd("NOPE", 1, 1, 0, 1);
    cmd.Execute();
    EXPECT_EQ(cmd.GetErrorMsg(), "EditPatch - Could not find database entry - DB UUID : NOPE\n");
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(system1().occupancy.empty());
    // The undo has nothing to put back, and the command no longer reports the error from its
    // execute.
    cmd.Unexecute();
    EXPECT_FALSE(cmd.DidErrorOccur());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CmdClickPatchTest, AFixtureGoneBeforeTheUndoStopsItWithoutAWord)
{
    const QString uuid = unpatchedFixture();
    CommandHistory::ExecuteCommand(std::make_shared<CmdClickPatch>(uuid, 1, 1, 0, 1));
    show.exec("DELETE FROM Fixtures WHERE UUID = '" + uuid + "'");
    // The undo finds no row and stops before it frees any slots, so the 20 slots remain counted.
    CommandHistory::UndoCommand();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20)) << "nothing was put back";
}

// One patch point with the values to write and the expected caption, slot counts and cell text.
// The patch point selects which pair of columns is written and how many slots are counted.
struct PointCase {
    // Also becomes the end of the test's name, so it must be unique in the list and free of spaces
    // and punctuation.
    const char* name;
    int64_t patchPoint;
    int64_t universe, address;
    const char* caption;
    const char* heading;  // the cell's column; empty: none
    Occupancy occupancy;  // after execute
    const char* cellText; // after execute
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the existing fixture class, so these tests share its helpers and set-up.
class ClickPatchPointTest : public CmdClickPatchTest, public ::testing::WithParamInterface<PointCase> {};

// Values outside the DMX range are stored as given but never counted.
TEST_P(ClickPatchPointTest, EachPointWritesItsColumnsAndCountsItsSlots)
{
    const PointCase& c = GetParam();
    const QString uuid = unpatchedFixture();
    CmdClickPatch cmd(uuid, c.address, c.universe, c.patchPoint, 1);
    EXPECT_EQ(cmd.GetCommandActionString(), c.caption);
    cmd.Execute();
    EXPECT_FALSE(cmd.DidErrorOccur()) << cmd.GetErrorMsg().toStdString();
    EXPECT_EQ(system1().occupancy, c.occupancy);
    if (*c.heading) {
        EXPECT_EQ(window.rig.row(uuid)->CellText(window.rig.col(c.heading)), c.cellText);
    }
    cmd.Unexecute();
    // Cases that counted no slot must not free one either, so the map has to be empty whether or
    // not the execute filled it.
    EXPECT_TRUE(system1().occupancy.empty());
}

// Supply takes a single slot, so 512 still fits. The intensity point counts two slots, 10 and 11,
// not the fixture's 20. From address 500, 20 slots would end at 519, past 512, so none is counted
// although the cell still reads A/500. An unknown point leaves the caption without a column name.
INSTANTIATE_TEST_SUITE_P(
    Points, ClickPatchPointTest,
    ::testing::Values(
        PointCase{"Supply", 4, 3, 512, "Click Patch Supply Address", "Supply Address", {{{3, 512}, 1}}, "C/512"},
        PointCase{
            "IntensityTakesTheProfilesChannels", 1, 2, 10, "Click Patch Intensity Address", "", {{{2, 10}, 1}, {{2, 11}, 1}}, ""},
        PointCase{"ColourWithoutChannels", 2, 2, 10, "Click Patch Colour Address", "", {}, ""},
        PointCase{"RunsPast512", 0, 1, 500, "Click Patch Address", "Address", {}, "A/500"},
        PointCase{"UniverseZero", 0, 0, 20, "Click Patch Address", "Address", {}, "Unpatched"},
        PointCase{"NoSuchPoint", 7, 1, 1, "Click Patch ", "", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CmdClickPatchTest, WithMarkersHiddenUndoLeavesTheCellsMarker)
{
    const QString uuid = unpatchedFixture();
    ListRow* row = window.rig.row(uuid);
    const int64_t col = window.rig.col("Address");
    row->CellMarker(col, std::make_shared<ListMarker>(QColor(9, 9, 9), 1));
    const bool shown = modPreferences::pShowChangedFieldMarkers;
    modPreferences::pShowChangedFieldMarkers = false;
    CmdClickPatch cmd(uuid, 1, 1, 0, 3);
    cmd.Execute();
    const auto marker = row->CellMarker(col);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->MarkerColor, QColor(0, 255, 255)); // set whatever the preference says
    cmd.Unexecute();
    // The marker set by the execute stays. With markers hidden the undo does not bring back the
    // first one, whereas the address and the slots are undone as usual.
    EXPECT_EQ(row->CellMarker(col), marker);
    modPreferences::pShowChangedFieldMarkers = shown;
}

} // namespace
