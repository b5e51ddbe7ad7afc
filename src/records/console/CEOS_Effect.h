#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <cstdint>

// One effect of an Eos show, stored beside the grandMA2 effects in MA2_Effect.
class CEOS_Effect : public KE_ActiveRecord_Base {
    KE_RECORD(CEOS_Effect)
public:
    // The listing number of an effect number text: the leading number cut toward zero, 0 when none.
    static int64_t EffectNumberAsNumeric(const QString& effectNumber);

    QString Effect_Number;
    int64_t Effect_NumberAsNumeric = 0;
    QString Effect_Name;
    QString Effect_Default_Speed;
    int64_t Effect_NumLines = 0;
    QString Effect_EffectLine_UUID_List;
    QString Effect_Default_Auto_Start;
    QString Effect_Default_Auto_Stop;
    QString Effect_Default_Off_On_Overwritten;
    QString Effect_Default_On_Off_Time;
};
