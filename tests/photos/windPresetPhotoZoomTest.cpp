/*
 * Runs the preset photo zoom window against a fake documentation view and a real message subject.
 * The window copies the view's channel grid into its own list; the selection in that list then
 * decides which photo and highlights the canvas shows. Selection changes come from named actions,
 * from the controls and from console messages, which count only while the view follows the
 * console. The window reaches the view through a callback that may return null, and it observes
 * the console until it closes. Placement and splitter position live in modAppGlobals, so they
 * outlast a window and carry over between tests.
 */
#include "photos/zoom/windPresetPhotoZoom.h"

#include "common/observers/CMessageSubject.h"
#include "common/controls/KERadioButton.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/modAppGlobals.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/widgets/WindowSplitter.h"
#include "support/CaptionFit.h"
#include "support/PictureChecks.h"

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

QImage solid(QColor c)
{
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

QByteArray jpeg(QColor c) { return SolidJpeg(c, QSize(80, 60)); }

// The preset documentation view as the window sees it; records what the window asks of it.
struct FakeView : IPresetPhotoZoomSource {
    // The grid has 8 columns, yet row() also writes cells from 8 upward: those carry photo data
    // behind the visible columns.
    FakeView() { grid.Cols(8); }
    ListSheet* ChannelGrid() override { return &grid; }
    // Slots are numbered from 1, so slot must lie in 1 to 4; slot 1 reads element 0.
    PresetZoomSlot PresetPhoto(int64_t slot) const override { return slots[size_t(slot - 1)]; }
    bool GetFollowConsole() const override
    {
        // Counting the reads shows whether a console message got as far as asking the view, even
        // when the selection would not change. The counter is mutable because the getter is const.
        ++followReads;
        return follow;
    }
    CReferenceImagePtr GetReferenceImage(int64_t) const override { return nullptr; }
    void Action_SetPhotoModePreset() override { calls << "preset mode"; }
    void Action_SetPhotoModeChannel() override { calls << "channel mode"; }
    void DisplayPresetPhoto(int64_t n) override { calls << QStringLiteral("preset photo %1").arg(n); }
    void DisplayChannelPhoto(int64_t n, int64_t p) override { calls << QStringLiteral("channel photo %1 %2").arg(n).arg(p); }

    // One grid row: channel and fixture ("" for none), the image column text
    // and the channel's own photos by slot.
    void row(const QString& channel, const QString& fixture = {}, const QString& image = {},
             std::initializer_list<int> photoSlots = {})
    {
        auto r = std::make_shared<ListRow>(&grid);
        r->CellText(0, channel);
        r->CellText(1, fixture);
        r->CellText(2, QStringLiteral("Spot"));
        r->CellText(3, QStringLiteral("notes ") + channel);
        r->CellText(7, image);
        for (int s : photoSlots) {
            // Each photo slot takes four neighbouring cells. Slot 2 starts at 8 + 4 * 1 = 12: the
            // JPEG bytes are the tag of cell 12, and its caption, vector and last text are in 13,
            // 14 and 15.
            const int cell = 8 + 4 * (s - 1);
            r->CellTag(cell, jpeg(QColor(0, 40 * s, 0)));
            r->CellText(cell + 1, QStringLiteral("caption %1").arg(s));
            r->CellText(cell + 2, QStringLiteral("vector %1").arg(s));
            r->CellText(cell + 3, QStringLiteral("3"));
        }
        grid.AppendRow(r);
    }
    void presetSlots(std::initializer_list<int> filled)
    {
        // All four slots are reset first, so slots left out of the list have a caption but a null
        // picture. That lets a test tell an empty slot from a missing caption.
        for (int s = 1; s <= 4; ++s)
            slots[size_t(s - 1)] = PresetZoomSlot{QImage(), QStringLiteral("slot %1").arg(s), QString(), 0};
        for (int s : filled)
            slots[size_t(s - 1)].Picture = solid(QColor(40 * s, 0, 0));
    }

    ListSheet grid;
    std::array<PresetZoomSlot, 4> slots;
    bool follow = true;
    mutable int followReads = 0;
    QStringList calls;
};

// Joins the fake view, the console subject and the window under test. The window's callback reads
// alive at each call, so a test can take the view away later. The callback captures this, so a
// Zoom must not be moved; the destructor deletes the window before the view and console it uses
// go.
struct Zoom {
    Zoom()
    {
        view.presetSlots({1, 2});
        window = new windPresetPhotoZoom([this]() -> IPresetPhotoZoomSource* { return alive ? &view : nullptr; }, console);
    }
    ~Zoom() { delete window; }
    std::vector<int64_t> selected() const
    {
        std::vector<int64_t> rows;
        const auto selection = window->listZoomChannels()->GetListSelection();
        for (const auto& r : selection->SelectedRows)
            rows.push_back(r->RowIndex);
        return rows;
    }
    void select(std::vector<int64_t> rows) { window->listZoomChannels()->SelectRows(rows); }
    QString number() const { return window->textPhotoNumber()->text(); }
    QString caption() const { return window->textDescriptionText()->text(); }

    FakeView view;
    bool alive = true;
    std::shared_ptr<CMessageSubject> console = std::make_shared<CMessageSubject>(QStringLiteral("Console"));
    QPointer<windPresetPhotoZoom> window;
};

TEST(windPresetPhotoZoom, TheCanvasFitsTheRoomLeftOfTheSplitterAndAboveTheButtons)
{
    // The room is wider than the photo shape needs: 549 columns call for only 411 of the 419 rows.
    EXPECT_EQ(windPresetPhotoZoom::CanvasFit(549, 419), QSize(549, 411));
    Zoom z;
    z.window->show();
    EXPECT_TRUE(CaptionsFit(z.window));
    EXPECT_EQ(z.window->windowTitle(), QStringLiteral("Preset Photo Zoom"));
    struct Case {
        QSize window;
        QRect canvas;
    };
    // Growing from 819 to 1200 adds 381 columns, all for the canvas: 549 + 381 = 930. At 1600 by
    // 700 the height is the limit instead: the buttons and margins take 486 - 419 = 67 rows, which
    // leaves 633, and the width follows from that.
    for (const Case& c :
         {Case{{819, 486}, {20, 14, 549, 411}}, Case{{1200, 800}, {20, 14, 930, 697}}, Case{{1600, 700}, {20, 14, 843, 633}}}) {
        z.window->resize(c.window);
        EXPECT_EQ(z.window->canvPhoto()->geometry(), c.canvas) << c.window.width();
    }
}

TEST(windPresetPhotoZoom, DispatchReadsLeadingNumbersAndDoneClosesAndDetaches)
{
    Zoom z;
    for (const char* chan : {"12", "5", "7"})
        z.view.row(QString::fromLatin1(chan));
    z.window->BuildChannelList();
    // The window has attached itself to the console by now; the count must be back at 0 once it is
    // done.
    ASSERT_EQ(z.console->ObserverCount(), 1);

    struct Case {
        const char* action;
        const char* parameter;
        std::vector<int64_t> rows;
    };
    const Case cases[] = {
        {"Select Channel", "12.7", {0}}, {"select channel/fixture", "5/", {1}}, {"Select Channel/Fixture", "/7", {2}},
        {"Select Channel", "", {2}},     {"Select Channel", "x12", {2}},        {"Select All Channels", "", {2}},
        {"Select Fixture", "12", {0}},   {"No Such Action", "5", {0}},
    };
    // The cases run in order on one window, so a case that selects nothing must show the rows of
    // the case before. An empty parameter, x12, Select All Channels and an unknown action leave
    // the selection as it was. Action names match in either letter case, and 12.7 is read as 12.
    for (const Case& c : cases) {
        z.window->UserActionDispatch(QString::fromLatin1(c.action), QString::fromLatin1(c.parameter));
        EXPECT_EQ(z.selected(), c.rows) << c.action << " " << c.parameter;
    }

    // A separate QPointer watches the window, so its deletion can be seen apart from the fixture's
    // own pointer.
    QPointer<QWidget> held = z.window.data();
    z.window->UserActionDispatch(QStringLiteral("done"), QString());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(held);
    EXPECT_EQ(z.console->ObserverCount(), 0);
    // Done stores the width even though this window was never shown.
    EXPECT_EQ(modAppGlobals::SavedPhotoZoomWidth, 819);
}

TEST(windPresetPhotoZoom, TheChannelListCopiesTheGridWithItsSelection)
{
    Zoom z;
    z.view.row("101");
    z.view.row("", "12", "", {2});
    z.view.row("5", "7");
    z.view.row("", "");
    z.view.grid.SelectRows({0, 3});
    int changes = 0;
    // The window's own handler is kept and called from the counting one; replacing it outright
    // would cut the photo off from the selection.
    auto dispatch = z.window->listZoomChannels()->SelectionChanged;
    z.window->listZoomChannels()->SelectionChanged = [&](ListSheet* list) {
        ++changes;
        dispatch(list);
    };
    z.window->BuildChannelList();
    ListSheet* list = z.window->listZoomChannels();
    ASSERT_EQ(list->ListCount(), 4);
    QStringList chans;
    for (int64_t i = 0; i < 4; ++i)
        chans << list->Row(i)->CellText(0);
    // Row 1 has no channel, so the list shows its fixture number 12 in the channel column. Row 2
    // has both and keeps channel 5, and the blank row is copied too, so list and grid indexes stay
    // the same.
    EXPECT_EQ(chans, QStringList({"101", "12", "5", ""}));
    EXPECT_EQ(z.selected(), std::vector<int64_t>({0, 3}));
    // Two rows were selected, but the change is raised once for the whole set.
    EXPECT_EQ(changes, 1);

    ListRow* photo = list->Row(1);
    // The list groups photo data by kind, four cells to a kind, where the grid groups it by slot.
    // Slot 2 is therefore the second cell of each group: 5, 9, 13 and 17, with the rest empty.
    for (int cell = 4; cell < 20; ++cell) {
        const bool filled = cell == 5 || cell == 9 || cell == 13 || cell == 17;
        const bool has = !photo->CellText(cell).isEmpty() || !photo->CellTag(cell).toByteArray().isEmpty();
        EXPECT_EQ(has, filled) << cell;
    }
    EXPECT_EQ(photo->CellText(9), QStringLiteral("vector 2"));
    EXPECT_EQ(photo->CellText(13), QStringLiteral("caption 2"));

    // A rebuild with no grid selection leaves none and raises nothing.
    z.view.grid.SelectNone();
    z.window->BuildChannelList();
    EXPECT_TRUE(z.selected().empty());
    EXPECT_EQ(changes, 1);
}

TEST(windPresetPhotoZoom, StepsFindsAndConsoleListsSelectRows)
{
    Zoom z;
    for (const char* chan : {"1", "2", "3", "12", "4", "5", "6", "12"})
        z.view.row(QString::fromLatin1(chan));
    z.window->BuildChannelList();

    // A step from several rows starts at the outer one in its direction: Next goes from 5 to 6,
    // Previous from 2 to 1.
    z.select({2, 3, 5});
    z.window->UserActionDispatch(QStringLiteral("Select Next Channel"), QString());
    EXPECT_EQ(z.selected(), std::vector<int64_t>({6}));
    z.select({2, 3, 5});
    z.window->UserActionDispatch(QStringLiteral("Select Previous Channel"), QString());
    EXPECT_EQ(z.selected(), std::vector<int64_t>({1}));
    z.select({7});
    z.window->UserActionDispatch(QStringLiteral("Select Next Channel"), QString());
    // Row 7 is the last, so Next stays there and does not wrap round to row 0.
    EXPECT_EQ(z.selected(), std::vector<int64_t>({7}));

    z.window->UserActionDispatch(QStringLiteral("Select Channel"), QStringLiteral("12"));
    // Rows 3 and 7 both hold channel 12. With row 7 selected the find stays on it and does not go
    // to the first match.
    EXPECT_EQ(z.selected(), std::vector<int64_t>({7}));
    struct Case {
        const char* list;
        std::vector<int64_t> rows;
    };
    // Unlike a single find, a console list selects every row of a channel, so 12 gives rows 3 and
    // 7. The match is on the whole number: 1 selects row 0 and not the rows of 12. In 12,99 the
    // unknown 99 is passed over, and alone it leaves the old selection standing.
    for (const Case& c : {Case{"12", {3, 7}}, Case{"1", {0}}, Case{"12,99", {3, 7}}, Case{"99", {3, 7}}, Case{"12.5", {3, 7}}}) {
        z.console->NotifyObservers(QStringLiteral("Console Select Channel List"), QString::fromLatin1(c.list));
        EXPECT_EQ(z.selected(), c.rows) << c.list;
    }
    // Two selected rows of one channel toggle its highlight off again.
    EXPECT_FALSE(z.window->canvPhoto()->IsObjectIDHighlighted(12));
    // The same message also works as a dispatched action, without going through the console.
    z.window->UserActionDispatch(QStringLiteral("Console Select Channel List"), QStringLiteral("1"));
    EXPECT_TRUE(z.window->canvPhoto()->IsObjectIDHighlighted(1));

    z.view.follow = false;
    z.console->NotifyObservers(QStringLiteral("Console Select Channel List"), QStringLiteral("12"));
    // Channel 12 exists, so the unchanged row 0 shows that the message was dropped because the
    // view does not follow the console.
    EXPECT_EQ(z.selected(), std::vector<int64_t>({0}));
    z.view.follow = true;
    z.console->NotifyObservers(QStringLiteral("Other Message"), QStringLiteral("12"));
    EXPECT_EQ(z.selected(), std::vector<int64_t>({0}));
    // An empty console list deselects and keeps photo and highlight.
    z.console->NotifyObservers(QStringLiteral("Console Select Channel List"), QString());
    EXPECT_TRUE(z.selected().empty());
    EXPECT_TRUE(z.window->canvPhoto()->IsObjectIDHighlighted(1));
}

TEST(windPresetPhotoZoom, ThePhotoFollowsTheSelectionAndFallsBackToThePresetPhotos)
{
    Zoom z;
    z.view.presetSlots({2, 4});
    z.view.row("1", "", "2,4");
    z.view.row("2", "", "4");
    z.view.row("3", "", "CHAN(2)", {1, 3});
    z.window->BuildChannelList();

    // With no photo shown the number is 0, so nothing lies before it, while preset slots 2 and 4
    // still lie ahead and keep the next button enabled.
    z.window->UpdatePhotoDisplay_NoImage();
    EXPECT_EQ(z.caption(), QStringLiteral("-"));
    EXPECT_EQ(z.number(), QStringLiteral("0"));
    EXPECT_FALSE(z.window->bevlPrevious()->isEnabled());
    EXPECT_TRUE(z.window->bevlNext()->isEnabled());

    z.window->BuildChannelList();
    z.select({0});
    // The image column reads 2,4 and the first number in it is shown.
    EXPECT_EQ(z.number(), QStringLiteral("2"));
    EXPECT_TRUE(z.window->radoPresetImage()->isChecked());
    EXPECT_TRUE(z.window->IsPresetPhoto());
    z.select({1});
    EXPECT_EQ(z.number(), QStringLiteral("4"));
    EXPECT_EQ(z.caption(), QStringLiteral("slot 4"));

    // A channel with photos of its own: stepping goes between its filled slots.
    z.select({2});
    EXPECT_FALSE(z.window->IsPresetPhoto());
    EXPECT_TRUE(z.window->radoChannelImage()->isChecked());
    EXPECT_EQ(z.caption(), QStringLiteral("caption 1"));
    z.window->bevlNext()->click();
    // Slot 2 of this channel is empty, so one step goes from 1 to 3. Nothing filled lies beyond
    // it, which turns the next button off.
    EXPECT_EQ(z.number(), QStringLiteral("3"));
    EXPECT_EQ(z.caption(), QStringLiteral("caption 3"));
    EXPECT_FALSE(z.window->bevlNext()->isEnabled());
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(z.window, &left);
    EXPECT_TRUE(left.isAccepted());
    EXPECT_EQ(z.number(), QStringLiteral("1"));
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(z.window, &up);
    // Left and right step through photos, but up is left unaccepted for others to handle.
    EXPECT_FALSE(up.isAccepted());

    // Several rows show the preset photo last shown.
    z.select({0, 2});
    EXPECT_TRUE(z.window->IsPresetPhoto());
    // Row 0 alone would show preset photo 2. The 4 was remembered from row 1, across the channel
    // photos viewed in between.
    EXPECT_EQ(z.number(), QStringLiteral("4"));
    EXPECT_FALSE(z.window->canvPhoto()->IsObjectIDHighlighted(2));
    EXPECT_TRUE(z.window->canvPhoto()->IsObjectIDHighlighted(1));
    EXPECT_TRUE(z.window->canvPhoto()->IsObjectIDHighlighted(3));

    // Setting a mode button quietly dispatches nothing; a click does.
    z.window->radoChannelImage()->SetValueNoEvent(true);
    // Only the button's look has changed here; the photo mode is still preset.
    EXPECT_TRUE(z.window->IsPresetPhoto());
    z.window->radoPresetImage()->click();
    EXPECT_EQ(z.number(), QStringLiteral("4"));
}

// No command of the program opens this window (the view's zoom opens the
// head-up display); what the view forwards to it and its own controls are run here.
TEST(windPresetPhotoZoom, TheViewsForwardedActionsAndTheWindowsOwnControlsActOnItsListAndPhoto)
{
    Zoom z;
    z.view.presetSlots({1, 2});
    z.view.row("1", "", "", {1});
    z.view.row("2");
    z.view.row("3");
    z.window->show();
    z.window->UpdatePhotoDisplay(true, 2);
    // The test makes no BuildChannelList call of its own, yet the list is filled once the window
    // is shown and its photo updated.
    ASSERT_EQ(z.window->listZoomChannels()->ListCount(), 3);
    EXPECT_EQ(z.number(), QStringLiteral("2"));

    struct Case {
        const char* action;
        std::vector<int64_t> rows;
    };
    for (const Case& c : {Case{"Select Last Channel", {2}}, Case{"select first channel", {0}}, Case{"Deselect All Channels", {}},
                          Case{"Select First Channel", {0}}}) {
        z.window->UserActionDispatch(QString::fromLatin1(c.action), QString());
        EXPECT_EQ(z.selected(), c.rows) << c.action;
    }
    // Channel 1 is selected and has a photo of its own: the mode actions switch as the radios do.
    z.window->UserActionDispatch(QStringLiteral("Set Preset Photo Mode"), QString());
    EXPECT_TRUE(z.window->radoPresetImage()->isChecked());
    EXPECT_TRUE(z.window->IsPresetPhoto());
    // Going back to preset mode returns to photo 2, shown before the channel's photo, and not to
    // the first slot.
    EXPECT_EQ(z.caption(), QStringLiteral("slot 2"));
    z.window->UserActionDispatch(QStringLiteral("Set Channel Photo Mode"), QString());
    EXPECT_TRUE(z.window->radoChannelImage()->isChecked());
    EXPECT_FALSE(z.window->IsPresetPhoto());
    EXPECT_EQ(z.caption(), QStringLiteral("caption 1"));

    // "<" in preset photos; the splitter dragged left gives the photo less room.
    z.window->UserActionDispatch(QStringLiteral("Set Preset Photo Mode"), QString());
    z.window->UserActionDispatch(QStringLiteral("Display Next Preset Image"), QString());
    // Slots 3 and 4 are empty, so the next action has nowhere to go and the number stays 2.
    ASSERT_EQ(z.number(), QStringLiteral("2"));
    QTest::mouseClick(z.window->bevlPrevious(), Qt::LeftButton);
    EXPECT_EQ(z.number(), QStringLiteral("1"));
    // Both widths are read before the drag, since the checks below compare against them and not
    // against fixed sizes.
    const int canvasWidth = z.window->canvPhoto()->width();
    const int photoWidth = z.window->canvPhoto()->Image().width();
    WindowSplitter* splitter = z.window->spltHoriz();
    const QPoint middle = splitter->rect().center();
    QTest::mousePress(splitter, Qt::LeftButton, {}, middle);
    QTest::mouseMove(splitter, middle - QPoint(100, 0));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, middle - QPoint(100, 0));
    EXPECT_LT(z.window->canvPhoto()->width(), canvasWidth);
    EXPECT_LT(z.window->canvPhoto()->Image().width(), photoWidth) << "the photo is fitted again";

    // Done closes it and keeps the splitter's place for the next one.
    const int position = splitter->Position();
    // The splitter position was read just before this click, because the window and its splitter
    // are gone once the deferred delete has run.
    QTest::mouseClick(z.window->findChild<QPushButton*>(QStringLiteral("pushDone")), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(z.window);
    EXPECT_EQ(modAppGlobals::SavedPhotoZoomSplitterPosition, position);
}

TEST(windPresetPhotoZoom, CopyingBackSelectsTheGridRowsThatExistAndReshowsTheViewsPhoto)
{
    Zoom z;
    for (const char* chan : {"1", "2", "3"})
        z.view.row(QString::fromLatin1(chan));
    z.window->BuildChannelList();
    z.select({0, 2});
    // The grid shrinks to two rows after the list was built, so the selected list row 2 no longer
    // has a counterpart. Copying back must pass over it and still select row 0.
    z.view.grid.DeleteAllRows();
    z.view.row("1");
    z.view.row("2");
    z.window->CopySelectionBackToChannelGrid();
    std::vector<int64_t> rows;
    const auto selection = z.view.grid.GetListSelection();
    for (const auto& r : selection->SelectedRows)
        rows.push_back(r->RowIndex);
    EXPECT_EQ(rows, std::vector<int64_t>({0}));
    // The view is first put into preset mode and then told which photo to show, and it gets no
    // other call.
    EXPECT_EQ(z.view.calls, QStringList({"preset mode", QStringLiteral("preset photo %1").arg(z.window->CurrentPhotoNumber())}));
}

TEST(windPresetPhotoZoom, AClosedWindowHearsNoMoreFromTheConsole)
{
    Zoom z;
    z.view.row("1");
    z.window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(z.window);
    // Setting up or closing the window may already have read the setting, so the count is compared
    // with this value and not with 0.
    const int reads = z.view.followReads;
    z.console->NotifyObservers(QStringLiteral("Console Select Channel List"), QStringLiteral("1"));
    EXPECT_EQ(z.view.followReads, reads);

    // Without a view the window does nothing on a notification.
    Zoom other;
    other.alive = false;
    other.console->NotifyObservers(QStringLiteral("Console Select Channel List"), QStringLiteral("1"));
    // With no view to ask, the message ends before the follow setting is read.
    EXPECT_EQ(other.view.followReads, 0);
}

TEST(windPresetPhotoZoom, ASavedPlacementIsRestoredAsSavedUnlessTheBoundsAreKept)
{
    modAppGlobals::SavedPhotoZoomLeft = 50000;
    modAppGlobals::SavedPhotoZoomTop = -9000;
    modAppGlobals::SavedPhotoZoomWidth = 1200;
    modAppGlobals::SavedPhotoZoomHeight = 600;
    modAppGlobals::SavedPhotoZoomSplitterPosition = 0;
    Zoom kept;
    kept.window->move(30, 40);
    // The last argument keeps the bounds the window already has. The saved corner lies far away on
    // purpose, so using it by mistake would show at once.
    kept.window->ShowWindow(true, 1, true);
    EXPECT_EQ(kept.window->pos(), QPoint(30, 40));
    EXPECT_EQ(kept.window->size(), QSize(819, 486));

    // The saved corner and size are applied as they are, wherever they lie;
    // only the window's own minimum size holds a smaller saved size.
    const struct {
        QRect saved;
        QRect shown;
    } cases[] = {
        {QRect(50000, -9000, 1200, 600), QRect(50000, -9000, 1200, 600)},
        {QRect(1900, 1070, 900, 500), QRect(1900, 1070, 900, 500)},
        {QRect(0, 0, 1000, 700), QRect(0, 0, 1000, 700)},
        {QRect(12, 34, 100, 100), QRect(12, 34, 819, 486)},
    };
    for (const auto& c : cases) {
        // The saved values are written anew in each pass, before ShowWindow reads them, because
        // windows store into the same globals.
        modAppGlobals::SavedPhotoZoomLeft = c.saved.left();
        modAppGlobals::SavedPhotoZoomTop = c.saved.top();
        modAppGlobals::SavedPhotoZoomWidth = c.saved.width();
        modAppGlobals::SavedPhotoZoomHeight = c.saved.height();
        modAppGlobals::SavedPhotoZoomSplitterPosition = 0;
        Zoom restored;
        restored.window->ShowWindow(true, 1, false);
        EXPECT_EQ(restored.window->pos(), c.shown.topLeft()) << c.saved.x() << "," << c.saved.y();
        EXPECT_EQ(restored.window->size(), c.shown.size()) << c.saved.x() << "," << c.saved.y();
        // A saved splitter position of 0 leaves the photo and the list their minimum rooms.
        EXPECT_GE(restored.window->spltHoriz()->x(), 55);
        EXPECT_GE(restored.window->listZoomChannels()->width(), 150);
        EXPECT_GT(restored.window->canvPhoto()->width(), 0);
        // ShowWindow was asked for photo 1, a filled preset slot, and shows it as part of opening.
        EXPECT_EQ(restored.number(), QStringLiteral("1"));
    }
    // The globals outlive this test, and the part below needs them at zero, which is how they look
    // before a placement is saved.
    modAppGlobals::SavedPhotoZoomLeft = modAppGlobals::SavedPhotoZoomTop = 0;
    modAppGlobals::SavedPhotoZoomWidth = modAppGlobals::SavedPhotoZoomHeight = 0;

    // Nothing saved yet: a step from the window the user works in.
    QWidget opener;
    opener.move(100, 80);
    opener.resize(300, 200);
    opener.show();
    // The opener has to be the active window, since the first placement is measured from that one.
    QApplication::setActiveWindow(&opener);
    Zoom first;
    first.window->ShowWindow(true, 1, false);
    // A step below it; sideways as far as the screen lets a window this wide stand.
    EXPECT_EQ((*first.window).frameGeometry().top(), opener.frameGeometry().top() + 24);
}

} // namespace
