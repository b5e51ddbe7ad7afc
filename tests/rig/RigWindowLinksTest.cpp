// The show window's rig actions reach the real rig windows once the links
// are installed.

#include "RigShowFixture.h"

#include "db/ShowDBToolsCueData.h"
#include "mainwindow/RigWindowLinks.h"

#include <QApplication>
#include <QTimer>

namespace {

class RigWindowLinksTest : public RigShowTest {
protected:
    void SetUp() override
    {
        RigShowTest::SetUp();
        RigWindowLinks::Install();
    }
    void TearDown() override
    {
        ShowDBTools::SetShowDataDeleteObserver(nullptr);
        RigShowTest::TearDown();
    }
    // The object name of the modal window the action brings up (closed again
    // by Escape), or empty.
    QString modalOf(const std::function<void()>& action)
    {
        QString seen;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = modal->objectName();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
            }
        });
        action();
        return seen;
    }
};

TEST_F(RigWindowLinksTest, TheRigActionsOpenTheirWindows)
{
    const std::vector<std::pair<const char*, const char*>> actions = {
        {"Add Fixtures", "windAddFixtures"},
        {"Add Fixtures Restore Previous", "windAddFixtures"},
        {"Patch Fixtures", "dlogPatch"},
        {"Duplicate Fixtures", "dlogDuplicateFixtures"},
    };
    for (const auto& [action, windowName] : actions)
        EXPECT_EQ(modalOf([&] { view().UserActionDispatch(QString::fromLatin1(action)); }), windowName) << action;
    EXPECT_EQ(modalOf([&] { window->UserActionDispatch(QStringLiteral("Toolbutton UpdateFromConsolePatch")); }),
              "dlogUpdateFromPatch");
    EXPECT_EQ(modalOf([&] { window->Menu_EditAddFixtures(); }), "windAddFixtures");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

// The failure line of a patch delete stays in the log even while it keeps
// only import errors.
TEST_F(RigWindowLinksTest, APatchDeleteWritesToTheShowsImportLog)
{
    window->gOptionLogOnlyImportErrors = true;
    window->mLogText.clear();
    sql("INSERT INTO Patch (DeviceGroup, Channel) VALUES ('Dimmers', 1)");
    sql("CREATE TRIGGER keep BEFORE DELETE ON Patch BEGIN SELECT RAISE(ABORT, 'locked'); END");
    EXPECT_FALSE(ShowDBTools::DeletePatchData("Dimmers"));
    EXPECT_EQ(window->mLogText.trimmed(), "ShowDBTools - Deleting Patch Data: Dimmers Failed Error: locked");
    window->gOptionLogOnlyImportErrors = false;
    window->mLogText.clear();
    sql("DROP TRIGGER keep");
    EXPECT_TRUE(ShowDBTools::DeletePatchData("Dimmers"));
    EXPECT_EQ(window->mLogText.trimmed(), "ShowDBTools - Deleting Patch Data: Dimmers");
}

} // namespace
