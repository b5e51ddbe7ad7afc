#pragma once

// Waits the given number of seconds while the event loop keeps running, so a
// window shown just before is drawn during the wait.
void DelayMBS(double seconds);
