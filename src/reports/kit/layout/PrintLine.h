#pragma once

#include "reports/kit/layout/PrintItem.h"

namespace PAF_PrintKit {

// A line item.
class PrintLine : public PrintItem {};

} // namespace PAF_PrintKit
