#pragma once

#include <QString>
#include <cstdint>

class QXmlStreamReader;
struct Hog4ImportContext;

// The import of a Hog 4 XML show export into the open show: its cue lists
// into CueList, its fixture schedule into Patch. The file is read once, from
// disk in pieces, and checked (well-formed, possibly after control bytes are
// stripped, root element Hog) before the show is touched, so a replace import
// of a file it refuses never removes the show's console data; that pass keeps
// only the rows and steps of the import (never a cue's cue data), which are
// then taken in order. Each row is stored in a commit of its own: a row the
// show refuses (by its statement or its commit) is left out and named in the
// log with the show's reason (a refused fixture also gets a debug-log line),
// and the others still go in. A fixture's line is told once its row is
// stored.
//
// A replace's preset snapshot and removals (cue lists with their cue data,
// presets, patch) are each tried first: one the show refuses is told by its
// own lines and the kept-out line and keeps the file out (KeptOut) with
// nothing removed. Each then waits and goes in with the first of the file's
// rows of its kind the show stores; those of the kinds the file brings none
// of go once the rows are written, when the show holds rows of the file (or
// the file brought none).
//
// What the run ends with that the show did not take is put in the context
// for the window's one box (a file the show took nothing of: nothingStored,
// the show as it was; otherwise `end`: the file's rows it refused, the kinds
// of a replace it keeps its old rows of, and those whose old rows it still
// holds because it refused their removal at the end), with its error lines
// for the show's import log (endLines), which the window writes after the
// file's own lines.
//
// Notes go to the context's progress log ("ERROR: " lines for a file it
// refused); a failure raised midway (a stop) goes to the caller and keeps the
// rows stored before it. Runs on the import's worker thread; touches no
// window.
namespace modImportHog4XML {

// Refused: the import refused the file (unreadable, not a Hog 4 show).
// KeptOut: the show refused the replace removals, so the file was kept out,
// with the reason in the context. NotStored: the file was read, but the show
// holds none of its rows (it refused every one, or the file brought none).
enum class Outcome { NilDatabase, NoFile, Refused, KeptOut, Stored, NotStored };

Outcome ImportHog4XMLFile(Hog4ImportContext& ctx, const QString& path);

// "(2) Chase" for list number 2, name Chase.
QString CuelistLabel(const QString& number, const QString& name);
// A cue number's plain form: "01.50" -> "1.5", "" -> "0".
QString NormaliseCueNumber(const QString& number);

void LogText(Hog4ImportContext& ctx, const QString& text);
void LogError(Hog4ImportContext& ctx, const QString& text);

} // namespace modImportHog4XML
