/*
 * Finds pictures among the resource files built into the program and hands them out as images or
 * icons. Picture and Icon work alike: each builds a key with cacheKey, looks it up in its own
 * static table and, when it is not there, goes to load or makeIcon, storing only a result that is
 * not null. The images' table is guarded by a mutex, the icons' table is not, which is why Icon
 * must stay on one thread.
 */
#include "platform/files/AppResources.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>

#include <mutex>

// Q_INIT_RESOURCE declares an external function where it is used. Inside a namespace that
// declaration would name a function of the namespace and fail to link, so this stays global.
static void initResourcesOutsideNamespace()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(documents);
}

namespace {

const QString kIcons = QStringLiteral(":/icons/");

QString baseName(const QString& name)
{
    QString base = name;
    if (base.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        base.chop(4);
    return base;
}

QString setFile(const QString& base, int factor)
{
    return kIcons + base + (factor == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(factor));
}

int factorFor(qreal scale) { return scale > 2.0 ? 3 : scale > 1.0 ? 2 : 1; }

QImage single(const QString& name)
{
    QImage image(kIcons + name);
    if (image.isNull())
        image = QImage(QStringLiteral(":/") + name);
    return image;
}

// Steps down from the wanted factor until a file loads: with only 1x and 2x files, factor 3
// returns the 2x image with ratio 2.
QImage load(const QString& name, bool imageSet, int factor)
{
    if (!imageSet)
        return single(name);
    const QString base = baseName(name);
    // The ratio is the loaded file's own: a 1x file marked 2x would paint at half size.
    for (; factor >= 1; --factor) {
        QImage image(setFile(base, factor));
        if (!image.isNull()) {
            image.setDevicePixelRatio(factor);
            return image;
        }
    }
    return {};
}

QIcon makeIcon(const QString& name, bool imageSet)
{
    QIcon icon;
    if (!imageSet) {
        const QImage image = single(name);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
        return icon;
    }
    for (int factor = 1; factor <= 3; ++factor) {
        const QImage image = load(name, true, factor);
        // A set without this file falls back to a smaller one, already added.
        if (!image.isNull() && image.devicePixelRatio() == factor)
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// A set's key drops ".png", so "a" and "a.png" share an entry ("a@2"). The "file:" prefix keeps
// single files apart from sets.
QString cacheKey(const QString& name, bool imageSet, int factor)
{
    return imageSet ? QStringLiteral("%1@%2").arg(baseName(name)).arg(factor) : QStringLiteral("file:") + name;
}

} // namespace

namespace AppResources {

void Init() { initResourcesOutsideNamespace(); }

QImage Picture(const QString& name, bool imageSet)
{
    return Picture(name, imageSet, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QImage Picture(const QString& name, bool imageSet, qreal scale)
{
    if (name.isEmpty())
        return {};
    // Views ask for the same few pictures at every fill and repaint: each file
    // is read once. A name that gives no picture is asked again next time.
    static std::mutex mutex;
    static QHash<QString, QImage> loaded;
    const int factor = factorFor(scale);
    const QString key = cacheKey(name, imageSet, factor);
    {
        std::lock_guard lock(mutex);
        if (const auto it = loaded.constFind(key); it != loaded.constEnd())
            return *it;
    }
    // Read without the lock, so a slow file does not hold up other threads' lookups.
    const QImage picture = load(name, imageSet, factor);
    if (!picture.isNull()) {
        std::lock_guard lock(mutex);
        loaded.insert(key, picture);
    }
    return picture;
}

QIcon Icon(const QString& name, bool imageSet)
{
    if (name.isEmpty())
        return {};
    static QHash<QString, QIcon> made;
    const QString key = cacheKey(name, imageSet, 0);
    if (const auto it = made.constFind(key); it != made.constEnd())
        return *it;
    const QIcon icon = makeIcon(name, imageSet);
    if (!icon.isNull())
        made.insert(key, icon);
    return icon;
}

QStringList ImageSetFiles(const QString& name)
{
    QStringList files;
    if (name.isEmpty())
        return files;
    const QString base = baseName(name);
    for (int factor = 1; factor <= 3; ++factor)
        if (QFile::exists(setFile(base, factor)))
            files << setFile(base, factor);
    return files;
}

} // namespace AppResources
