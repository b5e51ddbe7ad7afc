/*
 * Starts a tracking pass and holds the caller in LoadTrackedCueData until the pass ends or the
 * window is closed. The pass and the dialog meet only in the shared ProgressReport: the pass
 * writes counts and errors there, and each timer tick reads them for the bar and the status sink.
 * The same tick then checks the thread, stores a failure message in the report and closes the
 * dialog, so the error can be read once exec returns.
 */
#include "cues/tracking/dlogLoadingTrackingThreaded.h"

#include "cues/tracking/CTrackedCueDataThread.h"
#include "cues/tracking/ProgressReport.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwProgressBar.h"

#include <QLabel>
#include <QTimer>

dlogLoadingTrackingThreaded::dlogLoadingTrackingThreaded(StatusSink status, QWidget* parent)
    : QDialog(parent), mStatus(std::move(status)), mProgress(std::make_shared<ProgressReport>())
{
    setObjectName(QStringLiteral("dlogLoadingTrackingThreaded"));
    setWindowTitle(QStringLiteral("Tracked Cue Data"));
    WindowFrame::Apply(this, WindowFrame::Kind::Modal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(284, 86));

    mLabel = new QLabel(QStringLiteral("Loading Tracked Cue Data"), this);
    mLabel->setObjectName(QStringLiteral("StaticText1"));
    mLabel->setGeometry(20, 14, 244, 20);
    mLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mBar = new FwProgressBar(this);
    mBar->setObjectName(QStringLiteral("progLoadProgress"));
    mBar->setGeometry(20, 46, 244, 20);

    mTimer = new QTimer(this);
    mTimer->setObjectName(QStringLiteral("timrUpdateUI"));
    mTimer->setInterval(200);
    connect(mTimer, &QTimer::timeout, this, &dlogLoadingTrackingThreaded::timrUpdateUI_Action);
}

// A pass still running goes on writing into the shared report only.
dlogLoadingTrackingThreaded::~dlogLoadingTrackingThreaded() = default;

QString dlogLoadingTrackingThreaded::LoadTrackedCueData(const std::shared_ptr<CTrackedCueDataThread>& pass)
{
    // Has to precede the start, so that the pass has its report from the first count on.
    pass->SetProgressDialog(mProgress);
    mThread = pass;
    // If this throws, the timer has not started and exec is not entered.
    pass->ProcessTrackedCueData();
    mTimer->start();
    exec();
    // Needed when the user closes the window first: exec then returns while the pass is still
    // running and CheckThread has not stopped the timer.
    mTimer->stop();
    return mProgress->DatabaseError();
}

void dlogLoadingTrackingThreaded::SetProgressMaximum(int64_t value) { mProgress->SetProgressMaximum(value); }
void dlogLoadingTrackingThreaded::SetProgressValue(int64_t value) { mProgress->SetProgressValue(value); }
void dlogLoadingTrackingThreaded::SetDatabaseError(const QString& text) { mProgress->SetDatabaseError(text); }

void dlogLoadingTrackingThreaded::timrUpdateUI_Action()
{
    // Drawn before the check, so the tick that closes the dialog still shows the last counts.
    UpdateDialogUI();
    CheckThread();
}

void dlogLoadingTrackingThreaded::UpdateDialogUI()
{
    const int64_t maximum = mProgress->ProgressMaximum();
    const int64_t value = mProgress->ProgressValue();
    mBar->SetMaximum(int(std::max<int64_t>(maximum, 0)));
    mBar->SetValue(double(value));
    repaint();
    // Truncates rather than rounds: 2 of 3 gives 66.67 and shows 66. A maximum of 0, as before the
    // pass has set one, shows 0 instead of dividing by it.
    const int64_t percent = maximum == 0 ? 0 : int64_t(double(value) / double(maximum) * 100.0);
    if (mStatus)
        mStatus(QStringLiteral("Loading Tracked CueData ") + QString::number(percent) + QStringLiteral("%"), percent);
}

void dlogLoadingTrackingThreaded::CheckThread()
{
    if (!mThread || !mThread->IsDone())
        return;
    // A pass that failed never reports finished; its message is what went wrong.
    if (mThread->GetState() == WorkerThread::State::EndedWithError)
        mProgress->SetDatabaseError(mThread->ErrorMessage());
    mTimer->stop();
    // Gives up this dialog's share of the pass; a further tick would return at the test above.
    mThread.reset();
    accept();
}
