// The rig text import: records matched to fixtures and brought up to date,
// new fixtures from the rest, one undoable step; a row the show refuses is
// listed and the other records still land.

#include "RigShowFixture.h"

#include "commands/CmdAddFixtures.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CmdModifyFixtures.h"
#include "common/progress/dlogGenericProgress.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/ShowDBToolsCueData.h"
#include "mainwindow/RigWindowLinks.h"
#include "mainwindow/dlogCommandError.h"
#include "platform/files/FolderItem.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/FwProgressBar.h"
#include "rig/textfiles/RigTextExportWriter.h"
#include "rig/textfiles/RigTextImporter.h"
#include "support/FullDisk.h"
#include "support/HeldRead.h"

#include <QBuffer>
#include <QLocale>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <ostream>

namespace {

// The window's import log opens with this line, whether the file is then read or turns out to be
// missing.
const QString kSeparatorLine = QStringLiteral("----------------------------------");
// The log prefix shows this where a Lightwright ID would stand. The tests that expect it import no
// Lightwright ID field, so the channel in the brackets after it is what tells the fixtures apart.
const QString kNoKey = QStringLiteral("1234UNUSED IMPORT FIELD4321");

// Tests reach the import in two ways. run() and commit() drive the importer directly with a
// context made here, so its log lines land in log. window->ImportRigTextFile goes the whole way,
// with the progress dialog, the undo history and the window's own log text. Both store through
// CommandHistory, so refusals reach errorsShown in either case.
class RigTextImportTest : public RigShowTest {
protected:
    QStringList log;
    // Holds the last count the importer reported, not a sum: each call of the progress callback
    // overwrites it.
    int64_t lines = 0;
    // Filled by the presenter from SetUp, one entry for each error CommandHistory shows. Tests
    // that import repeatedly clear it between passes so that a count speaks for one pass.
    QStringList errorsShown;
    QTemporaryDir folder;

    void SetUp() override
    {
        RigShowTest::SetUp();
        RigWindowLinks::Install();
        // Errors are collected as text in place of the dialog, so a refused row can be counted and
        // compared. The lambda holds this test object, which is why TearDown has to put the
        // dialog's presenter back.
        CommandHistory::SetErrorPresenter([this](const QString& text) { errorsShown << text; });
    }
    void TearDown() override
    {
        // The presenter belongs to the whole program, not to this test. Left in place, it would
        // append to errorsShown after the test object is gone.
        CommandHistory::SetErrorPresenter(&dlogCommandError::Present);
        ShowDBTools::SetShowDataDeleteObserver(nullptr);
        RigShowTest::TearDown();
    }

    RigImportContext context()
    {
        RigImportContext c;
        c.db = window->ShowDB();
        // A name's place in the list is its system number, so entry 0 is blank: "Floor" is system
        // 2 and "Third" is system 3.
        c.systemNames = {QString(), QStringLiteral("Main"), QStringLiteral("Floor"), QStringLiteral("Third")};
        c.log = [this](const QString& line) { log << line; };
        c.progress = [this](int64_t n) { lines = n; };
        return c;
    }
    // Builds the group of commands but does not run it. Fixtures are matched against the show as
    // it is now, and nothing is stored until the group goes to commit(). The field list starts
    // with an empty entry because fields count from 1: with {"", "Channel", "Label"} the record
    // "12,Key" gives channel 12 and label Key.
    std::shared_ptr<CmdGrpModifyFixturesTable> run(const QByteArray& bytes, const QStringList& fields, bool lightwright = false,
                                                   bool ignoreFirst = false, const QString& delimiter = QStringLiteral(","))
    {
        RigTextImporter::Options options;
        options.delimiter = delimiter;
        options.ignoreFirstRecord = ignoreFirst;
        options.lightwrightMode = lightwright;
        return RigTextImporter(context()).Run(bytes, fields, options);
    }
    void commit(const std::shared_ptr<CmdGrpModifyFixturesTable>& group) { CommandHistory::ExecuteCommand(group); }

    // A second call with the same name replaces the first file's bytes. The QFile closes as the
    // function returns, so the bytes are on disk before a test opens the path.
    QString file(const QByteArray& bytes, const QString& name = QStringLiteral("rig.txt"))
    {
        const QString path = folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Reads one column of the first fixture that meets the condition. A missing fixture gives the
    // text "<no row>", so a text check can tell it from a fixture whose column is empty.
    QVariant value(const QString& where, const QString& column)
    {
        auto rs = show().SQLSelect(QStringLiteral("SELECT %1 FROM Fixtures WHERE %2").arg(column, where));
        if (!rs || rs->AfterLastRow())
            return QStringLiteral("<no row>");
        return rs->Field(column)->Value();
    }
    int64_t fixtures()
    {
        auto rs = show().SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Fixtures"));
        // A query that fails gives -1, which keeps it apart from an empty table's 0. Columns are
        // counted from 1.
        return rs ? rs->IdxField(1)->IntegerValue() : -1;
    }
    // Every row of Fixtures, every column, as text.
    QString dump()
    {
        QString out;
        // Ordering by rowid gives two dumps of the same rows the same text, so a test can compare
        // the whole table from before and after a step as one string.
        auto rs = show().SQLSelect(QStringLiteral("SELECT * FROM Fixtures ORDER BY rowid"));
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            // IdxField counts from 1, so the loop runs up to and including ColumnCount.
            for (int c = 1; c <= rs->ColumnCount(); ++c)
                out += rs->IdxField(c)->StringValue() + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
        return out;
    }
    // Read together with fixtures(): when both give the same number, no channel was stored twice.
    int64_t distinctChannels()
    {
        auto rs = show().SQLSelect(QStringLiteral("SELECT COUNT(DISTINCT Channel) FROM Fixtures"));
        return rs ? rs->IdxField(1)->IntegerValue() : -1;
    }
    // Looks for a progress dialog that still hangs under the window at the moment of the call, so
    // it can be asked during a run as well as after one.
    bool progressDialogLeft() const { return !window->findChildren<dlogGenericProgress*>().isEmpty(); }
};

TEST_F(RigTextImportTest, AMissingFileLogsTheSeparatorAndTheFailureInBothModesAndOpensNoProgress)
{
    for (bool lightwright : {false, true}) {
        // Log and changed mark are reset for each mode, otherwise the second pass would see what
        // the first one left.
        window->SetImportLogText(QString());
        window->SetContentsChanged(false);
        window->ImportRigTextFile(FolderItem(folder.filePath(QStringLiteral("gone.txt"))), QStringLiteral("\t"), true,
                                  lightwright);
        EXPECT_EQ(window->ImportLogText(), kSeparatorLine + QStringLiteral("\nImporting Rig Text File FAIL - No File\n"));
        // The show counts as changed here although no fixture was touched. A file that exists but
        // cannot be read is different: AFileThatCannotBeReadIsToldAndLeavesTheShowAsItWas expects
        // the mark to stay off.
        EXPECT_TRUE(window->ContentsChanged());
        EXPECT_FALSE(progressDialogLeft());
        EXPECT_FALSE(CommandHistory::CanUndo());
    }
}

TEST_F(RigTextImportTest, AFileUpdatesMatchedFixturesAddsTheRestAsOneUndoableStep)
{
    fixture({"UUID", "Channel", "Name", "DMXSystem"}, {"A1", 12, "Old", 1});
    // The window keeps its field list in the same form that run() takes, with entry 0 unused.
    window->SetImportFieldsArray({QString(), QStringLiteral("Channel"), QStringLiteral("Label")});
    window->SetImportLogText(QString());
    // Record 12 matches the stored fixture and 13 matches none. The empty line between them must
    // not become a fixture, which the grid's count of 2 confirms below.
    window->ImportRigTextFile(FolderItem(file("12,Key\n\n13,Fill\n")), QStringLiteral(","), false, false);

    const QStringList logged = window->ImportLogText().split(QLatin1Char('\n'));
    EXPECT_EQ(logged.value(0), kSeparatorLine);
    EXPECT_EQ(logged.value(1), QStringLiteral("Importing Rig Text File : rig.txt"));
    EXPECT_EQ(logged.value(2), QStringLiteral("Lightwright ID(Channel) : ") + kNoKey
                                   + QStringLiteral("(12) - Modifiying 'Label' From : 'Old' To : 'Key'"));
    EXPECT_EQ(value("Channel = 12", "Name").toString(), QStringLiteral("Key"));
    EXPECT_EQ(value("Channel = 13", "Name").toString(), QStringLiteral("Fill"));
    // The file has no System field, and a new fixture then goes to system 1.
    EXPECT_EQ(value("Channel = 13", "DMXSystem").toLongLong(), 1);
    const QStringList changed = value("Channel = 13", "ChangedFields").toString().split(QLatin1Char(','));
    // Entries go by the database column, not the import field: the field called Label is listed as
    // Name.
    EXPECT_TRUE(changed.contains(QStringLiteral("Channel:2")));
    EXPECT_TRUE(changed.contains(QStringLiteral("Name:2")));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Text Import"));
    EXPECT_FALSE(progressDialogLeft());
    EXPECT_EQ(grid().Rows(), 2);

    CommandHistory::UndoCommand();
    EXPECT_EQ(fixtures(), 1);
    EXPECT_EQ(value("Channel = 12", "Name").toString(), QStringLiteral("Old"));
    // With nothing left to undo after one undo, the change to 12 and the new fixture 13 were a
    // single step.
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(RigTextImportTest, FixturesThatCannotBeReadAreToldAndNothingIsStored)
{
    window->SetImportFieldsArray({QString(), QStringLiteral("Channel"), QStringLiteral("Label")});
    // With the table renamed, the importer's first look at the fixtures fails with a
    // DatabaseException, while the show itself stays open.
    sql("ALTER TABLE Fixtures RENAME TO Fixtures_away");
    // The window catches the exception and tells the user itself, so the caller sees none. The
    // dialog's explanation names the exception's type and then the method that caught it.
    EXPECT_NO_THROW(window->ImportRigTextFile(FolderItem(file("12,Key\n")), QStringLiteral(","), false, false));
    // Renamed back before the checks, since fixtures() reads the table under its usual name.
    sql("ALTER TABLE Fixtures_away RENAME TO Fixtures");
    EXPECT_TRUE(prompts.lastDialog().message.startsWith("A non-fatal error has occured."));
    EXPECT_EQ(prompts.lastDialog().explanation, "DatabaseException\nwindMain.ImportRigTextFile");
    EXPECT_EQ(fixtures(), 0);
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_FALSE(progressDialogLeft());
}

TEST_F(RigTextImportTest, SurplusFieldsWarnKeylessRecordsAreIgnoredAndOneKeyDecidesTheMatch)
{
    // The record has five values for two named fields. The surplus b, c and d give one warning
    // each, and the record is still imported under channel 12.
    auto group = run("12,a,b,c,d\n", {QString(), QStringLiteral("Channel"), QStringLiteral("Label")});
    const QString comma = QStringLiteral("Fields probably contain comma characters. This will cause an incorrect import.");
    EXPECT_EQ(log, (QStringList{comma, comma, comma}));
    EXPECT_EQ(group->CommandCount(), 1);

    log.clear();
    // The record ends before its Channel field, so it has a label but no key to match by. It is
    // logged and gives no command, not even an add.
    group = run("Spot\n", {QString(), QStringLiteral("Label"), QStringLiteral("Channel")});
    EXPECT_EQ(log, QStringList{QStringLiteral(
                       "Record with no Channel, External ID, Internal ID or Lightwright ID encountered. Record ignored.")});
    EXPECT_EQ(group->CommandCount(), 0);

    // The Lightwright ID is tried first and alone: the External ID that would
    // have matched is never looked at.
    fixture({"UUID", "Channel", "LightwrightID", "ExternalID"}, {"A1", 5, "L1", "E1"});
    log.clear();
    // E1 belongs to the stored fixture but L2 does not. A fall back to the External ID would give
    // a change of A1, so the cast below checks that the command is an add.
    group = run("L2,E1\n", {QString(), QStringLiteral("Lightwright ID"), QStringLiteral("External ID")});
    ASSERT_EQ(group->CommandCount(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<CmdAddFixtures>(group->GetCommandByIndex(0)));
    EXPECT_EQ(lines, 1);
}

// One row of the table below: a matched fixture's stored values, one field of text from the file,
// and what must then be logged and stored.
struct FieldCase {
    // Also becomes the ending of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    const char* field;
    const char* text;
    bool lightwright;
    QStringList stored; // column=value pairs of the matched fixture
    QStringList logged; // after the prefix, or whole when starting with "!"
    QStringList after;  // column=value expected once committed
};

// GoogleTest finds this function through the type's namespace and prints the case by its name in
// messages, in place of the struct's raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// Joins the import helpers with the table's parameter, so the TEST_P body can use both run() and
// GetParam().
class RigTextFieldRules : public RigTextImportTest, public ::testing::WithParamInterface<FieldCase> {};

// Stores channel 5 with the case's columns, imports one record with the same channel and the
// case's text, then compares the complete log and the named columns. A case with an empty logged
// list therefore claims that nothing at all was logged.
TEST_P(RigTextFieldRules, AMatchedFixtureChangesAndLogsByItsFieldsFamily)
{
    const FieldCase& c = GetParam();
    QStringList columns{"UUID", "Channel"};
    QVariantList values{"A1", 5};
    // Each pair is cut at its first equals sign: "DMXUniverse=1" gives the column DMXUniverse and
    // the value 1.
    for (const QString& pair : c.stored) {
        columns << pair.section(QLatin1Char('='), 0, 0);
        values << pair.section(QLatin1Char('='), 1);
    }
    fixture(columns, values);
    // The 5 in front is the key that matches the fixture. The case's text follows as the second
    // field, so the text must hold no comma of its own.
    commit(run(QByteArray("5,") + c.text, {QString(), QStringLiteral("Channel"), QString::fromLatin1(c.field)}, c.lightwright));
    QStringList expected;
    // " - Modifiying 'DMX System' From : '1' To : '2'" gets the prefix for channel 5 put in front.
    // "!Out of range DMX Address..." loses its mark and is expected as it stands, since such
    // warnings name no fixture.
    for (const QString& line : c.logged)
        expected << (line.startsWith(QLatin1Char('!'))
                         ? line.mid(1)
                         : QStringLiteral("Lightwright ID(Channel) : ") + kNoKey + QStringLiteral("(5)") + line);
    EXPECT_EQ(log, expected);
    // Columns are compared as text, so a rotation stored as 90.0 is expected as "90".
    for (const QString& pair : c.after)
        EXPECT_EQ(value("UUID = 'A1'", pair.section(QLatin1Char('='), 0, 0)).toString(), pair.section(QLatin1Char('='), 1))
            << pair.toStdString();
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join(QLatin1Char('\n')).toStdString();
}

// The log quotes the file's text even where another value is stored: universe 703 is logged as
// '703' and stored as 0, and Baffle "Yes" is logged as 'Yes' and stored as false. System is the
// exception, logging the number it found, so "b" shows as '2'. Values that agree log and change
// nothing: text is compared without regard to case, and rotations as numbers. An unknown system
// name is logged and leaves the system alone, while an unreadable formatted address clears both
// universe and address.
INSTANTIATE_TEST_SUITE_P(
    Families, RigTextFieldRules,
    ::testing::Values(
        FieldCase{"UniverseOutOfRange",
                  "DMX Universe",
                  "703",
                  false,
                  {"DMXUniverse=1"},
                  {" - Modifiying 'DMX Universe' From : '1' To : '703'",
                   "!Out of range DMX Universe. Set to '0', Continuing processing."},
                  {"DMXUniverse=0"}},
        FieldCase{"UnreadableFormattedAddressUnpatches",
                  "DMX Universe/Address Formatted",
                  "zz/q",
                  false,
                  {"DMXUniverse=3", "DMXAddress=10"},
                  {"!Incorrect DMX Universe/Address format. Set to unpatched, Continuing processing."},
                  {"DMXUniverse=0", "DMXAddress=0"}},
        FieldCase{"FormattedAddressInTheShowsFormat",
                  "DMX Universe/Address Formatted",
                  "B/20",
                  false,
                  {"DMXUniverse=1", "DMXAddress=1"},
                  {" - Modifiying 'DMX Universe/Address' From : '1 1' To : 'B/20'"},
                  {"DMXUniverse=2", "DMXAddress=20"}},
        FieldCase{"HugeUniverseIsOutOfRange",
                  "Supply DMX Universe",
                  "1e300",
                  false,
                  {"SupplyDMXUniverse=4"},
                  {" - Modifiying 'Supply DMX Universe' From : '4' To : '1e300'",
                   "!Out of range Supply DMX Universe. Set to '0', Continuing processing."},
                  {"SupplyDMXUniverse=0"}},
        FieldCase{"SystemLetter",
                  "System",
                  "b",
                  false,
                  {"DMXSystem=1"},
                  {" - Modifiying 'DMX System' From : '1' To : '2'"},
                  {"DMXSystem=2"}},
        FieldCase{"SystemName",
                  "System",
                  "third",
                  false,
                  {"DMXSystem=1"},
                  {" - Modifiying 'DMX System' From : '1' To : '3'"},
                  {"DMXSystem=3"}},
        FieldCase{
            "UnknownSystemName", "System", "G", false, {"DMXSystem=1"}, {" - Unable to find system name : 'G'"}, {"DMXSystem=1"}},
        FieldCase{"SystemNumberBeyondTen",
                  "System",
                  "12",
                  false,
                  {"DMXSystem=1"},
                  {" - Modifiying 'DMX System' From : '1' To : '12'"},
                  {"DMXSystem=12"}},
        FieldCase{"SystemZero",
                  "System",
                  "0",
                  false,
                  {"DMXSystem=1"},
                  {" - Modifiying 'DMX System' From : '1' To : '0'"},
                  {"DMXSystem=0"}},
        FieldCase{"RotationEqualAsNumber", "Rotation X", "90", false, {"RotationX=90.0"}, {}, {"RotationX=90"}},
        FieldCase{"BaffleTrueInCapitals", "Baffle", "TRUE", false, {"Baffle=1"}, {}, {"Baffle=1"}},
        FieldCase{"BaffleYesStoresFalse",
                  "Baffle",
                  "Yes",
                  false,
                  {"Baffle=1"},
                  {" - Modifiying 'Baffle' From : 'True' To : 'Yes'"},
                  {"Baffle=0"}},
        FieldCase{"DMXSlotsUnreadableStoresZero",
                  "DMX Slots",
                  "abc",
                  false,
                  {"NumDMXChans=12"},
                  {" - Modifiying 'Num DMX Slots' From : '12' To : 'abc'"},
                  {"NumDMXChans=0"}},
        FieldCase{"AddressEmptyAgainstZero",
                  "DMX Address",
                  "",
                  false,
                  {},
                  {" - Modifiying 'DMX Address' From : '0' To : ''",
                   "!Out of range DMX Address. Set to unpatched, Continuing processing."},
                  {"DMXAddress=0"}},
        FieldCase{"LightwrightFixtureTypeSetsBothColumns",
                  "Fixture Type",
                  "Wash",
                  true,
                  {"FixtureType=Spot", "InstrumentType=Profile"},
                  {" - *LW* Modifiying 'Fixture Type' From : 'Spot' To : 'Wash'",
                   " - *LW* Modifiying 'Instrument Type' From : 'Profile' To : 'Wash'"},
                  {"FixtureType=Wash", "InstrumentType=Wash"}},
        FieldCase{"LightwrightFixtureTypeEqualToInstrumentType",
                  "Fixture Type",
                  "profile",
                  true,
                  {"FixtureType=Spot", "InstrumentType=Profile"},
                  {},
                  {"FixtureType=Spot"}},
        FieldCase{"TextDiffersOnlyInCase", "Purpose", "KEY", false, {"Purpose=Key"}, {}, {"Purpose=Key"}}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// In Lightwright mode, unit 12.1 at the same position as unit 12 is a part of that unit and not a
// fixture of its own. Its purpose decides what the unit takes from it.
TEST_F(RigTextImportTest, AFurtherPartOfAUnitIsFoldedIntoTheUnitsFixture)
{
    const QStringList fields{QString(),
                             QStringLiteral("Unit Number"),
                             QStringLiteral("Position"),
                             QStringLiteral("Fixture Type"),
                             QStringLiteral("Channel"),
                             QStringLiteral("Purpose"),
                             QStringLiteral("DMX Universe"),
                             QStringLiteral("DMX Address")};
    // The second record has no channel. As an External Dimmer it hands its universe 2 and address
    // 101 to the intensity columns of the fixture on channel 5.
    commit(run("12,Truss 1,Spot,5\n12.1,Truss 1,Spot,,External Dimmer,2,101\n", fields, true));
    EXPECT_EQ(fixtures(), 1);
    EXPECT_EQ(value("Channel = 5", "IntensityDMXUniverse").toLongLong(), 2);
    EXPECT_EQ(value("Channel = 5", "IntensityDMXAddress").toLongLong(), 101);
    // In Lightwright mode the Fixture Type field fills the instrument type too, for a new fixture
    // as for a matched one.
    EXPECT_EQ(value("Channel = 5", "InstrumentType").toString(), QStringLiteral("Spot"));

    // Emptied so that the next count of 1 speaks for the second file alone.
    ASSERT_TRUE(show().SQLExecute(QStringLiteral("DELETE FROM Fixtures")));
    // A Dimmer Doubler is folded in as well, so no second fixture appears, but its patch is not
    // taken over: the intensity universe stays 0.
    commit(run("12,Truss 1,Spot,6\n12.1,Truss 1,Spot,,Dimmer Doubler,2,101\n", fields, true));
    EXPECT_EQ(fixtures(), 1);
    EXPECT_EQ(value("Channel = 6", "IntensityDMXUniverse").toLongLong(), 0);

    // A matched unit that changes nothing itself still takes its dimmer.
    log.clear();
    // Channel 6 now exists with these same values, so the first record alone gives no change. The
    // part must still bring about a command, or 3 and 7 would be lost.
    commit(run("12,Truss 1,Spot,6\n12.1,Truss 1,Spot,,External Dimmer,3,7\n", fields, true));
    EXPECT_EQ(fixtures(), 1);
    EXPECT_EQ(value("Channel = 6", "IntensityDMXUniverse").toLongLong(), 3);
    EXPECT_EQ(value("Channel = 6", "IntensityDMXAddress").toLongLong(), 7);
}

TEST_F(RigTextImportTest, TwoRecordsOfOneFixtureBothLandThroughOneCommand)
{
    fixture({"UUID", "Channel"}, {"A1", 12});
    // The first record sets Purpose to Key. KEY in the second differs from that only in case, so
    // Key stays, while against the fixture's still empty stored purpose it would have counted as a
    // change. Iris joins the same command.
    auto group = run("12,Key\n12,KEY,Iris\n",
                     {QString(), QStringLiteral("Channel"), QStringLiteral("Purpose"), QStringLiteral("Accessory")});
    EXPECT_EQ(group->CommandCount(), 1);
    commit(group);
    EXPECT_EQ(value("UUID = 'A1'", "Purpose").toString(), QStringLiteral("Key"));
    EXPECT_EQ(value("UUID = 'A1'", "Accessory").toString(), QStringLiteral("Iris"));
}

// Covers what a new fixture gets when a value is absent, odd or unknown, where there is no stored
// value to keep.
TEST_F(RigTextImportTest, NewFixturesFollowTheSystemAndNumberRules)
{
    const QStringList fields{QString(), QStringLiteral("Lightwright ID"), QStringLiteral("System"), QStringLiteral("Channel"),
                             QStringLiteral("Fixture Number")};
    // L1 has no system and L4 an empty one, and both get 1. "floor" finds system 2 whatever its
    // case, 99 and 0 are taken as numbers, and the unknown "nowhere" falls back to 1. For numbers,
    // channel 1e12 becomes 0, "12abc" gives its leading 12, and -3 is kept.
    commit(run("L1\nL2,floor\nL3,99,1e12,12abc\nL4,,-3\nL5,0\nL6,nowhere\n", fields));
    EXPECT_EQ(value("LightwrightID = 'L1'", "DMXSystem").toLongLong(), 1);
    EXPECT_EQ(value("LightwrightID = 'L2'", "DMXSystem").toLongLong(), 2);
    EXPECT_EQ(value("LightwrightID = 'L3'", "DMXSystem").toLongLong(), 99);
    EXPECT_EQ(value("LightwrightID = 'L5'", "DMXSystem").toLongLong(), 0);
    EXPECT_EQ(value("LightwrightID = 'L6'", "DMXSystem").toLongLong(), 1);
    EXPECT_EQ(value("LightwrightID = 'L3'", "Channel").toLongLong(), 0);
    EXPECT_EQ(value("LightwrightID = 'L3'", "FixtureNumber").toLongLong(), 12);
    EXPECT_EQ(value("LightwrightID = 'L4'", "DMXSystem").toLongLong(), 1);
    EXPECT_EQ(value("LightwrightID = 'L4'", "Channel").toLongLong(), -3);
    // A new fixture logs nothing, not even for the unknown system name of L6, which would be
    // logged for a matched fixture.
    EXPECT_TRUE(log.isEmpty()) << log.join('|').toStdString();
}

TEST_F(RigTextImportTest, ARefusedRowIsListedAndTheOtherRecordsLand)
{
    fixture({"UUID", "Channel", "Name"}, {"A1", 500, "Old"});
    // RAISE(ABORT) undoes only the one insert and leaves the surrounding transaction open, so the
    // import can carry on after channel 100.
    ASSERT_TRUE(show().SQLExecute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON Fixtures WHEN NEW.Channel = 100 BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // The change to fixture 500 comes first, and channel 100 is refused with twenty more still to
    // come, so rows on both sides of the refusal are tested.
    QByteArray bytes = "500,New\n";
    for (int channel = 1; channel <= 120; ++channel)
        bytes += QByteArray::number(channel) + ",Spot\n";
    window->SetContentsChanged(false);
    window->SetImportFieldsArray({QString(), QStringLiteral("Channel"), QStringLiteral("Label")});
    window->ImportRigTextFile(FolderItem(file(bytes)), QStringLiteral(","), false, false);

    // The change before the refused record and the records after it are stored.
    EXPECT_EQ(value("UUID = 'A1'", "Name").toString(), QStringLiteral("New"));
    // The fixture from before, plus 120 new records less the refused one.
    EXPECT_EQ(fixtures(), 1 + 119);
    EXPECT_EQ(value("Channel = 100", "UUID").toString(), QStringLiteral("<no row>"));
    EXPECT_EQ(value("Channel = 120", "Name").toString(), QStringLiteral("Spot"));
    ASSERT_EQ(errorsShown.size(), 1);
    EXPECT_TRUE(errorsShown.first().contains(QStringLiteral("refused"))) << errorsShown.first().toStdString();
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Text Import"));
    EXPECT_FALSE(progressDialogLeft());
    EXPECT_EQ(grid().Rows(), 120);
    EXPECT_TRUE(window->ContentsChanged());

    // Undo takes back what was stored; the refused record's add has nothing to
    // remove and adds nothing of its own, but its refusal is shown again.
    CommandHistory::UndoCommand();
    EXPECT_EQ(fixtures(), 1);
    EXPECT_EQ(value("UUID = 'A1'", "Name").toString(), QStringLiteral("Old"));
    // The first refusal is still in the list, so two entries mean that the undo showed one more.
    ASSERT_EQ(errorsShown.size(), 2);
    EXPECT_EQ(errorsShown[1], errorsShown[0]);
    EXPECT_EQ(grid().Rows(), 1);
}

// On a disk that fills while the import's step runs, the step lands whole or
// not at all and a refusal is told once; its undo and redo do the same. With
// room again the file's rows are stored once, and the undo gives the show back
// what it held before the import.
TEST_F(RigTextImportTest, OnAFillingDiskEachStepLandsWholeOrNotAtAll)
{
    // The show's fixture as the program stores one, every column written.
    window->SetImportFieldsArray({QString(), QStringLiteral("Channel"), QStringLiteral("Label")});
    // Going through the import writes the row as the program does, which lets the dumps compare
    // every column after an undo.
    window->ImportRigTextFile(FolderItem(file("500,Old\n", QStringLiteral("old.txt"))), QStringLiteral(","), false, false);
    // Without this the step that made the old fixture could still be undone, and the CanUndo
    // checks below would say nothing about the failed imports.
    CommandHistory::ClearCommandHistory();
    QByteArray bytes = "500,New\n";
    for (int channel = 1; channel <= 400; ++channel)
        bytes += QByteArray::number(channel) + ",Spot fixture with a name long enough to take some room\n";
    const QString path = file(bytes);
    const QString before = dump();
    // Different amounts of room let the disk fill at different points of the step. The outcome has
    // to be the same for each of them.
    for (int64_t room : {int64_t(0), int64_t(8 * 1024), int64_t(40 * 1024)}) {
        SCOPED_TRACE(room);
        {
            // The limit lasts only for this block, so the checks after it run with room again.
            FullDisk full(room);
            window->ImportRigTextFile(FolderItem(path), QStringLiteral(","), false, false);
        }
        EXPECT_EQ(dump().toStdString(), before.toStdString());
        ASSERT_EQ(errorsShown.size(), 1);
        EXPECT_TRUE(errorsShown.first().contains(QStringLiteral("database or disk is full")))
            << errorsShown.first().toStdString();
        errorsShown.clear();
        // A step that did not land must not be offered for undo, since undoing it would act on
        // rows that were never stored.
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_FALSE(progressDialogLeft());
        EXPECT_EQ(grid().Rows(), 1);
        // A failed step must also close its transaction, or the next pass would start inside it.
        EXPECT_EQ(show().TransactionDepth(), 0);
    }

    window->ImportRigTextFile(FolderItem(path), QStringLiteral(","), false, false);
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
    const QString after = dump();
    EXPECT_EQ(fixtures(), 401);
    EXPECT_EQ(value("Channel = 500", "Name").toString(), QStringLiteral("New"));
    // 401 rows on 401 channels: none of the three failed attempts left a row that this import then
    // stored a second time.
    EXPECT_EQ(distinctChannels(), 401);

    for (int64_t room : {int64_t(0), int64_t(8 * 1024)}) {
        SCOPED_TRACE(room);
        {
            FullDisk full(room);
            CommandHistory::UndoCommand();
        }
        EXPECT_EQ(dump().toStdString(), after.toStdString());
        // An undo that could not be stored stays on offer, so the user can try again once there is
        // room.
        EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Text Import"));
        EXPECT_EQ(grid().Rows(), 401);
        // The refusal is dropped uncounted here; what these passes check is the show, the menu and
        // the grid.
        errorsShown.clear();
    }
    CommandHistory::UndoCommand();
    EXPECT_EQ(dump().toStdString(), before.toStdString());
    EXPECT_EQ(grid().Rows(), 1);
    {
        FullDisk full(0);
        CommandHistory::RedoCommand();
    }
    EXPECT_EQ(dump().toStdString(), before.toStdString());
    // The failed redo keeps its place in the history too, and the next line runs it with room.
    EXPECT_EQ(CommandHistory::RedoMenuText(), QStringLiteral("Redo Text Import"));
    CommandHistory::RedoCommand();
    EXPECT_EQ(fixtures(), 401);
    EXPECT_EQ(distinctChannels(), 401);
    EXPECT_EQ(value("Channel = 500", "Name").toString(), QStringLiteral("New"));
}

// The log names a change of a matched fixture only once the show holds it: a
// step another program's read or a full disk refused names none, and a
// fixture row the show refused leaves its own changes out. The file's other
// lines stand either way, in its order.
TEST_F(RigTextImportTest, TheLogNamesOnlyTheChangesTheShowHolds)
{
    // What stands in the way of the import's step in each case. The first three let it land whole
    // or not at all, while RefusedRow stops a single fixture's row.
    enum class By { Kept, HeldRead, FullDisk, RefusedRow };
    const struct {
        const char* name;
        By by;
        bool keyKept;  // fixture 12's change stored
        bool fillKept; // fixture 13's change stored
    } cases[] = {
        {"kept", By::Kept, true, true},
        {"a read held across the commit", By::HeldRead, false, false},
        {"a full disk", By::FullDisk, false, false},
        {"one fixture's row refused", By::RefusedRow, false, true},
    };
    window->SetImportFieldsArray({QString(), QStringLiteral("Channel"), QStringLiteral("Label")});
    // 12 and 13 match stored fixtures. The surplus field of 13 gives a comma warning that does not
    // depend on what is stored, and 14 is new and logs no change.
    const QString path = file("12,Key\n13,Fill,surplus\n14,Spot\n");
    const QString key = QStringLiteral("Lightwright ID(Channel) : ") + kNoKey
                        + QStringLiteral("(12) - Modifiying 'Label' From : 'Old' To : 'Key'");
    const QString fill = QStringLiteral("Lightwright ID(Channel) : ") + kNoKey
                         + QStringLiteral("(13) - Modifiying 'Label' From : 'Old' To : 'Fill'");
    const QString comma = QStringLiteral("Fields probably contain comma characters. This will cause an incorrect import.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same two fixtures named Old, whatever the case before it
        // stored.
        sql("DELETE FROM Fixtures");
        fixture({"UUID", "Channel", "Name"}, {"A12", 12, "Old"});
        fixture({"UUID", "Channel", "Name"}, {"A13", 13, "Old"});
        // An undo step left from the previous case would otherwise be run by the undo at the end
        // of this one.
        CommandHistory::ClearCommandHistory();
        window->SetImportLogText(QString());
        errorsShown.clear();
        if (c.by == By::RefusedRow)
            sql("CREATE TRIGGER refuse BEFORE UPDATE ON Fixtures WHEN NEW.Channel = 12 BEGIN SELECT RAISE(ABORT, "
                "'refused'); END");
        {
            // Both are optional so that only the case at hand sets up its hindrance, and both end
            // with this block, before the test reads the show or changes it again.
            std::optional<HeldRead> reader;
            std::optional<FullDisk> full;
            if (c.by == By::HeldRead)
                reader.emplace(show());
            if (c.by == By::FullDisk)
                full.emplace(0);
            window->ImportRigTextFile(FolderItem(path), QStringLiteral(","), false, false);
        }
        // The trigger would otherwise also refuse the undo and redo below, and the updates of any
        // later case.
        if (c.by == By::RefusedRow)
            sql("DROP TRIGGER refuse");

        // Built in the file's order: the change to 12, the warning for 13, then the change to 13.
        // For the refused row only the first of these drops out, and for a full disk or a held
        // read just the warning remains.
        QStringList expected{kSeparatorLine, QStringLiteral("Importing Rig Text File : rig.txt")};
        if (c.keyKept)
            expected << key;
        expected << comma;
        if (c.fillKept)
            expected << fill;
        const std::string logged = expected.join(QLatin1Char('\n')).toStdString() + "\n";
        EXPECT_EQ(window->ImportLogText().toStdString(), logged);
        EXPECT_EQ(value("Channel = 12", "Name").toString(), c.keyKept ? QStringLiteral("Key") : QStringLiteral("Old"));
        EXPECT_EQ(value("Channel = 13", "Name").toString(), c.fillKept ? QStringLiteral("Fill") : QStringLiteral("Old"));
        // However many changes the step held, a hindered one is told a single time.
        EXPECT_EQ(errorsShown.size(), c.by == By::Kept ? 0 : 1);

        // The log is written once: an undo and a redo add nothing to it.
        if (CommandHistory::CanUndo()) {
            CommandHistory::UndoCommand();
            CommandHistory::RedoCommand();
            EXPECT_EQ(window->ImportLogText().toStdString(), logged);
        }
    }
}

// Counts the paints of the import's progress bar.
class BarPaints : public QObject {
public:
    int count = 0;
    // Sees the events of every object in the application, so it picks out paints of a progress bar
    // whose top window is the progress dialog. Other bars are not counted.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* bar = qobject_cast<FwProgressBar*>(watched);
        if (event->type() == QEvent::Paint && bar && qobject_cast<dlogGenericProgress*>(bar->window()))
            ++count;
        // False lets the event go on to its widget, so the bar is still drawn while it is being
        // counted.
        return false;
    }
};

// The bar is painted after every line.
TEST_F(RigTextImportTest, TheBarIsPaintedAfterEveryLine)
{
    QByteArray bytes;
    for (int channel = 1; channel <= 40; ++channel)
        bytes += QByteArray::number(channel) + ",Spot\n";
    BarPaints paints;
    // Installed on the application because the dialog and its bar do not exist until the import
    // creates them.
    qApp->installEventFilter(&paints);
    window->SetImportFieldsArray({QString(), QStringLiteral("Channel"), QStringLiteral("Label")});
    window->ImportRigTextFile(FolderItem(file(bytes)), QStringLiteral(","), false, false);
    qApp->removeEventFilter(&paints);

    // At least 40, because the bar may also be painted for other reasons, such as when the dialog
    // first shows. Fewer would mean that updates of several lines were merged into one paint.
    EXPECT_GE(paints.count, 40);
    EXPECT_FALSE(progressDialogLeft());
    EXPECT_EQ(fixtures(), 40);
}

// The progress dialog is still up while the group runs and reports its
// refusals; it is gone once the run ends.
TEST_F(RigTextImportTest, TheProgressClosesAfterTheGroupRuns)
{
    ASSERT_TRUE(show().SQLExecute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON Fixtures WHEN NEW.Channel = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    bool progressUpWhileReporting = false;
    // Replaces the presenter from SetUp for this test. It is called from within the running group,
    // so asking for the dialog here tells whether it is up at that very moment; a check after the
    // import could not.
    CommandHistory::SetErrorPresenter([&](const QString& text) {
        errorsShown << text;
        progressUpWhileReporting = progressDialogLeft();
    });
    window->SetImportFieldsArray({QString(), QStringLiteral("Channel")});
    window->ImportRigTextFile(FolderItem(file("1\n2\n3\n")), QStringLiteral(","), false, false);
    ASSERT_EQ(errorsShown.size(), 1);
    EXPECT_TRUE(progressUpWhileReporting);
    EXPECT_FALSE(progressDialogLeft());
    // Channels 1 and 3; the trigger kept 2 out.
    EXPECT_EQ(fixtures(), 2);
    EXPECT_EQ(grid().Rows(), 2);
}

// A folder where the chosen file was: the user is told, nothing is left
// open, and the show is as it was, not even marked as changed.
TEST_F(RigTextImportTest, AFileThatCannotBeReadIsToldAndLeavesTheShowAsItWas)
{
    const QString before = dump();
    window->SetImportFieldsArray({QString(), QStringLiteral("Channel")});
    window->SetContentsChanged(false);
    // The path exists but is a folder, so this is not the missing file case: the user gets a
    // message where a missing file only gets a log line.
    window->ImportRigTextFile(FolderItem(folder.path()), QStringLiteral(","), false, false);
    ASSERT_EQ(prompts.messages().size(), 1);
    // Only the opening is compared, because the rest depends on the step that failed and on the
    // system's wording.
    EXPECT_TRUE(prompts.messages().first().startsWith(QStringLiteral("The rig text file could not be ")))
        << prompts.messages().first().toStdString();
    EXPECT_FALSE(progressDialogLeft());
    EXPECT_EQ(dump().toStdString(), before.toStdString());
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_FALSE(window->ContentsChanged());
}

TEST_F(RigTextImportTest, AnExceptionWhileReadingLeavesTheShowAsItWas)
{
    fixture({"UUID", "Channel", "Name"}, {"A1", 1, "Old"});
    const QString before = dump();
    QByteArray bytes;
    // Channel 1 matches the stored fixture and the other 149 are new, so both a change and adds
    // are already gathered when the reading stops.
    for (int channel = 1; channel <= 150; ++channel)
        bytes += QByteArray::number(channel) + ",Spot\n";
    RigImportContext c = context();
    c.progress = [](int64_t n) {
        if (n == 100)
            throw DatabaseException(QStringLiteral("gone"));
    };
    RigTextImporter::Options options;
    options.delimiter = QStringLiteral(",");
    EXPECT_THROW(RigTextImporter(c).Run(bytes, {QString(), QStringLiteral("Channel"), QStringLiteral("Label")}, options),
                 DatabaseException);
    EXPECT_EQ(dump().toStdString(), before.toStdString());
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST(RigTextImportText, FilesAreReadAsUTF8WhenTheyAreElseAsMacRoman)
{
    // A lone 8E is not valid UTF-8, so the text is read as Mac Roman, where that byte is an
    // accented e. The next check gives the same letter from its valid UTF-8 form.
    EXPECT_EQ(RigTextImporter::DecodeText(QByteArray("Caf\x8E")), QStringLiteral("Caf\u00E9"));
    EXPECT_EQ(RigTextImporter::DecodeText(QByteArray("Caf\xC3\xA9")), QStringLiteral("Caf\u00E9"));
    // A byte order mark is dropped from the text. The literal is split because an "a" right after
    // \xBF would be read as a further hex digit.
    EXPECT_EQ(RigTextImporter::DecodeText(QByteArray("\xEF\xBB\xBF"
                                                     "a")),
              QStringLiteral("a"));
    // All three kinds of line end separate lines, CR LF counts as one, and a line end at the very
    // end adds no empty line.
    EXPECT_EQ(RigTextImporter::Lines(QStringLiteral("a\r\nb\rc\n")), (QStringList{"a", "b", "c"}));
    // An empty line inside the text is kept, so the lines keep their count.
    EXPECT_EQ(RigTextImporter::Lines(QStringLiteral("a\n\nb")), (QStringList{"a", "", "b"}));
    // Empty text still gives one line, an empty one, and not an empty list.
    EXPECT_EQ(RigTextImporter::Lines(QString()), QStringList{QString()});
    EXPECT_EQ(RigTextImporter::ReadCoordinate(QStringLiteral("1.5")), 1.5);
    // Number parsers commonly accept "nan" and "inf", but neither is a place on a plan, so they
    // read as 0 like text that is no number.
    EXPECT_EQ(RigTextImporter::ReadCoordinate(QStringLiteral("nan")), 0.0);
    EXPECT_EQ(RigTextImporter::ReadCoordinate(QStringLiteral("inf")), 0.0);
    EXPECT_EQ(RigTextImporter::ReadCoordinate(QStringLiteral("x")), 0.0);
}

// A coordinate in the user's own form, digit grouping included; a point decimal always reads.
TEST(RigTextImportText, CoordinatesReadTheUsersDigitGrouping)
{
    // The same characters mean different things by locale: "1,500" is 1500 for the United States,
    // while "2,5" is 2.5 for Germany. "1.5" is no valid digit grouping in German and falls back to
    // the point decimal, and "1.5m" keeps its leading number.
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* text;
        double value;
    } cases[] = {
        {QLocale::English, QLocale::UnitedStates, "1,500", 1500},  {QLocale::English, QLocale::UnitedStates, "1,234.5", 1234.5},
        {QLocale::English, QLocale::UnitedStates, "-2.25", -2.25}, {QLocale::English, QLocale::UnitedStates, "1.5m", 1.5},
        {QLocale::German, QLocale::Germany, "1.234,5", 1234.5},    {QLocale::German, QLocale::Germany, "2,5", 2.5},
        {QLocale::German, QLocale::Germany, "1.5", 1.5},
    };
    // A QLocale built without arguments is the current default, kept here to be put back after the
    // loop.
    const QLocale before;
    for (const auto& c : cases) {
        // ReadCoordinate takes no locale, so the case's locale has to be set as the default. That
        // holds for the whole process, and later tests would inherit it if it were not restored.
        QLocale::setDefault(QLocale(c.language, c.territory));
        EXPECT_EQ(RigTextImporter::ReadCoordinate(QString::fromLatin1(c.text)), c.value) << c.text;
    }
    QLocale::setDefault(before);
}

// Exports three fixtures in the Lightwright layout and feeds the bytes straight back. Any value
// that the writer and the importer treat differently would show up as a log line or a command.
TEST_F(RigTextImportTest, ALightwrightExportReadsBackWithoutAChange)
{
    window->mDocumentPreferences()->UniverseFormat = 1;
    // The show's own separator is a point while the Lightwright layout writes a slash, so the
    // round trip only works if the importer's Lightwright mode expects the slash as well.
    window->mDocumentPreferences()->UniverseSeparator = QStringLiteral(".");
    // The accented purpose has to survive both the writer's encoding and the importer's choice
    // between UTF-8 and Mac Roman.
    fixture({"UUID", "Channel", "LightwrightID", "Purpose", "DMXSystem", "DMXUniverse", "DMXAddress", "FixtureType"},
            {"A1", 1, "101", QStringLiteral("Caf\u00E9"), 1, 1, 5, "Spot"});
    fixture({"UUID", "Channel", "LightwrightID", "Purpose", "DMXSystem", "DMXUniverse", "DMXAddress", "FixtureType"},
            {"A2", 2, "102", "Key", 2, 27, 512, "Wash"});
    fixture({"UUID", "Channel", "LightwrightID", "Purpose", "DMXSystem", "DMXUniverse", "DMXAddress", "FixtureType"},
            {"A3", 0, "103", "Fill", 1, 3, 1, ""});
    const QString before = dump();

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    RigTextExportOptions options;
    options.separator = QString(QChar(9));
    options.fieldList = QStringLiteral("Lightwright ID,Channel,Position,Unit Number,Fixture Type,Purpose,DMX "
                                       "Universe/Address Formatted,Accessory,Multicore,Multicore Way,System,Device Type");
    options.includeFieldNames = true;
    options.lightwrightFormatting = true;
    RigTextExportWriter::write(out, RigWindowLinks::RigTextExportSourceFor(*window), options);
    // Universe 1 and address 5 of fixture A1, with the slash in spite of the show's point.
    EXPECT_TRUE(out.data().contains("\t1/5\t"));

    // Uses the window's own context, so that export and import take the system names from the same
    // show. Only the log is redirected, to make it readable here.
    RigImportContext c = RigWindowLinks::RigImportContextFor(*window);
    c.log = [this](const QString& line) { log << line; };
    RigTextImporter::Options in;
    in.delimiter = QString(QChar(9));
    // The export's first line holds the field names and would otherwise be read as a fixture
    // record.
    in.ignoreFirstRecord = true;
    in.lightwrightMode = true;
    auto group = RigTextImporter(c).Run(out.data(), QStringList{QString()} + options.fieldList.split(QLatin1Char(',')), in);
    EXPECT_EQ(log, QStringList{});
    // No command at all, not even for A3, whose channel is 0 and whose fixture type is empty.
    EXPECT_EQ(group->CommandCount(), 0);
    // Running the empty group must be harmless too, which the dump confirms.
    commit(group);
    EXPECT_EQ(dump().toStdString(), before.toStdString());
    // Neither the export nor the import may leave the Lightwright separator behind in the show's
    // preferences.
    EXPECT_EQ(window->mDocumentPreferences()->UniverseSeparator, QStringLiteral("."));
}

} // namespace
