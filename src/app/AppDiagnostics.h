#pragma once

class App;

// Connects the diagnostic windows to the application: the host through
// which they reach the open show (its web-server link, cue records, views
// and databases) and the actions of the Debug menu's entries whose windows
// the application opens.
namespace AppDiagnostics {

void Install(App& app);

} // namespace AppDiagnostics
