/*
 * Builds the widgets of an import's progress dialog, copies the worker's reported state into them,
 * and tells refusals in boxes while the run goes on. Every box goes through one helper that holds
 * the polling timer and adds up the time the box was open. The widgets are children of the dialog,
 * so these pointers are valid only as long as it lives.
 */
#include "imports/ImportProgressControls.h"

#include "common/progress/ImportProgressState.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ImportRunEnd.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwProgressBar.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

ImportProgressControls ImportProgressControls::Create(QDialog& dialog, int timerIntervalMs)
{
    // The rows start 32 pixels apart, from 14 to the button's 174, which leaves 20 below it (174 +
    // 20 + 20 = 214). The width is 418 with a margin of 20 on both sides, and the button ends on
    // the same right edge (358 + 80 = 438).
    WindowFrame::Fixed(&dialog, QSize(458, 214));
    ImportProgressControls c;
    auto label = [&dialog](const char* name, int top) {
        auto* l = new QLabel(&dialog);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(20, top, 418, 20);
        return l;
    };
    c.textLine1 = label("textLine1", 14);
    c.textLine2 = label("textLine2", 46);
    c.textLine3 = label("textLine3", 78);
    auto bar = [&dialog](const char* name, int top) {
        auto* b = new FwProgressBar(&dialog);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(20, top, 418, 20);
        b->SetMaximum(100);
        b->SetValue(0);
        return b;
    };
    c.progTotalProgressBar = bar("progTotalProgressBar", 110);
    c.progProgressBar = bar("progProgressBar", 142);
    c.pushCancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    c.pushCancel->setObjectName(QStringLiteral("pushCancel"));
    c.pushCancel->setGeometry(358, 174, 80, 20);
    // Cancel is neither the default nor the cancel button: Return and Escape press nothing.
    DialogKeys::Set(&dialog, nullptr, nullptr);
    c.timrUIUpdate = new QTimer(&dialog);
    c.timrUIUpdate->setObjectName(QStringLiteral("timrUIUpdate"));
    c.timrUIUpdate->setInterval(timerIntervalMs);
    return c;
}

void ImportProgressControls::Show(const ImportProgressState& state) const
{
    progProgressBar->SetMaximum(state.ProgressMaximum());
    progProgressBar->SetValue(double(state.ProgressValue()));
    progTotalProgressBar->SetMaximum(state.TotalProgressMaximum());
    progTotalProgressBar->SetValue(double(state.TotalProgressValue()));
    textLine1->setText(state.Line1());
    textLine2->setText(state.Line2());
    textLine3->setText(state.Line3());
}

void ImportProgressControls::TellFileKeptOut(const QString& reason) const
{
    tellWithTimerHeld([&reason] { ConsoleDataOps::TellFileKeptOut(reason); });
}

void ImportProgressControls::TellConsoleKeptOut(const QString& reason) const
{
    tellWithTimerHeld([&reason] { ConsoleDataOps::TellConsoleKeptOut(reason); });
}

void ImportProgressControls::TellNothingStored(const QString& reason) const
{
    tellWithTimerHeld([&reason] { ConsoleDataOps::TellNothingStored(reason); });
}

void ImportProgressControls::TellRunEnd(const ImportRunEnd& end) const
{
    // Tested here as well as in Tell, so an empty end neither stops nor restarts the timer.
    if (!end.IsEmpty())
        tellWithTimerHeld([&end] { end.Tell(); });
}

void ImportProgressControls::tellWithTimerHeld(const std::function<void()>& tell) const
{
    // Remembered so that a box told after polling has stopped does not set it going again.
    const bool ticking = timrUIUpdate->isActive();
    timrUIUpdate->stop();
    QElapsedTimer open;
    open.start();
    tell();
    // Added up over all boxes of the run. The sum is mutable because telling is const, and it
    // belongs to this copy of the struct: a copy made earlier does not see later boxes.
    mTimeInBoxesMs += open.elapsed();
    // Starts a whole new interval, so the next tick comes one full interval after the box closes.
    if (ticking)
        timrUIUpdate->start();
}
