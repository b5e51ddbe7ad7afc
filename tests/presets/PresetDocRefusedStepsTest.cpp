/*
 * Builds preset, channel, photo and user order commands on a small seeded show and hands them to
 * RefusedSteps::Check, paired with the sequences from RefusedSteps::Sequences. The fixture stores
 * the rows, and the table in presetSteps describes a command by its statements and a factory that
 * reads those rows back through the fixture. Factories are used so that a run starts from a
 * command holding its own freshly read records. The last test takes the way through the naming
 * dialog and CommandHistory instead, with one refused commit between two undos.
 */
#include "commands/CommandsTestSupport.h"
#include "commands/CmdAddPresetInfo.h"
#include "commands/CmdGrpAddPresetInfo.h"
#include "commands/CmdGrpSplitPresetInfo.h"
#include "commands/CmdResizePhotoPresetInfo.h"
#include "presets/commands/CmdAddUserPresetOrder.h"
#include "presets/commands/CmdDeletePresetInfo.h"
#include "presets/commands/CmdDeleteUserPresetOrder.h"
#include "presets/commands/CmdEditChannelPhoto.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "presets/commands/CmdEditPresetFocusCue.h"
#include "presets/commands/CmdEditPresetInfo.h"
#include "presets/commands/CmdEditPresetText.h"
#include "presets/commands/CmdEditPresetUnusedFlag.h"
#include "presets/commands/CmdEditPresetNote.h"
#include "presets/commands/CmdEditPresetOrder.h"
#include "presets/commands/CmdEditPresetPhoto.h"
#include "presets/commands/CmdEditPresetSet.h"
#include "presets/commands/CmdEditUserPresetOrder.h"
#include "presets/commands/CmdGrpAddPresetInfoChannels.h"
#include "presets/commands/CmdGrpDeletePresetInfo.h"
#include "presets/commands/CmdGrpEditChannelPhoto.h"
#include "presets/commands/CmdGrpEditPresetInfo.h"
#include "presets/commands/CmdGrpEditPresetOrder.h"
#include "presets/documentation/PresetOrdering.h"
#include "presets/documentation/dlogAddUserSort.h"
#include "records/presets/CPresetOrder.h"
#include "support/RefusedSteps.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <ostream>

// Every preset documentation command run through the history against a write
// the show refuses and a commit it refuses, and against a step rolled back and
// then refused: after each undo and redo the table holds exactly what it held
// before the command or after it, no row lost, doubled or left half-changed.

namespace {

using RefusedSteps::Refusal;

// The seeded show: a preset with two channel entries, a second preset, and a user order naming the
// first preset. The members the factories need are public because those are free lambdas that
// reach the show through a reference to this fixture.
class PresetDocSteps : public CommandsTest {
public:
    void SetUp() override
    {
        // Must run first: the rows below are written through show, which comes from the base
        // fixture.
        CommandsTest::SetUp();
        // The preset is saved before its channels because they store its UUID as their owner.
        preset = entry(false, QString(), "IP", "1", 1);
        for (int64_t c : {11, 12})
            channels.push_back(entry(true, preset, "IP", "1", 0, c));
        // The second preset gives CustomOrder two rows to swap. Its UUID is not needed afterwards.
        entry(false, QString(), "CP", "2", 2);
        // A photo in each channel entry, so a step that loses or rewrites one shows in the dump.
        show.exec("UPDATE PresetData_PresetInfo SET Image1 = X'FFD8FF01', Image1Caption = 'front' WHERE IsChannelEntry = 1");
        // The delete and edit cases look this order up by the name "Act 1", so the name here and
        // there must stay the same. The list is filled before Serialise, and Serialise comes
        // before Save.
        auto order = std::make_shared<CPresetOrder>(show.db, CPresetOrder::kTableName);
        order->Name = "Act 1";
        order->AppendPresetUUID(preset);
        order->Serialise();
        order->Save();
        ASSERT_FALSE(order->Error()) << order->ErrorMessage().toStdString();
    }

    // Returns a new record object on every call, so a factory can change fields without touching
    // an object that another command holds.
    std::shared_ptr<CPresetData_PresetInfo> stored(const QString& uuid)
    {
        return std::make_shared<CPresetData_PresetInfo>(uuid, show.db, CPresetData_PresetInfo::kTableName);
    }
    std::vector<std::string> dump(const QString& table) { return RefusedSteps::Dump(*show.db, table); }

    QString preset;
    // In the order of the channel numbers: first() is channel 11 and last() is channel 12.
    QStringList channels;

private:
    // Saves one row and returns its UUID. Channel entries are given an owner in `of` and a number;
    // presets pass an empty owner and keep number 0.
    QString entry(bool channel, const QString& of, const QString& type, const QString& id, int64_t order, int64_t number = 0)
    {
        CPresetData_PresetInfo e(show.db, CPresetData_PresetInfo::kTableName);
        e.IsChannelEntry = channel;
        e.PresetUUID = of;
        e.PresetType = type;
        e.PresetID = id;
        e.PresetOrder = order;
        e.ChannelNumber = number;
        e.Scenery = "Forest";
        e.Notes = "stored";
        e.Save();
        // Not an ASSERT, because GoogleTest's fatal checks cannot be used in a function that
        // returns a value. The same holds for the factories below.
        EXPECT_FALSE(e.Error()) << e.ErrorMessage().toStdString();
        return e.GetUUID();
    }
};

// One command as its view builds it, built afresh for each run.
struct PresetStep {
    // Test name, table, the statement to refuse while the command is carried out, and the one to
    // refuse while it is undone. A deletion therefore reads "DELETE", "INSERT", as its undo puts
    // the rows back.
    RefusedSteps::Step step;
    // Takes the fixture as an argument because GoogleTest evaluates the table before any fixture
    // object exists.
    std::function<CommandPtr(PresetDocSteps&)> make;
};
void PrintTo(const PresetStep& s, std::ostream* os) { *os << s.step.name; }

// A factory must give an equal command whenever it is called, so new records get a fixed UUID here
// instead of a generated one. To cover another command, add a row; the test body stays as it is.
std::vector<PresetStep> presetSteps()
{
    const QString info = CPresetData_PresetInfo::kTableName;
    const QString orders = CPresetOrder::kTableName;
    return {
        {{"ChangePresetSet", info, "UPDATE", "UPDATE"},
         [](PresetDocSteps& t) -> CommandPtr {
             // The preset and both channels go from "Forest" to "Castle" in one group of three
             // edits, so a refusal has several rows it could leave half-changed.
             auto group = std::make_shared<CmdGrpEditPresetInfo>("Change Preset Set");
             auto p = t.stored(t.preset);
             p->Scenery = "Castle";
             group->AppendCommand(std::make_shared<CmdEditPresetSet>(p));
             for (const QString& uuid : t.channels) {
                 auto c = t.stored(uuid);
                 c->Scenery = "Castle";
                 group->AppendCommand(std::make_shared<CmdEditPresetChannel>(c));
             }
             return group;
         }},
        {{"EditPresetNote", info, "UPDATE", "UPDATE"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto p = t.stored(t.preset);
             p->Notes = "typed";
             // The note is a single command with no group around it, so this case covers the
             // history holding a bare command.
             return std::make_shared<CmdEditPresetNote>(p);
         }},
        {{"ChangePresetName", info, "UPDATE", "UPDATE"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpEditPresetInfo>("Change Preset Name");
             auto p = t.stored(t.preset);
             p->PresetName = "Wash";
             group->AppendCommand(std::make_shared<CmdEditPresetText>(p));
             return group;
         }},
        {{"SetPresetAsUnused", info, "UPDATE", "UPDATE"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpEditPresetInfo>("Set Preset as Unused");
             auto p = t.stored(t.preset);
             p->PresetUnused = true;
             group->AppendCommand(std::make_shared<CmdEditPresetUnusedFlag>(p));
             return group;
         }},
        {{"ChangePresetFocusCue", info, "UPDATE", "UPDATE"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpEditPresetInfo>("Change Preset Focus Cue");
             auto p = t.stored(t.preset);
             p->Cue = "12";
             // The text and the number are two columns for the same cue and must change together;
             // the ordering by Set sorts on CueAsNumeric.
             p->CueAsNumeric = 12;
             group->AppendCommand(std::make_shared<CmdEditPresetFocusCue>(p));
             return group;
         }},
        {{"ClearFocusedFlags", info, "UPDATE", "UPDATE"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpEditPresetInfo>("Clear Focused Flags");
             group->SetRefreshFocussedFlags(true);
             for (const QString& uuid : t.channels) {
                 auto c = t.stored(uuid);
                 // Flipped, not set to false: entry() leaves the flag at its default, and a flip
                 // changes the row whatever that default is.
                 c->IsFocused = !c->IsFocused;
                 group->AppendCommand(std::make_shared<CmdEditPresetInfo>(c));
             }
             return group;
         }},
        {{"AddChannelPhoto", info, "UPDATE", "UPDATE"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpEditChannelPhoto>("Add Photo");
             auto c = t.stored(t.channels.first());
             QImage pixels(8, 8, QImage::Format_RGB32);
             pixels.fill(Qt::green);
             // The photo goes into the second slot, beside the one seeded in Image1, so the dump
             // also shows whether that one survives. The slot number given to the group and to the
             // edit must match the field filled here.
             c->Image2 = FwPicture::fromImage(pixels);
             group->SetPresetUUID(t.preset);
             group->SetPhotoNumber(2);
             group->AppendCommand(std::make_shared<CmdEditChannelPhoto>(c, 2, "Add Photo"));
             return group;
         }},
        {{"CustomOrder", info, "UPDATE", "UPDATE"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpEditPresetOrder>("Custom Order");
             // Reading the presets backwards and numbering them from 1 reverses the order: the
             // preset stored at 2 is read first and gets 1, the one at 1 gets 2. Channel entries
             // are left out, as they hold order 0 and take no place in the list.
             auto rs = t.show.db->SQLSelect(
                 "SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 ORDER BY PresetOrder DESC");
             for (int64_t n = 1; !rs->AfterLastRow(); rs->MoveNext(), ++n) {
                 // Field numbers start at 1, so this is the UUID, the one column selected.
                 auto p = t.stored(rs->IdxField(1)->StringValue());
                 p->PresetOrder = n;
                 group->AppendCommand(std::make_shared<CmdEditPresetOrder>(p));
             }
             return group;
         }},
        {{"DeletePreset", info, "DELETE", "INSERT"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpDeletePresetInfo>("Delete Preset", t.preset);
             QString error;
             // The group reads the preset from the show itself and reports a failure through the
             // text. A failure here means the case was not built, not that the refusal went wrong.
             EXPECT_TRUE(group->AppendPreset(t.show.db, t.preset, error)) << error.toStdString();
             return group;
         }},
        {{"DeleteChannels", info, "DELETE", "INSERT"},
         [](PresetDocSteps& t) -> CommandPtr {
             // The same group class serves adding and deleting channels; the commands appended to
             // it decide which of the two happens.
             auto group = std::make_shared<CmdGrpAddPresetInfoChannels>("Delete Channels");
             for (const QString& uuid : t.channels)
                 group->AppendCommand(std::make_shared<CmdDeletePresetInfo>(t.stored(uuid)));
             return group;
         }},
        {{"AddPresetChannels", info, "INSERT", "DELETE"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpAddPresetInfoChannels>("Add Preset Channels");
             auto c = std::make_shared<CPresetData_PresetInfo>(t.show.db, CPresetData_PresetInfo::kTableName);
             // The same entry each time the case is built, still new as the dialog makes it.
             c->SetUUID("CHANNEL-13");
             c->UUID = "CHANNEL-13";
             c->IsChannelEntry = true;
             // The new channel joins the seeded preset and repeats its type and ID, as the seeded
             // channels do.
             c->PresetUUID = t.preset;
             c->PresetType = "IP";
             c->PresetID = "1";
             c->ChannelNumber = 13;
             group->AppendCommand(std::make_shared<CmdAddPresetInfo>(c));
             return group;
         }},
        // The new entry refused: the channels stay with their preset. Their
        // move back refused: the new entry stays for them to belong to.
        {{"SplitPreset", info, "INSERT", "UPDATE"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto copy = t.stored(t.preset);
             copy->MakeNew();
             // The same entry each time the case is built, still new as the split makes it.
             copy->SetUUID("SPLIT-PRESET");
             // The field has to be set before the lines below, which take the new preset's UUID
             // from it for the group and for the moved channel.
             copy->UUID = "SPLIT-PRESET";
             auto group = std::make_shared<CmdGrpSplitPresetInfo>("Split Preset");
             group->SetPresetUUID(copy->UUID);
             // Appended before the move, so that the preset comes ahead of the channel that will
             // point to it.
             group->AppendCommand(std::make_shared<CmdAddPresetInfo>(copy));
             // Just channel 12 moves. Channel 11 stays behind, so a wrong undo shows up as a
             // channel listed under the wrong preset.
             auto moved = t.stored(t.channels.last());
             moved->PresetUUID = copy->UUID;
             group->AppendCommand(std::make_shared<CmdEditPresetChannel>(moved));
             return group;
         }},
        {{"AddPresetPhoto", info, "UPDATE", "UPDATE"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto p = t.stored(t.preset);
             QImage pixels(8, 8, QImage::Format_RGB32);
             pixels.fill(Qt::red);
             p->Image3 = FwPicture::fromImage(pixels);
             p->Image3Caption = "side";
             // The number 3 has to agree with the Image3 fields filled above.
             return std::make_shared<CmdEditPresetPhoto>(p, 3, "Add Photo");
         }},
        {{"ResizePhotos", info, "UPDATE", "UPDATE"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto c = t.stored(t.channels.first());
             QImage pixels(4, 4, QImage::Format_RGB32);
             pixels.fill(Qt::blue);
             // The small picture stands for the resized photo and replaces the seeded Image1 in
             // the record, not yet in the show. Undo has to bring the seeded bytes back.
             c->Image1 = FwPicture::fromImage(pixels);
             auto group = std::make_shared<CommandGroupBase>("Resize Photos");
             group->AppendCommand(CmdResizePhotoPresetInfo::Create(c, t.show.db));
             return group;
         }},
        {{"AddUserPresetOrder", orders, "INSERT", "DELETE"},
         [](PresetDocSteps& t) -> CommandPtr {
             auto order = std::make_shared<CPresetOrder>(t.show.db, CPresetOrder::kTableName);
             // The same order each time the case is built, so every run compares
             // alike; still new, as the order the naming dialog makes is.
             order->SetUUID("ORDER-ACT-2");
             order->UUID = "ORDER-ACT-2";
             order->SetRowID(-1);
             order->Name = "Act 2";
             order->AppendPresetUUID(t.channels.first());
             order->Serialise();
             return std::make_shared<CmdAddUserPresetOrder>(order);
         }},
        {{"DeleteUserPresetOrder", orders, "DELETE", "INSERT"},
         [](PresetDocSteps&) -> CommandPtr { return std::make_shared<CmdDeleteUserPresetOrder>(PresetOrdering::Find("Act 1")); }},
        {{"EditUserPresetOrder", orders, "UPDATE", "UPDATE"},
         [](PresetDocSteps&) -> CommandPtr {
             // Looked up by name when the factory runs, which is after SetUp has stored "Act 1".
             auto order = PresetOrdering::Find("Act 1");
             order->SetFilterOptions("Set", "Forest", 1);
             order->Serialise();
             return std::make_shared<CmdEditUserPresetOrder>(order);
         }},
    };
}

// WithParamInterface adds the parameter to a fixture that already derives from ::testing::Test.
// TestWithParam would bring in that base a second time.
class PresetDocRefusedSteps : public PresetDocSteps,
                              public ::testing::WithParamInterface<std::tuple<PresetStep, RefusedSteps::Seq>> {};

TEST_P(PresetDocRefusedSteps, UndoAndRedoLeaveTheStoreAsBeforeOrAfterTheCommand)
{
    const auto& [c, seq] = GetParam();
    // Check receives the factory and not a finished command, so it can build one when it needs it,
    // from the rows as they stand then.
    RefusedSteps::Check(
        *show.db, c.step, seq, [&] { return c.make(*this); }, errors);
}

// Combine pairs every row of presetSteps with every sequence. GoogleTest needs the resulting names
// to be unique, so two rows must not share a step name.
INSTANTIATE_TEST_SUITE_P(EveryCommand, PresetDocRefusedSteps,
                         ::testing::Combine(::testing::ValuesIn(presetSteps()), ::testing::ValuesIn(RefusedSteps::Sequences())),
                         [](const auto& info) {
                             return RefusedSteps::Name(std::get<0>(info.param).step, std::get<1>(info.param));
                         });

// The user's road: "+" saves the sort through the naming dialog, and the Edit
// menu's undo meets a commit the disk refuses.
TEST_F(PresetDocSteps, AUserOrderWhoseUndoWasRolledBackIsRemovedByTheNextUndoAndStoredOnceByRedo)
{
    // Declared before the scope object that refers to it, so it is destroyed after it.
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    const std::vector<std::string> before = dump(CPresetOrder::kTableName);
    dlogAddUserSort d;
    d.findChild<QLineEdit*>("textName")->setText("Act 2");
    d.findChild<QPushButton*>("pushOK")->click();
    const std::vector<std::string> after = dump(CPresetOrder::kTableName);
    // "Act 1" from SetUp and the new "Act 2". Without both rows the undo below would have nothing
    // to remove, so the test stops here.
    ASSERT_EQ(after.size(), 2);
    ASSERT_EQ(CommandHistory::UndoMenuText(), "Undo Add User Preset Order");

    RefusedSteps::Refuse(*show.db, Refusal::Commit, CPresetOrder::kTableName, "DELETE");
    CommandHistory::UndoCommand();
    // Lifted before the checks, because a failing ASSERT leaves the test at once and would
    // otherwise leave the refusal in place.
    RefusedSteps::Lift(*show.db);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith("The change could not be saved.")) << errors.first().toStdString();
    // The rollback brought the deleted row back, and the step stays at the top of the history, so
    // the user can undo it again.
    EXPECT_EQ(dump(CPresetOrder::kTableName), after);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add User Preset Order");

    CommandHistory::UndoCommand();
    EXPECT_EQ(dump(CPresetOrder::kTableName), before) << "the order the show still held is removed";
    // With "Act 2" gone, the last call the view receives rebuilds the sort menu with "Custom"
    // chosen.
    EXPECT_EQ(window.presets.calls.last(), "BuildSortPopupMenu Custom");
    CommandHistory::RedoCommand();
    EXPECT_EQ(dump(CPresetOrder::kTableName), after) << "stored once, under its own UUID";
    // Still the one message from the refused commit: the second undo and the redo reported
    // nothing.
    EXPECT_EQ(errors.size(), 1);
}

} // namespace
