/*
 * Drives the scroller move options dialog through its own controls, over a test show database, and
 * checks what it displays and what it leaves in the globals gScrollerMoveCueList and
 * gScrollerMoveGroupUUIDs. The fixture fills the Groups table and empties both globals around each
 * test, because they outlive a dialog and the next one starts from the stored cue list. ShowDialog
 * does not return until the dialog is closed, so a test first queues its clicks with
 * AnswerWhenShown, then calls ShowDialog, and reads the globals afterwards.
 */
#include "reports/dlogReportOptions_ScrollerMove.h"

#include "db/TestShowDocument.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "reports/modReportOptions.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `answer` on the options dialog once it is shown modally.
void AnswerWhenShown(const std::function<void(dlogReportOptions_ScrollerMove&)>& answer, int tries = 500)
{
    // Polls every 10 ms, so the default 500 tries last about five seconds. The timer fires only
    // while an event loop runs, here the dialog's own. The lambda copies `answer`, but locals that
    // `answer` holds by reference must live until ShowDialog returns.
    QTimer::singleShot(10, [answer, tries] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<dlogReportOptions_ScrollerMove*>(widget); dialog && dialog->isVisible()) {
                answer(*dialog);
                return;
            }
        if (tries > 0)
            AnswerWhenShown(answer, tries - 1);
        else
            ADD_FAILURE() << "the options dialog was not shown";
    });
}

class ScrollerMoveOptionsTest : public ::testing::Test {
protected:
    TestShowDocument show;

    void SetUp() override
    {
        gScrollerMoveCueList.clear();
        gScrollerMoveGroupUUIDs.clear();
        // Stored out of number order; one group has no UUID.
        show.exec("INSERT INTO Groups (UUID, GroupID, GroupIDAsNumeric, GroupName) VALUES ('U10', '10', 10, 'Ten')");
        // The list follows GroupIDAsNumeric and gives 2, 5, 10; sorted by the text in GroupID,
        // '10' would come first.
        show.exec("INSERT INTO Groups (UUID, GroupID, GroupIDAsNumeric, GroupName) VALUES ('U2', '2', 2, 'Two')");
        show.exec("INSERT INTO Groups (UUID, GroupID, GroupIDAsNumeric, GroupName) VALUES ('', '5', 5, 'Nameless')");
    }
    void TearDown() override
    {
        gScrollerMoveCueList.clear();
        gScrollerMoveGroupUUIDs.clear();
    }
    // Static, so that answers without a capture can call it.
    static QTreeWidget* groups(dlogReportOptions_ScrollerMove& d) { return d.findChild<QTreeWidget*>("listGroups"); }
    // Rows count in list order: 0 is Two, 1 is Nameless, 2 is Ten. The check box sits in column 0.
    static void check(dlogReportOptions_ScrollerMove& d, int row) { groups(d)->topLevelItem(row)->setCheckState(0, Qt::Checked); }
};

TEST_F(ScrollerMoveOptionsTest, ShowsItsControlsWithOKLeftOfCancel)
{
    dlogReportOptions_ScrollerMove dialog({"1", "2"});
    EXPECT_EQ(dialog.windowTitle(), "Scroller Move Report Options");
    EXPECT_EQ(dialog.size(), QSize(372, 400));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QPushButton* ok = dialog.findChild<QPushButton*>("pushOK");
    QPushButton* cancel = dialog.findChild<QPushButton*>("pushCancel");
    ASSERT_TRUE(ok && cancel);
    // OK ends at 180 + 80 = 260, 12 before Cancel at 272; Cancel ends at 352, 20 short of the
    // dialog's width of 372.
    EXPECT_EQ(ok->geometry(), QRect(180, 360, 80, 20));
    EXPECT_EQ(cancel->geometry(), QRect(272, 360, 80, 20));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(dialog.findChild<QComboBox*>("popmCueList")->count(), 2);
    EXPECT_TRUE(CaptionsFit(&dialog));
}

TEST_F(ScrollerMoveOptionsTest, TheRememberedCueListIsSelectedByItsLastEqualRow)
{
    struct Case {
        QStringList rows;
        QString stored;
        int selected;
    };
    // In the first case "a" equals row 1 exactly, yet row 2, "A", is expected: the comparison
    // ignores case and the last match wins. Without a match nothing is selected, which is index
    // -1.
    const Case cases[] = {{{"1", "a", "A"}, "a", 2}, {{"1", "2"}, "a", -1}, {{}, "", -1}, {{"x", "1"}, "1", 1}};
    for (const Case& c : cases) {
        // Set before the dialog is built, because the selection is made during construction; this
        // test never shows the dialog.
        gScrollerMoveCueList = c.stored;
        dlogReportOptions_ScrollerMove dialog(c.rows);
        EXPECT_EQ(dialog.findChild<QComboBox*>("popmCueList")->currentIndex(), c.selected) << c.rows.join(',').toStdString();
    }
}

TEST_F(ScrollerMoveOptionsTest, OKStoresTheCueListAndTheCheckedGroupsInListOrder)
{
    gScrollerMoveCueList = "2";
    dlogReportOptions_ScrollerMove dialog({"1", "2"});
    QStringList shown;
    bool held = false;
    AnswerWhenShown([&](dlogReportOptions_ScrollerMove& d) {
        // Read while the dialog is up, since the guard is released again by the time ShowDialog
        // returns.
        held = ModalWorkGuard::IsHeld();
        for (int i = 0; i < groups(d)->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = groups(d)->topLevelItem(i);
            shown << row->text(1) + ":" + row->text(2) + (row->checkState(0) == Qt::Checked ? "*" : "");
        }
        // Checked from the bottom up, so U2 before U10 in the result can come only from list
        // order. The row with the empty UUID adds no entry.
        check(d, 2); // Ten, checked first
        check(d, 1); // the group without a UUID
        check(d, 0); // Two
        d.findChild<QComboBox*>("popmCueList")->setCurrentIndex(0);
        d.findChild<QPushButton*>("pushOK")->click();
    });
    EXPECT_TRUE(dialog.ShowDialog());
    EXPECT_TRUE(held);
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    EXPECT_EQ(shown, (QStringList{"2:Two", "5:Nameless", "10:Ten"}));
    EXPECT_EQ(gScrollerMoveGroupUUIDs, (QStringList{"U2", "U10"}));
    EXPECT_EQ(gScrollerMoveCueList, "1");

    // Reopened: the cue list is selected again, no group is checked.
    dlogReportOptions_ScrollerMove again({"1", "2"});
    EXPECT_EQ(again.findChild<QComboBox*>("popmCueList")->currentIndex(), 0);
    // Stays -1 if the answer never runs, which tells that apart from zero checked rows.
    int checked = -1;
    AnswerWhenShown([&](dlogReportOptions_ScrollerMove& d) {
        checked = 0;
        for (int i = 0; i < groups(d)->topLevelItemCount(); ++i)
            checked += groups(d)->topLevelItem(i)->checkState(0) == Qt::Checked;
        d.findChild<QPushButton*>("pushCancel")->click();
    });
    EXPECT_FALSE(again.ShowDialog());
    EXPECT_EQ(checked, 0);
    EXPECT_EQ(gScrollerMoveGroupUUIDs, (QStringList{"U2", "U10"}));
    EXPECT_EQ(gScrollerMoveCueList, "1");
}

TEST_F(ScrollerMoveOptionsTest, CancelKeepsBothOptionsAndOKWithoutChoiceClearsThem)
{
    // Neither "7" nor "U9" is on offer in the dialog, so they survive only if Cancel writes
    // nothing at all.
    gScrollerMoveCueList = "7";
    gScrollerMoveGroupUUIDs = {"U9"};
    dlogReportOptions_ScrollerMove cancelled({"1"});
    AnswerWhenShown([](dlogReportOptions_ScrollerMove& d) {
        check(d, 0);
        d.findChild<QPushButton*>("pushCancel")->click();
    });
    EXPECT_FALSE(cancelled.ShowDialog());
    EXPECT_EQ(gScrollerMoveCueList, "7");
    EXPECT_EQ(gScrollerMoveGroupUUIDs, QStringList{"U9"});

    dlogReportOptions_ScrollerMove empty({"1"});
    // The stored "7" still matches no row, so the combo box starts empty and OK stores an empty
    // cue list.
    AnswerWhenShown([](dlogReportOptions_ScrollerMove& d) { d.findChild<QPushButton*>("pushOK")->click(); });
    EXPECT_TRUE(empty.ShowDialog());
    EXPECT_EQ(gScrollerMoveCueList, "");
    EXPECT_TRUE(gScrollerMoveGroupUUIDs.isEmpty());
}

} // namespace

// The group list reads the whole rows; a failed read names that statement.
TEST_F(ScrollerMoveOptionsTest, AFailedGroupReadIsLoggedWithTheWholeRowSelect)
{
    // The table is dropped and the capture started before the dialog exists, so the failed read is
    // caught whenever the dialog makes it.
    show.exec("DROP TABLE Groups");
    DebugLog::Capture log;
    dlogReportOptions_ScrollerMove dialog({"1"});
    AnswerWhenShown([](dlogReportOptions_ScrollerMove& d) {
        EXPECT_EQ(groups(d)->topLevelItemCount(), 0);
        d.findChild<QPushButton*>("pushCancel")->click();
    });
    EXPECT_FALSE(dialog.ShowDialog());
    // Exactly one log line may contain the statement, so a repeated read fails the test as well as
    // a silent one.
    EXPECT_EQ(log.lines().filter("SELECT * FROM Groups ORDER BY GroupIDAsNumeric").size(), 1)
        << log.lines().join("\n").toStdString();
}
