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

// Why `target` may not receive a copy of the open show, empty when it may: a
// target inside the working folder (links followed), or a transaction open on
// the show. Asked before a save deletes the file it replaces.
QString CopyRefusal(const SQLiteDatabase& db, const QString& target);

// Writes a complete, consistent copy of the open show's committed data into
// `target` as a plain file copy does (SQLiteBackup::WriteNewCopy): `target`
// must not be there (the caller deletes a file it replaces), and a copy that
// fails part-way leaves no file. Refuses what CopyRefusal refuses. On failure
// `reason` says why; `copyError`, when given, gets the code of a copy that was
// tried and failed (SQLite's result code), and 0 for a refusal before it.
bool WriteShowCopy(SQLiteDatabase& db, const QString& target, QString& reason, int64_t* copyError = nullptr);

} // namespace ShowDocumentFiles
