#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"
#include "records/activerecord/KE_SlotFamily.h"

#include <QString>
#include <cstdint>
#include <vector>

struct KE_FieldInfo;

// One row of PresetData: what one console preset or palette stores for one
// channel or fixture, one fixture type or all fixtures, with up to 100
// parameter slots (name, value, nested marker, effect text). Only the slots
// in use are held, and a trimmed insert stores only slots 1 to NumParameters.
class CPresetData : public KE_ActiveRecord_Base {
    KE_RECORD(CPresetData)
public:
    // The four texts of one parameter slot, in declared order.
    struct Slot {
        QString Name, Value, Nested, Effect;
        bool operator==(const Slot&) const = default;
    };
    enum Family { Name, Value, Nested, Effect, FamilyCount };
    static bool IsValidSlot(int64_t n) { return n >= 1 && n <= 100; }

    // The open show's first row of that channel, preset type and preset ID, or none (the script lookup).
    static std::unique_ptr<CPresetData> GetPresetDataRecord(int64_t channel, const QString& presetType, const QString& presetID);

    void Save() override;

    virtual void SetParameters(int64_t n, const QString& name, const QString& value, const QString& nested);
    virtual void GetParameters(int64_t n, QString& name, QString& value, QString& nested) const;
    virtual QString GetParameterName(int64_t n) const;
    virtual void SetDynamicParameters(int64_t n, const QString& type, const QString& rate, const QString& size,
                                      const QString& orientation);
    virtual void GetDynamicParameters(int64_t n, QString& type, QString& rate, QString& size, QString& orientation) const;
    // The next insert stores only the slots 1 to NumParameters (read when the insert runs).
    virtual void OptimiseProperties();

    // The effect text of one slot: "Type:" type TAB "Rate:" rate TAB "Size:" size TAB "Orientation:" orientation TAB.
    static QString ComposeEffectText(const QString& type, const QString& rate, const QString& size, const QString& orientation);
    // Reads an effect text item by item; an output whose label is missing keeps its value.
    static void ReadEffectText(const QString& text, QString& type, QString& rate, QString& size, QString& orientation);
    // The slot number by which the trimming judges a field name, -1 for a name of no family.
    static int64_t TrimmingSlotNumber(const QString& fieldName);

    const QString& SlotText(int family, int64_t n) const;
    void SetSlotText(int family, int64_t n, const QString& text);
    size_t HeldSlotCount() const { return Slots.Slots().size(); }

    int64_t Channel = 0;
    int64_t Fixture = 0;
    QString FixtureName;
    QString FixtureType;
    QString ConsoleFixtureID;
    QString PresetID;
    QString PresetName;
    int64_t PresetIDNumber = 0;
    QString PresetType;
    int64_t Mode = 0;
    QString SpecialUse;
    QString AttributeModule;
    int64_t PresetIndex = 0;
    QString Mask;
    bool AllowRefs = false;
    bool Direct = false;
    int64_t NumParameters = 0;
    KE_SlotFamily<Slot> Slots;
    QString Console_UID;

private:
    void Delegate_OptimisePropertyList(std::vector<const KE_FieldInfo*>& fields);
    void MaterialiseSlots(int64_t upTo);
    void DropEmptySlots();
};
