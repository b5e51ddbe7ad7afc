/*
 * Checks how fixture profiles and their wheel loads move between the profile library and a show:
 * copying either way, reconciling the two, adding, updating and removing unused ones. The
 * fixture's helpers write rows straight into the tables, a ProfileLibraryExchange call does the
 * work, and the tables are read back as short strings. The test object itself is passed as the
 * exchange document, so its `dirty` counter records each time the show is marked changed.
 * Questions are answered from the `dialogs` script, while message boxes go to `prompts` once a
 * ScopedPrompts is in place. Several tests make the database refuse a write, to check that the old
 * rows survive and that the counts reported stay right.
 */
#include "LibraryTestSupport.h"
#include "platform/runtime/DebugLog.h"
#include "profiles/exchange/ProfileLibraryExchange.h"
#include "profiles/exchange/dlogProfileLibraryConflict.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/ProfileCacheTools.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <sstream>

namespace {

// Adds profile and wheel load helpers to the exchange fixture. The library and the show use the
// same columns under different table names, so each static helper takes the database and the
// table.
class ProfileExchangeTest : public LibraryExchangeFixture {
protected:
    // The UUID is built from the name and the table, as in "Spot-FixtureProfiles", so a test can
    // tell whether a copied row kept its source's key or was given a new one.
    static void addProfile(SQLiteDatabase& db, const QString& table, const QString& name, double timeStamp,
                           const QString& manufacturer = "Acme")
    {
        DatabaseRecord r;
        r.Column("Name", name);
        r.Column("Manufacturer", manufacturer);
        r.DoubleColumn("TimeStamp", timeStamp);
        r.Column("UUID", name + "-" + table);
        ASSERT_TRUE(db.InsertRecord(table, r)) << db.ErrorMessage().toStdString();
    }
    // The stored profile row id is 999, which stands for no profile here, so a load that still
    // shows 999 was not rewritten by a copy. The UUID ends in the table name, which a later LIKE
    // check relies on.
    static void addLoad(SQLiteDatabase& db, const QString& table, const QString& profile, const QString& load)
    {
        DatabaseRecord r;
        r.Column("WheelLoad_Name", load);
        r.Column("WheelLoad_ProfileName", profile);
        r.IntegerColumn("WheelLoad_ProfileRowID", 999);
        r.Column("GoboLoad_Wh1_Pos1_ID", load + "-gobo");
        r.Column("UUID", profile + load + table);
        ASSERT_TRUE(db.InsertRecord(table, r)) << db.ErrorMessage().toStdString();
    }
    // Seeds the library with one profile and its loads; showProfile does the same for the show's
    // tables.
    void libraryProfile(const QString& name, double ts, const QStringList& loads = {})
    {
        addProfile(*profiles, "FixtureProfiles", name, ts);
        for (const QString& l : loads)
            addLoad(*profiles, "WheelLoad", name, l);
    }
    void showProfile(const QString& name, double ts, const QStringList& loads = {})
    {
        addProfile(*show.db, "Profile_FixtureProfiles", name, ts);
        for (const QString& l : loads)
            addLoad(*show.db, "Profile_WheelLoad", name, l);
    }

    // "Name:TimeStamp" of each profile, and "Profile/Load/ProfileRowID" of each load, in rowID order.
    static QStringList profilesOf(SQLiteDatabase& db, const QString& table)
    {
        // A failed select gives a null record set and so an empty list, the same as an empty
        // table. Fields are counted from 1.
        QStringList out;
        auto rs = db.SQLSelect("SELECT Name, TimeStamp FROM " + table + " ORDER BY rowID");
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue() + ":" + QString::number(rs->IdxField(2)->DoubleValue());
        return out;
    }
    static QStringList loadsOf(SQLiteDatabase& db, const QString& table)
    {
        // Each entry has four parts, the last being the gobo id, as in "Spot/Old/999/Old-gobo".
        // That shows whether the wheel columns travelled along with the names.
        QStringList out;
        auto rs = db.SQLSelect("SELECT WheelLoad_ProfileName, WheelLoad_Name, WheelLoad_ProfileRowID, GoboLoad_Wh1_Pos1_ID FROM "
                               + table + " ORDER BY rowID");
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue() + "/" + rs->IdxField(2)->StringValue() + "/" + rs->IdxField(3)->StringValue()
                       + "/" + rs->IdxField(4)->StringValue();
        return out;
    }
    QStringList showProfiles() { return profilesOf(*show.db, "Profile_FixtureProfiles"); }
    QStringList libraryProfiles() { return profilesOf(*profiles, "FixtureProfiles"); }
    QString showRowID(const QString& name)
    {
        // Doubles single quotes, so O'Spot becomes 'O''Spot' in the statement. The id comes back
        // as text, ready to be joined into the expected strings.
        return value(*show.db,
                     "SELECT rowID FROM Profile_FixtureProfiles WHERE Name = '" + QString(name).replace("'", "''") + "'");
    }
};

TEST_F(ProfileExchangeTest, CopyToTheShowBringsTheWheelLoadsWithTheNewRowID)
{
    // The apostrophe in the name checks that the exchange copes with names that would end an SQL
    // string early.
    libraryProfile("O'Spot", 1234.5, {"A", "B", "C"});
    showProfile("Filler", 1); // so that the copy's row id differs from the library's
    ScopedPrompts scoped(prompts);
    ProfileLibraryExchange::CopyProfileToShow(*this, "O'Spot");
    EXPECT_EQ(showProfiles(), QStringList({"Filler:1", "O'Spot:1234.5"}));
    const QString rowID = showRowID("O'Spot");
    // All three loads must point at the show's new profile row, not at the seeded 999 or the
    // library's row id.
    EXPECT_EQ(loadsOf(*show.db, "Profile_WheelLoad"),
              QStringList({"O'Spot/A/" + rowID + "/A-gobo", "O'Spot/B/" + rowID + "/B-gobo", "O'Spot/C/" + rowID + "/C-gobo"}));
    // The copy gets a key of its own instead of sharing the library row's.
    EXPECT_NE(value(*show.db, "SELECT UUID FROM Profile_FixtureProfiles WHERE Name = 'O''Spot'"), "O'Spot-FixtureProfiles");
    // The seeded load keys end in "WheelLoad", so a count of 0 means that no copied load kept its
    // library key.
    EXPECT_EQ(value(*show.db, "SELECT count(*) FROM Profile_WheelLoad WHERE UUID LIKE '%WheelLoad'"), "0");
    // Three loads were copied, yet the show is marked changed just once.
    EXPECT_EQ(dirty, 1);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The library is untouched.
    EXPECT_EQ(loadsOf(*profiles, "WheelLoad").size(), 3);
    EXPECT_EQ(value(*profiles, "SELECT UUID FROM FixtureProfiles"), "O'Spot-FixtureProfiles");
}

TEST_F(ProfileExchangeTest, CopyToTheShowReplacesTheOldCopyOrChangesNothing)
{
    libraryProfile("Spot", 2, {"New"});
    showProfile("Spot", 1, {"Old 1", "Old 2"});
    showProfile("Show only", 1);
    libraryProfile("Bare", 5);
    ScopedPrompts scoped(prompts);
    // The library has no such profile, so the copy must do nothing, neither deleting the show's
    // row nor marking it changed.
    ProfileLibraryExchange::CopyProfileToShow(*this, "Show only");
    EXPECT_EQ(dirty, 0);
    ProfileLibraryExchange::CopyProfileToShow(*this, "Bare"); // a profile without loads leaves the flag
    EXPECT_EQ(dirty, 0);
    ProfileLibraryExchange::CopyProfileToShow(*this, "Spot");
    // In rowID order Spot now comes last although it was seeded first: the old row is deleted and
    // a new one inserted, not updated in place. Both old loads go with it.
    EXPECT_EQ(showProfiles(), QStringList({"Show only:1", "Bare:5", "Spot:2"}));
    EXPECT_EQ(loadsOf(*show.db, "Profile_WheelLoad"), QStringList({"Spot/New/" + showRowID("Spot") + "/New-gobo"}));
    EXPECT_EQ(dirty, 1);
}

TEST_F(ProfileExchangeTest, AFailedSaveKeepsTheTargetsOldCopy)
{
    libraryProfile("Spot", 2, {"New"});
    showProfile("Spot", 1, {"Old"});
    // The insert is refused only after the exchange has started replacing the copy, which tests
    // that the old rows come back.
    show.exec("CREATE TRIGGER refuse BEFORE INSERT ON Profile_FixtureProfiles BEGIN SELECT RAISE(ABORT, 'refused here'); END");
    ScopedPrompts scoped(prompts);
    DebugLog::Capture log;
    ProfileLibraryExchange::CopyProfileToShow(*this, "Spot");
    // The failure is told in a message box and not written to the log as well.
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('|').toStdString();
    EXPECT_EQ(showProfiles(), QStringList({"Spot:1"}));
    // The old load still carries 999, so it is the original row and not a rebuilt one.
    EXPECT_EQ(loadsOf(*show.db, "Profile_WheelLoad"), QStringList({"Spot/Old/999/Old-gobo"}));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().contains("refused here")) << prompts.messages().first().toStdString();
    EXPECT_EQ(dirty, 0);
    // A failed copy must not leave a transaction open, or later writes would end up inside it.
    EXPECT_EQ(show.db->TransactionDepth(), 0);
}

TEST_F(ProfileExchangeTest, CopyToTheLibraryIsTheMirrorImage)
{
    showProfile("Spot", 7, {"S1", "S2"});
    libraryProfile("Spot", 3, {"L1"});
    // The cache is built while the library still holds stamp 3, so it would go on serving that
    // version if the copy did not refresh it.
    ProfileCacheTools::CreateProfileCache();
    ASSERT_TRUE(ProfileCacheTools::GetCachedProfile("Spot"));
    ScopedPrompts scoped(prompts);
    ProfileLibraryExchange::CopyProfileToLibrary(*this, "Spot");
    EXPECT_EQ(libraryProfiles(), QStringList({"Spot:7"}));
    const QString rowID = value(*profiles, "SELECT rowID FROM FixtureProfiles");
    EXPECT_EQ(loadsOf(*profiles, "WheelLoad"), QStringList({"Spot/S1/" + rowID + "/S1-gobo", "Spot/S2/" + rowID + "/S2-gobo"}));
    EXPECT_EQ(ProfileCacheTools::GetCachedProfile("Spot")->TimeStamp, 7); // no stale cached version
    // Only the library is written, so the show is not marked changed.
    EXPECT_EQ(dirty, 0);
    EXPECT_EQ(showProfiles(), QStringList({"Spot:7"}));
}

TEST_F(ProfileExchangeTest, ReconciliationCountsAddedProfilesAndFollowsTheAnswers)
{
    showProfile("Same", 1);
    libraryProfile("Same", 1);
    showProfile("Missing 1", 1);
    // Names are compared with regard to case, so this profile is missing from the library and is
    // added next to "Spot".
    showProfile("spot", 1); // another profile than the library's "Spot"
    libraryProfile("Spot", 2);
    showProfile("Show wins", 9, {"mine"});
    libraryProfile("Show wins", 1);
    showProfile("Library wins", 1);
    libraryProfile("Library wins", 9, {"theirs"});
    showProfile("Asked again", 5);
    libraryProfile("Asked again", 6);
    // Answers are used up in the order of the questions: 1 copies the show's version to the
    // library, 2 copies the library's version to the show and 0 leaves both as they are. "Same"
    // has equal stamps and raises no question.
    dialogs.answers = {1, 2, 0};
    ScopedPrompts scoped(prompts);
    ProfileLibraryExchange::ProcessShowProfileDatabase(*this);
    EXPECT_EQ(dialogs.asked, QStringList({"profile:Show wins|Show wins", "profile:Library wins|Library wins",
                                          "profile:Asked again|Asked again"}));
    // The two are "Missing 1" and "spot". "Show wins" replaced a profile the library already had
    // and is not counted.
    EXPECT_EQ(prompts.messages(), QStringList({"2 Profiles added to Profile Library."}));
    EXPECT_TRUE(libraryProfiles().contains("Show wins:9"));
    EXPECT_TRUE(libraryProfiles().contains("spot:1"));
    EXPECT_TRUE(libraryProfiles().contains("Asked again:6"));
    EXPECT_TRUE(showProfiles().contains("Library wins:9"));
    EXPECT_TRUE(showProfiles().contains("Asked again:5"));
    EXPECT_EQ(value(*profiles, "SELECT count(*) FROM WheelLoad WHERE WheelLoad_Name = 'mine'"), "1");
    EXPECT_EQ(value(*show.db, "SELECT count(*) FROM Profile_WheelLoad WHERE WheelLoad_Name = 'theirs'"), "1");

    // Everything agrees now: no question and no message.
    dialogs.asked.clear();
    prompts.clear();
    ProfileLibraryExchange::ProcessShowProfileDatabase(*this);
    // The cancelled conflict still differs, 5 against 6, so it alone is asked again. The script is
    // empty by now, which answers 0 once more.
    EXPECT_EQ(dialogs.asked, QStringList({"profile:Asked again|Asked again"}));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The program's own modal dialog asks, with the newer show copy preselected; the user
// takes the library's copy instead.
TEST_F(ProfileExchangeTest, TheConflictDialogItselfAsksAndItsAnswerIsFollowed)
{
    showProfile("Spot", 9);
    libraryProfile("Spot", 1, {"theirs"});
    // Takes the scripted dialogs out, so the exchange reaches the real dialog.
    ILibraryConflictDialogs::setInstance(nullptr);
    bool showPreselected = false;
    QString shownName;
    // The exchange opens the dialog itself, so there is no pointer to it beforehand. The timer
    // fires inside the modal loop and finds it as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<dlogProfileLibraryConflict*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        showPreselected = d->radoShowDoc->isChecked();
        shownName = d->textFixture->text();
        QTest::mouseClick(d->radoAppLibrary, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10)); // on its mark
        QTest::mouseClick(d->pushOK, Qt::LeftButton);
    });
    ScopedPrompts scoped(prompts);
    ProfileLibraryExchange::ProcessShowProfileDatabase(*this);
    // Puts the script back in charge once the real dialog has answered.
    ILibraryConflictDialogs::setInstance(&dialogs);
    EXPECT_TRUE(showPreselected);
    EXPECT_EQ(shownName, "Spot");
    // The show held the newer stamp 9 and now has 1: the user's choice counts, not the
    // preselection.
    EXPECT_EQ(showProfiles(), QStringList({"Spot:1"}));
    EXPECT_EQ(libraryProfiles(), QStringList({"Spot:1"}));
    EXPECT_EQ(value(*show.db, "SELECT count(*) FROM Profile_WheelLoad WHERE WheelLoad_Name = 'theirs'"), "1");
}

TEST_F(ProfileExchangeTest, ApplyToAllSettlesEveryLaterConflict)
{
    for (int i = 1; i <= 3; ++i) {
        showProfile("P" + QString::number(i), 1);
        libraryProfile("P" + QString::number(i), 2);
    }
    showProfile("Absent", 1);
    // The one scripted answer, 4, takes the library's copy for all. A second question would find
    // the script empty and get 0, which would leave P2 and P3 at stamp 1.
    dialogs.answers = {4};
    ScopedPrompts scoped(prompts);
    ProfileLibraryExchange::ProcessShowProfileDatabase(*this);
    EXPECT_EQ(dialogs.asked.size(), 1);
    // The replaced profiles get new rows and so come after "Absent". That one was never in
    // conflict and is still added to the library, hence the count of 1.
    EXPECT_EQ(showProfiles(), QStringList({"Absent:1", "P1:2", "P2:2", "P3:2"}));
    EXPECT_EQ(prompts.messages(), QStringList({"1 Profiles added to Profile Library."}));

    // Cancel for all leaves every conflict of the run.
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(profiles->SQLExecute("UPDATE FixtureProfiles SET TimeStamp = 3 WHERE Name = 'P" + QString::number(i) + "'"));
    dialogs.asked.clear();
    dialogs.answers = {5};
    ProfileLibraryExchange::ProcessShowProfileDatabase(*this);
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(showProfiles(), QStringList({"Absent:1", "P1:2", "P2:2", "P3:2"}));
}

// The two calls complement each other: an add acts only when the show lacks the profile, an update
// only when it has it. An empty name adds nothing.
TEST_F(ProfileExchangeTest, AddAndUpdateOnlyActWhereTheyShould)
{
    libraryProfile("Spot", 2);
    ScopedPrompts scoped(prompts);
    ProfileLibraryExchange::UpdateProfileInShow(*this, "Spot"); // the show lacks it: nothing is added
    ProfileLibraryExchange::AddProfileToShow(*this, "");
    EXPECT_TRUE(showProfiles().isEmpty());
    ProfileLibraryExchange::AddProfileToShow(*this, "Spot");
    EXPECT_EQ(showProfiles(), QStringList({"Spot:2"}));
    // Makes the library's copy differ from the show's, so that an add which overwrote the held
    // copy would show as 3.
    ASSERT_TRUE(profiles->SQLExecute("UPDATE FixtureProfiles SET TimeStamp = 3"));
    ProfileLibraryExchange::AddProfileToShow(*this, "Spot"); // held already
    EXPECT_EQ(showProfiles(), QStringList({"Spot:2"}));
    ProfileLibraryExchange::UpdateProfileInShow(*this, "Spot");
    EXPECT_EQ(showProfiles(), QStringList({"Spot:3"}));
}

TEST_F(ProfileExchangeTest, RemovingUnusedProfilesKeepsProfilesFixturesUse)
{
    showProfile("Used", 1, {"U"});
    showProfile("Unused", 1, {"X", "Y"});
    // This row has an empty UUID and no time stamp, so it reads back as "No key:0". No fixture
    // uses it either, but it cannot be found by its key and stays.
    show.exec("INSERT INTO Profile_FixtureProfiles (Name, Manufacturer, UUID) VALUES ('No key', 'Acme', '')");
    // A fixture refers to its profile by name through FixtureType, and this row is what keeps
    // "Used" in the show.
    show.exec("INSERT INTO Fixtures (FixtureType, UUID) VALUES ('Used', 'F1')");
    DebugLog::Capture log;
    ProfileLibraryExchange::RemoveUnusedProfilesFromShowProfileDatabase(*this);
    EXPECT_EQ(showProfiles(), QStringList({"Used:1", "No key:0"}));
    EXPECT_EQ(loadsOf(*show.db, "Profile_WheelLoad"), QStringList({"Used/U/999/U-gobo"}));
    EXPECT_EQ(log.lines(),
              QStringList({"RemoveUnusedProfilesFromShowProfileDatabase - Removed Unused Profile from show : Acme Unused",
                           "RemoveUnusedProfilesFromShowProfileDatabase - profileObject = nil"}));
    // The clean-up deletes rows without marking the show as changed.
    EXPECT_EQ(dirty, 0);
}

TEST_F(ProfileExchangeTest, RemovalKeepsAProfileWhoseUseCannotBeToldOrWhoseRemovalFails)
{
    showProfile("Stuck", 1, {"S"});
    showProfile("Free", 1, {"F"});
    // Refuses the deletion of one profile only, so the same run also shows that the clean-up goes
    // on to the next one.
    show.exec("CREATE TRIGGER keep BEFORE DELETE ON Profile_FixtureProfiles WHEN old.Name = 'Stuck' "
              "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    DebugLog::Capture log;
    ProfileLibraryExchange::RemoveUnusedProfilesFromShowProfileDatabase(*this);
    // The refused profile keeps the loads deleted before it was refused. Its
    // removal is not reported: its line is written like that of the removed one.
    EXPECT_EQ(showProfiles(), QStringList({"Stuck:1"}));
    EXPECT_EQ(loadsOf(*show.db, "Profile_WheelLoad"), QStringList({"Stuck/S/999/S-gobo"}));
    EXPECT_EQ(log.lines(),
              QStringList({"RemoveUnusedProfilesFromShowProfileDatabase - Removed Unused Profile from show : Acme Stuck",
                           "RemoveUnusedProfilesFromShowProfileDatabase - Removed Unused Profile from show : Acme Free"}));
    // The refused removal must close its transaction as well, not only the successful one.
    EXPECT_EQ(show.db->TransactionDepth(), 0);

    // Without the fixtures table no profile can be told unused: all stay.
    show.exec("DROP TRIGGER keep");
    show.exec("ALTER TABLE Fixtures RENAME TO FixturesElsewhere");
    log.clear();
    ProfileLibraryExchange::RemoveUnusedProfilesFromShowProfileDatabase(*this);
    EXPECT_EQ(showProfiles(), QStringList({"Stuck:1"}));
    // Keeping the profiles for want of the fixtures table happens silently, without a log line.
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('|').toStdString();

    // A select of the profiles that fails is logged with its statement, and nothing is done.
    show.exec("ALTER TABLE Profile_FixtureProfiles RENAME TO ProfilesElsewhere");
    ProfileLibraryExchange::RemoveUnusedProfilesFromShowProfileDatabase(*this);
    EXPECT_EQ(log.lines(), QStringList({"ERROR SQLSelect : SELECT * FROM Profile_FixtureProfiles ErrorCode : 1 Message: no "
                                        "such table: Profile_FixtureProfiles"}));
}

// How the show's copy of "Spot" and its loads are keyed: copies made by other
// programs or by hand may carry no UUID at all.
enum class Keys { Own, Null, Empty, OnlyTheProfile };
// What the user's road runs on it.
enum class Road { AddFixtures, ManageFixtureTypes, LibraryEdit, CopyToLibrary, CleanUp };

// One combination of how the show's copy is keyed and which operation is run on it.
struct KeyedCopyCase {
    Keys keys;
    Road road;
};

void PrintTo(const KeyedCopyCase& c, std::ostream* os)
{
    // Both arrays are indexed by the enumerator's value, so they must keep the order of Keys and
    // Road. The texts also form test names and may therefore hold only letters, digits and
    // underscores.
    static const char* const keys[] = {"OwnKeys", "NullKeys", "EmptyKeys", "KeyedProfileUnkeyedLoads"};
    static const char* const roads[] = {"AddFixtures", "ManageFixtureTypes", "LibraryEdit", "CopyToLibrary", "CleanUp"};
    *os << roads[int(c.road)] << "_" << keys[int(c.keys)];
}

// The base is already a test class, so only the parameter interface is added; TestWithParam would
// bring in a second ::testing::Test base.
class ShowCopyKeys : public ProfileExchangeTest, public ::testing::WithParamInterface<KeyedCopyCase> {};

TEST_P(ShowCopyKeys, TheShowsCopyIsFoundReplacedAndRemovedWhateverItsKeys)
{
    const KeyedCopyCase c = GetParam();
    libraryProfile("Spot", 2, {"New"});
    showProfile("Spot", 1, {"Old 1", "Old 2"});
    // Holds the SQL literal to write as the UUID, or a null pointer when the profile keeps its
    // own. It is null for Own and for OnlyTheProfile, which the CleanUp branch uses to tell the
    // two outcomes apart.
    const char* key = c.keys == Keys::Null ? "NULL" : c.keys == Keys::Empty ? "''" : nullptr;
    if (key)
        show.exec(QStringLiteral("UPDATE Profile_FixtureProfiles SET UUID = %1").arg(key));
    // Loads lose their keys together with the profile, and also in the OnlyTheProfile case, where
    // NULL is written to the loads alone.
    if (key || c.keys == Keys::OnlyTheProfile)
        show.exec(QStringLiteral("UPDATE Profile_WheelLoad SET UUID = %1").arg(key ? key : "NULL"));
    // Both copies are called Spot, so the Type text marks which side a row came from.
    ASSERT_TRUE(profiles->SQLExecute("UPDATE FixtureProfiles SET Type = 'From the library'"));
    show.exec("UPDATE Profile_FixtureProfiles SET Type = 'The show''s own'");
    ScopedPrompts scoped(prompts);
    DebugLog::Capture log;

    const QStringList oldLoads = {"Spot/Old 1/999/Old 1-gobo", "Spot/Old 2/999/Old 2-gobo"};
    switch (c.road) {
    case Road::AddFixtures:
    case Road::LibraryEdit:
        // Copying and updating must end in the same state here, because the show already holds the
        // profile; the checks below serve both.
        if (c.road == Road::AddFixtures)
            ProfileLibraryExchange::CopyProfileToShow(*this, "Spot");
        else
            ProfileLibraryExchange::UpdateProfileInShow(*this, "Spot");
        EXPECT_EQ(showProfiles(), QStringList{"Spot:2"});
        EXPECT_EQ(value(*show.db, "SELECT Type FROM Profile_FixtureProfiles"), "From the library");
        EXPECT_EQ(loadsOf(*show.db, "Profile_WheelLoad"), QStringList{"Spot/New/" + showRowID("Spot") + "/New-gobo"});
        // Whatever keys the old copy had, its replacement carries a UUID that is neither null nor
        // empty.
        EXPECT_EQ(value(*show.db, "SELECT count(*) FROM Profile_FixtureProfiles WHERE IFNULL(UUID, '') = ''"), "0");
        EXPECT_EQ(dirty, 1);
        break;
    case Road::ManageFixtureTypes:
        // The show holds the profile already: nothing is copied over it.
        ProfileLibraryExchange::AddProfileToShow(*this, "Spot");
        EXPECT_EQ(showProfiles(), QStringList{"Spot:1"});
        EXPECT_EQ(loadsOf(*show.db, "Profile_WheelLoad"), oldLoads);
        EXPECT_EQ(dirty, 0);
        break;
    case Road::CopyToLibrary:
        ProfileLibraryExchange::CopyProfileToLibrary(*this, "Spot");
        EXPECT_EQ(libraryProfiles(), QStringList{"Spot:1"});
        EXPECT_EQ(value(*profiles, "SELECT Type FROM FixtureProfiles"), "The show's own");
        EXPECT_EQ(loadsOf(*profiles, "WheelLoad").size(), 2);
        // The loads arrive in the library with keys even if the show's loads had none.
        EXPECT_EQ(value(*profiles, "SELECT count(*) FROM WheelLoad WHERE IFNULL(UUID, '') = ''"), "0");
        break;
    case Road::CleanUp:
        ProfileLibraryExchange::RemoveUnusedProfilesFromShowProfileDatabase(*this);
        if (key) {
            // A copy without a UUID cannot be looked up by it and stays whole.
            EXPECT_EQ(showProfiles(), QStringList{"Spot:1"});
            EXPECT_EQ(loadsOf(*show.db, "Profile_WheelLoad"), oldLoads);
            EXPECT_EQ(log.lines(), QStringList{"RemoveUnusedProfilesFromShowProfileDatabase - profileObject = nil"});
        } else {
            // Reached with Own and OnlyTheProfile. In the second case the loads have no UUID, so
            // they have to go by their link to the profile and not by their own key.
            EXPECT_TRUE(showProfiles().isEmpty());
            EXPECT_TRUE(loadsOf(*show.db, "Profile_WheelLoad").isEmpty()) << "no load is left behind";
            EXPECT_EQ(log.lines(),
                      QStringList{"RemoveUnusedProfilesFromShowProfileDatabase - Removed Unused Profile from show : Acme Spot"});
        }
        break;
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    // The clean-up writes log lines by design, and its branch has compared them already.
    if (c.road != Road::CleanUp) {
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('|').toStdString();
    }
}

// Builds all pairs, five operations by four keyings, which makes 20 cases.
std::vector<KeyedCopyCase> keyedCopyCases()
{
    std::vector<KeyedCopyCase> cases;
    for (Road road : {Road::AddFixtures, Road::ManageFixtureTypes, Road::LibraryEdit, Road::CopyToLibrary, Road::CleanUp})
        for (Keys keys : {Keys::Own, Keys::Null, Keys::Empty, Keys::OnlyTheProfile})
            cases.push_back({keys, road});
    return cases;
}

// Names each case after its parameter, for example CleanUp_NullKeys, so that one can be picked by
// name. GoogleTest needs these names to be unique, which holds because each pair occurs once.
INSTANTIATE_TEST_SUITE_P(Roads, ShowCopyKeys, ::testing::ValuesIn(keyedCopyCases()), [](const auto& info) {
    std::ostringstream name;
    PrintTo(info.param, &name);
    return name.str();
});

TEST_F(ProfileExchangeTest, ReconciliationCountsOnlyTheProfilesTheLibraryTook)
{
    showProfile("Taken", 1);
    showProfile("Refused", 1);
    // Refuses a single name, so one profile goes in and the other fails in the same run.
    ASSERT_TRUE(profiles->SQLExecute("CREATE TRIGGER refuse BEFORE INSERT ON FixtureProfiles WHEN new.Name = 'Refused' "
                                     "BEGIN SELECT RAISE(ABORT, 'library refused'); END"));
    ScopedPrompts scoped(prompts);
    ProfileLibraryExchange::ProcessShowProfileDatabase(*this);
    EXPECT_EQ(libraryProfiles(), QStringList({"Taken:1"}));
    // The refusal is told first, then the closing count, which covers only "Taken".
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(prompts.messages().first().contains("library refused")) << prompts.messages().first().toStdString();
    EXPECT_EQ(prompts.messages().last(), "1 Profiles added to Profile Library.");
}

// Another program holds a read on the file that a copy or a removal writes, past
// the busy wait: the commit is refused and rolled back, which the box or the log
// says, and nothing says done what the file does not hold. Once the read is
// over, the same step goes in once.
TEST_F(ProfileExchangeTest, AStepWhoseCommitAnotherProgramsReadRefusesIsToldAndGoesInOnceLater)
{
    // The profiles of the written side, in rowID order.
    const std::function<QStringList()> showSide = [&] { return showProfiles(); };
    // These closures are stored in the step table and called again after each attempt, so they
    // read the tables at that moment.
    const std::function<QStringList()> librarySide = [&] { return libraryProfiles(); };
    // Each entry gives, in order, its name, whether the library is the written side, the setup,
    // the step, the expected boxes and log lines, the reader, and the rows before and after. The
    // copies and the reconciliation tell the refusal in a box, the removal in the log.
    RunHeldReadSteps(
        {
            {"copy to the show",
             false,
             [&] {
                 // Different stamps on the two sides show which version the file holds: 1 while
                 // the copy is refused, 2 once it has gone in.
                 libraryProfile("Spot", 2, {"New"});
                 showProfile("Spot", 1, {"Old"});
             },
             [&] { ProfileLibraryExchange::CopyProfileToShow(*this, "Spot"); },
             {"database is locked"},
             {},
             showSide,
             {"Spot:1"},
             {"Spot:2"}},
            {"copy to the library",
             true,
             [&] {
                 showProfile("Spot", 7, {"S1"});
                 libraryProfile("Spot", 3, {"L1"});
             },
             [&] { ProfileLibraryExchange::CopyProfileToLibrary(*this, "Spot"); },
             {"database is locked"},
             {},
             librarySide,
             {"Spot:3"},
             {"Spot:7"}},
            // No "1 Profiles added to Profile Library." for the refused one.
            {"a profile the library lacks",
             true,
             [&] { showProfile("New", 1); },
             [&] { ProfileLibraryExchange::ProcessShowProfileDatabase(*this); },
             {"database is locked"},
             {},
             librarySide,
             {},
             {"New:1"}},
            {"removal of an unused profile",
             false,
             [&] { showProfile("Unused", 1, {"X"}); },
             [&] { ProfileLibraryExchange::RemoveUnusedProfilesFromShowProfileDatabase(*this); },
             {},
             {"Database Commit Error : database is locked"},
             showSide,
             {"Unused:1"},
             {}},
        },
        *profiles,
        [&] {
            // Empties both sides before each step, so that rows left by one step cannot change the
            // next one's expected lists.
            for (const char* table : {"Profile_FixtureProfiles", "Profile_WheelLoad"})
                show.exec(QString("DELETE FROM ") + table);
            for (const char* table : {"FixtureProfiles", "WheelLoad"})
                ASSERT_TRUE(profiles->SQLExecute(QString("DELETE FROM ") + table));
        },
        [&](const HeldReadStep& c) -> std::function<void()> {
            // The wheel loads stay as they were, and the show is not marked changed.
            SQLiteDatabase& written = c.readOnLibrary ? *profiles : *show.db;
            const QString table = c.readOnLibrary ? "WheelLoad" : "Profile_WheelLoad";
            // Runs after the refused step but is built before it, so `loads` holds the state to
            // compare with. The table name and the list are captured by value, as this lambda's
            // locals are gone by then; the database outlives it.
            return [&written, table, loads = loadsOf(written, table), this] {
                EXPECT_EQ(loadsOf(written, table), loads);
                EXPECT_EQ(dirty, 0);
            };
        });
}

TEST_F(ProfileExchangeTest, TheShowsRecordedProfileVersion)
{
    // A new test show records version 5. With the version rows deleted the answer is 0 and not an
    // error.
    EXPECT_EQ(ProfileLibraryExchange::GetShowProfileDatabaseVersion(*this), 5);
    show.exec("DELETE FROM VersionInfo");
    EXPECT_EQ(ProfileLibraryExchange::GetShowProfileDatabaseVersion(*this), 0);
}

} // namespace
