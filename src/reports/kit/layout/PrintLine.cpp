#include "reports/kit/layout/PrintLine.h"

#include "reports/kit/layout/PrintItemJSON.h"

#include <QJsonArray>

namespace PAF_PrintKit {

using namespace PrintItemJSON;

PrintLine::PrintLine(const QJsonObject& item)
{
    ReadCommonJSON(item);
    const QJsonArray position = item.value(QLatin1String("position")).toArray();
    if (position.size() >= 4) {
        X2 = position[2].toDouble();
        Y2 = position[3].toDouble();
    }
    Width = X2 - Left;
    Height = Y2 - Top;
    DorizaStyle = Text(item, "style", QStringLiteral("DefaultStyle"));
    LineWidth = Number(item, "LineWidth", 1);
    LineColor = Color(item, "LineColor", FwColor(0, 0, 0));
}

} // namespace PAF_PrintKit
