/*
 * Run works from members alone, which ProcessFile fills before it starts the thread.
 */
#include "imports/hog/thrdImportHog4XML.h"

#include "db/SQLiteDatabase.h"

#include <QFileInfo>

// Ends the run while the members it uses still exist.
thrdImportHog4XML::~thrdImportHog4XML() { StopAndWait(); }

bool thrdImportHog4XML::ProcessFile(const QString& path, const Hog4ImportContext& ctx)
{
    if (path.isEmpty() || !QFileInfo::exists(path) || !ctx.doc.db)
        return false;
    mFile = path;
    mCtx = ctx;
    mCtx.checkpoint = [this] { Checkpoint(); };
    return Start();
}

void thrdImportHog4XML::Run()
{
    mOutcome.store(modImportHog4XML::ImportHog4XMLFile(mCtx, mFile));
    // The release makes mCtx's last writes visible to whoever reads true.
    mThreadFinished.store(true, std::memory_order_release);
}
