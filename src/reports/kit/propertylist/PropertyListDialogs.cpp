/*
 * Registers the text property editor in the dialog table; each call opens a new window on the
 * stack, passes no bands and blocks until EditText returns, with a missing argument read as empty
 * text or no data source.
 */
#include "reports/kit/propertylist/PropertyListDialogs.h"

#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/preview/PreviewUpdates.h"
#include "reports/kit/propertylist/winEditTextProperty.h"

void InstallPropertyListDialogs()
{
    ReportKitDialogs::SetFactory(QStringLiteral("winEditTextProperty"), [](QWidget* parent, const QVariantList& args) {
        const QString text = args.value(0).toString();
        const QString name = args.value(1).toString();
        const auto dataSource = args.value(2).value<std::shared_ptr<PAF_DatabaseKit::DBWrapper>>();
        winEditTextProperty window(parent);
        return QVariant(window.EditText(dataSource, {}, text, name));
    });
}
