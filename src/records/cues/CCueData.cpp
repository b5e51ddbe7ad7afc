/*
 * Fills, reads and stores the parameter slots of a cue row. Slots get their names first, from a
 * fixture type or one by one; the ByName setters then look a slot up by that name and do nothing
 * when it is absent. Slot texts are written through SetSlotText, which picks the member by family.
 * Slots are held sparsely, so saving first adds empty ones for the columns to be written and drops
 * them again afterwards. The setters for dynamics and times by slot number need a console context
 * beforehand.
 */
#include "records/cues/CCueData.h"

#include "records/activerecord/SlotFieldNames.h"

#include "db/ShowDBQuery.h"
#include "db/ShowDBToolsCueData.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "records/console/CFixtureType.h"
#include "records/presets/CPresetData.h"
#include "records/cues/CueDataConsoleContext.h"
#include "records/cues/ICueDataEffect.h"
#include "records/activerecord/KE_FieldInfo.h"

#include <QStringList>

namespace {
using SlotText = QString CCueData::Slot::*;
// Indexed by the Family enum, so the order here must follow it: a swapped pair would compile and
// store texts under the wrong family.
const SlotText kSlotMembers[CCueData::FamilyCount]
    = {&CCueData::Slot::Name,   &CCueData::Slot::Value,    &CCueData::Slot::Preset,     &CCueData::Slot::PresetID,
       &CCueData::Slot::Effect, &CCueData::Slot::EffectID, &CCueData::Slot::EffectData, &CCueData::Slot::Time};

// Family words in the order the trimming tests them: a word that lies inside
// another ("ParameterEffect" in "ParameterEffectData") comes after it.
const char* const kTrimmingOrder[] = {"ParameterEffectData", "ParameterEffectID", "ParameterEffect", "ParameterName",
                                      "ParameterPresetID",   "ParameterPreset",   "ParameterTime",   "ParameterValue"};
} // namespace

KE_FIELD_TABLE(CCueData)
{
    f.int64("Channel", &CCueData::Channel);
    f.uuid();
    f.int64("Fixture", &CCueData::Fixture);
    f.text("FixtureName", &CCueData::FixtureName);
    f.text("FixtureType", &CCueData::FixtureType);
    f.text("ConsoleFixtureID", &CCueData::ConsoleFixtureID);
    f.int64("NumParameters", &CCueData::NumParameters);
    f.text("CueNumber", &CCueData::CueNumber);
    f.real("CueNumberAsNumeric", &CCueData::CueNumberAsNumeric);
    f.text("SequenceID", &CCueData::SequenceID);
    f.text("Part", &CCueData::Part);
    f.int64("DimmerParameterNumber", &CCueData::DimmerParameterNumber);
    f.real("DimmerLevelTracked", &CCueData::DimmerLevelTracked);
    f.int64("SequenceIndex", &CCueData::SequenceIndex);
    // One entry per family stands for 100 columns, with %1 replaced by the slot number. The words
    // before %1 must also stand in kTrimmingOrder, or the trimming would not recognise these
    // fields as slots.
    f.family(1, 100, &CCueData::Slots,
             {{"ParameterName%1", &Slot::Name},
              {"ParameterValue%1", &Slot::Value},
              {"ParameterPreset%1", &Slot::Preset},
              {"ParameterPresetID%1", &Slot::PresetID},
              {"ParameterEffect%1", &Slot::Effect},
              {"ParameterEffectID%1", &Slot::EffectID},
              {"ParameterEffectData%1", &Slot::EffectData},
              {"ParameterTime%1", &Slot::Time}});
}

void CCueData::SetParameters(int64_t n, const QString& name, const QString& value, const QString& preset, const QString& presetID)
{
    if (!IsValidSlot(n))
        return;
    SetSlotText(Name, n, name);
    SetSlotText(Value, n, value);
    SetSlotText(Preset, n, preset);
    SetSlotText(PresetID, n, presetID);
    // Writing past the count raises it, so a record filled without a preset count never compacts
    // here. With NumParameters preset to 12, writing slot 12 takes the other branch and releases
    // the reserve.
    if (NumParameters < n)
        NumParameters = n;
    else if (n == NumParameters)
        Slots.Compact(); // slot by slot up to the declared count: the last one is in
}

void CCueData::GetParameters(int64_t n, QString& name, QString& value) const
{
    // An invalid slot leaves the caller's texts as they were; they are not cleared.
    if (!IsValidSlot(n))
        return;
    name = SlotText(Name, n);
    value = SlotText(Value, n);
}

QString CCueData::GetParameterName(int64_t n) const { return IsValidSlot(n) ? SlotText(Name, n) : QString(); }

void CCueData::SetParameterName(int64_t n, const QString& name) { SetSlotText(Name, n, name); }

void CCueData::PrepareParameters(const CFixtureType* fixtureType)
{
    QStringList names;
    if (!fixtureType || fixtureType->NumParameters < 1)
        return;
    // The count is taken over before the names are checked, so a type that declares parameters but
    // lists no names still changes NumParameters and names no slot.
    NumParameters = fixtureType->NumParameters;
    fixtureType->GetParameterNames(names);
    if (names.isEmpty())
        return;
    const int64_t count = NumParameters;
    const int64_t available = int64_t(names.size());
    for (int64_t i = 0; i < count; ++i) {
        // A fixture type that names fewer parameters than it declares fails here,
        // with the slots before the missing name already named.
        if (i >= available) {
            // With 5 declared and 3 names, slots 1 to 3 are named and the exception reports index
            // 3, counted from 0. NumParameters stays at 5.
            Slots.Compact();
            throw OutOfBoundsException(QStringLiteral("CCueData.PrepareParameters - index %1 out of range").arg(i));
        }
        // Only the name is written, so values already held in the slot stay.
        SetParameterName(i + 1, names.at(qsizetype(i)));
    }
    Slots.Compact(); // the record is named in full now; give back the growth reserve
}

int64_t CCueData::FindSlotByName(const QString& name) const
{
    // Returning 0 can stand for "not found" because slot numbers start at 1.
    if (name.isEmpty())
        return 0;
    int64_t found = 0;
    // Unnamed slots hold no name text and never match, so walking the held names in
    // ascending order finds the lowest slot of that name.
    for (const auto& [n, slot] : Slots.Slots())
        if (fw::TextEquals(slot.Name, name))
            return n;
    return found;
}

void CCueData::SetParameterValueByName(const QString& name, const QString& value, const QString& preset, const QString& presetID)
{
    const int64_t n = FindSlotByName(name);
    if (n == 0)
        return;
    SetSlotText(Value, n, value);
    SetSlotText(Preset, n, preset);
    SetSlotText(PresetID, n, presetID);
    // Remembers where the dimmer sits, but only once a value or effect is set under this name;
    // naming a slot "DIM" does not set the number.
    if (fw::TextEquals(name, QStringLiteral("DIM")))
        DimmerParameterNumber = n;
}

void CCueData::SetParameterEffectByName(const QString& name, const ICueDataEffect* effect)
{
    if (name.isEmpty() || !effect)
        return;
    const int64_t n = FindSlotByName(name);
    if (n == 0)
        return;
    // All three effect texts are replaced together, so no ID or data of an earlier effect remains
    // beside a new name. The slot's value and preset stay.
    SetSlotText(Effect, n, effect->CueEffectName());
    SetSlotText(EffectID, n, effect->CueEffectID());
    SetSlotText(EffectData, n, effect->Serialise());
    if (fw::TextEquals(name, QStringLiteral("DIM")))
        DimmerParameterNumber = n;
}

QString CCueData::ComposeTimeText(const QString& time, const QString& delay)
{
    QString text;
    if (!time.isEmpty())
        text = QStringLiteral("T|") + time;
    if (!delay.isEmpty()) {
        // The line feed only separates the halves: time 3 and delay 1.5 give "T|3", LF, "D|1.5",
        // while a delay alone gives "D|1.5" with nothing before it.
        if (!text.isEmpty())
            text += QChar(10);
        text += QStringLiteral("D|") + delay;
    }
    return text;
}

void CCueData::SetParameterTimeByName(const QString& name, const QString& time, const QString& delay)
{
    // Two empty halves give an empty text, which clears the slot's earlier time. Unlike
    // SetParameterTime, this path never writes "cue" and needs no console context.
    const QString text = ComposeTimeText(time, delay);
    const int64_t n = FindSlotByName(name);
    if (n == 0)
        return;
    SetSlotText(Time, n, text);
}

void CCueData::SetConsoleContext(std::shared_ptr<const CueDataConsoleContext> context)
{
    // The context is shared and read-only, so many records can hold the same one.
    mNonDB_ConsoleContext = std::move(context);
}

bool CCueData::IsTrackingVx76(const char* operation) const
{
    // The operation name serves only the message, so that it tells which setter was called too
    // early.
    if (!mNonDB_ConsoleContext)
        throw NilObjectException(QStringLiteral("CCueData.") + QLatin1String(operation)
                                 + QStringLiteral(" - no console context"));
    return mNonDB_ConsoleContext->IsTrackingVx76();
}

// The context is asked before the slot number or type is looked at, so a missing context raises
// NilObjectException even for an invalid slot.
void CCueData::SetDynamicParameters(int64_t n, const QString& type, const QString& rate, const QString& size,
                                    const QString& orientation)
{
    // A tracking import stops most effects: the text is composed only when it is kept.
    const bool stop = IsTrackingVx76("SetDynamicParameters") && type.isEmpty();
    if (!IsValidSlot(n))
        return;
    SetSlotText(Effect, n, stop ? QStringLiteral("stop") : CPresetData::ComposeEffectText(type, rate, size, orientation));
}

void CCueData::GetDynamicParameters(int64_t n, QString& type, QString& rate, QString& size, QString& orientation) const
{
    if (!IsValidSlot(n))
        return;
    CPresetData::ReadEffectText(SlotText(Effect, n), type, rate, size, orientation);
}

void CCueData::SetParameterTime(int64_t n, const QString& time, const QString& delay)
{
    // "cue" is written only for a tracking Vx76 import with both halves empty; a single non-empty
    // half is composed as usual.
    const bool cue = IsTrackingVx76("SetParameterTime") && time.isEmpty() && delay.isEmpty();
    if (!IsValidSlot(n))
        return;
    SetSlotText(Time, n, cue ? QStringLiteral("cue") : ComposeTimeText(time, delay));
}

// For "ParameterEffectID12" the order matters: "ParameterEffectID" is met first and leaves 12,
// whereas "ParameterEffect" would leave "ID12", which has no number at its start.
int64_t CCueData::TrimmingSlotNumber(const QString& fieldName) { return SlotNumberInFieldName(fieldName, kTrimmingOrder); }

const QString& CCueData::SlotText(int family, int64_t n) const { return SlotTextOf(Slots, n, kSlotMembers[family]); }

void CCueData::SetSlotText(int family, int64_t n, const QString& text) { SetSlotTextOf(Slots, n, kSlotMembers[family], text); }

void CCueData::OptimiseProperties()
{
    // The delegate captures this record by pointer, so it must not run after the record is gone.
    InstallDelegate([this](std::vector<const KE_FieldInfo*>& fields) { Delegate_OptimisePropertyList(fields); });
}

void CCueData::Delegate_OptimisePropertyList(std::vector<const KE_FieldInfo*>& fields)
{
    const int64_t limit = NumParameters;
    // Such a short list is left as it is, and no slots are added for it.
    if (fields.size() < 2)
        return;
    // Slots in use that were never written are stored as empty texts, not left without value.
    MaterialiseSlots(limit);
    // With NumParameters at 12, the fields of slots 13 to 100 drop out of the insert.
    TrimSlotFields(fields, limit, kTrimmingOrder);
}

// The leading :: reaches the free function, which the member of the same name would otherwise
// hide; DropEmptySlots needs it for the same reason.
void CCueData::MaterialiseSlots(int64_t upTo) { ::MaterialiseSlots(Slots, upTo); }

void CCueData::DropEmptySlots() { ::DropEmptySlots(Slots); }

void CCueData::Save()
{
    // Without trimming, an insert writes every slot, and an update always does: slots the
    // record never used are written as empty texts. The empty slots go again afterwards.
    if (Database() && (!mBaseOptimisePropertyDelegate || !IsNew()))
        MaterialiseSlots(100);
    try {
        KE_ActiveRecord_Base::Save();
    } catch (...) {
        // A failed save must not leave up to 100 empty slots behind, so the cleanup runs here too
        // before the exception goes on to the caller.
        DropEmptySlots();
        throw;
    }
    // This also removes the empty slots that the delegate added during a trimmed insert.
    DropEmptySlots();
}

// The caller owns the returned record. The console context is no table field, so set one before
// calling SetDynamicParameters or SetParameterTime on it.
std::unique_ptr<CCueData> CCueData::GetCueDataForChannel(const QString& channel, const QString& sequenceID,
                                                         const QString& cueNumber, const QString& part)
{
    return ShowDBQuery::RecordFromRow<CCueData>(ShowDBTools::SelectCueDataForChannel(channel, sequenceID, cueNumber, part),
                                                QStringLiteral("CueData"));
}

std::unique_ptr<CCueData> CCueData::GetCueDataForFixture(const QString& fixture, const QString& sequenceID,
                                                         const QString& cueNumber, const QString& part)
{
    return ShowDBQuery::RecordFromRow<CCueData>(ShowDBTools::SelectCueDataForFixture(fixture, sequenceID, cueNumber, part),
                                                QStringLiteral("CueData"));
}
