#pragma once

#include "platform/runtime/WorkerThread.h"
#include "records/presets/CAddPresetListEntry.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class SQLiteDatabase;

// The add-presets dialog's listing of the console presets of one type, one
// entry per preset ID in PresetIDNumber order, narrowed to undocumented and/or
// used presets. Everything it reads is handed in on the main thread; it never
// touches a widget or the show window. Progress: value and maximum, one step
// per preset examined. Entries() may be read once the job is done.
class thrdPopulatePresetList : public WorkerThread {
public:
    struct Inputs {
        std::shared_ptr<SQLiteDatabase> db;
        QString presetType;
        bool onlyUsedPresets = false;
        bool undocumentedPresets = false;
        // Whether the tracked cue data use (type, ID, name); none: nothing is used.
        std::function<bool(const QString&, const QString&, const QString&)> isPresetUsed;
    };

    explicit thrdPopulatePresetList(Inputs inputs);
    ~thrdPopulatePresetList() override;

    const std::vector<CAddPresetListEntry>& Entries() const { return mPresetListEntries; }

protected:
    void Run() override { ThreadRun_PopulateListByPreset(); }
    QString WorkerName() const override { return QStringLiteral("thrdPopulatePresetList"); }

private:
    void ThreadRun_PopulateListByPreset();

    Inputs mInputs;
    std::vector<CAddPresetListEntry> mPresetListEntries;
};
