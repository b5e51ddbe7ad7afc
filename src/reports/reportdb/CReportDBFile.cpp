/*
 * Creates, fills and finally deletes the scratch SQLite file a report works on. The constructor
 * opens the file and copies the show's production details into it; later steps read the show
 * through SelectOnShow or RequireOnShow and write through ExecuteOnReport or CopyFromShow. A
 * preparation is bracketed by BeginPreparation and EndPreparation: failures noted in between are
 * held in mFailure, and the first one is raised at the end. A null mDatabase means that no report
 * file could be opened. Cancelling is done by an exception from YieldPoint.
 */
#include "reports/reportdb/CReportDBFile.h"

#include "common/KE_UUID.h"
#include "common/WorkingFolder.h"
#include "common/modAppGlobals.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "platform/text/Dictionary.h"
#include "platform/runtime/OrvException.h"
#include "reports/reportdb/ReportDBCancelled.h"

namespace ORV_ReportDB {

namespace {

// The report's ProductionInfo columns after rowID; the show names each with
// "Production" in front.
const QStringList& ProductionInfoColumns()
{
    // Each name must also be a column of kCreateProductionInfo, because the copy's INSERT lists
    // them by name. The order is free as long as the show's list is built from this same sequence,
    // as PrepareProductionInfoDB does.
    static const QStringList columns = {QStringLiteral("Title"),
                                        QStringLiteral("Venue"),
                                        QStringLiteral("City"),
                                        QStringLiteral("Country"),
                                        QStringLiteral("PremiereDate"),
                                        QStringLiteral("PaperworkDate"),
                                        QStringLiteral("PaperworkRevision"),
                                        QStringLiteral("PaperworkStage"),
                                        QStringLiteral("LogoImage"),
                                        QStringLiteral("LightingDesignerName"),
                                        QStringLiteral("LightingDesignerEmail"),
                                        QStringLiteral("LightingDesignerTelephone"),
                                        QStringLiteral("LightingDesignerDisclaimerText"),
                                        QStringLiteral("LightingDesignerCopyrightText"),
                                        QStringLiteral("LightingDesignerLogoImage"),
                                        QStringLiteral("AssocLightingDesignerName"),
                                        QStringLiteral("AssocLightingDesignerEmail"),
                                        QStringLiteral("AssocLightingDesignerTelephone"),
                                        QStringLiteral("AssistLightingDesignerName"),
                                        QStringLiteral("AssistLightingDesignerEmail"),
                                        QStringLiteral("AssistLightingDesignerTelephone"),
                                        QStringLiteral("LightingSupervisorName"),
                                        QStringLiteral("LightingSupervisorEmail"),
                                        QStringLiteral("LightingSupervisorTelephone"),
                                        QStringLiteral("LightingProgrammerName"),
                                        QStringLiteral("LightingProgrammerEmail"),
                                        QStringLiteral("LightingProgrammerTelephone"),
                                        QStringLiteral("ProjectionProgrammerName"),
                                        QStringLiteral("ProjectionProgrammerEmail"),
                                        QStringLiteral("ProjectionProgrammerTelephone"),
                                        QStringLiteral("LightingProdLXName"),
                                        QStringLiteral("LightingProdLXEmail"),
                                        QStringLiteral("LightingProdLXTelephone"),
                                        QStringLiteral("DirectorName"),
                                        QStringLiteral("SetDesignerName"),
                                        QStringLiteral("ProjectionDesignerName"),
                                        QStringLiteral("CostumeDesignerName"),
                                        QStringLiteral("ProducerName"),
                                        QStringLiteral("CreativeTeamMisc1Title"),
                                        QStringLiteral("CreativeTeamMisc1Name"),
                                        QStringLiteral("CreativeTeamMisc2Title"),
                                        QStringLiteral("CreativeTeamMisc2Name"),
                                        QStringLiteral("LightingSupplierName"),
                                        QStringLiteral("LightingSupplierContactName"),
                                        QStringLiteral("LightingSupplierEmail"),
                                        QStringLiteral("LightingSupplierTelephone"),
                                        QStringLiteral("ProjectionSupplierName"),
                                        QStringLiteral("ProjectionSupplierContactName"),
                                        QStringLiteral("ProjectionSupplierEmail"),
                                        QStringLiteral("ProjectionSupplierTelephone"),
                                        QStringLiteral("ImportFileName")};
    return columns;
}

// There is no IF NOT EXISTS, so this succeeds only once per file. A column added here but not to
// ProductionInfoColumns would stay NULL in every copied row.
const char* const kCreateProductionInfo
    = "CREATE TABLE ProductionInfo ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,Title TEXT,Venue TEXT,City "
      "TEXT,Country TEXT,PremiereDate date,PaperworkDate date,PaperworkRevision TEXT,PaperworkStage TEXT,LogoImage "
      "BLOB,LightingDesignerName TEXT,LightingDesignerEmail TEXT,LightingDesignerTelephone TEXT,"
      "LightingDesignerDisclaimerText TEXT,LightingDesignerCopyrightText TEXT,LightingDesignerLogoImage BLOB,"
      "AssocLightingDesignerName TEXT,AssocLightingDesignerEmail TEXT,AssocLightingDesignerTelephone TEXT,"
      "AssistLightingDesignerName TEXT,AssistLightingDesignerEmail TEXT,AssistLightingDesignerTelephone TEXT,"
      "LightingSupervisorName TEXT,LightingSupervisorEmail TEXT,LightingSupervisorTelephone TEXT,"
      "LightingProgrammerName TEXT,LightingProgrammerEmail TEXT,LightingProgrammerTelephone TEXT,"
      "ProjectionProgrammerName TEXT,ProjectionProgrammerEmail TEXT,ProjectionProgrammerTelephone TEXT,"
      "LightingProdLXName TEXT,LightingProdLXEmail TEXT,LightingProdLXTelephone TEXT,DirectorName TEXT,"
      "SetDesignerName TEXT,ProjectionDesignerName TEXT,CostumeDesignerName TEXT,ProducerName TEXT,"
      "CreativeTeamMisc1Title TEXT,CreativeTeamMisc1Name TEXT,CreativeTeamMisc2Title TEXT,CreativeTeamMisc2Name "
      "TEXT,LightingSupplierName TEXT,LightingSupplierContactName TEXT,LightingSupplierEmail TEXT,"
      "LightingSupplierTelephone TEXT,ProjectionSupplierName TEXT,ProjectionSupplierContactName TEXT,"
      "ProjectionSupplierEmail TEXT,ProjectionSupplierTelephone TEXT,ImportFileName TEXT)";

// Names in backquotes: the show's connection takes a double-quoted name that
// matches no column as a text, so a renamed column would copy its own name
// into every row instead of failing.
QString QuotedName(const QString& name)
{
    // A backquote inside the name is doubled, which is how SQLite escapes it: a`b becomes `a``b`.
    QString q = name;
    q.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + q + QLatin1Char('`');
}

QString QuotedList(const QStringList& names)
{
    // Title and City become `Title`,`City`, ready for a SELECT or an INSERT column list; no names
    // give an empty text.
    QStringList quoted;
    quoted.reserve(names.size());
    for (const QString& n : names)
        quoted.append(QuotedName(n));
    return quoted.join(QLatin1Char(','));
}

} // namespace

// Only an empty reports path raises here. A folder or file that can't be made is logged and leaves
// mDatabase null, so the object still exists but has no report database, and the production
// details are skipped.
CReportDBFile::CReportDBFile(ReportDBContext context, bool forDesigner) : mContext(std::move(context))
{
    // Read from the member, since the parameter has already been moved from.
    mSourceDatabase = mContext.showDB;

    // Taken first, so that the files an ended program left are gone before this one's is made.
    WorkingFolder::instance().Path();
    const QString reports = WorkingFolder::ReportsPath();
    if (reports.isEmpty())
        throw NilObjectException(QStringLiteral("CReportDBFile.Constructor"));
    FolderItem folder(reports);
    if (!folder.IsFolder() && !folder.CreateFolder())
        WriteLog(QStringLiteral("CReportDBFile.Constructor - dbFolder.CreateAsFolder() failed error : ")
                 + QString::number(folder.LastErrorCode()));
    // Asked again after the attempt to create it, so a folder that could not be made skips the
    // whole database step.
    if (folder.IsFolder()) {
        // The fresh UUID gives each object a file of its own, so reports open at the same time
        // don't write into one another's data.
        const QString name
            = (forDesigner ? QStringLiteral("ReportDB_Designer-") : QStringLiteral("ReportDB-")) + KE_UUID::GetUUID();
        mDBFile = folder.Child(name);
        // An old file under this name could already hold a ProductionInfo table, on which the
        // CREATE TABLE would fail. A refused removal is logged and opening is tried all the same.
        if (mDBFile.Exists()) {
            WriteLog(QStringLiteral("CReportDBFile.Constructor - Warning file already exists"));
            if (!mDBFile.Remove())
                WriteLog(QStringLiteral("CReportDBFile.Constructor - mDBFile.Delete() error : ")
                         + QString::number(mDBFile.LastErrorCode()));
        }
        mDatabase = SQLiteDatabase::create(mDBFile.NativePath());
        WriteLog(QStringLiteral("CReportDBFile.Constructor - Report File: ") + mDBFile.NativePath());
        if (mDatabase->CreateDatabase()) {
            // A scratch file rebuilt for every report: nothing to protect
            // against a crash, and every write is one the report waits for.
            mDatabase->SQLExecute(QStringLiteral("PRAGMA synchronous=OFF"));
            // The journal is moved to memory, not switched off, because SQLite needs one to roll
            // back and the inserts below run in transactions that may have to be undone.
            mDatabase->SQLExecute(QStringLiteral("PRAGMA journal_mode=MEMORY"));
        } else {
            WriteLog(mDBFile.Exists() ? QStringLiteral("CReportDBFile.Constructor - Failed to connect to database")
                                      : QStringLiteral("CReportDBFile.Constructor - Failed to create database file"));
            mDatabase->Close();
            // Null is the sign for "no report database" that the destructor, GetDatabaseFile and
            // EndPreparation test for.
            mDatabase.reset();
        }
    }
    // The copy reads from one connection and writes to the other, so both are needed.
    if (mDatabase && mSourceDatabase)
        PrepareProductionInfoDB();
}

CReportDBFile::~CReportDBFile()
{
    // The connection is closed before the file is removed, because some platforms refuse to delete
    // a file that is still open.
    if (mDatabase) {
        mDatabase->Close();
        mDatabase.reset();
    }
    if (mReportOptions) {
        mReportOptions->RemoveAll();
        mReportOptions.reset();
    }
    // Independent of mDatabase: a file left behind by a failed open is deleted too, while an
    // object that never got as far as naming its file has nothing to remove.
    if (mDBFile.IsValid() && mDBFile.Exists()) {
        if (mDBFile.Remove())
            WriteLog(QStringLiteral("CReportDBFile.Destructor - Report database file deleted"));
        else
            WriteLog(QStringLiteral("CReportDBFile.Destructor - mDBFile.Delete() error : ")
                     + QString::number(mDBFile.LastErrorCode()));
    }
    mDBFile = FolderItem();
}

FolderItem CReportDBFile::GetDatabaseFile() const { return mDatabase ? FolderItem(mDatabase->DatabaseFile()) : FolderItem(); }

void CReportDBFile::WriteLog(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }

// Needs an open mDatabase. Each failure is logged and answered with False; raisesAtEnd decides
// whether it also makes EndPreparation raise, so the caller can carry on with later statements
// either way.
bool CReportDBFile::ExecuteOnReport(const QString& sql, const QString& errorPrefix, bool raisesAtEnd)
{
    if (mDatabase->SQLExecute(sql))
        return true;
    const QString line = errorPrefix + mDatabase->ErrorMessage();
    WriteLog(line);
    if (raisesAtEnd)
        NoteFailure(line);
    return false;
}

// The first failure wins, since later ones are often its consequences: if creating a table fails
// and then an insert into it fails, the user should be told about the table.
void CReportDBFile::NoteFailure(const QString& line)
{
    if (mFailure.isEmpty())
        mFailure = line;
}

// Without this, a failure noted in an earlier preparation would be raised again at the end of the
// next.
void CReportDBFile::BeginPreparation() { mFailure.clear(); }

// The kept transaction is ended before the noted failure is raised, as the throw would otherwise
// skip the commit. A refused commit is itself only logged. Since this can throw, it must not be
// called from a destructor.
void CReportDBFile::EndPreparation()
{
    if (mDatabase && mDatabase->HoldsKeptTransaction() && !mDatabase->EndKeptTransaction())
        WriteLog(QStringLiteral("CReportDBFile.PrepareReportDB - Committing changes Error: ") + mDatabase->ErrorMessage());
    if (!mFailure.isEmpty())
        throw DatabaseException(mFailure);
}

// Meant to be called between steps of long work; the exception unwinds the caller, so no return
// value has to be checked. CopyFromShow has no such point, so a copy once begun runs to its end or
// to an error.
void CReportDBFile::YieldPoint() const
{
    if (mContext.CancelRequested())
        throw ReportDBCancelled();
}

// Null stands for a statement that could not be prepared as well as for a select that failed. The
// values travel apart from the SQL text, so they need no quoting.
RecordSetPtr CReportDBFile::SelectOnShow(const QString& sql, const QVariantList& values) const
{
    SQLitePreparedStatementPtr select = mSourceDatabase->Prepare(sql);
    return select ? select->SQLSelect(values) : nullptr;
}

RecordSetPtr CReportDBFile::RequireOnShow(const QString& sql, const QVariantList& values) const
{
    RecordSetPtr rs = SelectOnShow(sql, values);
    // The pointer is tested, not the row count, so a result without rows is returned like any
    // other. RaiseDatabaseError always throws, which means the return below is reached only with a
    // result.
    if (!rs)
        RaiseDatabaseError(*mSourceDatabase);
    return rs;
}

// Carries the database's error code along with its text, whereas the exception from EndPreparation
// has the noted line alone.
void CReportDBFile::RaiseDatabaseError(const SQLiteDatabase& db, const QString& prefix)
{
    throw DatabaseException(prefix + db.ErrorMessage(), int(db.ErrorCode()));
}

// Columns are paired by position: sourceColumns[2] goes into reportColumns[2], so both lists need
// the same length and order. The report table must already exist. On False, error holds the
// message of whichever database refused, and nothing has been committed.
bool CReportDBFile::CopyFromShow(const QString& sourceTable, const QStringList& sourceColumns, const QString& reportTable,
                                 const QStringList& reportColumns, QString& error)
{
    // The whole table is read in one select, so the copy is one consistent
    // picture of the show even while other threads write to it.
    RecordSetPtr rows = mSourceDatabase->SQLSelect(QStringLiteral("SELECT ") + QuotedList(sourceColumns)
                                                   + QStringLiteral(" FROM ") + QuotedName(sourceTable));
    if (!rows) {
        error = mSourceDatabase->ErrorMessage();
        return false;
    }
    // One placeholder per report column: three columns give VALUES (?,?,?).
    QStringList marks;
    for (qsizetype i = 0; i < reportColumns.size(); ++i)
        marks.append(QStringLiteral("?"));
    // One transaction around all the rows makes the copy all or nothing, and spares SQLite a
    // separate commit for every row.
    SQLiteTransaction tx(mDatabase);
    if (!tx.Began()) {
        error = mDatabase->ErrorMessage();
        return false;
    }
    // Prepared once and run again for each row with new values, so the SQL is parsed a single
    // time.
    SQLitePreparedStatementPtr insert = mDatabase->Prepare(
        QStringLiteral("INSERT INTO ") + QuotedName(reportTable) + QStringLiteral(" (") + QuotedList(reportColumns)
        + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
    if (!insert) {
        error = mDatabase->ErrorMessage();
        return false;
    }
    const int columns = int(reportColumns.size());
    // A show table without rows skips the loop, commits an empty transaction and counts as
    // success.
    for (rows->MoveFirst(); !rows->AfterLastRow(); rows->MoveNext()) {
        const bool ok = insert->Execute([&](SQLiteBinder& b) {
            for (int c = 0; c < columns; ++c) {
                // Fields are numbered from 1 and bound parameters from 0, so parameter 0 takes
                // field 1. A field that isn't there is bound as an empty variant.
                const DatabaseField* f = rows->IdxField(c + 1);
                b.Variant(c, f ? f->Value() : QVariant());
            }
        });
        if (!ok) {
            error = mDatabase->ErrorMessage();
            return false;
        }
    }
    if (!tx.Commit()) {
        error = mDatabase->ErrorMessage();
        return false;
    }
    return true;
}

// Aims to leave at least one row in the report's ProductionInfo. If the table can't be created
// there is nothing to fill and the method stops; a failed copy is only logged, because the row
// count taken afterwards covers that case as well as a show without a row.
void CReportDBFile::PrepareProductionInfoDB()
{
    if (!mDatabase->SQLExecute(QString::fromLatin1(kCreateProductionInfo))) {
        WriteLog(QStringLiteral("CReportDBFile.PrepareProductionInfoDB - Error creating table : ") + mDatabase->ErrorMessage());
        return;
    }
    // rowID has the same name on both sides and so stays outside the loop. Both lists grow
    // together, which keeps the pairs aligned: index 1 is ProductionTitle in the show and Title in
    // the report.
    QStringList showColumns{QStringLiteral("rowID")};
    QStringList reportColumns{QStringLiteral("rowID")};
    for (const QString& c : ProductionInfoColumns()) {
        showColumns.append(QStringLiteral("Production") + c);
        reportColumns.append(c);
    }
    QString error;
    if (!CopyFromShow(QStringLiteral("ProductionInfo"), showColumns, QStringLiteral("ProductionInfo"), reportColumns, error))
        WriteLog(QStringLiteral("CReportDBFile.PrepareProductionInfoDB - INSERT INTO destinationDB.ProductionInfo SELECT * FROM "
                                "ProductionInfo Error: ")
                 + error);

    RecordSetPtr rs = mDatabase->SQLSelect(QStringLiteral("SELECT * FROM ProductionInfo"));
    // Without a result it is unknown whether a row exists, so none is added.
    if (!rs || rs->RecordCount() > 0)
        return;
    WriteLog(QStringLiteral("No ProductionInfo exisists, creating empty record"));
    // Made on the main thread, which must not keep a refused commit open: the
    // preparation's worker could not write the file then. Refused, the row is
    // rolled back and the refusal logged as a failed insert.
    SQLiteTransaction tx(mDatabase);
    // The commit is tried only if the insert succeeded, and a failure of either ends in the same
    // branch. Columns other than ImportFileName stay NULL, and SQLite assigns the rowID.
    if (!mDatabase->SQLExecute(QStringLiteral("INSERT INTO ProductionInfo (ImportFileName) VALUES ('no import');"))
        || !tx.Commit()) {
        // Logged before the rollback, which runs on the same connection and could replace the
        // error text.
        WriteLog(QStringLiteral("Dummy ProductionInfo insert Error: ") + mDatabase->ErrorMessage());
        tx.Rollback();
    }
}

} // namespace ORV_ReportDB
