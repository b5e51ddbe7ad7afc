// The fixture field edit commands: the changed-field list, the grid cell and
// its marker, and what each reports when the row, the grid row or the column
// is missing.

#include "CommandsTestSupport.h"

#include "commands/CmdEditIntegerField.h"
#include "commands/CmdEditStringField.h"

namespace {

// One edit of one field: before is the ChangedFields text in the row, and after is the text
// expected once the command has run. Entries are field:changer pairs joined by commas, so a
// Channel edit by changer 1 adds Channel:1.
struct ListCase {
    const char* name;
    const char* before;
    bool integer; // CmdEditIntegerField on Channel, else CmdEditStringField
    const char* field;
    int64_t changedBy;
    const char* after;
};

// GoogleTest finds this through the argument's namespace. Without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ChangedFieldListTest : public CommandsTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ChangedFieldListTest, RecordsTheFieldAndUndoWritesTheListBackAsItWas)
{
    const ListCase& c = GetParam();
    const QString uuid = shownFixture()->UUID;
    // The list goes into the row by SQL before the command is made, so the command finds it
    // whether it reads the row on construction or in Execute.
    show.exec(QStringLiteral("UPDATE Fixtures SET ChangedFields = '%1' WHERE UUID = '%2'").arg(c.before, uuid));
    // The new values 7 and New are not checked here; what matters is that both command classes
    // keep the list by the same rules.
    std::shared_ptr<CommandBase> cmd;
    if (c.integer)
        cmd = std::make_shared<CmdEditIntegerField>(uuid, 7, c.field, c.field, c.changedBy);
    else
        cmd = std::make_shared<CmdEditStringField>(uuid, "New", c.field, c.field, c.changedBy);
    cmd->Execute();
    EXPECT_EQ(column(uuid, "ChangedFields"), c.after);
    cmd->Unexecute();
    // Undo is compared with the literal starting text, so a replaced entry must come back with its
    // old changer: Channel:3 returns to Channel:2 in its old place.
    EXPECT_EQ(column(uuid, "ChangedFields"), c.before);
}

// A field already in the list has its changer replaced where it stands, and a new one goes to the
// end. In WholeNamesOnly the stored entry ends in Name:3, so a plain text search for Name: would
// hit it and overwrite the wrong entry; the expected result keeps it and appends Name:1.
INSTANTIATE_TEST_SUITE_P(Lists, ChangedFieldListTest,
                         ::testing::Values(ListCase{"EmptyList", "", true, "Channel", 1, "Channel:1"},
                                           ListCase{"Appended", "Position:2", true, "Channel", 1, "Position:2,Channel:1"},
                                           ListCase{"Replaced", "Position:2,Channel:1", false, "Position", 1,
                                                    "Position:1,Channel:1"},
                                           ListCase{"WholeNamesOnly", "ConsoleFixtureProfileName:3", false, "Name", 1,
                                                    "ConsoleFixtureProfileName:3,Name:1"},
                                           ListCase{"OrderAndOthersKept", "Lamp:4,Channel:2,Purpose:3", true, "Channel", 3,
                                                    "Lamp:4,Channel:3,Purpose:3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// changedBy is the changer code handed to the command. A default-constructed QColor is invalid,
// which lets one field carry both the expected colour and the case where the cell must end up with
// no marker.
struct MarkerCase {
    const char* name;
    int64_t changedBy;
    QColor colour; // invalid: no marker
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class MarkerTest : public CommandsTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerTest, MarksTheCellInTheChangersColourAndUndoPutsTheOldMarkerBack)
{
    const MarkerCase& c = GetParam();
    const QString uuid = shownFixture()->UUID;
    ListRow* row = window.rig.row(uuid);
    const int64_t col = window.rig.col("Channel");
    // The starting marker has a colour that none of the cases use, and the pointer is kept so that
    // undo can be checked by identity.
    auto earlier = std::make_shared<ListMarker>(QColor(1, 2, 3), 1);
    row->CellMarker(col, earlier);
    CmdEditIntegerField cmd(uuid, 12, "Channel", "Channel", c.changedBy);
    cmd.Execute();
    EXPECT_EQ(row->CellText(col), "12");
    auto marker = row->CellMarker(col);
    // A changer without a colour must clear the marker that was there, not leave the earlier one.
    // ASSERT_NE ends the test before a null marker is dereferenced.
    if (c.colour.isValid()) {
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->MarkerColor, c.colour);
        EXPECT_EQ(marker->Placement, 1);
    } else {
        EXPECT_EQ(marker, nullptr);
    }
    cmd.Unexecute();
    EXPECT_EQ(row->CellText(col), "101");
    EXPECT_EQ(row->CellMarker(col), earlier); // the very object
}

// Codes 1 to 4 have colours. 0 and 5 lie just outside on either side, so an off-by-one in the
// lookup would show up as a marker where none is expected.
INSTANTIATE_TEST_SUITE_P(Codes, MarkerTest,
                         ::testing::Values(MarkerCase{"User", 1, QColor(0, 0, 255)}, MarkerCase{"Import", 2, QColor(255, 0, 255)},
                                           MarkerCase{"Network", 3, QColor(0, 255, 255)},
                                           MarkerCase{"Console", 4, QColor(0, 255, 0)}, MarkerCase{"Nobody", 0, QColor()},
                                           MarkerCase{"Unknown", 5, QColor()}),
                         [](const auto& info) { return std::string(info.param.name); });

using CmdEditIntegerFieldTest = CommandsTest;

TEST_F(CmdEditIntegerFieldTest, ChannelZeroShowsAnEmptyCell)
{
    const QString uuid = shownFixture()->UUID;
    ListRow* row = window.rig.row(uuid);
    // Zero is stored as a number but displayed as empty text, while a negative number is displayed
    // as it is, so the blank stands for 0 and not for everything below 1.
    CmdEditIntegerField toZero(uuid, 0, "Channel", "Channel", 1);
    toZero.Execute();
    EXPECT_EQ(row->CellText(window.rig.col("Channel")), "");
    CmdEditIntegerField fromZero(uuid, -3, "Channel", "Channel", 1);
    fromZero.Execute();
    EXPECT_EQ(row->CellText(window.rig.col("Channel")), "-3");
    // The second command started from the stored 0, so its undo must bring back the blank and not
    // the text 0 or the original channel.
    fromZero.Unexecute();
    EXPECT_EQ(row->CellText(window.rig.col("Channel")), "");
}

TEST_F(CmdEditIntegerFieldTest, SystemCellShowsTheSystemNameAndSetsThePatchedFixtureList)
{
    const QString uuid = shownFixture()->UUID;
    ListRow* row = window.rig.row(uuid);
    const int64_t col = window.rig.col("System");
    // The database field and the grid column have different names here: DMXSystem is written to
    // the row, System picks the cell.
    CmdEditIntegerField three(uuid, 3, "DMXSystem", "System", 1);
    three.Execute();
    EXPECT_EQ(row->CellText(col), "System 3");
    CmdEditIntegerField none(uuid, 0, "DMXSystem", "System", 1);
    none.Execute();
    EXPECT_EQ(row->CellText(col), "");
    // A number past the last system names none (and reaches no array end).
    CmdEditIntegerField past(uuid, 11, "DMXSystem", "System", 1);
    past.Execute();
    EXPECT_EQ(row->CellText(col), "");
    // The patched fixture list is told the raw number in each run, even for 0 and 11 where the
    // cell shows nothing.
    EXPECT_EQ(window.calls, (QStringList{"SetSystem " + uuid + " 3", "SetSystem " + uuid + " 0", "SetSystem " + uuid + " 11"}));

    // With the column hidden only the database changes.
    window.calls.clear();
    // Taking the header out makes the lookup of System fail, which the command must treat as a
    // normal state and not as an error.
    window.rig.columns.removeAll("System");
    CmdEditIntegerField hidden(uuid, 2, "DMXSystem", "System", 1);
    hidden.Execute();
    EXPECT_EQ(column(uuid, "DMXSystem"), "2");
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_FALSE(hidden.DidErrorOccur());
}

TEST_F(CmdEditIntegerFieldTest, HiddenColumnKeepsTheEarlierMarkerForALaterUndo)
{
    const QString uuid = shownFixture()->UUID;
    ListRow* row = window.rig.row(uuid);
    CmdEditIntegerField cmd(uuid, 5, "Channel", "Channel", 1);
    cmd.Execute(); // shown: saves the cell's marker (none) and sets the user's
    ASSERT_NE(row->CellMarker(0), nullptr);
    // The header is renamed rather than removed, so cell 0 stays cell 0 and the column can be
    // brought back below.
    window.rig.columns[0] = "Hidden";
    cmd.Unexecute();
    // If this run saved the marker again, it could pick up the one the first run had set, and the
    // last undo would restore that instead of none.
    cmd.Execute(); // hidden: the database changes, the saved marker stays
    EXPECT_EQ(column(uuid, "Channel"), "5");
    EXPECT_FALSE(cmd.DidErrorOccur());
    window.rig.columns[0] = "Channel";
    cmd.Unexecute();
    EXPECT_EQ(row->CellText(0), "101");
    EXPECT_EQ(row->CellMarker(0), nullptr);
}

TEST_F(CmdEditIntegerFieldTest, MissingRowsAreReportedAsEachCommandDoes)
{
    // A fixture filtered out of the grid: the database changes all the same.
    const QString listed = shownFixture()->UUID;
    const QString filtered = storedFixture()->UUID;
    // The two classes differ on a missing grid row: the integer command reports it after writing
    // the database, the string command says nothing.
    CmdEditIntegerField integer(filtered, 9, "Channel", "Channel", 1);
    integer.Execute();
    EXPECT_EQ(column(filtered, "Channel"), "9");
    EXPECT_EQ(integer.GetErrorMsg(), "Could not find table row to update cell text - UUID : " + filtered + " row number : 1\n");
    CmdEditStringField text(filtered, "Key", "Purpose", "Purpose", 1);
    text.Execute();
    EXPECT_EQ(column(filtered, "Purpose"), "Key");
    EXPECT_FALSE(text.DidErrorOccur());
    (void)listed;

    // No Fixtures row at all.
    CmdEditIntegerField noRowInt("NOPE", 1, "Channel", "Channel", 1);
    CmdEditStringField noRowText("NOPE", "x", "Purpose", "Purpose", 1);
    noRowInt.Execute();
    noRowText.Execute();
    const QString message = "Could not find database entry - DB UUID : NOPE Field : ";
    EXPECT_EQ(noRowInt.GetErrorMsg(), message + "Channel\n");
    EXPECT_EQ(noRowText.GetErrorMsg(), message + "Purpose\n");
    // Undo differs as well: the integer command ends with its error cleared, while the string
    // command still holds the message, and holds it once.
    noRowInt.Unexecute();
    noRowText.Unexecute();
    EXPECT_FALSE(noRowInt.DidErrorOccur());
    EXPECT_EQ(noRowText.GetErrorMsg(), message + "Purpose\n");
}

// The caller's column name goes into the statement as a name, so one the
// table lacks (or one shaped like SQL) is refused by the database and nothing is written.
TEST_F(CmdEditIntegerFieldTest, AColumnTheTableLacksIsRefusedAndNothingIsWritten)
{
    const QString uuid = shownFixture()->UUID;
    const QStringList before = snapshot();
    // The last name holds a whole second statement. That it comes back entire in the message as
    // one unknown column shows that the database took it as a single name.
    for (const char* field : {"NoSuchColumn", "mBaseRowID", "Channel = 1; DROP TABLE Fixtures"}) {
        // One arg call fills both %1 markers.
        const QString refused = QStringLiteral("Unable to set %1 for fixtures. DB Error : no such column: %1\n").arg(field);
        CmdEditIntegerField integer(uuid, 1, field, "Channel", 1);
        integer.Execute();
        EXPECT_EQ(integer.GetErrorMsg(), refused);
        CmdEditStringField text(uuid, "x", field, "Purpose", 1);
        text.Execute();
        EXPECT_EQ(text.GetErrorMsg(), refused);
    }
    // Compared after the loop, so it covers all six attempts, two commands for each of the three
    // names.
    EXPECT_EQ(snapshot(), before);
}

// Any column the caller names is edited, the ones the record does not map among them.
TEST_F(CmdEditIntegerFieldTest, TheColumnTheCallerNamesIsEdited)
{
    // The column is added before the fixture is stored, and the record does not map it, so the new
    // row holds null there. Undo has to return to that null and not to 0.
    show.exec("ALTER TABLE Fixtures ADD COLUMN Extra integer");
    const QString uuid = shownFixture()->UUID;
    CmdEditIntegerField cmd(uuid, 7, "Extra", "Extra", 1);
    cmd.Execute();
    EXPECT_FALSE(cmd.DidErrorOccur()) << cmd.GetErrorMsg().toStdString();
    EXPECT_EQ(column(uuid, "Extra"), "7");
    EXPECT_EQ(column(uuid, "ChangedFields"), "Extra:1");
    cmd.Unexecute();
    // typeof is asked instead of the value because a null and an empty text could look the same
    // once read as a QString.
    EXPECT_EQ(column(uuid, "typeof(Extra)"), "null"); // as the new column held it
    EXPECT_EQ(column(uuid, "ChangedFields"), "");
}

TEST_F(CmdEditIntegerFieldTest, RefusedWriteLeavesRowAndCellAndIsShown)
{
    const QString uuid = shownFixture()->UUID;
    ListRow* row = window.rig.row(uuid);
    // A known text is put in the cell first, so the later check shows that the refused command
    // left it alone.
    row->CellText(0, "101");
    refuseWrites("Fixtures");
    const QStringList before = snapshot();
    // Running through CommandHistory brings in the error display, the changed mark and the undo
    // list, which are checked below along with the row.
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditIntegerField>(uuid, 5, "Channel", "Channel", 1));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(errors, QStringList{"Unable to set Channel for fixtures. DB Error : refused\n"});
    EXPECT_EQ(row->CellText(0), "101");
    EXPECT_EQ(row->CellMarker(0), nullptr);
    // Nothing of it stored: the show is not marked changed and nothing waits to be undone.
    EXPECT_EQ(dirtyMarks, 0);
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(CmdEditIntegerFieldTest, ActionTextNamesTheColumn)
{
    // Neither command is executed, so U need not name a stored fixture.
    EXPECT_EQ(CmdEditIntegerField("U", 1, "Channel", "Channel", 1).GetCommandActionString(), "Edit Channel cell");
    EXPECT_EQ(CmdEditStringField("U", "x", "Lamp", "Lamp", 1).GetCommandActionString(), "Edit Lamp cell");
}

} // namespace
