#include "reports/kit/PreferencesModule.h"

#include "common/WorkingFolder.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace PreferencesModule {

namespace {

QString computeAppName()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    name = fw::ReplaceAll(name, QStringLiteral(".exe"), QString());
    name = fw::ReplaceAll(name, QStringLiteral(".debug"), QString());
    if (fw::TextEquals(fw::Left(name, 5), QStringLiteral("Debug")))
        name = fw::Mid(name, 6);
    return name;
}

} // namespace

QString AppName()
{
    static const QString name = computeAppName();
    return name;
}

FolderItem AppDataFolder()
{
    const QString path = WorkingFolder::SharedPath();
    if (!QFileInfo(path).isDir())
        QDir().mkpath(path);
    return FolderItem(path);
}

FolderItem ImagesFolder()
{
    FolderItem folder = AppDataFolder().Child(QStringLiteral("Images"));
    if (!folder.Exists() && !folder.CreateFolder())
        throw IOException(
            QStringLiteral("PreferencesModule.ImagesFolder - the folder \"%1\" could not be created.").arg(folder.NativePath()),
            folder.LastErrorCode());
    return folder;
}

} // namespace PreferencesModule
