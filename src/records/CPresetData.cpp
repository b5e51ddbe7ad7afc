/*
 * Holds a preset's parameters in numbered slots, with name, value, nested text and effect text
 * kept as separate families in mSlots. Setters and getters check the slot number first, and an
 * invalid one changes nothing. Effects pass through ComposeEffectText on the way in and
 * ReadEffectText on the way out, so the two must agree on labels, tabs and colons. DeclaredFields
 * and TrimmingSlotNumber tie the slots to flat field names such as ParameterValue7.
 */
#include "records/CPresetData.h"

#include "platform/FwText.h"

#include <QStringList>

namespace {
using Slots = SparseSlotFamilies<CPresetData::FamilyCount>;

// Searched in this order, and the first word found in the field name decides.
const char* const kTrimmingOrder[] = {"ParameterEffect", "ParameterName", "ParameterNested", "ParameterValue"};
} // namespace

const char* CPresetData::FamilyName(int family)
{
    // Indexed by family number without a range check, so the order must match the family
    // constants.
    static const char* const names[FamilyCount] = {"ParameterName", "ParameterValue", "ParameterNested",
                                                   "ParameterEffect"};
    return names[family];
}

void CPresetData::SetParameters(int64_t n, const QString& name, const QString& value, const QString& nested)
{
    if (!Slots::IsValidSlot(n))
        return;
    mSlots.Set(Name, n, name);
    mSlots.Set(Value, n, value);
    mSlots.Set(Nested, n, nested);
    // The count only grows: filling slot 5 and then slot 3 leaves it at 5.
    if (NumParameters < n)
        NumParameters = n;
}

void CPresetData::GetParameters(int64_t n, QString& name, QString& value, QString& nested) const
{
    // The three outputs keep the caller's values here, so they should be set beforehand.
    if (!Slots::IsValidSlot(n))
        return;
    name = mSlots.Get(Name, n);
    value = mSlots.Get(Value, n);
    nested = mSlots.Get(Nested, n);
}

QString CPresetData::GetParameterName(int64_t n) const
{
    return Slots::IsValidSlot(n) ? mSlots.Get(Name, n) : QString();
}

QString CPresetData::ComposeEffectText(const QString& type, const QString& rate, const QString& size,
                                       const QString& orientation)
{
    const QChar tab(9);
    // Sine, 10, 5 and an empty orientation give four labelled items, "Type:Sine", "Rate:10",
    // "Size:5" and "Orientation:", each followed by a tab, the last one too.
    return QStringLiteral("Type:") + type + tab + QStringLiteral("Rate:") + rate + tab + QStringLiteral("Size:") + size
        + tab + QStringLiteral("Orientation:") + orientation + tab;
}

void CPresetData::ReadEffectText(const QString& text, QString& type, QString& rate, QString& size,
                                 QString& orientation)
{
    if (text.isEmpty())
        return;
    // The closing tab yields an empty last item, which matches no label. Outputs whose label is
    // absent stay unchanged, and a repeated label takes its last value.
    const QStringList items = text.split(QChar(9));
    for (const QString& item : items) {
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        const QString label = colon < 0 ? item : item.left(colon);
        QString value;
        if (colon >= 0) {
            const qsizetype next = item.indexOf(QLatin1Char(':'), colon + 1);
            // The value ends at a second colon, so "Type:A:B" gives "A"; an item without a colon
            // gives an empty value.
            value = next < 0 ? item.mid(colon + 1) : item.mid(colon + 1, next - colon - 1);
        }
        if (fw::TextEquals(label, QStringLiteral("Type")))
            type = value;
        else if (fw::TextEquals(label, QStringLiteral("Rate")))
            rate = value;
        else if (fw::TextEquals(label, QStringLiteral("Size")))
            size = value;
        else if (fw::TextEquals(label, QStringLiteral("Orientation")))
            orientation = value;
    }
}

void CPresetData::SetDynamicParameters(int64_t n, const QString& type, const QString& rate, const QString& size,
                                       const QString& orientation)
{
    const QString text = ComposeEffectText(type, rate, size, orientation);
    // Unlike SetParameters, this leaves NumParameters alone.
    if (Slots::IsValidSlot(n))
        mSlots.Set(Effect, n, text);
}

void CPresetData::GetDynamicParameters(int64_t n, QString& type, QString& rate, QString& size,
                                       QString& orientation) const
{
    if (!Slots::IsValidSlot(n))
        return;
    ReadEffectText(mSlots.Get(Effect, n), type, rate, size, orientation);
}

int64_t CPresetData::TrimmingSlotNumber(const QString& fieldName)
{
    for (const char* word : kTrimmingOrder) {
        const QLatin1String w(word);
        const qsizetype at = fieldName.indexOf(w, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        // With the word cut out, the leading digits of the rest are the slot: "ParameterName12"
        // gives 12, and "ParameterName" alone gives 0.
        QString rest = fieldName;
        rest.remove(at, w.size());
        int64_t number = 0;
        for (QChar c : rest) {
            if (c.unicode() < '0' || c.unicode() > '9')
                break;
            number = number * 10 + (c.unicode() - '0');
            // Stopping past this bound keeps a long digit string from overflowing the 64-bit
            // number.
            if (number > 1000000000)
                break;
        }
        return number;
    }
    return -1;
}

QList<QPair<QString, QString>> CPresetData::DeclaredFields()
{
    QList<QPair<QString, QString>> fields{
        {"Channel", "Int64"},        {"Fixture", "Int64"},        {"FixtureName", "String"},
        {"FixtureType", "String"},   {"ConsoleFixtureID", "String"}, {"PresetID", "String"},
        {"PresetName", "String"},    {"PresetIDNumber", "Int64"}, {"PresetType", "String"},
        {"Mode", "Int64"},           {"SpecialUse", "String"},    {"AttributeModule", "String"},
        {"PresetIndex", "Int64"},    {"Mask", "String"},          {"AllowRefs", "Boolean"},
        {"Direct", "Boolean"},       {"NumParameters", "Int64"}};
    // Fields run slot by slot, not family by family: ParameterName1, ParameterValue1,
    // ParameterNested1, ParameterEffect1, then ParameterName2.
    for (int n = 1; n <= 100; ++n)
        for (int f = 0; f < FamilyCount; ++f)
            fields.append({QLatin1String(FamilyName(f)) + QString::number(n), QStringLiteral("String")});
    fields.append(qMakePair(QStringLiteral("Console_UID"), QStringLiteral("String")));
    fields.append(qMakePair(QStringLiteral("UUID"), QStringLiteral("String")));
    return fields;
}
