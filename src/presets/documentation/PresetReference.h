#pragma once

#include <QString>
#include <cstdint>
#include <utility>

// The text under which the tracked cue data name a documented preset in the
// parameters that use it, and which of the two slot column families
// (ParameterPresetN or ParameterPresetIDN) holds it. It is built from the
// preset's type, ID and name by the console data format of the show; a type
// word the format does not know gives an empty reference, which names no
// preset at all. Type words compare whole and without regard to letter case;
// the tracked data compare exactly. A value type; any thread.
class PresetReference {
public:
    enum class Family { Preset, PresetID };

    PresetReference() = default;
    PresetReference(QString text, Family family) : mText(std::move(text)), mFamily(family) {}

    // Eos (3) and Vx76 (6) prefix the ID by the type word, grandMA2 (4) joins
    // the type's part before its first "." to the ID, every other format uses
    // the name.
    static PresetReference For(int64_t consoleDataFormat, const QString& type, const QString& id, const QString& name);

    const QString& Text() const { return mText; }
    Family family() const { return mFamily; }
    bool IsEmpty() const { return mText.isEmpty(); }
    // "ParameterPreset" or "ParameterPresetID": the slot number follows.
    QString ColumnStem() const;

private:
    QString mText;
    Family mFamily = Family::Preset;
};
