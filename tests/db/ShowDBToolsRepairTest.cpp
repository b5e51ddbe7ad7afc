/*
 * Tests the two repairs that give missing row keys to Universes and to PresetData_PresetInfo. The
 * tests seed rows with NULL, empty or existing keys, run the repair, and read the table back
 * together with the debug log, the prompts or the returned count. Triggers, a deferred foreign key
 * and a read held on the file make single writes or the whole commit fail. The universe repair
 * reports a failed write in a prompt; the preset repair answers with the number of rows it really
 * saved.
 */
#include "TestShowDocument.h"

#include "db/RecordSet.h"
#include "db/ShowDBToolsRepair.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "support/HeldRead.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A generated key is exactly 32 hexadecimal digits with capital letters, so a seeded value such as
// KEEP can't pass for one.
bool isRowKey(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[0-9A-F]{32}$"));
    return re.match(s).hasMatch();
}

QStringList column(TestShowDocument& doc, const QString& sql)
{
    QStringList out;
    auto rs = doc.db->SQLSelect(sql);
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
        out.append(rs->IdxField(1)->StringValue());
    return out;
}

TEST(UpdateUniverseUUID, GivesKeysOnlyToRowsWithoutOne)
{
    TestShowDocument doc;
    // NULL and the empty text both count as missing, while KEEP must come through unchanged.
    doc.exec("INSERT INTO Universes (UniverseID, UUID) VALUES (1, NULL), (2, ''), (3, 'KEEP')");
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    {
        DebugLog::Capture log;
        ShowDBTools::UpdateUniverseUUID();
        EXPECT_EQ(log.lines(), (QStringList{"Universe: 1 UUID Updated.", "Universe: 2 UUID Updated."}));
    }
    const QStringList keys = column(doc, "SELECT UUID FROM Universes ORDER BY UniverseID");
    ASSERT_EQ(keys.size(), 3);
    EXPECT_TRUE(isRowKey(keys.at(0)));
    EXPECT_TRUE(isRowKey(keys.at(1)));
    // One key handed to both rows would pass the two checks above.
    EXPECT_NE(keys.at(0), keys.at(1));
    EXPECT_EQ(keys.at(2), "KEEP");
    EXPECT_TRUE(prompts.shown().isEmpty());

    DebugLog::Capture again;
    ShowDBTools::UpdateUniverseUUID();
    EXPECT_TRUE(again.lines().isEmpty()) << "a second run repairs nothing";
    EXPECT_EQ(column(doc, "SELECT UUID FROM Universes ORDER BY UniverseID"), keys);
}

TEST(UpdateUniverseUUID, FailedWritesAreShownOnceAndTheOthersStillRepaired)
{
    TestShowDocument doc;
    doc.exec("INSERT INTO Universes (UniverseID, UniverseName, UUID) VALUES (1, 'locked', NULL), (2, 'free', NULL)");
    // ABORT fails the one UPDATE that touches the locked row, so universe 2 shows whether the
    // repair goes on after an error.
    doc.exec("CREATE TRIGGER keep_locked BEFORE UPDATE ON Universes WHEN old.UniverseName = 'locked' "
             "BEGIN SELECT RAISE(ABORT, 'universe is locked'); END");
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    DebugLog::Capture log;
    ShowDBTools::UpdateUniverseUUID();
    EXPECT_EQ(prompts.messages(), QStringList{"Universe Update Error !\nuniverse is locked\n"});
    EXPECT_TRUE(log.lines().contains("Universe Update error : universe is locked\n"));
    // IFNULL turns a NULL key into the text NULL, which keeps an untouched row apart from one
    // given an empty key.
    const QStringList keys = column(doc, "SELECT IFNULL(UUID, 'NULL') FROM Universes ORDER BY UniverseID");
    EXPECT_EQ(keys.at(0), "NULL");
    EXPECT_TRUE(isRowKey(keys.at(1)));
}

TEST(UpdateUniverseUUID, NoUniversesOrNoShow)
{
    {
        TestShowDocument doc;
        DebugLog::Capture log;
        ShowDBTools::UpdateUniverseUUID();
        EXPECT_TRUE(log.lines().isEmpty());
    }
    NoShowOpen none;
    // Caught by hand because the message is checked as well as the type: it names the function
    // that was called.
    try {
        ShowDBTools::UpdateUniverseUUID();
        ADD_FAILURE() << "no exception";
    } catch (const NilObjectException& e) {
        EXPECT_EQ(e.message(), "ShowDBTools.UpdateUniverseUUID");
    }
}

TEST(RepairPresetInfoUUIDs, RepairsEntriesWithoutKeyAndCountsThem)
{
    TestShowDocument doc;
    doc.exec("INSERT INTO PresetData_PresetInfo (PresetType, PresetID, UUID) VALUES "
             "('Focus Palette', '1', NULL), ('Focus Palette', '2', ''), ('Color Palette', '3', 'KEEP')");
    {
        DebugLog::Capture log;
        EXPECT_EQ(ShowDBTools::RepairPresetInfoUUIDs(), 2);
        EXPECT_EQ(log.lines(), (QStringList{"Preset Info missing UUID Updated.", "Preset Info missing UUID Updated."}));
    }
    EXPECT_EQ(doc.db->TransactionDepth(), 0);
    const QStringList keys = column(doc, "SELECT UUID FROM PresetData_PresetInfo ORDER BY rowID");
    EXPECT_TRUE(isRowKey(keys.at(0)));
    EXPECT_TRUE(isRowKey(keys.at(1)));
    EXPECT_NE(keys.at(0), keys.at(1));
    EXPECT_EQ(keys.at(2), "KEEP");
    // A repaired entry also loses its old type: Focus Palette becomes Recovered, while the entry
    // that had a key keeps its type.
    EXPECT_EQ(column(doc, "SELECT PresetType FROM PresetData_PresetInfo ORDER BY rowID"),
              (QStringList{"Recovered", "Recovered", "Color Palette"}));

    DebugLog::Capture again;
    EXPECT_EQ(ShowDBTools::RepairPresetInfoUUIDs(), 0);
    EXPECT_TRUE(again.lines().isEmpty());
}

TEST(RepairPresetInfoUUIDs, CountsOnlyRowsActuallyWritten)
{
    TestShowDocument doc;
    doc.exec("INSERT INTO PresetData_PresetInfo (PresetName, UUID) VALUES ('locked', NULL), ('free', NULL)");
    // The refused row is not counted and doesn't undo the other: of two rows without a key, the
    // result is 1.
    doc.exec("CREATE TRIGGER keep_locked BEFORE UPDATE ON PresetData_PresetInfo WHEN old.PresetName = 'locked' "
             "BEGIN SELECT RAISE(ABORT, 'entry is locked'); END");
    DebugLog::Capture log;
    EXPECT_EQ(ShowDBTools::RepairPresetInfoUUIDs(), 1);
    EXPECT_TRUE(log.contains("entry is locked"));
    EXPECT_EQ(column(doc, "SELECT IFNULL(UUID, 'NULL') FROM PresetData_PresetInfo ORDER BY rowID").at(0), "NULL");
}

TEST(RepairPresetInfoUUIDs, AFailedCommitKeepsNothingAndCountsNothing)
{
    TestShowDocument doc;
    doc.exec("INSERT INTO PresetData_PresetInfo (PresetName, UUID) VALUES ('a', NULL), ('b', NULL)");
    // A deferred constraint that the repair's own writes break makes the commit fail.
    doc.exec("PRAGMA foreign_keys = ON");
    // The parent table stays empty, so the 42 written after each repaired row refers to nothing.
    // Being deferred, the constraint lets both updates succeed and fails the commit.
    doc.exec("CREATE TABLE repair_parent (id integer PRIMARY KEY)");
    doc.exec("CREATE TABLE repair_child (parent integer REFERENCES repair_parent(id) DEFERRABLE INITIALLY DEFERRED)");
    doc.exec("CREATE TRIGGER break_commit AFTER UPDATE ON PresetData_PresetInfo BEGIN "
             "INSERT INTO repair_child VALUES (42); END");
    DebugLog::Capture log;
    EXPECT_EQ(ShowDBTools::RepairPresetInfoUUIDs(), 0);
    EXPECT_EQ(doc.db->TransactionDepth(), 0);
    EXPECT_EQ(column(doc, "SELECT COUNT(*) FROM PresetData_PresetInfo WHERE UUID IS NULL"), QStringList{"2"});
    // The trigger's own rows are gone too, so the rollback took the whole transaction, not just
    // the keys.
    EXPECT_EQ(column(doc, "SELECT COUNT(*) FROM repair_child"), QStringList{"0"});
}

// Another program holds a read on the show file past the busy wait: the repair's
// commit is refused and rolled back, logged, and nothing is counted; once the
// read is over the next repair takes the rows once.
TEST(RepairPresetInfoUUIDs, ACommitAnotherProgramsReadRefusesCountsNothingAndTheNextRepairTakesTheRows)
{
    TestShowDocument doc;
    doc.exec("INSERT INTO PresetData_PresetInfo (PresetName, UUID) VALUES ('a', NULL), ('b', NULL)");
    DebugLog::Capture log;
    {
        HeldRead read(*doc.db);
        EXPECT_EQ(ShowDBTools::RepairPresetInfoUUIDs(), 0);
        // At least one refusal shows that the held read did get in the way while the repair ran.
        EXPECT_GE(read.Refusals(), 1);
    }
    EXPECT_TRUE(log.contains("RepairPresetInfoUUIDs - commit failed: database is locked"));
    EXPECT_EQ(doc.db->TransactionDepth(), 0);
    EXPECT_FALSE(doc.db->HoldsKeptTransaction());
    EXPECT_EQ(column(doc, "SELECT COUNT(*) FROM PresetData_PresetInfo WHERE UUID IS NULL"), QStringList{"2"});
    // Both rows are still without a key after the rollback, so the second run counts them afresh
    // and returns 2.
    EXPECT_EQ(ShowDBTools::RepairPresetInfoUUIDs(), 2);
    EXPECT_EQ(column(doc, "SELECT COUNT(*) FROM PresetData_PresetInfo WHERE length(UUID) = 32"), QStringList{"2"});
}

} // namespace
