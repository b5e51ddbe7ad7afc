/*
 * Checks what a string field edit does beyond writing its text: the icon of a Mounting cell, the
 * Lamp Power cell that depends on the lamp, and the dialog that reports a refused write. Commands
 * are executed and undone against a fixture in the test grid, and cells are compared by text and,
 * for icons, by pointer identity. The dialog test goes through CommandHistory with the real error
 * dialog in place, and a queued timer reads and closes it while it is open.
 */
#include "CommandsTestSupport.h"

#include "commands/CmdEditStringField.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "mainwindow/dlogCommandError.h"
#include "records/profiles/ProfileCacheTools.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

class CmdEditStringFieldTest : public CommandsTest {
public:
    TestProfileLibrary profiles;
};

TEST_F(CmdEditStringFieldTest, MountingCellGetsItsTextAndIcon)
{
    const QString uuid = shownFixture()->UUID;
    ListRow* row = window.rig.row(uuid);
    const int64_t col = window.rig.col("Mounting");
    auto before = std::make_shared<QImage>();
    // A null image is enough as the starting icon, since the checks compare which object the cell
    // holds.
    row->CellIcon(col, before);

    CmdEditStringField floor(uuid, "Over Rigged", "Mounting", "Mounting", 1);
    floor.Execute();
    EXPECT_EQ(row->CellText(col), "Over Rigged");
    const auto floorIcon = row->CellIcon(col);
    EXPECT_NE(floorIcon, before);
    ASSERT_TRUE(floorIcon);
    EXPECT_FALSE(floorIcon->isNull());

    // Undone to the empty text, which has no icon: the floor icon stays.
    floor.Unexecute();
    EXPECT_EQ(row->CellText(col), "");
    EXPECT_EQ(row->CellIcon(col), floorIcon);

    // A text outside the table keeps the cell's previous icon.
    CmdEditStringField other(uuid, "Sideways", "Mounting", "Mounting", 1);
    other.Execute();
    EXPECT_EQ(row->CellText(col), "Sideways");
    EXPECT_EQ(row->CellIcon(col), floorIcon);
    EXPECT_EQ(column(uuid, "Mounting"), "Sideways");

    // A text of the table replaces it.
    CmdEditStringField hanging(uuid, "Hanging", "Mounting", "Mounting", 1);
    hanging.Execute();
    ASSERT_TRUE(row->CellIcon(col));
    EXPECT_NE(row->CellIcon(col), floorIcon);
    const auto hangingIcon = row->CellIcon(col);

    // With the column hidden the grid is left alone.
    window.rig.columns.removeAll("Mounting");
    CmdEditStringField hidden(uuid, "Floor", "Mounting", "Mounting", 1);
    hidden.Execute();
    // col was looked up before the header was removed, so it still reaches the same stored cell.
    EXPECT_EQ(row->CellText(col), "Hanging");
    EXPECT_EQ(row->CellIcon(col), hangingIcon);
    EXPECT_EQ(column(uuid, "Mounting"), "Floor");
}

TEST_F(CmdEditStringFieldTest, LampEditRefreshesTheLampPowerCell)
{
    const QString uuid = shownFixture()->UUID;
    ListRow* row = window.rig.row(uuid);
    CmdEditStringField lamp(uuid, "MSR 700", "Lamp", "Lamp", 1);
    lamp.Execute();
    EXPECT_EQ(row->CellText(window.rig.col("Lamp")), "MSR 700");
    EXPECT_EQ(row->CellText(window.rig.col("Lamp Power")), "700");
    lamp.Unexecute();
    EXPECT_EQ(row->CellText(window.rig.col("Lamp")), "");
    // With the lamp empty again the power text depends on the profile alone, so the expected value
    // comes from the helper rather than being written out.
    EXPECT_EQ(row->CellText(window.rig.col("Lamp Power")), ProfileCacheTools::GetLampPowerText("Spot 700", ""));

    // A fixture type that names no profile has no lamp power.
    show.exec("UPDATE Fixtures SET FixtureType = 'Unknown' WHERE UUID = '" + uuid + "'");
    // The same command is run again without being rebuilt, so it has to look up the fixture type
    // during Execute. MSR 700 gave 700 before; with an unknown type it gives nothing.
    lamp.Execute();
    EXPECT_EQ(row->CellText(window.rig.col("Lamp Power")), "");
    lamp.Unexecute();

    // Lamp power hidden: only the lamp cell changes.
    const int64_t powerCol = window.rig.col("Lamp Power");
    row->CellText(powerCol, "keep");
    // Renaming the header instead of removing it leaves the other column indexes unchanged.
    window.rig.columns[int(powerCol)] = "Hidden";
    lamp.Execute();
    EXPECT_EQ(row->CellText(powerCol), "keep");
}

TEST_F(CmdEditStringFieldTest, RefusedWriteIsShownInTheCommandErrorDialog)
{
    CommandHistory::SetErrorPresenter(&dlogCommandError::Present); // the real dialog
    const QString uuid = shownFixture()->UUID;
    refuseWrites("Fixtures");
    const QStringList before = snapshot();
    QString shownText;
    QSize shownSize;
    bool fixed = false;
    // The dialog is modal and holds up ExecuteCommand, so the reading and the click must be queued
    // beforehand; the zero timer fires in the dialog's own event loop. Without it the test would
    // hang there.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<dlogCommandError*>(QApplication::activeModalWidget());
        // This ASSERT returns from the lambda alone; the checks after ExecuteCommand still run.
        ASSERT_NE(dialog, nullptr);
        shownText = dialog->findChild<QPlainTextEdit*>("textErrors")->toPlainText();
        shownSize = dialog->size();
        // A dialog whose minimum and maximum sizes agree cannot be resized.
        fixed = dialog->minimumSize() == dialog->maximumSize();
        dialog->findChild<QPushButton*>("pushOK")->click();
    });
    auto g = std::make_shared<CmdGrpModifyFixturesTable>("Edit Purpose cell", false);
    g->AppendCommand(std::make_shared<CmdEditStringField>(uuid, "Key", "Purpose", "Purpose", 1));
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(shownText, "Unable to set Purpose for fixtures. DB Error : refused\n");
    EXPECT_EQ(shownSize, QSize(498, 400));
    EXPECT_TRUE(fixed);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(window.rig.row(uuid)->CellText(window.rig.col("Purpose")), "");
    EXPECT_EQ(dirtyMarks, 0);
}

} // namespace
