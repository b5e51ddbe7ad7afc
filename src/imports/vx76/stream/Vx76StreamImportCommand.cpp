#include "imports/vx76/stream/Vx76StreamImportCommand.h"

#include "imports/DocContext.h"
#include "imports/IConsoleDataHost.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/stream/dlogAnalysisProgressVx76.h"
#include "imports/vx76/stream/dlogVx76ImportOptions.h"
#include "imports/vx76/stream/dlogVx76ImportProgress.h"
#include "platform/prompts/Prompts.h"

namespace Vx76StreamImportCommand {

Outcome Run(IConsoleDataHost& host, DocContext& ctx, const QString& path, bool replace, QWidget* parent)
{
    dlogAnalysisProgressVx76 analysis(parent);
    analysis.ProcessFile(path);
    const Vx76AnalysisResult& result = analysis.Result();
    if (!result.HasFileInfo()) {
        // Why the analysis failed is in the debug log; the user is told only this.
        Prompts::instance().MsgBox(
            QStringLiteral("The file does not appear to be a Vx76 XML file. It may also be an incomplete file."));
        return Outcome::NotRun;
    }
    dlogVx76ImportOptions optionsDialog(result.AnalysisStacks, parent);
    std::optional<Vx76ImportOptions> options = optionsDialog.ShowDialog();
    if (!options) {
        Prompts::instance().MsgBox(QStringLiteral("Error getting Vx76 Import Options."));
        return Outcome::NotRun;
    }
    if (!options->DialogConfirmed)
        return Outcome::NotRun;
    options->ReplaceData = replace;

    Vx76ImportContext run;
    run.doc = ctx;
    run.doc.consoleDataFormat = Vx76ImportContext::kConsoleDataFormat;
    run.replaceData = replace;
    // The file's own control type, so a previous import never decides "stop" and "cue".
    run.controlType = result.ControlType();
    run.channelDeviceTypes = result.ChannelDeviceTypes;
    // The run stores the show's console format with its first step, and the
    // progress dialog makes the window's copy follow once that is stored: a
    // file the show refuses leaves the show a show of the console it was.
    dlogVx76ImportProgress progress(host, parent);
    progress.ProcessFile(path, *options, std::move(run));
    return progress.Stored() ? Outcome::Stored : Outcome::Failed;
}

} // namespace Vx76StreamImportCommand
