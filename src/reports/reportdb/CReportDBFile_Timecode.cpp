/*
 * Fills the report database with a show's timecode lists as three linked tables, from list to
 * track to event. Preparation creates the tables and walks the show's lists; each list gets its
 * row, whose ID goes on to the parser of its event text. The parser carries the current track row
 * and the sequence of the last cue from one entry to the next, so entries must be read in stored
 * order. For grandMA2 actions it also asks the show for a cue's number and name. The cues-only
 * option drops grandMA2 fader entries and Eos sub and macro entries.
 */
#include "reports/reportdb/CReportDBFile_Timecode.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/text/Dictionary.h"
#include "platform/text/FwText.h"
#include "records/console/CTimecodeList.h"

namespace ORV_ReportDB {

namespace {

const char* const kOnlyCuesOption = "timecode_option_report_only_cues";
constexpr int64_t kFormatEos = 3;
constexpr int64_t kFormatMA2 = 4;

// The cast matters because the result goes into a QVariant, which takes qint64 directly and so
// binds the column as an integer rather than as text.
qint64 Whole(const QString& text) { return qint64(fw::ValInt(text)); }

} // namespace

CReportDBFile_Timecode::CReportDBFile_Timecode(ReportDBContext context, bool forDesigner)
    : CReportDBFile(std::move(context), forDesigner)
{
    ReportType = QStringLiteral("timecode");
}

void CReportDBFile_Timecode::PrepareReportDB()
{
    CReportDBFile::PrepareReportDB();
    // Tested after the base class has prepared, and both databases are needed: one is written, the
    // other read. Without either, no timecode table is created.
    if (mDatabase && mSourceDatabase)
        PrepareTimecodeReportDB();
}

void CReportDBFile_Timecode::PrepareTimecodeReportDB()
{
    const QString where = QStringLiteral("CReportDBFile_Timecode.PrepareTimecodeReportDB");
    bool onlyCues = false;
    // A missing option set or a missing key both mean false, so by default the events of every
    // supported type are reported.
    if (mReportOptions)
        onlyCues = mReportOptions->Lookup(QString::fromLatin1(kOnlyCuesOption), false).toBool();

    // SQLite enforces foreign keys only on a connection that has switched them on, so this comes
    // before the first row is added. From here on a Track needs an existing list and an Event an
    // existing track.
    ExecuteOnReport(QStringLiteral("PRAGMA foreign_keys = ON;"),
                    where + QStringLiteral(" Enabling Foreign Keys - mDatabase Error: "));
    ExecuteOnReport(QStringLiteral("CREATE TABLE TimecodeList ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,ListIndex "
                                   "INTEGER,ListName TEXT,ListNumber INTEGER,ListFPS TEXT,ListNote TEXT,ListEnabled "
                                   "TEXT,ListOffset TEXT,ListSync TEXT,ListUserBits TEXT)"),
                    where + QStringLiteral(" TimecodeList - mDatabase Error: "));
    ExecuteOnReport(QStringLiteral("CREATE TABLE Track ( track_rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, TrackIndex "
                                   "INTEGER,TrackExecutor TEXT,TrackActive TEXT,TrackMuted TEXT,fk_TCList_ID "
                                   "INTEGER,FOREIGN KEY(fk_TCList_ID) REFERENCES TimecodeList(rowID))"),
                    where + QStringLiteral(" Track - mDatabase Error: "));
    ExecuteOnReport(QStringLiteral("CREATE TABLE Event ( event_rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                   "EventSubTrackIndex INTEGER,EventType TEXT,EventIndex INTEGER,EventTimecode "
                                   "TEXT,EventCommand TEXT,EventPressed TEXT,EventStep TEXT,EventAction TEXT,EventActionLabel "
                                   "TEXT,EventFadeOverWrite TEXT,EventDate TEXT,fk_TCTrack_ID INTEGER,FOREIGN "
                                   "KEY(fk_TCTrack_ID) REFERENCES Track(track_rowID))"),
                    where + QStringLiteral(" Event - mDatabase Error: "));

    // Rows are added in this order, so the rising rowID values of the report's TimecodeList follow
    // TCNumber.
    RecordSetPtr lists = RequireOnShow(QStringLiteral("SELECT UUID FROM TimecodeList ORDER BY TCNumber"));
    for (lists->MoveFirst(); !lists->AfterLastRow(); lists->MoveNext()) {
        const CTimecodeList list(lists->FieldText(QStringLiteral("UUID")), mSourceDatabase, QStringLiteral("TimecodeList"));
        AddRow(QStringLiteral("TimecodeList"),
               {QStringLiteral("ListIndex"), QStringLiteral("ListName"), QStringLiteral("ListNumber"), QStringLiteral("ListFPS"),
                QStringLiteral("ListNote"), QStringLiteral("ListEnabled"), QStringLiteral("ListOffset"),
                QStringLiteral("ListSync"), QStringLiteral("ListUserBits")},
               {qint64(list.TCIndex), list.TCName, qint64(list.TCNumber), list.TCFPS, list.TCNote,
                list.TCEnabled ? QStringLiteral("Yes") : QStringLiteral("No"), list.TCOffset, list.TCSync, list.TCUserBits});
        // Taken whatever the outcome, as the row id was read straight after adding.
        const int64_t listRowID = mDatabase->LastRowID();
        // Runs after the list's own row is added, since the Track rows made here refer to it
        // through fk_TCList_ID.
        ReadEventList(list, listRowID, onlyCues);
        YieldPoint();
    }
}

// Builds the INSERT from the column list, with one question mark per column: two columns give
// "(a,b) VALUES (?,?)". The values must therefore match the columns in number and order. Table and
// column names become part of the SQL text and so have to be fixed names from the code, while the
// values are bound.
bool CReportDBFile_Timecode::AddRow(const QString& table, const QStringList& columns, const QVariantList& values)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    SQLitePreparedStatementPtr insert
        = mDatabase->Prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QLatin1Char(','))
                             + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
    // A statement that could not be prepared and one that fails to run end the same way: a log
    // line and false. Nothing is raised, so one refused row does not stop the report.
    if (insert && insert->SQLExecute(values))
        return true;
    WriteLog(QStringLiteral("CReportDBFile_Timecode.PrepareTimecodeReportDB AddRow (") + table
             + QStringLiteral(") - mDatabase Error: ") + mDatabase->ErrorMessage());
    return false;
}

void CReportDBFile_Timecode::ReadEventList(const CTimecodeList& list, int64_t listRowID, bool onlyCues)
{
    // Row ID of the track that the next events belong to. A grandMA2 event ahead of the first
    // [TRACK] entry keeps 0, which no Track row has, so the foreign key refuses it and AddRow logs
    // it.
    int64_t currentTrack = 0;
    QString sequenceIndex;
    const QStringList trackColumns{QStringLiteral("fk_TCList_ID"), QStringLiteral("TrackIndex"), QStringLiteral("TrackExecutor"),
                                   QStringLiteral("TrackActive"), QStringLiteral("TrackMuted")};
    // The Eos branch below knows no track entry, so one track with index 1 is added up front to
    // hold all events of the list. It is there even when the list has no events.
    if (mConsoleDataFormat == kFormatEos) {
        AddRow(QStringLiteral("Track"), trackColumns, {qint64(listRowID), qint64(1), QString(), QString(), QString()});
        currentTrack = mDatabase->LastRowID();
    }
    const QStringList entries = list.TCEventList.split(CTimecodeList::EntryDelimiter());
    for (const QString& entry : entries) {
        const QStringList f = entry.split(CTimecodeList::FieldDelimiter());
        // A split gives at least one field, so the marker can be read even from an empty entry.
        // The higher fields are read only after the field count has been checked.
        const QString& marker = f[0];
        const qsizetype count = f.size();
        // Columns and values grow in step through the helper below, starting with the link to the
        // track. A column that is not set stays out of the INSERT and is NULL in the row.
        QStringList columns{QStringLiteral("fk_TCTrack_ID")};
        QVariantList values{qint64(currentTrack)};
        auto set = [&](const char* column, const QVariant& value) {
            columns << QString::fromLatin1(column);
            values << value;
        };
        if (mConsoleDataFormat == kFormatMA2) {
            // The count includes the marker, so 5 means [TRACK] and four fields. An entry with a
            // known marker but another count is dropped, here and in the branches below.
            if (marker == QLatin1String("[TRACK]") && count == 5) {
                AddRow(QStringLiteral("Track"), trackColumns, {qint64(listRowID), Whole(f[1]), f[2], f[3], f[4]});
                currentTrack = mDatabase->LastRowID();
                // A new track starts without a sequence, so an action ahead of its first cue is
                // not looked up in the previous track's sequence.
                sequenceIndex.clear();
                continue;
            }
            if (marker == QLatin1String("[CUE]") && count == 11) {
                // Kept for the [ACTION] entries that follow, which carry no sequence of their own.
                sequenceIndex = f[10];
                set("EventSubTrackIndex", Whole(f[1]));
                set("EventIndex", Whole(f[2]));
                set("EventType", QStringLiteral("Cue"));
                set("EventTimecode", f[3]);
                set("EventCommand", f[4]);
                set("EventPressed", f[5]);
                set("EventStep", f[6]);
                set("EventAction", f[8]);
                set("EventActionLabel", f[9]);
            } else if (marker == QLatin1String("[ACTION]") && count == 8) {
                set("EventSubTrackIndex", Whole(f[1]));
                set("EventIndex", Whole(f[2]));
                set("EventType", QStringLiteral("Action"));
                set("EventTimecode", f[3]);
                set("EventCommand", f[4]);
                set("EventPressed", f[5]);
                set("EventStep", f[6]);
                set("EventFadeOverWrite", f[7]);
                QString number;
                QString name;
                // The action's step serves as cue index in the sequence of the last cue. After a
                // cue with sequence 3, step 5 looks up cue index 5 of sequence 3; if that is cue
                // 12 named Intro, the columns read "(12)" and "(Intro)". With no match both stay
                // NULL.
                if (GetCueFromSequence(sequenceIndex, f[6], number, name)) {
                    set("EventAction", QStringLiteral("(") + number + QLatin1Char(')'));
                    set("EventActionLabel", QStringLiteral("(") + name + QLatin1Char(')'));
                }
            } else if (marker == QLatin1String("[FADER]") && count == 6 && !onlyCues) {
                set("EventSubTrackIndex", Whole(f[1]));
                set("EventIndex", Whole(f[2]));
                set("EventType", QStringLiteral("Master"));
                set("EventTimecode", f[3]);
                set("EventCommand", f[4]);
                set("EventAction", f[5]);
            } else {
                // Also reached by [FADER] entries when only cues are wanted; [ACTION] entries are
                // kept in that case.
                continue;
            }
        } else if (mConsoleDataFormat == kFormatEos) {
            const bool cue = marker == QLatin1String("[CUE]") && count == 8;
            const bool sub = marker == QLatin1String("[SUB]") && count == 7 && !onlyCues;
            const bool macro = marker == QLatin1String("[MACRO]") && count == 7 && !onlyCues;
            if (!cue && !sub && !macro)
                continue;
            set("EventSubTrackIndex", qint64(0));
            set("EventIndex", Whole(f[1]));
            set("EventType", cue ? QStringLiteral("Cue") : sub ? QStringLiteral("Sub") : QStringLiteral("Macro"));
            set("EventCommand", f[2]);
            set("EventTimecode", f[3]);
            set("EventDate", f[4]);
            // A first field of 1 is left out of the text: 1 and 12 give "Cue 12", while 2 and 12
            // give "Cue 2/12".
            if (cue) {
                set("EventAction", f[5] == QLatin1String("1") ? QStringLiteral("Cue ") + f[6]
                                                              : QStringLiteral("Cue ") + f[5] + QLatin1Char('/') + f[6]);
                set("EventActionLabel", f[7]);
            } else {
                set("EventAction", f[5]);
                set("EventActionLabel", f[6]);
            }
        } else {
            // For any other console format the list rows are still written, but no tracks or
            // events.
            continue;
        }
        AddRow(QStringLiteral("Event"), columns, values);
    }
}

bool CReportDBFile_Timecode::GetCueFromSequence(const QString& sequenceIndex, const QString& cueIndex, QString& cueNumber,
                                                QString& cueName)
{
    // The sequence is empty until a cue entry of the current track has supplied one, so this case
    // is normal and costs no query.
    if (sequenceIndex.isEmpty() || cueIndex.isEmpty())
        return false;
    RecordSetPtr rs = RequireOnShow(
        QStringLiteral("SELECT CueNumber, Name FROM CueList WHERE SequenceIndex = ? AND CueIndex = ? ORDER BY Part"),
        {sequenceIndex, cueIndex});
    if (rs->RecordCount() == 0)
        return false;
    cueNumber = rs->FieldText(QStringLiteral("CueNumber"));
    cueName = rs->FieldText(QStringLiteral("Name"));
    return true;
}

} // namespace ORV_ReportDB
