#include "mainwindow/ConsoleImportLinks.h"

#include "imports/DocContext.h"
#include "imports/hog/Hog2CueListImporter.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "platform/OrvException.h"

#include <QVariant>

namespace ConsoleImportLinks {

namespace {

QVariant importHog2CueList(windMain& window, const QVariantList& args)
{
    const QString path = args.value(0).toString();
    if (path.isEmpty())
        return {};
    DocContext ctx = window.MakeDocContext();
    // The log reaches the window on every way out, a failure's lines included.
    struct HandOver {
        windMain& window;
        ImportLogSink& sink;
        ~HandOver() { window.TakeImportLog(sink); }
    } handOver{window, *ctx.log};
    try {
        Hog2CueListImporter importer(ctx);
        if (importer.Import(path, args.value(1).toBool()) != Hog2CueListImporter::Outcome::Stored)
            return {};
        window.CreateTrackedCueDataDB();
        window.BuildTrackedCueDataDB();
        window.MakeShowDocumentDirty();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("windMain.ImportHog2CueList"));
        throw;
    }
    return true;
}

} // namespace

void Install() { MainWindowDialogs::SetFactory(QStringLiteral("ImportHog2CueList"), importHog2CueList); }

} // namespace ConsoleImportLinks
