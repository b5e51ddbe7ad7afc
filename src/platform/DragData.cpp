/*
 * Builds and reads drag payloads: a gobo as UTF-8 bytes under a private type, a picture as image
 * data plus a file URL.
 */
#include "platform/DragData.h"

#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace DragData {

QMimeData* MakeGoboData(const QString& uuid)
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kGoboMimeType), uuid.toUtf8());
    return data;
}

QString GoboUUID(const QMimeData* data)
{
    const QString type = QString::fromLatin1(kGoboMimeType);
    // A null pointer or a drag without the type gives an empty string.
    return data && data->hasFormat(type) ? QString::fromUtf8(data->data(type)) : QString();
}

QMimeData* MakePictureFileData(const QImage& picture, const QString& filePath)
{
    auto* data = new QMimeData;
    data->setImageData(picture);
    data->setUrls({QUrl::fromLocalFile(filePath)});
    return data;
}

} // namespace DragData
