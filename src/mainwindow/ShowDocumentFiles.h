#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

class SQLiteDatabase;

// File steps of saving and backing up a show, shared by Save, Save As and
// the backup commands of the document window.
namespace ShowDocumentFiles {

// "Gala.orv" gives "Gala_bkup.orv": the first ".orv" (any case) removed, then
// "_bkup" and the extension.
QString AutoBackupName(const QString& workingCopyName);

// The name the backup-copy command suggests: "Hamlet.orv" backed up on
// 3/3/2024 at 09:05 gives "Hamlet 3-3-2024 9_05.orv". `shortDate` is the
// date as the system writes it in short form.
QString BackupCopyName(const QString& windowTitle, const QString& shortDate, const QTime& time);
QString BackupCopyName(const QString& windowTitle, const QDateTime& now);

// Why a save is refused while a transaction is open on the show.
QString BusyReason();
// True while another thread's transaction is open: every write the save makes
// first would be refused, so a save asks this before it writes anything.
bool BusyWithAnotherTask(const SQLiteDatabase& db);

// Writes a complete, consistent copy of the open show's committed data to
// `target` through SQLite's backup API into a hidden temporary file beside the
// target that replaces it only once whole (SQLiteBackup::WriteCopy), so a copy
// that fails, as on a full disk, leaves a file already there as it was and no
// temporary file. Refuses a target inside the working folder (links followed)
// or while the show has a transaction open. On failure `reason` says why;
// `copyError`, when given, gets the code of a copy that was tried and failed
// (SQLite's result code), and 0 for a refusal before it.
bool WriteShowCopy(SQLiteDatabase& db, const QString& target, QString& reason, int64_t* copyError = nullptr);

} // namespace ShowDocumentFiles
