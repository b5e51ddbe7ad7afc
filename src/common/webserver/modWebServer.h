#pragma once

#include <QString>

// Where the web-server helper program lives: "ORV_WebServer" in the folder
// "WebServer" beside the program.
namespace modWebServer {

// The helper's full path, or an empty text when its folder or the program
// itself is missing.
QString FindWebServerApplication(const QString& programFolder);

} // namespace modWebServer
