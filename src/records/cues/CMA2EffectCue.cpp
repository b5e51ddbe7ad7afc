/*
 * Packs an effect's texts into one text of name and value lines and reads them back. Both
 * directions walk the same field table, so a field added there is written and read without further
 * code.
 */
#include "records/cues/CMA2EffectCue.h"

#include "platform/text/FwText.h"

const std::array<CMA2EffectCue::Field, 14>& CMA2EffectCue::Fields()
{
    // Row order sets the order of the written lines; reading goes by name, so reordering rows
    // keeps older texts readable. The array size must grow with the table, here and in the return
    // type.
    static const std::array<Field, 14> fields{{
        {"EffectID", &CMA2EffectCue::EffectID},
        {"EffectName", &CMA2EffectCue::EffectName},
        {"Effect_Flag_Form", &CMA2EffectCue::Effect_Flag_Form},
        {"Effect_Flag_SubForm", &CMA2EffectCue::Effect_Flag_SubForm},
        {"Effect_Rate", &CMA2EffectCue::Effect_Rate},
        {"Effect_Low_Value", &CMA2EffectCue::Effect_Low_Value},
        {"Effect_Low_PresetName", &CMA2EffectCue::Effect_Low_PresetName},
        {"Effect_Low_PresetID", &CMA2EffectCue::Effect_Low_PresetID},
        {"Effect_High_Value", &CMA2EffectCue::Effect_High_Value},
        {"Effect_High_PresetName", &CMA2EffectCue::Effect_High_PresetName},
        {"Effect_High_PresetID", &CMA2EffectCue::Effect_High_PresetID},
        {"Effect_Phase", &CMA2EffectCue::Effect_Phase},
        {"Effect_Width", &CMA2EffectCue::Effect_Width},
        {"Effect_Absolute_Mode", &CMA2EffectCue::Effect_Absolute_Mode},
    }};
    return fields;
}

QString CMA2EffectCue::Serialise() const
{
    QString text;
    for (const Field& f : Fields()) {
        text += QLatin1String(f.name);
        text += QChar(9);
        // The value goes in unescaped, so it must hold no TAB or CR: either would end it early on
        // reading.
        text += this->*f.member;
        text += QChar(13);
    }
    return text;
}

// Fields the text does not name keep their present value, and unknown names are passed over. When
// a name occurs twice, the later line wins.
void CMA2EffectCue::Deserialise(const QString& text)
{
    // CR alone ends a line, as the serialiser writes it; an LF stays part of its line,
    // so a text stored with CR LF ends sets only the field of its first line.
    const QStringList pieces = text.split(QChar(13));
    for (const QString& piece : pieces) {
        const qsizetype firstTab = piece.indexOf(QChar(9));
        const QString name = firstTab < 0 ? piece : piece.left(firstTab);
        // The CR after the last line leaves an empty final piece, which is skipped here.
        if (name.isEmpty())
            continue;
        // A name without a TAB sets its field to an empty text.
        QString value;
        if (firstTab >= 0) {
            const qsizetype secondTab = piece.indexOf(QChar(9), firstTab + 1);
            // The value ends at a second TAB: a line of Effect_Rate, TAB, 60, TAB, x sets 60.
            value = secondTab < 0 ? piece.mid(firstTab + 1) : piece.mid(firstTab + 1, secondTab - firstTab - 1);
        }
        for (const Field& f : Fields()) {
            if (fw::TextEquals(name, QLatin1String(f.name))) {
                this->*f.member = value;
                break;
            }
        }
    }
}
