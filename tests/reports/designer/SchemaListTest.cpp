/*
 * Checks the designer's schema list: the rows it builds from the data source and the report's
 * bands, and what selecting, double-clicking, dragging, dropping or deleting does between the list
 * and the canvas. The scroller decides what a row stands for, the list box holds the open and
 * selected state, and the canvas owns the bands and items. Rows exist only while their parent
 * folder is open, so the tests open folders from the outside in and look rows up by caption. Tests
 * that read item rows first connect, then change the canvas, call LoadObjectList and open the
 * folders.
 */
#include "DesignerFixture.h"

#include "platform/graphics/MeasureGraphics.h"
#include "reports/kit/designer/ccPAF_Scroller.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/propertylist/PAF_PropertyListCC.h"
#include "support/CaptionFit.h"

#include <cmath>

using namespace designertest;
using PAF_PrintKit::ItemList;
using PAF_PrintKit::PrintItem;

namespace {

// Works on the designer's own scroller and list, so a test sees the same links to the canvas, the
// property list and undo that the window uses.
class SchemaList : public DesignerFixture {
protected:
    ccPAF_Scroller& Scroller() { return *designer->Scroller(); }
    AlternatingList& List() { return *Scroller().lbSchema(); }
    // Reads column 0 from top to bottom, so the rows of an open folder appear directly after it
    // and those of a closed one are absent.
    QStringList Rows()
    {
        QStringList rows;
        for (int64_t row = 0; row < List().ListCount(); ++row)
            rows << List().Cell(row, 0);
        return rows;
    }
    // Returns the first row with exactly this caption. A missing caption records a failure without
    // stopping the test, and the caller goes on with -1. The number holds only until a folder
    // opens or closes above that row, so it is looked up again for each use.
    int64_t RowOf(const QString& text)
    {
        for (int64_t row = 0; row < List().ListCount(); ++row)
            if (List().Cell(row, 0) == text)
                return row;
        ADD_FAILURE() << "no row " << text.toStdString();
        return -1;
    }
    // The row must already be listed: "Fixtures" can be opened only after "Tables", and a band
    // only after "Report".
    void Open(const QString& text) { List().Expanded(RowOf(text), true); }
    // Gives the list a data source and one constant with a known value, which is listed as "Venue:
    // Hall". Connecting alone fills the top level, with no call to LoadObjectList.
    void ConnectShow()
    {
        ConnectTo(MakeShowData());
        designer->oDBWrapper->Constants()->SetValue("Venue", "Hall");
    }
};

TEST_F(SchemaList, WithoutDataSourceTheListIsEmpty)
{
    // Without a connection even the Report folder is left out, although the canvas is there.
    Scroller().LoadObjectList();
    EXPECT_EQ(List().ListCount(), 0);
    EXPECT_TRUE(List().HasBorder());
    EXPECT_TRUE(CaptionsFit(&Scroller()));
}

TEST_F(SchemaList, TheTopLevelShowsTheSectionsTheDataSourceHas)
{
    ConnectShow();
    EXPECT_EQ(Rows(), (QStringList{"Objects", "Constants", "Tables", "Report"}));
    // Each section starts closed, so the four captions are the whole list until a test opens one.
    for (int64_t row = 0; row < List().ListCount(); ++row) {
        EXPECT_TRUE(List().RowIsFolder(row));
        EXPECT_FALSE(List().Expanded(row));
    }
}

TEST_F(SchemaList, OpeningFoldersListsObjectsConstantsFieldsBandsAndItems)
{
    ConnectShow();
    // The field is added before the reload so that the Body folder has an item to show.
    Canvas().AddField("Fixtures.Channel");
    Scroller().LoadObjectList();
    Open("Objects");
    Open("Constants");
    Open("Tables");
    Open("Fixtures");
    Open("Report");
    // The item's name is taken from the canvas, so the expected rows below compare the list with
    // the item itself.
    const QString uid = Canvas().FindBand("Body")->Items()->front()->UID();
    Open("Body {Band}");
    // Header stays closed here, so its title item is not among the rows.
    EXPECT_EQ(Rows(), (QStringList{"Objects",
                                   "Text",
                                   "Image",
                                   "Line",
                                   "Rect",
                                   "Oval",
                                   "Barcode",
                                   "Constants",
                                   "Venue: Hall",
                                   "Tables",
                                   "Fixtures",
                                   "Channel",
                                   "Position",
                                   "Report",
                                   "ReportHeader {Band}",
                                   "Header {Band}",
                                   "Body {Band}",
                                   uid + " {Field: Fixtures.Channel}",
                                   "Footer {Band}",
                                   "ReportFooter {Band}"}));
    // An item's UID is its data name with a running number, here "Fixtures.Channel" and 1.
    EXPECT_EQ(uid, "Fixtures.Channel1");
    // The kind says how a row is treated, while the tag of a new-object row holds the text that a
    // drag of it carries, "New Barcode" rather than the caption "Barcode".
    EXPECT_EQ(Scroller().RowKind(RowOf("Barcode")), "NewItem");
    EXPECT_EQ(List().RowTag(RowOf("Barcode")).toString(), "New Barcode");
    EXPECT_FALSE(List().RowPicture(RowOf("Oval")).isNull());
    EXPECT_EQ(Scroller().RowKind(RowOf("Channel")), "Field");
    EXPECT_EQ(Scroller().RowKind(RowOf("Body {Band}")), "Bands");
    // Closing a folder drops its rows.
    List().Expanded(RowOf("Report"), false);
    // Report is the last section, so everything from its row to the end shrinks to that one
    // caption.
    EXPECT_EQ(Rows().mid(Rows().indexOf("Report")), QStringList{"Report"});
}

TEST_F(SchemaList, ItemRowsNameTheirKind)
{
    // The four forms of a caption: a field adds "Field: " and its data, a constant its bare data,
    // a rectangle its kind, and a barcode nothing but the UID.
    const struct {
        std::shared_ptr<PrintItem> item;
        const char* caption;
    } cases[] = {{[] {
                      auto f = std::make_shared<PAF_PrintKit::PrintField>();
                      f->Data = "T.f";
                      return f;
                  }(),
                  "U {Field: T.f}"},
                 {[] {
                      auto c = std::make_shared<PAF_PrintKit::PrintConstant>();
                      c->Data = "K";
                      return c;
                  }(),
                  "U {K}"},
                 {std::make_shared<PAF_PrintKit::PrintRect>(), "U {Rectangle}"},
                 {std::make_shared<PAF_PrintKit::PrintBarcode>(), "U"}};
    for (const auto& c : cases) {
        // All items get the same UID, so the captions differ only in what the kind adds.
        c.item->SetUIDUnchecked("U");
        EXPECT_EQ(ccPAF_Scroller::ItemCaption(*c.item), c.caption);
    }
}

TEST_F(SchemaList, DoubleClickingBarcodeAddsTheNextBarcodeToTheBody)
{
    ConnectShow();
    // A first barcode takes the number 1, so the one added from the list has to count on to
    // "Barcode2".
    Canvas().AddBarcode();
    ASSERT_EQ(Canvas().FindBand("Body")->Items()->back()->UID(), "Barcode1");
    Open("Objects");
    // The double-click handler takes no row; it acts on the list's current one, which must be set
    // first.
    List().ListIndex(RowOf("Barcode"));
    Scroller().lbSchema_DoubleClick();
    const auto body = Canvas().FindBand("Body");
    ASSERT_EQ(body->Items()->size(), 2u);
    const auto* barcode = dynamic_cast<PAF_PrintKit::PrintBarcode*>(body->Items()->back().get());
    ASSERT_TRUE(barcode);
    EXPECT_EQ(barcode->UID(), "Barcode2");
    EXPECT_EQ(barcode->BarcodeText, "123456");
    EXPECT_EQ(QRectF(barcode->Left, barcode->Top, barcode->Width, barcode->Height), QRectF(5, 5, 85, 40));
    // Undo texts count from 1, so the text at UndoCount is that of the latest step.
    EXPECT_EQ(designer->UndoText(designer->UndoCount()), "Add Barcode");
    EXPECT_EQ(Canvas().SelectedItems(), (ItemList{body->Items()->back()}));
}

TEST_F(SchemaList, DoubleClickingAFieldAddsItAndOtherRowsAddNothing)
{
    ConnectShow();
    Open("Tables");
    Open("Fixtures");
    Open("Constants");
    // The count is taken after the folders are open, so only a double-click could raise it.
    const int64_t steps = designer->UndoCount();
    // A constant can be dropped on the canvas, but a double-click on its row adds nothing, just as
    // on a folder.
    for (const char* row : {"Venue: Hall", "Fixtures", "Constants"}) {
        List().ListIndex(RowOf(row));
        Scroller().lbSchema_DoubleClick();
    }
    EXPECT_EQ(designer->UndoCount(), steps);
    List().ListIndex(RowOf("Position"));
    Scroller().lbSchema_DoubleClick();
    const auto* field = dynamic_cast<PAF_PrintKit::PrintField*>(Canvas().FindBand("Body")->Items()->back().get());
    ASSERT_TRUE(field);
    // The row shows only "Position"; the table name comes from the folder it lies in.
    EXPECT_EQ(field->FieldName, "Fixtures.Position");
    EXPECT_EQ(designer->UndoText(designer->UndoCount()), "Add Field");
}

TEST_F(SchemaList, DragsCarryFieldsConstantsAndNewObjectsButNeverFoldersBandsOrItems)
{
    ConnectShow();
    Canvas().AddRect();
    Scroller().LoadObjectList();
    // The order matters: Fixtures is listed once Tables is open, and the Body band once Report is.
    for (const char* folder : {"Objects", "Constants", "Tables", "Fixtures", "Report", "Body {Band}"})
        Open(folder);

    FwDragItem field;
    ASSERT_TRUE(List().MakeDragItem(RowOf("Channel"), field));
    EXPECT_EQ(field.Text, "Fixtures.Channel");
    EXPECT_EQ(field.DragPicture.depth(), 32);
    // The expected size is measured in the same font as the drag picture: the text's width plus
    // 12, rounded down, by one line's height.
    MeasureGraphics g;
    g.TextFont("Arial");
    g.TextSize(12);
    EXPECT_EQ(field.DragPicture.width(), int(std::floor(g.TextWidth("Fixtures.Channel") + 12)));
    EXPECT_EQ(field.DragPicture.height(), int(std::floor(g.TextHeight())));

    FwDragItem constant;
    ASSERT_TRUE(List().MakeDragItem(RowOf("Venue: Hall"), constant));
    EXPECT_EQ(constant.Text, "Venue: Hall");

    Scroller().iDragXOffSet = 7;
    FwDragItem oval;
    ASSERT_TRUE(List().MakeDragItem(RowOf("Oval"), oval));
    // The dragged text is what DropText later reads: "New " and the kind for an object,
    // "Table.Field" for a field, "Name: Value" for a constant.
    EXPECT_EQ(oval.Text, "New Oval");
    EXPECT_EQ(oval.DragPicture, ccPAF_Scroller::RowIcon("picOval.png"));

    FwDragItem refused;
    // The folders, the band and the item are all listed at this point, so the refusal comes from
    // their kind and not from a missing row.
    for (const char* row : {"Fixtures", "Body {Band}", "Rect1 {Rectangle}", "Objects"})
        EXPECT_FALSE(List().MakeDragItem(RowOf(row), refused)) << row;
}

TEST_F(SchemaList, ANewObjectDragMovesItsDropPointByThePressAndTheListPosition)
{
    ConnectShow();
    Open("Objects");
    // The press comes first because the drag reads the position it stored.
    Scroller().lbSchema_MouseDown(12, 40);
    FwDragItem item;
    // A start value other than 0 shows that the handler adds to DropLeft instead of replacing it:
    // 100 + 12 for the press, then the list's own x.
    item.DropLeft = 100;
    ASSERT_TRUE(Scroller().lbSchema_DragRow(item, RowOf("Text")));
    EXPECT_EQ(item.DropLeft, 100 + 12 + List().x());
    EXPECT_EQ(Scroller().iDragYOffset, 40);
}

TEST_F(SchemaList, DropsAddConstantsObjectsAndFieldsIntoTheBandUnderThePoint)
{
    ConnectShow();
    auto& canvas = Canvas();
    // Band 0 is the ReportHeader, so Header has index 1 and Body index 2.
    const auto& header = canvas.aroBands[1];
    const auto& body = canvas.aroBands[2];
    // Body is the third band, at top 128: a drop 20 below the canvas point, 10 per band above it.
    canvas.DropText(30, 128 + 20 + 20 + 12, "Fixtures.Channel");
    // The drop was at y = 180. Less 20 for the canvas point, 20 for the two bands above and 128
    // for the band's top, that leaves the item's Top of 12.
    ASSERT_EQ(body->Items()->size(), 1u);
    EXPECT_EQ(body->Items()->front()->Left, 30);
    EXPECT_EQ(body->Items()->front()->Top, 12);

    // The first band whose rows hold the point takes the drop: below the hidden
    // ReportHeader's rows (18 to 78, its band not yet laid out).
    canvas.DropText(40, 48 + 20 + 10 + 25, "Venue: Hall");
    // The drop was at y = 103, past the ReportHeader's last row at 78 and 25 into the Header.
    const auto* constant = dynamic_cast<PAF_PrintKit::PrintConstant*>(header->Items()->back().get());
    ASSERT_TRUE(constant);
    // The text before ": " becomes the key; the value after it is not part of it.
    EXPECT_EQ(constant->ConstantKey, "Venue");
    EXPECT_EQ(constant->UID(), "ConstantsVenue1");
    EXPECT_EQ(designer->UndoText(designer->UndoCount()), "Add Constant");

    // Three drops that must leave no undo step: a text with two colons, which is no constant, a
    // point below all bands, and an empty text. The first and last land at y = 83, inside the
    // Header, so it is the text that is refused there.
    const int64_t steps = designer->UndoCount();
    canvas.DropText(40, 48 + 20 + 10 + 5, "a: b: c");
    canvas.DropText(40, 5000, "New Rect");
    canvas.DropText(40, 48 + 20 + 10 + 5, "");
    EXPECT_EQ(designer->UndoCount(), steps);
    EXPECT_TRUE(canvas.SelectedItems().empty());

    // The object's name is matched without regard to case.
    canvas.DropText(40, 128 + 20 + 20 + 1, "new rect");
    EXPECT_TRUE(dynamic_cast<PAF_PrintKit::PrintRect*>(body->Items()->back().get()));
}

TEST_F(SchemaList, SelectionFollowsBetweenCanvasAndListWithoutFeedback)
{
    ConnectShow();
    Canvas().AddRect();
    Canvas().AddOval();
    Scroller().LoadObjectList();
    Open("Report");
    Open("Body {Band}");
    const auto& items = *Canvas().FindBand("Body")->Items();

    int changes = 0;
    // Both handlers are wrapped, not replaced, so the list and the canvas stay linked while the
    // calls are counted.
    const auto change = List().Change;
    List().Change = [&] {
        ++changes;
        change();
    };
    int canvasReports = 0;
    const auto selected = Canvas().SelectionChanged;
    Canvas().SelectionChanged = [&](const ItemList& list) {
        ++canvasReports;
        selected(list);
    };
    Canvas().SelectItems(items);
    EXPECT_TRUE(List().Selected(RowOf("Rect1 {Rectangle}")));
    EXPECT_TRUE(List().Selected(RowOf("Oval1 {Oval}")));
    EXPECT_GT(changes, 0);
    EXPECT_EQ(canvasReports, 1);                                       // the list's changes were not sent back
    EXPECT_EQ(designer->PList()->Rows().front()->Caption, "Position"); // two items: the several-items rows

    // The other way: a band row with items below it selects the band and those items.
    List().SetAllSelected(false);
    // The band's row is selected after the item's, yet the band comes first in the canvas
    // selection.
    List().Selected(RowOf("Rect1 {Rectangle}"), true);
    List().Selected(RowOf("Body {Band}"), true);
    EXPECT_EQ(Canvas().SelectedItems(), (ItemList{Canvas().FindBand("Body"), items[0]}));

    // Clearing the canvas selection empties the property list and keeps the list's.
    Canvas().SelectItems({});
    EXPECT_TRUE(designer->PList()->Rows().empty());
    EXPECT_TRUE(List().Selected(RowOf("Body {Band}")));
}

TEST_F(SchemaList, DeleteOnAnItemRowRemovesThatItemOnly)
{
    ConnectShow();
    Canvas().AddRect();
    Canvas().AddOval();
    Scroller().LoadObjectList();
    Open("Report");
    Open("Body {Band}");
    List().SetAllSelected(false);
    // Two item rows are selected, but Delete takes only the upper one and leaves Oval1.
    List().Selected(RowOf("Rect1 {Rectangle}"), true);
    List().Selected(RowOf("Oval1 {Oval}"), true);
    EXPECT_TRUE(List().KeyDownEvent("a")); // other keys are consumed
    EXPECT_EQ(Canvas().FindBand("Body")->Items()->size(), 2u);
    // Character 127 is Delete and 8 is Backspace. An answer of true means the scroller has used
    // the key up, and false leaves it to the list.
    EXPECT_TRUE(List().KeyDownEvent(QString(QChar(127))));
    const auto& items = *Canvas().FindBand("Body")->Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->UID(), "Oval1");
    // The band's open row shows what is left.
    EXPECT_FALSE(Rows().contains("Rect1 {Rectangle}"));
    // Over a row that is no item, the list gets the key.
    List().SetAllSelected(false);
    List().Selected(RowOf("Body {Band}"), true);
    EXPECT_FALSE(List().KeyDownEvent(QString(QChar(8))));
}

TEST_F(SchemaList, APropertyChangeRebuildsOpenBandsAndReselectsByWhatRowsStandFor)
{
    ConnectShow();
    Canvas().AddRect();
    Canvas().AddOval();
    Scroller().LoadObjectList();
    Open("Report");
    Open("Header {Band}");
    Open("Body {Band}");
    const auto oval = Canvas().FindBand("Body")->Items()->back();
    List().SetAllSelected(false);
    List().Selected(RowOf("Oval1 {Oval}"), true);
    // An item added to an earlier band shifts the rows below it.
    Canvas().aroBands[1]->Items()->push_back(std::make_shared<PAF_PrintKit::PrintRect>());
    // With the row moved and the caption changed, neither the old number nor the old text leads to
    // the oval; only the item itself does.
    oval->SetUIDUnchecked("Renamed");
    designer->PList_PropertyChanged("UID");
    EXPECT_TRUE(List().Selected(RowOf("Renamed {Oval}")));
}

TEST_F(SchemaList, UndoAndRedoRebuildTheOpenReportRowsFromTheRestoredBands)
{
    ConnectShow();
    Canvas().AddRect();
    Canvas().AddOval();
    Scroller().LoadObjectList();
    Open("Tables");
    Open("Report");
    Open("Header {Band}");
    Open("Body {Band}");
    // Tables is open as well, so the comparison after the undo covers folders outside the report.
    const QStringList before = Rows();
    // Delete the rectangle from its row, then take the step back as the windows do.
    List().SetAllSelected(false);
    List().Selected(RowOf("Rect1 {Rectangle}"), true);
    ASSERT_TRUE(List().KeyDownEvent(QString(QChar(127))));
    ASSERT_FALSE(Rows().contains("Rect1 {Rectangle}"));
    designer->Undo();
    Canvas().RefreshPList();
    EXPECT_EQ(Rows(), before); // the same folders open, the restored item listed again
    const auto& body = Canvas().FindBand("Body");
    ASSERT_EQ(body->Items()->size(), 2u);
    // These compare pointers: after an undo a row must stand for the band or item the canvas holds
    // now, not for one from before it.
    EXPECT_EQ(Scroller().RowBand(RowOf("Body {Band}")), body);
    EXPECT_EQ(Scroller().RowItem(RowOf("Rect1 {Rectangle}")), body->Items()->front());
    EXPECT_EQ(Scroller().RowItem(RowOf("Text1 {Report Title}")), Canvas().FindBand("Header")->Items()->front());

    // A row of the restored layout selects and deletes on the canvas.
    List().SetAllSelected(false);
    List().Selected(RowOf("Oval1 {Oval}"), true);
    EXPECT_EQ(Canvas().SelectedItems(), (ItemList{body->Items()->back()}));
    ASSERT_TRUE(List().KeyDownEvent(QString(QChar(127))));
    EXPECT_EQ(Canvas().FindBand("Body")->Items()->size(), 1u);
    EXPECT_FALSE(Rows().contains("Oval1 {Oval}"));

    // Redo follows the same way; a closed report folder stays closed.
    designer->Undo();
    // The redo takes away the oval that the undo had just brought back, so its row must be gone
    // again.
    designer->Redo();
    EXPECT_FALSE(Rows().contains("Oval1 {Oval}"));
    EXPECT_EQ(Scroller().RowItem(RowOf("Rect1 {Rectangle}")), Canvas().FindBand("Body")->Items()->front());
    List().Expanded(RowOf("Report"), false);
    designer->Undo();
    EXPECT_EQ(Rows().mid(Rows().indexOf("Report")), QStringList{"Report"});
}

TEST_F(SchemaList, TheBandEditorsAnswerIsWhatTheOpenReportRowsShowAtOnce)
{
    ConnectShow();
    Canvas().AddRect();
    Scroller().LoadObjectList();
    Open("Report");
    Open("Body {Band}");
    ASSERT_TRUE(Rows().contains("Rect1 {Rectangle}"));
    // The editor hands back new bands: the body goes, a group header comes.
    Canvas().BandEditor = [](const PAF_PrintKit::BandList& bands) -> std::optional<PAF_PrintKit::BandList> {
        PAF_PrintKit::BandList answer;
        // The bands that stay are handed back as clones, so a row that still pointed at its old
        // band would fail the RowBand checks below.
        for (const auto& band : bands)
            if (band->BandType != "Body")
                answer.push_back(band->Clone());
        auto group = std::make_shared<PAF_PrintKit::PrintBand>();
        group->BandType = "Break";
        group->GroupBy = "Fixtures.Channel";
        answer.push_back(group);
        return answer;
    };
    // No reload follows: EditBands itself has to bring the rows up to date.
    designer->EditBands();
    EXPECT_FALSE(Rows().contains("Body {Band}"));
    EXPECT_FALSE(Rows().contains("Rect1 {Rectangle}"));
    ASSERT_TRUE(Rows().contains("Break {Band}"));
    // The group was added at the end of the answer, so it is the canvas's last band.
    EXPECT_EQ(Scroller().RowBand(RowOf("Break {Band}")), Canvas().aroBands.back());
    EXPECT_EQ(Scroller().RowBand(RowOf("Header {Band}")), Canvas().FindBand("Header"));
}

} // namespace
