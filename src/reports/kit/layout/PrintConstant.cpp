#include "reports/kit/layout/PrintConstant.h"

#include "reports/kit/layout/PrintItemJSON.h"

namespace PAF_PrintKit {

PrintConstant::PrintConstant(const QJsonObject& item) : PrintText(item) { ConstantKey = PrintItemJSON::Text(item, "constant"); }

} // namespace PAF_PrintKit
