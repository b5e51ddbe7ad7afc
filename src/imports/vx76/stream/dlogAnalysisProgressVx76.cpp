#include "imports/vx76/stream/dlogAnalysisProgressVx76.h"

#include "common/modAppGlobals.h"
#include "imports/vx76/stream/thrdXMLAnalysis.h"
#include "platform/FwTicks.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

dlogAnalysisProgressVx76::dlogAnalysisProgressVx76(QWidget* parent)
    : dlogVx76StreamProgress(QStringLiteral("Analysis Progess"), parent)
{
    setObjectName(QStringLiteral("dlogAnalysisProgressVx76"));
    mControls.pushCancel->setEnabled(false);
    connect(mControls.pushCancel, &QPushButton::clicked, this, [this] { cancelWorker(); });
}

dlogAnalysisProgressVx76::~dlogAnalysisProgressVx76() = default;

void dlogAnalysisProgressVx76::ProcessFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        LogText(QStringLiteral("ERROR: Vx76 XML Analysis Invalid Parameters."));
        modAppGlobals::WriteDebugLog(QStringLiteral("ERROR: Vx76 XML Analysis Invalid Parameters."), true);
        return;
    }
    mFileName = QFileInfo(path).fileName();
    mAnalysisThread = std::make_unique<thrdXMLAnalysis>();
    mAnalysisThread->mStartTicks = FwTicks::Ticks();
    SetProgressMaximum(100);
    SetLine1(QStringLiteral("Analysing Vx76 xml file - ") + mFileName);
    mAnalysisThread->ProcessFile(path);
    runModal();
}

void dlogAnalysisProgressVx76::CheckThread()
{
    if (!mAnalysisThread)
        return;
    if (!mAnalysisThread->ThreadFinished()) {
        SetProgressValue(mAnalysisThread->GetProgressPercent());
        return;
    }
    mAnalysisThread->Wait();
    LogText(QStringLiteral("Analysis took = ") + ElapsedMinutes(mAnalysisThread->mStartTicks) + QStringLiteral(" minutes."));
    mError = mAnalysisThread->Error();
    mErrorMessage = mAnalysisThread->ErrorMessage();
    if (mError)
        LogText(mErrorMessage);
    mResult = mAnalysisThread->Result();
    mAnalysisThread.reset();
    mControls.timrUIUpdate->stop();
    accept();
}

bool dlogAnalysisProgressVx76::cancelWorker()
{
    if (!mAnalysisThread)
        return false;
    mAnalysisThread->CancelAnalysis();
    mCancelled = true;
    return true;
}

void dlogAnalysisProgressVx76::waitForWorker()
{
    if (mAnalysisThread)
        mAnalysisThread->Wait();
}
