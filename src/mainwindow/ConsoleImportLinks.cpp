#include "mainwindow/ConsoleImportLinks.h"

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/progress/dlogImportProgress.h"
#include "commands/CommandHistory.h"
#include "common/modAppGlobals.h"
#include "common/text/modVx76Commands.h"
#include "imports/DialogImportProgress.h"
#include "imports/DocContext.h"
#include "imports/ConsoleDataOps.h"
#include "imports/IConsoleDataHost.h"
#include "imports/cuetext/dlogImportThreaded.h"
#include "imports/dlogImportCueListCSV.h"
#include "imports/eos/dlogConsoleImportProgressEOS.h"
#include "imports/eos/dlogEOSImportOptions.h"
#include "imports/ma2/dlogMA2ChooseFiles.h"
#include "imports/ma3/dlogMA3ChooseFiles.h"
#include "imports/vx76/stream/Vx76StreamImportCommand.h"
#include "mainwindow/dlogManageConsoleData.h"
#include "imports/hog/Hog2CueListImporter.h"
#include "imports/hog/dlogConsoleImportProgressHog4.h"
#include "imports/hog/dlogHog2UserNumbers.h"
#include "imports/hog/modHog2Import.h"
#include "imports/ma1/dlogImportGrandMA.h"
#include "imports/vx76/dlogConsoleImportProgressVx76.h"
#include "imports/vx76/dlogVx76ImportFile.h"
#include "imports/vx76/push/dlogVx76.h"
#include "imports/vx76/push/dlogVx76AEProgress.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/RibbonCanvas.h"
#include "rig/view/cntRigData.h"

#include <QFileInfo>
#include <QPointer>
#include <QVariant>
#include <optional>

namespace ConsoleImportLinks {

namespace {

// The window as the console data dialogs see it.
class WindowHost : public IConsoleDataHost {
public:
    explicit WindowHost(windMain& window) : mWindow(window) {}
    int64_t GetConsoleDataFormat() const override { return mWindow.GetConsoleDataFormat(); }
    QString GetConsoleControlType() const override { return mWindow.GetConsoleControlType(); }
    void BuildSequenceArray() override { mWindow.BuildSequenceArray(); }
    // The cue list view reads the window's sequence list whenever it reloads.
    void UpdateCueListList() override {}
    void CreateTrackedCueDataDB() override { mWindow.CreateTrackedCueDataDB(); }
    void BuildTrackedCueDataDB() override { mWindow.BuildTrackedCueDataDB(); }
    void RefreshConsoleDataViews(bool showProgress) override { mWindow.RefreshConsoleDataViews(showProgress); }
    void MakeShowDocumentDirty() override { mWindow.MakeShowDocumentDirty(); }
    void BuildPresetTypeArray() override { mWindow.BuildPresetTypeArray(); }
    void KeepConsole(const Console& console) override { mWindow.TakeStoredConsole(console.format, console.controlType); }
    void SetImportLogOptions(bool logOnlyErrors, bool openLogAfterImport) override
    {
        mWindow.SetLogOnlyImportErrors(logOnlyErrors);
        mWindow.SetOpenLogAfterImport(openLogAfterImport);
    }
    void TakeImportLog(ImportLogSink& sink) override { mWindow.TakeImportLog(sink); }
    void ShowImportLog() override
    {
        mWindow.UserActionDispatch(QStringLiteral("Toolbutton ImportLog"));
        // The console data tab holds the import log's button.
        if (mWindow.ribbMain())
            mWindow.ribbMain()->SetValue(4);
    }

private:
    windMain& mWindow;
};

// The log reaches the window on every way out, a failure's lines included.
struct LogHandOver {
    windMain& window;
    ImportLogSink& sink;
    ~LogHandOver() { window.TakeImportLog(sink); }
};

// The progress of the Whole Hog 2 command's run while it lasts; the cue list
// import it starts shows its own texts there too.
IImportProgress*& hog2Progress()
{
    static IImportProgress* progress = nullptr;
    return progress;
}

QVariant importHog2CueList(windMain& window, const QVariantList& args)
{
    const QString path = args.value(0).toString();
    if (path.isEmpty())
        return {};
    DocContext ctx = window.MakeDocContext();
    LogHandOver handOver{window, *ctx.log};
    try {
        Hog2CueListImporter importer(ctx, hog2Progress());
        const auto outcome
            = importer.Import(path, args.value(1).toBool(), args.value(2).value<modHog2Import::RefusedUserNumbers>());
        if (outcome == Hog2CueListImporter::Outcome::NoFile)
            return {};
        // No row went in: the show stays as it was, its console included.
        if (outcome == Hog2CueListImporter::Outcome::NotStored)
            return false;
        // Whatever console the show held before, its data are Whole Hog 2's
        // now, stored with the file's rows; the window takes them before the
        // tracking pass asks it.
        WindowHost(window).TakeShowsConsole(ctx);
        window.CreateTrackedCueDataDB();
        window.BuildTrackedCueDataDB();
        window.MakeShowDocumentDirty();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("windMain.ImportHog2CueList"));
        throw;
    }
    return true;
}

// The Whole Hog 2 command's run (arguments: path, and whether the cue list
// import replaces the show's rows of the file's sequence): the user numbers
// of the file's channels, then, on Done, the cue list import. True when the
// cue list is stored; false when it ran and the show holds nothing of it, or
// the file could not be read; nothing when no cue list import ran.
QVariant importConsoleDataWholeHog2(windMain& window, const QVariantList& args)
{
    const QString path = args.value(0).toString();
    const bool replacesSequence = args.value(1).toBool();
    DocContext ctx = window.MakeDocContext();
    LogHandOver handOver{window, *ctx.log};
    QVariant stored;
    // The shared progress window, not modal, with both bars unscaled, for as
    // long as the user numbers and the cue list are read; closed on every way
    // out, so a failure leaves no stale window behind.
    ModalWorkGuard hold;
    QPointer<dlogImportProgress> dialog = dlogImportProgress::ImplicitInstance();
    if (dialog->windowModality() != Qt::NonModal) {
        dialog->hide();
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
    }
    dialog->SetLine1(QStringLiteral("Whole Hog 2 Cue List file ") + QFileInfo(path).fileName() + QStringLiteral(" Import"));
    dialog->SetProgressMaximum(0);
    dialog->SetTotalProgressMaximum(0);
    dialog->UpdateDialogUI();
    dialog->repaint();
    DialogImportProgress progress(dialog);
    struct Close {
        QPointer<dlogImportProgress>& dialog;
        ~Close()
        {
            hog2Progress() = nullptr;
            if (dialog)
                dialog->close();
        }
    } close{dialog};
    hog2Progress() = &progress;
    // The pairs whose row the show refused: the cue list import counts their
    // channels' data as the file's, left out for that.
    modHog2Import::RefusedUserNumbers refused;
    try {
        modHog2Import::LoadHog2UserNumbers(
            ctx, path, &progress,
            [&window](DocContext& c) {
                dlogHog2UserNumbers dialog(c, &window);
                return dialog.RunDialog();
            },
            [&] {
                window.TakeImportLog(*ctx.log);
                stored = MainWindowDialogs::Open(QStringLiteral("ImportHog2CueList"), window,
                                                 {path, replacesSequence, QVariant::fromValue(refused)});
            },
            &refused);
    } catch (const IOException& e) {
        Prompts::instance().MsgBox(e.message());
        return false;
    }
    return stored;
}

// The Eos CSV command's run (arguments: path, replace): the options, then the
// import under its progress dialog. No answer when the options were cancelled.
QVariant importConsoleDataEOSCSV(windMain& window, const QVariantList& args)
{
    dlogEOSImportOptions options(&window);
    if (!options.ShowDialog())
        return {};
    DocContext ctx = window.MakeDocContext();
    LogHandOver handOver{window, *ctx.log};
    WindowHost host(window);
    dlogConsoleImportProgressEOS dialog(host, &window);
    dialog.ProcessFile(args.value(0).toString(), ctx, args.value(1).toBool(), EOS_CONSOLE::ImportSubsAsCues().load());
    return dialog.Stored();
}

// The grandMA1 import: the file choice, then the import under its progress dialog.
QVariant importGrandMA(windMain& window, const QVariantList&)
{
    DocContext ctx = window.MakeDocContext();
    LogHandOver handOver{window, *ctx.log};
    WindowHost host(window);
    dlogImportGrandMA dialog(host, ctx, &window);
    dialog.exec();
    return dialog.result() == QDialog::Accepted;
}

// The grandMA2 import: the file choice, the import under its progress dialog,
// then the import log page of the ribbon's console data tab.
QVariant chooseMA2Files(windMain& window, const QVariantList&)
{
    DocContext ctx = window.MakeDocContext();
    LogHandOver handOver{window, *ctx.log};
    window.SetOpenLogAfterImport(true);
    WindowHost host(window);
    dlogMA2ChooseFiles dialog(
        host, ctx,
        [&window, &ctx, &host] {
            host.TakeImportLog(*ctx.log);
            if (window.OpenLogAfterImport())
                host.ShowImportLog();
        },
        &window);
    dialog.ShowDialog();
    return dialog.result() == QDialog::Accepted;
}

// The grandMA3 import, handed over as the grandMA2 one.
QVariant chooseMA3Files(windMain& window, const QVariantList&)
{
    DocContext ctx = window.MakeDocContext();
    LogHandOver handOver{window, *ctx.log};
    WindowHost host(window);
    dlogMA3ChooseFiles dialog(
        host, ctx,
        [&window, &ctx, &host] {
            host.TakeImportLog(*ctx.log);
            if (window.OpenLogAfterImport())
                host.ShowImportLog();
        },
        &window);
    dialog.ShowDialog();
    return dialog.result() == QDialog::Accepted;
}

QVariant manageConsoleData(windMain& window, const QVariantList&)
{
    WindowHost host(window);
    dlogManageConsoleData dialog(window.ShowDB(), host, &window);
    dialog.ShowDialog();
    return dialog.result() == QDialog::Accepted;
}

// The cue list text import: the dialog maps the file's fields, then the
// threaded import runs ("dlogImportThreaded", arguments: path and options).
// A file gone since it was chosen is the threaded import's to tell.
QVariant importCueListCSV(windMain& window, const QVariantList& args)
{
    const QString path = args.value(0).toString();
    // The dialog edits the mapping in place; the window keeps what it left.
    QStringList importFields = window.ImportFieldsArray();
    dlogImportCueListCSV dialog(
        importFields,
        [&window](const QString& file, const CCueListImportOptions& options) {
            MainWindowDialogs::Open(QStringLiteral("dlogImportThreaded"), window, {file, QVariant::fromValue(options)});
        },
        &window);
    const bool processed = dialog.ProcessTextFile(path);
    window.SetImportFieldsArray(importFields);
    return processed && dialog.result() == QDialog::Accepted;
}

// The cue list text import's run (arguments: path, options) under its
// progress dialog. The run keeps its log lines to itself (the dialog never
// reads them), so they do not reach the window's import log; the run writes
// nothing to the context's log either, and the hand-over adds nothing.
QVariant importThreaded(windMain& window, const QVariantList& args)
{
    DocContext ctx = window.MakeDocContext();
    LogHandOver handOver{window, *ctx.log};
    WindowHost host(window);
    dlogImportThreaded dialog(host, &window);
    dialog.ProcessFileThreaded(args.value(0).toString(), args.value(1).value<CCueListImportOptions>(), ctx);
    return true;
}

// The Hog 4 XML command's run (arguments: path, replace) under its progress
// dialog; true when the import stored data.
QVariant importConsoleDataHog4XML(windMain& window, const QVariantList& args)
{
    DocContext ctx = window.MakeDocContext();
    LogHandOver handOver{window, *ctx.log};
    WindowHost host(window);
    dlogConsoleImportProgressHog4 dialog(host, &window);
    dialog.ProcessFile(args.value(0).toString(), ctx, args.value(1).toBool());
    return dialog.Stored();
}

// The Vx76 XML command's run (arguments: streaming, path, replace). The
// streaming road: true when the import stored data, false when it ran and
// stored nothing, no answer when it never started. The whole-document road
// asks for the kinds of data first: no answer when that was cancelled, else
// whether the import stored data.
QVariant importConsoleDataVx76XML(windMain& window, const QVariantList& args)
{
    const bool streaming = args.value(0).toBool();
    std::optional<dlogVx76ImportFile> options;
    if (!streaming) {
        options.emplace(&window);
        if (!options->ShowDialog())
            return {};
    }
    DocContext ctx = window.MakeDocContext();
    LogHandOver handOver{window, *ctx.log};
    WindowHost host(window);
    if (streaming) {
        switch (Vx76StreamImportCommand::Run(host, ctx, args.value(1).toString(), args.value(2).toBool(), &window)) {
        case Vx76StreamImportCommand::Outcome::NotRun: return {};
        case Vx76StreamImportCommand::Outcome::Stored: return true;
        case Vx76StreamImportCommand::Outcome::Failed: return false;
        }
        return {};
    }
    // The progress dialog makes the show a Vx76 show once the run has written to it.
    dlogConsoleImportProgressVx76 dialog(host, &window);
    dialog.ProcessFile(args.value(1).toString(), ctx, args.value(2).toBool());
    return dialog.Stored();
}

// The Vx76 patch push: its options, the application check, then the push
// of the show's fixtures (or the rig view's selection) under its progress.
QVariant openVx76PushOptions(windMain& window, const QVariantList&)
{
    dlogVx76 dialog(&window);
    return dialog.ShowDialog();
}

QVariant isVx76ApplicationRunning(windMain&, const QVariantList&) { return modVx76Commands::IsVx76ApplicationRunning(); }

QVariant pushVx76Patch(windMain& window, const QVariantList&)
{
    auto selection = [&window] {
        QStringList uuids;
        cntRigData* rig = window.RigDataView();
        if (!rig || !rig->listFixture())
            return uuids;
        const std::unique_ptr<ListSelection> selected = rig->listFixture()->GetListSelection();
        if (selected)
            for (const auto& row : selected->SelectedRows)
                if (row)
                    uuids << row->RowTag.toString();
        return uuids;
    };
    dlogVx76AEProgress dialog(window.MakeDocContext().db, selection, &window);
    dialog.StartProcessing();
    return true;
}

// A console import or a deletion of console data: a road outside the undo
// history that removes, replaces and adds console data rows (a Replace every
// cue list, a Merge a cue of a number a step added). Once it changed the
// show, the steps that wrote console data leave the history: their saves
// would store their rows again beside the road's, or bring back the ones it
// removed, without the road's cue data. The cue list text import is a step
// itself, not such a road.
MainWindowDialogs::Factory outsideHistory(MainWindowDialogs::Factory road)
{
    return [road = std::move(road)](windMain& window, const QVariantList& args) {
        const CommandHistory::OutsideRoad outside(window.ShowDB(), ConsoleDataOps::ConsoleDataTables());
        return road(window, args);
    };
}

} // namespace

void Install()
{
    MainWindowDialogs::SetFactory(QStringLiteral("ImportHog2CueList"), outsideHistory(importHog2CueList));
    MainWindowDialogs::SetFactory(QStringLiteral("dlogManageConsoleData"), outsideHistory(manageConsoleData));
    MainWindowDialogs::SetFactory(QStringLiteral("dlogMA2ChooseFiles"), outsideHistory(chooseMA2Files));
    MainWindowDialogs::SetFactory(QStringLiteral("dlogMA3ChooseFiles"), outsideHistory(chooseMA3Files));
    MainWindowDialogs::SetFactory(QStringLiteral("dlogImportCueListCSV"), importCueListCSV);
    MainWindowDialogs::SetFactory(QStringLiteral("ImportConsoleDataEOSCSV"), outsideHistory(importConsoleDataEOSCSV));
    MainWindowDialogs::SetFactory(QStringLiteral("dlogImportGrandMA"), outsideHistory(importGrandMA));
    MainWindowDialogs::SetFactory(QStringLiteral("ImportConsoleDataWholeHog2"), outsideHistory(importConsoleDataWholeHog2));
    MainWindowDialogs::SetFactory(QStringLiteral("dlogImportThreaded"), importThreaded);
    MainWindowDialogs::SetFactory(QStringLiteral("ImportConsoleDataHog4XML"), outsideHistory(importConsoleDataHog4XML));
    MainWindowDialogs::SetFactory(QStringLiteral("ImportConsoleDataVx76XML"), outsideHistory(importConsoleDataVx76XML));
    MainWindowDialogs::SetFactory(QStringLiteral("dlogVx76"), openVx76PushOptions);
    MainWindowDialogs::SetFactory(QStringLiteral("modVx76Commands.IsVx76ApplicationRunning"), isVx76ApplicationRunning);
    MainWindowDialogs::SetFactory(QStringLiteral("dlogVx76AEProgress"), pushVx76Patch);
}

} // namespace ConsoleImportLinks
