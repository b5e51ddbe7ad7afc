#pragma once

#include "photos/resize/ResizeImages.h"

#include <QString>
#include <QStringList>
#include <memory>

class CmdGrpResizeCuePhoto;
class CmdGrpResizePhotoPresetInfo;
class SQLiteDatabase;
class Task;

// What a resize run's worker reads, built on the main thread before the task
// starts: a copy of the settings, the list moved out of the module, and the
// show's connection. The worker reads nothing else of the program.
struct ResizeRun {
    ResizeImages::Settings settings;
    QStringList uuids;
    std::shared_ptr<SQLiteDatabase> db;
};

// The passes of a resize run, on the task's thread. Each loads its own copy of
// every listed record, posts ("lablAction", text) and ("progSubAction", 0-100)
// before the entry, and ends at the task's checkpoint after an entry once a
// kill was asked for. A preset entry whose stored state cannot be read still
// gives its command, which holds the read's error (its undo writes nothing); a
// cue whose stored photos cannot be read gives none and is listed in `notes`
// instead. A connection that fails
// ends the pass with a DatabaseException carrying the database's message.
// `result` holds what was done also when the pass ends by a kill or a failure
// (the all-presets pass's writes stay written).
namespace ResizePasses {

struct Result {
    std::shared_ptr<CmdGrpResizePhotoPresetInfo> presetGroup;
    std::shared_ptr<CmdGrpResizeCuePhoto> cueGroup;
    QStringList notes;
    int failedSaves = 0; // the all-presets pass: records whose save failed
    int saved = 0;       // the all-presets pass: records written
};

// Selected presets (and their channel entries, as listed): commands collected
// in the group "Resize preset images"; nothing is written.
void ResizePresetPhotos(const ResizeRun& run, Task& task, Result& result);
// Cues: commands collected in the group "Resize cue images".
void ResizeCuePhotos(const ResizeRun& run, Task& task, Result& result);
// Every preset: each changed record is written at once, in a short
// transaction of its own, and can not be undone.
void ResizeAllPresetPhotos(const ResizeRun& run, Task& task, Result& result);

} // namespace ResizePasses
