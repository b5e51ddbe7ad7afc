#include "reports/parameters/dlgParameterAskUser.h"

#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBWrapper.h"

#include <QVariant>

namespace dlgParameterAskUser {

bool Display(const PAF_DatabaseKit::QueryConditionList& conditions, const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource,
             QWidget* parent)
{
    for (const auto& condition : conditions)
        if (condition && condition->bIsRuntime)
            condition->Tag = condition->Value;
    const QVariant answer = ReportKitDialogs::Open(QStringLiteral("dlgParameterAskUser"), parent,
                                                   {QVariant::fromValue(conditions), QVariant::fromValue(dataSource)});
    return answer.isValid() && answer.toBool();
}

} // namespace dlgParameterAskUser
