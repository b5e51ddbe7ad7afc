#include "presets/documentation/PresetReference.h"

#include <utility>

namespace {

constexpr int64_t kEos = 3;
constexpr int64_t kGrandMA2 = 4;
constexpr int64_t kVx76 = 6;

struct Prefix {
    const char* word;
    const char* prefix;
};

constexpr Prefix kEosPrefixes[] = {{"Preset", "Preset "},
                                   {"Intensity Palette", "IP "},
                                   {"Focus Palette", "FP "},
                                   {"Color Palette", "CP "},
                                   {"Beam Palette", "BP "}};
// The Vx76 imports write the shorter words "Color" and "Beam" for the palettes.
constexpr Prefix kVx76Prefixes[]
    = {{"Preset", "Preset "}, {"Color Palette", "CP "}, {"Beam Palette", "BP "}, {"Color", "CP "}, {"Beam", "BP "}};

template <size_t N>
QString prefixed(const Prefix (&table)[N], const QString& type, const QString& id)
{
    for (const Prefix& p : table)
        if (type.compare(QLatin1String(p.word), Qt::CaseInsensitive) == 0)
            return QLatin1String(p.prefix) + id;
    return {};
}

} // namespace

PresetReference PresetReference::For(int64_t consoleDataFormat, const QString& type, const QString& id, const QString& name)
{
    switch (consoleDataFormat) {
    case kEos: return {prefixed(kEosPrefixes, type, id), Family::Preset};
    case kGrandMA2: return {type.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.') + id, Family::PresetID};
    case kVx76: return {prefixed(kVx76Prefixes, type, id), Family::PresetID};
    default: return {name, Family::Preset};
    }
}

QString PresetReference::ColumnStem() const
{
    return mFamily == Family::Preset ? QStringLiteral("ParameterPreset") : QStringLiteral("ParameterPresetID");
}
