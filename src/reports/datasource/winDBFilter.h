#pragma once

#include "reports/kit/datasource/QueryCondition.h"

#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The data-filter window: shows the conditions for the data source's schema
// and answers the new condition list on OK, nothing on Cancel. Opens through
// the kit's dialog table under "winDBFilter" (arguments: the wrapper, the
// conditions, the report's field names; answer: a QueryConditionList).
class winDBFilter {
public:
    QWidget* winParent = nullptr;
    std::optional<PAF_DatabaseKit::QueryConditionList> Display(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource,
                                                               const PAF_DatabaseKit::QueryConditionList& conditions,
                                                               const QStringList& reportFields);
};
