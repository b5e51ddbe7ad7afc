/*
 * Ties the field names of an effect record to the members that hold them. Speed, start, stop and
 * time defaults are bound as text, so nothing is converted here; just the numeric effect number
 * and line count are integers.
 */
#include "imports/ma2/CMA2_Effect.h"

KE_FIELD_TABLE(CMA2_Effect)
{
    using R = CMA2_Effect;
    f.text("Effect_Number", &R::Effect_Number);
    f.int64("Effect_NumberAsNumeric", &R::Effect_NumberAsNumeric);
    f.text("Effect_Name", &R::Effect_Name);
    f.text("Effect_Default_Speed", &R::Effect_Default_Speed);
    f.text("Effect_Default_Auto_Start", &R::Effect_Default_Auto_Start);
    f.text("Effect_Default_Auto_Stop", &R::Effect_Default_Auto_Stop);
    f.text("Effect_Default_Off_On_Overwritten", &R::Effect_Default_Off_On_Overwritten);
    f.text("Effect_Default_On_Off_Time", &R::Effect_Default_On_Off_Time);
    f.int64("Effect_NumLines", &R::Effect_NumLines);
    f.text("Effect_EffectLine_UUID_List", &R::Effect_EffectLine_UUID_List);
    f.uuid();
}
