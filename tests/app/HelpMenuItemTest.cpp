#include "app/App.h"
#include "app/HelpMenuItem.h"
#include "app/windLaunch.h"
#include "platform/DebugLog.h"
#include "platform/ScriptedPrompts.h"
#include "platform/SystemLinks.h"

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
            return opens;
        });
    }
    void TearDown() override { SystemLinks::SetOpener({}); }

    QList<QUrl> opened;
    bool opens = true;
    QTemporaryDir dir;
    ScriptedPrompts prompts;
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
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_TRUE(HelpMenuItem("Guide.pdf", file).Event_Action());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl::fromLocalFile(file));

    EXPECT_TRUE(HelpMenuItem("Gone.pdf", dir.path() + "/Gone.pdf").Event_Action());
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
        EXPECT_EQ(w.lablBeta()->isVisibleTo(&w), stage < 3) << stage;
        w.UpdateControls();
        EXPECT_EQ(w.textVersion()->text(), "v1.4 Build : 522 (Linux 64bit)");
    }
    app.StageCode = 3;
}

} // namespace
