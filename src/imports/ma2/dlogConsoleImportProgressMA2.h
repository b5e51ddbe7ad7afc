#pragma once

#include "imports/ma2/MA2ImportProgress.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

class FwProgressBar;
class IConsoleDataHost;
class QLabel;
class QPushButton;
class QTimer;
class thrdImportMA2Frame;
struct DocContext;

namespace modMA2 {
class MA2ParseSession;
}

// The modal progress of a grandMA2 import: the export files are typed and
// imported one after another, each by the import thread of its export type,
// while a 200 ms timer shows what the thread reports and starts the next file
// once it has finished. Cancel lets the running file end, starts no other and
// tells the user. The run's log reaches the context's import log when the
// dialog closes, its error lines flagged. One parse session serves the whole
// run; it is emptied before and after.
class dlogConsoleImportProgressMA2 : public QDialog {
    Q_OBJECT
public:
    dlogConsoleImportProgressMA2(IConsoleDataHost& host, DocContext& ctx, QWidget* parent = nullptr);
    ~dlogConsoleImportProgressMA2() override;

    // Imports the files in this order and returns once the dialog has closed;
    // true when a sequence was imported (the tracked data needs rebuilding).
    bool ProcessFileList(const QStringList& files);

    // The sequence's rows are in the show: asks whether this import replaces them.
    // False: import (replacing them); true: the user chose Cancel, skip the file.
    bool SequenceIsInDatabase(const QString& sequenceID);

    void StartNextThread();
    void CheckThreads();
    void Action_Cancel();
    void UpdateDialogUI();
    bool ImportThreadRunning() const;

    modMA2::MA2ImportProgress& Progress() { return mProgress; }
    bool UserCancelled() const { return mUserCancelled; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void timrUIUpdate_Action();
    void writeLog();
    void finish();

    IConsoleDataHost& mHost;
    DocContext& mCtx;
    modMA2::MA2ImportProgress mProgress;
    std::unique_ptr<modMA2::MA2ParseSession> mSession;
    std::unique_ptr<thrdImportMA2Frame> mThread;
    bool mThreadIsSequence = false;
    QStringList mFileList;
    int mFilePointer = 0;
    bool mFilesProcessed = false;
    bool mBuildTrackedCueData = false;
    bool mUserCancelled = false;
    bool mYesToAllSequenceReplace = false;
    bool mFormatWritten = false;

    QLabel* textLine1;
    QLabel* textLine2;
    QLabel* textLine3;
    FwProgressBar* progTotalProgressBar;
    FwProgressBar* progProgressBar;
    QPushButton* pushCancel;
    QTimer* timrUIUpdate;
};
