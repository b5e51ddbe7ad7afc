/*
 * Passes one constant text to RuntimeException, so both throws in ValueLiteral read alike.
 */
#include "reports/kit/sqlgen/cInvalidValueException.h"

namespace SQLGeneratorRKT {

cInvalidValueException::cInvalidValueException()
    : RuntimeException(QStringLiteral("Invalid value type. Expected a type that can be converted to a string."))
{}

} // namespace SQLGeneratorRKT
