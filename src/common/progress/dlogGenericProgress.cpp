/*
 * Builds a small fixed-size dialog around one bar, which a 500 ms timer refreshes from
 * construction on. The opener calls ShowDialog, then moves the bar through its accessor; ticks
 * reach the bar when the event loop runs.
 */
#include "common/progress/dlogGenericProgress.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/FwDelay.h"
#include "platform/widgets/FwProgressBar.h"

#include <QCloseEvent>
#include <QTimer>

dlogGenericProgress::dlogGenericProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogGenericProgress"));
    setWindowTitle(QStringLiteral("Progress"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(317, 64));

    mProgressBar = new FwProgressBar(this);
    mProgressBar->setObjectName(QStringLiteral("progProgressBar"));
    mProgressBar->setGeometry(20, 14, 277, 20);

    mRefresh = new QTimer(this);
    mRefresh->setObjectName(QStringLiteral("timrRefresh"));
    mRefresh->setInterval(500);
    connect(mRefresh, &QTimer::timeout, this, &dlogGenericProgress::timrRefresh_Action);
    mRefresh->start();

    // No cancel: Escape leaves the dialog standing while the work goes on.
    DialogKeys::Set(this, nullptr, nullptr);
}

void dlogGenericProgress::ShowDialog(const QString& title)
{
    if (!title.isEmpty())
        setWindowTitle(title);
    show();
    // Painted at once, because the caller's work may keep the event loop from painting it later.
    repaint();
    DelayMBS(0.5);
}

void dlogGenericProgress::timrRefresh_Action() { mProgressBar->Refresh(); }

void dlogGenericProgress::closeEvent(QCloseEvent* event)
{
    // A spontaneous event comes from the window system and is refused; a close() called in code is
    // not spontaneous and goes through.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
