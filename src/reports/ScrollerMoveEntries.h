#pragma once

// Makes the colour moves report build its data with CScrollerMove_Data.
// Start-up, main thread.
void InstallScrollerMoveData();
