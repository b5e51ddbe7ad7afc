/*
 * Checks the view's control strip and grid with no show open. Control events become action strings
 * sent to UserActionDispatch, and key presses go through the key handlers, which answer true when
 * they have consumed the key and false when the control should still get it. RecordingRigView
 * notes every action and then runs it, so a test can look at the action sent, at its effect on the
 * view, or at what the window recorded. The patch cursor belongs to the whole application and is
 * put back after every RigControls test.
 */
#include "RigViewWindow.h"
#include "support/CaptionFit.h"

#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListSheet.h"
#include "platform/desktop/AppCursor.h"
#include "platform/runtime/DebugLog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The view with its dispatchers recorded; actions still run, rebuilds are
// only counted (no show is open here).
class RecordingRigView : public cntRigData {
public:
    // Holds the actions in the order sent, with the case and spelling the sender used.
    QStringList actions;
    int rebuilds = 0;
    void UpdateFixtureList() override { ++rebuilds; }
    // Left empty so that the filter action is recorded but not run. Return in the filter box must
    // get to UpdateFixtureList some other way, as its test counts one rebuild.
    void Action_FilterFixtureList() override {}
    void UserActionDispatch(const QString& action) override
    {
        // Noted before the base class runs, so an action that sends another one stands ahead of it
        // in the list.
        actions << action;
        cntRigData::UserActionDispatch(action);
    }
};

class RigControls : public ::testing::Test {
protected:
    // The cursor is shared application state; without this a patch cursor set in one test would
    // still be there in the next.
    void TearDown() override { AppCursor::SetStandard(); }
    RigViewWindow window; // answers the status panes
    // A second view beside the one the window holds. It is declared after the window, so it is
    // destroyed first, while the window still exists.
    RecordingRigView view;
};

TEST_F(RigControls, BuildingTheViewSendsNoActionAndLaysOutTheStrip)
{
    EXPECT_TRUE(view.actions.isEmpty());
    EXPECT_EQ(view.popmSort()->currentText(), QStringLiteral("Channel"));
    EXPECT_EQ(view.popmSort()->count(), 15);
    EXPECT_EQ(view.popmFilterType()->currentText(), QStringLiteral("Show All"));
    EXPECT_EQ(view.popmFilterType()->count(), 30);
    // Filter entries are chosen by index in these tests, so their order counts as well as their
    // number.
    EXPECT_EQ(view.popmFilterType()->itemText(13), QStringLiteral("Internal Lens"));
    EXPECT_FALSE(view.editEditField()->isEnabled());
    EXPECT_FALSE(view.popmEditPopup()->isEnabled());
    EXPECT_TRUE(view.bevlFilterApply()->isHidden());
    // mapTo gives the place in the view's own coordinates, whatever containers the button is
    // nested in.
    EXPECT_EQ(view.findChild<QPushButton*>("bevlReSort")->mapTo(&view, QPoint(0, 0)), QPoint(625, 75));
    EXPECT_EQ(view.listFixture()->geometry(), QRect(0, 127, 801, 407));
    EXPECT_TRUE(view.listFixture()->HasBorder());
    EXPECT_TRUE(view.listFixture()->ColumnsResizable());
    EXPECT_TRUE(view.listFixture()->HasHorizontalScrollbar());
    EXPECT_TRUE(view.editEditField()->hasFrame());
    view.show();
    view.resize(1000, 600);
    // The grid keeps its top at 127 and takes up the rest of the view: the full width of 1000 and
    // a height of 600 - 127 = 473.
    EXPECT_EQ(view.listFixture()->geometry(), QRect(0, 127, 1000, 473));
    EXPECT_TRUE(CaptionsFit(&view));
}

TEST_F(RigControls, ControlEventsBecomeActions)
{
    // One change of the sort menu and two clicks on the sort button make the three equal sort
    // actions expected below: the button sends its action again even when nothing has changed.
    view.popmSort()->setCurrentIndex(5);
    QTest::mouseClick(view.bevlReSort(), Qt::LeftButton);
    QTest::mouseClick(view.bevlReSort(), Qt::LeftButton);
    view.popmFilterType()->setCurrentIndex(2);
    QTest::mouseClick(view.bevlFilterClear(), Qt::LeftButton);
    EXPECT_EQ(view.actions, (QStringList{"Sort Fixture List", "Sort Fixture List", "Sort Fixture List", "Filter Fixture List",
                                         "Clear Filter"}));
    // Clear puts the filter controls back quietly.
    EXPECT_EQ(view.popmFilterType()->currentIndex(), 0);
    EXPECT_TRUE(view.combFilterItem()->currentText().isEmpty());
    view.actions.clear();
    view.popmEditPopup()->addItems({"a", "b"});
    // Adding items to an empty combo box makes Qt select the first one, which counts as a change,
    // so the list is emptied again before the quiet index change is tried.
    view.actions.clear();
    view.popmEditPopup()->SetListIndexNoEvent(1);
    EXPECT_TRUE(view.actions.isEmpty());
}

TEST_F(RigControls, DeprecatedActionsOnlyLogAndUnknownOnesDoNothing)
{
    DebugLog::Capture log;
    // Action names are matched without regard to case: the lower-case form gives the same log line
    // as the proper one. The unknown and the empty action below must add no line.
    view.UserActionDispatch(QStringLiteral("grid selection changed"));
    view.UserActionDispatch(QStringLiteral("Grid Selection Refresh"));
    view.UserActionDispatch(QStringLiteral("No Such Action"));
    view.UserActionDispatch(QString());
    EXPECT_EQ(log.lines(), (QStringList{"Deprectaed Grid Selection Changed action called",
                                        "Deprectaed Grid Selection Refresh action called"}));
}

TEST_F(RigControls, EscapeEndsClickPatchingAndOtherKeysPassInTheView)
{
    // Mode 1 is what InClickPatch reports as click patching. Escape, character 27, has to end the
    // mode, restore the cursor and send an empty mode text.
    view.mMouseMode = 1;
    view.SetPatchCursor(7);
    EXPECT_FALSE(view.Event_KeyDown(QStringLiteral("a")));
    EXPECT_TRUE(view.InClickPatch());
    EXPECT_TRUE(view.Event_KeyDown(QString(QChar(27))));
    EXPECT_FALSE(view.InClickPatch());
    // No value means that the standard cursor is in use.
    EXPECT_FALSE(AppCursor::Current().has_value());
    // Checked before the second Escape, so the single empty entry belongs to the first one.
    EXPECT_EQ(window.modeStatus, QStringList{QString()});
    // Escape is handled with click patching off too.
    EXPECT_TRUE(view.Event_KeyDown(QString(QChar(27))));
}

TEST_F(RigControls, EditFieldKeysMoveTheGridUntilTheFieldIsClicked)
{
    // The code is sent as a one-character string; clicked presets the view's flag, and consumed is
    // the answer expected.
    struct Case {
        int code;
        bool clicked;
        bool consumed;
    };
    // Codes 28 and 29 are consumed until the field has been clicked and are left to it afterwards.
    // Code 31 is consumed even after a click. Ordinary characters go to the field either way.
    const Case cases[] = {
        {27, false, true}, {30, false, true}, {31, true, true},         {28, false, true},       {29, false, true},
        {28, true, false}, {29, true, false}, {int('x'), false, false}, {int('5'), true, false}, {13, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        view.mClickedInEditField = c.clicked;
        EXPECT_EQ(view.UserKeyActionDispatch(QStringLiteral("Edit Key"), QString(QChar(c.code))), c.consumed);
    }
    // The same Escape is consumed under Edit Key, so the name of the key action decides first.
    EXPECT_FALSE(view.UserKeyActionDispatch(QStringLiteral("Other Key"), QString(QChar(27))));
    view.mClickedInEditField = false;
    // The field starts out disabled, and Qt delivers no mouse press to a disabled widget.
    view.editEditField()->setEnabled(true);
    QTest::mousePress(view.editEditField(), Qt::LeftButton);
    EXPECT_TRUE(view.mClickedInEditField);
}

TEST_F(RigControls, ReturnInTheFilterBoxAppliesItsText)
{
    {
        // Typing is only taken by Return here, not by the box's change event.
        const QSignalBlocker quiet(view.combFilterItem());
        view.combFilterItem()->setEditText(QStringLiteral("Truss 1"));
    }
    // Escape must leave the typed text unapplied; Return then copies it to mFilterSelection and
    // asks for exactly one rebuild.
    EXPECT_FALSE(view.UserKeyActionDispatch(QStringLiteral("Filter Key"), QString(QChar(27))));
    EXPECT_TRUE(view.mFilterSelection.isEmpty());
    EXPECT_EQ(view.rebuilds, 0);
    EXPECT_TRUE(view.UserKeyActionDispatch(QStringLiteral("Filter Key"), QString(QChar(13))));
    EXPECT_EQ(view.mFilterSelection, QStringLiteral("Truss 1"));
    EXPECT_EQ(view.rebuilds, 1);
}

TEST_F(RigControls, SelectAllNeedsTheGridFocus)
{
    view.listFixture()->Cols(1);
    view.listFixture()->Rows(3);
    // Without the focus flag the action must not touch the grid. Select All Fixtures, used below
    // with the flag set, is a second name that also selects the rows.
    view.UserActionDispatch(QStringLiteral("Select All"));
    EXPECT_FALSE(view.listFixture()->CellSelected(1, 0));
    view.mGridRigDataHasFocus = true;
    view.UserActionDispatch(QStringLiteral("Select All Fixtures"));
    EXPECT_TRUE(view.listFixture()->CellSelected(1, 0));
}

TEST_F(RigControls, AddingFixturesRefillsTheWheelLoadsAfterTheWindowCloses)
{
    view.UserActionDispatch(QStringLiteral("Add Fixtures"));
    // The order matters: the wheel loads are refilled after the window for adding fixtures, so
    // that they can take in what it added.
    EXPECT_EQ(window.calls, (QStringList{"windAddFixtures", "wheel loads"}));
}

TEST_F(RigControls, PatchCursorShowsAddressesOneTo512Only)
{
    view.SetPatchCursor(7);
    const auto cursor = AppCursor::Current();
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(cursor->hotSpot(), QPoint(16, 16));
    // Copies of a pixmap share a cache key and a newly drawn one gets another, so an equal key
    // shows that 0 and 513 left the cursor alone, while 512, the upper limit, drew a new one.
    const qint64 shown = cursor->pixmap().cacheKey();
    view.SetPatchCursor(0);
    view.SetPatchCursor(513);
    EXPECT_EQ(AppCursor::Current()->pixmap().cacheKey(), shown);
    view.SetPatchCursor(512);
    EXPECT_NE(AppCursor::Current()->pixmap().cacheKey(), shown);
    AppCursor::SetStandard();
    EXPECT_FALSE(AppCursor::Current().has_value());
}

} // namespace

namespace {

TEST(RigSelection, LastRowSelectedLooksAtTheLowestSelectedRow)
{
    // Rows sets the size of the grid, selected lists the zero-based rows marked in its one column,
    // and last is the answer expected.
    struct Case {
        int rows;
        std::vector<int> selected;
        bool last;
    };
    // With 8 rows the lowest selected row is 7, the last one. With 9 rows the last is 8, so 7 is
    // not enough, and neither is an empty selection. A grid without rows answers true.
    const Case cases[] = {{8, {3, 4, 5, 6, 7}, true}, {9, {7}, false}, {9, {}, false}, {0, {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // A new view for each case, so that no selection carries over from the one before.
        cntRigData view;
        view.listFixture()->Cols(1);
        view.listFixture()->Rows(c.rows);
        for (int r : c.selected)
            view.listFixture()->CellSelected(r, 0, true);
        EXPECT_EQ(view.IsLastFixtureRowSelected(), c.last);
    }
}

} // namespace
