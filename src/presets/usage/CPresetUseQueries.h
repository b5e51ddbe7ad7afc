#pragma once

#include "presets/usage/PresetUseContext.h"
#include "presets/usage/TrackedSlotLookup.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CRigCheck;
class RecordSet;

// Where the tracked cue data use a preset, for the lists of the preset data
// view: one use code per question (UseNone, UseDark, UseLive, UseRigCheck).
// One object serves one run of the view's list task and is used from that
// run's thread only; it holds the run's copy of the rig-check ranges and reads
// the two databases of its context, binding every text taken from data.
//
// Failures: a query the database refuses counts as no rows (selects on the
// show database also write their debug-log line); an OrvException raised
// inside a query gets the query's own name as its message and goes on to the
// caller. A cancel request ends the run at the next loop pass with TaskKilled.
class CPresetUseQueries {
public:
    enum UseCode : int { UseNone = 0, UseDark = 1, UseLive = 2, UseRigCheck = 3 };

    explicit CPresetUseQueries(PresetUseContext context);
    ~CPresetUseQueries();

    const PresetUseContext& Context() const { return mContext; }

    // Answers with the per-row queries exactly as the view's list defines
    // them, one query per nesting preset and nothing kept between questions.
    // The default evaluation asks the same questions with fewer queries (the
    // nesting presets and effect lines of a reference read once, one tracked
    // query for all nesting presets of a row; the rows of the whole table that
    // name a reference, those that run an effect and the table's slot count
    // read once a run) and must give the same codes; tests hold the two
    // against each other.
    void SetOracle(bool oracle) { mOracle = oracle; }
    bool Oracle() const { return mOracle; }

    // The largest NumParameters of the tracked rows (CTrackedCueData::MaxParameters),
    // read once a run but with the oracle.
    int64_t MaxParameters();
    // The tracked rows by what the slot columns of `stem` hold, and those that
    // run an effect: each walked once a run, the first time it is asked for;
    // none without tracked data.
    const TrackedSlotLookup* Lookup(const QString& stem);
    const TrackedSlotLookup* EffectLookup();

    // The higher-ranking of two codes: live over dark over rig check over none.
    static int Merge(int a, int b);

    // ---- Rig-check ranges ----
    // Replaces the copy with one record per row of RigCheck, in query order.
    void BuildRigCheckObjectArray();
    void ClearRigCheckObjectArray();
    // The first range of the sequence (letter case ignored), or null.
    std::shared_ptr<CRigCheck> IsSequenceInRigCheck(const QString& sequenceID) const;
    const std::vector<std::shared_ptr<CRigCheck>>& RigCheckObjectArray() const { return mRigChecks; }

    // ---- Direct use, by reference text or preset ID ----
    int IsChannelUsedInPreset(int64_t channel, int64_t fixture, const QString& reference, int64_t unused = 0);
    int IsChannelUsedInPresetByPresetID(int64_t channel, int64_t fixture, const QString& presetID);
    // The older form: one number (a fixture when `isFixture`), the document's
    // single rig-check range; use only inside that range gives UseNone.
    int IsChannelUsedInPresetOLD(int64_t number, bool isFixture, const QString& reference);
    int IsNonSelectivePresetUsedByPresetIDMA2(int64_t mode, const QString& presetID, const QString& fixtureType);
    int IsChannelUsedInNonSelectivePresetByPresetIDMA2(int64_t channel, int64_t fixture, int64_t mode, const QString& presetID,
                                                       const QString& fixtureType);

    // ---- Use through a nesting preset, one level deep ----
    int IsChannelUsedInNestedPresetEOS(int64_t channel, int64_t fixture, const QString& reference, int64_t unused = 0);
    int IsChannelUsedInNestedPresetMA2(int64_t channel, int64_t fixture, const QString& presetID);
    int IsNonSelectivePresetUsedNestedByPresetIDMA2(int64_t mode, const QString& presetID, const QString& fixtureType);
    int IsChannelUsedInNonSelectivePresetNestedByPresetIDMA2(int64_t channel, int64_t fixture, int64_t mode,
                                                             const QString& presetID, const QString& fixtureType);

    // ---- Use through grandMA2 effects ----
    int IsChannelUsedInCueEffectPresetByPresetIDMA2(int64_t channel, int64_t fixture, const QString& presetID);
    // The same over every tracked row.
    int IsChannelUsedInCueEffectPresetByPresetIDMA2(const QString& presetID);
    int IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(int64_t mode, const QString& presetID, const QString& fixtureType);

    // ---- Vx76 palettes ----
    int IsPaletteUsedByPresetIDVx76(const QString& reference, const QString& fixtureType);
    int IsChannelUsedInPaletteByPresetIDVx76(int64_t channel, const QString& reference, const QString& fixtureType);

    // ---- One preset's use, by console data format ----
    // One PresetData row of a preset as the questions read it.
    struct PresetRow {
        QString presetType;
        QString presetID;
        QString presetName;
        QString fixtureType;
        int64_t mode = 0;
    };
    // The use of the preset by one channel and fixture, as the preset data
    // view's list by channel marks it: direct, nested and (grandMA2) effect
    // use of the reference the context's format gives the preset.
    int ChannelUsesPreset(int64_t channel, int64_t fixture, const PresetRow& preset);
    // The use of one of the preset's own rows, as the list by preset marks it:
    // per channel like ChannelUsesPreset, but grandMA2 global and universal
    // presets and Vx76 palettes are asked about as a whole.
    int PresetRowUse(int64_t channel, int64_t fixture, const PresetRow& preset);

    // ---- The open show ----
    // Where the preset documentation's dialogs take the open show's context
    // from; the preset data view of the show window installs it (the context
    // it makes for its own runs), and clears it when it goes. Main thread.
    using ContextSource = std::function<PresetUseContext()>;
    static void SetOpenShowSource(const void* owner, ContextSource source);
    static void ClearOpenShowSource(const void* owner);
    // The open show's context of now; none when no source is installed. Main thread.
    static std::optional<PresetUseContext> OpenShowContext();

    // ---- References ----
    // "Preset ", "FP ", "CP ", "IP ", "BP " by Eos preset type; empty for another type.
    static QString EosReferencePrefix(const QString& presetType);
    // "Preset ", "CP ", "BP " by Vx76 preset type; empty for another type.
    static QString Vx76ReferencePrefix(const QString& presetType);
    // What the tracked cue data's ParameterPreset slots call the preset: the
    // Eos label (empty for a type Eos does not name), else the name.
    static QString PresetLabel(int64_t format, const QString& presetType, const QString& presetID, const QString& presetName);
    // The preset's number reference and the views' row tag: the grandMA2
    // address for formats 4 and 7, the Vx76 label for 6 (empty for a type Vx76
    // does not name), else the name.
    static QString PresetTag(int64_t format, const QString& presetType, const QString& presetID, const QString& presetName);
    // A grandMA2 address: the type up to and including its first ".", then the ID.
    static QString MA2Address(const QString& presetType, const QString& presetID);
    // `text` with "\", "%" and "_" escaped for LIKE ... ESCAPE '\'.
    static QString EscapeLike(const QString& text);

private:
    // What one tracked row adds to a walk.
    enum class RowVerdict { Skip, Use, Live };
    using RowJudge = std::function<RowVerdict(RecordSet&)>;
    // A walk's answer so far.
    struct Tally {
        int code = UseNone;
        bool rig = false;
        bool live = false;
        bool dark = false;
    };
    // One tracked row as a walk reads it.
    struct TrackedUse {
        QString sequenceID;
        double cue = 0;
        double dimmer = 0;
    };

    void checkpoint() const;
    std::shared_ptr<RecordSet> trackedSelect(const QString& sql, const QVariantList& values) const;
    std::shared_ptr<RecordSet> showSelect(const QString& sql, const QVariantList& values) const;
    // The common walk over matching tracked rows; `judge` (may be empty) adds
    // the effect rules on top. No rows: UseNone.
    int walk(const std::shared_ptr<RecordSet>& rows, const RowJudge& judge = {}) const;
    // Adds one row to a walk; false once the answer is settled and the walk ends.
    bool count(Tally& tally, RowVerdict verdict, const TrackedUse& row) const;
    // Identity of a channel in the tracked rows, with its bound values.
    static QString identityCondition(int64_t channel, int64_t fixture, QVariantList& values);
    int64_t slotCount(int64_t channel, int64_t fixture) const;
    // Tracked rows of the pair holding `value` in one of `column`1..N.
    int channelUse(int64_t channel, int64_t fixture, const QString& column, const QString& value);
    // The same for rows holding any of `values`: the walk over the union of
    // the rows gives the merge of the walks over each value's rows.
    int channelUseAny(int64_t channel, int64_t fixture, const QString& column, const QStringList& values);
    int presetIDUseAnywhereAny(const QStringList& presetIDs, bool byFixtureType, const QString& fixtureType);
    // Tracked rows holding `presetID` in any ParameterPresetID slot, of the
    // fixture type when `byFixtureType`.
    int presetIDUseAnywhere(const QString& presetID, bool byFixtureType, const QString& fixtureType);
    struct NestingPreset {
        QString presetType;
        QString presetID;
        int64_t mode = 0;
    };
    // The grandMA2 presets nesting `presetID`, read once per object: a run
    // asks the same reference for every listed row.
    const std::vector<NestingPreset>& ma2NestingPresets(const QString& presetID);
    struct EffectLine {
        QString lowPresetID;
        QString highPresetID;
        bool drivesDimmer = false;
    };
    // The lines of one effect number, read once per object.
    const std::vector<EffectLine>& effectLines(const QString& effectNumber);
    using EffectSlot = TrackedSlotLookup::EffectSlot;
    // What a row's effect slots (those holding a text) say of the preset.
    RowVerdict effectVerdict(const std::vector<EffectSlot>& slots, const QString& presetID, bool dimmerRule);
    int effectUse(const std::shared_ptr<RecordSet>& rows, int64_t slots, const QString& presetID, bool dimmerRule);
    // The walk over the effect lookup's rows, each judged by `judge`.
    using EffectJudge = std::function<RowVerdict(const TrackedSlotLookup&, const TrackedSlotLookup::EffectRow&)>;
    int effectLookupUse(const EffectJudge& judge);

    // The walk over rows of the ParameterPresetID lookup, of the fixture type
    // (of any with `byFixtureType` false).
    int lookupUse(const std::vector<int>& rows, bool byFixtureType, const QString& fixtureType);
    // One walk per slot column: a list asks the same lookup for every row. A
    // copy of the object shares them, as they never change once read.
    std::map<QString, std::shared_ptr<const TrackedSlotLookup>> mLookups;
    std::shared_ptr<const TrackedSlotLookup> mEffectLookup;
    std::optional<int64_t> mMaxParameters;

    PresetUseContext mContext;
    std::vector<std::shared_ptr<CRigCheck>> mRigChecks;
    QHash<QString, std::vector<NestingPreset>> mMA2Nesting;
    QHash<QString, std::vector<EffectLine>> mEffectLines;
    struct EosNesting {
        bool hasChannel = false;
        int64_t channel = 0;
        bool hasFixture = false;
        int64_t fixture = 0;
        QString reference; // empty for a type Eos does not name
    };
    // Every preset nesting an Eos reference, of any channel, read once.
    const std::vector<EosNesting>& eosNestingPresets(const QString& reference);
    QHash<QString, std::vector<EosNesting>> mEosNesting;
    mutable QHash<QPair<qint64, qint64>, int64_t> mSlotCounts;
    bool mOracle = false;
};
