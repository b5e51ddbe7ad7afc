/*
 * Measures, draws, copies and saves a text item of a report layout. A named style fills in font,
 * emphasis, alignment and colours, while the template object supplies text, border and frame.
 * Measuring and drawing both call SetFont before WrapTextLines, because line widths depend on the
 * font set on the context. Draw paints the content through drawContent inside a clip, then the
 * border and the base marks on the outer context. Drawing can change the item, since a Height
 * below one line is raised.
 */
#include "reports/kit/layout/PrintText.h"

#include "platform/graphics/FwGraphics.h"
#include "platform/text/FwText.h"
#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintItemProperties.h"
#include "reports/kit/layout/PrintStyle.h"
#include "reports/kit/styles/PrintKitLayoutHelpers.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace PAF_PrintKit {

using namespace PrintItemJSON;

namespace {

const QColor kHatchColor(0xD0, 0xD7, 0xFF);
constexpr uint32_t kOpaqueWhite = 0x00FFFFFFu;
constexpr uint32_t kClearWhite = 0xFFFFFFFFu;

// The shortest tail of `line` that fits `width` (the whole line when it
// fits). Widths shrink as characters are cut from the front, so the cut is
// found by halving rather than one character at a time: a long word stays
// cheap to draw.
QString fittingTail(FwGraphics& g, const QString& line, double width)
{
    if (line.isEmpty() || g.TextWidth(line) <= width)
        return line;
    // The tail from high fits and the tail from low - 1 does not; low starts at 1 because the
    // whole line was just found too wide. With 8 characters of which the last 3 fit, the cuts 4, 6
    // and 5 are tried and 5 is kept.
    qsizetype low = 1, high = line.size(); // the tail from `high` is empty, which fits
    while (low < high) {
        const qsizetype mid = low + (high - low) / 2;
        if (g.TextWidth(line.mid(mid)) <= width)
            high = mid;
        else
            low = mid + 1;
    }
    return line.mid(high);
}

} // namespace

PrintText::PrintText(IDesignCanvas* canvas) : PrintItem(canvas) { ApplyNamedStyle(QStringLiteral("DefaultStyle")); }

PrintText::PrintText(const QJsonObject& item, IDesignCanvas* canvas) : PrintItem(canvas)
{
    Border = Boolean(item, "Border");
    CanGrow = Boolean(item, "canGrow");
    Data = Text(item, "data");
    Format = Text(item, "Format");
    Locked = Boolean(item, "Locked");
    Visible = Boolean(item, "visible", true);
    WrapLines = Boolean(item, "WrapLines");
    UID(Text(item, "uid"));
    // The style is the source of font, emphasis, alignment, text colour and fill colour here; the
    // constructor reads no keys of their own for them.
    ApplyNamedStyle(Text(item, "style", QStringLiteral("DefaultStyle")));
    BorderColor = Color(item, "BorderColor", FwColor(0, 0, 0));
    BorderDouble = Boolean(item, "BorderDouble");
    BorderType = Whole(item, "BorderType");
    BorderWeight = Whole(item, "BorderWeight", 1);
    ReadFrame(*this, item);
}

void PrintText::ApplyNamedStyle(const QString& name) { ApplyStyle(*ItemStyleOrDefault(name)); }

void PrintText::ApplyStyle(const PrintStyle& style)
{
    TextFont = style.TextFont;
    TextSize = style.TextSize;
    Bold = style.Bold;
    Italic = style.Italic;
    Underline = style.Underline;
    static const char* const words[] = {"Left", "Center", "Right", "Justify"};
    // Cleared first so that an unknown word gives 0 and does not leave the alignment of an earlier
    // style. Otherwise the code is the word's index plus one: "Right" at index 2 becomes 3.
    Alignment = 0;
    for (int64_t i = 0; i < 4; ++i)
        if (fw::TextEquals(style.TextAlign, QLatin1String(words[i]))) {
            Alignment = i + 1;
            break;
        }
    ForeColor = style.TextColor;
    FillColor = style.FillColor;
    // This is the name of the style really applied, so after ApplyNamedStyle falls back to a new
    // default style, the item saves that style's name and not the one asked for.
    DorizaStyle = style.Name;
}

QMap<int64_t, QString> PrintText::BorderTypes()
{
    return {{0, QStringLiteral("Top")}, {1, QStringLiteral("Bottom")}, {2, QStringLiteral("Square")}};
}

void PrintText::SetFont(FwGraphics& g, double size) const
{
    g.Bold(Bold);
    g.Italic(Italic);
    g.Underline(Underline);
    g.TextFont(TextFont);
    // A text size counts layout units, like the item's geometry: on the design
    // canvas one unit is one pixel, so a point size at the screen's resolution
    // would draw the text larger than the item the canvas sized for it.
    g.TextUnit(FwGraphics::kTextUnitPixel);
    g.TextSize(double(float(size)));
}

// Works in unscaled layout units and leaves Height itself alone. With a line height of 15 and
// three lines, CanGrow gives 45 whatever Height is; without it a Height of 60 shrinks to 45 and a
// Height of 20 stays 20. With no line and a positive Height the result is 0, or one line height
// with CanGrow.
int64_t PrintText::CalcHeight(FwGraphics& g)
{
    SetFont(g, double(TextSize));
    const QStringList lines = WrapTextLines(g, Data, int64_t(std::trunc(Width)), -1);
    const double n = double(std::min<int64_t>(lines.size(), MaxLines));
    const double h = g.TextHeight();
    if (CanGrow)
        return int64_t(std::trunc(std::max(h, n * h)));
    if (Height > n * h)
        return int64_t(std::trunc(n * h));
    return int64_t(std::trunc(std::max(Height, h)));
}

int64_t PrintText::CalcWidth(FwGraphics& g)
{
    SetFont(g, double(TextSize));
    const QStringList lines = WrapTextLines(g, Data, int64_t(std::trunc(Width)), -1);
    if (lines.isEmpty())
        return -1;
    double m = 0;
    for (const QString& line : lines)
        m = std::trunc(std::max(m, g.TextWidth(line)));
    return int64_t(m);
}

void PrintText::Clone(const PrintItem& source)
{
    PrintItem::Clone(source);
    // The cast below is valid only for text kinds. Any other source ends the copy here, leaving
    // the text fields as they were.
    if (!IsTextKind(source.kind()))
        return;
    const auto& s = static_cast<const PrintText&>(source);
    Alignment = s.Alignment;
    Bold = s.Bold;
    Border = s.Border;
    BorderColor = s.BorderColor;
    BorderDouble = s.BorderDouble;
    BorderType = s.BorderType;
    BorderWeight = s.BorderWeight;
    CanGrow = s.CanGrow;
    Data = s.Data;
    Format = s.Format;
    Italic = s.Italic;
    MaxLines = s.MaxLines;
    DorizaStyle = s.DorizaStyle;
    TextFont = s.TextFont;
    TextSize = s.TextSize;
    Underline = s.Underline;
    WrapLines = s.WrapLines;
}

// Each loop draws one diagonal direction in steps of ten units. At width 25 the first starts at 0
// and 10 and the second at 10 and 20, so the last five units stay bare.
void PrintText::DrawHatch(FwGraphics& c)
{
    c.ForeColor(kHatchColor);
    for (double x = 0; x <= c.Width() - 10; x += 10)
        c.DrawLine(x, 0, x + 10, c.Height());
    for (double x = 10; x <= c.Width(); x += 10)
        c.DrawLine(x, 0, x - 10, c.Height());
}

void PrintText::DrawLines(FwGraphics& c, const QStringList& lines, double h, double scale, bool justifyRight) const
{
    // The y passed to DrawString is a baseline, so the ascent is added to each line's top. A line
    // height of 14.5 with an ascent of 11.6, cut to 11, puts the baselines at 11, 25 and 40.
    const double ascent = std::trunc(h - (h - c.TextAscent()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double y = std::trunc(h * double(i) + ascent);
        const double w = std::trunc(c.TextWidth(lines[i]));
        const QString shown = fittingTail(c, lines[i], Width);
        const double span = w <= Width ? w : Width;
        double x = 0;
        const bool left = Alignment == 0 || Alignment == 1 || (Alignment == 4 && !justifyRight);
        if (left)
            x = 0;
        else if (Alignment == 2)
            x = std::trunc(Width * scale / 2 - span / 2);
        else
            x = std::trunc(Width * scale - span);
        c.DrawString(shown, x, y);
    }
}

bool PrintText::drawContent(FwGraphics& c, double scale)
{
    if (!Visible) {
        DrawHatch(c);
        return false;
    }
    SetFont(c, double(TextSize) * scale);
    c.ForeColor(ForeColor.ToQColor());
    QString text = Data;
    if (text.isEmpty()) {
        // An empty constant draws no text, while the other kinds show their identifier in its
        // place.
        if (kind() == ItemKind::Constant)
            return false;
        text = UID();
    }
    QStringList lines = WrapTextLines(c, text, int64_t(std::trunc(Width * scale)), -1);
    const double h = c.TextHeight();
    double H = Height * scale;
    // At scale 2 a Height of 10 gives an H of 20; if one line needs 30, H becomes 30 and Height is
    // stored as 15.
    if (h > H) {
        H = h;
        // Kept in layout units, so drawing again at the same scale changes nothing.
        if (scale > 0)
            Height = h / scale;
    }
    if (h > 0) {
        // A line that would fit only in part is dropped: an H of 50 with lines of 15 keeps three.
        const double k = std::trunc(H / h);
        if (k < double(lines.size()))
            lines.resize(qsizetype(std::max(0.0, k)));
    }
    const uint32_t fill = FillColor.ToInteger();
    if (fill != kOpaqueWhite && fill != kClearWhite) {
        c.ForeColor(FillColor.ToQColor());
        c.FillRect(0, 0, c.Width() * scale, c.Height() * scale);
        c.ForeColor(ForeColor.ToQColor());
    }
    DrawLines(c, lines, h, scale, false);
    return true;
}

void PrintText::Draw(FwGraphics& g, double scale)
{
    // The clip ends before anything is drawn on `g` itself: a painter-backed
    // context keeps its clip for the sub-context's life.
    double layoutHeight = Height;
    bool marksOnly = false;
    {
        const std::unique_ptr<FwGraphics> c = g.Clip(Left, Top, Width, Height);
        marksOnly = !drawContent(*c, scale);
        // Read after drawContent, which may have raised Height, so that the border is placed
        // around the raised item.
        layoutHeight = Height;
    }
    if (marksOnly) {
        PrintItem::Draw(g, scale);
        return;
    }
    if (Border) {
        g.ForeColor(BorderColor.ToQColor());
        g.PenSize(double(BorderWeight));
        const double L = Left, T = Top, R = Right(), B = Top + layoutHeight, W = Width, H = layoutHeight;
        switch (BorderType) {
        case 0:
            g.DrawLine(L, T - 1, R - 1, T - 1);
            if (BorderDouble)
                g.DrawLine(L, T - 3, R - 1, T - 3);
            break;
        case 1:
            g.DrawLine(L, B, R - 1, B);
            if (BorderDouble)
                g.DrawLine(L, B + 2, R - 1, B + 2);
            break;
        case 2:
            // Moving out one unit on each side adds two to width and height. An item at 10, 20
            // sized 100 by 30 gets a rectangle at 9, 19 sized 102 by 32, and the second at 7, 17
            // sized 106 by 36.
            g.DrawRect(L - 1, T - 1, W + 2, H + 2);
            if (BorderDouble)
                g.DrawRect(L - 3, T - 3, W + 6, H + 6);
            break;
        default: break;
        }
    }
    PrintItem::Draw(g, scale);
}

OrderedJsonObject PrintText::SerializeJSON() const
{
    OrderedJsonObject o;
    const ItemKind k = kind();
    o.insert(QStringLiteral("type"), k == ItemKind::Field      ? QStringLiteral("field")
                                     : k == ItemKind::Constant ? QStringLiteral("constant")
                                                               : QStringLiteral("text"));
    o.insert(QStringLiteral("uid"), UID());
    // These keys, mixed letter case included, must match those the constructor reads, or a saved
    // value is lost on loading.
    o.insert(QStringLiteral("Border"), Border);
    o.insert(QStringLiteral("canGrow"), CanGrow);
    o.insert(QStringLiteral("data"), Data);
    o.insert(QStringLiteral("Format"), Format);
    o.insert(QStringLiteral("Locked"), Locked);
    o.insert(QStringLiteral("visible"), Visible);
    o.insert(QStringLiteral("WrapLines"), WrapLines);
    o.insert(QStringLiteral("BorderColor"), ColorText(BorderColor));
    o.insert(QStringLiteral("BorderDouble"), BorderDouble);
    o.insert(QStringLiteral("BorderType"), qint64(BorderType));
    o.insert(QStringLiteral("BorderWeight"), qint64(BorderWeight));
    o.insert(QStringLiteral("style"), DorizaStyle);
    o.insert(QStringLiteral("position"), QJsonArray{Left, Top, Width, Height});
    return o;
}

const PropertyTable& PrintText::TextProperties()
{
    using namespace ItemProperties;
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const PropertyTable table
        = Extend(BaseProperties(),
                 {Member("Alignment", &PrintText::Alignment), Member("Bold", &PrintText::Bold),
                  Member("Border", &PrintText::Border), Member("BorderColor", &PrintText::BorderColor),
                  Member("BorderDouble", &PrintText::BorderDouble), Member("BorderType", &PrintText::BorderType),
                  Member("BorderWeight", &PrintText::BorderWeight), Member("CanGrow", &PrintText::CanGrow),
                  Member("Data", &PrintText::Data), Member("Format", &PrintText::Format), Member("Italic", &PrintText::Italic),
                  Member("MaxLines", &PrintText::MaxLines), Member("DorizaStyle", &PrintText::DorizaStyle),
                  Member("TextFont", &PrintText::TextFont), Member("TextSize", &PrintText::TextSize),
                  Member("Underline", &PrintText::Underline), Member("WrapLines", &PrintText::WrapLines)});
    return table;
}

const PropertyTable& PrintText::Properties() const { return TextProperties(); }

} // namespace PAF_PrintKit
