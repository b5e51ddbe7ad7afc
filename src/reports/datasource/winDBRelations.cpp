#include "reports/datasource/winDBRelations.h"

#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBWrapper.h"

#include <QVariant>

bool winDBRelations::Display(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const QStringList& tables)
{
    const QVariant answer = ReportKitDialogs::Open(QStringLiteral("winDBRelations"), winParent,
                                                   {QVariant::fromValue(dataSource), QVariant::fromValue(tables)});
    return answer.isValid() && answer.toBool();
}
