/*
 * Adapts four dialogs to the dialog table: each function unpacks its positional arguments with
 * arg, runs a dialog that lives only for the call, and packs the outcome into a QVariant. The
 * positions used here are the interface that callers rely on.
 */
#include "reports/kit/dialogs/SmallDialogEntries.h"

#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/dialogs/dlgMargins.h"
#include "reports/kit/dialogs/dlgPageSize.h"
#include "reports/kit/dialogs/winConstants.h"
#include "reports/kit/dialogs/winInput.h"

#include <QLineEdit>
#include <QVariant>

namespace {

// A missing argument gives an invalid QVariant, which converts to an empty text, 0 or false, so
// trailing arguments may be left out.
QVariant arg(const QVariantList& args, qsizetype i) { return i < args.size() ? args.at(i) : QVariant(); }

// Answers a two-element list even after a cancel; the caller must look at the second element. The
// flag is read after GetInput has returned.
QVariant askInput(QWidget* parent, const QVariantList& args)
{
    winInput input(parent);
    input.txtInput()->setText(arg(args, 5).toString());
    const QString text = input.GetInput(arg(args, 0).toString(), arg(args, 1).toString(), arg(args, 2).toString(),
                                        arg(args, 3).toString(), arg(args, 4).toBool());
    return QVariantList{text, input.bCancelled};
}

QVariant editConstants(QWidget* parent, const QVariantList& args)
{
    auto constants = arg(args, 0).value<std::shared_ptr<Dictionary>>();
    // The editor is handed an empty dictionary instead of null, so entries can be added from
    // nothing.
    if (!constants)
        constants = std::make_shared<Dictionary>();
    winConstants editor(parent);
    const std::shared_ptr<Dictionary> edited = editor.Display(constants);
    if (!edited)
        return {};
    return QVariant::fromValue(edited);
}

QVariant askPageSize(QWidget* parent, const QVariantList& args)
{
    // Display changes these locals through references; the caller's values stay as they were and
    // the new ones travel in the answer.
    double width = arg(args, 0).toDouble();
    double height = arg(args, 1).toDouble();
    dlgPageSize dialog(parent);
    if (!dialog.Display(width, height))
        return {};
    return QVariantList{width, height};
}

QVariant askMargins(QWidget* parent, const QVariantList& args)
{
    double left = arg(args, 0).toDouble(), right = arg(args, 1).toDouble();
    double top = arg(args, 2).toDouble(), bottom = arg(args, 3).toDouble();
    dlgMargins dialog(parent);
    if (!dialog.Display(left, right, top, bottom))
        return {};
    // The order matches the arguments, left, right, top, bottom, so an answer can be passed in
    // again unchanged.
    return QVariantList{left, right, top, bottom};
}

} // namespace

void InstallSmallDialogs()
{
    ReportKitDialogs::SetFactory(QStringLiteral("winInput"), askInput);
    ReportKitDialogs::SetFactory(QStringLiteral("winConstants"), editConstants);
    ReportKitDialogs::SetFactory(QStringLiteral("dlgPageSize"), askPageSize);
    ReportKitDialogs::SetFactory(QStringLiteral("dlgMargins"), askMargins);
}
