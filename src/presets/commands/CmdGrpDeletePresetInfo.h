#pragma once

#include "commands/CommandGroupBase.h"

#include <memory>

class SQLiteDatabase;

// Whole presets deleted with their channel entries as one undoable step
// ("Delete Preset", "Delete Presets"). Each way the preset list is rebuilt;
// undo then selects the preset it was given (none for an empty UUID).
class CmdGrpDeletePresetInfo : public CommandGroupBase {
public:
    explicit CmdGrpDeletePresetInfo(const QString& actionText, const QString& presetUUID = QString());

    // Appends one delete per stored row of that preset: its entry and its
    // channel entries, in the database's order. An empty UUID adds nothing,
    // never the rows whose PresetUUID is empty. False (with the database's
    // message in `error`, and the failed select in the debug log) when the
    // rows could not be read.
    bool AppendPreset(const std::shared_ptr<SQLiteDatabase>& db, const QString& uuid, QString& error);

    void Execute() override;
    void Unexecute() override;

    const QString& PresetUUID() const { return mPresetUUID; }

private:
    QString mPresetUUID;
};
