#pragma once

#include <QHash>
#include <QString>
#include <memory>

class SQLiteDatabase;

namespace EOS_CONSOLE {

class CEOSLabelCache;

// Adds the label of every Eos preset and palette of the show's PresetData to
// the cache, one entry per preset or palette number; the cache is not emptied
// first. `showDB` is the show's connection (an import thread hands in its
// own); null means the open show's.
// The label of every Eos preset and palette of the show, by reference text.
QHash<QString, QString> ReadLabels(const std::shared_ptr<SQLiteDatabase>& showDB);

void LoadLabelCache(CEOSLabelCache* cache, std::shared_ptr<SQLiteDatabase> showDB = nullptr);

} // namespace EOS_CONSOLE
