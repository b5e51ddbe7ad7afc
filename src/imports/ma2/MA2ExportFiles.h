#pragma once

#include <QString>
#include <functional>
#include <memory>

class SQLiteDatabase;

namespace modMA2 {

// A log line of the import run: text and whether it is an error line.
using LogLine = std::function<void(const QString& text, bool isError)>;

// Which grandMA2 export a file holds, by the first root child that names one:
// "Patch" ("Layers", or "Layer" straight under the root), "Sequence", "Preset",
// "FixtureType", "Group", "Form", "Effect", "Timecode", or empty text (the file is skipped; a file of no known
// kind says nothing). For a "Sequ" the sequence label is set. The whole file is
// read as XML, once more without its control characters when that fails; a file
// that fails both is not typed. A show file named in an "Info" before the export
// element goes to `writeShowFile` unless it contains "orv". Failures are logged,
// never raised.
QString DeterminMA2FileType(const QString& path, QString& sequenceLabel, const LogLine& log,
                            const std::function<void(const QString&)>& writeShowFile);

// The order in which the chosen files are imported: every file whose name holds
// "patch" or "fixture_type" (letter case ignored) first, the later one in the
// list earlier; the others after them in list order. Empty entries are dropped.
QStringList MA2ImportOrder(const QStringList& files);

// Whether the show holds CueList rows of that sequence.
bool SequenceIsInShow(const std::shared_ptr<SQLiteDatabase>& db, const QString& sequenceID);

} // namespace modMA2
