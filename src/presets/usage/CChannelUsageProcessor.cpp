/*
 * Finds, for a show's channel and fixture pairs, how many cues use them and which presets those
 * cues hold. Run walks the distinct pairs in CueData, filters them by range and activity, then
 * rebuilds the pair's tracked cue states and searches them for the presets of four families. The
 * states and the reference index belong to one pair at a time, so BuildTrackedChannel has to come
 * before the preset lookups. Sequences, effect lines and nesting rows are read once and shared by
 * the pairs that follow. With mOracle set, cues are tested one by one instead of through the
 * index.
 */
#include "presets/usage/CChannelUsageProcessor.h"

#include "cues/CRigCheck.h"
#include "cues/tracking/CTrackedCueData.h"
#include "cues/tracking/CTrackedCueList.h"
#include "cues/tracking/ProgressReport.h"
#include "db/ConsolePatchTools.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "platform/runtime/DebugLog.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "presets/usage/CPresetUseQueries.h"

#include <algorithm>

namespace {

// Codes compared with consoleDataFormat. They decide whether presets match by text or by ID, how a
// missing number is stored and which preset types are looked up; presetRows finds nothing for
// other codes.
constexpr int64_t kEos = 3;
constexpr int64_t kGrandMA1 = 1;
constexpr int64_t kGrandMA2 = 4;
constexpr int64_t kVx76 = 6;
// Number of ParameterNested and ParameterValue column pairs named in the PresetData queries,
// counted from 1.
constexpr int64_t kSlots = 100;

// A column the record set lacks reads as empty text, so callers need no null check on the field.
QString text(RecordSet& rs, const QString& name)
{
    DatabaseField* f = rs.Field(name);
    return f ? f->StringValue() : QString();
}

// A missing column reads as 0, which the pair logic also takes to mean that there is no such
// number.
int64_t integer(RecordSet& rs, const QString& name)
{
    DatabaseField* f = rs.Field(name);
    return f ? f->IntegerValue() : 0;
}

double number(RecordSet& rs, const QString& name)
{
    DatabaseField* f = rs.Field(name);
    return f ? f->DoubleValue() : 0.0;
}

// Says which numbers of a pair are present. The query builders choose their condition by it,
// because a missing number is stored as NULL in some tables and as 0 in others.
enum class PairKind { Pair, ChannelOnly, FixtureOnly, None };

// Channel 12 with fixture 0 gives ChannelOnly and 0 with 7 gives FixtureOnly. Two zeros give None,
// and so does a negative number on either side.
PairKind pairKind(int64_t channel, int64_t fixture)
{
    if (channel > 0 && fixture > 0)
        return PairKind::Pair;
    if (channel > 0 && fixture == 0)
        return PairKind::ChannelOnly;
    if (channel == 0 && fixture > 0)
        return PairKind::FixtureOnly;
    return PairKind::None;
}

// The owner condition with NULL for a missing number (grandMA1, Eos).
QString ownerIsNull(PairKind kind, QVariantList& values, int64_t channel, int64_t fixture)
{
    // Each case appends as many numbers as its text has question marks, in the same order. Marks
    // are bound by position, so a caller must already have added the values for marks that stand
    // earlier in the statement.
    switch (kind) {
    case PairKind::Pair:
        values << QVariant::fromValue<qint64>(channel) << QVariant::fromValue<qint64>(fixture);
        return QStringLiteral("Channel = ? AND Fixture = ?");
    case PairKind::ChannelOnly:
        values << QVariant::fromValue<qint64>(channel);
        return QStringLiteral("Channel = ? AND Fixture IS NULL");
    case PairKind::FixtureOnly:
        values << QVariant::fromValue<qint64>(fixture);
        return QStringLiteral("Channel IS NULL AND Fixture = ?");
    case PairKind::None: break;
    }
    // None gives an empty condition and binds nothing, which would leave a dangling AND in the
    // statement; presetRows returns before it gets here with such a pair.
    return {};
}

// The owner condition with 0 for a missing number (grandMA2).
QString ownerIsZero(PairKind kind, QVariantList& values, int64_t channel, int64_t fixture)
{
    // Binds like ownerIsNull, but tests the missing number with "= 0". A row that holds NULL there
    // is not matched, since NULL equals nothing in SQL.
    switch (kind) {
    case PairKind::Pair:
        values << QVariant::fromValue<qint64>(channel) << QVariant::fromValue<qint64>(fixture);
        return QStringLiteral("(Channel = ? AND Fixture = ?)");
    case PairKind::ChannelOnly:
        values << QVariant::fromValue<qint64>(channel);
        return QStringLiteral("(Channel = ? AND Fixture = 0)");
    case PairKind::FixtureOnly:
        values << QVariant::fromValue<qint64>(fixture);
        return QStringLiteral("(Channel = 0 AND Fixture = ?)");
    case PairKind::None: break;
    }
    return {};
}

// One preset family's search terms for each console format, together with the prefix that turns a
// preset ID into the reference text looked for in cues.
struct FamilyRules {
    const char* ma1Type;   // LIKE, the blank after % included
    const char* eosType;   // =
    const char* ma2Type;   // LIKE
    const char* vx76Type;  // =, null: no lookup
    const char* keyPrefix; // Eos and Vx76
    const char* name;      // of a failure
};

// Indexed by int(family), so the order of the entries has to follow the values of Family:
// position, colour, gobo, all. The null type in the first entry makes the position lookup on Vx76
// return without a query.
const FamilyRules kFamilies[] = {
    {"1.% ", "Focus Palette", "2.%", nullptr, "FP ", "cntChannelUsage.FindPositionPresets"},
    {"4.% ", "Color Palette", "4.%", "Color", "CP ", "cntChannelUsage.FindColourPresets"},
    {"3.% ", "Beam Palette", "3.%", "Beam", "BP ", "cntChannelUsage.FindGoboPresets"},
    {"10.% ", "Preset", "0.%", "Preset", "Preset ", "cntChannelUsage.FindAllPresets"},
};

} // namespace

CChannelUsageProcessor::CChannelUsageProcessor(ChannelUsageRunInput input) : mInput(std::move(input)) {}

CChannelUsageProcessor::~CChannelUsageProcessor() = default;

// Throws when there is no database, but returns null when the statement cannot be prepared or run.
// Callers take null as no rows and carry on, so the log entry is the only trace of a failed query.
std::shared_ptr<RecordSet> CChannelUsageProcessor::select(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql,
                                                          const QVariantList& values, bool logFailure)
{
    if (!db)
        throw NilObjectException(QStringLiteral("CChannelUsageProcessor: no database"));
    auto stmt = db->Prepare(sql);
    auto rs = stmt ? stmt->SQLSelect(values) : nullptr;
    if (!rs && logFailure)
        ShowDBQuery::LogSelectError(*db, sql);
    return rs;
}

// The channel decides when both numbers are present; the fixture is asked only when the channel is
// 0. The result is also bound as the FixtureType in the preset queries, not just shown in the row.
QString CChannelUsageProcessor::FixtureTypeOf(int64_t channel, int64_t fixture) const
{
    if (channel != 0)
        return ConsolePatchTools::ChannelProfileString(mInput.showDB, mInput.consoleDataFormat, channel);
    if (fixture != 0)
        return ConsolePatchTools::FixtureProfileString(mInput.showDB, mInput.consoleDataFormat, fixture);
    return QStringLiteral("NOT IN PATCH");
}

// ---------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------

ChannelUsageResult CChannelUsageProcessor::Run(ProgressReport* progress)
{
    return ShowDBQuery::Renamed("cntChannelUsage.ThreadRun_ProcessChannels", [&] {
        ChannelUsageResult result;
        mSkippedRows = 0;
        BuildRigCheckObjectArray();
        // Zero at both ends means no limit. With only one end at 0 the range still applies: 0 to
        // 20 keeps the keys from 0 up to 20.
        const bool noRange = mInput.fromChanFix == 0 && mInput.toChanFix == 0;
        auto pairs = select(mInput.showDB, QStringLiteral("SELECT DISTINCT Channel, Fixture FROM CueData"), {}, true);
        if (pairs && pairs->RecordCount() > 0) {
            if (progress) {
                progress->SetProgressMaximum(pairs->RecordCount());
                progress->SetProgressValue(0);
            }
            for (int64_t i = 0; !pairs->AfterLastRow(); pairs->MoveNext(), ++i) {
                // Checked once per pair. Stopping keeps the rows finished so far, marks the result
                // as cancelled and still runs the clean-up after the loop.
                if (cancelled()) {
                    result.cancelled = true;
                    break;
                }
                if (progress)
                    progress->SetProgressValue(i);
                const int64_t channel = integer(*pairs, QStringLiteral("Channel"));
                const int64_t fixture = integer(*pairs, QStringLiteral("Fixture"));
                // The range applies to fixture numbers or to channel numbers, as the input
                // chooses. For 10 to 20 by channel, the pair of channel 9 and fixture 15 is
                // skipped, while by fixture it is kept.
                const int64_t key = mInput.fixture ? fixture : channel;
                if (!noRange && (key < mInput.fromChanFix || key > mInput.toChanFix))
                    continue;

                // Without tracked cue lists the pair gets default statistics and still goes
                // through the filter below.
                const CTrackStatistics stats = mInput.trackedCueLists
                                                   ? CChannelUsageRow::Statistics(*mInput.trackedCueLists, channel, fixture,
                                                                                  mInput.cueList, mInput.fromCue, mInput.toCue)
                                                   : CTrackStatistics{};
                // showOnlyUnused outranks ignoreUnused. With it on, only pairs with 0 active cues
                // are listed; with it off, ignoreUnused asks for at least 1 active cue, and with
                // both off every pair in range passes.
                const bool listed
                    = mInput.showOnlyUnused ? stats.ActiveCues == 0 : (!mInput.ignoreUnused || stats.ActiveCues >= 1);
                if (!listed)
                    continue;

                auto row = std::make_shared<CChannelUsageRow>();
                row->Channel = QString::number(channel);
                row->Fixture = QString::number(fixture);
                const QString type = FixtureTypeOf(channel, fixture);
                row->FixtureType = type;
                row->SetIntensity(stats);
                // Counts listed rows only, so it stays at 0 when ignoreUnused alone is set,
                // because the filter has already dropped the unused pairs.
                if (stats.ActiveCues < 1)
                    ++result.unusedCount;
                if (mInput.presetCheck) {
                    // The four lookups below read the states and the index made here for this
                    // pair. Without this call they would measure against the pair before.
                    BuildTrackedChannel(channel, fixture);
                    FindPositionPresets(channel, fixture, type, *row->PresetUseList);
                    FindColourPresets(channel, fixture, type, *row->PresetUseList);
                    FindGoboPresets(channel, fixture, type, *row->PresetUseList);
                    FindAllPresets(channel, fixture, type, *row->PresetUseList);
                }
                row->SetPresetCounts(mInput.presetCheck);
                result.rows.push_back(std::move(row));
            }
        }
        if (mSkippedRows > 0)
            DebugLog::write(
                QStringLiteral("cntChannelUsage: %1 tracked rows name a cue their cue list lacks; skipped").arg(mSkippedRows));
        // Releases what belongs to the last pair and the rig-check ranges. The sequences, effect
        // lines and nesting rows stay, so another run on this object uses them as first read.
        ClearTrackedChannel();
        ClearRigCheckObjectArray();
        return result;
    });
}

// ---------------------------------------------------------------------------
// Rig-check ranges
// ---------------------------------------------------------------------------

void CChannelUsageProcessor::BuildRigCheckObjectArray()
{
    // Emptied first, so that building twice does not list a range twice. If the query fails the
    // list stays empty and no cue is set apart as a rig check.
    ClearRigCheckObjectArray();
    auto rs = select(mInput.showDB, QStringLiteral("SELECT * FROM RigCheck"), {}, true);
    if (!rs)
        return;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        mRigChecks.push_back(
            std::make_shared<CRigCheck>(text(*rs, QStringLiteral("UUID")), mInput.showDB, QStringLiteral("RigCheck")));
}

// Returns the first range of the sequence in table order; further ranges of the same sequence are
// not consulted. Null means that the sequence's cues count as usual.
std::shared_ptr<CRigCheck> CChannelUsageProcessor::IsSequenceInRigCheck(const QString& sequenceID) const
{
    for (const auto& range : mRigChecks)
        if (fw::TextEquals(range->SequenceID, sequenceID))
            return range;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Tracked states of one pair
// ---------------------------------------------------------------------------

const std::vector<CChannelUsageProcessor::Sequence>& CChannelUsageProcessor::sequences()
{
    if (mSequencesRead)
        return mSequences;
    // Set before the query, so a failed read is not tried again for each pair; the list then stays
    // empty.
    mSequencesRead = true;
    auto ids = select(mInput.showDB, QStringLiteral("SELECT DISTINCT SequenceID FROM CueList"), {}, true);
    if (!ids)
        return mSequences;
    for (; !ids->AfterLastRow(); ids->MoveNext()) {
        Sequence sequence;
        sequence.id = text(*ids, QStringLiteral("SequenceID"));
        auto cues = select(mInput.showDB,
                           QStringLiteral("SELECT CueNumberAsNumeric, Part FROM CueList WHERE SequenceID = ? "
                                          "ORDER BY CueNumberAsNumeric"),
                           {sequence.id}, true);
        // A sequence whose cues cannot be read is still added, without cues, and so keeps its
        // place among the tracked lists.
        if (cues)
            for (; !cues->AfterLastRow(); cues->MoveNext())
                sequence.cues.push_back(
                    {number(*cues, QStringLiteral("CueNumberAsNumeric")), integer(*cues, QStringLiteral("Part"))});
        mSequences.push_back(std::move(sequence));
    }
    return mSequences;
}

void CChannelUsageProcessor::BuildTrackedChannel(int64_t channel, int64_t fixture)
{
    ShowDBQuery::Renamed("cntChannelUsage.BuildTrackedChannel", [&] {
        buildTrackedStates(channel, fixture);
        // The index is built from the finished states, so tracking has to be complete by now.
        // IsChannelUsedInPreset skips the index when mOracle is set; a change to the matching
        // rules has to reach both paths if they are to agree.
        if (!mOracle)
            buildIndex();
    });
}

void CChannelUsageProcessor::ClearTrackedChannel()
{
    // Makes the next buildTrackedStates create the cue states afresh instead of reusing them. The
    // index goes as well, since its positions point into the lists dropped here.
    mStatesMade = false;
    mRefIndex.clear();
    mLiteralCues.clear();
    mTrackedCueLists.clear();
}

void CChannelUsageProcessor::buildTrackedStates(int64_t channel, int64_t fixture)
{
    {
        // Cleared before anything else, because the positions describe the previous pair and the
        // early return below must not leave them behind.
        mRefIndex.clear();
        mLiteralCues.clear();
        if (mStatesMade) {
            // The cue states of the last pair, emptied: a pair changes their
            // values, never which cues there are.
            for (const auto& list : mTrackedCueLists) {
                list->Channel = channel;
                list->Fixture = fixture;
                for (const auto& cue : list->CueArray) {
                    cue->TrackedIntensity = 0;
                    cue->ParameterCount = 0;
                    // Slots count from 1, and only those up to the highest parameter count read
                    // for the last pair are emptied. If that was 12, slots 1 to 12 are cleared and
                    // the rest are not touched, which saves time over many cues.
                    for (auto k = size_t(1); k <= size_t(mMaxSlotWritten); ++k) {
                        cue->ParameterPreset[k].clear();
                        cue->ParameterPresetID[k].clear();
                        cue->ParameterEffect[k].clear();
                        cue->ParameterEffectID[k].clear();
                        cue->ParameterEffectData[k].clear();
                    }
                }
            }
        } else {
            ClearTrackedChannel();
            for (const Sequence& sequence : sequences()) {
                auto list = std::make_unique<CTrackedCueListState>(sequence.id, channel, fixture, mInput.consoleDataFormat,
                                                                   mInput.showDB);
                for (const Cue& cue : sequence.cues)
                    list->AddCue(cue.number, cue.part);
                mTrackedCueLists.push_back(std::move(list));
            }
            mStatesMade = true;
        }
        // Reset only after the clearing loop has used the old value; the rows read below raise it
        // again.
        mMaxSlotWritten = 0;
        auto db = mInput.trackedData ? mInput.trackedData->Connection() : nullptr;
        const PairKind kind = pairKind(channel, fixture);
        // Without a connection or a usable pair the states stay empty, so presets looked up for
        // this pair find no cue.
        if (!db || kind == PairKind::None)
            return;
        // Only a tracking console carries a state on to later cues. For other types a cue holds
        // just what its own row says.
        const bool tracking = fw::TextEquals(mInput.consoleControlType, QStringLiteral("tracking"));
        // ChannelData marks a missing number with 0, not NULL. The row order matters as much as
        // the filter: the tracking step takes the next row as the place where the current state
        // ends.
        const QString sql = QStringLiteral("SELECT ") + mInput.trackedData->ColumnsForChannelFixture(channel, fixture)
                            + QStringLiteral(" FROM ChannelData WHERE SequenceID = ? AND ")
                            + (kind == PairKind::Pair          ? QStringLiteral("Channel = ? AND Fixture = ?")
                               : kind == PairKind::ChannelOnly ? QStringLiteral("Channel = ? AND Fixture = 0")
                                                               : QStringLiteral("Channel = 0 AND Fixture = ?"))
                            + QStringLiteral(" ORDER BY CueNumberAsNumeric");
        // Prepared once and run again for each sequence with new values. A failure here throws
        // instead of returning no rows, as it would make every preset look unused.
        auto stmt = db->Prepare(sql);
        if (!stmt)
            throw DatabaseException(QStringLiteral("cntChannelUsage.BuildTrackedChannel"));
        for (const auto& list : mTrackedCueLists) {
            // Bound in the order of the marks: sequence, channel, fixture. A missing number is
            // written into the SQL as 0 and has no mark, so channel 12 without a fixture binds two
            // values, not three.
            QVariantList values{list->SequenceID};
            if (kind != PairKind::FixtureOnly)
                values << QVariant::fromValue<qint64>(channel);
            if (kind != PairKind::ChannelOnly)
                values << QVariant::fromValue<qint64>(fixture);
            auto rows = stmt->SQLSelect(values);
            if (!rows)
                continue;
            while (!rows->AfterLastRow()) {
                CTrackedCueState* cue = list->GetCue(number(*rows, QStringLiteral("CueNumberAsNumeric")));
                if (cue) {
                    cue->TrackedIntensity = number(*rows, QStringLiteral("DimmerLevelTracked"));
                    cue->SetParameterCount(integer(*rows, QStringLiteral("NumParameters")));
                    // Uses the count the cue took on, not the number in the row, so the loop below
                    // and the later clearing cover the same slots.
                    mMaxSlotWritten = std::max(mMaxSlotWritten, cue->ParameterCount);
                    for (int64_t n = 1; n <= cue->ParameterCount; ++n) {
                        const QString s = QString::number(n);
                        cue->ParameterPreset[size_t(n)] = text(*rows, QStringLiteral("ParameterPreset") + s);
                        cue->ParameterPresetID[size_t(n)] = text(*rows, QStringLiteral("ParameterPresetID") + s);
                        cue->ParameterEffect[size_t(n)] = text(*rows, QStringLiteral("ParameterEffect") + s);
                        cue->ParameterEffectID[size_t(n)] = text(*rows, QStringLiteral("ParameterEffectID") + s);
                        cue->ParameterEffectData[size_t(n)] = text(*rows, QStringLiteral("ParameterEffectData") + s);
                    }
                } else {
                    // The row's cue is not in the list read from CueList. It is counted for the
                    // log line at the end of Run, and nothing is tracked from it.
                    ++mSkippedRows;
                }
                // Advances before tracking, because the limit is the cue number of the following
                // row. With rows for cues 1 and 5, cue 1 is tracked with 5 as its limit, and cue
                // 5, the last row, is tracked to the end.
                rows->MoveNext();
                if (cue && tracking) {
                    if (rows->AfterLastRow())
                        list->TrackToEnd(cue);
                    else
                        list->TrackToCue(cue, number(*rows, QStringLiteral("CueNumberAsNumeric")));
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Preset measurement
// ---------------------------------------------------------------------------

bool CChannelUsageProcessor::cueInTest(const CTrackedCueState& cue, const QString& reference, bool byID) const
{
    // References on grandMA2 and Vx76 are compared with the preset IDs in the cue, the others with
    // its preset texts.
    return byID ? cue.IsPresetInCue_ByPresetID(reference) : cue.IsPresetInCue(reference);
}

// Counts the cues of the pair now built that hold the reference, directly or through a preset that
// nests it. An empty reference, or a chosen cue list that does not exist, gives a result with no
// cues rather than null.
CPresetUsePtr CChannelUsageProcessor::IsChannelUsedInPreset(int64_t channel, int64_t fixture, const QString& reference)
{
    return ShowDBQuery::Renamed("cntChannelUsage.IsChannelUsedInPreset", [&] {
        auto use = std::make_shared<CPresetUse>();
        if (reference.isEmpty())
            return use;
        // Has to follow the same rule as byID in buildIndex. If the two differed, the index would
        // hold texts while the literal test looked for IDs, or the other way round.
        const bool directByID = mInput.consoleDataFormat == kGrandMA2 || mInput.consoleDataFormat == kVx76;
        const bool nestedByID = mInput.consoleDataFormat == kGrandMA2;
        const bool nests = mInput.consoleDataFormat == kEos || mInput.consoleDataFormat == kGrandMA2;
        const bool all = fw::TextEquals(mInput.cueList, QStringLiteral("All"));
        const double from = mInput.fromCue;
        const double to = mInput.toCue;
        bool fetched = false;
        QStringList nested;

        // The lists walked: every one, or the first of the chosen sequence.
        int64_t only = -1;
        // Stays at -1 while no list matches. The index found here is compared below with the list
        // part of each cue position.
        if (!all) {
            for (size_t i = 0; i < mTrackedCueLists.size() && only < 0; ++i)
                if (fw::TextEquals(mTrackedCueLists[i]->SequenceID, mInput.cueList))
                    only = int64_t(i);
            if (only < 0)
                return use;
        }
        // A cue inside a rig-check range sets the flag and counts as neither active nor inactive.
        // Otherwise a tracked intensity above 0 makes it active, and the cue is noted with its
        // sequence in brackets.
        auto count = [&](const CTrackedCueListState& list, const CTrackedCueState& cue, const std::shared_ptr<CRigCheck>& range) {
            if (range && range->IsCueInRigCheck(cue.CueNumber)) {
                use->InRigCheck = true;
            } else if (cue.TrackedIntensity > 0) {
                use->IncrementActiveCueCount();
                use->AddActiveCue(fw::Str(cue.CueNumber) + QStringLiteral(" (") + list.SequenceID + QLatin1Char(')'));
            } else {
                use->IncrementInactiveCueCount();
            }
        };
        // Cue limits apply only when a single list is chosen, and 0 to 0 means the whole list.
        // Both ends are included, so 5 to 10 takes cue 5 and cue 10.
        auto inRange = [&](const CTrackedCueState& cue) {
            return all || (from == 0 && to == 0) || (cue.CueNumber >= from && cue.CueNumber <= to && from <= to);
        };
        auto literalMatch = [&](const CTrackedCueState& cue) {
            if (cueInTest(cue, reference, directByID))
                return true;
            if (!nests)
                return false;
            // Nested presets are fetched at the first cue without a direct match and then kept for
            // the other cues, so the query runs at most once per reference.
            if (!fetched) {
                nested = GetPresetsNestedIn(reference, channel, fixture);
                fetched = true;
            }
            for (const QString& other : nested)
                if (cueInTest(cue, other, nestedByID))
                    return true;
            return false;
        };

        if (mOracle) {
            for (size_t i = 0; i < mTrackedCueLists.size(); ++i) {
                if (!all && int64_t(i) != only)
                    continue;
                const auto& list = *mTrackedCueLists[i];
                const auto range = mInput.rigCheckIgnore ? IsSequenceInRigCheck(list.SequenceID) : nullptr;
                for (const auto& cue : list.CueArray)
                    if (inRange(*cue) && literalMatch(*cue))
                        count(list, *cue, range);
            }
            return use;
        }

        // The cues holding the reference or a preset nesting it, in walk
        // order; the cues only a literal test can judge are tested.
        std::vector<std::pair<CuePos, bool>> candidates; // position, known to match
        // Index hits need no further test and are marked as known. The same cue may be added again
        // for a nested preset; the loop below drops the repeats.
        auto take = [&](const QString& key) {
            auto it = mRefIndex.constFind(indexKey(key));
            if (it != mRefIndex.constEnd())
                for (const CuePos& pos : *it)
                    candidates.emplace_back(pos, true);
        };
        take(reference);
        if (nests) {
            nested = GetPresetsNestedIn(reference, channel, fixture);
            fetched = true;
            for (const QString& other : nested)
                take(other);
        }
        for (const CuePos& pos : mLiteralCues)
            candidates.emplace_back(pos, false);
        // Orders by position and puts known entries ahead of untested ones for the same cue. If
        // cue 4 came from both the index and mLiteralCues, the known entry leads, so the cue
        // counts once and skips the literal test.
        std::sort(candidates.begin(), candidates.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first || (a.first == b.first && a.second > b.second); });
        std::shared_ptr<CRigCheck> range;
        int64_t rangeList = -1;
        for (size_t c = 0; c < candidates.size(); ++c) {
            const auto& [pos, known] = candidates[c];
            if (c > 0 && candidates[c - 1].first == pos)
                continue; // the first entry of a cue is the one that knows most
            if (!all && int64_t(pos.list) != only)
                continue;
            const auto& list = *mTrackedCueLists[pos.list];
            const CTrackedCueState& cue = *list.CueArray[pos.cue];
            if (!inRange(cue) || !(known || literalMatch(cue)))
                continue;
            // Candidates of one list stand together after the sort, so the rig-check range is
            // looked up once per list and not once per cue.
            if (rangeList != int64_t(pos.list)) {
                rangeList = int64_t(pos.list);
                range = mInput.rigCheckIgnore ? IsSequenceInRigCheck(list.SequenceID) : nullptr;
            }
            count(list, cue, range);
        }
        return use;
    });
}

// Names the presets that hold the reference in a nested slot, one level deep: a preset that nests
// one of those is not followed. Only Eos and grandMA2 have such a lookup here.
QStringList CChannelUsageProcessor::GetPresetsNestedIn(const QString& reference, int64_t channel, int64_t fixture)
{
    const int64_t format = mInput.consoleDataFormat;
    if (format != kEos && format != kGrandMA2)
        return {};
    const PairKind kind = pairKind(channel, fixture);
    if (format == kGrandMA2 && kind == PairKind::None)
        return {};
    if (!mOracle)
        return nestedFromRows(reference, channel, fixture);

    QVariantList values;
    QString owner;
    QString slotTest;
    if (format == kGrandMA2) {
        // Rows with Mode 1 or higher can nest the reference for any pair, so they are taken
        // whatever their channel and fixture are.
        owner = QStringLiteral("(") + ownerIsZero(kind, values, channel, fixture) + QStringLiteral(" OR Mode >= 1)");
        slotTest = QStringLiteral("ParameterValue%1 LIKE ?");
    } else {
        values << QVariant::fromValue<qint64>(channel);
        owner = QStringLiteral("Channel = ?");
        slotTest = QStringLiteral("ParameterValue%1 = ?");
    }
    // The closing bracket ends the number: reference 4.1 gives "(4.1)%", which matches a value
    // starting with "(4.1)" but not "(4.12)". On Eos the slot must equal the reference exactly.
    const QString bound = format == kGrandMA2 ? QStringLiteral("(") + reference + QStringLiteral(")%") : reference;
    QString slots;
    for (int64_t n = 1; n <= kSlots; ++n) {
        if (n > 1)
            slots += QStringLiteral(" OR ");
        slots += QStringLiteral("(ParameterNested%1 = 'true' AND ").arg(n) + slotTest.arg(n) + QLatin1Char(')');
        // One value per slot, after the owner's numbers. A grandMA2 pair with both numbers binds 2
        // + 100 = 102 values, an Eos channel 1 + 100 = 101.
        values << bound;
    }
    auto rs = select(mInput.showDB,
                     QStringLiteral("SELECT PresetType, PresetID FROM PresetData WHERE ") + owner + QStringLiteral(" AND (")
                         + slots + QLatin1Char(')'),
                     values, true);
    QStringList result;
    if (rs)
        for (; !rs->AfterLastRow(); rs->MoveNext())
            result << (format == kGrandMA2 ? CPresetUseQueries::MA2Address(text(*rs, QStringLiteral("PresetType")),
                                                                           text(*rs, QStringLiteral("PresetID")))
                                           : QStringLiteral("Preset ") + text(*rs, QStringLiteral("PresetID")));
    return result;
}

// Maps each preset reference to the cues that hold it, so that a lookup need not walk every cue.
// Lists and cues are visited in ascending order, which leaves the positions under each key in that
// order too.
void CChannelUsageProcessor::buildIndex()
{
    const bool byID = mInput.consoleDataFormat == kGrandMA2 || mInput.consoleDataFormat == kVx76;
    for (size_t l = 0; l < mTrackedCueLists.size(); ++l) {
        const auto& cues = mTrackedCueLists[l]->CueArray;
        for (size_t c = 0; c < cues.size(); ++c) {
            const CTrackedCueState& cue = *cues[c];
            const CuePos pos{uint32_t(l), uint32_t(c)};
            bool literal = false;
            auto add = [&](const QString& text) {
                std::vector<CuePos>& at = mRefIndex[indexKey(text)];
                // A cue's slots are handled together, so a repeat can only be the last position
                // stored. A preset in slots 2 and 7 of one cue gives a single entry.
                if (at.empty() || !(at.back() == pos))
                    at.push_back(pos);
            };
            for (int64_t k = 1; k <= cue.ParameterCount; ++k) {
                const auto slot = size_t(k);
                if (!byID) {
                    add(cue.ParameterPreset[slot]);
                    continue;
                }
                add(cue.ParameterPresetID[slot]);
                const QString& effect = cue.ParameterEffectID[slot];
                if (effect.isEmpty())
                    continue;
                // This effect names no preset ID that could be indexed. The cue goes to
                // mLiteralCues instead and is tested directly for every reference.
                if (fw::TextEquals(effect, QStringLiteral("Cue"))) {
                    literal = true;
                } else if (std::all_of(effect.begin(), effect.end(), [](QChar ch) { return ch.isDigit(); })) {
                    // A numeric effect stands for the presets of its effect lines, so the cue is
                    // also indexed under each of those IDs. A number without lines adds nothing,
                    // and an effect that is neither a number nor "Cue" is passed over.
                    for (const QString& id : effectPresetIDs().value(effect))
                        add(id);
                }
            }
            if (literal)
                mLiteralCues.push_back(pos);
        }
    }
}

// Gives the preset IDs behind each effect number, read once. Every line adds two, so an effect
// with 3 lines has 6 entries, which may be empty or repeated.
const QHash<QString, QStringList>& CChannelUsageProcessor::effectPresetIDs()
{
    if (mEffectsRead)
        return mEffectPresetIDs;
    mEffectsRead = true;
    auto rs
        = select(mInput.showDB,
                 QStringLiteral("SELECT Effect_Number, EffectLine_V1_P_ID, EffectLine_V2_P_ID FROM MA2_EffectLine"), {}, true);
    if (rs)
        for (; !rs->AfterLastRow(); rs->MoveNext())
            mEffectPresetIDs[text(*rs, QStringLiteral("Effect_Number"))] << text(*rs, QStringLiteral("EffectLine_V1_P_ID"))
                                                                         << text(*rs, QStringLiteral("EffectLine_V2_P_ID"));
    return mEffectPresetIDs;
}

// Reads the presets with at least one nested slot once and files them by owner, so that
// nestedFromRows needs no query of 100 slots for each reference.
const std::vector<CChannelUsageProcessor::NestingRow>& CChannelUsageProcessor::nestingRows()
{
    if (mNestingRead)
        return mNestingRows;
    mNestingRead = true;
    QString columns = QStringLiteral("Channel, Fixture, Mode, PresetType, PresetID");
    QString any;
    for (int64_t n = 1; n <= kSlots; ++n) {
        columns += QStringLiteral(", ParameterNested%1, ParameterValue%1").arg(n);
        any += (n > 1 ? QStringLiteral(" OR ") : QString()) + QStringLiteral("ParameterNested%1 = 'true'").arg(n);
    }
    auto rs
        = select(mInput.showDB, QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM PresetData WHERE ") + any, {}, true);
    if (!rs)
        return mNestingRows;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        NestingRow row;
        DatabaseField* ch = rs->Field(QStringLiteral("Channel"));
        DatabaseField* fx = rs->Field(QStringLiteral("Fixture"));
        DatabaseField* mode = rs->Field(QStringLiteral("Mode"));
        // NULL is kept apart from 0 because the SQL form of this lookup does so: "Fixture = 0"
        // does not match a NULL fixture.
        row.hasChannel = ch && !ch->IsNull();
        row.channel = row.hasChannel ? ch->IntegerValue() : 0;
        row.hasFixture = fx && !fx->IsNull();
        row.fixture = row.hasFixture ? fx->IntegerValue() : 0;
        // NULL becomes -1 and fails the "Mode >= 1" test, as it does in SQL.
        row.mode = mode && !mode->IsNull() ? mode->IntegerValue() : -1;
        for (int64_t n = 1; n <= kSlots; ++n)
            if (text(*rs, QStringLiteral("ParameterNested%1").arg(n)) == QLatin1String("true"))
                row.values << text(*rs, QStringLiteral("ParameterValue%1").arg(n));
        row.reference
            = mInput.consoleDataFormat == kGrandMA2
                  ? CPresetUseQueries::MA2Address(text(*rs, QStringLiteral("PresetType")), text(*rs, QStringLiteral("PresetID")))
                  : QStringLiteral("Preset ") + text(*rs, QStringLiteral("PresetID"));
        // Taken before the row is appended, so it is the row's own index. Rising indexes stand for
        // the table's order.
        const auto at = uint32_t(mNestingRows.size());
        // Each row is filed at most once. On grandMA2, channel 5 with fixture 0 goes under {5, 0},
        // and with a NULL fixture under {5, -1}, which no grandMA2 lookup asks for. Other formats
        // ignore the fixture and use -1 throughout.
        if (row.mode >= 1 && mInput.consoleDataFormat == kGrandMA2)
            mNestingAnyOwner.push_back(at);
        else if (row.hasChannel)
            mNestingByOwner[{row.channel, mInput.consoleDataFormat == kGrandMA2 && row.hasFixture ? row.fixture : -1}].push_back(
                at);
        mNestingRows.push_back(std::move(row));
    }
    return mNestingRows;
}

namespace {

// SQLite's LIKE without ESCAPE: "%" matches any run of characters, "_" any one,
// and ASCII letters match either case.
bool likeMatches(const QString& value, const QString& pattern)
{
    // Folds ASCII letters only, as SQLite does; other letters must match in the same case.
    auto lower = [](QChar c) { return c.unicode() < 128 ? QChar(c.toLower()) : c; };
    qsizetype v = 0;
    qsizetype p = 0;
    qsizetype star = -1;  // the pattern position after the last "%" met
    qsizetype resume = 0; // where that "%" takes up the value again
    while (v < value.size()) {
        if (p < pattern.size() && pattern.at(p) == QLatin1Char('%')) {
            // Lets "%" stand for nothing at first and remembers where to return to. For "(4.1)
            // Blue" against "(4.1)%", star becomes 6 and resume 5.
            star = ++p;
            resume = v;
        } else if (p < pattern.size() && (pattern.at(p) == QLatin1Char('_') || lower(pattern.at(p)) == lower(value.at(v)))) {
            ++p;
            ++v;
        } else if (star >= 0) {
            // On a mismatch the last "%" takes in one more character and matching starts again
            // behind it. Without an earlier "%", as with "(4.12)" against "(4.1)%", the match
            // fails at once.
            p = star;
            v = ++resume;
        } else {
            return false;
        }
    }
    // The value is used up, so what remains of the pattern may only be "%", which also matches an
    // empty run: "(4.1)" fits "(4.1)%".
    while (p < pattern.size() && pattern.at(p) == QLatin1Char('%'))
        ++p;
    return p == pattern.size();
}

} // namespace

// Answers GetPresetsNestedIn from the cached rows. Owner and slot rules repeat those of its SQL,
// including the table order of the result.
QStringList CChannelUsageProcessor::nestedFromRows(const QString& reference, int64_t channel, int64_t fixture)
{
    const std::vector<NestingRow>& rows = nestingRows();
    const bool ma2 = mInput.consoleDataFormat == kGrandMA2;
    // The rows that may own the reference for the pair, in table order.
    std::vector<uint32_t> owners;
    if (ma2) {
        // A missing number is looked up as 0, the value grandMA2 rows hold for it.
        switch (pairKind(channel, fixture)) {
        case PairKind::Pair: owners = mNestingByOwner.value({channel, fixture}); break;
        case PairKind::ChannelOnly: owners = mNestingByOwner.value({channel, 0}); break;
        case PairKind::FixtureOnly: owners = mNestingByOwner.value({0, fixture}); break;
        case PairKind::None: return {};
        }
        owners.insert(owners.end(), mNestingAnyOwner.begin(), mNestingAnyOwner.end());
        // Both lists hold row indexes, so sorting them restores the table's order. No index
        // appears twice, since a row is in one list or the other.
        std::sort(owners.begin(), owners.end());
    } else {
        // On Eos the channel alone owns a preset, whatever its fixture, so the key carries the -1
        // under which nestingRows files such rows.
        owners = mNestingByOwner.value({channel, -1});
    }
    QStringList result;
    const QString pattern = QLatin1Char('(') + reference + QStringLiteral(")%");
    for (uint32_t at : owners) {
        const NestingRow& row = rows[at];
        const bool nests = std::any_of(row.values.begin(), row.values.end(), [&](const QString& value) {
            return ma2 ? likeMatches(value, pattern) : value == reference;
        });
        if (nests)
            result << row.reference;
    }
    return result;
}

// Selects the presets of one family that apply to the pair. Null stands for a failed query, a pair
// without numbers, an unsupported format or a family that the format does not look up.
std::shared_ptr<RecordSet> CChannelUsageProcessor::presetRows(Family family, int64_t channel, int64_t fixture,
                                                              const QString& fixtureType)
{
    const FamilyRules& rules = kFamilies[int(family)];
    const PairKind kind = pairKind(channel, fixture);
    if (kind == PairKind::None)
        return nullptr;
    QVariantList values;
    QString where;
    switch (mInput.consoleDataFormat) {
    case kGrandMA1:
        // The type is bound first because its mark comes first; ownerIsNull then appends the
        // numbers for the marks behind it.
        values << QLatin1String(rules.ma1Type);
        where = QStringLiteral("PresetType LIKE ? AND ") + ownerIsNull(kind, values, channel, fixture);
        break;
    case kEos:
        values << QLatin1String(rules.eosType);
        where = QStringLiteral("PresetType = ? AND ") + ownerIsNull(kind, values, channel, fixture);
        break;
    case kGrandMA2:
        values << QLatin1String(rules.ma2Type);
        where = QStringLiteral("PresetType LIKE ? AND (") + ownerIsZero(kind, values, channel, fixture)
                + QStringLiteral(" OR (Mode = 1 AND FixtureType = ?) OR Mode = 2)");
        // Added after ownerIsZero has bound its numbers, because the fixture type's mark follows
        // them. A preset with Mode 1 applies to its fixture type, one with Mode 2 to every pair.
        values << fixtureType;
        break;
    case kVx76:
        if (!rules.vx76Type)
            return nullptr;
        values << QLatin1String(rules.vx76Type);
        if (family == Family::All) {
            // The all-preset lookup keeps the channel and fixture of the pair.
            where = QStringLiteral("PresetType = ? AND ");
            switch (kind) {
            case PairKind::Pair:
                where += QStringLiteral("Channel = ? AND Fixture = ?");
                values << QVariant::fromValue<qint64>(channel) << QVariant::fromValue<qint64>(fixture);
                break;
            case PairKind::ChannelOnly:
                where += QStringLiteral("Channel = ? AND Fixture = 0");
                values << QVariant::fromValue<qint64>(channel);
                break;
            default:
                where += QStringLiteral("Channel IS NULL AND Fixture = ?");
                values << QVariant::fromValue<qint64>(fixture);
                break;
            }
        } else {
            where = QStringLiteral("PresetType = ? AND FixtureType = ?");
            // Colour and gobo presets on Vx76 are chosen by fixture type alone, so pairs of the
            // same type get the same presets.
            values << fixtureType;
        }
        break;
    default: return nullptr;
    }
    // Only the columns the key and the label are made of: a preset row is wide.
    return select(mInput.showDB, QStringLiteral("SELECT PresetType, PresetID, PresetName FROM PresetData WHERE ") + where, values,
                  true);
}

// Builds the reference as the cues spell it. On Eos, position preset 12 becomes "FP 12"; grandMA2
// uses its type and ID address, and grandMA1 goes by the preset's name.
QString CChannelUsageProcessor::presetKey(Family family, RecordSet& row) const
{
    const QString id = text(row, QStringLiteral("PresetID"));
    switch (mInput.consoleDataFormat) {
    case kEos:
    case kVx76: return QLatin1String(kFamilies[int(family)].keyPrefix) + id;
    case kGrandMA2: return CPresetUseQueries::MA2Address(text(row, QStringLiteral("PresetType")), id);
    default: return text(row, QStringLiteral("PresetName"));
    }
}

// Measures each preset of the family against the pair's cue states and sorts it into the family's
// used or unused list. The states must have been built for the same channel and fixture.
void CChannelUsageProcessor::findPresets(Family family, int64_t channel, int64_t fixture, const QString& fixtureType,
                                         CPresetUseList& list)
{
    ShowDBQuery::Renamed(kFamilies[int(family)].name, [&] {
        auto rows = presetRows(family, channel, fixture, fixtureType);
        if (!rows)
            return;
        QString previous;
        for (; !rows->AfterLastRow(); rows->MoveNext()) {
            const QString key = presetKey(family, *rows);
            // Drops a row whose key equals the one just before it, so that neighbouring rows of
            // one preset are measured once.
            if (fw::TextEquals(key, previous))
                continue;
            previous = key;
            CPresetUsePtr use = IsChannelUsedInPreset(channel, fixture, key);
            if (!use)
                continue;
            // A label for display only, such as "(12) Blue" for ID 12 named Blue; matching uses
            // the key.
            use->PresetText = QLatin1Char('(') + text(*rows, QStringLiteral("PresetID")) + QStringLiteral(") ")
                              + text(*rows, QStringLiteral("PresetName"));
            // Inactive cues count as use as well. A preset held only by rig-check cues has both
            // counts at 0 and so goes to the unused list, with InRigCheck set to tell it apart.
            const bool used = use->ActiveCueCount > 0 || use->InactiveCueCount > 0;
            switch (family) {
            case Family::Position: used ? list.AddUsedPositionPreset(use) : list.AddUnusedPositionPreset(use); break;
            case Family::Colour: used ? list.AddUsedColourPreset(use) : list.AddUnusedColourPreset(use); break;
            case Family::Gobo: used ? list.AddUsedGoboPreset(use) : list.AddUnusedGoboPreset(use); break;
            case Family::All: used ? list.AddUsedAllPreset(use) : list.AddUnusedAllPreset(use); break;
            }
        }
    });
}

// On Vx76 this adds nothing, since the position family has no preset type there.
void CChannelUsageProcessor::FindPositionPresets(int64_t channel, int64_t fixture, const QString& fixtureType,
                                                 CPresetUseList& list)
{
    findPresets(Family::Position, channel, fixture, fixtureType, list);
}

void CChannelUsageProcessor::FindColourPresets(int64_t channel, int64_t fixture, const QString& fixtureType, CPresetUseList& list)
{
    findPresets(Family::Colour, channel, fixture, fixtureType, list);
}

// Gobo presets are looked up among the beam types, for example "Beam Palette" on Eos.
void CChannelUsageProcessor::FindGoboPresets(int64_t channel, int64_t fixture, const QString& fixtureType, CPresetUseList& list)
{
    findPresets(Family::Gobo, channel, fixture, fixtureType, list);
}

// On Vx76 this family is selected by the pair's own channel and fixture numbers, not by fixture
// type.
void CChannelUsageProcessor::FindAllPresets(int64_t channel, int64_t fixture, const QString& fixtureType, CPresetUseList& list)
{
    findPresets(Family::All, channel, fixture, fixtureType, list);
}
