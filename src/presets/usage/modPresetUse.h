#pragma once

#include "db/ShowDBQuery.h"
#include "presets/usage/CPresetUseQueries.h"
#include "presets/usage/CPresetUsedChannels.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// Whether a console preset is used in the show, and which channel and
// fixture pairs use it, for the preset documentation, its dialogs and the
// reconciliation. A preset is used where a tracked row refers to it in a cue
// whose tracked intensity is above 0; with the document's RigCheckIgnore the
// rows inside a sequence's rig-check range do not count. Each caller keeps
// its own object (its copy of the rig-check ranges and its own pair list) and
// uses it from one thread. An OrvException raised inside gets the
// operation's name.
class modPresetUse {
public:
    explicit modPresetUse(PresetUseContext context) : mQueries(std::move(context)) {}
    // One over the open show's context of now (CPresetUseQueries::OpenShowContext);
    // null when no source is installed. Main thread.
    static std::shared_ptr<modPresetUse> ForOpenShow();

    // With the oracle every question asks the tracked table with its own
    // query. Without it (the default) the questions are answered from the
    // tracked rows by slot text, read in one walk of the table
    // (CPresetUseQueries::Lookup): a dialog asks about every preset of a type.
    // Both give the same answers; tests hold them against each other.
    void SetOracle(bool oracle) { mQueries.SetOracle(oracle); }

    // Loads the rig-check ranges again (before a batch of questions).
    void InitModule();
    std::shared_ptr<CRigCheck> IsSequenceInRigCheck(const QString& sequenceID) const;

    bool IsPresetUsed(const QString& presetType, const QString& presetID, const QString& presetName);
    // Replaces the pair list with the pairs lit in a cue that uses the preset.
    void BuildPresetUsedChannelList(const QString& presetType, const QString& presetID, const QString& presetName);
    // Whether the last build listed the pair; a failure before any build.
    bool IsChannelFixtureInUseList(int64_t channel, int64_t fixture) const;
    const CPresetUsedChannels* PresetUsedChannels() const { return mUsedChannels.get(); }

    int IsChannelUsedInCueEffectPresetByPresetIDMA2(const QString& presetID)
    {
        return mQueries.IsChannelUsedInCueEffectPresetByPresetIDMA2(presetID);
    }
    // The query set's channel check is shared with the preset data view, which
    // names its failures after itself; this module's callers see its own name.
    int IsChannelUsedInCueEffectPresetByPresetIDMA2(int64_t channel, int64_t fixture, const QString& presetID)
    {
        return ShowDBQuery::Renamed("modPresetUse.IsChannelUsedInCueEffectPresetByPresetIDMA2", [&] {
            return mQueries.IsChannelUsedInCueEffectPresetByPresetIDMA2(channel, fixture, presetID);
        });
    }

    // The text a tracked slot holds for the preset; empty when none can.
    // `forPairs`: the pair list's rule for a Vx76 type it does not name.
    static QString SearchText(int64_t consoleDataFormat, const QString& presetType, const QString& presetID,
                              const QString& presetName, bool forPairs);

private:
    // A tracked row as the questions read it.
    struct UsageRow {
        QString sequenceID;
        double cue = 0;
        double dimmer = 0;
        int64_t channel = 0;
        int64_t fixture = 0;
    };
    // The tracked rows holding the search text in one of the matched slots; null when none can.
    std::shared_ptr<RecordSet> usageRows(const QString& searchText);
    // Gives `each` those rows in table order until it answers false; false when there are none.
    bool forEachUsageRow(const QString& searchText, const std::function<bool(const UsageRow&)>& each);
    bool counts(const UsageRow& row) const;

    CPresetUseQueries mQueries;
    std::unique_ptr<CPresetUsedChannels> mUsedChannels;
};
