#pragma once

#include <QString>
#include <cstdint>

// The level of an intensity text of the cue data: its first "(", first ")"
// and first "%" removed, then its leading decimal number cut toward zero;
// "Full" (any letter case) is 100. A text without a leading number is 0.
int64_t IntensityLevel(const QString& text);
// Whether the level is above 0.
inline bool IsIntensityUp(const QString& text) { return IntensityLevel(text) > 0; }
