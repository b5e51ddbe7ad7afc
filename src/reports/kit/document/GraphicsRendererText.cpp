// GraphicsRenderer: text items (wrapping, alignment, justification, cutting).
#include "reports/kit/document/GraphicsRenderer.h"

#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/document/View.h"
#include "platform/runtime/DebugLog.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/graphics/MeasureGraphics.h"

#include <cmath>
#include <limits>

namespace RKT_Doriza {

namespace {

// trimmed strips line ends as well as spaces, so a line holding nothing but a line end counts as
// blank.
bool isBlank(const QString& line) { return line.trimmed().isEmpty(); }

bool hasLineEnd(const QString& line) { return line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')); }

// Where a line of `lineWidth` pixels starts in the box at x, w wide.
int64_t lineStart(const QString& align, int64_t x, int64_t w, double lineWidth)
{
    // Rounding the width up keeps the line's end inside the right edge: x 10, w 100 and a width of
    // 40.2 start the line at 69, so it ends at 109.2.
    if (align.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0)
        return x + w - SaturatedInteger(std::ceil(lineWidth));
    // With x 10, w 100 and a width of 41, the offset 29.5 rounds to 30 and the line starts at 40.
    if (align.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0)
        return x + SaturatedInteger(std::round(double(w) / 2 - lineWidth / 2)); // halves away from zero
    // Every other alignment starts at the left edge, "justify" and an empty value included.
    return x;
}

} // namespace

// Sets everything but the size, which callers set themselves because it differs by use: PlainText
// gives the target a scaled size and the measuring context an unscaled one.
void GraphicsRenderer::ApplyTextStyle(FwGraphics& graphics, const StyleSetPtr& style) const
{
    graphics.Bold(ToBoolean(LookupStyleValue(style, QStringLiteral("TextBold"), false, &m_aroStyle)));
    graphics.Italic(ToBoolean(LookupStyleValue(style, QStringLiteral("TextItalic"), false, &m_aroStyle)));
    graphics.ForeColor(
        ToColor(LookupStyleValue(style, QStringLiteral("TextColor"), ColorValue(FwColor()), &m_aroStyle)).ToQColor());
    graphics.Underline(ToBoolean(LookupStyleValue(style, QStringLiteral("TextUnderline"), false, &m_aroStyle)));
    graphics.TextFont(ToText(LookupStyleValue(style, QStringLiteral("TextFont"), QStringLiteral("Arial"), &m_aroStyle)));
}

void GraphicsRenderer::PlainText(const TextItemPtr& item, const ViewPtr& view)
{
    const Box box = OutputBounds(view, Required(item)->Bounds());
    if (box.Empty())
        return;
    FwGraphics& graphics = target();
    const StyleSetPtr style = item->Style();
    ApplyTextStyle(graphics, style);
    const double styleSize = ToDouble(LookupStyleValue(style, QStringLiteral("TextSize"), 13.0, &m_aroStyle));
    // A product that is infinite or not a number becomes 0 and so ends at the size test below.
    // Text under one pixel is not drawn: TextSize 13 at Scale 0.04 gives 0.52.
    double size = styleSize * view->Scale;
    if (!std::isfinite(size))
        size = 0;
    // Report text sizes are view pixels: Scale pixels per point.
    graphics.TextUnit(FwGraphics::kTextUnitPixel);
    graphics.TextSize(float(size)); // the context keeps a single-precision size
    if (graphics.TextSize() < 1)
        return;
    const QColor color
        = ToColor(LookupStyleValue(style, QStringLiteral("TextColor"), ColorValue(FwColor()), &m_aroStyle)).ToQColor();
    const QString align = ToText(LookupStyleValue(style, QStringLiteral("TextAlign"), QString(), &m_aroStyle));
    const bool justify = align.compare(QLatin1String("justify"), Qt::CaseInsensitive) == 0;
    const QString text = ToUTF8(item->Text());
    const double textWidth = graphics.TextWidth(text);
    // This is the exact scaled width, while w is the box widened to whole pixels. Wrapping is
    // decided by the first, alignment and clipping by the second.
    const double wrapLimit = item->Width() * view->Scale;
    const double x = double(box.x), y = double(box.y), w = double(box.w), h = double(box.h);

    // Text that fits as one piece, or that must not wrap, skips this branch and is cut by
    // FitTextToWidth instead.
    if (item->WrapLines() && textWidth > wrapLimit) {
        const QStringList lines = TextParagraphCalculate(*item, view->Scale);
        int64_t runningTop = box.y;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const double lineWidth = graphics.TextWidth(line);
            int64_t lineX = lineStart(align, box.x, box.w, lineWidth);
            if (lineX < 0)
                lineX = box.x;
            // Positions inside the clip count from the box's corner, which is why box.x and box.y
            // are subtracted from the line's position below.
            std::unique_ptr<FwGraphics> clip = graphics.Clip(x, y, w, h);
            clip->ForeColor(color);
            // The last line and a line before a blank one keep their natural spacing, so the end
            // of a paragraph is not pulled apart: of the lines A, B, blank, C, A is spread while B
            // and C are not.
            const bool justified = justify && i + 1 < lines.size() && !isBlank(lines[i + 1]);
            const double baseline = graphics.TextAscent() + double(runningTop - box.y);
            // A line that fits is one line whatever the wrap width: drawn and
            // measured as such, without laying it out again.
            const bool oneLine = !hasLineEnd(line);
            if (justified)
                TextJustify(*clip, line, lineX - box.x, SaturatedInteger(baseline), box.w);
            else
                clip->DrawString(line, double(lineX - box.x), baseline, oneLine && lineWidth <= w ? 0 : w, false);
            // A line wider than the limit, such as one long word, advances by the height of its
            // wrapped rows, so that the next line starts below them.
            const double lineHeight
                = oneLine && lineWidth <= wrapLimit ? graphics.TextHeight() : graphics.WrappedTextHeight(line, wrapLimit);
            runningTop = SaturatedInteger(double(runningTop) + lineHeight);
        }
        return;
    }

    // textWidth belongs to the uncut text, so with right or center alignment a text too wide for
    // the box would start left of it: x 10, w 50 and a width of 80 give -20, which is pulled back
    // to 10.
    int64_t lineX = lineStart(align, box.x, box.w, textWidth);
    if (lineX < box.x)
        lineX = box.x;
    // Created on first use and kept for later items, so style and size are set again each time;
    // otherwise the previous item's font would decide the cut.
    if (!m_pict)
        m_pict = std::make_unique<MeasureGraphics>();
    ApplyTextStyle(*m_pict, style);
    m_pict->TextSize(styleSize);
    // Size and width are both unscaled here, so the place where the text is cut does not depend on
    // the view's Scale.
    const QString fitted = FitTextToWidth(*m_pict, item->Text(), item->Width());
    std::unique_ptr<FwGraphics> clip = graphics.Clip(x, y, w, h);
    clip->ForeColor(color);
    if (justify)
        TextJustify(*clip, fitted, lineX - box.x, SaturatedInteger(graphics.TextAscent()), box.w);
    else
        clip->DrawString(fitted, double(lineX - box.x), graphics.TextAscent(), w, false);
}

QStringList GraphicsRenderer::TextParagraphCalculate(const TextItem& item, double scale)
{
    // Measures with the size already on the target, so the caller must set the scaled TextSize
    // first, as PlainText does.
    FwGraphics& graphics = target();
    ApplyTextStyle(graphics, item.Style());
    const double limit = item.Width() * scale;
    QStringList lines;
    QStringList current;
    for (const QString& word : TextSplitStringHotfix(item.Text(), QStringLiteral(" "))) {
        current.append(word);
        // Words are added until the line gets too wide; the last one then moves to the next line.
        // If "aaa bbb" fits but "aaa bbb ccc" does not, "aaa bbb" is stored and "ccc" begins the
        // next. A lone word is never taken back, so an overlong one gets a line of its own instead
        // of leaving an empty one.
        if (current.size() > 1 && graphics.TextWidth(current.join(QLatin1Char(' '))) > limit) {
            current.removeLast();
            lines.append(current.join(QLatin1Char(' ')).trimmed());
            current = QStringList{word};
        }
    }
    // The loop always leaves its last words pending. An empty text has no words and yields one
    // empty line.
    lines.append(current.join(QLatin1Char(' ')).trimmed());

    // Hard line ends split the built lines afterwards, last line first.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString line = lines[i];
        if (!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')))
            continue;
        QStringList parts = TextSplitStringHotfix(FwGraphics::UnifyLineEnds(line), QStringLiteral("\n"));
        for (QString& part : parts)
            if (isBlank(part))
                part = kEndOfLine;
        // Going backward, the inserted parts land at or behind the current index, so they are not
        // visited again and the indexes still to come stay valid. "a\n\nb" becomes a, kEndOfLine
        // and b.
        lines.removeAt(i);
        for (qsizetype k = 0; k < parts.size(); ++k)
            lines.insert(i + k, parts[k]);
    }
    return lines;
}

void GraphicsRenderer::TextJustify(FwGraphics& g, const QString& text, int64_t x, int64_t y, int64_t width)
{
    if (text.isEmpty())
        return;
    const QStringList words = text.split(QLatin1Char(' '));
    std::vector<double> widths;
    double sum = 0;
    for (const QString& word : words) {
        widths.push_back(g.TextWidth(word));
        sum += widths.back();
    }
    // The room left over is shared equally between the words: widths 30, 20 and 10 in 100 leave
    // 40, so each gap is 20 and the words start at 0, 50 and 90 from x.
    const double room = double(width) - sum;
    double gap;
    if (words.size() > 1)
        gap = room / double(words.size() - 1);
    else
        gap = room < 0 ? -std::numeric_limits<double>::infinity() : 0; // a lone word that fits starts the line
    if (gap < 0) {
        DebugLog::write(QStringLiteral("Not enough space to draw the string \"%1\" in %2 points.").arg(text, PlainNumber(gap)));
        g.DrawString(text, double(x), double(y), double(width), false);
        return;
    }
    double pen = double(x);
    for (qsizetype i = 0; i < words.size(); ++i) {
        g.DrawString(words[i], pen, double(y), 0, false);
        pen += widths[size_t(i)] + gap;
    }
}

QString GraphicsRenderer::FitTextToWidth(FwGraphics& g, const QString& text, double width)
{
    QStringList lines = FwGraphics::UnifyLineEnds(text).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const double lineWidth = g.TextWidth(line);
        if (width >= lineWidth)
            continue;
        const qsizetype n = line.size();
        // The average character width gives a first guess, which the loops then correct one
        // character at a time: 20 characters measuring 200 in a width of 90 start at 9. The clamp
        // keeps the count within the line.
        qsizetype guess = std::clamp<qsizetype>(qsizetype(SaturatedInteger(width / (lineWidth / double(n)))), 0, n);
        const auto fits = [&](qsizetype count) { return width >= g.TextWidth(line.left(count)); };
        if (!fits(guess)) {
            while (guess > 0 && !fits(guess))
                --guess;
        } else {
            while (guess < n && fits(guess + 1))
                ++guess;
        }
        QString prefix = line.left(guess);
        // The break character itself is kept, so "alpha beta-gam" becomes "alpha beta-". Without
        // one the prefix stays cut in mid-word. What follows the cut is dropped, not moved to
        // another line.
        for (qsizetype i = prefix.size() - 1; i >= 0; --i) {
            const QChar c = prefix[i];
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('-')) {
                prefix.truncate(i + 1);
                break;
            }
        }
        line = prefix;
    }
    return lines.join(kEndOfLine);
}

QStringList GraphicsRenderer::TextSplitStringHotfix(const QString& text, const QString& separator)
{
    const QString utf8 = ToUTF8(text);
    // QString::split would turn an empty text into a list with one empty string, so this case is
    // answered separately.
    if (utf8.isEmpty())
        return {};
    return utf8.split(separator);
}

} // namespace RKT_Doriza
