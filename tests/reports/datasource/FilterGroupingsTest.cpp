/*
 * Tests how the filter window brackets its conditions. A condition carries a Leading and a
 * Trailing bracket count; grouping raises Leading on the first selected row and Trailing on the
 * last, ungrouping lowers the same two, and clearing sets them to zero. The selection drives the
 * buttons, and these actions clear it, so tests select again before the next step. The context
 * menu reaches the same actions through a popup handler that stands in for the user, and the last
 * test checks the painted Edit button.
 */
#include "FilterWindowFixture.h"

#include "platform/graphics/RecordingGraphics.h"

using namespace filtertest;

namespace {

class FilterGroupings : public FilterWindowTest {
protected:
    // Five conditions A to E, all unbracketed.
    void FillFive(winDBFilter& w)
    {
        QueryConditionList five;
        for (const char* value : {"A", "B", "C", "D", "E"})
            five.push_back(Cond("Orders.Status", "=", value));
        Fill(w, five);
    }
    // Returns one (Leading, Trailing) pair per row in list order, so {1, 0} opens a bracket and
    // {0, 1} closes one. This shows the raw counts, where Rows shows the resulting text.
    static QList<std::pair<int64_t, int64_t>> Brackets(const winDBFilter& w)
    {
        QList<std::pair<int64_t, int64_t>> out;
        for (int64_t row = 0; row < w.lstWhere()->ListCount(); ++row)
            out << std::pair{w.ConditionAt(row)->Leading, w.ConditionAt(row)->Trailing};
        return out;
    }
    using Counts = QList<std::pair<int64_t, int64_t>>;
};

} // namespace

TEST_F(FilterGroupings, GroupBracketsTheFirstAndLastSelectedRow)
{
    winDBFilter w;
    FillFive(w);
    // Rows count from 0, so this selects B, C and D. Ungroup stays disabled because the run has no
    // brackets yet.
    Select(w, {1, 2, 3});
    EXPECT_TRUE(w.btnGroup()->isEnabled());
    EXPECT_FALSE(w.btnUngroup()->isEnabled());
    w.btnGroup()->click();
    EXPECT_EQ(Rows(w), (QStringList{"Orders.Status = 'A'", "AND (Orders.Status = 'B'", "AND Orders.Status = 'C'",
                                    "AND Orders.Status = 'D')", "AND Orders.Status = 'E'"}));
    EXPECT_TRUE(SelectedRows(w).isEmpty());
    EXPECT_FALSE(w.btnGroup()->isEnabled());
    EXPECT_FALSE(w.btnUngroup()->isEnabled());
    EXPECT_TRUE(w.btnClearGroupings()->isEnabled());

    // Twice: two levels; the run then offers Ungroup, which removes one.
    Select(w, {1, 2, 3});
    EXPECT_TRUE(w.btnUngroup()->isEnabled());
    w.btnGroup()->click();
    EXPECT_EQ(Rows(w)[1], "AND ((Orders.Status = 'B'");
    EXPECT_EQ(Rows(w)[3], "AND Orders.Status = 'D'))");
    Select(w, {1, 2, 3});
    w.btnUngroup()->click();
    // Two groupings gave row 1 a Leading of 2 and row 3 a Trailing of 2; one Ungroup takes each
    // down to 1.
    EXPECT_EQ(Brackets(w), (Counts{{0, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 0}}));
    EXPECT_TRUE(SelectedRows(w).isEmpty());
}

TEST_F(FilterGroupings, FewerThanTwoRowsOrABrokenRunCannotBeGrouped)
{
    winDBFilter w;
    FillFive(w);
    Select(w, {2});
    EXPECT_FALSE(w.btnGroup()->isEnabled());
    // Calling the handler directly bypasses the disabled button, so this shows that HandleGroup
    // checks the selection itself. A rejected call also keeps the selection, unlike a completed
    // one.
    w.HandleGroup();
    EXPECT_EQ(Brackets(w), (Counts(5, {0, 0})));
    EXPECT_EQ(SelectedRows(w), QList<int64_t>{2});
    // Row 2 is missing between 1 and 3, and a bracket pair can only enclose neighbouring rows.
    Select(w, {0, 1, 3});
    EXPECT_FALSE(w.btnGroup()->isEnabled());
    EXPECT_FALSE(w.btnUngroup()->isEnabled());
}

TEST_F(FilterGroupings, UngroupRemovesOnlyTheOuterBracketsOfTheSelection)
{
    winDBFilter w;
    FillFive(w);
    Select(w, {0, 1});
    w.btnGroup()->click();
    Select(w, {2, 3});
    w.btnGroup()->click();
    Select(w, {0, 1, 2, 3});
    EXPECT_TRUE(w.btnUngroup()->isEnabled());
    w.btnUngroup()->click();
    // Before the click the counts were {1, 0}, {0, 1}, {1, 0}, {0, 1}. Only the ends of the
    // selection change: row 0 loses its Leading and row 3 its Trailing, while rows 1 and 2 keep
    // theirs.
    EXPECT_EQ(Brackets(w), (Counts{{0, 0}, {0, 1}, {1, 0}, {0, 0}, {0, 0}}));

    // A run without an opening bracket keeps every count, yet the selection goes.
    Select(w, {0, 1});
    // Row 1 does close a bracket, but row 0 opens none, so its Trailing of 1 stays: one end is not
    // lowered without the other.
    w.HandleUngroup();
    EXPECT_EQ(Brackets(w), (Counts{{0, 0}, {0, 1}, {1, 0}, {0, 0}, {0, 0}}));
    EXPECT_TRUE(SelectedRows(w).isEmpty());
    EXPECT_FALSE(w.btnGroup()->isEnabled());
    EXPECT_FALSE(w.btnUngroup()->isEnabled());
}

TEST_F(FilterGroupings, ClearAllGroupingsEmptiesEveryCountAndDisablesItself)
{
    winDBFilter w;
    // The last two numbers are Leading and Trailing. Clearing does not depend on them balancing:
    // 2/0 and 1/3 both become 0/0, and the OR connector is untouched.
    Fill(w, {Cond("Orders.Status", "=", "A", "AND", 2, 0), Cond("Orders.Status", "=", "B", "OR", 1, 3)});
    EXPECT_TRUE(w.btnClearGroupings()->isEnabled());
    Select(w, {1});
    w.btnClearGroupings()->click();
    EXPECT_EQ(Brackets(w), (Counts(2, {0, 0})));
    EXPECT_EQ(Rows(w), (QStringList{"Orders.Status = 'A'", "OR Orders.Status = 'B'"}));
    EXPECT_TRUE(SelectedRows(w).isEmpty());
    EXPECT_FALSE(w.btnClearGroupings()->isEnabled());

    // With nothing bracketed it still disables itself and clears the selection.
    w.btnClearGroupings()->setEnabled(true);
    Select(w, {0});
    w.HandleClearGroupings();
    EXPECT_FALSE(w.btnClearGroupings()->isEnabled());
    EXPECT_TRUE(SelectedRows(w).isEmpty());
}

TEST_F(FilterGroupings, TheContextMenuActsOnTheFirstRunOfSelectedRows)
{
    winDBFilter w;
    FillFive(w);
    QStringList offered;
    QString choice = "Add grouping";
    // Records what the menu offers and chooses by text (none when empty).
    MenuItem::SetPopupHandler([&](const MenuItem::Ptr& root) -> MenuItem::Ptr {
        offered.clear();
        MenuItem::Ptr chosen;
        for (const auto& item : root->Children()) {
            offered << item->Text;
            if (item->Text == choice)
                chosen = item;
        }
        return chosen;
    });

    // A right-click through the list itself, with rows 1, 2 and 4 selected.
    w.show();
    // The gap at row 2 would disable the Group button, but the menu narrows the selection to its
    // first run, rows 0 and 1, and brackets those. Row 3 is dropped.
    Select(w, {0, 1, 3});
    // Qt item views receive mouse events on their viewport, so the click is sent there and not to
    // the list widget.
    QTest::mouseClick(w.lstWhere()->viewport(), Qt::RightButton, {}, QPoint(30, 5));
    EXPECT_EQ(offered, QStringList{"Add grouping"});
    EXPECT_EQ(Brackets(w), (Counts{{1, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0}}));
    EXPECT_TRUE(SelectedRows(w).isEmpty());
    EXPECT_FALSE(w.btnGroup()->isEnabled());

    // A bracketed run offers Remove first.
    Select(w, {0, 1});
    choice = "Remove grouping";
    EXPECT_TRUE(w.lstWhere_MouseDown(10, 10, true));
    EXPECT_EQ(offered, (QStringList{"Remove grouping", "-", "Add grouping"}));
    EXPECT_EQ(Brackets(w), (Counts(5, {0, 0})));

    // Dismissed: nothing changes, the run stays selected.
    Select(w, {2, 3, 4});
    // An empty choice matches no entry, so the handler returns null, as when the user closes the
    // menu. The mouse handler then reports false.
    choice.clear();
    EXPECT_FALSE(w.lstWhere_MouseDown(10, 10, true));
    EXPECT_EQ(SelectedRows(w), (QList<int64_t>{2, 3, 4}));
    EXPECT_EQ(Brackets(w), (Counts(5, {0, 0})));
}

TEST_F(FilterGroupings, NoMenuForASingleRowRunOrAPlainClick)
{
    winDBFilter w;
    FillFive(w);
    bool shown = false;
    MenuItem::SetPopupHandler([&](const MenuItem::Ptr&) -> MenuItem::Ptr {
        shown = true;
        return nullptr;
    });
    // The first run is row 0 alone, too short for a menu. The selection has been narrowed to it
    // all the same, so narrowing comes before the decision to show the menu.
    Select(w, {0, 2});
    EXPECT_FALSE(w.lstWhere_MouseDown(10, 10, true));
    EXPECT_FALSE(shown);
    EXPECT_EQ(SelectedRows(w), QList<int64_t>{0});
    Select(w, {0, 1});
    // A plain click returns before any narrowing and leaves the selection as it was.
    EXPECT_FALSE(w.lstWhere_MouseDown(10, 10, false));
    EXPECT_FALSE(shown);
    EXPECT_EQ(SelectedRows(w), (QList<int64_t>{0, 1}));
}

TEST_F(FilterGroupings, TheEditButtonIsDarkForRuntimeRowsAndNeverShowsTheAccessKey)
{
    winDBFilter w;
    Fill(w, {Cond("Orders.Status", "=", "A", "AND", 0, 0, true), Cond("Orders.Status", "=", "B")});
    struct Look {
        int64_t row;
        QColor fill, outline, caption;
    };
    // Row 0 is the run-time condition: darker fill and outline with a black caption. Row 1 has the
    // lighter pair with a white caption.
    for (const Look& look : {Look{0, QColor(0xB3B3B3), QColor(0x7F7F7F), QColor(0, 0, 0)},
                             Look{1, QColor(0xE6E6E6), QColor(0xB3B3B3), QColor(0xFFFFFF)}}) {
        RecordingGraphics g(80, 20);
        EXPECT_TRUE(w.lstWhere_CellTextPaint(g, look.row, 1, 3, 4));
        const auto fills = g.OpsNamed("FillRoundRect");
        const auto outlines = g.OpsNamed("DrawRoundRect");
        const auto texts = g.OpsNamed("DrawString");
        // These must be ASSERTs, since the checks below index the first entry and would read past
        // an empty list.
        ASSERT_EQ(fills.size(), 1);
        ASSERT_EQ(outlines.size(), 1);
        ASSERT_EQ(texts.size(), 1);
        // "Edit" is 28 wide at the fixed advance: x = (80 - 28) / 2.
        EXPECT_EQ(fills[0].args, (QList<double>{26, 0, 38, 20, 10, 10}));
        EXPECT_EQ(outlines[0].args, fills[0].args);
        EXPECT_EQ(fills[0].color, look.fill);
        EXPECT_EQ(outlines[0].color, look.outline);
        EXPECT_EQ(texts[0].color, look.caption);
        EXPECT_EQ(texts[0].text, "Edit");
        // The caption starts 5 inside the button, 26 + 5 = 31, and the button's width of 38 is the
        // 28 of the text plus 5 on either side.
        EXPECT_EQ(texts[0].args.mid(0, 2), (QList<double>{31, 14}));
        EXPECT_EQ(texts[0].font, "System");
        EXPECT_EQ(texts[0].size, 10);
    }
    // A cell narrower than the caption starts the button at its left edge.
    RecordingGraphics narrow(20, 20);
    w.lstWhere_CellTextPaint(narrow, 0, 1, 0, 0);
    // Here (20 - 28) / 2 gives -4, which is raised to 0.
    EXPECT_EQ(narrow.OpsNamed("FillRoundRect")[0].args[0], 0);

    // Other columns and rows are the list's own.
    RecordingGraphics other(80, 20);
    // False leaves the cell to the list's own painting. The button belongs to column 1 of existing
    // rows, so column 2, row 2 just past the end and row -1 must draw nothing.
    EXPECT_FALSE(w.lstWhere_CellTextPaint(other, 0, 2, 0, 0));
    EXPECT_FALSE(w.lstWhere_CellTextPaint(other, 2, 1, 0, 0));
    EXPECT_FALSE(w.lstWhere_CellTextPaint(other, -1, 1, 0, 0));
    EXPECT_FALSE(w.lstWhere_CellBackgroundPaint(other, 0, 1));
    EXPECT_TRUE(other.Ops().isEmpty());
}
