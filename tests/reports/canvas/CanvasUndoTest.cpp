/*
 * Covers the undo and redo histories and the page, margin and band operations that feed them. A
 * step is a snapshot of the layout taken before a change: UndoAdd stores it and RestoreUndo puts
 * it back. The Undo and Redo helpers take an entry off one history and put the current layout on
 * the other under the same action name. A restore replaces bands and items by the snapshot's
 * copies, so tests fetch them again from aroBands afterwards instead of using earlier pointers.
 */
#include "CanvasFixture.h"

#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/QueryCondition.h"

namespace canvastest {
namespace {

class CanvasUndoTest : public CanvasFixture {
protected:
    // The designer's Undo and Redo, as DesignerCC performs them.
    void Undo()
    {
        // The history must not be empty, as back() on an empty container is undefined.
        auto entry = canvas->aroUndo.back();
        canvas->aroUndo.pop_back();
        // The current layout has to be captured before RestoreUndo overwrites it, or there would
        // be nothing to redo.
        auto current = canvas->UndoSetup();
        current->Action = entry->Action;
        canvas->RedoAdd(current);
        canvas->RestoreUndo(*entry);
    }
    void Redo()
    {
        // The mirror image of Undo, with the same need for a non-empty history and for the
        // snapshot before the restore.
        auto entry = canvas->aroRedo.back();
        canvas->aroRedo.pop_back();
        auto current = canvas->UndoSetup();
        current->Action = entry->Action;
        // Given a ready entry, UndoAdd stores that one; given only a text, it takes the snapshot
        // itself.
        canvas->UndoAdd(current);
        canvas->RestoreUndo(*entry);
    }
};

TEST_F(CanvasUndoTest, TheHistoryKeepsTheNewestTwentySixSteps)
{
    AddBand("Body", 100);
    for (int i = 1; i <= 27; ++i)
        canvas->UndoAdd(QStringLiteral("Step %1").arg(i));
    // The 27th step pushes out the oldest, so Step 2 is now first. The change event still came
    // once for each of the 27 calls.
    ASSERT_EQ(canvas->aroUndo.size(), 26u);
    EXPECT_EQ(canvas->aroUndo.front()->Action, "Step 2");
    EXPECT_EQ(canvas->aroUndo.back()->Action, "Step 27");
    EXPECT_EQ(undoChanges, 27);
}

TEST_F(CanvasUndoTest, UndoAndRedoRestoreBandsItemsPageMarginsAndConditions)
{
    Connect();
    // A reference, so the checks further down see the list as each restore leaves it.
    auto& conditions = canvas->oDBWrapper->oDBInfo->aroQueryConditions;
    conditions.push_back(std::make_shared<PAF_DatabaseKit::QueryCondition>());
    auto band = AddBand("Body", 100);
    auto rect = Put<PrintRect>(band, 10, 10, 20, 20, "Rect1");

    // Recorded before the edits, so the snapshot holds Left 10, the 612 wide page and the one
    // condition.
    canvas->UndoAdd(QStringLiteral("Edit"));
    rect->Left = 50;
    // The last argument, true, keeps this call and the next from recording steps of their own, so
    // a single Undo takes back all the edits.
    canvas->SetNewPageSize(792, 612, true);
    canvas->SetMargins(10, 10, 10, 10, true);
    conditions.clear();

    Undo();
    ASSERT_EQ(canvas->aroBands.size(), 1u);
    const auto restored = canvas->aroBands[0]->Items()->at(0);
    EXPECT_NE(restored, rect) << "the snapshot's copy, never the live item";
    EXPECT_EQ(restored->Left, 10);
    EXPECT_EQ(canvas->dPageWidth(), 612);
    EXPECT_EQ(canvas->dTopMargin(), 72);
    EXPECT_EQ(conditions.size(), 1u);
    ASSERT_EQ(canvas->aroRedo.size(), 1u);
    EXPECT_EQ(canvas->aroRedo.back()->Action, "Edit");
    EXPECT_TRUE(canvas->aroUndo.empty()) << "restoring records no Page Size or Margins step";

    // Brings back what Undo captured just before it restored: Left 50, the 792 wide page, margins
    // of 10 and no conditions.
    Redo();
    EXPECT_EQ(canvas->aroBands[0]->Items()->at(0)->Left, 50);
    EXPECT_EQ(canvas->dPageWidth(), 792);
    EXPECT_EQ(canvas->dTopMargin(), 10);
    EXPECT_TRUE(conditions.empty());
    ASSERT_EQ(canvas->aroUndo.size(), 1u);
    EXPECT_EQ(canvas->aroUndo.back()->Action, "Edit");
}

TEST_F(CanvasUndoTest, ANewStepAfterUndoKeepsRedoAndTheRestoredLayoutIsTheOneEdited)
{
    auto band = AddBand("Body", 100);
    auto rect = Put<PrintRect>(band, 10, 10, 20, 20, "Rect1");
    canvas->UndoAdd(QStringLiteral("Edit"));
    rect->Left = 30;
    Undo();
    ASSERT_EQ(canvas->aroRedo.size(), 1u);

    // The property list edits the objects of the current selection: they are the restored ones.
    canvas->SelectItem(canvas->aroBands[0]->Items()->at(0));
    const ItemList selected = canvas->SelectedItems();
    ASSERT_EQ(selected.size(), 1u);
    // Recording a new step does not empty the redo history, so the undone edit can still be
    // fetched back.
    canvas->UndoAdd(QStringLiteral("Left"));
    selected[0]->Left = 77;
    EXPECT_EQ(canvas->aroBands[0]->Items()->at(0)->Left, 77);
    ASSERT_EQ(canvas->aroRedo.size(), 1u);

    // Redo brings back the undone layout; the edited one goes onto the undo history under the redone name.
    Redo();
    EXPECT_EQ(canvas->aroBands[0]->Items()->at(0)->Left, 30);
    EXPECT_TRUE(canvas->aroRedo.empty());
    // The redone step lies on top of the Left step, which is still in the history below it.
    EXPECT_EQ(canvas->aroUndo.back()->Action, "Edit");
    EXPECT_EQ(canvas->aroUndo.back()->Bands[0]->Items()->at(0)->Left, 77);
}

TEST_F(CanvasUndoTest, AClickRecordsNoStepAndAOnePixelDragRecordsOneMove)
{
    canvas->SetMargins(0, 0, 0, 0, true);
    auto band = AddBand("Body", 100);
    auto rect = Put<PrintRect>(band, 10, 10, 40, 20, "Rect1");
    rect->Selected = true;
    // The move finds the item under the pointer, as it would with a real mouse, before the button
    // goes down.
    canvas->Event_MouseMove(20, 20);
    ASSERT_EQ(canvas->oHoverOverItem, rect);
    selections.clear();
    canvas->Event_MouseDown(20, 20);
    canvas->Event_MouseUp(20, 20);
    EXPECT_TRUE(canvas->aroUndo.empty());
    // A plain click changes no layout but still announces the selection once.
    EXPECT_EQ(selections.size(), 1u);

    canvas->Event_MouseMove(20, 20);
    canvas->Event_MouseDown(20, 20);
    // One pixel to the right is already a move: Left goes from 10 to 11, while the snapshot
    // checked below keeps 10 because it was taken before the item moved.
    canvas->Event_MouseDrag(21, 20);
    canvas->Event_MouseUp(21, 20);
    EXPECT_EQ(UndoActions(), QStringList{"Move Item(s)"});
    EXPECT_EQ(rect->Left, 11);
    EXPECT_EQ(canvas->aroUndo.back()->Bands[0]->Items()->at(0)->Left, 10);
}

TEST_F(CanvasUndoTest, PageOperationsRecordTheirStepWidenEveryBandAndConfineItems)
{
    auto header = AddBand("Header", 50);
    auto body = AddBand("Body", 100);
    // With false as the last argument the call records a step, and that step holds the old size of
    // 612 by 792.
    canvas->SetNewPageSize(792, 612, false);
    EXPECT_EQ(UndoActions(), QStringList{"Page Size"});
    EXPECT_EQ(canvas->aroUndo.back()->PageWidth, 612);
    EXPECT_EQ(canvas->aroUndo.back()->PageHeight, 792);
    // Every band spans the page between the margins, as it is drawn.
    EXPECT_EQ(header->Width, 792 - 72);
    EXPECT_EQ(body->Width, 792 - 72);
    EXPECT_EQ(body->Left, 36);
    EXPECT_TRUE(canvas->IsLandscape());
    EXPECT_EQ(canvas->extentWidth, 792);

    // Its right edge at 760 is already beyond the landscape band's 720, since Put does not confine
    // items.
    auto wide = Put<PrintRect>(body, 700, 10, 60, 20, "Rect1");
    canvas->SetNewPageSize(612, 792, true);
    // The portrait band is 612 - 72 = 540 wide. The item keeps its width of 60 and moves left
    // until its right edge meets the band's, at 480.
    EXPECT_EQ(wide->Left, 540 - 60);
    // The argument true holds back only the undo step; the user is still told that items moved.
    EXPECT_EQ(prompts.messages(), QStringList{"Items have been moved to fit the new orientation"});
    EXPECT_EQ(UndoActions(), QStringList{"Page Size"});

    canvas->SetMargins(20, 20, 20, 20, false);
    EXPECT_EQ(UndoActions(), (QStringList{"Page Size", "Margins"}));
    canvas->Reset(595.3, 841.9, 36, 36, 72, 36);
    // Reset puts a new page in place without recording a step, and it keeps the steps already
    // there.
    EXPECT_EQ(canvas->aroUndo.size(), 2u);
    EXPECT_EQ(canvas->extentWidth, 595);
    EXPECT_FALSE(canvas->IsLandscape());
}

TEST_F(CanvasUndoTest, UndoingAPageStepAlsoUndoesItsConfiningWithoutTellingAgain)
{
    // A field beyond its band (its Left typed in), then a page step onto the
    // page size it has already: landscape and then portrait, and portrait twice.
    for (const double startWidth : {792.0, 612.0}) {
        SCOPED_TRACE(startWidth);
        // Both runs share one canvas, so the bands and the two histories of the first are emptied
        // before the second.
        canvas->aroBands.clear();
        canvas->aroUndo.clear();
        canvas->aroRedo.clear();
        auto body = AddBand("Body", 100);
        // 1404 is 612 + 792, so the height is always the other side of the page: 792 by 612, then
        // 612 by 792.
        canvas->SetNewPageSize(startWidth, 1404 - startWidth, true);
        prompts.clear();
        // Put after the page size is set, so it is not confined yet. Its right edge at 790 is
        // beyond the band in both runs, 720 and 540 wide.
        auto field = Put<PrintRect>(body, 700, 10, 90, 20, "Rect1");
        canvas->SetNewPageSize(612, 792, false); // Portrait
        // The band's 540 less the item's width of 90, also in the run where the page size does not
        // change.
        ASSERT_EQ(field->Left, 450);
        ASSERT_EQ(prompts.messages(), QStringList{"Items have been moved to fit the new orientation"});

        prompts.clear();
        Undo();
        EXPECT_EQ(canvas->dPageWidth(), startWidth);
        EXPECT_EQ(canvas->aroBands[0]->Width, startWidth - 72);
        // Back at 700, beyond its band again: restoring puts the layout back as it was and does
        // not confine it.
        EXPECT_EQ(canvas->aroBands[0]->Items()->at(0)->Left, 700);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();

        Redo();
        EXPECT_EQ(canvas->dPageWidth(), 612);
        EXPECT_EQ(canvas->aroBands[0]->Items()->at(0)->Left, 450);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    }
}

// A page step confines the items into the band as it is drawn and printed,
// between the margins, so a later Add has nothing more to move.
TEST_F(CanvasUndoTest, APageStepFitsItemsBetweenTheMarginsSoTheNextAddMovesNothing)
{
    auto body = AddBand("Body", 100);
    canvas->SetNewPageSize(792, 612, true);
    auto rect = Put<PrintRect>(body, 620, 10, 100, 20, "Rect1"); // ends at the landscape band's edge
    canvas->SetNewPageSize(612, 792, false);                     // Portrait
    // 620 + 100 fitted the landscape band of 720 exactly; in the 540 wide band the item has to
    // move to 540 - 100 = 440.
    EXPECT_EQ(rect->Left, 440);
    EXPECT_EQ(prompts.messages(), QStringList{"Items have been moved to fit the new orientation"});

    RecordingGraphics page(612, 792);
    // Drawing must leave the band at the 540 used for the confining. With another width the Add
    // below could move the item once more and show the message.
    canvas->Draw(page);
    EXPECT_EQ(body->Width, 540);
    prompts.clear();
    canvas->AddRect();
    EXPECT_EQ(rect->Left, 440);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

TEST_F(CanvasUndoTest, TheBandEditorRecordsOneStepWhenConfirmedAndNoneWhenCancelled)
{
    AddBand("Body", 100);
    // Empty stands for a cancelled editor. The handler captures it by reference, so the value set
    // later reaches the same handler.
    std::optional<BandList> answer;
    canvas->BandEditor = [&](const BandList&) { return answer; };
    canvas->ShowBandEditor();
    EXPECT_TRUE(canvas->aroUndo.empty());

    // Made without a canvas, so the Designer checked below can only have been set when the
    // editor's answer was taken over.
    answer = BandList{std::make_shared<PrintBand>(), std::make_shared<PrintBand>()};
    canvas->ShowBandEditor();
    EXPECT_EQ(UndoActions(), QStringList{"Add Band(s)"});
    EXPECT_EQ(canvas->aroBands.size(), 2u);
    EXPECT_EQ(canvas->aroBands[0]->Designer, canvas.get()) << "new bands belong to the canvas";
}

TEST_F(CanvasUndoTest, ReportFieldsListEachFieldOnceInItsFirstLetterCase)
{
    auto header = AddBand("Header", 50);
    auto body = AddBand("Body", 100);
    Put<PrintField>(header, 0, 0, 10, 10, "F1")->FieldName = "Name";
    // Differs from the header's field only in letter case, so it counts as a repeat, and the
    // spelling met first stays in the list.
    Put<PrintField>(body, 0, 0, 10, 10, "F2")->FieldName = "NAME";
    Put<PrintField>(body, 0, 0, 10, 10, "F3")->FieldName = "Title";
    EXPECT_EQ(canvas->ReportFields(), (QStringList{"Name", "Title"}));
}

} // namespace
} // namespace canvastest
