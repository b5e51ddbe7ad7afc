#pragma once

#include "support/WindowChecks.h"

#include <functional>
#include <memory>
#include <vector>

// The rows of the window tables, one set per area of the program, each kept in
// the file named after it. A row builds its window as the program does, with
// only what the window needs to open (a show, a library, a parent).

using Factory = std::function<std::unique_ptr<QWidget>()>;

// Builds the window as `new W(args...)` does; `args` are handed to the
// constructor as the program would hand them.
template <typename W, typename... Args>
Factory make(Args... args)
{
    return [args...] { return std::make_unique<W>(args...); };
}

// A window the program reaches only through its shared instance, taken over by
// the row.
template <typename W>
Factory shared()
{
    return [] { return std::unique_ptr<QWidget>(W::ImplicitInstance()); };
}

std::vector<FrameRow> ShowRigProfileFrames(); // ShowRigProfileWindows.cpp
std::vector<KeyRow> ShowRigProfileKeys();
std::vector<FrameRow> CuePresetImportFrames(); // CuePresetImportWindows.cpp
std::vector<KeyRow> CuePresetImportKeys();
std::vector<FrameRow> PhotoDeviceScriptFrames(); // PhotoDeviceScriptWindows.cpp
std::vector<KeyRow> PhotoDeviceScriptKeys();
std::vector<FrameRow> ReportProductionFrames(); // ReportProductionWindows.cpp
std::vector<KeyRow> ReportProductionKeys();
