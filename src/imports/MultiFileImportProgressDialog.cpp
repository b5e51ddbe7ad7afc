#include "imports/MultiFileImportProgressDialog.h"

#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"
#include "imports/ImportLogSink.h"
#include "platform/desktop/WindowFrame.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

MultiFileImportProgressDialog::MultiFileImportProgressDialog(IConsoleDataHost& host, DocContext& ctx, int timerIntervalMs,
                                                             QWidget* parent)
    : QDialog(parent), mHost(host), mCtx(ctx)
{
    // No title-bar box: the dialog ends by itself, after the last file or a cancel.
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    mControls = ImportProgressControls::Create(*this, timerIntervalMs);
    connect(mControls.pushCancel, &QPushButton::clicked, this, &MultiFileImportProgressDialog::Action_Cancel);
    connect(mControls.timrUIUpdate, &QTimer::timeout, this, &MultiFileImportProgressDialog::timrUIUpdate_Action);
}

MultiFileImportProgressDialog::~MultiFileImportProgressDialog() = default;

void MultiFileImportProgressDialog::timrUIUpdate_Action()
{
    UpdateDialogUI();
    CheckThreads();
}

void MultiFileImportProgressDialog::CheckThreads()
{
    TakeFinishedWorker();
    if (HasWorker())
        return;
    if (mUserCancelled) {
        mControls.timrUIUpdate->stop();
        ConsoleDataOps::TellImportCancelled(*mCtx.log, [this] { WriteLog(); });
        Finish();
        return;
    }
    if (!mFilesProcessed) {
        StartNextThread();
        return;
    }
    mControls.timrUIUpdate->stop();
    WriteLog();
    Finish();
}

void MultiFileImportProgressDialog::Action_Cancel()
{
    CancelWorker();
    mUserCancelled = true;
}

void MultiFileImportProgressDialog::closeEvent(QCloseEvent* event)
{
    // The window has no close box: a close request (the window manager's) does
    // nothing while files are left; only Cancel ends the run early.
    if (HasWorker() || !mFilesProcessed) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
