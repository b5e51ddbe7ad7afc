#pragma once

#include <QColor>
#include <QString>
#include <optional>

// Where the telnet link shows text: the terminal window. A run is shown in
// "Monaco" at the control's own size, in its colour or the default one.
class ITelnetTerminal {
public:
    virtual ~ITelnetTerminal() = default;
    // Appends the run at the end, puts the insertion point after it and
    // scrolls so the last line shows.
    virtual void AppendRun(const QString& text, const std::optional<QColor>& colour) = 0;
};
