#pragma once

#include "platform/files/FolderItem.h"
#include "reports/reportdb/IReportDBFile.h"
#include "reports/reportdb/ReportDBContext.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>

class Dictionary;
class RecordSet;
class SQLiteDatabase;

namespace ORV_ReportDB {

// The frame of every report database: its own file "ReportDB-<UUID>" (or
// "ReportDB_Designer-<UUID>" for the designer) in the Reports folder of the
// working folder, connected at construction with the show's ProductionInfo
// copied in, and closed and deleted when the object ends. A file name of its
// own means no object ever deletes another's live file; the working folder
// removes what a crashed program left there at the next start.
//
// Threads: constructed and destroyed on the main thread; PrepareReportDB and
// SetConsoleDataFormat run on the preparation worker, which reads only the
// context and the object's own fields.
//
// Failures: construction logs its SQL failures and raises nothing, except a
// nil-object error when there is no working folder. Preparation logs each
// failed step and goes on; when the type's first table or its bulk copy
// failed it raises a DatabaseException with that logged line at the end.
//
// Subclasses set ReportType in their constructor and fill their tables in
// PrepareReportDB when both connections are set.
class CReportDBFile : public IReportDBFile {
public:
    explicit CReportDBFile(ReportDBContext context, bool forDesigner = false);
    ~CReportDBFile() override;
    CReportDBFile(const CReportDBFile&) = delete;
    CReportDBFile& operator=(const CReportDBFile&) = delete;

    std::shared_ptr<SQLiteDatabase> GetDatabase() const override { return mDatabase; }
    FolderItem GetDatabaseFile() const override;
    QString GetReportType() const override { return ReportType; }
    // Nothing in the base.
    void PrepareReportDB() override {}
    void SetConsoleDataFormat(int64_t format) override { mConsoleDataFormat = format; }
    void SetReportOptions(const std::shared_ptr<Dictionary>& options) override { mReportOptions = options; }

    const ReportDBContext& Context() const { return mContext; }
    const std::shared_ptr<Dictionary>& ReportOptions() const { return mReportOptions; }
    int64_t ConsoleDataFormat() const { return mConsoleDataFormat; }

protected:
    // One line to the debug log, always written.
    static void WriteLog(const QString& line);
    // Runs one statement on the report database; on failure logs `errorPrefix`
    // with the error message, and when `raisesAtEnd` keeps that line for
    // EndPreparation. Answers whether it ran.
    bool ExecuteOnReport(const QString& sql, const QString& errorPrefix, bool raisesAtEnd = false);
    // Keeps a logged line (the first one only) that makes EndPreparation raise.
    void NoteFailure(const QString& line);
    // Brackets one preparation: the first forgets the last run's failure, the
    // second raises the kept line as a DatabaseException. Rows whose commit
    // another program's read of the file refused stay on the connection, where
    // the report reads them, and go in with the next commit; the second ends
    // them with one more commit and, refused again, rolls them back and logs it.
    void BeginPreparation();
    void EndPreparation();
    // A row boundary of a preparation: raises ReportDBCancelled once the
    // context's cancel flag is set.
    void YieldPoint() const;

    // Copies the named source columns of every row of a show table into the
    // same number of report columns, values bound as they are stored (types,
    // NULLs and row ids kept), in one transaction of the report database. It
    // reads the show connection only, so it works while another thread holds
    // a transaction there. False, with the failing connection's message in
    // `error` and nothing copied, when the select or an insert fails.
    // A select on the show with the values bound; null when it fails (the
    // show connection's error state says why). The Require form raises a
    // DatabaseException with the show's error instead.
    std::shared_ptr<RecordSet> SelectOnShow(const QString& sql, const QVariantList& values = {}) const;
    std::shared_ptr<RecordSet> RequireOnShow(const QString& sql, const QVariantList& values = {}) const;
    // A DatabaseException with the connection's current error message and code.
    [[noreturn]] static void RaiseDatabaseError(const SQLiteDatabase& db, const QString& prefix = QString());

    bool CopyFromShow(const QString& sourceTable, const QStringList& sourceColumns, const QString& reportTable,
                      const QStringList& reportColumns, QString& error);

    std::shared_ptr<SQLiteDatabase> mDatabase;
    std::shared_ptr<SQLiteDatabase> mSourceDatabase;
    QString ReportType;
    int64_t mConsoleDataFormat = 0;
    std::shared_ptr<Dictionary> mReportOptions;
    ReportDBContext mContext;

private:
    void PrepareProductionInfoDB();

    FolderItem mDBFile;
    QString mFailure;
};

} // namespace ORV_ReportDB
