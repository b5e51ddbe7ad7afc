/*
 * Reads a report band and its items from JSON, writes them back, copies and draws them, and
 * derives query text from their fields. The JSON constructor and DeserializeItems share readItems,
 * and reading and copying both end in AppendItem, which ties an item to its band. Drawing takes
 * two passes: DrawPass1 fits the band between the page margins and paints the background, then
 * DrawPass2 puts borders, the label bar and the items over it, so the order matters. For queries,
 * fields become select terms, and table names are picked out of such terms.
 */
#include "reports/kit/layout/PrintBand.h"

#include "platform/runtime/DebugLog.h"
#include "platform/text/Dictionary.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "reports/kit/layout/IDesignCanvas.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintItemProperties.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/strings/mStrings.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace PAF_PrintKit {

namespace {

using namespace PrintItemJSON;

// DrawPass1 takes either of these two whites as "no fill", so it paints nothing for them; the
// second is also the default colour of a band read from JSON.
constexpr uint32_t kOpaqueWhite = 0x00FFFFFFu;
constexpr uint32_t kClearWhite = 0xFFFFFFFFu;

// Adds to the end of the list without clearing it, so that ExtractPrintFields can gather two bands
// into one list. The fields are shared with the band, not copied.
void appendFieldItems(const PrintBand& band, FieldList& fields)
{
    for (const std::shared_ptr<PrintItem>& item : *band.Items())
        if (item && item->kind() == ItemKind::Field)
            fields.push_back(std::static_pointer_cast<PrintField>(item));
}

// The item of a "type" word, in the template reader's order of kinds; null
// for a word that names none.
std::shared_ptr<PrintItem> makeItem(const QString& type, const QJsonObject& item, IDesignCanvas* canvas)
{
    auto is = [&type](const char* word) { return fw::TextEquals(type, QLatin1String(word)); };
    if (is("field"))
        return std::make_shared<PrintField>(item, canvas);
    if (is("text"))
        return std::make_shared<PrintText>(item, canvas);
    if (is("image"))
        return std::make_shared<PrintImage>(item, canvas);
    if (is("rect"))
        return std::make_shared<PrintRect>(item, canvas);
    if (is("oval"))
        return std::make_shared<PrintOval>(item, canvas);
    if (is("line"))
        return std::make_shared<PrintLine>(item, canvas);
    if (is("constant"))
        return std::make_shared<PrintConstant>(item, canvas);
    if (is("barcode"))
        return std::make_shared<PrintBarcode>(item, canvas);
    return nullptr;
}

// A copy of the item by its kind, tested in the copying constructor's order.
// The copy starts bare and takes everything from the source through its
// Clone, which is what the designer constructor followed by Clone gives,
// without a style lookup per item (a report run clones a band per row).
std::shared_ptr<PrintItem> copyItem(const PrintItem& item)
{
    std::shared_ptr<PrintItem> copy;
    switch (item.kind()) {
    case ItemKind::Constant: copy = std::make_shared<PrintConstant>(); break;
    case ItemKind::Field: copy = std::make_shared<PrintField>(); break;
    case ItemKind::Text: copy = std::make_shared<PrintText>(); break;
    case ItemKind::Image: copy = std::make_shared<PrintImage>(); break;
    case ItemKind::Rect: copy = std::make_shared<PrintRect>(); break;
    case ItemKind::Oval: copy = std::make_shared<PrintOval>(); break;
    case ItemKind::Line: copy = std::make_shared<PrintLine>(); break;
    case ItemKind::Barcode: copy = std::make_shared<PrintBarcode>(); break;
    // The copying constructor reports a kind that is not listed here and leaves the item out, so a
    // new kind of item needs a case above as well as a word in makeItem.
    default: return nullptr;
    }
    copy->Clone(item);
    return copy;
}

// The two band types that work with GroupBy: their label shows it and their select list includes
// it.
bool isGroupBand(const QString& type)
{
    return fw::TextEquals(type, QStringLiteral("Break")) || fw::TextEquals(type, QStringLiteral("Trailing"));
}

// Builds one select-list term; the first case that fits wins, so an aggregate goes ahead of the
// image form. With FieldName o.total, Aggregate SUM and Alias total the term is SUM(o.total)
// "total". An image field c.photo with Alias photo gives GetAs(c.photo, 'FILE') "photo" when
// imageAsFile is set. A plain c.city gives c.city city with unquotedAliases, else c.city "city".
QString selectTerm(const PrintField& field, bool imageAsFile, bool unquotedAliases)
{
    const QString quote = QStringLiteral("\"");
    if (!field.Aggregate.isEmpty())
        return field.Aggregate + QLatin1Char('(') + field.FieldName + QStringLiteral(") ") + quote + field.Alias + quote;
    if (imageAsFile && field.IsImage)
        return QStringLiteral("GetAs(") + field.FieldName + QStringLiteral(", 'FILE') ") + quote + field.Alias + quote;
    if (unquotedAliases)
        return field.FieldName + QLatin1Char(' ') + field.Alias;
    return field.FieldName + QLatin1Char(' ') + quote + field.Alias + quote;
}

} // namespace

PrintBand::PrintBand(const QJsonValue& value, IDesignCanvas* canvas, const Dictionary* details) : PrintItem(canvas)
{
    const QJsonObject band = Object(value, QStringLiteral("band"));
    // Read ahead of the items, since the errors raised for bad items name the band by its type.
    BandType = Text(band, "type");
    Left = double(Whole(band, "left"));
    Top = double(Whole(band, "top"));
    Width = double(Whole(band, "width", 100));
    Height = double(Whole(band, "height", 40));
    BorderTop = Boolean(band, "borderTop");
    BorderBottom = Boolean(band, "borderBottom");
    FillColor = Color(band, "fillcolor", FwColor::FromInteger(kClearWhite));
    Alternate = Boolean(band, "alternate");
    AlternateColor = Color(band, "alternateColor", FwColor::FromInteger(kClearWhite));
    GroupBy = Text(band, "groupBy");
    OrderBy(Text(band, "orderBy"));
    Locked = Boolean(band, "Locked");
    Visible = Boolean(band, "visible", true);
    PageBreak = Boolean(band, "pageBreak");
    RepeatEachPage = Boolean(band, "repeatEachPage");
    Index = Whole(band, "index", -1);
    // Goes through the setter, so that a script from a template gets the same cleaning as one set
    // later.
    Script(Text(band, "script"));
    Limit = Whole(band, "limit");

    // Missing, null and empty-object "Items" all mean a band without items; another value that is
    // not an array raises, so that a damaged template is not taken for an empty band.
    const QJsonValue items = band.value(QLatin1String("Items"));
    if (items.isArray())
        readItems(items.toArray(), canvas, 0, false, details);
    else if (!items.isUndefined() && !items.isNull() && !(items.isObject() && items.toObject().isEmpty()))
        throw TypeMismatchException(
            QStringLiteral("The \"Items\" of the %1 band of the report template are not an array.").arg(BandType));
}

// Makes a deep copy: the items are duplicated by kind and appended to the new band, so their Band
// points at the copy and changes to them leave the source as it was. Fields are carried over by
// hand, so a new field of the band needs its own line here.
PrintBand::PrintBand(const PrintBand& source) : PrintItem()
{
    PrintItem::Clone(source);
    Designer = source.Designer;
    AlternateColor = source.AlternateColor;
    Alternate = source.Alternate;
    BandType = source.BandType;
    BorderBottom = source.BorderBottom;
    BorderTop = source.BorderTop;
    PageBreak = source.PageBreak;
    RepeatEachPage = source.RepeatEachPage;
    GroupBy = source.GroupBy;
    OrderBy(source.OrderBy());
    Index = source.Index;
    MinimumHeight = source.MinimumHeight;
    Script(source.Script());
    Limit = source.Limit;
    Locked = source.Locked;
    maroItems->reserve(source.maroItems->size());
    for (const auto& item : *source.maroItems) {
        auto copy = item ? copyItem(*item) : nullptr;
        // A null item and one of an unknown kind are handled alike: a message is shown and the
        // copy goes on without it, so the new band can hold fewer items than the source.
        if (!copy) {
            Prompts::instance().MsgBox(QStringLiteral("Unknown object PAF_PrintKit.PrintBand.Constructor"));
            continue;
        }
        AppendItem(copy);
    }
}

// Trims the script and turns curly double quotes into straight ones before storing it, so a script
// made of white space alone is stored empty and DrawPass2 shows no marker for it.
void PrintBand::Script(const QString& script)
{
    QString cleaned = script.trimmed();
    cleaned.replace(QChar(0x201C), QLatin1Char('"'));
    cleaned.replace(QChar(0x201D), QLatin1Char('"'));
    mScript = cleaned;
}

// The whole part of the smallest item Top, so tops of 12.9 and 30 give 12. The search starts at
// 10000, which is also the answer for a band without items.
int64_t PrintBand::PaddingTop() const
{
    double top = 10000.0;
    for (const auto& item : *maroItems)
        top = std::min(top, item->Top);
    return int64_t(std::trunc(top));
}

int64_t PrintBand::PaddingBottom() const { return int64_t(std::trunc(Height)); }

// A null list is replaced by a new empty one, because the other methods dereference maroItems
// without testing it.
void PrintBand::SetItems(std::shared_ptr<ItemList> items) { maroItems = items ? std::move(items) : std::make_shared<ItemList>(); }

std::shared_ptr<PrintItem> PrintBand::ItemAtIndex(int64_t index) const
{
    // Tested while the index is still signed; after the cast to size_t a negative one would turn
    // into a huge position.
    if (index < 0 || index >= int64_t(maroItems->size()))
        throw OutOfBoundsException(QStringLiteral("PAF_PrintKit.PrintBand.ItemAtIndex"));
    return (*maroItems)[size_t(index)];
}

// Sets the item's reference back to this band along with adding it. A null item is refused, since
// the loops over the list read their items without a test.
void PrintBand::AppendItem(const std::shared_ptr<PrintItem>& item)
{
    if (!item)
        throw NilObjectException(QStringLiteral("PAF_PrintKit.PrintBand.AppendItem"));
    maroItems->push_back(item);
    item->Band = this;
}

// Looks for the very object, not for an equal one. Erasing drops the list's share of the item,
// which destroys it if nobody else holds one; the pointer passed in must not be used after that.
bool PrintBand::RemoveItem(const PrintItem* item)
{
    const auto it = std::find_if(maroItems->begin(), maroItems->end(), [item](const auto& p) { return p.get() == item; });
    if (it == maroItems->end())
        return false;
    maroItems->erase(it);
    return true;
}

// No list counts as no clash. A null entry raises, but only when it is reached before a match, as
// the search stops at the first equal alias.
bool PrintBand::AliasExists(const QString& alias, const FieldList* fields)
{
    if (!fields)
        return false;
    for (const auto& field : *fields) {
        if (!field)
            throw NilObjectException(QStringLiteral("PAF_PrintKit.PrintBand.AliasExists"));
        if (fw::TextEquals(field->Alias, alias))
            return true;
    }
    return false;
}

void PrintBand::DeserializeItems(const QJsonArray& items, IDesignCanvas* canvas, int64_t offset, bool select)
{
    readItems(items, canvas, offset, select, nullptr);
}

// Turns each element into an item, then shifts, selects, renames and corrects it before adding it.
// An element that is not an object raises, and the items added before it stay in the band; an
// object whose type names no known kind is passed over.
void PrintBand::readItems(const QJsonArray& items, IDesignCanvas* canvas, int64_t offset, bool select, const Dictionary* details)
{
    for (const QJsonValue& element : items) {
        if (!element.isObject())
            throw TypeMismatchException(
                QStringLiteral("An element of the \"Items\" of the %1 band of the report template is not a JSON object.")
                    .arg(BandType));
        const QJsonObject object = element.toObject();
        const QString type = Text(object, "type");
        const std::shared_ptr<PrintItem> item = makeItem(type, object, Designer);
        if (!item)
            continue;
        item->Band = this;
        auto* line = item->kind() == ItemKind::Line ? static_cast<PrintLine*>(item.get()) : nullptr;
        // Only a positive offset moves items. A line has a second end point that must move by the
        // same amount, or the line would change its length and slope: with offset 10, X2 of 50
        // becomes 60 just as Left grows by 10.
        if (offset > 0) {
            item->Top += double(offset);
            item->Left += double(offset);
            if (line) {
                line->X2 += double(offset);
                line->Y2 += double(offset);
            }
        }
        item->Selected = select;
        // The name is settled before the item joins the list. Items read earlier in this loop are
        // already in maroItems, so their names count too if this band belongs to the canvas.
        if (canvas && !canvas->IsUniqueName(item.get(), item->UID()))
            item->UID(canvas->GetUniqueName(item.get(), item->UID()));
        // Templates of a version below 2 have the old left margin included in their horizontal
        // positions, so it is taken off: with a margin of 36, Left 50 becomes 14. A missing
        // version reads as 2.0 and changes nothing.
        if (details && details->Lookup(QStringLiteral("DorizaVersion"), 2.0).toDouble() < 2.0) {
            const double margin = details->Value(QStringLiteral("OldLeftMargin")).toDouble();
            item->Left -= margin;
            if (line)
                line->X2 -= margin;
        }
        AppendItem(item);
    }
}

std::shared_ptr<PrintBand> PrintBand::Clone() const { return std::make_shared<PrintBand>(*this); }

// Fits the band's top and height around its items. Text items are measured first and their Height
// is overwritten, because the bottom edge depends on it. Items at Top 10 with Height 20.7 and at
// Top 5 with Height 10 give Top 5, a bottom of 30 and Height 25. A band without items keeps its
// values.
void PrintBand::CalcHeight(FwGraphics& g)
{
    if (maroItems->empty())
        return;
    // A start value above the tops to be expected, so that the first item's Top replaces it.
    Top = 100000;
    double bottom = 0;
    for (const auto& item : *maroItems) {
        if (IsTextKind(item->kind()))
            item->Height = double(static_cast<PrintText&>(*item).CalcHeight(g));
        Top = std::min(Top, item->Top);
        Left = std::min(Left, item->Left);
        bottom = std::max(bottom, std::trunc(item->Top + item->Height));
    }
    Height = bottom - Top;
}

// Takes the widths as they are and measures nothing. Items at Left 20 with Width 100.5 and at Left
// 50 with Width 30 give Left 20, a right edge of 120 and Width 100. A band without items is left
// alone.
void PrintBand::CalcWidth()
{
    if (maroItems->empty())
        return;
    Left = 10000;
    double right = 0;
    for (const auto& item : *maroItems) {
        Left = std::min(item->Left, Left);
        right = std::max(right, std::trunc(item->Left + item->Width));
    }
    Width = right - Left;
}

// SQL wants the columns selected without an aggregate to be in the GROUP BY list, so those fields
// follow the band's own GroupBy, without repeats in whatever letter case. GroupBy c.city with
// fields c.city, c.name and a SUM gives "c.city,c.name".
QString PrintBand::CheckGroupByFields() const
{
    QStringList fields{GroupBy};
    for (const auto& item : *maroItems) {
        if (item->kind() != ItemKind::Field)
            continue;
        const auto& field = static_cast<const PrintField&>(*item);
        if (field.Aggregate.isEmpty() && !fields.contains(field.FieldName, Qt::CaseInsensitive))
            fields << field.FieldName;
    }
    return fields.join(QLatin1Char(','));
}

// The extra 10 units of height hold the label bar below the band. On the design surface those bars
// push later bands down, hence the offset of 10 per Index: a band with Index 2 and notFirst set is
// drawn 20 units lower. Top itself does not change.
std::unique_ptr<FwGraphics> PrintBand::passClip(FwGraphics& g, bool notFirst) const
{
    const double offset = notFirst ? double(Index) * 10 : 0;
    return g.Clip(Left, Top + offset, Width, Height + 10);
}

// Paints the background only. A visible band is filled with the selection colour or its own
// FillColor, an invisible one is hatched. Needs a Designer, as the margins come from it.
void PrintBand::DrawPass1(FwGraphics& g, double scale, bool notFirst)
{
    PrintItem::Draw(g, scale);
    if (!Designer)
        throw NilObjectException(QStringLiteral("PAF_PrintKit.PrintBand.DrawPass1"));
    // Must come before passClip, which cuts the area from Left and Width. The new values stay in
    // the band after drawing.
    SpanMargins(*Designer);
    const std::unique_ptr<FwGraphics> c = passClip(g, notFirst);
    // Without the label bar's 10 units, which DrawPass2 paints.
    const double area = c->Height() - 10;
    if (Visible) {
        const uint32_t fill = FillColor.ToInteger();
        if (Selected) {
            c->ForeColor(QColor(0xEF, 0xED, 0xFF));
            c->FillRect(0, 0, c->Width(), area);
        } else if (fill != kClearWhite && fill != kOpaqueWhite) {
            c->ForeColor(FillColor.ToQColor());
            c->FillRect(0, 0, c->Width(), area);
        }
        return;
    }
    c->ForeColor(QColor(0xD0, 0xD7, 0xFF));
    // Two sets of slanted lines cross each other, each line spanning 20 units sideways over the
    // band's height. The second set leans left and so starts at 20, where its first line ends at
    // the left edge.
    for (double x = 0; x <= c->Width(); x += 20)
        c->DrawLine(x, 0, x + 20, area);
    for (double x = 20; x <= c->Width() + 20; x += 20)
        c->DrawLine(x, 0, x - 20, area);
}

// A page 612 wide with margins of 36 on both sides gives Left 36 and Width 540.
void PrintBand::SpanMargins(const IDesignCanvas& canvas)
{
    Left = canvas.dLeftMargin();
    Width = canvas.GetWidth() - canvas.dLeftMargin() - canvas.dRightMargin();
}

// Uses Left and Width as they stand, without fitting them to the margins as DrawPass1 does.
// Coordinates inside the clipped area count from the band's top left corner.
void PrintBand::DrawPass2(FwGraphics& g, double scale, bool notFirst)
{
    PrintItem::Draw(g, scale);
    const std::unique_ptr<FwGraphics> c = passClip(g, notFirst);
    const double areaWidth = c->Width(), areaHeight = c->Height();
    const QColor black(0, 0, 0);
    if (BorderTop) {
        c->ForeColor(black);
        c->DrawLine(0, 0, areaWidth, 0);
    }
    // The script marker is measured with the page's own text settings; it is
    // measured first, since the page shares its painter with the area and a
    // measurement sets the painter's font.
    const QString marker = QLatin1Char('(') + mStrings::Band_Script().toLower() + QLatin1Char(')');
    const double markerWidth = mScript.isEmpty() ? 0 : std::trunc(g.TextWidth(marker));
    // The label's size counts canvas units like the 10-unit bar that holds it
    // (one unit is one pixel), not points at the screen's resolution.
    c->TextUnit(FwGraphics::kTextUnitPixel);
    c->TextSize(10);
    c->TextFont(QStringLiteral("System"));
    c->Bold(false);
    c->Underline(false);
    c->Italic(false);
    c->ForeColor(QColor(0xD2, 0xB4, 0x8C));
    // Starts at Height, just below the band's content, in the strip that passClip adds.
    c->FillRect(0, Height, areaWidth, 10);
    c->ForeColor(black);
    const double baseline = areaHeight - g.ScaleY();
    // A Break band grouped by c.city is labelled "Break (c.city)"; types that do not group show
    // the type alone.
    const QString label = isGroupBand(BandType) ? BandType + QStringLiteral(" (") + GroupBy + QLatin1Char(')') : BandType;
    c->DrawString(label, 4, baseline);
    if (!mScript.isEmpty()) {
        c->ForeColor(black);
        c->DrawString(marker, areaWidth - markerWidth, baseline);
    }
    if (BorderBottom) {
        c->ForeColor(black);
        // One unit up, so that the border lies inside the band and not on the label bar.
        c->DrawLine(0, Height - 1, areaWidth, Height - 1);
    }
    // Items are drawn last and so lie over the borders. The Designer is asked only for an
    // invisible item, so a band whose items are all visible gets through here without one.
    for (const auto& item : *maroItems) {
        if (!item->Visible) {
            if (!Designer)
                throw NilObjectException(QStringLiteral("PAF_PrintKit.PrintBand.DrawPass2"));
            if (!Designer->ShowInvisibleItems())
                continue;
        }
        item->Draw(*c, scale);
    }
}

// Adds to the caller's list when one is given, so that several bands can share a list, and returns
// a copy of the result in both cases. Terms are compared whole and without letter case, so one
// field under two aliases yields two terms.
QStringList PrintBand::ExtractFieldNamesFromBand(bool imageAsFile, bool unquotedAliases, QStringList* names) const
{
    QStringList own;
    QStringList& target = names ? *names : own;
    for (const auto& item : *maroItems) {
        if (item->kind() != ItemKind::Field)
            continue;
        const QString term = selectTerm(static_cast<const PrintField&>(*item), imageAsFile, unquotedAliases);
        if (!target.contains(term, Qt::CaseInsensitive))
            target << term;
    }
    // Put in front, ahead of the terms that other bands have already added to a shared list.
    if (isGroupBand(BandType) && !target.contains(GroupBy, Qt::CaseInsensitive))
        target.prepend(GroupBy);
    return target;
}

// Translates the connection kind into the two switches: ODBC fetches images through GetAs,
// Informix gets its plain aliases without quotes, and other kinds use neither.
QStringList PrintBand::ExtractFieldNamesFromBand(const QString& connectionKind, QStringList* names) const
{
    return ExtractFieldNamesFromBand(fw::TextEquals(connectionKind, QStringLiteral("ODBC")),
                                     fw::TextEquals(connectionKind, QStringLiteral("Informix")), names);
}

// Lists a band's own fields; for a Break band the group field follows if no item shows it, then
// the fields of its Trailing band. The order is thus own, group, trailing.
FieldList PrintBand::ExtractPrintFields(const BandList& bands) const
{
    FieldList fields;
    appendFieldItems(*this, fields);
    if (!fw::TextEquals(BandType, QStringLiteral("Break")))
        return fields;
    if (!GroupBy.isEmpty()) {
        const bool shown = std::any_of(fields.begin(), fields.end(),
                                       [this](const auto& field) { return fw::TextEquals(field->FieldName, GroupBy); });
        if (!shown) {
            // Made for the returned list alone and not added to the band. Its alias is the part
            // after the first dot, so c.city becomes city.
            auto group = std::make_shared<PrintField>();
            group->FieldName = GroupBy;
            group->Alias = GroupBy.section(QLatin1Char('.'), 1, 1);
            fields.push_back(group);
        }
    }
    if (auto trailing = GetTrailingBand(bands, *this))
        appendFieldItems(*trailing, fields);
    return fields;
}

// The returned fields are the band's own objects, so a change to one shows in the band.
FieldList PrintBand::GetAggregateFields() const
{
    FieldList all;
    appendFieldItems(*this, all);
    FieldList fields;
    for (const auto& field : all)
        if (!field->Aggregate.isEmpty())
            fields.push_back(field);
    return fields;
}

bool PrintBand::IsHeaderFooter() const
{
    for (const char* type : {"Header", "ReportHeader", "Footer", "ReportFooter"})
        if (fw::TextEquals(BandType, QLatin1String(type)))
            return true;
    return false;
}

// Tells only equal (0) from different (-1), with type, grouping and order as the key. Two
// different bands give -1 both ways round, so the result cannot be used for sorting.
int64_t PrintBand::Operator_Compare(const PrintBand* other) const
{
    if (!other)
        return -1;
    if (!fw::TextEquals(BandType, other->BandType) || !fw::TextEquals(GroupBy, other->GroupBy)
        || !fw::TextEquals(OrderBy(), other->OrderBy()))
        return -1;
    return 0;
}

// Writes the keys that the JSON constructor reads, except the width, which comes back as that
// constructor's default of 100 until SpanMargins sets it from the page.
OrderedJsonObject PrintBand::SerializeJSON() const
{
    OrderedJsonObject o;
    o.insert(QStringLiteral("type"), BandType);
    o.insert(QStringLiteral("index"), qint64(Index));
    o.insert(QStringLiteral("left"), Left);
    o.insert(QStringLiteral("top"), Top);
    o.insert(QStringLiteral("height"), Height);
    o.insert(QStringLiteral("borderTop"), BorderTop);
    o.insert(QStringLiteral("borderBottom"), BorderBottom);
    o.insert(QStringLiteral("fillcolor"), ColorText(FillColor));
    o.insert(QStringLiteral("alternate"), Alternate);
    o.insert(QStringLiteral("alternateColor"), ColorText(AlternateColor));
    o.insert(QStringLiteral("groupBy"), GroupBy);
    o.insert(QStringLiteral("orderBy"), OrderBy());
    o.insert(QStringLiteral("Locked"), Locked);
    // A band without items is written as not visible whatever its Visible says, and reads back
    // that way.
    o.insert(QStringLiteral("visible"), Visible && !maroItems->empty());
    o.insert(QStringLiteral("pageBreak"), PageBreak);
    o.insert(QStringLiteral("repeatEachPage"), RepeatEachPage);
    o.insert(QStringLiteral("script"), Script());
    o.insert(QStringLiteral("limit"), qint64(Limit));
    OrderedJsonArray items;
    for (const auto& item : *maroItems)
        items.append(item->SerializeJSON());
    o.insert(QStringLiteral("Items"), items);
    return o;
}

// The lowest item edge, cut to a whole number and at least 10: an item at Top 12.5 with Height 20
// gives 32. Height is not touched.
void PrintBand::UpdateMinimumHeight()
{
    MinimumHeight = 10.0;
    for (const auto& item : *maroItems)
        MinimumHeight = std::max(MinimumHeight, std::trunc(item->Top + item->Height));
}

// Collects the word in front of each dot, so SUM(o.total) gives o. Repeats are dropped without
// regard to letter case and the first spelling stays; excludeName is left out. The extra text is
// scanned last, so its tables follow those of the names.
QStringList PrintBand::ExtractTablesFromBand(const QStringList& names, const QString& excludeName, const QString& extraText)
{
    static const QRegularExpression word(QStringLiteral("\\b(\\w*)\\."), QRegularExpression::CaseInsensitiveOption
                                                                             | QRegularExpression::InvertedGreedinessOption
                                                                             | QRegularExpression::MultilineOption);
    QStringList tables;
    auto scan = [&](const QString& text) {
        QRegularExpressionMatchIterator it = word.globalMatch(text);
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            if (name.isEmpty() || fw::TextEquals(name, excludeName))
                continue;
            if (!tables.contains(name, Qt::CaseInsensitive))
                tables << name;
        }
    };
    for (const QString& text : names)
        scan(text);
    scan(extraText);
    return tables;
}

// The first Trailing band with the same GroupBy wins, and null entries are skipped. The result is
// null when the group has none, which callers must test.
std::shared_ptr<PrintBand> PrintBand::GetTrailingBand(const BandList& bands, const PrintBand& band)
{
    for (const auto& candidate : bands)
        if (candidate && fw::TextEquals(candidate->BandType, QStringLiteral("Trailing"))
            && fw::TextEquals(candidate->GroupBy, band.GroupBy))
            return candidate;
    return nullptr;
}

void PrintBand::SortBandsByTop(BandList& bands)
{
    // Checked before sorting starts, since the comparison dereferences both bands; on a raise the
    // list is still in its old order.
    for (const auto& band : bands)
        if (!band)
            throw NilObjectException(QStringLiteral("PAF_PrintKit.PrintBand.SortBandsByTop"));
    // Only whole units count, so tops of 10.2 and 10.9 are equal, and the stable sort keeps such
    // bands in the order they had.
    std::stable_sort(bands.begin(), bands.end(),
                     [](const auto& a, const auto& b) { return std::trunc(a->Top) < std::trunc(b->Top); });
}

const PropertyTable& PrintBand::Properties() const
{
    using namespace ItemProperties;
    // Built on the first call and shared by all bands, so it holds member pointers and functions
    // that take the item, never values of one band. The casts below need that item to be a
    // PrintBand.
    static const PropertyTable table = [] {
        PropertyTable t = Extend(
            BaseProperties(), {Member("Alternate", &PrintBand::Alternate), Member("AlternateColor", &PrintBand::AlternateColor),
                               Member("BandType", &PrintBand::BandType), Member("BorderBottom", &PrintBand::BorderBottom),
                               Member("BorderTop", &PrintBand::BorderTop), Member("GroupBy", &PrintBand::GroupBy),
                               Member("Index", &PrintBand::Index), Member("Limit", &PrintBand::Limit),
                               Member("MinimumHeight", &PrintBand::MinimumHeight), Member("PageBreak", &PrintBand::PageBreak),
                               Member("RepeatEachPage", &PrintBand::RepeatEachPage)});
        t.push_back({QStringLiteral("OrderBy"), PropertyKind::Text,
                     [](const PrintItem& i) -> QVariant { return static_cast<const PrintBand&>(i).OrderBy(); },
                     [](PrintItem& i, const QVariant& v) { static_cast<PrintBand&>(i).OrderBy(v.toString()); }});
        // Writes go through the Script setter, so text entered by way of the table is trimmed and
        // has its quotes straightened too.
        t.push_back({QStringLiteral("Script"), PropertyKind::Text,
                     [](const PrintItem& i) -> QVariant { return static_cast<const PrintBand&>(i).Script(); },
                     [](PrintItem& i, const QVariant& v) { static_cast<PrintBand&>(i).Script(v.toString()); }});
        // The empty setter marks a value that is computed from the band and cannot be written;
        // PaddingBottom below is the same.
        t.push_back({QStringLiteral("PaddingTop"),
                     PropertyKind::Integer,
                     [](const PrintItem& i) -> QVariant { return qlonglong(static_cast<const PrintBand&>(i).PaddingTop()); },
                     {}});
        t.push_back({QStringLiteral("PaddingBottom"),
                     PropertyKind::Integer,
                     [](const PrintItem& i) -> QVariant { return qlonglong(static_cast<const PrintBand&>(i).PaddingBottom()); },
                     {}});
        return t;
    }();
    return table;
}

} // namespace PAF_PrintKit
