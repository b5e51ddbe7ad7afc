// The program's road from an exception that nothing caught to the bug
// reporter: the report window, the exit code and the log.

#include "AppTestFixture.h"

#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/runtime/OrvException.h"
#include "production/BugReporter.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <thread>

namespace {

class AppBugReportTest : public AppTestFixture {
protected:
    void SetUp() override
    {
        AppTestFixture::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        MenuHandlerTable::Application().Add(QStringLiteral("TestThrowNilObject"),
                                            []() -> bool { throw NilObjectException(QStringLiteral("boom")); });
        BugReporter::SetModalHook([this](BugReporter& w) {
            reasons << w.Reason()->text();
            products << w.iProduct()->text();
            details << w.iDetails;
            onMainThread << (QThread::currentThread() == qApp->thread());
            if (inside)
                inside();
            w.CancelButton()->click();
        });
    }
    void TearDown() override
    {
        MenuHandlerTable::Application().Remove(QStringLiteral("TestThrowNilObject"));
        AppTestFixture::TearDown();
    }

    // The menu item chosen, as the menu bar runs its handlers.
    static bool chooseTestItem()
    {
        return EventGuard::Run(QStringLiteral("MenuBar1.Action"),
                               [] { MenuHandlerTable::Dispatch(nullptr, QStringLiteral("TestThrowNilObject")); });
    }

    QStringList reasons, products, details;
    QList<bool> onMainThread;
    std::function<void()> inside;
};

TEST_F(AppBugReportTest, AnExceptionInAMenuHandlerIsReportedAndTheProgramEndsWithCode1)
{
    start();
    DebugLog::Capture log;
    EXPECT_FALSE(chooseTestItem());
    EXPECT_EQ(exitCodes, QList<int>{1});
    ASSERT_EQ(reasons.size(), 1);
    EXPECT_EQ(reasons[0], BugReporter::kReasonException() + " NilObjectException");
    EXPECT_TRUE(products[0].startsWith("v1.4 ")) << products[0].toStdString();
    EXPECT_TRUE(details[0].contains("Version: 1.4.0.522"));
    EXPECT_TRUE(details[0].contains("Executable Name: "));
    const QStringList lines = log.lines();
    const qsizetype name = lines.indexOf("NilObjectException");
    ASSERT_GE(name, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.value(name + 1), "boom");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(AppBugReportTest, ASecondExceptionWhileTheWindowIsOpenOpensNoSecondWindow)
{
    start();
    inside = [] { chooseTestItem(); };
    chooseTestItem();
    EXPECT_EQ(reasons.size(), 1);
    EXPECT_EQ(exitCodes, QList<int>{1});
}

TEST_F(AppBugReportTest, AStrayThreadsExceptionIsReportedOnTheMainThread)
{
    start();
    std::thread stray([] { EventGuard::Run(QStringLiteral("worker"), [] { throw IOException(QStringLiteral("disk gone")); }); });
    stray.join();
    EXPECT_TRUE(reasons.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !exitCodes.isEmpty(); }, 2000));
    ASSERT_EQ(reasons.size(), 1);
    EXPECT_EQ(onMainThread, QList<bool>{true});
    EXPECT_EQ(reasons[0], BugReporter::kReasonException() + " IOException");
    EXPECT_EQ(exitCodes, QList<int>{1});
}

TEST_F(AppBugReportTest, TheProcessEndsWithExitCode1AfterTheReport)
{
    EXPECT_EXIT(
        {
            start();
            BugReporter::SetExitHandler({});
            chooseTestItem();
        },
        ::testing::ExitedWithCode(1), "NilObjectException\nboom\n");
}

} // namespace
