#include "reports/kit/layout/PrintItem.h"

namespace PAF_PrintKit {

PrintItem::~PrintItem() = default;

} // namespace PAF_PrintKit
