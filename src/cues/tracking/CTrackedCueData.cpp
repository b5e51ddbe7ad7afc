#include "cues/tracking/CTrackedCueData.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteRow.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QVariant>
#include <algorithm>
#include <iterator>

namespace {

constexpr int64_t kParameterGroups = 100;

const char* const kTrackedHead = "rowID,Channel,Fixture,FixtureType,CueNumber,CueNumberAsNumeric,Part,SequenceID,"
                                 "TrackOnlyCue,NumParameters,DimmerParameterNumber,DimmerLevelTracked";
const char* const kCueDataHead = "rowID,Channel,CueNumber,CueNumberAsNumeric,DimmerLevelTracked,Fixture,FixtureName,"
                                 "FixtureType,ConsoleFixtureID,NumParameters,Part,SequenceID,SequenceIndex,"
                                 "DimmerParameterNumber";

// A ChannelData group, in the table's declaration order, which is also the
// order the tracked lists name them in.
const char* const kTrackedGroup[]
    = {"ParameterName",   "ParameterPreset",   "ParameterPresetID",   "ParameterValue", "ParameterTracked",
       "ParameterEffect", "ParameterEffectID", "ParameterEffectData", "ParameterTime",  "ParameterFlags"};
const char* const kTrackedGroupTypes[]
    = {"varchar", "varchar", "varchar", "varchar", "Boolean", "varchar", "varchar", "varchar", "varchar", "integer"};
static_assert(std::size(kTrackedGroup) == std::size(kTrackedGroupTypes));

// A CueData group as its lists name it (not the table's declaration order).
const char* const kCueDataGroup[] = {"ParameterEffect", "ParameterEffectData", "ParameterEffectID", "ParameterPresetID",
                                     "ParameterName",   "ParameterPreset",     "ParameterTime",     "ParameterValue"};

QString createChannelDataSql()
{
    QString sql = QStringLiteral(
        "CREATE TABLE ChannelData ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, Channel integer,Fixture integer,"
        "FixtureType varchar,CueNumber varchar,CueNumberAsNumeric double,Part varchar,SequenceID varchar,"
        "TrackOnlyCue Boolean,NumParameters integer,DimmerParameterNumber integer,DimmerLevelTracked double");
    for (int64_t k = 1; k <= kParameterGroups; ++k)
        for (size_t c = 0; c < std::size(kTrackedGroup); ++c)
            sql += QLatin1Char(',') + QLatin1String(kTrackedGroup[c]) + QString::number(k) + QLatin1Char(' ')
                   + QLatin1String(kTrackedGroupTypes[c]);
    sql += QStringLiteral(" )");
    return sql;
}

template <size_t N>
QString columnList(const char* head, const char* const (&words)[N], int64_t groups)
{
    QString list = QLatin1String(head);
    for (int64_t k = 1; k <= groups; ++k) {
        const QString number = QString::number(k);
        for (const char* word : words)
            list += QLatin1Char(',') + QLatin1String(word) + number;
    }
    return list;
}

QString trackedColumnList(int64_t groups) { return columnList(kTrackedHead, kTrackedGroup, groups); }

// The largest NumParameters the query returns; 100 without a database, a
// query, a result or a row. Both tables hold 100 groups, so a larger stored
// count is read as 100 rather than naming columns that do not exist.
int64_t groupCount(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QVariantList& values)
{
    if (!db || sql.isEmpty())
        return kParameterGroups;
    auto statement = db->Prepare(sql);
    if (!statement)
        return kParameterGroups;
    for (int i = 0; i < values.size(); ++i)
        statement->BindType(i, SQLitePreparedStatement::Type::Integer);
    auto rs = statement->SQLSelect(values);
    if (!rs || rs->RecordCount() == 0)
        return kParameterGroups;
    int64_t n = 0;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        n = std::max(n, rs->IdxField(1)->IntegerValue());
    return std::min(n, kParameterGroups);
}

int64_t trackedGroupCount(const std::shared_ptr<SQLiteDatabase>& tracked, int64_t channel, int64_t fixture)
{
    if (!tracked)
        return kParameterGroups;
    if (channel > 0 && fixture > 0)
        return groupCount(tracked,
                          QStringLiteral("SELECT DISTINCT NumParameters FROM ChannelData WHERE Channel = ? AND Fixture = ?"),
                          {QVariant::fromValue<qint64>(channel), QVariant::fromValue<qint64>(fixture)});
    if (channel > 0 && fixture == 0)
        return groupCount(tracked,
                          QStringLiteral("SELECT DISTINCT NumParameters FROM ChannelData WHERE Channel = ? AND Fixture = 0"),
                          {QVariant::fromValue<qint64>(channel)});
    if (channel == 0 && fixture > 0)
        return groupCount(tracked,
                          QStringLiteral("SELECT DISTINCT NumParameters FROM ChannelData WHERE Channel = 0 AND Fixture = ?"),
                          {QVariant::fromValue<qint64>(fixture)});
    return kParameterGroups;
}

} // namespace

std::shared_ptr<CTrackedCueData> CTrackedCueData::Create()
{
    auto data = std::shared_ptr<CTrackedCueData>(new CTrackedCueData());
    // In memory, never written to disk.
    data->mDatabase = SQLiteDatabase::create();
    SQLiteDatabase* db = data->mDatabase.get();
    if (!db->CreateDatabase()) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to connect to Tracked Cue Data database"));
        return data;
    }
    db->SQLExecute(QStringLiteral("PRAGMA synchronous = 0"));
    db->SQLExecute(QStringLiteral("PRAGMA cache_size = 40000"));
    if (!db->SQLExecute(createChannelDataSql()))
        Prompts::instance().MsgBox(QStringLiteral("Tracked Cue Data Database Error") + QLatin1Char('\n') + db->ErrorMessage());
    if (!db->SQLExecute(
            QStringLiteral("CREATE INDEX TrackedData_Index ON ChannelData (Channel,Fixture,SequenceID,CueNumberAsNumeric)")))
        Prompts::instance().MsgBox(QStringLiteral("Tracked Cue Data Index Database Error") + QLatin1Char('\n')
                                   + db->ErrorMessage());
    if (!CreateCueIndex(*db))
        Prompts::instance().MsgBox(QStringLiteral("Tracked Cue Data Index Database Error") + QLatin1Char('\n')
                                   + db->ErrorMessage());
    return data;
}

bool CTrackedCueData::CreateCueIndex(SQLiteDatabase& db)
{
    // One cue of a sequence across every channel, as a report that walks a
    // sequence cue by cue reads it: the index above leads with the channel, so
    // without this each cue reads the whole table. The cue number leads, not
    // the sequence: a query that names only the sequence (one channel's cues,
    // a sequence's channels) would otherwise be planned through this index and
    // walk the whole sequence. The channel ends it, so a cue's rows come in
    // channel order, then as written, which is the order the reports ask for:
    // sorting them instead would read every column of every row. The part is
    // left to the rows found; a cue has a few parts at most.
    return db.SQLExecute(QStringLiteral("CREATE INDEX TrackedData_Cue_Index ON ChannelData (CueNumber,SequenceID,Channel)"));
}

bool CTrackedCueData::DropCueIndex(SQLiteDatabase& db)
{
    // Only an index that is there is dropped, so only that one is built again.
    bool there = false;
    db.SelectEach(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'TrackedData_Cue_Index'"), {},
                  [&](const SQLiteRow&) {
                      there = true;
                      return false;
                  });
    return there && db.SQLExecute(QStringLiteral("DROP INDEX TrackedData_Cue_Index"));
}

void CTrackedCueData::Close()
{
    if (mDatabase)
        mDatabase->Close();
}

// -------------------------------------------------------------------
// Column lists
// -------------------------------------------------------------------

QString CTrackedCueData::ColumnsForChannelFixture(int64_t channel, int64_t fixture) const
{
    return trackedColumnList(trackedGroupCount(mDatabase, channel, fixture));
}

int64_t CTrackedCueData::NumParametersForChannelFixture(int64_t channel, int64_t fixture) const
{
    return trackedGroupCount(mDatabase, channel, fixture);
}

int64_t CTrackedCueData::MaxParameters() const
{
    if (!mDatabase)
        return kParameterGroups;
    return groupCount(mDatabase, QStringLiteral("SELECT DISTINCT NumParameters FROM ChannelData"), {});
}

QString CTrackedCueData::MaxParameterColumns() const { return trackedColumnList(MaxParameters()); }

QString CTrackedCueData::ColumnsForParameters(int64_t count)
{
    return trackedColumnList(count == 0 ? kParameterGroups : std::min(count, kParameterGroups));
}

QString CTrackedCueData::CueDataColumnsForChannelFixture(const std::shared_ptr<SQLiteDatabase>& showDB, int64_t channel,
                                                         int64_t fixture)
{
    if (!showDB)
        throw NilObjectException(QStringLiteral("CueDataColumnsForChannelFixture"));
    int64_t groups = kParameterGroups;
    if (channel > 0 && fixture > 0)
        groups
            = groupCount(showDB, QStringLiteral("SELECT DISTINCT NumParameters FROM CueData WHERE Channel = ? AND Fixture = ?"),
                         {QVariant::fromValue<qint64>(channel), QVariant::fromValue<qint64>(fixture)});
    else if (channel > 0 && fixture == 0)
        groups = groupCount(showDB, QStringLiteral("SELECT DISTINCT NumParameters FROM CueData WHERE Channel = ?"),
                            {QVariant::fromValue<qint64>(channel)});
    else if (channel == 0 && fixture > 0)
        groups = groupCount(showDB, QStringLiteral("SELECT DISTINCT NumParameters FROM CueData WHERE Fixture = ?"),
                            {QVariant::fromValue<qint64>(fixture)});
    return columnList(kCueDataHead, kCueDataGroup, groups);
}
