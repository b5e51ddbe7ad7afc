#include "platform/files/AppResources.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>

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
    if (!imageSet)
        return single(name);
    const QString base = baseName(name);
    // The ratio is the loaded file's own: a 1x file marked 2x would paint at half size.
    for (int factor = factorFor(scale); factor >= 1; --factor) {
        QImage image(setFile(base, factor));
        if (!image.isNull()) {
            image.setDevicePixelRatio(factor);
            return image;
        }
    }
    return {};
}

QIcon Icon(const QString& name, bool imageSet)
{
    if (name.isEmpty())
        return {};
    QIcon icon;
    if (!imageSet) {
        const QImage image = single(name);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
        return icon;
    }
    const QString base = baseName(name);
    for (int factor = 1; factor <= 3; ++factor) {
        QImage image(setFile(base, factor));
        if (image.isNull())
            continue;
        image.setDevicePixelRatio(factor);
        icon.addPixmap(QPixmap::fromImage(image));
    }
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
