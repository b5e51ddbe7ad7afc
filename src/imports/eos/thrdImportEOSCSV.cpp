/*
 * Runs one Eos CSV import on a worker thread: ProcessFile keeps the arguments and starts it, and
 * Run copies the importer's results into members for the polling side.
 */
#include "imports/eos/thrdImportEOSCSV.h"

#include "db/SQLiteDatabase.h"
#include "common/progress/ImportProgressState.h"

#include <QFileInfo>

// Waits here, while the members Run writes still exist.
thrdImportEOSCSV::~thrdImportEOSCSV() { StopAndWait(); }

bool thrdImportEOSCSV::ProcessFile(const QString& path, const DocContext& ctx, bool replace, bool importSubmastersAsCues)
{
    if (path.isEmpty() || !QFileInfo::exists(path) || !ctx.db)
        return false;
    mFile = path;
    mCtx = ctx;
    mReplaceData = replace;
    mImportSubmastersAsCues = importSubmastersAsCues;
    return Start();
}

bool thrdImportEOSCSV::IsThreadFinished() const { return mProgress && mProgress->finished.load(); }

void thrdImportEOSCSV::Run()
{
    EOS_CONSOLE::EosCsvImport importer(mCtx, mProgress, mImportSubmastersAsCues);
    mOutcome.store(importer.ImportEOScsvFile(mFile, mReplaceData));
    mKeptOutReason = importer.KeptOutReason();
    mConsoleRefusal = importer.ConsoleRefusal();
    mNothingStoredReason = importer.NothingStoredReason();
    mRunEnd = importer.RunEnd();
    // The results above have no lock: a reader must see this flag before reading them.
    if (mProgress)
        mProgress->finished.store(true);
}

void thrdImportEOSCSV::CleanUp(State endState)
{
    (void)endState;
    if (!mProgress)
        return;
    // Set first, or a poll between the two stores would take a broken run for a good one.
    mProgress->failed.store(true);
    mProgress->finished.store(true);
}
