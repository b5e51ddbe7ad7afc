/*
 * Tests the change of selected fixtures to another type. Three "Wash" rows are retyped from the
 * one profile that spotProfile() describes, through the view's SetSelectionToFixtureType, through
 * the command object alone, and through the dialog that the edit popup opens. The results are read
 * back from the Fixtures table, the grid cells, the status text and the recorded prompts. Undo and
 * redo go through the shared CommandHistory, so the order of changes and undos within a test
 * matters.
 */
#include "RigShowFixture.h"

#include "common/controls/KEPopupMenu.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "mainwindow/RigWindowLinks.h"
#include "records/rig/CFixture.h"
#include "rig/fixturetypes/CmdChangeFixtureType.h"
#include "rig/fixturetypes/dlogChangeFixtureType.h"
#include "support/CaptionFit.h"
#include "support/OneProfileLibrary.h"

#include <QApplication>
#include <QTimer>

namespace {

// Modes 2 and 7 share a name; two default lamps; bay 1 absent, bay 2 present;
// no default internal lens.
DatabaseRecord spotProfile()
{
    DatabaseRecord r;
    r.Column("Name", "Spot");
    r.Column("Manufacturer", "Maker & Co");
    r.Column("UUID", "SPOT-LIB");
    r.Column("Type", "Moving Light");
    // Only mode places 1, 2, 7 and 15 are filled, so a reader of the profile has to skip the gaps
    // instead of stopping at the first empty place.
    r.Column("Control_DMXModeName1", "Basic");
    r.IntegerColumn("Control_DMXModeChans1", 10);
    r.Column("Control_DMXModeName2", "Ext");
    r.IntegerColumn("Control_DMXModeChans2", 24);
    r.BooleanColumn("Control_DMXModeDefault2", true);
    r.Column("Control_DMXModeName7", "ext");
    r.IntegerColumn("Control_DMXModeChans7", 30);
    r.Column("Control_DMXModeName15", "Fifteen");
    r.IntegerColumn("Control_DMXModeChans15", 40);
    r.Column("Optical_LampName3", "L3");
    r.BooleanColumn("Optical_LampDefault3", true);
    r.Column("Optical_LampName5", "L5");
    r.BooleanColumn("Optical_LampDefault5", true);
    r.Column("Optical_FrontLensName12", "Wide");
    r.BooleanColumn("Optical_FrontLensDefault12", true);
    r.Column("Optical_InternalLensName1", "Zoom");
    r.BooleanColumn("Bay_HasBay1", false);
    r.Column("Bay_DefaultItem1", "Iris");
    r.BooleanColumn("Bay_HasBay2", true);
    r.Column("Bay_DefaultItem2", "Frame");
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

// Three patched fixtures of another type with values the change must reset.
class RigTypeChange : public RigShowTest {
protected:
    // With 16 slots each, A covers addresses 1 to 16, B 20 to 35 and C 100 to 115, so the rig
    // starts without overlaps but A has room for only three more slots. ChangedFields starts with
    // an entry for Position, which shows whether a type change keeps earlier entries.
    void SetUp() override
    {
        RigShowTest::SetUp();
        for (const auto& [uuid, address] : {std::pair{"A", 1}, {"B", 20}, {"C", 100}})
            fixture({"UUID", "FixtureType", "DMXProfile", "NumDMXChans", "DeviceType", "Lamp", "FrontLens", "InternalLens",
                     "Bay1Option", "Bay2Option", "FixtureOptionState", "ChangedFields", "DMXSystem", "DMXUniverse", "DMXAddress",
                     "Position"},
                    {QString::fromLatin1(uuid), "Wash", "Std", 16, "Wash Light", "Old", "Narrow", "Inner", "X", "Y", "[a]1",
                     "Position:2", 1, 1, address, "FOH"});
        columns("Channel,Fixture Type,DMX Mode,DMX Slots");
        refresh();
    }
    // The old selection is dropped first, so each call replaces it. The column is looked up by its
    // title, so the helper does not depend on the column order given in SetUp.
    void select(std::initializer_list<int64_t> rows)
    {
        grid().SelectNone();
        for (int64_t r : rows)
            grid().CellSelected(r, view().GetFixturesListColumnByName(QStringLiteral("Fixture Type")), true);
    }
    // Lists each column as "name=value", walking the field index up from 1 until IdxField gives
    // null. Comparing two such lists catches a change in any column, including ones the tests do
    // not name.
    QStringList row(const QString& uuid)
    {
        auto rs = show().Prepare(QStringLiteral("SELECT * FROM Fixtures WHERE UUID = ?"))->SQLSelect({uuid});
        QStringList values;
        for (int f = 1; DatabaseField* field = rs->IdxField(f); ++f)
            values << rs->ColumnName(f) + '=' + field->StringValue();
        return values;
    }
    // A missing record set also reads as an empty string, so an expected empty value does not by
    // itself prove that the row was found.
    QString value(const QString& uuid, const QString& column)
    {
        auto rs = show().Prepare(QStringLiteral("SELECT * FROM Fixtures WHERE UUID = ?"))->SQLSelect({uuid});
        return rs ? rs->FieldText(column) : QString();
    }
};

TEST_F(RigTypeChange, TheTypeResetsTheTenFieldsFromTheProfileAsOneUndoStep)
{
    OneProfileLibrary library(spotProfile());
    // Whole rows are kept here, so the undo check below covers ChangedFields as well as the reset
    // fields.
    const QStringList before[] = {row("A"), row("B"), row("C")};
    select({0, 1, 2});
    // The mode is given in capitals on purpose. It matches "Ext" of mode 2 and "ext" of mode 7
    // regardless of case, the lower number wins with 24 slots, and DMXProfile keeps the text
    // exactly as passed.
    view().SetSelectionToFixtureType(QStringLiteral("Maker & Co"), QStringLiteral("Spot"), QStringLiteral("EXT"));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Change Fixture Type"));
    for (const char* uuid : {"A", "B", "C"}) {
        const QString u = QString::fromLatin1(uuid);
        SCOPED_TRACE(uuid);
        EXPECT_EQ(value(u, "FixtureType"), QStringLiteral("Spot"));
        EXPECT_EQ(value(u, "NumDMXChans"), QStringLiteral("24")); // mode 2, not 7
        EXPECT_EQ(value(u, "DMXProfile"), QStringLiteral("EXT"));
        EXPECT_EQ(value(u, "DeviceType"), QStringLiteral("Moving Light"));
        // Lamps 3 and 5 are both marked as default, and the first one is taken.
        EXPECT_EQ(value(u, "Lamp"), QStringLiteral("L3"));
        EXPECT_EQ(value(u, "FrontLens"), QStringLiteral("Wide"));
        // The profile has an internal lens, "Zoom", but none marked as default, so the old "Inner"
        // is cleared instead of being replaced by the only candidate.
        EXPECT_EQ(value(u, "InternalLens"), QString());
        // Bay 1 has the default item "Iris" but is marked absent, so the item is ignored and the
        // old "X" is cleared.
        EXPECT_EQ(value(u, "Bay1Option"), QString());
        EXPECT_EQ(value(u, "Bay2Option"), QStringLiteral("Frame"));
        EXPECT_EQ(value(u, "FixtureOptionState"), QString());
        // The other fields keep their values; every changed field is the user's.
        EXPECT_EQ(value(u, "Position"), QStringLiteral("FOH"));
        // The ten reset fields are appended with the mark 1 in the order they are written, after
        // the existing Position:2, which stays as it was. Fields whose new value is empty are
        // listed too.
        EXPECT_EQ(value(u, "ChangedFields"),
                  QStringLiteral("Position:2,FixtureType:1,NumDMXChans:1,DMXProfile:1,DeviceType:1,Lamp:1,FrontLens:1,"
                                 "InternalLens:1,Bay1Option:1,Bay2Option:1,FixtureOptionState:1"));
    }
    EXPECT_EQ(cell(0, "DMX Slots"), QStringLiteral("24"));
    // One undo has to bring back all three rows, which shows that the change of a whole selection
    // is a single step.
    CommandHistory::UndoCommand();
    EXPECT_EQ(row("A"), before[0]);
    EXPECT_EQ(row("B"), before[1]);
    EXPECT_EQ(row("C"), before[2]);
    EXPECT_EQ(cell(0, "Fixture Type"), QStringLiteral("Wash"));
    CommandHistory::RedoCommand();
    EXPECT_EQ(value("C", "FixtureType"), QStringLiteral("Spot"));
}

// Basic sits in place 1 and gives 10 slots, and Fifteen in place 15 gives 40. A name the profile
// lacks is still stored as the mode, but with 0 slots.
TEST_F(RigTypeChange, TheModeNameDecidesTheSlotCount)
{
    OneProfileLibrary library(spotProfile());
    const struct {
        const char* mode;
        const char* slots;
    } cases[] = {{"Basic", "10"}, {"Fifteen", "40"}, {"Missing", "0"}};
    for (const auto& c : cases) {
        select({2});
        view().SetSelectionToFixtureType(QStringLiteral("Maker & Co"), QStringLiteral("Spot"), QString::fromLatin1(c.mode));
        EXPECT_EQ(value("C", "DMXProfile"), QString::fromLatin1(c.mode));
        EXPECT_EQ(value("C", "NumDMXChans"), QString::fromLatin1(c.slots)) << c.mode;
    }
}

TEST_F(RigTypeChange, MoreSlotsOverlapTheNextFixtureUntilUndone)
{
    OneProfileLibrary library(spotProfile());
    ASSERT_EQ(view().GetGeneralStatusText(), QStringLiteral("No Errors."));
    select({0});
    // A starts at address 1, so 24 slots take it up to address 24, past B's start at 20. Only the
    // end of the status text is compared, as other text comes before it.
    view().SetSelectionToFixtureType(QStringLiteral("Maker & Co"), QStringLiteral("Spot"), QStringLiteral("Ext"));
    EXPECT_TRUE(view().GetGeneralStatusText().endsWith(QStringLiteral(" Overlapping DMX addresses.")))
        << view().GetGeneralStatusText().toStdString();
    CommandHistory::UndoCommand();
    EXPECT_EQ(view().GetGeneralStatusText(), QStringLiteral("No Errors."));
}

TEST_F(RigTypeChange, NoProfileOrNoSelectionChangesNothing)
{
    OneProfileLibrary library(spotProfile());
    select({0});
    // The fixture name exists but the manufacturer does not match, so no profile is found and a
    // message appears instead of a change.
    view().SetSelectionToFixtureType(QStringLiteral("Other Maker"), QStringLiteral("Spot"), QStringLiteral("Ext"));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("DEBUG - currentSelection = nil")});
    grid().SelectNone();
    // The first message is dropped so that the next comparison sees only what the empty selection
    // produces.
    prompts.clear();
    view().SetSelectionToFixtureType(QStringLiteral("Maker & Co"), QStringLiteral("Spot"), QStringLiteral("Ext"));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("No fixtures selected.")});
    // Neither refused attempt may leave an undo step behind.
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(value("A", "FixtureType"), QStringLiteral("Wash"));
}

// A fixture gone before the change runs is reported, and its undo writes
// nothing back and adds nothing to the report.
TEST_F(RigTypeChange, AMissingRowIsReportedAndNeverWrittenBack)
{
    // The record is built while row A still exists, and the row is deleted only after the command
    // has taken ownership of the record. Execute therefore meets the missing row at the moment it
    // writes.
    auto fixture = std::make_unique<CFixture>(QStringLiteral("A"), window->ShowDB(), QStringLiteral("Fixtures"));
    fixture->SetField(QStringLiteral("FixtureType"), QStringLiteral("Spot"), 1);
    CmdChangeFixtureType command(std::move(fixture));
    sql(QStringLiteral("DELETE FROM Fixtures WHERE UUID = 'A'"));
    command.Execute();
    EXPECT_TRUE(command.DidErrorOccur());
    EXPECT_TRUE(command.GetErrorMsg().startsWith(QStringLiteral("Could not find database entry - DB UUID : A")))
        << command.GetErrorMsg().toStdString();
    const QString report = command.GetErrorMsg();
    command.Unexecute();
    EXPECT_EQ(command.GetErrorMsg(), report);
    auto rs = show().SQLSelect(QStringLiteral("SELECT UUID FROM Fixtures WHERE UUID = 'A'"));
    // A failed query counts as -1, so it cannot pass for the expected zero rows.
    EXPECT_EQ(rs ? rs->RecordCount() : -1, 0);
}

// The dialog opened from the Fixture Type cell: the three popups cascade, OK
// changes the selection and copies the profile into the show.
TEST_F(RigTypeChange, TheDialogFromTheFixtureTypeCellChangesTheSelection)
{
    OneProfileLibrary library(spotProfile());
    RigWindowLinks::Install();
    grid().SelectNone();
    grid().CellSelected(1, view().GetFixturesListColumnByName(QStringLiteral("Fixture Type")), true);
    view().UserActionDispatch(QStringLiteral("List Selection Changed"));
    bool seen = false;
    // The timer is set before the popup choice because that choice opens a modal dialog and does
    // not return until it closes. The callback then runs inside the dialog's own event loop. A
    // failed ASSERT leaves only the lambda, so "seen" tells the test body that the dialog was
    // really found.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<dlogChangeFixtureType*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        seen = true;
        EXPECT_TRUE(CaptionsFit(dialog));
        EXPECT_EQ(dialog->popmManufacturer->count(), 1);
        EXPECT_EQ(dialog->popmManufacturer->currentIndex(), -1);
        EXPECT_EQ(dialog->popmFixture->count(), 0);
        // Each popup fills the next one: choosing the manufacturer brings the fixtures, while the
        // modes stay empty until a fixture is chosen.
        dialog->popmManufacturer->setCurrentIndex(0);
        EXPECT_EQ(dialog->popmFixture->count(), 1);
        EXPECT_EQ(dialog->popmMode->count(), 0);
        dialog->popmFixture->setCurrentIndex(0);
        ASSERT_EQ(dialog->popmMode->count(), 4);
        EXPECT_EQ(dialog->popmMode->currentText(), QStringLiteral("Ext")); // the default mode
        // The list holds the four filled places in order, Basic, Ext, ext and Fifteen, so index 3
        // is Fifteen with the 40 slots expected below.
        dialog->popmMode->setCurrentIndex(3);
        dialog->pushOK->click();
    });
    // This blocks until the callback above has pressed OK, so everything after it sees the
    // finished change.
    view().popmEditPopup()->setCurrentIndex(0);
    EXPECT_TRUE(seen);
    EXPECT_EQ(value("B", "FixtureType"), QStringLiteral("Spot"));
    EXPECT_EQ(value("B", "NumDMXChans"), QStringLiteral("40"));
    // Only row 1, which is B, was selected, so A must still have its old type.
    EXPECT_EQ(value("A", "FixtureType"), QStringLiteral("Wash"));
    auto copied = show().SQLSelect(QStringLiteral("SELECT Manufacturer FROM Profile_FixtureProfiles WHERE Name = 'Spot'"));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->RecordCount(), 1);
    // The pick row is never left chosen.
    EXPECT_EQ(view().popmEditPopup()->currentIndex(), -1);

    // Cancel changes nothing; OK with an incomplete choice neither.
    for (const bool ok : {false, true}) {
        // Both rounds choose just the manufacturer. The first closes with Cancel, and the second
        // presses OK with no fixture or mode chosen.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<dlogChangeFixtureType*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->popmManufacturer->setCurrentIndex(0);
            (ok ? dialog->pushOK : dialog->pushCancel)->click();
        });
        grid().SelectNone();
        grid().CellSelected(0, view().GetFixturesListColumnByName(QStringLiteral("Fixture Type")), true);
        view().UserActionDispatch(QStringLiteral("List Selection Changed"));
        view().popmEditPopup()->setCurrentIndex(0);
        EXPECT_EQ(value("A", "FixtureType"), QStringLiteral("Wash"));
    }
}

} // namespace
