/*
 * Stores and finds the texts of wheel positions, addressed by kind, wheel, position and item. The
 * const Slot does the range check and the index arithmetic; the public getters and setters reach
 * it through GetSlot and SetSlot, which turn its null result into an empty text or a skipped
 * write. IsGoboInLoad and ClearWheel walk whole wheels and dereference Slot directly, so they must
 * stay inside its ranges. Wheels and positions count from 1.
 */
#include "records/CWheelLoad.h"

#include "records/RecordFieldKinds.h"

#include "platform/FwText.h"
#include "records/CGobo.h"

QString CWheelLoad::KindPrefix(Kind kind)
{
    switch (kind) {
    case Kind::Gobo: return QStringLiteral("GoboLoad");
    case Kind::Colour: return QStringLiteral("ColourLoad");
    case Kind::Effect: return QStringLiteral("EffectLoad");
    }
    // Reached only by a value outside the enumerators; the prefix is then a null string.
    return {};
}

QString CWheelLoad::ItemSuffix(Item item)
{
    switch (item) {
    case Item::ID: return QStringLiteral("_ID");
    case Item::Man: return QStringLiteral("_Man");
    case Item::Title: return QStringLiteral("_Title");
    }
    return {};
}

// These names are what VisitFields hands out for the slots, so a change to a prefix, suffix or
// separator renames the fields for its visitors.
QString CWheelLoad::SlotFieldName(Kind kind, int wheel, int position, Item item)
{
    return KindPrefix(kind) + QStringLiteral("_Wh") + QString::number(wheel) + QStringLiteral("_Pos")
         + QString::number(position) + ItemSuffix(item);
}

const QString* CWheelLoad::Slot(Kind kind, int64_t wheel, int64_t position, Item item) const
{
    const int positions = PositionCount(kind);
    // The limits are tested on the full 64-bit values, before the index is narrowed to size_t. The
    // upper position depends on the kind: position 25 exists on a colour wheel but gives null on a
    // gobo wheel.
    if (wheel < 1 || wheel > kWheels || position < 1 || position > positions)
        return nullptr;
    // Wheels lie one after another, each position taking three texts in the order of Item. Colour
    // wheel 2, position 7, Man gives ((2 - 1) * 32 + 6) * 3 + 1 = 115; the highest colour index is
    // (2 * 32 + 31) * 3 + 2 = 287, the last of 288.
    const size_t index = size_t(((wheel - 1) * positions + (position - 1)) * 3 + int(item));
    switch (kind) {
    case Kind::Gobo: return &mGoboSlots[index];
    case Kind::Colour: return &mColourSlots[index];
    case Kind::Effect: return &mEffectSlots[index];
    }
    return nullptr;
}

QString* CWheelLoad::Slot(Kind kind, int64_t wheel, int64_t position, Item item)
{
    // Casting const away is sound because this overload runs only on a non-const object; as_const
    // picks the other overload, without which this would call itself forever.
    return const_cast<QString*>(std::as_const(*this).Slot(kind, wheel, position, item));
}

QString CWheelLoad::GetSlot(Kind kind, int64_t position, int64_t wheel, Item item) const
{
    // The argument order turns round here: callers give position before wheel, Slot takes wheel
    // before position. Both are int64_t, so the compiler does not notice a swap.
    const QString* slot = Slot(kind, wheel, position, item);
    return slot ? *slot : QString();
}

void CWheelLoad::SetSlot(Kind kind, const QString& value, int64_t position, int64_t wheel, Item item)
{
    if (QString* slot = Slot(kind, wheel, position, item))
        *slot = value;
}

QString CWheelLoad::GetGoboManufacturer(int64_t p, int64_t w) const { return GetSlot(Kind::Gobo, p, w, Item::Man); }
QString CWheelLoad::GetGoboID(int64_t p, int64_t w) const { return GetSlot(Kind::Gobo, p, w, Item::ID); }
QString CWheelLoad::GetGoboTitle(int64_t p, int64_t w) const { return GetSlot(Kind::Gobo, p, w, Item::Title); }
QString CWheelLoad::GetColourTitle(int64_t p, int64_t w) const { return GetSlot(Kind::Colour, p, w, Item::Title); }
QString CWheelLoad::GetColourID(int64_t p, int64_t w) const { return GetSlot(Kind::Colour, p, w, Item::ID); }
QString CWheelLoad::GetColourManufacturer(int64_t p, int64_t w) const { return GetSlot(Kind::Colour, p, w, Item::Man); }
QString CWheelLoad::GetEffectID(int64_t p, int64_t w) const { return GetSlot(Kind::Effect, p, w, Item::ID); }
QString CWheelLoad::GetEffectManufacturer(int64_t p, int64_t w) const { return GetSlot(Kind::Effect, p, w, Item::Man); }
QString CWheelLoad::GetEffectTitle(int64_t p, int64_t w) const { return GetSlot(Kind::Effect, p, w, Item::Title); }

void CWheelLoad::SetGoboTitle(const QString& v, int64_t p, int64_t w) { SetSlot(Kind::Gobo, v, p, w, Item::Title); }
void CWheelLoad::SetGoboID(const QString& v, int64_t p, int64_t w) { SetSlot(Kind::Gobo, v, p, w, Item::ID); }
void CWheelLoad::SetGoboManufacturer(const QString& v, int64_t p, int64_t w) { SetSlot(Kind::Gobo, v, p, w, Item::Man); }
void CWheelLoad::SetColourID(const QString& v, int64_t p, int64_t w) { SetSlot(Kind::Colour, v, p, w, Item::ID); }
void CWheelLoad::SetColourManufacturer(const QString& v, int64_t p, int64_t w) { SetSlot(Kind::Colour, v, p, w, Item::Man); }
void CWheelLoad::SetColourTitle(const QString& v, int64_t p, int64_t w) { SetSlot(Kind::Colour, v, p, w, Item::Title); }
void CWheelLoad::SetEffectTitle(const QString& v, int64_t p, int64_t w) { SetSlot(Kind::Effect, v, p, w, Item::Title); }
void CWheelLoad::SetEffectID(const QString& v, int64_t p, int64_t w) { SetSlot(Kind::Effect, v, p, w, Item::ID); }
void CWheelLoad::SetEffectManufacturer(const QString& v, int64_t p, int64_t w) { SetSlot(Kind::Effect, v, p, w, Item::Man); }

bool CWheelLoad::IsGoboInLoad(const CGobo* gobo) const
{
    if (!gobo)
        return false;
    // Colour and effect wheels are searched as well as gobo wheels, and every position is tried
    // whatever the NumPositions fields say.
    for (Kind kind : {Kind::Gobo, Kind::Colour, Kind::Effect}) {
        for (int wheel = 1; wheel <= kWheels; ++wheel) {
            for (int position = 1; position <= PositionCount(kind); ++position) {
                const QString& man = *Slot(kind, wheel, position, Item::Man);
                // Positions without a maker are passed over, so a gobo with an empty Manufacturer
                // matches none of them.
                if (man.isEmpty() || !fw::TextEquals(man, gobo->Manufacturer))
                    continue;
                const QString& id = *Slot(kind, wheel, position, Item::ID);
                // One equal reference is enough, but it must stand in the same position as the
                // matching maker.
                for (int n = 1; n <= 10; ++n) {
                    if (fw::TextEquals(id, gobo->ReferenceNumber(n)))
                        return true;
                }
            }
        }
    }
    return false;
}

void CWheelLoad::ClearWheel(Kind kind, int64_t wheel)
{
    // Slot gives null for a wheel out of range and the loop below dereferences its result, so this
    // check has to come first.
    if (wheel < 1 || wheel > kWheels)
        return;
    // Only the position texts are emptied; the wheel's NumPositions field and the animation item
    // keep their values.
    for (int position = 1; position <= PositionCount(kind); ++position) {
        for (Item item : {Item::ID, Item::Man, Item::Title})
            Slot(kind, wheel, position, item)->clear();
    }
}

void CWheelLoad::ClearGoboLoad(int64_t wheel) { ClearWheel(Kind::Gobo, wheel); }
void CWheelLoad::ClearColourLoad(int64_t wheel) { ClearWheel(Kind::Colour, wheel); }
void CWheelLoad::ClearEffectLoad(int64_t wheel) { ClearWheel(Kind::Effect, wheel); }

QList<QPair<QString, QString>> CWheelLoad::DeclaredFields() { return RecordFieldKinds::Declared<CWheelLoad>(); }
