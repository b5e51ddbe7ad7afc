/*
 * Drives the Manage Fixture Types dialog, and the writing behind it, against a test show and a
 * two-profile library. A test seeds fixtures and opens the dialog through the window's menu. It
 * then picks a row and popup entries as a user would, presses Assign and OK, and reads the
 * Fixtures table back to see what was stored. Further tests call the writing function directly
 * with hand-built rows, which lets them check its row count and errors. SetUp must have filled the
 * library and the profile cache before a dialog opens, because rows are marked and popups are
 * filled from library profiles.
 */
#include "RigShowFixture.h"

#include "commands/CmdModifyFixtures.h"
#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListRow.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "rig/fixturetypes/FixtureTypeAssignmentRow.h"
#include "platform/widgets/FwListBox.h"
#include "rig/fixturetypes/dlogManageFixtureTypes.h"
#include "support/CaptionFit.h"
#include "support/HeldRead.h"
#include "support/OneProfileLibrary.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

#include <sqlite3.h>

#include <functional>

namespace {

// Two modes with different channel counts, 16 and 30, let a test tell from NumDMXChans alone which
// mode was applied. The profile names front lenses and a first bay but no internal lens, so the
// internal lens popup has to stay disabled when a row of this type is clicked.
DatabaseRecord spot700()
{
    DatabaseRecord r;
    r.Column("Name", "Spot 700");
    r.Column("Manufacturer", "A&B Lighting");
    r.Column("UUID", "SPOT700-LIB");
    r.Column("Control_DMXModeName1", "Std");
    r.IntegerColumn("Control_DMXModeChans1", 16);
    r.BooleanColumn("Control_DMXModeDefault1", true);
    r.Column("Control_DMXModeName2", "Ext");
    r.IntegerColumn("Control_DMXModeChans2", 30);
    r.Column("Optical_FrontLensName1", "Narrow");
    r.BooleanColumn("Optical_FrontLensDefault1", true);
    r.Column("Optical_FrontLensName2", "Wide");
    r.BooleanColumn("Bay_HasBay1", true);
    r.Column("Bay_DefaultItem1", "Iris");
    r.Column("Bay_OptionalItemA1", "Frost");
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

// The second mode sits in slot 15 with slots 2 to 14 left empty. A mode search that stops at the
// first unnamed slot would miss "Extended" and its 24 channels.
DatabaseRecord wash1200()
{
    DatabaseRecord r;
    r.Column("Name", "Wash 1200");
    r.Column("Manufacturer", "Big Wash");
    r.Column("UUID", "WASH1200-LIB");
    r.Column("Control_DMXModeName1", "Basic");
    r.IntegerColumn("Control_DMXModeChans1", 10);
    r.BooleanColumn("Control_DMXModeDefault1", true);
    r.Column("Control_DMXModeName15", "Extended");
    r.IntegerColumn("Control_DMXModeChans15", 24);
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

// The two profiles in the library; the show holds Spot 700 in two modes and a
// type that differs from it only in letter case.
class FixtureTypeAssignment : public RigShowTest {
protected:
    // Order matters here. The base class provides the window and the show, the library must exist
    // before the second profile goes in, and the profile cache is built once both profiles are
    // there. The modified flag is cleared last, so a test that later finds it set knows its own
    // actions did it. S3 and S4 share type and mode, so the four fixtures give three rows in the
    // dialog.
    void SetUp() override
    {
        RigShowTest::SetUp();
        RigWindowLinks::Install();
        library = std::make_unique<OneProfileLibrary>(spot700());
        ASSERT_TRUE(library->db->InsertRecord("FixtureProfiles", wash1200()));
        ProfileCacheTools::CreateProfileCache();
        add("S1", "Spot 700", "Ext", 30);
        add("S2", "Spot 700", "Std", 16);
        add("S3", "spot 700", "", 12);
        add("S4", "spot 700", "", 12);
        columns("Channel,Fixture Type,DMX Mode");
        refresh();
        window->SetContentsChanged(false);
    }
    // Releases the library before the base class takes down the show and window, the reverse of
    // the order in SetUp.
    void TearDown() override
    {
        library.reset();
        RigShowTest::TearDown();
    }
    // Type and mode are QVariants so that a test can store NULL as well as empty text. The "Old
    // lens", "Old bay" and "Console" values are markers: if one is still there after OK, that
    // column was not written.
    void add(const QString& uuid, const QVariant& type, const QVariant& mode, int slots)
    {
        fixture({"UUID", "FixtureType", "DMXProfile", "NumDMXChans", "FrontLens", "Bay1Option", "ConsoleFixtureProfile",
                 "ChangedFields"},
                {uuid, type, mode, slots, "Old lens", "Old bay", "Console", QString()});
    }
    // Gives "?" when no fixture has the UUID, so a missing fixture cannot pass for one whose
    // column is empty.
    QString value(const QString& uuid, const QString& column)
    {
        auto rs = show().Prepare(QStringLiteral("SELECT * FROM Fixtures WHERE UUID = ?"))->SQLSelect({uuid});
        return rs && rs->RecordCount() ? rs->FieldText(column) : QStringLiteral("?");
    }
    // "type/mode" of a fixture.
    QString typeOf(const QString& uuid) { return value(uuid, "FixtureType") + '/' + value(uuid, "DMXProfile"); }
    // Matches the type exactly, letter case included, since "Spot 700" and "spot 700" are separate
    // rows. The mode is compared with the value kept under Qt::UserRole and not with the shown
    // text, so a row can still be found after its visible mode was assigned or cleared. Returns -1
    // when no row fits.
    int rowOf(const dlogManageFixtureTypes& d, const QString& type, const QString& storedMode)
    {
        for (int r = 0; r < d.listFixtures->rowCount(); ++r)
            if (d.listFixtures->item(r, 0)->text() == type && d.listFixtures->item(r, 2)->data(Qt::UserRole) == storedMode)
                return r;
        return -1;
    }
    // Sends a real mouse click to the centre of the cell, so the dialog reacts as it does for a
    // user and loads the row into the popups. The cell has to be laid out and in view for the
    // position to hit it.
    static void click(dlogManageFixtureTypes& d, int row, int column = 0)
    {
        QTableWidget* list = d.listFixtures;
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Selecting by index lets the dialog react and refill the popups that depend on this one, so
    // callers choose manufacturer, then type, then mode. A text that is not offered fails the
    // assertion, but that leaves only this helper, and the calling test carries on.
    static void choose(KEPopupMenu* popup, const QString& text)
    {
        const int i = popup->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        popup->setCurrentIndex(i);
    }
    // A row's assignment written straight into the list, as Assign leaves it.
    static void assign(dlogManageFixtureTypes& d, int row, const QString& type, const QString& mode)
    {
        // Only the shown text is replaced. The stored mode under Qt::UserRole in column 2 stays,
        // and with it the pair that tells which fixtures the row stands for.
        d.listFixtures->item(row, 1)->setText(type);
        d.listFixtures->item(row, 2)->setText(mode);
    }
    // Opens the dialog from the Manage menu and drives it while it is shown.
    void open(const std::function<void(dlogManageFixtureTypes&)>& drive)
    {
        bool seen = false;
        // The menu call below does not return until the dialog closes, so the driving code is
        // queued first and runs inside the dialog's own event loop. Capturing locals by reference
        // works because this function is still waiting in that call while the lambda runs.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<dlogManageFixtureTypes*>(QApplication::activeModalWidget());
            // A failed assertion here leaves only the lambda. The flag then stays false, and the
            // check after the menu call fails the test as well.
            ASSERT_TRUE(dialog);
            seen = true;
            EXPECT_TRUE(ModalWorkGuard::IsHeld());
            drive(*dialog);
            // A drive that neither pressed OK nor cancelled leaves the dialog up. It is rejected
            // here so that the menu call can return and the test can end.
            if (dialog->isVisible())
                dialog->reject();
        });
        window->Menu_ManageFixtureTypes();
        EXPECT_TRUE(seen);
    }

    std::unique_ptr<OneProfileLibrary> library;
};

// Looks first at a dialog that is constructed but not shown: no rows, blank headings, extra
// controls disabled. Headings appear once the dialog is opened through the menu, while the popups
// stay empty until a row is clicked.
TEST_F(FixtureTypeAssignment, TheWindowBeforeAndAfterItOpens)
{
    dlogManageFixtureTypes d(window);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Manage Fixture Types"));
    EXPECT_EQ(d.size(), QSize(735, 433));
    EXPECT_EQ(d.listFixtures->rowCount(), 0);
    int shown = 0;
    // Counts visible columns only. The list has further hidden ones that carry a row's lens and
    // bay choices, for example column 3 for the front lens.
    for (int c = 0; c < d.listFixtures->columnCount(); ++c)
        if (!d.listFixtures->isColumnHidden(c)) {
            ++shown;
            EXPECT_EQ(d.listFixtures->horizontalHeaderItem(c)->text(), QString());
        }
    EXPECT_EQ(shown, 3);
    // A framed list with the default grid (none), the default row height and
    // columns the user may drag; a vertical scroll bar only when needed.
    EXPECT_NE(d.listFixtures->frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(d.listFixtures->showGrid());
    EXPECT_EQ(d.listFixtures->verticalHeader()->defaultSectionSize(), FwListBox(nullptr).RowHeight());
    EXPECT_EQ(d.listFixtures->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_EQ(d.listFixtures->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(d.listFixtures->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (QWidget* w : std::initializer_list<QWidget*>{d.popmLens, d.popmInternalLens, d.popmOptionBay1, d.popmOptionBay2,
                                                      d.StaticText4, d.StaticText5, d.StaticText6, d.StaticText7})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(d.ckbxCopyType->isChecked());
    EXPECT_FALSE(d.ckbxSelectedChannelsOnly->isChecked());

    open([&](dlogManageFixtureTypes& o) {
        EXPECT_TRUE(CaptionsFit(&o));
        EXPECT_LT(o.pushOK->x(), o.pushCancel->x());
        EXPECT_EQ(o.listFixtures->horizontalHeaderItem(0)->text(), QStringLiteral("Fixture Type"));
        EXPECT_EQ(o.listFixtures->horizontalHeaderItem(1)->text(), QStringLiteral("Current"));
        EXPECT_EQ(o.listFixtures->horizontalHeaderItem(2)->text(), QStringLiteral("DMX Mode"));
        EXPECT_EQ(o.popmManufacturer->count(), 0);
        // Escape closes the dialog from inside the drive, and the check after it shows that
        // looking without assigning does not mark the show as modified.
        QTest::keyClick(&o, Qt::Key_Escape);
    });
    EXPECT_FALSE(window->ContentsChanged());
}

// Bold marks a type the library holds under exactly that spelling, and such a row starts with its
// own type and mode as the assignment. Italic marks one it lacks, and that row starts empty. "spot
// 700" is therefore italic with nothing filled in, although "Spot 700" is in the library.
TEST_F(FixtureTypeAssignment, TheListMarksWhatTheLibraryHolds)
{
    open([&](dlogManageFixtureTypes& d) {
        ASSERT_EQ(d.listFixtures->rowCount(), 3);
        // There is one row for each pair of type and stored mode, so Spot 700 appears twice while
        // S3 and S4 share a row.
        const int ext = rowOf(d, "Spot 700", "Ext"), std = rowOf(d, "Spot 700", "Std"), lower = rowOf(d, "spot 700", "");
        ASSERT_GE(ext, 0);
        ASSERT_GE(std, 0);
        ASSERT_GE(lower, 0);
        for (int r : {ext, std}) {
            EXPECT_TRUE(d.listFixtures->item(r, 0)->font().bold());
            EXPECT_FALSE(d.listFixtures->item(r, 0)->font().italic());
            EXPECT_EQ(d.listFixtures->item(r, 1)->text(), QStringLiteral("Spot 700"));
        }
        EXPECT_EQ(d.listFixtures->item(ext, 2)->text(), QStringLiteral("Ext"));
        EXPECT_TRUE(d.listFixtures->item(lower, 0)->font().italic());
        EXPECT_FALSE(d.listFixtures->item(lower, 0)->font().bold());
        EXPECT_EQ(d.listFixtures->item(lower, 1)->text(), QString());
        EXPECT_EQ(d.listFixtures->item(lower, 2)->text(), QString());

        // A click on the Ext row shows its choice, the maker with one "&".
        click(d, ext, 2);
        EXPECT_EQ(d.popmManufacturer->currentText(), QStringLiteral("A&B Lighting"));
        EXPECT_EQ(d.popmFixtureType->currentText(), QStringLiteral("Spot 700"));
        EXPECT_EQ(d.popmDMXMode->currentText(), QStringLiteral("Ext"));
        EXPECT_EQ(d.popmLens->currentText(), QStringLiteral("Narrow")); // the default
        EXPECT_TRUE(d.popmLens->isEnabled());
        EXPECT_EQ(d.popmOptionBay1->currentText(), QStringLiteral("Iris"));
        EXPECT_FALSE(d.popmInternalLens->isEnabled());
        EXPECT_FALSE(d.StaticText5->isEnabled()); // the captions stay as they started

        // Another lens assigned to the row shows again on the next click.
        choose(d.popmLens, "Wide");
        // A popup choice reaches the row only through Assign. Clicking another row and coming back
        // proves that "Wide" was kept in the list and is not just left over in the popup, which
        // had shown the default "Narrow" before.
        d.bevlAssign->click();
        click(d, lower);
        // A row without an assignment selects no manufacturer but still offers both, so the user
        // can start choosing from there.
        EXPECT_EQ(d.popmManufacturer->currentIndex(), -1);
        EXPECT_EQ(d.popmManufacturer->count(), 2);
        EXPECT_FALSE(d.popmLens->isEnabled());
        click(d, ext);
        EXPECT_EQ(d.popmLens->currentText(), QStringLiteral("Wide"));
        EXPECT_EQ(d.listFixtures->item(ext, 3)->text(), QStringLiteral("Wide"));

        // Clear keeps the type, its marking and its stored mode.
        d.bevlClear->click();
        // Columns 1 to 6 are the assignment and all go blank. Column 0 and the stored mode
        // identify the row's fixtures, so they have to survive for the row to be assigned again.
        for (int c = 1; c < 7; ++c)
            EXPECT_EQ(d.listFixtures->item(ext, c)->text(), QString()) << c;
        EXPECT_TRUE(d.listFixtures->item(ext, 0)->font().bold());
        EXPECT_EQ(d.listFixtures->item(ext, 2)->data(Qt::UserRole).toString(), QStringLiteral("Ext"));
    });
}

TEST_F(FixtureTypeAssignment, SelectedChannelsOnlyRebuildsTheList)
{
    grid().SelectNone();
    // The selection is made in the rig grid before the dialog opens, and the checkbox reads it
    // from there. S2 is the only Spot 700 in mode Std, which makes the filtered list easy to
    // recognise.
    grid().CellSelected(uuids().indexOf("S2"), 1, true);
    open([&](dlogManageFixtureTypes& d) {
        const int lower = rowOf(d, "spot 700", "");
        click(d, lower);
        choose(d.popmManufacturer, "Big Wash");
        choose(d.popmFixtureType, "Wash 1200");
        d.bevlAssign->click();
        EXPECT_EQ(d.listFixtures->item(lower, 1)->text(), QStringLiteral("Wash 1200"));
        // No mode was chosen, so the row takes the profile's default, "Basic", as soon as the type
        // is picked.
        EXPECT_EQ(d.listFixtures->item(lower, 2)->text(), QStringLiteral("Basic"));

        d.ckbxSelectedChannelsOnly->setChecked(true);
        ASSERT_EQ(d.listFixtures->rowCount(), 1);
        EXPECT_EQ(d.listFixtures->item(0, 2)->data(Qt::UserRole).toString(), QStringLiteral("Std"));
        d.ckbxSelectedChannelsOnly->setChecked(false);
        ASSERT_EQ(d.listFixtures->rowCount(), 3);
        // The row is looked up again because ticking and unticking rebuilt the list, so the
        // earlier index can no longer be relied on. The rebuild reads the show afresh, and an
        // assignment not yet confirmed with OK is lost.
        EXPECT_EQ(d.listFixtures->item(rowOf(d, "spot 700", ""), 1)->text(), QString()); // discarded
        EXPECT_TRUE(d.listFixtures->selectedItems().isEmpty());

        // Nothing selected in the rig view: every fixture's types.
        grid().SelectNone();
        d.ckbxSelectedChannelsOnly->setChecked(true);
        EXPECT_EQ(d.listFixtures->rowCount(), 3);
    });
}

TEST_F(FixtureTypeAssignment, OKWritesTheItalicRowOutsideTheHistory)
{
    // Puts one step in the history so that the test can see it disappear. Assignments are written
    // without an undo step of their own, and the older steps are dropped along with the message
    // checked below.
    CommandHistory::PushUndoCommand(std::make_shared<CmdModifyFixtures>(nullptr));
    open([&](dlogManageFixtureTypes& d) {
        const int lower = rowOf(d, "spot 700", "");
        click(d, lower);
        choose(d.popmManufacturer, "Big Wash");
        choose(d.popmFixtureType, "Wash 1200");
        choose(d.popmDMXMode, "Extended");
        d.bevlAssign->click();
        // With this ticked, OK puts the fixture's old type name into ConsoleFixtureProfile. S3 and
        // S4 go from "Console" to "spot 700", while S1, whose row was left as it was, keeps
        // "Console".
        d.ckbxCopyType->setChecked(true);
        d.pushOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    for (const char* uuid : {"S3", "S4"}) {
        SCOPED_TRACE(uuid);
        const QString u = QString::fromLatin1(uuid);
        EXPECT_EQ(typeOf(u), QStringLiteral("Wash 1200/Extended"));
        EXPECT_EQ(value(u, "NumDMXChans"), QStringLiteral("24"));
        EXPECT_EQ(value(u, "ConsoleFixtureProfile"), QStringLiteral("spot 700"));
        EXPECT_EQ(value(u, "FrontLens"), QStringLiteral("Old lens")); // empty lens: kept
        EXPECT_EQ(value(u, "ChangedFields"), QString());
    }
    EXPECT_EQ(typeOf("S1"), QStringLiteral("Spot 700/Ext"));
    EXPECT_EQ(value("S1", "ConsoleFixtureProfile"), QStringLiteral("Console"));
    // The assigned profile is also copied into the show's own profile table, once, even though two
    // fixtures took the type.
    auto copied = show().SQLSelect(QStringLiteral("SELECT Name FROM Profile_FixtureProfiles WHERE Name = 'Wash 1200'"));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->RecordCount(), 1);
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("Fixture type assignments cannot be undone. The undo history has been cleared.")});
    EXPECT_EQ(cell(uuids().indexOf("S3"), "Fixture Type"), QStringLiteral("Wash 1200"));
}

// A type the library lacks, given the library's spelling of its own name and
// the mode its fixtures already have, takes the library's type and channels.
TEST_F(FixtureTypeAssignment, AnItalicRowGivenItsOwnNameAndModeIsWritten)
{
    // Gives the two fixtures a mode that the library profile also has, so the assignment below
    // differs from what is stored only in the letter case of the type. On a row marked as held by
    // the library that would count as no change. On this italic row it must be written, and the
    // channels go from 12 to 16.
    sql("UPDATE Fixtures SET DMXProfile = 'Std' WHERE UUID IN ('S3','S4')");
    open([&](dlogManageFixtureTypes& d) {
        const int lower = rowOf(d, "spot 700", "Std");
        ASSERT_GE(lower, 0);
        EXPECT_EQ(d.listFixtures->item(lower, 1)->text(), QString());
        click(d, lower);
        choose(d.popmManufacturer, "A&B Lighting");
        choose(d.popmFixtureType, "Spot 700");
        choose(d.popmDMXMode, "Std");
        d.bevlAssign->click();
        d.pushOK->click();
    });
    for (const char* uuid : {"S3", "S4"}) {
        SCOPED_TRACE(uuid);
        EXPECT_EQ(typeOf(QString::fromLatin1(uuid)), QStringLiteral("Spot 700/Std"));
        EXPECT_EQ(value(QString::fromLatin1(uuid), "NumDMXChans"), QStringLiteral("16"));
    }
    EXPECT_EQ(typeOf("S1"), QStringLiteral("Spot 700/Ext"));
    EXPECT_TRUE(window->ContentsChanged());
}

TEST_F(FixtureTypeAssignment, OKWithoutAssignmentsWritesNothing)
{
    CommandHistory::PushUndoCommand(std::make_shared<CmdModifyFixtures>(nullptr));
    open([&](dlogManageFixtureTypes& d) {
        // Its own type and mode, lenses notwithstanding, is no change.
        const int ext = rowOf(d, "Spot 700", "Ext");
        // Type names are compared without regard to letter case, so "SPOT 700" in mode Ext is
        // still the row's own assignment. The row is skipped as a whole, and the new lens in
        // column 3 is not stored either.
        d.listFixtures->item(ext, 1)->setText(QStringLiteral("SPOT 700"));
        d.listFixtures->item(ext, 3)->setText(QStringLiteral("Wide"));
        d.pushOK->click();
    });
    EXPECT_EQ(value("S1", "FrontLens"), QStringLiteral("Old lens"));
    EXPECT_FALSE(window->ContentsChanged());
    // The history is cleared only when something was written, so the step pushed at the start is
    // still there and no message appears.
    EXPECT_TRUE(CommandHistory::CanUndo());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

// A commit the database refuses rolls that row back: the others are written
// and no transaction is left open for the next one.
TEST_F(FixtureTypeAssignment, ARefusedCommitIsToldOnceAndRolledBack)
{
    // The foreign key is deferred, so SQLite accepts the trigger's insert of 99, which has no
    // parent, and complains only at COMMIT. The update itself succeeds and the commit fails, which
    // is the path under test. The trigger fires for 'Wash 1200' alone, so just the row holding S1
    // is refused.
    sql("PRAGMA foreign_keys = ON");
    sql("CREATE TABLE Parent (id INTEGER PRIMARY KEY)");
    sql("CREATE TABLE Blocker (p INTEGER REFERENCES Parent(id) DEFERRABLE INITIALLY DEFERRED)");
    sql("CREATE TRIGGER block AFTER UPDATE ON Fixtures WHEN NEW.FixtureType = 'Wash 1200' "
        "BEGIN INSERT INTO Blocker VALUES (99); END");
    open([&](dlogManageFixtureTypes& d) {
        assign(d, rowOf(d, "Spot 700", "Ext"), "Wash 1200", "Basic");
        assign(d, rowOf(d, "Spot 700", "Std"), "Spot 700", "Ext");
        assign(d, rowOf(d, "spot 700", ""), "Spot 700", "Std");
        d.pushOK->click();
    });
    EXPECT_EQ(prompts.messages().size(), 2) << prompts.messages().join('|').toStdString();
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_TRUE(prompts.messages().first().startsWith(QStringLiteral("Unable to change Fixture Type.\n")))
        << prompts.messages().first().toStdString();
    // SQLite leaves the transaction open after a commit that fails on a deferred key. A value of 1
    // means autocommit is back, so the rollback took place. Without it the other rows could not
    // have begun transactions of their own.
    EXPECT_EQ(sqlite3_get_autocommit(show().Handle()), 1);
    EXPECT_EQ(typeOf("S1"), QStringLiteral("Spot 700/Ext"));
    // S1 keeps Ext because its row was refused, while S2 reaches Ext through its own row and gets
    // that mode's 30 channels.
    EXPECT_EQ(typeOf("S2"), QStringLiteral("Spot 700/Ext"));
    EXPECT_EQ(value("S2", "NumDMXChans"), QStringLiteral("30"));
    EXPECT_EQ(typeOf("S3"), QStringLiteral("Spot 700/Std"));
    EXPECT_EQ(value("S3", "NumDMXChans"), QStringLiteral("16"));
    EXPECT_TRUE(window->ContentsChanged());
}

// Another program reading the show holds back the rows' commits: each row is
// rolled back and told, and the dialog stays with the user's choices, so OK
// once the program has ended its read stores them.
TEST_F(FixtureTypeAssignment, RowsTheShowRefusesWhileAnotherProgramReadsStayForTheNextOK)
{
    window->AddProfileToShow(QStringLiteral("Spot 700")); // the rows' only writes are their own
    const QString told = QStringLiteral("Unable to change Fixture Type.\ndatabase is locked");
    // Kept outside the drive so that it can be checked after the dialog is gone.
    bool openAfterRefusal = false;
    open([&](dlogManageFixtureTypes& d) {
        assign(d, rowOf(d, "Spot 700", "Std"), "Spot 700", "Ext");
        assign(d, rowOf(d, "spot 700", ""), "Spot 700", "Std");
        {
            // The read is held only to the end of this block. The first OK runs against it and is
            // refused once for each of the two rows; the second OK comes after the block and meets
            // a free file.
            HeldRead reader(show());
            d.pushOK->click();
            EXPECT_EQ(reader.Refusals(), 2);
        }
        openAfterRefusal = d.isVisible();
        EXPECT_EQ(prompts.messages(), (QStringList{told, told}));
        EXPECT_EQ(typeOf("S2"), QStringLiteral("Spot 700/Std"));
        EXPECT_EQ(typeOf("S3"), QStringLiteral("spot 700/"));
        // Nothing is entered again before this click, so the rows can be stored only if the dialog
        // kept its assignments through the refusal.
        d.pushOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(prompts.messages().count(told), 2);
    EXPECT_EQ(typeOf("S2"), QStringLiteral("Spot 700/Ext"));
    EXPECT_EQ(value("S2", "NumDMXChans"), QStringLiteral("30"));
    EXPECT_EQ(typeOf("S3"), QStringLiteral("Spot 700/Std"));
    EXPECT_EQ(typeOf("S4"), QStringLiteral("Spot 700/Std"));
    EXPECT_EQ(sqlite3_get_autocommit(show().Handle()), 1);
}

// With "selected channels only", a refused OK's rebuild of the rig list keeps
// the selection the next OK reads: only the selected fixture changes, not
// every fixture of its type.
TEST_F(FixtureTypeAssignment, ARefusedOKForTheSelectedChannelsKeepsThemForTheNextOK)
{
    window->AddProfileToShow(QStringLiteral("Spot 700"));
    grid().SelectNone();
    ListRow* row = nullptr;
    // The lookup returns the grid row for the UUID and also fills the pointer, which is then
    // checked so that a failed lookup does not go unnoticed. Only S3 is selected; S4 has the same
    // type and mode and serves as the control.
    grid().CellSelected(view().GetFixturesListRowForDB_UUID(QStringLiteral("S3"), row), 1, true);
    ASSERT_TRUE(row);
    open([&](dlogManageFixtureTypes& d) {
        d.ckbxSelectedChannelsOnly->setChecked(true);
        ASSERT_EQ(d.listFixtures->rowCount(), 1);
        assign(d, 0, "Spot 700", "Std");
        {
            // After the refused OK inside this block S3 must be unchanged. If the selection were
            // lost at that point, the next OK would treat it as no restriction and change S4 as
            // well.
            HeldRead reader(show());
            d.pushOK->click();
        }
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(typeOf("S3"), QStringLiteral("spot 700/"));
        d.pushOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(typeOf("S3"), QStringLiteral("Spot 700/Std"));
    EXPECT_EQ(typeOf("S4"), QStringLiteral("spot 700/"));
}

TEST_F(FixtureTypeAssignment, ManySelectedChannelsAllChange)
{
    // Adds 1600 fixtures of one type and mode, M0001 to M1600, directly in SQL, so the list has to
    // be refreshed before the grid shows them. SQLite limits how many values one statement may
    // bind, so a large selection is worth trying out.
    sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1600) "
        "INSERT INTO Fixtures (UUID, FixtureType, DMXProfile, Channel, ChangedFields) "
        "SELECT printf('M%04d', i), 'Mystery', 'M', 100 + i, '' FROM n");
    refresh();
    grid().SelectNone();
    QStringList selected;
    // Row tags hold the fixture UUIDs, and the leading "M" keeps S1 to S4 out. The loop stops at
    // 1500, leaving 100 fixtures of the same type unselected.
    for (int64_t r = 0; r < grid().Rows() && selected.size() < 1500; ++r)
        if (grid().RowTag(r).toString().startsWith('M')) {
            grid().CellSelected(r, 1, true);
            selected << grid().RowTag(r).toString();
        }
    ASSERT_EQ(selected.size(), 1500);
    open([&](dlogManageFixtureTypes& d) {
        d.ckbxSelectedChannelsOnly->setChecked(true);
        ASSERT_EQ(d.listFixtures->rowCount(), 1);
        assign(d, 0, "Wash 1200", "Basic");
        d.pushOK->click();
    });
    auto rs
        = show().SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Fixtures WHERE FixtureType = 'Wash 1200' AND NumDMXChans = 10"));
    ASSERT_TRUE(rs);
    // IdxField counts columns from 1, so this is the COUNT(*) value. The 10 channels in the query
    // are those of mode "Basic", and the second query finds the 1600 - 1500 = 100 fixtures left
    // alone.
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 1500);
    auto rest = show().SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Fixtures WHERE FixtureType = 'Mystery'"));
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->IdxField(1)->IntegerValue(), 100);
}

// ---- The writing on its own ----

class ApplyAssignments : public FixtureTypeAssignment {
protected:
    // Builds a row as the dialog would hand it over: type and stored mode say which fixtures are
    // meant, current and mode say what they become. Lenses and bays stay empty unless the test
    // sets them, and empty means keep.
    static FixtureTypeAssignmentRow row(const QString& type, const QString& storedMode, const QString& current,
                                        const QString& mode)
    {
        FixtureTypeAssignmentRow r;
        r.fixtureType = type;
        r.storedMode = storedMode;
        r.current = current;
        r.dmxMode = mode;
        // As the list marks it: only the library's own spelling is held there.
        r.inLibrary = type == QLatin1String("Spot 700") || type == QLatin1String("Wash 1200");
        return r;
    }
    // Calls the writing without a dialog, so the count of rows written and the errors can be
    // checked. Without a selection the rows apply to the whole show.
    FixtureTypeAssignmentResult apply(const std::vector<FixtureTypeAssignmentRow>& rows,
                                      const std::optional<QStringList>& selection = std::nullopt)
    {
        return ApplyFixtureTypeAssignments(window->ShowDB(), library->db, rows, selection, false);
    }
};

// Every row finds its fixtures before any is written, so a later row for the
// type an earlier one assigned leaves those fixtures alone.
TEST_F(ApplyAssignments, ARowNeverTakesWhatAnEarlierRowMoved)
{
    add("A1", "A", "M1", 1);
    add("B1", "B", "M2", 2);
    // If each row searched only when its turn came, A1 would first become B/M2, then match the
    // second row and end as C/M3. None of these types is in the library, yet both rows are written
    // without an error.
    const auto result = apply({row("A", "M1", "B", "M2"), row("B", "M2", "C", "M3")});
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(result.rowsWritten, 2);
    EXPECT_EQ(typeOf("A1"), QStringLiteral("B/M2"));
    EXPECT_EQ(typeOf("B1"), QStringLiteral("C/M3"));
}

TEST_F(ApplyAssignments, EachModeAndTheEmptyTypeFindTheirOwnFixtures)
{
    add("U1", "Unknown", "M1", 1);
    add("U2", "Unknown", "M2", 1);
    // One fixture with NULL and one with empty text. An SQL comparison with '' does not match
    // NULL, so both the listing and the writing have to treat the two as equal for the single
    // empty row to reach N1 and E1.
    add("N1", QVariant(), QVariant(), 7);
    add("E1", "", "", 7);
    const std::vector<FixtureTypeAssignmentRow> listed
        = ListFixtureTypeAssignmentRows(window->ShowDB(), library->db, std::nullopt);
    int empty = 0;
    for (const auto& r : listed)
        if (r.fixtureType.isEmpty()) {
            ++empty;
            EXPECT_FALSE(r.inLibrary);
        }
    EXPECT_EQ(empty, 1); // NULL and the empty text are one pair
    const auto result = apply({row("Unknown", "M1", "Spot 700", "Std"), row("Unknown", "M2", "Wash 1200", "extended"),
                               row("", "", "Wash 1200", "Basic")});
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(typeOf("U1"), QStringLiteral("Spot 700/Std"));
    EXPECT_EQ(value("U1", "NumDMXChans"), QStringLiteral("16"));
    // The mode is stored as it was given, in lower case. Only the search for its channel count
    // ignores letter case.
    EXPECT_EQ(typeOf("U2"), QStringLiteral("Wash 1200/extended"));
    EXPECT_EQ(value("U2", "NumDMXChans"), QStringLiteral("24")); // mode 15, letter case ignored
    EXPECT_EQ(typeOf("N1"), QStringLiteral("Wash 1200/Basic"));
    EXPECT_EQ(typeOf("E1"), QStringLiteral("Wash 1200/Basic"));
}

TEST_F(ApplyAssignments, LensesBaysAndSlotCountsChangeOnlyWhenGiven)
{
    // The first row names a mode the profile lacks: the name is stored, but there is no channel
    // count to take, so 16 stays. The second row repeats its own type and mode in other letter
    // case and is skipped, lens included, which is why one row counts as written.
    FixtureTypeAssignmentRow lens = row("Spot 700", "Std", "Spot 700", "Missing mode");
    lens.frontLens = QStringLiteral("Wide");
    lens.bay2Option = QStringLiteral("Gobo");
    FixtureTypeAssignmentRow same = row("Spot 700", "Ext", "spot 700", "EXT");
    same.frontLens = QStringLiteral("Wide");
    const auto result = apply({lens, same});
    EXPECT_EQ(result.rowsWritten, 1);
    EXPECT_EQ(typeOf("S2"), QStringLiteral("Spot 700/Missing mode"));
    EXPECT_EQ(value("S2", "NumDMXChans"), QStringLiteral("16")); // no mode of that name: kept
    EXPECT_EQ(value("S2", "FrontLens"), QStringLiteral("Wide"));
    EXPECT_EQ(value("S2", "Bay1Option"), QStringLiteral("Old bay"));
    EXPECT_EQ(value("S2", "Bay2Option"), QStringLiteral("Gobo"));
    EXPECT_EQ(value("S1", "FrontLens"), QStringLiteral("Old lens")); // its own type and mode
}

TEST_F(ApplyAssignments, TheSelectionIsOneBoundCondition)
{
    // A fixture changes only if it is selected and also matches the row. S1 is selected but has
    // another type, and S4 has the type but is not selected. The third entry is bound as plain
    // data and matches no UUID; pasted into the statement text, its OR would have let S4 through.
    const auto result = apply({row("spot 700", "", "Wash 1200", "Basic")}, QStringList{"S3", "S1", "nobody') OR 1=1 --"});
    EXPECT_EQ(result.rowsWritten, 1);
    EXPECT_EQ(typeOf("S3"), QStringLiteral("Wash 1200/Basic"));
    EXPECT_EQ(typeOf("S4"), QStringLiteral("spot 700/"));
    EXPECT_EQ(typeOf("S1"), QStringLiteral("Spot 700/Ext"));
}

} // namespace
