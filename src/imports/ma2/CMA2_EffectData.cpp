/*
 * Ties the field names of an effect line's per-fixture values to their members. Phase, rate, width
 * and the other playback values are bound as text, so no number is parsed here; the numeric effect
 * number and the line are integers, the channel mark a boolean.
 */
#include "imports/ma2/CMA2_EffectData.h"

KE_FIELD_TABLE(CMA2_EffectData)
{
    using R = CMA2_EffectData;
    f.text("Effect_Number", &R::Effect_Number);
    f.int64("Effect_NumberAsNumeric", &R::Effect_NumberAsNumeric);
    f.text("Effect_Name", &R::Effect_Name);
    f.int64("EffectData_Line", &R::EffectData_Line);
    f.text("EffectData_Fixture", &R::EffectData_Fixture);
    f.boolean("EffectData_IsChannelNumber", &R::EffectData_IsChannelNumber);
    f.text("EffectData_Phase", &R::EffectData_Phase);
    f.text("EffectData_Rate", &R::EffectData_Rate);
    f.text("EffectData_V1", &R::EffectData_V1);
    f.text("EffectData_V2", &R::EffectData_V2);
    f.text("EffectData_Width", &R::EffectData_Width);
    f.text("EffectData_PWM_Attack", &R::EffectData_PWM_Attack);
    f.text("EffectData_PWM_Decay", &R::EffectData_PWM_Decay);
    f.uuid();
}
