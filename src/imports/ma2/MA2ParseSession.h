#pragma once

#include "imports/DocContext.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CCueData;
class CCueList_Cue;
class CFixtureType;
class CFixtureTypeCache;
class CGroup;
class CMA2CueItem;
class CMA2FixtureType;
class CMA2PatchItem;
class CMA2PresetItem;
class CMA2TrackedIntensity;
class CMA2_Effect;
class CMA2_EffectData;
class CMA2_EffectLine;
class CMA2_Form;
class CPresetData;
class CTimecodeList;

namespace modMA2 {

// Where a grandMA2 import reports: the progress dialog's per-file bar and its
// log. Called on the import thread; the dialog stores, its timer shows.
class IMA2ProgressTarget {
public:
    virtual ~IMA2ProgressTarget() = default;
    virtual void SetProgressMaximum(int64_t maximum) = 0;
    virtual void SetProgressValue(int64_t value) = 0;
    // One line; the target adds the line end.
    virtual void LogText(const QString& text, bool isError) = 0;
};

// Stores the console show file an export names ("Info" showfile) in the show's
// production information, on the import thread's connection, for a parse no
// import thread runs. A failed write becomes an error line of the context's
// log, never a box.
class ProductionInfoWriter {
public:
    explicit ProductionInfoWriter(DocContext ctx) : mCtx(std::move(ctx)) {}
    virtual ~ProductionInfoWriter() = default;
    virtual void Write(const QString& showFileName);

private:
    DocContext mCtx;
};

// The state of one grandMA2 import run: what the parses read from the export
// files, kept until the import thread of that file has saved it. One session is
// made per run on the main thread and handed to each import thread in turn; only
// one thread uses it at a time, so it takes no lock. The lists keep the parse
// order. (The list and object names are the module's: mPatchItems is
// mMA2PatchItems, mImportProgressDialog is mProgressTarget.)
class MA2ParseSession {
public:
    // `db` is the show connection the fixture type lookups read; either may be null
    // (no lookups, or reports that go nowhere).
    MA2ParseSession(std::shared_ptr<SQLiteDatabase> db, IMA2ProgressTarget* target,
                    std::shared_ptr<ProductionInfoWriter> productionInfo = {});
    ~MA2ParseSession();
    MA2ParseSession(const MA2ParseSession&) = delete;
    MA2ParseSession& operator=(const MA2ParseSession&) = delete;

    // The start of a run: the progress target and a new, empty fixture type cache.
    void MA2_ModuleInitilse(IMA2ProgressTarget* target);
    // Empties every list and drops the tracked intensity, the cache and the target,
    // in that order; a step that raised would end it there.
    void MA2_ClearAllData();
    void MA2_ClearPatchItems();
    void MA2_ClearCueListItems();
    void MA2_ClearCueDataItems();
    void MA2_ClearFixtureTypes();
    void MA2_ClearGroups();
    void MA2_ClearPresetItems();
    void MA2_ClearEffects();
    void MA2_ClearForms();
    void MA2_ClearTimecodeLists();

    void MA2_SetProgressMaximum(int64_t maximum);
    void MA2_SetProgressValue(int64_t value);
    void MA2_LogText(const QString& text, bool isError = false);
    // The show file an "Info" element names, as the element is read: to the
    // running import thread, which stores it with the file's rows (set by that
    // thread, empty when none runs), or else written by the writer; nothing
    // without either.
    void WriteProductionInfo(const QString& showFileName);
    void SetShowFileTarget(std::function<void(const QString&)> target) { mShowFileTarget = std::move(target); }

    // The fixture type patched on that channel/fixture, or none (with a log line when
    // the patch has no type for it). The patch entry is read at every lookup, the
    // fixture type once per run (the cache).
    std::shared_ptr<const CFixtureType> MA2_GetFixtureTypeForChannel(int64_t channel, int64_t fixture);
    // The import thread's cancel point; the parses call it once per element they
    // hand on, so a cancelled run stops within one cue.
    void SetCheckpoint(std::function<void()> checkpoint) { mCheckpoint = std::move(checkpoint); }
    void Checkpoint()
    {
        if (mCheckpoint)
            mCheckpoint();
    }

    std::shared_ptr<SQLiteDatabase> Database() const { return mDb; }

    std::vector<std::shared_ptr<CMA2PatchItem>> mMA2PatchItems;
    std::vector<std::shared_ptr<CMA2PresetItem>> mMA2PresetItems;
    std::vector<std::shared_ptr<CPresetData>> mPresetDataItems;
    std::vector<std::shared_ptr<CCueList_Cue>> mCueListItems;
    std::vector<std::shared_ptr<CMA2CueItem>> mMA2CueItems;
    std::vector<std::shared_ptr<CCueData>> mCueDataItems;
    // The file's entry of each record of mCueListItems and mCueDataItems, at
    // its place there: the ordinal of the cue element it was read from. A
    // sequence may give one cue number twice, and each element is its own
    // cue, its data going with its own rows. Emptied with those lists.
    std::vector<int64_t> mCueListEntries;
    std::vector<int64_t> mCueDataEntries;
    int64_t mCueElements = 0; // the cue elements read since the cue lists were emptied
    std::vector<std::shared_ptr<CMA2FixtureType>> mMA2FixtureTypes;
    std::vector<std::shared_ptr<CFixtureType>> mFixtureTypes;
    std::vector<std::shared_ptr<CGroup>> mGroups;
    std::vector<std::shared_ptr<CMA2_Effect>> mEffects;
    std::vector<std::shared_ptr<CMA2_EffectLine>> mEffectLines;
    std::vector<std::shared_ptr<CMA2_EffectData>> mEffectData;
    std::vector<std::shared_ptr<CMA2_Form>> mForms;
    std::vector<std::shared_ptr<CTimecodeList>> mTimecodeLists;

    std::shared_ptr<CMA2TrackedIntensity> mTrackedIntensityObject;
    std::shared_ptr<CFixtureTypeCache> mFixtureTypeCache;
    IMA2ProgressTarget* mProgressTarget = nullptr;

private:
    std::shared_ptr<SQLiteDatabase> mDb;
    std::shared_ptr<ProductionInfoWriter> mProductionInfo;
    std::function<void(const QString&)> mShowFileTarget;
    std::function<void()> mCheckpoint;
};

} // namespace modMA2
