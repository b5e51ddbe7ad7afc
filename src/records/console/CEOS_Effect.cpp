/*
 * Maps an Eos effect to its stored columns and turns an effect number text into the whole number
 * used for listing.
 */
#include "records/console/CEOS_Effect.h"

#include "platform/text/FwText.h"

#include <cmath>
#include <limits>

KE_FIELD_TABLE(CEOS_Effect)
{
    f.text("Effect_Number", &CEOS_Effect::Effect_Number);
    // Stored as a value of its own: the table does not derive it from Effect_Number, so code that
    // changes the text has to set this too.
    f.int64("Effect_NumberAsNumeric", &CEOS_Effect::Effect_NumberAsNumeric);
    f.uuid();
    f.text("Effect_Name", &CEOS_Effect::Effect_Name);
    f.text("Effect_Default_Speed", &CEOS_Effect::Effect_Default_Speed);
    f.int64("Effect_NumLines", &CEOS_Effect::Effect_NumLines);
    f.text("Effect_EffectLine_UUID_List", &CEOS_Effect::Effect_EffectLine_UUID_List);
    f.text("Effect_Default_Auto_Start", &CEOS_Effect::Effect_Default_Auto_Start);
    f.text("Effect_Default_Auto_Stop", &CEOS_Effect::Effect_Default_Auto_Stop);
    f.text("Effect_Default_Off_On_Overwritten", &CEOS_Effect::Effect_Default_Off_On_Overwritten);
    f.text("Effect_Default_On_Off_Time", &CEOS_Effect::Effect_Default_On_Off_Time);
}

// "12.5" gives 12.
int64_t CEOS_Effect::EffectNumberAsNumeric(const QString& effectNumber) { return fw::ValInt(effectNumber); }
