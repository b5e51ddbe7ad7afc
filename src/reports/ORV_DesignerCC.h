#pragma once

#include "reports/kit/designer/DesignerCC.h"

#include <QString>

// The program's report designer control: the kit's designer whose every
// built document ends with the program's "orv_data" object, which names the
// report type the template is built on (the report database builder reads it
// back to choose the database a template runs on). Main thread only.
class ORV_DesignerCC : public DesignerCC {
public:
    explicit ORV_DesignerCC(QWidget* parent = nullptr) : DesignerCC(parent) {}

    // The kit's document with "orv_data" as its last member; none when the
    // kit builds none.
    std::optional<OrderedJsonObject> BuildReportJSON() override;
    // "report_type", "orv_version" (the number 1.4) and "orv_settings", in
    // this order.
    OrderedJsonObject BuildReportORV_Data() const;

    // The version of the "orv_data" layout this program writes.
    static constexpr double kORVVersion = 1.4;

    // Set from the template's report database by whoever hands a template
    // to the designer; never read back from a file.
    QString ORVReportType;
    QString ORVSettings;
};
