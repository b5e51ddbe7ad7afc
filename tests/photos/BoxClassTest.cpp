/*
 * Drives a BoxClass canvas with synthetic mouse and key events and checks what it draws, records,
 * selects and reports. The free helpers build presses, moves and drags, and sendEvent delivers
 * them at once, so a result can be read on the next line. Many checks read the canvas's saved
 * string back through record(), which skips the header and splits one object's line into fields.
 * The Canvas fixture routes the message and control-update callbacks into a list and a counter,
 * which tests reset between steps. Tests that count paints or wait for focus also show a window
 * and process pending events.
 */
#include "photos/annotation/BoxClass.h"
#include "platform/graphics/FwPicture.h"
#include "platform/graphics/StringShape.h"
#include "support/X11Keys.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <ostream>

namespace {

using Ids = std::vector<int64_t>;

// The changed button is the left one for each event, while buttons is the state after the event;
// that is why release() passes NoButton. The event may live on the stack because sendEvent returns
// only after the widget has handled it.
void send(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, buttons, mods);
    QApplication::sendEvent(w, &e);
}

void press(QWidget* w, QPoint p, Qt::KeyboardModifiers mods = {}) { send(w, QEvent::MouseButtonPress, p, Qt::LeftButton, mods); }
void move(QWidget* w, QPoint p, Qt::KeyboardModifiers mods = {}) { send(w, QEvent::MouseMove, p, Qt::LeftButton, mods); }
void release(QWidget* w, QPoint p) { send(w, QEvent::MouseButtonRelease, p, Qt::NoButton, {}); }

// Sends two moves, one halfway and one at the end, so a tool also sees a pointer position it must
// later replace. From (10, 10) to (30, 50) the first move is at (20, 30). The modifiers are held
// for the press and the moves but not for the release.
void drag(QWidget* w, QPoint from, QPoint to, Qt::KeyboardModifiers mods = {})
{
    press(w, from, mods);
    move(w, (from + to) / 2, mods);
    move(w, to, mods);
    release(w, to);
}

QStringList record(const BoxClass& canvas, int index)
{
    return canvas.GetVectorObjectsAsString().split("\r\n").value(3 + index).split(',');
}

// The callbacks capture the fixture itself. They are installed in the constructor body, when
// messages and updates already exist although they are declared after canvas.
struct Canvas : ::testing::Test {
    Canvas()
    {
        canvas.DisplayMessage = [this](const QString& m) { messages << m; };
        canvas.UpdateControls = [this] { ++updates; };
    }
    BoxClass canvas;
    QStringList messages;
    int updates = 0;
};

TEST_F(Canvas, ShowsAFocusFrameWhileItHasTheKeyboard)
{
    QWidget window;
    QLineEdit other(&window);
    // The canvas needs a sibling that can hold the focus first, so it is placed in a window below
    // the line edit.
    canvas.setParent(&window);
    canvas.setGeometry(0, 30, 200, 150);
    window.resize(200, 180);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    other.setFocus();
    QCoreApplication::processEvents();
    // Taken while the line edit has the focus, this is the reference for both later grabs.
    const QImage without = canvas.grab().toImage();
    QTest::keyClick(&other, Qt::Key_Tab); // as the user reaches it
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.hasFocus(); }));
    const QImage with = canvas.grab().toImage();
    EXPECT_NE(with, without) << "a frame is drawn with the focus";
    // (100, 75) is the centre of the 200 by 150 canvas, well away from a frame along the edges.
    EXPECT_EQ(with.pixel(100, 75), without.pixel(100, 75)) << "the frame leaves the middle untouched";
    QTest::keyClick(&canvas, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !canvas.hasFocus(); }));
    EXPECT_EQ(canvas.grab().toImage(), without) << "and taken away without it";
    // A widget deletes its children when it is destroyed, but the canvas is a member of the
    // fixture. It must leave the window before the window goes out of scope.
    canvas.setParent(nullptr);
}

TEST_F(Canvas, OpensInSelectModeWithTheDefaultSettings)
{
    EXPECT_EQ(canvas.Mode(), 0);
    EXPECT_EQ(canvas.objectName(), "mainCanvas");
    EXPECT_EQ(canvas.size(), QSize(633, 475));
    // The header alone: a first line, the canvas size, and the photo adjustment with brightness
    // first and the grey switch last. No object lines follow.
    EXPECT_EQ(canvas.GetVectorObjectsAsString(), "1\r\n633,475\r\n0,0,False\r\n");
    EXPECT_EQ(canvas.Model().GetArrowSize(), 20);
    EXPECT_EQ(canvas.Model().GetFontSize(), 20);
    // Loading an empty string is accepted: it leaves no objects and still reports one control
    // update.
    canvas.SetVectorObjectsFromString("");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(canvas.Model().Count(), 0);
}

// One drag and the rectangle it must leave. x and y are the centre, and width and height carry the
// sign of the drag's direction.
struct RectCase {
    const char* name;
    QPoint from, to;
    bool shift;
    double x, y, width, height;
};

// GoogleTest finds this through argument-dependent lookup and prints the case name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class DrawingRectangles : public ::testing::TestWithParam<RectCase> {};

TEST_P(DrawingRectangles, SpanThePressAndTheLastPointer)
{
    const RectCase& c = GetParam();
    BoxClass canvas;
    canvas.SetMode(AnnotationModel::kModeRect);
    drag(&canvas, c.from, c.to, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_EQ(canvas.Model().Count(), 1);
    const auto* rect = dynamic_cast<const RectShape*>(canvas.Model().Layer().Objects.Item(0));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->X, c.x);
    EXPECT_EQ(rect->Y, c.y);
    EXPECT_EQ(rect->Width, c.width);
    EXPECT_EQ(rect->Height, c.height);
    // A shape just drawn becomes both the selection and the current object, so a setter called
    // next applies to it.
    EXPECT_EQ(canvas.Model().SelectedObjects(), Ids{0});
    EXPECT_EQ(canvas.Model().SelectedObjectID(), 0);
}

// Dragging from (30, 50) to (10, 10) gives the centre (20, 30) and the extent -20 by -40. With
// Shift the side is the horizontal distance: a level drag of 20 gives a square 20 high that grows
// downwards, and a drag of 20 right and 30 up gives 20 by -20, centred at (20, 40 - 10).
INSTANTIATE_TEST_SUITE_P(Cases, DrawingRectangles,
                         ::testing::Values(RectCase{"down_right", {10, 10}, {30, 50}, false, 20, 30, 20, 40},
                                           RectCase{"up_left", {30, 50}, {10, 10}, false, 20, 30, -20, -40},
                                           RectCase{"square_level_right", {10, 10}, {30, 10}, true, 20, 20, 20, 20},
                                           RectCase{"square_right_and_up", {10, 40}, {30, 10}, true, 20, 30, 20, -20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Canvas, AClickCommitsItsShapeWithoutExtentAndAFreehandFigureKeepsItsPathFromThePress)
{
    const struct {
        const char* name;
        int64_t mode;
        std::vector<QPoint> moves; // with the button held, between the press at (100, 100) and the release
        QStringList fields;        // kind, X, Y, then what follows the head: end point, size or segment count
    } cases[] = {
        {"line clicked", AnnotationModel::kModeLine, {}, {"1", "100", "100", "100", "100"}},
        {"line dragged back to its start",
         AnnotationModel::kModeLine,
         {{150, 130}, {100, 100}},
         {"1", "100", "100", "100", "100"}},
        {"rectangle clicked", AnnotationModel::kModeRect, {}, {"3", "100", "100", "0", "0"}},
        {"oval clicked", AnnotationModel::kModeCircle, {}, {"2", "100", "100", "0", "0"}},
        {"freehand clicked", AnnotationModel::kModeFreeHand, {}, {"5", "100", "100", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first makes the new shape object 0, the index that record() and the selection
        // check below use.
        canvas.ClearVectorObjects();
        canvas.SetMode(c.mode);
        press(&canvas, {100, 100});
        for (QPoint p : c.moves)
            move(&canvas, p);
        release(&canvas, {100, 100});
        ASSERT_EQ(canvas.Model().Count(), 1);
        const QStringList r = record(canvas, 0);
        // Fields 3 to 13 are left out of the comparison. A five-entry case joins fields 0 to 2
        // with 14 and 15; the freehand case has four entries and so takes only field 14, its
        // segment count.
        EXPECT_EQ(r.mid(0, 3) + r.mid(14, c.fields.size() - 3), c.fields);
        EXPECT_EQ(canvas.Model().SelectedObjects(), Ids{0});
    }

    canvas.ClearVectorObjects();
    canvas.SetMode(AnnotationModel::kModeFreeHand);
    press(&canvas, {100, 100});
    move(&canvas, {110, 100});
    move(&canvas, {110, 100}); // no movement: no segment
    move(&canvas, {110, 120});
    release(&canvas, {110, 120});
    ASSERT_EQ(canvas.Model().Count(), 1);
    // Two segments, each with a start and an end measured from the press at (100, 100): (0, 0) to
    // (10, 0), then (10, 0) to (10, 20). The repeated move to (110, 100) adds nothing.
    EXPECT_EQ(record(canvas, 0).mid(14, 9), (QStringList{"2", "0", "0", "10", "0", "10", "0", "10", "20"}));
}

TEST_F(Canvas, PicksObjectsAsTheyWereWhenTheHitMapWasLastRebuilt)
{
    // A shape just drawn is not in the map: a press on a text it covers still takes up the text.
    canvas.SetMode(AnnotationModel::kModeText);
    press(&canvas, {200, 200});
    release(&canvas, {200, 200});
    QTest::keyClicks(&canvas, "QQ");
    QTest::keyClick(&canvas, Qt::Key_Return);
    canvas.SetMode(AnnotationModel::kModeRect);
    canvas.SetFillOpacity(100);
    // The rectangle covers the text at (200, 200) and is filled, so picking by what is visible
    // would find the rectangle here.
    drag(&canvas, {150, 150}, {250, 250});
    ASSERT_EQ(canvas.Model().Count(), 2);
    // Changing to the text tool does not bring the rectangle into the hit map, unlike the change
    // to the select tool further down.
    canvas.SetMode(AnnotationModel::kModeText);
    messages.clear();
    press(&canvas, {200, 195});
    release(&canvas, {200, 195});
    EXPECT_EQ(messages, QStringList{"Edit existing text object."});
    QTest::keyClicks(&canvas, "Z");
    QTest::keyClick(&canvas, Qt::Key_Return);
    // Still two objects: the press changed the existing text instead of adding a new one.
    EXPECT_EQ(canvas.Model().Count(), 2);
    EXPECT_EQ(record(canvas, 0)[14], "QQZ");

    // A fill given after the select tool rebuilt the map is not picked inside until the next rebuild.
    canvas.ClearVectorObjects();
    // The fill is switched off before drawing, so the map built by the select tool holds an
    // outline with an empty middle.
    canvas.SetFillOpacity(0);
    canvas.SetMode(AnnotationModel::kModeRect);
    drag(&canvas, {300, 100}, {400, 200});
    canvas.SetMode(AnnotationModel::kModeSelect);
    canvas.SetFillOpacity(100); // the rectangle just drawn is still selected
    ASSERT_EQ(record(canvas, 0)[8], "100") << "the rectangle is filled";
    messages.clear();
    // The centre of the rectangle is 50 pixels from each side, so only its fill could be hit here.
    press(&canvas, {350, 150});
    release(&canvas, {350, 150});
    EXPECT_EQ(messages, QStringList{"Hit = -1"});
    QTest::keyClick(&canvas, Qt::Key_Backspace);
    EXPECT_EQ(canvas.Model().Count(), 1) << "nothing selected, nothing deleted";
    // Choosing the select tool again, although it is already active, rebuilds the map; the same
    // press now finds the filled inside.
    canvas.SetMode(AnnotationModel::kModeSelect);
    messages.clear();
    press(&canvas, {350, 150});
    release(&canvas, {350, 150});
    EXPECT_EQ(messages, QStringList{"Hit = 0"});
}

TEST_F(Canvas, PicksALineNearItsAxisAndGrabsItsStartHandle)
{
    canvas.SetMode(AnnotationModel::kModeLine);
    // The weight decides how far from the axis a press still counts. At weight 2 a press four
    // pixels below the line misses and one a single pixel below hits.
    canvas.SetLineWeight(2);
    drag(&canvas, {10, 100}, {200, 100});
    canvas.SetMode(AnnotationModel::kModeSelect);
    messages.clear();
    press(&canvas, {100, 104});
    release(&canvas, {100, 104});
    EXPECT_EQ(messages, QStringList{"Hit = -1"});
    messages.clear();
    press(&canvas, {100, 101});
    release(&canvas, {100, 101});
    EXPECT_EQ(messages, QStringList{"Hit = 0"});
    EXPECT_GE(updates, 1);

    messages.clear();
    // Three pixels from the start at (10, 100) is near enough to take the handle. The start then
    // lands exactly on the pointer at (20, 80), without keeping the three-pixel offset, and the
    // end stays at (200, 100).
    press(&canvas, {13, 100});
    EXPECT_EQ(messages, (QStringList{"Hit = 0", "Resize object XY1 : 0"}));
    move(&canvas, {20, 80});
    release(&canvas, {20, 80});
    EXPECT_EQ(record(canvas, 0).mid(1, 2), (QStringList{"20", "80"}));
    EXPECT_EQ(record(canvas, 0).mid(14, 2), (QStringList{"200", "100"}));
}

TEST_F(Canvas, DrawsArrowHeadsOnlyWhereTheLinesRecordAsksForThem)
{
    // The setting is made before drawing, so the first line takes it over as it is created.
    canvas.SetArrowEnd(true);
    canvas.SetMode(AnnotationModel::kModeLine);
    drag(&canvas, {100, 100}, {200, 100});
    canvas.Model().ClearSelection(); // else the setter changes the line just drawn
    canvas.SetArrowEnd(false);
    drag(&canvas, {100, 300}, {200, 300});
    canvas.SetMode(AnnotationModel::kModeSelect);
    canvas.Model().ClearSelection();
    const QImage shot = canvas.grab().toImage();
    // Mid-grey is the limit, so smoothed edge pixels do not have to be exactly black.
    auto dark = [&shot](int x, int y) { return qGray(shot.pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(190, 103)); // inside the end head, beside the line
    EXPECT_TRUE(dark(190, 97));
    EXPECT_FALSE(dark(110, 103)); // no head at the start
    EXPECT_FALSE(dark(190, 303)); // the second line has none
    // Fields 16 to 18 of a line are the arrow size, the start switch and the end switch. The head
    // is 20 long, so the probes at x = 190 lie halfway along it, three pixels off the axis.
    EXPECT_EQ(record(canvas, 0).mid(16, 3), (QStringList{"20", "False", "True"}));
}

TEST_F(Canvas, RotatesTheSelectionByOneDegreePerPixelDown)
{
    canvas.AddPool(40, 40, 100, 100, 0);
    canvas.Model().SetSelectedObjectID(0);
    canvas.SetMode(AnnotationModel::kModeRotate);
    drag(&canvas, {300, 100}, {300, 145});
    // 45 pixels down are 45 degrees, and the record holds radians: 45 * pi / 180 = 0.7853982.
    EXPECT_EQ(record(canvas, 0)[12], "0.7853982");
    canvas.Model().ClearSelection();
    press(&canvas, {300, 100}); // nothing current: the press is not taken
    move(&canvas, {300, 200});
    EXPECT_EQ(record(canvas, 0)[12], "0.7853982");
}

TEST_F(Canvas, TypesEveryKeyButACommaOrALineEndAndCommitsTexts)
{
    canvas.AddPool(20, 20, 500, 400, 0);
    canvas.Model().ClearSelection();
    canvas.SetMode(AnnotationModel::kModeText);
    press(&canvas, {200, 200});
    release(&canvas, {200, 200});
    ASSERT_TRUE(canvas.EditingText());
    QTest::keyClicks(&canvas, "ABCD");
    QTest::keyClick(&canvas, Qt::Key_Left);
    QTest::keyClick(&canvas, Qt::Key_Left);
    EXPECT_EQ(canvas.TextInsertPosition(), 2);
    // Backspace removes the character before the caret: at position 2 in ABCD that is B, and the
    // caret steps back to 1.
    QTest::keyClick(&canvas, Qt::Key_Backspace);
    EXPECT_EQ(canvas.EditedText()->Text, "ACD");
    EXPECT_EQ(canvas.TextInsertPosition(), 1);
    // The comma is swallowed because commas separate the fields of a record; the tab is kept as
    // text. From here the caret moves on by one for each accepted key: tab, Up, Delete, Control+A
    // and Escape take it from 1 to 6.
    QTest::keyClicks(&canvas, ",\t");
    QTest::keyClick(&canvas, Qt::Key_Up);
    QTest::keyClick(&canvas, Qt::Key_Delete);
    X11Keys::Click(&canvas, Qt::Key_A, Qt::ControlModifier); // typed, and no command
    QTest::keyClick(&canvas, Qt::Key_Escape);
    EXPECT_TRUE(canvas.EditingText());
    EXPECT_TRUE(canvas.Model().SelectedObjects().empty()) << "Control+A selected nothing";
    const QString typed = QString("A\t") + QChar(30) + QChar(127) + "a" + QChar(27);
    EXPECT_EQ(canvas.EditedText()->Text, typed + "CD");
    EXPECT_EQ(canvas.TextInsertPosition(), 6);
    // Called directly because a test key click does not deliver two characters as one key. Both
    // are inserted, but the caret advances by one and so ends between x and y.
    EXPECT_TRUE(canvas.Event_KeyDown("xy", false, false));
    EXPECT_EQ(canvas.EditedText()->Text, typed + "xyCD");
    EXPECT_EQ(canvas.TextInsertPosition(), 7) << "one place on, whatever the key's length";
    QTest::keyClick(&canvas, Qt::Key_Return);
    EXPECT_FALSE(canvas.EditingText());
    EXPECT_TRUE(messages.contains("End text edit."));
    ASSERT_EQ(canvas.Model().Count(), 2);
    // The field count shows that nothing typed broke the record apart; a comma in the text would
    // have made it longer.
    EXPECT_EQ(record(canvas, 1).size(), 24);
    EXPECT_EQ(record(canvas, 1)[14], typed + "xyCD");
    EXPECT_EQ(canvas.Model().SelectedObjects(), Ids{1});
    // The text now holds control characters, so a second canvas reads the saved string and must
    // write the same one again.
    BoxClass reread;
    reread.SetVectorObjectsFromString(canvas.GetVectorObjectsAsString());
    EXPECT_EQ(reread.GetVectorObjectsAsString(), canvas.GetVectorObjectsAsString()) << "the typed keys read back";

    // An empty new text is dropped.
    press(&canvas, {400, 400});
    QTest::keyClick(&canvas, Qt::Key_Return);
    EXPECT_EQ(canvas.Model().Count(), 2);

    // Pressing on the text edits it; a press outside its box ends the edit.
    messages.clear();
    // The pointer is used again after the first press, so this test needs the edited text to stay
    // the same object in the layer while it is being modified.
    const auto* text = dynamic_cast<const StringShape*>(canvas.Model().Layer().Objects.Item(1));
    press(&canvas, {int(text->X), int(text->Y) - 5});
    EXPECT_TRUE(canvas.ModifyingText());
    EXPECT_EQ(messages, QStringList{"Edit existing text object."});
    // A second press inside the box keeps the edit open and just places the caret.
    press(&canvas, {int(text->X), int(text->Y) - 5});
    EXPECT_TRUE(messages.contains("Edit Text Insert : "));
    // This press ends the edit without starting a new text, even though the text tool is still
    // active. Ending a change to an existing text is reported differently from finishing a new
    // one.
    press(&canvas, {10, 10});
    EXPECT_FALSE(canvas.EditingText());
    EXPECT_TRUE(messages.contains("End text modify."));
}

TEST(BoxClassTest, CaretPositionFollowsTheSearchOverPrefixWidths)
{
    StringShape t;
    t.Text = "ABCD";
    t.X = 100;
    // Ten units per character stand in for font metrics, so the expected positions do not depend
    // on the installed fonts.
    const auto widths = [](const QString& prefix) { return 10.0 * prefix.size(); };
    // These values pin the results of the search itself: it steps from 1 at x = 100 to 3 at x =
    // 103, and stays at 3 for a press far right of the text.
    for (auto [x, expected] : std::vector<std::pair<int, int>>{{75, 0}, {81, 0}, {95, 1}, {100, 1}, {103, 3}, {113, 3}, {130, 3}})
        EXPECT_EQ(BoxClass::CoordinateToCharPosition(t, x, 0, widths), expected) << x;
    t.Text.clear();
    EXPECT_EQ(BoxClass::CoordinateToCharPosition(t, 100, 0, widths), 1) << "no prefix is measured";
    EXPECT_EQ(BoxClass::InsertInString("AB", "x", 1), "AxB");
    // A position past the end gives an empty string, not the unchanged text, so callers must keep
    // the caret within the text.
    EXPECT_EQ(BoxClass::InsertInString("AB", "x", 3), "");
    // The position counts the characters before the caret, so 2 removes the second character, and
    // 0 has nothing before it to remove.
    EXPECT_EQ(BoxClass::RemoveCharFromString("ABCD", 2), "ACD");
    EXPECT_EQ(BoxClass::RemoveCharFromString("ABCD", 0), "ABCD");
}

TEST(BoxClassTest, FitsPicturesIntoTheCanvasKeepingTheirAspect)
{
    struct Case {
        QSize picture, bounds, fitted;
    };
    // Fractions are cut off: 1600 x 1200 at width 633 would be 474.75 high and becomes 474.
    // Smaller pictures are enlarged, as 320 x 240 shows. A side never reaches zero here: 3 x 5000
    // at height 480 would be 0.288 wide and is held at 1.
    for (const Case& c : {Case{{1600, 1200}, {633, 475}, {633, 474}}, Case{{1000, 2000}, {633, 475}, {237, 475}},
                          Case{{259, 100}, {633, 475}, {632, 244}}, Case{{320, 240}, {633, 475}, {633, 474}},
                          Case{{1000, 3}, {640, 480}, {640, 1}}, Case{{3, 5000}, {640, 480}, {1, 480}}}) {
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        EXPECT_EQ(BoxClass::SizePicture(picture, c.bounds.width(), c.bounds.height(), true).size(), c.fitted)
            << c.picture.width() << "x" << c.picture.height();
    }
    EXPECT_TRUE(BoxClass::SizePicture(QImage(), 633, 475, true).isNull());
}

TEST_F(Canvas, ABackdropPictureIsTheFittedOriginalShownBeneathThePainting)
{
    QImage picture(1600, 1200, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    canvas.SetBackdropPicture(picture);
    EXPECT_EQ(canvas.OriginalPhoto().size(), QSize(633, 474));
    EXPECT_EQ(canvas.Backdrop(), canvas.OriginalPhoto());
    EXPECT_TRUE(canvas.AdjustedPhoto().isNull()) << "the adjusted photo is not touched";
    const QImage shown = canvas.grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(0, 0, 200));
}

TEST_F(Canvas, AdjustsThePhotoFromTheOriginalEveryTime)
{
    QImage photo(633, 475, QImage::Format_RGB32);
    photo.fill(QColor(200, 30, 60));
    canvas.SetPhoto(photo);
    canvas.AdjustBrightness(40);
    // A value outside the range is refused and the earlier 40 stays; it is not clipped to the
    // nearest limit.
    canvas.AdjustBrightness(101);
    EXPECT_EQ(canvas.GetAdjustBrightness(), 40);
    canvas.AdjustBrightness(0);
    canvas.AdjustMakeGrayScale(true);
    const QRgb grey = canvas.AdjustedPhoto().pixel(10, 10);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    canvas.AdjustMakeGrayScale(false);
    // Switching grey off restores the colours, which works only if each adjustment starts from the
    // original and not from the last result. The conversion is there because QImage comparison
    // also takes the pixel format into account.
    EXPECT_EQ(canvas.AdjustedPhoto().convertToFormat(QImage::Format_RGB32), canvas.OriginalPhoto());
    EXPECT_EQ(canvas.GetVectorObjectsAsString().split("\r\n")[2], "0,0,False");
}

TEST_F(Canvas, CopiesOnlyTheCustomTypeAndPastesItOnTop)
{
    QGuiApplication::clipboard()->setText("keep me");
    canvas.Handle_EditCopy(); // nothing selected
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "keep me");
    canvas.AddPool(20, 20, 50, 50, 3);
    canvas.AddText("3", 50, 40, 3);
    // Both added objects are selected at this point, so the copy holds two records.
    X11Keys::Click(&canvas, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->formats(), QStringList{"vobj"});
    EXPECT_EQ(QString::fromUtf8(data->data("vobj")), canvas.Model().GetSelectedVectorObjectsAsString());
    updates = 0;
    X11Keys::Click(&canvas, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(canvas.Model().Count(), 4);
    // The pasted objects are appended as 2 and 3 and join the existing selection, and the last one
    // becomes current. The whole paste reports a single control update.
    EXPECT_EQ(canvas.Model().SelectedObjects(), (Ids{0, 1, 2, 3}));
    EXPECT_EQ(canvas.Model().SelectedObjectID(), 3);
    EXPECT_EQ(updates, 1);
    X11Keys::Click(&canvas, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(canvas.Model().SelectedObjects().empty());
    X11Keys::Click(&canvas, Qt::Key_A, Qt::ControlModifier);
    // Select all works from the topmost object down, so the order differs from the one after the
    // paste.
    EXPECT_EQ(canvas.Model().SelectedObjects(), (Ids{3, 2, 1, 0}));

    // Plain text is ignored even though it looks like the start of a record, because paste reads
    // the custom type alone.
    QGuiApplication::clipboard()->setText("6,1,1");
    X11Keys::Click(&canvas, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(canvas.Model().Count(), 4);

    // However large the copy, it is pasted: here a line of another kind, 17 MB long, and one rectangle.
    QByteArray large(17 * 1024 * 1024, 'x');
    large[0] = '7';
    large += "\r\n3,300,300,100,0,0,0,1,0,0,0,0,0,1,20,20,0,False,False,0\r\n";
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
    auto* data2 = new QMimeData;
    data2->setData("vobj", large);
    QGuiApplication::clipboard()->setMimeData(data2);
    X11Keys::Click(&canvas, Qt::Key_V, Qt::ControlModifier);
    // The line of the unknown kind is skipped and the rectangle after it is still read, which
    // makes it the fifth object.
    ASSERT_EQ(canvas.Model().Count(), 5);
    EXPECT_EQ(record(canvas, 4).mid(0, 3), (QStringList{"3", "300", "300"}));
}

TEST_F(Canvas, AReferenceImageLiesBeneathAndIsNeverWrittenOrPicked)
{
    QImage own(633, 475, QImage::Format_RGB32);
    own.fill(QColor(0, 0, 200));
    canvas.SetPhoto(own);
    canvas.AdjustPhoto();
    // Twice the canvas size in both directions, so the fitted picture covers the canvas exactly.
    QImage picture(1266, 950, QImage::Format_RGB32);
    picture.fill(QColor(200, 50, 100));
    auto image = std::make_shared<CReferenceImage>();
    image->ImageData = FwPicture::fromImage(picture);
    image->ImageVectorData = "1\r\n633,475\r\n0,0,True\r\n3,100,100,100,0,0,0,1,100,0,0,0,0,1,50,50,0,False,False,0\r\n";
    canvas.SetReferenceImageObject(image);
    canvas.SetReferenceImageObject(image);
    // Setting the same image twice replaces the reference layer; it does not add the rectangle a
    // second time.
    EXPECT_EQ(canvas.Model().ReferenceLayer().Count(), 1);
    EXPECT_EQ(canvas.AdjustedPhoto().size(), QSize(633, 475));
    const QRgb shown = canvas.AdjustedPhoto().pixel(5, 5);
    // The picture's red is 200 and its blue 100, so equal channels prove that the grey switch in
    // the image's own header was applied.
    EXPECT_EQ(qRed(shown), qBlue(shown)); // grey: the reference picture with its own adjustment
    // The reference rectangle is filled and centred on this very point, yet it cannot be hit.
    EXPECT_EQ(canvas.Model().HitAt(100, 100), -1);
    canvas.Handle_EditSelectAll();
    EXPECT_TRUE(canvas.Model().GetSelectedVectorObjectsAsString().isEmpty());
    EXPECT_EQ(canvas.GetVectorObjectsAsString(), "1\r\n633,475\r\n0,0,False\r\n");

    // A record that asks for a picture it does not hold leaves the backdrop as it was.
    auto blank = std::make_shared<CReferenceImage>();
    blank->ImageDisplayPicture = true;
    blank->ImageVectorData = image->ImageVectorData;
    canvas.SetReferenceImageObject(blank);
    EXPECT_EQ(canvas.AdjustedPhoto().pixel(5, 5), shown);
    EXPECT_EQ(canvas.Model().ReferenceLayer().Count(), 1);

    image->ImageDisplayPicture = false;
    // Passing null removes the reference layer and brings back the canvas's own photo.
    canvas.SetReferenceImageObject(nullptr);
    EXPECT_EQ(canvas.Model().ReferenceLayer().Count(), 0);
    EXPECT_EQ(canvas.AdjustedPhoto().pixel(5, 5), qRgb(0, 0, 200));
}

// Counts the paints a widget receives.
struct PaintCounter : QObject {
    // Returning false lets the event travel on to the widget, so counting does not alter the
    // painting.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

TEST_F(Canvas, ATextToolPressRepaintsOnlyWhenItFindsNothing)
{
    canvas.AddPool(40, 40, 100, 100, 0);
    canvas.Model().ClearSelection();
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    QApplication::setActiveWindow(&canvas);
    // The focus is settled before counting starts, because gaining it draws a frame and would add
    // a paint.
    canvas.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.hasFocus(); }));
    canvas.SetMode(AnnotationModel::kModeText);
    PaintCounter paints;
    canvas.installEventFilter(&paints);
    // Updates are queued and merged by Qt, so pending events are handled first, then the counter
    // is reset, and the events are handled again after the press to let its own paint arrive.
    auto paintsAfterPress = [&](QPoint p) {
        QCoreApplication::processEvents();
        paints.count = 0;
        press(&canvas, p);
        release(&canvas, p);
        QCoreApplication::processEvents();
        return paints.count;
    };
    EXPECT_EQ(paintsAfterPress({81, 100}), 0) << "a new text on the pool's outline";
    ASSERT_TRUE(canvas.EditingText());
    EXPECT_EQ(canvas.Model().SelectedObjects(), Ids{0}) << "the pool the press found";
    QTest::keyClicks(&canvas, "AB");
    messages.clear();
    EXPECT_EQ(paintsAfterPress({81, 95}), 0) << "the caret moved within the text";
    EXPECT_EQ(messages, QStringList{"Edit Text Insert : "});
    EXPECT_GT(paintsAfterPress({300, 300}), 0) << "the edit ended";
    EXPECT_GT(paintsAfterPress({400, 400}), 0) << "a new text where nothing is";
    EXPECT_TRUE(canvas.EditingText());
}

TEST_F(Canvas, MovingToTheTopOrBottomRepaintsOnlyWhenSomethingIsSelected)
{
    canvas.AddPool(40, 40, 100, 100, 0);
    canvas.AddText("X", 200, 200, 0);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    PaintCounter paints;
    canvas.installEventFilter(&paints);
    const struct {
        const char* move;
        void (BoxClass::*call)();
        int64_t selected; // the object selected first, -1 for none
    } cases[] = {
        {"to the top", &BoxClass::MoveSelectedObjectsToTop, -1},
        {"to the bottom", &BoxClass::MoveSelectedObjectsToBottom, -1},
        {"to the top", &BoxClass::MoveSelectedObjectsToTop, 0},
        {"to the bottom", &BoxClass::MoveSelectedObjectsToBottom, 1},
    };
    // Both cases with a selection really change the order. Moving object 0 to the top puts the
    // pool at index 1, and the last case then sends that same pool back to the bottom.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.move) + (c.selected < 0 ? ", nothing selected" : ", one object selected"));
        canvas.Model().ClearSelection();
        if (c.selected >= 0)
            canvas.Model().UpdateSelection(c.selected, false);
        const QString before = canvas.GetVectorObjectsAsString();
        QCoreApplication::processEvents();
        paints.count = 0;
        (canvas.*c.call)();
        QCoreApplication::processEvents();
        EXPECT_EQ(paints.count > 0, c.selected >= 0);
        EXPECT_EQ(canvas.GetVectorObjectsAsString() != before, c.selected >= 0);
    }
}

TEST_F(Canvas, NothingCrashesOnObjectsThatAreGone)
{
    canvas.AddPool(40, 40, 100, 100, 0);
    canvas.AddText("X", 200, 200, 0);
    press(&canvas, {100, 80});
    move(&canvas, {110, 90});
    // The selection is changed, and then deleted, while the button is still down; the later moves
    // and the release must cope with a drag whose objects no longer exist.
    X11Keys::Click(&canvas, Qt::Key_A, Qt::ControlModifier); // during the drag
    move(&canvas, {120, 90});
    QTest::keyClick(&canvas, Qt::Key_Backspace); // mid-drag
    move(&canvas, {130, 90});
    release(&canvas, {130, 90});
    EXPECT_EQ(canvas.Model().Count(), 0);

    canvas.AddPool(40, 40, 100, 100, 0);
    // Object 0 is made current and then removed, so each call below runs with an index that may no
    // longer be valid.
    canvas.Model().SetSelectedObjectID(0);
    canvas.ClearVectorObjects();
    press(&canvas, {100, 80});
    release(&canvas, {100, 80});
    canvas.MoveSelectedObjectsToTop();
    QTest::keyClick(&canvas, Qt::Key_Backspace);
    canvas.SetForeColour(FwColor(1, 2, 3));
    canvas.repaint();
    EXPECT_EQ(canvas.Model().Count(), 0);
}

} // namespace
