#include "ShowUpgradeFixture.h"

#include "db/upgrade/ProfileDBToolsUpgrade.h"
#include "support/HeldRead.h"

// Show and profile library upgrades while another program (a backup or sync
// tool) holds a read on the file past the busy wait, so that their commits are
// refused: whatever a case refuses, the file holds nothing that the messages
// say was not stored, the refusal is shown, no transaction is left open, and a
// later run without the read takes the file to the current version with no row
// twice.

namespace {

const QString eol = fw::EndOfLine();
const QString kLocked = "database is locked";

struct RefusedUpgradeCase {
    const char* name;
    bool library; // a profile library upgrade, else a show upgrade
    int version;  // what the file holds at the start
    // A column of the library's ProfileOptions already there: its failure box is
    // when the other program begins its read (none: the read is held from the start).
    const char* existingColumn;
    std::function<QStringList()> messages; // the boxes, in order
    int64_t versionAfter;                  // what the file holds at the end
    bool fileAsBefore;                     // the file as it was, to the byte of every row
    // The other program ends its read after that many refusals (-1: it holds on).
    int endAfterRefusals = -1;
    // The profiles' time stamps were refused: none is stamped after the run, and
    // the later runs stamp every one.
    bool stampsRefused = false;
};

void PrintTo(const RefusedUpgradeCase& c, std::ostream* os) { *os << c.name; }

QStringList repeat(const QString& text, int times)
{
    QStringList out;
    for (int i = 0; i < times; ++i)
        out << text;
    return out;
}

const QString kShowAnnounce = "Show Document created with an earlier software version.\nDocument will be updated.";
const QString kShowFailure = "An error occured while attempting to upgrade the document.";
const QString kLibraryNotice = "Profile Database created with an earlier software version." + eol + "Database will be updated.";
const QString kLibraryFailure = "An error occured while attempting to upgrade the database.";

// The boxes of failed additions in the step from version 1.
QStringList columnBoxes(const QList<OldProfileLibrary::Column>& columns, const QString& message)
{
    QStringList out;
    for (const OldProfileLibrary::Column& c : columns)
        out << "FixtureProfiles Database Update Error." + eol + "Unable to add columns - " + c.name + "." + eol + message;
    return out;
}

class UpgradeRefusedCommitTest : public ShowUpgradeFixture, public ::testing::WithParamInterface<RefusedUpgradeCase> {
protected:
    void TearDown() override
    {
        if (library) {
            ProfileDBTools::SetProfileDB(nullptr);
            library->Close();
        }
        ShowUpgradeFixture::TearDown();
    }

    void makeLibrary(int version)
    {
        library = SQLiteDatabase::create(libraryDir.filePath("FixtureProfiles.plib"));
        ASSERT_TRUE(library->CreateDatabase());
        QString error;
        ASSERT_TRUE(OldProfileLibrary::Create(*library, version, &error)) << error.toStdString();
        ProfileDBTools::SetProfileDB(library);
        for (const char* sql : {"INSERT INTO FixtureProfiles (Name) VALUES ('Spot')",
                                "INSERT INTO WheelLoad (WheelLoad_Name, WheelLoad_ProfileName) VALUES ('Standard', 'Spot')"})
            ASSERT_TRUE(library->SQLExecute(sql)) << library->ErrorMessage().toStdString();
    }
    // A show with rows for the UUID fills, the preset links and the loop migration.
    void makeShow(int version)
    {
        make(version);
        insert("PresetData_PresetInfo", {{"IsChannelEntry", 0}, {"PresetType", "Focus"}, {"PresetID", "1"}});
        insert("PresetData_PresetInfo", {{"IsChannelEntry", 1}, {"PresetType", "Focus"}, {"PresetID", "1"}});
        insert("Fixtures", {{"Channel", 1}});
        if (version >= 5) {
            insert("Patch", {{"Channel", 1}});
            insert("CueData", {{"CueNumber", "1"}});
            insert("PresetData", {{"PresetID", "1"}});
        }
    }

    SQLiteDatabase& file() { return GetParam().library ? *library : db(); }
    // Every table and row as a connection of a third program reads the file.
    QStringList stored()
    {
        auto reader = SQLiteDatabase::create(file().DatabaseFile());
        if (!reader->ConnectReadOnly())
            return {"(no file)"};
        QStringList out;
        QStringList tables;
        reader->SelectEach("SELECT name, sql FROM sqlite_master ORDER BY name", {}, [&](const SQLiteRow& row) {
            out << row.Text(1);
            if (row.Text(0) != "sqlite_sequence")
                tables << row.Text(0);
            return true;
        });
        for (const QString& table : tables)
            reader->SelectEach("SELECT * FROM " + table + " ORDER BY rowid", {}, [&](const SQLiteRow& row) {
                QStringList cells;
                for (int i = 0; i < row.ColumnCount(); ++i)
                    cells << (row.IsNull(i) ? QStringLiteral("<null>") : row.Value(i).toString());
                out << table + ": " + cells.join('|');
                return true;
            });
        reader->Close();
        return out;
    }
    int64_t storedVersion()
    {
        const QString column = GetParam().library ? "ProfileDatabaseVersion" : "ShowDatabaseVersion";
        auto reader = SQLiteDatabase::create(file().DatabaseFile());
        int64_t v = -1;
        if (reader->ConnectReadOnly())
            reader->SelectEach("SELECT " + column + " FROM VersionInfo WHERE rowID = 1", {}, [&](const SQLiteRow& row) {
                v = row.Integer(0);
                return false;
            });
        reader->Close();
        return v;
    }
    int64_t count(const QString& table)
    {
        int64_t n = -1;
        file().SelectEach("SELECT count(*) FROM " + table, {}, [&](const SQLiteRow& row) {
            n = row.Integer(0);
            return false;
        });
        return n;
    }
    // One run of the program's upgrade at start-up or opening.
    void upgrade()
    {
        if (GetParam().library)
            ProfileDBTools::UpdateProfileDatabaseSchema();
        else
            ShowDBTools::UpdateShowDatabaseSchema();
    }

    QTemporaryDir libraryDir;
    std::shared_ptr<SQLiteDatabase> library;
};

TEST_P(UpgradeRefusedCommitTest, StoresNothingItDoesNotTellAndALaterRunCompletesIt)
{
    const RefusedUpgradeCase& c = GetParam();
    if (c.library)
        makeLibrary(c.version);
    else
        makeShow(c.version);
    if (c.existingColumn) {
        ASSERT_TRUE(file().SQLExecute(QString("ALTER TABLE ProfileOptions ADD ") + c.existingColumn + " Boolean"));
    }
    const QStringList tables = c.library ? QStringList{"FixtureProfiles", "WheelLoad"}
                                         : QStringList{"PresetData_PresetInfo", "Fixtures", "Patch", "CueData", "PresetData"};
    QMap<QString, int64_t> counts;
    for (const QString& t : tables)
        counts[t] = count(t);
    const QStringList before = stored();

    std::unique_ptr<HeldRead> read;
    if (!c.existingColumn)
        read = std::make_unique<HeldRead>(file());
    bool begun = bool(read);
    prompts.onMessage = [&](const QString& text) {
        if (!begun && text.contains(QString(c.existingColumn) + ".")) {
            begun = true;
            // The other program begins its read while the box is up.
            read = std::make_unique<HeldRead>(file());
            if (c.endAfterRefusals >= 0)
                read->EndAfterRefusals(c.endAfterRefusals);
        }
    };
    upgrade();
    ASSERT_TRUE(read);
    const int refusals = read->Refusals();
    read.reset();

    EXPECT_EQ(prompts.messages(), c.messages());
    EXPECT_GE(refusals, 1);
    EXPECT_EQ(file().TransactionDepth(), 0);
    EXPECT_FALSE(file().HoldsKeptTransaction());
    EXPECT_EQ(storedVersion(), c.versionAfter);
    if (c.fileAsBefore) {
        EXPECT_EQ(stored(), before);
    }
    if (c.stampsRefused) {
        EXPECT_EQ(count("FixtureProfiles WHERE TimeStamp IS NULL"), counts["FixtureProfiles"]);
    }
    if (!c.library) {
        EXPECT_TRUE(log.lines().contains("Database Commit Error : " + kLocked)) << log.lines().join('\n').toStdString();
        // Every step logged its COMPLETE line before the commit was refused: the
        // log ends saying that none of it is stored.
        ASSERT_FALSE(log.lines().isEmpty());
        EXPECT_EQ(
            log.lines().last(),
            QString("ShowDB - Update version %1 to version 13 NOT STORED, the document stays at version %1").arg(c.version));
    }

    // The read is over: the next runs (a column the refused run added is met as
    // a duplicate, and a step that fails on it leaves the next to the run after)
    // reach the current version, and every row is there once.
    for (int run = 0; run < 3 && storedVersion() < (c.library ? 5 : 13); ++run)
        upgrade();
    EXPECT_EQ(storedVersion(), c.library ? 5 : 13);
    for (const QString& t : tables)
        EXPECT_EQ(count(t), counts[t]) << t.toStdString();
    if (c.stampsRefused) {
        EXPECT_EQ(count("FixtureProfiles WHERE TimeStamp IS NULL"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeRefusedCommitTest,
    ::testing::Values(
        // The chain is one transaction: its inner batches are savepoints that no
        // read holds back, and its one commit is refused.
        RefusedUpgradeCase{"ShowFrom3", false, 3, nullptr,
                           [] {
                               return QStringList{kShowAnnounce, kLocked, kShowFailure};
                           },
                           3, true},
        RefusedUpgradeCase{"ShowFrom9", false, 9, nullptr,
                           [] {
                               return QStringList{kShowAnnounce, kLocked, kShowFailure};
                           },
                           9, true},
        // No transaction around the additions: each one is refused by itself;
        // the time stamps' commit and the version write are refused too.
        RefusedUpgradeCase{"LibraryFrom1", true, 1, nullptr,
                           [] {
                               return QStringList{kLibraryNotice} + columnBoxes(OldProfileLibrary::AddedIn(2), kLocked)
                                      + QStringList{"Unable to set TimeStamp." + eol + kLocked,
                                                    "FixtureProfiles Database Update Error." + eol + kLocked, kLibraryFailure};
                           },
                           1, true},
        // The columns are in when the read begins: the time stamps are rolled
        // back with their refused commit, and version 2 is not written.
        RefusedUpgradeCase{"LibraryFrom1ReadAfterTheColumns", true, 1, "Option_IsVariableValue6",
                           [] {
                               QList<OldProfileLibrary::Column> last{OldProfileLibrary::AddedIn(2).last()};
                               return QStringList{kLibraryNotice}
                                      + columnBoxes(last, "duplicate column name: Option_IsVariableValue6")
                                      + QStringList{"Unable to set TimeStamp." + eol + kLocked,
                                                    "FixtureProfiles Database Update Error." + eol + kLocked, kLibraryFailure};
                           },
                           1, false},
        // The read ends with the refused commit of the time stamps: they are
        // rolled back and told, version 2 is written as the step always writes
        // it, and the step fails on the column that was there. The library is
        // whole at version 2: the step from version 2 stamps every profile.
        RefusedUpgradeCase{"LibraryFrom1ReadEndsWithTheTimeStamps", true, 1, "Option_IsVariableValue6",
                           [] {
                               QList<OldProfileLibrary::Column> last{OldProfileLibrary::AddedIn(2).last()};
                               return QStringList{kLibraryNotice}
                                      + columnBoxes(last, "duplicate column name: Option_IsVariableValue6")
                                      + QStringList{"Unable to set TimeStamp." + eol + kLocked, kLibraryFailure};
                           },
                           2, false, 1, true},
        // One transaction with its version: refused, all of it is rolled back.
        RefusedUpgradeCase{
            "LibraryFrom2", true, 2, nullptr,
            [] {
                return QStringList{kLibraryNotice, "FixtureProfiles Database Update Error." + eol + kLocked, kLibraryFailure};
            },
            2, true},
        RefusedUpgradeCase{"LibraryFrom3", true, 3, nullptr,
                           [] {
                               return QStringList{kLibraryNotice,
                                                  "Profile Database Update Error." + eol
                                                      + "Unable to add columns - ColourLoad_Wh." + eol
                                                      + repeat(kLocked + eol, 108).join(""),
                                                  kLibraryFailure};
                           },
                           3, true},
        RefusedUpgradeCase{"LibraryFrom4", true, 4, nullptr,
                           [] {
                               return QStringList{kLibraryNotice,
                                                  "Profile Database Update Error." + eol + "Unable to add columns - " + eol
                                                      + repeat(kLocked + eol, 203).join(""),
                                                  kLibraryFailure};
                           },
                           4, true}),
    [](const ::testing::TestParamInfo<RefusedUpgradeCase>& info) { return std::string(info.param.name); });

} // namespace
