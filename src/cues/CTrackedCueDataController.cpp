/*
 * Keeps the tracked cue data: a database of its own with the table ChannelData, the worker pass
 * that works on it, and per-sequence cue lists read from the show. The pass reaches the controller
 * through PassDocument from its own thread, so the cue lists and the error message are guarded by
 * a mutex each. The remaining methods build column lists for SELECT statements, cut to the number
 * of parameter groups in use, so that a query need not name all 100.
 */
#include "cues/CTrackedCueDataController.h"

#include "cues/tracking/CCueList.h"
#include "cues/tracking/CTrackedCueDataThread.h"
#include "cues/tracking/CTrackedCueList.h"
#include "cues/tracking/ITrackedCueDataDocument.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"
#include "platform/WorkerThread.h"

#include <QVariant>
#include <algorithm>
#include <iterator>

namespace {

// Sets how many groups ChannelData is created with and caps what groupCount answers. CueData is
// not created here, so raising this number alone would make its lists name columns that table
// lacks.
constexpr int64_t kParameterGroups = 100;

// These 12 fixed columns are also spelled out in createChannelDataSql; a name changed in one place
// has to change in the other.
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
// Matched to kTrackedGroup by position: entry 4, Boolean, belongs to ParameterTracked and entry 9,
// integer, to ParameterFlags. The assertion below compares the lengths alone, so a swapped order
// would go unnoticed.
const char* const kTrackedGroupTypes[]
    = {"varchar", "varchar", "varchar", "varchar", "Boolean", "varchar", "varchar", "varchar", "varchar", "integer"};
static_assert(std::size(kTrackedGroup) == std::size(kTrackedGroupTypes));

// A CueData group as its lists name it (not the table's declaration order).
const char* const kCueDataGroup[] = {"ParameterEffect", "ParameterEffectData", "ParameterEffectID", "ParameterPresetID",
                                     "ParameterName",   "ParameterPreset",     "ParameterTime",     "ParameterValue"};

// Yields 12 fixed columns and 100 groups of 10, 1012 in all, which stays under SQLite's default
// limit of 2000 columns. Groups count from 1, so the first generated column is ParameterName1 and
// the last ParameterFlags100.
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

// Lists the head, then all words of group 1, then all of group 2, and so on. Two tracked groups
// give 12 + 2 * 10 = 32 columns, two CueData groups 14 + 2 * 8 = 30; with 0 groups the head stands
// alone. N is taken from the array itself, so a word added to a group needs no change here.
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
    // Parameters are numbered from 0 here, while result columns below are read from 1. Each value
    // is bound as an integer, so a query with a text parameter cannot use this function.
    for (int i = 0; i < values.size(); ++i)
        statement->BindType(i, SQLitePreparedStatement::Type::Integer);
    auto rs = statement->SQLSelect(values);
    if (!rs || rs->RecordCount() == 0)
        return kParameterGroups;
    int64_t n = 0;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        n = std::max(n, rs->IdxField(1)->IntegerValue());
    // Rows storing 12 and 30 give 30, and 12 and 130 give 100. Rows that store nothing above 0
    // give 0, which is not the same as finding no row: that gives 100.
    return std::min(n, kParameterGroups);
}

// A zero channel or fixture is part of the filter, not a wildcard: channel 5 with fixture 0 counts
// only rows whose Fixture is 0. Both zero, or a negative number in either, names no single channel
// or fixture and gives the full 100. Each query fixes both columns, which are the leading ones of
// TrackedData_Index.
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

// Letter case is ignored, null entries are skipped and the first match wins. The caller has to
// hold mCueListsMutex, as the vector is walked in place.
template <class T>
std::shared_ptr<T> findSequence(const std::vector<std::shared_ptr<T>>& lists, const QString& sequenceID)
{
    for (const auto& list : lists)
        if (list && list->SequenceID.compare(sequenceID, Qt::CaseInsensitive) == 0)
            return list;
    return nullptr;
}

// The controller as a pass sees it. The show's connection and the console
// settings are the ones of the moment the pass was made, so the pass never
// reads the window's state from its thread; the controller outlives the pass
// (it releases the pass before anything else it holds).
class PassDocument : public ITrackedCueDataDocument {
public:
    PassDocument(CTrackedCueDataController& controller, std::shared_ptr<SQLiteDatabase> showDB, int64_t format,
                 QString controlType)
        : mController(controller), mShowDB(std::move(showDB)), mFormat(format), mControlType(std::move(controlType))
    {}

    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return mShowDB; }
    // Asked of the controller at each call, unlike the show connection and console settings, which
    // are captured.
    std::shared_ptr<SQLiteDatabase> TrackedCueData() const override { return mController.Database(); }
    int64_t GetConsoleDataFormat() const override { return mFormat; }
    QString GetConsoleControlType() const override { return mControlType; }

    void SetTrackedCueDataProgressPercent(int64_t percent) override { mController.SetProgressPercent(percent); }
    void SetTrackedCueDataProgressErrorMsg(const QString& message) override { mController.SetProgressErrorMsg(message); }
    void BuildSequenceCueLists() override { mController.BuildSequenceCueLists(mShowDB); }
    std::shared_ptr<CTrackedCueList> GetSequenceTrackedCueListArray(const QString& sequenceID) override
    {
        return mController.GetSequenceTrackedCueList(sequenceID);
    }
    QString GetSQLCueDataColumnsForChannelFixture(int64_t channel, int64_t fixture) override
    {
        if (!mShowDB)
            throw NilObjectException(QStringLiteral("GetSQLCueDataColumnsForChannelFixture"));
        return CTrackedCueDataController::CueDataColumnsForChannelFixture(mShowDB, channel, fixture);
    }

private:
    CTrackedCueDataController& mController;
    std::shared_ptr<SQLiteDatabase> mShowDB;
    int64_t mFormat;
    QString mControlType;
};

} // namespace

CTrackedCueDataController::CTrackedCueDataController() = default;
// Members are destroyed in reverse order of declaration, which is how the pass goes first. A
// member declared after it would already be gone while the pass could still use it through
// PassDocument.
CTrackedCueDataController::~CTrackedCueDataController() = default;

// -------------------------------------------------------------------
// Database
// -------------------------------------------------------------------

void CTrackedCueDataController::CreateDatabase()
{
    CloseDatabase();
    mDatabase = SQLiteDatabase::create();
    // On failure mDatabase stays set but has no table, so a non-null pointer does not prove that
    // ChannelData exists.
    if (!mDatabase->CreateDatabase()) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to connect to Tracked Cue Data database"));
        return;
    }
    // With synchronous off SQLite does not wait for the disk, trading durability after a power
    // loss for speed. A positive cache_size counts pages, not bytes. Both settings belong to the
    // connection, so they are made again for each new database.
    mDatabase->SQLExecute(QStringLiteral("PRAGMA synchronous = 0"));
    mDatabase->SQLExecute(QStringLiteral("PRAGMA cache_size = 40000"));
    if (!mDatabase->SQLExecute(createChannelDataSql()))
        Prompts::instance().MsgBox(QStringLiteral("Tracked Cue Data Database Error") + QLatin1Char('\n')
                                   + mDatabase->ErrorMessage());
    // Leading with Channel and Fixture suits the lookups of one channel and fixture. A search by
    // sequence alone cannot seek in it, hence the second index.
    if (!mDatabase->SQLExecute(
            QStringLiteral("CREATE INDEX TrackedData_Index ON ChannelData (Channel,Fixture,SequenceID,CueNumberAsNumeric)")))
        Prompts::instance().MsgBox(QStringLiteral("Tracked Cue Data Index Database Error") + QLatin1Char('\n')
                                   + mDatabase->ErrorMessage());
    // The per-cue readers look a cue up across every channel of a sequence.
    if (!mDatabase->SQLExecute(
            QStringLiteral("CREATE INDEX TrackedData_SequenceCue_Index ON ChannelData (SequenceID,CueNumberAsNumeric)")))
        Prompts::instance().MsgBox(QStringLiteral("Tracked Cue Data Index Database Error") + QLatin1Char('\n')
                                   + mDatabase->ErrorMessage());
}

void CTrackedCueDataController::CloseDatabase()
{
    // Closed explicitly because reset gives up just this reference; another holder of the shared
    // pointer would otherwise keep the connection open.
    if (mDatabase)
        mDatabase->Close();
    mDatabase.reset();
}

// -------------------------------------------------------------------
// The pass
// -------------------------------------------------------------------

std::shared_ptr<CTrackedCueDataThread> CTrackedCueDataController::MakePass(const std::shared_ptr<SQLiteDatabase>& showDB,
                                                                           int64_t consoleDataFormat,
                                                                           const QString& consoleControlType)
{
    // The pass is returned and not stored in mPass here. It shares ownership of the show
    // connection but holds the controller by plain reference, so it must not outlive the
    // controller.
    return std::make_shared<CTrackedCueDataThread>(
        std::make_shared<PassDocument>(*this, showDB, consoleDataFormat, consoleControlType));
}

void CTrackedCueDataController::StartPass()
{
    if (!mPass)
        return;
    // A tracking pass is started through its own entry point, with no state check here; another
    // kind of worker is started only if it has not run yet.
    if (auto tracking = std::dynamic_pointer_cast<CTrackedCueDataThread>(mPass))
        tracking->ProcessTrackedCueData();
    else if (mPass->GetState() == WorkerThread::State::NotStarted)
        mPass->Start();
}

std::shared_ptr<WorkerThread> CTrackedCueDataController::TakePass()
{
    std::shared_ptr<WorkerThread> pass;
    // The swap leaves mPass null, so StartPass and ReleaseEndedPass then do nothing. The caller
    // takes over the pass and has to be done with it before the controller is destroyed.
    pass.swap(mPass);
    return pass;
}

bool CTrackedCueDataController::ReleaseEndedPass()
{
    // A pass that failed or was stopped has ended too: nobody waits on it
    // for good.
    if (!mPass || !mPass->IsDone())
        return false;
    // The error text is copied out before the reset, which may destroy the pass and its message
    // with it.
    if (mPass->GetState() == WorkerThread::State::EndedWithError)
        SetProgressErrorMsg(mPass->ErrorMessage());
    mPass.reset();
    return true;
}

void CTrackedCueDataController::SetProgressErrorMsg(const QString& message)
{
    std::lock_guard lock(mProgressMutex);
    mProgressErrorMsg = message;
}

QString CTrackedCueDataController::ProgressErrorMsg() const
{
    // The pass may write the text from its thread while another reads it; the returned copy is
    // made before the lock is released.
    std::lock_guard lock(mProgressMutex);
    return mProgressErrorMsg;
}

// -------------------------------------------------------------------
// Sequence cue lists
// -------------------------------------------------------------------

void CTrackedCueDataController::BuildSequenceCueLists(const std::shared_ptr<SQLiteDatabase>& showDB)
{
    if (!showDB)
        throw NilObjectException(QStringLiteral("BuildSequenceCueLists"));
    // Both sets are built in locals without the lock, so readers are held up just for the swap. An
    // exception on the way leaves the previous lists in place. If the sequence query gives no
    // result, both sets become empty.
    std::vector<std::shared_ptr<CCueList>> cueLists;
    std::vector<std::shared_ptr<CTrackedCueList>> trackedLists;
    if (auto sequences = showDB->SQLSelect(QStringLiteral("SELECT DISTINCT SequenceID FROM CueList"))) {
        // Prepared once and run again for each sequence. The cues come in rowID order, which need
        // not be the order of their numbers.
        auto cues
            = showDB->Prepare(QStringLiteral("SELECT CueNumberAsNumeric, Part FROM CueList WHERE SequenceID = ? ORDER BY rowID"));
        if (!cues)
            throw DatabaseException(showDB->ErrorMessage());
        cues->BindType(0, SQLitePreparedStatement::Type::Text);
        for (; !sequences->AfterLastRow(); sequences->MoveNext()) {
            const QString sequenceID = sequences->IdxField(1)->StringValue();
            auto cueList = std::make_shared<CCueList>(sequenceID);
            auto trackedList = std::make_shared<CTrackedCueList>(sequenceID);
            if (auto rows = cues->SQLSelect({sequenceID})) {
                for (; !rows->AfterLastRow(); rows->MoveNext()) {
                    const double number = rows->IdxField(1)->DoubleValue();
                    const int64_t part = rows->IdxField(2)->IntegerValue();
                    // Number and part are appended together, so one index names the same cue in
                    // both arrays. Part 2 is stored as the text 2, while part 0 becomes an empty
                    // text here and stays 0 in the tracked list.
                    cueList->CueNumberArray.push_back(number);
                    cueList->CuePartArray.append(part > 0 ? QString::number(part) : QString());
                    trackedList->AddCue(number, part);
                }
            }
            cueLists.push_back(std::move(cueList));
            trackedLists.push_back(std::move(trackedList));
        }
    }
    // One lock covers both swaps, so the two sets change together. The old lists, now in the
    // locals, are freed after the lock is released.
    std::lock_guard lock(mCueListsMutex);
    mCueLists.swap(cueLists);
    mTrackedCueLists.swap(trackedLists);
}

std::shared_ptr<CCueList> CTrackedCueDataController::GetSequenceCueList(const QString& sequenceID) const
{
    // The list found is shared, not copied, and stays alive for its holder after a rebuild or a
    // clear.
    std::lock_guard lock(mCueListsMutex);
    return findSequence(mCueLists, sequenceID);
}

std::shared_ptr<CTrackedCueList> CTrackedCueDataController::GetSequenceTrackedCueList(const QString& sequenceID) const
{
    std::lock_guard lock(mCueListsMutex);
    return findSequence(mTrackedCueLists, sequenceID);
}

std::vector<std::shared_ptr<CCueList>> CTrackedCueDataController::CueLists() const
{
    std::lock_guard lock(mCueListsMutex);
    // Copies the vector of pointers under the lock, so the caller can walk it during a rebuild;
    // the lists themselves are shared.
    return mCueLists;
}

std::vector<std::shared_ptr<CTrackedCueList>> CTrackedCueDataController::TrackedCueLists() const
{
    std::lock_guard lock(mCueListsMutex);
    return mTrackedCueLists;
}

void CTrackedCueDataController::ClearSequenceCueLists()
{
    std::lock_guard lock(mCueListsMutex);
    mCueLists.clear();
    mTrackedCueLists.clear();
}

// -------------------------------------------------------------------
// Column lists
// -------------------------------------------------------------------

QString CTrackedCueDataController::ColumnsForTrackedChannelFixture(int64_t channel, int64_t fixture) const
{
    return trackedColumnList(trackedGroupCount(mDatabase, channel, fixture));
}

int64_t CTrackedCueDataController::NumParametersForTrackedChannelFixture(int64_t channel, int64_t fixture) const
{
    return trackedGroupCount(mDatabase, channel, fixture);
}

int64_t CTrackedCueDataController::MaxParametersForTrackedCueData() const
{
    if (!mDatabase)
        return kParameterGroups;
    // With no filter this is the largest count in the whole table, so a list built from it covers
    // the groups in use for any channel.
    return groupCount(mDatabase, QStringLiteral("SELECT DISTINCT NumParameters FROM ChannelData"), {});
}

QString CTrackedCueDataController::MaxParameterColumnsForTrackedCueData() const
{
    return trackedColumnList(MaxParametersForTrackedCueData());
}

QString CTrackedCueDataController::ColumnsForTrackedParameters(int64_t count)
{
    // Here 0 asks for all groups, so it gives 100, as does 130; a count of 2 gives 2. A negative
    // count leaves the fixed columns alone.
    return trackedColumnList(count == 0 ? kParameterGroups : std::min(count, kParameterGroups));
}

QString CTrackedCueDataController::CueDataColumnsForChannelFixture(const std::shared_ptr<SQLiteDatabase>& showDB, int64_t channel,
                                                                   int64_t fixture)
{
    // A missing show connection is an error here, whereas the tracked lists fall back to 100
    // groups without a database.
    if (!showDB)
        throw NilObjectException(QStringLiteral("CueDataColumnsForChannelFixture"));
    int64_t groups = kParameterGroups;
    // Unlike the tracked count, a zero here drops that column from the filter: channel 5 with
    // fixture 0 takes the largest count over all fixtures of channel 5. Other combinations, such
    // as both zero, keep the 100 set above.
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
