/*
 * Drives the Add Preset dialog in its console mode, where a job lists the presets of a chosen type
 * for ticking, and in its manual mode, where one preset is typed in. Tests fill the show and,
 * where use matters, tracked cue data, then open the dialog, let finishListing() poll the job to
 * its end and compare rows(). Further tests click Add and check the stored rows, their order
 * numbers and the undo step. The preset-use predicate and the open-show source are static state,
 * so they have to be withdrawn when a test ends.
 */
#include "commands/PresetCommandsTestSupport.h"

#include "cues/tracking/CTrackedCueData.h"
#include "db/SQLiteDatabase.h"
#include "platform/widgets/FwListBox.h"
#include "presets/usage/CPresetUseQueries.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "presets/documentation/dlogAddPreset.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <atomic>
#include <thread>

namespace {

class dlogAddPresetTest : public CommandsTest {
public:
    void SetUp() override
    {
        CommandsTest::SetUp();
        scoped = std::make_unique<ScopedPrompts>(prompts);
    }
    void TearDown() override
    {
        if (dialog)
            delete dialog.data();
        // The predicate belongs to the class, not to a dialog, so without this reset it would
        // carry over into the next test.
        dlogAddPreset::SetPresetUseTest(nullptr);
        scoped.reset();
        CommandsTest::TearDown();
    }

    // Four console rows (channels 1-4) for each preset ID.
    void consolePresets(const QString& type, const QList<int>& ids)
    {
        // ID 3, for instance, gives channels 1 to 4 on fixtures 101 to 104, named P3 with the
        // number 3. arg() replaces every occurrence of %4, so the ID, the name and the number stay
        // in step.
        for (int id : ids)
            for (int ch = 1; ch <= 4; ++ch)
                show.exec(QStringLiteral("INSERT INTO PresetData (Channel, Fixture, PresetType, PresetID, PresetName, "
                                         "PresetIDNumber) VALUES (%1, %2, '%3', '%4', 'P%4', %4)")
                              .arg(ch)
                              .arg(100 + ch)
                              .arg(type)
                              .arg(id));
    }

    // Does not remove an earlier dialog. A test that needs a fresh one, as the loops over formats
    // do, has to delete the old one itself.
    dlogAddPreset& open()
    {
        dialog = dlogAddPreset::ImplicitInstance();
        return *dialog;
    }

    // The open show the preset use module reads, over this show's database and
    // that tracked data, until the answer goes.
    struct OpenShowSource {
        // Its address is the key for setting and clearing the source, so the object must not move;
        // copying is deleted for that reason.
        int owner = 0;
        OpenShowSource(const std::shared_ptr<SQLiteDatabase>& db, const std::shared_ptr<CTrackedCueData>& tracked, int64_t format,
                       bool rigCheckIgnore = false)
        {
            // The lambda holds copies of both shared pointers, which keeps the database and the
            // tracked data alive for as long as the source is registered.
            CPresetUseQueries::SetOpenShowSource(&owner, [db, tracked, format, rigCheckIgnore] {
                PresetUseContext context;
                context.showDB = db;
                context.trackedData = tracked;
                context.consoleDataFormat = format;
                context.rigCheckIgnore = rigCheckIgnore;
                return context;
            });
        }
        // Runs when the test's scope ends, which is before TearDown.
        ~OpenShowSource() { CPresetUseQueries::ClearOpenShowSource(&owner); }
        OpenShowSource(const OpenShowSource&) = delete;
        OpenShowSource& operator=(const OpenShowSource&) = delete;
    };

    // Chooses a type and waits for the listing to hand over.
    void listType(const QString& type)
    {
        dialog->popmPresetType->setCurrentText(type);
        finishListing();
    }
    void finishListing()
    {
        // Waits at most ten seconds, so a listing that hangs fails the test instead of blocking
        // the run.
        QElapsedTimer t;
        t.start();
        while (dialog->IsListing() && t.elapsed() < 10000) {
            // qWait keeps the event loop running. Calling the timer's action directly then
            // collects what the job has finished, without depending on the timer's own interval.
            QTest::qWait(5);
            dialog->timrCheckThread_Action();
        }
        // In a helper, ASSERT returns only from the helper: the test is marked as failed, but its
        // body carries on after the call.
        ASSERT_FALSE(dialog->IsListing());
    }

    // Column 0 holds the tick box, so the ID and the name are in columns 1 and 2, giving for
    // example "1 P1".
    QStringList rows()
    {
        QStringList out;
        for (int64_t r = 0; r < dialog->listPresets->ListCount(); ++r)
            out << dialog->listPresets->Cell(r, 1) + " " + dialog->listPresets->Cell(r, 2);
        return out;
    }

    QPointer<dlogAddPreset> dialog;
    ScriptedPrompts prompts;
    std::unique_ptr<ScopedPrompts> scoped;
};

TEST_F(dlogAddPresetTest, OpensWithTheConsoleTypesAfterGroupAndTheDocumentedTypes)
{
    show.exec("INSERT INTO Groups (GroupID, GroupName, GroupIDAsNumeric) VALUES ('1', 'Front', 1)");
    consolePresets("Focus Palette", {1});
    consolePresets("Color Palette", {1});
    storedEntry(*this, "Doc");
    show.exec("UPDATE PresetData_PresetInfo SET PresetType = 'Beam Palette'");
    window.consoleDataFormat = 3;
    dlogAddPreset& d = open();
    EXPECT_EQ(d.windowTitle(), "Add Preset");
    // Four items: Group, the separator and the two console types. The documented type appears in
    // the manual combo instead.
    ASSERT_EQ(d.popmPresetType->count(), 4);
    EXPECT_EQ(d.popmPresetType->itemText(0), "Group");
    EXPECT_TRUE(d.popmPresetType->itemText(1).isEmpty()); // the separator
    QStringList types{d.popmPresetType->itemText(2), d.popmPresetType->itemText(3)};
    // Sorted because the test does not fix the order in which the console types are offered.
    types.sort();
    EXPECT_EQ(types, (QStringList{"Color Palette", "Focus Palette"}));
    EXPECT_EQ(d.cmboPresetType->count(), 1);
    EXPECT_EQ(d.cmboPresetType->itemText(0), "Beam Palette");
    EXPECT_EQ(d.listPresets->ListCount(), 0);
    EXPECT_TRUE(d.listPresets->HasBorder());
    EXPECT_FALSE(d.listPresets->ColumnsResizable());
    EXPECT_TRUE(d.radoConsoleData->isChecked());
    EXPECT_FALSE(d.editPresetID->isEnabled());
    EXPECT_TRUE(d.ckbxIgnoreEOSMC->isEnabled());
    EXPECT_TRUE(d.ckbxUsedPresets->isEnabled());
    // isVisibleTo asks whether the bar would show if the dialog did, so it also works here, before
    // show().
    EXPECT_FALSE(d.progThreadProgress->isVisibleTo(&d));
    EXPECT_EQ(dlogAddPreset::ImplicitInstance(), &d);
    EXPECT_TRUE(CaptionsFit(&d));

    d.show();
    d.radoManual->click();
    EXPECT_TRUE(d.cmboPresetType->isEnabled() && d.editPresetID->isEnabled());
    EXPECT_FALSE(d.popmPresetType->isEnabled() || d.listPresets->isEnabled() || d.bevlCheckAll->isEnabled());
    d.radoConsoleData->click();
    EXPECT_FALSE(d.editPresetName->isEnabled());
    EXPECT_TRUE(d.ckbxAddChannels->isEnabled());
}

TEST_F(dlogAddPresetTest, ListsEachPresetIDOnceInNumberOrderAndLeavesDocumentedOnesOut)
{
    // Twelve rows, inserted with the IDs out of order, have to come out as three list rows in
    // number order. The progress bar counts presets too, so its maximum is 3 and not 12.
    consolePresets("Focus Palette", {3, 1, 2});
    dlogAddPreset& d = open();
    listType("Focus Palette");
    EXPECT_EQ(rows(), (QStringList{"1 P1", "2 P2", "3 P3"}));
    EXPECT_EQ(d.progThreadProgress->maximum(), 3);
    EXPECT_EQ(d.progThreadProgress->value(), 3);
    EXPECT_FALSE(d.progThreadProgress->isVisibleTo(&d));
    EXPECT_TRUE(d.pushAdd->isEnabled() && d.popmPresetType->isEnabled());
    // The listing sets an override cursor, and a null pointer here shows that it was taken off
    // again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    show.exec("INSERT INTO PresetData_PresetInfo (PresetType, PresetID, UUID) VALUES ('Focus Palette', '2', 'DOC2')");
    // Changing a filter starts a new listing by itself. ID 2 has just been documented, so it drops
    // out.
    d.ckbxUndocumented->click();
    finishListing();
    EXPECT_EQ(rows(), (QStringList{"1 P1", "3 P3"}));

    // The undocumented filter is still ticked, so the two filters work together: 1 and 3 remain
    // from it, and the predicate keeps 3.
    dlogAddPreset::SetPresetUseTest([](const QString&, const QString& id, const QString&) { return id == "3"; });
    d.ckbxUsedPresets->click();
    finishListing();
    EXPECT_EQ(rows(), QStringList{"3 P3"});
}

TEST_F(dlogAddPresetTest, TheOpenShowsTrackedDataDecideUsedPresetsAndUsedChannels)
{
    consolePresets("Focus Palette", {1, 2});
    window.consoleDataFormat = 3;
    auto tracked = CTrackedCueData::Create();
    // FP 1 is lit on channel 2 and dark on channel 3; FP 2 is only dark.
    const struct {
        int channel;
        int dimmer;
        const char* reference;
    } trackedRows[] = {{2, 80, "FP 1"}, {3, 0, "FP 1"}, {1, 0, "FP 2"}};
    // Channel 2 gets the level 80 with a reference to FP 1, which makes preset 1 used. FP 2 is
    // referred to only at level 0, and that does not count as use.
    for (const auto& r : trackedRows)
        ASSERT_TRUE(tracked->Connection()->SQLExecute(
            QStringLiteral("INSERT INTO ChannelData (Channel, Fixture, SequenceID, CueNumber, CueNumberAsNumeric, "
                           "DimmerLevelTracked, NumParameters, ParameterPreset1) VALUES (%1, %2, '1', '1', 1, %3, 1, '%4')")
                .arg(r.channel)
                .arg(100 + r.channel)
                .arg(r.dimmer)
                .arg(QLatin1String(r.reference))));
    // Has to be registered before the listing starts and to last through the Add, because the
    // used-channels option reads the same tracked data.
    const OpenShowSource source(show.db, tracked, 3);

    dlogAddPreset& d = open();
    d.ckbxUsedPresets->setChecked(true);
    listType("Focus Palette");
    ASSERT_EQ(rows(), QStringList{"1 P1"});
    d.listPresets->CellCheck(0, 0, true);
    // The preset has console rows for channels 1 to 4. Channel 3 refers to it but is dark, and 1
    // and 4 do not refer to it, so channel 2 alone is stored.
    d.ckbxOnlyUsedChannels->setChecked(true);
    d.pushAdd->click();
    auto rs = show.db->SQLSelect("SELECT ChannelNumber FROM PresetData_PresetInfo WHERE IsChannelEntry = 1");
    ASSERT_TRUE(rs);
    QStringList channels;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        channels << rs->IdxField(1)->StringValue();
    EXPECT_EQ(channels, QStringList{"2"});
}

TEST_F(dlogAddPresetTest, UsedPresetsAreTheOnesALitCueRefersToItselfByTheFormatsRule)
{
    // Eos: Alpha nests Beta and only Alpha is recalled, lit; a nested preset
    // is not used by that. Vx76: a type without a reference of its own is
    // matched by its name in the preset ID slots.
    const struct {
        int64_t format;
        const char* type;
        const char* reference;
        QStringList listed;
    } cases[] = {{3, "Preset", "Preset 1", {"1 Alpha"}}, {6, "Focus", "Beta", {"2 Beta"}}, {6, "Color", "CP 3", {"3 Gamma"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The show is shared by the passes, so the presets and the rig-check range of the previous
        // case have to go first.
        show.exec("DELETE FROM PresetData");
        show.exec("DELETE FROM RigCheck");
        int id = 0;
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            ++id;
            show.exec(
                QStringLiteral("INSERT INTO PresetData (Channel, Fixture, PresetType, PresetID, PresetName, PresetIDNumber, "
                               "ParameterValue1, ParameterNested1) VALUES (1, 0, '%1', '%2', '%3', %2, '%4', '%5')")
                    .arg(QLatin1String(c.type))
                    .arg(id)
                    .arg(QLatin1String(name))
                    .arg(id == 1 ? QStringLiteral("Preset 2") : QString())
                    .arg(id == 1 ? QStringLiteral("true") : QString()));
        }
        auto tracked = CTrackedCueData::Create();
        // The cue's reference goes into a different column by format: format 3 is matched in
        // ParameterPreset1, format 6 in ParameterPresetID1. There "Beta" matches by name and "CP
        // 3" by type and ID.
        const QString slot = c.format == 3 ? QStringLiteral("ParameterPreset1") : QStringLiteral("ParameterPresetID1");
        ASSERT_TRUE(tracked->Connection()->SQLExecute(
            QStringLiteral("INSERT INTO ChannelData (Channel, Fixture, SequenceID, CueNumber, CueNumberAsNumeric, "
                           "DimmerLevelTracked, NumParameters, %1) VALUES (1, 0, '1', '1', 1, 80, 1, '%2')")
                .arg(slot, QLatin1String(c.reference))));
        // The last argument turns on ignoring rig-check cues; the second half of each pass depends
        // on it.
        const OpenShowSource source(show.db, tracked, c.format, true);

        window.consoleDataFormat = c.format;
        dlogAddPreset& d = open();
        d.ckbxUsedPresets->setChecked(true);
        listType(QString::fromLatin1(c.type));
        EXPECT_EQ(rows(), c.listed);
        // Each list loads the rig-check ranges again: a range over the cue hides it.
        show.exec("INSERT INTO RigCheck (SequenceID, FromCue, ToCue, UUID) VALUES ('1', 0, 0, 'RC')");
        // This click is here to start a new listing. The test documents none of the three presets,
        // so the filter removes nothing and the empty list comes from the range.
        d.ckbxUndocumented->click();
        finishListing();
        EXPECT_EQ(rows(), QStringList{});
        // The next pass needs a dialog built for its own format, and open() would return this one.
        delete dialog.data();
    }
}

TEST_F(dlogAddPresetTest, RigChecksThatCannotBeReadLeaveTheDialogOpenSayingSo)
{
    consolePresets("Focus Palette", {1});
    show.exec("INSERT INTO RigCheck (SequenceID, FromCue, ToCue, UUID) VALUES ('1', 0, 0, 'RC')");
    // With the column gone the ranges can no longer be read, while the table itself still exists.
    show.exec("ALTER TABLE RigCheck DROP COLUMN ToCue");
    auto tracked = CTrackedCueData::Create();
    const OpenShowSource source(show.db, tracked, 3);
    dlogAddPreset& d = open();
    // Set directly instead of through listType(), because no listing may start: the failure has to
    // show before this call returns, with the controls and the cursor back as they were.
    d.popmPresetType->setCurrentText("Focus Palette");
    EXPECT_FALSE(d.IsListing());
    EXPECT_EQ(prompts.messages(), QStringList{"modPresetUse.InitModule"});
    EXPECT_EQ(d.listPresets->ListCount(), 0);
    EXPECT_TRUE(d.pushAdd->isEnabled() && d.popmPresetType->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(dlogAddPresetTest, AManualPresetTakesTheNumericTwinOfItsFormatAndTheNextOrder)
{
    // The same typed ID "2.15" is stored as the number 15 under format 1 and as 2.15 under format
    // 3.
    const struct {
        int64_t format;
        QString numeric;
    } cases[] = {{1, "15"}, {3, "2.15"}};
    for (const auto& c : cases) {
        show.exec("DELETE FROM PresetData_PresetInfo");
        // Order 4 is the highest one stored, so the new preset is expected to get 5.
        show.exec("INSERT INTO PresetData_PresetInfo (IsChannelEntry, PresetOrder, UUID) VALUES (0, 4, 'OLD')");
        window.consoleDataFormat = c.format;
        window.prefs->PresetDoc_PriorityDefault = 2;
        dlogAddPreset& d = open();
        d.radoManual->click();
        d.cmboPresetType->setCurrentText("Preset");
        d.editPresetID->setText("2.15");
        d.editPresetName->setText("Wash");
        d.pushAdd->click();
        EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
        // After the Add a new request must not return the closed dialog. The request itself builds
        // a dialog, which the next line deletes so that the following pass starts with a fresh
        // one.
        EXPECT_EQ(dlogAddPreset::ImplicitInstance() == dialog.data(), false);
        delete dlogAddPreset::ImplicitInstance();
        EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Preset");
        auto rs = show.db->SQLSelect("SELECT PresetIDAsNumeric, PresetOrder, Priority, PresetType, PresetName FROM "
                                     "PresetData_PresetInfo WHERE UUID <> 'OLD'");
        ASSERT_TRUE(rs && rs->RecordCount() == 1);
        EXPECT_EQ(rs->IdxField(1)->StringValue(), c.numeric) << c.format;
        EXPECT_EQ(rs->IdxField(2)->IntegerValue(), 5);
        EXPECT_EQ(rs->IdxField(3)->IntegerValue(), 2);
        EXPECT_EQ(rs->IdxField(4)->StringValue() + rs->IdxField(5)->StringValue(), "PresetWash");
    }
}

TEST_F(dlogAddPresetTest, TickedConsolePresetsTakeTheNextOrdersWithTheirChannelsInOneUndoStep)
{
    consolePresets("Focus Palette", {1, 2, 3, 4, 5});
    // Order 7 is taken, so the three ticked presets 1, 3 and 5 get 8, 9 and 10. The skipped
    // presets leave no gaps.
    show.exec("INSERT INTO PresetData_PresetInfo (IsChannelEntry, PresetOrder, UUID) VALUES (0, 7, 'OLD')");
    const QStringList before = snapshot(kPresets);
    dlogAddPreset& d = open();
    listType("Focus Palette");
    ASSERT_EQ(d.listPresets->ListCount(), 5);
    // List rows count from 0 in ID order, so rows 0, 2 and 4 are the presets 1, 3 and 5.
    for (int row : {0, 2, 4})
        d.listPresets->CellCheck(row, 0, true);
    d.pushAdd->click();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Presets");
    auto rs = show.db->SQLSelect("SELECT PresetID, PresetOrder, UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 "
                                 "AND UUID <> 'OLD' ORDER BY PresetOrder");
    ASSERT_TRUE(rs);
    QStringList presets;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        presets << rs->IdxField(1)->StringValue() + "@" + rs->IdxField(2)->StringValue();
        // One query covers the four channels of a preset: a minimum of 1 for AutoPhotograph shows
        // that no entry holds a lower value, and the smallest PresetID has to equal the parent's.
        auto ch = show.db->SQLSelect("SELECT COUNT(*), MIN(AutoPhotograph), MIN(PresetID) FROM PresetData_PresetInfo "
                                     "WHERE IsChannelEntry = 1 AND PresetUUID = '"
                                     + rs->IdxField(3)->StringValue() + "'");
        EXPECT_EQ(ch->IdxField(1)->IntegerValue(), 4);
        EXPECT_EQ(ch->IdxField(2)->IntegerValue(), 1);
        EXPECT_EQ(ch->IdxField(3)->StringValue(), rs->IdxField(1)->StringValue());
    }
    EXPECT_EQ(presets, (QStringList{"1@8", "3@9", "5@10"}));
    // A single undo has to take back the three presets and their twelve channel entries together.
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
}

TEST_F(dlogAddPresetTest, ClosingWhileListingStopsTheJobRestoresTheCursorAndWritesNothing)
{
    consolePresets("Focus Palette", {1, 2, 3, 4, 5, 6});
    std::atomic<bool> started{false};
    // Each call sleeps 50 ms, and there are six presets, so the job is still running when the
    // dialog is closed. The flag is atomic because the job sets it while the test reads it.
    dlogAddPreset::SetPresetUseTest([&](const QString&, const QString&, const QString&) {
        started = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return true;
    });
    const QStringList before = snapshot(kPresets);
    dlogAddPreset& d = open();
    d.show();
    d.ckbxUsedPresets->setChecked(true);
    d.popmPresetType->setCurrentText("Focus Palette");
    ASSERT_TRUE(d.IsListing());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(d.pushCancel->isEnabled());
    // Escape waits for Cancel; the close box does not.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.IsListing());
    // Waiting for the first call makes sure that the close hits a job already at work, not one
    // that has yet to begin.
    while (!started)
        QTest::qWait(1);
    d.close();
    EXPECT_FALSE(d.IsListing());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Gives late events from the stopped job a chance to arrive before the show is compared with
    // the snapshot.
    QTest::qWait(20);
    EXPECT_EQ(snapshot(kPresets), before);
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(dlogAddPresetTest, AListingThatFailsGivesTheControlsBackAndSaysWhy)
{
    consolePresets("Focus Palette", {1});
    dlogAddPreset::SetPresetUseTest([](const QString&, const QString&, const QString&) -> bool {
        // The exception leaves the predicate inside the listing job. Its text has to reach the
        // user as the one message, and the listing has to end as if finished, with controls and
        // cursor restored.
        throw DatabaseException("The tracked cue data are gone.");
    });
    dlogAddPreset& d = open();
    d.ckbxUsedPresets->setChecked(true);
    listType("Focus Palette");
    EXPECT_TRUE(d.pushAdd->isEnabled() && d.pushCancel->isEnabled());
    EXPECT_FALSE(d.progThreadProgress->isVisibleTo(&d));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(prompts.messages(), QStringList{"The tracked cue data are gone."});
}

} // namespace
