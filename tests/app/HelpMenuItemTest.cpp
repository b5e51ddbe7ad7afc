/*
 * Runs help menu entries against a recording opener and scripted prompts, so no browser or viewer
 * starts and each URL or message can be compared. The fixture installs the opener before each of
 * its tests and clears it afterwards, because the opener captures the fixture itself. The launch
 * window and debug menu tests use no fixture: they work on the shared App and menu bar, and put
 * back or reset what they changed at their end.
 */
#include "app/App.h"
#include "app/HelpMenuItem.h"
#include "app/windLaunch.h"
#include "common/diagnostics/DebugMenuItem.h"
#include "mainwindow/MenuBar1.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/desktop/SystemLinks.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class HelpMenuItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SystemLinks::SetOpener([this](const QUrl& url) {
            opened << url;
            // The opener's answer stands for the launch result, so a test sets opens to false to
            // make the launch fail after the URL is recorded.
            return opens;
        });
    }
    void TearDown() override { SystemLinks::SetOpener({}); }

    QList<QUrl> opened;
    bool opens = true;
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    // Declared after prompts, which it refers to, so it is destroyed first.
    ScopedPrompts scoped{prompts};
};

TEST_F(HelpMenuItemTest, WebOpensTheOnlineGuide)
{
    HelpMenuItem item(QStringLiteral("Online User Guide..."), QStringLiteral("web"));
    EXPECT_TRUE(item.Event_Action());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().scheme(), "https");
    EXPECT_TRUE(opened.first().path().endsWith("/manuals/kelm/orv/14/en/topic/orvane"));
}

TEST_F(HelpMenuItemTest, AHelpFileOpensAndAGoneOneDoesNothing)
{
    const QString file = dir.path() + "/Guide.pdf";
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_TRUE(HelpMenuItem("Guide.pdf", file).Event_Action());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl::fromLocalFile(file));

    EXPECT_TRUE(HelpMenuItem("Gone.pdf", dir.path() + "/Gone.pdf").Event_Action());
    // Still the one URL from the first entry: the missing file never reached the opener.
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(HelpMenuItemTest, AFailedLaunchIsOnlyLogged)
{
    const QString file = dir.path() + "/Guide.pdf";
    QFile(file).open(QIODevice::WriteOnly);
    opens = false;
    DebugLog::Capture log;
    EXPECT_TRUE(HelpMenuItem("Guide.pdf", file).Event_Action());
    EXPECT_TRUE(log.contains("HelpMenuItem failed Launch command error: "));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(HelpMenuItemTest, ATagThatIsNoPathIsRefused)
{
    EXPECT_FALSE(HelpMenuItem("Broken", "not/absolute").Event_Action());
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to open help file"});
    EXPECT_TRUE(opened.isEmpty());
}

TEST(windLaunchTest, BetaShowsBelowTheFinalStage)
{
    App& app = App::instance();
    for (int stage : {0, 1, 2, 3}) {
        app.StageCode = stage;
        windLaunch w;
        // The window is never shown, so isVisible would be false at each stage; isVisibleTo asks
        // only whether the label itself is hidden.
        EXPECT_EQ(w.lablBeta()->isVisibleTo(&w), stage < 3) << stage;
        w.UpdateControls();
        EXPECT_EQ(w.textVersion()->text(), "v1.4 Build : 522 (Linux 64bit)");
    }
    app.StageCode = 3;
}

} // namespace

namespace {

TEST(DebugMenuTest, TwelveEntriesInOrderRunningTheirTagsAction)
{
    App::instance().BuildDebugMenu();
    auto menu = MenuBar1::ImplicitInstance()->FindItem("DebugMenu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Text, "Debug");
    ASSERT_EQ(menu->Count(), 12);
    EXPECT_EQ(menu->Item(0)->Text, "System Information...");
    EXPECT_EQ(menu->Item(0)->Tag.toString(), "System Information");
    EXPECT_EQ(menu->Item(11)->Text, "Vx76 XML...");
    EXPECT_EQ(menu->Item(11)->Tag.toString(), "Vx76 XML...");
    int ran = 0;
    DebugMenuItem::SetAction("Timecode", [&] { ++ran; });
    // Event_Action returns false even when the action ran, so the counter is the proof.
    EXPECT_FALSE(std::static_pointer_cast<DebugMenuItem>(menu->Item(6))->Event_Action());
    EXPECT_EQ(ran, 1);
    DebugMenuItem stray("Other", QStringLiteral("Unknown"));
    EXPECT_FALSE(stray.Event_Action());
    DebugMenuItem::SetAction("Timecode", {});
    MenuBar1::ResetForTests();
}

} // namespace
