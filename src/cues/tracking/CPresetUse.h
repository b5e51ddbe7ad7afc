#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// How one preset is used by one channel over the cues the channel usage
// analysis checks: cues with the intensity up, cues with it at zero, whether
// an ignored rig check held it, and the cues counted as active.
class CPresetUse {
public:
    QString PresetText;
    int64_t ActiveCueCount = 0;
    int64_t InactiveCueCount = 0;
    bool InRigCheck = false;
    // The active cue texts joined by ";", in counting order.
    QString ActiveInCues;

    void IncrementActiveCueCount() { ++ActiveCueCount; }
    void IncrementInactiveCueCount() { ++InactiveCueCount; }
    void AddActiveCue(const QString& cue);
};

using CPresetUsePtr = std::shared_ptr<CPresetUse>;

// The used and unused presets of one channel, by kind, in the order added.
// A null record is ignored; nothing is sorted or checked for duplicates.
class CPresetUseList {
public:
    std::vector<CPresetUsePtr> UsedColourPresetList;
    std::vector<CPresetUsePtr> UnusedColourPresetList;
    std::vector<CPresetUsePtr> UsedPositionPresetList;
    std::vector<CPresetUsePtr> UnusedPositionPresetList;
    std::vector<CPresetUsePtr> UsedGoboPresetList;
    std::vector<CPresetUsePtr> UnusedGoboPresetList;
    std::vector<CPresetUsePtr> UsedAllPresetList;
    std::vector<CPresetUsePtr> UnusedAllPresetList;

    void AddUsedColourPreset(const CPresetUsePtr& use) { add(UsedColourPresetList, use); }
    void AddUnusedColourPreset(const CPresetUsePtr& use) { add(UnusedColourPresetList, use); }
    void AddUsedPositionPreset(const CPresetUsePtr& use) { add(UsedPositionPresetList, use); }
    void AddUnusedPositionPreset(const CPresetUsePtr& use) { add(UnusedPositionPresetList, use); }
    void AddUsedGoboPreset(const CPresetUsePtr& use) { add(UsedGoboPresetList, use); }
    void AddUnusedGoboPreset(const CPresetUsePtr& use) { add(UnusedGoboPresetList, use); }
    void AddUsedAllPreset(const CPresetUsePtr& use) { add(UsedAllPresetList, use); }
    void AddUnusedAllPreset(const CPresetUsePtr& use) { add(UnusedAllPresetList, use); }

    int64_t GetUsedColourPresetCount() const { return int64_t(UsedColourPresetList.size()); }
    int64_t GetUsedPositionPresetCount() const { return int64_t(UsedPositionPresetList.size()); }
    int64_t GetUsedGoboPresetCount() const { return int64_t(UsedGoboPresetList.size()); }
    int64_t GetUsedAllPresetCount() const { return int64_t(UsedAllPresetList.size()); }

    void ClearLists();

private:
    static void add(std::vector<CPresetUsePtr>& list, const CPresetUsePtr& use)
    {
        if (use)
            list.push_back(use);
    }
};
