/*
 * Registers three factories that each build a dialog on the stack for a single call, run it, and
 * pack the result into a QVariant before the window is destroyed. Arguments arrive by position in
 * a QVariantList, so their order is a contract with the callers.
 */
#include "reports/kit/dialogs/BandScriptDialogs.h"

#include "platform/runtime/DebugLog.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/dialogs/winBandEditor.h"
#include "reports/kit/dialogs/winDuplicateRight.h"
#include "reports/kit/dialogs/winStyleEditor.h"

void InstallBandScriptDialogs()
{
    ReportKitDialogs::SetFactory(QStringLiteral("winStyleEditor"), [](QWidget* parent, const QVariantList&) {
        winStyleEditor window(parent);
        window.Display();
        return QVariant(true);
    });
    ReportKitDialogs::SetFactory(QStringLiteral("winBandEditor"), [](QWidget* parent, const QVariantList& args) {
        // The size test must come first, since args[1] has to exist before it is examined. A call
        // with only a data source ends here.
        if (args.size() < 2 || !args[1].canConvert<PAF_PrintKit::BandList>()) {
            DebugLog::write(QStringLiteral("ReportKit: winBandEditor needs the layout's bands"));
            return QVariant();
        }
        winBandEditor window(parent);
        window.winParent = parent;
        const auto answer
            = window.Setup(args[0].value<std::shared_ptr<PAF_DatabaseKit::DBWrapper>>(), args[1].value<PAF_PrintKit::BandList>());
        // An invalid QVariant stands for no answer, which a caller can tell from a valid BandList
        // that happens to be empty.
        return answer ? QVariant::fromValue(*answer) : QVariant();
    });
    ReportKitDialogs::SetFactory(QStringLiteral("winDuplicateRight"), [](QWidget* parent, const QVariantList& args) {
        winDuplicateRight window(parent);
        const auto dataSource = args.isEmpty() ? nullptr : args[0].value<std::shared_ptr<PAF_DatabaseKit::DBWrapper>>();
        return QVariant::fromValue(window.Setup(dataSource));
    });
}
