#pragma once

#include "cues/tracking/CChannelUsageRow.h"
#include "cues/tracking/CTrackedCueListState.h"
#include "presets/usage/ChannelUsageRunInput.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class CRigCheck;
class ProgressReport;
class RecordSet;

// What a channel usage run hands back to the view.
struct ChannelUsageResult {
    std::vector<std::shared_ptr<CChannelUsageRow>> rows;
    int64_t unusedCount = 0;
    bool cancelled = false;
};

// One channel usage run, window-free: it walks the distinct channel and
// fixture pairs of CueData, computes each pair's intensity from the tracked
// cue lists and, with the preset check, follows the pair through every cue of
// every sequence and measures the presets that apply to it. One object serves
// one run on one thread. A database failure of a select counts as no rows
// (show selects write their debug-log line); an OrvException raised inside a
// step gets that step's name and ends the run. Cancel is read before each
// pair: the pair in hand is completed and the rows so far come back.
class CChannelUsageProcessor {
public:
    explicit CChannelUsageProcessor(ChannelUsageRunInput input);
    virtual ~CChannelUsageProcessor();
    CChannelUsageProcessor(const CChannelUsageProcessor&) = delete;
    CChannelUsageProcessor& operator=(const CChannelUsageProcessor&) = delete;

    const ChannelUsageRunInput& Input() const { return mInput; }

    // The whole run. `progress` (may be null) gets the pair count and the
    // index of the pair in hand.
    virtual ChannelUsageResult Run(ProgressReport* progress);

    // ---- Rig-check ranges (emptied before each build) ----
    void BuildRigCheckObjectArray();
    void ClearRigCheckObjectArray() { mRigChecks.clear(); }
    std::shared_ptr<CRigCheck> IsSequenceInRigCheck(const QString& sequenceID) const;

    // ---- One pair's tracked states ----
    void BuildTrackedChannel(int64_t channel, int64_t fixture);
    void ClearTrackedChannel();
    const std::vector<std::unique_ptr<CTrackedCueListState>>& TrackedCueLists() const { return mTrackedCueLists; }
    // ChannelData rows of this run whose cue the cue list lacks.
    int64_t SkippedTrackedRows() const { return mSkippedRows; }

    // ---- Preset measurement (after BuildTrackedChannel for the pair) ----
    CPresetUsePtr IsChannelUsedInPreset(int64_t channel, int64_t fixture, const QString& reference);
    void FindPositionPresets(int64_t channel, int64_t fixture, const QString& fixtureType, CPresetUseList& list);
    void FindColourPresets(int64_t channel, int64_t fixture, const QString& fixtureType, CPresetUseList& list);
    void FindGoboPresets(int64_t channel, int64_t fixture, const QString& fixtureType, CPresetUseList& list);
    void FindAllPresets(int64_t channel, int64_t fixture, const QString& fixtureType, CPresetUseList& list);
    // The references of the presets that nest `reference` one level deep
    // (Eos and grandMA2 data only).
    QStringList GetPresetsNestedIn(const QString& reference, int64_t channel, int64_t fixture);

    // Answers with the literal walks and one nesting query per measured
    // preset, as the view's processing defines them; the default keeps, per
    // pair, an index of the references its cues hold (the nesting presets and
    // effect lines read once per run) and must give the same rows. Tests hold
    // the two against each other.
    void SetOracle(bool oracle) { mOracle = oracle; }

    // The console profile of a pair: the channel's, else the fixture's, else "NOT IN PATCH".
    QString FixtureTypeOf(int64_t channel, int64_t fixture) const;

private:
    enum class Family { Position, Colour, Gobo, All };
    struct Cue {
        double number = 0;
        int64_t part = 0;
    };
    struct Sequence {
        QString id;
        std::vector<Cue> cues;
    };

    void findPresets(Family family, int64_t channel, int64_t fixture, const QString& fixtureType, CPresetUseList& list);
    // The family's PresetData select for the pair, or null when none runs.
    std::shared_ptr<RecordSet> presetRows(Family family, int64_t channel, int64_t fixture, const QString& fixtureType);
    QString presetKey(Family family, RecordSet& row) const;
    std::shared_ptr<RecordSet> select(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QVariantList& values,
                                      bool logFailure);
    // The sequences and their cues, read once per run.
    const std::vector<Sequence>& sequences();
    bool cueInTest(const CTrackedCueState& cue, const QString& reference, bool byID) const;
    struct CuePos {
        uint32_t list = 0;
        uint32_t cue = 0;
        bool operator<(const CuePos& o) const { return list != o.list ? list < o.list : cue < o.cue; }
        bool operator==(const CuePos& o) const { return list == o.list && cue == o.cue; }
    };
    struct NestingRow {
        bool hasChannel = false;
        int64_t channel = 0;
        bool hasFixture = false;
        int64_t fixture = 0;
        int64_t mode = 0;
        QStringList values; // of the slots marked nested
        QString reference;
    };
    void buildTrackedStates(int64_t channel, int64_t fixture);
    void buildIndex();
    const std::vector<NestingRow>& nestingRows();
    const QHash<QString, QStringList>& effectPresetIDs();
    QStringList nestedFromRows(const QString& reference, int64_t channel, int64_t fixture);
    static QString indexKey(const QString& text) { return text.toCaseFolded(); }
    bool cancelled() const { return mInput.cancel && mInput.cancel->load(); }

    ChannelUsageRunInput mInput;
    std::vector<std::shared_ptr<CRigCheck>> mRigChecks;
    std::vector<std::unique_ptr<CTrackedCueListState>> mTrackedCueLists;
    bool mSequencesRead = false;
    std::vector<Sequence> mSequences;
    int64_t mSkippedRows = 0;
    // The cue states are made for the first pair and emptied for each next one.
    bool mStatesMade = false;
    int64_t mMaxSlotWritten = 0;
    bool mOracle = false;
    // Per pair: the cues holding each reference (case folded) and the cues
    // only a literal test can judge (effects stored with the cue).
    QHash<QString, std::vector<CuePos>> mRefIndex;
    std::vector<CuePos> mLiteralCues;
    bool mNestingRead = false;
    std::vector<NestingRow> mNestingRows;
    // Rows by (channel, fixture) for grandMA2, by (channel, -1) for Eos; the
    // grandMA2 global and universal rows belong to every pair.
    QHash<QPair<int64_t, int64_t>, std::vector<uint32_t>> mNestingByOwner;
    std::vector<uint32_t> mNestingAnyOwner;
    bool mEffectsRead = false;
    QHash<QString, QStringList> mEffectPresetIDs; // effect number -> preset IDs of its lines
};
