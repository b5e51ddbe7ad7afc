/*
 * Moves a path to the trash in stages: turn away a path that is not there, prepare both trash
 * subfolders, then let Qt do the move and translate a failure into a FolderItem code.
 */
#include "platform/files/UserTrash.h"

#include "platform/files/FolderItem.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace UserTrash {

int MoveToTrash(const QString& path)
{
    const QFileInfo item(path);
    // exists() follows links, so a link whose target is gone passes by the second test.
    if (!item.exists() && !item.isSymLink())
        return FolderItem::FileNotFound;
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    for (const QString& part : {QStringLiteral("/files"), QStringLiteral("/info")}) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path((trash + part).toStdString()), ec);
        if (ec)
            return FolderItem::ErrorCodeFromErrno(ec.value());
        if (!QFileInfo(trash + part).isDir())
            return FolderItem::ErrorCodeFromErrno(ENOTDIR);
    }
    // Cleared so that an errno left by the folder checks is not reported as the reason for a
    // failed move.
    errno = 0;
    if (QFile::moveToTrash(path))
        return FolderItem::NoError;
    const int err = errno;
    return err != 0 ? FolderItem::ErrorCodeFromErrno(err) : int(FolderItem::AccessDenied);
}

} // namespace UserTrash
