#include "CueListViewFixture.h"

#include "platform/text/FwTicks.h"

#include <QProgressBar>
#include <QTest>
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
    // The timer's own tick, a quarter of a second later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar() == "1/1"; }, 2000));
    EXPECT_FALSE(timed.timrCueTimer()->isActive());
    EXPECT_EQ(timed.requests, QStringList{"1/5"});
}

// Of two rows of one cue number, the first stored is timed.
TEST_F(CueTimer, TheFirstStoredRowOfACueNumberIsTimed)
{
    addCue("1", "5", "", "Duration", "'10'");
    addCue("1", "5", "1", "Duration", "'20'");
    timed.UpdateCueList("1");
    timed.TriggerCueTimer("5");
    EXPECT_EQ(bar(), "0/600");
}

TEST_F(CueTimer, AStoppedCueFreezesAndResumesForTheRestOfItsTime)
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
    EXPECT_TRUE(timed.timrCueTimer()->isActive());
    host.msc = false;
    timed.UserActionDispatch("Stop Cue", "");
    EXPECT_TRUE(timed.timrCueTimer()->isActive());
    timed.UserActionDispatch("OSC Stop Cue", "");
    EXPECT_FALSE(timed.timrCueTimer()->isActive());
    EXPECT_TRUE(timed.CueTimer_IsRunning()) << "stopped, but its time is not up";
    timed.UserActionDispatch("OSC Stop Cue", "");
    EXPECT_FALSE(timed.timrCueTimer()->isActive()) << "a second stop leaves it stopped";

    // Resumed 5 seconds later: 360 ticks to go, the end 300 ticks later than before.
    now += 300;
    timed.UserActionDispatch("OSC Resume Cue", "");
    EXPECT_TRUE(timed.timrCueTimer()->isActive());
    now += 300;
    timed.CueTimer_Action();
    EXPECT_EQ(bar(), "540/600");
    now += 60; // the new end tick: still running
    EXPECT_TRUE(timed.CueTimer_IsRunning());
    timed.CueTimer_Action();
    EXPECT_EQ(bar(), "600/600");
    EXPECT_TRUE(timed.timrCueTimer()->isActive());
    now += 1;
    EXPECT_FALSE(timed.CueTimer_IsRunning());
    timed.CueTimer_Action();
    EXPECT_FALSE(timed.timrCueTimer()->isActive());
    EXPECT_TRUE(timed.requests.isEmpty()); // auto photo is off
}

// The cue's number and its planned time in seconds go to the program's
// cue-trigger server when the time is up, once, stopped and resumed or not.
TEST_F(CueTimer, ACompletedCueHandsItsNumberAndPlannedTimeToTheCueTrigger)
{
    addCue("1", "5", "", "Duration", "'5'");
    timed.UpdateCueList("1");
    timed.TriggerCueTimer("5");
    now += 120;
    timed.CueTimer_Action();
    timed.UserActionDispatch("OSC Stop Cue", "");
    now += 100;
    timed.UserActionDispatch("OSC Resume Cue", "");
    EXPECT_TRUE(host.cueTriggers.isEmpty());
    now += 181;
    timed.CueTimer_Action();
    EXPECT_EQ(host.cueTriggers, QStringList{"5 5"});
    now += 15;
    timed.CueTimer_Action();
    EXPECT_EQ(host.cueTriggers.size(), 1);
}

TEST_F(CueTimer, StopAndResumeActOnlyOnTheTimedCue)
{
    addCue("1", "5", "", "Duration", "'10'");
    timed.UpdateCueList("1");
    host.msc = true;
    // Nothing timed: stop and resume change nothing.
    EXPECT_FALSE(timed.CueTimer_IsRunning());
    timed.UserActionDispatch("Stop Cue", "");
    timed.UserActionDispatch("Resume Cue", "");
    EXPECT_FALSE(timed.timrCueTimer()->isActive());

    struct Case {
        const char* stop;
        bool stops;
    };
    for (const Case& c : {Case{"", true}, Case{"0", true}, Case{"5", true}, Case{"6", false}}) {
        timed.TriggerCueTimer("5");
        now += 120;
        timed.CueTimer_Action();
        timed.UserActionDispatch("Stop Cue", c.stop);
        EXPECT_EQ(timed.timrCueTimer()->isActive(), !c.stops) << "stop " << c.stop;
    }
    // Stopped: resume with another cue's number changes nothing, with its own it goes on.
    timed.UserActionDispatch("Stop Cue", "5");
    timed.UserActionDispatch("Resume Cue", "6");
    EXPECT_FALSE(timed.timrCueTimer()->isActive());
    timed.UserActionDispatch("Resume Cue", "5");
    EXPECT_TRUE(timed.timrCueTimer()->isActive());
    // Resume while it advances changes nothing: the time keeps running from its start.
    now += 120;
    timed.UserActionDispatch("Resume Cue", "");
    timed.CueTimer_Action();
    EXPECT_EQ(bar(), "240/600");
}

TEST_F(CueTimer, ACueStoppedPastItsEndCannotBeResumed)
{
    addCue("1", "5", "", "Duration", "'10'");
    timed.UpdateCueList("1");
    host.msc = true;
    timed.mAutoPhoto = true;
    timed.TriggerCueTimer("5");
    now += 240;
    timed.CueTimer_Action();
    timed.UserActionDispatch("Stop Cue", "5");
    now += 361; // longer than the 360 ticks it had left
    EXPECT_FALSE(timed.CueTimer_IsRunning());
    timed.UserActionDispatch("Resume Cue", "5");
    EXPECT_FALSE(timed.timrCueTimer()->isActive());
    timed.CueTimer_Action();
    EXPECT_EQ(bar(), "240/600");
    EXPECT_TRUE(timed.requests.isEmpty()) << "a cue that ended stopped is not completed";

    // A stop after the end tick has passed, while the timer still waits for its next tick, changes nothing.
    timed.TriggerCueTimer("5");
    now += 601;
    timed.UserActionDispatch("Stop Cue", "");
    EXPECT_TRUE(timed.timrCueTimer()->isActive());
    timed.CueTimer_Action();
    EXPECT_EQ(bar(), "600/600");
    EXPECT_EQ(timed.requests, QStringList{"1/5"});
}

// An Eos show times the row of the cue stored with an empty part; a part held
// as NULL, which no import stores, matches no row.
TEST_F(CueTimer, AnEosCueTimesOnlyItsRowStoredWithAnEmptyPart)
{
    struct Case {
        const char* cue;
        const char* part;
        const char* bar; // empty: no timer started
    };
    const Case cases[] = {{"5", "", "0/5400"}, {"6", "NULL", ""}, {"7", "1", ""}};
    addCue("1", "5", "", "Duration", "'1:30'");
    addCue("1", "6", "NULL", "Duration", "'45'");
    addCue("1", "7", "1", "Duration", "'10'");
    timed.UpdateCueList("1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        timed.mCueTimer_CueNumber.clear();
        timed.TriggerCueTimer(QString::fromLatin1(c.cue));
        if (*c.bar) {
            EXPECT_EQ(timed.mCueTimer_CueNumber, c.cue);
            EXPECT_EQ(bar(), c.bar);
        } else {
            EXPECT_TRUE(timed.mCueTimer_CueNumber.isEmpty());
        }
    }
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
