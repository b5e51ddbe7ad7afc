#pragma once

#include <QString>
#include <cstdint>
#include <mutex>

// The console the open show's imported data came from: its format number
// (0 none, 1 grandMA1 … 7 grandMA3) and its control type text, as the show's
// version record holds them. The show window owns the one instance and is
// the only writer; workers that must follow the show (the tracking pass) get
// a handle and ask it each time they decide, so none of them works from a
// value taken before an import changed it. Any thread may read; the fields
// are guarded by one mutex, so a reader never sees half of a change.
class ConsoleDataIdentity {
public:
    ConsoleDataIdentity() = default;
    ConsoleDataIdentity(int64_t format, QString controlType) : mFormat(format), mControlType(std::move(controlType)) {}

    int64_t Format() const
    {
        std::lock_guard guard(mMutex);
        return mFormat;
    }
    QString ControlType() const
    {
        std::lock_guard guard(mMutex);
        return mControlType;
    }
    void SetFormat(int64_t format)
    {
        std::lock_guard guard(mMutex);
        mFormat = format;
    }
    void SetControlType(const QString& controlType)
    {
        std::lock_guard guard(mMutex);
        mControlType = controlType;
    }

private:
    mutable std::mutex mMutex;
    int64_t mFormat = 0;
    QString mControlType;
};
