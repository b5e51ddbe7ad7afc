// The window's tracked cue data: its in-memory database, the tracking pass
// that fills it, the per-sequence cue lists the pass works from, and the
// column lists through which views read cue data narrowly.

#include "mainwindow/windMain.h"

#include "cues/cntChannelData.h"
#include "cues/cntCueData.h"
#include "cues/tracking/CCueList.h"
#include "cues/tracking/CTrackedCueDataThread.h"
#include "cues/tracking/CTrackedCueList.h"
#include "cues/tracking/ITrackedCueDataDocument.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"
#include "platform/RibbonCanvas.h"
#include "platform/StatusBar.h"
#include "presets/cntChannelUsage.h"
#include "platform/WorkerThread.h"

#include <QTimer>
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
const char* const kTrackedGroup[] = {"ParameterName",     "ParameterPreset",   "ParameterPresetID",
                                     "ParameterValue",    "ParameterTracked",  "ParameterEffect",
                                     "ParameterEffectID", "ParameterEffectData", "ParameterTime",
                                     "ParameterFlags"};
const char* const kTrackedGroupTypes[] = {"varchar", "varchar", "varchar", "varchar", "Boolean",
                                          "varchar", "varchar", "varchar", "varchar", "integer"};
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

template <size_t N> QString columnList(const char* head, const char* const (&words)[N], int64_t groups)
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

template <class T>
std::shared_ptr<T> findSequence(const std::vector<std::shared_ptr<T>>& lists, const QString& sequenceID)
{
    for (const auto& list : lists)
        if (list && list->SequenceID.compare(sequenceID, Qt::CaseInsensitive) == 0)
            return list;
    return nullptr;
}

// The window as the tracking pass sees it. The pass ends before the window
// goes: closing and destroying the window stop it and wait.
class WindowTrackingDocument : public ITrackedCueDataDocument {
public:
    explicit WindowTrackingDocument(windMain& window) : mWindow(window) {}

    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return mWindow.showDB; }
    std::shared_ptr<SQLiteDatabase> TrackedCueData() const override { return mWindow.mTrackedCueData; }
    int64_t GetConsoleDataFormat() const override { return mWindow.GetConsoleDataFormat(); }
    QString GetConsoleControlType() const override { return mWindow.GetConsoleControlType(); }

    void SetTrackedCueDataProgressPercent(int64_t percent) override { mWindow.SetTrackedCueDataProgressPercent(percent); }
    void SetTrackedCueDataProgressErrorMsg(const QString& message) override
    {
        mWindow.SetTrackedCueDataProgressErrorMsg(message);
    }
    void BuildSequenceCueLists() override { mWindow.BuildSequenceCueLists(); }
    std::shared_ptr<CTrackedCueList> GetSequenceTrackedCueListArray(const QString& sequenceID) override
    {
        return mWindow.GetSequenceTrackedCueListArray(sequenceID);
    }
    QString GetSQLCueDataColumnsForChannelFixture(int64_t channel, int64_t fixture) override
    {
        return mWindow.GetSQLCueDataColumnsForChannelFixture(channel, fixture);
    }

private:
    windMain& mWindow;
};

} // namespace

// -------------------------------------------------------------------
// Database
// -------------------------------------------------------------------

void windMain::CreateTrackedCueDataDB()
{
    ShowDBQuery::Renamed("windMain.CreateTrackedCueDataDB", [&] {
        // A pass still writing into the old database ends first; the caller
        // starts the next one right after.
        if (mTrackedCueDataThread) {
            mTimrTrackedCueData->stop();
            stopWorker(mTrackedCueDataThread, QStringLiteral("CTrackedCueDataThread"));
            StatusBar_SetProgressStatus(QString(), 0);
            EnableTrackedCueDataAffectedToolbarItems();
            RefreshMenus();
        }
        if (mTrackedCueData)
            mTrackedCueData->Close();
        mTrackedCueData = SQLiteDatabase::create();
        if (!mTrackedCueData->CreateDatabase()) {
            Prompts::instance().MsgBox(QStringLiteral("Unable to connect to Tracked Cue Data database"));
            return;
        }
        mTrackedCueData->SQLExecute(QStringLiteral("PRAGMA synchronous = 0"));
        mTrackedCueData->SQLExecute(QStringLiteral("PRAGMA cache_size = 40000"));
        if (!mTrackedCueData->SQLExecute(createChannelDataSql()))
            Prompts::instance().MsgBox(QStringLiteral("Tracked Cue Data Database Error") + QLatin1Char('\n')
                                       + mTrackedCueData->ErrorMessage());
        if (!mTrackedCueData->SQLExecute(QStringLiteral(
                "CREATE INDEX TrackedData_Index ON ChannelData (Channel,Fixture,SequenceID,CueNumberAsNumeric)")))
            Prompts::instance().MsgBox(QStringLiteral("Tracked Cue Data Index Database Error") + QLatin1Char('\n')
                                       + mTrackedCueData->ErrorMessage());
    });
}

// -------------------------------------------------------------------
// Build control
// -------------------------------------------------------------------

void windMain::BuildTrackedCueDataDB() { StartTrackedCueDataThread(); }

void windMain::StartTrackedCueDataThread()
{
    StartTrackedCueDataThread(std::make_shared<CTrackedCueDataThread>(std::make_shared<WindowTrackingDocument>(*this)));
}

void windMain::StartTrackedCueDataThread(std::shared_ptr<WorkerThread> thread)
{
    if (!thread)
        return;
    // One pass at a time: the one before ends before the new one starts.
    if (mTrackedCueDataThread && mTrackedCueDataThread != thread)
        stopWorker(mTrackedCueDataThread, QStringLiteral("CTrackedCueDataThread"));
    mTrackedCueDataThread = thread;
    DisableTrackedCueDataAffectedToolbarItems();
    if (auto tracking = std::dynamic_pointer_cast<CTrackedCueDataThread>(thread))
        tracking->ProcessTrackedCueData();
    else if (thread->GetState() == WorkerThread::State::NotStarted)
        thread->Start();
    mTimrTrackedCueData->start();
    RefreshMenus();
}

void windMain::CheckTrackedCueDataThread()
{
    if (!mTrackedCueDataThread) {
        mTimrTrackedCueData->stop();
        return;
    }
    const int64_t percent = mTrackedCueDataProgressPercent.load();
    StatusBar_SetProgressStatus(QStringLiteral("Loading Tracked CueData ") + QString::number(percent) + QStringLiteral("%"),
                                percent);
    // A pass that failed or was stopped has ended too: the window never
    // waits on it for good.
    if (!mTrackedCueDataThread->IsDone())
        return;
    if (mTrackedCueDataThread->GetState() == WorkerThread::State::EndedWithError)
        SetTrackedCueDataProgressErrorMsg(mTrackedCueDataThread->ErrorMessage());
    mTimrTrackedCueData->stop();
    mTrackedCueDataThread.reset();
    StatusBar_SetProgressStatus(QString(), 0);
    EnableTrackedCueDataAffectedToolbarItems();
    RefreshMenus();
}

void windMain::SetTrackedCueDataProgressErrorMsg(const QString& message)
{
    std::lock_guard lock(mProgressMutex);
    mTrackedCueDataProgressErrorMsg = message;
}

QString windMain::TrackedCueDataProgressErrorMsg() const
{
    std::lock_guard lock(mProgressMutex);
    return mTrackedCueDataProgressErrorMsg;
}

// The ribbon setters read whether a build is registered, so disabling and
// enabling differ only in what the views are told. An area not on screen is
// brought up to date by the page change that shows it.
void windMain::refreshTrackedCueDataAffectedItems(bool building)
{
    const int page = CurrentPage();
    if (page == 2 || page == 3)
        SetPresetDocToolbar(mViewPresetState);
    static const int consoleDataPages[] = {5, 6, 7, 8, 9, 10, 11, 14, 15};
    if (std::find(std::begin(consoleDataPages), std::end(consoleDataPages), page) != std::end(consoleDataPages))
        SetConsoleDataToolbar(mViewConsoleDataState);
    if (building) {
        mViewChannelUsage->DisableTrackedCueDataControls();
        mViewChannelData->DisableTrackedCueDataControls();
        mViewCueData->DisableTrackedCueDataControls();
    } else {
        mViewChannelUsage->EnableTrackedCueDataControls();
        mViewChannelData->EnableTrackedCueDataControls();
        mViewCueData->EnableTrackedCueDataControls();
    }
    mRibbMain->Redisplay();
}

void windMain::DisableTrackedCueDataAffectedToolbarItems() { refreshTrackedCueDataAffectedItems(true); }

void windMain::EnableTrackedCueDataAffectedToolbarItems() { refreshTrackedCueDataAffectedItems(false); }

// -------------------------------------------------------------------
// Sequence cue lists
// -------------------------------------------------------------------

void windMain::BuildSequenceCueLists()
{
    ShowDBQuery::Renamed("windMain.BuildSequenceCueLists", [&] {
        // Built aside and published whole, so a lookup never sees half a list.
        std::vector<std::shared_ptr<CCueList>> cueLists;
        std::vector<std::shared_ptr<CTrackedCueList>> trackedLists;
        if (!showDB)
            throw NilObjectException(QStringLiteral("windMain.BuildSequenceCueLists"));
        if (auto sequences = showDB->SQLSelect(QStringLiteral("SELECT DISTINCT SequenceID FROM CueList"))) {
            auto cues = showDB->Prepare(
                QStringLiteral("SELECT CueNumberAsNumeric, Part FROM CueList WHERE SequenceID = ? ORDER BY rowID"));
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
                        cueList->CueNumberArray.push_back(number);
                        cueList->CuePartArray.append(part > 0 ? QString::number(part) : QString());
                        trackedList->AddCue(number, part);
                    }
                }
                cueLists.push_back(std::move(cueList));
                trackedLists.push_back(std::move(trackedList));
            }
        }
        std::lock_guard lock(mCueListsMutex);
        mainConsoleData_CueListArray.swap(cueLists);
        mainConsoleData_TrackedCueLists.swap(trackedLists);
    });
}

std::shared_ptr<CCueList> windMain::GetSequenceCueListArray(const QString& sequenceID) const
{
    std::lock_guard lock(mCueListsMutex);
    return findSequence(mainConsoleData_CueListArray, sequenceID);
}

std::shared_ptr<CTrackedCueList> windMain::GetSequenceTrackedCueListArray(const QString& sequenceID) const
{
    std::lock_guard lock(mCueListsMutex);
    return findSequence(mainConsoleData_TrackedCueLists, sequenceID);
}

// -------------------------------------------------------------------
// Column lists
// -------------------------------------------------------------------

QString windMain::GetSQLColumnsForTrackedChannelFixture(int64_t channel, int64_t fixture) const
{
    return trackedColumnList(trackedGroupCount(mTrackedCueData, channel, fixture));
}

QString windMain::GetSQLCueDataColumnsForChannelFixture(int64_t channel, int64_t fixture) const
{
    if (!showDB)
        throw NilObjectException(QStringLiteral("windMain.GetSQLCueDataColumnsForChannelFixture"));
    int64_t groups = kParameterGroups;
    if (channel > 0 && fixture > 0)
        groups = groupCount(showDB, QStringLiteral("SELECT DISTINCT NumParameters FROM CueData WHERE Channel = ? AND Fixture = ?"),
                            {QVariant::fromValue<qint64>(channel), QVariant::fromValue<qint64>(fixture)});
    else if (channel > 0 && fixture == 0)
        groups = groupCount(showDB, QStringLiteral("SELECT DISTINCT NumParameters FROM CueData WHERE Channel = ?"),
                            {QVariant::fromValue<qint64>(channel)});
    else if (channel == 0 && fixture > 0)
        groups = groupCount(showDB, QStringLiteral("SELECT DISTINCT NumParameters FROM CueData WHERE Fixture = ?"),
                            {QVariant::fromValue<qint64>(fixture)});
    return columnList(kCueDataHead, kCueDataGroup, groups);
}

int64_t windMain::GetSQLNumParametersForTrackedChannelFixture(int64_t channel, int64_t fixture) const
{
    return trackedGroupCount(mTrackedCueData, channel, fixture);
}

int64_t windMain::GetSQLMaxParametersForTrackedCueData() const
{
    if (!mTrackedCueData)
        return kParameterGroups;
    return groupCount(mTrackedCueData, QStringLiteral("SELECT DISTINCT NumParameters FROM ChannelData"), {});
}

QString windMain::GetSQLColumnsForTrackedParameters(int64_t count)
{
    return trackedColumnList(count == 0 ? kParameterGroups : std::min(count, kParameterGroups));
}

QString windMain::GetSQLMaxParameterColumnsForTrackedCueData() const
{
    return trackedColumnList(GetSQLMaxParametersForTrackedCueData());
}
