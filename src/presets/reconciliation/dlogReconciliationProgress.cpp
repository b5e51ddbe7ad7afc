/*
 * Runs a reconciliation on a worker behind a modal window and settles its outcome on the main
 * thread. Start obtains the run and the worker; from then on a repeating timer drives everything:
 * each tick moves the worker's report into the stored progress state, from there into the
 * controls, and then tests for the end. A set mThread means the outcome is not settled yet, and
 * closing, rejecting and destruction all consult it. A run is compared with the module's current
 * one before it is discarded, so that a run begun elsewhere is left alone.
 */
#include "presets/reconciliation/dlogReconciliationProgress.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "commands/IDocumentWindow.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/PlacedWidget.h"
#include "platform/prompts/Prompts.h"
#include "presets/reconciliation/ReconciliationRun.h"
#include "presets/reconciliation/modReconciliation.h"
#include "presets/reconciliation/thrdReconciliation.h"
#include "presets/reconciliation/windReconciliationLog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// One factory shared by all dialogs. As a function-local static it is built on first use, so a
// call during static initialisation finds it ready.
dlogReconciliationProgress::WorkerFactory& workerFactory()
{
    static dlogReconciliationProgress::WorkerFactory factory;
    return factory;
}

// An empty std::function tests false, so setting an empty factory brings back thrdReconciliation.
// The list is moved in just one of the two branches.
std::shared_ptr<WorkerThread> makeWorker(const std::shared_ptr<ReconciliationRun>& run, const CReconcileDialogState& options,
                                         dlogReconciliationProgress::PresetList presets)
{
    if (workerFactory())
        return workerFactory()(run, options, std::move(presets));
    return std::make_shared<thrdReconciliation>(run, options, std::move(presets));
}

} // namespace

void dlogReconciliationProgress::SetWorkerFactory(WorkerFactory factory) { workerFactory() = std::move(factory); }

dlogReconciliationProgress::dlogReconciliationProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogReconciliationProgress"));
    setWindowTitle(QStringLiteral("Reconciliation Progess"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(458, 214));
    mTextLine1 = Placed(new QLabel(this), "textLine1", QRect(20, 14, 418, 20));
    mTextLine2 = Placed(new QLabel(this), "textLine2", QRect(20, 46, 418, 20));
    mTextLine3 = Placed(new QLabel(this), "textLine3", QRect(20, 78, 418, 20));
    for (QLabel* line : {mTextLine1, mTextLine2, mTextLine3})
        line->setAlignment(Qt::AlignCenter);
    // The steps never look at a cancel request while they run.
    mPushCancel = Placed(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", QRect(358, 174, 80, 20));
    mPushCancel->setEnabled(false);
    // Cancel is neither the default nor the cancel button.
    DialogKeys::Set(this, nullptr, nullptr);
    mTotal = Placed(new FwProgressBar(this), "progTotalProgressBar", QRect(20, 110, 418, 20));
    mItem = Placed(new FwProgressBar(this), "progProgressBar", QRect(20, 142, 418, 20));
    // These maxima hold until the first tick, when UpdateDialogUI replaces them with the ones in
    // mState.
    mTotal->SetMaximum(100);
    mItem->SetMaximum(100);
    mTimrUIUpdate = new QTimer(this);
    mTimrUIUpdate->setObjectName(QStringLiteral("timrUIUpdate"));
    mTimrUIUpdate->setInterval(500);
    connect(mTimrUIUpdate, &QTimer::timeout, this, [this] { timrUIUpdate_Action(); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
}

// mThread is still set here only if CheckThread has not settled the run. The worker is waited for
// first, because it was handed the run that is discarded next.
dlogReconciliationProgress::~dlogReconciliationProgress()
{
    if (mThread) {
        mThread->StopAndWait();
        mThread.reset();
        if (modReconciliation::CurrentRun() == mRun)
            modReconciliation::DiscardReconciliation();
    }
}

bool dlogReconciliationProgress::Start(const CReconcileDialogState& options, PresetList presets)
{
    try {
        // On a refusal mRun has not been taken yet, so the handler below skips the discard and the
        // run already in progress stays untouched.
        if (!modReconciliation::BeginReconciliation(QStringLiteral("Reconcile Presets")))
            throw OrvException(QStringLiteral("a reconciliation is already running"));
        mRun = modReconciliation::CurrentRun();
        mThread = makeWorker(mRun, options, std::move(presets));
        if (!mThread || !mThread->Start())
            throw OrvException(QStringLiteral("the thread did not start"));
    } catch (const OrvException&) {
        // Must precede close(): closeEvent ignores the request as long as a worker counts as
        // running.
        mThread.reset();
        if (mRun && modReconciliation::CurrentRun() == mRun)
            modReconciliation::DiscardReconciliation();
        mRun.reset();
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
    if (Start(options, std::move(presets)))
        exec();
}

void dlogReconciliationProgress::UpdateDialogUI()
{
    // Each maximum goes in before its value, so the value meets a bar already scaled for it.
    mItem->SetMaximum(mState.ProgressMaximum());
    mItem->SetValue(double(mState.ProgressValue()));
    mTotal->SetMaximum(mState.TotalProgressMaximum());
    mTotal->SetValue(double(mState.TotalProgressValue()));
    mTextLine1->setText(mState.Line1());
    mTextLine2->setText(mState.Line2());
    mTextLine3->setText(mState.Line3());
}

void dlogReconciliationProgress::timrUIUpdate_Action()
{
    // The worker publishes its step and count; they reach the controls
    // through the dialog's setters, as every progress dialog's reports do.
    if (mThread) {
        // Copied before CheckThread runs, so the tick that finds the worker done still shows its
        // last report. A worker ending 600 ms after the start is noticed by the second tick, at
        // about 1000 ms.
        const auto progress = mThread->GetProgress();
        SetLine1(progress.text);
        SetProgressMaximum(progress.maximum);
        SetProgressValue(progress.value);
    }
    UpdateDialogUI();
    CheckThread();
}

void dlogReconciliationProgress::pushCancel_Action()
{
    if (!mThread)
        return;
    mThread->Cancel();
}

// Also false before Start and once the end is settled, which lets closeEvent and reject go through
// then.
bool dlogReconciliationProgress::workerRunning() const { return mThread && !mThread->IsDone(); }

void dlogReconciliationProgress::CheckThread()
{
    if (!mThread || !mThread->IsDone())
        return;
    mTimrUIUpdate->stop();
    // Emptying both members settles the run once: a further call returns at the first test, and
    // the destructor finds nothing to discard. The locals keep worker and run alive for the state
    // and error text read below.
    const std::shared_ptr<WorkerThread> thread = std::move(mThread);
    const std::shared_ptr<ReconciliationRun> run = std::move(mRun);
    // The module's current run is this dialog's run: Begin refuses a second
    // while a worker is busy with it.
    const bool current = run && modReconciliation::CurrentRun() == run;
    // Taken before the run is executed or discarded. A finished current run has it replaced by the
    // module's log, read after execution; a cancelled or failed one gets a closing line appended.
    QString log = run ? run->LogText() : QString();
    if (thread->GetState() == WorkerThread::State::Finished) {
        if (current) {
            // Without a document window there is nothing to mark, but the commands are still
            // executed.
            if (IDocumentWindow* window = IDocumentWindow::Current())
                window->MakeShowDocumentDirty();
            modReconciliation::ExecuteReconciliationCommands();
            log = modReconciliation::GetReconciliationLog();
        }
    } else {
        if (current)
            modReconciliation::DiscardReconciliation();
        log += thread->GetState() == WorkerThread::State::Cancelled
                   ? QStringLiteral("Reconciliation cancelled: nothing was changed.\n")
                   : QStringLiteral("Reconciliation ended with an error, nothing was changed: ") + thread->ErrorMessage()
                         + QLatin1Char('\n');
    }
    // Closed before the log appears, since an open modal dialog would block input to that window.
    accept();
    showLog(log);
}

void dlogReconciliationProgress::closeEvent(QCloseEvent* event)
{
    // The run's end needs the dialog: closing it now would leave the
    // collected commands neither executed nor dropped.
    if (workerRunning()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// QDialog sends Escape straight here without a close event, so the test in closeEvent alone would
// not hold the dialog open.
void dlogReconciliationProgress::reject()
{
    if (workerRunning())
        return;
    QDialog::reject();
}

void dlogReconciliationProgress::showLog(const QString& log)
{
    if (mLogPresenter) {
        mLogPresenter(log);
        return;
    }
    // No parent is passed, so the log window is not destroyed along with this dialog.
    auto* window = new windReconciliationLog(log);
    window->show();
    window->raise();
}
