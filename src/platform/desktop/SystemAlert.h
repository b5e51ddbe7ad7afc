#pragma once

#include <cstdint>

// The platform's alert sound. Every call is counted, so tests can tell that a
// refused action sounded it (the offscreen platform makes no sound).
namespace SystemAlert {

void Beep();
// Alerts sounded since the start or the last ResetCount.
int64_t Count();
void ResetCount();

} // namespace SystemAlert
