#pragma once

// Ticks every stack the analysis found in the Vx76 import options dialog and
// confirms it, once the dialog shows (it comes up inside the import's run).
void ConfirmVx76OptionsWithEveryStack();
