#include "imports/ImportRunEnd.h"
#include "imports/hog/dlogConsoleImportProgressHog4.h"

#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ReplacedKinds.h"
#include "imports/hog/thrdImportHog4XML.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

dlogConsoleImportProgressHog4::dlogConsoleImportProgressHog4(IConsoleDataHost& host, QWidget* parent)
    : QDialog(parent), mHost(host)
{
    setObjectName(QStringLiteral("dlogConsoleImportProgressHog4"));
    setWindowTitle(QStringLiteral("Import Progess"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    mControls = ImportProgressControls::Create(*this, 500);
    // Nothing on the Hog 4 path can stop an import half-way.
    mControls.pushCancel->setEnabled(false);
    connect(mControls.pushCancel, &QPushButton::clicked, this, &dlogConsoleImportProgressHog4::pushCancel_Action);
    connect(mControls.timrUIUpdate, &QTimer::timeout, this, &dlogConsoleImportProgressHog4::timrUIUpdate_Action);
}

dlogConsoleImportProgressHog4::~dlogConsoleImportProgressHog4()
{
    if (mImportThread)
        mImportThread->StopAndWait();
}

void dlogConsoleImportProgressHog4::ProcessFile(const QString& path, DocContext& ctx, bool replace)
{
    mCtx = &ctx;
    // A run that never starts keeps its error line in the window's own log text.
    if (path.isEmpty() || !QFileInfo::exists(path) || !ctx.db) {
        mState.LogText(QStringLiteral("ERROR: Hog4 XML Import Invalid Parameters."));
        close();
        return;
    }
    Hog4ImportContext hogCtx;
    hogCtx.doc = ctx;
    hogCtx.progress = &mState;
    hogCtx.replace = replace;
    mImportThread = std::make_unique<thrdImportHog4XML>();
    mControls.timrUIUpdate->start();
    if (!mImportThread->ProcessFile(path, hogCtx)) {
        mControls.timrUIUpdate->stop();
        mImportThread.reset();
        mState.LogText(QStringLiteral("ERROR: Hog4 XML Import Thread Failed to Start."));
        close();
        return;
    }
    exec();
}

void dlogConsoleImportProgressHog4::UpdateDialogUI() { mControls.Show(mState); }

void dlogConsoleImportProgressHog4::timrUIUpdate_Action()
{
    UpdateDialogUI();
    CheckThread();
}

void dlogConsoleImportProgressHog4::pushCancel_Action()
{
    if (mImportThread)
        mImportThread->CancelThread();
}

void dlogConsoleImportProgressHog4::CheckThread()
{
    if (!mImportThread || !mImportThread->IsDone())
        return;
    mControls.timrUIUpdate->stop();
    const bool failed = !mImportThread->IsThreadFinished();
    const modImportHog4XML::Outcome outcome = mImportThread->Outcome();
    const Hog4ImportContext& run = mImportThread->Context();
    mStored = !failed && outcome == modImportHog4XML::Outcome::Stored;
    // The worker stored the console format, the control type and the file's
    // name with the file's first stored row: what a run stored, before a
    // failure too, makes the show's console data Hog 4 data, and a file the
    // import refused, or one the show took none of, leaves the show's console
    // as it was, so an empty show stays open to every console's import. The
    // window takes what the show holds before the tracking pass reads it.
    mHost.TakeShowsConsole(*mCtx);
    if (failed) {
        handOverLog();
        mCtx->log->LogText(QStringLiteral("ERROR: ") + mImportThread->ErrorMessage(), true);
    } else {
        // A run that changed the show: its rows went in, or a replace's
        // removals with them or in their place. A file refused, by the import
        // or by the show, leaves the show as it was, with nothing to save and
        // the last imported file still the one whose rows the show holds.
        if (mStored)
            mHost.MakeShowDocumentDirty();
        // Every run that reached its end, a refused file's included.
        handOverLog();
        ConsoleDataOps::BuildPresetLastImportIfEmpty(*mCtx);
        mHost.CreateTrackedCueDataDB();
        mHost.BuildTrackedCueDataDB();
    }
    const QString error = failed ? mImportThread->ErrorMessage() : QString();
    // Told as the show's refused commits are, once the removals were taken back.
    const QString keptOut = outcome == modImportHog4XML::Outcome::KeptOut ? run.keptOutReason : QString();
    const QString consoleRefusal = run.consoleRefusal;
    const bool nothingStored = !failed && run.nothingStored;
    const QString nothingStoredReason = run.nothingStoredReason;
    const ImportRunEnd end = failed ? ImportRunEnd() : run.end;
    // The worker is done; the close box may close the dialog from now on.
    mImportThread.reset();
    accept();
    if (failed)
        Prompts::instance().MsgBox(QStringLiteral("The Hog4 XML import failed.") + fw::EndOfLine() + error);
    else if (!keptOut.isEmpty())
        ConsoleDataOps::TellFileKeptOut(keptOut);
    else if (!consoleRefusal.isEmpty())
        ConsoleDataOps::TellConsoleKeptOut(consoleRefusal);
    else if (nothingStored)
        ConsoleDataOps::TellNothingStored(nothingStoredReason);
    else
        end.Tell();
}

void dlogConsoleImportProgressHog4::handOverLog()
{
    // One entry that is not an error: a log that keeps only import errors takes none of it.
    mCtx->log->LogText(mState.LogTextSoFar(), false);
    // The run's error lines under the file they tell of, kept by a log of errors only.
    if (mImportThread)
        for (const QString& line : mImportThread->Context().endLines)
            mCtx->log->LogText(line, true);
}

void dlogConsoleImportProgressHog4::closeEvent(QCloseEvent* event)
{
    if (mImportThread && !mImportThread->IsDone()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
