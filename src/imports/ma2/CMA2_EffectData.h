#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <cstdint>

// The values of one grandMA2 effect line for one fixture, or one channel when
// EffectData_IsChannelNumber is set (table MA2_EffectData).
// Console_UID has no field: rows inserted here leave it NULL.
class CMA2_EffectData : public KE_ActiveRecord_Base {
    KE_RECORD(CMA2_EffectData)
public:
    QString Effect_Number;
    int64_t Effect_NumberAsNumeric = 0;
    QString Effect_Name;
    int64_t EffectData_Line = 0;
    QString EffectData_Fixture;
    bool EffectData_IsChannelNumber = false;
    QString EffectData_Phase;
    QString EffectData_Rate;
    QString EffectData_V1;
    QString EffectData_V2;
    QString EffectData_Width;
    QString EffectData_PWM_Attack;
    QString EffectData_PWM_Decay;
};
