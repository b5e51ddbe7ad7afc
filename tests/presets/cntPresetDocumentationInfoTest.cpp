/*
 * Checks how the preset details pane and its channel rows stay in step with the show's database.
 * Tests select a row, which fills the boxes from the stored record, then type, press keys, move
 * the focus or dispatch a command. They compare three things: the actions the view recorded, the
 * stored columns and the undo history. Sending an action and storing a value are kept apart, since
 * a box may send its action while the handler finds nothing to change. Because recorded actions
 * pile up, tests clear the list before the step they want to look at.
 */
#include "PresetDocFixture.h"

#include "common/controls/KECheckBox.h"
#include "common/controls/KEComboBox.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "db/RecordSet.h"
#include "db/ShowDBTools.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// A window whose Set list is the show's, like the main window's, counting its reads.
struct SetListHost : RecordingHost {
    // Must be set before the Set list is first read, because BuildSetList() uses it without a
    // check.
    std::shared_ptr<SQLiteDatabase> db;
    int reads = 0;
    // Collects the names from the cue list first and the presets second, so a name found in both
    // keeps the cue list's spelling. Empty names are dropped and letter case is ignored: "Forest"
    // and "forest" give one row. A query that returns no record set adds nothing.
    QStringList BuildSetList() override
    {
        ++reads;
        QStringList names;
        for (const char* table : {"CueList_CueInfo", "PresetData_PresetInfo"}) {
            auto rs = db->SQLSelect(QStringLiteral("SELECT DISTINCT Scenery FROM %1").arg(QLatin1String(table)));
            for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
                // Fields are counted from 1 here, and the query selects a single column.
                const QString name = rs->IdxField(1)->StringValue();
                if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
                    names << name;
            }
        }
        names.sort(Qt::CaseInsensitive);
        return names;
    }
};

// Adds helpers that read the Set box, pick out the recorded actions and simulate leaving a box.
// Recorded actions are texts of the form "name|parameter".
class PresetInfoPanelTest : public PresetDocTest {
public:
    QStringList setRows()
    {
        QStringList rows;
        for (int i = 0; i < view->cmboSet()->count(); ++i)
            rows << view->cmboSet()->itemText(i);
        return rows;
    }
    QStringList editActions()
    {
        QStringList out;
        // Selecting rows records actions of the two lists as well. They are left out by prefix, so
        // that what remains comes from the boxes or from direct dispatches.
        for (const QString& a : view->actions)
            if (!a.startsWith("Presets List") && !a.startsWith("Channel List"))
                out << a;
        return out;
    }
    void leave(QWidget* w)
    {
        // Delivers the focus event straight to the widget, so the window need not be shown or
        // active. sendEvent() returns after the event is handled, so the resulting action is
        // already recorded when the caller goes on.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &out);
    }
};

TEST_F(PresetInfoPanelTest, ShowingAPresetFillsThePanelWithoutSendingAnythingOrAddingAnUndoStep)
{
    const QString p = preset("Color", "7", "Red", 1, 0, "Forest", "12");
    show.exec("UPDATE PresetData_PresetInfo SET Notes = 'Check', PresetUnused = 1 WHERE UUID = '" + p + "'");
    view->InitView();
    view->listPresets()->SelectRow(0);
    EXPECT_EQ(view->cmboSet()->currentText(), "Forest");
    EXPECT_EQ(view->cmboFocusCue()->currentText(), "12");
    EXPECT_TRUE(view->ckbxUnused()->isChecked());
    EXPECT_EQ(view->editNotes()->toPlainText(), "Check");
    EXPECT_TRUE(view->cmboSet()->isEnabled());
    // Filling the boxes in code must not look like typing. If it did, merely selecting a preset
    // would send edit actions.
    EXPECT_TRUE(editActions().isEmpty()) << editActions().join(", ").toStdString();
    EXPECT_FALSE(CommandHistory::CanUndo());
    // Leaving the boxes unchanged sends their actions, which store nothing.
    leave(view->cmboSet());
    leave(view->cmboFocusCue());
    leave(view->editNotes());
    // The Set box sent nothing on being left unchanged, while the other two did. The notes action
    // has an empty parameter although the box holds "Check", so a handler cannot rely on the
    // parameter for the text.
    EXPECT_EQ(editActions(), QStringList({"Set Preset Focus Cue Text|12", "Save Preset Notes Text|"}));
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(PresetInfoPanelTest, ReturnSendsTheSetOrFocusCueAndOnlyTheSetBoxKeepsTheKey)
{
    preset("Color", "7", "Red", 1, 0, "Forest", "12");
    view->InitView();
    view->listPresets()->SelectRow(0);
    view->actions.clear();
    view->cmboSet()->SetTextNoEvent("Act 2");
    // The result tells whether the key was used up. The Set box claims Return, while the focus cue
    // box below acts on Return and still passes the key on.
    EXPECT_TRUE(view->cmboSet_KeyDown("\r"));
    EXPECT_FALSE(view->cmboSet_KeyDown("\x03")); // Enter is not Return
    EXPECT_FALSE(view->cmboSet_KeyDown("a"));
    view->cmboFocusCue()->setEditText("14");
    EXPECT_FALSE(view->cmboFocusCue_KeyDown("\x03"));
    EXPECT_FALSE(view->cmboFocusCue_KeyDown("\r"));
    EXPECT_FALSE(view->cmboFocusCue_KeyDown("\t"));
    // Of the three keys given to each box only Return sent an action, so each box appears once
    // here.
    EXPECT_EQ(view->actions, QStringList({"Set Preset Set Text|Act 2", "Set Preset Focus Cue Text|14"}));
    EXPECT_EQ(column(view->currentPresetObject()->UUID, "Scenery", kPresets), "Act 2");

    // Through the controls' own key events; the focus cue box gains no row.
    view->actions.clear();
    QTest::keyClick(view->cmboFocusCue(), Qt::Key_Return);
    view->cmboSet()->SetTextNoEvent("Act 3");
    QTest::keyClick(view->cmboSet(), Qt::Key_Return);
    EXPECT_EQ(view->actions, QStringList({"Set Preset Focus Cue Text|14", "Set Preset Set Text|Act 3"}));
    // An editable QComboBox by default adds the typed text as a new item on Return. This box must
    // stay without rows.
    EXPECT_EQ(view->cmboFocusCue()->count(), 0);
}

TEST_F(PresetInfoPanelTest, LeavingTheFocusCueOrNotesSendsItsActionChangedOrNot)
{
    const QString p = preset("Color", "7", "Red", 1, 0, "", "12");
    view->InitView();
    view->listPresets()->SelectRow(0);
    view->actions.clear();
    leave(view->cmboFocusCue());
    leave(view->editNotes());
    // Both actions go out with nothing changed, and the history stays empty because the handlers
    // compare with the stored values before writing.
    EXPECT_EQ(view->actions, QStringList({"Set Preset Focus Cue Text|12", "Save Preset Notes Text|"}));
    EXPECT_FALSE(CommandHistory::CanUndo());

    view->actions.clear();
    view->cmboFocusCue()->setEditText("15");
    leave(view->cmboFocusCue());
    view->editNotes()->setPlainText("Low gobo");
    leave(view->editNotes());
    // The notes text is not part of the action. "Low gobo" still reaches the table below, so it is
    // taken from the box itself.
    EXPECT_EQ(view->actions, QStringList({"Set Preset Focus Cue Text|15", "Save Preset Notes Text|"}));
    EXPECT_EQ(column(p, "Cue", kPresets), "15");
    EXPECT_EQ(column(p, "Notes", kPresets), "Low gobo");
}

TEST_F(PresetInfoPanelTest, EmptyingThePaneWhileABoxHasTheFocusKeepsTheStoredCueAndNotes)
{
    const QString p = preset("Color", "7", "Red", 1, 0, "", "12");
    show.exec("UPDATE PresetData_PresetInfo SET Notes = 'Check' WHERE UUID = '" + p + "'");
    view->InitView();
    view->show();
    // Keyboard focus is given only within the active window. Without this the assertion on
    // focusWidget() below would stop the test.
    QApplication::setActiveWindow(view.get());
    for (QWidget* box : {static_cast<QWidget*>(view->cmboFocusCue()), static_cast<QWidget*>(view->editNotes())}) {
        // Selecting the row again on the second pass fills the pane that the first pass emptied,
        // so that the next box can take the focus.
        view->listPresets()->SelectRow(0);
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box);
        view->actions.clear();
        // The console names a preset the list lacks: the pane is emptied and the box disabled.
        view->UserActionDispatch("Select Preset", "Color,99");
        EXPECT_EQ(editActions(), QStringList{"Select Preset|Color,99"}) << box->objectName().toStdString();
        EXPECT_EQ(column(p, "Cue", kPresets), "12");
        EXPECT_EQ(column(p, "Notes", kPresets), "Check");
    }
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(PresetInfoPanelTest, TextTypedOnlyInOtherLetterCaseStoresNothing)
{
    const QString p = preset("Color", "7", "Red", 1, 0, "led", "12a");
    const QString c = channel(p, 101, 0);
    // Writes the same note to the preset and to its channel entry, so both ways of saving notes
    // are tried against stored lower-case text.
    show.exec("UPDATE PresetData_PresetInfo SET Notes = 'gobo' WHERE UUID IN ('" + p + "', '" + c + "')");
    view->InitView();
    view->listPresets()->SelectRow(0);
    const QStringList before = snapshot(kPresets);
    view->cmboSet()->SetTextNoEvent("LED");
    QTest::keyClick(view->cmboSet(), Qt::Key_Return);
    view->cmboFocusCue()->setEditText("12A");
    QTest::keyClick(view->cmboFocusCue(), Qt::Key_Return);
    view->editNotes()->setPlainText("GOBO");
    leave(view->editNotes());
    view->listChannels()->SelectRow(0);
    view->UserActionDispatch("Save Channel Notes", "Gobo");
    // The action did go out, so the value was held back when it came to storing it, not at the key
    // press. The comparison there ignores letter case: "LED" counts as equal to the stored "led".
    EXPECT_TRUE(editActions().contains("Set Preset Set Text|LED")) << editActions().join(", ").toStdString();
    EXPECT_EQ(snapshot(kPresets), before);
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(PresetInfoPanelTest, AFieldStillBeingTypedIsStoredWhenTheWindowAsks)
{
    const QString p = preset("Color", "7", "Red", 1, 0, "", "12");
    view->InitView();
    view->listPresets()->SelectRow(0);
    // Neither text is followed by Return or a change of focus, so both are still only in the
    // boxes.
    view->editNotes()->setPlainText("Half typed");
    view->cmboFocusCue()->setEditText("13");
    view->UserActionDispatch("Commit Edits", {}); // a name the dispatcher knows and does nothing for
    EXPECT_EQ(column(p, "Notes", kPresets), "");
    // Stores both boxes, the focus cue before the notes, each with its own undo step. The order
    // shows in the undo below, which takes back the notes and leaves cue 13.
    view->commitPendingEdits();
    EXPECT_EQ(column(p, "Notes", kPresets), "Half typed");
    EXPECT_EQ(column(p, "Cue", kPresets), "13");
    const QStringList stored = snapshot(kPresets);
    view->commitPendingEdits(); // nothing changed since: no step of its own
    EXPECT_EQ(snapshot(kPresets), stored);
    // Had the second commit added an empty step, this undo would have used that one up and the
    // notes would still be stored.
    CommandHistory::UndoCommand(); // the notes' step is still the last one
    EXPECT_EQ(column(p, "Notes", kPresets), "");
    EXPECT_EQ(column(p, "Cue", kPresets), "13");
}

TEST_F(PresetInfoPanelTest, ChoosingASetFromTheListSendsIt)
{
    preset("Color", "7", "Red", 1, 0, "Forest");
    preset("Color", "8", "Blue", 2, 0, "Act 1");
    auto* sets = new SetListHost;
    sets->calls = &hostCalls;
    sets->db = show.db;
    view->SetHost(sets);
    view->InitView();
    view->listPresets()->SelectRow(0);
    view->actions.clear();
    // The second preset puts "Act 1" into the list. Changing the index in code counts as a choice
    // by the user, unlike the filling of the box when a preset is shown.
    view->cmboSet()->setCurrentIndex(view->cmboSet()->findText("Act 1"));
    EXPECT_EQ(view->actions, QStringList({"Set Preset Set Text|Act 1"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preset Set");
}

// The stored names are Forest, forest, an empty one and Act 1, which make two rows in the box.
TEST_F(PresetInfoPanelTest, TheSetListOffersEachNameOnceAndIsReadAgainOnlyAfterTheShowChanged)
{
    const QString red = preset("Color", "7", "Red", 1, 0, "Forest");
    preset("Color", "8", "Blue", 2, 0, "forest");
    preset("Color", "9", "Green", 3, 0, "");
    show.exec("INSERT INTO CueList_CueInfo (UUID, SequenceID, CueNumber, Scenery) VALUES ('C1', '1', '5', 'Act 1')");
    auto* sets = new SetListHost;
    sets->calls = &hostCalls;
    sets->db = show.db;
    view->SetHost(sets);
    view->InitView();
    view->listPresets()->SelectRow(0);
    EXPECT_EQ(setRows(), QStringList({"Act 1", "Forest"}));
    EXPECT_EQ(view->cmboSet()->currentText(), "Forest");
    view->listPresets()->SelectRow(1);
    view->listPresets()->SelectRow(2);
    // Three presets have been shown with a single read, so the rows are kept between selections.
    // The last preset has no set, which empties the box's text but not its rows.
    EXPECT_EQ(sets->reads, 1);
    EXPECT_EQ(setRows(), QStringList({"Act 1", "Forest"}));
    EXPECT_EQ(view->cmboSet()->currentText(), "");

    // Applies to the selected third preset and brings a new name into the show. The kept rows are
    // then out of date, and the next preset shown causes the second read.
    view->UserActionDispatch("Set Preset Set Text", "Act 2");
    view->listPresets()->SelectRow(0);
    EXPECT_EQ(sets->reads, 2);
    EXPECT_EQ(setRows(), QStringList({"Act 1", "Act 2", "Forest"}));
    EXPECT_EQ(column(red, "Scenery", kPresets), "Forest");
}

TEST_F(PresetInfoPanelTest, TheSameEntryInOtherLetterCaseIsShownFromTheHeldRecord)
{
    const QString p = preset("Color", "7", "Red", 1, 0, "Forest", "12");
    view->InitView();
    view->listPresets()->SelectRow(0);
    const auto held = view->currentPresetObject();
    // The held object and the stored row now have different notes, so the text shown tells which
    // of them was used.
    view->currentPresetObject()->Notes = "Held note";
    show.exec("UPDATE PresetData_PresetInfo SET Notes = 'Stored note' WHERE UUID = '" + p + "'");
    // The type and ID match no preset. Only the UUID decides, and it is compared without regard to
    // letter case, so the held object is shown again and not read anew.
    view->DisplayPresetInfo("Beam", "99", p.toLower());
    EXPECT_EQ(view->currentPresetObject(), held);
    EXPECT_EQ(view->editNotes()->toPlainText(), "Held note");
}

TEST_F(PresetInfoPanelTest, AnEmptyOrUnknownUUIDShowsAnEmptyPanel)
{
    preset("Color", "7", "Red", 1, 0, "Forest", "12");
    show.exec("UPDATE PresetData_PresetInfo SET PresetUnused = 1");
    view->InitView();
    view->listPresets()->SelectRow(0);
    // An empty UUID clears the texts and the photo number but leaves the Unused box as it was,
    // still ticked from the preset shown before. The current object is then an empty record, not
    // null.
    view->DisplayPresetInfo("Color", "7", QString());
    EXPECT_EQ(view->cmboSet()->currentText(), "");
    EXPECT_EQ(view->cmboFocusCue()->currentText(), "");
    EXPECT_EQ(view->editNotes()->toPlainText(), "");
    EXPECT_EQ(view->textPhotoNumber()->text(), "0/0");
    EXPECT_TRUE(view->ckbxUnused()->isChecked());
    ASSERT_TRUE(view->currentPresetObject());
    EXPECT_EQ(view->currentPresetObject()->GetUUID(), "");

    // For a UUID that is not found the Unused box is cleared too, and the notes box stays enabled.
    view->DisplayPresetInfo("Color", "7", "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(view->cmboSet()->currentText(), "");
    EXPECT_FALSE(view->ckbxUnused()->isChecked());
    EXPECT_TRUE(view->editNotes()->isEnabled());
    EXPECT_TRUE(editActions().isEmpty()) << editActions().join(", ").toStdString();
}

TEST_F(PresetInfoPanelTest, UndoingAPresetEditShowsTheRestoredChannelEntries)
{
    const QString p = preset("Color", "7", "Red", 1, 0, "Act 1");
    channel(p, 101, 0);
    channel(p, 102, 0);
    // Gives the channel entries the same set as the preset, so the restored value can be told from
    // the edited one.
    show.exec("UPDATE PresetData_PresetInfo SET Scenery = 'Act 1'");
    view->InitView();
    view->listPresets()->SelectRow(0);
    // The second row is chosen because a list that was built again might fall back to the first
    // row or to none.
    view->listChannels()->SelectRow(1);
    view->UserActionDispatch("Set Preset Set Text", "Act 2");
    ASSERT_EQ(view->currentChannelObjects().size(), 2u);
    // Changing the preset's set also changes its channel entries. The objects are fetched from the
    // view again after each undo or redo, so the test never looks at outdated ones.
    EXPECT_EQ(view->currentChannelObjects()[0]->Scenery, "Act 2");
    CommandHistory::UndoCommand();
    for (const auto& e : view->currentChannelObjects())
        EXPECT_EQ(e->Scenery, "Act 1");
    // The rows are rewritten in place: the selection stays.
    EXPECT_EQ(view->listChannels()->GetListSelection()->GetFirstSelectedRow()->RowIndex, 1);
    CommandHistory::RedoCommand();
    EXPECT_EQ(view->currentChannelObjects()[1]->Scenery, "Act 2");
}

TEST_F(PresetInfoPanelTest, RefreshingTheChannelRowsRewritesTheirCellsFromTheShow)
{
    const QString p = preset("Color", "7", "Red", 1);
    const QString a = channel(p, 101, 0);
    channel(p, 102, 0);
    view->InitView();
    view->listPresets()->SelectRow(0);
    ListSheet* list = view->listChannels();
    show.exec("UPDATE PresetData_PresetInfo SET Notes = 'Iris', Cue = '9', CueIsChannelSpecific = 0, IsFocused = 1, "
              "FixtureNumber = 3 WHERE UUID = '"
              + a + "'");
    // The UUID is given in lower case, so the check that this preset is the one shown must ignore
    // letter case. The second argument names a photo place, and 0 asks for none in particular.
    view->RefreshChannelInfo(view->currentPresetObject()->UUID.toLower(), 0);
    EXPECT_EQ(list->Cell(0, 1), "3");
    EXPECT_EQ(list->Cell(0, 3), "Iris");
    // The entry does hold cue 9, but with its flag at 0 the cell stays blank. Setting the flag
    // below makes the 9 appear.
    EXPECT_EQ(list->Cell(0, 4), ""); // the preset's cue, not the entry's own
    EXPECT_EQ(list->Row(0)->CellCheckState(5), FwListBox::Checked);
    show.exec("UPDATE PresetData_PresetInfo SET CueIsChannelSpecific = 1, FixtureNumber = 0 WHERE UUID = '" + a + "'");
    view->RefreshChannelInfo(p, 0);
    // A fixture number of 0 is shown as an empty cell.
    EXPECT_EQ(list->Cell(0, 1), "");
    EXPECT_EQ(list->Cell(0, 4), "9");

    // A photo added changes the rows' photo marks: they are built again.
    auto e = loadedEntry(*this, a);
    e->Image1 = testPhoto(30);
    e->Image1Caption = "Front";
    e->Image2 = testPhoto(32);
    e->Image2Caption = "Side";
    e->Save();
    view->RefreshChannelInfo(p, 0);
    // The mark counts the channel's photos, here two. The captions stand four columns apart, at 9,
    // 13 and 17, and the third is empty because there is no third photo.
    EXPECT_EQ(list->Cell(0, 7), "CHAN(2)");
    EXPECT_EQ(list->Cell(0, 9), "Front");
    EXPECT_EQ(list->Cell(0, 13), "Side");
    EXPECT_EQ(list->Cell(0, 17), "");
}

TEST_F(PresetInfoPanelTest, InChannelPhotoModeTheRefreshShowsTheNamedPhoto)
{
    const QString p = preset("Color", "7", "Red", 1);
    const QString c = channel(p, 101, 0);
    // Photos in places 1 and 3: place 3 is the second photo shown.
    ASSERT_TRUE(show.db->SQLExecute(
        QStringLiteral("UPDATE PresetData_PresetInfo SET Image1 = x'ffd8ffd9', Image3 = x'ffd8ffd9' WHERE UUID = '%1'").arg(c)));
    view->InitView();
    view->listPresets()->SelectRow(0);
    view->listChannels()->SelectRow(0);
    // The button is enabled first so that channel photo mode can be chosen whatever state the
    // selection left it in.
    view->radoPhotoChannel()->setEnabled(true);
    view->radoPhotoChannel()->setChecked(true);
    const struct {
        int64_t place, shown;
    } cases[] = {{3, 2}, {1, 1}, {0, 1}, {-1, 1}};
    // The place has to be turned into a position among the photos present: with places 1 and 3
    // filled, 3 becomes photo 2 and 1 stays 1. The values 0 and -1 name no place and fall back to
    // the first photo.
    for (const auto& k : cases) {
        view->photoCalls.clear();
        view->RefreshChannelInfo(p, k.place);
        EXPECT_TRUE(view->photoCalls.contains(QStringLiteral("channel %1 0").arg(k.shown)))
            << k.place << ": " << view->photoCalls.join('|').toStdString();
        // The refresh must keep the single selected row, because the channel photo shown belongs
        // to it.
        EXPECT_EQ(view->listChannels()->GetListSelection()->RowCount(), 1) << k.place;
    }
    view->photoCalls.clear();
    // A UUID other than that of the shown preset must be ignored, so no photo is drawn.
    view->RefreshChannelInfo("OTHER", 2);
    EXPECT_TRUE(view->photoCalls.isEmpty());
}

TEST_F(PresetInfoPanelTest, TheSelectedChannelIsNamedAndReadByItsNumbers)
{
    const QString p = preset("Color", "7", "Red", 1);
    channel(p, 101, 0);
    channel(p, 102, 102);
    const QString wanted = channel(p, 103, 2);
    // Added last but listed first, as the rows are ordered by channel number and this one is 0.
    channel(p, 0, 5);
    view->InitView();
    view->listPresets()->SelectRow(0);
    const struct {
        int64_t row;
        const char* text;
    } cases[] = {{0, "/5"}, {1, "101"}, {2, "102"}, {3, "103/2"}};
    for (const auto& c : cases) {
        view->listChannels()->SelectRow(c.row);
        EXPECT_EQ(view->GetCurrentChannelChannel(), c.text) << c.row;
    }
    // The loop ended on row 3, so the record read here must be that of channel 103 with fixture 2.
    auto rs = view->GetSelectedChannel();
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Field("UUID")->StringValue(), wanted);

    view->listChannels()->SelectRows({0, 1});
    EXPECT_EQ(view->GetCurrentChannelChannel(), "");
    EXPECT_EQ(label("textChannel"), "-");
    // With several rows selected there is no single channel. The result is then an empty record
    // set, not a null pointer.
    rs = view->GetSelectedChannel();
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 0);
}

TEST_F(PresetInfoPanelTest, TheFocusTicksOfTheSelectedPresetsFollowTheFocusedBoxes)
{
    const QString red = preset("Color", "7", "Red", 1);
    for (int64_t c : {101, 102, 103, 104})
        channel(red, c, 0, c <= 102);
    // This preset has no channel entries of its own. It still gets the same mark as the first,
    // since the state is worked out from the boxes listed and given to all selected presets.
    preset("Color", "8", "Blue", 2);
    view->InitView();
    view->listPresets()->SelectRow(0);
    view->listPresets()->SelectRows({0, 1});
    // The channel rows of the first preset stay listed while both presets are selected.
    view->DisplayChannelsForPreset(red);
    ListSheet* presets = view->listPresets();
    ListSheet* channels = view->listChannels();
    const struct {
        int64_t checked;
        std::shared_ptr<QImage> icon;
    } cases[] = {{0, nullptr}, {2, cntPresetDocumentation::GreyTick()}, {4, cntPresetDocumentation::GreenTick()}};
    // Of four boxes, none ticked gives no icon, two give the grey tick and all four the green one.
    // The icons are compared as pointers, so each tick function has to return the same shared
    // image on every call.
    for (const auto& c : cases) {
        for (int64_t i = 0; i < 4; ++i)
            channels->CellCheckState(i, 5, i < c.checked ? FwListBox::Checked : FwListBox::Unchecked);
        view->SetPresetFocusState();
        EXPECT_EQ(presets->CellIcon(0, 2), c.icon) << c.checked;
        EXPECT_EQ(presets->CellIcon(1, 2), c.icon) << c.checked;
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
    presets->SelectNone();
    view->SetPresetFocusState();
    EXPECT_EQ(prompts.messages(), QStringList({"No Preset selected."}));
}

TEST_F(PresetInfoPanelTest, ClearingAllFocusedFlagsDirectlyWritesAtOnceWithoutAnUndoStep)
{
    const QString red = preset("Color", "7", "Red", 1);
    const QString a = channel(red, 101, 0, true), b = channel(red, 102, 0, true);
    view->InitView();
    view->listPresets()->SelectRow(0);
    ASSERT_EQ(view->listPresets()->CellIcon(0, 2), cntPresetDocumentation::GreenTick());
    view->ClearAllFocusedFlags();
    EXPECT_EQ(column(a, "IsFocused", kPresets) + column(b, "IsFocused", kPresets), "00");
    EXPECT_FALSE(CommandHistory::CanUndo());
    // The direct clearing has to update the shown marks as well as the table: the preset's tick
    // goes, and so do the ticks in its channel rows.
    EXPECT_EQ(view->listPresets()->CellIcon(0, 2), nullptr);
    EXPECT_EQ(view->listChannels()->CellCheckState(0, 5), FwListBox::Unchecked);

    // Nothing to clear: the shown marks go all the same.
    view->listChannels()->CellCheckState(1, 5, FwListBox::Checked);
    view->ClearAllFocusedFlags();
    EXPECT_EQ(view->listChannels()->CellCheckState(1, 5), FwListBox::Unchecked);
}

TEST_F(PresetInfoPanelTest, TheSelectionCheckBoxesChangeOnlyAcrossSeveralRowsAndStoreNothing)
{
    const QString red = preset("Color", "7", "Red", 1);
    for (int64_t c : {101, 102, 103})
        channel(red, c, 0);
    view->InitView();
    view->listPresets()->SelectRow(0);
    const QStringList before = snapshot(kPresets);
    ListSheet* channels = view->listChannels();
    // With a single row selected the call has no effect on the box.
    channels->SelectRow(0);
    view->SetChannelSelectionFocusCheckbox(true);
    EXPECT_EQ(channels->CellCheckState(0, 5), FwListBox::Unchecked);
    channels->SelectRows({0, 2});
    view->SetChannelSelectionFocusCheckbox(true);
    view->SetChannelSelectionAutoCheckbox(true);
    // Columns 5 and 6 hold the two kinds of check box. A ticked box prints as 1, so "101" means
    // that rows 0 and 2 changed and the unselected row between them did not.
    for (int64_t column : {5, 6})
        EXPECT_EQ(QString("%1%2%3")
                      .arg(channels->CellCheckState(0, column))
                      .arg(channels->CellCheckState(1, column))
                      .arg(channels->CellCheckState(2, column)),
                  QString("101"))
            << column;
    view->SetChannelSelectionAutoCheckbox(false);
    EXPECT_EQ(channels->CellCheckState(2, 6), FwListBox::Unchecked);
    // The boxes changed on screen only. Storing them is left to other steps, and the table must be
    // the same as before.
    EXPECT_EQ(snapshot(kPresets), before);
}

} // namespace
