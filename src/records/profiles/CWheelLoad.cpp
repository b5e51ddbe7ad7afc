/*
 * Keeps what is loaded in the gobo, colour and effect wheels of a fixture, as ID, maker and title
 * for each position. The field table maps every wheel's positions to numbered columns, while the
 * named getters and setters all pass through SlotText and SetSlotText. Those two find the wheel
 * with WheelOf, check the position against the limit for its kind and pick the text with Member.
 * Out-of-range requests are harmless: reads give an empty text and writes are dropped.
 */
#include "records/profiles/CWheelLoad.h"

#include "platform/text/FwText.h"
#include "records/profiles/CGobo.h"

#include <QByteArray>

KE_FIELD_TABLE(CWheelLoad)
{
    using W = KE_SlotFamily<Position> CWheelLoad::*;
    // For "GoboLoad_Wh1" and "ID" this gives "GoboLoad_Wh1_Pos%1_ID", where %1 stands for the
    // position number.
    auto pattern = [](const char* wheel, const char* item) { return QByteArray(wheel) + "_Pos%1_" + item; };
    auto columns = [&](W wheel, const char* name, int from, int to) {
        // These are named locals because the call below receives bare pointers into them, which
        // would dangle if the arrays were temporaries.
        const QByteArray id = pattern(name, "ID"), man = pattern(name, "Man"), title = pattern(name, "Title");
        f.family(from, to, wheel,
                 {{id.constData(), &Position::ID}, {man.constData(), &Position::Man}, {title.constData(), &Position::Title}});
    };
    // Positions 1 to 20 of a wheel in their stored order: 10, 1 to 9, 20, 11 to 19.
    auto firstTwenty = [&](W wheel, const char* name) {
        // Each call covers one consecutive run, so the stored order takes four: 1 + 9 + 1 + 9 = 20
        // positions. Merging them into a single run from 1 to 20 would change the order.
        columns(wheel, name, 10, 10);
        columns(wheel, name, 1, 9);
        columns(wheel, name, 20, 20);
        columns(wheel, name, 11, 19);
    };
    // Each wheel's count is listed just before its positions, and the counts are plain fields that
    // the slot functions below neither read nor update.
    f.int64("GoboLoad_Wh1_NumPositions", &CWheelLoad::GoboLoad_Wh1_NumPositions);
    firstTwenty(&CWheelLoad::mGoboWheel1, "GoboLoad_Wh1");
    f.int64("GoboLoad_Wh2_NumPositions", &CWheelLoad::GoboLoad_Wh2_NumPositions);
    firstTwenty(&CWheelLoad::mGoboWheel2, "GoboLoad_Wh2");
    f.int64("GoboLoad_Wh3_NumPositions", &CWheelLoad::GoboLoad_Wh3_NumPositions);
    firstTwenty(&CWheelLoad::mGoboWheel3, "GoboLoad_Wh3");
    f.int64("ColourLoad_Wh1_NumPositions", &CWheelLoad::ColourLoad_Wh1_NumPositions);
    firstTwenty(&CWheelLoad::mColourWheel1, "ColourLoad_Wh1");
    f.int64("ColourLoad_Wh2_NumPositions", &CWheelLoad::ColourLoad_Wh2_NumPositions);
    firstTwenty(&CWheelLoad::mColourWheel2, "ColourLoad_Wh2");
    f.int64("ColourLoad_Wh3_NumPositions", &CWheelLoad::ColourLoad_Wh3_NumPositions);
    firstTwenty(&CWheelLoad::mColourWheel3, "ColourLoad_Wh3");
    f.int64("EffectLoad_Wh1_NumPositions", &CWheelLoad::EffectLoad_Wh1_NumPositions);
    firstTwenty(&CWheelLoad::mEffectWheel1, "EffectLoad_Wh1");
    f.int64("EffectLoad_Wh2_NumPositions", &CWheelLoad::EffectLoad_Wh2_NumPositions);
    firstTwenty(&CWheelLoad::mEffectWheel2, "EffectLoad_Wh2");
    f.boolean("EffectLoad_HasAnimation", &CWheelLoad::EffectLoad_HasAnimation);
    f.text("EffectLoad_Animation_ID", &CWheelLoad::EffectLoad_Animation_ID);
    f.text("EffectLoad_Animation_Man", &CWheelLoad::EffectLoad_Animation_Man);
    f.text("EffectLoad_Animation_Title", &CWheelLoad::EffectLoad_Animation_Title);
    f.text("WheelLoad_Name", &CWheelLoad::WheelLoad_Name);
    f.text("WheelLoad_ProfileName", &CWheelLoad::WheelLoad_ProfileName);
    f.int64("WheelLoad_ProfileRowID", &CWheelLoad::WheelLoad_ProfileRowID);
    f.uuid();
    // Added by later file versions: colour positions 21 to 32, then effect wheel 3.
    columns(&CWheelLoad::mColourWheel1, "ColourLoad_Wh1", 21, 32);
    columns(&CWheelLoad::mColourWheel2, "ColourLoad_Wh2", 21, 32);
    columns(&CWheelLoad::mColourWheel3, "ColourLoad_Wh3", 21, 32);
    // Listed after the key, away from the other two effect wheels, because later columns go at the
    // end and leave the earlier order as it was.
    f.int64("EffectLoad_Wh3_NumPositions", &CWheelLoad::EffectLoad_Wh3_NumPositions);
    // This wheel is declared with one call per item, unlike the others, whose calls name all three
    // items together. Using the columns helper here would not declare the same sequence.
    f.family(1, 20, &CWheelLoad::mEffectWheel3, {{"EffectLoad_Wh3_Pos%1_ID", &Position::ID}});
    f.family(1, 20, &CWheelLoad::mEffectWheel3, {{"EffectLoad_Wh3_Pos%1_Man", &Position::Man}});
    f.family(1, 20, &CWheelLoad::mEffectWheel3, {{"EffectLoad_Wh3_Pos%1_Title", &Position::Title}});
}

// These texts must agree with the prefixes spelled out in the field table, since SlotFieldName
// builds column names from them.
QString CWheelLoad::KindPrefix(Kind kind)
{
    switch (kind) {
    case Kind::Gobo: return QStringLiteral("GoboLoad");
    case Kind::Colour: return QStringLiteral("ColourLoad");
    case Kind::Effect: return QStringLiteral("EffectLoad");
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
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

// Gobo, wheel 2, position 5 and Man give "GoboLoad_Wh2_Pos5_Man". Wheel and position are not
// checked, so a number out of range yields a name that no column has.
QString CWheelLoad::SlotFieldName(Kind kind, int wheel, int position, Item item)
{
    return KindPrefix(kind) + QStringLiteral("_Wh") + QString::number(wheel) + QStringLiteral("_Pos") + QString::number(position)
           + ItemSuffix(item);
}

// The one place that turns a kind and a wheel number from 1 into a member; null for any other
// wheel number.
const CWheelLoad::Wheel* CWheelLoad::WheelOf(Kind kind, int64_t wheel) const
{
    if (wheel < 1 || wheel > kWheels)
        return nullptr;
    // The rows are indexed by the enumerator's value, so Gobo, Colour and Effect must be numbered
    // 0, 1 and 2. Colour wheel 2 reads wheels[1][1], which is mColourWheel2. A further kind or
    // wheel needs this table enlarged as well.
    const Wheel* wheels[3][3] = {{&mGoboWheel1, &mGoboWheel2, &mGoboWheel3},
                                 {&mColourWheel1, &mColourWheel2, &mColourWheel3},
                                 {&mEffectWheel1, &mEffectWheel2, &mEffectWheel3}};
    return wheels[int(kind)][wheel - 1];
}

CWheelLoad::Wheel* CWheelLoad::WheelOf(Kind kind, int64_t wheel)
{
    // Reuses the const lookup so the table exists once. Casting the const away is allowed because
    // this overload runs on a non-const object.
    return const_cast<Wheel*>(std::as_const(*this).WheelOf(kind, wheel));
}

namespace {

// Returns a pointer to member, so the same code can read or assign whichever of the three texts is
// asked for.
QString CWheelLoad::Position::*Member(CWheelLoad::Item item)
{
    switch (item) {
    case CWheelLoad::Item::ID: return &CWheelLoad::Position::ID;
    case CWheelLoad::Item::Man: return &CWheelLoad::Position::Man;
    case CWheelLoad::Item::Title: return &CWheelLoad::Position::Title;
    }
    return &CWheelLoad::Position::ID;
}

} // namespace

QString CWheelLoad::SlotText(Kind kind, int64_t wheel, int64_t position, Item item) const
{
    const Wheel* w = WheelOf(kind, wheel);
    // The limit depends on the kind, so a position valid for a colour wheel may be refused for a
    // gobo wheel.
    if (!w || position < 1 || position > PositionCount(kind))
        return {};
    // A position that holds nothing has no slot and reads as empty; looking it up does not create
    // one.
    const Position* p = w->Find(int(position));
    return p ? p->*Member(item) : QString();
}

// Writing an empty text to a position that is already held does go through, which is how a single
// item is blanked; the slot itself remains.
void CWheelLoad::SetSlotText(Kind kind, int64_t wheel, int64_t position, Item item, const QString& value)
{
    Wheel* w = WheelOf(kind, wheel);
    if (!w || position < 1 || position > PositionCount(kind))
        return;
    // An empty text in a position that holds nothing needs no slot.
    if (value.isEmpty() && !w->Has(int(position)))
        return;
    (*w)[int(position)].*Member(item) = value;
}

// The getters take the position first and the wheel second, while SlotText wants the wheel first.
// Both are plain integers, so the compiler would not notice a swap.
QString CWheelLoad::GetGoboManufacturer(int64_t p, int64_t w) const { return SlotText(Kind::Gobo, w, p, Item::Man); }
QString CWheelLoad::GetGoboID(int64_t p, int64_t w) const { return SlotText(Kind::Gobo, w, p, Item::ID); }
QString CWheelLoad::GetGoboTitle(int64_t p, int64_t w) const { return SlotText(Kind::Gobo, w, p, Item::Title); }
QString CWheelLoad::GetColourTitle(int64_t p, int64_t w) const { return SlotText(Kind::Colour, w, p, Item::Title); }
QString CWheelLoad::GetColourID(int64_t p, int64_t w) const { return SlotText(Kind::Colour, w, p, Item::ID); }
QString CWheelLoad::GetColourManufacturer(int64_t p, int64_t w) const { return SlotText(Kind::Colour, w, p, Item::Man); }
QString CWheelLoad::GetEffectID(int64_t p, int64_t w) const { return SlotText(Kind::Effect, w, p, Item::ID); }
QString CWheelLoad::GetEffectManufacturer(int64_t p, int64_t w) const { return SlotText(Kind::Effect, w, p, Item::Man); }
QString CWheelLoad::GetEffectTitle(int64_t p, int64_t w) const { return SlotText(Kind::Effect, w, p, Item::Title); }

// The setters take the value, then the position, then the wheel, and reorder them for SetSlotText.
void CWheelLoad::SetGoboTitle(const QString& v, int64_t p, int64_t w) { SetSlotText(Kind::Gobo, w, p, Item::Title, v); }
void CWheelLoad::SetGoboID(const QString& v, int64_t p, int64_t w) { SetSlotText(Kind::Gobo, w, p, Item::ID, v); }
void CWheelLoad::SetGoboManufacturer(const QString& v, int64_t p, int64_t w) { SetSlotText(Kind::Gobo, w, p, Item::Man, v); }
void CWheelLoad::SetColourID(const QString& v, int64_t p, int64_t w) { SetSlotText(Kind::Colour, w, p, Item::ID, v); }
void CWheelLoad::SetColourManufacturer(const QString& v, int64_t p, int64_t w) { SetSlotText(Kind::Colour, w, p, Item::Man, v); }
void CWheelLoad::SetColourTitle(const QString& v, int64_t p, int64_t w) { SetSlotText(Kind::Colour, w, p, Item::Title, v); }
void CWheelLoad::SetEffectTitle(const QString& v, int64_t p, int64_t w) { SetSlotText(Kind::Effect, w, p, Item::Title, v); }
void CWheelLoad::SetEffectID(const QString& v, int64_t p, int64_t w) { SetSlotText(Kind::Effect, w, p, Item::ID, v); }
void CWheelLoad::SetEffectManufacturer(const QString& v, int64_t p, int64_t w) { SetSlotText(Kind::Effect, w, p, Item::Man, v); }

// Looks through the gobo, colour and effect wheels alike, since the library entry may be a colour
// as well as a gobo. A match needs the same maker and an ID equal to one of the entry's numbered
// references.
bool CWheelLoad::IsGoboInLoad(const CGobo* gobo) const
{
    if (!gobo)
        return false;
    for (Kind kind : {Kind::Gobo, Kind::Colour, Kind::Effect}) {
        // The wheel number stays within 1 to kWheels, so WheelOf cannot return null in the loop
        // below.
        for (int wheel = 1; wheel <= kWheels; ++wheel) {
            // Only held positions can carry a maker; they come in ascending order.
            for (const auto& [position, slot] : WheelOf(kind, wheel)->Slots()) {
                // A slot without a maker is skipped first, or it would match an entry whose own
                // maker is empty.
                if (position > PositionCount(kind) || slot.Man.isEmpty() || !fw::TextEquals(slot.Man, gobo->Manufacturer))
                    continue;
                // The slot may hold the reference for any of the sizes, so all ten are tried; the
                // entry's general Reference is not compared.
                for (int n = 1; n <= 10; ++n) {
                    if (fw::TextEquals(slot.ID, gobo->ReferenceNumber(n)))
                        return true;
                }
            }
        }
    }
    return false;
}

// Empties the wheel's positions but leaves its NumPositions field as it is. A wheel number out of
// range does nothing.
void CWheelLoad::ClearWheel(Kind kind, int64_t wheel)
{
    if (Wheel* w = WheelOf(kind, wheel))
        w->Clear();
}

void CWheelLoad::ClearGoboLoad(int64_t wheel) { ClearWheel(Kind::Gobo, wheel); }
void CWheelLoad::ClearColourLoad(int64_t wheel) { ClearWheel(Kind::Colour, wheel); }
void CWheelLoad::ClearEffectLoad(int64_t wheel) { ClearWheel(Kind::Effect, wheel); }
