// Duplicating fixtures: what is copied, in which order, how the copies
// differ from their sources, and that the whole batch is one undo step.

#include "RigShowFixture.h"

#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListRow.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/runtime/DebugLog.h"
#include "rig/adding/dlogDuplicateFixtures.h"
#include "support/CaptionFit.h"
#include "support/HeldRead.h"
#include "support/RefusedSteps.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// Each test starts with four fixtures, three of them on "Truss 'A'", and a dialog that is not yet
// shown. The quote in the position name also checks that names pass through the queries intact.
class DuplicateFixtures : public RigShowTest {
protected:
    void SetUp() override
    {
        RigShowTest::SetUp();
        // S10 has main, intensity and supply patches and a change mark of its own. S9 has a
        // universe but address 0, so it counts as unpatched. SA has a unit that is no number, and
        // OTHER stands on a different position.
        fixture({"UUID", "Channel", "FixtureNumber", "Position", "UnitNumber", "DMXSystem", "DMXUniverse", "DMXAddress",
                 "NumDMXChans", "IntensityDMXUniverse", "IntensityDMXAddress", "SupplyDMXUniverse", "SupplyDMXAddress",
                 "ChangedFields"},
                {"S10", 101, 0, "Truss 'A'", "10", 3, 1, 10, 16, 1, 200, 1, 300, "Position:2"});
        fixture({"UUID", "Channel", "Position", "UnitNumber", "DMXSystem", "DMXUniverse", "DMXAddress", "NumDMXChans"},
                {"S9", 102, "Truss 'A'", "9", 3, 1, 0, 16});
        fixture({"UUID", "Channel", "Position", "UnitNumber", "DMXSystem"}, {"SA", 103, "Truss 'A'", "A", 3});
        fixture({"UUID", "Channel", "Position", "UnitNumber"}, {"OTHER", 104, "Truss", "1"});
        columns("Channel,Address");
        refresh();
        dialog = std::make_unique<dlogDuplicateFixtures>(window);
    }
    void TearDown() override
    {
        // The dialog was made on the fixture's window, so it is destroyed before the base class
        // takes its own state down.
        dialog.reset();
        RigShowTest::TearDown();
    }
    // The radio button comes first: checking it enables the popup and brings its list up to date,
    // so the name can then be found.
    void choosePosition(const QString& name)
    {
        dialog->radoPosition->setChecked(true);
        dialog->popmPosition->setCurrentIndex(dialog->popmPosition->findText(name));
    }
    // The copies (rows the sources do not have), in insertion order: the
    // columns asked for, joined by "|".
    QStringList copies(const QString& columns)
    {
        // Copies get new UUIDs, so leaving out the four known ones finds them. A select that fails
        // gives no record set and thus an empty list, the same result as having no copies.
        auto rs
            = show().SQLSelect("SELECT " + columns + " FROM Fixtures WHERE UUID NOT IN ('S10','S9','SA','OTHER') ORDER BY rowID");
        QStringList out;
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList cells;
            // Fields are counted from 1, so the last index is ColumnCount() itself.
            for (int c = 1; c <= rs->ColumnCount(); ++c)
                cells << rs->IdxField(c)->StringValue();
            out << cells.join('|');
        }
        return out;
    }
    std::unique_ptr<dlogDuplicateFixtures> dialog;
};

TEST_F(DuplicateFixtures, OpensWithSelectedFixturesAndClearedChannelsAndOKLeftOfCancel)
{
    EXPECT_EQ(dialog->windowTitle(), "Duplicate Fixtures");
    EXPECT_EQ(dialog->size(), QSize(397, 461));
    EXPECT_EQ(dialog->pushOK->geometry().left(), 205);
    EXPECT_EQ(dialog->pushCancel->geometry().left(), 297);
    EXPECT_TRUE(dialog->radoSelectedFixtures->isChecked());
    EXPECT_TRUE(dialog->ckbxChannelClear->isChecked());
    EXPECT_FALSE(dialog->popmPosition->isEnabled());
    EXPECT_TRUE(CaptionsFit(dialog.get()));
}

TEST_F(DuplicateFixtures, AssignPositionListsThePositionsWithTheNameLeftEmpty)
{
    choosePosition(QString()); // brings the show's position list up to date
    dialog->ckbxAssignPosition->setChecked(true);
    EXPECT_GT(dialog->cmboNewPosition->count(), 0);
    EXPECT_TRUE(dialog->cmboNewPosition->currentText().isEmpty());
}

TEST_F(DuplicateFixtures, APositionIsCopiedInUnitNumberOrderAsOneUndoStep)
{
    choosePosition("Truss 'A'");
    EXPECT_TRUE(dialog->popmPosition->isEnabled());
    dialog->pushOK->click();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    // Text order would be 10, 9, A. Here 9 comes before 10 by value, and the unit without a number
    // comes ahead of both. The channels are 0 because clearing them is the default.
    EXPECT_EQ(copies("UnitNumber, Channel, FixtureNumber, Position"),
              (QStringList{"A|0|0|Truss 'A'", "9|0|0|Truss 'A'", "10|0|0|Truss 'A'"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Duplicate Fixtures");
    // Four sources and three copies make seven rows.
    EXPECT_EQ(grid().Rows(), 7) << "the full refresh rebuilt the list";
    // The marks are the copy's own: every field the user's.
    const QString changed = copies("ChangedFields").value(2);
    EXPECT_TRUE(changed.contains("DMXAddress:1")) << changed.toStdString();
    EXPECT_FALSE(changed.contains("Position:2")) << changed.toStdString();

    CommandHistory::UndoCommand();
    EXPECT_TRUE(copies("UUID").isEmpty());
}

// OK on copies whose every write the show refuses (a trigger), or that another
// program's read on the show file holds back, keeps the dialog open with its
// settings and stores and records nothing; OK once the show takes them stores
// them once.
TEST_F(DuplicateFixtures, CopiesTheShowRefusesKeepTheDialogOpenForOKAgain)
{
    // Without a presenter of its own, the history's refusal text arrives in prompts, where the
    // checks below count it.
    CommandHistory::SetErrorPresenter({});
    choosePosition("Truss 'A'");
    RefusedSteps::Refuse(show(), RefusedSteps::Refusal::Write, "Fixtures", "INSERT");
    dialog->pushOK->click();
    // The refusal is lifted before the checks, so that the held read below is the only obstacle to
    // the second OK.
    RefusedSteps::Lift(show());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(copies("UUID").isEmpty());
    // A refused batch must not leave an undo step, which would have nothing to take back.
    EXPECT_FALSE(CommandHistory::CanUndo());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("refused")) << prompts.messages()[0].toStdString();
    // Cleared so that the second refusal is counted by itself.
    prompts.clear();
    {
        // The read lasts only to the end of this block; the third OK would be refused too if it
        // were still held.
        HeldRead reader(show());
        dialog->pushOK->click();
    }
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(copies("UUID").isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("The change could not be saved.")) << prompts.messages()[0].toStdString();

    // No setting is chosen again here, so the expected copies also show that the dialog kept its
    // position through both refusals.
    dialog->pushOK->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(copies("UnitNumber"), (QStringList{"A", "9", "10"}));
    CommandHistory::UndoCommand();
    EXPECT_TRUE(copies("UUID").isEmpty());
    // One undo empties the history, so the two refused attempts added no steps to it.
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// Copies of the selection that the show refuses, by another program's read
// of the file or by a trigger refusing the rows: the refused step's rebuild of
// the list leaves the same cells selected, already while the refusal is on
// screen (a running script may read the selection then), so OK once the file
// is free copies them (not "No Fixtures Selected"), once.
TEST_F(DuplicateFixtures, SelectedCopiesTheShowRefusesAreCopiedByOKOnceTheFileIsFree)
{
    for (const bool heldRead : {true, false}) {
        SCOPED_TRACE(heldRead ? "held read" : "trigger");
        // Each round starts with an empty history, because the CanUndo checks would otherwise see
        // steps from the round before.
        CommandHistory::ClearCommandHistory();
        QStringList told;
        std::vector<cntRigData::KeptSelection> selectedWhileTold;
        // The selection is recorded while the message is being given, not afterwards, which
        // catches a list that is rebuilt first and gets its selection back too late.
        CommandHistory::SetErrorPresenter([&](const QString& text) {
            told << text;
            selectedWhileTold.push_back(view().KeepSelection());
        });
        grid().SelectNone();
        // Rows are looked up by UUID instead of by a fixed number, and the row pointer tells
        // whether the lookup succeeded.
        for (const char* uuid : {"S9", "SA"}) {
            ListRow* row = nullptr;
            const int64_t r = view().GetFixturesListRowForDB_UUID(QLatin1String(uuid), row);
            ASSERT_TRUE(row);
            grid().CellSelected(r, 1, true);
        }
        const cntRigData::KeptSelection selection = view().KeepSelection();
        // Guards the comparisons below: two empty selections would be equal as well and prove
        // nothing.
        ASSERT_EQ(selection.size(), 2);
        {
            // Stays null in the trigger round. In the other round the end of the block releases
            // the read, so both obstacles are gone before the second OK.
            std::unique_ptr<HeldRead> reader;
            if (heldRead) {
                reader = std::make_unique<HeldRead>(show());
            } else {
                sql("CREATE TRIGGER refuse BEFORE INSERT ON Fixtures BEGIN SELECT RAISE(ABORT, 'refused'); END");
            }
            dialog->pushOK->click();
            if (!heldRead) {
                sql("DROP TRIGGER refuse");
            }
        }
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        ASSERT_GE(told.size(), 1);
        EXPECT_TRUE(told[0].contains(heldRead ? "The change could not be saved." : "refused")) << told[0].toStdString();
        // There may be more than one message, so the expected list repeats the same selection once
        // for each of them.
        EXPECT_EQ(selectedWhileTold, std::vector<cntRigData::KeptSelection>(size_t(told.size()), selection));
        EXPECT_TRUE(copies("UUID").isEmpty());
        EXPECT_FALSE(CommandHistory::CanUndo());
        // Only the four sources remain in the list; no row of a refused copy is left behind.
        EXPECT_EQ(grid().Rows(), 4);
        EXPECT_EQ(view().KeepSelection(), selection);

        told.clear();
        dialog->pushOK->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
        // Selected fixtures are not sorted by unit number: 9 comes before A here, while copying
        // the whole position puts A first.
        EXPECT_EQ(copies("UnitNumber, Channel"), (QStringList{"9|0", "A|0"}));
        CommandHistory::UndoCommand();
        EXPECT_TRUE(copies("UUID").isEmpty());
        EXPECT_FALSE(CommandHistory::CanUndo());
        // The accepted dialog is replaced, so the next round starts from the default options.
        dialog = std::make_unique<dlogDuplicateFixtures>(window);
    }
    // The last presenter refers to variables of a finished round, so it is removed before anything
    // can call it again.
    CommandHistory::SetErrorPresenter({});
}

// The dialog as the rig view's action opens it: Cancel copies nothing, OK on a position
// copies it.
TEST_F(DuplicateFixtures, TheViewsDialogCancelsOrCopiesAsItsButtonsAreClicked)
{
    RigWindowLinks::Install();
    // Cancel goes first, while the show has no copies yet, so the OK round's copy cannot be
    // mistaken for one made by Cancel.
    for (bool ok : {false, true}) {
        // Queued before the action is dispatched, because the dialog runs its own event loop. The
        // click lands near the left edge, on the button's circle, as a point further right could
        // miss its clickable part.
        QTimer::singleShot(0, [ok] {
            auto* d = dynamic_cast<dlogDuplicateFixtures*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            QTest::mouseClick(d->radoPosition, Qt::LeftButton, Qt::NoModifier, QPoint(8, d->radoPosition->height() / 2));
            d->popmPosition->setCurrentIndex(d->popmPosition->findText("Truss"));
            QTest::mouseClick(ok ? d->pushOK : d->pushCancel, Qt::LeftButton);
        });
        view().UserActionDispatch(QStringLiteral("Duplicate Fixtures"));
        EXPECT_EQ(copies("UnitNumber, Position"), ok ? QStringList{"1|Truss"} : QStringList()) << ok;
        EXPECT_EQ(CommandHistory::CanUndo(), ok);
    }
}

TEST_F(DuplicateFixtures, RefusesWithoutAPositionOrASelection)
{
    // Checking the radio button alone chooses no position, so the first action has nothing to copy
    // and returns false after its message.
    dialog->radoPosition->setChecked(true);
    EXPECT_FALSE(dialog->Action_DuplicatePosition());
    dialog->radoSelectedFixtures->setChecked(true);
    EXPECT_FALSE(dialog->popmPosition->isEnabled());
    EXPECT_FALSE(dialog->Action_DuplicateSelectedFixtures());
    EXPECT_EQ(prompts.messages(), (QStringList{"No Position Selected", "No Fixtures Selected"}));
    EXPECT_TRUE(copies("UUID").isEmpty());
}

// A position select the show refuses (the shared fixture select, whose bound
// selects log nothing) closes the dialog as for a position without fixtures:
// nothing is copied.
TEST_F(DuplicateFixtures, ARefusedPositionSelectCopiesNothing)
{
    choosePosition("Truss 'A'");
    // Shown here so that being invisible after OK proves that the dialog closed.
    dialog->show();
    // Renaming the column makes a select that names UnitNumber fail. The name is put back right
    // after the click, before anything else uses the table.
    sql("ALTER TABLE Fixtures RENAME COLUMN UnitNumber TO Unit");
    // Starts after the rename, so the setup statement cannot add lines to the captured log.
    DebugLog::Capture log;
    dialog->pushOK->click();
    sql("ALTER TABLE Fixtures RENAME COLUMN Unit TO UnitNumber");
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_FALSE(dialog->isVisible());
    // The result is Accepted although nothing was copied, unlike refused writes, which keep the
    // dialog open.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(copies("UUID").isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());
}

struct UnitCase {
    const char* name;
    bool reverse, renumber;
    // Text as typed into the field, so that empty and fractional input can be tried too.
    const char* start;
    const char* units; // the copies' unit numbers, joined by "|"
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes.
void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.name; }

// Inherits the fixtures and the dialog, so each case starts from the same sources with default
// options.
class DuplicateUnits : public DuplicateFixtures, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(DuplicateUnits, UnitNumbersAreReversedOrRenumbered)
{
    const UnitCase& c = GetParam();
    choosePosition("Truss 'A'");
    dialog->ckbxReverseUnitNumbers->setChecked(c.reverse);
    dialog->ckbxRenumberUnitNumbers->setChecked(c.renumber);
    dialog->editUnitNumberStart->setText(c.start);
    ASSERT_TRUE(dialog->Action_DuplicatePosition());
    EXPECT_EQ(copies("UnitNumber").join('|'), c.units);
}

// The sources come in the order A, 9, 10, and "Reverse" hands those units out backwards. An empty
// start counts as 0, and 2.7 is cut to 2. With both options, three copies from 5 begin at 5 + 3 -
// 1 = 7 and count down. From 0 that gives 2, 1 and then a blank, while plain renumbering does
// write the 0.
INSTANTIATE_TEST_SUITE_P(Units, DuplicateUnits,
                         ::testing::Values(UnitCase{"Reverse", true, false, "", "10|9|A"},
                                           UnitCase{"RenumberFromFive", false, true, "5", "5|6|7"},
                                           UnitCase{"RenumberFromEmpty", false, true, "", "0|1|2"},
                                           UnitCase{"RenumberFromFraction", false, true, "2.7", "2|3|4"},
                                           UnitCase{"BothFromFive", true, true, "5", "7|6|5"},
                                           UnitCase{"BothFromZero", true, true, "0", "2|1|"},
                                           UnitCase{"BothFromFraction", true, true, "2.7", "4|3|2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DuplicateFixtures, AssigningAUniverseMovesOnlyTheMainPatchOfPatchedCopies)
{
    grid().CellSelected(0, 1, true); // S10
    grid().CellSelected(1, 1, true); // S9
    dialog->ckbxAssignUniverse->setChecked(true);
    EXPECT_TRUE(dialog->editUniverse->isEnabled());
    // "B" stands for universe 2. S10's copy moves there and keeps address 10; S9's copy has
    // address 0 and stays in universe 1. The intensity and supply patches of S10 are not carried
    // over.
    dialog->editUniverse->setText("B");
    dialog->ckbxNewChanNumber->setChecked(true);
    EXPECT_FALSE(dialog->ckbxChannelClear->isChecked());
    // The offset is added to the source's channel and may lead below zero: 101 - 200 = -99 and 102
    // - 200 = -98.
    dialog->editChanOffset->setText("-200");
    ASSERT_TRUE(dialog->Action_DuplicateSelectedFixtures());
    EXPECT_EQ(copies("Channel, DMXSystem, DMXUniverse, DMXAddress, IntensityDMXUniverse, IntensityDMXAddress, "
                     "ColourDMXUniverse, BeamDMXAddress, SupplyDMXUniverse, SupplyDMXAddress"),
              (QStringList{"-99|3|2|10|0|0|0|0|0|0", "-98|3|1|0|0|0|0|0|0|0"}));
}

TEST_F(DuplicateFixtures, ClearingThePatchKeepsTheSystemAndAFixtureGoneFromTheShowIsSkipped)
{
    grid().CellSelected(0, 1, true); // S10
    grid().CellSelected(2, 1, true); // SA, deleted below
    // Deleted without a refresh, so the grid still lists and selects the row. The action must cope
    // with a selected fixture that the show no longer has.
    sql("DELETE FROM Fixtures WHERE UUID = 'SA'");
    dialog->ckbxUnpatch->setChecked(true);
    // With neither clearing nor an offset chosen, the copy keeps channel 101, the same as its
    // source.
    dialog->ckbxChannelClear->setChecked(false);
    dialog->ckbxAssignPosition->setChecked(true);
    EXPECT_TRUE(dialog->cmboNewPosition->isEnabled());
    // A name that is not in the list is accepted as typed and becomes the copy's position.
    dialog->cmboNewPosition->setEditText("New Truss");
    ASSERT_TRUE(dialog->Action_DuplicateSelectedFixtures());
    EXPECT_EQ(copies("Channel, Position, DMXSystem, DMXUniverse, DMXAddress, IntensityDMXAddress, SupplyDMXAddress"),
              (QStringList{"101|New Truss|3|0|0|0|0"}));
}

TEST_F(DuplicateFixtures, ThePairsOfOptionsExcludeEachOther)
{
    dialog->ckbxAssignUniverse->setChecked(true);
    dialog->editUniverse->setText("C");
    // Checking one option unchecks its counterpart, and that also empties and disables the
    // counterpart's field, so no stale universe is left.
    dialog->ckbxUnpatch->setChecked(true);
    EXPECT_FALSE(dialog->ckbxAssignUniverse->isChecked());
    EXPECT_FALSE(dialog->editUniverse->isEnabled());
    EXPECT_TRUE(dialog->editUniverse->text().isEmpty());

    dialog->ckbxNewChanNumber->setChecked(true);
    dialog->editChanOffset->setText("10");
    // Unchecking the box alone keeps the typed offset; it is lost only once clearing the channels
    // is chosen instead.
    dialog->ckbxNewChanNumber->setChecked(false);
    EXPECT_EQ(dialog->editChanOffset->text(), "10") << "kept when its own box is unchecked";
    dialog->ckbxChannelClear->setChecked(true);
    EXPECT_TRUE(dialog->editChanOffset->text().isEmpty());

    // Checking "Assign Position" twice lists each position once.
    dialog->ckbxAssignPosition->setChecked(true);
    // The count after the first fill is the reference. A second fill that added to the list
    // instead of replacing it would give a larger one.
    const int rows = dialog->cmboNewPosition->count();
    dialog->ckbxAssignPosition->setChecked(false);
    dialog->ckbxAssignPosition->setChecked(true);
    EXPECT_EQ(dialog->cmboNewPosition->count(), rows);
}

} // namespace
