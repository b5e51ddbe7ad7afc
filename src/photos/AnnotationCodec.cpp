/*
 * Turns annotation shapes into comma-separated text records and back. Writing goes from WriteFull
 * through WriteSelection to WriteRecord, which picks the record kind from the shape's C++ type;
 * reading goes from ReadFull or ReadSelection through SplitLines to ReadRecord, which picks the
 * shape from the first field. A record is a head of fourteen fields, then the fields of its kind,
 * then the arrow data and the associated identifier, so writer and reader must agree on each
 * position.
 */
#include "photos/AnnotationCodec.h"

#include "platform/FwText.h"
#include "platform/StringShape.h"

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
    // Number and Boolean both read through this bounds check, so a field number past the end, even
    // one computed from a count in the line, gives an empty string instead of an invalid access.
    QString Text(int64_t n) const { return n >= 1 && n <= Size() ? mFields[qsizetype(n - 1)] : QString(); }
    double Number(int64_t n) const
    {
        // std::clamp lets NaN through and casting NaN to an integer is undefined, so non-finite
        // values become 0 here, before Integer converts them.
        const double v = Val(Text(n));
        return std::isfinite(v) ? v : 0.0;
    }
    // Truncated toward zero and held to the 64-bit range.
    int64_t Integer(int64_t n) const
    {
        const double v = Number(n);
        // Lies just under 2^63 (about 9.223e18), so the cast stays defined for a field such as
        // 1e30.
        constexpr double kLimit = 9.2e18;
        return int64_t(std::clamp(v, -kLimit, kLimit));
    }
    bool Boolean(int64_t n) const { return Text(n).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0; }
    // The clamp comes before the narrowing cast, so 300 gives 255 instead of wrapping to 44.
    uint8_t Channel(int64_t n) const { return uint8_t(std::clamp<int64_t>(Integer(n), 0, 255)); }
    FwColor Colour(int64_t first) const { return FwColor(Channel(first), Channel(first + 1), Channel(first + 2)); }

private:
    QStringList mFields;
};

void appendColour(QString& out, const FwColor& c)
{
    out += Str(int64_t(c.Red())) + kComma + Str(int64_t(c.Green())) + kComma + Str(int64_t(c.Blue())) + kComma;
}

// Field 1 is the kind code. A colour takes three fields, so BorderColor fills 5 to 7 and
// BorderWidth follows at 8. The order mirrors WriteRecord; the fields of each kind start at 15.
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

// The identifier comes last, so its position depends on the kind: field 20 for lines, ovals and
// rectangles, 24 for text, and 19 + 4n for a freehand figure of n segments. ReadRecord relies on
// these numbers.
QString WriteRecord(const Object2D& o, const GraphicObjectAttributes& a)
{
    QString own;
    int64_t code = 0;
    // The order of these tests matters: an OvalShape is also a RectShape, so testing for the
    // rectangle first would write ovals as rectangles.
    if (const auto* line = dynamic_cast<const CurveShape*>(&o)) {
        code = AnnotationKind::kObjectTypeLine;
        own = Str(line->X2) + kComma + Str(line->Y2) + kComma;
    } else if (const auto* oval = dynamic_cast<const OvalShape*>(&o)) {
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
        return {};
    }
    QString out = Str(code) + kComma + Str(o.X) + kComma + Str(o.Y) + kComma + Str(o.Border) + kComma;
    appendColour(out, o.BorderColor);
    out += Str(o.BorderWidth) + kComma + Str(o.Fill) + kComma;
    appendColour(out, o.FillColor);
    out += Str(o.Rotation) + kComma + Str(o.Scale) + kComma + own;
    // Written for each kind to keep the tail uniform, though ReadRecord takes the arrow values
    // back only for lines.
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
    // The shorter of the two lists bounds the loop, so the attribute index stays valid even if
    // shapes and attributes have got out of step.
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
    // CR LF must be folded first. Replacing CR alone first would make two line ends of each pair,
    // and ReadFull, which goes by line number, would take the canvas size for the adjustment.
    t.replace(kLineEnd, QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

bool ReadRecord(const QString& line, AnnotationLayer& into)
{
    if (line.isEmpty())
        return false;
    const Fields f(line);
    const int64_t code = f.Integer(1);
    GraphicObjectAttributes attributes;
    attributes.mObjectType = code;
    std::unique_ptr<Object2D> object;
    switch (code) {
    case AnnotationKind::kObjectTypeLine: {
        auto shape = std::make_unique<CurveShape>();
        shape->Order = 0;
        readHead(f, *shape);
        shape->X2 = f.Number(15);
        shape->Y2 = f.Number(16);
        attributes.mArrowSize = f.Integer(17);
        attributes.mHasStartArrow = f.Boolean(18);
        attributes.mHasEndArrow = f.Boolean(19);
        attributes.mAssociatedIdentifier = f.Integer(20);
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
        readHead(f, *shape);
        shape->Width = f.Number(15);
        shape->Height = f.Number(16);
        attributes.mAssociatedIdentifier = f.Integer(20);
        object = std::move(shape);
        break;
    }
    case AnnotationKind::kObjectTypeText: {
        auto shape = std::make_unique<StringShape>();
        readHead(f, *shape);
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
        // The 2^40 cap on the claimed count keeps 4 * n far from 64-bit overflow. A segment is
        // read when its first field exists, and any of its other fields that are missing read as
        // 0.
        auto shape = std::make_unique<FigureShape>();
        readHead(f, *shape);
        // The count is the line's claim; segments come only from fields it holds.
        const int64_t n = std::max<int64_t>(0, std::min<int64_t>(f.Integer(15), int64_t(1) << 40));
        for (int64_t k = 0; k < n && 16 + 4 * k <= f.Size(); ++k)
            shape->AddLine(coordinate(f, 16 + 4 * k), coordinate(f, 17 + 4 * k), coordinate(f, 18 + 4 * k),
                           coordinate(f, 19 + 4 * k));
        // Counted from the claimed number of segments: with n = 2 they fill fields 16 to 23, the
        // arrow data 24 to 26, and the identifier is field 27.
        attributes.mAssociatedIdentifier = f.Integer(19 + 4 * n);
        object = std::move(shape);
        break;
    }
    default: return false;
    }
    // Reached only for a known kind, so a failed read leaves the layer untouched.
    into.Append(std::move(object), attributes);
    return true;
}

int64_t ReadFull(const QString& text, AnnotationLayer& into, PhotoAdjustment& adjustment)
{
    const QStringList lines = SplitLines(text);
    int64_t added = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < 2)
            continue;
        if (i == 2) {
            // A text with fewer than three lines never gets here and leaves the caller's
            // adjustment as it was; an empty third line resets it to 0, 0 and False.
            const Fields f(lines[i]);
            adjustment.Brightness = f.Integer(1);
            adjustment.Contrast = f.Integer(2);
            adjustment.GreyScale = f.Boolean(3);
            continue;
        }
        added += ReadRecord(lines[i], into) ? 1 : 0;
    }
    return added;
}

int64_t ReadSelection(const QString& text, AnnotationLayer& into)
{
    int64_t added = 0;
    // Starts at the first line, so the header lines of a full text would be parsed as records
    // here.
    for (const QString& line : SplitLines(text))
        added += ReadRecord(line, into) ? 1 : 0;
    return added;
}

bool HasChannel(const QString& text, int64_t channel)
{
    // Parses into a scratch layer, so the answer follows the same skipping and defaults as
    // ReadFull. A record too short to hold an identifier counts as channel 0.
    AnnotationLayer layer;
    PhotoAdjustment ignored;
    ReadFull(text, layer, ignored);
    return std::any_of(layer.Attributes.begin(), layer.Attributes.end(),
                       [channel](const GraphicObjectAttributes& a) { return a.mAssociatedIdentifier == channel; });
}

} // namespace AnnotationCodec
