/*
 * Reads, writes, compares and samples a named style. A style comes from a JSON record, where a
 * member counts only if its text form is not empty, or from a dictionary, where a present key is
 * enough. SerializeJSON turns every field into text that the record constructor can parse again.
 * Draw and DorizaStyleSet carry the text attributes onward, to a small picture and to a document
 * style; Draw measures on the kit's shared graphics before it paints on its own image.
 */
#include "reports/kit/layout/PrintStyle.h"

#include "platform/text/Dictionary.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/graphics/QPainterGraphics.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/layout/PrintItemProperties.h"
#include "reports/kit/styles/PrintKitMeasureGraphics.h"

#include <QPainter>

#include <QLocale>

#include <cmath>
#include <limits>

namespace PAF_PrintKit {

namespace {

// The member's text form: what decides whether the member sets its field.
QString textOf(const QJsonValue& v)
{
    // Null, missing, array and object values give an empty text, which makes the record
    // constructor skip the field. A Boolean false gives "False" and a 0 gives "0", so both still
    // count as set.
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QJsonValue::Double: return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    default: return {};
    }
}

bool readBool(const QJsonValue& v, const QString& text)
{
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    // Text is true when it reads "True" or starts as a number other than 0; "False" has no number
    // in it and gives false.
    return fw::TextEquals(text, QStringLiteral("True")) || fw::Val(text) != 0;
}

double readDouble(const QJsonValue& v, const QString& text)
{
    if (v.isDouble())
        return v.toDouble();
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    return fw::Val(text);
}

// A JSON number is cut toward zero, 12.9 giving 12; a Boolean gives 1 or 0, and text goes through
// ValInt.
int64_t readInteger(const QJsonValue& v, const QString& text)
{
    if (!v.isDouble())
        return v.isBool() ? (v.toBool() ? 1 : 0) : fw::ValInt(text);
    const double d = v.toDouble();
    if (std::isnan(d))
        return 0;
    // Converting a double outside the int64_t range is undefined in C++, so values are pinned
    // first. The bound lies slightly below the true maximum of about 9.223e18, which keeps
    // rounding of the double out of the matter.
    if (d >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (d <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(d);
}

FwColor readColor(const QJsonValue& v, const QString& text, FwColor fallback)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        // A number has to fit in 32 bits to be a colour. Negative, larger and NaN values fail the
        // test and give the fallback.
        if (d >= 0 && d <= 4294967295.0)
            return FwColor::FromInteger(uint32_t(d));
        return fallback;
    }
    return FwColor::FromText(text, fallback);
}

// Writes the shortest digits that read back to the same double, with a decimal point in every
// locale: 12.0 becomes "12" and 0.5 becomes "0.5".
QString numberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

PrintStyle::PrintStyle(const QJsonObject& record)
{
    // Each field in table order, set only by a member whose text is not empty.
    auto member = [&](const char* name, auto&& apply) {
        const QJsonValue v = record.value(QLatin1String(name));
        const QString text = textOf(v);
        if (!text.isEmpty())
            apply(v, text);
    };
    member("Bold", [&](const QJsonValue& v, const QString& t) { Bold = readBool(v, t); });
    member("CornerHeight", [&](const QJsonValue& v, const QString& t) { CornerHeight = readDouble(v, t); });
    member("CornerWidth", [&](const QJsonValue& v, const QString& t) { CornerWidth = readDouble(v, t); });
    // The field serves as its own fallback, so an unreadable colour leaves the default in place.
    member("FillColor", [&](const QJsonValue& v, const QString& t) { FillColor = readColor(v, t, FillColor); });
    member("Italic", [&](const QJsonValue& v, const QString& t) { Italic = readBool(v, t); });
    member("LineColor", [&](const QJsonValue& v, const QString& t) { LineColor = readColor(v, t, LineColor); });
    member("LineWidth", [&](const QJsonValue& v, const QString& t) { LineWidth = readDouble(v, t); });
    member("Name", [&](const QJsonValue&, const QString& t) { Name = t; });
    member("TextAlign", [&](const QJsonValue&, const QString& t) { TextAlign = t; });
    member("TextColor", [&](const QJsonValue& v, const QString& t) { TextColor = readColor(v, t, TextColor); });
    member("TextFont", [&](const QJsonValue&, const QString& t) { TextFont = t; });
    member("TextSize", [&](const QJsonValue& v, const QString& t) { TextSize = readInteger(v, t); });
    member("Type", [&](const QJsonValue&, const QString& t) { Type = t; });
    member("Underline", [&](const QJsonValue& v, const QString& t) { Underline = readBool(v, t); });
    // Read after "Name" so that it wins: "Name" A with "name" B gives B, while an empty "name"
    // leaves A.
    member("name", [&](const QJsonValue&, const QString& t) { Name = t; });
}

PrintStyle::PrintStyle(const Dictionary& values)
{
    using ItemProperties::FromVariant;
    // A missing key leaves the field's default. The type of the field selects the FromVariant
    // overload, so a change of a field's type also changes its conversion.
    auto take = [&values](const char* key, auto& field) {
        if (values.HasKey(QLatin1String(key)))
            FromVariant(values.Value(QLatin1String(key)), field);
    };
    take("Bold", Bold);
    take("CornerHeight", CornerHeight);
    take("CornerWidth", CornerWidth);
    take("FillColor", FillColor);
    take("Italic", Italic);
    take("LineColor", LineColor);
    take("LineWidth", LineWidth);
    // The dictionary's own keys ignore letter case, so "Name" and "name" are
    // one key there: the value under it is the name.
    take("Name", Name);
    take("TextAlign", TextAlign);
    take("TextColor", TextColor);
    take("TextFont", TextFont);
    take("TextSize", TextSize);
    take("Underline", Underline);
    take("Type", Type);
}

QImage PrintStyle::Draw() const
{
    FwGraphics* measure = KitMeasureGraphics();
    if (!measure)
        throw NilObjectException(QStringLiteral("PAF_PrintKit.MeasureGraphics"));
    // Used for the measuring graphics and again for the picture, so that the name is drawn with
    // the same attributes it was measured with.
    auto setUp = [this](FwGraphics& g) {
        g.Bold(Bold);
        g.Italic(Italic);
        g.ForeColor(TextColor.ToQColor());
        g.TextFont(TextFont);
        g.TextSize(double(TextSize));
        g.Underline(Underline);
    };
    setUp(*measure);
    const double width = measure->TextWidth(Name);
    const double height = measure->WrappedTextHeight(Name, 1000);
    // A sample measured beyond a menu icon's reach is no picture: it would be
    // a picture past the image limits, or past memory.
    constexpr double kLargestSample = 4096;
    // Written as a negated test so that a NaN size is refused along with zero and negative ones.
    if (!(width > 0 && height > 0) || width > kLargestSample || height > kLargestSample)
        return {};
    QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    // The sizes are cut to whole pixels, so a width of 0.4 becomes 0 and yields a null image; a
    // failed allocation ends here too.
    if (picture.isNull())
        return {};
    // One point per pixel, as on the measuring graphics.
    picture.setDotsPerMeterX(2835);
    picture.setDotsPerMeterY(2835);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is painted.
    picture.fill(Qt::transparent);
    const double ascent = measure->TextAscent();
    QPainter painter(&picture);
    QPainterGraphics g(painter);
    const uint32_t fill = FillColor.ToInteger();
    // Both forms of white, fully transparent and opaque, leave the background clear.
    if (fill != 0x00FFFFFFu && fill != 0xFFFFFFFFu) {
        g.ForeColor(FillColor.ToQColor());
        g.FillRect(0, 0, picture.width(), picture.height());
    }
    // Must follow the fill, which left its own colour on the graphics; this puts the text colour
    // back in place.
    setUp(g);
    // The vertical position is the baseline, so the measured ascent places the top of the text at
    // the picture's upper edge.
    g.DrawString(Name, 0, ascent);
    // Ends painting while the picture is still in place, so the returned image has no active
    // painter.
    painter.end();
    return picture;
}

std::shared_ptr<RKT_Doriza::StyleSet> PrintStyle::DorizaStyleSet() const
{
    auto set = std::make_shared<RKT_Doriza::StyleSet>();
    set->TextBold(Bold);
    set->TextColor(TextColor);
    set->TextFont(TextFont);
    set->TextItalic(Italic);
    set->TextSize(double(TextSize));
    set->TextUnderline(Underline);
    // The position of a word is the number passed to the style set, "Center" being 2 and "Justify"
    // 4, so the order must not change. With no match TextAlign is not called and the set keeps its
    // own initial value.
    static const char* const words[] = {"Default", "Left", "Center", "Right", "Justify"};
    for (int i = 0; i < 5; ++i)
        if (fw::TextEquals(TextAlign, QLatin1String(words[i]))) {
            set->TextAlign(i);
            break;
        }
    return set;
}

OrderedJsonObject PrintStyle::SerializeJSON(const PrintStyle& style)
{
    OrderedJsonObject out;
    // Booleans and numbers are stored as text and come back through the text branches of the read
    // functions. Only "Name" is written, never the lower-case "name" that would override it on
    // reading.
    out.insert(QStringLiteral("Bold"), boolText(style.Bold));
    out.insert(QStringLiteral("CornerHeight"), numberText(style.CornerHeight));
    out.insert(QStringLiteral("CornerWidth"), numberText(style.CornerWidth));
    out.insert(QStringLiteral("FillColor"), style.FillColor.ToHexText());
    out.insert(QStringLiteral("Italic"), boolText(style.Italic));
    out.insert(QStringLiteral("LineColor"), style.LineColor.ToHexText());
    out.insert(QStringLiteral("LineWidth"), numberText(style.LineWidth));
    out.insert(QStringLiteral("Name"), style.Name);
    out.insert(QStringLiteral("TextAlign"), style.TextAlign);
    out.insert(QStringLiteral("TextColor"), style.TextColor.ToHexText());
    out.insert(QStringLiteral("TextFont"), style.TextFont);
    out.insert(QStringLiteral("TextSize"), QString::number(style.TextSize));
    out.insert(QStringLiteral("Type"), style.Type);
    out.insert(QStringLiteral("Underline"), boolText(style.Underline));
    return out;
}

bool PrintStyle::CompareAllButName(const PrintStyle& other) const
{
    // Numbers are compared without tolerance, so widths of 1 and 1.0001 make two styles differ,
    // and a NaN in a size makes a style unequal even to itself.
    return Bold == other.Bold && CornerHeight == other.CornerHeight && CornerWidth == other.CornerWidth
           && FillColor == other.FillColor && Italic == other.Italic && LineColor == other.LineColor
           && LineWidth == other.LineWidth && fw::TextEquals(TextAlign, other.TextAlign) && TextColor == other.TextColor
           && fw::TextEquals(TextFont, other.TextFont) && TextSize == other.TextSize && Underline == other.Underline
           && fw::TextEquals(Type, other.Type);
}

} // namespace PAF_PrintKit
