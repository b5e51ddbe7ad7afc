#include "reports/kit/layout/PrintBarcode.h"

#include "reports/kit/layout/PrintItemJSON.h"

namespace PAF_PrintKit {

PrintBarcode::PrintBarcode(const QJsonObject& item)
{
    ReadCommonJSON(item);
    BarcodeFormat = PrintItemJSON::Whole(item, "BarcodeFormat", 8);
    BarcodeText = PrintItemJSON::Text(item, "BarcodeText");
}

} // namespace PAF_PrintKit
