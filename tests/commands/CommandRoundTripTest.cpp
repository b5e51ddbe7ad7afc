// Every command of the rig and preset documentation through the history on a
// temporary show: execute changes the data, undo gives back exactly the rows
// before, redo exactly the rows after, and each step marks the show changed.

#include "CommandsTestSupport.h"

#include "commands/CmdAddFixtures.h"
#include "commands/CmdAddPresetInfo.h"
#include "commands/CmdDeleteFixtures.h"
#include "commands/CmdEditIntegerField.h"
#include "commands/CmdEditPatch.h"
#include "commands/CmdEditStringField.h"
#include "commands/CmdGrpAddPresetInfo.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CmdGrpResizePhotoPresetInfo.h"
#include "commands/CmdGrpSplitPresetInfo.h"
#include "commands/CmdModifyFixtures.h"
#include "commands/CmdResizePhotoPresetInfo.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QBuffer>
#include <QImage>
#include <functional>

namespace {

using Build = std::function<CommandPtr(CommandsTest&)>;
using Check = std::function<void(CommandsTest&)>;

// One row of the test table. build stores whatever rows the command needs and returns the command
// unexecuted. afterExecute looks at the data once, between execute and undo, and the test body
// does the remaining comparisons.
struct Case {
    const char* name;
    Build build;
    const char* caption; // the Undo caption after execute
    Check afterExecute;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Saves an entry directly, outside the history, so it belongs to the state before the command. An
// empty presetUUID gives a preset of its own; a given one makes a channel entry that belongs to
// that preset.
std::shared_ptr<CPresetData_PresetInfo> storedEntry(CommandsTest& t, const QString& name, const QString& presetUUID = {})
{
    auto e = std::make_shared<CPresetData_PresetInfo>(t.show.db, CPresetData_PresetInfo::kTableName);
    e->PresetName = name;
    e->PresetType = QStringLiteral("Focus Palette");
    e->IsChannelEntry = !presetUUID.isEmpty();
    e->PresetUUID = presetUUID;
    e->Save();
    EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
    return e;
}

// The height is half the width, so photo(400) is 400 by 200 and photo(100) is 100 by 50. The width
// alone tells the sizes apart in the resize case.
FwPicture photo(int width)
{
    QImage img(width, width / 2, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    return FwPicture::fromImage(img);
}

// Builds a second object from the stored row. Changes to it stay in memory until a command writes
// them, so the table still holds the old values when the test takes its first snapshot.
std::shared_ptr<CFixture> loaded(CommandsTest& t, const QString& uuid)
{
    return std::make_shared<CFixture>(uuid, t.show.db, QStringLiteral("Fixtures"));
}

// The build functions run inside the test body, when SetUp has already prepared the show. Each
// caption is "Undo " followed by the name given to the group, so renaming a group means changing
// its caption too.
const Case kCases[] = {
    {"AddFixtures",
     [](CommandsTest& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifyFixturesTable>("Add Fixtures", true);
         for (int i = 0; i < 2; ++i) {
             // Not saved here: the table is empty before execute and holds channels 200 and 201
             // afterwards.
             auto f = std::make_shared<CFixture>(t.show.db, QStringLiteral("Fixtures"));
             f->Channel = 200 + i;
             g->AppendCommand(std::make_shared<CmdAddFixtures>(f));
         }
         return g;
     },
     "Undo Add Fixtures", [](CommandsTest& t) { EXPECT_EQ(t.snapshot().size(), 2); }},
    {"DeleteFixtures",
     [](CommandsTest& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifyFixturesTable>("Delete Fixtures", true);
         // The fixture is saved while the command is built, so the count goes from one row to none
         // on execute and back to one on undo.
         g->AppendCommand(std::make_shared<CmdDeleteFixtures>(t.storedFixture("Wash")));
         return g;
     },
     "Undo Delete Fixtures", [](CommandsTest& t) { EXPECT_EQ(t.snapshot().size(), 0); }},
    {"ModifyFixtures",
     [](CommandsTest& t) -> CommandPtr {
         // Edits a reloaded copy, so "Wash" stays in the table until execute replaces it with
         // "Moved".
         auto f = loaded(t, t.storedFixture("Wash")->UUID);
         f->Purpose = "Moved";
         f->LocationX = 2.5;
         auto g = std::make_shared<CmdGrpModifyFixturesTable>("Change Location/Rotation", true);
         g->AppendCommand(std::make_shared<CmdModifyFixtures>(f));
         return g;
     },
     "Undo Change Location/Rotation", [](CommandsTest& t) { EXPECT_EQ(t.snapshot().filter("Purpose=Moved|").size(), 1); }},
    {"EditPurposeCell",
     [](CommandsTest& t) -> CommandPtr {
         const QString uuid = t.shownFixture("Wash")->UUID;
         auto g = std::make_shared<CmdGrpModifyFixturesTable>("Edit Purpose cell", false);
         // The check looks for the ChangedFields column and not only the new text, so the edit
         // must also leave its mark there. The closing bar is the cell separator of snapshot and
         // keeps "Purpose:1" from matching "Purpose:12".
         g->AppendCommand(std::make_shared<CmdEditStringField>(uuid, "Key Light", "Purpose", "Purpose", 1));
         return g;
     },
     "Undo Edit Purpose cell", [](CommandsTest& t) { EXPECT_EQ(t.snapshot().filter("ChangedFields=Purpose:1|").size(), 1); }},
    {"EditPurposeCells",
     [](CommandsTest& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifyFixturesTable>("Edit Purpose cells", false);
         // Two fixtures with different purposes get the same text. The filter counts matching
         // rows, so 2 means that both were changed by the one group, and the undo has to give
         // "Wash" and "Spot" back separately.
         for (const char* p : {"Wash", "Spot"})
             g->AppendCommand(std::make_shared<CmdEditStringField>(t.shownFixture(p)->UUID, "Key", "Purpose", "Purpose", 1));
         return g;
     },
     "Undo Edit Purpose cells", [](CommandsTest& t) { EXPECT_EQ(t.snapshot().filter("Purpose=Key|").size(), 2); }},
    {"EditChannelCell",
     [](CommandsTest& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifyFixturesTable>("Edit Channel cell", false);
         // The stored fixture starts at channel 101. The bar in "Channel=42|" keeps a value such
         // as 420 from matching.
         g->AppendCommand(std::make_shared<CmdEditIntegerField>(t.shownFixture()->UUID, 42, "Channel", "Channel", 1));
         return g;
     },
     "Undo Edit Channel cell", [](CommandsTest& t) { EXPECT_EQ(t.snapshot().filter("Channel=42|").size(), 1); }},
    {"EditPatch",
     [](CommandsTest& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifyFixturesTable>("Edit Fixture Patch", false);
         g->UpdateDMXColumn();
         // Moves the fixture from universe 1, address 1 to universe 2, address 101. The filter
         // text spans two cells, so it relies on DMXUniverse directly following DMXAddress in the
         // table.
         g->AppendCommand(std::make_shared<CmdEditPatch>(t.shownFixture()->UUID, 101, 2, 0, 1));
         return g;
     },
     "Undo Edit Fixture Patch",
     [](CommandsTest& t) { EXPECT_EQ(t.snapshot().filter("DMXAddress=101|DMXUniverse=2|").size(), 1); }},
    {"AddPresets",
     [](CommandsTest& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpAddPresetInfo>("Add Presets");
         for (const char* n : {"Stage Left", "Stage Right"}) {
             auto e = std::make_shared<CPresetData_PresetInfo>(t.show.db, CPresetData_PresetInfo::kTableName);
             e->PresetName = n;
             e->Image1 = photo(32);
             g->AppendCommand(std::make_shared<CmdAddPresetInfo>(e));
         }
         return g;
     },
     "Undo Add Presets", [](CommandsTest& t) { EXPECT_EQ(t.snapshot(CPresetData_PresetInfo::kTableName).size(), 2); }},
    {"SplitPreset",
     [](CommandsTest& t) -> CommandPtr {
         // Starts from three rows: a preset and two channel entries that belong to it. The split
         // adds one preset and moves one channel, which makes four.
         auto preset = storedEntry(t, "Centre");
         auto ch1 = storedEntry(t, "Centre", preset->UUID);
         storedEntry(t, "Centre", preset->UUID);
         auto split = std::make_shared<CPresetData_PresetInfo>(preset->UUID, t.show.db, CPresetData_PresetInfo::kTableName);
         // split begins as a copy of the stored preset. Its UUID is read only after MakeNew, both
         // for the group and for the moved channel, so that they refer to the added preset and not
         // to the original.
         split->MakeNew();
         auto g = std::make_shared<CmdGrpSplitPresetInfo>("Split Preset");
         g->SetPresetUUID(split->UUID);
         g->AppendCommand(std::make_shared<CmdAddPresetInfo>(split));
         auto moved = std::make_shared<CPresetData_PresetInfo>(ch1->UUID, t.show.db, CPresetData_PresetInfo::kTableName);
         // Only the link to the preset changes; the channel entry keeps its own UUID and therefore
         // its row.
         moved->PresetUUID = split->UUID;
         g->AppendCommand(std::make_shared<CmdEditPresetChannel>(moved));
         return g;
     },
     "Undo Split Preset", [](CommandsTest& t) { EXPECT_EQ(t.snapshot(CPresetData_PresetInfo::kTableName).size(), 4); }},
    {"ResizePhotos",
     [](CommandsTest& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpResizePhotoPresetInfo>("Resize preset images");
         for (const char* n : {"One", "Two"}) {
             auto stored = storedEntry(t, n);
             // The 400 wide picture is saved first, then a separately loaded object receives the
             // 100 wide one without being saved. The before snapshot thus has the large picture
             // and execute has something to replace.
             stored->Image2 = photo(400);
             stored->Save();
             auto e = std::make_shared<CPresetData_PresetInfo>(stored->UUID, t.show.db, CPresetData_PresetInfo::kTableName);
             e->Image2 = photo(100);
             auto c = CmdResizePhotoPresetInfo::Create(e, t.show.db);
             EXPECT_NE(c, nullptr);
             g->AppendCommand(c);
         }
         return g;
     },
     "Undo Resize preset images",
     [](CommandsTest& t) {
         auto rs = t.show.db->SQLSelect("SELECT UUID FROM PresetData_PresetInfo");
         ASSERT_TRUE(rs);
         // Without this count an empty result would skip the loop and pass. Each entry is then
         // opened again by UUID, so the width comes from the stored data and not from the objects
         // used in build.
         ASSERT_EQ(rs->RecordCount(), 2);
         for (; !rs->AfterLastRow(); rs->MoveNext()) {
             CPresetData_PresetInfo e(rs->IdxField(1)->StringValue(), t.show.db, CPresetData_PresetInfo::kTableName);
             EXPECT_EQ(e.ReadImage(2).image().width(), 100);
         }
     }},
};

class CommandRoundTripTest : public CommandsTest, public ::testing::WithParamInterface<Case> {};

// Runs the same sequence for each case: build, snapshot, execute, undo, redo. Both tables are
// compared at each stage, so a preset command that disturbed the fixtures on undo would fail too,
// and the other way round.
TEST_P(CommandRoundTripTest, ExecuteUndoRedoCompareTheRows)
{
    const Case& c = GetParam();
    const CommandPtr command = c.build(*this);
    // Must follow build, because the rows stored there are what undo has to restore.
    const QStringList fixturesBefore = snapshot();
    const QStringList presetsBefore = snapshot(CPresetData_PresetInfo::kTableName);

    CommandHistory::ExecuteCommand(command);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    EXPECT_EQ(CommandHistory::UndoMenuText(), c.caption);
    // Counts only what the history reported; the rows saved directly in build add nothing. Undo
    // and redo each add one more, giving 2 and 3.
    EXPECT_EQ(dirtyMarks, 1);
    c.afterExecute(*this);
    const QStringList fixturesAfter = snapshot();
    const QStringList presetsAfter = snapshot(CPresetData_PresetInfo::kTableName);
    // A command that did nothing would satisfy the undo and redo comparisons below, so at least
    // one table has to differ.
    EXPECT_TRUE(fixturesAfter != fixturesBefore || presetsAfter != presetsBefore);

    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(), fixturesBefore);
    EXPECT_EQ(snapshot(CPresetData_PresetInfo::kTableName), presetsBefore);
    // The history held this single command, so the undo caption falls back to the bare word, while
    // "Undo Add Fixtures" becomes "Redo Add Fixtures" on the other side.
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo");
    EXPECT_EQ(CommandHistory::RedoMenuText(), QString(c.caption).replace("Undo", "Redo"));
    EXPECT_EQ(dirtyMarks, 2);

    CommandHistory::RedoCommand();
    // The snapshot includes the UUID column, so a redo that created its rows under new identifiers
    // would fail here.
    EXPECT_EQ(snapshot(), fixturesAfter);
    EXPECT_EQ(snapshot(CPresetData_PresetInfo::kTableName), presetsAfter);
    EXPECT_EQ(CommandHistory::UndoMenuText(), c.caption);
    EXPECT_EQ(dirtyMarks, 3);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    // Each transaction opened by the three steps must have been closed again.
    EXPECT_EQ(show.db->TransactionDepth(), 0);
}

// The case name becomes the end of the test name, as in ".../AddFixtures", so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Commands, CommandRoundTripTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
