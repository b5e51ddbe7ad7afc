// The DMX-mode and number-field commands of the rig: the columns they write,
// the occupancy, the cells and markers, and exact undo.

#include "commands/CommandsTestSupport.h"

#include "rig/fixturetypes/CmdChangeDMXMode.h"
#include "rig/view/CmdEditDoubleField.h"

namespace {

using Occupancy = std::map<std::pair<int64_t, int64_t>, int>;

// Runs the DMX mode and number field commands on a fixture and compares what they touch: its
// database row, its grid cells and markers, and the slot occupancy of system 1. Tests that need
// recording and undo go through CommandHistory and look at the collected errors; the others call
// Execute and Unexecute directly and read the command's own message. A snapshot is taken after the
// setup and before the command, so that the one taken after undo can be compared for exact
// equality.
class RigFieldCommands : public CommandsTest {
public:
    TestProfileLibrary profiles;

    // Set in the constructor, before any test adds a fixture row.
    RigFieldCommands() { window.rig.columns = {"Channel", "DMX Mode", "DMX Slots", "Location X", "Address"}; }

    // A shown fixture of 20 slots at 1/1 of system 1, counted in its map.
    QString patchedFixture(const QString& changedFields = QString())
    {
        // Adds the fixture first, then writes the mode, location and changed-field list straight
        // into its database row, bypassing the commands under test.
        auto f = shownFixture();
        show.exec("UPDATE Fixtures SET DMXProfile = 'Std', LocationX = 1.25, ChangedFields = '" + changedFields
                  + "' WHERE UUID = '" + f->UUID + "'");
        // The occupancy map is filled separately from the row. This counts 20 slots from slot 1 of
        // universe 1, the state undo must return to.
        system1().Patch(1, 1, 20);
        return f->UUID;
    }
    FakePatchSystem& system1() { return *window.systems[1]; }
    static Occupancy slots(int64_t universe, int64_t from, int64_t count)
    {
        // Builds the full expected map: slots(1, 1, 32) has the keys 1/1 to 1/32, each counted
        // once. Maps are compared whole, so a freed slot left behind with a count of zero would
        // fail just like a missing one.
        Occupancy o;
        for (int64_t s = from; s < from + count; ++s)
            o[{universe, s}] = 1;
        return o;
    }
};

TEST_F(RigFieldCommands, ADMXModeChangeMovesTheMainSlotsAndUndoPutsEverythingBack)
{
    const QString uuid = patchedFixture("DMXProfile:2,Name:1");
    ListRow* row = window.rig.row(uuid);
    // A marker from before the command, kept so that undo can be checked to put back this very
    // object and not a new marker that looks alike.
    auto earlier = std::make_shared<ListMarker>(QColor(9, 9, 9), 1);
    row->CellMarker(window.rig.col("DMX Mode"), earlier);
    const QStringList before = snapshot();

    CommandHistory::ExecuteCommand(std::make_shared<CmdChangeDMXMode>(uuid, "Extended", 32, 1));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("").toStdString();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit DMX Mode");
    EXPECT_EQ(column(uuid, "DMXProfile") + "/" + column(uuid, "NumDMXChans"), "Extended/32");
    // The existing DMXProfile entry changes from 2 to 1 in place, Name is left alone, and
    // NumDMXChans is appended because it had no entry.
    EXPECT_EQ(column(uuid, "ChangedFields"), "DMXProfile:1,Name:1,NumDMXChans:1");
    // The 20 old slots are released before 32 are counted; without the release, slots 1 to 20
    // would stand at 2.
    EXPECT_EQ(system1().occupancy, slots(1, 1, 32));
    EXPECT_EQ(window.cache.entries, QStringList{uuid + " 1/1"});
    EXPECT_EQ(row->CellText(window.rig.col("DMX Mode")), "Extended");
    EXPECT_EQ(row->CellText(window.rig.col("DMX Slots")), "32");
    for (const char* tag : {"DMX Mode", "DMX Slots"}) {
        ASSERT_NE(row->CellMarker(window.rig.col(tag)), nullptr) << tag;
        EXPECT_EQ(row->CellMarker(window.rig.col(tag))->MarkerColor, QColor(0, 0, 255)) << tag;
    }

    CommandHistory::UndoCommand();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("").toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20));
    EXPECT_EQ(row->CellText(window.rig.col("DMX Slots")), "20");
    EXPECT_EQ(row->CellMarker(window.rig.col("DMX Mode")), earlier);
    // This cell had no marker before the command, so undo has to clear it rather than leave the
    // blue one.
    EXPECT_EQ(row->CellMarker(window.rig.col("DMX Slots")), nullptr);
}

// The caller gives 0 slots for a mode the fixture's profile lacks.
TEST_F(RigFieldCommands, AModeWithoutSlotsFreesTheOldOnesAndTakesNone)
{
    const QString uuid = patchedFixture();
    const QStringList before = snapshot();
    CmdChangeDMXMode cmd(uuid, "Missing", 0, 1);
    cmd.Execute();
    EXPECT_EQ(column(uuid, "NumDMXChans"), "0");
    // All 20 old slots are gone from the map and nothing is counted for a mode of 0 slots.
    EXPECT_TRUE(system1().occupancy.empty());
    EXPECT_EQ(window.rig.row(uuid)->CellText(window.rig.col("DMX Slots")), "0");
    cmd.Unexecute();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20));
}

TEST_F(RigFieldCommands, ADMXModeChangeWritesOnlyItsColumnsAndReportsWhatIsMissing)
{
    const QString uuid = patchedFixture();
    // SQLite fires this trigger whenever an UPDATE names Purpose or DMXAddress, even with
    // unchanged values, so a command that saved the whole row would be refused.
    show.exec("CREATE TRIGGER whole_row BEFORE UPDATE OF Purpose, DMXAddress ON Fixtures "
              "BEGIN SELECT RAISE(ABORT, 'whole row written'); END");
    CmdChangeDMXMode cmd(uuid, "Basic", 8, 1);
    cmd.Execute();
    EXPECT_FALSE(cmd.DidErrorOccur()) << cmd.GetErrorMsg().toStdString();

    // Gone from the grid: the row and the occupancy change, the cells cannot.
    const QString hidden = storedFixture()->UUID;
    // A stored fixture has a database row but no grid row. The message reports the missing row,
    // yet the new count of 8 is written all the same.
    CmdChangeDMXMode filtered(hidden, "Basic", 8, 1);
    filtered.Execute();
    EXPECT_EQ(filtered.GetErrorMsg(),
              "ChangeDMXMode - Could not find table row to update cell text - UUID : " + hidden + " row number : 1\n");
    EXPECT_EQ(column(hidden, "NumDMXChans"), "8");

    // Gone from the show: the change reports it, its undo stops without a word; nothing written.
    show.exec("DELETE FROM Fixtures WHERE UUID = '" + uuid + "'");
    // Taken after the fixture is deleted, so that neither the undo nor the repeated change may
    // move slots for a fixture that no longer exists.
    const Occupancy now = system1().occupancy;
    cmd.Unexecute();
    EXPECT_FALSE(cmd.DidErrorOccur()) << cmd.GetErrorMsg().toStdString();
    cmd.Execute();
    EXPECT_EQ(cmd.GetErrorMsg(), "ChangeDMXMode - Could not find database entry - DB UUID : " + uuid + "\n");
    EXPECT_EQ(system1().occupancy, now);
}

// A refused write moves no slots and is not recorded, so no undo moves them
// from the new count to the old one either.
TEST_F(RigFieldCommands, ARefusedDMXModeWriteMovesNoSlotsAndLeavesNoUndoThatWould)
{
    const QString uuid = patchedFixture();
    refuseWrites("Fixtures");
    const QStringList before = snapshot();
    CommandHistory::ExecuteCommand(std::make_shared<CmdChangeDMXMode>(uuid, "Extended", 32, 1));
    EXPECT_EQ(errors, QStringList{"Unable to set DMX Mode for fixtures. DB Error : refused\n"});
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20));
    EXPECT_FALSE(CommandHistory::CanUndo());
    // Writes are allowed again before undoing. Otherwise a wrongly recorded command would be
    // refused a second time and the test would pass without proving anything.
    show.exec("DROP TRIGGER refuse_Fixtures_UPDATE");
    CommandHistory::UndoCommand();
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(RigFieldCommands, ANumberFieldEditMarksTheFieldAndUndoRestoresItExactly)
{
    const QString uuid = patchedFixture("LocationX:2,Name:1");
    ListRow* row = window.rig.row(uuid);
    const int64_t col = window.rig.col("Location X");
    // Gives the cell a known text before the snapshot, so undo has an exact value to bring back.
    row->CellText(col, "1.25");
    const QStringList before = snapshot();
    show.exec("CREATE TRIGGER whole_row BEFORE UPDATE OF Purpose, DMXAddress ON Fixtures "
              "BEGIN SELECT RAISE(ABORT, 'whole row written'); END");

    CommandHistory::ExecuteCommand(std::make_shared<CmdEditDoubleField>(uuid, -2.5, "LocationX", "Location X", 1));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("").toStdString();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Location X cell");
    EXPECT_EQ(column(uuid, "LocationX"), "-2.5");
    // The field's entry goes from 2 to 1 without moving or being doubled.
    EXPECT_EQ(column(uuid, "ChangedFields"), "LocationX:1,Name:1");
    EXPECT_EQ(row->CellText(col), "-2.5");
    ASSERT_NE(row->CellMarker(col), nullptr);

    CommandHistory::UndoCommand();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("").toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(row->CellText(col), "1.25");
    EXPECT_EQ(row->CellMarker(col), nullptr);
}

TEST_F(RigFieldCommands, ANumberFieldEditReportsAMissingGridRowAndAMissingFixture)
{
    const QString hidden = storedFixture()->UUID;
    CmdEditDoubleField cmd(hidden, 3, "RotationZ", "Rotation Z", 1);
    cmd.Execute();
    const QString noRow = "Could not find table row to update cell text - UUID : " + hidden + " row number : 0\n";
    EXPECT_EQ(cmd.GetErrorMsg(), noRow);
    EXPECT_EQ(column(hidden, "RotationZ"), "3");
    cmd.Unexecute();
    // The message is the same single line after undo, not two lines: each run starts with an empty
    // message. The value still goes back to 0 although there is no grid row to update.
    EXPECT_EQ(cmd.GetErrorMsg(), noRow);
    EXPECT_EQ(column(hidden, "RotationZ"), "0");

    const QString missing = "Could not find database entry - DB UUID : NOPE Field : LocationY\n";
    CmdEditDoubleField none("NOPE", 3, "LocationY", "Location Y", 1);
    none.Execute();
    EXPECT_EQ(none.GetErrorMsg(), missing);
    // Undo of a number field reports a missing fixture again, unlike the DMX mode command, whose
    // undo stays silent in that case.
    none.Unexecute();
    EXPECT_EQ(none.GetErrorMsg(), missing);
}

} // namespace
