#pragma once

#include "reports/kit/layout/PrintText.h"

namespace PAF_PrintKit {

// A field item: shows the database field that FieldName names.
class PrintField : public PrintText {
public:
    // Table name, ".", field name.
    QString FieldName;
    // The name under which the report's query or data array delivers the value.
    QString Alias;
};

} // namespace PAF_PrintKit
