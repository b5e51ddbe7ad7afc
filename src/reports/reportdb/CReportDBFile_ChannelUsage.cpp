/*
 * Stores a snapshot of channel usage rows as the Channel table of a report database. The
 * constructor sets the report type and takes the rows into the object's own list, so the later
 * preparation has nothing to ask of the channel usage view. PrepareReportDB then creates the table
 * and inserts the list in its order. A refused row is logged and the next one is tried.
 */
#include "reports/reportdb/CReportDBFile_ChannelUsage.h"

#include "cues/tracking/CChannelUsageRow.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/text/FwText.h"

namespace ORV_ReportDB {

CReportDBFile_ChannelUsage::CReportDBFile_ChannelUsage(ReportDBContext context, bool forDesigner)
    : CReportDBFile(std::move(context), forDesigner)
{
    ReportType = QStringLiteral("channel_usage");
    GetChannelUsageData();
}

void CReportDBFile_ChannelUsage::GetChannelUsageData()
{
    // The context's snapshot wins; the current one is asked for only when the context carries
    // none.
    const ChannelUsageSnapshot snapshot = mContext.channelUsage ? *mContext.channelUsage : CurrentChannelUsage();
    // Null entries are dropped here, which lets the insert loop dereference each row without a
    // test of its own.
    for (const auto& row : snapshot.rows)
        if (row)
            mChannels.push_back(row);
}

void CReportDBFile_ChannelUsage::PrepareReportDB()
{
    CReportDBFile::PrepareReportDB();
    // The show connection is not read for this report, yet without it no table is created either.
    if (mDatabase && mSourceDatabase)
        PrepareChannelUsageReportDB();
}

void CReportDBFile_ChannelUsage::PrepareChannelUsageReportDB()
{
    const QString where = QStringLiteral("CReportDBFile_ChannelUsage.PrepareChannelUsageReportDB");
    ExecuteOnReport(QStringLiteral("PRAGMA foreign_keys = ON;"),
                    where + QStringLiteral(" Enabling Foreign Keys - mDatabase Error: "));
    ExecuteOnReport(QStringLiteral("CREATE TABLE Channel ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, Channel "
                                   "INTEGER,Fixture TEXT,FixtureType TEXT,Intensity_Cues INTEGER,Intensity_Max "
                                   "INTEGER,Intensity_FirstCue TEXT,PresetAll_Count INTEGER,PresetPosition_Count "
                                   "INTEGER,PresetColour_Count INTEGER,PresetGobo_Count INTEGER)"),
                    where + QStringLiteral(" Channel - mDatabase Error: "));
    SQLitePreparedStatementPtr insert = mDatabase->Prepare(
        QStringLiteral("INSERT INTO Channel (Channel, Fixture, FixtureType, Intensity_Cues, Intensity_Max, Intensity_FirstCue, "
                       "PresetAll_Count, PresetPosition_Count, PresetColour_Count, PresetGobo_Count) VALUES "
                       "(?,?,?,?,?,?,?,?,?,?)"));
    // rowID is left out of the insert, so SQLite numbers the rows itself, in list order.
    for (const auto& row : mChannels) {
        // A statement that could not be prepared counts as a refused row, so each row then logs
        // its own line. The bind indexes start at 0 and must follow the column list of the INSERT.
        const bool ok = insert && insert->Execute([&](SQLiteBinder& b) {
            b.Integer(0, fw::ValInt(row->Channel));
            // The column's text type keeps the number as its decimal text.
            b.Integer(1, fw::ValInt(row->Fixture));
            b.Text(2, row->FixtureType);
            b.Integer(3, fw::ValInt(row->IntCues));
            b.Integer(4, fw::ValInt(row->intMax));
            b.Text(5, row->FirstCue);
            b.Integer(6, fw::ValInt(row->AllPresets));
            b.Integer(7, fw::ValInt(row->PositonPresets));
            b.Integer(8, fw::ValInt(row->ColourPresets));
            b.Integer(9, fw::ValInt(row->GoboPresets));
        });
        if (!ok)
            WriteLog(where + QStringLiteral(" AddRow (Channel) - mDatabase DatabaseException Error: ")
                     + mDatabase->ErrorMessage());
        // Reached after refused rows too, so a cancel is noticed even when no insert succeeds.
        YieldPoint();
    }
}

} // namespace ORV_ReportDB
