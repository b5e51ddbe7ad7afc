#pragma once

#include "platform/text/FwText.h"

#include <QString>
#include <cstdint>

// What a cue data record needs to know of the show it is imported into. The
// import hands it in once when it starts, so records filled on a worker thread
// never read the show window.
struct CueDataConsoleContext {
    static constexpr int64_t kFormatVx76 = 6;

    int64_t ConsoleDataFormat = 0; // the show's console data format code
    QString ConsoleControlType;    // "tracking" or "intensity" for Vx76 shows

    bool IsTrackingVx76() const
    {
        return ConsoleDataFormat == kFormatVx76 && fw::TextEquals(ConsoleControlType, QStringLiteral("tracking"));
    }
};
