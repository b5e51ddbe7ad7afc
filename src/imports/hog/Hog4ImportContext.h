#pragma once

#include "imports/DocContext.h"
#include "imports/ImportRunEnd.h"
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
    // A file that brought rows the show took none of: the show is as it
    // was (a merge's rows refused, a replace's removals left undone), and why.
    bool nothingStored = false;
    QString nothingStoredReason;
    // What else the run ends with that the show did not take: the file's
    // rows it refused, the kinds of a replace it keeps its old rows of ("patch",
    // "presets", "cue lists and cue data"), and those whose old rows it
    // refused to remove at the end, with its reason; told in one box.
    ImportRunEnd end;
    // The run's error lines for the show's import log: they follow the
    // file's own lines there, which reach it once the run has ended.
    QStringList endLines;
};
