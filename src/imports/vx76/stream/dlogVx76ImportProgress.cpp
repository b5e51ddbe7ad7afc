#include "imports/vx76/stream/dlogVx76ImportProgress.h"

#include "common/modAppGlobals.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "imports/IConsoleDataHost.h"
#include "platform/FwTicks.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

dlogVx76ImportProgress::dlogVx76ImportProgress(IConsoleDataHost& host, QWidget* parent)
    : dlogVx76StreamProgress(QStringLiteral("Import Progess"), parent), mHost(host)
{
    setObjectName(QStringLiteral("dlogVx76ImportProgress"));
    connect(mControls.pushCancel, &QPushButton::clicked, this, &dlogVx76ImportProgress::pushCancel_Action);
}

dlogVx76ImportProgress::~dlogVx76ImportProgress() = default;

void dlogVx76ImportProgress::logLine(const QString& text, bool isError)
{
    LogText(text);
    if (mCtx.doc.log)
        mCtx.doc.log->LogText(text, isError);
}

void dlogVx76ImportProgress::ProcessFile(const QString& path, const Vx76ImportOptions& options, Vx76ImportContext ctx)
{
    mCtx = std::move(ctx);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        LogText(QStringLiteral("ERROR: Vx76 XML Import Invalid Parameters."));
        modAppGlobals::WriteDebugLog(QStringLiteral("ERROR: Vx76 XML Import Invalid Parameters."), true);
        return;
    }
    mFileName = QFileInfo(path).fileName();
    mCtx.progress = mState;
    mImportThread = std::make_unique<thrdVx76XMLReader>(mCtx, mFactory);
    mImportThread->mStartTicks = FwTicks::Ticks();
    SetProgressMaximum(100);
    SetLine1(QStringLiteral("Importing Vx76 xml file - ") + mFileName);
    mImportThread->ProcessFile(path, options);
    runModal();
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
    logLine(QStringLiteral("Import took = ") + ElapsedMinutes(mImportThread->mStartTicks) + QStringLiteral(" minutes."));
    if (mImportThread->Error()) {
        logLine(mImportThread->ErrorMessage(), true);
        // The lines above may tell of deletions that the rollback undid.
        if (!mImportThread->Cancelled())
            logLine(QStringLiteral("The import was rolled back: the show was left as it was before the import."), true);
    }
    mControls.timrUIUpdate->stop();
    const modVx76StreamImport::Counts counts = mImportThread->ImportCounts();
    logLine(QStringLiteral("Patch Devices imported : ") + QString::number(counts.PatchDevicesImported));
    logLine(QStringLiteral("Color Palettes imported : ") + QString::number(counts.ColorPalettesImported));
    logLine(QStringLiteral("Beam Palettes imported : ") + QString::number(counts.BeamPalettesImported));
    logLine(QStringLiteral("Presets imported : ") + QString::number(counts.PresetsImported));
    logLine(QStringLiteral("Groups imported : ") + QString::number(counts.GroupsImported));
    logLine(QStringLiteral("Cues imported : ") + QString::number(counts.CuesImported));
    if (!mImportThread->Error())
        finishStored();
    mImportThread.reset();
    accept();
}

void dlogVx76ImportProgress::finishStored()
{
    mStored = true;
    // The run wrote both in its transaction; the window takes its copies now.
    mHost.SetConsoleDataFormat(mCtx.doc, Vx76ImportContext::kConsoleDataFormat);
    if (mImportThread->VersionInfoSaved())
        mHost.SetConsoleControlType(mCtx.doc, mImportThread->Context().doc.consoleControlType);
    mHost.MakeShowDocumentDirty();
    mHost.SetProductionInfoLastImportedFileName(mCtx.doc, mFileName);
    if (mCtx.doc.db && mCtx.doc.buildPresetLastImport) {
        const auto rs = mCtx.doc.db->SQLSelect(QStringLiteral("SELECT 1 FROM PresetData_LastImport LIMIT 1"));
        if (rs && rs->RecordCount() == 0)
            mCtx.doc.buildPresetLastImport(mCtx.doc.db);
    }
    mHost.CreateTrackedCueDataDB();
    mHost.BuildTrackedCueDataDB();
}

void dlogVx76ImportProgress::pushCancel_Action()
{
    if (mImportThread)
        mImportThread->CancelImport();
}

bool dlogVx76ImportProgress::cancelWorker()
{
    if (!mImportThread)
        return false;
    mImportThread->CancelImport();
    return true;
}

void dlogVx76ImportProgress::waitForWorker()
{
    if (mImportThread)
        mImportThread->Wait();
}
