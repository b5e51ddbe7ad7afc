#pragma once

#include "ConsoleHoldingHost.h"

#include <QByteArray>
#include <QString>

struct DocContext;

// The console imports of the window's import menu as the tests drive them:
// a small export of each that a show would take whole, and the run of a file
// through what tells the user of it (the import's progress dialog; the Whole
// Hog 2 cue list import, which the window's action runs under its own
// progress). The cue list text import and Import Show have exports here; their
// runs are their tests' own.
namespace ConsoleImportRoads {

enum class Road { Eos, GrandMA1, GrandMA2, GrandMA3, Hog2, Hog4, Vx76Stream, Vx76Document, CueListText, ImportShow };

const char* Name(Road road);

struct Export {
    const char* name;
    QByteArray bytes;
};
// An Import Show document is a show the test makes: only its name is here.
Export SmallExport(Road road);

// Runs the file, replacing the show's console data (the Whole Hog 2 file's
// sequence) or merging with it. True when the run answers that it stored
// data (grandMA3: a sequence; grandMA1 and grandMA2 answer nothing: false).
// A question the run
// asks (grandMA3's replace, the Vx76 streaming options) is the caller's to
// answer.
bool Run(Road road, ConsoleHoldingHost& host, DocContext& ctx, const QString& path, bool replace);

} // namespace ConsoleImportRoads
