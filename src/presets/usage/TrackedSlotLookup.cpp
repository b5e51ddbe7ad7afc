/*
 * Reads the ChannelData table once and keeps in memory which rows hold which text in their slot
 * columns, so that later questions need no query. Naming and Effects each fill a fresh lookup, and
 * both hand a row's fixed columns to keep, which gives the row its index in mRows. The name lists
 * and effect rows store that index. Rows are added in walk order, so the indexes in each list
 * rise.
 */
#include "presets/usage/TrackedSlotLookup.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kSlots = 100;
constexpr int kRowsBetweenCheckpoints = 1024;

// The index of `text` in `texts`, added when it is new.
int interned(const QString& text, QHash<QString, int>& index, std::vector<QString>& texts)
{
    auto it = index.constFind(text);
    if (it != index.constEnd())
        return *it;
    texts.push_back(text);
    // The text is already in the vector, so its index is size - 1: the first text gets 0, and a
    // repeat of it finds 0 again.
    return *index.insert(text, int(texts.size()) - 1);
}

} // namespace

namespace {

// keep reads these six columns by position and the slot columns start at kFirstSlot, so a change
// here must be made in both.
const QString kRowColumns
    = QStringLiteral("SELECT FixtureType, SequenceID, CueNumberAsNumeric, DimmerLevelTracked, Channel, Fixture");
constexpr int kFirstSlot = 6;

} // namespace

int TrackedSlotLookup::keep(const SQLiteRow& row, int emptySlot)
{
    // The values follow the field order of Row. A NULL fixture type becomes -1, which
    // OfFixtureType matches with no text, as SQL's "=" does with NULL.
    mRows.push_back({interned(row.Text(1), mSequenceIndex, mSequences),
                     row.IsNull(0) ? -1 : interned(row.Text(0), mFixtureTypeIndex, mFixtureTypes), row.FieldDouble(2),
                     row.FieldDouble(3), row.FieldInteger(4), row.FieldInteger(5), emptySlot});
    return int(mRows.size()) - 1;
}

TrackedSlotLookup TrackedSlotLookup::Naming(SQLiteDatabase& db, const QString& stem, const std::function<void()>& checkpoint)
{
    TrackedSlotLookup lookup;
    QString sql = kRowColumns;
    for (int n = 1; n <= kSlots; ++n)
        sql += QLatin1Char(',') + stem + QString::number(n);
    // A row's texts, each with its lowest slot; read as the statement holds
    // them, so that the many empty and repeated slots cost no copy.
    std::vector<std::pair<QByteArrayView, int>> named;
    db.SelectEach(sql + QStringLiteral(" FROM ChannelData"), {}, [&](const SQLiteRow& row) {
        if (row.RowNumber() % kRowsBetweenCheckpoints == 0)
            checkpoint();
        named.clear();
        int emptySlot = 0;
        for (int n = 0; n < kSlots; ++n) {
            const QByteArrayView text = row.Utf8(kFirstSlot + n);
            if (text.isNull())
                continue;
            // Slots 3 and 7 both empty give emptySlot 3, the lowest.
            if (text.isEmpty())
                emptySlot = emptySlot ? emptySlot : n + 1;
            else if (std::none_of(named.begin(), named.end(), [&](const auto& t) { return t.first == text; }))
                named.emplace_back(text, n + 1);
        }
        // A row whose slots are all NULL is not kept, so an index in mRows is not a table row
        // number.
        if (named.empty() && !emptySlot)
            return true;
        const int at = lookup.keep(row, emptySlot);
        for (const auto& [text, slot] : named)
            lookup.mNaming[QString::fromUtf8(text)].push_back({at, slot});
        return true;
    });
    return lookup;
}

TrackedSlotLookup TrackedSlotLookup::Effects(SQLiteDatabase& db, const std::function<void()>& checkpoint)
{
    TrackedSlotLookup lookup;
    QString sql = kRowColumns;
    // All 100 IDs come before the 100 data columns: slot 3 (n = 2) has its ID in column 8 and its
    // data in column 108.
    for (const char* column : {"ParameterEffectID", "ParameterEffectData"})
        for (int n = 1; n <= kSlots; ++n)
            sql += QLatin1Char(',') + QLatin1String(column) + QString::number(n);
    QString anyEffect;
    for (int n = 1; n <= kSlots; ++n)
        anyEffect += (n > 1 ? QStringLiteral(" OR ") : QString()) + QStringLiteral("ParameterEffectID%1 <> ''").arg(n);
    db.SelectEach(sql + QStringLiteral(" FROM ChannelData WHERE ") + anyEffect, {}, [&](const SQLiteRow& row) {
        if (row.RowNumber() % kRowsBetweenCheckpoints == 0)
            checkpoint();
        EffectRow effects;
        for (int n = 0; n < kSlots; ++n)
            if (QString id = row.Text(kFirstSlot + n); !id.isEmpty())
                effects.slots.push_back({n + 1, std::move(id), row.Text(kFirstSlot + kSlots + n)});
        effects.row = lookup.keep(row, 0);
        lookup.mEffectRows.push_back(std::move(effects));
        return true;
    });
    return lookup;
}

// The lowest slot is enough to answer for any limit: a text in slots 4 and 9 is stored with 4, so
// a limit of 3 misses it and 5 finds it.
std::vector<int> TrackedSlotLookup::RowsNaming(const QString& text, int64_t slots) const
{
    std::vector<int> rows;
    if (text.isEmpty()) {
        for (int at = 0; at < int(mRows.size()); ++at)
            if (mRows[size_t(at)].emptySlot && mRows[size_t(at)].emptySlot <= slots)
                rows.push_back(at);
        return rows;
    }
    auto it = mNaming.constFind(text);
    if (it != mNaming.constEnd())
        for (const Named& n : *it)
            if (n.slot <= slots)
                rows.push_back(n.row);
    return rows;
}

std::vector<int> TrackedSlotLookup::RowsNamingAny(const QStringList& texts) const
{
    std::vector<int> rows;
    for (const QString& text : texts)
        for (int row : RowsNaming(text, kSlots))
            rows.push_back(row);
    // A row holding two of them comes once.
    std::sort(rows.begin(), rows.end());
    // std::unique drops neighbouring repeats alone, hence the sort: 2, 5 and 5, 9 give 2, 5, 9.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}
