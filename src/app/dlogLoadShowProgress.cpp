/*
 * Displays loading progress in a modeless window that the loading code updates through its
 * setters. A half-second timer repaints the labels and the bar and writes the stored action text
 * back, so the display keeps up whenever the event loop gets a turn.
 */
#include "app/dlogLoadShowProgress.h"

#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/FwDelay.h"
#include "platform/widgets/FwProgressBar.h"

#include <QLabel>
#include <QTimer>

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry, bool centred)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    if (centred)
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return l;
}

} // namespace

dlogLoadShowProgress::dlogLoadShowProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogLoadShowProgress"));
    setWindowTitle(QStringLiteral("Load Show"));
    WindowFrame::Apply(this, WindowFrame::Kind::Modal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(382, 150));

    mTitle = makeLabel(this, "textTitle", QStringLiteral("Loading Show..."), QRect(139, 14, 105, 20), false);
    mShowName = makeLabel(this, "textShowName", QStringLiteral("show name"), QRect(27, 46, 328, 20), true);
    mAction = makeLabel(this, "textAction", QStringLiteral("action 1"), QRect(27, 78, 328, 20), true);
    mProgress = new FwProgressBar(this);
    mProgress->setObjectName(QStringLiteral("progLoadProgress"));
    mProgress->setGeometry(27, 110, 328, 20);

    // Runs from construction on, even before the dialog is shown. Timeouts arrive only while
    // events are processed, so a long step without that freezes the display.
    mRefresh = new QTimer(this);
    mRefresh->setObjectName(QStringLiteral("timrRefresh"));
    mRefresh->setInterval(500);
    connect(mRefresh, &QTimer::timeout, this, &dlogLoadShowProgress::timrRefresh_Action);
    mRefresh->start();

    // No cancel: Escape leaves the dialog to its opener.
    DialogKeys::Set(this, nullptr, nullptr);
}

// Returns to the caller instead of waiting for the dialog to close. The repaint draws the window
// at once, since a load that follows directly might not let the event loop paint it.
void dlogLoadShowProgress::ShowDialog()
{
    DialogOwner::StandOver(this);
    show();
    repaint();
    DelayMBS(0.5);
}

void dlogLoadShowProgress::SetShowName(const QString& name) { mShowName->setText(name); }

// Both copies are needed: the label changes now, and mActionText is what each timer tick writes
// back. A text put straight into the label would last at most until the next tick.
void dlogLoadShowProgress::SetAction(const QString& text)
{
    mAction->setText(text);
    mActionText = text;
}

void dlogLoadShowProgress::SetTitle(const QString& text) { mTitle->setText(text); }

void dlogLoadShowProgress::timrRefresh_Action()
{
    mProgress->Refresh();
    mAction->setText(mActionText);
    mAction->repaint();
    mShowName->repaint();
    mTitle->repaint();
    update();
}
