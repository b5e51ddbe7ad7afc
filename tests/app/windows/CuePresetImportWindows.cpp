#include "app/windows/WindowRows.h"

using WindowFrame::Kind;

std::vector<FrameRow> CuePresetImportFrames() { return {}; }

std::vector<KeyRow> CuePresetImportKeys() { return {}; }
