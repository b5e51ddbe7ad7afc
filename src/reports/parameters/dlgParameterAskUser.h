#pragma once

#include "reports/kit/datasource/QueryCondition.h"

#include <memory>

class QWidget;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The report-parameter dialog: one entry row per run-time condition, each
// condition's Tag starting as its Value. Opens through the kit's dialog table
// under "dlgParameterAskUser" (arguments: the conditions, the wrapper); True
// when the user confirmed entries that passed the dialog's checks, which it
// has saved into the conditions.
namespace dlgParameterAskUser {
bool Display(const PAF_DatabaseKit::QueryConditionList& conditions, const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource,
             QWidget* parent);
}
