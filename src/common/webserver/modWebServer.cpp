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
    if (!helper.exists() || helper.isDir())
        return QString();
    return helper.absoluteFilePath();
}

} // namespace modWebServer
