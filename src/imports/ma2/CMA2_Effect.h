#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <cstdint>

// One effect of a grandMA2 effect pool (table MA2_Effect) with its default
// playback settings as the console wrote them; its lines and per-fixture data
// are CMA2_EffectLine and CMA2_EffectData rows of the same Effect_Number.
// Console_UID has no field: rows inserted here leave it NULL.
class CMA2_Effect : public KE_ActiveRecord_Base {
    KE_RECORD(CMA2_Effect)
public:
    QString Effect_Number;
    int64_t Effect_NumberAsNumeric = 0;
    QString Effect_Name;
    QString Effect_Default_Speed;
    QString Effect_Default_Auto_Start;
    QString Effect_Default_Auto_Stop;
    QString Effect_Default_Off_On_Overwritten;
    QString Effect_Default_On_Off_Time;
    int64_t Effect_NumLines = 0;
    QString Effect_EffectLine_UUID_List;
};
