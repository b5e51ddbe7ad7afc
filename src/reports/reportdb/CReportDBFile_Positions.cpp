/*
 * Writes the collected positions and their trims into two tables linked by the position's row id.
 * The constructor makes sure the context holds the rows and copies them, and PrepareReportDB later
 * writes from that copy. Each position goes in before its trims, since they need its id. A failure
 * kept from the collection is thrown again only after all the collected rows have been handled.
 */
#include "reports/reportdb/CReportDBFile_Positions.h"

#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"

namespace ORV_ReportDB {

CReportDBFile_Positions::CReportDBFile_Positions(ReportDBContext context, bool forDesigner)
    : CReportDBFile(std::move(context), forDesigner)
{
    ReportType = QStringLiteral("positions");
    // Rows that the context already brings are used as they are. The test reads mContext because
    // the parameter was moved into the base. CollectPositions has to leave positions set, as the
    // next statement dereferences it.
    if (!mContext.positions)
        mContext.CollectPositions();
    mRows = *mContext.positions;
}

void CReportDBFile_Positions::PrepareReportDB()
{
    CReportDBFile::PrepareReportDB();
    // Both connections are required, although the rows come from the copy and the show is not read
    // here.
    if (mDatabase && mSourceDatabase)
        PreparePositionsReportDB();
}

void CReportDBFile_Positions::PreparePositionsReportDB()
{
    const QString where = QStringLiteral("CReportDBFile_Positions.PreparePositionsReportDB");
    // SQLite checks foreign keys only on connections that ask for it; with this on, a trim whose
    // fk_Position_ID names no Position row is refused.
    ExecuteOnReport(QStringLiteral("PRAGMA foreign_keys = ON;"),
                    where + QStringLiteral(" Enabling Foreign Keys - mDatabase Error: "));
    ExecuteOnReport(QStringLiteral("CREATE TABLE Position ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, Position_Name "
                                   "TEXT,Position_Notes TEXT,Position_OutTrim TEXT,Position_FixtureCount "
                                   "INTEGER,Position_Weight TEXT,Position_OrderNumber INTEGER)"),
                    where + QStringLiteral(" Position - mDatabase Error: "));
    ExecuteOnReport(QStringLiteral("CREATE TABLE Trim ( trim_rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, Trim_Name "
                                   "TEXT,Trim_Height TEXT,fk_Position_ID INTEGER,FOREIGN KEY(fk_Position_ID) REFERENCES "
                                   "Position(rowID))"),
                    where + QStringLiteral(" Trim - mDatabase Error: "));

    // Both statements are prepared once and run again for each row. If one is missing, its rows
    // are logged as failed and the loop goes on.
    SQLitePreparedStatementPtr insertPosition = mDatabase->Prepare(
        QStringLiteral("INSERT INTO Position (Position_Name, Position_Notes, Position_OutTrim, Position_FixtureCount, "
                       "Position_Weight, Position_OrderNumber) VALUES (?,?,?,?,?,?)"));
    SQLitePreparedStatementPtr insertTrim
        = mDatabase->Prepare(QStringLiteral("INSERT INTO Trim (fk_Position_ID, Trim_Name, Trim_Height) VALUES (?,?,?)"));
    for (const PositionReportRow& row : mRows) {
        const bool added = insertPosition && insertPosition->Execute([&](SQLiteBinder& b) {
            b.Text(0, row.name);
            b.Text(1, row.notes);
            b.Text(2, row.outTrim);
            b.Integer(3, row.fixtureCount);
            b.Text(4, row.weight);
            b.Integer(5, row.orderNumber);
        });
        // As the row was read back at once: a refused row leaves the id of the last one added.
        const int64_t positionID = mDatabase->LastRowID();
        if (!added)
            WriteLog(where + QStringLiteral(" AddRow (Position) - mDatabase Error: ") + mDatabase->ErrorMessage());
        // The id is read once before this loop because every trim insert changes the connection's
        // last row id. With a position stored as 3, both of its two trims get fk_Position_ID 3.
        for (const PositionReportRow::Trim& trim : row.trims) {
            const bool ok = insertTrim && insertTrim->Execute([&](SQLiteBinder& b) {
                b.Integer(0, positionID);
                b.Text(1, trim.name);
                b.Text(2, trim.height);
            });
            if (!ok)
                WriteLog(where + QStringLiteral(" AddRow (Trim) - mDatabase Error: ") + mDatabase->ErrorMessage());
            WriteLog(QStringLiteral("Added addtional trim: ") + trim.name);
            // A cancel is also noticed between the trims of one position, which leaves that
            // position with only part of them.
            YieldPoint();
        }
        // Gives a position without trims its own chance to notice a cancel.
        YieldPoint();
    }
    // The rows collected before a failure stay written, and the failure ends
    // the preparation as it would have ended the collection.
    if (mContext.positionsFailure)
        std::rethrow_exception(mContext.positionsFailure);
}

} // namespace ORV_ReportDB
