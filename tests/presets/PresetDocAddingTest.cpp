/*
 * Checks how channel entries are planned for a documented preset, from the console's preset rows
 * or from a group's member list. The channel tests write rows into the show, fill a Context with
 * the database and console format, and let PresetDocAdding put commands into a CommandGroupBase.
 * The group is not executed here: planned() reads its commands back as text, so the expectations
 * are on what would be stored. Two tests also make a read fail, and check the name the exception
 * carries and that the group stays empty.
 */
#include "commands/PresetCommandsTestSupport.h"

#include "commands/CommandGroupBase.h"
#include "commands/CmdAddPresetInfo.h"
#include "presets/documentation/PresetDocAdding.h"
#include "presets/usage/modPresetUse.h"
#include "cues/tracking/CTrackedCueData.h"
#include "platform/runtime/OrvException.h"
#include "records/presets/CPresetData_PresetInfo.h"

namespace {

class PresetDocAddingTest : public CommandsTest {
public:
    // The channel and fixture of each planned entry, "(channel,fixture)", and its priority.
    QStringList planned(const CommandGroupBase& group)
    {
        QStringList out;
        // A command of another class gives a null cast and is skipped, so an empty list alone
        // doesn't prove an empty group; the failure tests check CommandCount() for that.
        for (int64_t i = 0; i < group.CommandCount(); ++i)
            if (auto* add = dynamic_cast<CmdAddPresetInfo*>(group.GetCommandByIndex(i).get()))
                out << QStringLiteral("(%1,%2) %3")
                           .arg(add->mPresetInfo->ChannelNumber)
                           .arg(add->mPresetInfo->FixtureNumber)
                           .arg(add->mPresetInfo->Priority);
        return out;
    }
};

TEST_F(PresetDocAddingTest, EachRowIsPlannedUnlessItsEntryIsStored)
{
    const struct {
        int64_t format;
        const char* rows;
        QStringList expected;
    } cases[] = {
        // grandMA2 tells entries apart by fixture too; (101,1) is documented.
        {4, "(101, 1), (101, 2)", {"(101,2) 3"}},
        // Eos by channel alone, against stored entries only: two rows of one
        // channel give two entries, a row of documented channel 101 none.
        {3, "(5, 1), (5, 2), (6, 0), (101, 2)", {"(5,1) 3", "(5,2) 3", "(6,0) 3"}},
        // Eos multicell cells are left out when asked.
        {3, "(99999, 0), (100001, 0)", {"(99999,0) 3"}},
    };
    for (const auto& c : cases) {
        // Both tables are emptied for each case, so an entry documented for one case can't hold
        // back a row of the next, and the UPDATE below reaches this case's rows alone.
        show.exec("DELETE FROM PresetData");
        show.exec("DELETE FROM PresetData_PresetInfo");
        show.exec(QStringLiteral("INSERT INTO PresetData (Channel, Fixture) VALUES %1").arg(QLatin1String(c.rows)));
        show.exec("UPDATE PresetData SET PresetType = 'Color', PresetID = '7'");
        auto preset = storedEntry(*this, "Red");
        auto documented = newEntry(*this, QString(), preset->UUID);
        documented->ChannelNumber = 101;
        documented->FixtureNumber = 1;
        documented->Save();
        PresetDocAdding::Context context;
        context.db = show.db;
        context.consoleDataFormat = c.format;
        context.priorityDefault = 3;
        CommandGroupBase group(QStringLiteral("Add"));
        // Of the three flags just the last is set, which leaves multicell cells out: in the third
        // case 99999 is planned and 100001 is not.
        PresetDocAdding::AddChannelsForConsolePreset(group, context, "Color", "7", "Red", preset->UUID, {}, {}, false, false,
                                                     true);
        EXPECT_EQ(planned(group), c.expected) << c.rows;
    }
}

TEST_F(PresetDocAddingTest, AFailureWhileFindingTheUsedChannelsIsRaisedUnderTheViewsName)
{
    show.exec("INSERT INTO PresetData (Channel, Fixture, PresetType, PresetID) VALUES (5, 0, 'Color', '7')");
    auto preset = storedEntry(*this, "Red");
    PresetUseContext use;
    use.trackedData = CTrackedCueData::Create(); // no show database: its rig-check ranges cannot be read
    PresetDocAdding::Context context;
    context.db = show.db;
    context.consoleDataFormat = 3;
    context.presetUse = std::make_shared<modPresetUse>(use);
    CommandGroupBase group(QStringLiteral("Add"));
    try {
        PresetDocAdding::AddChannelsForConsolePreset(group, context, "Color", "7", "Red", preset->UUID, {}, {}, true, false,
                                                     false);
        ADD_FAILURE() << "no exception";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "cntPresetDocumentation.AddChannelsForConsolePreset");
    }
    // The failure must come before any command is added, though channel 5 is waiting in
    // PresetData.
    EXPECT_EQ(group.CommandCount(), 0);
    // Without asking for used channels nothing of that is read.
    PresetDocAdding::AddChannelsForConsolePreset(group, context, "Color", "7", "Red", preset->UUID, {}, {}, false, false, false);
    // This context sets no priorityDefault, so the entry is planned with priority 0.
    EXPECT_EQ(planned(group), QStringList{"(5,0) 0"});
}

TEST_F(PresetDocAddingTest, AGroupGivesItsMembersInOrderOnceEachWithThePatchsOtherNumber)
{
    // Members are parted by tabs after the division and closed by a carriage return. C1 and C2
    // give channels 1 and 2, the second C2 nothing more. F101 is patched to channel 55, so it
    // gives (55,101); F102.7 counts as fixture 102, which the patch lacks, so its channel is 0;
    // F0.5 gives no entry.
    show.exec("INSERT INTO Groups (GroupID, GroupName, Channel_List, UUID) VALUES ('3', 'Front', 'Division:1' || char(9) || "
              "'C1' || char(9) || 'C2' || char(9) || 'F101' || char(9) || 'C2' || char(9) || 'F0.5' || char(9) || 'F102.7' || "
              "char(13), 'G3')");
    show.exec("INSERT INTO Patch (Channel, Fixture, Type) VALUES (55, 101, 'Spot')");
    auto preset = storedEntry(*this, "Front");
    PresetDocAdding::Context context;
    context.db = show.db;
    context.consoleDataFormat = 3;
    context.priorityDefault = 2;
    CommandGroupBase group(QStringLiteral("Add"));
    PresetDocAdding::AddChannelsForConsoleGroup(group, context, "Group", "3", "Front", preset->UUID, {}, {}, false, true);
    EXPECT_EQ(planned(group), QStringList({"(1,0) 2", "(2,0) 2", "(55,101) 2", "(0,102) 2"}));

    // A group row that cannot be loaded as a group record fails under the view's name.
    show.exec("ALTER TABLE Groups DROP COLUMN GroupName");
    // A new group, since the first one already holds four commands and the count below must be
    // zero.
    CommandGroupBase failed(QStringLiteral("Add"));
    try {
        PresetDocAdding::AddChannelsForConsoleGroup(failed, context, "Group", "3", "Front", preset->UUID, {}, {}, false, true);
        ADD_FAILURE() << "no exception";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "cntPresetDocumentation.AddChannelsForConsoleGroup");
    }
    EXPECT_EQ(failed.CommandCount(), 0);
}

TEST_F(PresetDocAddingTest, AGrandMA1IDIsNumberedByItsPartAfterTheFullStop)
{
    // Under format 1 the ID "2.15" is numbered 15; under format 3 the whole text is read as the
    // number 2.15.
    EXPECT_EQ(PresetDocAdding::PresetIDAsNumeric("2.15", 1), 15);
    EXPECT_EQ(PresetDocAdding::PresetIDAsNumeric("2.15", 3), 2.15);
}

} // namespace
