/*
 * Registers a factory that sorts out its arguments, runs a parameter dialog on the stack and hands
 * back Display's answer.
 */
#include "reports/parameters/ParameterPrompt.h"

#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/parameters/dlgParameterAskUser.h"

#include <QVariant>

using PAF_DatabaseKit::DBWrapper;
using PAF_DatabaseKit::QueryConditionList;

void InstallParameterPrompt()
{
    ReportKitDialogs::SetFactory(QStringLiteral("dlgParameterAskUser"), [](QWidget* parent, const QVariantList& args) {
        QueryConditionList conditions;
        std::shared_ptr<DBWrapper> dataSource;
        // The first argument's type tells the two call forms apart. With an empty list, value(0)
        // is an invalid QVariant, so the other branch runs and finds a null data source.
        if (args.value(0).metaType() == QMetaType::fromType<QueryConditionList>()) {
            conditions = args.value(0).value<QueryConditionList>();
            // May be null in this form; it goes to Display unchecked, as the conditions are
            // already known.
            dataSource = args.value(1).value<std::shared_ptr<DBWrapper>>();
        } else {
            dataSource = args.value(0).value<std::shared_ptr<DBWrapper>>();
            if (!dataSource || !dataSource->oDBInfo)
                return QVariant(false);
            conditions = dataSource->oDBInfo->aroQueryConditions;
        }
        dlgParameterAskUser dialog(parent);
        return QVariant(dialog.Display(conditions, dataSource, parent));
    });
}
