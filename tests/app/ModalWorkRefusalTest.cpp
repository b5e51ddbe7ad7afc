// While a dialog works on the show, nothing closes, replaces or opens a show.

#include "AppTestFixture.h"

#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/ModalWorkGuard.h"

#include <QPointer>
#include <optional>

namespace {

class ModalWorkRefusal : public AppShowWindowFixture {
protected:
    void SetUp() override
    {
        AppTestFixture::SetUp();
        start();
    }
    void TearDown() override
    {
        hold.reset();
        AppShowWindowFixture::TearDown();
    }
    // Runs `path` while held; what the log said meanwhile (a refusal says nothing).
    QStringList loggedWhileHeld(const std::function<void()>& path)
    {
        DebugLog::Capture log;
        hold.emplace();
        path();
        hold.reset();
        return log.lines();
    }

    std::optional<ModalWorkGuard> hold;
};

TEST_F(ModalWorkRefusal, NewShowWaitsForTheDialog)
{
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    windMain* made = nullptr;
    EXPECT_EQ(loggedWhileHeld([&] { made = app.CreateNewDocument(); }), QStringList{});
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(app.mDocument, window);
    QPointer<windMain> next = app.CreateNewDocument();
    ASSERT_TRUE(next);
    EXPECT_NE(next, window);
    EXPECT_EQ(app.mDocument, next);
    window = next;
}

TEST_F(ModalWorkRefusal, OpeningAndRebuildingWaitForTheDialog)
{
    const QString path = makeSavedShow("Held.orv");
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    prompts.clear();
    EXPECT_EQ(loggedWhileHeld([&] {
                  app.DoOpenDocument(FolderItem(path), false);
                  app.OpenFile();
                  app.RebuildDocument(false);
              }),
              QStringList{});
    // Not even the file chooser came up.
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(app.mDocument, window);
    // A marked window, not its address: a new window may be made where the old one was.
    window->setProperty("orvTestOldWindow", true);
    app.DoOpenDocument(FolderItem(path), false);
    ASSERT_TRUE(app.mDocument);
    EXPECT_FALSE(app.mDocument->property("orvTestOldWindow").toBool());
    window = app.mDocument;
}

TEST_F(ModalWorkRefusal, QuitAndTheCloseBoxWaitForTheDialog)
{
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    bool quit = true;
    bool closed = true;
    EXPECT_EQ(loggedWhileHeld([&] {
                  quit = app.Quit();
                  closed = window->close();
                  window->ChooseMenuItem("FileQuit");
              }),
              QStringList{});
    EXPECT_FALSE(quit);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(app.Quit());
    EXPECT_EQ(quits, 1);
}

} // namespace
