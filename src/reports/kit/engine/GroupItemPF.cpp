/*
 * Builds a printable row from a band's settings and one record's values, and flows its items when
 * texts grow or turn out empty. The constructors that take a band leave the item list empty, so
 * items must be appended before CreateAggregates can see their fields or GetGroupHeight has
 * anything to move. GetGroupHeight takes every item out of the list and appends the ones to keep
 * again, so an item's index from before the call may not hold after it.
 */
#include "reports/kit/engine/GroupItemPF.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/OvalItem.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/RoundRectItem.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/engine/AggregateRKT.h"
#include "reports/kit/engine/RecordSetRKT.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintItemJSON.h"

#include <algorithm>
#include <limits>

using namespace RKT_Doriza;

GroupItemPF::GroupItemPF(const PAF_PrintKit::PrintBand& band, const Dictionary* record)
{
    copyBand(band);
    if (record)
        dictRecordSetValues = *record;
}

GroupItemPF::GroupItemPF(const PAF_PrintKit::PrintBand& band, const RecordSetRKT& records)
{
    copyBand(band);
    dictRecordSetValues = records.CurrentValues();
}

// The base is initialised first, so Required gets the pointer before the member initialisers read
// through it.
GroupItemPF::GroupItemPF(const std::shared_ptr<const GroupItemPF>& other)
    : GroupItem(std::static_pointer_cast<const GroupItem>(Required(other))), AlternateColors(other->AlternateColors),
      BorderBottom(other->BorderBottom), BorderTop(other->BorderTop), dictRecordSetValues(other->dictRecordSetValues),
      EvenColor(other->EvenColor), EvenRow(other->EvenRow), GroupByField(other->GroupByField), GroupType(other->GroupType),
      Index(other->Index), OddColor(other->OddColor), PageBreak(other->PageBreak), RepeatEachPage(other->RepeatEachPage),
      Visible(other->Visible), SuppressDuplicateUIDs(other->SuppressDuplicateUIDs)
{}

GroupItemPF::GroupItemPF(const QJsonValue& value)
{
    using namespace PAF_PrintKit::PrintItemJSON;
    const QJsonObject band = Object(value, QStringLiteral("band"));
    GroupType = Text(band, "type");
    // The template writes "groupBy"; this reader's own key is "groupby".
    GroupByField = band.contains(QLatin1String("groupby")) ? Text(band, "groupby") : Text(band, "groupBy");
    AlternateColors = Boolean(band, "alternate");
    EvenColor = Color(band, "fillcolor", FwColor::FromInteger(0xFFFFFFFFu));
    OddColor = Color(band, "alternateColor", FwColor::FromInteger(0xFFFFFFFFu));
    PageBreak = Boolean(band, "pageBreak");
    RepeatEachPage = Boolean(band, "repeatEachPage");
    Index = Whole(band, "index", -1);
    BorderBottom = Boolean(band, "borderBottom");
    BorderTop = Boolean(band, "borderTop");
    Visible = Boolean(band, "visible", false);
}

// EvenRow, SuppressDuplicateUIDs and aroAggregates are not touched here and keep their defaults in
// a new row.
void GroupItemPF::copyBand(const PAF_PrintKit::PrintBand& band)
{
    GroupType = band.BandType;
    GroupByField = band.GroupBy;
    AlternateColors = band.Alternate;
    EvenColor = band.FillColor;
    OddColor = band.AlternateColor;
    PageBreak = band.PageBreak;
    RepeatEachPage = band.RepeatEachPage;
    Index = band.Index;
    BorderBottom = band.BorderBottom;
    BorderTop = band.BorderTop;
    Visible = band.Visible;
}

bool GroupItemPF::AggregateExists(const AggregateRKT& aggregate) const
{
    for (const auto& existing : aroAggregates)
        if (existing->AggregateType == aggregate.AggregateType && fw::TextEquals(existing->FieldName, aggregate.FieldName))
            return true;
    return false;
}

void GroupItemPF::CreateAggregates(const PAF_PrintKit::PrintBand* band)
{
    // The kind is turned into a type before the check, so two texts that TypeFromText maps alike
    // count as one aggregate. If a text item has added a kind for "Qty", a band field of that kind
    // for "qty" adds nothing. The check also covers what an earlier call added.
    auto add = [this](const QString& kind, const QString& field) {
        auto aggregate = std::make_shared<AggregateRKT>();
        aggregate->AggregateType = AggregateRKT::TypeFromText(kind);
        aggregate->FieldName = field;
        if (!AggregateExists(*aggregate))
            aroAggregates.push_back(std::move(aggregate));
    };
    for (const ItemPtr& item : Items())
        if (std::dynamic_pointer_cast<TextItem>(item) && !item->FieldName().isEmpty() && !item->Aggregate().isEmpty())
            add(item->Aggregate(), item->FieldName());
    if (!band)
        return;
    for (const auto& field : band->GetAggregateFields())
        if (!field->FieldName.isEmpty())
            add(field->Aggregate, field->FieldName);
}

// Only text items count: a row whose fields are shown by other kinds of item gives false.
bool GroupItemPF::FieldsHaveValue() const
{
    for (const ItemPtr& item : Items()) {
        const auto text = std::dynamic_pointer_cast<TextItem>(item);
        if (text && !text->FieldName().isEmpty() && !text->Text().isEmpty())
            return true;
    }
    return false;
}

// With offset 0, a text at top 10 whose Height is 20 and whose Bounds are 50 high gives a shift of
// 30. A row at top 40 is then placed at 70. Items not yet taken keep their original tops, and
// moved ones have left the list, so a moved item is not mistaken for part of a later row.
void GroupItemPF::GetGroupHeight(double offset, ItemList* laidOut)
{
    ItemList own;
    ItemList& done = laidOut ? *laidOut : own;
    while (Ubound() >= 0) {
        double rowTop = std::numeric_limits<double>::infinity();
        for (const ItemPtr& item : Items())
            rowTop = std::min(rowTop, Required(item)->Bounds().Top());
        double shift = 0;
        bool took = false;
        // Removing from the end keeps the lower indexes valid; it also puts the items of one row
        // into the result in reverse order.
        for (int64_t i = Ubound(); i >= 0; --i) {
            const ItemPtr item = Item(i);
            // rowTop was copied from one of these tops, so the exact comparison finds that item.
            // Tops that differ by even a fraction form separate rows.
            if (Required(item)->Bounds().Top() != rowTop)
                continue;
            // Only a positive offset moves an item. An emptied text can use up earlier growth, 30
            // less 20 leaving 10, but a total below zero leaves the following rows at their own
            // tops.
            if (offset > 0)
                SetItemTop(item, offset);
            if (const auto text = std::dynamic_pointer_cast<TextItem>(item); text && text->AutoAdjustHeight()) {
                if (text->Text().isEmpty())
                    shift = -text->Height();
                else
                    shift = std::max(shift, text->Bounds().Height() - text->Height());
            }
            done.push_back(item);
            Remove(i);
            took = true;
        }
        // Items that all lie below the row search's start are taken as they
        // are, so the flow always ends.
        if (!took) {
            // A top that is not a number is neither below infinity nor equal to it. Without this
            // branch such an item would stay in the list and the outer loop would not end.
            for (int64_t i = Ubound(); i >= 0; --i) {
                done.push_back(Item(i));
                Remove(i);
            }
            break;
        }
        // Added only once the whole row is taken, so items standing side by side move by the same
        // amount and growth reaches only the rows below.
        offset += shift;
    }
    // Empty texts stay in the laid out list though they do not return to the row. Items that the
    // caller's list held before the call are appended too, so it should normally come in empty.
    for (const ItemPtr& item : done) {
        const auto text = std::dynamic_pointer_cast<TextItem>(item);
        if (text && text->Text().isEmpty())
            continue;
        Append(item);
    }
}

bool GroupItemPF::HasGrowableItems() const
{
    for (const ItemPtr& item : Items())
        if (const auto text = std::dynamic_pointer_cast<TextItem>(item); text && text->AutoAdjustHeight())
            return true;
    return false;
}

bool GroupItemPF::HasItems() const
{
    int64_t count = 0;
    for (const ItemPtr& item : Items()) {
        const auto text = std::dynamic_pointer_cast<TextItem>(item);
        if (!text || !text->Text().isEmpty())
            ++count;
    }
    return count > 2;
}

bool GroupItemPF::IsHeaderFooter() const
{
    for (const char* kind : {"Header", "ReportHeader", "Footer", "ReportFooter"})
        if (fw::TextEquals(GroupType, QLatin1String(kind)))
            return true;
    return false;
}

// A barcode is ruled out before the type list, so it stays in place even if its class also matches
// one of the types there.
void GroupItemPF::SetItemTop(const ItemPtr& item, double offset)
{
    if (!item || std::dynamic_pointer_cast<BarcodeItem>(item))
        return;
    if (std::dynamic_pointer_cast<TextItem>(item) || std::dynamic_pointer_cast<ImageItem>(item)
        || std::dynamic_pointer_cast<LineItem>(item) || std::dynamic_pointer_cast<OvalItem>(item)
        || std::dynamic_pointer_cast<RectItem>(item) || std::dynamic_pointer_cast<RoundRectItem>(item)) {
        // The result of the cast is used without a test, so a type added to the condition above
        // must implement IPlaced.
        auto* placed = dynamic_cast<IPlaced*>(item.get());
        placed->Top(placed->Top() + offset);
    }
}

// shared_from_this needs the row to be owned by a shared_ptr already; a row on the stack cannot be
// cloned this way.
ItemPtr GroupItemPF::Clone() const
{
    return std::make_shared<GroupItemPF>(std::static_pointer_cast<const GroupItemPF>(shared_from_this()));
}
