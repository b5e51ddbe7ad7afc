#include "CueListViewFixture.h"

#include "commands/CommandHistory.h"
#include "cues/CCueList_AutoPhoto.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/HeldRead.h"
#include "support/ListClicks.h"

namespace {

class AutoPhotoFlags : public CueListViewTest {
protected:
    AutoPhotoFlags() : mPresenter(CommandHistory::ErrorPresenter())
    {
        // The errors go to the prompts these tests read, also after a test of the
        // same run has installed the program's command error dialog.
        CommandHistory::SetErrorPresenter({});
        CommandHistory::ClearCommandHistory();
        view.SetCurrentColumnsFromString(QStringLiteral("Auto,Cue Number"));
        view.SetNumColumns(false);
        view.show();
    }
    ~AutoPhotoFlags() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter(mPresenter);
    }
    const std::function<void(const QString&)> mPresenter;
    QString query(const QString& sql)
    {
        auto rs = doc.db->SQLSelect(sql);
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->StringValue() : QStringLiteral("<none>");
    }
    // A click on the Auto box of `row` (with Shift, the rows from the last click's row to it).
    void tick(int64_t row, Qt::KeyboardModifiers keys = {}) { ClickCellBox(grid(), row, 0, keys); }
    bool ticked(int64_t row) { return grid().CellCheckState(row, 0) == ListSheet::Checked; }
};

TEST_F(AutoPhotoFlags, TickingACueMakesItsRowAndUndoRemovesIt)
{
    addCues("1", {"4,", "5,"});
    view.UpdateCueList("1");
    grid().SelectRow(1);
    tick(1);
    EXPECT_EQ(query("SELECT COUNT(*) || '/' || CueNumber || '/' || AutoPhoto FROM CueList_AutoPhoto"), "1/5/1");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Cue Auto Photo Flag");
    const QString uuid = query("SELECT UUID FROM CueList_AutoPhoto");
    CommandHistory::UndoCommand();
    EXPECT_EQ(query("SELECT COUNT(*) FROM CueList_AutoPhoto"), "0");
    EXPECT_FALSE(ticked(1));
    CommandHistory::RedoCommand();
    EXPECT_EQ(query("SELECT UUID FROM CueList_AutoPhoto"), uuid);
    EXPECT_TRUE(ticked(1));
    // Clearing keeps the row.
    tick(1);
    EXPECT_EQ(query("SELECT COUNT(*) || '/' || AutoPhoto FROM CueList_AutoPhoto"), "1/0");
    EXPECT_FALSE(ticked(1));
}

TEST_F(AutoPhotoFlags, ASelectionFlagsOnlyTheWholeCuesNotYetFlaggedAsOneStep)
{
    addCues("1", {"1,", "2,", "2,1", "3,0"});
    doc.exec("INSERT INTO CueList_AutoPhoto (SequenceID, CueNumber, Part, AutoPhoto, UUID) VALUES ('1', '2', '', 1, 'A2')");
    view.UpdateCueList("1");
    EXPECT_TRUE(ticked(1));
    ClickCell(grid(), 3, 1);
    tick(0, Qt::ShiftModifier);
    ASSERT_EQ(selectedRows(), (std::vector<int64_t>{0, 1, 2, 3}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Selection Auto Photo Flag");
    EXPECT_EQ(query("SELECT group_concat(CueNumber || ':' || Part || ':' || AutoPhoto) FROM CueList_AutoPhoto"),
              "2::1,1::1,3:0:1");
    EXPECT_TRUE(ticked(0));
    EXPECT_TRUE(ticked(3));
    CommandHistory::UndoCommand();
    EXPECT_EQ(query("SELECT group_concat(CueNumber) FROM CueList_AutoPhoto"), "2");
    EXPECT_FALSE(ticked(0));
    EXPECT_TRUE(ticked(1));
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(AutoPhotoFlags, AnEmptyPartMatchesAStoredPartZero)
{
    addCues("1", {"5,"});
    doc.exec("INSERT INTO CueList_AutoPhoto (SequenceID, CueNumber, Part, AutoPhoto, UUID) VALUES ('1', '5', '0', 1, 'A5')");
    view.UpdateCueList("1");
    EXPECT_TRUE(ticked(0));
    grid().SelectRow(0);
    tick(0);
    EXPECT_EQ(query("SELECT COUNT(*) || '/' || UUID || '/' || AutoPhoto FROM CueList_AutoPhoto"), "1/A5/0");
    EXPECT_FALSE(ticked(0));
    view.UserActionDispatch("Set Cue Auto Photo To False", "5,"); // already so: no step
    CommandHistory::UndoCommand();
    EXPECT_TRUE(ticked(0));
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(AutoPhotoFlags, AfterAStepTheShowRefusedTheCellShowsTheFlagTheShowKept)
{
    struct Case {
        const char* what;
        const char* stored; // the cue's row before the tick, or none
        const char* refuse; // the statement the show refuses, and from when on
        bool refuseAtUndo;  // only once the tick is stored
        bool tickedAfterTick;
        bool tickedAfterUndo;
        const char* rowsAfterUndo;
    };
    // A tick refused whole is not recorded, so there is nothing to undo or
    // redo; an undo refused whole stays the next undo, with nothing to redo.
    const Case cases[] = {
        {"a new row refused", nullptr, "INSERT", false, false, false, "0/"},
        {"an update refused", "0", "UPDATE", false, false, false, "1/0"},
        {"the undo's removal refused", nullptr, "DELETE", true, true, true, "1/1"},
        {"the undo's write-back refused", "0", "UPDATE", true, true, true, "1/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandHistory::ClearCommandHistory();
        doc.exec("DELETE FROM CueList");
        doc.exec("DELETE FROM CueList_AutoPhoto");
        addCues("1", {"5,"});
        if (c.stored)
            doc.exec(QStringLiteral("INSERT INTO CueList_AutoPhoto (SequenceID, CueNumber, Part, AutoPhoto, UUID) VALUES "
                                    "('1', '5', '', %1, 'A5')")
                         .arg(QLatin1String(c.stored)));
        view.UpdateCueList("1");
        const QString trigger = QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON CueList_AutoPhoto BEGIN SELECT "
                                               "RAISE(ABORT, 'refused'); END")
                                    .arg(QLatin1String(c.refuse));
        ScriptedPrompts prompts;
        ScopedPrompts scoped(prompts);
        if (!c.refuseAtUndo)
            doc.exec(trigger);
        grid().SelectRow(0);
        tick(0);
        EXPECT_EQ(ticked(0), c.tickedAfterTick);
        if (c.refuseAtUndo)
            doc.exec(trigger);
        EXPECT_EQ(CommandHistory::CanUndo(), c.refuseAtUndo);
        CommandHistory::UndoCommand();
        // The refusal, of the tick or of its undo, is told once.
        EXPECT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(ticked(0), c.tickedAfterUndo);
        EXPECT_EQ(query("SELECT COUNT(*) || '/' || IFNULL(MAX(AutoPhoto), '') FROM CueList_AutoPhoto"), c.rowsAfterUndo);
        EXPECT_TRUE(prompts.messages().join('|').contains("refused")) << prompts.messages().join('|').toStdString();
        EXPECT_FALSE(CommandHistory::CanRedo());
        CommandHistory::RedoCommand();
        EXPECT_EQ(prompts.messages().size(), 1);
        doc.exec("DROP TRIGGER refuse");
    }
}

// Another program's read holds the tick's commit back: the cell shows the
// flag the show kept, and the same tick stores it once the file is free.
TEST_F(AutoPhotoFlags, ATickWhoseCommitARefusedReadHeldBackLeavesTheCellUnticked)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    addCues("1", {"5,"});
    view.UpdateCueList("1");
    grid().SelectRow(0);
    {
        HeldRead reader(*doc.db);
        tick(0);
    }
    EXPECT_FALSE(prompts.messages().isEmpty());
    EXPECT_FALSE(ticked(0));
    EXPECT_EQ(query("SELECT COUNT(*) FROM CueList_AutoPhoto"), "0");
    EXPECT_FALSE(CommandHistory::CanUndo());
    tick(0);
    EXPECT_TRUE(ticked(0));
    EXPECT_EQ(query("SELECT COUNT(*) || '/' || AutoPhoto FROM CueList_AutoPhoto"), "1/1");
}

TEST_F(AutoPhotoFlags, ARefreshTicksOnlyTheFirstRowOfItsCueInTheSequenceShown)
{
    addCues("1", {"5,0", "5,0", "6,"});
    view.UpdateCueList("1");
    CCueList_AutoPhoto record(doc.db, CCueList_AutoPhoto::kTableName);
    record.SequenceID = "2";
    record.CueNumber = "5";
    record.Part = "0";
    record.AutoPhoto = true;
    view.RefreshListCueAutoPhotoFlag(&record, {}, {}, {});
    EXPECT_FALSE(ticked(0));
    record.SequenceID = "1";
    view.RefreshListCueAutoPhotoFlag(&record, {}, {}, {});
    EXPECT_TRUE(ticked(0));
    EXPECT_FALSE(ticked(1));
    // A flag stored without a part is not the flag of a row of part "0".
    record.CueNumber = "6";
    view.RefreshListCueAutoPhotoFlag(&record, {}, {}, {});
    EXPECT_TRUE(ticked(2));
    record.Part = "";
    record.CueNumber = "5";
    record.AutoPhoto = false;
    view.RefreshListCueAutoPhotoFlag(&record, {}, {}, {});
    EXPECT_TRUE(ticked(0));
}

} // namespace
