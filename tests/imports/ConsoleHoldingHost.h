#pragma once

#include "imports/IConsoleDataHost.h"

#include <QString>
#include <cstdint>

// The console data host of an import dialog, keeping the show's console as
// the main window does, and what it held when the tracking pass was started:
// an import must hand the window its console before the pass asks for it.
struct ConsoleHoldingHost : IConsoleDataHost {
    int dirty = 0;
    int tracked = 0;
    int64_t format = 0;
    // How often the window's format changed.
    int formatChanges = 0;
    QString controlType;
    QString consoleAtTracking;

    QString console() const { return QString::number(format) + QLatin1Char('|') + controlType; }
    void MakeShowDocumentDirty() override { ++dirty; }
    void BuildTrackedCueDataDB() override
    {
        ++tracked;
        consoleAtTracking = console();
    }
    int64_t GetConsoleDataFormat() const override { return format; }
    QString GetConsoleControlType() const override { return controlType; }
    void KeepConsole(const Console& console) override
    {
        if (console.format != format)
            ++formatChanges;
        format = console.format;
        controlType = console.controlType;
    }
};
