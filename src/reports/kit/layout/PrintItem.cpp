#include "reports/kit/layout/PrintItem.h"

#include "reports/kit/layout/PrintItemJSON.h"

#include <QJsonArray>

namespace PAF_PrintKit {

PrintItem::~PrintItem() = default;

void PrintItem::ReadCommonJSON(const QJsonObject& item)
{
    UID = PrintItemJSON::Text(item, "uid");
    Locked = PrintItemJSON::Boolean(item, "Locked");
    Visible = PrintItemJSON::Boolean(item, "visible", true);
    const QJsonArray position = item.value(QLatin1String("position")).toArray();
    if (position.size() >= 4) {
        Left = position[0].toDouble();
        Top = position[1].toDouble();
        Width = position[2].toDouble();
        Height = position[3].toDouble();
    }
}

} // namespace PAF_PrintKit
