/*
 * Runs the analysis of one file on a worker thread while a modal window shows its percentage.
 * ProcessFile starts the thread and blocks in RunModal; CheckThread refreshes the percentage until
 * the thread reports its end, then copies out error and result and finishes the dialog. Closing
 * early goes through the same CheckThread after a cancel and a wait.
 */
#include "imports/vx76/stream/dlogAnalysisProgressVx76.h"

#include "imports/vx76/stream/thrdXMLAnalysis.h"
#include "platform/text/FwTicks.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

dlogAnalysisProgressVx76::dlogAnalysisProgressVx76(QWidget* parent)
    : Vx76ProgressDialogBase(QStringLiteral("dlogAnalysisProgressVx76"), QStringLiteral("Analysis Progess"), false, parent)
{}

dlogAnalysisProgressVx76::~dlogAnalysisProgressVx76() = default;

void dlogAnalysisProgressVx76::ProcessFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        LogText(QStringLiteral("ERROR: Vx76 XML Analysis Invalid Parameters."));
        return;
    }
    SetFileName(path);
    mAnalysisThread = std::make_unique<thrdXMLAnalysis>();
    mAnalysisThread->mStartTicks = FwTicks::Ticks();
    SetProgressMaximum(100);
    SetLine1(QStringLiteral("Analysing Vx76 xml file - ") + FileName());
    mAnalysisThread->ProcessFile(path);
    StartTimer();
    RunModal();
}

void dlogAnalysisProgressVx76::CheckThread()
{
    if (!mAnalysisThread)
        return;
    if (!mAnalysisThread->ThreadFinished()) {
        SetProgressValue(mAnalysisThread->GetProgressPercent());
        return;
    }
    // The thread is joined before its error and result are read, and these are copied before the
    // reset below destroys it. The null pointer then makes WorkerRunning false and a repeated
    // CheckThread return at once.
    mAnalysisThread->Wait();
    LogText(ElapsedMinutesLine(QStringLiteral("Analysis took"), mAnalysisThread->mStartTicks));
    mError = mAnalysisThread->Error();
    mErrorMessage = mAnalysisThread->ErrorMessage();
    if (mError)
        LogText(mErrorMessage);
    mResult = mAnalysisThread->Result();
    mAnalysisThread.reset();
    Finish();
}

bool dlogAnalysisProgressVx76::CloseWhileRunning()
{
    // A thread left running would write this file's findings into a later
    // analysis, so closing stops it; the command then tests what was found.
    mAnalysisThread->CancelAnalysis();
    mCancelled = true;
    mAnalysisThread->Wait();
    CheckThread();
    return true;
}
