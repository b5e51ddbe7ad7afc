#include "reports/kit/layout/PrintRect.h"

#include "reports/kit/layout/PrintItemJSON.h"

namespace PAF_PrintKit {

using namespace PrintItemJSON;

PrintRect::PrintRect(const QJsonObject& item)
{
    ReadCommonJSON(item);
    CornerWidth = Number(item, "cornerwidth");
    CornerHeight = Number(item, "cornerheight");
    DorizaStyle = Text(item, "style", QStringLiteral("DefaultStyle"));
    LineWidth = Number(item, "LineWidth", 1);
    FillColor = Color(item, "FillColor", FwColor(0xFF, 0xFF, 0xFF));
    LineColor = Color(item, "LineColor", FwColor(0, 0, 0));
}

} // namespace PAF_PrintKit
