#pragma once

#include "imports/IConsoleDataHost.h"
#include "imports/MultiFileImportProgressDialog.h"
#include "imports/ReplacedKinds.h"
#include "imports/ma3/CMA3XMLAnalysisInfo.h"
#include "imports/ma3/MA3ImportProgress.h"
#include "imports/ma3/MA3ImportRun.h"

#include <QString>
#include <functional>
#include <memory>

class IConsoleDataHost;
class thrdImportMA3;
struct DocContext;

// The modal progress of a grandMA3 import: the export files are handled one
// after another, each classified by its name and an analysis pass, checked
// against what the show holds, and imported by its own thread, while a 150 ms
// timer shows what the thread reports and starts the next file once it has
// finished. A replace the user agreed to is tried before the file's thread
// starts, all of an object's tables in one step, and then waits in the thread
// to go in with the first of the file's rows the show takes: when the show
// refuses the removal, the file is not imported beside the old rows; when it
// takes none of the file's rows, it keeps them. A file of which the show holds
// nothing (its every commit refused, or every row of a replacing object) is
// told in a box once its thread has ended, and so is one of which it refused
// some rows, with how many: one box a file, each bringing one kind. Cancel
// stops the running file before its next chunk and starts no other. The run's
// log reaches the context's import log when the dialog closes, its error
// lines flagged.
class dlogConsoleImportProgressMA3 : public MultiFileImportProgressDialog {
    Q_OBJECT
public:
    dlogConsoleImportProgressMA3(IConsoleDataHost& host, DocContext& ctx, QWidget* parent = nullptr);
    ~dlogConsoleImportProgressMA3() override;

    // Imports the files in this order and returns once the dialog has closed;
    // true when a sequence was imported (the tracked data needs rebuilding).
    bool ProcessFileList(const QStringList& files);

    void StartNextThread() override;
    void UpdateDialogUI() override;
    bool ImportThreadRunning() const;

    // The replace checks, for the file whose thread is made (StartNextThread
    // makes it first): true when the show holds the object and the user keeps
    // it (the file is skipped); false to import, the removal of the old rows
    // the user agreed to replace waiting in the file's thread. A removal the
    // show refused is logged as an error, keeps the file out and is told in a
    // box that says so, with the show's reason.
    bool SequenceIsInDatabase(const CMA3XMLAnalysisInfo* info);
    bool StageIsInDatabase(const CMA3XMLAnalysisInfo* info);
    bool PresetIsInDatabase(const CMA3XMLAnalysisInfo* info);

    MA3ImportProgress& Progress() { return *mProgress; }
    MA3ImportRun& ImportRun() { return mRun; }

protected:
    void TakeFinishedWorker() override;
    bool HasWorker() const override { return mImportThread != nullptr; }
    void CancelWorker() override;
    void WriteLog() override;

private:
    enum class Answer { Keep, Replace, ReplaceAll };
    Answer askReplace(const QString& message, const QString& explanation);
    // The thread of the file the step takes, not started yet: its replace
    // check leaves the removal in it.
    void prepareThread();
    void importFile(const QString& path, const QString& prefix, const QString& type);
    // The removal of the rows of `kind` an object the user agreed to replace,
    // all of its tables in one step, tried now and left waiting in the file's
    // thread. Refused: logged, the file kept out and told in a box; false.
    bool replaceRows(const QString& kind, const ReplacedKinds::Removal& remove);
    // The show's context with the console a file of the import makes the show's.
    DocContext grandMA3Console() const;

    std::shared_ptr<MA3ImportProgress> mProgress;
    MA3ImportRun mRun;
    std::unique_ptr<thrdImportMA3> mImportThread;
    QString mThreadFile;
    QString mThreadType;
    // The current file's replace check could not remove the old rows.
    bool mReplaceFailed = false;
    bool mYesToAllStageReplace = false;
    bool mYesToAllPresetReplace = false;
    bool mLastPresetImportUpdated = false;
};
