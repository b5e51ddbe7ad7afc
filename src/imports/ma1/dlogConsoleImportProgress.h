#pragma once

#include "imports/DocContext.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ImportRunEnd.h"
#include "imports/ImportProgressControls.h"
#include "common/progress/ImportProgressState.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class MA1ImportThread;
class thrdImportMA1Devices;
class thrdImportMA1Presets;
class thrdImportMA1Sequence;

// The modal progress of a grandMA1 import: the listed files are imported one
// after another, each by the thread its name calls for, polled from a 200 ms
// timer. The threads' log goes to the context's import log when the import
// ends. It closes only by itself, after the last file or after a cancel.
// What of the run's files the show did not take (rows it refused, kinds a
// file replaced that the show took none of its rows of, so that it keeps
// their old rows) is told once, in one box at the run's end; when the show
// took no row of the run, as nothing stored.
class dlogConsoleImportProgress : public QDialog {
    Q_OBJECT
public:
    // Asked before a sequence file: true skips the file. For a sequence the
    // user agrees to replace it sets `replaced` to its SequenceID: the file's
    // thread removes those rows with its own.
    using SequenceCheck = std::function<bool(const QString& displayName, QString& replaced)>;

    dlogConsoleImportProgress(IConsoleDataHost& host, DocContext& ctx, SequenceCheck sequenceCheck, QWidget* parent = nullptr);
    ~dlogConsoleImportProgress() override;

    void SetLine1(const QString& text) { mState.SetLine1(text); }
    void SetLine2(const QString& text) { mState.SetLine2(text); }
    void SetLine3(const QString& text) { mState.SetLine3(text); }
    void SetProgressMaximum(int64_t n) { mState.SetProgressMaximum(n); }
    void SetTotalProgressMaximum(int64_t n) { mState.SetTotalProgressMaximum(n); }
    void SetProgressValue(int64_t n) { mState.SetProgressValue(n); }
    void SetTotalProgressValue(int64_t n) { mState.SetTotalProgressValue(n); }
    void LogText(const QString& text) { mState.LogText(text); }

    // Runs the whole import; returns once the dialog has closed, true when a
    // sequence file's thread ran (the tracked cue data must be rebuilt).
    bool ProcessFileList(const QStringList& files);
    // The name the import records as the last imported one, stored with the
    // rows of each file; none when not given.
    void RecordFileName(const QString& name) { mImportedFileName = name; }
    void Action_Cancel();
    void UpdateDialogUI();
    void CheckThreads();
    void StartNextThread();

    ImportProgressState& State() { return mState; }
    // How long the run's boxes of kept-out files were open (ImportProgressControls).
    qint64 TimeInBoxesMs() const { return mControls.TimeInBoxesMs(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void timrUIUpdate_Action();
    // A finished thread's file: the window takes the console the show holds
    // (the file's, stored with its rows, or the one it held); a file kept out
    // before its rows is told in a box; the preset types after a presets file.
    void fileFinished(MA1ImportThread& thread, bool presets);
    // The run's log to the import log.
    void handOverLog();
    // The run's one box of what the show did not take, if any.
    void tellRunEnd();
    void finish();

    IConsoleDataHost& mHost;
    DocContext& mCtx;
    SequenceCheck mSequenceCheck;
    std::optional<QString> mImportedFileName;
    ImportProgressState mState;
    QStringList mFileList;
    int64_t mFilePointer = 0;
    std::unique_ptr<thrdImportMA1Devices> mDeviceThread;
    std::unique_ptr<thrdImportMA1Presets> mPresetThread;
    std::unique_ptr<thrdImportMA1Sequence> mSequenceThread;
    bool mFilesProcessed = false;
    bool mBuildTrackedCueData = false;
    bool mUserCancelled = false;
    bool mClosing = false;
    // CheckThreads is running (a box or question of it may be open).
    bool mChecking = false;
    ImportRunEnd mRunEnd;
    // The boxes of the files kept out so far.
    QStringList mKeptOutBoxes;
    // The show's reason when it refused every commit of a file.
    QString mNothingStoredReason;
    // Whether the show holds rows of a file of the run.
    bool mStoredRows = false;

    ImportProgressControls mControls;
};
