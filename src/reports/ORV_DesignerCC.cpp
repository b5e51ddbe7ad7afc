/*
 * Extends the kit's report document with the program's own section, filled from the designer's
 * public fields as they stand when the document is built.
 */
#include "reports/ORV_DesignerCC.h"

std::optional<OrderedJsonObject> ORV_DesignerCC::BuildReportJSON()
{
    // The qualified call reaches the kit's version; unqualified, it would recurse here.
    std::optional<OrderedJsonObject> document = DesignerCC::BuildReportJSON();
    if (!document)
        return std::nullopt;
    // Removed first so the program's section always comes last.
    document->remove(QStringLiteral("orv_data"));
    document->insert(QStringLiteral("orv_data"), BuildReportORV_Data());
    return document;
}

OrderedJsonObject ORV_DesignerCC::BuildReportORV_Data() const
{
    OrderedJsonObject data;
    data.insert(QStringLiteral("report_type"), ORVReportType);
    data.insert(QStringLiteral("orv_version"), kORVVersion);
    data.insert(QStringLiteral("orv_settings"), ORVSettings);
    return data;
}
