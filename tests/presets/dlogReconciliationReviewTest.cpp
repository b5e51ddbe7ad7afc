/*
 * Opens the reconciliation review dialog on a group of commands and checks that it lists their
 * names and gives one answer for the whole group. Several dialogs are made in turn: one confirmed
 * without being shown, one on a null group, one resized and one run modally and cancelled. The
 * commands count their executions, which shows that reviewing or confirming runs none of them.
 */
#include "commands/CmdGrpAddPresetInfo.h"
#include "commands/CommandBase.h"
#include "platform/widgets/FwListBox.h"
#include "presets/reconciliation/dlogReconciliationReview.h"
#include "support/CaptionFit.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct NamedCommand : CommandBase {
    explicit NamedCommand(const QString& name) : CommandBase(name) {}
    // Counts instead of acting, so a nonzero value would reveal that the dialog itself ran the
    // command.
    void Execute() override { ++runs; }
    void Unexecute() override {}
    int runs = 0;
};

TEST(ReconciliationReview, ListsTheGroupsActionsAndAnswersForTheWholeGroup)
{
    auto group = std::make_shared<CmdGrpAddPresetInfo>(QStringLiteral("Reconcile Presets"));
    auto first = std::make_shared<NamedCommand>(QStringLiteral("Add Preset - CP 1 - Red"));
    group->AppendCommand(first);
    // A null entry gives no row, so three appended entries list as two and the last command moves
    // up to row 1.
    group->AppendCommand(nullptr);
    group->AppendCommand(std::make_shared<NamedCommand>(QStringLiteral("Delete Preset")));
    dlogReconciliationReview d(group);
    EXPECT_TRUE(CaptionsFit(&d));
    EXPECT_TRUE(d.listActions()->HasBorder());
    ASSERT_EQ(d.listActions()->ListCount(), 2);
    EXPECT_EQ(d.listActions()->Cell(0, 0), QStringLiteral("Add Preset - CP 1 - Red"));
    EXPECT_EQ(d.listActions()->Cell(1, 0), QStringLiteral("Delete Preset"));
    EXPECT_FALSE(d.listActions()->CellCheck(0, 0));
    EXPECT_EQ(d.findChild<QPushButton*>("pushOK")->x(), 408);
    d.findChild<QPushButton*>("pushOK")->click();
    EXPECT_TRUE(d.DialogConfirmed());
    EXPECT_EQ(first->runs, 0);

    // Without a group the dialog still opens, with an empty list, and Escape counts as a refusal.
    dlogReconciliationReview empty(nullptr);
    EXPECT_EQ(empty.listActions()->ListCount(), 0);
    QTest::keyClick(&empty, Qt::Key_Escape);
    EXPECT_FALSE(empty.DialogConfirmed());

    dlogReconciliationReview sized(group);
    sized.show();
    sized.resize(800, 600);
    // Gives the resize time to reach the controls before they are measured.
    QTest::qWait(20);
    EXPECT_EQ(sized.listActions()->width(), 760);
    sized.hide();

    // Shown modal: Cancel turns the whole group down.
    dlogReconciliationReview asked(group);
    // Queued first because ShowDialog blocks; the click arrives once its event loop is running.
    QTimer::singleShot(0, &asked, [&] { asked.findChild<QPushButton*>("pushCancel")->click(); });
    EXPECT_FALSE(asked.ShowDialog());
    EXPECT_EQ(first->runs, 0);
    EXPECT_EQ(sized.findChild<QPushButton*>("pushCancel")->x(), 700);
}

} // namespace
