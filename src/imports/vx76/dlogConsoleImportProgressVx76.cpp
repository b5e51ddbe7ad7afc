/*
 * Runs one import on a worker thread behind a modal dialog. ProcessFile checks its input, fills
 * the run's context, starts the worker and then blocks in the modal loop, while CheckThread polls
 * for the worker's end, collects its results and closes the dialog.
 */
#include "imports/vx76/dlogConsoleImportProgressVx76.h"

#include "imports/DocContext.h"
#include "imports/IConsoleDataHost.h"
#include "imports/vx76/thrdImportVx76XML.h"
#include "platform/prompts/Prompts.h"

#include <QFileInfo>

dlogConsoleImportProgressVx76::dlogConsoleImportProgressVx76(IConsoleDataHost& host, QWidget* parent)
    : Vx76ProgressDialogBase(QStringLiteral("dlogConsoleImportProgressVx76"), QStringLiteral("Import Progess"), false, parent),
      mHost(host)
{}

dlogConsoleImportProgressVx76::~dlogConsoleImportProgressVx76()
{
    if (mImportThread)
        mImportThread->StopAndWait();
}

void dlogConsoleImportProgressVx76::ProcessFile(const QString& path, DocContext& ctx, bool replace)
{
    // Only the address is kept: the caller's context must live until the dialog has closed, since
    // CheckThread uses it for the end steps.
    mCtx = &ctx;
    if (path.isEmpty() || !QFileInfo::exists(path) || !ctx.db) {
        Refuse(QStringLiteral("ERROR: Vx76 XML Import Invalid Parameters."));
        return;
    }
    SetFileName(path);
    Vx76ImportContext run;
    run.doc = ctx;
    // Set on the run's own context; the caller's keeps its format here.
    run.doc.consoleDataFormat = Vx76ImportContext::kConsoleDataFormat;
    run.replaceData = replace;
    run.progress = State();
    run.documentOptions = modVx76DocumentImport::Options();
    mImportThread = std::make_unique<thrdImportVx76XML>();
    if (!mImportThread->ProcessFile(path, run)) {
        // Without a worker object WorkerRunning answers false and the destructor has nothing to
        // wait for.
        mImportThread.reset();
        Refuse(QStringLiteral("ERROR: Vx76 XML Import Failed to Start Thread."));
        return;
    }
    StartTimer();
    RunModal();
}

bool dlogConsoleImportProgressVx76::WorkerRunning() const { return mImportThread && !mImportThread->IsDone(); }

void dlogConsoleImportProgressVx76::pushCancel_Action()
{
    if (mImportThread)
        mImportThread->CancelThread();
}

void dlogConsoleImportProgressVx76::CheckThread()
{
    if (!mImportThread || !mImportThread->IsDone())
        return;
    StopTimer();
    // Done but not finished means the worker stopped early, so its error is logged, or a general
    // line if it left none.
    if (!mImportThread->IsThreadFinished()) {
        const QString message = mImportThread->ErrorMessage();
        LogText(QStringLiteral("ERROR: ") + (message.isEmpty() ? QStringLiteral("Vx76 XML Import stopped.") : message));
    }
    mStored = mImportThread->IsThreadFinished() && mImportThread->Outcome() == modVx76DocumentImport::Outcome::Stored;
    const bool showChanged = mImportThread->Context().ShowChanged();
    // Every run that ended, a refused file's included.
    RunShowEndSteps(mHost, *mCtx, showChanged);
    // Read before the reset below destroys the worker and its context; the box itself waits until
    // Finish has been called.
    const QString keptOut = mImportThread->IsThreadFinished() ? mImportThread->Context().KeptOutMessage() : QString();
    mImportThread.reset();
    Finish();
    if (!keptOut.isEmpty())
        Prompts::instance().MsgBox(keptOut);
}
