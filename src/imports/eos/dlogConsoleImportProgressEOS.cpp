#include "imports/ImportRunEnd.h"
#include "imports/eos/dlogConsoleImportProgressEOS.h"

#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ReplacedKinds.h"
#include "imports/eos/thrdImportEOSCSV.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

dlogConsoleImportProgressEOS::dlogConsoleImportProgressEOS(IConsoleDataHost& host, QWidget* parent) : QDialog(parent), mHost(host)
{
    setObjectName(QStringLiteral("dlogConsoleImportProgressEOS"));
    setWindowTitle(QStringLiteral("Import Progress"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    mControls = ImportProgressControls::Create(*this, 500);
    // An Eos import cannot be cancelled.
    mControls.pushCancel->setEnabled(false);
    connect(mControls.timrUIUpdate, &QTimer::timeout, this, &dlogConsoleImportProgressEOS::timrUIUpdate_Action);
}

dlogConsoleImportProgressEOS::~dlogConsoleImportProgressEOS() = default;

void dlogConsoleImportProgressEOS::ProcessFile(const QString& path, DocContext& ctx, bool replace, bool importSubmastersAsCues)
{
    if (path.isEmpty() || !QFileInfo::exists(path) || !ctx.db) {
        mState.LogText(QStringLiteral("ERROR: EOS CSV Import Invalid Parameters."));
        close();
        return;
    }
    mCtx = &ctx;
    mImportThread = std::make_unique<thrdImportEOSCSV>(&mState);
    mControls.timrUIUpdate->start();
    if (!mImportThread->ProcessFile(path, ctx, replace, importSubmastersAsCues)) {
        mControls.timrUIUpdate->stop();
        mState.LogText(QStringLiteral("ERROR: EOS CSV Import Failed to Start Thread."));
        mImportThread.reset();
        close();
        return;
    }
    exec();
}

void dlogConsoleImportProgressEOS::UpdateDialogUI() { mControls.Show(mState); }

void dlogConsoleImportProgressEOS::timrUIUpdate_Action()
{
    UpdateDialogUI();
    CheckThread();
}

void dlogConsoleImportProgressEOS::CheckThread()
{
    if (!mImportThread || !mImportThread->IsThreadFinished())
        return;
    mControls.timrUIUpdate->stop();
    mImportThread->Wait();
    const bool failed = mState.failed.load();
    const auto outcome = mImportThread->Outcome();
    mStored = !failed && outcome == EOS_CONSOLE::EosCsvImport::Outcome::Stored;
    // A file cut short is refused before anything is removed, which would
    // otherwise end as quietly as a success; so is a run whose every commit
    // the show refused and took back, which leaves the show as it was too.
    const bool refused
        = !failed
          && (outcome == EOS_CONSOLE::EosCsvImport::Outcome::Damaged || outcome == EOS_CONSOLE::EosCsvImport::Outcome::NotStored);
    // The worker stored the file's name, the console format and the control
    // type with the file's first rows, so the show holds them exactly when it
    // holds rows of the file (also those a failure left): the window takes
    // what the show holds before the tracking pass reads it. A file refused,
    // or one the show took none of, leaves the show's console as it was.
    mHost.TakeShowsConsole(*mCtx);
    // The run's log goes in whole as one ordinary entry: with only errors
    // logged, an Eos run adds nothing.
    if (failed) {
        mCtx->log->LogText(mState.LogTextSoFar(), false);
        mCtx->log->LogText(QStringLiteral("ERROR: ") + mImportThread->ErrorMessage(), true);
    } else if (mStored) {
        mHost.MakeShowDocumentDirty();
        mCtx->log->LogText(mState.LogTextSoFar(), false);
        mHost.CreateTrackedCueDataDB();
        mHost.BuildTrackedCueDataDB();
    } else {
        // A file the import refused leaves the show as it was, its console
        // format and control type included: an empty show stays open to
        // every console's import.
        mCtx->log->LogText(mState.LogTextSoFar(), false);
    }
    const QString keptOut = failed ? QString() : mImportThread->KeptOutReason();
    const QString consoleRefused = failed ? QString() : mImportThread->ConsoleRefusal();
    // A file read whole of which the show holds nothing, and the kinds of a
    // stored file that keep their old rows.
    const QString nothingStored = failed || !refused ? QString() : mImportThread->NothingStoredReason();
    // What a stored run lost to the show: its rows refused, its kinds kept.
    const ImportRunEnd runEnd = mStored ? mImportThread->RunEnd() : ImportRunEnd();
    // The worker is done; the close box may close the dialog from now on.
    mImportThread.reset();
    accept();
    // A failure ends the import where it happened: what was stored before it stays.
    if (!keptOut.isEmpty())
        ConsoleDataOps::TellFileKeptOut(keptOut);
    else if (!consoleRefused.isEmpty())
        ConsoleDataOps::TellConsoleKeptOut(consoleRefused);
    else if (!nothingStored.isEmpty())
        ConsoleDataOps::TellNothingStored(nothingStored);
    else if (!runEnd.IsEmpty())
        mControls.TellRunEnd(runEnd);
    else if (failed || refused)
        Prompts::instance().MsgBox((failed ? QStringLiteral("The EOS CSV import failed.")
                                           : QStringLiteral("The EOS CSV import failed and nothing was imported."))
                                   + fw::EndOfLine()
                                   + mState.LogTextSoFar()
                                         .split(fw::EndOfLine(), Qt::SkipEmptyParts)
                                         .filter(QStringLiteral("ERROR"))
                                         .join(fw::EndOfLine()));
}

void dlogConsoleImportProgressEOS::closeEvent(QCloseEvent* event)
{
    if (mImportThread && !mImportThread->IsDone()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
