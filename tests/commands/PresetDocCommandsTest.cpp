/*
 * Runs the commands that edit, delete, add and reorder preset entries and user preset orders
 * against a show database, and checks both the stored rows and the calls the views receive. The
 * usual path is to store rows, load a record, change it, build the command from it, then execute
 * and unexecute it, directly or through CommandHistory. Commands take their values when built, so
 * changes have to be on the record before that. The view calls pile up until viewCalls hands them
 * over and empties the list, so tests drain it before the step they measure. Row snapshots taken
 * beforehand show what an undo restores, and triggers make the database refuse chosen writes.
 */
#include "PresetCommandsTestSupport.h"

#include "commands/CmdAddPresetInfo.h"
#include "commands/CommandBase.h"
#include "presets/commands/CmdAddUserPresetOrder.h"
#include "presets/commands/CmdDeletePresetInfo.h"
#include "presets/commands/CmdDeleteUserPresetOrder.h"
#include "presets/commands/CmdEditUserPresetOrder.h"
#include "presets/commands/CmdEditChannelPhoto.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "presets/commands/CmdEditPresetFocusCue.h"
#include "presets/commands/CmdEditPresetInfo.h"
#include "presets/commands/CmdEditPresetNote.h"
#include "presets/commands/CmdEditPresetOrder.h"
#include "presets/commands/CmdEditPresetPhoto.h"
#include "presets/commands/CmdEditPresetSet.h"
#include "presets/commands/CmdEditPresetText.h"
#include "presets/commands/CmdEditPresetUnusedFlag.h"
#include "presets/commands/CmdGrpAddPresetInfoChannels.h"
#include "presets/commands/CmdGrpDeletePresetInfo.h"
#include "presets/commands/CmdGrpEditChannelPhoto.h"
#include "presets/commands/CmdGrpEditPresetInfo.h"
#include "presets/commands/CmdGrpEditPresetOrder.h"
#include "records/presets/CPresetOrder.h"
#include "support/RefusedSteps.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <functional>

namespace {

class PresetDocCommandsTest : public CommandsTest {
public:
    // A stored preset entry with a photo in slot 1 and a console key, and
    // `channels` channel entries carrying its identity.
    QString storedPreset(const QString& name, int channels, QStringList* channelUUIDs = nullptr)
    {
        auto p = newEntry(*this, name);
        p->PresetType = "Focus Palette";
        p->PresetID = "1";
        p->Scenery = "Act 1";
        p->Cue = "5";
        p->CueAsNumeric = 5;
        p->Image1 = testPhoto(64);
        // Saved before the channels are made, so that they link to a preset the show already
        // holds.
        p->Save();
        for (int i = 1; i <= channels; ++i) {
            auto c = newEntry(*this, name, p->UUID);
            c->ChannelNumber = i;
            c->Scenery = p->Scenery;
            // Each channel gets a photo of its own width, 33 for channel 1 and 34 for channel 2,
            // so a photo restored to the wrong row would show up in a comparison.
            c->Image2 = testPhoto(32 + i);
            c->Save();
            if (channelUUIDs)
                *channelUUIDs << c->UUID;
        }
        // Written by SQL because no record maps this column. There is no WHERE, so rows stored by
        // earlier calls get their key again too. A preset's channel number is 0, which gives it
        // "desk-0".
        show.exec("UPDATE PresetData_PresetInfo SET Console_UID = 'desk-' || ChannelNumber");
        return p->UUID;
    }

    // Rows as an undone delete of these entries brings them back: Console_UID, which
    // no record maps, NULL.
    static QStringList withoutConsoleKeys(QStringList rows, const QStringList& uuids)
    {
        static const QRegularExpression key(QStringLiteral("Console_UID=[^|]*"));
        // A row is text of "Column=value" parts joined by "|". The anchored "^UUID=" picks the
        // entry's own UUID and not PresetUUID, and mid(5) drops the five characters of "UUID=".
        // Rows of other entries keep their console key.
        for (QString& r : rows)
            if (uuids.contains(r.split(QLatin1Char('|')).filter(QRegularExpression(QStringLiteral("^UUID="))).value(0).mid(5)))
                r.replace(key, QStringLiteral("Console_UID="));
        return rows;
    }

    // Gives the storage type and the SHA-1 of a column's bytes. The type is needed because a NULL
    // and an empty blob have the same hash: "null da39..." and "blob da39..." differ in the first
    // word alone.
    QString sha1(const QString& uuid, const QString& col)
    {
        auto rs = show.db->SQLSelect(
            QStringLiteral("SELECT typeof(%1), %1 FROM PresetData_PresetInfo WHERE UUID = '%2'").arg(col, uuid));
        // A missing row gets a text of its own, so it can't pass for a NULL or empty column.
        if (!rs || rs->RecordCount() < 1)
            return "<no row>";
        // IdxField counts from 1: field 1 is the type and field 2 the column itself.
        return rs->IdxField(1)->StringValue() + " "
               + QCryptographicHash::hash(rs->IdxField(2)->BlobValue(), QCryptographicHash::Sha1).toHex();
    }

    // Hands over the calls made since the last look and empties the list, so each check sees the
    // calls of one step. A bare call to it just drops what the setup caused.
    QStringList viewCalls()
    {
        QStringList c = window.presets.calls;
        window.presets.calls.clear();
        return c;
    }
};

TEST_F(PresetDocCommandsTest, DeletingAPresetTakesItsChannelsAndUndoBringsBackTheSameRows)
{
    QStringList channels;
    const QString preset = storedPreset("Centre", 3, &channels);
    const QString other = storedPreset("Left", 1);
    const QStringList before = snapshot(kPresets);

    auto g = std::make_shared<CmdGrpDeletePresetInfo>("Delete Preset", preset);
    QString error;
    ASSERT_TRUE(g->AppendPreset(show.db, preset, error)) << error.toStdString();
    // One child for the preset and one for each of its three channels.
    EXPECT_EQ(g->CommandCount(), 4);
    CommandHistory::ExecuteCommand(g);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    // Six rows were stored, four for "Centre" and two for "Left"; the two of "Left" remain.
    EXPECT_EQ(snapshot(kPresets).size(), 2);
    EXPECT_EQ(column(other, "PresetName", kPresets), "Left");
    // The group updates the list once for all four deletions, not once for each child.
    EXPECT_EQ(viewCalls(), QStringList{"UpdatePresetList"});
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Preset");

    CommandHistory::UndoCommand();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    // Same UUIDs, links and photos, column for column; the console keys stay NULL.
    EXPECT_EQ(snapshot(kPresets), withoutConsoleKeys(before, QStringList{preset} + channels));
    for (const QString& c : channels)
        EXPECT_EQ(column(c, "PresetUUID", kPresets), preset);
    // The preset to select after an undo is the UUID given to the group's constructor.
    EXPECT_EQ(viewCalls(), (QStringList{"UpdatePresetList", "SelectPreset " + preset}));

    CommandHistory::RedoCommand();
    EXPECT_EQ(snapshot(kPresets).size(), 2);
}

TEST_F(PresetDocCommandsTest, UndoingADeletionOfSeveralPresetsSelectsNone)
{
    const QString one = storedPreset("One", 1);
    const QString two = storedPreset("Two", 0);
    // With no single preset to go back to, the group is given an empty UUID, and its undo then
    // selects an empty one.
    auto g = std::make_shared<CmdGrpDeletePresetInfo>("Delete Presets", QString());
    QString error;
    ASSERT_TRUE(g->AppendPreset(show.db, one, error));
    ASSERT_TRUE(g->AppendPreset(show.db, two, error));
    CommandHistory::ExecuteCommand(g);
    EXPECT_TRUE(snapshot(kPresets).isEmpty());
    // Drops the calls of the execute, so the check below sees those of the undo alone.
    viewCalls();
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets).size(), 3);
    EXPECT_EQ(viewCalls(), (QStringList{"UpdatePresetList", "SelectPreset "}));
}

TEST_F(PresetDocCommandsTest, APresetRowWithoutAUUIDDeletesNothing)
{
    storedPreset("One", 2);
    storedPreset("Two", 0);
    auto g = std::make_shared<CmdGrpDeletePresetInfo>("Delete Preset", QString());
    QString error;
    // An empty UUID is no error, but it must add no child. newEntry leaves PresetUUID empty on
    // preset entries, so a search for the channels of an empty UUID could match the presets
    // themselves.
    EXPECT_TRUE(g->AppendPreset(show.db, QString(), error));
    EXPECT_EQ(g->CommandCount(), 0);
    g->Execute();
    // The three rows of "One" and the single row of "Two" are all still there.
    EXPECT_EQ(snapshot(kPresets).size(), 4);
}

TEST_F(PresetDocCommandsTest, ADeleteThatFoundNoRowSaysNothingAndItsUndoStoresTheEntryAgain)
{
    auto gone = storedEntry(*this, "Gone");
    // Removes the row behind the command's back. The record in memory keeps its values, and those
    // are what the undo stores.
    show.exec("DELETE FROM PresetData_PresetInfo");
    CmdDeletePresetInfo del(gone);
    del.Execute();
    EXPECT_FALSE(del.DidErrorOccur()) << del.GetErrorMsg().toStdString();
    del.Unexecute();
    EXPECT_FALSE(del.DidErrorOccur()) << del.GetErrorMsg().toStdString();
    EXPECT_EQ(column(gone->UUID, "PresetName", kPresets), "Gone");
}

TEST_F(PresetDocCommandsTest, ChangingTheSetWritesOnlyTheSetOfThePresetAndItsChannels)
{
    QStringList channels;
    const QString preset = storedPreset("Centre", 2, &channels);
    const QStringList before = snapshot(kPresets);
    const QString photo = sha1(preset, "Image1");

    auto g = std::make_shared<CmdGrpEditPresetInfo>("Change Preset Set");
    auto p = loadedEntry(*this, preset);
    p->Scenery = "Act 2";
    auto set = std::make_shared<CmdEditPresetSet>(p);
    // The record holds the whole entry, but this command writes just the one column.
    EXPECT_EQ(set->Columns(), QStringList{"Scenery"});
    g->AppendCommand(set);
    for (const QString& c : channels) {
        auto e = loadedEntry(*this, c);
        e->Scenery = "Act 2";
        g->AppendCommand(std::make_shared<CmdEditPresetChannel>(e));
    }
    // The caller's object changed later reaches no command.
    p->Scenery = "Act 3";
    p->Notes = "later";
    // Loading and building may leave calls behind; dropped here so that the next look shows the
    // execute alone.
    viewCalls();

    CommandHistory::ExecuteCommand(g);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preset Set");
    for (const QString& uuid : QStringList{preset} + channels)
        EXPECT_EQ(column(uuid, "Scenery", kPresets), "Act 2");
    EXPECT_EQ(column(preset, "Notes", kPresets), "");
    EXPECT_EQ(sha1(preset, "Image1"), photo);
    // Replacing the row would have lost this key, since no record carries it; its survival shows
    // that the row was updated in place.
    EXPECT_EQ(column(preset, "Console_UID", kPresets), "desk-0");
    // The group locks drawing, runs its children and unlocks before its own refresh. The calls
    // between the locks come from the set command; the channel edits add none.
    EXPECT_EQ(viewCalls(), (QStringList{"LockDrawing 1", "RefreshPresetSetText " + preset + " Act 2",
                                        "SetListPresetRow " + preset + " Focus Palette|1|Centre|5|Act 2|0", "LockDrawing 0",
                                        "Action_RefreshView"}));

    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
    // Undo makes the same calls with the old set and also has the whole preset list refreshed,
    // which the execute does not.
    EXPECT_EQ(viewCalls(), (QStringList{"LockDrawing 1", "RefreshPresetSetText " + preset + " Act 1",
                                        "SetListPresetRow " + preset + " Focus Palette|1|Centre|5|Act 1|0", "RefreshListPresets",
                                        "LockDrawing 0", "Action_RefreshView"}));
    CommandHistory::RedoCommand();
    EXPECT_EQ(column(preset, "Scenery", kPresets), "Act 2");
}

// A refused write refreshes the views with the row as the show still holds it.
TEST_F(PresetDocCommandsTest, ARefusedWriteShowsTheStoredValues)
{
    const QString preset = storedPreset("Centre", 0);
    // ABORT takes back the refused update and leaves the row as it was. Reading still works, so
    // the command can fetch the stored values to show.
    show.exec("CREATE TRIGGER refuse BEFORE UPDATE ON PresetData_PresetInfo BEGIN SELECT RAISE(ABORT, 'set refused'); END");
    auto p = loadedEntry(*this, preset);
    p->Scenery = "BAD";
    CmdEditPresetSet set(p);
    viewCalls();
    set.Execute();
    EXPECT_TRUE(set.DidErrorOccur());
    EXPECT_EQ(column(preset, "Scenery", kPresets), "Act 1");
    // The views get "Act 1" from the row, not the "BAD" still held by the record.
    EXPECT_EQ(viewCalls(), (QStringList{"RefreshPresetSetText " + preset + " Act 1",
                                        "SetListPresetRow " + preset + " Focus Palette|1|Centre|5|Act 1|0"}));
}

TEST_F(PresetDocCommandsTest, UndoLeavesColumnsTheCommandDidNotChange)
{
    const QString preset = storedPreset("Centre", 0);
    auto p = loadedEntry(*this, preset);
    p->PresetName = "Centre Stage";
    CmdEditPresetText edit(p);
    edit.Execute();
    // Changes two other columns between execute and undo. An undo that wrote back the whole old
    // row would wipe both; this one may touch PresetName alone.
    show.exec("UPDATE PresetData_PresetInfo SET Notes = 'typed meanwhile', Image1 = x'FFD8FF01'");
    edit.Unexecute();
    EXPECT_FALSE(edit.DidErrorOccur()) << edit.GetErrorMsg().toStdString();
    EXPECT_EQ(column(preset, "PresetName", kPresets), "Centre");
    EXPECT_EQ(column(preset, "Notes", kPresets), "typed meanwhile");
    EXPECT_EQ(sha1(preset, "Image1"),
              "blob " + QCryptographicHash::hash(QByteArray::fromHex("FFD8FF01"), QCryptographicHash::Sha1).toHex());
}

TEST_F(PresetDocCommandsTest, ANullPhotoColumnIsNoPhotoAndStaysNull)
{
    // Inserted by SQL with Notes and the photo columns left out, so that they start as NULL.
    show.exec("INSERT INTO PresetData_PresetInfo (IsChannelEntry, PresetUUID, UUID) VALUES (1, 'P', 'CH')");
    auto e = loadedEntry(*this, "CH");
    e->Notes = "checked";
    CmdEditPresetChannel edit(e);
    // Reading a NULL photo must not count as a change, or the edit would list the photo columns
    // too and write empty values over the NULLs.
    EXPECT_EQ(edit.Columns(), QStringList{"Notes"});
    edit.Execute();
    edit.Unexecute();
    // The hash is that of no bytes; the word "null" is what tells this from an empty blob.
    EXPECT_EQ(sha1("CH", "Image1"), "null da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(sha1("CH", "Notes"), "null da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST_F(PresetDocCommandsTest, AColumnLimitedChannelEditWritesAndUndoesExactlyItsColumns)
{
    show.exec("INSERT INTO PresetData_PresetInfo (IsChannelEntry, PresetUUID, UUID, Notes, Scenery, Image1) "
              "VALUES (1, 'P', 'CH', 'old', 'Act 1', x'FFD8FF01')");
    const QString photo1 = sha1("CH", "Image1");
    auto e = loadedEntry(*this, "CH");
    e->Notes = "new";
    e->Scenery = "Act 2"; // changed on the record, but not a column of this edit
    e->Image2 = testPhoto(40);
    e->Image2Caption = "front";
    CmdEditPresetChannel edit(e, {"Image2Caption", "Notes", "Image2"});
    // The columns come back in an order of their own, not that of the list passed in. All three
    // were changed on the record.
    EXPECT_EQ(edit.Columns(), (QStringList{"Notes", "Image2", "Image2Caption"}));
    edit.Execute();
    EXPECT_FALSE(edit.DidErrorOccur()) << edit.GetErrorMsg().toStdString();
    EXPECT_EQ(column("CH", "Notes", kPresets), "new");
    EXPECT_EQ(column("CH", "Scenery", kPresets), "Act 1");
    EXPECT_EQ(sha1("CH", "Image2"), "blob " + QCryptographicHash::hash(testPhoto(40).bytes(), QCryptographicHash::Sha1).toHex());
    EXPECT_EQ(column("CH", "Image2Caption", kPresets), "front");

    // Scenery is no column of this edit, so the undo must leave the text written here.
    show.exec("UPDATE PresetData_PresetInfo SET Scenery = 'typed meanwhile'");
    edit.Unexecute();
    EXPECT_FALSE(edit.DidErrorOccur()) << edit.GetErrorMsg().toStdString();
    EXPECT_EQ(column("CH", "Notes", kPresets), "old");
    EXPECT_EQ(column("CH", "Scenery", kPresets), "typed meanwhile");
    // What was no photo and no caption is again NULL, not an empty value.
    EXPECT_EQ(sha1("CH", "Image2"), "null da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(sha1("CH", "Image2Caption"), "null da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(sha1("CH", "Image1"), photo1);
}

TEST_F(PresetDocCommandsTest, AnEditWhoseRowIsGoneWritesNothingSilentlyAndTheUndoOfOneNeverReadWritesNothing)
{
    const QString preset = storedPreset("Centre", 0);
    auto p = loadedEntry(*this, preset);
    p->Notes = "new";
    CmdEditPresetNote note(p);
    // The command read its old state while the row was there, so what fails to match later is the
    // update itself. An update that matches no row is not an error to the database.
    show.exec("DELETE FROM PresetData_PresetInfo");
    // Neither way brings back the entry, and neither has a word of its own.
    note.Execute();
    EXPECT_TRUE(snapshot(kPresets).isEmpty());
    note.Unexecute();
    EXPECT_TRUE(snapshot(kPresets).isEmpty());
    EXPECT_FALSE(note.DidErrorOccur()) << note.GetErrorMsg().toStdString();

    // Built for an entry the show never held: undo has nothing to go back to.
    auto unsaved = newEntry(*this, "Never stored");
    CmdEditPresetChannel channel(unsaved);
    // The constructor found no row to read, and the command remembers that, so its undo won't
    // write.
    EXPECT_FALSE(channel.OldStateRead());
    // Another entry is stored so that an undo writing to the wrong row would show in the snapshot.
    storedPreset("Other", 0);
    const QStringList before = snapshot(kPresets);
    channel.Unexecute();
    EXPECT_FALSE(channel.DidErrorOccur()) << channel.GetErrorMsg().toStdString();
    EXPECT_EQ(snapshot(kPresets), before);
}

TEST_F(PresetDocCommandsTest, AnOldStateThatCannotBeReadIsToldByTheDatabasesMessageAlone)
{
    const QString preset = storedPreset("Centre", 0);
    auto p = loadedEntry(*this, preset);
    p->Notes = "new";
    // The table is away just while the command is built, so reading the old state fails but the
    // later write finds its table again.
    show.exec("ALTER TABLE PresetData_PresetInfo RENAME TO Elsewhere");
    CmdEditPresetNote note(p);
    show.exec("ALTER TABLE Elsewhere RENAME TO PresetData_PresetInfo");
    EXPECT_EQ(note.GetErrorMsg(), "no such table: PresetData_PresetInfo\n");
    note.Execute(); // the change is written, and the failed read is told again
    EXPECT_EQ(column(preset, "Notes", kPresets), "new");
    // The text is still the single line it was after construction; telling the failed read again
    // doesn't double it.
    EXPECT_EQ(note.GetErrorMsg(), "no such table: PresetData_PresetInfo\n");
    note.Unexecute(); // nothing read, nothing written back, no text of its own
    EXPECT_EQ(column(preset, "Notes", kPresets), "new");
    EXPECT_EQ(note.GetErrorMsg(), "no such table: PresetData_PresetInfo\n");
}

// One edit command with the change it stores and the view calls expected each way. The test
// applies the change to the loaded record first and calls build afterwards, since a command takes
// its values when built.
struct RefreshCase {
    const char* name;
    std::function<CommandPtr(std::shared_ptr<CPresetData_PresetInfo>)> build;
    std::function<void(CPresetData_PresetInfo&)> change;
    QStringList execute; // "%1" stands for the entry's UUID
    QStringList undo;
};

// GoogleTest picks this up to name a case in its messages instead of dumping the struct's bytes.
void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }

// The "before" values are those of storedPreset: type "Focus Palette", ID 1, cue 5, set "Act 1"
// and no notes. That is why the undo of the note ends in a space with nothing after it. A channel
// edit on its own expects no view calls, since its refresh is left to the group it runs in.
const RefreshCase kRefreshCases[] = {
    {"Note",
     [](auto r) { return std::make_shared<CmdEditPresetNote>(r); },
     [](auto& e) { e.Notes = "new"; },
     {"RefreshPresetNotesText %1 new", "Action_RefreshView"},
     {"RefreshPresetNotesText %1 ", "Action_RefreshView"}},
    {"UnusedFlag",
     [](auto r) { return std::make_shared<CmdEditPresetUnusedFlag>(r); },
     [](auto& e) { e.PresetUnused = true; },
     {"RefreshPresetUnusedFlag %1 1", "SetListPresetUnusedFlag %1 1", "RefreshListPresets"},
     {"RefreshPresetUnusedFlag %1 0", "SetListPresetUnusedFlag %1 0", "RefreshListPresets"}},
    {"Text",
     [](auto r) { return std::make_shared<CmdEditPresetText>(r); },
     [](auto& e) { e.PresetID = "2"; },
     {"SetListPresetRow %1 Focus Palette|2|Centre|5|Act 1|0", "RefreshListPresets"},
     {"SetListPresetRow %1 Focus Palette|1|Centre|5|Act 1|0", "RefreshListPresets"}},
    {"FocusCue",
     [](auto r) { return std::make_shared<CmdEditPresetFocusCue>(r); },
     [](auto& e) {
         // The cue, its number and the set change together here, so the expected calls cover the
         // cue text, the set text and the list row.
         e.Cue = "7";
         e.CueAsNumeric = 7;
         e.Scenery = "Act 2";
     },
     {"RefreshPresetFocusCueText %1 7", "RefreshPresetSetText %1 Act 2", "SetListPresetRow %1 Focus Palette|1|Centre|7|Act 2|0",
      "RefreshListPresets"},
     {"RefreshPresetFocusCueText %1 5", "RefreshPresetSetText %1 Act 1", "SetListPresetRow %1 Focus Palette|1|Centre|5|Act 1|0",
      "RefreshListPresets"}},
    {"Info",
     [](auto r) { return std::make_shared<CmdEditPresetInfo>(r); },
     [](auto& e) { e.Priority = 3; },
     {"RefreshListPresets"},
     {"RefreshListPresets"}},
    {"Channel", [](auto r) { return std::make_shared<CmdEditPresetChannel>(r); }, [](auto& e) { e.IsFocused = true; }, {}, {}},
};

// Adds a case as parameter to the common fixture, so storedPreset and viewCalls serve these tests
// as well.
class PresetFieldCommandTest : public PresetDocCommandsTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(PresetFieldCommandTest, WritesItsChangeAndRefreshesTheViewsEachWay)
{
    const RefreshCase& c = GetParam();
    const QString preset = storedPreset("Centre", 0);
    const QStringList before = snapshot(kPresets);
    auto e = loadedEntry(*this, preset);
    c.change(*e);
    CommandPtr command = c.build(e);
    viewCalls();
    // The expected texts come from a static table, while the UUID exists only once the preset is
    // stored, so it is put in here.
    auto fill = [&](const QStringList& in) {
        QStringList out;
        for (const QString& s : in)
            out << QString(s).replace("%1", preset);
        return out;
    };

    command->Execute();
    EXPECT_FALSE(command->DidErrorOccur()) << command->GetErrorMsg().toStdString();
    EXPECT_EQ(viewCalls(), fill(c.execute));
    // Proves that the change reached the row; without this, the equality after the undo would also
    // hold for a command that wrote nothing.
    EXPECT_NE(snapshot(kPresets), before);
    command->Unexecute();
    EXPECT_FALSE(command->DidErrorOccur()) << command->GetErrorMsg().toStdString();
    EXPECT_EQ(viewCalls(), fill(c.undo));
    EXPECT_EQ(snapshot(kPresets), before);
}

// Each case becomes a test named after it, such as ".../Note", so a single command can be run by
// filter.
INSTANTIATE_TEST_SUITE_P(Commands, PresetFieldCommandTest, ::testing::ValuesIn(kRefreshCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The value a command puts into the panel or the preset list, as the last
// call of that kind shows it.
struct ShownCase {
    const char* name;
    std::function<CommandPtr(std::shared_ptr<CPresetData_PresetInfo>)> build;
    std::function<void(CPresetData_PresetInfo&)> change;
    QString call;   // the call that carries the value, "%1" for the entry's UUID
    QString before; // its value while the show holds the entry as it was
    QString after;  // its value once the change is stored
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

// The Info and Channel commands have no case here, as the calls expected of them carry no value to
// compare. Each "before" is what storedPreset writes.
const ShownCase kShownCases[] = {
    {"Note", [](auto r) { return std::make_shared<CmdEditPresetNote>(r); }, [](auto& e) { e.Notes = "my note"; },
     "RefreshPresetNotesText %1", "", "my note"},
    {"Set", [](auto r) { return std::make_shared<CmdEditPresetSet>(r); }, [](auto& e) { e.Scenery = "Act 2"; },
     "RefreshPresetSetText %1", "Act 1", "Act 2"},
    {"FocusCue", [](auto r) { return std::make_shared<CmdEditPresetFocusCue>(r); },
     [](auto& e) {
         e.Cue = "7";
         e.CueAsNumeric = 7;
     },
     "RefreshPresetFocusCueText %1", "5", "7"},
    {"UnusedFlag", [](auto r) { return std::make_shared<CmdEditPresetUnusedFlag>(r); }, [](auto& e) { e.PresetUnused = true; },
     "RefreshPresetUnusedFlag %1", "0", "1"},
    {"Text", [](auto r) { return std::make_shared<CmdEditPresetText>(r); }, [](auto& e) { e.PresetName = "Wash"; },
     "SetListPresetRow %1", "Focus Palette|1|Centre|5|Act 1|0", "Focus Palette|1|Wash|5|Act 1|0"},
};

// Each shown value is paired with both ways of refusing a step, a refused write and a refused
// commit: five cases times two give ten tests.
class PresetShownValueTest : public PresetDocCommandsTest,
                             public ::testing::WithParamInterface<std::tuple<ShownCase, RefusedSteps::Refusal>> {
public:
    // The value of the last call of the case's kind since the last look.
    QString lastShown(const ShownCase& c, const QString& uuid)
    {
        // The space after the UUID ends the head, so what follows is the value alone. A cleared
        // note gives an empty value, which differs from "<not shown>", the result when no such
        // call was made.
        const QString head = QString(c.call).replace("%1", uuid) + " ";
        QString value = "<not shown>";
        // Later calls overwrite earlier ones, because the last call decides what the user is left
        // looking at.
        for (const QString& call : viewCalls())
            if (call.startsWith(head))
                value = call.mid(head.size());
        return value;
    }
};

// A refused execute or undo, by the show's trigger or by its commit (another
// program reading the file), leaves the panel and the list showing what the
// show holds, so the next ordinary edit does not store the refused value.
TEST_P(PresetShownValueTest, ARefusedStepShowsTheValueTheShowHolds)
{
    const auto& [c, refusal] = GetParam();
    const QString preset = storedPreset("Centre", 0);
    auto e = loadedEntry(*this, preset);
    c.change(*e);
    viewCalls();

    // Refused from before the command is built until after it has run, so building must get by
    // with reading alone.
    RefusedSteps::Refuse(*show.db, refusal, kPresets, "UPDATE");
    CommandHistory::ExecuteCommand(c.build(e));
    // Lifted before anything is checked, so the second half starts with a show that accepts
    // writes.
    RefusedSteps::Lift(*show.db);
    EXPECT_FALSE(errors.isEmpty());
    // The view must have gone back to the stored value, even though the command was carrying the
    // new one.
    EXPECT_EQ(lastShown(c, preset), c.before);
    // Drops anything the refused step left in the history, so the undo below can only meet the
    // second command.
    CommandHistory::ClearCommandHistory();

    // Loaded again from the row, so the second command starts from what the show holds and not
    // from the refused record.
    e = loadedEntry(*this, preset);
    c.change(*e);
    CommandHistory::ExecuteCommand(c.build(e));
    EXPECT_EQ(lastShown(c, preset), c.after);
    // Cleared so that the check after the undo counts only errors of the undo.
    errors.clear();
    RefusedSteps::Refuse(*show.db, refusal, kPresets, "UPDATE");
    CommandHistory::UndoCommand();
    RefusedSteps::Lift(*show.db);
    EXPECT_FALSE(errors.isEmpty());
    // The refused undo left the change stored, so the changed value is the right one to show.
    EXPECT_EQ(lastShown(c, preset), c.after);
    // The refused undo did not use up the command: it can be undone again, and this time the old
    // value is stored and shown.
    CommandHistory::UndoCommand();
    EXPECT_EQ(lastShown(c, preset), c.before);
}

INSTANTIATE_TEST_SUITE_P(Commands, PresetShownValueTest,
                         ::testing::Combine(::testing::ValuesIn(kShownCases),
                                            ::testing::Values(RefusedSteps::Refusal::Write, RefusedSteps::Refusal::Commit)),
                         [](const auto& info) {
                             // Gives names such as "Note_write" and "Note_commit"; names have to
                             // be unique within the suite.
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == RefusedSteps::Refusal::Write ? "_write" : "_commit");
                         });

// The three options of an edit group, and the view calls they must lead to once the children have
// run.
struct GroupCase {
    const char* name;
    QString presetUUID;
    bool focussed;
    bool displayed;
    QStringList refresh;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

// With a preset UUID the calls name that preset, and the focussed option changes only the last
// one. Without a UUID, focussed outranks displayed: the "Focussed" case sets both, yet
// RefreshChannelInfo_CurrentPreset is not called. With nothing set, a plain view refresh remains.
const GroupCase kGroupCases[] = {
    {"PresetOnly", "P1", false, true, {"RefreshChannelInfo P1 0", "SetListPresetFocusState P1", "Action_RefreshView"}},
    {"PresetFocussed",
     "P1",
     true,
     false,
     {"RefreshChannelInfo P1 0", "SetListPresetFocusState P1", "Action_RefreshFocussedFlags"}},
    {"Focussed",
     "",
     true,
     true,
     {"RefreshListPresetFocusState", "DisplayChannelsForCurrentlySelectedPreset", "Action_RefreshFocussedFlags"}},
    {"Displayed", "", false, true, {"RefreshChannelInfo_CurrentPreset", "Action_RefreshView"}},
    {"None", "", false, false, {"Action_RefreshView"}},
};

class PresetEditGroupTest : public PresetDocCommandsTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(PresetEditGroupTest, RefreshesByItsOptionsAfterTheLockedChildrenEachWay)
{
    const GroupCase& c = GetParam();
    const QString preset = storedPreset("Centre", 0);
    CmdGrpEditPresetInfo g("Edit");
    g.SetPresetUUID(c.presetUUID);
    g.SetRefreshFocussedFlags(c.focussed);
    g.SetRefreshCurrentlyDisplayedPreset(c.displayed);
    // A failing child stops neither the unlock nor the refresh.
    auto refused = storedEntry(*this, "Refused");
    refused->Notes = "lost";
    // The refused child goes in first, so the second child's stored change shows that the group
    // carried on after the failure.
    g.AppendCommand(std::make_shared<CmdEditPresetChannel>(refused));
    // The WHEN clause limits the refusal to this one row, so the other child's update goes
    // through.
    show.exec("CREATE TRIGGER refuse BEFORE UPDATE ON PresetData_PresetInfo WHEN OLD.UUID = '" + refused->UUID
              + "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto e = loadedEntry(*this, preset);
    e->IsFocused = true;
    g.AppendCommand(std::make_shared<CmdEditPresetChannel>(e));
    viewCalls();
    // The children are channel edits, which make no view calls of their own, so unlock follows
    // lock directly. The option's refresh comes after the unlock.
    const QStringList expected = QStringList{"LockDrawing 1", "LockDrawing 0"} + c.refresh;
    g.Execute();
    EXPECT_TRUE(g.DidErrorOccur());
    EXPECT_EQ(column(preset, "IsFocused", kPresets), "1");
    EXPECT_EQ(viewCalls(), expected);
    g.Unexecute();
    EXPECT_EQ(column(preset, "IsFocused", kPresets), "0");
    // The options count for undo as well, so the same calls are expected a second time.
    EXPECT_EQ(viewCalls(), expected);
}

INSTANTIATE_TEST_SUITE_P(Options, PresetEditGroupTest, ::testing::ValuesIn(kGroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresetDocCommandsTest, AChildThatThrowsLeavesThePresetListUnlocked)
{
    // Throws instead of recording an error on itself, which is the other way a child can fail.
    struct Throwing : CommandBase {
        void Execute() override { throw DatabaseException("broken"); }
    };
    CmdGrpEditPresetInfo g("Edit");
    g.AppendCommand(std::make_shared<Throwing>());
    EXPECT_THROW(g.Execute(), DatabaseException);
    // The exception leaves the group, but the list is unlocked on the way out; otherwise it would
    // stay frozen. The refresh that normally follows is skipped.
    EXPECT_EQ(viewCalls(), (QStringList{"LockDrawing 1", "LockDrawing 0"}));
}

TEST_F(PresetDocCommandsTest, FocusCueChangeAndItsUndoCarryTheSetAlong)
{
    const QString preset = storedPreset("Centre", 0);
    auto e = loadedEntry(*this, preset);
    e->Cue = "7.5";
    e->CueAsNumeric = 7.5;
    e->Scenery = "Act 2";
    auto g = std::make_shared<CmdGrpEditPresetInfo>("Change Preset Focus Cue");
    g->AppendCommand(std::make_shared<CmdEditPresetFocusCue>(e));
    CommandHistory::ExecuteCommand(g);
    // Joins the three columns into one text, so a failure shows the cue, its number and the set
    // side by side.
    EXPECT_EQ(column(preset, "Cue", kPresets) + " " + column(preset, "CueAsNumeric", kPresets) + " "
                  + column(preset, "Scenery", kPresets),
              "7.5 7.5 Act 2");
    viewCalls();
    CommandHistory::UndoCommand();
    EXPECT_EQ(column(preset, "Cue", kPresets) + " " + column(preset, "CueAsNumeric", kPresets) + " "
                  + column(preset, "Scenery", kPresets),
              "5 5 Act 1");
    const QStringList calls = viewCalls();
    // Looks for the two calls that matter here and leaves their order to the table-driven cases.
    EXPECT_TRUE(calls.contains("RefreshPresetFocusCueText " + preset + " 5"));
    EXPECT_TRUE(calls.contains("RefreshPresetSetText " + preset + " Act 1"));
}

TEST_F(PresetDocCommandsTest, AChannelPhotoGroupWritesOnlyThePhotoAndRefreshesTheSwapOutOnce)
{
    QStringList channels;
    const QString preset = storedPreset("Centre", 2, &channels);
    const QStringList before = snapshot(kPresets);
    auto g = std::make_shared<CmdGrpEditChannelPhoto>("Add Channel Photos");
    for (const QString& c : channels) {
        auto e = loadedEntry(*this, c);
        e->Image1 = testPhoto(48);
        e->Image1Caption = "front";
        auto child = std::make_shared<CmdEditChannelPhoto>(e, 1, "Add Channel Photos");
        // Photo number 1 picks the Image1 column and its caption; the channel's photo in slot 2 is
        // no part of the edit.
        EXPECT_EQ(child->Columns(), (QStringList{"Image1", "Image1Caption"}));
        // Set again on each pass with the same value, as both channels belong to one preset.
        g->SetPresetUUID(e->PresetUUID);
        g->SetPhotoNumber(1);
        g->AppendCommand(child);
    }
    viewCalls();
    CommandHistory::ExecuteCommand(g);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Channel Photos");
    const QString photo = "blob " + QCryptographicHash::hash(testPhoto(48).bytes(), QCryptographicHash::Sha1).toHex();
    for (const QString& c : channels)
        EXPECT_EQ(sha1(c, "Image1"), photo);
    // Each child refreshes its own photo, in the order appended. The group then refreshes the
    // preset's channel info once, however many photos changed, and unlike the info group it makes
    // no lock calls.
    const QStringList expected{"RefreshChannelPhoto " + channels[0] + " 1", "RefreshChannelPhoto " + channels[1] + " 1",
                               "RefreshChannelInfo " + preset + " 1", "Action_RefreshView"};
    EXPECT_EQ(viewCalls(), expected);

    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
    // Undo runs the children last to first, so the second channel's photo is refreshed before the
    // first one's.
    EXPECT_EQ(viewCalls(), (QStringList{"RefreshChannelPhoto " + channels[1] + " 1", "RefreshChannelPhoto " + channels[0] + " 1",
                                        "RefreshChannelInfo " + preset + " 1", "Action_RefreshView"}));
}

TEST_F(PresetDocCommandsTest, APresetPhotoAloneRefreshesItsPhotoAndTheSwapOut)
{
    const QString preset = storedPreset("Centre", 0);
    const QString before = sha1(preset, "Image1");
    auto e = loadedEntry(*this, preset);
    e->ReadImage(1); // a photo is removed from a record that read it
    e->Image1 = FwPicture();
    CmdEditPresetPhoto del(e, 1, "Delete Preset Photo");
    e->Image1 = testPhoto(80); // too late to reach the command
    viewCalls();
    del.Execute();
    // A removed photo is stored as an empty blob, not as NULL: the type says "blob" and the hash
    // is that of no bytes.
    EXPECT_EQ(sha1(preset, "Image1"), "blob da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(viewCalls(), (QStringList{"RefreshPresetPhoto " + preset + " 1", "Action_RefreshView"}));
    del.Unexecute();
    EXPECT_EQ(sha1(preset, "Image1"), before);
}

TEST_F(PresetDocCommandsTest, SortingRenumbersOnlyTheOrderAndUndoRestoresSortAndNumbers)
{
    QStringList presets;
    // Stored in this sequence, so presets[0] starts with order 3 and note "n3", presets[1] with
    // order 1 and presets[2] with order 2.
    for (int order : {3, 1, 2}) {
        presets << storedPreset(QStringLiteral("P%1").arg(order), 0);
        show.exec(QStringLiteral("UPDATE PresetData_PresetInfo SET PresetOrder = %1, Notes = 'n%1' WHERE UUID = '%2'")
                      .arg(order)
                      .arg(presets.last()));
    }
    const QStringList before = snapshot(kPresets);
    auto g = std::make_shared<CmdGrpEditPresetOrder>("Order by Preset ID");
    // Execute selects the current sort in the menu and undo the previous one, so both have to be
    // set before the group runs.
    g->mCurrentSort = "Preset ID";
    g->mPreviousSort = "Custom";
    for (int i = 0; i < presets.size(); ++i) {
        auto e = loadedEntry(*this, presets[i]);
        // Numbers by position in the list: the orders 3, 1, 2 become 1, 2, 3.
        e->PresetOrder = i + 1;
        // Changed on the record to show that an order edit leaves it out; the row keeps "n3".
        e->Notes = "not written";
        auto child = std::make_shared<CmdEditPresetOrder>(e);
        EXPECT_EQ(child->Columns(), QStringList{"PresetOrder"});
        g->AppendCommand(child);
    }
    viewCalls();
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Order by Preset ID");
    for (int i = 0; i < presets.size(); ++i)
        EXPECT_EQ(column(presets[i], "PresetOrder", kPresets), QString::number(i + 1));
    EXPECT_EQ(column(presets[0], "Notes", kPresets), "n3");
    // Three children were renumbered, but the menu and the list are rebuilt once, by the group.
    EXPECT_EQ(viewCalls(), (QStringList{"BuildSortPopupMenu Preset ID", "UpdatePresetList"}));
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
    EXPECT_EQ(viewCalls(), (QStringList{"BuildSortPopupMenu Custom", "UpdatePresetList"}));
}

TEST_F(PresetDocCommandsTest, ARenumberingWithAFilterLetsTheFilterRebuildTheList)
{
    CmdGrpEditPresetOrder g("Order by Mine");
    g.mCurrentSort = "Mine";
    g.mCurrentFilterType = "Set";
    g.mCurrentFilter = "Act 1";
    g.mCurrentFilterMatch = 1;
    g.Execute();
    // With a filter set, applying it takes the place of UpdatePresetList, so the list isn't built
    // twice. The call carries type, filter and match.
    EXPECT_EQ(viewCalls(), (QStringList{"BuildSortPopupMenu Mine", "SetPresetFilter Set Act 1 1"}));
    g.Unexecute();
    // No previous sort or filter was given, so the undo leaves the menu alone and falls back to a
    // plain list update.
    EXPECT_EQ(viewCalls(), QStringList{"UpdatePresetList"});
    // A missing record is refused when the command is built, not when it runs.
    EXPECT_THROW(CmdEditPresetOrder(nullptr), NilObjectException);
}

TEST_F(PresetDocCommandsTest, AddingChannelsRefreshesTheChannelsAndFocusStatesEachWay)
{
    const QString preset = storedPreset("Centre", 0);
    auto g = std::make_shared<CmdGrpAddPresetInfoChannels>("Add Preset Channels");
    // The entry is not saved here; the execute is what stores it, and it carries the preset's UUID
    // to make it a channel.
    g->AppendCommand(std::make_shared<CmdAddPresetInfo>(newEntry(*this, "Centre", preset)));
    viewCalls();
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(snapshot(kPresets).size(), 2);
    const QStringList refresh{"DisplayChannelsForCurrentlySelectedPreset", "RefreshListPresetFocusState"};
    EXPECT_EQ(viewCalls(), refresh);
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets).size(), 1);
    // Adding and taking away channels both change what is listed and the focus states, so the
    // calls are the same each way.
    EXPECT_EQ(viewCalls(), refresh);
}

} // namespace

namespace {

using UserPresetOrderTest = PresetDocCommandsTest;

// These tests use the same fixture as those above, under a suite name of their own.
TEST_F(UserPresetOrderTest, AddingAnOrderUndoesOntoCustomAndRedoesUnderTheSameUUID)
{
    auto order = std::make_shared<CPresetOrder>(show.db, CPresetOrder::kTableName);
    order->Name = "Mine";
    order->PresetList = "A,B";
    CommandHistory::ExecuteCommand(std::make_shared<CmdAddUserPresetOrder>(order));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add User Preset Order");
    const QStringList added = snapshot("PresetOrder");
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added[0].contains("UUID=" + order->UUID));
    // After adding, the menu is rebuilt with an empty name, while the undo names "Custom", as the
    // order it would select no longer exists.
    EXPECT_EQ(viewCalls(), QStringList{"BuildSortPopupMenu "});
    CommandHistory::UndoCommand();
    EXPECT_TRUE(snapshot("PresetOrder").isEmpty());
    EXPECT_EQ(viewCalls(), QStringList{"BuildSortPopupMenu Custom"});
    CommandHistory::RedoCommand();
    // Redo stores the same record again, so the row comes back under its old UUID and anything
    // that refers to it still fits.
    EXPECT_EQ(snapshot("PresetOrder"), added);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
}

TEST_F(UserPresetOrderTest, DeletingAnOrderSelectsCustomAndUndoStoresItAgain)
{
    auto order = std::make_shared<CPresetOrder>(show.db, CPresetOrder::kTableName);
    order->Name = "Mine";
    order->Save();
    const QStringList before = snapshot("PresetOrder");
    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteUserPresetOrder>(order));
    EXPECT_TRUE(snapshot("PresetOrder").isEmpty());
    EXPECT_EQ(viewCalls(), QStringList{"BuildSortPopupMenu Custom"});
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot("PresetOrder"), before);
    EXPECT_EQ(viewCalls(), QStringList{"BuildSortPopupMenu "});

    // One whose row was gone already: the delete says nothing, its undo stores it again.
    show.exec("DELETE FROM PresetOrder");
    // A new command for the same record, whose values are still in memory although its row is
    // gone.
    CmdDeleteUserPresetOrder del(order);
    del.Execute();
    EXPECT_FALSE(del.DidErrorOccur()) << del.GetErrorMsg().toStdString();
    del.Unexecute();
    EXPECT_FALSE(del.DidErrorOccur()) << del.GetErrorMsg().toStdString();
    EXPECT_EQ(snapshot("PresetOrder"), before);
}

TEST_F(UserPresetOrderTest, OverwritingAnOrderIsUndoneAndAnUnreadOneIsNeverBlanked)
{
    auto order = std::make_shared<CPresetOrder>(show.db, CPresetOrder::kTableName);
    order->Name = "Mine";
    order->PresetList = "A";
    order->Save();
    const QStringList before = snapshot("PresetOrder");
    auto refilled = std::make_shared<CPresetOrder>(order->UUID, show.db, CPresetOrder::kTableName);
    refilled->PresetList = "B,A";
    CmdEditUserPresetOrder edit(refilled);
    // Changed after the command was built, so it must not reach the row: "B,A" is stored.
    refilled->PresetList = "later";
    edit.Execute();
    EXPECT_EQ(column(order->UUID, "PresetList", "PresetOrder"), "B,A");
    edit.Unexecute();
    EXPECT_EQ(snapshot("PresetOrder"), before);

    auto unsaved = std::make_shared<CPresetOrder>(show.db, CPresetOrder::kTableName);
    unsaved->Name = "New";
    CmdEditUserPresetOrder blind(unsaved);
    // Unlike a preset edit whose row is gone, this execute stores the order even though the show
    // had no row for it.
    blind.Execute();
    blind.Unexecute(); // nothing was read: nothing is written back, and no text of its own
    // Writing back an old state that was never read would have blanked this name.
    EXPECT_EQ(column(unsaved->UUID, "Name", "PresetOrder"), "New");
    EXPECT_FALSE(blind.DidErrorOccur()) << blind.GetErrorMsg().toStdString();
}

TEST_F(UserPresetOrderTest, AnErrorStaysOnTheCommandThroughItsLaterRuns)
{
    auto order = std::make_shared<CPresetOrder>(show.db, CPresetOrder::kTableName);
    order->Name = "Mine";
    order->Save();
    show.exec("CREATE TRIGGER refuse BEFORE UPDATE ON PresetOrder BEGIN SELECT RAISE(ABORT, 'order refused'); END");
    auto refilled = std::make_shared<CPresetOrder>(order->UUID, show.db, CPresetOrder::kTableName);
    refilled->PresetList = "B";
    CmdEditUserPresetOrder edit(refilled);
    edit.Execute();
    ASSERT_TRUE(edit.DidErrorOccur());
    // With the trigger gone, the undo and second execute are no longer refused, so the error seen
    // afterwards can only be the first one. Runs add to a command's error and do not clear it.
    show.exec("DROP TRIGGER refuse");
    edit.Unexecute();
    edit.Execute();
    EXPECT_TRUE(edit.DidErrorOccur());
    EXPECT_TRUE(edit.GetErrorMsg().contains("order refused")) << edit.GetErrorMsg().toStdString();

    show.exec("CREATE TRIGGER refuse BEFORE DELETE ON PresetOrder BEGIN SELECT RAISE(ABORT, 'delete refused'); END");
    CmdDeleteUserPresetOrder del(order);
    del.Execute();
    ASSERT_TRUE(del.DidErrorOccur());
    show.exec("DROP TRIGGER refuse");
    // The undo meets no trigger, yet the refusal of the delete must still be on the command.
    del.Unexecute();
    EXPECT_TRUE(del.GetErrorMsg().contains("delete refused")) << del.GetErrorMsg().toStdString();
}

} // namespace

namespace {

TEST_F(PresetDocCommandsTest, ARefusedDeleteKeepsItsErrorThroughTheUndo)
{
    const QString preset = storedPreset("Centre", 0);
    show.exec("CREATE TRIGGER refuse BEFORE DELETE ON PresetData_PresetInfo BEGIN SELECT RAISE(ABORT, 'kept'); END");
    CmdDeletePresetInfo del(loadedEntry(*this, preset));
    del.Execute();
    ASSERT_TRUE(del.DidErrorOccur());
    // Dropped before the undo, so the text checked below can come only from the refused delete.
    show.exec("DROP TRIGGER refuse");
    del.Unexecute();
    EXPECT_TRUE(del.GetErrorMsg().contains("kept")) << del.GetErrorMsg().toStdString();
}

TEST_F(PresetDocCommandsTest, UndoingTheDeleteOfALoadedEntryBringsBackItsUnreadPhotos)
{
    const QString preset = storedPreset("Centre", 0);
    const QStringList before = snapshot(kPresets);
    auto e = loadedEntry(*this, preset);
    // Makes sure of the starting point: a loaded record leaves its photo unread until asked. The
    // command has to fetch the bytes before the row goes, or the undo would store an entry without
    // its photo.
    ASSERT_FALSE(e->ImageRead(1));
    CmdDeletePresetInfo del(e);
    del.Execute();
    EXPECT_TRUE(snapshot(kPresets).isEmpty());
    del.Unexecute();
    EXPECT_FALSE(del.DidErrorOccur()) << del.GetErrorMsg().toStdString();
    // The whole row must match, photo included; the console key is the one column that comes back
    // NULL.
    EXPECT_EQ(snapshot(kPresets), withoutConsoleKeys(before, {preset}));
}

} // namespace
