/*
 * Exercises copy, cut and paste, the context menu and two swatch widgets. Clipboard tests select
 * items, call the edit handlers and look at the clipboard, the items in the band and the alert
 * count. Menu tests set oMouseInBand themselves, build the menu with Event_ConstructContextualMenu
 * and hand one of its entries to Event_ContextualMenuAction, which relies on the click position
 * and band of the first call. The clipboard outlives a single test, so a test that pastes fills it
 * first.
 */
#include "CanvasFixture.h"

#include "support/CaptionFit.h"
#include "reports/kit/canvas/ColorCanvas.h"
#include "reports/kit/canvas/ShapeCanvas.h"
#include "reports/kit/layout/PrintStyle.h"
#include "reports/kit/styles/StyleDictionary.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMimeData>

namespace canvastest {
namespace {

// Goes through the direct children only, in menu order, so a submenu counts as one caption.
QStringList Captions(const MenuItem::Ptr& root)
{
    QStringList captions;
    for (const auto& child : root->Children())
        if (!child->IsSeparator())
            captions << child->Text;
    return captions;
}

// Looks at the direct children only and gives the first match. A null result is how tests show
// that an entry is absent.
MenuItem::Ptr Child(const MenuItem::Ptr& root, const QString& caption)
{
    for (const auto& child : root->Children())
        if (child->Text == caption)
            return child;
    return nullptr;
}

void PutOnClipboard(const QByteArray& bytes, const QString& type = DesignCanvas::ClipboardMimeType())
{
    // The clipboard takes ownership of this object, so it is not deleted here.
    auto* data = new QMimeData;
    data->setData(type, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

class CanvasClipboardTest : public CanvasFixture {};

TEST_F(CanvasClipboardTest, CopiedItemsPasteFiveOffUnderNewNamesAndSelected)
{
    auto body = AddBand("Body", 200);
    auto rect = Put<PrintRect>(body, 10, 10, 20, 20, "Rect1");
    auto line = PutLine(body, 10, 50, 60, 70);
    rect->Selected = line->Selected = true;
    canvas->HandleEditCopy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The type name is written out here, so a change to what ClipboardMimeType returns is noticed.
    ASSERT_TRUE(data && data->hasFormat("DorizaClipboardType"));
    EXPECT_FALSE(data->hasText());
    const QJsonArray array = QJsonDocument::fromJson(data->data(DesignCanvas::ClipboardMimeType())).array();
    ASSERT_EQ(array.size(), 2);
    EXPECT_EQ(array[0].toObject().value("type").toString(), "rect");
    EXPECT_EQ(array[1].toObject().value("type").toString(), "line");

    canvas->HandleEditPaste();
    ASSERT_EQ(body->Items()->size(), 4u);
    // Pasted items are appended in the order they were copied: 0 and 1 are the copied items, 2 is
    // the new rectangle and 3 the new line. The cast below relies on that order.
    const auto pastedRect = body->Items()->at(2);
    const auto& pastedLine = static_cast<PrintLine&>(*body->Items()->at(3));
    EXPECT_EQ(pastedRect->Left, 15);
    EXPECT_EQ(pastedRect->Top, 15);
    // Rect1 is still in the band, so the copy takes the next free number.
    EXPECT_EQ(pastedRect->UID(), "Rect2");
    EXPECT_NE(pastedLine.UID(), line->UID());
    // Both ends of the line move by five, so its extent stays 60 - 10 = 50 by 70 - 50 = 20. Moving
    // only Left and Top would change its length and slope.
    EXPECT_EQ(pastedLine.X2 - pastedLine.Left, 50);
    EXPECT_EQ(pastedLine.Y2 - pastedLine.Top, 20);
    // The copied items lose their selection, so a following edit acts on the pasted ones alone.
    EXPECT_EQ(canvas->SelectedItems(), (ItemList{pastedRect, body->Items()->at(3)}));
    EXPECT_TRUE(canvas->aroUndo.empty()) << "a paste records no step";
}

TEST_F(CanvasClipboardTest, TheEditMenuFollowsTheSelectionAndTheClipboard)
{
    auto header = AddBand("Header", 50);
    auto body = AddBand("Body", 100);
    auto a = Put<PrintRect>(header, 0, 0, 10, 10, "A");
    auto b = Put<PrintRect>(body, 0, 0, 10, 10, "B");
    // An empty array is enough for Paste to be offered, so the checks below turn on the selection
    // alone.
    PutOnClipboard("[]");
    a->Selected = b->Selected = true;
    auto state = canvas->CopyCutPasteState();
    EXPECT_FALSE(state.copy || state.cut || state.paste) << "items of two bands";

    canvas->DeselectAllItems();
    // A band cannot be copied itself, but it is a target for a paste.
    body->Selected = true;
    state = canvas->CopyCutPasteState();
    EXPECT_FALSE(state.copy);
    EXPECT_TRUE(state.paste) << "a band alone takes a paste";

    body->Selected = false;
    b->Selected = true;
    EXPECT_TRUE(canvas->CopyCutPasteState().copy);

    QGuiApplication::clipboard()->setText("plain words");
    EXPECT_FALSE(canvas->CopyCutPasteState().paste);
    // Called although the state forbids it: the handler checks the clipboard again, alerts once
    // and leaves the band as it was.
    canvas->HandleEditPaste();
    EXPECT_EQ(SystemAlert::Count(), 1);
    EXPECT_EQ(body->Items()->size(), 1u);
}

TEST_F(CanvasClipboardTest, OneBadElementRefusesThePasteWithNothingChanged)
{
    auto body = AddBand("Body", 100);
    auto rect = Put<PrintRect>(body, 0, 0, 10, 10, "Rect1");
    rect->Selected = true;
    // The valid element comes first, so a paste that inserted items while still reading would
    // leave one behind in the band.
    const QByteArray good = R"({"type":"rect","uid":"R","position":[1,2,3,4]})";
    // A position that is not an array, an unknown type, and an element that is not an object.
    for (const QByteArray& bad :
         {QByteArray(R"({"type":"rect","position":"nine"})"), QByteArray(R"({"type":"sound"})"), QByteArray("7")}) {
        PutOnClipboard("[" + good + "," + bad + "]");
        canvas->HandleEditPaste();
    }
    PutOnClipboard("{not json");
    canvas->HandleEditPaste();
    // One alert for each of the three bad arrays and one for the text that is not JSON.
    EXPECT_EQ(SystemAlert::Count(), 4);
    EXPECT_EQ(body->Items()->size(), 1u);
    EXPECT_TRUE(rect->Selected);
}

TEST_F(CanvasClipboardTest, CutDeletesTheItemsAndLeavesTheirBandSelected)
{
    auto body = AddBand("Body", 100);
    auto rect = Put<PrintRect>(body, 0, 0, 10, 10, "Rect1");
    rect->Selected = true;
    canvas->HandleEditCut();
    EXPECT_TRUE(body->Items()->empty());
    // With the band selected, the paste below has a target although the item is gone.
    EXPECT_EQ(canvas->SelectedItems(), ItemList{body});
    EXPECT_EQ(UndoActions(), QStringList{"Delete Items"});
    canvas->HandleEditPaste();
    ASSERT_EQ(body->Items()->size(), 1u);
    EXPECT_EQ(body->Items()->at(0)->UID(), "Rect1") << "no other item bears the name any more";
}

// ---- context menu ----

class CanvasMenuTest : public CanvasFixture {
protected:
    void SetUp() override
    {
        // The base comes first because Connect stores the data source in the canvas that it
        // creates.
        CanvasFixture::SetUp();
        // The canvas offers no context menu without a data source.
        Connect();
        // With no margins the first band starts at page position 0, 0, so click positions can be
        // read as band positions.
        canvas->SetMargins(0, 0, 0, 0, true);
    }
};

TEST_F(CanvasMenuTest, TheBandMenuAddsAtTheClickEvenWhenScrolled)
{
    auto body = AddBand("Body", 700);
    // An extent of 792 rows under a canvas 600 high leaves 192 rows to scroll, enough for the 100
    // below.
    canvas->SetExtent(612, 792);
    canvas->ScrollTo(0, 100);
    canvas->oMouseInBand = body;
    auto root = MenuItem::Make();
    ASSERT_TRUE(canvas->Event_ConstructContextualMenu(root, 40, 50));
    EXPECT_EQ(Captions(root),
              (QStringList{"Add Field", "Add Text", "Add Picture", "Add Rect", "Add Oval", "Edit Bands", "Minimize Band Size"}));
    // Cleared after the menu is built, so the two announcements counted below come from the action
    // alone.
    selections.clear();
    canvas->Event_ContextualMenuAction(Child(root, "Add Text"));
    ASSERT_EQ(body->Items()->size(), 1u);
    EXPECT_EQ(body->Items()->at(0)->Left, 40);
    // Row 50 on the canvas plus the 100 rows scrolled away.
    EXPECT_EQ(body->Items()->at(0)->Top, 150);
    EXPECT_EQ(selections.size(), 2u);

    // A field entry of the schema submenu adds that field.
    const auto fields = Child(root, "Add Field");
    ASSERT_TRUE(fields);
    const auto amount = fields->FindItem("orders.amount");
    ASSERT_TRUE(amount);
    canvas->Event_ContextualMenuAction(amount);
    EXPECT_EQ(body->Items()->size(), 2u);
}

TEST_F(CanvasMenuTest, NoMenuWithoutADataSourceOrOutsideEveryBand)
{
    auto body = AddBand("Body", 100);
    canvas->oMouseInBand = body;
    auto root = MenuItem::Make();
    // The click position decides as well as oMouseInBand: row 105 is in the strip at 100..110,
    // below the band's own rows.
    EXPECT_FALSE(canvas->Event_ConstructContextualMenu(root, 10, 105)) << "the band's strip";
    canvas->oDBWrapper.reset();
    // This point is inside the band, so only the absent data source can be the reason.
    EXPECT_FALSE(canvas->Event_ConstructContextualMenu(root, 10, 10));
    EXPECT_EQ(root->Count(), 0);
}

TEST_F(CanvasMenuTest, TheOneObjectMenuDisablesStackingAtTheFrontAndAppliesStyles)
{
    auto body = AddBand("Body", 100);
    Put<PrintRect>(body, 0, 0, 10, 10, "Back");
    // Appended last, so it is frontmost: there is nothing to move forward past, only backward.
    auto front = Put<PrintText>(body, 0, 0, 10, 10, "Front");
    front->Selected = true;
    canvas->oMouseInBand = body;
    auto style = NewDefaultStyle();
    style->Name = "Big";
    style->TextSize = 30;
    EnsureStyles().SetValue("Big", style);

    auto root = MenuItem::Make();
    ASSERT_TRUE(canvas->Event_ConstructContextualMenu(root, 5, 5));
    EXPECT_FALSE(Child(root, "Move Forward")->Enabled);
    EXPECT_FALSE(Child(root, "Move To Front")->Enabled);
    EXPECT_TRUE(Child(root, "Move Backward")->Enabled);
    // A null pointer: with a single item selected the entry is left out, not shown disabled.
    EXPECT_FALSE(Child(root, "Align Left Edges"));
    const auto styles = Child(root, "Styles");
    ASSERT_TRUE(styles);
    MenuItem::Ptr big;
    // Style entries have no caption, only a sample picture, so they are found by the style name in
    // Tag.
    for (const auto& entry : styles->Children())
        if (entry->Tag.toString() == "Big")
            big = entry;
    ASSERT_TRUE(big);
    canvas->Event_ContextualMenuAction(big);
    EXPECT_EQ(front->TextSize, 30);
    EXPECT_EQ(front->DorizaStyle, "Big");
    // Applying a style from the menu records no undo step.
    EXPECT_TRUE(canvas->aroUndo.empty());

    // With no band under the pointer the entries are shown disabled and do nothing.
    canvas->oMouseInBand.reset();
    root = MenuItem::Make();
    ASSERT_TRUE(canvas->Event_ConstructContextualMenu(root, 5, 5));
    EXPECT_FALSE(Child(root, "Move Backward")->Enabled);
    // The disabled entry is passed on directly to show that the action itself does nothing without
    // a band.
    canvas->Event_ContextualMenuAction(Child(root, "Move Backward"));
    EXPECT_TRUE(canvas->aroUndo.empty());
}

TEST_F(CanvasMenuTest, TheStylesSubmenuShowsEachStyleAsItsReadableSample)
{
    auto body = AddBand("Body", 100);
    Put<PrintText>(body, 0, 0, 10, 10, "Only")->Selected = true;
    canvas->oMouseInBand = body;
    auto style = NewDefaultStyle();
    style->Name = "Headline";
    style->TextSize = 24;
    EnsureStyles().SetValue("Headline", style);

    auto root = MenuItem::Make();
    ASSERT_TRUE(canvas->Event_ConstructContextualMenu(root, 5, 5));
    // Drawn on the kit's measuring graphics, which building the menu set up.
    const QImage sample = style->Draw();
    ASSERT_FALSE(sample.isNull());
    QMenu menu;
    // The handler is empty because no entry is triggered; only the look of the menu matters.
    root->FillMenu(&menu, [](const MenuItem::Ptr&) {});
    QMenu* styles = nullptr;
    for (QAction* action : menu.actions())
        if (action->menu() && action->text() == "Styles")
            styles = action->menu();
    ASSERT_NE(styles, nullptr);
    QAction* headline = nullptr;
    // Without a caption the entry is told by the size of its icon. An action without an icon gives
    // an invalid size from value(0), which cannot equal the sample's.
    for (QAction* action : styles->actions())
        if (action->text().isEmpty() && action->icon().availableSizes().value(0) == sample.size())
            headline = action;
    ASSERT_NE(headline, nullptr) << "an entry with no caption and the style's sample";
    const QRect cell = styles->actionGeometry(headline);
    // The cell must hold the whole sample; one laid out for a small menu icon could be too low for
    // a style of size 24.
    EXPECT_GE(cell.width(), sample.width());
    EXPECT_GE(cell.height(), sample.height());
}

TEST_F(CanvasMenuTest, MinimizeBandSizeUsesTheBandTheMenuOpenedOn)
{
    auto body = AddBand("Body", 200);
    Put<PrintRect>(body, 0, 40, 10, 47.5, "R");
    canvas->oMouseInBand = body;
    auto root = MenuItem::Make();
    ASSERT_TRUE(canvas->Event_ConstructContextualMenu(root, 5, 5));
    // The pointer may leave the band while the menu is open, so the action has to use the band
    // remembered when the menu was built.
    canvas->oMouseInBand.reset();
    canvas->Event_ContextualMenuAction(Child(root, "Minimize Band Size"));
    // The lower edge of the lowest item, 40 + 47.5, with the fraction kept.
    EXPECT_EQ(body->Height, 87.5);
    EXPECT_EQ(UndoActions(), QStringList{"Minimize Band Size"});
}

// ---- swatches ----

TEST_F(CanvasFixture, ASwatchKeepsItsColourWhenThePickerIsCancelledAndStillTellsItsHost)
{
    ColorCanvas swatch;
    swatch.resize(20, 20);
    swatch.cColor = FwColor(10, 20, 30);
    int downs = 0;
    swatch.MouseDown = [&](int, int) {
        ++downs;
        return false;
    };
    // An empty answer stands for a cancelled picker; the colour stays, but MouseDown is still
    // called once.
    prompts.answerColor(std::nullopt);
    swatch.Press(3, 3);
    EXPECT_EQ(swatch.cColor, FwColor(10, 20, 30));
    EXPECT_EQ(downs, 1);

    prompts.answerColor(QColor(200, 0, 0));
    swatch.Press(3, 3);
    EXPECT_EQ(swatch.cColor, FwColor(200, 0, 0));
    // The last pixel of the 20 by 20 swatch, so the colour fills it to the corner.
    EXPECT_EQ(swatch.grab().toImage().pixelColor(19, 19), QColor(200, 0, 0));
    EXPECT_TRUE(CaptionsFit(&swatch));

    ShapeCanvas sample;
    sample.resize(30, 30);
    // Without a sample the canvas is plain white.
    EXPECT_EQ(sample.grab().toImage().pixelColor(15, 15), QColor(Qt::white));
    RoundRectShape shape;
    shape.Width = 10;
    shape.Height = 10;
    shape.FillColor = FwColor(0, 0, 255);
    sample.oSample = shape;
    // The 10 by 10 shape is centred in the 30 by 30 canvas and covers about 10..20, so 15, 15 is
    // blue while 2, 2 keeps the background.
    EXPECT_EQ(sample.grab().toImage().pixelColor(15, 15), QColor(0, 0, 255));
    EXPECT_EQ(sample.grab().toImage().pixelColor(2, 2), QColor(Qt::white));
}

} // namespace
} // namespace canvastest
