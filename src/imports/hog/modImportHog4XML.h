#pragma once

#include <QString>
#include <cstdint>

class QXmlStreamReader;
struct Hog4ImportContext;

// The import of a Hog 4 XML show export into the open show: its cue lists
// into CueList, its fixture schedule into Patch. The file is read once, from
// disk in pieces, and checked (well-formed, possibly after control bytes are
// stripped, root element Hog) before the show is touched; that pass keeps
// only the rows and steps of the import (never a cue's cue data), which are
// then taken in order inside one transaction guard together with the replace
// deletions, the preset snapshot and the control type, so a refused or failed
// file leaves the show as it was. Notes go to the context's progress log
// ("ERROR: " lines for a file it refused); a row or a removal the show
// refuses, a transaction SQLite ended by itself and every other failure raise
// to the caller, the guard rolling back. Runs on the import's worker thread;
// touches no window.
namespace modImportHog4XML {

enum class Outcome { NilDatabase, NoFile, Refused, Stored, CommitRefused };

Outcome ImportHog4XMLFile(Hog4ImportContext& ctx, const QString& path);

// "(2) Chase" for list number 2, name Chase.
QString CuelistLabel(const QString& number, const QString& name);
// A cue number's plain form: "01.50" -> "1.5", "" -> "0".
QString NormaliseCueNumber(const QString& number);

void LogText(Hog4ImportContext& ctx, const QString& text);
void LogError(Hog4ImportContext& ctx, const QString& text);

} // namespace modImportHog4XML
