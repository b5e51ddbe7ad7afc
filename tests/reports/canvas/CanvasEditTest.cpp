/*
 * Drives a DesignCanvas through its commands, its event handlers and simulated Qt input, then
 * checks item geometry, band contents, selection and undo steps. Each test builds its own bands
 * and items with the fixture's AddBand, Put and PutLine, marks items as selected and calls one or
 * more canvas operations. Results are read from the items themselves, from the action names in
 * aroUndo, and from the fixture's records of prompts, selection changes and updated bands. Item
 * positions are relative to their band, while pointer and drop positions also count the 10-unit
 * bar below each band and the scroll offset.
 */
#include "CanvasFixture.h"

#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintOval.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QWindow>

namespace canvastest {
namespace {

class CanvasEditTest : public CanvasFixture {};

// ---- pointer and keys ----

TEST_F(CanvasEditTest, ItemsDraggedPastTheirBandMoveIntoTheNeighbouringBand)
{
    auto first = AddBand("Header", 50);
    auto second = AddBand("Body", 60);
    auto down = Put<PrintRect>(first, 10, 40, 20, 10, "Rect1");
    down->Selected = true;
    canvas->DragItems(0, 0, 0, 15);
    EXPECT_EQ(down->Band, second.get());
    EXPECT_EQ(down->Top, -10);
    EXPECT_EQ(second->Items()->back(), down);

    // The first item must be deselected, or the second drag would move it as well.
    canvas->DeselectAllItems();
    auto up = Put<PrintRect>(second, 10, -5, 20, 10, "Rect2");
    up->Selected = true;
    canvas->DragItems(0, 0, 0, -6);
    EXPECT_EQ(up->Band, first.get());
    EXPECT_EQ(up->Top, 50);
}

// A saved template hides every band without items; filling such a band shows it.
TEST_F(CanvasEditTest, TheFirstItemPutInAHiddenEmptyBandShowsItButAHiddenBandWithItemsStaysHidden)
{
    auto header = AddBand("Header", 50);
    auto body = AddBand("Body", 60);
    auto footer = AddBand("Footer", 30);
    for (const auto& band : {header, body, footer})
        band->Visible = false;
    // Gives one digit per band in the order header, body, footer, so 010 means that the body alone
    // is visible.
    const auto shown = [&] {
        QString out;
        for (const auto& band : {header, body, footer})
            out += band->Visible ? '1' : '0';
        return out.toStdString();
    };

    canvas->AddRect();
    EXPECT_EQ(shown(), "010") << "an add command";
    auto field = Put<PrintField>(body, 10, 50, 40, 10, "Field1");
    // AddRect leaves its new item selected, so the selection is cleared to make the field the one
    // item that gets a label.
    canvas->DeselectAllItems();
    field->Selected = true;
    canvas->AddLabelsToHeader();
    EXPECT_EQ(shown(), "110") << "labels into the header";
    canvas->DeselectAllItems();
    field->Selected = true;
    // The field's Top of 50 plus 15 is 65, past the body's height of 60, so it crosses into the
    // footer.
    canvas->DragItems(0, 0, 0, 15);
    ASSERT_EQ(field->Band, footer.get());
    EXPECT_EQ(shown(), "111") << "an item dragged into the band below";

    // The body still holds the first rectangle, so hiding it now is treated as a choice: the
    // second AddRect stores its item without showing the band.
    body->Visible = false;
    canvas->AddRect();
    EXPECT_EQ(body->Items()->size(), 2u);
    EXPECT_EQ(shown(), "101") << "a band the user hid keeps its items hidden";
}

// The same with the pointer, as the user drags: a field pressed in the header
// and dragged down past its band lands in the body saved empty, which shows.
TEST_F(CanvasEditTest, AFieldDraggedWithThePointerIntoAHiddenEmptyBodyShowsIt)
{
    auto header = AddBand("Header", 50);
    auto body = AddBand("Body", 60);
    body->Visible = false;
    auto field = Put<PrintField>(header, 10, 30, 40, 10, "Field1");
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    QWindow* window = canvas->windowHandle();
    // Turns a point inside the header into a window point. The 10 * Index term skips the bars of
    // the bands above, and CX and CY then convert canvas units to window pixels.
    const auto at = [&](int64_t x, int64_t y) {
        return QPoint(int(CX(int64_t(header->Left) + x)), int(CY(int64_t(header->Top) + 10 * header->Index + y)));
    };
    QTest::mouseMove(window, at(30, 35));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(30, 35));
    // Five moves of 5 units take the pointer down by 25, which would bring Top from 30 to 55,
    // beyond the header's height of 50. However many moves it takes, the whole drag leaves a
    // single undo step.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(window, at(30, 35 + 5 * step));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(30, 60));
    ASSERT_EQ(field->Band, body.get());
    EXPECT_EQ(field->Top, -10);
    EXPECT_TRUE(body->Visible);
    EXPECT_EQ(UndoActions(), QStringList{"Move Item(s)"});
}

// A locked item stays in place even when selected. The 27 presses move the other item 27 units but
// leave 26 undo steps, so the undo list is shorter than the number of nudges.
TEST_F(CanvasEditTest, ArrowKeysNudgeUnlockedItemsOneStepEachAndTheFirstHeldKeyWins)
{
    auto band = AddBand("Body", 100);
    auto item = Put<PrintRect>(band, 100, 40, 20, 10, "Rect1");
    auto locked = Put<PrintRect>(band, 200, 40, 20, 10, "Rect2");
    locked->Locked = true;
    item->Selected = locked->Selected = true;
    for (int i = 0; i < 27; ++i)
        QTest::keyClick(canvas.get(), Qt::Key_Right);
    EXPECT_EQ(item->Left, 127);
    EXPECT_EQ(locked->Left, 200);
    EXPECT_EQ(canvas->aroUndo.size(), 26u);
    EXPECT_EQ(canvas->aroUndo.back()->Action, "Nudge Right");

    canvas->aroUndo.clear();
    // These are presses without releases, so Up is still held when Left arrives. Both presses
    // therefore nudge up: Top goes from 40 to 38 and Left stays at 127.
    QTest::keyPress(canvas.get(), Qt::Key_Up);
    QTest::keyPress(canvas.get(), Qt::Key_Left);
    EXPECT_EQ(UndoActions(), (QStringList{"Nudge Up", "Nudge Up"}));
    EXPECT_EQ(item->Top, 38);
    EXPECT_EQ(item->Left, 127);
    QTest::keyRelease(canvas.get(), Qt::Key_Left);
    QTest::keyRelease(canvas.get(), Qt::Key_Up);
    EXPECT_TRUE(canvas->HeldKeys().isEmpty());
}

// Neither Delete nor an arrow key may record an empty undo step or show a prompt when there is
// nothing to act on.
TEST_F(CanvasEditTest, KeysWithNothingSelectedChangeNothing)
{
    AddBand("Body", 100);
    QTest::keyClick(canvas.get(), Qt::Key_Delete);
    QTest::keyClick(canvas.get(), Qt::Key_Down);
    EXPECT_TRUE(canvas->aroUndo.empty());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The first step with Shift down is vertical, which sets the constraint to height. It outlives the
// Shift key: the next step's 7 units sideways are dropped and its 3 units down count, giving 10 +
// 5 + 3 = 18.
TEST_F(CanvasEditTest, ShiftFixesTheAxisOfTheFirstDragStep)
{
    auto band = AddBand("Body", 100);
    auto item = Put<PrintRect>(band, 10, 10, 20, 10, "Rect1");
    item->Selected = true;
    KeyboardState::SetShiftDown(true);
    canvas->DragItems(0, 0, 0, 5);
    // The Shift state is static, so it has to be released here or it would carry over into later
    // tests.
    KeyboardState::SetShiftDown(false);
    canvas->DragItems(0, 0, 7, 3);
    EXPECT_EQ(canvas->DragConstrain, "height");
    EXPECT_EQ(item->Left, 10);
    EXPECT_EQ(item->Top, 18);
}

TEST_F(CanvasEditTest, CornerHandlesResizeWithinTheMinimumAndTheBand)
{
    auto band = AddBand("Body", 100);
    auto rect = Put<PrintRect>(band, 100, 20, 50, 30, "Rect1");
    rect->Selected = true;
    // A width of 50 - 45 would be 5, so the minimum of 10 applies.
    canvas->ResizeItemRight("LowerRight", -45, 0);
    EXPECT_EQ(rect->Width, 10);
    rect->Width = 50;
    // The left handle keeps the right edge at 150. Moving Left to 145 would leave a width of 5, so
    // Left stops at 140 with a width of 10.
    canvas->ResizeItemLeft("UpperLeft", 45, 0);
    EXPECT_EQ(rect->Left, 140);
    EXPECT_EQ(rect->Width, 10);
    // Top would become -5 and is held at 0. The bottom edge stays at 50, so the height grows from
    // 30 to 50, not to 55.
    canvas->ResizeItemLeft("UpperLeft", 0, -25);
    EXPECT_EQ(rect->Top, 0);
    EXPECT_EQ(rect->Height, 50);

    auto line = PutLine(band, 10, 10, 100, 10);
    canvas->DeselectAllItems();
    line->Selected = true;
    // Dragging the right end changes X2 and Y2 alone. The end may rise above the line's start, as
    // Y2 = 7 against a Top of 10 shows.
    canvas->ResizeLine("LineRight", 5, -3);
    EXPECT_EQ(line->X2, 105);
    EXPECT_EQ(line->Y2, 7);
    EXPECT_EQ(line->Left, 10);
}

// The bar lies just below the 50-unit band, so y = 52 hits it. The move must come first: it sets
// DraggingBand to the index of the band under the pointer, and the press then records the step.
TEST_F(CanvasEditTest, APressOnABandBarRecordsResizeBandEvenWithoutADrag)
{
    canvas->SetMargins(0, 0, 0, 0, true);
    AddBand("Body", 50);
    canvas->Event_MouseMove(20, 52);
    ASSERT_EQ(canvas->DraggingBand, 0);
    canvas->Event_MouseDown(20, 52);
    canvas->Event_MouseUp(20, 52);
    EXPECT_EQ(UndoActions(), QStringList{"Resize Band"});
}

// ---- adding ----

TEST_F(CanvasEditTest, PlainAddsGoToTheBodyBandAndSelectOnlyTheNewItem)
{
    AddBand("Header", 50);
    auto body = AddBand("Body", 100);
    canvas->AddRect();
    canvas->AddRect();
    ASSERT_EQ(body->Items()->size(), 2u);
    const auto rect1 = body->Items()->at(0), rect2 = body->Items()->at(1);
    EXPECT_EQ(rect1->UID(), "Rect1");
    EXPECT_EQ(rect2->UID(), "Rect2");
    EXPECT_EQ(rect2->Left, 5);
    EXPECT_EQ(rect2->Top, 5);
    EXPECT_EQ(rect2->Width, 16);
    EXPECT_EQ(canvas->SelectedItems(), ItemList{rect2});
    EXPECT_EQ(UndoActions(), (QStringList{"Add Rect", "Add Rect"}));
    EXPECT_EQ(updatedBands.size(), 2u);
}

TEST_F(CanvasEditTest, AddsWithoutTheirTargetDoNothing)
{
    AddBand("Header", 50);
    canvas->AddText();
    canvas->AddConstant("Title");
    EXPECT_TRUE(canvas->aroUndo.empty()) << "no Body: nothing";
    canvas->aroBands.clear();
    canvas->AddHTMLLinks();
    EXPECT_TRUE(canvas->aroUndo.empty()) << "no Header: no links";
    // The header labels record their step before they look for the band.
    canvas->AddLabelsToHeader();
    EXPECT_EQ(UndoActions(), QStringList{"Header Label(s)"}) << "no Header: the step, no labels";
    canvas->aroUndo.clear();

    // There is a body now but no call to Connect, so both forms of AddField find no column to
    // describe and leave no undo step.
    auto body = AddBand("Body", 100);
    canvas->AddField("orders.amount");
    canvas->AddField(40, 200, "orders.amount");
    EXPECT_TRUE(body->Items()->empty()) << "no data source: no field";
    EXPECT_TRUE(canvas->aroUndo.empty());
}

TEST_F(CanvasEditTest, PointAddsPlaceInTheBandUnderThePointAndNothingInAGap)
{
    canvas->SetMargins(0, 0, 0, 0, true);
    AddBand("Header", 100);
    AddBand("Body", 100);
    auto third = AddBand("Footer", 100);
    third->Top = 300;
    // The third band has index 2, so two bars lie above it: 337 - 300 - 2 * 10 = 17.
    canvas->AddOval(45, 337);
    ASSERT_EQ(third->Items()->size(), 1u);
    EXPECT_EQ(third->Items()->at(0)->Left, 45);
    EXPECT_EQ(third->Items()->at(0)->Top, 17);

    canvas->aroUndo.clear();
    canvas->AddRect(45, 105); // the strip below the first band
    EXPECT_TRUE(canvas->aroUndo.empty());
}

// The page is 612 units wide and the barcode starts 30 units before its right edge. It ends
// exactly on the edge, and the user is told with one message.
TEST_F(CanvasEditTest, ABarcodeReachingPastTheBandIsConfinedWithTheTwoLineMessage)
{
    canvas->SetMargins(0, 0, 0, 0, true);
    auto body = AddBand("Body", 100);
    canvas->AddBarcode(612 - 30, 10);
    ASSERT_EQ(body->Items()->size(), 1u);
    EXPECT_EQ(body->Items()->at(0)->Right(), 612);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Item extended beyond the visible area\nIt has been confined to the available space"});
}

// The type comes from the connected data source's column, not from the name. The uid is the column
// name plus the first free number.
TEST_F(CanvasEditTest, FieldsTakeTheCheckboxTypeForBooleanColumns)
{
    Connect();
    auto body = AddBand("Body", 100);
    canvas->AddField("orders.paid");
    canvas->AddField("orders.amount");
    ASSERT_EQ(body->Items()->size(), 2u);
    EXPECT_EQ(static_cast<PrintField&>(*body->Items()->at(0)).Type, PrintField::FieldType::Checkbox);
    EXPECT_NE(static_cast<PrintField&>(*body->Items()->at(1)).Type, PrintField::FieldType::Checkbox);
    EXPECT_EQ(body->Items()->at(1)->UID(), "orders.amount1");
}

// ---- drops ----

struct DropCase {
    const char* text;
    ItemKind kind; // ItemKind::Item: nothing added
    const char* uid;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// DropCase. Without it, a failing case would be shown as raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.text; }

class CanvasDropTest : public CanvasFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(CanvasDropTest, DroppedTextBecomesTheItemOfItsRow)
{
    Connect();
    canvas->SetMargins(0, 0, 0, 0, true);
    auto body = AddBand("Body", 200);
    canvas->DropText(40, 60, GetParam().text);
    if (GetParam().kind == ItemKind::Item) {
        EXPECT_TRUE(body->Items()->empty());
        EXPECT_TRUE(canvas->aroUndo.empty());
        return;
    }
    ASSERT_EQ(body->Items()->size(), 1u);
    const auto item = body->Items()->at(0);
    EXPECT_EQ(item->kind(), GetParam().kind);
    EXPECT_EQ(item->UID(), GetParam().uid);
    EXPECT_EQ(item->Top, 40) << "the drop row less the page's 20-row offset";
}

// One name and value parted by a colon makes a constant, but a second colon makes the text
// unusable. A plain column name makes a field, the word New plus a kind makes that kind, and empty
// text adds nothing.
INSTANTIATE_TEST_SUITE_P(Rows, CanvasDropTest,
                         ::testing::Values(DropCase{"Title: Monthly report", ItemKind::Constant, "ConstantsTitle1"},
                                           DropCase{"A: B: C", ItemKind::Item, ""},
                                           DropCase{"orders.amount", ItemKind::Field, "orders.amount1"},
                                           DropCase{"New Oval", ItemKind::Oval, "Oval1"}, DropCase{"", ItemKind::Item, ""}));

TEST_F(CanvasEditTest, DropsFollowTheScrollAndABadPointStillAnnouncesTheClearedSelection)
{
    canvas->SetMargins(0, 0, 0, 0, true);
    auto body = AddBand("Body", 700);
    body->Items()->clear();
    canvas->SetExtent(612, 792);
    canvas->ScrollTo(0, 100);
    ASSERT_EQ(canvas->yOrigin, -100);
    // The drop row is corrected for both offsets: 50 + 100 scrolled - 20 for the page gives a Top
    // of 130.
    canvas->DropText(10, 50, "New Rect");
    ASSERT_EQ(body->Items()->size(), 1u);
    EXPECT_EQ(body->Items()->at(0)->Top, 130);

    selections.clear();
    // Row 2000 lies below the 700-unit body, so nothing is placed, but the rectangle selected by
    // the first drop is deselected and listeners get an empty selection.
    canvas->DropText(10, 2000, "New Rect");
    ASSERT_FALSE(selections.empty());
    EXPECT_TRUE(selections.back().empty());
}

TEST_F(CanvasEditTest, DroppedPicturesAreStoredAndOnlyTheFirstOfSeveralIsPlaced)
{
    canvas->SetMargins(0, 0, 0, 0, true);
    auto body = AddBand("Body", 200);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString first = dir.filePath("logo.png"), second = dir.filePath("other.png");
    ASSERT_TRUE(picture.save(first));
    ASSERT_TRUE(picture.save(second));
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // Dropped pictures are copied into the application's data folder. Pointing the variable at the
    // temporary folder keeps the user's own files out of the test, and the old value is put back
    // at the end.
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    canvas->DropFiles(40, 60, {first, second, second});
    ASSERT_EQ(body->Items()->size(), 1u);
    EXPECT_EQ(static_cast<PrintImage&>(*body->Items()->at(0)).Name, "logo");

    // The same name again: the user keeps the stored picture.
    prompts.answerDialog(Prompts::Button::Cancel);
    canvas->DropFiles(40, 60, {first});
    EXPECT_EQ(body->Items()->size(), 1u);

    const QString text = dir.filePath("notes.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // A file that is not a picture adds no item.
    canvas->DropFiles(40, 60, {text});
    EXPECT_EQ(body->Items()->size(), 1u);

    // A long, thin picture decodes like any other and is placed.
    QImage strip(30000, 100, QImage::Format_RGB32);
    strip.fill(Qt::blue);
    const QString stripPath = dir.filePath("strip.png");
    ASSERT_TRUE(strip.save(stripPath));
    canvas->DropFiles(40, 60, {stripPath});
    ASSERT_EQ(body->Items()->size(), 2u);
    EXPECT_EQ(static_cast<PrintImage&>(*body->Items()->at(1)).Name, "strip");
    qputenv("XDG_DATA_HOME", oldData);
}

// ---- names and labels ----

// A height is measured with the item's font name and size only: bold and
// italic stay as the measurer had them, as the last width left them.
TEST_F(CanvasEditTest, TextHeightsSetOnlyTheFontNameAndSize)
{
    PrintText plain(canvas.get()), heavy(canvas.get());
    heavy.Bold = true;
    heavy.Italic = true;
    heavy.Data = "Total";
    plain.TextFont = "Courier";
    plain.TextSize = 30;
    // The measurer is shared between calls. Measuring the bold, italic item first leaves both
    // styles on, so the checks below would fail if measuring the plain item's height reset them.
    canvas->GetStringWidth(heavy);
    EXPECT_EQ(canvas->GetTextHeight(plain), 16);
    EXPECT_EQ(metrics.TextFont(), "Courier");
    EXPECT_EQ(metrics.TextSize(), 30);
    EXPECT_TRUE(metrics.Bold());
    EXPECT_TRUE(metrics.Italic());
}

// Text1 and text3 are taken, ignoring case, so the gap at 2 is used. Digits at the end of the
// proposed name are dropped before numbering, turning Amount7 into Amount1, but a name made of
// digits alone is kept as the stem, so 7 becomes 71.
TEST_F(CanvasEditTest, UniqueNamesTakeTheFirstFreeNumberAfterTheStem)
{
    auto body = AddBand("Body", 100);
    Put<PrintText>(body, 0, 0, 10, 10, "Text1");
    Put<PrintText>(body, 0, 0, 10, 10, "text3");
    EXPECT_EQ(canvas->GetUniqueName(nullptr, "Text"), "Text2");
    EXPECT_EQ(canvas->GetUniqueName(nullptr, "Amount7"), "Amount1");
    EXPECT_EQ(canvas->GetUniqueName(nullptr, "7"), "71");
    auto a = Put<PrintText>(body, 0, 0, 10, 10, "Total");
    // An item does not clash with its own name, so passing it allows a change of case. With no
    // item given, the same name is taken. An empty name counts as unique.
    EXPECT_TRUE(canvas->IsUniqueName(a.get(), "total"));
    EXPECT_FALSE(canvas->IsUniqueName(nullptr, "TOTAL"));
    EXPECT_TRUE(canvas->IsUniqueName(nullptr, ""));
}

TEST_F(CanvasEditTest, LeftLabelsEndFourPixelsBeforeTheirFieldsUnderOneStep)
{
    auto body = AddBand("Body", 100);
    auto name = Put<PrintField>(body, 100, 10, 60, 14, "orders.Name1");
    name->Alias = "Name";
    auto price = Put<PrintField>(body, 200, 10, 60, 14, "orders.Price1");
    price->Alias = "Price";
    name->Selected = price->Selected = true;
    canvas->AddLabelsLeft();
    EXPECT_EQ(UndoActions(), QStringList{"Label(s) Left"});
    ASSERT_EQ(body->Items()->size(), 4u);
    const auto& label = static_cast<PrintText&>(*body->Items()->at(2));
    EXPECT_EQ(label.UID(), "Text1");
    EXPECT_EQ(body->Items()->at(3)->UID(), "Text2");
    EXPECT_EQ(label.Data, "Name");
    EXPECT_TRUE(label.Bold);
    EXPECT_EQ(label.Alignment, 3);
    // The measurer gives 7 units per character and the label adds 6, so Name is 34 wide. Ending at
    // 96, it starts at 62.
    EXPECT_EQ(label.Width, 4 * 7 + 6);
    EXPECT_EQ(label.Right(), 100 - 4);
    // The fields stay selected instead of the new labels, so another command can follow on the
    // same fields.
    EXPECT_EQ(canvas->SelectedItems(), (ItemList{name, price}));
}

// Both links are placed from the right edge of the 600-unit header: 140 units before it and 65
// units before it. Unlike the other add commands, this one records no undo step.
TEST_F(CanvasEditTest, LinksStandAtTheTopRightOfTheHeader)
{
    auto header = AddBand("Header", 50);
    header->Width = 600;
    canvas->AddHTMLLinks();
    ASSERT_EQ(header->Items()->size(), 2u);
    EXPECT_EQ(static_cast<PrintText&>(*header->Items()->at(0)).Data, "LINK_Prev");
    EXPECT_EQ(header->Items()->at(0)->Left, 460);
    EXPECT_EQ(header->Items()->at(1)->Left, 535);
    EXPECT_TRUE(canvas->aroUndo.empty());
}

// ---- arranging and confining ----

TEST_F(CanvasEditTest, AlignAndDistributeFollowTheTruncatedEdges)
{
    auto body = AddBand("Body", 300);
    auto a = Put<PrintRect>(body, 12.7, 0, 20, 20, "A");
    auto b = Put<PrintRect>(body, 30, 10, 20, 20, "B");
    auto c = Put<PrintRect>(body, 45.2, 100, 20, 20, "C");
    // Edge names ignore case. The leftmost edge, 12.7, is cut to 12 and becomes the target even
    // for the item it came from. An unknown edge name, as in the second call, changes nothing and
    // records no step.
    canvas->AlignEdges("LEFT", {a, b, c});
    EXPECT_EQ(a->Left, 12);
    EXPECT_EQ(c->Left, 12);
    canvas->AlignEdges("centre", {a, b, c});
    EXPECT_EQ(UndoActions(), QStringList{"Align Left Edges"});

    a->Left = 0;
    b->Left = 50;
    c->Left = 200;
    c->Width = 100;
    a->Selected = b->Selected = c->Selected = true;
    // The span from 0 to 300 is divided evenly and items are resized to fit: three widths of 98
    // with two gaps of 3 fill it, so starts are 101 apart.
    canvas->DistributeHorizontally();
    EXPECT_EQ(a->Left, 0);
    EXPECT_EQ(b->Left, 101);
    EXPECT_EQ(c->Left, 202);
    EXPECT_EQ(b->Width, 98);

    a->Top = 0;
    b->Top = 10;
    c->Top = 100;
    a->Height = b->Height = c->Height = 20;
    // Vertically the gaps are evened out: the three heights of 20 leave 60 of the 120 units, so b
    // moves to 50 with 30 free on either side.
    canvas->DistributeVertically();
    EXPECT_EQ(a->Top, 0);
    EXPECT_EQ(b->Top, 50);
    EXPECT_EQ(c->Top, 100);

    // Narrower than one unit apiece: refused, no step.
    a->Left = 0;
    b->Left = 1;
    c->Left = 2;
    c->Width = 5;
    const auto steps = canvas->aroUndo.size();
    // The span is now 0 to 7. Two gaps of 3 leave one unit to share among three items.
    canvas->DistributeHorizontally();
    EXPECT_EQ(canvas->aroUndo.size(), steps);
    EXPECT_EQ(b->Left, 1);
}

// The end of the list is the front. Moving back one place swaps an item with its neighbour, so b,
// c, a becomes b, a, c. A list without the item, or a null list, is left alone and records no
// step.
TEST_F(CanvasEditTest, StackingMovesWithinTheBandListAndNeedsTheItemInIt)
{
    auto body = AddBand("Body", 100);
    auto a = Put<PrintRect>(body, 0, 0, 10, 10, "A");
    auto b = Put<PrintRect>(body, 0, 0, 10, 10, "B");
    auto c = Put<PrintRect>(body, 0, 0, 10, 10, "C");
    canvas->HandleMoveToFront(a, body->Items());
    EXPECT_EQ(*body->Items(), (ItemList{b, c, a}));
    canvas->HandleMoveBackward(a, body->Items());
    EXPECT_EQ(*body->Items(), (ItemList{b, a, c}));
    ItemList other;
    canvas->HandleMoveToBack(a, &other);
    canvas->HandleMoveToBack(a, nullptr);
    EXPECT_EQ(UndoActions(), (QStringList{"Move To Front", "Move Backward"}));
}

// Items are shifted, not shrunk: the right one reaches 520 in a band of 500 and moves left by 20
// to 440. The line's ends both move by 50. Three strays share one message, and a second call finds
// none and stays silent.
TEST_F(CanvasEditTest, StraysAreMovedBackIntoTheirBandWithOneMessage)
{
    auto body = AddBand("Body", 100);
    body->Width = 500;
    auto left = Put<PrintRect>(body, -5, 10, 20, 20, "A");
    auto right = Put<PrintRect>(body, 460, 10, 60, 20, "B");
    auto line = PutLine(body, 450, 10, 550, 30);
    EXPECT_TRUE(canvas->FindOrphanedItems("moved"));
    EXPECT_EQ(left->Left, 0);
    EXPECT_EQ(right->Left, 440);
    EXPECT_EQ(line->Left, 400);
    EXPECT_EQ(line->X2, 500) << "both ends move: length and slope stay";
    EXPECT_EQ(line->Y2 - line->Top, 20);
    EXPECT_EQ(prompts.messages(), QStringList{"moved"});
    EXPECT_FALSE(canvas->FindOrphanedItems("again"));
    EXPECT_EQ(prompts.messages().size(), 1);
}

// A dotted name is quoted as one name, and a quote inside it is doubled. The direction is the word
// right after a single space, so two spaces in a row lose it. Ascending is dropped, being the
// default order in SQL, and words after the direction are ignored.
TEST(EnquoteOrderBy, QuotesEachNameAndKeepsOnlyADescendingDirection)
{
    EXPECT_EQ(DesignCanvas::EnquoteOrderBy("orders.total desc, name"), "\"orders.total\" Desc, \"name\"");
    EXPECT_EQ(DesignCanvas::EnquoteOrderBy("a  Desc"), "\"a\"");
    EXPECT_EQ(DesignCanvas::EnquoteOrderBy(" a Asc ,b DESC extra"), "\"a\", \"b\" Desc");
    EXPECT_EQ(DesignCanvas::EnquoteOrderBy("we\"ird"), "\"we\"\"ird\"");
}

// ---- duplicating and deleting ----

TEST_F(CanvasEditTest, DuplicatesStandFiveUnitsOffUnderTheNextFreeName)
{
    auto body = AddBand("Body", 200);
    Put<PrintText>(body, 0, 0, 10, 10, "Text1");
    Put<PrintText>(body, 0, 0, 10, 10, "Text2");
    auto text = Put<PrintText>(body, 100, 40, 60, 14, "Text3");
    auto constant = Put<PrintConstant>(body, 10, 60, 60, 14, "ConstantsTitle1");
    constant->ConstantKey = "Title";
    auto line = PutLine(body, 10, 10, 110, 10);
    text->Selected = constant->Selected = line->Selected = true;
    canvas->DuplicateItems();
    EXPECT_EQ(UndoActions(), QStringList{"Duplicate"});
    ASSERT_EQ(body->Items()->size(), 8u);
    // The body starts with five items, so the copies follow at 5, 6 and 7 in the order of their
    // originals.
    const auto textCopy = body->Items()->at(5);
    EXPECT_EQ(textCopy->UID(), "Text4");
    EXPECT_EQ(textCopy->Left, 105);
    EXPECT_EQ(textCopy->Top, 45);
    EXPECT_TRUE(textCopy->Selected);
    EXPECT_FALSE(text->Selected);
    const auto constantCopy = body->Items()->at(6);
    ASSERT_EQ(constantCopy->kind(), ItemKind::Constant);
    EXPECT_EQ(static_cast<PrintConstant&>(*constantCopy).ConstantKey, "Title");
    // Both ends of the line move by 5, which keeps its length. Selection differs from the other
    // kinds: the original line stays selected and its copy does not.
    const auto& lineCopy = static_cast<PrintLine&>(*body->Items()->at(7));
    EXPECT_EQ(lineCopy.Left, 15);
    EXPECT_EQ(lineCopy.Top, 15);
    EXPECT_EQ(lineCopy.X2, 115);
    EXPECT_EQ(lineCopy.Y2, 15);
    EXPECT_TRUE(line->Selected);
    EXPECT_FALSE(lineCopy.Selected);
}

TEST_F(CanvasEditTest, FieldsOnTheRightStandInARowAndACancelledDialogChangesNothing)
{
    auto body = AddBand("Body", 200);
    auto field = Put<PrintField>(body, 150.5, 20, 50, 14, "orders.amount1");
    field->Selected = true;
    QStringList chosen;
    // The lambda holds chosen by reference, so filling the list later changes the dialog's answer.
    // An empty list counts as cancelled.
    canvas->DuplicateRightDialog = [&] { return chosen; };
    canvas->DuplicateRight(field);
    EXPECT_TRUE(canvas->aroUndo.empty());
    EXPECT_TRUE(field->Selected);

    chosen = {"orders.a", "orders.b", "orders.c"};
    canvas->DuplicateRight(field);
    EXPECT_EQ(UndoActions(), QStringList{"Duplicate"});
    ASSERT_EQ(body->Items()->size(), 4u);
    // The field ends at 200.5; 5 units further and cut to a whole number gives 205. Each next copy
    // is the width of 50 plus 5 further on, so the others stand at 260 and 315.
    EXPECT_EQ(body->Items()->at(1)->Left, 205);
    EXPECT_EQ(body->Items()->at(2)->Left, 260);
    EXPECT_EQ(body->Items()->at(3)->Left, 315);
    EXPECT_EQ(static_cast<PrintField&>(*body->Items()->at(1)).FieldName, "orders.a");
    EXPECT_EQ(body->Items()->at(1)->UID(), "orders.a1");
    EXPECT_FALSE(field->Selected);
}

TEST_F(CanvasEditTest, ALoneBandIsNotDeletedAndItemsOfSeveralBandsGoUnderOneStep)
{
    auto header = AddBand("Header", 50);
    auto body = AddBand("Body", 100);
    body->Selected = true;
    canvas->DeleteSelection();
    EXPECT_EQ(prompts.messages(),
              QStringList{"You cannot delete these types of groups.\n\nUse the Bands Editor to delete these types of "
                          "bands.  Alternatively, you can make this band invisible using the properties list."});
    EXPECT_TRUE(canvas->aroUndo.empty());

    auto a = Put<PrintRect>(body, 0, 0, 10, 10, "A");
    auto b = Put<PrintRect>(body, 20, 0, 10, 10, "B");
    a->Selected = b->Selected = true;
    selections.clear();
    // The body is still selected along with its two items. The items are deleted without a prompt,
    // the band remains, and the single selection notice names the band that is left.
    canvas->DeleteSelection();
    EXPECT_TRUE(body->Items()->empty());
    EXPECT_EQ(UndoActions(), QStringList{"Delete Items"});
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0], ItemList{body});

    body->Selected = false;
    auto c = Put<PrintRect>(header, 0, 0, 10, 10, "C");
    auto d = Put<PrintRect>(body, 0, 0, 10, 10, "D");
    c->Selected = d->Selected = true;
    updatedBands.clear();
    // The items come from two bands, yet they share one undo step, the second in the list after
    // the earlier deletion. The update notice is sent once, for the body.
    canvas->DeleteSelection();
    EXPECT_EQ(updatedBands, (std::vector<std::shared_ptr<PrintBand>>{body}));
    EXPECT_EQ(canvas->aroUndo.size(), 2u);
}

} // namespace
} // namespace canvastest
