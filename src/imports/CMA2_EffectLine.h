#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <cstdint>

// One line of a grandMA2 effect of the effect pool (table MA2_EffectLine):
// the attribute it moves, its two values (each a number or a preset) and the
// channels and fixtures it runs on, as TAB-separated items "C12", "F3" or
// "F3/C12". Console_UID has no field: rows inserted here leave it NULL.
class CMA2_EffectLine : public KE_ActiveRecord_Base {
    KE_RECORD(CMA2_EffectLine)
public:
    virtual bool DoesEffectHaveChannelsOrFixtures() const;
    // An item names the channel (or fixture) as a whole: channel 1 is not
    // found in the item of channel 10. Letter case is ignored.
    virtual bool IsChannelInEffect(const QString& channel) const;
    virtual bool IsFixtureInEffect(const QString& fixture) const;
    // The number of items of the fixture list: 0 when it is empty.
    virtual int64_t CountChannelsFixtures() const;
    // Append "F" + fixture, "C" + channel or "F" + fixture + "/C" + channel to
    // the fixture list, after a TAB when it is not empty.
    virtual void AddFixture(const QString& fixture);
    virtual void AddChannel(const QString& channel);
    virtual void AddFixtureChannel(const QString& fixture, const QString& channel);

    QString Effect_Number;
    int64_t Effect_NumberAsNumeric = 0;
    QString Effect_Name;
    int64_t EffectLine_Number = 0;
    QString EffectLine_Attribute;
    QString EffectLine_Blocks;
    QString EffectLine_Groups;
    QString EffectLine_Wings;
    QString EffectLine_Rate;
    QString EffectLine_V1_A;
    QString EffectLine_V1_B;
    QString EffectLine_V2_A;
    QString EffectLine_V2_B;
    QString EffectLine_Phase_A;
    QString EffectLine_Phase_B;
    QString EffectLine_Width_A;
    QString EffectLine_Width_B;
    QString EffectLine_PWM_Attack;
    QString EffectLine_PWM_Decay;
    QString EffectLine_Interleave;
    int64_t EffectLine_Flag_Form = 0;
    int64_t EffectLine_Flag_SubForm = 0;
    QString EffectLine_Flag_PWM_Type;
    QString EffectLine_Flag_Absolute_Mode;
    QString EffectLine_Flag_Attack;
    QString EffectLine_Flag_Decay;
    QString EffectLine_Flag_Reverse;
    QString EffectLine_Flag_Bounce;
    QString EffectLine_Flag_Speed_Master;
    QString EffectLine_V1_P_Name;
    QString EffectLine_V1_P_ID;
    QString EffectLine_V2_P_Name;
    QString EffectLine_V2_P_ID;
    QString EffectLine_Fixture_List;
};
