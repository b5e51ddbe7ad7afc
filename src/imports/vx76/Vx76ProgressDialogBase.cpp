#include "imports/vx76/Vx76ProgressDialogBase.h"

#include "db/SQLiteDatabase.h"
#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"
#include "imports/IConsoleDataHost.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/text/FwText.h"
#include "platform/text/FwTicks.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

Vx76ProgressDialogBase::Vx76ProgressDialogBase(const QString& objectName, const QString& title, bool cancelEnabled,
                                               QWidget* parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(title);
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    mControls = ImportProgressControls::Create(*this, kTimerPeriodMs);
    mControls.pushCancel->setEnabled(cancelEnabled);
    setTabOrder(mControls.textLine1, mControls.textLine2);
    setTabOrder(mControls.textLine2, mControls.textLine3);
    setTabOrder(mControls.textLine3, mControls.pushCancel);
    setTabOrder(mControls.pushCancel, mControls.progTotalProgressBar);
    setTabOrder(mControls.progTotalProgressBar, mControls.progProgressBar);
    connect(mControls.pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    connect(mControls.timrUIUpdate, &QTimer::timeout, this, &Vx76ProgressDialogBase::timrUIUpdate_Action);
}

Vx76ProgressDialogBase::~Vx76ProgressDialogBase() = default;

void Vx76ProgressDialogBase::UpdateDialogUI() { mControls.Show(*mState); }

void Vx76ProgressDialogBase::timrUIUpdate_Action()
{
    UpdateDialogUI();
    CheckThread();
}

void Vx76ProgressDialogBase::SetFileName(const QString& path) { mFileName = QFileInfo(path).fileName(); }

void Vx76ProgressDialogBase::Refuse(const QString& logLine)
{
    LogText(logLine);
    StopTimer();
    close();
}

void Vx76ProgressDialogBase::StartTimer() { mControls.timrUIUpdate->start(); }

void Vx76ProgressDialogBase::StopTimer() { mControls.timrUIUpdate->stop(); }

void Vx76ProgressDialogBase::RunModal() { exec(); }

void Vx76ProgressDialogBase::Finish()
{
    StopTimer();
    accept();
}

void Vx76ProgressDialogBase::HandOverLog(DocContext& ctx)
{
    // One normal entry: a show that logs only errors leaves all of it out.
    if (ctx.log)
        ctx.log->LogText(mState->LogTextSoFar(), false);
}

void Vx76ProgressDialogBase::RunShowEndSteps(IConsoleDataHost& host, DocContext& ctx, bool showChanged)
{
    // The worker wrote the console and the file's name with the file's rows;
    // the window takes what the show holds before the tracking pass reads it.
    // A file the run refused, or one whose every commit the show refused and
    // took back, leaves the show's console as it was, so an empty show stays
    // open to every console's import.
    host.TakeShowsConsole(ctx);
    if (showChanged)
        host.MakeShowDocumentDirty();
    HandOverLog(ctx);
    ConsoleDataOps::BuildPresetLastImportIfEmpty(ctx);
    host.CreateTrackedCueDataDB();
    host.BuildTrackedCueDataDB();
}

QString Vx76ProgressDialogBase::ElapsedMinutesLine(const QString& prefix, int64_t startTicks)
{
    const double minutes = double(FwTicks::Ticks() - startTicks) / 60.0 / 60.0;
    return prefix + QStringLiteral(" = ") + fw::Str(minutes) + QStringLiteral(" minutes.");
}

void Vx76ProgressDialogBase::closeEvent(QCloseEvent* event)
{
    if (WorkerRunning() && !CloseWhileRunning()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
