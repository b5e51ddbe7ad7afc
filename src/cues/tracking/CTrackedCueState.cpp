/*
 * Answers whether a cue uses a preset by scanning slots 1 to ParameterCount. The search by text
 * compares only the slots' presets, while the search by ID also looks into each slot's effect,
 * either in the effect data held in the slot or in the show database's effect lines. A database is
 * therefore needed only once a slot refers to an effect by number.
 */
#include "cues/tracking/CTrackedCueState.h"

#include "common/modAppGlobals.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"
#include "platform/runtime/OrvException.h"
#include "records/cues/CMA2EffectCue.h"

#include <algorithm>

namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isNumber(const QString& text)
{
    // all_of is true for an empty range, so without this an empty effect ID would pass as a
    // number.
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

CTrackedCueState::CTrackedCueState(double cueNumber, int64_t part, std::shared_ptr<SQLiteDatabase> showDB)
    : CueNumber(cueNumber), Part(part), mShowDB(std::move(showDB))
{}

// 150 becomes 100 and -3 becomes 0. ParameterCount is public and can be assigned past this clamp,
// so the loops still check each slot.
void CTrackedCueState::SetParameterCount(int64_t count) { ParameterCount = std::clamp<int64_t>(count, 0, kSlots); }

void CTrackedCueState::checkSlot(int64_t slot, const char* who) const
{
    // Slot 101 passes and 102 throws; the exception carries the caller's name as its text.
    if (slot < 0 || size_t(slot) >= kEntries)
        throw OrvException(QString::fromLatin1(who));
}

bool CTrackedCueState::IsPresetInCue(const QString& preset) const
{
    for (int64_t k = 1; k <= ParameterCount; ++k) {
        checkSlot(k, "CTrackedCueState.IsPresetInCue");
        if (same(ParameterPreset[size_t(k)], preset))
            return true;
    }
    return false;
}

bool CTrackedCueState::IsPresetInCue_ByPresetID(const QString& presetID) const
{
    try {
        for (int64_t k = 1; k <= ParameterCount; ++k) {
            checkSlot(k, "CTrackedCueState.IsPresetInCue_ByPresetID");
            // The direct comparison comes first, so the effect is decoded or queried only when the
            // slot's own ID differs.
            if (same(ParameterPresetID[size_t(k)], presetID) || IsPresetInEffect(presetID, k))
                return true;
        }
        return false;
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CTrackedCueState.IsPresetInCue_ByPresetID"));
        throw;
    }
}

bool CTrackedCueState::IsPresetInEffect(const QString& presetID, int64_t slot) const
{
    checkSlot(slot, "CTrackedCueState.IsPresetInEffect");
    const QString& effectID = ParameterEffectID[size_t(slot)];
    // The effect's content is stored with the slot here, and a match with either its low or its
    // high preset counts.
    if (same(effectID, QStringLiteral("Cue"))) {
        CMA2EffectCue effect;
        effect.Deserialise(ParameterEffectData[size_t(slot)]);
        return same(effect.Effect_Low_PresetID, presetID) || same(effect.Effect_High_PresetID, presetID);
    }
    // Slots without an effect, or with an ID that is not all digits, end here and need no
    // database.
    if (!isNumber(effectID))
        return false;
    if (!mShowDB)
        throw NilObjectException(QStringLiteral("CTrackedCueState.IsPresetInEffect"));
    const QString sql
        = QStringLiteral("SELECT EffectLine_V1_P_ID, EffectLine_V2_P_ID FROM MA2_EffectLine WHERE Effect_Number = ?");
    bool found = false;
    const bool ok = mShowDB->SelectEach(
        sql, [&](SQLiteBinder& b) { b.Text(0, effectID); },
        [&](const SQLiteRow& row) {
            // Each row overwrites found, so reading has to end at the first match or a later line
            // would reset it.
            found = same(row.Text(0), presetID) || same(row.Text(1), presetID);
            return !found;
        });
    if (!ok) {
        // A failed lookup counts as no lines.
        modAppGlobals::WriteDebugLog(ShowDBQuery::SelectErrorLine(*mShowDB, sql), true);
        return false;
    }
    return found;
}
