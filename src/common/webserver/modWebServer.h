#pragma once

#include <QString>

// Where the web-server helper program lives: "ORV_WebServer" in the folder
// "WebServer" beside the program.
namespace modWebServer {

// The full path of the item "ORV_WebServer" in the folder "WebServer" beside
// the program (a link's target for a link), or an empty text when the folder,
// the item or a link's target is missing.
QString FindWebServerApplication(const QString& programFolder);

} // namespace modWebServer
