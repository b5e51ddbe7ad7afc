#pragma once

#include "reports/kit/layout/PrintItem.h"

namespace PAF_PrintKit {

// A picture item: shows a stored report image by name.
class PrintImage : public PrintItem {};

} // namespace PAF_PrintKit
