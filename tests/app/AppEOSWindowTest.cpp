#include "AppTestFixture.h"

#include "app/App.h"
#include "app/AppRemoteLinks.h"
#include "devices/osc/COSCDownload.h"
#include "devices/osc/COSCSocket.h"
#include "devices/osc/floatEOSConsole.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

// The application keeps one "EOS Console" window, and the link's command
// lines reach it only while it is open.
TEST(AppEOSWindow, TheConsoleEntryShowsOneWindowThatFollowsTheLink)
{
    App& app = App::instance();
    ORV_OSC::COSCSocket link;
    AppRemoteLinks::RouteOSCSocket(app, link);
    const AduroOSC::OSCMethodDelegate cmd{QStringLiteral("/eos/out/cmd")};
    const auto say = [&](const char* text) { link.EOS_DelegateCmd(cmd, {AduroOSC::OSCParameter::String(QLatin1String(text))}); };

    say("BLIND : Cmd: Chan 5");
    ASSERT_TRUE(app._ConsoleEOS_Action());
    QPointer<floatEOSConsole> first = app.mFloatEOSWindow;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    // A line from before the window was opened is not kept.
    EXPECT_TRUE(first->lablCmdLine()->text().isEmpty());
    app.ShowEOSWindow();
    EXPECT_EQ(app.mFloatEOSWindow, first);

    say("BLIND : Cmd: Chan 1");
    EXPECT_EQ(first->lablCmdLine()->text(), QStringLiteral("BLIND : Cmd: Chan 1"));
    EXPECT_TRUE(first->State_Blind());
    link.HOG_DelegateCmd(AduroOSC::OSCMethodDelegate{QStringLiteral("/hog/status/commandline")},
                         {AduroOSC::OSCParameter::String(QString())});
    EXPECT_TRUE(first->lablCmdLine()->text().isEmpty());
    EXPECT_FALSE(first->State_Blind());

    // Closed, it is forgotten at once; the next opening is a fresh window.
    say("BLIND : Cmd: Chan 2");
    first->close();
    EXPECT_FALSE(app.mFloatEOSWindow);
    say("BLIND : Cmd: Chan 3");
    app.ShowEOSWindow();
    ASSERT_TRUE(app.mFloatEOSWindow);
    EXPECT_FALSE(app.mFloatEOSWindow->State_Blind());
    EXPECT_TRUE(app.mFloatEOSWindow->lablCmdLine()->text().isEmpty());
    app.mFloatEOSWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    link.SetCommandLineSink({});
}

class AppEOSQuit : public AppTestFixture {};

// The program ends without destroying its link, so quitting must stop a
// download under way and close the command-line window.
TEST_F(AppEOSQuit, QuittingMidDownloadStopsItsWorkerAndClosesTheWindow)
{
    modPreferences::pOSC_ConsoleType = QStringLiteral("ETC EOS Family");
    start();
    ASSERT_TRUE(app.mOSCSocket);
    app.ShowEOSWindow();
    app.OSC_EOS_DownloadShowData();
    const auto download = app.mOSCSocket->EOS_OSCDownload();
    ASSERT_TRUE(download);
    ASSERT_TRUE(QTest::qWaitFor([&] { return download->GetRequest() != nullptr; }, 1000));
    EXPECT_FALSE(download->IsFinished());
    EXPECT_TRUE(app.Quit());
    EXPECT_TRUE(download->IsFinished());
    EXPECT_FALSE(download->GetRequest()->Processed());
    EXPECT_FALSE(app.mFloatEOSWindow);
}
