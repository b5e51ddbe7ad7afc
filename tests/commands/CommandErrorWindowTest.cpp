// The command error window is modal to the user, but the program's timers go
// on while it is up: a running script's data commands are carried out by its
// command timer then, and make commands of their own. The undone or redone
// command has taken its new place before the window opens, so such a command
// lands above it and ends what can be redone.

#include "app/App.h"
#include "app/AppScriptViewCommands.h"
#include "commands/CmdEditStringField.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CommandHistory.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/dlogCommandError.h"
#include "mainwindow/windMain.h"
#include "platform/lua/LuaScript.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/ScriptUICommandDispatcher.h"
#include "scripting/host/modScriptHostAPI.h"
#include "support/ShowWindowFixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class CommandErrorWindow : public ShowWindowTest {
protected:
    void SetUp() override
    {
        ShowWindowTest::SetUp();
        ASSERT_TRUE(window);
        // As start-up installs it: the real window, shown modally.
        CommandHistory::SetErrorPresenter(&dlogCommandError::Present);
        ScriptUICommandDispatcher::Host host;
        host.OtherGroups = [](CScriptRuntime& r, const std::shared_ptr<CScriptUICommand>& c) {
            return AppScriptViewCommands::Dispatch(App::instance(), r, *c);
        };
        ScriptUICommandDispatcher::SetHost(host);
        CScriptRuntime::SetHostAPIRegistrar([](LuaScript& lua) { modScriptHostAPI::RegisterScriptHostAPI(&lua); });
        modScriptHostAPI::SetShowOpen(true);
    }
    void TearDown() override
    {
        ScriptRuntimeRegistry::Current().StopAndJoinAll();
        CScriptRuntime::SetHostAPIRegistrar({});
        ScriptUICommandDispatcher::SetHost({});
        CommandHistory::SetErrorPresenter(nullptr);
        ShowWindowTest::TearDown();
    }
    void sql(const QString& text) { ASSERT_TRUE(window->ShowDB()->SQLExecute(text)) << text.toStdString(); }
    QString stored(const QString& query)
    {
        auto rs = window->ShowDB()->SQLSelect(query);
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->StringValue() : QStringLiteral("<none>");
    }
};

TEST_F(CommandErrorWindow, AScriptsSaveWhileAnUndoShowsItsErrorsIsTheNextUndoAndEndsTheRedo)
{
    sql(QStringLiteral("INSERT INTO Fixtures (UUID, Channel, Purpose, ChangedFields) VALUES ('F1', 1, 'Wash', '')"));
    sql(QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, PresetType, PresetID, Notes) VALUES ('P1', 'Color', '1', "
                       "'before')"));
    auto edit = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Edit Purpose cell"), false);
    edit->AppendCommand(std::make_shared<CmdEditStringField>(QStringLiteral("F1"), QStringLiteral("Key"),
                                                             QStringLiteral("Purpose"), QStringLiteral("Purpose"), 1));
    CommandHistory::ExecuteCommand(edit);
    ASSERT_EQ(stored(QStringLiteral("SELECT Purpose FROM Fixtures")), QStringLiteral("Key"));
    // The undo's write is refused, so its errors are shown.
    sql(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Fixtures BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    QPlainTextEdit output;
    auto script = std::make_shared<CScriptRuntime>(
        QStringLiteral("PresetInfo:SavePreset({UUID = 'P1', Notes = 'from the script'})"), window.data(), &output);
    bool sawWindow = false;
    QString shownText;
    // Runs inside the error window's modal loop: the script starts, its save
    // goes through, and then the user closes the window with OK.
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<dlogCommandError*>(QApplication::activeModalWidget());
        if (!dialog || sawWindow)
            return;
        sawWindow = true;
        shownText = dialog->textErrors->toPlainText();
        script->RunScript();
        EXPECT_TRUE(QTest::qWaitFor([&] { return script->IsScriptFinished(); }, 10000));
        QTest::qWait(50);
        EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Script SavePreset"));
        QTest::mouseClick(dialog->pushOK, Qt::LeftButton);
    });
    watcher.start();
    CommandHistory::UndoCommand();
    watcher.stop();

    ASSERT_TRUE(sawWindow);
    EXPECT_TRUE(shownText.contains(QStringLiteral("refused"))) << shownText.toStdString();
    EXPECT_EQ(stored(QStringLiteral("SELECT Notes FROM PresetData_PresetInfo WHERE UUID = 'P1'")), "from the script");
    // The script's save is the newest change; the refused undo of the edit
    // waits under it, and nothing is there to be redone over it.
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Script SavePreset"));
    EXPECT_FALSE(CommandHistory::CanRedo());
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(QStringLiteral("SELECT Notes FROM PresetData_PresetInfo WHERE UUID = 'P1'")), "before");
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Purpose cell"));
    sql(QStringLiteral("DROP TRIGGER refuse"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(QStringLiteral("SELECT Purpose FROM Fixtures")), QStringLiteral("Wash"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo"));
}

} // namespace
