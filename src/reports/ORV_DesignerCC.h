#pragma once

#include "reports/kit/designer/DesignerCC.h"

#include <QString>

// The program's report designer control: the kit's designer plus the report
// type key that a saved template carries in its "orv_data" section.
class ORV_DesignerCC : public DesignerCC {
public:
    explicit ORV_DesignerCC(QWidget* parent = nullptr) : DesignerCC(parent) {}

    QString ORVReportType;
};
