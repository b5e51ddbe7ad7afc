#include "imports/vx76/stream/dlogVx76ImportProgress.h"

#include "common/modAppGlobals.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "imports/ConsoleDataOps.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ImportLogSink.h"
#include "platform/prompts/Prompts.h"
#include "platform/text/FwTicks.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

dlogVx76ImportProgress::dlogVx76ImportProgress(IConsoleDataHost& host, QWidget* parent)
    : Vx76ProgressDialogBase(QStringLiteral("dlogVx76ImportProgress"), QStringLiteral("Import Progess"), true, parent),
      mHost(host)
{}

dlogVx76ImportProgress::~dlogVx76ImportProgress() = default;

void dlogVx76ImportProgress::ProcessFile(const QString& path, const Vx76ImportOptions& options, Vx76ImportContext ctx)
{
    mCtx = std::move(ctx);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        LogText(QStringLiteral("ERROR: Vx76 XML Import Invalid Parameters."));
        modAppGlobals::WriteDebugLog(QStringLiteral("ERROR: Vx76 XML Import Invalid Parameters."), true);
        return;
    }
    SetFileName(path);
    mCtx.progress = State();
    mImportThread = std::make_unique<thrdVx76XMLReader>(mCtx, mFactory);
    mImportThread->mStartTicks = FwTicks::Ticks();
    SetProgressMaximum(100);
    SetLine1(QStringLiteral("Importing Vx76 xml file - ") + FileName());
    mImportThread->ProcessFile(path, options);
    StartTimer();
    RunModal();
}

void dlogVx76ImportProgress::CheckThread()
{
    if (!mImportThread)
        return;
    if (!mImportThread->ThreadFinished()) {
        SetProgressValue(mImportThread->GetProgressPercent());
        return;
    }
    mImportThread->Wait();
    LogText(ElapsedMinutesLine(QStringLiteral("Import took"), mImportThread->mStartTicks));
    if (mImportThread->Error())
        LogText(mImportThread->ErrorMessage());
    StopTimer();
    const modVx76StreamImport::Counts counts = mImportThread->ImportCounts();
    LogText(QStringLiteral("Patch Devices imported : ") + QString::number(counts.PatchDevicesImported));
    LogText(QStringLiteral("Color Palettes imported : ") + QString::number(counts.ColorPalettesImported));
    LogText(QStringLiteral("Beam Palettes imported : ") + QString::number(counts.BeamPalettesImported));
    LogText(QStringLiteral("Presets imported : ") + QString::number(counts.PresetsImported));
    LogText(QStringLiteral("Groups imported : ") + QString::number(counts.GroupsImported));
    LogText(QStringLiteral("Cues imported : ") + QString::number(counts.CuesImported));
    // A failed run keeps what it committed before its failure: the show has
    // changed all the same. A run whose every commit the show refused and
    // took back stored nothing.
    mStored = !mImportThread->Error() && !mImportThread->Context().StoredNothing();
    finishRun();
    // A cancel keeps only the chunks read before it, after a Replace without
    // the old data the file was to replace: the show is likely incomplete,
    // which the user is told as after a cancelled grandMA import.
    const bool cancelled = mImportThread->StoppedByCancel() && !mImportThread->Error();
    const QString keptOut = mImportThread->Context().KeptOutMessage();
    mImportThread.reset();
    if (cancelled)
        ConsoleDataOps::TellImportCancelled(*mCtx.doc.log);
    Finish();
    if (!keptOut.isEmpty())
        Prompts::instance().MsgBox(keptOut);
}

void dlogVx76ImportProgress::finishRun() { RunShowEndSteps(mHost, mCtx.doc, mImportThread->Context().ShowChanged()); }

void dlogVx76ImportProgress::pushCancel_Action()
{
    if (mImportThread)
        mImportThread->CancelImport();
}

bool dlogVx76ImportProgress::CloseWhileRunning()
{
    mImportThread->CancelImport();
    mImportThread->Wait();
    CheckThread();
    return true;
}
