#include "reports/ReportTemplateFolder.h"

#include "db/LibraryFiles.h"
#include "reports/ReportTemplateFileType.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <mutex>

namespace ReportTemplateFolder {

namespace {

const QString kFolderName = QStringLiteral("Report Layout Templates");

std::mutex gMutex;
QString gProgramFolder;

// A link to a folder may lead back up the tree: a folder already walked
// (by its resolved path) is not entered again, so the walk always ends.
void addFolder(const QString& path, QFileInfoList& files, QSet<QString>& walked)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    if (resolved.isEmpty() || walked.contains(resolved))
        return;
    walked.insert(resolved);
    const QFileInfoList entries
        = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            addFolder(entry.filePath(), files, walked);
        } else if (entry.isFile() && IsReportTemplateFileName(entry.fileName())) {
            files.append(entry);
        }
    }
}

} // namespace

QString FolderFor(const QString& programFolder)
{
    if (!programFolder.isEmpty()) {
        // A folder of templates shipped beside a program installed read-only
        // is still the one listed; only where it is missing and cannot be made
        // do templates live under the per-user folder.
        const QString beside = QDir(programFolder).filePath(kFolderName);
        if (QFileInfo(beside).isDir() || LibraryFiles::FolderWritable(programFolder))
            return beside;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/com.kelm.orvane/")
           + kFolderName;
}

QString Folder()
{
    QString program;
    {
        std::lock_guard g(gMutex);
        program = gProgramFolder;
    }
    return FolderFor(program.isEmpty() ? QCoreApplication::applicationDirPath() : program);
}

void SetProgramFolder(const QString& programFolder)
{
    std::lock_guard g(gMutex);
    gProgramFolder = programFolder;
}

QFileInfoList WalkTemplateFiles(const QString& folder)
{
    QFileInfoList files;
    QSet<QString> walked;
    if (QFileInfo(folder).isDir())
        addFolder(folder, files, walked);
    return files;
}

QList<FolderItem> FindTemplateFiles(const QString& folder)
{
    QList<FolderItem> files;
    for (const QFileInfo& entry : WalkTemplateFiles(folder))
        files.append(FolderItem(QDir::toNativeSeparators(entry.filePath())));
    std::stable_sort(files.begin(), files.end(), [](const FolderItem& a, const FolderItem& b) {
        const int byName = a.Name().compare(b.Name(), Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        return a.NativePath() < b.NativePath();
    });
    return files;
}

} // namespace ReportTemplateFolder
