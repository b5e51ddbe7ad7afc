/*
 * Hosts the design canvas, its two scroll bars and a tree list side by side, and keeps the tree
 * and the canvas in step. Tree rows are filled when their parent expands: the tag of cell 0 names
 * a row's kind where one is set, and the row tag holds the object, key or text behind it. A
 * selection in the list goes to the canvas through SelectItems, and one on the canvas comes back
 * through SelectObjectsInSchema, with mbUpdatingSelection stopping the echo. When bands change,
 * their rows are collapsed and expanded again so that they are read anew from the canvas.
 */
#include "reports/kit/designer/ccPAF_Scroller.h"

#include "platform/files/AppResources.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/text/FwText.h"
#include "platform/graphics/MeasureGraphics.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/SCScrollBar.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/FieldInfo.h"
#include "reports/kit/datasource/TableViewInfo.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/imSplitter.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/propertylist/PAF_PropertyListCC.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"

#include <QHash>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSet>

#include <cmath>

using PAF_DatabaseKit::FieldInfo;
using PAF_DatabaseKit::TableViewInfo;
using PAF_PrintKit::ItemList;
using PAF_PrintKit::PrintBand;
using PAF_PrintKit::PrintItem;

namespace {

// Kinds of the leaf rows, kept as the tag of cell 0. Section and band rows carry an mStrings text
// there instead; constant, table and view rows get no kind at all.
const QString kNewItem = QStringLiteral("NewItem");
const QString kField = QStringLiteral("Field");
const QString kItem = QStringLiteral("Item");

// The type must match exactly, with no conversion, so a tag has to be stored as a shared_ptr of
// precisely T. A row that stands for something else gives null, which the callers use as their
// test.
template <typename T>
std::shared_ptr<T> tagAs(const QVariant& tag)
{
    return tag.metaType() == QMetaType::fromType<std::shared_ptr<T>>() ? tag.value<std::shared_ptr<T>>() : nullptr;
}

// The caption is what the list shows, while the key goes into the row tag, where double click and
// drag compare it.
struct NewObject {
    QString caption;
    QString picture;
    QString key;
};

// The six new-object rows, in list order.
QList<NewObject> newObjects()
{
    return {{mStrings::kText(), QStringLiteral("picText.png"), mStrings::New_Text()},
            {mStrings::Image(), QStringLiteral("picImage.png"), mStrings::New_Image()},
            {mStrings::Line(), QStringLiteral("picLine.png"), mStrings::New_Line()},
            {mStrings::Rect(), QStringLiteral("picRect.png"), mStrings::New_Rect()},
            {mStrings::Oval(), QStringLiteral("picOval.png"), mStrings::New_Oval()},
            {mStrings::Barcode(), QStringLiteral("picBarcode.png"), mDesignerStrings::New_Barcode()}};
}

} // namespace

// Creates the children at their design positions and wires their callbacks. The splitter comes
// last because imSplitter1_Open hands it the list, the canvas and the horizontal bar, which must
// exist by then.
ccPAF_Scroller::ccPAF_Scroller(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Scroller"));
    resize(568, 300);

    mDesigner = new PAF_PrintKit::DesignCanvas(this);
    mDesigner->setGeometry(241, 0, 312, 285);
    // Both texts must equal the object names given to the bars in the loop below.
    mDesigner->HScrollBarName = QStringLiteral("HScroll");
    mDesigner->VScrollBarName = QStringLiteral("VScroll");
    mDesigner->SelectionChanged = [this](const ItemList& items) { Designer_SelectionChanged(items); };
    // The outer callback is tested when the event arrives, not here, so the owner may set or clear
    // it at any time after construction.
    mDesigner->UndoChanged = [this] {
        if (UndoChanged)
            UndoChanged();
    };
    mDesigner->BandObjectsUpdated = [this](const std::shared_ptr<PrintBand>& band) { Designer_BandObjectsUpdated(band); };
    mDesigner->BandsReplaced = [this] { FollowRestoredBands(); };
    mDesigner->MouseCoordinates = [this](int64_t x, int64_t y) {
        if (MouseCoordinates)
            MouseCoordinates(x, y);
    };
    mDesigner->BandCoordinates = [this](const QString& type, int64_t x, int64_t y) {
        if (BandCoordinates)
            BandCoordinates(type, x, y);
    };

    // Each tuple holds the address of the member, so the loop fills mVScroll and mHScroll
    // themselves.
    for (auto [bar, name, orientation] :
         {std::tuple{&mVScroll, "VScroll", Qt::Vertical}, std::tuple{&mHScroll, "HScroll", Qt::Horizontal}}) {
        // The canvas binds the bars by name when it opens; they tell it of their moves themselves.
        *bar = new SCScrollBar(orientation, this);
        (*bar)->setObjectName(QLatin1String(name));
        (*bar)->setRange(0, 100);
        (*bar)->setSingleStep(1);
        (*bar)->setPageStep(20);
        (*bar)->setTracking(true);
    }
    mVScroll->setGeometry(552, 0, 16, 284);
    mHScroll->setGeometry(241, 284, 311, 16);

    mSchema = new AlternatingList(this);
    mSchema->setObjectName(QStringLiteral("lbSchema"));
    mSchema->setGeometry(0, 0, 230, 300);
    mSchema->ColumnCount(1);
    mSchema->HasHeading(false);
    mSchema->Hierarchical(true);
    mSchema->EnableDrag(true);
    mSchema->AllowRowReorder(false);
    mSchema->SelectionType(1);
    mSchema->HasHorizontalScrollbar(false);
    mSchema->HasBorder(true);
    mSchema->DoubleClick = [this] { lbSchema_DoubleClick(); };
    mSchema->ExpandRow = [this](int64_t row) { lbSchema_ExpandRow(row); };
    mSchema->DragRow = [this](FwDragItem& item, int64_t row) { return lbSchema_DragRow(item, row); };
    mSchema->CellTextPaint = [this](FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y) {
        return lbSchema_CellTextPaint(g, row, column, x, y);
    };
    mSchema->Change = [this] { lbSchema_Change(); };
    mSchema->KeyDown = [this](const QString& key) { return lbSchema_KeyDown(key); };
    mSchema->MouseDown = [this](int64_t x, int64_t y) { return lbSchema_MouseDown(x, y); };

    mSplitter = new imSplitter(this);
    mSplitter->setObjectName(QStringLiteral("imSplitter1"));
    mSplitter->setGeometry(230, 0, 10, 300);
    mSplitter->DockBefore = mSplitter->DockAfter = true;
    mSplitter->DockBeforeSize = mSplitter->DockAfterSize = 40;
    mSplitter->DoubleClickAction = 0;
    mSplitter->MinBeforeArea(30);
    mSplitter->MinAfterArea(20);
    mSplitter->Open = [this](imSplitter*) { imSplitter1_Open(); };
    mSplitter->Event_Open();
}

// Qt deletes the child widgets in the QWidget base destructor, which runs after this class's own
// members are gone. Callbacks that capture this are therefore cleared while the object is still
// whole.
ccPAF_Scroller::~ccPAF_Scroller()
{
    // The canvas outlives nothing of ours, but its callbacks must not reach a half-destroyed host.
    mDesigner->SelectionChanged = nullptr;
    mDesigner->UndoChanged = nullptr;
    mDesigner->BandObjectsUpdated = nullptr;
    mDesigner->BandsReplaced = nullptr;
    mDesigner->MouseCoordinates = nullptr;
    mDesigner->BandCoordinates = nullptr;
    mSchema->Change = nullptr;
}

// The list goes to one side of the splitter and the canvas with its horizontal bar to the other.
// The vertical bar is not added, as its horizontal place depends on the widget's width alone. The
// limits 40 and 400 replace the 30 and 20 from the constructor.
void ccPAF_Scroller::imSplitter1_Open()
{
    mSplitter->AddControl(mSchema, true);
    mSplitter->AddControl(mDesigner, false);
    mSplitter->AddControl(mHScroll, false);
    mSplitter->MinBeforeArea(40);
    mSplitter->MinAfterArea(400);
}

// The children get their new geometry first, so that the canvas redraws and updates its scrolling
// with the final size.
void ccPAF_Scroller::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutChildren();
    HandleResize();
}

void ccPAF_Scroller::LayoutChildren()
{
    // The anchors of the design: the list and the splitter keep their width,
    // the canvas and the horizontal bar stretch, the vertical bar keeps to the right.
    const int w = width(), h = height();
    mSchema->setGeometry(mSchema->x(), 0, mSchema->width(), h);
    mSplitter->setGeometry(mSplitter->x(), 0, mSplitter->width(), h);
    // Follows the splitter as it moves. At the starting geometry this is 230 + 10 + 1 = 241, and
    // with a size of 568 by 300 the canvas becomes 568 - 15 - 241 = 312 wide and 300 - 15 = 285
    // high, the same values as in the constructor.
    const int canvasLeft = mSplitter->x() + mSplitter->width() + 1;
    // A widget narrower than the list and splitter would give a negative size, so it is held at 0.
    mDesigner->setGeometry(canvasLeft, 0, std::max(0, w - 15 - canvasLeft), std::max(0, h - 15));
    mVScroll->setGeometry(w - 16, 0, 16, std::max(0, h - 16));
    mHScroll->setGeometry(canvasLeft, h - 16, std::max(0, w - 16 - canvasLeft), 16);
}

// Until the canvas is initialized, a resize only moves the children. The property list is optional
// and is repainted only when one is attached.
void ccPAF_Scroller::HandleResize()
{
    if (!mDesigner->Initialized)
        return;
    mDesigner->Invalidate(false);
    mDesigner->ScrollbarValueChanged();
    if (oPropertyList)
        oPropertyList->update();
}

// ---- rows ------------------------------------------------------------------------

QString ccPAF_Scroller::RowKind(int64_t row) const { return mSchema->CellTag(row, 0).toString(); }

// This and the next three lookups read the same row tag as different types. At most one of them is
// non-null for a given row, so callers can probe them in turn.
std::shared_ptr<PrintBand> ccPAF_Scroller::RowBand(int64_t row) const { return tagAs<PrintBand>(mSchema->RowTag(row)); }

std::shared_ptr<PrintItem> ccPAF_Scroller::RowItem(int64_t row) const { return tagAs<PrintItem>(mSchema->RowTag(row)); }

std::shared_ptr<FieldInfo> ccPAF_Scroller::RowField(int64_t row) const { return tagAs<FieldInfo>(mSchema->RowTag(row)); }

std::shared_ptr<TableViewInfo> ccPAF_Scroller::RowTableView(int64_t row) const
{
    return tagAs<TableViewInfo>(mSchema->RowTag(row));
}

// The first matching cast wins, so a type that derives from another listed type has to be tested
// before its base. A text item with UID "Text1" and data "Total" reads "Text1 {Total}"; a type
// matching no cast shows its UID alone.
QString ccPAF_Scroller::ItemCaption(const PrintItem& item)
{
    if (const auto* field = dynamic_cast<const PAF_PrintKit::PrintField*>(&item))
        return item.UID() + QStringLiteral(" {Field: ") + field->Data + QLatin1Char('}');
    if (const auto* text = dynamic_cast<const PAF_PrintKit::PrintText*>(&item))
        return item.UID() + QStringLiteral(" {") + text->Data + QLatin1Char('}');
    if (dynamic_cast<const PAF_PrintKit::PrintImage*>(&item))
        return item.UID() + QStringLiteral(" {Image}");
    if (dynamic_cast<const PAF_PrintKit::PrintOval*>(&item))
        return item.UID() + QStringLiteral(" {Oval}");
    if (dynamic_cast<const PAF_PrintKit::PrintRect*>(&item))
        return item.UID() + QStringLiteral(" {Rectangle}");
    if (dynamic_cast<const PAF_PrintKit::PrintLine*>(&item))
        return item.UID() + QStringLiteral(" {Line}");
    return item.UID();
}

QImage ccPAF_Scroller::RowIcon(const QString& name) { return AppResources::Picture(name, false); }

// The caption is stored as the kind too. lbSchema_ExpandRow needs it to choose what to fill in,
// and lbSchema_CellTextPaint needs it to recognize a section.
void ccPAF_Scroller::AddFolderRow(const QString& caption)
{
    mSchema->AddFolder(caption);
    mSchema->CellTag(mSchema->LastIndex(), 0, caption);
}

// Rebuilds the list down to its top-level sections; their rows are added only on expansion.
// Without a database wrapper the list stays empty, the report section included, and the table and
// view sections appear only when there is something to put in them.
void ccPAF_Scroller::LoadObjectList()
{
    mSchema->RemoveAllRows();
    const auto& wrapper = mDesigner->oDBWrapper;
    if (!wrapper)
        return;
    AddFolderRow(mStrings::Objects());
    AddFolderRow(mStrings::Constants());
    if (!wrapper->ListTables().empty())
        AddFolderRow(mStrings::Tables());
    if (!wrapper->ListViews().empty())
        AddFolderRow(mStrings::Views());
    AddFolderRow(mStrings::Report());
}

// The row tag gets the key rather than the shown caption. LastIndex is read straight after AddRow
// so that the tags land on the row just added.
void ccPAF_Scroller::Handle_ExpandObjects()
{
    for (const NewObject& object : newObjects()) {
        mSchema->AddRow({object.caption});
        const int64_t row = mSchema->LastIndex();
        mSchema->RowPicture(row, RowIcon(object.picture));
        mSchema->RowTag(row, object.key);
        mSchema->CellTag(row, 0, kNewItem);
    }
}

// The joined text serves as caption and as row tag, so a constant "Title" with the value "Sales"
// is tagged "Title: Sales". lbSchema_DragRow knows a constant by that ": ", so the separator must
// stay the same in both places.
void ccPAF_Scroller::Handle_ExpandConstants()
{
    const auto& wrapper = mDesigner->oDBWrapper;
    if (!wrapper)
        return;
    const std::shared_ptr<Dictionary> constants = wrapper->Constants();
    if (!constants)
        return;
    for (int64_t i = 0; i < constants->Count(); ++i) {
        const QString name = constants->Key(i);
        const QString text = name + QStringLiteral(": ") + constants->Value(name).toString();
        mSchema->AddRow({text});
        mSchema->RowTag(mSchema->LastIndex(), text);
    }
}

// Table rows get no kind, which sends their expansion to the last branch of lbSchema_ExpandRow,
// where the row tag set here leads to the fields.
void ccPAF_Scroller::Handle_ExpandTables()
{
    if (!mDesigner->oDBWrapper)
        return;
    for (const auto& table : mDesigner->oDBWrapper->ListTables()) {
        mSchema->AddFolder(table->Name);
        mSchema->RowTag(mSchema->LastIndex(), QVariant::fromValue(table));
    }
}

// Views are tagged the same way as tables, so Handle_ExpandToFields serves both.
void ccPAF_Scroller::Handle_ExpandViews()
{
    if (!mDesigner->oDBWrapper)
        return;
    for (const auto& view : mDesigner->oDBWrapper->ListViews()) {
        mSchema->AddFolder(view->Name);
        mSchema->RowTag(mSchema->LastIndex(), QVariant::fromValue(view));
    }
}

// Also reached for any row whose kind matches no section or band; a row tag that is no table or
// view adds nothing.
void ccPAF_Scroller::Handle_ExpandToFields(int64_t row)
{
    const auto table = RowTableView(row);
    if (!table)
        return;
    for (const auto& field : table->ListFields()) {
        mSchema->AddRow({field->FieldName});
        const int64_t added = mSchema->LastIndex();
        mSchema->CellTag(added, 0, kField);
        mSchema->RowTag(added, QVariant::fromValue(field));
    }
}

// Adds one folder per band in the canvas's order. The tag shares ownership, so a band that the
// canvas has replaced stays alive until its row is dropped, and the row must be rebuilt to point
// at the new one.
void ccPAF_Scroller::Handle_ExpandReport()
{
    for (const auto& band : mDesigner->aroBands) {
        if (!band)
            continue;
        mSchema->AddFolder(band->BandType + QStringLiteral(" {Band}"));
        const int64_t added = mSchema->LastIndex();
        mSchema->CellTag(added, 0, mStrings::Bands());
        mSchema->RowTag(added, QVariant::fromValue(band));
    }
}

// A band without an item list, and empty slots within a list, add no rows.
void ccPAF_Scroller::Handle_ExpandBands(int64_t row)
{
    const auto band = RowBand(row);
    if (!band || !band->Items())
        return;
    for (const auto& item : *band->Items()) {
        if (!item)
            continue;
        mSchema->AddRow({ItemCaption(*item)});
        const int64_t added = mSchema->LastIndex();
        mSchema->CellTag(added, 0, kItem);
        mSchema->RowTag(added, QVariant::fromValue(item));
    }
}

// ---- list events -----------------------------------------------------------------

void ccPAF_Scroller::lbSchema_ExpandRow(int64_t row)
{
    // Table and view rows have an empty kind and match none of the comparisons, so the final
    // branch is theirs.
    const QString kind = RowKind(row);
    if (fw::TextEquals(kind, mStrings::Objects()))
        Handle_ExpandObjects();
    else if (fw::TextEquals(kind, mStrings::Constants()))
        Handle_ExpandConstants();
    else if (fw::TextEquals(kind, mStrings::Tables()))
        Handle_ExpandTables();
    else if (fw::TextEquals(kind, mStrings::Views()))
        Handle_ExpandViews();
    else if (fw::TextEquals(kind, mStrings::Report()))
        Handle_ExpandReport();
    else if (fw::TextEquals(kind, mStrings::Bands()))
        Handle_ExpandBands(row);
    else
        Handle_ExpandToFields(row);
}

// Adds the object behind the current row to the canvas. Folders are left out, so only new-object
// and field rows have an effect; for constants and existing items RowField gives null and nothing
// happens.
void ccPAF_Scroller::lbSchema_DoubleClick()
{
    const int64_t row = mSchema->ListIndex();
    if (row < 0 || row >= mSchema->ListCount() || mSchema->RowIsFolder(row))
        return;
    if (fw::TextEquals(RowKind(row), kNewItem)) {
        const QString key = mSchema->RowTag(row).toString();
        if (fw::TextEquals(key, mStrings::New_Text()))
            mDesigner->AddText();
        else if (fw::TextEquals(key, mStrings::New_Line()))
            mDesigner->AddLine();
        else if (fw::TextEquals(key, mStrings::New_Image()))
            mDesigner->AddPicture();
        else if (fw::TextEquals(key, mStrings::New_Rect()))
            mDesigner->AddRect();
        else if (fw::TextEquals(key, mStrings::New_Oval()))
            mDesigner->AddOval();
        else if (fw::TextEquals(key, mDesignerStrings::New_Barcode()))
            mDesigner->AddBarcode();
        // A new-object row ends here even when its key matched nothing, so it is never tried as a
        // field.
        return;
    }
    if (const auto field = RowField(row))
        mDesigner->AddField(field->GetFullName());
}

// Prepares the text and picture of a drag. The text is a field's full name, a constant's "name:
// value" or a new object's key. Folders, bands and items already on the canvas are refused.
bool ccPAF_Scroller::lbSchema_DragRow(FwDragItem& item, int64_t row)
{
    if (mSchema->RowIsFolder(row))
        return false;
    if (RowItem(row) || RowBand(row))
        return false;
    if (const auto field = RowField(row)) {
        item.Text = field->GetFullName();
    } else {
        const QString tag = mSchema->RowTag(row).toString();
        // Because ": " marks a constant, the key of a new object must not contain it, or the row
        // would be dragged as a constant and get no picture.
        if (tag.contains(QStringLiteral(": "))) {
            item.Text = tag;
        } else {
            // These keys and pictures repeat those of newObjects. A new kind of object has to be
            // added there, here and in lbSchema_DoubleClick.
            const QList<std::pair<QString, QString>> captions
                = {{mStrings::New_Text(), QStringLiteral("picText.png")},
                   {mStrings::New_Image(), QStringLiteral("picImage.png")},
                   {mStrings::New_Rect(), QStringLiteral("picRect.png")},
                   {mStrings::New_Oval(), QStringLiteral("picOval.png")},
                   {mStrings::New_Line(), QStringLiteral("picLine.png")},
                   {mDesignerStrings::New_Barcode(), QStringLiteral("picBarcode.png")}};
            for (const auto& [caption, picture] : captions)
                if (fw::TextEquals(tag, caption)) {
                    item.DragPicture = RowIcon(picture);
                    item.Text = tag;
                    break;
                }
        }
    }
    MeasureGraphics& g = mDesigner->Measure();
    g.TextFont(QStringLiteral("Arial"));
    g.TextSize(12);
    // Only new objects have a picture by now; for fields and constants one is drawn from the text
    // itself.
    if (item.DragPicture.isNull()) {
        if (item.Text.isEmpty())
            return true;
        // The 12 is added before rounding down, so a text 40.6 wide gives a picture 52 wide.
        const int w = int(std::floor(g.TextWidth(item.Text) + 12));
        const int h = int(std::floor(g.TextHeight()));
        // At least one pixel each way, since a QImage of zero size is null and cannot be painted
        // on.
        QImage picture(std::max(1, w), std::max(1, h), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setPen(Qt::black);
        // The point is the start of the baseline, so the 12 leaves room above it for the letters.
        p.drawText(QPointF(0, 12), item.Text);
        p.end();
        item.DragPicture = picture;
        return true;
    }
    // Shifts the drop by where the mouse went down in the list plus the list's own left edge: a
    // press at 30 in a list at 0 adds 30. Only pictured new objects come this far, as drags with
    // drawn text have already returned.
    item.DropLeft += iDragXOffSet + mSchema->x();
    return true;
}

// Draws the section captions in bold blue and leaves other rows, and selected ones, to the list.
// At depth 0 the text starts at 0 * 16 + 16 + 2 = 18.
bool ccPAF_Scroller::lbSchema_CellTextPaint(FwGraphics& g, int64_t row, int64_t, int64_t, int64_t)
{
    if (mSchema->Selected(row))
        return false;
    const QString text = mSchema->Cell(row, 0);
    const QStringList sections
        = {mStrings::Tables(), mStrings::Views(), mStrings::Objects(), mStrings::Report(), mStrings::Constants()};
    if (!std::any_of(sections.begin(), sections.end(), [&](const QString& s) { return fw::TextEquals(s, text); }))
        return false;
    // The text alone is not enough: a table could be named like a section, but its row has no kind
    // and so keeps the normal look.
    if (!fw::TextEquals(RowKind(row), text))
        return false;
    g.Bold(true);
    g.ForeColor(QColor(0, 0, 255));
    // The section rows keep the tree's indent and triangle; their text starts where the list's would.
    g.DrawString(text, double(mSchema->RowDepth(row) * 16 + 16 + 2), 14);
    return true;
}

// Passes the selected band and item rows to the canvas, or an empty list when only other rows are
// selected. The flag check keeps selections made by this class from being sent back to the canvas
// they came from.
void ccPAF_Scroller::lbSchema_Change()
{
    if (mSchema->ListIndex() < 0 || mbUpdatingSelection)
        return;
    ItemList items;
    for (int64_t row = 0; row < mSchema->ListCount(); ++row) {
        if (!mSchema->Selected(row))
            continue;
        const QString kind = RowKind(row);
        if (fw::TextEquals(kind, mStrings::Bands())) {
            // A band drops whatever was gathered above it, while items below it are still added.
            // With an item, a band and a second item selected in that order, the canvas gets the
            // band and the second item.
            items.clear();
            if (const auto band = RowBand(row))
                items.push_back(band);
        } else if (kind == kItem) {
            if (const auto item = RowItem(row))
                items.push_back(item);
        }
    }
    mDesigner->SelectItems(items);
}

// Deletes the item of the current row. Keys other than the two delete keys return early, and rows
// that are not items delete nothing.
bool ccPAF_Scroller::lbSchema_KeyDown(const QString& key)
{
    const int64_t row = mSchema->ListIndex();
    if (row < 0)
        return true;
    // The key comes from the key event itself: Backspace (8) or forward Delete (127).
    if (key != QString(QChar(8)) && key != QString(QChar(127)))
        return true;
    if (RowKind(row) != kItem)
        return false;
    // DeleteSelection works on the canvas's selection, so the item is selected there first. The
    // local shared_ptr keeps it alive even if its row disappears along the way.
    if (const auto item = RowItem(row)) {
        mDesigner->SelectItems({item});
        mDesigner->DeleteSelection();
    }
    return true;
}

// Remembers the press point for lbSchema_DragRow, which adds the horizontal part to the drop
// position.
bool ccPAF_Scroller::lbSchema_MouseDown(int64_t x, int64_t y)
{
    iDragXOffSet = x;
    iDragYOffset = y;
    return false;
}

// ---- selection -------------------------------------------------------------------

void ccPAF_Scroller::Designer_SelectionChanged(const ItemList& items)
{
    // The property list is updated before the tree rows. With nothing selected it receives
    // nullopt, and the tree rows are left as they are.
    if (!oPropertyList)
        return;
    try {
        if (!items.empty()) {
            BuildPropertyListTemplate(items);
            SelectObjectsInSchema(items);
        } else {
            oPropertyList->Update(std::nullopt);
        }
    } catch (...) {
        // The side views may fail to follow; the canvas and the toolbar still do.
    }
    mDesigner->Invalidate(false);
    if (PerformUpdateToolbar)
        PerformUpdateToolbar();
}

// An empty list is accepted without effect, but a missing property list throws.
// Designer_SelectionChanged checks for one beforehand, so the exception concerns other callers.
void ccPAF_Scroller::BuildPropertyListTemplate(const ItemList& items)
{
    if (items.empty())
        return;
    if (!oPropertyList)
        throw NilObjectException(QStringLiteral("ccPAF_Scroller.BuildPropertyListTemplate"));
    oPropertyList->Update(PAF_PropertyListKit::BuildPropertyList(items, mDesigner->oDBWrapper));
}

// Makes the band and item rows match the canvas's selection, deselecting those not in it; rows of
// other kinds are not touched.
void ccPAF_Scroller::SelectObjectsInSchema(const ItemList& items)
{
    mbUpdatingSelection = true;
    // Clears the flag on every way out, exceptions included. Designer_SelectionChanged swallows
    // those, and a flag left set would make lbSchema_Change ignore all later selections by the
    // user.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{mbUpdatingSelection};
    // Bands are matched by object identity, items by their UID.
    std::vector<const PrintBand*> bands;
    QStringList names;
    for (const auto& item : items) {
        if (const auto* band = dynamic_cast<const PrintBand*>(item.get()))
            bands.push_back(band);
        else if (item)
            names << item->UID();
    }
    const int64_t count = mSchema->ListCount();
    for (int64_t row = 0; row < count; ++row) {
        const QString kind = RowKind(row);
        if (kind == kItem) {
            const auto item = RowItem(row);
            mSchema->Selected(row, item && names.contains(item->UID()));
        }
        if (fw::TextEquals(kind, mStrings::Bands())) {
            const auto band = RowBand(row);
            mSchema->Selected(row, band && std::find(bands.begin(), bands.end(), band.get()) != bands.end());
        }
    }
}

void ccPAF_Scroller::Designer_BandObjectsUpdated(const std::shared_ptr<PrintBand>& band) { UpdateBandObjects(band); }

// Rebuilds the item rows of one band. If the report section or the band's row is collapsed there
// is nothing to do, because the next expansion reads the current items anyway.
void ccPAF_Scroller::UpdateBandObjects(const std::shared_ptr<PrintBand>& band)
{
    int64_t start = 0;
    for (int64_t row = 0; row < mSchema->ListCount(); ++row) {
        if (fw::TextEquals(RowKind(row), mStrings::Report())) {
            if (!mSchema->Expanded(row))
                return;
            start = row;
            break;
        }
    }
    for (int64_t row = start; row < mSchema->ListCount(); ++row) {
        if (!fw::TextEquals(RowKind(row), mStrings::Bands()) || RowBand(row) != band)
            continue;
        if (!mSchema->Expanded(row))
            return;
        // Collapsing drops the old item rows, and expanding runs lbSchema_ExpandRow, which reads
        // the band's items again.
        mSchema->Expanded(row, false);
        mSchema->Expanded(row, true);
        return;
    }
}

// Notes which band rows are open, rebuilds the report section from the canvas's present bands and
// opens the same ones again. A collapsed section needs none of this, since it is filled when it
// next opens.
void ccPAF_Scroller::FollowRestoredBands()
{
    // The restored bands and items are new objects: rows left holding the
    // replaced ones would select and delete nothing, and the restored items
    // would have no row.
    int64_t report = -1;
    for (int64_t row = 0; row < mSchema->ListCount(); ++row)
        if (mSchema->RowDepth(row) == 0 && fw::TextEquals(RowKind(row), mStrings::Report())) {
            report = row;
            break;
        }
    if (report < 0 || !mSchema->Expanded(report))
        return;
    // A band row is known again by its caption and how many rows of that
    // caption come before it.
    const auto bandRows = [this, report](const std::function<void(int64_t row, const QString& key)>& visit) {
        QHash<QString, int> seen;
        // The section ends at the next row of depth 0. The count is read on every pass because
        // visit may expand a row and so lengthen the list.
        for (int64_t row = report + 1; row < mSchema->ListCount() && mSchema->RowDepth(row) > 0; ++row)
            if (fw::TextEquals(RowKind(row), mStrings::Bands())) {
                const QString caption = mSchema->Cell(row, 0);
                // The postfix increment numbers equal captions from 0: two rows "Body {Band}" get
                // the keys "Body {Band}", line break, 0 and the same with 1. They stay distinct as
                // long as their order is kept.
                visit(row, caption + QLatin1Char('\n') + QString::number(seen[caption]++));
            }
    };
    // Keys are kept rather than row numbers, which no longer hold after the rebuild.
    QSet<QString> open;
    bandRows([&](int64_t row, const QString& key) {
        if (mSchema->Expanded(row))
            open.insert(key);
    });
    // Rows dropped while selected must not hand a selection back to the canvas.
    const QScopedValueRollback<bool> updating(mbUpdatingSelection, true);
    mSchema->Expanded(report, false);
    mSchema->Expanded(report, true);
    // Opening a band inserts its item rows right below it. The walk then passes over them by their
    // kind, so they do not disturb the numbering of the bands that follow.
    bandRows([&](int64_t row, const QString& key) {
        if (open.contains(key))
            mSchema->Expanded(row, true);
    });
}

// Rebuilds the rows of the open bands and then restores the list's selection. The two vectors run
// in parallel, one entry per selected row. The stored addresses are only compared, never
// dereferenced.
void ccPAF_Scroller::RefreshDesignerObjects()
{
    // The rows are found again by what they stand for, not by their index,
    // since rebuilt bands may have more or fewer rows above a selected one.
    std::vector<const void*> selected;
    std::vector<int64_t> indices;
    for (int64_t row = 0; row < mSchema->ListCount(); ++row) {
        if (!mSchema->Selected(row))
            continue;
        indices.push_back(row);
        // A row that is neither item nor band, such as a section or a field, gets a null entry and
        // is later found by its index.
        if (const auto item = RowItem(row))
            selected.push_back(item.get());
        else if (const auto band = RowBand(row))
            selected.push_back(band.get());
        else
            selected.push_back(nullptr);
    }
    for (const auto& band : mDesigner->aroBands)
        if (band)
            UpdateBandObjects(band);
    for (size_t i = 0; i < indices.size(); ++i) {
        // Selects the first row standing for the same object. If the object has no row any more,
        // this entry selects nothing.
        if (selected[i]) {
            for (int64_t row = 0; row < mSchema->ListCount(); ++row) {
                const auto item = RowItem(row);
                const auto band = RowBand(row);
                if ((item && item.get() == selected[i]) || (band && band.get() == selected[i])) {
                    mSchema->Selected(row, true);
                    break;
                }
            }
        } else if (indices[i] < mSchema->ListCount()) {
            // The bounds check above is needed because the rebuilt list may be shorter than
            // before.
            mSchema->Selected(indices[i], true);
        }
    }
}
