#pragma once

#include <QFont>
#include <QString>
#include <utility>
#include <vector>

// The program's fonts. The windows' fixed geometry was laid out for a narrow
// system font, so every process (the program and each test) makes Liberation
// Sans at 9 points its application font, the framework's "System" font at text
// size 0, and maps the font names that windows ask for to metric-compatible
// fonts installed with the program's packages. Main thread only, once the
// QApplication exists.
namespace AppFonts {

inline constexpr int kSystemPointSize = 9;

// "Liberation Sans".
QString SystemFamily();
// The application font: the system family at kSystemPointSize points.
QFont SystemFont();

// Each requested family and the family it is drawn with, in install order.
const std::vector<std::pair<QString, QString>>& Substitutions();

// Installs the substitutions and the application font. Answers whether the
// system family is really installed; when it is not, Qt's fallback is drawn
// instead (captions may then be cut) and one debug log line says so.
bool Install();

} // namespace AppFonts
