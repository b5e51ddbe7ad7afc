/*
 * Runs the patch edit command against fake patch maps, a grid and a patch cache, and checks that
 * one edit keeps the fixture row, the slot counts and the cell in step and that undo reverses
 * them. patchedFixture supplies the starting state, slots 1 to 20 of universe 1, and the command
 * is then executed directly or through CommandHistory. A refused save must leave the maps and the
 * cell as they were. Other tests cover values outside the DMX range, the slot counts of the patch
 * points, the marker preference, and missing rows, maps or cache.
 */
#include "CommandsTestSupport.h"

#include "commands/CmdEditPatch.h"
#include "common/preferences/modPreferences.h"

namespace {

using Occupancy = std::map<std::pair<int64_t, int64_t>, int>;

// Adds a profile library, because the number of slots a patch takes depends on the fixture's
// profile.
class CmdEditPatchTest : public CommandsTest {
public:
    TestProfileLibrary profiles;

    // A shown fixture of 20 slots at 1/1 of system 1, entered in its patch map.
    QString patchedFixture()
    {
        auto f = shownFixture();
        // The starting slots are entered by hand so that the map agrees with the row's 1/1 and a
        // repatch has something to free.
        system1().Patch(1, 1, 20);
        return f->UUID;
    }
    FakePatchSystem& system1() { return *window.systems[1]; }
    // Builds the expected map with a count of 1 per slot, the first slot included and the end
    // excluded: slots(2, 101, 20) covers 101 to 120 of universe 2.
    static Occupancy slots(int64_t universe, int64_t from, int64_t count)
    {
        Occupancy o;
        for (int64_t s = from; s < from + count; ++s)
            o[{universe, s}] = 1;
        return o;
    }
};

TEST_F(CmdEditPatchTest, RepatchMovesTheSlotsAndUndoPutsEverythingBack)
{
    const QString uuid = patchedFixture();
    ListRow* row = window.rig.row(uuid);
    const int64_t col = window.rig.col("Address");
    auto earlier = std::make_shared<ListMarker>(QColor(9, 9, 9), 1);
    row->CellText(col, "A/1");
    row->CellMarker(col, earlier);
    const QStringList before = snapshot();

    // The address comes before the universe in the arguments, the reverse of the displayed order:
    // 101, 2 is address 101 in universe 2, shown as B/101. The last two arguments are the patch
    // point and the changer.
    CmdEditPatch cmd(uuid, 101, 2, 0, 1);
    EXPECT_EQ(cmd.GetCommandActionString(), "Edit Address cell");
    cmd.Execute();
    EXPECT_FALSE(cmd.DidErrorOccur()) << cmd.GetErrorMsg().toStdString();
    EXPECT_EQ(column(uuid, "DMXUniverse") + "/" + column(uuid, "DMXAddress"), "2/101");
    EXPECT_EQ(column(uuid, "ChangedFields"), "DMXAddress:1,DMXUniverse:1");
    // Comparing the whole map checks two things at once: slots 101 to 120 were taken in universe
    // 2, and 1 to 20 of universe 1 were freed with no zero counts left behind.
    EXPECT_EQ(system1().occupancy, slots(2, 101, 20));
    EXPECT_EQ(row->CellText(col), "B/101");
    ASSERT_NE(row->CellMarker(col), nullptr);
    EXPECT_EQ(row->CellMarker(col)->MarkerColor, QColor(0, 0, 255));
    EXPECT_EQ(window.cache.entries, QStringList{uuid + " 2/101"});

    cmd.Unexecute();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20));
    EXPECT_EQ(row->CellText(col), "A/1");
    EXPECT_EQ(row->CellMarker(col), earlier);
    // The cache must hear of the undo too. Its entries are a running record, so the newest one is
    // read.
    EXPECT_EQ(window.cache.entries.last(), uuid + " 1/1");
}

TEST_F(CmdEditPatchTest, UnpatchFreesTheSlotsAndShowsUnpatched)
{
    const QString uuid = patchedFixture();
    ListRow* row = window.rig.row(uuid);
    const int64_t col = window.rig.col("Address");
    // Address 0 in universe 0 means unpatched, so the old slots are freed and no new ones are
    // taken.
    CmdEditPatch cmd(uuid, 0, 0, 0, 1);
    cmd.Execute();
    EXPECT_EQ(column(uuid, "DMXAddress"), "0");
    EXPECT_EQ(column(uuid, "DMXUniverse"), "0");
    EXPECT_TRUE(system1().occupancy.empty());
    EXPECT_EQ(row->CellText(col), "Unpatched");
    cmd.Unexecute();
    EXPECT_EQ(row->CellText(col), "A/1");
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20));
}

// patchPoint picks which address of the fixture is edited, and addressColumn is the database
// column it should land in. cellText is the result of formatting, which need not repeat the
// numbers written.
struct RangeCase {
    const char* name;
    int64_t universe;
    int64_t address;
    int64_t patchPoint;
    const char* addressColumn;
    const char* cellText;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class PatchRangeTest : public CmdEditPatchTest, public ::testing::WithParamInterface<RangeCase> {};

// Values the DMX range cannot hold are written to the row as given; the patch
// maps count none of their slots, and the cell shows what the formatting gives.
TEST_P(PatchRangeTest, APatchOutsideTheDMXRangeIsWrittenAsGivenAndUndoneAsAnyOther)
{
    const RangeCase& c = GetParam();
    const QString uuid = patchedFixture();
    const QStringList before = snapshot();
    // The pointer is kept after the history has its own, because mColumnName is needed to find the
    // cell: the patch point decides whether that is Address or Supply Address.
    auto cmd = std::make_shared<CmdEditPatch>(uuid, c.address, c.universe, c.patchPoint, 1);
    CommandHistory::ExecuteCommand(cmd);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    EXPECT_EQ(column(uuid, QString::fromLatin1(c.addressColumn)), QString::number(c.address));
    EXPECT_EQ(window.rig.row(uuid)->CellText(window.rig.col(cmd->mColumnName)), QString::fromLatin1(c.cellText));
    // Point 0 moves the main address, so its 20 slots are freed and nothing is counted in their
    // place. Point 4 edits the supply address, which leaves slots 1 to 20 where they were.
    const Occupancy untouched = c.patchPoint == 0 ? Occupancy() : slots(1, 1, 20);
    EXPECT_EQ(system1().occupancy, untouched);

    CommandHistory::UndoCommand();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20));
}

// SlotsPast512 starts at a valid address, but 20 slots from 500 would end at 519. The map must
// count none of them, not even 500 to 512, while the cell still reads A/500.
INSTANTIATE_TEST_SUITE_P(Bounds, PatchRangeTest,
                         ::testing::Values(RangeCase{"UniverseAbove702", 703, 1, 0, "DMXAddress", "Unpatched"},
                                           RangeCase{"NegativeUniverse", -1, 1, 0, "DMXAddress", "Unpatched"},
                                           RangeCase{"AddressAbove512", 1, 513, 4, "SupplyDMXAddress", "Unpatched"},
                                           RangeCase{"SlotsPast512", 1, 500, 0, "DMXAddress", "A/500"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CmdEditPatchTest, SlotCountsOfThePatchPoints)
{
    const QString uuid = patchedFixture();
    // Supply: always one slot.
    CmdEditPatch supply(uuid, 512, 3, 4, 1);
    supply.Execute();
    EXPECT_FALSE(supply.DidErrorOccur()) << supply.GetErrorMsg().toStdString();
    EXPECT_EQ(supply.mNumChans, 1);
    EXPECT_EQ(system1().occupancy.count({3, 512}), 1u);
    EXPECT_EQ(window.rig.row(uuid)->CellText(window.rig.col("Supply Address")), "C/512");
    // Intensity: the profile's external dimmer channels.
    CmdEditPatch intensity(uuid, 10, 3, 1, 1);
    intensity.Execute();
    EXPECT_EQ(intensity.mNumChans, 2);
    EXPECT_EQ(system1().occupancy.count({3, 11}), 1u);
    // Colour: none known for the profile, so the patch maps stay as they are.
    const Occupancy now = system1().occupancy;
    CmdEditPatch colour(uuid, 40, 3, 2, 1);
    colour.Execute();
    EXPECT_EQ(colour.mNumChans, 0);
    EXPECT_EQ(system1().occupancy, now);
    EXPECT_EQ(column(uuid, "ColourDMXAddress"), "40");
}

// Execute sets the changer's marker (none for an unknown changer) whatever the
// marker preference says; undo puts the cell's old marker back only while the
// markers are shown, and otherwise leaves the cell's marker as it is.
TEST_F(CmdEditPatchTest, UndoPutsTheOldMarkerBackOnlyWhileMarkersAreShown)
{
    // markerAfterExecute says whether the cell has a marker after Execute; oldMarkerAfterUndo says
    // whether undo brings back the earlier object or leaves what Execute set.
    struct Case {
        int64_t changer;
        bool shown;
        bool markerAfterExecute;
        bool oldMarkerAfterUndo;
    };
    // The preference is a static shared by the whole process, so it is put back at the end;
    // otherwise later tests would run with the last case's value.
    const bool wasShown = modPreferences::pShowChangedFieldMarkers;
    // Changer 7 has no colour, so Execute clears the marker, and with markers shown undo restores
    // the old one. Changer 1 with markers hidden gets its marker and keeps it after undo. Changer
    // 7 with markers hidden leaves the cell bare both times.
    for (const Case& c : {Case{7, true, false, true}, Case{1, false, true, false}, Case{7, false, false, false}}) {
        SCOPED_TRACE(QStringLiteral("changer %1 shown %2").arg(c.changer).arg(c.shown).toStdString());
        const QString uuid = patchedFixture();
        ListRow* row = window.rig.row(uuid);
        const int64_t col = window.rig.col("Address");
        auto earlier = std::make_shared<ListMarker>(QColor(9, 9, 9), 1);
        row->CellMarker(col, earlier);
        modPreferences::pShowChangedFieldMarkers = c.shown;
        CmdEditPatch cmd(uuid, 30, 1, 0, c.changer);
        cmd.Execute();
        const auto set = row->CellMarker(col);
        EXPECT_EQ(set != nullptr, c.markerAfterExecute);
        cmd.Unexecute();
        EXPECT_EQ(row->CellText(col), "A/1");
        EXPECT_EQ(row->CellMarker(col), c.oldMarkerAfterUndo ? earlier : set);
    }
    modPreferences::pShowChangedFieldMarkers = wasShown;
}

TEST_F(CmdEditPatchTest, PatchPointOutsideTheFiveChangesNoColumn)
{
    const QString uuid = patchedFixture();
    const QStringList before = snapshot();
    // Patch points run from 0 to 4. Point 5 has no column name, which is why the action text has
    // two spaces in a row.
    CmdEditPatch cmd(uuid, 30, 1, 5, 1);
    EXPECT_EQ(cmd.GetCommandActionString(), "Edit  cell");
    cmd.Execute();
    cmd.Unexecute();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CmdEditPatchTest, MissingRowsAndMapsAreReported)
{
    // No Fixtures row: nothing is written.
    CmdEditPatch none("NOPE", 1, 1, 0, 1);
    none.Execute();
    EXPECT_EQ(none.GetErrorMsg(), "EditPatch - Could not find database entry - DB UUID : NOPE\n");

    // Filtered out of the grid: everything but the cell is done.
    patchedFixture();
    const QString filtered = storedFixture()->UUID;
    CmdEditPatch cmd(filtered, 200, 1, 0, 1);
    cmd.Execute();
    EXPECT_EQ(column(filtered, "DMXAddress"), "200");
    EXPECT_EQ(system1().occupancy.count({1, 200}), 1u);
    const QString message = "EditPatch - Could not find table row to update cell text - UUID : " + filtered + " row number : 1\n";
    EXPECT_EQ(cmd.GetErrorMsg(), message);
    // Undo meets the same missing grid row, yet the message is expected once and not twice.
    cmd.Unexecute();
    EXPECT_EQ(column(filtered, "DMXAddress"), "1");
    EXPECT_EQ(cmd.GetErrorMsg(), message);

    // A system number past the maps, and no patch cache: those steps are skipped.
    show.exec("UPDATE Fixtures SET DMXSystem = 12 WHERE UUID = '" + filtered + "'");
    window.hasCache = false;
    const Occupancy now = system1().occupancy;
    const int cached = int(window.cache.entries.size());
    CmdEditPatch outside(filtered, 300, 1, 0, 1);
    outside.Execute();
    EXPECT_EQ(column(filtered, "DMXAddress"), "300");
    EXPECT_EQ(system1().occupancy, now);
    EXPECT_EQ(window.cache.entries.size(), cached);
}

TEST_F(CmdEditPatchTest, RefusedSaveTouchesNoMapAndNoCell)
{
    const QString uuid = patchedFixture();
    ListRow* row = window.rig.row(uuid);
    row->CellText(window.rig.col("Address"), "A/1");
    refuseWrites("Fixtures");
    const QStringList before = snapshot();
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditPatch>(uuid, 101, 2, 0, 1));
    // The message names the grid column Address, although the values belong to the DMXAddress and
    // DMXUniverse columns.
    EXPECT_EQ(errors, QStringList{"Unable to set Address for fixtures. DB Error : refused\n"});
    EXPECT_EQ(snapshot(), before);
    // The old slots must still be counted: had the maps kept a change made ahead of the save, 1 to
    // 20 would be gone here.
    EXPECT_EQ(system1().occupancy, slots(1, 1, 20));
    EXPECT_EQ(row->CellText(window.rig.col("Address")), "A/1");
}

} // namespace
