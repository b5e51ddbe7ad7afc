#include "production/dlogProductionLDCopyright.h"

#include "production/dlogProductionInfo.h"

namespace {

QPointer<dlogProductionLDCopyright>& instance()
{
    static QPointer<dlogProductionLDCopyright> open;
    return open;
}

} // namespace

dlogProductionLDCopyright::dlogProductionLDCopyright(dlogProductionInfo* target)
    : ProductionLDTextDialog(target, "dlogProductionLDCopyright", QStringLiteral("Copyright Text"), "editCopyrightText",
                             QStringLiteral("Enter in this field your own copyright text."))
{}

dlogProductionLDCopyright* dlogProductionLDCopyright::ImplicitInstance(dlogProductionInfo* target)
{
    // The QPointer turns null once the dialog is deleted; one still in memory but Closed() is
    // replaced too. While one is open, `target` is ignored.
    if (!instance() || instance()->Closed())
        instance() = new dlogProductionLDCopyright(target);
    return instance();
}

void dlogProductionLDCopyright::Accept(dlogProductionInfo& target, const QString& text) { target.SetCopyrightString(text); }
