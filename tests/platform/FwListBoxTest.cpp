/*
 * Drives the list box through its public calls, synthetic mouse and key events and hand-made drag
 * events, and checks what it shows, stores and reports. Small subclasses override the hooks so
 * that a test can choose their answers and log their calls. The two fixtures lay out rows 20
 * pixels high and columns of fixed width, from which the click coordinates are worked out, then
 * show the list and run the event loop so that geometry is settled. The last group checks where
 * exceptions thrown in hooks end up.
 */
#include "platform/widgets/FwListBox.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"
#include "support/X11Keys.h"

#include <QApplication>
#include <QDialog>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct WidthsCase {
    const char* widths;
    int columns;
    std::vector<int64_t> expected; // viewport 400 wide
};

void PrintTo(const WidthsCase& c, std::ostream* os) { *os << '"' << c.widths << "\" x" << c.columns; }

class ColumnWidthsLayout : public ::testing::TestWithParam<WidthsCase> {};

TEST_P(ColumnWidthsLayout, GivesActualWidths)
{
    const auto& c = GetParam();
    FwListBox box;
    // A scroll bar would take width from the viewport, and the expected values count on all 400
    // pixels.
    box.HasVerticalScrollbar(false);
    box.resize(400, 200);
    box.ColumnCount(c.columns);
    box.ColumnWidths(QString::fromLatin1(c.widths));
    std::vector<int64_t> actual;
    for (int i = 0; i < c.columns; ++i)
        actual.push_back(box.WidthActual(i));
    EXPECT_EQ(actual, c.expected);
}

// Percentages are of the full 400; stars share what the fixed widths leave. In 100,*,3* the
// remaining 300 makes four shares of 75, giving 75 and 225. A column without an entry acts as one
// star: 50 on three columns leaves 350, or 175 each. When nothing is left, a star column gets 0.
INSTANTIATE_TEST_SUITE_P(Cases, ColumnWidthsLayout,
                         ::testing::Values(WidthsCase{"100,50,80", 3, {100, 50, 80}}, WidthsCase{"25%,50%", 2, {100, 200}},
                                           WidthsCase{"100,*", 2, {100, 300}}, WidthsCase{"100,*,3*", 3, {100, 75, 225}},
                                           WidthsCase{"", 2, {200, 200}}, WidthsCase{"50", 3, {50, 175, 175}},
                                           WidthsCase{"300,300,*", 3, {300, 300, 0}}));

// Fifty rows give a list long enough to scroll. The columns take 280 of the 300 pixels, which
// leaves a strip to the right that belongs to no column.
class FwListBoxFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        box.resize(300, 216);
        box.HasHeading(true);
        box.RowHeight(20);
        box.ColumnCount(3);
        box.ColumnWidths(QStringLiteral("100,100,80"));
        for (int i = 0; i < 50; ++i)
            box.AddRow({QStringLiteral("r%1").arg(i), QStringLiteral("b")});
        box.show();
        QCoreApplication::processEvents();
    }
    FwListBox box;
};

TEST_F(FwListBoxFixture, HitTestsGiveMinusOneOutsideTheCells)
{
    // Coordinates count from the top of the list, so the heading's height comes first: 45 pixels
    // below it is row 45 / 20 = 2.
    const int h = box.HeaderHeight();
    ASSERT_GT(h, 0);
    EXPECT_EQ(box.RowFromXY(10, h + 5), 0);
    EXPECT_EQ(box.RowFromXY(10, h + 45), 2);
    EXPECT_EQ(box.ColumnFromXY(150, h + 5), 1);
    EXPECT_EQ(box.RowFromXY(10, h - 2), -1);     // header
    EXPECT_EQ(box.ColumnFromXY(285, h + 5), -1); // right of the last column
    // With three rows scrolled away, the point that was row 0 is row 3.
    box.ScrollPosition(3);
    EXPECT_EQ(box.RowFromXY(10, h + 5), 3);
}

TEST_F(FwListBoxFixture, ABorderedListKeepsItsHeadingAndRowsInsideTheFrame)
{
    EXPECT_FALSE(box.HasBorder());
    EXPECT_EQ(box.frameWidth(), 0);
    box.HasBorder(true);
    QCoreApplication::processEvents();
    const int frame = box.frameWidth();
    ASSERT_GT(frame, 0);
    // The header sits at the frame's inner corner and the viewport directly beneath it, so neither
    // covers the border.
    EXPECT_EQ(box.Header()->geometry().topLeft(), QPoint(frame, frame));
    EXPECT_EQ(box.Header()->width(), box.viewport()->width());
    EXPECT_EQ(box.viewport()->geometry().top(), frame + box.HeaderHeight());
    EXPECT_EQ(box.WidthActual(0), 100);
    box.HasBorder(false);
    EXPECT_EQ(box.frameWidth(), 0);
}

TEST_F(FwListBoxFixture, GridLinesAreDrawnOnlyInTheStyleAListAsksFor)
{
    // Paints the viewport anew on each call, so a style set just before is already in the picture.
    // The colour has to match exactly.
    const auto grey = [this](int x, int y) {
        const QImage image = box.viewport()->grab().toImage();
        return image.pixelColor(x, y) == QColor(0xC0, 0xC0, 0xC0);
    };
    // Lines lie on the last pixel of a cell: column 0 covers x 0 to 99 and row 0 covers y 0 to 19.
    EXPECT_FALSE(grey(99, 10)); // between columns 0 and 1
    EXPECT_FALSE(grey(50, 19)); // under row 0
    box.GridLinesVertical(FwListBox::GridThinSolid);
    box.GridLinesHorizontal(FwListBox::GridThinSolid);
    EXPECT_TRUE(grey(99, 10));
    EXPECT_TRUE(grey(199, 30));
    EXPECT_TRUE(grey(50, 19));
    EXPECT_FALSE(grey(50, 10));
    box.GridLinesVertical(FwListBox::GridThinDotted);
    // Only a broken line passes: more than 5 and fewer than 38 of the 40 pixels are grey, where a
    // solid one would give 40.
    int dots = 0;
    for (int y = 0; y < 40; ++y)
        dots += grey(99, y) ? 1 : 0;
    EXPECT_GT(dots, 5);
    EXPECT_LT(dots, 38);
    box.GridLinesHorizontal(FwListBox::GridNone);
    EXPECT_FALSE(grey(50, 19));
}

TEST_F(FwListBoxFixture, FixedColumnsRefuseTheUsersDragButTakeTheWidthsCodeGives)
{
    EXPECT_EQ(box.Header()->sectionResizeMode(0), QHeaderView::Interactive);
    box.ColumnsResizable(false);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(box.Header()->sectionResizeMode(c), QHeaderView::Fixed) << c;
    // QHeaderView::Fixed blocks the user only; sizes set from code still apply.
    box.ColumnWidths(QStringLiteral("60,120,*"));
    QCoreApplication::processEvents();
    EXPECT_EQ(box.WidthActual(0), 60);
    EXPECT_EQ(box.Header()->sectionSize(1), 120);
    // A column added later takes the fixed mode too, not the header's default.
    box.ColumnCount(4);
    EXPECT_EQ(box.Header()->sectionResizeMode(3), QHeaderView::Fixed);
}

TEST_F(FwListBoxFixture, ScrollPositionCountsRowsAndStopsAtTheLastPage)
{
    // Whole rows only; the division drops a row cut off at the bottom.
    const int64_t visible = box.viewport()->height() / 20;
    box.ScrollPosition(10);
    EXPECT_EQ(box.ScrollPosition(), 10);
    // Too far is clamped so the last page stays full: the top row is at most 50 less the visible
    // rows.
    box.ScrollPosition(1000);
    EXPECT_EQ(box.ScrollPosition(), 50 - visible);
    box.ScrollPosition(-4);
    EXPECT_EQ(box.ScrollPosition(), 0);
}

TEST_F(FwListBoxFixture, CellsKeepTextTypeStateAndTags)
{
    EXPECT_EQ(box.Cell(1, 0), QStringLiteral("r1"));
    // The fixture fills two of the three columns; a cell never written reads as an empty text.
    EXPECT_EQ(box.Cell(1, 2), QString());
    box.CellType(1, 2, FwListBox::TypeCheckbox);
    box.CellState(1, 2, FwListBox::Indeterminate);
    box.CellTag(1, 2, 42);
    box.RowTag(1, QStringLiteral("key"));
    EXPECT_EQ(box.CellType(1, 2), FwListBox::TypeCheckbox);
    EXPECT_EQ(box.CellState(1, 2), FwListBox::Indeterminate);
    EXPECT_EQ(box.CellTag(1, 2).toInt(), 42);
    EXPECT_EQ(box.RowTag(1).toString(), QStringLiteral("key"));
    // Cell 4,0 has no type of its own and takes its column's; 1,2 answers with the type set on the
    // cell.
    box.ColumnType(0, FwListBox::TypeEditable);
    EXPECT_EQ(box.EffectiveCellType(4, 0), FwListBox::TypeEditable);
    EXPECT_EQ(box.EffectiveCellType(1, 2), FwListBox::TypeCheckbox);
}

TEST_F(FwListBoxFixture, RowOperationsOutsideTheRowsRaise)
{
    EXPECT_THROW(box.Cell(50, 0, QStringLiteral("x")), OutOfBoundsException);
    EXPECT_THROW(box.RemoveRow(-1), OutOfBoundsException);
    // Inserting may not leave a gap: with 50 rows, 52 is past the end.
    EXPECT_THROW(box.InsertRow(52, QString()), OutOfBoundsException);
    box.InsertRow(0, QStringLiteral("first"));
    // LastIndex names the row just inserted, not the bottom one, and goes back to -1 when the list
    // is emptied.
    EXPECT_EQ(box.LastIndex(), 0);
    EXPECT_EQ(box.Cell(0, 0), QStringLiteral("first"));
    EXPECT_EQ(box.Cell(1, 0), QStringLiteral("r0"));
    box.RemoveAllRows();
    EXPECT_EQ(box.ListCount(), 0);
    EXPECT_EQ(box.LastIndex(), -1);
}

TEST_F(FwListBoxFixture, PlainBoxSelectsRowsAndTogglesCheckBoxes)
{
    box.SelectionType(1);
    box.ColumnType(2, FwListBox::TypeCheckbox);
    int actions = 0;
    QObject::connect(&box, &FwListBox::cellAction, [&](qint64, qint64) { ++actions; });
    // Row 1 is clicked at y 30, then Shift and y 70 extend the selection through row 3. Row 4
    // stays out.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 70));
    EXPECT_TRUE(box.Selected(1));
    EXPECT_TRUE(box.Selected(3));
    EXPECT_FALSE(box.Selected(4));
    // x 205 is inside column 2, which starts at 200. This click is the one action; the two row
    // clicks before it raise none.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(205, 10));
    EXPECT_EQ(box.CellState(0, 2), FwListBox::Checked);
    EXPECT_EQ(actions, 1);
}

TEST_F(FwListBoxFixture, SetAllSelectedChangesOnceForAllRowsAndNotWhenNothingChanges)
{
    int changes = 0;
    QObject::connect(&box, &FwListBox::changed, [&] { ++changes; });
    // Starts from a mixed state, one row selected; the signal for that is not counted.
    box.Selected(7, true);
    changes = 0;
    box.SetAllSelected(true);
    EXPECT_EQ(changes, 1);
    for (int64_t r = 0; r < box.ListCount(); ++r)
        ASSERT_TRUE(box.Selected(r)) << "row " << r;
    box.SetAllSelected(true);
    EXPECT_EQ(changes, 1);
    box.SetAllSelected(false);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.ListIndex(), -1);
    box.SetAllSelected(false);
    EXPECT_EQ(changes, 2);
}

TEST_F(FwListBoxFixture, InPlaceEditorKeepsTextOnReturnAndDropsItOnEscape)
{
    std::vector<std::pair<qint64, qint64>> actions, lostFocus;
    QObject::connect(&box, &FwListBox::cellAction, [&](qint64 r, qint64 c) { actions.emplace_back(r, c); });
    QObject::connect(&box, &FwListBox::cellLostFocus, [&](qint64 r, qint64 c) { lostFocus.emplace_back(r, c); });
    box.EditCell(2, 1);
    ASSERT_NE(box.ActiveCell(), nullptr);
    // The cell held b, and the result is new rather than bnew: typing replaces the text the editor
    // opens with.
    QTest::keyClicks(box.ActiveCell(), QStringLiteral("new"));
    QTest::keyClick(box.ActiveCell(), Qt::Key_Return);
    EXPECT_EQ(box.ActiveCell(), nullptr);
    EXPECT_EQ(box.Cell(2, 1), QStringLiteral("new"));
    box.EditCell(3, 1);
    QTest::keyClicks(box.ActiveCell(), QStringLiteral("gone"));
    QTest::keyClick(box.ActiveCell(), Qt::Key_Escape);
    EXPECT_EQ(box.Cell(3, 1), QStringLiteral("b"));
    EXPECT_EQ(actions, (std::vector<std::pair<qint64, qint64>>{{2, 1}}));
    // The end of every edit is told, the dropped one too.
    EXPECT_EQ(lostFocus, (std::vector<std::pair<qint64, qint64>>{{2, 1}, {3, 1}}));
}

} // namespace

namespace {

// A list box whose cell clicks answer from the test.
class AnsweringListBox : public FwListBox {
public:
    // Returned from the click hook: true means handled, and the list leaves the check box alone.
    bool answer = false;
    int clicks = 0;
    // -2 marks a hook that was not called, since a reported position is a row index of 0 or more.
    int64_t reportedPosition = -2;
    // True tells the list that the handler has moved the row, so the list must not.
    bool moveItself = false;

protected:
    bool Event_CellClick(int64_t, int64_t, int64_t, int64_t) override
    {
        ++clicks;
        return answer;
    }
    bool Event_DragReorderRows(int64_t newPosition, int64_t parentRow) override
    {
        reportedPosition = newPosition;
        // -1 stands for no parent: the rows here are all top-level.
        EXPECT_EQ(parentRow, -1);
        return moveItself;
    }
};

class AnsweringListBoxFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        box.resize(300, 216);
        box.RowHeight(20);
        box.ColumnCount(2);
        box.ColumnWidths(QStringLiteral("100,100"));
        box.ColumnType(1, FwListBox::TypeCheckbox);
        for (int i = 0; i < 5; ++i)
            box.AddRow({QStringLiteral("r%1").arg(i)});
        // A tag on row 2 shows later whether a moved row brings its data along.
        box.RowTag(2, 22);
        box.show();
        QCoreApplication::processEvents();
    }
    QStringList texts() const
    {
        QStringList t;
        for (int64_t r = 0; r < box.ListCount(); ++r)
            t << box.Cell(r, 0);
        return t;
    }
    // Presses in the middle of fromRow, moves once and releases at toY. Row 2 is pressed at y 2 *
    // 20 + 10 = 50; both points are in viewport coordinates.
    void drag(int fromRow, int toY)
    {
        QTest::mousePress(box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, fromRow * 20 + 10));
        QTest::mouseMove(box.viewport(), QPoint(20, toY));
        QTest::mouseRelease(box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, toY));
    }
    AnsweringListBox box;
};

TEST(FwListBoxEditing, ReturnInACellEndsTheEditWithoutPressingTheDialogsDefaultButton)
{
    QDialog dialog;
    auto* list = new FwListBox(&dialog);
    list->setGeometry(0, 0, 200, 100);
    list->ColumnCount(1);
    list->AddRow({QStringLiteral("old")});
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // Return left unhandled by the editor would travel up to the dialog and press its default
    // button, so the editor has to keep the key.
    ok->setDefault(true);
    int pressed = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++pressed; });
    dialog.show();
    QCoreApplication::processEvents();
    list->EditCell(0, 0);
    QTest::keyClicks(list->ActiveCell(), QStringLiteral("new"));
    QTest::keyClick(list->ActiveCell(), Qt::Key_Return);
    EXPECT_EQ(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->Cell(0, 0), QStringLiteral("new"));
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(dialog.isVisible());
}

// The field losing the focus ends the edit with its text: a quick click on a button ends
// it before the button acts on the release, and a window sent behind another ends it once
// the focus change is over.
TEST(FwListBoxEditing, LeavingTheFieldKeepsItsTextForTheButtonClickedAndWhenTheWindowGoesBehind)
{
    QDialog dialog;
    auto* list = new FwListBox(&dialog);
    list->setGeometry(0, 0, 200, 100);
    list->ColumnCount(1);
    list->AddRow({QStringLiteral("old")});
    list->AddRow({QStringLiteral("other")});
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(0, 120, 80, 20);
    QStringList seenByOK;
    // Reads the cell at the moment of the click, so the list shows whether the edit was stored
    // before the handler ran.
    QObject::connect(ok, &QPushButton::clicked, [&] { seenByOK << list->Cell(0, 0); });
    dialog.show();
    dialog.activateWindow();
    // Focus comes only to an active window; without this wait the editor might never gain the
    // focus it is to lose.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    list->EditCell(0, 0);
    X11Keys::Type(list->ActiveCell(), "typed");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(seenByOK, QStringList{"typed"});
    EXPECT_EQ(list->ActiveCell(), nullptr);

    QWidget elsewhere;
    elsewhere.show();
    list->EditCell(1, 0);
    X11Keys::Type(list->ActiveCell(), "kept");
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    // Gives the end of the edit, put off until after the focus change, its turn to run.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->Cell(1, 0), QStringLiteral("kept"));
}

TEST_F(AnsweringListBoxFixture, CellClickAnsweringTrueKeepsTheCheckBoxAsItWas)
{
    for (bool answer : {true, false}) {
        box.answer = answer;
        // Back to unchecked each round, so the click can only turn the box on: answer true leaves
        // it false, answer false makes it true.
        box.CellCheck(1, 1, false);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(105, 30));
        EXPECT_EQ(box.CellCheck(1, 1), !answer) << answer;
    }
    EXPECT_EQ(box.clicks, 2);
}

TEST_F(AnsweringListBoxFixture, DraggedRowIsReportedAtItsFinalIndexAndMovedUnlessTheHandlerDid)
{
    drag(2, 10);
    EXPECT_EQ(box.reportedPosition, -2) << "reordering is off by default";
    EXPECT_EQ(texts(), (QStringList{"r0", "r1", "r2", "r3", "r4"}));

    box.AllowRowReorder(true);
    // y 10 is in row 0, so r2 goes to the front, and r0 and r1 move down one.
    drag(2, 10);
    EXPECT_EQ(box.reportedPosition, 0);
    EXPECT_EQ(texts(), (QStringList{"r2", "r0", "r1", "r3", "r4"}));
    EXPECT_EQ(box.RowTag(0).toInt(), 22);
    EXPECT_EQ(box.ListIndex(), 0);

    // Below the last row: the end of the list.
    drag(0, 190);
    // The five rows end at y 100. The index is counted after the row has been taken out, so the
    // last place is 4, not 5.
    EXPECT_EQ(box.reportedPosition, 4);
    EXPECT_EQ(texts(), (QStringList{"r0", "r1", "r3", "r4", "r2"}));

    // The handler claims the move but makes none, so an unchanged order proves that the list did
    // not move the row itself.
    box.moveItself = true;
    box.reportedPosition = -2;
    drag(1, 50);
    EXPECT_EQ(box.reportedPosition, 2);
    EXPECT_EQ(texts(), (QStringList{"r0", "r1", "r3", "r4", "r2"}));

    // A press and release on one row is a click, not a drag.
    box.reportedPosition = -2;
    drag(3, 70);
    EXPECT_EQ(box.reportedPosition, -2);
}

} // namespace

namespace {

// The using-declaration makes the hook public here, so a test can call it without a real drag.
struct DragProbe : FwListBox {
    using FwListBox::Event_DragRow;
};

TEST_F(FwListBoxFixture, DroppedTextReachesItsHandlerOnlyWhileDropsAreAccepted)
{
    QStringList seen;
    // True refuses the position. At 5 plus the heading's height y is not above 100 and the drag is
    // accepted; 150 plus the heading is refused.
    box.SetDragOverHandler([&](int64_t x, int64_t y) {
        seen << QStringLiteral("over %1,%2").arg(x).arg(y);
        return y > 100; // refuses low drops
    });
    box.SetDropObjectHandler(
        [&](int64_t x, int64_t y, const QString& text) { seen << QStringLiteral("drop %1,%2 %3").arg(x).arg(y).arg(text); });
    // Sends what a real drag delivers, in the same order, and returns the answer to the move. The
    // drop follows even after a refusal, so its handler is logged for both points.
    auto send = [&](QPoint at) {
        QMimeData data;
        data.setText(QStringLiteral("3"));
        // A drag enters first: the later events go to the widget that took it.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box.viewport(), &move);
        const bool accepted = move.isAccepted();
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box.viewport(), &drop);
        return accepted;
    };
    // Drops are off until asked for: none of the three events reaches a handler.
    send({10, 5});
    EXPECT_TRUE(seen.isEmpty());

    box.AcceptTextDrop(true);
    const int h = box.HeaderHeight();
    EXPECT_TRUE(send({10, 5}));
    EXPECT_FALSE(send({10, 150}));
    // Events carry viewport coordinates, while the handlers get them from the top of the list, so
    // y grows by the heading's height. The enter and the move together ask the over handler once.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("over 10,%1").arg(5 + h), QStringLiteral("drop 10,%1 3").arg(5 + h),
                                 QStringLiteral("over 10,%1").arg(150 + h), QStringLiteral("drop 10,%1 3").arg(150 + h)}));
}

// An editor offers its dragged text to be moved or copied; the list takes a
// copy, so the editor keeps its text.
TEST_F(FwListBoxFixture, TextOfferedToBeMovedOrCopiedIsTakenAsACopy)
{
    box.AcceptTextDrop(true);
    box.SetDropObjectHandler([](int64_t, int64_t, const QString&) {});
    QMimeData data;
    data.setText(QStringLiteral("1.5"));
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    // Shift proposes the move, as an editor's own drag does.
    QDragEnterEvent enter(QPoint(10, 5), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(enter.proposedAction(), Qt::MoveAction);
    QCoreApplication::sendEvent(box.viewport(), &enter);
    // A source told that its text was moved would delete it, so the list replaces the proposed
    // action at every stage, from enter to drop.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDragMoveEvent move(QPoint(10, 5), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(box.viewport(), &move);
    EXPECT_EQ(move.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(10, 5), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(box.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
}

TEST(FwListBoxDrag, ARowDragCarriesTheTextItsHandlerGives)
{
    DragProbe box;
    box.AddRow({QStringLiteral("a")});
    QString text;
    EXPECT_FALSE(box.Event_DragRow(0, text));
    box.SetDragRowHandler([](int64_t row, QString& t) {
        t = QString::number(row);
        return true;
    });
    EXPECT_TRUE(box.Event_DragRow(0, text));
    EXPECT_EQ(text, QStringLiteral("0"));
}

TEST_F(FwListBoxFixture, AListTakingOneDragTypeRefusesEveryOtherDrag)
{
    const QString type = QStringLiteral("application/x-test-row");
    FwListBox source;
    source.AddRow({QStringLiteral("a")});
    EXPECT_EQ(source.DragData(0), nullptr) << "no handler: no drag";
    source.SetDragRowHandler([](int64_t row, QString& t) {
        // Adding 7 tells the handler's text apart from the row number itself, which is 0.
        t = QString::number(row + 7);
        return true;
    });
    EXPECT_FALSE(source.DragData(0)->hasFormat(type));
    source.DragMimeType(type);
    std::unique_ptr<QMimeData> own = source.DragData(0);
    EXPECT_EQ(own->text(), QStringLiteral("7"));
    EXPECT_EQ(own->data(type), QByteArray("7"));

    QStringList dropped;
    box.SetDropObjectHandler([&](int64_t, int64_t, const QString& text) { dropped << text; });
    box.AcceptTextDrop(true);
    box.AcceptedDropType(type);
    // The data must outlive both events, which hold only a pointer to it. The answer to the enter
    // is returned, and the drop is sent whatever it was.
    auto send = [&](QMimeData& data) {
        QDragEnterEvent enter(QPoint(10, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box.viewport(), &enter);
        QDropEvent drop(QPointF(10, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box.viewport(), &drop);
        return enter.isAccepted();
    };
    QMimeData plain;
    plain.setText(QStringLiteral("3"));
    EXPECT_FALSE(send(plain));
    EXPECT_TRUE(send(*own));
    EXPECT_EQ(dropped, QStringList{"7"});
    // Without a type any text drops again.
    box.AcceptedDropType(QString());
    EXPECT_TRUE(send(plain));
    EXPECT_EQ(dropped, (QStringList{"7", "3"}));
}

} // namespace

namespace {

// A list whose heading veto and cell key hook answer as the test says.
class HookedList : public FwListBox {
public:
    bool veto = false;
    QString consume;
    QStringList keys;

protected:
    // The base hook runs first and its answer counts; the veto can only add a refusal.
    bool Event_HeaderPressed(int64_t column) override { return FwListBox::Event_HeaderPressed(column) || veto; }
    // Logs the key before answering, so consumed keys are listed too. An empty consume matches no
    // key that has text.
    bool Event_CellKeyDown(int64_t row, int64_t column, const QString& key) override
    {
        keys << QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(key);
        return key == consume;
    }
};

QStringList column0(const FwListBox& box)
{
    QStringList texts;
    for (int64_t r = 0; r < box.ListCount(); ++r)
        texts << box.Cell(r, 0);
    return texts;
}

} // namespace

TEST(FwListBoxHooks, AHeadingClickSortsUnlessVetoedAndSortAfterARefillKeepsTheOrder)
{
    HookedList box;
    box.HasHeading(true);
    box.ColumnCount(2);
    for (const char* name : {"b", "C", "a"})
        box.AddRow({QString::fromLatin1(name), QStringLiteral("x")});
    // Emitting the header's signal takes the place of a mouse click and needs no visible window.
    Q_EMIT box.Header()->sectionClicked(0); // sorting is off by default
    EXPECT_EQ(column0(box), (QStringList{"b", "C", "a"}));
    box.HeadingSorts(true);
    box.veto = true;
    Q_EMIT box.Header()->sectionClicked(0);
    EXPECT_EQ(column0(box), (QStringList{"b", "C", "a"}));
    EXPECT_EQ(box.SortedColumn(), -1);
    box.veto = false;
    Q_EMIT box.Header()->sectionClicked(0);
    // Case is ignored: by character code C would come before a.
    EXPECT_EQ(column0(box), (QStringList{"a", "b", "C"}));
    Q_EMIT box.Header()->sectionClicked(0);
    EXPECT_EQ(column0(box), (QStringList{"C", "b", "a"}));
    // Emptying the list keeps the sort column and its descending order, which Sort applies to the
    // new rows.
    box.DeleteAllRows();
    for (const char* name : {"d", "a", "e"})
        box.AddRow({QString::fromLatin1(name)});
    box.Sort();
    EXPECT_EQ(column0(box), (QStringList{"e", "d", "a"}));
}

TEST(FwListBoxHooks, TheCellKeyHookSeesEveryKeyOfTheOpenEditorAndMayConsumeIt)
{
    HookedList box;
    box.ColumnCount(2);
    box.AddRow({QStringLiteral("0"), QStringLiteral("Dimmer")});
    box.AddRow({QStringLiteral("1"), QString()});
    box.show();
    box.consume = QStringLiteral(";");
    box.EditCell(1, 1);
    QLineEdit* editor = box.ActiveCell();
    ASSERT_TRUE(editor);
    // The semicolon is logged but never typed, so four keys leave three letters.
    QTest::keyClicks(editor, QStringLiteral("Pa;n"));
    EXPECT_EQ(editor->text(), QStringLiteral("Pan"));
    box.consume = QString(QChar(13));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(box.ActiveCell(), editor); // Return consumed: the edit goes on
    box.consume.clear();
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(box.ActiveCell(), nullptr);
    EXPECT_EQ(box.Cell(1, 1), QStringLiteral("Pan"));
    // Two entries for Return: the consumed one and the one that ended the edit.
    EXPECT_EQ(box.keys, (QStringList{"1,1:P", "1,1:a", "1,1:;", "1,1:n", "1,1:\r", "1,1:\r"}));
}

TEST(FwListBoxPainting, CheckBoxesAreDrawnInTheirOwnCells)
{
    FwListBox box;
    box.resize(300, 200);
    box.ColumnCount(2);
    box.ColumnWidths(QStringLiteral("100,100"));
    box.ColumnType(1, FwListBox::TypeCheckbox);
    for (int i = 0; i < 5; ++i)
        box.AddRow({QStringLiteral("r")});
    box.show();
    QApplication::processEvents();
    const QImage drawn = box.viewport()->grab().toImage();
    // Every row's box leaves its outline in the check-box column.
    const int64_t rh = box.RowHeight();
    for (int64_t row = 0; row < box.ListCount(); ++row) {
        // Column 1 spans x 100 to 199 and its cells have no text, so pixels darker than 200 there
        // come from the check box. Counting within each row's own strip catches boxes all drawn in
        // one place.
        int marked = 0;
        for (int y = int(row * rh); y < int((row + 1) * rh) && y < drawn.height(); ++y)
            for (int x = 100; x < 200; ++x)
                if (qGray(drawn.pixel(x, y)) < 200)
                    ++marked;
        EXPECT_GT(marked, 0) << "row " << row;
    }
}

namespace {

// A list whose handler of one input raises, as an owner's handler may.
class RaisingListBox : public FwListBox {
public:
    // Name of the one hook that throws; empty means none does.
    QString raiseIn;
    // When raise does not throw it returns false, so the base handling still runs and the press
    // selects as usual.
    bool Event_MouseDown(int64_t x, int64_t y) override { return raise("MouseDown") || FwListBox::Event_MouseDown(x, y); }
    void Event_MouseDrag(int64_t, int64_t) override { raise("MouseDrag"); }
    void Event_MouseUp(int64_t, int64_t) override { raise("MouseUp"); }
    void Event_DoubleClick() override { raise("DoubleClick"); }
    bool Event_KeyDown(const QString&) override { return raise("KeyDown"); }
    bool Event_CellKeyDown(int64_t, int64_t, const QString&) override { return raise("CellKeyDown"); }

private:
    // Throws only in the chosen hook, so an input that passes through several, such as a double
    // click, can be tested for each one separately.
    bool raise(const char* hook)
    {
        if (raiseIn == QLatin1String(hook))
            throw NilObjectException(QStringLiteral("raised in ") + raiseIn);
        return false;
    }
};

struct RaisingInputCase {
    const char* hook;
    std::function<void(RaisingListBox&)> send;
    // Place name the report must carry. It need not match the hook's name: CellKeyDown is reported
    // as ListBox.CellEvent.
    const char* where;
};
void PrintTo(const RaisingInputCase& c, std::ostream* os) { *os << c.hook; }

class ListBoxInputGuard : public ::testing::TestWithParam<RaisingInputCase> {};

// What a handler raises under a mouse or key event of the list reaches the
// unhandled-exception handler, as from a button, and the list goes on working.
TEST_P(ListBoxInputGuard, AHandlerRaisingUnderAnInputEventReachesTheUnhandledExceptionHandler)
{
    QStringList reached;
    // The handler outlasts the list box and this one refers to a local variable, so the earlier
    // one has to be put back before the test returns.
    const EventGuard::Handler previous = EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        reached << e.where + " " + e.typeName + ": " + e.message;
        return true;
    });
    RaisingListBox box;
    box.resize(200, 100);
    box.ColumnCount(1);
    box.AddRow({QStringLiteral("a")});
    box.AddRow({QStringLiteral("b")});
    box.show();
    QCoreApplication::processEvents();
    // Set after the list is shown, so events of the setup raise nothing.
    box.raiseIn = QString::fromLatin1(GetParam().hook);

    GetParam().send(box);
    EXPECT_EQ(reached, QStringList{QString::fromLatin1(GetParam().where) + " NilObjectException: raised in " + box.raiseIn});

    // The click at one and a half row heights hits row 1, while the mouse inputs before went to
    // row 0, so the selection has to come from this click.
    box.raiseIn.clear();
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(20, int(box.RowHeight() + box.RowHeight() / 2)));
    EXPECT_EQ(box.ListIndex(), 1);
    EventGuard::SetUnhandledExceptionHandler(previous);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ListBoxInputGuard,
    ::testing::Values(RaisingInputCase{"MouseDown",
                                       [](RaisingListBox& b) {
                                           QTest::mousePress(b.viewport(), Qt::LeftButton, {}, {20, 5});
                                       },
                                       "ListBox.MouseDown"},
                      RaisingInputCase{"MouseDrag",
                                       [](RaisingListBox& b) {
                                           // The drag hook needs a press on the list first.
                                           QTest::mousePress(b.viewport(), Qt::LeftButton, {}, {20, 5});
                                           // Built by hand so that the left button is reported as
                                           // held during the move.
                                           QMouseEvent move(QEvent::MouseMove, QPointF(25, 8),
                                                            b.viewport()->mapToGlobal(QPointF(25, 8)), Qt::NoButton,
                                                            Qt::LeftButton, Qt::NoModifier);
                                           QCoreApplication::sendEvent(b.viewport(), &move);
                                           // Ends the press, so the click that follows in the test
                                           // starts fresh.
                                           QTest::mouseRelease(b.viewport(), Qt::LeftButton, {}, {25, 8});
                                       },
                                       "ListBox.MouseDrag"},
                      RaisingInputCase{"MouseUp",
                                       [](RaisingListBox& b) {
                                           QTest::mouseClick(b.viewport(), Qt::LeftButton, {}, {20, 5});
                                       },
                                       "ListBox.MouseUp"},
                      RaisingInputCase{"DoubleClick",
                                       [](RaisingListBox& b) {
                                           QTest::mouseDClick(b.viewport(), Qt::LeftButton, {}, {20, 5});
                                       },
                                       "ListBox.DoubleClick"},
                      RaisingInputCase{"KeyDown", [](RaisingListBox& b) { X11Keys::Click(&b, Qt::Key_Down); }, "ListBox.KeyDown"},
                      RaisingInputCase{"CellKeyDown",
                                       [](RaisingListBox& b) {
                                           // The cell hook gets its keys from an open editor, so
                                           // one has to be opened first.
                                           b.EditCell(0, 0);
                                           X11Keys::Type(b.ActiveCell(), "x");
                                       },
                                       "ListBox.CellEvent"}),
    [](const ::testing::TestParamInfo<RaisingInputCase>& info) { return std::string(info.param.hook); });

} // namespace
