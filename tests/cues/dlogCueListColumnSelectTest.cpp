// The cue list column chooser's window, its events and the filling of its lists.

#include "ColumnChooserFixture.h"

#include "cues/cuelist/dlogNameCustomColumnSelection.h"
#include "cues/cuelist/dlogRemoveCustomColumnSelection.h"
#include "platform/runtime/EventGuard.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace {

using Chooser = ColumnChooserTest;

// The control positions are absolute: no layout moves or stretches a child, so the same rectangles
// must hold at each window size tried. A new control needs its rectangle in the table, and the
// expected count raised with it.
TEST_F(Chooser, TheWindowStandsAsLaidOutAndKeepsItsControlsWhenResized)
{
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Cue List Columns"));
    EXPECT_EQ(d->size(), QSize(705, 648));
    EXPECT_EQ(d->minimumSize(), QSize(64, 64));
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(CaptionsFit(d.get()));
    const std::map<QString, QRect> geometry{
        {"StaticText1", {72, 14, 560, 20}},
        {"listAvailableColumns", {20, 78, 267, 518}},
        {"StaticText2", {80, 46, 146, 20}},
        {"bevlAddAll", {299, 131, 107, 22}},
        {"listDisplayedColumns", {418, 78, 267, 518}},
        {"StaticText3", {478, 46, 146, 20}},
        {"pushOK", {605, 608, 80, 20}},
        {"pushCancel", {500, 608, 80, 20}},
        {"chbxDefaultWidths", {20, 608, 267, 20}},
        {"bevlAdd", {299, 97, 107, 22}},
        {"bevlRemoveAll", {299, 213, 107, 22}},
        {"bevlRemove", {299, 179, 107, 22}},
        {"bevlEos", {299, 369, 107, 22}},
        {"bevlGrandMA", {299, 267, 107, 22}},
        {"bevlHog2", {299, 403, 107, 22}},
        {"bevlAddCustom", {386, 564, 20, 16}},
        {"bevlRemoveCustom", {386, 580, 20, 16}},
        {"bevlCustom", {299, 564, 85, 32}},
        {"bevlGrandMA2", {299, 301, 107, 22}},
        {"bevlVx76", {299, 471, 107, 22}},
        {"bevlHog4", {299, 437, 107, 22}},
        {"bevlGrandMA3", {299, 335, 107, 22}},
    };
    // A std::map drops a second entry with the same key without complaint, so a name entered twice
    // would leave one rectangle unchecked. The count catches that before the loop runs.
    ASSERT_EQ(geometry.size(), 22u);
    // The window is tried as opened, then larger, then at its minimum of 64 by 64, where most
    // controls lie outside the visible area yet must keep their places.
    for (const QSize size : {QSize(705, 648), QSize(900, 800), QSize(64, 64)}) {
        d->resize(size);
        for (const auto& [name, rect] : geometry) {
            auto* w = d->findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            EXPECT_EQ(w->geometry(), rect) << name.toStdString() << " at " << size.width();
        }
    }
    EXPECT_EQ(d->StaticText1()->text(), QStringLiteral("Select Cue List columns and the order they are to be displayed."));
    EXPECT_EQ(d->StaticText1()->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(d->pushOK()->isDefault());
    EXPECT_FALSE(d->chbxDefaultWidths()->isChecked());
    EXPECT_EQ(d->chbxDefaultWidths()->text(), QStringLiteral("Default Widths"));

    // The middle column of push buttons, from the top.
    std::vector<QPushButton*> middle;
    // The x position alone picks out the column. bevlCustom also stands at 299, but it is a
    // QToolButton and so is not among the children found here.
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->x() == 299)
            middle.push_back(b);
    // findChildren does not return the buttons by position, so they are sorted by y before their
    // captions are compared from top to bottom.
    std::sort(middle.begin(), middle.end(), [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
    QStringList captions;
    for (QPushButton* b : middle)
        captions.append(b->text());
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ(captions, (QStringList{"Add", "Add All", "Remove", "Remove All", "GrandMA 1", "grandMA2", "grandMA3", "EOS",
                                     "Whole Hog 2", "Hog 4", "Vx76"}));

    const std::pair<QToolButton*, const char*> bevels[] = {
        {d->bevlAddCustom(), "Saves the current column selection as a custom selection."},
        {d->bevlRemoveCustom(), "Removes the current custom column selection."},
        {d->bevlCustom(), "Select a custom column selection."},
    };
    for (const auto& [b, tip] : bevels) {
        // Without a focus policy these three buttons stay out of the Tab chain, which the tab
        // order test relies on.
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << tip;
        EXPECT_EQ(b->toolTip(), QString::fromLatin1(tip));
        EXPECT_FALSE(b->isCheckable()) << tip;
    }
    EXPECT_TRUE(d->bevlAddCustom()->font().bold());
    EXPECT_EQ(d->bevlAddCustom()->font().pointSize(), 9);
    EXPECT_EQ(d->bevlAddCustom()->text(), QStringLiteral("+"));
    EXPECT_EQ(d->bevlRemoveCustom()->text(), QStringLiteral("-"));
    // With InstantPopup a press opens the menu at once, and the button triggers no action of its
    // own. A selection is applied through a menu entry.
    EXPECT_EQ(d->bevlCustom()->popupMode(), QToolButton::InstantPopup);
    // The third column has width 0, so the user does not see it. It still holds text: the sorting
    // test writes ranks into it and sorts by it.
    EXPECT_EQ(d->listDisplayedColumns()->ColumnWidths(), QStringLiteral("50%,50%,0"));
    EXPECT_EQ(d->listDisplayedColumns()->ColumnCount(), 3);
    EXPECT_EQ(d->listAvailableColumns()->ColumnCount(), 2);
    for (FwListBox* list : {d->listAvailableColumns(), d->listDisplayedColumns()}) {
        EXPECT_TRUE(list->HasBorder()) << list->objectName().toStdString();
        EXPECT_FALSE(list->ColumnsResizable()) << list->objectName().toStdString();
    }
}

// The expected order is not the order on the screen: bevlAddAll comes long before bevlAdd,
// although it stands below it. Reordering the creation of the controls changes this chain.
TEST_F(Chooser, TabMovesThroughTheControlsInCreationOrderPastTheBevelButtons)
{
    auto d = open();
    d->show();
    QApplication::setActiveWindow(d.get());
    d->listAvailableColumns()->setFocus();
    QStringList order;
    // Each round records the focused control before pressing Tab, so the starting list is the
    // first name. A missing focus widget ends the loop before it could be passed to keyClick.
    for (int i = 0; i < 20 && d->focusWidget(); ++i) {
        order.append(d->focusWidget()->objectName());
        QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
    }
    const QStringList cycle{"listAvailableColumns", "bevlAddAll", "listDisplayedColumns", "pushOK",     "pushCancel",
                            "chbxDefaultWidths",    "bevlAdd",    "bevlRemoveAll",        "bevlRemove", "bevlEos",
                            "bevlGrandMA",          "bevlHog2",   "bevlGrandMA2",         "bevlVx76",   "bevlHog4",
                            "bevlGrandMA3"};
    // Up to 20 names are recorded but the chain has 16, so the names gathered after it wraps round
    // are left out of the comparison.
    EXPECT_EQ(order.mid(0, cycle.size()), cycle);
    d->hide();
}

// The chooser reads a column's state from the view's position for it: -1 puts the key in the
// available list, while 0, positive numbers and -2 keep it out. Each case arranges these positions
// first and opens the window afterwards, because the list is filled on opening.
TEST_F(Chooser, TheAvailableListHoldsEveryKeyWhosePositionIsMinusOne)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int rows;
        std::vector<std::pair<int, QStringList>> rowsExpected; // index (-1 last) → heading, console, tag
    };
    // The row counts follow from the 56 keys: two shown leave 54 available, and all shown leave
    // none. An expected row index of -1 stands for the last row, so a case need not repeat its
    // count.
    const std::vector<Case> cases{
        {"only Cue Number and Name shown",
         [&] {
             showOnly({"Cue Number", "Name"});
         },
         54,
         {{0, {"AE", "MA2", "AE"}}, {-1, {"Wait", "HOG2", "Wait"}}}},
        {"all 56 shown",
         [&] {
             QStringList all;
             for (const auto& key : CueListColumnKeys::All())
                 all.append(QString::fromLatin1(key.text));
             showOnly(all);
         },
         0,
         {}},
        {"Info hidden in an Eos show",
         [&] {
             showOnly({"Cue Number"});
             // A key has two names: its text is the tag used in the lists, and its property is
             // what the view stores the position under. This loop compares by the first and writes
             // by the second. Setting all but Info to 0 leaves one key at -1, hence one row.
             for (const auto& key : CueListColumnKeys::All())
                 if (qstrcmp(key.text, "Info") != 0)
                     view.SetCueListColumn(QString::fromLatin1(key.property), 0);
         },
         1,
         {{0, {"Cue Notes", "MA1/MA2/Vx76/HOG4/EOS", "Info"}}}},
        {"only -1 counts, not -2",
         [&] {
             showOnly({"Cue Number"});
             for (const auto& key : CueListColumnKeys::All())
                 view.SetCueListColumn(QString::fromLatin1(key.property), 0);
             // After the loop has put every key at 0, one gets -2 and one gets -1. A test for any
             // negative position would list both; the expected single row shows that only the
             // exact value counts.
             view.SetCueListColumn(QStringLiteral("InfoText"), -2);
             view.SetCueListColumn(QStringLiteral("OutFadeTime"), -1);
         },
         1,
         {{0, {"Out Time", "MA1/MA2/MA3/Vx76", "Out Time"}}}},
    };
    for (const Case& c : cases) {
        c.arrange();
        // The 7 is a marker set after the case has arranged its columns. It is read again at the
        // end of the round to show that opening the window and filling the list leave this
        // property alone.
        view.SetCueListColumn(QStringLiteral("LoopDestination"), 7);
        auto d = open();
        FwListBox* list = d->listAvailableColumns();
        EXPECT_EQ(list->ListCount(), c.rows) << c.name;
        EXPECT_EQ(list->Heading(0), QStringLiteral("Column")) << c.name;
        EXPECT_EQ(list->Heading(1), QStringLiteral("Console")) << c.name;
        for (const auto& [index, row] : c.rowsExpected) {
            // For the first case -1 becomes 54 - 1 = 53, the row tagged Wait.
            const int64_t r = index < 0 ? list->ListCount() - 1 : index;
            EXPECT_EQ((QStringList{list->Cell(r, 0), list->Cell(r, 1), list->RowTag(r).toString()}), row) << c.name;
        }
        // Running the fill again gives the same list.
        const QStringList first = tags(list);
        // The fill has to clear the list first. If it only appended, the 54 rows of the first case
        // would become 108.
        d->PopulateAvailableList();
        EXPECT_EQ(tags(list), first) << c.name;
        EXPECT_EQ(view.CueListColumn(QStringLiteral("LoopDestination")), 7) << c.name;
    }
    showOnly({"Cue Number", "Name"});
    auto d = open();
    const QStringList available = tags(d->listAvailableColumns());
    EXPECT_LT(available.indexOf("Macro"), available.indexOf("MIB"));
    EXPECT_EQ(available.indexOf("Ind. Delay"), available.indexOf("Has Photo") + 1);
    EXPECT_FALSE(available.contains("Name"));
}

// Both ways of closing are tried, since OK writes the chosen columns back to the view and Cancel
// does not. The marker is set anew each round, so the second round does not depend on the first.
TEST_F(Chooser, TheLoopDestinationSurvivesOKAndCancel)
{
    for (bool ok : {true, false}) {
        view.SetCueListColumn(QStringLiteral("LoopDestination"), 7);
        auto d = open();
        d->show();
        (ok ? d->pushOK() : d->pushCancel())->click();
        EXPECT_EQ(view.CueListColumn(QStringLiteral("LoopDestination")), 7) << ok;
        EXPECT_FALSE(d->isVisible()) << ok;
    }
}

// Filling the displayed list does two jobs: it makes a row for each grid column whose tag is a
// known key, and it writes that column's current width to the view. So opening the window already
// changes stored widths, before OK is pressed.
TEST_F(Chooser, TheDisplayedListCopiesTheGridsTaggedColumnsAndTheirWidths)
{
    // A grid laid out by hand: an untagged column and one tagged with no key.
    ListSheet& g = grid();
    g.Cols(5);
    const QVariant gridTags[]
        = {QStringLiteral("Cue Number"), QStringLiteral("Name"), QVariant(), QStringLiteral("Bogus"), QStringLiteral("Wait")};
    for (int c = 0; c < 5; ++c)
        g.ColumnTag(c, gridTags[c]);
    // The widths go by column position. The 50 and 30 belong to the untagged column and the one
    // tagged Bogus, so they must not reach any key's stored width.
    g.ColumnWidths(QStringLiteral("60,175,50,30,45"));
    std::map<QString, int64_t> widthsBefore;
    for (const auto& key : CueListColumnKeys::All())
        widthsBefore[QString::fromLatin1(key.property)] = view.CueListColumnWidth(QString::fromLatin1(key.property));

    auto d = open();
    FwListBox* list = d->listDisplayedColumns();
    EXPECT_EQ(tags(list), (QStringList{"Cue Number", "Name", "Wait"}));
    EXPECT_EQ(cells(list, 0), (QStringList{"Cue", "Label", "Wait"}));
    EXPECT_EQ(cells(list, 1), (QStringList{"ALL", "ALL", "HOG2"}));
    EXPECT_EQ(cells(list, 2), (QStringList{"", "", ""}));
    EXPECT_EQ(list->Heading(0), QStringLiteral("Column"));
    EXPECT_EQ(list->Heading(1), QStringLiteral("Console"));
    const std::map<QString, int64_t> changed{{"CueNumber", 60}, {"Name", 175}, {"Wait", 45}};
    // Every known key is compared, not just the three shown, so a width written under the wrong
    // property is noticed as well.
    for (const auto& [property, before] : widthsBefore) {
        const auto it = changed.find(property);
        EXPECT_EQ(view.CueListColumnWidth(property), it == changed.end() ? before : it->second) << property.toStdString();
    }

    // A key whose width property is named otherwise.
    g.Cols(1);
    g.ColumnTag(0, QStringLiteral("Out Time"));
    g.ColumnWidths(QStringLiteral("77"));
    // The list does not follow later changes to the grid; it has to be filled again. The tag Out
    // Time must then be translated to the property OutFadeTime for the 77 to arrive.
    d->PopulateDisplayList();
    EXPECT_EQ(view.CueListColumnWidth(QStringLiteral("OutFadeTime")), 77);

    // Two columns with one tag give two rows; the later width stays.
    g.Cols(2);
    g.ColumnTag(0, QStringLiteral("Name"));
    g.ColumnTag(1, QStringLiteral("Name"));
    g.ColumnWidths(QStringLiteral("80,90"));
    d->PopulateDisplayList();
    EXPECT_EQ(tags(list), (QStringList{"Name", "Name"}));
    EXPECT_EQ(view.CueListColumnWidth(QStringLiteral("Name")), 90);

    // No columns: an empty list with its headings.
    g.Cols(0);
    // The list still holds two rows from the fill before, so a count of 0 also proves that the old
    // rows are cleared when the grid has no columns.
    d->PopulateDisplayList();
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->Heading(1), QStringLiteral("Console"));
}

TEST_F(Chooser, HeadingsFollowTheShowsConsole)
{
    struct Case {
        int64_t format;
        const char* cueNumber;
        const char* name;
    };
    for (const Case& c : {Case{3, "Cue", "Label"}, Case{4, "Number", "Name"}, Case{2, "Cue", "Name"}}) {
        // The format has to be set before the window opens, because the headings are worked out
        // while the lists are filled. Only the heading text depends on it; the console column
        // reads ALL in all three cases.
        host.format = c.format;
        showOnly({"Cue Number", "Name"});
        auto d = open();
        EXPECT_EQ(cells(d->listDisplayedColumns(), 0), (QStringList{c.cueNumber, c.name})) << c.format;
        EXPECT_EQ(cells(d->listDisplayedColumns(), 1), (QStringList{"ALL", "ALL"})) << c.format;
    }
}

// What a drag carries is a row index, not a tag, so it is valid only while the available list
// stays as it was. Each accepted drop removes a row and shifts those below it, which is why the
// data is fetched again before the next drop.
TEST_F(Chooser, AnAvailableRowDroppedOnTheDisplayedListBecomesItsLastRow)
{
    showOnly({"Cue Number", "Name"});
    auto d = open();
    d->resize(705, 648);
    FwListBox* available = d->listAvailableColumns();
    FwListBox* displayed = d->listDisplayedColumns();

    // The available list's drag carries the row's index under the chooser's own type.
    std::unique_ptr<QMimeData> data = available->DragData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("0"));
    EXPECT_TRUE(data->hasFormat(QString::fromLatin1(dlogCueListColumnSelect::kDragMimeType)));

    // Dropped on a row, or below the last one: it lands at the end either way.
    EXPECT_TRUE(drop(displayed, *data, {30, 5}));
    EXPECT_EQ(tags(displayed), (QStringList{"Cue Number", "Name", "AE"}));
    EXPECT_EQ(displayed->Cell(2, 1), QStringLiteral("MA2"));
    EXPECT_EQ(displayed->Cell(2, 2), QString());
    EXPECT_EQ(available->ListCount(), 53);
    EXPECT_EQ(available->RowTag(0).toString(), QStringLiteral("All Fade"));
    // All Fade has moved up to row 0 after the first drop, so index 1 now means Assert.
    data = available->DragData(1);
    EXPECT_TRUE(drop(displayed, *data, {30, 400}));
    EXPECT_EQ(tags(displayed).last(), QStringLiteral("Assert"));

    // Nothing else moves a row: a drop back on the available list, foreign
    // text, or texts that are no available row's index.
    const QStringList before = tags(available);
    const QStringList shownBefore = tags(displayed);
    data = available->DragData(0);
    EXPECT_FALSE(drop(available, *data));
    // The text 3 would be a valid row index, but plain text lacks the chooser's own type and is
    // refused for that reason.
    for (const char* foreign : {"3", "999"}) {
        QMimeData plain;
        plain.setText(QString::fromLatin1(foreign));
        EXPECT_FALSE(drop(displayed, plain)) << foreign;
    }
    // These carry the right type but no usable index. Two drops have left 52 rows, numbered 0 to
    // 51, so 52 is the first index past the end. QString::toInt would read both " 1" and "+1" as
    // 1, so a plain conversion is not a strict enough check.
    for (const char* text : {"999", "52", "abc", "-1", "", " 1", "1.5", "+1"}) {
        data = ownDrag(QString::fromLatin1(text));
        drop(displayed, *data);
    }
    EXPECT_EQ(tags(available), before);
    EXPECT_EQ(tags(displayed), shownBefore);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // This is the last valid index, the counterpart of the 52 refused above, and it moves the
    // final row, Wait.
    data = ownDrag(QStringLiteral("51"));
    EXPECT_TRUE(drop(displayed, *data));
    EXPECT_EQ(tags(displayed).last(), QStringLiteral("Wait"));
}

TEST_F(Chooser, ADisplayedRowIsDraggedToAnotherPlace)
{
    showOnly({"Has Info", "Cue Number", "Name", "Wait"});
    auto d = open();
    d->show();
    FwListBox* displayed = d->listDisplayedColumns();
    // The fixed row height makes the mouse positions predictable: y = 10 is the middle of the
    // first row and y = 2 * 20 + 10 = 50 the middle of the third. The dragged row takes the third
    // place and the two rows it passes move up by one.
    displayed->RowHeight(20);
    const int top = 10;
    // The events go to the viewport, because a Qt scroll area receives its mouse input there and
    // not on its outer frame.
    QTest::mousePress(displayed->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, top));
    QTest::mouseMove(displayed->viewport(), QPoint(30, 2 * 20 + top));
    QTest::mouseRelease(displayed->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 2 * 20 + top));
    EXPECT_EQ(tags(displayed), (QStringList{"Cue Number", "Name", "Has Info", "Wait"}));
    d->hide();
}

TEST_F(Chooser, SortingByTheRankComparesNumbersAndKeepsEqualRanksInOrder)
{
    showOnly({});
    auto d = open();
    FwListBox* displayed = d->listDisplayedColumns();
    d->SetDisplayedColumns({"Name", "Wait", "Part", "AE", "Mode"});
    // Compared as text, 10 would come before 2; as numbers it comes last. Wait and AE share the
    // rank 2, and Wait must stay ahead because it was ahead before the sort.
    const char* ranks[] = {"10", "2", "", "2", "0"};
    for (int r = 0; r < 5; ++r)
        displayed->Cell(r, 2, QString::fromLatin1(ranks[r]));
    displayed->SortedColumn(2);
    displayed->Sort();
    EXPECT_EQ(cells(displayed, 2), (QStringList{"", "0", "2", "2", "10"}));
    EXPECT_EQ(tags(displayed), (QStringList{"Part", "Mode", "Wait", "AE", "Name"}));
    // A list never sorts by itself: a row added afterwards stays last.
    auto data = ownDrag(QStringLiteral("0"));
    // SetDisplayedColumns has not taken AE out of the available list, where it is still row 0. The
    // drop therefore adds a second AE to the displayed list.
    EXPECT_TRUE(drop(displayed, *data));
    EXPECT_EQ(tags(displayed).last(), QStringLiteral("AE"));
    // The sort column stays set after the drop, so the new row's place at the end is not due to
    // the setting having been lost.
    EXPECT_EQ(d->listDisplayedColumns()->SortedColumn(), 2);
}

TEST_F(Chooser, PlusRefusesAnEleventhSelectionAndOtherwiseAsksForAName)
{
    auto d = open();
    // There are ten slots for custom selections, and all of them are named here, so the button has
    // nowhere to store another.
    nameSlots({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, "g"}, {8, "h"}, {9, "i"}, {10, "j"}});
    d->bevlAddCustom()->click();
    EXPECT_EQ(prompts.messages(), QStringList{"No more custom column selections available."});
    EXPECT_EQ(d->findChild<dlogNameCustomColumnSelection*>(), nullptr);

    // The recorded messages pile up, so the refusal from the first click must be cleared before
    // checking that the second click gives none.
    prompts.clear();
    nameSlots({{4, ""}});
    d->bevlAddCustom()->click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    auto* naming = d->findChild<dlogNameCustomColumnSelection*>();
    ASSERT_NE(naming, nullptr);
    // The naming window is already visible when click() returns, so the button does not wait for
    // it to be closed. It is found as a child of the chooser, and the test has to close it itself.
    EXPECT_TRUE(naming->isVisible());
    EXPECT_EQ(naming->windowTitle(), QStringLiteral("Custom Column Selection"));
    naming->close();
}

// The slots are named after the chooser has opened, so its menu is still empty and out of date.
// Ending the removal window brings it up to date even through Cancel, which removes nothing.
TEST_F(Chooser, MinusRebuildsTheMenuEvenWhenNothingIsRemoved)
{
    auto d = open();
    EXPECT_EQ(d->CustomMenu()->Count(), 0);
    nameSlots({{2, "Eos basic"}, {7, "Wide"}});
    d->bevlRemoveCustom()->click();
    auto* removal = d->findChild<dlogRemoveCustomColumnSelection*>();
    ASSERT_NE(removal, nullptr);
    EXPECT_TRUE(removal->isVisible());
    removal->pushCancel()->click();
    // Unused slots leave no gaps: slots 2 and 7 become menu positions 0 and 1. A menu position
    // must therefore not be taken for a slot number.
    ASSERT_EQ(d->CustomMenu()->Count(), 2);
    EXPECT_EQ(d->CustomMenu()->Item(0)->Text, QStringLiteral("Eos basic"));
    EXPECT_EQ(d->CustomMenu()->Item(1)->Text, QStringLiteral("Wide"));
    // The menu exists twice, as the chooser's own item list and as the Qt menu on the button, and
    // a rebuild has to keep both in step.
    EXPECT_EQ(d->bevlCustom()->menu()->actions().size(), 2);
}

TEST_F(Chooser, ChoosingANameAppliesTheLowestSlotOfThatName)
{
    // The names are set before the window opens, since the menu is built then. Slots 2 and 5 share
    // a name on purpose. The third name holds a comma and an ampersand: Qt takes a single
    // ampersand in an action's text as a mnemonic mark, so it must be doubled to appear.
    nameSlots({{2, "A"}, {5, "A"}, {6, "A,B & C"}});
    modPreferences::pCueListColSelectionUser2 = QStringLiteral("Name,Wait");
    modPreferences::pCueListColWidthsUser2 = QStringLiteral("300,400");
    modPreferences::pCueListColSelectionUser5 = QStringLiteral("Cue Number");
    modPreferences::pCueListColSelectionUser6 = QStringLiteral("Part");
    auto d = open();
    const QList<QAction*> entries = d->bevlCustom()->menu()->actions();
    ASSERT_EQ(entries.size(), 3);
    // A name is shown as typed: no "&" becomes a mnemonic.
    EXPECT_EQ(entries[2]->iconText(), QStringLiteral("A,B & C"));
    // This is the entry made for slot 5, yet the columns of slot 2 appear. The entry is looked up
    // by its name from the lowest slot upwards, so two slots with one name cannot be told apart in
    // the menu.
    entries[1]->trigger();
    EXPECT_EQ(tags(d->listDisplayedColumns()), (QStringList{"Name", "Wait"}));
    EXPECT_EQ(d->listAvailableColumns()->ListCount(), 54);
    // The stored widths are not applied.
    EXPECT_NE(view.CueListColumnWidth(QStringLiteral("Name")), 300);
    // The new selection replaces the one before it: Part stands alone, without Name and Wait.
    entries[2]->trigger();
    EXPECT_EQ(tags(d->listDisplayedColumns()), QStringList{"Part"});
    // An entry with no slot of its name any more gives empty lists' reset.
    nameSlots({{2, ""}, {5, ""}});
    // Changing the names does not rebuild the menu, so the entries fetched earlier still exist and
    // can be triggered. The lookup uses the names as they are now and finds no match, which sends
    // all 56 keys back to the available list.
    entries[0]->trigger();
    EXPECT_EQ(d->listDisplayedColumns()->ListCount(), 0);
    EXPECT_EQ(d->listAvailableColumns()->ListCount(), 56);
}

// The chooser edits its two lists, and the view's column positions change only through OK. Every
// kind of edit is made here, by button, preset and drop, and then thrown away in each of the three
// ways.
TEST_F(Chooser, CancelEscapeAndTheCloseBoxApplyNothing)
{
    const std::pair<const char*, std::function<void(dlogCueListColumnSelect&)>> endings[] = {
        {"Cancel", [](dlogCueListColumnSelect& d) { d.pushCancel()->click(); }},
        {"Escape", [](dlogCueListColumnSelect& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](dlogCueListColumnSelect& d) { d.close(); }},
    };
    for (const auto& [name, end] : endings) {
        // The state is taken anew before each ending, so a failure is reported for the ending that
        // caused it and not for those after it.
        const std::vector<int64_t> before = positions();
        const QString columns = view.GetListColumnsAsString();
        auto d = open();
        d->show();
        // Add works on the selected row, so one has to be selected first.
        d->listAvailableColumns()->ListIndex(0);
        d->bevlAdd()->click();
        d->bevlEos()->click();
        auto data = ownDrag(QStringLiteral("0"));
        drop(d->listDisplayedColumns(), *data);
        d->bevlRemoveAll()->click();
        end(*d);
        EXPECT_FALSE(d->isVisible()) << name;
        EXPECT_EQ(d->result(), QDialog::Rejected) << name;
        EXPECT_EQ(positions(), before) << name;
        EXPECT_EQ(view.GetListColumnsAsString(), columns) << name;
    }
}

} // namespace

namespace {

TEST_F(Chooser, AFailingHandlerReachesTheUnhandledErrorHandling)
{
    QStringList seen;
    // The handler notes where each error arose and its type, and lets the run go on so that
    // several can be gathered. It refers to the local list of seen errors, so it must not stay
    // installed after this test.
    const EventGuard::Handler previous = EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        seen.append(e.where + QLatin1Char(' ') + e.typeName);
        return true;
    });
    {
        // No view: the opening fills nothing, and each button fails where it needs the view.
        dlogCueListColumnSelect d(nullptr);
        EXPECT_EQ(d.listDisplayedColumns()->ListCount(), 0);
        d.bevlAddAll()->click();
        EXPECT_EQ(d.listAvailableColumns()->ListCount(), 0);
        // The order matters: the first entry comes from the opening, the second from the button.
        // Each failure is reported once, under the name of the handler it came from.
        EXPECT_EQ(seen, (QStringList{"dlogCueListColumnSelect.Event_Open NilObjectException",
                                     "dlogCueListColumnSelect.bevlAddAll_Action NilObjectException"}))
            << seen.join(" | ").toStdString();
    }
    // The chooser is already destroyed at this point, so the recording handler was in place for
    // its whole life. Putting the previous one back keeps later tests from calling a handler whose
    // list is gone.
    EventGuard::SetUnhandledExceptionHandler(previous);
}

} // namespace
