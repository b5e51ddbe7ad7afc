#pragma once

#include <QString>
#include <atomic>
#include <mutex>
#include <vector>

// One line a run collected for its log, and whether it tells an error.
struct ImportLogLine {
    QString text;
    bool isError = false;
};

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
    // A run's collected lines, handed over as the one entry that is no error
    // (each line and its line end, then one more line end), but with each
    // error line an error entry of its own in its place: a log of every line
    // reads as that one entry, a log of errors only keeps the error lines.
    void LogCollected(const std::vector<ImportLogLine>& lines);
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
