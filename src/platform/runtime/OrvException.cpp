/*
 * Stores raw return addresses when an exception is made and turns them into text only when Stack()
 * is called, so raising one needs no symbol lookup. The free functions name and describe any
 * std::exception, not just this hierarchy.
 */
#include "platform/runtime/OrvException.h"

#include <cxxabi.h>
#include <cstdlib>
#include <execinfo.h>
#include <typeinfo>

namespace {

// "prog(_ZN3Foo3barEv+0x1f) [0x55]" with the mangled name made readable.
QString readableFrame(const char* symbol)
{
    QString line = QString::fromLocal8Bit(symbol);
    const qsizetype open = line.indexOf(QLatin1Char('('));
    const qsizetype plus = line.indexOf(QLatin1Char('+'), open + 1);
    // In "prog(+0x1f) [0x55]" open is 4 and plus is 5: there is no name between them, so the line
    // is returned unchanged.
    if (open < 0 || plus <= open + 1)
        return line;
    const QByteArray mangled = line.mid(open + 1, plus - open - 1).toLocal8Bit();
    int status = 0;
    // A name that is not mangled, such as main, fails here and stays as it was.
    char* name = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status);
    if (status == 0 && name)
        line.replace(open + 1, plus - open - 1, QString::fromLocal8Bit(name));
    std::free(name);
    return line;
}

} // namespace

void OrvException::captureStack() noexcept { mFrameCount = backtrace(mFrames.data(), kMaxFrames); }

QStringList OrvException::Stack() const
{
    QStringList lines;
    // The first frame is captureStack's own.
    const int skip = mFrameCount > 1 ? 1 : 0;
    char** symbols = backtrace_symbols(mFrames.data() + skip, mFrameCount - skip);
    if (!symbols)
        return lines;
    for (int i = 0; i < mFrameCount - skip; ++i)
        lines.append(readableFrame(symbols[i]));
    // One allocation holds the array and its strings, so it is freed once, after the loop has
    // copied them.
    std::free(symbols);
    return lines;
}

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
    // These two share the fallback below, as would a new Kind that gets no case here.
    case Kind::Runtime:
    case Kind::Generic: break;
    }
    return QStringLiteral("RuntimeException");
}

QString ExceptionTypeName(const std::exception& e)
{
    // Through a reference to a polymorphic type, typeid gives the dynamic type, so a derived
    // exception passed as std::exception reports its own class.
    const std::type_info& type = typeid(e);
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString out = (status == 0 && name) ? QString::fromUtf8(name) : QString::fromUtf8(type.name());
    std::free(name);
    return out;
}

QString ExceptionMessage(const std::exception& e)
{
    if (const auto* orv = dynamic_cast<const OrvException*>(&e))
        return orv->message();
    return QString::fromUtf8(e.what());
}
