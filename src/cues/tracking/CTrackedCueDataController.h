#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class CCueList;
class ConsoleDataIdentity;
class CTrackedCueData;
class CTrackedCueDataThread;
class CTrackedCueList;
class SQLiteDatabase;
class WorkerThread;

// The tracked cue data of the open show: the in-memory database the tracking
// pass fills, the pass while it is registered, its progress, the per-sequence
// cue lists it works from, and the column lists through which views read
// tracked and imported cue data narrowly. The show window holds one and
// forwards to it; it knows no window: the show's connection and the holder
// of its console settings are handed in, and whoever holds it does the waiting when a pass
// is stopped (TakePass), so that closing keeps one rule for all workers.
//
// Threads: everything runs on the main thread except what the pass calls from
// its own: the progress setters, BuildSequenceCueLists and the cue list
// lookups, which take their own locks. Failures of the database reads raise
// OrvException (the caller names them); creating the database reports through
// the prompt service.
class CTrackedCueDataController {
public:
    CTrackedCueDataController();
    ~CTrackedCueDataController();
    CTrackedCueDataController(const CTrackedCueDataController&) = delete;
    CTrackedCueDataController& operator=(const CTrackedCueDataController&) = delete;

    // ---- Database ----
    // Null until the first CreateDatabase and after CloseDatabase.
    std::shared_ptr<CTrackedCueData> Data() const { return mData; }
    std::shared_ptr<SQLiteDatabase> Database() const;
    // Closes the database held and makes a new, empty one in memory (table
    // ChannelData, index TrackedData_Index). A registered pass must have been
    // taken and stopped first.
    void CreateDatabase();
    void CloseDatabase();

    // ---- The pass ----
    // A pass for this controller's database and cue lists over `showDB`; the
    // connection is taken now, the console settings are asked of `console`
    // (the show's own holder) when the pass reads them.
    std::shared_ptr<CTrackedCueDataThread> MakePass(const std::shared_ptr<SQLiteDatabase>& showDB,
                                                    std::shared_ptr<const ConsoleDataIdentity> console);
    // Registers a pass (any WorkerThread) and starts it: a tracking pass
    // through ProcessTrackedCueData, any other worker through Start unless it
    // already runs.
    void RegisterPass(std::shared_ptr<WorkerThread> pass) { mPass = std::move(pass); }
    void StartPass();
    std::shared_ptr<WorkerThread> Pass() const { return mPass; }
    bool IsPassRegistered() const { return mPass != nullptr; }
    // Unregisters the pass and hands it over to be stopped.
    std::shared_ptr<WorkerThread> TakePass();
    // When the registered pass has ended, however it ended, releases it (a
    // pass that ended with an error leaves its message; one that finished
    // hands over the sequence lists it built) and answers true.
    bool ReleaseEndedPass();

    // ---- Progress, from the pass's thread ----
    void SetProgressPercent(int64_t percent) { mProgressPercent.store(percent); }
    int64_t ProgressPercent() const { return mProgressPercent.load(); }
    void SetProgressErrorMsg(const QString& message);
    QString ProgressErrorMsg() const;

    // ---- Sequence cue lists ----
    // One CCueList and one CTrackedCueList per sequence of CueList, built
    // aside and published whole so a lookup never sees half a list; null
    // `showDB` raises the nil-object exception.
    void BuildSequenceCueLists(const std::shared_ptr<SQLiteDatabase>& showDB);
    // The same lists, read into the vectors given (any thread; no lock).
    static void ReadSequenceCueLists(const std::shared_ptr<SQLiteDatabase>& showDB,
                                     std::vector<std::shared_ptr<CCueList>>& cueLists,
                                     std::vector<std::shared_ptr<CTrackedCueList>>& trackedLists);
    std::shared_ptr<CCueList> GetSequenceCueList(const QString& sequenceID) const;
    std::shared_ptr<CTrackedCueList> GetSequenceTrackedCueList(const QString& sequenceID) const;
    // Copies of the lists, taken under the lock.
    std::vector<std::shared_ptr<CCueList>> CueLists() const;
    std::vector<std::shared_ptr<CTrackedCueList>> TrackedCueLists() const;
    void ClearSequenceCueLists();

    // ---- Column lists ----
    // SELECT column lists naming the fixed columns and only the parameter
    // groups the rows in question use (all 100 when no row tells).
    QString ColumnsForTrackedChannelFixture(int64_t channel, int64_t fixture) const;
    int64_t NumParametersForTrackedChannelFixture(int64_t channel, int64_t fixture) const;
    int64_t MaxParametersForTrackedCueData() const;
    QString MaxParameterColumnsForTrackedCueData() const;
    // A count of 0 stands for 100 groups; a negative one gives the fixed columns alone.
    static QString ColumnsForTrackedParameters(int64_t count);
    // The CueData list of the imported show; `showDB` must not be null.
    static QString CueDataColumnsForChannelFixture(const std::shared_ptr<SQLiteDatabase>& showDB, int64_t channel,
                                                   int64_t fixture);

private:
    std::shared_ptr<CTrackedCueData> mData;
    std::atomic<int64_t> mProgressPercent{0};
    mutable std::mutex mProgressMutex; // guards mProgressErrorMsg
    QString mProgressErrorMsg;
    mutable std::mutex mCueListsMutex; // guards both lists
    std::vector<std::shared_ptr<CCueList>> mCueLists;
    std::vector<std::shared_ptr<CTrackedCueList>> mTrackedCueLists;
    // Declared last: a pass still held when the controller goes is released
    // (and so waited for) before the lists and locks it calls into.
    std::shared_ptr<WorkerThread> mPass;
};
