#include "NewShowWindowTest.h"

#include "common/webserver/CIPCCommand.h"
#include "db/SQLiteDatabase.h"
#include "devices/CRemoteLinksController.h"
#include "mainwindow/windMain.h"
#include "platform/runtime/DebugLog.h"
#include "platform/network/IPCSocket.h"
#include "support/WebServerPeer.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class WebServerLink : public NewShowWindowTest {
protected:
    void SetUp() override
    {
        oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toUtf8());
        NewShowWindowTest::SetUp();
    }
    void TearDown() override
    {
        if (window)
            window->CloseWebServerConnection();
        NewShowWindowTest::TearDown();
        if (oldTemp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
    }
    void sql(const QString& text) { ASSERT_TRUE(window->ShowDB()->SQLExecute(text)) << text.toStdString(); }
    QString path() const { return CRemoteLinksController::WebServerSocketPath(); }
    // The helper connects, and the window has taken it as its peer.
    bool connectHelper(WebServerPeer& helper)
    {
        return helper.connect(path()) && PumpUntil([this] {
                   const IPCSocket* link = window->RemoteLinksController().IPCWebServerSocket();
                   return link && link->IsConnected();
               });
    }

    QTemporaryDir temp;
    QByteArray oldTemp;
    DebugLog::Capture log;
};

TEST_F(WebServerLink, TheHelperPullsTheCueListOneRecordAtATime)
{
    for (int i = 1; i <= 3; ++i)
        sql(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, UUID) VALUES ('1', '%1', 'C%1')").arg(i));
    window->StartWebServerConnection();
    WebServerPeer helper;
    ASSERT_TRUE(connectHelper(helper));

    EXPECT_EQ(helper.ask("RpQL"), QByteArray("rPQL"));
    EXPECT_EQ(window->mIPCCommandQueue().size(), 3u);
    QStringList cues;
    for (int i = 0; i < 3; ++i) {
        const QByteArray answer = helper.ask("RiQL" + QByteArray::number(i));
        ASSERT_TRUE(answer.startsWith("riQL")) << answer.constData();
        QDomDocument xml;
        ASSERT_TRUE(xml.setContent(QString::fromUtf8(answer.mid(4))));
        EXPECT_EQ(xml.documentElement().tagName(), QStringLiteral("CueList"));
        cues << xml.documentElement()
                    .firstChildElement(QStringLiteral("instance"))
                    .firstChildElement(QStringLiteral("CueNumber"))
                    .text();
    }
    EXPECT_EQ(cues, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(helper.ask("riql"), QByteArray("rCQL"));
    EXPECT_TRUE(log.contains(QStringLiteral("Cue List Request: 0")));

    // A fired cue is written at once.
    window->UserActionDispatch(QStringLiteral("Goto Cue"), QStringLiteral("5"));
    EXPECT_TRUE(PumpUntil([&] { return helper.socket.bytesAvailable() >= 5; }));
    EXPECT_EQ(helper.socket.readAll(), QByteArray("BgoQ5"));
}

TEST_F(WebServerLink, RigDataSharesTheQueueAndUnknownRequestsGetNoAnswer)
{
    sql(QStringLiteral("INSERT INTO Fixtures (UUID, Channel, Baffle, LocationX) VALUES ('F1', 7, 1, 2.5)"));
    window->StartWebServerConnection();
    WebServerPeer helper;
    ASSERT_TRUE(connectHelper(helper));
    EXPECT_EQ(helper.ask("RpRD"), QByteArray("rPRD"));
    const QByteArray answer = helper.ask("RiRDnext");
    ASSERT_TRUE(answer.startsWith("riRD")) << answer.constData();
    QDomDocument xml;
    ASSERT_TRUE(xml.setContent(QString::fromUtf8(answer.mid(4))));
    const QDomElement instance = xml.documentElement().firstChildElement(QStringLiteral("instance"));
    EXPECT_EQ(xml.documentElement().tagName(), QStringLiteral("Fixtures"));
    EXPECT_EQ(instance.firstChildElement(QStringLiteral("Baffle")).attribute(QStringLiteral("type")), QStringLiteral("Boolean"));
    EXPECT_EQ(instance.firstChildElement(QStringLiteral("LocationX")).attribute(QStringLiteral("type")),
              QStringLiteral("Double"));
    EXPECT_TRUE(log.contains(QStringLiteral("Rig Data Request: next")));
    EXPECT_EQ(helper.ask("RiRD"), QByteArray("rCRD"));
    EXPECT_EQ(helper.ask("Rxyz", 200), QByteArray());
    EXPECT_EQ(helper.ask("Ri", 200), QByteArray());
    // A long read is decoded like any other: no known request, no answer.
    EXPECT_EQ(helper.ask("Rxyz" + QByteArray(256 * 1024, 'x'), 300), QByteArray());
    EXPECT_EQ(helper.ask("RiRD"), QByteArray("rCRD")) << "the link still answers";
    EXPECT_FALSE(log.contains(QStringLiteral("dropped")));
}

TEST_F(WebServerLink, TheSocketIsUserOnlyInTheTemporaryFolderAndSurvivesALeftover)
{
    // A file a crashed run left behind.
    {
        QFile stale(path());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    window->StartWebServerConnection();
    ASSERT_TRUE(window->RemoteLinksController().IPCWebServerSocket()->IsListening());
    EXPECT_EQ(path(), temp.path() + QStringLiteral("/com.kelm.orvwebserver.socket"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u);

    WebServerPeer helper;
    ASSERT_TRUE(connectHelper(helper));
    // One peer: a second helper is refused.
    QLocalSocket second;
    second.connectToServer(path());
    EXPECT_FALSE(second.waitForConnected(300));

    // Closing says goodbye to the connected helper.
    window->CloseWebServerConnection();
    EXPECT_TRUE(PumpUntil([&] { return helper.socket.bytesAvailable() >= 4; }));
    EXPECT_EQ(helper.socket.readAll(), QByteArray("RQIT"));
}

} // namespace
