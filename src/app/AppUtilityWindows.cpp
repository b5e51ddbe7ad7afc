/*
 * Registers one table entry that shows and raises the shared DIP switch calculator without
 * blocking, then answers true to signal that a window appeared.
 */
#include "app/AppUtilityWindows.h"

#include "app/AppWindows.h"
#include "rig/dipswitch/windDIPSwitchCalculator.h"

namespace AppUtilityWindows {

void Install()
{
    AppWindows::SetFactory(QStringLiteral("windDIPSwitchCalculator"), [](const QVariantList&) {
        windDIPSwitchCalculator* calculator = windDIPSwitchCalculator::ImplicitInstance();
        calculator->show();
        calculator->activateWindow();
        return QVariant(true);
    });
}

} // namespace AppUtilityWindows
