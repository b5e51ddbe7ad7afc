/*
 * Runs a cue list import on a worker while a modal dialog shows how far it is. ProcessFileThreaded
 * starts the worker and a timer and then blocks in exec, whose event loop delivers the timer
 * ticks. Each tick copies the worker's progress into the bar and then looks for one of three ends:
 * failed, cancelled or finished. mDone records that an end is being handled, which both stops
 * further checks and lets the window close.
 */
#include "imports/cuetext/dlogImportThreaded.h"

#include "imports/CCueListImportOptions.h"
#include "imports/DocContext.h"
#include "imports/cuetext/thrdImportCueListCSV.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/prompts/Prompts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

dlogImportThreaded::dlogImportThreaded(IConsoleDataHost& host, QWidget* parent) : QDialog(parent), mHost(host)
{
    setObjectName(QStringLiteral("dlogImportThreaded"));
    setWindowTitle(QStringLiteral("Import Progress"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(387, 86));
    // No button: Return and Escape press nothing; only the end of the import closes it.
    DialogKeys::Set(this, nullptr, nullptr);

    pbarProgress = new FwProgressBar(this);
    pbarProgress->setObjectName(QStringLiteral("pbarProgress"));
    pbarProgress->setGeometry(20, 14, 347, 20);
    pbarProgress->SetMaximum(100);
    pbarProgress->SetValue(0);

    lablStatus = new QLabel(QStringLiteral("Status"), this);
    lablStatus->setObjectName(QStringLiteral("lablStatus"));
    lablStatus->setAlignment(Qt::AlignCenter);
    lablStatus->setGeometry(20, 46, 347, 20);

    timrUIUpdate = new QTimer(this);
    timrUIUpdate->setObjectName(QStringLiteral("timrUIUpdate"));
    timrUIUpdate->setInterval(250);
    connect(timrUIUpdate, &QTimer::timeout, this, &dlogImportThreaded::Action_Timer);
}

dlogImportThreaded::~dlogImportThreaded()
{
    // The worker reads the show until it has stopped.
    if (mImportThread)
        mImportThread->StopAndWait();
}

void dlogImportThreaded::ProcessFileThreaded(const QString& path, const CCueListImportOptions& options, DocContext& ctx)
{
    mDone = false;
    // The new worker replaces the one of an earlier import, so a pointer taken from ImportThread()
    // before this call is no longer valid.
    mImportThread = std::make_unique<thrdImportCueListCSV>(&mHost);
    mImportThread->ProcessFile(path, options, ctx.db);
    timrUIUpdate->start();
    exec();
}

void dlogImportThreaded::Action_Timer()
{
    UpdateUI();
    CheckThreadFinished();
}

void dlogImportThreaded::UpdateUI()
{
    const int64_t maximum = mImportThread ? mImportThread->GetProgressMaximum() : 0;
    const int64_t value = mImportThread ? mImportThread->GetProgressValue() : 0;
    // Only a changed value is written to the bar, as this runs four times a second.
    if (pbarProgress->Maximum() != int(maximum))
        pbarProgress->SetMaximum(int(maximum));
    if (pbarProgress->Value() != double(value))
        pbarProgress->SetValue(double(value));
    if (!lablStatus->text().isEmpty())
        lablStatus->clear();
}

void dlogImportThreaded::CheckThreadFinished()
{
    if (!mImportThread || mDone)
        return;
    // A failure is looked for first and returns before IsThreadFinished, so nothing of a failed
    // run is applied. The dialog is closed before the message is shown.
    if (mImportThread->RunFailed()) {
        mDone = true;
        timrUIUpdate->stop();
        accept();
        // The run's failure carries the run's name ("thrdImportCueListCSV.Run").
        Prompts::instance().MsgBox(mImportThread->ErrorMessage());
        return;
    }
    // A cancelled worker (the show closing) applies nothing.
    if (mImportThread->IsDone() && mImportThread->GetState() == thrdImportCueListCSV::State::Cancelled) {
        mDone = true;
        timrUIUpdate->stop();
        accept();
        return;
    }
    // Guards the finish against a second tick while a command error dialog is up.
    mDone = true;
    const bool finished = mImportThread->IsThreadFinished();
    if (!finished) {
        // Still running: the flag is taken back so that the next tick, 250 ms later, asks again.
        mDone = false;
        return;
    }
    timrUIUpdate->stop();
    accept();
}

void dlogImportThreaded::closeEvent(QCloseEvent* event)
{
    // Until an end is reached a close request is dropped, so it cannot make exec return while the
    // worker runs.
    if (!mDone) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
