/*
 * Checks the cue list view's starting geometry, its two splitter bars, and how its keys, buttons,
 * fields and check boxes turn into dispatched actions. The fixture owns a cue list subclass that
 * writes down what is dispatched before passing it on, so a test drives a control and compares the
 * recorded strings. Geometry tests move a bar or resize the view and read back the rectangles of
 * its neighbours. A test with several rounds empties the record between them, because it grows for
 * the life of the view.
 */
#include "CueListViewFixture.h"

#include "common/controls/KEComboBox.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/widgets/WindowSplitter.h"
#include "support/CaptionFit.h"
#include "support/PictureChecks.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Records what the view's controls send to the dispatcher, and carries it out.
class SendingCueList : public cntCueList {
public:
    void UserActionDispatch(const QString& action, const QString& parameter) override
    {
        // An action with a parameter is kept as "action|parameter", one without as the bare
        // action, the form the expected lists use. It is noted before the base class acts, so an
        // action that dispatches another in turn stands ahead of it.
        sent.append(parameter.isEmpty() ? action : action + QLatin1Char('|') + parameter);
        cntCueList::UserActionDispatch(action, parameter);
    }
    QStringList sent;
};

class CueListLayout : public CueListViewTest {
protected:
    // The view is a member of this class, so it is built by the time the body hands it to the base
    // fixture.
    CueListLayout() { attach(sending); }
    template <class T>
    T* child(const char* name)
    {
        T* found = sending.findChild<T*>(QString::fromLatin1(name));
        // A wrong object name is reported here, before the null pointer goes back to a caller that
        // uses it at once.
        EXPECT_TRUE(found) << name;
        return found;
    }
    SendingCueList sending;
};

TEST_F(CueListLayout, ANewViewStartsWithTheDesignTextsAndADisabledPanel)
{
    EXPECT_EQ(sending.size(), QSize(854, 634));
    EXPECT_EQ(child<QLabel>("textPhotoNumber")->text(), QStringLiteral("0/0"));
    EXPECT_EQ(child<QLabel>("textPhotoDescription")->text(), QStringLiteral("No Cue Selected."));
    EXPECT_EQ(sending.textListTitle()->text(), QStringLiteral("No Cue List selected."));
    EXPECT_FALSE(sending.groupCueInfo()->isEnabled());
    // isVisibleTo asks whether the label would show once the view does. The view is not shown
    // here, so isVisible would be false for every child.
    EXPECT_FALSE(child<QLabel>("lablTest")->isVisibleTo(&sending));
    EXPECT_FALSE(sending.bevlPhotoCopy()->isEnabled());
    EXPECT_EQ(sending.progCueTime()->maximum(), 100);
    // The frame starts at 266 by 200 and the canvas 4 smaller each way: 262 by 196.
    EXPECT_EQ(sending.photoCanvas()->size(), QSize(262, 196));
    EXPECT_EQ(sending.timrCueTimer()->interval(), 250);
    EXPECT_FALSE(sending.timrCueTimer()->isActive());
    EXPECT_TRUE(CaptionsFit(&sending));
}

TEST_F(CueListLayout, TheGridHasABorderTwentyHighRowsResizableColumnsAndSeveralSelectedRows)
{
    ListSheet* grid = sending.listCueList();
    EXPECT_TRUE(grid->HasBorder());
    EXPECT_TRUE(grid->ColumnsResizable());
    EXPECT_EQ(grid->RowHeight(), 20);
    EXPECT_EQ(grid->SelectionType(), 1);
}

TEST_F(CueListLayout, TheLyingBarEnlargesThePhotoFrameAndMovesTheFieldsBelow)
{
    QLineEdit* scene = sending.editSceneText();
    const QRect sceneBefore = scene->geometry();
    EXPECT_EQ(sending.spltVertical()->MoveBy(-20), 0); // already at its highest
    EXPECT_EQ(sending.spltVertical()->MoveBy(50), 50);
    // The frame was 200 high, so 50 more makes 250. The canvas now takes the full width of 266 and
    // a height of 266 * 3 / 4 = 199.5, cut to 199.
    EXPECT_EQ(sending.imgePhoto()->size(), QSize(266, 250));
    EXPECT_EQ(sending.photoCanvas()->size(), QSize(266, 199));
    EXPECT_EQ(scene->geometry(), sceneBefore.translated(0, 50));
    // 372 below it at the start, of which 200 must stay.
    EXPECT_EQ(sending.spltVertical()->MoveBy(500), 122);
    // The moves of 50 and 122 add up to 172, the whole of that room, so the frame ends at 200 +
    // 172.
    EXPECT_EQ(sending.imgePhoto()->height(), 372);
}

TEST_F(CueListLayout, TheUprightBarKeepsItsRoomsAndThePanelFollows)
{
    // The bar starts at x 514. To the right it gets 6, which takes the panel from 306 to 300 wide;
    // from 520 it can go back 220, to 300.
    EXPECT_EQ(sending.spltHorizontal()->MoveBy(100), 6);
    EXPECT_EQ(sending.spltHorizontal()->MoveBy(-1000), -220);
    EXPECT_EQ(sending.spltHorizontal()->x(), 300);
    EXPECT_EQ(sending.listCueList()->width(), 280);
    // The panel begins at the bar's right edge, 300 + 14, and still ends at 834, 20 short of the
    // view's 854. Its left edge went from 528 to 314, a gain of 214.
    EXPECT_EQ(sending.groupCueInfo()->geometry(), QRect(314, 14, 520, 600));
    // Anchored on both sides inside the panel, the frame widens with it.
    EXPECT_EQ(sending.imgePhoto()->width(), 266 + 214);
    EXPECT_EQ(sending.editSceneText()->width(), 266);
}

// Unlike the other views' bars, the cue list's are live: the grid and the panel follow the
// pointer while the button is held.
TEST_F(CueListLayout, ADraggedBarCarriesItsControlsWhileTheButtonIsHeld)
{
    sending.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sending));
    WindowSplitter* bar = sending.spltHorizontal();
    const int start = bar->x();
    const int gridWidth = sending.listCueList()->width();
    // The press point is kept in global coordinates because the bar moves under the pointer.
    // Mapped afresh for each event, a step counts from the press and not from the bar's last
    // place: -50 means 50 left of the start, not 20 + 50.
    const QPoint pressed = bar->mapToGlobal(QPoint(7, 300));
    QTest::mousePress(bar, Qt::LeftButton, {}, bar->mapFromGlobal(pressed));
    for (int step : {-20, -50}) {
        QTest::mouseMove(bar, bar->mapFromGlobal(pressed + QPoint(step, 0)));
        EXPECT_EQ(bar->x(), start + step);
        EXPECT_EQ(sending.listCueList()->width(), gridWidth + step);
        EXPECT_EQ(sending.groupCueInfo()->x(), bar->x() + 14);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(pressed + QPoint(-50, 0)));
    EXPECT_EQ(bar->x(), start - 50);
}

TEST_F(CueListLayout, ThePhotoFitsItsFrameAtThePhotosAspectRatio)
{
    struct Case {
        QSize frame;
        QSize canvas;
    };
    // The tighter side decides. At 400 by 250 it is the height, 250 * 4 / 3 = 333.3, giving 333;
    // at 266 by 500 it is the width, giving 199. The exact 4 to 3 frame of 400 by 300 comes out
    // one pixel narrower, at 399.
    for (const Case& c : {Case{{400, 300}, {399, 300}}, Case{{400, 250}, {333, 250}}, Case{{266, 500}, {266, 199}}}) {
        sending.imgePhoto()->resize(c.frame);
        sending.spltVertical_SplitterMoved();
        EXPECT_EQ(sending.photoCanvas()->size(), c.canvas);
        EXPECT_EQ(sending.photoCanvas()->pos(), QPoint(2, 2));
    }
}

TEST_F(CueListLayout, AGrowingViewStretchesTheGridAndKeepsThePanelAtTheRight)
{
    sending.show();
    sending.resize(954, 684);
    QApplication::processEvents();
    // The view grows by 100 and 50. The grid takes all the extra width, 494 to 594, the bar goes
    // from 514 to 614, and the panel keeps its 306 and ends at 934, 20 from the edge. Grid and
    // panel both end at 664, 20 above the bottom.
    EXPECT_EQ(sending.listCueList()->geometry(), QRect(20, 83, 594, 581));
    EXPECT_EQ(sending.spltHorizontal()->geometry(), QRect(614, 0, 14, 684));
    EXPECT_EQ(sending.groupCueInfo()->geometry(), QRect(628, 14, 306, 650));
    EXPECT_EQ(sending.imgePhoto()->width(), 266);
}

TEST_F(CueListLayout, KeysAndButtonsBecomeTheViewsActions)
{
    sending.bevlPhotoZoom()->setEnabled(false);
    // A key that belongs to an action counts as handled even while its button is off, though
    // nothing is dispatched. A letter without an action returns false.
    EXPECT_TRUE(sending.Event_KeyDown(QStringLiteral("Z")));
    EXPECT_FALSE(sending.Event_KeyDown(QStringLiteral("a")));
    EXPECT_TRUE(sending.sent.isEmpty());
    sending.bevlPhotoZoom()->setEnabled(true);
    EXPECT_TRUE(sending.Event_KeyDown(QStringLiteral("z")));
    EXPECT_TRUE(sending.Event_KeyDown(QStringLiteral(" ")));
    EXPECT_EQ(sending.sent, QStringList({"Show Zoom Photo Window", "Take Cue Photo"}));
    // Typed into the grid, a chord reaches the view as its letter too.
    sending.sent.clear();
    QTest::keyClick(sending.listCueList(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(sending.listCueList(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(sending.sent, QStringList({"Show Zoom Photo Window", "Take Cue Photo"}));

    sending.groupCueInfo()->setEnabled(true);
    sending.bevlPhotoCopy()->setEnabled(true);
    // "Add Cue Photo" asks for a file: the scripted answer cancels.
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    const std::pair<const char*, const char*> buttons[] = {
        {"bevlPhotoAdd", "Add Cue Photo"},           {"bevlPhotoRemove", "Remove Cue Photo"},
        {"bevlTakePhoto", "Take Cue Photo"},         {"bevlPhotoPrev", "Display Previous Cue Photo"},
        {"bevlPhotoNext", "Display Next Cue Photo"}, {"bevlPhotoEdit", "Edit Cue Photo"},
        {"bevlPhotoCopy", "Copy Cue Photo"},         {"bevlPhotoZoom", "Show Zoom Photo Window"},
    };
    for (const auto& [button, action] : buttons) {
        sending.sent.clear();
        child<QPushButton>(button)->click();
        EXPECT_EQ(sending.sent, QStringList({QString::fromLatin1(action)})) << button;
    }
}

TEST_F(CueListLayout, ThePanelOpensWithItsFieldsLockedAndItsPhotoButtonsUsable)
{
    cntCueList fresh;
    // isEnabledTo leaves the panel's own state out. The panel is disabled as a whole here, so
    // isEnabled would be false for each child and could not tell the locked fields from the photo
    // buttons.
    for (const char* name :
         {"editNotes", "editActNumber", "editSceneNumber", "editSceneText", "cmboSet", "textNotes", "textSet", "textActNum"})
        EXPECT_FALSE(fresh.findChild<QWidget*>(QString::fromLatin1(name))->isEnabledTo(fresh.groupCueInfo())) << name;
    for (const char* name : {"bevlPhotoAdd", "bevlPhotoPrev", "bevlTakePhoto", "textPhotoNumber", "textPhotoDescription"})
        EXPECT_TRUE(fresh.findChild<QWidget*>(QString::fromLatin1(name))->isEnabledTo(fresh.groupCueInfo())) << name;
    EXPECT_FALSE(fresh.bevlPhotoCopy()->isEnabledTo(fresh.groupCueInfo()));
    EXPECT_FALSE(fresh.groupCueInfo()->isEnabled());
    // The take-photo button's camera, drawn from its own files at every scale.
    const QIcon camera = fresh.findChild<QPushButton*>(QStringLiteral("bevlTakePhoto"))->icon();
    for (int factor : {1, 2, 3})
        EXPECT_TRUE(SamePixels(IconPixels(camera, QSize(16, 16), factor), ShippedFile("Icon_Camera", factor))) << factor;
}

TEST_F(CueListLayout, FieldsSaveOnReturnAndFocusOutAndTheSetBoxNotPerKeystroke)
{
    sending.EnableCueInfo();
    DebugLog::Capture log;
    // Sent straight to the widgets, this event needs no shown window and no real focus.
    QFocusEvent out(QEvent::FocusOut);
    QTest::keyClick(sending.editSceneText(), Qt::Key_Return);
    QApplication::sendEvent(sending.editSceneText(), &out);
    // Return and the loss of focus each save, even with the text unchanged, so two events give the
    // action twice.
    EXPECT_EQ(sending.sent, QStringList({"Save Cue Scene Text", "Save Cue Scene Text"}));

    sending.sent.clear();
    QTest::keyClicks(sending.cmboSet()->lineEdit(), QStringLiteral("Forest"));
    EXPECT_TRUE(sending.sent.isEmpty());
    EXPECT_TRUE(log.lines().contains(QStringLiteral("UserChanged")));
    QTest::keyClick(sending.cmboSet()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(sending.sent.first(), QStringLiteral("Save Set Text"));

    sending.sent.clear();
    QTest::keyClick(sending.editNotes(), Qt::Key_Return); // a line break in the notes
    QApplication::sendEvent(sending.editNotes(), &out);
    QTest::keyClick(sending.editActNumber(), Qt::Key_Return);
    QApplication::sendEvent(sending.editSceneNumber(), &out);
    // Four events give three entries: Return in the notes just breaks the line, and the notes are
    // saved when the focus leaves them.
    EXPECT_EQ(sending.sent, QStringList({"Save Cue Notes Text", "Save Cue Act Number Text", "Save Cue Scene Number Text"}));

    // The keypad's Enter is not Return: it commits nothing.
    sending.sent.clear();
    for (QWidget* field :
         {static_cast<QWidget*>(sending.editSceneText()), static_cast<QWidget*>(sending.editActNumber()),
          static_cast<QWidget*>(sending.editSceneNumber()), static_cast<QWidget*>(sending.cmboSet()->lineEdit())})
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(sending.sent.isEmpty()) << sending.sent.join(QLatin1Char(',')).toStdString();
}

TEST_F(CueListLayout, AnAutoCheckBoxSetsTheFlagOfItsRowOrOfTheWholeSelection)
{
    sending.SetCurrentColumnsFromString(QStringLiteral("Cue Number,Auto"));
    sending.SetNumColumns(false);
    // Rows count from 0, so row 1 is cue 2. A cue is written as number, comma and part; without a
    // part that is "2,".
    addCues("1", {"1,", "2,", "3,"});
    sending.UpdateCueList(QStringLiteral("1"));
    ListSheet& g = *sending.listCueList();
    struct Case {
        std::vector<int64_t> selected;
        int64_t row, column, state;
        const char* sent; // empty: nothing
    };
    // With one row or none selected, the box acts on its own row and names that cue. With several,
    // the selection action goes out without a parameter. Indeterminate counts as off, and a change
    // in column 0, the cue number, sends nothing.
    const Case cases[] = {
        {{1}, 1, 1, ListSheet::Checked, "Set Cue Auto Photo To True|2,"},
        {{}, 2, 1, ListSheet::Unchecked, "Set Cue Auto Photo To False|3,"},
        {{0, 1, 2}, 0, 1, ListSheet::Checked, "Set Cue Selection Auto Photo To True"},
        {{0, 1}, 0, 1, ListSheet::Indeterminate, "Set Cue Selection Auto Photo To False"},
        {{1}, 1, 0, ListSheet::Checked, ""},
    };
    for (const Case& c : cases) {
        g.SelectNone();
        g.SelectRows(c.selected);
        g.CellCheckState(c.row, c.column, c.state);
        // Cleared after the selection and the state are set, so that the comparison covers just
        // what the handler sends.
        sending.sent.clear();
        sending.listCueList_CellCheckboxChanged(c.row, c.column);
        EXPECT_EQ(sending.sent.join(QLatin1Char(' ')), QString::fromLatin1(c.sent)) << c.row << "," << c.column;
    }
}

} // namespace
