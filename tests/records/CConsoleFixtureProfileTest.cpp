/*
 * Pins the console fixture profile record to its database table and checks the cache that looks
 * profiles up by type. The first test compares three descriptions with one another: the record's
 * field list, the schema table known to the program, and a stored text layout. The next saves,
 * deletes and saves again to show that identity is carried by the UUID and not by the row. The
 * cache tests depend on order: rows must be saved before the cache is constructed, because later
 * rows are not found.
 */
#include "support/TestData.h"
#include "records/console/CConsoleFixtureProfile.h"
#include "records/console/CConsoleFixtureProfileCache.h"

#include "RigRecordRoundTrip.h"
#include "db/ShowDBSchema.h"
#include "platform/runtime/DebugLog.h"
#include "support/TestFiles.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kTable = QStringLiteral("Console_FixtureProfiles");

// The record keeps its own member order, the table another; both are pinned here.
TEST(CConsoleFixtureProfile, FieldOrderAndTableOrderAreBothKept)
{
    EXPECT_EQ(CConsoleFixtureProfile::Fields().Names(), QStringList({"ConsoleFixtureType",
                                                                     "RigDataFixtureType",
                                                                     "RigDataFixtureMode",
                                                                     "IsCompound",
                                                                     "CompoundFixture",
                                                                     "CompoundIntensity",
                                                                     "CompoundColour",
                                                                     "CompoundBeam",
                                                                     "CompoundSupply",
                                                                     "PatchPointNameFixture",
                                                                     "PatchPointNameIntensity",
                                                                     "PatchPointNameColour",
                                                                     "PatchPointNameBeam",
                                                                     "PatchPointNameSupply",
                                                                     "UUID",
                                                                     "ConsoleFixtureName",
                                                                     "PatchPointTypeBeam",
                                                                     "PatchPointTypeColour",
                                                                     "PatchPointTypeFixture",
                                                                     "PatchPointTypeIntensity",
                                                                     "PatchPointTypeSupply",
                                                                     "NumberOfParameters",
                                                                     "Title",
                                                                     "Note"}));

    const ShowDBSchema::Table* table = ShowDBSchema::FindTable(kTable);
    ASSERT_TRUE(table);
    QStringList columns;
    QHash<QString, QString> types;
    for (const auto& col : table->columns) {
        columns << col.name;
        types.insert(col.name, col.type.toLower());
    }
    // The table has 25 columns against the record's 24 fields; the extra one is rowID, which the
    // record does not declare as a field.
    EXPECT_EQ(columns, QStringList({"rowID",
                                    "ConsoleFixtureType",
                                    "ConsoleFixtureName",
                                    "RigDataFixtureType",
                                    "RigDataFixtureMode",
                                    "NumberOfParameters",
                                    "Title",
                                    "Note",
                                    "IsCompound",
                                    "CompoundFixture",
                                    "CompoundIntensity",
                                    "CompoundColour",
                                    "CompoundBeam",
                                    "CompoundSupply",
                                    "PatchPointTypeFixture",
                                    "PatchPointTypeIntensity",
                                    "PatchPointTypeColour",
                                    "PatchPointTypeBeam",
                                    "PatchPointTypeSupply",
                                    "PatchPointNameFixture",
                                    "PatchPointNameIntensity",
                                    "PatchPointNameColour",
                                    "PatchPointNameBeam",
                                    "PatchPointNameSupply",
                                    "UUID"}));
    // The same columns, in the same order, as the version 13 show layout holds them.
    const QStringList v13 = QString::fromUtf8(TestFiles::Bytes(TestDataDir() + QStringLiteral("/ShowSchemaV13.txt"))).split('\n');
    // The pattern has to match the whole line, so a table whose name merely starts the same is
    // passed over, while further words after a space are allowed.
    const int start = v13.indexOf(QRegularExpression("table Console_FixtureProfiles( .*)?"));
    ASSERT_GE(start, 0);
    QStringList v13Columns;
    // Columns follow the heading until the first blank line. The part before the first space is
    // the name, so a line such as Title varchar yields Title.
    for (int i = start + 1; i < v13.size() && !v13[i].trimmed().isEmpty(); ++i)
        v13Columns << v13[i].section(' ', 0, 0);
    EXPECT_EQ(v13Columns, columns);

    // The column lists above are compared by name alone, so the types are checked here. A kind
    // that is neither String nor Boolean must be stored as integer.
    for (const auto& f : CConsoleFixtureProfile::Fields().Fields()) {
        ASSERT_TRUE(types.contains(f.name)) << f.name.toStdString();
        const QString want = f.kind == KE_FieldKind::String ? "varchar" : f.kind == KE_FieldKind::Boolean ? "boolean" : "integer";
        EXPECT_EQ(types.value(f.name), want) << f.name.toStdString();
    }

    const CConsoleFixtureProfile fresh;
    EXPECT_FALSE(fresh.IsCompound);
    EXPECT_EQ(fresh.NumberOfParameters, 0);
    EXPECT_TRUE(fresh.Title.isEmpty());
}

TEST(CConsoleFixtureProfile, RoundTripsByUUIDAndDeleteThenSaveKeepsTheUUID)
{
    TestShowDocument doc;
    RigRecordRoundTrip::CheckUUIDRoundTrip<CConsoleFixtureProfile>(doc.db, doc.path, kTable);

    CConsoleFixtureProfile p(doc.db, kTable);
    p.ConsoleFixtureType = "Spot 700";
    p.Save();
    ASSERT_FALSE(p.Error()) << p.ErrorMessage().toStdString();
    const int64_t firstRow = p.GetRowID();
    const QString uuid = p.GetUUID();
    p.Delete();
    ASSERT_FALSE(p.Error());
    // Delete turns the record back into a new one but keeps its values and UUID, so the next Save
    // inserts a row instead of updating one that is gone.
    EXPECT_TRUE(p.IsNew());
    p.Save();
    ASSERT_FALSE(p.Error());
    CConsoleFixtureProfile back(uuid, doc.db, kTable);
    EXPECT_FALSE(back.IsNew());
    EXPECT_EQ(back.ConsoleFixtureType, "Spot 700");
    // SQLite can hand out the number of a deleted last row again unless the table forbids it, so
    // this expects a number that was not reused.
    EXPECT_NE(back.GetRowID(), firstRow);
}

// Saves one profile through a record of its own. Two calls with the same type give two rows, as
// the type is not unique.
void AddProfile(const std::shared_ptr<SQLiteDatabase>& db, const QString& type, const QString& title)
{
    CConsoleFixtureProfile p(db, kTable);
    p.ConsoleFixtureType = type;
    p.Title = title;
    p.Save();
    ASSERT_FALSE(p.Error()) << p.ErrorMessage().toStdString();
}

TEST(CConsoleFixtureProfileCache, FindsByTypeIgnoringCaseWithTheLaterRowWinning)
{
    TestShowDocument doc;
    AddProfile(doc.db, "X", "first");
    AddProfile(doc.db, "X", "second");
    AddProfile(doc.db, "X ", "spaced");
    AddProfile(doc.db, "", "untyped");
    CConsoleFixtureProfileCache cache(doc.db);
    // Saved after construction, so the lookup of Late has to fail: the cache works from what it
    // read when it was built.
    AddProfile(doc.db, "Late", "after construction");

    struct Case {
        const char* type;
        const char* title; // nullptr: none found
    };
    // Case is ignored but blanks count: x finds the later X row, second, while X with a trailing
    // blank finds its own. An empty type is a key like the others.
    const Case cases[] = {
        {"X", "second"}, {"x", "second"}, {"X ", "spaced"}, {"", "untyped"}, {"Late", nullptr}, {"Y", nullptr},
    };
    for (const Case& c : cases) {
        auto found = cache.GetConsoleFixtureProfile(c.type);
        if (!c.title) {
            EXPECT_FALSE(found) << c.type;
            continue;
        }
        ASSERT_TRUE(found) << c.type;
        EXPECT_EQ(found->Title, c.title) << c.type;
        EXPECT_EQ(found->GetUUID().size(), 32);
    }
}

TEST(CConsoleFixtureProfileCache, AMissingTableGivesAnEmptyCacheWithoutAMessage)
{
    TestShowDocument doc;
    ASSERT_TRUE(doc.db->SQLExecute("DROP TABLE Console_FixtureProfiles"));
    // Capture starts after the table is dropped and before the cache is built, so it holds
    // whatever the constructor and the lookup log. A missing table has to pass without a line.
    DebugLog::Capture log;
    CConsoleFixtureProfileCache cache(doc.db);
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_FALSE(cache.GetConsoleFixtureProfile("X"));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

} // namespace
