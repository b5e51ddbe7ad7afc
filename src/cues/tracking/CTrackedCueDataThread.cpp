#include "cues/tracking/CTrackedCueDataThread.h"

#include "common/modAppGlobals.h"
#include "cues/tracking/ITrackedCueDataDocument.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBQuery.h"
#include "platform/OrvException.h"

#include <system_error>
#include <utility>
#include <vector>

namespace {

void log(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }

} // namespace

CTrackedCueDataThread::CTrackedCueDataThread(std::shared_ptr<ITrackedCueDataDocument> document)
    : mProgressDocument(std::move(document))
{
    if (mProgressDocument) {
        mShowDB = mProgressDocument->ShowDB();
        mTrackedCueData = mProgressDocument->TrackedCueData();
        mConsoleDataFormat = mProgressDocument->GetConsoleDataFormat();
        mConsoleControlType = mProgressDocument->GetConsoleControlType();
    }
}

// The pass must end before the members it reads go.
CTrackedCueDataThread::~CTrackedCueDataThread() { StopAndWait(); }

void CTrackedCueDataThread::ProcessTrackedCueData()
{
    try {
        Start();
    } catch (const std::system_error&) {
        throw OrvException(QStringLiteral("CTrackedCueDataThread.ProcessTrackedCueData"));
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CTrackedCueDataThread.ProcessTrackedCueData"));
        throw;
    }
}

void CTrackedCueDataThread::SetProgressMaximum(int64_t maximum)
{
    mProgressMaximum.store(maximum);
    WorkerThread::SetProgressValue(0, maximum);
}

void CTrackedCueDataThread::SetProgressValue(int64_t value)
{
    const int64_t maximum = mProgressMaximum.load();
    WorkerThread::SetProgressValue(value, maximum);
    if (!mProgressDocument)
        return;
    const int64_t percent = maximum == 0 ? 0 : int64_t(double(value) / double(maximum) * 100.0);
    mProgressDocument->SetTrackedCueDataProgressPercent(percent);
}

void CTrackedCueDataThread::SetDatabaseError(const QString& message)
{
    if (mProgressDocument)
        mProgressDocument->SetTrackedCueDataProgressErrorMsg(message);
}

void CTrackedCueDataThread::Run()
{
    if (!mProgressDocument)
        throw NilObjectException(QStringLiteral("CTrackedCueDataThread.Event_Run"));
    log(mConsoleControlType.compare(QLatin1String("tracking"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("CTrackedCueDataThread - Tracking")
            : QStringLiteral("CTrackedCueDataThread - Intensity"));
    ThreadRun();
}

void CTrackedCueDataThread::ThreadRun()
{
    try {
        if (!mShowDB)
            throw NilObjectException(QStringLiteral("CTrackedCueDataThread.ThreadRun"));

        std::vector<std::pair<int64_t, int64_t>> pairs;
        const QString pairSql = QStringLiteral("SELECT DISTINCT Channel, Fixture FROM CueData");
        if (auto rs = mShowDB->SQLSelect(pairSql)) {
            for (; !rs->AfterLastRow(); rs->MoveNext())
                pairs.emplace_back(rs->Field(QStringLiteral("Channel"))->IntegerValue(),
                                   rs->Field(QStringLiteral("Fixture"))->IntegerValue());
        } else {
            log(ShowDBQuery::SelectErrorLine(*mShowDB, pairSql));
        }
        SetProgressMaximum(int64_t(pairs.size()) - 1);
        mProgressDocument->BuildSequenceCueLists();

        if (!pairs.empty()) {
            if (!mTrackedCueData)
                throw NilObjectException(QStringLiteral("CTrackedCueDataThread.ThreadRun"));
            mTrackedCueData->SQLExecute(QStringLiteral("BEGIN TRANSACTION"));
            for (size_t i = 0; i < pairs.size(); ++i) {
                Checkpoint();
                const auto [channel, fixture] = pairs[i];
                log(QStringLiteral("Channel/Fixture = ") + QString::number(channel) + QLatin1Char('/')
                    + QString::number(fixture));
                SetProgressValue(int64_t(i));
                // The rows of the pair, with the presets carried from cue to
                // cue, are written here once the tracking rules are in.
            }
            if (!mTrackedCueData->Commit())
                SetDatabaseError(QStringLiteral("Tracked Cue Data Commit error.") + QLatin1Char('\n')
                                 + mTrackedCueData->ErrorMessage());
        }
        mThreadFinished.store(true, std::memory_order_release);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CTrackedCueDataThread.ThreadRun"));
        throw;
    }
}

void CTrackedCueDataThread::CleanUp(State endState)
{
    (void)endState;
    // A stopped or failed pass leaves none of its rows behind.
    if (!mTrackedCueData)
        return;
    while (mTrackedCueData->TransactionDepth() > 0 && mTrackedCueData->TransactionOwnedByThisThread())
        if (!mTrackedCueData->Rollback())
            break;
}
