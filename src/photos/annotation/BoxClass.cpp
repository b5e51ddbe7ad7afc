/*
 * Runs an annotation canvas as a widget: mouse and key events become canvas coordinates and short
 * key codes, pass through the Event_ handlers, and change either the model or a shape still being
 * drawn. A press decides by tool mode what the gesture does, drags reshape or move, and the
 * release commits the new shape or rebuilds the hit-test map. Typed text follows its own path over
 * several presses and keys, until EndAnyEdit commits the new text or restores the edited one.
 * Photos are scaled to the canvas once and adjusted from that copy. The own photo and the
 * reference photo share one adjusted picture, so the one adjusted last is shown.
 */
#include "photos/annotation/BoxClass.h"

#include "common/text/modTextMeasure.h"
#include "photos/display/modPhotoEffects.h"
#include "platform/desktop/FwKey.h"
#include "platform/graphics/FwPicture.h"
#include "platform/graphics/StringShape.h"

#include <QBitmap>
#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2. Converting a NaN or an out-of-range double
// to an integer is undefined in C++, so non-finite values become 0 and the rest are clamped just
// inside the 64-bit range.
int64_t trunc64(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int64_t(std::clamp(v, -9.2e18, 9.2e18));
}

// The bounds are exclusive: around a handle at 100 the whole pixels 97 to 103 count, 96 and 104 do
// not. This is the area of the 8 x 8 marks that drawLayer paints, so the two sizes must change
// together.
bool near(double hx, double hy, double x, double y) { return hx - 4 < x && x < hx + 4 && hy - 4 < y && y < hy + 4; }

int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

const QColor kMarkRed(255, 0, 0);

// A 16 x 16 one-bit cursor from rows whose most significant bit is the
// leftmost pixel. Qt's bitmap and mask read as the rows do: both bits set is
// black, the image bit alone inverts the screen beneath, neither is clear.
// fromData gives each bitmap its two-entry colour table.
QCursor monoCursor(const std::array<uint16_t, 16>& image, const std::array<uint16_t, 16>& mask, int hotRow, int hotColumn)
{
    auto bitmap = [](const std::array<uint16_t, 16>& rows) {
        std::array<uchar, 32> bits{};
        for (size_t i = 0; i < rows.size(); ++i) {
            // Format_Mono keeps the leftmost pixel in the highest bit of the first byte, so the
            // high half of the row goes first: 0x0100 becomes 0x01, 0x00, which sets column 7.
            bits[2 * i] = uchar(rows[i] >> 8);
            bits[2 * i + 1] = uchar(rows[i] & 0xFF);
        }
        return QBitmap::fromData(QSize(16, 16), bits.data(), QImage::Format_Mono);
    };
    // QCursor wants the hot spot as x then y, while this function takes the row first.
    return QCursor(bitmap(image), bitmap(mask), hotColumn, hotRow);
}

// A line's arrow head in the line's own frame (its rotation and scale come
// from the painter): tip on the end point, base `size` back along the line.
void drawArrowHead(QPainter& g, double tipX, double tipY, double angle, double size, const FwColor& colour)
{
    const double c = std::cos(angle), s = std::sin(angle);
    // Turns a point of the upright head by the angle and moves it to the tip. At angle 0 the base
    // lies below the tip, as y grows downward.
    auto at = [&](double px, double py) { return QPointF(tipX + px * c - py * s, tipY + px * s + py * c); };
    const QPolygonF head{at(0, 0), at(size / 2, size), at(-size / 2, size)};
    const QColor qc(colour.Red(), colour.Green(), colour.Blue());
    g.setPen(QPen(qc, 1));
    g.setBrush(qc);
    g.drawPolygon(head);
}

// Draws bottom object first. Attributes are matched to objects by index, and a line that has no
// record is drawn without arrows. An empty `selected` function means no marks at all.
void drawLayer(QPainter& g, const AnnotationLayer& layer, const std::function<bool(int64_t)>& selected)
{
    for (int64_t i = 0; i < layer.Count(); ++i) {
        const Object2D* o = layer.Objects.Item(i);
        Draw(g, *o);
        if (const auto* line = dynamic_cast<const CurveShape*>(o); line && size_t(i) < layer.Attributes.size()) {
            const GraphicObjectAttributes& a = layer.Attributes[size_t(i)];
            if ((a.mHasStartArrow || a.mHasEndArrow) && std::isfinite(line->Rotation) && std::isfinite(line->Scale)) {
                g.save();
                // The origin moves to the line's start, so the start arrow has its tip at 0, 0 and
                // the end arrow at dx, dy. Rotation is kept in radians, but QPainter::rotate wants
                // degrees.
                g.translate(line->X, line->Y);
                g.rotate(line->Rotation * 180.0 / std::numbers::pi);
                g.scale(line->Scale, line->Scale);
                const double dx = line->X2 - line->X, dy = line->Y2 - line->Y;
                const double size = double(std::clamp<int64_t>(a.mArrowSize, -10000, 10000));
                if (a.mHasStartArrow)
                    drawArrowHead(g, 0, 0, std::atan2(-dx, dy), size, line->BorderColor);
                // The angle puts the base behind the tip. For a line running right with dx 100 and
                // dy 0, it is a quarter turn, which places the base at `size` to the left of the
                // end point.
                if (a.mHasEndArrow)
                    drawArrowHead(g, dx, dy, std::atan2(dx, -dy), size, line->BorderColor);
                g.restore();
            }
        }
        if (selected && selected(i)) {
            // Marks are painted after the arrow's transform is restored, in plain canvas
            // coordinates, because Event_MouseDown looks for the handles at these same unrotated
            // points. A change to a handle's place is needed in both.
            auto mark = [&g](double px, double py) { g.fillRect(QRectF(px - 4, py - 4, 8, 8), kMarkRed); };
            mark(o->X, o->Y);
            if (const auto* line = dynamic_cast<const CurveShape*>(o)) {
                mark(line->X2, line->Y2);
            } else if (const auto* rect = dynamic_cast<const RectShape*>(o)) {
                mark(rect->X, rect->Y + rect->Height / 2);
                mark(rect->X + rect->Width / 2, rect->Y);
            }
        }
    }
}

} // namespace

// Asks the running Qt platform plugin, not the build target, so the answer can be had only once
// the application object exists.
bool BoxClass::ScreenInverts() { return QGuiApplication::platformName() == QLatin1String("windows"); }

QCursor BoxClass::CrosshairCursor(bool screenInverts)
{
    // A thin cross that inverts whatever lies beneath it.
    static const std::array<uint16_t, 16> image = {0x0000, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100,
                                                   0xFFFE, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100};
    // With an empty mask every set image bit stands alone, which is the inverting combination. The
    // hot spot, row 8 and column 7, is where the two bars cross.
    if (screenInverts)
        return monoCursor(image, {}, 8, 7);
    // Elsewhere (X11 among them) an inverting pixel shows nothing at all, so
    // the cross is black within a white edge, to show on dark and light photos.
    std::array<uint16_t, 16> edge{};
    // Widens the cross by one pixel on each side by joining each row with its neighbours and their
    // copies shifted left and right. Row 0 is empty itself but takes 0x0380 from row 1. The cast
    // drops the bit that a left shift pushes past column 0.
    for (size_t i = 0; i < image.size(); ++i)
        for (size_t j = i > 0 ? i - 1 : 0; j <= std::min(i + 1, image.size() - 1); ++j)
            edge[i] |= uint16_t(image[j] | image[j] << 1 | image[j] >> 1);
    return monoCursor(image, edge, 8, 7);
}

QCursor BoxClass::RotateCursor()
{
    // A black circular arrow: the image is its own mask.
    static const std::array<uint16_t, 16> image = {0x0000, 0x0000, 0x181E, 0x2018, 0x4014, 0x4014, 0x8002, 0x8002,
                                                   0x8002, 0x8002, 0x8002, 0x4004, 0x4004, 0x2008, 0x1830, 0x07C0};
    return monoCursor(image, image, 2, 11);
}

// Model and widget get the same size and the widget's is fixed, so a widget coordinate can be
// looked up in the hit-test map without conversion.
BoxClass::BoxClass(QWidget* parent, QSize size)
    : QWidget(parent), mModel(std::make_unique<AnnotationModel>(size.width(), size.height()))
{
    setObjectName(QStringLiteral("mainCanvas"));
    setFixedSize(size);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is held, which is all that the drag
    // handling needs.
    setMouseTracking(false);
    Event_Open();
}

BoxClass::~BoxClass() = default;

void BoxClass::message(const QString& text) const
{
    // Both callbacks are optional; where none is set the call does nothing.
    if (DisplayMessage)
        DisplayMessage(text);
}

void BoxClass::updateControls() const
{
    if (UpdateControls)
        UpdateControls();
}

void BoxClass::Event_Open()
{
    // These values repeat the defaults in AnnotationModel's member initialisers, so a changed
    // default has to be changed in both places.
    AnnotationModel& m = *mModel;
    m.mCurrentForeColour = FwColor(0, 0, 0);
    m.mCurrentFillColour = FwColor(255, 255, 255);
    m.mCurrentFillOpacity = 0;
    m.mCurrentFontSize = 20;
    m.mCurrentLineWeight = 1;
    m.SetArrowStart(false);
    m.SetArrowEnd(false);
    m.SetArrowSize(20);
    updateControls();
    m.UpdateHitTestMap();
}

void BoxClass::Event_Close() { ClearVectorObjects(); }

// ------------------------------------------------------------------ tools

void BoxClass::SetMode(int64_t mode)
{
    mMode = mode;
    setFocus();
    // Shapes committed by the drawing tools are not in the hit-test map yet; rebuilding it here is
    // what makes them pickable.
    if (mode == AnnotationModel::kModeSelect) {
        mModel->UpdateHitTestMap();
    } else if (mode != AnnotationModel::kModeRotate) {
        // A drawing or text tool starts without a current object. Rotate is left out because it
        // turns the object that was current before the switch.
        mModel->SetSelectedObjectID(-1);
        update();
    }
    // Comes after the current object was unset: a new text still being typed is committed here and
    // so ends up current and selected in the new mode.
    EndAnyEdit();
}

void BoxClass::EndAnyEdit()
{
    // A text taken from the layer needs its rotation back, while a new one has to be committed.
    // With no edit running, EndEditText only resets its fields and returns.
    if (mModifyingText)
        EndModifyText();
    else
        EndEditText();
}

// Returns whether a drag may follow. mousePressEvent keeps the answer in mGesture, and moves and
// releases are ignored while it is false.
bool BoxClass::Event_MouseDown(int64_t x, int64_t y, bool shift)
{
    setFocus();
    newDrawX = newDrawEndX = double(x);
    newDrawY = newDrawEndY = double(y);
    mShift = shift;
    // A shape left from a gesture that never saw its release is dropped, not committed.
    mNewShape.reset();
    AnnotationModel& m = *mModel;
    switch (mMode) {
    case AnnotationModel::kModeSelect: {
        mResizeState = kResizeNone;
        const int64_t hit = m.TestHitMap(x, y, shift);
        message(QStringLiteral("Hit = ") + QString::number(hit));
        Object2D* o = m.SelectedObject();
        // On a miss TestHitMap has already cleared the selection, so the repaint removes the
        // marks, and false keeps the drag from doing anything.
        if (hit < 0 || !o) {
            update();
            return false;
        }
        const QString index = QString::number(hit);
        if (const auto* line = dynamic_cast<const CurveShape*>(o)) {
            // Handles are tested only after the map has picked the object. The start comes first,
            // so on a line too short to keep its handles apart the start is the one that is
            // grabbed.
            if (near(line->X, line->Y, double(x), double(y))) {
                mResizeState = kResizeLineStart;
                message(QStringLiteral("Resize object XY1 : ") + index);
            } else if (near(line->X2, line->Y2, double(x), double(y))) {
                mResizeState = kResizeLineEnd;
                message(QStringLiteral("Resize object XY2 : ") + index);
            }
        } else if (const auto* rect = dynamic_cast<const RectShape*>(o)) {
            // X and Y are the centre. A rectangle centred on 100, 80 and sized 60 x 40 has its
            // height handle at 100, 100 and its width handle at 130, 80.
            if (near(rect->X, rect->Y + rect->Height / 2, double(x), double(y))) {
                mResizeState = kResizeHeight;
                message(QStringLiteral("Resize object Height : ") + index);
            } else if (near(rect->X + rect->Width / 2, rect->Y, double(x), double(y))) {
                mResizeState = kResizeWidth;
                message(QStringLiteral("Resize object Width : ") + index);
            }
        }
        xDif = trunc64(double(x) - o->X);
        yDif = trunc64(double(y) - o->Y);
        // Has to run after TestHitMap has settled the selection and before the first drag, because
        // MoveSelectedObjectXY moves only entries that have a grab offset.
        m.SetSelectedObjectsDifArray(x, y);
        // The tool settings take over the picked object's values first, and the controls are
        // refreshed afterwards so that they show them.
        m.TakeSettingsFrom(hit);
        updateControls();
        return true;
    }
    case AnnotationModel::kModeRotate:
        if (!m.SelectedObject())
            return false;
        // In this mode yDif is the pointer row at the last step, not a grab offset; each drag
        // measures its turn from it.
        yDif = y;
        return true;
    case AnnotationModel::kModeLine: {
        auto line = std::make_unique<CurveShape>();
        line->Order = 0;
        // Both ends start at the press point, so a release without a drag commits a line of no
        // length.
        line->X = line->X2 = newDrawX;
        line->Y = line->Y2 = newDrawY;
        line->Border = 100;
        line->BorderColor = m.mCurrentForeColour;
        line->BorderWidth = double(m.mCurrentLineWeight);
        mNewShape = std::move(line);
        return true;
    }
    case AnnotationModel::kModeCircle:
    case AnnotationModel::kModeRect:
    case AnnotationModel::kModeFreeHand: {
        std::unique_ptr<Object2D> shape;
        if (mMode == AnnotationModel::kModeCircle)
            shape = std::make_unique<OvalShape>();
        else if (mMode == AnnotationModel::kModeRect)
            shape = std::make_unique<RectShape>();
        else
            shape = std::make_unique<FigureShape>();
        // The first free-hand segment starts here; shapeInProgress moves this point along as
        // segments are added.
        mPreviousX = newDrawX;
        mPreviousY = newDrawY;
        shape->X = newDrawX;
        shape->Y = newDrawY;
        shape->Fill = double(m.mCurrentFillOpacity);
        shape->FillColor = m.mCurrentFillColour;
        shape->Border = 100;
        shape->BorderColor = m.mCurrentForeColour;
        shape->BorderWidth = double(m.mCurrentLineWeight);
        mNewShape = std::move(shape);
        return true;
    }
    case AnnotationModel::kModeText: {
        // With no edit running, a press on a text edits that text, and any other press starts a
        // new one. While an edit runs, a press inside the text moves the caret and a press
        // elsewhere ends the edit.
        if (!mEditingText) {
            const int64_t hit = m.TestHitMap(x, y, shift);
            if (auto* existing = dynamic_cast<StringShape*>(m.SelectedObject()); hit >= 0 && existing) {
                // The caret and the click test measure the text as if it were level, so it is laid
                // flat during the edit. EndModifyText puts the saved rotation back.
                mSavedRotation = existing->Rotation;
                existing->Rotation = 0;
                // The layer owns this object and may drop it during the edit, which is why
                // EditedText looks it up in the layer before handing it out.
                mModifiedText = existing;
                mEditingText = true;
                mModifyingText = true;
                message(QStringLiteral("Edit existing text object."));
                return true;
            }
            auto text = std::make_unique<StringShape>();
            text->TextFont = QStringLiteral("Helvetica");
            text->Bold = true;
            text->TextSize = double(m.mCurrentFontSize);
            text->X = newDrawX;
            text->Y = newDrawY;
            text->Fill = 100;
            text->FillColor = m.mCurrentForeColour;
            text->Border = 100;
            text->BorderColor = m.mCurrentForeColour;
            text->BorderWidth = double(m.mCurrentLineWeight);
            // A new text stays outside the layer until EndEditText, so Event_Paint draws it
            // separately and select all, copy and delete do not see it.
            mNewTextObject = std::move(text);
            mEditingText = true;
            // -1 stands for a caret behind the last character, where typing appends and backspace
            // chops the end.
            mTextInsertPosition = -1;
            // Only a miss, which emptied the selection, repaints; the caret shows with the first key.
            if (hit < 0)
                update();
            return true;
        }
        const StringShape* t = EditedText();
        if (t) {
            const int64_t size = trunc64(t->TextSize);
            const double w = modTextMeasure::StringWidthForFont(t->Text, t->TextFont, size, t->Bold, t->Italic);
            const double h = modTextMeasure::StringHeightForFont(t->Text, t->TextFont, size, t->Bold, t->Italic);
            const double px = double(x), py = double(y);
            // The text is centred on X and rises from Y. With X 200, width 80, Y 100 and height
            // 20, a press counts for x between 160 and 240 and y between 80 and 100, edges
            // excluded.
            if (t->Y - h < py && py < t->Y && t->X - w / 2 < px && px < t->X + w / 2) {
                message(QStringLiteral("Edit Text Insert : "));
                mTextInsertPosition = CoordinateToCharPosition(*t, x, y);
                return true;
            }
        }
        // A press outside the text only ends the edit; starting another text takes a further
        // press.
        EndAnyEdit();
        return true;
    }
    default: return false;
    }
}

// Rebuilds the pending shape from the press point and the latest pointer position. Shift key
// events call it too, so the constraint changes without a mouse move.
void BoxClass::shapeInProgress()
{
    if (!mNewShape)
        return;
    const double dx = newDrawEndX - newDrawX, dy = newDrawEndY - newDrawY;
    if (auto* line = dynamic_cast<CurveShape*>(mNewShape.get())) {
        line->X2 = newDrawEndX;
        line->Y2 = newDrawEndY;
    } else if (auto* oval = dynamic_cast<OvalShape*>(mNewShape.get())) {
        oval->X = newDrawX;
        oval->Y = newDrawY;
        // An oval grows from its centre at the press point, so the pointer distance is half the
        // size. With Shift the height copies the width and the vertical distance is ignored.
        oval->Width = 2 * dx;
        oval->Height = 2 * (mShift ? dx : dy);
    } else if (auto* rect = dynamic_cast<RectShape*>(mNewShape.get())) {
        // A rectangle grows from the pressed corner while its position is the centre. Pressed at
        // 10, 20 and dragged to 50, 40 it is centred on 30, 30 and measures 40 x 20.
        rect->X = newDrawX + dx / 2;
        rect->Width = dx;
        if (mShift) {
            // The square takes its size from the horizontal distance and its vertical direction
            // from the pointer: dx 30 with dy -10 gives height -30, and dx -30 with dy 10 gives
            // 30.
            rect->Height = sign(dx) * sign(dy) < 0 ? -dx : dx;
            rect->Y = newDrawY + rect->Height / 2;
        } else {
            rect->Y = newDrawY + dy / 2;
            rect->Height = dy;
        }
    } else if (auto* figure = dynamic_cast<FigureShape*>(mNewShape.get())) {
        // A Shift key event arrives with the pointer unmoved; without this test it would add a
        // segment of no length.
        if (newDrawEndX != mPreviousX || newDrawEndY != mPreviousY) {
            // Segments are kept relative to the press point, the figure's position.
            figure->AddLine(float(mPreviousX - newDrawX), float(mPreviousY - newDrawY), float(newDrawEndX - newDrawX),
                            float(newDrawEndY - newDrawY));
            mPreviousX = newDrawEndX;
            mPreviousY = newDrawEndY;
        }
    }
}

void BoxClass::Event_MouseDrag(int64_t x, int64_t y)
{
    AnnotationModel& m = *mModel;
    Object2D* current = m.SelectedObject();
    if (mMode == AnnotationModel::kModeSelect && current) {
        switch (mResizeState) {
        case kResizeNone: m.MoveSelectedObjectXY(x, y); break;
        // The centre stays in place and the handle follows the pointer, so the distance counts
        // twice: centre at 80 and pointer at 110 give a height of 60.
        case kResizeHeight:
            if (auto* rect = dynamic_cast<RectShape*>(current))
                rect->Height = (double(y) - rect->Y) * 2.0;
            break;
        case kResizeWidth:
            if (auto* rect = dynamic_cast<RectShape*>(current))
                rect->Width = (double(x) - rect->X) * 2.0;
            break;
        case kResizeLineStart:
            if (auto* line = dynamic_cast<CurveShape*>(current)) {
                // The far end is read before the start moves and written back after, so it stays
                // put, cut to whole pixels: 120.7 becomes 120.
                const double x2 = double(trunc64(line->X2)), y2 = double(trunc64(line->Y2));
                line->X = double(x);
                line->Y = double(y);
                line->X2 = x2;
                line->Y2 = y2;
            }
            break;
        case kResizeLineEnd:
            if (auto* line = dynamic_cast<CurveShape*>(current)) {
                line->X2 = double(x);
                line->Y2 = double(y);
            }
            break;
        default: break;
        }
    } else if (mMode == AnnotationModel::kModeRotate && current) {
        // One pixel of vertical movement turns the objects by one degree. Going from row 100 to
        // 145 adds 45 degrees, and yDif then moves to 145 so that the next drag adds only its own
        // part.
        m.RotateSelectedObjects(double(y - yDif) * 3.14159265 / 180);
        yDif = y;
    }
    newDrawEndX = double(x);
    newDrawEndY = double(y);
    shapeInProgress();
    update();
}

// The release position is ignored; the shape ends where the last drag left it.
void BoxClass::Event_MouseUp(int64_t, int64_t)
{
    AnnotationModel& m = *mModel;
    if ((mMode == AnnotationModel::kModeSelect || mMode == AnnotationModel::kModeRotate) && m.SelectedObject()) {
        // The map was left alone during the drag, so it is rebuilt once here. Without that, the
        // next press would pick objects where they were before.
        m.UpdateHitTestMap();
        update();
        return;
    }
    if (!mNewShape)
        return;
    std::unique_ptr<Object2D> shape = std::move(mNewShape);
    GraphicObjectAttributes attributes;
    if (auto* line = dynamic_cast<CurveShape*>(shape.get())) {
        line->X2 = newDrawEndX;
        line->Y2 = newDrawEndY;
        attributes = {m.mLineHasArrowStart, m.mLineHasArrowEnd, m.mArrowSize, AnnotationKind::kObjectTypeLine, 0};
    } else if (auto* rect = dynamic_cast<RectShape*>(shape.get())) {
        // An oval also lands in this branch, so the narrower type is asked for to choose the kind.
        attributes.mObjectType
            = dynamic_cast<OvalShape*>(rect) ? AnnotationKind::kObjectTypeOval : AnnotationKind::kObjectTypeRect;
    } else if (dynamic_cast<FigureShape*>(shape.get())) {
        attributes.mObjectType = AnnotationKind::kObjectTypeFreeHand;
    }
    // Committed whatever its extent, a click's too; choosing the select tool maps it.
    m.Commit(std::move(shape), attributes);
    update();
}

// ------------------------------------------------------------------ keys

StringShape* BoxClass::EditedText() const
{
    // Everything that reads or changes the text being edited goes through here. Null means that
    // there is none, or that the edited object has since left the layer.
    if (mNewTextObject)
        return mNewTextObject.get();
    if (mModifyingText && mModel->Layer().Objects.Contains(mModifiedText))
        return mModifiedText;
    return nullptr;
}

QString BoxClass::InsertInString(const QString& text, const QString& insert, int64_t position)
{
    // The position counts the characters before the insertion: "X" at 2 in "abcd" gives "abXcd". A
    // position outside the text gives an empty string, not the unchanged text.
    if (position < 0 || position > text.size())
        return {};
    return text.left(qsizetype(position)) + insert + text.mid(qsizetype(position));
}

QString BoxClass::RemoveCharFromString(const QString& text, int64_t position)
{
    // Removes the character before the position, as backspace does: position 2 in "abcd" leaves
    // "acd". At 0 there is nothing before it, so the text comes back whole; outside the text the
    // result is empty.
    if (position < 0 || position > text.size())
        return {};
    if (position == 0)
        return text;
    return text.left(qsizetype(position - 1)) + text.mid(qsizetype(position));
}

bool BoxClass::Event_KeyDown(const QString& key, bool menuShortcut, bool shift)
{
    // Control keys arrive as single character codes: 8 deletes backward, 28 to 31 go left, right,
    // up and down, and 13 and 3 end a text edit. An empty key gives 0.
    const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
    AnnotationModel& m = *mModel;
    if (mEditingText) {
        StringShape* t = EditedText();
        // A shortcut's letter is typed like any other key, and runs no command while a text is edited.
        if (!t)
            return false;
        QString& text = t->Text;
        const int64_t length = text.size();
        int64_t& p = mTextInsertPosition;
        bool result = true;
        switch (code) {
        case 8:
            if (p >= 0) {
                text = RemoveCharFromString(text, p);
                p = p > 0 ? p - 1 : 0;
            } else {
                text.chop(1);
            }
            break;
        case 13:
        // Both codes end the edit, but only 3 is reported as handled; after 13 keyPressEvent
        // ignores the event, so Qt offers it to the parent widget.
        case 3: EndAnyEdit(); return code == 3;
        case 28:
            // The caret at the end is turned into a real position before it moves: in a text of 5
            // characters the first step left goes to 4.
            if (p == -1)
                p = length;
            p = p > 0 ? p - 1 : 0;
            break;
        case 29:
            if (p == -1)
                p = length;
            p = p < length ? p + 1 : length;
            break;
        default: {
            // A comma or a line end would split the text's record in the annotation text.
            QString typed = key;
            typed.remove(QLatin1Char(',')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            if (typed.isEmpty())
                break;
            if (p >= 0) {
                text = InsertInString(text, typed, p);
                p = p < text.size() ? p + 1 : text.size();
            } else {
                text += typed;
            }
            break;
        }
        }
        update();
        return result;
    }

    bool result = false;
    const bool any = m.SelectedObjectCount() > 0;
    switch (code) {
    case 8:
        if (any) {
            m.DeleteSelected();
            mNewShape.reset();
            update();
        }
        // Counts as handled even with nothing selected, so the key does not travel on to the
        // parent widget.
        result = true;
        break;
    case 28:
    case 29:
    case 30:
    case 31:
        if (any) {
            m.NudgeSelected(code == 28 ? -1 : (code == 29 ? 1 : 0), code == 30 ? -1 : (code == 31 ? 1 : 0));
            update();
        }
        result = true;
        break;
    default: break;
    }
    if (menuShortcut) {
        // Lower case lets the letter match when Shift is held, which for "a" chooses deselect over
        // select.
        const QString letter = key.toLower();
        if (letter == QLatin1String("a")) {
            if (shift)
                Handle_EditDeselectAll();
            else
                Handle_EditSelectAll();
            result = true;
        } else if (letter == QLatin1String("c")) {
            Handle_EditCopy();
            result = true;
        } else if (letter == QLatin1String("v")) {
            Handle_EditPaste();
            result = true;
        }
    }
    return result;
}

// Finds the caret position by bisecting on the width of the text's beginning, which works because
// a longer beginning is not narrower. A caller may pass its own measure in place of the font's.
int64_t BoxClass::CoordinateToCharPosition(const StringShape& t, int64_t x, int64_t, const PrefixWidth& prefixWidth)
{
    const int64_t length = t.Text.size();
    const PrefixWidth measure = prefixWidth ? prefixWidth : [&t](const QString& prefix) {
        return modTextMeasure::StringWidthForFont(prefix, t.TextFont, trunc64(t.TextSize), t.Bold, t.Italic);
    };
    const double w = prefixWidth ? prefixWidth(t.Text) : modTextMeasure::StringShapeWidth(t);
    // The text is centred on X, so half its width is taken off to get the pointer's distance from
    // the left edge.
    const int64_t d = trunc64(double(x) - (t.X - w / 2));
    // The answer is the last midpoint tried, which is a border of the character under the pointer,
    // on either side. With four characters of width 10, a distance of 25 tries 2, then 3, and
    // returns 3, while 15 tries 2, then 1, and returns 1.
    int64_t low = 0, high = length, result = 1;
    while (low < high) {
        const int64_t mid = (low + high) / 2;
        result = mid;
        if (double(d) > measure(t.Text.left(qsizetype(mid))))
            low = mid + 1;
        else
            high = mid;
    }
    return result;
}

void BoxClass::EndEditText()
{
    mEditingText = false;
    mModifyingText = false;
    mModifiedText = nullptr;
    mTextInsertPosition = -1;
    if (!mNewTextObject)
        return;
    std::unique_ptr<StringShape> text = std::move(mNewTextObject);
    // A text left empty is dropped and never enters the layer.
    if (!text->Text.isEmpty()) {
        mModel->Commit(std::move(text), {false, false, 0, AnnotationKind::kObjectTypeText, 0});
        // Commit leaves the map as it was. The text tool picks through the map too, so the rebuild
        // lets the very next press edit this text.
        mModel->UpdateHitTestMap();
    }
    message(QStringLiteral("End text edit."));
    update();
}

void BoxClass::EndModifyText()
{
    mEditingText = false;
    mModifyingText = false;
    mTextInsertPosition = -1;
    // Checked while the pointer is still at hand. If the object has left the layer, there is no
    // rotation to restore and the edit just ends.
    StringShape* text = mModel->Layer().Objects.Contains(mModifiedText) ? mModifiedText : nullptr;
    mModifiedText = nullptr;
    if (!text)
        return;
    // Must come before the rebuild, or the map would hold the text in its level position.
    text->Rotation = mSavedRotation;
    mModel->UpdateHitTestMap();
    message(QStringLiteral("End text modify."));
    update();
}

// ------------------------------------------------------------------ settings

void BoxClass::SetForeColour(const FwColor& c)
{
    // The model stores the value and reports whether anything visible changed; this setter and
    // those below repaint only then.
    if (mModel->SetForeColour(c))
        update();
}
void BoxClass::SetFillColour(const FwColor& c)
{
    if (mModel->SetFillColour(c))
        update();
}
void BoxClass::SetFillOpacity(int64_t v)
{
    if (mModel->SetFillOpacity(v))
        update();
}
void BoxClass::SetLineWeight(int64_t v)
{
    if (mModel->SetLineWeight(v))
        update();
}
void BoxClass::SetFontSize(int64_t v)
{
    if (mModel->SetFontSize(v))
        update();
}
void BoxClass::SetArrowStart(bool b)
{
    if (mModel->SetArrowStart(b))
        update();
}
void BoxClass::SetArrowEnd(bool b)
{
    if (mModel->SetArrowEnd(b))
        update();
}
void BoxClass::SetArrowSize(int64_t n)
{
    if (mModel->SetArrowSize(n))
        update();
}

// ------------------------------------------------------------------ pictures

QImage BoxClass::SizePicture(const QImage& picture, int64_t width, int64_t height, bool keepAspect)
{
    if (picture.isNull() || width < 1 || height < 1)
        return {};
    const double pw = double(picture.width()), ph = double(picture.height());
    int64_t w = width, h = height;
    if (keepAspect) {
        // The smaller ratio makes both sides fit: 1000 x 500 into 500 x 500 gives 0.5 and so 500 x
        // 250. Smaller pictures are enlarged in the same way.
        const double scale = std::min(double(width) / pw, double(height) / ph);
        // A very flat picture would lose a side to the truncation: 5000 x 2 at scale 0.1 has
        // height 0.2, which is raised to 1.
        w = std::max<int64_t>(1, trunc64(pw * scale));
        h = std::max<int64_t>(1, trunc64(ph * scale));
    }
    return picture.scaled(int(w), int(h), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage BoxClass::FitPicture(const FwPicture& picture, int width, int height)
{
    if (picture.isNull())
        return {};
    // The buffer reads from this array and the reader from the buffer, so they are declared in
    // this order to outlive one another.
    QByteArray bytes = picture.bytes();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // For formats that support it, the size comes from the header, before the pixels are decoded.
    const QSize full = reader.size();
    if (full.isValid() && full.width() > 0 && full.height() > 0) {
        const double scale = std::min(double(width) / full.width(), double(height) / full.height());
        const QSize fitted(std::max(1, int(trunc64(full.width() * scale))), std::max(1, int(trunc64(full.height() * scale))));
        // Lets the decoder shrink while it reads, which can spare the full-size image. Enlarging
        // is left to SizePicture below.
        if (fitted.width() < full.width())
            reader.setScaledSize(fitted);
        const QImage image = reader.read();
        if (image.isNull())
            return {};
        return image.size() == fitted ? image : SizePicture(image, width, height, true);
    }
    // Reached when the reader cannot tell the size; the whole picture is then decoded and scaled.
    return SizePicture(picture.image(), width, height, true);
}

// Stores the scaled photo without showing it: painting uses mAdjustedPhoto, which follows at the
// next AdjustPhoto.
void BoxClass::SetPhoto(const QImage& photo) { mOriginalPhoto = SizePicture(photo, width(), height(), true); }

void BoxClass::SetBackdropPicture(const QImage& picture)
{
    mOriginalPhoto = SizePicture(picture, width(), height(), true);
    // The canvas's own backdrop: shown at its top left beneath all that painting draws.
    mBackdrop = mOriginalPhoto;
    update();
}

void BoxClass::AdjustPhoto()
{
    // Starts from the untouched scaled photo each time, so moving a setting back and forth does
    // not build up losses.
    const PhotoAdjustment& a = mModel->Adjustment();
    mAdjustedPhoto = modPhotoEffects::AdjustPicture(mOriginalPhoto, a.Brightness, a.Contrast, a.GreyScale);
    update();
}

void BoxClass::AdjustBrightness(int64_t value)
{
    // A value outside the range leaves the stored one in place; the picture is still worked out
    // again.
    if (value >= -100 && value <= 100)
        mModel->Adjustment().Brightness = value;
    AdjustPhoto();
}

void BoxClass::AdjustContrast(int64_t value)
{
    if (value >= -100 && value <= 100)
        mModel->Adjustment().Contrast = value;
    AdjustPhoto();
}

void BoxClass::AdjustMakeGrayScale(bool value)
{
    mModel->Adjustment().GreyScale = value;
    AdjustPhoto();
}

void BoxClass::SetReferenceImageObject(CReferenceImagePtr image)
{
    mReferenceImage = std::move(image);
    // Without a reference image its drawing is cleared and the canvas's own photo is worked out
    // again, since the reference may have taken its place in mAdjustedPhoto.
    if (!mReferenceImage) {
        mModel->ClearReferenceVectorObjects();
        AdjustPhoto();
    } else {
        // The drawing first: its third line adjusts the picture.
        mModel->SetReferenceVectorObjectsFromString(mReferenceImage->ImageVectorData);
        if (mReferenceImage->ImageDisplayPicture)
            SetReferencePhoto(FitPicture(mReferenceImage->ImageData));
    }
    update();
}

void BoxClass::SetReferencePhoto(const QImage& picture)
{
    if (picture.isNull()) {
        // Only the picture is forgotten: the backdrop keeps what it shows.
        mReferencePhoto = QImage();
        return;
    }
    mReferencePhoto = SizePicture(picture, width(), height(), true);
    AdjustReferencePhoto();
}

void BoxClass::AdjustReferencePhoto()
{
    // Writes the same picture as AdjustPhoto does, so the reference takes the place of the own
    // photo until that runs again.
    const PhotoAdjustment& a = mModel->ReferenceAdjustment();
    mAdjustedPhoto = modPhotoEffects::AdjustPicture(mReferencePhoto, a.Brightness, a.Contrast, a.GreyScale);
    update();
}

// ------------------------------------------------------------------ text and edit commands

void BoxClass::SetVectorObjectsFromString(const QString& text)
{
    // The text's photo adjustment is only stored by this call; it reaches the picture when
    // AdjustPhoto next runs.
    mModel->SetVectorObjectsFromString(text);
    updateControls();
}

void BoxClass::ClearVectorObjects()
{
    // The edit has to end while its object still exists, so that no pointer to it is kept once the
    // layer is emptied.
    if (mModifyingText)
        EndModifyText();
    mModel->ClearVectorObjects();
}

void BoxClass::Handle_EditSelectAll()
{
    mModel->SelectAll();
    update();
}

void BoxClass::Handle_EditDeselectAll()
{
    mModel->ClearSelection();
    update();
}

void BoxClass::Handle_EditCopy()
{
    const QString text = mModel->GetSelectedVectorObjectsAsString();
    // With nothing to copy, the clipboard keeps what it holds.
    if (text.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(AnnotationCodec::kClipboardMimeType), text.toUtf8());
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void BoxClass::Handle_EditPaste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromLatin1(AnnotationCodec::kClipboardMimeType);
    // Only the canvas's own format is accepted; ordinary text on the clipboard is passed over.
    if (!data || !data->hasFormat(type))
        return;
    mModel->Paste(QString::fromUtf8(data->data(type)));
    updateControls();
    update();
}

void BoxClass::AddText(const QString& text, int64_t x, int64_t y, int64_t channel) { mModel->AddText(text, x, y, channel); }

void BoxClass::AddPool(int64_t width, int64_t height, int64_t x, int64_t y, int64_t channel)
{
    mModel->AddPool(width, height, x, y, channel);
}

void BoxClass::MoveSelectedObjectsToTop()
{
    // With nothing selected nothing moves, so there is nothing to repaint.
    if (mModel->SelectedObjectCount() == 0)
        return;
    mModel->MoveSelectedObjectsToTop();
    update();
}

void BoxClass::MoveSelectedObjectsToBottom()
{
    if (mModel->SelectedObjectCount() == 0)
        return;
    mModel->MoveSelectedObjectsToBottom();
    update();
}

// ------------------------------------------------------------------ painting and Qt events

void BoxClass::Event_Paint(QPainter& g)
{
    if (!mAdjustedPhoto.isNull()) {
        // Centres the photo, which may be narrower or lower than the canvas after scaling: 600
        // wide on 633 starts at 16.
        const int x = int(trunc64(double(width() - mAdjustedPhoto.width()) / 2.0));
        const int y = int(trunc64(double(height() - mAdjustedPhoto.height()) / 2.0));
        g.drawImage(x, y, mAdjustedPhoto);
    }
    drawLayer(g, mModel->ReferenceLayer(), {});
    // Drawn over the reference layer, with marks for the selection; the reference gets an empty
    // function because it cannot be selected.
    drawLayer(g, mModel->Layer(), [this](int64_t i) { return mModel->IsObjectIDSelected(i); });
    if (mNewShape) {
        Draw(g, *mNewShape);
    } else if (mMode == AnnotationModel::kModeText) {
        if (const StringShape* t = EditedText()) {
            const double w = modTextMeasure::StringShapeWidth(*t);
            // Centred text ends half its width right of X, which is the caret's place while the
            // position is -1.
            double x = t->X + w / 2;
            if (mTextInsertPosition >= 0) {
                // A copy with the text cut at the caret is measured, so the width comes from the
                // same font settings as the text itself.
                StringShape prefix = *t;
                prefix.Text = t->Text.left(qsizetype(mTextInsertPosition));
                x = t->X - w / 2 + double(trunc64(modTextMeasure::StringShapeWidth(prefix)));
            }
            g.setPen(QPen(kMarkRed, 3));
            g.drawLine(QPointF(x, t->Y), QPointF(x, t->Y - t->TextSize));
            // An existing text was drawn with its layer too; its letters lie over the caret all the same.
            Draw(g, *t);
        }
    }
}

void BoxClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (!mBackdrop.isNull())
        g.drawImage(0, 0, mBackdrop);
    Event_Paint(g);
    // The canvas takes the keyboard: a ring in the focus colour shows it
    // while it has it. Only the edge is drawn: the style's own focus frame
    // tints the whole area, and the photo's colours are judged here.
    if (hasFocus()) {
        g.setPen(QPen(palette().color(QPalette::Highlight), 2));
        g.setBrush(Qt::NoBrush);
        // A pen 2 wide lies half on each side of its path, so the path is drawn 1 inside the edge
        // to keep the whole ring visible.
        g.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void BoxClass::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The focus ring belongs to this widget's own painting, so gaining or losing focus needs a
    // repaint.
    update();
}

void BoxClass::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void BoxClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    mGesture = Event_MouseDown(p.x(), p.y(), event->modifiers().testFlag(Qt::ShiftModifier));
}

void BoxClass::mouseMoveEvent(QMouseEvent* event)
{
    if (!mGesture || !(event->buttons() & Qt::LeftButton))
        return;
    // Read afresh on each move, because a Shift change made while another widget has the keyboard
    // brings no key event here.
    mShift = event->modifiers().testFlag(Qt::ShiftModifier);
    const QPoint p = event->position().toPoint();
    Event_MouseDrag(p.x(), p.y());
}

void BoxClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mGesture || event->button() != Qt::LeftButton)
        return;
    mGesture = false;
    const QPoint p = event->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

void BoxClass::keyPressEvent(QKeyEvent* event)
{
    // Shift by itself never reaches Event_KeyDown; it only reshapes what is being drawn.
    if (event->key() == Qt::Key_Shift) {
        mShift = true;
        shapeInProgress();
        update();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (Event_KeyDown(FwKey::Text(*event), mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::ShiftModifier)))
        event->accept();
    else
        event->ignore();
}

void BoxClass::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift) {
        mShift = false;
        shapeInProgress();
        update();
    }
    QWidget::keyReleaseEvent(event);
}

void BoxClass::enterEvent(QEnterEvent*)
{
    // The cursor is chosen as the pointer enters, so a mode set while it is inside shows at the
    // next entry. Select mode keeps the arrow that leaveEvent put back.
    switch (mMode) {
    case AnnotationModel::kModeLine:
    case AnnotationModel::kModeCircle:
    case AnnotationModel::kModeRect:
    case AnnotationModel::kModeFreeHand: setCursor(CrosshairCursor()); break;
    case AnnotationModel::kModeRotate: setCursor(RotateCursor()); break;
    case AnnotationModel::kModeText: setCursor(Qt::IBeamCursor); break;
    default: break;
    }
}

void BoxClass::leaveEvent(QEvent*) { setCursor(Qt::ArrowCursor); }

// When this returns false, QWidget hands Tab on to keyPressEvent as an ordinary key.
bool BoxClass::focusNextPrevChild(bool next)
{
    // Tab belongs to the text being typed; otherwise it moves the focus on.
    return !mEditingText && QWidget::focusNextPrevChild(next);
}
