/*
 * Feeds OSC messages to a link and checks where they end up: view actions, a virtual console's
 * channel selection, a command line display or a request to the console. Messages go straight into
 * the link's handlers, and small sinks or an observer write down the results. Own "/orv/"
 * addresses depend on a switch, Eos event addresses on the console type. One test opens a UDP
 * socket, to catch the requests that the link sends out.
 */
#include "common/observers/IMessageObserver.h"
#include "devices/osc/COSCSocket.h"
#include "devices/osc/CVirtualConsole.h"
#include "platform/runtime/DebugLog.h"

#include <QElapsedTimer>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

using AduroOSC::OSCParameter;
using ORV_OSC::COSCSocket;
using ORV_OSC::LinkTarget;

namespace {

// The link with its "/orv/" actions written down as "view|action|value".
struct RoutedLink {
    // The sink captures this object, so a RoutedLink has to stay where it was built; each case
    // makes a fresh one and starts with no actions.
    RoutedLink()
    {
        link.SetActionSink([this](LinkTarget view, const QString& action, const QString& value) {
            // Indexed by the enumerator's value, so the order must follow LinkTarget.
            static const char* const kNames[] = {"presetdoc", "cues", "window", "macro"};
            actions << QString(kNames[int(view)]) + '|' + action + '|' + value;
        });
    }
    COSCSocket link;
    QStringList actions;
};

} // namespace

TEST(OSCOwnNamespace, AddressesBecomeViewActions)
{
    // Address words match in any case. An empty preset or channel drops just its own action, so
    // "fp//chan/101" still selects channel 101, while an unknown word such as "x" or a trailing
    // slash after the preset drops the whole message. A preset on its own is lowercased, "AbC"
    // giving "abc"; one followed by a channel keeps its case. Words such as "next" or "first"
    // become actions with no value.
    const struct {
        const char* address;
        QStringList actions;
    } cases[] = {
        {"/orv/presetdoc/select/preset/12/chan/101", {"presetdoc|Select Preset|Preset, 12", "presetdoc|Select Channel|101"}},
        {"/orv/presetdoc/select/fp/12/chan/101", {"presetdoc|Select Preset|Focus Palette, 12", "presetdoc|Select Channel|101"}},
        {"/orv/presetdoc/select/fp/12", {"presetdoc|Select Preset|Focus Palette, 12"}},
        {"/orv/presetdoc/select/preset/AbC", {"presetdoc|Select Preset|Preset, abc"}},
        {"/orv/presetdoc/select/preset/Ab/chan/X", {"presetdoc|Select Preset|Preset, Ab", "presetdoc|Select Channel|X"}},
        {"/ORV/PresetDoc/Select/FP/NEXT", {"presetdoc|Select Next Preset|"}},
        {"/orv/presetdoc/select/fp/prev", {"presetdoc|Select Previous Preset|"}},
        {"/orv/presetdoc/select/fp/previous", {"presetdoc|Select Previous Preset|"}},
        {"/orv/presetdoc/select/preset/first", {"presetdoc|Select First Preset|"}},
        {"/orv/presetdoc/select/fp//chan/101", {"presetdoc|Select Channel|101"}},
        {"/orv/presetdoc/select/fp/12/chan/", {"presetdoc|Select Preset|Focus Palette, 12"}},
        {"/orv/presetdoc/select/fp/12/x/101", {}},
        {"/orv/presetdoc/select/fp/12/", {}},
        {"/orv/presetdoc/select/fp/", {}},
        {"/orv/presetdoc/select/chan/last", {"presetdoc|Select Last Channel|"}},
        {"/orv/presetdoc/select/chan/101", {"presetdoc|Select Channel|101"}},
        {"/orv/cuelist/select/cue/2.12.5", {"cues|Select Cue|2.12.5"}},
        {"/orv/cuelist/select/cue/next", {"cues|Select Next Cue|"}},
        {"/orv/cuelist/goto/cue/stop", {"cues|OSC Stop Cue|"}},
        {"/orv/cuelist/goto/cue/Resume", {"cues|OSC Resume Cue|"}},
        {"/orv/cuelist/goto/cue/12.5", {"cues|OSC Goto Cue|12.5"}},
        {"/x/orv/cuelist/select/cue/5", {}},
        {"/orv/unknown/5", {}},
    };
    for (const auto& c : cases) {
        RoutedLink routed;
        routed.link.SetEnableORVOSC(true);
        // The argument 9 turns up in no expected action: the values come from the address alone.
        routed.link.Handler_UnhandledMethod(QString::fromLatin1(c.address), {OSCParameter::Int32(9)});
        EXPECT_EQ(routed.actions, c.actions) << c.address;
    }
}

TEST(OSCOwnNamespace, NothingHappensWhileSwitchedOffOrWithoutAShow)
{
    RoutedLink routed;
    EXPECT_FALSE(routed.link.GetEnableORVOSC());
    routed.link.Handler_UnhandledMethod(QStringLiteral("/orv/cuelist/select/cue/5"), {});
    // Switched on and off again, so the second message also shows that disabling undoes enabling.
    routed.link.EnableORVOSC();
    routed.link.DisableORVOSC();
    routed.link.Handler_UnhandledMethod(QStringLiteral("/orv/cuelist/select/cue/5"), {});
    EXPECT_TRUE(routed.actions.isEmpty());

    // A link without a sink (no show to drive) drops the message quietly.
    COSCSocket bare;
    bare.EnableORVOSC();
    bare.Handler_UnhandledMethod(QStringLiteral("/orv/cuelist/select/cue/5"), {});
}

TEST(EosActiveChannels, TextExpandsToAChannelList)
{
    // Text counts up to the first blank, so "3-6,10 spot" is read as "3-6,10" and " 4" gives
    // nothing. A range must rise: "12-12" and "9-3" add no channels. A bound that is missing or no
    // number counts as 0, a third bound is ignored, and an empty entry leaves its comma only
    // behind earlier text: "1-3,,7" keeps two, ",7" none.
    const struct {
        const char* text;
        const char* list;
    } cases[] = {
        {"3-6,10 spot", "3,4,5,6,10"},
        {"12-12,15", "15"},
        {"9-3", ""},
        {",7", "7"},
        {"1-3,,7", "1,2,3,,7"},
        {"5-7-9", "5,6,7"},
        {"-2", "0,1,2"},
        {" 4", ""},
        {"", ""},
        {"1-3,", "1,2,3,"},
        {"x-3", "0,1,2,3"},
        // Fractions: the bounds compared as they stand, the numbers from the first one's whole part.
        {"3-3.5", "3"},
        {"2.5-4", "2,3,4"},
        {"3.2-3.9", "3"},
        {"3.5-3", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(COSCSocket::EOS_ExpandActiveChannels(QString::fromLatin1(c.text)), QString::fromLatin1(c.list)) << c.text;

    DebugLog::Capture log;
    QElapsedTimer timer;
    timer.start();
    // An enormous range is dropped whole while the entry after it still counts. The time bound
    // further down shows that such a range isn't walked number by number.
    EXPECT_EQ(COSCSocket::EOS_ExpandActiveChannels(QStringLiteral("1-2000000000,4")), QStringLiteral("4"));
    EXPECT_EQ(COSCSocket::EOS_ExpandActiveChannels(QStringLiteral("1-99999999999999999999999")), QString());
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(log.lines().isEmpty());
    // The limit concerns the length of a range, not the size of its numbers: three channels above
    // 100000 expand as usual.
    EXPECT_EQ(COSCSocket::EOS_ExpandActiveChannels(QStringLiteral("100001-100003")), QStringLiteral("100001,100002,100003"));
}

TEST(EosActiveChannels, TheLastStringArgumentFeedsTheLinksConsole)
{
    // Declared before the console that is given its address, so it is destroyed after it.
    struct Recorder : IMessageObserver {
        void NotificationReceived(const QString& key, const QVariant& value) override { calls << key + '=' + value.toString(); }
        QStringList calls;
    } observer;

    COSCSocket link;
    const AduroOSC::OSCMethodDelegate delegate{QStringLiteral("/eos/out/active/chan")};
    // No console yet: the list is dropped.
    link.EOS_DelegateActiveChan(delegate, {OSCParameter::String(QStringLiteral("1-3"))});

    auto console = std::make_shared<VirtualConsole::CVirtualConsole>(1);
    console->RegisterObserver(&observer);
    link.SetVirtualConsole(console);
    // The last string wins, wherever other kinds stand: "9" is passed over, and "3-5,10 [2]" is
    // cut at the blank and expands to 3,4,5,10.
    link.EOS_DelegateActiveChan(delegate, {OSCParameter::String(QStringLiteral("9")), OSCParameter::Int32(4),
                                           OSCParameter::String(QStringLiteral("3-5,10 [2]")), OSCParameter::Float32(1)});
    EXPECT_EQ(console->GetChannelSelectionText(), QStringLiteral("3,4,5,10"));
    // Without a string argument the selection is cleared, and the single recorded call shows that
    // clearing sends no notification.
    link.EOS_DelegateActiveChan(delegate, {OSCParameter::Int32(4)});
    EXPECT_TRUE(console->SelectedChannels().isEmpty());
    EXPECT_EQ(observer.calls, QStringList{"Console Select Channel List=3,4,5,10"});

    // The show closes while the link still holds its console: the link's
    // reference keeps it alive and nothing dangles.
    std::weak_ptr<VirtualConsole::CVirtualConsole> watch = console;
    console.reset();
    link.EOS_DelegateActiveChan(delegate, {OSCParameter::String(QStringLiteral("2"))});
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(watch.lock()->GetChannelSelectionText(), QStringLiteral("2"));
    // This releases the last strong reference, so the console is destroyed here and the weak
    // pointer expires.
    link.SetVirtualConsole(nullptr);
    EXPECT_TRUE(watch.expired());
}

TEST(EosReceived, UnmatchedEosMessagesRouteOnAnEosLinkOnly)
{
    // A fired cue makes two actions: the cue list view gets list and cue joined by a backslash,
    // the window just the cue. Stop and resume make one. The address must have exactly the
    // expected parts, so a missing verb, an empty macro number or a trailing "/x" gives nothing.
    // The console type is compared without regard to case.
    const struct {
        const char* consoleType;
        const char* address;
        QStringList actions;
    } cases[] = {
        {"ETC EOS Family", "/eos/out/event/cue/1/5/fire", {"cues|Goto CueListCue|1\\5", "window|Goto Cue|5"}},
        {"ETC EOS Family", "/EOS/OUT/EVENT/CUE/1/5/FIRE", {"cues|Goto CueListCue|1\\5", "window|Goto Cue|5"}},
        {"etc eos family", "/eos/out/event/cue/1/5/fire", {"cues|Goto CueListCue|1\\5", "window|Goto Cue|5"}},
        {"ETC EOS Family", "/eos/out/event/cue/1/5/stop", {"cues|Stop Cue|5"}},
        {"ETC EOS Family", "/eos/out/event/cue/1/5/resume", {"cues|Resume Cue|5"}},
        {"ETC EOS Family", "/eos/out/event/cue/1/5/go", {}},
        {"ETC EOS Family", "/eos/out/event/cue/1/5", {}},
        {"ETC EOS Family", "/eos/out/event/cue/1/5/fire/x", {}},
        {"ETC EOS Family", "/eos/out/event/macro/12", {"macro|EOS Macro|12"}},
        {"ETC EOS Family", "/eos/out/event/macro/", {}},
        {"ETC EOS Family", "/eos/out/event/macro/12/x", {}},
        {"ETC EOS Family", "/eos/out/other/1", {}},
        {"Highend Whole Hog 4", "/eos/out/event/cue/1/5/fire", {}},
        {"PRG Vx76 Console", "/eos/out/event/macro/12", {}},
    };
    for (const auto& c : cases) {
        RoutedLink routed;
        routed.link.SetConsoleType(QString::fromLatin1(c.consoleType));
        routed.link.Handler_UnhandledMethod(QString::fromLatin1(c.address), {});
        EXPECT_EQ(routed.actions, c.actions) << c.consoleType << ' ' << c.address;
    }
}

TEST(EosReceived, CueNotificationsAreLoggedAndAnsweredWithARequest)
{
    QUdpSocket console;
    ASSERT_TRUE(console.bind(QHostAddress::LocalHost, 0));
    COSCSocket link;
    link.SetConsoleType(QStringLiteral("ETC EOS Family"));
    link.SetConsoleAddress(QStringLiteral("127.0.0.1"));
    // The requests go to this address and port, so the test's own socket receives what a console
    // would.
    link.SetConsolePort(console.localPort());
    link.OpenUDPSocket();

    DebugLog::Capture log;
    const QString address = QStringLiteral("/eos/out/notify/cue/1/list/0/3");
    link.Handler_UnhandledMethod(address, {OSCParameter::Int32(7), OSCParameter::Int32(12)});
    // The cue number may be an integer or a string, which lets a point cue such as 12.5 through.
    // Floats are neither: the sequence number becomes 0 and the cue number empty, yet a request
    // still goes out, ending in "/eos/get/cue/1/".
    link.Handler_UnhandledMethod(address, {OSCParameter::Int32(7), OSCParameter::String(QStringLiteral("12.5"))});
    link.Handler_UnhandledMethod(address, {OSCParameter::Float32(7), OSCParameter::Float32(12)});
    EXPECT_EQ(log.lines(), (QStringList{"Notify Cue - CueList: 1 ListIndex: 0 ListCount: 3 SeqNum: 7 Cue Number: 12",
                                        "Notify Cue - CueList: 1 ListIndex: 0 ListCount: 3 SeqNum: 7 Cue Number: 12.5",
                                        "Notify Cue - CueList: 1 ListIndex: 0 ListCount: 3 SeqNum: 0 Cue Number: "}));

    QStringList requests;
    (void)QTest::qWaitFor([&] {
        // Several requests can be waiting at once, so each pass empties the socket before
        // counting.
        while (console.hasPendingDatagrams()) {
            QByteArray packet(int(console.pendingDatagramSize()), Qt::Uninitialized);
            console.readDatagram(packet.data(), packet.size());
            const auto message = AduroOSC::OSCMethod::Decode(packet);
            // A packet that can't be decoded is noted, not skipped, so it shows up in the
            // comparison.
            requests << (message ? message->Address + ' ' + message->TypeTags() : QStringLiteral("<malformed>"));
        }
        return requests.size() >= 3;
    });
    // The wait's own result is ignored, because this comparison also shows which requests did
    // arrive.
    EXPECT_EQ(requests, (QStringList{"/eos/get/cue/1/12 ,N", "/eos/get/cue/1/12.5 ,N", "/eos/get/cue/1/ ,N"}));
}

TEST(EosReceived, CommandLinesAreShownAndFollowedOnlyOnEos)
{
    COSCSocket link;
    QStringList shown;
    link.SetCommandLineSink([&](const QString& line) { shown << line; });
    auto console = std::make_shared<VirtualConsole::CVirtualConsole>(1);
    link.SetVirtualConsole(console);
    const AduroOSC::OSCMethodDelegate eos{QStringLiteral("/eos/out/cmd")};

    // Without the closing "#" the line is shown but selects no channels.
    link.EOS_DelegateCmd(eos, {OSCParameter::String(QStringLiteral("LIVE : Cmd: Chan 3 Thru 4"))});
    EXPECT_TRUE(console->SelectedChannels().isEmpty());
    // The last string counts here too: "x" is passed over and "Chan 3 Thru 4 #" selects 3 and 4.
    link.EOS_DelegateCmd(
        eos, {OSCParameter::String(QStringLiteral("x")), OSCParameter::String(QStringLiteral("LIVE : Cmd: Chan 3 Thru 4 #"))});
    EXPECT_EQ(console->GetChannelSelectionText(), QStringLiteral("3,4"));
    // A message without a string shows an empty line but leaves the selection at 3,4, unlike the
    // active channel message, which clears it.
    link.EOS_DelegateCmd(eos, {OSCParameter::Float32(1)});
    // This line ends in "#" and would select channel 9 on an Eos link; from the Hog handler it is
    // only shown.
    link.HOG_DelegateCmd(AduroOSC::OSCMethodDelegate{QStringLiteral("/hog/status/commandline")},
                         {OSCParameter::String(QStringLiteral("LIVE : Cmd: Chan 9 #"))});
    EXPECT_EQ(console->GetChannelSelectionText(), QStringLiteral("3,4"));
    EXPECT_EQ(shown, (QStringList{"LIVE : Cmd: Chan 3 Thru 4", "LIVE : Cmd: Chan 3 Thru 4 #", "", "LIVE : Cmd: Chan 9 #"}));
}
