/*
 * Checks the functions that turn an edit of a preset or its channel entries into a command group.
 * The fixture stores presets and remembers their channel UUIDs, so one call can read a column over
 * a preset and its channels. A typical test builds a group, executes it through CommandHistory,
 * reads the rows back from the database, and often undoes it to see the old values return. An edit
 * that would change nothing yields a null group, which the tests check with EXPECT_FALSE.
 */
#include "commands/PresetCommandsTestSupport.h"

#include "commands/CommandGroupBase.h"
#include "presets/documentation/PresetDocEdits.h"

namespace {

using PresetDocEdits::Field;

class PresetDocEditsTest : public CommandsTest {
public:
    void SetUp() override
    {
        CommandsTest::SetUp();
        context.db = show.db;
        // Cue rows with SequenceID 1 form the main list, the one that can supply a Set to a focus
        // cue edit. Rows of sequence 2 in the tests below must be ignored.
        context.mainShowSequence = QStringLiteral("1");
    }

    // A stored preset entry with `channels` channel entries (101, 102, ...).
    QString preset(const QString& name, int channels, const QString& set = {}, int64_t priority = 0)
    {
        auto p = newEntry(*this, name);
        // Type and ID are the same for every preset made here. The case-only test relies on them
        // when it offers "COLOR" and "1" as values already held.
        p->PresetType = QStringLiteral("Color");
        p->PresetID = QStringLiteral("1");
        p->Scenery = set;
        p->Priority = priority;
        p->Save();
        for (int i = 0; i < channels; ++i) {
            // The third argument ties the channel entry to its preset, so this loop has to come
            // after the preset has its UUID.
            auto c = newEntry(*this, name, p->UUID);
            c->ChannelNumber = 101 + i;
            c->Scenery = set;
            c->Priority = priority;
            c->Save();
            channelUUIDs[p->UUID] << c->UUID;
        }
        return p->UUID;
    }
    QString col(const QString& uuid, const char* name) { return column(uuid, QLatin1String(name), kPresets); }
    // The column on the preset and each of its channel entries.
    QStringList all(const QString& presetUUID, const char* name)
    {
        // The preset's value comes first, then the channels in the order they were made: a preset
        // with two channels gives three strings. For a preset stored without channels, operator[]
        // supplies an empty list and only its own value is returned.
        QStringList out{col(presetUUID, name)};
        for (const QString& c : channelUUIDs[presetUUID])
            out << col(c, name);
        return out;
    }
    void run(const std::shared_ptr<Command>& command)
    {
        // A failed ASSERT leaves this helper only. The null command is then not executed, but the
        // calling test carries on with its next line.
        ASSERT_TRUE(command);
        CommandHistory::ExecuteCommand(command);
    }

    PresetDocEdits::Context context;
    // Channel entry UUIDs by preset UUID, in creation order, so tests can pick a channel by index.
    QHash<QString, QStringList> channelUUIDs;
};

TEST_F(PresetDocEditsTest, AFieldEditChangesThePresetAndEveryChannelEntryInOneUndoStep)
{
    // `value` is the text handed to the edit and `stored` is what `column` must hold afterwards.
    // They differ where the edit converts the text.
    struct Case {
        Field field;
        const char* value;
        const char* column;
        const char* stored;
        const char* undoName;
    };
    // The ID case reads the numeric column, where "12A" ends up as 12. The priority text "4.8"
    // loses its fraction and is stored as 4.
    const Case cases[] = {
        {Field::Set, "Act 2", "Scenery", "Act 2", "Undo Change Preset Set"},
        {Field::Type, "Beam", "PresetType", "Beam", "Undo Change Preset Type"},
        {Field::ID, "12A", "PresetIDAsNumeric", "12", "Undo Change Preset ID"},
        {Field::Name, "Wash", "PresetName", "Wash", "Undo Change Preset Name"},
        {Field::Priority, "4.8", "Priority", "4", "Undo Change Preset Priority"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.undoName);
        // Each case gets a fresh preset whose starting values (Act 1, Color, 1, Red, priority 1)
        // all differ from the new ones, so every case has something to change.
        const QString p = preset("Red", 3, "Act 1", 1);
        const QStringList before = all(p, c.column);
        run(PresetDocEdits::PresetFieldEdit(context, p, c.field, c.value));
        EXPECT_EQ(CommandHistory::UndoMenuText(), c.undoName);
        // Four equal values: the preset itself and its three channels.
        EXPECT_EQ(all(p, c.column), QStringList(4, c.stored));
        // A single undo has to bring back all four rows, which shows that the group counts as one
        // step in the history.
        CommandHistory::UndoCommand();
        EXPECT_EQ(all(p, c.column), before);
    }
}

TEST_F(PresetDocEditsTest, UnchangedCaseOnlyOrUnstoredPresetsBuildNothing)
{
    const QString p = preset("Red", 1, "act 2", 3);
    EXPECT_FALSE(PresetDocEdits::PresetFieldEdit(context, p, Field::Set, "act 2"));
    // The single-preset saves compare their texts ignoring letter case.
    show.exec(QStringLiteral("UPDATE PresetData_PresetInfo SET Cue = '12a', Notes = 'gobo' WHERE UUID = '%1'").arg(p));
    // The stored values are "act 2", "12a", "Color", "1" and "Red". The ID is offered unchanged,
    // since a digit has no letter case.
    const std::pair<Field, const char*> caseOnly[]
        = {{Field::Set, "ACT 2"}, {Field::FocusCue, "12A"}, {Field::Type, "COLOR"}, {Field::ID, "1"}, {Field::Name, "rED"}};
    for (const auto& [field, value] : caseOnly)
        EXPECT_FALSE(PresetDocEdits::PresetFieldEdit(context, p, field, value)) << value;
    EXPECT_FALSE(PresetDocEdits::PresetNotesEdit(context, p, "GOBO"));
    // The text is reduced to its whole number before it is compared: 3.9 becomes 3, which is the
    // priority already stored.
    EXPECT_FALSE(PresetDocEdits::PresetFieldEdit(context, p, Field::Priority, "3.9"));
    EXPECT_FALSE(PresetDocEdits::PresetFieldEdit(context, "NOSUCHROW", Field::Set, "X"));
    EXPECT_FALSE(PresetDocEdits::PresetFieldEdit(context, {}, Field::Set, "X"));
    // A channel entry's UUID is no preset.
    EXPECT_FALSE(PresetDocEdits::PresetFieldEdit(context, channelUUIDs[p].first(), Field::Set, "X"));
    // A new preset counts as used, so clearing the flag is no change.
    EXPECT_FALSE(PresetDocEdits::PresetUnusedEdit(context, p, false));

    // The same preset does give a group once the text really differs. It holds two commands, one
    // for the preset and one for its only channel.
    auto group = PresetDocEdits::PresetFieldEdit(context, p, Field::Set, "Act 3");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->CommandCount(), 2);
    run(group);
    EXPECT_EQ(all(p, "Scenery"), (QStringList{"Act 3", "Act 3"}));
}

TEST_F(PresetDocEditsTest, AFocusCueTakesItsSetAndSparesChannelsWithACueOfTheirOwn)
{
    // Cue 12 is in the main list and cue 13 in sequence 2, so only cue 12 can bring its Set along.
    show.exec("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Scenery, UUID) VALUES ('1', '12', 'Forest', 'C12')");
    show.exec("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Scenery, UUID) VALUES ('2', '13', 'Sea', 'C13')");
    const QString p = preset("Red", 2, "Act 1");
    const QString own = channelUUIDs[p][1];
    // Only the cue text and the flag are written here, so CueAsNumeric stays 0. The "0" expected
    // after the edit shows that this row's numeric cue was left alone as well.
    show.exec(QStringLiteral("UPDATE PresetData_PresetInfo SET Cue = '3', CueIsChannelSpecific = 1 WHERE UUID = '%1'").arg(own));

    run(PresetDocEdits::PresetFieldEdit(context, p, Field::FocusCue, "12"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preset Focus Cue");
    EXPECT_EQ(all(p, "Cue"), (QStringList{"12", "12", "3"}));
    EXPECT_EQ(all(p, "CueAsNumeric"), (QStringList{"12", "12", "0"}));
    // Only the cue is spared: the channel that keeps cue 3 still takes the Set of cue 12.
    EXPECT_EQ(all(p, "Scenery"), (QStringList{"Forest", "Forest", "Forest"}));

    // A cue the main list does not document (13 is another list's) keeps every
    // Set, and the channel with its own cue gets no command.
    auto group = PresetDocEdits::PresetFieldEdit(context, p, Field::FocusCue, "13");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->CommandCount(), 2);
    run(group);
    EXPECT_EQ(all(p, "Cue"), (QStringList{"13", "13", "3"}));
    EXPECT_EQ(all(p, "Scenery"), (QStringList{"Forest", "Forest", "Forest"}));
}

TEST_F(PresetDocEditsTest, CueSetLookUp)
{
    // Cue 5 has two parts with different Sets, and the lookup has to answer with the one from part
    // 1.
    show.exec("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Scenery, UUID) VALUES ('1', '5', 1, 'Hall', 'A')");
    show.exec("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Scenery, UUID) VALUES ('1', '5', 2, 'Yard', 'B')");
    show.exec("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Scenery, UUID) VALUES ('1', '6', '', 'C')");
    // An empty sequence must find nothing, even though this row has an empty SequenceID too.
    show.exec("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Scenery, UUID) VALUES ('', '7', 'Nowhere', 'D')");
    struct Case {
        const char *sequence, *cue, *set;
    };
    // A blank Set, an unknown cue, a cue of another list and an empty sequence all give an empty
    // string, so a caller cannot tell these cases apart by the result.
    for (const Case& c : {Case{"1", "5", "Hall"}, Case{"1", "6", ""}, Case{"1", "8", ""}, Case{"2", "5", ""}, Case{"", "7", ""}})
        EXPECT_EQ(PresetDocEdits::LookUpCueSet(*show.db, c.sequence, c.cue), c.set) << c.sequence << "/" << c.cue;
}

// Letter case alone is no change: a preset whose value differs only in case holds it.
TEST_F(PresetDocEditsTest, AMultipleEditPassesOverPresetsThatHoldTheValue)
{
    const QString a = preset("A", 2, "Act 1");
    const QString b = preset("B", 1, "Act 2");
    const QString c = preset("C", 0, "ACT 2");
    // A list of one preset builds nothing here, although a holds "Act 1" and would change.
    EXPECT_FALSE(PresetDocEdits::MultiplePresetFieldEdit(context, {a}, Field::Set, "Act 2"));
    // Of these two, b already holds the value and the other is not stored, so nothing is left to
    // edit.
    EXPECT_FALSE(PresetDocEdits::MultiplePresetFieldEdit(context, {b, "NOSUCHROW"}, Field::Set, "Act 2"));
    // b's channel entry holds another Set, but b itself is already there: untouched.
    show.exec(QStringLiteral("UPDATE PresetData_PresetInfo SET Scenery = 'Old' WHERE UUID = '%1'").arg(channelUUIDs[b][0]));

    auto group = PresetDocEdits::MultiplePresetFieldEdit(context, {a, b, c}, Field::Set, "Act 2");
    ASSERT_TRUE(group);
    // The three commands are for a and its two channels. Being passed over covers a preset's
    // channels too, so b's channel keeps "Old".
    EXPECT_EQ(group->CommandCount(), 3);
    run(group);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preset Set (Multiple)");
    EXPECT_EQ(all(a, "Scenery"), (QStringList{"Act 2", "Act 2", "Act 2"}));
    EXPECT_EQ(all(b, "Scenery"), (QStringList{"Act 2", "Old"}));
    EXPECT_EQ(col(c, "Scenery"), "ACT 2");
    EXPECT_FALSE(PresetDocEdits::MultiplePresetFieldEdit(context, {b, c}, Field::Set, "act 2"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(all(a, "Scenery"), (QStringList{"Act 1", "Act 1", "Act 1"}));
    EXPECT_EQ(col(c, "Scenery"), "ACT 2");

    // Both presets start at priority 0 and so differ from the new value, which 2.7 turns into 2.
    run(PresetDocEdits::MultiplePresetFieldEdit(context, {a, b}, Field::Priority, "2.7"));
    EXPECT_EQ(all(a, "Priority"), (QStringList{"2", "2", "2"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preset Priority (Multiple)");
}

TEST_F(PresetDocEditsTest, UnusedFlagAndNotes)
{
    const QString p = preset("Red", 2);
    run(PresetDocEdits::PresetUnusedEdit(context, p, true));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Preset as Unused");
    EXPECT_EQ(all(p, "PresetUnused"), (QStringList{"1", "1", "1"}));
    run(PresetDocEdits::PresetUnusedEdit(context, p, false));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Preset as Used");
    EXPECT_EQ(all(p, "PresetUnused"), (QStringList{"0", "0", "0"}));

    // Unlike the unused flag, a note is written to the preset row alone and its channels keep
    // their empty notes.
    run(PresetDocEdits::PresetNotesEdit(context, p, "Check gobo"));
    EXPECT_EQ(all(p, "Notes"), (QStringList{"Check gobo", "", ""}));
    CommandHistory::UndoCommand();
    EXPECT_EQ(col(p, "Notes"), "");
}

TEST_F(PresetDocEditsTest, ChannelEditsActOnTheSelectedEntriesAndPassOverThoseHoldingTheValue)
{
    const QString p = preset("Red", 3);
    const QStringList ch = channelUUIDs[p];
    // Starting state: the first two channels are focused and carry the note "led", the third has
    // neither, and only the second has the auto flag.
    show.exec(QStringLiteral("UPDATE PresetData_PresetInfo SET IsFocused = 1, Notes = 'led' WHERE UUID IN ('%1', '%2')")
                  .arg(ch[0], ch[1]));
    show.exec(QStringLiteral("UPDATE PresetData_PresetInfo SET AutoPhotograph = 1 WHERE UUID = '%1'").arg(ch[1]));
    using PresetDocEdits::ChannelField;
    // `commands` counts the selected entries that differ from the value, not the size of the
    // selection.
    struct Case {
        ChannelField field;
        QStringList selected;
        const char* value;
        const char* column;
        int commands;
        const char* undoName;
        const char* stored;
    };
    // Setting all three channels focused builds one command, because two already are. The undo
    // text still says "Channels", as its plural follows the selection. For the flags "True" and
    // "true" both mean on, while "yes" means off and clears the second channel's auto flag.
    const Case cases[] = {
        {ChannelField::Notes, ch, "Check", "Notes", 3, "Undo Edit Channel Notes", "Check"},
        {ChannelField::Notes, {ch[0]}, "LED off", "Notes", 1, "Undo Edit Channel Note", "LED off"},
        {ChannelField::FocusedFlag, ch, "True", "IsFocused", 1, "Undo Set Channels Focused", "1"},
        {ChannelField::FocusedFlag, {ch[0]}, "False", "IsFocused", 1, "Undo Set Channel Unfocused", "0"},
        {ChannelField::AutoFlag, {ch[1], ch[2]}, "true", "AutoPhotograph", 1, "Undo Set Channels Auto Flag", "1"},
        {ChannelField::AutoFlag, {ch[1]}, "yes", "AutoPhotograph", 1, "Undo Unset Channel Auto Flag", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.undoName);
        QStringList before;
        for (const QString& u : ch)
            before << col(u, c.column);
        auto group = PresetDocEdits::ChannelFieldEdit(context, c.selected, c.field, c.value, nullptr);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->CommandCount(), c.commands);
        run(group);
        EXPECT_EQ(CommandHistory::UndoMenuText(), c.undoName);
        for (const QString& u : c.selected)
            EXPECT_EQ(col(u, c.column), c.stored);
        // The cases share the same three rows, so each one depends on this undo to find the
        // starting state again. The comparison below also covers channels that were not selected.
        CommandHistory::UndoCommand();
        QStringList after;
        for (const QString& u : ch)
            after << col(u, c.column);
        EXPECT_EQ(after, before);
    }
    // Nothing to change (a note only in other letter case), or nothing stored: nothing built.
    EXPECT_FALSE(PresetDocEdits::ChannelFieldEdit(context, {ch[0], ch[1]}, ChannelField::FocusedFlag, "True", nullptr));
    EXPECT_FALSE(PresetDocEdits::ChannelFieldEdit(context, {ch[0], ch[1]}, ChannelField::Notes, "LED", nullptr));
    EXPECT_FALSE(PresetDocEdits::ChannelFieldEdit(context, {"NOSUCHROW"}, ChannelField::Notes, "x", nullptr));
    // A preset's own UUID is no channel entry, the counterpart of the rule for preset edits.
    EXPECT_FALSE(PresetDocEdits::ChannelFieldEdit(context, {p}, ChannelField::Notes, "x", nullptr));
    EXPECT_FALSE(PresetDocEdits::ChannelFieldEdit(context, {}, ChannelField::Notes, "x", nullptr));
}

TEST_F(PresetDocEditsTest, AChannelFocusCueIsItsOwnUntilClearedBackToThePresets)
{
    const QString p = preset("Red", 2);
    // Text and number are both set, so that clearing a channel's cue has both to copy back.
    show.exec(QStringLiteral("UPDATE PresetData_PresetInfo SET Cue = '7', CueAsNumeric = 7 WHERE UUID = '%1'").arg(p));
    const QString c = channelUUIDs[p][0];
    // The preset entry the view shows, as it loaded it.
    const CPresetData_PresetInfo shown(p, show.db, CPresetData_PresetInfo::kTableName);
    using PresetDocEdits::ChannelField;
    // A cue given to a channel is stored as text and as a number, and marks the channel as having
    // a cue of its own.
    run(PresetDocEdits::ChannelFieldEdit(context, {c}, ChannelField::FocusCue, "12.5", &shown));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Channel Focus Cue");
    EXPECT_EQ(col(c, "Cue") + "|" + col(c, "CueAsNumeric") + "|" + col(c, "CueIsChannelSpecific"), "12.5|12.5|1");
    // The same text again is still written.
    EXPECT_TRUE(PresetDocEdits::ChannelFieldEdit(context, {c}, ChannelField::FocusCue, "12.5", &shown));
    // "A1" does not start with a number, so the numeric cue falls to 0 while the text is kept.
    run(PresetDocEdits::ChannelFieldEdit(context, {c}, ChannelField::FocusCue, "A1", &shown));
    EXPECT_EQ(col(c, "CueAsNumeric"), "0");
    // An empty text copies 7 from the shown preset entry and drops the channel's own mark.
    run(PresetDocEdits::ChannelFieldEdit(context, {c}, ChannelField::FocusCue, "", &shown));
    EXPECT_EQ(col(c, "Cue") + "|" + col(c, "CueAsNumeric") + "|" + col(c, "CueIsChannelSpecific"), "7|7|0");
    // Cleared while the view shows no preset entry: no cue, whatever the
    // channel's preset holds.
    run(PresetDocEdits::ChannelFieldEdit(context, {c}, ChannelField::FocusCue, "9", &shown));
    run(PresetDocEdits::ChannelFieldEdit(context, {c}, ChannelField::FocusCue, "", nullptr));
    EXPECT_EQ(col(c, "Cue") + "|" + col(c, "CueAsNumeric") + "|" + col(c, "CueIsChannelSpecific"), "|0|0");
}

TEST_F(PresetDocEditsTest, PriorityTextsTakeTheirWholeNumber)
{
    struct Case {
        const char* text;
        int64_t value;
    };
    // The number at the start of the text counts and is cut towards zero, so "-1.5" gives -1 and
    // not -2. Text after it is ignored, as in "7 high", and a text that does not start with a
    // number gives 0.
    for (const Case& c : {Case{"2.7", 2}, Case{"-1.5", -1}, Case{"x3", 0}, Case{"", 0}, Case{"7 high", 7}})
        EXPECT_EQ(PresetDocEdits::PriorityValue(c.text), c.value) << c.text;
}

} // namespace
