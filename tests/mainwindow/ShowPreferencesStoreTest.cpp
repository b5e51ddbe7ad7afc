/*
 * Checks how a show's preferences go to and from row 1 of the ShowPreferences table. Loading fills
 * a CDocumentPreferences that already holds its defaults, so what matters is which columns
 * override a default and which leave it; saving inserts the row or updates it. The fixture makes a
 * fresh database with the full table for each test, and scripted prompts catch the message of a
 * failed save.
 */
#include "commands/CDocumentPreferences.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/ShowPreferencesStore.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

// Loading raises when a column it reads is missing, so the names here have to match the store's
// letter for letter, DMXFormat_UnivereseSeparator included. There is no column for
// PresetDoc_PriorityReverse, which is why that field does not survive a round trip.
const char* kTable
    = "CREATE TABLE ShowPreferences (rowID INTEGER PRIMARY KEY AUTOINCREMENT, DMXFormat_UniverseFormat Integer, "
      "DMXFormat_UnivereseSeparator varchar, DMXFormat_AddressIs3Digit Boolean, DMXFormat_UniverseStartAtZero Boolean, "
      "Console_RoundIntensityValues Boolean, Console_MainShowSequence varchar, Units_AreMeters Boolean, "
      "ImageResolution integer, Default_SystemNumber integer, RigCheckIgnore Boolean, RigCheckSequence varchar, "
      "RigCheckWholeSequence Boolean, RigCheckFromCue double, RigCheckToCue double, PresetDoc_HighlightColour_Red integer, "
      "PresetDoc_HighlightColour_Green integer, PresetDoc_HighlightColour_Blue integer, ColumnUser1Name varchar, "
      "ColumnUser2Name varchar, ColumnUser3Name varchar, ColumnUser4Name varchar, ColumnUser5Name varchar, "
      "ColumnUser6Name varchar, PresetDoc_Priority1_Name varchar, PresetDoc_Priority2_Name varchar, "
      "PresetDoc_Priority3_Name varchar, PresetDoc_Priority4_Name varchar, PresetDoc_Priority5_Name varchar, "
      "PresetDoc_Priority6_Name varchar, PresetDoc_PriorityDefault integer, PresetDoc_Priority1_Colour varchar, "
      "PresetDoc_Priority2_Colour varchar, PresetDoc_Priority3_Colour varchar, PresetDoc_Priority4_Colour varchar, "
      "PresetDoc_Priority5_Colour varchar, PresetDoc_Priority6_Colour varchar, Console_LowestOnIntensityValue double, "
      "RigData_ChannelBrackets varchar)";

class ShowPreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db->CreateDatabase());
        ASSERT_TRUE(db->SQLExecute(kTable));
    }
    std::shared_ptr<SQLiteDatabase> db = SQLiteDatabase::create();
    ScriptedPrompts prompts;
    // Declared after prompts and so destroyed before it, which keeps the object it refers to alive
    // for as long as it is in use.
    ScopedPrompts scoped{prompts};
};

TEST_F(ShowPreferencesStoreTest, NewShowKeepsDefaultsThenFirstSaveInsertsRowOne)
{
    CDocumentPreferences p;
    ShowPreferencesStore::Load(*db, p);
    // With no row to read, loading leaves the object as it was built.
    EXPECT_TRUE(p == CDocumentPreferences());
    // Even a table that once held rows gets the preferences as row 1.
    db->SQLExecute("INSERT INTO ShowPreferences (RigData_ChannelBrackets) VALUES ('x')");
    // AUTOINCREMENT does not hand out a used number again, so after this delete an insert without
    // an id would become row 2. The minimum of 1 checked below shows that saving names the id
    // itself.
    db->SQLExecute("DELETE FROM ShowPreferences");
    p.UniverseFormat = 2;
    p.HighlightColour = FwColor(10, 20, 30, 99);
    p.PresetDoc_PriorityReverse = true;
    ASSERT_TRUE(ShowPreferencesStore::Save(*db, p));
    ASSERT_TRUE(ShowPreferencesStore::Save(*db, p)) << "second save updates";
    // A count of 1 after two saves shows that the second one changed the row instead of adding
    // another.
    auto rs = db->SQLSelect("SELECT COUNT(*), MIN(rowID) FROM ShowPreferences");
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 1);
    EXPECT_EQ(rs->IdxField(2)->IntegerValue(), 1);

    CDocumentPreferences loaded;
    ShowPreferencesStore::Load(*db, loaded);
    EXPECT_EQ(loaded.UniverseFormat, 2);
    EXPECT_EQ(loaded.HighlightColour, FwColor(10, 20, 30, 0)) << "alpha is not stored";
    EXPECT_FALSE(loaded.PresetDoc_PriorityReverse);
    // The two values that are not stored are set to what loading gives back; the comparison then
    // covers the remaining fields at once.
    p.HighlightColour = FwColor(10, 20, 30, 0);
    p.PresetDoc_PriorityReverse = false;
    EXPECT_TRUE(loaded == p);
}

TEST_F(ShowPreferencesStoreTest, EmptyNamesKeepDefaultsButNullAlwaysColumnsOverride)
{
    // Columns not named here are NULL. User column names, priority names and priority colours keep
    // their defaults when the column is NULL or empty, while the separator, numbers, flags and
    // highlight colour are taken over regardless, so NULL turns them into an empty text, 0, false
    // and black.
    db->SQLExecute("INSERT INTO ShowPreferences (rowID, ColumnUser3Name, PresetDoc_Priority2_Name) VALUES (1, '', NULL)");
    CDocumentPreferences p;
    ShowPreferencesStore::Load(*db, p);
    EXPECT_EQ(p.User3ColumnName, "User 3");
    EXPECT_EQ(p.PresetDoc_Priority2_Name, "Tidy Focus");
    EXPECT_EQ(p.PresetDoc_Priority3_Colour, "&cC8C7FF00");
    EXPECT_EQ(p.UniverseSeparator, "");
    EXPECT_EQ(p.PresetDoc_PriorityDefault, 0);
    EXPECT_EQ(p.ImageResolution, 0);
    EXPECT_FALSE(p.UnitsAreMeters);
    EXPECT_EQ(p.HighlightColour, FwColor(0, 0, 0, 0));
}

TEST_F(ShowPreferencesStoreTest, OtherColumnsAreLeftAlone)
{
    db->SQLExecute("INSERT INTO ShowPreferences (rowID, RigData_ChannelBrackets) VALUES (1, 'kept')");
    // Saving must set its own columns one by one: replacing the whole row would lose the brackets
    // text.
    ASSERT_TRUE(ShowPreferencesStore::Save(*db, CDocumentPreferences()));
    auto rs = db->SQLSelect("SELECT RigData_ChannelBrackets FROM ShowPreferences WHERE rowID = 1");
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "kept");
}

TEST_F(ShowPreferencesStoreTest, FailuresAreReported)
{
    db->SQLExecute("DROP TABLE ShowPreferences");
    CDocumentPreferences p;
    ShowPreferencesStore::Load(*db, p); // a failing select counts as no row
    // A failed save returns false and tells the user once, naming the table, whereas a load that
    // finds a column missing throws.
    EXPECT_FALSE(ShowPreferencesStore::Save(*db, p));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains("ShowPreferences"));

    db->SQLExecute("CREATE TABLE ShowPreferences (rowID INTEGER PRIMARY KEY, Units_AreMeters Boolean)");
    // The row is needed: without one, loading would stop before it reads a column, and nothing
    // would be raised.
    db->SQLExecute("INSERT INTO ShowPreferences (rowID) VALUES (1)");
    try {
        ShowPreferencesStore::Load(*db, p);
        FAIL() << "a missing column must raise";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "windMain.LoadShowPreferences");
    }
}

} // namespace
