#pragma once

#include "support/WindowChecks.h"

#include <vector>

// The rows of the window tables, one set per area of the program, each kept in
// the file named after it. A row builds its window as the program does, with
// only what the window needs to open (a show, a library, a parent).

std::vector<FrameRow> ShowRigProfileFrames(); // ShowRigProfileWindows.cpp
std::vector<KeyRow> ShowRigProfileKeys();
std::vector<FrameRow> CuePresetImportFrames(); // CuePresetImportWindows.cpp
std::vector<KeyRow> CuePresetImportKeys();
std::vector<FrameRow> PhotoDeviceScriptFrames(); // PhotoDeviceScriptWindows.cpp
std::vector<KeyRow> PhotoDeviceScriptKeys();
std::vector<FrameRow> ReportProductionFrames(); // ReportProductionWindows.cpp
std::vector<KeyRow> ReportProductionKeys();
