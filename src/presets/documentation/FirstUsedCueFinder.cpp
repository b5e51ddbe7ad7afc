/*
 * Answers which cue first uses a preset reference, either with one query per call or from a map
 * filled in a single pass. FirstUsedCue reads the map once BuildIndex has succeeded and otherwise
 * falls back to QueryFirstUsedCue. Both routes rely on the same cue order and the same strict
 * comparison with mLowestOn, so a change to one has to be made in the other to keep their answers
 * equal.
 */
#include "presets/documentation/FirstUsedCueFinder.h"

#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"

#include <utility>

namespace {

// Slot columns are numbered 1 to 100 in each family; both SQL texts and the column arithmetic in
// BuildIndex rest on this count.
constexpr int kSlots = 100;

// The per-entry statement: the reference bound once as ?4 and compared with
// every slot of its family.
QString querySql(const PresetReference& reference)
{
    QString sql = QStringLiteral("SELECT CueNumber, DimmerLevelTracked FROM ChannelData WHERE Channel = ?1 AND Fixture = ?2 AND "
                                 "SequenceID = ?3 AND (");
    const QString stem = reference.ColumnStem();
    for (int n = 1; n <= kSlots; ++n) {
        if (n > 1)
            sql += QStringLiteral(" OR ");
        sql += stem + QString::number(n) + QStringLiteral(" = ?4");
    }
    return sql + QStringLiteral(") ORDER BY CueNumberAsNumeric, rowID");
}

QString indexSql()
{
    QString sql = QStringLiteral("SELECT Channel, Fixture, CueNumber, DimmerLevelTracked");
    // The order of the stems fixes the family numbers: the first fills columns 4 to 103 as family
    // 0, the second 104 to 203 as family 1. It has to agree with the family value that
    // FirstUsedCue puts in its key.
    for (const char* stem : {"ParameterPreset", "ParameterPresetID"})
        for (int n = 1; n <= kSlots; ++n)
            sql += QStringLiteral(", ") + QLatin1String(stem) + QString::number(n);
    return sql + QStringLiteral(" FROM ChannelData WHERE SequenceID = ? ORDER BY Channel, Fixture, CueNumberAsNumeric, rowID");
}

} // namespace

FirstUsedCueFinder::FirstUsedCueFinder(std::shared_ptr<SQLiteDatabase> tracked, QString mainShowSequence, double lowestOn)
    : mTracked(std::move(tracked)), mSequence(std::move(mainShowSequence)), mLowestOn(lowestOn)
{}

QString FirstUsedCueFinder::FirstUsedCue(int64_t channel, int64_t fixture, const PresetReference& reference) const
{
    if (!mIndexed)
        return QueryFirstUsedCue(channel, fixture, reference);
    if (reference.IsEmpty())
        return {};
    auto it = mFirst.find(Key(channel, fixture, int(reference.family()), reference.Text()));
    return it == mFirst.end() ? QString() : it->second;
}

QString FirstUsedCueFinder::QueryFirstUsedCue(int64_t channel, int64_t fixture, const PresetReference& reference) const
{
    // An empty reference is not looked for: the slots of a parameter without
    // a preset hold the empty text, so every lit cue would match.
    if (!mTracked || reference.IsEmpty())
        return {};
    QString cue;
    mTracked->SelectEach(
        querySql(reference),
        [&](SQLiteBinder& b) {
            // Binder positions count from 0: position 0 fills ?1 and position 3 fills ?4.
            b.Integer(0, channel);
            b.Integer(1, fixture);
            b.Text(2, mSequence);
            b.Text(3, reference.Text());
        },
        [&](const SQLiteRow& row) {
            // The SQL does not filter on level, so rows are read until one is strictly above the
            // limit, and false then ends the read. With a limit of 5, levels 0, 5 and 20 give the
            // third row's cue.
            if (row.Double(1) > mLowestOn) {
                cue = row.Text(0);
                return false;
            }
            return true;
        });
    return cue;
}

bool FirstUsedCueFinder::BuildIndex()
{
    mFirst.clear();
    mIndexed = false;
    if (!mTracked)
        return false;
    const bool read = mTracked->SelectEach(
        indexSql(), [&](SQLiteBinder& b) { b.Text(0, mSequence); },
        [&](const SQLiteRow& row) {
            if (!(row.Double(3) > mLowestOn))
                return true;
            const int64_t channel = row.Integer(0), fixture = row.Integer(1);
            QString cue;
            for (int family = 0; family < 2; ++family)
                for (int n = 0; n < kSlots; ++n) {
                    // For family 1 and n = 2 this is 4 + 100 + 2 = 106, the column of
                    // ParameterPresetID3.
                    const int column = 4 + family * kSlots + n;
                    if (row.IsNull(column))
                        continue;
                    QString text = row.Text(column);
                    if (text.isEmpty())
                        continue;
                    if (cue.isNull())
                        cue = row.Text(2);
                    // Rows come in cue order: the first one noted stays.
                    mFirst.emplace(Key(channel, fixture, family, std::move(text)), cue);
                }
            return true;
        });
    mIndexed = read;
    // A read that broke off may have noted some cues already; they are dropped, and lookups go on
    // using the single query.
    if (!read)
        mFirst.clear();
    return read;
}
