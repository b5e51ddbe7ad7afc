#pragma once

class App;
namespace ORV_OSC {
class COSCSocket;
}

// Installs the application's remote-control links where the main window and
// the scripts reach them: the MSC setup dialog and the telnet terminal as the
// main window's dialogs, the telnet state for its status bar.
namespace AppRemoteLinks {

void Install(App& app);
// What the OSC link receives reaches the current show's main window.
void RouteOSCSocket(App& app, ORV_OSC::COSCSocket& socket);

} // namespace AppRemoteLinks
