#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class CTrackedCueList;
class SQLiteDatabase;

// What a tracking pass needs of the show window that owns it. The window
// implements it; the pass takes the databases once, on the main thread when
// it is made, and calls the rest from its own thread, where each of them only
// touches state the window guards or leaves alone while a pass runs.
class ITrackedCueDataDocument {
public:
    virtual ~ITrackedCueDataDocument() = default;

    // Read when the pass is made (main thread).
    virtual std::shared_ptr<SQLiteDatabase> ShowDB() const = 0;
    virtual std::shared_ptr<SQLiteDatabase> TrackedCueData() const = 0;
    // Asked by the pass (its own thread) each time it decides how to track,
    // so an import that changed them before the pass ran is followed.
    virtual int64_t GetConsoleDataFormat() const = 0;
    virtual QString GetConsoleControlType() const = 0;

    // Called by the pass (its own thread).
    virtual void SetTrackedCueDataProgressPercent(int64_t percent) = 0;
    virtual void SetTrackedCueDataProgressErrorMsg(const QString& message) = 0;
    virtual void BuildSequenceCueLists() = 0;
    virtual std::shared_ptr<CTrackedCueList> GetSequenceTrackedCueListArray(const QString& sequenceID) = 0;
    virtual QString GetSQLCueDataColumnsForChannelFixture(int64_t channel, int64_t fixture) = 0;
};
