#pragma once

#include "reports/kit/layout/PrintText.h"

namespace PAF_PrintKit {

// A field item: shows the database field that FieldName names.
class PrintField : public PrintText {
public:
    // How the field's value is shown.
    enum class FieldType : int64_t { Text = 0, Number = 1, Image = 2, Barcode = 3, Checkbox = 4 };

    PrintField() = default;
    // From a template's item object ("type" "field"); "IsImage" true makes it
    // a picture field whatever "FieldType" says.
    explicit PrintField(const QJsonObject& item);

    // Table name, ".", field name.
    QString FieldName;
    // The name under which the report's query or data array delivers the value.
    QString Alias;
    // "Sum", "Count", "Avg", "Min" or "Max" in any letter case; empty for the row's value.
    QString Aggregate;
    FieldType Type = FieldType::Text;
    int64_t BarcodeFormat = 8;
    QString CheckTrue = QString(QChar(0x2611));
    QString CheckFalse = QString(QChar(0x2610));
    // Repeated equal values are printed once only.
    bool SuppressDuplicates = false;
};

} // namespace PAF_PrintKit
