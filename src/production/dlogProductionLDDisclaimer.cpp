/*
 * Hands out one disclaimer dialog at a time and passes the accepted text to its target through
 * SetDisclaimerString.
 */
#include "production/dlogProductionLDDisclaimer.h"

#include "production/dlogProductionInfo.h"

namespace {

QPointer<dlogProductionLDDisclaimer>& instance()
{
    static QPointer<dlogProductionLDDisclaimer> open;
    return open;
}

} // namespace

dlogProductionLDDisclaimer::dlogProductionLDDisclaimer(dlogProductionInfo* target)
    : ProductionLDTextDialog(target, "dlogProductionLDDisclaimer", QStringLiteral("Disclaimer Text"), "editDisclaimerText",
                             QStringLiteral("Enter in this field your own disclaimer text."))
{}

dlogProductionLDDisclaimer* dlogProductionLDDisclaimer::ImplicitInstance(dlogProductionInfo* target)
{
    // A deleted dialog reads as null through the QPointer, and one that is Closed() counts as gone
    // too. An open one comes back whatever `target` is.
    if (!instance() || instance()->Closed())
        instance() = new dlogProductionLDDisclaimer(target);
    return instance();
}

void dlogProductionLDDisclaimer::Accept(dlogProductionInfo& target, const QString& text) { target.SetDisclaimerString(text); }
