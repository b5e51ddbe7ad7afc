#pragma once

#include "devices/osc/OSCMessage.h"
#include "mainwindow/IApplication.h"
#include "platform/files/FolderItem.h"
#include "scripting/CScriptRuntime.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CScript;
class CTelnetLink;
class CTelnetSocket;
class CWindowsColors;
class floatEOSConsole;
class floatGrandMA2Telnet;
class QComboBox;
class QTimer;
class QWidget;
class SQLiteDatabase;
class windMain;
namespace EventGuard {
struct UnhandledError;
}
namespace ORV_OSC {
class COSCSocket;
} // namespace ORV_OSC

// The single application object: program-wide state of one run, the start-up
// and closing of the program, the life cycle of show documents and the
// application's own menu handlers. It registers itself as the show window's
// IApplication when it is made.
class App : public QObject, public IApplication {
    Q_OBJECT
public:
    static App& instance();
    ~App() override;

    // Version data shown by the launch window and the About box.
    QString Version = QStringLiteral("v1.4");
    int64_t NonReleaseVersion = 522;
    // 0 development, 1 alpha, 2 beta, 3 final.
    int StageCode = 3;
    int MajorVersion = 1;
    int MinorVersion = 4;
    int BugVersion = 0;

    // The build's platform text, as shown after the build number.
    static QString PlatformText() { return QStringLiteral(" (Linux 64bit)"); }

    // ---- Program-wide state ----
    // The window of the open show; null while no show is open.
    QPointer<windMain> mDocument;
    bool mNewShowFromMenu = false;
    bool mAppInitilised = false;
    // A show handed over before start-up finished; opened at its end.
    std::optional<FolderItem> mDeferredDocument;
    QColor listBoxBackgroundRezov{0, 0, 0};
    QColor listBoxBackgroundDark{0, 0, 0};
    QColor userChangedMarkerColour{0, 0, 255};
    QColor importChangedMarkerColour{255, 0, 255};
    QColor consoleChangedMarkerColour{0, 255, 0};
    QColor networkChangedMarkerColour{0, 255, 255};
    std::shared_ptr<CWindowsColors> WindowsOSColors;
    std::unique_ptr<ORV_OSC::COSCSocket> mOSCSocket;
    QList<std::shared_ptr<CScript>> mScriptArray;
    bool ScriptTriggersEnabled = true;
    QTimer* mMSCEventTimer = nullptr;
    // The library connections (held by their modules).
    std::shared_ptr<SQLiteDatabase> profileDB() const;
    std::shared_ptr<SQLiteDatabase> controlDB() const;
    std::shared_ptr<SQLiteDatabase> goboDB() const;

    // ---- Start-up and closing ----
    // Installs the unhandled-exception handler and the menu handlers; the
    // program start calls it once before the event loop runs.
    void Install();
    // The start-up sequence, run on the first turn of the event loop.
    void Event_Open();
    // Releases everything in order. The show window closes first: when the
    // user keeps it open nothing else is closed and false comes back.
    bool Event_Close();
    // Closes the show without committing, rolls the libraries back and closes
    // them, closes the OSC link and hands the exception to the bug reporter.
    bool Event_UnhandledException(const EventGuard::UnhandledError& error);
    void Event_NewDocument();
    void Event_OpenDocument(const FolderItem& file);
    void Event_Activate();
    void Event_AppearanceChanged();
    void Event_EnableMenuItems();
    // The application's quit: the Close event, then the end of the event loop.
    // False when the user kept the show open.
    bool Quit();
    bool QuitRequested() const { return mQuitRequested; }
    // Shows a launch window when no show and no launch window is open, so the
    // program is never left running without a window.
    void ShowLaunchWindowWhenNoShow();

    // ---- Show documents ----
    // Closes the open show (stopping when the user keeps it), then opens a new,
    // empty show in a new window. Answers the new window, or null.
    windMain* CreateNewDocument();
    void OpenFile();
    // Opens a show through its working copy. A copy that fails SQLite's check
    // is refused with one message and removed (a working copy handed in is
    // kept); tables a current show lacks are created empty and named.
    void DoOpenDocument(const FolderItem& showFile, bool fileIsWorkingCopy);
    void RebuildDocument(bool ask);
    void Menu_FileRebuildShowDocument() { RebuildDocument(true); }
    // Opens the show again from its working copy as it stands, asking nothing
    // and changing nothing in it, so every view shows what the show holds
    // (after an import whose removals stayed while its copies failed). The
    // user's file, the title, the session's import log and the changed mark
    // stay as they were.
    void ReopenDocument();

    // Working copies. CreateTempFile names the working copy of a new show
    // ("Untitled" gives Untitled.orv in the working folder) without touching
    // it; CopyToTempFile copies the user's file there under its own name. Both
    // answer no file after telling the user why. A journal or log left beside
    // the name is removed first, so SQLite never plays it into the new copy.
    std::optional<FolderItem> CreateTempFile(const QString& fileName);
    std::optional<FolderItem> CopyToTempFile(const FolderItem& inSourceFile);
    // Moves a file to the user's trash, where it can be restored.
    bool MoveToTrash(const FolderItem& trashFile);
    // Offers each working copy a crashed run left behind: save it where the
    // user chooses, or move it to the trash, its journal and log going with
    // it. Each copy is first opened in place, which rolls back an interrupted
    // write, and checked; a damaged one is offered as such. Only the owner of
    // the working folder does this, so another running program's copies are
    // never touched.
    void CheckForTempFile();

    // Show documents are never encrypted, and no key is built into the program.
    QString GetDocumentEncryptionKey() const { return QString(); }

    // ---- Menus ----
    // Registers the application's handlers by menu item name.
    void RegisterMenuHandlers();
    bool _FileNewShow_Action();
    bool _FileOpenShow_Action();
    bool _FileRebuildShowDocument_Action();
    bool _FileSaveBackupCopy_Action();
    bool _FilePreferences_Action();
    bool _FileAbout_Action();
    bool _ImportTextFile_Action();
    bool _ImportLightwrightv5_Action();
    bool _ImportGoboLibrary_Action();
    bool _ImportConsoleDataGrandMA_Action();
    bool _ImportConsoleDataEOSCSV_Action();
    bool _ImportConsoleDataWholeHog2_Action();
    bool _ImportConsoleDataCueListCSV_Action();
    bool _ExportTextFile_Action();
    bool _ExportLightwright5_Action();
    bool _EditUndo_Action();
    bool _EditRedo_Action();
    bool _ManageFixtureProfileLibrary_Action();
    bool _ConsoleEOS_Action();
    bool _UtilitiesDIPSwitchCalculator_Action();
    bool _HelpMenuHelpCheckForUpdates_Action();
    bool _ReportsPresetUse_Action();
    bool _ReportsRedundantMoves_Action();
    bool _ReportsReportPreview_Action();
    bool _ReportsLayoutEditor_Action();
    bool _ConsoleDataMenuUpdateRigFromPatch_Action();
    bool _ManageControlLibrary_Action();
    // The row whose text equals `text` (case ignored; the last match wins), or -1.
    int GetPopupItem(QComboBox* popup, const QString& text) const;

    // Help menu and update checks.
    void BuildHelpMenu();
    void CheckForUpdates();
    void ManualCheckForUpdates();
    // The Debug menu of diagnostic windows; the program itself never builds it.
    void BuildDebugMenu();

    // ---- Links (least forms until their subsystems land) ----
    void StartMSCEventProcessing();
    void StopMSCEventProcessing();
    // One tick of the MSC event timer: at most one queued event, when it is
    // addressed to this program, becomes a cue action of the open show.
    void Event_GetMSCEvent();
    // Fills mScriptArray from the scripts folder, sorted by name.
    void LoadScripts();
    // Makes the "Scripts" menu of the shared menu bar match the script list
    // and the trigger switch; built once, then refilled in place.
    void BuildScriptsMenu();
    void ReloadScripts();
    // Hands a run request to the script at that index; nothing outside the list.
    void RunScriptByIndex(int64_t index, bool quiet) override;
    // "Scripts" beside the program when its folder is writable, else in the
    // per-user data folder.
    QString ScriptsFolder() const;
    // "Help" beside the program when its folder is writable, else in the
    // per-user data folder, like the scripts.
    QString HelpFolder() const;
    // "Report Layout Templates" beside the program when its folder is
    // writable, else in the per-user data folder, like the scripts.
    QString ReportTemplatesFolder() const;
    // Asks every loaded script to stop; waits for none.
    void StopAllScripts();
    // Asks every script to stop, the runs a reload dropped too, and waits the
    // stop grace for their threads, abandoning any still going (closing a show,
    // quitting).
    void EndAllScripts();
    // Asks the script at that index to stop; nothing outside the list.
    void StopScriptByIndex(int64_t index);
    // The loaded script of that name, letter case ignored; none when missing.
    std::shared_ptr<CScript> FindScriptByName(const QString& name) const;
    // Hands a run request to the first script of that name (letter case
    // ignored) and answers it, also when it was running already; none for an
    // empty name or no match.
    std::shared_ptr<CScript> RunScriptByName(const QString& name, bool quiet);
    // The camera's script trigger: true only when this call started the
    // script named (quietly); a run still going on, no such script or no
    // show to run it in gives false.
    bool RunCameraTriggerScript(const QString& name);

    // ---- Telnet link (the link's state lives in CTelnetLink) ----
    bool ConnectTelnetSocket(const QString& address, int64_t port, const QString& localAddress);
    void DisconnectTelnetSocket();
    void SendTelnetSocket(const QString& text, bool echo);
    bool Telnet_IsSocketConnected() const;
    bool IsTelnetSocketCommandProcessed();
    CTelnetSocket* mTelnetSocket() const;
    CTelnetLink& TelnetLink();
    // The open terminal window, null while none is.
    QPointer<floatGrandMA2Telnet> mFloatTelnetTerminal;
    // Shows the terminal window, making it when none is open.
    void ShowTelnetTerminal();

    // ---- OSC layer: each sender hands its arguments unchanged to the link,
    // nothing without one ----
    void OSC_EOS_SendCommandLine(const QString& text);
    void OSC_EOS_SendNewCommandLine(const QString& text);
    void OSC_EOS_SendEvent(const QString& text);
    void OSC_EOS_SendNewEvent(const QString& text);
    void OSC_EOS_SendOSCReset();
    void OSC_EOS_SendKey(const QString& key);
    void OSC_EOS_SendKeyDown(const QString& key);
    void OSC_EOS_SendKeyUp(const QString& key);
    void OSC_HOG_SendKey(const QString& key);
    void OSC_HOG_SendKeyDown(const QString& key);
    void OSC_HOG_SendKeyUp(const QString& key);
    void OSC_SendString(const QString& address, const QString& text);
    void OSC_SendFloat(const QString& address, double value);
    void OSC_SendInt32(const QString& address, int64_t value);
    void OSC_SendInt64(const QString& address, int64_t value);
    void OSC_SendBoolean(const QString& address, bool value);
    void OSC_SendNilParameter(const QString& address);
    void OSC_SendMethod(const QString& address, const QList<ORV_OSC::OSCMessage::Argument>& arguments);
    bool OSC_IsSocketConnected() const;
    // Asks an Eos console for its show-data counts (nothing calls it yet).
    void OSC_EOS_DownloadShowData();
    // The one "EOS Console" window, while it is open; the link's command
    // lines reach it.
    QPointer<floatEOSConsole> mFloatEOSWindow;
    // Shows the window, making it when none is open.
    void ShowEOSWindow();
    // Opens the OSC setup dialog within the current show's window; without a
    // link or a show, says so instead.
    void ShowOSCSetupDialog();

    // ---- Small members ----
    void Log(const QString&, bool) {}
    QWidget* ActiveWindow() const { return nullptr; }
    QString Edition() const { return QString(); }
    QString Version_Caption() const { return QString(); }
    void Status_Refresh(int64_t) {}
    void Error_DB(int64_t) {}
    void Undo_Refresh(const QString&) {}
    bool Password_Dialog(QString&, QString&, const QString&, const QString&, const QString&) { return false; }
    bool IsPreVersion() const { return StageCode == 1 || StageCode == 2; }
    bool IsDevVersion() const { return StageCode == 0; }
    bool IsTestVersion() const { return IsPreVersion(); }
    void DisableMacOSTabbing() {}

    // ---- The show window's view of the application ----
    void DocumentOpened(windMain& window) override;
    void DocumentClosed(windMain& window) override;
    QList<std::shared_ptr<CScript>> TriggerScripts() const override;
    // A launch window on show names the new recent show file.
    void RecentShowFileChanged() override;

    // ---- Places ----
    // The folder that holds the program (help and scripts lie beside it).
    QString ProgramFolder() const override;
    // "Library Files", "Scripts" and "Help"; tests point them elsewhere.
    QString LibraryFolder() const;
    void SetLibraryFolder(const QString& folder) { mLibraryFolder = folder; }
    void SetProgramFolder(const QString& folder) { mProgramFolder = folder; }
    // Ends the event loop (tests record the quit instead).
    void SetQuitHandler(std::function<void()> quit) { mQuitHandler = std::move(quit); }
    // Back to the state of program start (tests).
    void ResetForTests();

protected:
    // Raises Event_AppearanceChanged when the system switches between the light
    // and the dark appearance (Qt reports it as a palette change).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mLastDarkMode = false;
    App() = default;
    void openLaunchWindow();
    bool closeShowWindow();
    // Closes the show window, keeping its working copy, runs `whileClosed`
    // (may be empty) and opens the copy again under the user's file and its
    // title; false when the user kept the window or the copy did not open.
    // The wait cursor the caller set goes before the copy opens.
    bool reopenWorkingCopy(QPointer<windMain> window, const std::function<void()>& whileClosed);
    static void initViews(windMain& window, bool opened);
    void autoQuitCheck();

    QString mLibraryFolder;
    // The handler names of the Scripts menu's entries, dropped at each rebuild.
    QStringList mScriptMenuItemNames;
    std::unique_ptr<CTelnetLink> mTelnetLink;
    // Every script run whose thread is still going.
    std::unique_ptr<ScriptRuntimeRegistry> mScriptRuntimes = std::make_unique<ScriptRuntimeRegistry>();
    QString mProgramFolder;
    std::function<void()> mQuitHandler;
    bool mQuitRequested = false;
    bool mClosed = false;
    bool mAutoQuit = false;
    bool mInstalled = false;
    int mBusy = 0;
};
