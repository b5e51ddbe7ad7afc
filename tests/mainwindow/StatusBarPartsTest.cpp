/*
 * Checks the parts of the main window's status bar: progress (1), camera (2), console link (3) and
 * mode with running scripts (4), their texts, pictures and click menus. The window asks the
 * functions in MainWindowServices for the state of links and scripts; the fixture replaces these
 * with functions that read its own fields, so a test changes a field and then calls the window
 * again. Menus are not shown: a popup handler keeps the menu and answers with the entry the test
 * has chosen, and the actions that follow are noted in a list.
 */
#include "RecordingViews.h"

#include "mainwindow/MainWindowServices.h"
#include "mainwindow/windMain.h"
#include "platform/files/AppResources.h"
#include "platform/menus/MenuItem.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/StatusBar.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>
#include <ostream>

namespace {

bool shows(const QImage& icon, const char* picture)
{
    // The null check comes first because two null images compare equal, so a picture that could
    // not be loaded would otherwise match an empty icon.
    return !icon.isNull() && icon == AppResources::Picture(QString::fromLatin1(picture), true);
}

class StatusParts : public ::testing::Test {
protected:
    MainWindowTestScope scope;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    std::unique_ptr<windMain> window;
    QList<MainWindowServices::Script> scripts;
    bool osc = false, telnet = false, camera = false;
    QStringList stopped;
    MenuItem::Ptr popped;
    QString choose;

    void SetUp() override
    {
        // The functions read the fixture's fields when they are called, not when they are
        // installed, so a change made in the middle of a test is seen by the next call.
        auto& links = MainWindowServices::Current();
        links.Scripts = [this] { return scripts; };
        links.OSCConnected = [this] { return osc; };
        links.TelnetConnected = [this] { return telnet; };
        links.CameraConnected = [this] { return camera; };
        links.StopAllScripts = [this] { stopped << QStringLiteral("all"); };
        links.StopScriptByIndex = [this](int i) { stopped << QString::number(i); };
        // Goes into the same list as the stopped scripts, so one comparison shows what was done
        // and that nothing else was.
        links.CaptureNewTestShot = [this] { stopped << QStringLiteral("test photo"); };
        // Plays the user's part. The menu is kept in popped for later checks, and the first entry
        // whose tag equals choose is returned as the one clicked; null, when no tag matches, means
        // the menu was left without a choice.
        MenuItem::SetPopupHandler([this](const MenuItem::Ptr& root) -> MenuItem::Ptr {
            popped = root;
            for (const auto& c : root->Children())
                if (c->Tag.toString() == choose)
                    return c;
            return nullptr;
        });
        // Built after the links are in place, because the window reads some of them while it is
        // being constructed, such as the camera state.
        window = std::make_unique<windMain>();
        // The unique_ptr owns the window; if closing it deleted it too, it would be freed twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    StatusBar* bar() const { return window->sbarStatus(); }
    // Gives one text per entry in the form "Text [Tag]", so a separator reads "- []". A menu must
    // have been popped up first, since popped is not checked for null here.
    QStringList entries() const
    {
        QStringList out;
        for (const auto& c : popped->Children())
            out << c->Text + QStringLiteral(" [") + c->Tag.toString() + QStringLiteral("]");
        return out;
    }
};

struct ProgressCase {
    int64_t percent;
    const char* picture; // empty: none
};
// GoogleTest finds this by argument type and uses it to name the case by its percentage in a
// failure message.
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.percent; }

class ProgressPicture : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressPicture, FollowsThePercentage)
{
    EXPECT_EQ(windMain::ProgressPictureName(GetParam().percent), QString::fromLatin1(GetParam().picture));
}

// The picture belongs to the highest step reached: 4 still gives 00, 14 gives 10, 29 gives 25 and
// 59 gives 50. Zero and below give no picture, 100 has its own for that exact value, and 101 falls
// back to 90.
INSTANTIATE_TEST_SUITE_P(Thresholds, ProgressPicture,
                         ::testing::Values(ProgressCase{-1, ""}, ProgressCase{0, ""}, ProgressCase{1, "Progress_00"},
                                           ProgressCase{4, "Progress_00"}, ProgressCase{5, "Progress_05"},
                                           ProgressCase{14, "Progress_10"}, ProgressCase{29, "Progress_25"},
                                           ProgressCase{30, "Progress_30"}, ProgressCase{59, "Progress_50"},
                                           ProgressCase{99, "Progress_90"}, ProgressCase{100, "Progress_100"},
                                           ProgressCase{101, "Progress_90"}));

TEST_F(StatusParts, ProgressSetsTextAndPicture)
{
    window->StatusBar_SetProgressStatus(QStringLiteral("Loading"), 55);
    EXPECT_EQ(bar()->PartText(1), QStringLiteral("Loading"));
    EXPECT_TRUE(shows(bar()->PartIcon(1), "Progress_50"));
    window->StatusBar_SetProgressStatus(QString(), 0);
    EXPECT_TRUE(bar()->PartIcon(1).isNull());
}

TEST_F(StatusParts, CameraPartKeepsTextAndPictureApart)
{
    // The state call changes the picture alone, so the text still says Disconnected beside a green
    // camera; the message call changes the text alone and puts the fixed prefix before it, even
    // when the message is empty.
    window->StatusBar_SetCameraState(true);
    EXPECT_TRUE(shows(bar()->PartIcon(2), "Green_Camera"));
    EXPECT_EQ(bar()->PartText(2), QStringLiteral("Camera Status : Disconnected"));
    window->StatusBar_SetCameraStatusMessage(QString());
    EXPECT_EQ(bar()->PartText(2), QStringLiteral("Camera Status : "));
    camera = true;
    windMain opened;
    // This window lives on the stack, so Qt must not delete it when it closes.
    opened.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(opened.sbarStatus()->PartText(2), QStringLiteral("Camera Status : Connected."));
    EXPECT_TRUE(shows(opened.sbarStatus()->PartIcon(2), "Green_Camera"));
}

TEST_F(StatusParts, ConsolePartFollowsTheLinks)
{
    // With an empty text the links decide: neither gives a red dot, OSC gives its name and a green
    // dot, and telnet wins over OSC as MA2.
    window->StatusBar_SetConsoleStatus(QString(), false);
    EXPECT_EQ(bar()->PartText(3), QStringLiteral("Console"));
    EXPECT_TRUE(shows(bar()->PartIcon(3), "Red_Dot"));
    osc = true;
    window->StatusBar_SetConsoleStatus(QString(), false);
    EXPECT_EQ(bar()->PartText(3), QStringLiteral("OSC"));
    EXPECT_TRUE(shows(bar()->PartIcon(3), "Green_Dot"));
    telnet = true;
    window->StatusBar_SetConsoleStatus(QString(), false);
    EXPECT_EQ(bar()->PartText(3), QStringLiteral("MA2"));
    osc = telnet = false;
    // When both links have dropped, the dot turns red but the last name stays, so MA2 is still
    // shown and not Console.
    window->StatusBar_SetConsoleStatus(QString(), false);
    EXPECT_EQ(bar()->PartText(3), QStringLiteral("MA2"));
    EXPECT_TRUE(shows(bar()->PartIcon(3), "Red_Dot"));
    osc = true;
    // A text that is given is shown as it is, and the dot then follows the flag: red here although
    // OSC is connected.
    window->StatusBar_SetConsoleStatus(QStringLiteral("Busy"), false);
    EXPECT_EQ(bar()->PartText(3), QStringLiteral("Busy"));
    EXPECT_TRUE(shows(bar()->PartIcon(3), "Red_Dot"));
}

TEST_F(StatusParts, ModePartShowsClickPatchAndRunningScriptsWithABlinkingIcon)
{
    window->StatusBar_SetModeStatus(QStringLiteral("Click Patch"), true);
    EXPECT_TRUE(shows(bar()->PartIcon(4), "ClickPatch"));
    window->StatusBar_SetModeStatus(QStringLiteral("Other"), true);
    EXPECT_TRUE(bar()->PartIcon(4).isNull());

    window->RigDataView()->SetInClickPatch(true);
    window->Action_TimerStatusCheck();
    EXPECT_EQ(bar()->PartText(4), QStringLiteral("Click Patch"));
    // Click patch is still on, so this also shows that running scripts take precedence over it.
    // One of the two scripts is running, hence the count of 1.
    scripts = {{QStringLiteral("A"), false}, {QStringLiteral("B"), true}};
    window->Action_TimerStatusCheck(); // blink now on
    EXPECT_EQ(bar()->PartText(4), QStringLiteral("1 Scripts running..."));
    EXPECT_TRUE(shows(bar()->PartIcon(4), "ScriptIconRed"));
    // The blink flips on each check: the first one above left it off, the second turned it on with
    // the red icon, and this one turns it off. One check more or less would swap the pictures.
    window->Action_TimerStatusCheck();
    EXPECT_TRUE(shows(bar()->PartIcon(4), "ScriptIcon"));
    scripts.clear();
    window->RigDataView()->SetInClickPatch(false);
    window->Action_TimerStatusCheck();
    EXPECT_EQ(bar()->PartText(4), QString());
    EXPECT_TRUE(bar()->PartIcon(4).isNull());
}

TEST_F(StatusParts, ScriptMenuListsRunningScriptsByIndex)
{
    window->sbarStatus_ClickedPart(4);
    ASSERT_TRUE(popped);
    EXPECT_EQ(popped->Text, QStringLiteral("Script Actions"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Stop ALL Scripts [StopALLScripts]")});

    // Loaded scripts that are not running still bring the separator, with nothing below it.
    scripts = {{QStringLiteral("First"), false}};
    // Since choose is still empty, the handler picks the separator, whose tag is empty too; the
    // list compared at the end shows that this does nothing.
    window->sbarStatus_ClickedPart(4);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("Stop ALL Scripts [StopALLScripts]"), QStringLiteral("- []")}));

    scripts = {{QStringLiteral("First"), false}, {QStringLiteral("Fog & Haze: 2"), true}, {QStringLiteral("Third"), false}};
    // The number is the script's place in the whole list, not among the running ones: it is the
    // only one running, yet its index is 1.
    choose = QStringLiteral("StopScript:1");
    window->sbarStatus_ClickedPart(4);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("Stop ALL Scripts [StopALLScripts]"), QStringLiteral("- []"),
                                      QStringLiteral("Stop Script: Fog & Haze: 2 [StopScript:1]")}));
    // A script's name is data: its "&" shows as written.
    QMenu shown;
    popped->FillMenu(&shown, [](const MenuItem::Ptr&) {});
    EXPECT_EQ(shown.actions().last()->text(), QStringLiteral("Stop Script: Fog && Haze: 2"));
    choose = QStringLiteral("StopALLScripts");
    window->sbarStatus_ClickedPart(4);
    // Matches no tag, so the handler returns null and the list of stopped scripts must not grow.
    choose = QStringLiteral("nothing");
    window->sbarStatus_ClickedPart(4);
    EXPECT_EQ(stopped, (QStringList{QStringLiteral("1"), QStringLiteral("all")}));
}

TEST_F(StatusParts, CameraMenuOnlyWhileACameraIsConnected)
{
    window->sbarStatus_ClickedPart(2);
    // The handler was not called, as popped is still null; a click without a camera opens no menu
    // at all.
    EXPECT_FALSE(popped);
    for (int part : {0, 1, 3})
        window->sbarStatus_ClickedPart(part);
    EXPECT_FALSE(popped);
    camera = true;
    choose = QStringLiteral("TakeTestPhoto");
    window->sbarStatus_ClickedPart(2);
    ASSERT_TRUE(popped);
    EXPECT_EQ(popped->Text, QStringLiteral("Camera Actions"));
    EXPECT_EQ(stopped, QStringList{QStringLiteral("test photo")});
}

TEST_F(StatusParts, TheTestPhotoReachesCameraControlWhenNoLinkReplacesIt)
{
    // With the link empty the window has to take its own path to camera control, which is seen
    // through the log captured from here on.
    MainWindowServices::Current().CaptureNewTestShot = nullptr;
    camera = true;
    choose = QStringLiteral("TakeTestPhoto");
    DebugLog::Capture log;
    window->sbarStatus_ClickedPart(2);
    // No connection kind is chosen, so camera control's trigger fails and says so.
    EXPECT_TRUE(log.contains(QStringLiteral("Test Shot : FAIL.")));
}

} // namespace
