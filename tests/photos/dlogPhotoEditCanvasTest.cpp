// The annotation canvas as the user works it: in a photo editor opened as the
// views open it, with the pointer and the keys arriving through the editor's
// window as the window system delivers them, so the canvas gets its enter and
// leave events and its drags from Qt's own dispatch.

#include "photos/annotation/BoxClass.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "platform/graphics/StringShape.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/X11Keys.h"

#include <QBitmap>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace {

const QString kEnd = QStringLiteral("\r\n");

struct Target : IPhotoEditTarget {
    void SetPhotoData(const QString& vectorData, const QString&, int64_t) override { text = vectorData; }
    QString text;
};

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
    return QStringLiteral("3,%1,%2,100,0,0,0,2,0,0,0,0,0,1,%3,%4,0,False,False,%5")
        .arg(x)
        .arg(y)
        .arg(width)
        .arg(height)
        .arg(channel);
}

[[maybe_unused]] QString line(int x, int y, int x2, int y2)
{
    return QStringLiteral("1,%1,%2,100,0,0,0,2,0,0,0,0,0,1,%3,%4,20,False,False,0").arg(x).arg(y).arg(x2).arg(y2);
}

// A cursor as rows of '#' (black), '~' (inverts the screen), 'o' (white)
// and '.' (clear), from Qt's bitmap and mask.
QStringList picture(const QCursor& cursor)
{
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

struct OpenEditor : ::testing::Test {
    ~OpenEditor() override
    {
        if (editor)
            delete editor.data();
    }

    // Opens the photo with its drawing as the cue list and the preset
    // documentation open it.
    void open(const QString& text = QString())
    {
        owner.resize(1000, 800);
        owner.show();
        editor = new dlogPhotoEdit(&owner, context);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->setWindowModality(Qt::WindowModal);
        QImage photo(1024, 768, QImage::Format_RGB32);
        photo.fill(Qt::white);
        editor->EditCuePhoto(photo, text, 0, "12,14/3", "Desc", target);
        editor->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
        canvas = editor->mainCanvas();
    }
    QWindow* window() const { return editor->windowHandle(); }
    QPoint at(QWidget* w, QPoint p) const { return window()->mapFromGlobal(w->mapToGlobal(p)); }
    QWidget* widget(const char* name) const { return editor->findChild<QWidget*>(QString::fromLatin1(name)); }

    // The pointer moves onto the point of the widget, the button up.
    void hover(QWidget* w, QPoint p) { QTest::mouseMove(window(), at(w, p)); }
    void hover(QPoint p) { hover(canvas, p); }
    // Out of the canvas onto the editor's own background beneath it.
    void leaveCanvas() { QTest::mouseMove(window(), QPoint(400, 495)); }
    void click(const char* name)
    {
        QWidget* w = widget(name);
        hover(w, w->rect().center());
        QTest::mouseClick(window(), Qt::LeftButton, {}, at(w, w->rect().center()));
    }
    void press(QPoint p, Qt::KeyboardModifiers mods = {})
    {
        hover(p);
        QTest::mousePress(window(), Qt::LeftButton, mods, at(canvas, p));
    }
    // A move with the button held.
    void drag(QPoint p, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseEvent(QTest::MouseMove, window(), Qt::NoButton, mods, at(canvas, p));
    }
    void release(QPoint p) { QTest::mouseRelease(window(), Qt::LeftButton, {}, at(canvas, p)); }
    void gesture(QPoint from, std::initializer_list<QPoint> moves)
    {
        press(from);
        for (QPoint p : moves)
            drag(p);
        release(moves.size() ? *(moves.end() - 1) : from);
    }
    QStringList record(int index) const { return canvas->GetVectorObjectsAsString().split(kEnd).value(3 + index).split(','); }
    QCursor shown() const { return window()->cursor(); }

    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    PhotoEditContext context{nullptr, std::make_shared<QString>()};
    std::shared_ptr<Target> target = std::make_shared<Target>();
    QWidget owner;
    QPointer<dlogPhotoEdit> editor;
    BoxClass* canvas = nullptr;
};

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
    static_cast<QToolButton*>(widget("bevlSelect"))->click();
    EXPECT_EQ(picture(shown()), picture(BoxClass::RotateCursor())) << "select keeps the last cursor";
    static_cast<QToolButton*>(widget("bevlText"))->click();
    EXPECT_EQ(picture(shown()), picture(BoxClass::RotateCursor()));
    leaveCanvas();
    hover({300, 200});
    EXPECT_EQ(shown().shape(), Qt::IBeamCursor);
}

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
    drag({250, 130}); // sideways turns nothing
    drag({260, 145});
    release({260, 145});
    EXPECT_EQ(record(0)[12], "0.7853982");
    EXPECT_EQ(record(1)[12], "0") << "only the selection turns";
    // The release brings the hit test up to the turned outline.
    EXPECT_EQ(canvas->Model().HitAt(100, 70), -1);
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
    EXPECT_EQ(target->text.split(kEnd).value(3).split(',').value(12), "0.5235988");
}

} // namespace
