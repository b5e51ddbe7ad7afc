/*
 * Measures how wide and high a text is drawn, and cleans up texts for display. The four public
 * measuring functions only pick font values and hand them to one helper, which splits the text
 * into lines and asks Qt's font metrics. The two text functions at the end stand apart from the
 * measuring and share nothing with it.
 */
#include "common/text/modTextMeasure.h"

#include "platform/graphics/StringShape.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <algorithm>

namespace modTextMeasure {

namespace {

struct Measure {
    double width = 0;
    double height = 0;
};

QStringList linesOf(const QString& text)
{
    // The pair must go first: replacing lone carriage returns before it would turn one Windows
    // line end into two and add an empty line to the height.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// The width is that of the widest line. An empty text still splits into one empty line, so it
// gives width 0 and the height of one line.
Measure measure(const QString& text, const QString& fontName, float size, bool bold, bool italic, bool underline)
{
    // A fresh scratch picture per call: measuring keeps nothing between calls
    // and is safe on any thread.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QFont font(fontName);
    // A size of 0 or less keeps the default size of the font object.
    if (size > 0)
        font.setPointSizeF(double(size));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    const QFontMetricsF metrics(font, &scratch);
    const QStringList lines = linesOf(text);
    Measure m;
    for (const QString& line : lines)
        m.width = std::max(m.width, metrics.horizontalAdvance(line));
    // Wrapping at the text's own width breaks lines only at its line ends.
    m.height = double(lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    return m;
}

} // namespace

double StringWidthForFont(const QString& text, const QString& fontName, int64_t fontSize, bool bold, bool italic)
{
    return measure(text, fontName, float(fontSize), bold, italic, false).width;
}

double StringHeightForFont(const QString& text, const QString& fontName, int64_t fontSize, bool bold, bool italic)
{
    return measure(text, fontName, float(fontSize), bold, italic, false).height;
}

double StringShapeWidth(const StringShape& shape)
{
    return measure(shape.Text, shape.TextFont, float(shape.TextSize), shape.Bold, shape.Italic, shape.Underline).width;
}

double StringShapeHeight(const StringShape& shape)
{
    return measure(shape.Text, shape.TextFont, float(shape.TextSize), shape.Bold, shape.Italic, shape.Underline).height;
}

} // namespace modTextMeasure

// Call it once per text: a second pass doubles again, "R&&D" to "R&&&&D".
QString EscapeAmpersands(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return out;
}

QString ReplaceSmartQuotes(const QString& text)
{
    QString out = text;
    out.replace(QChar(0x201A), QLatin1Char('\''));
    out.replace(QChar(0x201E), QLatin1Char('"'));
    out.replace(QChar(0x2018), QLatin1Char('\''));
    out.replace(QChar(0x2019), QLatin1Char('\''));
    out.replace(QChar(0x201C), QLatin1Char('"'));
    out.replace(QChar(0x201D), QLatin1Char('"'));
    out.replace(QChar(0x2014), QLatin1Char('-'));
    return out;
}
