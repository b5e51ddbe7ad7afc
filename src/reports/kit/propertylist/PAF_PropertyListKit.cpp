#include "reports/kit/propertylist/PAF_PropertyListKit.h"

#include "platform/FwText.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintText.h"

#include <QMap>

namespace PAF_PropertyListKit {

namespace {

ListItems propertiesOf(const PAF_PrintKit::PrintItem& item)
{
    ListItems rows;
    const auto number = [](double v) { return fw::Str(v); };
    if (const auto* band = dynamic_cast<const PAF_PrintKit::PrintBand*>(&item)) {
        rows.push_back({QStringLiteral("BandType"), band->BandType});
        rows.push_back({QStringLiteral("Top"), number(band->Top)});
        rows.push_back({QStringLiteral("Height"), number(band->Height)});
        rows.push_back({QStringLiteral("GroupBy"), band->GroupBy});
        rows.push_back({QStringLiteral("OrderBy"), band->OrderBy()});
        rows.push_back({QStringLiteral("Visible"), band->Visible ? QStringLiteral("True") : QStringLiteral("False")});
        return rows;
    }
    rows.push_back({QStringLiteral("UID"), item.UID()});
    rows.push_back({QStringLiteral("Left"), number(item.Left)});
    rows.push_back({QStringLiteral("Top"), number(item.Top)});
    rows.push_back({QStringLiteral("Width"), number(item.Width)});
    rows.push_back({QStringLiteral("Height"), number(item.Height)});
    rows.push_back({QStringLiteral("Visible"), item.Visible ? QStringLiteral("True") : QStringLiteral("False")});
    if (const auto* field = dynamic_cast<const PAF_PrintKit::PrintField*>(&item))
        rows.push_back({QStringLiteral("FieldName"), field->FieldName});
    else if (const auto* text = dynamic_cast<const PAF_PrintKit::PrintText*>(&item))
        rows.push_back({QStringLiteral("Data"), text->Data});
    return rows;
}

} // namespace

ListItems BuildPropertyList(const PAF_PrintKit::ItemList& items, const std::shared_ptr<PAF_DatabaseKit::DBWrapper>&)
{
    ListItems common;
    bool first = true;
    for (const auto& item : items) {
        if (!item)
            continue;
        const ListItems own = propertiesOf(*item);
        if (first) {
            common = own;
            first = false;
            continue;
        }
        ListItems kept;
        for (const ListItem& row : common) {
            for (const ListItem& other : own)
                if (other.Name == row.Name) {
                    kept.push_back({row.Name, other.Value == row.Value ? row.Value : QString()});
                    break;
                }
        }
        common = kept;
    }
    return common;
}

} // namespace PAF_PropertyListKit
