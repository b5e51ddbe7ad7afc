/*
 * Checks how the slots of a 512-slot universe are counted, and how the universes dialog lists,
 * shows, adds and removes universes. DMXSlotMap is tested alone from a table of cases; the dialog
 * tests store rows by SQL and then open the dialog, which fills its list while it is built, so the
 * rows must come first. A click on a universe row fills the slot view from the fixtures patched
 * there. The entry dialog stores a new universe and updates the list of the dialog it belongs to.
 * Tests that go through the menu queue their steps before the blocking call.
 */
#include "RigShowFixture.h"
#include "support/CaptionFit.h"
#include "support/ListClicks.h"
#include "support/OneProfileLibrary.h"
#include "support/X11Keys.h"

#include "common/listsheet/ListBoxAltRows.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListStyle.h"
#include "common/controls/KEPopupMenu.h"
#include "db/RecordSet.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/runtime/DebugLog.h"
#include "rig/patch/DMXSlotMap.h"
#include "rig/systems/dlogUniverseEdit.h"
#include "support/HeldRead.h"
#include "rig/systems/dlogUniverses.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

TEST(DMXSlotMap, CountsOccupiedSlotsAndFindsTheLargestFreeBlock)
{
    // The count may be zero or negative, and the first slot may lie outside 1 to 512; the cases
    // below include such blocks.
    struct Block {
        int64_t first, count;
    };
    struct Case {
        const char* name;
        std::vector<Block> blocks;
        int64_t used, start, length;
    };
    // Each case gives the blocks, then the occupied slots and the start and length of the largest
    // free block. Blocks {1, 10} and {5, 10} cover 1 to 14: 14 used, 512 - 14 = 498 free from slot
    // 15. Block {-2, 5} runs from -2 to 2, so just slots 1 and 2 count. A full universe reports
    // start 0 and length 0. INT64_MAX with a count of 4 would overflow if the end were computed
    // before clipping.
    const Case cases[] = {
        {"empty", {}, 0, 1, 512},
        {"overlapping blocks count once", {{1, 10}, {5, 10}}, 14, 15, 498},
        {"full", {{1, 512}}, 512, 0, 0},
        {"no slots marks nothing", {{7, 0}, {9, -3}}, 0, 1, 512},
        {"past the end is clipped", {{505, 9}}, 8, 1, 504},
        {"before slot 1 is clipped", {{-2, 5}}, 2, 3, 510},
        {"far past the end", {{60000, 16}, {INT64_MAX, 4}}, 0, 1, 512},
        {"longest run wins", {{101, 100}, {301, 100}}, 200, 401, 112},
        {"ties go to the lowest", {{101, 100}, {301, 112}}, 212, 1, 100},
        {"only the last slot free", {{1, 511}}, 511, 512, 1},
        {"only the first slot free", {{2, 511}}, 511, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DMXSlotMap map;
        // Slots 3 to 5 are marked and cleared first, so each case also proves that Clear leaves
        // nothing behind. Without it, "empty" would count 3.
        map.Patch(3, 3);
        map.Clear();
        for (const Block& b : c.blocks)
            map.Patch(b.first, b.count);
        EXPECT_EQ(map.CountOccupied(), c.used);
        // No case expects -1, so a call that left these untouched would fail even for the full
        // universe, where both results are 0.
        int64_t start = -1, length = -1;
        map.LargestFreeBlock(start, length);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(length, c.length);
    }
}

// Builds the profile "Spot" with one mode of three parameters. The external dimmer count stays at
// 2 even when the flag is false, so a caller that ignored the flag would be noticed.
DatabaseRecord externalDimmerProfile(bool hasDimmer)
{
    DatabaseRecord r;
    r.Column("Name", "Spot");
    r.Column("UUID", "SPOT-LIB");
    r.BooleanColumn("Control_HasExternalDimmer", hasDimmer);
    r.IntegerColumn("Control_NumExternalDimmerChans", 2);
    r.Column("Control_DMXModeName1", "Std");
    r.Column("Control_DMXModeParameterList1", "Pan;Tilt;Dim");
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

// Gives each test a second system but neither universes nor a dialog, so a test can store its own
// rows before it calls open().
class UniversesDialog : public RigShowTest {
protected:
    std::unique_ptr<dlogUniverses> dialog;

    void SetUp() override
    {
        RigShowTest::SetUp();
        sql("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'Side')");
        window->BuildDMXSystemArray();
    }
    void TearDown() override
    {
        dialog.reset();
        RigShowTest::TearDown();
    }
    // Writes past the dialog, so a universe stored after open() is not listed until the list is
    // filled again. Two universes may have the same number if their systems differ.
    void universe(const char* uuid, int64_t system, int64_t number)
    {
        sql(QStringLiteral(
                "INSERT INTO Universes (UUID, UniverseSystemID, UniverseID, UniverseDevice) VALUES ('%1', %2, %3, 'Node')")
                .arg(QLatin1String(uuid))
                .arg(system)
                .arg(number));
    }
    // The constructor fills the list, so no further call is needed. Calling this again replaces
    // the dialog with one that reads the rows as they are then.
    void open() { dialog = std::make_unique<dlogUniverses>(window); }
    // Columns 4 to 8 are the fixture count, used slots, free slots, and the length and first slot
    // of the largest free block.
    QStringList row(int64_t r)
    {
        QStringList cells;
        for (int64_t c = 0; c < 9; ++c)
            cells << dialog->listUniverses->Cell(r, c);
        return cells;
    }
    // Slots count from 1 and rows from 0, hence s - 1. The two cells are the channel and the
    // parameter name.
    QString slot(int64_t s) const
    {
        ListSheet& v = *dialog->listUniverseView;
        return v.CellText(s - 1, 1) + "|" + v.CellText(s - 1, 3);
    }
    QColor colour(int64_t s) const
    {
        ListRow* r = dialog->listUniverseView->Row(s - 1);
        // A missing row or style gives an invalid colour, which equals none of the expected ones,
        // so the check fails without a null access.
        return r && r->RowStyle ? r->RowStyle->BackColor : QColor();
    }
};

TEST_F(UniversesDialog, ListsEachUniverseWithItsSlotUse)
{
    universe("UA", 1, 1);
    // Universe 27 is the first past the single letters and is shown as "AA".
    universe("UB", 1, 27);
    universe("UC", 2, 1);
    // Unpatched fixtures stand at universe 0; a universe stored as 0 holds none of them.
    universe("U0", 1, 0);
    patched("F0", 1, 0, 0, 16, 9);
    patched("F1", 1, 1, 1, 10, 1);
    patched("F2", 1, 1, 5, 10, 2);
    patched("F3", 2, 1, 100, 4, 3);
    // A supply point alone in universe 27 occupies its one slot.
    fixture({"UUID", "DMXSystem", "SupplyDMXUniverse", "SupplyDMXAddress"}, {"F4", 1, 27, 7});
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Universes"));
    EXPECT_TRUE(CaptionsFit(dialog.get()));
    EXPECT_EQ(dialog->listUniverses->ListCount(), 4);
    // U0 was stored last but comes first: the rows are ordered by system and then by number. The
    // letter cell is left out of this check. F0 with its 16 channels is not counted.
    EXPECT_EQ(row(0).mid(1), (QStringList{"Main", "Node", "", "0", "0", "512", "512", "1"}));
    // F1 covers 1 to 10 and F2 covers 5 to 14. The shared slots count once, so 14 are used and the
    // free block starts at 15 with 498 slots.
    EXPECT_EQ(row(1), (QStringList{"A", "Main", "Node", "", "2", "14", "498", "498", "15"}));
    // Slot 7 alone is used, which leaves 6 free slots below it and 505 from slot 8 on: 511 free,
    // but the largest block is 505.
    EXPECT_EQ(row(2), (QStringList{"AA", "Main", "Node", "", "1", "1", "511", "505", "8"}));
    // F3 takes 100 to 103. Below it 99 slots are free and above it 409, so the block starting at
    // 104 wins. Universe 1 of Main does not mix with this one, although both are "A".
    EXPECT_EQ(row(3), (QStringList{"A", "Side", "Node", "", "1", "4", "508", "409", "104"}));
    EXPECT_FALSE(dialog->bevlEdit->isEnabled());
    EXPECT_TRUE(dialog->bevlAdd->isEnabled());
}

TEST_F(UniversesDialog, AnUnusedUniverseIsAllFreeAndASortSurvivesARefill)
{
    universe("U1", 1, 3);
    universe("U2", 1, 1);
    open();
    // U2 was stored second but has the lower number, so it is row 0. Without fixtures its largest
    // free block is the whole universe.
    EXPECT_EQ(row(0).mid(4), (QStringList{"0", "0", "512", "512", "1"}));
    // Two clicks on the heading sort the column descending.
    auto* header = dialog->listUniverses->findChild<QHeaderView*>();
    ASSERT_NE(header, nullptr);
    Q_EMIT header->sectionClicked(0);
    Q_EMIT header->sectionClicked(0);
    ASSERT_TRUE(dialog->listUniverses->SortDescending());
    // The refill reads the rows again in their default order, so the dialog has to apply the
    // chosen sort once more: universe 3, "C", stays above universe 1, "A".
    dialog->UpdateUniverseList();
    EXPECT_EQ(row(0).first(), QStringLiteral("C"));
    EXPECT_EQ(row(1).first(), QStringLiteral("A"));
}

TEST_F(UniversesDialog, TheRigTotalCountsExternalSlotsOnlyWhenTheProfileHasThem)
{
    for (bool hasDimmer : {true, false}) {
        SCOPED_TRACE(hasDimmer);
        OneProfileLibrary library(externalDimmerProfile(hasDimmer));
        // The first round's fixture would otherwise be added to the second round's total.
        sql("DELETE FROM Fixtures");
        fixture({"UUID", "FixtureType", "NumDMXChans", "SupplyDMXUniverse"}, {"S1", "Spot", 16, 3});
        open();
        // S1 has 16 channels and a supply point that takes one slot, which makes 17. The two
        // external dimmer channels raise this to 19 when the profile's flag is set.
        EXPECT_EQ(dialog->lablTotalSlots->text(),
                  hasDimmer ? QStringLiteral("Total Slots : 19") : QStringLiteral("Total Slots : 17"));
    }
}

// Each read of the fixtures that fails is written to the debug log with its
// own text, the numbers in decimal, and counts nothing for its kind; the other
// kinds are still counted and shown.
TEST_F(UniversesDialog, EachFailedFixtureReadIsLoggedWithItsOwnTextAndCountsNothing)
{
    universe("UB", 2, 27);
    // Within universe 27 the main patch covers slots 1 to 10 and the supply point slot 20, so two
    // kinds of read find the same fixture.
    fixture({"UUID", "DMXSystem", "DMXUniverse", "DMXAddress", "NumDMXChans", "SupplyDMXUniverse", "SupplyDMXAddress", "Channel"},
            {"F1", 2, 27, 1, 10, 27, 20, 4});
    const QString in = QStringLiteral("SELECT * FROM Fixtures WHERE DMXSystem = 2 AND ");
    // A null mend leaves the table as the case changed it, so such a case has to be the last one.
    const struct {
        const char *name, *breakIt, *mend;
        QStringList failed, figures;
        const char* total;
        QString slot20;
    } cases[] = {
        {"no Fixtures table",
         "ALTER TABLE Fixtures RENAME TO Gone",
         "ALTER TABLE Gone RENAME TO Fixtures",
         {in + "DMXUniverse = 27", in + "IntensityDMXUniverse = 27", in + "ColourDMXUniverse = 27", in + "BeamDMXUniverse = 27",
          in + "SupplyDMXUniverse = 27", "SELECT * FROM Fixtures", in + "DMXUniverse = 27 ORDER BY DMXAddress",
          in + "IntensityDMXUniverse = 27 ORDER BY IntensityDMXAddress", in + "ColourDMXUniverse = 27 ORDER BY ColourDMXAddress",
          in + "BeamDMXUniverse = 27 ORDER BY BeamDMXAddress", in + "SupplyDMXUniverse = 27 ORDER BY SupplyDMXAddress"},
         {"0", "0", "512", "512", "1"},
         "Total Slots : 0",
         "|"},
        {"no beam universe column",
         "ALTER TABLE Fixtures DROP COLUMN BeamDMXUniverse",
         nullptr,
         {in + "BeamDMXUniverse = 27", in + "BeamDMXUniverse = 27 ORDER BY BeamDMXAddress"},
         {"1", "11", "501", "492", "21"},
         "Total Slots : 11",
         "4|Supply"},
    };
    // Without the table, eleven reads fail: five for the figures, one for the rig total and five
    // ordered ones for the slot view. Without the beam column just the two beam reads fail, and
    // the rest still adds up: 10 + 1 = 11 used, 501 free, and the largest block is 21 to 512,
    // which is 492 slots.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql(QLatin1String(c.breakIt));
        // Capturing starts after the table was changed and before the dialog opens, so the log
        // lines come from the dialog's own reads.
        DebugLog::Capture log;
        open();
        // Opening the dialog causes the reads for the figures and the total; this click causes the
        // ordered reads of the slot view.
        dialog->listUniverses_CellClick(0, 0);
        QStringList failed;
        for (const QString& line : log.lines())
            if (line.contains(QStringLiteral("ERROR SQLSelect : ")))
                failed << line.section(QStringLiteral("ERROR SQLSelect : "), 1).section(QStringLiteral(" ErrorCode : "), 0, 0);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(row(0).mid(4), c.figures);
        EXPECT_EQ(dialog->lablTotalSlots->text(), QLatin1String(c.total));
        EXPECT_EQ(slot(20), c.slot20);
        if (c.mend)
            sql(QLatin1String(c.mend));
    }
}

TEST_F(UniversesDialog, TheSlotViewShowsEachFixtureInAlternateColoursAndOverlapsInRed)
{
    OneProfileLibrary library(externalDimmerProfile(false));
    universe("UA", 1, 1);
    // A covers slots 10 and 11, and B below covers 11 and 12, so they collide in slot 11. The type
    // "Other" is not in the one-profile library, which is why A's parameter stays unknown.
    fixture({"UUID", "DMXSystem", "DMXUniverse", "DMXAddress", "NumDMXChans", "Channel", "FixtureType", "DMXProfile", "Position"},
            {"A", 1, 1, 10, 2, 5, "Other", "", "Truss"});
    fixture({"UUID", "DMXSystem", "DMXUniverse", "DMXAddress", "NumDMXChans", "Channel", "FixtureType", "DMXProfile"},
            {"B", 1, 1, 11, 2, 6, "Spot", "Std"});
    // An intensity point far past the universe adds no row.
    fixture({"UUID", "DMXSystem", "IntensityDMXUniverse", "IntensityDMXAddress", "Channel", "FixtureType"},
            {"C", 1, 1, 60000, 7, "Spot"});
    fixture({"UUID", "DMXSystem", "IntensityDMXUniverse", "IntensityDMXAddress", "Channel", "FixtureType"},
            {"D", 1, 1, 100, 8, "Spot"});
    open();
    dialog->listUniverses_CellClick(0, 0);
    EXPECT_EQ(dialog->listUniverseView->Rows(), 512);
    EXPECT_EQ(slot(10), QStringLiteral("5|Parameter Unknown"));
    EXPECT_EQ(colour(10), QColor(0, 255, 255));
    // The shared slot shows B, the later of the two, with the first parameter of its "Std" mode.
    // Red takes the place of the turn colour, which returns in slot 12.
    EXPECT_EQ(slot(11), QStringLiteral("6|Pan"));
    EXPECT_EQ(colour(11), QColor(255, 0, 0));
    EXPECT_EQ(slot(12), QStringLiteral("6|Tilt"));
    EXPECT_EQ(colour(12), QColor(255, 0, 255));
    // C takes its turn without writing, so D is cyan again.
    EXPECT_EQ(slot(100), QStringLiteral("8|External Intensity"));
    // D's single intensity point fills two slots, matching the profile's external dimmer count of
    // 2, although the profile's flag is false here.
    EXPECT_EQ(slot(101), QStringLiteral("8|External Intensity"));
    EXPECT_EQ(colour(100), QColor(0, 255, 255));
    // D was stored without a position, so the last column of slot 100 stays empty.
    EXPECT_EQ(dialog->listUniverseView->CellText(99, 4), QString());
    EXPECT_FALSE(dialog->listUniverseView->LockDrawing());

    // A row without a universe record empties the view.
    dialog->listUniverses->RowTag(0, QString());
    dialog->listUniverses_CellClick(0, 0);
    EXPECT_EQ(dialog->listUniverseView->Rows(), 0);
}

TEST_F(UniversesDialog, TheSlotViewTakesItsLayoutColoursSoEmptyRowsAreNeverBlack)
{
    // No universe is stored, so no row style can hide the colours the view takes from its layout.
    open();
    const ListSheet& v = *dialog->listUniverseView;
    EXPECT_TRUE(v.SystemBackgroundColors);
    EXPECT_FALSE(v.HasBackColor);
    EXPECT_EQ(v.EvenBackColor, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(v.OddBackColor, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(v.OutOfBoundsColor, QColor(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(v.SelectionColor, QColor(0xEB, 0xB5, 0x62));
    EXPECT_EQ(v.BorderColor, QColor(0xBF, 0xBF, 0xBF));
}

TEST_F(UniversesDialog, RemoveAsksAndDeletesOnlyTheSelectedUniverse)
{
    universe("UA", 1, 1);
    universe("UB", 1, 2);
    patched("F1", 1, 2, 1, 10, 1);
    open();
    // Nothing is selected yet, so there must be no question and no deletion.
    dialog->UserActionDispatch(QStringLiteral("Remove Selected Universe"));
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(window->ContentsChanged());
    dialog->listUniverses->ListIndex(1);
    // The answer is set before the action, because the question is asked while the action runs.
    prompts.answerDialog(Prompts::Button::Cancel);
    dialog->UserActionDispatch(QStringLiteral("Remove Selected Universe"));
    EXPECT_EQ(dialog->listUniverses->ListCount(), 2);
    // Selecting the row again keeps the second attempt independent of what Cancel did to the
    // selection.
    dialog->listUniverses->ListIndex(1);
    prompts.answerDialog(Prompts::Button::Action);
    dialog->UserActionDispatch(QStringLiteral("Remove Selected Universe"));
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Are you sure you want to Delete the selected Universe ?"));
    EXPECT_EQ(prompts.lastDialog().actionCaption, QStringLiteral("Delete"));
    EXPECT_EQ(dialog->listUniverses->ListCount(), 1);
    // A row's tag holds the UUID of its universe, so this shows that UB was the one deleted.
    EXPECT_EQ(dialog->listUniverses->RowTag(0).toString(), QStringLiteral("UA"));
    // The fixtures keep their patch.
    EXPECT_EQ(show().SQLSelect("SELECT DMXUniverse FROM Fixtures")->FieldText("DMXUniverse"), QStringLiteral("2"));
}

TEST_F(UniversesDialog, AFailedDeleteShowsNoBoxAndTheUniverseStaysListed)
{
    universe("UA", 1, 1);
    sql("CREATE TRIGGER KeepUniverses BEFORE DELETE ON Universes BEGIN SELECT RAISE(ABORT, 'universe is locked'); END");
    open();
    dialog->listUniverses->ListIndex(0);
    prompts.answerDialog(Prompts::Button::Action);
    dialog->UserActionDispatch(QStringLiteral("Remove Selected Universe"));
    // The one message is the question itself. The refused delete adds no message, and the universe
    // is still listed.
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Are you sure you want to Delete the selected Universe ?")});
    EXPECT_EQ(dialog->listUniverses->ListCount(), 1);
}

TEST_F(UniversesDialog, HasAFixedSizeReadableRowsAndEscapeLeavesItOpen)
{
    open();
    // Equal minimum and maximum sizes are what fix the size of the dialog.
    EXPECT_EQ(dialog->minimumSize(), QSize(943, 458));
    EXPECT_EQ(dialog->maximumSize(), QSize(943, 458));
    EXPECT_TRUE(dialog->listUniverses->ColumnsResizable());
    // Rows are drawn on the program's white and pale blue-grey, never on black.
    EXPECT_EQ(dialog->listUniverses->EvenRowBackColor, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(dialog->listUniverses->OddRowBackColor, QColor(0xEB, 0xEB, 0xF5));
    EXPECT_TRUE(dialog->listUniverseView->SystemBackgroundColors);
    dialog->show();
    // A plain QDialog is rejected by Escape; this one must stay open.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 0);
}

// Adds the entry dialog on top of the open universes dialog. A third system is stored first, so
// the choice offers Main, Side and Far.
class UniverseEdit : public UniversesDialog {
protected:
    std::unique_ptr<dlogUniverseEdit> edit;
    void SetUp() override
    {
        UniversesDialog::SetUp();
        sql("INSERT INTO Systems (System_Number, System_Name) VALUES (3, 'Far')");
        open();
        edit = std::make_unique<dlogUniverseEdit>(dialog.get());
        // The tests expect Done to update this dialog's list, so the link is set by hand before
        // any of them runs.
        edit->mParent = dialog.get();
    }
    void TearDown() override
    {
        // The entry dialog refers to the universes dialog, so it goes before the base fixture
        // destroys that one.
        edit.reset();
        UniversesDialog::TearDown();
    }
    // An unknown name gives index -1, which leaves no system chosen.
    void choose(const char* system) { edit->popmSystem->setCurrentIndex(edit->popmSystem->findText(QLatin1String(system))); }
};

TEST_F(UniverseEdit, StoresTheTypedUniverseUnderTheChosenSystem)
{
    EXPECT_EQ(edit->windowTitle(), QStringLiteral("Add Universe"));
    EXPECT_TRUE(CaptionsFit(edit.get()));
    EXPECT_EQ(edit->pushDone->x(), 71);
    // No system is preselected, although three are offered.
    EXPECT_EQ(edit->popmSystem->currentIndex(), -1);
    EXPECT_EQ(edit->popmSystem->count(), 3);
    // A lower-case letter is accepted: "b" is stored as universe 2.
    edit->editName->setText(QStringLiteral("b"));
    choose("Far");
    edit->pushDone_Action();
    auto rs = show().SQLSelect(QStringLiteral("SELECT * FROM Universes"));
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->FieldText("UniverseID"), QStringLiteral("2"));
    // This is Far's system number, 3, and not its position in the popup, which is 2.
    EXPECT_EQ(rs->FieldText("UniverseSystemID"), QStringLiteral("3"));
    // Thirty-two characters is the length of a UUID written without its hyphens.
    EXPECT_EQ(rs->FieldText("UUID").size(), 32);
    EXPECT_EQ(dialog->listUniverses->ListCount(), 1);
}

TEST_F(UniverseEdit, RefusesAnUnknownUniverseOrNoSystem)
{
    // Names of one or two letters end at "ZZ", which is 26 + 26 * 26 = 702. "AAA" and "703"
    // therefore both mean the first number after that, and "-1" lies below the range.
    for (const char* text : {"AAA", "-1", "703"}) {
        SCOPED_TRACE(text);
        edit->editName->setText(QLatin1String(text));
        choose("Main");
        edit->pushDone_Action();
        EXPECT_EQ(prompts.messages().last(), QStringLiteral("Invalid Universe specifier."));
    }
    // A number is accepted in place of letters. The universe is valid this time, so the message
    // has to be about the missing system.
    edit->editName->setText(QStringLiteral("4"));
    edit->popmSystem->setCurrentIndex(-1);
    edit->pushDone_Action();
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("No System specified."));
    EXPECT_EQ(show().SQLSelect(QStringLiteral("SELECT rowID FROM Universes"))->RecordCount(), 0);
}

// A universe the show refuses, by a trigger or by another program's read of
// the file, is told and leaves the dialog open with the typed universe and the
// chosen system; Done once the show is free stores it once.
TEST_F(UniverseEdit, AUniverseTheShowRefusesKeepsTheEntriesForDoneAgain)
{
    for (const bool heldRead : {false, true}) {
        SCOPED_TRACE(heldRead ? "held read" : "trigger");
        // The previous round ends with a stored universe, and its messages would upset the count
        // as well, so both are cleared.
        sql("DELETE FROM Universes");
        prompts.clear();
        edit->show();
        edit->editName->setText(QStringLiteral("b"));
        choose("Far");
        {
            // Declared outside the if so that the read lasts until the end of this block. It has
            // to cover the first Done and be over before the second.
            std::unique_ptr<HeldRead> read;
            if (heldRead) {
                read = std::make_unique<HeldRead>(show());
            } else {
                sql("CREATE TRIGGER refuse BEFORE INSERT ON Universes BEGIN SELECT RAISE(ABORT, 'refused'); END");
            }
            edit->pushDone_Action();
            // The trigger is dropped at once, so the second Done below meets a show that accepts
            // the insert.
            if (!heldRead) {
                sql("DROP TRIGGER refuse");
            }
        }
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].contains(heldRead ? "database is locked" : "refused"))
            << prompts.messages()[0].toStdString();
        EXPECT_TRUE(edit->isVisible());
        EXPECT_EQ(edit->editName->text(), QStringLiteral("b"));
        EXPECT_EQ(edit->popmSystem->currentText(), QStringLiteral("Far"));
        EXPECT_EQ(show().SQLSelect(QStringLiteral("SELECT rowID FROM Universes"))->RecordCount(), 0);

        edit->pushDone_Action();
        EXPECT_FALSE(edit->isVisible());
        auto rs = show().SQLSelect(QStringLiteral("SELECT UniverseSystemID || '/' || UniverseID FROM Universes"));
        ASSERT_EQ(rs->RecordCount(), 1);
        // IdxField counts from 1, so this is the query's one column: system 3, "Far", and universe
        // 2, "B".
        EXPECT_EQ(rs->IdxField(1)->StringValue(), QStringLiteral("3/2"));
        EXPECT_EQ(dialog->listUniverses->ListCount(), 1);
    }
}

// The dialog as the menu opens it, driven by the mouse: a row clicked shows its slots,
// Add opens the universe entry (Cancel stores nothing, Done refuses until a system is
// chosen, then stores one universe), Remove asks.
TEST_F(UniversesDialog, TheButtonsAddShowAndRemoveUniversesAsTheUserClicksThem)
{
    universe("UA", 1, 1);
    // F1 takes slots 3 and 4 on channel 41. Slot 1 stays free, so the view has a filled and an
    // empty row to compare.
    patched("F1", 1, 1, 3, 2, 41);
    RigWindowLinks::Install();
    auto stored = [this] {
        QStringList out;
        for (auto rs = show().SQLSelect("SELECT UniverseSystemID || '/' || UniverseID FROM Universes ORDER BY rowID");
             rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out;
    };
    QStringList seen;
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<dlogUniverses*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        ListBoxAltRows& l = *d->listUniverses;
        auto click = [&l](int64_t row) {
            QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(10, int(row * l.RowHeight() + l.RowHeight() / 2)));
        };
        click(0);
        // Row 2 is slot 3 and shows channel 41; row 0 is slot 1 and is empty. Together they give
        // the "41|" expected at the end.
        seen << d->listUniverseView->CellText(2, 1) + "|" + d->listUniverseView->CellText(0, 1);

        // The entry dialog is modal as well, so clicking Add blocks until it closes. Its steps are
        // therefore queued before the click and run inside the second event loop.
        auto addUniverse = [&](bool done) {
            QTimer::singleShot(0, [&, done] {
                auto* e = dynamic_cast<dlogUniverseEdit*>(QApplication::activeModalWidget());
                ASSERT_TRUE(e);
                X11Keys::Type(e->editName, "B");
                if (done) {
                    // The show has systems, yet none is chosen until the user picks one.
                    EXPECT_EQ(e->popmSystem->currentIndex(), -1);
                    // The first Done comes before a system is chosen. It has to be refused and
                    // leave the dialog open, so that the choice below can still be made.
                    QTest::mouseClick(e->pushDone, Qt::LeftButton);
                    EXPECT_EQ(prompts.messages().last(), QStringLiteral("No System specified."));
                    EXPECT_TRUE(e->isVisible());
                }
                e->popmSystem->setCurrentIndex(e->popmSystem->findText("Side"));
                QTest::mouseClick(done ? e->pushDone : e->pushCancel, Qt::LeftButton);
            });
            QTest::mouseClick(d->bevlAdd, Qt::LeftButton);
        };
        addUniverse(false);
        EXPECT_EQ(l.ListCount(), 1);
        addUniverse(true);
        EXPECT_EQ(l.ListCount(), 2);

        // The new universe is found by its system name. Clicking its row selects it, so Remove
        // takes that one and not UA.
        for (int64_t r = 0; r < l.ListCount(); ++r)
            if (l.Cell(r, 1) == "Side")
                click(r);
        prompts.answerDialog(Prompts::Button::Action);
        QTest::mouseClick(d->bevlRemove, Qt::LeftButton);
        seen << prompts.messages().last();
        EXPECT_EQ(l.ListCount(), 1);
        QTest::mouseClick(d->pushClose, Qt::LeftButton);
    });
    window->Menu_ManageUniverses();
    EXPECT_EQ(seen, (QStringList{"41|", "Are you sure you want to Delete the selected Universe ?"}));
    // The cancelled universe never arrived, and the added one, "2/2", was removed again, so UA is
    // left.
    EXPECT_EQ(stored(), QStringList{"1/1"});
}

// The Edit menu's keys, as the window system hands them to the open sheet
// (shortcuts first): Select All leaves the slot view's one row, Deselect All
// clears it.
TEST_F(UniversesDialog, SelectAllAndDeselectAllKeysServeTheSlotView)
{
    universe("UA", 1, 1);
    patched("F1", 1, 1, 3, 2, 41);
    RigWindowLinks::Install();
    // Each case names the list that should have the focus, the modifiers pressed with A, and the
    // selected rows expected in the slot view.
    const struct {
        const char* focus;
        Qt::KeyboardModifiers keys;
        int64_t rowsAfter;
    } cases[] = {
        {"listUniverseView", Qt::ControlModifier, 1},
        {"listUniverseView", Qt::ControlModifier | Qt::ShiftModifier, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + (c.keys & Qt::ShiftModifier ? " Ctrl+Shift+A" : " Ctrl+A"));
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<dlogUniverses*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            // Shortcuts and focus need an active window, so the steps wait for it before they
            // click or type.
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            ClickCell(*d->listUniverses, 0, 0);
            ClickCell(*d->listUniverseView, 2, 1);
            if (QLatin1String(c.focus) == QLatin1String("listUniverses"))
                ClickCell(*d->listUniverses, 0, 0);
            ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focus);
            // One row is selected before the key is pressed. A count of 1 afterwards means that
            // Select All kept to a single row, and 0 means that the selection was cleared.
            ASSERT_EQ(d->listUniverseView->GetListSelection()->RowCount(), 1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, c.keys);
            EXPECT_EQ(d->listUniverseView->GetListSelection()->RowCount(), c.rowsAfter);
            EXPECT_TRUE(d->isVisible());
            QTest::mouseClick(d->pushClose, Qt::LeftButton);
        });
        window->Menu_ManageUniverses();
    }
}

// Dragging the splitter bar to the left widens the slot view with its group
// box, until its last column, "Position", lies inside it.
TEST_F(UniversesDialog, TheSlotViewFollowsItsGroupBoxSoEveryColumnCanBeSeen)
{
    open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    ListSheet& view = *dialog->listUniverseView;
    QGroupBox& box = *dialog->grpbUniverseView;
    // The view keeps 10 pixels on the left and 11 on the right, 21 together, and 36 above and 20
    // below, 56 together. The same sums must hold after the drag.
    EXPECT_EQ(view.geometry(), QRect(10, 36, box.width() - 21, box.height() - 56));
    EXPECT_EQ(view.Heading(4), QStringLiteral("Position"));
    // Adds up the widths of the five columns, which gives the right edge of "Position" measured
    // from the start of the first column.
    auto positionEnd = [&view] {
        int64_t right = 0;
        for (int64_t c = 0; c < 5; ++c)
            right += view.WidthActual(c);
        return right;
    };
    // At the opening width the view scrolls sideways to its last column.
    EXPECT_GT(positionEnd(), view.viewport()->width());
    EXPECT_TRUE(view.horizontalScrollBar()->isVisible());

    // In a QSplitter, handle(1) is the bar between the first two panes; handle(0) is never shown.
    QSplitterHandle* bar = dialog->spltHorizontal->handle(1);
    const int before = box.width();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(7, 100));
    // The move ends 200 pixels left of where the button was pressed, and the group box to the
    // right of the bar gains that width.
    QTest::mouseMove(bar, QPoint(7 - 200, 100));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(7 - 200, 100));
    // The later checks need the full 200 pixels, so the test stops if a size limit held the bar
    // back.
    ASSERT_EQ(box.width(), before + 200);
    EXPECT_EQ(view.geometry(), QRect(10, 36, box.width() - 21, box.height() - 56));
    EXPECT_LE(positionEnd(), view.viewport()->width());
}

TEST_F(UniversesDialog, TheManageMenuOpensTheDialog)
{
    RigWindowLinks::Install();
    QTimer::singleShot(0, [] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->objectName(), QStringLiteral("dlogUniverses"));
        // Accepting ends the modal loop, so the menu call below can return.
        shown->accept();
    });
    window->Menu_ManageUniverses();
}

} // namespace
