#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>

// What a worker hands a progress dialog: counts written whole, the last error
// text under a lock. Shared by the dialog and the worker, so whichever ends
// first leaves the other a valid place to write or read.
class ProgressReport {
public:
    void SetProgressMaximum(int64_t value) { mMaximum.store(value); }
    void SetProgressValue(int64_t value) { mValue.store(value); }
    int64_t ProgressMaximum() const { return mMaximum.load(); }
    int64_t ProgressValue() const { return mValue.load(); }
    void SetDatabaseError(const QString& text)
    {
        std::lock_guard lock(mMutex);
        mError = text;
    }
    QString DatabaseError() const
    {
        std::lock_guard lock(mMutex);
        return mError;
    }

private:
    std::atomic<int64_t> mMaximum{0};
    std::atomic<int64_t> mValue{0};
    mutable std::mutex mMutex;
    QString mError;
};
