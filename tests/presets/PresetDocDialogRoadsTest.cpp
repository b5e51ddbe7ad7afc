/*
 * Drives the dialogs that add and reconcile preset documentation from the show window's ribbon, by
 * clicks and typed keys, and then reads the result from the show's tables. A test first writes
 * what the dialogs draw on: console presets, groups, patch rows or tracked cue data. Where it
 * documents a preset itself, it refreshes the views and clicks the preset's row before it opens
 * the add-channels dialog. The add dialogs are fetched as the active modal widget once the ribbon
 * click returns, while the reconcile dialogs are worked by handlers registered before that click.
 * Dialogs, views and checks all share the fixture's one show.
 */
#include "PresetDocWindowFixture.h"

#include "platform/widgets/FwListBox.h"
#include "presets/documentation/dlogAddChannels.h"
#include "presets/documentation/dlogAddPreset.h"
#include "presets/reconciliation/dlogReconcileWithConsoleData.h"
#include "presets/reconciliation/dlogReconciliationProgress.h"
#include "presets/reconciliation/windReconciliationLog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>

namespace {

// The show window's ribbon opens the add dialogs of the preset documentation.
class PresetDocDialogRoads : public PresetDocWindowTest {
protected:
    // Writes each ID on channels 1 and 2 with fixture 0. Since arg() fills every %3 at once, ID 2
    // becomes PresetID '2', name 'P2' and number 2. The type goes into the SQL as it stands, so it
    // must hold no single quote. A failed insert ends this helper and fails the test, but doesn't
    // stop the calling test.
    void consolePresets(const QString& type, const QList<int>& ids)
    {
        for (int id : ids)
            for (int ch = 1; ch <= 2; ++ch)
                ASSERT_TRUE(show()->SQLExecute(QStringLiteral("INSERT INTO PresetData (Channel, Fixture, PresetType, PresetID, "
                                                              "PresetName, PresetIDNumber) VALUES (%1, 0, '%2', '%3', 'P%3', %3)")
                                                   .arg(ch)
                                                   .arg(type)
                                                   .arg(id)));
    }
    // EXPECT is used because a function that returns a value can't use ASSERT. The result is null
    // when the active modal widget is missing or of another class, so callers must assert it
    // before use.
    dlogAddPreset* openAddPresets()
    {
        EXPECT_TRUE(clickRibbon(QStringLiteral("AddPresets")));
        auto* d = qobject_cast<dlogAddPreset*>(QApplication::activeModalWidget());
        EXPECT_TRUE(d && d->isVisible()) << "the add-presets dialog is shown";
        return d;
    }
    // Waits for the dialog's listing to end, as its own timer sees it.
    static bool listed(dlogAddPreset& d)
    {
        // The wait keeps the event loop running, which the dialog's timer needs to notice the end
        // of the listing; after 10 seconds it gives up and answers false.
        return QTest::qWaitFor([&] { return !d.IsListing(); }, 10000);
    }
    // One text for each row, made of the check in column 0 and the texts of columns 1 and 2, such
    // as "[x] 2 P2", so a single comparison covers checks, content and order.
    static QStringList rows(FwListBox& list)
    {
        QStringList out;
        for (int64_t r = 0; r < list.ListCount(); ++r)
            out << (list.CellCheck(r, 0) ? "[x] " : "[ ] ") + list.Cell(r, 1) + " " + list.Cell(r, 2);
        return out;
    }
    QStringList storedPresets()
    {
        QStringList out;
        // Channel entries are kept in the same table, so IsChannelEntry = 0 picks out the presets
        // themselves. PresetOrder makes the result follow the documented order, and a query that
        // gives no record set yields an empty list. IdxField counts its columns from 1.
        for (auto rs = show()->SQLSelect(QStringLiteral("SELECT PresetType, PresetID, PresetName FROM PresetData_PresetInfo "
                                                        "WHERE IsChannelEntry = 0 ORDER BY PresetOrder"));
             rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue() + "|" + rs->IdxField(2)->StringValue() + "|" + rs->IdxField(3)->StringValue();
        return out;
    }
};

TEST_F(PresetDocDialogRoads, TheConsolesPresetsAreListedCheckedAndAddedAsChosen)
{
    consolePresets("Color Palette", {1, 2, 3});
    dlogAddPreset* d = openAddPresets();
    ASSERT_TRUE(d);
    d->ckbxAddChannels->setChecked(false);
    ASSERT_TRUE(choose(d->popmPresetType, "Color Palette"));
    ASSERT_TRUE(listed(*d));
    EXPECT_FALSE(d->progThreadProgress->isVisible());
    // The six console rows, two channels for each of three IDs, are listed as one row for each
    // preset.
    ASSERT_EQ(d->listPresets->ListCount(), 3);

    QTest::mouseClick(d->bevlCheckAll, Qt::LeftButton);
    EXPECT_EQ(rows(*d->listPresets), (QStringList{"[x] 1 P1", "[x] 2 P2", "[x] 3 P3"}));
    QTest::mouseClick(d->bevlCheckNone, Qt::LeftButton);
    EXPECT_EQ(rows(*d->listPresets), (QStringList{"[ ] 1 P1", "[ ] 2 P2", "[ ] 3 P3"}));
    // Rows count from 0, so this checks the second preset alone, and P2 is the one expected in the
    // show afterwards.
    d->listPresets->CellCheck(1, 0, true);
    QTest::mouseClick(d->pushAdd, Qt::LeftButton);
    // The dialog is still read after its button closed it, so it must not be deleted within the
    // click itself; the cancel test below relies on the same.
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(storedPresets(), QStringList{"Color Palette|2|P2"});
    EXPECT_EQ(listedNames(), QStringList{"P2"}) << "the view lists the new preset";
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Presets");
}

TEST_F(PresetDocDialogRoads, GroupsAreListedFromTheShowsGroups)
{
    // Group 10 is inserted before group 2 and also sorts first as text, so the order expected
    // below can come from neither the insertion nor a text sort.
    ASSERT_TRUE(show()->SQLExecute(QStringLiteral("INSERT INTO Groups (GroupID, GroupName, GroupIDAsNumeric) VALUES "
                                                  "('10', 'Back', 10), ('2', 'Front', 2)")));
    dlogAddPreset* d = openAddPresets();
    ASSERT_TRUE(d);
    d->ckbxAddChannels->setChecked(false);
    // Group is the first type: choosing another and back lists them.
    d->popmPresetType->addItem(QStringLiteral("Other"));
    ASSERT_TRUE(choose(d->popmPresetType, "Other"));
    ASSERT_TRUE(listed(*d));
    ASSERT_TRUE(choose(d->popmPresetType, "Group"));
    // The rows are read without waiting for a listing, here and after the undocumented box is
    // clicked, so groups must be listed by the time the click returns.
    EXPECT_EQ(rows(*d->listPresets), (QStringList{"[ ] 2 Front", "[ ] 10 Back"})) << "in numeric order";

    // Undocumented only: a group already documented is left out.
    preset("Group", "2", "Front", 1);
    clickBox(d->ckbxUndocumented);
    EXPECT_EQ(rows(*d->listPresets), QStringList{"[ ] 10 Back"});
    QTest::mouseClick(d->bevlCheckAll, Qt::LeftButton);
    QTest::mouseClick(d->pushAdd, Qt::LeftButton);
    // Front was documented by the test itself with order 1; Back is the one the dialog adds, and
    // it must be placed after it.
    EXPECT_EQ(storedPresets(), (QStringList{"Group|2|Front", "Group|10|Back"}));
}

TEST_F(PresetDocDialogRoads, CancelClosesTheAddDialogsWithoutAddingAnything)
{
    dlogAddPreset* d = openAddPresets();
    ASSERT_TRUE(d);
    QTest::mouseClick(d->pushCancel, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(storedPresets().isEmpty());
    EXPECT_NE(dlogAddPreset::ImplicitInstance(), d) << "a closed dialog is not handed out again";
    // Asking for the instance above brought a new dialog into being that this test never shows, so
    // it is handed to the event loop for deletion.
    dlogAddPreset::ImplicitInstance()->deleteLater();

    const QString red = preset("Color", "1", "Red", 1);
    refresh();
    // The click makes the preset the current row, which the add-channels dialog opened next works
    // on.
    clickCell(presets(), 0, 2);
    ASSERT_TRUE(clickRibbon(QStringLiteral("AddChannels")));
    auto* c = qobject_cast<dlogAddChannels*>(QApplication::activeModalWidget());
    ASSERT_TRUE(c);
    QTest::mouseClick(c->findChild<QPushButton*>("pushCancel"), Qt::LeftButton);
    EXPECT_FALSE(c->isVisible());
    // The preset has no channel entries to begin with, so one left behind by the cancelled dialog
    // would show up here as a row.
    EXPECT_EQ(channels().Rows(), 0);
    EXPECT_EQ(stored(red, "PresetName"), "Red");
}

TEST_F(PresetDocDialogRoads, FixtureAsChannelAddsTheTypedChannelsWithTheirOwnNumberAsFixture)
{
    const QString red = preset("Color", "1", "Red", 1);
    channel(red, 1); // gives the dialog a fixture type to offer
    refresh();
    clickCell(presets(), 0, 2);
    ASSERT_TRUE(clickRibbon(QStringLiteral("AddChannels")));
    auto* c = qobject_cast<dlogAddChannels*>(QApplication::activeModalWidget());
    ASSERT_TRUE(c);
    clickBox(c->radoManual);
    auto* asChannel = c->findChild<QCheckBox*>("ckbxManualFixtureAsChannel");
    auto* fixture = c->findChild<QLineEdit*>("editManualFixture");
    ASSERT_TRUE(asChannel && fixture);
    // The fixture field has to start enabled, or finding it disabled after the click would prove
    // nothing about the box.
    EXPECT_TRUE(fixture->isEnabled());
    clickBox(asChannel);
    EXPECT_FALSE(fixture->isEnabled()) << "the fixture follows the channel";
    QTest::keyClicks(c->findChild<QLineEdit*>("editManualChannel"), "11");
    QTest::keyClicks(c->findChild<QLineEdit*>("editManualThruChannel"), "12");
    ASSERT_TRUE(choose(c->cmboManualFixtureType, "Spot"));
    QTest::mouseClick(c->findChild<QPushButton*>("pushAdd"), Qt::LeftButton);
    EXPECT_FALSE(c->isVisible());
    QStringList added;
    // ChannelNumber > 1 passes over the entry the test stored on channel 1, leaving the two the
    // dialog added. The view is not filtered that way, so its count below is three.
    for (auto rs = show()->SQLSelect(QStringLiteral("SELECT ChannelNumber, FixtureNumber FROM PresetData_PresetInfo WHERE "
                                                    "IsChannelEntry = 1 AND ChannelNumber > 1 ORDER BY ChannelNumber"));
         rs && !rs->AfterLastRow(); rs->MoveNext())
        added << rs->IdxField(1)->StringValue() + "/" + rs->IdxField(2)->StringValue();
    EXPECT_EQ(added, (QStringList{"11/11", "12/12"}));
    EXPECT_EQ(channels().Rows(), 3);
}

// With the types taken from the console patch, a typed channel the patch does
// not hold is left out without a word; a range the patch holds none of adds
// nothing and leaves no undo step.
TEST_F(PresetDocDialogRoads, ChannelsTypedOutsideTheConsolePatchAreLeftOutQuietly)
{
    for (int ch = 1; ch <= 3; ++ch)
        ASSERT_TRUE(show()->SQLExecute(QStringLiteral("INSERT INTO Patch (Channel, Type) VALUES (%1, 'Spot')").arg(ch)));
    preset("Color", "1", "Red", 1);
    refresh();
    // Emptying the history after the setup means that a step found later can only come from the
    // dialog.
    CommandHistory::ClearCommandHistory();
    // The lambda returns nothing because ASSERT needs that; a failed ASSERT leaves the lambda
    // alone and the test goes on. Each call opens the dialog anew and types into its fields
    // without clearing them, so they must start out empty.
    const auto addManually = [&](const char* from, const char* thru) {
        clickCell(presets(), 0, 2);
        ASSERT_TRUE(clickRibbon(QStringLiteral("AddChannels")));
        auto* c = qobject_cast<dlogAddChannels*>(QApplication::activeModalWidget());
        ASSERT_TRUE(c);
        clickBox(c->radoManual);
        // The box is expected to be checked already, and no fixture type is chosen by hand: the
        // "Spot" in the stored entries has to come from the patch.
        ASSERT_TRUE(c->ckbxManualSetTypeConsole->isChecked());
        QTest::keyClicks(c->findChild<QLineEdit*>("editManualChannel"), from);
        QTest::keyClicks(c->findChild<QLineEdit*>("editManualThruChannel"), thru);
        QTest::mouseClick(c->findChild<QPushButton*>("pushAdd"), Qt::LeftButton);
        EXPECT_FALSE(c->isVisible());
    };
    const auto added = [&] {
        QStringList out;
        for (auto rs = show()->SQLSelect(QStringLiteral("SELECT ChannelNumber, FixtureType FROM PresetData_PresetInfo WHERE "
                                                        "IsChannelEntry = 1 ORDER BY ChannelNumber"));
             rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue() + " " + rs->IdxField(2)->StringValue();
        return out;
    };
    addManually("101", "103");
    EXPECT_TRUE(added().isEmpty());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());
    // The range lies across the end of the patch: 2 and 3 are patched and added, 4 is not and is
    // dropped, again without a message.
    addManually("2", "4");
    EXPECT_EQ(added(), (QStringList{"2 Spot", "3 Spot"}));
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Preset Channels");
}

TEST_F(PresetDocDialogRoads, ReconcilingAddsOnlyThePresetsTheLastImportBrought)
{
    window->SetConsoleDataFormat(3);
    consolePresets("Color Palette", {1, 2});
    // Preset 1 was there before the last import; preset 2 came with it.
    ASSERT_TRUE(show()->SQLExecute(QStringLiteral(
        "INSERT INTO PresetData_LastImport (PresetType, PresetID, PresetName) VALUES ('Color Palette', '1', 'P1')")));
    // The handler is registered before the ribbon click so that it is there when the dialog comes
    // up. It presses OK itself, and *came tells afterwards that the dialog did appear.
    auto came = WhenModal<dlogReconcileWithConsoleData>([](dlogReconcileWithConsoleData& d) {
        clickBox(d.radoAddPresetsAddNewPresets);
        EXPECT_TRUE(choose(d.popmAddPresetsPresetType, "Color Palette"));
        QTest::mouseClick(d.pushOK, Qt::LeftButton);
    });
    ASSERT_TRUE(clickRibbon(QStringLiteral("ReconcileWithConsoleData")));
    ASSERT_TRUE(*came);
    // Preset 1 is undocumented too, but it is held in PresetData_LastImport and so doesn't count
    // as new; choosing undocumented presets instead would be expected to bring in both.
    EXPECT_EQ(storedPresets(), QStringList{"Color Palette|2|P2"});
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Reconcile Presets");
    QString log;
    // The log is no modal dialog, so it is looked for among the top-level windows. Its text is
    // copied before it is closed, and closing it keeps it from staying open into the next test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<windReconciliationLog*>(w); shown && shown->isVisible()) {
            log = shown->textOutput()->toPlainText();
            shown->close();
        }
    EXPECT_TRUE(log.contains("---- Reconcilication Added Presets ----")) << log.toStdString();
}

TEST_F(PresetDocDialogRoads, OnlyUsedChannelsOfAVx76PresetAreTheOnesTheCuesLightWithIt)
{
    window->SetConsoleDataFormat(6);
    consolePresets("Preset", {5});
    window->CreateTrackedCueDataDB();
    ASSERT_TRUE(window->mTrackedCueData());
    // Channel 2 is lit with preset 5 in a cue; channel 1 never uses it.
    ASSERT_TRUE(window->mTrackedCueData()->SQLExecute(QStringLiteral(
        "INSERT INTO ChannelData (Channel, Fixture, SequenceID, CueNumber, CueNumberAsNumeric, DimmerLevelTracked, "
        "NumParameters, ParameterPresetID1) VALUES (2, 0, '1', '1', 1, 80, 1, 'Preset 5')")));
    const QString p5 = preset("Preset", "5", "P5", 1);
    refresh();
    clickCell(presets(), 0, 2);
    ASSERT_TRUE(clickRibbon(QStringLiteral("AddChannels")));
    auto* c = qobject_cast<dlogAddChannels*>(QApplication::activeModalWidget());
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->ckbxOnlyUsed->isEnabled());
    // The click toggles the box, so this counts on it being unchecked when the dialog opens.
    clickBox(c->ckbxOnlyUsed);
    QTest::mouseClick(c->pushAdd, Qt::LeftButton);
    QStringList added;
    for (auto rs = show()->SQLSelect(QStringLiteral("SELECT ChannelNumber FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 "
                                                    "AND PresetUUID = '%1' ORDER BY ChannelNumber")
                                         .arg(p5));
         rs && !rs->AfterLastRow(); rs->MoveNext())
        added << rs->IdxField(1)->StringValue();
    EXPECT_EQ(added, QStringList{"2"});
}

// The console lists 4.13 on both channels, but the cue on 104 names 4.20, which merely holds
// '(4.13) Red' as a nested value. Such indirect use doesn't count, so the expected result is 106/0
// alone.
TEST_F(PresetDocDialogRoads, OnlyUsedChannelsAreThePairsTheCuesLightWithThePresetItself)
{
    window->SetConsoleDataFormat(4);
    // Preset 4.13 lists channels 104 and 106; preset 4.20 nests it on 104.
    ASSERT_TRUE(show()->SQLExecute(QStringLiteral(
        "INSERT INTO PresetData (Channel, Fixture, PresetType, PresetID, PresetName, FixtureType, Mode, ParameterValue1, "
        "ParameterNested1) VALUES (104, 0, '4.Colour', '13', 'Red', 'Spot', 0, '', ''), "
        "(106, 0, '4.Colour', '13', 'Red', 'Spot', 0, '', ''), "
        "(104, 0, '4.Colour', '20', 'Warm', 'Spot', 0, '(4.13) Red', 'true')")));
    window->CreateTrackedCueDataDB();
    ASSERT_TRUE(window->mTrackedCueData());
    // Channel 104 is lit only through 4.20; channel 106 with 4.13 itself.
    ASSERT_TRUE(window->mTrackedCueData()->SQLExecute(
        QStringLiteral("INSERT INTO ChannelData (Channel, Fixture, FixtureType, SequenceID, CueNumber, CueNumberAsNumeric, "
                       "DimmerLevelTracked, NumParameters, ParameterPresetID1) VALUES "
                       "(104, 0, 'Spot', '1', '1', 1, 80, 1, '4.20'), (106, 0, 'Spot', '1', '2', 2, 80, 1, '4.13')")));
    const QString red = preset("4.Colour", "13", "Red", 1);
    refresh();
    clickCell(presets(), 0, 2);
    ASSERT_TRUE(clickRibbon(QStringLiteral("AddChannels")));
    auto* c = qobject_cast<dlogAddChannels*>(QApplication::activeModalWidget());
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->ckbxOnlyUsed->isEnabled());
    // A click would clear a box that is already checked, so the state is looked at first; the
    // reconcile handler further down does the same.
    if (!c->ckbxOnlyUsed->isChecked())
        clickBox(c->ckbxOnlyUsed);
    QTest::mouseClick(c->pushAdd, Qt::LeftButton);
    QStringList added;
    for (auto rs = show()->SQLSelect(QStringLiteral("SELECT ChannelNumber, FixtureNumber FROM PresetData_PresetInfo WHERE "
                                                    "IsChannelEntry = 1 AND PresetUUID = '%1' ORDER BY ChannelNumber")
                                         .arg(red));
         rs && !rs->AfterLastRow(); rs->MoveNext())
        added << rs->IdxField(1)->StringValue() + "/" + rs->IdxField(2)->StringValue();
    EXPECT_EQ(added, QStringList{"106/0"});
}

TEST_F(PresetDocDialogRoads, ReconcilingAVx76ShowAddsOnlyTheChannelsTheCuesUse)
{
    window->SetConsoleDataFormat(6);
    consolePresets("Preset", {5});
    // The tracked cue data must exist before the dialog is worked, because the used channels are
    // found in it.
    window->CreateTrackedCueDataDB();
    ASSERT_TRUE(window->mTrackedCueData()->SQLExecute(QStringLiteral(
        "INSERT INTO ChannelData (Channel, Fixture, SequenceID, CueNumber, CueNumberAsNumeric, DimmerLevelTracked, "
        "NumParameters, ParameterPresetID1) VALUES (2, 0, '1', '1', 1, 80, 1, 'Preset 5')")));
    auto came = WhenModal<dlogReconcileWithConsoleData>([](dlogReconcileWithConsoleData& d) {
        // Nothing is documented and no last import is recorded here, so the choice of undocumented
        // presets takes preset 5 without any earlier import to compare with.
        clickBox(d.radoAddPresetsAddUndocumentedPresets);
        EXPECT_TRUE(choose(d.popmAddPresetsPresetType, "Preset"));
        if (!d.chkbAddPresetsOnlyAddUsedChannels->isChecked())
            clickBox(d.chkbAddPresetsOnlyAddUsedChannels);
        QTest::mouseClick(d.pushOK, Qt::LeftButton);
    });
    ASSERT_TRUE(clickRibbon(QStringLiteral("ReconcileWithConsoleData")));
    ASSERT_TRUE(*came);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<windReconciliationLog*>(w))
            shown->close();
    EXPECT_EQ(storedPresets(), QStringList{"Preset|5|P5"});
    QStringList channels;
    for (auto rs = show()->SQLSelect(
             QStringLiteral("SELECT ChannelNumber FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 ORDER BY ChannelNumber"));
         rs && !rs->AfterLastRow(); rs->MoveNext())
        channels << rs->IdxField(1)->StringValue();
    // The console has the preset on channels 1 and 2, and the cue row names channel 2 alone, so
    // channel 1 must be missing here.
    EXPECT_EQ(channels, QStringList{"2"});
}

TEST_F(PresetDocDialogRoads, ClosingTheProgressWindowOnceTheRunHasEndedDropsTheRun)
{
    window->SetConsoleDataFormat(3);
    consolePresets("Color Palette", {1});
    auto options = WhenModal<dlogReconcileWithConsoleData>([](dlogReconcileWithConsoleData& d) {
        clickBox(d.radoAddPresetsAddUndocumentedPresets);
        EXPECT_TRUE(choose(d.popmAddPresetsPresetType, "Color Palette"));
        QTest::mouseClick(d.pushOK, Qt::LeftButton);
    });
    // The close box, after the run's few steps and before the window's next look at it.
    bool closed = false;
    // Both handlers are in place before the ribbon click, since OK in the options dialog leads
    // straight on to the progress window. This one writes to a local variable by reference, so it
    // must run before the test returns; *progress checks that it did.
    auto progress = WhenModal<dlogReconciliationProgress>([&](dlogReconciliationProgress& d) {
        // The wait keeps events running so the run can finish its steps while the window is open;
        // closing at once would test stopping an unfinished run instead.
        QTest::qWait(50);
        closed = d.close();
    });
    ASSERT_TRUE(clickRibbon(QStringLiteral("ReconcileWithConsoleData")));
    ASSERT_TRUE(*options);
    ASSERT_TRUE(*progress);
    EXPECT_TRUE(closed);
    // Time is given for anything still pending to act, so that a late log window or a late write
    // would be caught by the checks below.
    QTest::qWait(700);
    bool logShown = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<windReconciliationLog*>(w); shown && shown->isVisible()) {
            logShown = true;
            shown->close();
        }
    // A run that ends normally shows its log, as the reconcile test above relies on; no log, no
    // stored preset and no undo step together show that the result was dropped.
    EXPECT_FALSE(logShown);
    EXPECT_TRUE(storedPresets().isEmpty()) << "nothing of the dropped run is written";
    EXPECT_FALSE(CommandHistory::CanUndo());
}

} // namespace
