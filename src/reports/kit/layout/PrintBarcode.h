#pragma once

#include "reports/kit/layout/PrintItem.h"

namespace PAF_PrintKit {

// A barcode item.
class PrintBarcode : public PrintItem {};

} // namespace PAF_PrintKit
