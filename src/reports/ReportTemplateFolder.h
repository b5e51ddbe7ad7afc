#pragma once

#include "platform/files/FolderItem.h"

#include <QFileInfoList>
#include <QList>
#include <QString>

// The folder "Report Layout Templates" and the template files in it. The
// folder lies beside the program, also read-only when it stands there; only
// when it is missing there and the program's folder cannot be written does it
// lie under the per-user data folder, as the libraries do.
namespace ReportTemplateFolder {

QString FolderFor(const QString& programFolder);
// The folder for the program folder in force: the program's own unless a
// test (or the application) set another.
QString Folder();
// An empty text goes back to the program's own folder.
void SetProgramFolder(const QString& programFolder);

// The template files (".orv_report" in any letter case) in the folder and all
// its sub-folders, ordered by file name ignoring letter case, then by path.
// Folders are never entries, whatever their names; a folder reached through a
// symbolic link is entered unless it was already walked, so a link back up
// cannot loop.
QList<FolderItem> FindTemplateFiles(const QString& folder);
// The same files in the order of the walk: each folder's entries by name
// ignoring letter case, a sub-folder's files where the sub-folder stands.
QFileInfoList WalkTemplateFiles(const QString& folder);

} // namespace ReportTemplateFolder
