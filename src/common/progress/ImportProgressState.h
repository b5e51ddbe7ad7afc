#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>

// What an import worker reports to its progress dialog: three text lines, the
// item and total bars and the log text. The worker stores, the dialog's timer
// reads on the main thread; the latest value wins at each tick. The texts are
// guarded, the numbers atomic. `finished` is stored last by the worker, after
// the log and `failed`, so a dialog that sees it reads the complete log.
class ImportProgressState {
public:
    void SetLine1(const QString& text);
    void SetLine2(const QString& text);
    void SetLine3(const QString& text);
    QString Line1() const;
    QString Line2() const;
    QString Line3() const;

    void SetProgressMaximum(int64_t n) { mProgressMaximum.store(n); }
    void SetProgressValue(int64_t n) { mProgress.store(n); }
    void SetTotalProgressMaximum(int64_t n) { mTotalProgressMaximum.store(n); }
    void SetTotalProgressValue(int64_t n) { mTotalProgress.store(n); }
    int64_t ProgressMaximum() const { return mProgressMaximum.load(); }
    int64_t ProgressValue() const { return mProgress.load(); }
    int64_t TotalProgressMaximum() const { return mTotalProgressMaximum.load(); }
    int64_t TotalProgressValue() const { return mTotalProgress.load(); }

    // Appends the text and one line end: every call adds exactly one line.
    void LogText(const QString& text);
    QString LogTextSoFar() const;

    std::atomic<bool> cancelRequested{false};
    std::atomic<bool> failed{false};
    std::atomic<bool> finished{false};

private:
    mutable std::mutex mMutex;
    QString mLine1, mLine2, mLine3, mLogText; // guarded by mMutex
    std::atomic<int64_t> mProgress{0};
    std::atomic<int64_t> mTotalProgress{0};
    std::atomic<int64_t> mProgressMaximum{0};
    std::atomic<int64_t> mTotalProgressMaximum{0};
};
