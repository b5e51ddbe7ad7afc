/*
 * Runs the window of one open show: it builds the pages, ribbon, status bar and menus, routes
 * commands to the views, saves the show and takes everything down at close. Menu choices enter
 * through ChooseMenuItem, which asks the focused control first and the handler table second;
 * ribbon clicks and tab changes become action texts that UserActionDispatch looks up. A page
 * number doubles as a view's state number, so the order of the pages, the remembered states and
 * the toolbar methods have to agree. MakeCurrentDocument registers the window with the program's
 * global providers, and Event_Close or the destructor withdraws it. Workers share the show
 * database with the window, so they are stopped before that database closes.
 */
#include "mainwindow/windMain.h"

#include "common/ConsoleDataIdentity.h"
#include "common/modMessages.h"
#include "common/preferences/OpenShowPreferences.h"

#include "commands/CmdSavePreferences.h"
#include "commands/CommandHistory.h"
#include "common/FileTypes.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/modAppGlobals.h"
#include "common/strings/modMenuLanguageStrings.h"
#include "common/strings/modWindMainLanguageStrings.h"
#include "common/preferences/modPreferences.h"
#include "common/preferences/windPreferences.h"
#include "cues/tracking/CTrackedCueDataController.h"
#include "cues/dataviews/cntChannelData.h"
#include "cues/dataviews/cntCueData.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/commands/ICueInfoView.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueView.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsRig.h"
#include "devices/CRemoteLinksController.h"
#include "devices/osc/CVirtualConsole.h"
#include "devices/camera/modCameraControl.h"
#include "devices/ipc/CArtNetControllerServer.h"
#include "imports/eos/CEOSLabelCache.h"
#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"
#include "mainwindow/IApplication.h"
#include "mainwindow/MainWindowDialogs.h"
#include "common/FileChoosers.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/ShowDocumentFiles.h"
#include "mainwindow/ShowPreferencesStore.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/FwKey.h"
#include "platform/desktop/KeyboardState.h"
#include "mainwindow/StatusBarCameraMenuItem.h"
#include "mainwindow/windMainCameraHost.h"
#include "mainwindow/StatusBarModeMenuItem.h"
#include "mainwindow/WindMainImportLog.h"
#include "photos/reference/CReferenceImage.h"
#include "photos/reference/CReferenceImageCache.h"
#include "photos/zoom/windCuePhotoZoom.h"
#include "photos/reference/windReferenceImages.h"
#include "platform/desktop/AppCursor.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/files/AppResources.h"
#include "platform/menus/AppleMenuItem.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/menus/MenuBarMirror.h"
#include "platform/menus/MenuEnabling.h"
#include "platform/menus/MenuCommandTarget.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/runtime/QuitInProgress.h"
#include "platform/runtime/OrvException.h"
#include "platform/menus/PrefsMenuItem.h"
#include "platform/prompts/Prompts.h"
#include "platform/menus/QuitMenuItem.h"
#include "platform/widgets/RibbonCanvas.h"
#include "platform/widgets/StatusBar.h"
#include "platform/runtime/Task.h"
#include "platform/files/UserTrash.h"
#include "platform/runtime/WorkerThread.h"
#include "presets/documentation/dlogAddUserSort.h"
#include "presets/documentation/dlogPresetManualSort.h"
#include "presets/usage/cntChannelUsage.h"
#include "presets/consoleviews/cntCueLinkCommands.h"
#include "presets/consoleviews/cntEffectData.h"
#include "presets/consoleviews/cntGroupData.h"
#include "presets/consoleviews/cntImportLog.h"
#include "presets/data/cntPresetData.h"
#include "mainwindow/ChannelUsageDocument.h"
#include "mainwindow/PresetDataDocument.h"
#include "mainwindow/PresetDocPhotoServices.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/documentation/cntPresetDocumentationHost.h"
#include "presets/swapout/cntSwapOut.h"
#include "presets/reconciliation/modReconciliation.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "reports/cntReportPreview.h"
#include "reports/kit/designer/winReportDesigner.h"
#include "reports/reportdb/ReportDBContext.h"
#include "rig/console/cntConsolePatch.h"
#include "rig/view/cntRigData.h"
#include "rig/systems/windSystems.h"
#include "rig/console/CPatchUpdateDlogState.h"
#include "rig/patch/CRigPatchController.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QCursor>
#include <QFile>
#include <QScopeGuard>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Holds the factory that makeView asks before it builds a view of its own. A function static is
// made at the first call, so SetViewFactory may run early in the program without depending on the
// order of global construction. While it is empty, the built-in views are used.
windMain::ViewFactory& viewFactory()
{
    static windMain::ViewFactory factory;
    return factory;
}

// Milliseconds that stopWorker waits for a cancelled worker to end by itself before it starts
// interrupting database statements. One value serves the whole program; SetWorkerStopTimeoutMs
// changes it for windows already open as well.
int& workerStopTimeout()
{
    static int ms = 5000;
    return ms;
}

// The phase of the blinking status icon, shared by the whole program rather than kept per window.
// Action_TimerStatusCheck turns it over at the end of each tick, so the next tick draws the other
// picture.
bool& blinkFlag()
{
    static bool flag = false;
    return flag;
}

// The window that registered itself as the program's current document.
windMain*& registeredDocument()
{
    // A plain pointer that does not notice the window's end. Event_Close and the destructor
    // therefore both reset it, and they do so just when it names the window being closed, because
    // another window may have registered itself since.
    static windMain* window = nullptr;
    return window;
}

// Compares the whole text without regard to letter case; a key that is merely a prefix does not
// match. Ribbon button names, icon names and the action table are all looked up through it.
bool equalsKey(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Restores the pointer even when the work in between raises.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so this push needs exactly one matching pop. The
    // destructor does it, which is why the class cannot be copied: a copy would pop a second time.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Fills the dialog's value set from the show's preferences; applyValues is the way back. The
// accessors count the six columns and priorities from 1 and the arrays from 0, so index 0 takes
// UserColumnName(1) and index 5 takes UserColumnName(6). A preference the dialog is to edit needs
// a line in both functions, or the dialog shows a default or its change is lost.
void stampPreferences(DocumentPreferencesValues& v, const CDocumentPreferences& p)
{
    v.UniverseFormat = p.UniverseFormat;
    v.UniverseSeparator = p.UniverseSeparator;
    v.DMXFormat3Digit = p.DMXFormat3Digit;
    v.UniverseStartAtZero = p.UniverseStartAtZero;
    v.UnitsAreMeters = p.UnitsAreMeters;
    v.ImageResolution = p.ImageResolution;
    v.RoundIntensityValues = p.RoundIntensityValues;
    v.RigCheckIgnore = p.RigCheckIgnore;
    v.MainShowSequence = p.MainShowSequence;
    v.Console_LowestOnIntensityValue = p.Console_LowestOnIntensityValue;
    for (int i = 0; i < 6; ++i) {
        v.UserColumnName[size_t(i)] = p.UserColumnName(i + 1);
        v.PresetDoc_PriorityName[size_t(i)] = p.GetPriorityName(i + 1);
        v.PresetDoc_PriorityColour[size_t(i)] = p.GetPriorityColour(i + 1).ToQColor();
    }
    v.PresetDoc_PriorityDefault = p.PresetDoc_PriorityDefault;
    v.PresetDoc_PriorityReverse = p.PresetDoc_PriorityReverse;
}

// Writes the edited values over preferences that already exist. Fields without a counterpart in
// the value set, such as HighlightColour, are left as they stand, so the caller has to pass a full
// copy of the show's preferences and not a fresh object.
void applyValues(CDocumentPreferences& p, const DocumentPreferencesValues& v)
{
    p.UniverseFormat = v.UniverseFormat;
    p.UniverseSeparator = v.UniverseSeparator;
    p.DMXFormat3Digit = v.DMXFormat3Digit;
    p.UniverseStartAtZero = v.UniverseStartAtZero;
    p.UnitsAreMeters = v.UnitsAreMeters;
    p.ImageResolution = v.ImageResolution;
    p.RoundIntensityValues = v.RoundIntensityValues;
    p.RigCheckIgnore = v.RigCheckIgnore;
    p.MainShowSequence = v.MainShowSequence;
    p.Console_LowestOnIntensityValue = v.Console_LowestOnIntensityValue;
    // The priority names are written straight into six separate members, and this table lets the
    // loop reach them by index: i = 2 writes PresetDoc_Priority3_Name. Its order has to follow the
    // numbers that GetPriorityName takes in stampPreferences.
    QString* names[6] = {&p.PresetDoc_Priority1_Name, &p.PresetDoc_Priority2_Name, &p.PresetDoc_Priority3_Name,
                         &p.PresetDoc_Priority4_Name, &p.PresetDoc_Priority5_Name, &p.PresetDoc_Priority6_Name};
    for (int i = 0; i < 6; ++i) {
        p.SetUserColumnName(i + 1, v.UserColumnName[size_t(i)]);
        *names[i] = v.PresetDoc_PriorityName[size_t(i)];
        p.SetPriorityColour(i + 1, FwColor::FromQColor(v.PresetDoc_PriorityColour[size_t(i)]));
    }
    p.PresetDoc_PriorityDefault = v.PresetDoc_PriorityDefault;
    p.PresetDoc_PriorityReverse = v.PresetDoc_PriorityReverse;
}

// Ties the icon name used by the ribbon code to a stored picture. The flag is handed on to
// AppResources::Picture with the resource name, so an entry with the wrong flag asks for its
// picture in the wrong way.
struct IconEntry {
    const char* name;
    const char* resource;
    bool imageSet;
};

// Ico walks this table from the top and stops at the first name that matches, so a second entry
// with the same name would not be reached. IconNames lists the same entries in the same order.
const IconEntry kIcons[] = {
    {"Icon_ToolNewChannel", "Icon_RigData_AddFixtures", true},
    {"Icon_ToolDeleteChannel", "Icon_RigData_DeleteFixtures", true},
    {"Icon_ToolDuplicateChannel", "Icon_RigData_DuplicateFixtures", true},
    {"Icon_LEDMenu", "Icon_RigData_MenuDIP", true},
    {"Icon_DMXPatch", "Icon_RigData_Patch", true},
    {"Icon_ToolColumns", "Icon_RigData_Columns", true},
    {"Icon_UpdateFromPatch", "Icon_RigData_UpdateFromPatch", true},
    {"Icon_AddLoad", "Icon_WheelLoads_AddLoad", true},
    {"Icon_DeleteLoad", "Icon_WheelLoads_DeleteLoad", true},
    {"Icon_CopyLoad", "Icon_WheelLoads_CopyLoad", true},
    {"Icon_RenameLoad", "Icon_WheelLoads_RenameLoad", true},
    {"Icon_AddGobo", "Icon_WheelLoads_AddGobo", true},
    {"Icon_DeleteGobo", "Icon_WheelLoads_DeleteGobo", true},
    {"Icon_EditGobo", "Icon_WheelLoads_EditGobo", true},
    {"Icon_Presets", "Icon_PresetDoc_Preset", true},
    {"Icon_Fixture", "Icon_PresetDoc_Fixture", true},
    {"Icon_AddPresets", "Icon_PresetDoc_AddPresets", true},
    {"Icon_DeletePresets", "Icon_PresetDoc_DeletePresets", true},
    {"Icon_AddPresetChannels", "Icon_PresetDoc_AddChannels", true},
    {"Icon_DeletePresetChannels", "Icon_PresetDoc_DeleteChannels", true},
    {"Icon_Clear_Focussed", "Icon_PresetDoc_ClearFocussed", true},
    {"Icon_FirstUsedCue", "Icon_PresetDoc_SetFirstUsedCue", true},
    {"Icon_Highlight", "Icon_PresetDoc_Highlight", true},
    {"Icon_HideOthers", "Icon_PresetDoc_HideOthers", true},
    {"Icon_ReconcileConsoleData", "Icon_PresetDoc_ReconcileWithConsoleData", true},
    {"Icon_FollowConsole", "Icon_PresetDoc_FollowConsole", true},
    {"Icon_ToolAddCue", "4a Add Cue-01.png", false},
    {"Icon_ToolDeleteCue", "4b Delete Cue-01.png", false},
    {"Icon_ToolAddPart", "4c Add Part-01.png", false},
    {"Icon_ToolDeletePart", "4d Delete Part-01.png", false},
    {"Icon_AddSeparator", "4i Add Seperator-01.png", false},
    {"Icon_DeleteSeparator", "4j Delete Separator-01.png", false},
    {"Icon_ToolCueList", "Icon_CueList_CueList", true},
    {"Icon_ToolAddCueList", "4f Add Cue List-01.png", false},
    {"Icon_ToolDeleteCueList", "4g Delete Cue List-01.png", false},
    {"Icon_MSC", "Icon_MSC.png", false},
    {"Icon_Camera", "Icon_CueList_Camera", true},
    {"Icon_CueListView", "Icon_CueList_List", true},
    {"Icon_CueView", "Icon_CueList_Cue", true},
    {"Icon_SelectCue", "Icon_CueList_SelectCue", true},
    {"Icon_ShowCueParts", "Icon_CueList_ShowCueParts", true},
    {"Icon_HideCueParts", "Icon_CueList_HideCueParts", true},
    {"Icon_ShowPhotoAnnotations", "Icon_CueList_ShowPhotoAnnotations", true},
    {"Icon_HidePhotoAnnotations", "Icon_CueList_HidePhotoAnnotations", true},
    {"Icon_CueData", "Icon_ConsoleData_CueData", true},
    {"Icon_ChannelData", "Icon_ConsoleData_ChannelData", true},
    {"Icon_PresetData", "Icon_ConsoleData_PresetData", true},
    {"Icon_PatchData", "Icon_ConsoleData_PatchData", true},
    {"Icon_CueLinkedCommands", "Icon_ConsoleData_CueLinkedCommands", true},
    {"Icon_ChannelUsage", "Icon_ConsoleData_ChannelUsage", true},
    {"Icon_ImportLog", "Icon_ConsoleData_ImportLog", true},
    {"Icon_GroupData", "Icon_ConsoleData_GroupData", true},
    {"Icon_EffectData", "Icon_ConsoleData_EffectData", true},
    {"Report_Print", "Icon_Report_Print", true},
    {"Report_SavePDF", "Icon_Report_SavePDF", true},
    {"Report_Refresh", "Icon_Report_Refresh", true},
    {"Report_EditTemplate", "Icon_Report_EditTemplate", true},
    {"Report_NewTemplate", "Icon_Report_NewTemplate", true},
};

QImage statusPicture(const QString& name) { return AppResources::Picture(name, true); }

} // namespace

// ===================================================================
// Construction and layout
// ===================================================================

void windMain::SetViewFactory(ViewFactory factory) { viewFactory() = std::move(factory); }

// The order of the steps matters. The controls have to exist before Event_Open, which restyles the
// views and writes to the status bar, and the menu mirror has to exist before anything calls
// RefreshMenus. The three controllers are made in the initialiser list so that the views'
// callbacks can rely on them from the start.
windMain::windMain(QWidget* parent)
    : QMainWindow(parent), mTrackedCueDataController(std::make_unique<CTrackedCueDataController>()),
      mRigPatchController(std::make_unique<CRigPatchController>()),
      mRemoteLinksController(std::make_unique<CRemoteLinksController>(this))
{
    mConsoleDataIdentity = std::make_shared<ConsoleDataIdentity>();
    setObjectName(QStringLiteral("windMain"));
    // Closing destroys the window object. Code that may close the window and then go on working
    // has to guard itself with a QPointer, and ChooseMenuItem suspends this attribute while a
    // command runs.
    setAttribute(Qt::WA_DeleteOnClose);
    // Layout: the shared menu bar first, then the window's own settings.
    buildMenuBar();
    setWindowTitle(QStringLiteral("Untitled"));
    WindowFrame::Apply(this, WindowFrame::Kind::Document,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(1329, 750), QSize(801, 600));

    CreateControls();
    new windMainCameraHost(*this);
    AddMenuHandlers(this);
    // Select All and Deselect All follow the grid that has the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Qt reports a null widget when the focus leaves the program, and it reports changes in
        // other windows too. Both are passed over, so the menu states are worked out again when
        // the focus lands inside this window.
        if (now && now->window() == this)
            RefreshMenus();
    });
    // Runs last because it calls into the views and the status bar straight away, with no test for
    // null.
    Event_Open();
}

// Covers two ways out. After a normal close mClosed is set and the workers are gone already;
// otherwise they are stopped here. The views used here are child widgets, which Qt deletes after
// this body has run, so they can still be called.
windMain::~windMain()
{
    // A window destroyed without closing still lets its workers go first.
    if (!mClosed) {
        auto tracking = mTrackedCueDataController->TakePass();
        stopWorker(tracking);
        stopWorker(mainSearchRedundantMoveProcessThread);
        stopWorker(mainSearchRUnusedPresetProcessThread);
        mViewPresetData->CloseView();
        mViewReportPreview->StopPreparation();
    }
    // The global providers hold this window or callbacks into it. They are withdrawn if this
    // window is still the registered one; when another show has taken over, the registrations
    // belong to that show and have to stay. The list mirrors the one in Event_Close, so a new
    // registration in MakeCurrentDocument needs its counterpart in both places.
    if (registeredDocument() == this) {
        registeredDocument() = nullptr;
        WindMainImportLog::Unregister(*this);
        IDocumentWindow::SetCurrent(nullptr);
        IWheelLoadDocument::SetCurrent(nullptr);
        ICueInfoView::SetCurrent(nullptr);
        IPhotoViewsRefresh::SetCurrent(nullptr);
        ShowDBTools::SetShowDBProvider(nullptr);
        ShowDBTools::SetUserColumnNameSource({});
        ORV_ReportDB::SetChannelUsageSource({});
        OpenShowPreferences::SetProvider({});
        CommandHistory::SetMakeDocumentDirtyHandler({});
    }
}

namespace {

// The cue list view's way to the show window; a child of the window, so it
// lives exactly as long.
class CueListHost : public QObject, public ICueListHost {
public:
    // The window is given as the QObject parent, so Qt deletes this host together with the window
    // and the reference it keeps cannot outlive its target. The cue list view receives a plain
    // pointer and need not delete it.
    explicit CueListHost(windMain& window) : QObject(&window), mWindow(window) {}
    int64_t ConsoleDataFormat() const override { return mWindow.GetConsoleDataFormat(); }
    bool MSCTriggerEnabled() const override { return mWindow.MSCTriggerEnabled(); }
    QStringList CueListSequences() const override { return mWindow.ConsoleDataSequences(); }
    std::shared_ptr<SQLiteDatabase> TrackedCueData() const override { return mWindow.mTrackedCueData(); }
    ListSheet* CueViewGrid() const override
    {
        // The cue view page is made later than the cue list, and the cue list already has this
        // host by then. A call that comes in between gets null here instead of reaching through a
        // pointer that is not set yet.
        return mWindow.viewCueListView() ? mWindow.viewCueListView()->listViewCueList() : nullptr;
    }
    void SetCueViewSelectedCueList(const QString& sequenceID) override
    {
        if (mWindow.viewCueListView())
            mWindow.viewCueListView()->SetSelectedCueList(sequenceID);
    }
    bool IsCameraConnected() const override { return modCameraControl::IsCameraConnected(); }
    void CaptureNewImage() override { modCameraControl::CaptureNewImage(); }
    void CaptureNewCueImage(const QString& sequenceID, const QString& cueNumber) override
    {
        modCameraControl::CaptureNewCueImage(sequenceID, cueNumber);
    }
    void SendCueTriggerEvent(const QString& cueNumber, double cueDuration) override
    {
        CueTriggerLink::CueTimerCompleted(cueNumber, cueDuration);
    }
    QStringList BuildSetList() override
    {
        mWindow.BuildSetList();
        return mWindow.SetNames();
    }
    std::shared_ptr<CReferenceImage> ReferenceImage(int64_t number) const override { return mWindow.GetReferenceImage(number); }
    cntCueView* CueView() const override { return mWindow.viewCueListView(); }
    windCuePhotoZoom* CuePhotoZoomWindow(bool create) override
    {
        // With create false the caller gets the open window or null and nothing is made. The
        // QPointer turns null when the zoom window deletes itself, so a later call with create
        // true makes a new one.
        if (!mZoom && create) {
            // A window of its own: it stays open when this show closes, and
            // its keys drive the cue list of whichever show is current then.
            mZoom = new windCuePhotoZoom(nullptr);
            mZoom->SetActionSink([](const QString& action) {
                EventGuard::Run(QStringLiteral("windCuePhotoZoom"), [&] {
                    // The current show is looked up at each key press and nothing of this host is
                    // captured, because the zoom window can outlive both the host and its show.
                    // With no show open the action is dropped.
                    auto* current = dynamic_cast<windMain*>(IDocumentWindow::Current());
                    if (current && current->viewCueList())
                        current->viewCueList()->UserActionDispatch(action, QString());
                });
            });
        }
        return mZoom;
    }
    void SetCuePhotoZoomAnnotations(bool show) override
    {
        // Without an open zoom window there is nothing to switch, and none is made just to carry
        // the setting.
        if (!mZoom)
            return;
        if (show)
            mZoom->ShowPhotoAnnotations();
        else
            mZoom->HidePhotoAnnotations();
    }
    QVariant OpenDialog(const QString& dialogClass, const QVariantList& args) override
    {
        return MainWindowDialogs::Open(dialogClass, mWindow, args);
    }

private:
    windMain& mWindow;
    // The one cue photo zoom window; it deletes itself when closed.
    QPointer<windCuePhotoZoom> mZoom;
};

// The cue commands' way to the window after they changed CueList rows.
class CueInfoViewLink : public QObject, public ICueInfoView {
public:
    explicit CueInfoViewLink(windMain& window) : QObject(&window), mWindow(window)
    {
        // MakeCurrentDocument finds the link by this name among the window's direct children and
        // uses it again. If the name were changed in one place alone, each registration would add
        // another link to the window.
        setObjectName(QStringLiteral("CueInfoViewLink"));
    }
    // Called once the rows are already changed. The window's list of sequences is read anew before
    // the views refresh, so the views do not work beside a list of the old sequences, and the show
    // is then marked changed so that closing asks to save.
    void CueListRowsChanged() override
    {
        mWindow.BuildSequenceArray();
        mWindow.RefreshConsoleDataViews(false);
        mWindow.MakeShowDocumentDirty();
    }

private:
    windMain& mWindow;
};

// The preset documentation view's way to the show window's ribbon, cue list,
// set list and scripts; owned by the view, which the window outlives.
class PresetDocumentationHost : public IPresetDocumentationHost {
public:
    // The view takes ownership of this object, and the view is itself a child widget of the
    // window, so the reference held here stays valid for the host's whole life.
    explicit PresetDocumentationHost(windMain& window) : mWindow(window) {}
    void SetRibbonButtonEnabled(const QString& id, bool enabled) override
    {
        // The preset documentation view is made before the ribbon, so a call during set-up may
        // find no ribbon at all. That case and an unknown button id are passed over in silence,
        // unlike markButton, which throws.
        if (auto b = mWindow.ribbMain() ? mWindow.ribbMain()->GetButton(id) : nullptr)
            mWindow.ribbMain()->SetButtonEnabled(*b, enabled);
    }
    void SetRibbonButtonIcon(const QString& id, const QImage& icon) override
    {
        if (auto b = mWindow.ribbMain() ? mWindow.ribbMain()->GetButton(id) : nullptr) {
            b->Icon = icon;
            mWindow.ribbMain()->Refresh();
        }
    }
    void ShowCueInCueList(const QString& cue) override
    {
        // The cue is selected first and the page brought forward afterwards. The second action
        // presses the ribbon's key for the cue list, so the tab, its toolbar and the page change
        // together just as they do for a user's own choice.
        if (mWindow.viewCueList())
            mWindow.viewCueList()->UserActionDispatch(QStringLiteral("Select Cue"), cue);
        mWindow.UserActionDispatch(QStringLiteral("View Cue List"));
    }
    QStringList BuildSetList() override
    {
        mWindow.BuildSetList();
        return mWindow.SetNames();
    }
    // The view follows the console's selection through it.
    IMessageSubject* VirtualConsole() override { return mWindow.mVirtualConsole().get(); }
    void ScriptTrigger_PresetDoc_Preset() override { mWindow.ScriptTrigger_PresetDoc_Preset(); }
    void ScriptTrigger_PresetDoc_Channel() override { mWindow.ScriptTrigger_PresetDoc_Channel(); }
    // The zoom button's click or the channel list's click or key press.
    bool IsAltKeyDown() const override { return KeyboardState::IsAltDown(); }
    QWidget* DialogParent() override { return &mWindow; }
    std::shared_ptr<SQLiteDatabase> TrackedCueDataDB() const override { return mWindow.mTrackedCueData(); }
    void ShowManualSortDialog(const QString& sortName) override
    {
        dlogPresetManualSort dialog(&mWindow);
        dialog.ShowDialog(sortName);
    }
    QString ShowAddUserSortDialog(const QString& sortName, const QString& filterType, const QString& filter,
                                  int64_t match) override
    {
        dlogAddUserSort dialog(&mWindow);
        return dialog.ShowDialog(sortName, filterType, filter, match);
    }

private:
    windMain& mWindow;
};

} // namespace

// Makes one page view, giving the factory the first chance. An answer of the wrong type is deleted
// and replaced: if the factory returns a plain QWidget for viewCueList, the cast gives null, the
// widget goes and a cntCueList is made. A null answer takes the same path, since deleting null
// does nothing. Either way the view carries the name under which it was asked for.
template <class T>
T* windMain::makeView(const char* name)
{
    const QString controlName = QString::fromLatin1(name);
    QWidget* made = viewFactory() ? viewFactory()(controlName, mPageMain) : nullptr;
    T* view = dynamic_cast<T*>(made);
    if (!view) {
        delete made;
        view = new T(mPageMain);
    }
    view->setObjectName(controlName);
    return view;
}

// Builds the window's contents once, in an order the parts depend on: the page stack before the
// views that are its children, the cue list before the cue view that is linked to it, and all the
// pages before the ribbon and status bar raise their Open events. Callbacks given to the views
// look up the ribbon and the console when they are called, so they may be set before those exist.
void windMain::CreateControls()
{
    mContent = new QWidget(this);
    mContent->setObjectName(QStringLiteral("windMainContent"));
    setCentralWidget(mContent);
    // The window lays out the three parts itself, so it watches the content widget for size
    // changes. From here on layoutContent can be called while the ribbon is still missing, which
    // is why it checks for that.
    mContent->installEventFilter(this);

    mPageMain = new QStackedWidget(mContent);
    mPageMain->setObjectName(QStringLiteral("pageMain"));
    mViewWheelLoad = makeView<cntWheelLoad>("viewWheelLoad");
    mViewPresetDocumentation = makeView<cntPresetDocumentation>("viewPresetDocumentation");
    mViewPresetDocumentation->SetHost(new PresetDocumentationHost(*this));
    mViewPresetDocumentation->SetPhotoServices(new PresetDocPhotoServices(*this));
    mViewSwapOut = makeView<cntSwapOut>("viewSwapOut");
    // The console is asked for at the moment of use and is not stored in the view, so a console
    // that appears or goes away later is picked up. The next source answers an empty text while
    // there is none.
    mViewSwapOut->ConsoleSource = [this]() -> std::shared_ptr<IMessageSubject> { return mVirtualConsole(); };
    mViewSwapOut->LastRecalledPresetSource = [this]() -> QString {
        const auto console = mVirtualConsole();
        return console ? console->GetLastRecalledPreset() : QString();
    };
    mViewSwapOut->ReferenceImageSource = [this](int64_t reference) { return GetReferenceImage(reference); };
    mViewSwapOut->HighlightIconChanged = [this](const QImage& icon) {
        if (auto b = ribbMain() ? ribbMain()->GetButton(QStringLiteral("HighlightColour")) : nullptr) {
            b->Icon = icon;
            ribbMain()->Refresh();
        }
    };
    mViewCueList = makeView<cntCueList>("viewCueList");
    mViewCueList->SetConsoleDataFormatSource([this] { return GetConsoleDataFormat(); });
    // The host becomes a child of the window and not of the view, so nothing here has to delete
    // it.
    mViewCueList->SetHost(new CueListHost(*this));
    // The window's layout gives its cue list a narrower MIB column than the view's own start value.
    mViewCueList->SetCueListColumnWidth(QStringLiteral("MIB"), 30);
    mViewCueData = makeView<cntCueData>("viewCueData");
    mViewChannelData = makeView<cntChannelData>("viewChannelData");
    mViewPresetData = makeView<cntPresetData>("viewPresetData");
    mViewPresetData->SetDocument(std::make_unique<PresetDataDocument>(this));
    mViewConsolePatch = makeView<cntConsolePatch>("viewConsolePatch");
    mViewConsolePatch->SetConsoleDataFormatSource([this] { return GetConsoleDataFormat(); });
    mViewCueLinkCommands = makeView<cntCueLinkCommands>("viewCueLinkCommands");
    mViewChannelUsage = makeView<cntChannelUsage>("viewChannelUsage");
    mViewChannelUsage->SetDocument(std::make_unique<ChannelUsageDocument>(this));
    mViewImportLog = makeView<cntImportLog>("viewImportLog");
    mViewRigData = makeView<cntRigData>("viewRigData");
    mViewCueListView = makeView<cntCueView>("viewCueListView");
    // The cue view works on the cue list's selection, so the link is made as soon as both views
    // exist.
    mViewCueListView->SetCueList(mViewCueList);
    mViewGroupData = makeView<cntGroupData>("viewGroupData");
    mViewEffectData = makeView<cntEffectData>("viewEffectData");
    mViewReportPreview = makeView<cntReportPreview>("viewReportPreview");
    // The page of each view is fixed by the page table, not by creation order.
    const QList<QWidget*> pages = {mViewRigData,       mViewWheelLoad,       mViewPresetDocumentation, mViewSwapOut,
                                   mViewCueList,       mViewCueData,         mViewChannelData,         mViewPresetData,
                                   mViewConsolePatch,  mViewCueLinkCommands, mViewChannelUsage,        mViewImportLog,
                                   mViewReportPreview, mViewCueListView,     mViewGroupData,           mViewEffectData};
    // Adding the widgets in the order of this list gives the page numbers used as literals
    // elsewhere: 0 rig data, 1 wheel loads, 2 preset documentation, 3 swap out, 4 cue list, 5 cue
    // data, 6 channel data, 7 preset data, 8 patch, 9 linked commands, 10 channel usage, 11 import
    // log, 12 reports, 13 cue view, 14 groups, 15 effects. A new page goes at the end, or those
    // literals all shift.
    for (QWidget* page : pages)
        mPageMain->addWidget(page);
    mPageMain->setCurrentIndex(0);
    // Connected after the pages are in place, because QStackedWidget also announces the first page
    // it is given, and a menu refresh at that point would run in a window that is only half built.
    connect(mPageMain, &QStackedWidget::currentChanged, this, [this] { RefreshMenus(); });

    mRibbMain = new RibbonCanvas(mContent);
    mRibbMain->setObjectName(QStringLiteral("ribbMain"));
    mRibbMain->setFixedHeight(RibbonCanvas::kExpandedHeight);
    mRibbMain->setFocusPolicy(Qt::StrongFocus);
    connect(mRibbMain, &RibbonCanvas::Open, this,
            EventGuard::Guarded(QStringLiteral("windMain.ribbMain_Open"), [this] { ribbMain_Open(); }));
    connect(mRibbMain, &RibbonCanvas::Minimized, this,
            EventGuard::Guarded(QStringLiteral("windMain.ribbMain_Minimized"), [this] { ribbMain_Minimized(); }));
    connect(mRibbMain, &RibbonCanvas::Restored, this,
            EventGuard::Guarded(QStringLiteral("windMain.ribbMain_Restored"), [this] { ribbMain_Restored(); }));
    mRibbMain->GetIcon = [this](const QString& name) { return ribbMain_GetIcon(name); };
    connect(mRibbMain, &RibbonCanvas::Change, this,
            EventGuard::Guarded(QStringLiteral("windMain.ribbMain_Change"), [this] { ribbMain_Change(); }));
    connect(mRibbMain, &RibbonCanvas::Action, this,
            EventGuard::Guarded(QStringLiteral("windMain.ribbMain_Action"),
                                [this](const QString& s, const QString& b) { ribbMain_Action(s, b); }));
    // The ribbon expects an answer, so the menu is kept outside the guarded call. When the handler
    // fails or has no menu for the button, the pointer is still null and the ribbon gets none.
    mRibbMain->GetMenu = [this](const QString& section, const QString& button) {
        MenuItem::Ptr menu;
        EventGuard::Run(QStringLiteral("windMain.ribbMain_GetMenu"), [&] { menu = ribbMain_GetMenu(section, button); });
        return menu;
    };
    connect(mRibbMain, &RibbonCanvas::MenuAction, this,
            EventGuard::Guarded(
                QStringLiteral("windMain.ribbMain_MenuAction"),
                [this](const QString& s, const QString& b, const MenuItem::Ptr& item) { ribbMain_MenuAction(s, b, item); }));

    mSbarStatus = new StatusBar(mContent);
    mSbarStatus->setObjectName(QStringLiteral("sbarStatus"));
    mSbarStatus->setFocusPolicy(Qt::NoFocus);
    connect(mSbarStatus, &StatusBar::Open, this,
            EventGuard::Guarded(QStringLiteral("windMain.sbarStatus_Open"), [this] { sbarStatus_Open(); }));
    connect(mSbarStatus, &StatusBar::ClickedPart, this,
            EventGuard::Guarded(QStringLiteral("windMain.sbarStatus_ClickedPart"),
                                [this](int part) { sbarStatus_ClickedPart(part); }));

    mTimrTrackedCueData = new QTimer(this);
    mTimrTrackedCueData->setObjectName(QStringLiteral("timrTrackedCueData"));
    // Five polls a second for the tracked cue data worker. The timer is set up here but not
    // started; StopShowWorkers and Event_Close stop it before they take the worker away.
    mTimrTrackedCueData->setInterval(200);
    connect(mTimrTrackedCueData, &QTimer::timeout, this,
            EventGuard::Guarded(QStringLiteral("windMain.timrTrackedCueData_Action"), [this] { timrTrackedCueData_Action(); }));
    mTimrStatusCheck = new QTimer(this);
    mTimrStatusCheck->setObjectName(QStringLiteral("timrStatusCheck"));
    // One tick a second refreshes the console and script parts of the status bar. Event_Open
    // starts it through StartStatusCheck once the parts are there.
    mTimrStatusCheck->setInterval(1000);
    connect(mTimrStatusCheck, &QTimer::timeout, this,
            EventGuard::Guarded(QStringLiteral("windMain.timrStatusCheck_Action"), [this] { timrStatusCheck_Action(); }));

    setTabOrder(mPageMain, mRibbMain);
    mContent->resize(1329, 750);
    // The content is given its size and laid out by hand here, since the window is not shown yet
    // and the resize event that normally does this has not come.
    layoutContent();
    // The controls open before the window does: the window's Open writes to
    // the status bar's parts.
    mRibbMain->RaiseOpen();
    mSbarStatus->RaiseOpen();
}

// Stacks the ribbon, the pages and the status bar over the full width. With a content height of
// 750 and mPageTop at 110 the pages get 750 - 24 - 110 = 616 pixels. In a very low window the
// difference would turn negative, so the height stops at 0.
void windMain::layoutContent()
{
    if (!mContent || !mRibbMain)
        return;
    const int w = mContent->width();
    const int h = mContent->height();
    const int barHeight = 24;
    mRibbMain->setGeometry(0, 0, w, mRibbMain->height());
    mPageMain->setGeometry(0, mPageTop, w, std::max(0, h - barHeight - mPageTop));
    mSbarStatus->setGeometry(0, h - barHeight, w, barHeight);
}

void windMain::LayOutContentAtWindowSize()
{
    // A hidden window's layout and its content's resize events wait for the show.
    if (QLayout* frame = layout()) {
        // Marking the layout invalid and activating it makes Qt assign the central widget's size
        // at once instead of at the next event pass. Without this step layoutContent would read
        // the old width and height.
        frame->invalidate();
        frame->activate();
    }
    layoutContent();
}

// The filter only listens. The event goes on to the base class in every case, so the content
// widget still gets its own resize.
bool windMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mContent && event->type() == QEvent::Resize)
        layoutContent();
    return QMainWindow::eventFilter(watched, event);
}

int windMain::CurrentPage() const { return mPageMain->currentIndex(); }

IRigDataView* windMain::viewRigData() { return mViewRigData; }
IPresetDocumentationView* windMain::viewPresetDocumentation() { return mViewPresetDocumentation; }
ISwapOutView* windMain::viewSwapOut() { return mViewSwapOut; }

void windMain::ConsolePatchViewDispatch(const QString& action)
{
    if (mViewConsolePatch)
        mViewConsolePatch->UserActionDispatch(action);
}

void windMain::showPage(int page) { mPageMain->setCurrentIndex(page); }

// Makes this show the one that the program's shared services work on. It may run again for a
// window that is already registered, as the preferences hook and Menu_ClearReconciliationState do,
// so each step simply replaces what was set before. Every provider set here has to be withdrawn in
// Event_Close and in the destructor.
void windMain::MakeCurrentDocument()
{
    IApplication::Current().DocumentOpened(*this);
    registeredDocument() = this;
    IDocumentWindow::SetCurrent(this);
    WindMainImportLog::Register(*this);
    IWheelLoadDocument::SetCurrent(this);
    IPhotoViewsRefresh::SetCurrent(this);
    ShowDBTools::SetShowDBProvider(this);
    // The link is created at the first registration and found by its name afterwards. Searching
    // the direct children alone keeps a link that belongs to some nested widget from being taken
    // for this window's own.
    auto* cueInfoLink = findChild<CueInfoViewLink*>(QStringLiteral("CueInfoViewLink"), Qt::FindDirectChildrenOnly);
    ICueInfoView::SetCurrent(cueInfoLink ? cueInfoLink : new CueInfoViewLink(*this));
    // The callbacks below are kept by global services and may be called after the window is gone.
    // They hold a QPointer, which turns null then, and fall back to an answer without a show.
    QPointer<windMain> self(this);
    // The address texts and photo sizes read the show's own formats.
    OpenShowPreferences::SetProvider([self]() -> std::optional<OpenShowPreferences> {
        CDocumentPreferencesPtr prefs = self ? self->mDocumentPreferences() : nullptr;
        if (!prefs)
            return std::nullopt;
        OpenShowPreferences format;
        format.UniverseFormat = prefs->UniverseFormat;
        format.UniverseSeparator = prefs->UniverseSeparator;
        format.DMXFormat3Digit = prefs->DMXFormat3Digit;
        format.UniverseStartAtZero = prefs->UniverseStartAtZero;
        format.ImageResolution = prefs->ImageResolution;
        return format;
    });
    // The rig field names read the show's user column names at each lookup.
    ShowDBTools::SetUserColumnNameSource([self](int column) {
        const CDocumentPreferencesPtr prefs = self ? self->mDocumentPreferences() : nullptr;
        if (!prefs)
            throw NilObjectException(QStringLiteral("windMain.mDocumentPreferences"));
        // Column numbers count from 1, so column 3 reads the third entry, User3ColumnName. A
        // number outside 1 to 6 gets an empty text, while a show without loaded preferences is an
        // error and throws above.
        const QString* names[] = {&prefs->User1ColumnName, &prefs->User2ColumnName, &prefs->User3ColumnName,
                                  &prefs->User4ColumnName, &prefs->User5ColumnName, &prefs->User6ColumnName};
        return column >= 1 && column <= 6 ? *names[column - 1] : QString();
    });
    // The channel usage reports print what the view showed when they started.
    ORV_ReportDB::SetChannelUsageSource([self] {
        ORV_ReportDB::ChannelUsageSnapshot snapshot;
        // The view's state is copied when a report asks for it, so later changes in the view do
        // not reach a report that is already running. If the window is gone, an empty snapshot
        // goes back.
        if (cntChannelUsage* view = self ? self->viewChannelUsage() : nullptr) {
            cntChannelUsage::ReportSnapshot taken = view->TakeReportSnapshot();
            snapshot.rows = std::move(taken.rows);
            snapshot.sequence = taken.sequence;
            snapshot.fromCue = taken.fromCue;
            snapshot.toCue = taken.toCue;
            snapshot.act = taken.act;
            snapshot.scene = taken.scene;
            snapshot.sceneName = taken.sceneName;
        }
        return snapshot;
    });
    // Commands report their changes through this handler and not through the window they were
    // started from. It marks the show that is current, so a command has to be preceded by
    // MakeCurrentDocument when its window might not be the registered one.
    CommandHistory::SetMakeDocumentDirtyHandler([self] {
        if (!self)
            return;
        self->MakeShowDocumentDirty();
        // Undo, redo and the items that follow the show are current at once,
        // so a shortcut never meets a stale state.
        self->RefreshMenus();
    });
}

bool windMain::IsCurrentDocument() const { return registeredDocument() == this; }

// ===================================================================
// Menu bar, menu items and menu handlers
// ===================================================================

void windMain::buildMenuBar()
{
    // The mirror is made at the first call and kept, since it ties this window's Qt menu bar to
    // the menu shared by the program. Its callbacks lead back here: a chosen entry arrives in
    // ChooseMenuItem by its name, and the second callback works the states out again.
    if (!mMenuMirror) {
        // The import and export entries are submenus even while they are empty.
        mMenuMirror = std::make_unique<MenuBarMirror>(
            menuBar(), MenuBar1::ImplicitInstance(),
            [this](const QString& name) { EventGuard::Run(QStringLiteral("windMain.") + name, [&] { ChooseMenuItem(name); }); },
            [this] { RefreshMenus(); },
            QStringList{QStringLiteral("FileImport"), QStringLiteral("FileImportConsoleData"), QStringLiteral("FileExport")});
    }
    mMenuMirror->Build();
}

// Rebuilding replaces the visible actions, so their enabled states and texts have to be worked out
// again at once. The mirror exists from the constructor on, which is why it is not tested here.
void windMain::RebuildMenuBar()
{
    mMenuMirror->Rebuild();
    RefreshMenus();
}

QAction* windMain::MenuAction(const QString& itemName) const { return mMenuMirror ? mMenuMirror->Action(itemName) : nullptr; }

namespace {

// Answers null for a name the bar does not hold, but throws when there is no bar at all. The item
// belongs to the shared bar, so a change to it is seen by the other windows too.
MenuItem::Ptr menuItemNamed(const windMain& window, const char* name)
{
    // The window's menu bar is the shared one; without it nothing is found.
    (void)window;
    auto bar = MenuBar1::ImplicitInstance();
    if (!bar)
        throw NilObjectException(QStringLiteral("windMain.") + QString::fromLatin1(name));
    return bar->FindItem(QString::fromLatin1(name));
}

// Adds the type to the lookup. A missing item stays null for the caller to handle, while an item
// of another class throws, because the caller would otherwise take a wrongly built menu for a
// missing entry.
template <class T>
std::shared_ptr<T> typedItem(const windMain& window, const char* name)
{
    MenuItem::Ptr item = menuItemNamed(window, name);
    if (!item)
        return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(item);
    if (!typed)
        throw OrvException(QStringLiteral("windMain.") + QString::fromLatin1(name) + QStringLiteral(": type mismatch"));
    return typed;
}

} // namespace

// Turns each entry of the item list into an accessor of the same name. The name is also the text
// the bar is searched for, so renaming an entry in one place and not the other makes the accessor
// answer null, and setEnabled then throws.
#define ORV_DEFINE_MENU_ACCESSOR(name) \
    MenuItem::Ptr windMain::name() const { return menuItemNamed(*this, #name); }
ORV_WINDMAIN_MENU_ITEMS(ORV_DEFINE_MENU_ACCESSOR)
#undef ORV_DEFINE_MENU_ACCESSOR

std::shared_ptr<QuitMenuItem> windMain::FileQuit() const { return typedItem<QuitMenuItem>(*this, "FileQuit"); }
std::shared_ptr<AppleMenuItem> windMain::FileAbout() const { return typedItem<AppleMenuItem>(*this, "FileAbout"); }
std::shared_ptr<PrefsMenuItem> windMain::FilePreferences() const { return typedItem<PrefsMenuItem>(*this, "FilePreferences"); }

// Fills the target window's own handler table, keyed by menu item name. The handlers capture the
// window as a plain pointer, which holds because the table is a member of that same window. A
// handler answers true when it has dealt with the choice; false counts as not handled in
// ChooseMenuItem.
void windMain::AddMenuHandlers(QObject* target)
{
    auto* window = dynamic_cast<windMain*>(target);
    if (!window)
        throw OrvException(QStringLiteral("windMain.AddMenuHandlers: type mismatch"));
    MenuHandlerTable& t = window->mMenuHandlers;
    t.Add(QStringLiteral("ManageUniverses"), [window] { return window->_ManageUniverses_Action(); });
    t.Add(QStringLiteral("ManagePositions"), [window] { return window->_ManagePositions_Action(); });
    t.Add(QStringLiteral("ManageSystems"), [window] { return window->_ManageSystems_Action(); });
    t.Add(QStringLiteral("ManageFixtureTypes"), [window] { return window->_ManageFixtureTypes_Action(); });
    t.Add(QStringLiteral("ReportsManageTemplates"), [window] { return window->_ReportsManageTemplates_Action(); });
    t.Add(QStringLiteral("ReportsRefreshReportList"), [window] { return window->_ReportsRefreshReportList_Action(); });
    t.Add(QStringLiteral("ManageConsoleData"), [window] { return window->_ManageConsoleData_Action(); });
    t.Add(QStringLiteral("SetupCamera"), [window] { return window->_SetupCamera_Action(); });
    t.Add(QStringLiteral("SetupImageWatchFolder"), [window] { return window->_SetupImageWatchFolder_Action(); });
    t.Add(QStringLiteral("FileSaveAsShow"), [window] { return window->_FileSaveAsShow_Action(); });
    t.Add(QStringLiteral("FileSaveShow"), [window] { return window->_FileSaveShow_Action(); });
    t.Add(QStringLiteral("ConsoleVx76"), [window] { return window->_ConsoleVx76_Action(); });
    t.Add(QStringLiteral("EditShowHideChangedFieldFlags"), [window] { return window->_EditShowHideChangedFieldFlags_Action(); });
    t.Add(QStringLiteral("EditMenuClearChangedFieldFlags"),
          [window] { return window->_EditMenuClearChangedFieldFlags_Action(); });
    t.Add(QStringLiteral("EditSelectAll"), [window] { return window->_EditSelectAll_Action(); });
    t.Add(QStringLiteral("EditDeselectAll"), [window] { return window->_EditDeselectAll_Action(); });
    t.Add(QStringLiteral("ImportConsoleDataGrandMA2"), [window] { return window->_ImportConsoleDataGrandMA2_Action(); });
    t.Add(QStringLiteral("ExportPhotos"), [window] { return window->_ExportPhotos_Action(); });
    t.Add(QStringLiteral("EditLocation_Rotation"), [window] { return window->_EditLocation_Rotation_Action(); });
    t.Add(QStringLiteral("ConsoleMA2Terminal"), [window] { return window->_ConsoleMA2Terminal_Action(); });
    t.Add(QStringLiteral("EditMenuClearReconciliationState"),
          [window] { return window->_EditMenuClearReconciliationState_Action(); });
    t.Add(QStringLiteral("ImportConsoleDataVx76"), [window] { return window->_ImportConsoleDataVx76_Action(); });
    t.Add(QStringLiteral("UtilitiesRigDataCounting"), [window] { return window->_UtilitiesRigDataCounting_Action(); });
    t.Add(QStringLiteral("FileImportShow"), [window] { return window->_FileImportShow_Action(); });
    t.Add(QStringLiteral("ImportConsoleDataHog4XML"), [window] { return window->_ImportConsoleDataHog4XML_Action(); });
    t.Add(QStringLiteral("EditSplitPreset"), [window] { return window->_EditSplitPreset_Action(); });
    t.Add(QStringLiteral("ManageReferenceImages"), [window] { return window->_ManageReferenceImages_Action(); });
    t.Add(QStringLiteral("EditResizeImages"), [window] { return window->_EditResizeImages_Action(); });
    t.Add(QStringLiteral("FilePageSetup"), [window] { return window->_FilePageSetup_Action(); });
    t.Add(QStringLiteral("ImportConsoleDataGrandMA3"), [window] { return window->_ImportConsoleDataGrandMA3_Action(); });
    t.Add(QStringLiteral("EditAddFixtures"), [window] { return window->_EditAddFixtures_Action(); });
    t.Add(QStringLiteral("ShowProduction"), [window] { return window->_ShowProduction_Action(); });
    t.Add(QStringLiteral("SetupOSC"), [window] { return window->_SetupOSC_Action(); });
    t.Add(QStringLiteral("SetupMSC"), [window] { return window->_SetupMSC_Action(); });
}

// Answers from a fixed list and does not look at the class, so the list has to be kept in step by
// hand when an event handler is added or dropped. The name is compared without regard to case.
bool windMain::IsEventImplemented(const QString& eventName)
{
    static const QStringList implemented = {QStringLiteral("AddMenuHandlers"), QStringLiteral("CancelClose"),
                                            QStringLiteral("Close"),           QStringLiteral("CreateControls"),
                                            QStringLiteral("EnableMenuItems"), QStringLiteral("KeyDown"),
                                            QStringLiteral("Layout"),          QStringLiteral("Open")};
    return implemented.contains(eventName, Qt::CaseInsensitive);
}

// A missing item throws and so ends the whole menu refresh at that point, leaving later items as
// they were. The message names Event_EnableMenuItems because that is where the calls come from.
void windMain::setEnabled(const MenuItem::Ptr& item, bool enabled)
{
    if (!item)
        throw NilObjectException(QStringLiteral("windMain.Event_EnableMenuItems"));
    item->Enabled = enabled;
}

// Works out the states in the shared menu first and then copies them into this window's Qt
// actions. Called in the other order, the actions would show the states from before.
void windMain::RefreshMenus()
{
    // The menu items are shared between windows. A closed window must not write its own view of
    // the show into them while another window is in use.
    if (mClosed)
        return;
    MenuEnabling::Refresh(MenuBar1::ImplicitInstance(), QStringLiteral("windMain.Event_EnableMenuItems"),
                          [this] { Event_EnableMenuItems(); });
    syncMenuActions();
}

void windMain::syncMenuActions()
{
    if (mMenuMirror)
        mMenuMirror->Sync();
}

// Gives the control with the focus the first claim on an edit command. Every widget from the
// focused one up to the window is asked in turn, then plain text fields are served directly. False
// sends the command on to the window's handler table, so Select All in a text field marks its text
// and not the rows of the page.
bool windMain::offerToFocus(const QString& itemName)
{
    // The control that has (or last had) the focus in this window.
    QWidget* focus = focusWidget();
    if (!focus)
        return false;
    // The walk goes outwards, so an inner control answers before the view around it. It stops
    // short of the window itself, whose handlers are the table's business.
    for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        if (auto* target = dynamic_cast<MenuCommandTarget*>(w); target && target->MenuCommand(itemName))
            return true;
        // A focused list selects (when it allows several rows) or clears all its rows itself.
        if (auto* list = dynamic_cast<ListSheet*>(w)) {
            // The list's answer is final here. If it declines because it allows one row only, the
            // search ends with false, no outer widget is asked, and the page's own handler gets
            // the command.
            if (itemName == QLatin1String("EditSelectAll"))
                return list->EditSelectAll_Action();
            if (itemName == QLatin1String("EditDeselectAll"))
                return list->EditDeselectAll_Action();
        }
    }
    // A focused text field does its own editing; an editable popup's field is
    // one too, though the popup holds the focus for it.
    if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->isEditable())
        focus = combo->lineEdit();
    // The answer is true once the command is one of these five, even when there was nothing
    // selected to cut or copy. Other commands, Undo for example, give false and go on to the
    // handler table.
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        if (itemName == QLatin1String("EditCut"))
            line->cut();
        else if (itemName == QLatin1String("EditCopy"))
            line->copy();
        else if (itemName == QLatin1String("EditPaste"))
            line->paste();
        else if (itemName == QLatin1String("EditClear"))
            line->del();
        else if (itemName == QLatin1String("EditSelectAll"))
            line->selectAll();
        else
            return false;
        return true;
    }
    // QTextEdit has no delete call of its own, so Clear works through its text cursor. Without a
    // selection this removes nothing, whereas the single-line field's del() takes the character to
    // the right of the cursor.
    if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        if (itemName == QLatin1String("EditCut"))
            text->cut();
        else if (itemName == QLatin1String("EditCopy"))
            text->copy();
        else if (itemName == QLatin1String("EditPaste"))
            text->paste();
        else if (itemName == QLatin1String("EditClear"))
            text->textCursor().removeSelectedText();
        else if (itemName == QLatin1String("EditSelectAll"))
            text->selectAll();
        else
            return false;
        return true;
    }
    return false;
}

// Carries out one menu choice, whether it came from a click or a shortcut. It answers false when
// the item is unknown, disabled or handled by nobody. The command may close and even destroy this
// window, so after it has run the window is touched only through the QPointer.
bool windMain::ChooseMenuItem(const QString& itemName)
{
    // The state is worked out again first, so a shortcut never acts on an
    // item that a stale refresh left enabled.
    RefreshMenus();
    auto bar = MenuBar1::ImplicitInstance();
    MenuItem::Ptr item = bar->FindItem(itemName);
    if (!item || !item->Enabled)
        return false;
    QPointer<windMain> self(this);
    bool acted = false;
    if (std::dynamic_pointer_cast<QuitMenuItem>(item)) {
        // A dialog is still working on a show, so nothing is closed. The choice counts as dealt
        // with, which keeps it from being offered to other handlers.
        if (ModalWorkGuard::IsHeld())
            return true;
        // Every window makes its usual closing check, told that the program
        // is quitting; a refused close stops the quit.
        {
            const QuitInProgress quitting;
            // Qt sends a close event to each window, and each show asks its own question there.
            // The marker object above lives until the end of this block, so the windows can tell a
            // quit from an ordinary close.
            QApplication::closeAllWindows();
        }
        // The outcome is read from what is still on screen, since the closing call does not report
        // it here. A visible show window or report designer means that a close was refused; other
        // windows left open do not hold up the quit.
        bool anyLeft = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            anyLeft = anyLeft || (w->isVisible() && (dynamic_cast<windMain*>(w) || dynamic_cast<winReportDesigner*>(w)));
        if (!anyLeft)
            QCoreApplication::quit();
        return true;
    }
    // A command may close this window (New Show, Clean Up, Import Show) and
    // then let events through while it works: the window, and with it the
    // menu whose click is still being handled, goes only once the choice is
    // done, never under the menu's feet.
    struct DeleteAfterChoice {
        QPointer<windMain> window;
        bool deleteOnClose;
        ~DeleteAfterChoice()
        {
            // There is nothing to do when the window is already gone or did not have the attribute
            // in the first place.
            if (!window || !deleteOnClose)
                return;
            // The attribute goes back on for later closes. If the command closed the window
            // meanwhile, Qt saw the attribute switched off and did not delete it, so the deletion
            // is scheduled now and happens once control is back in the event loop.
            window->setAttribute(Qt::WA_DeleteOnClose, true);
            if (window->mClosed)
                window->deleteLater();
        }
    } deleteAfter{self, testAttribute(Qt::WA_DeleteOnClose)};
    // Switched off after the old value was stored in the guard above. Reversing the two would
    // store false, and a window closed by its own command would stay in memory.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The table is asked only if the focused control declines. Cut in a line edit ends at the
    // first call; EditAddFixtures finds no taker among the text commands and goes on to its
    // handler.
    acted = offerToFocus(itemName) || MenuHandlerTable::Dispatch(&mMenuHandlers, itemName);
    if (self)
        self->RefreshMenus();
    return acted;
}

// Sets the state of the menu items from the page in front, the undo history and the tracked cue
// data worker. Most conditions only switch items on and have no branch that switches them off, so
// an item whose condition fails keeps the state it had before this ran. Select All on page 4, for
// example, is touched only while the cue list grid has the focus.
void windMain::Event_EnableMenuItems()
{
    // While tracked cue data are being worked out, the console imports, Import Show, Page Setup
    // and the console data manager are not switched on, since the worker uses the data these
    // commands replace or remove.
    const bool computation = IsTrackedCueDataThreadRunning();
    const int page = CurrentPage();
    setEnabled(FileSaveShow(), true);
    setEnabled(FileSaveAsShow(), true);
    setEnabled(ExportPhotos(), true);
    if (!computation) {
        setEnabled(ImportConsoleDataEOSCSV(), true);
        setEnabled(ImportConsoleDataGrandMA(), true);
        setEnabled(ImportConsoleDataGrandMA2(), true);
        setEnabled(ImportConsoleDataGrandMA3(), true);
        setEnabled(ImportConsoleDataWholeHog2(), true);
        setEnabled(ImportConsoleDataVx76(), true);
        setEnabled(ImportConsoleDataHog4XML(), true);
        setEnabled(FilePageSetup(), true);
        setEnabled(FileImportShow(), true);
    }
    setEnabled(ImportConsoleDataCueListCSV(), true);
    setEnabled(ImportGoboLibrary(), true);
    setEnabled(ImportTextFile(), true);
    setEnabled(ImportLightwrightv5(), true);
    setEnabled(ExportTextFile(), true);
    setEnabled(ExportLightwright5(), true);
    // The text follows the command on top of the history, so it has to be set each time along with
    // the state. An empty history gets the fixed text instead of the last command's name.
    if (CommandHistory::CanUndo()) {
        setEnabled(EditUndo(), true);
        EditUndo()->Text = CommandHistory::UndoMenuText();
    } else {
        setEnabled(EditUndo(), false);
        EditUndo()->Text = QStringLiteral("Can't Undo");
    }
    if (CommandHistory::CanRedo()) {
        setEnabled(EditRedo(), true);
        EditRedo()->Text = CommandHistory::RedoMenuText();
    } else {
        setEnabled(EditRedo(), false);
        EditRedo()->Text = QStringLiteral("Can't Redo");
    }
    // The entry names what choosing it will do next, so it reads Hide while the markers are shown
    // and Show while they are hidden.
    EditShowHideChangedFieldFlags()->Text = modPreferences::pShowChangedFieldMarkers
                                                ? modMenuLanguageStrings::kEditMenuHideChangedFieldFlags()
                                                : modMenuLanguageStrings::kEditMenuShowChangedFieldFlags();
    setEnabled(EditMenuClearReconciliationState(), true);
    if (page == 0) {
        setEnabled(EditShowHideChangedFieldFlags(), true);
        setEnabled(EditMenuClearChangedFieldFlags(), true);
        if (mViewRigData->DoesFixtureGridHaveFocus()) {
            setEnabled(EditSelectAll(), true);
            setEnabled(EditDeselectAll(), true);
        }
        setEnabled(EditLocation_Rotation(), true);
        setEnabled(EditAddFixtures(), true);
    }
    if (page == 4 && mViewCueList->DoesCueListGridHaveFocus()) {
        setEnabled(EditSelectAll(), true);
        setEnabled(EditDeselectAll(), true);
    }
    if (page == 2) {
        if (mViewPresetDocumentation->DoesGridChannelsHaveFocus()) {
            setEnabled(EditSelectAll(), true);
            setEnabled(EditDeselectAll(), true);
        }
        if (mViewPresetDocumentation->DoesGridPresetsHaveFocus()) {
            setEnabled(EditSelectAll(), true);
            setEnabled(EditDeselectAll(), true);
        }
        setEnabled(EditSplitPreset(), true);
    }
    // These are the two pages for which Menu_EditResizeImages has a kind. On the others the
    // command would return without doing anything.
    if (page == 2 || page == 4)
        setEnabled(EditResizeImages(), true);
    setEnabled(ManageUniverses(), true);
    setEnabled(ManageSystems(), true);
    setEnabled(ManagePositions(), true);
    setEnabled(ManageFixtureTypes(), true);
    if (!computation)
        setEnabled(ManageConsoleData(), true);
    setEnabled(ManageReferenceImages(), false);
    setEnabled(ShowProduction(), true);
    setEnabled(SetupImageWatchFolder(), true);
    setEnabled(SetupCamera(), true);
    setEnabled(SetupOSC(), true);
    setEnabled(SetupMSC(), true);
    setEnabled(ConsoleMA2Terminal(), true);
    setEnabled(ReportsRefreshReportList(), true);
    setEnabled(ReportsManageTemplates(), true);
    setEnabled(UtilitiesRigDataCounting(), true);
}

bool windMain::_ManageUniverses_Action()
{
    Menu_ManageUniverses();
    return true;
}
bool windMain::_ManagePositions_Action()
{
    Menu_ManagePositions();
    return true;
}
bool windMain::_ManageSystems_Action()
{
    Menu_ManageSystems();
    return true;
}
bool windMain::_ManageFixtureTypes_Action()
{
    Menu_ManageFixtureTypes();
    return true;
}
bool windMain::_ReportsManageTemplates_Action()
{
    Menu_ReportsManageReports();
    return true;
}
bool windMain::_ReportsRefreshReportList_Action()
{
    Menu_ReportsRefreshReportList();
    return true;
}

// The dialog may have deleted sequences and written new rig-check ranges, so the window's own
// rig-check objects are dropped and built again from the show. This is done whatever the dialog
// answered; after Cancel it loads the same ranges as before.
bool windMain::_ManageConsoleData_Action()
{
    MainWindowDialogs::Open(QStringLiteral("dlogManageConsoleData"), *this);
    ClearRigCheckObjectArray();
    BuildRigCheckObjectArray();
    mViewEffectData->HideUsageColumn();
    return true;
}

bool windMain::_SetupCamera_Action()
{
    Menu_SetupCamera();
    return true;
}
bool windMain::_SetupImageWatchFolder_Action()
{
    Menu_SetupImageWatchFolder();
    return true;
}
bool windMain::_FileSaveAsShow_Action()
{
    DoFileSaveAs();
    return true;
}

// Plain Save needs a file to write to. A new show has none, and a file that was moved or deleted
// since it was opened no longer exists; both go to Save As, where the user picks a place.
bool windMain::_FileSaveShow_Action()
{
    if (mOriginalShowFile && mOriginalShowFile->Exists())
        DoFileSave();
    else
        DoFileSaveAs();
    return true;
}

bool windMain::_ConsoleVx76_Action()
{
    const QVariant confirmed = MainWindowDialogs::Open(QStringLiteral("dlogVx76"), *this);
    // A cancelled dialog may answer with no value at all, which counts as a refusal just like
    // false. The item is still reported as handled, so nothing else acts on the choice.
    if (!confirmed.isValid() || !confirmed.toBool())
        return true;
    const QVariant running = MainWindowDialogs::Open(QStringLiteral("modVx76Commands.IsVx76ApplicationRunning"), *this);
    if (running.toBool())
        MainWindowDialogs::Open(QStringLiteral("dlogVx76AEProgress"), *this);
    else
        Prompts::instance().MsgBox(QStringLiteral("Vx76 Application is not running."));
    return true;
}

bool windMain::_EditShowHideChangedFieldFlags_Action()
{
    // The setting belongs to the program and not to the show, so the show is not marked changed.
    // The rig list is drawn anew here; the menu text follows in the refresh that ChooseMenuItem
    // makes after the command.
    modPreferences::pShowChangedFieldMarkers = !modPreferences::pShowChangedFieldMarkers;
    mViewRigData->UpdateFixtureList();
    return true;
}

bool windMain::_EditMenuClearChangedFieldFlags_Action()
{
    Menu_EditClearChangedFieldFlags();
    return true;
}

// Reached when no focused control took the command. It serves the three pages that know the
// action, the cue list, the rig data and the preset documentation, and answers false on the
// others, so the choice then counts as not handled.
bool windMain::selectAllOrNone(const QString& action)
{
    // The views of this window: the one whose menu was used.
    switch (CurrentPage()) {
    case 4: mViewCueList->UserActionDispatch(action, QString()); return true;
    case 0: mViewRigData->UserActionDispatch(action); return true;
    case 2: mViewPresetDocumentation->UserActionDispatch(action, QString()); return true;
    default: return false;
    }
}

bool windMain::_EditSelectAll_Action() { return selectAllOrNone(QStringLiteral("Select All")); }
bool windMain::_EditDeselectAll_Action() { return selectAllOrNone(QStringLiteral("Deselect All")); }
bool windMain::_ImportConsoleDataGrandMA2_Action()
{
    Menu_ImportConsoleDataGrandMA2();
    return true;
}
bool windMain::_ExportPhotos_Action()
{
    Menu_ExportPhotos();
    return true;
}

bool windMain::_EditLocation_Rotation_Action()
{
    MainWindowDialogs::Open(QStringLiteral("dlogConvertLocation"), *this);
    return true;
}

bool windMain::_ConsoleMA2Terminal_Action()
{
    // The application keeps one terminal window; its entry shows the open one
    // or makes a new one.
    MainWindowDialogs::Open(QStringLiteral("floatGrandMA2Telnet"), *this);
    return true;
}

bool windMain::_EditMenuClearReconciliationState_Action()
{
    Menu_ClearReconciliationState();
    return true;
}

bool windMain::_ImportConsoleDataVx76_Action()
{
    // Alt chooses the whole-document import: the keys of the choice's own
    // click or Return (the menus stay open while Alt goes down).
    Menu_ImportConsoleDataVx76XML(!KeyboardState::IsAltDown());
    return true;
}

bool windMain::_UtilitiesRigDataCounting_Action()
{
    Menu_UtilitiesRigDataCounting();
    return true;
}
bool windMain::_FileImportShow_Action()
{
    Menu_FileImportShow();
    return true;
}
bool windMain::_ImportConsoleDataHog4XML_Action()
{
    Menu_ImportConsoleDataHog4XML();
    return true;
}
bool windMain::_EditSplitPreset_Action()
{
    Menu_SplitPreset();
    return true;
}
bool windMain::_ManageReferenceImages_Action()
{
    Menu_ManageReferenceImages();
    return true;
}
bool windMain::_EditResizeImages_Action()
{
    Menu_EditResizeImages();
    return true;
}

bool windMain::_FilePageSetup_Action()
{
    MainWindowDialogs::Open(QStringLiteral("PageSetupDialog"), *this);
    return true;
}

bool windMain::_ImportConsoleDataGrandMA3_Action()
{
    Menu_ImportConsoleDataGrandMA3();
    return true;
}
bool windMain::_EditAddFixtures_Action()
{
    Menu_EditAddFixtures();
    return true;
}
bool windMain::_ShowProduction_Action()
{
    Menu_ShowProduction();
    return true;
}

bool windMain::_SetupOSC_Action()
{
    MainWindowDialogs::Open(QStringLiteral("dlogOSCSetup"), *this);
    return true;
}

bool windMain::_SetupMSC_Action()
{
    Menu_SetupMSC();
    return true;
}

// ===================================================================
// Menu commands
// ===================================================================

void windMain::Menu_ManageUniverses() { MainWindowDialogs::Open(QStringLiteral("dlogUniverses"), *this); }
void windMain::Menu_ManagePositions() { MainWindowDialogs::Open(QStringLiteral("dlogManagePositions"), *this); }
void windMain::Menu_ManageSystems() { MainWindowDialogs::Open(QStringLiteral("dlogSystems"), *this); }

// Does nothing unless the systems window is open. That window fills its list itself, so there is
// nothing to prepare for a later opening.
void windMain::PopulateSystemsWindow()
{
    if (mWindSystems)
        mWindSystems->PopulateListBox();
}

void windMain::DisplayWheelLoads()
{
    if (mViewWheelLoad)
        mViewWheelLoad->DisplayLoads();
}

void windMain::Menu_ManageFixtureTypes()
{
    show();
    raise();
    MainWindowDialogs::Open(QStringLiteral("dlogManageFixtureTypes"), *this);
}

void windMain::Menu_SetupCamera() { MainWindowDialogs::Open(QStringLiteral("dlogCameraSetup"), *this, {windowTitle()}); }

void windMain::Menu_SetupImageWatchFolder() { MainWindowDialogs::Open(QStringLiteral("floatWatchFolder"), *this); }
void windMain::Menu_ShowProduction() { MainWindowDialogs::Open(QStringLiteral("dlogProductionInfo"), *this); }
void windMain::Menu_EditAddFixtures() { MainWindowDialogs::Open(QStringLiteral("windAddFixtures"), *this); }

// Clearing cannot be undone, so it asks first and goes on only for the Action button. Cancel and
// any other way out of the prompt leave the flags alone.
void windMain::Menu_EditClearChangedFieldFlags()
{
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.actionCaption = QStringLiteral("Clear");
    d.cancelVisible = true;
    d.alternateVisible = false;
    d.message = QStringLiteral("Are you sure you want to clear the changed field flags ? ");
    d.explanation = QStringLiteral("You will not be unable to undo this action. ");
    d.parent = this;
    if (Prompts::instance().ShowDialog(d) != Prompts::Button::Action)
        return;
    // Set after the prompt has been answered, so the user does not meet the wait pointer while
    // still choosing. It is taken back when the method ends, by an exception as well.
    WaitCursor wait;
    mViewRigData->ClearChangedFieldMarkers();
}

void windMain::Menu_ImportTextFile()
{
    const QString path = Prompts::instance().OpenFile(QStringLiteral("Select a delimited Text file"),
                                                      FileChoosers::DocumentsFolder(), FileChoosers::TextFileFilters());
    // An empty path means the user cancelled the file chooser, and the import dialog is then not
    // opened.
    if (path.isEmpty())
        return;
    MainWindowDialogs::Open(QStringLiteral("dlogImportRigCSV"), *this, {path});
}

void windMain::Menu_ImportConsoleDataGrandMA() { MainWindowDialogs::Open(QStringLiteral("dlogImportGrandMA"), *this); }

// Lets the user edit a copy of the show's preferences. The dialog works on plain values; on
// saving, the hook builds a complete new preferences object and hands it to a command, so the
// object in use is not altered by the dialog itself and the change passes through the command
// history.
void windMain::Menu_FilePreferences()
{
    if (!mDocPreferences)
        return;
    DocumentPreferencesValues values;
    stampPreferences(values, *mDocPreferences);
    windPreferences dialog(this);
    QPointer<windMain> self(this);
    dialog.SetSavePreferencesHook([self](const DocumentPreferencesValues& changed) {
        // With the window or its preferences gone there is nothing left to store, and true tells
        // the dialog that it may finish.
        if (!self || !self->mDocPreferences)
            return true;
        // The copy brings along what the dialog does not edit, HighlightColour for instance.
        // Starting from a fresh object would put those fields back to their defaults.
        auto next = CDocumentPreferences::CopyOf(self->mDocPreferences);
        applyValues(*next, changed);
        // The command works on the current document: the preferences belong
        // to the window whose menu was used.
        self->MakeCurrentDocument();
        return CommandHistory::ExecuteCommand(std::make_shared<CmdSavePreferences>(next));
    });
    dialog.ShowDocumentPreferencesDialog(this, &values, mainConsoleData_SequencesArray);
}

void windMain::Menu_FileExportTextFile() { MainWindowDialogs::Open(QStringLiteral("dlogRigTextExport"), *this); }

// Writes the exchange text for Lightwright through the general rig export: tab-separated
// (character 9), with a header line, in exchange form and without Windows line ends. The field
// names are one comma-separated text whatever delimiter the file uses.
void windMain::Menu_ExportLightwright()
{
    ExportRigTextFile(QString(QChar(9)),
                      QStringLiteral("Lightwright ID,Channel,Position,Unit Number,Fixture Type,Purpose,DMX "
                                     "Universe/Address Formatted,Accessory,Multicore,Multicore Way,System,Device Type"),
                      true, true, false);
}

// Packs the options into a positional argument list. The receiving entry reads them by place, so
// the order here is part of the agreement: delimiter, fields, header, exchange form, line ends.
void windMain::ExportRigTextFile(const QString& delimiter, const QString& fields, bool header, bool exchangeForm,
                                 bool windowsLineEnds)
{
    MainWindowDialogs::Open(QStringLiteral("ExportRigTextFile"), *this,
                            {delimiter, fields, header, exchangeForm, windowsLineEnds});
}

void windMain::Menu_SetupProfiles() { MainWindowDialogs::Open(QStringLiteral("WindProfiles"), *this); }
void windMain::Menu_ReportsManageReports() { MainWindowDialogs::Open(QStringLiteral("dlogManageReports"), *this); }
void windMain::Menu_ReportsRefreshReportList() { mViewReportPreview->RefreshReportList(); }
void windMain::Menu_ImportConsoleDataGrandMA2() { MainWindowDialogs::Open(QStringLiteral("dlogMA2ChooseFiles"), *this); }
void windMain::Menu_ImportConsoleDataGrandMA3() { MainWindowDialogs::Open(QStringLiteral("dlogMA3ChooseFiles"), *this); }

void windMain::Menu_ImportConsoleDataCueListCSV()
{
    const QString path = Prompts::instance().OpenFile(QStringLiteral("Select a delimited Text file"),
                                                      FileChoosers::DocumentsFolder(), FileChoosers::TextFileFilters());
    if (path.isEmpty())
        return;
    MainWindowDialogs::Open(QStringLiteral("dlogImportCueListCSV"), *this, {path});
}

void windMain::Menu_ExportPhotos() { MainWindowDialogs::Open(QStringLiteral("dlogExportPhotos"), *this); }

void windMain::Menu_ClearReconciliationState()
{
    // The edits and the undo history work on the current document: the show
    // of the window whose menu was used.
    MakeCurrentDocument();
    // Opens a group of edits that has to be ended. The normal path executes the collected
    // commands, and a database or document failure discards them, so no half-built group waits for
    // the next reconciliation.
    modReconciliation::BeginReconciliation(QStringLiteral("Clear Reconciliation State"));
    try {
        modReconciliation::ClearReconciliationState();
    } catch (const OrvException& failure) {
        // Preset documentation that cannot be read is told and nothing is
        // changed: passed on, the failure would end the program with the show.
        modReconciliation::DiscardReconciliation();
        modMessages::ShowNonFatalError(failure, QString());
        return;
    }
    modReconciliation::ExecuteReconciliationCommands();
}

void windMain::Menu_UtilitiesRigDataCounting() { MainWindowDialogs::Open(QStringLiteral("windCountOutput"), *this); }

void windMain::Menu_FileImportShow()
{
    // The import goes through the show on disk, so unsaved changes would be at risk. It is refused
    // until they are saved, and the flag tested here is the same one that closing asks about.
    if (mContentsChanged) {
        Prompts::instance().MsgBox(
            QStringLiteral("You must save your document before you can import from another show document."));
        return;
    }
    MainWindowDialogs::Open(QStringLiteral("modORVImport.ImportORVDocument"), *this);
}

void windMain::Menu_SplitPreset() { mViewPresetDocumentation->UserActionDispatch(QStringLiteral("Split Preset"), QString()); }

void windMain::Menu_ManageReferenceImages()
{
    // One reference images window per show. If it is open it is just brought forward, which keeps
    // the user's place in it.
    if (windReferenceImages* open = ReferenceImagesWindow()) {
        open->show();
        open->raise();
        return;
    }
    SetReferenceImagesWindow(new windReferenceImages(mReferenceImageCache, this));
    // The window is read back through the stored QPointer, so a window that did not survive its
    // creation is not touched.
    if (windReferenceImages* created = ReferenceImagesWindow()) {
        // A callback and not a snapshot, so each copy the user makes works with the sequences,
        // filter and format of that moment. It captures this window, which closes the images
        // window in Event_Close.
        created->mCopySources = [this] { return CopyPhotoSourcesOfShow(); };
        created->SetMenuBar(MenuBar1::ImplicitInstance());
        created->ShowReferenceImageWindow();
    }
}

// Gathers what the reference images window needs for copying photos into the show. The databases
// and the cache are shared pointers, so they stay alive as long as the caller keeps the result,
// while the lists are copies and do not follow later changes.
CopyPhotoSources windMain::CopyPhotoSourcesOfShow() const
{
    CopyPhotoSources sources;
    sources.sequences = mainConsoleData_SequencesArray;
    if (mDocPreferences)
        sources.mainSequence = mDocPreferences->MainShowSequence;
    sources.consoleDataFormat = GetConsoleDataFormat();
    sources.showDB = ShowDB();
    sources.trackedDB = mTrackedCueData();
    sources.cache = mReferenceImageCache;
    // The entries as the preset documentation lists them now, in its order
    // and under its filter.
    if (mViewPresetDocumentation) {
        // Takes the visible rows in their present order. The first three cells are joined by
        // blanks and the row's tag becomes the key: cells A, 12 and Red give the text A 12 Red. An
        // empty list view or a missing row adds nothing.
        ListSheet* list = mViewPresetDocumentation->listPresets();
        for (int64_t i = 0; list && i < list->Rows(); ++i)
            if (ListRow* row = list->Row(i))
                sources.presets.append(
                    {row->CellText(0) + QLatin1Char(' ') + row->CellText(1) + QLatin1Char(' ') + row->CellText(2),
                     row->RowTag.toString()});
    }
    return sources;
}

// Page 2 gives kind 0 and page 4 gives kind 1; on other pages there are no photos to resize and
// the method returns. The same kind goes to the question and to the progress dialog, so the
// pictures the user confirmed are the ones that are changed.
void windMain::Menu_EditResizeImages()
{
    int kind = -1;
    if (CurrentPage() == 2)
        kind = 0;
    else if (CurrentPage() == 4)
        kind = 1;
    if (kind < 0)
        return;
    // An invalid answer reads as false, so a cancelled dialog stops here before any picture is
    // touched.
    const QVariant confirmed = MainWindowDialogs::Open(QStringLiteral("dlogResizeImages"), *this, {kind});
    if (!confirmed.toBool())
        return;
    MainWindowDialogs::Open(QStringLiteral("dlogResizeProgress"), *this, {kind});
}

void windMain::Menu_SetupCameraHighSierra()
{
    // Another kind of connection is closed first; the tether link already in
    // use stays as it is and the set-up opens on it. The dialog's entry makes
    // the dialog, then switches camera control to the tether link, then shows it.
    if (modCameraControl::GetConnectionType() != modCameraControl::kCONNECTION_TETHER_AGENT)
        modCameraControl::CloseConnection();
    MainWindowDialogs::Open(QStringLiteral("dlogSetupCameraHighSierra"), *this, {windowTitle()});
}

void windMain::Menu_SetupMSC() { MainWindowDialogs::Open(QStringLiteral("dlogSetupMSC"), *this); }

// ===================================================================
// Action dispatcher
// ===================================================================

void windMain::pressShortcut(QChar key) { mRibbMain->SendAcceleratorKey(key); }

// Sets a button's pressed look without running its action. An unknown name throws, because it
// means the ribbon's ids and the action code no longer agree.
void windMain::markButton(const QString& name, bool selected)
{
    auto button = mRibbMain->GetButton(name);
    if (!button)
        throw NilObjectException(QStringLiteral("windMain.UserActionDispatch"));
    mRibbMain->SetButtonSelected(*button, selected);
}

// Shows one of the console data pages. The state is the page number, and it is remembered so that
// coming back to the Console Data tab opens the same page again. The toolbar call then marks the
// button that belongs to it.
void windMain::switchConsoleData(int64_t state)
{
    mViewConsoleDataState = state;
    showPage(int(state));
    SetConsoleDataToolbar(state);
}

// Translates an action text into a step on the window or one of its views. A text that is not in
// the table does nothing and is not reported, so a misspelt action fails silently. The View
// entries press a ribbon key, and the ribbon's tab change comes back as a Change View entry that
// does the actual switching.
void windMain::UserActionDispatch(const QString& action, const QString& parameter)
{
    // The key table is built once, at the first call; each step is handed the window and
    // the action's parameter.
    using Step = void (*)(windMain & w, const QString& parameter);
    // The helpers are static and capture nothing, so the table's steps can call them and still
    // convert to plain function pointers. That is also why the window is passed to each of them by
    // hand.
    static constexpr auto generalStatus = [](windMain& w, const QString& text) { w.StatusBar_SetGeneralStatus(text); };
    // State 2 is the preset list and 3 the fixture view, and the same numbers are their pages.
    // Toolbar, pressed button and page change together; setting one alone would leave the ribbon
    // telling another state than the page.
    static constexpr auto presetState = [](windMain& w, int64_t state) {
        w.mViewPresetState = state;
        w.SetPresetDocToolbar(state);
        w.markButton(QStringLiteral("Presets"), state == 2);
        w.markButton(QStringLiteral("Fixture"), state != 2);
        w.showPage(int(state));
    };
    static constexpr auto cueListState = [](windMain& w, int64_t state) {
        // Worked out before the state is overwritten in the next line. Afterwards the old view can
        // no longer be told, and a repeated click on the list button would look like a return from
        // the cue view.
        const bool backFromCueView = state == 4 && w.mViewCueListState != 4;
        w.mViewCueListState = state;
        w.SetCueListToolbar(state);
        w.markButton(QStringLiteral("ListView"), state == 4);
        w.markButton(QStringLiteral("CueView"), state != 4);
        w.showPage(int(state));
        // The cue view shares the list's selection but tells the list nothing of
        // a change made there: the list's cue information takes up the rows it
        // now shows selected, or its next edit would go into the cues it held.
        if (backFromCueView)
            w.mViewCueList->UserActionDispatch(QStringLiteral("Cue List Selection Changed"), QString());
    };
    // Preset documentation and swap out are two views on the same work and share the ribbon's
    // highlight and follow buttons, so these settings go to both, whichever of them is in front.
    static constexpr auto both = [](windMain& w, const QString& forwarded) {
        w.mViewPresetDocumentation->UserActionDispatch(forwarded, QString());
        w.mViewSwapOut->UserActionDispatch(forwarded, QString());
    };
    static constexpr auto rig
        = [](windMain& w, const char* forwarded) { w.mViewRigData->UserActionDispatch(QString::fromLatin1(forwarded)); };
    static constexpr auto load
        = [](windMain& w, const char* forwarded) { w.mViewWheelLoad->UserActionDispatch(QString::fromLatin1(forwarded)); };
    static constexpr auto report
        = [](windMain& w, const QString& forwarded) { w.mViewReportPreview->UserActionDispatch(forwarded); };
    // Keeps an action known without giving it an effect. The result is the same as for an unknown
    // text, but the table shows that the name exists.
    static constexpr Step nothing = [](windMain&, const QString&) {};

    // Compared in this order, each key against the whole action, ignoring case.
    static const std::pair<const char*, Step> kKeys[] = {
        {"Change View to RigData",
         [](windMain& w, const QString&) {
             w.showPage(0);
             generalStatus(w, w.mViewRigData->GetGeneralStatusText());
         }},
        {"Change View to WheelLoads",
         [](windMain& w, const QString&) {
             w.showPage(1);
             generalStatus(w, QString());
         }},
        {"Change View to PresetDocumentation",
         [](windMain& w, const QString&) {
             // Returns to whichever of the two preset pages was used last, and sets the toolbar
             // and pressed buttons for it again. mViewPresetState itself stays as it is.
             w.showPage(int(w.mViewPresetState));
             w.SetPresetDocToolbar(w.mViewPresetState);
             w.markButton(QStringLiteral("Presets"), w.mViewPresetState == 2);
             w.markButton(QStringLiteral("Fixture"), w.mViewPresetState != 2);
             generalStatus(w, QString());
         }},
        {"Change View to CueList",
         [](windMain& w, const QString&) {
             w.showPage(int(w.mViewCueListState));
             w.SetCueListToolbar(w.mViewCueListState);
             w.markButton(QStringLiteral("ListView"), w.mViewCueListState == 4);
             w.markButton(QStringLiteral("CueView"), w.mViewCueListState != 4);
             generalStatus(w, QString());
         }},
        {"Change View to ConsoleData",
         [](windMain& w, const QString&) {
             w.showPage(int(w.mViewConsoleDataState));
             w.SetConsoleDataToolbar(w.mViewConsoleDataState);
             // The page just shown decides the general status text. Channel data, channel usage
             // and cue data supply a text of their own; the other pages clear the one left by the
             // page before.
             switch (w.CurrentPage()) {
             case 6: generalStatus(w, w.mViewChannelData->GetGeneralStatusText()); break;
             case 10: generalStatus(w, w.mViewChannelUsage->GetGeneralStatusText()); break;
             case 5: generalStatus(w, w.mViewCueData->GetGeneralStatusText()); break;
             default: generalStatus(w, QString()); break;
             }
         }},
        {"Change View to ReportPreview",
         [](windMain& w, const QString&) {
             w.showPage(12);
             w.SetReportPreviewToolbar();
             generalStatus(w, QString());
         }},
        {"Change View to ReportDesigner", nothing},
        {"View Rig Data", [](windMain& w, const QString&) { w.pressShortcut(QLatin1Char('1')); }},
        {"View Wheel Loads", [](windMain& w, const QString&) { w.pressShortcut(QLatin1Char('2')); }},
        {"View Preset Documentation", [](windMain& w, const QString&) { w.pressShortcut(QLatin1Char('3')); }},
        {"View Cue List", [](windMain& w, const QString&) { w.pressShortcut(QLatin1Char('4')); }},
        {"View Console Data", [](windMain& w, const QString&) { w.pressShortcut(QLatin1Char('5')); }},
        {"View Report Preview", [](windMain& w, const QString&) { w.pressShortcut(QLatin1Char('6')); }},
        {"View Preset Documentation Presets",
         [](windMain& w, const QString&) {
             // The tab comes first and brings back the page remembered from last time; the state
             // is set after it, or that older page would replace the one asked for.
             w.pressShortcut(QLatin1Char('3'));
             presetState(w, 2);
             w.mRibbMain->Refresh(false);
         }},
        {"View Preset Documentation Fixture",
         [](windMain& w, const QString&) {
             w.pressShortcut(QLatin1Char('3'));
             presetState(w, 3);
             w.mRibbMain->Refresh(false);
         }},
        {"Goto Cue", [](windMain& w, const QString& parameter) { w.IPC_BroadcastGoCue(QString(), parameter); }},
        {"Toolbutton AddFixture", [](windMain& w, const QString&) { rig(w, "Add Fixtures"); }},
        {"Alt Toolbutton AddFixture", [](windMain& w, const QString&) { rig(w, "Add Fixtures Restore Previous"); }},
        {"Toolbutton DeleteFixture", [](windMain& w, const QString&) { rig(w, "Delete Selected Fixtures"); }},
        {"Toolbutton DuplicateFixture", [](windMain& w, const QString&) { rig(w, "Duplicate Fixtures"); }},
        {"Toolbutton MenuDIP", [](windMain& w, const QString&) { rig(w, "Set Fixture Options"); }},
        {"Toolbutton Patch", [](windMain& w, const QString&) { rig(w, "Patch Fixtures"); }},
        {"Toolbutton RigColumns", [](windMain& w, const QString&) { rig(w, "Set Columns"); }},
        {"Toolbutton UpdateFromConsolePatch",
         [](windMain& w, const QString&) {
             // The dialog answers its options, or nothing when cancelled.
             const QVariant answer = MainWindowDialogs::Open(QStringLiteral("dlogUpdateFromPatch"), w);
             // A cancelled dialog gives a value that does not convert to the options, and the rig
             // is then left untouched.
             if (!answer.canConvert<CPatchUpdateDlogState>())
                 return;
             const auto options = answer.value<CPatchUpdateDlogState>();
             // Consoles lay out their patch differently, so each known format has its own update.
             // With format 4, for example, the MA2 method runs; a format without a case here goes
             // through the general one.
             switch (w.GetConsoleDataFormat()) {
             case 3: w.UpdateRigDataFromConsolePatchEOS(options); break;
             case 4: w.UpdateRigDataFromConsolePatchMA2(options); break;
             case 6: w.UpdateRigDataFromConsolePatchVx76(options); break;
             case 5: w.UpdateRigDataFromConsolePatchHog4(options); break;
             case 7: w.UpdateRigDataFromConsolePatchMA3(options); break;
             default: w.UpdateRigDataFromConsolePatch(options); break;
             }
         }},
        {"Toolbutton AddLoad", [](windMain& w, const QString&) { load(w, "Add Load"); }},
        {"Toolbutton DeleteLoad", [](windMain& w, const QString&) { load(w, "Delete Load"); }},
        {"Toolbutton CopyLoad", [](windMain& w, const QString&) { load(w, "Copy Load"); }},
        {"Toolbutton RenameLoad", [](windMain& w, const QString&) { load(w, "Rename Load"); }},
        {"Toolbutton AddGobo", [](windMain& w, const QString&) { load(w, "Add Gobo"); }},
        {"Toolbutton DeleteGobo", [](windMain& w, const QString&) { load(w, "Delete Gobo"); }},
        {"Toolbutton EditGobo", [](windMain& w, const QString&) { load(w, "Edit Gobo"); }},
        {"Toolbutton Presets", [](windMain& w, const QString&) { presetState(w, 2); }},
        {"Toolbutton Fixture", [](windMain& w, const QString&) { presetState(w, 3); }},
        {"Toolbutton AddPresets",
         [](windMain& w, const QString&) {
             w.mViewPresetDocumentation->UserActionDispatch(QStringLiteral("Add Presets"), QString());
         }},
        {"Toolbutton DeletePresets",
         [](windMain& w, const QString&) {
             w.mViewPresetDocumentation->UserActionDispatch(QStringLiteral("Delete Presets"), QString());
         }},
        {"Toolbutton AddChannels",
         [](windMain& w, const QString&) {
             w.mViewPresetDocumentation->UserActionDispatch(QStringLiteral("Add Channels"), QString());
         }},
        {"Toolbutton DeleteChannels",
         [](windMain& w, const QString&) {
             w.mViewPresetDocumentation->UserActionDispatch(QStringLiteral("Delete Channels"), QString());
         }},
        {"Toolbutton ClearFocussed", nothing},
        {"Toolbutton SetFirstUsedCue", nothing},
        {"Toolbutton ReconcileWithConsoleData",
         [](windMain& w, const QString&) {
             w.mViewPresetDocumentation->UserActionDispatch(QStringLiteral("ReconcileWithConsoleData"), QString());
         }},
        {"Toolbutton Enable Highlight",
         [](windMain& w, const QString&) {
             // Highlight and Hide Others exclude each other on the ribbon. Turning one on releases
             // the other button, and the Hide Others entry does the same the other way round.
             w.markButton(QStringLiteral("HideOthers"), false);
             both(w, QStringLiteral("Enable Highlight"));
         }},
        {"Toolbutton Disable Highlight", [](windMain& w, const QString&) { both(w, QStringLiteral("Disable Highlight")); }},
        {"Toolbutton Enable HideOthers",
         [](windMain& w, const QString&) {
             both(w, QStringLiteral("Enable Show Selected Only"));
             w.markButton(QStringLiteral("Highlight"), false);
         }},
        {"Toolbutton Disable HideOthers",
         [](windMain& w, const QString&) { both(w, QStringLiteral("Disable Show Selected Only")); }},
        {"Toolbutton HighlightColour",
         [](windMain& w, const QString&) {
             // The colour is asked for once, by the view in front. The other view gets an update
             // action instead of a second question, so both end up with the same colour.
             if (w.CurrentPage() == 2) {
                 w.mViewPresetDocumentation->UserActionDispatch(QStringLiteral("Set Highlight Colour"), QString());
                 w.mViewSwapOut->UserActionDispatch(QStringLiteral("Update Highlight Colour"), QString());
             } else {
                 w.mViewSwapOut->UserActionDispatch(QStringLiteral("Set Highlight Colour"), QString());
                 w.mViewPresetDocumentation->UserActionDispatch(QStringLiteral("Update Highlight Colour"), QString());
             }
         }},
        {"Toolbutton Enable PresetDocFollowConsole",
         [](windMain& w, const QString&) { both(w, QStringLiteral("Enable Follow Console")); }},
        {"Toolbutton Disable PresetDocFollowConsole",
         [](windMain& w, const QString&) { both(w, QStringLiteral("Disable Follow Console")); }},
        {"Toolbutton ListView", [](windMain& w, const QString&) { cueListState(w, 4); }},
        {"Toolbutton CueView", [](windMain& w, const QString&) { cueListState(w, 13); }},
        {"Toolbutton CueListColumns",
         [](windMain& w, const QString&) { w.mViewCueList->UserActionDispatch(QStringLiteral("Set Columns"), QString()); }},
        {"Toolbutton SelectCue",
         [](windMain& w, const QString&) {
             w.mViewCueList->UserActionDispatch(QStringLiteral("Show Select Cue Dialog"), QString());
         }},
        {"Toolbutton Enable MSCTrigger", [](windMain& w, const QString&) { w.mMSCTriggerEnabled = true; }},
        {"Toolbutton Disable MSCTrigger", [](windMain& w, const QString&) { w.mMSCTriggerEnabled = false; }},
        {"Toolbutton Enable AutoPhoto",
         [](windMain& w, const QString&) { w.mViewCueList->UserActionDispatch(QStringLiteral("Enable AutoPhoto"), QString()); }},
        {"Toolbutton Disable AutoPhoto",
         [](windMain& w, const QString&) { w.mViewCueList->UserActionDispatch(QStringLiteral("Disable AutoPhoto"), QString()); }},
        {"Toolbutton CueData",
         [](windMain& w, const QString&) {
             w.switchConsoleData(5);
             generalStatus(w, w.mViewCueData->GetGeneralStatusText());
         }},
        {"Toolbutton ChannelData",
         [](windMain& w, const QString&) {
             w.switchConsoleData(6);
             generalStatus(w, w.mViewChannelData->GetGeneralStatusText());
         }},
        {"Toolbutton PresetData",
         [](windMain& w, const QString&) {
             {
                 // The application's own cursor: the standard pointer afterwards,
                 // whatever cursor was up before.
                 AppCursor::WaitCursor wait;
                 // The inner block ends right after the switch, so the pointer is back to normal
                 // before the status text is written.
                 w.switchConsoleData(7);
             }
             generalStatus(w, QString());
         }},
        {"Toolbutton PatchData",
         [](windMain& w, const QString&) {
             w.switchConsoleData(8);
             generalStatus(w, QString());
         }},
        {"Toolbutton CueLinkedCommands",
         [](windMain& w, const QString&) {
             w.switchConsoleData(9);
             generalStatus(w, QString());
         }},
        {"Toolbutton ChannelUsage",
         [](windMain& w, const QString&) {
             w.switchConsoleData(10);
             generalStatus(w, w.mViewChannelUsage->GetGeneralStatusText());
         }},
        {"Toolbutton ImportLog",
         [](windMain& w, const QString&) {
             // These are the steps of switchConsoleData with DisplayLog put in before the toolbar,
             // so the log's text is brought up to date each time the page is opened.
             w.mViewConsoleDataState = 11;
             w.showPage(11);
             w.mViewImportLog->DisplayLog();
             w.SetConsoleDataToolbar(11);
             generalStatus(w, QString());
         }},
        {"Toolbutton GroupData",
         [](windMain& w, const QString&) {
             w.switchConsoleData(14);
             generalStatus(w, QString());
         }},
        {"Toolbutton EffectData",
         [](windMain& w, const QString&) {
             w.switchConsoleData(15);
             generalStatus(w, QString());
         }},
        {"Toolbutton ReportPrint", [](windMain& w, const QString&) { report(w, QStringLiteral("Toolbutton ReportPrint")); }},
        {"Toolbutton ReportPrintCurrent", nothing},
        {"Toolbutton ReportSavePDF", [](windMain& w, const QString&) { report(w, QStringLiteral("Toolbutton ReportSavePDF")); }},
        {"Toolbutton ReportPrevious", nothing},
        {"Toolbutton ReportNext", nothing},
        {"Toolbutton ReportRefresh", [](windMain& w, const QString&) { report(w, QStringLiteral("Toolbutton ReportRefresh")); }},
        {"Toolbutton ReportEditTemplate",
         [](windMain& w, const QString&) { report(w, QStringLiteral("Toolbutton ReportEditTemplate")); }},
        {"Toolbutton ReportNewTemplate",
         [](windMain& w, const QString&) { report(w, QStringLiteral("Toolbutton ReportNewTemplate")); }},
    };
    // The first key that matches ends the search, so an entry repeated further down would not be
    // reached. The return comes before the loop moves on, which lets a step dispatch another
    // action itself.
    for (const auto& [key, step] : kKeys) {
        if (equalsKey(action, key)) {
            step(*this, parameter);
            return;
        }
    }
}

// ===================================================================
// Ribbon
// ===================================================================

QStringList windMain::IconNames()
{
    QStringList names;
    for (const IconEntry& e : kIcons)
        names << QString::fromLatin1(e.name);
    return names;
}

// Finds the picture for a ribbon icon name. An unknown name gives an empty image and no error, so
// a button with a mistyped icon simply shows none.
QImage windMain::Ico(const QString& name)
{
    try {
        for (const IconEntry& e : kIcons) {
            // Icon names compare as texts do, without regard to letter case.
            if (equalsKey(name, e.name))
                return AppResources::Picture(QString::fromLatin1(e.resource), e.imageSet);
        }
        return QImage();
    } catch (OrvException& e) {
        // The exception is caught by reference and passed on with a bare throw, so the caller
        // receives the same object with its own type and the new message.
        e.setMessage(QStringLiteral("windMain.Ico"));
        throw;
    }
}

// Builds the ribbon from scratch when it opens. The ids given here are used as data elsewhere: a
// tab's id completes Change View to, a button's id completes Toolbutton, and the toolbar methods
// look buttons up by them. Changing an id therefore means changing the action table as well, while
// the captions may change freely.
void windMain::ribbMain_Open()
{
    namespace S = modWindMainLanguageStrings;
    RibbonCanvas* r = mRibbMain;
    r->HideButtonLeft = 99999;
    r->Animate = true;
    // Emptied first, so that a second Open does not put the same tabs in twice.
    r->Tabs.clear();
    // These two hold the place where the helpers below add things. A section goes to the latest
    // tab and a button to the latest section, so the calls have to come in the order in which the
    // ribbon reads from left to right.
    std::shared_ptr<RibbonTab> tab;
    std::shared_ptr<RibbonSection> section;
    auto addTab = [&](const char* id, const QString& caption) {
        tab = std::make_shared<RibbonTab>(QString::fromLatin1(id), caption, true, QImage(), QString());
        r->Tabs.push_back(tab);
    };
    auto addSection = [&](const char* id, const QString& caption) {
        section = std::make_shared<RibbonSection>(QString::fromLatin1(id), caption, 0, false, 0, QImage(), true, true, QString(),
                                                  QImage());
        tab->Sections.push_back(section);
    };
    // An empty icon name skips the lookup and leaves the button without a picture. The button is
    // returned so that the caller can add a menu or switch it off.
    auto addButton = [&](const char* id, const QString& caption, const char* icon, int width, bool hasMenu = false) {
        const QString iconName = QString::fromLatin1(icon);
        auto b = std::make_shared<RibbonButton>(QString::fromLatin1(id), caption, iconName.isEmpty() ? QImage() : Ico(iconName),
                                                QImage(), width, false, hasMenu, true, true, QString(), QImage());
        section->Buttons.push_back(b);
        return b;
    };
    // A button made without arguments serves as the gap between two groups.
    auto addSeparator = [&] { section->Buttons.push_back(std::make_shared<RibbonButton>()); };
    // Builds a flat menu whose entries carry text alone. ribbMain_MenuAction has to recognise them
    // by that text, so both places take it from the same language string.
    auto menuOf = [](const QStringList& entries) {
        auto root = std::make_shared<MenuItem>();
        for (const QString& text : entries) {
            auto child = std::make_shared<MenuItem>();
            child->Text = text;
            root->Append(child);
        }
        return root;
    };

    addTab("RigData", S::kToolTabRigData());
    addSection("SectionEdit", S::kRigToolbarSectionEdit());
    addButton("AddFixture", S::kRigToolbarAddFixtures(), "Icon_ToolNewChannel", 100)->IconName
        = QStringLiteral("Icon_ToolNewChannel");
    addButton("DeleteFixture", S::kRigToolbarDeleteFixtures(), "Icon_ToolDeleteChannel", 100)->IconName
        = QStringLiteral("Icon_ToolDeleteChannel");
    addButton("DuplicateFixture", S::kRigToolbarDuplicateFixtures(), "Icon_ToolDuplicateChannel", 100)->IconName
        = QStringLiteral("Icon_ToolDuplicateChannel");
    addSeparator();
    addButton("MenuDIP", S::kRigToolbarMenuDIP(), "Icon_LEDMenu", 80)->IconName = QStringLiteral("Icon_LEDMenu");
    addButton("Patch", S::kRigToolbarPatch(), "Icon_DMXPatch", 80)->IconName = QStringLiteral("Icon_DMXPatch");
    addSeparator();
    addButton("RigColumns", S::kRigToolbarColumns(), "Icon_ToolColumns", 80)->IconName = QStringLiteral("Icon_ToolColumns");
    addSection("SectionConsole", QStringLiteral("Console"));
    addButton("UpdateFromConsolePatch", QStringLiteral("Update From Patch"), "Icon_UpdateFromPatch", 90)->IconName
        = QStringLiteral("Icon_UpdateFromPatch");

    addTab("WheelLoads", S::kToolTabLoad());
    addSection("SectionLoads", S::kLoadToolbarSectionLoad());
    addButton("AddLoad", S::kLoadToolbarAddLoad(), "Icon_AddLoad", 90);
    addButton("DeleteLoad", S::kLoadToolbarDeleteLoad(), "Icon_DeleteLoad", 90);
    addButton("CopyLoad", S::kLoadToolbarCopyLoad(), "Icon_CopyLoad", 90);
    addButton("RenameLoad", S::kLoadToolbarRenameLoad(), "Icon_RenameLoad", 90);
    addSection("SectionGoboLib", S::kLoadToolbarSectionGoboLibrary());
    addButton("AddGobo", S::kLoadToolbarAddGobo(), "Icon_AddGobo", 90);
    addButton("DeleteGobo", S::kLoadToolbarDeleteGobo(), "Icon_DeleteGobo", 90);
    addButton("EditGobo", S::kLoadToolbarEditGobo(), "Icon_EditGobo", 90);

    addTab("PresetDocumentation", S::kToolTabPresetDocumentation());
    addSection("SectionView", S::kPresetDocToolbarSectionView());
    addButton("Presets", S::kPresetDocToolbarPresets(), "Icon_Presets", 80);
    addButton("Fixture", S::kPresetDocToolbarFixture(), "Icon_Fixture", 80);
    addSection("SectionDocumentation", S::kPresetDocToolbarSectionDocumentation());
    // The editing buttons start disabled. SetPresetDocToolbar switches them on once the preset
    // page is in front, so they cannot be used on a page that was not set up yet.
    addButton("AddPresets", S::kPresetDocToolbarAddPresets(), "Icon_AddPresets", 90)->Enabled = false;
    addButton("DeletePresets", S::kPresetDocToolbarDeletePresets(), "Icon_DeletePresets", 90)->Enabled = false;
    addSeparator();
    addButton("AddChannels", S::kPresetDocToolbarAddChannels(), "Icon_AddPresetChannels", 110)->Enabled = false;
    addButton("DeleteChannels", S::kPresetDocToolbarDeleteChannels(), "Icon_DeletePresetChannels", 110)->Enabled = false;
    addSeparator();
    // Marked as having a menu, but none is attached, because one of its entries depends on the
    // page in front. ribbMain_GetMenu supplies it when the ribbon asks. The Cue List button works
    // the same way, since its sequences change with the show.
    addButton("ClearFocussed", S::kPresetDocToolbarClearFocussed(), "Icon_Clear_Focussed", 80, true);
    addButton("SetFirstUsedCue", S::kPresetDocToolbarSetFirstUsedCue(), "Icon_FirstUsedCue", 80, true)->Menu
        = menuOf({S::kPresetDocToolbarSetFirstUsedCue_Selected(), S::kPresetDocToolbarSetFirstUsedCue_Preset(),
                  S::kPresetDocToolbarSetFirstUsedCue_All(), S::kPresetDocToolbarSetFirstUsedCue_AllPresets()});
    addButton("ReconcileWithConsoleData", S::kPresetDocToolbarReconcileWithConsoleData(), "Icon_ReconcileConsoleData", 100)
        ->Enabled
        = false;
    addButton("PresetDocFollowConsole", S::kPresetDocToolbarFollowConsole(), "Icon_FollowConsole", 100);
    addSeparator();
    addButton("Highlight", S::kPresetDocToolbarHighlight(), "Icon_Highlight", 0);
    addButton("HideOthers", S::kPresetDocToolbarHideOthers(), "Icon_HideOthers", 0);
    // Has no icon at first. The swap out view's callback and HighlightColourChanged put a picture
    // of the current colour on it later.
    addButton("HighlightColour", S::kPresetDocToolbarHighlightColour(), "", 0);

    addTab("CueList", S::kToolTabCueList());
    addSection("SectionCueListView", S::kCueListToolbarSectionView());
    addButton("ListView", S::kCueListToolbarViewList(), "Icon_CueListView", 80);
    addButton("CueView", S::kCueListToolbarViewCue(), "Icon_CueView", 80);
    addSection("SectionCueListDocumentation", S::kCueListToolbarSectionDocumentation());
    addButton("CueList", QStringLiteral("Cue List"), "Icon_ToolCueList", 80, true);
    addSeparator();
    addButton("CueListColumns", S::kCueListToolbarColumns(), "Icon_ToolColumns", 80);
    addSeparator();
    addButton("SelectCue", S::kCueListToolbarSelectCue(), "Icon_SelectCue", 80);
    // The caption names what a click will do, while the icon shows the present state, so Hide Cue
    // Parts goes together with the picture for shown parts. ribbMain_Action changes both in this
    // same pairing.
    addButton("HideCueParts", S::kCueListToolbarHideCueParts(), "Icon_ShowCueParts", 80);
    addButton("HidePhotoAnnotations", S::kCueListToolbarHidePhotoDrawing(), "Icon_ShowPhotoAnnotations", 80);
    addSection("SectionCueListControl", S::kCueListToolbarSectionControl());
    addButton("MSCTrigger", S::kCueListToolbarTrigger(), "Icon_FollowConsole", 80);
    addButton("AutoPhoto", S::kCueListToolbarAutoPhoto(), "Icon_Camera", 80);

    addTab("ConsoleData", S::kToolTabConsoleData());
    addSection("DataType", S::kConsoleDataToolbarSectionDataType());
    addButton("CueData", S::kConsoleDataToolbarCueData(), "Icon_CueData", 80);
    addButton("ChannelData", S::kConsoleDataToolbarChannelData(), "Icon_ChannelData", 80);
    addButton("PresetData", QStringLiteral("Preset Data"), "Icon_PresetData", 80);
    addButton("PatchData", S::kConsoleDataToolbarPatchData(), "Icon_PatchData", 80);
    addButton("GroupData", QStringLiteral("Group Data"), "Icon_GroupData", 80);
    addButton("EffectData", QStringLiteral("Effect Data"), "Icon_EffectData", 80);
    addSection("Other", S::kConsoleDataToolbarSectionOther());
    addButton("CueLinkedCommands", S::kConsoleDataToolbarCueLinkedCommands(), "Icon_CueLinkedCommands", 80);
    addButton("ChannelUsage", S::kConsoleDataToolbarChannelUsage(), "Icon_ChannelUsage", 80);
    addButton("ImportLog", S::kConsoleDataToolbarImportLog(), "Icon_ImportLog", 80);

    addTab("ReportPreview", S::kToolTabReportPreview());
    addSection("Preview", S::kReportPreviewToolbarSectionPreview());
    // Printing and saving stay off until a report is ready; SetReportPrintEnable and
    // SetReportSaveAsPDFEnable switch them on.
    addButton("ReportPrint", S::kReportPreviewToolbarPrint(), "Report_Print", 80)->Enabled = false;
    addButton("ReportSavePDF", S::kReportPreviewToolbarSaveAsPDF(), "Report_SavePDF", 80)->Enabled = false;
    addSeparator();
    addButton("ReportRefresh", S::kReportPreviewToolbarRefresh(), "Report_Refresh", 100);
    addSection("TemplateEditor", S::kReportPreviewToolbarSectionEditor());
    auto editor = addButton("ReportTemplateEditor", S::kReportPreviewToolbarTemplateEditor(), "Report_EditTemplate", 100, true);
    editor->Menu = menuOf({S::kReportPreviewToolbarTemplateNew(), S::kReportPreviewToolbarTemplateOpen(),
                           S::kReportPreviewToolbarTemplateEditCurrent(), S::kReportPreviewToolbarTemplateCopyAndEditCurrent()});
    editor->Enabled = false;

    r->SetStyle(0);
    // The appearance is read once, while the ribbon is built, to choose a darker or a lighter
    // orange for the highlight.
    r->SetHighlightColor(MainWindowServices::IsDarkMode() ? QColor(214, 147, 0) : QColor(255, 175, 0));
    r->FullRefresh = true;
    r->Refresh(true);
}

void windMain::ribbMain_Minimized()
{
    // The page panel's bottom stays; its top follows the ribbon's new bottom.
    mPageTop = mRibbMain->y() + mRibbMain->height();
    layoutContent();
}

void windMain::ribbMain_Restored() { ribbMain_Minimized(); }

QImage windMain::ribbMain_GetIcon(const QString& iconName) { return Ico(iconName); }

// Turns a tab change into an action: the tab named CueList gives Change View to CueList. The menus
// are refreshed afterwards because several entries depend on the page in front.
void windMain::ribbMain_Change()
{
    const int index = mRibbMain->Value();
    // The ribbon can report an index outside the tabs, when none is selected for example, and that
    // changes nothing.
    if (index < 0 || index >= int(mRibbMain->Tabs.size()))
        return;
    UserActionDispatch(QStringLiteral("Change View to ") + mRibbMain->Tabs[size_t(index)]->Name, QString());
    RefreshMenus();
}

// Handles a click in one of three ways. The five toggles change their pressed state and send
// Enable or Disable; the two Hide buttons ask the cue list for its state and rewrite caption and
// icon; the rest is sent on as Toolbutton plus the button's id.
void windMain::ribbMain_Action(const QString& sectionName, const QString& buttonName)
{
    (void)sectionName;
    // Buttons that stay pressed. A name added here needs two entries in the action table:
    // Highlight, for instance, sends Toolbutton Enable Highlight and Toolbutton Disable Highlight.
    static const char* toggles[] = {"Highlight", "HideOthers", "PresetDocFollowConsole", "MSCTrigger", "AutoPhoto"};
    for (const char* t : toggles) {
        if (!equalsKey(buttonName, t))
            continue;
        auto b = mRibbMain->GetButton(buttonName);
        if (!b)
            throw NilObjectException(QStringLiteral("windMain.ribbMain_Action"));
        // The button's state is changed before the action runs, so the action finds the ribbon as
        // it will stay. The Highlight action relies on this when it releases Hide Others.
        if (b->Selected) {
            mRibbMain->SetButtonSelected(*b, false);
            UserActionDispatch(QStringLiteral("Toolbutton Disable ") + buttonName, QString());
        } else {
            mRibbMain->SetButtonSelected(*b, true);
            UserActionDispatch(QStringLiteral("Toolbutton Enable ") + buttonName, QString());
        }
        RefreshMenus();
        return;
    }
    namespace S = modWindMainLanguageStrings;
    // This window's own cue list view, not the current document's: the caption
    // and icon rewritten here must tell the state of the view under this ribbon.
    if (equalsKey(buttonName, "HideCueParts")) {
        auto b = mRibbMain->GetButton(buttonName);
        if (!b)
            throw NilObjectException(QStringLiteral("windMain.ribbMain_Action"));
        // The view's own state decides, not the caption, so the button comes right again after the
        // parts were shown or hidden by some other way.
        if (mViewCueList->GetHideCueParts()) {
            mViewCueList->UserActionDispatch(QStringLiteral("Show Cue Parts"), QString());
            b->Caption = S::kCueListToolbarHideCueParts();
            b->Icon = Ico(QStringLiteral("Icon_ShowCueParts"));
        } else {
            mViewCueList->UserActionDispatch(QStringLiteral("Hide Cue Parts"), QString());
            b->Caption = S::kCueListToolbarShowCueParts();
            b->Icon = Ico(QStringLiteral("Icon_HideCueParts"));
        }
        mRibbMain->update();
        return;
    }
    if (equalsKey(buttonName, "HidePhotoAnnotations")) {
        auto b = mRibbMain->GetButton(buttonName);
        if (!b)
            throw NilObjectException(QStringLiteral("windMain.ribbMain_Action"));
        if (mViewCueList->GetHidePhotoDrawing()) {
            mViewCueList->UserActionDispatch(QStringLiteral("Show Photo Annotations"), QString());
            b->Caption = S::kCueListToolbarHidePhotoDrawing();
            b->Icon = Ico(QStringLiteral("Icon_ShowPhotoAnnotations"));
        } else {
            mViewCueList->UserActionDispatch(QStringLiteral("Hide Photo Annotations"), QString());
            b->Caption = S::kCueListToolbarShowPhotoDrawing();
            b->Icon = Ico(QStringLiteral("Icon_HidePhotoAnnotations"));
        }
        mRibbMain->update();
        return;
    }
    // Holding Alt gives an action name of its own, Alt Toolbutton AddFixture for instance. A
    // button reacts to Alt only through such an entry in the action table.
    UserActionDispatch(
        (KeyboardState::IsAltDown() ? QStringLiteral("Alt Toolbutton ") : QStringLiteral("Toolbutton ")) + buttonName, QString());
    RefreshMenus();
}

// Builds the menus whose contents depend on the show or the page, at the moment the ribbon asks.
// Null is the answer for other buttons, whose menus were attached when the ribbon was built.
MenuItem::Ptr windMain::ribbMain_GetMenu(const QString& sectionCaption, const QString& buttonName)
{
    (void)sectionCaption;
    if (equalsKey(buttonName, "CueList")) {
        auto root = std::make_shared<MenuItem>();
        for (const QString& sequence : mainConsoleData_SequencesArray) {
            auto child = std::make_shared<MenuItem>();
            child->Text = sequence;
            // The tag carries the sequence id that ribbMain_MenuAction reads back, so the
            // selection does not depend on how the entry's text is shown.
            child->Tag = sequence;
            root->Append(child);
        }
        return root;
    }
    if (equalsKey(buttonName, "ClearFocussed")) {
        auto root = std::make_shared<MenuItem>();
        // The second entry follows the page: with presets in front it offers the selected presets,
        // in the fixture view the presets for the channel. These exact texts are compared again
        // when an entry is chosen.
        for (const QString& text :
             {QStringLiteral("All Presets"),
              mViewPresetState == 2 ? QStringLiteral("Selected Presets") : QStringLiteral("Presets for Channel")}) {
            auto child = std::make_shared<MenuItem>();
            child->Text = text;
            root->Append(child);
        }
        return root;
    }
    return nullptr;
}

// Turns a chosen menu entry into an action for the view behind the button. Apart from the cue
// list, the entries are told apart by their text, so a text changed in one place alone makes the
// choice do nothing.
void windMain::ribbMain_MenuAction(const QString& sectionName, const QString& buttonName, const MenuItem::Ptr& item)
{
    (void)sectionName;
    if (!item)
        return;
    namespace S = modWindMainLanguageStrings;
    const QString text = item->Text;
    auto preset = [this](const char* a) { mViewPresetDocumentation->UserActionDispatch(QString::fromLatin1(a), QString()); };
    auto swap = [this](const char* a) { mViewSwapOut->UserActionDispatch(QString::fromLatin1(a), QString()); };
    auto report = [this](const char* a) { mViewReportPreview->UserActionDispatch(QString::fromLatin1(a)); };
    if (equalsKey(buttonName, "CueList")) {
        mViewCueList->UserActionDispatch(QStringLiteral("Select CueList"), item->Tag.toString());
    } else if (equalsKey(buttonName, "ClearFocussed")) {
        // Clearing in the preset documentation leaves the swap out view with old marks, so that
        // view is told to take up the change. The channel entry works the other way and goes to
        // swap out alone.
        if (text == QLatin1String("All Presets")) {
            preset("Clear Focussed");
            swap("Update Clear Focussed");
        } else if (text == QLatin1String("Selected Presets")) {
            preset("Clear Focussed Selected Preset");
            swap("Update Clear Focussed");
        } else if (text == QLatin1String("Presets for Channel")) {
            swap("Clear Focussed For Channel");
        }
    } else if (equalsKey(buttonName, "SetFirstUsedCue")) {
        if (text == S::kPresetDocToolbarSetFirstUsedCue_Selected())
            preset("Set First Used Cue Selected Channels");
        else if (text == S::kPresetDocToolbarSetFirstUsedCue_Preset())
            preset("Set First Used Cue Selected Presets Channels");
        else if (text == S::kPresetDocToolbarSetFirstUsedCue_All())
            preset("Set First Used Cue All Presets Channels");
        else if (text == S::kPresetDocToolbarSetFirstUsedCue_AllPresets())
            preset("Set First Used Cue All Presets Only");
    } else if (equalsKey(buttonName, "ReportTemplateEditor")) {
        if (text == S::kReportPreviewToolbarTemplateEditCurrent())
            report("Toolbutton ReportEditTemplate");
        else if (text == S::kReportPreviewToolbarTemplateCopyAndEditCurrent())
            report("Toolbutton ReportCopyEditTemplate");
        else if (text == S::kReportPreviewToolbarTemplateNew())
            report("Toolbutton ReportNewTemplate");
        else if (text == S::kReportPreviewToolbarTemplateOpen())
            report("Toolbutton ReportOpenTemplate");
    }
    RefreshMenus();
}

// ===================================================================
// Ribbon button states
// ===================================================================

namespace {

// The strict lookup for toolbar set-up. The name of the calling method goes into the exception,
// which otherwise would not tell which toolbar asked for a button that is missing.
std::shared_ptr<RibbonButton> requireButton(RibbonCanvas* ribbon, const char* name, const char* where)
{
    auto b = ribbon->GetButton(QString::fromLatin1(name));
    if (!b)
        throw NilObjectException(QString::fromLatin1(where));
    return b;
}

} // namespace

// Sets the editing buttons for the preset page (2) or the fixture page (3). All the buttons are
// fetched before the first one is changed, so a missing button throws while the ribbon is still as
// it was.
void windMain::SetPresetDocToolbar(int64_t state)
{
    const char* where = "windMain.SetPresetDocToolbar";
    auto addPresets = requireButton(mRibbMain, "AddPresets", where);
    auto deletePresets = requireButton(mRibbMain, "DeletePresets", where);
    auto addChannels = requireButton(mRibbMain, "AddChannels", where);
    auto deleteChannels = requireButton(mRibbMain, "DeleteChannels", where);
    auto firstUsed = requireButton(mRibbMain, "SetFirstUsedCue", where);
    auto reconcile = requireButton(mRibbMain, "ReconcileWithConsoleData", where);
    const bool byPreset = state == 2;
    for (const auto& b : {addPresets, deletePresets, addChannels, deleteChannels})
        mRibbMain->SetButtonEnabled(*b, byPreset);
    // Reconciling and finding first used cues need the tracked cue data, so both wait for the
    // worker as well as for the preset page.
    const bool trackedReady = byPreset && !IsTrackedCueDataThreadRunning();
    mRibbMain->SetButtonEnabled(*firstUsed, trackedReady);
    mRibbMain->SetButtonEnabled(*reconcile, trackedReady);
}

// Sets the nine console data buttons for the given page. Names and states are parallel arrays, so
// entry 7 ties GroupData to page 14, and an insertion in one has to be made at the same place in
// the other.
void windMain::SetConsoleDataToolbar(int64_t state)
{
    const char* where = "windMain.SetConsoleDataToolbar";
    const char* names[] = {"CueData",      "ChannelData", "PresetData", "PatchData", "CueLinkedCommands",
                           "ChannelUsage", "ImportLog",   "GroupData",  "EffectData"};
    const int64_t states[] = {5, 6, 7, 8, 9, 10, 11, 14, 15};
    std::shared_ptr<RibbonButton> buttons[9];
    for (int i = 0; i < 9; ++i)
        buttons[i] = requireButton(mRibbMain, names[i], where);
    const bool ready = !IsTrackedCueDataThreadRunning();
    // These places stand for cue data, channel data, preset data and channel usage, the pages that
    // depend on tracked cue data. They are off while the worker runs; patch, linked commands, log
    // and groups stay available.
    for (int i : {0, 1, 2, 5})
        mRibbMain->SetButtonEnabled(*buttons[i], ready);
    const int64_t format = GetConsoleDataFormat();
    // Place 8 is the effect data button, which is offered for console formats 3 and 4 only.
    mRibbMain->SetButtonEnabled(*buttons[8], format == 4 || format == 3);
    int pressed = -1;
    for (int i = 0; i < 9; ++i)
        if (states[i] == state)
            pressed = i;
    // A state with no button of its own leaves the pressed buttons as they are. Otherwise one is
    // pressed and the other eight are released; state 14 gives place 7, so GroupData ends up
    // pressed.
    if (pressed >= 0)
        for (int i = 0; i < 9; ++i)
            mRibbMain->SetButtonSelected(*buttons[i], i == pressed);
}

// Opening the report page switches printing and PDF off again, since a report shown earlier may no
// longer be the one on the page. The template editor is available from the start.
void windMain::SetReportPreviewToolbar()
{
    const char* where = "windMain.SetReportPreviewToolbar";
    auto print = requireButton(mRibbMain, "ReportPrint", where);
    auto pdf = requireButton(mRibbMain, "ReportSavePDF", where);
    auto editor = requireButton(mRibbMain, "ReportTemplateEditor", where);
    mRibbMain->SetButtonEnabled(*print, false);
    mRibbMain->SetButtonEnabled(*pdf, false);
    mRibbMain->SetButtonEnabled(*editor, true);
}

namespace {

// Unlike requireButton this lookup passes over a missing button, so a report view may report its
// state before the ribbon is filled.
void setReportButton(RibbonCanvas* ribbon, const char* name, bool enable)
{
    auto b = ribbon->GetButton(QString::fromLatin1(name));
    if (b)
        ribbon->SetButtonEnabled(*b, enable);
}

} // namespace

void windMain::SetReportPrintEnable(bool enable) { setReportButton(mRibbMain, "ReportPrint", enable); }
void windMain::SetReportSaveAsPDFEnable(bool enable) { setReportButton(mRibbMain, "ReportSavePDF", enable); }
void windMain::SetReportEditTemplateEnable(bool enable) { setReportButton(mRibbMain, "ReportTemplateEditor", enable); }
void windMain::SetReportRefreshEnable(bool enable) { setReportButton(mRibbMain, "ReportRefresh", enable); }

void windMain::HighlightColourChanged()
{
    if (!mDocPreferences)
        return;
    // Each canvas draws its marks in the colour at its next paint; the HUD
    // window follows the preset documentation view.
    if (mViewPresetDocumentation) {
        mViewPresetDocumentation->UserActionDispatch(QStringLiteral("Update Highlight Colour"), QString());
        mViewPresetDocumentation->update();
    }
    if (mViewSwapOut)
        mViewSwapOut->UserActionDispatch(QStringLiteral("Update Highlight Colour"), QString());
    // The button shows the colour itself as a picture, so it needs a new one each time the colour
    // changes, followed by a redraw of the ribbon.
    if (auto b = ribbMain() ? ribbMain()->GetButton(QStringLiteral("HighlightColour")) : nullptr) {
        b->Icon = cntPresetDocumentation::CreateHighlightColourIcon(mDocPreferences->HighlightColour.ToQColor());
        ribbMain()->Refresh();
    }
}

// Hands a change between light and dark to the views that draw in colours of their own. The views
// are used without a test, so CreateControls has to have run; Event_Open calls this once for the
// first drawing.
void windMain::AppearanceChanged()
{
    mViewPresetDocumentation->AppearanceChanged();
    mViewRigData->AppearanceChanged();
    mViewCueList->AppearanceChanged();
    mViewPresetData->AppearanceChanged();
    mViewSwapOut->AppearanceChanged();
    mViewChannelUsage->AppearanceChanged();
    mViewCueData->AppearanceChanged();
    mViewChannelData->AppearanceChanged();
    mViewGroupData->AppearanceChanged();
    mViewEffectData->AppearanceChanged();
}

// ===================================================================
// Status bar
// ===================================================================

void windMain::sbarStatus_Open()
{
    // Creates the five parts, whose numbers follow the order of the calls: 0 general text, 1
    // progress, 2 camera, 3 console, 4 mode. The widths 35, 25, 20, 5 and 15 add up to 100. Text
    // and icon of a part are set after it was appended, since the number means nothing before.
    StatusBar* s = mSbarStatus;
    s->SetStyle(0);
    s->AppendPart(35, true);
    s->AppendPart(25, true);
    s->AppendPart(20, true);
    s->SetText(QStringLiteral("Camera Status : Disconnected"), 2, 0);
    s->SetIcon(statusPicture(QStringLiteral("Red_Camera")), 2);
    s->AppendPart(5, true);
    s->SetText(QStringLiteral("Console"), 3, 0);
    s->SetIcon(statusPicture(QStringLiteral("Red_Dot")), 3);
    s->AppendPart(15, true);
}

// The mode part opens the script menu at any time. The camera part answers a click only while a
// camera is connected, because its one command takes a photo.
void windMain::sbarStatus_ClickedPart(int part)
{
    if (part == 4)
        BuildContextMenuStatusBarMode();
    else if (part == 2 && MainWindowServices::CameraConnected())
        BuildContextMenuStatusBarCamera();
}

void windMain::timrTrackedCueData_Action() { CheckTrackedCueDataThread(); }
void windMain::timrStatusCheck_Action() { Action_TimerStatusCheck(); }

void windMain::StatusBar_SetGeneralStatus(const QString& text) { mSbarStatus->SetText(text, 0, 0); }

// Picks the picture for a percentage by taking the first step that is not above it: 27 passes the
// steps from 90 to 30 and gets Progress_25, while 4 gets Progress_00. Exactly 100 has its own
// picture, and below 1 the empty name means no picture.
QString windMain::ProgressPictureName(int64_t percent)
{
    if (percent == 100)
        return QStringLiteral("Progress_100");
    if (percent < 1)
        return QString();
    static const std::pair<int64_t, const char*> steps[]
        = {{90, "Progress_90"}, {80, "Progress_80"}, {70, "Progress_70"}, {60, "Progress_60"}, {50, "Progress_50"},
           {40, "Progress_40"}, {30, "Progress_30"}, {25, "Progress_25"}, {20, "Progress_20"}, {15, "Progress_15"},
           {10, "Progress_10"}, {5, "Progress_05"},  {1, "Progress_00"}};
    // The steps have to stay sorted from high to low, as the first hit wins. The last one starts
    // at 1, so a value that passed the test above finds a picture; a value over 100 gets the one
    // for 90.
    for (const auto& [from, name] : steps)
        if (percent >= from)
            return QString::fromLatin1(name);
    return QString();
}

void windMain::StatusBar_SetProgressStatus(const QString& text, int64_t percent)
{
    mSbarStatus->SetText(text, 1, 0);
    const QString picture = ProgressPictureName(percent);
    // An empty image takes the old icon away, so the progress picture disappears when a run is
    // over and reports 0.
    mSbarStatus->SetIcon(picture.isEmpty() ? QImage() : statusPicture(picture), 1);
}

void windMain::StatusBar_SetCameraState(bool connected)
{
    mSbarStatus->SetIcon(statusPicture(connected ? QStringLiteral("Green_Camera") : QStringLiteral("Red_Camera")), 2);
}

void windMain::StatusBar_SetCameraStatusMessage(const QString& message)
{
    mSbarStatus->SetText(QStringLiteral("Camera Status : ") + message, 2, 0);
}

// With a text given, that text is shown with the red dot. With an empty text the links are asked
// instead, and the dot turns green if one of them is up. Telnet is asked last, so with both
// connected the part reads MA2.
void windMain::StatusBar_SetConsoleStatus(const QString& text, bool blink)
{
    (void)blink;
    bool connected = false;
    if (!text.isEmpty()) {
        mSbarStatus->SetText(text, 3, 0);
    } else {
        if (MainWindowServices::OSCConnected()) {
            mSbarStatus->SetText(QStringLiteral("OSC"), 3, 0);
            connected = true;
        }
        if (MainWindowServices::TelnetConnected()) {
            mSbarStatus->SetText(QStringLiteral("MA2"), 3, 0);
            connected = true;
        }
    }
    mSbarStatus->SetIcon(statusPicture(connected ? QStringLiteral("Green_Dot") : QStringLiteral("Red_Dot")), 3);
}

QVariant windMain::OpenDialog(const QString& dialogClass, const QVariantList& args)
{
    return MainWindowDialogs::Open(dialogClass, *this, args);
}

// The text chooses the picture: exactly Click Patch, or a text with Script in it, whose icon
// changes colour with the blink phase. Anything else, an empty text included, clears the icon.
void windMain::StatusBar_SetModeStatus(const QString& text, bool blink)
{
    QImage picture;
    if (text == QLatin1String("Click Patch"))
        picture = statusPicture(QStringLiteral("ClickPatch"));
    else if (text.contains(QLatin1String("Script")))
        picture = statusPicture(blink ? QStringLiteral("ScriptIconRed") : QStringLiteral("ScriptIcon"));
    mSbarStatus->SetIcon(picture, 4);
    mSbarStatus->SetText(text, 4, 0);
}

void windMain::SetBlinkFlag(bool on) { blinkFlag() = on; }

// Runs at each tick of the status timer. Running scripts come first, as in 2 Scripts running...;
// the rig's click patch mode is shown when no script runs. The empty console text makes the next
// call look at the connections again.
void windMain::Action_TimerStatusCheck()
{
    int running = 0;
    for (const auto& script : MainWindowServices::Scripts())
        running += script.running ? 1 : 0;
    if (running == 0)
        StatusBar_SetModeStatus(mViewRigData->InClickPatch() ? QStringLiteral("Click Patch") : QString(), false);
    else
        StatusBar_SetModeStatus(QString::number(running) + QStringLiteral(" Scripts running..."), blinkFlag());
    StatusBar_SetConsoleStatus(QString(), blinkFlag());
    // Turned over after both parts are drawn, so they share one phase within a tick and the script
    // icon changes with the following one.
    blinkFlag() = !blinkFlag();
}

void windMain::StartStatusCheck() { mTimrStatusCheck->start(); }
void windMain::StopStatusCheck() { mTimrStatusCheck->stop(); }

// Offers to stop scripts and carries out the choice after the menu closes. The commands travel as
// tags, so the script's name in the visible text plays no part in finding it again.
void windMain::BuildContextMenuStatusBarMode()
{
    auto root = std::make_shared<MenuItem>();
    root->Text = QStringLiteral("Script Actions");
    root->Name = QStringLiteral("ScriptsActionsMenu");
    auto stopAll = std::make_shared<StatusBarModeMenuItem>(QStringLiteral("Stop ALL Scripts"), QStringLiteral("StopALLScripts"));
    root->Append(stopAll);
    const QList<MainWindowServices::Script> scripts = MainWindowServices::Scripts();
    if (!scripts.isEmpty()) {
        root->Append(std::make_shared<StatusBarModeMenuItem>(QStringLiteral("-")));
        for (int i = 0; i < scripts.size(); ++i) {
            // Scripts that are not running are left out of the menu but still count in the
            // numbering. If only the third script runs, its tag is StopScript:2, the place in the
            // full list.
            if (!scripts.at(i).running)
                continue;
            auto entry = std::make_shared<StatusBarModeMenuItem>(QStringLiteral("Stop Script: ") + scripts.at(i).name,
                                                                 QStringLiteral("StopScript:") + QString::number(i));
            entry->LiteralText = true;
            root->Append(entry);
        }
    }
    const MenuItem::Ptr chosen = root->PopUp(QCursor::pos());
    if (!chosen)
        return;
    const QString tag = chosen->Tag.toString();
    if (tag == QLatin1String("StopALLScripts")) {
        if (MainWindowServices::Current().StopAllScripts)
            MainWindowServices::Current().StopAllScripts();
    } else if (tag.contains(QLatin1String("StopScript:"))) {
        bool ok = false;
        // Takes what follows the colon, so StopScript:2 gives 2. If that is not a number, or no
        // stop function is installed, nothing happens.
        const int index = tag.section(QLatin1Char(':'), 1, 1).toInt(&ok);
        if (ok && MainWindowServices::Current().StopScriptByIndex)
            MainWindowServices::Current().StopScriptByIndex(index);
    }
}

void windMain::BuildContextMenuStatusBarCamera()
{
    auto root = std::make_shared<MenuItem>();
    root->Text = QStringLiteral("Camera Actions");
    root->Name = QStringLiteral("CameraActionsMenu");
    root->Append(std::make_shared<StatusBarCameraMenuItem>(QStringLiteral("Take Test Photo"), QStringLiteral("TakeTestPhoto")));
    const MenuItem::Ptr chosen = root->PopUp(QCursor::pos());
    if (chosen && chosen->Tag.toString() == QLatin1String("TakeTestPhoto"))
        MainWindowServices::CaptureNewTestShot();
}

// ===================================================================
// Opening, initialisation, keys and closing
// ===================================================================

void windMain::Event_Open()
{
    // Default preferences stand in until LoadShowPreferences puts in those of a show, so code that
    // runs in between finds an object and not null.
    mDocPreferences = std::make_shared<CDocumentPreferences>();
    AppearanceChanged();
    // Size and place come from the program's preferences, where Event_Close stored them when a
    // show window was last closed.
    resize(int(modPreferences::pMainWinWidth), int(modPreferences::pMainWinHeight));
    move(int(modPreferences::pMainWinLeft), int(modPreferences::pMainWinTop));
    // The pages that the three tabs with several views open first: the preset list, the cue data
    // and the cue list. From then on these members remember the user's last choice.
    mViewPresetState = 2;
    mViewConsoleDataState = 5;
    mViewCueListState = 4;
    if (MainWindowServices::CameraConnected()) {
        StatusBar_SetCameraState(true);
        StatusBar_SetCameraStatusMessage(QStringLiteral("Connected."));
    }
    StartStatusCheck();
}

// Puts the stored column set-up into the rig and cue lists. The columns are chosen before their
// widths are set, because a stored width belongs to a column that has to be there. Empty
// preferences lead to the default columns and leave the widths alone.
void windMain::InitWindow()
{
    try {
        if (!modPreferences::pMainWinColumns.isEmpty())
            mViewRigData->SetCurrentColumnsFromString(modPreferences::pMainWinColumns);
        else
            mViewRigData->SetDefaultColumns();
        mViewRigData->SetNumColumns(false);
        if (!modPreferences::pMainWinColWidths.isEmpty())
            mViewRigData->SetListColumnWidths(modPreferences::pMainWinColWidths);
        mViewCueList->OpenColumns();
        mRibbMain->Redisplay();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("windMain.InitWindow"));
        throw;
    }
    RefreshMenus();
}

// Scripts see every key first, whatever it is. Only a text of a single character goes on to the
// ribbon as an accelerator, so a named key like Escape does not trigger a tab. The answer tells
// whether the ribbon used the key.
bool windMain::Event_KeyDown(const QString& key)
{
    KeyboardScriptTrigger(key);
    if (key.size() != 1)
        return false;
    return mRibbMain->SendAcceleratorKey(key.at(0));
}

void windMain::keyPressEvent(QKeyEvent* event)
{
    bool consumed = false;
    // Every press reaches the handler, a repeat of a held key and a chord with
    // Control, Alt or Meta (read as the letter on the key) alike.
    const QString key = FwKey::Text(*event);
    // A press without a text for it, a bare modifier for example, skips the handler. If the
    // handler fails, consumed is still false and the key takes Qt's usual way.
    if (!key.isEmpty())
        EventGuard::Run(QStringLiteral("windMain.Event_KeyDown"), [&] { consumed = Event_KeyDown(key); });
    if (consumed)
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

// Answers true when the window has to stay open. Without unsaved changes there is no question. A
// chosen save has to succeed for the close to go on; Don't Save lets it go on, and Cancel holds
// it.
bool windMain::Event_CancelClose(bool appQuitting)
{
    (void)appQuitting;
    // Edits still waiting in the views count before the question, never into a copy about to go.
    if (mViewWheelLoad)
        mViewWheelLoad->SavePendingEdits();
    if (mViewPresetDocumentation)
        mViewPresetDocumentation->commitPendingEdits();
    // Tested after the pending edits are written, because writing them may be what marks the show
    // changed.
    if (!mContentsChanged)
        return false;
    switch (modMessages::AskToSaveChanges(QStringLiteral("Do you want to save changes to this document before closing?"), this)) {
    case Prompts::Button::Action:
        // A save that fails or is cancelled keeps the window, its show and
        // its working copy.
        if (mOriginalShowFile)
            return !DoFileSave();
        return !DoFileSaveAs();
    case Prompts::Button::Alternate: return false;
    case Prompts::Button::Cancel: break;
    }
    return true;
}

void windMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Qt sends a show event again when a hidden window comes back. The keyboard is claimed the
    // first time alone, so a later showing does not pull the user out of another window.
    if (mShownOnce)
        return;
    mShownOnce = true;
    // The user works in a new show window next; no window manager gives it the keyboard.
    DialogOwner::WorkIn(this);
}

// Joins the question and the closing work. The working half, Event_Close, runs at most once per
// window because it sets mClosed, and a second close event is then accepted straight away.
void windMain::closeEvent(QCloseEvent* event)
{
    if (mClosed) {
        event->accept();
        return;
    }
    // A dialog still working on the show keeps it: closing is refused, not asked.
    if (ModalWorkGuard::IsHeld()) {
        event->ignore();
        return;
    }
    // Starts as true, so a question that fails before it gives an answer counts as a refusal.
    bool keepOpen = true;
    // A failure while asking keeps the window open: nothing is lost.
    EventGuard::Run(QStringLiteral("windMain.Event_CancelClose"), [&] { keepOpen = Event_CancelClose(false); });
    if (keepOpen) {
        event->ignore();
        return;
    }
    EventGuard::Run(QStringLiteral("windMain.Event_Close"), [&] { Event_Close(); });
    event->accept();
}

void windMain::SetWorkerStopTimeoutMs(int ms) { workerStopTimeout() = ms; }

// Stops the background work on the show while the window itself stays open. The answer tells the
// caller whether tracked cue data were being worked out, so that it knows whether that work has to
// be started again.
bool windMain::StopShowWorkers()
{
    // Asked before the pass is taken from the controller, since afterwards the controller has no
    // worker left to report.
    const bool tracking = IsTrackedCueDataThreadRunning();
    mTimrTrackedCueData->stop();
    auto pass = mTrackedCueDataController->TakePass();
    stopWorker(pass);
    stopWorker(mainSearchRedundantMoveProcessThread);
    stopWorker(mainSearchRUnusedPresetProcessThread);
    // The preset data view's list run reads the show too; the view stays open
    // and builds its list again on the next pick.
    if (Task* listRun = mViewPresetData->taskViewUpdate(); listRun && listRun->IsRunning())
        listRun->KillAndWait();
    return tracking;
}

// Ends one worker and empties the caller's pointer; null is accepted. The worker is asked to
// cancel and given the set time, and after that its database statements are broken off every 50
// milliseconds until it ends. The method does not return while the worker is still running, which
// is what lets the callers close the database next.
void windMain::stopWorker(std::shared_ptr<WorkerThread>& worker)
{
    if (!worker)
        return;
    // Asks and does not force: the worker stops at its next checkpoint, which is why the wait
    // below may take a while.
    worker->Cancel();
    // A worker made but never started has no end to wait for.
    if (worker->GetState() == WorkerThread::State::NotStarted) {
        worker.reset();
        return;
    }
    if (!worker->Wait(workerStopTimeout())) {
        // A worker inside one long statement never reaches a checkpoint: stop the
        // statements on the connections it was given (again for each one it starts)
        // until it ends, so the join below never hangs.
        do {
            // The show database and the tracked data are separate connections, and the worker may
            // be busy in either. One that is not open is skipped.
            for (const auto& db : {showDB, mTrackedCueData()})
                if (db)
                    db->Interrupt();
        } while (!worker->Wait(50));
    }
    worker.reset();
}

// Takes the show down in a fixed order: workers and scripts, window settings, helper windows,
// caches, the databases, the working file and at last the global registrations. Each step may
// still rely on the ones after it; the views, for example, can give their column widths because
// they are still filled.
void windMain::Event_Close()
{
    // Set first, so that events arriving during the steps below find a closed window: RefreshMenus
    // returns at once, and the destructor later does not stop the workers again.
    mClosed = true;
    // Workers first: none may still use the show database when it closes.
    mTimrTrackedCueData->stop();
    auto tracking = mTrackedCueDataController->TakePass();
    stopWorker(tracking);
    stopWorker(mainSearchRedundantMoveProcessThread);
    stopWorker(mainSearchRUnusedPresetProcessThread);
    // The preset data view's list task reads the show too.
    mViewPresetData->CloseView();
    // So does the report page's preparation of a template's data.
    mViewReportPreview->StopPreparation();
    if (MainWindowServices::Current().StopCurrentScript)
        MainWindowServices::Current().StopCurrentScript();
    if (MainWindowServices::Current().EndAllScripts)
        MainWindowServices::Current().EndAllScripts();
    StopStatusCheck();

    // The settings are read from the views before anything is torn down. They go into the
    // program's preferences, from where Event_Open and InitWindow give them to the next window.
    modPreferences::pMainWinColWidths = mViewRigData->ListColumnWidths();
    modPreferences::pMainWinColumns = mViewRigData->GetListColumnsAsString();
    mViewCueList->CloseColumns();
    modPreferences::pMainWinHeight = height();
    modPreferences::pMainWinWidth = width();
    modPreferences::pMainWinLeft = x();
    modPreferences::pMainWinTop = y();
    modPreferences::pLoadspltVertical1 = mViewWheelLoad->spltVertical1Position();
    modPreferences::pLoadspltHorizontal1 = mViewWheelLoad->spltHorizontal1Position();
    modPreferences::pLoadspltHorizontal2 = mViewWheelLoad->spltHorizontal2Position();
    mViewPresetDocumentation->Event_Close();
    modPreferences::pPresetDocspltHorizontal1 = mViewPresetDocumentation->spltHorizontal1Position();
    mViewSwapOut->Event_Close();

    // An abandoned show is not written to again, so its positions are left as they are in the
    // working copy.
    if (!mShowAbandoned)
        SavePositionsArray();

    if (mWindSystems)
        mWindSystems->close();
    // The zoom windows delete themselves or may not have been opened at all; the QPointer is null
    // in both cases and the entry is skipped.
    for (QPointer<QWidget>* w : {&mWindPresetPhotoZoom, &mWindHUDPresetPhotoZoom})
        if (*w)
            (*w)->close();
    if (MainWindowServices::Current().CloseSharedLibraryWindows)
        MainWindowServices::Current().CloseSharedLibraryWindows();
    if (windReferenceImages* images = ReferenceImagesWindow())
        images->close();

    // Cleared as well as released, because a lookup handed out by EOSLabelLookup shares the cache
    // and may keep it alive after this window.
    if (mEOSLabelCache)
        mEOSLabelCache->ClearCache();
    mEOSLabelCache.reset();
    mRigPatchController->Clear();
    mImportFieldsArray.clear();
    mTrackedCueDataController->ClearSequenceCueLists();
    mainConsoleData_SequencesArray.clear();
    mSetList.clear();

    // Writes the session's last data while the connection is still open. The import log and the
    // preferences go in first and one commit follows, before the connection is closed below.
    if (showDB && mDatabaseOpen) {
        // The argument decides whether a refused write is told to the user. It is kept quiet when
        // the show is closed only to be opened again.
        SaveImportLog(!mClosingToReopen);
        if (mClosingToReopen) {
            // Not told: the reopened window reads the preferences the show holds.
            QString refused;
            SaveShowPreferencesInStep(refused);
        } else {
            SaveShowPreferences();
        }
        // Released after it has been stored. From here on the format provider finds no preferences
        // and answers that there are none.
        mDocPreferences.reset();
        showDB->Commit();
    }
    // The tracked data live in a database of their own, closed whatever
    // became of the show's connection.
    mTrackedCueDataController->CloseDatabase();
    if (showDB) {
        // Closed explicitly and then released, since other holders of the shared pointer could
        // otherwise keep the file open, and the working copy is about to be removed.
        showDB->Close();
        showDB.reset();
    }
    KillWebServer();
    // The history holds commands on a show whose database is gone, so it is emptied before another
    // window can offer them for undo.
    CommandHistory::ClearCommandHistory();
    // The working copy is deleted after its database is closed, and only if mRemoveTempFile allows
    // it. The user's own file is not involved.
    if (mTempShowFile && mTempShowFile->Exists() && mRemoveTempFile)
        mTempShowFile->Remove();

    // If another window registered itself meanwhile, the providers are its own and stay in place;
    // otherwise they are all withdrawn here.
    if (registeredDocument() == this) {
        registeredDocument() = nullptr;
        WindMainImportLog::Unregister(*this);
        IDocumentWindow::SetCurrent(nullptr);
        IWheelLoadDocument::SetCurrent(nullptr);
        ICueInfoView::SetCurrent(nullptr);
        IPhotoViewsRefresh::SetCurrent(nullptr);
        ShowDBTools::SetShowDBProvider(nullptr);
        ShowDBTools::SetUserColumnNameSource({});
        ORV_ReportDB::SetChannelUsageSource({});
        OpenShowPreferences::SetProvider({});
        CommandHistory::SetMakeDocumentDirtyHandler({});
    }
    // Comes last, when the window has neither data nor registrations left, so the program can turn
    // to another show or quit.
    IApplication::Current().DocumentClosed(*this);
}

// ===================================================================
// Show data and saving
// ===================================================================

void windMain::MakeShowDocumentDirty() { mContentsChanged = true; }

// Stores the preferences and marks the show changed if the store answers true. Without a
// connection or preferences it does nothing, so it can be called at any stage of opening and
// closing. A refused write is told by the store itself, unlike in SaveShowPreferencesInStep.
void windMain::SaveShowPreferences()
{
    if (!showDB || !showDB->IsConnected() || !mDocPreferences)
        return;
    if (ShowPreferencesStore::Save(*showDB, *mDocPreferences))
        MakeShowDocumentDirty();
}

// The same work as SaveShowPreferences for callers that make one step of several out of it. A
// refusal comes back as text, so the caller decides whether and when to tell it; an empty text
// means there was none.
void windMain::SaveShowPreferencesInStep(QString& refusal)
{
    if (!showDB || !showDB->IsConnected() || !mDocPreferences)
        return;
    if (ShowPreferencesStore::Save(*showDB, *mDocPreferences, &refusal))
        MakeShowDocumentDirty();
}

// Lets a caller tell later what SaveShowPreferencesInStep handed back. False means that there is
// no open show and nothing was told.
bool windMain::TellShowPreferencesRefused(const QString& databaseMessage)
{
    if (!showDB || !showDB->IsConnected())
        return false;
    ShowPreferencesStore::TellRefused(*showDB, databaseMessage);
    return true;
}

void windMain::LoadShowPreferences()
{
    // A new object replaces the old one, so fields the show does not hold start from their
    // defaults and not from the show before. Whoever still holds the old pointer keeps the old
    // values.
    mDocPreferences = std::make_shared<CDocumentPreferences>();
    if (showDB && showDB->IsConnected())
        ShowPreferencesStore::Load(*showDB, *mDocPreferences);
}

namespace {

// Answers whether a table has at least one row, reading one at most. A failed select is logged and
// counts as no rows, so false does not prove that the table is empty.
bool hasRow(const std::shared_ptr<SQLiteDatabase>& db, const char* table)
{
    if (!db || !db->IsConnected())
        return false;
    const QString sql = QStringLiteral("SELECT 1 FROM ") + SQLiteDatabase::QuoteIdentifier(QString::fromLatin1(table))
                        + QStringLiteral(" LIMIT 1");
    auto rs = db->SQLSelect(sql);
    if (!rs)
        ShowDBQuery::LogSelectError(*db, sql);
    return rs && rs->RecordCount() > 0;
}

// Each row's first column as text; no rows (and a debug-log line) when the select fails.
QStringList firstColumn(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql)
{
    QStringList out;
    if (!db || !db->IsConnected())
        return out;
    auto rs = db->SQLSelect(sql);
    if (!rs) {
        ShowDBQuery::LogSelectError(*db, sql);
        return out;
    }
    // Columns are numbered from 1 here, so the first one is IdxField(1).
    for (; !rs->AfterLastRow(); rs->MoveNext())
        out.append(rs->IdxField(1)->StringValue());
    return out;
}

} // namespace

bool windMain::HasRigData() const
{
    return ShowDBQuery::Renamed("windMain.HasRigData", [&] { return hasRow(showDB, "Fixtures"); });
}

bool windMain::HasConsolePatchData() const { return ConsoleDataOps::HasConsolePatchData(MakeDocContext()); }

// Reads the sequences of the show in their stored order, each once. The ribbon's Cue List menu and
// several dialogs use this list, so it has to be read again after cue list rows are added or
// deleted. When the select fails, the list ends up empty.
void windMain::BuildSequenceArray()
{
    ShowDBQuery::Renamed("windMain.BuildSequenceArray", [&] {
        mainConsoleData_SequencesArray
            = firstColumn(showDB, QStringLiteral("SELECT DISTINCT SequenceID FROM CueList ORDER BY SequenceIndex"));
    });
}

// Writes the show to a file for both Save and Save As. What the window still holds goes into the
// working copy as one transaction, open transactions are committed, and the working copy is then
// copied over the target. True means the file is complete and the show counts as unchanged; at
// each refusal the user is told once and the answer is false.
bool windMain::saveTo(const FolderItem& target, const QString& errorPrefix)
{
    // The error prefix doubles as the sign for which command is running, so a prefix that begins
    // differently from Save As is treated as a plain Save in messages and log lines.
    const bool saveAs = errorPrefix.startsWith(QLatin1String("Save As"));
    const QString logName = saveAs ? QStringLiteral("DoFileSaveAs") : QStringLiteral("DoFileSave");
    const QString logPrefix = logName + QStringLiteral(": ");
    auto fail = [&](const QString& reason) {
        // The previous file is untouched and the show stays marked changed.
        Prompts::instance().MsgBox(errorPrefix + QStringLiteral(" ") + reason);
        modAppGlobals::WriteDebugLog(logPrefix + reason, true);
        return false;
    };
    auto deleteFailed = [&](int64_t code) {
        Prompts::instance().MsgBox(
            (saveAs ? QStringLiteral("Save As - Overwrite File error :") : QStringLiteral("Save - Overwrite File error :"))
            + QString::number(code));
        modAppGlobals::WriteDebugLog(logName + QStringLiteral(" - file exists Delete error: ") + QString::number(code), true);
        return false;
    };
    if (!showDB || !showDB->IsConnected())
        throw NilObjectException(QStringLiteral("windMain.saveTo - showDB = nil"));
    // A file the user locked is never replaced (the permission bits count,
    // whoever runs the program): told as the delete of the old file failing.
    if (target.Exists() && !(QFile::permissions(target.NativePath()) & QFileDevice::WriteOwner))
        return deleteFailed(FolderItem::AccessDenied);
    // Each write below would meet the busy show with a message of its own; say it once.
    if (ShowDocumentFiles::BusyWithAnotherTask(*showDB))
        return fail(ShowDocumentFiles::BusyReason());
    // What is kept in the show goes into the working copy before it is copied.
    // Storing it marks the show changed; a save that then fails leaves the mark
    // as the user had it, so an unchanged show is not asked about at close.
    const bool changedBefore = mContentsChanged;
    // Turned true on the last lines only. Every return before that, and an exception as well, lets
    // the guard below put the changed mark back to what it was on entry.
    bool saved = false;
    const auto keepMark = qScopeGuard([&] {
        if (!saved)
            mContentsChanged = changedBefore;
    });
    // The three go in as one transaction, none telling a refusal of its own:
    // a write the show refuses (a full disk) would otherwise leave the others
    // stored beside it, and the copy would then replace the user's file with a
    // show that lacks what the window still holds (the import log of this
    // session), the show marked saved. Refused, nothing of them stays, the
    // save stops there, told once, and the user's file is left as it was.
    {
        // The tally counts the refused writes of this thread over its whole life, so success is
        // judged by the difference. If it stood at 3 before the steps and stands at 4 after them,
        // one write was refused in between.
        const SQLiteDatabase::WriteTally before = SQLiteDatabase::ThreadWriteTally();
        SQLiteTransaction writes(showDB);
        // If the transaction cannot be opened, the writes would go in one by one without a way
        // back, so the save ends before the first of them.
        if (!writes.Began())
            return fail(showDB->ErrorMessage());
        SaveImportLog(false);
        const bool logRefused = SQLiteDatabase::ThreadWriteTally().refused > before.refused;
        // The reason is taken right after the log was written, because the connection holds just
        // the latest error and the next write would replace it.
        const QString logReason = logRefused && showDB->Error() ? showDB->ErrorMessage() : QString();
        QStringList refusals;
        SavePositionsArray(&refusals);
        QString preferences;
        SaveShowPreferencesInStep(preferences);
        // Tested from left to right: the commit is tried only when neither the tally nor the two
        // reports show a refusal. Leaving this block without a commit takes all three writes back.
        if (SQLiteDatabase::ThreadWriteTally().refused > before.refused || !refusals.isEmpty() || !preferences.isEmpty()
            || !writes.Commit()) {
            // The show's own reason where a write kept one; the log's own text where none did.
            const QString commitReason = showDB->ErrorMessage();
            // The first reason that is not empty is told, in the order in which the writes were
            // made, so the user reads the cause and not something that followed from it. The list
            // can be empty of reasons when the commit itself failed.
            for (const QString& reason : {logReason, refusals.value(0), preferences,
                                          logRefused ? QStringLiteral("Unable to update import log into database.") : QString()})
                if (!reason.isEmpty())
                    return fail(reason);
            return fail(commitReason);
        }
    }
    // Every level this thread holds: one of a transaction SQLite ended itself
    // answers its reason, and the copy is not written over what it lost.
    while (showDB->InnermostLevel() != 0)
        if (!showDB->Commit())
            return fail(showDB->ErrorMessage());
    // The old file is not deleted first: the copy is written beside it and
    // takes its place only once whole, so a copy that fails (a full disk) leaves
    // the user's saved show as it was. A file there before is "exists".
    const bool existed = target.Exists();
    QString reason;
    int64_t copyError = 0;
    if (!ShowDocumentFiles::WriteShowCopy(*showDB, target.NativePath(), reason, &copyError)) {
        // No error code means that the copy was refused with a reason in words, which goes through
        // the usual message. A code is shown as a number after the prefix and logged with the note
        // whether a file was there before.
        if (copyError == 0)
            return fail(reason);
        // The copy's own code (SQLite's, the copy being a backup of the open
        // show) stands where a file copy would give the system's.
        Prompts::instance().MsgBox(errorPrefix + QString::number(copyError));
        modAppGlobals::WriteDebugLog(logName
                                         + (existed ? QStringLiteral(" - file exists CopyFileTo error: ")
                                                    : QStringLiteral(" - file does not exist CopyFileTo error: "))
                                         + QString::number(copyError),
                                     true);
        return false;
    }
    // Set before the method returns, so the guard leaves the cleared mark in place.
    saved = true;
    mContentsChanged = false;
    return true;
}

namespace {
// A failure raised inside a save stops it there and is told in one box; the
// caller learns only that nothing was saved.
template <typename Save>
bool guardedSave(Save&& save)
{
    // The answer of the save is passed on unchanged; an exception turns into false.
    // Event_CancelClose depends on that, since false there keeps the window and its unsaved show
    // open.
    try {
        return save();
    } catch (...) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to save the show.") + fw::EndOfLine()
                                   + QStringLiteral("An Exception occured."));
        return false;
    }
}
} // namespace

bool windMain::DoFileSave()
{
    // Without the user's file or the working copy there is nothing to save
    // into: the menu's Save asks for a name itself, so nothing is asked here.
    if (!mOriginalShowFile || !mTempShowFile)
        return false;
    return guardedSave([&] { return saveTo(*mOriginalShowFile, QStringLiteral("Save File error :")); });
}

// Asks for a name and makes the chosen file the show's own. The window's file, title, recent entry
// and base folder change after the copy has succeeded, so a cancelled or failed Save As leaves the
// show tied to its old file.
bool windMain::DoFileSaveAs()
{
    return guardedSave([&] {
        const QString extension = FileTypesDocument::ShowDocumentExtension();
        // Starts in the folder the show was last saved to or opened from, if there is one, and
        // otherwise in the user's documents folder.
        const QString folder = mDocumentBaseFolder ? mDocumentBaseFolder->NativePath()
                                                   : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QString suggested = windowTitle();
        // The title may or may not carry the extension already. Untitled gets it added, while a
        // title that ends with it, in whatever letter case, is left alone.
        if (!suggested.endsWith(extension, Qt::CaseInsensitive))
            suggested += extension;
        QString path = Prompts::instance().SaveFile(QStringLiteral("Save Show As."), folder, suggested,
                                                    {{QStringLiteral("Show Document"), {QStringLiteral("*") + extension}}});
        if (path.isEmpty())
            return false;
        if (!path.endsWith(extension, Qt::CaseInsensitive))
            path += extension;
        const FolderItem target(path);
        if (!saveTo(target, QStringLiteral("Save As File error :")))
            return false;
        mOriginalShowFile = target;
        setWindowTitle(FileTypesDocument::ShowDocumentDisplayName(target));
        modPreferences::pRecentShowFile = target.NativePath();
        IApplication::Current().RecentShowFileChanged();
        mDocumentBaseFolder = target.Parent();
        return true;
    });
}

// ===================================================================
// Reference images and links
// ===================================================================

void windMain::CreateReferenceImageCache()
{
    // A new cache takes the place of the old one and is then filled from the show. Views that
    // still hold the old pointer keep valid pictures until they ask the window again.
    mReferenceImageCache = std::make_shared<CReferenceImageCache>();
    mReferenceImageCache->LoadCache(showDB);
}

// Redraws the photos in the views that show them, without loading their records again;
// RefreshCuePhotoRecords is the call for changed records. Views that do not exist yet are passed
// over.
void windMain::RefreshPhotoViews()
{
    if (PresetDocumentationView())
        PresetDocumentationView()->RefreshPhotoDisplay();
    if (viewCueList())
        viewCueList()->RefreshPhotoDisplay();
    if (SwapOutView())
        SwapOutView()->Action_RefreshView();
}

void windMain::RefreshCuePhotoRecords()
{
    // Reloading shows the cue list's photo again and hands the records to the cue view.
    if (viewCueList())
        viewCueList()->RefreshCurrentCueInfo(0);
    if (PresetDocumentationView())
        PresetDocumentationView()->RefreshPhotoDisplay();
    if (SwapOutView())
        SwapOutView()->Action_RefreshView();
}

// Answers null for a negative number and for a window without a cache, so callers can pass on a
// reference that was not set without testing it first.
std::shared_ptr<CReferenceImage> windMain::GetReferenceImage(int64_t reference) const
{
    if (!mReferenceImageCache || reference < 0)
        return nullptr;
    return mReferenceImageCache->GetImage(reference);
}

// Held as a QPointer, so the answer turns null by itself when the user closes the window and it is
// destroyed.
windReferenceImages* windMain::ReferenceImagesWindow() const { return mWindReferenceImages.data(); }
void windMain::SetReferenceImagesWindow(windReferenceImages* window) { mWindReferenceImages = window; }
void windMain::SetSystemsWindow(windSystems* window) { mWindSystems = window; }

// ===================================================================
// Backup copies
// ===================================================================

void windMain::Menu_FileSaveBackupCopy()
{
    // Copies the show to another file without changing which file the window belongs to or whether
    // the show counts as changed. Unlike Save, it does not first write the import log, positions
    // and preferences held by the window, so the copy contains what the working copy has at this
    // moment.
    try {
        const QString name = ShowDocumentFiles::BackupCopyName(windowTitle(), QDateTime::currentDateTime());
        const QString extension = FileTypesDocument::ShowDocumentExtension();
        const QString path = Prompts::instance().SaveFile(
            QStringLiteral("Save a Backup Copy"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), name,
            {{QStringLiteral("Show Document"), {QStringLiteral("*") + extension}}});
        if (path.isEmpty())
            return;
        if (!showDB || !showDB->IsConnected())
            throw NilObjectException(QStringLiteral("windMain.Menu_FileSaveBackupCopy"));
        // Open transaction levels are committed one after the other until none is left, so that
        // the copy includes their writes. A commit that fails raises and ends in the message
        // below, with no file written.
        while (showDB->InnermostLevel() != 0)
            if (!showDB->Commit())
                throw DatabaseException(showDB->ErrorMessage());
        auto deleteFailed = [](int64_t code) {
            Prompts::instance().MsgBox(QStringLiteral("Save a Copy - Overwrite File error :") + QString::number(code));
        };
        // A file the user locked is never replaced, as with Save.
        if (QFileInfo::exists(path) && !(QFile::permissions(path) & QFileDevice::WriteOwner))
            return deleteFailed(FolderItem::AccessDenied);
        // As with Save, a file already there is replaced only by a whole copy.
        QString reason;
        int64_t copyError = 0;
        if (!ShowDocumentFiles::WriteShowCopy(*showDB, path, reason, &copyError))
            Prompts::instance().MsgBox(copyError != 0 ? QStringLiteral("Save a Copy File error :") + QString::number(copyError)
                                                      : QStringLiteral("Save a Copy File error : ") + reason);
    } catch (...) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to create a backup of the show.") + fw::EndOfLine()
                                   + QStringLiteral("An Exception occured."));
    }
}

// Puts a backup beside the user's file, or beside the working copy when the show has not been
// saved yet or its file is gone. An older backup of the same name goes to the trash first.
// Failures of the move and the copy are told here; an exception is told and passed on as well.
void windMain::AutoSaveBackUp()
{
    try {
        if (!showDB || !showDB->IsConnected())
            throw NilObjectException(QStringLiteral("windMain.AutoSaveBackup"));
        const FolderItem workingCopy(showDB->DatabaseFile());
        const QString name = ShowDocumentFiles::AutoBackupName(workingCopy.Name());
        const FolderItem folder
            = (mOriginalShowFile && mOriginalShowFile->Exists()) ? mOriginalShowFile->Parent() : workingCopy.Parent();
        const FolderItem backup = folder.Child(name);
        if (backup.Exists()) {
            // If the older backup cannot be moved, it stays and no new one is made, so there is at
            // least that one to go back to.
            if (const int code = UserTrash::MoveToTrash(backup.NativePath()); code != FolderItem::NoError) {
                Prompts::instance().MsgBox(QStringLiteral("Auto Backup - Move File error :") + QString::number(code)
                                           + fw::EndOfLine() + QStringLiteral("Backup copy not made."));
                return;
            }
        }
        if (!showDB->CopyToNewFile(backup.NativePath())) {
            // The database may fail without a code of its own for the file; access denied then
            // stands in, so that the message does not report error 0.
            const int64_t code = showDB->FileErrorCode() != 0 ? showDB->FileErrorCode() : int64_t(FolderItem::AccessDenied);
            Prompts::instance().MsgBox(QStringLiteral("Auto Backup File error :") + QString::number(code) + fw::EndOfLine()
                                       + QStringLiteral("Backup copy not made."));
        }
    } catch (OrvException& e) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to create a backup of the show.") + fw::EndOfLine()
                                   + QStringLiteral("An Exception occured."));
        e.setMessage(QStringLiteral("windMain.AutoSaveBackup"));
        throw;
    }
}

// ===================================================================
// In-place upgrades of early shows
// ===================================================================

namespace {

// Puts the message together from a heading line, the detail on its own line if there is one, and
// the database's words at the end.
QString updateError(const QString& detail, const QString& engine)
{
    QString text = QStringLiteral("Show Document Database Update Error.") + fw::EndOfLine();
    if (!detail.isEmpty())
        text += detail + fw::EndOfLine();
    return text + engine;
}

// Records the version in row 1 of VersionInfo after the update message.
void recordShowVersion(SQLiteDatabase& db, int64_t version)
{
    // The version is kept in one fixed row. It is looked for first because an update that matches
    // no row succeeds in SQL without changing anything, and the version would then seem recorded.
    auto rs = db.SQLSelect(QStringLiteral("SELECT rowid FROM VersionInfo WHERE rowID = 1"));
    if (!rs || rs->RecordCount() == 0) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to update Show Database version."));
        return;
    }
    // The result is closed before the same table is written, so an open read does not stand in the
    // way of the commit.
    rs->Close();
    auto update = db.Prepare(QStringLiteral("UPDATE VersionInfo SET ShowDatabaseVersion = ? WHERE rowID = 1"));
    if (!update || !update->SQLExecute({qint64(version)}) || !db.Commit())
        if (db.Error())
            Prompts::instance().MsgBox(updateError(QString(), db.ErrorMessage()));
}

} // namespace

// Gives every channel row of a preset the row number of its preset. Rows of both kinds share one
// table and were tied together by type and id alone; the new column PresetRowID holds the direct
// link. The version is recorded last, after the rows have been gone through.
void windMain::UpdateShowDatabaseFromVersion_1()
{
    if (!showDB)
        throw NilObjectException(QStringLiteral("windMain.UpdateShowDatabaseFromVersion_1"));
    SQLiteDatabase& db = *showDB;
    // A failure here ends the upgrade before a row or the version is touched, since the updates
    // below all need the new column.
    if (!db.SQLExecute(QStringLiteral("ALTER TABLE PresetData_PresetInfo ADD  PresetRowID Integer"))) {
        Prompts::instance().MsgBox(updateError(QStringLiteral("Unable to add columns - PresetRowID."), db.ErrorMessage()));
        return;
    }
    QString stepError;
    auto presets
        = db.SQLSelect(QStringLiteral("SELECT rowid, PresetType, PresetID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0"));
    for (; presets && !presets->AfterLastRow(); presets->MoveNext()) {
        const int64_t presetRow = presets->IdxField(1)->IntegerValue();
        const QString type = presets->IdxField(2)->StringValue();
        const QString id = presets->IdxField(3)->StringValue();
        // Finds the channel rows that carry the same type and id as the preset. If the preset is
        // row 12, each of them gets 12 in PresetRowID; a preset without channel rows is passed
        // over.
        auto channels = db.Prepare(QStringLiteral(
            "SELECT rowid FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 AND PresetType = ? AND PresetID = ?"));
        auto rows = channels ? channels->SQLSelect({type, id}) : nullptr;
        if (!rows || rows->RecordCount() == 0)
            continue;
        for (; !rows->AfterLastRow(); rows->MoveNext()) {
            auto write = db.Prepare(QStringLiteral("UPDATE PresetData_PresetInfo SET PresetRowID = ? WHERE rowid = ?"));
            // The row numbers go in as bound values, in the order of the question marks: the
            // preset's row first, then the channel row to be changed.
            const bool ok = write && write->SQLExecute({qint64(presetRow), qint64(rows->IdxField(1)->IntegerValue())});
            if (!ok || !db.Commit())
                stepError = db.ErrorMessage();
        }
        if (!stepError.isEmpty())
            Prompts::instance().MsgBox(QStringLiteral("Error updating ProfileRowID") + fw::EndOfLine() + stepError);
    }
    Prompts::instance().MsgBox(QStringLiteral("Show Document database updated to v") + QString::number(2));
    recordShowVersion(db, 2);
}

void windMain::UpdateShowDatabaseFromVersion_2()
{
    if (!showDB)
        throw NilObjectException(QStringLiteral("windMain.UpdateShowDatabaseFromVersion_2"));
    SQLiteDatabase& db = *showDB;
    // The added column is all this step changes. If it cannot be added, the method ends with a
    // message and leaves the recorded version alone.
    if (!db.SQLExecute(QStringLiteral("ALTER TABLE Profile_ProfileOptions ADD  Option_IsAVariableValue Boolean"))) {
        Prompts::instance().MsgBox(
            updateError(QStringLiteral("Unable to add columns - Option_IsAVariableValue."), db.ErrorMessage()));
        return;
    }
    // The opening path's own step from version 2 records 3 and adds other
    // columns, so this step never records more than the schema it made: the
    // version stays 2 and the opening path still runs its step.
    const int64_t version = 2;
    Prompts::instance().MsgBox(QStringLiteral("Show Document database updated to v") + QString::number(version));
    recordShowVersion(db, version);
}

// Without a label cache the key itself is the answer, so shows without such labels display their
// plain keys.
QString windMain::GetEOSLabel(const QString& key) const { return mEOSLabelCache ? mEOSLabelCache->GetLabel(key) : key; }

// Hands out a lookup that can be kept and called without the window. It shares ownership of the
// cache, so it stays usable after the window has let go of it. Without a cache the function is
// empty, and callers have to test it before calling.
std::function<QString(const QString&)> windMain::EOSLabelLookup() const
{
    if (!mEOSLabelCache)
        return {};
    return [cache = mEOSLabelCache](const QString& key) { return cache->GetLabel(key); };
}
