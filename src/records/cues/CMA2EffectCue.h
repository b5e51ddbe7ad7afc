#pragma once

#include "records/cues/ICueDataEffect.h"

#include <QString>
#include <array>

// The effect reference of one parameter in one cue of a grandMA2 sequence.
// Cue data rows keep it as the text of Serialise, so readers can rebuild it.
class CMA2EffectCue : public ICueDataEffect {
public:
    ~CMA2EffectCue() override = default;

    // One line per field in declared order: name, TAB, value, CR. Values go in unchanged,
    // so a TAB or CR inside one does not read back whole.
    QString Serialise() const override;
    // Reads the lines back; a line naming no field is skipped, unnamed fields keep their values.
    virtual void Deserialise(const QString& text);

    QString CueEffectName() const override { return EffectName; }
    QString CueEffectID() const override { return EffectID; }

    QString EffectID;
    QString EffectName;
    QString Effect_Flag_Form;
    QString Effect_Flag_SubForm;
    QString Effect_Rate;
    QString Effect_Low_Value;
    QString Effect_Low_PresetName;
    QString Effect_Low_PresetID;
    QString Effect_High_Value;
    QString Effect_High_PresetName;
    QString Effect_High_PresetID;
    QString Effect_Phase;
    QString Effect_Width;
    QString Effect_Absolute_Mode;

    struct Field {
        const char* name;
        QString CMA2EffectCue::*member;
    };
    // The fields in declared order; Serialise and Deserialise walk this table.
    static const std::array<Field, 14>& Fields();
};
