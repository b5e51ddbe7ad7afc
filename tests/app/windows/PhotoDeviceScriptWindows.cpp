#include "app/windows/WindowRows.h"

using WindowFrame::Kind;

std::vector<FrameRow> PhotoDeviceScriptFrames() { return {}; }

std::vector<KeyRow> PhotoDeviceScriptKeys() { return {}; }
