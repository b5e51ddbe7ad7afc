/*
 * Works out whether the tracked cues use a preset, directly, nested in another preset or through
 * an effect, and grades the use as live, dark, rig check only or none. ChannelUsesPreset and
 * PresetRowUse pick the tests by console data format and merge their codes until one is live. The
 * tests find ChannelData rows by SQL or in a lookup held in memory, and count() folds the rows
 * into one code. With rigCheckIgnore set, BuildRigCheckObjectArray has to run first, or no row
 * falls in a range. Lookups, slot counts and nesting lists are cached per object; oracle mode
 * reads afresh.
 */
#include "presets/usage/CPresetUseQueries.h"

#include "cues/CRigCheck.h"
#include "cues/tracking/CTrackedCueData.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "records/cues/CMA2EffectCue.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/Task.h"

#include <QHash>
#include <utility>

namespace {

// The highest numbered slot column the queries name, as in ParameterPreset100. Slot counts taken
// from the tracked data are cut to it before SQL is built, so a larger count cannot name a column
// past 100.
constexpr int64_t kSlots = 100;
// The walks over rows kept in memory look for a cancel this often: a look per
// row would cost more than the row.
constexpr size_t kRowsBetweenCheckpoints = 1024;

// The columns walk() reads from each row. A column absent from a select reads as 0 or an empty
// text without an error, so a select handed to walk() has to name all three.
const QString kWalkColumns = QStringLiteral("SequenceID, CueNumberAsNumeric, DimmerLevelTracked");

// "? IN (stem1, ..., stemN)": one bound value tested against N slot columns,
// the same as N equalities joined by OR (a NULL slot matches nothing).
QString anySlotEquals(const QString& stem, int64_t slots)
{
    // With the stem ParameterPreset and 3 slots this gives "? IN
    // (ParameterPreset1,ParameterPreset2,ParameterPreset3)". The text holds one mark however many
    // slots there are, so the caller binds the value once.
    QString list;
    for (int64_t n = 1; n <= slots; ++n) {
        if (n > 1)
            list += QLatin1Char(',');
        list += stem + QString::number(n);
    }
    return QStringLiteral("? IN (") + list + QLatin1Char(')');
}

// "(stem1 IN (?f,...) OR ... OR stemN IN (?f,...))": any of `count` values,
// bound from the numbered mark `first` on, in any of N slot columns.
QString anySlotIn(const QString& stem, int64_t slots, int first, int count)
{
    // Two slots, first 3 and count 2 give "(stem1 IN (?3,?4) OR stem2 IN (?3,?4))". The numbered
    // marks let every slot share the same bound values, and the outer brackets keep the OR chain
    // together when the caller puts an AND before it.
    QString list;
    for (int i = 0; i < count; ++i)
        list += (i ? QStringLiteral(",?") : QStringLiteral("?")) + QString::number(first + i);
    QString any;
    for (int64_t n = 1; n <= slots; ++n)
        any += (n > 1 ? QStringLiteral(" OR ") : QString()) + stem + QString::number(n) + QStringLiteral(" IN (") + list
               + QLatin1Char(')');
    return QLatin1Char('(') + any + QLatin1Char(')');
}

QString slotColumns(const QString& stem, int64_t slots)
{
    // Every name gets a comma in front, the first one too, so the result can be appended straight
    // after kWalkColumns.
    QString list;
    for (int64_t n = 1; n <= slots; ++n)
        list += QStringLiteral(", ") + stem + QString::number(n);
    return list;
}

double fieldDouble(RecordSet& rs, const QString& name)
{
    // A column the select did not return gives 0, which the walks treat as a dimmer that is not
    // up.
    DatabaseField* f = rs.Field(name);
    return f ? f->DoubleValue() : 0.0;
}

QString fieldText(RecordSet& rs, const QString& name)
{
    DatabaseField* f = rs.Field(name);
    return f ? f->StringValue() : QString();
}

int rank(int code)
{
    // Strength of a use code, live over dark over rig check over none. Merge compares these ranks
    // and not the codes themselves, so the numbers behind the codes carry no order of their own.
    switch (code) {
    case CPresetUseQueries::UseLive: return 3;
    case CPresetUseQueries::UseDark: return 2;
    case CPresetUseQueries::UseRigCheck: return 1;
    default: return 0;
    }
}

bool readsAsNumber(const QString& text)
{
    // Tells a numbered effect from other slot texts: "12" and " 3.5 " pass, while "Cue" and an
    // empty text do not.
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

namespace {

// The installed way to get a context for the open show, with the object that installed it. The
// owner serves as an identity only: it is compared by address and not dereferenced.
struct OpenShowSource {
    const void* owner = nullptr;
    CPresetUseQueries::ContextSource source;
};

OpenShowSource& openShowSource()
{
    // One instance for the whole process, made at the first call, so it can be used whatever the
    // order in which other static objects are set up.
    static OpenShowSource source;
    return source;
}

} // namespace

void CPresetUseQueries::SetOpenShowSource(const void* owner, ContextSource source)
{
    // A new source replaces the one before it, whoever owned that one.
    openShowSource() = {owner, std::move(source)};
}

void CPresetUseQueries::ClearOpenShowSource(const void* owner)
{
    // Only the owner of the installed source can remove it. If A installs, B installs after it and
    // A then clears, B's source stays.
    if (openShowSource().owner == owner)
        openShowSource() = {};
}

std::optional<PresetUseContext> CPresetUseQueries::OpenShowContext()
{
    // The source is called anew each time, so the context is the one it gives at that moment and
    // not the one from when it was installed. With no source installed the result is empty.
    const OpenShowSource& installed = openShowSource();
    if (!installed.source)
        return std::nullopt;
    return installed.source();
}

CPresetUseQueries::CPresetUseQueries(PresetUseContext context) : mContext(std::move(context)) {}

CPresetUseQueries::~CPresetUseQueries() = default;

// Keeps the stronger of two codes; on equal rank the first stays. Dark merged with rig check gives
// dark, in either order.
int CPresetUseQueries::Merge(int a, int b) { return rank(b) > rank(a) ? b : a; }

// The loops get no result back from this call, so a cancel can end them only by an exception. The
// code around them is written for that: caches are filled after their loop has finished.
void CPresetUseQueries::checkpoint() const { Task::Checkpoint(mContext.cancel); }

// ---------------------------------------------------------------------------
// References
// ---------------------------------------------------------------------------

QString CPresetUseQueries::EosReferencePrefix(const QString& presetType)
{
    // The trailing space is part of the prefix, so a Focus Palette with the ID 12 becomes "FP 12".
    // A type outside the table gives an empty text, which callers take as having no reference to
    // search for.
    static const std::pair<const char*, const char*> kPrefixes[] = {{"Preset", "Preset "},
                                                                    {"Focus Palette", "FP "},
                                                                    {"Color Palette", "CP "},
                                                                    {"Intensity Palette", "IP "},
                                                                    {"Beam Palette", "BP "}};
    for (const auto& [type, prefix] : kPrefixes)
        if (fw::TextEquals(presetType, QLatin1String(type)))
            return QLatin1String(prefix);
    return {};
}

QString CPresetUseQueries::Vx76ReferencePrefix(const QString& presetType)
{
    // A shorter table than the Eos one, with "Color" and "Beam" as the type names. A type not
    // listed here ends with an empty tag, and such a preset is not searched for.
    static const std::pair<const char*, const char*> kPrefixes[] = {{"Preset", "Preset "}, {"Color", "CP "}, {"Beam", "BP "}};
    for (const auto& [type, prefix] : kPrefixes)
        if (fw::TextEquals(presetType, QLatin1String(type)))
            return QLatin1String(prefix);
    return {};
}

QString CPresetUseQueries::PresetLabel(int64_t format, const QString& presetType, const QString& presetID,
                                       const QString& presetName)
{
    // Only format 3 builds its label from type and ID; the others go by the preset's name. An
    // unknown type in format 3 gives an empty label and not a bare ID, which could match a
    // different kind of preset.
    if (format != 3)
        return presetName;
    const QString prefix = EosReferencePrefix(presetType);
    return prefix.isEmpty() ? QString() : prefix + presetID;
}

QString CPresetUseQueries::PresetTag(int64_t format, const QString& presetType, const QString& presetID,
                                     const QString& presetName)
{
    // The tag is the text looked for in the ParameterPresetID columns: an address for formats 4
    // and 7, prefix and ID for format 6. The remaining formats give the name.
    if (format == 4 || format == 7)
        return MA2Address(presetType, presetID);
    if (format == 6) {
        const QString prefix = Vx76ReferencePrefix(presetType);
        return prefix.isEmpty() ? QString() : prefix + presetID;
    }
    return presetName;
}

QString CPresetUseQueries::MA2Address(const QString& presetType, const QString& presetID)
{
    // Keeps the type up to and including its first dot and appends the ID: type "2.Position" with
    // ID "7" gives "2.7". A type without a dot adds nothing and the ID stands alone.
    const qsizetype dot = presetType.indexOf(QLatin1Char('.'));
    return (dot < 0 ? QString() : presetType.left(dot + 1)) + presetID;
}

QString CPresetUseQueries::EscapeLike(const QString& text)
{
    // Puts a backslash before each character LIKE would treat specially, so "A_1%" becomes
    // "A\_1\%". The backslash itself is escaped as well, since the query names it as the escape
    // character. Working one character at a time keeps an added backslash from being escaped
    // again.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Databases
// ---------------------------------------------------------------------------

std::shared_ptr<RecordSet> CPresetUseQueries::trackedSelect(const QString& sql, const QVariantList& values) const
{
    // Missing tracked data, a missing connection, a failed prepare and a failed select all come
    // back as null, which walk() counts as no use. Unlike showSelect, nothing is logged or thrown
    // here.
    auto db = mContext.trackedData ? mContext.trackedData->Connection() : nullptr;
    if (!db)
        return nullptr;
    auto stmt = db->Prepare(sql);
    return stmt ? stmt->SQLSelect(values) : nullptr;
}

std::shared_ptr<RecordSet> CPresetUseQueries::showSelect(const QString& sql, const QVariantList& values) const
{
    // The show database is a precondition: without it the call throws. A select that fails is
    // milder, it is logged and comes back as null for the caller to treat as no rows.
    const auto& db = mContext.showDB;
    if (!db)
        throw NilObjectException(QStringLiteral("CPresetUseQueries: no show database"));
    auto stmt = db->Prepare(sql);
    auto rs = stmt ? stmt->SQLSelect(values) : nullptr;
    if (!rs)
        ShowDBQuery::LogSelectError(*db, sql);
    return rs;
}

// ---------------------------------------------------------------------------
// Rig-check ranges
// ---------------------------------------------------------------------------

void CPresetUseQueries::BuildRigCheckObjectArray()
{
    // Emptied before the select, so a second build does not double the ranges, and a select that
    // fails or finds nothing leaves none from the earlier build.
    ClearRigCheckObjectArray();
    auto rs = showSelect(QStringLiteral("SELECT * FROM RigCheck"), {});
    if (!rs || rs->RecordCount() < 1)
        return;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        checkpoint();
        mRigChecks.push_back(
            std::make_shared<CRigCheck>(fieldText(*rs, QStringLiteral("UUID")), mContext.showDB, QStringLiteral("RigCheck")));
    }
}

void CPresetUseQueries::ClearRigCheckObjectArray() { mRigChecks.clear(); }

std::shared_ptr<CRigCheck> CPresetUseQueries::IsSequenceInRigCheck(const QString& sequenceID) const
{
    // The first range on the sequence is returned, in the order the select gave them. Null means
    // the sequence has no range, which is also the answer for every sequence before the ranges are
    // built.
    for (const auto& range : mRigChecks)
        if (fw::TextEquals(range->SequenceID, sequenceID))
            return range;
    return nullptr;
}

// ---------------------------------------------------------------------------
// The common walk
// ---------------------------------------------------------------------------

int CPresetUseQueries::walk(const std::shared_ptr<RecordSet>& rows, const RowJudge& judge) const
{
    // A failed select and an empty one both end as no use. The two cannot be told apart by the
    // code returned.
    if (!rows || rows->RecordCount() < 1)
        return UseNone;
    Tally tally;
    for (rows->MoveFirst(); !rows->AfterLastRow(); rows->MoveNext()) {
        checkpoint();
        // Without a judge each row counts as a plain use, because the select has already matched
        // the preset. Effect searches pass a judge, as their SQL finds only rows that hold some
        // effect.
        const RowVerdict verdict = judge ? judge(*rows) : RowVerdict::Use;
        // The sequence and the cue count only against the rig check.
        const bool rig = mContext.rigCheckIgnore;
        const TrackedUse row{rig ? fieldText(*rows, QStringLiteral("SequenceID")) : QString(),
                             rig ? fieldDouble(*rows, QStringLiteral("CueNumberAsNumeric")) : 0.0,
                             fieldDouble(*rows, QStringLiteral("DimmerLevelTracked"))};
        if (!count(tally, verdict, row))
            break;
    }
    return tally.code;
}

bool CPresetUseQueries::count(Tally& tally, RowVerdict verdict, const TrackedUse& row) const
{
    // Folds one row into the tally and returns false when later rows cannot change the result. A
    // skipped row leaves the tally as it was, so rows that are all skipped end in the tally's
    // initial code.
    if (verdict == RowVerdict::Skip)
        return true;
    // A live verdict stands above the dimmer level and the rig-check ranges: the row counts as
    // live even inside a range or with its dimmer at 0.
    if (verdict == RowVerdict::Live) {
        tally.code = UseLive;
        return false;
    }
    // With the ranges left out of account, one row with its dimmer up settles the answer. Dark is
    // only provisional, so the walk goes on: levels 0, 0, 40 give dark, dark, live.
    if (!mContext.rigCheckIgnore) {
        if (row.dimmer > 0) {
            tally.code = UseLive;
            return false;
        }
        tally.code = UseDark;
        return true;
    }
    // Inside a range the dimmer is not looked at, so a cue there counts as rig check even at full.
    // A cue on the same sequence but outside the range is judged by its dimmer like any other.
    const auto range = IsSequenceInRigCheck(row.sequenceID);
    if (range && range->IsCueInRigCheck(row.cue))
        tally.rig = true;
    else if (row.dimmer > 0)
        tally.live = true;
    else
        tally.dark = true;
    // Worked out again from the flags after each row, so the order of the rows does not matter: a
    // rig-check row, then a dark one, then a live one give rig check, dark, live. Rig check is the
    // answer only while every counted row lies in a range.
    tally.code = tally.live ? UseLive : tally.dark ? UseDark : tally.rig ? UseRigCheck : tally.code;
    return true;
}

int CPresetUseQueries::lookupUse(const std::vector<int>& rows, bool byFixtureType, const QString& fixtureType)
{
    // Does for rows found in memory what walk() does for a record set. The lookup is not tested
    // for null here; both callers have fetched it and found it present before they pass row
    // numbers taken from it.
    const TrackedSlotLookup* lookup = Lookup(QStringLiteral("ParameterPresetID"));
    Tally tally;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i % kRowsBetweenCheckpoints == 0)
            checkpoint();
        const TrackedSlotLookup::Row& row = lookup->RowAt(rows[i]);
        // The fixture type was not part of the search that found the rows, so it is checked per
        // row. A row of another type is skipped, as the FixtureType condition does in the SQL.
        const bool ofType = !byFixtureType || lookup->OfFixtureType(row, fixtureType);
        if (!count(tally, ofType ? RowVerdict::Use : RowVerdict::Skip, {lookup->Sequence(row), row.cue, row.dimmer}))
            break;
    }
    return tally.code;
}

int64_t CPresetUseQueries::MaxParameters()
{
    // Without tracked data the limit is the full 100 slots. Otherwise the figure is read once and
    // kept, except in oracle mode, which asks each time.
    if (!mContext.trackedData)
        return kSlots;
    if (mOracle)
        return mContext.trackedData->MaxParameters();
    if (!mMaxParameters)
        mMaxParameters = mContext.trackedData->MaxParameters();
    return *mMaxParameters;
}

const TrackedSlotLookup* CPresetUseQueries::Lookup(const QString& stem)
{
    auto db = mContext.trackedData ? mContext.trackedData->Connection() : nullptr;
    if (!db)
        return nullptr;
    // Holds a reference to the cache entry, which starts as null. If building is interrupted by an
    // exception the entry is still null, and the next call builds it again. The pointer returned
    // stays owned by this object, so callers must not delete it or keep it longer than the object.
    std::shared_ptr<const TrackedSlotLookup>& lookup = mLookups[stem];
    if (!lookup)
        lookup = std::make_shared<const TrackedSlotLookup>(TrackedSlotLookup::Naming(*db, stem, [this] { checkpoint(); }));
    return lookup.get();
}

const TrackedSlotLookup* CPresetUseQueries::EffectLookup()
{
    auto db = mContext.trackedData ? mContext.trackedData->Connection() : nullptr;
    if (!db)
        return nullptr;
    // Assigned only after the build has completed, so an interrupted build is not taken for a
    // finished lookup.
    if (!mEffectLookup)
        mEffectLookup = std::make_shared<const TrackedSlotLookup>(TrackedSlotLookup::Effects(*db, [this] { checkpoint(); }));
    return mEffectLookup.get();
}

QString CPresetUseQueries::identityCondition(int64_t channel, int64_t fixture, QVariantList& values)
{
    // Channel 5 with fixture 0 asks for both numbers, and so does channel 0 with fixture 7.
    // Channel 5 with fixture -1, or 0 with 0, falls through to the channel alone. The values are
    // appended in the order of the marks, so a caller adds its own values afterwards.
    if ((channel > 0 && fixture >= 0) || (channel == 0 && fixture > 0)) {
        values << QVariant::fromValue<qint64>(channel) << QVariant::fromValue<qint64>(fixture);
        return QStringLiteral("Channel = ? AND Fixture = ?");
    }
    values << QVariant::fromValue<qint64>(channel);
    return QStringLiteral("Channel = ?");
}

int64_t CPresetUseQueries::slotCount(int64_t channel, int64_t fixture) const
{
    if (!mContext.trackedData)
        return kSlots;
    if (mOracle)
        return mContext.trackedData->NumParametersForChannelFixture(channel, fixture);
    // The count is asked for once per pair, since several tests in a row need it for the same
    // channel and fixture.
    const QPair<qint64, qint64> key(channel, fixture);
    auto it = mSlotCounts.find(key);
    if (it == mSlotCounts.end())
        it = mSlotCounts.insert(key, mContext.trackedData->NumParametersForChannelFixture(channel, fixture));
    return *it;
}

int CPresetUseQueries::channelUse(int64_t channel, int64_t fixture, const QString& column, const QString& value)
{
    if (!mContext.trackedData)
        return UseNone;
    // The columns beyond the pair's own slots are left out of the query, which keeps it short. A
    // count of 0 or less means nothing can be matched, and returning here also avoids an empty
    // column list.
    const int64_t slots = std::min(slotCount(channel, fixture), kSlots);
    if (slots <= 0)
        return UseNone;
    QVariantList values;
    // identityCondition has to run before the value is added: its marks come first in the SQL, and
    // plain marks are filled in order.
    const QString identity = identityCondition(channel, fixture, values);
    values << value;
    return walk(trackedSelect(QStringLiteral("SELECT ") + kWalkColumns + QStringLiteral(" FROM ChannelData WHERE ") + identity
                                  + QStringLiteral(" AND ") + anySlotEquals(column, slots),
                              values));
}

int CPresetUseQueries::channelUseAny(int64_t channel, int64_t fixture, const QString& column, const QStringList& values)
{
    // One value goes through the plain query, and none means no use. From two values on, a single
    // select covers them all. Its code equals the merged codes of separate selects, because live,
    // dark and rig check depend on which rows exist and not on how often one is met.
    if (values.size() == 1)
        return channelUse(channel, fixture, column, values.first());
    if (!mContext.trackedData || values.isEmpty())
        return UseNone;
    const int64_t slots = std::min(slotCount(channel, fixture), kSlots);
    if (slots <= 0)
        return UseNone;
    QVariantList bound;
    QString identity = identityCondition(channel, fixture, bound);
    // Numbered marks: the identity's first, then the values, bound once for every slot.
    qsizetype at = 0;
    // Turns "Channel = ? AND Fixture = ?" into "Channel = ?1 AND Fixture = ?2". The position moves
    // past each new mark, or the next search would find the question mark just written.
    for (int i = 1; i <= bound.size(); ++i) {
        at = identity.indexOf(QLatin1Char('?'), at);
        const QString mark = QStringLiteral("?%1").arg(i);
        identity.replace(at, 1, mark);
        at += mark.size();
    }
    // With two identity values the list starts at ?3. The values are appended to the bound list in
    // the same order, so the numbers and the positions agree.
    const QString any = anySlotIn(column, slots, int(bound.size()) + 1, int(values.size()));
    bound += QVariantList(values.cbegin(), values.cend());
    return walk(trackedSelect(QStringLiteral("SELECT ") + kWalkColumns + QStringLiteral(" FROM ChannelData WHERE ") + identity
                                  + QStringLiteral(" AND ") + any,
                              bound));
}

int CPresetUseQueries::presetIDUseAnywhereAny(const QStringList& presetIDs, bool byFixtureType, const QString& fixtureType)
{
    if (presetIDs.isEmpty())
        return UseNone;
    if (presetIDs.size() == 1)
        return presetIDUseAnywhere(presetIDs.first(), byFixtureType, fixtureType);
    if (!mContext.trackedData)
        return UseNone;
    // Both modes have to give the same code: here the rows come from the lookup by preset ID,
    // below from a select over all 100 slots. The lookup pays off because the same object can be
    // asked about many presets.
    if (!mOracle) {
        const TrackedSlotLookup* lookup = Lookup(QStringLiteral("ParameterPresetID"));
        return lookup ? lookupUse(lookup->RowsNamingAny(presetIDs), byFixtureType, fixtureType) : UseNone;
    }
    QVariantList bound;
    QString sql = QStringLiteral("SELECT ") + kWalkColumns + QStringLiteral(" FROM ChannelData WHERE ");
    if (byFixtureType) {
        sql += QStringLiteral("FixtureType = ?1 AND ");
        bound << fixtureType;
    }
    // The values start at ?2 when the fixture type holds ?1, and at ?1 when it does not. Taking
    // the size of the bound list covers both cases.
    const QString any = anySlotIn(QStringLiteral("ParameterPresetID"), kSlots, int(bound.size()) + 1, int(presetIDs.size()));
    bound += QVariantList(presetIDs.cbegin(), presetIDs.cend());
    return walk(trackedSelect(sql + any, bound));
}

int CPresetUseQueries::presetIDUseAnywhere(const QString& presetID, bool byFixtureType, const QString& fixtureType)
{
    if (!mContext.trackedData)
        return UseNone;
    // The same split as for several IDs. A missing lookup means there is no tracked database to
    // search, so it counts as no use.
    if (!mOracle) {
        const TrackedSlotLookup* lookup = Lookup(QStringLiteral("ParameterPresetID"));
        return lookup ? lookupUse(lookup->RowsNamingAny({presetID}), byFixtureType, fixtureType) : UseNone;
    }
    QString sql = QStringLiteral("SELECT ") + kWalkColumns + QStringLiteral(" FROM ChannelData WHERE ");
    QVariantList values;
    if (byFixtureType) {
        sql += QStringLiteral("FixtureType = ? AND ");
        values << fixtureType;
    }
    values << presetID;
    return walk(trackedSelect(sql + anySlotEquals(QStringLiteral("ParameterPresetID"), kSlots), values));
}

// ---------------------------------------------------------------------------
// Direct use
// ---------------------------------------------------------------------------

int CPresetUseQueries::IsChannelUsedInPreset(int64_t channel, int64_t fixture, const QString& reference, int64_t)
{
    return ShowDBQuery::Renamed("cntPresetData.IsChannelUsedInPreset",
                                [&] { return channelUse(channel, fixture, QStringLiteral("ParameterPreset"), reference); });
}

int CPresetUseQueries::IsChannelUsedInPresetByPresetID(int64_t channel, int64_t fixture, const QString& presetID)
{
    // Goes by the same step name as the search by reference, although it reads the
    // ParameterPresetID columns, so an error text alone does not tell the two apart.
    return ShowDBQuery::Renamed("cntPresetData.IsChannelUsedInPreset",
                                [&] { return channelUse(channel, fixture, QStringLiteral("ParameterPresetID"), presetID); });
}

int CPresetUseQueries::IsChannelUsedInNonSelectivePresetByPresetIDMA2(int64_t channel, int64_t fixture, int64_t,
                                                                      const QString& presetID, const QString&)
{
    return ShowDBQuery::Renamed("cntPresetData.IsChannelUsedInNonSelectivePresetByPresetIDMA2",
                                [&] { return channelUse(channel, fixture, QStringLiteral("ParameterPresetID"), presetID); });
}

int CPresetUseQueries::IsNonSelectivePresetUsedByPresetIDMA2(int64_t mode, const QString& presetID, const QString& fixtureType)
{
    // Mode 1 limits the search to cues of the preset's fixture type and mode 2 takes every type.
    // Other modes have no answer here and end without a query.
    if (mode != 1 && mode != 2)
        return UseNone;
    return ShowDBQuery::Renamed("cntPresetData.IsNonSelectivePresetUsedByPresetIDMA2",
                                [&] { return presetIDUseAnywhere(presetID, mode == 1, fixtureType); });
}

int CPresetUseQueries::IsChannelUsedInPresetOLD(int64_t number, bool isFixture, const QString& reference)
{
    // Searches all 100 slots, whatever the pair's own count, and judges rows by the single
    // rig-check range in the context, not by the ranges that BuildRigCheckObjectArray loads.
    if (!mContext.trackedData)
        return UseNone;
    QVariantList values;
    QString identity;
    values << QVariant::fromValue<qint64>(number);
    // A fixture number is looked for only on rows with channel 0; a channel number takes the rows
    // of that channel on every fixture.
    identity = isFixture ? QStringLiteral("Fixture = ? AND Channel = 0") : QStringLiteral("Channel = ?");
    values << reference;
    auto rows = trackedSelect(QStringLiteral("SELECT ") + kWalkColumns + QStringLiteral(" FROM ChannelData WHERE ") + identity
                                  + QStringLiteral(" AND ") + anySlotEquals(QStringLiteral("ParameterPreset"), kSlots),
                              values);
    if (!rows || rows->RecordCount() < 1)
        return UseNone;
    bool rig = false;
    bool live = false;
    bool dark = false;
    for (; !rows->AfterLastRow(); rows->MoveNext()) {
        checkpoint();
        const double dimmer = fieldDouble(*rows, QStringLiteral("DimmerLevelTracked"));
        if (!mContext.rigCheckIgnore) {
            if (dimmer > 0)
                return UseLive;
            continue;
        }
        const double cue = fieldDouble(*rows, QStringLiteral("CueNumberAsNumeric"));
        // Both ends belong to the range: from 10 to 20, cues 10 and 20 are inside and 20.5 is not.
        // With the whole sequence chosen the cue number is not compared.
        const bool inRange
            = fw::TextEquals(fieldText(*rows, QStringLiteral("SequenceID")), mContext.rigCheckSequence)
              && (mContext.rigCheckWholeSequence || (mContext.rigCheckFromCue <= cue && cue <= mContext.rigCheckToCue));
        if (inRange)
            rig = true;
        else if (dimmer > 0)
            live = true;
        else
            dark = true;
    }
    if (live)
        return UseLive;
    if (dark)
        return UseDark;
    // Use found only inside the range counts as none here, where count() would answer rig check.
    if (rig)
        return UseNone;
    // Reached when the range is left out of account and no row had its dimmer up: the preset is in
    // use, but dark.
    return UseDark;
}

// ---------------------------------------------------------------------------
// Nested use
// ---------------------------------------------------------------------------

int CPresetUseQueries::IsChannelUsedInNestedPresetEOS(int64_t channel, int64_t fixture, const QString& reference, int64_t)
{
    return ShowDBQuery::Renamed("cntPresetData.IsChannelUsedInNestedPreset", [&]() -> int {
        // Two routes to one answer. This one reads the presets nesting the reference once for all
        // channels, filters them in memory and searches the cues with a single query. The oracle
        // route below selects by channel and runs one cue query per nesting preset. Neither
        // follows nesting further than one level.
        if (!mOracle) {
            QStringList references;
            for (const EosNesting& n : eosNestingPresets(reference)) {
                // The channel rule of the nesting search: a channel with fixture 0 takes every fixture.
                bool match = false;
                // The has-flags stand for SQL's treatment of NULL, which equals nothing. Without
                // them a preset with a NULL channel would read as channel 0 and match a search for
                // channel 0.
                if (channel > 0 && fixture > 0)
                    match = n.hasChannel && n.channel == channel && n.hasFixture && n.fixture == fixture;
                else if (channel > 0 && fixture == 0)
                    match = n.hasChannel && n.channel == channel;
                else if (channel == 0 && fixture > 0)
                    match = n.hasFixture && n.fixture == fixture && n.hasChannel && n.channel == 0;
                else
                    match = n.hasChannel && n.channel == channel;
                // An empty reference belongs to a type without a prefix and would search for
                // nothing useful. Repeats are dropped to keep the value list short.
                if (match && !n.reference.isEmpty() && !references.contains(n.reference))
                    references << n.reference;
            }
            return channelUseAny(channel, fixture, QStringLiteral("ParameterPreset"), references);
        }
        // The reference is bound first because it is ?1 in all 100 slot tests below; the channel
        // and fixture therefore start at ?2.
        QVariantList values{reference};
        QString identity;
        if (channel > 0 && fixture > 0) {
            identity = QStringLiteral("Channel = ?2 AND Fixture = ?3");
            values << QVariant::fromValue<qint64>(channel) << QVariant::fromValue<qint64>(fixture);
        } else if (channel > 0 && fixture == 0) {
            identity = QStringLiteral("Channel = ?2");
            values << QVariant::fromValue<qint64>(channel);
        } else if (channel == 0 && fixture > 0) {
            identity = QStringLiteral("Fixture = ?2 AND Channel = 0");
            values << QVariant::fromValue<qint64>(fixture);
        } else {
            identity = QStringLiteral("Channel = ?2");
            values << QVariant::fromValue<qint64>(channel);
        }
        QString nested;
        // Value and nested mark must agree in the same slot. A match in ParameterValue3 with only
        // ParameterNested4 set to 'true' is not nesting.
        for (int64_t n = 1; n <= kSlots; ++n) {
            if (n > 1)
                nested += QStringLiteral(" OR ");
            nested += QStringLiteral("(ParameterValue%1 = ?1 AND ParameterNested%1 = 'true')").arg(n);
        }
        auto nesting = showSelect(QStringLiteral("SELECT PresetType, PresetID FROM PresetData WHERE ") + identity
                                      + QStringLiteral(" AND (") + nested + QLatin1Char(')'),
                                  values);
        if (!nesting || nesting->RecordCount() < 1)
            return UseNone;
        int result = UseNone;
        // Live is the strongest code, so the remaining nesting presets are not queried once it is
        // found.
        for (; !nesting->AfterLastRow() && result != UseLive; nesting->MoveNext()) {
            checkpoint();
            const QString prefix = EosReferencePrefix(fieldText(*nesting, QStringLiteral("PresetType")));
            // A nesting preset of a type Eos does not name has no reference to look for.
            if (prefix.isEmpty() || !mContext.trackedData)
                continue;
            result = Merge(result, channelUse(channel, fixture, QStringLiteral("ParameterPreset"),
                                              prefix + fieldText(*nesting, QStringLiteral("PresetID"))));
        }
        return result;
    });
}

const std::vector<CPresetUseQueries::EosNesting>& CPresetUseQueries::eosNestingPresets(const QString& reference)
{
    // Kept by reference alone, with no channel in the key, so one read serves all channels. An
    // empty list is kept as well, and a reference nothing nests is not asked for again.
    auto it = mEosNesting.find(reference);
    if (it != mEosNesting.end())
        return *it;
    QString nested;
    for (int64_t n = 1; n <= kSlots; ++n)
        nested += (n > 1 ? QStringLiteral(" OR ") : QString())
                  + QStringLiteral("(ParameterValue%1 = ?1 AND ParameterNested%1 = 'true')").arg(n);
    // Collected in a local list and cached after the loop. If checkpoint() throws halfway, no
    // shortened list is left behind to pass for the full one.
    std::vector<EosNesting> presets;
    auto rs = showSelect(QStringLiteral("SELECT Channel, Fixture, PresetType, PresetID FROM PresetData WHERE ") + nested,
                         {reference});
    for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
        checkpoint();
        EosNesting n;
        DatabaseField* c = rs->Field(QStringLiteral("Channel"));
        DatabaseField* f = rs->Field(QStringLiteral("Fixture"));
        n.hasChannel = c && !c->IsNull();
        n.channel = n.hasChannel ? c->IntegerValue() : 0;
        n.hasFixture = f && !f->IsNull();
        n.fixture = n.hasFixture ? f->IntegerValue() : 0;
        const QString prefix = EosReferencePrefix(fieldText(*rs, QStringLiteral("PresetType")));
        if (!prefix.isEmpty())
            n.reference = prefix + fieldText(*rs, QStringLiteral("PresetID"));
        presets.push_back(n);
    }
    return *mEosNesting.insert(reference, std::move(presets));
}

const std::vector<CPresetUseQueries::NestingPreset>& CPresetUseQueries::ma2NestingPresets(const QString& presetID)
{
    // Oracle mode drops the kept list to force a fresh read. A caller's reference to that list
    // ends with it, so a loop over the list must not call this method for the same ID.
    if (mOracle)
        mMA2Nesting.remove(presetID);
    auto it = mMA2Nesting.find(presetID);
    if (it != mMA2Nesting.end())
        return *it;
    QString nested;
    for (int64_t n = 1; n <= kSlots; ++n) {
        if (n > 1)
            nested += QStringLiteral(" OR ");
        nested += QStringLiteral("(ParameterNested%1 = 'true' AND ParameterValue%1 LIKE ?1 ESCAPE '\\')").arg(n);
    }
    // The pattern for "2.7" is "(2.7)%": a value has to begin with the ID in brackets, and text
    // may follow. The closing bracket keeps "(2.70)" from matching. The ID is escaped, so a % or _
    // in it is taken literally.
    std::vector<NestingPreset> presets;
    auto rs = showSelect(QStringLiteral("SELECT PresetType, PresetID, Mode FROM PresetData WHERE ") + nested,
                         {QLatin1Char('(') + EscapeLike(presetID) + QStringLiteral(")%")});
    for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
        checkpoint();
        DatabaseField* mode = rs->Field(QStringLiteral("Mode"));
        presets.push_back({fieldText(*rs, QStringLiteral("PresetType")), fieldText(*rs, QStringLiteral("PresetID")),
                           mode ? mode->IntegerValue() : 0});
    }
    return *mMA2Nesting.insert(presetID, std::move(presets));
}

const std::vector<CPresetUseQueries::EffectLine>& CPresetUseQueries::effectLines(const QString& effectNumber)
{
    // As with the nesting presets, oracle mode reads the effect again at each call, while
    // otherwise one read serves every row that names this effect.
    if (mOracle)
        mEffectLines.remove(effectNumber);
    auto it = mEffectLines.find(effectNumber);
    if (it != mEffectLines.end())
        return *it;
    std::vector<EffectLine> lines;
    auto rs = showSelect(QStringLiteral("SELECT * FROM MA2_EffectLine WHERE Effect_Number = ?"), {effectNumber});
    for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
        checkpoint();
        EffectLine line;
        line.lowPresetID = fieldText(*rs, QStringLiteral("EffectLine_V1_P_ID"));
        line.highPresetID = fieldText(*rs, QStringLiteral("EffectLine_V2_P_ID"));
        // Only a DIM line can drive the dimmer, and one of its four values above 0 is enough: 0,
        // 0, 0, 100 does, four zeros do not.
        if (fw::TextEquals(fieldText(*rs, QStringLiteral("EffectLine_Attribute")), QStringLiteral("DIM")))
            for (const char* value : {"EffectLine_V1_A", "EffectLine_V1_B", "EffectLine_V2_A", "EffectLine_V2_B"})
                if (fw::ValInt(fieldText(*rs, QLatin1String(value))) > 0)
                    line.drivesDimmer = true;
        lines.push_back(line);
    }
    return *mEffectLines.insert(effectNumber, std::move(lines));
}

int CPresetUseQueries::IsChannelUsedInNestedPresetMA2(int64_t channel, int64_t fixture, const QString& presetID)
{
    return ShowDBQuery::Renamed("cntPresetData.IsChannelUsedInNestedPresetMA2", [&]() -> int {
        // The addresses are gathered without repeats and searched in one query. Channel and
        // fixture limit only the cues: a nesting preset is taken whatever channel its own row
        // belongs to.
        if (!mOracle) {
            QStringList addresses;
            for (const NestingPreset& nesting : ma2NestingPresets(presetID))
                if (const QString a = MA2Address(nesting.presetType, nesting.presetID); !addresses.contains(a))
                    addresses << a;
            return channelUseAny(channel, fixture, QStringLiteral("ParameterPresetID"), addresses);
        }
        int result = UseNone;
        for (const NestingPreset& nesting : ma2NestingPresets(presetID)) {
            if (result == UseLive)
                break;
            checkpoint();
            result = Merge(result, channelUse(channel, fixture, QStringLiteral("ParameterPresetID"),
                                              MA2Address(nesting.presetType, nesting.presetID)));
        }
        return result;
    });
}

int CPresetUseQueries::IsChannelUsedInNonSelectivePresetNestedByPresetIDMA2(int64_t channel, int64_t fixture, int64_t,
                                                                            const QString& presetID, const QString&)
{
    // The nested search has already put its own name on an exception by the time it arrives here.
    // Catching by reference and rethrowing keeps the exception's type and sends it on under this
    // step's name.
    try {
        return IsChannelUsedInNestedPresetMA2(channel, fixture, presetID);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntPresetData.IsChannelUsedInNonSelectivePresetNestedByPresetIDMA2"));
        throw;
    }
}

int CPresetUseQueries::IsNonSelectivePresetUsedNestedByPresetIDMA2(int64_t, const QString& presetID, const QString& fixtureType)
{
    return ShowDBQuery::Renamed("cntPresetData.IsNonSelectivePresetUsedNestedByPresetIDMA2", [&]() -> int {
        // The mode that decides here is the one of each nesting preset. The mode the caller passes
        // in has no name in the signature and is not used.
        if (!mOracle) {
            QStringList ofType;
            QStringList anywhere;
            for (const NestingPreset& nesting : ma2NestingPresets(presetID)) {
                if (nesting.mode < 0 || nesting.mode > 2)
                    continue;
                // Mode 2 is searched on all fixture types, modes 0 and 1 on the given type only.
                // The two lists need separate searches because the type condition applies to a
                // whole search; the stronger code wins.
                QStringList& list = nesting.mode == 2 ? anywhere : ofType;
                if (const QString a = MA2Address(nesting.presetType, nesting.presetID); !list.contains(a))
                    list << a;
            }
            return Merge(presetIDUseAnywhereAny(ofType, true, fixtureType), presetIDUseAnywhereAny(anywhere, false, fixtureType));
        }
        int result = UseNone;
        for (const NestingPreset& nesting : ma2NestingPresets(presetID)) {
            if (result == UseLive)
                break;
            checkpoint();
            if (nesting.mode < 0 || nesting.mode > 2)
                continue;
            result = Merge(result,
                           presetIDUseAnywhere(MA2Address(nesting.presetType, nesting.presetID), nesting.mode != 2, fixtureType));
        }
        return result;
    });
}

// ---------------------------------------------------------------------------
// Effects
// ---------------------------------------------------------------------------

CPresetUseQueries::RowVerdict CPresetUseQueries::effectVerdict(const std::vector<EffectSlot>& slots, const QString& presetID,
                                                               bool dimmerRule)
{
    // Decides whether one cue row uses the preset through its effects. A slot with the ID "Cue"
    // carries the effect in its own data; a number points to effect lines in the show database.
    // Other texts are passed over.
    bool found = false;
    bool dimmerEffect = false;
    for (const EffectSlot& slot : slots) {
        if (fw::TextEquals(slot.id, QStringLiteral("Cue"))) {
            CMA2EffectCue effect;
            effect.Deserialise(slot.data);
            if (fw::TextEquals(effect.Effect_Low_PresetID, presetID) || fw::TextEquals(effect.Effect_High_PresetID, presetID))
                found = true;
        } else if (readsAsNumber(slot.id)) {
            // The loop goes on after a match because the dimmer question spans the row. If effect
            // 12 names the preset and effect 15 in another slot has a DIM line at 100, both flags
            // end up set.
            for (const EffectLine& line : effectLines(slot.id)) {
                found = found || fw::TextEquals(line.lowPresetID, presetID) || fw::TextEquals(line.highPresetID, presetID);
                dimmerEffect = dimmerEffect || line.drivesDimmer;
            }
        }
    }
    // Driving the dimmer counts for nothing unless the preset was found. With the rule on, such a
    // row is live even when its tracked level is 0, since the effect brings the light up. Without
    // it the tracked level decides.
    if (!found)
        return RowVerdict::Skip;
    return dimmerRule && dimmerEffect ? RowVerdict::Live : RowVerdict::Use;
}

int CPresetUseQueries::effectLookupUse(const EffectJudge& judge)
{
    const TrackedSlotLookup* lookup = EffectLookup();
    if (!lookup)
        return UseNone;
    // Each effect row refers to its tracked row by number; the effects go to the judge, while
    // sequence, cue and level for the tally come from the tracked row.
    Tally tally;
    const auto& rows = lookup->EffectRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i % kRowsBetweenCheckpoints == 0)
            checkpoint();
        const TrackedSlotLookup::Row& row = lookup->RowAt(rows[i].row);
        if (!count(tally, judge(*lookup, rows[i]), {lookup->Sequence(row), row.cue, row.dimmer}))
            break;
    }
    return tally.code;
}

int CPresetUseQueries::effectUse(const std::shared_ptr<RecordSet>& rows, int64_t slots, const QString& presetID, bool dimmerRule)
{
    // Expects a select that returned the effect ID and data columns for slots 1 up to the given
    // count. Empty slots are left out, so the verdict sees only slots that hold something.
    return walk(rows, [&](RecordSet& row) {
        std::vector<EffectSlot> named;
        for (int64_t n = 1; n <= slots; ++n) {
            // Looked at per slot and not just per row, as one row can mean reading 100 slots.
            checkpoint();
            const QString s = QString::number(n);
            if (QString id = fieldText(row, QStringLiteral("ParameterEffectID") + s); !id.isEmpty())
                named.push_back({n, std::move(id), fieldText(row, QStringLiteral("ParameterEffectData") + s)});
        }
        return effectVerdict(named, presetID, dimmerRule);
    });
}

int CPresetUseQueries::IsChannelUsedInCueEffectPresetByPresetIDMA2(int64_t channel, int64_t fixture, const QString& presetID)
{
    return ShowDBQuery::Renamed("cntPresetData.IsChannelUsedInCueEffectPresetByPresetIDMA2", [&]() -> int {
        if (!mContext.trackedData)
            return UseNone;
        // This search runs as SQL in both modes: the channel condition already narrows the rows,
        // and the lookup of all effects is left to the searches that span channels.
        const int64_t slots = std::min(slotCount(channel, fixture), kSlots);
        if (slots <= 0)
            return UseNone;
        QVariantList values;
        QString identity = identityCondition(channel, fixture, values);
        // The test against the empty text also drops NULL, since a comparison with NULL is not
        // true in SQL. The chain is put in brackets below because AND binds tighter than OR and
        // would otherwise tie the channel to the first slot only.
        QString anyEffect;
        for (int64_t n = 1; n <= slots; ++n)
            anyEffect += (n > 1 ? QStringLiteral(" OR ") : QString()) + QStringLiteral("ParameterEffectID%1 <> ''").arg(n);
        auto rows = trackedSelect(
            QStringLiteral("SELECT ") + kWalkColumns + slotColumns(QStringLiteral("ParameterEffectID"), slots)
                + slotColumns(QStringLiteral("ParameterEffectData"), slots) + QStringLiteral(" FROM ChannelData WHERE ")
                + identity + QStringLiteral(" AND (") + anyEffect + QLatin1Char(')'),
            values);
        return effectUse(rows, slots, presetID, true);
    });
}

int CPresetUseQueries::IsChannelUsedInCueEffectPresetByPresetIDMA2(const QString& presetID)
{
    return ShowDBQuery::Renamed("modPresetUse.IsChannelUsedInCueEffectPresetByPresetIDMA2", [&]() -> int {
        if (!mContext.trackedData)
            return UseNone;
        // No channel is given, so the limit comes from the tracked data as a whole and not from
        // one pair.
        const int64_t slots = std::min(MaxParameters(), kSlots);
        if (slots <= 0)
            return UseNone;
        if (!mOracle)
            return effectLookupUse([&](const TrackedSlotLookup&, const TrackedSlotLookup::EffectRow& effects) {
                // A row counts when one of its first `slots` effect slots holds a text.
                std::vector<EffectSlot> named;
                // The lookup may hold slots beyond the limit. They are dropped here so that both
                // routes judge the same columns: with a limit of 20, an effect in slot 25 is not
                // seen by either.
                for (const EffectSlot& slot : effects.slots)
                    if (slot.slot <= slots)
                        named.push_back(slot);
                return named.empty() ? RowVerdict::Skip : effectVerdict(named, presetID, true);
            });
        QString anyEffect;
        for (int64_t n = 1; n <= slots; ++n)
            anyEffect += (n > 1 ? QStringLiteral(" OR ") : QString()) + QStringLiteral("ParameterEffectID%1 <> ''").arg(n);
        auto rows
            = trackedSelect(QStringLiteral("SELECT ") + kWalkColumns + slotColumns(QStringLiteral("ParameterEffectID"), slots)
                                + slotColumns(QStringLiteral("ParameterEffectData"), slots)
                                + QStringLiteral(" FROM ChannelData WHERE ") + anyEffect,
                            {});
        return effectUse(rows, slots, presetID, true);
    });
}

int CPresetUseQueries::IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(int64_t mode, const QString& presetID,
                                                                              const QString& fixtureType)
{
    return ShowDBQuery::Renamed("cntPresetData.IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2", [&]() -> int {
        if ((mode != 1 && mode != 2) || !mContext.trackedData)
            return UseNone;
        if (!mOracle)
            return effectLookupUse([&](const TrackedSlotLookup& lookup, const TrackedSlotLookup::EffectRow& effects) {
                // The type test comes before the verdict, so rows of other types cost no reading
                // of effects. The false turns the dimmer rule off: here only the tracked level
                // makes a row live.
                const bool ofType = mode == 2 || lookup.OfFixtureType(lookup.RowAt(effects.row), fixtureType);
                return ofType ? effectVerdict(effects.slots, presetID, false) : RowVerdict::Skip;
            });
        QVariantList values;
        QString sql = QStringLiteral("SELECT ") + kWalkColumns + slotColumns(QStringLiteral("ParameterEffectID"), kSlots)
                      + slotColumns(QStringLiteral("ParameterEffectData"), kSlots) + QStringLiteral(" FROM ChannelData WHERE ");
        // The type condition precedes the bracketed effect tests, and its value is the only one
        // bound. In mode 2 the statement has no marks at all.
        if (mode == 1) {
            sql += QStringLiteral("FixtureType = ? AND ");
            values << fixtureType;
        }
        QString anyEffect;
        for (int64_t n = 1; n <= kSlots; ++n)
            anyEffect += (n > 1 ? QStringLiteral(" OR ") : QString()) + QStringLiteral("ParameterEffectID%1 <> ''").arg(n);
        return effectUse(trackedSelect(sql + QLatin1Char('(') + anyEffect + QLatin1Char(')'), values), kSlots, presetID, false);
    });
}

// ---------------------------------------------------------------------------
// Vx76 palettes
// ---------------------------------------------------------------------------

int CPresetUseQueries::IsPaletteUsedByPresetIDVx76(const QString& reference, const QString& fixtureType)
{
    // Always limited to the fixture type: the reference is built from type and number, such as "CP
    // 5", and is searched among cues of that type only.
    return ShowDBQuery::Renamed("cntPresetData.IsPaletteUsedByPresetIDVx76",
                                [&] { return presetIDUseAnywhere(reference, true, fixtureType); });
}

int CPresetUseQueries::IsChannelUsedInPaletteByPresetIDVx76(int64_t channel, const QString& reference, const QString&)
{
    return ShowDBQuery::Renamed("cntPresetData.IsChannelUsedInPaletteByPresetIDVx76", [&]() -> int {
        if (!mContext.trackedData)
            return UseNone;
        // The count is asked for fixture 0, while the select below names the channel alone, so
        // rows of the channel with other fixtures are searched too, up to that number of slots.
        const int64_t slots = std::min(slotCount(channel, 0), kSlots);
        if (slots <= 0)
            return UseNone;
        return walk(trackedSelect(QStringLiteral("SELECT ") + kWalkColumns
                                      + QStringLiteral(" FROM ChannelData WHERE Channel = ? AND ")
                                      + anySlotEquals(QStringLiteral("ParameterPresetID"), slots),
                                  {QVariant::fromValue<qint64>(channel), reference}));
    });
}

// ---------------------------------------------------------------------------
// One preset's use, by console data format
// ---------------------------------------------------------------------------

int CPresetUseQueries::ChannelUsesPreset(int64_t channel, int64_t fixture, const PresetRow& preset)
{
    const int64_t format = mContext.consoleDataFormat;
    // Both texts are worked out up front. The tag is searched in the preset ID columns, the label
    // in the ParameterPreset columns, and each format uses the one that fits its data.
    const QString tag = PresetTag(format, preset.presetType, preset.presetID, preset.presetName);
    const QString label = PresetLabel(format, preset.presetType, preset.presetID, preset.presetName);
    int code = UseNone;
    // Each further test only while the code is below live.
    auto ask = [&](const std::function<int()>& test) {
        // Skipping the test, and not just its result, matters because each one may run queries.
        // The cheaper direct test is asked first, before the nested and effect tests.
        if (code != UseLive)
            code = Merge(code, test());
    };
    // A mode other than 0 marks a preset that is not tied to chosen channels. Its direct and
    // nested tests still look at this channel's cues, but the effect test is given only mode, tag
    // and type.
    if (format == 4 && preset.mode != 0) {
        ask([&] {
            return IsChannelUsedInNonSelectivePresetByPresetIDMA2(channel, fixture, preset.mode, tag, preset.fixtureType);
        });
        ask([&] {
            return IsChannelUsedInNonSelectivePresetNestedByPresetIDMA2(channel, fixture, preset.mode, tag, preset.fixtureType);
        });
        ask([&] { return IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(preset.mode, tag, preset.fixtureType); });
    } else if (format == 4) {
        ask([&] { return IsChannelUsedInPresetByPresetID(channel, fixture, tag); });
        ask([&] { return IsChannelUsedInNestedPresetMA2(channel, fixture, tag); });
        ask([&] { return IsChannelUsedInCueEffectPresetByPresetIDMA2(channel, fixture, tag); });
    } else if (format == 3) {
        // The label is empty for a type without an Eos prefix. Such a preset stays at no use,
        // without a search for an empty text.
        if (!label.isEmpty()) {
            ask([&] { return IsChannelUsedInPreset(channel, fixture, label, 0); });
            ask([&] { return IsChannelUsedInNestedPresetEOS(channel, fixture, label, 0); });
        }
    } else if (format == 6) {
        // Presets are searched for on the exact pair, palettes by channel alone. The tag cannot be
        // empty in the first case, as "Preset" has a prefix of its own.
        if (fw::TextEquals(preset.presetType, QStringLiteral("Preset")))
            ask([&] { return IsChannelUsedInPresetByPresetID(channel, fixture, tag); });
        else if (!tag.isEmpty())
            ask([&] { return IsChannelUsedInPaletteByPresetIDVx76(channel, tag, preset.fixtureType); });
    } else {
        // All other formats, 7 among them, go by the label, which is the preset's name there.
        ask([&] { return IsChannelUsedInPreset(channel, fixture, label, 0); });
    }
    return code;
}

int CPresetUseQueries::PresetRowUse(int64_t channel, int64_t fixture, const PresetRow& preset)
{
    const int64_t format = mContext.consoleDataFormat;
    // Answers for a preset row as a whole. Where the preset applies to a fixture type or to
    // everything, the channel says nothing about its use, so these tests leave channel and fixture
    // out.
    if (format == 4 && preset.mode != 0) {
        const QString tag = PresetTag(format, preset.presetType, preset.presetID, preset.presetName);
        // For a mode other than 1 or 2 the direct and effect tests answer none, and the nested
        // test alone can still find a use.
        int code = IsNonSelectivePresetUsedByPresetIDMA2(preset.mode, tag, preset.fixtureType);
        if (code != UseLive)
            code = Merge(code, IsNonSelectivePresetUsedNestedByPresetIDMA2(preset.mode, tag, preset.fixtureType));
        if (code != UseLive)
            code = Merge(code, IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(preset.mode, tag, preset.fixtureType));
        return code;
    }
    if (format == 6 && !fw::TextEquals(preset.presetType, QStringLiteral("Preset"))) {
        const QString tag = PresetTag(format, preset.presetType, preset.presetID, preset.presetName);
        // An empty tag means the type has no Vx76 prefix, and the search is left out.
        return tag.isEmpty() ? UseNone : IsPaletteUsedByPresetIDVx76(tag, preset.fixtureType);
    }
    // What is left is tied to a channel: format 4 presets of mode 0, format 6 rows of type
    // "Preset" and all rows of the other formats.
    return ChannelUsesPreset(channel, fixture, preset);
}
