#include "platform/OrvException.h"

QString OrvException::typeName() const
{
    switch (mKind) {
    case Kind::NilObject: return QStringLiteral("NilObjectException");
    case Kind::OutOfBounds: return QStringLiteral("OutOfBoundsException");
    case Kind::Database: return QStringLiteral("DatabaseException");
    case Kind::IO: return QStringLiteral("IOException");
    case Kind::Unsupported: return QStringLiteral("UnsupportedOperationException");
    case Kind::Generic: break;
    }
    return QStringLiteral("RuntimeException");
}
