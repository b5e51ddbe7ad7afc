#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class SQLiteDatabase;

// The folder "Library Files" and the shared steps of the three library files'
// life: creating a file from its layout, reading its version row, and opening all
// three at start-up.
namespace LibraryFiles {

// "Library Files" beside the program.
QString LibraryFolder();
// "Library Files" in a given program folder (the per-user one for none).
QString LibraryFolderFor(const QString& programFolder);
// "Library Files" under the per-user data folder: where a library goes that
// can be neither opened nor made in the program's folder.
QString UserLibraryFolder();
// Whether a new file can be made in a folder, tried rather than read from the
// permission bits; the program's other folders beside it use the same test.
bool FolderWritable(const QString& path);
// Tests: answers whether a new file can be made in a folder, in place of
// trying it; none restores the try.
void SetFolderWritableProbeForTests(std::function<bool(const QString&)> probe);

// One statement of a new library file and the title of the message shown when it fails.
struct CreationStep {
    QString sql;
    QString errorTitle;
};

// Creates (and connects) the connection's file, then runs the steps one by one; a
// failed step shows its title, a line break and the database's message, and the next
// step still runs. False only when the file itself could not be made; then
// `createErrorTitle`, two line breaks and "There was an error when creating the
// database." were shown.
bool CreateLibraryFile(SQLiteDatabase& db, const QString& createErrorTitle, const QList<CreationStep>& steps);

// The version column of VersionInfo row 1; 0 when it cannot be read (NULL reads as 0).
int64_t ReadVersion(const std::shared_ptr<SQLiteDatabase>& db, const QString& versionColumn);

// Writes the version into VersionInfo row 1. False with the reason in `error`
// (empty when the row could not be found).
bool WriteVersion(const std::shared_ptr<SQLiteDatabase>& db, const QString& versionColumn, int64_t version, QString& error,
                  bool& rowFound);

// Start-up: makes the folder when missing, then opens the profile library, the
// console library and the gobo library, creating a missing file, upgrading an
// older one and warning about an unreadable or newer one. A file that is in the
// folder is opened there, even when the folder is read-only; one that is
// missing and cannot be made there is opened or made in UserLibraryFolder(). The connections go to
// ProfileDBTools, ControlDBTools and GoboDBTools. False when a file could not be
// created or opened: the program must then quit. `profilesOpened` runs as soon
// as the profile library is open, before the other two: the caller builds the
// profile cache (ProfileCacheTools) there.
bool OpenLibraryFiles(const QString& folder, const std::function<void()>& profilesOpened = {});

// Application close: closes the profile and gobo libraries; the profile cache
// of the closed library answers nothing from then on. The console library is
// left open: it ends with the process.
void CloseProfileAndGoboLibraries();

// Closes all three connections (a full reset of the program's state).
void CloseLibraryFiles();

} // namespace LibraryFiles
