/*
 * Walks a run's UUID list on the worker thread, loading one record at a time and resizing its
 * photos in memory. Two passes collect commands for the main thread to execute later, while the
 * all-presets pass saves each changed record itself. All three post progress, handle the record,
 * then reach the checkpoint where a kill can end the pass. Results go into the caller's object as
 * they arise, so they outlast an exception.
 */
#include "photos/resize/ResizePasses.h"

#include "commands/CmdGrpResizePhotoPresetInfo.h"
#include "commands/CmdResizePhotoPresetInfo.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "photos/resize/CmdResizeCuePhoto.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/Task.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <cmath>

namespace ResizePasses {

namespace {

// Label and bar go out as two updates because the progress dialog stops reading an update once it
// finds progSubAction; a label in the same map would be lost.
void progress(Task& task, const QString& what, qsizetype done, qsizetype total)
{
    task.UpdateUI(
        {{QStringLiteral("lablAction"), what + QString::number(done) + QStringLiteral(" of ") + QString::number(total)}});
    // Cut to a whole percent: entry 1 of 3 gives 33, entry 2 gives 66. A total of zero would
    // divide by zero, but the passes call this only from inside their loops.
    task.UpdateUI({{QStringLiteral("progSubAction"), qint64(std::trunc(double(done) / double(total) * 100.0))}});
}

QString presetText(const ResizeRun& run)
{
    return run.settings.IncludeChannels ? QStringLiteral("Resizing Preset/Channel ") : QStringLiteral("Resizing Preset ");
}

[[noreturn]] void connectionFailed(const ResizeRun& run, const QString& message)
{
    throw DatabaseException(message.isEmpty() && run.db ? run.db->ErrorMessage() : message);
}

std::shared_ptr<SQLiteDatabase> requireDb(const ResizeRun& run)
{
    // Asked again for every record, so a connection closed during the run ends the pass at the
    // next load.
    if (!run.db || !run.db->IsConnected())
        throw DatabaseException(QStringLiteral("The show database is not open."));
    return run.db;
}

// The record of a listed UUID; a row gone since the list was made is no
// failure (nothing to resize), a failed read is.
template <typename Record>
std::shared_ptr<Record> load(const ResizeRun& run, const QString& uuid)
{
    auto record = std::make_shared<Record>(uuid, requireDb(run), Record::kTableName);
    // Tested before IsNew, so a failed read ends the pass instead of passing for a deleted row.
    if (record->Error())
        connectionFailed(run, record->ErrorMessage());
    return record->IsNew() ? nullptr : record;
}

} // namespace

void ResizePresetPhotos(const ResizeRun& run, Task& task, Result& result)
{
    result = {};
    const qsizetype total = run.uuids.size();
    if (total == 0)
        return;
    // Made only for a non-empty list; the receiver must accept a null group as well as one without
    // commands.
    result.presetGroup = std::make_shared<CmdGrpResizePhotoPresetInfo>(QStringLiteral("Resize preset images"));
    for (qsizetype i = 0; i < total; ++i) {
        progress(task, presetText(run), i + 1, total);
        if (auto record = load<CPresetData_PresetInfo>(run, run.uuids[i])) {
            if (ResizeImages::AnyChanged(ResizeImages::ResizePresetObjectImages(*record, run.settings)))
                result.presetGroup->AppendCommand(CmdResizePhotoPresetInfo::Create(record, run.db));
        }
        task.Checkpoint();
    }
}

void ResizeCuePhotos(const ResizeRun& run, Task& task, Result& result)
{
    result = {};
    const qsizetype total = run.uuids.size();
    if (total == 0)
        return;
    result.cueGroup = std::make_shared<CmdGrpResizeCuePhoto>(QStringLiteral("Resize cue images"));
    for (qsizetype i = 0; i < total; ++i) {
        progress(task, QStringLiteral("Resizing Cue "), i + 1, total);
        if (auto record = load<CCueList_CueInfo>(run, run.uuids[i])) {
            const ResizeImages::ChangedPhotos changed = ResizeImages::ResizeCueObjectImages(*record, run.settings);
            QString error;
            // No command and an empty error text means the cue is passed over silently.
            if (auto command = CmdResizeCuePhoto::Create(record->UUID, changed, run.db, error))
                result.cueGroup->AppendCommand(command);
            else if (!error.isEmpty())
                result.notes << error;
        }
        task.Checkpoint();
    }
}

void ResizeAllPresetPhotos(const ResizeRun& run, Task& task, Result& result)
{
    result = {};
    const qsizetype total = run.uuids.size();
    for (qsizetype i = 0; i < total; ++i) {
        progress(task, presetText(run), i + 1, total);
        if (auto record = load<CPresetData_PresetInfo>(run, run.uuids[i])) {
            if (ResizeImages::AnyChanged(ResizeImages::ResizePresetObjectImages(*record, run.settings))) {
                SQLiteTransaction tx(run.db);
                bool ok = tx.Began();
                if (ok) {
                    record->Save();
                    // A record counts as saved only when begin, save and commit all succeed. A
                    // failure is counted and the pass goes on with the next entry.
                    ok = !record->Error() && tx.Commit();
                }
                if (ok)
                    ++result.saved;
                else
                    ++result.failedSaves;
            }
        }
        // Placed after the block that holds the transaction, so a kill taken here finds none of
        // this pass's transactions open.
        task.Checkpoint();
    }
}

} // namespace ResizePasses
