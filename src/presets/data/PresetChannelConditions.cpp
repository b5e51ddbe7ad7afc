/*
 * Turns the name of a source-list item into conditions on PresetData, and answers the preset-type
 * question for many items from memory. Parse makes the item, and Rows and Types share one builder
 * for the SQL text, its bound values and its order. ChannelPresetTypes reads PresetData, and for
 * formats other than 2 also Patch, in its constructor; it does not see later changes to what it
 * read. Its rules repeat those of the builder, so a change to one side has to be made on the other
 * as well.
 */
#include "presets/data/PresetChannelConditions.h"

#include "db/ConsolePatchTools.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBQuery.h"
#include "platform/text/FwText.h"

#include <QSet>
#include <algorithm>

#include <QStringList>

namespace PresetChannelConditions {

ChannelItem Parse(const QString& name)
{
    ChannelItem item;
    // Finds the prefix anywhere in the name and cuts it out, so text in front of it stays in the
    // rest. The rest is written only on a match. "Chan/Fix 12/3" leaves "12/3", which becomes
    // channel 12 and fixture 3.
    auto after = [&](const QString& prefix, QString& rest) {
        const qsizetype at = name.indexOf(prefix, 0, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        rest = QString(name).remove(at, prefix.size());
        return true;
    };
    QString rest;
    if (after(QStringLiteral("Chan/Fix "), rest)) {
        const QStringList parts = rest.split(QLatin1Char('/'));
        if (rest.isEmpty() || parts.isEmpty())
            return item;
        // Without a slash, value(1) gives an empty string instead of reading past the end of the
        // list.
        item.kind = ChannelItem::ChannelAndFixture;
        item.channel = int64_t(fw::Val(parts.value(0)));
        item.fixture = int64_t(fw::Val(parts.value(1)));
    } else if (after(QStringLiteral("Channel "), rest)) {
        item.kind = ChannelItem::ChannelOnly;
        item.channel = int64_t(fw::Val(rest));
    } else if (after(QStringLiteral("Fixture "), rest)) {
        item.kind = ChannelItem::FixtureOnly;
        item.fixture = int64_t(fw::Val(rest));
    }
    return item;
}

void FixtureTypeLookup(const ChannelItem& item, int64_t& channel, int64_t& fixture)
{
    // Zero stands for "not given" here; ChannelPresetTypes::FixtureType picks its branch by it.
    channel = item.kind == ChannelItem::FixtureOnly ? 0 : item.channel;
    fixture = item.kind == ChannelItem::ChannelOnly ? 0 : item.fixture;
}

bool NeedsFixtureType(const ChannelItem& item, int64_t format)
{
    // The same cases in which the builder binds a fixture type and ChannelPresetTypes::Types adds
    // the global types.
    return format == 4 || (format == 6 && item.kind == ChannelItem::ChannelOnly);
}

namespace {

// The rows of `item`; `forTypes` gives the source list's preset types of a
// channel item, which leave out a channel's rows stored with a fixture (the
// list of a picked channel item keeps them) and come ascending on grandMA3.
Condition build(const ChannelItem& item, int64_t format, const QString& fixtureType, const QString* presetType, bool forTypes)
{
    // The values must be appended in the order in which their question marks appear in the text.
    Condition c;
    const QString type = presetType ? QStringLiteral(" AND PresetType = ?") : QString();
    // To be called once after each clause that contains the type text, or the later values move to
    // the wrong question marks.
    auto addType = [&] {
        if (presetType)
            c.values << *presetType;
    };
    QString own;
    switch (item.kind) {
    case ChannelItem::ChannelAndFixture:
        own = QStringLiteral("Channel = ? AND Fixture = ?");
        c.values << QVariant::fromValue<qint64>(item.channel) << QVariant::fromValue<qint64>(item.fixture);
        break;
    case ChannelItem::ChannelOnly:
        own = forTypes && format != 6 ? QStringLiteral("Channel = ? AND Fixture IS NULL") : QStringLiteral("Channel = ?");
        c.values << QVariant::fromValue<qint64>(item.channel);
        break;
    case ChannelItem::FixtureOnly:
        own = QStringLiteral("Fixture = ? AND Channel IS NULL");
        c.values << QVariant::fromValue<qint64>(item.fixture);
        break;
    // A condition that matches no row and binds no values.
    case ChannelItem::None: c.where = QStringLiteral("0"); return c;
    }
    addType();
    c.where = QLatin1Char('(') + own + type + QLatin1Char(')');
    const QString order
        = presetType ? QStringLiteral(" ORDER BY PresetIDNumber") : QStringLiteral(" ORDER BY PresetType, PresetIDNumber");
    // For channel 12, preset type T and fixture type F the text has three clauses joined by OR,
    // and the values are 12, T, F, T, T. There are no parentheses around the whole, so a caller
    // that adds an AND has to supply them.
    if (format == 4) {
        c.where
            += QStringLiteral(" OR (Mode = 1 AND FixtureType = ?") + type + QStringLiteral(" AND Channel = 0 AND Fixture = 0)");
        c.values << fixtureType;
        addType();
        c.where += QStringLiteral(" OR (Mode = 2") + type + QLatin1Char(')');
        addType();
        c.order = order;
    } else if (format == 6 && item.kind == ChannelItem::ChannelOnly) {
        c.where += QStringLiteral(" OR (Mode = 1 AND FixtureType = ?") + type + QStringLiteral(" AND Channel = 0)");
        c.values << fixtureType;
        addType();
        c.order = order;
    }
    // Replaces any order set above, since a list of distinct types is sorted by type or left
    // unsorted, not sorted by preset number.
    if (forTypes)
        c.order = format == 4 || format == 7 || (format == 6 && item.kind == ChannelItem::ChannelOnly)
                      ? QStringLiteral(" ORDER BY PresetType")
                      : QString();
    return c;
}

} // namespace

Condition Rows(const ChannelItem& item, int64_t format, const QString& fixtureType, const QString* presetType)
{
    return build(item, format, fixtureType, presetType, false);
}

Condition Types(const ChannelItem& item, int64_t format, const QString& fixtureType)
{
    return build(item, format, fixtureType, nullptr, true);
}

namespace {

void addOnce(QStringList& list, const QString& value)
{
    // Keeps the order of first appearance, which matters for the formats whose types are not
    // sorted later.
    if (!list.contains(value))
        list << value;
}

std::shared_ptr<RecordSet> selectLogged(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql)
{
    // Without a database the result is null and nothing is logged; a failed select is logged and
    // gives null too, so the callers' loops simply do not run.
    auto rs = db ? db->SQLSelect(sql) : nullptr;
    if (db && !rs)
        ShowDBQuery::LogSelectError(*db, sql);
    return rs;
}

} // namespace

ChannelPresetTypes::ChannelPresetTypes(const std::shared_ptr<SQLiteDatabase>& db, int64_t format) : mDb(db), mFormat(format)
{
    // Table order, which is the order a per-item DISTINCT without ORDER BY meets the types in.
    for (auto rs = selectLogged(db, QStringLiteral("SELECT Channel, Fixture, PresetType, Mode, FixtureType FROM PresetData"));
         rs && !rs->AfterLastRow(); rs->MoveNext()) {
        DatabaseField* c = rs->Field(QStringLiteral("Channel"));
        DatabaseField* f = rs->Field(QStringLiteral("Fixture"));
        DatabaseField* m = rs->Field(QStringLiteral("Mode"));
        const QString type = rs->Field(QStringLiteral("PresetType"))->StringValue();
        // NULL and 0 are kept apart, because the SQL conditions tell "IS NULL" from "= 0".
        const bool hasC = c && !c->IsNull();
        const bool hasF = f && !f->IsNull();
        const int64_t channel = hasC ? c->IntegerValue() : 0;
        const int64_t fixture = hasF ? f->IntegerValue() : 0;
        if (hasC && hasF)
            addOnce(mByPair[{channel, fixture}], type);
        // A row with channel 12 and fixture 3 is filed under its pair, and on format 6 also under
        // channel 12, as the builder drops the "Fixture IS NULL" test there.
        if (hasC && (!hasF || format == 6))
            addOnce(mByChannel[channel], type);
        if (!hasC && hasF)
            addOnce(mByFixtureAlone[fixture], type);
        const bool hasMode = m && !m->IsNull();
        // A missing mode becomes -1, which equals neither 1 nor 2, just as NULL fails both tests
        // in SQL.
        const int64_t mode = hasMode ? m->IntegerValue() : -1;
        if (mode == 1 && hasC && channel == 0 && (format == 6 || (hasF && fixture == 0))) {
            DatabaseField* ft = rs->Field(QStringLiteral("FixtureType"));
            // A NULL fixture type equals no bound value in SQL, so such a row is left out here
            // too.
            if (ft && !ft->IsNull())
                addOnce(mGlobalByType[ft->StringValue()], type);
        }
        if (mode == 2)
            addOnce(mUniversal, type);
    }
    // Format 2 skips this read because FixtureType asks ConsolePatchTools directly for it.
    if (format != 2)
        for (auto rs = selectLogged(db, QStringLiteral("SELECT Channel, Fixture, Type FROM Patch")); rs && !rs->AfterLastRow();
             rs->MoveNext()) {
            DatabaseField* c = rs->Field(QStringLiteral("Channel"));
            DatabaseField* f = rs->Field(QStringLiteral("Fixture"));
            mPatch.push_back({c && !c->IsNull(), f && !f->IsNull(), c ? c->IntegerValue() : 0, f ? f->IntegerValue() : 0,
                              rs->Field(QStringLiteral("Type"))->StringValue()});
        }
}

QString ChannelPresetTypes::FixtureType(const ChannelItem& item) const
{
    int64_t channel = 0;
    int64_t fixture = 0;
    FixtureTypeLookup(item, channel, fixture);
    if (mFormat == 2)
        return ConsolePatchTools::ChannelFixtureProfileString(mDb, mFormat, channel, fixture);
    QString type;
    // Takes the first matching row in the order the patch was read; the type stays empty when none
    // matches.
    auto first = [&](auto match) -> bool {
        for (const PatchRow& r : mPatch)
            if (match(r)) {
                type = r.type;
                return true;
            }
        return false;
    };
    // With both numbers given only the exact pair counts, with no fallback to the channel or the
    // fixture alone.
    if (channel != 0 && fixture != 0) {
        first([&](const PatchRow& r) { return r.hasChannel && r.hasFixture && r.channel == channel && r.fixture == fixture; });
    } else if (channel != 0) {
        // A row whose fixture is NULL wins over one whose fixture is 0, even if it comes later in
        // the patch. For channel 12 a row 12/3 matches neither search.
        if (!first([&](const PatchRow& r) { return r.hasChannel && r.channel == channel && !r.hasFixture; }))
            first([&](const PatchRow& r) { return r.hasChannel && r.channel == channel && r.hasFixture && r.fixture == 0; });
    } else if (fixture != 0) {
        if (!first([&](const PatchRow& r) { return r.hasFixture && r.fixture == fixture && !r.hasChannel; }))
            first([&](const PatchRow& r) { return r.hasFixture && r.fixture == fixture && r.hasChannel && r.channel == 0; });
    }
    return mFormat == 4 ? ConsolePatchTools::MA2ProfileTypeStripTypeNumber(type) : type;
}

QStringList ChannelPresetTypes::Types(const ChannelItem& item, const QString& fixtureType) const
{
    QStringList types;
    // The lists are copies, so adding global types below leaves the stored ones unchanged; an
    // unknown number gives an empty list.
    switch (item.kind) {
    case ChannelItem::ChannelAndFixture: types = mByPair.value({item.channel, item.fixture}); break;
    case ChannelItem::ChannelOnly: types = mByChannel.value(item.channel); break;
    case ChannelItem::FixtureOnly: types = mByFixtureAlone.value(item.fixture); break;
    case ChannelItem::None: return {};
    }
    const bool withGlobal = mFormat == 4 || (mFormat == 6 && item.kind == ChannelItem::ChannelOnly);
    // Formats that are not sorted return here in table order.
    if (!withGlobal && mFormat != 7)
        return types;
    if (withGlobal)
        for (const QString& t : mGlobalByType.value(fixtureType))
            addOnce(types, t);
    // Universal presets apply to every fixture type, so they are added without a lookup. A type
    // already present is not repeated.
    if (mFormat == 4)
        for (const QString& t : mUniversal)
            addOnce(types, t);
    // The byte order SQLite's ORDER BY gives text.
    std::sort(types.begin(), types.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return types;
}

} // namespace PresetChannelConditions
