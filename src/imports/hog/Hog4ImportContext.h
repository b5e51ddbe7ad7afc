#pragma once

#include "imports/DocContext.h"
#include "imports/KeptImportRows.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class ImportProgressState;

// What one Hog 4 XML import works with, built on the main thread: the show's
// document context (connection, log sink, preset snapshot), the progress
// state its window polls, the replace-or-merge choice, and the stop check
// the worker calls between items (it ends the run by raising; may be empty).
struct Hog4ImportContext {
    static constexpr int64_t kConsoleDataFormat = 5;

    DocContext doc;
    ImportProgressState* progress = nullptr;
    bool replace = false;
    std::function<void()> checkpoint;
    // Which rows the show took; read once the run has ended.
    KeptImportRows rows;
    // Why the show would not give up the rows a replace removes, or would
    // not take the console the file's rows go in with (the file then kept out).
    QString keptOutReason;
    QString consoleRefusal;
    // A replace the show took no row of (the file brought rows): why; the
    // show is as it was.
    QString nothingStoredReason;
    // The kinds of a replace the show keeps its old rows of, as its box names
    // them ("patch", "presets", "cue lists and cue data"), and why.
    QStringList keptKinds;
    QString keptKindsReason;
};
