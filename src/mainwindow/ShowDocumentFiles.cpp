/*
 * Builds the file names for backups of a show and writes a copy of the open show to a chosen path.
 * The name builders work on text alone and touch no file. WriteShowCopy first asks copyRefusal
 * whether the target and the transaction state allow a copy, so a refused target is never handed
 * to the backup.
 */
#include "mainwindow/ShowDocumentFiles.h"

#include "common/WorkingFolder.h"
#include "db/SQLiteBackup.h"
#include "db/SQLiteDatabase.h"

#include <QLocale>

namespace ShowDocumentFiles {
namespace {

const QString kExtension = QStringLiteral(".orv");

QString withoutFirstExtension(const QString& name)
{
    QString out = name;
    const qsizetype at = out.indexOf(kExtension, 0, Qt::CaseInsensitive);
    if (at >= 0)
        out.remove(at, kExtension.size());
    return out;
}

// Both paths with their links resolved, so a link into the folder counts as inside.
bool isInside(const QString& path, const QString& folder)
{
    const QString p = SQLiteBackup::ResolvedTarget(path);
    const QString f = SQLiteBackup::ResolvedTarget(folder);
    // The added slash keeps out a neighbour that only shares the beginning of the name: for the
    // folder /a/show, /a/show/x is inside and /a/show2/x is not.
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

} // namespace

QString AutoBackupName(const QString& workingCopyName)
{
    return withoutFirstExtension(workingCopyName) + QStringLiteral("_bkup") + kExtension;
}

QString BackupCopyName(const QString& windowTitle, const QString& shortDate, const QTime& time)
{
    QString name = withoutFirstExtension(windowTitle) + QLatin1Char(' ') + shortDate + QLatin1Char(' ')
                   + QString::number(time.hour()) + QLatin1Char('_')
                   + QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0'));
    // Runs before the extension is added, so the dot of ".orv" survives. Dots in the title turn
    // into dashes as well: "Act 1.5" becomes "Act 1-5". A slash left in the short date would read
    // as a folder in the path.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('.'), QLatin1Char('-'));
    return name + kExtension;
}

QString BackupCopyName(const QString& windowTitle, const QDateTime& now)
{
    return BackupCopyName(windowTitle, QLocale::system().toString(now.date(), QLocale::ShortFormat), now.time());
}

QString BusyReason() { return QStringLiteral("The show is busy with another task. Please save again when it has finished."); }

bool BusyWithAnotherTask(const SQLiteDatabase& db) { return db.TransactionDepth() > 0 && !db.TransactionOwnedByThisThread(); }

namespace {

// Why `target` may not receive a copy of the open show, empty when it may.
QString copyRefusal(const SQLiteDatabase& db, const QString& target)
{
    if (target.isEmpty())
        return QStringLiteral("No file was chosen.");
    const QString workingCopy = db.DatabaseFile();
    if ((!workingCopy.isEmpty() && isInside(target, workingCopy)) || isInside(target, WorkingFolder::SharedPath()))
        return QStringLiteral("A show cannot be saved into the program's working folder.");
    // Refuses for this thread's own transaction too, which BusyWithAnotherTask lets pass.
    if (db.TransactionDepth() > 0)
        return BusyReason();
    return {};
}

} // namespace

bool WriteShowCopy(SQLiteDatabase& db, const QString& target, QString& reason, int64_t* copyError)
{
    // Cleared before the checks, so a refusal cannot leave a code from an earlier copy behind.
    if (copyError)
        *copyError = 0;
    reason = copyRefusal(db, target);
    if (!reason.isEmpty())
        return false;
    if (!db.BackupTo(target)) {
        reason = db.ErrorMessage();
        if (copyError)
            *copyError = db.FileErrorCode();
        return false;
    }
    return true;
}

} // namespace ShowDocumentFiles
