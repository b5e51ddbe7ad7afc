/*
 * Runs the reconcile options dialog modally and checks which choices it offers, which it refuses
 * and what it leaves in a CReconcileDialogState. Every run goes through use(), which makes a new
 * dialog on the fixture's one state object, so whatever a second run shows from the first has come
 * through that state. The console format is set on the window before a dialog opens and decides
 * which boxes can be ticked. Messages go to scripted prompts, where a test can read them.
 */
#include "commands/CommandsTestSupport.h"

#include "platform/prompts/ScriptedPrompts.h"
#include "presets/reconciliation/CReconcileDialogState.h"
#include "presets/reconciliation/dlogReconcileWithConsoleData.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

class dlogReconcileTest : public CommandsTest {
public:
    void SetUp() override
    {
        CommandsTest::SetUp();
        // Installed after the base set-up and removed before the base tear-down, so the two nest.
        // That is why it is held by pointer instead of as a plain member.
        scoped = std::make_unique<ScopedPrompts>(prompts);
        // "Focus Palette" is inserted twice on purpose: the type popup must list a repeated type
        // once, so three rows give two entries.
        for (const char* type : {"Focus Palette", "Color Palette", "Focus Palette"})
            show.exec(QStringLiteral("INSERT INTO PresetData (PresetType, PresetID) VALUES ('%1', '1')").arg(type));
    }
    void TearDown() override
    {
        scoped.reset();
        CommandsTest::TearDown();
    }

    // One use as the view makes it: a new dialog on the kept state; `drive`
    // runs once the modal dialog is up and must close it.
    void use(const std::function<void(dlogReconcileWithConsoleData&)>& drive)
    {
        dlogReconcileWithConsoleData d;
        // Queued before ShowDialog because that call blocks until the dialog closes; the timer
        // fires inside its event loop. The captured references stay valid for the same reason. A
        // callback that fails to close the dialog would leave the test hanging here.
        QTimer::singleShot(0, &d, [&] { drive(d); });
        d.ShowDialog(state);
    }

    // Kept between calls of use() within one test and fresh for the next, since the test framework
    // builds a new fixture for each test.
    CReconcileDialogState state;
    ScriptedPrompts prompts;
    std::unique_ptr<ScopedPrompts> scoped;
};

TEST_F(dlogReconcileTest, AFirstUseConfirmedAtOnceSavesTheFirstUseChoices)
{
    use([](auto& d) {
        EXPECT_EQ(d.pushOK->x(), 648);
        EXPECT_EQ(d.pushCancel->x(), 747);
        EXPECT_EQ(d.popmAddPresetsPresetType->count(), 2);
        // Index -1 means that no type is chosen yet. The popup is also disabled, because a type
        // matters only once presets are to be added.
        EXPECT_EQ(d.popmAddPresetsPresetType->currentIndex(), -1);
        EXPECT_FALSE(d.popmAddPresetsPresetType->isEnabled());
        EXPECT_TRUE(d.chkbAddedChannelsOnlyAddUsedChannels->isEnabled());
        EXPECT_TRUE(CaptionsFit(&d));
        // Return confirms the dialog untouched, so the values checked below are purely its
        // first-use choices.
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_TRUE(state.DialogConfirmed);
    EXPECT_TRUE(state.Initilised);
    EXPECT_TRUE(state.AddedPresets_DoNothing && state.DeletedPresets_DoNothing && state.AddedChannels_DoNothing
                && state.DeletedChannels_DoNothing && state.UnusedPresets_DoNothing && state.AllPresets);
    EXPECT_TRUE(state.AddedPresets_IgnoreMulticellCells && state.AddedChannels_IgnoreMulticellCells);
    EXPECT_FALSE(state.AddedPresets_AddNew || state.SelectedPresets || state.UnusedChannels_IndicateChannels
                 || state.UpdateFixtureType || state.UpdatePresetName || state.AddedChannels_AddOnlyUsedChannels);
    EXPECT_TRUE(state.AddedPresets_PresetType.isEmpty());
}

TEST_F(dlogReconcileTest, AddingWithoutATypeIsRefusedAndTheAttemptComesBackNextTime)
{
    use([this](auto& d) {
        d.radoAddPresetsAddNewPresets->click();
        EXPECT_TRUE(d.popmAddPresetsPresetType->isEnabled());
        d.chkbAddPresetsOnlyAddUsedPresets->setChecked(true);
        // OK without a type shows the message and leaves the dialog open, so the test has to
        // cancel it afterwards to get out of the modal loop.
        d.pushOK->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(prompts.messages(), QStringList{"A Preset Type has not been selected."});
        d.pushCancel->click();
    });
    // Cancelling after a refused OK leaves the state unconfirmed, yet it holds the choices of that
    // attempt. The next dialog opens with them, including the tick, and with the type still
    // unselected.
    EXPECT_FALSE(state.DialogConfirmed);
    EXPECT_TRUE(state.AddedPresets_AddNew);

    use([](auto& d) {
        EXPECT_TRUE(d.radoAddPresetsAddNewPresets->isChecked());
        EXPECT_TRUE(d.popmAddPresetsPresetType->isEnabled());
        EXPECT_EQ(d.popmAddPresetsPresetType->currentIndex(), -1);
        EXPECT_TRUE(d.chkbAddPresetsOnlyAddUsedPresets->isChecked());
        d.popmAddPresetsPresetType->setCurrentText("Color Palette");
        d.pushOK->click();
    });
    EXPECT_TRUE(state.DialogConfirmed);
    EXPECT_EQ(state.AddedPresets_PresetType, "Color Palette");
}

TEST_F(dlogReconcileTest, TheEnablingRulesFollowTheConsoleFormat)
{
    // Format 7 allows neither kind of box, 3 allows both, and 1 allows the used-only boxes but not
    // the EOSMC ones.
    const struct {
        int64_t format;
        bool usedBoxes, eos;
    } cases[] = {{7, false, false}, {3, true, true}, {1, true, false}};
    for (const auto& c : cases) {
        // Has to be set before use(), as the dialog is created in there and applies its rules for
        // the format it finds.
        window.consoleDataFormat = c.format;
        use([&](auto& d) {
            // An adding choice is clicked first because Do Nothing disables boxes as well;
            // otherwise a disabled box would say nothing about the format.
            d.radoAddPresetsAddUndocumentedPresets->click();
            EXPECT_EQ(d.chkbAddPresetsOnlyAddUsedPresets->isEnabled(), c.usedBoxes) << c.format;
            EXPECT_EQ(d.chkbAddPresetsOnlyAddUsedChannels->isEnabled(), c.usedBoxes) << c.format;
            EXPECT_EQ(d.ckbxAddedPresetsIgnoreEOSMC->isEnabled(), c.eos) << c.format;
            d.radoAddedChannelsAddChannels->click();
            EXPECT_EQ(d.chkbAddedChannelsOnlyAddUsedChannels->isEnabled(), c.usedBoxes) << c.format;
            EXPECT_EQ(d.ckbxAddedChannelsIgnoreEOSMC->isEnabled(), c.eos) << c.format;
            d.close();
        });
        EXPECT_FALSE(state.DialogConfirmed);
    }
}

TEST_F(dlogReconcileTest, DoNothingClearsTheChannelsUsedTickButKeepsThePresetsOne)
{
    use([](auto& d) {
        d.radoAddPresetsAddNewPresets->click();
        d.chkbAddPresetsOnlyAddUsedPresets->setChecked(true);
        // The two groups differ here. Going back to Do Nothing disables the presets box but keeps
        // its tick, whereas the channels box loses its tick.
        d.radoAddPresetsDoNothing->click();
        EXPECT_TRUE(d.chkbAddPresetsOnlyAddUsedPresets->isChecked());
        EXPECT_FALSE(d.chkbAddPresetsOnlyAddUsedPresets->isEnabled());
        d.radoAddedChannelsAddChannels->click();
        d.chkbAddedChannelsOnlyAddUsedChannels->setChecked(true);
        d.radoAddedChannelsDoNothing->click();
        EXPECT_FALSE(d.chkbAddedChannelsOnlyAddUsedChannels->isChecked());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_FALSE(state.DialogConfirmed);
    // Escape without an attempted OK leaves the state marked as not yet set up, unlike the refused
    // OK in the earlier test, whose choices were kept.
    EXPECT_FALSE(state.Initilised);
}

TEST_F(dlogReconcileTest, RestoringTakesTheFirstTrueChoiceOfEachGroup)
{
    // Marks the state as already used, so that the dialog restores from it instead of starting
    // with its first-use choices.
    state.Initilised = true;
    // Two flags of one group are true at once, which radio buttons cannot show. The earlier choice
    // wins: Add New over Add Undocumented, and Indicate over Delete in both deletion groups.
    state.AddedPresets_AddNew = state.AddedPresets_AddUndocumented = true;
    state.DeletedPresets_IndicatePresets = state.DeletedPresets_DeletePresets = true;
    state.DeletedChannels_IndicateChannels = state.DeletedChannels_DeleteChannels = true;
    // With neither flag set the dialog falls to Selected Presets, although a first use starts on
    // All Presets.
    state.AllPresets = state.SelectedPresets = false;
    // Starts out true to show that closing the dialog resets it; a stale true would look like a
    // confirmation to the caller.
    state.DialogConfirmed = true;
    use([](auto& d) {
        EXPECT_TRUE(d.radoAddPresetsAddNewPresets->isChecked());
        EXPECT_TRUE(d.radoDeletedPresetsIndicateDeletedPresets->isChecked());
        EXPECT_TRUE(d.radoDeletedChannelsIndicateChannels->isChecked());
        EXPECT_TRUE(d.radoSelectedPresets->isChecked());
        d.close();
    });
    EXPECT_FALSE(state.DialogConfirmed);
}

} // namespace
