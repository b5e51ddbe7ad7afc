// Custom cue list column selections: storing, the menu, the naming and removal dialogs.

#include "ColumnChooserFixture.h"

#include "common/preferences/CustomColumnSelectionSlots.h"
#include "cues/cuelist/dlogNameCustomColumnSelection.h"
#include "cues/cuelist/dlogRemoveCustomColumnSelection.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <array>

namespace {

// Counts the menu rebuilds after the opening's own.
class CountingChooser : public dlogCueListColumnSelect {
public:
    using dlogCueListColumnSelect::dlogCueListColumnSelect;
    // While the base constructor runs, a virtual call still reaches the base version, so a menu
    // built there is not counted.
    void BuildCustomColumnSelectionMenu() override
    {
        ++rebuilds;
        dlogCueListColumnSelect::BuildCustomColumnSelectionMenu();
    }
    int rebuilds = 0;
};

// The thirty values, slot by slot: name, list, widths.
using Values = std::array<QString, 30>;

// Adds slot snapshots, menu reading and dialog lookup to the chooser fixture. Tests compare the
// stored preferences through values() or slotOf() and the visible result through menu(), since the
// two can differ until the menu is rebuilt.
class CustomSelections : public ColumnChooserTest {
protected:
    static Values values()
    {
        // A new slots object for each snapshot, so tests can call this before and after a change
        // and compare the two arrays.
        CustomColumnSelectionSlots slots(QStringLiteral("pCueListCol"));
        Values v;
        for (int s = 1; s <= 10; ++s) {
            // Slots count from 1 and the array from 0: slot 1 fills indexes 0 to 2, slot 10 fills
            // 27 to 29.
            v[std::size_t(3 * (s - 1))] = slots.name(s);
            v[std::size_t(3 * (s - 1) + 1)] = slots.list(s);
            v[std::size_t(3 * (s - 1) + 2)] = slots.widths(s);
        }
        return v;
    }
    static QStringList slotOf(int s)
    {
        const Values v = values();
        return {v[std::size_t(3 * (s - 1))], v[std::size_t(3 * (s - 1) + 1)], v[std::size_t(3 * (s - 1) + 2)]};
    }
    // Reads the entries of the menu as last built. A preference changed by nameSlots() does not
    // show here until something rebuilds the menu.
    static QStringList menu(const dlogCueListColumnSelect& d)
    {
        QStringList entries;
        for (int i = 0; i < d.CustomMenu()->Count(); ++i)
            entries.append(d.CustomMenu()->Item(i)->Text);
        return entries;
    }
    void fillAllSlots()
    {
        // Gives names but no lists or widths. A test that needs one free slot empties that name
        // again afterwards.
        nameSlots({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, "g"}, {8, "h"}, {9, "i"}, {10, "j"}});
    }
    // The naming dialog on screen, or null.
    static dlogNameCustomColumnSelection* naming(const dlogCueListColumnSelect& d)
    {
        // A closed dialog can remain a child of the chooser until its deferred deletion runs, so
        // being found is not enough: it must also be visible.
        for (auto* n : d.findChildren<dlogNameCustomColumnSelection*>())
            if (n->isVisible())
                return n;
        return nullptr;
    }
    static dlogRemoveCustomColumnSelection* removal(const dlogCueListColumnSelect& d)
    {
        for (auto* r : d.findChildren<dlogRemoveCustomColumnSelection*>())
            if (r->isVisible())
                return r;
        return nullptr;
    }
};

// Runs AddUserCustomColumnSelection() directly, without the naming dialog, and compares all thirty
// values, so a write to a wrong slot fails as surely as a missing one.
TEST_F(CustomSelections, StoringPutsTheDisplayedKeysAndTheViewsWidthsIntoTheFirstFreeSlot)
{
    struct Case {
        const char* name;
        // Runs after the preferences are reset and before the chooser is built, so the chooser
        // opens on the slots of this case.
        std::function<void()> slotsBefore;
        QStringList displayed;
        std::vector<std::pair<const char*, int64_t>> widths; // property → view width
        const char* storedName;
        int slot;           // 0: nothing stored
        QStringList stored; // name, list, widths of that slot
        int rebuilds;
    };
    const std::vector<Case> cases{
        {"all free",
         [] {},
         {"Cue Number", "Name", "Wait"},
         {{"CueNumber", 60}, {"Name", 200}, {"Wait", 40}},
         "Eos basic",
         1,
         {"Eos basic", "Cue Number,Name,Wait", "60,200,40"},
         1},
        {"slots 1 and 3 used",
         [&] {
             nameSlots({{1, "one"}, {3, "three"}});
         },
         {"Name"},
         {{"Name", 150}},
         "two",
         2,
         {"two", "Name", "150"},
         1},
        {"only slot 10 free",
         [&] {
             // Fills all ten and then empties the name of slot 10, which is enough to make it
             // free; storing must pass over the nine before it.
             fillAllSlots();
             nameSlots({{10, ""}});
         },
         {"Name"},
         {{"Name", 150}},
         "ten",
         10,
         {"ten", "Name", "150"},
         1},
        {"all used", [&] { fillAllSlots(); }, {"Name"}, {}, "eleven", 0, {}, 1},
        {"untagged row between keys",
         [] {},
         {"Name", "", "Wait"},
         {{"Name", 120}, {"Wait", 45}},
         "gap",
         1,
         {"gap", "Name,Wait", "120,45"},
         1},
        {"a key twice", [] {}, {"Name", "Name"}, {{"Name", 120}}, "twice", 1, {"twice", "Name,Name", "120,120"}, 1},
        {"a negative width", [] {}, {"Wait"}, {{"Wait", -5}}, "negative", 1, {"negative", "Wait", "-5"}, 1},
        {"a key the view does not show", [] {}, {"Macro"}, {{"Macro", 33}}, "hidden", 1, {"hidden", "Macro", "33"}, 1},
        {"an empty list", [] {}, {}, {}, "X", 1, {"X", "", ""}, 1},
        {"an empty name", [] {}, {"Name"}, {}, "", 0, {}, 0},
        {"blanks", [] {}, {"Name"}, {{"Name", 150}}, "   ", 1, {"   ", "Name", "150"}, 1},
        {"commas and an ampersand", [] {}, {"Name"}, {{"Name", 150}}, "A,B & C", 1, {"A,B & C", "Name", "150"}, 1},
    };
    for (const Case& c : cases) {
        // The cases share the global preferences, so without this reset a slot filled by one case
        // would be taken in the next.
        modPreferences::ResetToDefaults();
        c.slotsBefore();
        CountingChooser d(&view);
        d.SetDisplayedColumns(c.displayed);
        for (const auto& [property, width] : c.widths)
            view.SetCueListColumnWidth(QString::fromLatin1(property), width);
        // Taken after the columns and widths are set up, so a difference found later comes from
        // the storing call alone.
        const Values before = values();
        d.AddUserCustomColumnSelection(QString::fromUtf8(c.storedName));
        Values expected = before;
        // Overwrites the three values of the expected slot: slot 2 means indexes 3, 4 and 5. With
        // slot 0 the expectation stays equal to the snapshot, so a refused name may change
        // nothing.
        if (c.slot)
            for (int i = 0; i < 3; ++i)
                expected[std::size_t(3 * (c.slot - 1) + i)] = c.stored[i];
        EXPECT_EQ(values(), expected) << c.name;
        // A rebuild is no proof of storing. With all slots used the menu is rebuilt though nothing
        // is stored, while an empty name returns without a rebuild.
        EXPECT_EQ(d.rebuilds, c.rebuilds) << c.name;
        // Other slots may be named too, so the menu is searched for the new name rather than
        // compared as a whole.
        if (c.slot) {
            EXPECT_TRUE(menu(d).contains(c.stored[0])) << c.name;
        }
    }
    // The menu shows a name as typed.
    CountingChooser d(&view);
    // Relies on what the last case left in the preferences: one named slot holding commas and an
    // ampersand. A case added after it would change this check.
    const QList<QAction*> actions = d.bevlCustom()->menu()->actions();
    ASSERT_EQ(actions.size(), 1);
    // Unless set separately, iconText() is the action's text with mnemonic markers stripped. An
    // ampersand that was not escaped for the menu would be missing here.
    EXPECT_EQ(actions[0]->iconText(), QStringLiteral("A,B & C"));
}

TEST_F(CustomSelections, TheMenuListsTheNamedSlotsInSlotOrder)
{
    auto d = open();
    EXPECT_TRUE(menu(*d).isEmpty());
    // Named behind the chooser's back, so the menu has to be rebuilt by hand before the name can
    // appear.
    nameSlots({{3, "three"}});
    d->BuildCustomColumnSelectionMenu();
    EXPECT_EQ(menu(*d), QStringList{"three"});
    nameSlots({{3, ""}, {1, "one"}, {2, "two"}, {4, "four"}});
    // Slot 3 was just emptied and is the first free one, as 1, 2 and 4 are named. The new entry
    // therefore lands third in the menu, not at its end. The call also rebuilds the menu, which
    // picks up the names set on the line before.
    d->AddUserCustomColumnSelection(QStringLiteral("new"));
    EXPECT_EQ(menu(*d), (QStringList{"one", "two", "new", "four"}));
    EXPECT_EQ(slotOf(3).first(), QStringLiteral("new"));
    // Building twice more must replace the entries, not append to them: four named slots still
    // give four entries and four Qt actions.
    d->BuildCustomColumnSelectionMenu();
    d->BuildCustomColumnSelectionMenu();
    EXPECT_EQ(menu(*d), (QStringList{"one", "two", "new", "four"}));
    EXPECT_EQ(d->bevlCustom()->menu()->actions().size(), 4);
}

TEST_F(CustomSelections, TheNamingDialogStoresWhatIsTypedOnOKOnly)
{
    auto d = open();
    d->bevlAddCustom()->click();
    // The QPointer turns null once the dialog is deleted. The loop below uses that both to check
    // the deletion and to see when a new dialog has to be opened.
    QPointer<dlogNameCustomColumnSelection> n = naming(*d);
    ASSERT_TRUE(n);
    EXPECT_TRUE(CaptionsFit(n));
    EXPECT_EQ(n->windowTitle(), QStringLiteral("Custom Column Selection"));
    EXPECT_EQ(n->size(), QSize(360, 120));
    EXPECT_EQ(n->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(n->StaticText1()->text(), QStringLiteral("Enter a name for the custom column selection."));
    EXPECT_EQ(n->StaticText1()->geometry(), QRect(20, 14, 320, 20));
    EXPECT_EQ(n->editName()->geometry(), QRect(20, 46, 320, 22));
    EXPECT_EQ(n->pushOK()->geometry(), QRect(260, 80, 80, 20));
    EXPECT_EQ(n->pushCancel()->geometry(), QRect(168, 80, 80, 20));
    EXPECT_TRUE(n->pushOK()->isDefault());
    // 32767 is the default limit of QLineEdit, so the dialog sets no shorter one for names.
    EXPECT_EQ(n->editName()->maxLength(), 32767);

    // Cancel and the close box store nothing and leave the menu alone.
    const std::pair<const char*, std::function<void(dlogNameCustomColumnSelection*)>> endings[] = {
        {"Cancel", [](dlogNameCustomColumnSelection* x) { x->pushCancel()->click(); }},
        {"Escape", [](dlogNameCustomColumnSelection* x) { QTest::keyClick(x->editName(), Qt::Key_Escape); }},
        {"close box", [](dlogNameCustomColumnSelection* x) { x->close(); }},
    };
    for (const auto& [name, end] : endings) {
        // The first ending uses the dialog already opened for the layout checks; the later ones
        // find the pointer null and open their own.
        if (!n) {
            d->bevlAddCustom()->click();
            n = naming(*d);
            ASSERT_TRUE(n) << name;
        }
        EXPECT_EQ(n->editName()->text(), QString()) << "a new dialog each time: " << name;
        // With text in the field, an ending that wrongly stored it would show up in the slots and
        // the menu; an empty name would be ignored anyway.
        n->editName()->setText(QStringLiteral("Kept out"));
        end(n);
        EXPECT_FALSE(n && n->isVisible()) << name;
        // No event loop runs here to carry out deleteLater(), so the pending deletions are
        // delivered by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(n) << "closed dialogs go: " << name;
        EXPECT_EQ(values(), Values{}) << name;
        EXPECT_TRUE(menu(*d).isEmpty()) << name;
    }

    d->bevlAddCustom()->click();
    n = naming(*d);
    ASSERT_TRUE(n);
    QTest::keyClicks(n->editName(), QStringLiteral("Mine"));
    // Return in the field has to reach the default button, so this covers OK from the keyboard as
    // well as the storing.
    QTest::keyClick(n->editName(), Qt::Key_Return);
    EXPECT_EQ(slotOf(1).first(), QStringLiteral("Mine"));
    EXPECT_EQ(menu(*d), QStringList{"Mine"});
    EXPECT_FALSE(n && n->isVisible());

    // OK with an empty name closes and stores nothing.
    d->bevlAddCustom()->click();
    n = naming(*d);
    ASSERT_TRUE(n);
    n->pushOK()->click();
    EXPECT_FALSE(n && n->isVisible());
    EXPECT_EQ(CustomColumnSelectionSlots(QStringLiteral("pCueListCol")).names(), QStringList{"Mine"});
}

TEST_F(CustomSelections, TheRemovalDialogFreesTheFirstSlotOfTheChosenName)
{
    nameSlots({{2, "two"}, {5, "five"}, {9, "nine"}});
    // Slots 5 and 9 get contents besides their names, so that the test can tell a slot cleared in
    // full from one that lost its name only.
    modPreferences::pCueListColSelectionUser5 = QStringLiteral("Name");
    modPreferences::pCueListColWidthsUser5 = QStringLiteral("150");
    modPreferences::pCueListColSelectionUser9 = QStringLiteral("Wait");
    CountingChooser d(&view);
    d.bevlRemoveCustom()->click();
    QPointer<dlogRemoveCustomColumnSelection> r = removal(d);
    ASSERT_TRUE(r);
    EXPECT_TRUE(CaptionsFit(r));
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Remove Custom Column Selection"));
    EXPECT_EQ(r->size(), QSize(320, 270));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    EXPECT_EQ(r->minimumSize(), r->maximumSize());
    EXPECT_EQ(r->pushRemove()->geometry(), QRect(220, 230, 80, 20));
    EXPECT_EQ(r->pushCancel()->geometry(), QRect(128, 230, 80, 20));
    EXPECT_EQ(r->listUserSelections()->geometry(), QRect(20, 14, 280, 204));
    EXPECT_TRUE(r->pushRemove()->isDefault());
    EXPECT_EQ(cells(r->listUserSelections(), 0), (QStringList{"two", "five", "nine"}));
    // Nothing is chosen at first, so pressing Remove straight away has no row to act on.
    EXPECT_EQ(r->listUserSelections()->ListIndex(), -1);
    EXPECT_EQ(d.rebuilds, 1) << "the chooser's - rebuilds its menu at once";

    // Escape does not close it.
    QTest::keyClick(r, Qt::Key_Escape);
    EXPECT_TRUE(r && r->isVisible());

    // Copies of the neighbouring slots, taken before the removal, to show that it leaves them as
    // they were.
    const QStringList two = slotOf(2);
    const QStringList nine = slotOf(9);
    // Rows count the named slots from 0, so row 1 is "five", which lives in slot 5. Taking the row
    // for a slot number would hit the wrong one.
    r->listUserSelections()->ListIndex(1);
    r->pushRemove()->click();
    EXPECT_FALSE(r && r->isVisible());
    EXPECT_EQ(slotOf(2), two);
    EXPECT_EQ(slotOf(9), nine);
    EXPECT_EQ(slotOf(5), (QStringList{"", "", ""}));
    EXPECT_EQ(menu(d), (QStringList{"two", "nine"}));
    // One rebuild from opening the removal dialog and one from the removal itself.
    EXPECT_EQ(d.rebuilds, 2);
    // Storing takes the lowest free slot, which is 1, and not the slot 5 that was freed last.
    d.AddUserCustomColumnSelection(QStringLiteral("next"));
    EXPECT_EQ(slotOf(1).first(), QStringLiteral("next"));
}

TEST_F(CustomSelections, RemovingARepeatedNameFreesTheLowerSlot)
{
    // Both rows read "A". Whichever is chosen, slot 2 is freed, because the removal goes by name
    // and stops at the first match.
    for (int row : {0, 1}) {
        modPreferences::ResetToDefaults();
        nameSlots({{2, "A"}, {6, "A"}});
        modPreferences::pCueListColSelectionUser2 = QStringLiteral("Name");
        modPreferences::pCueListColSelectionUser6 = QStringLiteral("Wait");
        auto d = open();
        d->bevlRemoveCustom()->click();
        dlogRemoveCustomColumnSelection* r = removal(*d);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(cells(r->listUserSelections(), 0), (QStringList{"A", "A"}));
        r->listUserSelections()->ListIndex(row);
        r->pushRemove()->click();
        EXPECT_EQ(slotOf(2), (QStringList{"", "", ""})) << row;
        EXPECT_EQ(slotOf(6), (QStringList{"A", "Wait", ""})) << row;
        EXPECT_EQ(menu(*d), QStringList{"A"}) << row;
        // The remaining "A" must bring up the list of slot 6, "Wait". A menu entry still tied to
        // slot 2 would not.
        d->bevlCustom()->menu()->actions().at(0)->trigger();
        EXPECT_EQ(tags(d->listDisplayedColumns()), QStringList{"Wait"}) << row;
    }
}

TEST_F(CustomSelections, RemoveWithNothingToRemoveJustCloses)
{
    // Covers an empty list, and a list with one name that is not selected. In both, Remove closes
    // the dialog without touching the slots or rebuilding the menu a second time.
    for (bool named : {false, true}) {
        modPreferences::ResetToDefaults();
        if (named)
            nameSlots({{4, "four"}});
        CountingChooser d(&view);
        d.bevlRemoveCustom()->click();
        QPointer<dlogRemoveCustomColumnSelection> r = removal(d);
        ASSERT_TRUE(r) << named;
        EXPECT_EQ(r->listUserSelections()->ListCount(), named ? 1 : 0);
        r->pushRemove()->click();
        EXPECT_FALSE(r && r->isVisible()) << named;
        EXPECT_EQ(d.rebuilds, 1) << named;
        EXPECT_EQ(menu(d), named ? QStringList{"four"} : QStringList{}) << named;
    }
}

TEST_F(CustomSelections, ASelectionStoredWithPlusComesBackFromTheMenu)
{
    showOnly({"Has Info", "Cue Number", "Name", "Fade Time"});
    auto d = open();
    d->bevlAddCustom()->click();
    dlogNameCustomColumnSelection* n = naming(*d);
    ASSERT_NE(n, nullptr);
    n->editName()->setText(QStringLiteral("Mine"));
    n->pushOK()->click();
    // The columns on display when the selection was stored, kept for comparison after the round
    // trip.
    const QStringList stored = tags(d->listDisplayedColumns());
    // Switches to another set of columns first; otherwise the menu entry could do nothing and the
    // comparison would still hold.
    d->UserActionDispatch(QStringLiteral("Choose Console Columns - Hog2"));
    d->bevlCustom()->menu()->actions().at(0)->trigger();
    EXPECT_EQ(tags(d->listDisplayedColumns()), stored);
    EXPECT_EQ(d->listAvailableColumns()->ListCount(), 52);

    // Cancel keeps what was stored; the next opening offers it.
    d->show();
    d->pushCancel()->click();
    auto again = open();
    EXPECT_EQ(menu(*again), QStringList{"Mine"});

    // All ten named: no naming dialog.
    fillAllSlots();
    // Drops earlier messages, so the comparison below sees just what this click reports.
    prompts.clear();
    again->bevlAddCustom()->click();
    EXPECT_EQ(prompts.messages(), QStringList{"No more custom column selections available."});
    EXPECT_EQ(naming(*again), nullptr);
}

} // namespace
