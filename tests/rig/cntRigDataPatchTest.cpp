/*
 * Drives fixture patching in the rig window and checks it from several sides: the stored fixture
 * rows, the list cells, the prompts, the undo history and the pointer. The tests work on a
 * temporary set of fixture rows: they insert rows, choose the columns, refresh the list, select or
 * click cells, run the patch action and read the database back by UUID. Patching is reached both
 * by direct calls on the view and through the real dialog and mouse. Undo history, error
 * presenter, menu handlers, database provider and application cursor are reached through static
 * calls, so tests that change them clear or restore them. Universes are stored as numbers and
 * shown as letters, so universe 2, address 100 reads "B/100".
 */
#include "RigShowFixture.h"

#include "app/App.h"
#include "common/preferences/windPreferences.h"
#include "db/RecordSet.h"
#include "platform/desktop/AppCursor.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsRig.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/StatusBar.h"
#include "rig/patch/dlogPatch.h"
#include "support/HeldRead.h"
#include "support/ListClicks.h"
#include "support/X11Keys.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Helpers for patching a selection of three fixtures, F1 to F3, in list rows 0 to 2. The checks
// read the stored row again through its UUID, so they don't depend on what the list happens to
// show.
class RigPatch : public RigShowTest {
protected:
    // Three fixtures listed in channel order, with the Address and Supply
    // Address columns shown; the given footprints.
    void threeFixtures(qint64 a = 16, qint64 b = 16, qint64 c = 16)
    {
        // After the UUID come system, universe, address, footprint and channel. Universe and
        // address 0 mean unpatched, and the rising channels keep F1, F2 and F3 in rows 0, 1 and 2.
        patched("F1", 1, 0, 0, a, 1);
        patched("F2", 1, 0, 0, b, 2);
        patched("F3", 1, 0, 0, c, 3);
        columns("Channel,Address,Supply Address");
        refresh();
        // Starting from an empty prompt record lets a test compare the whole message list with
        // what its own action raised.
        prompts.clear();
    }
    // Adds cells to the selection and clears nothing, so two calls in a row leave both columns
    // selected.
    void select(const QString& column, std::initializer_list<int64_t> rows = {0, 1, 2})
    {
        const int64_t c = view().GetFixturesListColumnByName(column);
        for (int64_t r : rows)
            grid().CellSelected(r, c, true);
    }
    QString value(const QString& uuid, const QString& field)
    {
        auto rs = ShowDBTools::GetFixtureRSForUUID(uuid);
        return rs && rs->RecordCount() ? rs->FieldText(field) : QStringLiteral("<none>");
    }
    QStringList addresses(const char* field = "DMXAddress")
    {
        return {value("F1", field), value("F2", field), value("F3", field)};
    }
};

TEST_F(RigPatch, PatchingTheSelectionStepsByFootprintAndUndoes)
{
    threeFixtures();
    select("Address");
    // The arguments are universe, start address, step by footprint, and a fixed offset for use
    // when not stepping by footprint. With footprints of 16 the start address 1 leads to 17 and
    // then 33.
    view().PatchSelection(1, 1, true, 0);
    EXPECT_EQ(addresses(), (QStringList{"1", "17", "33"}));
    EXPECT_EQ(addresses("DMXUniverse"), (QStringList{"1", "1", "1"}));
    // Splitting at the commas compares whole entries, so "DMXAddress:17" would not pass for
    // "DMXAddress:1".
    EXPECT_TRUE(value("F1", "ChangedFields").split(',').contains("DMXAddress:1"));
    EXPECT_TRUE(value("F1", "ChangedFields").split(',').contains("DMXUniverse:1"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Fixture Patch"));
    EXPECT_EQ(cell(1, "Address"), QStringLiteral("A/17"));
    // One undo has to bring back all three fixtures, because the whole selection is a single
    // history entry. It also takes back the marks in ChangedFields.
    CommandHistory::UndoCommand();
    EXPECT_EQ(addresses(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(value("F1", "ChangedFields"), QString());
}

TEST_F(RigPatch, ReversePatchingGivesTheBottomFixtureTheStart)
{
    threeFixtures();
    select("Address");
    // The rows are served from the bottom up: F3 gets 1, F2 gets 17 and F1 gets 33.
    view().PatchSelectionReverse(1, 1, true, 0);
    EXPECT_EQ(addresses(), (QStringList{"33", "17", "1"}));
}

// A fixture that doesn't fit keeps its address 0 and adds one to the count in the message. It
// doesn't move the next free address, so a smaller fixture further down can still take that place.
TEST_F(RigPatch, FixturesPastTheUniverseEndAreCountedAndSkipped)
{
    struct Case {
        const char* name;
        qint64 start;
        qint64 a, b, c;
        bool byFixture;
        qint64 offset;
        QStringList expected;
        QStringList messages;
    };
    const QString end = QStringLiteral(" Channels were not patched.\nReached end of chosen DMX512 Universe.");
    // In "end", F1 fills 500 to 509, F2 would need 510 to 519 and is skipped, and F3 with two
    // channels fits at 510. In "offset" the step is 20 whatever the footprint. In "zeroPastEnd",
    // F1 fills 511 and 512, so the next address is 513, and even fixtures with footprint 0 are
    // refused there and counted.
    const Case cases[] = {
        {"end", 500, 10, 10, 2, true, 0, {"500", "0", "510"}, {"1" + end}},
        {"offset", 1, 16, 16, 16, false, 20, {"1", "21", "41"}, {}},
        {"zeroPastEnd", 511, 2, 0, 0, true, 0, {"511", "0", "0"}, {"2" + end}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same UUIDs are inserted again for every case, so the rows of the case before have to
        // go first.
        sql("DELETE FROM Fixtures");
        threeFixtures(c.a, c.b, c.c);
        select("Address");
        view().PatchSelection(1, c.start, c.byFixture, c.offset);
        EXPECT_EQ(addresses(), c.expected);
        EXPECT_EQ(prompts.messages(), c.messages);
    }
}

TEST_F(RigPatch, SupplyColumnPatchesTheSupplyPoint)
{
    threeFixtures();
    select("Supply Address");
    // The selected column decides which point is patched. A supply point steps by one address, not
    // by the footprint of 16, so F1 gets 511, F2 gets 512 and F3 would need 513 and is refused.
    view().PatchSelection(2, 511, true, 0);
    EXPECT_EQ(addresses("SupplyDMXAddress"), (QStringList{"511", "512", ""}));
    EXPECT_EQ(addresses("SupplyDMXUniverse"), (QStringList{"2", "2", ""}));
    // value(0) gives an empty string when no prompt came, so the check fails without reading past
    // the list.
    EXPECT_EQ(prompts.messages().value(0).left(2), QStringLiteral("1 "));
    // The main DMX address must stay as it was when the supply point is patched.
    EXPECT_EQ(addresses(), (QStringList{"0", "0", "0"}));
}

TEST_F(RigPatch, NothingSelectedAsksAndRecordsNothing)
{
    threeFixtures();
    view().PatchSelection(1, 1, true, 0);
    view().UnpatchSelection();
    view().PatchUniverse(3);
    // One prompt is expected from each of the three calls, and none of them may leave a history
    // entry.
    EXPECT_EQ(prompts.messages(), QStringList(3, QStringLiteral("No fixtures selected.")));
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(RigPatch, ALeftNonAddressColumnPatchesNothingButIsRecorded)
{
    threeFixtures();
    select("Address");
    // Channel lies to the left of Address and both are now selected. The leftmost selected column
    // decides, and since it has no patch point, no address is written, yet the history entry is
    // made and no prompt appears.
    select("Channel");
    view().PatchSelection(1, 1, true, 0);
    EXPECT_EQ(addresses(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Fixture Patch"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(RigPatch, UnpatchNamesTheEntryByTheSelectedRows)
{
    threeFixtures();
    select("Address");
    view().PatchSelection(1, 1, true, 0);
    refresh();
    // A single selected row gives the singular "Undo Unpatch Fixture"; the two rows selected
    // further down give the plural.
    select("Address", {0});
    view().UnpatchSelection();
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Unpatch Fixture"));
    EXPECT_EQ(addresses(), (QStringList{"0", "17", "33"}));
    EXPECT_EQ(cell(0, "Address"), QStringLiteral("Unpatched"));
    select("Address", {1, 2});
    view().UnpatchSelection();
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Unpatch Fixtures"));
    EXPECT_EQ(addresses(), (QStringList{"0", "0", "0"}));
    // This undoes just the second unpatch. F1 was unpatched by the earlier entry and stays at 0.
    CommandHistory::UndoCommand();
    EXPECT_EQ(addresses(), (QStringList{"0", "17", "33"}));
}

TEST_F(RigPatch, ChangingUniverseKeepsAddressesAndLeavesUnpatchedFixturesAlone)
{
    threeFixtures();
    // F3 is left out here so that the universe change below meets a fixture without an address.
    select("Address", {0, 1});
    view().PatchSelection(1, 1, true, 0);
    refresh();
    select("Address");
    // F1 and F2 move to universe 3 and keep addresses 1 and 17. F3 stays at 0/0, and its empty
    // ChangedFields shows that it wasn't written at all.
    view().PatchUniverse(3);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Patch Change Universe"));
    EXPECT_EQ(addresses(), (QStringList{"1", "17", "0"}));
    EXPECT_EQ(addresses("DMXUniverse"), (QStringList{"3", "3", "0"}));
    EXPECT_EQ(value("F3", "ChangedFields"), QString());
}

// Patch Fixtures on a selection whose change the show refuses, by another
// program's read of the file or by a trigger on Fixtures, for each operation
// that writes: the dialog stays open with the typed entries and its choice,
// the list keeps the selection (already while the refusal is on screen) and
// shows what the show holds, and nothing is stored or recorded. OK once the
// file is free stores the change once, and Undo and Redo go over it whole.
TEST_F(RigPatch, AChangeTheShowRefusesKeepsThePatchDialogOpenForOKOnceTheFileIsFree)
{
    struct Case {
        const char* name;
        // Fills in the open dialog as a user would before pressing OK.
        std::function<void(dlogPatch&)> choose;
        QStringList stored; // universe/address of F1, F2, F3 once stored
        QString firstCell;  // the Address cell of F1 then
    };
    const Case cases[] = {
        {"patch",
         [](dlogPatch& d) {
             d.editDMXUniverse->setText("B");
             d.editDMXAddress->setText("100");
         },
         {"2/100", "2/116", "2/132"},
         "B/100"},
        {"reverse",
         [](dlogPatch& d) {
             // With reverse ticked, F3 takes 100, F2 takes 116 and F1 takes 132, so the first cell
             // reads "B/132".
             d.ckbxPatchReverse->setChecked(true);
             d.editDMXUniverse->setText("B");
             d.editDMXAddress->setText("100");
         },
         {"2/132", "2/116", "2/100"},
         "B/132"},
        {"unpatch", [](dlogPatch& d) { d.radoUnpatch->setChecked(true); }, {"0/0", "0/0", "0/0"}, "Unpatched"},
        {"change universe",
         [](dlogPatch& d) {
             // Only the universe is entered for this choice; the stored addresses 1, 17 and 33
             // have to survive.
             d.radoChangeUniverse->setChecked(true);
             d.editDMXUniverse->setText("C");
         },
         {"3/1", "3/17", "3/33"},
         "C/1"},
    };
    // The patch all cases start from, expected again after the refusal and after the undo.
    const QStringList held{"1/1", "1/17", "1/33"};
    const auto patches = [this] {
        QStringList out;
        for (const char* uuid : {"F1", "F2", "F3"})
            out << value(uuid, "DMXUniverse") + "/" + value(uuid, "DMXAddress");
        return out;
    };
    for (const Case& c : cases) {
        // Each operation meets both kinds of refusal: a read held open on the show file, and a
        // trigger that aborts any update of Fixtures.
        for (const bool heldRead : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (heldRead ? ", held read" : ", trigger"));
            sql("DELETE FROM Fixtures");
            patched("F1", 1, 1, 1, 16, 1);
            patched("F2", 1, 1, 17, 16, 2);
            patched("F3", 1, 1, 33, 16, 3);
            columns("Channel,Address");
            refresh();
            // An empty history at the start makes a false CanUndo after the refusal mean that the
            // refused change recorded nothing.
            CommandHistory::ClearCommandHistory();
            select("Address");
            const cntRigData::KeptSelection selection = view().KeepSelection();
            ASSERT_EQ(selection.size(), 3);
            QStringList told;
            std::vector<cntRigData::KeptSelection> selectedWhileTold;
            // Notes the selection at the moment each error is presented, which proves that it is
            // already in place while the message is on screen and not just put back afterwards.
            CommandHistory::SetErrorPresenter([&](const QString& text) {
                told << text;
                selectedWhileTold.push_back(view().KeepSelection());
            });

            dlogPatch dialog;
            // Shown with show(), which returns at once, so the test can fill in the fields and
            // press OK itself.
            dialog.show();
            c.choose(dialog);
            const QString universe = dialog.editDMXUniverse->text();
            const QString address = dialog.editDMXAddress->text();
            {
                // Declared outside the if so that the read lasts until the end of this block. The
                // OK click falls inside that time, and leaving the block frees the file for the
                // second try.
                std::unique_ptr<HeldRead> reader;
                if (heldRead)
                    reader = std::make_unique<HeldRead>(show());
                else
                    sql("CREATE TRIGGER refuse BEFORE UPDATE ON Fixtures BEGIN SELECT RAISE(ABORT, 'refused'); END");
                dialog.pushOK->click();
                if (!heldRead)
                    sql("DROP TRIGGER refuse");
            }
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            // Stops the test here when nothing was told, since the next line reads the first
            // message.
            ASSERT_GE(told.size(), 1);
            EXPECT_TRUE(told[0].contains(heldRead ? "The change could not be saved." : "refused")) << told[0].toStdString();
            // Expects one noted selection for each message, all equal to the one taken before the
            // dialog opened.
            EXPECT_EQ(selectedWhileTold, std::vector<cntRigData::KeptSelection>(size_t(told.size()), selection));
            EXPECT_EQ(patches(), held);
            EXPECT_EQ(cell(0, "Address"), "A/1");
            EXPECT_FALSE(CommandHistory::CanUndo());
            EXPECT_EQ(view().KeepSelection(), selection);
            EXPECT_EQ(dialog.editDMXUniverse->text(), universe);
            EXPECT_EQ(dialog.editDMXAddress->text(), address);

            // Emptied so that the later checks cover only the second OK, the undo and the redo.
            told.clear();
            // Nothing is typed again: the entries that stayed in the dialog must be enough to
            // store the change.
            dialog.pushOK->click();
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
            EXPECT_EQ(patches(), c.stored);
            EXPECT_EQ(cell(0, "Address"), c.firstCell);
            CommandHistory::UndoCommand();
            EXPECT_EQ(patches(), held);
            EXPECT_EQ(cell(0, "Address"), "A/1");
            // A single undo emptied the history, so the change was recorded once, and the refused
            // attempt left no entry behind.
            EXPECT_FALSE(CommandHistory::CanUndo());
            CommandHistory::RedoCommand();
            EXPECT_EQ(patches(), c.stored);
            EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
            // The presenter refers to told and selectedWhileTold, which end with this round, so it
            // is removed before they go.
            CommandHistory::SetErrorPresenter({});
        }
    }
}

// A user column named like another column's tag, through File > Preferences:
// that column still takes its own patch and edits, the user column its own,
// and the name finds the user column only while no column carries it as tag.
TEST_F(RigPatch, AUserColumnNamedLikeAnotherColumnLeavesThatColumnItsOwn)
{
    RigWindowLinks::Install();
    App::instance().RegisterMenuHandlers();
    // The handlers are registered for the whole application. Clearing them in a destructor also
    // covers an early return from a failed ASSERT.
    struct Clear {
        ~Clear() { MenuHandlerTable::Application().Clear(); }
    } clear;
    window->resize(1200, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    threeFixtures();
    columns("Channel,Address,User 1");
    refresh();
    // Selects a different start address in each round, so the second round can't pass on the
    // values left by the first.
    int64_t step = 0;
    for (const char* name : {"Address", "Channel"}) {
        SCOPED_TRACE(name);
        // Choosing the menu item doesn't return until the modal dialog closes. The timer is
        // therefore set first and fires inside the dialog's own event loop, where the dialog is
        // the active modal widget.
        QTimer::singleShot(0, [name] {
            auto* d = dynamic_cast<windPreferences*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            d->textUserColHeading1->selectAll();
            X11Keys::Type(d->textUserColHeading1, name);
            QTest::mouseClick(d->pushOK, Qt::LeftButton);
        });
        ASSERT_TRUE(window->ChooseMenuItem(QStringLiteral("FilePreferences")));
        ASSERT_EQ(window->mDocumentPreferences()->UserColumnName(1), QString::fromLatin1(name));
        const int64_t channel = view().GetFixturesListColumnByName(QStringLiteral("Channel"));
        const int64_t address = view().GetFixturesListColumnByName(QStringLiteral("Address"));
        const int64_t user = view().GetFixturesListColumnByName(QStringLiteral("User 1"));
        // The user column now carries the heading "Address" or "Channel", but looking up that name
        // must still give the real column, and "User 1" must still find the user column at index
        // 2.
        ASSERT_EQ((QList<int64_t>{channel, address, user}), (QList<int64_t>{0, 1, 2}));

        // Patch Fixtures on the clicked Address cells, universe and address typed.
        ClickCell(grid(), 0, address);
        // Shift extends the selection from row 0 to row 1. F3 stays outside it and keeps address
        // 0, while F1 and F2 get 100 and 116, or 200 and 216 in the second round.
        ClickCell(grid(), 1, address, Qt::ShiftModifier);
        QTimer::singleShot(0, [step] {
            auto* d = dynamic_cast<dlogPatch*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            d->editDMXUniverse->selectAll();
            X11Keys::Type(d->editDMXUniverse, "B");
            d->editDMXAddress->selectAll();
            X11Keys::Type(d->editDMXAddress, step == 0 ? "100" : "200");
            QTest::mouseClick(d->pushOK, Qt::LeftButton);
        });
        view().UserActionDispatch(QStringLiteral("Patch Fixtures"));
        EXPECT_EQ(addresses(), step == 0 ? (QStringList{"100", "116", "0"}) : (QStringList{"200", "216", "0"}));
        EXPECT_EQ(cell(0, "Address"), step == 0 ? QStringLiteral("B/100") : QStringLiteral("B/200"));

        // A typed Channel and a typed user text each land in their own cells.
        QLineEdit& field = *view().editEditField();
        // The Channel cell is edited first and the user cell second, so the newest history entry
        // belongs to the user column. Return commits the typed text.
        for (const auto& [column, typed] : {std::pair{channel, "7"}, std::pair{user, "Gel"}}) {
            ClickCell(grid(), 2, column);
            QTest::mouseClick(&field, Qt::LeftButton);
            field.selectAll();
            X11Keys::Type(&field, typed);
            X11Keys::Click(&field, Qt::Key_Return);
        }
        // The entry names the user column by its chosen heading, so in the first round it reads
        // "Undo Edit Address cell".
        EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit %1 cell").arg(QString::fromLatin1(name)));
        EXPECT_EQ(grid().CellText(2, channel), QStringLiteral("7"));
        EXPECT_EQ(grid().CellText(2, user), QStringLiteral("Gel"));
        EXPECT_EQ(value("F3", "Channel"), QStringLiteral("7"));
        EXPECT_EQ(value("F3", "UserField1"), QStringLiteral("Gel"));
        // Puts F3 back to its starting values, so that "7" and "Gel" in the next round must come
        // from new typing.
        sql(QStringLiteral("UPDATE Fixtures SET Channel = 3, UserField1 = '' WHERE UUID = 'F3'"));

        // Without its own column the name is the user column's.
        columns("User 1");
        // With the user column alone in the list, the heading leads to it, at index 0.
        EXPECT_EQ(view().GetFixturesListColumnByName(QString::fromLatin1(name)), 0);
        columns("Channel,Address,User 1");
        refresh();
        ++step;
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

} // namespace

namespace {

// Three unpatched fixtures, C1 to C3, of 16 channels each, for the mode in which every click on an
// Address cell uses up the next address.
class RigClickPatch : public RigShowTest {
protected:
    void SetUp() override
    {
        RigShowTest::SetUp();
        for (int i = 1; i <= 3; ++i)
            patched(QStringLiteral("C%1").arg(i), 1, 0, 0, 16, i);
        columns("Channel,Address");
        refresh();
    }
    // Puts the view straight into click patching on universe 2, without the dialog. With increment
    // 0 the address advances by the footprint of the fixture just patched.
    void start(int64_t address)
    {
        view().mMouseMode = 1;
        view().mMousePatchAddress = address;
        view().mMousePatchUniverse = 2;
        view().mMousePatchIncrement = 0;
    }
    QString address(const char* uuid)
    {
        auto rs = ShowDBTools::GetFixtureRSForUUID(QString::fromLatin1(uuid));
        return rs->FieldText("DMXUniverse") + "/" + rs->FieldText("DMXAddress");
    }
    int64_t addressColumn() { return view().GetFixturesListColumnByName("Address"); }
};

TEST_F(RigClickPatch, EachClickPatchesTheNextAddressAsItsOwnUndoStep)
{
    start(1);
    view().Action_CellClick_ClickPatch(0, 0); // the Channel column does nothing
    EXPECT_EQ(address("C1"), QStringLiteral("0/0"));
    for (int64_t r = 0; r < 3; ++r)
        view().Action_CellClick_ClickPatch(r, addressColumn());
    EXPECT_EQ(address("C1"), QStringLiteral("2/1"));
    EXPECT_EQ(address("C2"), QStringLiteral("2/17"));
    EXPECT_EQ(address("C3"), QStringLiteral("2/33"));
    // Three fixtures of 16 channels from address 1 leave 49 as the next address.
    EXPECT_EQ(view().mMousePatchAddress, 49);
    EXPECT_TRUE(view().InClickPatch());
    // The cursor already shows the next address: drawing "049" again gives the same picture.
    ASSERT_TRUE(AppCursor::Current().has_value());
    const QImage shown = AppCursor::Current()->pixmap().toImage();
    view().SetPatchCursor(49);
    EXPECT_EQ(AppCursor::Current()->pixmap().toImage(), shown);
    // The counter-check: another number must give another picture, or the equality above would
    // prove nothing.
    view().SetPatchCursor(48);
    EXPECT_NE(AppCursor::Current()->pixmap().toImage(), shown);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Click Patch Address"));
    // Takes back the last click alone. C2 keeps 2/17, and the next entry is again a single click.
    CommandHistory::UndoCommand();
    EXPECT_EQ(address("C3"), QStringLiteral("0/0"));
    EXPECT_EQ(address("C2"), QStringLiteral("2/17"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Click Patch Address"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Click patching as the patch dialog starts it, then the pointer: entering the grid shows
// the address cursor, a click on a fixture's Address cell patches it, leaving the grid
// brings back the standard pointer.
TEST_F(RigClickPatch, ThePointerOverTheGridShowsTheAddressAndItsClicksPatch)
{
    RigWindowLinks::Install();
    window->resize(1200, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ListSheet& sheet = grid();
    // Gives a point inside a cell in viewport coordinates: 8 pixels in from the column's left
    // edge, found by adding up the widths before it, and halfway down the row. Row 1 therefore
    // lies one and a half row heights down, which holds while the list isn't scrolled.
    auto cell = [&sheet](int64_t row, int64_t column) {
        int64_t left = 0;
        for (int64_t c = 0; c < column; ++c)
            left += sheet.WidthActual(c);
        return QPoint(int(left + 8), int(row * sheet.RowHeight() + sheet.RowHeight() / 2));
    };
    // The dialog opens on a selection.
    QTest::mouseClick(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, cell(0, 0));
    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<dlogPatch*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        // On its round mark: a radio button takes clicks on its mark and caption only.
        QTest::mouseClick(d->radoClickPatch, Qt::LeftButton, Qt::NoModifier, QPoint(8, d->radoClickPatch->height() / 2));
        d->editDMXUniverse->selectAll();
        X11Keys::Type(d->editDMXUniverse, "B");
        d->editDMXAddress->selectAll();
        X11Keys::Type(d->editDMXAddress, "1");
        QTest::mouseClick(d->pushOK, Qt::LeftButton);
    });
    view().UserActionDispatch(QStringLiteral("Patch Fixtures"));
    ASSERT_TRUE(view().InClickPatch()) << prompts.messages().join('|').toStdString();
    // Starts from the standard pointer, so the picture seen after the move below must come from
    // entering the grid.
    AppCursor::SetStandard();

    // The standard pointer gives a null image, which differs from any drawn address.
    auto shownCursor = [] { return AppCursor::Current() ? AppCursor::Current()->pixmap().toImage() : QImage(); };
    // Draws the expected picture through the view itself and then puts the former cursor back. The
    // probe thus leaves no trace, whichever side of the comparison is evaluated first.
    auto cursorFor = [this](int64_t address) {
        const std::optional<QCursor> kept = AppCursor::Current();
        view().SetPatchCursor(address);
        const QImage picture = AppCursor::Current()->pixmap().toImage();
        if (kept)
            AppCursor::Set(*kept);
        else
            AppCursor::SetStandard();
        return picture;
    };
    // The pointer goes to a Channel cell: the address cursor belongs to the whole grid, although
    // clicks patch only in the Address column.
    QTest::mouseMove(sheet.viewport(), cell(1, 0));
    EXPECT_EQ(shownCursor(), cursorFor(1));
    QTest::mouseClick(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, cell(1, 0)); // Channel: nothing
    EXPECT_EQ(address("C2"), QStringLiteral("0/0"));
    QTest::mouseClick(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, cell(1, addressColumn()));
    EXPECT_EQ(address("C2"), QStringLiteral("2/1"));
    // The pointer hasn't moved since the click, so the patch itself must have redrawn the cursor
    // with 17.
    EXPECT_EQ(shownCursor(), cursorFor(17));
    // Addresses follow the order of the clicks, not of the rows, so C1 gets 17 after C2 took 1.
    QTest::mouseClick(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, cell(0, addressColumn()));
    EXPECT_EQ(address("C1"), QStringLiteral("2/17"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Click Patch Address"));

    // Out of the grid the pointer is the standard one; back in, the next address.
    QTest::mouseMove(window->findChild<QWidget*>("bevlFilterClear"));
    EXPECT_FALSE(AppCursor::Current().has_value());
    QTest::mouseMove(sheet.viewport(), cell(2, 0));
    EXPECT_EQ(shownCursor(), cursorFor(33));
    // Escape leaves the mode without a prompt.
    X11Keys::Click(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(view().InClickPatch());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

TEST_F(RigClickPatch, ClickPatchEndsWhenNoAddressIsLeft)
{
    struct Case {
        int64_t from;
        const char* patched;
        const char* message;
    };
    // From 497 a fixture of 16 channels ends exactly at 512, so it is patched and the mode ends
    // because nothing is left. From 500 it would end at 515, so it isn't patched and the mode ends
    // at once.
    const Case cases[] = {
        {497, "2/497", "No space to patch further.\nClick Patch will end."},
        {500, "0/0", "No space to patch as this address.\nClick Patch will end."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        prompts.clear();
        CommandHistory::ClearCommandHistory();
        // The first case patches C1, so the addresses go back to 0 before the next one.
        sql("UPDATE Fixtures SET DMXUniverse = 0, DMXAddress = 0");
        start(c.from);
        // Called by hand in place of the timer. This check writes the mode text into the status
        // bar, so it has to run before the text can be expected.
        window->Action_TimerStatusCheck();
        ASSERT_EQ(window->sbarStatus()->PartText(4), QStringLiteral("Click Patch"));
        // Sets the cursor that entering the grid would show, so its absence after the click proves
        // that ending the mode removed it.
        view().SetPatchCursor(c.from);
        view().Action_CellClick_ClickPatch(0, addressColumn());
        EXPECT_EQ(address("C1"), QLatin1String(c.patched));
        EXPECT_EQ(prompts.messages(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_FALSE(view().InClickPatch());
        EXPECT_FALSE(AppCursor::Current().has_value());
        // The mode text is the status check's to clear, at its next tick.
        EXPECT_EQ(window->sbarStatus()->PartText(4), QStringLiteral("Click Patch"));
        window->Action_TimerStatusCheck();
        EXPECT_EQ(window->sbarStatus()->PartText(4), QString());
    }
}

// A failure inside a click goes on as it was raised, under its own message.
TEST_F(RigClickPatch, AFailedFixtureLookupKeepsItsOwnMessage)
{
    start(1);
    // Without a provider the fixture lookup throws, which puts the failure in the middle of the
    // click.
    ShowDBTools::SetShowDBProvider(nullptr);
    QString message = QStringLiteral("nothing raised");
    try {
        view().Action_CellClick_ClickPatch(0, addressColumn());
    } catch (const OrvException& e) {
        message = e.message();
    }
    // The provider is shared by the static database calls, so the window is put back before the
    // checks.
    ShowDBTools::SetShowDBProvider(window);
    EXPECT_EQ(message, QStringLiteral("ShowDBTools.GetFixtureRSForUUID"));
    // The failure came before the address advanced, so the mode goes on and address 1 is still the
    // next to be given.
    EXPECT_TRUE(view().InClickPatch());
    EXPECT_EQ(view().mMousePatchAddress, 1);
}

} // namespace

#include "support/OneProfileLibrary.h"

namespace {

// A library profile with one external dimmer channel. The argument changes only the flag for the
// unit; the channel count stays 1, so a test can tell the two apart.
DatabaseRecord dimmerProfile(bool hasDimmer = true)
{
    DatabaseRecord r;
    r.Column("Name", "Dim");
    r.Column("UUID", "DIM-LIB");
    r.IntegerColumn("Control_HasExternalDimmer", hasDimmer ? 1 : 0);
    r.IntegerColumn("Control_NumExternalDimmerChans", 1);
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

class RigDimmerPoints : public RigShowTest {
protected:
    // Channels 1, 2 and 3 put the main addresses at 100, 200 and 300, far enough apart for
    // footprints of 16 not to touch. An intensity address of 0 also sets its universe to 0, which
    // means unpatched.
    void dimmed(const QString& uuid, const QString& type, qint64 channel, qint64 intensityAddress)
    {
        fixture({"UUID", "FixtureType", "Channel", "DMXSystem", "DMXUniverse", "DMXAddress", "NumDMXChans",
                 "IntensityDMXUniverse", "IntensityDMXAddress"},
                {uuid, type, channel, 1, 1, channel * 100, 16, intensityAddress ? 1 : 0, intensityAddress});
    }
};

TEST_F(RigDimmerPoints, AnIntensityPointInsideItsOwnFootprintMarksBothCells)
{
    OneProfileLibrary library(dimmerProfile());
    // D1 covers 1 to 16 and its own intensity point sits at 5, inside that range.
    fixture({"UUID", "FixtureType", "DMXSystem", "DMXUniverse", "DMXAddress", "NumDMXChans", "IntensityDMXUniverse",
             "IntensityDMXAddress"},
            {"D1", "Dim", 1, 1, 1, 16, 1, 5});
    // Without the unit in its profile the same intensity point is never tested.
    fixture({"UUID", "FixtureType", "DMXSystem", "DMXUniverse", "DMXAddress", "NumDMXChans", "IntensityDMXUniverse",
             "IntensityDMXAddress"},
            {"D2", "", 1, 1, 101, 16, 1, 105});
    columns("Address,Intensity Address");
    refresh();
    EXPECT_TRUE(red(0, "Address"));
    EXPECT_TRUE(red(0, "Intensity Address"));
    EXPECT_FALSE(red(1, "Address"));
    EXPECT_EQ(cell(1, "Intensity Address"), QString());
    // Both ends of the clash count: the main address and the intensity point of D1. D2 adds
    // nothing, though 105 lies within its 101 to 116.
    EXPECT_EQ(view().mDMXOverlapCount, 2);
}

// The address check decides a point by its cached footprint alone: a profile
// that gives external dimmer slots counts them whether or not it flags the
// unit, and the list shows the point's address only when it does.
TEST_F(RigDimmerPoints, TheCheckMarksAnIntensityPointByItsFootprintWhateverTheProfilesFlag)
{
    for (bool flagged : {true, false}) {
        SCOPED_TRACE(flagged);
        OneProfileLibrary library(dimmerProfile(flagged));
        sql("DELETE FROM Fixtures");
        fixture({"UUID", "FixtureType", "DMXSystem", "DMXUniverse", "DMXAddress", "NumDMXChans", "IntensityDMXUniverse",
                 "IntensityDMXAddress"},
                {"D1", "Dim", 1, 1, 1, 16, 1, 5});
        columns("Address,Intensity Address");
        refresh();
        EXPECT_TRUE(red(0, "Address"));
        EXPECT_TRUE(red(0, "Intensity Address"));
        EXPECT_EQ(view().mDMXOverlapCount, 2);
        EXPECT_EQ(view().GetGeneralStatusText(), QStringLiteral("2 Overlapping DMX addresses."));
        // The cell is empty exactly when the flag is off, while the red marks and the count of 2
        // stay the same in both rounds.
        EXPECT_EQ(cell(0, "Intensity Address").isEmpty(), !flagged);
    }
}

TEST_F(RigDimmerPoints, PatchingTheIntensityColumnSkipsFixturesWithoutADimmer)
{
    OneProfileLibrary library(dimmerProfile());
    dimmed("I1", "Dim", 1, 0);
    dimmed("I2", "", 2, 0);
    dimmed("I3", "Dim", 3, 0);
    columns("Channel,Address,Intensity Address");
    refresh();
    const int64_t c = view().GetFixturesListColumnByName("Intensity Address");
    for (int64_t r = 0; r < 3; ++r)
        grid().CellSelected(r, c, true);
    // I1 takes 200. I2 has no profile and is passed over without using an address, so I3 gets 201,
    // one on for the single dimmer channel.
    view().PatchSelection(4, 200, true, 0);
    auto point = [](const char* uuid) {
        auto rs = ShowDBTools::GetFixtureRSForUUID(QString::fromLatin1(uuid));
        return rs->FieldText("IntensityDMXUniverse") + "/" + rs->FieldText("IntensityDMXAddress");
    };
    EXPECT_EQ(point("I1"), QStringLiteral("4/200"));
    EXPECT_EQ(point("I2"), QStringLiteral("0/0"));
    EXPECT_EQ(point("I3"), QStringLiteral("4/201"));
    // Passing over a fixture without a dimmer isn't reported, unlike one that runs past the end of
    // the universe.
    EXPECT_TRUE(prompts.messages().isEmpty());
}

} // namespace
