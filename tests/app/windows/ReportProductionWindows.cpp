#include "app/windows/WindowRows.h"

using WindowFrame::Kind;

std::vector<FrameRow> ReportProductionFrames() { return {}; }

std::vector<KeyRow> ReportProductionKeys() { return {}; }
