#pragma once

#include "imports/ImportLogSink.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class SQLiteDatabase;
namespace EOS_CONSOLE {
class CEOSLabelCache;
}

// What an import, or a show-data operation an import runs, needs of the show
// document: built on the main thread from the document window when the work
// starts and handed to it, so a worker never reaches for the window. The
// connection and the log sink are shared with the window. The format and the
// control type are this run's own: empty in a new context, set by the run to
// the console it imports and by the version-record setters to what they
// wrote, so the dialog can hand them to the window when the run ends. The
// show's current values are the window's, never read from here.
struct DocContext {
    std::shared_ptr<SQLiteDatabase> db;
    std::shared_ptr<ImportLogSink> log = std::make_shared<ImportLogSink>();
    int64_t consoleDataFormat = 0;
    QString consoleControlType;
    // Snapshots the show's presets before an import replaces them; the
    // window fills it in, so an import below the preset code can call it.
    std::function<void(const std::shared_ptr<SQLiteDatabase>&)> buildPresetLastImport;
    // The same for the presets of one preset type only.
    std::function<void(const std::shared_ptr<SQLiteDatabase>&, const QString& presetType)> buildPresetTypeLastImport;
    // The same, only while the show holds no snapshot yet.
    std::function<void(const std::shared_ptr<SQLiteDatabase>&)> buildPresetLastImportIfEmpty;
    // The show's Eos preset label cache, refilled after an Eos import; may be null.
    std::shared_ptr<EOS_CONSOLE::CEOSLabelCache> eosLabelCache;
};
