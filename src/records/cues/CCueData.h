#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"
#include "records/activerecord/KE_SlotFamily.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class CFixtureType;
class ICueDataEffect;
struct CueDataConsoleContext;
struct KE_FieldInfo;

// One row of CueData: what one cue part of a console sequence stores for one
// channel or fixture, with up to 100 parameter slots of eight texts each.
// Only the slots in use are held, and a trimmed insert stores only slots 1 to
// NumParameters.
class CCueData : public KE_ActiveRecord_Base {
    KE_RECORD(CCueData)
public:
    // The eight texts of one parameter slot, in declared order.
    struct Slot {
        QString Name, Value, Preset, PresetID, Effect, EffectID, EffectData, Time;
        bool operator==(const Slot&) const = default;
    };
    enum Family { Name, Value, Preset, PresetID, Effect, EffectID, EffectData, Time, FamilyCount };
    static bool IsValidSlot(int64_t n) { return n >= 1 && n <= 100; }

    // The open show's row of that channel (or fixture), sequence, cue and part, or none
    // (the script lookups). The channel or fixture text is read as a number.
    static std::unique_ptr<CCueData> GetCueDataForChannel(const QString& channel, const QString& sequenceID,
                                                          const QString& cueNumber, const QString& part);
    static std::unique_ptr<CCueData> GetCueDataForFixture(const QString& fixture, const QString& sequenceID,
                                                          const QString& cueNumber, const QString& part);

    void Save() override;

    virtual void SetParameters(int64_t n, const QString& name, const QString& value, const QString& preset,
                               const QString& presetID);
    virtual void GetParameters(int64_t n, QString& name, QString& value) const;
    virtual QString GetParameterName(int64_t n) const;
    // Names the slots after a console fixture type; NumParameters becomes the type's count.
    // A type holding fewer names than it declares raises OutOfBoundsException at the
    // first missing one.
    virtual void PrepareParameters(const CFixtureType* fixtureType);
    virtual void SetParameterName(int64_t n, const QString& name);
    virtual void SetParameterValueByName(const QString& name, const QString& value, const QString& preset,
                                         const QString& presetID);
    virtual void SetParameterEffectByName(const QString& name, const ICueDataEffect* effect);
    virtual void SetParameterTimeByName(const QString& name, const QString& time, const QString& delay);
    virtual void SetDynamicParameters(int64_t n, const QString& type, const QString& rate, const QString& size,
                                      const QString& orientation);
    virtual void GetDynamicParameters(int64_t n, QString& type, QString& rate, QString& size, QString& orientation) const;
    virtual void SetParameterTime(int64_t n, const QString& time, const QString& delay);
    // The next insert stores only the slots 1 to NumParameters (read when the insert runs).
    virtual void OptimiseProperties();

    // The show settings that the dynamic and time texts depend on, handed in by the import.
    void SetConsoleContext(std::shared_ptr<const CueDataConsoleContext> context);
    const std::shared_ptr<const CueDataConsoleContext>& ConsoleContext() const { return mNonDB_ConsoleContext; }

    // One slot text by family and slot number (empty outside 1 to 100 or when never written).
    const QString& SlotText(int family, int64_t n) const;
    void SetSlotText(int family, int64_t n, const QString& text);
    // How many slots hold a text.
    size_t HeldSlotCount() const { return Slots.Slots().size(); }

    // The slot number by which the trimming judges a field name: the number after the
    // first family word the name contains, 0 when no number follows, -1 for a name of no family.
    static int64_t TrimmingSlotNumber(const QString& fieldName);
    // The time text: "T|" time, LF, "D|" delay, either half left out when empty.
    static QString ComposeTimeText(const QString& time, const QString& delay);

    int64_t Channel = 0;
    int64_t Fixture = 0;
    QString FixtureName;
    QString FixtureType;
    QString ConsoleFixtureID;
    int64_t NumParameters = 0;
    QString CueNumber;
    double CueNumberAsNumeric = 0.0;
    QString SequenceID;
    QString Part;
    int64_t DimmerParameterNumber = 0;
    double DimmerLevelTracked = 0.0;
    int64_t SequenceIndex = 0;
    KE_SlotFamily<Slot> Slots;

private:
    void Delegate_OptimisePropertyList(std::vector<const KE_FieldInfo*>& fields);
    int64_t FindSlotByName(const QString& name) const;
    bool IsTrackingVx76(const char* operation) const;
    void MaterialiseSlots(int64_t upTo);
    void DropEmptySlots();

    std::shared_ptr<const CueDataConsoleContext> mNonDB_ConsoleContext;
};
