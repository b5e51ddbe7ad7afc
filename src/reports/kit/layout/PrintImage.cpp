#include "reports/kit/layout/PrintImage.h"

#include "reports/kit/layout/PrintItemJSON.h"

namespace PAF_PrintKit {

PrintImage::PrintImage(const QJsonObject& item)
{
    ReadCommonJSON(item);
    Name = PrintItemJSON::Text(item, "name");
    RetainAspectRatio = PrintItemJSON::Boolean(item, "RetainAspectRatio", true);
}

} // namespace PAF_PrintKit
