/*
 * Writes the barcode debug line once per notice object, using a flag to silence later calls.
 */
#include "reports/kit/document/BarcodeNotice.h"

#include "platform/runtime/DebugLog.h"

#include <QString>

namespace RKT_Doriza {

void BarcodeNotice::Note()
{
    if (mLogged)
        return;
    mLogged = true;
    DebugLog::write(QStringLiteral("Barcode items are shown as their text."));
}

} // namespace RKT_Doriza
