#pragma once

#include "reports/kit/layout/PrintItem.h"

namespace PAF_PrintKit {

// The design canvas's selection rectangle; not a layout item.
class PrintSelectionRect : public PrintItem {};

} // namespace PAF_PrintKit
