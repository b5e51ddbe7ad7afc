#pragma once

#include "imports/ImportRunEnd.h"
#include "imports/ReplacedKinds.h"
#include "imports/ma3/MA3ImportContext.h"
#include "platform/runtime/WorkerThread.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <mutex>

// Imports one grandMA3 export file: reads it in chunks of 100,000 bytes and
// feeds the bytes through the root element handler, whose savers write each
// parsed object to the show in a transaction of its own. The last chunk ends
// the document, so a truncated export is an XML error. Every failure is caught
// into Error/ErrorMessage (objects saved before it stay, the one being parsed
// is not written); ThreadFinished is set last, so the dialog polling it never
// waits forever. A cancel takes effect before the next chunk. A failure other
// than a cancel or a failed open, read or parse (a database error, say) is one
// the run has no handling for: FailedUncaught tells the dialog to report it.
// The removal of the rows the file's object replaces waits in the thread and
// goes in with the first of the object's rows the show takes: a file the show
// takes none of leaves the old rows in place.
class thrdImportMA3 : public WorkerThread {
public:
    explicit thrdImportMA3(MA3ImportContext ctx);
    ~thrdImportMA3() override;

    // On the main thread, before ProcessFile: the removal of the old rows of
    // `kind` the file's object replaces (ReplacedKinds::Defer), tried at once
    // and then held for the object's rows. False, with the show's reason in
    // `error` (and the lines the removal gave in `lines`), when the show will
    // not give the rows up: nothing is removed, and the file is kept out.
    bool Replaces(const QString& kind, const ReplacedKinds::Removal& removal, QString& error, QStringList* lines = nullptr);
    // Starts the import of that file (an empty path: the run fails at once).
    void ProcessFile(const QString& path);
    // The share of the file read so far, 0 to 100.
    int64_t GetProgressPercent() const;
    void CancelImport() { mCancelImport.store(true); }

    bool ThreadFinished() const { return mThreadFinished.load(std::memory_order_acquire); }
    // How the run ended; read once ThreadFinished is set.
    bool Error() const { return mError.load(); }
    QString ErrorMessage() const;
    // Whether the run ended in a failure it has no handling for; read once ThreadFinished is set.
    bool FailedUncaught() const { return mUncaught.load(); }
    // Whether rows of the file reached the show (also before a failure ended the
    // run), not all of them taken back with refused commits at its end; read
    // once ThreadFinished is set.
    bool StoredRows() const { return mCtx.storedObjects > 0 && !mCtx.kept.StoredNothing(); }
    // The show's reason when it would not take the console the file's rows go
    // in with (the file kept out); empty otherwise. Read once the run has finished.
    const QString& ConsoleRefusal() const { return mConsoleRefusal; }
    // Whether the show holds none of the file: it refused every commit of the
    // file to its end (KeptImportRows::NothingStoredReason), or every row the
    // file brought (an object that replaces old rows keeps them); and the
    // show's reason. Read once the run has finished.
    bool NothingStored() const { return mNothingStored; }
    const QString& NothingStoredReason() const { return mNothingStoredReason; }
    // Otherwise, what of the file the show did not take, for the file's one
    // box: its refused rows, the kinds whose old rows it keeps, the show's
    // reason (ImportRunEnd); empty when it took the whole file. Read once the
    // run has finished.
    const ImportRunEnd& RunEnd() const { return mRunEnd; }

protected:
    void Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdImportMA3"); }

private:
    void Run_XMLReaderChunks();
    void fail(const QString& message);
    // The end of the file's rows: the removal of a kind the object brought no
    // row of goes in when the file was read whole.
    void endReplacedKinds();
    // Once what waited of refused commits has ended (`keptRowsLost`: refused
    // to the end, and told so): what the show did not take of the file,
    // logged for its box.
    void endRun(bool keptRowsLost);

    MA3ImportContext mCtx;
    ReplacedKinds mKinds;
    bool mNothingStored = false;
    QString mNothingStoredReason;
    ImportRunEnd mRunEnd;
    QString mConsoleRefusal;
    QString mXMLFile;
    std::atomic<uint64_t> mBytePosition{0};
    std::atomic<uint64_t> mFileSize{0};
    std::atomic<bool> mCancelImport{false};
    std::atomic<bool> mThreadFinished{false};
    std::atomic<bool> mError{false};
    std::atomic<bool> mUncaught{false};
    mutable std::mutex mMutex;
    QString mErrorMessage; // guarded by mMutex
};
