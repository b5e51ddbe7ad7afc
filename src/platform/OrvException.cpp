/*
 * Turns exceptions into text: a fixed name for each OrvException kind, and the C++ type name and
 * message of any std::exception.
 */
#include "platform/OrvException.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

QString OrvException::typeName() const
{
    switch (mKind) {
    case Kind::NilObject: return QStringLiteral("NilObjectException");
    case Kind::OutOfBounds: return QStringLiteral("OutOfBoundsException");
    case Kind::Database: return QStringLiteral("DatabaseException");
    case Kind::IO: return QStringLiteral("IOException");
    case Kind::Unsupported: return QStringLiteral("UnsupportedOperationException");
    case Kind::KeyNotFound: return QStringLiteral("KeyNotFoundException");
    case Kind::TypeMismatch: return QStringLiteral("TypeMismatchException");
    case Kind::IllegalCast: return QStringLiteral("IllegalCastException");
    // Both kinds leave the switch and share the name returned below it.
    case Kind::Runtime:
    case Kind::Generic: break;
    }
    return QStringLiteral("RuntimeException");
}

QString ExceptionTypeName(const std::exception& e)
{
    // std::exception is polymorphic, so this is the thrown object's real type, not the
    // reference's.
    const std::type_info& type = typeid(e);
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString out = (status == 0 && name) ? QString::fromUtf8(name) : QString::fromUtf8(type.name());
    // The demangler allocates with malloc, hence free and not delete. On failure the pointer is
    // null, which free accepts, and the mangled name is used.
    std::free(name);
    return out;
}

QString ExceptionMessage(const std::exception& e)
{
    // An OrvException already holds its message as a QString, so it needs no conversion from
    // what().
    if (const auto* orv = dynamic_cast<const OrvException*>(&e))
        return orv->message();
    return QString::fromUtf8(e.what());
}
