#include "reports/kit/layout/PrintField.h"

#include "reports/kit/layout/PrintItemJSON.h"

namespace PAF_PrintKit {

using namespace PrintItemJSON;

PrintField::PrintField(const QJsonObject& item) : PrintText(item)
{
    FieldName = Text(item, "FieldName");
    Alias = Text(item, "Alias");
    Aggregate = Text(item, "Aggregate");
    BarcodeFormat = Whole(item, "BarcodeFormat", 8);
    CheckFalse = Text(item, "CheckFalse", QString(QChar(0x2610)));
    CheckTrue = Text(item, "CheckTrue", QString(QChar(0x2611)));
    SuppressDuplicates = Boolean(item, "SuppressDuplicates");
    Type = FieldType(Whole(item, "FieldType"));
    if (Boolean(item, "IsImage"))
        Type = FieldType::Image;
}

} // namespace PAF_PrintKit
