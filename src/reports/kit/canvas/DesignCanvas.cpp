/*
 * Holds the designer's working state of a report page: its bands and their items, the page
 * measures, the selection and the undo and redo histories. A band's Top leaves out the caption
 * strips above it, so hit tests find the band first and then take off its offsets and strips to
 * reach its items. Page and band edits take a ReportUndo snapshot before they change anything, and
 * RestoreUndo puts one back through ReplaceBands and SetPage. Listeners hear of changes through
 * callbacks such as SelectionChanged and UndoChanged, the selection either at once or after a
 * short timer.
 */
#include "reports/kit/canvas/DesignCanvas.h"

#include "platform/text/FwText.h"
#include "platform/graphics/MeasureGraphics.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintStyle.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitMeasureGraphics.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/kit/styles/StyleDictionary.h"

#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace PAF_PrintKit {

namespace {

// The histories keep this many entries; one more is dropped from the front.
constexpr size_t kHistoryEntries = 26;
// Each band is followed by a caption strip (its resize bar) this high.
constexpr int64_t kStrip = 10;

void appendBounded(ReportUndoList& list, std::shared_ptr<ReportUndo> entry)
{
    if (list.size() >= kHistoryEntries)
        list.erase(list.begin());
    list.push_back(std::move(entry));
}

bool shown(const PrintItem& item, bool showInvisible) { return item.Visible || showInvisible; }

} // namespace

DesignCanvas::DesignCanvas(QWidget* parent) : ScrollCanvas(parent)
{
    setObjectName(QStringLiteral("Designer"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    mTimerSelectionChanged = new QTimer(this);
    mTimerSelectionChanged->setInterval(10);
    connect(mTimerSelectionChanged, &QTimer::timeout, this, [this] { SelectionChangedTimerAction(); });
}

DesignCanvas::~DesignCanvas()
{
    // The timer is a child object and outlives this destructor's body, so its link is cut here and
    // no timeout can reach a canvas that is being taken apart.
    if (mTimerSelectionChanged)
        mTimerSelectionChanged->disconnect(this);
}

MeasureGraphics& DesignCanvas::Measure()
{
    // The context is opened on demand, so measuring also works before HandleOpen has run.
    if (!KitMeasureGraphics())
        OpenMeasureGraphics();
    // The kit's measuring context is always a MeasureGraphics (OpenMeasureGraphics makes one).
    return static_cast<MeasureGraphics&>(*KitMeasureGraphics());
}

FwGraphics& DesignCanvas::MeasureContext()
{
    // An override takes the place of the kit's context, which is then not opened from here.
    if (mMeasureOverride)
        return *mMeasureOverride;
    return Measure();
}

// ---- lifecycle -------------------------------------------------------------------

void DesignCanvas::HandleOpen()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // The measuring context is opened before the Open handler runs, so the handler can already
    // measure text. Initialized is set only after the handler has returned.
    OpenMeasureGraphics();
    setAcceptDrops(true);
    if (Open)
        Open();
    Initialized = true;
}

void DesignCanvas::Event_Close()
{
    if (mTimerSelectionChanged)
        mTimerSelectionChanged->disconnect(this);
}

void DesignCanvas::closeEvent(QCloseEvent* event)
{
    Event_Close();
    ScrollCanvas::closeEvent(event);
}

// ---- page ------------------------------------------------------------------------

void DesignCanvas::Reset(double pageWidth, double pageHeight, double left, double right, double top, double bottom)
{
    SetPage(pageWidth, pageHeight, left, right, top, bottom, true);
}

void DesignCanvas::SetPage(double pageWidth, double pageHeight, double left, double right, double top, double bottom,
                           bool confine)
{
    mdPageWidth = pageWidth;
    mdPageHeight = pageHeight;
    mdLeftMargin = left;
    mdRightMargin = right;
    mdTopMargin = top;
    mdBottomMargin = bottom;
    ApplyPage(confine);
}

void DesignCanvas::SetNewPageSize(double width, double height, bool noUndo)
{
    // The snapshot must come before the new size is stored; taken later, it would hold the new
    // size and an undo would change nothing. SetMargins keeps the same order.
    if (!noUndo)
        UndoAdd(mStrings::Page_Size());
    mdPageWidth = width;
    mdPageHeight = height;
    ApplyPage();
}

void DesignCanvas::SetMargins(double left, double right, double top, double bottom, bool noUndo)
{
    if (!noUndo)
        UndoAdd(mStrings::Margins());
    mdLeftMargin = left;
    mdRightMargin = right;
    mdTopMargin = top;
    mdBottomMargin = bottom;
    ApplyPage();
}

void DesignCanvas::ApplyPage(bool confine)
{
    // The extent takes whole units with the fraction dropped, so a page width of 612.9 gives 612,
    // while mdPageWidth keeps the full value.
    SetExtent(int64_t(std::trunc(mdPageWidth)), int64_t(std::trunc(mdPageHeight)));
    // Each band gets the span its drawing gives it, between the margins, so
    // the confining below fits items into the band that is shown and printed,
    // and a later Add confines against the same width.
    for (const auto& band : aroBands)
        band->SpanMargins(*this);
    if (confine)
        FindOrphanedItems(mStrings::Items_have_been_moved_to());
    RaiseSelectionChanged();
}

void DesignCanvas::Invalidate(bool) { update(); }

// ---- bands -----------------------------------------------------------------------

void DesignCanvas::AdjustBands()
{
    if (aroBands.empty())
        return;
    // Bands are stacked in order of their present Top, starting at the top margin. With a margin
    // of 36.5 and heights of 50.5 and 20, the first band gets Top 36 and the second 86, since 86.5
    // is cut to 86. The caption strips are not counted in Top.
    PrintBand::SortBandsByTop(aroBands);
    double row = std::trunc(mdTopMargin);
    int64_t counter = 0;
    for (const auto& band : aroBands) {
        // A hidden band takes no room and no number: it keeps its old Top and Index, and the next
        // shown band moves up into its place.
        if (!shown(*band, mbShowInvisibleItems))
            continue;
        band->Top = row;
        band->Index = counter++;
        row = std::trunc(row + band->Height);
    }
}

std::shared_ptr<PrintBand> DesignCanvas::GetBandByType(const QString& bandType) const
{
    for (const auto& band : aroBands)
        if (fw::TextEquals(band->BandType, bandType))
            return band;
    return nullptr;
}

std::shared_ptr<PrintBand> DesignCanvas::BandOf(const PrintItem* item) const
{
    // The item is matched by address, not by UID. Only the contents of bands are searched, so
    // asking for a band itself gives null.
    for (const auto& band : aroBands)
        for (const auto& other : *band->Items())
            if (other.get() == item)
                return band;
    return nullptr;
}

int64_t DesignCanvas::OnHandle(int64_t y) const
{
    for (size_t b = 0; b < aroBands.size(); ++b) {
        // The bar of band b lies below the b strips that come before it. With bottoms at 86 and
        // 106, the bars start at 86 and 116, and the handles answer to y from 85 to 96 and from
        // 115 to 126.
        const double bar = aroBands[b]->Bottom() + double(kStrip) * double(b);
        if (bar - 1 <= double(y) && double(y) <= bar + double(kStrip))
            return int64_t(b);
    }
    return -1;
}

std::shared_ptr<PrintBand> DesignCanvas::InBand(int64_t y) const
{
    for (const auto& band : aroBands) {
        // The range takes in the strips up to and including the band's own, but starts at the bare
        // Top, so neighbours overlap and the first match wins. With band 0 from 36 to 86 and band
        // 1 from 86 to 106, y 90 fits both (36 to 96 and 86 to 126) and belongs to band 0. The
        // list must therefore be in order from top to bottom.
        if (double(y) >= band->Top && double(y) <= band->Bottom() + double(kStrip) * double(band->Index + 1)
            && shown(*band, mbShowInvisibleItems))
            return band;
    }
    return nullptr;
}

int64_t DesignCanvas::InBandIndex(int64_t y) const
{
    for (size_t b = 0; b < aroBands.size(); ++b) {
        // Here a strip belongs to no band. With the bands 36 to 86 and 86 to 106, y 90 is below
        // the first, and for the second it becomes 80, which is above its Top, so the answer is
        // -1. Hidden bands are not left out.
        const double row = double(y) - double(kStrip) * double(b);
        if (aroBands[b]->Top <= row && row <= aroBands[b]->Bottom())
            return int64_t(b);
    }
    return -1;
}

std::shared_ptr<PrintItem> DesignCanvas::InItem(int64_t x, int64_t y)
{
    // The search covers only the band already held in oMouseInBand, so that has to be set for the
    // current pointer position before the call.
    if (!oMouseInBand)
        return nullptr;
    const auto band = oMouseInBand;
    // Item positions count from their band's corner. For a band with Top 86 and Index 1, a canvas
    // y of 120 becomes 120 - 86 - 10 = 24. BandCoordinates is told this position even when no item
    // is hit.
    const int64_t bx = int64_t(std::trunc(double(x) - band->Left));
    const int64_t by = int64_t(std::trunc(double(y) - band->Top - double(kStrip) * double(band->Index)));
    if (BandCoordinates)
        BandCoordinates(band->BandType, bx, by);
    const ItemList& items = *band->Items();
    const double px = double(bx), py = double(by);
    // The list is searched from its end, so where items overlap the later one is found.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const auto& item = *it;
        bool hit;
        // A line has its own hit test. For other kinds, a selected item also answers 3 units
        // outside its edges: with Left 20 it is hit from x 17, and from x 20 when not selected.
        if (item->kind() == ItemKind::Line)
            hit = static_cast<const PrintLine&>(*item).InItem(bx, by);
        else if (item->Selected)
            hit = item->Left - 3 <= px && px <= item->Right() + 3 && item->Top - 3 <= py && py <= item->Bottom() + 3;
        else
            hit = item->Left <= px && px <= item->Right() && item->Top <= py && py <= item->Bottom();
        if (hit && shown(*item, mbShowInvisibleItems))
            return item;
    }
    return nullptr;
}

void DesignCanvas::AdoptBands()
{
    for (const auto& band : aroBands) {
        // A Designer that is already set is kept, but Band is written every time. Band is a plain
        // pointer that does not own the band, so it has to be renewed whenever items arrive in a
        // new or cloned band.
        if (!band->Designer)
            band->Designer = this;
        for (const auto& item : *band->Items()) {
            if (!item->Designer)
                item->Designer = this;
            item->Band = band.get();
        }
    }
}

void DesignCanvas::ReplaceBands(BandList bands)
{
    aroBands = std::move(bands);
    // Empty entries are dropped first because the loops over aroBands use each band without a null
    // test.
    aroBands.erase(std::remove(aroBands.begin(), aroBands.end(), nullptr), aroBands.end());
    // The pointer state named objects of the layout just replaced.
    oHoverOverItem.reset();
    oMouseInBand.reset();
    mMenuBand.reset();
    SelectionRectItem.reset();
    moDragUndo.reset();
    mbDidDrag = false;
    mbGesture = false;
    DragType.clear();
    DragConstrain.clear();
    DraggingBand = -1;
    AdoptBands();
    RefreshPList();
    Invalidate(false);
}

// ---- names -----------------------------------------------------------------------

bool DesignCanvas::IsUniqueName(const PrintItem* item, const QString& name) const
{
    // The item being named is skipped, so it may keep the name it has. Letter case does not make a
    // name different, and the bands' own UIDs are not compared.
    for (const auto& band : aroBands)
        for (const auto& other : *band->Items())
            if (other.get() != item && !other->UID().isEmpty() && fw::TextEquals(other->UID(), name))
                return false;
    return true;
}

QString DesignCanvas::GetUniqueName(const PrintItem* item, const QString& baseName) const
{
    // Trailing digits are cut off and counting restarts at 1, so "Field12" gives the stem "Field"
    // and the first free name of "Field1", "Field2" and so on. The stem keeps at least one
    // character: "123" gives "1", and the first name tried is "11".
    static const QRegularExpression digits(QStringLiteral("^(.+?)\\d+$"));
    const QRegularExpressionMatch match = digits.match(baseName);
    const QString stem = match.hasMatch() ? match.captured(1) : baseName;
    for (int64_t n = 1;; ++n) {
        const QString name = stem + QString::number(n);
        if (IsUniqueName(item, name))
            return name;
    }
}

int64_t DesignCanvas::GetStringWidth(PrintText& item)
{
    FwGraphics& g = MeasureContext();
    // The context is shared between measurements and keeps its settings, so the item's font must
    // be set before the text is measured.
    g.TextFont(item.TextFont);
    g.TextSize(double(item.TextSize));
    g.Bold(item.Bold);
    g.Italic(item.Italic);
    // A constant is measured by its key, other text items by their Data.
    const QString text = item.kind() == ItemKind::Constant ? static_cast<PrintConstant&>(item).ConstantKey : item.Data;
    return int64_t(std::trunc(g.TextWidth(text)));
}

int64_t DesignCanvas::GetTextHeight(PrintText& item)
{
    FwGraphics& g = MeasureContext();
    g.TextFont(item.TextFont);
    g.TextSize(double(item.TextSize));
    return int64_t(std::trunc(g.TextHeight()));
}

// ---- history ---------------------------------------------------------------------

std::shared_ptr<ReportUndo> DesignCanvas::UndoSetup() const
{
    auto entry = std::make_shared<ReportUndo>();
    entry->Bands.reserve(aroBands.size());
    // Bands and query conditions are cloned, so later edits on the canvas cannot reach into the
    // snapshot.
    for (const auto& band : aroBands)
        entry->Bands.push_back(band->Clone());
    if (oDBWrapper && oDBWrapper->oDBInfo)
        for (const auto& condition : oDBWrapper->oDBInfo->aroQueryConditions)
            if (condition)
                entry->QueryConditions.push_back(condition->Clone());
    entry->PageWidth = mdPageWidth;
    entry->PageHeight = mdPageHeight;
    entry->LeftMargin = mdLeftMargin;
    entry->RightMargin = mdRightMargin;
    entry->TopMargin = mdTopMargin;
    entry->BottomMargin = mdBottomMargin;
    return entry;
}

void DesignCanvas::UndoAdd(const QString& action)
{
    // The redo history stays: a redo after a new edit brings back the undone
    // layout and keeps the edited one on the undo history.
    auto entry = UndoSetup();
    entry->Action = action;
    UndoAdd(std::move(entry));
}

void DesignCanvas::UndoAdd(std::shared_ptr<ReportUndo> entry)
{
    appendBounded(aroUndo, std::move(entry));
    RaiseUndoChanged();
}

void DesignCanvas::RedoAdd(std::shared_ptr<ReportUndo> entry)
{
    appendBounded(aroRedo, std::move(entry));
    RaiseUndoChanged();
}

void DesignCanvas::ClearUndoHistory()
{
    aroUndo.clear();
    aroRedo.clear();
}

void DesignCanvas::RestoreUndo(const ReportUndo& entry)
{
    BandList bands;
    bands.reserve(entry.Bands.size());
    // The entry is cloned again rather than handed over, so editing the restored layout leaves the
    // entry as it was taken.
    for (const auto& band : entry.Bands)
        if (band)
            bands.push_back(band->Clone());
    if (oDBWrapper && oDBWrapper->oDBInfo) {
        auto& conditions = oDBWrapper->oDBInfo->aroQueryConditions;
        conditions.clear();
        for (const auto& condition : entry.QueryConditions)
            if (condition)
                conditions.push_back(condition->Clone());
    }
    // The bands go in before the page is set, because SetPage fits the bands then in aroBands
    // between the margins. The query conditions are already back by now, so listeners that
    // ReplaceBands calls through SelectionChanged find them restored.
    ReplaceBands(std::move(bands));
    // The layout comes back as it was taken: whatever the step's confining
    // moved is undone with the step, and nothing is confined or told again.
    SetPage(entry.PageWidth, entry.PageHeight, entry.LeftMargin, entry.RightMargin, entry.TopMargin, entry.BottomMargin, false);
    Invalidate(false);
}

void DesignCanvas::RaiseUndoChanged()
{
    if (UndoChanged)
        UndoChanged();
}

// ---- selection -------------------------------------------------------------------

ItemList DesignCanvas::SelectedItems() const
{
    // A selected band comes before its own selected items, and the bands follow the order of
    // aroBands.
    ItemList selected;
    for (const auto& band : aroBands) {
        if (band->Selected)
            selected.push_back(band);
        for (const auto& item : *band->Items())
            if (item->Selected)
                selected.push_back(item);
    }
    return selected;
}

bool DesignCanvas::SelectionIsOnlyBand() const
{
    // An empty selection also answers true, so a caller that needs a band has to check for one.
    for (const auto& item : SelectedItems())
        if (item->kind() != ItemKind::Band)
            return false;
    return true;
}

bool DesignCanvas::SelectionIncludesPrintField() const
{
    for (const auto& item : SelectedItems())
        if (item->kind() == ItemKind::Field)
            return true;
    return false;
}

QRectF DesignCanvas::SelectionBounds() const
{
    // The start values give way to the first item within them. When nothing but bands is selected,
    // or nothing at all, they remain and the result has its corner at 100000 and a size of
    // -100000, so check the selection before using it.
    double minLeft = 100000, minTop = 100000, maxRight = 0, maxBottom = 0;
    for (const auto& item : SelectedItems()) {
        if (item->kind() == ItemKind::Band)
            continue;
        minLeft = std::min(minLeft, item->Left);
        minTop = std::min(minTop, item->Top);
        maxRight = std::max(maxRight, item->Right());
        maxBottom = std::max(maxBottom, item->Bottom());
    }
    return QRectF(minLeft, minTop, maxRight - minLeft, maxBottom - minTop);
}

QRectF DesignCanvas::VisibleBounds() const
{
    // The scroll origin's sign is dropped: an xOrigin of -120 puts the left edge of the visible
    // part at 120.
    return QRectF(double(std::abs(xOrigin)), double(std::abs(yOrigin)), double(width()), double(height()));
}

void DesignCanvas::ToggleItemSelection(PrintItem& item)
{
    item.Selected = !item.Selected;
    // A band's lock follows its selection here, so switching the selection off also unlocks it.
    // Other items keep their Locked value.
    if (item.kind() == ItemKind::Band)
        item.Locked = item.Selected;
}

void DesignCanvas::SelectBand(const std::shared_ptr<PrintBand>& band)
{
    // Only the other bands lose their selection; selected items stay selected, unlike in
    // SelectItem.
    DeselectAnyBands();
    if (band)
        band->Selected = true;
    RaiseSelectionChanged();
}

void DesignCanvas::SelectItem(const std::shared_ptr<PrintItem>& item)
{
    DeselectAnyBands();
    DeselectAllItems();
    if (item)
        item->Selected = true;
    RaiseSelectionChanged();
}

void DesignCanvas::SelectItems(const ItemList& items)
{
    DeselectAnyBands();
    DeselectAllItems();
    // Empty entries are skipped, and an item listed twice does no harm because its flag is set,
    // not switched.
    for (const auto& item : items)
        if (item)
            item->Selected = true;
    RaiseSelectionChanged();
    Invalidate(false);
}

void DesignCanvas::ClearSelections()
{
    for (const auto& item : SelectedItems())
        item->Selected = false;
    Invalidate(false);
}

void DesignCanvas::DeselectAllItems()
{
    for (const auto& band : aroBands)
        for (const auto& item : *band->Items())
            item->Selected = false;
}

void DesignCanvas::DeselectAnyBands()
{
    for (const auto& band : aroBands)
        band->Selected = false;
}

void DesignCanvas::UpdateSelectionRectangle(int64_t dx, int64_t dy)
{
    if (!SelectionRectItem)
        return;
    // A drag to the left or upwards can make Width or Height negative. The rectangle keeps its
    // starting corner, and HandleSelection turns it into a normal area.
    if (dx != 0)
        SelectionRectItem->Width += double(dx);
    if (dy != 0)
        SelectionRectItem->Height += double(dy);
}

void DesignCanvas::HandleSelection(int64_t, int64_t, int64_t dx, int64_t dy, const QString& direction)
{
    if (!SelectionRectItem)
        return;
    UpdateSelectionRectangle(dx, dy);
    const PrintItem& r = *SelectionRectItem;
    // The area is put the right way round: with Left 100, Right() 70 and Width -30 it starts at 70
    // and is 30 wide. Its height is held to what the page has left below DownY, so with a page
    // height of 792 and DownY 700 it is at most 92.
    const QRectF area(std::min(r.Left, r.Right()), std::min(r.Top, r.Bottom()), std::abs(r.Width),
                      std::min(std::abs(r.Height), mdPageHeight - double(std::abs(DownY))));
    ScrollAdjust(dx, dy, direction, area);
    // The selection is built anew at each move, so an item that the shrinking rectangle no longer
    // covers is dropped again.
    DeselectAllItems();
    for (const auto& band : aroBands) {
        // The area is moved into each band's own coordinates, so one drag can select in several
        // bands. An area top of 70 becomes 70 - 86 - 10 = -26 in a band with Top 86 and Index 1.
        const double bx = std::trunc(area.left() - band->Left);
        const double by = std::trunc(area.top() - band->Top - double(kStrip) * double(band->Index));
        const QRectF local(bx, by, area.width(), area.height());
        for (const auto& item : *band->Items())
            if (item->InSelection(local) && shown(*item, mbShowInvisibleItems))
                item->Selected = true;
    }
}

void DesignCanvas::SetupSelectionChangedTimer()
{
    // Starting a running timer begins its wait again, so several property changes, each within 10
    // ms of the last, lead to one SelectionChanged call.
    mTimerSelectionChanged->setSingleShot(true);
    mTimerSelectionChanged->start();
}

void DesignCanvas::SelectionChangedTimerAction()
{
    mTimerSelectionChanged->stop();
    const ItemList selected = SelectedItems();
    // The delayed report leaves out an empty selection, whereas RaiseSelectionChanged passes an
    // empty list on.
    if (!selected.empty() && SelectionChanged)
        SelectionChanged(selected);
}

void DesignCanvas::RaiseSelectionChanged()
{
    if (SelectionChanged)
        SelectionChanged(SelectedItems());
}

void DesignCanvas::RefreshPList() { RaiseSelectionChanged(); }

void DesignCanvas::PListChanged() { SetupSelectionChangedTimer(); }

void DesignCanvas::notificationReceived(const QString& name, const QString& property)
{
    if (!fw::TextEquals(name, QStringLiteral("PListChanged")))
        return;
    static const QStringList kStyleBreaking{QStringLiteral("LineColor"), QStringLiteral("LineWidth"),
                                            QStringLiteral("FillColor")};
    // The designer shows a field's name and the alias follows its aggregate.
    if (fw::TextEquals(property, QStringLiteral("FieldName")) || fw::TextEquals(property, QStringLiteral("Aggregate"))) {
        for (const auto& item : SelectedItems())
            if (item->kind() == ItemKind::Field)
                static_cast<PrintField&>(*item).UpdateFieldName();
    }
    // A direct change of colour or line width means that a rectangle or oval no longer looks as
    // its named style says, so the name is removed. Other kinds of item keep theirs.
    if (kStyleBreaking.contains(property, Qt::CaseInsensitive)) {
        for (const auto& item : SelectedItems()) {
            if (item->kind() == ItemKind::Rect)
                static_cast<PrintRect&>(*item).DorizaStyle.clear();
            else if (item->kind() == ItemKind::Oval)
                static_cast<PrintOval&>(*item).DorizaStyle.clear();
        }
    }
    SetupSelectionChangedTimer();
}

// ---- data ------------------------------------------------------------------------

void DesignCanvas::ApplyDefaultStyle(PrintText& item) const
{
    StyleDictionary* styles = dStyles();
    // A "DefaultStyle" in the style dictionary goes before the built-in one, which serves when
    // there is no dictionary or no such entry.
    std::shared_ptr<PrintStyle> style = styles ? styles->Value(QStringLiteral("DefaultStyle")) : nullptr;
    if (!style)
        style = NewDefaultStyle();
    item.ApplyStyle(*style);
}

void DesignCanvas::UpdateStyles()
{
    StyleDictionary* styles = dStyles();
    std::shared_ptr<PrintStyle> fallback = styles ? styles->Value(QStringLiteral("DefaultStyle")) : nullptr;
    if (!fallback)
        fallback = NewDefaultStyle();
    // Without a dictionary no name counts as known, so every text, rectangle and oval gets the
    // fallback. Items whose style is known are left as they are; the style is not applied to them
    // again.
    const auto known = [styles](const QString& name) { return styles && styles->HasKey(name); };
    for (const auto& band : aroBands) {
        for (const auto& item : *band->Items()) {
            if (IsTextKind(item->kind())) {
                auto& text = static_cast<PrintText&>(*item);
                if (!known(text.DorizaStyle))
                    text.ApplyStyle(*fallback);
            } else if (item->kind() == ItemKind::Rect) {
                auto& rect = static_cast<PrintRect&>(*item);
                if (!known(rect.DorizaStyle))
                    rect.ApplyStyle(*fallback);
            } else if (item->kind() == ItemKind::Oval) {
                auto& oval = static_cast<PrintOval&>(*item);
                if (!known(oval.DorizaStyle))
                    oval.ApplyStyle(*fallback);
            }
        }
    }
}

QString DesignCanvas::UpdateSQL() const
{
    // Without a data source there is no query to show; the writer stores an empty text.
    if (!oDBWrapper || !oDBWrapper->oDBInfo)
        return QString();
    return oDBWrapper->oDBInfo->UpdateSQL(aroBands);
}

QStringList DesignCanvas::ReportFields() const
{
    QStringList fields;
    for (const auto& band : aroBands)
        for (const auto& item : *band->Items())
            if (item->kind() == ItemKind::Field) {
                const QString& name = static_cast<const PrintField&>(*item).FieldName;
                // A field used more than once is listed once, in the spelling met first: "Total"
                // and then "TOTAL" gives only "Total".
                if (!fields.contains(name, Qt::CaseInsensitive))
                    fields << name;
            }
    return fields;
}

void DesignCanvas::ShowBandEditor()
{
    // The canvas's own list is sorted, so the new order stays even when the editor is cancelled.
    PrintBand::SortBandsByTop(aroBands);
    std::optional<BandList> answer;
    if (BandEditor) {
        answer = BandEditor(aroBands);
    } else {
        const QVariantList args{QVariant::fromValue(oDBWrapper), QVariant::fromValue(aroBands)};
        const QVariant result = ReportKitDialogs::Open(QStringLiteral("winBandEditor"), window(), args);
        // A result that is not a band list counts as a cancel, and so does an invalid one.
        if (result.isValid() && result.canConvert<BandList>())
            answer = result.value<BandList>();
    }
    if (!answer)
        return;
    // The snapshot waits for an answer, so a cancelled editor adds no undo step, and it comes
    // before ReplaceBands so that it holds the bands about to be replaced.
    UndoAdd(mStrings::Add_Bands());
    ReplaceBands(*answer);
    if (BandsReplaced)
        BandsReplaced();
    Invalidate(false);
}

} // namespace PAF_PrintKit
