// The annotation canvas as the user works it: in a photo editor opened as the
// views open it, with the pointer and the keys arriving through the editor's
// window as the window system delivers them, so the canvas gets its enter and
// leave events and its drags from Qt's own dispatch.

#include "common/text/modTextMeasure.h"
#include "photos/annotation/BoxClass.h"
#include "photos/annotation/dlogAddChannelsToImage.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "platform/graphics/StringShape.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/X11Keys.h"

#include <QApplication>
#include <QBitmap>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cmath>
#include <functional>

namespace {

// Each line of the drawing text ends with this, the last one too, so splitting on it leaves an
// empty entry behind the final record. Code that walks the records can stop at that entry.
const QString kEnd = QStringLiteral("\r\n");

// Three fixed head lines come before the records, so after a split on kEnd record n stands at
// index 3 + n, the offset that record() uses. The second number of the third head line is the
// contrast: the slider test gets "0,21,False" back from it. An empty list gives the head alone,
// which is what a cleared drawing must deliver.
QString drawing(const QStringList& records)
{
    QString text = "1" + kEnd + "633,475" + kEnd + "0,0,False" + kEnd;
    for (const QString& r : records)
        text += r + kEnd;
    return text;
}

// An unfilled rectangle (picked on its outline) of weight 2.
QString rect(int x, int y, int width, int height, int channel = 0)
{
    // The tests address these fields by position, counted from 0: 1 and 2 are the centre, 4 to 6
    // the line colour, 7 the weight, 8 the fill, 9 to 11 the fill colour, 12 the turn in radians,
    // 14 and 15 the size, 19 the channel. As x and y are the centre, rect(100, 100, 60, 40) has
    // its left edge at x = 70 and its bottom edge at y = 120.
    return QStringLiteral("3,%1,%2,100,0,0,0,2,0,0,0,0,0,1,%3,%4,0,False,False,%5")
        .arg(x)
        .arg(y)
        .arg(width)
        .arg(height)
        .arg(channel);
}

QString line(int x, int y, int x2, int y2)
{
    // Same field order as a rectangle, but 14 and 15 hold the end point rather than a size, 16 the
    // arrow size (20 here), and 17 and 18 whether the start and the end carry an arrow.
    return QStringLiteral("1,%1,%2,100,0,0,0,2,0,0,0,0,0,1,%3,%4,20,False,False,0").arg(x).arg(y).arg(x2).arg(y2);
}

// A black bold text of size 20, its baseline at y, turned by `rotation` radians.
QString text(const char* letters, int x, int y, const char* rotation = "0")
{
    // Here 14 holds the letters and 16 the font size. The place markers are filled by number, not
    // by where they stand, so the turn, %4, lands in field 12 although it is the last argument.
    // The letters must hold no comma, since record() splits on commas.
    return QStringLiteral("6,%1,%2,100,0,0,0,1,100,0,0,0,%4,1,%3,Helvetica,20,True,False,False,0,False,False,0")
        .arg(x)
        .arg(y)
        .arg(QString::fromLatin1(letters))
        .arg(QString::fromLatin1(rotation));
}

// A cursor as rows of '#' (black), '~' (inverts the screen), 'o' (white)
// and '.' (clear), from Qt's bitmap and mask.
QStringList picture(const QCursor& cursor)
{
    // Qt combines the two bitmaps per pixel: both set is black, mask alone is white, neither is
    // clear, and bitmap without mask inverts what lies beneath. A set bit comes out dark in the
    // image, hence the test for a grey below 128.
    const QImage bits = cursor.bitmap().toImage();
    const QImage mask = cursor.mask().toImage();
    QStringList rows;
    for (int y = 0; y < bits.height(); ++y) {
        QString row;
        for (int x = 0; x < bits.width(); ++x) {
            const bool b = qGray(bits.pixel(x, y)) < 128, m = qGray(mask.pixel(x, y)) < 128;
            row += b ? (m ? '#' : '~') : (m ? 'o' : '.');
        }
        rows << row;
    }
    return rows;
}

// Holds one open editor at a time over an owner window, and turns positions on its widgets into
// mouse events on the editor's native window. The canvas pointer belongs to the editor, so it may
// be used only while that editor lives. The callback given to EditCuePhoto writes into delivered,
// which is how a test reads what Done hands over.
struct OpenEditor : ::testing::Test {
    ~OpenEditor() override
    {
        // The editor goes first, while the prompts, the context and the callback's target are
        // still alive. The QPointer is null if the editor has already deleted itself on closing,
        // so nothing is deleted twice.
        if (editor)
            delete editor.data();
    }

    // Opens the photo with its drawing as the cue list and the preset
    // documentation open it.
    void open(const QString& text = QString())
    {
        // Tests that loop over cases call open() once per case, so the editor of the case before
        // is removed here. What was delivered is not reset, so a loop that checks it must clear it
        // itself.
        if (editor)
            delete editor.data();
        owner.resize(1000, 800);
        owner.show();
        editor = new dlogPhotoEdit(&owner, context);
        // A closed editor is deleted once control is back in the event loop, and the QPointer then
        // turns null. Code that runs after Done or Cancel must therefore check editor before using
        // it.
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->setWindowModality(Qt::WindowModal);
        // The photo is one even grey of 200, so dark outlines and the red caret can be told from
        // it by simple thresholds, and any pixel can stand for the whole when the contrast
        // changes.
        QImage photo(1024, 768, QImage::Format_RGB32);
        photo.fill(QColor(200, 200, 200));
        // "12,14/3" is the channel list: the Add Chan case later finds the texts "12" and "14/3"
        // in the drawing, and one step down in the channel box gives an object channel 12.
        // Returning true accepts the delivery.
        editor->EditCuePhoto(photo, text, 0, "12,14/3", "Desc", [this](const QString& vectorData, const QString&, int64_t) {
            delivered = vectorData;
            return true;
        });
        // QDialog::open returns at once instead of running a loop of its own, so the test goes on
        // driving the dialog. The wait matters because window() needs a native window and
        // positions can only be mapped once it is up.
        editor->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
        canvas = editor->mainCanvas();
    }
    QWindow* window() const { return editor->windowHandle(); }
    // Goes from the widget's coordinates to the screen's and back to the window's, because the
    // events are sent to the window and Qt itself finds the widget beneath the point.
    QPoint at(QWidget* w, QPoint p) const { return window()->mapFromGlobal(w->mapToGlobal(p)); }
    QWidget* widget(const char* name) const { return editor->findChild<QWidget*>(QString::fromLatin1(name)); }

    // The pointer moves onto the point of the widget, the button up.
    void hover(QWidget* w, QPoint p) { QTest::mouseMove(window(), at(w, p)); }
    // Takes canvas coordinates, the same ones the records use, so a test can point straight at an
    // object's edge.
    void hover(QPoint p) { hover(canvas, p); }
    // Out of the canvas onto the editor's own background beneath it.
    void leaveCanvas() { QTest::mouseMove(window(), QPoint(400, 495)); }
    void click(const char* name) { click(name, widget(name)->rect().center()); }
    void click(const char* name, QPoint p)
    {
        QWidget* w = widget(name);
        // Moving there first makes Qt send the leave event to the widget the pointer was on, often
        // the canvas, before the button goes down.
        hover(w, p);
        QTest::mouseClick(window(), Qt::LeftButton, {}, at(w, p));
    }
    // Clicks the button and, once the window it opens is up, deals with it.
    void clickAndAnswer(const char* name, std::function<bool()> opened, std::function<void()> answer)
    {
        QWidget* w = widget(name);
        hover(w, w->rect().center());
        // The click may not return until the window it opens has closed, so code placed after it
        // would come too late to answer. The timer has to be running before the click, and it
        // fires from within the opened window's own event loop.
        auto* poll = new QTimer(editor);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, opened, answer] {
            if (!opened())
                return;
            // deleteLater rather than delete, since the timer is still emitting and its connection
            // holds the lambda now running. It is stopped before the answer so that it cannot fire
            // a second time if the answer spins the event loop.
            poll->deleteLater();
            poll->stop();
            answer();
        });
        poll->start(10);
        QTest::mouseClick(window(), Qt::LeftButton, {}, at(w, w->rect().center()));
    }
    void press(QPoint p, Qt::KeyboardModifiers mods = {})
    {
        // The move comes first so that the canvas has had its enter event, and with it the tool's
        // cursor, before the press arrives.
        hover(p);
        QTest::mousePress(window(), Qt::LeftButton, mods, at(canvas, p));
    }
    // A move with the button held.
    void drag(QPoint p, Qt::KeyboardModifiers mods = {})
    {
        // QTest::mouseMove takes no modifiers, so the general call is used. The button is given as
        // none because a move changes no button; QTest remembers the one pressed before and
        // reports it as held.
        QTest::mouseEvent(QTest::MouseMove, window(), Qt::NoButton, mods, at(canvas, p));
    }
    void release(QPoint p) { QTest::mouseRelease(window(), Qt::LeftButton, {}, at(canvas, p)); }
    // Presses, moves through the points and releases at the last of them. With no moves the
    // release falls on the press itself, which makes a plain click; the tests use that to pick an
    // object, or to drop the selection on an empty spot.
    void gesture(QPoint from, std::initializer_list<QPoint> moves)
    {
        press(from);
        for (QPoint p : moves)
            drag(p);
        release(moves.size() ? *(moves.end() - 1) : from);
    }
    // Reads the canvas's present state, not what Done delivered. An index beyond the last record
    // gives a list holding one empty string, so value() is the safer way to a field and [] needs
    // the record to exist.
    QStringList record(int index) const { return canvas->GetVectorObjectsAsString().split(kEnd).value(3 + index).split(','); }
    // Opens the Move menu from its button and chooses the item (null: the
    // menu is dismissed with Escape); answers the menu's items.
    QStringList chooseMove(const char* item)
    {
        QStringList items;
        // The lambdas write to items by reference, so the menu must have been dealt with before
        // this call returns. It is, because the click stays inside the menu's loop until the menu
        // closes.
        clickAndAnswer(
            "bevlMove", [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
            [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                for (QAction* a : menu->actions()) {
                    items << a->text();
                    // The item is made the active one and then chosen with Return, so the choice
                    // goes through the menu's own key handling. The loop keeps going after a match
                    // because the full list of items is the return value.
                    if (item && a->text() == QLatin1String(item))
                        menu->setActiveAction(a);
                }
                X11Keys::Click(menu, item ? Qt::Key_Return : Qt::Key_Escape);
            });
        return items;
    }
    // Qt gives the native window the cursor of the widget beneath the pointer, so this is what the
    // user sees, not merely what the canvas has been told to use.
    QCursor shown() const { return window()->cursor(); }
    // Puts the drawing on the canvas afresh, nothing selected, in select mode.
    void redraw(const QStringList& records)
    {
        // Choosing Select first ends a text edit that a previous case may have left open, while
        // its drawing is still there. The click also takes the pointer off the canvas, so the next
        // press enters it afresh.
        click("bevlSelect");
        canvas->ClearVectorObjects();
        canvas->SetVectorObjectsFromString(drawing(records));
    }
    // The fields X, Y and the two that follow the head (a line's end, a
    // shape's size) of the record.
    QStringList geometry(int index) const
    {
        const QStringList r = record(index);
        return {r.value(1), r.value(2), r.value(14), r.value(15)};
    }
    // Renders the widget itself, so the pixels are in canvas coordinates and the mouse cursor is
    // not among them.
    QImage shot() const { return canvas->grab().toImage(); }

    ScriptedPrompts prompts;
    // Declared after prompts because it refers to it; members are destroyed in reverse order, so
    // the reference never outlives its object.
    ScopedPrompts scoped{prompts};
    PhotoEditContext context{nullptr, std::make_shared<QString>()};
    QString delivered;
    QWidget owner;
    QPointer<dlogPhotoEdit> editor;
    BoxClass* canvas = nullptr;
};

// Compares each cursor pixel by pixel with a drawn pattern. The hot spot is checked apart from the
// picture because the bitmaps do not show it.
TEST(CanvasCursors, AreTheToolsPicturesWithTheirHotSpots)
{
    const QStringList invertingCross{
        "................", ".......~........", ".......~........", ".......~........", ".......~........", ".......~........",
        ".......~........", ".......~........", "~~~~~~~~~~~~~~~.", ".......~........", ".......~........", ".......~........",
        ".......~........", ".......~........", ".......~........", ".......~........",
    };
    // Where the screen cannot be inverted the same cross shows black on white.
    const QStringList edgedCross{
        "......ooo.......", "......o#o.......", "......o#o.......", "......o#o.......", "......o#o.......", "......o#o.......",
        "......o#o.......", "ooooooo#oooooooo", "###############o", "ooooooo#oooooooo", "......o#o.......", "......o#o.......",
        "......o#o.......", "......o#o.......", "......o#o.......", "......o#o.......",
    };
    const QStringList rotate{
        "................", "................", "...##......####.", "..#........##...", ".#.........#.#..", ".#.........#.#..",
        "#.............#.", "#.............#.", "#.............#.", "#.............#.", "#.............#.", ".#...........#..",
        ".#...........#..", "..#.........#...", "...##.....##....", ".....#####......",
    };
    // Both crosshairs have their hot spot where the bars cross, at column 7 of row 8. That of the
    // rotate cursor is the corner of the arrow head, the first '#' of the group of four in row 2,
    // at column 11.
    const struct {
        const char* name;
        QCursor cursor;
        QStringList rows;
        QPoint hotSpot; // column, row
    } cases[] = {{"crosshair", BoxClass::CrosshairCursor(true), invertingCross, {7, 8}},
                 {"crosshair without inverting", BoxClass::CrosshairCursor(false), edgedCross, {7, 8}},
                 {"rotate", BoxClass::RotateCursor(), rotate, {11, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(picture(c.cursor), c.rows);
        EXPECT_EQ(c.cursor.hotSpot(), c.hotSpot);
    }
    EXPECT_FALSE(BoxClass::ScreenInverts()) << "the offscreen platform inverts nothing";
}

TEST_F(OpenEditor, ThePointerShowsTheToolsCursorFromItsEntryOnAndTheStandardPointerOnceItLeaves)
{
    open();
    const struct {
        const char* tool;
        Qt::CursorShape shape; // Qt::BitmapCursor: the tool's own picture below
        QStringList picture;
    } cases[] = {
        {"bevlLine", Qt::BitmapCursor, picture(BoxClass::CrosshairCursor())},
        {"bevlCircle", Qt::BitmapCursor, picture(BoxClass::CrosshairCursor())},
        {"bevlRect", Qt::BitmapCursor, picture(BoxClass::CrosshairCursor())},
        {"bevlFreeHand", Qt::BitmapCursor, picture(BoxClass::CrosshairCursor())},
        {"bevlRotate", Qt::BitmapCursor, picture(BoxClass::RotateCursor())},
        {"bevlText", Qt::IBeamCursor, {}},
        // Select keeps what was set last: the standard pointer of the last exit.
        {"bevlSelect", Qt::ArrowCursor, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        // The click takes the pointer to the tool's button, so the hover that follows is a real
        // entry into the canvas, the moment at which the cursor is set.
        click(c.tool);
        hover({300, 200});
        ASSERT_TRUE(canvas->underMouse());
        EXPECT_EQ(shown().shape(), c.shape);
        if (c.shape == Qt::BitmapCursor) {
            EXPECT_EQ(picture(shown()), c.picture);
        }
        hover({310, 210});
        EXPECT_EQ(shown().shape(), c.shape) << "moving over the canvas keeps it";
        leaveCanvas();
        EXPECT_FALSE(canvas->underMouse());
        EXPECT_EQ(shown().shape(), Qt::ArrowCursor);
    }

    // A tool chosen while the pointer is over the canvas shows at the next entry.
    click("bevlRotate");
    hover({300, 200});
    // The button is clicked in code here, not with the pointer, which stays over the canvas. A
    // click through the window would cause a leave and a new entry, and the cursor would change
    // because of that.
    static_cast<QToolButton*>(widget("bevlSelect"))->click();
    EXPECT_EQ(picture(shown()), picture(BoxClass::RotateCursor())) << "select keeps the last cursor";
    static_cast<QToolButton*>(widget("bevlText"))->click();
    EXPECT_EQ(picture(shown()), picture(BoxClass::RotateCursor()));
    leaveCanvas();
    hover({300, 200});
    EXPECT_EQ(shown().shape(), Qt::IBeamCursor);
}

// The canvas turns the selection by the vertical distance of each move and stores the angle in
// radians in field 12. The drag starts on an empty spot, which shows that turning needs a
// selection but no hit on the object.
TEST_F(OpenEditor, ARotateDragTurnsTheSelectionOneDegreePerPixelDownAndDoneDeliversIt)
{
    open(drawing({rect(100, 100, 60, 60), rect(400, 300, 40, 40)}));
    gesture({70, 100}, {}); // on the first one's outline
    ASSERT_EQ(canvas->Model().SelectedObjects(), std::vector<int64_t>{0});
    click("bevlRotate");
    hover({300, 100});
    EXPECT_EQ(picture(shown()), picture(BoxClass::RotateCursor()));
    EXPECT_EQ(canvas->Model().HitAt(100, 70), 0) << "the top edge, unturned";
    press({300, 100});
    drag({320, 110});
    drag({300, 130});
    // The moves go down by 10, 20, 0 and 15 pixels, 45 in all, so the turn is 45 degrees, or
    // 0.7853982 radians. If sideways movement counted, this step of 50 pixels to the left would
    // spoil the sum.
    drag({250, 130}); // sideways turns nothing
    drag({260, 145});
    release({260, 145});
    EXPECT_EQ(record(0)[12], "0.7853982");
    EXPECT_EQ(record(1)[12], "0") << "only the selection turns";
    // The release brings the hit test up to the turned outline.
    EXPECT_EQ(canvas->Model().HitAt(100, 70), -1);
    // The square's edges lie 30 from its centre. Turned by 45 degrees, the middle of the former
    // top edge moves from (100, 70) to 100 + 21.2 and 100 - 21.2, which is about (121, 79).
    EXPECT_EQ(canvas->Model().HitAt(121, 79), 0);

    // Up turns back; a press with no current object turns nothing.
    gesture({300, 200}, {{300, 190}, {300, 185}});
    EXPECT_EQ(record(0)[12], "0.5235988");
    click("bevlSelect");
    gesture({600, 50}, {}); // on nothing
    click("bevlRotate");
    gesture({300, 100}, {{300, 200}});
    EXPECT_EQ(record(0)[12], "0.5235988");

    click("pushDone");
    EXPECT_EQ(delivered.split(kEnd).value(3).split(',').value(12), "0.5235988");
}

// A size handle puts the edge at the pointer and keeps the centre still, so the new size is twice
// the pointer's distance from the centre. Dragging the bottom handle to y = 140 gives 2 * (140 -
// 100) = 80. A line's end goes exactly where the pointer is.
TEST_F(OpenEditor, AHandleDragResizesTheCurrentObjectAloneAndAnyOtherDragMovesTheSelection)
{
    open();
    const struct {
        const char* name;
        QString object;
        QPoint grab, to;
        QStringList geometry; // X, Y, then width and height or the end point
    } cases[] = {
        {"height handle", rect(100, 100, 60, 40), {101, 121}, {101, 140}, {"100", "100", "60", "80"}},
        {"height past the centre", rect(100, 100, 60, 40), {99, 119}, {99, 90}, {"100", "100", "60", "-20"}},
        {"width handle", rect(100, 100, 60, 40), {131, 100}, {150, 101}, {"100", "100", "100", "40"}},
        {"line end", line(200, 300, 300, 300), {301, 300}, {320, 340}, {"200", "300", "320", "340"}},
        {"line start", line(200, 300, 300, 300), {199, 300}, {180, 250}, {"180", "250", "300", "300"}},
        {"no handle: a move", rect(100, 100, 60, 40), {70, 100}, {80, 110}, {"110", "110", "60", "40"}},
        {"a line's middle: both ends move", line(200, 300, 300, 300), {250, 300}, {270, 310}, {"220", "310", "320", "310"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        redraw({c.object, rect(500, 400, 20, 20)});
        // Each drag takes two moves by way of the midpoint, so the result must depend on where the
        // pointer ends and not on the number of steps. The grabs lie a pixel off the handle, which
        // shows that a near hit is enough and that the small offset does not enter the result.
        gesture(c.grab, {(c.grab + c.to) / 2, c.to});
        EXPECT_EQ(geometry(0), c.geometry);
        EXPECT_EQ(geometry(1), QStringList({"500", "400", "20", "20"}));
    }
    // The right button neither picks nor drags.
    redraw({rect(100, 100, 60, 40)});
    // The press falls on the left outline, where the left button would pick the rectangle. An
    // unchanged position and an empty selection together show that neither the press nor the move
    // was acted on.
    hover({70, 100});
    QTest::mousePress(window(), Qt::RightButton, {}, at(canvas, {70, 100}));
    QTest::mouseMove(window(), at(canvas, {90, 120}));
    QTest::mouseRelease(window(), Qt::RightButton, {}, at(canvas, {90, 120}));
    EXPECT_EQ(geometry(0), QStringList({"100", "100", "60", "40"}));
    EXPECT_EQ(canvas->Model().SelectedObjectCount(), 0);
}

// A circle grows around the press as its centre: (100, 100) to (110, 130) gives 2 * 10 by 2 * 30.
// A rectangle runs from corner to corner, so its centre is halfway, at (110, 92.5), and a drag
// upwards leaves the height negative, at -15.
TEST_F(OpenEditor, ADrawingToolShapesItsObjectFromThePressToThePointerAndShiftEvensIt)
{
    open();
    const struct {
        const char* tool;
        QPoint from, to;
        bool shift;     // pressed after the last move, the pointer still
        QPoint outline; // a point of the shape as it is being drawn
        QStringList geometry;
    } cases[] = {
        {"bevlCircle", {100, 100}, {110, 130}, false, {100, 130}, {"100", "100", "20", "60"}},
        {"bevlCircle", {100, 100}, {110, 130}, true, {100, 110}, {"100", "100", "20", "20"}},
        {"bevlRect", {100, 100}, {120, 85}, false, {110, 85}, {"110", "92.5", "20", "-15"}},
        {"bevlRect", {100, 100}, {120, 85}, true, {110, 80}, {"110", "90", "20", "-20"}},
        {"bevlLine", {100, 100}, {150, 120}, true, {125, 110}, {"100", "100", "150", "120"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + (c.shift ? " with Shift" : ""));
        redraw({});
        click(c.tool);
        press(c.from);
        drag((c.from + c.to) / 2);
        drag(c.to);
        // The mouse events carry no modifiers here, so Shift reaches the canvas through this key
        // press alone. As the pointer does not move again before the picture is taken, the key
        // itself must reshape the object.
        if (c.shift)
            QTest::keyPress(canvas, Qt::Key_Shift);
        EXPECT_EQ(canvas->Model().Count(), 0) << "not an object before the release";
        const QImage drawn = shot();
        int darkest = 255;
        // Looks for the darkest of the 3 by 3 pixels around the expected point, as rounding may
        // put the outline a pixel away. The photo is a grey of 200, so anything below 160 has to
        // come from the shape.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                darkest = std::min(darkest, qGray(drawn.pixel(c.outline + QPoint(dx, dy))));
        EXPECT_LT(darkest, 160) << "the shape in progress is painted";
        release(c.to);
        // Shift is let go only after the button, so it is still down when the shape becomes an
        // object.
        if (c.shift)
            QTest::keyRelease(canvas, Qt::Key_Shift);
        ASSERT_EQ(canvas->Model().Count(), 1);
        EXPECT_EQ(geometry(0), c.geometry);
        EXPECT_EQ(canvas->Model().SelectedObjects(), std::vector<int64_t>{0});
    }
}

// A free-hand stroke becomes an object the select tool finds again where the stroke ran.
TEST_F(OpenEditor, AFreeHandStrokeIsPickedWhereItRuns)
{
    open();
    redraw({});
    click("bevlFreeHand");
    press({100, 100});
    for (QPoint p : {QPoint(120, 110), QPoint(140, 120), QPoint(160, 130)})
        drag(p);
    release({160, 130});
    ASSERT_EQ(canvas->Model().Count(), 1);
    click("bevlSelect");
    // Drops any selection first, so the pick that follows has to find the stroke by itself. The
    // point (140, 120) is one of those the stroke was drawn through.
    gesture({400, 400}, {});
    EXPECT_EQ(canvas->Model().SelectedObjectCount(), 0);
    gesture({140, 120}, {});
    EXPECT_EQ(canvas->Model().SelectedObjects(), std::vector<int64_t>{0});
}

TEST_F(OpenEditor, TheArrowKeysNudgeTheSelectionByAPixelBackspaceDeletesItAndTabMovesOn)
{
    open(drawing({rect(100, 100, 40, 40), rect(300, 100, 40, 40), rect(500, 100, 40, 40)}));
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QPoint by;
    } cases[] = {{"left", Qt::Key_Left, {}, {-1, 0}},
                 {"right", Qt::Key_Right, {}, {1, 0}},
                 {"up", Qt::Key_Up, {}, {0, -1}},
                 {"down", Qt::Key_Down, {}, {0, 1}},
                 {"right with Shift", Qt::Key_Right, Qt::ShiftModifier, {1, 0}}};

    // Nothing selected: the keys move nothing.
    for (const auto& c : cases)
        X11Keys::Click(canvas, c.key, c.mods);
    QTest::keyClick(canvas, Qt::Key_Backspace);
    EXPECT_EQ(canvas->Model().Count(), 3);
    EXPECT_EQ(geometry(0).mid(0, 2), QStringList({"100", "100"}));

    // The first click selects the object at x = 100 by its left edge, at 80. The press with Shift
    // on the second one's edge, at 280, adds it to the selection instead of replacing it.
    gesture({80, 100}, {});
    press({280, 100}, Qt::ShiftModifier);
    release({280, 100});
    ASSERT_EQ(canvas->Model().SelectedObjectCount(), 2);
    // Sums up the moves so far, since the cases build on one another. They pass (-1, 0), (0, 0),
    // (0, -1) and (0, 0) and end at (1, 0), so the first object finishes at (101, 100) with its
    // left edge at x = 81.
    QPoint at(0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        X11Keys::Click(canvas, c.key, c.mods);
        at += c.by;
        EXPECT_EQ(geometry(0).mid(0, 2), QStringList({QString::number(100 + at.x()), QString::number(100 + at.y())}));
        EXPECT_EQ(geometry(1).mid(0, 2), QStringList({QString::number(300 + at.x()), QString::number(100 + at.y())}));
        EXPECT_EQ(geometry(2).mid(0, 2), QStringList({"500", "100"}));
    }
    // The hit test follows the nudged objects.
    EXPECT_EQ(canvas->Model().HitAt(80 + at.x(), 100 + at.y()), 0);

    QTest::keyClick(canvas, Qt::Key_Backspace);
    // Both selected objects go at once. The third then moves up to index 0, which is why its
    // position is read there.
    ASSERT_EQ(canvas->Model().Count(), 1);
    EXPECT_EQ(geometry(0).mid(0, 2), QStringList({"500", "100"}));
    EXPECT_EQ(canvas->Model().SelectedObjectCount(), 0);

    canvas->setFocus();
    X11Keys::Click(canvas, Qt::Key_Tab);
    EXPECT_EQ(editor->focusWidget(), widget("bevlClear")) << "Tab leaves the canvas";
    click("bevlText");
    gesture({300, 300}, {});
    ASSERT_TRUE(canvas->EditingText());
    X11Keys::Click(canvas, Qt::Key_Tab);
    EXPECT_EQ(editor->focusWidget(), canvas) << "while a text is typed, Tab stays with it";
}

// Finds the caret by its colour in the rendered canvas and compares it with a place worked out
// from the measured text. A text is centred on its x, so the caret stands at x less half the whole
// width, plus the width of the letters before it.
TEST_F(OpenEditor, TheCaretShowsWhereTheNextLetterGoes)
{
    open();
    click("bevlText");
    gesture({300, 200}, {});
    ASSERT_TRUE(canvas->EditingText());
    // The x of the red caret, or -1 when none shows; looked for above the
    // baseline, clear of the selection mark on it.
    auto caret = [this] {
        const QImage drawn = shot();
        for (int x = 200; x < 400; ++x) {
            const QColor c = drawn.pixelColor(x, 200 - 10);
            // The first red column from the left is the pen's left edge, so one more is its
            // middle: a caret centred on 300 covers 299 to 301.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return x + 1; // the middle of the 3 pixel pen
        }
        return -1;
    };
    auto width = [this](const QString& letters) {
        // Copies the text being edited so that the font, size and style match and only the letters
        // differ. This needs an edit to be open.
        StringShape t = *canvas->EditedText();
        t.Text = letters;
        return modTextMeasure::StringShapeWidth(t);
    };
    EXPECT_EQ(caret(), 300) << "an empty text has its caret at its x";

    X11Keys::Type(canvas, "ABCD");
    QTest::keyClick(canvas, Qt::Key_Backspace); // at the end: the last letter goes
    X11Keys::Type(canvas, "E");
    EXPECT_EQ(canvas->EditedText()->Text, "ABCE");
    const double w = width("ABCE");
    EXPECT_NEAR(caret(), 300 + w / 2, 1);

    const struct {
        const char* name;
        Qt::Key key; // Qt::Key_unknown types "x"
        int position;
        const char* text;
    } steps[] = {{"right from the end", Qt::Key_Right, 4, "ABCE"},
                 {"left", Qt::Key_Left, 3, "ABCE"},
                 {"left", Qt::Key_Left, 2, "ABCE"},
                 {"right", Qt::Key_Right, 3, "ABCE"},
                 {"typed", Qt::Key_unknown, 4, "ABCxE"},
                 {"backspace", Qt::Key_Backspace, 3, "ABCE"},
                 {"right", Qt::Key_Right, 4, "ABCE"},
                 {"right at the end", Qt::Key_Right, 4, "ABCE"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.key == Qt::Key_unknown)
            X11Keys::Type(canvas, "x");
        else
            X11Keys::Click(canvas, step.key);
        EXPECT_EQ(canvas->TextInsertPosition(), step.position);
        EXPECT_EQ(canvas->EditedText()->Text, step.text);
        const QString all = QString::fromLatin1(step.text);
        // Only the width of the letters before the caret is cut to a whole number; half the full
        // width is not. The tolerance of 1 covers the rounding to pixels.
        EXPECT_NEAR(caret(), 300 - width(all) / 2 + std::trunc(width(all.left(step.position))), 1);
    }
    QTest::keyClick(canvas, Qt::Key_Return);
    EXPECT_FALSE(canvas->EditingText());
    EXPECT_EQ(caret(), -1);
    EXPECT_EQ(record(0).value(14), "ABCE");
}

// For each control the drawing is set up afresh, one object is picked and the control is used. The
// record must then show the change from the given field on, and the two other records must match
// the copy taken just before.
TEST_F(OpenEditor, EachStyleControlRestylesThePickedObject)
{
    open();
    const QStringList objects{rect(100, 100, 60, 40), line(200, 300, 400, 300), text("Hi", 450, 100)};
    const QPoint onRect(70, 100), onLine(300, 300), onText(450, 95);
    // A single Down moves the box on by one row: the weight goes from 2 to 4, the arrow size from
    // 20 to 30, the font size from 20 to 24.
    auto key = [](const char* name, Qt::Key k) {
        return [name, k](OpenEditor& f) {
            QWidget* box = f.widget(name);
            box->setFocus();
            X11Keys::Click(box, k);
        };
    };
    auto colour = [](const char* swatch, QColor chosen) {
        return [swatch, chosen](OpenEditor& f) {
            // The answer has to be in place before the click, because the colour is asked for
            // while the click is being handled.
            f.prompts.answerColor(chosen);
            f.click(swatch);
        };
    };
    auto button = [](const char* name) { return [name](OpenEditor& f) { f.click(name); }; };
    const struct {
        const char* name;
        QPoint pick;
        std::function<void(OpenEditor&)> use;
        int index;
        int field;
        QStringList expected; // from that field on
    } cases[] = {
        {"fill row Solid", onRect, key("popmFill", Qt::Key_Down), 0, 8, {"100"}},
        {"fill swatch", onRect, colour("FillColorTrigger", QColor(0, 0, 255)), 0, 9, {"0", "0", "255"}},
        {"line swatch on a text", onText, colour("ForeColorTrigger", QColor(255, 0, 0)), 2, 9, {"255", "0", "0"}},
        {"line swatch on a rectangle", onRect, colour("ForeColorTrigger", QColor(0, 128, 0)), 0, 4, {"0", "128", "0"}},
        {"line weight row 4", onRect, key("cmboBorderWeight", Qt::Key_Down), 0, 7, {"4"}},
        {"arrow size row 30", onLine, key("cmboArrowSize", Qt::Key_Down), 1, 16, {"30"}},
        {"start arrow", onLine, button("bevlArrowStart"), 1, 17, {"True", "False"}},
        {"end arrow", onLine, button("bevlArrowEnd"), 1, 17, {"False", "True"}},
        {"font size row 24", onText, key("cmboFontSize", Qt::Key_Down), 2, 16, {"24"}},
        {"channel row 12", onRect, key("popmChannel", Qt::Key_Down), 0, 19, {"12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        redraw(objects);
        gesture(c.pick, {});
        ASSERT_EQ(canvas->Model().SelectedObjects(), std::vector<int64_t>{c.index});
        const QString before = canvas->GetVectorObjectsAsString();
        c.use(*this);
        EXPECT_EQ(record(c.index).mid(c.field, c.expected.size()), c.expected);
        for (int other = 0; other < 3; ++other) {
            if (other != c.index) {
                EXPECT_EQ(record(other), before.split(kEnd).value(3 + other).split(',')) << other;
            }
        }
    }
}

TEST_F(OpenEditor, TheContrastSliderAdjustsThePhotoAndDoneKeepsIt)
{
    open();
    QWidget* contrast = widget("slidContrast");
    contrast->setFocus();
    // Right adds 1 and Page Up adds 20, which makes 21. The canvas, the label beside the slider
    // and the third head line of the delivered drawing must agree on it.
    X11Keys::Click(contrast, Qt::Key_Right);
    EXPECT_EQ(canvas->GetAdjustContrast(), 1);
    X11Keys::Click(contrast, Qt::Key_PageUp);
    EXPECT_EQ(canvas->GetAdjustContrast(), 21);
    EXPECT_EQ(static_cast<QLabel*>(widget("textContrast"))->text(), "21");
    EXPECT_NE(canvas->AdjustedPhoto().pixel(5, 5), canvas->OriginalPhoto().pixel(5, 5));
    click("pushDone");
    EXPECT_EQ(delivered.split(kEnd).value(2), "0,21,False");
}

TEST_F(OpenEditor, GroupingByChannelPicksEveryObjectOfThePickedOnesChannel)
{
    open(drawing({rect(100, 100, 40, 40, 5), rect(300, 100, 40, 40, 7), rect(500, 100, 40, 40, 5)}));
    // On the box itself: the label lies over the rest.
    click("chbxGroupByChanID", {6, 13});
    gesture({80, 100}, {});
    // Objects 0 and 2 share channel 5, so picking the first takes the third with it and leaves out
    // the one on channel 7.
    EXPECT_EQ(canvas->Model().SelectedObjects(), (std::vector<int64_t>{0, 2}));
    click("chbxGroupByChanID", {6, 13});
    gesture({280, 100}, {});
    EXPECT_EQ(canvas->Model().SelectedObjects(), (std::vector<int64_t>{1}));
}

// The channels 1, 2 and 3 serve as name tags here: the records are written bottom first, so
// reading the channel of each gives the stacking order. Moving channel 1 to the top turns 1, 2, 3
// into 2, 3, 1.
TEST_F(OpenEditor, TheMoveMenuPutsTheSelectionOnTopOrAtTheBottom)
{
    open();
    const struct {
        const char* item; // null: the menu is dismissed
        QPoint pick;
        QStringList channels; // bottom first
    } cases[] = {{"Move to Top", {80, 100}, {"2", "3", "1"}},
                 {"Move to Bottom", {480, 100}, {"3", "1", "2"}},
                 {nullptr, {280, 100}, {"1", "2", "3"}},
                 {"Move to Bottom", {600, 400}, {"1", "2", "3"}}}; // nothing picked
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item ? c.item : "dismissed");
        redraw({rect(100, 100, 40, 40, 1), rect(300, 100, 40, 40, 2), rect(500, 100, 40, 40, 3)});
        gesture(c.pick, {});
        EXPECT_EQ(chooseMove(c.item), QStringList({"Move to Top", "Move to Bottom"}));
        QStringList channels;
        for (int i = 0; i < 3; ++i)
            channels << record(i).value(19);
        EXPECT_EQ(channels, c.channels);
    }
}

// A text taken up for editing stays the text the keys go to, and gets its own
// turn back when the edit ends, whatever changed the drawing's order or length
// while the edit was open; the stored drawing shows it.
TEST_F(OpenEditor, TheTextBeingEditedKeepsTheLettersAndItsTurnWhateverMovesTheDrawingMeanwhile)
{
    const QString helloTurned = text("HelloXY", 200, 150, "0.5235988");
    const QPoint onHello(200, 140), onWorld(400, 290);
    auto move = [](const char* item) { return [item](OpenEditor& f) { EXPECT_FALSE(f.chooseMove(item).isEmpty()); }; };
    auto addChannels = [](OpenEditor& f) {
        f.clickAndAnswer(
            "bevlAddChannels",
            [&f] {
                // The dialog may not exist yet, and an existing one may not be up yet, so both are
                // checked before its button is clicked.
                auto* dialog = f.editor->findChild<dlogAddChannelsToImage*>();
                return dialog && dialog->isVisible();
            },
            [&f] { f.editor->findChild<dlogAddChannelsToImage*>()->findChild<QPushButton*>("pushAdd")->click(); });
    };
    auto key = [](Qt::Key k) { return [k](OpenEditor& f) { X11Keys::Click(f.canvas, k); }; };
    auto button = [](const char* name) { return [name](OpenEditor& f) { f.click(name); }; };
    const struct {
        const char* name;
        QStringList drawing;
        QPoint edited;
        std::function<void(OpenEditor&)> change; // while the edit is open
        std::function<void(OpenEditor&)> end;
        QStringList stored; // bottom first: a text's letters or a shape's kind, then its turn
    } cases[] = {
        {"Move to Bottom, then Return",
         {helloTurned, text("World", 400, 300)},
         onWorld,
         move("Move to Bottom"),
         key(Qt::Key_Return),
         {"WorldZZ 0", "HelloXY 0.5235988"}},
        {"Move to Top, then Return",
         {helloTurned, text("World", 400, 300)},
         onHello,
         move("Move to Top"),
         key(Qt::Key_Return),
         {"World 0", "HelloXYZZ 0.5235988"}},
        {"Move to Bottom under a rectangle, then another tool",
         {rect(100, 100, 40, 40), text("World", 400, 300, "-0.2617994")},
         onWorld,
         move("Move to Bottom"),
         button("bevlSelect"),
         {"WorldZZ -0.2617994", "kind 3 0"}},
        {"Add Chan, then a press beside the text",
         {helloTurned, text("World", 400, 300)},
         onHello,
         addChannels,
         [](OpenEditor& f) {
             f.gesture({600, 450}, {});
         },
         {"HelloXYZZ 0.5235988", "World 0", "12 0", "14/3 0"}},
        {"Move to Bottom, then Done at once",
         {helloTurned, text("World", 400, 300, "-0.2617994")},
         onWorld,
         move("Move to Bottom"),
         button("pushDone"),
         {"WorldZZ -0.2617994", "HelloXY 0.5235988"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delivered.clear();
        open(drawing(c.drawing));
        click("bevlText");
        // With the text tool a press on an existing text takes it up for modifying, whereas one on
        // an empty spot starts a new text.
        gesture(c.edited, {});
        ASSERT_TRUE(canvas->ModifyingText());
        c.change(*this);
        EXPECT_EQ(editor->focusWidget(), canvas) << "the keys still go to the canvas";
        ASSERT_TRUE(canvas->ModifyingText());
        X11Keys::Type(canvas, "ZZ");
        c.end(*this);
        // Where the case ended with Done, the editor is hidden by now and may be deleted. The
        // other endings leave it open, so Done is still to be clicked for the drawing to be
        // delivered.
        if (editor && editor->isVisible()) {
            EXPECT_FALSE(canvas->EditingText());
            click("pushDone");
        }
        QStringList stored;
        const QStringList lines = delivered.split(kEnd);
        // Starts behind the three head lines and stops at the empty entry that follows the last
        // line end.
        for (int i = 3; i < lines.size() && !lines[i].isEmpty(); ++i) {
            const QStringList r = lines[i].split(',');
            stored << (r.value(0) == "6" ? r.value(14) : "kind " + r.value(0)) + " " + r.value(12);
        }
        // Joined into plain strings so that a failure prints both drawings in a readable form.
        EXPECT_EQ(stored.join(" | ").toStdString(), c.stored.join(" | ").toStdString());
    }
}

// The caret of a text being typed and of a text of the drawing being edited
// alike runs beneath the letters, which are drawn over it.
TEST_F(OpenEditor, TheLettersOfTheTextBeingEditedLieOverItsCaret)
{
    const struct {
        const char* name;
        QStringList drawing;
        QPoint press;
        const char* typed; // into a new text, whose baseline is at the press
    } cases[] = {{"a new text", {}, {300, 200}, "TTTT"}, {"a text of the drawing", {text("TTTT", 300, 200)}, {300, 195}, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(drawing(c.drawing));
        click("bevlText");
        gesture(c.press, {});
        ASSERT_TRUE(canvas->EditingText());
        X11Keys::Type(canvas, c.typed);
        X11Keys::Click(canvas, Qt::Key_Left);
        X11Keys::Click(canvas, Qt::Key_Left);
        const StringShape* edited = canvas->EditedText();
        ASSERT_TRUE(edited);
        ASSERT_EQ(edited->Text, "TTTT");
        // Two steps left from the end of "TTTT" leave two letters before the caret, so the width
        // of "TT" gives its offset from the left edge of the text.
        StringShape prefix = *edited;
        prefix.Text = "TT";
        // Between the second and the third T, where the two bars meet.
        const int x
            = int(300 - modTextMeasure::StringShapeWidth(*edited) / 2 + std::trunc(modTextMeasure::StringShapeWidth(prefix)));
        const QImage withCaret = shot();
        X11Keys::Click(canvas, Qt::Key_Return);
        ASSERT_FALSE(canvas->EditingText());
        const QImage letters = shot();
        int covered = 0, caretOverLetters = 0, red = 0;
        // Above the selection mark on the baseline, up the caret's height.
        for (int y = 200 - 19; y <= 200 - 6; ++y) {
            for (int cx = x - 1; cx <= x + 1; ++cx) {
                const QColor shown = withCaret.pixelColor(cx, y);
                // A dark pixel in the picture without the caret belongs to a letter. If the caret
                // were drawn on top, the same pixel would be red in the other picture, with a red
                // value of 100 or more. Half-toned pixels at the edges of letters count for
                // neither side.
                if (qGray(letters.pixel(cx, y)) < 60) {
                    ++covered;
                    caretOverLetters += shown.red() >= 100;
                } else if (shown.red() > 200 && shown.green() < 60) {
                    ++red;
                }
            }
        }
        // Without letter pixels under the caret the zero below would prove nothing, and without
        // red ones the caret might not have been drawn at all.
        EXPECT_GT(covered, 0) << "the bars cross the caret";
        EXPECT_EQ(caretOverLetters, 0) << "of " << covered << " pixels of the letters";
        EXPECT_GT(red, 0) << "the caret shows between the letters";
    }
}

TEST_F(OpenEditor, ClearAndAddChanWorkFromTheirButtons)
{
    open(drawing({rect(100, 100, 40, 40), rect(300, 100, 40, 40)}));
    // Set before the click, because the question is asked and answered while the click is handled.
    // Cancel must leave both objects in place.
    prompts.answerDialog(Prompts::Button::Cancel);
    click("bevlClear");
    EXPECT_EQ(prompts.lastDialog().message, "Are you sure you want to Clear the drawing ?");
    EXPECT_EQ(canvas->Model().Count(), 2);

    gesture({80, 100}, {});
    ASSERT_EQ(canvas->Model().SelectedObjectCount(), 1);
    // The answer runs only if the dialog really opens, so this flag keeps the checks below from
    // passing when it never did.
    bool asked = false;
    auto addDialog = [this] { return editor->findChild<dlogAddChannelsToImage*>(); };
    clickAndAnswer(
        "bevlAddChannels", [&] { return addDialog() && addDialog()->isVisible(); },
        [&] {
            asked = true;
            addDialog()->findChild<QPushButton*>("pushCancel")->click();
        });
    EXPECT_TRUE(asked);
    EXPECT_EQ(canvas->Model().SelectedObjectCount(), 0) << "the selection goes even when nothing is added";
    EXPECT_EQ(canvas->Model().Count(), 2);
    EXPECT_EQ(editor->focusWidget(), canvas);

    // Cleared while a text of the drawing is being edited.
    click("bevlText");
    gesture({400, 300}, {});
    X11Keys::Type(canvas, "Hi");
    QTest::keyClick(canvas, Qt::Key_Return);
    // The text tool is still chosen after Return, so this press, just above the baseline of "Hi",
    // takes the finished text up again.
    gesture({400, 295}, {});
    ASSERT_TRUE(canvas->ModifyingText());
    prompts.answerDialog(Prompts::Button::Action);
    click("bevlClear");
    EXPECT_EQ(canvas->Model().Count(), 0);
    EXPECT_FALSE(canvas->EditingText());
    // The key must cope with an edit and a selection whose objects are gone. The head alone is
    // then delivered, as for an empty drawing.
    QTest::keyClick(canvas, Qt::Key_Right); // nothing left to move
    click("pushDone");
    EXPECT_EQ(delivered, drawing({}));
}

TEST_F(OpenEditor, TheCanvasStatusTextsAreShownNowhereInTheEditor)
{
    open(drawing({rect(100, 100, 60, 40), line(200, 300, 400, 300), text("Hi", 450, 100)}));
    EXPECT_FALSE(canvas->DisplayMessage);
    // Worked out by a lambda called on the spot, so the list can be const. It is taken before the
    // first gesture, and the steps after it set off the messages that must not reach a label.
    const QStringList before = [this] {
        QStringList texts;
        for (QLabel* l : editor->findChildren<QLabel*>())
            texts << l->text();
        return texts;
    }();
    gesture({101, 121}, {}); // "Hit = 0" and a height handle
    gesture({400, 300}, {}); // a line's end
    click("bevlText");
    gesture({450, 95}, {}); // "Edit existing text object."
    gesture({450, 95}, {}); // "Edit Text Insert : "
    gesture({10, 10}, {});  // "End text modify."
    QStringList after;
    for (QLabel* l : editor->findChildren<QLabel*>())
        after << l->text();
    EXPECT_EQ(after, before);
}

TEST_F(OpenEditor, ClosingTheEditorInAnyWayEmptiesItsCanvas)
{
    const struct {
        const char* name;
        std::function<void(OpenEditor&)> close;
    } cases[] = {{"Done", [](OpenEditor& f) { f.click("pushDone"); }},
                 {"Cancel", [](OpenEditor& f) { f.click("pushCancel"); }},
                 {"Escape", [](OpenEditor& f) { X11Keys::Click(f.editor->focusWidget(), Qt::Key_Escape); }},
                 {"close box", [](OpenEditor& f) { f.editor->close(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delivered.clear();
        open(drawing({rect(100, 100, 40, 40)}));
        editor->setAttribute(Qt::WA_DeleteOnClose, false); // to look at the canvas afterwards
        // Selects the object, so that the empty selection found after closing is a result of the
        // closing and not the state from before.
        gesture({80, 100}, {});
        c.close(*this);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(canvas->Model().Count(), 0);
        EXPECT_EQ(canvas->Model().SelectedObjectCount(), 0);
        // Compares the characters by way of std::string; two const char pointers would be compared
        // by address. Only Done delivers, and an untouched drawing comes back exactly as it went
        // in.
        if (c.name == std::string("Done")) {
            EXPECT_EQ(delivered, drawing({rect(100, 100, 40, 40)})) << "the drawing goes before the canvas closes";
        } else {
            EXPECT_TRUE(delivered.isEmpty());
        }
    }
}

} // namespace
