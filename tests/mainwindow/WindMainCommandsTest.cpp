#include "NewShowWindowTest.h"

#include "commands/CommandHistory.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/MenuBar1.h"
#include "platform/menus/MenuEnabling.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/menus/MenuItem.h"
#include "platform/widgets/StatusBar.h"
#include "presets/reconciliation/modReconciliation.h"
#include "platform/widgets/FwListBox.h"
#include "records/console/CConsoleFixtureProfile.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "rig/console/cntConsolePatch.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

// ---- Clearing the reconciliation state ----

class ClearReconciliation : public NewShowWindowTest {
protected:
    std::shared_ptr<CPresetData_PresetInfo> addEntry(bool channelEntry, int64_t presetState, int64_t channelState, bool unused)
    {
        auto e = std::make_shared<CPresetData_PresetInfo>(window->ShowDB(), CPresetData_PresetInfo::kTableName);
        e->IsChannelEntry = channelEntry;
        e->PresetName = QStringLiteral("Entry");
        e->Notes = QStringLiteral("kept notes");
        e->Reconcilliation_PresetState = presetState;
        e->Reconcilliation_ChannelState = channelState;
        e->PresetUnused = unused;
        e->Save();
        EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
        return e;
    }
    CPresetData_PresetInfo stored(const QString& uuid) const
    {
        return CPresetData_PresetInfo(uuid, window->ShowDB(), CPresetData_PresetInfo::kTableName);
    }
};

TEST_F(ClearReconciliation, ResetsEveryStateAsOneUndoableStep)
{
    const auto unusedPreset = addEntry(false, 3, 0, true);
    const auto channel = addEntry(true, 0, 2, false);
    const auto unusedChannel = addEntry(true, 1, 3, true);
    const auto untouched = addEntry(false, 0, 0, true);
    CommandHistory::ClearCommandHistory();

    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("EditMenuClearReconciliationState")));

    for (const auto& e : {unusedPreset, channel, unusedChannel}) {
        const CPresetData_PresetInfo now = stored(e->GetUUID());
        EXPECT_EQ(now.Reconcilliation_PresetState, 0);
        EXPECT_EQ(now.Reconcilliation_ChannelState, 0);
        EXPECT_FALSE(now.PresetUnused);
        EXPECT_EQ(now.Notes, QStringLiteral("kept notes"));
    }
    // An entry without a state keeps its unused flag.
    EXPECT_TRUE(stored(untouched->GetUUID()).PresetUnused);
    EXPECT_EQ(modReconciliation::ReconciliationLog(), QStringList{"---- Cleared Reconciliation State ----"});
    ASSERT_TRUE(CommandHistory::CanUndo());
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Clear Reconciliation State"));
    EXPECT_EQ(window->EditUndo()->Text, QStringLiteral("Undo Clear Reconciliation State"));

    CommandHistory::UndoCommand();
    EXPECT_FALSE(CommandHistory::CanUndo());
    const CPresetData_PresetInfo back = stored(unusedPreset->GetUUID());
    EXPECT_EQ(back.Reconcilliation_PresetState, 3);
    EXPECT_TRUE(back.PresetUnused);
    EXPECT_EQ(stored(channel->GetUUID()).Reconcilliation_ChannelState, 2);
    const CPresetData_PresetInfo both = stored(unusedChannel->GetUUID());
    EXPECT_EQ(both.Reconcilliation_PresetState, 1);
    EXPECT_EQ(both.Reconcilliation_ChannelState, 3);
    EXPECT_TRUE(both.PresetUnused);
}

TEST_F(ClearReconciliation, AShowWithoutStatesAddsNoUndoStep)
{
    addEntry(false, 0, 0, true);
    CommandHistory::ClearCommandHistory();
    window->Menu_ClearReconciliationState();
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_TRUE(window->EditUndo() && window->EditUndo()->Text == QStringLiteral("Can't Undo"));
    // An empty show too.
    window->ShowDB()->SQLExecute(QStringLiteral("DELETE FROM PresetData_PresetInfo"));
    window->Menu_ClearReconciliationState();
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// ---- Tab shortcuts from the dispatcher ----

// ---- Console fixture profiles ----

// With the application's menu handlers, which answer Edit > Undo and Redo.
class ApplicationMenus : public NewShowWindowTest {
protected:
    void SetUp() override
    {
        App::instance().RegisterMenuHandlers();
        NewShowWindowTest::SetUp();
    }
    void TearDown() override
    {
        MenuHandlerTable::Application().Clear();
        MenuEnabling::SetApplicationStep({});
        NewShowWindowTest::TearDown();
    }
};

// The profile commands refresh the console patch page of the show, found when
// Edit > Undo or Redo runs them.
TEST_F(ApplicationMenus, UndoAndRedoOfAProfileDeleteRefillTheConsolePatchPagesProfileList)
{
    CConsoleFixtureProfile profile(window->ShowDB(), QString::fromLatin1(CConsoleFixtureProfile::kTable));
    profile.Title = QStringLiteral("Spot 1");
    profile.Save();
    ASSERT_FALSE(profile.Error());
    cntConsolePatch* page = window->viewConsolePatch();
    page->UserActionDispatch(QStringLiteral("Command Display Console Profile List"));
    ASSERT_EQ(page->listConsoleProfiles()->ListCount(), 1);
    page->listConsoleProfiles()->ListIndex(0);
    prompts.answerDialog(Prompts::Button::Action);
    page->UserActionDispatch(QStringLiteral("Delete Console Profile"));
    EXPECT_EQ(page->listConsoleProfiles()->ListCount(), 0);

    ASSERT_TRUE(window->ChooseMenuItem(QStringLiteral("EditUndo")));
    ASSERT_EQ(page->listConsoleProfiles()->ListCount(), 1);
    EXPECT_EQ(page->listConsoleProfiles()->Cell(0, 0), QStringLiteral("Spot 1"));
    ASSERT_TRUE(window->ChooseMenuItem(QStringLiteral("EditRedo")));
    EXPECT_EQ(page->listConsoleProfiles()->ListCount(), 0);
}

TEST_F(NewShowWindowTest, ATabShortcutOnTheSelectedTabChangesNothing)
{
    window->UserActionDispatch(QStringLiteral("View Cue List"));
    EXPECT_EQ(window->CurrentPage(), 4);
    window->UserActionDispatch(QStringLiteral("Toolbutton CueView"));
    window->StatusBar_SetGeneralStatus(QStringLiteral("before"));
    // Already selected: no inner tab change, so the status stays.
    window->UserActionDispatch(QStringLiteral("View Cue List"));
    EXPECT_EQ(window->CurrentPage(), 13);
    EXPECT_EQ(window->sbarStatus()->PartText(0), QStringLiteral("before"));
    // From another tab the remembered cue list page comes back.
    window->UserActionDispatch(QStringLiteral("View Wheel Loads"));
    EXPECT_EQ(window->CurrentPage(), 1);
    window->StatusBar_SetGeneralStatus(QStringLiteral("before"));
    window->UserActionDispatch(QStringLiteral("view cue list"));
    EXPECT_EQ(window->CurrentPage(), 13);
    EXPECT_EQ(window->sbarStatus()->PartText(0), QString());
}

// ---- Submenus ----

// A submenu is only a way to its entries: it opens whenever one of them can
// be chosen, whatever its own flag says.
TEST_F(NewShowWindowTest, ASubmenuOpensWhileOneOfItsEntriesCanBeChosen)
{
    window->RefreshMenus();
    ASSERT_TRUE(window->ExportPhotos()->Enabled);
    EXPECT_TRUE(window->MenuAction(QStringLiteral("FileExport"))->isEnabled());
    EXPECT_TRUE(window->MenuAction(QStringLiteral("FileImportConsoleData"))->isEnabled());

    // The help entries that the application adds make the help item a submenu.
    MenuItem::Ptr help = window->HelpApplicationName();
    // The bar is shared by the whole run: keep what an earlier start added.
    const std::vector<MenuItem::Ptr> kept = help->Children();
    help->RemoveAll();
    auto guide = MenuItem::Make(QStringLiteral("Online User Guide..."));
    help->Append(guide);
    window->RebuildMenuBar();
    EXPECT_TRUE(window->MenuAction(QStringLiteral("HelpApplicationName"))->isEnabled());
    guide->AutoEnable = false;
    window->RefreshMenus();
    EXPECT_FALSE(window->MenuAction(QStringLiteral("HelpApplicationName"))->isEnabled());
    help->RemoveAll();
    for (const MenuItem::Ptr& entry : kept)
        help->Append(entry);
    window->RebuildMenuBar();
}

// ---- Script actions popup ----

class ScriptPopup : public NewShowWindowTest {
protected:
    QList<MainWindowServices::Script> scripts;
    QStringList stopped;
    MenuItem::Ptr popped;
    QString choose;

    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        auto& links = MainWindowServices::Current();
        links.Scripts = [this] { return scripts; };
        links.StopAllScripts = [this] { stopped << QStringLiteral("all"); };
        links.StopScriptByIndex = [this](int i) { stopped << QString::number(i); };
        MenuItem::SetPopupHandler([this](const MenuItem::Ptr& root) -> MenuItem::Ptr {
            popped = root;
            for (const auto& c : root->Children())
                if (!choose.isEmpty() && c->Tag.toString() == choose)
                    return c;
            return nullptr;
        });
    }
    QStringList entries() const
    {
        QStringList out;
        for (const auto& c : popped->Children())
            out << c->Text + QStringLiteral(" [") + c->Tag.toString() + QStringLiteral("]");
        return out;
    }
};

TEST_F(ScriptPopup, LoadedScriptsGiveASeparatorAndOnlyRunningOnesAnEntry)
{
    scripts = {{QStringLiteral("Fog"), false}, {QStringLiteral("Haze"), false}};
    window->BuildContextMenuStatusBarMode();
    ASSERT_TRUE(popped);
    EXPECT_EQ(popped->Name, QStringLiteral("ScriptsActionsMenu"));
    EXPECT_EQ(entries(), (QStringList{"Stop ALL Scripts [StopALLScripts]", "- []"}));
    // Dismissed: nothing is stopped.
    EXPECT_TRUE(stopped.isEmpty());
}

TEST_F(ScriptPopup, RunningScriptsOfTheSameNameAreToldApartByIndex)
{
    scripts = {{QStringLiteral("Chase"), true}, {QStringLiteral("Idle"), false}, {QStringLiteral("Chase"), true}};
    choose = QStringLiteral("StopScript:2");
    window->sbarStatus_ClickedPart(4);
    EXPECT_EQ(entries(), (QStringList{"Stop ALL Scripts [StopALLScripts]", "- []", "Stop Script: Chase [StopScript:0]",
                                      "Stop Script: Chase [StopScript:2]"}));
    EXPECT_EQ(stopped, QStringList{QStringLiteral("2")});
    // The separator carries no tag and stops nothing.
    choose = QString();
    window->sbarStatus_ClickedPart(4);
    EXPECT_EQ(stopped, QStringList{QStringLiteral("2")});
}

} // namespace
