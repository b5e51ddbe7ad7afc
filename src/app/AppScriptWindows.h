#pragma once

class App;

// Connects the scripting windows and commands to the application: the
// script manager and the script editor in the AppWindows table (each choice
// of the editor opens one more window), the editor's use of the script list,
// and the console links that script commands send through.
namespace AppScriptWindows {

void Install(App& app);

} // namespace AppScriptWindows
