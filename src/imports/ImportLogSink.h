#pragma once

#include <QString>
#include <atomic>
#include <mutex>

// The import log of one document context: the lines an import (or a deletion
// it runs) writes, kept until the main thread hands them to the window's log.
// Any thread may write and read; every call takes the sink's mutex. A line
// without the error flag is dropped while only errors are logged.
class ImportLogSink {
public:
    explicit ImportLogSink(bool logOnlyErrors = false) : mLogOnlyErrors(logOnlyErrors) {}
    ImportLogSink(const ImportLogSink&) = delete;
    ImportLogSink& operator=(const ImportLogSink&) = delete;

    // Appends the text and a line end; see the class comment for dropped lines.
    void LogText(const QString& text, bool isError);
    QString Text() const;
    // The text so far, leaving the sink empty.
    QString TakeText();

    bool LogOnlyErrors() const { return mLogOnlyErrors.load(); }
    void SetLogOnlyErrors(bool on) { mLogOnlyErrors.store(on); }

private:
    mutable std::mutex mMutex;
    QString mText; // guarded by mMutex
    std::atomic<bool> mLogOnlyErrors;
};
