// The design canvas's editing commands: adding, labelling, arranging,
// confining, duplicating and deleting items, drops and the band editor.
#include "reports/kit/canvas/DesignCanvas.h"

#include "platform/files/FolderItem.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitStoredImages.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace PAF_PrintKit {

namespace {

// Depth in points of the strip that follows each band on the page. It has to agree with the
// spacing the bands are drawn at, because PointTarget uses it to turn a page row into a row of the
// band.
constexpr int64_t kStrip = 10;

bool isLine(const PrintItem& item) { return item.kind() == ItemKind::Line; }

QString confinedMessage() { return mStrings::Item_extended_beyond_the() + fw::EndOfLine() + mStrings::It_has_been_confined_to(); }

} // namespace

// ---- adding ----------------------------------------------------------------------

std::optional<DesignCanvas::Target> DesignCanvas::BodyTarget() const
{
    // Without a Body band there is no target, and the add commands then return before an undo step
    // is recorded.
    const auto body = GetBandByType(QStringLiteral("Body"));
    if (!body)
        return std::nullopt;
    return Target{body, 5, 5};
}

// Turns a page position into a target inside the band at that row. The answer is empty when no
// band lies there, which makes the calling add command do nothing.
std::optional<DesignCanvas::Target> DesignCanvas::PointTarget(int64_t x, int64_t y) const
{
    const int64_t index = InBandIndex(y);
    if (index < 0)
        return std::nullopt;
    // The band's list position is its Index once laid out; the position also
    // holds for bands not yet drawn.
    const auto& band = aroBands[size_t(index)];
    // Item positions are relative to the band, so the band's Top and one strip for each band above
    // it come off. With y = 235, Top = 200 and index 2 the item's top is 235 - 200 - 20 = 15.
    // Fractions are cut off, so new items start on whole points.
    return Target{band, std::trunc(double(x) - band->Left), std::trunc(double(y) - band->Top - double(kStrip) * double(index))};
}

// Fits the item to its measured text with 6 points of spare width. What is measured has to be set
// first: a later change to the text or the font leaves the old size standing.
void DesignCanvas::SizeText(PrintText& item)
{
    item.Width = double(GetStringWidth(item) + 6);
    item.Height = double(GetTextHeight(item));
}

std::shared_ptr<PrintItem> DesignCanvas::MakeText()
{
    // The styles have to exist before the text item is constructed, and the size comes last
    // because it depends on the text.
    EnsureStyles();
    auto text = std::make_shared<PrintText>(this);
    text->Data = QStringLiteral("New Text Item");
    SizeText(*text);
    return text;
}

std::shared_ptr<PrintItem> DesignCanvas::MakeField(const QString& fullName)
{
    EnsureStyles();
    auto field = std::make_shared<PrintField>(this);
    field->FieldName = fullName;
    field->Alias = fullName;
    field->Data = fullName;
    // The data source decides how the field is shown: a BOOLEAN column becomes a checkbox, other
    // types keep the field's default. The pointer is tested first because a canvas can be without
    // a data source.
    if (oDBWrapper && fw::TextEquals(oDBWrapper->GetDBMSDataType(fullName), QStringLiteral("BOOLEAN")))
        field->Type = PrintField::FieldType::Checkbox;
    SizeText(*field);
    return field;
}

std::shared_ptr<PrintItem> DesignCanvas::MakeConstant(const QString& key)
{
    EnsureStyles();
    auto constant = std::make_shared<PrintConstant>(this);
    constant->ConstantKey = key;
    SizeText(*constant);
    return constant;
}

// Carries no size, unlike the boxes made through MakeSized. Insert gives a line its second end
// once the first one is placed.
std::shared_ptr<PrintItem> DesignCanvas::MakeLine() { return std::make_shared<PrintLine>(this); }

// Sizes the object it was given and hands the same pointer back, so making and sizing fit into one
// argument of the add macro.
std::shared_ptr<PrintItem> DesignCanvas::MakeSized(std::shared_ptr<PrintItem> item, double width, double height)
{
    item->Width = width;
    item->Height = height;
    return item;
}

// A saved template marks every band without items hidden, so a band that was
// empty when the template was saved comes back hidden. The first item the user
// puts in a hidden empty band shows it again: otherwise the report would leave
// out what the user placed there, and a field in such a body would not run.
void DesignCanvas::ShowOnFirstItem(PrintBand& band)
{
    // Both conditions count: a hidden band that already holds items stays hidden. Callers must
    // therefore run this before AppendItem, since afterwards the band is no longer empty.
    if (!band.Visible && band.Items()->empty())
        band.Visible = true;
}

// The common end of the add commands: places, names and selects the item, puts it into its band,
// confines it and then tells the listeners. The undo step must already be recorded, because
// nothing here records one.
void DesignCanvas::Insert(const std::shared_ptr<PrintItem>& item, const Target& target, const QString& baseName,
                          bool clearSelection)
{
    item->Left = target.left;
    item->Top = target.top;
    // A line has two ends in place of a width and height. It starts out horizontal and 50 points
    // long, so a target of 5, 5 gives the ends 5, 5 and 55, 5.
    if (isLine(*item)) {
        auto& line = static_cast<PrintLine&>(*item);
        line.X2 = line.Left + 50;
        line.Y2 = line.Top;
    }
    // A plain pointer without ownership: the band holds the item through its list, while the item
    // only refers back to the band.
    item->Band = target.band.get();
    item->UID(GetUniqueName(item.get(), baseName));
    // The old selection has to go before the new item is marked, or the new item would be
    // deselected along with the rest.
    if (clearSelection)
        ClearSelections();
    item->Selected = true;
    ShowOnFirstItem(*target.band);
    target.band->AppendItem(item);
    // Runs after the append because it walks the bands' item lists. It looks at the whole layout,
    // so an older item that stuck out of its band is moved too. The listeners below are called
    // after this and see the final positions.
    FindOrphanedItems(confinedMessage());
    RaiseSelectionChanged();
    if (BandObjectsUpdated)
        BandObjectsUpdated(target.band);
}

// The undo step is recorded once the target band is known and before the item is made.
#define ORV_ADD_AT(TARGET, ACTION, MAKE, BASE, CLEAR) \
    do { \
        const auto target = (TARGET); \
        if (!target) \
            return; \
        UndoAdd(ACTION); \
        Insert((MAKE), *target, BASE, CLEAR); \
    } while (false)

// The macro pastes its arguments in as expressions, so MakeText() runs only after the target is
// found and the undo step is recorded. Its return leaves the whole command.
void DesignCanvas::AddText() { ORV_ADD_AT(BodyTarget(), mStrings::Add_Text(), MakeText(), QStringLiteral("Text"), true); }
void DesignCanvas::AddRect()
{
    ORV_ADD_AT(BodyTarget(), mStrings::Add_Rect(), MakeSized(std::make_shared<PrintRect>(this), 16, 16), QStringLiteral("Rect"),
               true);
}
void DesignCanvas::AddOval()
{
    ORV_ADD_AT(BodyTarget(), mStrings::Add_Oval(), MakeSized(std::make_shared<PrintOval>(this), 16, 16), QStringLiteral("Oval"),
               true);
}
void DesignCanvas::AddLine() { ORV_ADD_AT(BodyTarget(), mStrings::Add_Line(), MakeLine(), QStringLiteral("Line"), true); }
void DesignCanvas::AddPicture()
{
    ORV_ADD_AT(BodyTarget(), mStrings::Add_Picture(), MakeSized(std::make_shared<PrintImage>(this), 50, 25),
               QStringLiteral("Image"), true);
}
void DesignCanvas::AddBarcode()
{
    // Made ahead of the macro so that its text can be set. It belongs to no band until Insert, so
    // the undo snapshot taken in between does not contain it.
    auto barcode = std::make_shared<PrintBarcode>(this);
    barcode->BarcodeText = QStringLiteral("123456");
    ORV_ADD_AT(BodyTarget(), mDesignerStrings::Add_Barcode(), MakeSized(barcode, 85, 40), QStringLiteral("Barcode"), true);
}
void DesignCanvas::AddField(const QString& fullName)
{
    if (!oDBWrapper)
        return;
    // The full field name serves twice: as the column the field shows and as the base from which
    // its unique name is made.
    ORV_ADD_AT(BodyTarget(), mStrings::Add_Field(), MakeField(fullName), fullName, true);
}
void DesignCanvas::AddConstant(const QString& key)
{
    ORV_ADD_AT(BodyTarget(), mStrings::Add_Constant(), MakeConstant(key), mStrings::Constants() + key, true);
}

void DesignCanvas::AddText(int64_t x, int64_t y)
{
    // The false leaves the present selection alone, so the new item joins it. DropText clears the
    // selection itself before it calls this.
    ORV_ADD_AT(PointTarget(x, y), mStrings::Add_Text(), MakeText(), QStringLiteral("Text"), false);
}
void DesignCanvas::AddRect(int64_t x, int64_t y)
{
    ORV_ADD_AT(PointTarget(x, y), mStrings::Add_Rect(), MakeSized(std::make_shared<PrintRect>(this), 16, 16),
               QStringLiteral("Rect"), false);
}
void DesignCanvas::AddOval(int64_t x, int64_t y)
{
    ORV_ADD_AT(PointTarget(x, y), mStrings::Add_Oval(), MakeSized(std::make_shared<PrintOval>(this), 16, 16),
               QStringLiteral("Oval"), false);
}
void DesignCanvas::AddLine(int64_t x, int64_t y)
{
    ORV_ADD_AT(PointTarget(x, y), mStrings::Add_Line(), MakeLine(), QStringLiteral("Line"), false);
}
void DesignCanvas::AddBarcode(int64_t x, int64_t y)
{
    auto barcode = std::make_shared<PrintBarcode>(this);
    barcode->BarcodeText = QStringLiteral("123456");
    ORV_ADD_AT(PointTarget(x, y), mDesignerStrings::Add_Barcode(), MakeSized(barcode, 85, 40), QStringLiteral("Barcode"), false);
}
void DesignCanvas::AddPicture(int64_t x, int64_t y)
{
    ORV_ADD_AT(PointTarget(x, y), mStrings::Add_Picture(), MakeSized(std::make_shared<PrintImage>(this), 50, 25),
               QStringLiteral("Image"), true);
}
// The name refers to a stored picture; DropFiles passes the one it got from StoreDroppedImage. It
// is set before Insert, so listeners told of the new item find the image already named.
void DesignCanvas::AddPicture(int64_t x, int64_t y, const QString& name)
{
    auto image = std::make_shared<PrintImage>(this);
    image->Name = name;
    ORV_ADD_AT(PointTarget(x, y), mStrings::Add_Picture(), MakeSized(image, 50, 25), QStringLiteral("Image"), true);
}
void DesignCanvas::AddField(int64_t x, int64_t y, const QString& fullName)
{
    if (!oDBWrapper)
        return;
    ORV_ADD_AT(PointTarget(x, y), mStrings::Add_Field(), MakeField(fullName), fullName, true);
}
void DesignCanvas::AddConstant(int64_t x, int64_t y, const QString& key)
{
    ORV_ADD_AT(PointTarget(x, y), mStrings::Add_Constant(), MakeConstant(key), mStrings::Constants() + key, true);
}

#undef ORV_ADD_AT

// ---- labels and links ------------------------------------------------------------

void DesignCanvas::AddLabelsLeft()
{
    // New text items take the kit's "DefaultStyle", which must exist by then.
    EnsureStyles();
    // Recorded once ahead of the loop, so a single undo takes back the labels of every selected
    // field.
    UndoAdd(mStrings::Label_s_Left());
    // SelectedItems() answers a list of its own, so appending labels to the bands inside the loop
    // does not disturb the walk. The selection can also hold bands and other kinds of item, which
    // get no label.
    for (const auto& entry : SelectedItems()) {
        if (entry->kind() != ItemKind::Field || !entry->Band)
            continue;
        const auto& field = static_cast<const PrintField&>(*entry);
        auto label = std::make_shared<PrintText>(this);
        label->UID(GetUniqueName(label.get(), QStringLiteral("Text")));
        label->Data = field.Alias.isEmpty() ? field.FieldName : field.Alias;
        // Bold is set before measuring, because bold text usually runs wider and the label would
        // otherwise be cut short.
        label->Bold = true;
        label->Width = double(GetStringWidth(*label) + 6);
        label->Height = double(GetTextHeight(*label));
        // Leaves 4 points between label and field. A field at 100 with a label 60 wide puts the
        // label at 36. A field at 40 would give -24, which is raised to 0 to keep the label inside
        // the band.
        label->Left = std::max(0.0, field.Left - 4 - label->Width);
        label->Top = field.Top;
        label->Alignment = 3;
        entry->Band->AppendItem(label);
    }
}

void DesignCanvas::AddLabelsAbove()
{
    EnsureStyles();
    ItemList labels;
    for (const auto& entry : SelectedItems()) {
        if (entry->kind() == ItemKind::Field && entry->Band) {
            const auto& field = static_cast<const PrintField&>(*entry);
            auto label = std::make_shared<PrintText>(this);
            label->UID(GetUniqueName(label.get(), QStringLiteral("Text")));
            label->Data = field.Alias;
            label->Bold = true;
            label->Width = field.Width;
            label->Height = double(GetTextHeight(*label));
            label->Left = field.Left;
            // The label's bottom edge stands 4 points over the field: a field at 40 and a label 12
            // high give a top of 24. The height has to be measured before this line.
            label->Top = field.Top - label->Height - 4;
            label->Alignment = field.Alignment;
            entry->Band->AppendItem(label);
            labels.push_back(label);
        }
        // Applies to each selected entry, labelled or not. Together with the loop below it moves
        // the selection from the fields to their new labels.
        entry->Selected = false;
    }
    for (const auto& label : labels)
        ToggleItemSelection(*label);
}

void DesignCanvas::AddLabelsToHeader()
{
    EnsureStyles();
    UndoAdd(mStrings::Header_Label_s());
    const auto header = GetBandByType(QStringLiteral("Header"));
    if (!header)
        return;
    ItemList labels;
    for (const auto& entry : SelectedItems()) {
        if (entry->kind() == ItemKind::Field) {
            const auto& field = static_cast<const PrintField&>(*entry);
            auto label = std::make_shared<PrintText>(this);
            label->UID(GetUniqueName(label.get(), QStringLiteral("Text")));
            label->Data = field.Alias;
            label->Bold = true;
            label->Width = field.Width;
            label->Height = double(GetTextHeight(*label));
            // The field's Left is relative to its own band and is taken over unchanged, so label
            // and column line up as long as both bands start at the same left edge.
            label->Left = field.Left;
            // Rests the label on the bottom edge of the header: a header 50 high and a label 12
            // high give a top of 38.
            label->Top = header->Height - label->Height;
            label->Alignment = field.Alignment;
            ShowOnFirstItem(*header);
            header->AppendItem(label);
            labels.push_back(label);
        }
        entry->Selected = false;
    }
    for (const auto& label : labels)
        ToggleItemSelection(*label);
}

void DesignCanvas::AddHTMLLinks()
{
    EnsureStyles();
    const auto header = GetBandByType(QStringLiteral("Header"));
    if (!header)
        return;
    DeselectAnyBands();
    ClearSelections();
    // The 140 is the room both links need: 65 + 10 + 65. In a header 612 wide the first link runs
    // from 472 to 537 and the second from 547 to 612, flush with the right edge. Changing the
    // width or the gap below means changing this sum too.
    double left = header->Width - 140;
    for (const char* data : {"LINK_Prev", "LINK_Next"}) {
        auto link = std::make_shared<PrintText>(this);
        link->UID(GetUniqueName(link.get(), QStringLiteral("Text")));
        link->Data = QString::fromLatin1(data);
        link->Left = left;
        link->Top = 0;
        link->Width = 65;
        link->Selected = true;
        ShowOnFirstItem(*header);
        header->AppendItem(link);
        left = link->Left + link->Width + 10;
    }
    Invalidate(false);
}

// ---- arranging -------------------------------------------------------------------

void DesignCanvas::AlignEdges(const QString& edge, const ItemList& items)
{
    enum { Left, Right, Top, Bottom } which;
    QString action;
    if (fw::TextEquals(edge, QStringLiteral("left"))) {
        which = Left;
        action = mStrings::Align_Left_Edges();
    } else if (fw::TextEquals(edge, QStringLiteral("right"))) {
        which = Right;
        action = mStrings::Align_Right_Edges();
    } else if (fw::TextEquals(edge, QStringLiteral("top"))) {
        which = Top;
        action = mStrings::Align_Top_Edges();
    } else if (fw::TextEquals(edge, QStringLiteral("bottom"))) {
        which = Bottom;
        action = mStrings::Align_Bottom_Edges();
    } else {
        // An unknown edge name changes nothing and records no undo step. It also means that
        // `which` has a value whenever the code below is reached.
        return;
    }
    UndoAdd(action);
    // Start values for the search: the smallest left or top is looked for from a high number, the
    // largest right or bottom from 0.
    double r = (which == Left || which == Top) ? 100000 : 0;
    for (const auto& item : items) {
        switch (which) {
        // The result is cut to a whole number at each step, so lefts of 12.7 and 30 align at 12.
        case Left: r = std::trunc(std::min(item->Left, r)); break;
        case Top: r = std::trunc(std::min(item->Top, r)); break;
        case Right: r = std::trunc(std::max(item->Right(), r)); break;
        case Bottom: r = std::trunc(std::max(item->Bottom(), r)); break;
        }
    }
    // A second pass is needed because the common edge is known only after the first has seen each
    // item. For right and bottom the position is worked back from the item's size, which stays as
    // it is.
    for (const auto& item : items) {
        switch (which) {
        case Left: item->Left = r; break;
        case Top: item->Top = r; break;
        case Right: item->Left = r - item->Width; break;
        case Bottom: item->Top = r - item->Height; break;
        }
    }
}

void DesignCanvas::DistributeHorizontally()
{
    ItemList items = SelectedItems();
    // The code below reads the first and the last item, so an empty selection has to leave here.
    if (items.empty())
        return;
    // Ordered by whole-point left edge; items that tie keep their order in the selection.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return std::trunc(a->Left) < std::trunc(b->Left); });
    const double n = double(items.size());
    const double gaps = n - 1;
    const double x0 = std::trunc(items.front()->Left);
    const double xEnd = std::trunc(items.back()->Left + items.back()->Width);
    // Gives the items equal widths with 3 points between neighbours, from the first item's left
    // edge to the last one's right edge. Three items spanning 10 to 136 get (126 - 6) / 3 = 40
    // each and stand at 10, 53 and 96. The widths change here, while the vertical command keeps
    // the heights.
    const double w = std::trunc((xEnd - x0 - 3 * gaps) / n);
    // Items narrower than one unit could no longer be seen or picked up.
    if (w < 1)
        return;
    UndoAdd(mStrings::Distribute_Horizontally());
    for (size_t k = 0; k < items.size(); ++k) {
        items[k]->Left = x0 + double(k) * (w + 3);
        items[k]->Width = w;
    }
}

void DesignCanvas::DistributeVertically()
{
    ItemList items = SelectedItems();
    if (items.empty())
        return;
    UndoAdd(mStrings::Distribute_Vertically());
    double total = 0;
    for (const auto& item : items)
        total += item->Height;
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return std::trunc(a->Top) < std::trunc(b->Top); });
    // A single item has no gap to share out, and the division below would be by zero.
    if (items.size() < 2)
        return;
    const double top0 = items.front()->Top;
    const double end = items.back()->Top + items.back()->Height;
    // What the heights leave free is split evenly. Heights of 10, 20 and 10 between 0 and 100
    // leave 60, so the gap is 30 and the tops become 0, 40 and 90. When the items need more room
    // than there is, the gap turns negative and they overlap by equal amounts.
    const double gap = (end - top0 - total) / double(items.size() - 1);
    double p = top0;
    for (const auto& item : items) {
        item->Top = p;
        p += item->Height + gap;
    }
}

// Moves an item within its list, where the end of the list is the front. `where` is 0 for one step
// back, 1 for one step forward, 2 for the back and anything else for the front. `item` is a
// reference that is read again after the erase, so it must not refer to the list's own entry.
void DesignCanvas::HandleStacking(const std::shared_ptr<PrintItem>& item, ItemList* items, const QString& action, int where)
{
    if (!item || !items)
        return;
    const auto it = std::find(items->begin(), items->end(), item);
    if (it == items->end())
        return;
    // Recorded only once the item is known to be in the list. The iterator found above is used
    // again afterwards, so recording must leave the list as it is.
    UndoAdd(action);
    // The position has to be taken before the erase, which makes the iterator invalid.
    const auto i = it - items->begin();
    items->erase(it);
    int64_t target = 0;
    switch (where) {
    case 0: target = std::max<int64_t>(0, i - 1); break;
    // The index counts in the list without the item. Moving B forward in A B C D erases it from 1
    // and inserts it at 2 of A C D, giving A C B D. For the last item the limit is the shortened
    // size, so it goes back to the end.
    case 1: target = std::min<int64_t>(i + 1, int64_t(items->size())); break;
    case 2: target = 0; break;
    default: target = int64_t(items->size()); break;
    }
    items->insert(items->begin() + target, item);
}

void DesignCanvas::HandleMoveBackward(const std::shared_ptr<PrintItem>& item, ItemList* items)
{
    HandleStacking(item, items, mStrings::Move_Backward(), 0);
}
void DesignCanvas::HandleMoveForward(const std::shared_ptr<PrintItem>& item, ItemList* items)
{
    HandleStacking(item, items, mStrings::Move_Forward(), 1);
}
void DesignCanvas::HandleMoveToBack(const std::shared_ptr<PrintItem>& item, ItemList* items)
{
    HandleStacking(item, items, mStrings::Move_To_Back(), 2);
}
void DesignCanvas::HandleMoveToFront(const std::shared_ptr<PrintItem>& item, ItemList* items)
{
    HandleStacking(item, items, mStrings::Move_To_Front(), 3);
}

// ---- confining -------------------------------------------------------------------

bool DesignCanvas::FindOrphanedItems(const QString& message)
{
    // Covers the items of each band, hidden bands included, and remembers whether anything moved,
    // for the message and for the caller.
    bool moved = false;
    for (const auto& band : aroBands) {
        for (const auto& item : *band->Items()) {
            if (isLine(*item)) {
                // A line is held by the box around its two ends, and both ends move.
                auto& line = static_cast<PrintLine&>(*item);
                // Both ends move by the same amount, so the line keeps its length and its slope.
                const auto shift = [&line](double dx, double dy) {
                    line.Left += dx;
                    line.X2 += dx;
                    line.Top += dy;
                    line.Y2 += dy;
                };
                // Either end can be the leftmost or the topmost one. These are functions and not
                // stored values, so each check below sees the shifts made before it.
                const auto left = [&line] { return std::min(line.Left, line.X2); };
                const auto top = [&line] { return std::min(line.Top, line.Y2); };
                if (left() < 0) {
                    shift(-left(), 0);
                    moved = true;
                }
                if (top() < 0) {
                    shift(0, -top());
                    moved = true;
                }
                // In a band 600 wide, a line from 580 to 630 is shifted by 600 - 50 - 580 = -30
                // and then runs from 550 to 600.
                if (left() + line.Width() > band->Width) {
                    shift(band->Width - line.Width() - left(), 0);
                    moved = true;
                }
                if (top() + line.Height() > band->Height) {
                    shift(0, band->Height - line.Height() - top());
                    moved = true;
                }
                // The line is done; the checks below move Left and Top alone and would leave its
                // second end behind.
                continue;
            }
            if (item->Left < 0) {
                item->Left = 0;
                moved = true;
            }
            if (item->Top < 0) {
                item->Top = 0;
                moved = true;
            }
            // The item is pushed back by its own width: 50 wide at 580 in a band of 600 goes to
            // 550.
            if (item->Right() > band->Width) {
                item->Left = band->Width - item->Width;
                moved = true;
            }
            if (item->Bottom() > band->Height) {
                item->Top = band->Height - item->Height;
                moved = true;
            }
        }
    }
    // One message after the walk, however many items were moved, and none when everything already
    // fitted.
    if (moved)
        Prompts::instance().MsgBox(message);
    Invalidate(false);
    return moved;
}

// Turns a plain sort list into SQL with quoted names: Name Desc, City becomes "Name" Desc, "City".
// A second word other than Desc is dropped, which suits Asc because SQL sorts ascending by
// default.
QString DesignCanvas::EnquoteOrderBy(const QString& orderBy)
{
    QStringList entries;
    for (const QString& piece : orderBy.split(QLatin1Char(','))) {
        const QStringList words = piece.trimmed().split(QLatin1Char(' '));
        QString name = words.value(0).trimmed();
        // A quote inside a quoted SQL name is written twice, otherwise it would end the name
        // early.
        name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        QString entry = QLatin1Char('"') + name + QLatin1Char('"');
        if (words.size() >= 2 && fw::TextEquals(words.at(1).trimmed(), QStringLiteral("Desc")))
            entry += QStringLiteral(" Desc");
        entries << entry;
    }
    return entries.join(QStringLiteral(", "));
}

// ---- duplicating and deleting ----------------------------------------------------

void DesignCanvas::DuplicateItems()
{
    EnsureStyles();
    const ItemList selected = SelectedItems();
    UndoAdd(mStrings::Duplicate());
    for (const auto& source : selected) {
        std::shared_ptr<PrintItem> copy;
        switch (source->kind()) {
        case ItemKind::Field: copy = std::make_shared<PrintField>(this); break;
        // A constant stays a constant, so the copy still prints its value.
        case ItemKind::Constant: copy = std::make_shared<PrintConstant>(this); break;
        case ItemKind::Text: copy = std::make_shared<PrintText>(this); break;
        case ItemKind::Image: copy = std::make_shared<PrintImage>(this); break;
        case ItemKind::Rect: copy = std::make_shared<PrintRect>(this); break;
        case ItemKind::Oval: copy = std::make_shared<PrintOval>(this); break;
        case ItemKind::Line: copy = std::make_shared<PrintLine>(this); break;
        case ItemKind::Barcode: copy = std::make_shared<PrintBarcode>(this); break;
        // Kinds without a case above, bands among them, are not duplicated; the continue goes on
        // with the next selected entry.
        default: continue;
        }
        copy->Clone(*source);
        // Follows Clone so that the copy ends up with a name of its own, derived from the
        // source's.
        copy->SetUIDUnchecked(GetUniqueName(copy.get(), source->UID()));
        copy->Top += 5;
        copy->Left += 5;
        // Top and Left move only the first end. The second has to follow by the same 5 points, or
        // the copy would differ from its source in length and slope.
        if (source->kind() == ItemKind::Line) {
            auto& line = static_cast<PrintLine&>(*copy);
            line.X2 += 5;
            line.Y2 += 5;
        }
        const auto band = BandOf(source.get());
        if (!band)
            continue;
        band->AppendItem(copy);
        switch (source->kind()) {
        case ItemKind::Rect: static_cast<PrintRect&>(*copy).DorizaStyle.clear(); break;
        case ItemKind::Oval: static_cast<PrintOval&>(*copy).DorizaStyle.clear(); break;
        case ItemKind::Line: static_cast<PrintLine&>(*copy).DorizaStyle.clear(); break;
        default: break;
        }
        if (source->kind() == ItemKind::Line)
            copy->Selected = false;
        else
            source->Selected = false;
    }
}

// Puts a row of fields to the right of an existing one, each cloned from it and then pointed at
// one of the chosen names. Only a field that lies in a band qualifies.
void DesignCanvas::DuplicateRight(std::shared_ptr<PrintItem> item)
{
    EnsureStyles();
    if (!item || item->kind() != ItemKind::Field || !BandOf(item.get()))
        return;
    QStringList names;
    // A callback set by the holder takes precedence over the dialog table. A cancelled dialog
    // yields an empty list either way, because a QVariant without a value converts to one.
    if (DuplicateRightDialog) {
        names = DuplicateRightDialog();
    } else {
        const QVariant answer = ReportKitDialogs::Open(QStringLiteral("winDuplicateRight"), window(),
                                                       QVariantList{QVariant::fromValue(oDBWrapper)});
        names = answer.toStringList();
    }
    // The band is looked up after the dialog: the layout may have been replaced meanwhile.
    const auto band = BandOf(item.get());
    if (names.isEmpty() || !band)
        return;
    UndoAdd(mStrings::Duplicate());
    ClearSelections();
    // Each field starts 5 points after the previous one, cut to whole points. A source ending at
    // 105.5 puts the first copy at 110, and if that copy is 60 wide the next stands at 175.
    double x = std::trunc(item->Right() + 5);
    for (const QString& name : names) {
        auto copy = std::make_shared<PrintField>(this);
        copy->Clone(*item);
        copy->SetUIDUnchecked(GetUniqueName(copy.get(), name));
        copy->Alias = name;
        copy->Data = name;
        copy->FieldName = name;
        copy->Left = x;
        copy->Selected = true;
        band->AppendItem(copy);
        x = std::trunc(copy->Right() + 5);
    }
    // Checked once after the last copy, so a row that runs past the band gives a single message.
    FindOrphanedItems(mStrings::Items_extended_beyond_th() + fw::EndOfLine() + mStrings::They_have_been_confined());
    Invalidate(false);
}

void DesignCanvas::DeleteSelection()
{
    const ItemList selected = SelectedItems();
    // A band selected on its own is refused with a pointer to the band editor. In a mixed
    // selection the bands are passed over and the items are deleted.
    if (selected.size() == 1 && selected.front()->kind() == ItemKind::Band) {
        Prompts::instance().MsgBox(mStrings::kYouCannotDeleteTheseGroups() + fw::EndOfLine() + fw::EndOfLine()
                                   + mStrings::kUseTheBandsEditor());
    } else {
        UndoAdd(mStrings::Delete_Items());
        std::shared_ptr<PrintBand> lastBand;
        for (const auto& entry : selected) {
            if (entry->kind() == ItemKind::Band)
                continue;
            const auto band = BandOf(entry.get());
            // The band is noted only when the removal succeeded. The selection list still owns the
            // item at this point, so it outlives its removal from the band.
            if (band && band->RemoveItem(entry.get()))
                lastBand = band;
        }
        // Told once, for the band the last item left (none when nothing was deleted).
        if (lastBand && BandObjectsUpdated)
            BandObjectsUpdated(lastBand);
    }
    RaiseSelectionChanged();
    Invalidate(false);
}

// ---- drops -----------------------------------------------------------------------

void DesignCanvas::DropText(int64_t dropX, int64_t dropY, const QString& text)
{
    // Converts the canvas column to a page column. The origin is zero or negative once scrolled,
    // hence the absolute value: a drop at 150 with a page offset of 20 and an origin of -100 lands
    // at 230.
    const int64_t x = dropX - iPageXOffset + std::abs(xOrigin);
    const int64_t y = dropY - 20 + std::abs(yOrigin);
    ClearSelections();
    if (text.isEmpty())
        return;
    // Text holding a colon and a space stands for a constant, and the part in front is its key.
    // Text with more than one such separator is ignored.
    if (text.contains(QStringLiteral(": "))) {
        const QStringList parts = text.split(QStringLiteral(": "));
        if (parts.size() != 2)
            return;
        AddConstant(x, y, parts.at(0));
    } else if (fw::TextEquals(text, mStrings::New_Text())) {
        AddText(x, y);
    } else if (fw::TextEquals(text, mStrings::New_Image())) {
        AddPicture(x, y);
    } else if (fw::TextEquals(text, mStrings::New_Rect())) {
        AddRect(x, y);
    } else if (fw::TextEquals(text, mStrings::New_Oval())) {
        AddOval(x, y);
    } else if (fw::TextEquals(text, mStrings::New_Line())) {
        AddLine(x, y);
    } else if (fw::TextEquals(text, mDesignerStrings::New_Barcode())) {
        AddBarcode(x, y);
    } else {
        // Whatever matched nothing above is taken as a full field name; without a data source
        // AddField ignores it.
        AddField(x, y, text);
    }
    // The keys should act on the dropped item at once, while the focus may still be with the list
    // it was dragged from.
    setFocus(Qt::OtherFocusReason);
    RaiseSelectionChanged();
}

void DesignCanvas::DropFiles(int64_t dropX, int64_t dropY, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    const int64_t x = dropX - iPageXOffset + std::abs(xOrigin);
    const int64_t y = dropY - 20 + std::abs(yOrigin);
    ClearSelections();
    // Only the first of several dropped files is placed.
    const QString path = paths.first();
    // Qt's allocation limit refuses a picture too large to decode.
    const QImage picture = QImageReader(path).read();
    // A file that cannot be read as a picture adds nothing and records no undo step, though the
    // selection is already cleared.
    if (picture.isNull())
        return;
    // The image item refers to the picture by this name, so it is stored first; an empty name
    // means there is nothing to refer to and no item is added.
    const QString name = StoreDroppedImage(FolderItem(path), picture);
    if (!name.isEmpty())
        AddPicture(x, y, name);
}

void DesignCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText() || event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// Needs no test of its own, since Qt sends move events only after the enter event was accepted.
void DesignCanvas::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void DesignCanvas::dropEvent(QDropEvent* event)
{
    const QPoint p = event->position().toPoint();
    const QMimeData* data = event->mimeData();
    // A file dragged from a file manager carries its address as text too (and
    // Qt counts a URL list as text): files are the drop when there are any,
    // else a dropped file would become a field named after its path. The
    // designer's own rows carry text only.
    QStringList paths;
    // Only local files have a path to read. A dragged web link leaves the list empty and is
    // handled as text below.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (!paths.isEmpty())
        DropFiles(p.x(), p.y(), paths);
    else if (data->hasText())
        DropText(p.x(), p.y(), data->text());
    event->acceptProposedAction();
}

} // namespace PAF_PrintKit
