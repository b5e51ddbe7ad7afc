/*
 * Builds the cue list report database in steps that depend on each other. Two tables are created,
 * the show's cues are copied in, six time columns are added and filled from the copied values, and
 * the documentation rows come last. The later steps read the report's own CueList and not the
 * show's, so the copy must come before them. A failed create or copy is logged and the work goes
 * on to EndPreparation, which raises the line kept for it; a failure while the time texts are
 * written raises at once.
 */
#include "reports/reportdb/CReportDBFile_CueList.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"

namespace ORV_ReportDB {

namespace {

// One column of the copied table: the name is used on both the show's and the report's side, the
// type only in the report's CREATE TABLE, where it may carry constraints as rowID's does.
struct ColumnDecl {
    const char* name;
    const char* type;
};

// The show's cue list columns that the report copies, in this order.
const ColumnDecl kCueListColumns[] = {{"rowID", "integer NOT NULL PRIMARY KEY AUTOINCREMENT"},
                                      {"SequenceID", "TEXT"},
                                      {"SequenceIndex", "integer"},
                                      {"CueNumber", "TEXT"},
                                      {"CueNumberAsNumeric", "double"},
                                      {"CueIndex", "integer"},
                                      {"Name", "TEXT"},
                                      {"Part", "TEXT"},
                                      {"MIB", "TEXT"},
                                      {"Trigger", "TEXT"},
                                      {"FadeTime", "TEXT"},
                                      {"OutfadeTime", "TEXT"},
                                      {"Snap", "TEXT"},
                                      {"IndependentFade", "TEXT"},
                                      {"IndependentDelay", "TEXT"},
                                      {"Loop", "TEXT"},
                                      {"LoopDestination", "TEXT"},
                                      {"LoopDelay", "TEXT"},
                                      {"Link", "TEXT"},
                                      {"LinkDelay", "TEXT"},
                                      {"Effects", "TEXT"},
                                      {"DelayTime", "TEXT"},
                                      {"OutdelayTime", "TEXT"},
                                      {"InfoText", "TEXT"},
                                      {"DimPath", "TEXT"},
                                      {"MovePath", "TEXT"},
                                      {"UpTime", "TEXT"},
                                      {"DownTime", "TEXT"},
                                      {"FocusTime", "TEXT"},
                                      {"FocusDelay", "TEXT"},
                                      {"ColourTime", "TEXT"},
                                      {"ColourDelay", "TEXT"},
                                      {"BeamTime", "TEXT"},
                                      {"BeamDelay", "TEXT"},
                                      {"Rate", "TEXT"},
                                      {"Wait", "TEXT"},
                                      {"UpDelayTime", "TEXT"},
                                      {"Duration", "TEXT"},
                                      {"Block", "TEXT"},
                                      {"Assert", "TEXT"},
                                      {"AllFade", "TEXT"},
                                      {"Preheat", "TEXT"},
                                      {"Follow", "TEXT"},
                                      {"Curve", "TEXT"},
                                      {"ExternalLinks", "TEXT"},
                                      {"TriggerTime", "TEXT"},
                                      {"Mode", "TEXT"},
                                      {"AE", "TEXT"},
                                      {"Path", "TEXT"},
                                      {"LoopCount", "TEXT"},
                                      {"LoopTime", "TEXT"},
                                      {"Snapshot", "TEXT"},
                                      {"Macro", "TEXT"},
                                      {"Timecode", "TEXT"},
                                      {"TimecodeRaw", "integer"},
                                      {"ChangedFields", "TEXT"},
                                      {"Console_UID", "TEXT"},
                                      {"UUID", "TEXT"}};

// These are kept apart from kCueListColumns because that list is also selected from the show,
// while these are computed here. The names must match those in the UPDATE of
// PrepareCueListReportDB.
const char* const kTimeColumns[] = {"EOSFocusTime", "EOSColorTime", "EOSBeamTime", "EOSUpTime", "EOSDownTime", "Vx76CueTime"};

// The column names must match those that CueInfoInsertSQL builds; p_rowID is numbered by SQLite
// and UUID is not in that insert, so it stays NULL. Image1UseReference is declared TEXT and the
// other three integer, so the same bound text "1" is kept as text in the first slot and as the
// number 1 in the others.
const char* const kCreateCueInfo
    = "CREATE TABLE CueList_CueInfo ( p_rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, SequenceID TEXT,CueNumber "
      "TEXT,CueNumberAsNumeric double,Part TEXT,Notes TEXT,ActNumber TEXT,SceneNumber TEXT,SceneText TEXT,Scenery "
      "TEXT,UseImage1 Boolean,Image1 PICTURE,Image1Caption TEXT,Image1FileName TEXT,Image1VectorData "
      "TEXT,Image1UseReference TEXT,Image1WithAnnotation PICTURE,UseImage2 Boolean,Image2 PICTURE,Image2Caption "
      "TEXT,Image2FileName TEXT,Image2VectorData TEXT,Image2UseReference integer,Image2WithAnnotation PICTURE,UseImage3 "
      "Boolean,Image3 PICTURE,Image3Caption TEXT,Image3FileName TEXT,Image3VectorData TEXT,Image3UseReference "
      "integer,Image3WithAnnotation PICTURE,UseImage4 Boolean,Image4 PICTURE,Image4Caption TEXT,Image4FileName "
      "TEXT,Image4VectorData TEXT,Image4UseReference integer,Image4WithAnnotation PICTURE,UUID TEXT,fk_CueListID "
      "INTEGER,FOREIGN KEY(fk_CueListID) REFERENCES CueList(rowID))";

// A column that the record set lacks reads as empty text here and raises nothing.
QString Text(RecordSet& rs, const char* c)
{
    const DatabaseField* f = rs.Field(QString::fromLatin1(c));
    return f ? f->StringValue() : QString();
}

} // namespace

CReportDBFile_CueList::CReportDBFile_CueList(ReportDBContext context, bool forDesigner)
    : CReportDBFile(std::move(context), forDesigner)
{
    ReportType = QStringLiteral("cue_list");
}

QString CReportDBFile_CueList::EosTimeText(const QString& delay, const QString& time)
{
    // Delay "0" with time "5" gives "5", and delay "2" with time "5" gives "2 5". The comparison
    // is on text, so "0.0" gives "0.0 5" and an empty delay gives " 5" with its leading space.
    return delay == QLatin1String("0") ? time : delay + QLatin1Char(' ') + time;
}

QString CReportDBFile_CueList::Vx76CueTimeText(const QString& fadeTime, const QString& downTime)
{
    // Fade "5" with down "7" gives "5/7", and with an empty down time just "5". An empty fade time
    // is not treated apart: with down "7" it gives "/7".
    return downTime.isEmpty() ? fadeTime : fadeTime + QLatin1Char('/') + downTime;
}

void CReportDBFile_CueList::PrepareReportDB()
{
    CReportDBFile::PrepareReportDB();
    // Must come before the first statement, since a failure kept from an earlier run would
    // otherwise be raised at the end of this one.
    BeginPreparation();
    if (mDatabase && mSourceDatabase)
        PrepareCueListReportDB();
    // Runs even when a connection is missing and nothing was prepared. An exception from the
    // preparation, such as a cancel, passes it by and reaches the caller directly.
    EndPreparation();
}

void CReportDBFile_CueList::PrepareCueListReportDB()
{
    const QString where = QStringLiteral("CReportDBFile_CueList.PrepareCueListReportDB");
    ExecuteOnReport(QStringLiteral("PRAGMA foreign_keys = ON;"),
                    where + QStringLiteral(" Enabling Foreign Keys - mDatabase Error: "));
    QStringList decls;
    QStringList columns;
    // One pass fills both lists, so the table's column order and the copy's column order cannot
    // drift apart. The second entry, for example, gives "SequenceID TEXT" to one and "SequenceID"
    // to the other.
    for (const ColumnDecl& c : kCueListColumns) {
        decls << QString::fromLatin1(c.name) + QLatin1Char(' ') + QString::fromLatin1(c.type);
        columns << QString::fromLatin1(c.name);
    }
    // The last argument keeps a failure for EndPreparation, as the copy and all later steps need
    // this table. The documentation table below is created without it, so its failure is only
    // logged.
    ExecuteOnReport(QStringLiteral("CREATE TABLE CueList ( ") + decls.join(QLatin1Char(',')) + QLatin1Char(')'),
                    where + QStringLiteral(" CueList - mDatabase Error: "), true);
    ExecuteOnReport(QString::fromLatin1(kCreateCueInfo), where + QStringLiteral(" CueList_CueInfo - mDatabase Error: "));
    if (!mSourceDatabase)
        return;

    QString error;
    // The same list serves both sides and includes rowID, so a cue has the same id in the report
    // as in the show. A failed copy leaves no rows, and the steps below then find nothing to do.
    if (!CopyFromShow(QStringLiteral("CueList"), columns, QStringLiteral("CueList"), columns, error)) {
        const QString line = where + QStringLiteral(" - INSERT INTO destinationDB.CueList from CueList Error: ") + error;
        WriteLog(line);
        NoteFailure(line);
    }

    // The columns are added one by one because SQLite takes a single column per ALTER TABLE. Rows
    // already copied read NULL in them until the update below.
    for (const char* c : kTimeColumns)
        ExecuteOnReport(QStringLiteral("ALTER TABLE CueList ADD ") + QString::fromLatin1(c) + QStringLiteral(" TEXT"),
                        where + QStringLiteral(" - Adding extra fields Error: "));

    // rowID has to stay first in the select, because the loop reads it by position and the other
    // columns by name.
    RecordSetPtr rs = mDatabase->SQLSelect(
        QStringLiteral("SELECT rowID, FocusDelay, FocusTime, ColourDelay, ColourTime, BeamDelay, BeamTime, UpDelayTime, "
                       "UpTime, OutdelayTime, DownTime, FadeTime FROM CueList"));
    if (rs && rs->RecordCount() > 0) {
        // A commit refused by another program's read keeps the rows (EndPreparation).
        SQLiteTransaction tx(mDatabase, SQLiteTransaction::RefusedCommit::Keep);
        // Prepared once and run for each cue. The six texts take the bind indexes 0 to 5 in the
        // order of this SET list, and the row id takes 6.
        SQLitePreparedStatementPtr update = mDatabase->Prepare(
            QStringLiteral("UPDATE CueList SET EOSFocusTime = ?, EOSColorTime = ?, EOSBeamTime = ?, EOSUpTime = ?, "
                           "EOSDownTime = ?, Vx76CueTime = ? WHERE rowID = ?"));
        // This raises at once instead of keeping a line, so the documentation rows are not
        // written.
        if (!update)
            RaiseDatabaseError(*mDatabase);
        for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
            // The order must be that of the SET list. DownTime is used twice: with OutdelayTime
            // "0", DownTime "7" and FadeTime "5", EOSDownTime becomes "7" and Vx76CueTime becomes
            // "5/7".
            const QString texts[] = {EosTimeText(Text(*rs, "FocusDelay"), Text(*rs, "FocusTime")),
                                     EosTimeText(Text(*rs, "ColourDelay"), Text(*rs, "ColourTime")),
                                     EosTimeText(Text(*rs, "BeamDelay"), Text(*rs, "BeamTime")),
                                     EosTimeText(Text(*rs, "UpDelayTime"), Text(*rs, "UpTime")),
                                     EosTimeText(Text(*rs, "OutdelayTime"), Text(*rs, "DownTime")),
                                     Vx76CueTimeText(Text(*rs, "FadeTime"), Text(*rs, "DownTime"))};
            // IdxField counts from 1, while the binder below counts from 0.
            const int64_t rowID = rs->IdxField(1)->IntegerValue();
            const bool ok = update->Execute([&](SQLiteBinder& b) {
                for (int i = 0; i < 6; ++i)
                    b.Text(i, texts[i]);
                b.Integer(6, rowID);
            });
            if (!ok)
                RaiseDatabaseError(*mDatabase);
            // A cancel raised here leaves the loop before the Commit below is reached.
            YieldPoint();
        }
        // A refused commit does not stop the work: the updated rows are still visible on this
        // connection, which the next step also uses.
        if (!tx.Commit())
            WriteLog(where + QStringLiteral(" - Committing changes Error: ") + mDatabase->ErrorMessage());
        rs->Close();
    }
    // Comes last because each documentation row refers to a CueList row by its id, and the foreign
    // key refuses a row whose cue is not there.
    PrepareCueInfoRows();
}

} // namespace ORV_ReportDB
