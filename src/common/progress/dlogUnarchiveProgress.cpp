/*
 * Builds the dialog and then polls: the timer starts inside the constructor, and its ticks
 * overwrite the bar and the label from the public fields. Those fields are plain values without a
 * lock, so they have to be written on the thread that runs the timer, and a change appears at the
 * next tick.
 */
#include "common/progress/dlogUnarchiveProgress.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwProgressBar.h"

#include <QLabel>
#include <QTimer>

dlogUnarchiveProgress::dlogUnarchiveProgress(QWidget* parent)
    : QDialog(parent), mTextActionText(new QLabel(QStringLiteral("Decompressing..."), this)),
      mProgProgressBar(new FwProgressBar(this)), mTimrUIUpdate(new QTimer(this))
{
    setObjectName(QStringLiteral("dlogUnarchiveProgress"));
    setWindowTitle(QStringLiteral("Decompression Progress"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(361, 86));
    mTextActionText->setObjectName(QStringLiteral("textActionText"));
    mTextActionText->setGeometry(20, 14, 321, 20);
    mTextActionText->setAlignment(Qt::AlignCenter);
    mTextActionText->setWordWrap(true);
    mProgProgressBar->setObjectName(QStringLiteral("progProgressBar"));
    mProgProgressBar->setGeometry(20, 46, 321, 20);
    mProgProgressBar->SetMaximum(0);
    mProgProgressBar->SetValue(0);
    mTimrUIUpdate->setObjectName(QStringLiteral("timrUIUpdate"));
    mTimrUIUpdate->setInterval(200);
    connect(mTimrUIUpdate, &QTimer::timeout, this, &dlogUnarchiveProgress::timrUIUpdate_Action);
    // Started last, once the controls and the connection that the ticks rely on are in place.
    Event_Open();
}

void dlogUnarchiveProgress::Event_Open()
{
    mTimrUIUpdate->setSingleShot(false);
    mTimrUIUpdate->start();
}

void dlogUnarchiveProgress::timrUIUpdate_Action() { Timer_Action(); }

void dlogUnarchiveProgress::Timer_Action()
{
    mProgProgressBar->SetMaximum(mProgressMaximum);
    mProgProgressBar->SetValue(double(mProgress));
    // The label's initial text lasts until the first tick; from then on it follows mActionText,
    // even when that is empty.
    mTextActionText->setText(mActionText);
}
