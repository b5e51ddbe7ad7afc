/*
 * Sends an import's texts and item bar numbers two ways: into the state the dialog stores and
 * straight into the widget that shows them. The pointer is tested on each call, as QPointer turns
 * null once the dialog is destroyed.
 */
#include "imports/DialogImportProgress.h"

#include "common/progress/dlogImportProgress.h"
#include "platform/widgets/FwProgressBar.h"

#include <QLabel>

DialogImportProgress::DialogImportProgress(dlogImportProgress* dialog) : mDialog(dialog) {}

void DialogImportProgress::SetLine2(const QString& text)
{
    if (!mDialog)
        return;
    mDialog->SetLine2(text);
    mDialog->textLine2()->setText(text);
    // repaint draws at once, where update() would wait for an event loop that the running import
    // keeps busy.
    mDialog->repaint();
}

void DialogImportProgress::SetLine3(const QString& text)
{
    if (!mDialog)
        return;
    mDialog->SetLine3(text);
    mDialog->textLine3()->setText(text);
    mDialog->repaint();
}

void DialogImportProgress::SetMaximum(int64_t maximum)
{
    if (!mDialog)
        return;
    mDialog->SetProgressMaximum(maximum);
    mDialog->progProgressBar()->SetMaximum(maximum);
}

void DialogImportProgress::SetValue(int64_t value)
{
    if (!mDialog)
        return;
    mDialog->SetProgressValue(value);
    mDialog->progProgressBar()->SetValue(double(value));
}
