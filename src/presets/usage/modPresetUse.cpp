/*
 * Turns a preset's type, ID and name into the one text a tracked slot would hold, then walks the
 * tracked rows that carry it. The rows come from an SQL query or from the query set's lookup, and
 * both feed the same callback, so the rule on which rows count stands in one place. The yes/no
 * question stops at the first row that counts, while the pair list reads on and collects channels
 * and fixtures. For the grandMA2 format both can fall back to a cue effect check. A pair list must
 * be built before it is asked about a pair.
 */
#include "presets/usage/modPresetUse.h"

#include "cues/CRigCheck.h"
#include "cues/tracking/CTrackedCueData.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"

namespace {

constexpr int64_t kEos = 3;
constexpr int64_t kGrandMA2 = 4;
constexpr int64_t kVx76 = 6;

QString field(RecordSet& rs, const QString& name)
{
    DatabaseField* f = rs.Field(name);
    return f ? f->StringValue() : QString();
}

// A missing column reads as 0, so a row without its dimmer column fails the intensity test in
// counts().
double number(RecordSet& rs, const QString& name)
{
    DatabaseField* f = rs.Field(name);
    return f ? f->DoubleValue() : 0;
}

} // namespace

std::shared_ptr<modPresetUse> modPresetUse::ForOpenShow()
{
    std::optional<PresetUseContext> context = CPresetUseQueries::OpenShowContext();
    return context ? std::make_shared<modPresetUse>(std::move(*context)) : nullptr;
}

void modPresetUse::InitModule()
{
    ShowDBQuery::Renamed("modPresetUse.InitModule", [&] { mQueries.BuildRigCheckObjectArray(); });
}

std::shared_ptr<CRigCheck> modPresetUse::IsSequenceInRigCheck(const QString& sequenceID) const
{
    return mQueries.IsSequenceInRigCheck(sequenceID);
}

QString modPresetUse::SearchText(int64_t format, const QString& type, const QString& id, const QString& name, bool forPairs)
{
    switch (format) {
    case kEos: {
        const QString prefix = CPresetUseQueries::EosReferencePrefix(type);
        return prefix.isEmpty() ? QString() : prefix + id;
    }
    case kGrandMA2: return CPresetUseQueries::MA2Address(type, id);
    case kVx76: {
        const QString prefix = CPresetUseQueries::Vx76ReferencePrefix(type);
        if (!prefix.isEmpty())
            return prefix + id;
        // Without a prefix the pair list gets an empty text, which matches no rows, while
        // IsPresetUsed still searches by the name.
        return forPairs ? QString() : name;
    }
    default: return name;
    }
}

std::shared_ptr<RecordSet> modPresetUse::usageRows(const QString& searchText)
{
    const PresetUseContext& c = mQueries.Context();
    auto db = c.trackedData ? c.trackedData->Connection() : nullptr;
    // An empty text means that no slot can refer to the preset; searching for it could match blank
    // slots instead.
    if (!db || searchText.isEmpty())
        return nullptr;
    const int64_t slots = mQueries.MaxParameters();
    if (slots <= 0)
        return nullptr;
    const bool byID = c.consoleDataFormat == kGrandMA2 || c.consoleDataFormat == kVx76;
    const QString column = byID ? QStringLiteral("ParameterPresetID") : QStringLiteral("ParameterPreset");
    QString list;
    // With 3 slots and the name column this gives
    // "ParameterPreset1,ParameterPreset2,ParameterPreset3".
    for (int64_t n = 1; n <= slots; ++n)
        list += (n > 1 ? QStringLiteral(",") : QString()) + column + QString::number(n);
    // The bound text stands on the left and the slot columns in the list, so a row holding the
    // text in several slots still comes back once.
    auto stmt = db->Prepare(QStringLiteral("SELECT SequenceID, CueNumberAsNumeric, DimmerLevelTracked, Channel, Fixture "
                                           "FROM ChannelData WHERE ? IN (")
                            + list + QLatin1Char(')'));
    return stmt ? stmt->SQLSelect({searchText}) : nullptr;
}

// The result tells whether any row carries the text, not whether `each` accepted one: stopping
// early still gives true.
bool modPresetUse::forEachUsageRow(const QString& searchText, const std::function<bool(const UsageRow&)>& each)
{
    if (mQueries.Oracle()) {
        auto rows = usageRows(searchText);
        if (!rows || rows->RecordCount() < 1)
            return false;
        for (; !rows->AfterLastRow(); rows->MoveNext()) {
            DatabaseField* ch = rows->Field(QStringLiteral("Channel"));
            DatabaseField* fx = rows->Field(QStringLiteral("Fixture"));
            if (!each({field(*rows, QStringLiteral("SequenceID")), number(*rows, QStringLiteral("CueNumberAsNumeric")),
                       number(*rows, QStringLiteral("DimmerLevelTracked")), ch ? ch->IntegerValue() : 0,
                       fx ? fx->IntegerValue() : 0}))
                break;
        }
        return true;
    }
    const PresetUseContext& c = mQueries.Context();
    // This choice of column must stay the same as in usageRows, or the two sources would answer
    // differently.
    const bool byID = c.consoleDataFormat == kGrandMA2 || c.consoleDataFormat == kVx76;
    const TrackedSlotLookup* lookup
        = searchText.isEmpty() ? nullptr
                               : mQueries.Lookup(byID ? QStringLiteral("ParameterPresetID") : QStringLiteral("ParameterPreset"));
    // A null lookup gives 0 slots and so no rows, which keeps the calls through `lookup` below
    // from being reached.
    const int64_t slots = lookup ? mQueries.MaxParameters() : 0;
    const std::vector<int> rows = slots > 0 ? lookup->RowsNaming(searchText, slots) : std::vector<int>();
    for (int at : rows) {
        const TrackedSlotLookup::Row& row = lookup->RowAt(at);
        if (!each({lookup->Sequence(row), row.cue, row.dimmer, row.channel, row.fixture}))
            break;
    }
    return !rows.empty();
}

// The rig-check range is tested first, so a cue inside it is out at any intensity. A sequence
// without a range goes straight to the dimmer test, where 0 fails and 0.5 passes.
bool modPresetUse::counts(const UsageRow& row) const
{
    if (mQueries.Context().rigCheckIgnore) {
        auto range = IsSequenceInRigCheck(row.sequenceID);
        if (range && range->IsCueInRigCheck(row.cue))
            return false;
    }
    return row.dimmer > 0;
}

bool modPresetUse::IsPresetUsed(const QString& presetType, const QString& presetID, const QString& presetName)
{
    return ShowDBQuery::Renamed("modPresetUse.IsPresetUsed", [&] {
        const PresetUseContext& c = mQueries.Context();
        if (!c.trackedData)
            return false;
        bool used = false;
        forEachUsageRow(SearchText(c.consoleDataFormat, presetType, presetID, presetName, false), [&](const UsageRow& row) {
            used = counts(row);
            // False ends the walk, so a later row cannot overwrite a true result.
            return !used;
        });
        if (used)
            return true;
        // Reached also when rows name the preset but none of them counts, unlike the fallback of
        // the pair list.
        return c.consoleDataFormat == kGrandMA2
               && mQueries.IsChannelUsedInCueEffectPresetByPresetIDMA2(CPresetUseQueries::MA2Address(presetType, presetID))
                      == CPresetUseQueries::UseLive;
    });
}

void modPresetUse::BuildPresetUsedChannelList(const QString& presetType, const QString& presetID, const QString& presetName)
{
    ShowDBQuery::Renamed("modPresetUse.BuildPresetUsedChannelList", [&] {
        if (!mUsedChannels)
            mUsedChannels = std::make_unique<CPresetUsedChannels>();
        // Cleared before the check for tracked data, so an early return leaves an empty list and
        // not the pairs of the preceding preset.
        mUsedChannels->ClearList();
        const PresetUseContext& c = mQueries.Context();
        if (!c.trackedData)
            return;
        const bool named
            = forEachUsageRow(SearchText(c.consoleDataFormat, presetType, presetID, presetName, true), [&](const UsageRow& row) {
                  if (counts(row))
                      mUsedChannels->AddChannelFixture(row.channel, row.fixture);
                  return true;
              });
        // One row naming the preset is enough to skip the fallback, even at dimmer 0: the list
        // then stays empty.
        if (named)
            return;
        if (c.consoleDataFormat != kGrandMA2 || !c.showDB)
            return;
        // The preset's own stored pairs are the candidates here; each is listed only if the effect
        // check below finds it live.
        const QString sql = QStringLiteral(
            "SELECT Channel, Fixture FROM PresetData WHERE PresetType = ? AND PresetID = ? ORDER BY Channel, Fixture");
        auto stmt = c.showDB->Prepare(sql);
        auto pairs = stmt ? stmt->SQLSelect({presetType, presetID}) : nullptr;
        if (!pairs) {
            ShowDBQuery::LogSelectError(*c.showDB, sql);
            return;
        }
        const QString reference = CPresetUseQueries::MA2Address(presetType, presetID);
        for (; !pairs->AfterLastRow(); pairs->MoveNext()) {
            DatabaseField* ch = pairs->Field(QStringLiteral("Channel"));
            DatabaseField* fx = pairs->Field(QStringLiteral("Fixture"));
            const int64_t channel = ch ? ch->IntegerValue() : 0;
            const int64_t fixture = fx ? fx->IntegerValue() : 0;
            if (mQueries.IsChannelUsedInCueEffectPresetByPresetIDMA2(channel, fixture, reference) == CPresetUseQueries::UseLive)
                mUsedChannels->AddChannelFixture(channel, fixture);
        }
    });
}

bool modPresetUse::IsChannelFixtureInUseList(int64_t channel, int64_t fixture) const
{
    return ShowDBQuery::Renamed("modPresetUse.IsChannelFixtureInUseList", [&] {
        // Only a list that was never built raises this; one built without finding pairs is simply
        // searched.
        if (!mUsedChannels)
            throw NilObjectException(QStringLiteral("modPresetUse.mPresetUsedChannels"));
        return mUsedChannels->IsChannelFixtureInList(channel, fixture);
    });
}
