/*
 * Writes one sort term; Generator::MakeOrderBy counts on " DESC" standing last when it inserts its
 * +0.
 */
#include "reports/kit/sqlgen/OrderBy.h"

#include "platform/runtime/OrvException.h"

namespace SQLGeneratorRKT {

QString OrderBy::GetOrderBy() const
{
    if (!Field)
        throw NilObjectException(QStringLiteral("SQLGeneratorRKT.OrderBy.GetOrderBy"));
    return Field->FullName() + (Descending ? QStringLiteral(" DESC") : QString());
}

} // namespace SQLGeneratorRKT
