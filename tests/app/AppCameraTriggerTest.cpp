/*
 * Drives camera shots through the application and checks when one becomes a pending cue request.
 * The fixture connects the script trigger to a Lua script that loops for ever, so a started script
 * keeps running until the test stops it. The tests then take shots with and without an open show
 * window and compare the size of PendingCueRequests() with the state of the scripts.
 */
#include "AppTestFixture.h"

#include "devices/camera/modCameraControl.h"
#include "devices/camera/modCameraScriptTrigger.h"
#include "platform/runtime/DebugLog.h"
#include "scripting/CScript.h"
#include "scripting/CScriptRuntime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

namespace {

// The camera's script trigger runs the user's script through the
// application: a shot counts only when this call started the script.
class AppCameraTrigger : public AppTestFixture {
protected:
    QPointer<windMain> window;
    std::shared_ptr<CScript> script = std::make_shared<CScript>();

    void SetUp() override
    {
        AppTestFixture::SetUp();
        modCameraControl::InitCameraControl();
        script->Name = QStringLiteral("Shoot.lua");
        // The endless loop leaves no race: a second shot meets a running script, however slow the
        // machine is.
        script->ScriptText = QStringLiteral("while true do end");
        app.mScriptArray = {script};
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_SCRIPT_TRIGGER);
        // The connected name differs from the script's name only in case, so every shot here also
        // relies on a lookup that ignores case.
        modCameraScriptTrigger::ScriptTrigger_Connect(QStringLiteral("shoot.LUA"));
    }
    void TearDown() override
    {
        // The script does not end by itself. It has to be stopped, and its end waited for, before
        // the camera and the application it uses are taken down.
        app.StopAllScripts();
        waitUntil([this] { return script->IsScriptFinished(); });
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_NONE);
        modCameraControl::Close();
        AppTestFixture::TearDown();
    }
    template <typename F>
    static void waitUntil(F done)
    {
        QElapsedTimer clock;
        clock.start();
        // Gives up after 3000 ms without failing the test, so a caller that depends on the
        // condition has to check it afterwards.
        while (!done() && clock.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST_F(AppCameraTrigger, AShotWhileTheTriggerScriptStillRunsFailsAndQueuesNothing)
{
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    modCameraControl::CaptureNewCueImage("1", "5");
    ASSERT_EQ(modCameraControl::PendingCueRequests().size(), 1u);
    waitUntil([this] { return script->ScriptRuntime() && script->ScriptRuntime()->IsInitialised(); });
    ASSERT_FALSE(script->IsScriptFinished());

    DebugLog::Capture log;
    modCameraControl::CaptureNewCueImage("1", "6");
    EXPECT_EQ(modCameraControl::PendingCueRequests().size(), 1u);
    EXPECT_TRUE(log.contains("Cue Photo : FAIL - Seq:1 Cue:6")) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(prompts.messages().isEmpty()) << "the running script is not reported";

    // Once it has ended, the next shot starts it anew.
    app.StopAllScripts();
    waitUntil([this] { return script->IsScriptFinished(); });
    modCameraControl::CaptureNewCueImage("1", "7");
    ASSERT_EQ(modCameraControl::PendingCueRequests().size(), 2u);
    EXPECT_EQ(modCameraControl::PendingCueRequests().back().CueNumber, "7");
}

TEST_F(AppCameraTrigger, OfTwoScriptsNamedAlikeTheFirstInListOrderTakesTheShot)
{
    auto twin = std::make_shared<CScript>();
    twin->Name = QStringLiteral("SHOOT.LUA");
    twin->ScriptText = QStringLiteral("while true do end");
    // Appended, so the list order is script, then twin; both names match the connected one when
    // case is ignored.
    app.mScriptArray.append(twin);
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    modCameraControl::CaptureNewTestShot();
    EXPECT_EQ(modCameraControl::PendingCueRequests().size(), 1u);
    EXPECT_TRUE(script->ScriptRuntime());
    EXPECT_FALSE(twin->ScriptRuntime());
    EXPECT_FALSE(twin->ScriptStarted);
}

TEST_F(AppCameraTrigger, AScriptThatCouldNotStartTakesNoShot)
{
    // Without a show the script has nowhere to run, though it was started before.
    script->ScriptStarted = true;
    // ScriptStarted is already true here, so a check of that flag alone would wrongly count this
    // shot.
    modCameraControl::CaptureNewTestShot();
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
    // Now the other way round: a show is open, but no script is left to match the name.
    app.mScriptArray.clear();
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    modCameraControl::CaptureNewTestShot();
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
}

} // namespace
