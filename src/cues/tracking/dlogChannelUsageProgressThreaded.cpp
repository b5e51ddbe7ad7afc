/*
 * Keeps the user in front of a pass that runs elsewhere, without ever ending that pass itself.
 * ShowDialog blocks in exec while timer ticks copy the shared report into the bar and ask the view
 * whether the pass is over. Pressing Cancel only sets a flag; a later tick turns it into
 * CancelThread, and the window stays up until CheckThread answers true.
 */
#include "cues/tracking/dlogChannelUsageProgressThreaded.h"

#include "cues/tracking/IChannelUsagePass.h"
#include "cues/tracking/ProgressReport.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwProgressBar.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

dlogChannelUsageProgressThreaded::dlogChannelUsageProgressThreaded(QWidget* parent)
    : QDialog(parent), mProgress(std::make_shared<ProgressReport>())
{
    setObjectName(QStringLiteral("dlogChannelUsageProgressThreaded"));
    setWindowTitle(QStringLiteral("Processing..."));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(430, 118));

    mBar = new FwProgressBar(this);
    mBar->setObjectName(QStringLiteral("progProgressBar"));
    mBar->setGeometry(20, 46, 390, 20);
    mBar->SetMaximum(100);
    mLabel = new QLabel(QStringLiteral("Processing..."), this);
    mLabel->setObjectName(QStringLiteral("StaticText1"));
    mLabel->setGeometry(165, 14, 100, 20);
    mLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mCancel->setObjectName(QStringLiteral("pushCancel"));
    mCancel->setGeometry(330, 78, 80, 20);
    // Cancel is neither the default nor the cancel button: Return and Escape press nothing.
    DialogKeys::Set(this, nullptr, nullptr);
    connect(mCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });

    mTimer = new QTimer(this);
    mTimer->setObjectName(QStringLiteral("timrUIUpdate"));
    mTimer->setInterval(200);
    connect(mTimer, &QTimer::timeout, this, &dlogChannelUsageProgressThreaded::timrUIUpdate_Action);
}

dlogChannelUsageProgressThreaded::~dlogChannelUsageProgressThreaded() = default;

void dlogChannelUsageProgressThreaded::showEvent(QShowEvent* event)
{
    // Without this reset, a Cancel from an earlier showing would cancel the next pass on its first
    // tick.
    mCancelled = false;
    QDialog::showEvent(event);
}

void dlogChannelUsageProgressThreaded::ShowDialog(std::shared_ptr<IChannelUsagePass> view)
{
    // Held until the next ShowDialog or the destructor, so the view outlives exec.
    mView = std::move(view);
    // Must come before exec, which does not return until the dialog closes; its event loop
    // delivers the ticks.
    mTimer->start();
    exec();
    mTimer->stop();
}

void dlogChannelUsageProgressThreaded::SetProgressMaximum(int64_t value) { mProgress->SetProgressMaximum(value); }
void dlogChannelUsageProgressThreaded::SetProgressValue(int64_t value) { mProgress->SetProgressValue(value); }

void dlogChannelUsageProgressThreaded::timrUIUpdate_Action()
{
    const int64_t maximum = mProgress->ProgressMaximum();
    // A negative maximum is shown as 0. The report counts in 64 bits but the bar takes an int, so
    // the maximum has to fit in one.
    if (mBar->Maximum() != maximum)
        mBar->SetMaximum(int(std::max<int64_t>(maximum, 0)));
    const double value = double(mProgress->ProgressValue());
    if (mBar->value() != value)
        mBar->SetValue(value);
    if (!mView)
        return;
    if (mView->CheckThread()) {
        mTimer->stop();
        accept();
    }
    // The flag stays set, so CancelThread is called again on each tick until the pass ends.
    if (mCancelled)
        mView->CancelThread();
}
