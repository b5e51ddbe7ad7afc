/*
 * Keeps one program-wide list of type names with their extensions, and matches file names, dialog
 * filters and drags against it. A FileType enters the list at its first toString call; until then
 * the lookups cannot find it. Registration and lookup both hold registryMutex while they use the
 * list.
 */
#include "platform/files/FileType.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <mutex>
#include <vector>

namespace {

struct Registered {
    QString name;
    QStringList extensions; // lower case, with the leading dot
};

// The mutex and the list are created at first use, so a global object may register a type during
// start-up.
std::mutex& registryMutex()
{
    static std::mutex m;
    return m;
}

std::vector<Registered>& registry()
{
    static std::vector<Registered> r;
    return r;
}

} // namespace

QStringList FileType::ExtensionList() const { return Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

QString FileType::toString()
{
    if (!mRegistered) {
        // The entry is a copy: changing Name or Extensions afterwards does not reach the list.
        // Extensions are lowered here because the lookups compare them with a lowered suffix.
        Registered r{Name, {}};
        for (const QString& e : ExtensionList())
            r.extensions << e.toLower();
        std::lock_guard g(registryMutex());
        registry().push_back(std::move(r));
        mRegistered = true;
    }
    return Name;
}

QString FileType::TypeNameOfFile(const QString& fileName)
{
    // Only the part after the last dot counts: "Data.tar.GZ" is looked up as ".gz".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix.isEmpty())
        return {};
    const QString ext = QLatin1Char('.') + suffix;
    std::lock_guard g(registryMutex());
    for (const Registered& r : registry())
        if (r.extensions.contains(ext))
            return r.name;
    return {};
}

QStringList FileType::PatternsForFilter(const QString& typeNames)
{
    QStringList patterns;
    const QStringList names = typeNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::lock_guard g(registryMutex());
    for (const QString& n : names)
        for (const Registered& r : registry())
            if (r.name.compare(n, Qt::CaseInsensitive) == 0)
                for (const QString& e : r.extensions)
                    if (!patterns.contains(QLatin1Char('*') + e))
                        patterns << QLatin1Char('*') + e;
    return patterns;
}

QString FileType::FirstDroppedFile(const QMimeData* data, const QStringList& typeNames)
{
    if (!data || typeNames.isEmpty() || !data->hasUrls() || data->urls().isEmpty())
        return QString();
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return QString();
    const QString path = url.toLocalFile();
    return typeNames.contains(TypeNameOfFile(path), Qt::CaseInsensitive) ? path : QString();
}
