#include "ShowUpgradeFixture.h"

#include "db/ShowDBSchema.h"

// The old-version shows the upgrade tests start from: what each version added
// must name the current layout, a show of version N must hold nothing added
// after N, and with every step stood in a show of any version comes out at the
// current layout.

namespace {

using OldShowDocument::Addition;

TEST(OldShowDocumentTest, EveryAdditionNamesATableColumnOrIndexOfTheCurrentLayout)
{
    for (int v = 2; v <= 13; ++v)
        for (const Addition& a : OldShowDocument::AddedIn(v)) {
            const ShowDBSchema::Table* table = ShowDBSchema::FindTable(a.table);
            ASSERT_NE(table, nullptr) << v << " " << a.table.toStdString();
            if (a.kind == Addition::Kind::Column) {
                EXPECT_TRUE(ShowDBSchema::ColumnNames(a.table).contains(a.name, Qt::CaseInsensitive))
                    << v << " " << a.table.toStdString() << "." << a.name.toStdString();
            }
            if (a.kind == Addition::Kind::Index) {
                const ShowDBSchema::Index* index = ShowDBSchema::FindIndex(a.name);
                ASSERT_NE(index, nullptr) << a.name.toStdString();
                EXPECT_EQ(index->table, a.table);
            }
        }
}

class OldShowVersionTest : public ShowUpgradeFixture, public ::testing::WithParamInterface<int> {};

TEST_P(OldShowVersionTest, HoldsNothingOfTheLaterVersions)
{
    const int version = GetParam();
    make(version);
    EXPECT_EQ(versions(),
              (QList<int64_t>{version, OldShowDocument::ProfileVersionAt(version), OldShowDocument::GoboVersionAt(version)}));
    for (const Addition& a : OldShowDocument::AddedAfter(version)) {
        const bool tableThere = DBUpgrade::TableExists(db(), a.table);
        switch (a.kind) {
        case Addition::Kind::Table: EXPECT_FALSE(tableThere) << a.table.toStdString(); break;
        case Addition::Kind::Index:
            EXPECT_EQ(value("SELECT count(*) FROM sqlite_master WHERE name = '" + a.name + "'").toInt(), 0)
                << a.name.toStdString();
            break;
        case Addition::Kind::Column:
            EXPECT_TRUE(!tableThere || !hasColumn(a.table, a.name)) << a.table.toStdString() << "." << a.name.toStdString();
            break;
        }
    }
    // The old option table has the columns its version had.
    EXPECT_EQ(hasColumn("Profile_ProfileOptions", "Option_Choice6"), version >= 3);
    EXPECT_TRUE(hasColumn("Profile_Parameters", "Parameters_ParameterText"));
}

INSTANTIATE_TEST_SUITE_P(Versions, OldShowVersionTest, ::testing::Range(1, 14));

// Each stand-in adds exactly what the generator leaves out, so a few starting
// versions prove the lot; the first one runs every stand-in.
class StoodInChainTest : public OldShowVersionTest {};

TEST_P(StoodInChainTest, ComesOutAtTheCurrentLayout)
{
    const int version = GetParam();
    make(version);
    OldShowDocument::StandInSteps standIns(1);
    EXPECT_TRUE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(versions(), (QList<int64_t>{13, 5, 3}));
    EXPECT_EQ(ShowSchemaComparison::Differences(db()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Versions, StoodInChainTest, ::testing::Values(4, 13));

TEST_F(ShowUpgradeFixture, TheComparisonNamesWhatDiffersFromTheCurrentLayout)
{
    make(13);
    exec("ALTER TABLE Fixtures ADD Extra varchar");
    exec("DROP INDEX Fixtures_Index");
    exec("CREATE TABLE Spare (rowID integer)");
    exec("ALTER TABLE Profile_FixtureProfiles DROP COLUMN Control_DMXModeName3");
    QStringList differences = ShowSchemaComparison::Differences(db());
    differences.sort();
    EXPECT_EQ(differences, (QStringList{"extra column fixtures.extra", "extra table Spare",
                                        "index fixtures_index is '', not 'fixtures(uuid,channel)'",
                                        "missing column profile_fixtureprofiles.control_dmxmodename3"}));
}

} // namespace
