/*
 * Collects a report page as HTML pieces and writes them to disk as one file when the page ends.
 * Begin and End calls must nest, because they share two pieces of state: a style stack handed to
 * each lookup, and a group offset added to item coordinates before the view converts them. Styles
 * met on the way become CSS rule bodies in one dictionary, where equal bodies share a key. The
 * item methods append elements, and EndPage puts the head in front last, since only then is the
 * set of rules complete.
 */
#include "reports/kit/document/HTMLRenderer.h"

#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/IPage.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/View.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/runtime/OrvException.h"

#include <QBuffer>
#include <QFile>

#include <cmath>

namespace RKT_Doriza {

namespace {

// Both the dictionary key of the page rule and its CSS selector, so GetStylesCSS writes it without
// the dot that a class name gets.
const QString kPageRule = QStringLiteral("body, p, td");

// A font name as CSS takes it: plain names as they are, any other as a
// quoted string whose every other character is a hex escape, so no name can
// close the declaration, the rule or the style element.
QString cssFontName(const QString& name)
{
    const auto plain = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_')
               || c == QLatin1Char('.');
    };
    if (std::all_of(name.begin(), name.end(), plain))
        return name;
    QString quoted = QStringLiteral("\"");
    // Goes by code points, not QChars, so a surrogate pair becomes one escape instead of two
    // halves.
    for (const uint code : name.toUcs4()) {
        const QChar c = code < 0x10000 ? QChar(char16_t(code)) : QChar();
        // The space written after an escape ends it: A"B becomes "A\22 B", and without the space
        // CSS would read the B as a third hex digit.
        if (code < 0x10000 && plain(c))
            quoted += c;
        else
            quoted += QStringLiteral("\\%1 ").arg(code, 0, 16).toUpper();
    }
    return quoted + QLatin1Char('"');
}

// The colour's six digits whatever its transparency, as the rules write them.
FwColor opaque(FwColor c) { return FwColor(c.Red(), c.Green(), c.Blue()); }

// The charset named here must stay in step with the toUtf8 call in EndPage.
QString documentStart()
{
    return QStringLiteral("  <!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r"
                          "  \"http://www.w3.org/TR/html4/loose.dtd\">\r"
                          "  <html>\r"
                          "  <head>\r"
                          "    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />");
}

} // namespace

HTMLRenderer::HTMLRenderer(const FolderItem& outputFile) : m_fOut(outputFile) {}

// A placeholder that does not occur leaves the text as it was, so callers may fill in values that
// only some templates have.
void HTMLRenderer::replaceFirst(QString& text, const QString& placeholder, const QString& value)
{
    const qsizetype at = text.indexOf(placeholder, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, placeholder.size(), value);
}

void HTMLRenderer::replaceAll(QString& text, const QString& placeholder, const QString& value)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(placeholder, from, Qt::CaseInsensitive);
        if (at < 0)
            return;
        text.replace(at, placeholder.size(), value);
        // Continues behind the inserted value, so a value that itself contains the placeholder is
        // not expanded again and the loop ends.
        from = at + value.size();
    }
}

// 100 bytes encode to 136 characters, which gives one line of 76 and one of 60; the last line has
// no break after it.
QString HTMLRenderer::base64Lines(const QByteArray& bytes)
{
    const QString encoded = QString::fromLatin1(bytes.toBase64());
    QStringList lines;
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        lines.append(encoded.mid(at, 76));
    return lines.join(kEndOfLine);
}

// Alpha counts transparency here, so 255 means invisible and any lower value is dropped from the
// result. Red 255, green 128, blue 10 gives FF800A; the zero padding keeps each part at two
// digits. The caller adds the "#".
QString HTMLRenderer::HTMLColor(FwColor color)
{
    if (color.Alpha() == 255)
        return QStringLiteral("transparent");
    return QStringLiteral("%1%2%3")
        .arg(color.Red(), 2, 16, QLatin1Char('0'))
        .arg(color.Green(), 2, 16, QLatin1Char('0'))
        .arg(color.Blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString HTMLRenderer::cssColor(FwColor color)
{
    const QString text = HTMLColor(color);
    return color.Alpha() == 255 ? text : QLatin1Char('#') + text;
}

// The group offset is added in item coordinates, before the view converts them; size does not
// depend on the offset.
HTMLRenderer::Box HTMLRenderer::OutputBounds(const ViewPtr& view, const RKT_Doriza::Rect& r) const
{
    return OutputBoxOf(*Required(view), r.Left() + m_dGroupX, r.Top() + m_dGroupY, r.Width(), r.Height());
}

// Passes the stack of open container styles along with the item's own style, so the result depends
// on which Begin calls are still open.
Variant HTMLRenderer::lookup(const StyleSetPtr& style, const QString& key, const Variant& defaultValue) const
{
    return LookupStyleValue(style, key, defaultValue, &m_aroStyle);
}

void HTMLRenderer::popStyle()
{
    if (m_aroStyle.empty())
        throw OutOfBoundsException();
    m_aroStyle.pop_back();
}

// The body carries its closing brace but not the opening one, which GetStylesCSS writes after the
// selector. A body already registered, letter case ignored, returns its existing key. That can be
// the page rule's key, which is no class name, so callers have to handle it.
QString HTMLRenderer::registerRule(const QStringList& declarations, bool isPage)
{
    QStringList pieces = declarations;
    pieces.append(QStringLiteral("}"));
    const QString body = pieces.join(kEndOfLine);
    for (const QString& key : mStyles.Keys())
        if (mStyles.Value(key).toString().compare(body, Qt::CaseInsensitive) == 0)
            return key;
    // The count serves as the next number: with only the page rule registered, the next key is
    // Style1. This stays unique because this class removes no entries; removing one would let a
    // number be used twice.
    const QString key = isPage ? kPageRule : QStringLiteral("Style%1").arg(mStyles.Count());
    mStyles.SetValue(key, body);
    return key;
}

void HTMLRenderer::AddStyle(const StyleSetPtr& style, bool isPage, const ViewPtr& view)
{
    // A null style is pushed too, because EndPage and EndGroup pop without looking at the style.
    m_aroStyle.push_back(style);
    if (!style)
        return;
    const double scale = Required(view)->Scale;
    QStringList declarations;
    const auto has = [&](const char* key) { return style->HasStyle(QLatin1String(key)); };
    const auto value = [&](const char* key) { return style->Value(QLatin1String(key)); };
    if (has("TextFont"))
        declarations.append(QStringLiteral("font-family: %1;").arg(cssFontName(ToText(value("TextFont")))));
    if (has("TextSize"))
        declarations.append(QStringLiteral("font-size: %1pt;").arg(SaturatedInteger(scale * ToDouble(value("TextSize")))));
    // The template already has the "#", so the colour is made opaque first; otherwise HTMLColor
    // could answer the word transparent behind it.
    if (has("TextColor"))
        declarations.append(QStringLiteral("color: #%1;").arg(HTMLColor(opaque(ToColor(value("TextColor"))))));
    if (has("TextAlign"))
        declarations.append(QStringLiteral("text-align:%1;").arg(ToText(value("TextAlign"))));
    if (has("TextBold") && ToText(value("TextBold")).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        declarations.append(QStringLiteral("font-weight: bold;"));
    if (has("TextItalic") && ToText(value("TextItalic")).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        declarations.append(QStringLiteral("font-style: italic; "));
    if (has("TextUnderline") && ToText(value("TextUnderline")).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        declarations.append(QStringLiteral("text-decoration: underline; "));
    // Borders are left out of the page rule, since its selector would draw them around the body
    // and every paragraph and table cell.
    if (!isPage && has("LineColor")) {
        declarations.append(QStringLiteral("border-style:solid;"));
        declarations.append(QStringLiteral("border-color: #%1;").arg(HTMLColor(opaque(ToColor(value("LineColor"))))));
    }
    // The border style is repeated because either key may be set alone, and CSS draws no border
    // while the style is none, its initial value.
    if (!isPage && has("LineWidth")) {
        declarations.append(QStringLiteral("border-style:solid;"));
        declarations.append(QStringLiteral("border-width: %1pt;").arg(PlainNumber(ToDouble(value("LineWidth")))));
    }
    if (!declarations.isEmpty())
        registerRule(declarations, isPage);
}

// Unlike AddStyle, this resolves each value through lookup and its defaults, and it does not push
// the style. Text without settings anywhere gets Arial at 13 points times the view's scale.
QString HTMLRenderer::GetStyle(const StyleSetPtr& style, const ViewPtr& view)
{
    const double scale = Required(view)->Scale;
    QStringList declarations;
    const QString font = ToText(lookup(style, QStringLiteral("TextFont"), QStringLiteral("Arial")));
    if (!font.isEmpty())
        declarations.append(QStringLiteral("font-family: %1;").arg(cssFontName(font)));
    // Rounds halves up: 13 at scale 1.5 is 19.5 and becomes 20, at scale 1.25 it is 16.25 and
    // becomes 16. A size of zero or less is not declared.
    const int64_t size = SaturatedInteger(std::floor(scale * ToDouble(lookup(style, QStringLiteral("TextSize"), 13.0)) + 0.5));
    if (size > 0)
        declarations.append(QStringLiteral("font-size: %1pt;").arg(size));
    // A colour equal to the default one is not declared, which leaves the text to the colour it
    // inherits from the page rule.
    const FwColor color = ToColor(lookup(style, QStringLiteral("TextColor"), ColorValue(FwColor())));
    if (!(color == FwColor()))
        declarations.append(QStringLiteral("color: #%1;").arg(HTMLColor(opaque(color))));
    if (ToBoolean(lookup(style, QStringLiteral("TextBold"), false)))
        declarations.append(QStringLiteral("font-weight: bold;"));
    if (ToBoolean(lookup(style, QStringLiteral("TextItalic"), false)))
        declarations.append(QStringLiteral("font-style: italic; "));
    if (ToBoolean(lookup(style, QStringLiteral("TextUnderline"), false)))
        declarations.append(QStringLiteral("text-decoration: underline; "));
    if (declarations.isEmpty())
        return {};
    return registerRule(declarations, false);
}

QString HTMLRenderer::GetStylesCSS() const
{
    QStringList pieces;
    for (const QString& key : mStyles.Keys()) {
        pieces.append(key == kPageRule ? kPageRule + QStringLiteral(" {") : QLatin1Char('.') + key + QStringLiteral(" {"));
        pieces.append(mStyles.Value(key).toString());
    }
    return QStringLiteral("<style>") + kEndOfLine + pieces.join(kEndOfLine) + QStringLiteral("</style>");
}

QString HTMLRenderer::GetHeader(const IPagePtr& page, const ViewPtr& view) const
{
    const View& v = *Required(view);
    Required(page);
    // One white pixel is enough, as the WIDTH and HEIGHT in the element make the browser stretch
    // it over the whole page.
    QImage sheet(1, 1, QImage::Format_ARGB32);
    sheet.fill(QColor(255, 255, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    sheet.save(&buffer, "PNG");
    // Near edges round down and far edges round up, so the sheet covers the page. If the view maps
    // the edges to 10.4 and 605.9, left is 10 and width is 606 - 10 = 596.
    const int64_t left = SaturatedInteger(std::floor(v.ViewXFromX(0)));
    const int64_t top = SaturatedInteger(std::floor(v.ViewYFromY(0)));
    const int64_t width = SaturatedInteger(std::ceil(v.ViewXFromX(page->Width()))) - left;
    const int64_t height = SaturatedInteger(std::ceil(v.ViewYFromY(page->Height()))) - top;
    QString image
        = QStringLiteral("<IMG STYLE=\"position:absolute; TOP:^Ypt; LEFT:^Xpt; WIDTH:^Wpt; HEIGHT:^Hpt; border:1pt solid "
                         "black;background-repeat:no-repeat;box-shadow: 10pt 10pt 5pt #888888;\" "
                         "SRC=\"data:image/png;base64,^1\" alt=\"\">");
    replaceFirst(image, QStringLiteral("^Y"), PlainNumber(top));
    replaceFirst(image, QStringLiteral("^X"), PlainNumber(left));
    replaceFirst(image, QStringLiteral("^W"), PlainNumber(width));
    replaceFirst(image, QStringLiteral("^H"), PlainNumber(height));
    replaceFirst(image, QStringLiteral("^1"), base64Lines(png));
    const QStringList pieces = {documentStart(),           QStringLiteral("<title> Report </title>"),    GetStylesCSS(),
                                QStringLiteral("</head>"), QStringLiteral("<body bgcolor=\"#CCCCCC\">"), image};
    return pieces.join(kEndOfLine);
}

void HTMLRenderer::BeginDocument(const DocumentPtr& document, const ViewPtr& view)
{
    (void)view;
    m_dGroupX = 0;
    m_dGroupY = 0;
    // Pushed only when the document has a style. EndDocument repeats the same test, so the style
    // must not appear or vanish during the walk or the stack gets out of step.
    if (Required(document)->Style())
        m_aroStyle.push_back(document->Style());
}

void HTMLRenderer::EndDocument(const DocumentPtr& document, const ViewPtr& view)
{
    (void)view;
    m_dGroupX = 0;
    m_dGroupY = 0;
    if (Required(document)->Style())
        popStyle();
}

void HTMLRenderer::BeginPage(const IPagePtr& page, const ViewPtr& view)
{
    AddStyle(Required(page)->Style(), true, view);
    // Drops pieces from before this page but keeps the registered rules, including the page rule
    // AddStyle has just made.
    InitHTML();
}

void HTMLRenderer::EndPage(const IPagePtr& page, const ViewPtr& view)
{
    // Popping first does not affect the head, which is built from the registered rules and not
    // from the stack.
    popStyle();
    m_arsHTML.prepend(GetHeader(page, view));
    m_arsHTML.append(QStringLiteral("</body>"));
    m_arsHTML.append(QStringLiteral("</html>"));
    const QByteArray bytes = m_arsHTML.join(kEndOfLine).toUtf8();
    // A page the disk cuts short leaves the page that was there.
    const QString failure = m_fOut.IsValid() ? WholeFileWriter::Write(m_fOut.NativePath(), bytes).errorText
                                             : QStringLiteral("No file name specified");
    if (!failure.isEmpty())
        throw IOException(QStringLiteral("The HTML page %1 could not be written: %2").arg(m_fOut.NativePath(), failure));
}

// Reads the file back from disk, so it shows a page only after EndPage has written it.
QString HTMLRenderer::GetHTML() const
{
    if (!m_fOut.IsValid())
        return {};
    QFile file(m_fOut.NativePath());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void HTMLRenderer::BeginGroup(const GroupItemPtr& group, const ViewPtr& view)
{
    // Offsets add up through nesting: a group at 10, 20 holding one at 5, 5 places the inner items
    // from 15, 25.
    m_dGroupX += Required(group)->Left();
    m_dGroupY += group->Top();
    AddStyle(group->Style(), false, view);
}

void HTMLRenderer::EndGroup(const GroupItemPtr& group, const ViewPtr& view)
{
    (void)view;
    // Subtracts the position as it is now, so a group must not be moved between BeginGroup and
    // EndGroup, or later items would be shifted.
    m_dGroupX -= Required(group)->Left();
    m_dGroupY -= group->Top();
    popStyle();
}

} // namespace RKT_Doriza
