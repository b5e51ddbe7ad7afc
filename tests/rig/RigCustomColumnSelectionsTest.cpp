// Custom rig data column selections: storing, the menu, choosing one, and
// the naming and removal dialogs.

#include "RigColumnChooserFixture.h"

#include "common/preferences/CustomColumnSelectionSlots.h"
#include "rig/view/dlogMainNameCustomColumnSelection.h"
#include "rig/view/dlogMainRemoveCustomColumnSelection.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Drives the column chooser's custom selections from both ends: tests name preference slots
// directly, open a chooser, act through its buttons, menu or dialogs, then compare the slots with
// the menu. A slot holds a name, a comma-separated title list and a comma-separated width list,
// and counts as free when its name is empty. The menu is built when the chooser opens and again
// after a store or removal, so slots must be named before open() to appear in it. Naming leaves
// control with the test while its dialog is up, whereas removal blocks in a modal loop and needs
// withRemoval.
class RigCustomSelections : public RigColumnChooserTest {
protected:
    // Reads slot s, counted from 1, as name, titles and widths in that order. A freed slot gives
    // three empty strings.
    static QStringList slotOf(int s)
    {
        const CustomColumnSelectionSlots slots(QStringLiteral("pMainWinCol"));
        return {slots.name(s), slots.list(s), slots.widths(s)};
    }
    static void fillAllSlots()
    {
        // Sets names only; stored titles and widths stay as they were. Slot numbers must lie in 1
        // to 10 because nameSlots indexes a ten-element array with slot - 1.
        nameSlots({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, "g"}, {8, "h"}, {9, "i"}, {10, "j"}});
    }
    // The naming dialog on screen, or null.
    static dlogMainNameCustomColumnSelection* naming(const dlogRigDataColumnSelect& d)
    {
        // Visibility is checked because a closed dialog stays a child of the chooser until its
        // deferred deletion is delivered.
        for (auto* n : d.findChildren<dlogMainNameCustomColumnSelection*>())
            if (n->isVisible())
                return n;
        return nullptr;
    }
    // Presses "-" and hands the removal dialog, once its modal loop runs,
    // to `whileOpen`, which must close it.
    static void withRemoval(dlogRigDataColumnSelect& d,
                            const std::function<void(dlogMainRemoveCustomColumnSelection&)>& whileOpen)
    {
        bool ran = false;
        // Queued before the click, since click() does not return until the removal dialog has
        // closed; the zero timer then fires inside that dialog's own loop. The locals captured by
        // reference are still alive at that point. A whileOpen that leaves the dialog open would
        // hang the test here.
        QTimer::singleShot(0, &d, [&] {
            ran = true;
            // The cast gives null when no modal widget is up or it is another kind of dialog, and
            // whileOpen is then skipped with a failure recorded.
            auto* r = dynamic_cast<dlogMainRemoveCustomColumnSelection*>(QApplication::activeModalWidget());
            EXPECT_NE(r, nullptr);
            if (r)
                whileOpen(*r);
        });
        d.bevlRemoveCustom()->click();
        // Catches a click that opened no modal loop, in which case the checks inside the callback
        // would have been skipped unnoticed.
        EXPECT_TRUE(ran);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the removal dialog closed";
    }
};

TEST_F(RigCustomSelections, StoringPutsTheDisplayedTitlesAndTheViewsWidthsIntoTheFirstFreeSlot)
{
    showOnly({"Channel", "Label", "Address"});
    // Gives the three shown columns widths 50, 60 and 70, so a stored width list in the wrong
    // order would show.
    for (int64_t i = 0; i < 3; ++i)
        grid().ColumnWidth(i, 50 + 10 * i);
    // Leaves a gap at slot 3, which tells the first free slot from the one after the last used.
    // The menu follows slot order, so the new entry lands between "two" and "four".
    nameSlots({{1, "one"}, {2, "two"}, {4, "four"}});
    auto d = open();
    EXPECT_EQ(menu(*d), (QStringList{"one", "two", "four"}));
    d->AddUserCustomColumnSelection(QStringLiteral("Mine"));
    EXPECT_EQ(slotOf(3), (QStringList{"Mine", "Channel,Label,Address", "50,60,70"}));
    EXPECT_EQ(menu(*d), (QStringList{"one", "two", "Mine", "four"}));
    EXPECT_EQ(d->bevlCustom()->menu()->actions().size(), 4);

    // Rows that name no column add nothing; the order is the displayed one;
    // a column the view does not show gives the width the view keeps for it.
    d->listDisplayedColumns()->RemoveAllRows();
    // "Bogus" must drop out of both lists, or titles and widths would no longer pair up. Lamp
    // takes the 44 set on the view below and Channel the 50 set on the grid above, giving
    // "Lamp,Channel" and "44,50".
    for (const char* row : {"Lamp", "Bogus", "Channel"})
        d->listDisplayedColumns()->AddRow({row});
    view().SetMainColumnWidth(QStringLiteral("Lamp"), 44);
    // Blanks are not trimmed, so two spaces count as a name. Slots 1 to 4 are taken by now, which
    // makes 5 the next free one.
    d->AddUserCustomColumnSelection(QStringLiteral("  "));
    EXPECT_EQ(slotOf(5), (QStringList{"  ", "Lamp,Channel", "44,50"}));

    // An empty name stores nothing and leaves the menu alone: a name set
    // behind the chooser's back stays out of it.
    nameSlots({{6, "unseen"}});
    d->AddUserCustomColumnSelection(QString());
    EXPECT_EQ(slotOf(7), (QStringList{"", "", ""}));
    EXPECT_EQ(menu(*d), (QStringList{"one", "two", "Mine", "four", "  "}));
    // An empty displayed list stores an empty list; the rebuilt menu catches up.
    d->listDisplayedColumns()->RemoveAllRows();
    d->AddUserCustomColumnSelection(QStringLiteral("nothing"));
    // Slot 6 was named directly in the preferences, so the store skips it although the menu did
    // not list it yet.
    EXPECT_EQ(slotOf(7), (QStringList{"nothing", "", ""}));
    EXPECT_EQ(menu(*d), (QStringList{"one", "two", "Mine", "four", "  ", "unseen", "nothing"}));

    // All ten named: nothing is stored, the menu is rebuilt all the same.
    nameSlots({{8, "h"}, {9, "i"}, {10, "j"}});
    d->AddUserCustomColumnSelection(QStringLiteral("eleventh"));
    EXPECT_FALSE(CustomColumnSelectionSlots(QStringLiteral("pMainWinCol")).names().contains("eleventh"));
    // The menu had seven entries before this call; ten shows that it was rebuilt even though the
    // store found no free slot.
    EXPECT_EQ(menu(*d).size(), 10);
}

TEST_F(RigCustomSelections, ChoosingAnEntryAppliesTheFirstSlotOfThatNameAndNothingElse)
{
    // Slots 2 and 5 differ only in case and carry different columns, so the displayed list tells
    // which slot an entry resolved to.
    nameSlots({{2, "Rig"}, {5, "rig"}, {6, "R&D <x>"}});
    modPreferences::pMainWinColSelectionUser2 = QStringLiteral("Lamp,Channel,Bogus");
    modPreferences::pMainWinColWidthsUser2 = QStringLiteral("300,400");
    modPreferences::pMainWinColSelectionUser5 = QStringLiteral("Position");
    modPreferences::pMainWinColSelectionUser6 = QStringLiteral("Weight");
    showOnly({"Channel", "Label"});
    auto d = open();
    d->chbxDefaultWidths()->setChecked(true);
    // These action pointers are kept across the later triggers, so the test relies on choosing an
    // entry not rebuilding the menu.
    const QList<QAction*> entries = d->bevlCustom()->menu()->actions();
    ASSERT_EQ(entries.size(), 3);
    // A name is shown as typed: no "&" becomes a mnemonic.
    EXPECT_EQ(entries[2]->iconText(), QStringLiteral("R&D <x>"));
    for (int entry : {0, 1}) {
        // Empties the displayed list first, so the second round cannot pass on what the first one
        // left there.
        d->RemoveAll(false);
        entries[entry]->trigger();
        // The "rig" entry also gives slot 2's columns, not slot 5's Position: the lookup ignores
        // case and stops at the lowest match. "Bogus" is skipped.
        EXPECT_EQ(texts(d->listDisplayedColumns()), (QStringList{"Lamp", "Channel"})) << entry;
        // Two columns displayed and 57 available make 59 in all.
        EXPECT_EQ(d->listAvailableColumns()->ListCount(), 57) << entry;
    }
    EXPECT_TRUE(d->chbxDefaultWidths()->isChecked());
    EXPECT_NE(view().MainColumnWidth(QStringLiteral("Lamp")), 300) << "the stored widths are not applied";
    entries[2]->trigger();
    EXPECT_EQ(texts(d->listDisplayedColumns()), QStringList{"Weight"});
    EXPECT_TRUE(texts(d->listAvailableColumns()).contains("Channel")) << "a list without Channel leaves it available";
    // An entry whose name no slot holds any more changes nothing.
    nameSlots({{2, ""}, {5, ""}});
    // Only the names were cleared; slot 2 still holds its titles. The entry is therefore looked up
    // by name at the moment of choosing, not by a remembered slot number.
    entries[0]->trigger();
    EXPECT_EQ(texts(d->listDisplayedColumns()), QStringList{"Weight"});
    // Free slots have empty names, so an empty name must not match one of them and replace the
    // displayed columns with its list.
    d->bevlCustom_Action(QString());
    EXPECT_EQ(texts(d->listDisplayedColumns()), QStringList{"Weight"});
}

TEST_F(RigCustomSelections, PlusOpensTheNamingDialogWhichStoresOnlyOnOK)
{
    showOnly({"Channel", "Label", "Address"});
    auto d = open();
    d->bevlAddCustom()->click();
    // The pointer turns null when the dialog is deleted, which lets the loop below tell a hidden
    // dialog from one that is gone.
    QPointer<dlogMainNameCustomColumnSelection> n = naming(*d);
    ASSERT_TRUE(n);
    EXPECT_EQ(dlogMainNameCustomColumnSelection::ImplicitInstance(d.get()), n.data());
    EXPECT_TRUE(CaptionsFit(n));
    EXPECT_EQ(n->windowTitle(), QStringLiteral("Custom Column Selection"));
    EXPECT_EQ(n->size(), QSize(360, 120));
    EXPECT_EQ(n->minimumSize(), QSize(64, 64));
    EXPECT_EQ(n->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(n->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(n->StaticText1()->text(), QStringLiteral("Enter a name for the custom column selection."));
    EXPECT_EQ(n->StaticText1()->geometry(), QRect(20, 14, 320, 20));
    EXPECT_EQ(n->editName()->geometry(), QRect(20, 46, 320, 22));
    // OK stands left of Cancel once open.
    EXPECT_EQ(n->pushOK()->geometry(), QRect(168, 80, 80, 20));
    EXPECT_EQ(n->pushCancel()->geometry(), QRect(260, 80, 80, 20));
    EXPECT_EQ(n->pushOK()->text(), QStringLiteral("OK"));
    EXPECT_EQ(n->pushCancel()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(n->pushOK()->isDefault());

    const std::pair<const char*, std::function<void(dlogMainNameCustomColumnSelection*)>> endings[] = {
        {"Cancel", [](dlogMainNameCustomColumnSelection* x) { x->pushCancel()->click(); }},
        {"Escape", [](dlogMainNameCustomColumnSelection* x) { QTest::keyClick(x->editName(), Qt::Key_Escape); }},
        {"close box", [](dlogMainNameCustomColumnSelection* x) { x->close(); }},
    };
    for (const auto& [name, end] : endings) {
        // The first round uses the dialog opened above. Later rounds find n null because the
        // previous dialog was deleted, and open a new one.
        if (!n) {
            d->bevlAddCustom()->click();
            n = naming(*d);
            ASSERT_TRUE(n) << name;
        }
        EXPECT_EQ(n->editName()->text(), QString()) << "every opening starts empty: " << name;
        n->editName()->setText(QStringLiteral("Kept out"));
        end(n);
        EXPECT_FALSE(n && n->isVisible()) << name;
        // No event loop runs here, so the deferred deletion has to be delivered by hand before n
        // can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(n) << "closed dialogs go: " << name;
        EXPECT_TRUE(CustomColumnSelectionSlots(QStringLiteral("pMainWinCol")).names().isEmpty()) << name;
        EXPECT_TRUE(menu(*d).isEmpty()) << name;
    }

    // Return presses OK; the name is stored as typed, with the displayed columns.
    d->bevlAddCustom()->click();
    n = naming(*d);
    ASSERT_TRUE(n);
    QTest::keyClicks(n->editName(), QStringLiteral(" Mine "));
    QTest::keyClick(n->editName(), Qt::Key_Return);
    // The widths are left out of the comparison because this test sets none.
    EXPECT_EQ(slotOf(1).mid(0, 2), (QStringList{" Mine ", "Channel,Label,Address"}));
    EXPECT_EQ(menu(*d), QStringList{" Mine "});
    EXPECT_FALSE(n && n->isVisible());

    // OK with an empty name closes and stores nothing.
    d->bevlAddCustom()->click();
    n = naming(*d);
    ASSERT_TRUE(n);
    n->pushOK()->click();
    EXPECT_FALSE(n && n->isVisible());
    EXPECT_EQ(CustomColumnSelectionSlots(QStringLiteral("pMainWinCol")).names(), QStringList{" Mine "});

    // All ten named: a message and no dialog.
    fillAllSlots();
    // Clears away the dialogs closed above, so that the search for a naming dialog below starts
    // with none left over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    d->bevlAddCustom()->click();
    EXPECT_EQ(prompts.messages(), QStringList{"No more custom column selections available."});
    EXPECT_EQ(naming(*d), nullptr);
}

TEST_F(RigCustomSelections, ASelectionStoredWithPlusComesBackFromTheMenuAndOutlivesCancel)
{
    showOnly({"Lamp", "Channel", "Position"});
    {
        auto d = open();
        d->bevlAddCustom()->click();
        dlogMainNameCustomColumnSelection* n = naming(*d);
        ASSERT_NE(n, nullptr);
        n->editName()->setText(QStringLiteral("Mine"));
        n->pushOK()->click();
        // Displays all columns first, so choosing the entry has to take columns away as well as
        // put the stored order back.
        d->bevlAddAll()->click();
        d->bevlCustom()->menu()->actions().at(0)->trigger();
        EXPECT_EQ(texts(d->listDisplayedColumns()), (QStringList{"Lamp", "Channel", "Position"}));
        // With three columns displayed, 56 of the 59 remain available.
        EXPECT_EQ(d->listAvailableColumns()->ListCount(), 56);
        d->show();
        d->pushCancel()->click();
    }
    // The first chooser is destroyed at the end of the block, so this one can only know "Mine"
    // from the preferences. Cancel does not take back a selection already stored.
    auto again = open();
    EXPECT_EQ(menu(*again), QStringList{"Mine"});
}

TEST_F(RigCustomSelections, TheRemovalDialogFreesTheFirstSlotOfTheChosenName)
{
    nameSlots({{2, "two"}, {5, "five"}});
    modPreferences::pMainWinColSelectionUser2 = QStringLiteral("Channel");
    modPreferences::pMainWinColWidthsUser2 = QStringLiteral("70");
    modPreferences::pMainWinColSelectionUser5 = QStringLiteral("Lamp");
    modPreferences::pMainWinColWidthsUser5 = QStringLiteral("60");
    showOnly({"Channel"});
    auto d = open();
    withRemoval(*d, [&](dlogMainRemoveCustomColumnSelection& r) {
        EXPECT_TRUE(CaptionsFit(&r));
        EXPECT_EQ(r.windowTitle(), QStringLiteral("Remove Custom Column Selection"));
        EXPECT_EQ(r.size(), QSize(320, 270));
        EXPECT_EQ(r.minimumSize(), r.maximumSize());
        EXPECT_FALSE(r.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(r.listUserSelections()->geometry(), QRect(20, 14, 280, 204));
        EXPECT_TRUE(r.listUserSelections()->HasBorder());
        EXPECT_FALSE(r.listUserSelections()->ColumnsResizable());
        EXPECT_EQ(r.pushRemove()->geometry(), QRect(128, 230, 80, 20));
        EXPECT_EQ(r.pushCancel()->geometry(), QRect(220, 230, 80, 20));
        EXPECT_EQ(r.pushRemove()->text(), QStringLiteral("Remove"));
        EXPECT_TRUE(r.pushRemove()->isDefault());
        EXPECT_EQ(dlogMainRemoveCustomColumnSelection::ImplicitInstance(d.get()), &r);
        EXPECT_EQ(texts(r.listUserSelections()), (QStringList{"two", "five"}));
        EXPECT_EQ(r.listUserSelections()->ListIndex(), -1);
        // Escape does not close it.
        QTest::keyClick(&r, Qt::Key_Escape);
        EXPECT_TRUE(r.isVisible());
        // Row 1 is "five", which lives in slot 5: rows count only the named slots, so a row number
        // is not a slot number.
        r.listUserSelections()->ListIndex(1);
        r.pushRemove()->click();
    });
    // The other slot keeps its name, titles and widths; removal neither moves nor renumbers the
    // slots that remain.
    EXPECT_EQ(slotOf(2), (QStringList{"two", "Channel", "70"}));
    EXPECT_EQ(slotOf(5), (QStringList{"", "", ""}));
    EXPECT_EQ(menu(*d), QStringList{"two"});
    // The freed slot is not the lowest free one: the next store takes slot 1.
    d->AddUserCustomColumnSelection(QStringLiteral("next"));
    EXPECT_EQ(slotOf(1).first(), QStringLiteral("next"));
}

TEST_F(RigCustomSelections, RemovalWithoutARowOrByCancelChangesNothing)
{
    const std::pair<const char*, std::function<void(dlogMainRemoveCustomColumnSelection&)>> endings[] = {
        {"Remove, no row selected", [](dlogMainRemoveCustomColumnSelection& r) { r.pushRemove()->click(); }},
        {"Cancel",
         [](dlogMainRemoveCustomColumnSelection& r) {
             // A row is selected before cancelling, so a dialog that removed on every way of
             // closing would be caught.
             r.listUserSelections()->ListIndex(0);
             r.pushCancel()->click();
         }},
        {"close box",
         [](dlogMainRemoveCustomColumnSelection& r) {
             r.listUserSelections()->ListIndex(0);
             r.close();
         }},
    };
    for (const auto& [name, end] : endings) {
        // Each ending starts from the same single named slot, so one round's removal could not
        // hide in the next.
        modPreferences::ResetToDefaults();
        nameSlots({{4, "four"}});
        showOnly({"Channel"});
        auto d = open();
        withRemoval(*d, end);
        EXPECT_EQ(slotOf(4).first(), QStringLiteral("four")) << name;
        EXPECT_EQ(menu(*d), QStringList{"four"}) << name;
    }
    // Nothing stored: the list is empty and Remove just closes.
    modPreferences::ResetToDefaults();
    auto d = open();
    withRemoval(*d, [](dlogMainRemoveCustomColumnSelection& r) {
        EXPECT_EQ(r.listUserSelections()->ListCount(), 0);
        r.pushRemove()->click();
    });
    EXPECT_TRUE(menu(*d).isEmpty());
}

TEST_F(RigCustomSelections, RemovingANameThatDiffersOnlyInCaseFreesTheLowerSlot)
{
    // Both rows are tried because the result must not depend on which one is selected: picking
    // "PLOT" in row 1 still frees slot 3, the lowest slot whose name matches without regard to
    // case.
    for (int row : {0, 1}) {
        modPreferences::ResetToDefaults();
        nameSlots({{3, "Plot"}, {7, "PLOT"}});
        modPreferences::pMainWinColSelectionUser7 = QStringLiteral("Lamp");
        auto d = open();
        withRemoval(*d, [row](dlogMainRemoveCustomColumnSelection& r) {
            EXPECT_EQ(ChooserListTexts(r.listUserSelections()), (QStringList{"Plot", "PLOT"}));
            r.listUserSelections()->ListIndex(row);
            r.pushRemove()->click();
        });
        EXPECT_EQ(slotOf(3), (QStringList{"", "", ""})) << row;
        // Slot 7 keeps its titles too, which shows that slot 3 was emptied rather than the two
        // entries being swapped.
        EXPECT_EQ(slotOf(7), (QStringList{"PLOT", "Lamp", ""})) << row;
        EXPECT_EQ(menu(*d), QStringList{"PLOT"}) << row;
    }
}

} // namespace
