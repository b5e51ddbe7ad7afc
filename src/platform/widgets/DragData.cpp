/*
 * Builds and reads the mime data of gobo and picture drags, and supplies the temporary folder and
 * the file names for pictures handed out as files.
 */
#include "platform/widgets/DragData.h"

#include <QImage>
#include <QTemporaryDir>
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
    return data && data->hasFormat(type) ? QString::fromUtf8(data->data(type)) : QString();
}

QMimeData* MakePictureFileData(const QImage& picture, const QString& filePath)
{
    auto* data = new QMimeData;
    data->setImageData(picture);
    data->setUrls({QUrl::fromLocalFile(filePath)});
    return data;
}

QString PrivateTempFolder()
{
    // A function-local static: destroyed, and so removed, at normal program exit.
    static QTemporaryDir folder;
    // An empty path means that the folder could not be made.
    return folder.isValid() ? folder.path() : QString();
}

QString CleanFileName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c.category() != QChar::Other_Control)
            out.append(c);
    // Must follow the filter above, which can bring two dots together: "./." has become ".." by
    // now, is emptied here and ends as "-". An odd run keeps one dot, so "a...b" gives "a.b".
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QString());
    return out.isEmpty() ? QStringLiteral("-") : out;
}

QString DragFileName(const QString& name)
{
    QString out = name;
    out.remove(QLatin1Char('/'));
    out.remove(QChar(0));
    return out;
}

} // namespace DragData
