#pragma once

#include <QString>
#include <QStringList>

// What one streaming Vx76 import stores: the kinds of data, the stacks whose
// cues are taken, whether the user confirmed the options and whether the run
// replaces all console data rather than only the kinds it imports. Built on
// the main thread; the import thread reads a copy.
struct Vx76ImportOptions {
    bool ImportPatch = false;
    bool ImportPresets = false;
    bool ImportBeams = false;
    bool ImportColors = false;
    bool ImportCueData = false;
    bool ImportGroups = false;
    bool DialogConfirmed = false;
    bool ReplaceData = false;
    QStringList StackNumberArray;

    // Compared as texts, letter case ignored: "1" and "01" are different stacks.
    bool IsStackNumberInArray(const QString& stackNumber) const;
};
