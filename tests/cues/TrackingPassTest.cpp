/*
 * Follows tracking from a single slot up to a whole pass over a show. The first tests call
 * CarrySlot, SlotFlags and PartNumber directly, console by console. The later ones fill CueData
 * and CueList, let a controller run a pass on a worker thread, and compare the ChannelData rows,
 * the log and the tracked lists with what is expected. A pass is made, registered and started, and
 * its lists reach the controller once the ended pass is released. The last tests stop a pass or
 * make it fail, and check its rows, lists, index and error text afterwards.
 */
#include "common/ConsoleDataIdentity.h"
#include "cues/tracking/CTrackedCueDataController.h"
#include "cues/tracking/CTrackedCueDataThread.h"
#include "cues/tracking/CTrackedCueList.h"
#include "cues/tracking/TrackingRules.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/WorkerThread.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

using namespace TrackingRules;

namespace {

// ---------------------------------------------------------------------------
// Carrying, one console at a time

SlotInput slot(const char* name, const char* value, const char* preset, const char* presetID, const char* effect = "",
               const char* effectID = "", const char* effectData = "")
{
    // The values are filled in by position, so this order has to match the one SlotInput expects.
    return {QString::fromLatin1(name),      QString::fromLatin1(value),  QString::fromLatin1(preset),
            QString::fromLatin1(presetID),  QString::fromLatin1(effect), QString::fromLatin1(effectID),
            QString::fromLatin1(effectData)};
}

// The row's slot and what the slot must become; an effect ID or name of
// nullptr is not checked.
struct CarryStep {
    SlotInput row;
    const char* preset;
    const char* presetID;
    // True when the slot got its content from earlier rows instead of its own; grandMA2 needs both
    // preset and effect to be carried for that.
    bool tracked;
    const char* effectID;
    const char* name;
};

// Feeds the rows through CarrySlot as consecutive rows of one slot. The steps depend on their
// order, since each one sees what the earlier ones left in the carry.
void runSteps(int64_t format, bool tracking, bool subs, const std::vector<CarryStep>& steps)
{
    // Lives across all steps of one call and starts empty, so each call of runSteps stands for a
    // new pair or sequence.
    SlotCarry carry;
    int n = 0;
    for (const CarryStep& step : steps) {
        // Counted before the checks, so failure messages number the rows from 1.
        ++n;
        const SlotOutput out = CarrySlot(format, tracking, subs, step.row, carry);
        EXPECT_EQ(out.preset, QString::fromLatin1(step.preset)) << "row " << n;
        EXPECT_EQ(out.presetID, QString::fromLatin1(step.presetID)) << "row " << n;
        EXPECT_EQ(out.tracked, step.tracked) << "row " << n;
        EXPECT_EQ(out.value, step.row.value) << "row " << n; // the value is never carried
        if (step.effectID) {
            EXPECT_EQ(out.effectID, QString::fromLatin1(step.effectID)) << "row " << n;
        }
        if (step.name) {
            EXPECT_EQ(out.name, QString::fromLatin1(step.name)) << "row " << n;
        }
    }
}

TEST(TrackingCarry, GrandMA1CarriesThePresetUntilAnotherIsStored)
{
    // The second row shows that a value of its own does not stop the carrying. The fourth replaces
    // preset and ID together: the carried ID becomes empty and does not stay at "3".
    runSteps(GrandMA1, true, false,
             {
                 {slot("Colour", "", "CP 3", "3"), "CP 3", "3", false, nullptr, nullptr},
                 {slot("Colour", "x", "", ""), "CP 3", "3", true, nullptr, nullptr},
                 {slot("Colour", "", "", "9"), "CP 3", "3", true, nullptr, nullptr}, // a preset ID alone is not stored
                 {slot("Colour", "", "0", ""), "0", "", false, nullptr, nullptr},    // "0" is a stored preset
                 {slot("Colour", "", "", ""), "0", "", true, nullptr, nullptr},
             });
    // A fresh carry (a new pair or sequence) starts empty, still tracked.
    runSteps(GrandMA1, true, false, {{slot("Colour", "", "", ""), "", "", true, nullptr, nullptr}});
}

TEST(TrackingCarry, GrandMA2JudgesPresetAndEffectApart)
{
    // Preset and effect each keep their own carried content. Row 2 takes the preset over but
    // brings effect 7, and row 4 brings P 2 but takes effect 7 over; neither counts as tracked,
    // because part of the slot is the row's own.
    runSteps(GrandMA2, true, false,
             {
                 {slot("Pan", "", "P 1", "1", "", "", ""), "P 1", "1", false, "", nullptr},
                 // Effect without a preset: the preset is carried, the effect is its own.
                 {slot("Pan", "", "", "", "Eff", "7", "data"), "P 1", "1", false, "7", nullptr},
                 // A preset ID without a preset carries both preset columns (and the effect).
                 {slot("Pan", "", "", "42", "", "", ""), "P 1", "1", true, "7", nullptr},
                 // An effect name without an effect ID carries the effect.
                 {slot("Pan", "", "P 2", "", "Other", "", ""), "P 2", "", false, "7", nullptr},
                 {slot("Pan", "", "", "", "", "", ""), "P 2", "", true, "7", nullptr},
             });
}

TEST(TrackingCarry, Vx76CarriesTheNameAndCueOnlyDataCarriesNothing)
{
    runSteps(Vx76, true, false,
             {
                 {slot("Own", "", "", ""), "", "", true, nullptr, ""}, // nothing carried yet: the name goes too
                 {slot("Gobo", "", "G 1", "1"), "G 1", "1", false, nullptr, "Gobo"},
                 {slot("Later", "", "", ""), "G 1", "1", true, nullptr, "Gobo"},
             });
    // Only the carry filled by the first call matters here. With tracking off, the second row gets
    // no preset and asks for a zeroed dimmer level even though it has a value, yet its name is
    // still replaced by the carried one.
    SlotCarry carry;
    CarrySlot(Vx76, false, false, slot("Gobo", "", "G 1", "1"), carry);
    const SlotOutput out = CarrySlot(Vx76, false, false, slot("Later", "5", "", ""), carry);
    EXPECT_TRUE(out.preset.isEmpty());
    EXPECT_FALSE(out.tracked);
    EXPECT_TRUE(out.zeroDimmerLevel);
    EXPECT_EQ(out.name, QStringLiteral("Gobo"));
}

TEST(TrackingCarry, EosSubsAreNeverTrackedButOtherFormatsTrackThem)
{
    // The same two rows run through two formats with subs switched on: Eos leaves the second row
    // empty and untracked, grandMA1 carries P 1 into it.
    runSteps(Eos, true, true,
             {{slot("I", "", "P 1", "1"), "P 1", "1", false, nullptr, nullptr},
              {slot("I", "", "", ""), "", "", false, nullptr, nullptr}});
    runSteps(GrandMA1, true, true,
             {{slot("I", "", "P 1", "1"), "P 1", "1", false, nullptr, nullptr},
              {slot("I", "", "", ""), "P 1", "1", true, nullptr, nullptr}});
}

// ---------------------------------------------------------------------------
// Flags

struct FlagCase {
    int64_t format;
    // The result is 8 instead of 1 when the two are equal and the preset or value passes the
    // console's test.
    int64_t slot, dimmer;
    const char* preset;
    const char* value;
    const char* presetID;
    // 0 when the test fails, 1 for an absolute slot, 8 for an absolute dimmer slot.
    int64_t flags;
};

TEST(TrackingFlags, EachConsoleHasItsAbsoluteTest)
{
    // GrandMA1 and WholeHog2 look for a percent sign in the preset. Eos wants a preset without a
    // value. GrandMA2 wants a value without a preset ID, so "10" gives 1 on its own and 0 next to
    // ID "4". Hog4 and GrandMA3 give 0 even with both a percent preset and a value.
    const FlagCase cases[] = {
        {GrandMA1, 3, 3, "50%", "", "", 8},    {GrandMA1, 2, 3, "50%", "", "", 1},
        {GrandMA1, 2, 3, "P 1", "50", "", 0},  {WholeHog2, 1, 0, "x%", "", "", 1},
        {Eos, 1, 2, "P 1", "", "", 1},         {Eos, 2, 2, "P 1", "", "", 8},
        {Eos, 1, 2, "P 1", "10", "", 0},       {Eos, 1, 2, "", "", "", 0},
        {GrandMA2, 1, 0, "", "10", "", 1},     {GrandMA2, 1, 0, "", "10", "4", 0},
        {GrandMA2, 1, 0, "P 1", "", "", 0},    {Vx76, 4, 4, "", "10", "", 8},
        {Hog4, 1, 1, "50%", "10", "", 0},      {GrandMA3, 1, 1, "50%", "10", "", 0},
        {GrandMA1, 101, -1, "50%", "", "", 1}, // a dimmer slot out of range never gives 8
    };
    for (const FlagCase& c : cases)
        EXPECT_EQ(SlotFlags(c.format, c.slot, c.dimmer, QString::fromLatin1(c.preset), QString::fromLatin1(c.value),
                            QString::fromLatin1(c.presetID)),
                  c.flags)
            << "format " << c.format << " slot " << c.slot << " preset " << c.preset << " value " << c.value;
}

TEST(TrackingParts, LeadingWholeNumber)
{
    // Reading stops at the first character that is no digit, so "1.9" gives 1 and "12b" gives 12;
    // text that does not start with a digit gives 0.
    const std::pair<const char*, int64_t> cases[] = {{"2", 2}, {"1.9", 1}, {"x", 0}, {"", 0}, {"12b", 12}};
    for (const auto& [text, n] : cases)
        EXPECT_EQ(PartNumber(QString::fromLatin1(text)), n) << text;
}

// ---------------------------------------------------------------------------
// The pass over a show

class TrackingPassShow : public ::testing::Test {
protected:
    std::shared_ptr<SQLiteDatabase> show = SQLiteDatabase::create();
    CTrackedCueDataController controller;

    void SetUp() override
    {
        ASSERT_TRUE(show->CreateDatabase());
        ASSERT_TRUE(show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("CueData")))));
        // Holds just the columns these tests fill; CueData above takes its full layout from the
        // schema.
        ASSERT_TRUE(show->SQLExecute(QStringLiteral(
            "CREATE TABLE CueList (rowID integer PRIMARY KEY, SequenceID varchar, CueNumberAsNumeric double, Part varchar)")));
        // Sets up the tracked data, a database apart from the show. Calling it again gives an
        // empty ChannelData, which some tests use between runs.
        controller.CreateDatabase();
    }
    // A failed assertion here leaves this helper only; the calling test is marked as failed but
    // goes on.
    void sql(const QString& text) { ASSERT_TRUE(show->SQLExecute(text)) << text.toStdString(); }
    void cueList(const QString& sequence, std::initializer_list<double> cues)
    {
        for (double c : cues)
            sql(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumberAsNumeric, Part) VALUES ('%1', %2, '')")
                    .arg(sequence)
                    .arg(c));
    }
    // A cue row with slot 1 (and slot 2) given.
    void row(const QString& channel, const QString& fixture, const QString& sequence, double cue, const QString& preset1 = {},
             const QString& presetID1 = {}, const QString& value1 = {})
    {
        // Channel and fixture go in without quotes, so the text NULL becomes a real NULL and "0" a
        // number. Slot 2 is the dimmer and gets a name but no preset, and each row has a level of
        // 50. The arg calls fill the lowest markers left, so their order has to follow the
        // numbering, and %4 puts the cue into two columns.
        sql(QStringLiteral("INSERT INTO CueData (Channel, Fixture, SequenceID, CueNumber, CueNumberAsNumeric, Part, "
                           "NumParameters, DimmerParameterNumber, DimmerLevelTracked, ParameterName1, ParameterPreset1, "
                           "ParameterPresetID1, ParameterValue1, ParameterName2) "
                           "VALUES (%1, %2, '%3', '%4', %4, '', 2, 2, 50, 'Colour', '%5', '%6', '%7', 'Dim')")
                .arg(channel, fixture, sequence)
                .arg(cue)
                .arg(preset1, presetID1, value1));
    }
    // Runs a whole pass and gives it back for inspection. The console identity is made here, so a
    // test that changes the console after making the pass has to do these steps itself.
    std::shared_ptr<CTrackedCueDataThread> run(int64_t format, const QString& controlType = QStringLiteral("tracking"))
    {
        auto pass = controller.MakePass(show, std::make_shared<ConsoleDataIdentity>(format, controlType));
        controller.RegisterPass(pass);
        controller.StartPass();
        // Polls until the controller has released the ended pass, at most 1000 times 5 ms, or
        // about five seconds. Releasing is also what hands the pass's lists to the controller, so
        // tests can read them straight after this call.
        for (int i = 0; i < 1000 && !controller.ReleaseEndedPass(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_FALSE(controller.IsPassRegistered());
        return pass;
    }
    QStringList rows(const QString& select)
    {
        QStringList out;
        // Sorting by rowID gives the rows in the order they were written, which makes the order of
        // the pass part of what is compared.
        auto rs = controller.Database()->SQLSelect(QStringLiteral("SELECT ") + select
                                                   + QStringLiteral(" FROM ChannelData ORDER BY rowID"));
        EXPECT_TRUE(rs) << controller.Database()->ErrorMessage().toStdString();
        if (!rs)
            return out;
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList fields;
            // IdxField counts columns from 1, hence the inclusive upper end.
            for (int i = 1; i <= rs->ColumnCount(); ++i)
                fields.append(rs->IdxField(i)->StringValue());
            out.append(fields.join(QLatin1Char('|')));
        }
        return out;
    }
};

TEST_F(TrackingPassShow, GrandMA1RowsCarryPresetsWithinPairAndSequence)
{
    cueList(QStringLiteral("1"), {1, 2, 3});
    row("5", "NULL", "1", 1, "CP 3", "3");
    row("5", "NULL", "1", 2);
    // Has a value but no preset, so the preset of cue 1 must still be carried through; the percent
    // sign in the value sets no flag, because grandMA1 judges the preset.
    row("5", "NULL", "1", 3, "", "", "50%");
    row("6", "NULL", "1", 1);
    DebugLog::Capture log;
    auto pass = run(GrandMA1);
    EXPECT_TRUE(pass->IsThreadFinished());
    EXPECT_TRUE(controller.ProgressErrorMsg().isEmpty());
    // Cues 2 and 3 of pair 5/0 show CP 3 as tracked. Pair 6/0 starts with an empty preset, which
    // proves that the carry is reset between pairs. The trailing ones say that columns the pass
    // has nothing for are NULL and not empty text.
    EXPECT_EQ(rows(QStringLiteral("Channel,Fixture,CueNumber,ParameterPreset1,ParameterPresetID1,ParameterTracked1,"
                                  "ParameterFlags1,ParameterName2,ParameterTracked2,ParameterEffect1 IS NULL,"
                                  "ParameterTime1 IS NULL,TrackOnlyCue IS NULL,ParameterName3 IS NULL")),
              (QStringList{"5|0|1|CP 3|3|0|0|Dim|1|1|1|1|1", "5|0|2|CP 3|3|1|0|Dim|1|1|1|1|1", "5|0|3|CP 3|3|1|0|Dim|1|1|1|1|1",
                           "6|0|1|||1|0|Dim|1|1|1|1|1"}));
    EXPECT_TRUE(log.contains(QStringLiteral("Channel/Fixture = 5/0")));
    // A depth of 0 shows that the pass closed the transaction it wrote its rows in.
    EXPECT_EQ(controller.Database()->TransactionDepth(), 0);
    // The intensity went into the sequence's tracked list.
    auto list = controller.GetSequenceTrackedCueList(QStringLiteral("1"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->CueArray.size(), 3u);
    // Index 2 is cue 3. The NULL fixture is looked up as 0, and 50 is the DimmerLevelTracked that
    // row() stores.
    EXPECT_EQ(list->CueArray[2].GetLevel(5, 0), 50);
}

// An import changes the show's console after the pass was made and before it
// runs (the Eos and Whole Hog 2 imports did): the pass follows the holder.
TEST_F(TrackingPassShow, APassTracksAsTheShowsConsoleSaysWhenItRunsNotWhenItWasMade)
{
    cueList(QStringLiteral("1"), {1, 2});
    row("5", "NULL", "1", 1, "CP 3", "3");
    row("5", "NULL", "1", 2);
    auto console = std::make_shared<ConsoleDataIdentity>();
    // The identity is still at its defaults here. The pass has to read it through the shared
    // holder when it runs; a copy taken now would miss the two changes below.
    auto pass = controller.MakePass(show, console);
    console->SetFormat(GrandMA1);
    console->SetControlType(QStringLiteral("Tracking"));
    DebugLog::Capture log;
    controller.RegisterPass(pass);
    controller.StartPass();
    for (int i = 0; i < 1000 && !controller.ReleaseEndedPass(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(pass->IsThreadFinished());
    // The log line tells which mode the pass chose: had it kept the defaults, neither this line
    // nor the carried CP 3 in cue 2 would be there.
    EXPECT_TRUE(log.contains(QStringLiteral("CTrackedCueDataThread - Tracking")));
    EXPECT_FALSE(log.contains(QStringLiteral("CTrackedCueDataThread - Intensity")));
    EXPECT_EQ(rows(QStringLiteral("CueNumber,ParameterPreset1,ParameterTracked1")), (QStringList{"1|CP 3|0", "2|CP 3|1"}));
}

// Each spelling of a missing number is a pair of its own (both read as 0), and
// the show's format says which spelling its query finds: NULL, or 0 where the
// grandMA2 import (and for a missing fixture, the Vx76 one) stores it.
TEST_F(TrackingPassShow, TheFormatSaysWhetherAMissingNumberIsNullOrZero)
{
    struct Case {
        int64_t format;
        QStringList rows;
    };
    // Eos finds NULL only. The pairs 12/NULL and 12/0 both ask for the NULL row, so cue 1 comes
    // out twice and cue 2, stored with 0, does not appear.
    const QStringList nulls{"12|0|1|P 1|0", "12|0|1|P 1|0", "0|12|1||1", "0|12|1||1"};
    // The grandMA2 query finds 0 only, so the rows of cue 2 come out twice. They have no preset,
    // and P 1 of cue 1 is never read, which leaves them empty but tracked.
    const QStringList zeros{"12|0|2||1", "12|0|2||1", "0|12|2||1", "0|12|2||1"};
    const Case cases[] = {
        {Eos, nulls},
        {GrandMA2, zeros},
        {Vx76, {"12|0|2||1", "12|0|2||1", "0|12|1||1", "0|12|1||1"}},
    };
    cueList(QStringLiteral("1"), {1, 2});
    // Cue 1 spells the absent number as NULL and cue 2 as 0, so the cue number in a result tells
    // which spelling was found.
    row("12", "NULL", "1", 1, "P 1", "1");
    row("12", "0", "1", 2);
    row("NULL", "12", "1", 1);
    row("0", "12", "1", 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Without a new tracked database the rows of the previous format would still be in
        // ChannelData.
        controller.CreateDatabase();
        DebugLog::Capture log;
        run(c.format);
        EXPECT_EQ(rows(QStringLiteral("Channel,Fixture,CueNumber,ParameterPreset1,ParameterTracked1")), c.rows);
        // Two lines with the same text, one for each spelling, since the log shows NULL as 0 too.
        EXPECT_EQ(log.lines().count(QStringLiteral("Channel/Fixture = 12/0")), 2);
        EXPECT_EQ(log.lines().count(QStringLiteral("Channel/Fixture = 0/12")), 2);
    }
}

TEST_F(TrackingPassShow, ARowOutsideTheCueListIsLoggedAndStillWritten)
{
    cueList(QStringLiteral("1"), {1});
    // Sequence 9 has no entry in CueList, so there is no tracked list to take its level; the row
    // itself must not depend on that.
    row("5", "NULL", "9", 3);
    DebugLog::Capture log;
    run(GrandMA1);
    EXPECT_TRUE(log.contains(QStringLiteral("Channel has data not in cue list. Chan:5 Seq:9 Cue:3")));
    EXPECT_EQ(rows(QStringLiteral("Channel,SequenceID,CueNumber")), QStringList{"5|9|3"});
}

TEST_F(TrackingPassShow, AFailedInsertLosesOnlyItsRowAndIsToldOnceAtTheEnd)
{
    cueList(QStringLiteral("1"), {1});
    for (int c = 1; c <= 5; ++c)
        row(QString::number(c), QStringLiteral("NULL"), QStringLiteral("1"), 1);
    // The trigger sits in the tracked data and refuses channel 2. RAISE(ABORT) undoes only the
    // failing statement and leaves the surrounding transaction open, so the other inserts can go
    // on.
    ASSERT_TRUE(controller.Database()->SQLExecute(
        QStringLiteral("CREATE TRIGGER Refuse BEFORE INSERT ON ChannelData WHEN NEW.Channel = 2 "
                       "BEGIN SELECT RAISE(ABORT, 'channel 2 refused'); END")));
    auto pass = run(Eos);
    EXPECT_TRUE(pass->IsThreadFinished());
    EXPECT_EQ(rows(QStringLiteral("Channel")), (QStringList{"1", "3", "4", "5"}));
    // The text of the first line is followed by the database's own message on a second line.
    EXPECT_EQ(controller.ProgressErrorMsg(), QStringLiteral("Tracked Cue Data Insert error.\nchannel 2 refused"));
}

TEST_F(TrackingPassShow, Vx76CueOnlyDataZeroesTheLevelOfARowMissingAPreset)
{
    cueList(QStringLiteral("1"), {1, 2});
    row("5", "0", "1", 1, "G 1", "1");
    row("5", "0", "1", 2);
    run(Vx76, QStringLiteral("cue only"));
    // Cue 1 has a preset in slot 1 and still gets level 0, because the dimmer slot without a
    // preset is enough. Cue 2 stays empty and untracked, since cue-only data carries no presets.
    EXPECT_EQ(rows(QStringLiteral("CueNumber,DimmerLevelTracked,ParameterPreset1,ParameterTracked1,ParameterName1")),
              (QStringList{"1|0|G 1|0|Colour", "2|0||0|Colour"})); // slot 2 stores no preset in either cue
    // The level list still got each row's own level.
    auto list = controller.GetSequenceTrackedCueList(QStringLiteral("1"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->CueArray[0].GetLevel(5, 0), 50);
}

TEST_F(TrackingPassShow, ACancelledPassLeavesNoRows)
{
    cueList(QStringLiteral("1"), {1});
    row("5", "NULL", "1", 1);
    auto pass = controller.MakePass(show, std::make_shared<ConsoleDataIdentity>(GrandMA1, QStringLiteral("tracking")));
    // Killed before it is started, so the outcome does not depend on how far the thread gets.
    pass->Kill();
    controller.RegisterPass(pass);
    controller.StartPass();
    // Waits on the pass itself instead of polling the controller, because its final state is what
    // is checked next.
    ASSERT_TRUE(pass->Wait(5000));
    EXPECT_EQ(pass->GetState(), WorkerThread::State::Cancelled);
    EXPECT_FALSE(pass->IsThreadFinished());
    EXPECT_TRUE(rows(QStringLiteral("Channel")).isEmpty());
    EXPECT_EQ(controller.Database()->TransactionDepth(), 0);
}

} // namespace

namespace {

TEST_F(TrackingPassShow, TheListsAPassFillsAreAdoptedOnlyOnceItHasFinished)
{
    cueList(QStringLiteral("1"), {1, 2});
    row("5", "NULL", "1", 1);
    auto pass = controller.MakePass(show, std::make_shared<ConsoleDataIdentity>(GrandMA1, QStringLiteral("tracking")));
    controller.RegisterPass(pass);
    controller.StartPass();
    // The thread has ended but nobody has released the pass yet; in this gap the controller must
    // still show its earlier lists.
    ASSERT_TRUE(pass->Wait(5000));
    EXPECT_TRUE(controller.TrackedCueLists().empty()); // still the window's old (no) lists
    ASSERT_TRUE(controller.ReleaseEndedPass());
    ASSERT_EQ(controller.TrackedCueLists().size(), 1u);
    // Only cue 1 has a row. Index 1 is cue 2, so its 50 shows that the level was carried forward.
    EXPECT_EQ(controller.TrackedCueLists()[0]->CueArray[1].GetLevel(5, 0), 50);
    EXPECT_EQ(controller.CueLists().size(), 1u);

    // A pass stopped early leaves the lists there were.
    auto stopped = controller.MakePass(show, std::make_shared<ConsoleDataIdentity>(GrandMA1, QStringLiteral("tracking")));
    stopped->Kill();
    controller.RegisterPass(stopped);
    controller.StartPass();
    ASSERT_TRUE(stopped->Wait(5000));
    EXPECT_FALSE(stopped->IsThreadFinished());
    // Taken before the release, to compare with the lists afterwards.
    const auto before = controller.TrackedCueLists();
    // Returns true for a cancelled pass as well: the pass is let go, but its lists are not taken
    // over.
    ASSERT_TRUE(controller.ReleaseEndedPass());
    EXPECT_EQ(controller.TrackedCueLists(), before);
    ASSERT_EQ(controller.TrackedCueLists().size(), 1u);
    EXPECT_EQ(controller.TrackedCueLists()[0]->CueArray[1].GetLevel(5, 0), 50);
}

} // namespace

#include "cues/tracking/CTrackedCueData.h"
#include "cues/tracking/ITrackedCueDataDocument.h"
#include "platform/runtime/OrvException.h"

namespace {

// A document whose sequence lookup fails for one sequence, so a pass can be
// made to throw after it has written rows.
class FailingLookupDocument : public ITrackedCueDataDocument {
public:
    // The show being read and the tracked data being written; runFailing sets both before the pass
    // is made.
    std::shared_ptr<SQLiteDatabase> show;
    std::shared_ptr<SQLiteDatabase> tracked;
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }
    std::shared_ptr<SQLiteDatabase> TrackedCueData() const override { return tracked; }
    int64_t GetConsoleDataFormat() const override { return GrandMA1; }
    QString GetConsoleControlType() const override { return QStringLiteral("tracking"); }
    void SetTrackedCueDataProgressPercent(int64_t) override {}
    // Collects the messages so that a test can check that a thrown exception is not reported
    // through this path.
    void SetTrackedCueDataProgressErrorMsg(const QString& message) override { errors.append(message); }
    void BuildSequenceCueLists() override {}
    std::shared_ptr<CTrackedCueList> GetSequenceTrackedCueListArray(const QString& sequenceID) override
    {
        // The sequence ID works as the trigger: a row stored under "boom" makes the pass throw
        // when it asks for that sequence's list.
        if (sequenceID == QLatin1String("boom"))
            throw OrvException(QStringLiteral("lookup failed"));
        // Other sequences have no tracked list either, so the pass has to write their rows without
        // one.
        return nullptr;
    }
    QString GetSQLCueDataColumnsForChannelFixture(int64_t channel, int64_t fixture) override
    {
        return CTrackedCueData::CueDataColumnsForChannelFixture(show, channel, fixture);
    }
    QStringList errors;
};

// A pass of the show into the tracked data through that document, ended.
struct FailingRun {
    // Held next to the pass so that the collected errors can still be read after the run.
    std::shared_ptr<FailingLookupDocument> doc = std::make_shared<FailingLookupDocument>();
    std::unique_ptr<CTrackedCueDataThread> pass;
};
FailingRun runFailing(const std::shared_ptr<SQLiteDatabase>& show, const std::shared_ptr<SQLiteDatabase>& tracked)
{
    // The document is filled in first, then the pass is built on it and started. Waiting for the
    // end here means callers look at a settled state.
    FailingRun run;
    run.doc->show = show;
    run.doc->tracked = tracked;
    run.pass = std::make_unique<CTrackedCueDataThread>(run.doc);
    run.pass->ProcessTrackedCueData();
    EXPECT_TRUE(run.pass->Wait(5000));
    return run;
}

TEST_F(TrackingPassShow, APassThatThrowsAfterWritingRowsLeavesNone)
{
    // The rows of channel 1 are there to be written before channel 2 reaches the failing lookup,
    // so an empty table afterwards proves that they were taken back.
    row("1", "NULL", "1", 1, "P 1", "1");
    row("1", "NULL", "1", 2);
    row("2", "NULL", "boom", 1);
    const FailingRun failing = runFailing(show, controller.Database());
    EXPECT_EQ(failing.pass->GetState(), WorkerThread::State::EndedWithError);
    // The message is the name of the method where the exception was caught, not the text "lookup
    // failed" it was thrown with.
    EXPECT_EQ(failing.pass->ErrorMessage(), QStringLiteral("CTrackedCueDataThread.ThreadRun"));
    EXPECT_FALSE(failing.pass->IsThreadFinished());
    EXPECT_TRUE(rows(QStringLiteral("Channel")).isEmpty());
    EXPECT_EQ(controller.Database()->TransactionDepth(), 0);
    EXPECT_TRUE(failing.doc->errors.isEmpty()); // a failure is no database error report
}

// The pass builds the cue index again from its finished rows; whatever way it
// ends, the tracked data keep the index, or the reports read the whole table
// once per cue.
TEST_F(TrackingPassShow, APassLeavesTheCueIndexInPlace)
{
    auto indexColumns = [&] {
        QStringList names;
        // index_info gives one row per indexed column in index order. An index that does not exist
        // gives no rows, so an empty list means it is gone.
        auto rs = controller.Database()->SQLSelect(QStringLiteral("PRAGMA index_info(TrackedData_Cue_Index)"));
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            names << rs->Field(QStringLiteral("name"))->StringValue();
        return names;
    };
    // The order counts as well as the names, since it decides which lookups the index can serve.
    const QStringList columns{"CueNumber", "SequenceID", "Channel"};
    cueList(QStringLiteral("1"), {1, 2});
    row("1", "NULL", "1", 1);
    row("2", "NULL", "1", 2);

    run(GrandMA1);
    EXPECT_EQ(indexColumns(), columns);
    EXPECT_EQ(rows(QStringLiteral("Channel,CueNumber")), (QStringList{"1|1", "2|2"}));
    EXPECT_TRUE(controller.ProgressErrorMsg().isEmpty());

    // A pass that fails takes its rows back, and the index with them as it was.
    controller.CreateDatabase();
    // Channel 3 comes after the two good channels, so the pass has already worked through those
    // when it fails.
    row("3", "NULL", "boom", 1);
    ASSERT_EQ(runFailing(show, controller.Database()).pass->GetState(), WorkerThread::State::EndedWithError);
    EXPECT_EQ(indexColumns(), columns);

    // An index that cannot be built is told once the rows are in, and they stay.
    controller.CreateDatabase();
    // The ordinary controller has no failing lookup and would write this row too, which would add
    // channel 3 to the rows expected below.
    sql(QStringLiteral("DELETE FROM CueData WHERE SequenceID = 'boom'"));
    // SQLite asks this callback while it compiles a statement. Denying only the creation of an
    // index lets the inserts through and makes the rebuild fail with "not authorized". It is
    // installed after CreateDatabase, so that the index made there is not refused.
    sqlite3_set_authorizer(
        controller.Database()->Handle(),
        [](void*, int action, const char*, const char*, const char*, const char*) {
            return action == SQLITE_CREATE_INDEX ? SQLITE_DENY : SQLITE_OK;
        },
        nullptr);
    run(GrandMA1);
    // Removed again before the checks, so the refusal covers the pass alone.
    sqlite3_set_authorizer(controller.Database()->Handle(), nullptr, nullptr);
    EXPECT_EQ(rows(QStringLiteral("Channel,CueNumber")), (QStringList{"1|1", "2|2"}));
    // Empty because the pass had dropped the index before writing its rows and could not build it
    // again.
    EXPECT_TRUE(indexColumns().isEmpty());
    EXPECT_EQ(controller.ProgressErrorMsg(), QStringLiteral("Tracked Cue Data Index Database Error\nnot authorized"));
}

} // namespace
