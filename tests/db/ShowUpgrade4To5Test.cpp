/*
 * Runs the 4 to 5 step against documents built by make(4) and checks the resulting tables, the
 * version list, the log lines, the prompts shown and the progress window. Some tests call the step
 * directly, which shows its own return value and what it leaves behind. Others go through
 * UpdateShowDatabaseSchema, which wraps the step in an opening and a closing message and carries
 * on with the later steps. Damage to the document, such as a dropped table or a column added
 * early, has to come after make(4) and before the upgrade call. Prompts and log are compared as
 * exact text, so wording, order and line ends are part of what is fixed here.
 */
#include "ShowUpgradeFixture.h"

#include "db/ShowDBSchema.h"

// The show upgrade from version 4 to 5: eleven columns, colour positions 21 to
// 32 of both wheel-load tables, the profiles converted again, UUIDs, and the
// console fixture profile table.

namespace {

class ShowUpgrade4To5Test : public ShowUpgradeFixture {
protected:
    // Builds the 108 names of 3 wheels, 12 positions and 3 fields, from ColourLoad_Wh1_Pos21_Man
    // to ColourLoad_Wh3_Pos32_Title. The order matters: one test joins the error messages in this
    // order and compares them with the step's own text, so the loops must nest as the step adds
    // its columns.
    QStringList colourColumns() const
    {
        QStringList l;
        for (int w = 1; w <= 3; ++w)
            for (int p = 21; p <= 32; ++p)
                for (const char* f : {"Man", "ID", "Title"})
                    l << QString("ColourLoad_Wh%1_Pos%2_%3").arg(w).arg(p).arg(f);
        return l;
    }
    // Reads one cell by row. The names are pasted into the SQL unquoted, so pass only plain
    // identifiers.
    QVariant field(const QString& table, const QString& column, int64_t rowID)
    {
        return value("SELECT " + column + " FROM " + table + " WHERE rowID = " + QString::number(rowID));
    }
    // Makes a recognisable old key: n in hexadecimal, padded with zeros to 32 characters and in
    // upper case, so key(10) is 31 zeros and an A. Distinct n give distinct keys, which lets a
    // test tell a replaced key from one that was kept.
    static QString key(int n) { return QString("%1").arg(n, 32, 16, QChar('0')).toUpper(); }
};

TEST_F(ShowUpgrade4To5Test, ACleanRunAddsEverythingUnderItsWindowAndWritesItsVersions)
{
    make(4);
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_4_To_5());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(stepLines(), stepPair(4));
    // The newest version comes first, which is why other tests read the current version with
    // value(0).
    EXPECT_EQ(versions(), (QList<int64_t>{5, 4, 3}));
    EXPECT_EQ(host.shownAndClosed(), (QStringList{"show:Updating Show Document", "close"}));

    // These seven columns and the four Image columns of CueList_CueInfo below make up the eleven
    // single additions.
    const QList<std::pair<const char*, const char*>> single{
        {"Gobo_GoboLib", "Catagory"},         {"ReportTemplates", "UUID"},
        {"ReferenceImages", "ImageFileName"}, {"ReferenceImages", "ImageVectorData"},
        {"ReferenceImages", "UUID"},          {"CueList", "UUID"},
        {"CueList", "ChangedFields"}};
    for (const auto& [table, column] : single)
        EXPECT_EQ(declaredType(table, column), "varchar") << table << "." << column;
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(declaredType("CueList_CueInfo", QString("Image%1UseReference").arg(n)), "integer") << n;
    for (const char* table : {"WheelLoad", "Profile_WheelLoad"})
        for (const QString& c : colourColumns())
            EXPECT_EQ(declaredType(table, c), "varchar") << table << "." << c.toStdString();

    // The created table is compared with the schema's definition by name, type and order. The
    // schema's type can carry constraints after the type word, so only the part before the first
    // space is kept: "integer NOT NULL" becomes "integer".
    QStringList created;
    for (const DBUpgrade::ColumnInfo& c : DBUpgrade::TableColumns(db(), "Console_FixtureProfiles"))
        created << c.name + " " + c.type.toLower();
    QStringList layout;
    for (const ShowDBSchema::Column& c : ShowDBSchema::FindTable("Console_FixtureProfiles")->columns)
        layout << c.name + " " + c.type.section(' ', 0, 0).toLower();
    // The fixed count, rowID and 24 others, keeps two empty or equally shortened lists from
    // passing as equal.
    EXPECT_EQ(created.size(), 25);
    EXPECT_EQ(created, layout);
}

TEST_F(ShowUpgrade4To5Test, TheConsoleProfileTableIsCreatedWithTheStatementOfANewShow)
{
    make(4);
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_4_To_5());
    // SQLite keeps the text of the statement that created a table, so this comparison also fixes
    // the spacing: a blank after the opening bracket and none after the commas.
    EXPECT_EQ(value("SELECT sql FROM sqlite_master WHERE name = 'Console_FixtureProfiles'").toString(),
              "CREATE TABLE Console_FixtureProfiles ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "ConsoleFixtureType varchar,ConsoleFixtureName varchar,RigDataFixtureType varchar,RigDataFixtureMode varchar,"
              "NumberOfParameters integer,Title varchar,Note varchar,IsCompound Boolean,CompoundFixture integer,"
              "CompoundIntensity integer,CompoundColour integer,CompoundBeam integer,CompoundSupply integer,"
              "PatchPointTypeFixture varchar,PatchPointTypeIntensity varchar,PatchPointTypeColour varchar,"
              "PatchPointTypeBeam varchar,PatchPointTypeSupply varchar,PatchPointNameFixture varchar,"
              "PatchPointNameIntensity varchar,PatchPointNameColour varchar,PatchPointNameBeam varchar,"
              "PatchPointNameSupply varchar,UUID varchar)");
}

TEST_F(ShowUpgrade4To5Test, WithTheLaterStepsStoodInTheShowReachesTheCurrentLayout)
{
    make(4);
    // A named local, so that it lives until the end of the test and covers the whole call below,
    // which runs on past version 5.
    OldShowDocument::StandInSteps later(5);
    EXPECT_TRUE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(ShowSchemaComparison::Differences(db()), QStringList());
}

TEST_F(ShowUpgrade4To5Test, ACueListWithItsUUIDAlreadyStillGetsItsOtherColumn)
{
    make(4);
    // The step's own attempt to add UUID now fails as a duplicate. That is logged without a prompt
    // and must not keep ChangedFields, a later addition to the same table, from being made.
    exec("ALTER TABLE CueList ADD UUID varchar");
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_4_To_5());
    EXPECT_TRUE(log.lines().contains("ShowDB - Duplicate column: UUID"));
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(hasColumn("CueList", "ChangedFields"));
}

TEST_F(ShowUpgrade4To5Test, WithoutReferenceImagesEachOfItsColumnsIsReportedAndNothingStays)
{
    make(4);
    exec("DROP TABLE ReferenceImages");
    // Taken after the DROP, so the final comparison measures only what the failed upgrade left
    // behind.
    const QStringList before = dump();
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
    const QString eol = fw::EndOfLine();
    QStringList expected{"Show Document created with an earlier software version." + eol + "Document will be updated."};
    // Each column has its own box, in this order, between the opening notice and the closing
    // error. The whole list is compared, so a swapped or extra message fails the test.
    for (const char* column : {"ImageFileName", "ImageVectorData", "UUID"}) {
        expected << "Show Database Update Error." + eol + "Unable to add columns - " + column + "." + eol
                        + "no such table: ReferenceImages";
        EXPECT_TRUE(log.lines().contains(QString("showDB update error (ReferenceImages) - Unable to add column ") + column
                                         + ". DB error : no such table: ReferenceImages"))
            << column;
    }
    expected << "An error occured while attempting to upgrade the document.";
    EXPECT_EQ(prompts.messages(), expected);
    EXPECT_EQ(dump(), before);
}

TEST_F(ShowUpgrade4To5Test, AColourPositionThatIsThereIsLoggedAndTheRestAdded)
{
    make(4);
    // One of the 108 names is put in place beforehand, so a single statement of the first group
    // fails while the other 107 must still run.
    exec("ALTER TABLE WheelLoad ADD ColourLoad_Wh2_Pos27_ID varchar");
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_4_To_5());
    EXPECT_TRUE(prompts.messages().isEmpty());
    const QStringList lines = log.lines();
    // The log names the group by its common stem, not by the column. The full column name appears
    // only in the database message on the next line.
    const qsizetype at = lines.indexOf("mDocument.showDB - Duplicate column: ColourLoad_Wh");
    ASSERT_GE(at, 0);
    const QString text = "mDocument.showDB - ErrorMessage: duplicate column name: ColourLoad_Wh2_Pos27_ID" + fw::EndOfLine();
    EXPECT_EQ(lines.value(at + 1), text);
    // The profiles' group, all of whose statements succeed, meets the carried message and logs it again.
    EXPECT_EQ(lines.count("mDocument.showDB - Duplicate column: ColourLoad_Wh"), 2);
    EXPECT_EQ(lines.count(text), 2);
    EXPECT_TRUE(DBUpgrade::MissingColumns(db(), "WheelLoad", colourColumns()).isEmpty());
    EXPECT_TRUE(DBUpgrade::MissingColumns(db(), "Profile_WheelLoad", colourColumns()).isEmpty());
}

TEST_F(ShowUpgrade4To5Test, AMissingWheelLoadIsReportedAgainAfterTheProfilesGroup)
{
    make(4);
    exec("DROP TABLE WheelLoad");
    EXPECT_FALSE(ShowDBTools::UpdateShowDBVersion_From_4_To_5());
    const QString eol = fw::EndOfLine();
    QString messages;
    // One message for each of the 108 statements, because the group runs to its end even when
    // every statement fails.
    for (int i = 0; i < 108; ++i)
        messages += "no such table: WheelLoad" + eol;
    const QString box = "showDB Update Error." + eol + "Unable to add columns - ColourLoad_Wh." + eol + messages;
    // The profiles' statements all succeed; their check still meets the first group's messages.
    EXPECT_EQ(prompts.messages().mid(0, 2), (QStringList{box, box}));
    for (const char* table : {"WheelLoad", "Profile_WheelLoad"})
        EXPECT_TRUE(log.lines().contains(QString("showDB update error (") + table
                                         + ") - Unable to add column ColourLoad_Wh. DB error : " + messages))
            << table;
    // The columns added to the other table are still there after the step has returned false. The
    // undoing seen in the ReferenceImages test is observed through UpdateShowDatabaseSchema, not
    // through the step called alone.
    EXPECT_TRUE(DBUpgrade::MissingColumns(db(), "Profile_WheelLoad", colourColumns()).isEmpty());
    EXPECT_EQ(stepLines(), stepPair(4, false));
}

TEST_F(ShowUpgrade4To5Test, AMissingProfileWheelLoadIsReportedWhateverTheShowsWheelLoadsMet)
{
    make(4);
    // With the whole set in place, the first group meets 108 duplicates and nothing else, which
    // counts as success and shows no box.
    for (const QString& c : colourColumns())
        exec("ALTER TABLE WheelLoad ADD " + c + " varchar");
    exec("DROP TABLE Profile_WheelLoad");
    EXPECT_FALSE(ShowDBTools::UpdateShowDBVersion_From_4_To_5());
    const QString eol = fw::EndOfLine();
    // The show's group passed on its duplicates; their messages are carried into the profiles' box.
    QString messages;
    // The single box holds 216 lines: 108 duplicates from the first group, then 108 for the
    // missing table. The order follows the order in which the groups run.
    for (const QString& c : colourColumns())
        messages += "duplicate column name: " + c + eol;
    for (int i = 0; i < 108; ++i)
        messages += "no such table: Profile_WheelLoad" + eol;
    EXPECT_EQ(prompts.messages(),
              QStringList{"showDB Update Error." + eol + "Unable to add columns - ColourLoad_Wh." + eol + messages});
    EXPECT_TRUE(log.lines().contains("showDB update error (Profile_WheelLoad) - Unable to add column ColourLoad_Wh. DB "
                                     "error : "
                                     + messages));
    EXPECT_TRUE(log.lines().contains("mDocument.showDB - Duplicate column: ColourLoad_Wh"));
    EXPECT_EQ(stepLines(), stepPair(4, false));
    // A failed step leaves the document at its old version.
    EXPECT_EQ(versions().value(0), 4);
}

TEST_F(ShowUpgrade4To5Test, AnExistingConsoleFixtureProfileTableCountsAsDone)
{
    make(4);
    // The table is made with the schema's own statement, so the step's attempt to create it meets
    // an existing table. The log reports this in the wording used for duplicate columns.
    exec(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable("Console_FixtureProfiles")));
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_4_To_5());
    EXPECT_TRUE(log.lines().contains("ShowDB - Duplicate column: Console_FixtureProfiles table"));
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(versions().value(0), 5);
}

TEST_F(ShowUpgrade4To5Test, EveryRowGetsANewKeyWhateverItHeld)
{
    make(4);
    // ReferenceImages, ReportTemplates and CueList get their UUID column only from the step, so
    // their rows start without a key. The three tables further down already have one and start
    // with known keys.
    const int64_t image1 = insert("ReferenceImages", {{"ImageRefID", "1"}});
    const int64_t image2 = insert("ReferenceImages", {{"ImageRefID", "2"}});
    insert("ReportTemplates", {{"Template_Name", "Rig"}});
    for (int i = 1; i <= 3; ++i)
        insert("CueList", {{"CueNumber", QString::number(i)}});
    const int64_t universe = insert("Universes", {{"UniverseID", 1}, {"UUID", key(1)}});
    const int64_t load = insert("WheelLoad", {{"WheelLoad_Name", "Std"}, {"UUID", key(2)}});
    const int64_t first = insert("Systems", {{"System_Name", "Main"}, {"UUID", key(3)}});
    // Shares its key with the row before. Both must end up with new and different keys, so a
    // replacement derived from the old key alone would fail.
    const int64_t second = insert("Systems", {{"System_Name", "Second"}, {"UUID", key(3)}});

    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_4_To_5());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    for (const char* table : {"ReferenceImages", "ReportTemplates", "CueList", "Universes", "WheelLoad", "Systems"})
        expectUniqueKeys(table);
    // Matches the three rows inserted, so a cue list left without a key cannot go unnoticed.
    EXPECT_EQ(column("SELECT count(*) FROM CueList WHERE UUID IS NOT NULL"), QStringList{"3"});
    EXPECT_NE(field("ReferenceImages", "UUID", image1), field("ReferenceImages", "UUID", image2));
    EXPECT_NE(field("Universes", "UUID", universe).toString(), key(1));
    EXPECT_NE(field("WheelLoad", "UUID", load).toString(), key(2));
    EXPECT_NE(field("Systems", "UUID", first).toString(), key(3));
    EXPECT_NE(field("Systems", "UUID", second).toString(), key(3));
}

TEST_F(ShowUpgrade4To5Test, TheProfilesAreConvertedAgainFromTheOldTables)
{
    make(4);
    // Spot has three channels in mode 2 and a stale list that must be replaced. Wash has a list
    // but gets no rows in Profile_Parameters, so its list and options must survive the conversion.
    const int64_t spot
        = insert("Profile_FixtureProfiles",
                 {{"Name", "Spot"}, {"Control_DMXModeChans2", 3}, {"Control_DMXModeParameterList2", "old"}, {"UUID", key(4)}});
    const int64_t wash = insert("Profile_FixtureProfiles", {{"Name", "Wash"},
                                                            {"Control_DMXModeChans1", 2},
                                                            {"Control_DMXModeParameterList1", "Dim;Zoom"},
                                                            {"Options_ProfileOptions", "kept"},
                                                            {"UUID", key(5)}});
    // Channel 2 is left out on purpose: the rebuilt list keeps an empty place for it, giving
    // "Pan;;Tilt", so the position in the list still tells the channel. The cast to qint64 gives
    // QVariant a type it takes directly where int64_t is a plain long.
    for (const auto& [channel, text] : QList<std::pair<int, const char*>>{{1, "Pan"}, {3, "Tilt"}})
        insert("Profile_Parameters", {{"Parameters_ProfileID", qint64(spot)},
                                      {"Parameters_DMXMode", 2},
                                      {"Parameters_DMXChannel", channel},
                                      {"Parameters_ParameterText", text}});
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_4_To_5());
    EXPECT_EQ(field("Profile_FixtureProfiles", "Control_DMXModeParameterList2", spot).toString(), "Pan;;Tilt");
    EXPECT_EQ(field("Profile_FixtureProfiles", "Control_DMXModeParameterList1", wash).toString(), "Dim;Zoom");
    EXPECT_EQ(field("Profile_FixtureProfiles", "Options_ProfileOptions", wash).toString(), "kept");
    // Every converted profile gets a new key, whatever it held.
    for (const auto& [id, held] : {std::pair{spot, key(4)}, std::pair{wash, key(5)}}) {
        const QString uuid = field("Profile_FixtureProfiles", "UUID", id).toString();
        EXPECT_TRUE(isUUID(uuid)) << uuid.toStdString();
        EXPECT_NE(uuid, held);
    }
}

TEST_F(ShowUpgrade4To5Test, ARefusedCueListKeyIsShownAndTheUpgradeGoesOn)
{
    make(4);
    insert("CueList", {{"CueNumber", "1"}});
    insert("CueList", {{"CueNumber", "2"}});
    // RAISE(ABORT) fails the one UPDATE that touches cue 1 and undoes only that statement. Cue 2
    // can therefore still get its key, provided the rows are updated by separate statements.
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON CueList WHEN OLD.CueNumber = '1' BEGIN SELECT RAISE(ABORT, 'boom'); END");
    OldShowDocument::StandInSteps later(5);
    EXPECT_TRUE(ShowDBTools::UpdateShowDatabaseSchema());
    const QString eol = fw::EndOfLine();
    const QStringList shown = prompts.messages();
    // The opening notice, the refusal and the closing message. An assertion, because the at()
    // calls below need the entries to exist.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(1), "CueList Update Error !" + eol + "boom" + eol);
    EXPECT_EQ(shown.at(2), "Show document updated to v1.2");
    EXPECT_TRUE(log.lines().contains("CueList Update error : boom" + eol));
    // The log also holds the lines of the steps after this one, so only the first two are
    // compared.
    EXPECT_EQ(stepLines().mid(0, 2), stepPair(4));
    // quote() turns a null into the text NULL and an empty string into two quote marks, so the two
    // cannot be confused.
    EXPECT_EQ(column("SELECT quote(UUID) FROM CueList ORDER BY rowID").value(0), "NULL");
    EXPECT_TRUE(isUUID(column("SELECT UUID FROM CueList ORDER BY rowID").value(1)));
    EXPECT_EQ(versions().value(0), 13);
}

TEST_F(ShowUpgrade4To5Test, WithoutItsVersionRowTheStepSaysSoAndFails)
{
    make(4);
    // With no version row left, the new version cannot be recorded, and that alone makes the step
    // return false after its one message.
    exec("DELETE FROM VersionInfo");
    EXPECT_FALSE(ShowDBTools::UpdateShowDBVersion_From_4_To_5());
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to update Show Database version."});
    EXPECT_EQ(stepLines(), stepPair(4, false));
}

TEST_F(ShowUpgrade4To5Test, AnExceptionCarriesTheStepsName)
{
    make(4);
    // The profile conversion needs this column. The row inserted next gives it a profile to work
    // on.
    exec("ALTER TABLE Profile_FixtureProfiles DROP COLUMN Options_ProfileOptions");
    insert("Profile_FixtureProfiles", {{"Name", "Spot"}});
    try {
        ShowDBTools::UpdateShowDBVersion_From_4_To_5();
        // Reached only if the call returns normally, which would otherwise let the test pass
        // without checking the exception.
        ADD_FAILURE() << "no exception";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "ShowDBTools.UpdateShowDBVersion_From_4_To_5");
    }
    // The progress window has to be closed on the way out through an exception too.
    EXPECT_EQ(host.shownAndClosed(), (QStringList{"show:Updating Show Document", "close"}));
}

} // namespace
