/*
 * Supplies the whole-number form of an effect number and the declared fields of an effect record,
 * each as a name with its kind.
 */
#include "records/CEOS_Effect.h"

#include "platform/FwText.h"

#include <cmath>
#include <limits>

// Drops the fraction towards zero, so 12.7 becomes 12 and -3.9 becomes -3. A value that is not
// finite gives 0.
int64_t CEOS_Effect::EffectNumberAsNumeric(const QString& effectNumber)
{
    const double v = fw::Val(effectNumber);
    if (!std::isfinite(v))
        return 0;
    // Casting a double outside the int64_t range is undefined, so values are clamped slightly
    // before the limit of about 9.223e18.
    if (v >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (v <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(std::trunc(v));
}

QList<QPair<QString, QString>> CEOS_Effect::DeclaredFields()
{
    return {{"Effect_Number", "String"},
            {"Effect_NumberAsNumeric", "Int64"},
            {"UUID", "String"},
            {"Effect_Name", "String"},
            {"Effect_Default_Speed", "String"},
            {"Effect_NumLines", "Int64"},
            {"Effect_EffectLine_UUID_List", "String"},
            {"Effect_Default_Auto_Start", "String"},
            {"Effect_Default_Auto_Stop", "String"},
            {"Effect_Default_Off_On_Overwritten", "String"},
            {"Effect_Default_On_Off_Time", "String"}};
}
