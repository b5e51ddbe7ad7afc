#include "reports/kit/layout/PrintBand.h"

#include "platform/FwText.h"
#include "reports/kit/layout/PrintField.h"

namespace PAF_PrintKit {

namespace {

void appendFieldItems(const PrintBand& band, FieldList& fields)
{
    if (const ItemList* items = band.Items())
        for (const std::shared_ptr<PrintItem>& item : *items)
            if (auto field = std::dynamic_pointer_cast<PrintField>(item))
                fields.push_back(field);
}

} // namespace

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

} // namespace PAF_PrintKit
