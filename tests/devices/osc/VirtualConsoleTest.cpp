/*
 * Exercises a console's channel selection, its observers, the comparison of channel numbers and
 * the parsing of command lines. The tests drive a console through its public calls, then compare
 * the selection as comma-separated text and the notifications in the order in which a recording
 * observer got them. Tables of cases carry most of the checks, with a fresh console for each case
 * so that no selection or walk position leaks into the next. The grammar tables also start each
 * console from a known selected channel, which tells a line that was ignored from one that cleared
 * the selection.
 */
#include "common/observers/IMessageObserver.h"
#include "devices/osc/CVirtualConsole.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"

#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>

using VirtualConsole::CChannelFixture;
using VirtualConsole::CVirtualConsole;

namespace {

// Keeps each notification as one `key=value` string, so a whole exchange can be compared as a
// list, order included. An empty value leaves the bare `key=`, which still counts as a
// notification.
struct Recorder : IMessageObserver {
    void NotificationReceived(const QString& key, const QVariant& value) override
    {
        calls << key + QLatin1Char('=') + value.toString();
        // The hook runs after the call is recorded, so a hook that throws does not lose the
        // record. An unset std::function would throw if called, hence the test.
        if (onCall)
            onCall();
    }
    QStringList calls;
    std::function<void()> onCall;
};

// Runs the steps on a new console of type 1 and returns the selection as text, so the order of the
// numbers is checked along with their presence.
QString Text(const std::function<void(CVirtualConsole&)>& steps)
{
    CVirtualConsole console(1);
    steps(console);
    return console.GetChannelSelectionText();
}

} // namespace

TEST(VirtualConsoleSelection, AddsRemovesAndRangesKeepFirstAdditionOrder)
{
    const struct {
        const char* name;
        std::function<void(CVirtualConsole&)> steps;
        const char* expected;
    } cases[] = {
        {"duplicates keep their place",
         [](CVirtualConsole& c) {
             // The second 2 neither repeats nor moves the first: 5, 2, 9, 2 reads back as 5,2,9.
             for (const int64_t n : {5, 2, 9, 2})
                 c.AddToChannelSelection(n);
         },
         "5,2,9"},
        {"zero and negatives ignored",
         [](CVirtualConsole& c) {
             c.AddToChannelSelection(0);
             c.AddChannelToSelection(-5);
             c.AddChannelToSelection(4);
         },
         "4"},
        {"descending range", [](CVirtualConsole& c) { c.AddRangeToChannelSelection(3, 1); }, "3,2,1"},
        {"ascending range", [](CVirtualConsole& c) { c.AddRangeToChannelSelection(1, 3); }, "1,2,3"},
        {"one-number range", [](CVirtualConsole& c) { c.AddRangeToChannelSelection(4, 4); }, "4"},
        {"range with a zero bound", [](CVirtualConsole& c) { c.AddRangeToChannelSelection(0, 3); }, ""},
        {"range with a negative bound", [](CVirtualConsole& c) { c.AddRangeToChannelSelection(3, -1); }, ""},
        {"range around a selected number",
         [](CVirtualConsole& c) {
             // 3 is already selected when the range 2 to 4 arrives, so it keeps its first place
             // and only 2 and 4 are appended: 3,2,4.
             c.AddToChannelSelection(3);
             c.AddRangeToChannelSelection(2, 4);
         },
         "3,2,4"},
        {"removing a descending range",
         [](CVirtualConsole& c) {
             c.AddRangeToChannelSelection(1, 6);
             // The bounds may come in either order for a removal too: 5 to 3 takes 5, 4 and 3 out
             // of 1 to 6 and leaves 1,2,6.
             c.RemoveRangeFromChannelSelection(5, 3);
         },
         "1,2,6"},
        {"removing an absent number",
         [](CVirtualConsole& c) {
             c.AddRangeToChannelSelection(1, 2);
             c.RemoveFromChannelSelection(7);
         },
         "1,2"},
        {"a removed number can come back, at the end",
         [](CVirtualConsole& c) {
             c.AddRangeToChannelSelection(1, 3);
             c.RemoveFromChannelSelection(1);
             // Removal forgets the old place, so 1 returns behind 2 and 3 instead of at the front.
             c.AddToChannelSelection(1);
         },
         "2,3,1"},
        {"clearing",
         [](CVirtualConsole& c) {
             c.AddToChannelSelection(8);
             c.ClearChannelSelection();
         },
         ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.steps), QString::fromLatin1(c.expected)) << c.name;
}

// A range that is too long is refused whole: nothing is added or removed, nothing is logged, and
// the call returns without walking the numbers. The limit is on the length of the range and not on
// the size of its numbers.
TEST(VirtualConsoleSelection, HugeRangesAreRefusedQuicklyAndSilently)
{
    CVirtualConsole console(1);
    console.AddToChannelSelection(7);
    DebugLog::Capture log;
    QElapsedTimer timer;
    timer.start();
    console.AddRangeToChannelSelection(1, 2000000000);
    // The start is the largest 64-bit value, so counting the numbers in this range must not step
    // past it: signed overflow is undefined in C++.
    console.RemoveRangeFromChannelSelection(INT64_MAX, 1);
    // The bound is generous for a refusal, yet walking billions of numbers would be expected to
    // exceed it.
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(console.GetChannelSelectionText(), QStringLiteral("7"));
    EXPECT_TRUE(log.lines().isEmpty());
    // High numbers in a short range are channels like any other.
    console.AddRangeToChannelSelection(100001, 100003);
    EXPECT_EQ(console.GetChannelSelectionText(), QStringLiteral("7,100001,100002,100003"));
    console.RemoveRangeFromChannelSelection(100001, 100003);

    // The largest walkable range still works, and removes it in one pass.
    console.AddRangeToChannelSelection(1, 99999);
    // 7 was selected before and lies inside the range, so it is not counted twice: 7 plus the
    // 99998 other numbers make 99999.
    EXPECT_EQ(console.SelectedChannels().size(), 99999);
    EXPECT_TRUE(console.GetChannelSelectionText().startsWith(QStringLiteral("7,1,2,3,")));
    // The removal runs from 99999 down to 2 and so takes the leading 7 as well, leaving only 1.
    console.RemoveRangeFromChannelSelection(99999, 2);
    EXPECT_EQ(console.GetChannelSelectionText(), QStringLiteral("1"));
    // An addition after the bulk removal shows that the order is still kept properly: 5 lands
    // behind the surviving 1.
    console.AddToChannelSelection(5);
    EXPECT_EQ(console.GetChannelSelectionText(), QStringLiteral("1,5"));
}

// Reset empties the selection and puts the walk pointer at -1, while the console type and the
// registered observers stay.
TEST(VirtualConsoleSelection, ResetForgetsTheWalkButKeepsObserversAndTheLastRecall)
{
    CVirtualConsole console(2);
    Recorder observer;
    console.RegisterObserver(&observer);
    console.AddRangeToChannelSelection(1, 3);
    console.Reset();
    EXPECT_TRUE(console.SelectedChannels().isEmpty());
    EXPECT_EQ(console.SelectedChannelPointer(), -1);
    EXPECT_EQ(console.ConsoleType(), 2);
    EXPECT_TRUE(console.GetLastRecalledPreset().isEmpty());
    // Sent after the reset; the recorder's single entry shows both that it is still registered and
    // that neither the range nor the reset notified it.
    console.NotifyObservers(QStringLiteral("Console Select Channel List"), QStringLiteral("4"));
    EXPECT_EQ(observer.calls, QStringList{"Console Select Channel List=4"});
}

// Registrations are counted, not merged, and a failing observer ends the delivery: the ones
// registered behind it are not called, and the caller gets an OrvException.
TEST(VirtualConsoleObservers, DuplicatesFailuresAndDeadObservers)
{
    CVirtualConsole console(1);
    Recorder twice, after;
    console.RegisterObserver(&twice);
    console.RegisterObserver(&twice);
    console.NotifyObservers(QStringLiteral("m"), QStringLiteral("1"));
    EXPECT_EQ(twice.calls.size(), 2);
    console.RemoveObserver(&twice);
    console.NotifyObservers(QStringLiteral("m"), QStringLiteral("2"));
    // Removing takes away one registration of the two: two calls from the first message plus one
    // from the second make three.
    EXPECT_EQ(twice.calls.size(), 3);

    {
        Recorder gone;
        // The block ends this observer's life while it is still registered.
        console.RegisterObserver(&gone);
    }
    // A plain standard exception is thrown here, while the handler below catches OrvException, so
    // the console has to convert it on the way out.
    twice.onCall = [] { throw std::runtime_error("observer broke"); };
    console.RegisterObserver(&after);
    try {
        console.NotifyObservers(QStringLiteral("m"), QStringLiteral("3"));
        // Reached only if nothing was thrown. An exception of another type would pass the handler
        // and fail the test as well.
        FAIL() << "the failure must reach the caller";
    } catch (const OrvException& e) {
        // The message names the method the failure passed through, not the observer's own text.
        EXPECT_EQ(e.message(), QStringLiteral("VirtualConsole.CVirtualConsole.NotifyObservers"));
    }
    EXPECT_TRUE(after.calls.isEmpty());
}

// The number decides first, so channel 3 is below fixture 8. With equal numbers the kind matters:
// channel 5 against fixture 5 gives 1 from either side, so there the 1 means only "not the same"
// and not "greater".
TEST(ChannelFixture, CompareOrdersByNumberAndNeverEquatesKinds)
{
    const auto ch = CChannelFixture::CreateChannel;
    const auto fx = CChannelFixture::CreateFixture;
    const struct {
        CChannelFixture a, b;
        int64_t expected;
    } cases[] = {
        {ch(5), ch(7), -1}, {ch(7), ch(5), 1}, {ch(5), ch(5), 0}, {ch(5), fx(5), 1}, {fx(5), ch(5), 1}, {ch(3), fx(8), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.a.Operator_Compare(&c.b), c.expected) << c.a.Number << c.a.Type.toStdString() << c.b.Number;
    // A null argument is accepted and gives -1, as if it stood after every number.
    EXPECT_EQ(ch(1).Operator_Compare(nullptr), -1);
    EXPECT_EQ(ch(12).Type, QStringLiteral("Channel"));
    // The factory keeps a zero as it is, unlike the selection, which ignores it.
    EXPECT_EQ(fx(0).Number, 0);
    EXPECT_EQ(fx(0).Type, QStringLiteral("Fixture"));
}

namespace {

// One run of command lines against one console, with what must be left selected and sent out.
struct GrammarCase {
    int64_t consoleType;
    // The lines go to the same console in turn, so a later one acts on what the earlier ones left,
    // as a step to the next channel does.
    QStringList lines;
    // The selection afterwards, and every notification in order.
    const char* selection;
    // An empty list demands silence, which differs from a list holding a notification with an
    // empty value.
    QStringList notified;
};

// Plays the lines into a console that already has 99 selected. Afterwards "99" means that the
// lines left the selection alone, and "" that they cleared it and added nothing.
void RunGrammar(const GrammarCase& c)
{
    CVirtualConsole console(c.consoleType);
    console.AddToChannelSelection(99);
    Recorder observer;
    // Registered after 99 is added, so only what the command lines cause is recorded.
    console.RegisterObserver(&observer);
    for (const QString& line : c.lines)
        console.ProcessCommandLine(line);
    EXPECT_EQ(console.GetChannelSelectionText(), QString::fromLatin1(c.selection)) << c.lines.join('|').toStdString();
    EXPECT_EQ(observer.calls, c.notified) << c.lines.join('|').toStdString();
}

} // namespace

// Lines of console type 1 change the selection without notifying; only a preset recall does
// notify, and it leaves the selection as it was. Types 3 and 4 ignore all the lines given here.
TEST(VirtualConsoleGrammar, EosCommandLines)
{
    const QString preset = QStringLiteral("Console Select Preset=");
    // In the first case 1 to 10 go in, 3 to 5 come out and 12 is appended. `Thru -` removes back
    // from the last number: `1 Thru 6 Thru - 4` adds 1 to 6, then takes out 6 to 4 and leaves
    // 1,2,3, whereas a plain `- 4` takes out only 4. In the huge range the end is refused but the
    // leading 1 stays.
    const GrammarCase cases[] = {
        {1, {"LIVE : Cmd: Chan 1 Thru 10 - 3 Thru 5 + 12 #"}, "1,2,6,7,8,9,10,12", {}},
        {1, {"LIVE : Cmd: Chan 1 Thru 5 + 7 #"}, "1,2,3,4,5,7", {}},
        {1, {"LIVE : Cmd: Chan 10 Thru 7 #"}, "10,9,8,7", {}},
        {1, {"LIVE : Cmd: Chan 1 Thru 10 - 3 Thru 5 #"}, "1,2,6,7,8,9,10", {}},
        {1, {"LIVE : Cmd: Chan 1 Thru 6 Thru - 4 #"}, "1,2,3", {}},
        {1, {"LIVE : Cmd: Chan 1 Thru 6 - 4 #"}, "1,2,3,5,6", {}},
        {1, {"LIVE : Cmd: Chan 8 Thru - 6 #"}, "", {}},
        {1, {"LIVE : Cmd: Chan Thru 4 #"}, "", {}},
        {1, {"LIVE : Cmd: Chan 5 Full #"}, "5", {}},
        {1, {"live : Cmd: chan 3 #"}, "3", {}},
        {1, {"BLIND : Cmd: Chan 1 #"}, "99", {}},
        {1, {"LIVE : Cmd #"}, "99", {}},
        {1, {""}, "99", {}},
        {1, {"LIVE : Cmd: Cue 5 #"}, "", {}},
        {1, {"LIVE:Cmd:Chan 1 Thru 3#"}, "", {}},
        {1, {"LIVE : Cmd: Intensity 3 #"}, "", {}},
        {1, {"LIVE : Cmd: Cue 5 : Chan 4 #"}, "4", {}},
        {1, {"LIVE : Cmd: Chan 1 Thru 2000000000 #"}, "1", {}},
        {1, {"LIVE : Cmd: Preset 12 #"}, "99", {preset + "Preset,12"}},
        {1, {"LIVE : Cmd: Group Focus Palette 2 #"}, "99", {preset + "Focus Palette,2"}},
        {1, {"LIVE : Cmd: Intensity Palette 3 #"}, "99", {preset + "Intensity Palette,3"}},
        {1, {"LIVE : Cmd: Group Preset 7 #"}, "99", {preset + "Preset,7"}},
        {1, {"LIVE : Cmd: Group 5 #", "LIVE : Cmd: Preset #"}, "99", {}},
        {3, {"LIVE : Cmd: Chan 1 #", "Channel 1", "Clear"}, "99", {}},
        {4, {"LIVE : Cmd: Chan 1 #", "Channel 1", "Clear"}, "99", {}},
    };
    for (const auto& c : cases)
        RunGrammar(c);
}

// For console type 2 a channel command replaces the selection and notifies the new list, even an
// empty one, while the clearing commands empty it silently. Stepping sends one channel at a time
// and leaves the selection whole.
TEST(VirtualConsoleGrammar, GrandMA2ExecutedCommands)
{
    const QString list = QStringLiteral("Console Select Channel List=");
    // With 4,7,9 selected, the first Next sends 4, then 7 and 9 follow, and a fourth wraps round
    // to 4. The first Previous starts at the far end with 9, the second gives 7, and Next then
    // returns to 9. With a single channel each step sends that channel again.
    const GrammarCase cases[] = {
        {2, {"Channel 1 Thru 5 + 8 - 3"}, "1,2,4,5,8", {list + "1,2,4,5,8"}},
        {2, {"channel 3"}, "3", {list + "3"}},
        {2, {"Ch 3"}, "99", {}},
        {2, {"Fixture 1 Thru 5"}, "", {list}},
        {2, {"Channel Thru 5"}, "", {list}},
        {2, {"Clear", "Next"}, "", {}},
        {2, {"ClearSelection"}, "", {}},
        {2, {"MAtricks"}, "99", {}},
        {2, {"MAtricks Toggle"}, "99", {list + "99"}},
        {2, {"All"}, "99", {list + "99"}},
        {2,
         {"Channel 4 + 7 + 9", "Next", "Next", "Next", "Next"},
         "4,7,9",
         {list + "4,7,9", list + "4", list + "7", list + "9", list + "4"}},
        {2, {"Channel 4 + 7 + 9", "Previous", "Previous", "Next"}, "4,7,9", {list + "4,7,9", list + "9", list + "7", list + "9"}},
        {2, {"Channel 6", "Next", "Previous"}, "6", {list + "6", list + "6", list + "6"}},
        {2, {"LIVE : Cmd: Chan 1 #"}, "99", {}},
    };
    for (const auto& c : cases)
        RunGrammar(c);
}

// A list of active channels replaces the selection, and the cleaned result is sent, not the text
// received. In `7,,x,-3,2.9` the empty, non-numeric and negative parts drop out and 2.9 counts as
// 2, giving 7,2. An empty list clears the selection without notifying.
TEST(VirtualConsoleGrammar, ActiveChannelListsNotifyTheCleanSelection)
{
    const struct {
        const char* channels;
        const char* selection;
        QStringList notified;
    } cases[] = {
        {"5,0,5,12", "5,12", {"Console Select Channel List=5,12"}},
        {"7,,x,-3,2.9", "7,2", {"Console Select Channel List=7,2"}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        CVirtualConsole console(1);
        console.AddToChannelSelection(99);
        Recorder observer;
        console.RegisterObserver(&observer);
        console.EOS_SetActiveChannels(QString::fromLatin1(c.channels));
        EXPECT_EQ(console.GetChannelSelectionText(), QString::fromLatin1(c.selection)) << c.channels;
        EXPECT_EQ(observer.calls, c.notified) << c.channels;
    }
}

// The new recall is stored only after the observers return, so a handler can compare the arriving
// preset with the one before it.
TEST(VirtualConsoleGrammar, ObserversSeeThePreviousRecallWhileHandlingANewOne)
{
    CVirtualConsole console(1);
    Recorder observer;
    QStringList seen;
    // Reads the console from inside the notification, the only moment at which the old recall and
    // the new one can be told apart.
    observer.onCall = [&] { seen << console.GetLastRecalledPreset(); };
    console.RegisterObserver(&observer);
    console.ProcessCommandLine(QStringLiteral("LIVE : Cmd: Preset 12 #"));
    console.ProcessCommandLine(QStringLiteral("LIVE : Cmd: Group Focus Palette 2 #"));
    EXPECT_EQ(seen, (QStringList{"", "Preset,12"}));
    EXPECT_EQ(console.GetLastRecalledPreset(), QStringLiteral("Focus Palette,2"));
    // Clearing the channels does not touch the recalled preset; the two are separate state.
    console.ClearChannelSelection();
    EXPECT_EQ(console.GetLastRecalledPreset(), QStringLiteral("Focus Palette,2"));
}
