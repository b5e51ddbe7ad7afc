#include "reports/kit/layout/PrintOval.h"

#include "reports/kit/layout/PrintItemJSON.h"

namespace PAF_PrintKit {

using namespace PrintItemJSON;

PrintOval::PrintOval(const QJsonObject& item)
{
    ReadCommonJSON(item);
    DorizaStyle = Text(item, "style", QStringLiteral("DefaultStyle"));
    LineWidth = Number(item, "LineWidth", 1);
    FillColor = Color(item, "FillColor", FwColor(0xFF, 0xFF, 0xFF));
    LineColor = Color(item, "LineColor", FwColor(0, 0, 0));
}

} // namespace PAF_PrintKit
