/*
 * Reads the parts of a template's JSON that need more than a plain lookup, and converts bytes to
 * and from line-broken Base64. ParseTemplate yields the object from which a caller can take the
 * version value and the layout object for the other readers. Odd input leads to a default or an
 * empty optional.
 */
#include "reports/kit/template/ReportTemplateJSON.h"

#include "reports/kit/layout/PrintItemJSON.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

namespace ReportTemplateJSON {

double DorizaVersion(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?\\d+(\\.\\d+)?)"));
    // toString gives an empty text for any value that is not a string, so a missing key ends as 0.
    // "2.10.3" reads 2.1, the same as "2.1".
    const QRegularExpressionMatch m = number.match(value.toString());
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

PageLayout ReadPageLayout(const QJsonObject& layout, CombinedMargins combined)
{
    using PAF_PrintKit::PrintItemJSON::Number;
    PageLayout page;
    page.PageWidth = Number(layout, "PageWidth");
    page.PageHeight = Number(layout, "PageHeight");
    page.LeftMargin = Number(layout, "PageLeftMargin");
    page.RightMargin = Number(layout, "PageRightMargin");
    page.TopMargin = Number(layout, "PageTopMargin");
    page.BottomMargin = Number(layout, "PageBottomMargin");
    // Four zeros stored on purpose look the same as missing keys. A combined left and right value
    // of 72 gives 36 a side when halved, 72 when whole.
    if (page.LeftMargin == 0 && page.RightMargin == 0 && page.TopMargin == 0 && page.BottomMargin == 0) {
        const double share = combined == CombinedMargins::Halved ? 0.5 : 1.0;
        page.LeftMargin = page.RightMargin = Number(layout, "PageLeftRightMargin") * share;
        page.TopMargin = page.BottomMargin = Number(layout, "PageTopBottomMargin") * share;
    }
    return page;
}

std::optional<QJsonObject> ParseTemplate(const QString& text)
{
    // Must come before the parse, which reports an error for empty text.
    if (text.trimmed().isEmpty())
        return QJsonObject();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

QString Base64Lines(const QByteArray& bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QString text;
    text.reserve(encoded.size() + encoded.size() / 76 + 1);
    // The line feed goes before each line but the first, so none ends the text: 57 bytes encode to
    // 76 characters and stay on one line.
    for (qsizetype i = 0; i < encoded.size(); i += 76) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += QString::fromLatin1(encoded.mid(i, 76));
    }
    return text;
}

QByteArray DecodeBase64Lines(const QString& text)
{
    QByteArray compact;
    compact.reserve(text.size());
    // A character outside ASCII becomes '?', which is not in the Base64 alphabet and is skipped by
    // the decoder.
    for (const QChar c : text)
        if (!c.isSpace())
            compact += char(c.unicode() < 128 ? c.unicode() : '?');
    return QByteArray::fromBase64(compact);
}

} // namespace ReportTemplateJSON
