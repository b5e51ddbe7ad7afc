/*
 * Drives the application singleton through its remote inputs, namely queued MSC events, scripts
 * run by name, the telnet terminal and the OSC link, and checks what reaches the open show. The
 * fixture swaps the global cue broadcast hook for a recorder and the prompts for scripted ones, so
 * effects are read from lists instead of a screen. As the application object outlives each test,
 * preferences, event queue, scripts and window are reset around every one. The OSC tests move the
 * application's socket aside, put their own in or leave none, and move the old one back at the
 * end. Real UDP sockets on the local host stand in for the console.
 */
#include "app/App.h"
#include "app/AppRemoteLinks.h"
#include "common/FileTypes.h"
#include "common/preferences/modPreferences.h"
#include "common/observers/IMessageObserver.h"
#include "devices/osc/COSCSocket.h"
#include "devices/osc/CVirtualConsole.h"
#include "devices/CTelnetLink.h"
#include "devices/osc/OSCMessage.h"
#include "devices/floatGrandMA2Telnet.h"
#include "devices/modMSC_MIDI.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/windMain.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "scripting/CScript.h"
#include "scripting/CScriptRuntime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace {

class AppRemote : public ::testing::Test {
protected:
    void SetUp() override
    {
        modPreferences::ResetToDefaults();
        modMSC_MIDI::ClearEventQueue();
        FileTypes::CreateAll();
        previousBroadcast = MainWindowServices::Current().BroadcastGoCue;
        // The lambda captures the fixture, so the global hook must get its previous value back
        // before the fixture is destroyed.
        MainWindowServices::Current().BroadcastGoCue = [this](const QString& cue) { broadcasts << cue; };
    }
    void TearDown() override
    {
        MainWindowServices::Current().BroadcastGoCue = previousBroadcast;
        app.StopAllScripts();
        app.mScriptArray.clear();
        // A test may have closed its own window already; the QPointer is null once that window has
        // been deleted.
        if (window) {
            window->SetContentsChanged(false);
            window->close();
        }
        modMSC_MIDI::ClearEventQueue();
        modPreferences::ResetToDefaults();
    }
    // Command format is fixed at 1, the value the event test also sets in the preferences, so
    // device and cue are what vary.
    static void queue(int64_t device, int64_t command, const char* cue)
    {
        CMSCEvent e;
        e.DeviceID = device;
        e.CommandFormat = 1;
        e.Command = command;
        e.CueNumber = QString::fromLatin1(cue);
        modMSC_MIDI::AddEvent(e);
    }
    // The endless loop keeps the script running until it is stopped. The script is not registered
    // here: a test must put it in mScriptArray before it can be found by name.
    std::shared_ptr<CScript> loop(const char* name)
    {
        auto script = std::make_shared<CScript>();
        script->Name = QString::fromLatin1(name);
        script->ScriptText = QStringLiteral("while true do end");
        return script;
    }

    App& app = App::instance();
    QPointer<windMain> window;
    QStringList broadcasts;
    std::function<void(const QString&)> previousBroadcast;
    ScriptedPrompts prompts;
    // Declared after prompts because it is constructed from it; members are destroyed in reverse
    // order, so this one goes first.
    ScopedPrompts scoped{prompts};
};

TEST_F(AppRemote, EachTickActsOnOneEventAddressedToThisProgram)
{
    modPreferences::pMSC_DeviceID = 1;
    modPreferences::pMSC_CommandFormat = 1;
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    // With device 1 configured, "12.5.3" is broadcast as "5.3": the part before the first dot is
    // dropped. The event for device 2 is taken off the queue without a broadcast. Device 127 is
    // accepted as well, and "4", having no dot, passes whole.
    queue(1, CMSCEvent::kGo, "12.5.3");
    queue(2, CMSCEvent::kGo, "9");
    queue(127, CMSCEvent::kGo, "4");
    app.Event_GetMSCEvent();
    EXPECT_EQ(broadcasts, QStringList{"5.3"});
    EXPECT_EQ(modMSC_MIDI::QueuedEventCount(), 2);
    app.Event_GetMSCEvent();
    EXPECT_EQ(broadcasts, QStringList{"5.3"});
    app.Event_GetMSCEvent();
    EXPECT_EQ(broadcasts, (QStringList{"5.3", "4"}));
    EXPECT_FALSE(modMSC_MIDI::HasEvents());
    // A tick on an empty queue must be harmless.
    app.Event_GetMSCEvent();

    // No show: the event is consumed and not replayed later.
    window->SetContentsChanged(false);
    window->close();
    queue(1, CMSCEvent::kGo, "7");
    app.Event_GetMSCEvent();
    EXPECT_FALSE(modMSC_MIDI::HasEvents());
    EXPECT_EQ(broadcasts.size(), 2);
}

TEST_F(AppRemote, AScriptRunsByItsNameWhateverTheLetterCase)
{
    // Scripts run while a show is open.
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    auto first = loop("A.lua");
    auto twin = loop("a.lua");
    // The null entry checks that the lookup skips empty slots. Both names match "a.LUA" when case
    // is ignored, and the earlier entry wins, so the twin must stay unstarted.
    app.mScriptArray = {nullptr, first, twin};
    EXPECT_EQ(app.RunScriptByName(QString(), true), nullptr);
    EXPECT_EQ(app.RunScriptByName(QStringLiteral("none.lua"), true), nullptr);
    EXPECT_EQ(app.RunScriptByName(QStringLiteral("a.LUA"), true), first);
    EXPECT_FALSE(first->IsScriptFinished());
    EXPECT_TRUE(twin->IsScriptFinished());
    QElapsedTimer clock;
    clock.start();
    // Events are processed in slices of up to 20 ms while the runtime comes up. The wait gives up
    // after 3 seconds and is not a failure in itself.
    while (!(first->ScriptRuntime() && first->ScriptRuntime()->IsInitialised()) && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Running already: quiet says nothing, otherwise the user is told.
    EXPECT_EQ(app.RunScriptByName(QStringLiteral("A.LUA"), true), first);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The running script is returned either way; the flag decides only whether a message appears.
    // The message shows the script's own name, A.lua, not the spelling that was asked for.
    EXPECT_EQ(app.RunScriptByName(QStringLiteral("A.LUA"), false), first);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Script : A.lua\nIs already running.")});
    app.StopAllScripts();
    EXPECT_TRUE(first->IsScriptFinished());
}

TEST_F(AppRemote, TheTerminalEntryShowsOneTerminalWindow)
{
    AppRemoteLinks::Install(app);
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->_ConsoleMA2Terminal_Action());
    QPointer<floatGrandMA2Telnet> first = app.mFloatTelnetTerminal;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    // A second request while the terminal is open must reuse it, so the pointer stays the same.
    window->_ConsoleMA2Terminal_Action();
    EXPECT_EQ(app.mFloatTelnetTerminal, first);
    // Closing forgets it; the next opening makes a new, empty one.
    first->close();
    // Deferred deletion happens only when its event is delivered, and no event loop is running
    // here, so it is flushed by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app.mFloatTelnetTerminal);
    window->_ConsoleMA2Terminal_Action();
    ASSERT_TRUE(app.mFloatTelnetTerminal);
    EXPECT_TRUE(app.mFloatTelnetTerminal->textTerminal()->toPlainText().isEmpty());
    app.mFloatTelnetTerminal->close();
    EXPECT_FALSE(app.Telnet_IsSocketConnected());
    EXPECT_FALSE(app.IsTelnetSocketCommandProcessed());
}

TEST_F(AppRemote, TheOscLayerHandsEachSendToTheLink)
{
    // No link: nothing happens and nothing fails.
    auto saved = std::move(app.mOSCSocket);
    app.OSC_EOS_SendKey(QStringLiteral("GO"));
    EXPECT_FALSE(app.OSC_IsSocketConnected());

    QUdpSocket console;
    // Port 0 lets the system choose a free port, which is then read back for the link.
    ASSERT_TRUE(console.bind(QHostAddress::LocalHost, 0));
    app.mOSCSocket = std::make_unique<ORV_OSC::COSCSocket>();
    app.mOSCSocket->SetConsoleAddress(QStringLiteral("127.0.0.1"));
    app.mOSCSocket->SetConsolePort(console.localPort());
    app.mOSCSocket->OpenUDPSocket();
    // These five calls yield four datagrams: the key sends a press of 1 and a release of 0, while
    // the empty address and the empty argument list send nothing.
    app.OSC_EOS_SendKey(QStringLiteral("GO"));
    app.OSC_SendBoolean(QStringLiteral("/a"), false);
    app.OSC_SendMethod(QString(), {ORV_OSC::OSCMessage::Argument::Nil()});
    app.OSC_SendMethod(QStringLiteral("/m"), {});
    app.OSC_SendMethod(QStringLiteral("/m"),
                       {ORV_OSC::OSCMessage::Argument::Int32(3), ORV_OSC::OSCMessage::Argument::Boolean(true)});
    QTest::qWait(50);
    QStringList received;
    while (console.hasPendingDatagrams()) {
        QByteArray packet(int(console.pendingDatagramSize()), Qt::Uninitialized);
        console.readDatagram(packet.data(), packet.size());
        const auto message = ORV_OSC::OSCMessage::Decode(packet);
        ASSERT_TRUE(message.has_value());
        QString line = message->Address + QLatin1Char(' ') + message->TypeTags();
        // Only a single float has its value added to the line. Booleans are carried by their tag,
        // T or F, and the integer 3 is checked by its type alone.
        if (message->TypeTags() == QLatin1String(",f"))
            line += QLatin1Char(' ') + QString::number(message->Arguments.at(0).f);
        received << line;
    }
    EXPECT_EQ(received, (QStringList{"/eos/key/GO ,f 1", "/eos/key/GO ,f 0", "/a ,F", "/m ,iT"}));

    // Closing the show leaves the link its console model.
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    window->SetConsoleDataFormat(3);
    window->CreateVirtualConsole();
    // Taken before the close, since the window may be gone when the comparison is made.
    const auto model = window->mVirtualConsole();
    ASSERT_TRUE(model);
    app.mOSCSocket->SetVirtualConsole(model);
    window->SetContentsChanged(false);
    window->close();
    EXPECT_EQ(app.mOSCSocket->GetVirtualConsole(), model);
    app.mOSCSocket = std::move(saved);
}

TEST_F(AppRemote, TheConnectedLinkKeepsItsConsoleUntilTheNextConnect)
{
    AppRemoteLinks::Install(app);
    auto saved = std::move(app.mOSCSocket);
    QUdpSocket console;
    ASSERT_TRUE(console.bind(QHostAddress::LocalHost, 0));
    // The probe finds a free port for the link to listen on. It has to be closed before connecting
    // so that the link can bind the same number.
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    const QString local = QString::number(probe.localPort());
    probe.close();
    app.mOSCSocket = std::make_unique<ORV_OSC::COSCSocket>();
    ASSERT_EQ(app.mOSCSocket->ConnectToConsoleUDP(QString(), local, QStringLiteral("127.0.0.1"),
                                                  QString::number(console.localPort()), QStringLiteral("ETC EOS Family")),
              0);
    // Sends from the console's socket to the link's local port, then runs the event loop for 50 ms
    // so that the link can read the datagram.
    const auto sendActive = [&](const char* channels) {
        const QByteArray packet
            = ORV_OSC::OSCMessage(QStringLiteral("/eos/out/active/chan"), {ORV_OSC::OSCMessage::Argument::String(channels)})
                  .Encode();
        console.writeDatagram(packet, QHostAddress::LocalHost, quint16(local.toUInt()));
        QTest::qWait(50);
    };

    // The connect of the setup dialog hands the show's console over.
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    window->SetConsoleDataFormat(3);
    window->CreateVirtualConsole();
    ASSERT_TRUE(window->mVirtualConsole());
    EXPECT_EQ(app.mOSCSocket->GetVirtualConsole(), nullptr) << "a console made while connected is not handed over";
    const auto closedShowsConsole = window->mVirtualConsole();
    app.mOSCSocket->SetVirtualConsole(closedShowsConsole);

    // The show closes while connected: the link keeps its console, which the
    // next message still reaches although its views are gone.
    window->SetContentsChanged(false);
    window->close();
    // Flushes the deletion of the closed window, so the following message arrives when its views
    // no longer exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.mOSCSocket->GetVirtualConsole(), closedShowsConsole);
    sendActive("1-3");
    // The range "1-3" is expanded into the single channels 1, 2 and 3.
    EXPECT_EQ(closedShowsConsole->SelectedChannels(), (QList<int64_t>{1, 2, 3}));

    // Another show opened while connected is not followed until the next connect.
    struct Recorder : IMessageObserver {
        void NotificationReceived(const QString& key, const QVariant& value) override { calls << key + '=' + value.toString(); }
        QStringList calls;
    } view;
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    window->SetConsoleDataFormat(3);
    window->CreateVirtualConsole();
    ASSERT_TRUE(window->mVirtualConsole());
    window->mVirtualConsole()->RegisterObserver(&view);
    EXPECT_EQ(app.mOSCSocket->GetVirtualConsole(), closedShowsConsole);
    sendActive("5,7");
    EXPECT_TRUE(view.calls.isEmpty());
    // The observer is a local object registered by address, so it is removed before it goes out of
    // scope.
    window->mVirtualConsole()->RemoveObserver(&view);
    app.mOSCSocket->CloseSocket();
    app.mOSCSocket = std::move(saved);
}

TEST_F(AppRemote, TheSetupDialogNeedsALinkAndAShow)
{
    AppRemoteLinks::Install(app);
    // Leaves the link null while a show is open. The action still returns true, and the problem is
    // reported through one prompt.
    auto saved = std::move(app.mOSCSocket);
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->_SetupOSC_Action());
    EXPECT_EQ(prompts.messages(), QStringList{"Error : mOSCSocket is not initlised"});
    app.mOSCSocket = std::move(saved);
}

TEST_F(AppRemote, EosCueAndMacroEventsReachTheOpenShow)
{
    ORV_OSC::COSCSocket link;
    // The link is local and never connected: messages are passed straight to its handler, so only
    // the routing to the application is exercised.
    AppRemoteLinks::RouteOSCSocket(app, link);
    link.SetConsoleType(QStringLiteral("ETC EOS Family"));
    // No show: dropped quietly.
    link.Handler_UnhandledMethod(QStringLiteral("/eos/out/event/cue/1/5/fire"), {});
    EXPECT_TRUE(broadcasts.isEmpty());

    auto macro = std::make_shared<CScript>();
    macro->Name = QStringLiteral("eos 12");
    macro->TriggerType = CScript::TriggerEOSMacro;
    macro->TriggerValue = 12;
    app.mScriptArray = {macro};
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    link.Handler_UnhandledMethod(QStringLiteral("/eos/out/event/cue/1/5/fire"), {});
    // From "cue/1/5/fire" only the "5" is broadcast; the leading 1 is left out.
    EXPECT_EQ(broadcasts, QStringList{"5"});
    // Macro 13 differs from the trigger value 12, so the script must stay idle until the next
    // message names 12.
    link.Handler_UnhandledMethod(QStringLiteral("/eos/out/event/macro/13"), {});
    EXPECT_FALSE(macro->ScriptStarted);
    link.Handler_UnhandledMethod(QStringLiteral("/eos/out/event/macro/12"), {});
    EXPECT_TRUE(macro->ScriptStarted);
    app.StopAllScripts();
}

} // namespace
