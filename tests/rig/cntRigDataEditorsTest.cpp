/*
 * Checks which editor, the edit field or the popup, opens for the cells selected in the fixtures
 * grid, what it is filled with, and what a popup pick writes to the Fixtures table. The test class
 * builds a small show and an active window. Each test then sets up columns and data, selects cells
 * through select() or a click, and reads the state of the two editors. Where a pick is made, the
 * result is read back with SQL and often also from the undo menu text. Changed columns or fixture
 * data that the grid must display need a refresh() before the selection, and tests about profile
 * lists hold a OneProfileLibrary as a local.
 */
#include "RigShowFixture.h"

#include "common/controls/KEPopupMenu.h"
#include "db/RecordSet.h"
#include "support/OneProfileLibrary.h"
#include "support/UserInput.h"
#include "db/DatabaseField.h"

#include <QLineEdit>
#include <utility>

namespace {

DatabaseRecord modesProfile()
{
    DatabaseRecord r;
    r.Column("Name", "Spot");
    r.Column("UUID", "SPOT-LIB");
    r.Column("Control_DMXModeName1", "Std");
    r.IntegerColumn("Control_DMXModeChans1", 16);
    r.Column("Control_DMXModeName2", "R&D");
    r.IntegerColumn("Control_DMXModeChans2", 24);
    r.Column("Optical_FrontLensName1", "Narrow");
    r.Column("Optical_FrontLensName2", "Wide");
    // Lamp slot 2 is left out on purpose of the data: the Lamp popup is expected to close the gap,
    // so Halogen in slot 3 is row 1 there. A popup row is therefore not the slot number minus one.
    r.Column("Optical_LampName1", "HPL");
    r.Column("Optical_LampName3", "Halogen");
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

// Two fixtures of one type in a show with two systems, shown in the grid with
// the columns whose editors differ.
class RigCellEditors : public RigShowTest {
protected:
    void SetUp() override
    {
        RigShowTest::SetUp();
        // Clearing the table first makes Main and Side the only systems, so the System popup can
        // be compared with an exact list.
        sql(QStringLiteral("DELETE FROM Systems"));
        sql(QStringLiteral("INSERT INTO Systems (System_Number, System_Name) VALUES (1, 'Main'), (2, 'Side')"));
        // Both fixtures start out alike, with the mode Std and its 16 channels from
        // modesProfile(), so a later change to R&D with 24 channels shows in both columns.
        for (const char* uuid : {"A", "B"})
            fixture({"UUID", "FixtureType", "DMXProfile", "NumDMXChans", "UnitNumber", "DMXSystem", "ChangedFields"},
                    {QString::fromLatin1(uuid), QStringLiteral("Spot"), QStringLiteral("Std"), 16, QStringLiteral("7"), 1,
                     QString()});
        columns("Unit Number,Address,Fixture Type,Weight,DMX Mode,System,Lens");
        refresh();
        window->show();
        window->activateWindow();
        // The hasFocus() checks need an active window. A fatal failure here makes GoogleTest skip
        // the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    }
    // Replaces the selection with the given rows of one column. The action is dispatched once,
    // after the last cell, so the editors are set up for the finished selection and not for a part
    // of it.
    void select(std::initializer_list<int64_t> rows, const QString& column)
    {
        grid().SelectNone();
        for (int64_t r : rows)
            grid().CellSelected(r, view().GetFixturesListColumnByName(column), true);
        view().UserActionDispatch(QStringLiteral("List Selection Changed"));
    }
    // Gives the popup's texts in popup order, so an index found in this list can be passed
    // straight to setCurrentIndex().
    QStringList popupRows()
    {
        QStringList rows;
        for (int i = 0; i < view().popmEditPopup()->count(); ++i)
            rows << view().popmEditPopup()->itemText(i);
        return rows;
    }
};

TEST_F(RigCellEditors, EachColumnGetsItsEditor)
{
    QLineEdit& field = *view().editEditField();
    KEPopupMenu& popup = *view().popmEditPopup();

    select({0}, QStringLiteral("Fixture Type"));
    EXPECT_TRUE(popup.isEnabled());
    EXPECT_EQ(popupRows(), QStringList{QStringLiteral("Change Fixture Type...")});
    // The only row is a command and not a value of the cell, so no row is chosen beforehand.
    EXPECT_EQ(popup.currentIndex(), -1);
    EXPECT_FALSE(field.isEnabled());

    select({1}, QStringLiteral("Unit Number"));
    EXPECT_TRUE(field.isEnabled());
    EXPECT_EQ(field.maxLength(), 10);
    EXPECT_EQ(field.text(), QStringLiteral("7"));
    // The whole text comes up selected, so typing replaces it.
    EXPECT_EQ(field.selectedText(), QStringLiteral("7"));
    EXPECT_TRUE(field.hasFocus());
    EXPECT_FALSE(popup.isEnabled());
    EXPECT_EQ(popup.count(), 0);

    // One address too many: with two Address cells selected neither editor opens, and the focus is
    // expected to go back to the grid.
    select({0, 1}, QStringLiteral("Address"));
    EXPECT_FALSE(field.isEnabled());
    EXPECT_FALSE(popup.isEnabled());
    EXPECT_TRUE(grid().hasFocus());

    select({0}, QStringLiteral("Weight"));
    EXPECT_FALSE(field.isEnabled());
    EXPECT_FALSE(popup.isEnabled());

    // Cells of two columns leave nothing to edit.
    select({0}, QStringLiteral("Unit Number"));
    // The second cell is added directly, because select() would first drop the Unit Number cell.
    // The editors then need their own dispatch.
    grid().CellSelected(0, view().GetFixturesListColumnByName(QStringLiteral("Weight")), true);
    view().UserActionDispatch(QStringLiteral("List Selection Changed"));
    EXPECT_FALSE(field.isEnabled());
    EXPECT_EQ(field.text(), QString());
}

TEST_F(RigCellEditors, FixedListsPreselectInAnyLetterCaseAndSeveralAddressesEmptyThePopup)
{
    // The stored text is in lower case while the popup row reads Vertical Back, so the match must
    // ignore case. The layer is emptied for both fixtures before B gets its own, which leaves
    // exactly two distinct values.
    sql(QStringLiteral("UPDATE Fixtures SET Mounting = 'vertical back', ConsolePatchLayer = ''"));
    sql(QStringLiteral("UPDATE Fixtures SET ConsolePatchLayer = 'Layer B' WHERE UUID = 'B'"));
    columns("Unit Number,Address,Mounting,Console Patch Layer");
    refresh();
    KEPopupMenu& popup = *view().popmEditPopup();

    select({0}, QStringLiteral("Mounting"));
    EXPECT_EQ(popup.currentText(), QStringLiteral("Vertical Back"));
    // The popup still holds the Mounting rows at this point, so a count of 0 shows that they were
    // removed and not just disabled.
    select({0, 1}, QStringLiteral("Address"));
    EXPECT_FALSE(popup.isEnabled());
    EXPECT_EQ(popup.count(), 0);

    // Every distinct layer is offered, the empty one included.
    select({1}, QStringLiteral("Console Patch Layer"));
    QStringList rows = popupRows();
    // Sorting keeps the check independent of the order in which the layers are offered.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"", "Layer B"}));
    EXPECT_EQ(popup.currentText(), QStringLiteral("Layer B"));
}

TEST_F(RigCellEditors, PopupPicksWriteEverySelectedFixture)
{
    OneProfileLibrary library(modesProfile());
    select({0, 1}, QStringLiteral("DMX Mode"));
    EXPECT_EQ(popupRows(), (QStringList{"Std", "R&D"}));
    EXPECT_EQ(view().popmEditPopup()->currentIndex(), 0);
    // Changing the index acts as the user's pick: the new values are read from the database right
    // after it. R&D is the second mode, so its count of 24 must be written along with the name.
    view().popmEditPopup()->setCurrentIndex(1);
    auto rs = show().SQLSelect(QStringLiteral("SELECT DMXProfile, NumDMXChans FROM Fixtures ORDER BY UUID"));
    for (int n = 0; n < 2; ++n, rs->MoveNext()) {
        EXPECT_EQ(rs->FieldText(QStringLiteral("DMXProfile")), QStringLiteral("R&D"));
        EXPECT_EQ(rs->FieldText(QStringLiteral("NumDMXChans")), QStringLiteral("24"));
    }
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit DMX Mode"));

    select({1}, QStringLiteral("System"));
    EXPECT_EQ(popupRows(), (QStringList{"Main", "Side"}));
    view().popmEditPopup()->setCurrentIndex(1);
    rs = show().SQLSelect(QStringLiteral("SELECT DMXSystem FROM Fixtures ORDER BY UUID"));
    // Only row 1 was selected, so A keeps system 1. B gets 2, the System_Number of Side, and not
    // the name shown in the popup.
    EXPECT_EQ(rs->FieldText(QStringLiteral("DMXSystem")), QStringLiteral("1"));
    rs->MoveNext();
    EXPECT_EQ(rs->FieldText(QStringLiteral("DMXSystem")), QStringLiteral("2"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit System cell"));

    select({0, 1}, QStringLiteral("Lens"));
    EXPECT_EQ(popupRows(), (QStringList{"Narrow", "Wide"}));
    EXPECT_FALSE(view().editEditField()->isEnabled());
    view().popmEditPopup()->setCurrentIndex(1);
    rs = show().SQLSelect(QStringLiteral("SELECT FrontLens FROM Fixtures WHERE FrontLens = 'Wide'"));
    // A null record set counts as 0 rows, so a missing result fails the check instead of crashing
    // the test.
    EXPECT_EQ(rs ? rs->RecordCount() : 0, 2);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Lens cells"));

    // Fixtures of two types have no list of lenses in common.
    sql(QStringLiteral("UPDATE Fixtures SET FixtureType = 'Wash' WHERE UUID = 'B'"));
    select({0, 1}, QStringLiteral("Lens"));
    EXPECT_FALSE(view().popmEditPopup()->isEnabled());
    EXPECT_EQ(view().popmEditPopup()->count(), 0);
}

TEST_F(RigCellEditors, ListColumnsOfferTheirRowsAndWriteThePick)
{
    OneProfileLibrary library(modesProfile());
    // The load for Wash sits between the two for Spot, so the expected list of Gobos A and Gobos B
    // holds only if the rows are filtered by profile name.
    sql(QStringLiteral("INSERT INTO WheelLoad (WheelLoad_Name, WheelLoad_ProfileName) VALUES ('Gobos A', 'Spot'), "
                       "('Other', 'Wash'), ('Gobos B', 'Spot')"));
    sql(QStringLiteral("UPDATE Fixtures SET Position = 'FOH', Orientation = 'Arrow US', Lamp = 'Halogen'"));
    // The two positions differ, which lets the loop below check that the popup follows the cell of
    // row 0, FOH, when both rows are selected.
    sql(QStringLiteral("UPDATE Fixtures SET Position = 'Pipe 1' WHERE UUID = 'B'"));
    columns("Lamp,Gobo/Colour Load,Position,Orientation");
    refresh();
    QLineEdit& field = *view().editEditField();
    KEPopupMenu& popup = *view().popmEditPopup();

    struct Case {
        const char* column;
        const char* field;
        // An empty list means that the rows are not compared; the expected preselection is then
        // looked up from the cell text and the preselected value is ignored.
        QStringList rows;
        int preselected;
        bool typed; // the edit field stays open beside the popup
        const char* pick;
    };
    const QList<Case> cases = {
        {"Lamp", "Lamp", {"HPL", "Halogen"}, 1, false, "HPL"},
        {"Gobo/Colour Load", "WheelLoad", {"Gobos A", "Gobos B"}, -1, false, "Gobos B"},
        {"Orientation", "Orientation", {}, -1, true, "Display OP"},
        {"Position", "Position", {}, -1, true, "Pipe 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        select({0, 1}, QString::fromLatin1(c.column));
        EXPECT_TRUE(popup.isEnabled());
        if (!c.rows.isEmpty()) {
            EXPECT_EQ(popupRows(), c.rows);
        }
        EXPECT_EQ(field.isEnabled(), c.typed);
        if (c.typed) {
            EXPECT_EQ(field.maxLength(), 60);
        }
        const QString current = grid().CellText(0, view().GetFixturesListColumnByName(QString::fromLatin1(c.column)));
        const int preselected = c.rows.isEmpty() ? int(popupRows().indexOf(current)) : c.preselected;
        // Without this check a text missing from the popup would give -1, which would agree with a
        // popup that has nothing chosen.
        if (c.rows.isEmpty()) {
            EXPECT_GE(preselected, 0) << current.toStdString();
        }
        EXPECT_EQ(popup.currentIndex(), preselected);
        // With the history emptied, the undo text checked below can come only from this pick.
        CommandHistory::ClearCommandHistory();
        const QString picked = QString::fromLatin1(c.pick);
        popup.setCurrentIndex(int(popupRows().indexOf(picked)));
        // The column name is put into the statement because a placeholder can stand only for a
        // value; the picked text is bound. For Position, B already holds Pipe 1, so a count of 2
        // proves that A was written too.
        auto rs = show()
                      .Prepare(QStringLiteral("SELECT UUID FROM Fixtures WHERE %1 = ?").arg(QLatin1String(c.field)))
                      ->SQLSelect({picked});
        EXPECT_EQ(rs ? rs->RecordCount() : 0, 2) << picked.toStdString();
        EXPECT_EQ(field.text(), picked);
        EXPECT_EQ(field.selectedText(), c.typed ? picked : QString());
        EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit %1 cells").arg(QLatin1String(c.column)));
    }
    // The 24 orientations, connectors first.
    select({0}, QStringLiteral("Orientation"));
    EXPECT_EQ(popup.count(), 24);
    EXPECT_EQ(popup.itemText(0), QStringLiteral("Connector SL"));
    EXPECT_EQ(popup.itemText(23), QStringLiteral("Arrow OP"));

    // The fixture's own type decides the lists; two types share none.
    sql(QStringLiteral("UPDATE Fixtures SET FixtureType = 'Wash' WHERE UUID = 'B'"));
    for (const char* column : {"Lamp", "Gobo/Colour Load"}) {
        select({0, 1}, QString::fromLatin1(column));
        EXPECT_FALSE(popup.isEnabled()) << column;
        EXPECT_EQ(popup.count(), 0) << column;
    }
    // The library was given only the Spot profile, yet B alone still gets its list, because the
    // load named Other is stored under Wash in WheelLoad.
    select({1}, QStringLiteral("Gobo/Colour Load"));
    EXPECT_EQ(popupRows(), QStringList{QStringLiteral("Other")});
}

// A profile whose lists try the preselection: a default lens and internal
// lens, a mode named twice and one in capitals, a bay 1 with a default item,
// a bay 2 without one.
DatabaseRecord preselectionProfile()
{
    DatabaseRecord r;
    r.Column("Name", "Spot");
    r.Column("UUID", "SPOT-LIB");
    // The first element names std::pair to fix the element type, which the bare braces after it
    // cannot do. The channel counts are 8 times the slot, so the two modes named Dup differ, with
    // 24 and 32.
    for (const auto& [n, mode] : {std::pair{1, "Std"}, {2, "EXT"}, {3, "Dup"}, {4, "Dup"}}) {
        r.Column(QStringLiteral("Control_DMXModeName%1").arg(n), mode);
        r.IntegerColumn(QStringLiteral("Control_DMXModeChans%1").arg(n), 8 * n);
    }
    r.Column("Optical_FrontLensName1", "Narrow");
    r.BooleanColumn("Optical_FrontLensDefault1", true);
    r.Column("Optical_FrontLensName2", "Wide");
    r.Column("Optical_InternalLensName1", "IL1");
    r.BooleanColumn("Optical_InternalLensDefault1", true);
    r.Column("Optical_InternalLensName2", "IL2");
    // Bay 1 is expected to list its default first and then the optional items: Iris std is row 0,
    // Iris X row 1 and Iris B row 2. In bay 2, Frame is the only item.
    r.Column("Bay_DefaultItem1", "Iris std");
    r.Column("Bay_OptionalItemA1", "Iris X");
    r.Column("Bay_OptionalItemB1", "Iris B");
    r.Column("Bay_OptionalItemA2", "Frame");
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

struct PreselectionCase {
    // Printed with a failure through SCOPED_TRACE, so it states the rule the case checks.
    const char* name;
    const char* column; // the grid column clicked
    const char* field;  // the Fixtures column it shows
    const char* stored; // the cell's text
    int preselected;    // the row chosen when the popup comes up; -1 none
    const char* pick;   // the row the user then clicks
};

// The popup comes up with the row the cell's text names chosen, and a click
// on a row writes it, also on a row a profile flags as its default.
TEST_F(RigCellEditors, ProfilePopupsPreselectTheCellsTextAndWriteTheRowClicked)
{
    OneProfileLibrary library(preselectionProfile());
    columns("Lens,Internal Lens,Option Bay 1,Option Bay 2,DMX Mode");
    // An unmatched text is treated differently by column: lens popups choose nothing even with a
    // flagged default, while bay 1 falls back to its default in row 0. Dup matches rows 2 and 3,
    // and row 3 is expected. Each pick differs from the preselected row, so the value read back
    // must come from the click.
    const PreselectionCase cases[] = {
        {"an empty lens cell chooses no row, not the default", "Lens", "FrontLens", "", -1, "Narrow"},
        {"a lens the profile does not hold chooses none", "Lens", "FrontLens", "Zoom", -1, "Wide"},
        {"an internal lens in other letters chooses it", "Internal Lens", "InternalLens", "il2", 1, "IL1"},
        {"an empty internal lens cell chooses no row", "Internal Lens", "InternalLens", "", -1, "IL1"},
        {"a bay 1 item the profile no longer holds falls back to the default", "Option Bay 1", "Bay1Option", "Iris Y", 0,
         "Iris X"},
        {"a bay 1 optional item chooses it", "Option Bay 1", "Bay1Option", "iris b", 2, "Iris std"},
        {"bay 2 without a default and no match chooses none", "Option Bay 2", "Bay2Option", "Gone", -1, "Frame"},
        {"a mode in other letters chooses it", "DMX Mode", "DMXProfile", "ext", 1, "Std"},
        {"of two modes of one name the later is chosen", "DMX Mode", "DMXProfile", "Dup", 3, "EXT"},
    };
    for (const PreselectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case stores its own starting text first, so it does not depend on what the case
        // before it picked. Only A is changed, and it is expected in grid row 0.
        auto set = show().Prepare(QStringLiteral("UPDATE Fixtures SET %1 = ? WHERE UUID = 'A'").arg(QLatin1String(c.field)));
        ASSERT_TRUE(set && set->SQLExecute({QString::fromLatin1(c.stored)}));
        refresh();
        ClickCell(&view(), "listFixture", 0, view().GetFixturesListColumnByName(QString::fromLatin1(c.column)));
        KEPopupMenu& popup = *view().popmEditPopup();
        ASSERT_TRUE(popup.isEnabled());
        EXPECT_EQ(popup.currentIndex(), c.preselected) << popup.currentText().toStdString();

        ChoosePopupEntry(&view(), "popmEditPopup", QString::fromLatin1(c.pick));
        auto rs = show().SQLSelect(QStringLiteral("SELECT %1 FROM Fixtures WHERE UUID = 'A'").arg(QLatin1String(c.field)));
        // Stops before the field is read if no row came back. The query selects a single column,
        // which IdxField() addresses as 1.
        ASSERT_TRUE(rs && !rs->AfterLastRow());
        EXPECT_EQ(rs->IdxField(1)->StringValue().toStdString(), c.pick);
    }
}

// In click patch a titled column leaves the editors as the last cell left
// them, only its popup disabled; a column with no block still resets them, and
// the Fixture Number gets its field.
TEST_F(RigCellEditors, ClickPatchKeepsTheEditFieldAndDisablesOnlyThePopup)
{
    columns("Unit Number,Fixture Type,Weight,Fixture Number,Mounting");
    refresh();
    QLineEdit& field = *view().editEditField();
    KEPopupMenu& popup = *view().popmEditPopup();
    select({0}, QStringLiteral("Unit Number"));
    ASSERT_TRUE(field.isEnabled());
    view().SetInClickPatch(true);
    select({1}, QStringLiteral("Fixture Type"));
    // The field is still open with the limit of 10 from Unit Number, though Fixture Type alone
    // would close it. Only its text follows the newly selected cell.
    EXPECT_TRUE(field.isEnabled());
    EXPECT_EQ(field.maxLength(), 10);
    EXPECT_EQ(field.text(), QStringLiteral("Spot"));
    EXPECT_FALSE(popup.isEnabled());
    EXPECT_TRUE(grid().hasFocus());

    // Click patch is switched off for a moment so that Mounting can fill and enable the popup
    // normally, which gives the next step a different state to carry over.
    view().SetInClickPatch(false);
    select({0}, QStringLiteral("Mounting"));
    ASSERT_TRUE(popup.isEnabled());
    view().SetInClickPatch(true);
    select({1}, QStringLiteral("Unit Number"));
    EXPECT_FALSE(popup.isEnabled());
    // The 7 rows are left over from Mounting, and the field stays closed as Mounting left it,
    // although Unit Number would open it outside click patch.
    EXPECT_EQ(popup.count(), 7);
    EXPECT_FALSE(field.isEnabled());
    EXPECT_EQ(field.text(), QStringLiteral("7"));

    select({1}, QStringLiteral("Weight"));
    EXPECT_FALSE(field.isEnabled());
    EXPECT_FALSE(popup.isEnabled());
    EXPECT_EQ(popup.count(), 0);

    select({1}, QStringLiteral("Fixture Number"));
    EXPECT_TRUE(field.isEnabled());
    EXPECT_TRUE(field.hasFocus());
    // Opening the field for Fixture Number must not end click patch.
    EXPECT_TRUE(view().InClickPatch());
    view().SetInClickPatch(false);
}

// A popup column takes no length limit over from the column before it: the
// edit field shows the cell's whole text.
TEST_F(RigCellEditors, APopupColumnShowsTheWholeCellTextAfterALimitedColumn)
{
    OneProfileLibrary library(modesProfile());
    // Both new texts are longer than the 10 characters Unit Number allows: 16 for the mode and 19
    // for the system. QLineEdit cuts text to its maximum length, so a limit carried over would
    // show.
    sql(QStringLiteral("UPDATE Fixtures SET DMXProfile = 'Extended Mode 24'"));
    sql(QStringLiteral("UPDATE Systems SET System_Name = 'Side Of Stage Tower' WHERE System_Number = 1"));
    // The system names changed behind the window's back, so its array is rebuilt before the grid
    // is refreshed.
    window->BuildDMXSystemArray();
    refresh();
    for (const char* column : {"DMX Mode", "System"}) {
        SCOPED_TRACE(column);
        // Each pass goes through Unit Number again to put the limit of 10 in place before the
        // popup column is selected.
        select({0}, QStringLiteral("Unit Number"));
        ASSERT_EQ(view().editEditField()->maxLength(), 10);
        select({0}, QString::fromLatin1(column));
        EXPECT_FALSE(view().editEditField()->isEnabled());
        EXPECT_EQ(view().editEditField()->text(),
                  grid().CellText(0, view().GetFixturesListColumnByName(QString::fromLatin1(column))));
        // Guards the comparison above, which a short cell text would pass even with the old limit
        // still set.
        EXPECT_GT(view().editEditField()->text().size(), 10);
    }
}

} // namespace
