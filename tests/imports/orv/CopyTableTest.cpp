/*
 * Checks the copying of one table from an attached document into the show, and the check that
 * accepts or refuses a document before an import. The copy tests attach the source file to the
 * show's connection as `importDB` and compare the text `CopyTable` returns, empty for success,
 * with the rows the show then holds. The document tests put the source connection into the
 * session, change the document by SQL, call `CheckImportDocument` and read its findings from the
 * session's fields. Both groups are mostly driven by case tables, where a case is a name, some SQL
 * and the expected outcome.
 */
#include "ORVImportFixture.h"

#include "db/SQLitePreparedStatement.h"
#include "imports/orv/modORVImport.h"

namespace {

using modORVImport::CopyTable;
using modORVImport::ImportSession;

TEST(ORVCopyTableStatement, NamesEveryColumnOfTheTargetOnBothSides)
{
    // Only the side that is read carries the schema. SQLite looks for an unqualified name in
    // `main` before the attached databases, so the bare target is the show's own table.
    EXPECT_EQ(modORVImport::CopyTableStatement({"rowID", "SequenceID", "FromCue", "ToCue", "UUID"}, "RigCheck", "importDB"),
              "INSERT INTO RigCheck(rowID,SequenceID,FromCue,ToCue,UUID) SELECT rowID,SequenceID,FromCue,ToCue,UUID FROM "
              "importDB.RigCheck");
}

// One call of `CopyTable` with its surroundings. A set-up of "" is skipped, and the pointers must
// not be null because the test reads their first character.
struct CopyCase {
    const char* name;
    // Changes the two documents before the copy of RigCheck.
    const char* showSetUp;
    const char* sourceSetUp;
    const char* table;
    const char* schema;
    // The result, or its start when `resultIsStart`.
    const char* result;
    // The show's RigCheck rows afterwards.
    QStringList rows;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name where
// it would otherwise dump the struct's bytes.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class CopyTableCases : public ORVImportTest, public ::testing::WithParamInterface<CopyCase> {
protected:
    void SetUp() override
    {
        ORVImportTest::SetUp();
        // The rows go in through the source's own connection before the file is attached, so the
        // show's connection finds them stored.
        Exec(*source, "INSERT INTO RigCheck (rowID, SequenceID, FromCue, ToCue, UUID) VALUES (1, '1', 1, 5, 'A'), "
                      "(2, '1', 6, 9, 'B')");
        auto attach = show->Prepare(QStringLiteral("ATTACH DATABASE ? AS importDB"));
        ASSERT_TRUE(attach && attach->SQLExecute({source->DatabaseFile()})) << show->ErrorMessage().toStdString();
    }
    void TearDown() override
    {
        // Detached while the show is still connected, before the base fixture takes its part down.
        show->SQLExecute(QStringLiteral("DETACH DATABASE importDB"));
        ORVImportTest::TearDown();
    }
};

TEST_P(CopyTableCases, CopiesEveryRowOrNoneAndSaysWhy)
{
    const CopyCase& c = GetParam();
    if (*c.showSetUp)
        Exec(*show, QString::fromUtf8(c.showSetUp));
    // The document is changed through the show's connection, not the source's, so this SQL has to
    // name `importDB` itself. A bare table name would change the show's table.
    if (*c.sourceSetUp)
        Exec(*show, QString::fromUtf8(c.sourceSetUp));
    EXPECT_EQ(CopyTable(show, QString::fromUtf8(c.table), QString::fromUtf8(c.schema)), QString::fromUtf8(c.result));
    // `main.` pins the query to the show's table. A bare name could fall through to the attached
    // document if the show lacked the table.
    EXPECT_EQ(Rows(*show, "SELECT rowID, SequenceID, FromCue, ToCue, UUID FROM main.RigCheck ORDER BY rowID"), c.rows);
}

// The two rows that `SetUp` puts into the source, with columns joined by "|" in the order of the
// test's query.
const QStringList kCopied{"1|1|1|5|A", "2|1|6|9|B"};

// The copy is one INSERT statement, so SQLite undoes all of it when a row fails. In the key case
// the show holds key 2 and the document keys 1 and 2: row 1 would fit alone, but afterwards only
// the show's "2|9|0|0|MINE" remains. Columns are matched by name and the list comes from the
// show's table, so another order is harmless, an extra source column is left out and a missing one
// is an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyTableCases,
    ::testing::Values(
        CopyCase{"AllRowsKeepTheirKeys", "", "", "RigCheck", "importDB", "", kCopied},
        CopyCase{"NoTableNameDoesNothing", "", "", "", "importDB", "", {}},
        CopyCase{"NoSchemaDoesNothing", "", "", "RigCheck", "", "", {}},
        CopyCase{
            "ATableTheShowLacksHasNoFieldSchema", "", "", "NoSuchTable", "importDB", "Enable to get table field schema.", {}},
        CopyCase{"AKeyTheShowHoldsRefusesTheWholeTable",
                 "INSERT INTO RigCheck (rowID, SequenceID, FromCue, ToCue, UUID) VALUES (2, '9', 0, 0, 'MINE')",
                 "",
                 "RigCheck",
                 "importDB",
                 "UNIQUE constraint failed: RigCheck.rowID",
                 {"2|9|0|0|MINE"}},
        CopyCase{"ColumnsInAnotherOrderLandInTheirOwnColumns", "",
                 "DROP TABLE importDB.RigCheck; CREATE TABLE importDB.RigCheck (UUID varchar, ToCue double, rowID "
                 "integer PRIMARY KEY, SequenceID varchar, FromCue double); INSERT INTO importDB.RigCheck VALUES "
                 "('A', 5, 1, '1', 1), ('B', 9, 2, '1', 6)",
                 "RigCheck", "importDB", "", kCopied},
        CopyCase{"AColumnTheSourceLacksRefusesTheTable",
                 "",
                 "ALTER TABLE importDB.RigCheck DROP COLUMN ToCue",
                 "RigCheck",
                 "importDB",
                 "no such column: ToCue",
                 {}},
        // Names go into the statement as the show's table has them.
        CopyCase{"AColumnNameThatIsNoBareNameRefusesTheTable",
                 "ALTER TABLE main.RigCheck ADD COLUMN [we ird]",
                 "ALTER TABLE importDB.RigCheck ADD COLUMN [we ird]",
                 "RigCheck",
                 "importDB",
                 "near \"ird\": syntax error",
                 {}},
        CopyCase{"AColumnOnlyTheSourceHasIsLeftOut", "", "ALTER TABLE importDB.RigCheck ADD COLUMN Extra varchar", "RigCheck",
                 "importDB", "", kCopied},
        CopyCase{"ASourceTableTheDocumentLacksRefusesTheTable",
                 "",
                 "DROP TABLE importDB.RigCheck",
                 "RigCheck",
                 "importDB",
                 "no such table: importDB.RigCheck",
                 {}},
        // The statement reads whatever the document has under the table's name.
        CopyCase{"AViewNamedLikeTheTableIsReadAsItsRows", "",
                 "ALTER TABLE importDB.RigCheck RENAME TO Hidden; CREATE VIEW importDB.RigCheck AS SELECT * FROM Hidden",
                 "RigCheck", "importDB", "", kCopied}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// A null connection gives the same empty text as a successful copy, so the result alone does not
// tell a caller that rows were copied.
TEST(ORVCopyTable, NoConnectionDoesNothing) { EXPECT_EQ(CopyTable(nullptr, "RigCheck", "importDB"), QString()); }

// ---- the document check ----

class ImportDocumentCheck : public ORVImportTest {
protected:
    void SetUp() override
    {
        ORVImportTest::SetUp();
        // The session shares the source connection with the test. That is why SQL run on `source`
        // is what the check sees, and why a refusal can be observed as `source` being closed.
        session.mImportDB = source;
    }
    bool check() { return modORVImport::CheckImportDocument(session); }
};

// A change that makes the document unacceptable, and the complete text of the single message the
// user then gets.
struct RefusalCase {
    const char* name;
    const char* sourceSetUp;
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class DocumentRefusal : public ImportDocumentCheck, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DocumentRefusal, TellsWhyClosesTheCopyAndDeletesIt)
{
    const RefusalCase& c = GetParam();
    Exec(*source, QString::fromUtf8(c.sourceSetUp));
    // The path is kept aside because a refusal clears `mImportTempFile`, and the test still has to
    // look for the deleted file.
    const QString file = session.mImportTempFile;
    EXPECT_FALSE(check());
    EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_FALSE(source->IsConnected());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(session.mImportTempFile.isEmpty());
}

// Version 12 is refused as older and 14 as newer, which leaves 13 as the accepted one. Moving the
// first row to key 2 is enough to lose the version, so it is looked up by `rowID` 1 and not taken
// from whichever row exists. A missing row, table or column ends in the same message.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentRefusal,
    ::testing::Values(
        RefusalCase{"AnOlderVersion", "UPDATE VersionInfo SET ShowDatabaseVersion = 12",
                    "It is not possible to import from the show document as it needs to upgraded to the current ORV "
                    "version first."},
        RefusalCase{"ANewerVersion", "UPDATE VersionInfo SET ShowDatabaseVersion = 14",
                    "It is not possible to import from the show document as it was made in a newer version of ORV."},
        RefusalCase{"NoFirstVersionRow", "UPDATE VersionInfo SET rowID = 2",
                    "Unable to import show as the document version could not be found."},
        RefusalCase{"NoVersionTable", "DROP TABLE VersionInfo",
                    "Unable to import show as the document version could not be found."},
        RefusalCase{"NoVersionColumn", "ALTER TABLE VersionInfo DROP COLUMN ShowDatabaseVersion",
                    "Unable to import show as the document version could not be found."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(ImportDocumentCheck, AnOlderDocumentStillLeavesItsFormat)
{
    // The format is set together with the refused version: the check has to store it in the
    // session even though it returns false.
    Exec(*source, "UPDATE VersionInfo SET ShowDatabaseVersion = 12, ConsoleDataFormat = 4");
    EXPECT_FALSE(check());
    EXPECT_EQ(session.mImportConsoleDataFormat, 4);
}

TEST_F(ImportDocumentCheck, AnEmptyDocumentIsAcceptedWithEveryFlagClearedAgain)
{
    // The fields are filled as an earlier document could have left them. The check must reset
    // them, or sections of that document would still be offered for this one.
    session.mDocHasRigData = session.mDocHasConsoleData = session.mDocHasPreferences = true;
    session.mImportConsoleDataControlType = QStringLiteral("old");
    EXPECT_TRUE(check());
    EXPECT_FALSE(session.mDocHasRigData || session.mDocHasWheelLoads || session.mDocHasPresetDocumentation
                 || session.mDocHasCueListInfo || session.mDocHasReportTemplates || session.mDocHasPreferences
                 || session.mDocHasConsoleFixtureProfiles || session.mDocHasProductionInfo || session.mDocHasConsoleData);
    EXPECT_TRUE(session.mImportConsoleDataControlType.isEmpty());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(source->IsConnected());
    EXPECT_TRUE(QFileInfo::exists(session.mImportTempFile));
}

// One change to an otherwise empty document and the only flag it may set. A null member pointer
// means that no flag may be set.
struct ProbeCase {
    const char* name;
    const char* sourceSetUp;
    bool ImportSession::*flag;
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class SectionProbe : public ImportDocumentCheck, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(SectionProbe, OneRowMakesItsSectionAvailableAndNoOther)
{
    const ProbeCase& c = GetParam();
    Exec(*source, QString::fromUtf8(c.sourceSetUp));
    ASSERT_TRUE(check());
    bool ImportSession::*const all[] = {&ImportSession::mDocHasRigData,
                                        &ImportSession::mDocHasWheelLoads,
                                        &ImportSession::mDocHasPresetDocumentation,
                                        &ImportSession::mDocHasCueListInfo,
                                        &ImportSession::mDocHasReportTemplates,
                                        &ImportSession::mDocHasPreferences,
                                        &ImportSession::mDocHasConsoleFixtureProfiles,
                                        &ImportSession::mDocHasProductionInfo,
                                        &ImportSession::mDocHasConsoleData};
    // Each flag must equal whether it is the case's own, so one comparison covers both the set
    // flag and the eight cleared ones. With a null `c.flag` all nine are expected to be false.
    for (bool ImportSession::*flag : all)
        EXPECT_EQ(session.*flag, flag == c.flag);
}

// One row in one table is enough for a section: a lone `Patch` or `MA2_Form` row already makes the
// console data available. A preset information row counts for the preset documentation only and
// leaves the console data flag false.
INSTANTIATE_TEST_SUITE_P(
    Cases, SectionProbe,
    ::testing::Values(ProbeCase{"Rig", "INSERT INTO Fixtures (Channel) VALUES (1)", &ImportSession::mDocHasRigData},
                      ProbeCase{"PresetInfoWithoutConsolePresets", "INSERT INTO PresetData_PresetInfo (UUID) VALUES ('A')",
                                &ImportSession::mDocHasPresetDocumentation},
                      ProbeCase{"OnlyAPatchRow", "INSERT INTO Patch (Channel) VALUES (1)", &ImportSession::mDocHasConsoleData},
                      ProbeCase{"OnlyAForm", "INSERT INTO MA2_Form (rowID) VALUES (1)", &ImportSession::mDocHasConsoleData},
                      ProbeCase{"ProductionInfo", "INSERT INTO ProductionInfo (rowID) VALUES (1)",
                                &ImportSession::mDocHasProductionInfo},
                      // A view is not a table: it counts as empty.
                      ProbeCase{"AViewNamedLikeATable", "DROP TABLE Groups; CREATE VIEW Groups AS SELECT 1 AS rowID",
                                static_cast<bool ImportSession::*>(nullptr)}),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

TEST_F(ImportDocumentCheck, ReadsTheFormatAndControlTypeOfAnAcceptedDocument)
{
    Exec(*source, "UPDATE VersionInfo SET ConsoleDataFormat = 4, ConsoleDataControlType = 'tracking'");
    // A missing console table counts as an empty one. The document is still accepted and the
    // console data flag stays false.
    Exec(*source, "DROP TABLE CueData");
    ASSERT_TRUE(check());
    EXPECT_EQ(session.mImportConsoleDataFormat, 4);
    EXPECT_EQ(session.mImportConsoleDataControlType, "tracking");
    EXPECT_FALSE(session.mDocHasConsoleData);
}

} // namespace
