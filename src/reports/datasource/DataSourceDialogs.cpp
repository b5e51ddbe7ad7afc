/*
 * Registers three modal data-source windows in the dialog table by name, so callers pass a name
 * and a list of variants and need no window class.
 */
#include "reports/datasource/DataSourceDialogs.h"

#include "reports/datasource/winDBConnection.h"
#include "reports/datasource/winDBFilter.h"
#include "reports/datasource/winDBRelations.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBWrapper.h"

#include <QVariant>

using PAF_DatabaseKit::DBWrapper;

void InstallDataSourceDialogs()
{
    ReportKitDialogs::SetFactory(QStringLiteral("winDBConnection"), [](QWidget* parent, const QVariantList& args) {
        // The window lives for this one call, so no entry carries over to the next opening.
        winDBConnection window(parent);
        return QVariant::fromValue(window.Connect(args.value(0).toString()));
    });
    ReportKitDialogs::SetFactory(QStringLiteral("winDBRelations"), [](QWidget* parent, const QVariantList& args) {
        const auto dataSource = args.value(0).value<std::shared_ptr<DBWrapper>>();
        // An argument that holds no wrapper converts to a null pointer; the answer is then an
        // invalid QVariant and no window opens.
        if (!dataSource)
            return QVariant();
        winDBRelations window;
        window.winParent = parent;
        window.Display(dataSource, args.value(1).toStringList());
        return QVariant(window.Saved);
    });
    ReportKitDialogs::SetFactory(QStringLiteral("winDBFilter"), [](QWidget* parent, const QVariantList& args) {
        const auto dataSource = args.value(0).value<std::shared_ptr<DBWrapper>>();
        if (!dataSource)
            return QVariant();
        winDBFilter window;
        window.winParent = parent;
        const auto conditions = window.Display(dataSource, args.value(1).value<PAF_DatabaseKit::QueryConditionList>(),
                                               args.value(2).toStringList());
        // No answer becomes an invalid QVariant, which a caller can tell from a valid but empty
        // condition list.
        return conditions ? QVariant::fromValue(*conditions) : QVariant();
    });
}
