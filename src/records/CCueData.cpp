/*
 * Holds a cue's parameters for one fixture as numbered slots, where each slot has a text in
 * several families such as name, value, preset, effect and time. PrepareParameters names the slots
 * from a fixture type, and the setters that work by name then look a slot up among those names, so
 * they have no effect until the names are in place. Other setters address a slot by number. Two of
 * those also need a console context, set beforehand, because the text they store for empty input
 * depends on it.
 */
#include "records/CCueData.h"

#include "common/modAppGlobals.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"
#include "records/CFixtureType.h"
#include "records/CPresetData.h"
#include "records/CueDataConsoleContext.h"
#include "records/ICueDataEffect.h"

#include <QStringList>

namespace {
using Slots = SparseSlotFamilies<CCueData::FamilyCount>;

// Family words in the order the trimming tests them: a word that lies inside
// another ("ParameterEffect" in "ParameterEffectData") comes after it.
const char* const kTrimmingOrder[] = {"ParameterEffectData", "ParameterEffectID", "ParameterEffect",
                                      "ParameterName",       "ParameterPresetID", "ParameterPreset",
                                      "ParameterTime",       "ParameterValue"};
} // namespace

// The position of a word in names must agree with the value of its family constant. The index is
// not checked, so family has to lie from 0 to FamilyCount - 1.
const char* CCueData::FamilyName(int family)
{
    static const char* const names[FamilyCount] = {"ParameterName",     "ParameterValue",      "ParameterPreset",
                                                   "ParameterPresetID", "ParameterEffect",     "ParameterEffectID",
                                                   "ParameterEffectData", "ParameterTime"};
    return names[family];
}

// Writes four families of one slot and leaves its effect and time texts alone; an invalid slot
// number changes nothing.
void CCueData::SetParameters(int64_t n, const QString& name, const QString& value, const QString& preset,
                             const QString& presetID)
{
    if (!Slots::IsValidSlot(n))
        return;
    mSlots.Set(Name, n, name);
    mSlots.Set(Value, n, value);
    mSlots.Set(Preset, n, preset);
    mSlots.Set(PresetID, n, presetID);
    // The count only grows here: with 12 parameters, writing slot 15 raises it to 15, while
    // writing slot 3 leaves it at 12.
    if (NumParameters < n)
        NumParameters = n;
}

// For an invalid slot both outputs keep whatever the caller had in them, so they should be
// initialised beforehand.
void CCueData::GetParameters(int64_t n, QString& name, QString& value) const
{
    if (!Slots::IsValidSlot(n))
        return;
    name = mSlots.Get(Name, n);
    value = mSlots.Get(Value, n);
}

QString CCueData::GetParameterName(int64_t n) const
{
    return Slots::IsValidSlot(n) ? mSlots.Get(Name, n) : QString();
}

// Unlike SetParameters this does not raise NumParameters; PrepareParameters sets the count itself
// before it calls this.
void CCueData::SetParameterName(int64_t n, const QString& name)
{
    mSlots.Set(Name, n, name);
}

// A missing fixture type, or one without parameters, leaves the cue as it was. A type that has
// parameters but no names still sets NumParameters.
void CCueData::PrepareParameters(const CFixtureType* fixtureType)
{
    QStringList names;
    if (!fixtureType || fixtureType->NumParameters < 1)
        return;
    NumParameters = fixtureType->NumParameters;
    fixtureType->GetParameterNames(names);
    if (names.isEmpty())
        return;
    const int64_t count = NumParameters;
    const int64_t available = int64_t(names.size());
    // List positions start at 0 and slots at 1, hence i + 1. With 5 parameters and 3 names, slots
    // 1 to 3 are named, slots 4 and 5 are not touched and the shortfall is logged.
    for (int64_t i = 0; i < count && i < available; ++i)
        SetParameterName(i + 1, names.at(qsizetype(i)));
    // A fixture type that declares more parameters than it names is inconsistent: keep the
    // names there are and say so, rather than failing the whole cue.
    if (available < count)
        modAppGlobals::WriteDebugLog(
            QStringLiteral("CCueData.PrepareParameters - Fixture type %1 (index %2) has %3 parameter names for %4 parameters")
                .arg(fixtureType->FixtureTypeName, QString::number(fixtureType->FixtureTypeIndex),
                     QString::number(available), QString::number(count)));
}

// Returns 0 for an empty or unknown name, which cannot be confused with a slot because slots count
// from 1.
int64_t CCueData::FindSlotByName(const QString& name) const
{
    if (name.isEmpty())
        return 0;
    int64_t found = 0;
    // Unnamed slots hold no name text and never match, so walking the held names in
    // ascending order finds the lowest slot of that name.
    mSlots.ForEachText(Name, [&](int64_t n, const QString& slotName) {
        // The walk goes on after a match, so the test for 0 is what keeps a later duplicate from
        // replacing the first slot found.
        if (found == 0 && fw::TextEquals(slotName, name))
            found = n;
    });
    return found;
}

// A name that no slot carries is ignored without an error and no slot is created for it.
void CCueData::SetParameterValueByName(const QString& name, const QString& value, const QString& preset,
                                       const QString& presetID)
{
    const int64_t n = FindSlotByName(name);
    if (n == 0)
        return;
    mSlots.Set(Value, n, value);
    mSlots.Set(Preset, n, preset);
    mSlots.Set(PresetID, n, presetID);
    // Remembers which slot holds the dimmer; SetParameterEffectByName does the same, so either
    // call can establish it.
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
    // The three effect families are written together, so the name, ID and serialised data of a
    // slot describe the same effect.
    mSlots.Set(Effect, n, effect->CueEffectName());
    mSlots.Set(EffectID, n, effect->CueEffectID());
    mSlots.Set(EffectData, n, effect->Serialise());
    if (fw::TextEquals(name, QStringLiteral("DIM")))
        DimmerParameterNumber = n;
}

// Joins the filled parts with a line feed: time "3" and delay "1" give "T|3", a line feed and
// "D|1". A delay alone gives "D|1", and two empty inputs give an empty text.
QString CCueData::ComposeTimeText(const QString& time, const QString& delay)
{
    QString text;
    if (!time.isEmpty())
        text = QStringLiteral("T|") + time;
    if (!delay.isEmpty()) {
        if (!text.isEmpty())
            text += QChar(10);
        text += QStringLiteral("D|") + delay;
    }
    return text;
}

// Stores an empty text when time and delay are both empty. It never asks the console context, so
// the word "cue" that SetParameterTime may store does not arise here.
void CCueData::SetParameterTimeByName(const QString& name, const QString& time, const QString& delay)
{
    const QString text = ComposeTimeText(time, delay);
    const int64_t n = FindSlotByName(name);
    if (n == 0)
        return;
    mSlots.Set(Time, n, text);
}

void CCueData::SetConsoleContext(std::shared_ptr<const CueDataConsoleContext> context)
{
    mNonDB_ConsoleContext = std::move(context);
}

// Throws if SetConsoleContext has not supplied a context; operation only serves to name the caller
// in the message.
bool CCueData::IsTrackingVx76(const char* operation) const
{
    if (!mNonDB_ConsoleContext)
        throw NilObjectException(QStringLiteral("CCueData.") + QLatin1String(operation)
                                 + QStringLiteral(" - no console context"));
    return mNonDB_ConsoleContext->IsTrackingVx76();
}

void CCueData::SetDynamicParameters(int64_t n, const QString& type, const QString& rate, const QString& size,
                                    const QString& orientation)
{
    QString text = CPresetData::ComposeEffectText(type, rate, size, orientation);
    // The context is asked first, whatever type holds and before the slot is checked, so a missing
    // context throws even for an invalid slot. On such a console an empty type replaces the
    // composed text with "stop".
    if (IsTrackingVx76("SetDynamicParameters") && type.isEmpty())
        text = QStringLiteral("stop");
    if (!Slots::IsValidSlot(n))
        return;
    mSlots.Set(Effect, n, text);
}

void CCueData::GetDynamicParameters(int64_t n, QString& type, QString& rate, QString& size,
                                    QString& orientation) const
{
    if (!Slots::IsValidSlot(n))
        return;
    CPresetData::ReadEffectText(mSlots.Get(Effect, n), type, rate, size, orientation);
}

// Follows the pattern of SetDynamicParameters: the context is required on every call, and "cue" is
// stored only if the console tracks and both inputs are empty.
void CCueData::SetParameterTime(int64_t n, const QString& time, const QString& delay)
{
    QString text = ComposeTimeText(time, delay);
    if (IsTrackingVx76("SetParameterTime") && time.isEmpty() && delay.isEmpty())
        text = QStringLiteral("cue");
    if (!Slots::IsValidSlot(n))
        return;
    mSlots.Set(Time, n, text);
}

// Extracts the slot number from a field name: "ParameterValue12" gives 12, a family word with no
// digits gives 0 and a name without any family word gives -1. Testing longer words first matters:
// in "ParameterEffectData7", removing only "ParameterEffect" would leave "Data7" and yield 0.
int64_t CCueData::TrimmingSlotNumber(const QString& fieldName)
{
    for (const char* word : kTrimmingOrder) {
        const QLatin1String w(word);
        const qsizetype at = fieldName.indexOf(w, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        QString rest = fieldName;
        // Only the word itself is cut out, so text in front of it stays and stops the digit loop
        // at once: "XParameterTime4" leaves "X4" and gives 0.
        rest.remove(at, w.size());
        int64_t number = 0;
        for (QChar c : rest) {
            if (c.unicode() < '0' || c.unicode() > '9')
                break;
            number = number * 10 + (c.unicode() - '0');
            // Stops long digit runs well before int64_t could overflow; the result is then simply
            // some number above the limit.
            if (number > 1000000000)
                break;
        }
        return number;
    }
    return -1;
}

QList<QPair<QString, QString>> CCueData::DeclaredFields()
{
    QList<QPair<QString, QString>> fields{
        {"Channel", "Int64"},       {"UUID", "String"},          {"Fixture", "Int64"},
        {"FixtureName", "String"},  {"FixtureType", "String"},   {"ConsoleFixtureID", "String"},
        {"NumParameters", "Int64"}, {"CueNumber", "String"},     {"CueNumberAsNumeric", "Double"},
        {"SequenceID", "String"},   {"Part", "String"},          {"DimmerParameterNumber", "Int64"},
        {"DimmerLevelTracked", "Double"}, {"SequenceIndex", "Int64"}};
    // The order is by slot, then by family: all families of slot 1 come before those of slot 2.
    // The fields are listed up to slot 100 however many the cue uses.
    for (int n = 1; n <= 100; ++n)
        for (int f = 0; f < FamilyCount; ++f)
            fields.append({QLatin1String(FamilyName(f)) + QString::number(n), QStringLiteral("String")});
    return fields;
}
