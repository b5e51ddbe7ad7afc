#pragma once

#include "reports/kit/layout/PrintText.h"

namespace PAF_PrintKit {

// A constant item: a text item that shows a report constant.
class PrintConstant : public PrintText {};

} // namespace PAF_PrintKit
