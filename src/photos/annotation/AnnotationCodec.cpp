/*
 * Converts annotation shapes to comma-separated records and back, in two reading modes that share
 * readRecord. ReadFull and ReadSelection pass no placement and keep the stored coordinates and
 * arrow attributes. ReadDisplay takes a placement from the canvas size on the second line, before
 * any record is read, then moves and scales the shapes onto a target and turns arrowheads into
 * separate figures. Writer and reader agree only by field position, so a change to one needs the
 * same change in the other.
 */
#include "photos/annotation/AnnotationCodec.h"

#include "platform/text/FwText.h"
#include "platform/graphics/StringShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace AnnotationCodec {

using fw::Str;
using fw::Val;

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QChar kComma = QLatin1Char(',');

QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// A record's fields, counted from 1; a field the line lacks reads empty.
class Fields {
public:
    explicit Fields(const QString& line) : mFields(line.split(kComma)) {}

    int64_t Size() const { return mFields.size(); }
    // Field numbers may be computed from a count the line merely claims, so they can lie far past
    // the end; those read as empty.
    QString Text(int64_t n) const { return n >= 1 && n <= Size() ? mFields[qsizetype(n - 1)] : QString(); }
    double Number(int64_t n) const
    {
        const double v = Val(Text(n));
        return std::isfinite(v) ? v : 0.0;
    }
    // Truncated toward zero and held to the 64-bit range.
    int64_t Integer(int64_t n) const
    {
        // Number has already turned NaN and infinity into 0, which matters because NaN would pass
        // through the clamp and make the cast undefined.
        const double v = Number(n);
        constexpr double kLimit = 9.2e18;
        return int64_t(std::clamp(v, -kLimit, kLimit));
    }
    bool Boolean(int64_t n) const { return Text(n).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0; }
    uint8_t Channel(int64_t n) const { return uint8_t(std::clamp<int64_t>(Integer(n), 0, 255)); }
    FwColor Colour(int64_t first) const { return FwColor(Channel(first), Channel(first + 1), Channel(first + 2)); }

private:
    QStringList mFields;
};

// Leaves a trailing comma, so the caller can append the next field directly.
void appendColour(QString& out, const FwColor& c)
{
    out += Str(int64_t(c.Red())) + kComma + Str(int64_t(c.Green())) + kComma + Str(int64_t(c.Blue())) + kComma;
}

// Fills fields 2 to 14 of any kind with stored values; moving and scaling them is left to
// readRecord. Each colour spans three fields, which is why the numbers jump from 5 to 8 and from
// 10 to 13.
void readHead(const Fields& f, Object2D& o)
{
    o.X = f.Number(2);
    o.Y = f.Number(3);
    o.Border = f.Number(4);
    o.BorderColor = f.Colour(5);
    o.BorderWidth = f.Number(8);
    o.Fill = f.Number(9);
    o.FillColor = f.Colour(10);
    o.Rotation = f.Number(13);
    o.Scale = f.Number(14);
}

float coordinate(const Fields& f, int64_t n)
{
    // Whole numbers, as the segments were stored; held to what a float can carry.
    return float(std::clamp<int64_t>(f.Integer(n), -16777216, 16777216));
}

} // namespace

// Chooses the kind from the shape's C++ type and not from mObjectType. An arrowhead made by
// ReadDisplay is a FigureShape and would therefore be written as a freehand record, so a layer
// read for display does not write back to the text it came from.
QString WriteRecord(const Object2D& o, const GraphicObjectAttributes& a)
{
    QString own;
    int64_t code = 0;
    if (const auto* line = dynamic_cast<const CurveShape*>(&o)) {
        code = AnnotationKind::kObjectTypeLine;
        own = Str(line->X2) + kComma + Str(line->Y2) + kComma;
    } else if (const auto* oval = dynamic_cast<const OvalShape*>(&o)) {
        // Ovals are caught before the rectangle test because an OvalShape would pass that one too.
        code = AnnotationKind::kObjectTypeOval;
        own = Str(oval->Width) + kComma + Str(oval->Height) + kComma;
    } else if (const auto* rect = dynamic_cast<const RectShape*>(&o)) {
        code = AnnotationKind::kObjectTypeRect;
        own = Str(rect->Width) + kComma + Str(rect->Height) + kComma;
    } else if (const auto* text = dynamic_cast<const StringShape*>(&o)) {
        code = AnnotationKind::kObjectTypeText;
        own = text->Text + kComma + text->TextFont + kComma + Str(text->TextSize) + kComma + boolText(text->Bold) + kComma
              + boolText(text->Italic) + kComma + boolText(text->Underline) + kComma;
    } else if (const auto* figure = dynamic_cast<const FigureShape*>(&o)) {
        code = AnnotationKind::kObjectTypeFreeHand;
        own = Str(figure->Count()) + kComma;
        for (const FigureShape::Segment& s : figure->Segments())
            own += Str(double(s.x1)) + kComma + Str(double(s.y1)) + kComma + Str(double(s.x2)) + kComma + Str(double(s.y2))
                   + kComma;
    } else {
        // WriteSelection drops an empty record, so such a shape leaves no blank line behind.
        return {};
    }
    QString out = Str(code) + kComma + Str(o.X) + kComma + Str(o.Y) + kComma + Str(o.Border) + kComma;
    appendColour(out, o.BorderColor);
    out += Str(o.BorderWidth) + kComma + Str(o.Fill) + kComma;
    appendColour(out, o.FillColor);
    out += Str(o.Rotation) + kComma + Str(o.Scale) + kComma + own;
    out += Str(a.mArrowSize) + kComma + boolText(a.mHasStartArrow) + kComma + boolText(a.mHasEndArrow) + kComma
           + Str(a.mAssociatedIdentifier);
    return out;
}

QString WriteFull(const AnnotationLayer& layer, int64_t width, int64_t height, const PhotoAdjustment& adjustment)
{
    QString out = QStringLiteral("1") + kLineEnd + Str(width) + kComma + Str(height) + kLineEnd + Str(adjustment.Brightness)
                  + kComma + Str(adjustment.Contrast) + kComma + boolText(adjustment.GreyScale) + kLineEnd;
    out += WriteSelection(layer, [](int64_t) { return true; });
    return out;
}

QString WriteSelection(const AnnotationLayer& layer, const std::function<bool(int64_t)>& selected)
{
    QString out;
    // Guards the attribute index should the two lists differ in length.
    const int64_t count = std::min<int64_t>(layer.Count(), int64_t(layer.Attributes.size()));
    for (int64_t i = 0; i < count; ++i) {
        if (!selected(i))
            continue;
        const QString record = WriteRecord(*layer.Objects.Item(i), layer.Attributes[size_t(i)]);
        if (!record.isEmpty())
            out += record + kLineEnd;
    }
    return out;
}

QStringList SplitLines(const QString& text)
{
    QString t = text;
    // Pairs go first; otherwise each CR LF would become two line ends, and the readers, which find
    // the canvas and the adjustment by line number, would look in the wrong lines.
    t.replace(kLineEnd, QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

namespace {

// Placed values are held well inside what painting and the writer handle.
constexpr double kPlacedLimit = 1e7;

// Non-finite input has to be caught before the clamp, which would let NaN through.
double held(double v) { return std::isfinite(v) ? std::clamp(v, -kPlacedLimit, kPlacedLimit) : 0.0; }

// Limiting to 1e7 first keeps the cast defined; -3.7 gives -3.
int64_t truncated(double v) { return int64_t(std::trunc(held(v))); }

// A filled triangle of height and base `size` with its apex at (x, y), in the
// line's border colour.
std::unique_ptr<FigureShape> arrowhead(int64_t x, int64_t y, double rotation, int64_t size, const FwColor& colour)
{
    // Points are relative to the apex, so X and Y put the tip itself on the line's end. A size of
    // 10 draws (0,0) to (5,10) and on to (-5,10); unrotated, the head points towards smaller y.
    auto head = std::make_unique<FigureShape>();
    const double half = double(size) / 2.0;
    head->AddLine(0.0f, 0.0f, float(half), float(size));
    head->AddLine(float(half), float(size), float(-half), float(size));
    head->X = double(x);
    head->Y = double(y);
    head->Rotation = rotation;
    head->Fill = 100;
    head->FillColor = colour;
    head->Border = 100;
    head->BorderColor = colour;
    return head;
}

// The one record reader. Without a placement it reads the record as stored
// (the editor's form); with one, it places it and turns a line's arrowheads
// into shapes of their own.
bool readRecord(const QString& line, AnnotationLayer& into, const Placement* place)
{
    if (line.isEmpty())
        return false;
    const Fields f(line);
    const int64_t code = f.Integer(1);
    GraphicObjectAttributes attributes;
    attributes.mObjectType = code;
    const double fx = place ? place->FactorX : 1.0;
    const double fy = place ? place->FactorY : 1.0;
    const double ox = place ? place->OffsetX : 0.0;
    const double oy = place ? place->OffsetY : 0.0;
    // The offset is in stored units and so comes off before scaling: with offset 100 and factor
    // 0.5, x = 300 lands on 100. Without a placement the value passes through unlimited.
    auto placeX = [&](double x) { return place ? held((x - ox) * fx) : x; };
    auto placeY = [&](double y) { return place ? held((y - oy) * fy) : y; };
    auto head = [&](Object2D& o) {
        readHead(f, o);
        if (!place)
            return;
        o.X = placeX(o.X);
        o.Y = placeY(o.Y);
        // Text grows through Scale while its TextSize stays as stored; scaling both would apply
        // the factor twice. Its border width is left alone even when ScaleBorderWidth is set.
        if (code == AnnotationKind::kObjectTypeText)
            o.Scale = held(o.Scale * fx);
        else if (place->ScaleBorderWidth)
            o.BorderWidth = held(o.BorderWidth * fx);
    };
    std::unique_ptr<Object2D> object;
    std::unique_ptr<FigureShape> startHead;
    std::unique_ptr<FigureShape> endHead;
    switch (code) {
    case AnnotationKind::kObjectTypeLine: {
        auto shape = std::make_unique<CurveShape>();
        shape->Order = 0;
        // Must run before the arrowheads are built, since they use the placed X and Y and the
        // border colour it reads.
        head(*shape);
        shape->X2 = placeX(f.Number(15));
        shape->Y2 = placeY(f.Number(16));
        attributes.mAssociatedIdentifier = f.Integer(20);
        if (!place) {
            attributes.mArrowSize = f.Integer(17);
            attributes.mHasStartArrow = f.Boolean(18);
            attributes.mHasEndArrow = f.Boolean(19);
        } else {
            // The placed line's own attributes keep their default arrow values; size and flags go
            // into the separate head figures instead.
            const int64_t size = truncated(f.Number(17) * fx);
            // Both ends are cut to whole numbers after placing, and position and angle of the
            // heads come from these. For a line from (0,0) to (10,0) the start head is turned by
            // -pi/2 and the end head by pi/2, so they point away from each other.
            const int64_t x1 = truncated(shape->X), y1 = truncated(shape->Y);
            const int64_t x2 = truncated(shape->X2), y2 = truncated(shape->Y2);
            if (f.Boolean(18))
                startHead = arrowhead(x1, y1, std::atan2(double(x1 - x2), double(y2 - y1)), size, shape->BorderColor);
            if (f.Boolean(19))
                endHead = arrowhead(x2, y2, std::atan2(double(x2 - x1), double(y1 - y2)), size, shape->BorderColor);
        }
        object = std::move(shape);
        break;
    }
    case AnnotationKind::kObjectTypeOval:
    case AnnotationKind::kObjectTypeRect: {
        std::unique_ptr<RectShape> shape;
        if (code == AnnotationKind::kObjectTypeOval)
            shape = std::make_unique<OvalShape>();
        else
            shape = std::make_unique<RectShape>();
        head(*shape);
        // Width and height are lengths, so they take the factor but not the offset.
        shape->Width = place ? held(f.Number(15) * fx) : f.Number(15);
        shape->Height = place ? held(f.Number(16) * fy) : f.Number(16);
        attributes.mAssociatedIdentifier = f.Integer(20);
        object = std::move(shape);
        break;
    }
    case AnnotationKind::kObjectTypeText: {
        auto shape = std::make_unique<StringShape>();
        head(*shape);
        shape->Text = f.Text(15);
        shape->TextFont = f.Text(16);
        shape->TextSize = f.Number(17);
        shape->Bold = f.Boolean(18);
        shape->Italic = f.Boolean(19);
        shape->Underline = f.Boolean(20);
        attributes.mAssociatedIdentifier = f.Integer(24);
        object = std::move(shape);
        break;
    }
    case AnnotationKind::kObjectTypeFreeHand: {
        auto shape = std::make_unique<FigureShape>();
        head(*shape);
        // The count is the line's claim; segments come only from fields it holds.
        const int64_t n = std::max<int64_t>(0, std::min<int64_t>(f.Integer(15), int64_t(1) << 40));
        // Segment points are measured from the figure's position, so they
        // scale but never move by the centring offset.
        auto point = [&](int64_t field, double factor) {
            return place ? float(truncated(f.Number(field) * factor)) : coordinate(f, field);
        };
        int64_t k = 0;
        // Runs while a segment's first field exists. With a claim of 5 and a line of 20 fields it
        // reads k = 0 and k = 1, the second having only field 20 and zeros for the rest, and stops
        // at k = 2.
        for (; k < n && 16 + 4 * k <= f.Size(); ++k)
            shape->AddLine(point(16 + 4 * k, fx), point(17 + 4 * k, fy), point(18 + 4 * k, fx), point(19 + 4 * k, fy));
        // However many claimed segments are missing, just one zero-length segment is added.
        if (place && place->PadClaimedSegments && k < n)
            shape->AddLine(0.0f, 0.0f, 0.0f, 0.0f);
        // Goes by the claimed count, not by the segments read, so a line shorter than its claim
        // yields identifier 0.
        attributes.mAssociatedIdentifier = f.Integer(19 + 4 * n);
        object = std::move(shape);
        break;
    }
    default: return false;
    }
    into.Append(std::move(object), attributes);
    // Heads follow their line in the layer and carry its identifier, so a search by identifier
    // finds all three. Their recorded type is the line's, although the shapes are figures.
    GraphicObjectAttributes headAttributes;
    headAttributes.mObjectType = AnnotationKind::kObjectTypeLine;
    headAttributes.mAssociatedIdentifier = attributes.mAssociatedIdentifier;
    if (startHead)
        into.Append(std::move(startHead), headAttributes);
    if (endHead)
        into.Append(std::move(endHead), headAttributes);
    return true;
}

bool usableSize(double v) { return std::isfinite(v) && v > 0; }

} // namespace

bool ReadRecord(const QString& line, AnnotationLayer& into) { return readRecord(line, into, nullptr); }

Placement PlaceOnto(const DisplayTarget& target, double storedWidth, double storedHeight, QSizeF* fitted)
{
    // With Stretch each axis gets its own factor: 800 x 600 onto 400 x 400 gives 0.5 and about
    // 0.667, with no offset set.
    Placement p;
    p.ScaleBorderWidth = target.ScaleBorderWidth;
    p.PadClaimedSegments = target.PadClaimedSegments;
    const double w = double(target.Width);
    const double h = double(target.Height);
    // Set before the early returns, so the caller gets the target's size for Stretch and for
    // unusable sizes as well.
    if (fitted)
        *fitted = QSizeF(w, h);
    // Rules out division by zero below; a canvas line with missing numbers arrives here as 0.
    if (!usableSize(storedWidth) || !usableSize(storedHeight) || !usableSize(w) || !usableSize(h))
        return p;
    if (target.Map == DisplayTarget::Mapping::Stretch) {
        p.FactorX = w / storedWidth;
        p.FactorY = h / storedHeight;
        return p;
    }
    // Finds the largest centred area of the stored canvas that has the target's proportions. For
    // 800 x 600 onto 400 x 400, s is 1.5, the area 600 x 600, the factor 400/600 on both axes and
    // OffsetX 100, so x = 100 maps to 0 and x = 700 to 400. What lies outside the area falls
    // beyond the target's edges.
    const double s = std::min(storedWidth / w, storedHeight / h);
    const double fw = w * s;
    const double fh = h * s;
    p.FactorX = w / fw;
    p.FactorY = h / fh;
    p.OffsetX = (storedWidth - fw) / 2;
    p.OffsetY = (storedHeight - fh) / 2;
    if (fitted)
        *fitted = QSizeF(fw, fh);
    return p;
}

int64_t ReadDisplay(const QString& text, AnnotationLayer& into, PhotoAdjustment& adjustment, bool scaleBorderWidth,
                    const std::function<Placement(double storedWidth, double storedHeight)>& place)
{
    const QStringList lines = SplitLines(text);
    Placement placement;
    placement.ScaleBorderWidth = scaleBorderWidth;
    int64_t added = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (i == 1) {
            const Fields f(line);
            // Replaces the whole placement, including the ScaleBorderWidth set above, so a
            // callback must fill that in itself, as PlaceOnto does. It is not called for a text of
            // a single line.
            if (place)
                placement = place(f.Number(1), f.Number(2));
            continue;
        }
        if (i == 2) {
            const Fields f(line);
            adjustment.Brightness = f.Integer(1);
            adjustment.Contrast = f.Integer(2);
            adjustment.GreyScale = f.Boolean(3);
            continue;
        }
        // One line record can add up to three shapes, so the count comes from the layer's growth
        // and not from the result of readRecord.
        const int64_t before = into.Count();
        readRecord(line, into, &placement);
        added += into.Count() - before;
    }
    return added;
}

int64_t ReadDisplay(const QString& text, const DisplayTarget& target, AnnotationLayer& into, PhotoAdjustment& adjustment,
                    const std::function<void(const QSizeF& fitted)>& fitted)
{
    // The callback runs while the second line is read, so `fitted` hears the area before any shape
    // of this text is appended.
    return ReadDisplay(text, into, adjustment, target.ScaleBorderWidth, [&](double storedWidth, double storedHeight) {
        QSizeF area;
        const Placement p = PlaceOnto(target, storedWidth, storedHeight, &area);
        if (fitted)
            fitted(area);
        return p;
    });
}

int64_t ReadFull(const QString& text, AnnotationLayer& into, PhotoAdjustment& adjustment)
{
    const QStringList lines = SplitLines(text);
    int64_t added = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < 2)
            continue;
        if (i == 2) {
            const Fields f(lines[i]);
            adjustment.Brightness = f.Integer(1);
            adjustment.Contrast = f.Integer(2);
            adjustment.GreyScale = f.Boolean(3);
            continue;
        }
        // Reads without a placement, so each record adds at most one shape and arrowheads stay
        // attributes of their line.
        added += ReadRecord(lines[i], into) ? 1 : 0;
    }
    return added;
}

int64_t ReadSelection(const QString& text, AnnotationLayer& into)
{
    int64_t added = 0;
    // There is no canvas or adjustment line in this form; the first line is already a record.
    for (const QString& line : SplitLines(text))
        added += ReadRecord(line, into) ? 1 : 0;
    return added;
}

bool HasChannel(const QString& text, int64_t channel)
{
    AnnotationLayer layer;
    PhotoAdjustment ignored;
    // The full reader gives one entry per known record, at the cost of building shapes that are
    // thrown away again.
    ReadFull(text, layer, ignored);
    return std::any_of(layer.Attributes.begin(), layer.Attributes.end(),
                       [channel](const GraphicObjectAttributes& a) { return a.mAssociatedIdentifier == channel; });
}

} // namespace AnnotationCodec
