#pragma once

class App;

// Installs the application's remote-control links where the main window and
// the scripts reach them: the MSC setup dialog and the telnet terminal as the
// main window's dialogs, the telnet state for its status bar.
namespace AppRemoteLinks {

void Install(App& app);

} // namespace AppRemoteLinks
