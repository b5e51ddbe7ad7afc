/*
 * Ties the members of a preset record to their database columns and bridges the few slots held in
 * memory and the numbered slot columns of the table. The setters and getters check the slot
 * number, then go through SlotText and SetSlotText, which pick the text by family. Around a save,
 * missing slots are created so that their columns get empty texts, and empty ones are dropped
 * again. OptimiseProperties, called before an insert, narrows this to slots 1 to NumParameters
 * through a delegate that edits the field list.
 */
#include "records/presets/CPresetData.h"

#include "records/activerecord/SlotFieldNames.h"

#include "db/ShowDBQuery.h"
#include "db/ShowDBToolsCueData.h"
#include "platform/text/FwText.h"
#include "records/activerecord/KE_FieldInfo.h"

#include <QStringList>

namespace {
using SlotText = QString CPresetData::Slot::*;
// Indexed by Family, so the order must follow that enum: Name 0, Value 1, Nested 2, Effect 3.
const SlotText kSlotMembers[CPresetData::FamilyCount]
    = {&CPresetData::Slot::Name, &CPresetData::Slot::Value, &CPresetData::Slot::Nested, &CPresetData::Slot::Effect};

// Column names without their slot number. The order is not that of Family, so a Family value must
// not index this list.
const char* const kTrimmingOrder[] = {"ParameterEffect", "ParameterName", "ParameterNested", "ParameterValue"};
} // namespace

KE_FIELD_TABLE(CPresetData)
{
    f.int64("Channel", &CPresetData::Channel);
    f.int64("Fixture", &CPresetData::Fixture);
    f.text("FixtureName", &CPresetData::FixtureName);
    f.text("FixtureType", &CPresetData::FixtureType);
    f.text("ConsoleFixtureID", &CPresetData::ConsoleFixtureID);
    f.text("PresetID", &CPresetData::PresetID);
    f.text("PresetName", &CPresetData::PresetName);
    f.int64("PresetIDNumber", &CPresetData::PresetIDNumber);
    f.text("PresetType", &CPresetData::PresetType);
    f.int64("Mode", &CPresetData::Mode);
    f.text("SpecialUse", &CPresetData::SpecialUse);
    f.text("AttributeModule", &CPresetData::AttributeModule);
    f.int64("PresetIndex", &CPresetData::PresetIndex);
    f.text("Mask", &CPresetData::Mask);
    f.boolean("AllowRefs", &CPresetData::AllowRefs);
    f.boolean("Direct", &CPresetData::Direct);
    f.int64("NumParameters", &CPresetData::NumParameters);
    // %1 stands for the slot number, so slot 12 has ParameterName12 to ParameterEffect12. The
    // range 1 to 100 must agree with IsValidSlot and with the count in Save.
    f.family(1, 100, &CPresetData::Slots,
             {{"ParameterName%1", &Slot::Name},
              {"ParameterValue%1", &Slot::Value},
              {"ParameterNested%1", &Slot::Nested},
              {"ParameterEffect%1", &Slot::Effect}});
    f.text("Console_UID", &CPresetData::Console_UID);
    f.uuid();
}

void CPresetData::SetParameters(int64_t n, const QString& name, const QString& value, const QString& nested)
{
    if (!IsValidSlot(n))
        return;
    SetSlotText(Name, n, name);
    SetSlotText(Value, n, value);
    SetSlotText(Nested, n, nested);
    // The count only grows here: writing slot 7 when it stands at 3 makes it 7, and slots 4 to 6
    // then count as in use.
    if (NumParameters < n)
        NumParameters = n;
}

void CPresetData::GetParameters(int64_t n, QString& name, QString& value, QString& nested) const
{
    if (!IsValidSlot(n))
        return;
    name = SlotText(Name, n);
    value = SlotText(Value, n);
    nested = SlotText(Nested, n);
}

QString CPresetData::GetParameterName(int64_t n) const { return IsValidSlot(n) ? SlotText(Name, n) : QString(); }

QString CPresetData::ComposeEffectText(const QString& type, const QString& rate, const QString& size, const QString& orientation)
{
    const QChar tab(9);
    // The closing tab makes split yield an empty last item, which matches no label in
    // ReadEffectText.
    return QStringLiteral("Type:") + type + tab + QStringLiteral("Rate:") + rate + tab + QStringLiteral("Size:") + size + tab
           + QStringLiteral("Orientation:") + orientation + tab;
}

void CPresetData::ReadEffectText(const QString& text, QString& type, QString& rate, QString& size, QString& orientation)
{
    if (text.isEmpty())
        return;
    const QStringList items = text.split(QChar(9));
    for (const QString& item : items) {
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        // An item without a colon is a label with an empty value, so a bare "Rate" clears rate.
        const QString label = colon < 0 ? item : item.left(colon);
        QString value;
        if (colon >= 0) {
            // The value ends at a second colon: "Rate:1:2" gives "1".
            const qsizetype next = item.indexOf(QLatin1Char(':'), colon + 1);
            value = next < 0 ? item.mid(colon + 1) : item.mid(colon + 1, next - colon - 1);
        }
        if (fw::TextEquals(label, QStringLiteral("Type")))
            type = value;
        else if (fw::TextEquals(label, QStringLiteral("Rate")))
            rate = value;
        else if (fw::TextEquals(label, QStringLiteral("Size")))
            size = value;
        else if (fw::TextEquals(label, QStringLiteral("Orientation")))
            orientation = value;
    }
}

void CPresetData::SetDynamicParameters(int64_t n, const QString& type, const QString& rate, const QString& size,
                                       const QString& orientation)
{
    const QString text = ComposeEffectText(type, rate, size, orientation);
    // NumParameters stays as it is, so an effect in slot 5 with a count of 3 is left out of a
    // trimmed insert unless SetParameters also raises the count.
    if (IsValidSlot(n))
        SetSlotText(Effect, n, text);
}

void CPresetData::GetDynamicParameters(int64_t n, QString& type, QString& rate, QString& size, QString& orientation) const
{
    if (!IsValidSlot(n))
        return;
    ReadEffectText(SlotText(Effect, n), type, rate, size, orientation);
}

int64_t CPresetData::TrimmingSlotNumber(const QString& fieldName) { return SlotNumberInFieldName(fieldName, kTrimmingOrder); }

const QString& CPresetData::SlotText(int family, int64_t n) const { return SlotTextOf(Slots, n, kSlotMembers[family]); }

void CPresetData::SetSlotText(int family, int64_t n, const QString& text) { SetSlotTextOf(Slots, n, kSlotMembers[family], text); }

void CPresetData::OptimiseProperties()
{
    // The lambda holds this, so it must not run after the record is gone. NumParameters is read
    // when it runs, so slots may still be filled after this call.
    InstallDelegate([this](std::vector<const KE_FieldInfo*>& fields) { Delegate_OptimisePropertyList(fields); });
}

void CPresetData::Delegate_OptimisePropertyList(std::vector<const KE_FieldInfo*>& fields)
{
    const int64_t limit = NumParameters;
    // Slots in use that were never written are stored as empty texts, not left without value.
    MaterialiseSlots(limit);
    TrimSlotFields(fields, limit, kTrimmingOrder);
}

// The leading :: reaches the free function; the bare name would find this member instead.
void CPresetData::MaterialiseSlots(int64_t upTo) { ::MaterialiseSlots(Slots, upTo); }

void CPresetData::DropEmptySlots() { ::DropEmptySlots(Slots); }

void CPresetData::Save()
{
    // Without trimming, an insert writes every slot, and an update always does: slots the
    // record never used are written as empty texts. The empty slots go again afterwards.
    if (Database() && (!mBaseOptimisePropertyDelegate || !IsNew()))
        MaterialiseSlots(100);
    try {
        KE_ActiveRecord_Base::Save();
    } catch (...) {
        // A failed save must not leave up to 100 empty slots in memory, so they go before the
        // error travels on.
        DropEmptySlots();
        throw;
    }
    DropEmptySlots();
}

std::unique_ptr<CPresetData> CPresetData::GetPresetDataRecord(int64_t channel, const QString& presetType, const QString& presetID)
{
    return ShowDBQuery::RecordFromRow<CPresetData>(ShowDBTools::SelectPresetDataRow(channel, presetType, presetID),
                                                   QStringLiteral("PresetData"));
}
