/*
 * Registers a factory that edits one query condition in a dialog and reports whether it was saved.
 */
#include "reports/parameters/ParameterSetupDialogs.h"

#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/QueryCondition.h"
#include "reports/parameters/dlgDynamicParametersSetup.h"

#include <memory>

void InstallParameterSetupDialog()
{
    ReportKitDialogs::SetFactory(QStringLiteral("dlgDynamicParametersSetup"), [](QWidget* parent, const QVariantList& args) {
        // first() must not be called on an empty list. An argument of another type converts to a
        // null pointer and is refused below.
        const auto condition = args.isEmpty() ? nullptr : args.first().value<std::shared_ptr<PAF_DatabaseKit::QueryCondition>>();
        if (!condition)
            return QVariant(false);
        dlgDynamicParametersSetup dialog(parent);
        dialog.Display(condition);
        return QVariant(dialog.WasSaved());
    });
}
