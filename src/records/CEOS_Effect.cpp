#include "records/CEOS_Effect.h"

#include "platform/FwText.h"

#include <cmath>
#include <limits>

int64_t CEOS_Effect::EffectNumberAsNumeric(const QString& effectNumber)
{
    const double v = fw::Val(effectNumber);
    if (!std::isfinite(v))
        return 0;
    if (v >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (v <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(std::trunc(v));
}
