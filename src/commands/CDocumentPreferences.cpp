/*
 * Gives numbered access to settings that are stored as separate named fields, and converts the
 * priority colours between their stored text and FwColor. Reading and writing a colour both go
 * through colourText, so the mapping from level to field exists once. A number outside the known
 * range yields a default on reading and changes nothing on writing.
 */
#include "commands/CDocumentPreferences.h"

#include "platform/runtime/OrvException.h"

namespace {
// Returned for a level without a colour field, such as 0, and for stored text that cannot be read
// as a colour.
constexpr FwColor kWhite(255, 255, 255, 0);
} // namespace

std::shared_ptr<CDocumentPreferences> CDocumentPreferences::CopyOf(const std::shared_ptr<CDocumentPreferences>& other)
{
    if (!other)
        throw NilObjectException(QStringLiteral("CDocumentPreferences.Constructor"));
    return std::make_shared<CDocumentPreferences>(*other);
}

// Level 0 has a name here but no colour field, so GetPriorityColour(0) gives white.
QString CDocumentPreferences::GetPriorityName(int64_t level) const
{
    switch (level) {
    case 0: return QStringLiteral("Unassigned");
    case 1: return PresetDoc_Priority1_Name;
    case 2: return PresetDoc_Priority2_Name;
    case 3: return PresetDoc_Priority3_Name;
    case 4: return PresetDoc_Priority4_Name;
    case 5: return PresetDoc_Priority5_Name;
    case 6: return PresetDoc_Priority6_Name;
    default: return QStringLiteral("Undefined");
    }
}

const QString* CDocumentPreferences::colourText(int64_t level) const
{
    switch (level) {
    case 1: return &PresetDoc_Priority1_Colour;
    case 2: return &PresetDoc_Priority2_Colour;
    case 3: return &PresetDoc_Priority3_Colour;
    case 4: return &PresetDoc_Priority4_Colour;
    case 5: return &PresetDoc_Priority5_Colour;
    case 6: return &PresetDoc_Priority6_Colour;
    default: return nullptr;
    }
}

QString* CDocumentPreferences::colourText(int64_t level)
{
    // The inner cast picks the const overload; without it this method would call itself forever.
    // Dropping const from the result is sound because this object is not const here.
    return const_cast<QString*>(static_cast<const CDocumentPreferences*>(this)->colourText(level));
}

FwColor CDocumentPreferences::GetPriorityColour(int64_t level) const
{
    const QString* text = colourText(level);
    return text ? ColorStringToColor(*text, kWhite) : kWhite;
}

void CDocumentPreferences::SetPriorityColour(int64_t level, FwColor colour)
{
    if (QString* text = colourText(level))
        *text = ColorToLiteralString(colour, kWhite);
}

// The second parameter is unused: every colour has a text form, so no fallback is needed.
QString CDocumentPreferences::ColorToLiteralString(FwColor colour, FwColor) { return colour.ToLiteralText(); }

FwColor CDocumentPreferences::ColorStringToColor(const QString& text, FwColor fallback)
{
    QString t = text;
    // Any other length, an empty text included, is replaced by the fallback's own text, which then
    // takes the same path below.
    if (t.size() != 10)
        t = fallback.ToHexText();
    // The &h form carries the two digits in front that the &c form has at the end, so they are
    // moved: "&h00FF6866" becomes "&cFF686600".
    if (t.left(2).compare(QLatin1String("&h"), Qt::CaseInsensitive) == 0)
        t = QStringLiteral("&c") + t.mid(4, 6) + t.mid(2, 2);
    // A ten-character text that is no colour at all reads as the fallback.
    return FwColor::FromText(t, fallback);
}

QString CDocumentPreferences::UserColumnName(int number) const
{
    switch (number) {
    case 1: return User1ColumnName;
    case 2: return User2ColumnName;
    case 3: return User3ColumnName;
    case 4: return User4ColumnName;
    case 5: return User5ColumnName;
    case 6: return User6ColumnName;
    default: return {};
    }
}

void CDocumentPreferences::SetUserColumnName(int number, const QString& name)
{
    switch (number) {
    case 1: User1ColumnName = name; break;
    case 2: User2ColumnName = name; break;
    case 3: User3ColumnName = name; break;
    case 4: User4ColumnName = name; break;
    case 5: User5ColumnName = name; break;
    case 6: User6ColumnName = name; break;
    default: break;
    }
}
