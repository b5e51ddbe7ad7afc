#include "reports/kit/layout/PrintText.h"

#include "reports/kit/layout/PrintItemJSON.h"

namespace PAF_PrintKit {

using namespace PrintItemJSON;

PrintText::PrintText(const QJsonObject& item)
{
    ReadCommonJSON(item);
    DorizaStyle = Text(item, "style", QStringLiteral("DefaultStyle"));
    Border = Boolean(item, "Border");
    CanGrow = Boolean(item, "canGrow");
    Data = Text(item, "data");
    Format = Text(item, "Format");
    WrapLines = Boolean(item, "WrapLines");
    BorderColor = Color(item, "BorderColor", FwColor(0, 0, 0));
    BorderDouble = Boolean(item, "BorderDouble");
    BorderType = Whole(item, "BorderType");
    BorderWeight = Whole(item, "BorderWeight", 1);
}

} // namespace PAF_PrintKit
