#include "platform/files/AppResources.h"

#include <QFile>
#include <QGuiApplication>

static void initResourcesOutsideNamespace()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(documents);
}

namespace AppResources {

void Init() { initResourcesOutsideNamespace(); }

QImage Picture(const QString& name, bool imageSet)
{
    if (name.isEmpty())
        return {};
    QString base = name;
    if (!imageSet) {
        QImage single(QStringLiteral(":/icons/") + name);
        if (single.isNull())
            single = QImage(QStringLiteral(":/") + name);
        return single;
    }
    if (base.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        base.chop(4);
    const qreal scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QString suffix = scale > 2.0   ? QStringLiteral("@3x.png")
                           : scale > 1.0 ? QStringLiteral("@2x.png")
                                         : QStringLiteral(".png");
    QImage img(QStringLiteral(":/icons/") + base + suffix);
    if (img.isNull())
        img = QImage(QStringLiteral(":/icons/") + base + QStringLiteral(".png"));
    if (!img.isNull() && scale > 1.0)
        img.setDevicePixelRatio(scale > 2.0 ? 3.0 : 2.0);
    return img;
}

} // namespace AppResources
