/*
 * Checks how queued MIDI Show Control events turn into cue list requests. The helper feeds
 * hand-built messages into the shared event queue, and each call of the application's
 * Event_GetMSCEvent is expected to take one of them, oldest first. The view's requests and the
 * main window's broadcast land in one list, so the tests can compare their order.
 */
#include "NewShowWindowTest.h"
#include "RecordingViews.h"

#include "app/App.h"
#include "common/preferences/modPreferences.h"
#include "devices/modMSC_MIDI.h"
#include "mainwindow/MainWindowServices.h"

#include <gtest/gtest.h>

namespace {

class MSCEventTick : public NewShowWindowTest {
protected:
    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        modMSC_MIDI::ClearEventQueue();
        modPreferences::pMSC_DeviceID = 1;
        modPreferences::pMSC_GroupID = 0;
        modPreferences::pMSC_CommandFormat = 1;
        // The main window's own dispatch of a fired cue, in the same list as
        // the cue list view's calls, so their order shows.
        MainWindowServices::Current().BroadcastGoCue
            = [](const QString& cue) { ViewCalls().append(QStringLiteral("windMain: Goto Cue | ") + cue); };
        ViewCalls().clear();
    }
    void TearDown() override
    {
        modMSC_MIDI::ClearEventQueue();
        NewShowWindowTest::TearDown();
    }
    static void queue(int64_t command, const char* cue)
    {
        // Builds F0 7F 01 02 01, the command byte, the cue as ASCII and a closing F7. The two 01
        // bytes match the device ID and command format set in SetUp. Cue "3.2.1" is sent as 33 2E
        // 32 2E 31.
        modMSC_MIDI::FeedBlock(QByteArray::fromHex(QByteArray("F07F0102") + "01"
                                                   + QByteArray::number(command, 16).rightJustified(2, '0')
                                                   + QByteArray(cue).toHex() + "F7"),
                               modMSC_MIDI::Feeder::Ethernet);
    }
    QStringList cueListCalls() const
    {
        QStringList out;
        for (const QString& call : ViewCalls())
            if (call.startsWith(QLatin1String("viewCueList")) || call.startsWith(QLatin1String("windMain")))
                out << call;
        return out;
    }
};

TEST_F(MSCEventTick, AGoNamingACueReachesTheCueListThenTheMainWindow)
{
    queue(CMSCEvent::kGo, "12.5.3");
    queue(CMSCEvent::kStop, "3.2.1");
    queue(CMSCEvent::kGo, "");
    // One event per call: the Stop and the second Go must still be waiting. From "12.5.3" the Go
    // passes on "5.3", while the Stop passes on "3.2" from "3.2.1".
    App::instance().Event_GetMSCEvent();
    EXPECT_EQ(cueListCalls(), (QStringList{"viewCueList: Goto Cue | 5.3", "windMain: Goto Cue | 5.3"}));
    ViewCalls().clear();
    App::instance().Event_GetMSCEvent();
    EXPECT_EQ(cueListCalls(), QStringList{"viewCueList: Stop Cue | 3.2"});
    ViewCalls().clear();
    App::instance().Event_GetMSCEvent();
    EXPECT_EQ(cueListCalls(), QStringList{"viewCueList: Goto Next Cue"});
    EXPECT_FALSE(modMSC_MIDI::HasEvents());
}

} // namespace
