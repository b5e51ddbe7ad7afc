/*
 * Holds the tracked cue data of one show between the main thread and a background pass. MakePass
 * wraps the controller in a PassDocument, through which the pass reads its connections and
 * settings and reports progress. The pass builds its sequence lists inside that document, and
 * ReleaseEndedPass moves them into the controller once the pass has finished. CreateDatabase has
 * to come before MakePass, because the pass takes the tracked connection while it is being
 * constructed. Progress text and the two list vectors are each guarded by their own mutex.
 */
#include "cues/tracking/CTrackedCueDataController.h"

#include "common/ConsoleDataIdentity.h"
#include "cues/tracking/CCueList.h"
#include "cues/tracking/CTrackedCueDataThread.h"
#include "cues/tracking/CTrackedCueData.h"
#include "cues/tracking/CTrackedCueList.h"
#include "cues/tracking/ITrackedCueDataDocument.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteRow.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/WorkerThread.h"

#include <QHash>
#include <QVariant>
#include <algorithm>
#include <iterator>

namespace {

// The first list of that sequence, letter case ignored: of "A" and "a" the
// one earlier in the array answers for both.
template <class T>
std::shared_ptr<T> findSequence(const std::vector<std::shared_ptr<T>>& lists, const QString& sequenceID)
{
    // Takes no lock itself: callers passing the controller's own vectors hold mCueListsMutex,
    // while PassDocument passes vectors that belong to its pass. Null entries are skipped.
    for (const auto& list : lists)
        if (list && list->SequenceID.compare(sequenceID, Qt::CaseInsensitive) == 0)
            return list;
    return nullptr;
}

// The controller as a pass sees it. The show's connection is the one of the
// moment the pass was made; the console settings are asked of the show's
// holder whenever the pass reads them, so the pass never reads the window's
// state from its thread and never works from a value an import has since
// changed. The controller outlives the pass (it releases the pass before
// anything else it holds).
class PassDocument : public ITrackedCueDataDocument {
public:
    PassDocument(CTrackedCueDataController& controller, std::shared_ptr<SQLiteDatabase> showDB,
                 std::shared_ptr<const ConsoleDataIdentity> console)
        : mController(controller), mShowDB(std::move(showDB)), mConsole(std::move(console))
    {}

    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return mShowDB; }
    // Asked of the controller at the time of the call. CTrackedCueDataThread calls it once in its
    // constructor and keeps the answer, so a database created later does not reach a pass that
    // already exists.
    std::shared_ptr<SQLiteDatabase> TrackedCueData() const override { return mController.Database(); }
    // Without a console holder the format is 0 and the control type is empty. An empty type does
    // not match "tracking", so the pass then sets levels instead of tracking them.
    int64_t GetConsoleDataFormat() const override { return mConsole ? mConsole->Format() : 0; }
    QString GetConsoleControlType() const override { return mConsole ? mConsole->ControlType() : QString(); }

    void SetTrackedCueDataProgressPercent(int64_t percent) override { mController.SetProgressPercent(percent); }
    void SetTrackedCueDataProgressErrorMsg(const QString& message) override { mController.SetProgressErrorMsg(message); }
    // The pass fills lists of its own, which the controller adopts on the
    // main thread once the pass has finished: nobody reads them half filled.
    void BuildSequenceCueLists() override
    {
        // ReadSequenceCueLists appends, so lists left from an earlier build would stay in front,
        // and findSequence would answer with those old ones.
        cueLists.clear();
        trackedLists.clear();
        CTrackedCueDataController::ReadSequenceCueLists(mShowDB, cueLists, trackedLists);
    }
    std::shared_ptr<CTrackedCueList> GetSequenceTrackedCueListArray(const QString& sequenceID) override
    {
        // No lock is needed while the pass runs, since the controller touches these vectors only
        // after IsDone.
        return findSequence(trackedLists, sequenceID);
    }
    QString GetSQLCueDataColumnsForChannelFixture(int64_t channel, int64_t fixture) override
    {
        if (!mShowDB)
            throw NilObjectException(QStringLiteral("GetSQLCueDataColumnsForChannelFixture"));
        return CTrackedCueDataController::CueDataColumnsForChannelFixture(mShowDB, channel, fixture);
    }

    // Public so that ReleaseEndedPass can move both vectors out.
    std::vector<std::shared_ptr<CCueList>> cueLists;
    std::vector<std::shared_ptr<CTrackedCueList>> trackedLists;

private:
    CTrackedCueDataController& mController;
    std::shared_ptr<SQLiteDatabase> mShowDB;
    std::shared_ptr<const ConsoleDataIdentity> mConsole;
};

} // namespace

CTrackedCueDataController::CTrackedCueDataController() = default;
CTrackedCueDataController::~CTrackedCueDataController() = default;

// -------------------------------------------------------------------
// Database
// -------------------------------------------------------------------

std::shared_ptr<SQLiteDatabase> CTrackedCueDataController::Database() const { return mData ? mData->Connection() : nullptr; }

void CTrackedCueDataController::CreateDatabase()
{
    // Closing comes first, so Database() answers null from here until Create has returned.
    CloseDatabase();
    mData = CTrackedCueData::Create();
}

void CTrackedCueDataController::CloseDatabase()
{
    // Closed explicitly because Data() hands out shared pointers: dropping this reference alone
    // would leave the database open for as long as someone else held one.
    if (mData)
        mData->Close();
    mData.reset();
}

// -------------------------------------------------------------------
// The pass
// -------------------------------------------------------------------

std::shared_ptr<CTrackedCueDataThread> CTrackedCueDataController::MakePass(const std::shared_ptr<SQLiteDatabase>& showDB,
                                                                           std::shared_ptr<const ConsoleDataIdentity> console)
{
    // The pass shares ownership of the document, and the document holds the show connection, so
    // both last at least as long as the pass.
    return std::make_shared<CTrackedCueDataThread>(std::make_shared<PassDocument>(*this, showDB, std::move(console)));
}

void CTrackedCueDataController::StartPass()
{
    if (!mPass)
        return;
    // The tracking pass is recognised by its type, so that a failed start is raised under the name
    // of ProcessTrackedCueData. Any other worker is started directly, and a second call leaves it
    // alone once its state has moved on from NotStarted.
    if (auto tracking = std::dynamic_pointer_cast<CTrackedCueDataThread>(mPass))
        tracking->ProcessTrackedCueData();
    else if (mPass->GetState() == WorkerThread::State::NotStarted)
        mPass->Start();
}

std::shared_ptr<WorkerThread> CTrackedCueDataController::TakePass()
{
    // The swap empties mPass before the caller begins to wait, so IsPassRegistered is already
    // false during the wait. With nothing registered the result is null.
    std::shared_ptr<WorkerThread> pass;
    pass.swap(mPass);
    return pass;
}

// Answers false both when no pass is registered and when one is still running, so it can be called
// repeatedly. mPass has no lock, which ties this call to the main thread.
bool CTrackedCueDataController::ReleaseEndedPass()
{
    // A pass that failed or was stopped has ended too: nobody waits on it
    // for good.
    if (!mPass || !mPass->IsDone())
        return false;
    // Read before the reset below, which may destroy the pass and its message. It replaces any
    // progress message the pass set while running.
    if (mPass->GetState() == WorkerThread::State::EndedWithError)
        SetProgressErrorMsg(mPass->ErrorMessage());
    // A pass that was stopped or failed does not report itself finished, so the controller keeps
    // the lists it had before.
    if (auto tracking = std::dynamic_pointer_cast<CTrackedCueDataThread>(mPass); tracking && tracking->IsThreadFinished())
        if (auto document = std::dynamic_pointer_cast<PassDocument>(tracking->Document())) {
            // One lock spans both moves, so no lookup falls between a new mCueLists and an old
            // mTrackedCueLists.
            std::lock_guard lock(mCueListsMutex);
            mCueLists = std::move(document->cueLists);
            mTrackedCueLists = std::move(document->trackedLists);
        }
    mPass.reset();
    return true;
}

void CTrackedCueDataController::SetProgressErrorMsg(const QString& message)
{
    // The percentage is an atomic, but a QString cannot be written on one thread while another
    // copies it, hence the mutex.
    std::lock_guard lock(mProgressMutex);
    mProgressErrorMsg = message;
}

QString CTrackedCueDataController::ProgressErrorMsg() const
{
    std::lock_guard lock(mProgressMutex);
    return mProgressErrorMsg;
}

// -------------------------------------------------------------------
// Sequence cue lists
// -------------------------------------------------------------------

void CTrackedCueDataController::BuildSequenceCueLists(const std::shared_ptr<SQLiteDatabase>& showDB)
{
    // Read into locals without the lock: lookups are not held up by the database, and an exception
    // leaves the published lists as they were.
    std::vector<std::shared_ptr<CCueList>> cueLists;
    std::vector<std::shared_ptr<CTrackedCueList>> trackedLists;
    ReadSequenceCueLists(showDB, cueLists, trackedLists);
    std::lock_guard lock(mCueListsMutex);
    // After the swap the old lists sit in the locals. These were declared before the lock and so
    // are destroyed after it is released, which keeps the freeing of many cues out of the locked
    // stretch.
    mCueLists.swap(cueLists);
    mTrackedCueLists.swap(trackedLists);
}

void CTrackedCueDataController::ReadSequenceCueLists(const std::shared_ptr<SQLiteDatabase>& showDB,
                                                     std::vector<std::shared_ptr<CCueList>>& cueLists,
                                                     std::vector<std::shared_ptr<CTrackedCueList>>& trackedLists)
{
    if (!showDB)
        throw NilObjectException(QStringLiteral("BuildSequenceCueLists"));
    if (auto sequences = showDB->SQLSelect(QStringLiteral("SELECT DISTINCT SequenceID FROM CueList"))) {
        // Maps the exact spelling of a sequence to its position, which is the same in both
        // vectors: the third sequence read has index 2 in each.
        QHash<QString, size_t> bySequence;
        for (; !sequences->AfterLastRow(); sequences->MoveNext()) {
            // IdxField counts columns from 1, whereas SQLiteRow below counts from 0.
            const QString sequenceID = sequences->IdxField(1)->StringValue();
            // The size before the push is the index the new list will get, so this line must stay
            // ahead of both push_backs.
            bySequence.insert(sequenceID, cueLists.size());
            cueLists.push_back(std::make_shared<CCueList>(sequenceID));
            trackedLists.push_back(std::make_shared<CTrackedCueList>(sequenceID));
        }
        // All sequences in one read, in the order the tracking pass reads
        // cue data, so that every list ascends whatever order the rows were
        // stored in.
        const QString sql
            = QStringLiteral("SELECT SequenceID, CueNumberAsNumeric, Part FROM CueList ORDER BY CueNumberAsNumeric, Part, rowID");
        const bool ok = showDB->SelectEach(sql, {}, [&](const SQLiteRow& row) {
            // Looked up with constFind because a default value for an unknown sequence would be
            // index 0, which would put the cue into the first list.
            const auto it = bySequence.constFind(row.Text(0));
            if (it == bySequence.constEnd())
                return true;
            const double number = row.Double(1);
            const int64_t part = row.Integer(2);
            cueLists[it.value()]->CueNumberArray.push_back(number);
            // Part 2 is stored as "2", part 0 as an empty string. An entry is appended either way,
            // so CuePartArray stays in step with CueNumberArray.
            cueLists[it.value()]->CuePartArray.append(part > 0 ? QString::number(part) : QString());
            trackedLists[it.value()]->AddCue(number, part);
            return true;
        });
        if (!ok)
            throw DatabaseException(showDB->ErrorMessage());
    }
}

std::shared_ptr<CCueList> CTrackedCueDataController::GetSequenceCueList(const QString& sequenceID) const
{
    // The lock covers the vector, not the list handed out. The caller shares ownership, so its
    // list survives a later rebuild or clear but is then no longer the published one.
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
    // The returned copy is made before the lock is released; it copies pointers, so the lists
    // themselves are shared.
    std::lock_guard lock(mCueListsMutex);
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
    // With no database there are no rows to count, so the answer is the full set: 0 asks
    // ColumnsForParameters for all 100 groups.
    return mData ? mData->ColumnsForChannelFixture(channel, fixture) : CTrackedCueData::ColumnsForParameters(0);
}

int64_t CTrackedCueDataController::NumParametersForTrackedChannelFixture(int64_t channel, int64_t fixture) const
{
    return mData ? mData->NumParametersForChannelFixture(channel, fixture) : CTrackedCueData::kParameterGroups;
}

int64_t CTrackedCueDataController::MaxParametersForTrackedCueData() const
{
    // The fallback is the full group count, which agrees with the full column list
    // MaxParameterColumnsForTrackedCueData gives in the same case.
    return mData ? mData->MaxParameters() : CTrackedCueData::kParameterGroups;
}

QString CTrackedCueDataController::MaxParameterColumnsForTrackedCueData() const
{
    return mData ? mData->MaxParameterColumns() : CTrackedCueData::ColumnsForParameters(0);
}

QString CTrackedCueDataController::ColumnsForTrackedParameters(int64_t count)
{
    return CTrackedCueData::ColumnsForParameters(count);
}

QString CTrackedCueDataController::CueDataColumnsForChannelFixture(const std::shared_ptr<SQLiteDatabase>& showDB, int64_t channel,
                                                                   int64_t fixture)
{
    // Reads the show's CueData rather than mData, and uses no member, so the pass can call it from
    // its own thread.
    return CTrackedCueData::CueDataColumnsForChannelFixture(showDB, channel, fixture);
}
