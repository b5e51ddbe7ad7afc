/*
 * Exercises the preset documentation page from its first layout through filtering, ordering,
 * selection and undo to the highlight settings. Most tests write entries into the show's database
 * with preset() and channel(), call InitView() to load the lists, and then act by selecting rows
 * or by passing an action name and a parameter to UserActionDispatch. Results are read from the
 * controls, from the stored columns and from the undo menu text, while the recording view and its
 * host keep the calls they receive. Rows written after InitView() stay unseen until a refresh or a
 * rebuild reads them, so the order of these steps matters.
 */
#include "PresetDocFixture.h"

#include "common/controls/KEComboBox.h"
#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListStyle.h"
#include "platform/desktop/AppCursor.h"
#include "platform/graphics/Appearance.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/WindowSplitter.h"
#include "presets/documentation/PresetDocAdding.h"
#include "support/CaptionFit.h"
#include "support/PictureChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

class cntPresetDocumentationTest : public PresetDocTest {};

TEST_F(cntPresetDocumentationTest, CreatesItsControlsInTheirFirstStateWithoutRunningAHandler)
{
    // The controls are looked up by object name, here and in the layout tests below, so renaming
    // an object in the view breaks these lookups without any compile error.
    const char* const names[] = {"textPhotoDescription",
                                 "bevlPhotoEdit",
                                 "bevlPhotoPrev",
                                 "bevlPhotoZoom",
                                 "bevlPhotoNext",
                                 "bevlPhotoAdd",
                                 "bevlPhotoRemove",
                                 "textPhotoNumber",
                                 "bevlTakePhoto",
                                 "gboxPreset",
                                 "textPresetName",
                                 "gboxChannel",
                                 "textChannel",
                                 "imgePhoto",
                                 "photoCanvas",
                                 "pwhlPhotoProgress",
                                 "textPhotoType",
                                 "bevlCopyPhoto",
                                 "gboxPresetInfo",
                                 "StaticText5",
                                 "StaticText6",
                                 "cmboSet",
                                 "cmboFocusCue",
                                 "StaticText7",
                                 "ckbxUnused",
                                 "editNotes",
                                 "radoPhotoPreset",
                                 "radoPhotoChannel",
                                 "spltHorizontal1",
                                 "canvLock",
                                 "grpbSortFilter",
                                 "Label1",
                                 "popmPresetSort",
                                 "bevlPresetResort",
                                 "Label2",
                                 "popmPresetFilter",
                                 "cmboPresetFilter",
                                 "bevlAddUserOrder",
                                 "bevlRemoveUserOrder",
                                 "popmFilterMatch",
                                 "ckbxHideIgnored",
                                 "lablDisplayedPresetCount",
                                 "spltVertical",
                                 "spltHorizontal2",
                                 "textReferenceState",
                                 "listPresets",
                                 "listChannels",
                                 "lablFocussedPresetCount",
                                 "HighlightColorPicker"};
    for (const char* n : names)
        EXPECT_NE(view->findChild<QObject*>(n), nullptr) << n;
    // InitView() has not run yet. These labels must show a dash from construction on, not an empty
    // text.
    for (const char* dash : {"textPresetName", "textChannel", "textPhotoType", "textReferenceState", "lablDisplayedPresetCount",
                             "lablFocussedPresetCount"})
        EXPECT_EQ(label(dash), "-") << dash;
    EXPECT_EQ(label("textPhotoNumber"), "0/0");
    EXPECT_EQ(label("textPhotoDescription"), "No Cue Selected.");
    EXPECT_EQ(view->popmPresetSort()->currentText(), "Preset Type");
    EXPECT_EQ(view->popmPresetFilter()->currentText(), "None");
    EXPECT_EQ(view->popmFilterMatch()->currentText(), "=");
    EXPECT_FALSE(view->popmFilterMatch()->isEnabled());
    EXPECT_FALSE(view->bevlAddUserOrder()->isEnabled());
    // Filling the menus and choosing their first rows changes the controls, and such a change
    // could run a handler. An action recorded at this point would mean that construction had
    // already dispatched something.
    EXPECT_TRUE(view->actions.isEmpty()) << view->actions.join(", ").toStdString();
    EXPECT_EQ(view->currentPresetSort(), "Preset Type");
    EXPECT_TRUE(hostCalls.isEmpty());

    const QStringList heads = {"Type", "ID", "Name", "Cue", "Set", "Priority"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(view->listPresets()->Heading(c), heads[c]);
    // One width for each of the six headings, in the comma-separated form that closing the view
    // stores in the preferences.
    EXPECT_EQ(view->listPresets()->ColumnWidths(), "60,30,130,30,60,60");
    for (ListSheet* list : {view->listPresets(), view->listChannels()}) {
        EXPECT_TRUE(list->HasBorder());
        EXPECT_TRUE(list->ColumnsResizable());
        EXPECT_EQ(list->GridLinesHorizontal(), FwListBox::GridNone);
        EXPECT_EQ(list->GridLinesVertical(), FwListBox::GridNone);
        EXPECT_TRUE(list->HasHorizontalScrollbar());
        EXPECT_TRUE(list->HasVerticalScrollbar());
    }
    // The places of the three bars without a stored preference. The drag and restore tests below
    // count from 409, 392 and 816, so a change of the layout has to be carried over to them.
    EXPECT_EQ(view->spltVertical()->Position(), 409);
    EXPECT_EQ(view->spltHorizontal1()->Position(), 392);
    EXPECT_EQ(view->spltHorizontal2()->Position(), 816);
    EXPECT_TRUE(CaptionsFit(view.get()));

    // The camera and the disabled lock are drawn from their shipped files at every scale.
    const QIcon camera = view->bevlTakePhoto()->icon();
    // At factor 3 the 16-pixel icon is compared with the shipped file for factor 3, so a smaller
    // picture scaled up would not pass.
    for (int factor : {1, 2, 3})
        EXPECT_TRUE(SamePixels(IconPixels(camera, QSize(16, 16), factor), ShippedFile("Icon_Camera", factor))) << factor;
    EXPECT_TRUE(SamePixels(view->canvLock()->pixmap().toImage(), ShippedFile("Icon_Unlock_Disabled")));
}

TEST_F(cntPresetDocumentationTest, TheDisabledLockIsDrawnAsItsOwnPictureNotGreyedAgain)
{
    QLabel* lock = view->canvLock();
    ASSERT_FALSE(lock->isEnabled());
    // QLabel greys the pixmap of a disabled label through the style, which would change a picture
    // that already shows the disabled state. Rendering with DrawChildren alone leaves out the
    // widget background, so the transparent fill stays as it is around the picture and can be
    // compared with the file.
    QImage drawn(lock->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    lock->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(SamePixels(drawn, ShippedFile("Icon_Unlock_Disabled")));
}

TEST_F(cntPresetDocumentationTest, ClosingStoresTheBarsAndARestoredBarIsPlacedAsStored)
{
    // Each push goes far beyond the drag limit, so the bars stop at their smallest places: 392
    // goes down to 340, 409 to 321 and 816 to 714.
    view->spltHorizontal1()->MoveBy(-1000);
    view->spltVertical()->MoveBy(-1000);
    view->spltHorizontal2()->MoveBy(-1000);
    EXPECT_EQ(view->spltHorizontal1()->Position(), 340);
    EXPECT_EQ(view->spltVertical()->Position(), 321);
    EXPECT_EQ(view->spltHorizontal2()->Position(), 714);
    view->Event_Close();
    EXPECT_EQ(modPreferences::pPresetDocspltHorizontal1, 340);
    EXPECT_EQ(modPreferences::pPresetDocspltVertical, 321);
    EXPECT_EQ(modPreferences::pPresetDocWinPresetsColWidths, view->listPresets()->ColumnWidths());

    // 657 - 49 is 608, one more than 657 - 50. The stored place is therefore refused and the
    // reopened view keeps the 409 of its layout.
    modPreferences::pPresetDocspltVertical = 657 - 49; // above the height less 50
    modPreferences::pPresetDocspltHorizontal1 = 5000;  // past the drag limit
    // The stored places are applied while a view is constructed, so each changed preference needs
    // a new view to show its effect.
    RecordingView reopened;
    EXPECT_EQ(reopened.spltVertical()->Position(), 409);
    EXPECT_EQ(reopened.spltHorizontal1()->Position(), 5000); // a written place ignores the drag limits
    modPreferences::pPresetDocspltHorizontal1 = 392;
    modPreferences::pPresetDocspltHorizontal2 = 0; // 0 or below leaves the layout place
    RecordingView unstored;
    EXPECT_EQ(unstored.spltHorizontal2()->Position(), 816);
}

TEST_F(cntPresetDocumentationTest, EachBarCarriesItsPanesAndTheTwoMiddleBarsRefitThePhoto)
{
    struct Change {
        const char* control;
        // Used as four plain differences and not as an area, so a negative width such as -50 is a
        // valid entry: the control became 50 narrower.
        QRect delta; // x, y, width, height
    };
    // Each case names a bar, its travel and what every listed pane must do. When spltHorizontal1
    // goes 50 to the right, the panes on its left grow by 50 and the photo column shifts as a
    // whole. The channel list starts 50 further right and loses 50 in width, which keeps its right
    // edge in place. An all-zero entry asserts that the control does not react to that bar.
    const struct {
        const char* bar;
        int travel;
        std::vector<Change> changes;
    } cases[] = {
        {"spltHorizontal1",
         50,
         {{"gboxPreset", QRect(0, 0, 50, 0)},
          {"listPresets", QRect(0, 0, 50, 0)},
          {"grpbSortFilter", QRect(0, 0, 50, 0)},
          {"imgePhoto", QRect(50, 0, 0, 0)},
          {"gboxPresetInfo", QRect(50, 0, 0, 0)},
          {"canvLock", QRect(50, 0, 0, 0)},
          {"spltVertical", QRect(50, 0, 0, 0)},
          {"spltHorizontal2", QRect(50, 0, 0, 0)},
          {"listChannels", QRect(50, 0, -50, 0)},
          {"gboxChannel", QRect(50, 0, -50, 0)},
          {"photoCanvas", QRect(0, 0, 0, 0)}}},
        {"spltHorizontal2",
         -30,
         {{"imgePhoto", QRect(0, 0, -30, 0)},
          {"spltVertical", QRect(0, 0, -30, 0)},
          {"bevlPhotoEdit", QRect(0, 0, 0, 0)},
          {"gboxPresetInfo", QRect(0, 0, 0, 0)},
          {"listChannels", QRect(-30, 0, 30, 0)},
          {"gboxChannel", QRect(-30, 0, 30, 0)}}},
        {"spltVertical",
         30,
         {{"imgePhoto", QRect(0, 0, 0, 30)},
          {"bevlPhotoEdit", QRect(0, 30, 0, 0)},
          {"textPhotoType", QRect(0, 30, 0, 0)},
          {"radoPhotoPreset", QRect(0, 30, 0, 0)},
          {"canvLock", QRect(0, 30, 0, 0)},
          {"gboxPresetInfo", QRect(0, 30, 0, -30)},
          {"listChannels", QRect(0, 0, 0, 0)}}},
    };
    for (const auto& c : cases) {
        // A new view for each case, so the travel starts from the layout places and not from where
        // the previous bar was left.
        RecordingView v;
        auto geometry = [&](const char* name) { return v.findChild<QWidget*>(name)->geometry(); };
        std::vector<QRect> before;
        for (const Change& change : c.changes)
            before.push_back(geometry(change.control));
        const QSize canvas = v.photoCanvas()->size();
        // The returned travel has to equal the requested one, since these distances stay within
        // the drag limits. A move that was cut short would make the differences below meaningless.
        EXPECT_EQ(v.findChild<WindowSplitter*>(c.bar)->MoveBy(c.travel), c.travel) << c.bar;
        for (size_t i = 0; i < c.changes.size(); ++i) {
            const QRect was = before[i];
            const QRect now = geometry(c.changes[i].control);
            const QRect d = c.changes[i].delta;
            EXPECT_EQ(QRect(now.x() - was.x(), now.y() - was.y(), now.width() - was.width(), now.height() - was.height()), d)
                << c.bar << " " << c.changes[i].control;
        }
        // The first bar shifts the photo frame without resizing it, so the canvas keeps its size.
        // The other two bars resize the frame. Fitting once more must then change nothing, which
        // shows that the move had already fitted the canvas.
        if (QLatin1String(c.bar) == QLatin1String("spltHorizontal1"))
            EXPECT_EQ(v.photoCanvas()->size(), canvas);
        else {
            const QSize moved = v.photoCanvas()->size();
            v.FitPhotoCanvas();
            EXPECT_EQ(moved, v.photoCanvas()->size()) << c.bar << ": the canvas is fitted to the new frame";
        }
    }
}

TEST_F(cntPresetDocumentationTest, ADraggedBarMovesItsPanesOnceWhenTheButtonIsReleased)
{
    // Where the pointer goes past a limit, the travel is written as the limit less the start. A
    // drag of -200 from 392 stops at 340, so the bar travels 340 - 392 = -52 and the follower
    // changes by the same -52.
    const struct {
        const char* bar;
        int from;               // its place as the view opens with the default preferences
        std::vector<int> steps; // pointer travel from the press, one move each
        int travel;             // of the bar, within its drag limits
        const char* follower;
        QRect delta; // of the follower once released: x, y, width, height
    } cases[] = {
        {"spltHorizontal1", 392, {30, 60, 100}, 100, "listChannels", QRect(100, 0, -100, 0)},
        {"spltHorizontal1", 392, {-20, -200}, 340 - 392, "listPresets", QRect(0, 0, 340 - 392, 0)},
        {"spltHorizontal2", 816, {-20, -50, -80}, -80, "imgePhoto", QRect(0, 0, -80, 0)},
        {"spltHorizontal2", 816, {-50, -300}, 714 - 816, "listChannels", QRect(714 - 816, 0, 816 - 714, 0)},
        {"spltVertical", 409, {10, 20, 30}, 30, "gboxPresetInfo", QRect(0, 30, 0, -30)},
        {"spltVertical", 409, {-40, -200}, 321 - 409, "imgePhoto", QRect(0, 0, 0, 321 - 409)},
        {"spltVertical", 409, {-40, 0}, 0, "imgePhoto", QRect()}, // let go where it was taken
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bar << " to " << c.travel);
        RecordingView v;
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        auto* bar = v.findChild<WindowSplitter*>(QString::fromLatin1(c.bar));
        auto* follower = v.findChild<QWidget*>(QString::fromLatin1(c.follower));
        ASSERT_TRUE(bar && follower);
        int raised = 0;
        // Copied before it is replaced, because the counting wrapper still has to call it. Without
        // that call the count would be right but no pane would follow the bar.
        auto handler = bar->SplitterMoved;
        bar->SplitterMoved = [&](WindowSplitter* s, int position, int travel) {
            ++raised;
            if (handler)
                handler(s, position, travel);
        };
        // A bar that is taller than wide is dragged sideways, so its travel goes into x; the flat
        // bar travels in y. The shape decides this, as the names do not tell the direction.
        const bool upright = bar->height() > bar->width();
        const int was = bar->Position();
        ASSERT_EQ(was, c.from);
        const QRect followerWas = follower->geometry();
        const QSize canvasWas = v.photoCanvas()->size();
        const QPoint grip = bar->rect().center();
        auto at = [&](int along) { return grip + (upright ? QPoint(along, 0) : QPoint(0, along)); };
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        // Mouse positions are relative to the bar itself. They equal the travel from the press
        // only because the bar stays where it is until the release, which is what the following
        // checks demand.
        for (int step : c.steps)
            QTest::mouseMove(bar, at(step));
        // With the button still down, neither the bar nor its panes nor the canvas may have
        // changed, and the handler must not have been called. The release alone applies the last
        // pointer place.
        EXPECT_EQ(bar->Position(), was);
        EXPECT_EQ(follower->geometry(), followerWas);
        EXPECT_EQ(v.photoCanvas()->size(), canvasWas);
        EXPECT_EQ(raised, 0);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, at(c.steps.back()));
        EXPECT_EQ(bar->Position(), was + c.travel);
        const QRect now = follower->geometry();
        EXPECT_EQ(QRect(now.x() - followerWas.x(), now.y() - followerWas.y(), now.width() - followerWas.width(),
                        now.height() - followerWas.height()),
                  c.delta);
        // Letting go where the bar was taken gives a travel of 0 and no call of the handler, so
        // the panes are not laid out for nothing.
        EXPECT_EQ(raised, c.travel ? 1 : 0);
    }
}

TEST_F(cntPresetDocumentationTest, GrowingTheViewWhileHiddenFollowsTheAnchors)
{
    RecordingView v;
    auto geometry = [&](const char* name) { return v.findChild<QWidget*>(name)->geometry(); };
    const char* const names[] = {"gboxChannel",
                                 "textChannel",
                                 "listChannels",
                                 "listPresets",
                                 "gboxPresetInfo",
                                 "editNotes",
                                 "grpbSortFilter",
                                 "lablDisplayedPresetCount",
                                 "lablFocussedPresetCount",
                                 "imgePhoto",
                                 "bevlPhotoEdit",
                                 "gboxPreset"};
    std::map<std::string, QRect> before;
    for (const char* n : names)
        before[n] = geometry(n);
    // Qt holds back the resize event of a hidden widget until it is shown. The anchors therefore
    // have to catch up with the whole 100 pixels at that moment, measured from the original layout
    // size.
    v.resize(v.width() + 100, v.height() + 100); // as the page sizes it before it is first shown
    v.show();
    // The two calls stand for two kinds of anchor. adjusted(0, 0, 100, 100) moves only the right
    // and bottom edges, so the control grows; translated(0, 100) moves the whole rectangle, so the
    // control keeps its size and follows the bottom of the view.
    const std::map<std::string, QRect> expected
        = {{"gboxChannel", before["gboxChannel"].adjusted(0, 0, 100, 0)},
           {"textChannel", before["textChannel"].adjusted(0, 0, 100, 0)},
           {"listChannels", before["listChannels"].adjusted(0, 0, 100, 100)},
           {"listPresets", before["listPresets"].adjusted(0, 0, 0, 100)},
           {"gboxPresetInfo", before["gboxPresetInfo"].adjusted(0, 0, 0, 100)},
           {"grpbSortFilter", before["grpbSortFilter"].translated(0, 100)},
           {"lablDisplayedPresetCount", before["lablDisplayedPresetCount"].translated(0, 100)},
           {"lablFocussedPresetCount", before["lablFocussedPresetCount"].translated(0, 100)},
           {"imgePhoto", before["imgePhoto"]},
           {"bevlPhotoEdit", before["bevlPhotoEdit"]},
           {"gboxPreset", before["gboxPreset"]}};
    for (const auto& [name, rect] : expected)
        EXPECT_EQ(geometry(name.c_str()), rect) << name;
    // The notes keep their distance to the bottom of their box.
    EXPECT_EQ(geometry("gboxPresetInfo").height() - geometry("editNotes").bottom(), 238 - 105 - 120 + 1);
}

TEST_F(cntPresetDocumentationTest, TabReachesTheThreeBarsInTheirPlacesAndPassesOverTheLock)
{
    view->show();
    // The application has no focus widget while none of its windows is active, so the view is
    // activated before the walk starts.
    QApplication::setActiveWindow(view.get());
    auto* hideIgnored = view->ckbxHideIgnored();
    hideIgnored->setFocus(Qt::TabFocusReason);
    QStringList walk;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walk, (QStringList{"spltVertical", "spltHorizontal2", "listPresets"}));
    // Tab passes over a disabled widget in any case, so the lock is enabled first. The two steps
    // from the radio button to spltHorizontal1 and on to popmPresetSort then show that the lock
    // takes no Tab focus even when it is enabled.
    view->radoPhotoChannel()->setEnabled(true);
    view->findChild<QWidget*>("canvLock")->setEnabled(true);
    view->radoPhotoChannel()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "spltHorizontal1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "popmPresetSort");
}

TEST_F(cntPresetDocumentationTest, TheNotesHideTheirSelectionWhileTheyHaveNoFocus)
{
    // A text control paints its selection with the Inactive colours while it has no focus. With
    // the highlight equal to the base and the highlighted text equal to the text, the selection
    // still exists but cannot be seen. In the Active group the two must differ, or the selection
    // would be invisible while editing too.
    const QPalette p = view->editNotes()->palette();
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), p.color(QPalette::Inactive, QPalette::Base));
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::HighlightedText), p.color(QPalette::Inactive, QPalette::Text));
    EXPECT_NE(p.color(QPalette::Active, QPalette::Highlight), p.color(QPalette::Active, QPalette::Base));
}

TEST_F(cntPresetDocumentationTest, ThePhotoCanvasKeepsThePhotoFormatInsideItsFrame)
{
    // Each row gives a frame and the canvas expected in it, about 4 to 3 and rounded down. In 413
    // x 307 the height is the limit, and 307 x 4 / 3 gives 409. In 413 x 395 the width is the
    // limit, and 413 x 3 / 4 gives 309. The row 600 x 450 expects a width of 599, so an exact 4 to
    // 3 calculation would not pass. An empty frame must give an empty canvas.
    const struct {
        int w, h, cw, ch;
    } cases[] = {{413, 307, 409, 307}, {413, 395, 413, 309}, {400, 400, 400, 300},
                 {600, 450, 599, 450}, {633, 475, 633, 474}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        view->imgePhoto()->resize(c.w, c.h);
        view->FitPhotoCanvas();
        EXPECT_EQ(view->photoCanvas()->size(), QSize(c.cw, c.ch)) << c.w << "x" << c.h;
    }
}

TEST_F(cntPresetDocumentationTest, KeysSendPhotoActions)
{
    EXPECT_TRUE(view->Event_KeyDown(" "));
    EXPECT_TRUE(view->Event_KeyDown("z")); // the zoom button is disabled: handled, nothing sent
    EXPECT_FALSE(view->Event_KeyDown("x"));
    // An action is recorded as its name, a bar and its parameter, so an empty parameter leaves the
    // bar at the end. The one entry shows that neither z nor x sent anything.
    EXPECT_EQ(view->actions, QStringList{"Take Photo|"});
}

TEST_F(cntPresetDocumentationTest, KeysPressedOnThePresetListReachThePhotoActionsWithOrWithoutControl)
{
    // A chord the menus did not take (Control+Z with nothing to undo) is the typed key.
    view->findChild<QWidget*>("bevlPhotoZoom")->setEnabled(true);
    // The zoom button is enabled above because a disabled one swallows its key without sending an
    // action. Each chord has to end in exactly one action, whatever modifiers are held with the
    // key.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* action;
    } cases[] = {{Qt::Key_Z, Qt::NoModifier, "Zoom Photo|"},
                 {Qt::Key_Z, Qt::ControlModifier, "Zoom Photo|"},
                 {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Zoom Photo|"},
                 {Qt::Key_Space, Qt::ControlModifier, "Take Photo|"}};
    for (const auto& c : cases) {
        view->actions.clear();
        QTest::keyClick(view->listPresets(), c.key, c.modifiers);
        EXPECT_EQ(view->actions, QStringList{c.action}) << c.key << " " << c.modifiers.toInt();
    }
}

TEST_F(cntPresetDocumentationTest, AKeyWhoseActionFailsIsReportedAsNotHandled)
{
    // Fails for every action, so the space key reaches Take Photo and the exception rises inside
    // the key handler. That handler has to stop it there and answer false.
    struct FailingView : RecordingView {
        void UserActionDispatch(const QString&, const QString&) override { throw NilObjectException(QStringLiteral("camera")); }
    } failing;
    QString where, message;
    // The new handler writes into locals of this test, so the previous one is kept and put back
    // right after the key press.
    auto previous = EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        where = e.where;
        message = e.message;
        return true;
    });
    EXPECT_FALSE(failing.Event_KeyDown(" "));
    EventGuard::SetUnhandledExceptionHandler(previous);
    EXPECT_EQ(where, "cntPresetDocumentation.KeyDown");
    // The message is the label of the key handler, not the "camera" text the exception was created
    // with.
    EXPECT_EQ(message, "cntPresetDocumentation.KeyDown");
}

TEST_F(cntPresetDocumentationTest, ActivatingTheWindowRefreshesThePhotoButtonsOnlyWhileAPresetIsShown)
{
    view->Event_Activate();
    EXPECT_TRUE(view->photoCalls.isEmpty());
    const QString red = preset("Color", "1", "Red", 1);
    view->InitView();
    view->SelectPreset(red);
    // Selecting a preset makes photo calls of its own. They are dropped here, so the "state" below
    // can come only from the activation.
    view->photoCalls.clear();
    view->Event_Activate();
    EXPECT_EQ(view->photoCalls, QStringList{"state"});
}

TEST_F(cntPresetDocumentationTest, ListsPresetsInStoredOrderWithFocusTicksAndCounts)
{
    // Blue, with order 2, is written before Red, with order 1, so a list in insertion order would
    // fail.
    const QString b = preset("Color", "2", "Blue", 2);
    const QString a = preset("Color", "1", "Red", 1);
    preset("Color", "3", "Green", 3);
    // Red has both channels focused and gets the green tick, Blue has one of two and gets the grey
    // one, and Green has no channels and gets none. That makes four channel entries in the first
    // label and one fully focused preset in the second.
    channel(a, 1, 1, true);
    channel(a, 2, 2, true);
    channel(b, 1, 1, true);
    channel(b, 2, 2, false);
    view->InitView();
    EXPECT_EQ(listed(), (QStringList{"Color|1|Red", "Color|2|Blue", "Color|3|Green"}));
    ListSheet* l = view->listPresets();
    // Ticks are compared by address: the cells must point at the shared pictures, whose pixels are
    // checked against the shipped files below.
    EXPECT_EQ(l->CellIcon(0, 2), cntPresetDocumentation::GreenTick());
    EXPECT_EQ(l->CellIcon(1, 2), cntPresetDocumentation::GreyTick());
    EXPECT_EQ(l->CellIcon(2, 2), nullptr);
    EXPECT_TRUE(SamePixels(*cntPresetDocumentation::GreenTick(), ShippedFile("Icon_Green_Tick")));
    EXPECT_TRUE(SamePixels(*cntPresetDocumentation::GreyTick(), ShippedFile("Icon_Grey_Tick")));
    EXPECT_EQ(label("lablDisplayedPresetCount"), "3 Presets displayed (4 Channel focuses).");
    EXPECT_EQ(label("lablFocussedPresetCount"), "1 Presets focussed");
    // InitView() changes the sort from the "Preset Type" set at construction to "Custom". Adding a
    // user order is possible from then on, and the host is told to enable its AddPresets command.
    EXPECT_EQ(view->currentPresetSort(), "Custom");
    EXPECT_TRUE(view->bevlAddUserOrder()->isEnabled());
    EXPECT_TRUE(hostCalls.contains("enable AddPresets 1"));

    // One preset loses a focus: its tick turns grey and the count drops.
    show.exec("UPDATE PresetData_PresetInfo SET IsFocused = 0 WHERE PresetUUID = '" + a + "' AND ChannelNumber = 2");
    // The flag was changed directly in the database, so this refresh of a single row has to read
    // the focus state again. Red now has one of two channels focused, which makes its tick grey
    // and leaves no fully focused preset to count.
    view->SetListPresetFocusState(a);
    EXPECT_EQ(l->CellIcon(0, 2), cntPresetDocumentation::GreyTick());
    EXPECT_EQ(label("lablFocussedPresetCount"), "0 Presets focussed");
}

// One filter and the IDs it must leave, in list order. The match value is the row of the match
// menu: 0 is "=" and 1 is "~", which finds the text anywhere in the field.
struct FilterCase {
    const char* name;
    const char* type;
    const char* value;
    int64_t match;
    QStringList ids; // empty: nothing listed
};

// GoogleTest picks this overload up by its argument type when it prints a parameter. Without it a
// failure would show the bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter, since PresetDocTest already brings the GoogleTest
// base class. TestWithParam would bring that base a second time.
class PresetFilterTest : public PresetDocTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(PresetFilterTest, NarrowsTheList)
{
    const FilterCase& c = GetParam();
    // The arguments after the name are the order, the priority, the set and the focus cue. Only
    // this preset has priority 2 and a focused channel, while Beam 20 and 25 have neither a set
    // nor a cue.
    const QString a = preset("Color", "5", "O'Brien Wash", 1, 2, "Act 1", "12");
    preset("Focus", "10", "Centre", 2, 0, "Act 2", "1/5");
    preset("Focus", "15", "Left", 3, 3, "Act 1", "15");
    preset("Beam", "20", "Right", 4, 0);
    preset("Beam", "25", "Far", 5, 0);
    channel(a, 1, 1, true);
    view->InitView();
    view->SetPresetFilter(c.type, c.value, c.match);
    QStringList ids;
    for (int64_t i = 0; i < view->listPresets()->Rows(); ++i)
        ids << view->listPresets()->Cell(i, 1);
    EXPECT_EQ(ids, c.ids);
    if (c.ids.isEmpty()) {
        EXPECT_EQ(label("lablDisplayedPresetCount"), "No Presets to display.");
        EXPECT_EQ(label("lablFocussedPresetCount"), "-");
    }
}

// A preset ID filter is read by its parts. "10 20" is a range that includes both ends, so 10, 15
// and 20 stay, while three parts match nothing. "not" keeps presets that have no channel entries
// at all, because they are not focused either. A word that is no known focus state lists nothing
// instead of everything.
INSTANTIATE_TEST_SUITE_P(Filters, PresetFilterTest,
                         ::testing::Values(FilterCase{"id range", "Preset ID", "10 20", 0, {"10", "15", "20"}},
                                           FilterCase{"id three parts", "Preset ID", "10 20 30", 0, {}},
                                           FilterCase{"id exact", "Preset ID", "5", 0, {"5"}},
                                           FilterCase{"name contains a quote", "Preset Name", "O'Br", 1, {"5"}},
                                           FilterCase{"type equals", "Preset Type", "Beam", 0, {"20", "25"}},
                                           FilterCase{"set", "Set", "Act 1", 0, {"5", "15"}},
                                           FilterCase{"focus cue exact", "Focus Cue", "1/5", 0, {"10"}},
                                           FilterCase{
                                               "priority empty lists all", "Priority", "", 0, {"5", "10", "15", "20", "25"}},
                                           FilterCase{"priority 2", "Priority", "2", 0, {"5"}},
                                           FilterCase{"focussed done", "Focussed", "Done", 0, {"5"}},
                                           FilterCase{"focussed not", "Focussed", "not", 0, {"10", "15", "20", "25"}},
                                           FilterCase{"focussed other word", "Focussed", "Maybe", 0, {}}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in the name
                             // of a parameterised test, so the spaces have to go.
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST_F(cntPresetDocumentationTest, AQuoteInAUUIDDoesNotBreakTheFocussedFilter)
{
    // Two quotes inside an SQL text stand for one, so the stored UUID is A'B. The focus filter
    // puts UUIDs into a quoted list, where a quote that is not doubled again would end the text
    // early and spoil the statement.
    show.exec("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetOrder) "
              "VALUES ('A''B', 0, 'Color', '1', 1)");
    show.exec("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetUUID, ChannelNumber, IsFocused) "
              "VALUES ('C1', 1, 'A''B', 1, 1)");
    view->InitView();
    view->SetPresetFilter("Focussed", "Done", 0);
    EXPECT_EQ(listed(), QStringList{"Color|1|"});
    EXPECT_EQ(label("lablDisplayedPresetCount"), "1 Presets displayed (1 Channel focuses).");
}

TEST_F(cntPresetDocumentationTest, TheFocusListsQuoteEachPresetOfTheirStateAndAreEmptyWithoutOne)
{
    // One preset for each focus state: A'B has its only channel focused, P one of two, N none of
    // one, and E has no channel entries.
    show.exec("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetOrder) VALUES "
              "('A''B', 0, 'Color', '1', 1), ('P', 0, 'Color', '2', 2), ('N', 0, 'Color', '3', 3), ('E', 0, 'Color', '4', 4)");
    show.exec("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetUUID, ChannelNumber, IsFocused) VALUES "
              "('A1', 1, 'A''B', 1, 1), ('P1', 1, 'P', 1, 1), ('P2', 1, 'P', 2, 0), ('N1', 1, 'N', 1, 0)");
    view->InitView();
    // Each result is a bracketed list of quoted texts that is already valid SQL, with the quote in
    // A'B doubled.
    EXPECT_EQ(view->PresetFilterFocussed_Full(), "('A''B')");
    EXPECT_EQ(view->PresetFilterFocussed_Partial(), "('P')");
    EXPECT_EQ(view->PresetFilterFocussed_None(), "('N','E')") << "a preset without channel entries is not focused";
    EXPECT_FALSE(AppCursor::Current()) << "the pointer is back";

    // Sets the flag on all rows, so P is now fully focused and no preset is in the partial state.
    // The list is then an empty text and not "()". Filtering on Partial must take that as no match
    // and show an empty list.
    show.exec("UPDATE PresetData_PresetInfo SET IsFocused = 1");
    EXPECT_EQ(view->PresetFilterFocussed_Partial(), "");
    view->SetPresetFilter("Focussed", "Partial", 0);
    EXPECT_EQ(label("lablDisplayedPresetCount"), "No Presets to display.");
}

TEST_F(cntPresetDocumentationTest, TheFocussedListsAreReadUnderTheWaitCursor)
{
    const QString a = preset("Color", "1", "Red", 1);
    channel(a, 1, 1, true);
    view->InitView();
    // Whether the wait cursor was up while each query of the list ran.
    struct Reads {
        QList<bool> waiting;
    } reads;
    // SQLite calls the lambda as each statement starts and passes its SQL text as the last
    // argument. A C callback cannot capture anything, so the results travel through the context
    // pointer.
    sqlite3_trace_v2(
        show.db->Handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* context, void*, void* sql) {
            // Only statements that read preset entries are of interest; other queries that run
            // meanwhile are left out by this text.
            if (QString::fromUtf8(static_cast<const char*>(sql)).contains("IsChannelEntry = 0"))
                static_cast<Reads*>(context)->waiting << AppCursor::Current().has_value();
            return 0;
        },
        &reads);
    // Sorting presets into focus states makes the Focussed filter the one that is read under the
    // wait cursor, for "Done" as well as for "not". A filter on a plain column, or none, must
    // leave the pointer alone.
    const struct {
        const char* type;
        const char* value;
        bool waiting;
    } cases[] = {{"Focussed", "Done", true}, {"Focussed", "not", true}, {"Set", "Act 1", false}, {"None", "", false}};
    for (const auto& c : cases) {
        view->SetPresetFilter(c.type, c.value, 0);
        // Changing the filter can already read the list. The record is emptied after it, so the
        // checks cover exactly one reading made by UpdatePresetList().
        reads.waiting.clear();
        view->UpdatePresetList();
        ASSERT_FALSE(reads.waiting.isEmpty()) << c.type;
        // If the count of the expected value equals the size, no query of this reading ran under
        // the other cursor state.
        EXPECT_EQ(reads.waiting.count(c.waiting), reads.waiting.size()) << c.type << " " << c.value;
        EXPECT_FALSE(AppCursor::Current()) << "the pointer is back once the list is read";
    }
    // The trace still holds the address of a local variable, so it is switched off before the test
    // ends.
    sqlite3_trace_v2(show.db->Handle(), 0, nullptr, nullptr);
}

TEST_F(cntPresetDocumentationTest, OrderBySetRenumbersAndUndoRestoresOnlyTheNumbers)
{
    // Red is in set B with order 1 and Blue in set A with order 2, so ordering by set has to swap
    // them. Red is stored without a type or an ID, hence the "||Red" in the list.
    auto photoed = newEntry(*this, "Red");
    photoed->Scenery = "B";
    photoed->PresetOrder = 1;
    photoed->Image1 = testPhoto(64);
    photoed->Save();
    preset("Color", "2", "Blue", 2, 0, "A");
    view->InitView();
    const QStringList before = snapshot(kPresets);
    view->UserActionDispatch("Order By Set", {});
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Order by Set");
    EXPECT_EQ(listed(), (QStringList{"Color|2|Blue", "||Red"}));
    // A photo stored after the ordering survives its undo.
    show.exec("UPDATE PresetData_PresetInfo SET Image2 = x'FFD8FF' WHERE UUID = '" + photoed->UUID + "'");
    // hex() turns the blob into a text that can be compared. An undo that wrote back whole records
    // would return Image2 to its earlier empty state; only the order numbers may change.
    const QString image2 = column(photoed->UUID, "hex(Image2)", kPresets);
    CommandHistory::UndoCommand();
    EXPECT_EQ(column(photoed->UUID, "hex(Image2)", kPresets), image2);
    // The later photo is taken out again, so that the comparison of the whole table can show that
    // the undo restored everything else.
    show.exec("UPDATE PresetData_PresetInfo SET Image2 = NULL WHERE UUID = '" + photoed->UUID + "'");
    EXPECT_EQ(snapshot(kPresets), before);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
}

TEST_F(cntPresetDocumentationTest, OrderByFocussedNumbersThreeBands)
{
    const QString all = preset("Color", "1", "All", 1, 1);
    const QString some = preset("Color", "2", "Some", 2, 2);
    const QString none = preset("Color", "3", "None", 3, 3);
    channel(all, 1, 1, true);
    channel(some, 1, 1, true);
    channel(some, 2, 2, false);
    view->InitView();
    view->UserActionDispatch("Order By Focussed", {});
    // The bands start 10000 apart: unfocused presets from 1, partly focused from 10001 and fully
    // focused from 20001. Each band has one preset here, which takes the first number. The
    // unfocused preset thus comes first although its earlier order was 3.
    EXPECT_EQ(column(none, "PresetOrder", kPresets), "1");
    EXPECT_EQ(column(some, "PresetOrder", kPresets), "10001");
    EXPECT_EQ(column(all, "PresetOrder", kPresets), "20001");
    EXPECT_EQ(listed(), (QStringList{"Color|3|None", "Color|2|Some", "Color|1|All"}));
}

TEST_F(cntPresetDocumentationTest, TheNewOrderNumberFollowsTheLargestPresetOrderAndIsNeverBelowOne)
{
    // Orders of the preset entries (nullopt stores NULL); a channel entry
    // with order 99 stands beside the first preset of each case.
    const struct {
        std::vector<std::optional<int64_t>> orders;
        // The largest order plus one, but at least 1. Orders -4 and 2 give 3. Orders -4 and NULL
        // would give -3 and are raised to 1, as is a table without any preset.
        int64_t expected;
    } cases[] = {
        {{}, 1}, {{0, std::nullopt}, 1}, {{-4, std::nullopt}, 1}, {{-4, -1}, 1}, {{-4, 2}, 3}, {{3, 7}, 8},
    };
    for (const auto& c : cases) {
        QStringList shown;
        for (const auto& o : c.orders)
            shown << (o ? QString::number(*o) : QStringLiteral("NULL"));
        SCOPED_TRACE("orders " + shown.join(',').toStdString());
        show.exec("DELETE FROM PresetData_PresetInfo");
        QString first;
        for (size_t i = 0; i < c.orders.size(); ++i) {
            // A NULL order is stored as 0 first and then set to NULL by the update below.
            const QString uuid = preset("Color", QString::number(i + 1), "P", c.orders[i].value_or(0));
            if (!c.orders[i])
                show.exec("UPDATE PresetData_PresetInfo SET PresetOrder = NULL WHERE UUID = '" + uuid + "'");
            if (first.isEmpty())
                first = uuid;
        }
        // The 99 belongs to a channel entry and must not count; if it did, the next number would
        // be 100.
        if (!first.isEmpty())
            show.exec("UPDATE PresetData_PresetInfo SET PresetOrder = 99 WHERE UUID = '" + channel(first, 1, 1) + "'");
        EXPECT_EQ(cntPresetDocumentation::GetNewPresetOrderNumber(show.db), c.expected);
    }
}

TEST_F(cntPresetDocumentationTest, RemovingAUserOrderAsksAndSelectsCustom)
{
    // An order with an empty preset list and no options is enough here, since only its name is
    // used in the menu and in the prompt.
    show.exec("INSERT INTO PresetOrder (UUID, Name, PresetList, Options) VALUES ('O1', 'Act1', '', '')");
    view->InitView();
    view->UserActionDispatch("Sort By", "Act1");
    EXPECT_EQ(view->currentPresetSort(), "Act1");
    EXPECT_TRUE(view->bevlRemoveUserOrder()->isEnabled());

    // The answer has to be given before the action, because the prompt opens and is answered while
    // the action runs.
    prompts.answerDialog(Prompts::Button::Cancel);
    view->UserActionDispatch("Remove User Sort", {});
    EXPECT_EQ(column("O1", "Name", "PresetOrder"), "Act1");
    prompts.answerDialog(Prompts::Button::Action);
    view->UserActionDispatch("Remove User Sort", {});
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown().back().dialog.message, "Are you sure you want to delete the user order : Act1 ?");
    EXPECT_EQ(prompts.shown().back().dialog.actionCaption, "Delete");
    EXPECT_EQ(column("O1", "Name", "PresetOrder"), "<no row>");
    // The deleted order was the one in use, so the sort falls back to "Custom". That is not a
    // stored order, and the remove button is disabled with it.
    EXPECT_EQ(view->currentPresetSort(), "Custom");
    EXPECT_FALSE(view->bevlRemoveUserOrder()->isEnabled());
}

TEST_F(cntPresetDocumentationTest, AUserOrderPlacesItsPresetsAndAppliesItsFilter)
{
    const QString a = preset("Color", "1", "A", 1);
    const QString b = preset("Color", "2", "B", 2);
    const QString c = preset("Beam", "3", "C", 3);
    // The preset list holds UUIDs, each closed by a carriage return, and the options hold one key
    // and value per piece in the same way, divided by a colon.
    show.exec("INSERT INTO PresetOrder (UUID, Name, PresetList, Options) VALUES ('O1', 'Act1', '" + c + "\r" + a
              + "\r', 'FilterType:Preset Type\rFilter:Color\rFilterMatch:0\r')");
    view->InitView();
    view->UserActionDispatch("Sort By", "Act1");
    // C and A take 1 and 2 from the stored list. B is not named there and follows with 3. The
    // numbers are given before the filter matters: C keeps its 1 although the filter on Color
    // hides it.
    EXPECT_EQ(column(c, "PresetOrder", kPresets), "1");
    EXPECT_EQ(column(a, "PresetOrder", kPresets), "2");
    EXPECT_EQ(column(b, "PresetOrder", kPresets), "3");
    EXPECT_EQ(listed(), (QStringList{"Color|1|A", "Color|2|B"}));
    // One undo takes back both parts of the action, the renumbering and the filter that came with
    // the order.
    CommandHistory::UndoCommand();
    EXPECT_EQ(view->currentPresetFilterType(), "None");
    EXPECT_EQ(listed(), (QStringList{"Color|1|A", "Color|2|B", "Beam|3|C"}));
}

// The show's lookup of a user order by name finds none for an empty name, so
// an order stored without one is neither applied nor deleted.
TEST_F(cntPresetDocumentationTest, AUserOrderWithoutANameIsNeverLookedUp)
{
    const QString a = preset("Color", "1", "A", 1);
    const QString b = preset("Color", "2", "B", 2);
    show.exec("INSERT INTO PresetOrder (UUID, Name, PresetList, Options) VALUES ('O1', '', '" + b + "\r" + a + "\r', '')");
    view->InitView();
    QStringList looked;
    // Records only the statements that look up an order by its name, so other reads of the same
    // table, such as those for the menu, do not count.
    sqlite3_trace_v2(
        show.db->Handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* context, void*, void* sql) {
            const QString text = QString::fromUtf8(static_cast<const char*>(sql));
            if (text.contains("FROM PresetOrder WHERE Name"))
                *static_cast<QStringList*>(context) << text;
            return 0;
        },
        &looked);
    KEPopupMenu* sorts = view->popmPresetSort();
    // The stored order is the last of the nine rows. It is chosen by its index, because an order
    // without a name cannot be reached through a "Sort By" parameter.
    ASSERT_EQ(sorts->count(), 9);
    sorts->setCurrentIndex(8);
    EXPECT_EQ(view->currentPresetSort(), "");
    EXPECT_EQ(column(b, "PresetOrder", kPresets), "2") << "nothing renumbered";
    EXPECT_FALSE(CommandHistory::CanUndo());
    prompts.answerDialog(Prompts::Button::Action);
    view->UserActionDispatch("Remove User Sort", {});
    EXPECT_EQ(column("O1", "UUID", "PresetOrder"), "O1") << "nothing deleted";

    // The counterpart to the steps above: the same order gets a name and the menu is rebuilt to
    // hold it. It is then applied, so B moves from 2 to 1.
    view->UserActionDispatch("Sort By", "Custom");
    show.exec("UPDATE PresetOrder SET Name = 'Act1'");
    view->BuildSortPopupMenu("Custom");
    view->UserActionDispatch("Sort By", "Act1");
    sqlite3_trace_v2(show.db->Handle(), 0, nullptr, nullptr);
    EXPECT_EQ(column(b, "PresetOrder", kPresets), "1");
    // The comparison is with exactly one statement, which proves two things at once: the named
    // order was looked up once, and the empty name did not reach the database at all.
    EXPECT_EQ(looked.join('\n').toStdString(), "SELECT * FROM PresetOrder WHERE Name = ?")
        << "the show's own lookup, the name bound, and none for the empty name";
}

TEST_F(cntPresetDocumentationTest, AUserOrderIsReadAsStoredWhateverItsTextsHold)
{
    const QString a = preset("Color", "1", "A", 1, 0, "Act 1: Forest");
    const QString b = preset("Color", "2", "B", 2, 0, "Act 1");
    const QString c = preset("Beam", "3", "C", 3, 0, "Act 1: Forest");
    // In the first case the filter text holds a colon itself, so only the first colon of a piece
    // may divide key and value. In the second, UUIDs must match whatever their letter case. In the
    // third, the pieces are C, nothing and A: C gets 1, the empty piece uses up 2, A gets 3, and
    // B, which is not listed, follows with 4.
    const struct {
        // Also stored as the UUID and the name of the order, so it must be unique and must not
        // contain a quote.
        const char* what;
        QString list, options;
        QStringList orders; // PresetOrder of A, B, C
        QString filterType, filter;
        QStringList listed;
    } cases[] = {
        {"a filter text with a colon",
         c + "\r" + a + "\r",
         "FilterType:Set\rFilter:Act 1: Forest\rFilterMatch:0\r",
         {"2", "3", "1"},
         "Set",
         "Act 1: Forest",
         {"Beam|3|C", "Color|1|A"}},
        {"UUIDs in other letter case",
         c.toLower() + "\r" + a.toLower() + "\r",
         "FilterMatch:0\r",
         {"2", "3", "1"},
         "None",
         "",
         {"Beam|3|C", "Color|1|A", "Color|2|B"}},
        {"an empty piece keeps its place",
         c + "\r\r" + a + "\r",
         "FilterMatch:0\r",
         {"3", "4", "1"},
         "None",
         "",
         {"Beam|3|C", "Color|1|A", "Color|2|B"}},
    };
    for (const auto& k : cases)
        show.exec(QStringLiteral("INSERT INTO PresetOrder (UUID, Name, PresetList, Options) VALUES ('%1', '%1', '%2', '%3')")
                      .arg(k.what, k.list, k.options));
    view->InitView();
    for (const auto& k : cases) {
        // The first case leaves a filter on Set behind, which could otherwise still narrow the
        // list of the next case.
        view->SetPresetFilter("None", "", 0);
        view->UserActionDispatch("Sort By", k.what);
        EXPECT_EQ((QStringList{column(a, "PresetOrder", kPresets), column(b, "PresetOrder", kPresets),
                               column(c, "PresetOrder", kPresets)}),
                  k.orders)
            << k.what;
        EXPECT_EQ(view->currentPresetFilterType(), k.filterType) << k.what;
        EXPECT_EQ(view->currentPresetFilter(), k.filter) << k.what;
        EXPECT_EQ(listed(), k.listed) << k.what;
    }
}

TEST_F(cntPresetDocumentationTest, AChannelEntryWithoutAUUIDIsListedAsAnEmptyRowThatNoEditWrites)
{
    const QString red = preset("Color", "12", "Red", 1);
    channel(red, 101, 101);
    // The entry keeps its link to the preset and is therefore still found for the list. Once its
    // UUID is NULL, there is no key left to load it by or to save it under.
    const QString lost = channel(red, 103, 0);
    show.exec("UPDATE PresetData_PresetInfo SET UUID = NULL, Notes = 'kept', Image1 = x'FFD8' WHERE UUID = '" + lost + "'");
    view->InitView();
    view->listPresets()->SelectRow(0);
    ListSheet* l = view->listChannels();
    ASSERT_EQ(l->Rows(), 2);
    // The entry keeps its place in the text as a channel 0, so the text has as many items as the
    // list has rows.
    EXPECT_EQ(view->mPresetChannelList(), "101,0");
    EXPECT_EQ(l->Cell(1, 0), "");
    EXPECT_EQ(l->Cell(1, 3), "");
    EXPECT_FALSE(l->Cell(1, 7).contains("CHAN")) << "the entry that did not load has no photos";

    // The snapshot covers the whole table. An edit that reached any other record by way of the
    // empty UUID would show up here as well.
    const QStringList before = snapshot(kPresets);
    l->SelectRow(1);
    view->UserActionDispatch("Save Channel Notes", "checked");
    view->UserActionDispatch("Set Channel Focused Flag", "True");
    EXPECT_EQ(snapshot(kPresets), before) << "nothing is written for a row with no stored record";
}

TEST_F(cntPresetDocumentationTest, SelectingPresetsShowsOneOrTheMultipleState)
{
    const QString red = preset("Color", "12", "Red", 1);
    channel(red, 103, 0);
    channel(red, 101, 101);
    channel(red, 102, 5);
    preset("Color", "13", "Blue", 2);
    view->InitView();
    view->photoCalls.clear();
    view->listPresets()->SelectRow(0);
    EXPECT_TRUE(view->photoCalls.contains("zoom")) << "the zoom window follows the preset";
    EXPECT_EQ(label("textPresetName"), "Color(12)  - Red");
    // Ordered by channel, whatever the order of insertion. The second number is added only where
    // it says something new: 101 with 101 gives "101", 102 with 5 gives "102/5", and 103 with 0
    // gives "103".
    EXPECT_EQ(view->mPresetChannelList(), "101,102/5,103");
    EXPECT_EQ(view->listChannels()->Rows(), 3);
    EXPECT_TRUE(view->editNotes()->isEnabled());
    EXPECT_EQ(view->SelectedPresetRows().size(), 1u);

    // Tells the view that the preset list has the focus, since "Select All" works on the list that
    // is in use.
    view->SetListFocus(true, false);
    const QStringList before = snapshot(kPresets);
    view->photoCalls.clear();
    view->UserActionDispatch("Select All", {});
    EXPECT_EQ(label("textPresetName"), "Multiple Presets Selected");
    // The zoom window is updated once for the new selection as a whole, not once for each selected
    // row.
    EXPECT_EQ(view->photoCalls.count("zoom"), 1);
    EXPECT_FALSE(view->editNotes()->isEnabled());
    EXPECT_FALSE(view->cmboFocusCue()->isEnabled());
    EXPECT_TRUE(view->AreMultiplePresetsSelected());
    // Switching the fields to the multiple state changes their contents or their enabled state,
    // which must not be taken for an edit and saved into the two presets.
    EXPECT_EQ(snapshot(kPresets), before);
}

TEST_F(cntPresetDocumentationTest, SelectingChannelsNamesThemAndMarksPhotos)
{
    const QString p = preset("Color", "1", "Red", 1);
    channel(p, 101, 5);
    const QString photo = channel(p, 102, 0);
    channel(p, 103, 0);
    auto e = loadedEntry(*this, photo);
    e->Image1 = testPhoto(30);
    e->Image3 = testPhoto(32);
    e->Save();
    view->InitView();
    view->listPresets()->SelectRow(0);
    // The entry has photos in slots 1 and 3. The number in the cell is 3, so it is not the count
    // of photos, which would be 2.
    EXPECT_EQ(view->listChannels()->Cell(1, 7), "CHAN(3)");
    EXPECT_EQ(view->listChannels()->Cell(0, 7), "");
    view->UserActionDispatch("Select Channel", "101");
    EXPECT_EQ(label("textChannel"), "101 (5) - Spot");
    // The box edits the notes of the preset, so it is disabled as soon as a channel is selected.
    EXPECT_FALSE(view->editNotes()->isEnabled());
    view->UserActionDispatch("Select Channel", "102");
    EXPECT_EQ(view->currentChannelPhoto(), 1);
    view->UserActionDispatch("Console Select Channel List", "101,102,103");
    EXPECT_EQ(label("textChannel"), "Multiple Channels.");
}

TEST_F(cntPresetDocumentationTest, ChannelSelectionChoosesThePhotoByLockModeAndAltKey)
{
    const QString p = preset("Color", "1", "Red", 1);
    channel(p, 101, 5);
    channel(p, 102, 0);
    channel(p, 103, 0);
    view->InitView();
    view->listPresets()->SelectRow(0);
    // Channel 101 has no photo of its own and is marked by preset photos 2 and 3.
    view->listChannels()->Cell(0, 7, "2,3");
    view->SetCurrentPhoto(4);

    // The starting state and the selected rows, followed by the photo calls they must cause, in
    // this order, and by whether preset mode is on afterwards.
    struct Case {
        const char* name;
        bool lock;
        bool presetMode;
        bool alt;
        std::vector<int64_t> rows;
        QStringList calls;
        bool presetModeAfter;
    };
    // A free choice of one channel goes to photo 2, the first number in its cell "2,3". Alt
    // changes that to channel mode. A lock comes before Alt: locked on the preset, photo 4 stays
    // even with the key down. Several free channels have no photo in common, so the view returns
    // to photo 1 of the preset. With no channel selected, row and photo are both passed as 0.
    const Case cases[] = {
        {"one, free", false, false, false, {0}, {"channel 0 2", "zoom", "state"}, false},
        {"one, Alt", false, false, true, {0}, {"mode channel", "state"}, false},
        {"one, locked on preset", true, true, true, {0}, {"preset 4", "zoom", "state"}, true},
        {"one, locked on channel", true, false, false, {0}, {"mode channel", "state"}, false},
        // Selecting the preset button runs its handler, as a click would.
        {"several, free", false, false, false, {0, 1}, {"state", "preset 1", "zoom", "state"}, true},
        {"several, Alt", false, false, true, {0, 1}, {"mode channel", "state"}, false},
        {"several, locked on preset", true, true, false, {0, 2}, {"preset 4", "state"}, true},
        {"none, free", false, true, false, {}, {"channel 0 0", "state"}, true},
        {"none, locked on channel", true, false, false, {}, {"mode channel", "state"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->SetPhotoLock(c.lock);
        host->altDown = c.alt;
        (c.presetMode ? view->radoPhotoPreset() : view->radoPhotoChannel())->setChecked(true);
        // Selection events are held back while the old rows are cleared and the new ones chosen.
        // The record is emptied just before they are allowed again, and lifting the block runs the
        // handler once for the final selection. Without this, the calls for the steps in between
        // would be recorded too.
        view->InhibitChannelSelectionChangeEvent(true);
        view->listChannels()->SelectNone();
        if (!c.rows.empty())
            view->listChannels()->SelectRows(c.rows);
        view->photoCalls.clear();
        view->InhibitChannelSelectionChangeEvent(false);
        EXPECT_EQ(view->photoCalls, c.calls);
        EXPECT_EQ(view->radoPhotoPreset()->isChecked(), c.presetModeAfter);
    }
}

TEST_F(cntPresetDocumentationTest, AChannelListSelectsTheRowsItsItemsNameByNumericValue)
{
    const QString p = preset("Color", "1", "Red", 1);
    channel(p, 0, 12); // a fixture-only entry: row 0, its channel cell empty
    channel(p, 1, 1);
    channel(p, 2, 2);
    channel(p, 5, 5);
    view->InitView();
    view->listPresets()->SelectRow(0);
    ASSERT_EQ(view->listChannels()->Cell(0, 0), "");
    // Items and cells are compared as numbers. An empty item and "x" both count as 0 and find row
    // 0, whose empty cell counts as 0 as well. "5.5" finds channel 5 in row 3, as the fraction is
    // dropped, and blanks around an item do not matter.
    const struct {
        const char* list;
        std::vector<int64_t> rows;
    } cases[] = {{"1,,2", {0, 1, 2}}, {"2, 5", {2, 3}}, {"x", {0}}, {"5.5", {3}}, {"", {}}};
    for (const auto& c : cases) {
        view->listChannels()->SelectNone();
        view->listChannels()->SelectRow(3); // kept when no row is named
        view->UserActionDispatch("Console Select Channel List", c.list);
        std::vector<int64_t> rows;
        const auto selection = view->listChannels()->GetListSelection();
        // The selection holds row objects and no numbers, so each one is searched for in the list
        // by its address. The result is sorted afterwards, because the order of selection is not
        // tested.
        for (const auto& row : selection->SelectedRows)
            for (int64_t i = 0; i < view->listChannels()->Rows(); ++i)
                if (view->listChannels()->Row(i) == row.get())
                    rows.push_back(i);
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.rows) << c.list;
    }
}

TEST_F(cntPresetDocumentationTest, ChannelSelectionHighlightsTheSelectedChannels)
{
    const QString p = preset("Color", "1", "Red", 1);
    channel(p, 101, 5);
    channel(p, 102, 0);
    channel(p, 103, 0);
    view->InitView();
    view->listPresets()->SelectRow(0);
    view->UserActionDispatch("Select Channel", "102");
    EXPECT_EQ(view->highlightedChannels(), (QList<int64_t>{102}));
    view->UserActionDispatch("Console Select Channel List", "101,103");
    EXPECT_EQ(view->highlightedChannels(), (QList<int64_t>{101, 103}));
    // While the events are held, clearing the rows alone does not reach the highlight. Allowing
    // them again runs the handler with nothing selected, and that empties the list of highlighted
    // channels.
    view->InhibitChannelSelectionChangeEvent(true);
    view->listChannels()->SelectNone();
    view->InhibitChannelSelectionChangeEvent(false);
    EXPECT_TRUE(view->highlightedChannels().isEmpty());

    // The canvas list itself: a second add takes the channel out again.
    view->UpdateHighlightSelection(7, true);
    view->UpdateHighlightSelection(8, true);
    view->UpdateHighlightSelection(7, true);
    EXPECT_EQ(view->highlightedChannels(), (QList<int64_t>{8}));
    // With false, the channel replaces the whole list: 8 is gone and only 9 is left.
    view->UpdateHighlightSelection(9, false);
    EXPECT_EQ(view->highlightedChannels(), (QList<int64_t>{9}));

    // Showing a preset starts with no channel highlighted.
    view->listPresets()->SelectNone();
    view->listPresets()->SelectRow(0);
    EXPECT_TRUE(view->highlightedChannels().isEmpty());
    // Calls the display directly, without a change of selection, to show that displaying a preset
    // clears the highlight by itself.
    view->UpdateHighlightSelection(9, false);
    view->DisplaySelectedPreset();
    EXPECT_TRUE(view->highlightedChannels().isEmpty());
}

TEST_F(cntPresetDocumentationTest, FieldEditsReachTheDisplayedTheSelectedPresetsOrTheSelectedChannels)
{
    const QString red = preset("Color", "1", "Red", 1, 0, "Act 1");
    const QStringList channels{channel(red, 101, 0), channel(red, 102, 0), channel(red, 103, 0)};
    const QString blue = preset("Color", "2", "Blue", 2, 0, "act 2");
    view->InitView();
    view->listPresets()->SelectRow(0);
    auto col = [&](const QString& uuid, const char* name) { return column(uuid, QLatin1String(name), kPresets); };

    view->UserActionDispatch("Set Preset Set Text", "Act 2");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preset Set");
    QStringList sets{col(red, "Scenery")};
    for (const QString& c : channels)
        sets << col(c, "Scenery");
    // The preset and its three channel entries make four. A Set change on a preset is carried into
    // its channels, and all of them belong to the one undo step.
    EXPECT_EQ(sets, QStringList(4, "Act 2"));
    EXPECT_EQ(view->cmboSet()->currentText(), "Act 2");
    CommandHistory::UndoCommand();
    EXPECT_EQ(col(red, "Scenery"), "Act 1");
    EXPECT_EQ(view->cmboSet()->currentText(), "Act 1");
    // The object in memory has to follow the undo as well. If it still held "Act 2", the next save
    // of the preset would write that back.
    EXPECT_EQ(view->currentPresetObject()->Scenery, "Act 1");

    view->listPresets()->SelectRows({0, 1});
    view->UserActionDispatch("Set Preset Set Text", "Act 2");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preset Set (Multiple)");
    // Blue's "act 2" differs in letter case only: it holds the Set already.
    EXPECT_EQ(col(red, "Scenery") + "|" + col(blue, "Scenery"), "Act 2|act 2");

    view->listPresets()->SelectRow(0);
    view->listChannels()->SelectRows({0, 1, 2});
    view->UserActionDispatch("Save Channel Notes", "Check gobo");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Channel Notes");
    for (const QString& c : channels)
        EXPECT_EQ(col(c, "Notes"), "Check gobo");
    // Preset notes are taken from the box, so the action needs no parameter. Channel notes, as
    // above, come in the parameter instead.
    view->editNotes()->setPlainText("Preset note");
    view->UserActionDispatch("Save Preset Notes Text", {});
    EXPECT_EQ(col(red, "Notes"), "Preset note");
    CommandHistory::UndoCommand();
    EXPECT_EQ(view->editNotes()->toPlainText(), "");
    // A later Set change does not bring the undone note back.
    view->UserActionDispatch("Set Preset Set Text", "Act 3");
    EXPECT_EQ(col(red, "Notes"), "");
}

TEST_F(cntPresetDocumentationTest, SelectNextPresetTakesTheRowBelowTheLowestSelected)
{
    for (int i = 0; i < 10; ++i)
        preset("Color", QString::number(i + 1), QString(), i + 1);
    view->InitView();
    ListSheet* l = view->listPresets();
    // The lowest row is the one furthest down the list: of 3, 4 and 7 that is 7, so row 8 follows,
    // which holds ID 9. Row 9 is the last of the ten, and from there the selection stays where it
    // is.
    l->SelectRows({3, 4, 7});
    view->UserActionDispatch("Select Next Preset", {});
    auto selection = l->GetListSelection();
    ASSERT_EQ(selection->RowCount(), 1);
    EXPECT_EQ(selection->FirstSelectedRow(), 8);
    EXPECT_EQ(label("textPresetName"), "Color(9)  - ");
    l->SelectRow(9);
    view->UserActionDispatch("Select Next Preset", {});
    EXPECT_EQ(l->GetListSelection()->FirstSelectedRow(), 9);
}

// A console for the tests. It passes each message on to the registered observers within the same
// call, so the view can be checked directly after NotifyObservers() without running an event loop.
struct FakeConsole : IMessageSubject {
    std::vector<IMessageObserver*> observers;
    void NotifyObservers(const QString& key, const QVariant& value) override
    {
        for (IMessageObserver* o : observers)
            o->NotificationReceived(key, value);
    }
    void RegisterObserver(IMessageObserver* o) override { observers.push_back(o); }
    void RemoveObserver(IMessageObserver*) override {}
};

TEST_F(cntPresetDocumentationTest, FollowsTheConsoleOnlyWhileAskedTo)
{
    FakeConsole console;
    // Has to be in place before InitView(), because the view registers itself as an observer
    // there.
    host->console = &console;
    const QString p = preset("Color", "1", "Red", 1);
    preset("Focus", "2", "Centre", 2);
    channel(p, 1, 11);
    channel(p, 2, 12);
    channel(p, 3, 13);
    channel(p, 4, 14);
    view->InitView();
    ASSERT_EQ(console.observers.size(), 1u);
    view->listPresets()->SelectRow(0);

    // The view is registered already and does receive this message. Not following the console
    // means that it ignores it.
    console.NotifyObservers("Console Select Preset", "Focus,2");
    EXPECT_EQ(label("textPresetName"), "Color(1)  - Red");
    view->UserActionDispatch("Enable Follow Console", {});
    console.NotifyObservers("Console Select Channel List", "1,2,3");
    EXPECT_EQ(view->GetNumberOfSelectedChannels(), 3);
    EXPECT_FALSE(view->listChannels()->GetListSelection()->SelectedRows.back()->CellText(0) == "4");
    // The message holds a type and an ID divided by a comma. Blanks around them and the letter
    // case of the type must not matter.
    console.NotifyObservers("Console Select Preset", " focus , 2");
    EXPECT_EQ(label("textPresetName"), "Focus(2)  - Centre");
}

TEST_F(cntPresetDocumentationTest, SelectingByTypeAndIDFindsTheFirstRowOrShowsNoPreset)
{
    preset("Color", "1", "Red", 1);
    preset("Color", "1", "Twin", 2);
    view->InitView();
    // The type is found in any letter case. Two rows share this type and ID, and the upper one,
    // Red, is taken.
    view->SelectPresetByTypeAndID("color", "1");
    EXPECT_EQ(label("textPresetName"), "Color(1)  - Red");
    // The ID is compared as given, so the trailing blank prevents a match, unlike in a message
    // from the console. A search without a result must also clear the selection made before, or
    // the pane would go on showing the wrong preset.
    view->SelectPresetByTypeAndID("Color", "1 ");
    EXPECT_EQ(view->GetNumberOfSelectedPresets(), 0);
    EXPECT_EQ(label("textPresetName"), "-");
}

TEST_F(cntPresetDocumentationTest, FocusFlagsChangeThroughUndoableGroups)
{
    const QString p = preset("Color", "1", "Red", 1);
    const QString c1 = channel(p, 1, 1);
    const QString c2 = channel(p, 2, 2);
    view->InitView();
    view->listPresets()->SelectRow(0);
    view->listChannels()->SelectRows({0, 1});
    view->UserActionDispatch("Set Channel Focused Flag", "True");
    EXPECT_EQ(column(c1, "IsFocused", kPresets), "1");
    EXPECT_EQ(column(c2, "IsFocused", kPresets), "1");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Channels Focused");

    // Both flags are 1 at this point, so a clear that ignored the Cancel would be noticed. The
    // same action is then repeated with consent and must reach both channels.
    prompts.answerDialog(Prompts::Button::Cancel);
    view->UserActionDispatch("Clear Focussed", {});
    EXPECT_EQ(column(c1, "IsFocused", kPresets), "1");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].dialog.message, "Are you sure you want to set all Presets as not focussed.");
    EXPECT_EQ(prompts.shown()[0].dialog.actionCaption, "Clear");
    prompts.answerDialog(Prompts::Button::Action);
    view->UserActionDispatch("Clear Focussed", {});
    EXPECT_EQ(column(c1, "IsFocused", kPresets), "0");
    EXPECT_EQ(column(c2, "IsFocused", kPresets), "0");
}

TEST_F(cntPresetDocumentationTest, ClearingTheSelectedPresetsFocusTakesTheShownPresetForOneRow)
{
    const QString red = preset("Color", "1", "Red", 1);
    const QString blue = preset("Color", "2", "Blue", 2);
    const QString r1 = channel(red, 1, 1, true);
    const QString b1 = channel(blue, 2, 2, true);
    view->InitView();
    // Red's flag, then Blue's: "10" means that only Blue was cleared.
    auto flags = [&] { return column(r1, "IsFocused", kPresets) + column(b1, "IsFocused", kPresets); };
    // With one row selected, the action works on the preset shown in the pane. In the first case
    // none is shown, so nothing changes and no undo step is made, although a row is selected. With
    // two rows it works on the selected rows instead.
    const struct {
        const char* what;
        const char* filter;
        std::function<void()> select;
        QString after;
        bool undo;
    } cases[] = {
        // Selected without the selection event: the pane shows no preset.
        {"one row, no preset shown", "1", [&] { view->UserActionDispatch("Select All Presets", {}); }, "11", false},
        {"one row, its preset shown", "", [&] { view->listPresets()->SelectRow(1); }, "10", true},
        {"two rows", "",
         [&] {
             view->listPresets()->SelectRows({0, 1});
         },
         "00", true},
    };
    view->UserActionDispatch("Filter By", "Preset ID");
    for (const auto& c : cases) {
        // "1" leaves only Red in the list, so selecting all presets selects a single row. The
        // empty text of the other cases lists both presets again.
        view->UserActionDispatch("Filter Text", c.filter);
        c.select();
        view->UserActionDispatch("Clear Focussed Selected Preset", {});
        EXPECT_EQ(flags(), c.after) << c.what;
        EXPECT_EQ(CommandHistory::UndoMenuText() == "Undo Clear Preset Focussed Flags", c.undo) << c.what;
        // Undone only where a step was made, so that each case starts with both flags set.
        if (c.undo)
            CommandHistory::UndoCommand();
        EXPECT_EQ(flags(), "11") << c.what;
    }
}

TEST_F(cntPresetDocumentationTest, TheCueColumnOffersShowInCueList)
{
    preset("Color", "1", "Red", 1, 0, {}, "12");
    preset("Color", "2", "Blue", 2);
    view->InitView();
    ListSheet* l = view->listPresets();
    // The point is 4 pixels below the header, in the first row, and 5 pixels into the fourth
    // column, which is Cue. Actual widths are added up because the columns can be resized.
    const int y = l->HeaderHeight() + 4;
    const int x = int(l->WidthActual(0) + l->WidthActual(1) + l->WidthActual(2) + 5);
    QMenu menu;
    EXPECT_TRUE(view->ConstructContextualMenu(l, menu, x, y));
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "Show in Cue List");
    EXPECT_TRUE(view->ContextualMenuAction(menu.actions()[0]->text(), menu.actions()[0]->data()));
    EXPECT_TRUE(hostCalls.contains("show cue 12"));
    QMenu empty;
    // 16 pixels further down lies the second row, whose preset has no cue. The click still counts
    // as handled, but the menu stays empty. The last call, 5 pixels from the left, hits the Type
    // column, for which there is nothing to handle.
    EXPECT_TRUE(view->ConstructContextualMenu(l, empty, x, y + 16)); // a preset without a cue
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(view->ConstructContextualMenu(l, empty, 5, y));
}

TEST_F(cntPresetDocumentationTest, AChosenHighlightColourReachesTheRibbonAndTheShow)
{
    // Set before InitView(), which passes the show's colour to the canvas and draws the ribbon
    // icon from it.
    doc.prefs->HighlightColour = FwColor::FromQColor(QColor(10, 20, 30));
    view->InitView();
    EXPECT_EQ(view->photoCanvas()->GetHighlightColour().ToQColor().rgb(), QColor(10, 20, 30).rgb()) << "the show's colour";
    EXPECT_EQ(host->lastIcon.pixelColor(16, 16).rgb(), QColor(10, 20, 30).rgb());
    prompts.answerColor(QColor(255, 255, 255));
    view->UserActionDispatch("Set Highlight Colour", {});
    // Pure white is drawn on the icon as 240, 240, 240, while the show and the canvas keep the
    // real white. The last check uses 255, 255, 254 and gets it back unchanged, so the exception
    // is for exact white only.
    EXPECT_EQ(host->lastIcon.pixelColor(16, 16), QColor(240, 240, 240));
    EXPECT_EQ(doc.prefs->HighlightColour.ToQColor().rgb(), QColor(255, 255, 255).rgb());
    EXPECT_EQ(view->photoCanvas()->GetHighlightColour().ToQColor().rgb(), QColor(255, 255, 255).rgb());
    doc.prefs->HighlightColour = FwColor::FromQColor(QColor(1, 2, 3)); // chosen on the swap-out page
    view->UserActionDispatch("Update Highlight Colour", {});
    EXPECT_EQ(view->photoCanvas()->GetHighlightColour().ToQColor().rgb(), QColor(1, 2, 3).rgb());
    // Choosing a colour here marks the document as changed once. Taking over a colour that was set
    // elsewhere must not mark it again.
    EXPECT_EQ(doc.dirty, 1);
    EXPECT_EQ(cntPresetDocumentation::CreateHighlightColourIcon(QColor(255, 255, 254)).pixelColor(16, 16), QColor(255, 255, 254));
}

TEST_F(cntPresetDocumentationTest, TheHighlightSwitchesReachThePhotoCanvas)
{
    PhotoDisplayCanvas* canvas = view->photoCanvas();
    // The cases build on one another and must stay in this order. Switching on Show Selected Only
    // also switches highlighting off, and switching it off again does not bring highlighting back.
    const struct {
        const char* action;
        bool highlight, selectedOnly;
    } cases[] = {{"Enable Highlight", true, false},
                 {"Enable Show Selected Only", false, true},
                 {"Disable Show Selected Only", false, false},
                 {"Enable Highlight", true, false},
                 {"Disable Highlight", false, false}};
    for (const auto& c : cases) {
        view->UserActionDispatch(c.action, {});
        EXPECT_EQ(canvas->HighlightEnabled(), c.highlight) << c.action;
        EXPECT_EQ(canvas->ShowSelectedOnly(), c.selectedOnly) << c.action;
    }
}

TEST_F(cntPresetDocumentationTest, AFailingActionIsRelabelledWithItsActionAndParameter)
{
    preset("Color", "1", "Red", 1);
    view->InitView();
    // Without a provider the action fails while it runs, after its name has been recognised. This
    // makes it possible to check the label that is put on the exception.
    ShowDBTools::SetShowDBProvider(nullptr);
    try {
        view->UserActionDispatch("Select Preset", "1");
        ADD_FAILURE() << "no exception";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "cntPresetDocumentation.UserActionDispatch inActionString= Select Preset inParameter= 1");
    }
    // The provider is set through a static call, so an empty one would stay in force for
    // everything that follows.
    ShowDBTools::SetShowDBProvider(&show);
    // Names are compared exactly. With a trailing blank this is an unknown action, which is passed
    // over without an error.
    EXPECT_NO_THROW(view->UserActionDispatch("Select Preset ", "1")); // not an action name
}

} // namespace

namespace {

TEST_F(cntPresetDocumentationTest, PriorityCellsShowTheShowsNamesAndColours)
{
    doc.prefs->PresetDoc_Priority2_Name = "Tidy Focus";
    // Must come out as the green (0, 255, 0) that the second case expects as its background.
    doc.prefs->PresetDoc_Priority2_Colour = "&c00FF0000";
    const QString none = preset("Color", "1", "None", 1, 0);
    const QString two = preset("Color", "2", "Two", 2, 2);
    const QString seven = preset("Color", "3", "Seven", 3, 7);
    const QString negative = preset("Color", "4", "Minus", 4, -1);
    view->InitView();
    ListSheet* l = view->listPresets();
    // Priority 2 takes its name and its colour from the show. Priority 7 lies above the six that
    // have a name: it is "Undefined", yet still styled, with a white background. A negative
    // priority is "Undefined" as well but has no background, and 0 is "Unassigned" without one.
    const struct {
        QString uuid;
        const char* text;
        bool styled;
        QColor back;
    } cases[] = {{none, "Unassigned", false, {}},
                 {two, "Tidy Focus", true, QColor(0, 255, 0)},
                 {seven, "Undefined", true, QColor(255, 255, 255)},
                 {negative, "Undefined", false, {}}};
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 4; ++i) {
            const auto& c = cases[i];
            EXPECT_EQ(l->Cell(i, 5), c.text) << i << " pass " << pass;
            auto style = l->CellStyle(i, 5);
            // A cell can have no style at all or a style without a background; both count as not
            // styled.
            EXPECT_EQ(style != nullptr && style->HasBackColor, c.styled) << i << " pass " << pass;
            if (c.styled && style) {
                EXPECT_EQ(style->BackColor.rgb(), c.back.rgb()) << i;
            }
        }
        // The in-place refresh gives the same cells.
        view->RefreshPresetList_PriorityColumn();
    }

    // A renamed preset's row follows its record, and the title when it is shown.
    l->SelectRow(1);
    auto edited = loadedEntry(*this, two);
    edited->PresetName = "Second";
    edited->Priority = 0;
    // The edited record has not been saved, so the row and the title must take their values from
    // the object that is passed in and not from the database.
    view->SetListPresetRow(*edited);
    EXPECT_EQ(l->Cell(1, 2), "Second");
    EXPECT_EQ(l->Cell(1, 5), "Unassigned");
    EXPECT_EQ(l->CellStyle(1, 5), nullptr);
    EXPECT_EQ(label("textPresetName"), "Color(2)  - Second");
}

TEST_F(cntPresetDocumentationTest, APriorityGivenInPlaceColoursOnlyItsOwnCell)
{
    doc.prefs->PresetDoc_Priority2_Colour = "&c00FF0000";
    const QString first = preset("Color", "1", "First", 1);
    preset("Color", "2", "Second", 2);
    // As unused presets, both rows have a text style in their cells. If the priority colour were
    // written into a style that several cells share, the other cells would turn green too. The
    // loop below looks for exactly that.
    show.exec("UPDATE PresetData_PresetInfo SET PresetUnused = 1");
    view->InitView();
    ListSheet* l = view->listPresets();
    auto edited = loadedEntry(*this, first);
    edited->Priority = 2;
    view->SetListPresetRow(*edited);
    EXPECT_EQ(l->CellStyle(0, 5)->BackColor.rgb(), QColor(0, 255, 0).rgb());
    for (int c = 0; c < 5; ++c) {
        EXPECT_FALSE(l->CellStyle(0, c)->HasBackColor) << "the row's own text cells, column " << c;
        EXPECT_FALSE(l->CellStyle(1, c)->HasBackColor) << "the other unused row, column " << c;
    }
    EXPECT_FALSE(l->CellStyle(1, 5)->HasBackColor);
}

TEST_F(cntPresetDocumentationTest, HideIgnoredLeavesOutUnusedPresetsAndGreysThemOtherwise)
{
    preset("Color", "1", "Used", 1);
    const QString unused = preset("Color", "2", "Unused", 2);
    show.exec("UPDATE PresetData_PresetInfo SET PresetUnused = 1 WHERE UUID = '" + unused + "'");
    // An entry whose unused flag is NULL has to count as used, so it stays in the list when
    // ignored presets are hidden.
    show.exec("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetOrder, PresetUnused) "
              "VALUES ('N', 0, 'Color', '3', 3, NULL)");
    view->InitView();
    EXPECT_EQ(view->listPresets()->CellStyle(1, 0)->FontColor, QColor(127, 127, 127));
    view->ckbxHideIgnored()->setChecked(true);
    EXPECT_EQ(listed(), (QStringList{"Color|1|Used", "Color|3|"}));
    // Ignored presets are hidden at this point, but this call only restyles the row. The preset
    // turns grey in its place and is not taken out of the list.
    view->SetListPresetUnusedFlag("N", true);
    EXPECT_EQ(view->listPresets()->CellStyle(1, 0)->FontColor, QColor(127, 127, 127));
}

} // namespace

namespace {

TEST_F(cntPresetDocumentationTest, AFilterInForceTintsTheRowsInLightAndDarkMode)
{
    preset("Color", "1", "Red", 1);
    view->InitView();
    ListSheet* list = view->listPresets();
    ASSERT_TRUE(list->SheetStyle);
    // Kept from before any filter is set, since switching back to "None" has to restore exactly
    // these two colours.
    const QColor systemEven = list->SystemDefaultEvenBackColor, systemOdd = list->SystemDefaultOddBackColor;
    // The chosen type alone brings the tint, although an empty text leaves no preset out. Both
    // filtered cases expect the same behaviour for different types, and the colours depend on the
    // dark mode only.
    const struct {
        const char* type;
        bool dark;
        QColor even, odd;
    } cases[] = {{"Preset Name", false, QColor(255, 240, 240), QColor(255, 224, 224)},
                 {"Preset Type", true, QColor(111, 44, 34), QColor(143, 76, 67)},
                 {"None", false, systemEven, systemOdd}};
    for (const auto& c : cases) {
        Appearance::SetDarkModeOverride(c.dark);
        view->UserActionDispatch("Filter By", c.type); // an empty filter text: every preset is listed
        view->UpdatePresetList();                      // "None" on an empty text rebuilds nothing itself
        EXPECT_EQ(list->Rows(), 1) << c.type;
        EXPECT_EQ(list->SheetStyle->EvenBackColor, c.even) << c.type;
        EXPECT_EQ(list->SheetStyle->OddBackColor, c.odd) << c.type;
        // The tint lies in the even and odd row colours, so the sheet must not have a background
        // of its own. The list also has to stop using the system's background colours while a
        // filter is in force.
        EXPECT_FALSE(list->SheetStyle->HasBackColor);
        EXPECT_EQ(list->SystemBackgroundColors, QLatin1String(c.type) == QLatin1String("None")) << c.type;
    }
    // The override is set through a static call, so it is removed here to keep later tests from
    // running in a forced mode.
    Appearance::SetDarkModeOverride(std::nullopt);
}

TEST_F(cntPresetDocumentationTest, FilterByKeepsTheCallersSpellingAndAFailingChoiceListIsReported)
{
    view->InitView();
    view->UserActionDispatch("Filter By", "focussed");
    // The type is found in any letter case. The menu shows its own spelling, while the view keeps
    // the caller's, so code that compares the current filter type has to allow for other letter
    // cases.
    EXPECT_EQ(view->popmPresetFilter()->currentText(), "Focussed");
    EXPECT_EQ(view->currentPresetFilterType(), "focussed");
    EXPECT_EQ(view->cmboPresetFilter()->count(), 3);

    // Makes the host fail when it is asked for the sets. The list of choices cannot be built then,
    // but that must end in a dialog that names the method, not in an exception that breaks off the
    // filter change.
    host->failSetList = true;
    EXPECT_NO_THROW(view->UserActionDispatch("Filter By", "Set"));
    EXPECT_EQ(view->currentPresetFilterType(), "Set") << "the filter change goes on";
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_TRUE(prompts.lastDialog().explanation.contains("cntPresetDocumentation.BuildFilter_Set"))
        << prompts.lastDialog().explanation.toStdString();
}

TEST_F(cntPresetDocumentationTest, TheMatchMenuIsSetAsideForTypesThatCompareExactly)
{
    preset("Color", "1", "Red", 1);
    view->InitView();
    QComboBox* type = view->popmPresetFilter();
    QComboBox* match = view->popmFilterMatch();
    view->UserActionDispatch("Filter By", "Preset Type");
    EXPECT_TRUE(match->isEnabled());
    EXPECT_EQ(view->cmboPresetFilter()->count(), 1); // the show's one preset type
    match->setCurrentIndex(1);
    EXPECT_EQ(view->currentPresetFilterMatch(), 1);
    view->UserActionDispatch("Filter By", "preset id");
    EXPECT_EQ(type->currentText(), "Preset ID");
    // Preset IDs are compared exactly, so the menu shows "=" and is disabled. The "~" chosen
    // before is only put aside, and it returns with the Preset Type filter below.
    EXPECT_EQ(match->currentText(), "=");
    EXPECT_FALSE(match->isEnabled());
    view->UserActionDispatch("Filter By", "Preset Type");
    EXPECT_EQ(match->currentText(), "~");
    // "olo" is only a part of "Color", so the preset is found because the match is "~" again; with
    // "=" the list would be empty.
    view->UserActionDispatch("Filter Text", "olo");
    EXPECT_EQ(listed(), QStringList{"Color|1|Red"});
    // An unknown type changes nothing, so the filter that was in force stays.
    view->UserActionDispatch("Filter By", "No Such Type");
    EXPECT_EQ(view->currentPresetFilterType(), "Preset Type");

    // Priority: a chosen row filters on its number; an empty text on nothing.
    view->UserActionDispatch("Filter By", "Priority");
    EXPECT_EQ(view->cmboPresetFilter()->count(), 6);
    EXPECT_EQ(view->cmboPresetFilter()->itemText(0), doc.prefs->GetPriorityName(1));
    view->SetPresetFilter("Priority", "3", 0);
    EXPECT_EQ(view->currentPresetFilter(), "3");
    EXPECT_TRUE(listed().isEmpty());
    view->UserActionDispatch("Filter Text", "");
    EXPECT_EQ(listed(), QStringList{"Color|1|Red"});
}

TEST_F(cntPresetDocumentationTest, AnEmptyPriorityTextFiltersOnThePriorityWithoutANameOrOnNothing)
{
    preset("Color", "1", "Red", 1, 2);
    preset("Color", "2", "Blue", 2, 4);
    view->InitView();
    // An empty text is looked up among the priority names like any other. If priority 4 has no
    // name, the empty text finds it and becomes the filter "4", which leaves Blue. If all have
    // names, nothing is found and the filter is off. Without a name for 6, the filter becomes "6",
    // which no preset here has.
    const struct {
        const char* what;
        int unnamed; // the priority whose stored name is empty, or 0
        QStringList listed;
    } cases[] = {{"every priority named", 0, {"Color|1|Red", "Color|2|Blue"}},
                 {"priority 4 unnamed", 4, {"Color|2|Blue"}},
                 {"an unused priority unnamed", 6, {}}};
    for (const auto& c : cases) {
        doc.prefs->PresetDoc_Priority4_Name = c.unnamed == 4 ? QString() : QStringLiteral("Special Focus");
        doc.prefs->PresetDoc_Priority6_Name = c.unnamed == 6 ? QString() : QStringLiteral("Urgent");
        // Chosen again in each case, after the names were changed, so that the choices are built
        // from the current names.
        view->UserActionDispatch("Filter By", "Priority");
        view->SetPresetFilter("Priority", "2", 0);
        // Makes sure that a filter is really in force, so that the result of the empty text is not
        // just a list left unchanged.
        ASSERT_EQ(listed(), QStringList{"Color|1|Red"}) << c.what;
        view->UserActionDispatch("Filter Text", "");
        EXPECT_EQ(view->currentPresetFilter(), c.unnamed ? QString::number(c.unnamed) : QString()) << c.what;
        EXPECT_EQ(listed(), c.listed) << c.what;
    }
}

} // namespace

namespace {

TEST_F(cntPresetDocumentationTest, CommandsRefreshTheShownPresetAndItsChannels)
{
    const QString p = preset("Color", "1", "Red", 1);
    const QString other = preset("Color", "2", "Blue", 2);
    channel(p, 1, 1);
    view->InitView();
    view->listPresets()->SelectRow(0);
    // Written without the view's knowledge, so the list keeps its one row until a refresh for this
    // very preset reads the channels again.
    channel(p, 2, 2);
    view->RefreshChannelInfo(other, 0); // not the preset shown
    EXPECT_EQ(view->listChannels()->Rows(), 1);
    view->RefreshChannelInfo(p, 0);
    EXPECT_EQ(view->listChannels()->Rows(), 2);
    EXPECT_EQ(view->mPresetChannelList(), "1,2");

    // The shown entry is reloaded in place, so its holders see the stored
    // row; the information panel keeps what it shows.
    const auto held = view->currentPresetObject();
    const QString typed = view->editNotes()->toPlainText();
    show.exec("UPDATE PresetData_PresetInfo SET Notes = 'Check gobo' WHERE UUID = '" + p + "'");
    view->RefreshPresetInfo_CurrentPreset();
    EXPECT_EQ(view->currentPresetObject(), held);
    EXPECT_EQ(held->Notes, "Check gobo");
    EXPECT_EQ(view->editNotes()->toPlainText(), typed);

    // With no preset shown neither refresh changes anything.
    view->DisplayNoPreset();
    view->RefreshPresetInfo_CurrentPreset();
    view->RefreshChannelInfo_CurrentPreset();
    EXPECT_EQ(view->currentPresetObject(), nullptr);
    EXPECT_EQ(view->listChannels()->Rows(), 0); // not built again for the preset last shown
}

// No control or action asks these; they answer from the lists as they stand.
TEST_F(cntPresetDocumentationTest, TheIsFirstQueriesAskWhetherRowZeroIsAmongTheSelected)
{
    const QString red = preset("Color", "1", "Red", 1);
    preset("Color", "2", "Blue", 2);
    channel(red, 101, 0);
    channel(red, 102, 0);
    view->InitView();
    EXPECT_FALSE(view->IsFirstPresetSelected()) << "nothing selected";
    view->listPresets()->SelectRow(1);
    EXPECT_FALSE(view->IsFirstPresetSelected());
    view->listPresets()->SelectRows({0, 1});
    EXPECT_TRUE(view->IsFirstPresetSelected());
    view->listPresets()->SelectNone();
    // Back to a single preset, because the channel list is filled for the one preset that is
    // shown. The channel query starts from that list with nothing selected.
    view->listPresets()->SelectRow(0);
    EXPECT_FALSE(view->IsFirstChannelSelected());
    view->listChannels()->SelectRow(1);
    EXPECT_FALSE(view->IsFirstChannelSelected());
    view->listChannels()->SelectRow(0);
    EXPECT_TRUE(view->IsFirstChannelSelected());
}

TEST_F(cntPresetDocumentationTest, ThePresetRecordsOfTheListIncludeARowWhoseRecordIsGone)
{
    const QString ignored = preset("Color", "1", "Red", 1);
    const QString gone = preset("Color", "2", "Blue", 2);
    preset("Color", "3", "Green", 3);
    show.exec("UPDATE PresetData_PresetInfo SET PresetUnused = 1 WHERE UUID = '" + ignored + "'");
    view->InitView();
    show.exec("DELETE FROM PresetData_PresetInfo WHERE UUID = '" + gone + "'"); // behind the list's back
    view->listPresets()->SelectRows({0, 1});
    // A record that could not be loaded is still an object, with an empty UUID, and not a null
    // pointer. It is shown as "(none)", so its place in the result can be checked.
    auto names = [](const std::vector<std::shared_ptr<CPresetData_PresetInfo>>& records) {
        QStringList out;
        for (const auto& r : records)
            out << (r->UUID.isEmpty() ? QStringLiteral("(none)") : r->PresetName);
        return out;
    };
    // The flag limits the result to the selected rows: false gives the row without a record and
    // Green, true only the former. Red is selected too, but it is marked unused and left out of
    // both. GetSelectedPresetObjects() keeps it, so the two methods cannot replace one another.
    EXPECT_EQ(names(view->GetPresetListPresetObjects(false)), (QStringList{"(none)", "Green"}));
    EXPECT_EQ(names(view->GetPresetListPresetObjects(true)), QStringList{"(none)"});
    EXPECT_EQ(names(view->GetSelectedPresetObjects()), (QStringList{"Red", "(none)"}));
}

TEST_F(cntPresetDocumentationTest, TheNarrowSetListOffersThePresetsOwnSetsAndKeepsTheText)
{
    preset("Color", "1", "Red", 1, 0, "Act 1");
    preset("Color", "2", "Blue", 2, 0, "");
    preset("Color", "3", "Green", 3, 0, "Act 2");
    preset("Color", "4", "Pink", 4, 0, "Act 1");
    view->InitView();
    view->cmboSet()->setEditText("typed");
    // Rebuilding replaces the rows of an editable combo box, which could overwrite what the user
    // is typing. The text has to be the same afterwards, even though it matches none of the rows.
    view->BuildSceneryCombo1();
    QStringList rows;
    for (int i = 0; i < view->cmboSet()->count(); ++i)
        rows << view->cmboSet()->itemText(i);
    // "Act 1" is used by two presets but offered once, and the empty set of Blue gives no row.
    EXPECT_EQ(rows, (QStringList{"Act 1", "Act 2"}));
    EXPECT_EQ(view->cmboSet()->currentText(), "typed");
}

} // namespace
