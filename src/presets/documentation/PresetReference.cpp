/*
 * Turns a preset's type, ID and name into the text by which cue data refer to it, and picks the
 * column family to look in by console data format.
 */
#include "presets/documentation/PresetReference.h"

#include "presets/usage/CPresetUseQueries.h"

namespace {

constexpr int64_t kEos = 3;
constexpr int64_t kGrandMA2 = 4;
constexpr int64_t kVx76 = 6;

QString prefixed(const QString& prefix, const QString& id) { return prefix.isEmpty() ? QString() : prefix + id; }

} // namespace

PresetReference PresetReference::For(int64_t consoleDataFormat, const QString& type, const QString& id, const QString& name)
{
    switch (consoleDataFormat) {
    case kEos: return {prefixed(CPresetUseQueries::EosReferencePrefix(type), id), Family::Preset};
    // Type "4.Beam" with ID "12" gives "4.12"; a type without a dot is used whole.
    case kGrandMA2: return {type.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.') + id, Family::PresetID};
    case kVx76: return {prefixed(CPresetUseQueries::Vx76ReferencePrefix(type), id), Family::PresetID};
    default: return {name, Family::Preset};
    }
}

QString PresetReference::ColumnStem() const
{
    return mFamily == Family::Preset ? QStringLiteral("ParameterPreset") : QStringLiteral("ParameterPresetID");
}
