#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class SQLiteDatabase;

// What one channel or fixture holds in one cue of a sequence, in memory, for
// the channel usage analysis: its tracked intensity and per parameter slot the
// preset, preset ID and effect that apply. It answers whether a preset is used
// in the cue, directly or through an effect. Created, filled and asked on one
// thread; the show connection serves the effect-line lookups.
class CTrackedCueState {
public:
    static constexpr int64_t kSlots = 100;
    // Entries 0 to 101; entry k is slot k, entry 0 is never read.
    static constexpr size_t kEntries = 102;

    CTrackedCueState(double cueNumber, int64_t part, std::shared_ptr<SQLiteDatabase> showDB = {});

    double CueNumber = 0;
    int64_t Part = 0;
    double TrackedIntensity = 0;
    int64_t ParameterCount = 0;
    std::vector<QString> ParameterName = std::vector<QString>(kEntries);
    std::vector<QString> ParameterPreset = std::vector<QString>(kEntries);
    std::vector<QString> ParameterEffect = std::vector<QString>(kEntries);
    std::vector<QString> ParameterEffectID = std::vector<QString>(kEntries);
    std::vector<QString> ParameterEffectData = std::vector<QString>(kEntries);
    std::vector<QString> ParameterPresetID = std::vector<QString>(kEntries);

    // The slot count of a filled state: the tracked data hold at most 100, so
    // a larger stored count reads as 100 instead of failing every check that
    // reaches slot 102 and ending the analysis.
    void SetParameterCount(int64_t count);

    // Whether a slot's preset reference text equals `preset` (letter case
    // ignored, nothing trimmed). Effects are not looked at.
    bool IsPresetInCue(const QString& preset) const;
    // Whether a slot's preset ID equals `presetID`, or the slot's effect uses it.
    bool IsPresetInCue_ByPresetID(const QString& presetID) const;

private:
    bool IsPresetInEffect(const QString& presetID, int64_t slot) const;
    void checkSlot(int64_t slot, const char* who) const;

    std::shared_ptr<SQLiteDatabase> mShowDB;
};
