/*
 * Keeps one editable drawing: a layer of shapes and records, the selection, the settings for new
 * shapes and a map of which shape lies under each pixel. Text passes through AnnotationCodec,
 * while setters such as SetLineWeight store a value and apply it to the selection. The selection
 * list and the map both name shapes by their index in the layer, so reordering or removing shapes
 * means renewing both. Some steps, such as Commit and MoveSelectedObjectXY, leave the map as it
 * was; UpdateHitTestMap has to run after them before TestHitMap can see the result.
 */
#include "photos/annotation/AnnotationModel.h"

#include "common/text/modTextMeasure.h"
#include "platform/graphics/QPainterGraphics.h"
#include "platform/graphics/StringShape.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Cuts toward zero, so -3.7 gives -3. Converting a double that int64_t cannot hold is undefined in
// C++, hence 0 for infinities and NaN and the clamp just inside the type's range.
int64_t trunc64(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int64_t(std::clamp(v, -9.2e18, 9.2e18));
}

bool isText(const Object2D* o) { return dynamic_cast<const StringShape*>(o) != nullptr; }

// Pixel bounds with both ends included: left equal to right is one column, and left above right
// means nothing to scan.
struct ScanRect {
    int64_t left, top, right, bottom;
};

} // namespace

// Sizes below 1 are raised to 1, so the map has at least one cell. Its length is computed from
// mWidth and mHeight, so the class must declare those two before it. Cells run row by row, and -1
// marks a pixel without a shape.
AnnotationModel::AnnotationModel(int width, int height)
    : mWidth(std::max(1, width)), mHeight(std::max(1, height)), mObjectHitTestMap(size_t(mWidth) * size_t(mHeight), -1)
{}

// ---------------------------------------------------------------- text

QString AnnotationModel::GetVectorObjectsAsString() const { return AnnotationCodec::WriteFull(mLayer, mWidth, mHeight, mAdjust); }

QString AnnotationModel::GetSelectedVectorObjectsAsString() const
{
    return AnnotationCodec::WriteSelection(mLayer, [this](int64_t i) { return IsObjectIDSelected(i); });
}

// The records are added above the shapes already there, so existing indexes and the selection stay
// right. To replace the drawing, call ClearVectorObjects first.
void AnnotationModel::SetVectorObjectsFromString(const QString& text)
{
    AnnotationCodec::ReadFull(text, mLayer, mAdjust);
    UpdateHitTestMap();
}

int64_t AnnotationModel::SetNewVectorObjectsFromString(const QString& text)
{
    const int64_t added = AnnotationCodec::ReadSelection(text, mLayer);
    UpdateHitTestMap();
    return added;
}

// Pasted shapes are the last ones in the layer: with 5 shapes and 2 pasted, n is 7, indexes 5 and
// 6 join the selection and 6 becomes current. Shapes selected before stay selected. The check
// before each append is needed because grouping by channel may already have brought in a later
// pasted shape.
int64_t AnnotationModel::Paste(const QString& text)
{
    const int64_t count = SetNewVectorObjectsFromString(text);
    const int64_t n = Count();
    mSelectedObjectID = n - 1;
    for (int64_t k = 0; k < count; ++k)
        if (!IsObjectIDSelected(n - count + k))
            appendSelected(n - count + k);
    return count;
}

// Every index held elsewhere dies with the layer, so the list, the drag offsets, the current shape
// and the map are all reset. The picture adjustment and the settings for new shapes are kept.
void AnnotationModel::ClearVectorObjects()
{
    mLayer.Clear();
    mSelectedObjectsIDArray.clear();
    mSelectedObjectsXDifArray.clear();
    mSelectedObjectsYDifArray.clear();
    mSelectedObjectID = -1;
    UpdateHitTestMap();
}

// The reference drawing has its own layer and adjustment and enters neither the selection nor the
// hit map, so its shapes cannot be picked. Unlike the main drawing, it is replaced on each call.
void AnnotationModel::SetReferenceVectorObjectsFromString(const QString& text)
{
    mReferenceLayer.Clear();
    AnnotationCodec::ReadFull(text, mReferenceLayer, mReferenceAdjust);
}

// ---------------------------------------------------------------- settings

template <class F>
void AnnotationModel::forSelected(F&& f)
{
    // `f` must not alter the selection list, as that would invalidate this loop's iterators. An
    // index for which the layer gives no shape is passed over.
    for (int64_t index : mSelectedObjectsIDArray)
        if (Object2D* o = mLayer.Objects.Item(index))
            f(*o);
}

// A text's letters are painted in its fill colour, so that is what the foreground colour sets
// there. The current shape is handled apart from the list because it need not be in it: a shift
// click that takes a shape out of the list still makes it current. The result tells whether
// anything selected may need repainting.
bool AnnotationModel::SetForeColour(const FwColor& c)
{
    auto apply = [&c](Object2D& o) {
        if (isText(&o))
            o.FillColor = c;
        else
            o.BorderColor = c;
    };
    bool repaint = false;
    if (Object2D* current = SelectedObject()) {
        apply(*current);
        repaint = true;
    }
    mCurrentForeColour = c;
    forSelected(apply);
    return repaint || SelectedObjectCount() > 0;
}

// Texts are left alone, since their fill is the colour of the letters and follows SetForeColour.
bool AnnotationModel::SetFillColour(const FwColor& c)
{
    mCurrentFillColour = c;
    forSelected([&c](Object2D& o) {
        if (!isText(&o))
            o.FillColor = c;
    });
    return SelectedObjectCount() > 0;
}

// A text goes back to 100 whatever the value, so changing the opacity of a mixed selection never
// fades its letters.
bool AnnotationModel::SetFillOpacity(int64_t v)
{
    mCurrentFillOpacity = v;
    forSelected([v](Object2D& o) { o.Fill = isText(&o) ? 100.0 : double(v); });
    return SelectedObjectCount() > 0;
}

// Weights from 1 to 50 are taken as they are; anything else becomes 50, so both 0 and 80 give 50.
bool AnnotationModel::SetLineWeight(int64_t v)
{
    mCurrentLineWeight = v >= 1 && v <= 50 ? v : 50;
    const double weight = double(mCurrentLineWeight);
    bool repaint = false;
    if (Object2D* current = SelectedObject()) {
        current->BorderWidth = weight;
        repaint = true;
    }
    forSelected([weight](Object2D& o) { o.BorderWidth = weight; });
    return repaint || SelectedObjectCount() > 0;
}

// Only texts react, and `repaint` records whether one was met. A new size changes a text's box, so
// the map is rebuilt then; otherwise the value just waits for the next AddText.
bool AnnotationModel::SetFontSize(int64_t v)
{
    bool repaint = false;
    auto apply = [&](Object2D& o) {
        if (auto* text = dynamic_cast<StringShape*>(&o)) {
            text->TextSize = double(v);
            repaint = true;
        }
    };
    if (Object2D* current = SelectedObject())
        apply(*current);
    mCurrentFontSize = v;
    forSelected(apply);
    if (repaint)
        UpdateHitTestMap();
    return repaint;
}

// Arrow settings live in the record, not in the shape, and go to the current shape only, not to
// the whole list. The same holds for SetArrowEnd and SetArrowSize.
bool AnnotationModel::SetArrowStart(bool b)
{
    mLineHasArrowStart = b;
    if (mSelectedObjectID < 0)
        return false;
    if (size_t(mSelectedObjectID) < mLayer.Attributes.size())
        mLayer.Attributes[size_t(mSelectedObjectID)].mHasStartArrow = b;
    return true;
}

bool AnnotationModel::SetArrowEnd(bool b)
{
    mLineHasArrowEnd = b;
    if (mSelectedObjectID < 0)
        return false;
    if (size_t(mSelectedObjectID) < mLayer.Attributes.size())
        mLayer.Attributes[size_t(mSelectedObjectID)].mHasEndArrow = b;
    return true;
}

bool AnnotationModel::SetArrowSize(int64_t n)
{
    mArrowSize = n;
    if (mSelectedObjectID < 0)
        return false;
    if (size_t(mSelectedObjectID) < mLayer.Attributes.size())
        mLayer.Attributes[size_t(mSelectedObjectID)].mArrowSize = n;
    return true;
}

void AnnotationModel::SetAssociatedID(int64_t channel)
{
    for (int64_t index : mSelectedObjectsIDArray)
        if (index >= 0 && size_t(index) < mLayer.Attributes.size())
            mLayer.Attributes[size_t(index)].mAssociatedIdentifier = channel;
}

// Works against the direction of the setters: the shape's look becomes the setting for new shapes.
// A text gives only its letter colour and channel, so line weight, opacity and arrows keep the
// values of the last other shape or setter. A negative index turns into a huge size_t and fails
// the bounds check.
void AnnotationModel::TakeSettingsFrom(int64_t index)
{
    const Object2D* o = mLayer.Objects.Item(index);
    if (!o || size_t(index) >= mLayer.Attributes.size())
        return;
    const GraphicObjectAttributes& a = mLayer.Attributes[size_t(index)];
    if (isText(o)) {
        mCurrentForeColour = o->FillColor;
    } else {
        mCurrentForeColour = o->BorderColor;
        mCurrentFillColour = o->FillColor;
        mCurrentLineWeight = trunc64(o->BorderWidth);
        mCurrentFillOpacity = trunc64(o->Fill);
        mLineHasArrowStart = a.mHasStartArrow;
        mLineHasArrowEnd = a.mHasEndArrow;
        mArrowSize = a.mArrowSize;
    }
    mCurrentAssociatedID = a.mAssociatedIdentifier;
}

// ---------------------------------------------------------------- selection

bool AnnotationModel::IsObjectIDSelected(int64_t index) const
{
    return std::find(mSelectedObjectsIDArray.rbegin(), mSelectedObjectsIDArray.rend(), index) != mSelectedObjectsIDArray.rend();
}

// The caller makes sure the index is not listed yet. It is pushed before the grouping runs, so
// AddGroupByChannelID finds it there and does not add it twice.
void AnnotationModel::appendSelected(int64_t index)
{
    mSelectedObjectsIDArray.push_back(index);
    if (mGroupByChannelID)
        AddGroupByChannelID(index);
}

// Choosing a listed shape without `extend` changes nothing, so pressing on one of several selected
// shapes keeps them all. A negative index empties the list but leaves the current shape as it is.
void AnnotationModel::UpdateSelection(int64_t index, bool extend)
{
    if (index < 0) {
        mSelectedObjectsIDArray.clear();
        return;
    }
    if (!valid(index))
        return;
    const auto found = std::find(mSelectedObjectsIDArray.begin(), mSelectedObjectsIDArray.end(), index);
    const bool listed = found != mSelectedObjectsIDArray.end();
    if (extend) {
        if (!listed) {
            appendSelected(index);
        } else {
            mSelectedObjectsIDArray.erase(found);
            if (mGroupByChannelID)
                RemoveGroupByChannelID(index);
        }
    } else if (!listed) {
        mSelectedObjectsIDArray.clear();
        appendSelected(index);
    }
}

// With channels 4, 7, 4 on shapes 0 to 2, adding shape 0 brings in shape 2 as well. An index that
// has no record yet brings in nothing, which AddText and AddPool rely on.
void AnnotationModel::AddGroupByChannelID(int64_t index)
{
    if (index < 0 || size_t(index) >= mLayer.Attributes.size() || !valid(index))
        return;
    const int64_t channel = mLayer.Attributes[size_t(index)].mAssociatedIdentifier;
    for (size_t j = 0; j < mLayer.Attributes.size() && int64_t(j) < Count(); ++j)
        if (mLayer.Attributes[j].mAssociatedIdentifier == channel && !IsObjectIDSelected(int64_t(j)))
            mSelectedObjectsIDArray.push_back(int64_t(j));
}

void AnnotationModel::RemoveGroupByChannelID(int64_t index)
{
    if (index < 0 || size_t(index) >= mLayer.Attributes.size() || !valid(index))
        return;
    const int64_t channel = mLayer.Attributes[size_t(index)].mAssociatedIdentifier;
    std::erase_if(mSelectedObjectsIDArray, [&](int64_t j) {
        return j >= 0 && size_t(j) < mLayer.Attributes.size() && mLayer.Attributes[size_t(j)].mAssociatedIdentifier == channel;
    });
}

void AnnotationModel::ClearSelection()
{
    mSelectedObjectsIDArray.clear();
    mSelectedObjectID = -1;
}

void AnnotationModel::SelectTopObject()
{
    const int64_t n = Count();
    if (n >= 1) {
        mSelectedObjectID = n - 1;
        UpdateSelection(n - 1, false);
    } else {
        mSelectedObjectID = -1;
    }
}

// Leaves no current shape. The list runs from the top shape down, and the check skips those that
// grouping has already added.
void AnnotationModel::SelectAll()
{
    ClearSelection();
    for (int64_t i = Count() - 1; i >= 0; --i)
        if (!IsObjectIDSelected(i))
            appendSelected(i);
}

// Stores how far the point lies from each selected shape, for MoveSelectedObjectXY to keep.
// Offsets are matched to shapes by position in the list, so call this again after the selection
// changes. A null shape still gets a 0, which keeps the positions aligned.
void AnnotationModel::SetSelectedObjectsDifArray(int64_t x, int64_t y)
{
    mSelectedObjectsXDifArray.clear();
    mSelectedObjectsYDifArray.clear();
    for (int64_t index : mSelectedObjectsIDArray) {
        const Object2D* o = mLayer.Objects.Item(index);
        mSelectedObjectsXDifArray.push_back(o ? trunc64(double(x) - o->X) : 0);
        mSelectedObjectsYDifArray.push_back(o ? trunc64(double(y) - o->Y) : 0);
    }
}

// With a shape at (90, 45) grabbed at (100, 50), the offsets are 10 and 5, so moving to (120, 60)
// puts it at (110, 55).
void AnnotationModel::MoveSelectedObjectXY(int64_t x, int64_t y)
{
    const size_t n = std::min(mSelectedObjectsIDArray.size(), mSelectedObjectsXDifArray.size());
    for (size_t k = 0; k < n; ++k)
        if (Object2D* o = mLayer.Objects.Item(mSelectedObjectsIDArray[k]))
            o->MoveTo(double(x - mSelectedObjectsXDifArray[k]), double(y - mSelectedObjectsYDifArray[k]));
}

void AnnotationModel::RotateSelectedObjects(double angle)
{
    forSelected([angle](Object2D& o) { o.Rotation += angle; });
}

// Selects the shapes from `from` to `to`, both included, after a reorder has made the old indexes
// meaningless. With grouping on, shapes of the same channels outside that range join too.
void AnnotationModel::reselect(int64_t from, int64_t to)
{
    ClearSelection();
    for (int64_t i = from; i <= to; ++i)
        if (!IsObjectIDSelected(i))
            appendSelected(i);
    UpdateHitTestMap();
}

// Each entry of `order` is the old index of the shape that goes to that place. With shapes 0 to 4
// and the list 3, 1, it becomes 0, 2, 4, 3, 1, and places 3 and 4 are selected afterwards.
void AnnotationModel::MoveSelectedObjectsToTop()
{
    std::vector<int64_t> moved;
    for (int64_t index : mSelectedObjectsIDArray)
        if (valid(index) && std::find(moved.begin(), moved.end(), index) == moved.end())
            moved.push_back(index);
    if (moved.empty())
        return;
    std::vector<int64_t> order;
    for (int64_t i = 0; i < Count(); ++i)
        if (std::find(moved.begin(), moved.end(), i) == moved.end())
            order.push_back(i);
    order.insert(order.end(), moved.begin(), moved.end());
    mLayer.Objects.Reorder(order);
    // The records must follow the very same order, or shapes would take on each other's channel
    // and arrows.
    std::vector<GraphicObjectAttributes> attributes;
    for (int64_t i : order)
        attributes.push_back(mLayer.Attributes[size_t(i)]);
    mLayer.Attributes = std::move(attributes);
    reselect(Count() - int64_t(moved.size()), Count() - 1);
}

// With shapes 0 to 4 and the list 3, 1, the order becomes 1, 3, 0, 2, 4, and places 0 and 1 are
// selected afterwards.
void AnnotationModel::MoveSelectedObjectsToBottom()
{
    std::vector<int64_t> moved;
    for (int64_t index : mSelectedObjectsIDArray)
        if (valid(index) && std::find(moved.begin(), moved.end(), index) == moved.end())
            moved.push_back(index);
    if (moved.empty())
        return;
    // Each one goes in below the ones moved before it: the list's order reversed.
    std::vector<int64_t> order(moved.rbegin(), moved.rend());
    for (int64_t i = 0; i < Count(); ++i)
        if (std::find(moved.begin(), moved.end(), i) == moved.end())
            order.push_back(i);
    mLayer.Objects.Reorder(order);
    std::vector<GraphicObjectAttributes> attributes;
    for (int64_t i : order)
        attributes.push_back(mLayer.Attributes[size_t(i)]);
    mLayer.Attributes = std::move(attributes);
    reselect(0, int64_t(moved.size()) - 1);
}

void AnnotationModel::NudgeSelected(double dx, double dy)
{
    forSelected([dx, dy](Object2D& o) { o.MoveTo(o.X + dx, o.Y + dy); });
    UpdateHitTestMap();
}

void AnnotationModel::DeleteSelected()
{
    std::vector<int64_t> doomed;
    for (int64_t index : mSelectedObjectsIDArray)
        if (valid(index))
            doomed.push_back(index);
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    // Removing from the highest index down keeps the remaining ones right. For 1 and 3, taking out
    // 1 first would make 3 name the shape that was 4. Duplicates are dropped above, since a second
    // removal would hit a neighbour.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        mLayer.Objects.Remove(*it);
        mLayer.Attributes.erase(mLayer.Attributes.begin() + std::ptrdiff_t(*it));
    }
    ClearSelection();
    UpdateHitTestMap();
}

// ---------------------------------------------------------------- adding

void AnnotationModel::AddText(const QString& text, int64_t x, int64_t y, int64_t channel)
{
    auto shape = std::make_unique<StringShape>();
    shape->X = double(x);
    shape->Y = double(y);
    shape->Border = 100;
    shape->BorderColor = mCurrentForeColour;
    shape->BorderWidth = double(mCurrentLineWeight);
    shape->Fill = 100;
    shape->FillColor = mCurrentForeColour;
    shape->Text = text;
    shape->TextFont = QStringLiteral("Helvetica");
    shape->TextSize = double(mCurrentFontSize);
    shape->Bold = true;
    mLayer.Objects.Append(std::move(shape));
    // Joins the selection before its record exists, so grouping brings in no one else.
    UpdateSelection(Count() - 1, true);
    mLayer.Attributes.push_back({false, false, 0, AnnotationKind::kObjectTypeText, channel});
    UpdateHitTestMap();
}

void AnnotationModel::AddPool(int64_t width, int64_t height, int64_t x, int64_t y, int64_t channel)
{
    auto shape = std::make_unique<OvalShape>();
    shape->X = double(x);
    shape->Y = double(y);
    shape->Width = double(width);
    shape->Height = double(height);
    shape->Border = 100;
    shape->BorderColor = mCurrentForeColour;
    shape->BorderWidth = double(mCurrentLineWeight);
    shape->Fill = 0;
    shape->FillColor = mCurrentForeColour;
    mLayer.Objects.Append(std::move(shape));
    // As in AddText, the shape is listed before its record exists, so its channel mates are not
    // selected along with it.
    UpdateSelection(Count() - 1, true);
    mLayer.Attributes.push_back({false, false, 0, AnnotationKind::kObjectTypeOval, channel});
    UpdateHitTestMap();
}

// Takes ownership of the shape and ignores null. Shape and record arrive together here, so with
// grouping on, the selection made next also brings in the other shapes of that channel.
void AnnotationModel::Commit(std::unique_ptr<Object2D> object, const GraphicObjectAttributes& attributes)
{
    if (!object)
        return;
    mLayer.Append(std::move(object), attributes);
    SelectTopObject();
}

// ---------------------------------------------------------------- hit test

void AnnotationModel::UpdateHitTestMap()
{
    const int64_t w = mWidth, h = mHeight;
    mObjectHitTestMap.assign(size_t(w * h), -1);
    if (mOffscreenPicture.isNull())
        mOffscreenPicture = QImage(mWidth, mHeight, QImage::Format_RGB32);
    QPainter g(&mOffscreenPicture);
    const FwColor black(0, 0, 0);
    // Shapes go from bottom to top and each overwrites the cells of those below, so a pixel ends
    // up naming the topmost shape there.
    for (int64_t i = 0; i < mLayer.Count(); ++i) {
        const Object2D* o = mLayer.Objects.Item(i);
        // The whole canvas is the fallback for shapes that get no tighter bounds below.
        ScanRect r{0, 0, w - 1, h - 1};
        std::unique_ptr<Object2D> drawn;
        if (const auto* text = dynamic_cast<const StringShape*>(o)) {
            // The whole box counts, gaps between letters included. Its height
            // is the text's as it would wrap across the whole canvas.
            const double tw = modTextMeasure::StringShapeWidth(*text);
            double th = 0;
            {
                // The measuring font is set up on the shared painter, so its state is saved first.
                // The block ends `measure` before the state is restored.
                g.save();
                QPainterGraphics measure(g);
                measure.TextFont(text->TextFont);
                measure.TextSize(text->TextSize);
                measure.Bold(text->Bold);
                measure.Italic(text->Italic);
                measure.Underline(text->Underline);
                th = measure.WrappedTextHeight(text->Text, double(mWidth));
            }
            g.restore();
            auto box = std::make_unique<RectShape>();
            box->X = text->X;
            // The box is placed by its centre while the text's Y is taken as its lower edge: at Y
            // 100 and height 20, the box is centred on 90 and covers 80 to 100.
            box->Y = text->Y - th / 2;
            box->Rotation = text->Rotation;
            box->Width = tw;
            box->Height = th;
            box->Fill = 100;
            box->FillColor = black;
            r = {trunc64(box->X - tw / 2), trunc64(box->Y - th / 2), trunc64(box->X + tw / 2), trunc64(box->Y + th / 2)};
            drawn = std::move(box);
        } else {
            drawn = o->Clone();
            drawn->BorderColor = black;
            drawn->FillColor = black;
            drawn->BorderWidth = o->BorderWidth + 8;
            const double margin = o->BorderWidth / 2;
            if (const auto* rect = dynamic_cast<const RectShape*>(o)) {
                // A square on the longer side also covers the shape after a quarter turn. A 100 by
                // 40 rectangle centred on (200, 100) with border 4 is scanned from 148 to 252
                // across and from 48 to 152 down.
                const double half = rect->Width > rect->Height ? std::abs(rect->Width) / 2 : std::abs(rect->Height) / 2;
                r = {trunc64(double(trunc64(o->X - half)) - margin), trunc64(double(trunc64(o->Y - half)) - margin),
                     trunc64(double(trunc64(o->X + half)) + margin), trunc64(double(trunc64(o->Y + half)) + margin)};
            } else if (const auto* line = dynamic_cast<const CurveShape*>(o)) {
                // The ends can lie in any order, so they are sorted first. From (30, 80) to (10,
                // 20) with border 4, the scan covers 8 to 32 across and 18 to 82 down.
                const int64_t l0 = trunc64(std::min(line->X, line->X2)), r0 = trunc64(std::max(line->X, line->X2));
                const int64_t t0 = trunc64(std::min(line->Y, line->Y2)), b0 = trunc64(std::max(line->Y, line->Y2));
                r = {trunc64(double(l0) - margin), trunc64(double(t0) - margin), trunc64(double(r0) + margin),
                     trunc64(double(b0) + margin)};
            }
        }
        r.left = std::max<int64_t>(r.left, 0);
        r.top = std::max<int64_t>(r.top, 0);
        r.right = std::min(r.right, w - 1);
        r.bottom = std::min(r.bottom, h - 1);
        // Clamping a shape that lies wholly outside the canvas leaves the bounds crossed: on a
        // canvas 100 wide, 120 to 140 becomes 120 to 99.
        if (r.left > r.right || r.top > r.bottom)
            continue;
        // Only the scan rectangle is read, so only it needs clearing.
        const QRect scan(int(r.left), int(r.top), int(r.right - r.left + 1), int(r.bottom - r.top + 1));
        g.fillRect(scan, Qt::white);
        g.save();
        g.setClipRect(scan);
        Draw(g, *drawn);
        g.restore();
        for (int64_t y = r.top; y <= r.bottom; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(mOffscreenPicture.constScanLine(int(y)));
            for (int64_t x = r.left; x <= r.right; ++x) {
                const QRgb p = line[x];
                // Black on white counts only where it is more than about half opaque: 40 percent
                // leaves about 153 and misses, 60 percent leaves about 102 and hits.
                if (qRed(p) < 127 && qGreen(p) < 127 && qBlue(p) < 127)
                    mObjectHitTestMap[size_t(y * w + x)] = int32_t(i);
            }
        }
    }
}

int64_t AnnotationModel::HitAt(int64_t x, int64_t y) const
{
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return -1;
    const int64_t id = mObjectHitTestMap[size_t(y * mWidth + x)];
    // The map may be older than the layer, so a cell naming an index that is no longer valid
    // counts as empty.
    return valid(id) ? id : -1;
}

// A miss drops the whole selection, even with shift held. A hit always makes the shape current,
// also when shift has just taken it out of the list.
int64_t AnnotationModel::TestHitMap(int64_t x, int64_t y, bool shift)
{
    const int64_t id = HitAt(x, y);
    if (id < 0) {
        ClearSelection();
        return -1;
    }
    mSelectedObjectID = id;
    UpdateSelection(id, shift);
    return id;
}
