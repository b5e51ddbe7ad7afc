/*
 * Stores style values in a dictionary and gives typed access to the known keys. Writes, typed or
 * not, pass through the keyed Value setter, where NormalizeValue accepts or refuses them. Typed
 * reads convert the stored value or a default, so a value stored by key name is seen by the
 * matching typed getter too. Defaults are supplied on reading and not stored, so HasKey stays
 * false for them and the key still counts as inherited.
 */
#include "reports/kit/document/StyleSet.h"

#include "platform/runtime/OrvException.h"

namespace RKT_Doriza {

namespace {
// TextItem spells the text keys out again when it looks up its style, so a text key renamed here
// must be renamed there as well.
const QString kFillColor = QStringLiteral("FillColor");
const QString kLineColor = QStringLiteral("LineColor");
const QString kLineWidth = QStringLiteral("LineWidth");
const QString kTextAlign = QStringLiteral("TextAlign");
const QString kTextBold = QStringLiteral("TextBold");
const QString kTextColor = QStringLiteral("TextColor");
const QString kTextFont = QStringLiteral("TextFont");
const QString kTextItalic = QStringLiteral("TextItalic");
const QString kTextSize = QStringLiteral("TextSize");
const QString kTextUnderline = QStringLiteral("TextUnderline");
// The fourth component is transparency, not opacity: 255 is invisible and 0 is solid.
constexpr FwColor kNoColor(0, 0, 0, 255);
constexpr FwColor kBlack(0, 0, 0, 0);
} // namespace

StyleSetPtr StyleSet::Clone() const
{
    auto copy = std::make_shared<StyleSet>();
    for (const QString& key : Keys())
        copy->Value(key, Value(key));
    return copy;
}

void StyleSet::Remove(const QString& key)
{
    if (m_dict.HasKey(key))
        m_dict.Remove(key);
}

void StyleSet::Value(const QString& key, const Variant& value)
{
    Variant stored;
    // Normalised into a local first, so a refusal throws before the dictionary is touched.
    if (!NormalizeValue(value, stored))
        throw TypeMismatchException();
    m_dict.SetValue(key, stored);
}

FwColor StyleSet::FillColor() const { return ToColor(Lookup(kFillColor, ColorValue(kNoColor))); }
void StyleSet::FillColor(FwColor color) { Value(kFillColor, ColorValue(color)); }
FwColor StyleSet::LineColor() const { return ToColor(Lookup(kLineColor, ColorValue(kBlack))); }
void StyleSet::LineColor(FwColor color) { Value(kLineColor, ColorValue(color)); }
double StyleSet::LineWidth() const { return ToDouble(Lookup(kLineWidth, 1.0)); }
void StyleSet::LineWidth(double width) { Value(kLineWidth, width); }

int StyleSet::TextAlign() const
{
    // Tested first because Value raises for an absent key.
    if (!HasKey(kTextAlign))
        return int(TextAlignment::Default);
    const QString word = ToText(Value(kTextAlign));
    if (word.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0)
        return int(TextAlignment::Right);
    if (word.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0)
        return int(TextAlignment::Center);
    if (word.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0)
        return int(TextAlignment::Left);
    if (word.compare(QLatin1String("justify"), Qt::CaseInsensitive) == 0)
        return int(TextAlignment::Justify);
    // The stored word "default" also ends here, along with unknown words.
    return int(TextAlignment::Default);
}

void StyleSet::TextAlign(int alignment)
{
    // Indexed by the TextAlignment numbers, so the order must follow the enum: 3 stores "right".
    static const char* const words[] = {"default", "left", "center", "right", "justify"};
    if (alignment < 0 || alignment > 4)
        return;
    Value(kTextAlign, QString::fromLatin1(words[alignment]));
}

bool StyleSet::TextBold() const { return ToBoolean(Lookup(kTextBold, false)); }
void StyleSet::TextBold(bool bold) { Value(kTextBold, bold); }
FwColor StyleSet::TextColor() const { return ToColor(Lookup(kTextColor, ColorValue(kBlack))); }
void StyleSet::TextColor(FwColor color) { Value(kTextColor, ColorValue(color)); }
QString StyleSet::TextFont() const { return ToText(Lookup(kTextFont, QStringLiteral("Arial"))); }
void StyleSet::TextFont(const QString& font) { Value(kTextFont, font); }
bool StyleSet::TextItalic() const { return ToBoolean(Lookup(kTextItalic, false)); }
void StyleSet::TextItalic(bool italic) { Value(kTextItalic, italic); }
double StyleSet::TextSize() const { return ToDouble(Lookup(kTextSize, 13.0)); }
void StyleSet::TextSize(double points) { Value(kTextSize, points); }
bool StyleSet::TextUnderline() const { return ToBoolean(Lookup(kTextUnderline, false)); }
void StyleSet::TextUnderline(bool underline) { Value(kTextUnderline, underline); }

} // namespace RKT_Doriza
