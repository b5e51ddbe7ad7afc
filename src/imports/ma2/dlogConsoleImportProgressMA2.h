#pragma once

#include "imports/IConsoleDataHost.h"
#include "imports/ImportRunEnd.h"
#include "imports/MultiFileImportProgressDialog.h"
#include "imports/ma2/MA2ImportProgress.h"

#include <QString>
#include <memory>

class thrdImportMA2Frame;
struct DocContext;

namespace modMA2 {
class MA2ParseSession;
}

// The modal progress of a grandMA2 import: the export files are typed and
// imported one after another, each by the import thread of its export type,
// on a 200 ms timer. The run's log lines keep their error flags; a file kept
// out because the show would not give up the rows it replaces, or would not
// take its console, is also told in a box once its thread has ended. What
// the show did not take of the other files (rows it refused, and the kinds
// of the files it holds none of the rows of, which keep their old rows) is
// told in one box once the run has ended, cancelled or not, or, when the
// show holds nothing of the run, as a run of which nothing is stored. One parse session serves the
// whole run; it is emptied before and after.
class dlogConsoleImportProgressMA2 : public MultiFileImportProgressDialog {
    Q_OBJECT
public:
    dlogConsoleImportProgressMA2(IConsoleDataHost& host, DocContext& ctx, QWidget* parent = nullptr);
    ~dlogConsoleImportProgressMA2() override;

    // Imports the files in this order and returns once the dialog has closed;
    // true when a sequence was imported (the tracked data needs rebuilding).
    bool ProcessFileList(const QStringList& files);

    // The sequence's rows are in the show: asks whether this import replaces them.
    // False: import (the sequence's thread replacing them); true: the user
    // chose Cancel, skip the file.
    bool SequenceIsInDatabase(const QString& sequenceID);

    void StartNextThread() override;
    void UpdateDialogUI() override;
    bool ImportThreadRunning() const;

    modMA2::MA2ImportProgress& Progress() { return mProgress; }

protected:
    void TakeFinishedWorker() override;
    bool HasWorker() const override { return mThread != nullptr; }
    void CancelWorker() override;
    void WriteLog() override;
    void Finish() override;

private:
    modMA2::MA2ImportProgress mProgress;
    std::unique_ptr<modMA2::MA2ParseSession> mSession;
    std::unique_ptr<thrdImportMA2Frame> mThread;
    bool mThreadIsSequence = false;
    // The sequence the next file's thread replaces, as the question agreed,
    // and the lines that name its removal.
    QString mReplacedSequence;
    QStringList mReplacedSequenceLines;
    // What the show did not take of the run's files (their refused rows, the
    // kinds kept with their old rows), the show's reasons, whether any file
    // lost rows, and whether the show holds anything of the run.
    ImportRunEnd mRunEnd;
    QStringList mRunReasons;
    bool mRunLostRows = false;
    bool mRunStoredRows = false;

    void tellRunEnd();
};
