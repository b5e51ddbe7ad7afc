/*
 * Shows unpacking progress by polling: the owner writes the public fields, and a timer started
 * when the window is shown copies them to the bar and the label.
 */
#include "common/dlogUnarchiveProgress.h"

#include "platform/FwProgressBar.h"

#include <QLabel>
#include <QTimer>

dlogUnarchiveProgress::dlogUnarchiveProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogUnarchiveProgress"));
    setWindowTitle(QStringLiteral("Decompression Progress"));
    setFixedSize(361, 86);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    textActionText = new QLabel(QStringLiteral("Decompressing..."), this);
    textActionText->setObjectName(QStringLiteral("textActionText"));
    textActionText->setGeometry(20, 14, 321, 20);
    textActionText->setWordWrap(true);
    progProgressBar = new FwProgressBar(this);
    progProgressBar->setObjectName(QStringLiteral("progProgressBar"));
    progProgressBar->setGeometry(20, 46, 321, 20);
    progProgressBar->SetMaximum(0);
    progProgressBar->SetValue(0);
    timrUIUpdate = new QTimer(this);
    timrUIUpdate->setObjectName(QStringLiteral("timrUIUpdate"));
    timrUIUpdate->setInterval(200);
    connect(timrUIUpdate, &QTimer::timeout, this, &dlogUnarchiveProgress::timrUIUpdate_Action);
}

// The timer starts here and not in the constructor, so a dialog that is never shown does no
// polling. The first copy comes 200 ms after showing.
void dlogUnarchiveProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    timrUIUpdate->start();
}

// Reads the fields without a lock, so they have to be written on the dialog's thread. An empty
// mActionText blanks the initial "Decompressing...".
void dlogUnarchiveProgress::timrUIUpdate_Action()
{
    progProgressBar->SetMaximum(int(mProgressMaximum));
    progProgressBar->SetValue(double(mProgress));
    textActionText->setText(mActionText);
}
