#include "platform/runtime/RuntimeInfo.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <functional>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitizer's allocator replaces glibc's, whose figures then stay at zero;
// it keeps its own count (its runtime exports it, no header declares it here).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

RuntimeInfo*& installed()
{
    static RuntimeInfo* info = nullptr;
    return info;
}

std::optional<double> systemMemInfo(const QByteArray& field)
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A proc file reports no size: read it to its end.
    return RuntimeInfo::MemInfoBytes(file.readAll(), field);
}

void collect(const QObject* object, QStringList& names)
{
    names.append(QString::fromLatin1(object->metaObject()->className()));
    for (const QObject* child : object->children())
        collect(child, names);
}

} // namespace

double RuntimeInfo::PhysicalRAM() const { return systemMemInfo("MemTotal").value_or(0); }

double RuntimeInfo::AvailableRAM() const { return systemMemInfo("MemAvailable").value_or(0); }

uint64_t RuntimeInfo::BytesInUse() const
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return uint64_t(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    // The large blocks glibc maps on their own count as well.
    return uint64_t(m.uordblks) + uint64_t(m.hblkhd);
#endif
}

QStringList RuntimeInfo::LiveObjectClassNames() const
{
    QStringList names;
    if (QCoreApplication* app = QCoreApplication::instance())
        collect(app, names);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        for (const QWidget* widget : QApplication::topLevelWidgets())
            // A top-level widget with a parent is already in its parent's tree.
            if (!widget->parent())
                collect(widget, names);
    return names;
}

std::optional<double> RuntimeInfo::MemInfoBytes(const QByteArray& memInfo, const QByteArray& field)
{
    for (const QByteArray& line : memInfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != field)
            continue;
        const QList<QByteArray> parts = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const double value = parts.value(0).toDouble(&ok);
        if (!ok)
            return std::nullopt;
        const QByteArray unit = parts.value(1).toLower();
        if (unit == "kb")
            return value * 1024.0;
        if (unit.isEmpty())
            return value;
        return std::nullopt;
    }
    return std::nullopt;
}

RuntimeInfo& RuntimeInfo::instance()
{
    static RuntimeInfo system;
    return installed() ? *installed() : system;
}

void RuntimeInfo::setInstance(RuntimeInfo* info) { installed() = info; }
