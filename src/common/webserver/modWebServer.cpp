#include "common/webserver/modWebServer.h"

#include <QDir>
#include <QFileInfo>

namespace modWebServer {

QString FindWebServerApplication(const QString& programFolder)
{
    if (programFolder.isEmpty())
        return QString();
    const QDir folder(QDir(programFolder).filePath(QStringLiteral("WebServer")));
    if (!folder.exists())
        return QString();
    const QFileInfo helper(folder.filePath(QStringLiteral("ORV_WebServer")));
    // A link stands for what it points at (a link to nothing is no helper);
    // an item of that name is the helper whatever its kind.
    if (!helper.exists())
        return QString();
    const QString path = helper.isSymLink() ? helper.canonicalFilePath() : helper.absoluteFilePath();
    return QDir::toNativeSeparators(path);
}

} // namespace modWebServer
