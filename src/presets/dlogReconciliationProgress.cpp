/*
 * Drives a reconciliation worker from the main thread by polling. Start begins the run, hands it
 * to a thrdReconciliation and starts the timer. Each tick of CheckThread copies the worker's
 * progress into the widgets until the worker is done, then executes or discards the run, closes
 * the dialog and passes the log to showLog. A non-null mThread means the worker's end has not been
 * handled yet, and both CheckThread and the destructor go by that.
 */
#include "presets/dlogReconciliationProgress.h"

#include "commands/IDocumentWindow.h"
#include "platform/FwProgressBar.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"
#include "presets/modReconciliation.h"
#include "presets/thrdReconciliation.h"
#include "platform/PlacedWidget.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

dlogReconciliationProgress::dlogReconciliationProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogReconciliationProgress"));
    setWindowTitle(QStringLiteral("Reconciliation Progess"));
    setFixedSize(458, 214);
    setModal(true);
    mTextLine1 = Placed(new QLabel(this), "textLine1", QRect(20, 20, 418, 20));
    mTextLine2 = Placed(new QLabel(this), "textLine2", QRect(20, 52, 418, 20));
    mTextLine3 = Placed(new QLabel(this), "textLine3", QRect(20, 84, 418, 20));
    mProgress = Placed(new FwProgressBar(this), "progReconciliation", QRect(20, 124, 418, 20));
    // The steps never look at a cancel request while they run.
    mPushCancel = Placed(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", QRect(358, 174, 80, 20));
    mPushCancel->setEnabled(false);
    mTimrUIUpdate = new QTimer(this);
    mTimrUIUpdate->setObjectName(QStringLiteral("timrUIUpdate"));
    mTimrUIUpdate->setInterval(500);
    connect(mTimrUIUpdate, &QTimer::timeout, this, [this] { CheckThread(); });
}

dlogReconciliationProgress::~dlogReconciliationProgress()
{
    // True only when the dialog dies before CheckThread has handled the end. The worker is waited
    // for before the run is discarded, because it was built on that run and could still be using
    // it.
    if (mThread) {
        mThread->CancelThread();
        mThread->StopAndWait();
        modReconciliation::DiscardReconciliation();
    }
}

bool dlogReconciliationProgress::Start(const CReconcileDialogState& options, PresetList presets)
{
    try {
        if (!modReconciliation::BeginReconciliation(QStringLiteral("Reconcile Presets")))
            throw OrvException(QStringLiteral("a reconciliation is already running"));
        mThread = std::make_shared<thrdReconciliation>(modReconciliation::CurrentRun(), options, std::move(presets));
        if (!mThread->Start())
            throw OrvException(QStringLiteral("the thread did not start"));
    } catch (const OrvException&) {
        // Cleared so that the destructor does not try to stop a worker that never started.
        mThread.reset();
        modReconciliation::DiscardReconciliation();
        Prompts::instance().MsgBox(QStringLiteral("Unable to start reconciliation thread."));
        close();
        return false;
    }
    mTimrUIUpdate->start();
    open();
    return true;
}

void dlogReconciliationProgress::RunReconciliation(const CReconcileDialogState& options, PresetList presets)
{
    // Start has already shown the dialog with open(); exec() adds the wait. After a failed start
    // no timer runs, so nothing would end that wait.
    if (Start(options, std::move(presets)))
        exec();
}

void dlogReconciliationProgress::CheckThread()
{
    if (!mThread)
        return;
    const auto progress = mThread->GetProgress();
    mTextLine1->setText(progress.text);
    mProgress->SetMaximum(int(progress.maximum));
    mProgress->SetValue(double(progress.value));
    if (!mThread->IsDone())
        return;
    mTimrUIUpdate->stop();
    // Moving the pointer out leaves mThread null, so a further tick returns at once and the
    // destructor does not discard a run already settled here. The local pointer keeps the worker
    // alive for the state and message read below.
    const std::shared_ptr<thrdReconciliation> thread = std::move(mThread);
    QString log = modReconciliation::GetReconciliationLog();
    // IsDone also covers cancelled and failed ends; only a finished worker gets its commands
    // executed.
    if (thread->IsThreadFinished()) {
        if (IDocumentWindow* window = IDocumentWindow::Current())
            window->MakeShowDocumentDirty();
        modReconciliation::ExecuteReconciliationCommands();
    } else {
        modReconciliation::DiscardReconciliation();
        log += thread->GetState() == thrdReconciliation::State::Cancelled
                   ? QStringLiteral("Reconciliation cancelled: nothing was changed.\n")
                   : QStringLiteral("Reconciliation ended with an error, nothing was changed: ") + thread->ErrorMessage()
                         + QLatin1Char('\n');
    }
    accept();
    showLog(log);
}

void dlogReconciliationProgress::showLog(const QString& log)
{
    if (mLogPresenter) {
        mLogPresenter(log);
        return;
    }
    // Parented to the dialog's own parent, so the log stays open when this dialog is destroyed.
    auto* window = new QDialog(parentWidget());
    window->setObjectName(QStringLiteral("windReconciliationLog"));
    window->setWindowTitle(QStringLiteral("Reconciliation Log"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    auto* text = new QPlainTextEdit(log, window);
    text->setObjectName(QStringLiteral("textLog"));
    text->setReadOnly(true);
    layout->addWidget(text);
    window->resize(600, 400);
    window->show();
}
