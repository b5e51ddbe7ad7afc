/*
 * Checks how a group of fixture edits refreshes the grid once its children have run, in both
 * directions. Children are appended first, then Execute or Unexecute runs them and makes either a
 * full refresh or a repaint, chosen from the constructor flag, the DMX column request and the
 * fields the children edit. The rig view records its calls by name in one list, so comparing that
 * list checks number and order together. Further tests pin down a failing child, a failing refresh
 * and a group nested inside another.
 */
#include "CommandsTestSupport.h"

#include "commands/CmdAddFixtures.h"
#include "commands/CmdEditIntegerField.h"
#include "commands/CmdEditStringField.h"
#include "commands/CmdGrpModifyFixturesTable.h"

namespace {

// The full refresh already ends with the address column, so asking for that column as well adds
// nothing to it.
const QStringList kFull{"LoadPatchedUniverseArray", "UpdateFixtureList", "UpdateDMXAddressColumn"};
const QStringList kRepaint{"RefreshFixtureList"};
const QStringList kRepaintDMX{"RefreshFixtureList", "UpdateDMXAddressColumn"};

// A null integerField leaves the group without children; it is expected to refresh even then.
struct RefreshCase {
    const char* name;
    bool fullRefresh;
    bool updateDMXColumn;
    const char* integerField; // a CmdEditIntegerField child on this field, or none
    QStringList refresh;      // after each of Execute and Unexecute
};

void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }

class RefreshTest : public CommandsTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshTest, RefreshesOnceAfterTheChildrenEachWay)
{
    const RefreshCase& c = GetParam();
    auto g = std::make_shared<CmdGrpModifyFixturesTable>("Edit", c.fullRefresh);
    if (c.updateDMXColumn) {
        g->UpdateDMXColumn();
        g->UpdateDMXColumn(); // twice is once
    }
    if (c.integerField)
        g->AppendCommand(std::make_shared<CmdEditIntegerField>(shownFixture()->UUID, 2, c.integerField, "Column", 1));
    g->Execute();
    EXPECT_EQ(window.rig.calls, c.refresh);
    // Cleared so that the undo is compared with its own calls and not with those of Execute.
    window.rig.calls.clear();
    g->Unexecute();
    EXPECT_EQ(window.rig.calls, c.refresh);
    EXPECT_FALSE(g->DidErrorOccur()) << g->GetErrorMsg().toStdString();
}

// The last two cases have the constructor flag off and are still expected to refresh in full,
// because the child's field decides it. The Channel case is the counterpart, where the field
// leaves the repaint as it was.
INSTANTIATE_TEST_SUITE_P(Flags, RefreshTest,
                         ::testing::Values(RefreshCase{"EmptyFull", true, false, nullptr, kFull},
                                           RefreshCase{"EmptyFullWithDMX", true, true, nullptr, kFull},
                                           RefreshCase{"EmptyRepaint", false, false, nullptr, kRepaint},
                                           RefreshCase{"EmptyRepaintWithDMX", false, true, nullptr, kRepaintDMX},
                                           RefreshCase{"ChannelEditRepaints", false, false, "Channel", kRepaint},
                                           // A new system or slot count moves the patch: overlaps are recomputed in full.
                                           RefreshCase{"SystemEditIsFull", false, true, "DMXSystem", kFull},
                                           RefreshCase{"SlotCountEditIsFull", false, false, "NumDMXChans", kFull}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, AFailingChildDoesNotStopTheOthersOrTheRefresh)
{
    const QString shown = shownFixture()->UUID;
    auto g = std::make_shared<CmdGrpModifyFixturesTable>("Edit Purpose cells", false);
    // The failing child goes first, so the group has to carry on past it for the second fixture to
    // be written.
    g->AppendCommand(std::make_shared<CmdEditStringField>("NO-SUCH-FIXTURE", "Key", "Purpose", "Purpose", 1));
    g->AppendCommand(std::make_shared<CmdEditStringField>(shown, "Key", "Purpose", "Purpose", 1));
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(column(shown, "Purpose"), "Key");
    EXPECT_EQ(errors, QStringList{"Could not find database entry - DB UUID : NO-SUCH-FIXTURE Field : Purpose\n"});
    EXPECT_EQ(window.rig.calls, kRepaint);
}

TEST_F(CommandsTest, AFailedRefreshRevertsTheChildrenAndRecordsNothing)
{
    auto shown = shownFixture();
    const QStringList before = snapshot();
    // This record has no row until CmdAddFixtures stores it, and IsNew below tells whether the
    // revert has put it back in that state.
    auto added = std::make_shared<CFixture>(show.db, "Fixtures");
    auto g = std::make_shared<CmdGrpModifyFixturesTable>("Add Fixtures", true);
    g->AppendCommand(std::make_shared<CmdAddFixtures>(added));
    g->AppendCommand(std::make_shared<CmdEditIntegerField>(shown->UUID, 7, "Channel", "Channel", 1));
    // The failure comes from the refresh, after both children have written, so there is real work
    // to take back: an inserted row and a changed channel.
    window.rig.failUpdate = true;
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(added->IsNew());
    EXPECT_EQ(window.rig.row(shown->UUID)->CellMarker(window.rig.col("Channel")), nullptr);
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(errors, QStringList{"cntRigData.UpdateFixtureList\n"});
    EXPECT_EQ(dirtyMarks, 0);
}

TEST_F(CommandsTest, AsAChildItRefreshesAtItsPlaceInTheOuterGroup)
{
    // Writes into the same list as the rig view, which makes the order between a sibling command
    // and the refresh visible. The list belongs to the window and is not owned here.
    struct CmdMark : CommandBase {
        QStringList* calls;
        explicit CmdMark(QStringList* c) : CommandBase("Mark"), calls(c) {}
        void Execute() override { *calls << "later child"; }
        void Unexecute() override { *calls << "later child undone"; }
    };
    CommandGroupBase outer("Edit Positions");
    outer.AppendCommand(std::make_shared<CmdGrpModifyFixturesTable>("Modify Fixture Positions", false));
    outer.AppendCommand(std::make_shared<CmdMark>(&window.rig.calls));
    outer.Execute();
    EXPECT_EQ(window.rig.calls, (QStringList{"RefreshFixtureList", "later child"}));
    window.rig.calls.clear();
    outer.Unexecute();
    // Undo runs backwards, so the later sibling is undone before the inner group refreshes.
    EXPECT_EQ(window.rig.calls, (QStringList{"later child undone", "RefreshFixtureList"}));
}

} // namespace
