#pragma once

#include "imports/DocContext.h"
#include "imports/eos/EosCsvImport.h"
#include "platform/runtime/WorkerThread.h"

#include <QString>
#include <QStringList>
#include <atomic>

class ImportProgressState;

// The worker of one Eos CSV import: runs the import on its own thread and
// reports through the dialog's progress state. `finished` is stored last, after
// `failed` for a run that raised (the section it broke off is rolled back by then).
class thrdImportEOSCSV : public WorkerThread {
public:
    explicit thrdImportEOSCSV(ImportProgressState* progress) : mProgress(progress) {}
    ~thrdImportEOSCSV() override;

    // Starts the import when the file exists and the context has a connection;
    // otherwise does nothing and answers false.
    bool ProcessFile(const QString& path, const DocContext& ctx, bool replace, bool importSubmastersAsCues);
    bool IsThreadFinished() const;
    EOS_CONSOLE::EosCsvImport::Outcome Outcome() const { return mOutcome.load(); }
    // Read once the run is finished: see EosCsvImport::KeptOutReason and ConsoleRefusal.
    const QString& KeptOutReason() const { return mKeptOutReason; }
    const QString& ConsoleRefusal() const { return mConsoleRefusal; }
    // Read once the run is finished: see EosCsvImport::NothingStoredReason
    // and RunEnd.
    const QString& NothingStoredReason() const { return mNothingStoredReason; }
    const ImportRunEnd& RunEnd() const { return mRunEnd; }

protected:
    void Run() override;
    void CleanUp(State endState) override;
    QString WorkerName() const override { return QStringLiteral("thrdImportEOSCSV"); }

private:
    ImportProgressState* mProgress;
    QString mFile;
    DocContext mCtx;
    bool mReplaceData = false;
    bool mImportSubmastersAsCues = false;
    std::atomic<EOS_CONSOLE::EosCsvImport::Outcome> mOutcome{EOS_CONSOLE::EosCsvImport::Outcome::NoFile};
    QString mKeptOutReason;
    QString mConsoleRefusal;
    QString mNothingStoredReason;
    ImportRunEnd mRunEnd;
};
