#include "reports/kit/layout/PrintBand.h"

#include "platform/Dictionary.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"

#include <QJsonArray>

#include <algorithm>
#include <typeinfo>

namespace PAF_PrintKit {

namespace {

using namespace PrintItemJSON;

void appendFieldItems(const PrintBand& band, FieldList& fields)
{
    if (const ItemList* items = band.Items())
        for (const std::shared_ptr<PrintItem>& item : *items)
            if (auto field = std::dynamic_pointer_cast<PrintField>(item))
                fields.push_back(field);
}

std::shared_ptr<PrintItem> readItem(const QJsonValue& value)
{
    const QJsonObject item = Object(value, QStringLiteral("band item"));
    const QString type = Text(item, "type");
    auto is = [&type](const char* kind) { return fw::TextEquals(type, QLatin1String(kind)); };
    if (is("text"))
        return std::make_shared<PrintText>(item);
    if (is("field"))
        return std::make_shared<PrintField>(item);
    if (is("constant"))
        return std::make_shared<PrintConstant>(item);
    if (is("image"))
        return std::make_shared<PrintImage>(item);
    if (is("rect"))
        return std::make_shared<PrintRect>(item);
    if (is("oval"))
        return std::make_shared<PrintOval>(item);
    if (is("line"))
        return std::make_shared<PrintLine>(item);
    if (is("barcode"))
        return std::make_shared<PrintBarcode>(item);
    throw TypeMismatchException(QStringLiteral("The report template holds an item of the unknown type \"%1\".").arg(type));
}

// A copy of the item by its exact kind; null for any other kind.
template <class T>
std::shared_ptr<PrintItem> copyAs(const PrintItem& item)
{
    return typeid(item) == typeid(T) ? std::make_shared<T>(static_cast<const T&>(item)) : nullptr;
}

std::shared_ptr<PrintItem> copyItem(const PrintItem& item)
{
    for (auto copy : {copyAs<PrintBarcode>, copyAs<PrintConstant>, copyAs<PrintLine>, copyAs<PrintRect>, copyAs<PrintImage>,
                      copyAs<PrintField>, copyAs<PrintText>, copyAs<PrintOval>})
        if (auto made = copy(item))
            return made;
    return nullptr;
}

} // namespace

PrintBand::PrintBand(const QJsonValue& value, const Dictionary* details)
{
    const QJsonObject band = Object(value, QStringLiteral("band"));
    BandType = Text(band, "type");
    Index = Whole(band, "index", -1);
    Left = double(Whole(band, "left"));
    Top = double(Whole(band, "top"));
    Width = double(Whole(band, "width", 100));
    Height = double(Whole(band, "height", 40));
    BorderTop = Boolean(band, "borderTop");
    BorderBottom = Boolean(band, "borderBottom");
    FillColor = Color(band, "fillcolor", FwColor::FromInteger(0xFFFFFFFFu));
    Alternate = Boolean(band, "alternate");
    AlternateColor = Color(band, "alternateColor", FwColor::FromInteger(0xFFFFFFFFu));
    GroupBy = Text(band, "groupBy");
    mOrderBy = Text(band, "orderBy");
    Locked = Boolean(band, "Locked");
    Visible = Boolean(band, "visible", true);
    PageBreak = Boolean(band, "pageBreak");
    RepeatEachPage = Boolean(band, "repeatEachPage");
    mScript = Text(band, "script");
    Limit = Whole(band, "limit");
    const QJsonValue items = band.value(QLatin1String("Items"));
    if (!items.isArray())
        throw TypeMismatchException(QStringLiteral("A band of the report template has no \"Items\"."));

    double version = 2.0;
    double oldLeftMargin = 0;
    if (details) {
        if (details->HasKey(QStringLiteral("DorizaVersion")))
            version = details->Value(QStringLiteral("DorizaVersion")).toDouble();
        oldLeftMargin = details->Lookup(QStringLiteral("OldLeftMargin"), 0.0).toDouble();
    }
    for (const QJsonValue& entry : items.toArray()) {
        auto item = readItem(entry);
        if (version < 2.0) {
            item->Left -= oldLeftMargin;
            if (auto line = std::dynamic_pointer_cast<PrintLine>(item))
                line->X2 -= oldLeftMargin;
        }
        maroItems->push_back(std::move(item));
    }
}

std::shared_ptr<PrintBand> PrintBand::Clone() const
{
    auto band = std::make_shared<PrintBand>();
    static_cast<PrintItem&>(*band) = static_cast<const PrintItem&>(*this);
    band->BandType = BandType;
    band->GroupBy = GroupBy;
    band->Limit = Limit;
    band->Index = Index;
    band->PageBreak = PageBreak;
    band->RepeatEachPage = RepeatEachPage;
    band->BorderTop = BorderTop;
    band->BorderBottom = BorderBottom;
    band->Alternate = Alternate;
    band->AlternateColor = AlternateColor;
    band->mOrderBy = mOrderBy;
    band->mScript = mScript;
    if (!maroItems) {
        band->maroItems.reset();
        return band;
    }
    band->maroItems->reserve(maroItems->size());
    for (const auto& item : *maroItems) {
        auto copy = item ? copyItem(*item) : nullptr;
        if (!copy) {
            Prompts::instance().MsgBox(QStringLiteral("Unknown object PAF_PrintKit.PrintBand.Constructor"));
            continue;
        }
        band->maroItems->push_back(std::move(copy));
    }
    return band;
}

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

FieldList PrintBand::ExtractPrintFields(const BandList& bands) const
{
    FieldList fields;
    appendFieldItems(*this, fields);
    if (!fw::TextEquals(BandType, QStringLiteral("Break")))
        return fields;
    if (!GroupBy.isEmpty()) {
        bool shown = false;
        for (const auto& field : fields)
            shown = shown || fw::TextEquals(field->FieldName, GroupBy);
        if (!shown) {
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
    std::stable_sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) {
        if (!a || !b)
            throw NilObjectException(QStringLiteral("PAF_PrintKit.PrintBand.SortBandsByTop"));
        return a->Top < b->Top;
    });
}

} // namespace PAF_PrintKit
