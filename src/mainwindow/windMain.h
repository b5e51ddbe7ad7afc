#pragma once

// How this window grows: a subsystem's state that lives on the window goes
// into one controller class in that subsystem's folder (the tracked cue data
// in src/cues/, the rig's systems, patch and positions in src/rig/, the remote
// links in src/devices/), held below through a forward-declared pointer; the
// members other code knows by name stay here as thin forwarders. This header
// includes only what its members' types need: a base class, a member held by
// value, a covariant return; a pointer, a reference or a return by value
// takes a forward declaration.

#include "commands/IDocumentWindow.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "db/IShowDBProvider.h"
#include "photos/reference/IPhotoViewsRefresh.h"
#include "platform/files/FolderItem.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/menus/MenuItem.h"
#include "presets/consoleviews/IConsoleViewsDocument.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppleMenuItem;
class CReferenceImage;
class ConsoleDataIdentity;
class CReferenceImageCache;
class CRemoteLinksController;
class CRigPatchController;
class CTrackedCueDataController;
class PrefsMenuItem;
class QAction;
class QImage;
class QMenu;
class QStackedWidget;
class QTimer;
class QuitMenuItem;
class RibbonCanvas;
class SQLiteDatabase;
class StatusBar;
class WorkerThread;
class cntChannelData;
class cntChannelUsage;
class cntConsolePatch;
class cntCueData;
class cntCueLinkCommands;
class cntCueList;
class cntCueView;
class cntEffectData;
class cntGroupData;
class cntImportLog;
class ImportLogSink;
struct DocContext;
class cntPresetData;
class cntPresetDocumentation;
class cntRigData;
class cntSwapOut;
struct CopyPhotoSources;
class cntReportPreview;
class cntWheelLoad;
class windSystems;
class windReferenceImages;
class MenuBarMirror;

// Records of other subsystems that the window keeps lists of.
class CCueList;
class CPatchCache;
class CPatchSystem;
class CPosition;
class CRigCheck;
class CTrackedCueList;
class CWheelLoad;
class DMXPatchEntry;
class KEPopupMenu;
class RecordSet;
namespace EOS_CONSOLE {
class CEOSLabelCache;
}
class CIPCCommand;
class QLocalSocket;
class QProcess;
namespace VirtualConsole {
class CVirtualConsole;
}

// Every menu item of the shared menu bar reached by name, apart from the
// three of special item classes.
#define ORV_WINDMAIN_MENU_ITEMS(X) \
    X(FileMenu) \
    X(FileNewShow) \
    X(FileOpenShow) \
    X(FileImportShow) \
    X(UntitledSeparator0) \
    X(FileSaveShow) \
    X(FileSaveAsShow) \
    X(FileRebuildShowDocument) \
    X(UntitledSeparator1) \
    X(FileImport) \
    X(ImportTextFile) \
    X(ImportLightwrightv5) \
    X(ImportVx76) \
    X(UntitledSeparator10) \
    X(ImportGoboLibrary) \
    X(ImportProfileLibrary) \
    X(ImportConsoleLibrary) \
    X(FileImportConsoleData) \
    X(ImportConsoleDataGrandMA) \
    X(ImportConsoleDataGrandMA2) \
    X(ImportConsoleDataGrandMA3) \
    X(ImportConsoleDataASCII) \
    X(ImportConsoleDataEOSCSV) \
    X(ImportConsoleDataVx76) \
    X(ImportConsoleDataWholeHog2) \
    X(ImportConsoleDataHog4XML) \
    X(UntitledSeparator3) \
    X(ImportConsoleDataCueListCSV) \
    X(UntitledSeparator2) \
    X(FileExport) \
    X(ExportTextFile) \
    X(ExportLightwright5) \
    X(ExportPhotos) \
    X(UntitledSeparator11) \
    X(FilePageSetup) \
    X(FilePrint) \
    X(UntitledSeparator6) \
    X(EditMenu) \
    X(EditUndo) \
    X(EditRedo) \
    X(UntitledMenu1) \
    X(EditCut) \
    X(EditCopy) \
    X(EditPaste) \
    X(EditClear) \
    X(UntitledMenu0) \
    X(EditSelectAll) \
    X(EditDeselectAll) \
    X(UntitledSeparator) \
    X(EditShowHideChangedFieldFlags) \
    X(EditMenuClearChangedFieldFlags) \
    X(UntitledSeparator5) \
    X(EditMenuClearReconciliationState) \
    X(EditSplitPreset) \
    X(UntitledSeparator12) \
    X(EditResizeImages) \
    X(UntitledSeparator7) \
    X(EditAddFixtures) \
    X(EditLocation_Rotation) \
    X(ViewMenu) \
    X(ShowMenu) \
    X(ShowProduction) \
    X(SetupMenu) \
    X(SetupCamera) \
    X(SetupImageWatchFolder) \
    X(SetupMSC) \
    X(SetupOSC) \
    X(ManageMenu) \
    X(ManageFixtureProfileLibrary) \
    X(UntitledSeparator4) \
    X(ManagePositions) \
    X(ManageSystems) \
    X(ManageUniverses) \
    X(ManageFixtureTypes) \
    X(ManageConsoleData) \
    X(ManageReferenceImages) \
    X(ConsoleMenu) \
    X(ConsoleVx76) \
    X(ConsoleMA2Terminal) \
    X(ConsoleEOS) \
    X(ReportsMenu) \
    X(ReportsManageTemplates) \
    X(ReportsRefreshReportList) \
    X(UtilitiesMenu) \
    X(UtilitiesRigDataCounting) \
    X(UtilitiesDIPSwitchCalculator) \
    X(HelpMenu) \
    X(HelpApplicationName) \
    X(HelpMenuHelpCheckForUpdates)

// The document window of the one open show: the ribbon across the top, the
// page panel of sixteen views, the status bar along the bottom and two timers.
// Menus, the ribbon, keys, scripts and remote inputs drive it through its menu
// handlers and its action dispatcher.
class windMain : public QMainWindow,
                 public IDocumentWindow,
                 public IShowDBProvider,
                 public IConsoleDataViewDocument,
                 public IConsoleViewsDocument,
                 public IWheelLoadDocument,
                 public IPhotoViewsRefresh {
public:
    // Makes the view of a page (tests hand in recording views); answering
    // null makes the window's own view. The name is the control's name.
    using ViewFactory = std::function<QWidget*(const QString& controlName, QWidget* parent)>;
    static void SetViewFactory(ViewFactory factory);

    explicit windMain(QWidget* parent = nullptr);
    ~windMain() override;

    // ---- State of the open show ----
    // The working copy's connection; null before a show is opened into the window.
    void SetShowDB(std::shared_ptr<SQLiteDatabase> db) { showDB = std::move(db); }
    bool IsDatabaseOpen() const { return mDatabaseOpen; }
    void SetDatabaseOpen(bool open) { mDatabaseOpen = open; }
    // The show was given up before it opened in this window (its upgrade, a
    // check or another step of the open or of a new show failed): the window's
    // close then writes nothing back into the working copy, which may not even
    // hold the tables the window would write.
    void AbandonShow()
    {
        mShowAbandoned = true;
        mDatabaseOpen = false;
    }
    // The file the user opened, the working copy it was copied to, whether
    // closing removes that copy, and the folder of the user's file.
    const std::optional<FolderItem>& OriginalShowFile() const { return mOriginalShowFile; }
    void SetOriginalShowFile(std::optional<FolderItem> file) { mOriginalShowFile = std::move(file); }
    const std::optional<FolderItem>& TempShowFile() const { return mTempShowFile; }
    void SetTempShowFile(std::optional<FolderItem> file) { mTempShowFile = std::move(file); }
    void SetRemoveTempFile(bool remove) { mRemoveTempFile = remove; }
    // The window closes for its show to be opened again at once, the import
    // log going on in the new window: what the close stores and the show
    // refuses (the log, and the preferences, which each change has stored
    // already) is not told. The refusal that made the show reopen was told already,
    // and the new window stores the log at its save or close.
    void SetClosingToReopen(bool reopening) { mClosingToReopen = reopening; }
    void SetDocumentBaseFolder(std::optional<FolderItem> folder) { mDocumentBaseFolder = std::move(folder); }
    // The import options of the console data import dialogs.
    void SetLogOnlyImportErrors(bool only) { gOptionLogOnlyImportErrors = only; }
    bool OpenLogAfterImport() const { return gOptionOpenLogAfterImport; }
    void SetOpenLogAfterImport(bool open) { gOptionOpenLogAfterImport = open; }
    void SetConsoleDataSequences(const QStringList& sequences) { mainConsoleData_SequencesArray = sequences; }
    void SetConsoleDataPresetTypes(const QStringList& types) { mainConsoleData_PresetTypeArray = types; }
    // The rig text import's field mapping, one Fixtures field name a column.
    const QStringList& ImportFieldsArray() const { return mImportFieldsArray; }
    void SetImportFieldsArray(const QStringList& fields) { mImportFieldsArray = fields; }
    // The set names of the cue and preset documentation.
    const QStringList& SetNames() const { return mSetList; }
    std::shared_ptr<EOS_CONSOLE::CEOSLabelCache> EOSLabelCache() const { return mEOSLabelCache; }
    void SetEOSLabelCache(std::shared_ptr<EOS_CONSOLE::CEOSLabelCache> cache) { mEOSLabelCache = std::move(cache); }
    std::shared_ptr<CReferenceImageCache> ReferenceImageCache() const { return mReferenceImageCache; }
    // The analyses' workers (null while none runs).
    const std::shared_ptr<WorkerThread>& RedundantMoveSearchThread() const { return mainSearchRedundantMoveProcessThread; }
    void SetRedundantMoveSearchThread(std::shared_ptr<WorkerThread> thread)
    {
        mainSearchRedundantMoveProcessThread = std::move(thread);
    }
    const std::shared_ptr<WorkerThread>& UnusedPresetSearchThread() const { return mainSearchRUnusedPresetProcessThread; }
    void SetUnusedPresetSearchThread(std::shared_ptr<WorkerThread> thread)
    {
        mainSearchRUnusedPresetProcessThread = std::move(thread);
    }
    // The toolbar states of the preset, console data and cue list pages.
    int64_t ViewPresetState() const { return mViewPresetState; }
    void SetViewPresetState(int64_t state) { mViewPresetState = state; }
    int64_t ViewConsoleDataState() const { return mViewConsoleDataState; }
    void SetViewConsoleDataState(int64_t state) { mViewConsoleDataState = state; }
    int64_t ViewCueListState() const { return mViewCueListState; }
    bool MSCTriggerEnabled() const { return mMSCTriggerEnabled; }
    // The windows the window keeps while they are open.
    void SetSystemsWindow(windSystems* window);
    QWidget* PresetPhotoZoomWindow() const { return mWindPresetPhotoZoom; }
    void SetPresetPhotoZoomWindow(QWidget* window) { mWindPresetPhotoZoom = window; }
    QWidget* HUDPresetPhotoZoomWindow() const { return mWindHUDPresetPhotoZoom; }
    void SetHUDPresetPhotoZoomWindow(QWidget* window) { mWindHUDPresetPhotoZoom = window; }

    // ---- State held by the subsystems' controllers ----
    CTrackedCueDataController& TrackedCueDataController() const { return *mTrackedCueDataController; }
    CRigPatchController& RigPatchController() const { return *mRigPatchController; }
    CRemoteLinksController& RemoteLinksController() const { return *mRemoteLinksController; }
    // The tracked cue data database; null until it is first made and after
    // the window closed.
    std::shared_ptr<SQLiteDatabase> mTrackedCueData() const;
    // Copies of the per-sequence cue lists, taken under their lock.
    std::vector<std::shared_ptr<CCueList>> mainConsoleData_CueListArray() const;
    std::vector<std::shared_ptr<CTrackedCueList>> mainConsoleData_TrackedCueLists() const;
    // The names and occupancies of the DMX systems by number (12 entries,
    // none once the window closed), the patch cache, the patched-fixture and
    // positions lists.
    const QStringList& mDMXSystemArray() const;
    const std::vector<std::shared_ptr<CPatchSystem>>& mPatchSystemArray() const;
    std::shared_ptr<CPatchCache> mPatchCache() const;
    std::vector<std::shared_ptr<DMXPatchEntry>>& mPatchedFixtureArray() const;
    std::vector<std::shared_ptr<CPosition>>& mPositionsArray() const;
    std::shared_ptr<VirtualConsole::CVirtualConsole> mVirtualConsole() const;
    // The web-server helper's process, the peer of its link (null while no
    // helper is connected) and the messages waiting to be pulled over the
    // link (oldest first).
    QProcess* mWebSeverShell() const;
    QLocalSocket* mIPCWebServerSocket() const;
    const std::vector<std::shared_ptr<CIPCCommand>>& mIPCCommandQueue() const;

    // ---- IDocumentWindow, IShowDBProvider ----
    CDocumentPreferencesPtr mDocumentPreferences() const override { return mDocPreferences; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr& preferences) override { mDocPreferences = preferences; }
    // Writes the preferences into row 1 of ShowPreferences; marks the show changed.
    void SaveShowPreferences() override;
    void SaveShowPreferencesInStep(QString& refusal) override;
    bool TellShowPreferencesRefused(const QString& databaseMessage) override;
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return showDB; }
    QString DMXSystemName(int64_t system) const override { return GetDMXSystemName(system); }

    // ---- IConsoleDataViewDocument (besides the show data operations below) ----
    QStringList ConsoleDataSequences() const override { return mainConsoleData_SequencesArray; }
    QStringList ConsoleDataPresetTypes() const override { return mainConsoleData_PresetTypeArray; }
    bool RoundIntensityValues() const override { return mDocPreferences && mDocPreferences->RoundIntensityValues; }
    bool HasEOSLabelCache() const override { return mEOSLabelCache != nullptr; }
    QString GetEOSLabel(const QString& key) const override;
    std::shared_ptr<SQLiteDatabase> TrackedCueDataDB() const override { return mTrackedCueData(); }
    int64_t TrackedCueDataSlotCount() const override { return GetSQLMaxParametersForTrackedCueData(); }
    QString TrackedCueDataColumns() const override { return GetSQLMaxParameterColumnsForTrackedCueData(); }
    std::function<QString(const QString&)> EOSLabelLookup() const override;

    // Makes this window the current document of the program: App.mDocument,
    // the commands' document window, the show database provider and the
    // handler that marks the show changed.
    void MakeCurrentDocument();
    bool IsCurrentDocument() const;

    // ---- Controls ----
    QStackedWidget* pageMain() const { return mPageMain; }
    // The commands reach the rig, preset documentation and swap-out views
    // through their interfaces; the window's code and its controllers take
    // the views themselves.
    IRigDataView* viewRigData() override;
    IPresetDocumentationView* viewPresetDocumentation() override;
    ISwapOutView* viewSwapOut() override;
    cntRigData* RigDataView() const { return mViewRigData; }
    cntPresetDocumentation* PresetDocumentationView() const { return mViewPresetDocumentation; }
    cntSwapOut* SwapOutView() const { return mViewSwapOut; }
    cntWheelLoad* viewWheelLoad() const override { return mViewWheelLoad; }
    cntCueList* viewCueList() const { return mViewCueList; }
    cntCueData* viewCueData() const { return mViewCueData; }
    cntChannelData* viewChannelData() const { return mViewChannelData; }
    cntPresetData* viewPresetData() const { return mViewPresetData; }
    cntConsolePatch* viewConsolePatch() const { return mViewConsolePatch; }
    void ConsolePatchViewDispatch(const QString& action) override;
    cntCueLinkCommands* viewCueLinkCommands() const { return mViewCueLinkCommands; }
    cntChannelUsage* viewChannelUsage() const { return mViewChannelUsage; }
    cntImportLog* viewImportLog() const { return mViewImportLog; }
    cntReportPreview* viewReportPreview() const { return mViewReportPreview; }
    cntCueView* viewCueListView() const { return mViewCueListView; }
    cntGroupData* viewGroupData() const { return mViewGroupData; }
    cntEffectData* viewEffectData() const { return mViewEffectData; }
    RibbonCanvas* ribbMain() const { return mRibbMain; }
    StatusBar* sbarStatus() const { return mSbarStatus; }
    QTimer* timrTrackedCueData() const { return mTimrTrackedCueData; }
    QTimer* timrStatusCheck() const { return mTimrStatusCheck; }
    // The page shown by pageMain.
    int CurrentPage() const;

    // ---- Control events ----
    void ribbMain_Open();
    void ribbMain_Minimized();
    void ribbMain_Restored();
    QImage ribbMain_GetIcon(const QString& iconName);
    void ribbMain_Change();
    void ribbMain_Action(const QString& sectionName, const QString& buttonName);
    MenuItem::Ptr ribbMain_GetMenu(const QString& sectionCaption, const QString& buttonName);
    void ribbMain_MenuAction(const QString& sectionName, const QString& buttonName, const MenuItem::Ptr& item);
    void ribbMain_Close() {}
    void sbarStatus_Open();
    void sbarStatus_ClickedPart(int part);
    void timrTrackedCueData_Action();
    void timrStatusCheck_Action();

    // ---- Menu items of the shared menu bar ----
#define ORV_DECLARE_MENU_ACCESSOR(name) MenuItem::Ptr name() const;
    ORV_WINDMAIN_MENU_ITEMS(ORV_DECLARE_MENU_ACCESSOR)
#undef ORV_DECLARE_MENU_ACCESSOR
    std::shared_ptr<QuitMenuItem> FileQuit() const;
    std::shared_ptr<AppleMenuItem> FileAbout() const;
    std::shared_ptr<PrefsMenuItem> FilePreferences() const;

    // ---- Window events ----
    // Registers the window's menu handlers by item name.
    void AddMenuHandlers(QObject* target);
    const MenuHandlerTable& MenuHandlers() const { return mMenuHandlers; }
    static bool IsEventImplemented(const QString& eventName);
    void Event_Open();
    void InitWindow();
    // Lays the content out at the window's own size while it is still hidden, so views
    // prepared before it shows read the page size the user will see.
    void LayOutContentAtWindowSize();
    bool Event_KeyDown(const QString& key);
    // True keeps the window open.
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();
    void Event_EnableMenuItems();
    // The framework's menu refresh: the auto-enable rule, then the window's
    // enabling, then the Qt menus follow the items.
    void RefreshMenus();
    // A chosen item, as the menu bar or a shortcut delivers it. Answers
    // whether a handler acted.
    bool ChooseMenuItem(const QString& itemName);
    // Builds the Qt menus again after items were added to or removed from the
    // shared menu bar (the scripts menu, help entries).
    void RebuildMenuBar();
    // The Qt action of an item in this window's menu bar.
    QAction* MenuAction(const QString& itemName) const;

    // ---- Menu handlers ----
    bool _ManageUniverses_Action();
    bool _ManagePositions_Action();
    bool _ManageSystems_Action();
    bool _ManageFixtureTypes_Action();
    bool _ReportsManageTemplates_Action();
    bool _ReportsRefreshReportList_Action();
    bool _ManageConsoleData_Action();
    bool _SetupCamera_Action();
    bool _SetupImageWatchFolder_Action();
    bool _FileSaveAsShow_Action();
    bool _FileSaveShow_Action();
    bool _ConsoleVx76_Action();
    bool _EditShowHideChangedFieldFlags_Action();
    bool _EditMenuClearChangedFieldFlags_Action();
    bool _EditSelectAll_Action();
    bool _EditDeselectAll_Action();
    bool _ImportConsoleDataGrandMA2_Action();
    bool _ExportPhotos_Action();
    bool _EditLocation_Rotation_Action();
    bool _ConsoleMA2Terminal_Action();
    bool _EditMenuClearReconciliationState_Action();
    bool _ImportConsoleDataVx76_Action();
    bool _UtilitiesRigDataCounting_Action();
    bool _FileImportShow_Action();
    bool _ImportConsoleDataHog4XML_Action();
    bool _EditSplitPreset_Action();
    bool _ManageReferenceImages_Action();
    bool _EditResizeImages_Action();
    bool _FilePageSetup_Action();
    bool _ImportConsoleDataGrandMA3_Action();
    bool _EditAddFixtures_Action();
    bool _ShowProduction_Action();
    bool _SetupOSC_Action();
    bool _SetupMSC_Action();

    // ---- Menu commands ----
    void Menu_ManageUniverses();
    void Menu_ManagePositions();
    void Menu_ManageSystems();
    void Menu_ManageFixtureTypes();
    void Menu_SetupCamera();
    void Menu_SetupImageWatchFolder();
    void Menu_ShowProduction();
    void Menu_EditAddFixtures();
    void Menu_EditClearChangedFieldFlags();
    void Menu_ImportTextFile();
    void Menu_ImportConsoleDataGrandMA();
    void Menu_FilePreferences();
    void Menu_FileExportTextFile();
    void Menu_ExportLightwright();
    void Menu_SetupProfiles();
    void Menu_ReportsManageReports();
    void Menu_ReportsRefreshReportList();
    void Menu_ImportConsoleDataGrandMA2();
    void Menu_ImportConsoleDataGrandMA3();
    void Menu_ImportConsoleDataCueListCSV();
    void Menu_ImportConsoleDataVx76XML(bool streaming);
    void Menu_ImportConsoleDataHog4XML();
    void Menu_ExportPhotos();
    void Menu_ClearReconciliationState();
    void Menu_UtilitiesRigDataCounting();
    void Menu_FileImportShow();
    void Menu_SplitPreset();
    void Menu_ManageReferenceImages();
    void Menu_EditResizeImages();
    void Menu_SetupCameraHighSierra();
    void Menu_SetupMSC();

    // ---- Dispatcher and ribbon ----
    void UserActionDispatch(const QString& action, const QString& parameter = QString());
    static QImage Ico(const QString& name);
    // Every name `Ico` knows, in its table's order.
    static QStringList IconNames();
    void SetPresetDocToolbar(int64_t state);
    void SetConsoleDataToolbar(int64_t state);
    void SetCueListToolbar(int64_t state) { (void)state; }
    void SetReportPreviewToolbar();
    void SetReportPrintEnable(bool enable) override;
    void SetReportSaveAsPDFEnable(bool enable) override;
    void SetReportEditTemplateEnable(bool enable) override;
    void SetReportRefreshEnable(bool enable) override;
    void AppearanceChanged();
    void BuildTouchBar() {}

    // ---- Status bar ----
    void StatusBar_SetGeneralStatus(const QString& text) override;
    void StatusBar_SetProgressStatus(const QString& text, int64_t percent);
    void StatusBar_SetCameraState(bool connected);
    void StatusBar_SetCameraStatusMessage(const QString& message);
    void StatusBar_SetConsoleStatus(const QString& text, bool blink = false);
    void StatusBar_SetModeStatus(const QString& text, bool blink) override;
    QVariant OpenDialog(const QString& dialogClass, const QVariantList& args = {}) override;
    void Action_TimerStatusCheck();
    void StartStatusCheck();
    void StopStatusCheck();
    // Stops and joins the workers that use the show's connection (the tracking
    // pass, the analyses and the preset data view's list run), as closing
    // does, and leaves the window open;
    // true when a tracking pass was running.
    bool StopShowWorkers();
    void BuildContextMenuStatusBarMode();
    void BuildContextMenuStatusBarCamera();
    // The picture name of a progress percentage; empty for none.
    static QString ProgressPictureName(int64_t percent);
    // The program-wide blink phase of the status check (tests reset it).
    static void SetBlinkFlag(bool on);

    // ---- Show data ----
    // A context of this show for an import or a show-data operation: the
    // connection and a new log sink with this window's log-only-errors
    // choice. The console data format and control type stay here: a run
    // that changes them hands them back through SetConsoleDataFormat and
    // SetConsoleControlType. Main thread.
    DocContext MakeDocContext() const;
    // Moves the sink's lines to the end of mLogText.
    void TakeImportLog(ImportLogSink& sink);
    // The one place that keeps the show's console data format and control
    // type; the setters also write the version record.
    int64_t GetConsoleDataFormat() const;
    void SetConsoleDataFormat(int64_t format);
    QString GetConsoleControlType() const;
    void SetConsoleControlType(const QString& controlType);
    // The format and control type as the show's version record already holds
    // them (an opened show, a committed import): kept here, not written back.
    void SetLoadedConsoleDataFormat(int64_t format);
    void SetLoadedConsoleControlType(const QString& controlType);
    // Both, once an import's rows went in with them (or the show kept its
    // own): the views that follow the console follow a change.
    void TakeStoredConsole(int64_t format, const QString& controlType);
    // The same values for a worker that reads them at use, from any thread.
    std::shared_ptr<const ConsoleDataIdentity> ConsoleIdentity() const { return mConsoleDataIdentity; }
    void LoadShowPreferences();
    // A refusal of the show is told unless `tellRefusal` is false.
    void SaveImportLog(bool tellRefusal = true);
    // Appends a line to the import log; with `always` False it is dropped while
    // only import errors are logged. Any thread.
    void LogImportText(const QString& text, bool always) override;
    // The log and its replacement, under the log's lock. Any thread.
    QString ImportLogText() const override;
    void SetImportLogText(const QString& text) override;
    void BuildRigCheckObjectArray();
    // Whether the show holds rig fixtures / an imported console patch.
    bool HasRigData() const;
    bool HasConsolePatchData() const;
    // The imported cue lists' identifiers in their console order.
    void BuildSequenceArray();
    // Adds the set names of the cue and preset documentation not yet listed.
    void BuildSetList();
    void ClearRigCheckObjectArray() { mRigCheckObjectArray.clear(); }
    // The first rig-check range of the sequence (letter case ignored), or null.
    std::shared_ptr<CRigCheck> IsSequenceInRigCheck(const QString& sequence) const override;
    // The rig update from the imported console patch, one member per console
    // data format; the dispatcher picks the one for the show's format.
    void UpdateRigDataFromConsolePatch(const class CPatchUpdateDlogState& options);
    void UpdateRigDataFromConsolePatchEOS(const CPatchUpdateDlogState& options);
    void UpdateRigDataFromConsolePatchMA2(const CPatchUpdateDlogState& options);
    void UpdateRigDataFromConsolePatchMA3(const CPatchUpdateDlogState& options);
    void UpdateRigDataFromConsolePatchVx76(const CPatchUpdateDlogState& options);
    void UpdateRigDataFromConsolePatchHog4(const CPatchUpdateDlogState& options);
    // The earlier two-switch forms, without a range; nothing calls them yet.
    void UpdateRigDataFromConsolePatchOLD(bool updateOnlyDMXAddress, bool doNotAddFixtures);
    void UpdateRigDataFromConsolePatchEOSOLD(bool updateOnlyDMXAddress, bool doNotAddFixtures);
    void ExportRigTextFile(const QString& delimiter, const QString& fields, bool header, bool exchangeForm, bool windowsLineEnds);
    // Imports a delimited rig text file into Fixtures under the field mapping
    // of mImportFieldsArray.
    void ImportRigTextFile(const FolderItem& file, const QString& delimiter, bool ignoreFirstRecord, bool lightwrightFormatting);
    // The closing steps of every rig text import, the failed ones excepted:
    // the patch occupancy and the rig view reloaded, the show marked changed.
    void FinishRigTextImport();
    // The Fixtures column of a rig text field name (see RigTextFieldCatalogue).
    QString GetDBFieldNameForUserFieldName(const QString& fieldName) const;

    // The console fixture type that the imported patch (Whole Hog 2 data: the
    // user-number table) gives a channel, a console fixture, or a channel and
    // fixture pair, where 0 stands for "none"; empty when none is patched.
    // grandMA2 types lose their leading type number. Worker threads call
    // these: they read the show connection only.
    QString GetConsoleChannelProfileString(int64_t channel) const;
    QString GetConsoleFixtureProfileString(int64_t fixture) const;
    QString GetConsoleChannelFixtureProfileString(int64_t channel, int64_t fixture) const;
    // "12 Spot 700" -> "Spot 700"; a name not starting with a digit is kept.
    static QString MA2ProfileTypeStripTypeNumber(const QString& type);
    // The FixtureType of the rig fixture with that fixture number / channel.
    QString GetRigFixtureProfileString(int64_t fixtureNumber) const;
    QString GetRigChannelProfileString(int64_t channel) const;
    // The CueData rows of a channel in a cue, on the first of them; null when
    // there is none or the select failed.
    std::shared_ptr<RecordSet> GetChannelCueEntry(int64_t channel, const QString& cueNumber) const;

    // The distinct preset types of PresetData: sorted for grandMA2 and
    // grandMA3 data, in table order otherwise.
    void BuildPresetTypeArray();
    // Makes every console data view reload, optionally under a progress dialog.
    void RefreshConsoleDataViews(bool showProgress);
    // Stores the last imported console file's name in ProductionInfo.
    void SetProductionInfoLastImportedFileName(const QString& fileName);
    // Imports one Whole Hog 2 cue list text file.
    void ImportHog2CueList(const FolderItem& file);

    // Each empties its show tables in order and writes one import log line
    // per table; a failed table does not stop the next.
    void DeleteAllConsoleCueData();
    void DeleteAllConsolePresetData();
    void DeleteAllConsolePatchData();
    void DeleteAllRigData();
    void DeleteAllWheelLoads();
    void DeleteAllPresetDocumentation();
    void DeleteAllCueListInfo();
    void DeleteAllDocumentReportTemplates();
    void DeleteAllDocumentPreferences();
    void DeleteAllConsoleFixtureProfiles();
    void DeleteAllProductionInfo();
    void DeleteAllProfileData();
    void DeleteAllConsoleGroups();
    void DeleteAllConsolePresetData_LastImport();
    void DeleteAllRigCheckData();
    void DeleteAllConsoleEffectData();
    void DeleteAllConsoleFixtureTypes();
    // PresetData in a transaction of its own; nothing logged for an empty table.
    void DeleteAllConsolePresetData1();

    // ---- Saving ----
    // Both answer whether the show was saved. A save writes the import log,
    // the positions and the show preferences into the working copy first, then
    // writes a complete copy of it over the target.
    bool DoFileSave();
    bool DoFileSaveAs();
    void MakeShowDocumentDirty() override;
    void HighlightColourChanged() override;
    // A dated copy of the show in a file the user names; the show stays bound
    // to its own file.
    void Menu_FileSaveBackupCopy();
    // One backup beside the user's file ("Gala_bkup.orv"); the previous one
    // goes to the trash first.
    void AutoSaveBackUp();
    // In-place upgrades of early shows by one schema step each (version 1 to
    // 2, and the column of version 2); nothing in the program calls them.
    void UpdateShowDatabaseFromVersion_1();
    void UpdateShowDatabaseFromVersion_2();
    bool ContentsChanged() const { return mContentsChanged; }
    void SetContentsChanged(bool changed) { mContentsChanged = changed; }

    // ---- DMX systems, patch and positions ----
    // The DMX systems 1 to 10 by number (mDMXSystemArray, index = number); a
    // new, empty occupancy for each system and a new, empty patch cache.
    void BuildDMXSystemArray() override;
    void PopulateSystemsWindow() override;
    void DisplayWheelLoads() override;
    // Empty for a number outside 1 to 10 or without a system.
    QString GetDMXSystemName(int64_t system) const;
    // 0 for an empty name or one that no system bears; letter case ignored.
    int64_t GetDMXSystemID(const QString& name) const;
    // Recounts the patch points of every fixture of the rig into the
    // occupancy of its system, through the patch cache.
    void LoadPatchedUniverseArray() override;
    void SetSystemInPatchedFixtureArray(const QString& uuid, int64_t system) override;
    void RemoveFromPatchedFixtureArray(const QString& uuid);
    // Whether a slot of the range is held by another patch point as well. The
    // fixture and the patch-point code (0 main .. 4 supply) do not change the
    // answer; a universe of 0 or less, or a system without occupancy, is False.
    bool IsDMXAddressOverlapping(const QString& fixtureUUID, int64_t system, int64_t universe, int64_t address, int64_t count,
                                 int64_t patchPoint) const override;
    IPatchSystem* GetPatchSystem(int64_t system) override;
    IPatchCache* GetPatchCache() override;
    QStringList PositionNames(bool update) override;
    std::function<void()> ListsBeforeStep() override;
    // Adds the positions that fixtures name and the list lacks; unless
    // skipCounts, recounts each position's fixtures and their weight. Inside
    // a step the names are added once the step is done.
    void UpdatePositionsArray(bool skipCounts) override;
    std::vector<std::shared_ptr<CPosition>>* PositionsArray() override { return &mPositionsArray(); }
    // The Positions table in list order, then the positions of the fixtures.
    void BuildPositionsArray();
    // Replaces the rows of Positions by the list: the old rows go in one
    // transaction, then each position is saved on its own; a refused write is
    // told in a box, or, given `refusals`, added to them.
    void SavePositionsArray(QStringList* refusals = nullptr) override;

    // ---- Popup builders ----
    // Each fills the popup and selects the row equal to the current value
    // without raising its UserChanged event.
    void BuildPositionsPopup(KEPopupMenu* popup, const QString& current) override;
    // The bay builders answer the selected row, the numbered lists (lens,
    // internal lens, lamp) the slot of the profile's default entry counted from
    // 0; both -1 for none (also without a popup or profile row).
    int64_t BuildBay1Popup(KEPopupMenu* popup, RecordSet* profile, const QString& current) override;
    int64_t BuildBay2Popup(KEPopupMenu* popup, RecordSet* profile, const QString& current) override;
    void BuildGoboColourLoadPopup(KEPopupMenu* popup, RecordSet* loads, const QString& current) override;
    int64_t BuildInternalLensPopup(KEPopupMenu* popup, RecordSet* profile, const QString& current) override;
    int64_t BuildLampPopup(KEPopupMenu* popup, RecordSet* profile, const QString& current) override;
    int64_t BuildLensPopup(KEPopupMenu* popup, RecordSet* profile, const QString& current) override;
    void BuildMountingPopup(KEPopupMenu* popup, const QString& current) override;
    void BuildOrientationPopup(KEPopupMenu* popup, const QString& current) override;
    void BuildConsolePatchLayerPopup(KEPopupMenu* popup, const QString& current) override;

    // ---- Library exchange ----
    bool CopyLoadFromProfileToShow(const QString& libraryLoadUUID, const QString& loadName, bool unused);
    void CopyGobosForLoadToShowDB(const CWheelLoad* load) override;
    void AddGoboToShowDB(const QString& manufacturer, const QString& reference, bool rewrite);
    void UpdateGoboInShowDB(const QString& manufacturer, const QString& reference) override;
    void ProcessShowGoboDatabase();
    void CopyProfileToShow(const QString& profileName);
    void CopyProfileToLibrary(const QString& profileName);
    // Reconciles the show's profiles with the library; the rig view and the patch
    // are filled again when a profile was copied, since they show the library's values.
    void ProcessShowProfileDatabase();
    void AddProfileToShow(const QString& profileName);
    void UpdateProfileInShow(const QString& profileName);
    void RemoveUnusedGobosFromShowGoboDatabase();
    void RemoveUnusedProfilesFromShowProfileDatabase();

    // ---- Tracked cue data ----
    // Replaces the tracked cue data database with a new, empty one in memory
    // (table ChannelData, index TrackedData_Index); a pass still writing into
    // the old one is stopped first.
    void CreateTrackedCueDataDB();
    // Starts a tracking pass into the database CreateTrackedCueDataDB made.
    void BuildTrackedCueDataDB();
    // Registers and starts a worker as the window's tracking pass (any
    // WorkerThread, so tests can hand in their own); the window polls it
    // every 200 ms and releases it when it has ended, however it ended.
    void StartTrackedCueDataThread(std::shared_ptr<WorkerThread> thread);
    void CheckTrackedCueDataThread();
    bool IsTrackedCueDataThreadRunning() const;
    // Both may be called from the pass's thread.
    void SetTrackedCueDataProgressPercent(int64_t percent);
    void SetTrackedCueDataProgressErrorMsg(const QString& message);
    int64_t TrackedCueDataProgressPercent() const;
    QString TrackedCueDataProgressErrorMsg() const;
    void DisableTrackedCueDataAffectedToolbarItems();
    void EnableTrackedCueDataAffectedToolbarItems();
    // One CCueList and one CTrackedCueList per sequence of CueList. The
    // rebuild may run on the tracking thread; the lookups take the same lock.
    void BuildSequenceCueLists();
    std::shared_ptr<CCueList> GetSequenceCueListArray(const QString& sequenceID) const;
    std::shared_ptr<CTrackedCueList> GetSequenceTrackedCueListArray(const QString& sequenceID) const;
    // SELECT column lists naming the fixed columns and only the parameter
    // groups the rows in question use (all 100 when no row tells).
    QString GetSQLColumnsForTrackedChannelFixture(int64_t channel, int64_t fixture) const;
    QString GetSQLCueDataColumnsForChannelFixture(int64_t channel, int64_t fixture) const;
    int64_t GetSQLNumParametersForTrackedChannelFixture(int64_t channel, int64_t fixture) const;
    int64_t GetSQLMaxParametersForTrackedCueData() const;
    // A count of 0 stands for 100 groups; a negative one gives the fixed columns alone.
    static QString GetSQLColumnsForTrackedParameters(int64_t count);
    QString GetSQLMaxParameterColumnsForTrackedCueData() const;
    // How long closing waits for a worker that was asked to stop (5 s unless
    // a test sets it).
    static void SetWorkerStopTimeoutMs(int ms);

private:
    void StartTrackedCueDataThread();

public:
    // ---- Reference images ----
    void CreateReferenceImageCache();
    void RefreshPhotoViews() override;
    void RefreshCuePhotoRecords() override;
    std::shared_ptr<CReferenceImage> GetReferenceImage(int64_t reference) const;
    windReferenceImages* ReferenceImagesWindow() const;
    // What the reference images' copy dialog may copy from, as the show is now.
    CopyPhotoSources CopyPhotoSourcesOfShow() const;
    void SetReferenceImagesWindow(windReferenceImages* window);

    // ---- Links ----
    // Stops a running helper, then starts "WebServer/ORV_WebServer" beside
    // the program; tells the user when it is missing or does not start.
    void LaunchWebServer();
    void KillWebServer();
    // Writes the command's four letters and its data at once; nothing without
    // a command or a socket.
    void WriteIPCCommand(const std::shared_ptr<CIPCCommand>& command);
    void AddIPCCommandToQueue(const std::shared_ptr<CIPCCommand>& command);
    // "BgoQ" with the cue while the helper is connected.
    void IPC_BroadcastGoCue(const QString& unused, const QString& cue);
    // The helper's link: listen for it, say goodbye and close. Nothing in the
    // program opens it; the helper's requests are answered by the controller.
    void StartWebServerConnection();
    void CloseWebServerConnection();
    // Queue one record XML message per cue ("riQL") or fixture ("riRD") of
    // the show, in the query's row order, on the open show's window.
    void IPC_PrepareCueList();
    void IPC_PrepareRigData();
    // Script triggers: each starts the first loaded script of its trigger
    // kind that matches, while the application's triggers are on.
    bool KeyboardScriptTrigger(const QString& key);
    void ScriptTrigger_PresetDoc_Preset();
    void ScriptTrigger_PresetDoc_Channel();
    void ScriptTrigger_EOSMacro(const QString& macro);
    void ScriptTrigger_MA2Macro(const QString& macro);
    // A virtual console for an Eos, grandMA2, Hog 4 or Vx76 show (formats 3
    // to 6); one already held is reset instead.
    void CreateVirtualConsole();
    // Console data and rig imports that the application's handlers start.
    void Menu_ImportConsoleDataEOSCSV();
    void Menu_ImportConsoleDataWholeHog2();
    void Menu_ImportLightwright();
    // Commands the application object forwards without a menu item of its own.
    void Menu_ReportPresetUse();
    void Menu_ReportRedundantMoves();
    void Menu_ReportPreview() {}
    void Menu_LayoutEditor() {}
    void Menu_UpdateRigDataFromConsolePatch();
    void Menu_SetupConsoles();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class T>
    T* makeView(const char* name);
    void CreateControls();
    void layoutContent();
    void buildMenuBar();
    void syncMenuActions();
    void setEnabled(const MenuItem::Ptr& item, bool enabled);
    void stopWorker(std::shared_ptr<WorkerThread>& worker);
    bool saveTo(const FolderItem& target, const QString& errorPrefix);
    void showPage(int page);
    void pressShortcut(QChar key);
    void markButton(const QString& name, bool selected);
    void switchConsoleData(int64_t state);
    void refreshTrackedCueDataAffectedItems(bool building);
    bool selectAllOrNone(const QString& action);
    bool offerToFocus(const QString& itemName);
    void appendImportLogLine(const QString& text, bool isError);
    // Adds the positions the fixtures name once a step is done, and fills the
    // rig view's cell popup again when the list grew.
    void addNamedPositionsAfterStep();
    // The virtual console and the views that hold it, after the console changed.
    void consoleReplaced();
    // Brings the import log page up to date at the next event-loop turn when
    // it is the page on show; any thread may call it, many lines give one refresh.
    void importLogChanged();

    // The open show's state; the controllers reach it through the accessors.
    std::shared_ptr<SQLiteDatabase> showDB;
    bool gOptionLogOnlyImportErrors = false;
    bool gOptionOpenLogAfterImport = false;
    std::atomic<bool> mImportLogRefreshQueued{false};
    QStringList mainConsoleData_SequencesArray;
    QStringList mainConsoleData_PresetTypeArray;
    std::shared_ptr<WorkerThread> mainSearchRedundantMoveProcessThread;
    // The console data format and control type (consoleDataFormat and
    // consoleControlType), shared with the tracking pass.
    std::shared_ptr<ConsoleDataIdentity> mConsoleDataIdentity;
    std::shared_ptr<WorkerThread> mainSearchRUnusedPresetProcessThread;
    QString mLogText;
    QStringList mImportFieldsArray;
    bool mDatabaseOpen = false;
    bool mShowAbandoned = false;
    int64_t mViewPresetState = 0;
    int64_t mViewConsoleDataState = 0;
    std::shared_ptr<EOS_CONSOLE::CEOSLabelCache> mEOSLabelCache;
    std::optional<FolderItem> mOriginalShowFile;
    std::optional<FolderItem> mTempShowFile;
    bool mRemoveTempFile = true;
    bool mClosingToReopen = false;
    std::optional<FolderItem> mDocumentBaseFolder;
    bool mMSCTriggerEnabled = false;
    int64_t mViewCueListState = 0;
    QStringList mSetList;
    QPointer<QWidget> mWindCuePhotoZoom;
    std::shared_ptr<CReferenceImageCache> mReferenceImageCache;
    QPointer<windSystems> mWindSystems;
    QPointer<QWidget> mWindPresetPhotoZoom;
    QPointer<QWidget> mWindHUDPresetPhotoZoom;

    CDocumentPreferencesPtr mDocPreferences;
    // Made with the window, gone with it.
    std::unique_ptr<CTrackedCueDataController> mTrackedCueDataController;
    std::unique_ptr<CRigPatchController> mRigPatchController;
    std::unique_ptr<CRemoteLinksController> mRemoteLinksController;
    std::vector<std::shared_ptr<CRigCheck>> mRigCheckObjectArray;
    QPointer<windReferenceImages> mWindReferenceImages;
    bool mContentsChanged = false;
    bool mClosed = false;
    bool mShownOnce = false;
    int mPageTop = 115;

    QWidget* mContent = nullptr;
    QStackedWidget* mPageMain = nullptr;
    cntRigData* mViewRigData = nullptr;
    cntWheelLoad* mViewWheelLoad = nullptr;
    cntPresetDocumentation* mViewPresetDocumentation = nullptr;
    cntSwapOut* mViewSwapOut = nullptr;
    cntCueList* mViewCueList = nullptr;
    cntCueData* mViewCueData = nullptr;
    cntChannelData* mViewChannelData = nullptr;
    cntPresetData* mViewPresetData = nullptr;
    cntConsolePatch* mViewConsolePatch = nullptr;
    cntCueLinkCommands* mViewCueLinkCommands = nullptr;
    cntChannelUsage* mViewChannelUsage = nullptr;
    cntImportLog* mViewImportLog = nullptr;
    cntReportPreview* mViewReportPreview = nullptr;
    cntCueView* mViewCueListView = nullptr;
    cntGroupData* mViewGroupData = nullptr;
    cntEffectData* mViewEffectData = nullptr;
    RibbonCanvas* mRibbMain = nullptr;
    StatusBar* mSbarStatus = nullptr;
    QTimer* mTimrTrackedCueData = nullptr;
    QTimer* mTimrStatusCheck = nullptr;

    MenuHandlerTable mMenuHandlers;
    std::unique_ptr<MenuBarMirror> mMenuMirror;
};
