/*
 * Sends synthetic mouse and key events to a shown sheet and checks the resulting selection, cell
 * contents and the order of the view's callbacks. A press on a cell is reported as CellClick, then
 * SelectionChanged, then a checkbox or menu change if there is one, with CellAction after that;
 * DoubleClick comes last. Callbacks append to a shared log, which tests clear before the step they
 * check. Time for double clicks comes from a controllable tick count, so whether two clicks pair
 * depends on the step and jumps a test sets.
 */
#include "ListSheetTestSupport.h"

#include <QHeaderView>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using Cells = std::set<std::pair<int64_t, int64_t>>;

class InputFixture : public ::testing::Test {
protected:
    // Sets up the sheet before a test acts on it. The callbacks are attached after the rows are
    // filled, and pending events are processed after showing so that cell positions are settled
    // before clicks are aimed at them.
    void Make(bool cellMode, bool multiple = true, int rows = 20, int columns = 5)
    {
        sheet.resize(400, 300);
        sheet.HasHeading(true);
        sheet.AllowCellSelection = cellMode;
        sheet.SelectionType(multiple ? 1 : 0);
        FillSheet(sheet, rows, columns);
        sheet.SelectionChanged = [this](ListSheet*) { log.push_back("SelectionChanged"); };
        sheet.CellClick = [this](ListSheet*, int64_t r, int64_t c, int64_t, int64_t) {
            log.push_back(QStringLiteral("CellClick %1,%2").arg(r).arg(c).toStdString());
            // Returning false lets the press go on, so SelectionChanged follows in the log.
            return false;
        };
        sheet.CellCheckboxChanged = [this](ListSheet*, int64_t r, int64_t c, bool v) {
            log.push_back(QStringLiteral("CellCheckboxChanged %1,%2 %3").arg(r).arg(c).arg(v ? "true" : "false").toStdString());
        };
        sheet.CellAction = [this](ListSheet*, int64_t r, int64_t c) {
            log.push_back(QStringLiteral("CellAction %1,%2").arg(r).arg(c).toStdString());
        };
        sheet.CellTextChanged = [this](ListSheet*, int64_t r, int64_t c, const QString& t) {
            log.push_back(QStringLiteral("CellTextChanged %1,%2 %3").arg(r).arg(c).arg(t).toStdString());
        };
        sheet.DoubleClick = [this](ListSheet*) { log.push_back("DoubleClick"); };
        sheet.show();
        QCoreApplication::processEvents();
    }
    // Drives the sheet's notion of time: a small step makes successive clicks pair as a double
    // click, a large step or an added jump keeps them apart.
    TestTicks ticks;
    TestSheet sheet;
    std::vector<std::string> log;
};

TEST_F(InputFixture, RowSheetClicksSelectToggleAndExtend)
{
    Make(false);
    ClickCell(sheet, 4, 1);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(4, 4));
    EXPECT_EQ(log, (std::vector<std::string>{"CellClick 4,1", "SelectionChanged"}));
    // Shift extends from the anchor that the plain click left at row 4.
    ClickCell(sheet, 8, 0, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(4, 8));
    // Control toggles a single row, here taking 6 out of 4 to 8.
    ClickCell(sheet, 6, 2, Qt::ControlModifier);
    EXPECT_EQ(SelectedRowIndexes(sheet), (std::vector<int64_t>{4, 5, 7, 8}));
    ClickCell(sheet, 5, 0); // already selected: the press keeps the selection
    EXPECT_EQ(SelectedRowIndexes(sheet), (std::vector<int64_t>{4, 5, 7, 8}));
    ClickCell(sheet, 10, 0);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(10, 10));
    ClickCell(sheet, 2, 0, Qt::MetaModifier);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(10, 10));
}

// What a plain click on one row of several selected rows leaves selected once
// the double-click time is over: that row alone, unless the click was half of
// a double click, a drag, a click on a cell control or a right click, each of
// which acts on the selection as it stands.
struct KeptSelectionCase {
    const char* name;
    bool pairsWithTheClick; // the next press comes within the double-click time
    std::function<void(ListSheet&)> act;
    std::vector<int64_t> selected;
};

void PrintTo(const KeptSelectionCase& c, std::ostream* os) { *os << c.name; }

// InputFixture is already a test class, so the parameter comes in through WithParamInterface;
// deriving from TestWithParam would bring in a second Test base.
class KeptSelection : public InputFixture, public ::testing::WithParamInterface<KeptSelectionCase> {};

TEST_P(KeptSelection, APlainClickInASelectionOfSeveralRowsSelectsThatRowAloneWhenNothingElseFollows)
{
    const KeptSelectionCase& c = GetParam();
    Make(false);
    sheet.ColumnType(2, FwListBox::TypeCheckbox);
    ClickCell(sheet, 4, 1);
    ClickCell(sheet, 8, 1, Qt::ShiftModifier);
    // The jump keeps the press on row 6 from pairing with the shift click, and the step of 1 lets
    // a directly following press pair with it.
    ticks.now += 100;
    ticks.step = 1;
    QTest::mousePress(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(sheet, 6, 0));
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(4, 8)) << "the press keeps them for a drag";
    QTest::mouseRelease(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(sheet, 6, 0));
    if (!c.pairsWithTheClick)
        ticks.now += 100;
    c.act(sheet);
    // Runs the event loop in real time, long enough for the delayed reduction to one row to happen
    // if nothing has cancelled it.
    QTest::qWait(700);
    EXPECT_EQ(SelectedRowIndexes(sheet), c.selected);
}

// Rows 4 to 8 are selected and row 6 is clicked before the action runs. A drag from 5 to 7 starts
// a new area at its pressed row, giving 5 to 7, and the control click takes 4 out of the full
// selection, giving 5 to 8; had the reduction to row 6 still run, these would end differently.
INSTANTIATE_TEST_SUITE_P(
    RowSheet, KeptSelection,
    ::testing::Values(KeptSelectionCase{"NothingElse", false, [](ListSheet&) {}, Range(6, 6)},
                      KeptSelectionCase{"SecondPressOfADoubleClick", true, [](ListSheet& s) { ClickCell(s, 6, 0); }, Range(4, 8)},
                      KeptSelectionCase{"ClickOnACheckBoxOfTheSelection", false,
                                        [](ListSheet& s) { ClickCell(s, 7, 2, Qt::NoModifier, 6); }, Range(4, 8)},
                      KeptSelectionCase{"RightClickInTheSelection", false,
                                        [](ListSheet& s) {
                                            QTest::mouseClick(s.viewport(), Qt::RightButton, Qt::NoModifier, CellPoint(s, 5, 0));
                                        },
                                        Range(4, 8)},
                      KeptSelectionCase{"DragFromASelectedRow", false, [](ListSheet& s) { DragCells(s, 5, 0, 7, 0); },
                                        Range(5, 7)},
                      KeptSelectionCase{"ControlClickAfterIt", false,
                                        [](ListSheet& s) { ClickCell(s, 4, 0, Qt::ControlModifier); }, Range(5, 8)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFixture, SingleSelectionRowSheetKeepsOneRow)
{
    Make(false, false);
    ClickCell(sheet, 3, 0);
    // With one row allowed, shift moves the selection instead of extending it, and neither
    // dragging nor Select All changes it. Select All still returns true.
    ClickCell(sheet, 6, 0, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(6, 6));
    DragCells(sheet, 6, 0, 9, 0);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(6, 6));
    EXPECT_TRUE(sheet.EditSelectAll_Action());
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(6, 6));
}

TEST_F(InputFixture, CellSheetClicksSelectToggleAndExtend)
{
    Make(true);
    ClickCell(sheet, 2, 1);
    EXPECT_EQ(SelectedCells(sheet), (Cells{{2, 1}}));
    ClickCell(sheet, 4, 3, Qt::ShiftModifier);
    // The block runs from the anchor (2,1) to (4,3), 3 by 3 = 9 cells, and the control click then
    // removes only its middle.
    Cells block;
    for (int r = 2; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c)
            block.insert({r, c});
    EXPECT_EQ(SelectedCells(sheet), block);
    ClickCell(sheet, 3, 2, Qt::ControlModifier);
    block.erase({3, 2});
    EXPECT_EQ(SelectedCells(sheet), block);
    ClickCell(sheet, 0, 0);
    EXPECT_EQ(SelectedCells(sheet), (Cells{{0, 0}}));
}

TEST_F(InputFixture, DraggingSelectsTheAreaFromTheAnchor)
{
    Make(true);
    DragCells(sheet, 2, 1, 5, 3);
    Cells block;
    for (int r = 2; r <= 5; ++r)
        for (int c = 1; c <= 3; ++c)
            block.insert({r, c});
    EXPECT_EQ(SelectedCells(sheet), block);

    log.clear();
    DragCells(sheet, 7, 2, 7, 2); // staying on the pressed cell changes nothing
    EXPECT_EQ(SelectedCells(sheet), (Cells{{7, 2}}));
    EXPECT_EQ(log, (std::vector<std::string>{"CellClick 7,2", "SelectionChanged"}));
}

TEST_F(InputFixture, DraggingARowSheetSelectsRowsAndPastTheLastRowReachesIt)
{
    Make(false, true, 8);
    // Dragging upwards works as well: the range is ordered whichever end was pressed.
    DragCells(sheet, 5, 0, 2, 0);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(2, 5));
    const QPoint from = CellPoint(sheet, 5, 0);
    QTest::mousePress(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    const QPoint below(from.x(), sheet.viewport()->height() - 3);
    // Built by hand so that it reports the left button as held; a move names no button as its
    // cause, hence NoButton first.
    QMouseEvent move(QEvent::MouseMove, QPointF(below), QPointF(sheet.viewport()->mapToGlobal(below)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sheet.viewport(), &move);
    QTest::mouseRelease(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, below);
    // The eight rows end at index 7, and a pointer below them counts as being on that last row.
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(5, 7));
}

TEST_F(InputFixture, PressesOutsideTheCellsRaiseNothing)
{
    Make(false, true, 3);
    QTest::mouseClick(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 150)); // below the last row
    QTest::mouseClick(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 10)); // right of the columns
    QTest::mouseClick(sheet.Header()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 5));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(SelectedRowIndexes(sheet).empty());
    EXPECT_TRUE(sheet.hasFocus());
}

TEST_F(InputFixture, CheckBoxZoneTogglesThenActs)
{
    Make(false);
    sheet.ColumnType(2, FwListBox::TypeCheckbox);
    // Starts from the third state, from which a click goes to Checked.
    sheet.CellCheckState(3, 2, FwListBox::Indeterminate);
    log.clear();
    ClickCell(sheet, 3, 2, Qt::NoModifier, 6);
    EXPECT_EQ(log,
              (std::vector<std::string>{"CellClick 3,2", "SelectionChanged", "CellCheckboxChanged 3,2 true", "CellAction 3,2"}));
    EXPECT_EQ(sheet.CellCheckState(3, 2), FwListBox::Checked);
    EXPECT_EQ(sheet.FwListBox::CellState(3, 2), FwListBox::Checked);

    log.clear();
    // Beside the box the click still ends in CellAction, but the state is not touched.
    ClickCell(sheet, 3, 2, Qt::NoModifier, 50); // outside the box
    EXPECT_EQ(log, (std::vector<std::string>{"CellClick 3,2", "SelectionChanged", "CellAction 3,2"}));
    EXPECT_EQ(sheet.CellCheckState(3, 2), FwListBox::Checked);
}

// A right press is a press like any other: it selects, ticks a box it hits
// and counts toward a double click.
TEST_F(InputFixture, ARightPressIsAPressLikeALeftOne)
{
    Make(false);
    sheet.ColumnType(2, FwListBox::TypeCheckbox);
    ticks.step = 5;
    ClickCell(sheet, 4, 1);
    // The large step keeps the right press from pairing with the click before it.
    ticks.step = 100;
    log.clear();
    auto rightPress = [this](int64_t row, int64_t column, int dx = 30) {
        QTest::mouseClick(sheet.viewport(), Qt::RightButton, Qt::NoModifier, CellPoint(sheet, row, column, dx));
    };
    rightPress(7, 2, 6); // on the box of another row
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(7, 7));
    EXPECT_EQ(log,
              (std::vector<std::string>{"CellClick 7,2", "SelectionChanged", "CellCheckboxChanged 7,2 true", "CellAction 7,2"}));
    EXPECT_EQ(sheet.CellCheckState(7, 2), FwListBox::Checked);

    // Extends from row 7, so the right press has also set the anchor.
    ClickCell(sheet, 9, 0, Qt::ShiftModifier);
    ticks.now += 100;
    ticks.step = 5;
    log.clear();
    rightPress(8, 0); // inside the selection: the selection stays
    // Pairs with the press before it, so right presses alone can raise DoubleClick, after both
    // have been reported as clicks.
    rightPress(8, 0);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(7, 9));
    EXPECT_EQ(
        log, (std::vector<std::string>{"CellClick 8,0", "SelectionChanged", "CellClick 8,0", "SelectionChanged", "DoubleClick"}));
}

TEST_F(InputFixture, DoubleClickingACheckBoxTogglesItTwice)
{
    Make(false);
    sheet.ColumnType(2, FwListBox::TypeCheckbox);
    ticks.step = 5;
    log.clear();
    ClickCell(sheet, 1, 2, Qt::NoModifier, 6);
    ClickCell(sheet, 1, 2, Qt::NoModifier, 6);
    // The second press undoes the first, since a double click is raised after the two ordinary
    // presses and does not replace either.
    const std::vector<std::string> expected{
        "CellClick 1,2", "SelectionChanged", "CellCheckboxChanged 1,2 true",  "CellAction 1,2",
        "CellClick 1,2", "SelectionChanged", "CellCheckboxChanged 1,2 false", "CellAction 1,2",
        "DoubleClick"};
    EXPECT_EQ(log, expected);
}

TEST_F(InputFixture, DoubleClickTypingAndReturnChangeTheCellText)
{
    Make(true);
    sheet.ColumnType(1, FwListBox::TypeEditable);
    ticks.step = 5;
    ClickCell(sheet, 4, 1);
    ClickCell(sheet, 4, 1);
    // The double click opens the editor, filled with the cell's text, which FillSheet has set to
    // row and column, here 4,1.
    QLineEdit* editor = sheet.ActiveCell();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("4,1"));
    log.clear();
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Spot 12"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(sheet.ActiveCell(), nullptr);
    // The editor closes on Return, with the text change reported before the action.
    EXPECT_EQ(log, (std::vector<std::string>{"CellTextChanged 4,1 Spot 12", "CellAction 4,1"}));
    EXPECT_EQ(sheet.CellText(4, 1), QStringLiteral("Spot 12"));
}

TEST_F(InputFixture, FinishCellEditKeepsTheTypedText)
{
    Make(false);
    sheet.ColumnType(0, FwListBox::TypeEditable);
    sheet.EditCell(2, 0);
    ASSERT_NE(sheet.ActiveCell(), nullptr);
    sheet.ActiveCell()->setText(QStringLiteral("Gobo 3"));
    log.clear();
    sheet.FinishCellEdit();
    EXPECT_EQ(sheet.ActiveCell(), nullptr);
    EXPECT_EQ(sheet.CellText(2, 0), QStringLiteral("Gobo 3"));
    EXPECT_EQ(log, (std::vector<std::string>{"CellTextChanged 2,0 Gobo 3", "CellAction 2,0"}));
    sheet.FinishCellEdit(); // nothing open: nothing happens
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(InputFixture, ClicksFarApartAreNoDoubleClick)
{
    Make(true);
    sheet.ColumnType(1, FwListBox::TypeEditable);
    // The fixture's normal step puts these clicks too far apart to pair, so the editor stays
    // closed.
    ClickCell(sheet, 4, 1);
    ClickCell(sheet, 4, 1);
    EXPECT_EQ(sheet.ActiveCell(), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("DoubleClick")), 0);
}

// The tick count starts with the program: a first click in its first half second is one click.
TEST_F(InputFixture, TheFirstClickAfterTheProgramStartsIsNoDoubleClick)
{
    // A last-click time that starts at 0 would make a press at a count near 0 look like the second
    // of a pair. The second click shows that a true pair is still recognised this early.
    ticks.now = 0;
    ticks.step = 1;
    Make(false);
    ClickCell(sheet, 4, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("DoubleClick")), 0);
    ClickCell(sheet, 4, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("DoubleClick")), 1);
}

TEST_F(InputFixture, CellMenuPutsTheChosenTextUnlessTheViewTakesIt)
{
    Make(true);
    auto menu = std::make_shared<QMenu>();
    menu->addAction(QStringLiteral("&Open"));
    menu->addAction(QStringLiteral("Closed"));
    sheet.CellMenu(2, 3, menu);
    // Four pixels inside the right edge, in the zone that opens the menu.
    const int rightZone = int(sheet.WidthActual(3)) - 4;

    // With -1 the menu closes without a choice: it was shown, but the text stays.
    sheet.menuChoice = -1;
    ClickCell(sheet, 2, 3, Qt::NoModifier, rightZone);
    EXPECT_EQ(sheet.menuShown, 1);
    EXPECT_EQ(sheet.CellText(2, 3), QStringLiteral("2,3"));

    log.clear();
    sheet.menuChoice = 0;
    ClickCell(sheet, 2, 3, Qt::NoModifier, rightZone);
    // The ampersand marks the keyboard mnemonic in a menu text and is left out of what goes into
    // the cell.
    EXPECT_EQ(sheet.CellText(2, 3), QStringLiteral("Open"));
    EXPECT_EQ(sheet.FwListBox::Cell(2, 3), QStringLiteral("Open"));
    EXPECT_EQ(log, (std::vector<std::string>{"CellClick 2,3", "SelectionChanged", "CellTextChanged 2,3 Open", "CellAction 2,3"}));

    // Returning true means the view has dealt with the choice, so the text stays Open and neither
    // CellTextChanged nor CellAction follows.
    sheet.CellMenuChanged = [](ListSheet*, int64_t, int64_t, QAction*) { return true; };
    log.clear();
    sheet.menuChoice = 1;
    ClickCell(sheet, 2, 3, Qt::NoModifier, rightZone);
    EXPECT_EQ(sheet.CellText(2, 3), QStringLiteral("Open"));
    EXPECT_EQ(log, (std::vector<std::string>{"CellClick 2,3", "SelectionChanged"}));

    ClickCell(sheet, 2, 3, Qt::NoModifier, 10); // left part of the cell: no menu
    // Still 3, one for each click in the right zone.
    EXPECT_EQ(sheet.menuShown, 3);
}

TEST_F(InputFixture, ArrowKeysMoveUnlessTheViewHandlesThem)
{
    Make(true);
    ClickCell(sheet, 3, 2);
    QTest::keyClick(&sheet, Qt::Key_Down);
    QTest::keyClick(&sheet, Qt::Key_Right);
    EXPECT_EQ(SelectedCells(sheet), (Cells{{4, 3}}));
    QTest::keyClick(&sheet, Qt::Key_Up);
    QTest::keyClick(&sheet, Qt::Key_Left);
    EXPECT_EQ(SelectedCells(sheet), (Cells{{3, 2}}));
    QString seen;
    sheet.KeyDown = [&](ListSheet*, const QString& key) {
        seen = key;
        // Claims only the down key, which arrives as the single character 31; true stops the move.
        return key == QString(QChar(31));
    };
    QTest::keyClick(&sheet, Qt::Key_Down);
    EXPECT_EQ(seen, QString(QChar(31)));
    EXPECT_EQ(SelectedCells(sheet), (Cells{{3, 2}}));
}

TEST_F(InputFixture, SelectAllAndDeselectAllTellNothingUnlessTheViewAsksForSelectAll)
{
    Make(false);
    for (const bool tells : {false, true}) {
        sheet.SelectAllTellsView = tells;
        log.clear();
        EXPECT_TRUE(sheet.EditSelectAll_Action());
        EXPECT_EQ(SelectedRowIndexes(sheet), Range(0, 19));
        const std::vector<std::string> told = tells ? std::vector<std::string>{"SelectionChanged"} : std::vector<std::string>{};
        EXPECT_EQ(log, told) << tells;
        EXPECT_TRUE(sheet.EditDeselectAll_Action());
        EXPECT_TRUE(SelectedRowIndexes(sheet).empty());
        // Same log as before: Deselect All adds no call whatever the flag says.
        EXPECT_EQ(log, told) << tells;
    }
}

TEST_F(InputFixture, SelectAllThatSelectsNothingTellsNothing)
{
    // One row at a time: Select All leaves the selection as it is.
    Make(false, false);
    sheet.SelectAllTellsView = true;
    sheet.SelectRow(3);
    log.clear();
    EXPECT_TRUE(sheet.EditSelectAll_Action());
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(3, 3));
    EXPECT_TRUE(log.empty());
    // A list without rows has no selection to change.
    TestSheet empty;
    int told = 0;
    // Several rows may be selected here, so it is the lack of rows alone that keeps the callback
    // silent.
    empty.SelectionType(1);
    empty.SelectAllTellsView = true;
    empty.SelectionChanged = [&](ListSheet*) { ++told; };
    EXPECT_TRUE(empty.EditSelectAll_Action());
    EXPECT_TRUE(empty.EditDeselectAll_Action());
    EXPECT_EQ(told, 0);
}

} // namespace
