/*
 * Checks the file and the connection first, then runs one import on the worker thread.
 */
#include "imports/vx76/thrdImportVx76XML.h"

#include "platform/runtime/OrvException.h"

#include <QFileInfo>

thrdImportVx76XML::~thrdImportVx76XML() { StopAndWait(); }

bool thrdImportVx76XML::ProcessFile(const QString& path, const Vx76ImportContext& ctx)
{
    try {
        if (path.isEmpty() || !QFileInfo::exists(path) || !ctx.doc.db)
            return false;
        mFile = path;
        mCtx = ctx;
        // Captures this object, which therefore has to outlive the run; the destructor waits for
        // it.
        mCtx.checkpoint = [this] { Checkpoint(); };
        return Start();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("thrdImportVx76XML.ProcessFile"));
        throw;
    }
}

void thrdImportVx76XML::Run()
{
    // Stored before the flag, so whoever sees the flag set reads the final outcome.
    mOutcome.store(modVx76DocumentImport::ImportVx76XMLFile(mCtx, mFile));
    mThreadFinished.store(true, std::memory_order_release);
}
