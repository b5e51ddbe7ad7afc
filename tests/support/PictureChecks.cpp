/*
 * Supplies the two sides of a picture comparison and the comparison itself. IconPixels takes what
 * an icon would show, ShippedFile what the resources hold, and SamePixels sets the two against
 * each other.
 */
#include "support/PictureChecks.h"

#include <QPixmap>

QImage ShippedFile(const QString& name, int factor)
{
    if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) && factor == 1) {
        for (const QString& folder : {QStringLiteral(":/icons/"), QStringLiteral(":/")}) {
            QImage single(folder + name);
            if (!single.isNull())
                return single;
        }
    }
    QString base = name;
    if (base.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        base.chop(4);
    const QString ending = factor == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(factor);
    return QImage(QStringLiteral(":/icons/") + base + ending);
}

bool SamePixels(const QImage& a, const QImage& b)
{
    // Two null images compare equal in Qt, so without this a missing file would match an empty
    // icon.
    if (a.isNull() || b.isNull())
        return false;
    // Premultiplied on both sides: a pixmap keeps its pixels premultiplied,
    // and turning those back would round the edges of a picture differently.
    QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    x.setDevicePixelRatio(1);
    y.setDevicePixelRatio(1);
    return x == y;
}

QImage IconPixels(const QIcon& icon, QSize logical, qreal scale) { return icon.pixmap(logical, scale).toImage(); }
