/*
 * Checks the way of an edit from a field of the cue information panel to the show and back. Text
 * typed for the selected cues is stored by Return, by leaving the field, by a save action or by
 * moving to another cue; it runs as a command, which writes CueList_CueInfo and can be undone.
 * Afterwards the grid row and the panel have to agree with the table, also when the write is
 * refused. The command history is shared by the whole program, so the fixture empties it before
 * and after each test.
 */
#include "CueListViewFixture.h"

#include "commands/CommandHistory.h"
#include "cues/commands/CmdEditCueInfo.h"
#include "common/controls/KEComboBox.h"
#include "db/RecordSet.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "records/cues/CCueList_CueInfo.h"
#include "support/PictureChecks.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

namespace {

class CueInfoEdits : public CueListViewTest {
protected:
    // The presenter in use is saved in the initializer list, before the body replaces it; the
    // destructor puts it back for later tests.
    CueInfoEdits() : mPresenter(CommandHistory::ErrorPresenter())
    {
        // The errors go to the prompts these tests read, also after a test of the
        // same run has installed the program's command error dialog.
        CommandHistory::SetErrorPresenter({});
        CommandHistory::ClearCommandHistory();
        // Cue 1 gets no documentation row on purpose. An edit of it has to insert one, and its
        // undo has to delete it, while cues 2 and 3 are updated in place.
        addCues("1", {"1,", "2,", "3,"});
        doc.exec(QStringLiteral("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Notes, SceneText, UUID) "
                                "VALUES ('1', '2', '', 'two', 'Hall', 'INFO2'), ('1', '3', '', 'three', 'Yard', 'INFO3')"));
        view.UpdateCueList(QStringLiteral("1"));
    }
    ~CueInfoEdits() override
    {
        // Commands refer to the view they refresh. The view belongs to the base fixture and still
        // exists here, so the history is emptied before it goes.
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter(mPresenter);
    }
    const std::function<void(const QString&)> mPresenter;

    // The stored text of a cue's documentation, or "<none>" without a row.
    QString stored(const char* cue, const char* column)
    {
        // Asks the database and not the view, so a text that is shown but was never stored is
        // noticed. The part is not in the condition, which is enough because no test here stores
        // two parts of one cue.
        auto rs = doc.db->SQLSelect(QStringLiteral("SELECT %1 FROM CueList_CueInfo WHERE SequenceID = '1' AND "
                                                   "CueNumber = '%2'")
                                        .arg(QString::fromLatin1(column), QString::fromLatin1(cue)));
        if (!rs || rs->AfterLastRow())
            return QStringLiteral("<none>");
        return rs->FieldText(QString::fromLatin1(column));
    }
    // Delivers the loss of focus directly. The field's handler has run when this returns, so the
    // stored text can be checked on the next line.
    void leave(QWidget* field)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(field, &out);
    }
    // Counts by undoing: afterwards the history has nothing left to undo and the show is back
    // where it was before the edits. Tests use this and check the restored state right after the
    // count.
    int undoSteps()
    {
        int steps = 0;
        while (CommandHistory::CanUndo()) {
            CommandHistory::UndoCommand();
            ++steps;
        }
        return steps;
    }
};

// Return and the loss of focus both try to store. The second finds the text already stored and
// adds no step, so a single undo leads back to a cue without a row.
TEST_F(CueInfoEdits, ReturnAndThenLeavingTheFieldStoreTheSceneOnceAndUndoRemovesTheNewRow)
{
    grid().SelectRow(0); // cue 1 has no documentation yet
    QTest::keyClicks(view.editSceneText(), QStringLiteral("Forest"));
    QTest::keyClick(view.editSceneText(), Qt::Key_Return);
    leave(view.editSceneText());
    EXPECT_EQ(stored("1", "SceneText"), QStringLiteral("Forest"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Cue Scene"));
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(stored("1", "SceneText"), QStringLiteral("<none>"));
    EXPECT_EQ(view.editSceneText()->text(), QString());
}

TEST_F(CueInfoEdits, TheGridShowsTheStoredDocumentationAfterAnEditAndItsUndo)
{
    view.SetCurrentColumnsFromString(QStringLiteral("Has Info,Cue Number,Info Notes"));
    view.SetNumColumns(false);
    // The columns were changed after the fill in the fixture, so the list is filled again before
    // icons and texts are read by their new positions.
    view.UpdateCueList(QStringLiteral("1"));
    grid().SelectRow(0); // no documentation yet
    view.editNotes()->setPlainText(QStringLiteral("new"));
    view.UserActionDispatch(QStringLiteral("Save Cue Notes Text"), QString());
    ASSERT_TRUE(grid().CellIcon(0, 0));
    EXPECT_TRUE(SamePixels(*grid().CellIcon(0, 0), ShippedFile("Icon_Info")));
    EXPECT_EQ(grid().CellText(0, 2), QStringLiteral("new"));
    grid().SelectRow(1);
    view.editNotes()->setPlainText(QStringLiteral("changed"));
    view.UserActionDispatch(QStringLiteral("Save Cue Notes Text"), QString());
    EXPECT_EQ(grid().CellText(1, 2), QStringLiteral("changed"));
    // Undo runs backwards, so the change to cue 2 goes first and its row and panel show "two"
    // again. The next undo concerns cue 1, which is not selected; its grid row has to be cleared
    // all the same.
    CommandHistory::UndoCommand();
    EXPECT_EQ(grid().CellText(1, 2), QStringLiteral("two"));
    EXPECT_EQ(view.editNotes()->toPlainText(), QStringLiteral("two"));
    CommandHistory::UndoCommand();
    EXPECT_FALSE(grid().CellIcon(0, 0));
    EXPECT_EQ(grid().CellText(0, 2), QString());
}

// Typing alone must leave no command behind. Otherwise "Forest" would take six undo steps and
// store five unfinished names on the way.
TEST_F(CueInfoEdits, TheSetIsStoredOnReturnNotPerKeystroke)
{
    grid().SelectRow(1);
    QTest::keyClicks(view.cmboSet()->lineEdit(), QStringLiteral("Forest"));
    EXPECT_FALSE(CommandHistory::CanUndo());
    QTest::keyClick(view.cmboSet()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(stored("2", "Scenery"), QStringLiteral("Forest"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Cue Set"));
}

// Texts that differ in letter case only count as equal, so "HALL" over "Hall" creates no command
// and the stored spelling stays.
TEST_F(CueInfoEdits, OnlyARealChangeIsStored)
{
    grid().SelectRow(1);
    view.editSceneText()->setText(QStringLiteral("HALL")); // letter case only
    view.UserActionDispatch(QStringLiteral("Save Cue Scene Text"), QString());
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(stored("2", "SceneText"), QStringLiteral("Hall"));
    view.editNotes()->setPlainText(QString()); // an emptied field is a change
    view.UserActionDispatch(QStringLiteral("Save Cue Notes Text"), QString());
    EXPECT_EQ(stored("2", "Notes"), QString());
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(stored("2", "Notes"), QStringLiteral("two"));
}

// With several cues a field is stored only if the user has typed in it. An empty field there means
// that nothing was typed, not that the cues have no text; storing it on leaving would wipe the
// notes of both.
TEST_F(CueInfoEdits, SeveralCuesTakeOnlyWhatTheUserTypedAsOneStep)
{
    grid().SelectRows({1, 2});
    // The panel shows the shared fields empty; leaving one untouched blanks nothing.
    leave(view.editNotes());
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(stored("2", "Notes"), QStringLiteral("two"));
    // One entry is written to both selected cues but forms one step, so a single undo takes it
    // back from cue 2 and cue 3 together.
    QTest::keyClicks(view.editActNumber(), QStringLiteral("2"));
    leave(view.editActNumber());
    EXPECT_EQ(stored("2", "ActNumber"), QStringLiteral("2"));
    EXPECT_EQ(stored("3", "ActNumber"), QStringLiteral("2"));
    EXPECT_EQ(stored("3", "Notes"), QStringLiteral("three"));
    EXPECT_EQ(view.editActNumber()->text(), QStringLiteral("2"));
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(stored("2", "ActNumber"), QString());
    EXPECT_EQ(stored("3", "ActNumber"), QString());
    // With several cues the fields are what was typed: the undo leaves them.
    EXPECT_EQ(view.editActNumber()->text(), QStringLiteral("2"));
    EXPECT_EQ(view.editNotes()->toPlainText(), QString());
}

// Separates showing a cue again from building its list of sets. Edit, undo and redo refresh the
// panel without asking the host for the sets; selecting another row asks again.
TEST_F(CueInfoEdits, AnEditShowsTheCueAgainWithoutRebuildingTheSetList)
{
    host.sets = QStringList({"Castle", "Forest"});
    grid().SelectRow(1);
    ASSERT_EQ(host.setListBuilds, 1);
    // Added to the host after the list was built. A combo box that still holds 2 entries after the
    // edit was therefore not rebuilt, and the 3 at the end show the rebuild on the new selection.
    host.sets.append(QStringLiteral("Moon"));
    QTest::keyClicks(view.cmboSet()->lineEdit(), QStringLiteral("Moon"));
    QTest::keyClick(view.cmboSet()->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(stored("2", "Scenery"), QStringLiteral("Moon"));
    CommandHistory::UndoCommand();
    CommandHistory::RedoCommand();
    EXPECT_EQ(host.setListBuilds, 1);
    EXPECT_EQ(view.cmboSet()->count(), 2);
    EXPECT_EQ(view.cmboSet()->currentText(), QStringLiteral("Moon"));
    grid().SelectRow(2);
    EXPECT_EQ(host.setListBuilds, 2);
    EXPECT_EQ(view.cmboSet()->count(), 3);
}

TEST_F(CueInfoEdits, AWriteTheShowRefusesIsToldLeavesNoStepAndTheCueShowsWhatTheShowHolds)
{
    view.SetCurrentColumnsFromString(QStringLiteral("Has Info,Cue Number,Info Notes"));
    view.SetNumColumns(false);
    view.UpdateCueList(QStringLiteral("1"));
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    // SQLite aborts each insert into the table with this text, which makes the first edit of an
    // undocumented cue fail. Updates still pass until the second trigger below is created.
    doc.exec("CREATE TRIGGER refuse BEFORE INSERT ON CueList_CueInfo BEGIN SELECT RAISE(ABORT, 'info refused'); END");
    grid().SelectRow(0); // cue 1 has no documentation yet
    QTest::keyClicks(view.editNotes(), QStringLiteral("four"));
    leave(view.editNotes());
    ASSERT_EQ(stored("1", "Notes"), QStringLiteral("<none>"));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().last().contains(QStringLiteral("info refused")));
    // The row and the panel show the cue as the show holds it: undocumented.
    EXPECT_FALSE(grid().CellIcon(0, 0));
    EXPECT_EQ(grid().CellText(0, 2), QString());
    EXPECT_EQ(view.editNotes()->toPlainText(), QString());

    // Refused whole, the edit is not recorded: no undo or redo of it is left
    // to meet the show again, or to store the text later.
    EXPECT_FALSE(CommandHistory::CanUndo());
    // With an empty history these calls do nothing. The message count stays at 1, which shows that
    // the refused write is not tried again.
    CommandHistory::UndoCommand();
    CommandHistory::RedoCommand();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_FALSE(grid().CellIcon(0, 0));
    EXPECT_EQ(grid().CellText(0, 2), QString());
    EXPECT_EQ(stored("1", "Notes"), QStringLiteral("<none>"));
    EXPECT_EQ(view.editNotes()->toPlainText(), QString());

    // A stored cue whose update is refused: the row, the panel and the held
    // record keep the stored text, and nothing is left to undo.
    doc.exec("CREATE TRIGGER refuseUpdate BEFORE UPDATE ON CueList_CueInfo BEGIN SELECT RAISE(ABORT, 'update refused'); END");
    // Cue 2 already has a row, so this edit runs into the update trigger and not the one for
    // inserts.
    grid().SelectRow(1);
    view.editNotes()->setPlainText(QStringLiteral("changed"));
    view.UserActionDispatch(QStringLiteral("Save Cue Notes Text"), QString());
    EXPECT_TRUE(prompts.messages().last().contains(QStringLiteral("update refused")));
    EXPECT_EQ(grid().CellText(1, 2), QStringLiteral("two"));
    EXPECT_EQ(view.editNotes()->toPlainText(), QStringLiteral("two"));
    EXPECT_EQ(view.GetFirstCurrentInfoObject()->Notes, QStringLiteral("two"));
    // Taken after the refusal was reported, so the comparison below sees only messages that the
    // undo would add.
    const qsizetype told = prompts.messages().size();
    EXPECT_FALSE(CommandHistory::CanUndo());
    CommandHistory::UndoCommand();
    EXPECT_EQ(prompts.messages().size(), told);
    EXPECT_EQ(grid().CellText(1, 2), QStringLiteral("two"));
    EXPECT_EQ(view.editNotes()->toPlainText(), QStringLiteral("two"));
    EXPECT_EQ(stored("2", "Notes"), QStringLiteral("two"));
}

TEST_F(CueInfoEdits, ARemoteGoNeverDropsTypedText)
{
    // "Goto Cue" is a remote action and acts only with the switch on; without this the selection
    // would not move.
    host.msc = true;
    grid().SelectRow(1);
    // The typed text goes behind the "Hall" already in the field, which gives "Hall and stairs".
    QTest::keyClicks(view.editSceneText(), QStringLiteral(" and stairs"));
    view.UserActionDispatch(QStringLiteral("Goto Cue"), QStringLiteral("3"));
    EXPECT_EQ(stored("2", "SceneText"), QStringLiteral("Hall and stairs"));
    EXPECT_EQ(view.editSceneText()->text(), QStringLiteral("Yard"));
    // Setting the text of a QPlainTextEdit puts its cursor at the start; without the move the
    // result would be "!three".
    view.editNotes()->moveCursor(QTextCursor::End);
    QTest::keyClicks(view.editNotes(), QStringLiteral("!"));
    // Filling the same list again drops the held records, so the typed text has to be stored
    // before that happens.
    view.UserActionDispatch(QStringLiteral("Select CueList"), QStringLiteral("1"));
    EXPECT_EQ(stored("3", "Notes"), QStringLiteral("three!"));

    // The numbers typed and not yet stored go with the cue they were typed for too.
    struct Case {
        QLineEdit* field;
        const char* column;
    };
    for (const Case& c : {Case{view.editSceneNumber(), "SceneNumber"}, Case{view.editActNumber(), "ActNumber"}}) {
        grid().SelectRow(1);
        // Marks the old content so that the typing replaces it.
        c.field->selectAll();
        QTest::keyClicks(c.field, QStringLiteral("4b"));
        view.UserActionDispatch(QStringLiteral("Goto Cue"), QStringLiteral("3"));
        EXPECT_EQ(stored("2", c.column), QStringLiteral("4b")) << c.column;
        // Cue 3 is the one shown after the jump. The number must neither be stored with it nor
        // remain in its field.
        EXPECT_EQ(stored("3", c.column), QString()) << c.column;
        EXPECT_EQ(c.field->text(), QString()) << c.column;
    }
}

TEST_F(CueInfoEdits, UndoingABareFirstEditOfACueEmptiesThePanelAgain)
{
    // The view's own edits come as groups, which show the panel again
    // themselves; a single edit command shows it through the view.
    grid().SelectRow(0); // cue 1 has no documentation yet
    ASSERT_EQ(stored("1", "Notes"), QStringLiteral("<none>"));
    // A copy, so the change to Notes does not touch the record the view holds for the panel.
    CCueList_CueInfo typed = *view.GetFirstCurrentInfoObject();
    typed.Notes = QStringLiteral("smoke");
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditCueInfo>(typed, &view));
    ASSERT_EQ(stored("1", "Notes"), QStringLiteral("smoke"));
    // Puts the text into the panel by hand, so that the empty field after the undo proves that the
    // undo has cleared it.
    view.editNotes()->setPlainText(QStringLiteral("smoke"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored("1", "Notes"), QStringLiteral("<none>"));
    EXPECT_EQ(view.editNotes()->toPlainText(), QString());
    EXPECT_TRUE(view.editNotes()->isEnabled());
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("textPhotoNumber"))->text(), QStringLiteral("0/0"));
    // What is typed now is a new first edit of the cue, under the same UUID.
    QTest::keyClicks(view.editNotes(), QStringLiteral("haze"));
    leave(view.editNotes());
    EXPECT_EQ(stored("1", "Notes"), QStringLiteral("haze"));
    // The undo deletes the row, but the cue's record keeps its identity: the new row carries the
    // UUID of the deleted one.
    EXPECT_EQ(stored("1", "UUID"), typed.GetUUID());

    // An undo for an undocumented cue the panel does not show leaves the panel alone.
    addCue("1", "4", "");
    view.UpdateCueList(QStringLiteral("1"));
    grid().SelectRow(3);
    // Copied while cue 4 is selected. Then the selection moves to cue 2, so the command and its
    // undo work on a cue that the panel does not show, and "two" has to stay.
    CCueList_CueInfo other = *view.GetFirstCurrentInfoObject();
    other.Notes = QStringLiteral("fog");
    grid().SelectRow(1);
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditCueInfo>(other, &view));
    ASSERT_EQ(stored("4", "Notes"), QStringLiteral("fog"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored("4", "Notes"), QStringLiteral("<none>"));
    EXPECT_EQ(view.editNotes()->toPlainText(), QStringLiteral("two"));
}

} // namespace
