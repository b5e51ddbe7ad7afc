/*
 * Exercises the commands that find the first cue of the main list in which a channel uses a
 * preset, and store it as a focus cue. A typical test writes presets and channel entries to the
 * show, writes uses to a separate tracked database, then selects rows and dispatches a command by
 * name. Results are read back from the show's table, the undo menu text and the recorded prompts.
 * An entry whose channel has no use takes its preset's cue instead. A dialog's answer has to be
 * queued or scripted before the command that opens the dialog is dispatched.
 */
#include "PresetDocFixture.h"

#include "commands/CDocumentPreferences.h"
#include "common/listsheet/ListSelection.h"
#include "cues/tracking/CTrackedCueData.h"
#include "db/SQLiteDatabase.h"
#include "presets/documentation/dlogSetPresetFocusCue.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

#include <functional>

namespace {

// A window with tracked cue data.
struct TrackedHost : RecordingHost {
    // Handed out as it stands, so resetting this pointer makes the host report no tracked data.
    std::shared_ptr<SQLiteDatabase> tracked;
    std::shared_ptr<SQLiteDatabase> TrackedCueDataDB() const override { return tracked; }
};

// Keeps the tracked data apart from the show's own database: use() writes to the first and entry()
// to the second, and a command has to join them by channel, fixture and preset ID.
class FirstUseTest : public PresetDocTest {
public:
    void SetUp() override
    {
        // The base set-up has to run first, because the lines below already work with the view and
        // the document.
        PresetDocTest::SetUp();
        data = CTrackedCueData::Create();
        auto* h = new TrackedHost;
        h->calls = &hostCalls;
        h->tracked = data->Connection();
        trackedHost = h;
        view->SetHost(h);
        doc.prefs->MainShowSequence = "1";
        // With the threshold at 0, a cue counts as a use only when the level is above 0. A row
        // stored at level 0 is passed over.
        doc.prefs->Console_LowestOnIntensityValue = 0;
        doc.consoleDataFormat = 3;
    }
    // The channel uses "CP <id>" in slot 1 in that cue of the main list at that level.
    void use(int64_t ch, const QString& cue, double level, const QString& id = "7", const QString& sequence = "1")
    {
        ASSERT_TRUE(data->Connection()->SQLExecute(
            QStringLiteral("INSERT INTO ChannelData (Channel, Fixture, SequenceID, CueNumber, CueNumberAsNumeric, "
                           "DimmerLevelTracked, ParameterPreset1) VALUES (%1, 0, '%2', '%3', %4, %5, 'CP %6')")
                .arg(ch)
                .arg(sequence, cue)
                .arg(cue.toDouble())
                .arg(level)
                .arg(id)));
    }
    // A channel entry of a colour palette, carrying its preset's type and ID as stored entries do.
    QString entry(const QString& presetUUID, int64_t ch, const QString& id = "7")
    {
        // Fixture 0 matches the Fixture value that use() writes. The ID must also equal the one
        // given to use(), or the entry counts as unused.
        const QString uuid = channel(presetUUID, ch, 0);
        show.exec(
            QStringLiteral("UPDATE PresetData_PresetInfo SET PresetType = 'Color Palette', PresetID = '%1' WHERE UUID = '%2'")
                .arg(id, uuid));
        return uuid;
    }
    // Joins the stored cue and its flag: "5/1" is an entry with a cue of its own, "1/0" one that
    // follows its preset's cue, and "/0" one with no cue stored.
    QString cueOf(const QString& uuid)
    {
        return column(uuid, "Cue", kPresets) + "/" + column(uuid, "CueIsChannelSpecific", kPresets);
    }
    // Answers the options dialog when it opens.
    void answerOptions(std::function<void(dlogSetPresetFocusCue&)> choose)
    {
        // The timer fires once an event loop runs, which is the dialog's own while the command
        // waits in it. So this must be called before the command is dispatched. The callback is
        // captured by value because this function has returned by then, but whatever the callback
        // itself refers to must still be alive.
        QTimer::singleShot(0, [choose] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<dlogSetPresetFocusCue*>(w); d && d->isVisible()) {
                    // Stops at the first visible dialog, so the callback runs at most once. If
                    // none is open when the timer fires, nothing happens and no retry follows.
                    choose(*d);
                    return;
                }
        });
    }

    std::shared_ptr<CTrackedCueData> data;
    // A second pointer to the host given to the view, kept so that a test can take the tracked
    // connection away later.
    TrackedHost* trackedHost = nullptr;
};

TEST_F(FirstUseTest, SelectedChannelsTakeTheirFirstUsedCueOrThePresetsCue)
{
    // The last argument is the preset's own cue, here 1, which the entries without a use fall back
    // to.
    const QString p = preset("Color Palette", "7", "Red", 1, 0, "", "1");
    const QString five = entry(p, 5), six = entry(p, 6);
    // Channel 5 has level 0 in cue 2, so that row does not count. Of cues 5 and 9 the lower one
    // wins, which gives "5/1".
    use(5, "2", 0);
    use(5, "5", 50);
    use(5, "9", 80);
    view->InitView();
    view->listPresets()->SelectRow(0);
    view->listChannels()->SelectRow(0);
    view->UserActionDispatch("Set First Used Cue Selected Channels", {});
    EXPECT_EQ(cueOf(five), "5/1");
    EXPECT_EQ(column(five, "CueAsNumeric", kPresets), "5");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Channel First Used Cue");
    EXPECT_EQ(view->listChannels()->Cell(0, 4), "5");

    // Channel 6 has no tracked row at all, so it ends as "1/0" with the preset's cue. The undo
    // text turns plural with two rows selected.
    view->listChannels()->SelectRows({0, 1});
    view->UserActionDispatch("Set First Used Cue Selected Channels", {});
    EXPECT_EQ(cueOf(six), "1/0");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Channels First Used Cue");
    CommandHistory::UndoCommand();
    // The first undo takes back the command on two rows, the second the one on a single row. Only
    // then is channel 5 back to having no cue.
    CommandHistory::UndoCommand();
    EXPECT_EQ(cueOf(five), "/0");
}

// No channel row is selected here, yet both entries change: the action works on all the rows
// listed for the preset.
TEST_F(FirstUseTest, EveryListedChannelOfTheShownPresetAtOnce)
{
    const QString p = preset("Color Palette", "7", "Red", 1, 0, "", "1");
    const QString five = entry(p, 5), six = entry(p, 6);
    use(5, "3", 80);
    use(6, "8", 80);
    view->InitView();
    view->Action_EditSelectedPresetChannelsFocusCueFirstUsed(); // no preset shown: no rows
    EXPECT_FALSE(CommandHistory::CanUndo());
    view->listPresets()->SelectRow(0);
    view->Action_EditSelectedPresetChannelsFocusCueFirstUsed();
    EXPECT_EQ(cueOf(five) + " " + cueOf(six), "3/1 8/1");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Channels For Preset First Used Cue");
}

// One command under one broken condition. The setup runs after the rows are selected, and messages
// is the complete list of prompts expected.
struct GuardCase {
    const char* what;
    const char* action;
    std::function<void(FirstUseTest&)> setup;
    QStringList messages;
};

// GoogleTest finds this by argument lookup and prints the case by name instead of as raw bytes.
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.what << " " << c.action; }

class FirstUseGuardTest : public FirstUseTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(FirstUseGuardTest, ChangesNothingAndSaysWhy)
{
    const GuardCase& c = GetParam();
    const QString p = preset("Color Palette", "7", "Red", 1, 0, "", "1");
    entry(p, 5);
    // Gives the commands a cue they could store, so an unchanged table shows that the condition
    // stopped them and not a lack of data.
    use(5, "4", 80);
    view->InitView();
    view->listPresets()->SelectRow(0);
    view->listChannels()->SelectRow(0);
    c.setup(*this);
    const QStringList before = snapshot(kPresets);
    view->UserActionDispatch(c.action, {});
    EXPECT_EQ(snapshot(kPresets), before);
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(prompts.messages(), c.messages);
}

const QStringList kNoMainList{"Unable to complete the command as the Main Show Cue List has not been defined."};
const QStringList kTrackingRunning{"The tracked cue data are not available."};
auto noMainList = [](FirstUseTest& t) { t.doc.prefs->MainShowSequence.clear(); };
auto trackingRunning = [](FirstUseTest& t) { t.doc.trackingRunning = true; };

// No dialog answer is queued for these cases, so the main list must be checked before "All Presets
// Only" opens its options or "All Presets Channels" asks for confirmation. Otherwise the expected
// messages would not match.
INSTANTIATE_TEST_SUITE_P(
    Guards, FirstUseGuardTest,
    ::testing::Values(
        GuardCase{"NoMainList", "Set First Used Cue Selected Channels", noMainList, kNoMainList},
        GuardCase{"NoMainList", "Set First Used Cue Selected Presets Channels", noMainList, kNoMainList},
        GuardCase{"NoMainList", "Set First Used Cue All Presets Channels", noMainList, kNoMainList},
        GuardCase{"NoMainList", "Set First Used Cue All Presets Only", noMainList, kNoMainList},
        GuardCase{"TrackingRunning", "Set First Used Cue Selected Presets Channels", trackingRunning, kTrackingRunning},
        GuardCase{"TrackingRunning", "Set First Used Cue All Presets Channels", trackingRunning, kTrackingRunning}));

// With no tracked cue data every lookup is empty: each entry takes its
// preset's focus cue and loses its own, with nothing said.
TEST_F(FirstUseTest, WithoutTrackedDataTheEntriesTakeThePresetsCue)
{
    const QString p = preset("Color Palette", "7", "Red", 1, 0, "", "4");
    const QString five = entry(p, 5);
    // Gives the entry its own cue 9, so that losing it to the preset's cue 4 can be seen.
    show.exec(QStringLiteral("UPDATE PresetData_PresetInfo SET Cue = '9', CueAsNumeric = 9, CueIsChannelSpecific = 1 "
                             "WHERE UUID = '%1'")
                  .arg(five));
    use(5, "2", 80);
    // The use of cue 2 is still in the database, but the host no longer hands out the connection.
    // A result of "2/1" would mean the data were reached some other way.
    trackedHost->tracked.reset();
    view->InitView();
    view->listPresets()->SelectRow(0);
    view->listChannels()->SelectRow(0);
    view->UserActionDispatch("Set First Used Cue Selected Channels", {});
    EXPECT_EQ(cueOf(five), "4/0");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Channel First Used Cue");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

TEST_F(FirstUseTest, TheNoMainListMessageExplainsWhereItIsChosen)
{
    doc.prefs->MainShowSequence.clear();
    view->InitView();
    // No preset is selected, and the message is still the one about the main list, so that check
    // comes before the one on the selection.
    view->UserActionDispatch("Set First Used Cue Selected Presets Channels", {});
    const Prompts::Dialog d = prompts.lastDialog();
    EXPECT_EQ(d.explanation, "The Main Show Cue List is defined in the application Preferences dialog.");
    EXPECT_EQ(d.icon, Prompts::Icon::Caution);
    EXPECT_FALSE(d.cancelVisible);
}

TEST_F(FirstUseTest, TheSelectedPresetsChannelsAreOneUndoStep)
{
    const QString p = preset("Color Palette", "7", "Red", 1, 0, "", "3");
    // Channel 8 has no use and takes the preset's cue 3. Channel 5 skips cue 2 at level 0 and gets
    // cue 4.
    const QString five = entry(p, 5), unused = entry(p, 8);
    const QString other = preset("Color Palette", "9", "Blue", 2);
    const QString nine = entry(other, 9, "9");
    use(5, "2", 0);
    use(5, "4", 80);
    use(9, "6", 80, "9");
    view->InitView();
    view->listPresets()->SelectRow(0);
    const QStringList before = snapshot(kPresets);
    view->UserActionDispatch("Set First Used Cue Selected Presets Channels", {});
    EXPECT_EQ(cueOf(five), "4/1");
    EXPECT_EQ(cueOf(unused), "3/0");
    // This entry belongs to the preset that is not selected, so it stays untouched although its
    // channel has a use in cue 6.
    EXPECT_EQ(cueOf(nine), "/0");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Channels First Used Cue For Selected Preset");
    CommandHistory::UndoCommand();
    // One undo has to restore both entries, as the whole table is compared.
    EXPECT_EQ(snapshot(kPresets), before);

    view->listPresets()->SelectRows({0, 1});
    view->UserActionDispatch("Set First Used Cue Selected Presets Channels", {});
    EXPECT_EQ(cueOf(nine), "6/1");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Channels First Used Cue For Selected Presets");
}

// Holds the two check box states and the cue the preset should end with. "1" is the cue it starts
// with, so that value means no change.
struct OptionCase {
    const char* what;
    bool highest, lowest;
    const char* cue;
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.what; }

class PresetFirstUseOptionTest : public FirstUseTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(PresetFirstUseOptionTest, DisagreeingChannelsGiveTheChosenCue)
{
    const OptionCase& c = GetParam();
    const QString p = preset("Color Palette", "7", "Red", 1, 0, "", "1");
    for (int64_t ch : {5, 3, 7, 4})
        entry(p, ch);
    // Each used channel has the cue of its own number, so the candidates are 3, 5 and 7. Channel 4
    // adds no candidate and does not pull the lowest down to the preset's cue 1.
    use(5, "5", 80);
    use(3, "3", 80);
    use(7, "7", 80); // channel 4 never uses it
    view->InitView();
    // The reference to the case stays valid, since the parameter outlives the dispatch in which
    // the dialog is answered.
    answerOptions([&c](dlogSetPresetFocusCue& d) {
        d.ckbxUseHighestCue->setChecked(c.highest);
        d.ckbxUseLowestCue->setChecked(c.lowest);
        d.pushOK_Action();
    });
    view->UserActionDispatch("Set First Used Cue All Presets Only", {});
    EXPECT_EQ(column(p, "Cue", kPresets), c.cue);
    // Keeping cue 1 must leave no undo step behind, while 7 or 3 must leave one.
    EXPECT_EQ(CommandHistory::CanUndo(), QString(c.cue) != "1");
}

INSTANTIATE_TEST_SUITE_P(Options, PresetFirstUseOptionTest,
                         ::testing::Values(OptionCase{"NeitherKeepsTheCue", false, false, "1"},
                                           OptionCase{"Highest", true, false, "7"}, OptionCase{"Lowest", false, true, "3"},
                                           OptionCase{"BothTakeTheHighest", true, true, "7"}));

TEST_F(FirstUseTest, AgreeingChannelsGiveThePresetTheirCueAndItsSet)
{
    const QString p = preset("Color Palette", "7", "Red", 1, 0, "Old", "1");
    const QString a = entry(p, 5), b = entry(p, 6);
    use(5, "12", 80);
    use(6, "12", 90);
    // The cue list knows cue 12 with the set Forest. Moving the preset from cue 1 to 12 therefore
    // also replaces its set "Old", and the entries' sets follow.
    show.exec("INSERT INTO CueList_CueInfo (UUID, SequenceID, CueNumber, Scenery) VALUES ('C12', '1', '12', 'Forest')");
    view->InitView();
    const QStringList before = snapshot(kPresets);
    answerOptions([](dlogSetPresetFocusCue& d) { d.pushOK_Action(); });
    view->UserActionDispatch("Set First Used Cue All Presets Only", {});
    EXPECT_EQ(column(p, "Cue", kPresets) + "|" + column(p, "CueAsNumeric", kPresets), "12|12");
    EXPECT_EQ(column(p, "Scenery", kPresets) + column(a, "Scenery", kPresets) + column(b, "Scenery", kPresets),
              "ForestForestForest");
    EXPECT_EQ(cueOf(a), "/0"); // the entries' own cues stay
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set First Used Cue For All Presets");
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
}

TEST_F(FirstUseTest, AShowWithoutPresetsSaysSo)
{
    view->InitView();
    // The queued answer does nothing if no options dialog is visible when it fires.
    answerOptions([](dlogSetPresetFocusCue& d) { d.pushOK_Action(); });
    view->UserActionDispatch("Set First Used Cue All Presets Only", {});
    EXPECT_EQ(prompts.messages(), QStringList({"There are no Presets to set the first used cue for."}));
}

TEST_F(FirstUseTest, AllChannelsOfAllPresetsAfterConfirmationAsOneUndoStep)
{
    const QString red = preset("Color Palette", "7", "Red", 1, 0, "", "2");
    const QString blue = preset("Color Palette", "9", "Blue", 2, 0, "", "");
    const QString a = entry(red, 5), b = entry(red, 6), c = entry(blue, 5, "9");
    // Channel 5 is in both presets, and only the ID tells its uses apart: cue 4 for preset 7 and
    // cue 8 for preset 9.
    use(5, "4", 80);
    use(5, "8", 80, "9");
    // Channel 6 has no use, so its own cue 30 has to give way to the preset's cue 2, with the flag
    // cleared.
    show.exec("UPDATE PresetData_PresetInfo SET Cue = '30', CueIsChannelSpecific = 1 WHERE UUID = '" + b + "'");
    view->InitView();
    const QStringList before = snapshot(kPresets);

    view->UserActionDispatch("Set First Used Cue All Presets Channels", {});
    EXPECT_EQ(prompts.lastDialog().message, "Are you sure you want to set the Focus Cue for ALL Channels in ALL Presets ?");
    EXPECT_EQ(snapshot(kPresets), before); // unscripted: Cancel

    // The answer is scripted just before the second dispatch. The first ran without one, was
    // cancelled and left the table as it was.
    prompts.answerDialog(Prompts::Button::Action);
    view->UserActionDispatch("Set First Used Cue All Presets Channels", {});
    EXPECT_EQ(cueOf(a) + " " + cueOf(b) + " " + cueOf(c), "4/1 2/0 8/1");
    // This command writes to the channel entries only, so the preset keeps its cue.
    EXPECT_EQ(column(red, "Cue", kPresets), "2");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set First Used Cue For All Channels in All Presets");
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
}

} // namespace
