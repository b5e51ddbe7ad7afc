/*
 * Drives the profile library upgrade from old versions up to version 5 and compares the outcome
 * with what a user, the debug log and the database would show. A driver test builds a library with
 * make(), adds rows, may plant a fault through a hook of the spy host, then calls ProfileDBTools
 * and reads the result back through the same connection. The progress window and the transaction
 * helpers are also tested on their own. The UUID tests stand apart from the fixture: they fill a
 * small table, scan it for row IDs and pass those to the writer.
 */
#include "ProfileUpgradeFixture.h"

#include "db/LibraryFiles.h"
#include "db/ShowDBSchema.h"
#include "db/upgrade/ProfileDBToolsUpgrade.h"
#include "db/upgrade/UpgradeProgressWindow.h"
#include "platform/text/FwText.h"

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QWidget>
#include <numeric>

namespace {

const QString eol = fw::EndOfLine();
// Matched exactly, line end included. The driver shows it first, even for a library at version 5
// on which no step will run.
const QString kNotice = "Profile Database created with an earlier software version." + eol + "Database will be updated.";
const QString kFailed = "An error occured while attempting to upgrade the database.";

class ProfileUpgradeDriverTest : public ProfileUpgradeFixture {
protected:
    // Columns as "name type", both in lower case.
    static QSet<QString> declared(SQLiteDatabase& on, const QString& table)
    {
        // A set ignores column order, which matters because SQLite appends columns added by ALTER
        // TABLE, while a new table has them in schema order.
        QSet<QString> out;
        for (const DBUpgrade::ColumnInfo& c : DBUpgrade::TableColumns(on, table))
            out.insert(c.name.toLower() + ' ' + c.type.toLower());
        return out;
    }
};

TEST_F(ProfileUpgradeDriverTest, AVersion1LibraryPassesEveryStepAndEndsWithTheLayoutOfANewOne)
{
    make(1);
    // Each value feeds a check at the end: the two channels of mode 1 become the list
    // "Dimmer;Pan", and the animation size turns up in Effect_SizeWheel3.
    const int64_t spot
        = profile("Spot", {{"Control_DMXModeChans1", 2}, {"Effect_HasAnimationWheel", 1}, {"Effect_AnimationSize", "C Size"}});
    parameter(spot, 1, 1, "Dimmer");
    parameter(spot, 1, 2, "Pan");
    const CProfileOption fan = option(spot, "Fan", 1, "Auto", false);
    DatabaseRecord load;
    // Inserted without a UUID, so the 32-character key found later must come from the upgrade.
    load.Column("WheelLoad_Name", "Standard");
    load.Column("WheelLoad_ProfileName", "Spot");
    ASSERT_TRUE(db->InsertRecord("WheelLoad", load));

    ProfileDBTools::UpdateProfileDatabaseSchema();

    EXPECT_EQ(prompts->messages(), QStringList({kNotice, "Fixture Profile database updated to v5"}));
    EXPECT_EQ(stepLines(), stepPair(1) + stepPair(2) + stepPair(3) + stepPair(4));
    EXPECT_EQ(version(), 5);
    // Four steps run but three windows are expected, so at least one step works without showing
    // any.
    EXPECT_EQ(host.shownAndClosed(), QStringList({"show:Updating Profile", "close", "show:Updating Profile", "close",
                                                  "show:Updating Profile", "close"}));

    // The reference layout comes from the program's current schema, so a column added there
    // without an upgrade step makes the comparison fail.
    auto fresh = SQLiteDatabase::create();
    ASSERT_TRUE(fresh->CreateDatabase());
    for (const ShowDBSchema::Table* t : {&LibraryDBSchema::FixtureProfiles(), &LibraryDBSchema::WheelLoad()})
        ASSERT_TRUE(fresh->SQLExecute(ShowDBSchema::CreateTableSQL(*t)));
    QSet<QString> expected = declared(*fresh, "FixtureProfiles");
    // For n = 1, "control_dmxmodecellcount1 integer" is swapped for the same name with varchar.
    // The remove must succeed, so a changed declaration in the new schema stops the test here.
    for (int n = 1; n <= 10; ++n) {
        // The one difference the upgrade keeps: old libraries declared the cell counts varchar.
        ASSERT_TRUE(expected.remove(QString("control_dmxmodecellcount%1 integer").arg(n)));
        expected.insert(QString("control_dmxmodecellcount%1 varchar").arg(n));
    }
    EXPECT_EQ(declared(*db, "FixtureProfiles"), expected);
    EXPECT_EQ(declared(*db, "WheelLoad"), declared(*fresh, "WheelLoad"));

    // The old rows stay in their own tables after their content has been gathered into the profile
    // row.
    EXPECT_EQ(value("SELECT count(*) FROM Parameters").toInt(), 2);
    EXPECT_EQ(value("SELECT count(*) FROM ProfileOptions").toInt(), 1);
    EXPECT_EQ(value("SELECT Control_DMXModeParameterList1 FROM FixtureProfiles").toString(), "Dimmer;Pan");
    // The serialised option is followed by a carriage return, even when it is the only one.
    EXPECT_EQ(value("SELECT Options_ProfileOptions FROM FixtureProfiles").toString(), fan.Serialise() + QChar(13));
    EXPECT_EQ(value("SELECT Effect_SizeWheel3 FROM FixtureProfiles").toString(), "C Size");
    EXPECT_EQ(value("SELECT length(UUID) FROM WheelLoad").toInt(), 32);
    EXPECT_EQ(db->TransactionDepth(), 0);
}

TEST_F(ProfileUpgradeDriverTest, TheStepsRunOnTheLibraryAsItIsAndNoCopyIsMade)
{
    make(2);
    profile("Spot");
    // A table no step reads, whose last page is then damaged.
    exec("CREATE TABLE Scratch (Notes varchar)");
    // 60 rows of 400 characters are 24,000 bytes, more than five pages of 4096, so the end of the
    // file belongs to Scratch and not to a table the steps need.
    for (int i = 0; i < 60; ++i)
        exec(QString("INSERT INTO Scratch VALUES ('%1')").arg(QString(400, QChar('x'))));
    ProfileDBTools::SetProfileDB(nullptr);
    // The connection has to be closed before the file is overwritten; an open one could keep
    // serving the intact page from its cache.
    db->Close();
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() - 4096);
        f.write(QByteArray(4096, char(0x5A)));
    }
    reconnect();
    // Proves that the damage took hold; without it the test could pass on an intact file.
    ASSERT_NE(column("PRAGMA quick_check"), QStringList({"ok"}));

    ProfileDBTools::UpdateProfileDatabaseSchema();
    EXPECT_EQ(prompts->messages(), QStringList({kNotice, "Fixture Profile database updated to v5"}));
    EXPECT_EQ(stepLines(), stepPair(2) + stepPair(3) + stepPair(4));
    EXPECT_EQ(version(), 5);
    // A backup or a leftover journal would appear here as a second name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"FixtureProfiles.plib"}));
}

TEST_F(ProfileUpgradeDriverTest, ALibraryAlreadyAtVersion5RunsNoStep)
{
    make(5);
    ProfileDBTools::UpdateProfileDatabaseSchema();
    EXPECT_EQ(prompts->messages(), QStringList({kNotice, "Fixture Profile database updated to v5"}));
    EXPECT_TRUE(stepLines().isEmpty());
}

TEST_F(ProfileUpgradeDriverTest, AStepWhoseVersionRowVanishedRunsOnceAndFails)
{
    make(3);
    // Runs when the step asks for its window: the driver has already read version 3 and chosen the
    // step, but the new version is not yet written.
    host.onShow = [this] { exec("DELETE FROM VersionInfo WHERE rowID = 1"); };
    ProfileDBTools::UpdateProfileDatabaseSchema();
    // The step's box, its result left as it was, then the driver's failure: the
    // version did not move.
    EXPECT_EQ(prompts->messages(), QStringList({kNotice, "Unable to update Fixture Profile version.", kFailed}));
    // The step logs COMPLETE even though its version was not stored. A single pair shows that the
    // driver stopped instead of trying the step again.
    EXPECT_EQ(stepLines(), stepPair(3));
    EXPECT_EQ(version(), 0); // the row is gone: nothing was written in its place
    // The columns the step added stay; a later run meets them as duplicates.
    EXPECT_TRUE(columnNames("WheelLoad").contains("ColourLoad_Wh1_Pos21_Man"));
}

TEST_F(ProfileUpgradeDriverTest, AnExceptionInsideAPassRollsTheStepBackAndPassesOn)
{
    make(2);
    const int64_t spot = profile("Spot", {{"Control_DMXModeChans1", 1}});
    parameter(spot, 1, 1, "Dimmer");
    option(spot, "Fan", 1, "Auto", false);
    // Thrown while the step from 2 to 3 is collecting the options text, so the exception has to
    // leave through an open transaction.
    host.onOptions = [] { throw OrvException("injected"); };
    const QStringList before = dump();
    EXPECT_THROW(ProfileDBTools::UpdateProfileDatabaseSchema(), OrvException);
    {
        // Autocommit is SQLite's own view and TransactionDepth the wrapper's count. Both are
        // checked because one could be reset without the other.
        auto lock = db->LockConnection();
        EXPECT_NE(sqlite3_get_autocommit(db->Handle()), 0);
    }
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(prompts->messages(), QStringList({kNotice}));
    // The window is closed although the step never reached its normal end.
    EXPECT_EQ(host.shownAndClosed(), QStringList({"show:Updating Profile", "close"}));
}

TEST_F(ProfileUpgradeDriverTest, AFailedCommitIsShownOnlyWhenAskedAndStaysInTheErrorState)
{
    make(5);
    exec("PRAGMA foreign_keys = ON");
    exec("CREATE TABLE Parent (id integer PRIMARY KEY)");
    exec("CREATE TABLE Child (p integer REFERENCES Parent(id) DEFERRABLE INITIALLY DEFERRED)");
    for (const bool showError : {true, false}) {
        SCOPED_TRACE(showError);
        prompts->clear();
        ProfileDBTools::BeginProfileDBTransaction();
        // No Parent row has id 7, but the deferred constraint lets the insert pass and fails only
        // at the commit.
        exec("INSERT INTO Child VALUES (7)");
        ProfileDBTools::CommitProfileDBTransaction(showError);
        EXPECT_TRUE(db->Error());
        EXPECT_EQ(db->ErrorMessage(), "FOREIGN KEY constraint failed");
        EXPECT_EQ(prompts->messages(), showError ? QStringList({"FOREIGN KEY constraint failed"}) : QStringList());
        // SQLite keeps the transaction open after such a failed commit. Without the rollback, the
        // next pass would begin inside it.
        ASSERT_TRUE(db->Rollback());
    }
    ProfileDBTools::BeginProfileDBTransaction();
    ProfileDBTools::CommitProfileDBTransaction(true);
    EXPECT_FALSE(db->Error());
    // The list was last cleared in the pass with showError false, which showed nothing, so any
    // message here would come from the successful commit.
    EXPECT_TRUE(prompts->messages().isEmpty());
}

TEST_F(ProfileUpgradeDriverTest, WithoutAHostNoWindowShowsAndNoOptionsTextCanBeMade)
{
    DBUpgrade::SetUpgradeHost(nullptr);
    {
        UpgradeProgressWindow window("Updating Profile");
        window.Repaint();
    }
    EXPECT_TRUE(host.events.isEmpty());
    EXPECT_THROW(DBUpgrade::OptionsText({IUpgradeHost::OptionRow{}}), NilObjectException);

    make(2);
    // The option row makes the step ask for an options text, which needs a host.
    option(profile("Spot"), "Fan", 1, "Auto", false);
    EXPECT_THROW(ProfileDBTools::UpdateProfileDBVersion_From_2_To_3(), NilObjectException);
    EXPECT_EQ(version(), 2);
}

TEST_F(ProfileUpgradeDriverTest, TheProgramsHostShowsATitledProgressWindowUntilClosed)
{
    // Checking visibility as well as the name keeps out a window that is closed but not yet
    // destroyed.
    auto windows = [] {
        QStringList titles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "dlogGenericProgress" && w->isVisible())
                titles << w->windowTitle();
        return titles;
    };
    std::unique_ptr<IUpgradeHost::Progress> progress = UpgradeHost::Instance().ShowProgress("Updating Profile");
    EXPECT_EQ(windows(), QStringList({"Updating Profile"}));
    progress->Repaint();
    progress->Close();
    EXPECT_TRUE(windows().isEmpty());
    progress->Close(); // a second close does nothing
    progress = UpgradeHost::Instance().ShowProgress("Second");
    progress.reset(); // going away closes it as well
    EXPECT_TRUE(windows().isEmpty());
}

// One starting state of the UUID column: keys holds a value per row in insertion order, a null
// QVariant standing for SQL NULL.
struct UUIDCase {
    const char* name;
    QList<QVariant> keys;
};

// GoogleTest finds this through the argument's namespace and prints the case name instead of the
// struct's bytes.
void PrintTo(const UUIDCase& c, std::ostream* os) { *os << c.name; }

class UUIDRuleTest : public ::testing::TestWithParam<UUIDCase> {};

TEST_P(UUIDRuleTest, EveryRowGetsANewKeyWhateverItHeld)
{
    auto mem = SQLiteDatabase::create();
    ASSERT_TRUE(mem->CreateDatabase());
    ASSERT_TRUE(mem->SQLExecute("CREATE TABLE T (rowID integer PRIMARY KEY, UUID varchar)"));
    for (const QVariant& k : GetParam().keys) {
        DatabaseRecord r;
        if (k.isNull())
            r.NullColumn("UUID");
        else
            r.Column("UUID", k.toString());
        ASSERT_TRUE(mem->InsertRecord("T", r));
    }
    const DBUpgrade::UUIDScan scan = DBUpgrade::RowsForNewUUIDs(*mem, "T");
    ASSERT_TRUE(scan.read);
    EXPECT_EQ(scan.rowCount, GetParam().keys.size());
    std::vector<int64_t> all(size_t(GetParam().keys.size()));
    // An integer primary key counts from 1 in an empty table, so the four rows of "repeated" must
    // give 1, 2, 3, 4. Rows whose key was already unique are listed too.
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(scan.rowIDs, all);
    EXPECT_TRUE(DBUpgrade::WriteNewUUIDs(*mem, "T", scan.rowIDs).isEmpty());
    QSet<QString> after;
    mem->SelectEach("SELECT rowID, UUID FROM T ORDER BY rowID", {}, [&](const SQLiteRow& row) {
        const QString key = row.Text(1);
        EXPECT_EQ(key.size(), 32) << key.toStdString();
        EXPECT_FALSE(GetParam().keys.contains(QVariant(key))) << "row " << row.Integer(0) << " kept its key";
        after.insert(key);
        return true;
    });
    // The set drops duplicates, so equal sizes mean that no two rows share a new key: A, B, A, A
    // must end as four different ones.
    EXPECT_EQ(after.size(), GetParam().keys.size());
}

INSTANTIATE_TEST_SUITE_P(Keys, UUIDRuleTest,
                         ::testing::Values(UUIDCase{"unique", {"A", "B"}}, UUIDCase{"missing", {QVariant(), "", "C"}},
                                           UUIDCase{"repeated", {"A", "B", "A", "A"}}));

TEST(UUIDRuleTableTest, ATableThatCannotBeReadIsReported)
{
    auto mem = SQLiteDatabase::create();
    ASSERT_TRUE(mem->CreateDatabase());
    // The read flag tells a failed query from a table that simply has no rows.
    EXPECT_FALSE(DBUpgrade::RowsForNewUUIDs(*mem, "Missing").read);
}

} // namespace
