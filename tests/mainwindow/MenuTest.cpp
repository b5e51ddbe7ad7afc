#include "NewShowWindowTest.h"
#include "platform/desktop/KeyboardState.h"
#include "EndlessWorker.h"
#include "RecordingViews.h"

#include "app/App.h"
#include "commands/CommandBase.h"
#include "commands/CommandHistory.h"
#include "common/preferences/modPreferences.h"
#include "common/listsheet/ListSheet.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/windMain.h"
#include "db/SQLiteDatabase.h"
#include "common/observers/IMessageObserver.h"
#include "photos/reference/CReferenceImageCache.h"
#include "photos/reference/windReferenceImages.h"
#include "platform/widgets/FwListBox.h"

#include <QAction>
#include <QMenuBar>
#include "platform/menus/AppleMenuItem.h"
#include "platform/runtime/DebugLog.h"
#include "platform/menus/MenuCommandTarget.h"
#include "platform/menus/PrefsMenuItem.h"
#include "platform/menus/QuitMenuItem.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/runtime/WorkerThread.h"
#include "support/CaptionFit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStackedWidget>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Adds nothing to its base but the inherited constructor. The tests need a command with a chosen
// name, to see that name appear in the Undo and Redo texts.
class CmdNamed : public CommandBase {
public:
    using CommandBase::CommandBase;
};

class Menus : public NewShowWindowTest {
protected:
    QStringList opened;

    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        // Setting up the window may already have produced view requests. They are dropped so that
        // a test can compare the whole list with what it caused itself.
        ViewCalls().clear();
    }
    void TearDown() override
    {
        // The table outlives the test, and handlers put into it may capture a test's local
        // variables by reference. Left in place, they would be called later with those variables
        // gone.
        MenuHandlerTable::Application().Clear();
        NewShowWindowTest::TearDown();
    }
    // Records which dialog classes the commands open.
    void record(const QString& dialog, const QVariant& answer = {})
    {
        // Replaces the dialog with a function that notes the call and returns the given answer as
        // the dialog's result. With no answer given, the result is an invalid QVariant. It holds
        // on to the fixture, so it must not be called once the test is over.
        MainWindowDialogs::SetFactory(dialog, [this, dialog, answer](windMain& w, const QVariantList& args) {
            // The dialog has to be opened for the window under test and not for some other one.
            EXPECT_EQ(&w, window.data());
            QString entry = dialog;
            if (!args.isEmpty())
                entry += QStringLiteral(" ") + args.first().toString();
            opened << entry;
            return answer;
        });
    }
    // Reads the flag on the menu item itself. The QAction on screen is a separate object and is
    // checked separately where that matters. A null item counts as disabled.
    bool enabled(const MenuItem::Ptr& item) const { return item && item->Enabled; }
};

TEST_F(Menus, MenuBarHoldsEveryItemOnceUnderItsName)
{
    const QStringList names = MenuBar1::ItemNames();
    EXPECT_EQ(names.size(), 92);
    // Putting the names in a set drops repeats, so 92 here as well means that no name occurs
    // twice. Adding or removing an item changes both numbers.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 92);
    auto bar = MenuBar1::ImplicitInstance();
    // Asking twice must give the same object. Other tests rely on this when they edit the bar and
    // expect the window to show the change.
    EXPECT_EQ(bar, MenuBar1::ImplicitInstance());
    QStringList tops;
    for (const auto& m : bar->Children())
        tops << m->Name;
    EXPECT_EQ(tops, (QStringList{"FileMenu", "EditMenu", "ViewMenu", "ShowMenu", "SetupMenu", "ManageMenu", "ConsoleMenu",
                                 "ReportsMenu", "UtilitiesMenu", "HelpMenu"}));
    EXPECT_EQ(window->ViewMenu()->Count(), 0);
    EXPECT_FALSE(window->ViewMenu()->Visible);
    EXPECT_FALSE(window->ImportConsoleDataASCII()->Visible);
    EXPECT_EQ(window->ImportConsoleDataGrandMA2()->Parent()->Name, QStringLiteral("FileImportConsoleData"));
    EXPECT_EQ(window->UntitledSeparator3()->Text, QStringLiteral("-"));
    EXPECT_TRUE(window->FileQuit());
    EXPECT_TRUE(window->FileAbout());
    EXPECT_TRUE(window->FilePreferences());
    EXPECT_EQ(window->FileQuit()->Shortcut, QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(window->EditDeselectAll()->Text, QStringLiteral("Deselect All"));
    // Deselect All does not switch itself on automatically, because it depends on whether a view
    // has the focus. Select All does.
    EXPECT_FALSE(window->EditDeselectAll()->AutoEnable);
    EXPECT_TRUE(window->EditSelectAll()->AutoEnable);
    ASSERT_TRUE(window->MenuAction(QStringLiteral("FileSaveShow")));
    EXPECT_EQ(window->MenuAction(QStringLiteral("FileSaveShow"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
}

TEST_F(Menus, EveryItemAccessorAnswersTheItemOfItsOwnName)
{
    using Accessor = MenuItem::Ptr (windMain::*)() const;
    // The macro expands to one row per menu item, pairing the item's name with a pointer to the
    // member function of the same name. A new item added to the macro's list is covered without
    // touching this test.
    const std::pair<const char*, Accessor> accessors[] = {
#define ORV_ACCESSOR_ROW(name) {#name, &windMain::name},
        ORV_WINDMAIN_MENU_ITEMS(ORV_ACCESSOR_ROW)
#undef ORV_ACCESSOR_ROW
    };
    QStringList named;
    for (const auto& [name, accessor] : accessors) {
        // Calls the accessor through its member pointer. Comparing the item's own name with the
        // function's catches an accessor wired to its neighbour's item.
        const MenuItem::Ptr item = (window->*accessor)();
        ASSERT_TRUE(item) << name;
        EXPECT_EQ(item->Name, QString::fromLatin1(name));
        named << item->Name;
    }
    // With the three typed ones, one accessor for every item of the bar.
    named << window->FileQuit()->Name << window->FileAbout()->Name << window->FilePreferences()->Name;
    QStringList all = MenuBar1::ItemNames();
    // The accessors and the bar list the items in different orders, so both are sorted first.
    // Comparing lists rather than sets still catches a name that appears twice.
    all.sort();
    named.sort();
    EXPECT_EQ(named, all);
}

TEST_F(Menus, WindowRegistersItsThirtyFourHandlersInOrder)
{
    const QStringList expected = {"ManageUniverses",
                                  "ManagePositions",
                                  "ManageSystems",
                                  "ManageFixtureTypes",
                                  "ReportsManageTemplates",
                                  "ReportsRefreshReportList",
                                  "ManageConsoleData",
                                  "SetupCamera",
                                  "SetupImageWatchFolder",
                                  "FileSaveAsShow",
                                  "FileSaveShow",
                                  "ConsoleVx76",
                                  "EditShowHideChangedFieldFlags",
                                  "EditMenuClearChangedFieldFlags",
                                  "EditSelectAll",
                                  "EditDeselectAll",
                                  "ImportConsoleDataGrandMA2",
                                  "ExportPhotos",
                                  "EditLocation_Rotation",
                                  "ConsoleMA2Terminal",
                                  "EditMenuClearReconciliationState",
                                  "ImportConsoleDataVx76",
                                  "UtilitiesRigDataCounting",
                                  "FileImportShow",
                                  "ImportConsoleDataHog4XML",
                                  "EditSplitPreset",
                                  "ManageReferenceImages",
                                  "EditResizeImages",
                                  "FilePageSetup",
                                  "ImportConsoleDataGrandMA3",
                                  "EditAddFixtures",
                                  "ShowProduction",
                                  "SetupOSC",
                                  "SetupMSC"};
    // Compares the order of registration, which is not the order in the menus. A new handler needs
    // its name here at the place where the window adds it.
    EXPECT_EQ(window->MenuHandlers().Names(), expected);
    // The window answers its eight events; activating and resizing are not among them.
    for (const char* answered :
         {"Layout", "CreateControls", "AddMenuHandlers", "Open", "EnableMenuItems", "KeyDown", "CancelClose", "Close"})
        EXPECT_TRUE(windMain::IsEventImplemented(QString::fromLatin1(answered))) << answered;
    // Guards the other direction: an event the window does not handle must not be reported as
    // handled.
    for (const char* left : {"MouseDown", "Activate", "Resized"})
        EXPECT_FALSE(windMain::IsEventImplemented(QString::fromLatin1(left))) << left;
}

TEST_F(Menus, ItemsTheWindowDoesNotServeGoToTheApplication)
{
    int newShow = 0;
    // FileNewShow is not among the names the window registers, so the choice has to fall through
    // to this table. The counter proves that the handler ran exactly once.
    MenuHandlerTable::Application().Add(QStringLiteral("FileNewShow"), [&] {
        ++newShow;
        return true;
    });
    // The window does register EditSelectAll, and page 1 has nothing to select, so its handler
    // declines. That answer must end the search, and reaching this function is itself the failure.
    MenuHandlerTable::Application().Add(QStringLiteral("EditSelectAll"), [] {
        ADD_FAILURE() << "a declined window handler is final";
        return true;
    });
    window->FileNewShow()->AutoEnable = true; // the application's enabling would enable it
    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("FileNewShow")));
    EXPECT_EQ(newShow, 1);
    window->FileNewShow()->AutoEnable = false;
    window->pageMain()->setCurrentIndex(1);
    EXPECT_FALSE(window->ChooseMenuItem(QStringLiteral("EditSelectAll")));
    // FilePrint is neither among the window's handlers nor one of the two added here, so nobody
    // takes the choice and the answer is false.
    EXPECT_FALSE(window->ChooseMenuItem(QStringLiteral("FilePrint")));
}

TEST_F(Menus, UndoAndRedoFollowTheHistory)
{
    // With an empty history both items must be disabled and say so in their texts, and the action
    // on screen must agree with the item.
    window->RefreshMenus();
    EXPECT_FALSE(enabled(window->EditUndo()));
    EXPECT_EQ(window->EditUndo()->Text, QStringLiteral("Can't Undo"));
    EXPECT_FALSE(enabled(window->EditRedo()));
    EXPECT_EQ(window->EditRedo()->Text, QStringLiteral("Can't Redo"));
    EXPECT_FALSE(window->MenuAction(QStringLiteral("EditUndo"))->isEnabled());

    // The name contains an ampersand on purpose. Qt reads a single "&" in an action's text as the
    // mark of an access key, so it must be doubled on the action while the item's own text keeps
    // one.
    CommandHistory::ExecuteCommand(std::make_shared<CmdNamed>(QStringLiteral("Add Fixtures & Lamps")));
    // Every command refreshes the menus, so the shortcut works at once.
    EXPECT_TRUE(window->MenuAction(QStringLiteral("EditUndo"))->isEnabled());
    EXPECT_TRUE(enabled(window->EditUndo()));
    EXPECT_EQ(window->EditUndo()->Text, QStringLiteral("Undo Add Fixtures & Lamps"));
    // A name from the user's data keeps its ampersand on screen.
    EXPECT_EQ(window->MenuAction(QStringLiteral("EditUndo"))->text(), QStringLiteral("Undo Add Fixtures && Lamps"));
    // It was the only command, so undoing it leaves nothing more to undo. The same name must move
    // over to the Redo item.
    CommandHistory::UndoCommand();
    window->RefreshMenus();
    EXPECT_EQ(window->EditRedo()->Text, QStringLiteral("Redo Add Fixtures & Lamps"));
    EXPECT_FALSE(enabled(window->EditUndo()));
}

TEST_F(Menus, PageDependentItemsFollowThePageShown)
{
    // One line per page: the page's index, then whether each item should be enabled there. Page 2,
    // for instance, allows splitting a preset and resizing images, but neither adding fixtures nor
    // clearing flags.
    struct Expect {
        int page;
        bool addFixtures, splitPreset, resize, clearFlags;
    };
    for (const Expect& e :
         {Expect{0, true, false, false, true}, Expect{1, false, false, false, false}, Expect{2, false, true, true, false},
          Expect{3, false, false, false, false}, Expect{4, false, false, true, false}, Expect{13, false, false, false, false}}) {
        window->pageMain()->setCurrentIndex(e.page);
        // The page change alone refreshes the menus.
        EXPECT_EQ(enabled(window->EditAddFixtures()), e.addFixtures) << e.page;
        EXPECT_EQ(window->MenuAction(QStringLiteral("EditAddFixtures"))->isEnabled(), e.addFixtures) << e.page;
        // Location and rotation shares the column for adding fixtures, as both are expected on
        // page 0 alone among these pages.
        EXPECT_EQ(enabled(window->EditLocation_Rotation()), e.addFixtures) << e.page;
        EXPECT_EQ(enabled(window->EditSplitPreset()), e.splitPreset) << e.page;
        EXPECT_EQ(enabled(window->EditResizeImages()), e.resize) << e.page;
        EXPECT_EQ(enabled(window->EditMenuClearChangedFieldFlags()), e.clearFlags) << e.page;
        // Disabled on each page because no view has the focus so far. The lines after the loop
        // give the focus to the rig view and expect the opposite.
        EXPECT_FALSE(enabled(window->EditDeselectAll())) << e.page;
        EXPECT_TRUE(enabled(window->EditSelectAll())) << e.page;
        EXPECT_FALSE(enabled(window->ManageReferenceImages())) << e.page;
        EXPECT_TRUE(enabled(window->FileSaveShow())) << e.page;
    }
    Focus().rig = true;
    // The loop ended on page 13, so going to 0 is a real change and sends the signal that
    // refreshes the menus. Setting the page already shown would send none.
    window->pageMain()->setCurrentIndex(0);
    EXPECT_TRUE(enabled(window->EditDeselectAll()));
}

TEST_F(Menus, AChoiceIsCheckedAgainstTheStateAtThatMoment)
{
    record(QStringLiteral("windAddFixtures"));
    window->pageMain()->setCurrentIndex(0);
    window->RefreshMenus();
    // The page changes behind a refresh that left the item enabled.
    window->pageMain()->blockSignals(true);
    // With its signals blocked the page widget does not announce the change, so the item keeps the
    // enabled state it had on page 0. Choosing it must still fail, because the state has to be
    // worked out anew at the moment of the choice.
    window->pageMain()->setCurrentIndex(1);
    window->pageMain()->blockSignals(false);
    EXPECT_FALSE(window->ChooseMenuItem(QStringLiteral("EditAddFixtures")));
    EXPECT_TRUE(opened.isEmpty());
    // Back on the right page the same choice opens the dialog. This shows that the refusal came
    // from the page and not from the command.
    window->pageMain()->setCurrentIndex(0);
    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("EditAddFixtures")));
    EXPECT_EQ(opened, QStringList{QStringLiteral("windAddFixtures")});
}

TEST_F(Menus, ATrackingComputationBlocksTheConsoleImports)
{
    // This worker keeps running until it is cancelled, so the computation is sure to be in
    // progress while the items are checked.
    auto worker = std::make_shared<EndlessWorker>();
    window->StartTrackedCueDataThread(worker);
    window->RefreshMenus();
    for (const auto& item :
         {window->ImportConsoleDataEOSCSV(), window->ImportConsoleDataGrandMA(), window->ImportConsoleDataGrandMA2(),
          window->ImportConsoleDataGrandMA3(), window->ImportConsoleDataWholeHog2(), window->ImportConsoleDataVx76(),
          window->ImportConsoleDataHog4XML(), window->FileImportShow(), window->ManageConsoleData()})
        EXPECT_FALSE(enabled(item)) << item->Name.toStdString();
    // Page Setup stays on through its own auto-enable flag.
    for (const auto& item : {window->ImportConsoleDataCueListCSV(), window->ImportTextFile(), window->ImportLightwrightv5(),
                             window->ImportGoboLibrary(), window->FilePageSetup()})
        EXPECT_TRUE(enabled(item)) << item->Name.toStdString();
    // The worker has to be cancelled before waiting, as it would not end by itself. The wait is
    // limited to 2000 ms so that a stuck thread fails the test instead of hanging it.
    worker->Cancel();
    ASSERT_TRUE(worker->Wait(2000));
    // This is where the window notices that the thread has ended. The menus are not refreshed by
    // hand afterwards, so the next line also proves that this call does it.
    window->CheckTrackedCueDataThread();
    EXPECT_TRUE(enabled(window->ImportConsoleDataGrandMA2()));
}

TEST_F(Menus, ChangedFieldFlagsItemFollowsThePreference)
{
    window->RefreshMenus();
    // The text names what a choice would do, not the present state: "Hide" while the flags are
    // shown, "Show" while they are hidden.
    EXPECT_EQ(window->EditShowHideChangedFieldFlags()->Text, QStringLiteral("Hide Changed Field Flags"));
    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("EditShowHideChangedFieldFlags")));
    EXPECT_FALSE(modPreferences::pShowChangedFieldMarkers);
    EXPECT_EQ(window->EditShowHideChangedFieldFlags()->Text, QStringLiteral("Show Changed Field Flags"));
    EXPECT_EQ(ViewCalls(), QStringList{QStringLiteral("viewRigData: UpdateFixtureList")});
    // The second choice proves that the command toggles, and it also returns the shared preference
    // to the value it had at the start.
    window->ChooseMenuItem(QStringLiteral("EditShowHideChangedFieldFlags"));
    EXPECT_TRUE(modPreferences::pShowChangedFieldMarkers);
}

TEST_F(Menus, SelectAllGoesToTheViewOfThePageShown)
{
    // Pages 0, 2 and 4 each have a view that can select. Page 1 does not, so the action answers
    // false and no request may appear for it in the list below.
    for (int page : {0, 2, 4, 1}) {
        window->pageMain()->setCurrentIndex(page);
        const bool acted = window->_EditSelectAll_Action();
        EXPECT_EQ(acted, page != 1) << page;
        window->_EditDeselectAll_Action();
    }
    EXPECT_EQ(ViewCalls(),
              (QStringList{"viewRigData: Select All", "viewRigData: Deselect All", "viewPresetDocumentation: Select All",
                           "viewPresetDocumentation: Deselect All", "viewCueList: Select All", "viewCueList: Deselect All"}));
}

TEST_F(Menus, DialogsWithoutAnEntryLogAndShowNothing)
{
    // A class the program never installs.
    const QString dialog = QStringLiteral("dlogNotInTheProgram");
    DebugLog::Capture log;
    // Opening a dialog that has no factory must give an invalid QVariant and a single log line,
    // with no message to the user.
    EXPECT_FALSE(MainWindowDialogs::Open(dialog, *window).isValid());
    EXPECT_EQ(log.lines(), QStringList{MainWindowDialogs::NotAvailableLogLine(dialog)});
    EXPECT_EQ(log.lines().first(), QStringLiteral("windMain: dlogNotInTheProgram is not available yet"));
    record(QStringLiteral("dlogUniverses"));
    window->Menu_ManageUniverses();
    EXPECT_EQ(opened, QStringList{QStringLiteral("dlogUniverses")});
    // Setting an empty factory takes the entry out again, so the dialog counts as unavailable
    // rather than as one with a function that cannot be called.
    MainWindowDialogs::SetFactory(QStringLiteral("dlogUniverses"), {});
    EXPECT_FALSE(MainWindowDialogs::HasFactory(QStringLiteral("dlogUniverses")));
}

TEST_F(Menus, ConsoleDataManagerHidesTheUsageColumnEvenWithoutADialog)
{
    // No factory is recorded in this test. The action must still succeed and send its request to
    // the effect view, so the hiding cannot depend on what a dialog answers.
    EXPECT_TRUE(window->_ManageConsoleData_Action());
    EXPECT_EQ(ViewCalls(), QStringList{QStringLiteral("viewEffectData: HideUsageColumn")});
}

TEST_F(Menus, Vx76PushReportsTheMissingApplication)
{
    // The dialog's answer decides about the message. False must stay quiet, and true must bring up
    // the notice that the application is not running.
    record(QStringLiteral("dlogVx76"), false);
    EXPECT_TRUE(window->_ConsoleVx76_Action());
    EXPECT_TRUE(prompts.messages().isEmpty());
    record(QStringLiteral("dlogVx76"), true);
    EXPECT_TRUE(window->_ConsoleVx76_Action());
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Vx76 Application is not running.")});
}

TEST_F(Menus, Vx76ImportVariantFollowsTheAltKey)
{
    record(QStringLiteral("ImportConsoleDataVx76XML"));
    // Sets the modifiers the command will see, without any real key press. With Alt held the
    // import must be called with false, without it with true.
    KeyboardState::SetEventKeys(Qt::AltModifier);
    prompts.answerFile(QStringLiteral("/tmp/show.xml"));
    window->_ImportConsoleDataVx76_Action();
    KeyboardState::SetEventKeys(Qt::NoModifier);
    // Each import asks for a file once, so an answer is supplied ahead of each of the two calls.
    prompts.answerFile(QStringLiteral("/tmp/show.xml"));
    window->_ImportConsoleDataVx76_Action();
    EXPECT_EQ(opened, (QStringList{"ImportConsoleDataVx76XML false", "ImportConsoleDataVx76XML true"}));
}

TEST_F(Menus, ResizeImagesOffersThePhotosOfThePage)
{
    // The answer true stands for confirming the dialog, which must be followed by the progress
    // dialog with the same number.
    record(QStringLiteral("dlogResizeImages"), true);
    record(QStringLiteral("dlogResizeProgress"));
    // Of these seven pages just two lead to a dialog: page 2 passes 0 and page 4 passes 1. On the
    // others the command must do nothing, even when called directly past the disabled item.
    for (int page : {0, 1, 2, 3, 4, 12, 13}) {
        window->pageMain()->setCurrentIndex(page);
        window->Menu_EditResizeImages();
    }
    EXPECT_EQ(opened, (QStringList{"dlogResizeImages 0", "dlogResizeProgress 0", "dlogResizeImages 1", "dlogResizeProgress 1"}));
    opened.clear();
    // With the dialog declined, the progress dialog must not follow.
    record(QStringLiteral("dlogResizeImages"), false);
    window->pageMain()->setCurrentIndex(4);
    window->Menu_EditResizeImages();
    EXPECT_EQ(opened, QStringList{"dlogResizeImages 1"});
}

TEST_F(Menus, ClearingChangedFieldFlagsAsksFirst)
{
    // The refusal is tried first, while the list of requests is still empty, so a single request
    // would show that the flags were cleared in spite of Cancel.
    prompts.answerDialog(Prompts::Button::Cancel);
    window->Menu_EditClearChangedFieldFlags();
    const Prompts::Dialog d = prompts.lastDialog();
    EXPECT_EQ(d.message, QStringLiteral("Are you sure you want to clear the changed field flags ? "));
    EXPECT_EQ(d.explanation, QStringLiteral("You will not be unable to undo this action. "));
    EXPECT_EQ(d.actionCaption, QStringLiteral("Clear"));
    EXPECT_TRUE(d.cancelVisible);
    EXPECT_FALSE(d.alternateVisible);
    EXPECT_TRUE(ViewCalls().isEmpty());
    // Gives the history a known last entry. If it still reads "Undo Edit" after the clearing, the
    // clearing has neither added a command of its own nor emptied the history.
    CommandHistory::ExecuteCommand(std::make_shared<CmdNamed>(QStringLiteral("Edit")));
    prompts.answerDialog(Prompts::Button::Action);
    window->Menu_EditClearChangedFieldFlags();
    EXPECT_EQ(ViewCalls(), QStringList{QStringLiteral("viewRigData: ClearChangedFieldMarkers")});
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit"));
}

TEST_F(Menus, ImportFromAnotherShowNeedsASavedShow)
{
    record(QStringLiteral("modORVImport.ImportORVDocument"));
    // With unsaved changes the command must stop at the message and not reach the import. Marking
    // the show as unchanged is all that is needed to let the second attempt through.
    window->MakeShowDocumentDirty();
    window->Menu_FileImportShow();
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("You must save your document before you can import from another show document.")});
    EXPECT_TRUE(opened.isEmpty());
    window->SetContentsChanged(false);
    window->Menu_FileImportShow();
    EXPECT_EQ(opened, QStringList{QStringLiteral("modORVImport.ImportORVDocument")});
}

TEST_F(Menus, SplitPresetAndReportListGoToThisWindowsViews)
{
    // Two direct calls, two requests: each action must reach its own view, in the order in which
    // they were called.
    window->_EditSplitPreset_Action();
    window->_ReportsRefreshReportList_Action();
    EXPECT_EQ(ViewCalls(), (QStringList{"viewPresetDocumentation: Split Preset", "viewReportPreview: RefreshReportList"}));
}

TEST_F(Menus, ReferenceImagesWindowIsReusedWhileOpen)
{
    // Nothing is loaded yet. Both a plain ID and a negative one must give null rather than fail.
    EXPECT_EQ(window->GetReferenceImage(0), nullptr);
    EXPECT_EQ(window->GetReferenceImage(-1), nullptr);
    window->Menu_ManageReferenceImages();
    // A QPointer turns null by itself when its object is deleted, so it can be tested later
    // without touching freed memory.
    QPointer<windReferenceImages> first = window->ReferenceImagesWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(CaptionsFit(first));
    window->Menu_ManageReferenceImages();
    EXPECT_EQ(window->ReferenceImagesWindow(), first.data());
    // Deletes the window behind the main window's back. The main window must then answer null and
    // not a stale pointer.
    delete first.data();
    EXPECT_EQ(window->ReferenceImagesWindow(), nullptr);
    window->Menu_ManageReferenceImages();
    // Checked against null and not against the old window, because a new object may be given the
    // address of the deleted one.
    EXPECT_NE(window->ReferenceImagesWindow(), nullptr);
}

} // namespace

namespace {

TEST_F(Menus, ReferenceImagesLoadFromTheShowInLoadOrder)
{
    // Three rows chosen for the edge cases: two share the ID 7 and one has a negative ID.
    ASSERT_TRUE(window->ShowDB()->SQLExecute(
        QStringLiteral("INSERT INTO ReferenceImages (ImageRefID, ImageTitle, UUID) VALUES (7, 'Stage left', 'A1');"
                       "INSERT INTO ReferenceImages (ImageRefID, ImageTitle, UUID) VALUES (7, 'Second seven', 'A2');"
                       "INSERT INTO ReferenceImages (ImageRefID, ImageTitle, UUID) VALUES (-1, 'Negative', 'A3')")));
    struct Counter : IMessageObserver {
        // Counts the notifications. Loading three rows must send one for the whole load, not one
        // for each row.
        void NotificationReceived(const QString&, const QVariant&) override { ++reloads; }
        int reloads = 0;
    } counter;
    window->CreateReferenceImageCache();
    window->ReferenceImageCache()->RegisterObserver(&counter);
    window->ReferenceImageCache()->LoadCache(window->ShowDB());
    EXPECT_EQ(counter.reloads, 1);
    ASSERT_TRUE(window->GetReferenceImage(7));
    // For a doubled ID the row loaded first wins, so 7 finds "Stage left" and not "Second seven".
    EXPECT_EQ(window->GetReferenceImage(7)->ImageTitle, QStringLiteral("Stage left"));
    // A row with the ID -1 exists, yet looking it up must give null. The window's list still shows
    // all 3 rows, so the rule applies to the lookup and not to the loading.
    EXPECT_EQ(window->GetReferenceImage(-1), nullptr);
    EXPECT_EQ(window->GetReferenceImage(8), nullptr);
    window->Menu_ManageReferenceImages();
    ASSERT_TRUE(window->ReferenceImagesWindow());
    EXPECT_EQ(window->ReferenceImagesWindow()->listImages->ListCount(), 3);
    // It shows the program's menu bar, whose Undo follows the one history.
    ASSERT_TRUE(window->ReferenceImagesWindow()->MenuBar());
    QAction* undo = window->ReferenceImagesWindow()->MenuBar()->findChild<QAction*>(QStringLiteral("EditUndo"));
    ASSERT_TRUE(undo);
    EXPECT_EQ(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    // Closing the show closes its reference images window.
    QPointer<windReferenceImages> images = window->ReferenceImagesWindow();
    window->close();
    // Closing may delete the window or just hide it. The pointer is null in the first case and the
    // window invisible in the second, and both pass.
    EXPECT_FALSE(images && images->isVisible());
}

} // namespace

namespace {

class FocusedList : public QWidget, public MenuCommandTarget {
public:
    using QWidget::QWidget;
    QStringList taken;
    bool MenuCommand(const QString& itemName) override
    {
        if (itemName != QLatin1String("EditSelectAll"))
            return false;
        taken << itemName;
        return true;
    }
};

TEST_F(Menus, TheFocusedControlTakesACommandFirst)
{
    auto* list = new FocusedList(window->RigDataView());
    list->setFocusPolicy(Qt::StrongFocus);
    // A child created after its parent was shown stays hidden until it is shown itself, and a
    // hidden widget cannot hold the keyboard focus.
    list->show();
    list->setFocus();
    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("EditSelectAll")));
    EXPECT_EQ(list->taken, QStringList{QStringLiteral("EditSelectAll")});
    // No view may have been asked as well: once the control has taken the command, the search must
    // stop.
    EXPECT_TRUE(ViewCalls().isEmpty());
    // What the control does not take goes on to the window's handlers.
    Focus().rig = true;
    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("EditDeselectAll")));
    EXPECT_EQ(ViewCalls(), QStringList{QStringLiteral("viewRigData: Deselect All")});
}

TEST_F(Menus, MenusAddedToTheSharedBarAppearAfterARebuild)
{
    auto bar = MenuBar1::ImplicitInstance();
    auto scripts = MenuItem::Make(QStringLiteral("Scripts"));
    scripts->Name = QStringLiteral("ScriptsMenu");
    auto entry = MenuItem::Make(QStringLiteral("Fog & Haze"));
    entry->Name = QStringLiteral("ScriptFog");
    // Marks the text as literal, so its "&" is to be shown and not taken as the sign of an access
    // key. On the action it must therefore be doubled.
    entry->LiteralText = true;
    scripts->Append(entry);
    // Puts the menu just before the last one. With ten menus that is index 9, and Help moves on to
    // 10. The bar then holds eleven, so removing at 11 - 2 = 9 takes out this same menu.
    bar->Insert(bar->Count() - 1, scripts);
    window->RebuildMenuBar();
    ASSERT_TRUE(window->MenuAction(QStringLiteral("ScriptFog")));
    EXPECT_EQ(window->MenuAction(QStringLiteral("ScriptFog"))->text(), QStringLiteral("Fog && Haze"));
    ASSERT_TRUE(window->MenuAction(QStringLiteral("FileSaveShow")));
    // The bar is shared, and another test counts its items and top menus, so the addition must be
    // removed again. The rebuild then has to drop the action too.
    bar->Remove(bar->Count() - 2);
    window->RebuildMenuBar();
    EXPECT_FALSE(window->MenuAction(QStringLiteral("ScriptFog")));
}

TEST_F(Menus, AFocusedListSelectsAllItsRows)
{
    auto* list = new ListSheet(window->RigDataView());
    list->Cols(2);
    for (int i = 0; i < 3; ++i)
        list->AddRow({QStringLiteral("a"), QStringLiteral("b")});
    // With type 1 several rows may be selected at once, and with type 0, used further down, just
    // one.
    list->SelectionType(1);
    list->show();
    list->setFocus();
    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("EditSelectAll")));
    EXPECT_TRUE(list->Selected(0));
    EXPECT_TRUE(list->Selected(2));
    EXPECT_TRUE(ViewCalls().isEmpty());
    // A list of one row at a time takes the command and selects nothing more.
    list->SelectNone();
    list->SelectionType(0);
    // The answer is still true although no row changes. Were it false, the command would go on to
    // the page's view and select everything there instead.
    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("EditSelectAll")));
    EXPECT_FALSE(list->Selected(0));
    EXPECT_FALSE(list->Selected(2));
    EXPECT_TRUE(ViewCalls().isEmpty());
}

TEST_F(Menus, AFocusedTextFieldDoesItsOwnEditing)
{
    // A plain Qt line edit does not implement MenuCommandTarget, so the window has to translate
    // these commands for it.
    auto* field = new QLineEdit(window->RigDataView());
    field->setText(QStringLiteral("Spot"));
    field->show();
    field->setFocus();
    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("EditSelectAll")));
    EXPECT_EQ(field->selectedText(), QStringLiteral("Spot"));
    // Clear works on the selection, which the step before made the whole text, so the field must
    // end up empty and the rig view must not be asked.
    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("EditClear")));
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(ViewCalls().isEmpty());
}

} // namespace
