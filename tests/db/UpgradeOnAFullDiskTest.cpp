#include "ShowUpgradeFixture.h"

#include "db/SQLiteTransaction.h"
#include "db/upgrade/ProfileDBToolsUpgrade.h"
#include "support/FullDisk.h"

// A profile library and a show upgraded on a disk that fills part way: SQLite
// rolls the upgrade's transaction back by itself inside one of its batches.
// Every guard then ends its own level, so the connection holds none, and once
// there is room again a write in the same session stores and the next run of
// the upgrade reaches the current version.

namespace {

const QString eol = fw::EndOfLine();
const QString kFull = "database or disk is full";

struct FullDiskUpgradeCase {
    const char* name;
    bool library;      // the profile library (at version 2), else the show
    int showVersion;   // the show's version
    bool wideProfile;  // the disk fills in the save of a wide profile
    const char* table; // where the write after the upgrade goes
    QStringList boxes; // the upgrade's boxes, the full disk's among them
};

void PrintTo(const FullDiskUpgradeCase& c, std::ostream* os) { *os << c.name; }

class UpgradeOnAFullDisk : public ShowUpgradeFixture, public ::testing::WithParamInterface<FullDiskUpgradeCase> {
protected:
    void TearDown() override
    {
        if (library) {
            ProfileDBTools::SetProfileDB(nullptr);
            library->Close();
        }
        ShowUpgradeFixture::TearDown();
    }

    // Wide rows in the table a batch of the upgrade rewrites whole, so that
    // its journal outgrows the disk while the statements before it fit.
    void makeFile()
    {
        const FullDiskUpgradeCase& c = GetParam();
        const QString rows = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) ";
        const QString wide = "SELECT printf('%.600000c', 'w')";
        if (c.library) {
            library = SQLiteDatabase::create(libraryDir.filePath("FixtureProfiles.plib"));
            ASSERT_TRUE(library->CreateDatabase());
            QString error;
            ASSERT_TRUE(OldProfileLibrary::Create(*library, 2, &error)) << error.toStdString();
            ProfileDBTools::SetProfileDB(library);
            QStringList sql{"INSERT INTO FixtureProfiles (Name) VALUES ('Spot')",
                            rows
                                + "INSERT INTO WheelLoad (WheelLoad_Name, WheelLoad_ProfileName) "
                                  "SELECT printf('%.2000c', 'w') || i, 'Spot' FROM n"};
            if (c.wideProfile)
                sql << "INSERT INTO FixtureProfiles (Name) " + wide;
            for (const QString& s : sql)
                ASSERT_TRUE(library->SQLExecute(s)) << library->ErrorMessage().toStdString();
        } else {
            make(c.showVersion);
            if (c.wideProfile) {
                insert("Profile_FixtureProfiles", {{"Name", "Spot"}});
                exec("INSERT INTO Profile_FixtureProfiles (Name) " + wide);
            } else {
                exec(rows + "INSERT INTO Patch (Channel, Name) SELECT i, printf('%.2000c', 'n') FROM n");
            }
        }
    }
    SQLiteDatabase& file() { return GetParam().library ? *library : db(); }
    void upgrade()
    {
        if (GetParam().library)
            ProfileDBTools::UpdateProfileDatabaseSchema();
        else
            ShowDBTools::UpdateShowDatabaseSchema();
    }
    int64_t storedVersion()
    {
        const QString column = GetParam().library ? "ProfileDatabaseVersion" : "ShowDatabaseVersion";
        int64_t v = -1;
        file().SelectEach("SELECT " + column + " FROM VersionInfo WHERE rowID = 1", {}, [&](const SQLiteRow& row) {
            v = row.Integer(0);
            return false;
        });
        return v;
    }
    // As another program reading the file sees the table.
    int64_t storedRows()
    {
        auto reader = SQLiteDatabase::create(file().DatabaseFile());
        int64_t n = -1;
        if (reader->ConnectReadOnly())
            reader->SelectEach(QString("SELECT count(*) FROM ") + GetParam().table, {}, [&](const SQLiteRow& row) {
                n = row.Integer(0);
                return false;
            });
        reader->Close();
        return n;
    }

    QTemporaryDir libraryDir;
    std::shared_ptr<SQLiteDatabase> library;
};

TEST_P(UpgradeOnAFullDisk, LeavesNoLevelOpenAndTheNextWriteStoresOnceThereIsRoom)
{
    const FullDiskUpgradeCase& c = GetParam();
    makeFile();
    const int64_t versionBefore = storedVersion();
    const int64_t rows = storedRows();
    {
        FullDisk full(100 * 1024);
        upgrade();
    }
    const QStringList lines = log.lines();
    ASSERT_FALSE(lines.filter("rolled the open transaction back itself").isEmpty()) << lines.join('\n').toStdString();
    EXPECT_EQ(prompts.messages(), c.boxes) << prompts.messages().join("\n--\n").toStdString();
    EXPECT_EQ(storedVersion(), versionBefore);
    EXPECT_EQ(file().InnermostLevel(), 0u);
    EXPECT_FALSE(file().TransactionEndedItself());

    // Room again, in the same session: a write goes in and stays.
    {
        auto connection = c.library ? library : doc->db;
        SQLiteTransaction tx(connection);
        ASSERT_TRUE(tx.Began()) << file().ErrorMessage().toStdString();
        ASSERT_TRUE(file().SQLExecute(QString("DELETE FROM ") + c.table + " WHERE rowID = 1"))
            << file().ErrorMessage().toStdString();
        EXPECT_TRUE(tx.Commit()) << file().ErrorMessage().toStdString();
    }
    EXPECT_EQ(storedRows(), rows - 1);

    prompts.clear();
    upgrade();
    EXPECT_EQ(storedVersion(), c.library ? 5 : 13) << prompts.messages().join("\n--\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, UpgradeOnAFullDisk,
    ::testing::Values(
        // The step from version 2 runs in one transaction; the disk fills in
        // its batch of wheel-load keys, a savepoint of it.
        FullDiskUpgradeCase{"ProfileLibraryAtVersion2",
                            true,
                            0,
                            false,
                            "WheelLoad",
                            {"Profile Database created with an earlier software version." + eol + "Database will be updated.",
                             "FixtureProfiles Database Update Error." + eol + kFull,
                             "An error occured while attempting to upgrade the database."}},
        // The show's chain is one transaction; the disk fills in its batch of patch keys.
        FullDiskUpgradeCase{"ShowAtVersion8",
                            false,
                            8,
                            false,
                            "Patch",
                            {"Show Document created with an earlier software version.\nDocument will be updated.",
                             "Patch Update Error !" + eol + kFull + eol,
                             "An error occured while attempting to upgrade the document."}},
        // The disk fills in the save of a wide profile, the second: the box
        // names it, as a profile the save refuses for any other reason.
        FullDiskUpgradeCase{"ProfileLibraryAtVersion2WithAWideProfile",
                            true,
                            0,
                            true,
                            "WheelLoad",
                            {"Profile Database created with an earlier software version." + eol + "Database will be updated.",
                             "Profile Update Error !" + eol + "Profile Save Error: rowID 2" + eol,
                             "FixtureProfiles Database Update Error." + eol + kFull,
                             "An error occured while attempting to upgrade the database."}},
        FullDiskUpgradeCase{"ShowAtVersion4WithAWideProfile",
                            false,
                            4,
                            true,
                            "Profile_FixtureProfiles",
                            {"Show Document created with an earlier software version.\nDocument will be updated.",
                             "Error Profile Save Error: rowID 2" + eol,
                             "An error occured while attempting to upgrade the document."}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
