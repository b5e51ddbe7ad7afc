/*
 * Takes the program from start-up to its end and holds the one show that may be open. Install
 * connects menus, windows and services to this object; Event_Open then reads preferences and
 * scripts, opens libraries and devices, and offers copies left by an earlier run. New, open,
 * rebuild and reopen replace the window in mDocument: the old one must agree to close before the
 * next is made, and the work is done on a copy in the working folder. mBusy holds off the
 * automatic quit meanwhile. Quit goes through Event_Close, which an unsaved show can still refuse.
 */
#include "app/App.h"

#include "platform/graphics/Appearance.h"

#include "app/HelpMenuItem.h"
#include "app/ShowFileCheck.h"
#include "app/AppRemoteLinks.h"
#include "app/AppReportLinks.h"
#include "app/AppShowImportLinks.h"
#include "app/AppScriptViewCommands.h"
#include "app/AppDiagnostics.h"
#include "app/AppScriptWindows.h"
#include "app/AppUtilityWindows.h"
#include "app/AppWindows.h"
#include "app/dlogAbout.h"
#include "app/dlogEULA.h"
#include "app/dlogLoadShowProgress.h"
#include "app/windLaunch.h"
#include "platform/files/WholeFileWriter.h"
#include "commands/CommandHistory.h"
#include "cues/dataviews/cntChannelData.h"
#include "cues/dataviews/cntCueData.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/cntCueView.h"
#include "common/diagnostics/DebugMenuItem.h"
#include "common/WorkingFolder.h"
#include "common/preferences/modPreferences.h"
#include "common/updates/CAutoUpdate.h"
#include "common/progress/windRebuildingShowDocument.h"
#include "db/GoboDBTools.h"
#include "db/ControlDBTools.h"
#include "profiles/exchange/GoboLibraryExchange.h"
#include "profiles/UpgradeHost.h"
#include "db/LibraryFiles.h"
#include "db/ProfileDBTools.h"
#include "records/profiles/ProfileCacheTools.h"
#include "reports/ReportKitEntries.h"
#include "reports/kit/designer/winReportDesigner.h"
#include "db/RecordSet.h"
#include "db/DatabaseField.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsRepair.h"
#include "db/ShowDBToolsSchema.h"
#include "db/ShowDBToolsUpgrade.h"
#include "db/upgrade/ShowDBToolsUpgradeSteps.h"
#include "db/ShowDBSchema.h"
#include "db/LibraryDBSchema.h"
#include "devices/osc/COSCSocket.h"
#include "devices/CTelnetLink.h"
#include "devices/floatGrandMA2Telnet.h"
#include "devices/osc/floatEOSConsole.h"
#include "devices/camera/modCameraControl.h"
#include "devices/camera/modCameraScriptTrigger.h"
#include "devices/ipc/CArtNetControllerServer.h"
#include "devices/ipc/CCameraControllerServer.h"
#include "mainwindow/windMainCameraHost.h"
#include "devices/modMSC_MIDI.h"
#include "imports/eos/CEOSLabelCache.h"
#include "imports/eos/EOS_CONSOLE.h"
#include "mainwindow/PhotoWindowLinks.h"
#include "mainwindow/ReportWindowLinks.h"
#include "mainwindow/AnalysisLinks.h"
#include "mainwindow/ProductionLinks.h"
#include "mainwindow/ConsoleImportLinks.h"
#include "mainwindow/ConsoleLibraryLinks.h"
#include "mainwindow/RigWindowLinks.h"
#include "mainwindow/CueListDialogs.h"
#include "mainwindow/ProfileLibraryLinks.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/dlogCommandError.h"
#include "mainwindow/MenuBar1.h"
#include "common/controls/CWindowsColors.h"
#include "common/controls/modWindowsOSColors.h"
#include "common/controls/PopupItems.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/runtime/CrashFile.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/QueuedCall.h"
#include "platform/text/FwText.h"
#include "platform/menus/MenuEnabling.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "production/BugReporter.h"
#include "presets/usage/cntChannelUsage.h"
#include "presets/consoleviews/cntCueLinkCommands.h"
#include "presets/consoleviews/cntEffectData.h"
#include "presets/consoleviews/cntGroupData.h"
#include "presets/data/cntPresetData.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/swapout/cntSwapOut.h"
#include "profiles/gobos/cntGoboLibrary.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "reports/cntReportPreview.h"
#include "rig/console/cntConsolePatch.h"
#include "rig/view/cntRigData.h"
#include "scripting/CScript.h"
#include "scripting/ScriptMenuItem.h"
#include "scripting/ScriptUICommandDispatcher.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/host/modScriptHostAPI.h"
#include "common/FileTypes.h"
#include "platform/files/FileType.h"
#include "common/modAppGlobals.h"
#include "common/modMessages.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/windMain.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/files/UserTrash.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

// The object is created on the first call and not deleted, so it is still there while other static
// objects are destroyed. IApplication learns of it inside the initialiser, before instance() has
// returned to its first caller.
App& App::instance()
{
    static App* app = [] {
        auto* made = new App();
        IApplication::SetCurrent(made);
        // A script run starts in the show that is current at that moment.
        CScript::SetDocumentProvider([made]() -> QWidget* { return made->mDocument.data(); });
        ScriptRuntimeRegistry::Install(made->mScriptRuntimes.get());
        return made;
    }();
    return *app;
}

namespace {

bool askAboutLeftOver(App& app, const FolderItem& item);

// Runs work and hands back its result, but lets an exception leave with the method's name as its
// message. An OrvException is caught by reference, so the changed object itself is thrown on with
// its type kept; another std::exception is replaced by a new OrvException. Anything else passes
// through unchanged.
template <typename F>
auto renamed(const char* where, F work)
{
    try {
        return work();
    } catch (OrvException& e) {
        e.setMessage(QString::fromLatin1(where));
        throw;
    } catch (const std::exception&) {
        throw OrvException(QString::fromLatin1(where));
    }
}

} // namespace

// Settles on a path in the working folder and clears stale journals beside it; the show file
// itself is not made here. A file may already stand at that path, and the caller has to deal with
// it. nullopt means the user has been told why.
std::optional<FolderItem> App::CreateTempFile(const QString& fileName)
{
    return renamed("App.CreateTempFile", [&]() -> std::optional<FolderItem> {
        if (fileName.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("No name for New file."));
            return std::nullopt;
        }
        const QString folder = WorkingFolder::instance().Path();
        if (folder.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("Unable to get Temporary Folder"));
            return std::nullopt;
        }
        FolderItem dir(folder);
        if (!dir.Exists())
            dir.CreateFolder();
        FolderItem target = dir.Child(fileName + FileTypesDocument::ShowDocumentExtension());
        // A journal left beside the name would be played back into the new show.
        if (!ShowFileCheck::RemoveCompanionFiles(target.NativePath())) {
            ShowFileError(FolderItem::AccessDenied, QStringLiteral("CreateTempFile"));
            return std::nullopt;
        }
        return target;
    });
}

// Copies the user's file into the working folder under its own name, so edits do not touch the
// original. nullopt means that nothing usable was copied and the user has been told.
std::optional<FolderItem> App::CopyToTempFile(const FolderItem& inSourceFile)
{
    return renamed("App.CopyToTempFile", [&]() -> std::optional<FolderItem> {
        if (!inSourceFile.IsValid() || !inSourceFile.Exists()) {
            Prompts::instance().MsgBox(QStringLiteral("File does not exist"));
            return std::nullopt;
        }
        const QString folder = WorkingFolder::instance().Path();
        if (folder.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("Unable to get ORV ApplicationData Folder"));
            return std::nullopt;
        }
        FolderItem dir(folder);
        if (!dir.Exists())
            dir.CreateFolder();
        FolderItem target = dir.Child(inSourceFile.Name());
        // A journal beside a name that holds no copy is stale: SQLite would
        // play it back into the fresh copy. One beside a copy still there
        // belongs to that copy and stays; the copy below refuses the name.
        const bool staleGone = target.Exists() || ShowFileCheck::RemoveCompanionFiles(target.NativePath());
        FolderItem source = inSourceFile;
        if (staleGone)
            source.CopyFileTo(dir);
        // One code for three outcomes: a stale journal that would not go gives AccessDenied, with
        // nothing copied; otherwise the source's error counts, and when that is 0 the target's. 0
        // from both means the copy is there.
        const int code = !staleGone                    ? int(FolderItem::AccessDenied)
                         : source.LastErrorCode() != 0 ? source.LastErrorCode()
                                                       : target.LastErrorCode();
        if (code != 0) {
            ShowFileError(code, QStringLiteral("CopyToTempFile-inSourceFile.CopyFileTo"));
            modAppGlobals::WriteDebugLog(QStringLiteral("CopyToTempFile - File Error : ") + QString::number(code)
                                             + QStringLiteral(" inSourceFile = ")
                                             + QDir::fromNativeSeparators(inSourceFile.NativePath())
                                             + QStringLiteral(" tempFolder = ") + QDir::fromNativeSeparators(folder),
                                         true);
            return std::nullopt;
        }
        // A show opened from a read-only file can still be edited through its copy.
        QFile copy(target.NativePath());
        // The owner's write bits are added; the other permissions stay as they are.
        copy.setPermissions(copy.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        return target;
    });
}

bool App::MoveToTrash(const FolderItem& trashFile)
{
    return renamed("App.MoveToTrash", [&]() { return UserTrash::MoveToTrash(trashFile.NativePath()) == FolderItem::NoError; });
}

namespace {

// Moves a recovered working copy to `destination`, in place of a file there
// that the save dialog agreed to replace. A journal or log still beside the
// copy goes with it, and one beside the replaced file goes away, so neither is
// played back into the wrong file. Answers the framework error code (0: success).
int moveRecoveredCopy(const FolderItem& copy, const QString& destination)
{
    const FolderItem replaced(destination);
    // A file already there goes only once the copy is whole beside it: a move
    // to another disk that fails part-way (a full one) must not have cost the
    // user that file too.
    const bool replacing = replaced.Exists();
    // With a file at the destination the move takes two steps: to a temporary name in the same
    // folder, then a rename over the old file. With none there, the copy moves straight to its
    // final name.
    const FolderItem arriving = replacing ? FolderItem(WholeFileWriter::TempNameBeside(destination)) : replaced;
    // Done before anything has moved, so a refusal here leaves both the copy and the file it was
    // to replace where they are.
    if (!ShowFileCheck::RemoveCompanionFiles(destination))
        return FolderItem::AccessDenied;
    FolderItem moving = copy;
    if (!moving.MoveFileTo(arriving))
        return moving.LastErrorCode();
    // rename replaces an existing file in one step on a POSIX system, and both names lie in one
    // folder, so no other disk is involved.
    if (replacing
        && ::rename(QFile::encodeName(arriving.NativePath()).constData(), QFile::encodeName(destination).constData()) != 0) {
        // errno is read at once, because the move back below may overwrite it.
        const int code = FolderItem::ErrorCodeFromErrno(errno);
        // Back where it was found, so the next start offers it again.
        moving.MoveFileTo(copy);
        return code;
    }
    const QStringList from = ShowFileCheck::CompanionFiles(copy.NativePath());
    const QStringList to = ShowFileCheck::CompanionFiles(destination);
    // Both lists come from the same function, so entry i of one is the same kind of companion as
    // entry i of the other. The copy itself has arrived by now; a companion that fails to follow
    // still makes the whole call answer with an error code.
    for (qsizetype i = 0; i < from.size(); ++i) {
        FolderItem companion(from[i]);
        if (companion.Exists() && !companion.MoveFileTo(FolderItem(to[i])))
            return companion.LastErrorCode();
    }
    return 0;
}

bool isCompanionFile(const QString& name)
{
    // Called with no path, CompanionFiles yields what it appends to one, and those endings are
    // matched here.
    for (const QString& companion : ShowFileCheck::CompanionFiles(QString()))
        if (name.endsWith(companion, Qt::CaseInsensitive))
            return true;
    return false;
}

// Decides whether a file found in the working folder is worth a question. Journals, files that are
// gone, files of another type and the import's temporary copy are passed over and stay where they
// are.
void offerRecovery(App& app, const FolderItem& item)
{
    modAppGlobals::WriteDebugLog(QStringLiteral("Temp File - ") + item.Name(), true);
    // A journal or log is never offered on its own: it goes with its copy.
    if (isCompanionFile(item.Name()) || !item.Exists())
        return;
    if (FileType::TypeNameOfFile(item.Name()).compare(FileTypesDocument::ShowDocument()->Name, Qt::CaseInsensitive) != 0)
        return;
    // The import's temporary copy, with or without the show extension.
    const QString importCopy = QStringLiteral("IMPORT_TEMP_FILE_155424");
    if (item.Name().compare(importCopy, Qt::CaseInsensitive) == 0
        || item.Name().compare(importCopy + FileTypesDocument::ShowDocument()->Extensions, Qt::CaseInsensitive) == 0)
        return;

    askAboutLeftOver(app, item);
}

// Offers a working copy an earlier run left behind: saved where the user
// chooses, or moved to the trash. Answers whether it has left the working
// folder (on a failed move it stays, and the user was told).
bool askAboutLeftOver(App& app, const FolderItem& item)
{
    if (!FileTypesDocument::ShowDocument())
        FileTypesDocument::Create();
    // Opening the copy in place rolls back the write a crash interrupted, so
    // what is offered is the show as it was before that write.
    ShowFileCheck::SettleInPlace(item.NativePath());

    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = QStringLiteral("An unsaved file has been found.\nWould you like to save it ?\nFile : ") + item.Name();
    d.explanation = QStringLiteral("If you do not Save the file, it will be moved to the Trash. ");
    d.actionCaption = QStringLiteral("Save");
    d.cancelVisible = true;
    // Action saves and Cancel sends the copy to the trash; any other answer does neither, and the
    // copy stays in the folder.
    const Prompts::Button answer = Prompts::instance().ShowDialog(d);

    // The copy goes first and its companions follow only if it went. One failure stops the rest,
    // and the user sees a single message.
    auto trash = [&] {
        bool trashed = app.MoveToTrash(item);
        for (const QString& companion : ShowFileCheck::CompanionFiles(item.NativePath()))
            if (trashed && QFileInfo::exists(companion))
                trashed = app.MoveToTrash(FolderItem(companion));
        if (!trashed)
            Prompts::instance().MsgBox(QStringLiteral("An error occured moving the file to the Trash."));
    };
    if (answer == Prompts::Button::Action) {
        const QString destination = Prompts::instance().SaveFile(
            QStringLiteral("Save"), QString(), QStringLiteral("Recovered_") + item.Name(),
            {{FileTypesDocument::ShowDocument()->Name, {QStringLiteral("*") + FileTypesDocument::ShowDocument()->Extensions}}});
        // Closing the save dialog without a name counts as not saving, and the box has said what
        // happens then: Tour.orv, offered as Recovered_Tour.orv, goes to the trash.
        if (destination.isEmpty()) {
            trash();
        } else {
            int code = moveRecoveredCopy(item, destination);
            // "Not found" counts as done only when the copy has really gone:
            // one still here was not saved, and the user must hear of it.
            if (code == FolderItem::FileNotFound && !QFileInfo::exists(item.NativePath()))
                code = 0;
            if (code != 0) {
                ShowFileError(code, QString());
                modAppGlobals::WriteDebugLog(QStringLiteral("CheckForTempFile - MoveFileTo Error : ") + QString::number(code),
                                             true);
            }
        }
    } else if (answer == Prompts::Button::Cancel) {
        trash();
    }
    // Looks at the disk instead of the steps taken, so a save, a trashing and a file that vanished
    // by itself all count as gone.
    return !QFileInfo::exists(item.NativePath());
}

} // namespace

void App::CheckForTempFile()
{
    renamed("App.CheckForTempFile", [&] {
        modAppGlobals::WriteDebugLog(QStringLiteral("CheckForTempFile"), true);
        WorkingFolder& wf = WorkingFolder::instance();
        const QString path = wf.Path();
        if (path.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("Unable to get Temporary Folder"));
            return;
        }
        // Without ownership of the folder, the files in it may be the live working copies of
        // another program, and offering to trash them would take them away from it.
        if (!wf.OwnsSharedFolder()) {
            modAppGlobals::WriteDebugLog(
                QStringLiteral("CheckForTempFile - the working folder belongs to another running Orvane"), true);
            return;
        }
        if (!FileTypesDocument::ShowDocument())
            FileTypesDocument::Create();
        FolderItem folder(path);
        // The lock and this run's own crash file, which the bug reporter has
        // just made, belong to this run: neither was left behind.
        const QString ownCrashFile = CrashFile::Path().isEmpty() ? QString() : QFileInfo(CrashFile::Path()).absoluteFilePath();
        QList<FolderItem> items;
        for (const FolderItem& i : folder.Children())
            if (i.Name() != WorkingFolder::LockFileName()
                && (ownCrashFile.isEmpty() || QFileInfo(i.NativePath()).absoluteFilePath() != ownCrashFile))
                items << i;
        if (!folder.Exists() || items.isEmpty())
            return;
        modAppGlobals::WriteDebugLog(
            QStringLiteral("CheckForTempFile found ") + QString::number(items.size()) + QStringLiteral(" files"), true);
        // items is a snapshot taken before the first question. A file listed in it may be gone by
        // the time its turn comes, which is why offerRecovery checks that it still exists.
        for (qsizetype n = items.size(); n-- > 0;)
            offerRecovery(*this, items[n]);
        // Copies left by a second program that ended without closing its show.
        for (const FolderItem& sub : items)
            if (sub.IsFolder() && sub.Name().startsWith(QLatin1String("Instance "))
                && WorkingFolder::IsAbandoned(sub.NativePath())) {
                // That program's crash file is no show: one with nothing
                // recorded only says it ended without closing.
                for (const QString& crash : CrashFile::Find(sub.NativePath()))
                    if (!CrashFile::Read(crash))
                        QFile::remove(crash);
                // Listed after the empty crash files were removed. A crash file with something
                // recorded is skipped by its prefix and stays, as does the lock file.
                const QList<FolderItem> left = sub.Children();
                for (qsizetype n = left.size(); n-- > 0;)
                    if (left[n].Name() != WorkingFolder::LockFileName() && !left[n].Name().startsWith(QLatin1String("crash-")))
                        offerRecovery(*this, left[n]);
                // What was not saved or trashed stays for the next start.
                QDir instance(sub.NativePath());
                // Hidden and system files are asked for too, so an empty list really means that
                // nothing but the lock is left. Only then does the folder go, lock included; one
                // unsaved copy is enough to keep it.
                QStringList rest = instance.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                rest.removeAll(WorkingFolder::LockFileName());
                if (rest.isEmpty())
                    instance.removeRecursively();
            }
    });
}

// ===================================================================
// Program-wide state
// ===================================================================

App::~App() = default;

// Called when a window takes over as the current show. The pointer and the script interface's flag
// change together, here and in DocumentClosed, so scripts are told of a show whenever mDocument
// gets one.
void App::DocumentOpened(windMain& window)
{
    mDocument = &window;
    modScriptHostAPI::SetShowOpen(true);
}

void App::DocumentClosed(windMain& window)
{
    // A window other than the current one may close late; it must not clear the pointer of the
    // show that took its place.
    if (mDocument == &window) {
        mDocument = nullptr;
        modScriptHostAPI::SetShowOpen(false);
    }
}

QList<std::shared_ptr<CScript>> App::TriggerScripts() const
{
    // With triggers off the callers get an empty list and need no check of their own.
    return ScriptTriggersEnabled ? mScriptArray : QList<std::shared_ptr<CScript>>();
}

std::shared_ptr<SQLiteDatabase> App::profileDB() const { return ProfileDBTools::ProfileDB(); }
std::shared_ptr<SQLiteDatabase> App::controlDB() const { return ControlDBTools::ControlDB(); }
std::shared_ptr<SQLiteDatabase> App::goboDB() const { return GoboDBTools::GoboDB(); }

// A folder set in mProgramFolder wins; otherwise it is the executable's own folder. Scripts and
// Help are looked for below it.
QString App::ProgramFolder() const { return mProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : mProgramFolder; }

QString App::LibraryFolder() const { return mLibraryFolder.isEmpty() ? LibraryFiles::LibraryFolder() : mLibraryFolder; }

namespace {

// The application-wide pointer: the framework sets it rather than stacking it.
void setWaitCursor(bool wait)
{
    // Qt stacks override cursors, one restore for each set. The flag keeps at most one on the
    // stack, so calling with true twice and false once brings the normal pointer back, and a false
    // with nothing set does nothing.
    static bool waiting = false;
    if (wait && !waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!wait && waiting)
        QApplication::restoreOverrideCursor();
    waiting = wait;
}

bool librariesOpen() { return ProfileDBTools::ProfileDB() && GoboDBTools::GoboDB(); }

QList<QWidget*> openWindows()
{
    QList<QWidget*> list;
    // Visible windows of the types Window and Dialog count; tool windows, popups and hidden ones
    // do not. The automatic quit and the menus both go by this list.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            list << w;
    return list;
}

// The launch window is known here by its title, while other methods look for the class windLaunch.
// Another title would make Event_EnableMenuItems treat it as an ordinary window.
bool isLaunchWindow(const QWidget* w) { return w->windowTitle().compare(QLatin1String("Splash"), Qt::CaseInsensitive) == 0; }

} // namespace

void App::ResetForTests()
{
    // With the changed mark cleared the window closes without its save question, which would stall
    // a test.
    if (mDocument) {
        mDocument->SetContentsChanged(false);
        mDocument->close();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<windLaunch*>(w))
            w->close();
    LibraryFiles::CloseLibraryFiles();
    StopMSCEventProcessing();
    modMSC_MIDI::Close();
    DisconnectTelnetSocket();
    if (mFloatTelnetTerminal)
        mFloatTelnetTerminal->close();
    if (mFloatEOSWindow)
        mFloatEOSWindow->close();
    mOSCSocket.reset();
    WindowsOSColors.reset();
    modWindowsOSColors::SetWindowsOSColors(nullptr);
    // No script thread of one test may still run into the next.
    EndAllScripts();
    mScriptArray.clear();
    // The start-up and closing flags are cleared so that Event_Open can run again; mInstalled is
    // left alone, because the connections and handlers Install made are still in place.
    mNewShowFromMenu = false;
    mAppInitilised = false;
    mDeferredDocument.reset();
    mQuitRequested = false;
    mClosed = false;
    mAutoQuit = false;
    mBusy = 0;
    listBoxBackgroundRezov = QColor(0, 0, 0);
    listBoxBackgroundDark = QColor(0, 0, 0);
    setWaitCursor(false);
}

// ===================================================================
// Start-up
// ===================================================================

void App::Install()
{
    // A second call would connect the application's signals again, and each activation or last
    // closed window would be handled twice.
    if (mInstalled)
        return;
    mInstalled = true;
    EventGuard::SetUnhandledExceptionHandler(
        [this](const EventGuard::UnhandledError& error) { return Event_UnhandledException(error); });
    BugReporter::SetApplication([this] {
        BugReporter::ApplicationFacts facts;
        facts.executablePath = QCoreApplication::applicationFilePath();
        facts.majorVersion = MajorVersion;
        facts.minorVersion = MinorVersion;
        facts.bugVersion = BugVersion;
        facts.nonReleaseVersion = NonReleaseVersion;
        facts.shortVersion = Version;
        facts.longVersion = Version + QStringLiteral(" \u00a9 2024\u20132026 Kelm Lighting Software");
        return std::optional(facts);
    });
    DialogOwner::Install();
    // A function rather than a pointer, because the show window changes with each open and may be
    // null in between.
    DialogOwner::SetMainWindowProvider([this]() -> QWidget* { return mDocument.data(); });
    RegisterMenuHandlers();
    CommandHistory::SetErrorPresenter(&dlogCommandError::Present);
    ConsoleLibraryLinks::Install();
    RigWindowLinks::Install();
    ConsoleImportLinks::Install();
    CueListDialogs::Install();
    ProfileLibraryLinks::Install();
    UpgradeHost::Install(); // before Event_Open opens (and may upgrade) the libraries
    ShowDBTools::RegisterUpgradeSteps();
    AnalysisLinks::Install();
    ProductionLinks::Install();
    PhotoWindowLinks::Install();
    ReportWindowLinks::Install();
    CameraWindowLinks::Install();
    AppRemoteLinks::Install(*this);
    AppReportLinks::Install();
    AppShowImportLinks::Install(*this);
    ReportKitEntries::InstallAll();
    MainWindowServices::Current().StopAllScripts = [this] { StopAllScripts(); };
    MainWindowServices::Current().EndAllScripts = [this] { EndAllScripts(); };
    ScriptUICommandDispatcher::Host scriptCommands;
    scriptCommands.FindScript = [this](const QString& name) { return FindScriptByName(name); };
    scriptCommands.RunScriptByName = [this](const QString& name, bool quiet) { return RunScriptByName(name, quiet); };
    scriptCommands.OtherGroups = [this](CScriptRuntime& runtime, const std::shared_ptr<CScriptUICommand>& command) {
        return AppScriptViewCommands::Dispatch(*this, runtime, *command);
    };
    ScriptUICommandDispatcher::SetHost(std::move(scriptCommands));
    AppScriptWindows::Install(*this);
    AppUtilityWindows::Install();
    AppDiagnostics::Install(*this);
    CScriptRuntime::SetHostAPIRegistrar([](LuaScript& lua) { modScriptHostAPI::RegisterScriptHostAPI(&lua); });
    // `require` finds the modules beside the scripts.
    CScriptRuntime::SetScriptsFolderProvider([this] { return ScriptsFolder(); });
    MainWindowServices::Current().StopScriptByIndex = [this](int index) { StopScriptByIndex(index); };
    modCameraScriptTrigger::SetScriptRunner([this](const QString& name) { return RunCameraTriggerScript(name); });
    modCameraScriptTrigger::SetScriptNames([this] {
        QStringList names;
        for (const std::shared_ptr<CScript>& script : std::as_const(mScriptArray))
            if (script)
                names << script->Name;
        return names;
    });
    // The status check and the script actions popup read the script list by
    // index: an empty entry keeps its place and never counts as running.
    MainWindowServices::Current().Scripts = [this] {
        QList<MainWindowServices::Script> scripts;
        for (const std::shared_ptr<CScript>& script : mScriptArray) {
            MainWindowServices::Script entry;
            if (script) {
                entry.name = script->Name;
                entry.running = !script->IsScriptFinished();
            }
            scripts.append(entry);
        }
        return scripts;
    };
    // The program quits through its own closing steps (Quit), never because a
    // dialog or the launch window happened to be the last window closed.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The check waits for the next turn of the event loop, so code that closes one window and
    // opens another in the same call has the new window up before openWindows is asked. Longer
    // gaps are covered by mBusy.
    connect(qApp, &QGuiApplication::lastWindowClosed, this, [this] {
        QTimer::singleShot(0, this,
                           [this] { EventGuard::Run(QStringLiteral("App.autoQuitCheck"), [this] { autoQuitCheck(); }); });
    });
    // Remembered before the filter starts, so the first palette change has a value to compare
    // with.
    mLastDarkMode = Appearance::IsDarkMode();
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            EventGuard::Run(QStringLiteral("App.Event_Activate"), [this] { Event_Activate(); });
    });
    // Covers an event loop that ends without Quit. After Quit, mClosed is already true and the
    // closing steps are not run again.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!mClosed)
            EventGuard::Run(QStringLiteral("App.Event_Close"), [this] { Event_Close(); });
    });
}

void App::autoQuitCheck()
{
    // Each test names a moment when having no open window is normal or quitting is not wanted:
    // start-up before mAutoQuit is set, one show being swapped for another (mBusy), closing
    // already done, or a modal dialog still up.
    if (!mAutoQuit || mBusy > 0 || mQuitRequested || mClosed || QApplication::activeModalWidget())
        return;
    if (openWindows().isEmpty())
        Quit();
}

// The steps follow their needs: colours before lists, preferences before the licence and the OSC
// settings, libraries before any show. A step that cannot go on calls Quit and returns, so
// Event_Close may run with the later parts still unmade and has to accept a null timer or socket.
void App::Event_Open()
{
    // The lists read the colour set through modWindowsOSColors: it must be this instance.
    WindowsOSColors = std::make_shared<CWindowsColors>();
    modWindowsOSColors::SetWindowsOSColors(WindowsOSColors);
    BugReporter::init();
    CheckForUpdates();
    modPreferences::LoadPreferences();

    // An accepted licence is remembered by its number: a stored 3 brings the dialog up, agreeing
    // stores 4, and the next start skips it. Event_Close saves the preferences; refusing ends the
    // program before scripts are loaded or libraries opened.
    if (modPreferences::pEULAVersion < 4) {
        if (!dlogEULA::ImplicitInstance()->ShowEULADialog()) {
            Quit();
            return;
        }
        modPreferences::pEULAVersion = 4;
    }

    BuildHelpMenu();
    LoadScripts();
    BuildScriptsMenu();
    // Set after the licence dialog, whose closing could otherwise leave no window open and set off
    // the automatic quit.
    mAutoQuit = true;

    // The library folder is made when missing; a library that cannot be
    // created or opened has told the user and the program cannot go on.
    if (!LibraryFiles::OpenLibraryFiles(LibraryFolder(), [] { ProfileCacheTools::CreateProfileCache(); })) {
        Quit();
        return;
    }

    listBoxBackgroundRezov = QColor(255, 255, 255);
    listBoxBackgroundDark = QColor(235, 235, 245);

    modCameraControl::InitCameraControl();
    modMSC_MIDI::Open();
    StartMSCEventProcessing();

    mOSCSocket = std::make_unique<ORV_OSC::COSCSocket>();
    if (mOSCSocket) {
        // An empty text or a port of 0 is not passed on, so the socket keeps the value it has. The
        // three switches have no such empty value and are set in every case.
        if (!modPreferences::pOSC_ConsoleAddress.isEmpty())
            mOSCSocket->SetConsoleAddress(modPreferences::pOSC_ConsoleAddress);
        if (modPreferences::pOSC_ConsolePort != 0)
            mOSCSocket->SetConsolePort(modPreferences::pOSC_ConsolePort);
        if (!modPreferences::pOSC_ConsoleType.isEmpty())
            mOSCSocket->SetConsoleType(modPreferences::pOSC_ConsoleType);
        if (!modPreferences::pOSC_LocalAddress.isEmpty())
            mOSCSocket->SetLocalAddress(modPreferences::pOSC_LocalAddress);
        if (modPreferences::pOSC_LocalPort != 0)
            mOSCSocket->SetLocalPort(modPreferences::pOSC_LocalPort);
        mOSCSocket->SetUseUDP(modPreferences::pOSC_UseUDP);
        mOSCSocket->SetUseTCPSLIP(modPreferences::pOSC_UseTCPSLIP);
        mOSCSocket->SetEnableORVOSC(modPreferences::pOSC_EnableORVOSC);
        AppRemoteLinks::RouteOSCSocket(*this, *mOSCSocket);
    }

    // Has to come before a show is opened below: a working copy made by this run would otherwise
    // be found and offered as a left-over.
    CheckForTempFile();

    RecentShowFileChanged();

    // From here Event_OpenDocument opens a file at once. One that arrived earlier waits in
    // mDeferredDocument and takes the place of the launch window.
    mAppInitilised = true;

    if (mDeferredDocument)
        DoOpenDocument(*mDeferredDocument, false);
    else
        Event_NewDocument();
    // A deferred show that was refused or failed leaves no window; this brings the launch window
    // up, and does nothing when one is visible or a show is open.
    ShowLaunchWindowWhenNoShow();
}

void App::Event_Activate()
{
    if (mDocument && !mDocument->IsTrackedCueDataThreadRunning())
        mDocument->EnableTrackedCueDataAffectedToolbarItems();
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    // A palette change can come without a switch between light and dark, so only a changed mode is
    // passed on. The event itself goes on to QObject and is not swallowed.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        const bool dark = Appearance::IsDarkMode();
        if (dark != mLastDarkMode) {
            mLastDarkMode = dark;
            EventGuard::Run(QStringLiteral("App.Event_AppearanceChanged"), [this] { Event_AppearanceChanged(); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void App::Event_AppearanceChanged()
{
    if (mDocument)
        mDocument->AppearanceChanged();
}

void App::StartMSCEventProcessing()
{
    // The timer is reused when it exists, so calling this twice does not poll twice. At 100 ms
    // Event_GetMSCEvent runs about ten times a second.
    if (!mMSCEventTimer) {
        mMSCEventTimer = new QTimer(this);
        mMSCEventTimer->setInterval(100);
        connect(mMSCEventTimer, &QTimer::timeout, this,
                EventGuard::Guarded(QStringLiteral("App.Event_GetMSCEvent"), [this] { Event_GetMSCEvent(); }));
    }
    mMSCEventTimer->start();
}

void App::StopMSCEventProcessing()
{
    if (!mMSCEventTimer)
        return;
    mMSCEventTimer->stop();
    // Disconnected first, so no further timeout reaches this object; deleteLater lets the timer
    // survive until the event loop runs again, which matters when this is reached from its own
    // handler. The null pointer makes the next start build a new one.
    mMSCEventTimer->disconnect();
    mMSCEventTimer->deleteLater();
    mMSCEventTimer = nullptr;
}

QString App::ScriptsFolder() const { return QDir(ProgramFolder()).filePath(QStringLiteral("Scripts")); }

QString App::HelpFolder() const { return QDir(ProgramFolder()).filePath(QStringLiteral("Help")); }

void App::LoadScripts()
{
    // A script that runs goes on running on its own thread: the new entry for
    // its file is a new script, not started.
    mScriptArray.clear();
    const QFileInfo folder(ScriptsFolder());
    if (!folder.isDir())
        return;
    // Hidden entries and folders are listed and then skipped below, so the logged count covers
    // everything in the folder, scripts or not.
    const QFileInfoList entries
        = QDir(folder.absoluteFilePath())
              .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    auto yesNo = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    modAppGlobals::WriteDebugLog(QStringLiteral("App.LoadScripts - scriptsFolderItem Count: ") + QString::number(entries.size())
                                     + QStringLiteral(" IsReadable: ") + yesNo(folder.isReadable())
                                     + QStringLiteral(" IsWriteable: ") + yesNo(folder.isWritable()),
                                 true);
    if (!FileTypesText::TextPlain())
        FileTypesText::Create();
    for (const QFileInfo& entry : entries) {
        if (!entry.exists() || entry.isHidden() || entry.isDir())
            continue;
        const QString name = entry.fileName();
        const QString type = FileType::TypeNameOfFile(name);
        // A name containing .txt is enough; without it the type must be text/plain or lua. What
        // does not qualify is logged and skipped.
        const bool qualifies = name.contains(QLatin1String(".txt"), Qt::CaseInsensitive)
                               || type.compare(QLatin1String("text/plain"), Qt::CaseInsensitive) == 0
                               || type.compare(QLatin1String("lua"), Qt::CaseInsensitive) == 0;
        if (!qualifies) {
            modAppGlobals::WriteDebugLog(
                QStringLiteral("NOT Loading Script File : ") + name + QStringLiteral(" FileType: ") + type, true);
            continue;
        }
        modAppGlobals::WriteDebugLog(QStringLiteral("Loading Script File : ") + name + QStringLiteral(" FileType: ") + type,
                                     true);
        auto script = std::make_shared<CScript>();
        script->Name = name;
        script->mNonDB_InScriptsFolder = true;
        script->mNonDB_FilePath = QDir::toNativeSeparators(entry.absoluteFilePath());
        script->DisplayOutputWindow = false;
        // A file that cannot be read costs its own entry and a message, not the rest of the list.
        if (script->LoadScript(entry.absoluteFilePath()))
            mScriptArray.append(script);
        else
            Prompts::instance().MsgBox(QStringLiteral("Error reading script file.") + fw::EndOfLine() + name);
    }
    // A stable sort keeps scripts that SortDelegate calls equal in the name order they were read
    // in. The position in this sorted list is the index that menu entries and RunScriptByIndex
    // use.
    std::stable_sort(
        mScriptArray.begin(), mScriptArray.end(),
        [](const std::shared_ptr<CScript>& a, const std::shared_ptr<CScript>& b) { return CScript::SortDelegate(*a, *b) < 0; });
}

// Fills the Scripts menu anew from mScriptArray. It has to run after each change of that array or
// of the trigger switch, because the entries carry array positions and the switch's state as they
// were when built.
void App::BuildScriptsMenu()
{
    ScriptMenuItem::Host host;
    host.DocumentOpen = [this] { return !mDocument.isNull(); };
    host.ScriptCount = [this] { return int(mScriptArray.size()); };
    host.RunScriptByIndex = [this](int index, bool quiet) { RunScriptByIndex(index, quiet); };
    host.ReloadScripts = [this] { ReloadScripts(); };
    host.BuildScriptsMenu = [this] { BuildScriptsMenu(); };
    host.SetScriptTriggersEnabled = [this](bool enabled) { ScriptTriggersEnabled = enabled; };
    host.OpenWindow = [](const QString& windowClass) { return AppWindows::Open(windowClass); };
    ScriptMenuItem::SetHost(host);

    auto bar = MenuBar1::ImplicitInstance();
    MenuItem::Ptr menu;
    for (const MenuItem::Ptr& top : bar->Children())
        if (top->Name.compare(QLatin1String("ScriptsMenu"), Qt::CaseInsensitive) == 0) {
            menu = top;
            break;
        }
    // The menu object is kept between rebuilds and just emptied, so its place in the bar stays;
    // removal runs from the last entry down, which leaves the indexes still to be visited valid.
    const bool made = !menu;
    if (made) {
        menu = MenuItem::Make(QStringLiteral("Scripts"));
        menu->Name = QStringLiteral("ScriptsMenu");
    } else {
        for (int i = menu->Count(); i-- > 0;)
            menu->Remove(i);
    }
    // The handlers of the old entries go too. Names start again at ScriptMenuItem1 below, and a
    // shorter menu would leave old names in the table.
    for (const QString& name : std::as_const(mScriptMenuItemNames))
        MenuHandlerTable::Application().Remove(name);
    mScriptMenuItemNames.clear();

    // Entries are chosen by name through the handler table; each answers
    // its own choice by its tag.
    auto append = [&](const QString& text, const QVariant& tag, bool checked, bool literal) {
        auto entry = std::make_shared<ScriptMenuItem>(text, tag);
        entry->Checked = checked;
        entry->LiteralText = literal;
        if (!entry->IsSeparator()) {
            // Separators get no name, so the numbers run over the entries that can be chosen:
            // Manage Scripts... is ScriptMenuItem1 and the first script after the line is
            // ScriptMenuItem5.
            entry->Name = QStringLiteral("ScriptMenuItem") + QString::number(mScriptMenuItemNames.size() + 1);
            // The table holds the entry weakly: once a rebuild has dropped it, lock gives null and
            // the handler answers false instead of using a dead entry.
            std::weak_ptr<ScriptMenuItem> weak = entry;
            MenuHandlerTable::Application().Add(entry->Name, [weak] {
                auto item = weak.lock();
                return item && item->Event_Action();
            });
            mScriptMenuItemNames << entry->Name;
        }
        menu->Append(entry);
    };
    append(QStringLiteral("Manage Scripts..."), QStringLiteral("ManageScripts"), false, false);
    append(QStringLiteral("Script Editor..."), QStringLiteral("ScriptEditor"), false, false);
    append(QStringLiteral("Reload Scripts"), QStringLiteral("ReloadScripts"), false, false);
    if (ScriptTriggersEnabled)
        append(QStringLiteral("Script Triggers Enabled"), QStringLiteral("ScriptTriggersEnabled"), true, false);
    else
        append(QStringLiteral("Script Triggers Disabled"), QStringLiteral("ScriptTriggersDisabled"), false, false);
    if (!mScriptArray.isEmpty()) {
        append(QStringLiteral("-"), QVariant(), false, false);
        for (qsizetype i = 0; i < mScriptArray.size(); ++i) {
            const std::shared_ptr<CScript>& script = mScriptArray.at(i);
            // The tag holds the array position i, not the place in the menu: if the scripts at 0
            // and 2 are menu scripts, their tags are Script:0 and Script:2. Names go in as literal
            // text.
            if (script && script->TriggerType == CScript::TriggerMenu)
                append(script->Name, QStringLiteral("Script:") + QString::number(i), false, true);
        }
    }

    if (made) {
        // A new menu goes before Help, or at the end when the bar has none. The search stops at
        // the first match, since place is then no longer below 0.
        int place = -1;
        for (int i = 0; i < bar->Count() && place < 0; ++i)
            if (bar->Item(i)->Name.compare(QLatin1String("HelpMenu"), Qt::CaseInsensitive) == 0)
                place = i;
        if (place >= 0)
            bar->Insert(place, menu);
        else
            bar->Append(menu);
    }
    if (mDocument)
        mDocument->RebuildMenuBar();
}

void App::ReloadScripts()
{
    // In this order, because the menu's tags are indexes into the array LoadScripts has just
    // replaced.
    LoadScripts();
    BuildScriptsMenu();
    if (mDocument)
        mDocument->BuildTouchBar();
}

void App::RunScriptByIndex(int64_t index, bool quiet)
{
    // The index may come from an entry or a list made before the last reload, so one outside the
    // array is ignored.
    if (index < 0 || index >= mScriptArray.size())
        return;
    if (const std::shared_ptr<CScript>& script = mScriptArray.at(index))
        script->RunScript(quiet);
}

void App::StopAllScripts()
{
    // Asks each listed script to stop; the waiting for threads is done in EndAllScripts.
    for (const std::shared_ptr<CScript>& script : mScriptArray)
        if (script)
            script->StopScript();
}

void App::EndAllScripts()
{
    StopAllScripts();
    // Runs whose entries a reload dropped are stopped too, and every
    // script thread has ended before the show goes.
    mScriptRuntimes->StopAndJoinAll();
}

// Answers true only when this call started a run that got its runtime ready. An unknown name, a
// script still running, or a start that kept the old runtime all give false.
bool App::RunCameraTriggerScript(const QString& name)
{
    const std::shared_ptr<CScript> script = FindScriptByName(name);
    // A run still going on took its picture already; only a new start asks for one.
    if (!script || !script->IsScriptFinished())
        return false;
    // ScriptStarted stays set from any earlier run, so only a fresh runtime
    // that could start (a show is open) tells that this call started the script.
    const std::shared_ptr<CScriptRuntime> before = script->ScriptRuntime();
    // before still holds the old runtime, so a new one cannot reuse its address and look the same.
    RunScriptByName(name, true);
    const std::shared_ptr<CScriptRuntime> after = script->ScriptRuntime();
    return after && after != before && after->IsInitialised();
}

std::shared_ptr<CScript> App::FindScriptByName(const QString& name) const
{
    // Case is ignored and the first match in sorted order wins; empty entries are passed over.
    for (const std::shared_ptr<CScript>& script : mScriptArray)
        if (script && script->Name.compare(name, Qt::CaseInsensitive) == 0)
            return script;
    return nullptr;
}

void App::StopScriptByIndex(int64_t index)
{
    if (index < 0 || index >= mScriptArray.size())
        return;
    if (const std::shared_ptr<CScript>& script = mScriptArray.at(index))
        script->StopScript();
}

// ===================================================================
// Closing and fatal exceptions
// ===================================================================

bool App::closeShowWindow()
{
    // mDocument is cleared by DocumentClosed, so a pointer still set after close() means that the
    // window stayed open, as after a cancelled save question. With no show there is nothing to ask
    // and the answer is true.
    if (!mDocument)
        return true;
    mDocument->close();
    return !mDocument;
}

// Runs the closing steps once and answers whether the program may end. Up to the show window a
// refusal returns false with the program still working, though report designers already closed
// stay closed; the steps after it have no way back. mClosed is set last, so a refused attempt can
// be repeated.
bool App::Event_Close()
{
    if (mClosed)
        return true;
    // Each report designer window asks about its own unsaved template first:
    // one that stays open keeps the program running.
    QList<QPointer<QWidget>> designers;
    // The windows are gathered first and held by QPointer: closing one may delete it, or another
    // in the list, while the loop is still running.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && dynamic_cast<winReportDesigner*>(w))
            designers << w;
    for (const QPointer<QWidget>& w : designers)
        if (w && !w->close())
            return false;
    // The show window goes first: its save question may keep it, and then
    // nothing else is closed.
    if (!closeShowWindow())
        return false;
    // Scripts end before the things they can reach are closed; the cache goes before the library
    // it was built from.
    EndAllScripts();
    CameraHelperLink::DropIPCController();
    ProfileCacheTools::ClearProfileCache();
    for (qsizetype i = mScriptArray.size(); i-- > 0;)
        mScriptArray.removeAt(i);
    LibraryFiles::CloseProfileAndGoboLibraries();
    CommandHistory::ClearCommandHistory();
    modPreferences::SavePreferences();
    modCameraControl::Close();
    StopMSCEventProcessing();
    modMSC_MIDI::Close();
    DisconnectTelnetSocket();
    if (mFloatEOSWindow)
        mFloatEOSWindow->close();
    if (mOSCSocket) {
        // The program ends without destroying the link: its worker must not
        // outlive the event loop.
        mOSCSocket->EOS_StopDownload();
        mOSCSocket->CloseSocket();
    }
    CueTriggerLink::Close();
    // A clean end leaves no crash file for the next start.
    BugReporter::Close();
    // The next program to start owns the working folder and its recovery.
    WorkingFolder::instance().Release();
    mClosed = true;
    return true;
}

bool App::Quit()
{
    if (mQuitRequested)
        return true;
    // Work under a ModalWorkGuard, such as the schema upgrade of a show being opened, must not
    // lose its window and database half-way, so quitting is refused until it is over.
    if (ModalWorkGuard::IsHeld())
        return false;
    if (!Event_Close())
        return false;
    // Set after Event_Close agreed; earlier, a cancelled save question would make the next Quit
    // answer true without doing anything.
    mQuitRequested = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<windLaunch*>(w))
            w->close();
    if (mQuitHandler)
        mQuitHandler();
    else
        QCoreApplication::exit(0);
    return true;
}

namespace {

// A rollback that fails ends the loop, so a database that keeps reporting a level cannot hold the
// closing up for ever.
void rollBackAndClose(const std::shared_ptr<SQLiteDatabase>& db)
{
    // Every level this thread holds, those of a transaction SQLite ended itself too.
    while (db->InnermostLevel() != 0 && db->Rollback()) {
    }
    db->Close();
}

} // namespace

bool App::Event_UnhandledException(const EventGuard::UnhandledError& error)
{
    // Databases belong to the main thread's closing: an exception of a worker
    // is reported from there.
    if (QThread::currentThread() != thread()) {
        // Copied because the queued call runs after this one has returned, when the reference may
        // no longer be valid. The worker is answered true at once; the report itself comes later,
        // on the main thread.
        const EventGuard::UnhandledError copy = error;
        PostQueuedCall(this, [this, copy] { Event_UnhandledException(copy); });
        return true;
    }
    // Nothing half-done is committed: the show and the libraries are rolled back.
    if (mDocument && mDocument->ShowDB()) {
        // The rollback comes before the close, and both before the report, so the data is settled
        // whatever is chosen there.
        rollBackAndClose(mDocument->ShowDB());
        modAppGlobals::WriteDebugLog(QStringLiteral("Fatal Exception Occured - showDB closed."), true);
    }
    if (auto db = ProfileDBTools::ProfileDB()) {
        rollBackAndClose(db);
        modAppGlobals::WriteDebugLog(QStringLiteral("Fatal Exception Occured - profileDB closed."), true);
    }
    if (auto db = GoboDBTools::GoboDB()) {
        rollBackAndClose(db);
        modAppGlobals::WriteDebugLog(QStringLiteral("Fatal Exception Occured - goboDB closed."), true);
    }
    if (mOSCSocket)
        mOSCSocket->CloseSocket();
    return BugReporter::UnhandledException(error);
}

// ===================================================================
// Launch window
// ===================================================================

void App::openLaunchWindow()
{
    auto* launch = new windLaunch();
    launch->DisplayLaunchDialog();
}

void App::Event_NewDocument()
{
    // _FileNewShow_Action sets this flag: a show was asked for from the menu, so the launch window
    // is held back once and the flag is used up.
    if (mNewShowFromMenu) {
        mNewShowFromMenu = false;
        return;
    }
    openLaunchWindow();
}

void App::RecentShowFileChanged()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* launch = qobject_cast<windLaunch*>(w))
            launch->UpdateControls();
}

void App::ShowLaunchWindowWhenNoShow()
{
    // Can be called after any close or failure: it opens a window only when the program is not
    // ending, no show is open and no launch window is visible.
    if (mQuitRequested || mClosed || mDocument)
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<windLaunch*>(w) && w->isVisible())
            return;
    openLaunchWindow();
}

// ===================================================================
// New show
// ===================================================================

// The views prepare themselves for the show in one fixed order; only an
// opened show can hold console effects, so a new one skips that view.
void App::initViews(windMain& window, bool opened)
{
    window.LayOutContentAtWindowSize();
    window.viewWheelLoad()->InitView();
    window.PresetDocumentationView()->InitView();
    window.SwapOutView()->InitView();
    window.viewCueList()->InitView();
    window.viewCueData()->InitView();
    window.viewChannelData()->InitView();
    window.viewPresetData()->InitView();
    window.viewConsolePatch()->InitView();
    window.viewCueLinkCommands()->InitView();
    window.viewChannelUsage()->InitView();
    window.viewCueListView()->InitView();
    window.viewGroupData()->InitView();
    if (opened)
        window.viewEffectData()->InitView();
    window.viewReportPreview()->InitView();
}

// Makes an empty show in the working folder and opens it in a new window; null means it was not
// made. The path is chosen first, an old file there is dealt with, then database, schema and
// window follow. A failure on the way goes through abandon, which closes the unfinished window.
windMain* App::CreateNewDocument()
{
    if (ModalWorkGuard::IsHeld() || !closeShowWindow())
        return nullptr;
    // Raised until the new window is up or abandon has run; in between the old window is gone and
    // the automatic quit would see none.
    ++mBusy;
    QPointer<windMain> window;
    std::optional<FolderItem> temp;
    // No invisible window is left behind, nor the half-made working copy (it
    // holds nothing of the user's), and the program goes back to the launch
    // window.
    auto abandon = [&] {
        if (window) {
            window->AbandonShow();
            window->SetContentsChanged(false);
            // SetTempShowFile comes last in a successful run, so an early failure hands the path
            // over here; closing the window then removes the file.
            if (temp && !window->TempShowFile())
                window->SetTempShowFile(temp);
            window->close();
        }
        --mBusy;
        if (mAppInitilised)
            ShowLaunchWindowWhenNoShow();
    };
    try {
        temp = CreateTempFile(QStringLiteral("Untitled"));
        if (!temp) {
            abandon();
            return nullptr;
        }
        FolderItem old = *temp;
        // A left-over Untitled copy may hold the only copy of a show never
        // saved: it goes only once the user has saved it or sent it to the trash.
        if (QFileInfo(old.NativePath()).isFile() && !askAboutLeftOver(*this, old)) {
            abandon();
            return nullptr;
        }
        // Whatever still stands at the path after the question has to go, because the new database
        // is to be made as a new file.
        if (old.Exists() && !old.Remove()) {
            Prompts::instance().MsgBox(QStringLiteral("New Show - Overwrite File error :")
                                       + QString::number(old.LastErrorCode()));
            abandon();
            return nullptr;
        }
        window = new windMain();
        window->SetShowDB(SQLiteDatabase::create(temp->NativePath()));
        // ShowDBTools works on the current document's database, so the window has to be current
        // before CreateShowDatabaseFile is called.
        window->MakeCurrentDocument();
        modAppGlobals::WriteDebugLog(QStringLiteral("CreateNewDocument - File based database."), true);
        switch (ShowDBTools::CreateShowDatabaseFile()) {
        case ShowDBTools::Creation::Made: break;
        case ShowDBTools::Creation::FileNotMade:
            abandon();
            // A working folder with no room for another file is full as one
            // out of bytes is: back to the launch window. Otherwise the file
            // could not be made or connected, and the program ends.
            if (temp->Parent().HasRoomForAFile())
                Quit();
            return nullptr;
        case ShowDBTools::Creation::NotWritten:
            // The working folder is full: its one box said so, and the
            // half-made working copy goes with the window, as an open that
            // fails there goes back to the launch window.
            abandon();
            return nullptr;
        }
        // A negative cache_size counts in KiB, so SQLite may use about 1.9 GiB of page cache; it
        // applies to this connection and is not stored in the file.
        window->ShowDB()->SQLExecute(QStringLiteral("PRAGMA cache_size = -2000000"));
        window->InitWindow();
        // The first system is inserted before BuildDMXSystemArray reads the systems. A failed
        // insert is reported and the show still opens.
        if (!window->ShowDB()->SQLExecute(QStringLiteral("INSERT INTO Systems (System_Number, System_Name) VALUES (1, 'Main')")))
            Prompts::instance().MsgBox(QStringLiteral("ShowDB Systems Database Error") + fw::EndOfLine()
                                       + window->ShowDB()->ErrorMessage());
        window->BuildDMXSystemArray();
        window->SetEOSLabelCache(std::make_shared<EOS_CONSOLE::CEOSLabelCache>());
        window->setWindowTitle(FileTypesDocument::ShowDocumentDisplayName(*temp));
        window->show();
        window->LoadPatchedUniverseArray();
        window->RigDataView()->UpdateFixtureList();
        window->BuildRigCheckObjectArray();
        window->CreateReferenceImageCache();
        window->CreateVirtualConsole();
        initViews(*window, false);
        window->SetTempShowFile(temp);
        window->SetOriginalShowFile(std::nullopt);
    } catch (...) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to create a new show.") + fw::EndOfLine()
                                   + QStringLiteral("An Exception occured."));
        abandon();
        return nullptr;
    }
    --mBusy;
    // The QPointer turns into null if the window was destroyed while the views were being
    // prepared.
    return window;
}

// ===================================================================
// Opening a show
// ===================================================================

void App::OpenFile()
{
    if (ModalWorkGuard::IsHeld())
        return;
    const QString chosen = Prompts::instance().OpenFile(QStringLiteral("Select a Show Document"),
                                                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                        {{QStringLiteral("ORV"), {QStringLiteral("*.orv")}}});
    if (chosen.isEmpty() || !QFileInfo::exists(chosen))
        return;
    DoOpenDocument(FolderItem(chosen), false);
    // The chosen file is the recent one even when it could not be opened (a
    // damaged show too). The launch window a failed open brought back still
    // names the file before: it is brought up to date here.
    modPreferences::pRecentShowFile = QFileInfo(chosen).absoluteFilePath();
    RecentShowFileChanged();
}

void App::Event_OpenDocument(const FolderItem& file)
{
    // Files can be handed in before the libraries are open. One is kept, so a second that arrives
    // early replaces the first; Event_Open opens it.
    if (mAppInitilised)
        DoOpenDocument(file, false);
    else
        mDeferredDocument = file;
}

namespace {

// The show keeps its own copies of gobos and profiles; without a library they
// cannot be matched with it, and the user is told which one is missing.
void reportUnreconciledLibraries()
{
    QStringList closed;
    if (!GoboDBTools::GoboDB())
        closed << LibraryDBSchema::GoboLibraryFileName();
    if (!ProfileDBTools::ProfileDB())
        closed << LibraryDBSchema::ProfileLibraryFileName();
    const QString names = closed.join(QStringLiteral(", "));
    modAppGlobals::WriteDebugLog(
        QStringLiteral("App.DoOpenDocument - gobos and profiles not reconciled, library not open: ") + names, true);
    Prompts::instance().MsgBox(QStringLiteral("The show's gobos and profiles could not be matched with the library, "
                                              "because it is not open: ")
                               + names);
}

} // namespace

// Opens a show by one of two roads: a user's file is copied into the working folder first, while a
// working copy (fileIsWorkingCopy) is opened as it is. Then come the damage check, the version
// check or upgrade, the arrays, the libraries and last the views. A failure ends in abandon, which
// brings the launch window back once start-up is over.
void App::DoOpenDocument(const FolderItem& showFile, bool fileIsWorkingCopy)
{
    if (ModalWorkGuard::IsHeld() || !closeShowWindow())
        return;
    ++mBusy;
    QPointer<windMain> window;
    // The dialog deletes itself when closed, and a QPointer notices that; setAction then does
    // nothing.
    QPointer<dlogLoadShowProgress> progress;
    auto setAction = [&](const QString& text) {
        if (progress)
            progress->SetAction(text);
    };
    // A show that cannot be opened leaves no window behind; a working copy the
    // rebuild handed in is kept, it may be the only copy of the user's edits.
    auto abandon = [&] {
        if (progress)
            progress->close();
        if (window) {
            window->AbandonShow();
            // Closing a window normally removes its temporary file; that is switched off for a
            // copy handed in by reopenWorkingCopy.
            if (fileIsWorkingCopy)
                window->SetRemoveTempFile(false);
            window->SetContentsChanged(false);
            window->close();
        }
        setWaitCursor(false);
        --mBusy;
        // The program goes back to the launch window, whichever road led here.
        if (mAppInitilised)
            ShowLaunchWindowWhenNoShow();
    };
    try {
        window = new windMain();
        window->MakeCurrentDocument();
        window->InitWindow();

        progress = new dlogLoadShowProgress();
        progress->setAttribute(Qt::WA_DeleteOnClose);
        progress->SetShowName(FileTypesDocument::ShowDocumentDisplayName(showFile));
        progress->SetAction(QStringLiteral("Opening Show Document."));
        progress->ShowDialog();

        if (!fileIsWorkingCopy) {
            setAction(QStringLiteral("Copying Show Document."));
            window->SetOriginalShowFile(showFile);
            // CopyToTempFile may answer nullopt after telling the user. The window then has no
            // temporary file, the connect below is skipped and the open ends in the branch for a
            // show that is not connected.
            window->SetTempShowFile(CopyToTempFile(showFile));
            window->SetDocumentBaseFolder(showFile.Parent());
        } else {
            window->SetOriginalShowFile(std::nullopt);
            window->SetTempShowFile(showFile);
        }
        setAction(QStringLiteral("Opening Show Document."));

        // A damaged show is refused before anything reads it, so Save can never
        // write the damage back over the user's file.
        if (window->TempShowFile() && window->TempShowFile()->Exists()) {
            // The check runs before Connect and on the copy, so the user's own file is not opened
            // for it.
            const ShowFileCheck::Verdict verdict = ShowFileCheck::CheckInPlace(window->TempShowFile()->NativePath());
            if (verdict.damaged) {
                modAppGlobals::WriteDebugLog(QStringLiteral("App.DoOpenDocument - damaged show ")
                                                 + QDir::fromNativeSeparators(showFile.NativePath()) + QStringLiteral(" : ")
                                                 + verdict.detail,
                                             true);
                // Its window's close deletes the copy made from the user's
                // file; a working copy handed in (the rebuild's) stays.
                abandon();
                Prompts::instance().MsgBox(QStringLiteral("The show document \"") + showFile.Name()
                                           + QStringLiteral("\" is damaged and cannot be opened.") + fw::EndOfLine()
                                           + QStringLiteral("The file has not been changed."));
                return;
            }
        }

        bool connected = false;
        window->SetShowDB(SQLiteDatabase::create(window->TempShowFile() ? window->TempShowFile()->NativePath() : QString()));
        if (window->TempShowFile() && window->TempShowFile()->Exists()) {
            connected = window->ShowDB()->Connect();
            if (connected) {
                // 800,000 KiB, about 780 MiB of page cache for this connection.
                window->ShowDB()->SQLExecute(QStringLiteral("PRAGMA cache_size = -800000"));
            } else {
                modAppGlobals::WriteDebugLog(QStringLiteral("App.OpenDocument: FAILED to connect to file DB. Error: ")
                                                 + window->ShowDB()->ErrorMessage(),
                                             true);
                ShowDBTools::DisplayShowDatabaseError(false);
            }
        }
        if (!connected) {
            abandon();
            Prompts::instance().MsgBox(QStringLiteral("Unable to load Show Document."));
            return;
        }
        window->SetDatabaseOpen(true);

        const int64_t stored = ShowDBTools::GetShowDatabaseVersion();
        // Versions of 0 and below share one warning but part ways after it: with 0 the show goes
        // on opening without an upgrade, with -1 (version becomes 0, stored stays -1) it is
        // abandoned.
        const int64_t version = std::max<int64_t>(0, stored);
        if (version == 0) {
            Prompts::instance().MsgBox(QStringLiteral("Was not able to get version information.") + fw::EndOfLine()
                                       + QStringLiteral("The Show document may be corrupt."));
            // A version below 0 names no layout the upgrade steps know: opened,
            // every view would meet tables it cannot read.
            if (stored < 0) {
                abandon();
                return;
            }
        }
        // A newer show may still be opened; Cancel is the one answer that stops it. No upgrade is
        // tried, since the steps lead up to kShowDatabaseVersion and not back.
        if (version > ShowDBSchema::kShowDatabaseVersion) {
            Prompts::Dialog d;
            d.icon = Prompts::Icon::Caution;
            d.message = QStringLiteral("Show document created with an newer software version.");
            d.explanation = QStringLiteral("You may continue to Open the document, but some data may not be displayed "
                                           "correctly due to the newer format. In the worst case, the newer format may "
                                           "cause the application to crash.")
                            + fw::EndOfLine() + QStringLiteral("Do not make edits and save the file.");
            d.actionCaption = QStringLiteral("Open");
            d.cancelVisible = true;
            if (Prompts::instance().ShowDialog(d) == Prompts::Button::Cancel) {
                abandon();
                return;
            }
        } else if (version != 0 && version < ShowDBSchema::kShowDatabaseVersion) {
            // Cut loose before the upgrade, so the window no longer points at the user's older
            // file when its copy has the new layout.
            window->SetOriginalShowFile(std::nullopt);
            bool upgraded = false;
            {
                // The guard spans just the upgrade. While it is held, Quit, OpenFile,
                // CreateNewDocument and DoOpenDocument return at once, so events handled meanwhile
                // cannot replace the window being upgraded. It is released before abandon may be
                // called.
                ModalWorkGuard hold;
                upgraded = ShowDBTools::UpdateShowDatabaseSchema();
            }
            if (!upgraded) {
                // The driver has said so and rolled the working copy back; a
                // half-upgraded show would fail in every view.
                abandon();
                return;
            }
            window->MakeShowDocumentDirty();
        }

        // VersionInfo has its data in row 1. Each column is looked up and tested for null, so one
        // that is not there leaves the window's value as it is.
        if (auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM VersionInfo WHERE rowID = 1"))) {
            if (rs->RecordCount() > 0) {
                if (const DatabaseField* f = rs->Field(QStringLiteral("ConsoleDataFormat")))
                    window->SetLoadedConsoleDataFormat(f->IntegerValue());
                if (const DatabaseField* f = rs->Field(QStringLiteral("ConsoleDataImportLog")))
                    window->SetImportLogText(f->StringValue());
                if (const DatabaseField* f = rs->Field(QStringLiteral("ConsoleDataControlType")))
                    window->SetLoadedConsoleControlType(f->StringValue());
            }
            rs->Close();
        }

        window->LoadShowPreferences();
        window->BuildDMXSystemArray();
        window->BuildPresetTypeArray();
        window->BuildSequenceArray();

        setWaitCursor(true);
        // The temporary file can be dereferenced here: connected is true only when it was set and
        // existed.
        window->setWindowTitle(FileTypesDocument::ShowDocumentDisplayName(*window->TempShowFile()));
        window->LoadPatchedUniverseArray();
        window->RigDataView()->UpdateFixtureList();
        window->RigDataView()->UpdateDMXAddressColumn();
        window->RigDataView()->DisplayStatus();
        window->BuildPositionsArray();
        setWaitCursor(false);

        // Both libraries must be open, as matching goes through both; with one missing neither
        // step runs, and the message names the closed one.
        if (librariesOpen()) {
            setAction(QStringLiteral("Processing Gobos."));
            window->ProcessShowGoboDatabase();
            setAction(QStringLiteral("Processing Profiles."));
            window->ProcessShowProfileDatabase();
        } else {
            reportUnreconciledLibraries();
        }

        setWaitCursor(true);
        // The window is held by a QPointer and tested again, because a step above may have let
        // events through in which it was closed.
        if (window) {
            setAction(QStringLiteral("Creating tracked cue data"));
            window->CreateTrackedCueDataDB();
            window->BuildTrackedCueDataDB();
        }
        if (window) {
            window->SetEOSLabelCache(std::make_shared<EOS_CONSOLE::CEOSLabelCache>());
            // The cache object is made whatever the console, but filled from the database just for
            // console data format 3, EOS.
            if (window->GetConsoleDataFormat() == 3) {
                setAction(QStringLiteral("Building EOS Label Cache."));
                EOS_CONSOLE::LoadLabelCache(window->EOSLabelCache().get(), window->ShowDB());
            }
            ShowDBTools::UpdateUniverseUUID();
            setAction(QStringLiteral("Loading Views."));
            window->BuildRigCheckObjectArray();
            window->CreateReferenceImageCache();
            window->CreateVirtualConsole();
            // The views come last, after the arrays, caches and tracked data have been built, and
            // the window is shown when they are ready.
            initViews(*window, true);
            window->show();
        }
        setWaitCursor(false);
        if (progress)
            progress->close();
        --mBusy;
    } catch (...) {
        // A file that fails to open as a show is reported here and never ends
        // the program.
        const EventGuard::UnhandledError e = EventGuard::DescribeCurrentException(QStringLiteral("App.DoOpenDocument"));
        modAppGlobals::WriteDebugLog(QStringLiteral("App.DoOpenDocument: ") + e.typeName + QStringLiteral(": ") + e.message,
                                     true);
        abandon();
        Prompts::instance().MsgBox(QStringLiteral("Unable to load Show Document."));
    }
}

// ===================================================================
// Rebuilding a show
// ===================================================================

void App::RebuildDocument(bool ask)
{
    if (ModalWorkGuard::IsHeld())
        return;
    try {
        QPointer<windMain> window = mDocument;
        // The path stays empty without a window or a database, and one test below covers both
        // cases as well as a file that is gone.
        const QString path = (window && window->ShowDB()) ? window->ShowDB()->DatabaseFile() : QString();
        if (!window || path.isEmpty() || !QFileInfo::exists(path)) {
            Prompts::instance().MsgBox(QStringLiteral("No Show Document."));
            return;
        }
        const FolderItem workingCopy(path);
        if (ask) {
            Prompts::Dialog d;
            d.icon = Prompts::Icon::Caution;
            d.message = QStringLiteral("Are you sure you want to Rebuild the show document...") + fw::EndOfLine()
                        + workingCopy.Name() + QStringLiteral(" ?") + fw::EndOfLine()
                        + QStringLiteral("This will remove deleted data from the show document and rebuild database.");
            d.explanation = QStringLiteral("You will not be able to undo this action. ");
            d.actionCaption = QStringLiteral("Rebuild");
            d.cancelVisible = true;
            if (Prompts::instance().ShowDialog(d) != Prompts::Button::Action)
                return;
        }
        setWaitCursor(true);
        // Dropped before VACUUM runs, so the space of unused profiles and gobos is given back in
        // the same rebuild.
        window->RemoveUnusedProfilesFromShowProfileDatabase();
        window->RemoveUnusedGobosFromShowGoboDatabase();
        // The lambda runs between closing the window and opening it again, with a connection of
        // its own. The old window has closed by then and no longer stands in VACUUM's way.
        const bool reopened = reopenWorkingCopy(window, [&] {
            windRebuildingShowDocument::ShowPainted();
            // Closed on every road out of the rebuild, after its message.
            struct NoticeClose {
                ~NoticeClose() { windRebuildingShowDocument::CloseInstance(); }
            } noticeClose;
            bool connected = false;
            auto db = SQLiteDatabase::create(path);
            if (QFileInfo::exists(path)) {
                connected = db->Connect();
                if (!connected) {
                    modAppGlobals::WriteDebugLog(
                        QStringLiteral("App.RebuildDocument: FAILED to connect to file DB. Error: ") + db->ErrorMessage(), true);
                    Prompts::instance().MsgBox(QStringLiteral("Error connecting to Database.") + fw::EndOfLine()
                                               + db->ErrorMessage());
                }
            }
            if (connected) {
                // A failed VACUUM leaves the database as it was; the user is told, and the show is
                // opened again all the same.
                if (!db->SQLExecute(QStringLiteral("VACUUM")))
                    Prompts::instance().MsgBox(QStringLiteral("Rebuild Error.") + fw::EndOfLine() + db->ErrorMessage());
                db->Close();
            } else {
                Prompts::instance().MsgBox(QStringLiteral("Unable to Rebuild Show Document as could not connect to Database."));
            }
        });
        // mDocument is a different window by now; the one in window was closed.
        if (reopened)
            mDocument->MakeShowDocumentDirty();
    } catch (OrvException& e) {
        setWaitCursor(false);
        e.setMessage(QStringLiteral("App.RebuildDocument"));
        throw;
    }
}

// Closes the show and opens its working copy again without going through the user's file. Unlike a
// rebuild it asks for no confirmation, does nothing in between and keeps the changed mark as it
// was.
void App::ReopenDocument()
{
    if (ModalWorkGuard::IsHeld())
        return;
    try {
        QPointer<windMain> window = mDocument;
        const QString path = (window && window->ShowDB()) ? window->ShowDB()->DatabaseFile() : QString();
        if (!window || path.isEmpty() || !QFileInfo::exists(path))
            return;
        // The session's import log and changed mark go on in the reopened window.
        const bool changed = window->ContentsChanged();
        // Read now, because the window that holds them is gone when the new one needs them.
        const QString log = window->ImportLogText();
        setWaitCursor(true);
        window->SetClosingToReopen(true);
        // false with the window still there means that it stayed open, so the mark set above is
        // taken back. If it has gone, there is nothing to undo.
        if (!reopenWorkingCopy(window, {})) {
            if (window)
                window->SetClosingToReopen(false);
            return;
        }
        mDocument->SetImportLogText(log);
        if (changed)
            mDocument->MakeShowDocumentDirty();
    } catch (OrvException& e) {
        setWaitCursor(false);
        e.setMessage(QStringLiteral("App.ReopenDocument"));
        throw;
    }
}

// Closes the window while keeping its file, runs whileClosed on the free file, then opens it again
// through DoOpenDocument. Answers true when a show is open at the end; mDocument is then the new
// window.
bool App::reopenWorkingCopy(QPointer<windMain> window, const std::function<void()>& whileClosed)
{
    const FolderItem workingCopy(window->ShowDB()->DatabaseFile());
    const std::optional<FolderItem> original = window->OriginalShowFile();
    // Closing would otherwise delete the working copy, which holds the unsaved edits.
    window->SetRemoveTempFile(false);
    {
        // Counts up for the block and down again however it is left, by return or exception. With
        // no window open in between, the automatic quit would otherwise be free to act.
        struct Busy {
            int& count;
            explicit Busy(int& c) : count(c) { ++count; }
            ~Busy() { --count; }
        } busy(mBusy);
        window->close();
        // Still set means that the window refused to close. Its temporary file is to be removed at
        // a later close again.
        if (mDocument) {
            mDocument->SetRemoveTempFile(true);
            setWaitCursor(false);
            return false;
        }
        if (whileClosed)
            whileClosed();
        setWaitCursor(false);
    }
    DoOpenDocument(workingCopy, true);
    if (!mDocument)
        return false;
    // DoOpenDocument takes a working copy as a show without an original and titles the window
    // after the copy. Both are put back here, so the show belongs to the user's file again.
    mDocument->SetOriginalShowFile(original);
    if (original)
        mDocument->setWindowTitle(FileTypesDocument::ShowDocumentDisplayName(*original));
    return true;
}

// ===================================================================
// Menus
// ===================================================================

namespace {

// Items whose handlers act on the open show: disabled while none is open.
const QStringList& showItems()
{
    static const QStringList items{QStringLiteral("FileRebuildShowDocument"),
                                   QStringLiteral("FilePreferences"),
                                   QStringLiteral("ManageFixtureProfileLibrary"),
                                   QStringLiteral("FileSaveBackupCopy"),
                                   QStringLiteral("ImportTextFile"),
                                   QStringLiteral("ImportLightwrightv5"),
                                   QStringLiteral("ImportConsoleDataGrandMA"),
                                   QStringLiteral("ImportConsoleDataEOSCSV"),
                                   QStringLiteral("ImportConsoleDataWholeHog2"),
                                   QStringLiteral("ImportConsoleDataCueListCSV"),
                                   QStringLiteral("ExportTextFile"),
                                   QStringLiteral("ExportLightwright5")};
    return items;
}

void setItemEnabled(const MenuItem::Ptr& bar, const QString& name, bool enabled)
{
    if (MenuItem::Ptr item = bar->FindItem(name))
        item->Enabled = enabled;
}

} // namespace

// The blocks run from general to particular, and the later one wins. With just the About box open
// and no show, FilePreferences is enabled by the second block and disabled again by the last,
// because its handler needs a show.
void App::Event_EnableMenuItems()
{
    auto bar = MenuBar1::ImplicitInstance();
    const QList<QWidget*> windows = openWindows();
    bool launchOpen = false;
    for (QWidget* w : windows)
        launchOpen = launchOpen || isLaunchWindow(w);

    // While the launch window is up, the menu cannot open or make a show beside it; the DIP switch
    // calculator works without one and stays on.
    if (launchOpen) {
        for (const char* name : {"FileOpenShow", "FileNewShow", "FilePageSetup", "FileRebuildShowDocument"})
            setItemEnabled(bar, QString::fromLatin1(name), false);
        setItemEnabled(bar, QStringLiteral("UtilitiesDIPSwitchCalculator"), true);
    }
    setItemEnabled(bar, QStringLiteral("FileAbout"), true);
    if (!windows.isEmpty() && !launchOpen) {
        for (const char* name : {"FileOpenShow", "FilePreferences", "FileNewShow", "FileRebuildShowDocument"})
            setItemEnabled(bar, QString::fromLatin1(name), true);
        if (MenuItem::Ptr help = bar->FindItem(QStringLiteral("HelpApplicationName")))
            for (const MenuItem::Ptr& entry : help->Children())
                if (!entry->Text.isEmpty())
                    entry->Enabled = true;
        for (const char* name : {"HelpMenuHelpCheckForUpdates", "ManageFixtureProfileLibrary", "ConsoleEOS"})
            setItemEnabled(bar, QString::fromLatin1(name), true);
    }
    if (windows.isEmpty())
        setItemEnabled(bar, QStringLiteral("FileNewShow"), true);
    if (!mDocument)
        for (const QString& name : showItems())
            setItemEnabled(bar, name, false);
}

void App::RegisterMenuHandlers()
{
    // Event_EnableMenuItems is registered as the application's step of menu enabling; the table
    // below links an item's name to its handler.
    MenuEnabling::SetApplicationStep([this] { Event_EnableMenuItems(); });
    MenuHandlerTable& table = MenuHandlerTable::Application();
    // The handler is stored as a member pointer with this captured, which holds because the App
    // object is not deleted.
    auto add = [&](const char* name, bool (App::*handler)()) {
        table.Add(QString::fromLatin1(name), [this, handler] { return (this->*handler)(); });
    };
    add("FileNewShow", &App::_FileNewShow_Action);
    add("FileOpenShow", &App::_FileOpenShow_Action);
    add("FileRebuildShowDocument", &App::_FileRebuildShowDocument_Action);
    add("FileSaveBackupCopy", &App::_FileSaveBackupCopy_Action);
    add("FilePreferences", &App::_FilePreferences_Action);
    add("FileAbout", &App::_FileAbout_Action);
    add("ImportTextFile", &App::_ImportTextFile_Action);
    add("ImportLightwrightv5", &App::_ImportLightwrightv5_Action);
    add("ImportGoboLibrary", &App::_ImportGoboLibrary_Action);
    add("ImportConsoleDataGrandMA", &App::_ImportConsoleDataGrandMA_Action);
    add("ImportConsoleDataEOSCSV", &App::_ImportConsoleDataEOSCSV_Action);
    add("ImportConsoleDataWholeHog2", &App::_ImportConsoleDataWholeHog2_Action);
    add("ImportConsoleDataCueListCSV", &App::_ImportConsoleDataCueListCSV_Action);
    add("ExportTextFile", &App::_ExportTextFile_Action);
    add("ExportLightwright5", &App::_ExportLightwright5_Action);
    add("EditUndo", &App::_EditUndo_Action);
    add("EditRedo", &App::_EditRedo_Action);
    add("ManageFixtureProfileLibrary", &App::_ManageFixtureProfileLibrary_Action);
    add("ConsoleEOS", &App::_ConsoleEOS_Action);
    add("UtilitiesDIPSwitchCalculator", &App::_UtilitiesDIPSwitchCalculator_Action);
    add("HelpMenuHelpCheckForUpdates", &App::_HelpMenuHelpCheckForUpdates_Action);
    add("ConsoleDataPresetUse", &App::_ReportsPresetUse_Action);
    add("ReportsPresetUse", &App::_ReportsPresetUse_Action);
    add("ReportsRedundantMoves", &App::_ReportsRedundantMoves_Action);
    add("ReportsReportPreview", &App::_ReportsReportPreview_Action);
    add("ReportsLayoutEditor", &App::_ReportsLayoutEditor_Action);
    add("ConsoleDataMenuUpdateRigFromPatch", &App::_ConsoleDataMenuUpdateRigFromPatch_Action);
    add("ManageControlLibrary", &App::_ManageControlLibrary_Action);
}

bool App::_FileNewShow_Action()
{
    CreateNewDocument();
    // The flag is set after the attempt to make a show and tells the next Event_NewDocument not to
    // open the launch window.
    mNewShowFromMenu = true;
    return true;
}

bool App::_FileOpenShow_Action()
{
    OpenFile();
    return true;
}

bool App::_FileRebuildShowDocument_Action()
{
    // With no show this does nothing, but it still answers true. The other handlers that need a
    // show follow the same pattern.
    if (mDocument)
        Menu_FileRebuildShowDocument();
    return true;
}

bool App::_FileSaveBackupCopy_Action()
{
    if (mDocument)
        mDocument->Menu_FileSaveBackupCopy();
    return true;
}

bool App::_FilePreferences_Action()
{
    if (mDocument)
        mDocument->Menu_FilePreferences();
    return true;
}

bool App::_FileAbout_Action()
{
    dlogAbout::ImplicitInstance()->exec();
    return true;
}

bool App::_ImportTextFile_Action()
{
    if (mDocument)
        mDocument->Menu_ImportTextFile();
    return true;
}

bool App::_ImportLightwrightv5_Action()
{
    if (mDocument)
        mDocument->Menu_ImportLightwright();
    return true;
}

bool App::_ImportGoboLibrary_Action()
{
    // The open show's gobo library offers the merged gobos at once, also those of
    // a library or category it did not hold before.
    GoboLibraryExchange::DoImportGoboLibrary([this] {
        if (mDocument)
            if (cntWheelLoad* view = mDocument->viewWheelLoad())
                if (cntGoboLibrary* library = view->viewGoboLibrary())
                    library->ReloadLibrary();
    });
    return true;
}

bool App::_ImportConsoleDataGrandMA_Action()
{
    if (mDocument)
        mDocument->Menu_ImportConsoleDataGrandMA();
    return true;
}

bool App::_ImportConsoleDataEOSCSV_Action()
{
    if (mDocument)
        mDocument->Menu_ImportConsoleDataEOSCSV();
    return true;
}

bool App::_ImportConsoleDataWholeHog2_Action()
{
    if (mDocument)
        mDocument->Menu_ImportConsoleDataWholeHog2();
    return true;
}

bool App::_ImportConsoleDataCueListCSV_Action()
{
    if (mDocument)
        mDocument->Menu_ImportConsoleDataCueListCSV();
    return true;
}

bool App::_ExportTextFile_Action()
{
    if (mDocument)
        mDocument->Menu_FileExportTextFile();
    return true;
}

bool App::_ExportLightwright5_Action()
{
    if (mDocument)
        mDocument->Menu_ExportLightwright();
    return true;
}

bool App::_EditUndo_Action()
{
    setWaitCursor(true);
    CommandHistory::UndoCommand();
    setWaitCursor(false);
    return true;
}

bool App::_EditRedo_Action()
{
    setWaitCursor(true);
    CommandHistory::RedoCommand();
    setWaitCursor(false);
    return true;
}

bool App::_ManageFixtureProfileLibrary_Action()
{
    if (mDocument)
        mDocument->Menu_SetupProfiles();
    return true;
}

bool App::_ConsoleEOS_Action()
{
    ShowEOSWindow();
    return true;
}

bool App::_UtilitiesDIPSwitchCalculator_Action()
{
    // Needs no show: the calculator is open to the launch window too.
    AppWindows::Open(QStringLiteral("windDIPSwitchCalculator"));
    return true;
}

bool App::_HelpMenuHelpCheckForUpdates_Action()
{
    ManualCheckForUpdates();
    return true;
}

// The handlers below have no menu item of their own; each forwards to the
// open show's window.
bool App::_ReportsPresetUse_Action()
{
    if (mDocument)
        mDocument->Menu_ReportPresetUse();
    return true;
}

bool App::_ReportsRedundantMoves_Action()
{
    if (mDocument)
        mDocument->Menu_ReportRedundantMoves();
    return true;
}

bool App::_ReportsReportPreview_Action()
{
    if (mDocument)
        mDocument->Menu_ReportPreview();
    return true;
}

bool App::_ReportsLayoutEditor_Action()
{
    if (mDocument)
        mDocument->Menu_LayoutEditor();
    return true;
}

bool App::_ConsoleDataMenuUpdateRigFromPatch_Action()
{
    if (mDocument)
        mDocument->Menu_UpdateRigDataFromConsolePatch();
    return true;
}

bool App::_ManageControlLibrary_Action()
{
    if (mDocument)
        mDocument->Menu_SetupConsoles();
    return true;
}

int App::GetPopupItem(QComboBox* popup, const QString& text) const { return PopupItems::GetPopupItem(popup, text); }

// ===================================================================
// Help menu and update checks
// ===================================================================

void App::BuildHelpMenu()
{
    // The entries are appended to the existing Help item, with no clearing first, so a second call
    // would list them twice; Event_Open calls this once.
    auto bar = MenuBar1::ImplicitInstance();
    MenuItem::Ptr help = bar->FindItem(QStringLiteral("HelpApplicationName"));
    if (!help) {
        Prompts::instance().MsgBox(QStringLiteral("Help Files not Found"));
        return;
    }
    int index = 0;
    auto append = [&](const QString& caption, const QString& tag) {
        auto entry = std::make_shared<HelpMenuItem>(caption, tag);
        // Counted across the web entry and the files: the online guide is HelpMenuItem1 and the
        // first file in the Help folder HelpMenuItem2.
        entry->Name = QStringLiteral("HelpMenuItem") + QString::number(++index);
        // Switched on by Event_EnableMenuItems, which walks the children of the Help item, and not
        // by the menu itself.
        entry->AutoEnable = false;
        help->Append(entry);
        std::weak_ptr<HelpMenuItem> weak = entry;
        // The entry answers its own choice; the handler table reaches it by name.
        MenuHandlerTable::Application().Add(entry->Name, [weak] {
            auto item = weak.lock();
            return item && item->Event_Action();
        });
    };
    append(QStringLiteral("Online User Guide..."), QStringLiteral("web"));
    const QFileInfo folder(HelpFolder());
    // A missing Help folder is no error: the online guide stays as the one entry.
    if (!folder.isDir())
        return;
    // Sorted by name; folders are listed as well, hidden files are not. The full path becomes the
    // entry's tag, while the caption is the bare file name.
    const QFileInfoList entries
        = QDir(folder.absoluteFilePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries)
        append(entry.fileName(), QDir::toNativeSeparators(entry.absoluteFilePath()));
}

namespace {

// The check weighs what is offered against this program's stage and version.
CAutoUpdate::Settings updateCheckOf(const App& app)
{
    // Starts from the defaults and puts in this program's numbers, so both checks below compare
    // with the same version.
    CAutoUpdate::Settings settings = CAutoUpdate::DefaultSettings();
    settings.stageCode = app.StageCode;
    settings.majorVersion = app.MajorVersion;
    settings.minorVersion = app.MinorVersion;
    settings.bugVersion = app.BugVersion;
    return settings;
}

} // namespace

void App::CheckForUpdates()
{
    CAutoUpdate checker(updateCheckOf(*this));
    // false here and true in ManualCheckForUpdates is the one difference between the check at
    // start-up and the one chosen in the Help menu.
    checker.CheckVersion(false);
}

void App::ManualCheckForUpdates()
{
    CAutoUpdate checker(updateCheckOf(*this));
    checker.CheckVersion(true);
}

void App::BuildDebugMenu()
{
    auto bar = MenuBar1::ImplicitInstance();
    // Every call appends one more menu; its entries' handlers keep names of their own.
    static int built = 0;
    const QString suffix = ++built > 1 ? QLatin1Char('_') + QString::number(built) : QString();
    auto debug = MenuItem::Make(QStringLiteral("Debug"));
    debug->Name = QStringLiteral("DebugMenu");
    // Entry 12's tag equals its caption; the others drop the dots.
    const QStringList& tags = DebugMenuItem::Tags();
    for (int i = 0; i < tags.size(); ++i) {
        // Adds the dots where the tag lacks them: Hog4 becomes Hog4..., while Vx76 XML... is used
        // as it stands.
        const QString caption = tags[i].endsWith(QLatin1String("...")) ? tags[i] : tags[i] + QStringLiteral("...");
        auto entry = std::make_shared<DebugMenuItem>(caption, tags[i]);
        entry->Name = QStringLiteral("DebugMenuItem") + QString::number(i + 1) + suffix;
        entry->AutoEnable = true;
        debug->Append(entry);
        std::weak_ptr<DebugMenuItem> weak = entry;
        MenuHandlerTable::Application().Add(entry->Name, [weak] {
            if (auto item = weak.lock())
                item->Event_Action();
            return true;
        });
    }
    DebugMenuItem::SetAction(QStringLiteral("Hog4"), [this] {
        if (mDocument)
            mDocument->Menu_ImportConsoleDataHog4XML();
    });
    DebugMenuItem::SetAction(QStringLiteral("Vx76 XML..."), [this] {
        if (mDocument)
            mDocument->Menu_ImportConsoleDataVx76XML(true);
    });
    bar->Append(debug);
}
