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

// What the user does to a shown window before its focus walk (WindowRows.cpp).
using Prepare = std::function<void(QWidget&)>;
// A click on the tab of the page.
Prepare ShowsPage(const char* tabPanel, int page);
// A click on the mark of each check box or radio button, in turn.
Prepare Ticks(std::vector<const char*> boxes);
// The main window's menu or ribbon actions, in turn.
Prepare MainWindowActions(std::vector<const char*> actions);
// A new show's main window, the current document.
Factory ShowWindow();
// A window that fills its lists from the libraries as it opens (ShowRigProfileWindows.cpp).
Factory withTheLibraries(Factory make);

std::vector<FrameRow> ShowRigProfileFrames(); // ShowRigProfileWindows.cpp
std::vector<KeyRow> ShowRigProfileKeys();
std::vector<FocusRow> ShowRigProfileFocus();
std::vector<FrameRow> CuePresetImportFrames(); // CuePresetImportWindows.cpp
std::vector<KeyRow> CuePresetImportKeys();
std::vector<FocusRow> CuePresetImportFocus();
std::vector<FrameRow> PhotoDeviceScriptFrames(); // PhotoDeviceScriptWindows.cpp
std::vector<KeyRow> PhotoDeviceScriptKeys();
std::vector<FocusRow> PhotoDeviceScriptFocus();
std::vector<FrameRow> ReportProductionFrames(); // ReportProductionWindows.cpp
std::vector<KeyRow> ReportProductionKeys();
std::vector<FocusRow> ReportProductionFocus();
