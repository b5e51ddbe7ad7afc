/*
 * Finds a free item name by dropping the trailing ASCII digits and counting up until the canvas's
 * IsUniqueName accepts a candidate.
 */
#include "reports/kit/layout/IDesignCanvas.h"

#include <cstdint>

namespace PAF_PrintKit {

IDesignCanvas::~IDesignCanvas() = default;

QString IDesignCanvas::GetUniqueName(const PrintItem* item, const QString& name) const
{
    qsizetype end = name.size();
    while (end > 0 && name[end - 1].isDigit() && name[end - 1].unicode() < 128)
        --end;
    // A name of digits only keeps them: "12" is tried as "121", "Text12" as "Text1".
    const QString base = end > 0 ? name.left(end) : name;
    for (int64_t n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        if (IsUniqueName(item, candidate))
            return candidate;
    }
}

} // namespace PAF_PrintKit
