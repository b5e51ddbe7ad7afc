#include "CueListViewFixture.h"

#include "platform/FwTicks.h"

#include <QProgressBar>
#include <QTimer>

namespace {

// The view with its timer tick reachable and its photo requests recorded.
class TimedView : public cntCueList {
public:
    using cntCueList::CueTimer_Action;
    void Action_TakeSpecifiedCuePhoto(const QString& sequenceID, const QString& cueNumber) override
    {
        requests << sequenceID + QLatin1Char('/') + cueNumber;
    }
    QStringList requests;
};

class CueTimer : public CueListViewTest {
protected:
    CueTimer()
    {
        FwTicks::SetSource([this] { return now; });
        attach(timed);
    }
    ~CueTimer() override { FwTicks::SetSource({}); }
    QString bar() { return QStringLiteral("%1/%2").arg(timed.progCueTime()->value()).arg(timed.progCueTime()->maximum()); }

    int64_t now = 1000;
    TimedView timed;
};

TEST_F(CueTimer, AZeroLengthCueFillsTheBarAtTheNextTickAndAsksForItsPhoto)
{
    addCue("1", "5", "", "Duration", "''");
    timed.UpdateCueList("1");
    timed.mAutoPhoto = true;
    timed.TriggerCueTimer("5");
    EXPECT_EQ(bar(), "0/1");
    now += 15;
    timed.CueTimer_Action();
    EXPECT_EQ(bar(), "1/1");
    EXPECT_FALSE(timed.timrCueTimer()->isActive());
    EXPECT_EQ(timed.requests, QStringList{"1/5"});
}

TEST_F(CueTimer, AStoppedCueFreezesAndResumesForItsRemainingTime)
{
    addCue("1", "5", "", "Duration", "'10'");
    timed.UpdateCueList("1");
    host.msc = false;
    timed.TriggerCueTimer("5");
    now += 240;
    timed.CueTimer_Action();
    EXPECT_EQ(bar(), "240/600");
    host.msc = true;
    timed.UserActionDispatch("OSC Stop Cue", ""); // ignored while the switch is on
    EXPECT_TRUE(timed.CueTimer_IsRunning());
    host.msc = false;
    timed.UserActionDispatch("Stop Cue", "");
    EXPECT_TRUE(timed.CueTimer_IsRunning());
    timed.UserActionDispatch("OSC Stop Cue", "");
    EXPECT_FALSE(timed.CueTimer_IsRunning());
    now += 6000; // a long pause
    timed.CueTimer_Action();
    EXPECT_EQ(bar(), "240/600");
    timed.UserActionDispatch("OSC Resume Cue", "");
    now += 300;
    timed.CueTimer_Action();
    EXPECT_EQ(bar(), "540/600");
    now += 61;
    timed.CueTimer_Action();
    EXPECT_EQ(bar(), "600/600");
    EXPECT_FALSE(timed.CueTimer_IsRunning());
    EXPECT_TRUE(timed.requests.isEmpty()); // auto photo is off
}

TEST_F(CueTimer, WholeHog2AndCuesWithoutARowLeaveARunningTimerAlone)
{
    addCue("1", "5", "", "Duration", "'10'");
    timed.UpdateCueList("1");
    timed.TriggerCueTimer("5");
    timed.TriggerCueTimer("99");
    EXPECT_EQ(timed.mCueTimer_CueNumber, "5");
    host.format = 2;
    timed.TriggerCueTimer("5");
    EXPECT_EQ(bar(), "0/600");
    EXPECT_TRUE(timed.CueTimer_IsRunning());
}

} // namespace
