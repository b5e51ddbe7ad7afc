// HTMLRenderer: one element per item.
#include "reports/kit/document/HTMLRenderer.h"

#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/OvalItem.h"
#include "reports/kit/document/PictureCache.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/RoundRectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/document/View.h"
#include "platform/runtime/OrvException.h"

#include <QBuffer>

#include <cmath>

namespace RKT_Doriza {

namespace {

// The fourth value is transparency, so 255 makes this colour invisible and cssColor writes it as
// the keyword.
constexpr FwColor kTransparent(0, 0, 0, 255);

// The ampersand goes first, or the "&" of an entity made by a later step would be escaped again
// and "<" would end up as "&amp;lt;". Line breaks come last so that their tags are not escaped. CR
// LF is folded to one LF before single CRs are handled, so "a", CR LF, "b" gives one break and not
// two.
QString escapedText(const QString& text)
{
    QString out = ToUTF8(text);
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out.replace(QLatin1Char('\n'), QLatin1String("<br />"));
    return out;
}

// Answers one of four fixed words, so the style's own text does not reach the element. Matching
// ignores letter case; an empty or unknown value gives left.
QString alignKeyword(const QString& value)
{
    for (const char* word : {"right", "center", "justify"})
        if (value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(word);
    return QStringLiteral("left");
}

// An empty array stands for failure, both for a null image and for one that cannot be encoded;
// Image tests for it.
QByteArray pngBytes(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace

// Expects a template with each of these placeholders once; others, such as the corner radii, stay
// for the caller. Without a style value, fill and line are transparent and the line width is 1.
void HTMLRenderer::fillBoxElement(QString& element, const Box& box, const StyleSetPtr& style, const View& view) const
{
    replaceFirst(element, QStringLiteral("^X"), PlainNumber(box.x));
    replaceFirst(element, QStringLiteral("^Y"), PlainNumber(box.y));
    replaceFirst(element, QStringLiteral("^W"), PlainNumber(box.w));
    replaceFirst(element, QStringLiteral("^H"), PlainNumber(box.h));
    // The fill before the border width: "^B" would also match "^BC".
    replaceFirst(element, QStringLiteral("^BC"),
                 cssColor(ToColor(lookup(style, QStringLiteral("FillColor"), ColorValue(kTransparent)))));
    // Rounding up keeps thin borders visible: width 0.25 at scale 1 gives 1, width 1 at scale 1.5
    // gives 2, and width 0 stays 0.
    const double lineWidth = ToDouble(lookup(style, QStringLiteral("LineWidth"), qlonglong(1)));
    replaceFirst(element, QStringLiteral("^B"), PlainNumber(SaturatedInteger(std::ceil(view.Scale * lineWidth))));
    replaceFirst(element, QStringLiteral("^FC"),
                 cssColor(ToColor(lookup(style, QStringLiteral("LineColor"), ColorValue(kTransparent)))));
}

void HTMLRenderer::Rect(const RectItemPtr& item, const ViewPtr& view)
{
    const Box box = OutputBounds(view, Required(item)->Bounds());
    if (box.Empty())
        return;
    // The line colour goes into "color" because a CSS border without a colour of its own takes the
    // element's text colour. "border-style" has to follow "border", as the shorthand resets the
    // style to none.
    QString element = QStringLiteral("<div style=\"position: absolute; top:^Ypt; left:^Xpt; background-color:^BC; width:^Wpt; "
                                     "height:^Hpt; border:^Bpt; border-style: solid; color:^FC\"></div>");
    fillBoxElement(element, box, item->Style(), *view);
    m_arsHTML.append(element);
}

void HTMLRenderer::RoundRect(const RoundRectItemPtr& item, const ViewPtr& view)
{
    const Box box = OutputBounds(view, Required(item)->Bounds());
    if (box.Empty())
        return;
    // Colours as the plain rectangle writes them: "#transparent" is no CSS
    // colour, and a browser dropping it drew the border in the text colour.
    QString element = QStringLiteral("<div style=\"position: absolute; top:^Ypt; left:^Xpt; background-color:^BC; width:^Wpt; "
                                     "height:^Hpt; border:^Bpt; border-style: solid; color:^FC; -moz-border-radius: ^Rpt; "
                                     "border-radius: ^Rpt;\"></div>");
    fillBoxElement(element, box, item->Style(), *view);
    // The radius stands twice in the template, once for each property, so both have to be
    // replaced.
    replaceAll(element, QStringLiteral("^R"), PlainNumber(item->CornerWidth()));
    m_arsHTML.append(element);
}

void HTMLRenderer::Oval(const OvalItemPtr& item, const ViewPtr& view)
{
    const Box box = OutputBounds(view, Required(item)->Bounds());
    if (box.Empty())
        return;
    // Each corner gets a horizontal and a vertical radius, parted by the slash. With half the
    // width and half the height the four corners meet in an ellipse: 100 by 40 gives 50pt / 20pt.
    QString element = QStringLiteral("<div style=\"position: absolute; top:^Ypt; left:^Xpt; background-color:^BC; width:^Wpt; "
                                     "height:^Hpt; border:^Bpt; border-style: solid; color:^FC; -moz-border-radius: ^R1pt / "
                                     "^R2pt; border-radius: ^R1pt / ^R2pt; ;\"></div>");
    fillBoxElement(element, box, item->Style(), *view);
    replaceAll(element, QStringLiteral("^R1"), PlainNumber(item->Width() / 2));
    replaceAll(element, QStringLiteral("^R2"), PlainNumber(item->Height() / 2));
    m_arsHTML.append(element);
}

// Writes the line as a filled box between its two end points. It adds the group offset itself,
// since it converts two points and does not go through OutputBounds.
void HTMLRenderer::Line(const LineItemPtr& item, const ViewPtr& view)
{
    const View& v = *Required(view);
    Required(item);
    // Both ends are rounded down before they are compared. A line from 10.2, 20.7 to 5.9, 20.1,
    // with a view that leaves coordinates unchanged, becomes x 5 to 10 and y 20 to 20, so it is 5
    // wide and gets the minimum height of 1.
    const int64_t ax = SaturatedInteger(std::floor(v.ViewXFromX(item->X1() + m_dGroupX)));
    const int64_t ay = SaturatedInteger(std::floor(v.ViewYFromY(item->Y1() + m_dGroupY)));
    const int64_t bx = SaturatedInteger(std::floor(v.ViewXFromX(item->X2() + m_dGroupX)));
    const int64_t by = SaturatedInteger(std::floor(v.ViewYFromY(item->Y2() + m_dGroupY)));
    // A line drawn leftwards or upwards is written as its forward twin: the
    // box spans the line whichever end it starts from.
    const int64_t x1 = std::min(ax, bx), x2 = std::max(ax, bx);
    const int64_t y1 = std::min(ay, by), y2 = std::max(ay, by);
    QString element = QStringLiteral("<DIV <hr style=\"position: absolute; top:^Ypt; left:^Xpt; width:^Wpt; height:^Hpt; color: "
                                     "#^C; background-color: #^C;\"</hr></DIV>");
    replaceFirst(element, QStringLiteral("^X"), PlainNumber(x1));
    replaceFirst(element, QStringLiteral("^Y"), PlainNumber(y1 + 3));
    // Ends that fall on the same x would give a box of no width, so a vertical line takes its line
    // width instead, scaled and rounded up.
    if (x1 < x2) {
        replaceFirst(element, QStringLiteral("^W"), PlainNumber(x2 - x1));
    } else {
        const double lineWidth = ToDouble(lookup(item->Style(), QStringLiteral("LineWidth"), qlonglong(1)));
        replaceFirst(element, QStringLiteral("^W"), PlainNumber(SaturatedInteger(std::ceil(v.Scale * lineWidth))));
    }
    // A horizontal line has equal y values; the minimum of 1 keeps it from vanishing.
    replaceFirst(element, QStringLiteral("^H"), PlainNumber(std::max(1.0, double(y2) - double(y1))));
    const StyleSetPtr style = item->Style();
    // Only the line's own style is asked for the colour, not the open containers; without one the
    // line is black. Transparency is dropped because the template writes "#" in front, which needs
    // six digits after it.
    const QString color = style && style->HasStyle(QStringLiteral("LineColor")) ? HTMLColor([](FwColor c) {
        return FwColor(c.Red(), c.Green(), c.Blue());
    }(ToColor(style->Value(QStringLiteral("LineColor")))))
                                                                                : QStringLiteral("000000");
    replaceAll(element, QStringLiteral("^C"), color);
    m_arsHTML.append(element);
}

// Embeds the picture as PNG data, so the page needs no files beside it. An empty box or a missing
// picture writes nothing.
void HTMLRenderer::Image(const ImageItemPtr& item, const ViewPtr& view)
{
    const Box box = OutputBounds(view, Required(item)->Bounds());
    if (box.Empty())
        return;
    const FwPicture picture = item->Image();
    if (picture.isNull())
        return;
    QImage image;
    QString element;
    // The fitted picture is written without WIDTH and HEIGHT, so the browser shows it at the pixel
    // size it was scaled to.
    if (item->RetainAspectRatio()) {
        image = ScalePictureToFit(picture, box.w, box.h);
        element
            = QStringLiteral("<IMG STYLE=\"position:absolute; TOP:^Ypt; LEFT:^Xpt;\" SRC=\"data:image/png;base64,^1\" alt=\"\">");
    } else {
        // At the picture's own resolution; the browser stretches it over the box.
        image = PictureCache::Decoded(picture, PictureCache::Size(picture));
        element = QStringLiteral("<IMG STYLE=\"position:absolute; TOP:^Ypt; LEFT:^Xpt; WIDTH:^Wpt; HEIGHT:^Hpt;\" "
                                 "SRC=\"data:image/png;base64,^1\" alt=\"\">");
    }
    replaceFirst(element, QStringLiteral("^Y"), PlainNumber(box.y));
    replaceFirst(element, QStringLiteral("^X"), PlainNumber(box.x));
    // The template for a fitted picture has neither placeholder, so these two calls change nothing
    // there.
    replaceFirst(element, QStringLiteral("^W"), PlainNumber(box.w));
    replaceFirst(element, QStringLiteral("^H"), PlainNumber(box.h));
    // A picture that is present but yields no PNG raises an exception. That ends the walk before
    // EndPage, so no file is written for this page.
    const QByteArray png = pngBytes(image);
    if (png.isEmpty())
        throw NilObjectException();
    replaceFirst(element, QStringLiteral("^1"), base64Lines(png));
    m_arsHTML.append(element);
}

// Font settings come from a shared class made by GetStyle, while position, size and alignment are
// written on the element itself. Text that does not fit the box is cut off by the hidden overflow.
void HTMLRenderer::PlainText(const TextItemPtr& item, const ViewPtr& view)
{
    const Box box = OutputBounds(view, Required(item)->Bounds());
    if (box.Empty())
        return;
    QString element = QStringLiteral("<DIV ^S style=\"position: absolute; top:^Ypt; left:^Xpt; width:^Wpt; height:^Hpt; "
                                     "text-align:^A;overflow-x:hidden ;overflow-y:hidden");
    // pre-wrap keeps runs of spaces and breaks lines at the box edge, and break-word splits a word
    // longer than the line. With nowrap a new line starts only at the break tags escapedText
    // writes.
    element += item->WrapLines() ? QStringLiteral(";word-break:normal;white-space:pre-wrap;word-wrap:break-word")
                                 : QStringLiteral(";white-space:nowrap");
    element += QStringLiteral("\">^1</DIV>");
    // May add a rule to the style sheet, which works because the head is not built until EndPage.
    const QString name = GetStyle(item->Style(), view);
    // The page rule's key is a selector list and no class name, and the element inherits that rule
    // from the body anyway. The literal repeats kPageRule, which is local to HTMLRenderer.cpp, so
    // the two must change together.
    replaceFirst(element, QStringLiteral("^S"),
                 name.isEmpty() || name == QLatin1String("body, p, td") ? QString() : QStringLiteral("class=\"%1\"").arg(name));
    replaceFirst(element, QStringLiteral("^Y"), PlainNumber(box.y));
    replaceFirst(element, QStringLiteral("^X"), PlainNumber(box.x));
    replaceFirst(element, QStringLiteral("^W"), PlainNumber(box.w));
    replaceFirst(element, QStringLiteral("^H"), PlainNumber(box.h));
    // Asks the open containers as well; the empty default ends up as left in alignKeyword.
    replaceFirst(element, QStringLiteral("^A"),
                 alignKeyword(ToText(lookup(item->Style(), QStringLiteral("TextAlign"), QString()))));
    // The text goes in last and is not searched again, so characters such as ^1 or ^A in a
    // report's text come out as written.
    replaceFirst(element, QStringLiteral("^1"), escapedText(item->Text()));
    m_arsHTML.append(element);
}

void HTMLRenderer::Barcode(const BarcodeItemPtr& item, const ViewPtr& view)
{
    // Barcodes are not written. Failing on a non-empty box would pass out of
    // the export and end the program, so a barcode simply writes nothing.
    OutputBounds(view, Required(item)->Bounds());
}

} // namespace RKT_Doriza
