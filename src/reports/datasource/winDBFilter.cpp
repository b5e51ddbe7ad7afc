#include "reports/datasource/winDBFilter.h"

#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBWrapper.h"

#include <QVariant>

using PAF_DatabaseKit::QueryConditionList;

std::optional<QueryConditionList> winDBFilter::Display(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource,
                                                       const QueryConditionList& conditions, const QStringList& reportFields)
{
    const QVariant answer = ReportKitDialogs::Open(
        QStringLiteral("winDBFilter"), winParent,
        {QVariant::fromValue(dataSource), QVariant::fromValue(conditions), QVariant::fromValue(reportFields)});
    if (answer.metaType() != QMetaType::fromType<QueryConditionList>())
        return std::nullopt;
    return answer.value<QueryConditionList>();
}
